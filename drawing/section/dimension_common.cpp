/*
 * Shared helpers for the section's dimension sets. ChainBuilder gathers a chain point by point: it
 * converts model points to device coordinates through the DrawScale and gives each segment a
 * millimetre text. The Add functions build particular chains (front heights and levels, right
 * side, top widths, block courses) or rotated gradient labels, and push them into a DimensionSet.
 * The cut-face label is checked for overlap against labels already in the set, so it must be added
 * after the labels it has to avoid. The trapezoid predicates gate the back-ground chains on
 * present and non-negative inputs.
 */
#include "drawing/section/dimension_common.h"

#include <algorithm>
#include <cmath>

#include "document/angles.h"
#include "document/geometry.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "drawing/base/sunpousen.h"
#include "drawing/section/back_ground.h"

namespace norva {

// Converts metres to millimetres and formats them, so 0.45 m is formatted as 450. An infinite or
// NaN result gives an empty text.
std::string DimMmText(double metres) {
  const double f = metres * 1000;
  if (!std::isfinite(f)) return "";
  return Sunpousen::SunpouMoji(f);
}

// Two decimals, so n = 1.5 gives 1:1.50.
std::string GradientText(double n) { return "1:" + FormatPattern(n, "#0.00"); }

namespace dimension_detail {

ChainBuilder::ChainBuilder(const DrawScale& s, int number, DimChainKind kind, std::string code,
                           double line)
    : s_(s) {
  chain_.number = number;
  chain_.kind = kind;
  chain_.code = std::move(code);
  chain_.line = line;
}

// A chain's first point carries an empty text, which keeps one text per point; each text labels
// the segment ending at its point.
ChainBuilder& ChainBuilder::From(const DPoint& p) {
  FromDevice(s_.GetX(p.X), s_.GetY(p.Y));
  last_ = p;
  return *this;
}

ChainBuilder& ChainBuilder::FromDevice(double x, double y) {
  chain_.xs.push_back(x);
  chain_.ys.push_back(y);
  chain_.texts.emplace_back();
  return *this;
}

ChainBuilder& ChainBuilder::To(const DPoint& p, double metres) {
  ToDevice(s_.GetX(p.X), s_.GetY(p.Y), metres);
  last_ = p;
  return *this;
}

ChainBuilder& ChainBuilder::ToDevice(double x, double y, double metres) {
  chain_.xs.push_back(x);
  chain_.ys.push_back(y);
  chain_.texts.push_back(DimMmText(metres));
  return *this;
}

// The step is measured from the last point added by From or To, because the device variants leave
// last_ unchanged. Horizontal chains use the x difference and all others the y difference, so From
// (0,0) then ToStep (0,1.2) labels 1200.
ChainBuilder& ChainBuilder::ToStep(const DPoint& p) {
  const double step = chain_.kind == DimChainKind::Horizontal ? p.X - last_.X : p.Y - last_.Y;
  return To(p, step);
}

std::vector<double> FrontLevels(const CDocument& d, int16_t state) {
  // A negative state means there is no load case, so there are no levels.
  if (state < 0) return {};
  double soil = kNullBox;
  double water = kNullBox;
  soil = d.SoilFH(state);
  if (d.Water() != WaterEffect::kIgnored) water = d.WatFH(state);
  std::vector<double> all;
  for (double v : {soil, water})
    if (!IsNullValue(v) && v > 0) all.push_back(v);
  std::sort(all.begin(), all.end(), [](double a, double b) { return a > b; });
  std::vector<double> kept;
  for (double v : all)
    if (kept.empty() || std::fabs(kept.back() - v) * 1000 >= 0.5) kept.push_back(v);
  return kept;
}

void AddFrontLevelChains(const DimensionContext& c, int number, int& row, DimensionSet& set) {
  const RowLines rows{c.scale, c.fit.DrwWorldSize};
  for (double level : FrontLevels(c.doc, c.state)) {
    // row is decremented before each chain and stays changed for the caller, so later chains
    // continue on the following rows.
    --row;
    ChainBuilder b(c.scale, number, DimChainKind::Vertical, "LR", rows.Left(row));
    // The chain starts on the row line at base level y = 0 and measures up to the level.
    b.FromDevice(rows.Left(row), c.scale.GetY(0)).To({0, level}, level);
    set.chains.push_back(b.Done());
  }
}

namespace {

// The label of a face of gradient 1:n at the model point (ax, ay), its text
// on the face's upper side (above) or hanging below it; empty for a null
// gradient or a position that is not finite.
std::optional<DimLabel> SlopeLabelAt(const DimensionContext& c, int number, double n, double ax,
                                     double ay, bool above) {
  if (IsNullValue(n)) return std::nullopt;
  // theta is the face's angle from horizontal: n = 1 gives 45° and n = 0 gives 90°. When above is
  // set, the anchor moves one text height across the face.
  const double theta = kCalcHalfPi - std::atan(n);
  const double h = c.mojiH;
  const double off = above ? h : 0.0;
  DimLabel l;
  l.number = number;
  l.text = GradientText(n);
  l.x = c.scale.GetX(ax) - off * std::sin(theta);
  l.y = c.scale.GetY(ay) - off * std::cos(theta);
  l.angleDeg = theta * kCalcRadToDeg;
  l.h = h;
  if (!std::isfinite(l.x) || !std::isfinite(l.y)) return std::nullopt;
  return l;
}

// The extent of the corners along an axis.
std::pair<double, double> Projected(const std::array<DPoint, 4>& box, const DPoint& axis) {
  // Returns the least and greatest dot product of the four corners with the axis.
  double lo = box[0].X * axis.X + box[0].Y * axis.Y, hi = lo;
  for (const DPoint& p : box) {
    const double v = p.X * axis.X + p.Y * axis.Y;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

}  // namespace

void AddSlopeLabel(const DimensionContext& c, int number, double n, double ax, double ay,
                   DimensionSet& set) {
  if (const std::optional<DimLabel> l = SlopeLabelAt(c, number, n, ax, ay, true))
    set.labels.push_back(*l);
}

// Corners run left, right, right-lower, left-lower. The box is centred on (x, y) along the text
// and hangs one text height across it.
std::array<DPoint, 4> LabelBox(const DimLabel& l) {
  const double a = l.angleDeg * kCalcDegToRad;
  const double w = Sunpousen::GetTextWH(l.text, static_cast<float>(l.h)).width;
  // Along the text and down across it, on a canvas whose y grows downwards.
  const DPoint u{std::cos(a), -std::sin(a)};
  const DPoint v{std::sin(a), std::cos(a)};
  const DPoint left{l.x - u.X * w / 2, l.y - u.Y * w / 2};
  const DPoint right{l.x + u.X * w / 2, l.y + u.Y * w / 2};
  return {left, right, DPoint{right.X + v.X * l.h, right.Y + v.Y * l.h},
          DPoint{left.X + v.X * l.h, left.Y + v.Y * l.h}};
}

bool LabelsOverlap(const DimLabel& a, const DimLabel& b) {
  const std::array<DPoint, 4> boxA = LabelBox(a), boxB = LabelBox(b);
  // Two rectangles are apart when the sides of one give a direction in which
  // their extents do not meet.
  for (const std::array<DPoint, 4>* box : {&boxA, &boxB}) {
    // Only the first two edges of each box are tested, because the other two are parallel to them.
    for (int k = 0; k < 2; ++k) {
      const DPoint& p = (*box)[k];
      const DPoint& q = (*box)[k + 1];
      const double len = std::hypot(q.X - p.X, q.Y - p.Y);
      // A zero-length edge, as from an empty text, gives no direction.
      if (!(len > 0)) continue;
      const DPoint axis{(q.X - p.X) / len, (q.Y - p.Y) / len};
      const auto [loA, hiA] = Projected(boxA, axis);
      const auto [loB, hiB] = Projected(boxB, axis);
      if (hiA < loB || hiB < loA) return false;
    }
  }
  // Boxes that merely touch count as overlapping, because the separation test is strict.
  return true;
}

void AddBackFaceLabel(const DimensionContext& c, int number, const DPoint& lo, const DPoint& hi,
                      DimensionSet& set) {
  // gamma is the face's angle from horizontal, or 90° when the face is vertical. The text shows
  // the run per rise: a face from (0,0) to (0.3,3) gives 1:0.10.
  const double gamma = hi.X != lo.X ? std::atan((hi.Y - lo.Y) / (hi.X - lo.X)) : kCalcHalfPi;
  const DPoint a = PointAlong(lo, hi, 0.45 * PointDistance(lo, hi));
  const double h = c.mojiH;
  DimLabel l;
  l.number = number;
  l.text = GradientText(std::tan(kCalcHalfPi - gamma));
  // The label is nudged by a twentieth of the text height across the face.
  l.x = c.scale.GetX(a.X) + 0.05 * h * std::sin(gamma);
  l.y = c.scale.GetY(a.Y) + 0.05 * h * std::cos(gamma);
  l.angleDeg = gamma * kCalcRadToDeg;
  l.h = h;
  if (!std::isfinite(l.x) || !std::isfinite(l.y)) return;
  set.labels.push_back(l);
}

std::optional<CutFace> MeasuredCutFace(const DimensionContext& c) {
  std::optional<CutFace> cut = DrawnCutFace(c.doc, c.outline);
  // A drawn cut face is kept only when Measured() reports it.
  if (cut && !cut->Measured()) cut.reset();
  return cut;
}

void AddCutLabel(const DimensionContext& c, int number, double yb, DimensionSet& set) {
  const std::optional<CutFace> cut = DrawnCutFace(c.doc, c.outline);
  if (!cut) return;
  const double w = c.fit.DrwWorldSize.width;
  const DPoint foot = cut->Foot();
  // The face rises from its foot at 1:n to the figure's right edge, or stops at level yb if it
  // reaches that level first.
  DPoint end{w, foot.Y + (w - foot.X) / cut->n};
  if (yb < end.Y) end = {foot.X + (yb - foot.Y) * cut->n, yb};
  // A face near the back face would put its label over the back face's:
  // the first place along the face, on either side, that clears the labels
  // already set, else the middle.
  static constexpr double kAlong[] = {0.5, 0.3, 0.15, 0.7, 0.85};
  std::optional<DimLabel> first;
  for (bool above : {true, false}) {
    for (double t : kAlong) {
      // At 0.5 exactly the midpoint (foot + end) / 2.
      const DPoint at{foot.X * (1 - t) + end.X * t, foot.Y * (1 - t) + end.Y * t};
      const std::optional<DimLabel> l = SlopeLabelAt(c, number, cut->n, at.X, at.Y, above);
      // A non-finite position drops the label entirely, even after earlier candidates were tried.
      if (!l) return;
      if (!first) first = l;
      const bool clear = std::none_of(set.labels.begin(), set.labels.end(),
                                      [&](const DimLabel& o) { return LabelsOverlap(*l, o); });
      if (clear) {
        set.labels.push_back(*l);
        return;
      }
    }
  }
  // When no place is clear, the first candidate is used: the midpoint, with the text above the
  // face.
  set.labels.push_back(*first);
}

void AddBackSlopeLabel(const DimensionContext& c, int number, double xb, double yb,
                       DimensionSet& set) {
  const CDocument& d = c.doc;
  if (d.Backfill() != BackfillSurface::kSlope || IsNullValue(d.UraN) || !(d.UraN > 0)) return;
  // The anchor lies midway between the ground's edge and the figure's right edge, on the slope.
  // With xb = 2, width 10 and UraN = 2, mx = 6 and my = yb + 4 × 0.5.
  const double mx = (xb + c.fit.DrwWorldSize.width) * 0.5;
  const double my = yb + (mx - xb) * std::tan(kCalcHalfPi - std::atan(d.UraN));
  AddSlopeLabel(c, number, d.UraN, mx, my, set);
}

DPoint KeyFront(const CDocument& d, const KutaiOutline& p) {
  const DPoint toe = p.At(OutlineRole::kToe);
  // The key's front is TokX right of the toe and TokL below it; KeyBack adds the key width TokB.
  return {toe.X + d.TokX, toe.Y - d.TokL};
}
DPoint KeyBack(const CDocument& d, const KutaiOutline& p) {
  const DPoint toe = p.At(OutlineRole::kToe);
  return {toe.X + d.TokX + d.TokB, toe.Y - d.TokL};
}

ChainBuilder KeyChain(const DimensionContext& c, int number) {
  const CDocument& d = c.doc;
  const KutaiOutline& p = c.outline;
  const RowLines rows{c.scale, c.fit.DrwWorldSize};
  ChainBuilder b(c.scale, number, DimChainKind::Horizontal, "UU",
                 rows.Bottom(c.fit.DrwSunpRows.bottom - 1));
  // On the row above the bottom row, the chain runs from the toe to the key front, then across the
  // key width.
  b.From(p.At(OutlineRole::kToe)).To(KeyFront(d, p), d.TokX).To(KeyBack(d, p), d.TokB);
  return b;
}

void AddFrontHeights(const DimensionContext& c, bool dropFlushToe, DimensionSet& set) {
  const CDocument& d = c.doc;
  const KutaiOutline& p = c.outline;
  const RowLines rows{c.scale, c.fit.DrwWorldSize};
  int left = c.fit.DrwSunpRows.left;
  // Bottom up: a key under a toe that lies above the heel bottom puts its
  // foot between the heel and the toe.
  using enum OutlineRole;
  const DPoint toe = p.At(kToe), toeTop = p.At(kToeTop);
  const DPoint heel = p.At(kHeel);
  std::vector<DPoint> pts;
  if (KeyUnderLevelBase(d)) pts.push_back(KeyFront(d, p));
  // The heel is listed only when its level differs from the toe's.
  if (toe.Y != heel.Y) pts.push_back(heel);
  pts.push_back(toe);
  // With dropFlushToe set, a toe top within 1 mm of the toe is left out.
  if (!dropFlushToe || std::fabs(toeTop.Y - toe.Y) > 0.001) pts.push_back(toeTop);
  pts.push_back(p.At(kCrestFront));
  // The stable sort keeps the listed order for equal heights, so the chain runs bottom up.
  std::stable_sort(pts.begin(), pts.end(),
                   [](const DPoint& a, const DPoint& b) { return a.Y < b.Y; });
  ChainBuilder b(c.scale, 1, DimChainKind::Vertical, "LR", rows.Left(left));
  b.From(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) b.ToStep(pts[i]);
  set.chains.push_back(b.Done());
  AddFrontLevelChains(c, 2, left, set);
}

void AddRightSide(const DimensionContext& c, const std::vector<DPoint>& heelToCrest,
                  const DPoint& crest, double xDepth, double yb, DimensionSet& set) {
  const CDocument& d = c.doc;
  const KutaiOutline& p = c.outline;
  const DrawScale& s = c.scale;
  const SunpRows& rc = c.fit.DrwSunpRows;
  const RowLines rows{s, c.fit.DrwWorldSize};
  const double W = c.fit.DrwWorldSize.width;
  const bool trapezoid = TrapezoidInputs(d);
  using K = DimChainKind;
  int right = rc.right;
  {
    ChainBuilder b(s, 3, K::Vertical, "LR", rows.Right(right));
    b.From(heelToCrest.front());
    for (size_t i = 1; i < heelToCrest.size(); ++i) b.ToStep(heelToCrest[i]);
    // With the ground at the crest (UraHd 0), the trapezoid's rise ends this chain at the figure's
    // right edge.
    if (trapezoid && d.UraHd == 0 && d.UraH0 > 0) b.To({W, crest.Y + d.UraH0}, d.UraH0);
    set.chains.push_back(b.Done());
  }
  const double wb =
      (c.state >= 0 && d.Water() != WaterEffect::kIgnored) ? d.WatBH(c.state) : kNullBox;
  if (!IsNullValue(wb) && wb > 0) {
    // The water chain and the trapezoid chain both sit on row rc.right − 1. The depth chain takes
    // the row after the last one set: rc.right − 1 alone, or rc.right − 2 after either of the
    // others.
    right = rc.right - 1;
    ChainBuilder b(s, 4, K::Vertical, "LL", rows.Right(right));
    b.FromDevice(rows.Right(right), s.GetY(0)).To({W, wb}, wb);
    set.chains.push_back(b.Done());
  }
  if (trapezoid && d.UraHd != 0 && d.UraH0 > 0) {
    right = rc.right - 1;
    ChainBuilder b(s, 5, K::Vertical, "LR", rows.Right(right));
    b.From({W, yb}).To({W, yb + d.UraH0}, d.UraH0);
    set.chains.push_back(b.Done());
  }
  if (d.UraHd > 0) {
    --right;
    ChainBuilder b(s, 6, K::Vertical, "LR", rows.Right(right));
    // Runs from the ground at the back face up to the crest front's level at the row line,
    // labelled UraHd.
    b.From({xDepth, yb})
        .ToDevice(rows.Right(right), s.GetY(p.At(OutlineRole::kCrestFront).Y), d.UraHd);
    set.chains.push_back(b.Done());
  }
}

void AddTopChains(const DimensionContext& c, int number, const std::vector<DPoint>& points,
                  const DPoint& crest, double xb, double yb, DimensionSet& set) {
  using K = DimChainKind;
  const CDocument& d = c.doc;
  const DrawScale& s = c.scale;
  const SunpRows& rc = c.fit.DrwSunpRows;
  const RowLines rows{s, c.fit.DrwWorldSize};
  const bool widths = TrapezoidSizes(d);
  {
    ChainBuilder b(s, number, K::Horizontal, "UL", rows.Top(rc.top));
    // The first point starts the chain, and each later point adds its step from the one before.
    bool started = false;
    for (const DPoint& q : points) {
      if (started)
        b.ToStep(q);
      else
        b.From(q);
      started = true;
    }
    // With the ground at the crest, the trapezoid's flat and sloped widths continue the top chain
    // from the crest.
    if (widths && d.UraHd == 0) {
      b.To({crest.X + d.UraX1, crest.Y}, d.UraX1)
          .To({crest.X + d.UraX1 + d.UraX2, crest.Y + d.UraH0}, d.UraX2);
    }
    set.chains.push_back(b.Done());
  }
  // With the ground below the crest, the widths go on their own chain one row further, starting at
  // the ground's edge (xb, yb).
  if (widths && d.UraHd != 0 && !IsNullValue(d.UraHd)) {
    ChainBuilder b(s, number + 1, K::Horizontal, "UL", rows.Top(rc.top - 1));
    b.From({xb, yb})
        .To({xb + d.UraX1, yb}, d.UraX1)
        .To({xb + d.UraX1 + d.UraX2, yb + d.UraH0}, d.UraX2);
    set.chains.push_back(b.Done());
  }
}

void AddBlockCourseChains(const DimensionContext& c, int first, DimensionSet& set) {
  const CDocument& d = c.doc;
  const DrawScale& s = c.scale;
  // a is the face's angle from vertical for a batter of 1:BlkN. f runs up the face, and n runs
  // across it toward the back.
  const double a = std::atan(d.BlkN);
  const DPoint f{std::sin(a), std::cos(a)};
  const DPoint n{std::cos(a), -std::sin(a)};
  auto along = [](const DPoint& o, const DPoint& dir, double t) {
    return DPoint{o.X + dir.X * t, o.Y + dir.Y * t};
  };
  auto rotated = [&](int number, const DPoint& ref) {
    ChainBuilder b(s, number, DimChainKind::Rotated, "UU", 0);
    b.chain().refX = s.GetX(ref.X);
    b.chain().refY = s.GetY(ref.Y);
    b.chain().angle = a;
    return b;
  };
  using enum OutlineRole;
  auto at = [&](OutlineRole r) { return c.outline.At(r); };
  const DPoint foot = at(kFrontFoot), crest = at(kCrestFront);
  // The chain is measured three quarters of the way from the front foot to the crest front.
  const DPoint q = PointAlong(foot, crest, 0.75 * PointDistance(foot, crest));
  {
    ChainBuilder b = rotated(first, q);
    b.From(q).To(along(q, n, d.BlkT), d.BlkT);
    // Equal positive backing thicknesses join this chain. When the thicknesses differ, each gets
    // its own chain, one at the block top and one at the block foot.
    if (EqualTol(d.BlkDeltT1, d.BlkDeltT2) && d.BlkDeltT1 > 0)
      b.To(along(q, n, d.BlkT + d.BlkDeltT1), d.BlkDeltT1);
    set.chains.push_back(b.Done());
  }
  if (NotEqualTol(d.BlkDeltT1, d.BlkDeltT2)) {
    const DPoint blockTop = at(kBlockBackTop), blockFoot = at(kBlockBackFoot);
    // The reference points lie 0.5 along the face, above the top and below the foot respectively.
    ChainBuilder top = rotated(first + 1, along(blockTop, f, 0.5));
    top.From(blockTop).To(at(kFillBackTop), d.BlkDeltT1);
    set.chains.push_back(top.Done());
    ChainBuilder back = rotated(first + 2, along(blockFoot, f, -0.5));
    back.From(blockFoot).To(at(kBackFoot), d.BlkDeltT2);
    set.chains.push_back(back.Done());
  }
}

bool TrapezoidInputs(const CDocument& d) {
  // Requires trapezoid ground with all three inputs present; TrapezoidSizes also requires none of
  // them to be negative.
  return d.Backfill() == BackfillSurface::kTrapezoid && !IsNullValue(d.UraX1) &&
         !IsNullValue(d.UraX2) && !IsNullValue(d.UraH0);
}

bool TrapezoidSizes(const CDocument& d) {
  return TrapezoidInputs(d) && d.UraX1 >= 0 && d.UraX2 >= 0 && d.UraH0 >= 0;
}

}  // namespace dimension_detail
}  // namespace norva
