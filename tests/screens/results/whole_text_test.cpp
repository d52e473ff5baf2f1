// At the least size of the main window, the grids of the loads, stability
// results and member-stress screens show every heading, value and verdict
// whole: no text is wider than its cell (or its merged cells) and no cell is
// lower than its lines, for every sample.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/controls/flex_grid.h"
#include "screens/conditions/frm_ref_weight.h"
#include "screens/program_windows.h"
#include "shell/calculation.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/nav_bar.h"
#include "shell/screen.h"
#include "shell/shell_test_support.h"

namespace norva {
namespace {

QStringList Lines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t.split(QLatin1Char('\n'));
}

QRect GlobalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

int Widest(const QFontMetrics& fm, const QStringList& lines) {
  int w = 0;
  for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  return w;
}

// Each text that does not fit, as "<grid> (col,row) '<text>' needs WxH in WxH".
std::vector<std::string> CutTexts(const QTableWidget* g) {
  std::vector<std::string> cut;
  auto report = [&](int col, int row, const QString& text, int needW, int needH, int w, int h) {
    if (needW <= w && needH <= h) return;
    cut.push_back(g->objectName().toStdString() + " (" + std::to_string(col) + "," +
                  std::to_string(row) + ") '" + text.toStdString() + "' needs " +
                  std::to_string(needW) + "x" + std::to_string(needH) + " in " + std::to_string(w) +
                  "x" + std::to_string(h));
  };
  // Item views keep PM_FocusFrameHMargin + 1 pixels free on either side, and
  // the grid line takes the last pixel of a cell.
  const int cellMargin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
  const int gridLine = g->showGrid() ? 1 : 0;
  for (int r = 0; r < g->rowCount(); ++r) {
    if (g->isRowHidden(r)) continue;
    for (int c = 0; c < g->columnCount(); ++c) {
      if (g->isColumnHidden(c)) continue;
      const QTableWidgetItem* it = g->item(r, c);
      if (!it || it->text().isEmpty()) continue;
      int w = 0, h = 0;
      for (int k = 0; k < g->columnSpan(r, c); ++k)
        if (!g->isColumnHidden(c + k)) w += g->columnWidth(c + k);
      for (int k = 0; k < g->rowSpan(r, c); ++k)
        if (!g->isRowHidden(r + k)) h += g->rowHeight(r + k);
      const QFontMetrics fm(it->font());
      const QStringList lines = Lines(it->text());
      report(c + 1, r + 1, it->text(), Widest(fm, lines) + 2 * cellMargin + gridLine,
             static_cast<int>(lines.size()) * fm.height(), w, h);
    }
  }
  const QHeaderView* top = g->horizontalHeader();
  if (!top->isHidden()) {
    const int m = g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, top);
    const QFontMetrics fm(top->font());
    for (int c = 0; c < g->columnCount(); ++c) {
      const QTableWidgetItem* it = g->horizontalHeaderItem(c);
      if (g->isColumnHidden(c) || !it || it->text().isEmpty()) continue;
      const QStringList lines = Lines(it->text());
      report(c + 1, 0, it->text(), Widest(fm, lines) + 2 * m,
             static_cast<int>(lines.size()) * fm.height(), g->columnWidth(c), top->height());
    }
  }
  const QHeaderView* side = g->verticalHeader();
  if (!side->isHidden()) {
    const int m = g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, side);
    const QFontMetrics fm(side->font());
    for (int r = 0; r < g->rowCount(); ++r) {
      const QTableWidgetItem* it = g->verticalHeaderItem(r);
      if (g->isRowHidden(r) || !it || it->text().isEmpty()) continue;
      const QStringList lines = Lines(it->text());
      report(0, r + 1, it->text(), Widest(fm, lines) + 2 * m,
             static_cast<int>(lines.size()) * fm.height(), side->width(), g->rowHeight(r));
    }
  }
  return cut;
}

class WholeTextTest : public test::ProgramWindowsFixture {
 protected:
  void SetUp() override {
    ProgramWindowsFixture::SetUp();
    PlaceBar(QSize(100, 100));  // held at the least size
  }
  // Every grid, label and page of `form` shows its text whole, with no
  // scrolling across; saved as a picture of the main window under `shot`.
  void ExpectWhole(const QWidget* form, const QString& shot, bool inputScreen) {
    for (const QTableWidget* g : form->findChildren<QTableWidget*>()) {
      if (!g->isVisible()) continue;
      EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << g->objectName().toStdString();
      for (const std::string& c : CutTexts(g)) ADD_FAILURE() << c;
      // An input table shows down to its last row, none half cut (the
      // results' lists of trial wedges scroll).
      if (!inputScreen) continue;
      EXPECT_EQ(g->verticalScrollBar()->maximum(), 0) << g->objectName().toStdString();
      for (int r = g->rowCount() - 1; r >= 0; --r) {
        if (g->isRowHidden(r)) continue;
        EXPECT_LE(g->rowViewportPosition(r) + g->rowHeight(r), g->viewport()->height())
            << g->objectName().toStdString() << " row " << r;
        break;
      }
    }
    for (const QLabel* l : form->findChildren<QLabel*>()) {
      // A label that wraps shows all of its text; one that does not, only
      // what its width holds (rich text measured as laid out).
      if (!l->isVisible() || l->wordWrap() || l->text().trimmed().isEmpty()) continue;
      EXPECT_LE(l->minimumSizeHint().width(), l->width()) << l->text().toStdString();
    }
    for (const QTabWidget* t : form->findChildren<QTabWidget*>()) {
      const QWidget* page = t->currentWidget();
      if (!t->isVisible() || page == nullptr) continue;
      EXPECT_GE(page->height(), page->minimumSizeHint().height()) << t->objectName().toStdString();
    }
    if (!shot.isEmpty()) main_->grab().save(shot);
  }
  // The main window at `size`, the navigation bar in its corner.
  void OnDesktop(QSize size) {
    main_->resize(size);
    QApplication::processEvents();
    main_->nav->PlaceAtOwner();
    QApplication::processEvents();
  }
  // Closes the document without saving.
  void CloseDocument(const std::shared_ptr<CDocument>& doc) {
    if (ScreenWindow* w = WindowOf(*doc)) main_->mdiArea->setActiveSubWindow(w);
    QApplication::processEvents();
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
    QApplication::processEvents();
  }
  // A copy of the shipped sample `name` (examples/), opened as the user opens it.
  std::shared_ptr<CDocument> OpenExample(const std::string& name) {
    const QString to = Path(QString::fromStdString(name));
    QFile::remove(to);
    if (!QFile::copy(QString::fromStdString(kExamples + name), to)) return nullptr;
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    OpenDocumentFile(to.toStdString());
    QApplication::processEvents();
    return ActiveDocument();
  }
  static std::vector<std::string> Examples() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(kExamples))
      if (e.path().extension() == ".nrv") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  inline static const std::string kExamples = std::string(NORVA_SOURCE_DIR) + "/examples/";
  ShellWindows saved_;
};

TEST_F(WholeTextTest, GridsOfTheLoadsAndResultScreensShowEveryTextWhole) {
  ASSERT_EQ(main_->size(), QSize(mdiMain::kMinimumWidth, mdiMain::kMinimumHeight));
  for (const char* sample : {"block_masonry.nrv", "gravity.nrv", "leaning.nrv", "mixed.nrv"}) {
    auto doc = OpenSample(sample);
    ASSERT_NE(doc, nullptr) << sample;
    ASSERT_TRUE(RecalculateDocument(*doc)) << sample;
    for (int16_t screen : {3, 4, 5}) {
      SCOPED_TRACE(std::string(sample) + " screen " + std::to_string(screen));
      ShowForm(*doc, screen);
      QApplication::processEvents();
      const QWidget* w = doc->DataForm->Widget();
      // The screen is never squeezed below what its controls need (the
      // document window scrolls instead), so no frame cuts a grid off.
      EXPECT_GE(w->width(), w->minimumSizeHint().width());
      EXPECT_GE(w->height(), w->minimumSizeHint().height());
      const auto grids = w->findChildren<QTableWidget*>();
      ASSERT_FALSE(grids.isEmpty());
      for (const QTableWidget* g : grids) {
        for (const std::string& c : CutTexts(g)) ADD_FAILURE() << c;
      }
    }
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

// On an ordinary desktop the main window takes, every screen of every sample
// shows whole in its document window, the step buttons with it: no scrolling
// across, and at 1280 x 900 none down either.
TEST_F(WholeTextTest, ScreensNeedNoScrollingOnAnOrdinaryDesktop) {
  const struct {
    const char* name;
    QSize window;
    bool wholeHeight;
  } desktops[] = {{"1280x900", QSize(1280, 900), true}, {"1366x768", QSize(1366, 768), false}};
  for (const auto& desk : desktops) {
    OnDesktop(desk.window);
    for (const char* sample : {"block_masonry.nrv", "gravity.nrv", "leaning.nrv", "mixed.nrv"}) {
      auto doc = OpenSample(sample);
      ASSERT_NE(doc, nullptr) << sample;
      ASSERT_TRUE(RecalculateDocument(*doc)) << sample;
      for (int16_t screen = 0; screen <= 5; ++screen) {
        SCOPED_TRACE(std::string(desk.name) + " " + sample + " screen " + std::to_string(screen));
        ShowForm(*doc, screen);
        QApplication::processEvents();
        ScreenWindow* win = WindowOf(*doc);
        ASSERT_NE(win, nullptr);
        const auto* scroll = qobject_cast<const QScrollArea*>(win->widget());
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << win->width();
        if (desk.wholeHeight) {
          EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << win->height();
        }
      }
      sink_.answers = {MsgAnswer::No};
      CloseActiveDocument();
    }
  }
}

// On a laptop (1366 x 768, 1280 x 800) every screen of every sample shows
// whole in the window the main window gives it: no scrolling either way, the
// step buttons in sight, and every grid (down to its last row), label and
// list showing its text whole. Each sample after the first opens while the
// one before is still open, as a second window. With NORVA_SCREEN_SHOTS
// naming a folder, each screen is saved there as a picture of the main window.
TEST_F(WholeTextTest, ScreensShowWholeOnALaptop) {
  const QString shots = qEnvironmentVariable("NORVA_SCREEN_SHOTS");
  for (const QSize desk : {QSize(1366, 768), QSize(1280, 800)}) {
    OnDesktop(desk);
    const QString deskName = QStringLiteral("%1x%2").arg(desk.width()).arg(desk.height());
    const std::vector<std::string> samples = Examples();
    ASSERT_GE(samples.size(), 8u);
    std::shared_ptr<CDocument> before;
    for (const std::string& sample : samples) {
      auto doc = OpenExample(sample);
      ASSERT_NE(doc, nullptr) << sample;
      ASSERT_TRUE(RecalculateDocument(*doc)) << sample;
      for (int16_t screen = 0; screen <= 5; ++screen) {
        SCOPED_TRACE(deskName.toStdString() + " " + sample + " screen " + std::to_string(screen));
        ShowForm(*doc, screen);
        QApplication::processEvents();
        ScreenWindow* win = WindowOf(*doc);
        ASSERT_NE(win, nullptr);
        const auto* scroll = qobject_cast<const QScrollArea*>(win->widget());
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << scroll->viewport()->width();
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << scroll->viewport()->height();
        // Clear of the navigation bar, the step button in sight.
        EXPECT_TRUE(main_->DocumentArea().contains(win->geometry()));
        const QWidget* form = doc->DataForm->Widget();
        const auto* next = form->findChild<QPushButton*>("cmdNext");
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isVisible());
        EXPECT_TRUE(GlobalRect(scroll->viewport()).contains(GlobalRect(next)));
        EXPECT_TRUE(GlobalRect(main_->mdiArea->viewport()).contains(GlobalRect(next)));
        const QString name =
            QStringLiteral("%1/%2_%3_%4")
                .arg(shots, deskName, QString::fromStdString(sample).section('.', 0, 0))
                .arg(screen);
        ExpectWhole(form, shots.isEmpty() ? QString() : name + QStringLiteral(".png"), screen <= 3);
        // Every page the user can pick by its tab, each shown whole as well.
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
          if (!tabs->isVisible() || !tabs->tabBar()->isVisible()) continue;
          const int was = tabs->currentIndex();
          for (int i = 0; i < tabs->count(); ++i) {
            if (i == was || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
            SCOPED_TRACE(tabs->objectName().toStdString() + " page " + std::to_string(i));
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            ExpectWhole(form,
                        shots.isEmpty()
                            ? QString()
                            : QStringLiteral("%1_%2%3.png").arg(name, tabs->objectName()).arg(i),
                        screen <= 3);
          }
          tabs->setCurrentIndex(was);
        }
      }
      // The one before goes now; this one stays open under the next.
      if (before) CloseDocument(before);
      before = doc;
    }
    if (before) CloseDocument(before);
  }
}

// The unit-weight reference table: every page, its two-line heading too.
TEST(WholeText, UnitWeightReferenceTableShowsEveryTextWhole) {
  test::App();
  frmRefWeight dlg(nullptr);
  dlg.show();
  QApplication::processEvents();
  for (const FlexGrid* g : dlg.fgRef) {
    ASSERT_NE(g, nullptr);
    SCOPED_TRACE(g->objectName().toStdString());
    for (const std::string& c : CutTexts(g)) ADD_FAILURE() << c;
  }
}

}  // namespace
}  // namespace norva
