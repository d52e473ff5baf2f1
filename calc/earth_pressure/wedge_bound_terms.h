#pragma once
// The factors the bounds of the wedges over a family of back grounds take
// their largest and least over a stretch of slip angles (wedge_bound_most.cpp,
// wedge_bound_least.cpp).
#include <algorithm>
#include <cmath>
#include <utility>

#include "document/angles.h"

namespace norva {

// The largest value of s(x) = sin x + cos x tan θ (the factor of a part's
// weight in its term, KusabiPartTerm) for x from x1 to x2 under the seismic
// angle theta = atan kh (a record's fKh): it rises up to x = π/2 − θ and
// falls beyond.
inline double PartFactorMax(double x1, double x2, double theta) {
  const double t = std::tan(theta);
  auto s = [t](double x) { return std::sin(x) + std::cos(x) * t; };
  double m = std::max(s(x1), s(x2));
  const double peak = kCalcHalfPi - theta;
  if (x1 < peak && peak < x2) m = std::max(m, s(peak));
  return m;
}

// The least and largest cosine over [x1, x2]; the whole of [-1, 1] beyond
// one turn about 0.
inline std::pair<double, double> CosineRange(double x1, double x2) {
  if (!(x1 >= -kCalcPi && x2 <= kCalcPi)) return {-1, 1};
  const double lo = std::min(std::cos(x1), std::cos(x2));
  const double hi = x1 <= 0 && 0 <= x2 ? 1.0 : std::max(std::cos(x1), std::cos(x2));
  return {lo, hi};
}

// The largest n / d for n at most nHi and d from dLo to dHi (dLo > 0).
inline double QuotientMax(double nHi, double dLo, double dHi) {
  return nHi >= 0 ? nHi / dLo : nHi / dHi;
}

}  // namespace norva
