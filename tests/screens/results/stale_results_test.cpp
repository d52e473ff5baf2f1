// Results on show belong to the inputs on show: an input changed after a run
// clears the result panel and closes the result screens until the next run,
// and the results screen calculates again instead of showing the old run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/reference_wall.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/outline.h"
#include "platform/controls/number_box.h"
#include "screens/loads/frm_kajyu.h"
#include "screens/register_windows.h"
#include "screens/report/frm_prn_sel.h"
#include "screens/results/frm_antei_res.h"
#include "screens/results/frm_ouryoku.h"
#include "screens/section/frm_kutai.h"
#include "screens/user_input.h"
#include "shell/calculation.h"
#include "shell/document_forms.h"
#include "shell/nav_bar.h"
#include "shell/screen.h"
#include "shell/shell_test_support.h"

namespace norva {
namespace {

class StaleResultsTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    savedWindows_ = Windows();
    savedHooks_ = AnteiResHooks();
    RegisterWindows();
    AnteiResHooks().calculate = [this](CDocument& d, std::string* whyNot) {
      ++runs_;
      return CalculateWithProgress(d, whyNot);
    };
    main_->show();
  }
  void TearDown() override {
    ShellFixture::TearDown();
    Windows() = savedWindows_;
    AnteiResHooks() = savedHooks_;
  }
  bool PanelShowsResults() const { return !main_->vsdAntRes->canvas().Ops().empty(); }
  // Into every box of the section screen a user can reach and out again,
  // page by page, typing nothing.
  static void FocusInAndOutOfEveryBox(CDocument& doc) {
    auto* s = dynamic_cast<frmKutai*>(doc.DataForm);
    ASSERT_NE(s, nullptr);
    int boxes = 0;
    for (int page = 0; page < s->vstKutai->NumTabs(); ++page) {
      s->vstKutai->SetCurrentTab(page);
      QApplication::processEvents();
      for (NumberBox* b : s->Boxes()) {
        if (!b->isEnabled() || !b->isVisible() || b->IsLocked()) continue;
        test::FocusIn(b);
        test::FocusOut(b);
        ++boxes;
      }
    }
    EXPECT_GE(boxes, 6);
  }
  NumberBox* BoxOnScreen(const CDocument& doc, const char* name) const {
    return doc.DataForm ? doc.DataForm->Widget()->findChild<NumberBox*>(name) : nullptr;
  }

  ShellWindows savedWindows_;
  AnteiResServices savedHooks_;
  int runs_ = 0;
};

TEST_F(StaleResultsTest, ChangedInputClearsThePanelAndClosesTheResultScreens) {
  struct Change {
    const char* name;
    int16_t screen;
    const char* box;
    QString (*typed)(const CDocument&);
  };
  const Change changes[] = {
      {"wall height emptied", 1, "imnGrwSize[0]", [](const CDocument&) { return QString(); }},
      {"friction angle of the backfill", 0, "imnFai",
       [](const CDocument& d) { return QString::number(d.Fai + 1); }},
      {"friction coefficient of the base", 2, "imnMyu",
       [](const CDocument& d) { return QString::number(d.Myu / 2, 'f', 3); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    auto doc = OpenSample("gravity.nrv");
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(RecalculateDocument(*doc));
    ShowForm(*doc, c.screen);
    QApplication::processEvents();
    // Moving to an input screen and leaving a box unchanged keep the results.
    NumberBox* box = BoxOnScreen(*doc, c.box);
    ASSERT_NE(box, nullptr);
    test::Enter(box, box->text());
    EXPECT_TRUE(PanelShowsResults());
    EXPECT_NE(doc->bInpSt(4), 0);

    test::Enter(box, c.typed(*doc));
    EXPECT_EQ(doc->bInpSt(4), 0);
    EXPECT_EQ(doc->bInpSt(5), 0);
    EXPECT_FALSE(PanelShowsResults());
    EXPECT_FALSE(main_->nav->optTab[5]->isEnabled());

    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// What leaves every input the calculation reads as it was keeps the results:
// the report dialog (it checks the members and sets their flag), the
// toolbar's word-processor output up to its dialog, a new title, a visit to
// the member-stress screen. An input screen reporting afterwards finds the
// results current: the panel shows them and 印刷実行 stays enabled.
TEST_F(StaleResultsTest, ResultsStayWhenNoCalculationInputChanged) {
  struct Step {
    const char* name;
    std::function<void(CDocument&)> act;
  };
  const Step steps[] = {
      {"nothing", [](CDocument&) {}},
      {"report dialog opened and closed",
       [this](CDocument& d) {
         frmPrnSel dlg(main_.get());
         dlg.SetDoc(d);
       }},
      {"word-processor output from the toolbar",
       [this](CDocument&) {
         bool shown = false;
         QTimer poll;
         QObject::connect(&poll, &QTimer::timeout, [&] {
           auto* dlg = dynamic_cast<frmPrnSel*>(QApplication::activeModalWidget());
           if (dlg == nullptr) return;  // still calculating for the dialog
           shown = true;
           poll.stop();
           // Nothing is exported yet: the results are still on show.
           EXPECT_TRUE(PanelShowsResults());
           EXPECT_TRUE(main_->nav->cmdPreview->isEnabled());
           dlg->reject();
         });
         poll.start(10);
         main_->buttons["WORD"]->trigger();
         EXPECT_TRUE(shown);
       }},
      {"title only",
       [](CDocument& d) {
         d.Title += "（改）";
         DocDataState(d, 0);
       }},
      {"member-stress screen visited", [](CDocument& d) { ShowForm(d, 5); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    auto doc = OpenSample("gravity.nrv");
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(RecalculateDocument(*doc));
    s.act(*doc);
    ShowForm(*doc, 0);
    QApplication::processEvents();
    NumberBox* box = BoxOnScreen(*doc, "imnFai");
    ASSERT_NE(box, nullptr);
    test::Enter(box, box->text());
    EXPECT_NE(doc->bInpSt(4), 0);
    EXPECT_TRUE(PanelShowsResults());
    EXPECT_TRUE(main_->nav->cmdPreview->isEnabled());
    EXPECT_TRUE(main_->nav->optTab[5]->isEnabled());
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// A design calculated on the results screen, then each input screen shown in
// turn from the navigation bar without an edit, and on the section screen
// every box entered and left without typing: the results stay current (the
// panel shows them, the results screen shows them again without a new run)
// and the document's bytes, as a save would write them, stay as they were.
// Every sample, and files storing beside the section's dimensions derived
// values those dimensions do not give, which the section screen shows as they
// give them: the reader takes them so. A leaning wall whose file holds the
// front gradient apart from its front width keeps the width it was
// calculated with (the width it would take from the gradient, 3.0 × 0.6 =
// 1.8 m, is another wall: ΣV 84.97 against 103.37 kN/m).
TEST_F(StaleResultsTest, LookingAtTheInputScreensKeepsTheResults) {
  struct Wall {
    std::string path;
    const char* stale;  // what the file stores that its dimensions do not give
  };
  const std::string designs = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/";
  std::vector<Wall> walls = {
      {designs + "leaning.nrv", "MtwN2 0.225 (B4 / H1), B4 / (H1 + H3) = 0.9 / 4.3"},
      {designs + "second_plane_gravity_face_b2000.nrv", "WallB 2.875 beside GrwB 2.000"},
      {designs + "slow_plane_search.nrv", "GrwN 0.041, GrwB1 / (H - GrwH1) = 0.165 / 7.52"},
      {designs + "mixed_cohesive_suction.nrv", "WallB 0 beside GrwB 1.79"},
      {std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/leaning_b2_off_front_slope.nrv",
       "MtwN1 0.6 beside B2 / H1 = 2.2 / 3.0"},
  };
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(NORVA_SOURCE_DIR) + "/examples")) {
    if (e.path().extension() == ".nrv") walls.push_back({e.path().string(), "nothing"});
  }
  ASSERT_GE(walls.size(), 5u + 8u);
  for (const Wall& w : walls) {
    const std::string name = std::filesystem::path(w.path).filename().string();
    SCOPED_TRACE(name + ", storing " + w.stale);
    auto doc = OpenCopyOf(w.path, name);
    QApplication::processEvents();
    ASSERT_NE(doc, nullptr);
    const int before = runs_;
    main_->mnuCommand_Click(4);  // 安定計算結果
    ASSERT_NE(dynamic_cast<frmAnteiRes*>(doc->DataForm), nullptr);
    ASSERT_EQ(runs_, before + 1);
    ASSERT_TRUE(ResultsCurrent(*doc));
    const std::string bytes = DocumentFileBytes(*doc);
    for (int16_t screen = 0; screen <= 3; ++screen) {
      SCOPED_TRACE(screen);
      main_->mnuCommand_Click(screen);
      QApplication::processEvents();
      ASSERT_EQ(doc->DataForm->No(), screen);
      if (screen == 1) FocusInAndOutOfEveryBox(*doc);
      EXPECT_NE(doc->bInpSt(4), 0);
      EXPECT_TRUE(ResultsCurrent(*doc));
      EXPECT_TRUE(PanelShowsResults());
      EXPECT_TRUE(main_->nav->optTab[5]->isEnabled());
    }
    EXPECT_EQ(DocumentFileBytes(*doc), bytes);
    main_->mnuCommand_Click(4);
    ASSERT_NE(dynamic_cast<frmAnteiRes*>(doc->DataForm), nullptr);
    EXPECT_EQ(runs_, before + 1);  // shown as they were, not calculated again
    sink_.shown.clear();
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// A case's name is no input of its results: renamed on the loads screen, the
// results stay when the user leaves the screen (the panel shows them under
// the new name, 応力度計算結果 and 印刷実行 stay enabled). A load unticked
// in a case changes the case: leaving the screen drops them.
TEST_F(StaleResultsTest, RenamedCaseKeepsTheResultsAndAnUntickedLoadDropsThem) {
  struct Edit {
    const char* name;
    void (*act)(frmKajyu&);
    bool kept;
  };
  const Edit edits[] = {
      {"case 1 renamed",
       [](frmKajyu& s) {
         s.fgComb->Select(kRowName, 1);
         test::Retype(s.imtLoadName, QStringLiteral("常時（改名）"));
       },
       true},
      {"vehicle load unticked in case 1",
       [](frmKajyu& s) { test::ClickCell(s.fgComb, kRowAuto, 1); }, false},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    auto doc = OpenSample("gravity.nrv");  // with the vehicle load in case 1
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(RecalculateDocument(*doc));
    ShowForm(*doc, 3);
    auto* loads = dynamic_cast<frmKajyu*>(doc->DataForm);
    ASSERT_NE(loads, nullptr);
    ASSERT_EQ(doc->pCase(0)->nAutoMobil, 1);
    e.act(*loads);
    loads->cmdPrevious->click();  // on to the stability conditions
    ASSERT_EQ(doc->DataForm->No(), 2);
    QApplication::processEvents();
    EXPECT_EQ(doc->bInpSt(4) != 0, e.kept);
    EXPECT_EQ(PanelShowsResults(), e.kept);
    EXPECT_EQ(main_->nav->optTab[5]->isEnabled(), e.kept);
    EXPECT_EQ(main_->nav->cmdPreview->isEnabled(), e.kept);
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
  EXPECT_EQ(runs_, 0);
}

// The member-stress screen returns to the stability results without a new
// run; when inputs changed meanwhile (the initial-data dialog can change
// them), the results screen runs the calculation again.
TEST_F(StaleResultsTest, ResultsScreenCalculatesAgainWhenInputsChangedBehindIt) {
  auto doc = OpenSample("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(RecalculateDocument(*doc));
  ShowForm(*doc, 5);
  auto* member = dynamic_cast<frmOuryoku*>(doc->DataForm);
  ASSERT_NE(member, nullptr);

  // Unchanged: back to the results as they are.
  member->cmdPrevious->click();
  ASSERT_NE(dynamic_cast<frmAnteiRes*>(doc->DataForm), nullptr);
  EXPECT_EQ(runs_, 0);

  ShowForm(*doc, 5);
  member = dynamic_cast<frmOuryoku*>(doc->DataForm);
  ASSERT_NE(member, nullptr);
  doc->Fai += 1;
  DocDataState(*doc, 0);
  EXPECT_FALSE(PanelShowsResults());
  member->cmdPrevious->click();
  EXPECT_EQ(runs_, 1);
  EXPECT_NE(doc->bInpSt(4), 0);
  EXPECT_TRUE(PanelShowsResults());
}

// A dimension changed and recalculated, then the report without a visit to
// the member-stress screen: the stem chapter is offered, with the results
// that screen computes for the same inputs.
TEST_F(StaleResultsTest, ReportAfterARecalculationOffersTheStemAsTheMemberScreenChecksIt) {
  auto doc = OpenSample("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  doc->GrwB += 0.1;
  DocDataState(*doc, 1);
  ASSERT_TRUE(RecalculateDocument(*doc));
  ASSERT_EQ(doc->bInpSt(5), 0);
  ASSERT_GT(doc->nCase(), 0);
  ASSERT_GT(doc->nWallSecCnt(0), 0);

  struct Stem {
    double N, S, M, s0, s1, tau;
  };
  auto stems = [&doc] {
    std::vector<Stem> v;
    for (int32_t c = 0; c < doc->nCase(); ++c) {
      for (int i = 0; i < doc->nWallSecCnt(0); ++i) {
        const auto r = doc->pWallRes(0, c, i);
        if (!r) return std::vector<Stem>{};
        v.push_back({r->ForceN, r->ForceS, r->ForceM, r->Sgmc(0), r->Sgmc(1), r->Tauc});
      }
    }
    return v;
  };
  std::vector<Stem> reported;
  {
    frmPrnSel dlg(main_.get());
    dlg.SetDoc(*doc);
    EXPECT_TRUE(dlg.chapters[frmPrnSel::kWall].chk->isEnabled());
    EXPECT_EQ(dlg.Selection().PrnSelWall, 1);
    reported = stems();
  }
  ASSERT_FALSE(reported.empty());

  ShowForm(*doc, 5);
  ASSERT_NE(dynamic_cast<frmOuryoku*>(doc->DataForm), nullptr);
  const std::vector<Stem> screen = stems();
  ASSERT_EQ(screen.size(), reported.size());
  for (size_t k = 0; k < screen.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(reported[k].N, screen[k].N);
    EXPECT_EQ(reported[k].S, screen[k].S);
    EXPECT_EQ(reported[k].M, screen[k].M);
    EXPECT_EQ(reported[k].s0, screen[k].s0);
    EXPECT_EQ(reported[k].s1, screen[k].s1);
    EXPECT_EQ(reported[k].tau, screen[k].tau);
  }
}

// A wall its loads lift: the run says so for each case. The results of that
// run are shown by 安定計算結果 and printed by 印刷実行 as they are, without
// a new run that would say it again; once an input changes, or on 安定計算
// 結果更新, the calculation runs and says it once more.
TEST_F(StaleResultsTest, ResultsOfTheRunOnShowAreNotCalculatedOrToldAgain) {
  auto doc = OpenSample("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  // Lifted: 1000 kN upwards on the middle of the base.
  const KutaiOutline p = MakeKutaiOutline(*doc, 0);
  test::AddPointLoad(*doc, "浮上り", 0, -1000, (p.points[0].X + p.points[4].X) / 2,
                     p.points[0].Y + 0.05);
  ShowForm(*doc, 3);
  QApplication::processEvents();
  auto lifted = [this] {
    int n = 0;
    for (const std::string& t : sink_.shown) n += t.find("ΣV") != std::string::npos ? 1 : 0;
    return n;
  };
  auto sinceLast = [&] {
    const int n = lifted();
    sink_.shown.clear();
    return n;
  };
  sink_.shown.clear();
  main_->mnuCommand_Click(4);  // 安定計算結果
  ASSERT_NE(dynamic_cast<frmAnteiRes*>(doc->DataForm), nullptr);
  EXPECT_EQ(runs_, 1);
  const int told = sinceLast();
  EXPECT_GT(told, 0);

  // Back to the loads and on to the results again, then 印刷実行.
  main_->mnuCommand_Click(3);
  main_->mnuCommand_Click(4);
  ASSERT_NE(dynamic_cast<frmAnteiRes*>(doc->DataForm), nullptr);
  EXPECT_EQ(runs_, 1);
  bool offered = false;
  Windows().reportDialog = [&offered](CDocument& d, int16_t, QWidget* owner) {
    frmPrnSel dlg(owner);
    dlg.SetDoc(d);
    offered = dlg.chapters[frmPrnSel::kAnt].chk->isEnabled();
  };
  main_->nav->cmdPreview->click();
  EXPECT_TRUE(offered);  // the stability chapter, from the run on show
  EXPECT_EQ(sinceLast(), 0);

  // The main window's recalculation is a new run: it is told again, once.
  main_->cmdAntResApply->click();
  EXPECT_EQ(sinceLast(), told);
  // So is the run after a changed input.
  main_->mnuCommand_Click(3);
  doc->Fai += 1;
  DocDataState(*doc, 0);
  main_->mnuCommand_Click(4);
  EXPECT_EQ(runs_, 2);
  EXPECT_EQ(sinceLast(), told);
  sink_.answers = {MsgAnswer::No};
  CloseActiveDocument();
}

}  // namespace
}  // namespace norva
