// A file whose inputs cannot describe a real wall, opened as a user opens it:
// the user is told what is wrong when it opens, the calculate command refuses
// with the same text, and once the value is mended the calculation runs.
#include <QApplication>
#include <QFile>
#include <functional>
#include <string>
#include <vector>

#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/report_format.h"
#include "shell/calculation.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell_test_support.h"

namespace norva {
namespace {

class InputRefusalsTest : public test::ShellFixture {
 protected:
  // Every part and case of the calculated document has its earth pressure
  // and its force sums.
  static void ExpectEveryCaseCalculated(const CDocument& doc) {
    const int16_t parts = doc.Wall() == WallKind::kMixed ? 2 : 1;
    for (int16_t part = 0; part < parts; ++part) {
      for (int32_t c = 0; c < doc.nCase(); ++c) {
        const std::shared_ptr<CAntRes> r = doc.AntRes(part, c);
        ASSERT_NE(r, nullptr) << "part " << part << " case " << c;
        EXPECT_TRUE(IsReportNumber(r->GoverningThrust().Pa)) << "part " << part << " case " << c;
        EXPECT_TRUE(IsReportNumber(r->SgmV)) << "part " << part << " case " << c;
        EXPECT_TRUE(IsReportNumber(r->SgmH)) << "part " << part << " case " << c;
      }
    }
  }
  void SetUp() override {
    test::ShellFixture::SetUp();
    for (auto& make : Windows().makeScreen) make = test::MakePlaceholderScreen;
  }
};

TEST_F(InputRefusalsTest, TheCalculationRefusesUntilTheValueIsMended) {
  struct Row {
    const char* file;
    const char* named;  // a part of the refusal that names the field
    std::function<void(CDocument&)> mend;
  };
  const Row rows[] = {
      {"load_below_base.nrv", "任意荷重 No.1「L1」の「作用位置 Y」（-1.000 m）",
       [](CDocument& d) { d.pNini(0)->Y1 = 0; }},
      {"load_kind_unset.nrv", "任意荷重 No.1「L1」の「荷重種類」が選択されていません。",
       [](CDocument& d) { d.pNini(0)->nType = 0; }},
      {"key_beyond_base.nrv", "「突起前面位置 Ｘt」（3.000 m）と「突起幅 Ｂt」（0.400 m）",
       [](CDocument& d) { d.TokX = 1.2; }},
      {"front_soil_above_back.nrv", "「前面土砂高 常時」（2.500 m）が背面地盤の高さ 1.000 m",
       [](CDocument& d) {
         d.SetSoilFH(0, 0.5);
         d.SetSoilFH(1, 0.5);
       }},
      // The value the message offers, the highest the back face leaves.
      {"base_slope_9999.nrv", "「底面傾斜高さ Ｈ2」（9.999 m）",
       [](CDocument& d) { d.KeisyaH = 2.307; }},
      // The back face 1.4 m across over 3.0 - 2.9 m: Coulomb's coefficient
      // needs the base slope below 2.3078 m (seismic).
      {"base_slope_2900.nrv", "「底面傾斜高さ Ｈ2」（2.900 m）では、底面の傾斜で壁背面が寝て",
       [](CDocument& d) { d.KeisyaH = 2.3; }},
      {"load_toe_slab_only.nrv",
       "任意荷重 No.1「L1」の「考慮する計算」が「つま先版の設計」だけですが、この擁壁はつま先版を"
       "照査しない",
       [](CDocument& d) { d.pNini(0)->nTarget = 5; }},
      // The values the messages offer (tests/document/input_limits_test.cpp
      // works them out by hand); each gives a wall that calculates.
      {"mixed_upper_foot_below_base.nrv", "下部擁壁の背面の傾き α2（79.22°）",
       [](CDocument& d) { d.MxwH3 = 0.286; }},
      {"mixed_upper_below_base_water.nrv", "上部擁壁の背面下端が擁壁の底面より 0.100 m 下",
       [](CDocument& d) {
         d.MxwH3 = 0.304;
         d.SetWatFH(0, 0.49);
         d.SetWatFH(1, 0.49);
       }},
      {"mixed_upper_below_base_water.nrv", "上部擁壁の背面下端が擁壁の底面より 0.100 m 下",
       [](CDocument& d) {
         d.BlkDeltT2 = 0.304;
         d.SetWatFH(0, 0.49);
         d.SetWatFH(1, 0.49);
       }},
      {"mixed_below_base_mended.nrv", "下部擁壁の背面の傾き α2（79.22°）",
       [](CDocument& d) { d.MxwH3 = 0.321; }},
      {"mixed_below_base_mended.nrv", "下部擁壁の背面の傾き α2（79.22°）",
       [](CDocument& d) {
         d.MxwH2 = 0.559;
         d.WallH = d.MxwH1 + d.MxwH2;
       }},
      {"mixed_lower_face_flat.nrv", "下部擁壁の背面の傾き α2（74.05°）",
       [](CDocument& d) { d.MxwH3 = 1.245; }},
      {"message_foot_on_base.nrv", "下部擁壁の背面の傾き α2（85.23°）",
       [](CDocument& d) { d.MxwH3 = 0.063; }},
      {"seismic_wedge_face_68.nrv", "壁背面の傾き α（68.00°）と、地震時の壁面摩擦角",
       [](CDocument& d) { d.GrwB2 = 0.653; }},
      {"seismic_wedge_face_64_5.nrv", "壁背面の傾き α（64.50°）と、地震時の壁面摩擦角",
       [](CDocument& d) {
         d.GrwB = 2.422;
         d.WallB = d.GrwB;
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    sink_.shown.clear();
    auto doc = OpenInput(r.file);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_NE(sink_.shown[0].find(r.named), std::string::npos) << sink_.shown[0];

    sink_.shown.clear();
    sink_.answers = {MsgAnswer::Ok};
    EXPECT_FALSE(CalculateWithProgress(*doc));
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_NE(sink_.shown[0].find("計算できません。"), std::string::npos) << sink_.shown[0];
    EXPECT_NE(sink_.shown[0].find(r.named), std::string::npos) << sink_.shown[0];
    EXPECT_EQ(doc->bInpSt(4), 0);

    r.mend(*doc);
    sink_.shown.clear();
    EXPECT_TRUE(CalculateWithProgress(*doc));
    EXPECT_EQ(InputProblemBeforeRun(*doc).message, "");
    ExpectEveryCaseCalculated(*doc);
    // Closed, so that the next row may open the same file afresh.
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// The walls next to those refused, which the rules leave as they were:
// each opens without a message and every case has its earth pressure and
// force sums.
TEST_F(InputRefusalsTest, TheSoundNeighboursCalculate) {
  for (const char* file : {"seismic_wedge_face_63.nrv", "mixed_lower_face_steep_enough.nrv"}) {
    SCOPED_TRACE(file);
    sink_.shown.clear();
    auto doc = OpenInput(file);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(sink_.shown.empty()) << sink_.shown.front();
    EXPECT_TRUE(CalculateWithProgress(*doc));
    ExpectEveryCaseCalculated(*doc);
  }
}

// A slope of 1 : 1.73205080756887 is φ = 30° to the digits typed: the
// calculation says nothing of a slope above φ (only, for the seismic case,
// that it lies above φ − θ = 18.69°) and takes Coulomb's
// coefficient with δ, as at i = φ (A = 0): α = atan(1.4 / 3.0) = 25.0169°,
// normal Ka = cos²(30 - α) / (cos²α cos(α + 20)) = 1.709708, seismic (δ 15°,
// θ = atan 0.2) Ka = cos²(30 - α - θ) / (cos θ cos²α cos(α + 15 + θ)) =
// 1.963287. (Taken as above φ it was δ = φ: 2.1080 and 3.0554.)
TEST_F(InputRefusalsTest, ASlopeEqualToPhiIsNotToldAsAbovePhi) {
  sink_.shown.clear();
  auto doc = OpenInput("message_slope_equal_phi.nrv");
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_TRUE(CalculateWithProgress(*doc));
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].find("内部摩擦角 φ"), std::string::npos) << sink_.shown[0];
  EXPECT_EQ(sink_.shown[0].rfind(
                "背面の地表面勾配 i（30.00°）が地震時の φ－θ（18.69°）を超えています。", 0),
            0u)
      << sink_.shown[0];
  const double expected[] = {1.709708, 1.963287};
  for (int32_t c = 0; c < 2; ++c) {
    const std::shared_ptr<CAntRes> r = doc->AntRes(0, c);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->Ep.Ka, expected[c], 5e-7) << "case " << c;
  }
}

// A mixed wall by the trial wedge whose lower back leans -73.44° over the
// heel under a ground rising 1 : 2 (26.57°) without end, φ 20.5°: opened, it
// is refused with the taper that gives its wedge planes to try, 0.293 m
// (tests/report/offered_values_test.cpp works it out). With that taper the
// planes run from 20.50° (8.64° seismic, φ - θ) to 21.00°, all flatter than
// the ground, which none meets; steeper planes would find the force growing
// toward it. The calculation names the ground as the cause in every case.
TEST_F(InputRefusalsTest, AWedgeUnderGroundSteeperThanPhiNamesTheGround) {
  sink_.shown.clear();
  auto doc = OpenInput("mixed_taper_offer_wedge_sliver.nrv");
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_NE(sink_.shown[0].find("「テーパー高さ Ｈ3」（0.340 m）を 0.293 m 以下に"),
            std::string::npos)
      << sink_.shown[0];
  doc->MxwH3 = 0.293;
  sink_.shown.clear();
  sink_.answers = {MsgAnswer::Ok};
  CalculateWithProgress(*doc);
  const std::string cause =
      "試行くさびが成立しません。背面の地表面がすべり角の下限（φ－θ）以上の勾配（26.57°）で"
      "限りなく続くため、すべり角 ";
  std::string shown;
  for (const std::string& m : sink_.shown) shown += m + "\n";
  for (const char* range : {"20.50°～21.00°", "8.64°～21.00°"}) {
    EXPECT_NE(
        shown.find(cause + range + " の範囲で試したすべり面は、どれも背面の地表面に達しません。"),
        std::string::npos)
        << shown;
  }
  sink_.answers = {MsgAnswer::No};
  CloseActiveDocument();
}

// A file with several refusals: the message on opening and the message of
// the calculation name every one of them, as the report's design conditions
// do, also a value whose box cannot show it (φ -90 leaves its box blank).
TEST_F(InputRefusalsTest, EveryMessageThatRefusesADocumentNamesEveryRefusal) {
  struct Row {
    const char* file;
    std::vector<const char*> named;  // a part of each refusal, in the order of the screens
  };
  const Row rows[] = {
      {"gravity_three_refusals.nrv",
       {"「裏込め土 湿潤重量」（0.00 kN/m3）", "「内部摩擦角 φ」（-90.00°）",
        "「擁壁高さ Ｈ」（-1.000 m）"}},
      {"front_soil_above_back.nrv",
       {"土砂高 常時」（2.500 m）が背面地盤の高さ 1.000 m",
        "土砂高 地震時」（2.500 m）が背面地盤の高さ 1.000 m"}},
      {"mixed_upper_below_base_water.nrv",
       {"上部擁壁", "「前面水位 常時」（0.710 m）", "「前面水位 地震時」（0.710 m）"}},
  };
  auto inOrder = [](const std::string& text, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (const std::string& part : parts) {
      at = text.find(part, at);
      if (at == std::string::npos) return ::testing::AssertionFailure() << part << " in\n" << text;
    }
    return ::testing::AssertionSuccess();
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    sink_.shown.clear();
    auto doc = OpenInput(r.file);
    ASSERT_NE(doc, nullptr);
    const std::vector<std::string> named(r.named.begin(), r.named.end());
    // The report lists these refusals under its design conditions.
    std::vector<std::string> refusals;
    for (const InputProblem& p : Refusals(*doc)) refusals.push_back(p.text);
    ASSERT_EQ(refusals.size(), named.size());
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_TRUE(inOrder(sink_.shown[0], named));
    EXPECT_TRUE(inOrder(sink_.shown[0], refusals));

    sink_.shown.clear();
    sink_.answers = {MsgAnswer::Ok};
    EXPECT_FALSE(CalculateWithProgress(*doc));
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_TRUE(inOrder(sink_.shown[0], named));
    EXPECT_TRUE(inOrder(sink_.shown[0], refusals));
  }
}

}  // namespace
}  // namespace norva
