#include "shell/document_forms.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <exception>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_collection.h"
#include "document/result_staleness.h"
#include "shell/calculation.h"
#include "shell/command_state.h"
#include "shell/file_commands.h"
#include "shell/hint_line.h"
#include "shell/main_window.h"
#include "shell/nav_bar.h"
#include "shell/pinned_foot.h"
#include "shell/program_icon.h"
#include "shell/qt_message_sink.h"
#include "shell/shell_state.h"

namespace norva {

ScreenWindow::ScreenWindow(const std::string& docKey, IScreen* screen)
    : key_(docKey), screen_(screen) {
  setObjectName("ScreenWindow");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ProgramIcon());
  // A window smaller than the screen scrolls it rather than squeezing its
  // controls until grids and frames cut their texts off; what scrolls is the
  // part above the help line and the step buttons, which stay in sight.
  PinScreenFoot(screen->Widget());
  auto* scroll = new QScrollArea;
  scroll->setObjectName("ScreenScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(screen->Widget());
  setWidget(scroll);
}

QSize ScreenWindow::WantedSize() const {
  const QStyle* st = style();
  const int frame = st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  const int title = st->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const QSize screen = screen_ ? screen_->Widget()->sizeHint() : QSize();
  return (screen + QSize(2 * frame, title + frame)).expandedTo(QSize(640, 480));
}

int ScreenWindow::LeastWidth() const {
  const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  return (screen_ ? WholeScreenWidth(screen_->Widget()) : 0) + 2 * frame;
}

void ScreenWindow::CloseByCode() {
  byCode_ = true;
  close();
}

void ScreenWindow::KeepNormalPlace() {
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) normal_ = geometry();
}

void ScreenWindow::moveEvent(QMoveEvent* e) {
  QMdiSubWindow::moveEvent(e);
  KeepNormalPlace();
}

void ScreenWindow::resizeEvent(QResizeEvent* e) {
  QMdiSubWindow::resizeEvent(e);
  KeepNormalPlace();
}

namespace {
// The document window that lies beneath `w` when `w` is the one in front;
// null otherwise. Closing `w` brings it forward: the area would bring the
// first window opened.
QMdiSubWindow* WindowBeneath(QMdiSubWindow* w) {
  QMdiArea* area = w->mdiArea();
  if (!area || area->activeSubWindow() != w) return nullptr;
  const auto stack = area->subWindowList(QMdiArea::StackingOrder);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if (*it != w && !(*it)->isHidden() && qobject_cast<ScreenWindow*>(*it)) return *it;
  return nullptr;
}

// Closes `w` as a sub-window does; then the window beneath it is in front.
void CloseInFront(QMdiSubWindow* w, const std::function<void()>& close) {
  const QPointer<QMdiSubWindow> beneath = WindowBeneath(w);
  close();
  if (beneath && beneath->mdiArea()) beneath->mdiArea()->setActiveSubWindow(beneath);
}
}  // namespace

void ScreenWindow::closeEvent(QCloseEvent* e) {
  if (byCode_) {
    if (screen_) GuardedCall([this] { screen_->UnloadByCode(); });
    CloseInFront(this, [&] { QMdiSubWindow::closeEvent(e); });
    return;
  }
  bool close = true;
  GuardedCall([&] {
    const int16_t pos = gDocuments.ItemIndex(key_);
    if (pos < 1) return;  // the document is gone already
    auto doc = gDocuments.Item(pos);
    if (!QuerySaveDocument(*doc)) {
      close = false;
      return;
    }
    CloseDocument(key_);
  });
  if (!close) {
    e->ignore();
    return;
  }
  CloseInFront(this, [&] { QMdiSubWindow::closeEvent(e); });
}

std::shared_ptr<CDocument> ActiveDocument() {
  if (gActiveKey.empty() || gDocuments.ItemIndex(gActiveKey) < 1) return nullptr;
  return gDocuments.Item(gActiveKey);
}

ScreenWindow* WindowOf(const CDocument& doc) {
  mdiMain* m = MainWindow();
  if (!m || !doc.DataForm) return nullptr;
  for (QMdiSubWindow* w : m->mdiArea->subWindowList()) {
    auto* sw = qobject_cast<ScreenWindow*>(w);
    if (sw && sw->Screen() == doc.DataForm) return sw;
  }
  return nullptr;
}

void ShowForm(CDocument& doc, int16_t NewFormNo) {
  if (NewFormNo < 0 || NewFormNo > 5) return;
  mdiMain* m = MainWindow();
  ScreenWindow* old = WindowOf(doc);
  if (old && doc.DataForm->No() == NewFormNo) {
    if (m) m->mdiArea->setActiveSubWindow(old);
    old->raise();
    return;
  }
  IScreen* screen = CreateScreen(NewFormNo);
  if (!screen) return;
  screen->SetDoc(&doc);
  doc.DataForm = screen;
  auto* win = new ScreenWindow(doc.Key, screen);
  win->setWindowTitle(QString::fromStdString(doc.FileTitle));
  FillAsOpened(doc, [screen] { screen->DataSet(); });
  WireHintLine(screen->Widget());
  if (!m) return;
  m->mdiArea->addSubWindow(win);
  // Every window stands inside the visible document area, clear of the
  // navigation bar, so none needs the area's scroll bars.
  if (!old) {
    // Cascaded after the windows on show; the first fills the area, so that
    // no screen scrolls that need not. On a laptop the second window covers
    // the first rather than come out smaller than its screen. Placed before
    // it is shown: beside a maximised window the area maximises it, and a
    // place given after that would shrink it, still marked maximised.
    int others = 0;
    for (QMdiSubWindow* w : m->mdiArea->subWindowList())
      if (w != win && w->isVisible()) ++others;
    win->setGeometry(m->CascadePlace(others, win->WantedSize()));
    win->show();
    m->mdiArea->setActiveSubWindow(win);
    return;
  }
  // The next screen takes the window of the last as it stands, its place,
  // size and state: a screen fits the window it is given (what it lacks
  // scrolls above its step buttons), so windows tiled stay tiled, none grows
  // over its neighbours and a maximised one stays filled. Placed before it
  // is shown, as above.
  const Qt::WindowStates state = old->windowState();
  const QRect was = old->NormalPlace();
  win->setGeometry(m->PlaceDocumentWindow(was.topLeft(), was.size()));
  old->hide();
  win->show();
  win->setWindowState(state);
  m->mdiArea->setActiveSubWindow(win);
  old->CloseByCode();
  // Activation during the swap may have seen the old screen.
  FormActivate(doc);
}

void FormActivate(CDocument& doc) {
  if (!doc.DataForm) return;
  const int no = doc.DataForm->No();
  mdiMain* m = MainWindow();
  gNavLock = true;
  if (m && m->nav) m->nav->SelectTab(no);
  if (m) {
    for (int i = 0; i < 8; ++i)
      if (m->mnuCommand[i]) m->mnuCommand[i]->setChecked(false);
    if (no >= 0 && no <= 5) m->mnuCommand[no]->setChecked(true);
  }
  gNavLock = false;
  if (gActiveKey != doc.Key) gActiveKey = doc.Key;
  // Both panels show the active document: its results, or none when it has none.
  UpdateDataSummary(&doc);
  UpdateResultSummary(&doc);
  UpdateCommandState(&doc);
}

int16_t ShowIniForm(CDocument& doc, int16_t mode) {
  IniDataFields fields;
  fields.Title = doc.Title;
  fields.Sisin = doc.Sisin;
  fields.WallType = doc.WallType();
  fields.Doatsu = doc.Doatsu;
  QWidget* owner = MainWindow();
  int16_t state = 0;
  if (Windows().iniData) state = Windows().iniData(doc, fields, mode == 0, owner);
  if (state != 0) {
    std::vector<std::string> told = std::move(fields.told);
    for (std::string& t : ApplyIniConditions(doc, fields)) told.push_back(std::move(t));
    // A design changed (not a new one) hears what of it gave way, at once.
    if (mode == 1 && !told.empty()) {
      std::string text;
      for (const std::string& t : told) text += (text.empty() ? "" : "\n") + t;
      MessageSink().Show(kProgramTitle, text, MsgIcon::Information, MsgButtons::Ok);
    }
  }
  if (mode == 1 && state != 0) {
    UpdateDataSummary(&doc);
    DocDataState(doc, 0);
    if (doc.DataForm) {
      const int current = doc.DataForm->No();
      for (int i = 0; i <= 3; ++i) {
        if (doc.bInpSt(i) == 0 && current > i) {
          ShowForm(doc, static_cast<int16_t>(i));
          return state;
        }
      }
      if (current <= 4)
        doc.DataForm->DataSet();
      else
        ShowForm(doc, 4);
    }
  }
  return state;
}

int16_t DocDataState(CDocument& doc, int No) {
  // The input screens report here after every change they write back; results
  // of other inputs leave the result panel of the active document.
  if (No >= 0 && No <= 3 && DropStaleResults(doc) && gActiveKey == doc.Key) {
    UpdateResultSummary(&doc);
  }
  return DataState(doc, No, &ShellHost());
}

namespace {
class Host final : public IScreenHost {
 public:
  void ShowForm(CDocument& doc, int no) override { norva::ShowForm(doc, static_cast<int16_t>(no)); }
  void UpdateCommandState() override {
    auto doc = ActiveDocument();
    norva::UpdateCommandState(doc.get());
  }
  void UpdateDataSummary() override {
    auto doc = ActiveDocument();
    norva::UpdateDataSummary(doc.get());
  }
};
}  // namespace

IScreenHost& ShellHost() {
  static Host host;
  return host;
}

bool GuardedCall(const std::function<void()>& handler, const char* failure) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    Ask(std::string(failure) + "\n(" + e.what() + ")", MsgIcon::Warning, MsgButtons::Ok);
  } catch (...) {
    Ask(failure, MsgIcon::Warning, MsgButtons::Ok);
  }
  return false;
}

}  // namespace norva
