/*
 * Sums the surface loads acting in a case into one uniform surcharge, weighting each by its
 * conversion coefficient at its distance behind the face's top.
 */
#include "calc/earth_pressure/surcharge.h"

#include <cmath>

#include "calc/earth_pressure/ep_common.h"
#include "document/coded_fields.h"

namespace norva {

double JyousaiCoef(double x, double H) {
  // A zero height takes t = 0, which makes the coefficient exactly 1.
  const double t = H != 0 ? x / H : 0.0;
  const double k = 2 / kCalcPi;
  return (1 + t * t) - k * (1 + t * t) * std::atan(t) - k * t;
}

double ConvertedSurcharge(const std::vector<SurfaceLoad>& loads, double H, double H0) {
  double qd = 0;
  for (const SurfaceLoad& l : loads) {
    if (Considered(l.docSwitch) && Acts(l.caseSwitch) && H + H0 > l.pos) {
      qd += l.load * JyousaiCoef(l.pos, H);
    }
  }
  return qd;
}

}  // namespace norva
