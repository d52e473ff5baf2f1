#pragma once
// Display names of the document's coded settings (UTF-8). A number no name
// lists gives the empty string.
#include <string>
#include <vector>

#include "document/coded_fields.h"
#include "document/overturning_check.h"

namespace norva {

std::string WallTypeName(WallKind code);           // WallType
std::string BackTypeName(BackGround code);         // BackType
std::string DoatsuName(EarthPressureMethod code);  // Doatsu
// The overturning check a part makes (TentouCheckOf), as the conditions
// chapter names it; the lower wall that leaves the line of thrust to the
// upper wall is named by the line of thrust.
std::string TentouMethodName(TentouCheck check);
// The snow kinds the loads screen lists under a guideline (nSnowType is the
// position in it), the free entry last.
std::vector<std::string> SnowKindNames(Guideline guide);
std::string SisinName(Guideline code);    // Sisin: title of the guideline
std::string SisinSource(Guideline code);  // Sisin: date of issue and publisher

}  // namespace norva
