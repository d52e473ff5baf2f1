#include "drawing/base/dimension_chain.h"

#include <utility>

namespace norva {

void DropClosePoints(int32_t& ns, const std::function<bool(int32_t)>& tooClose,
                     const std::function<void(int32_t)>& drop) {
  for (int32_t m = 1; m <= ns; ++m) {
    if (!tooClose(m)) continue;
    drop(m);
    --ns;
  }
}

bool ExtensionLine(double line, double point, double offset, double overshoot, double& from,
                   double& to) {
  from = point;
  if (line < point) from = point - offset;
  if (line > point) from = point + offset;
  to = line > from ? line + overshoot : line - overshoot;
  return line != from;
}

std::vector<int> TextRows(int32_t count, const std::function<bool(int, int)>& fitsRow,
                          const std::function<bool(int, int)>& fitsMoved,
                          const std::function<bool(int)>& blocked) {
  std::vector<int> steps(static_cast<size_t>(count < 0 ? 0 : count) + 1, 0);
  int base = 0, moved = 0;
  for (int i = 1; i <= count; ++i) {
    const bool free = !blocked || !blocked(i);
    if (free && (base == 0 || fitsRow(base, i))) {
      base = i;
    } else if (moved != 0) {
      if (fitsMoved(moved, i)) {
        steps[i] = 1;
        moved = i;
      } else {
        steps[i] = 2;
      }
    } else {
      steps[i] = 1;
      moved = i;
    }
  }
  return steps;
}

std::vector<int> TextRowsAlong(int32_t count, const std::vector<double>& lo,
                               const std::vector<double>& hi, double gap,
                               const std::function<bool(int)>& blocked) {
  return TextRows(
      count, [&](int j, int i) { return lo[i] - hi[j] >= gap; },
      [&](int j, int i) { return lo[i] - hi[j] > gap; }, blocked);
}

bool OnOwnArrows(double a, double b, double lo, double hi, double arrow) {
  if (a > b) std::swap(a, b);
  if (lo > hi) std::swap(lo, hi);
  return lo < a + arrow || hi > b - arrow;
}

}  // namespace norva
