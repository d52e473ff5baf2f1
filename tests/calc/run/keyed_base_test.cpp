// A keyed base on the ground reaction resists only where it bears: the
// lifted heel of the keyed gravity wall worked by hand, and random keyed
// walls, whose reaction counted on the key's two stretches is what the base
// carries.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "calc/member/tok_stress.h"
#include "calc/run/calc_antei.h"
#include "calc/run/calculation_run.h"
#include "calc/run/run_fixtures.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/outline.h"
#include "hand_cut_case.h"

namespace norva {
namespace {

using testing_run::ScopedMessages;

std::unique_ptr<CDocument> Read(const std::string& path) {
  auto d = std::make_unique<CDocument>();
  d->FileName = std::string(NORVA_SOURCE_DIR) + "/" + path;
  EXPECT_TRUE(DataFileRead(*d)) << path;
  return d;
}

// The keyed gravity wall under farm roads, key 0.60 m from the toe, φ = φB =
// 30°, c 30, B 2.40, seismic kh 0.35; the guideline takes δ1 as 0, whatever
// the file held. Its earth pressure is the cut face's as the hand wedge
// works it (the mechanisms that stand, near the heel the heel's carried).
// From the force table's sums, by hand, seismic: ΣV 167.29, ΣH 100.33,
// e 0.411 > B/6 0.400, d = 1.200 - 0.411 = 0.789: the base bears over 3d =
// 2.368 m from the toe, q1 = 2ΣV / 3d = 141.3, and the reaction integrates
// to ΣV. With φ = φB the stretches slide alike: Hu = ΣV tan 30° + c · 0.60 =
// 96.59 + 18.00 = 114.59, Fs = 114.59 / 100.33 = 1.142 < 1.20, OUT
// (trapezoids over the whole base would count a reaction behind 2.368 m).
// The key's share: q3 = q1 (3d - 0.60) / 3d = 105.5, V1 = (141.3 + 105.5)
// / 2 × 0.60 = 74.0, V2 = ΣV - V1 = 93.3, T = 93.3 tan 30° + 18.00 = 71.8,
// Ht = T / Fs = 62.9. Normal, the whole base bears (e < 0.400): Hu = 144.59
// tan 30° + 18 = 101.48, as the trapezoids give.
TEST(KeyedBase, ALiftedHeelByHand) {
  ScopedMessages quiet;
  auto d = Read("tests/fixtures/designs/keyed_heel_lifts_x060.nrv");
  ASSERT_EQ(d->Guide(), Guideline::kFarmRoads);
  CalcAntei(*d, CaseScope::kFull, 0);
  const double tan30 = std::tan(30 * 0.017453292519943278);
  for (int32_t i = 0; i < 2; ++i) {
    const double hand = hand::CutCaseThrust(hand::CutCaseOf(*d, 0, i));
    EXPECT_NEAR(d->AntRes(0, i)->FaceThrust().Pa, hand, 0.001 * hand) << i;
  }
  const CAntRes& normal = *d->AntRes(0, 0);
  EXPECT_NEAR(normal.SgmV, 144.59, 0.005);
  EXPECT_NEAR(normal.Hu, 101.48, 0.005);
  EXPECT_LT(normal.E, normal.Breadth / 6);
  const CAntRes& r = *d->AntRes(0, 1);
  EXPECT_NEAR(r.SgmV, 167.29, 0.005);
  EXPECT_NEAR(r.SgmH, 100.33, 0.005);
  EXPECT_NEAR(r.E, 0.411, 0.0005);
  const double x = 3 * (r.Breadth / 2 - r.E);
  EXPECT_NEAR(x, 2.368, 0.0005);
  EXPECT_NEAR(r.Hu, 114.59, 0.005);
  EXPECT_NEAR(r.Hu, r.SgmV * tan30 + 30 * 0.6, 1e-9);
  EXPECT_NEAR(r.Fs, 1.142, 0.0005);
  EXPECT_EQ(JudgeSlide(r.Fs, r.Fsa, r.SgmH), SlideVerdict::kOut);
  ASSERT_TRUE(CalcTokStress(*d, 1));
  const double q1 = 2 * r.SgmV / x, q3 = q1 * (x - 0.6) / x;
  const double V1 = (q1 + q3) / 2 * 0.6;
  EXPECT_NEAR(q1, 141.3, 0.1);  // to the digits of e
  EXPECT_NEAR(q3, 105.5, 0.1);
  EXPECT_NEAR(V1, 74.0, 0.05);
  EXPECT_NEAR(d->pTokRes(1)->Ht, ((r.SgmV - V1) * tan30 + 18) / r.Fs, 1e-6);
  EXPECT_NEAR(d->pTokRes(1)->Ht, 62.9, 0.05);
}

// The wall drawn again: the key anywhere under the base, the backfill's
// friction within 8°, and in half of them water at any level up the wall in
// every case.
void Redraw(CDocument& d, std::mt19937& rng) {
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  const KutaiOutline p = MakeKutaiOutline(d, 0);
  const double B = p.At(OutlineRole::kHeel).X - p.At(OutlineRole::kToe).X;
  d.TokX = std::round(uniform(0, B - d.TokB) * 1000) / 1000;
  d.Fai += uniform(-8, 8);
  if (uniform(0, 1) < 0.5) {
    d.nWater = 1;
    const double level = std::round(uniform(0, d.WallH) * 100) / 100;
    for (int s = 0; s < 2; ++s) {
      d.SetWatFH(s, level);
      d.SetWatBH(s, level);
    }
    for (int32_t i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
  }
}

// Random keyed walls of each type on the guidelines that read the ground
// reaction: the reaction the sliding check counts on the stretches in front
// of and behind the key is what the base carries: ΣV on the ordinary
// reaction, the springs' own reaction on ground springs. Many bases lift.
TEST(KeyedBase, TheReactionCountedIsWhatTheBaseCarries) {
  ScopedMessages quiet;
  std::mt19937 rng(12);
  const char* const samples[] = {"examples/gravity_cut_shear_key.nrv", "examples/leaning.nrv",
                                 "examples/mixed.nrv"};
  const Guideline guides[] = {Guideline::kFarmRoads, Guideline::kLargeBlock,
                              Guideline::kResidentialLand, Guideline::kCanals};
  int counted = 0, lifting = 0, springs = 0;
  for (int k = 0; k < 360; ++k) {
    SCOPED_TRACE(k);
    auto d = Read(samples[k % 3]);
    d->Sisin = static_cast<int32_t>(guides[(k / 3) % 4]);
    // The ground springs' moduli of the back ground and the base.
    d->SetAE0(0, 20000);
    d->SetAE0(1, 40000);
    d->nWlvlAuto = 0;
    if (d->Tokki == 0) {
      d->Tokki = 1;
      d->TokX = 0.4;
      d->TokB = 0.3;
      d->TokL = 0.3;
    }
    Redraw(*d, rng);
    CalcAntei(*d, CaseScope::kFull, 0);
    for (int32_t i = 0; i < d->nCase(); ++i) {
      const CAntRes& r = *d->AntRes(GroundPart(d->Wall()), i);
      // The reaction the sliding check kept, where it formed one.
      const KeyedBaseRecord& q = r.KeyedBase;
      if (IsNullValue(q.qToe)) continue;
      SCOPED_TRACE(i);
      ++counted;
      lifting += !q.Whole(r.Breadth);
      const double total = StretchReaction(q.front) + StretchReaction(q.back);
      if (SpringGround(d->Guide())) {
        ++springs;
        EXPECT_NEAR(total, r.Qv, 1e-6 * std::fabs(r.Qv) + 1e-9);
        continue;
      }
      // Residential land's too beyond e = B/3: its cap 4ΣV/B is the bearing
      // check's, not the reaction the base slides on.
      EXPECT_NEAR(total, r.SgmV, 1e-9 * std::fabs(r.SgmV) + 1e-9);
    }
  }
  EXPECT_GT(counted, 400);
  EXPECT_GT(lifting, 80) << counted;
  EXPECT_GT(springs, 100);
}

// Residential land, keyed base, the resultant beyond e = B/3: the bearing
// check caps the reaction at 4ΣV/B, the sliding resistance takes the
// triangle whose area is ΣV. By hand from each case's sums: x0 = 3(B/2 - |e|)
// from the edge that bears, peak 2ΣV / x0, the front stretch of length
// l1' = min(TokX, x0) (from the toe; none where the toe lifts) carries V1,
// the rest V2 = ΣV - V1, and Hu = V1 tan φ + V2 tan φB + c l1'.
// The first wall's normal case: ΣV 439.71, ΣH 190.52, B 3.360, e 1.200,
// x0 1.441, TokX 0.130: V1 75.74, V2 363.97, Hu 293.17, Fs 1.539 >= 1.50
// (the capped reaction counted 377.26 of ΣV and gave 1.322). The second's
// third case with the water behind it at 6.20 m: ΣV 155.408, ΣH 218.219,
// e 1.391 of B 3.590, x0 = 3 (1.795 − 1.391) = 1.212, peak 256.46, the key
// 0.28 m from the toe: V1 = 256.46 (1 + 0.932/1.212)/2 × 0.28 = 63.51 on
// φ 22°, V2 91.89 on φB 22.8°, Hu = 25.66 + 38.63 = 64.29, Fs 0.295 (the
// capped 4ΣV/B = 173.16 of the bearing check would count less).
TEST(KeyedBase, ResidentialLandBeyondAThirdSlidesOnAllOfTheReaction) {
  ScopedMessages quiet;
  struct Row {
    const char* file;
    int32_t caseNo;
    double level;  // the water behind the wall; -1: the level the search finds
    double fs;
    bool ok;
  } rows[] = {{"tests/fixtures/inputs/residential_keyed_beyond_a_third.nrv", 0, -1, 1.539, true},
              {"tests/fixtures/inputs/residential_keyed_resultant_near_the_edge.nrv", 2, 6.2,
               0.2946, false}};
  for (const Row& x : rows) {
    SCOPED_TRACE(x.file);
    auto d = Read(x.file);
    ASSERT_EQ(d->Guide(), Guideline::kResidentialLand);
    if (x.level >= 0) {
      d->nWlvlAuto = 0;
      d->SetWatBH(0, x.level);
    }
    // As the calculation command runs: the water level its search finds.
    RunCalculation(*d);
    const CAntRes& r = *d->AntRes(GroundPart(d->Wall()), x.caseNo);
    const double B = r.Breadth, e = std::fabs(r.E), V = r.SgmV;
    ASSERT_GT(e, B / 3);
    ASSERT_LT(e, B / 2);
    const double tf = std::tan(d->SijiFai * kCalcDegToRad);
    const double tb = std::tan(d->Faib * kCalcDegToRad);
    const double x0 = 3 * (B / 2 - e), peak = 2 * V / x0;
    // From the toe where the heel lifts (e > 0), else nothing in front of
    // a key short of the stretch that bears from the heel.
    double l1 = 0, V1 = 0;
    if (r.E > 0) {
      l1 = std::min(d->TokX, x0);
      V1 = (peak + peak * (x0 - l1) / x0) / 2 * l1;
    } else if (B - d->TokX < x0) {
      l1 = x0 - (B - d->TokX);
      V1 = peak * l1 / x0 / 2 * l1;
    }
    const double Hu = V1 * tf + (V - V1) * tb + d->SijiC * l1;
    EXPECT_NEAR(r.Hu, Hu, 1e-6 * Hu);
    EXPECT_NEAR(r.Fs, Hu / r.SgmH, 1e-6 * r.Fs);
    EXPECT_NEAR(r.Fs, x.fs, 0.0005 * x.fs);
    EXPECT_EQ(SlideOk(r.Fs, r.Fsa, r.SgmH), x.ok);
    // The bearing check keeps its cap.
    EXPECT_NEAR(r.Qmax, 4 * V / B, 1e-9 * r.Qmax);
  }
}

}  // namespace
}  // namespace norva
