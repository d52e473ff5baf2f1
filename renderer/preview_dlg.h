#pragma once
// The preview window (page navigation, zoom, printing) and the progress
// window shown while a report is laid out.
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBar>
#include <array>
#include <functional>
#include <string_view>

#include "renderer/markup_renderer.h"
#include "renderer/page_composer.h"
#include "renderer/printer_settings.h"

namespace norva {

// What became of handing the RTF file to an application.
enum class RtfOpened {
  Yes,            // an application has it
  NoApplication,  // none that could show it was found, or it could not start
  EndedAtOnce,    // the application started ended at once
};

// How the report's RTF file reaches the user. The defaults use the desktop
// and Qt's dialogs; the tests replace them.
struct WordOutputHooks {
  // Hands the file to an application that shows it.
  std::function<RtfOpened(const QString& path)> open;
  // Says that the file could not be opened and where it is; true when the
  // user wants a copy under a name of their own.
  std::function<bool(QWidget* owner, const QString& text)> offerCopy;
  // The name of the copy (the dialog has asked before replacing a file);
  // empty when cancelled.
  std::function<QString(QWidget* owner, const QString& start)> copyName;
  // Tells the user of a failure.
  std::function<void(QWidget* owner, const QString& text)> tell;
  // Tells the user where the word processor's file was saved.
  std::function<void(QWidget* owner, const QString& text)> note;
  // The user's documents folder, for the file of a document never saved.
  std::function<QString()> documentsFolder;
};
WordOutputHooks& WordOutput();

// What opening the RTF file may use; the tests replace each.
struct RtfLaunchers {
  // False when the desktop has no application for the file's type.
  std::function<bool(const QString& path)> desktopHasApplication;
  // Hands the file to the desktop's application; false when it refuses.
  std::function<bool(const QString& path)> openWithDesktop;
  // The program of that name on the PATH, or empty.
  std::function<QString(const QString& name)> findProgram;
  // Whether the program can show a window here: false without a display,
  // and for a LibreOffice with no windowing plug-in beside its binary (the
  // "nogui" build, which would run unseen and never end).
  std::function<bool(const QString& program)> canShowWindow;
  // Starts the program in a session of its own and watches it for three
  // seconds: Yes while it runs, or when it ended successfully and a copy of
  // it that this program started before still runs (LibreOffice hands the
  // file to its running copy and ends); EndedAtOnce when it ended otherwise;
  // NoApplication when it could not be started. A viewer left running is
  // the user's: it outlives the program.
  std::function<RtfOpened(const QString& program, const QStringList& args)> start;
};
// The launchers of the system (xdg-mime, the desktop's opener, the PATH).
RtfLaunchers SystemLaunchers();

// Opens the RTF file with the desktop's application for it or, where the
// desktop has none or it refuses, with LibreOffice Writer from the PATH
// ("soffice", else "libreoffice", started with "--writer") where it can show
// a window; nothing is started where none can. The default open hook of
// WordOutput().
RtfOpened OpenRtf(const QString& path, const RtfLaunchers& launch);

class CProgressDlg : public QDialog, public IRenderProgress {
  Q_OBJECT
 public:
  CProgressDlg();
  bool CreateAndShow();
  bool CheckCancel() override;
  void SetPercent(int percent) override;
  void OnCancelButton() { cancel_ = 1; }
  QString ShownText() const { return text_->text(); }

 private:
  QLabel* text_;
  QProgressBar* bar_;
  QPushButton* cancelButton_;
  int32_t cancel_ = 0;
};

// Shows the composed pages of a composer.
class PageView : public QWidget {
  Q_OBJECT
 public:
  enum class Mode { Zoom, TwoPages, Thumbnails };
  explicit PageView(PageComposer* composer, QWidget* parent = nullptr);
  void Relayout();
  void SetMode(Mode m) {
    mode_ = m;
    Relayout();
  }
  Mode ViewMode() const { return mode_; }
  std::function<void(Mode, int zoom)> onModeRequest;
  std::function<void(int page)> onPagePicked;

 protected:
  void paintEvent(QPaintEvent*) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  double Scale() const;
  QRectF PageRect(int index) const;  // widget pixels
  std::vector<int> VisiblePages() const;
  PageComposer* composer_;
  Mode mode_ = Mode::Zoom;
};

class CPreviewDlg : public QDialog {
  Q_OBJECT
 public:
  CPreviewDlg(int32_t mode, int32_t showProgress, std::string_view text, RenderRun& run,
              const PrinterSettingsRec* printer);
  ~CPreviewDlg() override;

  // Lays the whole report out; false when the user cancelled.
  bool OnInitDialog();
  // Runs the window for the mode: 1 (and 2 for now) shows it until the user ends it.
  void RunModal();

  void OnNextPage();
  void OnPrevPage();
  // The keys and the wheel page through the report as through a paged
  // document: PageDown and PageUp scroll a screen and, at the page's foot or
  // top, go on to the next or the previous page, which opens at its top;
  // Home and End show the first and the last page at its top. True when the
  // key was taken: not in the thumbnails, which scroll as a list.
  bool PageKey(int key);
  // The wheel turned by `delta` eighths of a degree (positive away from the
  // user, up): past the page's foot or top it goes on as PageDown and PageUp
  // do, one page a notch. True when it turned a page or gathers to turn one;
  // false where the pages scroll.
  bool PageWheel(int delta);
  void OnZoomIn();
  void OnZoomOut();
  void OnPrint();
  // Saves the RTF file as a file of the user's, beside the document (in the
  // documents folder for a document never saved) under the document's name
  // and the date, never over another file, and opens it in the desktop's
  // word processor; says where it is. When no application shows it, says
  // so and where the file is, and offers to save a copy under a name the
  // user chooses.
  void OpenInWord();
  void OnExit();
  void UpdateCaption();
  static void PumpMessages();

  PageComposer& Composer() { return composer_; }
  QToolBar* ToolBar() { return toolbar_; }
  // Makes the run's RTF file, once: the word processor's run makes it with
  // the layout, the preview when the user asks for it, with the progress
  // window where the run shows one. False when none could be made or the
  // user cancelled it (a cancelled file is removed).
  bool WriteRtfFile();
  // Path of the run's RTF file; empty until WriteRtfFile has made it.
  QString RtfPath() const { return rtfPath_; }

 protected:
  // The page keys and the wheel of the scrolled pages (PageKey, PageWheel).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Lays the text out on the composer, writing the RTF file when given one
  // and closing it; false when the user cancelled the layout.
  bool RenderDocument(PageComposer& composer, IRtfSink* rtf);
  // The printer record and the style sheet's page setup.
  void SetUpComposer(PageComposer& composer) const;
  bool PrintOnPrinter();
  // Where no printer is known the pages can only go to a PDF file: the print
  // dialog offers it beside the document under the document's name, as the
  // RTF file goes (a document never saved: the documents folder), not its own
  // print.pdf in the home folder; a folder that is not there is never offered
  // (the next of these, else the home folder). A PDF the printer record names
  // stays.
  void OfferPdfBesideTheDocument(QPrinter& printer) const;
  void FitZoom(bool wholePage);
  // Shows the page (kept within the report) at its top, whichever way the
  // reader came; a page already shown stays where it is.
  void ShowPage(int page);

  int32_t mode_;
  int32_t showProgress_;
  std::string_view text_;
  RenderRun& run_;
  const PrinterSettingsRec* printer_;
  PageComposer composer_;
  QToolBar* toolbar_;
  QScrollArea* scroll_;
  PageView* view_;
  // The heading counters as the layout found them, for the RTF file's pass.
  std::array<int32_t, 10> firstCounters_{};
  QString rtfPath_;
  bool cancelled_ = false;
  // The wheel's turn past the page's end not yet spent: a page turns at one
  // notch (120), however finely a touchpad divides it.
  int wheelRest_ = 0;
};

}  // namespace norva
