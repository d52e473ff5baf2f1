/*
 * Builds the section figure for each of the four wall types, fits its box around everything drawn,
 * and writes it to the sheet target. Each wall function creates a SectionBuilder on its own slot
 * table, fills the foundation points, fixes the extent, then appends outline lines, drain holes,
 * chains and labels. FitFigureBox then shifts the whole figure so nothing lies at negative sheet
 * coordinates, using the same dimension records the SXF output writes. DrawSectionFigure emits
 * lines, drains and dimensions into two groups and combines them. SheetSectionFigure runs the same
 * path on its own copy of the outline points without drawing.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "document/angles.h"
#include "document/document.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "drawing/base/csxf.h"
#include "drawing/sheet/section_builder.h"
#include "drawing/sheet/sheet_run.h"

namespace norva {

// The figure's sizes go onto the run before SkzSetOrigin, which places the figure from them.
void DrawSectionFigure(SheetRun& run, const CDocument& doc, const SectionFigure& fig) {
  ISheetTarget& t = *run.SkzTarget;
  run.SkzSecW = fig.secW;
  run.SkzSecH = fig.secH;
  run.SkzFigW = fig.figW;
  run.SkzFigH = fig.figH;
  // The run's origin is saved here and restored at the end, so later figures on the sheet are
  // unaffected.
  const double orgX = run.SkzOrgX, orgY = run.SkzOrgY;
  run.SkzSetOrigin(doc);

  t.SetFukugo("STANDARD-SEC-BGD");
  run.LineAttrib(kLayerSection);
  for (const SheetSegment& s : fig.lines) run.SkzLine(s.x1, s.y1, s.x2, s.y2);
  // Drain lines are pushed only after drainStyle is set, so every drain drawn here takes the drain
  // line type and pen style 2.
  if (fig.drainStyle) {
    run.LineAttrib(kLayerSection, kDrainLineType);
    t.SetPenStyle(2);
  }
  for (const SheetSegment& s : fig.drains) run.SkzLine(s.x1, s.y1, s.x2, s.y2);

  t.SetFukugo("STANDARD-SEC-DIM");
  run.LineAttrib(kLayerSectionDim);
  run.FontAttrib(kLayerSectionDim);
  // The pen style is reset, because the drains may have left it at 2.
  t.SetPenStyle(0);
  t.BeginDimensions();
  for (const SheetChain& c : fig.chains) run.SkzChain(c);
  for (const SheetLabel& l : fig.labels) {
    t.SetTextAlign(0);
    run.SkzFontSize(2.5);
    t.SetTextAngle(l.angleDeg);
    run.SkzText(l.x, l.y, l.text);
  }
  t.EndDimensions();

  t.SetFukugo("STANDARD-SEC");
  // Combines the background and dimension groups into one section group.
  t.SetFukugoLocate(0, "STANDARD-SEC-BGD", 0, 0, 0, 1, 1);
  t.SetFukugoLocate(0, "STANDARD-SEC-DIM", 0, 0, 0, 1, 1);
  run.SkzOrgX = orgX;
  run.SkzOrgY = orgY;
}

// ---- gravity and leaning walls -------------------------------------------------------------

namespace {

// The outline the gravity and the leaning wall share: the ring from the toe
// up the front to the crest and down the back to the heel (with the key) on
// its foundation. Gives the drain holes' back face (from the heel up to the
// back foot, else the line from the back foot to the crest's back) up to the
// crest; the toe and the face are the wall's.
DrainFaces SevenPointOutline(SectionBuilder& b) {
  using enum OutlineRole;
  // A key is drawn when Tokki is 1.
  b.FoundationPoints(b.doc().Tokki == 1);
  // Gravity slots end at 21, so the extent covers the outline and both foundation layers.
  b.Extent(21);
  const DPoint backFoot = b.P(kBackFoot), heel = b.P(kHeel), crestFront = b.P(kCrestFront),
               crestBack = b.P(kCrestBack);
  b.Ring({b.P(kToe), b.P(kToeTop), b.P(kFrontFoot), crestFront, crestBack, backFoot, heel});
  b.FoundationLines(true);
  DrainFaces faces;
  // Holes stop below the crest's front height. The back face is tried from the heel up to the back
  // foot, then the line from the back foot through the crest's back.
  faces.top = crestFront.Y;
  faces.firstA = heel;
  faces.firstB = backFoot;
  faces.lineC = backFoot;
  faces.lineD = crestBack;
  return faces;
}

}  // namespace

// ---- gravity wall ------------------------------------------------------------------------

SectionFigure GrwSectionFigure(const CDocument& doc, SheetPoints& pts, double scale) {
  SectionBuilder b(doc, pts, scale, kGrwSlots);
  using enum OutlineRole;
  DrainFaces faces = SevenPointOutline(b);
  const DPoint toe = b.P(kToe), toeTop = b.P(kToeTop), frontFoot = b.P(kFrontFoot),
               backFoot = b.P(kBackFoot), heel = b.P(kHeel), crestFront = b.P(kCrestFront),
               crestBack = b.P(kCrestBack);
  // Toe band: the sloping line from toe to toe top.
  faces.toe = [toe, toeTop](double y) { return InterpolateX(toe, toeTop, y); };
  faces.face = [frontFoot, crestFront](double y) { return InterpolateX(frontFoot, crestFront, y); };
  b.Drains(faces);

  b.BottomChains();
  // The top chain stands 19 mm above the crest.
  b.HChain({{toeTop}, {frontFoot}, {crestFront}, {crestBack}, {backFoot}, {heel}},
           b.Y(crestFront.Y) + 5 + 14);

  // The left chain clears the foundation front by 28 mm, and the layer chain lies 7 mm inside it.
  const double left = b.FrontX() - 14 - 14;
  std::vector<ChainPoint> c4 = b.LeftStart();
  c4.insert(c4.end(), {{toeTop}, {frontFoot}, {crestFront}});
  b.VChain(c4, left);
  b.LayerChain(left + 7);
  // The right chain stands 21 mm beyond the upper layer's back end.
  b.KeyBackChain(b.X(b.F(16).X) + 14 + 7, crestBack);

  // The gradient of the face itself: with a raised toe its rise is less than
  // the wall height.
  const double rise = crestFront.Y - frontFoot.Y;
  if (rise > 0) b.LabelAtMiddle(frontFoot, crestFront, (crestFront.X - frontFoot.X) / rise);
  return b.fig;
}

// ---- leaning wall --------------------------------------------------------------------------

SectionFigure MtwSectionFigure(const CDocument& doc, SheetPoints& pts, double scale) {
  SectionBuilder b(doc, pts, scale, kGrwSlots);
  using enum OutlineRole;
  DrainFaces faces = SevenPointOutline(b);
  const DPoint toe = b.P(kToe), toeTop = b.P(kToeTop), frontFoot = b.P(kFrontFoot),
               backFoot = b.P(kBackFoot), heel = b.P(kHeel), crestFront = b.P(kCrestFront),
               crestBack = b.P(kCrestBack);
  // The leaning wall's toe band is vertical at the toe top's x.
  faces.toe = [toeTop](double) { return toeTop.X; };
  // With MtwH1 zero there is no face function, so rows above the toe top are left out and the
  // front label is skipped.
  if (doc.MtwH1 != 0) {
    const double g = doc.MtwB2 / doc.MtwH1;
    faces.face = [frontFoot, g](double y) { return frontFoot.X + (y - frontFoot.Y) * g; };
  }
  b.Drains(faces);

  const DPoint f17 = b.F(17), f18 = b.F(18), f21 = b.F(21);
  auto base = [&](double x) { return DPoint{x, InterpolateY(f18, f21, x)}; };
  const double low = b.BottomY();
  // The projections chain is drawn only when KisoB is positive; NaN fails the comparison.
  if (doc.KisoB > 0) b.HChain({{f18}, {base(toe.X)}, {base(heel.X)}, {f21}}, low - 14 - 7);
  std::vector<ChainPoint> b2{{base(toe.X)}};
  if (b.keyed()) b2.insert(b2.end(), {{b.K(3)}, {b.K(2)}});
  // The base chain ends at the crest's back, which on a leaning wall can lie past the heel.
  b2.insert(b2.end(), {{base(heel.X)}, {crestBack}});
  b.HChain(b2, low - 14);
  b.HChain({{toeTop}, {frontFoot}, {crestFront}, {crestBack}}, b.Y(crestFront.Y) + 5 + 14);

  b.SideChains(b.FrontX() - 14 - 14, crestFront);
  // The right chains start at the upper layer's back end F17 and stand 21 mm beyond the furthest
  // of crest back and foundation back.
  b.BackChains(b.BackX(crestBack) + 14 + 7, f17.X, backFoot, crestBack);

  if (doc.MtwH1 != 0) b.LabelAtMiddle(frontFoot, crestFront, doc.MtwB2 / doc.MtwH1);
  // The back-face label is drawn only when a back gradient can be formed.
  if (const std::optional<double> back = LeaningBackGradient(doc))
    b.LabelAtMiddle(backFoot, crestBack, *back);
  return b.fig;
}

// ---- walls of masonry blocks ---------------------------------------------------------------

namespace {

// The backfill concrete behind the blocks, where it has a thickness; large
// blocks have none.
bool BackfillConcreteDrawn(const CDocument& doc) {
  // Needs a positive thickness at the crest or the foot.
  return (doc.BlkDeltT1 > 0 || doc.BlkDeltT2 > 0) && !LargeBlockMasonry(doc.Guide());
}

}  // namespace

// ---- mixed wall ------------------------------------------------------------------------------

SectionFigure MxwSectionFigure(const CDocument& doc, SheetPoints& pts, double scale) {
  SectionBuilder b(doc, pts, scale, kMxwSlots);
  using enum OutlineRole;
  b.FoundationPoints(doc.Tokki == 1);
  // The extent covers slots up to 26, which is the mixed wall's lower back slot.
  b.Extent(26);
  const DPoint toe = b.P(kToe), toeTop = b.P(kToeTop), frontFoot = b.P(kFrontFoot),
               lowerTop = b.P(kLowerWallBackTop), heel = b.P(kHeel), crestFront = b.P(kCrestFront),
               blockTop = b.P(kBlockBackTop), blockFoot = b.P(kBlockBackFoot),
               fillTop = b.P(kFillBackTop), crestBack = b.P(kCrestBack), backFoot = b.P(kBackFoot);
  // The block body is closed from the face foot round to itself, drawn without skipping short
  // segments.
  b.Run({frontFoot, crestFront, blockTop, blockFoot, frontFoot}, false);
  if (BackfillConcreteDrawn(doc)) b.Run({blockTop, fillTop, backFoot, blockFoot}, false);
  // Level courses (nBlkSetup non-zero) draw no crest line across the backfill.
  if (doc.nBlkSetup == 0) b.Run({crestFront, crestBack, fillTop}, false);
  // The lower wall carries the toe, heel and key ring. The blocks sit on it at the front foot.
  b.Ring({toe, toeTop, frontFoot, lowerTop, heel});
  b.FoundationLines(true);

  DrainFaces faces;
  faces.toe = [toe, toeTop](double y) { return InterpolateX(toe, toeTop, y); };
  const double n = doc.BlkN;
  faces.face = [frontFoot, n](double y) { return frontFoot.X + (y - frontFoot.Y) * n; };
  faces.top = crestFront.Y;
  faces.firstA = heel;
  // The first back face is the lower wall's back, heel to top. Above it, holes end on the line
  // from the back foot through the crest's back.
  faces.firstB = lowerTop;
  faces.lineC = backFoot;
  faces.lineD = crestBack;
  b.Drains(faces);

  b.BottomChains();
  // The top chain of the lower wall stands 19 mm above the face foot.
  b.HChain({{toe}, {toeTop}, {frontFoot}, {lowerTop}, {heel}}, b.Y(frontFoot.Y) + 5 + 14, "UL");

  const double left = b.FrontX() - 14 - 14;
  std::vector<ChainPoint> l1 = b.LeftStart();
  l1.push_back({crestFront});
  b.VChain(l1, left);
  b.VChain({{toe}, {toeTop}, {crestFront}}, left + 7);
  b.LayerChain(left + 14);
  const double right = b.BackX(crestBack) + 14 + 7;
  b.KeyBackChain(right, crestBack);
  // A positive MxwH3 adds the step from the lower wall's back top to the face foot, 7 mm inside
  // the right chain.
  if (doc.MxwH3 > 0) b.VChain({{lowerTop}, {frontFoot}}, right - 7);
  b.CrestChain();

  // The label stands at three quarters of the face from its foot.
  const double a = std::atan(n);
  const double len = PointDistance(frontFoot, crestFront);
  // Example: face length 2 and n 0.3 (a about 16.7 degrees) give the point 0.431 right and 1.437
  // up from the foot.
  b.Label(b.X(frontFoot.X + 0.75 * len * std::sin(a)), b.Y(frontFoot.Y + 0.75 * len * std::cos(a)),
          n);
  return b.fig;
}

// ---- block masonry wall -------------------------------------------------------------------

SectionFigure BlkSectionFigure(const CDocument& doc, SheetPoints& pts, double scale) {
  SectionBuilder b(doc, pts, scale, kBlkSlots);
  using enum OutlineRole;
  // kBlkSlots has no key slots, so writes to them go to the builder's scratch point.
  b.FoundationPoints(false);
  // The extent covers the first 51 outline points.
  b.Extent(50);
  const DPoint toe = b.P(kToe), toeTop = b.P(kToeTop), frontFoot = b.P(kFrontFoot),
               backFoot = b.P(kBackFoot), heel = b.P(kHeel), crestFront = b.P(kCrestFront),
               blockTop = b.P(kBlockBackTop), blockFoot = b.P(kBlockBackFoot),
               fillTop = b.P(kFillBackTop), crestBack = b.P(kCrestBack),
               footingTop = b.P(kFootingBackTop);
  b.Run({frontFoot, crestFront, blockTop, blockFoot, frontFoot}, false);
  if (BackfillConcreteDrawn(doc)) b.Run({blockTop, fillTop, backFoot, blockFoot}, false);
  if (doc.nBlkSetup == 0) b.Run({crestFront, crestBack, fillTop}, false);
  // Without a block foundation (nBlkFound zero), the footing outline runs from the back foot round
  // to the face foot.
  if (doc.nBlkFound == 0) b.Run({backFoot, footingTop, heel, toe, toeTop, frontFoot}, false);
  // Short segments are kept here, unlike the other walls.
  b.FoundationLines(false);

  DrainFaces faces;
  faces.toe = [toeTop](double) { return toeTop.X; };
  const double n = doc.BlkN;
  faces.face = [frontFoot, n](double y) { return frontFoot.X + (y - frontFoot.Y) * n; };
  // Holes may reach up to the crest's back height. Their end is tried on the footing's back first.
  faces.top = crestBack.Y;
  faces.firstA = heel;
  faces.firstB = footingTop;
  faces.lineC = backFoot;
  faces.lineD = crestBack;
  b.Drains(faces);

  const DPoint f18 = b.F(18), f21 = b.F(21);
  auto bottom = [&](double x) { return DPoint{x, InterpolateY(f18, f21, x)}; };
  const double low = b.BottomY();
  b.HChain({{f18}, {f21}}, low - 14 - 7);
  // Any non-null, non-zero KisoB adds the projections chain, including a negative one.
  if (!IsNullValue(doc.KisoB) && doc.KisoB != 0)
    b.HChain({{f18}, {bottom(toe.X)}, {bottom(heel.X)}, {f21}}, low - 14);
  // The step between toe top and face foot is dimensioned only when they differ in x.
  if (toeTop.X != frontFoot.X) b.HChain({{toeTop}, {frontFoot}}, b.Y(toeTop.Y) + 5 + 14);

  // The left chains are placed from the lower layer's front bottom F18, not from FrontX.
  b.SideChains(b.X(f18.X) - 14 - 14, crestFront);
  // The right chains start at the lower layer's back F21, with the footing's back top as the foot.
  b.BackChains(b.BackX(crestBack) + 14 + 7, f21.X, footingTop, crestBack);
  b.CrestChain();

  b.LabelAtMiddle(frontFoot, crestFront, n);
  return b.fig;
}

// ---- the figure's box -------------------------------------------------------------------

namespace {

// Text height of the dimension texts and labels (mm), and how far the
// extension lines of a dimension run past its line (0.3 of the text height).
constexpr double kDimTextH = 2.5;
constexpr double kDimOvershoot = 0.3 * kDimTextH;

// Starts as the figure's own box from (0, 0) to (w, h) and only grows.
class Box {
 public:
  Box(double w, double h) : maxX_(w), maxY_(h) {}
  void Add(double x, double y) {
    minX_ = std::min(minX_, x);
    minY_ = std::min(minY_, y);
    maxX_ = std::max(maxX_, x);
    maxY_ = std::max(maxY_, y);
  }
  double minX_ = 0, minY_ = 0, maxX_, maxY_;
};

// The dimension lines and texts of a chain where the SXF file writes them
// (the printed sheet sets them alike): each text's box from its upper-left
// corner, its run along the line and its height below that corner.
void AddChainTexts(const SheetChain& c, Box& box) {
  int32_t ns = c.Last();
  std::vector<std::string> texts = c.texts, written;
  // Pads or cuts the texts to one per point, as the record builders expect.
  texts.resize(c.xs.size());
  const std::vector<sxf::SxfLinearDimRec> recs =
      c.kind == SheetChain::Kind::kRotated
          ? SxfRotChainRecords(ns, c.xs, c.ys, c.refX, c.refY, c.angle, c.typ, texts, 1, written)
          : SxfChainRecords(c.kind == SheetChain::Kind::kVertical, ns, c.xs, c.ys, c.pos, c.typ,
                            texts, 1, written);
  for (size_t k = 0; k < recs.size(); ++k) {
    const sxf::SxfLinearDimRec& r = recs[k];
    box.Add(r.sx, r.sy);
    box.Add(r.ex, r.ey);
    // Records whose written text is empty add only their line's ends.
    if (written[k].empty()) continue;
    const double a = r.angle / kCalcRadToDeg;
    // Text runs along (cos a, sin a), and "down" from the upper-left corner is (sin a, -cos a).
    const double ux = std::cos(a), uy = std::sin(a), dx = std::sin(a), dy = -std::cos(a);
    for (const auto& [along, down] :
         {std::pair{0.0, 0.0}, {r.width, 0.0}, {0.0, r.height}, {r.width, r.height}})
      box.Add(r.textX + along * ux + down * dx, r.textY + along * uy + down * dy);
  }
}

}  // namespace

// The box covers the figure box, all segments, chain records and texts, chain points with their
// dimension-line feet, and label boxes. Because it starts at (0, 0), dx and dy are never negative.
void FitFigureBox(SectionFigure& fig) {
  // A non-finite value would spread into every coordinate, so such a figure is left as it is.
  if (!FigureIsFinite(fig)) return;
  Box box(fig.figW, fig.figH);
  for (const auto* segments : {&fig.lines, &fig.drains}) {
    for (const SheetSegment& s : *segments) {
      box.Add(s.x1, s.y1);
      box.Add(s.x2, s.y2);
    }
  }
  for (const SheetChain& c : fig.chains) {
    AddChainTexts(c, box);
    // The angle of a rotated chain is the page's, whose y runs down: on the
    // sheet its dimension line runs along (cos a, -sin a).
    const double ux = std::cos(c.angle), uy = -std::sin(c.angle);
    for (size_t i = 0; i < c.xs.size() && i < c.ys.size(); ++i) {
      box.Add(c.xs[i], c.ys[i]);
      switch (c.kind) {
        case SheetChain::Kind::kHorizontal:
          box.Add(c.xs[i], c.pos);
          break;
        case SheetChain::Kind::kVertical:
          box.Add(c.pos, c.ys[i]);
          break;
        case SheetChain::Kind::kRotated: {
          // The foot on the dimension line, and the band of the overshooting
          // extension lines and the texts on either side of it.
          const double t = (c.xs[i] - c.refX) * ux + (c.ys[i] - c.refY) * uy;
          const double fx = c.refX + t * ux, fy = c.refY + t * uy;
          // Extension overshoot 0.75 mm, text height 2.5 mm and 0.5 mm more: 3.75 mm on each side
          // of the line.
          const double band = kDimOvershoot + kDimTextH + 0.5;
          box.Add(fx - band * uy, fy + band * ux);
          box.Add(fx + band * uy, fy - band * ux);
          break;
        }
      }
    }
  }
  for (const SheetLabel& l : fig.labels) {
    const double a = l.angleDeg / kCalcRadToDeg;
    // The width uses bytes at 2.5 mm each. The box covers the text's baseline, moved one text
    // height to either side.
    const double w = static_cast<double>(l.text.size()) * kDimTextH;
    const double ex = l.x + w * std::cos(a), ey = l.y + w * std::sin(a);
    const double nx = -kDimTextH * std::sin(a), ny = kDimTextH * std::cos(a);
    for (const auto& [x, y] : {std::pair{l.x, l.y},
                               {ex, ey},
                               {l.x + nx, l.y + ny},
                               {ex + nx, ey + ny},
                               {l.x - nx, l.y - ny},
                               {ex - nx, ey - ny}})
      box.Add(x, y);
  }
  // Example: a text reaching x -4 gives dx 4. Everything moves 4 mm right, and figW becomes maxX +
  // 4.
  const double dx = -box.minX_, dy = -box.minY_;
  fig.figW = box.maxX_ - box.minX_;
  fig.figH = box.maxY_ - box.minY_;
  // The figure's size is updated even when nothing moves.
  if (dx == 0 && dy == 0) return;
  // The offsets shift too, so X and Y on these offsets give the moved coordinates.
  fig.offX += dx;
  fig.offY += dy;
  for (auto* segments : {&fig.lines, &fig.drains}) {
    for (SheetSegment& s : *segments) {
      s.x1 += dx;
      s.x2 += dx;
      s.y1 += dy;
      s.y2 += dy;
    }
  }
  for (SheetChain& c : fig.chains) {
    for (double& x : c.xs) x += dx;
    for (double& y : c.ys) y += dy;
    c.refX += dx;
    c.refY += dy;
    if (c.kind == SheetChain::Kind::kHorizontal) c.pos += dy;
    if (c.kind == SheetChain::Kind::kVertical) c.pos += dx;
  }
  for (SheetLabel& l : fig.labels) {
    l.x += dx;
    l.y += dy;
  }
}

// Checks sizes, offsets and every coordinate and angle the drawing uses.
bool FigureIsFinite(const SectionFigure& fig) {
  auto finite = [](std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
  };
  if (!finite({fig.secW, fig.secH, fig.figW, fig.figH, fig.offX, fig.offY})) return false;
  for (const auto* segments : {&fig.lines, &fig.drains}) {
    for (const SheetSegment& s : *segments)
      if (!finite({s.x1, s.y1, s.x2, s.y2})) return false;
  }
  for (const SheetChain& c : fig.chains) {
    if (!finite({c.pos, c.refX, c.refY, c.angle})) return false;
    for (double v : c.xs)
      if (!std::isfinite(v)) return false;
    for (double v : c.ys)
      if (!std::isfinite(v)) return false;
  }
  for (const SheetLabel& l : fig.labels)
    if (!finite({l.x, l.y, l.angleDeg})) return false;
  return true;
}

SectionFigure SheetSectionFigure(const CDocument& doc, double scale) {
  const KutaiOutline outline = MakeKutaiOutline(doc, 0);
  // A zeroed local point array: the builders' slot writes change only this copy, not any caller's
  // points.
  SheetPoints pts{};
  std::copy(outline.points.begin(), outline.points.end(), pts.begin());
  auto fitted = [](SectionFigure fig) {
    FitFigureBox(fig);
    return fig;
  };
  switch (doc.Wall()) {
    case WallKind::kBlockMasonry:
      return fitted(BlkSectionFigure(doc, pts, scale));
    case WallKind::kGravity:
      return fitted(GrwSectionFigure(doc, pts, scale));
    case WallKind::kLeaning:
      return fitted(MtwSectionFigure(doc, pts, scale));
    case WallKind::kMixed:
      return fitted(MxwSectionFigure(doc, pts, scale));
  }
  // A wall kind outside the four cases yields an empty figure.
  return {};
}

void SkzBlkSection(SheetRun& run, const CDocument& doc, SheetPoints& pts) {
  // Unlike SheetSectionFigure, these write foundation slots into the caller's pts and use the
  // run's scale.
  SectionFigure fig = BlkSectionFigure(doc, pts, run.SkzScale);
  FitFigureBox(fig);
  DrawSectionFigure(run, doc, fig);
}
void SkzGrwSection(SheetRun& run, const CDocument& doc, SheetPoints& pts) {
  SectionFigure fig = GrwSectionFigure(doc, pts, run.SkzScale);
  FitFigureBox(fig);
  DrawSectionFigure(run, doc, fig);
}
void SkzMtwSection(SheetRun& run, const CDocument& doc, SheetPoints& pts) {
  SectionFigure fig = MtwSectionFigure(doc, pts, run.SkzScale);
  FitFigureBox(fig);
  DrawSectionFigure(run, doc, fig);
}
void SkzMxwSection(SheetRun& run, const CDocument& doc, SheetPoints& pts) {
  SectionFigure fig = MxwSectionFigure(doc, pts, run.SkzScale);
  FitFigureBox(fig);
  DrawSectionFigure(run, doc, fig);
}

}  // namespace norva
