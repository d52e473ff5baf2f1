// One wall, one verdict, one reason wherever its overturning shows: the
// report's case and summary table, the results screen's grid, its notes and
// its overturning page, and the main window's summary panel, for walls whose
// overturning verdict is not the one a comparison of numbers reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/reference_wall.h"
#include "calc/run/calc_antei.h"
#include "calc/run/case_outcome.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "drawing/base/canvas.h"
#include "report/driver/prn_file.h"
#include "report/report_test_support.h"
#include "report/stability/prn_tentou.h"
#include "report/summary/prn_antei_list.h"
#include "screens/rules/results/antei_res_pages.h"
#include "screens/rules/results/antei_res_rules.h"
#include "shell/summary_panels.h"
#include "text/cp932.h"

namespace norva {
namespace {

std::vector<std::string> PanelTexts(const CDocument& doc) {
  Canvas canvas;
  DrawResultSummary(canvas, &doc, {3600, 12000, 30, 30, 255});
  std::vector<std::string> out;
  for (const CanvasOp& op : canvas.Ops())
    if (op.kind == CanvasOpKind::Text) out.push_back(op.text);
  return out;
}

// The panel's note as one text, its wrapped lines joined.
bool PanelSays(const std::vector<std::string>& lines, const std::string& note) {
  for (size_t k = 0; k < lines.size(); ++k) {
    std::string joined;
    for (size_t m = k; m < lines.size() && joined.size() < note.size(); ++m) joined += lines[m];
    if (joined.rfind(note, 0) == 0) return true;
  }
  return false;
}

// Walls of the issues, their numbers worked by hand from the force sums the
// report prints: a block wall by the factor under road earthworks with no
// thrust, ΣMo = 0, d = 131.41 / 94.88 = 1.385 <= B 1.490; the same with a
// point load of 3 kN/m pulling its crest back at 1.43 m, ΣMo = -4.29 (-3 x
// 1.43), d = (131.41 + 4.29) / 94.88 = 1.430 <= B; and with -60 kN/m, d =
// (131.41 + 85.8) / 94.88 = 2.289 > B, behind the heel; a block wall by
// canals whose |e| 0.195 > B/6 = 1.140 / 6 = 0.190 lies on the heel side, on
// the base.
TEST(OverturningReasons, EveryDisplaySaysTheVerdictAndWhy) {
  const std::string why = std::string("　　") + kNoOverturningMoment;
  const std::vector<std::string> stands = {
      why, std::string("　　") + kNoOverturningMomentStable + "　　→　OK"};
  const struct {
    const char* name;
    const char* file;
    double pullBack;  // kN/m on the crest at 1.43 m, 0 for none
    bool ok;
    const char* reason;
    const char* cell;  // what the grid's and the summary table's value says
    std::vector<std::string> page;
    const char* panel;
  } rows[] = {
      {"no moment, on the base", "block_factor_no_overturning_moment.nrv", 0, true,
       kNoOverturningMoment, kNoOverturningMomentCell, stands, kNoOverturningMomentLine},
      {"a moment the other way, on the base", "block_factor_no_overturning_moment.nrv", 3, true,
       kNoOverturningMoment, kNoOverturningMomentCell, stands, kNoOverturningMomentLine},
      {"a moment the other way, behind the heel",
       "block_factor_no_overturning_moment.nrv",
       60,
       false,
       kOffBaseOut,
       kNoOverturningMomentCell,
       {why,
        "　　<math>d= 2.289&sp;(m) ＞ B= "
        "1.490&sp;(m)　（合力の作用位置が基礎外）　　→　OUT</math>"},
       kNoOverturningMomentCell},
      {"block wall, heel side on the base",
       "block_heel_side_on_the_base.nrv",
       0,
       true,
       kHeelSideOverturningOk,
       "0.195",
       {"　<math>|e|= 0.195&sp;(m) ＞ <box>B<over> 6</box>=<box> 1.140<over> 6</box>= "
        "0.190&sp;(m)　　→　背面側への転倒故、OK</math>"},
       "e=0.195 > B/6=0.190"},
  };
  for (const auto& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument doc;
    ASSERT_TRUE(
        DataFileReadFrom(doc, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + x.file));
    ASSERT_TRUE(Refusals(doc).empty());
    if (x.pullBack != 0) test::AddPointLoad(doc, "引張", 1, -x.pullBack, 0, 1.43);
    test::RecordingSink sink;
    CalcAntei(doc, CaseScope::kFull, 0);
    for (int i = 0; i <= 4; ++i) doc.SetbInpSt(i, -1);
    const CAntRes& r = *doc.AntRes(0, 0);
    if (x.pullBack != 0) {
      EXPECT_NEAR(r.SgmMo, -x.pullBack * 1.43, 1e-9);
    }
    const TentouJudgement t = JudgeTentou(doc, 0, r);
    EXPECT_EQ(t.ok, x.ok);

    // The report: the case's lines, and the summary table's cell, verdict
    // and numbered note.
    const std::vector<std::string> page =
        test::Lines(test::Markup([&](PrnFile& f) { PrnTentouCase(f, doc, 0, std::string(), 0); }));
    auto at = std::search(page.begin(), page.end(), x.page.begin(), x.page.end());
    EXPECT_NE(at, page.end()) << testing::PrintToString(page);
    for (const std::string& line : page) EXPECT_EQ(line.find("F_m_"), std::string::npos) << line;
    const std::string table = Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnAnteiList(f, doc); }));
    EXPECT_NE(table.find(x.cell), std::string::npos) << table;
    EXPECT_NE(table.find(std::string(x.ok ? "→ OK  ※1" : "→ OUT ※1")), std::string::npos) << table;
    EXPECT_NE(table.find(std::string("※1：") + x.reason), std::string::npos) << table;

    // The results screen: the grid's value, its tip and the notes under it,
    // and the overturning page's row.
    const SummaryGroupCells g = SummaryRowCells(doc, 1, 0).groups[0];
    EXPECT_EQ(g.value.text, x.cell);
    EXPECT_EQ(g.value.colour, x.ok ? kResultBlue : kResultRed);
    EXPECT_EQ(g.value.tip, x.reason);
    const std::vector<std::string> notes = SummaryNotes(doc, 1);
    const std::string said =
        CaseListItem(0, doc.pCase(0)->CaseName).substr(1) + "の転倒に対する検討：" + x.reason;
    EXPECT_NE(std::find(notes.begin(), notes.end(), said), notes.end())
        << testing::PrintToString(notes);
    const OverturningPage p = OverturningPageModel(doc, 0, r);
    const JudgeRow& row = t.check == TentouCheck::kFactor ? p.factor : p.eccentricity;
    EXPECT_EQ(row.verdict, x.ok ? "OK" : "OUT");
    EXPECT_EQ(row.reason, x.reason);
    if (t.check == TentouCheck::kFactor) {
      EXPECT_EQ(row.value, kNullBox);
    }

    // The summary panel: the line, and the reason under it.
    const std::vector<std::string> panel = PanelTexts(doc);
    EXPECT_NE(std::find(panel.begin(), panel.end(), x.panel), panel.end())
        << testing::PrintToString(panel);
    EXPECT_TRUE(PanelSays(panel, x.reason)) << testing::PrintToString(panel);
  }
}

}  // namespace
}  // namespace norva
