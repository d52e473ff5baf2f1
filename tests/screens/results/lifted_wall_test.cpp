// A wall its loads lift (ΣV <= 0): the sample of every wall type, and the
// large-block guideline's spring model, with an upward load 60 kN/m more than
// the wall's own vertical sum, placed so that the resultant would fall in the
// middle of the base (|e| ~ 0: the old checks read OK). Through the
// calculation, the results screen's rules, the main window's result panel and
// the stability chapter, the overturning, ground-reaction and bearing checks
// fail with the one reason, and nothing else is given as a reason.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calc/reference_wall.h"
#include "calc/run/calc_antei.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "drawing/base/canvas.h"
#include "report/driver/prn_antei.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/stability/stability_test_support.h"
#include "screens/results/frm_antei_res.h"
#include "screens/rules/results/antei_res_pages.h"
#include "screens/rules/results/antei_res_rules.h"
#include "shell/shell_test_support.h"
#include "shell/summary_panels.h"
#include "text/cp932.h"

namespace norva {
namespace {

struct Row {
  const char* name;
  const char* sample;
  int32_t sisin;     // -1 keeps the sample's
  int16_t nQa;       // -1 keeps the sample's
  int liftedChecks;  // "ΣV = … ≦ 0 → OUT" lines of the chapter's check sections
  int16_t nTentou = 0;
};

// Overturning by eccentricity (block, gravity, mixed lower wall), distance
// (leaning) or the line of thrust (block); the reaction by the block's 1.2ΣV/B (capacity entered),
// the mean ΣV/B' of road earthworks, the leaning wall's back-face method, or the spring model,
// whose entered capacity is judged in its own section and a computed one in the bearing section.
const Row kRows[] = {
    {"block masonry, 1.2ΣV/B, capacity entered", "block_masonry", 2, 1, 2},
    {"gravity, ΣV/B'", "gravity", 2, 0, 2},
    {"leaning, back-face method", "leaning", 2, 1, 2},
    {"mixed lower wall, ΣV/B'", "mixed", 2, 0, 2},
    {"large block, spring model, capacity entered", "large_block", 3, 1, 2},
    {"block masonry, spring model, bearing section", "block_masonry", 3, 0, 3},
    {"block masonry, line of thrust", "block_masonry", 2, 1, 2, 3},
};

class LiftedWall : public ::testing::Test {
 protected:
  test::WritersScope writers;

  // The sample with one case, lifted: the load is the first run's ΣV + 60
  // upwards, at the lever from the toe that puts d at B/2.
  std::unique_ptr<CDocument> Lifted(const Row& x) {
    auto d = std::make_unique<CDocument>();
    EXPECT_TRUE(
        DataFileReadFrom(*d, std::string(NORVA_SOURCE_DIR) + "/examples/" + x.sample + ".nrv"));
    d->SetnCase(1);
    d->nTentou = x.nTentou;
    if (x.sisin >= 0) d->Sisin = x.sisin;
    if (x.nQa >= 0) d->nQa = x.nQa;
    if (d->Sisin == 3 && x.nQa == 0) {
      d->SetAE0(0, 0);
      d->SetAE0(1, 30000);
    }
    {
      test::RecordingSink quiet;
      CalcAntei(*d, CaseScope::kFull, 0);
    }
    const bool mixed = d->WallType() == 3;
    const CAntRes& r = *d->AntRes(mixed ? 1 : 0, 0);
    const KutaiOutline p = MakeKutaiOutline(*d, 0);
    const double x0 = mixed ? 0 : p.points[0].X, y0 = mixed ? 0 : p.points[4].Y;
    // (VX + P l - HY) / (V + P) = B / 2.
    const double P = -(r.SgmV + 60);
    const double lever = (-60 * r.Breadth / 2 - (r.SgmVX - r.SgmHY)) / P;
    test::AddPointLoad(*d, "浮上り", 0, P, x0 + lever, y0 + 0.05);
    return d;
  }

  // The stability chapter of the one case.
  std::string Chapter(const CDocument& doc) {
    return Cp932ToUtf8(test::Markup([&](PrnFile& f) {
      PrnAntei(f, doc, test::WithCases(doc, work.path(), {0}, 0));
      if (doc.WallType() == 3) PrnAntei(f, doc, test::WithCases(doc, work.path(), {0}, 1));
    }));
  }

  test::TempFolder work{"norva_lifted"};
  test::SaverScope saver;
};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

void ExpectLiftedCells(const SummaryGroupCells& g) {
  EXPECT_EQ(g.value.text, kLiftedCell);
  EXPECT_EQ(g.value.colour, kResultRed);
  EXPECT_EQ(g.value.tip, kStabReasonLifted);
  EXPECT_EQ(g.mark.text, "");
}

void ExpectLiftedRow(const JudgeRow& row) {
  EXPECT_EQ(row.verdict, "OUT");
  EXPECT_FALSE(row.ok);
  EXPECT_EQ(row.mark, "");
  EXPECT_EQ(row.reason, kStabReasonLifted);
}

TEST_F(LiftedWall, EveryWallTypeFailsWithTheOneReasonEverywhere) {
  for (const Row& x : kRows) {
    SCOPED_TRACE(x.name);
    auto doc = Lifted(x);
    CDocument& d = *doc;
    test::RecordingSink sink;
    const std::vector<CaseFailure> failures = CalcAntei(d, CaseScope::kFull, 0);
    const CAntRes& r = *d.AntRes(d.WallType() == 3 ? 1 : 0, 0);

    // The calculation: lifted, one message with the reason, no other reason.
    ASSERT_TRUE(WallLifted(r.SgmV)) << r.SgmV;
    EXPECT_NEAR(r.SgmV, -60, 1e-6);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_NE(sink.shown[0].find(kStabReasonLifted), std::string::npos) << sink.shown[0];
    for (const CaseFailure& f : failures)
      EXPECT_EQ(f.reasons, std::vector<std::string>{kStabReasonLifted});
    EXPECT_EQ(r.fB, kNullBox);
    EXPECT_EQ(r.Qu, kNullBox);

    // The results screen: the summary grid and the detail pages.
    const SummaryRow row = SummaryRowCells(d, 1, 0);
    ASSERT_GE(row.groups.size(), 3u);
    ExpectLiftedCells(row.groups[0]);
    ExpectLiftedCells(row.groups[d.Sisin == 3 ? 3 : 2]);
    const OverturningPage over = OverturningPageModel(d, 0, r);
    for (const JudgeRow* j : {&over.factor, &over.position, &over.eccentricity})
      ExpectLiftedRow(*j);
    // A mixed wall's line of thrust is its upper wall's, on its own result.
    if (d.WallType() != 3) ExpectLiftedRow(ThrustLinePageModel(d, 0, 0, r).row);
    const BearingPage bearing = BearingPageModel(d, 0, r);
    ExpectLiftedRow(d.Sisin == 3 ? bearing.factor : bearing.reaction);

    // The main window's result panel: the reason in red under the case, and
    // the condition in red where each failed check's numbers would stand.
    for (int s = 0; s <= 4; ++s) d.SetbInpSt(s, -1);
    Canvas panel;
    DrawResultSummary(panel, &d, {3600, 12000, 30, 30, 255});
    std::string red;
    int conditions = 0;
    for (const CanvasOp& op : panel.Ops()) {
      if (op.kind != CanvasOpKind::Text || op.style.textColor != kJudgeRed) continue;
      if (op.text == kLiftedCell) ++conditions;
      red += op.text;
    }
    EXPECT_NE(red.find(kStabReasonLifted), std::string::npos) << red;
    EXPECT_EQ(conditions, 2);

    // The stability chapter: from overturning to sliding, or to the summary
    // table, no check reads OK; each prints ΣV against 0 and the reason.
    const std::string text = Chapter(d);
    const size_t from = text.find(x.nTentou == 3 ? "示力線法による検討" : "転倒に対する検討");
    size_t to = text.find("滑動に対する検討", from);
    if (to == std::string::npos) to = text.find("安定計算結果一覧", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string checks = text.substr(from, to - from);
    EXPECT_EQ(checks.find("OK"), std::string::npos) << checks;
    EXPECT_EQ(Count(checks, "&sp;≦&sp; 0　　→　OUT</math>"), static_cast<size_t>(x.liftedChecks))
        << checks;
    EXPECT_EQ(Count(checks, kStabReasonLifted), static_cast<size_t>(x.liftedChecks));
    const std::string list = text.substr(text.rfind("安定計算結果一覧"));
    // The condition in place of the numbers, the verdict marked with the
    // table's first note, which gives the reason.
    EXPECT_EQ(Count(list, std::string(">") + kLiftedCell + "</TD>"), 2u) << list;
    EXPECT_EQ(Count(list, "→ OUT ※1</TD>"), 2u) << list;
    EXPECT_NE(list.find(std::string("※1：") + kStabReasonLifted), std::string::npos) << list;

    // Sliding: nothing presses the base onto the ground, so it has no
    // resistance and no factor, with the reason where the factor would stand;
    // nowhere a negative one.
    if (d.ChkSlide != 1) continue;
    EXPECT_EQ(r.Fs, kNullBox);
    EXPECT_EQ(r.Hu, kNullBox);
    EXPECT_EQ(row.groups[1].value.text, kNotComputedCell);
    EXPECT_EQ(row.groups[1].value.tip, kStabReasonLifted);
    EXPECT_EQ(SlidePageModel(d, 0, r).fs.reason, kStabReasonLifted);
    const size_t slide = text.find("滑動に対する検討", from);
    ASSERT_NE(slide, std::string::npos);
    const std::string sliding = text.substr(slide, text.find("安定計算結果一覧", slide) - slide);
    EXPECT_EQ(Count(sliding, "底面に滑動抵抗力が生じないため、滑動安全率は求まらない。"), 1u)
        << sliding;
    EXPECT_EQ(sliding.find("F_a_="), std::string::npos) << sliding;
    EXPECT_NE(list.find("Fs= -----"), std::string::npos) << list;
    EXPECT_NE(red.find("Fs=-----"), std::string::npos) << red;
    for (const std::string& t : {text, red}) {
      EXPECT_EQ(t.find("Fs=-"), t.find("Fs=-----"));
      EXPECT_EQ(t.find("Fs= -"), t.find("Fs= -----"));
    }
  }
}

// The results screen itself: the grid's cell and the verdict box give the
// reason as their tip.
class LiftedWallScreen : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    savedWindows_ = Windows();
    RegisterStabilityResultWindows();
    main_->show();
  }
  void TearDown() override {
    Windows() = savedWindows_;
    ShellFixture::TearDown();
  }
  ShellWindows savedWindows_;
};

TEST_F(LiftedWallScreen, GridAndVerdictBoxGiveTheReason) {
  auto doc = OpenSample("block_masonry.nrv");
  ASSERT_NE(doc, nullptr);
  CDocument& d = *doc;
  CalcAntei(d, CaseScope::kFull, 0);
  const double V = d.AntRes(0, 0)->SgmV;
  test::AddPointLoad(d, "浮上り", 0, -(V + 60), 0.5, 0.05);
  ShowForm(d, 4);
  QApplication::processEvents();
  auto* s = dynamic_cast<frmAnteiRes*>(d.DataForm);
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(WallLifted(d.AntRes(0, 0)->SgmV));
  const SpreadGrid* g = s->vsAntRes[1];
  EXPECT_EQ(g->Text(6, 2).toStdString(), kLiftedCell);
  ASSERT_NE(g->item(1, 5), nullptr);
  EXPECT_EQ(g->item(1, 5)->toolTip().toStdString(), kStabReasonLifted);
  s->lsAntDetail->setCurrentRow(0);
  QApplication::processEvents();
  EXPECT_EQ(s->imtFm[3]->Text().toStdString(), "OUT");
  EXPECT_EQ(s->imtFm[3]->toolTip().toStdString(), kStabReasonLifted);
  CloseDocument(d.Key);
}

}  // namespace
}  // namespace norva
