// A slip angle typed on the results screen, in the program's own windows: an
// angle whose wedge does not form or whose blocks cannot stand is refused
// where it is typed, with why and the angles that stand; and after every
// action the screen offers (a typed angle, 印刷, 安定計算結果更新, another
// case) the main window's result panel shows the stored results, which are
// those the report prints, the user told before printing where a report
// takes another angle than the screen showed.
#include "screens/rules/results/fixed_slip_angle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/recalc_case.h"
#include "document/ant_res.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/report_format.h"
#include "drawing/base/report_picture.h"
#include "fuzz/document_pipeline.h"
#include "platform/canvas/qt_picture_saver.h"
#include "report/report_test_support.h"
#include "screens/program_windows.h"
#include "screens/report/report_screens_support.h"
#include "screens/results/frm_antei_res.h"
#include "screens/rules/results/antei_res_pages.h"
#include "screens/rules/results/antei_res_rules.h"
#include "screens/user_input.h"
#include "shell/calculation.h"
#include "shell/command_state.h"
#include "shell/document_forms.h"
#include "shell/main_window.h"
#include "temp_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr double kDeg = 57.29577951308238;

// What a case's results hold that a screen, the panel or the report reads.
std::string ResultImage(const CDocument& d) {
  std::string out;
  for (int part = 0; part < WallParts(d.Wall()); ++part) {
    for (int i = 0; i < d.nCase(); ++i) {
      const std::shared_ptr<CAntRes> r = d.AntRes(part, i);
      if (!r) continue;
      for (double v : {r->GoverningThrust().Pa, r->SgmV, r->SgmH, r->SgmMr, r->SgmMo, r->E, r->D,
                       r->Fm, r->Fs, r->Qmax, r->Qmin, r->fB, r->Xh})
        out += FormatPattern(v, "0.000000") + " ";
      for (int k = 0; k < 2; ++k) {
        if (const std::shared_ptr<CKusabiRes> w = r->Kusabi(k))
          out += FormatPattern(w->fOmega, "0.0000000") + "/" + std::to_string(w->bChgOmg) + " ";
      }
      out += "\n";
    }
  }
  return out;
}

class SlipAngleScreenTest : public test::ProgramWindowsFixture {
 protected:
  void SetUp() override {
    ProgramWindowsFixture::SetUp();
    RegisterQtPictureSaver();
    savedHooks_ = AnteiResHooks();
    AnteiResHooks().recalcCase = [this](CDocument& d, int32_t i) {
      ++recalcs_;
      return ReCalcCase(d, i);
    };
    // The report command as the program runs it, the renderer recording the
    // report instead of showing it and 出力実行 pressed for the user.
    Windows().reportDialog = test::ReportDialogInto(
        {work_.path(), test::ShippedFolder(), test::ShippedFolder(), &renderer_});
  }
  void TearDown() override {
    AnteiResHooks() = savedHooks_;
    SetPictureSaver(nullptr);
    ProgramWindowsFixture::TearDown();
  }
  frmAnteiRes* Show(CDocument& doc) {
    ShowForm(doc, 4);
    QApplication::processEvents();
    return dynamic_cast<frmAnteiRes*>(doc.DataForm);
  }
  // The texts of the main window's result panel and their colours.
  std::vector<std::string> Panel() const {
    std::vector<std::string> out;
    for (const CanvasOp& op : main_->vsdAntRes->canvas().Ops())
      if (op.kind == CanvasOpKind::Text)
        out.push_back(op.text + "#" + std::to_string(op.style.textColor));
    return out;
  }
  // Whether the panel shows the stored results: as they draw it now.
  ::testing::AssertionResult PanelShowsStored(const CDocument& doc) {
    const std::vector<std::string> shown = Panel();
    UpdateResultSummary(&doc);
    if (Panel() == shown) return ::testing::AssertionSuccess();
    std::string text;
    for (const std::string& t : shown) text += t + "\n";
    return ::testing::AssertionFailure() << "the panel shows\n" << text;
  }
  // The panel's blue words that are no check: what it says of a typed
  // angle, its lines joined.
  std::string PanelBlue() const {
    std::string out;
    for (const CanvasOp& op : main_->vsdAntRes->canvas().Ops()) {
      if (op.kind != CanvasOpKind::Text || op.style.textColor != 0xFF0000) continue;
      if (op.text.rfind("e=", 0) == 0 || op.text.rfind("d=", 0) == 0) continue;
      out += op.text;
    }
    return out;
  }
  bool PanelHas(const std::string& prefix) const {
    for (const CanvasOp& op : main_->vsdAntRes->canvas().Ops())
      if (op.text.rfind(prefix, 0) == 0) return true;
    return false;
  }

  AnteiResServices savedHooks_;
  int recalcs_ = 0;
  test::TempFolder work_{"norva_slip_angle"};
  test::RecordingRenderer renderer_;
};

// The leaning wall on a weak cut face: at 20° the block on the plane would
// need tension (N1 −3.065 kN/m,
// tests/calc/earth_pressure/fixed_slip_angle_trial_test.cpp); its blocks
// stand from 29.59° up to the plane to the cut face's top, 33.417°.
constexpr const char* kRefusal20 =
    "すべり角 ω = 20.00° では、すべり面に働く垂直力 N₁ が -3.07 kN/m と負になり、引張が生じるため、"
    "土くさびが成り立ちません。ω は 29.59°～33.41° の範囲で入力してください。";

TEST_F(SlipAngleScreenTest, AnAngleWhoseBlocksCannotStandIsRefusedWhereItIsTyped) {
  auto doc = OpenSample("leaning_weak_cut_face.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Show(*doc);
  ASSERT_NE(s, nullptr);
  sink_.shown.clear();
  NumberBox* box = s->imnDoatsu4[1];
  const std::string shown = box->text().toStdString();
  ASSERT_EQ(shown, "29.59");
  const std::string before = ResultImage(*doc);
  const std::vector<std::string> panel = Panel();

  test::Enter(box, "20");
  EXPECT_EQ(sink_.shown, std::vector<std::string>{kRefusal20});
  EXPECT_EQ(recalcs_, 0);
  EXPECT_EQ(ResultImage(*doc), before);
  EXPECT_EQ(box->text().toStdString(), shown);
  EXPECT_EQ(Panel(), panel);

  // An angle that stands is taken: the case is recalculated with it.
  sink_.shown.clear();
  test::Enter(box, "31.5");
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_EQ(recalcs_, 1);
  const CKusabiRes& w = *doc->AntRes(0, 0)->Kusabi(0);
  EXPECT_NE(w.bChgOmg, 0);
  EXPECT_EQ(w.fChgOmg, 31.5);
  EXPECT_FALSE(KusabiNoForce(w));
  EXPECT_EQ(box->text().toStdString(), "31.50");
  EXPECT_TRUE(PanelShowsStored(*doc));
  // Both ends of the range are taken.
  for (const char* end : {"29.59", "33.41"}) {
    sink_.shown.clear();
    test::Enter(box, end);
    EXPECT_TRUE(sink_.shown.empty()) << end;
    EXPECT_EQ(doc->AntRes(0, 0)->Kusabi(0)->fChgOmg, std::stod(end));
  }
}

// A mixed wall's lower wall: its page's cut-face box refuses an angle whose
// blocks cannot stand, and the upper wall's case stays as it was.
TEST_F(SlipAngleScreenTest, TheLowerWallOfAMixedWallRefusesToo) {
  auto doc = OpenSample("mixed_lower_cut_face_cannot_stand.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Show(*doc);
  ASSERT_NE(s, nullptr);
  s->optAntei.Item(1)->click();
  sink_.shown.clear();
  const std::string before = ResultImage(*doc);
  test::Enter(s->imnDoatsu4[1], "30");
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].rfind("すべり角 ω = 30.00° では、すべり面に働く垂直力 N₁ が -", 0), 0u)
      << sink_.shown[0];
  EXPECT_NE(sink_.shown[0].find("ω は 34.96°～46.68° の範囲で入力してください。"),
            std::string::npos)
      << sink_.shown[0];
  EXPECT_EQ(ResultImage(*doc), before);
  EXPECT_EQ(recalcs_, 0);
}

// 印刷 searches every wedge again: before it prints, the user is told which
// angle gives way to which and chooses; going on prints the searched
// angles and the screen and panel show them, stopping keeps the typed one.
TEST_F(SlipAngleScreenTest, PrintingSaysWhichFixedAngleGivesWayAndLetsTheUserStop) {
  auto doc = OpenSample("leaning_weak_cut_face.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Show(*doc);
  ASSERT_NE(s, nullptr);
  NumberBox* box = s->imnDoatsu4[1];
  const std::string searched = ResultImage(*doc);
  const std::string name = "「" + doc->pCase(0)->CaseName + "」";
  const std::string told =
      "印刷の前に安定計算をやり直したため、結果の画面で指定したすべり角ではなく、探索し直した"
      "すべり角で計算した結果を印刷します。\n" +
      name +
      "の境界面でのすべり角 ω：指定 31.50° → 印刷 29.59°\nこのまま印刷しますか？（キャンセル"
      "すると印刷せず、指定したすべり角の結果に戻します。）";

  // Stopped: nothing printed, the typed angle and its results stay.
  test::Enter(box, "31.5");
  const std::string typed = ResultImage(*doc);
  ASSERT_NE(typed, searched);
  sink_.shown.clear();
  sink_.answers = {MsgAnswer::Cancel};
  s->cmdPrint->click();
  ASSERT_FALSE(sink_.shown.empty());
  EXPECT_EQ(sink_.shown[0], told);
  EXPECT_TRUE(renderer_.calls.empty());
  EXPECT_EQ(ResultImage(*doc), typed);
  EXPECT_EQ(box->text().toStdString(), "31.50");
  EXPECT_TRUE(PanelShowsStored(*doc));

  // Going on: the searched angle is printed, and shown.
  sink_.shown.clear();
  sink_.answers = {MsgAnswer::Ok};
  s->cmdPrint->click();
  ASSERT_FALSE(sink_.shown.empty());
  EXPECT_EQ(sink_.shown[0], told);
  ASSERT_EQ(renderer_.calls.size(), 1u);
  EXPECT_EQ(ResultImage(*doc), searched);
  EXPECT_EQ(box->text().toStdString(), "29.59");
  EXPECT_NE(Cp932ToUtf8(renderer_.calls[0].markup).find("土塊が成り立つ範囲の端である ω=29.586°"),
            std::string::npos);
  EXPECT_TRUE(PanelShowsStored(*doc));
  // The overturning the report printed is the panel's.
  const std::string e = "e=" + FormatPattern(doc->AntRes(0, 0)->E, "0.000");
  EXPECT_TRUE(PanelHas(e)) << e;

  // Without a typed angle nothing is asked.
  sink_.shown.clear();
  s->cmdPrint->click();
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_EQ(renderer_.calls.size(), 2u);
}

// The sample leaning wall, backfill ω 70 typed, then 印刷 from the main
// window's menu: the screen's table and boxes and the panel are back on the
// searched angle the report printed.
TEST_F(SlipAngleScreenTest, TheMenusPrintLeavesTheScreenAndPanelOnWhatWasPrinted) {
  auto doc = OpenSample("leaning.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Show(*doc);
  ASSERT_NE(s, nullptr);
  const std::string searched = ResultImage(*doc);
  const std::string box = s->imnDoatsu3[0]->text().toStdString();
  test::Enter(s->imnDoatsu3[0], "70");
  ASSERT_NE(ResultImage(*doc), searched);
  EXPECT_TRUE(PanelShowsStored(*doc));
  // The run at the searched angle tells the case its resultant leaves off
  // the base (d = -0.021 m), then asks whether to go on.
  sink_.answers = {MsgAnswer::Ok, MsgAnswer::Ok};
  main_->mnuPrint_Click(0);
  EXPECT_EQ(renderer_.calls.size(), 1u);
  EXPECT_EQ(ResultImage(*doc), searched);
  EXPECT_EQ(s->imnDoatsu3[0]->text().toStdString(), box);
  EXPECT_TRUE(PanelShowsStored(*doc));
}

// The repro wall of the typed angle: the leaning wall on a weak cut face,
// whose search takes the last plane that stands, ω 29.586°, with 72.537 kN/m
// (worked by hand in cut_face_distance_test.cpp), where its overturning
// fails; 32.50°, which stands, passes it. While the typed angle is in
// force, the grid, the case's pages and the panel say whose results they
// are, beside the searched angle and its force; 印刷 stopped keeps it so,
// 印刷 gone on with shows the searched results and says nothing more.
TEST_F(SlipAngleScreenTest, AFixedAngleIsSaidBesideTheSearchedOneWhileItIsInForce) {
  auto doc = OpenSample("leaning_weak_cut_face.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Show(*doc);
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(s->lblAntFixed[i]->isVisible()) << i;
  EXPECT_EQ(PanelBlue(), "");
  const std::string said = "「" + doc->pCase(0)->CaseName +
                           "」の境界面でのすべり角 ω：指定 32.50° で計算した結果です"
                           "（探索した ω=29.59°、P_A=72.54 kN/m）";

  test::Enter(s->imnDoatsu4[1], "32.5");
  ASSERT_NE(doc->AntRes(0, 0)->Kusabi(0)->bChgOmg, 0);
  for (int i : {1, 2}) {
    EXPECT_TRUE(s->lblAntFixed[i]->isVisible()) << i;
    EXPECT_EQ(s->lblAntFixed[i]->text().toStdString(), said) << i;
  }
  EXPECT_FALSE(s->lblAntFixed[0]->isVisible());
  EXPECT_EQ(PanelBlue(), said);
  // On every page of the case, not on the earth pressure's alone.
  s->vstAntDetail[1]->SetCurrentTab(kTabTentou);
  QApplication::processEvents();
  EXPECT_TRUE(s->lblAntFixed[2]->isVisible());

  sink_.answers = {MsgAnswer::Cancel};
  s->cmdPrint->click();
  EXPECT_EQ(s->lblAntFixed[1]->text().toStdString(), said);
  EXPECT_EQ(PanelBlue(), said);

  sink_.answers = {MsgAnswer::Ok};
  s->cmdPrint->click();
  ASSERT_EQ(doc->AntRes(0, 0)->Kusabi(0)->bChgOmg, 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(s->lblAntFixed[i]->isVisible()) << i;
  EXPECT_EQ(PanelBlue(), "");
}

// ---- Random walls ------------------------------------------------------------

// The random walls of the sweep: a few dozen on every run; NORVA_SLIP_ANGLE_
// WALLS=n runs n of them (600 and more by hand).
int SweepWalls() {
  if (const char* n = std::getenv("NORVA_SLIP_ANGLE_WALLS")) return std::atoi(n);
  return 30;
}

struct SweepCount {
  int walls = 0, shown = 0, typed = 0, refused = 0, taken = 0, printed = 0;
};

// The ω boxes of the wall part on show that take an angle.
std::vector<frmAnteiRes::OmegaBox> OpenBoxes(frmAnteiRes* s) {
  std::vector<frmAnteiRes::OmegaBox> out;
  for (const frmAnteiRes::OmegaBox& b : s->OmegaBoxes()) {
    if (b.box->isVisibleTo(s) && b.box->isEnabled() && b.box->MaxValue() > b.box->MinValue())
      out.push_back(b);
  }
  return out;
}

TEST_F(SlipAngleScreenTest, RandomWallsShowTheStoredResultsAfterEveryAction) {
  const auto& samples = pipeline::kSampleDesigns;
  std::mt19937 rng(20);
  std::mt19937 angles(21);
  SweepCount n;
  const int walls = SweepWalls();
  for (int k = 0; k < walls; ++k) {
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(
        d, std::string(NORVA_SOURCE_DIR) + "/examples/" + samples[k % 8] + ".nrv"));
    pipeline::RandomizeDesign(d, rng, NORVA_SOURCE_DIR);
    const std::string file = Path(QStringLiteral("drawn.nrv")).toStdString();
    ASSERT_TRUE(DataFileWrite(d, file));
    SCOPED_TRACE("wall " + std::to_string(k) + " from " + samples[k % 8]);
    ++n.walls;
    sink_.answers.clear();
    auto doc = OpenCopyOf(file, "random.nrv");
    if (!doc) continue;
    for (int i = 0; i < 4; ++i) DataState(*doc, i);
    if (!(doc->bInpSt(0) && doc->bInpSt(1) && doc->bInpSt(2) && doc->bInpSt(3))) {
      CloseAll();
      continue;
    }
    frmAnteiRes* s = Show(*doc);
    ASSERT_NE(s, nullptr);
    if (!s->fraAntDetail->isVisible() || doc->nCase() == 0) {
      CloseAll();
      continue;
    }
    ++n.shown;
    EXPECT_TRUE(PanelShowsStored(*doc));
    // Every ω box of each wall part, the case the screen opens on.
    const bool mixed = IsMixed(doc->Wall());
    for (int page = mixed ? 0 : 1; page <= 1; ++page) {
      if (mixed) s->optAntei.Item(page)->click();
      for (const frmAnteiRes::OmegaBox& b : OpenBoxes(s)) {
        NumberBox* box = b.box;
        // An angle of the box's digits within its range, the flatter planes
        // more often, where the blocks on a cut face lift.
        const double lo = std::ceil(box->MinValue() * 100 - 1e-6) / 100;
        const double hi = std::floor(box->MaxValue() * 100 + 1e-6) / 100;
        if (!(hi > lo)) continue;
        const double u = std::uniform_real_distribution<double>(0, 1)(angles);
        const double angle = std::round((lo + (hi - lo) * u * u) * 100) / 100;
        const QString text = QString::number(angle, 'f', 2);
        if (text == box->text()) continue;
        const int part = b.pageSet != 0 ? GroundPart(doc->Wall()) : 0;
        const std::string before = ResultImage(*doc);
        const std::string refusal = FixedSlipAngleRefusal(*doc, 0, part, b.wedge, angle);
        sink_.shown.clear();
        ++n.typed;
        test::Enter(box, text);
        const std::shared_ptr<CKusabiRes> w = FixedSlipAngleRecord(*doc, 0, part, b.wedge);
        if (!refusal.empty()) {
          ++n.refused;
          EXPECT_EQ(sink_.shown, std::vector<std::string>{refusal});
          EXPECT_EQ(ResultImage(*doc), before);
        } else {
          ++n.taken;
          // The angle gives a wedge: its force is not left out unsaid.
          ASSERT_TRUE(w);
          EXPECT_FALSE(KusabiNoForce(*w)) << "typed " << angle;
          // At a cut face through the heel the plane along it may stay the
          // larger; elsewhere the wedge is the one typed.
          const bool alongTheFace = w->fTheta != 0 && !(w->fDist > 0) && !w->twoPartsAtHeel;
          if (!alongTheFace) {
            EXPECT_NE(w->bChgOmg, 0);
            EXPECT_EQ(w->fChgOmg, std::stod(text.toStdString()));
          }
        }
        EXPECT_TRUE(PanelShowsStored(*doc));
        // While an angle is typed, the case's pages say so.
        EXPECT_EQ(s->lblAntFixed[2]->isVisible(), !FixedSlipAngles(*doc).empty());
      }
    }
    // Another case.
    s->lsAntDetail->setCurrentRow(doc->nCase() - 1);
    EXPECT_TRUE(PanelShowsStored(*doc));
    // 印刷, going on with the searched angles.
    sink_.answers.assign(8, MsgAnswer::Ok);
    const size_t reports = renderer_.calls.size();
    s->cmdPrint->click();
    n.printed += renderer_.calls.size() > reports;
    EXPECT_TRUE(FixedSlipAngles(*doc).empty());
    EXPECT_TRUE(PanelShowsStored(*doc));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s->lblAntFixed[i]->isVisible()) << i;
    // 安定計算結果更新, after a typed angle where one is taken.
    main_->cmdAntResApply->click();
    QApplication::processEvents();
    EXPECT_TRUE(PanelShowsStored(*doc));
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
  std::printf("walls %d shown %d typed %d refused %d taken %d printed %d\n", n.walls, n.shown,
              n.typed, n.refused, n.taken, n.printed);
  EXPECT_GT(n.shown, walls / 3);
  EXPECT_GT(n.taken, 0);
  EXPECT_GT(n.printed, 0);
}

}  // namespace
}  // namespace norva
