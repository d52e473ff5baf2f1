/*
 * Starts and stops the program. NorvaMain builds the application, message sink, Qt translations
 * and window registry, then takes the single-instance lock before touching any folder, since the
 * lock sets where the work folder lives. It empties the work folder, seeds the style folder,
 * snapshots the default printer into gPrinterSettings and creates gAppCore, then keeps the splash
 * up for kSplashMillis while the main window and its recent-file menus are built. Arguments naming
 * existing files are opened; with none, the File menu's command 0 runs. After the event loop,
 * AppShutdown runs only when main.shutDown() returns false.
 */
#include "shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTranslator>
#include <algorithm>
#include <memory>

#include "document/document.h"
#include "document/document_collection.h"
#include "document/paths.h"
#include "document/temp_files.h"
#include "platform/canvas/qt_picture_saver.h"
#include "platform/qt/app_core.h"
#include "platform/qt/recent_file_list.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/nav_bar.h"
#include "shell/program_icon.h"
#include "shell/qt_message_sink.h"
#include "shell/shell_state.h"
#include "shell/small_windows.h"

namespace norva {
namespace {

// Counted from when the splash appears, so time spent building the main window is included.
constexpr int kSplashMillis = 2500;
// Only this many command-line arguments are checked for files; later ones are ignored.
constexpr int kMaxArgs = 10;

// Uses the first listed printer when there is no default; with no printers at all the record keeps
// its zeros.
void SnapshotDefaultPrinter() {
  const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
  if (all.isEmpty()) return;
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) info = all.first();
  QPrinter p(info);
  PrinterSettingsRec& r = gPrinterSettings;
  r.Collate = 0;
  r.ColorMode = std::max(1, p.colorMode() == QPrinter::Color ? 2 : 1);
  r.Copies = std::max(1, p.copyCount());
  int duplex = 1;
  switch (p.duplex()) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
      duplex = 2;
      break;
    case QPrinter::DuplexShortSide:
      duplex = 3;
      break;
    // Every duplex mode not matched above, including none, is stored as 1.
    default:
      duplex = 1;
      break;
  }
  r.Duplex = duplex;
  r.Orientation = p.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
  r.PaperBin = 0;
  // Every page size other than A3 is stored as 9.
  r.PaperSize = p.pageLayout().pageSize().id() == QPageSize::A3 ? 8 : 9;
  r.PrintQuality = 0;
  r.DeviceName = info.printerName().toStdString();
  // Port is cleared, and the *Len fields are not set here.
  r.Port.clear();
  r.DriverName = info.makeAndModel().toStdString();
}

}  // namespace

// Empty before the QCoreApplication exists, since applicationDirPath needs the instance.
std::string ProgramFolder() {
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath().toStdString()
                                      : std::string();
}

std::string AlreadyRunningMessage() {
  // The comment of the program's version information is its product name.
  return "既にノルヴァが起動しています。\n同時に複数起動する事は出来ません。";
}

bool InstallQtJapanese() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  // A second call finds the installed translator and returns at once; if the application deletes
  // it, the pointer goes null and a later call loads it again.
  static QPointer<QTranslator> installed;  // goes with the application
  if (installed) return true;
  auto* qt = new QTranslator(app);
  if (!qt->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Deleted at once so no unloaded translator stays parented to the application.
    delete qt;
    return false;
  }
  QCoreApplication::installTranslator(qt);
  installed = qt;
  return true;
}

// Trace of `a "b c" d`: "a" opens an unquoted argument that takes the blank, the quote ends it as
// "a ", then "b c" and "d" follow, giving {"", "a ", "b c", "d"}.
std::vector<std::string> ParseCommandLine(const std::string& line, int maxArgs) {
  std::vector<std::string> args(1);
  bool inside = false;
  int n = 0;
  for (char c : line) {
    if (!inside) {
      if (c == ' ' || c == '\t') continue;
      // Stops at the start of argument maxArgs+1; the rest of the line is dropped.
      if (n == maxArgs) break;
      ++n;
      inside = true;
      args.emplace_back();
      // An opening quote is not kept; any other first character begins the text.
      if (c != '"') args.back() += c;
    } else if (c == '"') {
      inside = false;
    } else {
      args.back() += c;
    }
  }
  return args;
}

std::vector<std::string> ExistingFileArguments(const std::vector<std::string>& args, int maxArgs) {
  std::vector<std::string> files;
  // A negative maxArgs counts as zero, so no argument is looked at.
  const size_t n = std::min(args.size(), static_cast<size_t>(std::max(0, maxArgs)));
  for (size_t i = 0; i < n; ++i) {
    const QFileInfo fi(QString::fromStdString(args[i]));
    // Folders and missing paths fail isFile and are skipped without a message.
    if (fi.isFile()) files.push_back(fi.absoluteFilePath().toStdString());
  }
  return files;
}

std::unique_ptr<QLockFile> LockSingleInstance() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  auto lock = std::make_unique<QLockFile>(folder + "/" + kProgramTitle + ".lock");
  // Timeout 0: fails at once instead of waiting for the other run to finish.
  if (!lock->tryLock(0)) return nullptr;
  // Another session of the user with a runtime folder of its own runs as
  // well: a work folder shared with it would be emptied under it.
  SetWorkFolderBase(folder.toStdString());
  return lock;
}

std::string PrepareWorkFolder() {
  const std::string dir = PrivateWorkFolder();
  DeleteFolderTree(dir, false);
  return dir;
}

void PrepareStyleFolder(const std::string& styleDir, const std::string& programDir) {
  QDir().mkpath(QString::fromStdString(styleDir));
  // The user's report style and its style sheet live together here.
  for (const char* name : {"/style.dat", "/style.sty"}) {
    const QString target = QString::fromStdString(styleDir) + name;
    const QString source = QString::fromStdString(programDir) + name;
    // A file already in styleDir is never overwritten, so the user's edited style stays across
    // starts; a failed copy is ignored.
    if (!QFileInfo::exists(target) && QFileInfo::exists(source)) QFile::copy(source, target);
  }
}

void AppShutdown() {
  mdiMain* m = MainWindow();
  // The main window is left open; every other visible top-level window closes before the work
  // folder goes.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != m && w->isVisible()) w->close();
  // Skipped when start-up never set the work folder.
  if (!PrnWorkDir.empty() && PathExistsNoFollow(PrnWorkDir)) DeleteFolderTree(PrnWorkDir, true);
  if (auto core = GetAppCore()) core->SaveStdProfileSettings();
  gAppCore.reset();
}

int NorvaMain(int argc, char* argv[], const std::function<void()>& registerWindows) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("TAQ");
  QApplication::setApplicationName(kProgramTitle);
  QApplication::setWindowIcon(ProgramIcon());
  SetMessageSink(&QtSink());
  // The program speaks Japanese; without Qt's translations its dialogs stay usable in English.
  InstallQtJapanese();
  RegisterQtPictureSaver();
  // Registration needs the QApplication, so it runs after it exists and before any window is
  // shown.
  if (registerWindows) registerWindows();

  // Taken before PrepareWorkFolder because LockSingleInstance sets the work folder's base.
  const std::unique_ptr<QLockFile> lock = LockSingleInstance();
  if (!lock) {
    Ask(AlreadyRunningMessage(), MsgIcon::Information, MsgButtons::Ok);
    // A second run only shows the message and exits with 0.
    return 0;
  }
  QApplication::processEvents();

  try {
    PrnWorkDir = PrepareWorkFolder();
  } catch (const TempFileError& e) {
    Ask(std::string("作業フォルダを作成できません。\n(") + e.what() + ")", MsgIcon::Critical,
        MsgButtons::Ok);
    return 1;
  }
  PrnStyleDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
  PrepareStyleFolder(PrnStyleDir, ProgramFolder());
  SnapshotDefaultPrinter();

  gAppCore = std::make_shared<CAppCore>();
  gAppCore->Initialize(kProgramTitle);
  gAppCore->SetRegistryKey("TAQ");

  auto* splash = new frmSplash;
  // The splash deletes itself when closed, so a later close goes through the QPointer, which is
  // null once it is gone.
  splash->setAttribute(Qt::WA_DeleteOnClose);
  splash->cmdOK->hide();
  splash->show();
  QPointer<frmSplash> splashRef(splash);
  QApplication::processEvents();
  QElapsedTimer t0;
  t0.start();

  mdiMain main;
  SetMainWindow(&main);
  QtSink().SetOwner(&main);

  gNavLock = false;
  ReleaseAllDocuments();

  gAppCore->LoadStdProfileSettings(5);
  // Ties each of the six recent-file menu entries, 0 to 5, to the core before RecentMenuUpdate
  // fills them.
  for (int16_t i = 0; i <= 5; ++i) gAppCore->RecentMenu(i, main.mnuRecent[i]);
  gAppCore->m_pRecentFileList->ToolbarMenu(main.openMenu);
  gAppCore->RecentMenuUpdate();

  // Handles events in 20 ms slices with 10 ms sleeps so the splash keeps painting until the time
  // is up.
  while (t0.elapsed() < kSplashMillis) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  if (splashRef) splashRef->close();
  main.ShowAtStart();
  // The bar goes into the document area once the window has its layout.
  QApplication::processEvents();
  main.nav->show();
  main.nav->PlaceAtOwner();
  QApplication::processEvents();

  std::vector<std::string> args;
  // argv[0] is skipped; each argument is decoded from the local 8-bit encoding before becoming a
  // UTF-8 std::string.
  for (int i = 1; i < argc; ++i) args.push_back(QString::fromLocal8Bit(argv[i]).toStdString());
  const std::vector<std::string> files = ExistingFileArguments(args, kMaxArgs);
  if (files.empty()) {
    main.mnuFile_Click(0);
  } else {
    for (const std::string& f : files) {
      try {
        // Each file is opened on its own, so one that fails shows a warning and the rest still
        // open.
        OpenDocumentFile(f);
      } catch (const std::exception& e) {
        Ask(std::string("ファイルを開けません。\n(") + e.what() + ")", MsgIcon::Warning,
            MsgButtons::Ok);
      }
    }
  }
  const int rc = QApplication::exec();
  if (!main.shutDown()) AppShutdown();
  // The main window is a local about to be destroyed, so the global pointers to it are cleared
  // first.
  SetMainWindow(nullptr);
  QtSink().SetOwner(nullptr);
  return rc;
}

}  // namespace norva
