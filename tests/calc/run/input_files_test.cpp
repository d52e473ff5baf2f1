// Files whose inputs the old checks let through, calculated: a user's load
// that reaches below the base counts with its part above it, a case the water
// all but lifts is computed to the end, the water-level search stays below
// the crest whatever height a file stores, and Coulomb's formula on a slope
// steeper than phi says that its earth pressure no longer follows the slope.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/nini_load.h"
#include "calc/run/calc_antei.h"
#include "calc/run/run_fixtures.h"
#include "calc/run/wlvl_auto.h"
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
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ScopedMessages msg;
    auto d = Read(r.file);
    if (r.change) r.change(*d);
    CalcAntei(*d, 0, 0);
    const CAntRes with = *d->AntRes(r.part, 0);
    d->pCase(0)->SetnNini(0, 0);
    CalcAntei(*d, 0, 0);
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
  CalcAntei(*d, 0, 0);
  EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "数値になりません"));
  const CAntRes& r = *d->AntRes(0, 0);
  for (double v : {r.Pa, r.Pah, r.Pav, r.SgmV, r.SgmH, r.SgmMr, r.SgmMo, r.D, r.E, r.Fs, r.Hu, r.Qu,
                   r.Qa, r.Nc, r.Nq, r.Ng})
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
  EXPECT_NEAR(r.Ep.alpha, alpha, 1e-12);
  EXPECT_NEAR(r.Pa, 0.5 * Ka * 16.5 * (4.01 - 0.61) * (4.01 - 0.61), 1e-6);
  EXPECT_GT(r.SgmH / r.SgmV, 1.2603);
  EXPECT_EQ(r.Nc, 0.0);
  EXPECT_EQ(r.Nq, 0.0);
  EXPECT_EQ(r.Ng, 0.0);
  EXPECT_EQ(r.Qu, 0.0);
}

// The search samples from the wall height down, never above the crest: a
// height far above the wall (a file's own, or one left in memory) searches
// the wall as it is, 3.12 + 2.32 = 5.44 m high.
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
    CalcAntei(*d, 0, 0);
    EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "土圧係数"));
    for (int c = 0; c < 2; ++c) {
      const CAntRes& res = *d->AntRes(0, c);
      EXPECT_NEAR(res.Ep.alpha / kPerDeg, r.alphaDeg, 5e-5);
      EXPECT_NEAR(res.Ka, c == 0 ? r.kaNormal : r.kaSeismic, 5e-7) << "case " << c + 1;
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
    CalcAntei(*d, 0, 0);
    const std::string said = r.said;
    if (said.empty()) {
      EXPECT_FALSE(AnyMessageHas(msg.rec.texts, "内部摩擦角")) << msg.rec.texts.front();
      continue;
    }
    ASSERT_EQ(msg.rec.texts.size(), 1u);
    EXPECT_EQ(msg.rec.texts[0].rfind(said, 0), 0u) << msg.rec.texts[0];
    // The pressure no longer follows the slope.
    const double Pa = d->AntRes(0, 0)->Pa;
    if (steepPa != 0) {
      EXPECT_DOUBLE_EQ(Pa, steepPa);
    }
    steepPa = Pa;
  }
  ScopedMessages msg;
  auto d = Read(SampleFile("gravity.nrv"));
  CalcAntei(*d, 0, 0);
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
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ScopedMessages msg;
    auto d = Read(SampleFile("gravity.nrv"));
    d->UragomeType = 1;
    d->UraN = r.uraN;
    CalcAntei(*d, 0, 0);
    const std::string said = r.said;
    if (said.empty()) {
      EXPECT_TRUE(msg.rec.texts.empty()) << msg.rec.texts.front();
      EXPECT_GT(std::fabs(d->AntRes(0, 1)->Ka - 1.963287), 1e-3);
      continue;
    }
    ASSERT_EQ(msg.rec.texts.size(), 1u);
    EXPECT_EQ(msg.rec.texts[0], said + rest);
    EXPECT_NEAR(d->AntRes(0, 1)->Ka, 1.963287, 5e-7);
  }
}

}  // namespace
}  // namespace norva
