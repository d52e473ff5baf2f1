/*
 * Holds the chain rules shared by the canvas and SXF dimension writers; they share no state, and
 * callers pass callbacks that test and edit their own arrays. TextRows sets which texts leave
 * their row, and TextRowsAlong and TextRowsOnLine give it gap tests for straight and rotated
 * chains.
 */
#include "drawing/base/dimension_chain.h"

#include <cmath>
#include <utility>

#include "document/angles.h"

namespace norva {

void DropClosePoints(int32_t& ns, const std::function<bool(int32_t)>& tooClose,
                     const std::function<void(int32_t)>& drop) {
  // The bound is read again each pass, since ns shrinks. m still advances after a drop, so the
  // point that moves into slot m is never tested.
  for (int32_t m = 1; m <= ns; ++m) {
    if (!tooClose(m)) continue;
    drop(m);
    --ns;
  }
}

bool ExtensionLine(double line, double point, double offset, double overshoot, double& from,
                   double& to) {
  from = point;
  // A point on the line keeps from at the point itself, so the function returns false.
  if (line < point) from = point - offset;
  if (line > point) from = point + offset;
  to = line > from ? line + overshoot : line - overshoot;
  return line != from;
}

std::vector<ChainPiece> ChainPieces(int32_t ns, const std::function<bool(int32_t)>& wide,
                                    bool afterFirst) {
  std::vector<ChainPiece> out;
  for (int32_t i = 1; i <= ns; ++i) {
    if (wide(i)) {
      out.push_back({ChainPiece::kWide, i});
      continue;
    }
    // For a single narrow interval (i is both 1 and ns), afterFirst emits kAfter before kBefore;
    // otherwise kBefore comes first.
    if (afterFirst && i == ns) out.push_back({ChainPiece::kAfter, i});
    if (i == 1) out.push_back({ChainPiece::kBefore, i});
    if (!afterFirst && i == ns) out.push_back({ChainPiece::kAfter, i});
    if (i != 1 && i != ns) out.push_back({ChainPiece::kInner, i});
  }
  return out;
}

TextsAcross TextsAcrossOf(bool vertical, const std::string& code, double h, double rowStep) {
  auto is = [&](const char* a, const char* b) { return code == a || code == b; };
  const bool onLine = vertical ? is("RR", "RL") : is("LL", "LU");
  const bool back = vertical ? is("LL", "RL") : is("UU", "LU");
  // For example, vertical "RL" gives start 0 and step -rowStep.
  return {onLine ? 0 : -h, back ? -rowStep : rowStep};
}

TextSpans TextSpansAlong(int32_t ns, const std::vector<double>& at, const std::vector<double>& w,
                         double narrow, double outside, bool fromHigh, bool singleAfter) {
  TextSpans s;
  if (ns < 1) return s;
  const auto n = static_cast<size_t>(ns);
  s.lo.assign(n + 1, 0);
  s.hi.assign(n + 1, 0);
  for (size_t i = 1; i <= n; ++i) {
    const double mid = (at[i - 1] + at[i]) / 2;
    if (fromHigh) {
      s.hi[i] = mid + w[i] / 2;
      s.lo[i] = s.hi[i] - w[i];
    } else {
      s.lo[i] = mid - w[i] / 2;
      s.hi[i] = s.lo[i] + w[i];
    }
  }
  // When n is 1 the first and last interval are the same, so singleAfter lets only one of the two
  // moves below apply. Example: at {0, 1}, narrow 2, outside 1, w[1] 4, singleAfter false gives hi
  // -1 and lo -5.
  const bool firstNarrow = at[1] - at[0] <= narrow, lastNarrow = at[n] - at[n - 1] <= narrow;
  if (firstNarrow && (n > 1 || !singleAfter)) {
    s.hi[1] = at[0] - outside;
    s.lo[1] = s.hi[1] - w[1];
  }
  if (lastNarrow && (n > 1 || singleAfter)) {
    s.lo[n] = at[n] + outside;
    s.hi[n] = s.lo[n] + w[n];
  }
  return s;
}

std::vector<int> TextRows(int32_t count, const std::function<bool(int, int)>& fitsRow,
                          const std::function<bool(int, int)>& fitsMoved,
                          const std::function<bool(int)>& blocked) {
  // Entry 0 is unused. A negative count still gives one entry, and the loop does not run.
  std::vector<int> steps(static_cast<size_t>(count < 0 ? 0 : count) + 1, 0);
  int base = 0, moved = 0;
  for (int i = 1; i <= count; ++i) {
    const bool free = !blocked || !blocked(i);
    // base 0 means no text is on the row yet, so the first free text stays without a fit test.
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
      // The first text that fails the row starts the moved row, and later ones are tested against
      // its last member.
      steps[i] = 1;
      moved = i;
    }
  }
  return steps;
}

std::vector<int> TextRowsAlong(int32_t count, const std::vector<double>& lo,
                               const std::vector<double>& hi, double gap,
                               const std::function<bool(int)>& blocked) {
  // The row test accepts exactly gap, while the moved-row test needs more than gap.
  return TextRows(
      count, [&](int j, int i) { return lo[i] - hi[j] >= gap; },
      [&](int j, int i) { return lo[i] - hi[j] > gap; }, blocked);
}

double ExtensionGap(const std::vector<DPoint>& P, const std::vector<DPoint>& F, int32_t i,
                    const std::function<bool(int32_t)>& offLine) {
  const auto k = static_cast<size_t>(i);
  DPoint foot;
  double dist = 0;
  // Point i's own extension line is preferred; the feet are measured only when neither point is
  // off the line.
  if (offLine(i)) {
    PerpFoot(P[k], F[k], P[k - 1], foot, dist);
    return dist;
  }
  if (offLine(i - 1)) {
    PerpFoot(P[k - 1], F[k - 1], P[k], foot, dist);
    return dist;
  }
  return PointDistance(F[k - 1], F[k]);
}

ChainSegment ExtensionLineTo(const DPoint& P, const DPoint& F, double dist, double offset,
                             double overshoot) {
  return {PointAlong(P, F, offset), PointAlong(P, F, dist + overshoot)};
}

bool RunsAlong(const DPoint& from, const DPoint& to, double dir, bool inclusive, bool wrap) {
  const double la = LineAngle(from, to);
  if (la == kGeomNone) return false;
  // remainder folds the difference into [-pi, pi], so directions a full turn apart count as the
  // same.
  const double diff = wrap ? std::fabs(std::remainder(la - dir, 2 * kCalcPi)) : std::fabs(la - dir);
  return inclusive ? diff <= 0.001 : diff < 0.001;
}

std::vector<int> TextRowsOnLine(int32_t count, const std::vector<DPoint>& lo,
                                const std::vector<DPoint>& hi, double dir, double gap, bool wrap,
                                const std::function<bool(int)>& blocked) {
  return TextRows(
      count,
      [&](int j, int i) {
        // The second text skips the direction test and only needs the gap.
        return (i == 2 || RunsAlong(hi[j], lo[i], dir, true, wrap)) &&
               PointDistance(lo[i], hi[j]) >= gap;
      },
      [&](int j, int i) {
        return PointDistance(lo[i], hi[j]) > gap && RunsAlong(hi[j], lo[i], dir, false, wrap);
      },
      blocked);
}

bool OnOwnArrows(double a, double b, double lo, double hi, double arrow) {
  if (a > b) std::swap(a, b);
  if (lo > hi) std::swap(lo, hi);
  // Both ranges are ordered first, and the tests are strict. Example: a 0, b 10, arrow 2: lo 1.5
  // is on an arrow, and lo 2 with hi 8 is clear.
  return lo < a + arrow || hi > b - arrow;
}

}  // namespace norva
