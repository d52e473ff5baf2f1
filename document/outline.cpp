#include "document/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "document/angles.h"
#include "document/document.h"
#include "document/numeric.h"

namespace norva {

namespace {

constexpr double kFar = kBackGroundFar;

struct BlockAngles {
  double theta, c, s, t;
};

BlockAngles AnglesOf(double blkN) {
  const double theta = std::atan(blkN);
  return {theta, std::cos(theta), std::sin(theta), std::tan(theta)};
}

// Points 6, 8 and 9 from the crest front point 5, the foot of the back line of
// the backfill concrete `foot` and the crest height. `horizontal` selects
// horizontal courses.
void CrestPart(const CDocument& d, const BlockAngles& a, bool horizontal, const DPoint& foot,
               double crestY, KutaiPoints& p) {
  const double x5 = p[5].X;
  if (horizontal) {
    p[6] = {x5 + d.BlkT / a.c, crestY};
    p[8] = {x5 + (d.BlkT + d.BlkDeltT1) / a.c, crestY};
    p[9] = p[8];
    return;
  }
  p[6] = {x5 + a.c * d.BlkT, crestY - a.s * d.BlkT};
  p[8] = {x5 + a.c * (d.BlkT + d.BlkDeltT1), crestY - a.s * (d.BlkT + d.BlkDeltT1)};
  const double alpha =
      p[8].X != foot.X ? std::atan((p[8].Y - foot.Y) / (p[8].X - foot.X)) : kCalcHalfPi;
  p[9] = {p[8].X + (crestY - p[8].Y) / std::tan(alpha), crestY};
}

void MakeKutaiOutlineGrw(const CDocument& d, double keisyaH, KutaiPoints& Pts) {
  // A shear key cancels the inclined base.
  const double y0 = (d.Tokki == 0 && d.Base() == BaseSlope::kInclined) ? keisyaH : 0.0;
  Pts[0] = {0.0, y0};
  Pts[1] = {0.0, d.GrwH1 + y0};
  Pts[2] = {d.GrwB4, d.GrwH1 + y0};
  Pts[3] = {d.GrwB, d.GrwH1 + y0};
  Pts[4] = {d.GrwB, 0.0};
  Pts[5] = {d.GrwB4 + d.GrwB1, d.WallH};
  Pts[6] = {d.GrwB4 + d.GrwB1 + d.GrwB2, d.WallH};
}

void MakeKutaiOutlineMtw(const CDocument& d, double keisyaH, KutaiPoints& Pts) {
  double y0 = 0.0;
  if (d.Tokki == 0 && d.Base() == BaseSlope::kInclined) {
    y0 = keisyaH;
  } else if (d.MtwH2 <= 0) {
    y0 = d.MtwH3;  // no toe: the base rises by the drop of the back face
  }
  const double xb = d.MtwB1 + d.MtwB2 + d.MtwB3 - d.MtwB4;
  const double yt = d.MtwH1 + d.MtwH2 + y0;
  Pts[0] = {0.0, y0};
  Pts[1] = {0.0, d.MtwH2 + y0};
  Pts[2] = {d.MtwB1, d.MtwH2 + y0};
  Pts[3] = {xb, d.MtwH2 + y0 - d.MtwH3};
  Pts[4] = {xb, 0.0};
  Pts[5] = {d.MtwB1 + d.MtwB2, yt};
  Pts[6] = {d.MtwB1 + d.MtwB2 + d.MtwB3, yt};
}

void MakeKutaiOutlineBlk(const CDocument& d, double keisyaH, KutaiPoints& Pts,
                         int16_t SectionMode) {
  const BlockAngles a = AnglesOf(d.BlkN);
  const bool horizontal = d.nBlkSetup != 0;
  const bool withFoundation = d.nBlkFound == 0 && SectionMode == 0;
  const bool raisedToe = d.nBlkFound != 0 && d.nBlkSetup == 0 && SectionMode == 0;

  if (withFoundation) {
    const double y0 = d.Base() == BaseSlope::kInclined ? keisyaH : 0.0;
    const double hb = d.BlkH1 + y0;
    const double h = d.WallH - d.BlkH1 - y0;
    Pts[0] = {0.0, y0};
    Pts[1] = {0.0, hb};
    Pts[2] = {d.BlkB1, hb};
    Pts[4] = {d.BlkB, 0.0};
    Pts[5] = {d.BlkB1 + a.t * h, d.WallH};
    if (horizontal) {
      Pts[7] = {d.BlkB1 + d.BlkT / a.c, hb};
      Pts[3] = {d.BlkB1 + (d.BlkT + d.BlkDeltT2) / a.c, hb};
      Pts[10] = {d.BlkB, hb};
    } else {
      Pts[10] = {d.BlkB, d.BlkH2};
      // beta: fall of the foundation top from the foot of the face to the heel.
      const double beta = d.BlkB != d.BlkB1 ? std::atan((hb - d.BlkH2) / (d.BlkB - d.BlkB1)) : 0.0;
      const double k = std::cos(a.theta - beta);
      const double cb = std::cos(beta);
      const double sb = std::sin(beta);
      Pts[7] = {d.BlkB1 + d.BlkT / k * cb, hb - d.BlkT / k * sb};
      Pts[3] = {d.BlkB1 + (d.BlkT + d.BlkDeltT2) / k * cb, hb - (d.BlkT + d.BlkDeltT2) / k * sb};
    }
  } else if (raisedToe) {
    // The bottom course stands on a base cut normal to the face (0 down to 7),
    // the backfill concrete on the level ground (7 to 3).
    const DPoint foot{0.0, a.s * d.BlkT};
    Pts[0] = Pts[1] = Pts[2] = foot;
    Pts[5] = {a.t * (d.WallH - a.s * d.BlkT), d.WallH};
    Pts[7] = {a.c * d.BlkT, 0.0};
    Pts[3] = {a.c * d.BlkT + d.BlkDeltT2 / a.c, 0.0};
    Pts[4] = Pts[10] = Pts[3];
  } else {
    Pts[0] = Pts[1] = Pts[2] = DPoint{0.0, 0.0};
    Pts[5] = {a.t * d.WallH, d.WallH};
    Pts[7] = {d.BlkT / a.c, 0.0};
    Pts[3] = {(d.BlkT + d.BlkDeltT2) / a.c, 0.0};
    Pts[4] = Pts[10] = Pts[3];
  }
  CrestPart(d, a, horizontal, Pts[3], d.WallH, Pts);
}

void MakeKutaiOutlineMxw(const CDocument& d, double keisyaH, KutaiPoints& Pts,
                         int16_t SectionMode) {
  const BlockAngles a = AnglesOf(d.BlkN);
  // beta: fall of the lower wall's top from front to back.
  const double beta = d.GrwB2 != d.GrwB3 ? std::atan(d.MxwH3 / (d.GrwB2 - d.GrwB3)) : 0.0;
  const double g = std::sin(kCalcHalfPi - a.theta + beta);
  const double dT = d.BlkT / g;
  const double dD = (d.BlkT + d.BlkDeltT2) / g;
  const double cb = std::cos(beta);
  const double sb = std::sin(beta);
  const double y0 = (d.Base() == BaseSlope::kInclined && d.Tokki == 0) ? keisyaH : 0.0;
  const double yt = d.MxwH1 + d.MxwH2;
  const double xFoot = d.GrwB1 + d.GrwB3;  // foot of the block face on the lower wall

  Pts[0] = {0.0, y0};
  Pts[3] = {d.GrwB1 + d.GrwB2, d.MxwH2 - d.MxwH3};
  Pts[4] = {d.GrwB, 0.0};
  Pts[5] = {xFoot + a.t * d.MxwH1, yt};
  Pts[10] = {xFoot + dD * cb, d.MxwH2 - dD * sb};
  if (SectionMode == 0) {
    Pts[1] = {d.GrwB1, d.MxwH2};
    Pts[2] = {xFoot, d.MxwH2};
    Pts[7] = {xFoot + dT * cb, d.MxwH2 - dT * sb};
  } else {
    // Horizontal joint at the height of point 10.
    const double yc = Pts[10].Y;
    const bool inclined = d.Base() == BaseSlope::kInclined;
    const double yk = inclined ? keisyaH : 0.0;
    const double run = inclined ? d.MxwH2 - keisyaH : d.MxwH2;
    // A lower wall without front height has no face to slide along: the joint
    // then starts at its front top edge.
    Pts[1] = run != 0.0 ? DPoint{std::tan(std::atan(d.GrwB1 / run)) * (yc - yk), yc}
                        : DPoint{d.GrwB1, yc};
    Pts[2] = {xFoot - dD * sb * d.BlkN, yc};
    Pts[7] = {Pts[2].X + d.BlkT / a.c, yc};
  }
  CrestPart(d, a, false, Pts[10], yt, Pts);
}

// The outline by wall type with the inclined base rising keisyaH at the toe.
KutaiOutline BuildOutline(const CDocument& Doc, double keisyaH, int16_t SectionMode) {
  KutaiOutline o{.wall = Doc.Wall()};
  switch (o.wall) {
    case WallKind::kBlockMasonry:
      MakeKutaiOutlineBlk(Doc, keisyaH, o.points, SectionMode);
      break;
    case WallKind::kGravity:
      MakeKutaiOutlineGrw(Doc, keisyaH, o.points);
      break;
    case WallKind::kLeaning:
      MakeKutaiOutlineMtw(Doc, keisyaH, o.points);
      break;
    case WallKind::kMixed:
      MakeKutaiOutlineMxw(Doc, keisyaH, o.points, SectionMode);
      break;
  }
  return o;
}

// The back of a mixed wall as its lower wall carries it, from FromY up to the
// back ground's level yg (the point returned, not appended): up the lower
// wall's back 4-3, across its top 3-10 and up the upper wall's own back 10-9;
// the soil resting on the lower wall's top behind the upper wall is the lower
// wall's to carry.
DPoint LowerWallBack(const KutaiPoints& Pts, double FromY, double yg, std::vector<DPoint>& out) {
  auto onLine = [&](int i, int j, double y) { return DPoint{InterpolateX(Pts[i], Pts[j], y), y}; };
  const DPoint& p3 = Pts[3];
  const DPoint& p10 = Pts[10];
  auto faceAt = [&](double y) {
    if (y <= p3.Y) return onLine(3, 4, y);
    if (y < p10.Y) return onLine(3, 10, y);
    return onLine(10, 9, y);
  };
  out.push_back(faceAt(FromY));
  if (FromY < p3.Y && yg > p3.Y) out.push_back(p3);
  const bool apart = std::fabs(p10.X - p3.X) > 1e-9 || std::fabs(p10.Y - p3.Y) > 1e-9;
  if (apart && FromY < p10.Y && yg > p10.Y) out.push_back(p10);
  return faceAt(yg);
}

// The outline points by role (OutlineIndex), -1 for none.
constexpr int kNoPoint = -1;

// The seven points of the gravity and the leaning wall: the base 0-1 … 3-4,
// the wall 2-5-6-3.
int SevenPointIndex(OutlineRole role) {
  switch (role) {
    case OutlineRole::kToe:
      return 0;
    case OutlineRole::kToeTop:
      return 1;
    case OutlineRole::kFrontFoot:
      return 2;
    case OutlineRole::kBackFoot:
    case OutlineRole::kBackLineFoot:
      return 3;
    case OutlineRole::kHeel:
      return 4;
    case OutlineRole::kCrestFront:
      return 5;
    case OutlineRole::kCrestBack:
      return 6;
    case OutlineRole::kLowerWallBackTop:
    case OutlineRole::kFootingBackTop:
    case OutlineRole::kBlockBackTop:
    case OutlineRole::kBlockBackFoot:
    case OutlineRole::kFillBackTop:
      return kNoPoint;
  }
  return kNoPoint;
}

// The block wall: the footing 0-1-2-10-4, the blocks 2-5-6-7, their backfill
// concrete 7-6-8-3, the crest 5-9 and the back line 3-9.
int BlockMasonryIndex(OutlineRole role) {
  switch (role) {
    case OutlineRole::kToe:
      return 0;
    case OutlineRole::kToeTop:
      return 1;
    case OutlineRole::kFrontFoot:
      return 2;
    case OutlineRole::kBackFoot:
    case OutlineRole::kBackLineFoot:
      return 3;
    case OutlineRole::kHeel:
      return 4;
    case OutlineRole::kCrestFront:
      return 5;
    case OutlineRole::kBlockBackTop:
      return 6;
    case OutlineRole::kBlockBackFoot:
      return 7;
    case OutlineRole::kFillBackTop:
      return 8;
    case OutlineRole::kCrestBack:
      return 9;
    case OutlineRole::kFootingBackTop:
      return 10;
    case OutlineRole::kLowerWallBackTop:
      return kNoPoint;
  }
  return kNoPoint;
}

// The mixed wall: the lower wall 0-1-2-3-4, the upper wall 2-5-9-10 with its
// blocks 2-5-6-7 and their backfill concrete 7-6-8-10.
int MixedIndex(OutlineRole role) {
  switch (role) {
    case OutlineRole::kToe:
      return 0;
    case OutlineRole::kToeTop:
      return 1;
    case OutlineRole::kFrontFoot:
      return 2;
    case OutlineRole::kBackLineFoot:
    case OutlineRole::kLowerWallBackTop:
      return 3;
    case OutlineRole::kHeel:
      return 4;
    case OutlineRole::kCrestFront:
      return 5;
    case OutlineRole::kBlockBackTop:
      return 6;
    case OutlineRole::kBlockBackFoot:
      return 7;
    case OutlineRole::kFillBackTop:
      return 8;
    case OutlineRole::kCrestBack:
      return 9;
    case OutlineRole::kBackFoot:
      return 10;
    case OutlineRole::kFootingBackTop:
      return kNoPoint;
  }
  return kNoPoint;
}

}  // namespace

std::optional<int> OutlineIndex(WallKind wall, OutlineRole role) {
  int i = kNoPoint;
  switch (wall) {
    case WallKind::kBlockMasonry:
      i = BlockMasonryIndex(role);
      break;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      i = SevenPointIndex(role);
      break;
    case WallKind::kMixed:
      i = MixedIndex(role);
      break;
  }
  if (i == kNoPoint) return std::nullopt;
  return i;
}

DPoint KutaiOutline::At(OutlineRole role) const {
  const std::optional<int> i = OutlineIndex(wall, role);
  if (!i) throw std::out_of_range("KutaiOutline::At: the wall type has no such point");
  return points[static_cast<size_t>(*i)];
}

std::optional<double> LeaningBackGradient(const CDocument& Doc) {
  if (!(Doc.MtwB4 >= 0) || !(Doc.MtwH1 > 0)) return std::nullopt;
  return Doc.MtwB4 / (Doc.MtwH1 + std::max(Doc.MtwH3, 0.0));
}

KutaiOutline MakeKutaiOutline(const CDocument& Doc, int16_t SectionMode) {
  return BuildOutline(Doc, Doc.KeisyaH, SectionMode);
}

KutaiOutline MakeKutaiOutlineWithKeisya(const CDocument& Doc, double keisyaH) {
  return BuildOutline(Doc, keisyaH, 0);
}

bool GetKeisyaHeight(const CDocument& Doc, double& H) {
  const CDocument& d = Doc;
  H = 0.0;
  switch (d.Wall()) {
    case WallKind::kBlockMasonry:
      if (d.Base() == BaseSlope::kInclined && d.BlkH1 > 0) {
        H = d.KeisyaH;
        return true;
      }
      if (d.nBlkSetup == 0 && d.nBlkFound == 1) {
        H = (d.BlkT + d.BlkDeltT2) * std::sin(std::atan(d.BlkN));
        return true;
      }
      return false;
    case WallKind::kLeaning:
      if (d.Base() == BaseSlope::kInclined && d.MtwH2 > 0) {
        H = d.KeisyaH;
        return true;
      }
      if (d.MtwH2 <= 0 && d.MtwH3 > 0) {
        H = d.MtwH3;
        return true;
      }
      return false;
    case WallKind::kGravity:
    case WallKind::kMixed:
      if (d.Base() == BaseSlope::kInclined && d.KeisyaH > 0) {
        H = d.KeisyaH;
        return true;
      }
      return false;
  }
  return false;
}

void MakeUraOutline(const CDocument& Doc, double FromY, const KutaiPoints& Pts, int16_t& UraCount,
                    std::vector<DPoint>& Ura, int16_t& WallEnd, int16_t WallPart) {
  const CDocument& d = Doc;
  const WallKind wallType = d.Wall();
  if (!IsKnown(wallType)) throw std::invalid_argument("MakeUraOutline: unknown wall type");
  if (d.Backfill() == BackfillSurface::kSlope && d.UraN == 0.0)
    throw std::invalid_argument("MakeUraOutline: back-ground slope 1:0");

  std::vector<DPoint> out;
  // x of the line through wall points i and j at height y.
  auto onLine = [&](int i, int j, double y) { return DPoint{InterpolateX(Pts[i], Pts[j], y), y}; };

  DPoint g;
  switch (wallType) {
    case WallKind::kBlockMasonry:
      out.push_back(onLine(3, 9, FromY));
      g = onLine(3, 9, Pts[9].Y - d.UraHd);
      break;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      out.push_back(onLine(3, 6, FromY));
      g = onLine(3, 6, Pts[6].Y - d.UraHd);
      break;
    case WallKind::kMixed:
      if (WallPart != 0) {
        g = LowerWallBack(Pts, FromY, Pts[9].Y - d.UraHd, out);
      } else {
        out.push_back(FromY <= Pts[10].Y ? Pts[10] : onLine(10, 9, FromY));
        g = onLine(10, 9, Pts[9].Y - d.UraHd);
      }
      break;
  }
  out.push_back(g);
  const size_t wallEnd = out.size() - 1;

  switch (d.Backfill()) {
    case BackfillSurface::kHorizontal:
      out.push_back({g.X + kFar, g.Y});
      break;
    case BackfillSurface::kSlope:
      out.push_back({g.X + kFar, g.Y + kFar / d.UraN});
      break;
    case BackfillSurface::kTrapezoid: {
      out.push_back({g.X + d.UraX1, g.Y});
      const DPoint top{g.X + d.UraX1 + d.UraX2, g.Y + d.UraH0};
      out.push_back(top);
      out.push_back({top.X + kFar, top.Y});
      break;
    }
    case BackfillSurface::kArbitrary: {
      const int n = d.nUraNini();
      for (int i = 0; i < n; ++i) out.push_back({g.X + d.UraNiniX(i), g.Y + d.UraNiniY(i)});
      const DPoint last = out.back();
      out.push_back({last.X + kFar, last.Y});
      break;
    }
  }

  if (out.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
    throw std::length_error("MakeUraOutline: too many back-ground points");
  if (Ura.size() < out.size()) Ura.resize(out.size());
  for (size_t i = 0; i < out.size(); ++i) Ura[i] = out[i];
  UraCount = static_cast<int16_t>(out.size());
  WallEnd = static_cast<int16_t>(wallEnd);
}

DPoint UpperWallBaseFront(const CDocument& doc, const KutaiOutline& o) {
  const DPoint front = o.At(OutlineRole::kFrontFoot), back = o.At(OutlineRole::kBackFoot);
  return {front.X - (front.Y - back.Y) * doc.BlkN, back.Y};
}

}  // namespace norva
