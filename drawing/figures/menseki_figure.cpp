/*
 * Draws the area figure of a weight table. OutlineChains picks, by wall kind, which outline points
 * form each closed chain, and DrawChains strokes them. DrawMensekiFigure fits the unshifted wall
 * extent to the canvas, clears it, and moves a copy of the outline by the offset. It then draws
 * the polygon's corners as lines, circles and numbers. The four DrawOutline functions differ only
 * in name.
 */
#include "drawing/figures/menseki_figure.h"

#include <cmath>
#include <string>

#include "document/numeric.h"
#include "drawing/section/section_checks.h"
#include "drawing/section/section_colours.h"
#include "drawing/section/section_draw.h"
#include "drawing/section/section_fit.h"

namespace norva {

namespace {

// Draws every chain closed and sets the pen style back to 0 afterwards, so that the polygon and
// any later drawing start from that style.
void DrawChains(cDraw& canvas, const std::vector<std::vector<DPoint>>& chains) {
  canvas.SetPenStyle(2);
  canvas.SetPenColor(kBlack);
  canvas.SetPenWidth(0);
  canvas.SetBrushStyle(1);
  for (const std::vector<DPoint>& c : chains) DrawModelLines(canvas, c, true);
  canvas.SetPenStyle(0);
}

}  // namespace

// Builds one point list per chain. A block wall gets its footing chain only when nBlkFound is 0.
// Gravity and leaning walls get one chain with the key points appended. A mixed wall gets the
// lower wall with its key, then the upper part.
std::vector<std::vector<DPoint>> OutlineChains(const CDocument& d, const KutaiOutline& p) {
  using enum OutlineRole;
  const WallKind w = d.Wall();
  std::vector<std::vector<DPoint>> chains;
  switch (w) {
    case WallKind::kBlockMasonry:
      if (d.nBlkFound == 0)
        chains.push_back(OutlinePoints(p, {kToe, kToeTop, kFrontFoot, kFootingBackTop, kHeel}));
      chains.push_back(OutlinePoints(p, {kFrontFoot, kCrestFront, kCrestBack, kBackFoot}));
      // chains.back() is the body chain pushed just above, so the blocks' back foot closes the
      // body.
      if (d.nBlkSetup == 0 && d.nBlkFound == 1) chains.back().push_back(p.At(kBlockBackFoot));
      break;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      chains.push_back(
          OutlinePoints(p, {kToe, kToeTop, kFrontFoot, kCrestFront, kCrestBack, kBackFoot, kHeel}));
      AppendKeyPoints(d, p, chains.back());
      break;
    case WallKind::kMixed:
      chains.push_back(OutlinePoints(p, {kToe, kToeTop, kFrontFoot, kLowerWallBackTop, kHeel}));
      AppendKeyPoints(d, p, chains.back());
      chains.push_back(OutlinePoints(p, {kFrontFoot, kCrestFront, kCrestBack, kBackFoot}));
      break;
  }
  return chains;
}

// The wall kind in doc, not which of these four is called, decides the chains.
void DrawOutlineBlk(const CDocument& doc, cDraw& canvas, const KutaiOutline& outline) {
  DrawChains(canvas, OutlineChains(doc, outline));
}
void DrawOutlineGrw(const CDocument& doc, cDraw& canvas, const KutaiOutline& outline) {
  DrawChains(canvas, OutlineChains(doc, outline));
}
void DrawOutlineMtw(const CDocument& doc, cDraw& canvas, const KutaiOutline& outline) {
  DrawChains(canvas, OutlineChains(doc, outline));
}
void DrawOutlineMxw(const CDocument& doc, cDraw& canvas, const KutaiOutline& outline) {
  DrawChains(canvas, OutlineChains(doc, outline));
}

// Returns before the outline is built when there is nothing to draw on.
void DrawMensekiFigure(const CDocument& doc, cDraw& canvas, const CWeight* polygon,
                       const DPoint& offset) {
  if (canvas.GetCanvas() == nullptr || !CanDrawSection(doc)) return;
  DrawMensekiFigure(doc, MakeKutaiOutline(doc, 0), canvas, polygon, offset);
}

void DrawMensekiFigure(const CDocument& doc, const KutaiOutline& wall, cDraw& canvas,
                       const CWeight* polygon, const DPoint& offset) {
  if (canvas.GetCanvas() == nullptr || !CanDrawSection(doc)) return;
  // Works on a copy, so the offset never reaches the caller's outline.
  KutaiOutline outline = wall;
  const DRect extent = GetKutaiExtent(doc, outline);
  DrawFitState fit;  // no dimension rows
  FitDrawArea(canvas, fit, extent.XMax, extent.YMax);
  canvas.Cls();
  // The fit is made first, so the offset moves the outline within the box.
  for (DPoint& p : outline.points) {
    p.X += offset.X;
    p.Y += offset.Y;
  }
  DrawChains(canvas, OutlineChains(doc, outline));
  // A null or empty polygon leaves the outline drawn on its own.
  if (polygon == nullptr || polygon->nPoint() < 1) return;

  int32_t n = polygon->nPoint();
  std::vector<DPoint> pts(static_cast<size_t>(n));
  for (int32_t j = 0; j < n; ++j) pts[j] = {polygon->X(j), polygon->Y(j)};
  // RemoveDupPoints lowers n as it drops points, and the vector is cut to match.
  RemoveDupPoints(n, pts);
  pts.resize(static_cast<size_t>(n));
  // One non-finite coordinate suppresses the whole polygon, though the outline stays drawn.
  if (!AllFinite(pts)) return;

  canvas.SetPenStyle(0);
  canvas.SetPenColor(kBlack);
  canvas.SetPenWidth(0.1);
  canvas.SetFontSize(170.1);
  canvas.SetTextAngle(0);
  canvas.SetTextAlign(0);
  canvas.SetBrushColor(kWhite);
  canvas.SetBrushStyle(0);
  // Stops one short of the end, so the last point, the closing one, gets no circle or number. For
  // example, five points closing four corners give four lines and the labels 1 to 4. A single
  // point draws nothing.
  for (int32_t i = 0; i + 1 < n; ++i) {
    canvas.DrawLine(pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, true);
    canvas.DrawCircle(pts[i].X, pts[i].Y, 0.5, true);
    const std::string number = std::to_string(i + 1);
    const double w = canvas.TextWidth(" " + number);
    // Works in canvas twips: the label sits 1.25 widths of " n" to the left of the corner and one
    // font height (170.1) above it.
    canvas.DrawText(canvas.GetX(pts[i].X) - 1.25 * w, canvas.GetY(pts[i].Y) - 170.1, number);
  }
}

}  // namespace norva
