#pragma once
// Display names of the document's coded settings (UTF-8). A number no name
// lists gives the empty string.
#include <string>

#include "document/coded_fields.h"

namespace norva {

std::string WallTypeName(WallKind code);              // WallType
std::string BackTypeName(BackGround code);            // BackType
std::string DoatsuName(EarthPressureMethod code);     // Doatsu
std::string TentouMethodName(OverturningCheck code);  // nTentou
std::string SisinName(Guideline code);                // Sisin: title of the guideline
std::string SisinSource(Guideline code);              // Sisin: date of issue and publisher

}  // namespace norva
