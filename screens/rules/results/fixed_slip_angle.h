#pragma once
// A slip angle the user types on the results screen: whether it can be taken
// before the case is recalculated with it, and, as a report calculates
// every case afresh and so searches each wedge again, what the report then
// prints in place of the angles the user fixed (the angles fixed, and what
// the screens say while they are in force: calc/run/fixed_slip_angles.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc/run/fixed_slip_angles.h"

namespace norva {

class CDocument;

// Why an angle typed for a slip-angle box (the wedge FixedSlipAngleRecord names)
// is refused: its trial forms no wedge (the cause as a case tells it), or
// its blocks cannot stand, each face that would need tension named with its
// force; then the angles of the wedge's range, to the box's two decimals,
// whose trials stand. Empty where the angle can be taken (and where nothing
// is to happen: no wedge, no angle).
std::string FixedSlipAngleRefusal(const CDocument& doc, int caseIndex, int part, int wedge,
                                  double angle);

// What a report that calculated every case afresh prints for the angles
// that were fixed before it (the document's wedges now hold the searched
// ones): each by its case and wedge, the angle fixed and the angle
// printed, and the question whether to print. Empty without fixed angles.
std::string SearchedAgainText(const CDocument& doc, const std::vector<FixedSlipAngle>& fixed);

// Fixes the angles again (FixSlipAngle) and recalculates each of their
// cases once with `recalc`, so that the results are those of the angles as
// the user left them.
void RestoreFixedSlipAngles(CDocument& doc, const std::vector<FixedSlipAngle>& fixed,
                            const std::function<bool(CDocument&, int32_t)>& recalc);

}  // namespace norva
