#pragma once
// Small drawing helpers of the section figures: model polygons and lines on
// a cDraw, guarded so that no point that is not finite reaches the canvas.
#include <initializer_list>
#include <vector>

#include "document/document.h"
#include "document/geometry.h"
#include "document/outline.h"
#include "drawing/base/cdraw.h"

namespace norva {

bool AllFinite(const std::vector<DPoint>& pts);

// The points of the given roles of an outline, in order (KutaiOutline::At:
// throws for a role its wall type lacks).
std::vector<DPoint> OutlinePoints(const KutaiOutline& outline,
                                  std::initializer_list<OutlineRole> roles);
// The shear key's four corners after the heel, when the wall has a key under a
// level base (Tokki 1): from (x0 + TokX + TokB, y0) down TokL,
// back TokB and up again, (x0, y0) being the toe.
void AppendKeyPoints(const CDocument& doc, const KutaiOutline& outline, std::vector<DPoint>& pts);

// Closed polygon (filled with the brush, outlined with the pen), model points.
void DrawModelPolygon(cDraw& canvas, const std::vector<DPoint>& pts);
// Open polyline through the model points.
void DrawModelPolyLine(cDraw& canvas, const std::vector<DPoint>& pts);
// One line per segment through the model points (closed back to the first
// when `close`).
void DrawModelLines(cDraw& canvas, const std::vector<DPoint>& pts, bool close = false);

// A wall polygon: in colour filled grey with the black pen (Polygon of the n
// points); otherwise a black outline (PolyLine of n + 1 points, the first
// repeated). Pen solid, 0.1 mm.
void DrawWallPolygon(cDraw& canvas, const std::vector<DPoint>& pts, bool colour);

}  // namespace norva
