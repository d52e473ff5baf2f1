#pragma once
// The seismic coefficients of the design-conditions report. A load case's
// defaults (GetDefEa, GetDefFsTentou, GetDefFsKatsudou, GetDefQaPremium,
// GetDefAllowPremium, GetDefQuPremium) and IsSpecialCase live with the
// document (document/def_premium.h, included here for the callers), since
// the reader, the initial-conditions dialog and the screens set them.
#include <cstdint>
#include <vector>

#include "document/coded_fields.h"
#include "document/def_premium.h"

namespace norva {

class CDocument;

// Standard horizontal seismic coefficient by guideline, ground class (0, 1, 2)
// and level switch.
double GetKh0(Guideline guide, int16_t groundClass, int16_t level);
// Regional factor by region 0, 1, 2.
double GetCz(int16_t region);
// Design horizontal seismic coefficient, at least 0.1, rounded half up to two
// decimals. The canal factor applies under the canal guideline only.
double GetKh(Guideline guide, double Cz, int16_t groundClass, double canalFactor, int16_t level);
// Shear-wave velocity (m/s) of a layer by its N value: sandy soil (kind 0)
// 80 N^(1/3) with N in 1..50, cohesive soil 100 N^(1/3) with N in 1..25.
double GetVs(int32_t N, int16_t kind);

// The characteristic period of the ground from the document's soil layers:
// each layer's V_si and H_i / V_si, their sums, T_G = 4 Σ H_i / V_si and the
// ground class it gives (0: T_G < 0.2, 1: T_G < 0.6, 2: otherwise), judged
// on the unrounded period.
struct GroundPeriodLayer {
  double H = 0, Vs = 0, t = 0;
};
struct GroundPeriod {
  std::vector<GroundPeriodLayer> layers;
  double sumH = 0, sumT = 0, TG = 0;
  int16_t groundClass = 0;
};
GroundPeriod GroundPeriodOf(const CDocument& doc);
// The ground class from the alluvial and diluvial thicknesses HA, HD (m):
// 2 when HA ≧ 25, 1 when 2 HA + HD > 10, else 0.
int16_t GroundClassByLayers(double HA, double HD);

}  // namespace norva
