#include "calc/member/tok_stress.h"

#include <cmath>
#include <memory>
#include <optional>

#include "calc/member/member_common.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

constexpr double kModular = 15;        // Es / Ec
constexpr double kDefaultCover = 100;  // mm, when no cover was entered

bool Usable(double v) { return std::isfinite(v) && !IsNullValue(v); }

}  // namespace

StabStatus KeySlide(const CDocument& doc, int32_t caseNo, const CAntRes& r, KeySlideValues& v) {
  v = KeySlideValues{};
  if (WallLifted(r.SgmV)) return StabStatus::Fail(kStabReasonLifted);
  if (KeyedBaseOf(doc, r, v.base) != KeyedReactionState::kFormed) {
    return StabStatus::Fail(BearsOnEffectiveWidth(doc.Guide()) ? kMemReasonSlideBase
                                                               : kMemReasonReaction);
  }
  v.Hu = KeyedSlideResistance(doc, v.base);
  if (!AddPassiveResistance(doc, RunState(doc, caseNo), v.Hu))
    return StabStatus::Fail(kStabReasonNoPp);
  return StabStatus::Ok();
}

bool KeyTakesSlidingForce(const CAntRes& r) { return SlideFactorOf(0, r.SgmH) != kSlideNoForce; }

double KeyShare(const CDocument& doc, const KeyedBaseRecord& k) {
  const double tf = std::tan(doc.SijiFai * kCalcDegToRad);
  const double tb = std::tan(doc.Faib * kCalcDegToRad);
  return KeyedResistance(doc, k, tf - tb, tb, false);
}

namespace {

// Why the case has no sliding values for the key: its loads lift it, its
// resultant leaves the base, or the reaction they rest on was not formed.
KeyForceOutcome NoSlideValues(const CDocument& doc, const CAntRes& r) {
  if (WallLifted(r.SgmV)) return KeyForceOutcome::kLifted;
  KeyedBaseRecord k;
  return KeyedBaseOf(doc, r, k) == KeyedReactionState::kOutsideBase ? KeyForceOutcome::kOutsideBase
                                                                    : KeyForceOutcome::kNotFormed;
}

// The sliding values of the case: those the sliding check stored, or, when
// it is switched off and wrote nothing, worked out here.
StabStatus CaseSlideValues(const CDocument& doc, int32_t caseNo, const CAntRes& r,
                           KeySlideValues& kv) {
  if (doc.ChkSlide == 0) return KeySlide(doc, caseNo, r, kv);
  kv = {r.Hu, r.KeyedBase};
  const KeyedBaseRecord& k = kv.base;
  for (double v : {kv.Hu, k.b1, k.v1, k.v2, k.v3, k.qToe, k.qKey, k.qHeel}) {
    if (!Usable(v)) return StabStatus::Fail(kMemReasonReaction);
  }
  return StabStatus::Ok();
}

// A step of the key's force that stops: why, for the record and the user.
struct KeyForceStop {
  KeyForceOutcome outcome;
  StabStatus status;
};

// 3. The horizontal force Ht the key takes: the share of the sliding force
// H that the key's stretch of the base resists, and the sliding values it is
// made of.
std::optional<KeyForceStop> KeyForce(const CDocument& doc, int32_t caseNo, const CAntRes& r,
                                     CTokRes& t) {
  const double H = r.SgmH;
  if (!Usable(r.Breadth))
    return KeyForceStop{KeyForceOutcome::kNotFormed, StabStatus::Fail(kMemReasonReaction)};
  KeySlideValues kv;
  if (StabStatus st = CaseSlideValues(doc, caseNo, r, kv); !st)
    return KeyForceStop{NoSlideValues(doc, r), st};
  const KeyedBaseRecord& k = kv.base;
  const KeyForceStop noResistance{KeyForceOutcome::kNoResistance,
                                  StabStatus::Fail(kMemReasonKeyResistance)};
  double Ht = 0;
  const double T = KeyShare(doc, k);
  if (BearsOnEffectiveWidth(doc.Guide())) {
    const double Hk = KeyedSlideResistance(doc, k);
    if (Hk == 0) return noResistance;
    Ht = H * T / Hk;
  } else {
    const double Fs = SlideFactorOf(kv.Hu, H);
    if (Fs == 0) return noResistance;
    Ht = T / Fs;
  }
  if (!std::isfinite(Ht))
    return KeyForceStop{KeyForceOutcome::kNotFormed, StabStatus::Fail(kStabReasonNotFinite)};
  t.Ht = Ht;
  t.slide = kv;
  return std::nullopt;
}

// 8. Required steel for moment M at effective depth D with the steel's
// allowable sgsa (kN/m2): the neutral axis x at which the steel reaches its
// allowable exactly, and the area As.
StabStatus RequiredSteel(double M, double D, double sgsa, double& x, double& As) {
  if (M == 0) {
    x = 0;
    As = 0;
    return StabStatus::Ok();
  }
  if (!(sgsa > 0)) return StabStatus::Fail(kMemReasonSteelAllowable);
  const double k = 6 * kModular * M / sgsa;
  double r1 = 0, r2 = 0, r3 = 0;
  SolveCubic(1, -3 * D, -k, k * D, r1, r2, r3);
  // Three real roots: one negative, one beyond D and the one within.
  double root = -1;
  for (double cand : {r3, r1, r2}) {
    if (std::isfinite(cand) && cand > 0 && cand < D) {
      root = cand;
      break;
    }
  }
  if (root < 0) return StabStatus::Fail(kStabReasonNotFinite);
  x = root;
  As = M / ((D - root / 3) * sgsa);
  return StabStatus::Ok();
}

// 11. Stresses (N/mm2) of the section with steel As at depth D under moment
// M and the shear force in t.
void KeyStresses(double As, double D, double M, CTokRes& t) {
  t.fX = kModular * As * (std::sqrt(1 + 2 * D / (kModular * As)) - 1);
  const double fX = t.fX;
  double sc = 0, ss = 0, tau = 0;
  if ((D - fX / 3) * fX != 0) sc = 2 * M / ((D - fX / 3) * fX);
  if (fX != 0) ss = kModular * sc * (D - fX) / fX;
  if (D != 0) tau = t.ForceS / D;
  t.Sgmc = sc / 1000;
  t.Sgms = ss / 1000;
  t.Tauc = tau / 1000;
}

}  // namespace

double KeyCover(const CDocument& doc) { return doc.TokKab < 0 ? kDefaultCover : doc.TokKab; }

namespace {

// The key takes no force (outcome says why): no root forces, and a section
// with nothing to check.
StabStatus CarriesNone(const CDocument& doc, KeyForceOutcome outcome, CTokRes& t) {
  t.outcome = outcome;
  t.ForceS = t.ForceM = 0;
  t.D = MaxOf(doc.TokB - KeyCover(doc) / 1000, {0.0});
  t.fAsX = t.fAs = t.fX = kNullBox;
  t.Sgmc = t.Sgms = t.Tauc = kNullBox;
  return StabStatus::Ok();
}

}  // namespace

StabStatus CalcTokStress(CDocument& doc, int32_t caseNo) {
  if (!HasKey(doc)) return StabStatus::Ok();
  const std::shared_ptr<CKajyuCase> cs = doc.pCase(caseNo);
  const std::shared_ptr<CAntRes> rp = doc.AntRes(GroundPart(doc.Wall()), caseNo);
  if (!cs || !rp) return StabStatus::Fail(kMemReasonNoCase);
  doc.SetpTokRes(caseNo, std::make_shared<CTokRes>());
  const std::shared_ptr<CTokRes> tp = doc.pTokRes(caseNo);
  if (!tp) return StabStatus::Fail(kMemReasonNoCase);
  CTokRes& t = *tp;

  const double AP = cs->AllowPremium;
  t.Sgmca = AP * doc.Sgmca;
  t.Sgmsa = AP * doc.Sgmsa;
  t.Taua = AP * doc.Taua;

  // Values that cannot be formed stay blank from the failing step on.
  auto fail = [&](const char* why, bool fromForce) {
    if (fromForce) t.Ht = t.ForceS = t.ForceM = t.D = kNullBox;
    t.fAsX = t.fAs = t.fX = kNullBox;
    t.Sgmc = t.Sgms = t.Tauc = kNullBox;
    return StabStatus::Fail(why);
  };

  if (!IsReportNumber(rp->SgmV) || !Usable(rp->SgmH)) {
    // The case's sums were not formed: the case itself says why.
    t.outcome = KeyForceOutcome::kNoSums;
    return fail(kMemReasonReaction, true);
  }
  if (!KeyTakesSlidingForce(*rp)) {
    // Nothing to share: the key takes no force and has none to check.
    t.Ht = 0;
    return CarriesNone(doc, KeyForceOutcome::kNoSlidingForce, t);
  }
  if (const std::optional<KeyForceStop> stop = KeyForce(doc, caseNo, *rp, t)) {
    t.outcome = stop->outcome;
    return fail(stop->status.reason.c_str(), true);
  }
  // A share that is not positive leaves the base to resist alone: the key
  // carries nothing, whichever way the formula would push it.
  if (!(t.Ht > 0)) return CarriesNone(doc, KeyForceOutcome::kShareNotPositive, t);

  // 4. Root forces.
  t.ForceS = t.Ht;
  t.ForceM = doc.TokL * t.Ht / 2;

  // 6, 7. Effective depth.
  t.D = MaxOf(doc.TokB - KeyCover(doc) / 1000, {0.0});
  const double D = t.D;
  const double M = t.ForceM;
  if (D == 0 && (M != 0 || t.ForceS != 0)) return fail(kMemReasonKeyDepth, false);

  if (StabStatus st = RequiredSteel(M, D, t.Sgmsa * 1000, t.fAsX, t.fAs); !st) {
    return fail(st.reason.c_str(), false);
  }

  // 9, 10. Provided steel.
  const double As = MaxOf(doc.TokHon, {0.0}) * RebarArea(doc.TokDia, "m");
  if (As == 0) {
    t.Sgmc = t.Sgms = t.Tauc = kNullBox;
    return StabStatus::Ok();
  }
  KeyStresses(As, D, M, t);
  return StabStatus::Ok();
}

}  // namespace norva
