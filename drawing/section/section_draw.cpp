/*
 * Turns lists of model points into cDraw calls. AllFinite guards every drawing helper, so a list
 * with fewer than two points or any non-finite coordinate draws nothing. Split produces the
 * parallel x and y arrays that Polygon and PolyLine take. OutlinePoints and AppendKeyPoints build
 * point lists from an outline. DrawWallPolygon sets the pen and brush, then picks a filled polygon
 * or a closed outline.
 */
#include "drawing/section/section_draw.h"

#include <cmath>

#include "drawing/section/section_colours.h"
#include "drawing/section/section_fit.h"

namespace norva {

namespace {

// Clearing first lets the output arrays be reused; xs[i] and ys[i] stay paired with pts[i].
void Split(const std::vector<DPoint>& pts, std::vector<double>& xs, std::vector<double>& ys) {
  xs.clear();
  ys.clear();
  for (const DPoint& p : pts) {
    xs.push_back(p.X);
    ys.push_back(p.Y);
  }
}

}  // namespace

// An empty list counts as finite.
bool AllFinite(const std::vector<DPoint>& pts) {
  for (const DPoint& p : pts)
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return false;
  return true;
}

std::vector<DPoint> OutlinePoints(const KutaiOutline& p, std::initializer_list<OutlineRole> roles) {
  std::vector<DPoint> pts;
  // The roles' order is kept, and a repeated role gives a repeated point.
  for (OutlineRole r : roles) pts.push_back(p.At(r));
  return pts;
}

void AppendKeyPoints(const CDocument& d, const KutaiOutline& p, std::vector<DPoint>& pts) {
  // Returns without touching pts when no key is drawn.
  if (!KeyUnderLevelBase(d)) return;
  const DPoint toe = p.At(OutlineRole::kToe);
  const double x0 = toe.X, y0 = toe.Y;
  // Example with the toe at (0, 0), TokX 1.0, TokB 0.5 and TokL 0.3: k1 (1.5, 0), k2 (1.5, −0.3),
  // k3 (1.0, −0.3), k4 (1.0, 0).
  const DPoint k1{x0 + d.TokX + d.TokB, y0};
  const DPoint k2{k1.X, y0 - d.TokL};
  const DPoint k3{k1.X - d.TokB, y0 - d.TokL};
  const DPoint k4{k3.X, y0};
  pts.insert(pts.end(), {k1, k2, k3, k4});
}

void DrawModelPolygon(cDraw& canvas, const std::vector<DPoint>& pts) {
  if (pts.size() < 2 || !AllFinite(pts)) return;
  std::vector<double> xs, ys;
  Split(pts, xs, ys);
  canvas.Polygon(static_cast<int32_t>(pts.size()), xs, ys, true);
}

void DrawModelPolyLine(cDraw& canvas, const std::vector<DPoint>& pts) {
  if (pts.size() < 2 || !AllFinite(pts)) return;
  std::vector<double> xs, ys;
  Split(pts, xs, ys);
  canvas.PolyLine(static_cast<int32_t>(pts.size()), xs, ys, true);
}

void DrawModelLines(cDraw& canvas, const std::vector<DPoint>& pts, bool close) {
  if (pts.size() < 2 || !AllFinite(pts)) return;
  // Draws n − 1 segments for n points.
  for (size_t i = 0; i + 1 < pts.size(); ++i)
    canvas.DrawLine(pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, true);
  // With exactly two points, close draws the same segment a second time in reverse.
  if (close) canvas.DrawLine(pts.back().X, pts.back().Y, pts[0].X, pts[0].Y, true);
}

void DrawWallPolygon(cDraw& canvas, const std::vector<DPoint>& pts, bool colour) {
  canvas.SetPenStyle(0);
  canvas.SetPenWidth(0.1);
  canvas.SetPenColor(kBlack);
  if (colour) {
    canvas.SetBrushStyle(0);
    canvas.SetBrushColor(kWallColour);
    DrawModelPolygon(canvas, pts);
  } else {
    canvas.SetBrushStyle(1);
    std::vector<DPoint> closed = pts;
    // An empty list stays empty, and DrawModelPolyLine then skips it.
    if (!closed.empty()) closed.push_back(closed.front());
    DrawModelPolyLine(canvas, closed);
  }
}

}  // namespace norva
