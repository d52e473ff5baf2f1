// What the help line says after a case changes its kind, and where: the
// sentences alone, with no default hint after them (on the loads screen and
// on the basic-data screen, which both say them), and below the loads
// screen's case table, whose last row stays in sight however many lines the
// help line takes; the box in use stays in sight too, and a screen opening on
// a long reason shows its top.
#include <QApplication>
#include <QCheckBox>
#include <QScrollArea>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>

#include "document/document.h"
#include "platform/controls/text_box.h"
#include "screens/conditions/frm_kihon.h"
#include "screens/loads/frm_kajyu.h"
#include "screens/program_windows.h"
#include "screens/rules/loads/case_rules.h"
#include "screens/user_input.h"
#include "shell/document_forms.h"
#include "shell/main_window.h"

namespace norva {
namespace {

const QString kDefault = QStringLiteral("ここに説明が表示されます。");

class LoadsHelpLineTest : public test::ProgramWindowsFixture {
 protected:
  // Lets queued layouts and the help box's fitting run.
  static void Settle() {
    for (int i = 0; i < 6; ++i) QApplication::processEvents();
  }
  // examples/gravity.nrv on screen `no`, in a main window of `window` (the
  // first document fills its area), made as `make` makes it; null when that
  // screen is not a Form.
  template <class Form>
  Form* OpenOn(int16_t no, QSize window = {},
               const std::function<void(CDocument&)>& make = nullptr) {
    if (window.isValid()) PlaceBar(window);
    doc_ = OpenSample("gravity.nrv");
    if (!doc_) return nullptr;
    if (make) make(*doc_);
    ShowForm(*doc_, no);
    Settle();
    return dynamic_cast<Form*>(doc_->DataForm);
  }
  static QRect GlobalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }
  // Where the table's last row is cut off from sight, and by what; "" when
  // it shows whole.
  static std::string LastRowCut(const FlexGrid* g, const ScreenWindow* w) {
    int last = g->rowCount() - 1;
    while (last > 0 && g->isRowHidden(last)) --last;
    return RowCut(g, w, last);
  }
  // The same for row `last` of the table.
  static std::string RowCut(const FlexGrid* g, const ScreenWindow* w, int last) {
    const QRect row(g->viewport()->mapToGlobal(QPoint(0, g->rowViewportPosition(last))),
                    QSize(g->columnWidth(0), g->rowHeight(last)));
    std::string cut;
    const auto check = [&](const QWidget* view, const char* name) {
      if (!GlobalRect(view).contains(row)) cut += std::string(name) + " ";
    };
    check(g->viewport(), "table");
    check(w->Screen()->Widget()->findChild<QScrollArea*>("ScreenBody")->viewport(), "rows");
    check(w->findChild<QScrollArea*>("ScreenScroll")->viewport(), "window");
    return cut;
  }

  std::shared_ptr<CDocument> doc_;
};

// examples/gravity.nrv checked against overturning by the factor, case 1
// (named as the standard set names a case with every surcharge and water)
// ticked 「地震の影響」 in the case table: the help line says that the case
// took the seismic earth pressure and the standards of a seismic case its
// rows show (three lines and more beside the step buttons, two on the
// widest desktop), and the table shows its last row, 支持力安全率, whole:
// on the laptops and the
// desktops the program opens on (the first document fills the area; above a
// task bar the screen is a little too low for all of it and cuts that row at
// first), and in the least main window, where the user first scrolls down to
// the table.
TEST_F(LoadsHelpLineTest, ACaseKindSentenceKeepsTheCaseTablesLastRowInSight) {
  const struct {
    const char* name;
    QSize window;
    bool scrollDown;  // to reach the table at all
  } rows[] = {
      {"1366x768 laptop", QSize(1366, 768), false},
      {"1366x768 above a task bar", QSize(1366, 728), false},
      {"1280x800 laptop", QSize(1280, 800), false},
      {"1920x1080 desktop", QSize(1920, 1080), false},
      {"least main window", QSize(mdiMain::kMinimumWidth, mdiMain::kMinimumHeight), true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto* s = OpenOn<frmKajyu>(3, r.window, [](CDocument& d) {
      d.pCase(0)->CaseName = "自重+載荷重(自動車+雪)+浮力考慮";
      // Overturning by the factor: its row too, a longer table and sentence.
      d.SetOverturning(OverturningCheck::kSafetyFactor);
    });
    ASSERT_NE(s, nullptr);
    ScreenWindow* w = WindowOf(*doc_);
    ASSERT_NE(w, nullptr);
    FlexGrid* g = s->fgComb;
    const int premium = MakeCaseTableLayout(*doc_).rowQPremium;
    ASSERT_EQ(g->TextMatrix(premium, 0), QStringLiteral("支持力安全率"));
    auto* body = s->findChild<QScrollArea*>("ScreenBody");
    ASSERT_NE(body, nullptr);
    if (r.scrollDown) {
      body->verticalScrollBar()->setValue(body->verticalScrollBar()->maximum());
      Settle();
      ASSERT_EQ(LastRowCut(g, w), "");
    }

    g->setFocus(Qt::MouseFocusReason);  // as the press of a click gives it
    test::ClickCell(g, kRowQuake, 1);
    Settle();
    ASSERT_EQ(doc_->pCase(0)->nQuake, 1);
    const QString said = s->imtHelp->toPlainText();
    ASSERT_TRUE(said.startsWith(QStringLiteral("荷重ケース1「"))) << said.toStdString();
    // Three lines and more; on the widest desktop two hold the rows' words.
    EXPECT_GE(s->imtHelp->document()->lineCount(), r.window.width() >= 1920 ? 2 : 3)
        << said.toStdString();
    EXPECT_EQ(LastRowCut(g, w), "") << "help line " << s->imtHelp->height() << " px";
    // The sentence whole in the box (up to eight lines; a longer one scrolls).
    if (s->imtHelp->document()->lineCount() <= 8) {
      EXPECT_EQ(s->imtHelp->verticalScrollBar()->maximum(), 0);
    }
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// A residential design of four cases and three other loads, whose case
// table is longer than the screen has room for: case 1 ticked 「地震の影響」
// takes a seismic case's standards, and the rows the help line names
// (転倒安全率, 滑動安全率, 支持力安全率, at the table's foot) come into
// sight, in the table and on the screen, in the windows of the test above.
TEST_F(LoadsHelpLineTest, ACaseKindSentenceBringsTheRowsItNamesIntoSight) {
  const QSize windows[] = {QSize(1366, 768), QSize(1366, 728), QSize(1280, 800), QSize(1920, 1080),
                           QSize(mdiMain::kMinimumWidth, mdiMain::kMinimumHeight)};
  for (const QSize& size : windows) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    PlaceBar(size);
    doc_ = OpenInput("factor_negative_resisting_moment.nrv");
    ASSERT_NE(doc_, nullptr);
    ShowForm(*doc_, 3);
    Settle();
    auto* s = dynamic_cast<frmKajyu*>(doc_->DataForm);
    ASSERT_NE(s, nullptr);
    ScreenWindow* w = WindowOf(*doc_);
    ASSERT_NE(w, nullptr);
    FlexGrid* g = s->fgComb;
    const CaseTableLayout layout = MakeCaseTableLayout(*doc_);
    ASSERT_EQ(g->TextMatrix(layout.rowFsTentou, 0), QStringLiteral("転倒安全率"));
    ASSERT_EQ(g->TextMatrix(layout.rowFsKatsudou, 0), QStringLiteral("滑動安全率"));
    ASSERT_EQ(g->TextMatrix(layout.rowQPremium, 0), QStringLiteral("支持力安全率"));
    g->setFocus(Qt::MouseFocusReason);
    test::ClickCell(g, kRowQuake, 1);
    Settle();
    ASSERT_EQ(doc_->pCase(0)->nQuake, 1);
    const QString said = s->imtHelp->toPlainText();
    ASSERT_TRUE(said.contains(QStringLiteral("支持力安全率"))) << said.toStdString();
    for (const int row : {layout.rowFsTentou, layout.rowFsKatsudou, layout.rowQPremium})
      EXPECT_EQ(RowCut(g, w, row), "") << g->TextMatrix(row, 0).toStdString();
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

// The help line grows into the room of the rows above it, which keep their
// lowest line in sight, but not past the box in use: in the least main
// window, 「地震時を考慮する」 unticked at the top of the basic-data screen
// fills the help line's eight lines, and the box stays in sight.
TEST_F(LoadsHelpLineTest, TheBoxInUseStaysInSightWhenTheHelpLineGrows) {
  auto* s = OpenOn<frmKihon>(0, QSize(mdiMain::kMinimumWidth, mdiMain::kMinimumHeight));
  ASSERT_NE(s, nullptr);
  auto* body = s->findChild<QScrollArea*>("ScreenBody");
  ASSERT_NE(body, nullptr);
  const int was = s->findChild<TextArea*>("imtHelp")->height();
  s->chkKh->setFocus();
  s->chkKh->click();
  Settle();
  ASSERT_FALSE(s->chkKh->isChecked());
  // The rows scrolled: the help line took room they needed.
  EXPECT_GT(s->findChild<TextArea*>("imtHelp")->height(), was);
  EXPECT_GT(body->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(GlobalRect(body->viewport()).contains(GlobalRect(s->chkKh)));
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// A screen that opens on a reason longer than the help line's two lines (a
// base slope above the wall, on the section screen) shows its rows from the
// top: no one worked in them yet.
TEST_F(LoadsHelpLineTest, AScreenOpenedOnALongReasonShowsItsTop) {
  PlaceBar(QSize(mdiMain::kMinimumWidth, mdiMain::kMinimumHeight));
  auto doc = OpenSample("gravity.nrv");
  ASSERT_NE(doc, nullptr);
  doc->SetBase(BaseSlope::kInclined);
  doc->KeisyaH = 9.999;
  ShowForm(*doc, 1);
  Settle();
  QWidget* s = doc->DataForm->Widget();
  EXPECT_GT(s->findChild<TextArea*>("imtHelp")->document()->lineCount(), 2);
  const auto* body = s->findChild<QScrollArea*>("ScreenBody");
  ASSERT_NE(body, nullptr);
  EXPECT_GT(body->verticalScrollBar()->maximum(), 0);  // the window is too low for it
  EXPECT_EQ(body->verticalScrollBar()->value(), 0);
  sink_.answers = {MsgAnswer::No};
  CloseAll();
}

// A sentence on the help line stands in place of the default hint, never
// above it; the default hint comes back alone once the sentence has been
// read (a box entered and left). On the loads screen (case 1 ticked
// 「地震の影響」) and on the basic-data screen (「地震時を考慮する」 unticked:
// the seismic case turns normal).
TEST_F(LoadsHelpLineTest, ASentenceReplacesTheDefaultHint) {
  const struct {
    const char* name;
    int16_t screen;
    void (*act)(QWidget* screen);
    NumberBox* (*box)(QWidget* screen);  // a box to enter and leave afterwards
  } rows[] = {
      {"loads screen, case 1 ticked seismic", 3,
       [](QWidget* w) { test::ClickCell(static_cast<frmKajyu*>(w)->fgComb, kRowQuake, 1); },
       [](QWidget* w) { return static_cast<frmKajyu*>(w)->imnAutoMobil[0]; }},
      {"basic-data screen, seismic unticked", 0,
       [](QWidget* w) { static_cast<frmKihon*>(w)->chkKh->click(); },
       [](QWidget* w) { return w->findChild<NumberBox*>(QStringLiteral("imnSgmck")); }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto* screen = OpenOn<QWidget>(r.screen);
    ASSERT_NE(screen, nullptr);
    auto* help = screen->findChild<TextArea*>("imtHelp");
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->toPlainText(), kDefault);

    r.act(screen);
    Settle();
    const QString said = help->toPlainText();
    EXPECT_TRUE(said.startsWith(QStringLiteral("荷重ケース"))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral("にしました。"))) << said.toStdString();
    EXPECT_FALSE(said.contains(kDefault)) << said.toStdString();

    // Read: the box's own hint below it, then, the box left, the default alone.
    NumberBox* box = r.box(screen);
    ASSERT_NE(box, nullptr);
    test::FocusIn(box);
    EXPECT_TRUE(help->toPlainText().startsWith(said));
    test::FocusOut(box);
    EXPECT_EQ(help->toPlainText(), kDefault);
    sink_.answers = {MsgAnswer::No};
    CloseAll();
  }
}

}  // namespace
}  // namespace norva
