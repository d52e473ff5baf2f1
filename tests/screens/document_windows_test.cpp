// The documents' windows beside the navigation bar on a laptop's screen: a
// maximised document has no control under the bar, cascading shows the
// title of every window behind the active one, every screen fits a window
// tiled side by side (two or four), and a change of screen keeps the window
// where and as large as it is, maximised too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <vector>

#include "document/document.h"
#include "document/document_collection.h"
#include "platform/controls/text_box.h"
#include "screens/program_windows.h"
#include "shell/command_state.h"
#include "shell/document_forms.h"

namespace norva {
namespace {

QRect GlobalRect(const QWidget* w) {
  return w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The main window's sizes on the two laptop screens.
const QSize kLaptops[] = {QSize(1366, 768), QSize(1280, 800)};

class DocumentWindowsTest : public test::ProgramWindowsFixture {
 protected:
  // Lets the windows settle: queued events and timers of a few moments, and
  // on a busy machine until the windows and their screens have kept their
  // places for a while (a results screen calculates as it opens).
  void Settle() const {
    QElapsedTimer t;
    t.start();
    std::vector<QRect> was;
    qint64 still = 0;
    while (t.elapsed() < 10000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      std::vector<QRect> now;
      for (QMdiSubWindow* s : main_->mdiArea->subWindowList()) {
        now.push_back(s->geometry());
        if (auto* w = qobject_cast<ScreenWindow*>(s); w && w->Screen())
          now.push_back(GlobalRect(w->Screen()->Widget()));
      }
      if (now != was) {
        was = now;
        still = t.elapsed();
      }
      if (t.elapsed() >= 200 && t.elapsed() - still >= 200) return;
    }
  }
  // The documents' windows (every window of the area is one).
  std::vector<ScreenWindow*> DocumentWindows() const {
    std::vector<ScreenWindow*> out;
    for (QMdiSubWindow* s : main_->mdiArea->subWindowList()) {
      auto* w = qobject_cast<ScreenWindow*>(s);
      EXPECT_NE(w, nullptr);
      if (w) out.push_back(w);
    }
    return out;
  }
  // Every document on screen `no`, their windows side by side (左右に並べて表示).
  void SideBySideOnScreen(int16_t no) {
    for (ScreenWindow* w : DocumentWindows()) ShowForm(*gDocuments.Item(w->DocKey()), no);
    main_->mnuWindow_Click(3);
    Settle();
  }
};

// The names of the screen's controls that show a part of themselves under
// the bar, one a line.
std::string ControlsUnderTheBar(const ScreenWindow* w, const QRect& bar) {
  const auto* scroll = w->findChild<QScrollArea*>("ScreenScroll");
  const QRect view = GlobalRect(scroll->viewport());
  std::string out;
  for (const QWidget* c : w->Screen()->Widget()->findChildren<QWidget*>()) {
    if (!c->isVisible()) continue;
    const QRect shown = GlobalRect(c).intersected(view);
    if (!shown.isEmpty() && shown.intersects(bar))
      out += c->objectName().toStdString() + " " + c->metaObject()->className() + "\n";
  }
  return out;
}

TEST_F(DocumentWindowsTest, MaximisedDocumentHasNoControlUnderTheNavigationBar) {
  for (const QSize size : kLaptops) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    PlaceBar(size);
    auto doc = OpenSample("gravity.nrv");
    ASSERT_NE(doc, nullptr);
    for (int16_t no : {0, 1, 2, 3}) {
      SCOPED_TRACE(no);
      ShowForm(*doc, no);
      ScreenWindow* w = WindowOf(*doc);
      ASSERT_NE(w, nullptr);
      w->showMaximized();
      QApplication::processEvents();
      ASSERT_TRUE(w->isMaximized());
      const QRect bar = GlobalRect(main_->nav);
      EXPECT_EQ(ControlsUnderTheBar(w, bar), "");
      if (no == 0) {
        // 地盤定数's 参照 stands at the right edge of the screen.
        const auto* ref = w->findChild<QPushButton*>("cmdJibanRef");
        ASSERT_NE(ref, nullptr);
        EXPECT_TRUE(ref->isVisible());
        EXPECT_FALSE(GlobalRect(ref).intersects(bar));
      }
    }
    // The bar keeps its corner, inside the main window, clear of the panel.
    EXPECT_TRUE(GlobalRect(main_->mdiArea).contains(GlobalRect(main_->nav)));
    EXPECT_FALSE(GlobalRect(main_->nav).intersects(GlobalRect(main_->picResAbout)));
    CloseAll();
  }
}

// 重ねて表示 lays the windows a title bar apart, the active one last and on
// top: the title of every window behind shows above the next and a click on
// it brings that window to the front. Each fills the area from its place, so
// that where the area holds a screen beside the steps nothing of it scrolls.
TEST_F(DocumentWindowsTest, CascadeShowsTheTitleOfEveryWindowBehind) {
  for (const QSize size : kLaptops) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    PlaceBar(size);
    for (const char* sample : {"gravity.nrv", "leaning.nrv", "mixed.nrv"})
      ASSERT_NE(OpenSample(sample), nullptr);
    // Whatever the user did before: one window maximised, one shrunk.
    const auto list = main_->mdiArea->subWindowList();
    ASSERT_EQ(list.size(), 3);
    list[0]->resize(300, 200);
    list[2]->showMaximized();
    QApplication::processEvents();

    main_->mnuWindow_Click(1);  // 重ねて表示
    QApplication::processEvents();
    const QRect area = main_->DocumentArea();
    const QRect bar(main_->mdiArea->viewport()->mapFromGlobal(GlobalRect(main_->nav).topLeft()),
                    GlobalRect(main_->nav).size());
    // Back to front, as the windows now lie.
    const auto stack = main_->mdiArea->subWindowList(QMdiArea::StackingOrder);
    ASSERT_EQ(stack.size(), 3);
    for (int i = 0; i < 3; ++i) {
      auto* w = qobject_cast<ScreenWindow*>(stack[i]);
      ASSERT_NE(w, nullptr);
      SCOPED_TRACE(w->windowTitle().toStdString());
      EXPECT_FALSE(w->isMaximized());
      EXPECT_TRUE(area.contains(w->geometry()));
      EXPECT_FALSE(w->geometry().intersects(bar));
      const int title = w->contentsRect().top();  // the title bar with its frame
      ASSERT_GT(title, 10);
      EXPECT_EQ(w->pos(), area.topLeft() + QPoint(i * title, i * title));
      EXPECT_EQ(w->geometry().bottomRight(), area.bottomRight());
      // Where the area holds the whole screen, nothing of it scrolls.
      const QSize want = w->WantedSize();
      const auto* scroll = w->findChild<QScrollArea*>("ScreenScroll");
      if (w->width() >= want.width() && w->height() >= want.height()) {
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        const auto* body = w->findChild<QScrollArea*>("ScreenBody");
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->verticalScrollBar()->isVisible());
      }
    }
    EXPECT_EQ(main_->mdiArea->activeSubWindow(), stack[2]);
    EXPECT_FALSE(main_->mdiArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(main_->mdiArea->verticalScrollBar()->isVisible());

    // The title of the window at the back, left of the windows before it,
    // is the window's own and takes a click.
    QMdiSubWindow* back = stack[0];
    const QPoint title(back->x() + back->width() / 2, back->y() + back->contentsRect().top() / 2);
    QWidget* hit = main_->mdiArea->viewport()->childAt(title);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit == back || back->isAncestorOf(hit)) << hit->objectName().toStdString();
    main_->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(main_->isActiveWindow());
    // As the window system delivers a click: to the main window's window.
    QWindow* window = main_->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF at = main_->mdiArea->viewport()->mapTo(main_.get(), QPointF(title));
    const QPointF global = main_->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(window, &release);
    QApplication::processEvents();
    EXPECT_EQ(main_->mdiArea->activeSubWindow(), back);
    CloseAll();
  }
}

// 重ねて表示 with the documents on their tallest screens: every window lies
// inside the document area, the area shows no scroll bar, and in every window
// the help line and "< 戻る" / "次へ >" are in sight; what a window too low
// for its screen scrolls is the part above them.
TEST_F(DocumentWindowsTest, CascadeKeepsEveryWindowInsideWithItsStepButtonsInSight) {
  for (const QSize size : kLaptops) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    PlaceBar(size);
    const struct {
      const char* sample;
      int16_t screen;
    } docs[] = {{"gravity.nrv", 1}, {"leaning.nrv", 3}, {"mixed.nrv", 1}};
    for (const auto& d : docs) {
      auto doc = OpenSample(d.sample);
      ASSERT_NE(doc, nullptr);
      ShowForm(*doc, d.screen);
    }
    for (int n : {2, 3}) {
      SCOPED_TRACE(std::to_string(n) + " windows");
      auto list = main_->mdiArea->subWindowList();
      for (int i = 0; i < list.size(); ++i) {
        if (i < n)
          list[i]->showNormal();
        else
          list[i]->showMinimized();
      }
      main_->mnuWindow_Click(1);  // 重ねて表示
      QApplication::processEvents();
      const QRect view = GlobalRect(main_->mdiArea->viewport());
      EXPECT_FALSE(main_->mdiArea->verticalScrollBar()->isVisible());
      EXPECT_FALSE(main_->mdiArea->horizontalScrollBar()->isVisible());
      for (QMdiSubWindow* s : main_->mdiArea->subWindowList()) {
        if (s->isMinimized()) continue;
        auto* w = qobject_cast<ScreenWindow*>(s);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->windowTitle().toStdString());
        EXPECT_TRUE(view.contains(GlobalRect(w)));
        const QRect shown = GlobalRect(w->findChild<QScrollArea*>("ScreenScroll")->viewport());
        for (const char* name : {"imtHelp", "cmdPrevious", "cmdNext"}) {
          const QWidget* c = w->Screen()->Widget()->findChild<QWidget*>(name);
          ASSERT_NE(c, nullptr) << name;
          EXPECT_TRUE(shown.contains(GlobalRect(c))) << name;
          EXPECT_TRUE(view.contains(GlobalRect(c))) << name;
        }
      }
    }
    CloseAll();
  }
}

// 左右に並べて表示 gives each window a strip of the area narrower than its
// screen: the screen fits the window, the help box and "< 戻る" / "次へ >"
// stay inside it, and the help box wraps a long refusal at the window's edge;
// what is too wide above them scrolls across there, the whole screen never.
TEST_F(DocumentWindowsTest, SideBySideEveryScreenFitsItsWindow) {
  for (const QSize size : kLaptops) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    PlaceBar(size);
    for (const char* sample : {"gravity.nrv", "leaning.nrv"})
      ASSERT_NE(OpenSample(sample), nullptr);
    for (int16_t no : {1, 0, 3}) {
      SCOPED_TRACE("screen " + std::to_string(no));
      SideBySideOnScreen(no);
      for (QMdiSubWindow* s : main_->mdiArea->subWindowList()) {
        auto* w = qobject_cast<ScreenWindow*>(s);
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->windowTitle().toStdString());
        ASSERT_LT(w->width(), w->WantedSize().width());  // the strip is narrower
        auto* help = w->Screen()->Widget()->findChild<TextArea*>("imtHelp");
        ASSERT_NE(help, nullptr);
        // A refusal longer than the strip is wide.
        ShowNotice(help,
                   "天端からの落差 ＨD: 「14.007」は入力できる範囲の外です（入力できる範囲: 0 ～ "
                   "9.999 m）。元の値に戻しました。");
        QApplication::processEvents();
        const auto* scroll = w->findChild<QScrollArea*>("ScreenScroll");
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        const QRect shown = GlobalRect(scroll->viewport()).intersected(GlobalRect(w));
        for (const char* name : {"imtHelp", "cmdPrevious", "cmdNext"}) {
          const QWidget* c = w->Screen()->Widget()->findChild<QWidget*>(name);
          ASSERT_NE(c, nullptr) << name;
          EXPECT_TRUE(shown.contains(GlobalRect(c))) << name;
        }
        // Every line ends inside the box, and the box grows to show them (up
        // to eight lines, where a longer text scrolls).
        EXPECT_FALSE(help->horizontalScrollBar()->isVisible());
        if (help->document()->lineCount() <= 8) {
          EXPECT_FALSE(help->verticalScrollBar()->isVisible()) << help->document()->lineCount();
        }
        EXPECT_GT(help->document()->lineCount(), help->document()->blockCount());  // wrapped
      }
    }
    CloseAll();
  }
}

// After 重ねて表示, "次へ" through the screens of the front window keeps it
// where the cascade put it: the title of every window behind stays in sight,
// and so do the front window's help line and step buttons.
TEST_F(DocumentWindowsTest, NextAfterCascadeKeepsTheTitlesBehindInSight) {
  for (const QSize size : kLaptops) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    PlaceBar(size);
    for (const char* sample : {"gravity.nrv", "leaning.nrv", "mixed.nrv"})
      ASSERT_NE(OpenSample(sample), nullptr);
    main_->mnuWindow_Click(1);  // 重ねて表示
    QApplication::processEvents();
    auto* front = qobject_cast<ScreenWindow*>(main_->mdiArea->activeSubWindow());
    ASSERT_NE(front, nullptr);
    const QPoint place = front->pos();
    const QRect area = main_->DocumentArea();
    for (int16_t no = 1; no <= 3; ++no) {
      SCOPED_TRACE(no);
      auto* next = front->Screen()->Widget()->findChild<QPushButton*>("cmdNext");
      ASSERT_NE(next, nullptr);
      ASSERT_TRUE(next->isEnabled());
      next->click();
      QApplication::processEvents();
      front = qobject_cast<ScreenWindow*>(main_->mdiArea->activeSubWindow());
      ASSERT_NE(front, nullptr);
      ASSERT_EQ(front->Screen()->No(), no);
      EXPECT_EQ(front->pos().y(), place.y());
      EXPECT_TRUE(area.contains(front->geometry()));
      for (QMdiSubWindow* back : main_->mdiArea->subWindowList()) {
        if (back == front) continue;
        const QRect title(back->pos(), QSize(back->width(), back->contentsRect().top()));
        EXPECT_FALSE(front->geometry().intersects(title)) << back->windowTitle().toStdString();
      }
      const QRect shown = GlobalRect(front->findChild<QScrollArea*>("ScreenScroll")->viewport());
      for (const char* name : {"imtHelp", "cmdPrevious", "cmdNext"}) {
        const QWidget* c = front->Screen()->Widget()->findChild<QWidget*>(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(shown.contains(GlobalRect(c))) << name;
      }
    }
    CloseAll();
  }
}

// What a document's window shows of its screen: the screen no wider than the
// window's view (nothing scrolls across), and the help line and the step
// buttons whole inside the view and the window. Empty when all holds.
std::string ScreenFitProblems(const ScreenWindow* w) {
  std::string out;
  const auto* scroll = w->findChild<QScrollArea*>("ScreenScroll");
  const QWidget* screen = w->Screen()->Widget();
  if (screen->width() > scroll->viewport()->width())
    out += "screen " + std::to_string(screen->width()) + " wider than the view " +
           std::to_string(scroll->viewport()->width()) + "\n";
  if (scroll->horizontalScrollBar()->maximum() > 0) out += "the screen scrolls across\n";
  const QRect shown = GlobalRect(scroll->viewport()).intersected(GlobalRect(w));
  for (const char* name : {"imtHelp", "cmdPrevious", "cmdNext"}) {
    const QWidget* c = screen->findChild<QWidget*>(name);
    if (!c || !c->isVisible())
      out += std::string(name) + " not shown\n";
    else if (!shown.contains(GlobalRect(c)))
      out += std::string(name) + " outside the view\n";
  }
  return out;
}

// Four windows side by side, each a quarter of the area: every screen fits
// its strip, 次へ in sight without scrolling (the help line goes above the
// buttons where they do not fit beside it).
TEST_F(DocumentWindowsTest, FourSideBySideEveryScreenFitsItsWindow) {
  PlaceBar(kLaptops[0]);
  for (const char* sample : {"gravity.nrv", "leaning.nrv", "mixed.nrv", "block_masonry.nrv"})
    ASSERT_NE(OpenSample(sample), nullptr);
  for (int16_t no = 0; no <= 5; ++no) {
    SCOPED_TRACE("screen " + std::to_string(no));
    SideBySideOnScreen(no);
    for (ScreenWindow* w : DocumentWindows()) {
      SCOPED_TRACE(w->windowTitle().toStdString());
      ASSERT_LT(w->width(), main_->DocumentArea().width() / 3);
      EXPECT_EQ(ScreenFitProblems(w), "");
    }
  }
  CloseAll();
}

// Switching screens keeps the document's window where and as large as it
// is: two windows side by side stay side by side, neither grows over the
// other; a maximised window stays maximised with its screen filling it.
TEST_F(DocumentWindowsTest, SwitchingScreensKeepsTheWindowAsItIs) {
  // On a large desktop too, where the window is larger than any screen.
  for (const QSize size : {kLaptops[0], kLaptops[1], QSize(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    PlaceBar(size);
    auto left = OpenSample("gravity.nrv");
    auto right = OpenSample("leaning.nrv");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    main_->mnuWindow_Click(3);  // 左右に並べて表示
    QApplication::processEvents();
    const QRect leftAt = WindowOf(*left)->geometry();
    const QRect rightAt = WindowOf(*right)->geometry();
    for (int16_t no : {1, 2, 3, 4, 5, 0, 1}) {
      SCOPED_TRACE("side by side, screen " + std::to_string(no));
      ShowForm(*right, no);
      Settle();
      EXPECT_EQ(WindowOf(*right)->geometry(), rightAt);
      EXPECT_EQ(WindowOf(*left)->geometry(), leftAt);
      EXPECT_EQ(ScreenFitProblems(WindowOf(*right)), "");
    }
    // Alone in the area and maximised, the main window active as the user's is.
    CloseAll();
    main_->activateWindow();
    Settle();
    ASSERT_TRUE(main_->isActiveWindow());
    right = OpenSample("leaning.nrv");
    ASSERT_NE(right, nullptr);
    const QRect alone = WindowOf(*right)->geometry();
    ShowForm(*right, 4);
    WindowOf(*right)->showMaximized();
    Settle();
    for (int16_t no : {1, 0, 2, 3, 5, 1, 4}) {
      SCOPED_TRACE("maximised, screen " + std::to_string(no));
      ShowForm(*right, no);
      Settle();
      ScreenWindow* w = WindowOf(*right);
      ASSERT_TRUE(w->isMaximized());
      const auto* scroll = w->findChild<QScrollArea*>("ScreenScroll");
      // The window fills the area and the screen its view: no grey strip
      // beside or below it.
      EXPECT_EQ(w->geometry(), main_->mdiArea->viewport()->rect());
      EXPECT_EQ(w->Screen()->Widget()->size(), scroll->viewport()->size());
      EXPECT_EQ(ScreenFitProblems(w), "");
    }
    // A document opened while one is maximised comes maximised, and fills
    // the area as well.
    auto other = OpenSample("gravity.nrv");
    ASSERT_NE(other, nullptr);
    Settle();
    ASSERT_TRUE(WindowOf(*other)->isMaximized());
    EXPECT_EQ(WindowOf(*other)->geometry(), main_->mdiArea->viewport()->rect());
    CloseDocument(other->Key);
    Settle();
    // Back to normal, the window is where it was before it was maximised.
    WindowOf(*right)->showNormal();
    Settle();
    EXPECT_EQ(WindowOf(*right)->geometry(), alone);
    CloseAll();
  }
}

}  // namespace
}  // namespace norva
