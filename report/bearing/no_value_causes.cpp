#include "report/bearing/no_value_causes.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/stability/base_forms.h"
#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_common.h"
#include "report/bearing/prn_jiban_motare.h"
#include "report/bearing/prn_siji_qa.h"
#include "report/bearing/prn_slide.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"

namespace norva {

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
  // The reaction, or on the effective width its allowable, has no width to
  // stand on.
  return ReactionNotWorkedOffBase(doc, i, r) ? kOutsideBaseNotComputable : "";
}

std::string SlidingCause(const CDocument& doc, const CAntRes& r) {
  if (JudgeSlide(r.Fs, r.Fsa, r.SgmH) != SlideVerdict::kNotComputed) return "";
  // A keyed base resists by the reaction that has no value.
  return SlideNotWorkedOffBase(doc, r) || ReactionOutsideBase(r) ? kOutsideBaseNotComputable : "";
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

namespace {

// The words of reason `why` of check `check`: empty where it has none to say.
std::string ReasonText(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                       ResultCheck check, CheckReason why) {
  switch (why) {
    case CheckReason::kCaseNotSummed: {
      const std::optional<std::string> cause = PrnCaseNotCalculated(doc, part, i);
      return cause ? *cause + "、検討は行っていない。" : "";
    }
    case CheckReason::kThrustLineUpper:
      return kThrustLineUpperOnly;
    case CheckReason::kLifted:
      return kStabReasonLifted;
    case CheckReason::kOffBase:
      return kOffBaseOut;
    case CheckReason::kNotWorkedOffBase:
      // Springs the base lifts off say so in their own words.
      return check == ResultCheck::kBearing ? CheckCause(doc, part, i, r, check)
                                            : kOutsideBaseNotComputable;
    case CheckReason::kNoOverturningMoment:
      return kNoOverturningMoment;
    case CheckReason::kHeelSide:
      return kHeelSideOverturningOk;
    case CheckReason::kAtBaseEdge:
      return AtBaseEdgeReason(r.E);
    case CheckReason::kFactorsBeyondCurve:
      return FactorsBeyondCurveNote(doc, r);
    case CheckReason::kWithoutValue:
      return CheckCause(doc, part, i, r, check);
  }
  return "";
}

}  // namespace

std::string CheckVerdict::Reason() const {
  std::string text;
  for (const std::string& r : reasons) text += (text.empty() ? "" : "\n") + r;
  return text;
}

std::string ReasonLine(const std::string& reason, const CheckVerdict& v) {
  const bool judged = v.verdict != CheckVerdict::kNoValue && v.verdict != CheckVerdict::kNotJudged;
  return judged ? reason + "　　→　" + VerdictWord(v.verdict) : reason;
}

std::string OutsideBaseLine(const CDocument& doc, int32_t i, ResultCheck check) {
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  return ReasonLine(kOutsideBaseNotComputable, CheckVerdictOf(doc, part, i, check));
}

CheckVerdict CheckVerdictOf(const CDocument& doc, int16_t part, int32_t i, ResultCheck check) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  return r ? CheckVerdictOf(doc, part, i, *r, check) : CheckVerdict{};
}

CheckVerdict CheckVerdictOf(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                            ResultCheck check) {
  const CheckDecision d = DecideCheck(doc, part, i, r, check);
  CheckVerdict v;
  v.verdict = d.verdict;
  v.offBase = d.OffBase();
  for (const CheckReason why : d.reasons)
    if (std::string text = ReasonText(doc, part, i, r, check, why); !text.empty())
      v.reasons.push_back(std::move(text));
  return v;
}

}  // namespace norva
