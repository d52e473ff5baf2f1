#pragma once
// Pieces shared by the bearing-capacity writers: guarded arithmetic for the
// intermediate values they print, and the printed form of a safety factor.
#include <algorithm>
#include <cmath>
#include <string>

#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "report/formula/printed_formula.h"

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
// stretches on it): three decimals, or for a narrow width, which κ, ΣV/B'
// and the sliding's v = ΣV･b/B' divide by, as many as give it three figures
// (a B' of 0.0005 printed 0.001 would double them), those past three
// printed only where the number needs them.
inline std::string WidthMask(double Bd) {
  const bool narrow = Bd != 0 && IsComputedResult(Bd) && std::fabs(Bd) < 0.1;
  const int decimals = narrow ? 2 - static_cast<int>(std::floor(std::log10(std::fabs(Bd)))) : 3;
  return DigitMask(1, 3, decimals - 3);
}

// The decimals of a difference d and of the numbers it is taken from, where
// their rounding to three decimals (up to 1.5 units of the last) could leave
// it no larger than half itself: as many as give d three figures (at most
// ten), so that 1.550 - 2×0.775 does not stand for 0.000528. Three
// otherwise.
inline int DifferenceDecimals(double d) {
  if (!IsComputedResult(d) || d == 0 || std::fabs(d) / 2 > 1.5e-3) return 3;
  return std::min(10, 2 - static_cast<int>(std::floor(std::log10(std::fabs(d)))));
}

// The same where B' prints as B - 2|e| of B and |e| with this mask.
inline std::string WidthMask(double Bd, double B, double absE) {
  int decimals = MaskDecimals(WidthMask(Bd));
  if (IsComputedResult(B) && IsComputedResult(absE))
    decimals = std::max(decimals, DifferenceDecimals(Bd));
  return DigitMask(1, 3, decimals - 3);
}

}  // namespace norva
