/*
 * Works out the seismic design coefficients and the ground class of the site. GetKh scales
 * GetKh0's standard coefficient by the regional factor from GetCz, adding the canal factor under
 * the canal guideline, then floors and rounds it. GroundPeriodOf sums H/Vs over the document's
 * soil layers, with GetVs giving each layer's velocity, and classifies the resulting period.
 * GroundClassByLayers classifies from layer thicknesses instead.
 */
#include "calc/stability/load_defaults.h"

#include <algorithm>
#include <cmath>

#include "document/document.h"

namespace norva {

double GetKh0(Guideline guide, int16_t groundClass, int16_t level) {
  static constexpr double kLow[3] = {0.12, 0.15, 0.18};
  static constexpr double kHigh[3] = {0.16, 0.20, 0.24};
  // A ground class outside 0..2 gives 0, except under residential land, which ignores the class.
  const bool known = groundClass >= 0 && groundClass <= 2;
  switch (guide) {
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      if (!known) return 0;
      return level == 0 ? kLow[groundClass] : kHigh[groundClass];
    case Guideline::kCanals:
      return known ? kHigh[groundClass] : 0;
    case Guideline::kResidentialLand:
      return 0.2;
  }
  return 0;
}

double GetCz(int16_t region) {
  switch (region) {
    case 0:
      return 1.0;
    case 1:
      return 0.85;
    case 2:
      return 0.7;
    default:
      return 0;
  }
}

double GetKh(Guideline guide, double Cz, int16_t groundClass, double canalFactor, int16_t level) {
  double kh = GetKh0(guide, groundClass, level);
  kh = guide == Guideline::kCanals ? kh * (Cz * canalFactor) : kh * Cz;
  // The floor comes after the factors, so a coefficient of 0 from an unknown class still ends at
  // 0.1.
  kh = std::max(kh, 0.1);
  // The tiny extra over 0.5 keeps a product such as 0.125 × 100, stored just under 12.5, rounding
  // up to 0.13.
  return std::trunc(kh * 100 + 0.500001) / 100;
}

double GetVs(int32_t N, int16_t kind) {
  if (kind == 0) {
    const double n = std::clamp(N, 1, 50);
    return 80 * std::pow(n, 1.0 / 3.0);
  }
  const double n = std::clamp(N, 1, 25);
  return 100 * std::pow(n, 1.0 / 3.0);
}

GroundPeriod GroundPeriodOf(const CDocument& doc) {
  GroundPeriod g;
  for (int32_t i = 0; i < doc.nTokusei(); ++i) {
    // GetVs keeps N at 1 or more, so no layer divides by zero.
    GroundPeriodLayer l;
    l.H = doc.TokuseiT(i);
    l.Vs = GetVs(doc.TokuseiN(i), doc.TokuseiS(i));
    l.t = l.H / l.Vs;
    g.sumT += l.t;
    g.sumH += l.H;
    g.layers.push_back(l);
  }
  // For example, a sum of 0.1 s gives T_G 0.4 and ground class 1.
  g.TG = 4 * g.sumT;
  g.groundClass = g.TG < 0.2 ? 0 : (g.TG < 0.6 ? 1 : 2);
  return g;
}

int16_t GroundClassByLayers(double HA, double HD) {
  if (HA >= 25) return 2;
  return 2 * HA + HD > 10 ? 1 : 0;
}

}  // namespace norva
