/*
 * Entry points of the dimensioned wall section. DrawKutaiSunp checks the canvas and the document,
 * copies the outline and dispatches on the wall kind to that type's master. Each master is
 * DrawMaster with its own dimension set. DrawMaster keeps a fixed order: plan, fit, shift the
 * outline, clear, then draw front bands, back ground, wall and dimensions. The fit needs the
 * plan's rows and world size, and the dimension set needs both the fit and the shifted outline.
 */
#include "drawing/section/section_drawing.h"

#include <algorithm>

#include "document/nulls.h"
#include "drawing/section/back_ground.h"
#include "drawing/section/dimension_sets.h"
#include "drawing/section/front_layer.h"
#include "drawing/section/section_checks.h"
#include "drawing/section/section_colours.h"
#include "drawing/section/section_draw.h"

namespace norva {

namespace {

using DimensionSetFn = void (*)(const CDocument&, cDraw&, const DrawFitState&, int16_t,
                                const KutaiOutline&, bool);

// The DimensionSetFn pointer is the only part that differs between wall types; everything else is
// shared.
DrawFitState DrawMaster(const CDocument& doc, cDraw& canvas, KutaiOutline& outline, int16_t state,
                        bool colour, DimensionSetFn dimensions) {
  const SectionPlan plan = PlanSection(doc, outline, state, colour);
  DrawFitState fit;
  // The rows must be in the fit before FitDrawArea, because InnerBoxOf reads them there.
  fit.DrwSunpRows = plan.rows;
  FitDrawArea(canvas, fit, plan.world.width, plan.world.height);
  // Indexes outline.points directly: points 0..lastMoved move right by the strip and later points
  // stay where they are. For example, a gravity wall with a 1.0 m strip moves points 0..6 by 1.0.
  for (int i = 0; i <= plan.lastMoved; ++i) outline.points[i].X += plan.strip;
  canvas.Cls();
  // The paint order layers the figure, so the wall polygons drawn later lie over the bands and the
  // back ground.
  for (const FrontBand& b : plan.bands)
    DrawFrontLayer(canvas, outline, b.top, b.bottom, b.fill, b.waterSymbol, b.colourMode);
  if (plan.backGround) DrawUraJiban(doc, canvas, outline, plan.wb, plan.xR, colour);
  for (const std::vector<DPoint>& poly : WallPolygons(doc, outline))
    DrawWallPolygon(canvas, poly, colour);
  // The dimensions get the same fit that set the canvas scale, so their row offsets match the
  // inner box.
  dimensions(doc, canvas, fit, state, outline, colour);
  return fit;
}

}  // namespace

DrawFitState DrawKutaiSunpGrw(const CDocument& doc, cDraw& canvas, KutaiOutline& outline,
                              int16_t state, bool colour) {
  return DrawMaster(doc, canvas, outline, state, colour, DrawSunpouGrw);
}

DrawFitState DrawKutaiSunpBlk(const CDocument& doc, cDraw& canvas, KutaiOutline& outline,
                              int16_t state, bool colour) {
  return DrawMaster(doc, canvas, outline, state, colour, DrawSunpouBlk);
}

DrawFitState DrawKutaiSunpMtw(const CDocument& doc, cDraw& canvas, KutaiOutline& outline,
                              int16_t state, bool colour) {
  return DrawMaster(doc, canvas, outline, state, colour, DrawSunpouMtw);
}

DrawFitState DrawKutaiSunpMxw(const CDocument& doc, cDraw& canvas, KutaiOutline& outline,
                              int16_t state, bool colour) {
  return DrawMaster(doc, canvas, outline, state, colour, DrawSunpouMxw);
}

void DrawKutaiSunp(const CDocument& doc, cDraw& canvas, int16_t state, bool colour) {
  // Both overloads repeat these checks, so this one returns before it builds an outline.
  if (canvas.GetCanvas() == nullptr) return;
  if (!CanDrawSection(doc)) return;
  DrawKutaiSunp(doc, MakeKutaiOutline(doc, 0), canvas, state, colour);
}

void DrawKutaiSunp(const CDocument& doc, const KutaiOutline& wall, cDraw& canvas, int16_t state,
                   bool colour) {
  if (canvas.GetCanvas() == nullptr) return;
  if (!CanDrawSection(doc)) return;
  // The master moves this copy, so the caller's wall outline stays unmoved; only the masters
  // called directly leave their argument moved.
  KutaiOutline outline = wall;
  switch (doc.Wall()) {
    case WallKind::kBlockMasonry:
      // The fit each master returns is discarded here.
      DrawKutaiSunpBlk(doc, canvas, outline, state, colour);
      break;
    case WallKind::kGravity:
      DrawKutaiSunpGrw(doc, canvas, outline, state, colour);
      break;
    case WallKind::kLeaning:
      DrawKutaiSunpMtw(doc, canvas, outline, state, colour);
      break;
    case WallKind::kMixed:
      DrawKutaiSunpMxw(doc, canvas, outline, state, colour);
      break;
  }
}

}  // namespace norva
