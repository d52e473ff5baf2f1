// Dimension set of the leaning wall.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "document/cut_face.h"
#include "document/geometry.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "drawing/section/dimension_common.h"

namespace norva {

// The set is made in dimension_detail, whose pieces it takes by their own
// names.
namespace dimension_detail {
namespace {

using K = DimChainKind;

DimensionSet MtwChains(const DimensionContext& c) {
  const CDocument& d = c.doc;
  const KutaiPoints& p = c.outline.points;
  const DrawScale& s = c.scale;
  const RowLines rows{s, c.fit.DrwWorldSize};
  const int bottom = c.fit.DrwSunpRows.bottom;
  const double yb = p[6].Y - d.UraHd;
  const double xb = InterpolateX(p[3], p[6], yb);
  const std::optional<CutFace> cut = MeasuredCutFace(c);
  DimensionSet set;

  AddFrontHeights(c, false, set);
  AddRightSide(c, {p[4], p[3], p[6]}, p[6], xb, yb, set);
  {
    ChainBuilder b(s, 7, K::Horizontal, "UL", rows.Bottom(bottom));
    b.From(p[0]).ToStep(p[4]).ToStep(p[6]);
    set.chains.push_back(b.Done());
  }
  if (KeyUnderLevelBase(d)) {
    ChainBuilder b = KeyChain(c, 8);
    if (cut) b.ToStep(cut->from).To(cut->Foot(), cut->d);
    set.chains.push_back(b.Done());
  } else if (cut) {
    ChainBuilder b(s, 9, K::Horizontal, "UL", rows.Bottom(bottom - 1));
    b.From(cut->from).To(cut->Foot(), cut->d);
    set.chains.push_back(b.Done());
  }
  AddTopChains(c, 10, {p[1], p[2], p[5], p[6]}, p[6], xb, yb, set);

  const DPoint front = PointAlong(p[2], p[5], 0.5 * PointDistance(p[2], p[5]));
  AddSlopeLabel(c, 12, d.MtwN1, front.X, front.Y, set);
  const DPoint back = PointAlong(p[3], p[6], 0.5 * PointDistance(p[3], p[6]));
  // The face as built, not the stored MtwN2, which the section screen only
  // refreshes when it is visited.
  AddSlopeLabel(c, 13, LeaningBackGradient(d).value_or(kNullDouble), back.X, back.Y, set);
  AddBackSlopeLabel(c, 14, xb, yb, set);
  AddCutLabel(c, 15, yb, set);
  return set;
}

}  // namespace
}  // namespace dimension_detail

DimensionSet SunpouMtwChains(const DimensionContext& c) { return dimension_detail::MtwChains(c); }

}  // namespace norva
