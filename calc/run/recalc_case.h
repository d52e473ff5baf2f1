#pragma once
// Recalculation of one load case after the user fixed a slip angle on the
// results screen.
#include <cstdint>

namespace norva {

class CDocument;

// Recomputes case caseIndex: its earth pressure with the fixed slip angles
// kept, and the checks that follow from it. The weight polygons, the water
// pressure and the uplift stay those of the last calculation run. A case that
// cannot be computed is marked and named to the user, as is one that fails for
// its resultant outside the base (case_outcome.h). False when the case index
// is out of range or a step failed.
bool ReCalcCase(CDocument& doc, int32_t caseIndex);

}  // namespace norva
