// The shipped sample designs are what a new user calculates first: each
// passing sample passes every check the result screens make (every judged cell of
// the stability grid blue, every member-stress row OK), and the failing
// sample fails exactly where its name says. examples/README.md names them all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/member/fot_stress.h"
#include "calc/member/tok_stress.h"
#include "calc/member/wall_stress.h"
#include "calc/run/calc_antei.h"
#include "calc/run/calculation_run.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "report/report_test_support.h"
#include "screens/rules/results/antei_res_pages.h"
#include "screens/rules/results/antei_res_rules.h"
#include "screens/rules/results/member_checks.h"

namespace norva {
namespace {

const std::string kExamples = std::string(NORVA_SOURCE_DIR) + "/examples/";

// A judged cell of the stability grid or a member row that does not pass.
struct Failure {
  int caseIndex;
  std::string what;
};

// Calculates the sample as the program does (stability, then the member
// stresses of screen 5) and lists every check that does not pass.
std::vector<Failure> Failures(const std::string& file) {
  test::RecordingSink sink;
  CDocument doc;
  doc.FileName = kExamples + file;
  std::vector<Failure> out;
  EXPECT_TRUE(DataFileRead(doc));
  const std::vector<CaseFailure> failures = RunCalculation(doc).failures;
  EXPECT_TRUE(failures.empty());
  const char* groups[] = {"overturning", "sliding", "ground reaction", "bearing"};
  const bool mixed = doc.WallType() == 3;
  for (int c = 0; c < doc.nCase(); ++c) {
    for (int grid = mixed ? 0 : 1; grid <= 1; ++grid) {
      const SummaryRow row = SummaryRowCells(doc, grid, c);
      for (size_t g = 0; g < row.groups.size(); ++g) {
        const SummaryCell& v = row.groups[g].value;
        if (v.coloured && v.colour != kResultBlue && v.colour != kResultBlack) {
          out.push_back({c, grid == 0 ? "upper wall line of thrust" : groups[g]});
        }
      }
    }
    for (int16_t part = 0; part < (mixed ? 2 : 1); ++part) {
      CalcWallStress(doc, c, part);
      for (int s = 0; s < doc.nWallSecCnt(part); ++s) {
        const auto w = doc.pWallRes(part, c, s);
        if (!w || WallRow(*w, WallListDecimals(doc, part, s)).judgement.text != "OK")
          out.push_back({c, "stem stresses"});
      }
    }
    if (doc.bFotCalc()) {
      CalcFotStress(doc, c);
      const auto f = doc.pFotRes(c);
      if (!f || FotRow(*f, FotListDecimals(doc)).judgement.text != "OK")
        out.push_back({c, "toe slab stresses"});
    }
    if (doc.Tokki != 0 && doc.WallType() != 0) {
      CalcTokStress(doc, c);
      const auto t = doc.pTokRes(c);
      if (!t || TokRow(doc, *t, TokListDecimals(doc)).judgement.text != "OK")
        out.push_back({c, "shear key stresses"});
    }
  }
  EXPECT_TRUE(sink.shown.empty()) << sink.shown.front();
  return out;
}

// Together they cover every guideline, both earth-pressure methods, the
// critical water level, a shear key, a toe slab and a cut back ground.
const char* const kPassing[] = {"gravity.nrv",
                                "leaning.nrv",
                                "block_masonry.nrv",
                                "mixed.nrv",
                                "gravity_canal_water_level.nrv",
                                "gravity_cut_shear_key.nrv",
                                "large_block.nrv"};

TEST(SampleDesigns, ThePassingSamplesPassEveryCheck) {
  for (const char* file : kPassing) {
    SCOPED_TRACE(file);
    for (const Failure& f : Failures(file))
      ADD_FAILURE() << "case " << f.caseIndex << ": " << f.what;
  }
}

// Case 2 (seismic): 0.6 x 125.29 / 64.91 = 1.16 < 1.20; everything else passes.
TEST(SampleDesigns, TheFailingSampleFailsOnlyItsSeismicSliding) {
  const std::vector<Failure> f = Failures("gravity_fails_seismic_sliding.nrv");
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].caseIndex, 1);
  EXPECT_EQ(f[0].what, "sliding");
}

// Sliding factors of the samples from their stored sums, Fs = mu V / H with
// mu = 0.6 and no adhesion, against the hand figures of the designs.
TEST(SampleDesigns, SlidingFactorsAgreeWithTheHandFigures) {
  struct Row {
    const char* file;
    int part, caseIndex;
    double V, H, Fs;
  };
  const Row rows[] = {
      {"gravity.nrv", 0, 0, 141.47, 44.39, 1.912},  // 0.6 x 141.47 / 44.39
      {"gravity.nrv", 0, 1, 137.55, 67.55, 1.222},
      {"leaning.nrv", 0, 0, 84.97, 30.29, 1.683},
      {"block_masonry.nrv", 0, 0, 48.97, 17.98, 1.634},
      {"mixed.nrv", 1, 0, 119.55, 47.69, 1.504},  // 0.6 x 119.55 / 47.69 = 1.5041
      {"gravity_canal_water_level.nrv", 0, 0, 101.96, 38.10, 1.606},  // 0.6 x 101.96 / 38.10
      {"large_block.nrv", 0, 0, 40.655, 15.972, 1.527},  // 0.6 x 40.655 / 15.972 = 1.5272
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.file);
    CDocument doc;
    doc.FileName = kExamples + x.file;
    ASSERT_TRUE(DataFileRead(doc));
    test::RecordingSink sink;
    RunCalculation(doc);
    const auto r = doc.AntRes(x.part, x.caseIndex);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->SgmV, x.V, 0.006);
    EXPECT_NEAR(r->SgmH, x.H, 0.006);
    EXPECT_NEAR(r->Fs, x.Fs, 0.0006);
  }
}

// Eccentricity e = B/2 - (Mr - Mo)/V from the stored sums, and the ground
// reaction worked by hand: trapezoid V/B (1 +- 6e/B) on the canal wall (e <
// B/6), V/(B - 2e) over the effective width under road earthworks.
TEST(SampleDesigns, EccentricityAndGroundReactionAgreeWithTheHandFigures) {
  struct Row {
    const char* file;
    int caseIndex;
    double Mr, Mo, E, Qmax, Qmin;
  };
  const Row rows[] = {
      // (135.25 - 46.15) / 101.96 = 0.8739, e = 1.2 - 0.8739 = 0.326;
      // 101.96 / 2.4 (1 + 6 x 0.326 / 2.4) = 77.12, (1 - ...) = 7.84
      {.file = "gravity_canal_water_level.nrv",
       .caseIndex = 0,
       .Mr = 135.25,
       .Mo = 46.15,
       .E = 0.326,
       .Qmax = 77.12,
       .Qmin = 7.84},
      // Its cut face 0.5 m behind the heel, nearer than the 1.5 m a face
      // through the heel runs to the ground: the thrust of the wedges there,
      // 62.80, is carried towards that face's 76.79 (tests/hand_wedge.h),
      // 66.36 at 45° a third up the back, so ΣV 141.47 + 2.52 = 143.99, Mr
      // 187.09 + 4.87, Mo 44.39 + 2.52 (arm 1.000):
      // (191.96 - 46.91) / 143.99 = 1.0074, e = 0.193; 143.99 / (2.4 - 0.385) = 71.47
      {.file = "gravity_cut_shear_key.nrv",
       .caseIndex = 0,
       .Mr = 191.96,
       .Mo = 46.91,
       .E = 0.193,
       .Qmax = 71.47,
       .Qmin = 71.47},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.file);
    CDocument doc;
    doc.FileName = kExamples + x.file;
    ASSERT_TRUE(DataFileRead(doc));
    test::RecordingSink sink;
    RunCalculation(doc);
    const auto r = doc.AntRes(0, x.caseIndex);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->SgmMr, x.Mr, 0.006);
    EXPECT_NEAR(r->SgmMo, x.Mo, 0.006);
    EXPECT_NEAR(r->E, x.E, 0.0006);
    EXPECT_NEAR(r->Qmax, x.Qmax, 0.01);
    EXPECT_NEAR(r->Qmin, x.Qmin, 0.01);
  }
}

// The mixed sample's lower wall: its back runs from the heel (y 0) to the
// lower wall's back corner (y 1.30) and the soil behind the upper wall stands
// on it up to y 3.50, so its thrust (54.11 kN/m) is the part of a triangle
// over H 3.50 below h2 2.20: Ka = 2 Pa / (19 (3.50² − 2.20²)) = 2 × 54.11 /
// (19 × 7.41) = 0.769. Over its own 1.30 m the same thrust read 2 × 54.11 /
// (19 × 1.69) = 3.370, the soil behind the upper wall taken for a coefficient.
TEST(SampleDesigns, MixedLowerWallShowsTheCoefficientOverTheHeightItsThrustActsOn) {
  CDocument doc;
  doc.FileName = kExamples + "mixed.nrv";
  ASSERT_TRUE(DataFileRead(doc));
  test::RecordingSink sink;
  CalcAntei(doc, CaseScope::kFull, 0);
  const auto r = doc.AntRes(1, 0);
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->GoverningThrust().Pa, 54.11, 0.005);
  EXPECT_NEAR(r->Ep.Ka, 2 * r->GoverningThrust().Pa / (19 * (3.5 * 3.5 - 2.2 * 2.2)), 1e-9);
  EXPECT_NEAR(r->Ep.Ka, 0.769, 0.0005);
  const DoatsuBoxes boxes = EmbankmentBoxes(*r);
  ASSERT_EQ(boxes.kaBox, 2);
  EXPECT_NE(boxes.kaNote.find("h₂"), std::string::npos) << boxes.kaNote;
  // The upper wall's coefficient is over its own virtual back, from its back
  // corner (y 1.357) to 3.50: 2 × 11.69 / (19 × 2.143²) = 0.268.
  const auto u = doc.AntRes(0, 0);
  EXPECT_NEAR(u->GoverningThrust().Pa, 11.69, 0.005);
  EXPECT_NEAR(u->Ep.Ka, 0.268, 0.0005);
  EXPECT_EQ(EmbankmentBoxes(*u).kaNote.find("h₂"), std::string::npos);
}

// The slip angle a user may fix is offered over the planes the search
// covered: a leaning wall (φ 38.4°, α −45.63°) from φ in the normal case and
// from φ − θ = 38.4 − atan(0.29) = 38.4 − 16.172 = 22.228° in the seismic one,
// whose maximum lies at 32.6° (below φ), up to Fix(90 + α) = 44°.
TEST(SampleDesigns, TheSlipAngleBoxOffersThePlanesSearched) {
  CDocument doc;
  ASSERT_TRUE(DataFileReadFrom(
      doc, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/wedge_seismic_leaning.nrv"));
  test::RecordingSink sink;
  CalcAntei(doc, CaseScope::kFull, 0);
  const struct {
    int caseIndex;
    double min, omega;
  } rows[] = {{0, 38.4, 41.4}, {1, 22.228, 32.6}};
  for (const auto& x : rows) {
    SCOPED_TRACE(x.caseIndex);
    const auto r = doc.AntRes(0, x.caseIndex);
    ASSERT_NE(r, nullptr);
    const DoatsuBoxes boxes = EmbankmentBoxes(*r);
    ASSERT_FALSE(boxes.boxes.empty());
    const BoxValue& angle = boxes.boxes.front();
    EXPECT_EQ(angle.index, 0);
    EXPECT_TRUE(angle.ranged);
    EXPECT_NEAR(angle.min, x.min, 1e-3);
    EXPECT_EQ(angle.max, 44);
    EXPECT_NEAR(angle.value, x.omega, 1e-9);
    EXPECT_GE(angle.value, angle.min);
  }
}

TEST(SampleDesigns, TheReadmeNamesEverySample) {
  std::ifstream in(kExamples + "README.md");
  std::stringstream text;
  text << in.rdbuf();
  int samples = 0;
  for (const auto& e : std::filesystem::directory_iterator(kExamples)) {
    if (e.path().extension() != ".nrv") continue;
    ++samples;
    EXPECT_NE(text.str().find("`" + e.path().filename().string() + "`"), std::string::npos)
        << e.path().filename();
  }
  EXPECT_EQ(samples, 8);
}

}  // namespace
}  // namespace norva
