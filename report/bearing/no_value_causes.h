#pragma once
// Why a stability check of a load case has no value ("-----"), in the words
// the stability chapter prints for it. The results screen and the main
// window's result panel give these beside each value they cannot show, and
// the chapter's sections print the same words, so the three never tell a
// case apart.
#include <cstdint>
#include <string>

#include "report/stability/stability_markup.h"

namespace norva {

class CAntRes;
class CDocument;

// The line a ground-reaction or sliding section prints alone where the
// resultant leaves the base: no reaction, no effective width to bear or
// resist on.
inline constexpr const char* kOutsideBaseNotComputable =
    "合力の作用位置が基礎外となるため、計算不能。";

// Whether the run left the ground reaction without a value because the
// resultant is not inside the base (its marker kReactionOutside in Qmax).
bool ReactionOutsideBase(const CAntRes& r);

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
// case itself has a value (CaseWithoutValuesCause empty): the line of thrust
// left to the upper wall (kThrustLineUpperOnly) or not formed
// (kThrustLineNotFormed), the sliding section's note
// (SlideNotWorkedNote), the resultant outside the base for the reaction, the
// allowable on the effective width and a keyed base's resistance read from
// the reaction (kOutsideBaseNotComputable), the springs' reason for the
// large-block reaction and bearing (the one the run kept, else
// SpringsWithoutReaction where they hold no reaction).
// Empty where the check has its value or none of these holds.
std::string CheckWithoutValueCause(const CDocument& doc, int16_t part, int32_t i,
                                   ResultCheck check);

// The case's cause where it has one, else the check's.
std::string WithoutValueCause(const CDocument& doc, int16_t part, int32_t i, ResultCheck check);

}  // namespace norva
