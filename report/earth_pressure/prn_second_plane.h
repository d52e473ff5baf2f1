#pragma once
// The second slip plane of a load case, after the case's earth pressure on
// the face: why it is worked, the plane kept and the thrust on it, the soil
// and loads it carries, and which mechanism governs the case and why. Only
// where the face is flatter than the second slip plane in the case's state.
#include <cstdint>
#include <string>

#include "document/outline.h"

namespace norva {

class CDocument;
class PrnFile;

void PrnSecondPlane(PrnFile& f, const CDocument& doc, const KutaiOutline& outline, int16_t part,
                    int32_t i, const std::string& folder);

}  // namespace norva
