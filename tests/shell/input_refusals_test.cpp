// A file whose inputs cannot describe a real wall, opened as a user opens it:
// the user is told what is wrong when it opens, the calculate command refuses
// with the same text, and once the value is mended the calculation runs.
#include <QApplication>
#include <QFile>
#include <functional>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/load_case.h"
#include "shell/calculation.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell_test_support.h"

namespace norva {
namespace {

class InputRefusalsTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    test::ShellFixture::SetUp();
    for (auto& make : Windows().makeScreen) make = test::MakePlaceholderScreen;
  }
  // Opens a writable copy of a file of tests/fixtures/inputs.
  std::shared_ptr<CDocument> OpenInput(const std::string& name) {
    const QString to = Path(QString::fromStdString(name));
    QFile::remove(to);
    const std::string from = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + name;
    EXPECT_TRUE(QFile::copy(QString::fromStdString(from), to));
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    OpenDocumentFile(to.toStdString());
    QApplication::processEvents();
    return ActiveDocument();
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
      {"base_slope_9999.nrv", "「底面傾斜高さ Ｈ2」（9.999 m）",
       [](CDocument& d) { d.KeisyaH = 0.1; }},
      // The back face 1.4 m across over 3.0 - 2.9 m: Coulomb's coefficient
      // needs the base slope below 2.3078 m (seismic).
      {"base_slope_2900.nrv", "「底面傾斜高さ Ｈ2」（2.900 m）では、底面の傾斜で壁背面が寝て",
       [](CDocument& d) { d.KeisyaH = 2.3; }},
      {"load_toe_slab_only.nrv",
       "任意荷重 No.1「L1」の「考慮する計算」が「つま先版の設計」だけですが、この擁壁はつま先版を"
       "照査しない",
       [](CDocument& d) { d.pNini(0)->nTarget = 5; }},
      {"mixed_upper_foot_below_base.nrv", "上部擁壁の背面下端が擁壁の底面より 0.128 m 下",
       [](CDocument& d) { d.MxwH3 = 0.1; }},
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
  }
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
       {"「裏込め土 湿潤重量」（0.00）", "「内部摩擦角 φ」（-90.00）",
        "「擁壁高さ Ｈ」（-1.000）"}},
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
