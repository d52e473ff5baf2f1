#pragma once
// Surface loads on the backfill converted to a uniform surcharge for the
// Coulomb formula.
#include <cstdint>
#include <vector>

#include "document/load_case.h"

namespace norva {

// The order the conversion sums the surcharges in, which the report's table
// of them follows: vehicle, crowd, residential land, snow.
inline constexpr int16_t kConvertedSurchargeOrder[] = {kSurchargeVehicle, kSurchargeCrowd,
                                                       kSurchargeResidential, kSurchargeSnow};

// Conversion coefficient Iw of a load that begins x behind the top of a back
// face of height H (1 at the wall, falling towards 0 further away).
double JyousaiCoef(double x, double H);

// One surface load as the converted surcharge sees it.
struct SurfaceLoad {
  int docSwitch = 1;   // the document's switch: counts when Considered
  int caseSwitch = 0;  // the case's switch: counts when the load Acts
  double pos = 0;      // start behind the top of the back face (m)
  double load = 0;     // intensity (kN/m2)
};

// Qd of the loads in order; a load counts when it is considered, acts in the
// case and starts strictly within H + H0. The coefficient uses H alone.
double ConvertedSurcharge(const std::vector<SurfaceLoad>& loads, double H, double H0);

}  // namespace norva
