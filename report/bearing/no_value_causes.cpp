#include "report/bearing/no_value_causes.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_motare.h"
#include "report/bearing/prn_siji_qa.h"
#include "report/bearing/prn_slide.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"

namespace norva {

bool ReactionOutsideBase(const CAntRes& r) {
  return r.Qmax >= kReactionOutside && std::isfinite(r.Qmax);
}

std::string SpringsWithoutReaction(const CAntRes& r) {
  if (!r.springReason.empty()) return r.springReason;
  return r.Kv > 0 ? kStabReasonSpringLifted : kStabReasonSpringSingular;
}

std::string CaseWithoutValuesCause(const CDocument& doc, int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!r) return "";
  if (WallLifted(r->SgmV)) return kStabReasonLifted;
  const std::optional<std::string> cause = PrnCaseNotCalculated(doc, part, i);
  return cause ? *cause + "、検討は行っていない。" : "";
}

namespace {

// Why the springs left a value out: the reason the run kept, or where they
// hold no reaction, why not.
std::string SpringsCause(const CAntRes& r) {
  if (!r.springReason.empty()) return r.springReason;
  return IsComputedResult(r.Qv) ? "" : SpringsWithoutReaction(r);
}

std::string ReactionCause(const CDocument& doc, int32_t i, const CAntRes& r) {
  if (SpringGround(doc.Guide()))
    return IsComputedResult(GoverningReaction(r.Qmax, r.Qmin)) ? "" : SpringsCause(r);
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const bool shown = IsComputedResult(GoverningReaction(r.Qmax, r.Qmin)) &&
                     IsComputedResult(AllowableReaction(doc, k.get(), r.Qa));
  // The reaction, or on the effective width its allowable, has no width to
  // stand on.
  if (!shown && (ReactionOutsideBase(r) || ResultantOutsideBase(r)))
    return kOutsideBaseNotComputable;
  return "";
}

std::string SlidingCause(const CDocument& doc, const CAntRes& r) {
  if (JudgeSlide(r.Fs, r.Fsa, r.SgmH) != SlideVerdict::kNotComputed) return "";
  if (std::string note = SlideNotWorkedNote(doc, r); !note.empty()) return note;
  // A keyed base resists by the reaction that has no value.
  return ReactionOutsideBase(r) ? kOutsideBaseNotComputable : "";
}

// Why check `check` of result r has no value, the case having its values.
std::string CheckCause(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                       ResultCheck check) {
  switch (check) {
    case ResultCheck::kThrustLine:
      if (TentouCheckOf(doc, part) == TentouCheck::kNotMade) return kThrustLineUpperOnly;
      if ((IsComputedResult(r.Xh) && IsComputedResult(r.Xd)) || r.ThrustLine.stored) return "";
      return std::string(kThrustLineNotFormed) + "、示力線法による検討は行っていない。";
    case ResultCheck::kOverturning:
      // Its value follows from the sums alone.
      return "";
    case ResultCheck::kSliding:
      return SlidingCause(doc, r);
    case ResultCheck::kReaction:
      return ReactionCause(doc, i, r);
    case ResultCheck::kBearing:
      if (!JudgesBearingByFactor(doc.Guide()) || IsComputedResult(r.fB)) return "";
      return SpringsCause(r);
  }
  return "";
}

}  // namespace

std::string CheckWithoutValueCause(const CDocument& doc, int16_t part, int32_t i,
                                   ResultCheck check) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!r || !CaseWithoutValuesCause(doc, part, i).empty()) return "";
  return CheckCause(doc, part, i, *r, check);
}

std::string WithoutValueCause(const CDocument& doc, int16_t part, int32_t i, ResultCheck check) {
  const std::string cause = CaseWithoutValuesCause(doc, part, i);
  return cause.empty() ? CheckWithoutValueCause(doc, part, i, check) : cause;
}

bool WorkedAtBaseEdge(const CDocument& doc, const CAntRes& r, ResultCheck check) {
  if (!ResultantAtBaseEdge(r.E, r.Breadth) || WallLifted(r.SgmV)) return false;
  switch (check) {
    case ResultCheck::kReaction:
      // The section the chapter writes for the guideline and the input.
      if (LeaningUnderRoad(doc.Wall(), doc.Guide()) &&
          doc.Bearing() == BearingInput::kAllowableEntered)
        return MotareRegimeOf(r) == MotareRegime::kTriangle;
      if (BearsOnEffectiveWidth(doc.Guide()) && doc.Bearing() != BearingInput::kAllowableEntered)
        return IsComputedResult(r.Qmax) && IsComputedResult(r.Qmin) &&
               EffectiveWidth(r.Breadth, r.E) > 0;
      switch (JibanFormOf(doc, r)) {
        case JibanForm::kToeTriangle:
        case JibanForm::kHeelTriangle:
          return true;
        default:
          return false;
      }
    case ResultCheck::kSliding:
      if (doc.ChkSlide != 1 || !IsComputedResult(r.Fs) || SlideOmitted(r.Fs, r.SgmH)) return false;
      // The keyed base's loads on the effective width, or its reaction's
      // triangle where it bears on part of its width.
      if (SlideVariantOf(doc) == SlideVariant::kRoadKey) return true;
      return SlideVariantOf(doc) == SlideVariant::kKey && !SpringGround(doc.Guide()) &&
             !IsNullValue(r.KeyedBase.qToe) && !r.KeyedBase.Whole(r.Breadth);
    case ResultCheck::kThrustLine:
    case ResultCheck::kOverturning:
    case ResultCheck::kBearing:
      break;
  }
  return false;
}

namespace {

std::vector<std::string> Reasons(std::initializer_list<std::string> texts) {
  std::vector<std::string> out;
  for (const std::string& t : texts)
    if (!t.empty()) out.push_back(t);
  return out;
}

CheckVerdict Judged(bool ok, const std::string& reason = "") {
  return {ok ? CheckVerdict::kOk : CheckVerdict::kOut, Reasons({reason})};
}

CheckVerdict NoValue(const std::string& reason) {
  return {CheckVerdict::kNoValue, Reasons({reason})};
}

CheckVerdict ThrustLineVerdict(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r) {
  if (TentouCheckOf(doc, part) == TentouCheck::kNotMade) return NoValue(kThrustLineUpperOnly);
  if (WallLifted(r.SgmV)) return Judged(false, kStabReasonLifted);
  if (!IsComputedResult(r.Xh) || !IsComputedResult(r.Xd))
    return NoValue(CheckCause(doc, part, i, r, ResultCheck::kThrustLine));
  return Judged(ThrustLineOk(r.Xh, r.Xd));
}

CheckVerdict OverturningVerdict(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r) {
  const TentouJudgement t = JudgeTentou(doc, part, r);
  if (t.check == TentouCheck::kThrustLine || t.check == TentouCheck::kNotMade)
    return ThrustLineVerdict(doc, part, i, r);
  if (t.lifted) return Judged(false, kStabReasonLifted);
  if (t.offBase) return Judged(false, kOffBaseOut);
  if (t.noMoment) return Judged(true, kNoOverturningMoment);
  if (t.heelSide) return Judged(true, kHeelSideOverturningOk);
  if (!IsComputedResult(t.value) || !IsComputedResult(t.bound))
    return NoValue(CheckCause(doc, part, i, r, ResultCheck::kOverturning));
  return Judged(t.ok);
}

CheckVerdict SlidingVerdict(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r) {
  if (doc.ChkSlide != 1) return {};
  switch (JudgeSlide(r.Fs, r.Fsa, r.SgmH)) {
    case SlideVerdict::kNoForce:
      return {CheckVerdict::kOmitted, {}};
    case SlideVerdict::kNotComputed:
      return NoValue(WallLifted(r.SgmV) ? kStabReasonLifted
                                        : CheckCause(doc, part, i, r, ResultCheck::kSliding));
    case SlideVerdict::kOk:
    case SlideVerdict::kOut:
      break;
  }
  return Judged(SlideOk(r.Fs, r.Fsa, r.SgmH),
                WorkedAtBaseEdge(doc, r, ResultCheck::kSliding) ? AtBaseEdgeReason(r.E) : "");
}

CheckVerdict ReactionVerdict(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r) {
  const std::string cause = CheckCause(doc, part, i, r, ResultCheck::kReaction);
  // The large-block guideline judges its bearing by the factor.
  if (JudgesBearingByFactor(doc.Guide())) return {CheckVerdict::kNotJudged, Reasons({cause})};
  if (WallLifted(r.SgmV)) return Judged(false, kStabReasonLifted);
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const double qa = AllowableReaction(doc, k.get(), r.Qa);
  // An allowable of 0 (as it shows) from a bearing capacity whose factors
  // were read as 0, the load's inclination lying beyond the charts' curves.
  const bool zero = IsComputedResult(qa) && std::fabs(qa) < 0.005;
  const std::string beyond = zero ? FactorsBeyondCurveNote(doc, r) : "";
  if (IsMissingResult(r.Qmax) || IsMissingResult(r.Qmin) || !IsComputedResult(qa))
    return {CheckVerdict::kNoValue, Reasons({cause, beyond})};
  // A reaction beyond what prints fails: off the base, or at its edge.
  const bool edge = WorkedAtBaseEdge(doc, r, ResultCheck::kReaction);
  return {ReactionOk(r.Qmax, r.Qmin, qa) ? CheckVerdict::kOk : CheckVerdict::kOut,
          Reasons({cause.empty() && edge ? AtBaseEdgeReason(r.E) : cause, beyond})};
}

CheckVerdict BearingVerdict(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r) {
  if (!JudgesBearingByFactor(doc.Guide())) return {};
  if (WallLifted(r.SgmV)) return Judged(false, kStabReasonLifted);
  if (!IsComputedResult(r.fB) || !IsComputedResult(r.Fba))
    return NoValue(CheckCause(doc, part, i, r, ResultCheck::kBearing));
  return Judged(BearingFactorOk(r.fB, r.Fba));
}

}  // namespace

std::string CheckVerdict::Reason() const {
  std::string text;
  for (const std::string& r : reasons) text += (text.empty() ? "" : "\n") + r;
  return text;
}

std::string OutsideBaseReactionLine(const CDocument& doc, int32_t i) {
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  const bool out =
      CheckVerdictOf(doc, part, i, ResultCheck::kReaction).verdict == CheckVerdict::kOut;
  return std::string(kOutsideBaseNotComputable) + (out ? "　　→　OUT" : "");
}

CheckVerdict CheckVerdictOf(const CDocument& doc, int16_t part, int32_t i, ResultCheck check) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  return r ? CheckVerdictOf(doc, part, i, *r, check) : CheckVerdict{};
}

CheckVerdict CheckVerdictOf(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                            ResultCheck check) {
  if (const std::optional<std::string> cause = PrnCaseNotCalculated(doc, part, i)) {
    // A check the case would not judge stays so; the case's cause is its
    // reason all the same.
    const bool judged = !(check == ResultCheck::kSliding && doc.ChkSlide != 1) &&
                        !(check == ResultCheck::kReaction && JudgesBearingByFactor(doc.Guide())) &&
                        !(check == ResultCheck::kBearing && !JudgesBearingByFactor(doc.Guide()));
    return {judged ? CheckVerdict::kNoValue : CheckVerdict::kNotJudged,
            {*cause + "、検討は行っていない。"}};
  }
  switch (check) {
    case ResultCheck::kThrustLine:
      return ThrustLineVerdict(doc, part, i, r);
    case ResultCheck::kOverturning:
      return OverturningVerdict(doc, part, i, r);
    case ResultCheck::kSliding:
      return SlidingVerdict(doc, part, i, r);
    case ResultCheck::kReaction:
      return ReactionVerdict(doc, part, i, r);
    case ResultCheck::kBearing:
      return BearingVerdict(doc, part, i, r);
  }
  return {};
}

}  // namespace norva
