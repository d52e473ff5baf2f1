#pragma once
// Pieces shared by the bearing-capacity writers: guarded arithmetic for the
// intermediate values they print, and the printed form of a safety factor.
#include <cmath>
#include <string>

#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/nulls.h"
#include "document/printed_relation.h"

namespace norva {

// True when every value is a computed number.
inline bool SijiKnown(double a) { return IsComputedResult(a); }
template <typename... T>
bool SijiKnown(double a, T... rest) {
  return IsComputedResult(a) && SijiKnown(rest...);
}

// a / b; kNullBox ("-----" in print) when b is 0 or either is not computed.
inline double SijiDiv(double a, double b) {
  if (!SijiKnown(a, b) || b == 0.0) return kNullBox;
  return a / b;
}

// The value, or kNullBox when any of the values it was made of is missing.
template <typename... T>
double SijiOr(double v, T... inputs) {
  return SijiKnown(inputs...) && std::isfinite(v) ? v : kNullBox;
}

// Mask of a safety factor printed as a divisor: whole numbers without
// decimals (3, 2), any other with two, so the printed divisor is the one the
// calculation divided by.
inline std::string SijiFactorMask(double v) {
  return SijiKnown(v) && v == std::trunc(v) ? "#" : "#.##";
}

// The mask of the effective width B' and of what it is made of (B, |e|, the
// stretches on it): three decimals, or for a sliver of a width that prints
// 0.000, which κ, ΣV/B' and the sliding's v = ΣV･b/B' divide by, as many as
// give it three figures.
inline std::string WidthMask(double Bd) {
  const bool sliver =
      ComparePrinted(Bd, 0, 3) == PrintedRelation::kEqual && Bd != 0 && IsComputedResult(Bd);
  const int decimals = sliver ? 2 - static_cast<int>(std::floor(std::log10(std::fabs(Bd)))) : 3;
  return DigitMask(1, decimals);
}

}  // namespace norva
