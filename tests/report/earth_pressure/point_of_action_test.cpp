// The point-of-action lines and the section a wall's earth pressure is
// printed by: the lines give the stored point from lengths the wall has, and
// the section is the writer of the method the calculation used.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/ant_res.h"
#include "drawing/base/report_picture.h"
#include "report/earth_pressure/earth_pressure_test_support.h"
#include "report/earth_pressure/earth_pressure_writers.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "text/cp932.h"

namespace norva {
namespace {

class PointOfAction : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterEarthPressureWriters();
    SetPictureSaver(saver_);
  }
  void TearDown() override { SetPictureSaver(nullptr); }
  std::string Section(const std::string& sample, int16_t part = 0) {
    auto doc = test::EpSample(sample);
    CalcAntei(*doc, CaseScope::kFull, 0);
    return Cp932ToUtf8(test::Markup(
        [&](PrnFile& f) { PrnDoatsu(f, *doc, test::EveryCase(*doc, work_.path(), part)); }));
  }
  std::shared_ptr<RecordingPictureSaver> saver_ = std::make_shared<RecordingPictureSaver>();
  test::TempFolder work_;
};

// Mixed sample, upper wall (trial wedge): checked on the level of its back
// foot P10 (1.0429, 1.3571), from its front face carried down to that level,
// x0 = 0.4 − (1.5 − 1.3571)×0.4 = 0.3429. Height H = 3.5 − 1.3571 = 2.143,
// Y_P = 2.143/3 = 0.714 (the y of the line-of-thrust table); width
// B = 1.0429 − 0.3429 = 0.700, X_P = 0.700 − 0.714×tan(−19.01°)
// = 0.700 + 0.714×0.3445 = 0.946. The stored point (1.289, 2.071) is the
// same one in the outline's frame: 0.3429 + 0.946 = 1.289, 1.357 + 0.714 = 2.071.
TEST_F(PointOfAction, MixedUpperWallIsMeasuredFromItsOwnBase) {
  const std::string text = Section("examples/mixed");
  EXPECT_NE(text.find("<box>1<over>3</box>×2.143=0.714 (m)"), std::string::npos) << text;
  EXPECT_NE(text.find("= 0.700-0.714×tan(-19.01)=0.946 (m)"), std::string::npos) << text;
  EXPECT_NE(text.find("上部擁壁の底面(背面下端を通る水平面)の前面位置からの距離"),
            std::string::npos);
  EXPECT_EQ(text.find("6.214"), std::string::npos);
}

// B in X_P = B − Y_P·tanα is the distance from the toe to the foot of the
// pressure face, not the base width: leaning sample B = 1.745 against the
// base width 1.800 (X_P = 1.745 + 1.167×tan 15.26° = 1.745 + 0.318 = 2.063,
// printed 2.064 from the unrounded values); large-block sample B = 0.484,
// its wedge's thrust at H/3 = 1.000: X_P = 0.484 + 1.000 × 0.500 = 0.984.
TEST_F(PointOfAction, BIsTheDistanceToTheFootOfThePressureFace) {
  struct Row {
    const char* sample;
    const char* line;
  };
  for (const Row& r : {Row{"examples/leaning", "= 1.745-1.167×tan(-15.26)=2.064 (m)"},
                       Row{"examples/large_block", "= 0.484-1.000×tan(-26.57)=0.984 (m)"}}) {
    SCOPED_TRACE(r.sample);
    const std::string text = Section(r.sample);
    ASSERT_NE(text.find(r.line), std::string::npos) << text;
    EXPECT_NE(text.find("：つま先から土圧作用面の下端までの水平距離 (m)"), std::string::npos);
    EXPECT_EQ(text.find("：底面幅 (m)"), std::string::npos);
  }
}

// Mixed wall against a cut under the large-block guideline: the upper wall's
// wedges are the cut-slope ones (CalcKusabiMxwUpper: no large-block blend,
// D1 = 0), so its section is the cut-slope writer's, without the blend
// P_A = √(1 − {(d − d1)/d1}²)(P_A1 − P_A0) + P_A0 and its figures.
TEST_F(PointOfAction, MixedUpperAgainstACutUnderLargeBlockIsTheCutSlopeSection) {
  auto doc = test::EpSample("examples/mixed");
  doc->Sisin = 3;
  doc->BackType = 1;
  doc->KiriD = 0.5;
  doc->KiriN = 0.5;
  doc->Deltd = 20;
  doc->Cd = 0;
  CalcAntei(*doc, CaseScope::kFull, 0);
  EXPECT_EQ(doc->AntRes(0, 0)->Ep.D1, 0);
  const std::string text = Cp932ToUtf8(
      test::Markup([&](PrnFile& f) { PrnDoatsu(f, *doc, test::EveryCase(*doc, work_.path())); }));
  EXPECT_EQ(text.find("(d-d_1_)/d_1_"), std::string::npos) << text;
  EXPECT_EQ(text.find("OOGATA"), std::string::npos);
  EXPECT_NE(text.find("(b) 切土面でのすべり面"), std::string::npos) << text;
  // The components handed to the lower wall are those of the adopted P_A
  // (the backfill wedge's 11.69 over the cut face's 4.78), with the back
  // face's angles: 11.69 × sin(−19.01° + 20.00°) = 0.20, × cos = 11.69.
  EXPECT_NE(text.find("P<sub>A</sub>･sin(α+δ) = 11.69×sin(-19.01+20.00) =  0.20 (kN/m)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("P<sub>A</sub>･cos(α+δ) = 11.69×cos(-19.01+20.00) = 11.69 (kN/m)"),
            std::string::npos);
}

}  // namespace
}  // namespace norva
