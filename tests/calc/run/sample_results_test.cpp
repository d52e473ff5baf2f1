// Results of the shipped sample designs that users questioned, against values
// worked out by hand from the sample's inputs (wall outline, soil constants,
// the wedge and Coulomb formulas and the road-earthworks bearing charts).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "calc/run/calc_antei.h"
#include "calc/run/calculation_run.h"
#include "calc/spring_solution_checks.h"
#include "calc/stability/stability_checks.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "run_fixtures.h"

namespace norva {
namespace {

using testing_run::ScopedMessages;
using testing_run::ScopedTempDir;

void ExpectRel(double actual, double expected, double rel = 1e-6) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-9);
}

// Reads tests/fixtures/designs/<name>.nrv (or a path ending in ".nrv"), optionally with
// water in every case and the critical level searched, and calculates it as
// the program does.
void CalcSample(CDocument& doc, const std::string& name, bool water) {
  doc.FileName = name.ends_with(".nrv")
                     ? name
                     : std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv";
  ASSERT_TRUE(DataFileRead(doc));
  if (water) {
    doc.nWater = 1;
    doc.nWlvlAuto = -1;
    for (int c = 0; c < doc.nCase(); ++c) doc.pCase(c)->nWater = 1;
  }
  RunCalculation(doc);
}

TEST(SampleResults, MixedWallLowerCoefficientCarriesTheUpperThrust) {
  ScopedTempDir tmp;
  ScopedMessages msgs;
  CDocument doc;
  CalcSample(doc, "mixed", false);
  const CAntRes& upper = *doc.AntRes(0, 0);
  const CAntRes& lower = *doc.AntRes(1, 0);
  // Upper wall: back line (1.04292, 1.35713)-(1.78102, 3.5), h = 2.14287, best
  // slip angle 48.6 deg: Pa = 11.6935, Ka = 2 Pa / (19 h^2) = 0.268058.
  ExpectRel(upper.GoverningThrust().Pa, 11.6935, 1e-5);
  ExpectRel(upper.Ep.Ka, 0.268058, 1e-5);
  // Lower wall: face (1.6, 0)-(1.3, 1.3), alpha = atan(0.3/1.3) = 12.9946 deg,
  // then across the lower wall's top to the upper wall's back foot
  // (1.04292, 1.35713) and up its back to (1.78102, 3.5); slip at 57 deg
  // reaches the surface at x = 3.87293. The soil polygon (1.6, 0) (1.3, 1.3)
  // (1.04292, 1.35713) (1.78102, 3.5) (3.87293, 3.5) has 4.600025 m² by the
  // shoelace: W = 19 x 4.600025 = 87.4005, load 10 x 2.09191: WQ = 108.3195.
  // Pa = (108.3195 sin 27 - 11.6935 cos(57 - 30 - 20 + 19.0059)) / cos(57 - 30 - 12.9946 - 20)
  //    = (49.1760 - 10.5095) / 0.994532 = 38.8791.
  ExpectRel(lower.GoverningThrust().Pa, 38.8791, 1e-5);
  // The resultant carries the soil above the lower face (h2 = 3.5 - 1.3 = 2.2),
  // so the coefficient is that of a triangle over H = 3.5 less its top h2:
  // 2 x 38.8791 / (19 x (3.5^2 - 2.2^2)) = 77.7582 / 140.79 = 0.552299 (over
  // the lower face alone, 2 x 38.8791 / (19 x 1.69) = 2.4216, no coefficient).
  ExpectRel(lower.Ep.Ka, 0.552299, 1e-5);
  ExpectRel(lower.GoverningThrust().Pav, 38.8791 * std::sin((12.9946 + 20) * 0.017453292519943278),
            1e-5);
}

TEST(SampleResults, BlockWallLeaningIntoTheFillHasAnUpwardEarthPressure) {
  ScopedTempDir tmp;
  ScopedMessages msgs;
  CDocument doc;
  // The block sample as it once was, on a 0.75 m footing: a back line that
  // leans into the fill more steeply than the wall friction angle.
  CalcSample(doc,
             std::string(NORVA_SOURCE_DIR) + "/tests/calc/run/fixtures/block_leaning_into_fill.nrv",
             false);
  const CAntRes& r = *doc.AntRes(0, 0);
  // Back line through (0.826722, 0.238197) and (2.27624, 3.5) meets y = 0 at
  // x = 0.720869: alpha = -atan(1.555371 / 3.5) = -23.9600 deg, delta 20.
  // Slip at 46.4 deg: far end x = 4.053874; W = 19 x 3.110860 = 59.1063, load
  // 10 x 1.777634 = 17.7763: WQ = 76.8827;
  // Pa = WQ sin(46.4 - 30) / cos(46.4 - 30 + 23.9600 - 20) = 76.8827 x 0.282341 / 0.937525
  //    = 23.1537.
  ExpectRel(r.GoverningThrust().Pa, 23.1537, 1e-5);
  // The resultant points 3.96 deg above the horizontal: Pav = Pa sin(-3.9600 deg).
  ExpectRel(r.GoverningThrust().Pav, -1.598979, 1e-5);
  ExpectRel(r.GoverningThrust().Pah, 23.098408, 1e-5);
}

TEST(SampleResults, GravityWallBearingReadsTheChartsAtTheLoadInclination) {
  // Coulomb, phi 30, alpha = atan(0.8/3) = 14.9314 deg; base B 1.8, L 10,
  // Df = Df' 0.5, gamma1 = gamma2 = 18, c 0, so q = 9, Sq = 1.
  struct Case {
    bool water;
    int index;
    double V, H, e, Qu, Qa;
  };
  const Case cases[] = {
      // Normal, dry: Ka 0.423832, Pa 48.952564 at 1.129870; V 104.380018,
      // H 40.133174, e 0.306032, B' 1.187935, tan(theta) 0.384491: Nc 12.8877,
      // Nq 7.865915, Ngamma 2.674945; kappa 1.126270, beta 0.952483,
      // Sg 1.187935^-1/3 = 0.944211: Qu = 1.126270 x 9 x 7.865915
      //   + 0.5 x 18 x 0.952483 x 1.187935 x 2.674945 x 0.944211 = 105.452583.
      {.water = false,
       .index = 0,
       .V = 104.380018,
       .H = 40.133174,
       .e = 0.306032,
       .Qu = 105.452583,
       .Qa = 35.150861},
      // Seismic, dry: tan(theta) = 59.307100 / 101.756415 = 0.582834 > tan 30:
      // the sand carries nothing (Nq = Ngamma = 0, c = 0).
      {.water = false,
       .index = 1,
       .V = 101.756415,
       .H = 59.307100,
       .e = 0.485044,
       .Qu = 0.0,
       .Qa = 0.0},
      // Water at the critical level 1.92 m: buoyancy 9.8 x 2.595840, backfill
      // below the level at 10 kN/m3 (Pa 41.921705 at 1.212028), front soil at 9:
      // V 74.689948, H 34.369007, e 0.405297, tan(theta) 0.460156:
      // Nq 6.419032, Ngamma 1.568955, Qu 79.947855.
      {.water = true,
       .index = 0,
       .V = 74.689948,
       .H = 34.369007,
       .e = 0.405297,
       .Qu = 79.947855,
       .Qa = 26.649285},
      // Seismic with water (level 2.1 m): tan(theta) 0.714455 > tan 30.
      {.water = true,
       .index = 1,
       .V = 68.674652,
       .H = 49.064968,
       .e = 0.660687,
       .Qu = 0.0,
       .Qa = 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.water) + " case " + std::to_string(c.index));
    ScopedTempDir tmp;
    ScopedMessages msgs;
    CDocument doc;
    CalcSample(doc, "gravity", c.water);
    const CAntRes& r = *doc.AntRes(0, c.index);
    ExpectRel(r.SgmV, c.V);
    ExpectRel(r.SgmH, c.H);
    ExpectRel(r.E, c.e, 1e-5);
    ExpectRel(r.Qu, c.Qu);
    ExpectRel(r.Qa, c.Qa);
  }
}

// examples/gravity.nrv, road earthworks on cohesive ground: phi 30, c 30,
// gamma1 = gamma2 = 18, Df = Df' = 0.8 (q = 14.4, q/c = 0.48), L 10, B 2.4.
// The seismic case (V 137.546746, H 67.553254, e 0.406121 from its
// overturning step): x = tan(theta) = 0.491129; phi on the 30-degree step:
// Nc = 10^0.992756 = 9.834592, Nq = 10^0.759295 = 5.745072,
// Ngamma = 10^0.066274 = 1.164862. Nq rounds to L = 1, where the limit curve
// Y1 lies below x = 0: the cohesionless boundary 10^0.420 = 2.63 decides and
// keeps Nq (it was dropped, qa 130.03).
// B' = 2.4 - 2 x 0.406121 = 1.587758; alpha 1.047633, beta 0.936490,
// kappa = 1 + 0.24 / 1.587758 = 1.151157; Sc = 3^-1/3 = 0.693361,
// Sq = 1.44^-1/3 = 0.885549, Sg = 1.587758^-1/3 = 0.857180.
// Qu = 1.151157 x 1.047633 x 30 x 9.834592 x 0.693361 (246.706523)
//    + 1.151157 x 14.4 x 5.745072 x 0.885549 (84.334414)
//    + 0.5 x 18 x 0.936490 x 1.587758 x 1.164862 x 0.857180 (13.362144)
//    = 344.403081; qa = Qu / 2 = 172.201541 against q = 137.546746 / 1.587758 = 86.63.
// The normal case (x 0.313798, Nq 9.616273) kept its Nq before and after.
TEST(SampleResults, GravitySampleSeismicBearingKeepsItsOverburdenTerm) {
  ScopedTempDir tmp;
  ScopedMessages msgs;
  CDocument doc;
  CalcSample(doc, std::string(NORVA_SOURCE_DIR) + "/examples/gravity.nrv", false);
  ASSERT_EQ(doc.nCase(), 2);
  const CAntRes& r = *doc.AntRes(0, 1);
  ExpectRel(r.SgmH / r.SgmV, 0.491129, 1e-5);
  ExpectRel(r.E, 0.406121, 1e-5);
  ExpectRel(r.Nc, 9.834592, 1e-5);
  ExpectRel(r.Nq, 5.745072, 1e-5);
  ExpectRel(r.Ng, 1.164862, 1e-5);
  ExpectRel(r.Qu, 344.403081, 1e-5);
  ExpectRel(r.Qa, 172.201541, 1e-5);
  ExpectRel(doc.AntRes(0, 0)->Nq, 9.616273, 1e-5);
}

// examples/large_block.nrv, its one (normal) case, worked from the inputs:
// blocks 0.5 m thick at 1:0.5 (alpha = atan 0.5 = 26.565 deg) on a 1.0 x 0.35
// footing, H 3.0, L 10, trial wedges (the guideline's) phi 30, delta 20,
// gamma 19, q 10 on the ground from the crest on, concrete 23, front soil 18
// to Df 0.5, alpha E0 42000 (back) and 56000 (base), mu 0.6, entered
// capacity 300 with required factor 3.
TEST(SampleResults, LargeBlockSpringModelAgreesWithTheHandCalculation) {
  ScopedTempDir tmp;
  ScopedMessages msgs;
  CDocument doc;
  CalcSample(doc, std::string(NORVA_SOURCE_DIR) + "/examples/large_block.nrv", false);
  ASSERT_EQ(doc.nCase(), 1);
  ASSERT_EQ(doc.EpMethod(), EarthPressureMethod::kTrialWedge);
  const CAntRes& r = *doc.AntRes(0, 0);
  // The wedge from the back's foot (0.484017, 0) at omega meets the ground
  // 3 / tan omega behind it; the back line reaches the crest (1.984017, 3):
  // W = (19 x 3 / 2 + 10) (0.484017 + 3 / tan omega - 1.984017), P = W
  // sin(omega - 30) / cos(omega - 30 + 26.565 - 20). Its largest, scanned by
  // thousandths of a degree, is Coulomb's 16.077818 at 45.35 deg; the
  // search's plane gives its force by this polygon and lies within 0.002 %
  // of that largest (at 45.4 deg: W = 38.5 x 1.458382 = 56.147707, P =
  // 56.147707 x 0.265556 / 0.927410 = 16.077608).
  const double alpha = std::atan(0.5), kDeg = 3.14159265358979 / 180;
  auto wedge = [&](double omega) {
    const double w = 38.5 * (0.484017 + 3 / std::tan(omega * kDeg) - 1.984017);
    return w * std::sin((omega - 30) * kDeg) / std::cos((omega - 30 - 20) * kDeg + alpha);
  };
  double most = 0;
  for (int t = 30001; t < 90000; ++t) most = std::max(most, wedge(t / 1000.0));
  EXPECT_NEAR(most, 16.077818, 5e-6);
  ASSERT_TRUE(r.Kusabi(0));
  const double Pa = r.GoverningThrust().Pa;
  EXPECT_NEAR(Pa, wedge(r.Kusabi(0)->fOmega / kDeg), 1e-6);
  EXPECT_LE(Pa, most);
  EXPECT_GE(Pa, most * (1 - 2e-5));
  // At a third of the height on the back line, x = 0.484017 + 0.5 = 0.984017,
  // inclined delta - alpha = -6.565 deg.
  const double Pah = Pa * std::cos(20 * kDeg - alpha), Pav = Pa * std::sin(20 * kDeg - alpha);
  const double V = 34.072086 + 8.05 + 0.37125 + Pav;
  const double H = Pah;
  const double Mo = Pah * 1.0 - Pav * 0.984017;
  struct Row {
    const char* name;
    double actual, hand;
  };
  const Row rows[] = {
      // Blocks: 0.5 / cos(alpha) = 0.559017 wide x 2.65 = 1.481395 m2 x 23 = 34.072086 at
      // x 1.042008; footing 0.35 x 23 = 8.05 at 0.5; front soil (0.1 x 0.15 + 0.15^2 / 4)
      // x 18 = 0.37125 at 0.070455.
      {"SgmV", r.SgmV, V},
      {"SgmH", r.SgmH, H},
      // The vertical earth pressure counts on the overturning side.
      {"SgmMr", r.SgmMr, 39.554559},  // 35.503403 + 4.025 + 0.026156
      {"SgmMo", r.SgmMo, Mo},
      // Springs: Bd = sqrt(10 x 1), Ld = sqrt(3 / cos(alpha) x 10) = sqrt(33.541020).
      {"Bd", r.Bd, 3.1622777},
      {"Ld", r.Ld, 5.7914609},
      {"Kv", r.Kv, 31908.597},  // (3.1622777 / 0.3)^-0.75 x 56000 / 0.3
      {"Ks", r.Ks, 15954.299},  // Kv / 2
      {"Kt", r.Kt, 15201.200},  // (5.7914609 / 0.3)^-0.75 x 42000 / 0.3
      // The base reaction's resultant, the base shear with the face's share
      // (Qh = -H - cos(alpha) Qt), the friction on the whole weight.
      {"Qv", r.Qv, (r.Qmax + r.Qmin) / 2},
      {"Qh", r.Qh, -H - std::cos(alpha) * r.Qt},
      {"Hu", r.Hu, 0.6 * V},
      {"Fs", r.Fs, 0.6 * V / H},
      {"Qu", r.Qu, 300.0},  // the entered capacity, no factor 3
      // e' = (1/6) (Qmax - Qmin) / (Qmax + Qmin), B' = 1 - 2 |e'|, fB = Qu B' / Qv.
      {"fB", r.fB,
       300 * (1 - 2 * std::fabs((r.Qmax - r.Qmin) / (r.Qmax + r.Qmin) / 6)) /
           ((r.Qmax + r.Qmin) / 2)},
      {"Fba", r.Fba, 3.0},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    ExpectRel(x.actual, x.hand, 1e-6);
  }
  // Pressed in at the top of its back, the face takes part of the thrust:
  // one sound solution of the springs, its reactions balancing the loads.
  EXPECT_EQ(SpringContactOf(doc, r), SpringContact::kUpper);
  EXPECT_GT(r.l2, 0);
  EXPECT_NEAR(r.l1 + r.l2, 3 / std::cos(alpha), 1e-9);
  test::ExpectSoundSpringSolution(doc, r, alpha, V, H, 39.554559 - Mo);
}

// examples/leaning.nrv under road earthworks with an entered bearing capacity,
// where its resultant behind the middle (D 1.119 > B/2 = 0.9) takes the
// leaning-wall method. Its back face rises H1 + H3 = 3.3 over B4 0.9, n =
// 3/11 = 0.2727; a file saved before the gradient was derived stores 0.30 as
// N2, and calculates as the file holding the derived value: theta = atan(3/11)
// = 15.2551 deg, kl = 3/11 + 0.2, and Qt = (Mr - Mo - 0.56 B V) /
// (sin theta B 0.44 + (1 - kl/3) l) from the case's own sums.
TEST(SampleResults, LeaningBackGradientIsTheOutlinesWhateverTheFileStores) {
  ScopedTempDir tmp;
  ScopedMessages msgs;
  const std::string file = std::string(NORVA_SOURCE_DIR) + "/examples/leaning.nrv";
  auto calc = [&](CDocument& doc, double storedN2) {
    doc.FileName = file;
    ASSERT_TRUE(DataFileRead(doc));
    doc.Sisin = 2;
    doc.nQa = 1;
    doc.Qa = 300;
    doc.MtwN2 = storedN2;
    CalcAntei(doc, CaseScope::kFull, 0);
  };
  CDocument derived, old;
  calc(derived, 3.0 / 11.0);
  calc(old, 0.30);
  ASSERT_EQ(derived.nCase(), old.nCase());
  for (int c = 0; c < derived.nCase(); ++c) {
    SCOPED_TRACE(c);
    const CAntRes& a = *derived.AntRes(0, c);
    const CAntRes& b = *old.AntRes(0, c);
    ASSERT_LT(a.E, 0);
    EXPECT_NEAR(a.thet, std::atan(3.0 / 11.0), 1e-12);
    const double V = a.SgmV, B = a.Breadth, l = derived.WallH / std::cos(a.thet);
    const double kl = 3.0 / 11.0 + 0.2;
    ExpectRel(a.Qt, (a.SgmMr - a.SgmMo - 0.56 * B * V) /
                        (std::sin(a.thet) * B * 0.44 + (1 - kl / 3) * l));
    const double pairs[][2] = {
        {a.Qmax, b.Qmax},   {a.Qmin, b.Qmin},
        {a.Qt, b.Qt},       {a.Qv, b.Qv},
        {a.Qh, b.Qh},       {a.qtu, b.qtu},
        {a.l1, b.l1},       {a.l2, b.l2},
        {a.Ld, b.Ld},       {a.thet, b.thet},
        {a.Fs, b.Fs},       {a.SgmV, b.SgmV},
        {a.SgmH, b.SgmH},   {a.E, b.E},
        {a.Ep.Ka, b.Ep.Ka}, {a.GoverningThrust().Pa, b.GoverningThrust().Pa}};
    for (const auto& p : pairs) EXPECT_EQ(p[0], p[1]);
  }
}

// Every sample under the large-block guideline (its own moduli, or 2800 and
// 5600 kN/m2 where it has none), every case: the spring model's result is one
// sound solution with no back or base spring pulling, balancing V, H and the
// moment to 0.1 %. The gravity sample's seismic case lifts its heel: the
// whole-base solution clipped there gave Qv 138.60 for V 137.55; with no back
// contact the base now bears over the triangle b = 3 (B/2 - e) = 3 x (1.2 -
// 0.406121) = 2.381637 of its 2.4 m, toe 2V/b = 2 x 137.546746 / 2.381637 =
// 115.51.
TEST(SampleResults, SpringModelOnEverySampleCarriesNoTension) {
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(NORVA_SOURCE_DIR) + "/examples")) {
    if (e.path().extension() != ".nrv") continue;
    SCOPED_TRACE(e.path().filename().string());
    ScopedTempDir tmp;
    ScopedMessages msgs;
    CDocument doc;
    doc.FileName = e.path().string();
    ASSERT_TRUE(DataFileRead(doc));
    doc.Sisin = 3;
    if (!(doc.AE0(0) > 0) || !(doc.AE0(1) > 0)) {
      doc.SetAE0(0, 2800);
      doc.SetAE0(1, 5600);
    }
    RunCalculation(doc);
    const int part = doc.WallType() == 3 ? 1 : 0;
    for (int c = 0; c < doc.nCase(); ++c) {
      SCOPED_TRACE(c);
      const CAntRes& r = *doc.AntRes(part, c);
      test::ExpectSoundSpringSolution(doc, r, SpringFaceAngle(doc), r.SgmV, r.SgmH,
                                      r.SgmMr - r.SgmMo);
    }
  }
}

}  // namespace
}  // namespace norva
