// Files whose inputs the old checks let through, calculated: a user's load
// that reaches below the base counts with its part above it, a case the water
// all but lifts is computed to the end, the water-level search stays below
// the crest whatever height a file stores and names the levels it leaves out,
// water in front as high as the water behind calculates, and Coulomb's
// formula on a slope steeper than phi says that its earth pressure no longer
// follows the slope.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/nini_load.h"
#include "calc/run/calc_antei.h"
#include "calc/run/run_fixtures.h"
#include "calc/run/wlvl_auto.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/report_format.h"

namespace norva {
namespace {

using testing_run::ScopedMessages;

constexpr double kPerDeg = 0.017453292519943278;

std::string InputsFile(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + name;
}
std::string SampleFile(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/examples/" + name;
}

std::unique_ptr<CDocument> Read(const std::string& path) {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(DataFileReadFrom(*d, path));
  return d;
}

bool AnyMessageHas(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& t : texts)
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// A horizontal strip of the user's reaching below the base acts on the wall
// with the part above the base only, P read off the straight line between
// its ends at the cut. The sums move by that part alone: the same case with
// the load switched off is the reference.
TEST(InputFiles, AStripAcrossTheBaseCountsItsPartAboveTheBase) {
  struct Row {
    const char* name;
    std::string file;
    std::function<void(CDocument&)> change;  // the load as the row has it
    int part;                                // the wall part that counts it
    double H, Y;                             // by hand, about the part's own origin (y 0)
  };
  auto strip = [](double y1, double p1, double y2, double p2) {
    return [=](CDocument& d) {
      CNini& L = *d.pNini(0);
      L.Y1 = y1;
      L.P1 = p1;
      L.Y2 = y2;
      L.P2 = p2;
    };
  };
  auto underToe = [](CDocument& d) {
    CNini& L = *d.pNini(0);
    L.nType = 3;
    L.X1 = 0.2;
    L.Y1 = -1;
    L.Y2 = 1;
    L.P1 = 20;
    L.P2 = 20;
  };
  auto onMixed = [](CDocument& d) {
    test::AddNiniLoad(d, "L1", 3, 1, 2.0, kNullBox, -1, 1, 10, 10);
    test::AllLoadsActEverywhere(d);
  };
  const Row rows[] = {
      // 20 kN/m2 over y -2..1: 1 m of it on the wall, H = 1 x 20 = 20 at 0.5.
      {"the file's strip", InputsFile("load_across_base.nrv"), nullptr, 0, 20.0, 0.5},
      // 10 at y -1 to 40 at y 2: at the base 10 + 30 x 1/3 = 20, so 20..40
      // over 0..2: H = 2 (20 + 40) / 2 = 60, Y = 2 (2 x 40 + 20) / (3 x 60)
      // = 10/9 (as the integral of (20 + 10 y) y dy over 0..2 = 66.667, / 60).
      {"a trapezoid", InputsFile("load_across_base.nrv"), strip(-1, 10, 2, 40), 0, 60.0, 10.0 / 9},
      // The same given top down: P1 stays with Y1.
      {"a trapezoid top down", InputsFile("load_across_base.nrv"), strip(2, 40, -1, 10), 0, 60.0,
       10.0 / 9},
      // On the mixed sample 10 kN/m2 over -1..1: the lower wall takes
      // H = 1 x 10 = 10 at 0.5 (below the upper wall's back foot at y 1.357).
      {"a strip on the mixed wall", SampleFile("mixed.nrv"), onMixed, 1, 10.0, 0.5},
      // Under the toe raised 0.3 (base from (0, 0.3) to (2.4, 0)) a strip at
      // X 0.2, 20 kN/m2 over -1..1: the base lies at 0.3 (1 - 0.2 / 2.4) =
      // 0.275 there, H = (1 - 0.275) x 20 = 14.5 at 0.275 + 0.725 / 2 = 0.6375.
      {"a strip under a raised toe", InputsFile("load_under_raised_toe.nrv"), underToe, 0, 14.5,
       0.6375},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ScopedMessages msg;
    auto d = Read(r.file);
    if (r.change) r.change(*d);
    CalcAntei(*d, CaseScope::kFull, 0);
    const CAntRes with = *d->AntRes(r.part, 0);
    d->pCase(0)->SetnNini(0, 0);
    CalcAntei(*d, CaseScope::kFull, 0);
    const CAntRes without = *d->AntRes(r.part, 0);
    ASSERT_EQ(with.NiniCnt(), 1);
    EXPECT_NEAR(with.NiniH(0), r.H, 1e-9);
    EXPECT_NEAR(with.NiniY(0), r.Y, 1e-9);
    EXPECT_NEAR(with.SgmH - without.SgmH, r.H, 1e-9);
    EXPECT_NEAR(with.SgmMo - without.SgmMo, r.H * r.Y, 1e-9);
    EXPECT_NEAR(with.SgmV, without.SgmV, 1e-9);
    if (r.part == 1) {
      EXPECT_EQ(d->AntRes(0, 0)->NiniCnt(), 0);
    }
  }
}

// leaning_water_not_a_number.nrv, normal case: the search puts the water
// 3.93 m up the 4.01 m wall, the uplift all but lifts the wall and the
// resultant is nearly horizontal. Its earth pressure (fully submerged face,
// H 4.01 - 0.61 = 3.40, gamma' 16.5, phi 38.1, alpha -20.97, delta 0,
// i = atan(1/3)):
//   A = sqrt(sin 38.1 sin(38.1 - 18.43) / (cos 20.97 cos(-20.97 - 18.43)))
//     = sqrt(0.61700 x 0.33658 / (0.93378 x 0.77264)) = 0.5365,
//   KA = cos^2(38.1 + 20.97) / (cos^2 20.97 cos 20.97 (1 + A)^2) = 0.1374,
//   PA = 1/2 x 0.1374 x 16.5 x 3.4^2 = 13.11 kN/m.
// Every inclined-load chart ends before tan(theta) = 1.2603 (the 45-degree
// curve of Nc); beyond it Nc = Nq = Ngamma = 0 and the ground carries
// nothing: Qu = 0, the check fails, and the case is computed to the end.
TEST(InputFiles, ACaseTheWaterAllButLiftsIsComputedToTheEnd) {
  ScopedMessages msg;
  auto d = Read(InputsFile("leaning_water_not_a_number.nrv"));
  ASSERT_TRUE(CalcWlvlAuto(*d));
  CalcAntei(*d, CaseScope::kFull, 0);
  EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "数値になりません"));
  const CAntRes& r = *d->AntRes(0, 0);
  for (double v : {r.GoverningThrust().Pa, r.GoverningThrust().Pah, r.GoverningThrust().Pav, r.SgmV,
                   r.SgmH, r.SgmMr, r.SgmMo, r.D, r.E, r.Fs, r.Hu, r.Qu, r.Qa, r.Nc, r.Nq, r.Ng})
    EXPECT_TRUE(IsReportNumber(v)) << v;
  // The back face leans over the backfill by MtwB4 1.33 over MtwH1 + MtwH3
  // 3.47; the ground starts UraHd 0.61 below the 4.01 m crest.
  const double phi = 38.1 * kPerDeg, alpha = -std::atan(1.33 / 3.47), i = std::atan(1.0 / 3);
  const double A =
      std::sqrt(std::sin(phi) * std::sin(phi - i) / (std::cos(alpha) * std::cos(alpha - i)));
  const double Ka = std::pow(std::cos(phi - alpha), 2) /
                    (std::pow(std::cos(alpha), 2) * std::cos(alpha) * std::pow(1 + A, 2));
  EXPECT_NEAR(alpha / kPerDeg, -20.97, 0.005);
  EXPECT_NEAR(Ka, 0.1374, 5e-5);
  EXPECT_NEAR(r.Ep.alphaRad, alpha, 1e-12);
  EXPECT_NEAR(r.GoverningThrust().Pa, 0.5 * Ka * 16.5 * (4.01 - 0.61) * (4.01 - 0.61), 1e-6);
  EXPECT_GT(r.SgmH / r.SgmV, 1.2603);
  EXPECT_EQ(r.Nc, 0.0);
  EXPECT_EQ(r.Nq, 0.0);
  EXPECT_EQ(r.Ng, 0.0);
  EXPECT_EQ(r.Qu, 0.0);
}

// The same wall's search samples the levels 4.01 - k x 0.401, then around
// the least factor in steps of 2 x 0.401 / 10 = 0.0802 and finer: from 4.01
// - 0.0802 = 3.9298 m up the resultant lies outside the base (e > B/2) and
// the sliding resistance has no value, so those levels are left out and the
// case is calculated below them, at 3.927 m with the resultant inside the
// base. The search names those levels and why, the wall overturning there
// (its resultant beyond the toe, as far as the furthest of those levels
// puts it), what widens the margin, and the level the case is then
// calculated at; the case itself is not said to fail to calculate, since it
// does not at that level, but its bearing fails there (the bearing
// capacity is 0, above) and it is told so.
TEST(InputFiles, TheWaterSearchNamesTheLevelsItLeftOutNotAFailureOfTheCase) {
  ScopedMessages msg;
  auto d = Read(InputsFile("leaning_water_not_a_number.nrv"));
  ASSERT_TRUE(CalcWlvlAuto(*d));
  ASSERT_EQ(msg.rec.texts.size(), 1u);
  // How far beyond the toe the levels left out put the resultant, each as
  // its own run works it.
  std::vector<double> left;
  const CWlvlCalc& w = *d->WlvlRes(0);
  for (int k = 0; k < w.Count(); ++k)
    if (!IsWlvlCandidate(w.Fs(k))) left.push_back(w.Wlvl(k));
  ASSERT_FALSE(left.empty());
  double beyond = 0;
  {
    auto at = Read(InputsFile("leaning_water_not_a_number.nrv"));
    for (const double h : left) {
      at->SetWatFH(0, h);
      at->SetWatBH(0, h);
      CalcAntei(*at, CaseScope::kQuiet, 0);
      const CAntRes& r = *at->AntRes(0, 0);
      EXPECT_GT(r.E, r.Breadth / 2) << h;
      beyond = std::max(beyond, r.E - r.Breadth / 2);
    }
  }
  EXPECT_EQ(
      msg.rec.texts[0],
      "常時の限界水位の計算で「normal」について試算した水位のうち 3.930～4.010 m では、擁壁が"
      "転倒します"
      "（合力の作用位置がつま先より最大 " +
          FormatPattern(beyond, "#0.000") +
          " m 前の底面の外にあり、滑動安全率が求まりません）。底面幅をつま先側へ広げるなど"
          "して、どの水位でも合力の作用位置を底面の中に入れてください。これらの水位は、滑動"
          "安全率が最小となる水位の候補から除きました。安定計算は、常時の限界水位 3.927 m で行い"
          "ます。この水位は、常時の荷重ケースのうち「normal」の滑動安全率が最小となる水位です。");
  EXPECT_EQ(FormatPattern(d->WatFH(0), "#0.000"), "3.927");
  CalcAntei(*d, CaseScope::kFull, 0);
  const CAntRes& r = *d->AntRes(0, 0);
  EXPECT_LT(std::fabs(r.E), r.Breadth / 2);
  EXPECT_TRUE(IsReportNumber(r.Fs));
  ASSERT_EQ(msg.rec.texts.size(), 2u);
  EXPECT_EQ(msg.rec.texts[1],
            "「normal」は、常時の限界水位 3.927 m で地盤支持に対する検討が OUT です（地盤反力度 " +
                FormatPattern(std::max(r.Qmax, r.Qmin), "#0.00") +
                " kN/m2 ＞ 許容支持力度 0.00 kN/m2）。底面幅を広げるなどして、"
                "地盤反力度を許容支持力度以下にしてください。");

  // The lowest level left out fails as the message says.
  d->SetWatFH(0, 4.01 - 0.0802);
  d->SetWatBH(0, 4.01 - 0.0802);
  const std::vector<CaseFailure> failed = CalcAntei(*d, CaseScope::kQuiet, 0);
  ASSERT_FALSE(failed.empty());
  EXPECT_EQ(failed[0].caseIndex, 0);
  EXPECT_EQ(failed[0].reasons, std::vector<std::string>{kStabReasonOutsideBase});
}

// A mixed wall whose water level is searched: from 0.876 m (normal) and
// 1.752 m (seismic) up to its top its resultant lies behind the heel, so the
// search leaves those levels out, saying on which side the resultant leaves
// the base, as far as the furthest of them puts it, that its overturning
// check fails there (off the base its masonry face passes no eccentricity,
// and it does not fall back into its backfill), and that a base widened
// towards the heel mends it. Below, the keyed base bears on a triangle at
// the heel, behind the key, so its resistance is ΣV tan φB there: the least factor is the sampled
// level where that is least against ΣH, and the case is worked at it.
TEST(InputFiles, TheWaterSearchSaysWhereTheResultantLeavesTheBase) {
  ScopedMessages msg;
  auto d = Read(InputsFile("water_levels_dropped_behind_heel.nrv"));
  ASSERT_TRUE(CalcWlvlAuto(*d));
  ASSERT_EQ(msg.rec.texts.size(), 1u);  // the two cases' in one message
  const std::vector<std::string> search = msg.rec.Told();
  ASSERT_EQ(search.size(), 2u);
  struct Row {
    int record;
    const char* name;
    const char* levels;
    const char* state;
  };
  for (const Row& x :
       {Row{0, "normal", "0.876～2.190", "常時"}, Row{1, "seismic", "1.752～2.190", "地震時"}}) {
    SCOPED_TRACE(x.name);
    const CWlvlCalc& w = *d->WlvlRes(x.record);
    const int16_t state = w.bQuake != 0 ? 1 : 0;
    double behind = 0, least = 1e9, kept = -1;
    auto at = Read(InputsFile("water_levels_dropped_behind_heel.nrv"));
    for (int k = 0; k < w.Count(); ++k) {
      if (IsWlvlCandidate(w.Fs(k))) {
        if (w.Fs(k) < least) {
          least = w.Fs(k);
          kept = w.Wlvl(k);
        }
        continue;
      }
      at->SetWatFH(state, w.Wlvl(k));
      at->SetWatBH(state, w.Wlvl(k));
      CalcAntei(*at, CaseScope::kQuiet, state);
      const CAntRes& r = *at->AntRes(1, w.CaseNo);  // the lower wall's base
      EXPECT_LT(r.E, -r.Breadth / 2) << w.Wlvl(k);
      behind = std::max(behind, -r.E - r.Breadth / 2);
    }
    EXPECT_EQ(d->WatFH(state), kept);
    EXPECT_EQ(search[static_cast<size_t>(x.record)],
              std::string(x.state) + "の限界水位の計算で「" + x.name +
                  "」について試算した水位のうち " + x.levels +
                  " m では、転倒の照査が OUT です（合力の作用位置がかかとより最大 " +
                  FormatPattern(behind, "#0.000") +
                  " m 後ろの底面の外にあり、滑動安全率が求まりません）。底面幅をかかと側へ広げる"
                  "などして、どの水位でも合力の作用位置を底面の中に入れてください。これらの水位は、"
                  "滑動安全率が最小となる水位の候補から除きました。安定計算は、" +
                  x.state + "の限界水位 " + FormatPattern(kept, "#0.000") +
                  " m で行います。この水位は、" + x.state + "の荷重ケースのうち「" + x.name +
                  "」の滑動安全率が最小となる水位です。");
    // At the level kept the base bears behind the key alone: no cohesion,
    // the whole of ΣV on φB.
    at->SetWatFH(state, kept);
    at->SetWatBH(state, kept);
    CalcAntei(*at, CaseScope::kQuiet, state);
    const CAntRes& r = *at->AntRes(1, w.CaseNo);
    EXPECT_NEAR(r.Hu, r.SgmV * std::tan(at->Faib * 0.017453292519943278), 1e-6 * r.Hu);
  }
}

// The search samples from the wall height down, never above the crest: a
// height far above the wall (a file's own, or one left in memory) searches
// the wall as it is, 3.12 + 2.32 = 5.44 m high.
// A leaning wall under road earthworks whose every resultant lies behind its
// heel (base 0.390 m): d = (ΣMr - ΣMo) / ΣV, worked from the stored sums,
// lies beyond B in every case, which the distance's L alone (0.195 m, 0.130
// m) would pass. Every case fails, held against B, and the run's message
// names the overturning OUT beside where the resultant lies.
TEST(InputFiles, AResultantBehindTheHeelOfALeaningRoadWallFails) {
  ScopedMessages msg;
  auto d = Read(InputsFile("leaning_road_resultant_behind_heel.nrv"));
  CalcAntei(*d, CaseScope::kFull, 0);
  ASSERT_EQ(d->nCase(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const CAntRes& r = *d->AntRes(0, i);
    EXPECT_NEAR(r.Breadth, 0.390, 1e-9);
    const double dHand = (r.SgmMr - r.SgmMo) / r.SgmV;
    EXPECT_NEAR(r.D, dHand, 1e-9);
    EXPECT_GT(dHand, 0.390);
    EXPECT_GE(dHand, ResultantDistanceLimit(r.Breadth, r.Ea));
    const TentouJudgement t = JudgeTentou(*d, 0, r);
    EXPECT_EQ(t.check, TentouCheck::kDistance);
    EXPECT_FALSE(t.ok);
    EXPECT_TRUE(t.offBase);
    EXPECT_EQ(t.against, TentouBound::kBreadth);
    EXPECT_DOUBLE_EQ(t.bound, r.Breadth);
  }
  // A wall leaning on its backfill does not fall back into it; where the
  // resultant lies, by the check's own d and B.
  EXPECT_TRUE(AnyMessageHas(msg.rec.texts,
                            "「normal」では転倒の照査が OUT です。\n合力の作用位置がかかとより "
                            "0.442 m 後ろにあり、基礎外です（d = 0.832 m ＞ B = 0.390 m）。"));
  EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "背面側へ転倒します"));
  EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "転倒の照査は OK ですが"));
}

// A block wall by road earthworks with adhesion, nothing behind it: ΣH = 0,
// ΣMo = 0, d = ΣMr / ΣV = 1.698 m beyond its 1.490 m base. Its resultant off
// the base leaves the adhesion no B', but nothing pushes the wall along its
// base, so nothing slides: the sliding check is omitted (the marker -1), no
// case is refused, and the run tells no check without a value (the
// overturning's OUT is the displays' to say).
TEST(InputFiles, AWallNothingPushesAlongItsBaseDoesNotSlideOffItsBase) {
  ScopedMessages msg;
  auto d = Read(InputsFile("block_road_no_force_resultant_behind_heel.nrv"));
  const std::vector<CaseFailure> failures = CalcAntei(*d, CaseScope::kFull, 0);
  const CAntRes& r = *d->AntRes(0, 0);
  EXPECT_EQ(r.SgmH, 0.0);
  EXPECT_EQ(r.SgmMo, 0.0);
  EXPECT_NEAR(r.D, r.SgmMr / r.SgmV, 1e-9);
  EXPECT_GT(r.D, r.Breadth);
  EXPECT_EQ(r.Fs, kSlideNoForce);
  EXPECT_TRUE(SlideOmitted(r.Fs, r.SgmH));
  EXPECT_TRUE(failures.empty());
  EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "滑動"));
}

TEST(InputFiles, TheWaterLevelSearchStaysBelowTheCrest) {
  ScopedMessages msg;
  auto own = Read(InputsFile("mixed_wallh_own.nrv"));
  auto high = Read(InputsFile("mixed_wallh_own.nrv"));
  high->WallH = 50;
  ASSERT_TRUE(CalcWlvlAuto(*own));
  ASSERT_TRUE(CalcWlvlAuto(*high));
  ASSERT_GT(high->nWlvlCase(), 0);
  for (int j = 0; j < high->nWlvlCase(); ++j) {
    const CWlvlCalc& w = *high->WlvlRes(j);
    for (int k = 0; k < w.Count(); ++k) EXPECT_LE(w.Wlvl(k), 5.44 + 1e-9);
  }
  for (int s = 0; s < 2; ++s) {
    EXPECT_LE(high->WatFH(s), 5.44 + 1e-9);
    EXPECT_EQ(high->WatFH(s), own->WatFH(s));
    EXPECT_EQ(high->WatBH(s), own->WatBH(s));
  }
}

// A base slope the input check lets through leaves the gravity wall's back
// face a Coulomb coefficient (base_slope_2900.nrv: H 3.0, the face 1.4 m
// across, φ 30°, δ 20° normal and 15° seismic, kH 0.2, level backfill):
// tan α = 1.4 / (3.0 - Hk),
//   KA = cos²(φ - α - θ) / (cos θ cos²α cos(α + δ + θ) (1 + A)²),
//   A = sqrt(sin(φ + δ) sin(φ - θ) / (cos(α + δ + θ) cos α)).
// Hk 0.5: α = 29.2488°; normal A = 0.820061, KA = 0.607370; seismic
// A = 0.677638, KA = 0.813337.
// Hk 2.307, the highest the box takes: α = 63.6646°, seismic α + δ + θ =
// 89.9745°; normal A = 2.797181, KA = 2.212254; seismic A = 33.891937,
// KA = 4.790221.
TEST(InputFiles, ABaseSlopeWithinItsLimitLeavesTheBackFaceACoefficient) {
  struct Row {
    double keisya;
    double alphaDeg, kaNormal, kaSeismic;
  };
  const Row rows[] = {{0.5, 29.2488, 0.607370, 0.813337}, {2.307, 63.6646, 2.212254, 4.790221}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.keisya);
    ScopedMessages msg;
    auto d = Read(InputsFile("base_slope_2900.nrv"));
    d->KeisyaH = r.keisya;
    ASSERT_TRUE(InputProblems(*d, 1).empty()) << InputProblems(*d, 1).front().text;
    CalcAntei(*d, CaseScope::kFull, 0);
    EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "土圧係数"));
    for (int c = 0; c < 2; ++c) {
      const CAntRes& res = *d->AntRes(0, c);
      EXPECT_NEAR(res.Ep.alphaRad / kPerDeg, r.alphaDeg, 5e-5);
      EXPECT_NEAR(res.Ep.Ka, c == 0 ? r.kaNormal : r.kaSeismic, 5e-7) << "case " << c + 1;
    }
  }
}

// Coulomb's coefficient on a slope i steeper than phi takes delta = phi and
// A = 0: KA = cos^2(phi - alpha) / (cos^2 alpha cos(alpha + phi)), the same
// for every such slope. The run says so once; a slope below phi, the trial
// wedge and the sample are calculated without a word.
TEST(InputFiles, CoulombOnASlopeSteeperThanPhiIsSaid) {
  struct Row {
    const char* name;
    int doatsu;   // 0 Coulomb, 1 trial wedge
    double uraN;  // slope 1 : n, i = atan(1 / n)
    const char* said;
    bool quake = true;  // the document's seismic case
  };
  const Row rows[] = {
      // i = atan 1 = 45.00 > 30.00
      {"Coulomb at 45 degrees", 0, 1.0,
       "背面の地表面勾配 i（45.00°）が内部摩擦角 φ（30.00°）を超えています。\n"
       "クーロン式の主働土圧は、i が φ を超えると i によらず一定となり、勾配が急になっても"
       "大きくなりません。\n土圧を小さく見積もっているおそれがあります。"},
      // i = atan 2 = 63.43
      {"Coulomb at 63 degrees", 0, 0.5,
       "背面の地表面勾配 i（63.43°）が内部摩擦角 φ（30.00°）を超えています。"},
      // atan 1.732 = 59.999272°, i = 30.000728°: above phi by less than
      // two decimals show, printed with three ("30.001", "30.000").
      {"Coulomb just above phi", 0, 1.732,
       "背面の地表面勾配 i（30.001°）が内部摩擦角 φ（30.000°）を超えています。"},
      // i = atan(1 / 4) = 14.04°: below phi, and below phi - theta (18.69°) for
      // the seismic case too, not said. (Between the two the seismic case is
      // said: CoulombSeismicSlopeAbovePhiLessThetaIsSaid.)
      {"Coulomb at 14.04 degrees", 0, 4.0, ""},
      {"trial wedge at 45 degrees", 1, 1.0, ""},
  };
  double steepPa = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ScopedMessages msg;
    auto d = Read(SampleFile("gravity.nrv"));
    d->Doatsu = r.doatsu;
    d->UragomeType = 1;
    d->UraN = r.uraN;
    if (!r.quake) d->bQuake = 0;
    CalcAntei(*d, CaseScope::kFull, 0);
    const std::string said = r.said;
    if (said.empty()) {
      EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "内部摩擦角")) << msg.rec.texts.front();
      continue;
    }
    // Said once; a case may fail beside it (the seismic case at 63.43°,
    // whose soil on the heel reaches high up the slope, leaves its base).
    std::vector<std::string> slope;
    for (const std::string& t : msg.rec.Told()) {
      if (t.rfind("背面の地表面勾配", 0) == 0) slope.push_back(t);
    }
    ASSERT_EQ(slope.size(), 1u);
    EXPECT_EQ(slope[0].rfind(said, 0), 0u) << slope[0];
    // The pressure on the face no longer follows the slope.
    const double Pa = d->AntRes(0, 0)->FaceThrust().Pa;
    if (steepPa != 0) {
      EXPECT_DOUBLE_EQ(Pa, steepPa);
    }
    steepPa = Pa;
  }
  ScopedMessages msg;
  auto d = Read(SampleFile("gravity.nrv"));
  CalcAntei(*d, CaseScope::kFull, 0);
  EXPECT_TRUE(msg.rec.texts.empty());
}

// In the seismic state the coefficient's A takes sin(phi - i - theta) as 0
// from i > phi - theta on: the gravity sample (phi 30, kh 0.2, theta =
// atan 0.2 = 11.3099°, phi - theta = 18.6901°, delta 15, alpha = atan(1.4 / 3)
// = 25.0169°) gives its seismic case
//   KA = cos²(phi - alpha - theta) / (cos theta cos² alpha cos(alpha + delta
//        + theta)) = 1.963287
// for every slope up to phi, where the normal case still follows the slope.
// The run says so once, as for i > phi.
TEST(InputFiles, CoulombSeismicSlopeAbovePhiLessThetaIsSaid) {
  struct Row {
    const char* name;
    double uraN;  // slope 1 : n, i = atan(1 / n)
    const char* said;
    bool quake = true;  // the document's seismic case
  };
  const std::string rest =
      "を超えています。\nクーロン式の地震時の主働土圧は、i が φ－θ を超えると i "
      "によらず一定となり、勾配が急になっても大きくなりません。\n土圧を小さく見積もっている"
      "おそれがあります。";
  const Row rows[] = {
      // i = atan(1 / 2.9) = 19.0256°
      {"19.03 degrees", 2.9, "背面の地表面勾配 i（19.03°）が地震時の φ－θ（18.69°）"},
      // i = atan(1 / 2) = 26.5651°
      {"26.57 degrees", 2.0, "背面の地表面勾配 i（26.57°）が地震時の φ－θ（18.69°）"},
      // i = 29.986409°: just below phi, not said as i > phi.
      {"just below phi", 1.733, "背面の地表面勾配 i（29.99°）が地震時の φ－θ（18.69°）"},
      // i = 18.693363°: "18.69" at two decimals as phi - theta is, three tell
      // them apart.
      {"just above phi - theta", 2.9555, "背面の地表面勾配 i（18.693°）が地震時の φ－θ（18.690°）"},
      // i = 18.666914°: below phi - theta, not said.
      {"just below phi - theta", 2.96, ""},
      // 1 : 1.73205080756887 (cot 30° as typed) gives phi to the rounding
      // of the angles: the normal case's sine is 0 by the formula, no bound
      // is taken, and without a seismic case nothing is said.
      {"equal to phi, no seismic case", 1.73205080756887, "", false},
      {"equal to phi", 1.73205080756887, "背面の地表面勾配 i（30.00°）が地震時の φ－θ（18.69°）"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ScopedMessages msg;
    auto d = Read(SampleFile("gravity.nrv"));
    d->UragomeType = 1;
    d->UraN = r.uraN;
    if (!r.quake) d->bQuake = 0;
    CalcAntei(*d, CaseScope::kFull, 0);
    const std::string said = r.said;
    if (said.empty()) {
      EXPECT_TRUE(msg.rec.texts.empty()) << msg.rec.texts.front();
      EXPECT_GT(std::fabs(d->AntRes(0, 1)->Ep.Ka - 1.963287), 1e-3);
      continue;
    }
    ASSERT_EQ(msg.rec.texts.size(), 1u);
    EXPECT_EQ(msg.rec.texts[0], said + rest);
    EXPECT_NEAR(d->AntRes(0, 1)->Ep.Ka, 1.963287, 5e-7);
  }
}

// Water in front as high as the water behind balances it: the front water
// is refused only above both the ground and the water behind. The flood
// walls (flood_*.nrv): the gravity sample's section (H 3.0, B 2.4, crest
// 0.4 from x 0.6 to 1.0, concrete 23), the back ground HD 2.0 below the
// crest (1.0 m above the base), front soil 0.5 m (18, 9 under water), the
// vehicle surcharge 10 kN/m2, phi 30, delta 20, mu 0.6, water 9.8. Case 1
// (normal) by hand at front water hf and back water hb, hb above the ground:
//   body W = 23 x (2.4 + 0.4) / 2 x 3 = 96.6;
//   buoyancy (buoyancy documents) of the body below hb, which is
//     2.4 - 2 y / 3 wide at y: 9.8 (2.4 - hb / 3) hb (38.383 at 2.5);
//   front soil on the face's batter, 0.1 x 0.5 / 2 = 0.025 m2: 18 x 0.025,
//     less (18 - 9) x 0.025 under the front water (buoyancy documents);
//   uplift (uplift documents) 9.8 (hf + hb) / 2 x 2.4 (58.8 at 2.5 / 2.5);
//   earth pressure on the 1.0 m of ground, all of it under water (gamma' 10):
//     alpha = atan(1.4 / 3) = 25.02°,
//     A = sqrt(sin(30 + 20) sin 30 / (cos(alpha + 20) cos alpha)) = 0.7733,
//     KA = cos²(30 - alpha) / (cos² alpha cos(alpha + 20) (1 + A)²) = 0.5437,
//     PA = KA (10 x 1 + 10 x 1² / 2) = 8.157,
//     PAH = PA cos(alpha + 20) = 5.766, PAV = PA sin(alpha + 20) = 5.769;
//   water pressure 9.8 (hb² - hf²) / 2;
//   Fs = 0.6 SumV / SumH.
double FloodFs(double hf, double hb, bool uplift) {
  const double alpha = std::atan(1.4 / 3), phi = 30 * kPerDeg, delta = 20 * kPerDeg;
  const double A = std::sqrt(std::sin(phi + delta) * std::sin(phi) /
                             (std::cos(alpha + delta) * std::cos(alpha)));
  const double Ka = std::pow(std::cos(phi - alpha), 2) /
                    (std::pow(std::cos(alpha), 2) * std::cos(alpha + delta) * std::pow(1 + A, 2));
  const double Pa = Ka * (10 * 1 + 10 * 1.0 * 1.0 / 2);
  double V = 96.6 + 18 * 0.025 + Pa * std::sin(alpha + delta);
  if (uplift) {
    V -= 9.8 * (hf + hb) / 2 * 2.4;
  } else {
    V -= 9.8 * (2.4 - hb / 3) * hb + (hf >= 0.5 ? 9 * 0.025 : 0);
  }
  const double H = Pa * std::cos(alpha + delta) + 9.8 * (hb * hb - hf * hf) / 2;
  return 0.6 * V / H;
}

TEST(InputFiles, FrontWaterUpToTheWaterBehindIsCalculated) {
  auto levels = [](double front, double back) {
    return [=](CDocument& d) {
      d.nWlvlAuto = 0;
      for (int s = 0; s < 2; ++s) {
        d.SetWatFH(s, front);
        d.SetWatBH(s, back);
      }
    };
  };
  auto frontAbove = [](const char* front, const char* back) {
    return std::string("「形状寸法」の画面「水位」タブの「前面水位 常時」（") + front +
           " m）が「背面水位 常時」 " + back +
           " m を超えています。前面水位は背面地盤の高さ 1.000 m と背面水位の高い方まで上げられ"
           "ます。" +
           back + " m 以下にするか、「背面水位 常時」を " + front + " m 以上にしてください。";
  };
  struct Row {
    const char* name;
    std::string file;
    std::function<void(CDocument&)> change;
    std::string refusal;  // "" for a wall that calculates
    double fs = 0;        // case 1 by hand (0: not checked)
    const char* printed = "";
  };
  const Row rows[] = {
      {"both sides 2.5", InputsFile("flood_both_sides.nrv"), nullptr, "", FloodFs(2.5, 2.5, false),
       "6.682"},
      {"front 2.0, back 2.5", InputsFile("flood_back_higher.nrv"), nullptr, "",
       FloodFs(2.0, 2.5, false), "2.295"},
      {"both sides 2.5 with uplift", InputsFile("flood_both_sides_uplift.nrv"), nullptr, "",
       FloodFs(2.5, 2.5, true), "4.581"},
      {"front at the ground 1.0, back 2.5", InputsFile("flood_front_at_ground.nrv"), nullptr, "",
       FloodFs(1.0, 2.5, false), "1.223"},
      {"front lowered to the back water 2.0", InputsFile("flood_both_sides.nrv"), levels(2.0, 2.0),
       "", FloodFs(2.0, 2.0, false), "7.141"},
      // Above the ground and the water behind: the water pushes the wall back.
      {"front 2.5 over back water 0.5", InputsFile("flood_both_sides.nrv"), levels(2.5, 0.5),
       "「形状寸法」の画面「水位」タブの「前面水位 常時」（2.500 m）が背面地盤の高さ 1.000 m（擁壁"
       "背面の高さ 3.000 m －「天端からの落差 ＨD」 2.000 m）を超えています。1.000 m 以下にするか、"
       "「天端からの落差 ＨD」を見直してください。"},
      {"front 2.5 over back water 2.0", InputsFile("flood_both_sides.nrv"), levels(2.5, 2.0),
       frontAbove("2.500", "2.000")},
      // The level the critical water-level search finds, typed: 3.927 m on
      // both sides over a back ground 4.01 - 0.61 = 3.40 m high.
      {"the search's level typed", InputsFile("leaning_water_not_a_number.nrv"),
       levels(3.927, 3.927), ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ScopedMessages msg;
    auto d = Read(r.file);
    if (r.change) r.change(*d);
    const std::vector<InputProblem> problems = InputProblems(*d, 1);
    if (!r.refusal.empty()) {
      EXPECT_EQ(problems.empty() ? std::string() : problems.front().text, r.refusal);
      continue;
    }
    if (!problems.empty()) {
      ADD_FAILURE() << problems.front().text;
      continue;
    }
    CalcAntei(*d, CaseScope::kFull, 0);
    EXPECT_TRUE(msg.rec.texts.empty()) << msg.rec.texts.front();
    if (r.fs == 0) continue;
    EXPECT_EQ(FormatPattern(r.fs, "#0.000"), r.printed);
    EXPECT_NEAR(d->AntRes(0, 0)->Fs, r.fs, 1e-9 * r.fs);
  }
}

}  // namespace
}  // namespace norva
