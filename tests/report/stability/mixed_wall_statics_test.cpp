// Statics of a mixed wall: the lower wall's sums and its stem's moment close
// on the forces the calculation stored. Each force of the upper wall (its
// body, buoyancy and front soil at their centroids, its earth pressure by its
// components at its point, its water pressures at their heights, its uplift,
// its loads with their moments moved from its base front) and each of the
// lower wall's own is summed here about the lower toe, independently of the
// calculation's sums, over the mixed sample, a table of variants and random
// mixed walls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/member/wall_force.h"
#include "calc/nini_load.h"
#include "calc/run/calc_antei.h"
#include "calc/run/member_run.h"
#include "calc/run/wlvl_auto.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"

namespace norva {
namespace {

// ΣV, ΣH and the net moment ΣV·x - ΣH·y about a point.
struct Statics {
  double V = 0, H = 0, M = 0;
  void Force(double v, double x, double h, double y) {
    V += v;
    H += h;
    M += v * x - h * y;
  }
  // A sum of forces with its moments about the point.
  void Sum(double v, double vx, double h, double hy) {
    V += v;
    H += h;
    M += vx - hy;
  }
  Statics& operator+=(const Statics& o) {
    V += o.V;
    H += o.H;
    M += o.M;
    return *this;
  }
};

KutaiPoints Outline(const CDocument& d) { return MakeKutaiOutline(d, 0).points; }

// The upper wall's stored forces about (xr, yr) in the lower wall's
// coordinates. Its loads' levers are measured from the front of its base on
// the level of its back foot P10 (its face 1 : BlkN carried down from P2),
// and so are its water pressures' heights.
Statics UpperForces(const CDocument& d, const CAntRes& u, double xr, double yr) {
  const KutaiPoints p = Outline(d);
  const double y0 = p[10].Y, x0 = p[2].X - (p[2].Y - p[10].Y) * d.BlkN;
  Statics s;
  for (int k = 0; k < 2; ++k)
    s.Force(u.KutaiV(k), u.KutaiXc(k) - xr, u.KutaiH(k), u.KutaiYc(k) - yr);
  s.Force(u.FuryokuV, u.FuryokuXc - xr, u.FuryokuH, u.FuryokuYc - yr);
  for (int j = 0; j < 2; ++j)
    s.Force(u.ZensaiV(j), u.ZensaiXc(j) - xr, u.ZensaiH(j), u.ZensaiYc(j) - yr);
  s.Force(u.Pav, u.Pax - xr, u.Pah, u.Pay - yr);
  s.Force(0, 0, -u.Pwf, y0 + u.Pwfy - yr);
  s.Force(0, 0, u.Pwb, y0 + u.Pwby - yr);
  s.Force(-u.YouatsuV, u.YouatsuXc - xr, 0, 0);
  s.Sum(u.HorzLoadSgmV, u.HorzLoadSgmVX + (x0 - xr) * u.HorzLoadSgmV, u.HorzLoadSgmH,
        u.HorzLoadSgmHY + (y0 - yr) * u.HorzLoadSgmH);
  s.Sum(u.NiniSgmV, u.NiniSgmVX + (x0 - xr) * u.NiniSgmV, u.NiniSgmH,
        u.NiniSgmHY + (y0 - yr) * u.NiniSgmH);
  return s;
}

// The lower wall's own stored forces about its toe (its positions and its
// loads' levers are measured from there).
Statics LowerOwnForces(const CAntRes& r) {
  Statics s;
  for (int k = 0; k < 2; ++k) s.Force(r.KutaiV(k), r.KutaiXc(k), r.KutaiH(k), r.KutaiYc(k));
  s.Force(r.FuryokuV, r.FuryokuXc, r.FuryokuH, r.FuryokuYc);
  for (int j = 0; j < 2; ++j) s.Force(r.ZensaiV(j), r.ZensaiXc(j), r.ZensaiH(j), r.ZensaiYc(j));
  s.Force(r.Pav, r.Pax, r.Pah, r.Pay);
  s.Force(0, 0, -r.Pwf, r.Pwfy);
  s.Force(0, 0, r.Pwb, r.Pwby);
  s.Force(-r.YouatsuV, r.YouatsuXc, 0, 0);
  s.Sum(r.NiniSgmV, r.NiniSgmVX, r.NiniSgmH, r.NiniSgmHY);
  return s;
}

void ExpectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

struct Tally {
  int cases = 0, sections = 0;
};

// Every computed case of the lower wall, and its stem at the lowest check
// section.
void CheckWall(const CDocument& d, Tally& tally) {
  for (int32_t i = 0; i < d.nCase(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    const std::shared_ptr<CAntRes> u = d.AntRes(0, i), r = d.AntRes(1, i);
    if (!u || !r || IsNullValue(r->SgmV) || IsNullValue(u->SgmV)) continue;
    ++tally.cases;
    Statics all = UpperForces(d, *u, 0, 0);
    all += LowerOwnForces(*r);
    ExpectClose(r->SgmV, all.V, "ΣV");
    ExpectClose(r->SgmH, all.H, "ΣH");
    ExpectClose(r->SgmMr - r->SgmMo, all.M, "ΣMr - ΣMo");

    if (d.nWallSecCnt(1) < 1) continue;
    const std::shared_ptr<CWallRes> w = d.pWallRes(1, i, 0);
    if (!w || IsNullValue(w->ForceM) || w->nAForce(14) == 0) continue;
    ++tally.sections;
    // The stem's own items (rows 0 to 9, its loads by their sums) and the
    // upper wall about the middle of the section: M = ΣH·Y - ΣV·X.
    const KutaiPoints p = Outline(d);
    const double ys = WallCheckHeight(d, p, 1, 0);
    const double xr = WallSectionRefX(d, p, 1, ys, WallForceUse::kStem);
    double M = 0;
    for (int k = 0; k <= 9; ++k) {
      if (w->nAForce(k) != 0) M += w->AForceS(k) * w->AForceY(k) - w->AForceN(k) * w->AForceX(k);
    }
    M += w->NiniSgmHY - w->NiniSgmVX;
    M -= UpperForces(d, *u, xr, ys).M;
    ExpectClose(w->ForceM, M, "stem M at section 0");
  }
}

void Calculate(CDocument& d, Tally& tally) {
  test::RecordingSink sink;
  if (d.nWater != 0 && d.nWlvlAuto != 0) CalcWlvlAuto(d);
  CalcAntei(d, 0, 0);
  RunMemberChecks(d);
  CheckWall(d, tally);
}

// Loads on the upper wall in every case: a vertical point load and a
// vertical strip on its crest, a horizontal point load half way up it, and
// the wind on it.
void LoadTheUpperWall(CDocument& d) {
  const KutaiPoints p = Outline(d);
  const double crest = p[9].Y, mid = (p[9].Y + p[10].Y) / 2;
  auto add = [&d](int16_t type, double X1, double X2, double Y1, double Y2, double P1, double P2) {
    test::AddNiniLoad(d, "荷重", type, 3, X1, X2, Y1, Y2, P1, P2);
  };
  add(0, (p[5].X + p[9].X) / 2, 0, crest, 0, 12, 0);
  add(2, p[5].X, p[9].X, crest, crest, 4, 9);
  add(1, 0, 0, mid, 0, 6, 0);
  d.nWind = 0;
  d.WindHight = 1.0;
  d.WindLoad = 3.0;
  d.WindPos = 0.5;
  test::AllLoadsActEverywhere(d);
  for (int32_t i = 0; i < d.nCase(); ++i) d.pCase(i)->nWind = 1;
}

TEST(MixedWallStatics, TheMixedSample) {
  CDocument d;
  variants::Load(d, "mixed");
  Tally tally;
  Calculate(d, tally);
  EXPECT_GT(tally.cases, 0);
  EXPECT_GT(tally.sections, 0);
}

TEST(MixedWallStatics, VariantsOfTheMixedSample) {
  Tally tally;
  for (int method = 0; method < 2; ++method) {
    for (int back = 0; back < 2; ++back) {
      for (int extra = 0; extra < 8; ++extra) {
        CDocument d;
        variants::Load(d, "mixed");
        d.Doatsu = method;
        if (back)
          variants::SetCut(d);
        else
          d.BackType = 0;
        if (extra & 1) variants::SetWater(d);
        variants::SetSeismic(d, (extra & 2) != 0);
        if (extra & 4) LoadTheUpperWall(d);
        SCOPED_TRACE(std::string(method ? "wedge" : "Coulomb") + (back ? " cut" : " embankment") +
                     (extra & 1 ? " water" : "") + (extra & 2 ? " seismic" : "") +
                     (extra & 4 ? " loads on the upper wall" : ""));
        Calculate(d, tally);
      }
    }
  }
  EXPECT_GE(tally.cases, 32);
  EXPECT_GE(tally.sections, 32);
}

TEST(MixedWallStatics, RandomMixedWalls) {
  std::mt19937 rng(65);
  Tally tally;
  for (int k = 0; k < 60; ++k) {
    CDocument d;
    variants::Load(d, "mixed");
    pipeline::RandomizeWall(d, rng);
    if (k % 2) LoadTheUpperWall(d);
    SCOPED_TRACE("random mixed wall " + std::to_string(k));
    Calculate(d, tally);
  }
  EXPECT_GT(tally.cases, 30);
}

}  // namespace
}  // namespace norva
