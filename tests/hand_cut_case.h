#pragma once
// A load case of a document with a cut back ground as the hand wedge
// (tests/hand_wedge.h) takes it: the back and the ground of the wall part's
// outline (heel first, the ground on from the back's top), the soil, loads
// and water of the case's state, the angle of the face the thrust acts on
// (a mixed wall's lower wall: its own back, with the upper wall's thrust P1
// at its wedge's angle), and the cut face ｄ behind the heel at 1 : KiriN,
// never in front of the face the thrust acts on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/earth_pressure/doatsu.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "hand_wedge.h"
#include "report/earth_pressure/hand_loads.h"

namespace norva::hand {

struct CutCase {
  Wall wall;
  Cut cut;
};

inline CutCase CutCaseOf(const CDocument& d, int part, int32_t i) {
  const KutaiOutline outline = MakeKutaiOutline(d, 0);
  const GroundOutline g = BackGroundOutline(d, 0, outline, static_cast<int16_t>(part));
  EXPECT_TRUE(g.status);
  const int16_t st = StateOf(d, i);
  CutCase c;
  Wall& h = c.wall;
  h.back.assign(g.pts.begin(), g.pts.begin() + g.n + 1);
  h.ground.assign(g.pts.begin() + g.n, g.pts.begin() + g.count);
  h.gamma = d.Gamb;
  h.phi = d.Fai;
  h.delta = d.delt(st);
  const DPoint a = part == 1 ? outline.At(OutlineRole::kHeel) : h.back[g.n - 1];
  const DPoint b = part == 1 ? outline.At(OutlineRole::kLowerWallBackTop) : h.back[g.n];
  h.alpha = -std::atan((b.X - a.X) / (b.Y - a.Y)) / kDeg;
  h.theta = st ? std::atan(d.Kh(1)) / kDeg : 0.0;
  h.c = d.C(st);
  h.strips = StripsOf(d, i, h.back.back().X);
  h.wl = CaseWaterLevelsOf(d, *d.pCase(i), st).back;
  h.gammaSub = d.Gambd;
  if (part == 1) {
    const std::shared_ptr<CAntRes> u = d.AntRes(0, i);
    h.P1 = u->GoverningThrust().Pa;
    h.alpha1 = u->Kusabi(0)->fAlpha / kDeg;
  }
  const DPoint heel = outline.At(OutlineRole::kHeel);
  const DPoint p0 = h.back.front();
  c.cut.x0 = std::max(p0.X, heel.X + d.KiriD + (p0.Y - heel.Y) * d.KiriN);
  c.cut.eps = 90 - std::atan(d.KiriN) / kDeg;
  c.cut.delta = d.Deltd;
  c.cut.c = d.Cd;
  c.cut.delta1 = d.KiriDltTaken();
  return c;
}

// The thrust of the case as the hand works it: the mechanisms that stand,
// and near the heel the carried thrust with the face through the heel.
inline double CutCaseThrust(const CutCase& c, double step = 0.01) {
  return CarriedThrust(CutFaceThrust(c.wall, c.cut, step));
}

}  // namespace norva::hand
