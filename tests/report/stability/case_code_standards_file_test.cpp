// A file whose wind case holds the earthquake's switch as −1 (an older
// program's code, which the calculation never took as acting) beside its own
// factors and premiums: opened, the switch is off and the case stays the wind
// case the calculation took it as, with the file's own standards, said with
// the wind case's standards; its sliding is checked against them as before.
// Saved and opened again, it is the same, without a word.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "temp_folder.h"

namespace norva {
namespace {

const std::string kFile = std::string(NORVA_SOURCE_DIR) +
                          "/tests/fixtures/inputs/wind_case_quake_code_keeps_own_factors.nrv";

// Case 3 「wind」 of the file: n 6, factors 1.50 / 1.50, premiums 1.00 / 1.00
// (a normal case's), under residential land on a mixed wall checked by e with
// the sliding check and the entered bearing capacity. The kind the code held,
// earthquake and wind, has n 2, factors 1.00, premiums 1.50 / 1.50: none of
// the factors and premiums is one of them, so all stay; n takes the wind
// case's 2, as every reading sets it, unsaid (no row of the loads screen).
// Its bearing premium, which no check reads here, is said apart, at every
// opening.
const std::string kPremiumKept =
    "の許容支持力度割増 1.00 は、道路土工 擁壁工指針(平成24年度版)で「入力値を用いる」にチェック"
    "があるときだけ地盤支持の照査に用いるため、この設計では用いません。ファイルの値はそのままに"
    "しました。照査には各ケースの支持力安全率を用います。";

TEST(CaseCodeStandardsFile, TheFilesOwnStandardsStayAndTheSlidingIsCheckedByThem) {
  auto d = std::make_unique<CDocument>();
  d->FileName = kFile;
  {
    test::RecordingSink sink;
    ASSERT_TRUE(DataFileRead(*d));
    ASSERT_EQ(sink.shown.size(), 1u);
    const std::string name = "荷重ケース3「wind」";
    EXPECT_NE(
        sink.shown[0].find(name + "の「地震の影響」（-1）はチェックのあり・なしのどちらでもない"
                                  "ため、チェックを外しました。"),
        std::string::npos);
    EXPECT_NE(sink.shown[0].find(
                  name +
                  "の滑動安全率 1.50、許容応力度割増 1.00 は「地震の影響」と「風荷重」を含む"
                  "ケースの標準値ではなく、このケースに入力された値のため、そのままにしました。"
                  "「風荷重」を含むケースの標準値は 滑動安全率 1.00、許容応力度割増 1.25 です。\n" +
                  name + kPremiumKept),
              std::string::npos)
        << sink.shown[0];
  }
  const CKajyuCase& k = *d->pCase(2);
  EXPECT_EQ(k.nQuake, 0);
  EXPECT_EQ(k.nWind, 1);
  EXPECT_EQ(k.Ea, 2);
  EXPECT_EQ(k.FsTentou, 1.5);
  EXPECT_EQ(k.FsKatsudou, 1.5);
  EXPECT_EQ(k.QaPremium, 1.0);
  EXPECT_EQ(k.AllowPremium, 1.0);

  // The sliding of case 3, from the printed forces: (V μ + c_B B' + 0.5 P_P)
  // / H = (207.07 × 0.784 + 0.20 × 2.242 + 0.5 × 32.90) / 132.02 = 1.358,
  // short of the file's 1.50 (the wind case's standard 1.00 passed it).
  ASSERT_EQ(pipeline::Calculate(*d), "");
  const CAntRes& r = *d->AntRes(GroundPart(d->Wall()), 2);
  EXPECT_NEAR(r.Fs, (207.07 * 0.784 + 0.20 * 2.242 + 0.5 * 32.90) / 132.02, 5e-4);
  EXPECT_EQ(r.Fsa, 1.5);
  EXPECT_EQ(JudgeSlide(r.Fs, r.Fsa, r.SgmH), SlideVerdict::kOut);

  // Saved and opened again: the same standards, no word but of the premium,
  // the same bytes.
  const test::TempFolder folder{"norva_case_code_standards"};
  const std::string saved = folder.path() + "/saved.nrv";
  ASSERT_TRUE(DataFileWrite(*d, saved));
  CDocument again;
  again.FileName = saved;
  {
    test::RecordingSink sink;
    ASSERT_TRUE(DataFileRead(again));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0], "荷重ケース3「wind」" + kPremiumKept);
  }
  const CKajyuCase& o = *again.pCase(2);
  EXPECT_EQ(o.Ea, 2);
  EXPECT_EQ(o.FsTentou, 1.5);
  EXPECT_EQ(o.FsKatsudou, 1.5);
  EXPECT_EQ(o.QaPremium, 1.0);
  EXPECT_EQ(o.AllowPremium, 1.0);
  EXPECT_EQ(DocumentFileBytes(again), DocumentFileBytes(*d));
}

}  // namespace
}  // namespace norva
