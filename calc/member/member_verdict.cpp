#include "calc/member/member_verdict.h"

#include <algorithm>
#include <cmath>

#include "document/document.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"

namespace norva {

namespace {

using Check = MemberCheckDecision;

bool Missing(double v) { return IsNullValue(v) || !std::isfinite(v); }

Check NoValue(MemberCheck c, double value = kNullBox, double limit = kNullBox) {
  return {c, Check::kNoValue, value, limit};
}
Check NotMade(MemberCheck c) { return {c, Check::kNotMade, kNullBox, kNullBox}; }

// A value that fails only above its limit; equal passes.
Check AtMost(MemberCheck c, double value, double limit) {
  if (Missing(value) || Missing(limit)) return NoValue(c, value, limit);
  return {c, value > limit ? Check::kOut : Check::kOk, value, limit};
}

// A section's thickness a stress is worked over: where it is not positive
// there is no section to stress.
bool HasThickness(double h) { return h > 0; }

// Compression, tension and shear of a plain-concrete section from its two
// edge stresses, over the thickness of its normal stresses (h0) and of its
// shear (h1). A stress without its forces has no value whatever the
// thickness; one over a section without thickness fails, with no value.
std::vector<Check> ConcreteChecks(double s0, double s1, double sgmca, double sgmta, double tauc,
                                  double taua, double h0, double h1) {
  std::vector<Check> checks = {DecideCompression(s0, s1, sgmca), DecideTension(s0, s1, sgmta),
                               DecideSize(MemberCheck::kShear, tauc, taua)};
  const bool formed = !Missing(s0) && !Missing(s1);
  if (formed && !HasThickness(h0)) {
    checks[0] = {MemberCheck::kCompression, Check::kOut, kNullBox, sgmca};
    checks[1] = {MemberCheck::kTension, Check::kOut, kNullBox, Missing(sgmta) ? kNullBox : -sgmta};
  }
  if (!Missing(tauc) && !HasThickness(h1))
    checks[2] = {MemberCheck::kShear, Check::kOut, kNullBox, taua};
  return checks;
}

MemberDecision::Kind RowOf(const std::vector<Check>& checks) {
  bool out = false, none = false;
  for (const Check& c : checks) {
    out = out || c.verdict == Check::kOut;
    none = none || c.verdict == Check::kNoValue;
  }
  if (out) return MemberDecision::kOut;
  return none ? MemberDecision::kNoValue : MemberDecision::kOk;
}

// A stem or toe-slab row: a check without a value has the section's own
// cause; one that fails without a stress, the section's want of thickness.
MemberDecision ConcreteRow(std::vector<Check> checks) {
  MemberDecision d;
  d.checks = std::move(checks);
  d.verdict = RowOf(d.checks);
  for (const Check& c : d.checks)
    if (c.verdict == Check::kOut && Missing(c.value)) {
      d.reasons.push_back(MemberReason::kNoThickness);
      break;
    }
  for (const Check& c : d.checks)
    if (c.verdict == Check::kNoValue) {
      d.reasons.push_back(MemberReason::kWithoutValue);
      break;
    }
  return d;
}

// The key's stresses, each with no value (`why` not worked out), or each
// against its allowable.
std::vector<Check> KeyStresses(const CTokRes& t, bool worked) {
  if (!worked)
    return {NoValue(MemberCheck::kCompression, kNullBox, t.Sgmca),
            NoValue(MemberCheck::kSteelStress, kNullBox, t.Sgmsa),
            NoValue(MemberCheck::kShear, kNullBox, t.Taua)};
  return {DecideSize(MemberCheck::kCompression, t.Sgmc, t.Sgmca),
          DecideSize(MemberCheck::kSteelStress, t.Sgms, t.Sgmsa),
          DecideSize(MemberCheck::kShear, t.Tauc, t.Taua)};
}

}  // namespace

MemberCheckDecision DecideCompression(double s0, double s1, double sgmca) {
  constexpr MemberCheck c = MemberCheck::kCompression;
  if (Missing(s0) || Missing(s1)) return NoValue(c);
  const double big = std::max(s0, s1);
  if (big < 0) return NotMade(c);
  return AtMost(c, big, sgmca);
}

MemberCheckDecision DecideTension(double s0, double s1, double sgmta) {
  constexpr MemberCheck c = MemberCheck::kTension;
  if (Missing(s0) || Missing(s1)) return NoValue(c);
  const double small = std::min(s0, s1);
  if (small > 0) return NotMade(c);
  if (Missing(sgmta)) return NoValue(c, small, kNullBox);
  // The tension fails below −σta.
  return {c, small < -sgmta ? Check::kOut : Check::kOk, small, -sgmta};
}

MemberCheckDecision DecideSize(MemberCheck c, double v, double allowable) {
  // The concrete and the steel take a stress either way: its size counts.
  return AtMost(c, Missing(v) ? v : std::fabs(v), allowable);
}

MemberCheckDecision MemberDecision::Of(MemberCheck c) const {
  for (const Check& x : checks)
    if (x.check == c) return x;
  return NotMade(c);
}

bool MemberDecision::Has(MemberReason r) const {
  return std::find(reasons.begin(), reasons.end(), r) != reasons.end();
}

MemberCheckDecision::Kind Together(std::initializer_list<MemberCheckDecision> checks) {
  bool out = false, none = false, made = false;
  for (const Check& c : checks) {
    out = out || c.verdict == Check::kOut;
    none = none || c.verdict == Check::kNoValue;
    made = made || c.verdict == Check::kOk;
  }
  if (out) return Check::kOut;
  if (none) return Check::kNoValue;
  return made ? Check::kOk : Check::kNotMade;
}

double KeySteelInUse(const CDocument& doc) {
  return RebarArea(doc.TokDia, "mm") * MaxOf(doc.TokHon, {0.0});
}

MemberDecision DecideStemSection(const CWallRes& r) {
  return ConcreteRow(ConcreteChecks(r.Sgmc(0), r.Sgmc(1), r.Sgmca, r.Sgmta, r.Tauc, r.Taua,
                                    r.Height(0), r.Height(1)));
}

MemberDecision DecideToeSlab(const CFotRes& r) {
  return ConcreteRow(
      ConcreteChecks(r.Sgmc(0), r.Sgmc(1), r.Sgmca, r.Sgmta, r.Tauc, r.Taua, r.Height, r.Height));
}

MemberDecision DecideKey(const CDocument& doc, const CTokRes& t) {
  const double As = KeySteelInUse(doc);
  MemberDecision d;
  switch (t.outcome) {
    case KeyForceOutcome::kTaken:
      break;
    case KeyForceOutcome::kNoSlidingForce:
    case KeyForceOutcome::kShareNotPositive:
      d.verdict = MemberDecision::kOmitted;
      d.reasons = {t.outcome == KeyForceOutcome::kNoSlidingForce ? MemberReason::kNoSlidingForce
                                                                 : MemberReason::kShareNotPositive};
      d.checks = {NotMade(MemberCheck::kSteelArea), NotMade(MemberCheck::kCompression),
                  NotMade(MemberCheck::kSteelStress), NotMade(MemberCheck::kShear)};
      return d;
    default:
      d.reasons = {MemberReason::kWithoutValue};
      d.checks = {NoValue(MemberCheck::kSteelArea, kNullBox, As)};
      for (const Check& c : KeyStresses(t, false)) d.checks.push_back(c);
      d.verdict = MemberDecision::kNoValue;
      return d;
  }
  const double required = Missing(t.fAs) ? kNullBox : t.fAs * 1000000;
  if (Missing(required)) {
    d.reasons = {MemberReason::kNoRequiredSteel};
    d.checks = {NoValue(MemberCheck::kSteelArea, kNullBox, As)};
  } else {
    // The required area must stay below the area in use.
    d.checks = {{MemberCheck::kSteelArea, required < As ? Check::kOk : Check::kOut, required, As}};
    if (As == 0) d.reasons = {MemberReason::kNoSteelInUse};
    // The neutral axis needs the depth too.
    if (As != 0 && !(t.D > 0)) d.reasons = {MemberReason::kNoDepth};
  }
  for (const Check& c : KeyStresses(t, d.reasons.empty())) d.checks.push_back(c);
  d.verdict = RowOf(d.checks);
  return d;
}

}  // namespace norva
