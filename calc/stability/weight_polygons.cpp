#include "calc/stability/weight_polygons.h"

#include <algorithm>
#include <vector>

#include "document/document.h"
#include "document/numeric.h"
#include "document/weight.h"

namespace norva {

namespace {

using Pts = std::vector<DPoint>;

// Duplicates removed, closed by repeating the first point, cut at L when L > 0.
// Empty when the cut leaves nothing.
Pts ClosePolygon(Pts pts, double L) {
  if (pts.empty()) return {};
  int32_t n = static_cast<int32_t>(pts.size());
  pts.resize(pts.size() + 1);
  RemoveDupPoints(n, pts);
  pts[static_cast<size_t>(n)] = pts[0];
  ++n;
  if (L > 0) ClipPolygonAtLevel(n, pts, L);
  pts.resize(static_cast<size_t>(std::max(n, 0)));
  return pts;
}

// Always an object, even when the cut leaves no area.
WeightPtr Always(const Pts& raw, double L, double gam, double kh) {
  return PolygonWeight(ClosePolygon(raw, L), gam, kh);
}

// nullptr when the cut leaves nothing.
WeightPtr IfAny(const Pts& raw, double L, double gam, double kh) {
  Pts c = ClosePolygon(raw, L);
  if (c.empty()) return nullptr;
  return PolygonWeight(c, gam, kh);
}

// Point of the line a-b at height y.
DPoint At(const DPoint& a, const DPoint& b, double y) { return {InterpolateX(a, b, y), y}; }

bool BlockRaisedToe(const CDocument& doc) { return doc.nBlkSetup == 0 && doc.nBlkFound == 1; }

// Front soil over a face a -> b standing on the ledge `ledge` (the toe top):
// the triangle above the face between L and H when L is at or above the
// ledge, else the soil over the ledge and the face.
Pts SoilOverFace(const DPoint& ledge, const DPoint& a, const DPoint& b, double H, double L,
                 bool onFace) {
  const double xH = InterpolateX(a, b, H);
  if (onFace) {
    const double xL = InterpolateX(a, b, L);
    return {{xL, L}, {xL, H}, {xH, H}};
  }
  if (ledge.X == a.X && ledge.Y == a.Y) return {ledge, {ledge.X, H}, {xH, H}};
  return {ledge, {ledge.X, H}, {xH, H}, a};
}

// The outline's points the polygons are made of that every wall type has, by
// role; the builders of one type read its own further points from the outline.
struct Corners {
  DPoint toe, toeTop, frontFoot, backFoot, heel, crestFront, crestBack;
};

Corners CornersOf(const KutaiOutline& p) {
  using enum OutlineRole;
  return {p.At(kToe),  p.At(kToeTop),     p.At(kFrontFoot), p.At(kBackFoot),
          p.At(kHeel), p.At(kCrestFront), p.At(kCrestBack)};
}

}  // namespace

WeightPtr PolygonWeight(const std::vector<DPoint>& pts, double gam, double kh) {
  auto w = std::make_shared<CWeight>();
  w->SetnPoint(static_cast<int32_t>(pts.size()));
  for (size_t i = 0; i < pts.size(); ++i) {
    w->SetX(static_cast<int32_t>(i), pts[i].X);
    w->SetY(static_cast<int32_t>(i), pts[i].Y);
  }
  w->SetGam(gam);
  w->SetKh(kh);
  return w;
}

// ---- Body ------------------------------------------------------------------------------

void MakeKutaiGrw(const CDocument& doc, const KutaiOutline& p, double L, WeightPtr& w0,
                  WeightPtr& w1) {
  const Corners c = CornersOf(p);
  w0 = Always({c.toe, c.toeTop, c.frontFoot, c.crestFront, c.crestBack, c.backFoot, c.heel}, L,
              doc.Gamcw, doc.Kh(0));
  w1 = nullptr;
}

void MakeKutaiMtw(const CDocument& doc, const KutaiOutline& p, double L, WeightPtr& w0,
                  WeightPtr& w1) {
  const Corners c = CornersOf(p);
  w0 = Always({c.frontFoot, c.crestFront, c.crestBack, c.backFoot}, L, doc.Gamcw, doc.Kh(0));
  w1 = nullptr;
  if (doc.MtwH2 > 0 && c.frontFoot.Y > L)
    w1 = Always({c.toe, c.toeTop, c.frontFoot, c.backFoot, c.heel}, L, doc.Gamcf, doc.Kh(0));
}

void MakeKutaiBlk(const CDocument& doc, const KutaiOutline& p, double L, WeightPtr& w0,
                  WeightPtr& w1) {
  const Corners c = CornersOf(p);
  Pts body{c.frontFoot, c.crestFront, c.crestBack, c.backFoot};
  if (BlockRaisedToe(doc)) body.push_back(p.At(OutlineRole::kBlockBackFoot));
  w0 = IfAny(body, L, doc.Gamcw, doc.Kh(0));
  w1 = nullptr;
  if (doc.nBlkFound == 0)
    w1 = IfAny({c.toe, c.toeTop, c.frontFoot, p.At(OutlineRole::kFootingBackTop), c.heel}, L,
               doc.Gamcf, doc.Kh(0));
}

void MakeKutaiMxw(const CDocument& doc, const KutaiOutline& p, double L, int16_t part,
                  WeightPtr& w0, WeightPtr& w1) {
  const Corners c = CornersOf(p);
  if (part == 0)
    w0 = Always({c.frontFoot, c.crestFront, c.crestBack, c.backFoot}, L, doc.Gamcw, doc.Kh(0));
  else
    w0 = Always({c.toe, c.toeTop, c.frontFoot, p.At(OutlineRole::kLowerWallBackTop), c.heel}, L,
                doc.Gamcf, doc.Kh(0));
  w1 = nullptr;
}

// ---- Front soil --------------------------------------------------------------------------

bool MakeSoil(const CDocument& /*doc*/, const KutaiOutline& p, double H, double L, double gam,
              WeightPtr& w) {
  const Corners c = CornersOf(p);
  w = nullptr;
  if (H <= c.toeTop.Y || H <= L) return true;
  w = IfAny(SoilOverFace(c.toeTop, c.frontFoot, c.crestFront, H, L, L >= c.toeTop.Y), L, gam, 0);
  return w == nullptr;
}

bool MakeSoilBlk(const CDocument& doc, const KutaiOutline& p, double H, double L, double gam,
                 WeightPtr& w) {
  const Corners c = CornersOf(p);
  w = nullptr;
  if (H <= c.toeTop.Y || H <= L) return true;
  const bool onFace = L >= c.toeTop.Y && doc.nBlkFound == 0;
  w = IfAny(SoilOverFace(c.toeTop, c.frontFoot, c.crestFront, H, L, onFace), L, gam, 0);
  return w == nullptr;
}

bool MakeSoilMxw(const KutaiOutline& p, double H, int16_t part, double L, double gam,
                 WeightPtr& w) {
  const Corners c = CornersOf(p);
  w = nullptr;
  if (part == 0) {
    // Only the ground over the lower wall, behind the foot of the upper wall.
    if (H <= c.frontFoot.Y || H <= L) return true;
    w = IfAny(SoilOverFace(c.frontFoot, c.frontFoot, c.crestFront, H, L, L >= c.frontFoot.Y), L,
              gam, 0);
    return w == nullptr;
  }
  if (H <= c.toe.Y || H <= L) return true;
  Pts pts;
  if (L >= c.toe.Y) {
    const double xL = InterpolateX(c.toe, c.toeTop, L);
    pts = {{xL, L}, {xL, H}};
  } else {
    pts = {c.toe, {c.toe.X, H}};
  }
  if (H > c.toeTop.Y) {
    // Over the top of the lower wall as far as the foot of the upper wall.
    pts.push_back({c.frontFoot.X, H});
    pts.push_back(c.frontFoot);
    pts.push_back(c.toeTop);
  } else {
    pts.push_back(At(c.toe, c.toeTop, H));
  }
  w = IfAny(pts, L, gam, 0);
  return w == nullptr;
}

// ---- Buoyancy ----------------------------------------------------------------------------

bool MakeFuryoku(const CDocument& doc, const KutaiOutline& p, double hw, double L, WeightPtr& w) {
  const Corners c = CornersOf(p);
  w = nullptr;
  if (hw <= 0) return true;
  Pts pts;
  if (hw > c.toeTop.Y) {
    const DPoint front = At(c.frontFoot, c.crestFront, MinOf(hw, {c.crestFront.Y}));
    const DPoint back = At(c.backFoot, c.crestBack, MinOf(hw, {c.crestBack.Y}));
    if (L >= c.toeTop.Y)
      pts = {c.frontFoot, front, back, At(c.backFoot, c.crestBack, c.toeTop.Y)};
    else
      pts = {c.toe, c.toeTop, c.frontFoot, front, back, c.backFoot, c.heel};
  } else if (hw > c.backFoot.Y && hw > c.toe.Y) {
    pts = {c.toe, {c.toe.X, hw}, At(c.backFoot, c.crestBack, hw), c.backFoot, c.heel};
  } else if (hw >= c.backFoot.Y) {
    pts = {At(c.toe, c.heel, hw), At(c.backFoot, c.crestBack, hw), c.backFoot, c.heel};
  } else if (hw >= c.toe.Y) {
    // Water below the back corner of the base: the part of the base under hw.
    pts = {c.toe, {c.toe.X, hw}, At(c.backFoot, c.heel, hw), c.heel};
  } else {
    pts = {At(c.toe, c.heel, hw), At(c.backFoot, c.heel, hw), c.heel};
  }
  w = IfAny(pts, L, -doc.Gamw, 0);
  return w == nullptr;
}

bool MakeFuryokuBlk(const CDocument& doc, const KutaiOutline& p, double hw, double L,
                    WeightPtr& w) {
  const Corners c = CornersOf(p);
  const DPoint footingTop = p.At(OutlineRole::kFootingBackTop);
  w = nullptr;
  if (hw <= 0) return true;
  Pts pts;
  if (hw > c.frontFoot.Y) {
    pts = {c.toe,
           c.toeTop,
           c.frontFoot,
           At(c.frontFoot, c.crestFront, MinOf(hw, {c.crestFront.Y})),
           At(c.backFoot, c.crestBack, MinOf(hw, {c.crestBack.Y})),
           c.backFoot,
           footingTop,
           c.heel};
    if (BlockRaisedToe(doc)) pts.push_back(p.At(OutlineRole::kBlockBackFoot));
  } else {
    if (hw >= c.toe.Y)
      pts = {c.toe, {c.toeTop.X, MinOf(hw, {c.toeTop.Y})}};
    else
      pts = {At(c.toe, c.heel, hw)};
    if (hw >= footingTop.Y) {
      pts.push_back(At(c.frontFoot, footingTop, hw));
      pts.push_back(footingTop);
    } else {
      pts.push_back({footingTop.X, hw});
    }
    pts.push_back(c.heel);
  }
  w = IfAny(pts, L, -doc.Gamw, 0);
  return w == nullptr;
}

bool MakeFuryokuMxw(const CDocument& doc, const KutaiOutline& p, double hw, int16_t part, double L,
                    WeightPtr& w) {
  const Corners c = CornersOf(p);
  const DPoint lowerTop = p.At(OutlineRole::kLowerWallBackTop);
  w = nullptr;
  Pts pts;
  if (part == 0) {
    // The upper wall's lowest point is its back foot: water at or below it
    // leaves the upper wall dry.
    if (hw <= lowerTop.Y || hw <= c.backFoot.Y) return true;
    if (hw > c.frontFoot.Y)
      pts = {c.frontFoot, At(c.frontFoot, c.crestFront, MinOf(hw, {c.crestFront.Y})),
             At(c.backFoot, c.crestBack, MinOf(hw, {c.crestBack.Y})), c.backFoot};
    else
      pts = {At(c.frontFoot, c.backFoot, hw), At(c.backFoot, c.crestBack, hw), c.backFoot};
  } else {
    if (hw <= 0) return true;
    if (hw >= c.frontFoot.Y) {
      pts = {c.toe, c.toeTop, c.frontFoot, lowerTop, c.heel};
    } else {
      if (hw >= c.toe.Y)
        pts = {c.toe, At(c.toe, c.toeTop, hw)};
      else
        pts = {At(c.toe, c.heel, hw)};
      if (hw >= lowerTop.Y) {
        pts.push_back(At(c.frontFoot, lowerTop, hw));
        pts.push_back(lowerTop);
      } else {
        pts.push_back(At(lowerTop, c.heel, hw));
      }
      pts.push_back(c.heel);
    }
  }
  w = IfAny(pts, L, -doc.Gamw, 0);
  return w == nullptr;
}

}  // namespace norva
