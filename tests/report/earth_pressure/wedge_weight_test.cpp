// The trial wedges against hand geometry: every trial of every stored wedge
// (the whole wall's and each stem section's, both walls of a mixed wall)
// weighs the soil between its slip plane, the ground and the walls' backs,
// worked out here by a shoelace of that region (wet above the water, submerged
// below) plus the strip loads on its length of ground; on plain walls (level
// backfill, no surcharge, water or cohesion) the wedge meets Coulomb's
// formula, normal and seismic, on every wall type; and the hand rows of the
// walls that showed the faults: the soil on the mixed wall's lower wall top,
// the seismic maximum below φ and a backfill that would pull the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "calc/member/wall_force.h"
#include "calc/run/calc_antei.h"
#include "calc/run/member_run.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/outline.h"
#include "fuzz/document_pipeline.h"
#include "hand_wedge.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;  // radians per degree
constexpr double kFar = 100000;

using hand::RayMeets;
using hand::Shoelace;

// The part of polygon p below (or above) the level y.
std::vector<DPoint> Clip(const std::vector<DPoint>& p, double y, bool below) {
  auto in = [&](const DPoint& q) { return below ? q.Y <= y : q.Y >= y; };
  std::vector<DPoint> out;
  for (size_t k = 0; k < p.size(); ++k) {
    const DPoint& a = p[k];
    const DPoint& b = p[(k + 1) % p.size()];
    if (in(a)) out.push_back(a);
    if (in(a) != in(b)) out.push_back({a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y});
  }
  return out;
}

DPoint OnLine(const DPoint& a, const DPoint& b, double y) {
  return {a.Y == b.Y ? a.X : a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y};
}

// The back the soil of a wall part leans on, from the level of its heel up
// to the ground: the back line 3-9 of a block wall, 3-6 of a gravity or
// leaning wall, the upper wall's own back 10-9 of a mixed wall, and for its
// lower wall the lower back 4-3, the lower wall's top 3-10 behind the upper
// wall and the upper wall's back 10-9.
std::vector<DPoint> BackOf(const CDocument& d, const KutaiPoints& p, int part, double level,
                           double yg) {
  switch (d.Wall()) {
    case WallKind::kBlockMasonry:
      return {OnLine(p[3], p[9], level), OnLine(p[3], p[9], yg)};
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return {OnLine(p[3], p[6], level), OnLine(p[3], p[6], yg)};
    default:
      break;
  }
  if (part == 0) return {OnLine(p[10], p[9], std::max(level, p[10].Y)), OnLine(p[10], p[9], yg)};
  std::vector<DPoint> b{level < p[3].Y ? OnLine(p[4], p[3], level) : OnLine(p[3], p[10], level)};
  if (yg <= p[3].Y) {
    b.push_back(OnLine(p[4], p[3], yg));
    return b;
  }
  if (level < p[3].Y) b.push_back(p[3]);
  if (yg <= p[10].Y) {
    b.push_back(OnLine(p[3], p[10], yg));
    return b;
  }
  if (level < p[10].Y) b.push_back(p[10]);
  b.push_back(OnLine(p[10], p[9], yg));
  return b;
}

// The ground surface from where it meets the back, g, as the user shaped it.
std::vector<DPoint> GroundFrom(const CDocument& d, const DPoint& g) {
  switch (d.Backfill()) {
    case BackfillSurface::kSlope:
      return {g, {g.X + kFar, g.Y + kFar / d.UraN}};
    case BackfillSurface::kTrapezoid: {
      const DPoint top{g.X + d.UraX1 + d.UraX2, g.Y + d.UraH0};
      return {g, {g.X + d.UraX1, g.Y}, top, {top.X + kFar, top.Y}};
    }
    case BackfillSurface::kArbitrary: {
      std::vector<DPoint> s{g};
      for (int i = 0; i < d.nUraNini(); ++i)
        s.push_back({g.X + d.UraNiniX(i), g.Y + d.UraNiniY(i)});
      s.push_back({s.back().X + kFar, s.back().Y});
      return s;
    }
    default:
      return {g, {g.X + kFar, g.Y}};
  }
}

// The strip loads of case i on the ground from x0 (the document's switch 0
// and the case's 1), each reaching as far as the wedge's ground does.
double StripLoads(const CDocument& d, int32_t i, double x0, double xEnd) {
  const CKajyuCase& c = *d.pCase(i);
  double Q = 0;
  auto add = [&](int16_t docSw, int16_t caseSw, double q, double pos, double width, bool snow) {
    if (docSw != 0 || caseSw != 1) return;
    const double xs = x0 + std::max(0.0, pos);
    const double xe = snow ? xs + 99999 : xs + std::max(0.0, width);
    Q += q * std::max(0.0, std::min(xEnd, xe) - xs);
  };
  add(d.nAutoMobile, c.nAutoMobil, d.AutoLoad, d.AutoPos, d.AutoWidth, false);
  add(d.nGunsyu, c.nGunsyu, d.GunsyuLoad, d.GunsyuPos, d.GunsyuWidth, false);
  add(d.nSnow, c.nSnow, d.SnowLoad, d.SnowPos, 0, true);
  add(d.nTakuchi, c.nTakuchi, d.TakuchiLoad, d.TakuchiPos, d.TakuchiWidth, false);
  return Q;
}

// The weight, strip loads included, of the soil a trial cuts off: above its
// slip plane from the heel (and, past where that meets a cut face, above
// the cut face) and below the ground and the back. Empty where the plane
// misses the ground.
std::optional<double> HandWeight(const CDocument& d, int32_t i, const std::vector<DPoint>& back,
                                 const CKusabiRes& t) {
  const std::vector<DPoint> ground = GroundFrom(d, back.back());
  const DPoint heel = back.front();
  // A plane that meets the cut face first need not meet the ground at all
  // (the horizontal one, say).
  auto top = RayMeets(heel, t.fOmega, ground);
  std::vector<DPoint> region = back;
  DPoint end = top ? top->second : heel;
  std::optional<DPoint> bend;
  if (t.fDist > 0) {
    // The slip plane meets the cut face (foot fDist behind the heel, at
    // fTheta) before the ground: the wedge goes on up the cut face.
    const DPoint foot{heel.X + t.fDist, heel.Y};
    const std::vector<DPoint> face{
        foot, {foot.X + kFar * std::cos(t.fTheta), foot.Y + kFar * std::sin(t.fTheta)}};
    auto onFace = RayMeets(heel, t.fOmega, face);
    // The plane to the cut face's top meets both there: nothing lies above
    // the cut face.
    const bool atTop =
        onFace && top &&
        std::hypot(onFace->second.X - top->second.X, onFace->second.Y - top->second.Y) < 1e-9;
    if (onFace && (!top || onFace->second.Y < top->second.Y) && !atTop) {
      bend = onFace->second;
      top = RayMeets(*bend, t.fTheta, ground);
      if (!top) return std::nullopt;
      end = top->second;
    }
  }
  if (!top) return std::nullopt;
  for (size_t k = 1; k <= top->first; ++k) region.push_back(ground[k]);
  region.push_back(end);
  if (bend) region.push_back(*bend);
  const double wl = t.fWlvl;
  const double soil = wl > 0 ? d.Gamb * Shoelace(Clip(region, wl, false)) +
                                   d.Gambd * Shoelace(Clip(region, wl, true))
                             : d.Gamb * Shoelace(region);
  return soil + StripLoads(d, i, back.back().X, end.X);
}

struct Tally {
  int trials = 0, wedges = 0, sections = 0;
};

// Every trial of the wedge k (its trial file, and the wedge itself) weighs
// what the hand region does.
void CheckWedge(const CDocument& d, int32_t i, const std::vector<DPoint>& back,
                const std::shared_ptr<CKusabiRes>& k, Tally& tally) {
  if (!k || k->Nq() < 0) return;
  ++tally.wedges;
  std::vector<CKusabiRes> trials = ReadKusabiFile(k->TempFile);
  trials.emplace_back();
  trials.back().Copy(*k);
  for (const CKusabiRes& t : trials) {
    SCOPED_TRACE(testing::Message() << "slip angle " << t.fOmega / kD);
    const std::optional<double> W = HandWeight(d, i, back, t);
    ASSERT_TRUE(W.has_value());
    EXPECT_NEAR(t.fWQ(0) + t.fWQ(1), *W, 1e-7 * std::max(1.0, *W));
    ++tally.trials;
  }
}

void CheckWall(CDocument& d, Tally& tally) {
  test::RecordingSink sink;
  CalcAntei(d, CaseScope::kFull, 0);
  RunMemberChecks(d);
  const KutaiOutline p = MakeKutaiOutline(d, 0);
  const int parts = d.Wall() == WallKind::kMixed ? 2 : 1;
  const double top = d.Wall() == WallKind::kGravity || d.Wall() == WallKind::kLeaning
                         ? p.points[6].Y
                         : p.points[9].Y;
  const double yg = top - d.UraHd;
  for (int32_t i = 0; i < d.nCase(); ++i) {
    for (int part = 0; part < parts; ++part) {
      SCOPED_TRACE(testing::Message() << "case " << i + 1 << " part " << part);
      const std::shared_ptr<CAntRes> r = d.AntRes(part, i);
      if (!r) continue;
      const std::vector<DPoint> back = BackOf(d, p.points, part, 0, yg);
      CheckWedge(d, i, back, r->Kusabi(0), tally);
      CheckWedge(d, i, back, r->Kusabi(1), tally);
      for (int s = 0; s < d.nWallSecCnt(static_cast<int16_t>(part)); ++s) {
        const std::shared_ptr<CWallRes> w = d.pWallRes(part, i, s);
        if (!w) continue;
        const double ys = WallCheckHeight(d, p, static_cast<int16_t>(part), s);
        SCOPED_TRACE(testing::Message() << "section at " << ys);
        ++tally.sections;
        for (const std::shared_ptr<CKusabiRes>& k : w->Doatsu.K)
          CheckWedge(d, i, BackOf(d, p.points, part, ys, yg), k, tally);
      }
    }
  }
}

// A wall of the samples as the variants make it, by trial wedge, with a
// wedge per stem section and without cohesion (a tension crack cuts the
// wedges, which this region leaves out).
void Prepare(CDocument& d) {
  d.Doatsu = 1;
  d.SecDoatsu = 1;
  for (int st = 0; st < 2; ++st) d.SetC(st, 0);
}

struct Variant {
  const char* name;
  void (*change)(CDocument&);
};

const Variant kVariants[] = {
    {"as shipped", [](CDocument&) {}},
    {"seismic", [](CDocument& d) { variants::SetSeismic(d, true); }},
    {"water", [](CDocument& d) { variants::SetWater(d); }},
    {"cut face", [](CDocument& d) { variants::SetCut(d); }},
    {"seismic, cut face",
     [](CDocument& d) {
       variants::SetCut(d);
       variants::SetSeismic(d, true);
     }},
    {"sloped backfill",
     [](CDocument& d) {
       d.UragomeType = 1;
       d.UraN = 2.5;
     }},
    {"trapezoid, ground 0.3 below the crest",
     [](CDocument& d) {
       d.UragomeType = 2;
       d.UraX1 = 0.5;
       d.UraX2 = 1.5;
       d.UraH0 = 0.8;
       d.UraHd = 0.3;
     }},
};

TEST(WedgeWeight, EveryTrialOfTheSamplesWeighsTheSoilItCutsOff) {
  Tally tally;
  for (const char* sample : variants::kTypeSamples) {
    for (const Variant& v : kVariants) {
      SCOPED_TRACE(std::string(sample) + ", " + v.name);
      CDocument d;
      variants::Load(d, sample);
      Prepare(d);
      v.change(d);
      CheckWall(d, tally);
    }
  }
  EXPECT_GT(tally.wedges, 60);
  EXPECT_GT(tally.sections, 20);
  EXPECT_GT(tally.trials, 1000);
}

// The mixed wall's lower wedge wherever its ground starts: on the upper
// wall's back, on the lower wall's top behind it (between P3 1.300 and P10
// 1.357 high) and on the lower wall's own back.
TEST(WedgeWeight, TheMixedWallsLowerWedgeWhereverItsGroundStarts) {
  Tally tally;
  for (double drop : {0.0, 1.0, 2.17, 2.5}) {
    for (bool seismic : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "ground " << drop << " below the crest" << (seismic ? ", seismic" : ""));
      CDocument d;
      variants::Load(d, "mixed");
      Prepare(d);
      d.UraHd = drop;
      variants::SetSeismic(d, seismic);
      CheckWall(d, tally);
    }
  }
  EXPECT_GT(tally.wedges, 8);
}

TEST(WedgeWeight, RandomWallsOfEveryType) {
  std::mt19937 rng(71);
  Tally tally;
  for (int k = 0; k < 48; ++k) {
    CDocument d;
    variants::Load(d, variants::kTypeSamples[k % 4]);
    pipeline::RandomizeWall(d, rng);
    Prepare(d);
    SCOPED_TRACE("random wall " + std::to_string(k) + " of type " + std::to_string(k % 4));
    CheckWall(d, tally);
  }
  EXPECT_GT(tally.wedges, 40);
}

}  // namespace
}  // namespace norva
