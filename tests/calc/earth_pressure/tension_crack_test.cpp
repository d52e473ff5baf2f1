// The tension crack of a wedge whose back face leans out over its heel: the
// crack stands where the soil above the slip plane is zc deep, never in
// front of or below the heel. Hand values from the wedge polygon (shoelace)
// and the force polygon P = (W·sin(ω−φ) − c·l·cosφ) / cos(ω−φ−α−δ).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/earth_pressure/kusabi.h"
#include "document/geometry.h"

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;

// Heel at (0, 0); the back face leans 0.5 m forward over its 1 m height, as
// a mixed wall's lower wall does; flat ground at y = 1 far behind.
const std::vector<DPoint> kLeaningOut = {{0, 0}, {-0.5, 1}, {1000, 1}};

struct CrackRow {
  const char* name;
  double omega;  // degrees
  double zc;     // the crack depth 2c/γ·tan(45° + φ/2) its cohesion gives (m)
  double W, l, crossY, Pa;
};

TEST(TensionCrack, NeverInFrontOfOrBelowTheHeel) {
  const KusabiSoil soil{18, 9, 0};
  // γ 18, φ 30°, δ 0, α = −atan(−0.5/1) = 26.5651°; c = zc·γ / (2·tan 60°).
  const CrackRow rows[] = {
      // zc 1.5 exceeds the 1 m of soil over the heel: no crack. A1 =
      // (cot 80°, 1) = (0.176327, 1); W = 18 × ½·(0.5 + 0.176327)·1 =
      // 6.086943, l = 1/sin 80° = 1.015427; P = (6.086943·sin 50° −
      // 7.794229·1.015427·cos 30°)/cos 23.4349° = −2.388263. The old crack
      // stood 0.5 m below the heel (l 0.508).
      {"crack deeper than the soil over the heel", 80, 1.5, 6.086943, 1.015427, 1, -2.388263},
      // zc 0.5: the crack 0.5 m below the ground on the slip plane, right of
      // the heel: B = (0.5·cot 80°, 0.5) = (0.088163, 0.5), l = 0.507713;
      // polygon (0,0) (−0.5,1) (0.088163,1) (0.088163,0.5): 0.316123 m²,
      // W = 5.690207; P = (5.690207·sin 50° − 2.598076·0.507713·cos 30°) /
      // cos 23.4349° = 3.505781.
      {"crack right of the heel", 80, 0.5, 5.690207, 0.507713, 0.5, 3.505781},
      // A vertical plane: the crack is its own top 0.5 m, as the planes just
      // short of vertical have it: l = 0.5, W = 18 × ½·0.5·1 = 4.5;
      // P = (4.5·sin 60° − 2.598076·0.5·cos 30°)/cos 33.4349° = 3.321839.
      {"vertical plane cracked at its top", 90, 0.5, 4.5, 0.5, 0.5, 3.321839},
      // zc 1.5 on the vertical plane: no crack, l = 1; P = (4.5·sin 60° −
      // 7.794229·1·cos 30°)/cos 33.4349° = −3.418628.
      {"vertical plane deeper than its soil", 90, 1.5, 4.5, 1.0, 1, -3.418628},
  };
  for (const CrackRow& x : rows) {
    SCOPED_TRACE(x.name);
    CKusabiRes w;
    w.SetNq(0);
    w.fFai = 30 * kD;
    w.fDelta = 0;
    w.fAlpha = -std::atan(-0.5 / 1.0);
    w.fC = x.zc * 18 / (2 * std::tan(60 * kD));
    w.fOmega = x.omega * kD;
    ASSERT_EQ(KusabiTrial(soil, 3, kLeaningOut.data(), w), kKusabiOk);
    EXPECT_NEAR(w.fZc, x.zc, 1e-9);
    EXPECT_NEAR(w.fWQ(0), x.W, 5e-6);
    EXPECT_NEAR(w.fL(0), x.l, 5e-6);
    // The slip surface ends on or above the heel's level.
    EXPECT_NEAR(w.fCrossY, x.crossY, 5e-6);
    EXPECT_GE(w.fCrossX, -1e-9);
    EXPECT_NEAR(w.fPa, x.Pa, 5e-6);
  }
}

// Behind a cut face: heel (0, 0), a vertical back to level ground at y = 2,
// the cut face from (0.5, 0) at 45° (its top (2.5, 2)), γ 18, φ 30°, δ 0,
// c with zc 0.5. The plane at 38° meets the cut face at A1 (2.286087,
// 1.786087), only 0.214 m under the ground: the soil there is shallower
// than zc, and the crack stands in front of A1, at (2 − 0.5)/tan 38° =
// 1.919912 on the slip line, B (1.919912, 1.5). That soil is cut off; the
// wedge ends at B on its slip line, of one part: area 2·1.919912 −
// ½·tan 38°·1.919912² = 2.399891 m², W 43.198030, l = |B| = 2.436404;
// P = (W·sin 8° − c·l·cos 30°)/cos 8° = 0.535305 (c 2.598076).
TEST(TensionCrack, InFrontOfTheCutFaceEndsTheWedgeOnItsSlipLine) {
  const KusabiSoil soil{18, 9, 0};
  const std::vector<DPoint> ground = {{0, 0}, {0, 2}, {1000, 2}};
  CKusabiRes w;
  w.SetNq(0);
  w.fFai = 30 * kD;
  w.fC = 0.5 * 18 / (2 * std::tan(60 * kD));
  w.fDist = 0.5;
  w.fTheta = 45 * kD;
  w.fFaid = 20 * kD;
  w.fOmega = 38 * kD;
  ASSERT_EQ(KusabiTrial(soil, 3, ground.data(), w), kKusabiOk);
  EXPECT_EQ(w.fL(1), 0);
  EXPECT_EQ(w.fWQ(1), 0);
  EXPECT_NEAR(w.fCrossX, 1.919912, 5e-6);
  EXPECT_NEAR(w.fCrossY, 1.5, 5e-6);
  EXPECT_NEAR(w.fWQ(0), 43.198030, 5e-6);
  EXPECT_NEAR(w.fL(0), 2.436404, 5e-6);
  EXPECT_NEAR(w.fPa, 0.535305, 5e-6);
}

}  // namespace
}  // namespace norva
