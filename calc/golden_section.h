#pragma once
// The golden-section search over a bracket in which a value rises to one peak
// or falls to one trough, for whichever is sought: the wedge's largest force,
// the second slip plane's least sliding safety.
#include <utility>

namespace norva {

// The golden section's smaller part, (√5 − 1)/2.
inline constexpr double kGoldenSection = 0.6180339887498949;

// Narrows the bracket [a, b] while it is wider than tol, at most maxSteps
// times. f is evaluated at two inner points c < d, c first; where
// rightBetter(f(c), f(d)) the bracket keeps its right part (from c), else its
// left (to d), so that a tie keeps the left. One new point is evaluated a
// step. Returns f at the last two inner points, (f(c), f(d)); f's own side
// effects keep anything else.
template <class F, class RightBetter>
auto GoldenSectionSearch(double a, double b, double tol, int maxSteps, F f,
                         RightBetter rightBetter) {
  double c = b - kGoldenSection * (b - a), d = a + kGoldenSection * (b - a);
  auto fc = f(c);
  auto fd = f(d);
  for (int i = 0; i < maxSteps && b - a > tol; ++i) {
    if (rightBetter(fc, fd)) {
      a = c;
      c = d;
      fc = std::move(fd);
      d = a + kGoldenSection * (b - a);
      fd = f(d);
    } else {
      b = d;
      d = c;
      fd = std::move(fc);
      c = b - kGoldenSection * (b - a);
      fc = f(c);
    }
  }
  return std::pair{std::move(fc), std::move(fd)};
}

}  // namespace norva
