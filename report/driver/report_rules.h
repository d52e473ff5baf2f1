#pragma once
// Rules of the report that read a wall type or a guideline together with
// other settings, named once for the chapters that ask them. What a wall type
// or a guideline means on its own is in document/coded_fields.h, the rules of
// a design in document/wall_rules.h.
#include <cstdint>

namespace norva {

class CDocument;

// Whether the earth-pressure sections of the wall (part 0) take the whole
// pressure horizontally: the upper wall of a mixed wall, and a wall whose
// overturning is checked by the line of thrust. Not the calculation's
// EpTakenHorizontal, which keeps a mixed wall's components for its lower wall.
bool PressureTakenHorizontal(const CDocument& doc);

// Whether the chapter of a wall part (0, or 1 the lower wall of a mixed wall)
// sets out the line of thrust's sums and figures: the upper wall of a mixed
// wall always, any part where the user chose the line of thrust.
bool PartTakesLineOfThrust(const CDocument& doc, int16_t part);

// Whether a cut back ground is set out by the large-block wedge (blended by
// the distance d): under that guideline, except on a mixed wall, whose upper
// wall sets out its cut-slope wedges as a single wall does.
bool TakesLargeBlockWedge(const CDocument& doc);

}  // namespace norva
