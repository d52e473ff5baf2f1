// The stability results screen in a main window: when it calculates, what
// the sample designs show in every cell and box (against their stored
// results and the shared verdicts), the pages by design, a fixed slip angle,
// and the buttons.
#include "screens/results/frm_antei_res.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/recalc_case.h"
#include "calc/stability/base_forms.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/report_format.h"
#include "platform/controls/colors.h"
#include "platform/controls/control_helpers.h"
#include "run_message_parts.h"
#include "screens/rules/results/antei_res_pages.h"
#include "screens/user_input.h"
#include "shell/calculation.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/nav_bar.h"
#include "shell/shell_test_support.h"

namespace norva {
namespace {

using test::Enter;
using test::FocusIn;
using test::FocusOut;

// Lets the event loop run for ms milliseconds (timers included).
void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

std::string Pattern(int decimals) {
  return decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
}
// What a number box must show for v: the value rounded by its format, or
// nothing outside its range.
std::string BoxText(const NumberBox* b, double v) {
  if (!(v >= b->MinValue() && v <= b->MaxValue())) return "";
  return FormatPattern(v, Pattern(b->Decimals()));
}
#define EXPECT_BOX(box, v) EXPECT_EQ((box)->text().toStdString(), BoxText((box), (v))) << #box
std::string Cell(const SpreadGrid* g, int col, int row) { return g->Text(col, row).toStdString(); }
std::string Value(double v, int decimals) {
  return IsComputedResult(v) ? FormatPattern(v, Pattern(decimals)) : "-----";
}
const char* Verdict(bool ok) { return ok ? "OK" : "OUT"; }

// The members a figure could disturb, as one text.
std::string ResultImage(const CAntRes& r) {
  std::string out;
  for (double v : {r.GoverningThrust().Pa, r.Ep.Ka, r.Xh, r.Xd, r.Ha, r.SgmV, r.SgmH, r.SgmMr,
                   r.SgmMo, r.E, r.Qmax, r.Kusabi(0)->fOmega, r.Kusabi(0)->fPa})
    out += std::to_string(v) + " ";
  for (int i = 0; i < CAntRes::kSForceItems; ++i)
    out += std::to_string(r.SForceV(i)) + "/" + std::to_string(r.SForceMr(i)) + " ";
  return out;
}

class FrmAnteiResTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    savedHooks_ = AnteiResHooks();
    savedWindows_ = Windows();
    RegisterStabilityResultWindows();
    AnteiResHooks().calculate = [this](CDocument& d, std::string* whyNot) {
      ++calculations_;
      return CalculateWithProgress(d, whyNot);
    };
    AnteiResHooks().recalcCase = [this](CDocument& d, int32_t i) {
      recalcs_.push_back(i);
      return ReCalcCase(d, i);
    };
    AnteiResHooks().wlvlWindow = [this](CDocument&, QWidget*) { ++wlvlWindows_; };
    main_->show();
  }
  void TearDown() override {
    AnteiResHooks() = savedHooks_;
    Windows() = savedWindows_;
    ShellFixture::TearDown();
  }
  frmAnteiRes* Show(CDocument& doc) {
    ShowForm(doc, 4);
    auto* s = dynamic_cast<frmAnteiRes*>(doc.DataForm);
    EXPECT_NE(s, nullptr);
    QApplication::processEvents();
    return s;
  }
  // Leaves screen 4 and opens it again through the navigation bar.
  frmAnteiRes* Reopen(CDocument& doc) {
    EXPECT_NE(main_->nav, nullptr);
    EXPECT_TRUE(main_->nav->optTab[4]->isEnabled());
    main_->nav->optTab[3]->click();
    main_->nav->optTab[4]->click();
    QApplication::processEvents();
    auto* s = dynamic_cast<frmAnteiRes*>(doc.DataForm);
    EXPECT_NE(s, nullptr);
    return s;
  }

  AnteiResServices savedHooks_;
  ShellWindows savedWindows_;
  int calculations_ = 0;
  std::vector<int32_t> recalcs_;
  int wlvlWindows_ = 0;
};

TEST_F(FrmAnteiResTest, OpeningCalculatesOnceAndComingBackFromStressesDoesNot) {
  auto doc = OpenCopy("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Show(*doc);
  EXPECT_EQ(calculations_, 1);
  EXPECT_NE(doc->bInpSt(4), 0);  // the member-stress screen and the report open
  EXPECT_EQ(s->vsAntRes[1]->MaxRows(), 3);

  // The member-stress screen's back button.
  ShowForm(*doc, 3);
  doc->ReAntCalc = -1;
  Show(*doc);
  EXPECT_EQ(calculations_, 1);
  EXPECT_EQ(doc->ReAntCalc, 0);  // one shot
  // Opened anew, the results of the run on show are shown as they are; once
  // an input changed, the screen calculates.
  Reopen(*doc);
  EXPECT_EQ(calculations_, 1);
  ShowForm(*doc, 3);
  doc->GrwB += 0.1;
  Reopen(*doc);
  EXPECT_EQ(calculations_, 2);

  // The main window's recalculation refreshes the screen without a second run.
  RecalculateDocument(*doc);
  EXPECT_EQ(calculations_, 2);
  EXPECT_EQ(doc->ReAntCalc, 0);
  EXPECT_NE(dynamic_cast<frmAnteiRes*>(doc->DataForm), nullptr);
}

// The trials of a tall leaning wall weigh over 2000 kN/m: every number of
// the trial table shows whole (as wide as the cell's own delegate asks), and
// the table shows every column beside its graph.
TEST_F(FrmAnteiResTest, FourDigitWeightsOfTheTrialsShowWhole) {
  auto doc = OpenCopy("leaning.nrv");
  ASSERT_NE(doc, nullptr);
  doc->Gamb = 99.99;
  doc->MtwH1 *= 1.8;
  frmAnteiRes* s = Show(*doc);
  ASSERT_NE(s, nullptr);
  s->vstAntDetail[1]->setCurrentIndex(0);  // the earth pressure
  QApplication::processEvents();
  SpreadGrid* g = s->vsDoatsu3;
  ASSERT_GT(g->MaxRows(), 2);
  EXPECT_GE(QString::fromStdString(Cell(g, 3, 2)).indexOf(QLatin1Char('.')), 4);  // "2011.104"
  QStyleOptionViewItem option;
  option.font = g->font();
  option.fontMetrics = QFontMetrics(g->font());
  for (int c = 1; c <= 4; ++c) {
    for (int r = 2; r <= g->MaxRows(); ++r) {
      SCOPED_TRACE(Cell(g, c, r));
      const QModelIndex at = g->model()->index(r - 1, c - 1);
      const int need = g->itemDelegate()->sizeHint(option, at).width();
      EXPECT_GE(g->columnWidth(c - 1) - (g->showGrid() ? 1 : 0), need);
    }
  }
  const int right = g->columnViewportPosition(3) + g->columnWidth(3);
  EXPECT_LE(right, g->viewport()->width());
}

TEST_F(FrmAnteiResTest, CaseListAndDocumentsWithoutCases) {
  auto doc = OpenCopy("gravity.nrv");
  AnteiResHooks().calculate = [](CDocument&, std::string*) { return true; };
  doc->SetnCase(12);
  for (int i = 0; i < 12; ++i) {
    auto k = std::make_shared<CKajyuCase>();
    k->CaseName = i == 2 ? "常時" : "地震時";
    doc->SetpCase(i, k);
  }
  frmAnteiRes* s = Show(*doc);
  ASSERT_EQ(s->lsAntDetail->count(), 12);
  EXPECT_EQ(s->lsAntDetail->item(2)->text(), QStringLiteral(" 3.常時"));
  EXPECT_EQ(s->lsAntDetail->item(11)->text(), QStringLiteral("12.地震時"));
  EXPECT_EQ(s->lsAntDetail->currentRow(), 0);
  EXPECT_EQ(s->vsAntRes[1]->MaxRows(), 13);

  doc->SetnCase(0);  // an incomplete design: the navigation bar would not offer screen 4
  ShowForm(*doc, 3);
  s = Show(*doc);
  EXPECT_EQ(s->lsAntDetail->count(), 0);
  EXPECT_EQ(s->vsAntRes[1]->MaxRows(), 1);  // the heading row alone
  EXPECT_EQ(s->vsAntRes[1]->Text(0, 1), QStringLiteral("No"));
}

// Every cell of the summary and every box of the detail pages against the
// stored results, and every verdict against the shared rule.
void CheckAgreement(CDocument& d, frmAnteiRes* s) {
  const bool mixed = d.WallType() == 3;
  const int part = mixed ? 1 : 0;
  const SpreadGrid* g = s->vsAntRes[1];
  for (int i = 0; i < d.nCase(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    const int row = i + 2;
    const CAntRes& r = *d.AntRes(part, i);
    const CKajyuCase& k = *d.pCase(i);
    EXPECT_EQ(Cell(g, 1, row), k.CaseName);
    EXPECT_EQ(Cell(g, 2, row), Value(r.SgmV, 2));
    EXPECT_EQ(Cell(g, 3, row), Value(r.SgmH, 2));
    EXPECT_EQ(Cell(g, 4, row), Value(r.SgmMr, 2));
    EXPECT_EQ(Cell(g, 5, row), Value(r.SgmMo, 2));
    // Every sample judges overturning by its eccentricity.
    ASSERT_EQ(d.nTentou, 0);
    const bool eOk = EccentricityOk(r.E, r.Ea, d.Wall());
    EXPECT_EQ(Cell(g, 6, row), Value(std::fabs(r.E), 3));
    EXPECT_EQ(Cell(g, 8, row), Value(r.Ea, 3));
    EXPECT_EQ(g->CellForeColor(6, row), VbColor(eOk ? 0xFF0000 : 0x0000FF));
    if (d.ChkSlide == 1) {
      EXPECT_EQ(Cell(g, 9, row), Value(r.Fs, 2));
      EXPECT_EQ(Cell(g, 11, row), Value(r.Fsa, 2));
      EXPECT_EQ(g->CellForeColor(9, row),
                VbColor(SlideOk(r.Fs, r.Fsa, r.SgmH) ? 0xFF0000 : 0x0000FF));
    }
    const double qa = AllowableReaction(d, &k, r.Qa);
    // A reaction off the base fails with the condition in its value's place.
    EXPECT_EQ(Cell(g, 12, row),
              ReactionOutsideBase(r) ? kOffBaseCell : Value(std::max(r.Qmax, r.Qmin), 2));
    EXPECT_EQ(Cell(g, 14, row), Value(qa, 2));
    EXPECT_EQ(g->CellForeColor(12, row),
              VbColor(ReactionOk(r.Qmax, r.Qmin, qa) ? 0xFF0000 : 0x0000FF));

    s->lsAntDetail->setCurrentRow(i);
    EXPECT_BOX(s->imnMr, r.SgmMr);
    EXPECT_BOX(s->imnMo, r.SgmMo);
    EXPECT_BOX(s->imnV[0], r.SgmV);
    EXPECT_BOX(s->imnD[0], r.D);
    EXPECT_BOX(s->imnE[0], r.E);
    EXPECT_BOX(s->imnE[1], r.Ea);
    EXPECT_EQ(s->imtFm[3]->Text().toStdString(), Verdict(eOk));
    EXPECT_BOX(s->imnV[1], r.SgmV);
    EXPECT_BOX(s->imnH[0], r.SgmH);
    EXPECT_BOX(s->imnH1[0], r.Hu);
    EXPECT_BOX(s->imnFs[0], r.Fs);
    EXPECT_BOX(s->imnFs[1], r.Fsa);
    EXPECT_EQ(s->imtFs[1]->Text().toStdString(), Verdict(SlideOk(r.Fs, r.Fsa, r.SgmH)));
    if (d.nQa == 0) {
      EXPECT_BOX(s->imnNc, r.Nc);
      EXPECT_BOX(s->imnNq, r.Nq);
      EXPECT_BOX(s->imnNg, r.Ng);
    }
    // q1 at the toe, q2 at the heel: Qmax lies on the resultant's side.
    const bool heelSide = r.E < 0;
    EXPECT_EQ(s->imnQmax[0]->Text().toStdString(), Value(heelSide ? r.Qmin : r.Qmax, 2));
    EXPECT_EQ(s->imnQmin[0]->Text().toStdString(), Value(heelSide ? r.Qmax : r.Qmin, 2));
    // A mean pressure (road earthworks) is one box under its own name.
    const bool mean = MeanReactionOf(d) != MeanReaction::kNone;
    EXPECT_EQ(s->imnQmin[0]->isHidden(), mean);
    EXPECT_EQ(s->lblSiji[10]->text().contains(QStringLiteral("つま先")), !mean);
    EXPECT_EQ(s->lblSiji[11]->text().startsWith(QStringLiteral("ΣＶ/Ｂ'")), mean);
    EXPECT_BOX(s->imnQa[1], qa);
    EXPECT_EQ(s->imtFb[1]->Text().toStdString(), Verdict(ReactionOk(r.Qmax, r.Qmin, qa)));
    if (d.Doatsu == 1 || mixed) {
      const CKusabiRes& w = *r.Kusabi(0);
      EXPECT_BOX(s->imnDoatsu3[0], w.fOmega * 57.29577951308238);
      EXPECT_BOX(s->imnDoatsu3[1], r.GoverningThrust().Pa);
      EXPECT_BOX(s->imnDoatsu3[2], r.Ep.Ka);
      EXPECT_BOX(s->imnDoatsu3[3], r.GoverningThrust().Pav);
      EXPECT_BOX(s->imnDoatsu3[4], r.GoverningThrust().Pah);
      const std::vector<CKusabiRes> trials = ReadKusabiFile(w.TempFile);
      ASSERT_GE(trials.size(), 2u);
      EXPECT_EQ(s->vsDoatsu3->MaxRows(), static_cast<int>(trials.size()) + 1);
      EXPECT_EQ(Cell(s->vsDoatsu3, 1, 2), Value(trials[0].fOmega * 57.29577951308238, 1));
      EXPECT_EQ(Cell(s->vsDoatsu3, 4, 2), Value(trials[0].fPa, 3));
    }
    if (mixed) {
      const CAntRes& u = *d.AntRes(0, i);
      const SpreadGrid* g0 = s->vsAntRes[0];
      EXPECT_EQ(Cell(g0, 6, row), Value(u.Xh, 3));
      EXPECT_EQ(Cell(g0, 8, row), Value(u.Xd, 3));
      EXPECT_BOX(s->imnSiryoku[0], u.Ep.Ka);
      EXPECT_BOX(s->imnSiryoku[1], u.Xh);
      EXPECT_BOX(s->imnSiryoku[2], u.Xd);
      EXPECT_BOX(s->imnSiryoku[5], u.Ha);
      EXPECT_EQ(s->imtSiryoku[1]->Text().toStdString(), Verdict(ThrustLineOk(u.Xh, u.Xd)));
      EXPECT_BOX(s->imnDoatsu1[1], u.GoverningThrust().Pa);
    }
  }
}

// Every sample shows its stored results; only a mixed wall has parts to
// choose: a block, gravity or leaning wall shows its own summary and detail
// pages with no 上部擁壁/下部擁壁 options.
TEST_F(FrmAnteiResTest, EverySampleShowsItsStoredResults) {
  for (const char* sample : {"block_masonry.nrv", "gravity.nrv", "leaning.nrv", "mixed.nrv"}) {
    SCOPED_TRACE(sample);
    auto doc = OpenCopy(sample);
    ASSERT_NE(doc, nullptr);
    frmAnteiRes* s = Show(*doc);
    ASSERT_NE(s, nullptr);
    // Nothing is told but a case whose resultant leaves its base (mixed.nrv).
    for (const std::string& told : test::RunMessageParts(sink_.shown)) {
      EXPECT_NE(told.find("側へ広げるなどして、合力の作用位置を底面の中に入れてください。"),
                std::string::npos)
          << told;
    }
    sink_.shown.clear();
    CheckAgreement(*doc, s);
    const bool mixed = doc->WallType() == 3;
    for (int i : {0, 1}) EXPECT_EQ(s->optAntei.Item(i)->isVisibleTo(s), mixed) << i;
    EXPECT_TRUE(s->cmdWlvl->isVisibleTo(s));
    EXPECT_EQ(s->vstAntRes->CurrTab(), mixed ? 0 : 1);
    EXPECT_EQ(s->vstWall->CurrTab(), mixed ? 0 : 1);
    CloseDocument(doc->Key);
  }
}

// Forces and moments per metre of wall carry one unit each, on every page
// and in the summary: kN/m and kN･m/m, as the report prints them.
TEST_F(FrmAnteiResTest, PerMetreUnitsAreOneEach) {
  auto doc = OpenCopy("gravity.nrv");
  frmAnteiRes* s = Show(*doc);
  ASSERT_NE(s, nullptr);
  for (const QLabel* l : s->findChildren<QLabel*>()) {
    EXPECT_NE(l->text(), QStringLiteral("(kN)"));
    EXPECT_NE(l->text(), QStringLiteral("(kN･m)"));
  }
  const SpreadGrid* g = s->vsAntRes[1];
  EXPECT_EQ(Cell(g, 2, 1), "ΣＶ\nkN/m");
  EXPECT_EQ(Cell(g, 3, 1), "ΣＨ\nkN/m");
  EXPECT_EQ(Cell(g, 4, 1), "ΣＭr\nkN･m/m");
  EXPECT_EQ(Cell(g, 5, 1), "ΣＭo\nkN･m/m");
  CloseDocument(doc->Key);
}

TEST_F(FrmAnteiResTest, PagesAndTabsFollowTheDesign) {
  auto doc = OpenCopy("gravity.nrv");  // Coulomb: no earth-pressure page
  frmAnteiRes* s = Show(*doc);
  IndexTab* tabs = s->vstAntDetail[1];
  EXPECT_FALSE(tabs->isTabVisible(0));
  EXPECT_FALSE(tabs->isTabVisible(1));
  EXPECT_EQ(tabs->CurrTab(), 2);  // overturning
  EXPECT_TRUE(s->optAntei.Value(1));
  EXPECT_FALSE(s->optAntei.Item(0)->isEnabled());
  EXPECT_EQ(s->vstWall->CurrTab(), 1);
  EXPECT_FALSE(s->cmdWlvl->isEnabled());
  EXPECT_TRUE(s->rowTentouE->isVisibleTo(s));
  EXPECT_FALSE(s->rowTentouFm->isVisibleTo(s));

  auto mixed = OpenCopy("mixed.nrv");
  s = Show(*mixed);
  EXPECT_TRUE(s->optAntei.Value(0));
  EXPECT_TRUE(s->optAntei.Item(0)->isEnabled());
  EXPECT_EQ(s->vstWall->CurrTab(), 0);
  EXPECT_EQ(s->vstAntDetail[0]->CurrTab(), 0);
  s->optAntei.Item(1)->click();
  EXPECT_FALSE(s->optAntei.Value(0));
  EXPECT_EQ(s->vstAntRes->CurrTab(), 1);
  EXPECT_EQ(s->vstWall->CurrTab(), 1);
  EXPECT_EQ(s->vstAntDetail[1]->CurrTab(), 0);  // the lower wall's earth pressure

  // A block wall judged by its line of thrust.
  auto block = OpenCopy("block_masonry.nrv");
  block->nTentou = 3;
  block->nWlvlAuto = 1;
  s = Show(*block);
  tabs = s->vstAntDetail[1];
  EXPECT_TRUE(tabs->isTabVisible(1));
  EXPECT_FALSE(tabs->isTabVisible(2));
  EXPECT_FALSE(s->cmdWlvl->isEnabled());  // not for the line of thrust
  const CAntRes& r = *block->AntRes(0, 0);
  EXPECT_BOX(s->imnSiryoku[11], r.Xh);
  EXPECT_BOX(s->imnSiryoku[12], r.Xd);
  EXPECT_EQ(s->imtSiryoku[11]->Text().toStdString(), Verdict(ThrustLineOk(r.Xh, r.Xd)));
  EXPECT_EQ(s->vsAntRes[1]->Text(6, 2).toStdString(), Value(r.Xh, 3));

  // The figure is drawn when its page is shown, and drawing it leaves the
  // results as they were.
  CanvasWidget* pic = s->vsdSiryoku[1];
  EXPECT_TRUE(pic->canvas().Ops().empty());
  const std::string before = ResultImage(r);
  tabs->SetCurrentTab(1);
  QApplication::processEvents();
  EXPECT_FALSE(pic->canvas().Ops().empty());
  EXPECT_EQ(ResultImage(r), before);
  // A new size draws it again, fitted.
  const size_t ops = pic->canvas().Ops().size();
  pic->resize(pic->width() + 40, pic->height());
  Wait(300);
  EXPECT_EQ(pic->canvas().Ops().size(), ops);
  EXPECT_NEAR(pic->canvas().ScaleWidth(), pic->width() * 1440.0 / pic->logicalDpiX(), 1e-6);
}

// Where the second slip plane governs a case, the earth-pressure page shows
// beside the face's pressure the thrust the stability took, named as the
// plane's, and why; where the face governs, the face's alone. The mixed
// wall's lower wall, case "normal": the plane's P'_A 67.17 kN/m (sliding Fs
// 1.352) against the face's 68.83 (Fs 1.401), as the report prints them.
TEST_F(FrmAnteiResTest, ThrustTheStabilityTookStandsBesideTheFaces) {
  auto doc = OpenInput("plane_governs_screen_shows_face.nrv");
  ASSERT_NE(doc, nullptr);
  frmAnteiRes* s = Show(*doc);
  ASSERT_NE(s, nullptr);
  s->optAntei.Item(1)->click();  // the lower wall
  s->vstAntDetail[1]->SetCurrentTab(0);
  ASSERT_EQ(s->vstDoatsu[1]->CurrTab(), 0);  // embankment: picDoatsu(2), imnDoatsu3
  constexpr int kPic = 2;
  auto shown = [](const NumberBox* b, const char* pattern) {
    return FormatPattern(GetNumBox(b), pattern);
  };
  ASSERT_EQ(s->lsAntDetail->item(0)->text(), QStringLiteral(" 1.normal"));
  s->lsAntDetail->setCurrentRow(0);
  QApplication::processEvents();
  const CAntRes& r = *doc->AntRes(1, 0);
  ASSERT_EQ(r.Governing(), CaseMechanism::kSecondPlane);
  // The face's, as the trials above them.
  EXPECT_EQ(shown(s->imnDoatsu3[1], "0.00"), "68.83");
  EXPECT_BOX(s->imnDoatsu3[2], r.Ep.Ka);
  EXPECT_BOX(s->imnDoatsu3[3], r.FaceThrust().Pav);
  EXPECT_BOX(s->imnDoatsu3[4], r.FaceThrust().Pah);
  // The plane's beside them.
  QGroupBox* taken = s->fraDoatsuTaken[kPic];
  EXPECT_TRUE(taken->isVisibleTo(s));
  EXPECT_EQ(taken->title(), QStringLiteral("安定計算に用いた土圧"));
  EXPECT_EQ(s->lblDoatsuPlane[kPic]->text(), QStringLiteral("第二すべり面に作用する土圧"));
  EXPECT_EQ(shown(s->imnDoatsuTaken[4 * kPic], "0.00"), "67.17");
  EXPECT_EQ(s->lblDoatsuTaken[4 * kPic]->text(), QStringLiteral("P'<sub>A</sub> ="));
  // The lower wall's plane by a wedge: no K_A'.
  EXPECT_FALSE(s->imnDoatsuTaken[4 * kPic + 1]->isVisibleTo(s));
  EXPECT_FALSE(s->lblDoatsuTaken[4 * kPic + 1]->isVisibleTo(s));
  EXPECT_BOX(s->imnDoatsuTaken[4 * kPic + 2], r.GoverningThrust().Pav);
  EXPECT_BOX(s->imnDoatsuTaken[4 * kPic + 3], r.GoverningThrust().Pah);
  EXPECT_TRUE(s->lblDoatsuWhy[kPic]->isVisibleTo(s));
  EXPECT_EQ(s->lblDoatsuWhy[kPic]->text().toStdString(),
            "第二すべり面に土圧が作用する場合の方が滑動に対する安全率が小さい (Fs = 1.352 < "
            "1.401) ため、安定計算は、第二すべり面に作用する土圧と、第二すべり面と壁背面の間の"
            "土砂及び上載荷重を用いて行う。");
  // The sliding page divides the plane's sums.
  EXPECT_EQ(shown(s->imnFs[0], "0.000"), "1.352");

  // Another wall, the face governing: the face's pressure alone.
  auto mixed = OpenCopy("mixed.nrv");
  s = Show(*mixed);
  ASSERT_NE(mixed->AntRes(1, 0)->Governing(), CaseMechanism::kSecondPlane);
  s->optAntei.Item(1)->click();
  EXPECT_FALSE(s->fraDoatsuTaken[kPic]->isVisibleTo(s));
  EXPECT_FALSE(s->lblDoatsuWhy[kPic]->isVisibleTo(s));
  EXPECT_BOX(s->imnDoatsu3[1], mixed->AntRes(1, 0)->GoverningThrust().Pa);
}

TEST_F(FrmAnteiResTest, AFixedSlipAngleRecalculatesItsCaseOnce) {
  auto doc = OpenCopy("leaning.nrv");  // trial wedge, embankment
  frmAnteiRes* s = Show(*doc);
  NumberBox* box = s->imnDoatsu3[0];
  auto wedge = [&] { return doc->AntRes(0, 0)->Kusabi(0); };
  const double searched = wedge()->fOmega * 57.29577951308238;
  const double paBefore = doc->AntRes(0, 0)->GoverningThrust().Pa;

  // The hint names the range while the box has the focus.
  FocusIn(box);
  EXPECT_EQ(s->imtHelp->Text().toStdString(),
            SlipAngleHint(box->Tag().toStdString(), box->MinValue(), box->MaxValue()));
  FocusOut(box);
  EXPECT_TRUE(recalcs_.empty());  // passing through changes nothing
  Enter(box, box->text());
  EXPECT_TRUE(recalcs_.empty());  // the same value typed again
  Enter(box, "");
  EXPECT_TRUE(recalcs_.empty());                                 // an emptied box fixes nothing...
  EXPECT_EQ(box->text().toStdString(), BoxText(box, searched));  // ...and shows the angle again

  const double fixed = std::round(searched) + 1;
  Enter(box, QString::number(fixed, 'f', 2));
  ASSERT_EQ(recalcs_.size(), 1u);
  EXPECT_EQ(recalcs_[0], 0);
  EXPECT_NE(wedge()->bChgOmg, 0);
  EXPECT_DOUBLE_EQ(wedge()->fChgOmg, fixed);
  EXPECT_EQ(box->text().toStdString(), BoxText(box, fixed));
  const CAntRes& r = *doc->AntRes(0, 0);
  EXPECT_NE(r.GoverningThrust().Pa, paBefore);
  EXPECT_EQ(s->vsAntRes[1]->Text(2, 2).toStdString(), Value(r.SgmV, 2));  // row refreshed
  EXPECT_BOX(s->imnDoatsu3[1], r.GoverningThrust().Pa);
  CheckAgreement(*doc, s);

  // Coming back from the member-stress screen keeps the angle; opening the
  // screen anew searches again.
  ShowForm(*doc, 3);
  doc->ReAntCalc = -1;
  Show(*doc);
  EXPECT_NE(wedge()->bChgOmg, 0);
  Reopen(*doc);
  EXPECT_EQ(wedge()->bChgOmg, 0);
  EXPECT_NEAR(wedge()->fOmega * 57.29577951308238, searched, 1e-9);
}

TEST_F(FrmAnteiResTest, SlipAnglesOfAMixedWallGoToTheirPart) {
  auto doc = OpenCopy("mixed.nrv");
  frmAnteiRes* s = Show(*doc);
  NumberBox* lower = s->imnDoatsu3[0];
  const double lowerAngle = std::round(lower->Value()) + 1;
  Enter(lower, QString::number(lowerAngle, 'f', 2));
  ASSERT_EQ(recalcs_.size(), 1u);
  EXPECT_NE(doc->AntRes(1, 0)->Kusabi(0)->bChgOmg, 0);
  EXPECT_EQ(doc->AntRes(0, 0)->Kusabi(0)->bChgOmg, 0);
  NumberBox* upper = s->imnDoatsu1[0];
  const double upperAngle = std::round(upper->Value()) - 1;
  Enter(upper, QString::number(upperAngle, 'f', 2));
  ASSERT_EQ(recalcs_.size(), 2u);
  EXPECT_DOUBLE_EQ(doc->AntRes(0, 0)->Kusabi(0)->fChgOmg, upperAngle);
}

TEST_F(FrmAnteiResTest, CutBackGroundFixesTheBackfillWedgeOnly) {
  auto doc = OpenCopy("gravity.nrv");
  doc->Doatsu = 1;
  doc->BackType = 1;
  doc->KiriD = 0.5;
  doc->KiriN = 0.6;
  doc->KiriDlt = 20;
  doc->Deltd = 20;
  doc->Cd = 0;
  frmAnteiRes* s = Show(*doc);
  EXPECT_TRUE(sink_.shown.empty());
  EXPECT_EQ(s->vstDoatsu[1]->CurrTab(), 1);
  const CAntRes& r = *doc->AntRes(0, 1);
  s->lsAntDetail->setCurrentRow(1);
  EXPECT_BOX(s->imnDoatsu4[6], r.Kusabi(0)->fPa);
  EXPECT_BOX(s->imnDoatsu4[10], r.Kusabi(1)->fPa);
  EXPECT_BOX(s->imnDoatsu4[11], r.GoverningThrust().Pa);
  NumberBox* backfill = s->imnDoatsu4[7];
  EXPECT_TRUE(backfill->isEnabled());
  const double angle = std::round(backfill->Value()) + 2;  // inside its range
  Enter(backfill, QString::number(angle, 'f', 2));
  ASSERT_EQ(recalcs_.size(), 1u);
  EXPECT_EQ(recalcs_[0], 1);
  EXPECT_NE(r.Kusabi(1)->bChgOmg, 0);
  EXPECT_EQ(r.Kusabi(0)->bChgOmg, 0);
  EXPECT_BOX(s->imnDoatsu4[7], angle);

  // The boundary-face method works out the backfill's own wedge too (the
  // planes steeper than the one to the cut face's top) and takes the larger:
  // its box stays open and filled.
  doc->KiriDoatsu = 1;
  s = Reopen(*doc);
  s->lsAntDetail->setCurrentRow(1);
  EXPECT_TRUE(s->imnDoatsu4[7]->isEnabled());
  EXPECT_BOX(s->imnDoatsu4[10], doc->AntRes(0, 1)->Kusabi(1)->fPa);
}

TEST_F(FrmAnteiResTest, AMissingTrialFileShowsNoTrialsAndTheCasesOwnNumbers) {
  auto doc = OpenCopy("gravity.nrv");
  doc->Doatsu = 1;
  frmAnteiRes* s = Show(*doc);
  ASSERT_GT(s->vsDoatsu3->MaxRows(), 2);
  std::filesystem::remove(doc->AntRes(0, 1)->Kusabi(0)->TempFile);
  s->lsAntDetail->setCurrentRow(1);
  EXPECT_EQ(s->vsDoatsu3->MaxRows(), 1);  // the caption row
  EXPECT_TRUE(s->vsdDoatsu3->canvas().Ops().empty());
  EXPECT_BOX(s->imnDoatsu3[1], doc->AntRes(0, 1)->GoverningThrust().Pa);
  s->lsAntDetail->setCurrentRow(0);
  EXPECT_GT(s->vsDoatsu3->MaxRows(), 2);
  EXPECT_FALSE(s->vsdDoatsu3->canvas().Ops().empty());
}

TEST_F(FrmAnteiResTest, SlidingWithoutForceIsOmittedAndComesBack) {
  auto doc = OpenCopy("gravity.nrv");
  frmAnteiRes* s = Show(*doc);
  CAntRes& r = *doc->AntRes(0, 1);
  r.SgmH = 0;
  r.Fs = -1;
  s->lsAntDetail->setCurrentRow(1);
  EXPECT_EQ(s->lblKatsu[5]->text(), QStringLiteral("滑動力≦0 ゆえ、検討省略"));
  EXPECT_TRUE(s->imnFs[0]->isHidden());
  EXPECT_TRUE(s->imtFs[1]->isHidden());
  EXPECT_FALSE(s->imnV[1]->isHidden());
  s->SetAntSummary(1);
  EXPECT_EQ(s->vsAntRes[1]->Text(10, 3), QStringLiteral("------"));
  EXPECT_EQ(s->vsAntRes[1]->Text(9, 3), QString());
  s->lsAntDetail->setCurrentRow(0);
  EXPECT_EQ(s->lblKatsu[5]->text(), QStringLiteral("＝"));
  EXPECT_FALSE(s->imnFs[0]->isHidden());
}

TEST_F(FrmAnteiResTest, ResultsThatCouldNotBeComputedNeverPass) {
  auto doc = OpenCopy("gravity.nrv");
  frmAnteiRes* s = Show(*doc);
  MarkNotComputable(*doc->AntRes(0, 0));
  s->SetAntSummary(0);
  s->ShowAntDetail(0);
  EXPECT_EQ(s->vsAntRes[1]->Text(2, 2), QStringLiteral("-----"));
  EXPECT_EQ(s->vsAntRes[1]->Text(6, 2), QStringLiteral("-----"));
  EXPECT_EQ(s->vsAntRes[1]->Text(12, 2), QStringLiteral("-----"));
  EXPECT_EQ(s->vsAntRes[1]->CellForeColor(6, 2), VbColor(0x0000FF));
  EXPECT_TRUE(s->imnMr->text().isEmpty());
  EXPECT_EQ(s->imtFm[3]->Text(), QStringLiteral("-----"));
  EXPECT_EQ(s->imtFb[1]->Text(), QStringLiteral("-----"));
  EXPECT_EQ(s->imnQmax[0]->Text(), QStringLiteral("-----"));
}

// The screen shows the results of a calculation that ran, and only those:
// where the opening's calculation does not run, the grids and the case pages
// give way to a line that says so and why, never to the records of no run
// (which read as a wall lifted off its base, 「ΣV≦0」 in red in every case),
// and the help line says why "次へ" is closed: no results, why, what to do.
// - the sections outside the wall kept (the user cancels their deletion), a
//   mixed wall and a random one whose help line said an entry was missing;
// - an input screen left incomplete (the base width blanked): the line
//   carries the refusal the run showed.
// The same screen, once the run may go on, shows the results of that run,
// the help line at rest.
TEST_F(FrmAnteiResTest, ACalculationThatDidNotRunShowsNoResultsAndSaysWhy) {
  struct Row {
    const char* name;
    std::function<std::shared_ptr<CDocument>()> open;
    std::string said;  // the line, after the refusal the run showed where it showed one
  };
  const std::string kept =
      "壁の外の照査位置を削除しなかったため、安定計算を行っていません。計算するには、"
      "「安定計算結果更新」を押して照査位置を削除してください。";
  const Row rows[] = {
      {"sections outside the wall kept",
       [this] { return OpenInput("mixed_section_above_upper_wall.nrv"); }, kept},
      {"sections outside a random wall kept",
       [this] { return OpenInput("section_outside_wall_deletion_cancelled.nrv"); }, kept},
      {"an input screen left incomplete",
       [this] {
         auto d = OpenCopy("gravity.nrv");
         d->GrwB = kNullDouble;
         return d;
       },
       "入力が揃っていないため、安定計算を行っていません。入力を揃えてから"
       "「安定計算結果更新」を押してください。\n"},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = x.open();
    ASSERT_NE(doc, nullptr);
    sink_.shown.clear();
    sink_.answers = {MsgAnswer::Cancel};
    frmAnteiRes* s = Show(*doc);
    ASSERT_FALSE(sink_.shown.empty());
    const std::string refusal = x.said.ends_with("\n") ? sink_.shown.back() : "";
    EXPECT_TRUE(s->lblAntNotCalculated->isVisible());
    EXPECT_EQ(s->lblAntNotCalculated->text().toStdString(), x.said + refusal);
    EXPECT_EQ(s->imtHelp->Text().toStdString(), "安定計算の結果がないため、次の画面へ進めません。" +
                                                    x.said.substr(0, x.said.find('\n')));
    EXPECT_FALSE(s->vstAntRes->isVisible());
    EXPECT_FALSE(s->fraAntDetail->isVisible());
    EXPECT_EQ(s->lsAntDetail->count(), 0);
    EXPECT_FALSE(s->cmdWlvl->isEnabled());
    EXPECT_FALSE(s->cmdNext->isEnabled());
    EXPECT_EQ(doc->bInpSt(4), 0);
    EXPECT_FALSE(main_->nav->optTab[5]->isEnabled());
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }

  // Deleting them lets the run go on: the screen shows its results, every
  // case with its loads bearing on the base.
  auto doc = OpenInput("mixed_section_above_upper_wall.nrv");
  ASSERT_NE(doc, nullptr);
  sink_.answers = {MsgAnswer::Cancel};
  frmAnteiRes* s = Show(*doc);
  ASSERT_TRUE(s->lblAntNotCalculated->isVisible());
  sink_.answers = {MsgAnswer::Ok};
  cmdAntResApply_Click();
  QApplication::processEvents();
  s = dynamic_cast<frmAnteiRes*>(doc->DataForm);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->lblAntNotCalculated->isVisible());
  EXPECT_TRUE(s->vstAntRes->isVisible());
  EXPECT_TRUE(s->fraAntDetail->isVisible());
  EXPECT_TRUE(s->cmdNext->isEnabled());
  EXPECT_EQ(s->imtHelp->Text().toStdString(), "ここに説明が表示されます。");
  ASSERT_EQ(s->vsAntRes[1]->MaxRows(), doc->nCase() + 1);
  for (int32_t i = 0; i < doc->nCase(); ++i) {
    EXPECT_GT(doc->AntRes(1, i)->SgmV, 0) << i;
    EXPECT_EQ(Cell(s->vsAntRes[1], 2, i + 2), Value(doc->AntRes(1, i)->SgmV, 2)) << i;
  }
  sink_.answers = {MsgAnswer::No};
  CloseActiveDocument();
}

// Walls that fail, opened on the results screen, which calculates them: each
// case is told once, in the one message of the run, what fails and what has
// no value for it, never that it cannot be calculated.
// - springs_overturning_cannot.nrv (a gravity wall with a shear key, under
//   road earthworks: the large-block guideline takes no gravity wall): in
//   every case the resultant lies beyond the toe of the base 0.920 m wide
//   (B/2 = 0.460 m), and the key's sliding resistance, read from the ground's
//   reaction, has no value: it is among the checks without one.
// - water_search_overturning_unsaid.nrv: the search of the seismic state
//   leaves out the wall height, 4.200 m, where the wall overturns, its
//   resultant beyond the toe as far as the case worked at that level puts
//   it, says that a base widened towards the toe mends it, and works the
//   case at the level it finds.
TEST_F(FrmAnteiResTest, AFailingWallIsToldOnceWhatFailsAndWhereItIsWorked) {
  sink_.shown.clear();
  auto springs = OpenInput("springs_overturning_cannot.nrv");
  ASSERT_NE(springs, nullptr);
  Show(*springs);
  ASSERT_EQ(sink_.shown.size(), 1u);
  const std::vector<std::string> told = test::RunMessageParts(sink_.shown);
  ASSERT_EQ(told.size(), static_cast<size_t>(springs->nCase()));
  for (int32_t c = 0; c < springs->nCase(); ++c) {
    SCOPED_TRACE(c);
    const CAntRes& r = *springs->AntRes(0, c);
    const std::string e = FormatPattern(std::fabs(r.E), "#0.000");
    const std::string beyond = FormatPattern(std::fabs(r.E) - 0.46, "#0.000");
    EXPECT_EQ(told[static_cast<size_t>(c)],
              "「" + springs->pCase(c)->CaseName +
                  "」では擁壁が転倒します（転倒の照査 OUT）。\n合力の作用位置がつま先より " +
                  beyond + " m 前にあり、基礎外です（偏心距離 |e| = " + e +
                  " m ＞ B/2 = 0.460 m）。\nこのため、次の照査は値が求まらず、OUT です：地盤反力、"
                  "滑動（突起を含む底面の滑動抵抗力）。\n底面幅をつま先側へ広げるなどして、合力の"
                  "作用位置を底面の中に入れてください。");
    EXPECT_EQ(Value(r.Fs, 2), "-----");
  }
  EXPECT_EQ(sink_.shown[0].find("計算できません"), std::string::npos);

  sink_.shown.clear();
  auto water = OpenInput("water_search_overturning_unsaid.nrv");
  ASSERT_NE(water, nullptr);
  // Its file holds the front gradient apart from the front width: the wall
  // keeps Ｂ2 1.47 and says so (1.47 / 3.56 = 0.4129).
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(
      sink_.shown[0],
      "「壁前面勾配 Ｎ1」0.300 は「壁前面幅 Ｂ2」1.470 m と「壁前面高さ Ｈ1」3.560 m に合わない"
      "ため、Ｂ2 ÷ Ｈ1 = 0.413 にしました。擁壁の形は Ｂ2 のままです。");
  sink_.shown.clear();
  Show(*water);
  ASSERT_EQ(sink_.shown.size(), 1u);
  const std::vector<std::string> search = test::RunMessageParts(sink_.shown);
  // The seismic case worked with the water at 4.200 m, on a wall of its own:
  // the furthest beyond the toe. The keyed base bears less of its width as
  // the resultant nears the toe, so the search refines towards that edge,
  // where the least factor lies, and meets it at 3.837 m.
  CDocument top;
  ASSERT_TRUE(
      DataFileReadFrom(top, std::string(NORVA_SOURCE_DIR) +
                                "/tests/fixtures/inputs/water_search_overturning_unsaid.nrv"));
  for (const int s : {0, 1}) {
    top.SetWatFH(s, 4.2);
    top.SetWatBH(s, 4.2);
  }
  CalcAntei(top, CaseScope::kQuiet, 1);
  int32_t seismic = 0;
  while (seismic < top.nCase() && top.pCase(seismic)->CaseName != "seismic") ++seismic;
  const CAntRes& r = *top.AntRes(0, seismic);
  ASSERT_GT(r.E, r.Breadth / 2);
  EXPECT_EQ(
      search[0],
      "地震時の限界水位の計算で「seismic」について試算した水位のうち 3.840～4.200 m では、"
      "擁壁が転倒します"
      "（合力の作用位置がつま先より最大 " +
          FormatPattern(r.E - r.Breadth / 2, "#0.000") +
          " m 前の底面の外にあり、滑動安全率が求まりません）。3.837 m では、擁壁が転倒の限界に"
          "あります（合力の作用位置が底面の端（つま先）にあり、滑動安全率が求まりません）。"
          "底面幅をつま先側へ広げるなどして、どの水位でも合力の作用位置を底面の中に入れて"
          "ください。これらの水位は、滑動安全率が最小となる水位の候補から除きました。"
          "安定計算は、地震時の限界水位 " +
          FormatPattern(water->WatFH(1), "#0.000") +
          " m で行います。この水位は、地震時の荷重ケースのうち「seismic」の滑動安全率が最小と"
          "なる水位です。");
}

TEST_F(FrmAnteiResTest, ButtonsOpenTheReportInPreviewAndTheWaterLevelWindow) {
  auto doc = OpenCopy("gravity.nrv");
  std::vector<int16_t> modes;
  Windows().reportDialog = [&](CDocument& d, int16_t mode, QWidget*) {
    EXPECT_EQ(&d, doc.get());
    modes.push_back(mode);
  };
  doc->nWlvlAuto = 1;
  frmAnteiRes* s = Show(*doc);
  s->cmdPrint->click();
  EXPECT_EQ(modes, std::vector<int16_t>{1});
  ASSERT_TRUE(s->cmdWlvl->isEnabled());
  s->cmdWlvl->click();
  EXPECT_EQ(wlvlWindows_, 1);
  s->cmdPrevious->click();
  ASSERT_NE(doc->DataForm, nullptr);
  EXPECT_EQ(doc->DataForm->No(), 3);
}

}  // namespace
}  // namespace norva
