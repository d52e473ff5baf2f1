// Statics of a mixed wall: the lower wall's sums and its stem's moment close
// on the forces the calculation stored. Each force of the upper wall (its
// body, buoyancy and front soil at their centroids, its earth pressure by its
// components at its point, its water pressures at their heights, its uplift,
// its horizontal loads with their moments moved from its base front) and each
// of the lower wall's own is summed here about the lower toe, independently
// of the calculation's sums; the arbitrary loads are taken from the document
// as entered, each once at its own point, whichever wall counts it. Over the
// mixed sample, a table of variants and random mixed walls.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/member/wall_force.h"
#include "calc/nini_load.h"
#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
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

constexpr double kInfinity = std::numeric_limits<double>::infinity();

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

KutaiOutline Outline(const CDocument& d) { return MakeKutaiOutline(d, 0); }

// The upper wall's stored forces about (xr, yr) in the lower wall's
// coordinates. Its loads' levers are measured from the front of its base on
// the level of its back foot P10 (its face 1 : BlkN carried down from P2),
// and so are its water pressures' heights. Without its earth pressure
// (earth false) where the soil behind it moves with both walls.
Statics UpperForces(const CDocument& d, const CAntRes& u, double xr, double yr, bool earth = true) {
  const KutaiOutline p = Outline(d);
  const double y0 = p.points[10].Y, x0 = p.points[2].X - (p.points[2].Y - p.points[10].Y) * d.BlkN;
  Statics s;
  for (int k = 0; k < 2; ++k)
    s.Force(u.KutaiV(k), u.KutaiXc(k) - xr, u.KutaiH(k), u.KutaiYc(k) - yr);
  s.Force(u.FuryokuV, u.FuryokuXc - xr, u.FuryokuH, u.FuryokuYc - yr);
  for (int j = 0; j < 2; ++j)
    s.Force(u.ZensaiV(j), u.ZensaiXc(j) - xr, u.ZensaiH(j), u.ZensaiYc(j) - yr);
  if (earth)
    s.Force(u.GoverningThrust().Pav, u.GoverningThrust().Pax - xr, u.GoverningThrust().Pah,
            u.GoverningThrust().Pay - yr);
  s.Force(0, 0, -u.Pwf, y0 + u.Pwfy - yr);
  s.Force(0, 0, u.Pwb, y0 + u.Pwby - yr);
  s.Force(-u.YouatsuV, u.YouatsuXc - xr, 0, 0);
  s.Sum(u.HorzLoadSgmV, u.HorzLoadSgmVX + (x0 - xr) * u.HorzLoadSgmV, u.HorzLoadSgmH,
        u.HorzLoadSgmHY + (y0 - yr) * u.HorzLoadSgmH);
  return s;
}

// The lower wall's own stored forces about its toe (its positions are
// measured from there).
Statics LowerOwnForces(const CAntRes& r) {
  Statics s;
  for (int k = 0; k < 2; ++k) s.Force(r.KutaiV(k), r.KutaiXc(k), r.KutaiH(k), r.KutaiYc(k));
  s.Force(r.FuryokuV, r.FuryokuXc, r.FuryokuH, r.FuryokuYc);
  for (int j = 0; j < 2; ++j) s.Force(r.ZensaiV(j), r.ZensaiXc(j), r.ZensaiH(j), r.ZensaiYc(j));
  s.Force(r.GoverningThrust().Pav, r.GoverningThrust().Pax, r.GoverningThrust().Pah,
          r.GoverningThrust().Pay);
  s.Force(0, 0, -r.Pwf, r.Pwfy);
  s.Force(0, 0, r.Pwb, r.Pwby);
  s.Force(-r.YouatsuV, r.YouatsuXc, 0, 0);
  // The soil and loads a governing second slip plane carries.
  if (r.Governing() == CaseMechanism::kSecondPlane) {
    for (const ForceItem& f : {r.SecondPlane.soil[0], r.SecondPlane.soil[1], r.SecondPlane.load})
      s.Force(f.V, f.x, f.H, f.y);
  }
  return s;
}

// The arbitrary loads of case i as entered, about (xr, yr): those whose
// switch `bit` (1 stability, 2 stem) is set and that reach `level` (a load at
// its Y1, a horizontal strip at the height of its resultant). A strip's
// resultant acts at the centroid of its trapezoid, P1 at its first end.
Statics EnteredLoads(const CDocument& d, int32_t i, int16_t bit, double level, double xr,
                     double yr) {
  Statics s;
  for (int16_t n = 0; n < d.nNiniCount(); ++n) {
    const CNini& L = *d.pNini(n);
    if (d.pCase(i)->nNini(n) != 1 || (L.nTarget & bit) == 0) continue;
    const bool strip = L.nType == 2 || L.nType == 3;
    const double a = L.nType == 2 ? L.X1 : L.Y1, b = L.nType == 2 ? L.X2 : L.Y2;
    const double P = strip ? (L.P1 + L.P2) / 2 * std::fabs(b - a) : L.P1;
    const double c = strip ? a + (b - a) * (L.P1 + 2 * L.P2) / (3 * (L.P1 + L.P2)) : 0;
    if ((L.nType == 3 ? c : L.Y1) < level) continue;
    if (L.nType == 0) s.Force(P, L.X1 - xr, 0, 0);
    if (L.nType == 1) s.Force(0, 0, P, L.Y1 - yr);
    if (L.nType == 2) s.Force(P, c - xr, 0, 0);
    if (L.nType == 3) s.Force(0, 0, P, c - yr);
  }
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
    // Every load of the stability switch, wherever it stands, once.
    // Behind a governing second slip plane the upper wall's earth pressure
    // is the soil's inside the body.
    Statics all = UpperForces(d, *u, 0, 0, r->Governing() != CaseMechanism::kSecondPlane);
    all += LowerOwnForces(*r);
    all += EnteredLoads(d, i, 1, -kInfinity, 0, 0);
    ExpectClose(r->SgmV, all.V, "ΣV");
    ExpectClose(r->SgmH, all.H, "ΣH");
    ExpectClose(r->SgmMr - r->SgmMo, all.M, "ΣMr - ΣMo");

    if (d.nWallSecCnt(1) < 1) continue;
    const std::shared_ptr<CWallRes> w = d.pWallRes(1, i, 0);
    if (!w || IsNullValue(w->ForceM) || w->nAForce(14) == 0) continue;
    ++tally.sections;
    // The stem's own items (rows 0 to 9), the loads of the stem switch above
    // the section and the upper wall about the middle of the section:
    // N = ΣV, M = ΣH·Y - ΣV·X.
    const KutaiOutline p = Outline(d);
    const double ys = WallCheckHeight(d, p, 1, 0);
    const double xr = WallSectionRefX(d, p, 1, ys, WallForceUse::kStem);
    Statics above = UpperForces(d, *u, xr, ys);
    above += EnteredLoads(d, i, 2, ys, xr, ys);
    for (int k = 0; k <= 9; ++k) {
      if (w->nAForce(k) != 0)
        above.Force(w->AForceN(k), w->AForceX(k), w->AForceS(k), w->AForceY(k));
    }
    ExpectClose(w->ForceN, above.V, "stem N at section 0");
    ExpectClose(w->ForceM, -above.M, "stem M at section 0");
  }
}

void Calculate(CDocument& d, Tally& tally) {
  test::RecordingSink sink;
  RunCalculation(d);
  RunMemberChecks(d);
  CheckWall(d, tally);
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
        if (extra & 4) variants::LoadTheUpperWall(d);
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
    if (k % 2) variants::LoadTheUpperWall(d);
    SCOPED_TRACE("random mixed wall " + std::to_string(k));
    Calculate(d, tally);
  }
  EXPECT_GT(tally.cases, 30);
}

}  // namespace
}  // namespace norva
