// The earth-pressure texts of a wall part the back ground does not load, or
// loads only from below the mixed wall's joint: they say what the
// calculation took and print no face of no height as a computed pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/member/wall_stress.h"
#include "document/ant_res.h"
#include "document/outline.h"
#include "report/earth_pressure/earth_pressure_test_support.h"
#include "report/earth_pressure/earth_pressure_writers.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "report/members/wall_hooks.h"
#include "report/members/wall_section.h"
#include "report/stability/stability_test_support.h"

namespace norva {
namespace {

using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& text) {
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

bool HasPart(const Lines& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class GroundReachTexts : public ::testing::Test {
 protected:
  void SetUp() override { RegisterEarthPressureWriters(); }

  // A sample with the drop, calculated, every case reported.
  std::unique_ptr<CDocument> Calculated(const std::string& name, int16_t doatsu, double drop) {
    auto doc = test::EpSample("examples/" + name);
    doc->Doatsu = doatsu;
    doc->UraHd = drop;
    CalcAntei(*doc, CaseScope::kFull, 0);
    return doc;
  }

  Lines Section(const CDocument& doc, int16_t part) {
    return test::Lines(test::Markup(
        [&](PrnFile& f) { PrnDoatsu(f, doc, test::EveryCase(doc, work_.path(), part)); }));
  }

  test::TempFolder work_;
  test::SaverScope saver_;
  test::RecordingSink sink_;
};

// examples/mixed.nrv with the ground 1.5 × the upper wall's back (2.1428717)
// below the crest: at 3.5 − 3.2143076 = 0.286 above the base, under the upper
// wall's foot (1.357) and the lower wall's top (1.3).
TEST_F(GroundReachTexts, UpperWallSaysItCarriesNoneAndTheLowerWallItsOwnFace) {
  for (int16_t doatsu : {0, 1}) {
    SCOPED_TRACE(doatsu);
    auto doc = Calculated("mixed", doatsu, 1.5 * 2.1428717);
    const Lines upper = Section(*doc, 0);
    const Lines want = {
        "<RP>",
        "<PROTECT><PRE>",
        "",
        "<H3>土　圧</H3>",
        "背面の地表面（擁壁底面から 0.286 m）が上部擁壁の背面下端（同 1.357 m）より高くないため、"
        "上部擁壁に土圧は作用しない。",
        "",
        "　　P<sub>A</sub> = 0.00 (kN/m)",
        "</PRE></PROTECT>",
    };
    EXPECT_EQ(upper, want);

    // The lower wall takes no thrust from above and places its own at a
    // third of the 0.286 of its back the ground reaches; X_P from B = 2.000,
    // the heel, with tan 28.30° = 0.7/1.3.
    const Lines lower = Section(*doc, 1);
    EXPECT_TRUE(Has(lower, "　　　　　土　圧　　　P<sub>1</sub>  =  0.00 (kN/m)"));
    EXPECT_TRUE(HasPart(lower, "H<sub>1</sub> = 0 とし、H<sub>2</sub> は底面から地表面までの高さ"));
    EXPECT_TRUE(Has(lower,
                    "　　<math>Y_P_=<box>H_2_<over>3</box>･<box>3H_1_+H_2_<over>2H_1_+H_2_</box>="
                    "<box>0.286<over>3</box>×<box>3×0.000+0.286<over>2×0.000+0.286</box>=0.095 "
                    "(m)</math>"));
    EXPECT_TRUE(
        Has(lower, "　　<math>X_P_=B-Y_P_･tanα_2_= 2.000-0.095×tan(28.30)=1.949 (m)</math>"));
  }
}

// A single wall: the ground at its base leaves it nothing to retain; below
// the base the section gives the calculation's refusal, not a formula.
TEST_F(GroundReachTexts, SingleWallAtAndBelowItsBase) {
  for (int16_t doatsu : {0, 1}) {
    SCOPED_TRACE(doatsu);
    const Lines at = Section(*Calculated("gravity", doatsu, 3.0), 0);
    EXPECT_TRUE(Has(at, "背面の地表面が擁壁の底面の高さにあるため、土圧は作用しない。"));
    EXPECT_TRUE(Has(at, "　　P<sub>A</sub> = 0.00 (kN/m)"));
    EXPECT_FALSE(HasPart(at, "K_A"));
    const Lines below = Section(*Calculated("gravity", doatsu, 3.6), 0);
    EXPECT_TRUE(
        Has(below,
            "天端からの落差 3.600 m が壁背面の高さ 3.000 m を超え、背面の地表面が擁壁の底面"
            "より低いため、土圧を計算できません。天端からの落差は 3.000 m 以下としてください"
            "。"));
    EXPECT_FALSE(HasPart(below, "K_A"));
    EXPECT_FALSE(HasPart(below, "-0."));
  }
}

// The stem check's sections of the lower wall: under the ground the text
// sets out the face the check took (H1 the 0.286 − 0.1 = 0.186 of its own
// back, no soil above its top: Y_P1 = 0.186/3 = 0.062); above the ground
// none.
TEST_F(GroundReachTexts, LowerWallStemSectionTakesTheFaceUnderTheGround) {
  auto doc = Calculated("mixed", 0, 1.5 * 2.1428717);
  doc->SetnWallSecCnt(1, 2);
  doc->SetWallSecY(1, 0, 0.1);
  doc->SetWallSecY(1, 1, 0.5);
  ASSERT_TRUE(CalcWallStress(*doc, 0, 1));
  auto text = [&](int index) {
    const WallCheckSection s = MakeWallCheckSection(*doc, 1, index);
    int16_t flag = 0;
    return test::Lines(
        test::Markup([&](PrnFile& f) { PrnWallDoatsu(f, *doc, s, 0, work_.path(), flag); }));
  };
  const Lines under = text(0);
  EXPECT_TRUE(HasPart(under,
                      "<box>0.186<over>3</box>×<box>3×0.000+0.186<over>2×0.000+0.186</box>"
                      "=0.062 (m)"));
  EXPECT_TRUE(HasPart(under, "P<sub>1</sub>  =   0.00 (kN/m)"));
  EXPECT_TRUE(text(1).empty());
}

}  // namespace
}  // namespace norva
