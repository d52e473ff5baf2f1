#include "renderer/preview_dlg.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "text/cp932.h"
#include "text/report_source.h"

namespace norva {

namespace {

// Whether the desktop has an application for the file's type: false only
// when the type registry says it has none (the desktop's opener reports
// success even then, and nothing opens).
bool DesktopHasApplication(const QString& path) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return true;
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                        QMimeDatabase().mimeTypeForFile(path).name()});
  return !(query.waitForFinished(5000) && query.exitStatus() == QProcess::NormalExit &&
           query.readAllStandardOutput().trimmed().isEmpty());
}

bool OfferCopy(QWidget* owner, const QString& text) {
  return QMessageBox::question(owner, QStringLiteral("WORD変換"), text,
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

QString CopyName(QWidget* owner, const QString& start) {
  QFileDialog fd(owner, QStringLiteral("名前を付けて保存"));
  fd.setOption(QFileDialog::DontUseNativeDialog, true);
  fd.setAcceptMode(QFileDialog::AcceptSave);
  fd.setNameFilter(QStringLiteral("リッチテキスト形式 (*.rtf)"));
  fd.setDefaultSuffix(QStringLiteral("rtf"));
  fd.setDirectory(QFileInfo(start).absolutePath());
  fd.selectFile(QFileInfo(start).fileName());
  if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty()) return {};
  return fd.selectedFiles().first();
}

void Tell(QWidget* owner, const QString& text) {
  QMessageBox::warning(owner, QStringLiteral("WORD変換"), text);
}

void Note(QWidget* owner, const QString& text) {
  QMessageBox::information(owner, QStringLiteral("WORD変換"), text);
}

QString DocumentsFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// What keeps a PDF file from being written in its folder, naming the folder;
// "" when nothing does.
QString PdfFolderProblem(const QString& file) {
  const QFileInfo folder(QFileInfo(file).absolutePath());
  const QString shown = QDir::toNativeSeparators(folder.absoluteFilePath());
  if (!folder.exists())
    return QStringLiteral(
               "PDF ファイルの保存先のフォルダー「%1」が見つかりません。\n"
               "存在するフォルダーを指定してください。")
        .arg(shown);
  if (!folder.isDir() || !folder.isWritable())
    return QStringLiteral(
               "PDF ファイルの保存先のフォルダー「%1」に書き込めません。\n"
               "別のフォルダーを指定してください。")
        .arg(shown);
  return {};
}

// The print dialog's own check of a PDF file says only that the file is not
// writable; the folder is checked first, and named. Where the dialog is not
// built as expected, its own check stays.
void CheckPdfFolderFirst(QPrintDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (buttons == nullptr || file == nullptr) return;
  if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) return;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file] {
    const QString why = file->isEnabled() && !file->text().trimmed().isEmpty()
                            ? PdfFolderProblem(file->text().trimmed())
                            : QString();
    if (!why.isEmpty()) {
      QMessageBox::warning(&dialog, dialog.windowTitle(), why);
      return;
    }
    QMetaObject::invokeMethod(&dialog, "_q_checkFields");
  });
}

// The bytes in a new file of the folder under a temporary name, written
// whole and synced; its path, or empty (nothing left behind) on any failure.
// Qt's file classes take a short write for success, so plain calls are used.
QByteArray WriteTemporary(const QString& folder, const QByteArray& bytes, mode_t mode) {
  QByteArray path = QFile::encodeName(folder + QStringLiteral("/.norva_XXXXXX.part"));
  const int fd = ::mkstemps(path.data(), 5);
  if (fd < 0) return {};
  const char* p = bytes.constData();
  size_t left = static_cast<size_t>(bytes.size());
  bool ok = true;
  while (ok && left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) {
      p += n;
      left -= static_cast<size_t>(n);
    }
  }
  ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(path.constData());
    return {};
  }
  return path;
}

// Copies a file through a temporary file in the target's folder, renamed to
// the target at the end: a copy that fails leaves a file already there as it
// was. Without `replace`, false when the target exists.
bool CopyThroughTemporary(const QString& from, const QString& to, bool replace) {
  QFile source(from);
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = source.readAll();
  if (source.error() != QFileDevice::NoError) return false;
  const QByteArray target = QFile::encodeName(to);
  mode_t mode = 0644;
  struct stat old {};
  if (replace && ::stat(target.constData(), &old) == 0) mode = old.st_mode & 07777;
  const QByteArray temp = WriteTemporary(QFileInfo(to).absolutePath(), bytes, mode);
  if (temp.isEmpty()) return false;
  // link() refuses an existing name, rename() replaces it in one step.
  const bool done = replace ? ::rename(temp.constData(), target.constData()) == 0
                            : ::link(temp.constData(), target.constData()) == 0;
  if (!done || !replace) ::unlink(temp.constData());
  return done;
}

// A file name from the document's name: characters a file name cannot hold
// become "_".
QString NamePart(const QString& title) {
  QString name = title.trimmed();
  for (QChar& c : name) {
    if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'_';
  }
  return name.isEmpty() ? QStringLiteral("帳票") : name;
}

// Saves the run's RTF file as `<document>_<yyyyMMdd>.rtf` in the folder, or
// with " (2)", " (3)" … when that name is taken: a copy the user may have
// edited is never replaced. A missing folder is made only with `create`.
// The path saved, or empty.
QString SaveUnderFreeName(const QString& rtf, const QString& folder, const QString& title,
                          bool create) {
  if (folder.isEmpty() || !(create ? QDir().mkpath(folder) : QFileInfo(folder).isDir())) return {};
  const QString base = QDir(folder).filePath(
      NamePart(title) + u'_' + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
  for (int n = 1; n <= 999; ++n) {
    const QString name =
        base + (n == 1 ? QString() : QStringLiteral(" (%1)").arg(n)) + QStringLiteral(".rtf");
    if (QFileInfo::exists(name)) continue;
    if (CopyThroughTemporary(rtf, name, false)) return name;
    if (!QFileInfo::exists(name)) return {};  // the folder refuses the file
  }
  return {};
}

}  // namespace

namespace {

// LibreOffice's binary beside its launcher marks its program folder; its
// windowing plug-ins (X11, GTK, KDE, Qt) are libraries there.
bool CanShowWindow(const QString& program) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return false;
  const QDir folder = QFileInfo(QFileInfo(program).canonicalFilePath()).absoluteDir();
  if (!folder.exists(QStringLiteral("soffice.bin"))) return true;
  return !folder.entryList({QStringLiteral("libvclplug_*")}, QDir::Files).isEmpty();
}

// The viewers started here that still run, with their programs. A QProcess
// kills its process when deleted, so these are deleted only once their
// process has ended, and never at the program's end.
std::vector<std::pair<QString, QProcess*>>& Viewers() {
  static std::vector<std::pair<QString, QProcess*>> viewers;
  return viewers;
}

// A LibreOffice that cannot open its window, or that hands the file to its
// running copy, has ended by then.
constexpr int kViewerWatchMs = 3000;

// Whether a LibreOffice of this user runs on the default profile: one the
// user started, to which a new start hands the file and ends. A copy on a
// profile of its own (a conversion) takes nothing from it.
bool UsersOfficeRuns() {
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool number = false;
    pid.toLongLong(&number);
    if (!number || QFileInfo(proc.filePath(pid)).ownerId() != ::getuid()) continue;
    QFile comm(proc.filePath(pid + QStringLiteral("/comm")));
    if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != "soffice.bin") continue;
    // A copy that has ended and waits to be reaped has no command line.
    QFile cmdline(proc.filePath(pid + QStringLiteral("/cmdline")));
    const QByteArray args = cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
    if (!args.isEmpty() && !args.contains("-env:UserInstallation=")) return true;
  }
  return false;
}

RtfOpened StartViewer(const QString& program, const QStringList& args) {
  bool copyRuns = UsersOfficeRuns();
  for (const auto& [name, viewer] : Viewers())
    copyRuns = copyRuns || (name == program && viewer->state() != QProcess::NotRunning);
  auto* viewer = new QProcess;
  viewer->setProgram(program);
  viewer->setArguments(args);
  viewer->setStandardInputFile(QProcess::nullDevice());
  viewer->setStandardOutputFile(QProcess::nullDevice());
  viewer->setStandardErrorFile(QProcess::nullDevice());
  // Not in the program's process group: the viewer is the user's.
  viewer->setChildProcessModifier([] { ::setsid(); });
  viewer->start();
  if (!viewer->waitForStarted(10000)) {
    delete viewer;
    return RtfOpened::NoApplication;
  }
  QElapsedTimer watch;
  watch.start();
  while (viewer->state() != QProcess::NotRunning && watch.elapsed() < kViewerWatchMs) {
    viewer->waitForFinished(50);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  if (viewer->state() == QProcess::NotRunning) {
    const bool success = viewer->exitStatus() == QProcess::NormalExit && viewer->exitCode() == 0;
    delete viewer;
    return success && copyRuns ? RtfOpened::Yes : RtfOpened::EndedAtOnce;
  }
  QObject::connect(viewer, &QProcess::finished, viewer, [viewer] {
    std::erase_if(Viewers(), [viewer](const auto& v) { return v.second == viewer; });
    viewer->deleteLater();
  });
  Viewers().emplace_back(program, viewer);
  return RtfOpened::Yes;
}

}  // namespace

RtfLaunchers SystemLaunchers() {
  return {DesktopHasApplication,
          [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); },
          [](const QString& name) { return QStandardPaths::findExecutable(name); }, CanShowWindow,
          StartViewer};
}

RtfOpened OpenRtf(const QString& path, const RtfLaunchers& launch) {
  if (launch.desktopHasApplication(path) && launch.openWithDesktop(path)) return RtfOpened::Yes;
  // No application registered for RTF files: the word processor installed
  // with the program, LibreOffice Writer, under either of its names, where
  // it can show the file. One that cannot is not started: it would stay
  // unseen, with a lock file beside the document.
  for (const char* name : {"soffice", "libreoffice"}) {
    const QString program = launch.findProgram(QString::fromLatin1(name));
    if (!program.isEmpty() && launch.canShowWindow(program))
      return launch.start(program, {QStringLiteral("--writer"), path});
  }
  return RtfOpened::NoApplication;
}

WordOutputHooks& WordOutput() {
  static WordOutputHooks hooks{[](const QString& path) { return OpenRtf(path, SystemLaunchers()); },
                               OfferCopy,
                               CopyName,
                               Tell,
                               Note,
                               DocumentsFolder};
  return hooks;
}

namespace {

// The seven toolbar images, 16 x 15, drawn rather than shipped.
QIcon ToolIcon(int index) {
  QPixmap pm(16, 15);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1.2));
  switch (index) {
    case 0:    // next page
    case 1: {  // previous page
      QPainterPath path;
      const bool next = index == 0;
      path.moveTo(next ? 5 : 11, 3);
      path.lineTo(next ? 11 : 5, 7.5);
      path.lineTo(next ? 5 : 11, 12);
      path.closeSubpath();
      p.fillPath(path, QColor(30, 90, 170));
      break;
    }
    case 2:  // zoom in
    case 3:  // zoom out
      p.drawEllipse(QRectF(2, 1.5, 9, 9));
      p.drawLine(QPointF(10, 10), QPointF(14, 14));
      p.drawLine(QPointF(4.5, 6), QPointF(8.5, 6));
      if (index == 2) p.drawLine(QPointF(6.5, 4), QPointF(6.5, 8));
      break;
    case 4:  // print
      p.drawRect(QRectF(4, 1.5, 8, 5));
      p.fillRect(QRectF(1.5, 6, 13, 6), QColor(120, 120, 120));
      p.fillRect(QRectF(4, 10, 8, 4), Qt::white);
      p.drawRect(QRectF(4, 10, 8, 4));
      break;
    case 5:  // word processor
      p.drawRect(QRectF(3, 1.5, 10, 12));
      p.setFont(QFont(QStringLiteral("DejaVu Sans"), 6, QFont::Bold));
      p.drawText(QRectF(3, 1.5, 10, 12), Qt::AlignCenter, QStringLiteral("W"));
      break;
    default:  // end
      p.setPen(QPen(QColor(170, 30, 30), 2));
      p.drawLine(QPointF(4, 3.5), QPointF(12, 11.5));
      p.drawLine(QPointF(12, 3.5), QPointF(4, 11.5));
      break;
  }
  return QIcon(pm);
}

}  // namespace

// ---- progress window --------------------------------------------------------

CProgressDlg::CProgressDlg() {
  setWindowTitle(QStringLiteral("出力中..."));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPointSizeF(9);
  setFont(f);
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(QStringLiteral("100%"), this);
  text_->setObjectName(QStringLiteral("1004"));
  text_->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("1003"));
  bar_->setTextVisible(false);
  cancelButton_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  cancelButton_->setObjectName(QStringLiteral("1005"));
  layout->addWidget(text_);
  layout->addWidget(bar_);
  layout->addWidget(cancelButton_, 0, Qt::AlignHCenter);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { OnCancelButton(); });
  setFixedWidth(300);
}

bool CProgressDlg::CreateAndShow() {
  bar_->setRange(0, 100);
  bar_->setValue(0);
  text_->setText(QStringLiteral("0%"));
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->availableGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  QCoreApplication::processEvents();
  return true;
}

bool CProgressDlg::CheckCancel() {
  // Window events go through now and then; every token would be far too often.
  static QElapsedTimer timer;
  if (!timer.isValid() || timer.elapsed() >= 15) {
    QCoreApplication::processEvents();
    timer.restart();
  }
  const bool cancelled = cancel_ != 0;
  cancel_ = 0;
  return cancelled;
}

void CProgressDlg::SetPercent(int percent) {
  const QString text = QStringLiteral("%1%").arg(percent);
  if (text != text_->text()) text_->setText(text);
  bar_->setValue(percent);
}

// ---- page view ----------------------------------------------------------------

PageView::PageView(PageComposer* composer, QWidget* parent) : QWidget(parent), composer_(composer) {
  setBackgroundRole(QPalette::Dark);
  setAutoFillBackground(true);
}

double PageView::Scale() const {
  const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
  switch (mode_) {
    case Mode::Zoom:
      return composer_->Zoom() / 100.0 * dpi / 1440.0;
    case Mode::TwoPages:
    case Mode::Thumbnails: {
      const QWidget* port = parentWidget() ? parentWidget() : this;
      const double across = mode_ == Mode::TwoPages ? 2 : 4;
      double w = 11906, h = 16838;
      if (composer_->TotalPages() > 0) {
        w = composer_->Pages()[0].width;
        h = composer_->Pages()[0].height;
      }
      const double sx = (port->width() - 20.0 * (across + 1)) / (across * w);
      const double sy = (port->height() - 40.0) / h;
      return std::max(0.01, mode_ == Mode::TwoPages ? std::min(sx, sy) : sx);
    }
  }
  return 1;
}

std::vector<int> PageView::VisiblePages() const {
  const int total = composer_->TotalPages();
  std::vector<int> pages;
  if (total == 0) return pages;
  const int shown = composer_->DisplayedPage() - 1;
  if (mode_ == Mode::Zoom) pages.push_back(shown);
  if (mode_ == Mode::TwoPages) {
    pages.push_back(shown);
    if (shown + 1 < total) pages.push_back(shown + 1);
  }
  if (mode_ == Mode::Thumbnails) {
    for (int i = 0; i < total; ++i) pages.push_back(i);
  }
  return pages;
}

QRectF PageView::PageRect(int index) const {
  const double s = Scale();
  const ComposedPage& page = composer_->Pages()[static_cast<size_t>(index)];
  const double w = page.width * s, h = page.height * s;
  if (mode_ == Mode::Zoom) return {std::max(20.0, (width() - w) / 2), 20, w, h};
  const std::vector<int> pages = VisiblePages();
  const int pos = static_cast<int>(std::find(pages.begin(), pages.end(), index) - pages.begin());
  const int across = mode_ == Mode::TwoPages ? 2 : 4;
  const double cellW = 11906 * s + 20, cellH = 16838 * s + 20;
  return {20 + (pos % across) * cellW, 20 + (pos / across) * cellH, w, h};
}

void PageView::Relayout() {
  const std::vector<int> pages = VisiblePages();
  QSizeF need(100, 100);
  for (int i : pages) {
    const QRectF r = PageRect(i);
    need = need.expandedTo(QSizeF(r.right() + 20, r.bottom() + 20));
  }
  if (mode_ == Mode::Zoom && !pages.empty()) {
    const double s = Scale();
    const ComposedPage& page = composer_->Pages()[static_cast<size_t>(pages[0])];
    need = QSizeF(page.width * s + 40, page.height * s + 40);
  }
  resize(need.toSize());
  update();
}

void PageView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const double s = Scale();
  for (int i : VisiblePages()) {
    const QRectF r = PageRect(i);
    painter.fillRect(r.translated(4, 4), QColor(60, 60, 60));
    painter.fillRect(r, Qt::white);
    painter.save();
    painter.translate(r.topLeft());
    painter.scale(s, s);
    painter.setClipRect(QRectF(0, 0, r.width() / s, r.height() / s));
    composer_->PaintPage(painter, i);
    painter.restore();
  }
}

void PageView::contextMenuEvent(QContextMenuEvent* e) {
  QMenu menu(this);
  const QStringList items =
      QStringLiteral("ﾍﾟｰｼﾞ全体(&P)|ﾍﾟｰｼﾞ幅(&W)|2ﾍﾟｰｼﾞ(&T)|ｻﾑﾈｲﾙ(&N)").split(u'|');
  QAction* whole = menu.addAction(items[0]);
  QAction* wide = menu.addAction(items[1]);
  QAction* two = menu.addAction(items[2]);
  QAction* thumbs = menu.addAction(items[3]);
  QAction* chosen = menu.exec(e->globalPos());
  if (!onModeRequest || !chosen) return;
  if (chosen == whole) onModeRequest(Mode::Zoom, -1);
  if (chosen == wide) onModeRequest(Mode::Zoom, -2);
  if (chosen == two) onModeRequest(Mode::TwoPages, 0);
  if (chosen == thumbs) onModeRequest(Mode::Thumbnails, 0);
}

void PageView::mousePressEvent(QMouseEvent* e) {
  if (mode_ == Mode::Zoom || e->button() != Qt::LeftButton) return;
  for (int i : VisiblePages()) {
    if (PageRect(i).contains(e->position()) && onPagePicked) {
      onPagePicked(i + 1);
      return;
    }
  }
}

// ---- preview window -----------------------------------------------------------

CPreviewDlg::CPreviewDlg(int32_t mode, int32_t showProgress, std::string_view text, RenderRun& run,
                         const PrinterSettingsRec* printer)
    : mode_(mode), showProgress_(showProgress), text_(text), run_(run), printer_(printer) {
  setWindowTitle(QStringLiteral("印刷プレビュー"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  QFont f(QStringLiteral("IPAPGothic"));
  f.setPointSizeF(9);
  setFont(f);
  resize(262 * 3, 209 * 3);

  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("133"));
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar_->setIconSize(QSize(16, 15));
  struct Button {
    int image;
    int command;
    const char* label;
    const char* tip;
    void (CPreviewDlg::*slot)();
    bool sepBefore;
  };
  const Button buttons[] = {
      {0, 32773, "次ページ", "次ページに移動", &CPreviewDlg::OnNextPage, false},
      {1, 32772, "前ページ", "前ページに移動", &CPreviewDlg::OnPrevPage, false},
      {2, 32774, "拡大", "拡大", &CPreviewDlg::OnZoomIn, true},
      {3, 32775, "縮小", "縮小", &CPreviewDlg::OnZoomOut, false},
      {4, 32776, "印刷", "プリンターへ出力", &CPreviewDlg::OnPrint, true},
      {5, 32778, "WORD変換", "Microsoft Word文書に変換", &CPreviewDlg::OpenInWord, true},
      {6, 32777, "終了", "印刷プレビューの終了", &CPreviewDlg::OnExit, true},
  };
  for (const Button& b : buttons) {
    if (b.sepBefore) toolbar_->addSeparator();
    QAction* a = toolbar_->addAction(ToolIcon(b.image), QString::fromUtf8(b.label));
    a->setObjectName(QString::number(b.command));
    a->setToolTip(QString::fromUtf8(b.tip));
    connect(a, &QAction::triggered, this, [this, slot = b.slot] { (this->*slot)(); });
  }

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("1001"));
  scroll_->setBackgroundRole(QPalette::Dark);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  view_ = new PageView(&composer_, scroll_->viewport());
  scroll_->setWidget(view_);
  scroll_->setWidgetResizable(false);
  view_->onModeRequest = [this](PageView::Mode m, int zoom) {
    view_->SetMode(m);
    if (zoom == -1) FitZoom(true);
    if (zoom == -2) FitZoom(false);
  };
  view_->onPagePicked = [this](int page) {
    composer_.SetDisplayedPage(page);
    view_->SetMode(PageView::Mode::Zoom);
    scroll_->verticalScrollBar()->setValue(0);  // the page at its top, not the list's place
    UpdateCaption();
  };
  scroll_->installEventFilter(this);
  scroll_->viewport()->installEventFilter(this);
  scroll_->setFocus();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar_);
  layout->addWidget(scroll_, 1);
}

CPreviewDlg::~CPreviewDlg() = default;

void CPreviewDlg::SetUpComposer(PageComposer& composer) const {
  if (printer_) {
    const PrinterSettingsRec& p = *printer_;
    if (p.DeviceName) composer.SetDeviceName(QString::fromStdString(Cp932ToUtf8(p.DeviceName)));
    if (p.Port) composer.SetPort(QString::fromStdString(Cp932ToUtf8(p.Port)));
    composer.SetCollate(p.Collate != 0);
    if (p.Copies > 0) composer.SetCopies(static_cast<int16_t>(p.Copies));
    composer.SetDuplex(p.Duplex);
    composer.SetOrientation(p.Orientation == 1 ? 0 : 1);
    composer.SetPaperBin(p.PaperBin);
    composer.SetPaperSize(p.PaperSize);
    composer.SetPrintQuality(p.PrintQuality);
  }
  ApplyPageSetup(composer, run_.sheet);
}

bool CPreviewDlg::OnInitDialog() {
  SetUpComposer(composer_);
  composer_.SetPreview(mode_ != 0);
  firstCounters_ = run_.SecNoCounters;
  // Only the word processor's run wants the RTF file at once: the preview
  // makes it when the user asks for it (OpenInWord), printing never.
  const std::unique_ptr<IRtfSink> rtf = mode_ == 2 ? OpenRtfWriter(run_) : nullptr;
  composer_.StartDoc();
  if (!RenderDocument(composer_, rtf.get())) {
    composer_.AbandonDoc();
    cancelled_ = true;
  }
  if (rtf) rtfPath_ = QString::fromStdString(rtf->FilePath());
  if (mode_ == 0 && !cancelled_) {
    // Printed at the end with the printing message; without a printer the
    // user chooses where the pages go (a PDF file at least).
    composer_.SetPreview(true);
    composer_.EndDoc();
    PrintOnPrinter();
  } else {
    composer_.EndDoc();
  }
  UpdateCaption();
  view_->Relayout();
  if (mode_ == 2 && !rtfPath_.isEmpty()) {
    PumpMessages();
    OpenInWord();
  }
  return !cancelled_;
}

namespace {

// The progress window over a part of its bar: a percent of the part shows
// as from + percent * span / 100.
class PartProgress : public IRenderProgress {
 public:
  PartProgress(IRenderProgress& whole, int from, int span)
      : whole_(whole), from_(from), span_(span) {}
  bool CheckCancel() override { return whole_.CheckCancel(); }
  void SetPercent(int percent) override { whole_.SetPercent(from_ + percent * span_ / 100); }

 private:
  IRenderProgress& whole_;
  int from_, span_;
};

}  // namespace

bool CPreviewDlg::RenderDocument(PageComposer& composer, IRtfSink* rtf) {
  std::unique_ptr<CProgressDlg> progress;
  if (showProgress_ != 0) {
    progress = std::make_unique<CProgressDlg>();
    if (!progress->CreateAndShow()) progress.reset();
  }
  // With an RTF file the layout takes the first half of the bar and the
  // file's pictures the second: making them takes longer than the layout.
  std::optional<PartProgress> layout;
  if (progress) layout.emplace(*progress, 0, rtf ? 50 : 100);
  CMarkupRenderer renderer(layout ? &*layout : nullptr, &composer, run_);
  const int32_t result = renderer.Render(text_, rtf);
  if (rtf) {
    if (progress) {
      rtf->OnPicturesWritten([&progress](int done, int total) {
        progress->SetPercent(50 + done * 50 / std::max(total, 1));
        progress->CheckCancel();  // lets the window repaint; the pictures are under way
      });
    }
    rtf->Close();
  }
  return result != 0;
}

bool CPreviewDlg::WriteRtfFile() {
  if (!rtfPath_.isEmpty()) return true;
  const std::unique_ptr<IRtfSink> rtf = OpenRtfWriter(run_);
  if (!rtf) return false;
  // The report laid out again on pages of its own, from the same start: the
  // file's page breaks and heading numbers are the preview's.
  PageComposer pages;
  SetUpComposer(pages);
  pages.StartDoc();
  const std::array<int32_t, 10> counters = std::exchange(run_.SecNoCounters, firstCounters_);
  bool done = false;
  {
    const QuietRendererMessages quiet;  // the preview's layout has shown them
    done = RenderDocument(pages, rtf.get());
  }
  run_.SecNoCounters = counters;
  pages.AbandonDoc();
  const QString path = QString::fromStdString(rtf->FilePath());
  if (!done) {
    // Cancelled: a file with part of the report is nobody's.
    QFile::remove(path);
    return false;
  }
  rtfPath_ = path;
  return true;
}

void CPreviewDlg::RunModal() {
  if (cancelled_) return;
  // Without its RTF file the word-processor run stays in the preview.
  if (mode_ == 1 || (mode_ == 2 && rtfPath_.isEmpty())) {
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
  }
}

void CPreviewDlg::ShowPage(int page) {
  page = std::clamp(page, 1, std::max(composer_.TotalPages(), 1));
  wheelRest_ = 0;
  if (page != composer_.DisplayedPage()) {
    composer_.SetDisplayedPage(page);
    view_->Relayout();
    scroll_->verticalScrollBar()->setValue(scroll_->verticalScrollBar()->minimum());
  }
  UpdateCaption();
}

void CPreviewDlg::OnNextPage() { ShowPage(composer_.DisplayedPage() + 1); }

void CPreviewDlg::OnPrevPage() { ShowPage(composer_.DisplayedPage() - 1); }

bool CPreviewDlg::PageKey(int key) {
  if (view_->ViewMode() == PageView::Mode::Thumbnails) return false;
  QScrollBar* bar = scroll_->verticalScrollBar();
  switch (key) {
    case Qt::Key_PageDown:
      if (bar->value() < bar->maximum()) {
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      } else {
        ShowPage(composer_.DisplayedPage() + 1);
      }
      return true;
    case Qt::Key_PageUp:
      if (bar->value() > bar->minimum()) {
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
      } else {
        ShowPage(composer_.DisplayedPage() - 1);
      }
      return true;
    case Qt::Key_Home:
      ShowPage(1);
      return true;
    case Qt::Key_End:
      ShowPage(composer_.TotalPages());
      return true;
    default:
      return false;
  }
}

bool CPreviewDlg::PageWheel(int delta) {
  if (view_->ViewMode() == PageView::Mode::Thumbnails || delta == 0) return false;
  const QScrollBar* bar = scroll_->verticalScrollBar();
  const bool down = delta < 0;
  if (down ? bar->value() < bar->maximum() : bar->value() > bar->minimum()) {
    wheelRest_ = 0;
    return false;
  }
  // A turn the other way starts a new gathering.
  if ((wheelRest_ < 0) != down) wheelRest_ = 0;
  wheelRest_ += delta;
  if (std::abs(wheelRest_) >= 120) PageKey(down ? Qt::Key_PageDown : Qt::Key_PageUp);
  return true;
}

bool CPreviewDlg::eventFilter(QObject* watched, QEvent* event) {
  // The scroll area takes PageUp and PageDown for itself, and the wheel
  // only scrolls.
  if (watched == scroll_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() == Qt::NoModifier && PageKey(key->key())) return true;
  }
  if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() == Qt::NoModifier && PageWheel(wheel->angleDelta().y())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void CPreviewDlg::keyPressEvent(QKeyEvent* e) {
  if (e->modifiers() == Qt::NoModifier && PageKey(e->key())) return;
  QDialog::keyPressEvent(e);
}

void CPreviewDlg::OnZoomIn() {
  const int z = composer_.Zoom() + 2 * composer_.ZoomIncrement();
  if (z <= composer_.ZoomUpper()) {
    composer_.SetZoom(z);
    view_->SetMode(PageView::Mode::Zoom);
  }
}

void CPreviewDlg::OnZoomOut() {
  const int z = composer_.Zoom() - 2 * composer_.ZoomIncrement();
  if (z >= composer_.ZoomLower()) {
    composer_.SetZoom(z);
    view_->SetMode(PageView::Mode::Zoom);
  }
}

void CPreviewDlg::FitZoom(bool wholePage) {
  if (composer_.TotalPages() == 0) return;
  const ComposedPage& page = composer_.Pages()[static_cast<size_t>(composer_.DisplayedPage() - 1)];
  const double dpi = view_->logicalDpiX() > 0 ? view_->logicalDpiX() : 96;
  const double zx = (scroll_->viewport()->width() - 40) * 1440.0 * 100.0 / (page.width * dpi);
  const double zy = (scroll_->viewport()->height() - 40) * 1440.0 * 100.0 / (page.height * dpi);
  const int z = static_cast<int>(wholePage ? std::min(zx, zy) : zx);
  composer_.SetZoom(std::clamp(z, composer_.ZoomLower(), composer_.ZoomUpper()));
  view_->SetMode(PageView::Mode::Zoom);
}

void CPreviewDlg::OnPrint() { PrintOnPrinter(); }

bool CPreviewDlg::PrintOnPrinter() {
  if (composer_.TotalPages() == 0) return false;
  QPrinter printer(QPrinter::HighResolution);
  composer_.ConfigurePrinter(printer);
  if (!composer_.CanPrintDirectly() || mode_ != 0) {
    OfferPdfBesideTheDocument(printer);
    QPrintDialog dialog(&printer, this);
    CheckPdfFolderFirst(dialog);
    dialog.setMinMax(1, composer_.TotalPages());
    if (dialog.exec() != QDialog::Accepted) return false;
  }
  QProgressDialog progress(this);
  progress.setWindowTitle(QStringLiteral("印刷中...."));
  progress.setCancelButtonText(QStringLiteral("ｷｬﾝｾﾙ"));
  progress.setRange(0, composer_.TotalPages());
  progress.setMinimumDuration(0);
  const QString target =
      printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : printer.printerName();
  const QString where =
      printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : composer_.Port();
  // The window follows the pages every tenth of a second: redrawing it for
  // every page took longer than many a page.
  QElapsedTimer shown;
  return composer_.PrintTo(printer, [&](int page) {
    if (shown.isValid() && shown.elapsed() < 100) return !progress.wasCanceled();
    shown.restart();
    progress.setLabelText(QStringLiteral("出力先 %1 ( %2 )\n").arg(target, where) +
                          QStringLiteral("%1 ﾍﾟｰｼﾞ目を印刷中").arg(page));
    progress.setValue(page - 1);
    QCoreApplication::processEvents();
    return !progress.wasCanceled();
  });
}

void CPreviewDlg::OfferPdfBesideTheDocument(QPrinter& printer) const {
  if (!printer.outputFileName().isEmpty()) return;
  const ReportSource source = ReadReportSource(Cp932ToUtf8(run_.workFolder));
  const QString title = NamePart(QString::fromStdString(source.title));
  printer.setDocName(title);
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) return;  // the user picks a printer
  // A folder that is there: the document's, the documents folder, the home folder.
  for (const QString& folder :
       {QString::fromStdString(source.folder), WordOutput().documentsFolder(), QDir::homePath()}) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) continue;
    printer.setOutputFileName(QDir(folder).filePath(title + QStringLiteral(".pdf")));
    return;
  }
}

void CPreviewDlg::OpenInWord() {
  if (!WriteRtfFile()) return;
  WordOutputHooks& out = WordOutput();
  // The work folder goes when the program ends: the file the word processor
  // opens is the user's, beside the document, so that edits saved there stay.
  const ReportSource source = ReadReportSource(Cp932ToUtf8(run_.workFolder));
  const QString title = QString::fromStdString(source.title);
  QString kept, elsewhere;
  if (!source.folder.empty()) {
    // Only the folder the document is in: a folder gone since is not made again.
    const QString folder = QString::fromStdString(source.folder);
    kept = SaveUnderFreeName(rtfPath_, folder, title, false);
    if (kept.isEmpty())
      elsewhere = QStringLiteral(
                      "文書のフォルダーを使えないため、ドキュメント フォルダーに保存しました。\n"
                      "（文書のフォルダー: %1）\n\n")
                      .arg(QDir::toNativeSeparators(folder));
  }
  if (kept.isEmpty()) kept = SaveUnderFreeName(rtfPath_, out.documentsFolder(), title, true);
  if (kept.isEmpty()) elsewhere.clear();  // the work folder's file is named as such below
  const QString file = kept.isEmpty() ? rtfPath_ : kept;
  const QString shown = QDir::toNativeSeparators(file);
  // The desktop's application for RTF files stands in for the word processor.
  const RtfOpened opened = out.open(file);
  if (opened == RtfOpened::Yes) {
    PumpMessages();
    if (kept.isEmpty()) {
      out.tell(this, QStringLiteral("RTFファイルを保存できなかったため、作業フォルダーのファイルを"
                                    "開きました（プログラムの終了時に削除されます）:\n%1\n\n"
                                    "編集した文書は別の名前で保存してください。")
                         .arg(shown));
    } else {
      out.note(
          this,
          elsewhere + QStringLiteral("RTFファイルを次の名前で保存して開きました:\n%1").arg(shown));
    }
    return;
  }
  const QString where = kept.isEmpty() ? QStringLiteral(
                                             "ファイルは次の場所にあります（プログラムの終了時に"
                                             "削除されます）:\n%1\n\n名前を付けて保存しますか？")
                                       : QStringLiteral(
                                             "ファイルは次の名前で保存しました:\n%1\n\n"
                                             "別の名前でも保存しますか？");
  const QString why =
      opened == RtfOpened::EndedAtOnce
          ? QStringLiteral(
                "RTFファイルを開くアプリケーションを起動しましたが、すぐに終了したため"
                "開けませんでした。\n\n")
          : QStringLiteral("RTFファイルを開くアプリケーションが見つかりません。\n\n");
  const QString text = why + elsewhere + where.arg(shown);
  if (!out.offerCopy(this, text)) return;
  const QString start =
      kept.isEmpty() ? QDir(out.documentsFolder()).filePath(QFileInfo(rtfPath_).fileName()) : kept;
  const QString target = out.copyName(this, start);
  if (target.isEmpty()) return;
  if (QFileInfo(target).absoluteFilePath() == QFileInfo(file).absoluteFilePath()) return;
  // The dialog asked before replacing a file; it is replaced only by a whole copy.
  if (!CopyThroughTemporary(file, target, true)) {
    out.tell(this, QStringLiteral("ファイルを保存できませんでした。\n%1")
                       .arg(QDir::toNativeSeparators(target)));
  }
}

void CPreviewDlg::OnExit() { done(QDialog::Accepted); }

void CPreviewDlg::UpdateCaption() {
  setWindowTitle(QStringLiteral("印刷プレビュー - ( %1/%2 )")
                     .arg(composer_.DisplayedPage())
                     .arg(composer_.TotalPages()));
}

void CPreviewDlg::PumpMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace norva

#include "moc_preview_dlg.cpp"
