/*
 * Keeps the main window's menus, buttons and navigation bar in step with the open documents, and
 * shows hints and notices in help boxes through widget properties. It also owns the progress
 * window of a run and redraws the data and result summary panels. UpdateCommandState first enables
 * commands according to whether any document is open and which hooks in Windows() are set; then,
 * given a document, it narrows the screen commands to that document's OpenScreens. The progress
 * window lives in gProg and refuses to close unless UnloadProgressWindow sets gProgUnloading
 * around the close. gResultKey names the document the result panel last drew, so
 * RedrawResultSummary can draw that document again at a new size.
 */
#include "shell/command_state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyle>
#include <QSysInfo>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>
#include <cmath>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_collection.h"
#include "renderer/paper_size.h"
#include "shell/main_window.h"
#include "shell/nav_bar.h"
#include "shell/screen.h"
#include "shell/shell_state.h"
#include "shell/summary_panels.h"

namespace norva {
namespace {

void SetBold(QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

// The QPointer becomes null once the window is deleted, which lets LoadProgressWindow create a new
// one.
QPointer<frmProg> gProg;
std::string gResultKey;  // document the result panel shows
// True only during UnloadProgressWindow's close call.
bool gProgUnloading = false;

}  // namespace

void UpdateCommandState(const CDocument* doc) {
  mdiMain* m = MainWindow();
  if (!m) return;
  const bool open = gDocuments.Count() > 0;
  const ShellWindows& w = Windows();
  const bool report = static_cast<bool>(w.reportDialog);
  const bool quantity = w.sheetOptions && w.quantityTable;
  const bool sheet = w.sheetOptions && w.sheetPreview;
  const bool dimView = static_cast<bool>(w.dimensionView);

  m->mnuFile[0]->setEnabled(true);
  // File entries 1 to 5, except 2, need an open document; entry 2 is not touched here.
  for (int i = 1; i <= 5; ++i)
    if (i != 2) m->mnuFile[i]->setEnabled(open);
  m->mnuPrint[0]->setEnabled(open && report);
  m->mnuPrint[1]->setEnabled(open && report);
  m->mnuPrint[2]->setEnabled(open);
  m->mnuWord[0]->setEnabled(open && report);
  m->mnuExport[0]->setEnabled(open && quantity);
  m->mnuExport[1]->setEnabled(open && sheet);
  m->buttons["NEW"]->setEnabled(true);
  for (const char* key : {"COPY", "SAVE"}) m->buttons[key]->setEnabled(open);
  for (const char* key : {"PRINT", "PREVIEW", "WORD"}) m->buttons[key]->setEnabled(open && report);
  m->buttons["SXF"]->setEnabled(open && sheet);
  m->cmdIniData->setEnabled(open);
  SetBold(m->cmdIniData, open);

  frmNav* nav = m->nav;
  for (int i = 0; i < 6; ++i) {
    if (nav) nav->optTab[i]->setEnabled(open);
    m->mnuCommand[i]->setEnabled(open);
  }
  if (nav) {
    nav->cmdPreview->setEnabled(open && report);
    nav->cmdTool->setEnabled(open && dimView);
  }
  m->mnuCommand[7]->setEnabled(open && dimView);

  // With no document open, the title and both panels are cleared and gResultKey is emptied, so
  // RedrawResultSummary then draws an empty panel.
  if (!open) {
    m->txtDataName->clear();
    m->vsdIniData->canvas().Clear();
    m->vsdAntRes->canvas().Clear();
    gResultKey.clear();
    m->cmdAntResApply->setEnabled(false);
    SetBold(m->cmdAntResApply, false);
  }

  // With a document, its OpenScreens flags override the open-only settings above. The tool command
  // needs screen 2 and a dimension view; the preview needs screen 5 and a report dialog.
  if (doc) {
    const std::array<bool, 6> tab = OpenScreens(*doc);
    const bool tool = tab[2] && dimView;
    const bool preview = tab[5] && report;
    for (int i = 0; i < 6; ++i) {
      if (nav) nav->optTab[i]->setEnabled(tab[i]);
      m->mnuCommand[i]->setEnabled(tab[i]);
    }
    if (nav) {
      nav->cmdTool->setEnabled(tool);
      nav->cmdPreview->setEnabled(preview);
    }
    m->mnuCommand[7]->setEnabled(tool);
    const bool calc = tab[4];  // the first four screens are complete
    m->cmdAntResApply->setEnabled(calc);
    SetBold(m->cmdAntResApply, calc);
  }

  if (gKutaiSunpOpen && w.refreshDimensionView) w.refreshDimensionView();
}

namespace {
// Properties of a help box: the notice waiting to be read, and the text shown
// when no box has a hint to show.
constexpr char kNotice[] = "norvaNotice";
// kIdleHint holds a box's resting text. kShowingIdle marks that the box currently shows no field's
// hint, so a changed notice or idle hint can redraw it at once.
constexpr char kIdleHint[] = "norvaIdleHint";
constexpr char kShowingIdle[] = "norvaShowingIdle";

// Uses the widget's own text setter for line edits, labels and text edits. Any other widget gets a
// "text" property set instead.
void PutHintText(QWidget* target, const QString& t) {
  if (auto* e = qobject_cast<QLineEdit*>(target))
    e->setText(t);
  else if (auto* l = qobject_cast<QLabel*>(target))
    l->setText(t);
  else if (auto* te = qobject_cast<QTextEdit*>(target))
    te->setPlainText(t);
  else if (auto* pe = qobject_cast<QPlainTextEdit*>(target))
    pe->setPlainText(t);
  else
    target->setProperty("text", t);
}
}  // namespace

// An empty text means the box shows its resting text: the idle hint, or kDefaultHint when no idle
// hint is set.
void ShowHint(QWidget* target, const std::string& text) {
  if (!target) return;
  const QString idle = target->property(kIdleHint).toString();
  QString t = QString::fromStdString(text);
  if (t.isEmpty()) t = idle.isEmpty() ? QString::fromUtf8(kDefaultHint) : idle;
  target->setProperty(kShowingIdle, text.empty());
  // A notice stays through the box left and the box entered next, then goes.
  const QString notice = target->property(kNotice).toString();
  // A notice that is the resting text itself is said once; the default hint
  // stands only where there is nothing else to say.
  if (!notice.isEmpty() && !(text.empty() && notice == t)) {
    // With notice "N", idle "I" and empty text the box shows "N\nI". With no idle hint it shows
    // "N" alone, dropping the default. With text "T" it shows "N\nT".
    t = text.empty() && idle.isEmpty() ? notice : notice + QLatin1Char('\n') + t;
    if (!text.empty()) target->setProperty(kNotice, QString());
  }
  PutHintText(target, t);
}

void ShowNotice(QWidget* target, const std::string& notice, const std::string& hint) {
  if (!target) return;
  // The notice is stored first. With no hint, ShowHint shows it as resting text; with a hint, both
  // lines are written directly.
  target->setProperty(kNotice, QString::fromStdString(notice));
  if (hint.empty()) {
    ShowHint(target, std::string());
    return;
  }
  // The hint of the box still in use: the notice stays for the box entered next.
  target->setProperty(kShowingIdle, false);
  PutHintText(target, QString::fromStdString(notice + "\n" + hint));
}

// Appends below any notice still held: held "A" plus "B" gives "A\nB", which is then shown through
// ShowNotice.
void AddNotice(QWidget* target, const std::string& notice) {
  if (!target) return;
  const QString held = target->property(kNotice).toString();
  ShowNotice(target, held.isEmpty() ? notice : held.toStdString() + "\n" + notice);
}

// Removes the notice only when it is the whole held text or its last line. Held "A\nB" minus "B"
// leaves "A"; minus "A" changes nothing. The box is redrawn only while it shows resting text.
void WithdrawNotice(QWidget* target, const std::string& notice) {
  if (!target || notice.empty()) return;
  const QString held = target->property(kNotice).toString();
  const QString taken = QString::fromStdString(notice);
  const QString below = QLatin1Char('\n') + taken;
  if (held == taken) {
    target->setProperty(kNotice, QString());
  } else if (held.endsWith(below)) {
    target->setProperty(kNotice, held.left(held.size() - below.size()));
  } else {
    return;
  }
  if (target->property(kShowingIdle).toBool()) ShowHint(target, std::string());
}

// An unchanged text does nothing. A new one is redrawn only while the box shows resting text, so a
// field's hint on display stays.
void SetIdleHint(QWidget* target, const std::string& text) {
  if (!target) return;
  const QString t = QString::fromStdString(text);
  if (target->property(kIdleHint).toString() == t) return;
  target->setProperty(kIdleHint, t);
  if (target->property(kShowingIdle).toBool()) ShowHint(target, std::string());
}

// The customize flag limits the frame to a title bar, with no other title-bar buttons requested.
frmProg::frmProg(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmProg");
  setWindowTitle(QStringLiteral("計算中..."));
  auto* lay = new QVBoxLayout(this);
  lblMesCalc = new QLabel(this);
  lblMesCalc->setObjectName("lblMesCalc");
  lblMesCalc->setMinimumWidth(300);
  prgCalc = new QProgressBar(this);
  prgCalc->setObjectName("prgCalc");
  // ProgressBarValue maps each step's percent into this 0 to 100 range.
  prgCalc->setRange(0, 100);
  prgCalc->setValue(0);
  lay->addWidget(lblMesCalc);
  lay->addWidget(prgCalc);
}

// Any close request, from the user or the system, is ignored unless UnloadProgressWindow has set
// the flag.
void frmProg::closeEvent(QCloseEvent* e) {
  if (gProgUnloading)
    QWidget::closeEvent(e);
  else
    e->ignore();
}

frmProg* ProgressWindow() { return gProg.data(); }

// Creates the window on first use, or after a deletion, owned by the main window; later calls
// return the same window.
frmProg* LoadProgressWindow() {
  if (!gProg) gProg = new frmProg(MainWindow());
  return gProg.data();
}

frmProg* ShowProgressWindow() {
  frmProg* p = LoadProgressWindow();
  p->adjustSize();
  // Over the middle of the main window, not wherever the desktop puts a new window.
  QRect around;
  if (QWidget* owner = p->parentWidget())
    around = owner->frameGeometry();
  else if (QScreen* screen = QGuiApplication::primaryScreen())
    around = screen->availableGeometry();
  // Centres the window on its owner: with the owner's centre at (500,400), a 320×80 window moves
  // to (340,360).
  if (around.isValid()) p->move(around.center() - QPoint(p->width() / 2, p->height() / 2));
  p->show();
  p->raise();
  return p;
}

// The close is let through only while the flag is set. The window is then deleted, gProg becomes
// null, and the next load creates a fresh window.
void UnloadProgressWindow() {
  if (!gProg) return;
  gProgUnloading = true;
  gProg->close();
  gProgUnloading = false;
  delete gProg.data();
}

// Maps a step's percent onto the span from–to: 50 percent of 20–60 gives 40, and 25 percent of 0–2
// gives 0.5, which rounds to 0.
int32_t ProgressBarValue(int32_t percent, int32_t from, int32_t to) {
  const double v = static_cast<double>(percent) * static_cast<double>(to - from) / 100.0 + from;
  return static_cast<int32_t>(std::nearbyint(v));  // the default mode rounds halves to even
}

// A negative percent updates only the message. repaint and processEvents get the change drawn
// while the run keeps control.
void ShowCalcProgress(int32_t percent, const std::string& message) {
  frmProg* p = LoadProgressWindow();
  p->lblMesCalc->setText(QString::fromStdString(message));
  if (percent >= 0) p->prgCalc->setValue(ProgressBarValue(percent, gProgressFrom, gProgressTo));
  p->repaint();
  QApplication::processEvents();
}

// One static object serves every run. Span sets the range that later Report calls map into, so a
// step's Span should come before its Reports.
IProgress& ShellProgress() {
  class Progress final : public IProgress {
   public:
    void Report(int percent, const std::string& text) override { ShowCalcProgress(percent, text); }
    void Span(int from, int to) override {
      gProgressFrom = from;
      gProgressTo = to;
    }
  };
  static Progress progress;
  return progress;
}

// The panel is drawn at its usual height, with DrawDataSummary returning the bottom on a 1000-unit
// scale. If the bottom passes 990, the panel grows: at a usual height of 100 px, a bottom of 1100
// gives ceil(100 × 1110 / 1000) = 111 px, redrawn on a 1110-unit scale.
void UpdateDataSummary(const CDocument* doc) {
  mdiMain* m = MainWindow();
  if (!m) return;
  m->txtDataName->setText(doc ? QString::fromStdString(doc->FileTitle) : QString());
  // A long title or guideline name wraps onto more lines than the panel's
  // usual height holds: the panel grows rather than cut the last ones off.
  constexpr double kUnits = 1000, kMargin = 10;
  m->vsdIniData->setFixedHeight(mdiMain::kIniDataHeight);
  const double bottom = DrawDataSummary(m->vsdIniData->canvas(), doc);
  if (bottom > kUnits - kMargin) {
    const int px =
        static_cast<int>(std::ceil(mdiMain::kIniDataHeight * (bottom + kMargin) / kUnits));
    m->vsdIniData->setFixedHeight(px);
    DrawDataSummary(m->vsdIniData->canvas(), doc, kUnits * px / mdiMain::kIniDataHeight);
  }
  m->vsdIniData->update();
}

// tpp is twips per pixel, 1440 / dpi, so 96 dpi gives 15. Viewport and style sizes go to the
// drawing in twips, and the returned size comes back in pixels. An empty drawing takes the
// viewport size, so no scroll bar shows.
void UpdateResultSummary(const CDocument* doc) {
  mdiMain* m = MainWindow();
  if (!m) return;
  const double tpp = 1440.0 / std::max(1, m->logicalDpiX());
  const QStyle* st = m->vsvAntRes->style();
  ResultPanelFrame f;
  f.viewportWidth = m->vsvAntRes->width() * tpp;
  f.viewportHeight = m->vsvAntRes->height() * tpp;
  f.frameX = std::round(st->pixelMetric(QStyle::PM_DefaultFrameWidth) * tpp);
  f.frameY = f.frameX;
  f.scrollBar = std::round(st->pixelMetric(QStyle::PM_ScrollBarExtent) * tpp);
  const ResultPanelSize size = DrawResultSummary(m->vsdAntRes->canvas(), doc, f);
  gResultKey = size.height > 0 ? doc->Key : std::string();
  if (size.width > 0 && size.height > 0)
    m->vsdAntRes->setFixedSize(static_cast<int>(std::lround(size.width / tpp)),
                               static_cast<int>(std::lround(size.height / tpp)));
  else
    m->vsdAntRes->setFixedSize(m->vsvAntRes->viewport()->size());
  m->vsdAntRes->update();
}

// An index below 1 counts as a document no longer in the collection.
void RedrawResultSummary() {
  // An empty panel too takes the new size of its viewport (no stray scroll bar).
  if (gResultKey.empty() || gDocuments.ItemIndex(gResultKey) < 1) {
    UpdateResultSummary(nullptr);
    return;
  }
  UpdateResultSummary(gDocuments.Item(gResultKey).get());
}

// Seeds a printer from gPrinterSettings and writes settings back only when page setup is accepted.
// Landscape is stored as 2 and anything else as 1; colour is 2, monochrome 1. Copies, duplex, bin
// and paper codes are kept at 1 or more.
void PrinterSetup() {
  QPrinter printer(QPrinter::HighResolution);
  if (!gPrinterSettings.DeviceName.empty())
    printer.setPrinterName(QString::fromStdString(gPrinterSettings.DeviceName));
  printer.setPageOrientation(gPrinterSettings.Orientation == 2 ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
  printer.setPageSize(QPageSize(PaperId(gPrinterSettings.PaperSize)));
  printer.setCopyCount(std::max(1, gPrinterSettings.Copies));
  QPageSetupDialog dlg(&printer, MainWindow());
  if (dlg.exec() != QDialog::Accepted) return;
  PrinterSettingsRec& r = gPrinterSettings;
  r.Collate = printer.collateCopies() ? 1 : 0;
  r.ColorMode = std::max(1, printer.colorMode() == QPrinter::Color ? 2 : 1);
  r.Copies = std::max(1, printer.copyCount());
  r.Duplex = std::max(1, static_cast<int>(printer.duplex()));
  r.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
  r.PaperBin = std::max(1, r.PaperBin);
  r.PaperSize = std::max(1, PaperCode(printer.pageLayout().pageSize().id()));
  r.DeviceName = printer.printerName().toStdString();
}

// Gives the product name, then the kernel type and version in parentheses.
std::string GetWindowsVersionText() {
  return (QSysInfo::prettyProductName() + " (" + QSysInfo::kernelType() + " " +
          QSysInfo::kernelVersion() + ")")
      .toStdString();
}

}  // namespace norva
