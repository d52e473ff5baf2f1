// One trial wedge and the slip-angle search. Expected values are worked out by
// hand from the wedge triangle and, for two-part wedges and an upper-wall
// thrust, by an independent vector solution of the force polygon.
#include "calc/earth_pressure/kusabi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/doatsu.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/temp_files.h"
#include "hand_wedge.h"

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;

// Vertical back face 0..4 m, horizontal backfill running far behind.
std::vector<DPoint> FlatOutline(double H = 4) { return {{0, 0}, {0, H}, {1000, H}}; }

void Soil(CKusabiRes& w, double phi, double delta, double c = 0) {
  w.fFai = phi * kD;
  w.fDelta = delta * kD;
  w.fC = c;
  w.SetNq(0);
}

struct TrialCase {
  const char* what;
  double omega;  // degrees
  double phi, delta, c;
  double dist, thetac, faid;  // cut face
  double kh;
  double Pa;
};

TEST(KusabiTrial, SingleTrialsAgainstHandValues) {
  const KusabiSoil soil{18, 9, 10 * kD};
  const TrialCase cases[] = {
      // W = 18 * 4 * 2.3094 / 2, Pa = W tan 30 = Rankine 48.
      {.what = "plain Rankine",
       .omega = 60,
       .phi = 30,
       .delta = 0,
       .c = 0,
       .dist = 0,
       .thetac = 0,
       .faid = 0,
       .kh = 0,
       .Pa = 48.0},
      // Crack 1.9245 deep at x = 1.19829; W = 63.8934, L = 2.39658.
      {.what = "cohesion with crack",
       .omega = 60,
       .phi = 30,
       .delta = 0,
       .c = 10,
       .dist = 0,
       .thetac = 0,
       .faid = 0,
       .kh = 0,
       .Pa = 12.923089575941052},
      // Slip on the cut face from the heel at 60 deg with 20 deg friction: W tan 40.
      {.what = "slip on the cut face",
       .omega = 60,
       .phi = 30,
       .delta = 0,
       .c = 0,
       .dist = 0,
       .thetac = 60,
       .faid = 20,
       .kh = 0,
       .Pa = 69.76143330294504},
      // Seismic: W sin(w - phi + th) / (cos th cos(w - phi)).
      {.what = "seismic",
       .omega = 60,
       .phi = 30,
       .delta = 0,
       .c = 0,
       .dist = 0,
       .thetac = 0,
       .faid = 0,
       .kh = 0.2,
       .Pa = 18 * 0.5 * 4 * 4 / std::tan(60 * kD) * std::sin(30 * kD + std::atan(0.2)) /
             (std::cos(std::atan(0.2)) * std::cos(30 * kD))},
  };
  for (const TrialCase& c : cases) {
    SCOPED_TRACE(c.what);
    CKusabiRes w;
    Soil(w, c.phi, c.delta, c.c);
    w.fDist = c.dist;
    w.fTheta = c.thetac * kD;
    w.fFaid = c.faid * kD;
    w.fKh = std::atan(c.kh);
    w.fOmega = c.omega * kD;
    auto o = FlatOutline();
    ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiOk);
    EXPECT_NEAR(w.fPa, c.Pa, 1e-7);
  }
}

TEST(KusabiTrial, CrackGeometryAndLengths) {
  const KusabiSoil soil{18, 9, 0};
  CKusabiRes w;
  Soil(w, 30, 0, 10);
  w.fOmega = 60 * kD;
  auto o = FlatOutline();
  KusabiShape sh;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w, &sh), kKusabiOk);
  EXPECT_NEAR(w.fZc, 1.924500897298752, 1e-12);
  EXPECT_NEAR(w.fCrossX, 1.1982899656473927, 1e-9);
  EXPECT_NEAR(w.fCrossY, 2.075499102701248, 1e-9);
  EXPECT_NEAR(w.fL(0), 2.396579931294785, 1e-9);
  EXPECT_NEAR(w.fW(0, 0), 63.89342979031861, 1e-7);
  EXPECT_EQ(w.fL(1), 0.0);
  // The caller's outline is untouched.
  EXPECT_EQ(o[2].X, 1000);
}

TEST(KusabiTrial, TwoPartWedgeMatchesForcePolygon) {
  // Cut face 0.5 m behind the heel at 70 deg, H 6; slip at 45 deg meets it at
  // (0.78613, 0.78613). Independent vector solution: Pa = 113.09857.
  const KusabiSoil soil{18, 9, 10 * kD};
  CKusabiRes w;
  Soil(w, 30, 0);
  w.fDist = 0.5;
  w.fTheta = 70 * kD;
  w.fFaid = 20 * kD;
  w.fOmega = 45 * kD;
  auto o = FlatOutline(6);
  KusabiShape sh;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w, &sh), kKusabiOk);
  EXPECT_EQ(sh.kA, 3);
  EXPECT_NEAR(sh.A[1].X, 0.7861267301273898, 1e-9);
  EXPECT_NEAR(w.fW(0, 0), 79.33972973137105, 1e-7);
  EXPECT_NEAR(w.fW(1, 0), 89.04905588530528, 1e-7);
  EXPECT_NEAR(w.fL(0), 1.1117510834901685, 1e-9);
  EXPECT_NEAR(w.fL(1), 5.548488042304735, 1e-9);
  EXPECT_NEAR(w.fPa, 113.09857077792738, 1e-7);
  // The interface friction must be entered: an unset one is refused, not used.
  const KusabiSoil unset{18, 9, -1.7E+10};
  EXPECT_EQ(KusabiTrial(unset, 3, o.data(), w), kKusabiInvalid);
}

TEST(KusabiTrial, FlatBaseToTheCutFace) {
  // Slip angle 0 with the cut face 1 m behind the heel at 60 deg: part 0 is the
  // 1 x 4 block, part 1 the triangle up the cut face to (3.3094, 4).
  const KusabiSoil soil{18, 9, 10 * kD};
  CKusabiRes w;
  Soil(w, 30, 0);
  w.fDist = 1;
  w.fTheta = 60 * kD;
  w.fFaid = 20 * kD;
  w.fOmega = 0;
  auto o = FlatOutline();
  KusabiShape sh;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w, &sh), kKusabiOk);
  EXPECT_EQ(sh.kA, 3);
  const double run = 4 / std::tan(60 * kD);
  EXPECT_NEAR(w.fW(0, 0), 72, 1e-9);
  EXPECT_NEAR(w.fW(1, 0), 18 * 0.5 * 4 * run, 1e-9);
  EXPECT_NEAR(w.fL(0), 1, 1e-12);
  EXPECT_NEAR(w.fL(1), 4 / std::sin(60 * kD), 1e-9);
  EXPECT_NEAR(w.fCrossX, 1 + run, 1e-9);
  // T0 = 72 sin(-30); T1 = W1 sin40 cos(-40)/cos30; Pa = (T0 + T1)/cos(-30).
  const double w1 = 18 * 0.5 * 4 * run;
  const double t1 = w1 * std::sin(40 * kD) * std::cos(40 * kD) / std::cos(30 * kD);
  EXPECT_NEAR(w.fPa, (72 * std::sin(-30 * kD) + t1) / std::cos(30 * kD), 1e-9);
}

TEST(KusabiTrial, CrackOnSlopingGround) {
  // Ground rising 1:2 from the top of the face; the crack stands where the
  // soil above the slip line is exactly zc deep.
  const KusabiSoil soil{18, 9, 0};
  std::vector<DPoint> o = {{0, 0}, {0, 4}, {100000, 4 + 50000}};
  CKusabiRes w;
  Soil(w, 30, 0, 10);
  w.fOmega = 60 * kD;
  KusabiShape sh;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w, &sh), kKusabiOk);
  ASSERT_EQ(sh.outline.size(), 4u);
  const DPoint T = sh.outline[2], B = sh.outline[3];
  EXPECT_EQ(T.X, B.X);
  EXPECT_NEAR(T.Y - B.Y, w.fZc, 1e-12);
  EXPECT_NEAR(T.Y, 4 + T.X / 2, 1e-12);             // on the ground
  EXPECT_NEAR(B.Y, T.X * std::tan(60 * kD), 1e-9);  // on the slip line
  // Hand: 4 + x/2 - x tan60 = zc.
  EXPECT_NEAR(T.X, (4 - w.fZc) / (std::tan(60 * kD) - 0.5), 1e-9);
}

// A back leaning over the heel, from (0, 0) to (−0.5, 3), level ground at
// 3 m; φ 30°, δ 0 and the cohesion c.
const std::vector<DPoint> kOverhang = {{0, 0}, {-0.5, 3}, {1000, 3}};
CKusabiRes OverhangWedge(double c) {
  CKusabiRes w;
  Soil(w, 30, 0, c);
  w.fAlpha = std::atan(0.5 / 3);
  return w;
}

// A back leaning over the heel, from (0, 0) to (−0.5, 3) (α = atan(0.5/3) =
// 9.4623°), level ground at 3 m, γ 18, φ 30°, δ 0, c 10: the crack 2c/γ·
// tan 60° = 1.9245 m deep. The steepest plane, the vertical through the heel,
// cracks as its neighbours do, zc down from the ground: l = 3 − 1.9245 =
// 1.0755, W = 18 × ½ × 0.5 × 3 = 13.5 (the soil over the back) and P =
// (13.5 sin 60° − 10 × 1.0755 × cos 30°)/cos(60° − 9.4623°) = 3.7403, the
// limit of the planes just flatter (it stood on a slip line of length 0).
TEST(KusabiTrial, TheVerticalPlaneIsTheLimitOfItsNeighbours) {
  const KusabiSoil soil{18, 9, 0};
  const std::vector<DPoint>& o = kOverhang;
  CKusabiRes w = OverhangWedge(10);
  w.fOmega = 90 * kD;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiOk);
  EXPECT_NEAR(w.fL(0), 3 - 2 * 10 / 18.0 * std::tan(60 * kD), 1e-9);
  EXPECT_NEAR(w.fL(0), 1.0755, 1e-4);
  EXPECT_NEAR(w.fW(0, 0), 13.5, 1e-9);
  EXPECT_NEAR(w.fPa, 3.7403, 1e-4);
  CKusabiRes near;
  near.Copy(w);
  near.fOmega = 89.99999 * kD;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), near), kKusabiOk);
  EXPECT_NEAR(near.fL(0), w.fL(0), 1e-6);
  EXPECT_NEAR(near.fPa, w.fPa, 1e-4);
}

// The same back with c 20: the crack 3.849 m is deeper than the 3 m of soil
// over the heel, so no plane cracks and every wedge stays whole (the soil
// over the back in front of the heel rests on the wall, not on the slip
// plane, and its depth down to the slip plane continued below the heel
// cracked the wedges to a foot under the heel). At ω 80°: the plane leaves
// the ground at x = 3/tan 80° = 0.52898; W = 18 × the shoelace of (0, 0)
// (−0.5, 3) (0.52898, 3) = 18 × 1.54347 = 27.7825, l = 3/sin 80° = 3.04628,
// P = (27.7825 sin 50° − 20 × 3.04628 × cos 30°)/cos(50° − 9.4623°) =
// −41.4229.
TEST(KusabiTrial, SoilInFrontOfTheHeelIsNotCrackedBelowIt) {
  const KusabiSoil soil{18, 9, 0};
  const std::vector<DPoint>& o = kOverhang;
  CKusabiRes w = OverhangWedge(20);
  for (const double omega : {80.0, 89.9, 90.0}) {
    SCOPED_TRACE(testing::Message() << "omega " << omega);
    w.fOmega = omega * kD;
    KusabiShape sh;
    ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w, &sh), kKusabiOk);
    EXPECT_GE(w.fCrossY, 0);
    const hand::Wall h{.back = {o[0], o[1]},
                       .ground = {o[1], o[2]},
                       .gamma = 18,
                       .phi = 30,
                       .alpha = std::atan(0.5 / 3) / kD,
                       .c = 20};
    const std::optional<hand::Trial> t = hand::TrialAt(h, omega);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(w.fW(0, 0), t->W, 1e-9);
    EXPECT_NEAR(w.fL(0), t->l, 1e-9);
    EXPECT_NEAR(w.fPa, t->P, 1e-9);
    if (omega == 80) {
      EXPECT_NEAR(w.fW(0, 0), 27.7825, 1e-4);
      EXPECT_NEAR(w.fPa, -41.4229, 1e-4);
    }
  }
}

TEST(KusabiTrial, UpperThrustUsesTheSlipReactionAngle) {
  // Sliding on the cut face (phi0 = 20 deg) with a thrust of 10 at 5 deg.
  // Vector solution of the force polygon: 59.06816.
  const KusabiSoil soil{18, 9, 0};
  CKusabiRes w;
  Soil(w, 30, 0);
  w.fTheta = 60 * kD;
  w.fFaid = 20 * kD;
  w.fOmega = 60 * kD;
  w.nMix = 1;
  w.fAlphaU = 5 * kD;
  w.fPaU = 10;
  auto o = FlatOutline();
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiOk);
  EXPECT_NEAR(w.fPa, 59.06816280608217, 1e-7);
}

TEST(KusabiTrial, LoadsAndWater) {
  const KusabiSoil soil{18, 9, 0};
  auto o = FlatOutline();
  // A strip from x = 1 far out: Q0 = 10 * (2.3094 - 1).
  CKusabiRes w;
  Soil(w, 30, 0);
  w.SetNq(1);
  w.SetfQload(0, 10);
  w.SetfQxs(0, 1);
  w.SetfQxe(0, 1001);
  w.fOmega = 60 * kD;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiOk);
  EXPECT_NEAR(w.fPa, 55.55983064143709, 1e-7);
  EXPECT_NEAR(w.fWQ(0) - w.fW(0, 0), 13.094010767585, 1e-9);

  // A strip that starts beyond the far corner adds nothing.
  w.SetfQxs(0, 3);
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiOk);
  EXPECT_NEAR(w.fPa, 48.0, 1e-9);

  // Water 1.5 m: below it the triangle is 1.5^2 cot60 / 2, above the rest.
  CKusabiRes d;
  Soil(d, 30, 0);
  d.fWlvl = 1.5;
  d.fOmega = 60 * kD;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), d), kKusabiOk);
  const double cot = 1 / std::tan(60 * kD);
  EXPECT_NEAR(d.fW(0, 1), 9 * 1.5 * 1.5 * cot / 2, 1e-9);
  EXPECT_NEAR(d.fW(0, 0), 18 * (16 - 2.25) * cot / 2, 1e-9);

  // Water above the whole wedge: no dry part.
  d.fWlvl = 10;
  ASSERT_EQ(KusabiTrial(soil, 3, o.data(), d), kKusabiOk);
  EXPECT_NEAR(d.fW(0, 0), 0.0, 1e-12);
  EXPECT_NEAR(d.fW(0, 1), 9 * 16 * cot / 2, 1e-9);
}

// The weights above and below the water are those of the split polygons the
// water level cuts (KusabiPolygonSplit), to the last bit, whatever the
// polygon: crossing the level once or four times, a corner on it or within
// the 0.00001 m both parts take, wholly above or below, too few points.
TEST(KusabiTrial, WeightsAreThoseOfTheSplitParts) {
  const std::vector<std::vector<DPoint>> polygons = {
      {{0, 0}, {0, 4}, {3, 4}},                                    // a wedge
      {{0, 0}, {0, 4}, {1, 1}, {2, 4}, {3, 0.5}, {4, 4}, {4, 0}},  // four crossings
      {{0, 0}, {0, 2}, {2, 2}, {2, 0}},                            // a corner on the level
      {{0, 0}, {0, 2.000004}, {2, 2.000004}, {2, 0}},              // within 0.00001 m
      {{0, 3}, {0, 5}, {2, 5}},                                    // above
      {{0, -1}, {0, 1}, {2, 1}},                                   // below
      {{0, 0}, {0, 4}},                                            // no area
  };
  std::vector<std::vector<DPoint>> all = polygons;
  // And polygons of random corners about the level.
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 100000) / 100000.0;
  };
  for (int k = 0; k < 40; ++k) {
    std::vector<DPoint> p;
    const int n = 3 + k % 6;
    for (int i = 0; i < n; ++i) p.push_back({4 * next(), 4 * next()});
    all.push_back(p);
  }
  for (size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE(k);
    for (double level : {-1.0, 0.0, 1.0, 2.0, 2.5}) {
      double dry = 0, sub = 0;
      KusabiPolygonWeight(all[k], level, 19, 10, dry, sub);
      if (level <= 0) {
        EXPECT_EQ(dry, 19 * KusabiPolygonArea(all[k]));
        EXPECT_EQ(sub, 0);
        continue;
      }
      std::vector<DPoint> top, below;
      KusabiPolygonSplit(all[k], level, top, below);
      EXPECT_EQ(dry, 19 * KusabiPolygonArea(top)) << level;
      EXPECT_EQ(sub, 10 * KusabiPolygonArea(below)) << level;
    }
  }
  // The wedge's parts by hand: its slant from (0, 0) to (3, 4) is 1.5 m
  // from the face at 2 m, so below 2 m lies 1.5 × 2 / 2 = 1.5 m², above it
  // the rest of 3 × 4 / 2, 4.5 m².
  double dry = 0, sub = 0;
  KusabiPolygonWeight(polygons[0], 2, 1, 1, dry, sub);
  EXPECT_NEAR(sub, 1.5, 1e-12);
  EXPECT_NEAR(dry, 4.5, 1e-12);
}

TEST(KusabiTrial, NoWedgeCases) {
  const KusabiSoil soil{18, 9, 0};
  auto o = FlatOutline();
  CKusabiRes w;
  Soil(w, 30, 20);
  // cos(omega - phi - alpha - delta) = 0: no wedge and Pa 0.
  w.fOmega = 60 * kD;
  w.fAlpha = -80 * kD;
  w.fPa = 5;
  EXPECT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiNone);
  EXPECT_EQ(w.fPa, 0.0);
  // A slip line pointing down never meets the ground.
  w.fAlpha = 0;
  w.fOmega = -10 * kD;
  EXPECT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiNone);
}

// A trial of the table below: its record on a back ground.
struct ScratchRow {
  const char* name;
  double H;                   // the vertical back's height, level ground behind
  double phi, c;              // degrees, kN/m²
  double dist, thetac, faid;  // the cut face (m, degrees)
  bool twoPartsAtHeel;
  double kh, wlvl;
  double omega;  // degrees
};

// What a trial gives: its answer, the record's results and the shape.
struct ScratchOutcome {
  int16_t r = -1;
  std::vector<double> results;
  KusabiShape shape;
};

// withShape: the shape is asked for, as the tests and figures ask; a search
// asks for none, and its trial leaves its shape's lists in the scratch.
ScratchOutcome RunScratchRow(const KusabiSoil& soil, const ScratchRow& row, bool withShape = true) {
  CKusabiRes w;
  Soil(w, row.phi, 0, row.c);
  w.fDist = row.dist;
  w.fTheta = row.thetac * kD;
  w.fFaid = row.faid * kD;
  w.twoPartsAtHeel = row.twoPartsAtHeel;
  w.fKh = std::atan(row.kh);
  w.fWlvl = row.wlvl;
  w.fOmega = row.omega * kD;
  const std::vector<DPoint> o = FlatOutline(row.H);
  ScratchOutcome out;
  out.r = KusabiTrial(soil, 3, o.data(), w, withShape ? &out.shape : nullptr);
  out.results = {w.fPa,      w.fZc,      w.fL(0),    w.fL(1),    w.fCrossX, w.fCrossY,
                 w.fW(0, 0), w.fW(0, 1), w.fW(1, 0), w.fW(1, 1), w.fWQ(0),  w.fWQ(1)};
  return out;
}

void ExpectSamePoint(const DPoint& a, const DPoint& b) {
  EXPECT_EQ(a.X, b.X);
  EXPECT_EQ(a.Y, b.Y);
}

void ExpectSamePoints(const std::vector<DPoint>& a, const std::vector<DPoint>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) ExpectSamePoint(a[k], b[k]);
}

// The two shapes hold the same values, to the bit. The bindings name every
// field: one added to KusabiShape (or to its blocks' forces) and not to them
// stops this compiling.
void ExpectSameShape(const KusabiShape& a, const KusabiShape& b) {
  const auto& [kA, A, outline, P1, P2, phi1, c1, phi2, c2, alongCut, blocks] = a;
  const auto& [kA_, A_, outline_, P1_, P2_, phi1_, c1_, phi2_, c2_, alongCut_, blocks_] = b;
  EXPECT_EQ(kA, kA_);
  for (int k = 0; k < 3; ++k) ExpectSamePoint(A[k], A_[k]);
  ExpectSamePoints(outline, outline_);
  ExpectSamePoints(P1, P1_);
  ExpectSamePoints(P2, P2_);
  EXPECT_EQ(phi1, phi1_);
  EXPECT_EQ(c1, c1_);
  EXPECT_EQ(phi2, phi2_);
  EXPECT_EQ(c2, c2_);
  EXPECT_EQ(alongCut, alongCut_);
  ASSERT_EQ(blocks.has_value(), blocks_.has_value());
  if (!blocks) return;
  const auto& [E, N1, N2, rounding, stands] = *blocks;
  const auto& [E_, N1_, N2_, rounding_, stands_] = *blocks_;
  EXPECT_EQ(E, E_);
  EXPECT_EQ(N1, N1_);
  EXPECT_EQ(N2, N2_);
  EXPECT_EQ(rounding, rounding_);
  EXPECT_EQ(stands, stands_);
}

// A trial works in an outline and shape its thread keeps from one trial to
// the next, and keeps nothing of the trial before: after any other trial it
// gives the answer, results and shape it gives on a thread of its own, where
// nothing ran before it. The trial before runs as a search runs it, without
// asking for its shape: one that asks takes the shape's lists out of the
// scratch and leaves them empty for the next. The rows leave what a trial
// may leave: the blocks' forces of a wedge on a cut face, the plane along a
// cut face through the heel, a third corner, a tension crack, water.
TEST(KusabiTrial, ATrialKeepsNothingOfTheTrialBeforeItOnItsThread) {
  const KusabiSoil soil{18, 9, 10 * kD};
  const ScratchRow rows[] = {
      {"one block", 4, 30, 0, 0, 0, 0, false, 0, 0, 60},
      {"a tension crack", 4, 30, 10, 0, 0, 0, false, 0, 0, 60},
      {"two blocks on a cut face apart", 6, 30, 0, 0.5, 70, 20, false, 0, 0, 45},
      {"along the cut face through the heel", 4, 30, 0, 0, 60, 20, false, 0, 0, 60},
      {"the two blocks' limit at the heel", 6, 30, 0, 0, 70, 20, true, 0, 0, 45},
      {"seismic, in water", 4, 30, 0, 0, 0, 0, false, 0.2, 1.5, 50},
  };
  bool blocks = false, along = false, third = false;
  for (const ScratchRow& row : rows) {
    ScratchOutcome alone;
    std::thread([&] { alone = RunScratchRow(soil, row); }).join();
    blocks = blocks || alone.shape.blocks.has_value();
    along = along || alone.shape.alongCut;
    third = third || alone.shape.kA == 3;
    for (const ScratchRow& before : rows) {
      SCOPED_TRACE(std::string(before.name) + ", then " + row.name);
      ScratchOutcome after;
      std::thread([&] {
        RunScratchRow(soil, before, false);
        after = RunScratchRow(soil, row);
      }).join();
      EXPECT_EQ(after.r, alone.r);
      EXPECT_EQ(after.results, alone.results);
      ExpectSameShape(after.shape, alone.shape);
    }
  }
  // The rows leave what they are there for.
  EXPECT_TRUE(blocks);
  EXPECT_TRUE(along);
  EXPECT_TRUE(third);
}

// Reset puts every field back as a new shape has it, the lists emptied but
// keeping their room. The trials above cannot show every field: a trial sets
// the corner count and the strengths itself, and works its outline apart
// from the shape's.
TEST(KusabiShape, ResetPutsEveryFieldBackAndKeepsTheListsRoom) {
  KusabiShape g;
  g.kA = 3;
  g.A[0] = {1, 2};
  g.A[1] = {3, 4};
  g.A[2] = {5, 6};
  g.outline = {{0, 0}, {0, 4}, {9, 4}};
  g.P1 = {{0, 0}, {0, 4}, {2, 4}};
  g.P2 = {{2, 4}, {3, 4}, {3, 5}};
  g.phi1 = 0.5;
  g.c1 = 10;
  g.phi2 = 0.3;
  g.c2 = 5;
  g.alongCut = true;
  g.blocks = KusabiBlockForces{.E = 1, .N1 = 2, .N2 = 3, .rounding = 4, .stands = false};
  const size_t room[] = {g.outline.capacity(), g.P1.capacity(), g.P2.capacity()};
  g.Reset();
  ExpectSameShape(g, KusabiShape{});
  EXPECT_EQ(g.outline.capacity(), room[0]);
  EXPECT_EQ(g.P1.capacity(), room[1]);
  EXPECT_EQ(g.P2.capacity(), room[2]);
}

struct SearchCase {
  const char* what;
  double phi, delta, kh, wlvl;
  double Ka;         // from the independent wedge maximum
  double weightSum;  // gamma (H^2 - hw^2)/2 + gamma' hw^2 / 2
};

TEST(SearchOmega, ReproducesCoulombOnPlainWall) {
  const KusabiSoil soil{18, 9, 0};
  auto o = FlatOutline();
  const SearchCase cases[] = {
      {.what = "dry, wall friction",
       .phi = 30,
       .delta = 20,
       .kh = 0,
       .wlvl = 0,
       .Ka = 0.297314,
       .weightSum = 144},
      {.what = "seismic",
       .phi = 30,
       .delta = 15,
       .kh = 0.2,
       .wlvl = 0,
       .Ka = 0.452032,
       .weightSum = 144},
      {.what = "water 1.5 m",
       .phi = 30,
       .delta = 20,
       .kh = 0,
       .wlvl = 1.5,
       .Ka = 0.297314,
       .weightSum = (18 * (16 - 2.25) + 9 * 2.25) / 2},
      {.what = "Rankine",
       .phi = 30,
       .delta = 0,
       .kh = 0,
       .wlvl = 0,
       .Ka = 1.0 / 3.0,
       .weightSum = 144},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.what);
    CKusabiRes w;
    Soil(w, c.phi, c.delta);
    w.fKh = std::atan(c.kh);
    w.fWlvl = c.wlvl;
    KusabiSearch s{.count = -1};
    ASSERT_EQ(SearchOmega(soil, 3, o.data(), w, s), 0);
    EXPECT_EQ(s.upper, 89);
    // The flattest admissible plane: φ − θ, θ = atan kh (11.31° for 0.2).
    EXPECT_NEAR(s.lower, c.phi - std::atan(c.kh) / kD, 1e-9);
    // The 0.2 deg grid is within 1e-4 of the true maximum here.
    EXPECT_NEAR(w.fPa, c.Ka * c.weightSum, 1e-4 * w.fPa);
    EXPECT_LE(w.fPa, c.Ka * c.weightSum + 1e-6);
    // The list holds the 11 trials of the 0.2 deg pass.
    EXPECT_EQ(s.count, 11);
    ASSERT_EQ(s.trials.size(), 11u);
    for (int i = 0; i < s.count; ++i) EXPECT_LE(s.trials[i]->fPa, w.fPa);
  }
}

TEST(SearchOmega, PassesAndBounds) {
  const KusabiSoil soil{18, 9, 0};
  auto o = FlatOutline();
  CKusabiRes w;
  Soil(w, 30, 0);
  // Rankine: best at exactly 60 deg; second pass 61 .. 59 in 0.2 steps.
  KusabiSearch search;
  ASSERT_EQ(SearchOmega(soil, 3, o.data(), w, search), 0);
  EXPECT_NEAR(w.fOmega, 60 * kD, 1e-9);
  EXPECT_NEAR(w.fPa, 48.0, 1e-9);
  EXPECT_NEAR(search.trials.front()->fOmega, 61 * kD, 1e-9);
  EXPECT_NEAR(search.trials.back()->fOmega, 59 * kD, 1e-7);

  // Bounds that leave nothing: result 1, nothing tried, list untouched.
  KusabiSearch keep{.upper = 20, .count = 7};
  EXPECT_EQ(SearchOmega(soil, 3, o.data(), w, keep), 1);
  EXPECT_EQ(keep.count, 7);

  // A clipped bracket (best at the upper bound) runs one 0.1 deg pass of 11.
  CKusabiRes s;
  Soil(s, 30, 0);
  search.upper = 45;
  search.lower = -1000;
  ASSERT_EQ(SearchOmega(soil, 3, o.data(), s, search), 0);
  EXPECT_NEAR(s.fOmega, 45 * kD, 1e-9);
  EXPECT_EQ(search.count, 11);
  EXPECT_NEAR(search.trials.back()->fOmega, 44 * kD, 1e-7);
}

// A heavy strip (10000 kN/m² over 0.03 m at the top of a vertical 4 m back,
// φ 30°, δ 0) makes P = (W + Q)·tan(ω − 30°) grow up to the plane that
// leaves the ground at the strip's end, tan ω = 4 / 0.03 (89.5703°): the
// first pass ends on its whole-degree top 89° (P = (18·½·4·4/tan 89° +
// 300)·tan 59° = (2.5135 + 300)·1.66428 = 503.467) and the search goes on to
// the vertical, the steepest plane clear of the back; its 0.2° pass finds
// 89.4°, (18·½·4·4·tan 0.6° + 300)·tan 59.4° = 509.822, and between its
// rows the plane through the strip's end: (18·½·4·0.03 + 300)·tan 59.5703°
// = 301.08 × 1.702436 = 512.569, which joins the trials. The slip angles
// the search may try, which a bound of its wedges covers, reach that far:
// 30° (φ) to 90°, not the first pass's 89°.
TEST(SearchOmega, ALargestForceOnTheWholeDegreeTopGoesOnToTheSteepestPlane) {
  const KusabiSoil soil{18, 9, 0};
  auto o = FlatOutline();
  CKusabiRes w;
  Soil(w, 30, 0);
  w.SetNq(1);
  w.SetfQload(0, 10000);
  w.SetfQxs(0, 0);
  w.SetfQxe(0, 0.03);
  KusabiSearch search;
  const KusabiAngleRange tried = KusabiSearchedAngles(search, w.fAlpha, w.fFai, w.fKh);
  EXPECT_NEAR(tried.lo, 30, 1e-9);
  EXPECT_EQ(tried.hi, 90);
  ASSERT_EQ(SearchOmega(soil, 3, o.data(), w, search), 0);
  EXPECT_NEAR(search.upper, 90, 1e-9);
  EXPECT_NEAR(w.fOmega / kD, std::atan(4 / 0.03) / kD, 1e-5);
  EXPECT_NEAR(w.fPa, 512.569, 1e-3);
  EXPECT_NEAR(search.lower, 30, 1e-9);
  // The 11 rows of the 0.2° pass and the plane between them.
  ASSERT_EQ(search.count, 12);
  EXPECT_NEAR(search.trials.back()->fPa, w.fPa, 1e-12);
  EXPECT_GE(search.lower, tried.lo);
  EXPECT_LE(search.upper, tried.hi);
}

// Between the rows of its last pass the search finds the largest force of
// every plane to its table's 0.001 kN/m: a vertical back 4 m high (γ 18,
// φ 30°, δ 0) under ground that runs level for 1 m, rises 1 : 1 by 1 m and
// runs on level (P has a corner at the planes through the ground's corners),
// with strips of 100 kN/m² from 0.5 m to 1.5 m and of 20 kN/m² from 2.5 m on
// (the first strip, taken by the metre of ground the wedge covers, makes a
// sharp peak); normal and seismic (θ = atan 0.2). Each against the largest
// of a 0.0005° scan by the hand wedge: normal 132.569 at 71.565° (the rows of
// 0.2° gave 132.319), seismic 167.304 at 52.745°.
TEST(SearchOmega, TheLargestForceOfAllPlanesToThePrintedPrecision) {
  const KusabiSoil soil{18, 9, 0};
  const std::vector<DPoint> o = {{0, 0}, {0, 4}, {1, 4}, {2, 5}, {100002, 5}};
  hand::Wall h{.back = {{0, 0}, {0, 4}},
               .ground = {{0, 4}, {1, 4}, {2, 5}, {100002, 5}},
               .gamma = 18,
               .phi = 30,
               .strips = {{100, 0.5, 1.5}, {20, 2.5, 100002}}};
  for (const double kh : {0.0, 0.2}) {
    SCOPED_TRACE(testing::Message() << "kh " << kh);
    h.theta = std::atan(kh) / kD;
    CKusabiRes w;
    Soil(w, 30, 0);
    w.fKh = std::atan(kh);
    w.SetNq(2);
    for (int k = 0; k < 2; ++k) {
      w.SetfQload(k, h.strips[k].q);
      w.SetfQxs(k, h.strips[k].xs);
      w.SetfQxe(k, h.strips[k].xe);
    }
    KusabiSearch s;
    ASSERT_EQ(SearchOmega(soil, 5, o.data(), w, s), 0);
    const hand::Largest m = hand::Scan(h, 30 - h.theta, 90, 0.0005);
    EXPECT_NEAR(w.fPa, m.P, kKusabiRefineGain);
    // On the hand wedge's curve at its own angle, between the scan's planes.
    const std::optional<hand::Trial> at = hand::TrialAt(h, w.fOmega / kD);
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(w.fPa, at->P, 1e-9);
    // The adopted wedge is a row of the table.
    bool listed = false;
    for (int i = 0; i < s.count; ++i) listed = listed || s.trials[i]->fPa == w.fPa;
    EXPECT_TRUE(listed);
  }
}

// The flattest plane a search admits is φ − θ; the steepest from the heel
// clears every point of the back: the mixed sample's lower wall from its
// heel (2, 0) by P3 (1.3, 1.3), P10 (1.04292, 1.35713) and the crest P9
// (1.78102, 3.5) at atan2(3.5, −0.21898) = 93.58°, so the vertical bounds
// it; the same wall on a heel at (1.6, 0) at atan2(3.5, 0.18102) = 87.039°,
// beyond which a plane would cut the upper wall.
TEST(SearchOmega, TheAdmissiblePlanes) {
  EXPECT_NEAR(KusabiFlattestOmega(30 * kD, std::atan(0.2)), 30 - 11.309932474, 1e-8);
  EXPECT_NEAR(KusabiFlattestOmega(38.4 * kD, 0), 38.4, 1e-12);
  const DPoint p3{1.3, 1.3}, p10{1.0429227372, 1.3571282806}, p9{1.7810197731, 3.5};
  EXPECT_EQ(KusabiSteepestOmega({{2, 0}, p3, p10, p9, {100001.78, 3.5}}, 3), 90);
  EXPECT_NEAR(KusabiSteepestOmega({{1.6, 0}, p3, p10, p9, {100001.78, 3.5}}, 3), 87.039304, 1e-6);
  // A plain back: the plane along it, 90 + α.
  EXPECT_NEAR(KusabiSteepestOmega(FlatOutline(), 1), 90, 1e-12);
  EXPECT_NEAR(KusabiSteepestOmega({{0, 0}, {1, 4}, {1000, 4}}, 1), 90 - std::atan(0.25) / kD, 1e-9);
}

// A vertical back 3 m high (γ 18, φ 30°, δ 0) under ground that rises at β
// without end (the back ground's last stretch, kBackGroundFar long):
// - normal, 1:2 (β 26.565°, flatter than φ): Coulomb's Ka = cos²φ / (1 +
//   √(sin φ sin(φ − β) / cos β))² = 0.75 / (1 + √(0.5 × 0.059915 /
//   0.894427))² = 0.535898, P = ½ × 18 × 9 × 0.535898 = 43.4078 at ω 45°;
// - seismic kh 0.2 (θ 11.310°), 1:2: steeper than φ − θ = 18.690°, the plane
//   just above β leaves the ground ever further out, W = ½γH²/(tan ω −
//   tan β) grows without bound and sin(ω − φ + θ) stays above sin 7.875°:
//   no largest force;
// - seismic, β = φ − θ + 0.003°: the same, if slowly (sin 0.003° per metre
//   of wedge): no largest force, where the search's flattest row (18.821°,
//   P 171.72 on a 1,473 m slip line) stood for one;
// - seismic, β = φ − θ exactly: the force rises toward Coulomb's limit for
//   β ≥ φ − θ (sin(φ − β − θ) taken as 0), Ka = cos²(φ − θ)/cos²θ =
//   0.933205, P = 75.5896, as ω falls to β, and no plane attains it (the
//   search's nearest, 18.821°, gives 75.4966): no largest force either;
// - seismic, β = φ − θ − 0.1° = 18.590°: every plane meets the ground, and
//   Mononobe-Okabe's Ka = cos²(φ − θ) / (cos²θ (1 + √(sin φ sin(φ − β − θ)
//   / (cos θ cos β)))²) gives P = ½ × 18 × 9 × Ka = 71.1617 at 21.887°;
// - seismic 1:2 with c 20: the crack 2c/γ·tan 60° = 3.849 m is deeper than
//   the soil, and far out the cohesion c·cos φ / cos β = 19.365 per metre
//   outweighs the drive γ·H/2·sin(β − φ + θ)/cos θ = 27 × 0.137012 /
//   0.980581 = 3.773: the slope stands, the force falls toward it, and the
//   largest force lies elsewhere;
// - seismic 1:2 behind a cut face 0.5 m from the heel at 60° (φ' 20°, δk
//   10°): the planes up to the cut face's top meet the cut face, whose wedges
//   stay within it however near the slope they run: a largest force.
TEST(SearchOmega, GroundRisingWithoutEndAtOrAboveTheFlattestPlaneHasNoMaximum) {
  const KusabiSoil soil{18, 9, 0};
  const double th = std::atan(0.2), limit = 30 * kD - th;
  auto outline = [](double beta) {
    return std::vector<DPoint>{
        {0, 0}, {0, 3}, {kBackGroundFar, 3 + kBackGroundFar * std::tan(beta)}};
  };
  struct Row {
    const char* what;
    double beta, theta, c;
    int16_t result;
    double Pa;
  } rows[] = {
      {"normal, 1:2", std::atan(0.5), 0, 0, 0, 43.4078},
      {"seismic, 1:2", std::atan(0.5), th, 0, kKusabiSearchEndless, 0},
      {"seismic, 0.003 deg above phi - theta", limit + 0.003 * kD, th, 0, kKusabiSearchEndless, 0},
      {"seismic, at phi - theta", limit, th, 0, kKusabiSearchEndless, 0},
      {"seismic, 0.1 deg below phi - theta", limit - 0.1 * kD, th, 0, 0, 71.1617},
      {"seismic, 1:2, cohesive", std::atan(0.5), th, 20, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::vector<DPoint> o = outline(r.beta);
    CKusabiRes w;
    Soil(w, 30, 0, r.c);
    w.fKh = r.theta;
    KusabiSearch s;
    ASSERT_EQ(SearchOmega(soil, 3, o.data(), w, s), r.result);
    if (r.result == kKusabiSearchEndless) {
      EXPECT_NEAR(w.endlessRise, r.beta / kD, 1e-9);
      EXPECT_FALSE(KusabiHasMaximum(w));
      continue;
    }
    EXPECT_EQ(w.endlessRise, -1000);
    if (r.c > 0) continue;
    EXPECT_NEAR(w.fPa, r.Pa, 1e-4 * r.Pa);
    const hand::Wall h{.back = {{0, 0}, {0, 3}},
                       .ground = {o[1], o[2]},
                       .gamma = 18,
                       .phi = 30,
                       .theta = r.theta / kD};
    EXPECT_NEAR(w.fPa, hand::Scan(h, s.lower, 89, 0.0005).P, kKusabiRefineGain);
  }
  const std::vector<DPoint> o = outline(std::atan(0.5));
  const KusabiSoil cut{18, 9, 10 * kD};
  CKusabiRes w;
  Soil(w, 30, 0);
  w.fKh = th;
  w.fDist = 0.5;
  w.fTheta = 60 * kD;
  w.fFaid = 20 * kD;
  // The cut face meets the slope where 3 + x/2 = (x − 0.5)·tan 60°.
  const double x = (3 + 0.5 * std::tan(60 * kD)) / (std::tan(60 * kD) - 0.5);
  KusabiSearch s{.upper = std::atan2(3 + x / 2, x) / kD, .lower = 0};
  EXPECT_EQ(SearchOmega(cut, 3, o.data(), w, s), 0);
  EXPECT_TRUE(KusabiHasMaximum(w));
}

// A back overhanging the heel bounds the planes from above: α -69.5° from
// the heel (0, 0) to its top (3 tan 69.5° = 8.037, 3) lets the search try
// 15° (φ) to 20° (90° + α cut). A ground rising from the top without end
// at 1 : 2 (26.565051°), more steeply than those, never meets them, and the
// steeper planes the back leaves out would find the force growing toward it:
// the ground is why no wedge forms, and the cause says so. At 1 : 5
// (11.309932°), flatter than φ, every plane meets it.
TEST(SearchOmega, PlanesUnderAGroundSteeperThanThemAllNameTheGround) {
  const KusabiSoil soil{18, 9, 0};
  const double top = 3 * std::tan(69.5 * kD);
  struct Row {
    const char* what;
    double n;  // the ground's 1 : n
    int16_t result;
    double rise;  // unreachedRise
  } rows[] = {
      {"1:2, steeper than phi and than every plane", 2, 1, 26.565051},
      {"1:5, flatter than phi", 5, 0, -1000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::vector<DPoint> o = {
        {0, 0}, {top, 3}, {top + kBackGroundFar, 3 + kBackGroundFar / r.n}};
    CKusabiRes w;
    Soil(w, 15, 10);
    w.fAlpha = -69.5 * kD;
    KusabiSearch s;
    ASSERT_EQ(SearchOmega(soil, 3, o.data(), w, s), r.result);
    EXPECT_NEAR(w.unreachedRise, r.rise, 1e-6);
    if (r.result == 0) continue;
    // The record as a run keeps it: no force, the range searched.
    w.fPa = kNullBox;
    w.fCrossX = -1000;
    w.fMinOmg = s.lower;
    w.fMaxOmg = s.upper;
    const std::optional<KusabiNoWedgeCause> c = KusabiNoWedgeCauseOf(w);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(KusabiNoWedgeReason(*c),
              "試行くさびが成立しません。背面の地表面がすべり角の下限（φ－θ）以上の勾配（26.57°）"
              "で限りなく続くため、すべり角 15.00°～20.00° の範囲で試したすべり面は、どれも背面の"
              "地表面に達しません。");
  }
}

// A search whose planes reach the pole of the force polygon, where its
// divisor cos(ω − φ − α − δ) vanishes and changes sign (ω = φ + α + δ − 90°),
// has no largest force: the thrust next to it has no bound (the wall of
// seismic_wedge_face_68 printed 288,570 kN/m at ω 23.00°). A back 1 m high
// leaning α over the heel, level ground, γ 19, φ 30°; seismic δ 15°, θ =
// atan 0.2 = 11.310° (planes from φ − θ = 18.690°), normal δ 20° (from φ):
// - α 68°: the pole at 30 + 68 + 15 − 90 = 23.00° — refused;
// - α 64.5°: at 19.50° — refused;
// - α 63.690°, α + δ + θ = 90°: the pole on the flattest plane — refused;
// - α 63°: the pole at 18.00°, below; Mononobe-Okabe's Ka (as
//   WedgeMaximum's HandKa) gives ½ × 19 × 1² × Ka = 36.1274 at 23.55°;
// - normal, α 74.05° (δ 20°): the pole at 34.05° ≥ φ — refused;
// - normal, α 60°: Coulomb's ½γH²Ka = 17.0747 at 58.42°.
TEST(SearchOmega, APoleAmongThePlanesSearchedIsRefused) {
  const KusabiSoil soil{19, 9, 0};
  const double th = std::atan(0.2) / kD;
  struct Row {
    const char* what;
    double alpha, delta, theta;
    double pole;  // degrees; -1000: none among the planes
    double Pa;
  } rows[] = {
      {"seismic, alpha 68", 68, 15, th, 23, 0},
      {"seismic, alpha 64.5", 64.5, 15, th, 19.5, 0},
      {"seismic, alpha + delta + theta = 90", 90 - 15 - th, 15, th, 30 - th, 0},
      {"seismic, alpha 63", 63, 15, th, -1000, 36.1274},
      {"normal, alpha 74.05", 74.05, 20, 0, 34.05, 0},
      {"normal, alpha 60", 60, 20, 0, -1000, 17.0747},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const double x = -std::tan(r.alpha * kD);
    const std::vector<DPoint> o = {{0, 0}, {x, 1}, {x + kBackGroundFar, 1}};
    CKusabiRes w;
    Soil(w, 30, r.delta);
    w.fAlpha = r.alpha * kD;
    w.fKh = r.theta * kD;
    KusabiSearch s;
    const int16_t result = SearchOmega(soil, 3, o.data(), w, s);
    if (r.pole != -1000) {
      ASSERT_EQ(result, kKusabiSearchPole);
      EXPECT_EQ(w.pole, kKusabiPoleWedge);
      EXPECT_NEAR(w.poleOmega, r.pole, 1e-9);
      EXPECT_FALSE(KusabiHasMaximum(w));
      continue;
    }
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(KusabiHasMaximum(w));
    EXPECT_NEAR(w.fPa, r.Pa, kKusabiRefineGain);
    const hand::Wall h{.back = {o[0], o[1]},
                       .ground = {o[1], o[2]},
                       .gamma = 19,
                       .phi = 30,
                       .delta = r.delta,
                       .alpha = r.alpha,
                       .theta = r.theta};
    EXPECT_NEAR(w.fPa, hand::Scan(h, s.lower, 89, 0.0005).P, kKusabiRefineGain);
  }
}

// The cut-face part of a two-part wedge has its own divisor, cos(θc − φ' −
// δk): a vertical back 6 m high, level ground, the cut face 0.5 m behind the
// heel at 45°, φ' 45°. With δk 90° (the box takes up to 99°) θc − φ' − δk =
// −90°: every plane that meets the cut face is at that part's pole, and the
// search refuses; with δk 10° it has a largest force.
TEST(SearchOmega, TheCutFacePartsPoleIsRefusedToo) {
  auto o = FlatOutline(6);
  for (const double dk : {90.0, 10.0}) {
    SCOPED_TRACE(testing::Message() << "interface friction " << dk);
    const KusabiSoil soil{18, 9, dk * kD};
    CKusabiRes w;
    Soil(w, 30, 0);
    w.fDist = 0.5;
    w.fTheta = 45 * kD;
    w.fFaid = 45 * kD;
    EXPECT_NEAR(KusabiCutFaceDivisor(w, soil.rKiriDlt), std::cos((45 - 45 - dk) * kD), 1e-15);
    // Up to the plane to the cut face's top, (0.5 + 6, 6).
    KusabiSearch s{.upper = std::atan2(6, 6.5) / kD, .lower = 0};
    const int16_t r = SearchOmega(soil, 3, o.data(), w, s);
    if (dk == 90) {
      EXPECT_EQ(r, kKusabiSearchPole);
      EXPECT_EQ(w.pole, kKusabiPoleCutFace);
    } else {
      EXPECT_EQ(r, 0);
      EXPECT_TRUE(KusabiHasMaximum(w));
    }
  }
}

// A search counts every trial it works, with a wedge or without, in
// search.made (the benchmarks read it), added to what the record held. By
// hand:
// - Rankine (φ 30°, level ground, a vertical back 4 m high): the 1° pass
//   89° … 30° (60), the 0.2° pass 61° … 59° around the largest at 60° (11),
//   the golden sections between 59.8° and 60.2° down to 1e-6°, two points
//   and one a step for 27 steps (0.4 × 0.618^26 = 1.5e-6, × 0.618 = 0.91e-6)
//   (29): 100;
// - seismic (θ = atan 0.2, φ − θ = 18.69°), ground rising at 1 : 2 (26.57°)
//   without end from a vertical back 3 m high: the 1° pass 89° … 19° (71),
//   the 0.2° pass 28° … 26° around the largest at 27° (11), the two probes
//   of the stretch (2): 84;
// - planes from 15° to 20° under a back leaning back over the heel (α
//   −69.5°) and a ground steeper than all of them: the 1° pass (6), none
//   with a wedge, so no pass follows;
// - the same search with 1000 trials held: 1006;
// - a bracket below the flattest plane, a pole of the wedge's own among the
//   planes (α 68°, seismic δ 15°): no trial;
// - the cut-face part's pole (δk 90°) on every plane that meets the cut
//   face below its top (6.5, 6): the 1° pass 42.71° … 30.71° (13), whose
//   plane to the top alone forms a wedge (its part on the cut face has no
//   length), then the 0.1° pass from there to 41.71° (11): 24.
TEST(SearchOmega, ASearchCountsEveryTrialItWorks) {
  const double th = std::atan(0.2), top = 3 * std::tan(69.5 * kD), x68 = -std::tan(68 * kD);
  const std::vector<DPoint> flat = FlatOutline(), flat6 = FlatOutline(6);
  const std::vector<DPoint> rising = {{0, 0}, {0, 3}, {kBackGroundFar, 3 + kBackGroundFar / 2}};
  const std::vector<DPoint> over = {
      {0, 0}, {top, 3}, {top + kBackGroundFar, 3 + kBackGroundFar / 2}};
  const std::vector<DPoint> leaning = {{0, 0}, {x68, 1}, {x68 + kBackGroundFar, 1}};
  const KusabiSearch toTop{.upper = std::atan2(6, 6.5) / kD, .lower = 0};
  // φ, δ (degrees), α, θ (radians), the cut face's δk (degrees; 0: none).
  struct Wedge {
    double phi, delta, alpha = 0, theta = 0, dk = 0;
  };
  struct Row {
    const char* what;
    const std::vector<DPoint>& ground;
    Wedge k;
    KusabiSearch search;
    int16_t result;
    int64_t made;
  } rows[] = {
      {"Rankine, the whole search", flat, {30, 0}, {}, 0, 100},
      {"seismic, ground 1:2 without end", rising, {30, 0, 0, th}, {}, kKusabiSearchEndless, 84},
      {"no plane meets the ground", over, {15, 10, -69.5 * kD}, {}, 1, 6},
      {"the same with 1000 held", over, {15, 10, -69.5 * kD}, {.made = 1000}, 1, 1006},
      {"a bracket below the flattest plane", flat, {30, 0}, {.upper = 20}, 1, 0},
      {"the wedge's own pole", leaning, {30, 15, 68 * kD, th}, {}, kKusabiSearchPole, 0},
      {"the cut-face part's pole", flat6, {30, 0, 0, 0, 90}, toTop, kKusabiSearchPole, 24},
  };
  for (Row& r : rows) {
    SCOPED_TRACE(r.what);
    const KusabiSoil soil{18, 9, r.k.dk * kD};
    CKusabiRes w;
    Soil(w, r.k.phi, r.k.delta);
    w.fAlpha = r.k.alpha;
    w.fKh = r.k.theta;
    if (r.k.dk != 0) {
      w.fDist = 0.5;
      w.fTheta = 45 * kD;
      w.fFaid = 45 * kD;
    }
    EXPECT_EQ(SearchOmega(soil, 3, r.ground.data(), w, r.search), r.result);
    EXPECT_EQ(r.search.made, r.made);
  }
}

// Where the thrust on an overhanging back (α 50°, δ 30°) turns past the
// slip reaction, cos(ω − φ − α − δ) ≤ 0, the force polygon does not close:
// at ω 15° (a seismic search, θ 20°, from φ − θ = 10°) cos(15 − 30 − 50 −
// 30) = cos(−95°) < 0 gives no wedge; at 25°, cos(−85°) = 0.0872 > 0, one.
TEST(KusabiTrial, NoWedgeWhereTheForcePolygonDoesNotClose) {
  const KusabiSoil soil{18, 9, 0};
  const std::vector<DPoint> o = {{0, 0}, {-4 * std::tan(50 * kD), 4}, {1000, 4}};
  CKusabiRes w;
  Soil(w, 30, 30);
  w.fAlpha = 50 * kD;
  w.fKh = 20 * kD;
  w.fOmega = 15 * kD;
  w.fPa = 5;
  EXPECT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiNone);
  EXPECT_EQ(w.fPa, 0.0);
  w.fOmega = 25 * kD;
  EXPECT_EQ(KusabiTrial(soil, 3, o.data(), w), kKusabiOk);
  EXPECT_GT(w.fPa, 0);
}

TEST(SaveKusabiFile, SortsAscendingAndReleases) {
  const KusabiSoil soil{18, 9, 0};
  auto o = FlatOutline();
  CKusabiRes w;
  Soil(w, 30, 20);
  KusabiSearch s;
  ASSERT_EQ(SearchOmega(soil, 3, o.data(), w, s), 0);
  const double best = w.fPa;
  const std::string path = CreateTempFile("KusabiTest");
  ASSERT_TRUE(SaveKusabiFile(path, s.count, s.trials, true));
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.trials.size(), 1u);
  auto recs = ReadKusabiFile(path);
  ASSERT_EQ(recs.size(), 11u);
  double maxPa = 0;
  for (size_t i = 1; i < recs.size(); ++i) EXPECT_LT(recs[i - 1].fOmega, recs[i].fOmega);
  for (auto& r : recs) maxPa = std::max(maxPa, r.fPa);
  EXPECT_DOUBLE_EQ(maxPa, best);
  EXPECT_TRUE(DeleteFileQuietly(path));
}

}  // namespace
}  // namespace norva

namespace norva {
namespace {

TEST(SaveKusabiFile, KeepsTheSortedListWithoutRelease) {
  KusabiTrials trials;
  for (double om : {0.9, 0.7, 0.8}) {
    auto r = std::make_shared<CKusabiRes>();
    r->fOmega = om;
    r->fPa = om * 10;
    trials.push_back(r);
  }
  int32_t count = 3;
  const std::string path = CreateTempFile("KusabiTest");
  ASSERT_TRUE(SaveKusabiFile(path, count, trials, false));
  EXPECT_EQ(count, 3);
  ASSERT_EQ(trials.size(), 3u);
  EXPECT_EQ(trials[0]->fOmega, 0.7);
  EXPECT_EQ(trials[1]->fOmega, 0.8);
  EXPECT_EQ(trials[2]->fOmega, 0.9);
  EXPECT_EQ(trials[0]->fPa, 7.0);
  auto recs = ReadKusabiFile(path);
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].fOmega, 0.7);
  EXPECT_EQ(recs[2].fPa, 9.0);
  EXPECT_TRUE(DeleteFileQuietly(path));
}

}  // namespace
}  // namespace norva
