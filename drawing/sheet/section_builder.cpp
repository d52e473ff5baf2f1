/*
 * Builds the model geometry of a retaining-wall section and turns it into a SectionFigure of sheet
 * lines, drain-hole edges, dimension chains and gradient labels. The builder writes
 * foundation-layer points into the caller's SheetPoints through per-wall-type slot indices and
 * keeps the key corners in its own array. Extent sets the scale offsets that X and Y use, so
 * FoundationPoints must run first, then Extent, and only then the drawing calls. Every drawing
 * method appends to the public fig member, which the caller takes when done.
 */
#include "drawing/sheet/section_builder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "document/angles.h"
#include "document/document.h"
#include "document/numeric.h"
#include "document/report_format.h"

namespace norva {

namespace {

// Sheet length below which a segment of the outline or the layers is a point.
constexpr double kShortSegment = 0.0001;

// Counts code points, not bytes: every byte except a UTF-8 continuation byte (10xxxxxx) starts a
// character, so "1:0.50" counts 6.
size_t CharCount(const std::string& utf8) {
  return static_cast<size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// A null document value counts as zero, so a missing projection width draws no projection.
double NonNull(double v) { return IsNullValue(v) ? 0.0 : v; }

}  // namespace

// k_ converts model metres to sheet mm; a scale of 0.01 gives 10 mm per metre.
SectionBuilder::SectionBuilder(const CDocument& doc, SheetPoints& pts, double scale,
                               FoundationSlots slots)
    : doc_(doc), pts_(pts), k_(1000.0 * scale), slots_(slots) {}

// Maps a gravity-wall slot number to the index this wall type uses for it, and returns the point
// at that index in the shared SheetPoints.
DPoint& SectionBuilder::Slot(int n) {
  static const int FoundationSlots::*kMembers[12] = {
      &FoundationSlots::upperFrontBottom,    &FoundationSlots::upperFrontTop,
      &FoundationSlots::upperKeyFrontBottom, &FoundationSlots::upperKeyFrontTop,
      &FoundationSlots::upperKeyBackBottom,  &FoundationSlots::upperKeyBackTop,
      &FoundationSlots::upperBackBottom,     &FoundationSlots::upperBackTop,
      &FoundationSlots::lowerFront,          &FoundationSlots::lowerKeyFront,
      &FoundationSlots::lowerKeyBack,        &FoundationSlots::lowerBack};
  // n must lie in 10..21, since it indexes the twelve-member table from 10.
  const int index = slots_.*kMembers[n - 10];
  // A wall type without key slots writes its key-slot values nowhere.
  if (index < 0) return scratch_;
  return pts_[static_cast<size_t>(index)];
}

// Looks the role up on the document's own wall type, so the same role can sit at different indices
// for different walls.
DPoint SectionBuilder::P(OutlineRole role) const {
  const std::optional<int> i = OutlineIndex(doc_.Wall(), role);
  if (!i) throw std::out_of_range("SectionBuilder::P: the wall type has no such point");
  return pts_[static_cast<size_t>(*i)];
}

// Read-only access shares Slot's mapping; a slot the type lacks reads whatever was last written to
// scratch_.
const DPoint& SectionBuilder::F(int n) const { return const_cast<SectionBuilder*>(this)->Slot(n); }

// Line through toe and heel, extended past both. With toe (0, 0) and heel (4, -0.2), s = 0.05 and
// BaseY(2) = -0.1. A zero width gives a level line at the toe's y.
double SectionBuilder::BaseY(double x) const {
  const DPoint toe = P(OutlineRole::kToe), heel = P(OutlineRole::kHeel);
  const double width = heel.X - toe.X;
  const double s = width != 0 ? (toe.Y - heel.Y) / width : 0.0;
  return toe.Y - s * (x - toe.X);
}

// Upper layer is h1 (KisoH1), lower layer is h2 (KisoH2). Both project b past the toe and the heel
// along the base line.
void SectionBuilder::FoundationPoints(bool keyed) {
  const CDocument& d = doc_;
  // A key is only built when asked for and when the wall type has key slots. The block wall's
  // table has -1 there, so it never has a key.
  keyed_ = keyed && slots_.upperKeyFrontBottom >= 0;
  const DPoint toe = P(OutlineRole::kToe), heel = P(OutlineRole::kHeel);
  const double b = NonNull(d.KisoB);
  const double h1 = d.KisoH1, h2 = d.KisoH2;
  // The key's faces and the openings it leaves in the layers hang from the
  // base line at the key's own position (a level base under every key of
  // the gravity and mixed walls; the leaning wall may have an inclined one).
  const double kx1 = keyed_ ? toe.X + d.TokX : 0.0;
  // The key starts TokX behind the toe and is TokB wide. Its front face is at kx1 and its back
  // face at kx2.
  const double kx2 = keyed_ ? kx1 + d.TokB : 0.0;
  // Fills key_ in the K1..K4 order: back top, back bottom, front bottom, front top. The bottoms
  // hang TokL below the base at each face.
  if (keyed_) {
    key_[3] = {kx1, BaseY(kx1)};
    key_[0] = {kx2, BaseY(kx2)};
    key_[1] = {kx2, key_[0].Y - d.TokL};
    key_[2] = {kx1, key_[3].Y - d.TokL};
  }
  auto lowered = [](const DPoint& p, double h) { return DPoint{p.X, p.Y - h}; };
  // Slots 11 and 17 sit on the base line at the projected ends, and 10 and 16 lie h1 below them.
  // Example: a level base at y 0, toe.X 0, b 0.1 and h1 0.1 give F11 (-0.1, 0) and F10 (-0.1,
  // -0.1).
  if (h1 > 0) {
    Slot(11) = {toe.X - b, BaseY(toe.X - b)};
    Slot(10) = lowered(Slot(11), h1);
    Slot(17) = {heel.X + b, BaseY(heel.X + b)};
    Slot(16) = lowered(Slot(17), h1);
    if (keyed_) {
      Slot(13) = {kx1, BaseY(kx1)};
      Slot(12) = lowered(Slot(13), h1);
      Slot(15) = {kx2, BaseY(kx2)};
      Slot(14) = lowered(Slot(15), h1);
    } else {
      // Without a key, the key slots coincide with the layer's front and back corners, so lines
      // through them have zero length.
      Slot(12) = Slot(10);
      Slot(13) = Slot(11);
      Slot(14) = Slot(16);
      Slot(15) = Slot(17);
    }
  } else {
    // With no upper layer, all its slots collapse onto the toe or the heel. This includes F10 and
    // F16, which the lower layer then starts from.
    Slot(10) = Slot(11) = Slot(12) = Slot(13) = toe;
    Slot(14) = Slot(15) = Slot(16) = Slot(17) = heel;
  }
  if (h2 > 0) {
    // Without an upper layer, the lower layer's top corners and key openings must be set on the
    // base line here. F11, F13, F15 and F17 stay on the toe or the heel.
    if (!(h1 > 0)) {
      Slot(10) = {toe.X - b, BaseY(toe.X - b)};
      Slot(16) = {heel.X + b, BaseY(heel.X + b)};
      Slot(12) = keyed_ ? DPoint{kx1, BaseY(kx1)} : Slot(10);
      Slot(14) = keyed_ ? DPoint{kx2, BaseY(kx2)} : Slot(16);
    }
    // The lower layer's bottom corners lie h2 below its top corners. The example above with h2 0.2
    // gives F18 (-0.1, -0.3).
    Slot(18) = lowered(Slot(10), h2);
    Slot(19) = lowered(Slot(12), h2);
    Slot(20) = lowered(Slot(14), h2);
    Slot(21) = lowered(Slot(16), h2);
  } else {
    // With no lower layer, its bottom collapses onto the upper layer's bottom corners.
    // FoundationLines then draws nothing for it.
    Slot(18) = Slot(19) = Slot(10);
    Slot(20) = Slot(21) = Slot(16);
  }
}

// The bounding box over pts_[0..last] includes the foundation slots, because they live in the same
// array. It fixes the offsets so that the box's lower-left lands at sheet (33, 26). Example: minX
// -0.1 with k_ 10 gives offX 34, and X(-0.1) = 33.
void SectionBuilder::Extent(int last) {
  double minX = 1e8, minY = 1e8, maxX = -1e8, maxY = -1e8;
  for (int i = 0; i <= last; ++i) {
    const DPoint& p = pts_[static_cast<size_t>(i)];
    minX = MinOf(minX, {p.X});
    maxX = MaxOf(maxX, {p.X});
    minY = MinOf(minY, {p.Y});
    maxY = MaxOf(maxY, {p.Y});
  }
  // Key corners are not in pts_, so a key's depth is added below the lowest point instead.
  if (keyed_) minY -= doc_.TokL;
  fig.secW = (maxX - minX) * k_;
  fig.secH = (maxY - minY) * k_;
  // Margins of 33 mm left, 26 mm right, 19 mm top and 26 mm bottom leave room for the chains.
  // FitFigureBox later grows these to the true extent.
  fig.figW = fig.secW + 33 + 26;
  fig.figH = fig.secH + 19 + 26;
  fig.offX = 33 - minX * k_;
  fig.offY = 26 - minY * k_;
}

// Converts each consecutive pair to sheet coordinates. Fewer than two points draw nothing.
// skipShort drops the zero-length segments that collapsed slots produce.
void SectionBuilder::Run(const std::vector<DPoint>& points, bool skipShort) {
  for (size_t i = 1; i < points.size(); ++i) {
    const SheetSegment s{X(points[i - 1].X), Y(points[i - 1].Y), X(points[i].X), Y(points[i].Y)};
    if (skipShort && std::hypot(s.x2 - s.x1, s.y2 - s.y1) <= kShortSegment) continue;
    fig.lines.push_back(s);
  }
}

// The key corners go after the last ring point, normally the heel, in the order back top, back
// bottom, front bottom, front top. The ring then closes back to the toe.
void SectionBuilder::Ring(std::vector<DPoint> points) {
  if (keyed_) points.insert(points.end(), {K(1), K(2), K(3), K(4)});
  points.push_back(points.front());
  Run(points, true);
}

// Relies on FoundationPoints having filled the slots with the same KisoH1, KisoH2 and key state.
void SectionBuilder::FoundationLines(bool skipShort) {
  const bool upper = doc_.KisoH1 > 0, lower = doc_.KisoH2 > 0;
  const DPoint toe = P(OutlineRole::kToe), heel = P(OutlineRole::kHeel);
  if (upper) {
    // With a key, the upper layer's bottom is left open between F12 and F14, where the key passes
    // through. The layer is drawn as a front run and a back run.
    if (keyed_) {
      Run({heel, F(17), F(16), F(14)}, skipShort);
      Run({toe, F(11), F(10), F(12)}, skipShort);
    } else {
      Run({heel, F(17), F(16), F(10), F(11), toe}, skipShort);
    }
  }
  if (!lower) return;
  std::vector<DPoint> back, front;
  // Without an upper layer, the lower layer's top edge starts from the heel along the base.
  if (!upper) back.push_back(heel);
  // A key also leaves the lower layer's bottom open between F19 and F20.
  if (keyed_) {
    back.insert(back.end(), {F(16), F(21), F(20)});
    if (!upper) front.push_back(toe);
    front.insert(front.end(), {F(10), F(18), F(19)});
    Run(back, skipShort);
    Run(front, skipShort);
    return;
  }
  back.insert(back.end(), {F(16), F(21), F(18), F(10)});
  if (!upper) back.push_back(toe);
  Run(back, skipShort);
}

// The front face for each row comes from faces by the row's height band, and its end on the back
// face comes from firstA–firstB or lineC–lineD.
void SectionBuilder::Drains(const DrainFaces& faces) {
  const CDocument& d = doc_;
  if (d.Mizunuki == 0) return;
  // The drain line style is set once drains are requested, even when no row is drawn later.
  fig.drainStyle = true;
  if (!(d.MizuN > 0) || IsNullValue(d.MizuFai)) return;
  // Each pipe runs back toward +x, rising by 1/slope per unit of x.
  const double slope = std::tan(std::atan(d.MizuN));
  // Radius in metres from a diameter given in mm: 100 gives 0.05.
  const double r = d.MizuFai * 0.5 / 1000;
  const DPoint toe = P(OutlineRole::kToe), toeTop = P(OutlineRole::kToeTop);
  const DPoint heel = P(OutlineRole::kHeel);
  // At most five rows are drawn.
  const int rows = std::min<int>(d.MizuDan, 5);
  for (int i = 0; i < rows; ++i) {
    const double h = d.MizuH1(i);
    if (IsNullValue(h)) continue;
    std::function<double(double)> front;
    // Below the toe, the front is the base line from toe to heel. An empty std::function for the
    // toe or face band leaves that row out.
    if (h < toe.Y) {
      front = [&](double y) { return InterpolateX(toe, heel, y); };
    } else if (h < toeTop.Y) {
      front = faces.toe;
    } else if (h < faces.top) {
      front = faces.face;
    }
    if (!front) continue;
    SheetSegment edges[2];
    bool ok = true;
    // Upper and lower pipe edges, one radius above and below the row centre.
    const double ys[2] = {h + r, h - r};
    for (int e = 0; e < 2 && ok; ++e) {
      const DPoint q1{front(ys[e]), ys[e]};
      // A far point at x 10000 on the pipe's line, so the segment q1–q2 reaches past any back
      // face.
      const DPoint q2{10000, ys[e] + (10000 - q1.X) / slope};
      const Crossing first = CrossPoint(q1, q2, faces.firstA, faces.firstB);
      DPoint end = first.at;
      // When the crossing is not on the pipe segment and within the first face, the unbounded
      // back-face line is used instead.
      if (!(OnSegment(first.onP) && OnInside(first.onQ))) {
        end = CrossPoint(q1, q2, faces.lineC, faces.lineD).at;
        // A pipe parallel to the back face has no end: the row is left out.
        if (end.X == kGeomNone && end.Y == kGeomNone) ok = false;
      }
      edges[e] = {X(q1.X), Y(q1.Y), X(end.X), Y(end.Y)};
    }
    if (!ok) continue;
    // Both edges of a row succeed or neither is kept, so fig.drains holds pairs, upper edge first.
    fig.drains.push_back(edges[0]);
    fig.drains.push_back(edges[1]);
  }
}

// The first point has no text. Each later text is the model x step in mm with no decimals, so a
// 0.35 m step reads "350".
void SectionBuilder::HChain(const std::vector<ChainPoint>& points, double pos,
                            const std::string& typ) {
  SheetChain c;
  c.kind = SheetChain::Kind::kHorizontal;
  c.pos = pos;
  c.typ = typ;
  for (size_t i = 0; i < points.size(); ++i) {
    const DPoint& p = points[i].p;
    c.texts.push_back(i == 0 ? "" : FormatPattern((p.X - points[i - 1].p.X) * 1000, "####0"));
    c.xs.push_back(X(p.X));
    c.ys.push_back(Y(p.Y));
  }
  fig.chains.push_back(std::move(c));
}

void SectionBuilder::VChain(const std::vector<ChainPoint>& points, double pos) {
  SheetChain c;
  c.kind = SheetChain::Kind::kVertical;
  c.pos = pos;
  for (size_t i = 0; i < points.size(); ++i) {
    const DPoint& p = points[i].p;
    c.texts.push_back(i == 0 ? "" : FormatPattern((p.Y - points[i - 1].p.Y) * 1000, "####0"));
    // For an onLine point, the chain's x is the dimension line itself, and only its y comes from
    // the model.
    c.xs.push_back(points[i].onLine ? pos : X(p.X));
    c.ys.push_back(Y(p.Y));
  }
  fig.chains.push_back(std::move(c));
}

// Smaller model y is also smaller sheet y, because Y adds an offset to y times k_ without
// flipping.
double SectionBuilder::BottomY() const {
  double y = std::min(F(18).Y, F(21).Y);
  if (keyed_) y = std::min({y, K(2).Y, K(3).Y});
  return Y(y);
}

double SectionBuilder::FrontX() const { return std::min(X(F(11).X), X(F(18).X)); }

double SectionBuilder::BackX(const DPoint& top) const { return std::max(X(top.X), X(F(21).X)); }

// The overall lower-layer width is placed 21 mm below the lowest point. The projections, key and
// base are placed 14 mm below it, and only when there is a projection or a key.
void SectionBuilder::BottomChains() {
  const DPoint &f18 = F(18), &f21 = F(21);
  // Points on the lower layer's bottom line at a given x. Only their x feeds the texts.
  auto bottom = [&](double x) { return DPoint{x, InterpolateY(f18, f21, x)}; };
  const double low = BottomY();
  HChain({{f18}, {f21}}, low - 14 - 7);
  if (!(doc_.KisoB > 0 || keyed_)) return;
  std::vector<ChainPoint> c{{f18}, {bottom(P(OutlineRole::kToe).X)}};
  if (keyed_) c.insert(c.end(), {{K(3)}, {K(2)}});
  c.insert(c.end(), {{bottom(P(OutlineRole::kHeel).X)}, {f21}});
  HChain(c, low - 14);
}

// The heel's height is taken at the foundation's back end F17.X, so the chain's extension reaches
// past the layers.
void SectionBuilder::KeyBackChain(double pos, const DPoint& top) {
  std::vector<ChainPoint> c;
  if (keyed_) c.push_back({K(2)});
  c.insert(c.end(),
           {{DPoint{F(17).X, P(OutlineRole::kHeel).Y}}, {P(OutlineRole::kBackLineFoot)}, {top}});
  VChain(c, pos);
}

// Example on a level base with h1 0.1 and h2 0.2: F18 -0.3, F10 -0.1 and F11 0 give steps 200 and
// 100. A zero-thickness layer adds no point.
std::vector<ChainPoint> SectionBuilder::LeftStart() const {
  const DPoint toe = P(OutlineRole::kToe);
  const DPoint &f10 = F(10), &f11 = F(11), &f18 = F(18);
  if (f11.Y != toe.Y) return {{toe}};
  std::vector<ChainPoint> c{{f18}};
  if (f10.Y - f18.Y > 0) c.push_back({f10});
  if (f11.Y - c.back().p.Y > 0) c.push_back({f11});
  return c;
}

void SectionBuilder::LayerChain(double pos) {
  // F11 differs from the toe in y only when a projection lies on an inclined base. This is exactly
  // when LeftStart shows the toe alone.
  if (F(11).Y != P(OutlineRole::kToe).Y) VChain({{F(18)}, {F(10)}, {F(11)}}, pos);
}

void SectionBuilder::SideChains(double left, const DPoint& top) {
  std::vector<ChainPoint> overall = LeftStart();
  overall.push_back({top});
  VChain(overall, left);
  const DPoint toe = P(OutlineRole::kToe), toeTop = P(OutlineRole::kToeTop);
  if (toe.Y != toeTop.Y) {
    // The toe-height chain takes the next 7 mm. The layer chain then sits 7 mm beyond whichever
    // chain came last.
    left += 7;
    VChain({{{0, toe.Y}, true}, {toeTop}, {{0, top.Y}, true}}, left);
  }
  LayerChain(left + 7);
}

void SectionBuilder::BackChains(double right, double footX, const DPoint& foot, const DPoint& top) {
  const DPoint heel = P(OutlineRole::kHeel);
  VChain({{DPoint{footX, heel.Y}}, {top}}, right);
  if (heel.Y != foot.Y) VChain({{{0, heel.Y}, true}, {foot}, {{0, top.Y}, true}}, right - 7);
}

// a is the face angle from the vertical for gradient BlkN.
void SectionBuilder::CrestChain() {
  const CDocument& d = doc_;
  const double a = std::atan(d.BlkN);
  const DPoint front = P(OutlineRole::kCrestFront), back = P(OutlineRole::kCrestBack);
  SheetChain c;
  c.kind = SheetChain::Kind::kRotated;
  // The block thickness BlkT, measured across the inclined face, spans BlkT / cos a horizontally.
  // For BlkN 0.5 and BlkT 0.35 that is about 0.391, labelled "350".
  c.xs = {X(front.X), X(front.X + d.BlkT / std::cos(a))};
  c.ys = {Y(front.Y), Y(front.Y)};
  c.texts = {"", FormatPattern(d.BlkT * 1000, "###0")};
  if (d.BlkDeltT1 > 0) {
    c.xs.push_back(X(back.X));
    c.ys.push_back(Y(back.Y));
    c.texts.push_back(FormatPattern(d.BlkDeltT1 * 1000, "###0"));
  }
  if (d.nBlkSetup != 0) {
    // Level courses end in a level crest at the wall height: the chain
    // crosses the blocks below it, so nothing is drawn above the crest.
    c.refX = X(front.X) - 14 * std::sin(a);
    c.refY = Y(front.Y) - 14 * std::cos(a);
  } else {
    // Otherwise the dimension line stands 14 mm beyond the crest's back along (sin a, cos a).
    c.refX = X(back.X) + 14 * std::sin(a);
    c.refY = Y(back.Y) + 14 * std::cos(a);
  }
  c.angle = a;
  fig.chains.push_back(std::move(c));
}

// v is horizontal run per unit rise. For v 0.3 the text is "1:0.30", 6 characters wide, giving w =
// 15 mm.
void SectionBuilder::Label(double mx, double my, double v) {
  const double a = std::atan(v);
  SheetLabel l;
  l.text = "1:" + FormatPattern(v, "#0.00");
  // Estimated width: 2.5 mm a character.
  const double w = static_cast<double>(CharCount(l.text)) * 2.5;
  // Moves back half the text width along the face direction (sin a, cos a), and 3 mm off the face
  // along (-cos a, sin a).
  l.x = mx - w * 0.5 * std::sin(a) - 3 * std::cos(a);
  l.y = my - w * 0.5 * std::cos(a) + 3 * std::sin(a);
  // A vertical face (v 0) gives 90 degrees. A value of 0.5 gives about 63.43.
  l.angleDeg = 90 - a * kCalcRadToDeg;
  fig.labels.push_back(std::move(l));
}

void SectionBuilder::LabelAtMiddle(const DPoint& a, const DPoint& b, double v) {
  Label(X((a.X + b.X) * 0.5), Y((a.Y + b.Y) * 0.5), v);
}

}  // namespace norva
