#pragma once
// A horizontal band of front soil or front water: from the left end of the
// figure (model x = 0) to the front face of the wall, between two levels.
#include <cstdint>
#include <vector>

#include "document/outline.h"

namespace norva {

class cDraw;

// The band's polygon on the moved outline: (face at top, top), the face's
// corners (the front foot, the toe's top, the toe) that lie strictly between
// the levels, (face at bottom, bottom), (0, bottom), (0, top). The face is the inclined base (toe
// to heel) below the toe, the toe's front up to its top and the front face (front foot to crest
// front) above; a level at the top of the toe counts as on the toe for the top and as above it for
// the bottom. xTop receives the face's x at the top.
std::vector<DPoint> FrontLayerPolygon(const KutaiOutline& outline, double top, double bottom,
                                      double& xTop);

// Draws the band: colour mode on fills it in `fill` (outlined in the same
// colour); off draws no region. Then the black surface line at `top` and, 3 mm
// right of the figure's left end on that line, the water-level symbol (2 mm)
// when `waterSymbol`, else the ground symbol (5 mm).
void DrawFrontLayer(cDraw& canvas, const KutaiOutline& outline, double top, double bottom,
                    uint32_t fill, bool waterSymbol, bool colourMode);

}  // namespace norva
