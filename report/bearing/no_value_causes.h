#pragma once
// Why a stability check of a load case has no value ("-----"), in the words
// the stability chapter prints for it. The results screen and the main
// window's result panel give these beside each value they cannot show, and
// the chapter's sections print the same words, so the three never tell a
// case apart.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/stability/check_verdict.h"
#include "report/stability/stability_markup.h"

namespace norva {

class CAntRes;
class CDocument;

// The line a ground-reaction or sliding section prints alone where the
// resultant leaves the base: no reaction, no effective width to bear or
// resist on.
inline constexpr const char* kOutsideBaseNotComputable =
    "合力の作用位置が基礎外となるため、計算不能。";

// Why the ground springs of the large-block guideline hold no reaction (the
// result keeps no Q_V): the reason the run kept, else that the base lifts off
// the springs (a base spring there) or that their equations have no solution.
std::string SpringsWithoutReaction(const CAntRes& r);

// Why no check of case i of wall part `part` (1 the lower wall of a mixed
// wall; a wall of one part is its part 0 whatever is given) stands as a
// number: its loads lift the wall (kStabReasonLifted), or its forces could
// not be summed, the chapter's cause (PrnCaseNotCalculated) with
// "、検討は行っていない。". Empty for any other case.
std::string CaseWithoutValuesCause(const CDocument& doc, int16_t part, int32_t i);

// Why check `check` of case i of wall part `part` has no value, where the
// case itself has a value (CaseWithoutValuesCause empty): the words of the
// reason its decision (DecideCheck) gives for it, the line of thrust left to
// the upper wall (kThrustLineUpperOnly) or not formed (kThrustLineNotFormed),
// a reaction, its allowable on the effective width or a resistance the
// resultant off the base leaves none of (kOutsideBaseNotComputable), the
// springs of the large-block reaction and bearing (the reason the run kept,
// else SpringsWithoutReaction). Empty where the check has its value or its
// decision gives none of these.
std::string CheckWithoutValueCause(const CDocument& doc, int16_t part, int32_t i,
                                   ResultCheck check);

// The case's cause where it has one, else the check's.
std::string WithoutValueCause(const CDocument& doc, int16_t part, int32_t i, ResultCheck check);

// ---- One verdict and one reason for every display --------------------------------

// The verdict of a check (DecideCheck, calc/stability/check_verdict.h) and
// its reasons in words, where the numbers a display shows do not tell it:
// the case or the check without a value (WithoutValueCause), the wall its
// loads lift (kStabReasonLifted), a resultant off the base (kOffBaseOut; a
// reaction or resistance without one, kOutsideBaseNotComputable), nothing
// turning the wall over its toe (kNoOverturningMoment), the heel side of a
// masonry face (kHeelSideOverturningOk), numbers worked on the nearly bare
// width of a resultant at the edge of its base (AtBaseEdgeReason), an
// allowable of 0 from the bearing capacity's factors read as 0 off the charts
// (FactorsBeyondCurveNote). None where the numbers tell it, and for an
// omitted sliding check, whose words are its reason. Every display gives
// this verdict, in its own marks and colours, and this reason beside it, in
// full or, in a cell too narrow for it, as a condition in place of the value
// (kLiftedCell, kNoOverturningMomentCell, kNoResistingMomentCell) with the
// reason as its tip or note.
struct CheckVerdict {
  // What the check comes to, whatever display shows it: the one decision
  // (DecideCheck).
  using Kind = CheckDecision::Kind;
  static constexpr Kind kOk = CheckDecision::kOk;
  static constexpr Kind kOut = CheckDecision::kOut;
  static constexpr Kind kOmitted = CheckDecision::kOmitted;
  static constexpr Kind kNoValue = CheckDecision::kNoValue;
  static constexpr Kind kNotJudged = CheckDecision::kNotJudged;
  Kind verdict = kNotJudged;
  // The reasons, most telling first: most checks have one at most; a
  // reaction on the effective width may have two (at the edge of the base,
  // and an allowable of 0 from factors read as 0, FactorsBeyondCurveNote).
  std::vector<std::string> reasons;
  // Failed because the resultant leaves the base (CheckDecision::OffBase): a
  // display with no room for a verdict word shows kOffBaseCell in place of a
  // value it has not.
  bool offBase = false;
  // Worked on the nearly bare width at the base's edge (kAtBaseEdge).
  bool atBaseEdge = false;
  // What a display with no room for the verdict's word shows in place of a
  // value it cannot show, where the check fails: the condition that fails it
  // (kOffBaseCell, kAtBaseEdgeCell); null otherwise.
  const char* InPlaceOfValue() const {
    if (verdict != kOut) return nullptr;
    if (offBase) return kOffBaseCell;
    return atBaseEdge ? kAtBaseEdgeCell : nullptr;
  }
  // Passed or omitted: what a display colours as passing.
  bool Passes() const { return verdict == kOk || verdict == kOmitted; }
  // The reasons one a line.
  std::string Reason() const;
};
// Check `check` of case i of wall part `part` (as WithoutValueCause). The
// overturning check of a part checked by its line of thrust is that line's.
CheckVerdict CheckVerdictOf(const CDocument& doc, int16_t part, int32_t i, ResultCheck check);
// The same of result r, the case's record as the caller holds it.
CheckVerdict CheckVerdictOf(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                            ResultCheck check);

// A line a section prints alone in place of a check's numbers, `reason`,
// with the verdict of the check `v` after it where it has one ("　　→　OUT").
std::string ReasonLine(const std::string& reason, const CheckVerdict& v);

// The line the section of check `check` (the ground reaction, the sliding)
// prints alone for case i where the resultant leaves the base
// (kOutsideBaseNotComputable), with the verdict every display gives it
// ("　　→　OUT": a reaction or a resistance off the base is beyond any
// bound).
std::string OutsideBaseLine(const CDocument& doc, int32_t i, ResultCheck check);

}  // namespace norva
