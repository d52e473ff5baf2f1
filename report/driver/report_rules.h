#pragma once
// Rules of the report that read a wall type or a guideline together with
// other settings, named once for the chapters that ask them. What a wall type
// or a guideline means on its own is in document/coded_fields.h, the rules of
// a design in document/wall_rules.h.
#include <cstdint>

namespace norva {

class CDocument;

// Whether the chapter of a wall part (0, or 1 the lower wall of a mixed wall)
// sets out the line of thrust's sums and figures: the upper wall of a mixed
// wall always, any part where the user chose the line of thrust.
bool PartTakesLineOfThrust(const CDocument& doc, int16_t part);

}  // namespace norva
