#include "calc/stability/check_verdict.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "calc/stability/base_forms.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/overturning_check.h"
#include "document/report_format.h"

namespace norva {

bool CaseSummed(const CDocument& doc, int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  return !r || IsReportNumber(r->SgmV);
}

bool SlideNotWorkedOffBase(const CAntRes& r) { return r.Base.slideOffBase; }

bool ReactionNotWorkedOffBase(const CDocument& doc, int32_t i, const CAntRes& r) {
  if (SpringGround(doc.Guide())) return false;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const bool shown = IsComputedResult(GoverningReaction(r.Qmax, r.Qmin)) &&
                     IsComputedResult(AllowableReaction(doc, k.get(), r.Qa));
  return !shown && (ReactionOutsideBase(r) || ResultantOutsideBase(r));
}

bool SpringsLiftedOffBase(const CAntRes& r) {
  if (!r.springReason.empty()) return r.springReason == kStabReasonSpringLifted;
  // A result not run again keeps its springs but not why they gave no reaction.
  return !IsComputedResult(r.Qv) && r.Kv > 0;
}

bool WorkedAtBaseEdge(const CDocument& doc, const CAntRes& r, ResultCheck check) {
  if (!ResultantAtBaseEdge(r.E, r.Breadth) || WallLifted(r.SgmV)) return false;
  switch (check) {
    case ResultCheck::kReaction:
      // The allowable worked out on the effective width, whatever the
      // reaction's form.
      if (BearsOnEffectiveWidth(doc.Guide()) && doc.Bearing() != BearingInput::kAllowableEntered)
        return IsComputedResult(r.Qmax) && IsComputedResult(r.Qmin) &&
               EffectiveWidth(r.Breadth, r.E) > 0;
      // The triangle the calculation took.
      return r.Base.reaction == JibanForm::kToeTriangle ||
             r.Base.reaction == JibanForm::kHeelTriangle;
    case ResultCheck::kSliding:
      if (doc.ChkSlide != 1 || !IsComputedResult(r.Fs) || SlideOmitted(r.Fs, r.SgmH)) return false;
      // The keyed base's loads on the effective width, or its reaction's
      // triangle where it bears on part of its width.
      if (r.Base.slide == SlideVariant::kRoadKey) return true;
      return r.Base.slide == SlideVariant::kKey && !SpringGround(doc.Guide()) &&
             !IsNullValue(r.KeyedBase.qToe) && !r.KeyedBase.Whole(r.Breadth);
    case ResultCheck::kThrustLine:
    case ResultCheck::kOverturning:
    case ResultCheck::kBearing:
      break;
  }
  return false;
}

namespace {

using Kind = CheckDecision::Kind;

CheckDecision Judged(bool ok, std::initializer_list<CheckReason> why = {}) {
  return {ok ? Kind::kOk : Kind::kOut, why};
}

CheckDecision Decided(Kind k, std::initializer_list<CheckReason> why = {}) { return {k, why}; }

// The ground springs left the reaction without a value and the run said
// why, or hold none (a result not run again keeps its springs but not why).
bool SpringsFoundNone(const CAntRes& r) {
  return !r.springReason.empty() || !IsComputedResult(r.Qv);
}

CheckDecision ThrustLineDecision(const CDocument& doc, int16_t part, const CAntRes& r) {
  if (TentouCheckOf(doc, part) == TentouCheck::kNotMade)
    return Decided(Kind::kNoValue, {CheckReason::kThrustLineUpper});
  if (WallLifted(r.SgmV)) return Judged(false, {CheckReason::kLifted});
  if (!IsComputedResult(r.Xh) || !IsComputedResult(r.Xd))
    return Decided(Kind::kNoValue, {r.ThrustLine.stored ? CheckReason::kWithoutValue
                                                        : CheckReason::kThrustLineNotFormed});
  return Judged(ThrustLineOk(r.Xh, r.Xd));
}

CheckDecision OverturningDecision(const CDocument& doc, int16_t part, const CAntRes& r) {
  const TentouJudgement t = JudgeTentou(doc, part, r);
  if (t.check == TentouCheck::kThrustLine || t.check == TentouCheck::kNotMade)
    return ThrustLineDecision(doc, part, r);
  if (t.lifted) return Judged(false, {CheckReason::kLifted});
  // Off the base: and what stands in place of a factor it has not.
  if (t.offBase && t.noResistingMoment)
    return Judged(false, {CheckReason::kOffBase, CheckReason::kNoResistingMoment});
  if (t.offBase && t.noMoment)
    return Judged(false, {CheckReason::kOffBase, CheckReason::kNoOverturningMoment});
  if (t.offBase) return Judged(false, {CheckReason::kOffBase});
  if (t.noMoment) return Judged(true, {CheckReason::kNoOverturningMoment});
  if (t.heelSide) return Judged(true, {CheckReason::kHeelSide});
  if (!IsComputedResult(t.value) || !IsComputedResult(t.bound))
    return Decided(Kind::kNoValue, {CheckReason::kWithoutValue});
  return Judged(t.ok);
}

CheckDecision SlidingDecision(const CDocument& doc, const CAntRes& r) {
  if (doc.ChkSlide != 1) return {};
  switch (JudgeSlide(r.Fs, r.Fsa, r.SgmH)) {
    case SlideVerdict::kNoForce:
      return Decided(Kind::kOmitted);
    case SlideVerdict::kNotComputed:
      if (WallLifted(r.SgmV)) return Decided(Kind::kNoValue, {CheckReason::kLifted});
      // A resistance with no base to rest on is beyond any force.
      if (SlideNotWorkedOffBase(r) || ReactionOutsideBase(r))
        return Judged(false, {CheckReason::kNotWorkedOffBase});
      return Decided(Kind::kNoValue, {CheckReason::kWithoutValue});
    case SlideVerdict::kOk:
    case SlideVerdict::kOut:
      break;
  }
  if (WorkedAtBaseEdge(doc, r, ResultCheck::kSliding))
    return Judged(SlideOk(r.Fs, r.Fsa, r.SgmH), {CheckReason::kAtBaseEdge});
  return Judged(SlideOk(r.Fs, r.Fsa, r.SgmH));
}

CheckDecision ReactionDecision(const CDocument& doc, int32_t i, const CAntRes& r) {
  // The large-block guideline judges its bearing by the factor; its springs
  // may have found no reaction.
  if (JudgesBearingByFactor(doc.Guide())) {
    const bool none = !IsComputedResult(GoverningReaction(r.Qmax, r.Qmin)) && SpringsFoundNone(r);
    return Decided(Kind::kNotJudged,
                   {none ? CheckReason::kSpringsWithoutReaction : CheckReason::kWithoutValue});
  }
  if (WallLifted(r.SgmV)) return Judged(false, {CheckReason::kLifted});
  // A reaction off the base is beyond any allowable, however q_a is found.
  const bool offBase = ReactionNotWorkedOffBase(doc, i, r);
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const double qa = AllowableReaction(doc, k.get(), r.Qa);
  // An allowable of 0 (as it shows) from a bearing capacity whose factors
  // were read as 0, the load's inclination lying beyond the charts' curves.
  const bool zero = IsComputedResult(qa) && std::fabs(qa) < 0.005;
  CheckDecision d;
  if (offBase) {
    d = Judged(false, {CheckReason::kNotWorkedOffBase});
  } else if (IsMissingResult(r.Qmax) || IsMissingResult(r.Qmin) || !IsComputedResult(qa)) {
    d = Decided(Kind::kNoValue);
  } else {
    d = Judged(ReactionOk(r.Qmax, r.Qmin, qa));
    // A reaction beyond what prints fails: at the base's edge.
    if (WorkedAtBaseEdge(doc, r, ResultCheck::kReaction))
      d.reasons.push_back(CheckReason::kAtBaseEdge);
  }
  if (zero) d.reasons.push_back(CheckReason::kFactorsBeyondCurve);
  return d;
}

CheckDecision BearingDecision(const CDocument& doc, const CAntRes& r) {
  if (!JudgesBearingByFactor(doc.Guide())) return {};
  if (WallLifted(r.SgmV)) return Judged(false, {CheckReason::kLifted});
  // Springs the base lifts off carry nothing: the resultant is off the base.
  if (!IsComputedResult(r.fB) && SpringGround(doc.Guide()) && SpringsLiftedOffBase(r))
    return Judged(false, {CheckReason::kNotWorkedOffBase});
  if (!IsComputedResult(r.fB) || !IsComputedResult(r.Fba)) {
    const bool springs = !IsComputedResult(r.fB) && SpringsFoundNone(r);
    return Decided(Kind::kNoValue,
                   {springs ? CheckReason::kSpringsWithoutReaction : CheckReason::kWithoutValue});
  }
  return Judged(BearingFactorOk(r.fB, r.Fba));
}

}  // namespace

CheckDecision DecideCheck(const CDocument& doc, int16_t part, int32_t i, ResultCheck check) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  return r ? DecideCheck(doc, part, i, *r, check) : CheckDecision{};
}

CheckDecision DecideCheck(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                          ResultCheck check) {
  if (!CaseSummed(doc, part, i)) {
    // A check the case would not judge stays so; the case's cause is its
    // reason all the same.
    const bool judged = !(check == ResultCheck::kSliding && doc.ChkSlide != 1) &&
                        !(check == ResultCheck::kReaction && JudgesBearingByFactor(doc.Guide())) &&
                        !(check == ResultCheck::kBearing && !JudgesBearingByFactor(doc.Guide()));
    return Decided(judged ? Kind::kNoValue : Kind::kNotJudged, {CheckReason::kCaseNotSummed});
  }
  switch (check) {
    case ResultCheck::kThrustLine:
      return ThrustLineDecision(doc, part, r);
    case ResultCheck::kOverturning:
      return OverturningDecision(doc, part, r);
    case ResultCheck::kSliding:
      return SlidingDecision(doc, r);
    case ResultCheck::kReaction:
      return ReactionDecision(doc, i, r);
    case ResultCheck::kBearing:
      return BearingDecision(doc, r);
  }
  return {};
}

TentouJudgement DecidedTentou(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r) {
  TentouJudgement t = JudgeTentou(doc, part, r);
  const CheckDecision d = DecideCheck(doc, part, i, r, ResultCheck::kOverturning);
  t.ok = d.Passes();
  t.lifted = d.Has(CheckReason::kLifted);
  t.offBase = d.Has(CheckReason::kOffBase);
  t.noMoment = d.Has(CheckReason::kNoOverturningMoment);
  t.noResistingMoment = d.Has(CheckReason::kNoResistingMoment);
  t.heelSide = d.Has(CheckReason::kHeelSide);
  return t;
}

}  // namespace norva
