// Dimension set of the mixed wall, which follows the leaning wall's plan with
// the crest's back end at the back of the backing concrete (point 9).
#include <optional>

#include "document/cut_face.h"
#include "document/geometry.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "drawing/section/dimension_common.h"

namespace norva {

// The set is made in dimension_detail, whose pieces it takes by their own
// names.
namespace dimension_detail {
namespace {

using K = DimChainKind;

DimensionSet MxwChains(const DimensionContext& c) {
  const CDocument& d = c.doc;
  const KutaiPoints& p = c.outline.points;
  const DrawScale& s = c.scale;
  const RowLines rows{s, c.fit.DrwWorldSize};
  const double yb = p[9].Y - d.UraHd;
  const double xb = InterpolateX(p[3], p[9], yb);
  const double xc = InterpolateX(p[10], p[9], yb);
  DimensionSet set;

  AddFrontHeights(c, false, set);
  AddRightSide(c, {p[4], p[3], p[9]}, p[9], xc, yb, set);
  {
    ChainBuilder b(s, 7, K::Horizontal, "UL", rows.Bottom(c.fit.DrwSunpRows.bottom));
    b.From(p[0]).ToStep(p[1]).ToStep(p[3]).ToStep(p[4]);
    if (const std::optional<CutFace> cut = MeasuredCutFace(c)) b.To(cut->Foot(), cut->d);
    set.chains.push_back(b.Done());
  }
  if (KeyUnderLevelBase(d)) set.chains.push_back(KeyChain(c, 8).Done());
  AddTopChains(c, 9, {p[0], p[1], p[2], p[5], p[9]}, p[9], xb, yb, set);
  AddBlockCourseChains(c, 11, set);

  const DPoint face = PointAlong(p[2], p[5], 0.45 * PointDistance(p[2], p[5]));
  AddSlopeLabel(c, 14, d.BlkN, face.X, face.Y, set);
  AddBackFaceLabel(c, 15, p[10], p[8], set);
  AddBackSlopeLabel(c, 16, xb, yb, set);
  AddCutLabel(c, 17, yb, set);
  return set;
}

}  // namespace
}  // namespace dimension_detail

DimensionSet SunpouMxwChains(const DimensionContext& c) { return dimension_detail::MxwChains(c); }

}  // namespace norva
