/*
 * Holds the window-free rules of the wall-section screen: the least footing width of a block wall
 * and the check that widens BlkB to it, the dispatch of the rule a left box names, the slope
 * angle, the refusal of a back footing height, the enabling flags read from the settings, and the
 * edits of the change-point list. Each function works only on the CDocument it is given and
 * returns plain results that the screen then shows. CheckFootingWidth builds on LeastFootingWidth,
 * and DeriveAfterBox builds on LeaningRules and MixedWallHeightRule.
 */
#include "screens/rules/section/kutai_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/angles.h"
#include "document/document.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "document/wall_rules.h"
#include "text/vb_text_io.h"

namespace norva {

// ---- Least footing width --------------------------------------------------------

std::optional<double> LeastFootingWidth(const CDocument& d, double B) {
  // theta is the face batter angle taken from the gradient BlkN; thick is the block thickness plus
  // its added joint.
  const double theta = std::atan(d.BlkN);
  const double thick = d.BlkDeltT2 + d.BlkT;
  double bmin = 0;
  // Laid horizontally, the width does not depend on B. Example: thick 0.35 and BlkN 0 give cos 1,
  // so bmin = 0.35 + BlkB1.
  if (d.nBlkSetup == 1) {
    bmin = thick / std::cos(theta) + d.BlkB1;
  } else {
    // Laid square to the face, alpha is the slope of the footing top over the width B - BlkB1. A
    // zero width would divide by 0, so no width is given.
    if (B - d.BlkB1 == 0) return std::nullopt;
    const double alpha = std::atan((d.BlkH1 - d.BlkH2) / (B - d.BlkB1));
    const double c = std::cos(alpha - theta);
    // c is near 0 when alpha - theta is a right angle, and the division would blow up.
    if (std::fabs(c) < 1e-12) return std::nullopt;
    bmin = RoundUp(std::cos(alpha) * thick / c + d.BlkB1, 3);
  }
  if (!std::isfinite(bmin)) return std::nullopt;
  return bmin;
}

FootingCheck CheckFootingWidth(CDocument& d) {
  FootingCheck r;
  // Walls other than block walls on a footing, and block walls with nBlkFound other than 0, pass
  // unchecked.
  if (!StandsOnBlockFooting(d.Wall()) || d.nBlkFound != 0) return r;
  std::optional<double> bmin = LeastFootingWidth(d, d.BlkB);
  // The check passes when no least width can be computed, or when BlkB already reaches it.
  if (!bmin || !(d.BlkB < *bmin)) return r;
  // Laid square to the face, the least width grows with the width itself:
  // ask once for the width that passes its own check. The widths only grow
  // and are bounded, so the search ends; the cap only guards odd inputs.
  double width = *bmin;
  // A fixed-point search: each round feeds the last width back in. It stops once the width passes
  // its own check or no width can be computed.
  for (int step = 0; step < 10000; ++step) {
    const std::optional<double> next = LeastFootingWidth(d, width);
    if (!next || !(width < *next)) break;
    width = *next;
  }
  // Stored as the file holds it, and no narrower, so that it passes again.
  width = VbFileNumberUp(width);
  r.passes = false;
  r.width = width;
  r.message = "底面幅は" + FormatPattern(width, "#0.000") + "以上としてください。";
  // Both members take the width, so the wall base stays equal to the footing. The caller shows the
  // new BlkB in its box.
  d.BlkB = width;
  d.WallB = width;
  return r;
}

// ---- Derived values ---------------------------------------------------------------

LeaningShown LeaningRules(CDocument& d, int index) {
  LeaningShown shown;
  // Boxes 0 and 4 run the front-gradient rule and box 7 the front-width rule. Index -1 runs
  // neither, only DeriveLeaningValues.
  if (index == 0 || index == 4) shown.n1 = LeaningFrontGradientRule(d);
  if (index == 7) shown.b2 = LeaningFrontWidthRule(d);
  shown.n2 = DeriveLeaningValues(d);
  return shown;
}

void MixedWallHeightRule(CDocument& d) { d.WallH = d.MixedWallHeight(); }

KutaiDerived DeriveAfterBox(CDocument& d, const KutaiField& f) {
  KutaiDerived shown;
  // The two B variants copy GrwB into WallB and then fall through to the rule they share with
  // their plain case.
  switch (f.after) {
    case KutaiAfter::kBlockBase:
      BlockBaseWidthRule(d);
      break;
    case KutaiAfter::kFootingB:
      d.WallB = d.BlkB;
      break;
    case KutaiAfter::kGravityB:
      d.WallB = d.GrwB;
      [[fallthrough]];
    case KutaiAfter::kGravity:
    case KutaiAfter::kKeisya:
      // Only kKeisya passes true, the stricter front-slope form (GrwB1 > 0 against >= 0 for
      // kGravity). The result says whether GrwN changed and must be shown.
      shown.grwN = FrontSlopeRule(d, f.after == KutaiAfter::kKeisya);
      break;
    case KutaiAfter::kLeaning:
      shown.leaning = LeaningRules(d, f.index);
      break;
    case KutaiAfter::kMixedB:
      d.WallB = d.GrwB;
      [[fallthrough]];
    case KutaiAfter::kMixed:
      MixedWallHeightRule(d);
      break;
    // These derive nothing here. The screen refuses kBlkH2 before writing back and shows the kNori
    // angle itself.
    case KutaiAfter::kNone:
    case KutaiAfter::kBlkH2:
    case KutaiAfter::kNori:
    case KutaiAfter::kLength:
    case KutaiAfter::kDisplay:
      break;
  }
  return shown;
}

std::optional<double> SlopeAngle(double UraN) {
  // The negated test also rejects NaN and the negative null. Example: UraN 1.5 gives atan(0.667),
  // about 33.69 degrees.
  if (!(UraN > 0)) return std::nullopt;
  return RadToDeg(std::atan(1.0 / UraN));
}

// A blank v is negative and never refused. A null BlkH1 is negative, so any v >= 0 exceeds it.
bool BlkH2Refused(double v, double BlkH1) { return v >= 0 && v > BlkH1; }

// ---- Enabling ----------------------------------------------------------------------

KutaiEnabling KutaiFormState(const CDocument& d) {
  KutaiEnabling s;
  s.page = d.WallType();
  const bool largeBlocks = LargeBlockMasonry(d.Guide());
  s.blkDeltT = !largeBlocks;
  s.blkT2 = largeBlocks;
  s.blkSetti = !largeBlocks;
  s.kiri = d.Back() == BackGround::kCut;
  s.kiriDlt = d.Back() == BackGround::kCut && RoadCutWedge(d.Guide());
  // A leaning wall is forced only while its MtwH2 is not above 0; a null MtwH2 counts as not above
  // 0.
  s.leaningForced = d.Wall() == WallKind::kLeaning && !(d.MtwH2 > 0);
  s.keisyaFrames = BaseMayIncline(d);
  s.keisyaBoxes = s.keisyaFrames && d.Base() == BaseSlope::kInclined;
  s.tokkiFrames = d.Base() != BaseSlope::kInclined;
  s.tokkiBoxes = d.Tokki == 1 && d.Base() != BaseSlope::kInclined;
  const bool quake = d.bQuake != 0;
  s.soilSeismic = quake;
  s.drawCase = quake;
  s.arbitrary = d.EpMethod() != EarthPressureMethod::kCoulomb;
  s.suiiAuto = d.Water() != WaterEffect::kIgnored;
  // The normal-state level boxes are enabled only when water is considered and its level is not
  // searched automatically; the seismic ones also need an earthquake.
  s.waterNormal = d.Water() != WaterEffect::kIgnored && d.nWlvlAuto == 0;
  s.waterSeismic = s.waterNormal && quake;
  s.found = d.nBlkFound == 0;
  // The back footing height needs small blocks, a footing (nBlkFound 0) and nBlkSetup 0.
  s.foundBack = !largeBlocks && d.nBlkFound == 0 && d.nBlkSetup == 0;
  return s;
}

// ---- Change points -------------------------------------------------------------------

bool InsertChangePoint(CDocument& d, int i) {
  const int n = d.nUraNini();
  // i must name an existing point, so nothing can be inserted past the last one.
  if (i < 0 || i >= n) return false;
  d.SetnUraNini(static_cast<int16_t>(n + 1));
  // The shift runs from the end so that no point is overwritten before it is moved. Example n=3,
  // i=1: slot 3 takes point 2, slot 2 takes point 1, then point 1 is blanked.
  for (int k = n; k >= i + 1; --k) {
    d.SetUraNiniX(k, d.UraNiniX(k - 1));
    d.SetUraNiniY(k, d.UraNiniY(k - 1));
  }
  d.SetUraNiniX(i, kNullBox);
  d.SetUraNiniY(i, kNullBox);
  return true;
}

bool DeleteChangePoint(CDocument& d, int i) {
  const int n = d.nUraNini();
  if (i < 0 || i > n - 1) return false;
  // Points after i move down one place; the old last slot falls outside the lowered count.
  for (int k = i; k <= n - 2; ++k) {
    d.SetUraNiniX(k, d.UraNiniX(k + 1));
    d.SetUraNiniY(k, d.UraNiniY(k + 1));
  }
  d.SetnUraNini(static_cast<int16_t>(n - 1));
  return true;
}

ChangePointResult EnterChangePoint(CDocument& d, int col, int row, std::optional<double> v,
                                   std::optional<double> above, std::optional<double> below) {
  ChangePointResult r;
  // The entry is ignored for no number, a value outside 0..99.999, or a row before the first.
  if (!v || *v < 0 || *v > 99.999 || row < 1) return r;
  // Row 1, and a row whose cell above holds no number, compare with 0.
  const double p = (row > 1 && above) ? *above : 0.0;
  if (GreaterTol(p, *v) || (below && GreaterTol(*v, *below))) {
    r.entry = PointEntry::kRefused;
    const int i = row - 1;
    // The stored value is restored only when the point exists and holds a coordinate; otherwise
    // the cell is emptied.
    if (i < d.nUraNini()) {
      const double stored = col == 1 ? d.UraNiniX(i) : d.UraNiniY(i);
      if (!IsNullValue(stored)) r.restore = stored;
    }
    return r;
  }
  // The count is raised so that the point of this row exists before it is written.
  if (d.nUraNini() < row) d.SetnUraNini(static_cast<int16_t>(row));
  if (col == 1)
    d.SetUraNiniX(row - 1, *v);
  else
    d.SetUraNiniY(row - 1, *v);
  r.entry = PointEntry::kStored;
  return r;
}

double ZoomStep(double zoom, bool up, double step) {
  // Example: zoom 495 up by 10 gives 500, and zoom 105 down by 10 gives 100.
  return up ? MinOf(zoom + step, {500.0}) : MaxOf(zoom - step, {100.0});
}

}  // namespace norva
