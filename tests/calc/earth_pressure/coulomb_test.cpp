// Coulomb coefficients and pressure distribution. Reference values come from an
// independent force-polygon solution maximised over the slip angle (active),
// the textbook Mononobe-Okabe passive formula, and hand sums of pressure blocks.
#include "calc/earth_pressure/coulomb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;

struct KaCase {
  const char* what;
  double phi, delta, alpha, beta, kh;
  double expected;
};

TEST(CoulombKa, MatchesWedgeMaximumAndTextbook) {
  const KaCase cases[] = {
      {.what = "Rankine",
       .phi = 30,
       .delta = 0,
       .alpha = 0,
       .beta = 0,
       .kh = 0,
       .expected = 1.0 / 3.0},
      {.what = "wall friction",
       .phi = 30,
       .delta = 20,
       .alpha = 0,
       .beta = 0,
       .kh = 0,
       .expected = 0.297314},
      {.what = "phi 35, delta phi/2",
       .phi = 35,
       .delta = 17.5,
       .alpha = 0,
       .beta = 0,
       .kh = 0,
       .expected = 0.246123},
      {.what = "phi 25",
       .phi = 25,
       .delta = 10,
       .alpha = 0,
       .beta = 0,
       .kh = 0,
       .expected = 0.372617},
      {.what = "sloped backfill",
       .phi = 30,
       .delta = 20,
       .alpha = 0,
       .beta = 20,
       .kh = 0,
       .expected = 0.414205},
      {.what = "back face leaning forward",
       .phi = 30,
       .delta = 20,
       .alpha = 10,
       .beta = 0,
       .kh = 0,
       .expected = 0.376902},
      {.what = "back face leaning back, slope",
       .phi = 30,
       .delta = 20,
       .alpha = -10,
       .beta = 10,
       .kh = 0,
       .expected = 0.261749},
      {.what = "seismic kh 0.2",
       .phi = 30,
       .delta = 0,
       .alpha = 0,
       .beta = 0,
       .kh = 0.2,
       .expected = 0.473265},
      {.what = "seismic with friction",
       .phi = 30,
       .delta = 15,
       .alpha = 0,
       .beta = 0,
       .kh = 0.2,
       .expected = 0.452032},
      {.what = "seismic, leaning, slope",
       .phi = 35,
       .delta = 17.5,
       .alpha = 5,
       .beta = 10,
       .kh = 0.15,
       .expected = 0.449681},
  };
  for (const KaCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(CoulombKa(c.phi * kD, c.delta * kD, c.alpha * kD, c.beta * kD, std::atan(c.kh)),
                c.expected, 2e-6);
  }
}

TEST(CoulombKa, SteepSlopeBranches) {
  // beta > phi: delta becomes phi and C = 1, so Ka = cos^2(phi)/cos(phi) = cos(phi).
  EXPECT_NEAR(CoulombKa(30 * kD, 20 * kD, 0, 35 * kD, 0), std::cos(30 * kD), 1e-12);
  // beta = phi: R = 0, C = 1, Ka = cos^2(phi)/cos(delta).
  EXPECT_NEAR(CoulombKa(30 * kD, 20 * kD, 0, 30 * kD, 0),
              std::pow(std::cos(30 * kD), 2) / std::cos(20 * kD), 1e-12);
  // phi - beta - theta < 0 with beta < phi: C = 1 and delta is kept.
  const double t = std::atan(0.2);
  EXPECT_NEAR(CoulombKa(30 * kD, 15 * kD, 0, 25 * kD, t), 1.02083117, 1e-7);
}

TEST(CoulombKp, TextbookPassiveWithFrictionAgainstTheWall) {
  struct C {
    double phi, delta, alpha, beta, kh, expected;
  };
  const C cases[] = {
      {30, 0, 0, 0, 0, 3.0},  // Rankine
      {30, 15, 0, 0, 0, 1.931852},  {30, 10, 5, 10, 0, 2.568818},
      {30, 0, 0, 0, 0.1, 2.821308}, {35, 10, 0, 0, 0.15, 2.530973},
  };
  for (const C& c : cases) {
    EXPECT_NEAR(CoulombKp(c.phi * kD, c.delta * kD, c.alpha * kD, c.beta * kD, std::atan(c.kh)),
                c.expected, 2e-6)
        << c.phi << " " << c.delta;
  }
  // Wall friction above phi: negative radicand gives 0.
  EXPECT_EQ(CoulombKp(20 * kD, 25 * kD, 0, 0, 0), 0.0);
  // R = 1 would divide by zero: no value, and no infinity.
  EXPECT_FALSE(TryCoulombKp(45 * kD, 0, 0, 45 * kD, 0).has_value());
  EXPECT_EQ(CoulombKp(45 * kD, 0, 0, 45 * kD, 0), 0.0);
}

TEST(CoulombKa, UndefinedAnglesGiveNoValueNotNaN) {
  // cos(alpha + delta + theta) = 0: a zero divisor.
  EXPECT_FALSE(TryCoulombKa(30 * kD, 30 * kD, 60 * kD, 0, 0).has_value());
  const double ka = CoulombKa(30 * kD, 30 * kD, 60 * kD, 0, 0);
  EXPECT_TRUE(std::isfinite(ka));
}

// The coefficient's range over a stretch of face angles holds the values
// worked out above (the force polygon's maximum) at the stretch's ends; a
// stretch of one face gives its own value; where the divisor cos(α + δ + θ)
// reaches 0 within the stretch there is no range.
TEST(CoulombKa, RangeOverAStretchOfFaces) {
  struct Row {
    const char* what;
    double phi, delta, alphaLo, alphaHi, beta, kh;
    double atLo, atHi;  // the values at the ends (the table above), 0: no range
  } rows[] = {
      {"one face, wall friction", 30, 20, 0, 0, 0, 0, 0.297314, 0.297314},
      {"one face, seismic, leaning, slope", 35, 17.5, 5, 5, 10, 0.15, 0.449681, 0.449681},
      {"upright to leaning 10°", 30, 20, 0, 10, 0, 0, 0.297314, 0.376902},
      // β > φ: δ = φ and A = 0, Ka = cos φ on the upright face.
      {"one face under a slope beyond φ", 30, 20, 0, 0, 35, 0, 0.866025, 0.866025},
      {"the divisor vanishes at 60°", 30, 30, 50, 70, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::optional<ValueRange> ka = CoulombKaRange(
        r.phi * kD, r.delta * kD, r.alphaLo * kD, r.alphaHi * kD, r.beta * kD, std::atan(r.kh));
    if (r.atLo == 0) {
      EXPECT_FALSE(ka.has_value());
      continue;
    }
    ASSERT_TRUE(ka.has_value());
    EXPECT_LE(ka->lo, r.atLo + 2e-6);
    EXPECT_GE(ka->hi, r.atHi - 2e-6);
    // Over 10° each factor's range widens it, within a quarter of the values.
    EXPECT_GE(ka->lo, 0.75 * r.atLo);
    EXPECT_LE(ka->hi, 1.25 * r.atHi);
    if (r.alphaLo == r.alphaHi) {
      EXPECT_NEAR(ka->lo, r.atLo, 2e-6);
      EXPECT_NEAR(ka->hi, r.atHi, 2e-6);
    }
  }
}

TEST(CoulombPressure, HandSummedBlocks) {
  struct C {
    const char* what;
    CoulombLoad in;
    double Pa, x, y;
  };
  // Surcharge 10, Ka 0.3, gamma 18, H 4: rectangle 3x4 at 2, triangle 43.2 at 4/3.
  CoulombLoad dry{4, 0, 10, 0, 0.3, 18, 9, 2, 0, 0};
  // Water 1.5 m: 16.875 at 2.3333 above, 20.25 at 0.75 and 3.0375 at 0.5 below.
  CoulombLoad wet{4, 1.5, 0, 0, 0.3, 18, 9, 2, 0, 0};
  // The surcharge split between Qd and Qw gives the same pressure.
  CoulombLoad split{4, 0, 4, 6, 0.3, 18, 9, 2, 0, 0};
  // Water above the face top: the whole face is submerged, 9*0.3*16/2 at 4/3.
  CoulombLoad flooded{4, 5, 0, 0, 0.3, 18, 9, 2, 0, 0};
  const C cases[] = {
      {"dry with surcharge", dry, 55.2, 2.0, 81.6 / 55.2},
      {"water", wet, 40.1625, 2.0, 56.08125 / 40.1625},
      {"Qd and Qw", split, 55.2, 2.0, 81.6 / 55.2},
      {"water above the top", flooded, 21.6, 2.0, 4.0 / 3.0},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.what);
    CoulombForce f = CoulombPressure(c.in);
    EXPECT_NEAR(f.Pa, c.Pa, 1e-9);
    EXPECT_NEAR(f.x, c.x, 1e-9);
    EXPECT_NEAR(f.y, c.y, 1e-9);
  }
}

TEST(CoulombPressure, LeaningFaceAndZeroResultant) {
  // Point on the line through the bottom point with the top segment's slope.
  CoulombLoad in{3, 0, 0, 0, 0.3, 18, 9, 1.0, 0.5, 0.1};
  CoulombForce f = CoulombPressure(in);
  EXPECT_NEAR(f.Pa, 0.3 * 18 * 9 / 2, 1e-9);
  EXPECT_NEAR(f.y, 0.5 + 1.0, 1e-9);
  EXPECT_NEAR(f.x, 1.0 + 1.0 * std::tan(-0.1), 1e-12);
  // Ka = 0: no resultant, the point is the bottom of the face.
  in.Ka = 0;
  f = CoulombPressure(in);
  EXPECT_EQ(f.Pa, 0.0);
  EXPECT_EQ(f.y, 0.5);
  EXPECT_EQ(f.x, 1.0);
}

TEST(CoulombPressureMxw, RectangleTriangleTrapezoid) {
  // H 3, water 1 m, surcharge 10, Ka 0.3: 9 at 1.5, 10.8 at 1.6667, 10.8 at 0.5,
  // 1.35 at 1/3 (sum 31.95, moment 37.35). The point lies on the face at
  // that height, 37.35/31.95 above its foot (2, 1).
  CoulombLoad in{3, 1, 10, 0, 0.3, 18, 9, 2.0, 1.0, 0.2};
  CoulombForce f = CoulombPressureMxw(in);
  EXPECT_NEAR(f.Pa, 31.95, 1e-9);
  EXPECT_NEAR(f.y, 1.0 + 37.35 / 31.95, 1e-9);
  EXPECT_NEAR(f.x, 2.0 + 37.35 / 31.95 * std::tan(-0.2), 1e-12);
  in.Ka = 0;
  f = CoulombPressureMxw(in);
  EXPECT_EQ(f.Pa, 0.0);
  EXPECT_EQ(f.y, 1.0);
}

TEST(CoulombDiagram, PressuresResultantsAndMoments) {
  struct C {
    const char* what;
    CoulombLoad in;
    double hw, p0, p1, p2, P1, P2, M1, M2, Yp;
  };
  // H 4, water 1 m, q 10, Ka 0.3, gamma 19, gamma' 10:
  //   p0 = 10 x 0.3 = 3, p1 = 3 + 3 x 19 x 0.3 = 20.1, p2 = 20.1 + 10 x 1 x 0.3 = 23.1
  //   P1 = (3 + 20.1) x 3 / 2 = 34.65, P2 = (20.1 + 23.1) x 1 / 2 = 21.6
  //   M1 = 9 x 2.5 + 25.65 x 2 = 73.8 (rectangle 3 x 3, triangle 17.1 x 3 / 2 at 1 + 1)
  //   M2 = 20.1 x 0.5 + 1.5 x 1/3 = 10.55, Yp = 84.35 / 56.25
  const CoulombLoad wet{4, 1, 10, 0, 0.3, 19, 10, 0, 0, 0};
  // Water below the foot: no submerged part, the dry triangle at H/3:
  //   p1 = 4 x 19 x 0.3 = 22.8, P1 = 45.6, M1 = 45.6 x 4/3 = 60.8.
  const CoulombLoad dry{4, -2, 0, 0, 0.3, 19, 10, 0, 0, 0};
  // No coefficient: nothing, and no moment from a zero sum.
  const CoulombLoad none{4, 1, 10, 0, 0, 19, 10, 0, 0, 0};
  const C cases[] = {
      {.what = "water",
       .in = wet,
       .hw = 1,
       .p0 = 3,
       .p1 = 20.1,
       .p2 = 23.1,
       .P1 = 34.65,
       .P2 = 21.6,
       .M1 = 73.8,
       .M2 = 10.55,
       .Yp = 84.35 / 56.25},
      {.what = "water below the foot",
       .in = dry,
       .hw = 0,
       .p0 = 0,
       .p1 = 22.8,
       .p2 = 22.8,
       .P1 = 45.6,
       .P2 = 0,
       .M1 = 60.8,
       .M2 = 0,
       .Yp = 4.0 / 3.0},
      {.what = "no coefficient",
       .in = none,
       .hw = 1,
       .p0 = 0,
       .p1 = 0,
       .p2 = 0,
       .P1 = 0,
       .P2 = 0,
       .M1 = 0,
       .M2 = 0,
       .Yp = 0},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.what);
    const CoulombDiagram d = CoulombDiagramOf(c.in);
    EXPECT_NEAR(d.hw, c.hw, 1e-12);
    EXPECT_NEAR(d.p0, c.p0, 1e-9);
    EXPECT_NEAR(d.p1, c.p1, 1e-9);
    EXPECT_NEAR(d.p2, c.p2, 1e-9);
    EXPECT_NEAR(d.P1, c.P1, 1e-9);
    EXPECT_NEAR(d.P2, c.P2, 1e-9);
    EXPECT_NEAR(d.Pa, c.P1 + c.P2, 1e-9);
    EXPECT_NEAR(d.M1, c.M1, 1e-9);
    EXPECT_NEAR(d.M2, c.M2, 1e-9);
    EXPECT_NEAR(d.Yp, c.Yp, 1e-9);
  }
}

}  // namespace
}  // namespace norva
