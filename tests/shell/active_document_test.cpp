// The main window follows the active document: both summary panels after
// opening, activating and closing documents in turn, the screen on show after
// a run, and the messages of a run on a wall without base.
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "platform/canvas/canvas_render.h"
#include "shell/calculation.h"
#include "shell/command_state.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/summary_panels.h"
#include "shell_test_support.h"

namespace norva {
namespace {

std::vector<std::string> Texts(const Canvas& c) {
  std::vector<std::string> out;
  for (const CanvasOp& op : c.Ops())
    if (op.kind == CanvasOpKind::Text) out.push_back(op.text);
  return out;
}

// Everything a drawing says, in order, whatever its lines' wrapping.
std::string Content(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts)
    for (char c : t)
      if (c != ' ') out += c;
  return out;
}

class ActiveDocumentTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    test::ShellFixture::SetUp();
    // The plain screens of the shell, whatever another test registered.
    for (auto& make : Windows().makeScreen) make = test::MakePlaceholderScreen;
  }
  std::shared_ptr<CDocument> Open(const char* sample) { return OpenSample(sample); }
  // What each panel shows for a document, drawn apart (the data on a surface
  // of the panel's size and scale, the results on one too wide to wrap anything, so
  // they are compared by Content); nothing for no document or one without
  // results.
  std::vector<std::string> DataTexts(const CDocument* doc) const {
    Canvas c;
    c.SetMetrics(QtTextMetrics::Shared());
    const Canvas& panel = main_->vsdIniData->canvas();
    c.SetExtent(panel.ExtentWidth(), panel.ExtentHeight());
    // A panel grown for a long text keeps the units of its usual height.
    DrawDataSummary(c, doc, 1000.0 * panel.ExtentHeight() / mdiMain::kIniDataHeight);
    return Texts(c);
  }
  static std::vector<std::string> ResultTexts(const CDocument* doc) {
    Canvas c;
    c.SetMetrics(QtTextMetrics::Shared());
    DrawResultSummary(c, doc, {1e5, 1e5, 0, 0, 0});
    return Texts(c);
  }
};

// The sequences of the first-user trial: a newly opened document shows its own
// (empty) results, activation brings a document's results back, and closing
// a document never leaves its results behind. Closing the window in front, by
// its close button or by ﾌｧｲﾙ → 閉じる, brings forward the window that lay
// beneath it, not the first one opened.
TEST_F(ActiveDocumentTest, PanelsFollowTheActiveDocumentThroughOpenActivateAndClose) {
  enum Action { kOpen, kCalculate, kActivate, kClose, kCloseByMenu };
  struct Step {
    Action action;
    const char* sample;
    const char* active;  // the sample shown afterwards, in front; nullptr: none
  };
  const Step steps[] = {
      {kOpen, "gravity.nrv", "gravity.nrv"},
      {kCalculate, "gravity.nrv", "gravity.nrv"},
      {kOpen, "block_masonry.nrv", "block_masonry.nrv"},  // no results of its own yet
      {kCalculate, "block_masonry.nrv", "block_masonry.nrv"},
      {kOpen, "leaning.nrv", "leaning.nrv"},
      {kActivate, "gravity.nrv", "gravity.nrv"},
      {kActivate, "leaning.nrv", "leaning.nrv"},
      {kCalculate, "leaning.nrv", "leaning.nrv"},
      {kOpen, "mixed.nrv", "mixed.nrv"},
      {kCalculate, "mixed.nrv", "mixed.nrv"},
      {kClose, "mixed.nrv", "leaning.nrv"},  // back to front: block, gravity, leaning
      {kOpen, "mixed.nrv", "mixed.nrv"},
      {kActivate, "block_masonry.nrv", "block_masonry.nrv"},
      {kActivate, "mixed.nrv", "mixed.nrv"},  // gravity, leaning, block, mixed
      {kClose, "mixed.nrv", "block_masonry.nrv"},
      {kActivate, "gravity.nrv", "gravity.nrv"},  // leaning, block, gravity
      {kCloseByMenu, "gravity.nrv", "block_masonry.nrv"},
      {kActivate, "leaning.nrv", "leaning.nrv"},
      {kClose, "block_masonry.nrv", "leaning.nrv"},  // one behind: the front stays
      {kOpen, "gravity.nrv", "gravity.nrv"},
      {kClose, "leaning.nrv", "gravity.nrv"},
      {kClose, "gravity.nrv", nullptr},  // the last one: both panels empty
  };
  std::map<std::string, std::shared_ptr<CDocument>> docs;
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(++n) + ". " + s.sample);
    switch (s.action) {
      case kOpen:
        docs[s.sample] = Open(s.sample);
        ASSERT_NE(docs[s.sample], nullptr);
        break;
      case kCalculate:
        ASSERT_EQ(ActiveDocument(), docs[s.sample]);
        main_->cmdAntResApply->click();
        ASSERT_NE(docs[s.sample]->bInpSt(4), 0);
        break;
      case kActivate:
        main_->mdiArea->setActiveSubWindow(WindowOf(*docs[s.sample]));
        break;
      case kClose:
      case kCloseByMenu: {
        ScreenWindow* w = WindowOf(*docs[s.sample]);
        ASSERT_NE(w, nullptr);
        sink_.answers = {MsgAnswer::No};  // the results differ from the file: do not save
        if (s.action == kClose) {
          w->close();
        } else {
          ASSERT_EQ(ActiveDocument(), docs[s.sample]);
          main_->mnuFile_Click(3);  // 閉じる
        }
        sink_.answers.clear();
        docs.erase(s.sample);
        break;
      }
    }
    QApplication::processEvents();
    std::shared_ptr<CDocument> active = ActiveDocument();
    if (s.active) {
      ASSERT_EQ(active, docs[s.active]);
      EXPECT_EQ(main_->mdiArea->activeSubWindow(), WindowOf(*active));
      EXPECT_EQ(main_->mdiArea->subWindowList(QMdiArea::StackingOrder).back(), WindowOf(*active));
    }
    if (docs.empty()) {
      ASSERT_EQ(active, nullptr);
    }
    const CDocument* shown = active.get();
    EXPECT_EQ(main_->txtDataName->text().toStdString(), shown ? shown->FileTitle : "");
    EXPECT_EQ(Texts(main_->vsdIniData->canvas()), DataTexts(shown));
    EXPECT_EQ(Content(Texts(main_->vsdAntRes->canvas())), Content(ResultTexts(shown)));
    if (shown && shown->bInpSt(4) == 0) {
      EXPECT_TRUE(main_->vsdAntRes->canvas().Ops().empty());
    }
  }
  EXPECT_TRUE(main_->vsdAntRes->canvas().Ops().empty());
  EXPECT_TRUE(main_->vsdIniData->canvas().Ops().empty());
}

// The screen on show during a run takes the run's outcome at once.
TEST_F(ActiveDocumentTest, ScreenOnShowRefreshesAfterARun) {
  auto doc = Open("gravity.nrv");
  ShowForm(*doc, 4);
  auto* screen = dynamic_cast<test::PlaceholderScreen*>(doc->DataForm);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->lblState->text(), QStringLiteral("計算結果はまだありません。"));
  main_->cmdAntResApply->click();
  EXPECT_EQ(doc->DataForm, screen);
  EXPECT_EQ(screen->lblState->text(), QStringLiteral("計算結果があります。"));
  EXPECT_TRUE(screen->cmdNext->isEnabled());
}

// A leaning wall whose back width takes its whole base (B = 0.3 + 1.2 + 0.4
// - 1.9 = 0, every box in its range) describes no wall: the run stops before
// it starts, naming the field and its limit B1 + B2 + B3 = 1.900 m, and
// nothing is calculated. Its body also folds at the top of its toe slab:
// B4 must stay below (B2 + B3)(H1 + H3) / H1 = 1.6 x 4.3 / 4.0 = 1.720 m;
// and its toe slab, on no base, needs B4 < B2 + B3 = 1.6: 1.599 m gives it
// a base, a body and a toe slab that ends in front of the heel, one value
// for the box in every message.
TEST_F(ActiveDocumentTest, ALeaningWallWithoutABaseStopsTheRunWithTheFieldNamed) {
  auto doc = Open("leaning.nrv");
  ASSERT_GE(doc->nCase(), 1);
  doc->MtwB4 = 1.9;
  sink_.shown.clear();
  EXPECT_FALSE(CalculateWithProgress(*doc));
  EXPECT_EQ(
      sink_.shown,
      std::vector<std::string>{
          "「形状寸法」の画面に入力できない値があるため、計算できません。\n"
          "「形状寸法」の画面「躯体」タブの「壁背面幅 Ｂ4」（1.900 m）が「底版つま先長 "
          "Ｂ1」＋「壁前面幅 Ｂ2」＋「壁天端幅 Ｂ3」の 1.900 m 以上で、擁壁の底面に幅が"
          "ありません。1.599 m 以下にしてください。\n"
          "「形状寸法」の画面「躯体」タブの「壁背面幅 Ｂ4」（1.900 m）では壁の背面が底版の"
          "上面の高さで前面より前に出て、壁に厚さがありません。1.599 m 以下にしてください。\n"
          "「形状寸法」の画面「躯体」タブの「底版つま先長 Ｂ1」（0.300 m）のつま先版は、擁壁の"
          "底面に幅がないため底面に収まりません。「壁背面幅 Ｂ4」（1.900 m）を 1.599 m 以下に"
          "してください。"});
  EXPECT_EQ(doc->bInpSt(1), 0);
  EXPECT_EQ(doc->bInpSt(4), 0);
  EXPECT_FALSE(main_->cmdAntResApply->isEnabled());
}

// A dimension never entered stops the run before it starts, with the screen named.
TEST_F(ActiveDocumentTest, MissingDimensionStopsTheRunWithTheScreenNamed) {
  auto doc = Open("gravity.nrv");
  doc->GrwB = kNullDouble;
  sink_.shown.clear();
  EXPECT_FALSE(CalculateWithProgress(*doc));
  EXPECT_EQ(sink_.shown,
            std::vector<std::string>{
                "「形状寸法」の画面に未入力の項目があるため、計算できません。\n"
                "「形状寸法」の画面「躯体」タブの「底面幅 Ｂ」が入力されていません。"});
  EXPECT_EQ(doc->bInpSt(1), 0);
  EXPECT_EQ(doc->bInpSt(4), 0);
  EXPECT_FALSE(main_->cmdAntResApply->isEnabled());
}

// A file holding a value beyond the wall or outside its box, or a mixed wall
// whose upper wall would stand below the base and whose lower wall's back
// lies too flat for its wedge: told when it opens, and the
// run stops with the field and its height or range named; nothing is
// calculated until it is mended.
TEST_F(ActiveDocumentTest, ValuesBeyondTheWallStopTheRunWithTheFieldNamed) {
  struct Row {
    const char* sample;
    std::function<void(CDocument&)> change;
    const char* said;
  };
  const Row rows[] = {
      // The gravity sample's crest stands 3.000 m above the base; the ground
      // behind it may drop to its front soil, 0.500 m: 3.000 - 0.500 = 2.500.
      {"gravity.nrv", [](CDocument& d) { d.UraHd = 3.6; },
       "「形状寸法」の画面に入力できない値があるため、計算できません。\n"
       "「形状寸法」の画面「土砂」タブの「天端からの落差 ＨD」（3.600 m）が擁壁背面の高さ "
       "3.000 m を超えています。2.500 m 以下にしてください。"},
      {"gravity.nrv",
       [](CDocument& d) {
         d.nWater = 1;
         d.nWlvlAuto = 0;
         for (int s = 0; s < 2; ++s) {
           d.SetWatFH(s, 0.5);
           d.SetWatBH(s, 5.0);
         }
       },
       "「形状寸法」の画面に入力できない値があるため、計算できません。\n"
       "「形状寸法」の画面「水位」タブの「背面水位 常時」（5.000 m）が擁壁天端の高さ（底面から） "
       "3.000 m を超えています。3.000 m 以下にしてください。"},
      {"gravity.nrv", [](CDocument& d) { d.Gamw = -50; },
       "「基本条件」の画面に入力できない値があるため、計算できません。\n"
       "「基本条件」の画面「単位重量」欄の「水」（-50.00 kN/m3）は 0.01～99.99 kN/m3 "
       "の範囲で入力してください。"},
      // The upper wall's back foot: a lower wall 0.3 m high at its front whose
      // top falls 0.29 m over GrwB2 - GrwB3 = 0.2 m (beta = 55.4 deg) puts
      // point 10 at 0.3 - 0.65 / sin(90 - 21.8 + 55.4) x sin 55.4 = -0.342.
      // Told first is its lower wall's back, 1.6 - 0.6 = 1.0 m across over
      // 0.3 - 0.29 = 0.01 m: atan 100 = 89.43°, beyond 90 - δ 20° of the
      // trial wedge; a taper no lower mends it, the lower wall 0.29 + 1.0 /
      // tan 70° = 0.653970 m high does.
      {"mixed.nrv",
       [](CDocument& d) {
         d.MxwH2 = 0.3;
         d.MxwH3 = 0.29;
         d.GrwB2 = 0.3;
       },
       "「形状寸法」の画面に入力できない値があるため、計算できません。\n"
       "「形状寸法」の画面「躯体」タブ: 下部擁壁の背面の傾き α2（89.43°）と、常時の壁面摩擦角 δ"
       "（20.00°）の和が 90° 以上になり、試行くさびの土圧が求まりません。「下部擁壁高さ Ｈ2」"
       "（0.300 m）を 0.654 m 以上にしてください。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.said);
    // Stored so in a file: told when it opens, refused when it is calculated.
    CDocument stored;
    stored.FileName = test::ExampleFile(r.sample);
    ASSERT_TRUE(DataFileRead(stored));
    r.change(stored);
    const std::string path = Path("beyond.nrv").toStdString();
    ASSERT_TRUE(DataFileWrite(stored, path));
    sink_.shown.clear();
    OpenDocumentFile(path);
    QApplication::processEvents();
    auto doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    const std::string said = r.said;
    const std::string problem = said.substr(said.find('\n') + 1);
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_NE(sink_.shown[0].find(problem), std::string::npos) << sink_.shown[0];
    sink_.shown.clear();
    EXPECT_FALSE(CalculateWithProgress(*doc));
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_EQ(sink_.shown[0].rfind(r.said, 0), 0u) << sink_.shown[0];
    EXPECT_EQ(doc->bInpSt(4), 0);
    EXPECT_FALSE(main_->cmdAntResApply->isEnabled());
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// A check section outside the wall, read from a file: told when the file
// opens, with what the calculation command does about it; the run asks to
// delete it and runs only when the user agrees. A gravity sample with a
// section below its root, and a mixed wall with one above its upper wall
// (3.040 m on an upper wall 2.530 m high).
TEST_F(ActiveDocumentTest, ACheckSectionOutsideTheWallIsToldAndDroppedOnlyWithConsent) {
  struct Row {
    const char* name;
    std::string path;
    int16_t part;
    std::string section;
    int16_t sections;  // before; one fewer after
    double last;       // the last section kept
  };
  CDocument damaged;
  damaged.FileName = test::ExampleFile("gravity.nrv");
  ASSERT_TRUE(DataFileRead(damaged));
  damaged.SetnWallSecCnt(0, 3);
  damaged.SetWallSecY(0, 1, -1.0);
  damaged.SetWallSecY(0, 2, 1.0);
  const std::string path = Path("section.nrv").toStdString();
  ASSERT_TRUE(DataFileWrite(damaged, path));
  const Row rows[] = {
      {"gravity", path, 0, "たて壁の照査位置 -1.000 m は壁の外にあります。", 3, 1.0},
      {"mixed",
       std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/mixed_section_above_upper_wall.nrv",
       0,
       "上部擁壁の照査位置 3.040 m は壁の外にあります。照査位置は壁前面の付け根から 0.000 m "
       "以上、2.530 m 未満です。",
       2, 0.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    sink_.shown.clear();
    OpenDocumentFile(r.path);
    QApplication::processEvents();
    auto doc = ActiveDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_EQ(sink_.shown[0].rfind(std::string(kSectionsOutsideOnOpening) + "\n" + r.section, 0),
              0u)
        << sink_.shown[0];
    EXPECT_EQ(sink_.shown[0].find("このままでは計算できません"), std::string::npos);

    sink_.shown.clear();
    sink_.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(CalculateWithProgress(*doc));
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_EQ(sink_.shown[0].rfind(r.section, 0), 0u) << sink_.shown[0];
    EXPECT_NE(sink_.shown[0].find("壁の外の照査位置を削除して計算しますか？"), std::string::npos);
    EXPECT_EQ(doc->nWallSecCnt(r.part), r.sections);

    sink_.answers = {MsgAnswer::Ok};
    EXPECT_TRUE(RecalculateDocument(*doc));
    ASSERT_EQ(doc->nWallSecCnt(r.part), r.sections - 1);
    EXPECT_EQ(doc->WallSecY(r.part, r.sections - 2), r.last);
    EXPECT_NE(doc->bInpSt(4), 0);
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// The four samples pass the check before the run without a word.
TEST_F(ActiveDocumentTest, SamplesPassTheCheckBeforeTheRun) {
  for (const char* sample : {"block_masonry.nrv", "gravity.nrv", "leaning.nrv", "mixed.nrv"}) {
    SCOPED_TRACE(sample);
    auto doc = Open(sample);
    ASSERT_NE(doc, nullptr);
    const RunInputCheck check = InputProblemBeforeRun(*doc);
    EXPECT_EQ(check.message, "");
    EXPECT_FALSE(check.stops);
  }
}

}  // namespace
}  // namespace norva
