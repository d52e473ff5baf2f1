/*
 * Works out, for load case i of a wall part, why the case or one of its checks shows no value, and
 * turns a check's decision into the reason texts printed beside it. Case-wide causes come first:
 * CaseWithoutValuesCause is asked before any check's reasons, and WithoutValueCause returns a
 * check's own cause only when the case has none. A check's reasons come from DecideCheck;
 * ReasonText gives each its words and SaysWithoutValue picks which of them explain a missing
 * value. Results are looked up by part only for a mixed wall, otherwise part 0.
 */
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

// A reason stored on the result wins; otherwise a positive Kv gives the lifted wording and any
// other Kv, zero included, the singular one.
std::string SpringsWithoutReaction(const CAntRes& r) {
  if (!r.springReason.empty()) return r.springReason;
  return r.Kv > 0 ? kStabReasonSpringLifted : kStabReasonSpringSingular;
}

// Empty when there is no result or no case-wide cause; a lifted wall outranks the not-calculated
// cause.
std::string CaseWithoutValuesCause(const CDocument& doc, int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!r) return "";
  if (WallLifted(r->SgmV)) return kStabReasonLifted;
  const std::optional<std::string> cause = PrnCaseNotCalculated(doc, part, i);
  return cause ? *cause + "、検討は行っていない。" : "";
}

namespace {

// The words of reason `why` of check `check`: empty where it has none to say.
std::string ReasonText(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                       ResultCheck check, CheckReason why) {
  // Each reason maps to its own text, some built from the result; kWithoutValue has no words and
  // falls through to the empty string.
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
      return check == ResultCheck::kBearing ? kStabReasonSpringLifted : kOutsideBaseNotComputable;
    case CheckReason::kNoOverturningMoment:
      return kNoOverturningMoment;
    case CheckReason::kNoResistingMoment:
      return kNoResistingMoment;
    case CheckReason::kHeelSide:
      return kHeelSideOverturningOk;
    case CheckReason::kAtBaseEdge:
      return AtBaseEdgeReason(r.E);
    case CheckReason::kFactorsBeyondCurve:
      return FactorsBeyondCurveNote(doc, r);
    case CheckReason::kThrustLineNotFormed:
      return std::string(kThrustLineNotFormed) + "、示力線法による検討は行っていない。";
    case CheckReason::kSpringsWithoutReaction:
      return SpringsWithoutReaction(r);
    case CheckReason::kWithoutValue:
      break;
  }
  return "";
}

// Why check `check` has no value: the reasons of its decision that say so.
bool SaysWithoutValue(CheckReason why) {
  // Only these four reasons explain an absent value; every other reason yields false.
  switch (why) {
    case CheckReason::kThrustLineUpper:
    case CheckReason::kNotWorkedOffBase:
    case CheckReason::kThrustLineNotFormed:
    case CheckReason::kSpringsWithoutReaction:
      return true;
    case CheckReason::kCaseNotSummed:
    case CheckReason::kLifted:
    case CheckReason::kOffBase:
    case CheckReason::kNoOverturningMoment:
    case CheckReason::kNoResistingMoment:
    case CheckReason::kHeelSide:
    case CheckReason::kAtBaseEdge:
    case CheckReason::kFactorsBeyondCurve:
    case CheckReason::kWithoutValue:
      break;
  }
  return false;
}

}  // namespace

std::string CheckWithoutValueCause(const CDocument& doc, int16_t part, int32_t i,
                                   ResultCheck check) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  // Returns empty when a case-wide cause exists, leaving that cause to CaseWithoutValuesCause.
  if (!r || !CaseWithoutValuesCause(doc, part, i).empty()) return "";
  // The first reason in decision order that says so gives the text; later ones are ignored.
  for (const CheckReason why : DecideCheck(doc, part, i, *r, check).reasons)
    if (SaysWithoutValue(why)) return ReasonText(doc, part, i, *r, check, why);
  return "";
}

std::string WithoutValueCause(const CDocument& doc, int16_t part, int32_t i, ResultCheck check) {
  const std::string cause = CaseWithoutValuesCause(doc, part, i);
  return cause.empty() ? CheckWithoutValueCause(doc, part, i, check) : cause;
}

std::string CheckVerdict::Reason() const {
  std::string text;
  // Joins the reasons with newlines, none before the first; no reasons give an empty string.
  for (const std::string& r : reasons) text += (text.empty() ? "" : "\n") + r;
  return text;
}

std::string ReasonLine(const std::string& reason, const CheckVerdict& v) {
  // No-value and not-judged verdicts print the reason alone; any other verdict appends the arrow
  // and its word.
  const bool judged = v.verdict != CheckVerdict::kNoValue && v.verdict != CheckVerdict::kNotJudged;
  return judged ? reason + "　　→　" + VerdictWord(v.verdict) : reason;
}

std::string OutsideBaseLine(const CDocument& doc, int32_t i, ResultCheck check) {
  // Off-base lines always use the ground part of the wall.
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  return ReasonLine(kOutsideBaseNotComputable, CheckVerdictOf(doc, part, i, check));
}

CheckVerdict CheckVerdictOf(const CDocument& doc, int16_t part, int32_t i, ResultCheck check) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  // Without a result, a default-constructed verdict is returned.
  return r ? CheckVerdictOf(doc, part, i, *r, check) : CheckVerdict{};
}

CheckVerdict CheckVerdictOf(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                            ResultCheck check) {
  const CheckDecision d = DecideCheck(doc, part, i, r, check);
  CheckVerdict v;
  v.verdict = d.verdict;
  v.offBase = d.OffBase();
  v.atBaseEdge = d.Has(CheckReason::kAtBaseEdge);
  // Reasons whose text is empty are dropped, so v.reasons holds only printable lines, in decision
  // order.
  for (const CheckReason why : d.reasons) {
    // Off the base, what stands in place of a factor is shown in its place,
    // not said as a reason: the resultant's is the reason.
    const bool inPlace =
        why == CheckReason::kNoOverturningMoment || why == CheckReason::kNoResistingMoment;
    if (inPlace && d.Has(CheckReason::kOffBase)) continue;
    if (std::string text = ReasonText(doc, part, i, r, check, why); !text.empty())
      v.reasons.push_back(std::move(text));
  }
  return v;
}

}  // namespace norva
