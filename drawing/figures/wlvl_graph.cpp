/*
 * Builds and draws the graph of sliding safety factor against water level for one study.
 * MakeWlvlGraph keeps the study's usable points in their stored order, finds the first least
 * factor and lays out both axes. DrawWlvlGraph rebuilds that graph, clears the canvas and draws
 * the frame and curve. It then places the case's own point, and either the worked point or a
 * dotted line at the worked level.
 */
#include "drawing/figures/wlvl_graph.h"

#include <cmath>
#include <vector>

#include "calc/stability/verdicts.h"
#include "document/nulls.h"
#include "document/numeric.h"

namespace norva {

namespace {

// Applied to both the factor and the level before a point is kept.
bool Usable(double v) { return std::isfinite(v) && !IsNullValue(v); }

}  // namespace

WlvlGraph MakeWlvlGraph(const CWlvlCalc& study) {
  WlvlGraph g;
  for (int32_t i = 0; i < study.Count(); ++i) {
    const double fs = study.Fs(i);
    const double wl = study.Wlvl(i);
    if (Usable(fs) && IsWlvlCandidate(fs) && Usable(wl)) g.points.push_back({fs, wl});
  }
  if (g.points.empty()) return g;

  // Each seed is replaced by the first point whose value lies inside ±1e8.
  double fsMin = 1e8, fsMax = -1e8, wlMin = 1e8, wlMax = -1e8;
  for (size_t i = 0; i < g.points.size(); ++i) {
    const DPoint& p = g.points[i];
    // Strictly less: of equal least factors the first one counts.
    if (fsMin > p.X) {
      g.least = static_cast<int>(i);
      fsMin = p.X;
    }
    fsMax = MaxOf(fsMax, {p.X});
    wlMin = MinOf(wlMin, {p.Y});
    wlMax = MaxOf(wlMax, {p.Y});
  }

  GraphAxes& a = g.axes;
  const AxisBounds x = RoundedBounds(fsMin, fsMax, AxisRounding::kFine);
  // Example: rounded bounds 1.0 to 2.0 give a pad of 0.05 and an axis from 0.95 to 2.05. S is then
  // 1.1 / 10 × 2 = 0.22, so five steps span the axis.
  const double pad = std::fabs(x.hi - x.lo) / 20;
  a.xhi = x.hi + pad;
  a.xlo = x.lo - pad;
  g.S = std::fabs(a.xhi - a.xlo) / 10 * 2;
  const AxisBounds y = RoundedBounds(wlMin, wlMax, AxisRounding::kCoarse);
  a.ylo = y.lo;
  a.yhi = y.hi;
  a.yStep = y.step;
  a.xMask = AxisLabelMask(g.S, AxisKind::kSafetyFactor);
  a.yMask = AxisLabelMask(y.step, AxisKind::kValue);
  // Starting half a step in from the left edge puts each label on a division's midpoint.
  a.xLabels = AxisLabelRun(a.xlo + g.S / 2, g.S, a.xhi, false);
  a.xTitle = "滑動安全率";
  a.yTitle = "水位 (m)";
  // A non-finite bound or an empty range leaves valid false, so drawing stops once the canvas is
  // cleared.
  g.valid = std::isfinite(a.xlo) && std::isfinite(a.xhi) && std::isfinite(g.S) &&
            std::isfinite(a.ylo) && std::isfinite(a.yhi) && a.xhi > a.xlo && a.yhi > a.ylo;
  return g;
}

namespace {

// The graph's frame and curve; false where nothing is drawn.
bool DrawFrameAndCurve(cDraw& canvas, const WlvlGraph& g) {
  // The canvas is cleared and its margins zeroed before validity is checked, so an invalid graph
  // leaves an empty canvas.
  if (canvas.GetCanvas() == nullptr) return false;
  canvas.Cls();
  canvas.MarginSet(0, 0, 0, 0);
  if (!g.valid) return false;
  DrawGraphFrame(canvas, g.axes);
  DrawGraphCurve(canvas, g.axes, g.points);
  return true;
}

}  // namespace

void DrawWlvlGraph(const CDocument& /*doc*/, cDraw& canvas, const CWlvlCalc& study,
                   const WlvlMarks& marks) {
  const WlvlGraph g = MakeWlvlGraph(study);
  if (!DrawFrameAndCurve(canvas, g)) return;
  const GraphAxes& a = g.axes;
  const DPoint* worked = nullptr;
  for (const DPoint& p : g.points)
    if (p.Y == marks.worked && !worked) worked = &p;
  // The own point is drawn only when it is not also the worked point, and only if an identical
  // point lies on the curve.
  if (marks.own && !(worked && worked->X == marks.own->X && worked->Y == marks.own->Y)) {
    for (const DPoint& p : g.points) {
      if (p.X != marks.own->X || p.Y != marks.own->Y) continue;
      DrawGraphMark(canvas, a, p, true);
      break;
    }
  }
  if (worked) {
    // The worked mark is filled with brush colour 0, and the previous brush is restored
    // afterwards.
    const uint32_t brush = canvas.BrushColor();
    canvas.SetBrushColor(0);
    DrawGraphMark(canvas, a, *worked, true);
    canvas.SetBrushColor(brush);
    return;
  }
  // With no worked point, a dotted line is drawn across the full axis width. Coordinates are
  // relative to the axes' lower-left corner, and nothing is drawn outside the level axis.
  if (marks.worked < a.ylo || marks.worked > a.yhi) return;
  canvas.SetPenWidth(0);
  canvas.SetPenStyle(2);
  canvas.DrawLine(0, marks.worked - a.ylo, a.xhi - a.xlo, marks.worked - a.ylo, true);
  canvas.SetPenStyle(0);
}

}  // namespace norva
