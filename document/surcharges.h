#pragma once
// The four surcharges on the back ground as one table: what the wedges' strip
// loads, a second slip plane's loads, the Coulomb formula's surcharges, the
// report, the figures and the loads screen each read of them. A constant
// table, so that constant tables (the input ranges) can name a surcharge.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "document/document.h"
#include "document/load_case.h"
#include "document/subscript.h"

namespace norva {

namespace surcharges_detail {

using D = CDocumentInputs;
using K = CKajyuCase;
inline constexpr Surcharge kSurcharges[] = {
    {kSurchargeVehicle, "自動車荷重", &D::nAutoMobile, &K::nAutoMobil, &D::AutoPos, &D::AutoWidth,
     &D::AutoLoad},
    {kSurchargeCrowd, "群集荷重", &D::nGunsyu, &K::nGunsyu, &D::GunsyuPos, &D::GunsyuWidth,
     &D::GunsyuLoad},
    {kSurchargeSnow, "雪荷重", &D::nSnow, &K::nSnow, &D::SnowPos, nullptr, &D::SnowLoad},
    {kSurchargeResidential, "宅地荷重", &D::nTakuchi, &K::nTakuchi, &D::TakuchiPos,
     &D::TakuchiWidth, &D::TakuchiLoad},
};

// SurchargeOf reads the table by kind.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kSurcharges); ++i) {
    if (kSurcharges[i].kind != static_cast<int16_t>(i)) return false;
  }
  return true;
}());

}  // namespace surcharges_detail

// All four in the order of their kind.
constexpr std::span<const Surcharge> Surcharges() { return surcharges_detail::kSurcharges; }

// The surcharge of a kind; throws std::out_of_range for a kind not listed.
constexpr const Surcharge& SurchargeOf(int16_t kind) {
  const std::span<const Surcharge> all = Surcharges();
  if (kind < 0 || static_cast<std::size_t>(kind) >= all.size()) ThrowSubscript("SurchargeOf", kind);
  return all[static_cast<std::size_t>(kind)];
}

// The loads a load case switches on and off, by name in the order the case
// tables list them: the earthquake, the water, the front soil, the four
// surcharges, the vehicle's collision, the rock fall and the wind.
inline constexpr const char* kCaseLoadNames[] = {"地震の影響",
                                                 "水の影響",
                                                 "前面土砂",
                                                 SurchargeOf(kSurchargeVehicle).name,
                                                 SurchargeOf(kSurchargeCrowd).name,
                                                 SurchargeOf(kSurchargeSnow).name,
                                                 SurchargeOf(kSurchargeResidential).name,
                                                 "自動車衝突荷重",
                                                 "落石衝突荷重",
                                                 "風荷重"};

}  // namespace norva
