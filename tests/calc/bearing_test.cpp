// Ultimate bearing capacity by guideline and the bearing check. Every expected
// value is worked out by hand from the guideline formulas (factors, shape,
// size and inclination factors, then the capacity).
#include "calc/stability/bearing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "calc/stability/bearing_factors.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/services.h"

namespace norva {
namespace {

constexpr double kPi = 3.14159265358979;

// Four significant figures and better.
void ExpectRel(double actual, double expected, double rel = 1e-6) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-12);
}

BearingInputs Ground(int32_t sisin, double phi, double c, double g1, double g2, double df) {
  BearingInputs in;
  in.guide = static_cast<Guideline>(sisin);
  in.wall = WallKind::kGravity;
  in.SijiFai = phi;
  in.SijiC = c;
  in.SijiGam1 = g1;
  in.SijiGam2 = g2;
  in.Df = df;
  in.Dfd = 0;
  in.WallL = 10;
  return in;
}

// ---- one worked case per guideline -----------------------------------------

TEST(UltimateBearing, FarmRoads) {
  // phi 32, c 10, gamma1 18, q = 17 x 1.0, B 2.5, V 200, H 50.
  // theta = atan(0.25) = 14.0362 deg, 80.72 % of the way from 10 to 15 deg;
  // rows 30 and 35, then 2/5 of the way from 30 to 35:
  //   Nc: 18.1517 -> 26.6143 => 21.5368, Nq: 10.8819 -> 19.0059 => 14.1315,
  //   Ngamma: 7.8229 -> 12.4758 => 9.6841.
  // Qu = 10 x 21.5368 + 0.5 x 0.5 x 18 x 2.5 x 9.6841 + 17 x 14.1315 = 564.55.
  BearingInputs in = Ground(0, 32, 10, 18, 17, 1.0);
  in.Breadth = 2.5;
  in.SgmV = 200;
  in.SgmH = 50;
  const BearingCapacity r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  ExpectRel(r.f.Nc, 21.536771);
  ExpectRel(r.f.Nq, 14.131499);
  ExpectRel(r.f.Ng, 9.684053);
  EXPECT_EQ(r.f.Alpha, 1.0);
  EXPECT_EQ(r.f.Beta, 0.5);
  EXPECT_EQ(r.f.Kappa, 1.0);
  EXPECT_EQ(r.f.Q, 17.0);
  EXPECT_EQ(r.f.Sc, 1.0);
  ExpectRel(r.Qu, 564.548798);
}

TEST(UltimateBearing, RoadEarthworks) {
  // phi 32, c 12, gamma1 19, q = 18 x 3.0 = 54, Df' 1.0, L 10, B 3.0, e 0.2,
  // V 300, H 60: the charts are read at tan(theta) = x = 0.2.
  // B' = 2.6, alpha = 1.078, beta = 0.896, kappa = 1 + 0.3/2.6 = 1.115385,
  // Sc = 1.2^-1/3 = 0.941036, Sq = 5.4^-1/3 = 0.569992, Sg = 2.6^-1/3 = 0.727236.
  // Fits at x = 0.2, steps 30 and 35, then 2/5 of the way:
  //   Nc 20.657873 -> 31.133672 => 24.848192, Nq 13.500016 -> 22.853693 => 17.241487,
  //   Ngamma 6.285462 -> 14.815472 => 9.697466
  // (log10 17.2 rounds to L = 1, r = 54/12 = 4.5 uses Y4(1) = 6.24: kept).
  // Qu = k a c Nc Sc + k q Nq Sq + 0.5 g1 b B' Ng Sg = 1085.380.
  BearingInputs in = Ground(2, 32, 12, 19, 18, 3.0);
  in.Dfd = 1.0;
  in.Breadth = 3.0;
  in.E = 0.2;
  in.SgmV = 300;
  in.SgmH = 60;
  const BearingCapacity r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  ExpectRel(r.f.Bdash, 2.6);
  ExpectRel(r.f.Alpha, 1.078);
  ExpectRel(r.f.Beta, 0.896);
  ExpectRel(r.f.Kappa, 1.1153846);
  ExpectRel(r.f.Sc, 0.9410360);
  ExpectRel(r.f.Sq, 0.5699920);
  ExpectRel(r.f.Sg, 0.7272363);
  ExpectRel(r.f.Nc, 24.848192);
  ExpectRel(r.f.Nq, 17.241487);
  ExpectRel(r.f.Ng, 9.697466);
  ExpectRel(r.Qu, 1085.38035);
}

TEST(UltimateBearing, RoadEarthworksSandCarriesNoLoadInclinedBeyondPhi) {
  // phi 40, c 0, q = 18 x 0.5 = 9, Df' 0.5, B 2.0, e 0.1, L 10: B' = 1.8,
  // alpha 1.054, beta 0.928, kappa = 1 + 0.15/1.8 = 1.083333, Sq = 1,
  // Sg = 1.8^-1/3 = 0.822071. The 40-degree curves end at tan(theta) = tan 40 = 0.839.
  struct Case {
    double H, nq, ng, qu;
  };
  const Case cases[] = {
      // tan(theta) = 0.80 (38.7 deg): log10 Nq = 0.729972 -> 5.369976 (above its
      // boundary 3.640), log10 Ngamma = -0.047709 -> 0.895965 (above 0.632);
      // Qu = 1.083333 x 9 x 5.369976 + 0.5 x 18 x 0.928 x 1.8 x 0.895965 x 0.822071
      //    = 52.357266 + 11.072944 = 63.430210.
      {80, 5.3699758, 0.8959650, 63.4302099},
      // tan(theta) = 0.85 (40.4 deg > phi): Nq 3.3227 is below its boundary 3.7710 and
      // Ngamma 0.5228 below 0.6578, so both end; with c = 0 nothing is left.
      {85, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.H);
    BearingInputs in = Ground(2, 40, 0, 18, 18, 0.5);
    in.Dfd = 0.5;
    in.Breadth = 2.0;
    in.E = 0.1;
    in.SgmV = 100;
    in.SgmH = c.H;
    const BearingCapacity r = ComputeUltimateBearing(in, false);
    ASSERT_TRUE(r.ok()) << r.failure;
    ExpectRel(r.f.Nq, c.nq);
    ExpectRel(r.f.Ng, c.ng);
    ExpectRel(r.Qu, c.qu);
  }
}

TEST(UltimateBearing, LargeBlockMasonry) {
  // phi 30, c 10, gamma1 18, q = 18, Df' 0.5, L 10, B 2.0, qmax 150, qmin 50,
  // Qv 200, Qh -40: e = 0.5 x 2/6 = 0.166667, B' = 1.666667, alpha 1.05,
  // beta 0.933333, kappa 1.09, theta = atan(0.2).
  // The least capacity over omega (dense scan of the closed forms) lies at
  // omega = 1.42654 rad: Nc 20.794, Nq 12.426, Ngamma 11.952, Qu 649.110.
  BearingInputs in = Ground(3, 30, 10, 18, 18, 1.0);
  in.Dfd = 0.5;
  in.Breadth = 2.0;
  in.qmax = 150;
  in.qmin = 50;
  in.Qv = 200;
  in.Qh = -40;
  const BearingCapacity r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  ExpectRel(r.f.Bdash, 1.6666667);
  ExpectRel(r.f.Alpha, 1.05);
  ExpectRel(r.f.Beta, 0.9333333);
  ExpectRel(r.f.Kappa, 1.09);
  EXPECT_EQ(r.f.Sc, 1.0);
  EXPECT_NEAR(r.f.SijiOmg, 1.42654, 2e-4);
  ExpectRel(r.f.Nc, 20.794, 1e-3);
  ExpectRel(r.f.Nq, 12.426, 1e-3);
  ExpectRel(r.f.Ng, 11.952, 1e-3);
  ExpectRel(r.Qu, 649.1099, 2e-5);
}

TEST(UltimateBearing, ResidentialLand) {
  // phi 30, c 5, gamma1 18, q = 17 x 0.5 = 8.5, L 10, B 2.0, e 0.1, V 150, H 45.
  // Table at 30: Nc 30.65, Nq 18.95, Ngamma 16.6. B' = 1.8, alpha 1.036,
  // beta 0.464, theta = atan(0.3) = 16.6992 deg: Sc = Sq = (1 - 16.6992/90)^2
  // = 0.663333, Sg = (1 - 16.6992/30)^2 = 0.196567.
  // Qu = 1.036 x 5 x 30.65 x Sc + Sg x 0.464 x 18 x 2.0 (B, not B') x 16.6
  //      + 8.5 x Sc x 18.95 = 266.667.
  BearingInputs in = Ground(4, 30, 5, 18, 17, 0.5);
  in.Breadth = 2.0;
  in.E = -0.1;  // |e| counts
  in.SgmV = 150;
  in.SgmH = 45;
  const BearingCapacity r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  ExpectRel(r.f.Bdash, 1.8);
  ExpectRel(r.f.Alpha, 1.036);
  ExpectRel(r.f.Beta, 0.464);
  EXPECT_EQ(r.f.Kappa, 0.0);
  ExpectRel(r.f.Sc, 0.6633334);
  ExpectRel(r.f.Sq, 0.6633334);
  ExpectRel(r.f.Sg, 0.1965668);
  ExpectRel(r.f.Nc, 30.65);
  ExpectRel(r.f.Nq, 18.95);
  ExpectRel(r.f.Ng, 16.6);
  ExpectRel(r.Qu, 266.667187);
}

TEST(UltimateBearing, Canals) {
  // phi 25, c 8, gamma1 17, q = 16 x 0.8 = 12.8, B 2.2, Nc 20.7, Nq 10.7, Ngamma 6.8.
  struct Case {
    const char* name;
    double H;
    bool special;
    double thetaD, sc, sg, eta, qu;
  };
  const Case cases[] = {
      // tan = 30/180 < mu 0.6: theta = 9.46232 deg, Sc = 0.800780, Sg = 0.386271,
      // seismic: eta = 2.2^-1/3 = 0.768881; Qu = 280.0501.
      {.name = "inclined, seismic",
       .H = 30,
       .special = true,
       .thetaD = 9.462322,
       .sc = 0.8007799,
       .sg = 0.3862711,
       .eta = 0.7688810,
       .qu = 280.050053},
      // tan = 120/180 > mu 0.6: theta = atan 0.6 = 30.9638 deg > phi, so Sg = 0;
      // Sc = 0.430281; Qu = 8 x 20.7 x Sc + 12.8 x Sc x 10.7 = 130.1859.
      {.name = "sliding governs",
       .H = 120,
       .special = false,
       .thetaD = 30.963757,
       .sc = 0.4302812,
       .sg = 0.0,
       .eta = 1.0,
       .qu = 130.185892},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BearingInputs in = Ground(5, 25, 8, 17, 16, 0.8);
    in.Breadth = 2.2;
    in.SgmV = 180;
    in.SgmH = c.H;
    in.ChkSlide = 1;
    in.Myu = 0.6;
    in.SpecialCase = c.special;
    const BearingCapacity r = ComputeUltimateBearing(in, false);
    ASSERT_TRUE(r.ok()) << r.failure;
    EXPECT_TRUE(r.writesEta);
    ExpectRel(r.f.Nc, 20.7);
    ExpectRel(r.f.Sc, c.sc);
    ExpectRel(r.f.Sq, c.sc);
    EXPECT_NEAR(r.f.Sg, c.sg, 1e-7);
    ExpectRel(r.f.Eta, c.eta);
    ExpectRel(r.Qu, c.qu);
  }
}

TEST(UltimateBearing, BlockWallIsTreatedAsVerticallyLoaded) {
  // Farm road and canal with a block wall: theta = 0 whatever the loads, even
  // with no vertical force at all.
  BearingInputs farm = Ground(0, 30, 10, 18, 17, 1.0);
  farm.wall = WallKind::kBlockMasonry;
  farm.Breadth = 2.0;
  farm.SgmV = 0;
  farm.SgmH = 80;
  BearingCapacity r = ComputeUltimateBearing(farm, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  // Nc 30.1, Nq 18.4, Ngamma 15.3: 301 + 0.25 x 18 x 2 x 15.3 + 17 x 18.4 = 751.5
  ExpectRel(r.Qu, 751.5);

  BearingInputs canal = Ground(5, 30, 10, 18, 17, 1.0);
  canal.wall = WallKind::kBlockMasonry;
  canal.Breadth = 2.0;
  canal.SgmV = 100;
  canal.SgmH = 90;
  canal.Myu = 0.5;
  r = ComputeUltimateBearing(canal, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  EXPECT_EQ(r.f.Sc, 1.0);
  EXPECT_EQ(r.f.Sq, 1.0);
  EXPECT_EQ(r.f.Sg, 1.0);
  EXPECT_EQ(r.f.Eta, 1.0);
  // 10 x 30.1 + 0.5 x 18 x 2 x 15.7 + 17 x 18.4 = 896.4
  ExpectRel(r.Qu, 896.4);
}

// ---- factors at the edges of their ranges ----------------------------------

TEST(UltimateBearing, LoadInclinedTowardsTheBackCountsAsVertical) {
  // Farm roads: the chart starts at theta = 0; road earthworks: the fits too.
  struct Case {
    int32_t sisin;
    double c;
  };
  for (const Case c : {Case{0, 10}, Case{2, 0}}) {
    SCOPED_TRACE(c.sisin);
    BearingInputs in = Ground(c.sisin, 30, c.c, 18, 17, 1.0);
    in.Dfd = 0.5;
    in.Breadth = 2.0;
    in.SgmV = 100;
    in.SgmH = 0;
    const BearingCapacity vertical = ComputeUltimateBearing(in, false);
    in.SgmH = -25;
    const BearingCapacity back = ComputeUltimateBearing(in, false);
    ASSERT_TRUE(vertical.ok() && back.ok());
    EXPECT_DOUBLE_EQ(back.f.Nc, vertical.f.Nc);
    EXPECT_DOUBLE_EQ(back.f.Nq, vertical.f.Nq);
    EXPECT_DOUBLE_EQ(back.f.Ng, vertical.f.Ng);
    EXPECT_DOUBLE_EQ(back.Qu, vertical.Qu);
  }
}

TEST(UltimateBearing, FarmRoadsAtAndAboveFortyDegrees) {
  // The chart stops at 40 degrees: 40 and above read the 40-degree row.
  for (double phi : {40.0, 43.0, 50.0}) {
    SCOPED_TRACE(phi);
    BearingInputs in = Ground(0, phi, 0, 18, 17, 1.0);
    in.Breadth = 2.0;
    in.SgmV = 100;
    in.SgmH = 0;
    const BearingCapacity r = ComputeUltimateBearing(in, false);
    ASSERT_TRUE(r.ok()) << r.failure;
    EXPECT_DOUBLE_EQ(r.f.Nc, 75.2);
    EXPECT_DOUBLE_EQ(r.f.Nq, 64.2);
    EXPECT_DOUBLE_EQ(r.f.Ng, 86.5);
    ExpectRel(r.Qu, 0.25 * 18 * 2 * 86.5 + 17 * 64.2);
  }
}

TEST(UltimateBearing, LargeBlockOnFrictionlessClay) {
  // phi = 0, vertical load: Nq = 1, Ngamma = 0 and Nc(w) = tan w + 3 pi/2 - 2w + 1,
  // least at w = pi/4 with Nc = pi + 2. With equal reactions B' = B = 2:
  // alpha = 1.06, beta = 0.92, kappa = 1 + 0.3 x 1/2 = 1.15; c 20, q 10:
  // Qu = 1.15 x 1.06 x 20 x (pi + 2) + 1.15 x 10 = 136.854.
  BearingInputs in = Ground(3, 0, 20, 18, 10, 1.0);
  in.Dfd = 1.0;
  in.Breadth = 2.0;
  in.qmax = in.qmin = 100;
  in.Qv = 200;
  in.Qh = 0;
  const BearingCapacity r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  EXPECT_NEAR(r.f.SijiOmg, kPi / 4, 1e-4);
  ExpectRel(r.f.Nc, kPi + 2, 1e-7);
  ExpectRel(r.f.Nq, 1.0, 1e-9);
  EXPECT_NEAR(r.f.Ng, 0.0, 1e-9);
  ExpectRel(r.Qu, 1.15 * 1.06 * 20 * (kPi + 2) + 1.15 * 10, 1e-7);
}

TEST(UltimateBearing, LargeBlockWithNoCapacityKeepsAngleZero) {
  // No cohesion, overburden or weight: every trial gives Qu = 0, none counts,
  // so omega stays 0 and the factors are those at omega = 0.
  BearingInputs in = Ground(3, 30, 0, 0, 0, 0.0);
  in.Dfd = 0.5;
  in.Breadth = 2.0;
  in.qmax = in.qmin = 100;
  in.Qv = 200;
  const BearingCapacity r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  EXPECT_EQ(r.f.SijiOmg, 0.0);
  EXPECT_EQ(r.Qu, 0.0);
  // omega = 0, theta = 0, phi = 30: eps = 120 deg, D = (sin 60 / sin 120) sin 90 = 1,
  // lambda = 135 + 15 = 150 deg, zeta = eta = 30 deg:
  // Nq = cos30 cos30 e^(2 lambda tan30) / (sin30 D) = 1.5 e^(5.235988 x 0.577350)
  //    = 1.5 e^3.022999 = 30.8293.
  EXPECT_NEAR(r.f.Nq, 30.8293, 2e-4);
}

TEST(UltimateBearing, RoadEarthworksWidthAndSizeFactors) {
  struct Case {
    const char* name;
    double B, e, c, q, bdash, sc, sq, sg;
  };
  const Case cases[] = {
      // A resultant in front of the centre narrows the width just the same.
      {.name = "e < 0",
       .B = 3.0,
       .e = -0.4,
       .c = 5,
       .q = 5,
       .bdash = 2.2,
       .sc = 1.0,
       .sq = 1.0,
       .sg = std::pow(2.2, -1.0 / 3)},
      // Above 100 kN/m2 the size factors stop at 10^-1/3; below 1 m Sg = 1.
      {.name = "clipped",
       .B = 0.9,
       .e = 0.0,
       .c = 150,
       .q = 120,
       .bdash = 0.9,
       .sc = std::pow(10.0, -1.0 / 3),
       .sq = std::pow(10.0, -1.0 / 3),
       .sg = 1.0},
      {.name = "mid",
       .B = 2.0,
       .e = 0.25,
       .c = 27,
       .q = 64,
       .bdash = 1.5,
       .sc = std::pow(2.7, -1.0 / 3),
       .sq = std::pow(6.4, -1.0 / 3),
       .sg = std::pow(1.5, -1.0 / 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BearingInputs in = Ground(2, 30, c.c, 18, c.q, 1.0);
    in.Dfd = 0.5;
    in.Breadth = c.B;
    in.E = c.e;
    in.SgmV = 100;
    const BearingCapacity r = ComputeUltimateBearing(in, false);
    ASSERT_TRUE(r.ok()) << r.failure;
    ExpectRel(r.f.Bdash, c.bdash, 1e-12);
    ExpectRel(r.f.Sc, c.sc, 1e-12);
    ExpectRel(r.f.Sq, c.sq, 1e-12);
    ExpectRel(r.f.Sg, c.sg, 1e-12);
  }
}

TEST(UltimateBearing, RoadEarthworksCohesiveGroundKeepsTheNqTermOfAVerticalLoad) {
  // phi 30, c 10, q 18, vertical load: Nq = 18.84 rounds to L = 1, where the
  // limit curves at q/c = 1.8 lie below x = 0 (Y1 -1.23, Y2 -1.09), outside the
  // chart: the cohesionless boundary 10^0.03256 = 1.078 <= 18.84 keeps Nq.
  BearingInputs in = Ground(2, 30, 10, 18, 18, 1.0);
  in.Dfd = 0.5;
  in.Breadth = 2.0;
  in.SgmV = 100;
  in.SgmH = 0;
  const BearingCapacity r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  ExpectRel(r.f.Nq, 18.8399610);  // 10^1.27508
  // B' = 2, alpha 1.06, beta 0.92, kappa 1.075, Sc = 1, Sq = 1.8^-1/3 = 0.822071,
  // Sg = 2^-1/3; Nc = 10^1.478275518 = 30.07984, Ngamma = 10^1.161410256 = 14.50141.
  // Qu = 342.7598 + 1.075 x 18 x 18.839961 x 0.822071 (299.6885) + 190.6019 = 833.0502.
  const double expected = 1.075 * 1.06 * 10 * 30.0798397 +
                          1.075 * 18 * 18.8399610 * std::pow(1.8, -1.0 / 3) +
                          0.5 * 18 * 0.92 * 2 * 14.5014108 * std::pow(2.0, -1.0 / 3);
  ExpectRel(r.Qu, expected);
  EXPECT_NEAR(r.Qu, 833.0502, 1e-3);
}

TEST(UltimateBearing, ResidentialLandInclinationAboveFriction) {
  // theta = 45 deg > phi 20: Sg = 0, Sc = Sq = (1 - 20/90)^2 = 0.604938.
  BearingInputs in = Ground(4, 20, 10, 18, 17, 1.0);
  in.Breadth = 2.0;
  in.SgmV = 100;
  in.SgmH = -100;
  BearingCapacity r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  ExpectRel(r.f.Sc, 0.6049383);
  EXPECT_EQ(r.f.Sg, 0.0);
  // phi = 0: Sg = 0 without a division.
  in.SijiFai = 0;
  r = ComputeUltimateBearing(in, false);
  ASSERT_TRUE(r.ok()) << r.failure;
  EXPECT_EQ(r.f.Sg, 0.0);
  EXPECT_EQ(r.f.Sc, 1.0);
}

// ---- the least-capacity search ---------------------------------------------

TEST(SijiOmegaSearch, ConvergesInSixPassesOfElevenAngles) {
  // Bracket 2.0943, interior minimum: steps 0.2094, 0.0419, 0.0084, 0.0017,
  // 0.00034, 0.000067, then 0.0000134 < 2e-5 ends the search: 6 x 11 calls.
  const double omegaMax = 30 * 0.017453292519943278 + kPi / 2 - 0.0001;
  int calls = 0;
  const double best = SearchSijiOmega(
      omegaMax, [](double w) { return 100 + 50 * (w - 1.2345) * (w - 1.2345); }, &calls);
  EXPECT_EQ(calls, 66);
  EXPECT_NEAR(best, 1.2345, 4e-5);  // within half the last grid step
}

TEST(SijiOmegaSearch, LargeBlockCapacityCurve) {
  // The worked large-block case: the same 66 evaluations, and the angle of the
  // dense scan (1.42654 rad).
  const double phi = 30 * 0.017453292519943278, theta = std::atan(0.2);
  const double Bd = 5.0 / 3, a = 1.05, b = 0.9333333333333333, k = 1.09;
  auto qu = [&](double w) {
    double nc = 0, nq = 0, ng = 0;
    if (!CalcNTheory(phi, theta, w, nc, nq, ng)) return std::nan("");
    return k * a * 10 * nc + k * 18 * nq + 0.5 * 18 * b * Bd * ng;
  };
  int calls = 0;
  const double best = SearchSijiOmega(phi + kPi / 2 - 0.0001, qu, &calls);
  EXPECT_EQ(calls, 66);
  EXPECT_NEAR(best, 1.42654, 2e-4);
}

// Ranges far beyond any angle: every pass still ends after its 11 angles, and
// the passes end once the step stops shrinking or falls to 1e-5 (at most
// 2 + log5(1.8e308 / 10 / 1e-5) = 446 passes).
TEST(SijiOmegaSearch, EndsForAnyRange) {
  const std::numeric_limits<double> lim;
  for (double omegaMax : {lim.denorm_min(), 1e-300, 1e-9, 1e14, 1e300, lim.max()}) {
    SCOPED_TRACE(omegaMax);
    int calls = 0;
    const double best = SearchSijiOmega(
        omegaMax, [](double w) { return 2 + std::cos(w); }, &calls);
    EXPECT_GE(best, 0.0);
    EXPECT_LE(best, omegaMax);
    EXPECT_LE(calls, 11 * 446);
  }
}

TEST(SijiOmegaSearch, OnlyCapacitiesAboveOneHundredthCount) {
  int calls = 0;
  // Never above 0.01: the angle stays 0.
  EXPECT_EQ(SearchSijiOmega(
                1.0, [](double) { return 0.005; }, &calls),
            0.0);
  // NaN (a vanishing divisor) never wins.
  EXPECT_EQ(SearchSijiOmega(
                1.0, [](double) { return std::nan(""); }, &calls),
            0.0);
  // Least positive capacity at the top end of the range.
  EXPECT_NEAR(SearchSijiOmega(
                  1.0, [](double w) { return 10 - w; }, &calls),
              1.0, 1e-12);
  // No range: no evaluation.
  EXPECT_EQ(SearchSijiOmega(
                0.0, [](double) { return 1.0; }, &calls),
            0.0);
  EXPECT_EQ(calls, 0);
}

// ---- cases that cannot be computed -----------------------------------------

TEST(UltimateBearing, NotComputableCasesNameTheirCause) {
  struct Case {
    const char* name;
    BearingInputs in;
    const char* cause;
  };
  auto base = [](int32_t sisin) {
    BearingInputs in = Ground(sisin, 30, 10, 18, 17, 1.0);
    in.Dfd = 0.5;
    in.Breadth = 2.0;
    in.SgmV = 100;
    in.SgmH = 20;
    in.qmax = in.qmin = 50;
    in.Qv = 100;
    return in;
  };
  std::vector<Case> cases;
  for (int32_t s : {0, 2, 4, 5}) {
    BearingInputs in = base(s);
    in.SgmV = 0;
    cases.push_back({"no vertical force", in, "ΣV"});
  }
  {
    BearingInputs in = base(2);
    in.E = 1.2;  // resultant beyond the base: B' < 0
    cases.push_back({"road B' < 0", in, "B'"});
  }
  {
    BearingInputs in = base(4);
    in.E = -1.0;  // |e| = B/2: B' = 0
    cases.push_back({"residential B' = 0", in, "B'"});
  }
  {
    BearingInputs in = base(2);
    in.WallL = 0;
    cases.push_back({"no wall length", in, "L"});
  }
  {
    BearingInputs in = base(3);
    in.Qv = 0;
    cases.push_back({"no base reaction", in, "Qv"});
  }
  {
    BearingInputs in = base(3);
    in.qmax = in.qmin = 0;
    cases.push_back({"no edge reactions", in, "qmax"});
  }
  {
    BearingInputs in = base(1);
    cases.push_back({"unknown guideline", in, "設計指針"});
  }
  {
    BearingInputs in = base(5);
    in.SijiFai = kNullDouble;
    cases.push_back({"phi not entered", in, "φ"});
  }
  {
    BearingInputs in = base(2);
    in.Dfd = kNullDouble;
    cases.push_back({"Df' not entered", in, "Df'"});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BearingCapacity r = ComputeUltimateBearing(c.in, false);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.Qu, kNullBox);
    EXPECT_NE(r.failure.find(c.cause), std::string::npos) << r.failure;
  }
}

// ---- wired to the document --------------------------------------------------

class RecordingSink : public IMessageSink {
 public:
  MsgAnswer Show(const std::string& title, const std::string& text, MsgIcon, MsgButtons) override {
    titles.push_back(title);
    texts.push_back(text);
    return MsgAnswer::Ok;
  }
  std::vector<std::string> titles, texts;
};

class BearingCheck : public testing::Test {
 protected:
  void SetUp() override {
    SetMessageSink(&sink);
    doc.SetnCase(2);
    for (int i = 0; i < 2; ++i) {
      doc.pCase(i)->CaseName = i == 0 ? "常時" : "地震時";
      doc.pCase(i)->QuPremium = i == 0 ? 3.0 : 2.0;
    }
    doc.pCase(1)->nQuake = 1;
    doc.SijiFai = 30;
    doc.SijiC = 10;
    doc.SijiGam1 = 18;
    doc.SijiGam2 = 17;
    doc.Df = 1.0;
    doc.Dfd = 0.5;
    doc.WallL = 10;
    doc.Myu = 0.6;
    doc.ChkSlide = 1;
    doc.SetWallType(1);
  }
  void TearDown() override { SetMessageSink(nullptr); }

  // A result record with prior values that must survive where not written.
  static CAntRes Record(double B, double V, double H, double qmax, double qmin) {
    CAntRes r;
    r.Breadth = B;
    r.SgmV = V;
    r.SgmH = H;
    r.Qmax = qmax;
    r.Qmin = qmin;
    r.Qv = V;
    r.Qh = -H;
    r.Qa = -111;
    r.fB = -222;
    r.Fba = -333;
    r.Eta = -444;
    r.SijiOmg = -555;
    return r;
  }

  RecordingSink sink;
  CDocument doc;
};

TEST_F(BearingCheck, FarmRoadsComputedCapacity) {
  doc.Sisin = 0;
  CAntRes r = Record(2.0, 100, 0, 60, 40);
  ASSERT_TRUE(CalcSiji(doc, 0, r, 0));
  // Vertical load, phi 30: Nc 30.1, Nq 18.4, Ngamma 15.3;
  // Qu = 301 + 0.25 x 18 x 2 x 15.3 + 17 x 18.4 = 751.5; Qa = 250.5; fB = 250.5/60.
  ExpectRel(r.Nc, 30.1);
  ExpectRel(r.Qu, 751.5);
  ExpectRel(r.Qa, 250.5);
  ExpectRel(r.fB, 250.5 / 60);
  EXPECT_EQ(r.Fba, -333);  // only the large-block check writes Fba
  EXPECT_EQ(r.Q, 17.0);
  EXPECT_TRUE(sink.texts.empty());
}

TEST_F(BearingCheck, EnteredAllowableCapacity) {
  doc.nQa = 1;
  doc.Qa = 200;
  struct Case {
    int32_t sisin;
    int caseIndex;
    double qu, qa, fB;
  };
  const Case cases[] = {
      {0, 0, 600, 200, 200.0 / 80},  // 3 x Qa, / 3
      {0, 1, 600, 300, 300.0 / 80},  // seismic case: / 2 gives 1.5 x Qa
      {2, 0, 600, 200, -222},        // fB is not written
      {4, 0, 600, 200, 200.0 / 80}, {5, 1, 600, 300, 300.0 / 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "Sisin " << c.sisin << " case " << c.caseIndex);
    doc.Sisin = c.sisin;
    CAntRes r = Record(2.0, 100, 0, 80, 20);
    r.Nc = 7.0;
    ASSERT_TRUE(CalcSiji(doc, c.caseIndex, r, 0));
    EXPECT_DOUBLE_EQ(r.Qu, c.qu);
    EXPECT_DOUBLE_EQ(r.Qa, c.qa);
    EXPECT_DOUBLE_EQ(r.fB, c.fB);
    EXPECT_EQ(r.Nc, 7.0);  // no factor is computed
  }
}

TEST_F(BearingCheck, LargeBlockEnteredAllowableIsTheUltimate) {
  doc.Sisin = 3;
  doc.nQa = 1;
  doc.Qa = 300;
  // Equal edge reactions: e' = 0, B' = B; fB = 300 x 2 / 200 = 3.
  CAntRes r = Record(2.0, 200, 0, 100, 100);
  ASSERT_TRUE(CalcSiji(doc, 1, r, 0));
  EXPECT_DOUBLE_EQ(r.Qu, 300);
  EXPECT_DOUBLE_EQ(r.fB, 3.0);
  EXPECT_DOUBLE_EQ(r.Fba, 2.0);
  EXPECT_EQ(r.Qa, -111);  // not written under this guideline
  // Unequal reactions 150 / 50: e' = 0.5 x 2/6, B' = 5/3, fB = 300 x 5/3 / 200.
  r = Record(2.0, 200, 0, 150, 50);
  ASSERT_TRUE(CalcSiji(doc, 0, r, 0));
  ExpectRel(r.fB, 2.5, 1e-12);
}

TEST_F(BearingCheck, LargeBlockComputedCapacity) {
  doc.Sisin = 3;
  doc.SijiGam2 = 18;
  // The worked case of UltimateBearing.LargeBlockMasonry, through the record.
  CAntRes r = Record(2.0, 200, 40, 150, 50);
  ASSERT_TRUE(CalcSiji(doc, 0, r, 0));
  ExpectRel(r.Qu, 649.1099, 2e-5);
  EXPECT_NEAR(r.SijiOmg, 1.42654, 2e-4);
  ExpectRel(r.fB, 649.1099 * (5.0 / 3) / 200, 2e-5);
  EXPECT_DOUBLE_EQ(r.Fba, 3.0);
  EXPECT_EQ(r.Eta, -444);
  EXPECT_EQ(r.Qa, -111);
}

TEST_F(BearingCheck, GivenFactorsKeepTheTypedFactors) {
  doc.Sisin = 5;
  CAntRes r = Record(2.0, 100, 0, 60, 40);
  ASSERT_TRUE(CalcSiji(doc, 1, r, 0));  // seismic case computed first
  const double etaComputed = r.Eta;
  ExpectRel(etaComputed, std::pow(2.0, -1.0 / 3));
  // The user types Nc = 25; Nq and Ngamma stay as computed (18.4, 15.7).
  r.Nc = 25;
  doc.WallL = 1;  // not used by this guideline; alpha etc. are recomputed anyway
  r.Alpha = -1;
  ASSERT_TRUE(CalcSiji(doc, 1, r, -1));
  EXPECT_EQ(r.Nc, 25.0);
  EXPECT_DOUBLE_EQ(r.Nq, 18.4);
  EXPECT_DOUBLE_EQ(r.Ng, 15.7);
  EXPECT_EQ(r.Alpha, 1.0);
  EXPECT_EQ(r.Eta, etaComputed);  // untouched in this mode
  // c a Nc + 0.5 q Nq + g1 b B' Ng = 250 + 0.5 x 17 x 18.4 + 18 x 0.5 x 2 x 15.7
  ExpectRel(r.Qu, 250 + 0.5 * 17 * 18.4 + 18 * 0.5 * 2 * 15.7);
  ExpectRel(r.Qa, r.Qu / 2);
}

TEST_F(BearingCheck, GivenFactorsRoadEarthworksRecomputesShape) {
  doc.Sisin = 2;
  CAntRes r = Record(3.0, 300, 0, 120, 80);
  r.E = 0.5;
  r.Nc = 20;
  r.Nq = 0;
  r.Ng = 10;
  r.SijiOmg = -555;
  ASSERT_TRUE(CalcSiji(doc, 0, r, -1));
  EXPECT_EQ(r.Nc, 20.0);
  EXPECT_EQ(r.Nq, 0.0);
  EXPECT_EQ(r.Ng, 10.0);
  // B' = 2, alpha 1.06, beta 0.92, kappa 1.075, Sc = 1, Sg = 2^-1/3:
  // Qu = 1.075 x 1.06 x 10 x 20 + 0.5 x 18 x 0.92 x 2 x 10 x Sg.
  ExpectRel(r.Alpha, 1.06);
  ExpectRel(r.Kappa, 1.075);
  ExpectRel(r.Qu, 1.075 * 1.06 * 10 * 20 + 0.5 * 18 * 0.92 * 2 * 10 * std::pow(2.0, -1.0 / 3));
  EXPECT_EQ(r.fB, -222);
  EXPECT_EQ(r.SijiOmg, -555);
}

TEST_F(BearingCheck, ZeroReactionsGiveZeroRatio) {
  doc.Sisin = 0;
  CAntRes r = Record(2.0, 100, 0, 0, 0);
  ASSERT_TRUE(CalcSiji(doc, 0, r, 0));
  EXPECT_EQ(r.fB, 0.0);
}

// A wall that fails for its loads (lifted, or its resultant off the base: no
// effective width) has no bearing capacity; the run tells the failing wall,
// not this check that it cannot be calculated.
TEST_F(BearingCheck, AFailingWallIsMarkedAndLeftToTheRunToTell) {
  doc.Sisin = 2;
  struct Row {
    const char* name;
    double V, E;
  };
  const Row rows[] = {
      {"no vertical force", 0, 0},
      // Road earthworks: B' = B - 2|e| = 2 - 2 x 1.2 = -0.4.
      {"resultant 0.2 m beyond the toe", 100, 1.2},
      {"resultant on the heel's edge", 100, -1.0},  // B' = 0
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CAntRes r = Record(2.0, x.V, 10, 60, 0);
    r.E = x.E;
    r.Nc = 99;
    EXPECT_FALSE(CalcSiji(doc, 1, r, 0));
    EXPECT_EQ(r.Qu, kNullBox);
    EXPECT_EQ(r.Qa, kNullBox);
    EXPECT_EQ(r.Nc, kNullBox);  // no stale factor from an earlier run
    EXPECT_TRUE(sink.texts.empty()) << sink.texts[0];
  }
  // Within the base the same check names its cause: here no length L.
  doc.WallL = 0;
  CAntRes r = Record(2.0, 100, 10, 60, 0);
  r.E = 0.5;
  EXPECT_FALSE(CalcSiji(doc, 1, r, 0));
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_EQ(sink.titles[0], "NorvaV4");
  EXPECT_EQ(sink.texts[0], "「地震時」の支持力を計算できません。\n壁の延長 L が 0 以下です。");
}

// Under the large-block guideline the required factor is the case's, also
// where the factor itself has no value (the reaction was not formed, or the
// loads lift the wall): 3.0 normal, 2.0 seismic, never the record's old value.
TEST_F(BearingCheck, LargeBlockRequiredFactorIsTheCasesWithoutAFactor) {
  doc.Sisin = 3;
  struct Row {
    const char* name;
    double V, qmax;
    int32_t cas;
    double Fba;
  };
  const Row rows[] = {{"no reaction formed, normal", 100, kNullBox, 0, 3.0},
                      {"no reaction formed, seismic", 100, kNullBox, 1, 2.0},
                      {"lifted", -5, 60, 1, 2.0}};
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CAntRes r = Record(2.0, x.V, 10, x.qmax, 0);
    EXPECT_FALSE(CalcSiji(doc, x.cas, r, 0));
    EXPECT_EQ(r.fB, kNullBox);
    EXPECT_EQ(r.Fba, x.Fba);
  }
}

TEST_F(BearingCheck, ZeroSafetyFactorLeavesNoAllowable) {
  doc.Sisin = 4;
  doc.pCase(0)->QuPremium = 0;
  CAntRes r = Record(2.0, 100, 0, 60, 40);
  EXPECT_FALSE(CalcSiji(doc, 0, r, 0));
  EXPECT_GT(r.Qu, 0.0);  // the capacity itself is still known
  EXPECT_EQ(r.Qa, kNullBox);
  EXPECT_EQ(r.fB, kNullBox);
  ASSERT_EQ(sink.texts.size(), 1u);
  EXPECT_NE(sink.texts[0].find("常時"), std::string::npos);
}

TEST_F(BearingCheck, EnteredAllowableMissing) {
  doc.Sisin = 0;
  doc.nQa = 1;
  doc.Qa = kNullDouble;
  CAntRes r = Record(2.0, 100, 0, 60, 40);
  EXPECT_FALSE(CalcSiji(doc, 0, r, 0));
  EXPECT_EQ(r.Qu, kNullBox);
  EXPECT_EQ(r.Qa, kNullBox);
  EXPECT_EQ(r.fB, kNullBox);
  EXPECT_EQ(sink.texts.size(), 1u);
}

// The spring chapter prints e with its sign (towards the toe positive) and
// the bearing check takes B - 2|e| from the same value.
TEST(LargeBlockEccentricity, SignFollowsTheHigherEdge) {
  struct Case {
    const char* name;
    double qmax, qmin, B, e;
  };
  const Case cases[] = {
      // (150 - 50)·(3/6)/(50 + 150) = 100·0.5/200 = 0.25
      {"toe higher", 150, 50, 3.0, 0.25},
      // (50 - 150)·0.5/200 = -0.25
      {"heel higher", 50, 150, 3.0, -0.25},
      // (120 - 0)·(2.4/6)/120 = 0.4 = B/6, the edge of the middle third
      {"triangle", 120, 0, 2.4, 0.4},
      {"uniform", 80, 80, 2.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(LargeBlockEccentricity(c.qmax, c.qmin, c.B), c.e, 1e-12);
  }
}

}  // namespace
}  // namespace norva
