// The passive earth pressure of the calculator (frmPp).
#include "calc/earth_pressure/passive.h"

#include <gtest/gtest.h>

#include <cmath>

#include "document/nulls.h"

namespace norva {
namespace {

// Coulomb's passive coefficient with the seismic angle worked by hand:
// Kp = cos²(φ+α−θ) / [cosθ cos²α cos(α+δ−θ) (1−√z)²],
// z = sin(φ−δ) sin(φ+i−θ) / (cos(α+δ−θ) cos(α−i)), Pp = ½γH²Kp.
TEST(CalcPp, CoulombPassiveByHand) {
  struct Row {
    const char* name;
    PpInputs in;
    double kp0, kp1, pp0, pp1;
  } rows[] = {
      // z = sin30·sin30 = 0.25, Kp = 0.75 / 0.25 = 3, Pp = 0.5·18·4·3 = 108
      {"level ground, no friction", {2, 18, 30, 0, 0, 0, 0}, 3.000, 3.000, 108.00, 108.00},
      // θ = atan 0.2 = 11.310°: z = 0.5·sin18.69°/cos11.31° = 0.16342,
      // Kp = cos²18.69° / (cos²11.31°·(1−0.40425)²) = 2.629, Pp = 36·2.629 = 94.65
      {"seismic kh 0.2", {2, 18, 30, 0, 0, 0, 0.2}, 3.000, 2.629, 108.00, 94.65},
      // δ = −15°: z = sin45·sin30/cos15 = 0.36603, Kp = 0.75/(cos15·0.15987) = 4.977
      {"negative wall friction", {2, 18, 30, -15, 0, 0, 0}, 4.977, 4.977, 179.15, 179.15},
      // δ = +15°: z = sin15·sin30/cos15 = 0.13397, Kp = 0.75/(cos15·0.40192) = 1.932
      {"positive wall friction", {2, 18, 30, 15, 0, 0, 0}, 1.932, 1.932, 69.55, 69.55},
      // Every angle at work, H 3, γ 19, φ 35°, δ −10°, α 5°, i 15°, kh 0.15:
      // normal z = sin45·sin50/(cos(−5°)·cos(−10°)) = 0.55213, √z = 0.74306,
      // Kp = cos²40 / (cos²5·cos5·(1−0.74306)²) = 0.58682/0.065269 = 8.991,
      // Pp = ½·19·9·8.991 = 768.71;
      // seismic θ = atan 0.15 = 8.5308°: z = sin45·sin41.469/(cos13.531·cos10) = 0.48906,
      // Kp = cos²31.469 / (cos8.531·cos²5·cos13.531·(1−0.69933)²) = 8.433, Pp = 721.04
      {"sloped wall, sloped ground, seismic",
       {3, 19, 35, -10, 5, 15, 0.15},
       8.991,
       8.433,
       768.71,
       721.04},
      // φ < δ: z < 0 gives Kp = 0
      {"friction above the friction angle", {2, 18, 20, 25, 0, 0, 0}, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const auto res = CalcPp(r.in);
    ASSERT_TRUE(res.has_value());
    EXPECT_NEAR(res->Kp[0], r.kp0, 5e-4);
    EXPECT_NEAR(res->Kp[1], r.kp1, 5e-4);
    EXPECT_NEAR(res->Pp[0], r.pp0, 5e-3);
    EXPECT_NEAR(res->Pp[1], r.pp1, 5e-3);
  }
}

TEST(CalcPp, NoResultForBlankInputsOrAZeroDivisor) {
  // φ = 45°, δ = −45°, α = i = 0: z = sin90·sin45/cos(−45°) = 1, (1 − √z)² = 0.
  EXPECT_FALSE(CalcPp({2, 18, 45, -45, 0, 0, 0}).has_value());
  // α = 60°, δ = 30°, θ = 0: cos(α + δ − θ) = 0.
  EXPECT_FALSE(CalcPp({2, 18, 40, 30, 60, 0, 0}).has_value());
  // α + δ − θ = 90° only in the seismic state (θ = atan kh = 10°): no result
  // at all, rather than a normal value beside a missing seismic one.
  EXPECT_TRUE(CalcPp({2, 18, 50, 40, 60, 0, 0}).has_value());
  EXPECT_FALSE(CalcPp({2, 18, 50, 40, 60, 0, std::tan(10 * 3.14159265358979 / 180)}).has_value());
  for (int blank = 0; blank < 7; ++blank) {
    SCOPED_TRACE(blank);
    PpInputs in{2, 18, 30, 0, 0, 0, 0};
    double* fields[7] = {&in.H, &in.Gam, &in.Fai, &in.Delt, &in.Alp, &in.I, &in.Kh};
    *fields[blank] = blank % 2 ? kNullBox : kNullDouble;
    EXPECT_FALSE(CalcPp(in).has_value());
  }
}

}  // namespace
}  // namespace norva
