// A mixed wall designed by the Coulomb formula: its upper wall's earth
// pressure takes the seismic angle in the seismic state as every other wall
// does, and its lower wall's wedge, which carries the upper wall's thrust,
// takes each surcharge as that thrust took it, without end, so that switching
// a load on never lowers the lower wall's thrust.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/run/calc_antei.h"
#include "calc/run/run_fixtures.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"

namespace norva {
namespace {

using testing_run::ScopedMessages;

constexpr double kPerDeg = 0.017453292519943278;

std::unique_ptr<CDocument> ReadInput(const std::string& name) {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(
      DataFileReadFrom(*d, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + name));
  return d;
}

// mixed_upper_coulomb_seismic.nrv: φ 39°, γ 18.6, δ 19.5° normal and 13°
// seismic, kH 0.2 (θ = atan 0.2 = 11.3099°), level backfill (i = 0). The
// upper wall's back face runs from its back foot P10 to the crest's back P9,
// worked out from the inputs (lower wall top falling 0.27 over 3.42 − 0.16,
// blocks 1 : 0.3, 0.35 + 0.37 and 0.35 + 0.12 thick, heights 2.86 + 4.61):
// P10 (1.083478, 4.549252), P9 (1.686040, 7.47), so α = −atan(0.602563 /
// 2.920748) = −11.6568° and H = 2.920748.
//   A  = sqrt(sin(φ + δ) sin(φ − i − θ) / (cos(α + δ + θ) cos(α − i)))
//   KA = cos²(φ − α − θ) / (cos θ cos²α cos(α + δ + θ) (1 + A)²)
//   PA = γ H² KA / 2 (dry, no surcharge in either case)
TEST(MixedCoulomb, UpperWallTakesTheSeismicAngleOfItsState) {
  struct Row {
    const char* name;
    int32_t cas;
    double theta, Ka, Pa;
  };
  const Row rows[] = {
      // δ 19.5, θ 0: A 0.7436783, KA 0.1391168, PA 9.3 × 8.530770 × KA
      {"normal", 0, 0.0, 0.1391168, 11.0370},
      // δ 13, θ 11.3099°: A 0.6190293, KA 0.2486031 (0.1431 without θ),
      // PA 19.7232 (11.35 without θ)
      {"seismic kH 0.2", 1, std::atan(0.2), 0.2486031, 19.7232},
  };
  ScopedMessages msg;
  auto d = ReadInput("mixed_upper_coulomb_seismic.nrv");
  CalcAntei(*d, CaseScope::kFull, 0);
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    const CAntRes& r0 = *d->AntRes(0, x.cas);
    EXPECT_NEAR(r0.Ep.thetaRad, x.theta, 1e-12);
    EXPECT_NEAR(r0.Ep.alphaRad / kPerDeg, -11.6568, 5e-5);
    EXPECT_NEAR(r0.Ep.Ka, x.Ka, 5e-7);
    EXPECT_NEAR(r0.GoverningThrust().Pa, x.Pa, 5e-4);
    // The lower wall's wedge carries that thrust.
    const std::shared_ptr<CKusabiRes> w = d->AntRes(1, x.cas)->Kusabi(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->fPaU, r0.GoverningThrust().Pa);
  }
}

// mixed_coulomb_vehicle_no_width.nrv: the vehicle load (10 kN/m² from the
// crest's back on, 載荷幅 blank, as the loads screen leaves the greyed box
// under Coulomb) acts in case 1. The upper wall converts it over its face
// without end (P1 11.69 kN/m against 7.84 without it). The lower wedge, from
// the printed trials: without the load the maximum is at ω 59.60° with W
// 101.76 and P1 7.84; with it at 58.60° with W 128.08 and P1 11.69, where
//   PA = (W sin(ω − φ) − P1 cos(ω − φ − α1 − δ)) / cos(ω − φ − α2 − δ)
// with φ 30, δ 20, α1 −19.01, α2 28.30, c 0, θ 0:
//   off: (101.76 × sin 29.60° = 50.2635 − 7.84 × cos 28.61° = 6.8828)
//        / cos(−18.70°) 0.94721 = 45.80
//   on:  (128.08 × sin 28.60° = 61.3109 − 11.69 × cos 27.61° = 10.3588)
//        / cos(−19.70°) 0.94147 = 54.12 (54.11 printed; the printed W, P1 and
//        angles are rounded)
// Before, the wedge took the load over the blank width, none of it, while
// the upper thrust it carries grew: 42.26, below the load-free 45.80. Any
// width gives the same now: the width is not asked for under Coulomb.
TEST(MixedCoulomb, LowerWedgeTakesTheSurchargeTheUpperWallTook) {
  struct Row {
    const char* name;
    bool on;
    double width;
    double Pa;
  };
  const Row rows[] = {
      {"vehicle off", false, 10, 45.80},
      {"vehicle on, width blank", true, -1.7e10, 54.12},
      {"vehicle on, width 0.5", true, 0.5, 54.12},
      {"vehicle on, width 10", true, 10, 54.12},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    ScopedMessages msg;
    auto d = ReadInput("mixed_coulomb_vehicle_no_width.nrv");
    d->AutoWidth = x.width;
    d->pCase(0)->nAutoMobil = x.on ? 1 : 0;
    CalcAntei(*d, CaseScope::kFull, 0);
    const CAntRes& r1 = *d->AntRes(1, 0);
    EXPECT_NEAR(r1.GoverningThrust().Pa, x.Pa, 0.01);
    if (!x.on) continue;
    // Sliding: ΣH = PA cos(α2 + δ) 36.00 + the upper wall's 11.69 = 47.69,
    // ΣV = 79.15 + PA sin(α2 + δ) 40.40 = 119.55, μ 0.6, c_B 0:
    // Fs = 119.55 × 0.6 / 47.69 = 1.504 (1.669 before).
    EXPECT_NEAR(r1.Fs, 1.504, 5e-4);
  }
}

// The load never lowers the lower wall's thrust, wherever it starts: near the
// wall, where the upper wall's conversion counts it, and beyond the upper
// wall's height (2.2 m), where only the wedge does.
TEST(MixedCoulomb, ASurchargeNeverLowersTheLowerWallsThrust) {
  auto pa = [](double pos, bool on) {
    ScopedMessages msg;
    auto d = ReadInput("mixed_coulomb_vehicle_no_width.nrv");
    d->AutoPos = pos;
    d->pCase(0)->nAutoMobil = on ? 1 : 0;
    CalcAntei(*d, CaseScope::kFull, 0);
    return d->AntRes(1, 0)->GoverningThrust().Pa;
  };
  for (double pos : {0.0, 0.5, 1.0, 1.5, 2.0, 2.1, 2.3, 2.5, 3.0}) {
    SCOPED_TRACE(pos);
    EXPECT_GE(pa(pos, true), pa(pos, false) - 1e-9);
  }
}

}  // namespace
}  // namespace norva
