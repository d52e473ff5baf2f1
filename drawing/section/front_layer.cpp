/*
 * Builds the polygon of one horizontal band of front soil or water and draws it. FrontLayerPolygon
 * decides, for each of the two levels, which segment of the wall's front it meets. It interpolates
 * the band's x there and walks the face corners between the levels. DrawFrontLayer fills that
 * polygon only in colour mode. In both modes it then draws the black surface line and a symbol,
 * placed at a fixed device offset from the figure's left end.
 */
#include "drawing/section/front_layer.h"

#include "document/numeric.h"
#include "drawing/base/cdraw.h"
#include "drawing/section/section_colours.h"
#include "drawing/section/section_draw.h"
#include "drawing/section/section_symbols.h"

namespace norva {

std::vector<DPoint> FrontLayerPolygon(const KutaiOutline& o, double top, double bottom,
                                      double& xTop) {
  using enum OutlineRole;
  const DPoint toe = o.At(kToe), toeTop = o.At(kToeTop);
  const DPoint foot = o.At(kFrontFoot), heel = o.At(kHeel);
  const DPoint crest = o.At(kCrestFront);
  // Example with toe.Y 0.5 and toeTop.Y 1.0: a top of 0.4 meets the inclined base, 1.0 meets the
  // toe's front, and 1.2 meets the front face.
  if (LessTol(top, toe.Y)) {
    xTop = InterpolateX(toe, heel, top);
  } else if (LessEqTol(top, toeTop.Y)) {
    xTop = InterpolateX(toe, toeTop, top);
  } else {
    xTop = InterpolateX(foot, crest, top);
  }
  std::vector<DPoint> pts{{xTop, top}};
  for (const DPoint& corner : {foot, toeTop, toe})
    if (bottom < corner.Y && corner.Y < top) pts.push_back(corner);
  double xBottom;
  if (LessTol(bottom, toe.Y)) {
    xBottom = InterpolateX(toe, heel, bottom);
  } else if (LessTol(bottom, toeTop.Y)) {
    xBottom = InterpolateX(toe, toeTop, bottom);
  } else {
    xBottom = InterpolateX(foot, crest, bottom);
  }
  pts.push_back({xBottom, bottom});
  // The last two points run back along x = 0; the polygon closes from (0, top) to its first point,
  // (xTop, top).
  pts.push_back({0, bottom});
  pts.push_back({0, top});
  return pts;
}

void DrawFrontLayer(cDraw& canvas, const KutaiOutline& outline, double top, double bottom,
                    uint32_t fill, bool waterSymbol, bool colourMode) {
  double xTop = 0;
  const std::vector<DPoint> pts = FrontLayerPolygon(outline, top, bottom, xTop);
  // A non-finite coordinate from the interpolation skips the whole band, including the surface
  // line and the symbol.
  if (!AllFinite(pts)) return;
  canvas.SetPenStyle(0);
  if (colourMode) {
    canvas.SetBrushStyle(0);
    canvas.SetBrushColor(fill);
    canvas.SetPenColor(fill);
    DrawModelPolygon(canvas, pts);
  }
  canvas.SetPenColor(kBlack);
  canvas.DrawLine(0, top, xTop, top, true);
  // The offset and the symbol sizes are in twips (56.7 per mm) and are added after GetX, so they
  // stay the same at any scale: 170.1 is 3 mm, 113.4 is 2 mm and 283.5 is 5 mm.
  const double x = canvas.GetX(0) + 170.1;
  const double y = canvas.GetY(top);
  if (waterSymbol) {
    DrawSuiiMark(canvas, x, y, 113.4, colourMode);
  } else {
    DrawJibanMark(canvas, x, y, 283.5, 0);
  }
}

}  // namespace norva
