// The bounds that let a quiet run of the water-level search leave out the
// second slip plane's search (PlaneCannotGoBelow and the bounds it rests
// on): a bound never claims more than the search finds. Walls: the fixtures
// whose face leans over the heel flatter than the plane, each drawn again at
// random (a fixed seed) in its water level, soil and friction, and worked out
// in full; the plane's least, its thrust at sampled angles and each case's
// sliding resistance are held against the bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "calc/earth_pressure/second_plane.h"
#include "calc/reference_wall.h"
#include "calc/run/calc_antei.h"
#include "calc/run/plane_mechanism.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "dense_cut_face_wedges.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/services.h"

namespace norva {
namespace {

class QuietSink final : public IMessageSink {
 public:
  QuietSink() { SetMessageSink(this); }
  ~QuietSink() override { SetMessageSink(nullptr); }
  MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }
};

std::string Design(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv";
}

// The fixtures with a second slip plane: trial wedges in an embankment and
// behind a cut (apart from the heel and through it), on a level and a keyed
// base, farm roads, road earthworks and ground springs, a mixed wall's lower
// wall, the Coulomb formula on a level and a keyed base; the keyed wall on
// the ordinary reaction also under road earthworks (its key's front on the
// effective width) and residential land (4ΣV/B beyond e = B/3), and with the
// ground's φ before the key far from the base's φB behind it, either way, as
// a keyed wall the digest drew has them.
struct Wall {
  const char* file;
  int32_t guideline = -1;    // the file's own
  double phi = 0, phiB = 0;  // the ground's φ and the base's φB (0: the file's own)
  bool embankment = false;   // the cut back filled as an embankment
};
const Wall kWalls[] = {{"slow_plane_water_search_wedge"},
                       {"second_plane_cut_face_at_heel"},
                       {"slow_plane_water_search_key_springs"},
                       {"slow_keyed_ordinary_reaction"},
                       {"slow_keyed_ordinary_reaction", 2},
                       {"slow_keyed_ordinary_reaction", 4},
                       {"slow_keyed_ordinary_reaction", -1, 40, 22},
                       {"slow_keyed_ordinary_reaction", 2, 22, 40},
                       {"slow_keyed_ordinary_reaction", 4, 22, 40},
                       {"second_plane_coulomb_rise"},
                       {"slow_plane_coulomb_water_search"},
                       {"slow_plane_keyed_two_frictions"},
                       {"slow_plane_search"},
                       {"second_plane_gravity_face_b2000"},
                       {"second_plane_gravity_face_b2400"},
                       {"second_plane_mixed_lower_face_h3_1000"},
                       {"second_plane_road_friction_alone"},
                       {"plane_least_at_end_unsaid"},
                       {"slow_plane_cut_face_keyed"},
                       {"slow_plane_cut_face_keyed_costly"},
                       {"slow_plane_heel_blocks_cannot_stand"}};
constexpr int kDraws = 12;

std::string Named(const Wall& w) {
  std::string name = std::string(w.file) + " " + std::to_string(w.guideline);
  if (w.phi > 0) name += " φ " + std::to_string(w.phi) + " φB " + std::to_string(w.phiB);
  if (w.embankment) name += " embankment";
  return name;
}

// Wall w drawn again: the water level of both states anywhere on the wall
// (taken by every case with water), the backfill's friction within 3°, its
// unit weights within 10 %, the base's friction within 20 %; worked out.
std::unique_ptr<CDocument> Drawn(const Wall& wall, std::mt19937& rng) {
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  auto d = std::make_unique<CDocument>();
  d->FileName = Design(wall.file);
  EXPECT_TRUE(DataFileRead(*d)) << wall.file;
  if (wall.guideline >= 0) {
    // δ1 as the file's own guideline takes it (none outside road
    // earthworks), as the walls were measured under the guideline given.
    d->KiriDlt = d->KiriDltTaken();
    d->Sisin = wall.guideline;
  }
  const double level = uniform(0, d->WallH);
  for (int s = 0; s < 2; ++s) {
    d->SetWatFH(s, level);
    d->SetWatBH(s, level);
  }
  d->nWlvlAuto = 0;
  if (wall.phi > 0) {
    d->SijiFai = wall.phi;
    d->Faib = wall.phiB;
  }
  if (wall.embankment) d->BackType = Code(BackGround::kEmbankment);
  d->Fai += uniform(-3, 3);
  const double weight = uniform(0.9, 1.1);
  d->Gamb *= weight;
  d->Gambd *= weight;
  d->Myu *= uniform(0.8, 1.2);
  QuietSink sink;
  CalcAntei(*d, CaseScope::kFull, 0);
  return d;
}

// Each case of a drawn wall whose plane was worked, with what the plane's
// bounds take of it.
struct PlaneOfCase {
  const CDocument& doc;
  KutaiOutline wall;
  DoatsuCaseInput in;
  const CAntRes* upper;
  const CAntRes& r;
};

template <class F>
void ForEachWorkedPlane(const CDocument& d, F f) {
  const int16_t part = GroundPart(d.Wall());
  const KutaiOutline wall = MakeKutaiOutline(d, 0);
  for (int32_t i = 0; i < d.nCase(); ++i) {
    const CAntRes& r = *d.AntRes(part, i);
    if (!r.SecondPlane.worked) continue;
    const int16_t state = CaseState(d, i);
    const DoatsuCaseInput in{.wall = wall,
                             .cas = i,
                             .state = state,
                             .wl = CaseWaterLevelsOf(d, *d.pCase(i), state).back,
                             .part = part,
                             .scope = CaseScope::kQuiet,
                             .keepTrials = false};
    const CAntRes* upper = IsLowerWall(d.Wall(), part) ? d.AntRes(0, i).get() : nullptr;
    f(PlaneOfCase{d, wall, in, upper, r});
  }
}

// No bound shows the plane's positions above the least its search found;
// where the least stands well above the face's, the bound mostly shows it.
TEST(PlaneBound, NeverAboveThePlanesLeast) {
  std::mt19937 rng(20251214);
  int checked = 0, shownBelow = 0;
  for (const Wall& wall : kWalls) {
    SCOPED_TRACE(Named(wall));
    for (int k = 0; k < 3 * kDraws; ++k) {
      const auto d = Drawn(wall, rng);
      ForEachWorkedPlane(*d, [&](const PlaneOfCase& p) {
        const SecondPlaneRecord& sp = p.r.SecondPlane;
        if (!sp.plane.formed || !IsComputedResult(sp.FsPlane) || sp.FsPlane == kSlideNoForce)
          return;
        SCOPED_TRACE("draw " + std::to_string(k) + " case " + std::to_string(p.in.cas));
        const PlaneCase c{.in = p.in, .upper = p.upper};
        const double least = sp.FsPlane;
        ++checked;
        EXPECT_FALSE(PlaneCannotGoBelow(p.doc, c, p.r, least + 1e-9 * (std::fabs(least) + 1)))
            << "least " << least;
        if (PlaneCannotGoBelow(p.doc, c, p.r, least - 0.2 * std::fabs(least))) ++shownBelow;
      });
    }
  }
  EXPECT_GT(checked, 300);
  // Planes that govern, and the keyed wall on springs, whose resistance
  // the bound takes without the back face's push, keep the most room
  // between the bound and the least.
  EXPECT_GT(shownBelow, checked / 2) << checked;
}

// Where the face's safety lies just below the plane's least, the bound
// mostly shows it on the walls whose planes' thrust grows steeply over the
// range (the mixed wall's lower wall, trial wedges in an embankment and the
// Coulomb formula's walls within 1 %, and keyed walls in an embankment whose
// ground's φ before the key lies far from the base's φB behind it, either
// way, within 2 %: within 1 % their bound mostly works longer than the
// search it would spare, and stops): a quiet run then keeps the face without
// the search.
// Behind a cut face near the heel the planes' thrust does not grow so: on
// each plane the wedge of two blocks peaks where its lower block comes to
// stand, at a different slip angle from plane to plane, and the bound, which
// takes the thrust and the resistance over a stretch of planes apart, shows
// faces further below: within 5 % on the gravity wall, within 20 % on the
// keyed walls of the slow searches, whose planes lie 25 % or more above
// their faces. With the cut face at the heel it shows few within 20 %.
TEST(PlaneBound, ShowsAFaceJustBelowThePlanesLeast) {
  struct Row {
    Wall wall;
    double below;  // the face's safety under the plane's least
  } rows[] = {{{"second_plane_mixed_lower_face_h3_1000"}, 0.01},
              {{"slow_plane_keyed_two_frictions", -1, 0, 0, true}, 0.02},
              {{"slow_plane_keyed_two_frictions", -1, 22, 40, true}, 0.02},
              {{"slow_keyed_ordinary_reaction", 4, 22, 40, true}, 0.01},
              {{"slow_plane_search"}, 0.01},
              {{"second_plane_coulomb_rise"}, 0.01},
              {{"slow_plane_coulomb_water_search"}, 0.01},
              {{"slow_plane_water_search_wedge"}, 0.05},
              {{"slow_plane_cut_face_keyed"}, 0.2},
              {{"slow_plane_cut_face_keyed_costly"}, 0.2},
              {{"slow_plane_heel_blocks_cannot_stand"}, 0.2}};
  std::mt19937 rng(5);
  for (const Row& row : rows) {
    SCOPED_TRACE(Named(row.wall));
    int checked = 0, shown = 0;
    for (int k = 0; k < kDraws; ++k) {
      const auto d = Drawn(row.wall, rng);
      ForEachWorkedPlane(*d, [&](const PlaneOfCase& p) {
        const SecondPlaneRecord& sp = p.r.SecondPlane;
        if (!sp.plane.formed || !IsComputedResult(sp.FsPlane) || sp.FsPlane == kSlideNoForce)
          return;
        ++checked;
        const PlaneCase c{.in = p.in, .upper = p.upper};
        if (PlaneCannotGoBelow(p.doc, c, p.r, sp.FsPlane * (1 - row.below))) ++shown;
      });
    }
    EXPECT_GT(checked, 5);
    EXPECT_GT(shown, checked * 3 / 4) << checked;
  }
}

// The bounds of the plane's thrust over a stretch of angles hold for every
// plane in it (sampled: its ends and five between): the largest is never
// below a plane's thrust and the least never above, and mostly they come
// within half of the sampled ones.
TEST(PlaneBound, ThrustBoundsHoldOnEveryPlaneOfTheStretch) {
  std::mt19937 rng(7);
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  int checked = 0, shownMost = 0, shownLeast = 0;
  for (const Wall& wall : kWalls) {
    SCOPED_TRACE(Named(wall));
    for (int k = 0; k < kDraws / 2; ++k) {
      const auto d = Drawn(wall, rng);
      ForEachWorkedPlane(*d, [&](const PlaneOfCase& p) {
        const GroundOutline g = BackGroundOutline(p.doc, 0, p.wall, p.in.part);
        const std::optional<PlaneBack> b = PlaneBackOf(p.doc, p.in.part, g);
        ASSERT_TRUE(b);
        const double top = p.r.SecondPlane.psiMaxRad;
        for (int s = 0; s < 2; ++s) {
          const double x = uniform(0, top), y = uniform(0, top);
          const double lo = std::min(x, y), hi = std::max(x, y);
          double most = -1, fewest = HUGE_VAL;
          for (int j = 0; j <= 6; ++j) {
            const PlaneAt at = PlaneAtAngle(*b, lo + (hi - lo) * j / 6);
            if (!at.ok) continue;
            const PlaneThrustTerms t = PlaneThrustAt(p.doc, p.in, *b, at);
            if (!t.status) continue;
            most = std::max(most, t.Pa);
            fewest = std::min(fewest, t.Pa);
          }
          if (!(most > 0)) continue;
          SCOPED_TRACE("planes " + std::to_string(lo) + " to " + std::to_string(hi));
          ++checked;
          int64_t work = 0;
          WedgeBoundTrials trials;
          EXPECT_FALSE(
              PlaneThrustsAtMost(p.doc, p.in, *b, lo, hi, most * (1 - 1e-9), work, 100000, trials))
              << "thrust " << most;
          int64_t work2 = 0;
          WedgeBoundTrials trials2;
          if (PlaneThrustsAtMost(p.doc, p.in, *b, lo, hi, 1.5 * most, work2, 100000, trials2))
            ++shownMost;
          int64_t work3 = 0;
          WedgeBoundTrials trials3;
          const double least = PlaneThrustsAtLeast(p.doc, p.in, *b, lo, hi, work3, 100000, trials3);
          EXPECT_LE(least, fewest * (1 + 1e-9) + 1e-9) << "thrust " << fewest;
          if (least > 0.5 * fewest) ++shownLeast;
        }
      });
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_GT(shownMost, checked / 3) << checked;
  EXPECT_GT(shownLeast, checked / 2) << checked;
}

// The bound of the wedges on a cut face holds wherever their blocks stand,
// near the horizontal too: on the cut-face walls drawn, no bound of a plane
// alone, or of a stretch of planes ending at it, claims a thrust below the
// largest of its trials that stand at 2,001 slip angles (DenseCutFaceMost),
// and mostly the bound shows half as much again.
TEST(PlaneBound, CutFaceWedgesThatStandNeverAboveTheBound) {
  const Wall walls[] = {{"slow_plane_cut_face_keyed"},
                        {"slow_plane_cut_face_keyed_costly"},
                        {"slow_plane_water_search_wedge"},
                        {"second_plane_cut_face_at_heel"},
                        {"slow_plane_heel_blocks_cannot_stand"}};
  std::mt19937 rng(29);
  int checked = 0, shown = 0;
  for (const Wall& wall : walls) {
    SCOPED_TRACE(Named(wall));
    for (int k = 0; k < kDraws / 3; ++k) {
      const auto d = Drawn(wall, rng);
      ForEachWorkedPlane(*d, [&](const PlaneOfCase& p) {
        const GroundOutline g = BackGroundOutline(p.doc, 0, p.wall, p.in.part);
        const std::optional<PlaneBack> b = PlaneBackOf(p.doc, p.in.part, g);
        ASSERT_TRUE(b);
        for (int j = 1; j <= 3; ++j) {
          const double psi = p.r.SecondPlane.psiMaxRad * j / 3;
          const PlaneAt at = PlaneAtAngle(*b, psi);
          if (!at.ok) continue;
          const PlaneThrustTerms t = PlaneThrustAt(p.doc, p.in, *b, at);
          const double most = test::DenseCutFaceMost(p.doc, static_cast<int>(at.outline.size()),
                                                     at.outline.data(), t.wedges[0], 2000);
          if (!t.status || !(most > 0)) continue;
          SCOPED_TRACE("plane " + std::to_string(psi) + " case " + std::to_string(p.in.cas));
          ++checked;
          for (const double lo : {psi, 0.8 * psi}) {
            int64_t work = 0;
            WedgeBoundTrials trials;
            EXPECT_FALSE(PlaneThrustsAtMost(p.doc, p.in, *b, lo, psi, most * (1 - 1e-9), work,
                                            int64_t{1} << 40, trials))
                << "planes from " << lo << ", a trial that stands at " << most;
          }
          // A plane within the stretch, whose own face the family's faces
          // cross at other slip angles than the top plane's.
          const PlaneAt inner = PlaneAtAngle(*b, 0.9 * psi);
          if (inner.ok) {
            const PlaneThrustTerms ti = PlaneThrustAt(p.doc, p.in, *b, inner);
            const double mostInner =
                ti.status ? test::DenseCutFaceMost(p.doc, static_cast<int>(inner.outline.size()),
                                                   inner.outline.data(), ti.wedges[0], 2000)
                          : 0.0;
            int64_t work = 0;
            WedgeBoundTrials trials;
            if (mostInner > 0) {
              EXPECT_FALSE(PlaneThrustsAtMost(p.doc, p.in, *b, 0.8 * psi, psi,
                                              mostInner * (1 - 1e-9), work, int64_t{1} << 40,
                                              trials))
                  << "plane " << 0.9 * psi << ", a trial that stands at " << mostInner;
            }
          }
          int64_t work = 0;
          WedgeBoundTrials trials;
          if (PlaneThrustsAtMost(p.doc, p.in, *b, psi, psi, 1.5 * std::max(most, t.Pa), work,
                                 int64_t{1} << 40, trials))
            ++shown;
        }
      });
    }
  }
  EXPECT_GT(checked, 30);
  EXPECT_GT(shown, checked / 2) << checked;
}

// A plane alone shows a least thrust wherever its wedges or the Coulomb
// formula find one, whatever the rounding of its face's angle found from
// where it meets the ground, and never above the thrust (sampled: nine planes
// from the vertical to the flattest).
TEST(PlaneBound, ALeastThrustOnEveryPlaneAlone) {
  std::mt19937 rng(17);
  int checked = 0, shown = 0;
  for (const Wall& wall : kWalls) {
    SCOPED_TRACE(Named(wall));
    for (int k = 0; k < kDraws / 2; ++k) {
      const auto d = Drawn(wall, rng);
      ForEachWorkedPlane(*d, [&](const PlaneOfCase& p) {
        const GroundOutline g = BackGroundOutline(p.doc, 0, p.wall, p.in.part);
        const std::optional<PlaneBack> b = PlaneBackOf(p.doc, p.in.part, g);
        ASSERT_TRUE(b);
        for (int j = 0; j <= 8; ++j) {
          const double psi = p.r.SecondPlane.psiMaxRad * j / 8;
          const PlaneAt at = PlaneAtAngle(*b, psi);
          if (!at.ok) continue;
          const PlaneThrustTerms t = PlaneThrustAt(p.doc, p.in, *b, at);
          if (!t.status || !(t.Pa > 0)) continue;
          SCOPED_TRACE("plane " + std::to_string(psi));
          ++checked;
          int64_t work = 0;
          WedgeBoundTrials trials;
          const double least = PlaneThrustsAtLeast(p.doc, p.in, *b, psi, psi, work, 100000, trials);
          EXPECT_LE(least, t.Pa * (1 + 1e-9) + 1e-9);
          if (least > 0) ++shown;
        }
      });
    }
  }
  EXPECT_GT(checked, 200);
  EXPECT_GT(shown, checked * 9 / 10) << checked;
}

// The resistance's bound lies at or below the resistance every case's
// sliding check found, on the base as it takes the sums; on a keyed base the
// cohesion over the front and the friction on the share of ΣV before and
// behind the key, taken at the case's own resultant, give the check's
// resistance itself.
TEST(PlaneBound, ResistanceNeverAboveTheChecks) {
  std::mt19937 rng(11);
  int checked = 0, fronts = 0, apart = 0;
  for (const Wall& wall : kWalls) {
    SCOPED_TRACE(Named(wall));
    for (int k = 0; k < kDraws; ++k) {
      const auto d = Drawn(wall, rng);
      const int16_t part = GroundPart(d->Wall());
      for (int32_t i = 0; i < d->nCase(); ++i) {
        const CAntRes& r = *d->AntRes(part, i);
        if (!IsComputedResult(r.Hu) || !IsComputedResult(r.Fs) || r.Fs == kSlideNoForce) continue;
        const std::optional<SlideResistanceBound> b =
            SlideResistanceBoundOf(*d, CaseState(*d, i), r.Breadth);
        if (!b) continue;
        SCOPED_TRACE("draw " + std::to_string(k) + " case " + std::to_string(i));
        ++checked;
        const double ct = std::cos(b->incline), st = std::sin(b->incline);
        const double v = r.SgmV * ct + r.SgmH * st, h = r.SgmH * ct - r.SgmV * st;
        // The key's cohesion over the front the case's own resultant leaves.
        const double front = KeyFrontLength(*b, r.D);
        const double hu = b->a0 + b->c * front + std::min(b->a1 * v, b->a2 * v);
        EXPECT_LE(hu, r.Hu + 1e-9 * (std::fabs(r.Hu) + 1));
        EXPECT_NEAR(r.Fs, r.Hu / h, 1e-9 * (std::fabs(r.Fs) + 1));
        if (b->front == KeyFront::kNone) continue;
        ++fronts;
        apart += std::fabs(b->tanFront - b->tanBack) > 0.1;
        const double f = KeyFrontShare(*b, r.D);
        const ValueRange over = KeyFrontShareOver(*b, r.D - 0.01, r.D + 0.01);
        EXPECT_LE(over.lo, f);
        EXPECT_GE(over.hi, f);
        EXPECT_NEAR(b->a0 + b->c * front + v * (b->tanBack + f * (b->tanFront - b->tanBack)), r.Hu,
                    1e-9 * (std::fabs(r.Hu) + 1))
            << "share " << f << " at D " << r.D << " of B " << r.Breadth;
      }
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_GT(fronts, 20);
  EXPECT_GT(apart, 20);
}

// The reference wall (B = 2 m, vertical back face) under guideline g with a
// key at X 0.5 (0.4 wide) on ground of c 5, φ 35°, φB 30° (springs of αE0
// 10000 on a wall 10 m long).
void KeyedReferenceWall(CDocument& d, Guideline g) {
  test::SetReferenceShape(d);
  test::SetReferenceGround(d);
  test::SetReferenceCases(d, false);
  d.Sisin = static_cast<int32_t>(g);
  d.Tokki = 1;
  d.TokX = 0.5;
  d.TokB = 0.4;
  d.SijiC = 5;
  d.Faib = 30;
  d.SijiFai = 35;
  d.SetAE0(0, 10000);
  d.SetAE0(1, 10000);
  d.WallL = 10;
}

// A keyed base with the resultant beyond a third of the base, by hand: the
// reference wall (B 2) with a key at X 0.5, c 5, φB 30°, φ 35°, ΣV 100,
// ΣH 20 at D 0.25 from the toe (e 0.75 > B/3). The ordinary triangle
// 2ΣV/(3D) = 266.67 over 3D = 0.75 carries 88.89 in front of the key and
// 11.11 behind it: Hu = 11.11 tan 30° + 88.89 tan 35° + 0.5 × 5 = 71.156.
// Residential land's bearing check caps the reaction at 4ΣV/B = 200, but the
// sliding resistance takes the same triangle, which carries ΣV. The bound
// counts the front 0.5 the triangle leaves and ΣV on tan 30°: 2.5 + 57.735.
TEST(PlaneBound, ResistanceOfAKeyedBaseBeyondAThirdByHand) {
  struct Row {
    const char* name;
    Guideline guide;
    double hu, bound;
  } rows[] = {
      {"farm roads", Guideline::kFarmRoads, 71.1557, 60.2350},
      {"residential land", Guideline::kResidentialLand, 71.1557, 60.2350},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument d;
    KeyedReferenceWall(d, x.guide);
    CAntRes r;
    r.Breadth = 2;
    r.SgmV = 100;
    r.SgmH = 20;
    r.D = 0.25;
    r.E = 0.75;
    ASSERT_TRUE(CalcJibanHanryoku(d, r, 0));
    ASSERT_TRUE(CalcSlideSafety(d, 0, 0, r));
    EXPECT_NEAR(r.Hu, x.hu, 1e-4);
    const std::optional<SlideResistanceBound> b = SlideResistanceBoundOf(d, 0, 2);
    ASSERT_TRUE(b);
    const double bound = b->a0 + b->c * KeyFrontLength(*b, r.D) + b->a1 * r.SgmV;
    EXPECT_NEAR(bound, x.bound, 1e-4);
    EXPECT_LE(bound, r.Hu);
  }
}

// The bound's terms by hand on the reference wall (B = 2 m, vertical back
// face), rule by rule.
TEST(PlaneBound, ResistanceTermsByRule) {
  const double tan30 = std::tan(30 * 3.14159265358979 / 180);
  const double tan35 = std::tan(35 * 3.14159265358979 / 180);
  struct Row {
    const char* rule;
    Guideline guide;
    bool key, passive, inclined;
    std::optional<SlideResistanceBound> want;
  } rows[] = {
      // cb B + μ V: 10 × 2.
      {"level base", Guideline::kFarmRoads, false, false, false,
       SlideResistanceBound{20, 0.6, 0.6, 0}},
      // The adhesion 10 on B' = B − 2|e|, which may come to nothing, as on
      // a key's front the whole base long.
      {"effective width", Guideline::kRoadEarthworks, false, false, false,
       SlideResistanceBound{0, 0.6, 0.6, 0, KeyFront::kEffectiveWidth, 10, 2, 2, 0.6, 0.6}},
      // Half the passive pressure 8 on top.
      {"passive", Guideline::kFarmRoads, false, true, false, SlideResistanceBound{24, 0.6, 0.6, 0}},
      // The base rises 0.5 over 2: t = atan 0.25, cb B / cos t = 20 / 0.970143.
      {"inclined", Guideline::kFarmRoads, false, false, true,
       SlideResistanceBound{20.615528, 0.6, 0.6, std::atan(0.25)}},
      // V / B' ((s2 + s3) tan φB + s1 tan φ) + s1 c with s1 = min(B', 0.5):
      // the cohesion 5 over the front the resultant leaves on B', the
      // friction between tan 30° and tan 35°.
      {"key, effective width", Guideline::kRoadEarthworks, true, false, false,
       SlideResistanceBound{0, tan30, tan35, 0, KeyFront::kEffectiveWidth, 5, 0.5, 2, tan35,
                            tan30}},
      // No wall calculated stands keyed on ground springs: no bound.
      {"key on springs", Guideline::kLargeBlock, true, false, false, std::nullopt},
      // The ordinary reaction where the base bears carries ΣV: at least
      // ΣV tan 30°, and the cohesion 5 over the front that bears, which the
      // resultant's place decides.
      {"key, ordinary reaction", Guideline::kFarmRoads, true, false, false,
       SlideResistanceBound{0, tan30, tan30, 0, KeyFront::kBearing, 5, 0.5, 2, tan35, tan30}},
      {"key, ordinary reaction, canals", Guideline::kCanals, true, false, false,
       SlideResistanceBound{0, tan30, tan30, 0, KeyFront::kBearing, 5, 0.5, 2, tan35, tan30}},
      // Residential land's cap 4ΣV/B beyond e = B/3 belongs to the bearing
      // check: the reaction carries ΣV as on the others.
      {"key, residential land", Guideline::kResidentialLand, true, false, false,
       SlideResistanceBound{0, tan30, tan30, 0, KeyFront::kBearing, 5, 0.5, 2, tan35, tan30}},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.rule);
    CDocument d;
    KeyedReferenceWall(d, w.guide);
    d.Tokki = w.key ? 1 : 0;
    d.Myu = 0.6;
    d.cb = 10;
    d.nJyudo = w.passive ? 1 : 0;
    d.SetPp(0, 8);
    if (w.inclined) {
      d.nKeisya = Code(BaseSlope::kInclined);
      d.KeisyaH = 0.5;
    }

    const std::optional<SlideResistanceBound> b = SlideResistanceBoundOf(d, 0, 2);
    ASSERT_EQ(b.has_value(), w.want.has_value());
    if (!b) continue;
    EXPECT_NEAR(b->a0, w.want->a0, 1e-6);
    EXPECT_NEAR(b->a1, w.want->a1, 1e-9);
    EXPECT_NEAR(b->a2, w.want->a2, 1e-9);
    EXPECT_NEAR(b->incline, w.want->incline, 1e-12);
    EXPECT_EQ(b->front, w.want->front);
    if (b->front != KeyFront::kNone) {
      EXPECT_EQ(b->c, w.want->c);
      EXPECT_EQ(b->X, w.want->X);
      EXPECT_EQ(b->B, w.want->B);
      EXPECT_NEAR(b->tanFront, w.want->tanFront, 1e-9);
      EXPECT_NEAR(b->tanBack, w.want->tanBack, 1e-9);
    }
  }
}

// The length in front of a key of X 1 on a base B 3 over which the cohesion
// acts, by where the resultant lies (d from the toe). On the ground reaction
// a heel that lifts leaves 3d from the toe, a toe that lifts 3(B − d) from
// the heel, the front bearing X − (B − 3(B − d)); on the effective width B' =
// B − 2|B/2 − d| the front is min(X, B').
TEST(PlaneBound, KeyFrontLengthByWhereTheResultantLies) {
  struct Row {
    const char* name;
    KeyFront front;
    double d, L;
  } rows[] = {
      {"heel lifts short of the key", KeyFront::kBearing, 0.2, 0.6},
      {"heel lifts beyond the key", KeyFront::kBearing, 0.5, 1.0},
      {"middle third", KeyFront::kBearing, 1.5, 1.0},
      {"toe lifts, the key's front within", KeyFront::kBearing, 2.2, 0.4},
      {"toe lifts behind the key", KeyFront::kBearing, 2.5, 0.0},
      {"resultant outside the base", KeyFront::kBearing, -0.1, 0.0},
      {"B' short of the key", KeyFront::kEffectiveWidth, 0.3, 0.6},
      {"B' beyond the key", KeyFront::kEffectiveWidth, 1.5, 1.0},
      {"B' short of the key, heel side", KeyFront::kEffectiveWidth, 2.8, 0.4},
      {"no B'", KeyFront::kEffectiveWidth, 3.2, 0.0},
      {"no front", KeyFront::kNone, 1.5, 0.0},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    SlideResistanceBound b;
    b.front = x.front;
    b.c = 5;
    b.X = 1;
    b.B = 3;
    EXPECT_NEAR(KeyFrontLength(b, x.d), x.L, 1e-12);
  }
}

// The share of ΣV the reaction carries in front of a key of X 1 on a base
// B 3, by where the resultant lies (d from the toe). The ordinary reaction
// per unit of ΣV: while the heel lifts a triangle 3d long, 2 / 3d high at
// the toe, of which u (2 − u) lies within X, u = X / 3d; over the middle
// third the trapezoid q = 1/B + 12 (d − B/2) (x − B/2) / B³, of which
// X / B − 6 (d − B/2) X (B − X) / B³ lies within X; while the toe lifts a
// triangle L = 3(B − d) long from the heel, ((X − B + L) / L)². On the
// effective width B' = B − 2|B/2 − d| the share is min(1, X / B'). Over a
// stretch of d the range of the share: on the ordinary reaction its ends'
// shares, on the effective width down to the share at B/2 between them.
TEST(PlaneBound, KeyFrontShareByWhereTheResultantLies) {
  struct Row {
    const char* name;
    KeyFront front;
    double d, share;
  } rows[] = {
      {"heel lifts, the triangle short of the key", KeyFront::kBearing, 0.2, 1.0},
      {"heel lifts, u 2/3", KeyFront::kBearing, 0.5, 8.0 / 9},
      {"heel just lifts, u 1/3", KeyFront::kBearing, 1.0, 5.0 / 9},
      {"middle third, 1/3 + 6 × 0.3 × 2 / 27", KeyFront::kBearing, 1.2, 1.0 / 3 + 3.6 / 27},
      {"centre", KeyFront::kBearing, 1.5, 1.0 / 3},
      {"toe just lifts, 1/3 − 6 / 27", KeyFront::kBearing, 2.0, 1.0 / 9},
      {"toe lifts, L 2.4", KeyFront::kBearing, 2.2, 1.0 / 36},
      {"toe lifts, the triangle behind the key", KeyFront::kBearing, 2.5, 0.0},
      {"resultant before the toe", KeyFront::kBearing, -0.1, 1.0},
      {"resultant beyond the heel", KeyFront::kBearing, 3.2, 0.0},
      {"B' 0.6 within the key's front", KeyFront::kEffectiveWidth, 0.3, 1.0},
      {"B' 2", KeyFront::kEffectiveWidth, 1.0, 0.5},
      {"B' 3", KeyFront::kEffectiveWidth, 1.5, 1.0 / 3},
      {"B' 0.4, heel side", KeyFront::kEffectiveWidth, 2.8, 1.0},
  };
  SlideResistanceBound b;
  b.c = 5;
  b.X = 1;
  b.B = 3;
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    b.front = x.front;
    EXPECT_NEAR(KeyFrontShare(b, x.d), x.share, 1e-12);
  }
  struct Stretch {
    const char* name;
    KeyFront front;
    double dLo, dHi, lo, hi;
  } stretches[] = {
      {"ordinary reaction across a third", KeyFront::kBearing, 0.5, 1.5, 1.0 / 3, 8.0 / 9},
      {"effective width across the centre", KeyFront::kEffectiveWidth, 1.0, 2.0, 1.0 / 3, 0.5},
      {"effective width on one side", KeyFront::kEffectiveWidth, 0.3, 1.0, 0.5, 1.0},
  };
  for (const Stretch& x : stretches) {
    SCOPED_TRACE(x.name);
    b.front = x.front;
    const ValueRange r = KeyFrontShareOver(b, x.dLo, x.dHi);
    EXPECT_NEAR(r.lo, x.lo, 1e-12);
    EXPECT_NEAR(r.hi, x.hi, 1e-12);
  }
}

// The planes from ψ 0.1 to 0.5 through a heel at (2, 0), whose back rises to
// (−1.5, 3), under a ground that rises to (0.5, 3.6), dips to (1.5, 3.1) and
// rises again: the steeper meets the ground's third stretch at (1.6782,
// 3.2069) (t (cos 0.1 + 0.6 sin 0.1) = 3.4 up the plane), the flatter its
// first at (0.0990, 3.4797) (t (cos 0.5 + 0.3 sin 0.5) = 4.05); every plane
// between meets it between them, within the box of the two and the dip and
// rise between. Where the ground before the steeper plane's top dips below
// the heel there is no box.
TEST(PlaneBound, TopsOfThePlanesLieBetweenTheirEnds) {
  PlaneBack b;
  b.body = {{2, 0}, {-1.5, 3}};
  b.ground = {{-1.5, 3}, {0.5, 3.6}, {1.5, 3.1}, {4, 4.6}, {20, 4.6}};
  const std::optional<PlaneTopsBox> box = PlaneTopsOver(b, PlaneTopAt(b, 0.1), PlaneTopAt(b, 0.5));
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->xLo, 0.099027, 1e-6);
  EXPECT_NEAR(box->xHi, 1.678233, 1e-6);
  EXPECT_NEAR(box->yLo, 3.1, 1e-12);
  EXPECT_NEAR(box->yHi, 3.6, 1e-12);
  for (int j = 0; j <= 20; ++j) {
    const PlaneTop t = PlaneTopAt(b, 0.1 + 0.4 * j / 20);
    ASSERT_TRUE(t.ok);
    EXPECT_GE(t.top.X, box->xLo - 1e-12);
    EXPECT_LE(t.top.X, box->xHi + 1e-12);
    EXPECT_GE(t.top.Y, box->yLo - 1e-12);
    EXPECT_LE(t.top.Y, box->yHi + 1e-12);
  }
  b.ground[2] = {1.5, -0.5};
  EXPECT_FALSE(PlaneTopsOver(b, PlaneTopAt(b, 0.1), PlaneTopAt(b, 0.5)));
}

// The Coulomb formula's walls with a second slip plane, each under variants
// of what the formula reads of a plane: a surcharge near the planes' tops and
// one beyond their reach, a trapezoidal embankment over their tops, a slope
// behind them, the water within the planes and above their tops, the seismic
// state, a submerged unit weight above the wet one.
struct CoulombVariant {
  const char* name;
  double vehicleAt = -1;    // the vehicle load's start behind the face's top (-1: none)
  bool embankment = false;  // 2 m high from 0.3 m behind the face's top, its slope 2 m long
  double slopeN = 0;        // a slope 1:N behind the wall (0: the file's ground)
  double water = 0;         // the water level, a share of the wall's height
  int16_t state = 0;
  double submerged = 0;  // γ' as a share of γ (0: the file's)
};

// The Coulomb formula's thrust on every plane of a stretch (its ends and five
// between) lies within the range its bound gives for the stretch, and acts
// between the shares of the plane's height its point's bound gives; over a
// stretch of a tenth of a degree the range comes within 2 % of the planes'.
TEST(PlaneBound, CoulombThrustRangeHoldsOnEveryPlaneOfTheStretch) {
  const char* walls[] = {"slow_plane_search", "second_plane_coulomb_rise",
                         "plane_least_at_end_unsaid"};
  const CoulombVariant variants[] = {
      {"as the file holds it"},
      {"vehicle near", 0.5},
      {"vehicle beyond the planes' reach", 40},
      {"embankment over the tops", -1, true},
      {"slope 1:2", -1, false, 2},
      {"water within the planes", -1, false, 0, 0.5},
      {"water above the tops", -1, false, 0, 3},
      {"seismic", -1, false, 0, 0.3, 1},
      {"submerged heavier than wet", -1, false, 0, 0.6, 0, 1.2},
  };
  std::mt19937 rng(23);
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  int checked = 0, narrow = 0, close = 0;
  for (const char* file : walls) {
    for (const CoulombVariant& v : variants) {
      SCOPED_TRACE(std::string(file) + ": " + v.name);
      CDocument d;
      d.FileName = Design(file);
      ASSERT_TRUE(DataFileRead(d));
      if (v.vehicleAt >= 0) {
        d.nAutoMobile = static_cast<int16_t>(LoadChoice::kConsidered);
        d.AutoPos = v.vehicleAt;
        d.AutoWidth = 1000;
        d.AutoLoad = 10;
        for (int32_t i = 0; i < d.nCase(); ++i) d.pCase(i)->nAutoMobil = 1;
      }
      if (v.embankment) {
        d.SetBackfill(BackfillSurface::kTrapezoid);
        d.UraH0 = 2;
        d.UraX1 = 0.3;
        d.UraX2 = 2;
      }
      if (v.slopeN > 0) {
        d.SetBackfill(BackfillSurface::kSlope);
        d.UraN = v.slopeN;
      }
      if (v.submerged > 0) d.Gambd = v.submerged * d.Gamb;
      d.SetKh(1, 0.2);
      const int16_t part = GroundPart(d.Wall());
      ASSERT_EQ(EpChoiceOf(d, part).mechanism, EpMechanism::kCoulomb);
      const KutaiOutline wall = MakeKutaiOutline(d, 0);
      const GroundOutline g = BackGroundOutline(d, 0, wall, part);
      const std::optional<PlaneBack> b = PlaneBackOf(d, part, g);
      ASSERT_TRUE(b);
      const DoatsuCaseInput in{.wall = wall,
                               .cas = 0,
                               .state = v.state,
                               .wl = v.water * d.WallH,
                               .part = part,
                               .scope = CaseScope::kQuiet,
                               .keepTrials = false};
      const std::optional<ValueRange> heights = PlaneThrustHeights(d, in);
      ASSERT_TRUE(heights);
      const DPoint heel = b->body.front();
      const double top = std::min(b->face, PlaneFlattest(*b));
      for (int s = 0; s < 6; ++s) {
        const double width = s < 2 ? 0.1 * kCalcDegToRad : uniform(0, top);
        const double lo = uniform(0, top - width), hi = lo + width;
        const std::optional<PlaneTopsBox> box =
            PlaneTopsOver(*b, PlaneTopAt(*b, lo), PlaneTopAt(*b, hi));
        ASSERT_TRUE(box);
        const std::optional<PlaneThrustsBound> bound = PlaneThrustsRange(d, in, *b, lo, hi, *box);
        ASSERT_TRUE(bound);
        const ValueRange* range = &bound->thrust;
        double most = 0, fewest = HUGE_VAL;
        for (int j = 0; j <= 6; ++j) {
          const PlaneAt at = PlaneAtAngle(*b, lo + (hi - lo) * j / 6);
          if (!at.ok) continue;
          const PlaneThrustTerms t = PlaneThrustAt(d, in, *b, at);
          if (!t.status) continue;
          ++checked;
          EXPECT_LE(range->lo, t.Pa);
          EXPECT_GE(range->hi, t.Pa);
          const double share = (t.y - heel.Y) / (at.top.Y - heel.Y);
          EXPECT_GE(share, bound->heights.lo - 1e-12);
          EXPECT_LE(share, bound->heights.hi + 1e-12);
          EXPECT_GE(bound->heights.lo, heights->lo);
          EXPECT_LE(bound->heights.hi, heights->hi);
          most = std::max(most, t.Pa);
          fewest = std::min(fewest, t.Pa);
        }
        if (s < 2 && most > 0) {
          ++narrow;
          close += range->hi <= 1.02 * most && range->lo >= 0.98 * fewest;
        }
      }
    }
  }
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(close, narrow);
}

// What a water-level search keeps of a case's plane from level to level:
// the bound is asked at the first level, and after that where it showed the
// plane at the nearest level that says (the later of two as near), or the
// search found the plane clear of the face there: not at the level after one
// where it failed, nor on down the pass from there until a search finds the
// plane clear, and again where a pass comes back near a level it showed;
// never again once it failed where the search then found the plane well
// clear, or at a second level where it found it clear.
TEST(QuietPlaneMemo, AsksTheBoundOnlyNearLevelsItShowed) {
  struct Asked {
    double level;
    bool failed;
    // Where the bound failed or was not asked, the least safety the search
    // found, the face's being 1 (0: not worked, the bound showed it).
    double plane = 0;
  };
  struct Row {
    const char* name;
    std::vector<Asked> asked;
    double level;
    bool ask;
  } rows[] = {
      {"first level", {}, 4.0, true},
      {"after a level the bound showed", {{4.0, false}}, 3.6, true},
      {"after a level where it failed", {{4.0, false}, {3.6, true}}, 3.2, false},
      {"on down the pass", {{4.0, false}, {3.6, true}}, 0.4, false},
      {"back near a level it showed", {{4.0, false}, {3.6, true}}, 3.9, true},
      {"halfway between, the later", {{4.0, false}, {3.5, true}}, 3.75, false},
      {"failed where the plane governs", {{4.0, true, 0.98}}, 3.6, false},
      {"after a search that found the plane clear",
       {{4.0, true, 0.98}, {3.6, true, 1.02}},
       3.2,
       true},
      {"after a search that found it governing",
       {{4.0, true, 0.98}, {3.6, true, 0.98}},
       3.2,
       false},
      {"failed where the plane stood well clear", {{4.0, false}, {3.6, true, 1.2}}, 3.9, false},
      {"and on down the pass", {{4.0, false}, {3.6, true, 1.2}, {3.2, true, 1.2}}, 3.1, false},
      {"failed where it stood barely clear, then found clear",
       {{4.0, false}, {3.6, true, 1.02}, {3.2, true, 1.06}},
       3.1,
       true},
      {"failed at a second level where it stood clear",
       {{4.0, false}, {3.6, true, 1.02}, {3.2, true, 1.06}, {3.1, true, 1.02}, {2.9, true, 1.06}},
       2.8,
       false},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    QuietPlaneMemo memo;
    for (const Asked& a : x.asked) {
      // The bound asked unless the memo said not to; the search worked
      // where it was not asked or failed.
      const bool asked = memo.AskBound(0, 3, a.level);
      if (asked) memo.Note(0, 3, a.level, a.failed);
      if ((!asked || a.failed) && a.plane > 0) memo.NoteSearch(0, 3, a.level, a.plane, 1.0);
    }
    EXPECT_EQ(memo.AskBound(0, 3, x.level), x.ask);
    // Each case, and each wall part, keeps its own.
    EXPECT_TRUE(memo.AskBound(0, 4, x.level));
    EXPECT_TRUE(memo.AskBound(1, 3, x.level));
  }
}

// The stretches a bound takes first are those it showed at the nearest
// level (the later of two as near), so that a pass coming back up does not
// take the fine ones a level far down needed; a level shown again keeps
// what it showed last.
TEST(QuietPlaneMemo, TakesTheStretchesOfTheNearestLevel) {
  auto stretches = [](int n) {
    std::vector<QuietPlaneMemo::Stretch> s;
    for (int k = 0; k < n; ++k) s.push_back({.a = k * 0.5 / n, .b = (k + 1) * 0.5 / n, .depth = 0});
    return s;
  };
  auto slips = [](double psi) {
    QuietPlaneMemo::Slips s;
    s[psi][{1, 0.0}] = {{0.0, 16.0}};
    return s;
  };
  QuietPlaneMemo memo;
  EXPECT_TRUE(memo.Shown(0, 3, 2.0).empty());
  memo.KeepShown(0, 3, 4.0, stretches(2), slips(0.25));
  memo.KeepShown(0, 3, 0.4, stretches(64), slips(0.5));
  memo.KeepShown(0, 3, 3.5, stretches(4), slips(0.125));
  memo.KeepShown(0, 3, 3.5, stretches(8), slips(0.0625));
  const struct {
    double level;
    size_t count;
    double psi;
  } rows[] = {{3.9, 2, 0.25},    {3.7, 8, 0.0625}, {3.85, 2, 0.25},
              {3.75, 8, 0.0625}, {0.5, 64, 0.5},   {1.9, 64, 0.5}};
  for (const auto& x : rows) {
    SCOPED_TRACE(x.level);
    EXPECT_EQ(memo.Shown(0, 3, x.level).size(), x.count);
    EXPECT_EQ(memo.ShownSlips(0, 3, x.level).count(x.psi), 1u);
    EXPECT_TRUE(memo.Shown(0, 4, x.level).empty());
  }
}

// A quiet run leaves the search out where the plane cannot govern, and
// keeps what the whole search keeps: whether the plane comes out below the
// face (what the case then sets governing) and the safety.
TEST(PlaneBound, AQuietRunKeepsWhatTheWholeSearchKeeps) {
  std::mt19937 rng(3);
  int skipped = 0, compared = 0;
  for (const Wall& wall : kWalls) {
    SCOPED_TRACE(Named(wall));
    for (int k = 0; k < kDraws; ++k) {
      const auto d = Drawn(wall, rng);
      ForEachWorkedPlane(*d, [&](const PlaneOfCase& p) {
        SCOPED_TRACE("draw " + std::to_string(k) + " case " + std::to_string(p.in.cas));
        CAntRes quiet = p.r, whole = p.r;
        TakeSecondPlane(p.doc, {.in = p.in, .upper = p.upper}, quiet);
        TakeSecondPlane(p.doc, {.in = p.in, .upper = p.upper, .wholeSearch = true}, whole);
        ++compared;
        EXPECT_TRUE(whole.SecondPlane.worked);
        EXPECT_EQ(quiet.SecondPlane.belowFace, whole.SecondPlane.belowFace);
        if (!quiet.SecondPlane.worked) {
          ++skipped;
          EXPECT_TRUE(quiet.SecondPlane.flatter);
          EXPECT_FALSE(whole.SecondPlane.belowFace);
          return;
        }
        EXPECT_EQ(quiet.SecondPlane.psiRad, whole.SecondPlane.psiRad);
        EXPECT_EQ(quiet.SecondPlane.FsPlane, whole.SecondPlane.FsPlane);
      });
    }
  }
  EXPECT_GT(compared, 100);
  EXPECT_GT(skipped, compared / 4) << compared;
}

}  // namespace
}  // namespace norva
