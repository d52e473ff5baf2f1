// What the report selection dialog says of the chapters it cannot offer for
// want of results.
#include "screens/rules/report/prn_sel_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document.h"

namespace norva {
namespace {

TEST(PrnSelRules, ChaptersWithoutResultsSayWhyAndWhatToDo) {
  const std::string closed =
      "「安定計算結果」「壁応力度計算結果」は、安定計算の結果がないため選択できません。";
  struct Row {
    const char* name;
    int complete;  // the input screens 0..3 complete before the first incomplete one
    int16_t results;
    std::vector<std::string> captions;
    std::string whyNot, said;
  };
  const Row rows[] = {
      {"never calculated, the loads left incomplete",
       3,
       0,
       {"安定計算結果", "壁応力度計算結果"},
       "",
       closed + "\n「荷重条件」の画面に未入力の項目があるため、安定計算を行っていません。"},
      {"never calculated, the basic data left incomplete",
       0,
       0,
       {"安定計算結果", "壁応力度計算結果"},
       "",
       closed + "\n「基本条件」の画面に未入力の項目があるため、安定計算を行っていません。"},
      {"never calculated, every input complete",
       4,
       0,
       {"安定計算結果", "壁応力度計算結果"},
       "",
       closed + "\n安定計算を行っていません。「安定計算結果更新」を押して計算してください。"},
      // The run's own reason, its first line only (the refusal follows it).
      {"the dialog's run stopped",
       4,
       0,
       {"安定計算結果"},
       "入力が揃っていないため、安定計算を行っていません。\n「形状寸法」の画面…",
       "「安定計算結果」は、安定計算の結果がないため選択できません。\n"
       "入力が揃っていないため、安定計算を行っていません。"},
      {"results kept, a run without a reason",
       4,
       -1,
       {"安定計算結果"},
       "",
       "「安定計算結果」は、安定計算の結果がないため選択できません。"},
      {"every chapter offered", 0, 0, {}, "", ""},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument doc;
    for (int s = 0; s < 4; ++s) doc.SetbInpSt(s, s < x.complete ? -1 : 0);
    doc.SetbInpSt(4, x.results);
    EXPECT_EQ(ChaptersWithoutResultsText(doc, x.captions, x.whyNot), x.said);
  }
}

}  // namespace
}  // namespace norva
