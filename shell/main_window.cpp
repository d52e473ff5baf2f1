/*
 * Serves as the program's main window: it builds the menus, the toolbar, the title strip, the
 * document area and the side panel of summaries, and routes each command to the file, report and
 * tool-window functions. Document sub-windows are ScreenWindow objects whose key is looked up in
 * gDocuments, and activating one hands its document to FormActivate. The navigation bar is watched
 * through an event filter so the document area can keep a strip free for it, and placement helpers
 * fit windows into the area left beside it. Dropped document files are opened, and closing asks
 * every document before shutting down.
 */
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "document/document.h"
#include "document/document_collection.h"
#include "platform/controls/control_array.h"
#include "shell/calculation.h"
#include "shell/command_state.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/nav_bar.h"
#include "shell/screen.h"
#include "shell/shell_state.h"
#include "shell/small_windows.h"
#include "shell/startup.h"

namespace norva {
namespace {
// The window MainWindow() returns: set by the first mdiMain built (unless SetMainWindow set one
// before) and cleared by the destructor only when it still points at that window.
mdiMain* gMain = nullptr;

// Adds a menu item whose object name is built by ArrayMemberName from the array name and slot, so
// items can be found by their array-style name; single items pass -1 as the slot.
QAction* Item(QMenu* menu, const char* name, int index, const char* caption) {
  QAction* a = menu->addAction(QString::fromUtf8(caption));
  a->setObjectName(ArrayMemberName(QString::fromLatin1(name), index));
  return a;
}

// Separators get array names too, because they fill slots of the same arrays (mnuFile[6],
// mnuRecent[5], mnuCommand[6]).
QAction* Separator(QMenu* menu, const char* name, int index) {
  QAction* a = menu->addSeparator();
  a->setObjectName(ArrayMemberName(QString::fromLatin1(name), index));
  return a;
}

// The documents' area, which can keep a strip at its right free of documents.
class DocumentMdiArea final : public QMdiArea {
 public:
  using QMdiArea::QMdiArea;
  // The free strip is the right viewport margin; SetRightStrip only sets the margins when the
  // width changes, since every move or resize of the navigation bar sets it again.
  int RightStrip() const { return viewportMargins().right(); }
  void SetRightStrip(int width) {
    if (RightStrip() != width) setViewportMargins(0, 0, width, 0);
  }
};

// Sub-window of a document, or null.
std::shared_ptr<CDocument> DocumentOf(QMdiSubWindow* w) {
  // Only ScreenWindow sub-windows carry a document key, and an ItemIndex below 1 is taken as the
  // key not being in gDocuments, so tool windows and windows of closed documents give null.
  auto* sw = qobject_cast<ScreenWindow*>(w);
  if (!sw || gDocuments.ItemIndex(sw->DocKey()) < 1) return nullptr;
  return gDocuments.Item(sw->DocKey());
}
}  // namespace

mdiMain* MainWindow() { return gMain; }
void SetMainWindow(mdiMain* w) { gMain = w; }

mdiMain::mdiMain(QWidget* parent) : QMainWindow(parent) {
  setObjectName("mdiMain");
  setWindowTitle(QStringLiteral("ノルヴァ - NorvaV4"));
  setAcceptDrops(true);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kMinimumWidth, kMinimumHeight);
  // A window built while another is registered leaves gMain as it is.
  if (!gMain) gMain = this;
  BuildMenus();
  BuildToolbar();
  BuildPanels();

  // Three cases: a document window takes over the active document; another non-null window changes
  // nothing; null means the front window went away.
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
    GuardedCall([&] {
      if (auto doc = DocumentOf(w)) {
        FormActivate(*doc);
        return;
      }
      if (w) return;
      // No window active (the one in front was closed): the window beneath
      // it comes forward, else no document.
      const auto stack = mdiArea->subWindowList(QMdiArea::StackingOrder);
      // StackingOrder lists the topmost window last, so walking in reverse finds the highest
      // visible document window; activating it runs this handler again with that window.
      for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->isVisible() && DocumentOf(*it)) {
          mdiArea->setActiveSubWindow(*it);
          return;
        }
      }
      // The active key and command state are cleared only when no document is left; documents
      // whose windows are all hidden keep the previous state.
      if (gDocuments.Count() == 0) {
        gActiveKey.clear();
        UpdateCommandState(nullptr);
      }
    });
  });

  // Loading: the navigation bar, with the screen commands disabled until a
  // document is active.
  nav = new frmNav(this);
  nav->installEventFilter(this);
  // The design-data button starts disabled and not bold, as no document is active yet.
  cmdIniData->setEnabled(false);
  QFont f = cmdIniData->font();
  f.setBold(false);
  cmdIniData->setFont(f);
  // The six screen tabs and their six command items start disabled; slot 6 is a separator, and
  // slot 7 (the dimension view) and the tool button are disabled separately.
  for (int i = 0; i < 6; ++i) {
    nav->optTab[i]->setEnabled(false);
    mnuCommand[i]->setEnabled(false);
  }
  nav->cmdTool->setEnabled(false);
  mnuCommand[7]->setEnabled(false);
  UpdateCommandState(nullptr);
}

// The filter is removed first, so show, hide or resize events of the bar during destruction no
// longer reach ReserveNavigationStrip.
mdiMain::~mdiMain() {
  nav->removeEventFilter(this);
  if (gMain == this) gMain = nullptr;
}

void mdiMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  static const char* const kMain[6] = {"ﾌｧｲﾙ(&F)",   "表示(&V)",   "コマンド(&C)",
                                       "ツール(&T)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"};
  // Each top menu is named "mnuMain[i]" by hand, in the same form as the names Item builds.
  for (int i = 0; i < 6; ++i) {
    mnuMain[i] = bar->addMenu(QString::fromUtf8(kMain[i]));
    mnuMain[i]->setObjectName(QStringLiteral("mnuMain[%1]").arg(i));
  }

  QMenu* file = mnuMain[0];
  static const char* const kFile[6] = {"新規作成(&N)",          "コピーして作成(&C)",
                                       "ファイルを開く(&O)...", "閉じる(&E)",
                                       "上書き保存(&S)",        "名前を付けて保存(&A)..."};
  // Items 0 to 5 pass their slot to mnuFile_Click, which maps it to the file command.
  for (int i = 0; i < 6; ++i) {
    mnuFile[i] = Item(file, "mnuFile", i, kFile[i]);
    connect(mnuFile[i], &QAction::triggered, this, [this, i] { mnuFile_Click(i); });
  }
  mnuFile[6] = Separator(file, "mnuFile", 6);
  static const char* const kPrint[3] = {"印刷プレビュー(&V)...", "印刷(&P)...",
                                        "プリンタ設定(&R)..."};
  for (int i = 0; i < 3; ++i) {
    mnuPrint[i] = Item(file, "mnuPrint", i, kPrint[i]);
    connect(mnuPrint[i], &QAction::triggered, this, [this, i] { mnuPrint_Click(i); });
  }
  mnuPrint[3] = Separator(file, "mnuPrint", 3);
  mnuWord[0] = Item(file, "mnuWord", 0, "Microsoft(R) Wordへ出力(&W)...");
  // The export item passes -1, which mnuPrint_Click turns into report mode 2.
  connect(mnuWord[0], &QAction::triggered, this, [this] { mnuPrint_Click(-1); });
  mnuWord[1] = Separator(file, "mnuWord", 1);
  // The five recent-file slots start hidden and without captions; slot i opens recent position i
  // through mnuRecent_Click. Their separator, slot 5, starts hidden as well.
  for (int i = 0; i < 5; ++i) {
    mnuRecent[i] = Item(file, "mnuRecent", i, "");
    mnuRecent[i]->setVisible(false);
    connect(mnuRecent[i], &QAction::triggered, this, [this, i] { mnuRecent_Click(i); });
  }
  mnuRecent[5] = Separator(file, "mnuRecent", 5);
  mnuRecent[5]->setVisible(false);
  mnuExit = Item(file, "mnuExit", -1, "終了(&Q)");
  // Exit calls close(), so it goes through closeEvent with its running-calculation check and its
  // save questions.
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);

  static const char* const kView[4] = {"タイトルバー", "ﾂｰﾙﾊﾞｰ", "ﾃﾞｰﾀ概要", "ﾅﾋﾞｹﾞｰｼｮﾝﾊﾞｰ"};
  // The view items start checked because all four parts they toggle are shown at start.
  for (int i = 0; i < 4; ++i) {
    mnuView[i] = Item(mnuMain[1], "mnuView", i, kView[i]);
    mnuView[i]->setCheckable(true);
    mnuView[i]->setChecked(true);
    // The check mark is set by the handler from the new visibility.
    connect(mnuView[i], &QAction::triggered, this, [this, i] { mnuView_Click(i); });
  }

  static const char* const kCommand[6] = {"基本条件", "形状寸法",     "安定計算条件",
                                          "荷重条件", "安定計算結果", "応力度計算結果"};
  // The six screen items are checkable; mnuCommand_Click resets every mark from the screen
  // actually shown.
  for (int i = 0; i < 6; ++i) {
    mnuCommand[i] = Item(mnuMain[2], "mnuCommand", i, kCommand[i]);
    mnuCommand[i]->setCheckable(true);
    connect(mnuCommand[i], &QAction::triggered, this, [this, i] { mnuCommand_Click(i); });
  }
  mnuCommand[6] = Separator(mnuMain[2], "mnuCommand", 6);
  mnuCommand[7] = Item(mnuMain[2], "mnuCommand", 7, "く体寸法図");
  connect(mnuCommand[7], &QAction::triggered, this, [this] { mnuCommand_Click(7); });

  mnuExport[0] = Item(mnuMain[3], "mnuExport", 0, "数量表の作成(&K)...");
  mnuExport[1] = Item(mnuMain[3], "mnuExport", 1, "標準断面図出力(&L)...");
  for (int i = 0; i < 2; ++i)
    connect(mnuExport[i], &QAction::triggered, this, [this, i] { mnuExport_Click(i); });
  mnuToolSep = Separator(mnuMain[3], "mnuToolSep", -1);
  mnuPrnStyle = Item(mnuMain[3], "mnuPrnStyle", -1, "印刷書式の確認・変更");
  connect(mnuPrnStyle, &QAction::triggered, this, [this] {
    if (Windows().printStyle) GuardedCall([this] { Windows().printStyle(PrnStyleDir, this); });
  });
  // The item is enabled according to whether Windows().printStyle is set when the menus are built;
  // its handler checks again before calling.
  mnuPrnStyle->setEnabled(static_cast<bool>(Windows().printStyle));

  static const char* const kWindow[5] = {"ｱｲｺﾝの整理(&A)", "重ねて表示(&C)", "上下に並べて表示(&H)",
                                         "左右に並べて表示(&T)", "全て最小化(&M)"};
  for (int i = 0; i < 5; ++i) {
    mnuWindow[i] = Item(mnuMain[4], "mnuWindow", i, kWindow[i]);
    connect(mnuWindow[i], &QAction::triggered, this, [this, i] { mnuWindow_Click(i); });
  }
  // The numbered list of open windows is rebuilt each time the Window menu opens.
  connect(mnuMain[4], &QMenu::aboutToShow, this, [this] { FillWindowMenu(); });

  mnuTaq[0] = Item(mnuMain[5], "mnuTaq", 0, "お問合せ(&Q)");
  mnuTaq[1] = Item(mnuMain[5], "mnuTaq", 1, "プログラム情報(&P)");
  // No contact or web address is published for this program yet.
  mnuTaq[0]->setEnabled(false);
  mnuTaq[1]->setEnabled(false);
  mnuTaq[2] = Separator(mnuMain[5], "mnuTaq", 2);
  mnuVersion = Item(mnuMain[5], "mnuVersion", -1, "ﾊﾞｰｼﾞｮﾝ情報(&A)");
  connect(mnuVersion, &QAction::triggered, this, [this] {
    frmAbout about(this);
    about.exec();
  });
}

void mdiMain::BuildToolbar() {
  tlbFile = addToolBar(QStringLiteral("ﾂｰﾙﾊﾞｰ"));
  tlbFile->setObjectName("tlbFile");
  tlbFile->setMovable(false);
  // Captions beside small pictures: one line of height, so that the screens
  // keep their room on a laptop.
  tlbFile->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  tlbFile->setIconSize(QSize(20, 20));
  struct Button {
    const char* key;
    const char* text;
    QStyle::StandardPixmap icon;
    bool separatorBefore;
  };
  // The array order is the toolbar order; separatorBefore puts a separator in front of a button.
  // Every button reports its key to tlbFile_ButtonClick.
  static const Button kButtons[] = {
      {"NEW", "新規作成", QStyle::SP_FileIcon, false},
      {"COPY", "コピーして開く", QStyle::SP_FileDialogNewFolder, false},
      {"OPEN", "ファイルを開く", QStyle::SP_DialogOpenButton, true},
      {"SAVE", "保存", QStyle::SP_DialogSaveButton, true},
      {"PRINT", "印刷", QStyle::SP_ComputerIcon, true},
      {"PREVIEW", "印刷プレビュー", QStyle::SP_FileDialogContentsView, false},
      {"WORD", "Microsoft Wordへ出力", QStyle::SP_FileDialogDetailedView, false},
      {"SXF", "標準断面図出力", QStyle::SP_DriveFDIcon, true},
  };
  for (const Button& b : kButtons) {
    if (b.separatorBefore) tlbFile->addSeparator();
    const QString key = QString::fromLatin1(b.key);
    QAction* a = new QAction(style()->standardIcon(b.icon), QString::fromUtf8(b.text), this);
    a->setObjectName(key);
    a->setToolTip(QString::fromUtf8(b.text));
    connect(a, &QAction::triggered, this, [this, key] { tlbFile_ButtonClick(key); });
    buttons.insert(key, a);
    // OPEN becomes a split button: its main part runs the action, and its arrow shows openMenu,
    // whose entries carry an int that OpenMenuClick takes as a 1-based recent position.
    if (key == "OPEN") {
      openButton = new QToolButton(tlbFile);
      openButton->setObjectName("tlbFile.OPEN");
      openButton->setDefaultAction(a);
      openButton->setPopupMode(QToolButton::MenuButtonPopup);
      // The split button is a widget of its own and does not follow the toolbar's style and icon
      // size, so they are copied.
      openButton->setToolButtonStyle(tlbFile->toolButtonStyle());
      openButton->setIconSize(tlbFile->iconSize());
      openMenu = new QMenu(openButton);
      openMenu->setObjectName("OPEN.menu");
      openButton->setMenu(openMenu);
      connect(openMenu, &QMenu::triggered, this,
              [this](QAction* entry) { OpenMenuClick(entry->data().toInt()); });
      tlbFile->addWidget(openButton);
    } else {
      tlbFile->addAction(a);
    }
  }
}

void mdiMain::BuildPanels() {
  // Layout: the title strip on top, and under it a row holding the document area (stretch 1) and
  // the 270-pixel side panel.
  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);

  picTitle = new QWidget(central);
  picTitle->setObjectName("picTitle");
  picTitle->setFixedHeight(40);
  picTitle->setAutoFillBackground(true);
  QPalette pal = picTitle->palette();
  pal.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x6e));
  picTitle->setPalette(pal);
  auto* titleLay = new QHBoxLayout(picTitle);
  titleLay->setContentsMargins(12, 2, 12, 2);
  auto* imgTitle = new QLabel(QStringLiteral("ノルヴァ"), picTitle);
  imgTitle->setObjectName("imgTitle");
  imgTitle->setStyleSheet(QStringLiteral("color: white; font-size: 18pt; font-weight: bold;"));
  auto* sub = new QLabel(QStringLiteral("重力式擁壁の設計計算"), picTitle);
  sub->setStyleSheet(QStringLiteral("color: #dfe7f5; font-size: 10pt;"));
  titleLay->addWidget(imgTitle);
  titleLay->addSpacing(16);
  titleLay->addWidget(sub);
  titleLay->addStretch(1);
  outer->addWidget(picTitle);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  mdiArea = new DocumentMdiArea(central);
  mdiArea->setObjectName("mdiArea");
  mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  body->addWidget(mdiArea, 1);

  picResAbout = new QWidget(central);
  picResAbout->setObjectName("picResAbout");
  picResAbout->setFixedWidth(270);
  auto* side = new QVBoxLayout(picResAbout);
  side->setContentsMargins(4, 4, 4, 4);

  auto* picIniData = new QWidget(picResAbout);
  picIniData->setObjectName("picIniData");
  auto* iniLay = new QVBoxLayout(picIniData);
  iniLay->setContentsMargins(0, 0, 0, 0);
  auto* lblIniData = new QLabel(QStringLiteral("設計初期条件"), picIniData);
  lblIniData->setObjectName("lblIniData");
  lblIniData->setStyleSheet(QStringLiteral("font-weight: bold;"));
  txtDataName = new QLineEdit(picIniData);
  txtDataName->setObjectName("txtDataName");
  txtDataName->setReadOnly(true);
  vsdIniData = new CanvasWidget(picIniData);
  vsdIniData->setObjectName("vsdIniData");
  vsdIniData->setFixedHeight(kIniDataHeight);
  vsdIniData->canvas().SetMetrics(QtTextMetrics::Shared());
  cmdIniData = new QPushButton(QStringLiteral("設計初期条件の変更"), picIniData);
  cmdIniData->setObjectName("cmdIniData");
  // Opens the design-data form of the active document with mode 1; nothing happens when no
  // document is active.
  connect(cmdIniData, &QPushButton::clicked, this, [] {
    GuardedCall([] {
      if (auto doc = ActiveDocument()) ShowIniForm(*doc, 1);
    });
  });
  iniLay->addWidget(lblIniData);
  iniLay->addWidget(txtDataName);
  iniLay->addWidget(vsdIniData);
  iniLay->addWidget(cmdIniData);
  side->addWidget(picIniData);

  auto* picAntRes = new QWidget(picResAbout);
  picAntRes->setObjectName("picAntRes");
  auto* resLay = new QVBoxLayout(picAntRes);
  resLay->setContentsMargins(0, 8, 0, 0);
  auto* lblRes = new QLabel(QStringLiteral("安定計算結果概要"), picAntRes);
  lblRes->setObjectName("lblResAboutTitl");
  lblRes->setStyleSheet(QStringLiteral("font-weight: bold;"));
  vsvAntRes = new QScrollArea(picAntRes);
  vsvAntRes->setObjectName("vsvAntRes");
  vsvAntRes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The canvas keeps its own size inside the scroll area; the area is filtered so that a resize
  // redraws the result summary for its new width.
  vsvAntRes->setWidgetResizable(false);
  vsdAntRes = new CanvasWidget;
  vsdAntRes->setObjectName("vsdAntRes");
  vsdAntRes->canvas().SetMetrics(QtTextMetrics::Shared());
  vsvAntRes->setWidget(vsdAntRes);
  vsvAntRes->setBackgroundRole(QPalette::Base);
  vsvAntRes->installEventFilter(this);
  cmdAntResApply = new QPushButton(QStringLiteral("安定計算結果更新"), picAntRes);
  cmdAntResApply->setObjectName("cmdAntResApply");
  connect(cmdAntResApply, &QPushButton::clicked, this, [] { cmdAntResApply_Click(); });
  resLay->addWidget(lblRes);
  resLay->addWidget(vsvAntRes, 1);
  resLay->addWidget(cmdAntResApply);
  side->addWidget(picAntRes, 1);

  body->addWidget(picResAbout);
  outer->addLayout(body, 1);
  setCentralWidget(central);
}

// The index is the mnuFile slot. Close and Save work on the active document inside the called
// functions; Save As is skipped when no document is active. Slot 6, the separator, falls to
// default.
void mdiMain::mnuFile_Click(int index) {
  GuardedCall([&] {
    switch (index) {
      case 0:
        NewDocument();
        break;
      case 1:
        CopyNewDocument();
        break;
      case 2:
        OpenDocumentDialog();
        break;
      case 3:
        CloseActiveDocument();
        break;
      case 4:
        SaveDocument();
        break;
      case 5:
        if (auto doc = ActiveDocument()) SaveDocumentAs(*doc);
        break;
      default:
        break;
    }
  });
}

// Printer setup (slot 2) needs no document and is handled first. Preview (0) runs report mode 1,
// print (1) mode 0, and the export item (-1) mode 2; any other index does nothing.
void mdiMain::mnuPrint_Click(int index) {
  GuardedCall([&] {
    if (index == 2) {
      PrinterSetup();
      return;
    }
    int16_t mode;
    switch (index) {
      case 0:
        mode = 1;
        break;
      case 1:
        mode = 0;
        break;
      case -1:
        mode = 2;
        break;
      default:
        return;
    }
    if (auto doc = ActiveDocument()) RunReportCommand(*doc, mode, this);
  });
}

// Also reached from OpenMenuClick with entry - 1, so an entry of 0 gives -1 and, like slot 5, is
// ignored.
void mdiMain::mnuRecent_Click(int index) {
  if (index < 0 || index > 4) return;  // the separator
  GuardedCall([&] { OpenRecentFile(static_cast<int16_t>(index)); });
}

void mdiMain::OpenMenuClick(int entry) { mnuRecent_Click(entry - 1); }

// Flips the part's visibility with isHidden, then sets the mark from the new state; a minimized
// navigation bar is not hidden, so the first choice hides it.
void mdiMain::mnuView_Click(int index) {
  QWidget* target = nullptr;
  switch (index) {
    case 0:
      target = picTitle;
      break;
    case 1:
      target = tlbFile;
      break;
    case 2:
      target = picResAbout;
      break;
    case 3:
      target = nav;
      break;
    default:
      return;
  }
  target->setVisible(target->isHidden());
  mnuView[index]->setChecked(!target->isHidden());
}

// Slots 0 to 5 select the tab and run the bar's own click handler, as a click on the bar would.
// shown is -1 without an active screen, which clears every mark. Slot 7 opens the dimension view;
// slot 6 is the separator.
void mdiMain::mnuCommand_Click(int index) {
  if (index >= 0 && index <= 5) {
    if (!nav) return;
    nav->SelectTab(index);
    nav->optTab_Click(index);
    // Choosing an item toggles its check; the mark belongs to the screen shown,
    // also when that screen was chosen again and nothing was activated.
    auto doc = ActiveDocument();
    const int shown = doc && doc->DataForm ? doc->DataForm->No() : -1;
    for (int i = 0; i <= 5; ++i) mnuCommand[i]->setChecked(i == shown);
    return;
  }
  if (index == 7 && Windows().dimensionView) GuardedCall([this] { Windows().dimensionView(this); });
}

// The sheet-options dialog is shown first (sheet true for slot 1), and only a result of 1 goes on:
// slot 0 to the quantity table, slot 1 to the section-sheet preview.
void mdiMain::mnuExport_Click(int index) {
  GuardedCall([&] {
    auto doc = ActiveDocument();
    if (!doc || !Windows().sheetOptions) return;
    const bool sheet = index == 1;
    if (Windows().sheetOptions(*doc, sheet, this) != 1) return;
    if (index == 0 && Windows().quantityTable) Windows().quantityTable(*doc, this);
    if (index == 1 && Windows().sheetPreview) Windows().sheetPreview(*doc, this);
  });
}

// Places minimized windows in one row along the bottom of the viewport, 180 pixels apart; three
// such windows land at x 0, 180 and 360, each at y = viewport height - 32.
void mdiMain::ArrangeIcons() {
  const int h = 32, w = 180;
  int x = 0;
  const int y = mdiArea->viewport()->height() - h;
  for (QMdiSubWindow* s : mdiArea->subWindowList()) {
    if (!s->isMinimized()) continue;
    s->move(x, y);
    x += w;
  }
}

// Only visible, unminimized windows take part, in sub-window order, with the active one moved to
// the end.
void mdiMain::Cascade() {
  // The active window comes last, on top of the others.
  QMdiSubWindow* active = mdiArea->activeSubWindow();
  QList<QMdiSubWindow*> list;
  for (QMdiSubWindow* s : mdiArea->subWindowList())
    if (s != active && s->isVisible() && !s->isMinimized()) list << s;
  if (active && active->isVisible() && !active->isMinimized()) list << active;
  const QRect area = DocumentArea();
  for (int i = 0; i < list.size(); ++i) {
    QMdiSubWindow* s = list[i];
    s->showNormal();
    // A title bar (with its frame) down from the window behind, so that its
    // title stays in sight and takes a click, even where the area then holds
    // less than a whole screen (what is above the step buttons scrolls); from
    // the top left again after eight. Across as far, where the area leaves
    // the screen its width: a screen scrolled across hides its 次へ.
    const int down = s->contentsRect().top() * (i % 8);
    const auto* screen = qobject_cast<ScreenWindow*>(s);
    // room is how far the area is wider than the screen's least width; other windows use down, so
    // they step across as far as down. Example: frame top 30 and i = 2 give down 60; area width
    // 1000 and LeastWidth 960 give across 40. A LeastWidth above the area width gives across 0.
    const int room = screen ? area.width() - screen->LeastWidth() : down;
    const int across = std::clamp(room, 0, down);
    s->setGeometry(PlaceDocumentWindow(area.topLeft() + QPoint(across, down),
                                       area.size() - QSize(across, down)));
    s->raise();
  }
  // Activating the last window keeps the formerly active one active and on top.
  if (!list.isEmpty()) mdiArea->setActiveSubWindow(list.back());
}

// Gives each of n visible, unminimized windows a 1/n slice of the whole viewport, not of
// DocumentArea; 1000 pixels for three windows side by side give x 0, 333 and 666, each 333 wide.
void mdiMain::Tile(bool sideBySide) {
  QList<QMdiSubWindow*> list;
  for (QMdiSubWindow* s : mdiArea->subWindowList())
    if (s->isVisible() && !s->isMinimized()) list << s;
  if (list.isEmpty()) return;
  const QSize area = mdiArea->viewport()->size();
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* s = list[i];
    s->showNormal();
    if (sideBySide)
      s->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
    else
      s->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
  }
}

void mdiMain::mnuWindow_Click(int index) {
  switch (index) {
    case 0:
      ArrangeIcons();
      break;
    case 1:
      Cascade();
      break;
    // The captions say how the windows end up: 上下 one above the other,
    // 左右 side by side.
    case 2:
      Tile(false);
      break;
    case 3:
      Tile(true);
      break;
    case 4:
      // Minimizes every sub-window and the navigation bar, then lines the sub-windows up at the
      // bottom.
      for (QMdiSubWindow* s : mdiArea->subWindowList()) s->showMinimized();
      if (nav) nav->showMinimized();
      // Every other open window of the program too: the help window, the
      // dimensioned view and any other tool window.
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || w == nav || !w->isVisible() || qobject_cast<QMenu*>(w)) continue;
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        w->showMinimized();
      }
      ArrangeIcons();
      break;
    default:
      break;
  }
}

// The entries added last time, its separator included, are removed and deleted later, not at once,
// since this runs while the menu is about to show.
void mdiMain::FillWindowMenu() {
  for (QAction* a : windowListActions_) {
    mnuMain[4]->removeAction(a);
    a->deleteLater();
  }
  windowListActions_.clear();
  const auto list = mdiArea->subWindowList();
  if (list.isEmpty()) return;
  windowListActions_ << mnuMain[4]->addSeparator();
  int n = 1;
  for (QMdiSubWindow* s : list) {
    // "&n" makes the number the entry's access key; a menu with no sub-windows gets no separator
    // or entries.
    QAction* a = mnuMain[4]->addAction(QStringLiteral("&%1 %2").arg(n++).arg(s->windowTitle()));
    a->setCheckable(true);
    a->setChecked(s == mdiArea->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, s] { mdiArea->setActiveSubWindow(s); });
    windowListActions_ << a;
  }
}

// The key is compared in upper case; unknown keys do nothing. Each button runs the same handler
// and slot as its menu item, so both behave alike.
void mdiMain::tlbFile_ButtonClick(const QString& keyIn) {
  const QString key = keyIn.toUpper();
  if (key == "NEW")
    mnuFile_Click(0);
  else if (key == "COPY")
    mnuFile_Click(1);
  else if (key == "OPEN")
    mnuFile_Click(2);
  else if (key == "SAVE")
    mnuFile_Click(4);
  else if (key == "PRINT")
    mnuPrint_Click(1);
  else if (key == "PREVIEW")
    mnuPrint_Click(0);
  else if (key == "WORD")
    mnuPrint_Click(-1);
  else if (key == "SXF")
    mnuExport_Click(1);
}

// The viewport rectangle in its own coordinates, cut off one pixel left of the navigation bar when
// the bar is shown, overlaps it and starts right of its left edge. Example: a 1200-wide viewport
// with the bar from x 1000 gives right 999, width 1000. A bar covering the left edge leaves the
// area whole.
QRect mdiMain::DocumentArea() const {
  const QWidget* view = mdiArea->viewport();
  QRect area(QPoint(0, 0), view->size());
  if (nav && nav->isVisible() && !nav->isMinimized()) {
    const QRect frame = nav->frameGeometry();
    const QRect bar(view->mapFromGlobal(frame.topLeft()), frame.size());
    if (bar.intersects(area) && bar.left() > area.left()) area.setRight(bar.left() - 1);
  }
  return area;
}

// The size is first bounded to the area, so moving back inside always fits. Example: at (900, 0)
// wanting 400×300 in a 1000×800 area, the right edge 1299 moves to 999, giving left 600.
QRect mdiMain::PlaceDocumentWindow(QPoint at, QSize want) const {
  const QRect area = DocumentArea();
  const QSize size = want.boundedTo(area.size());
  QRect r(at, size);
  if (!area.contains(r)) {
    // Pushed back inside from the right and the bottom, never past the top left.
    r.moveRight(std::min(r.right(), area.right()));
    r.moveBottom(std::min(r.bottom(), area.bottom()));
    r.moveLeft(std::max(r.left(), area.left()));
    r.moveTop(std::max(r.top(), area.top()));
  }
  return r;
}

// Steps 24 pixels down and across per position, starting again after eight, clamped by the smaller
// spare room; position 3 steps 72 unless less room is spare, and no room gives 0. want only limits
// the step: the size asked for is the area less the step.
QRect mdiMain::CascadePlace(int position, QSize want) const {
  const QRect area = DocumentArea();
  const int room = std::min(area.width() - want.width(), area.height() - want.height());
  const int step = std::clamp(room, 0, 24 * (position % 8));
  return PlaceDocumentWindow(area.topLeft() + QPoint(step, step), area.size() - QSize(step, step));
}

// A strip as wide as the bar's frame is kept free only while the bar is shown, not minimized and
// at its own corner place; otherwise documents use the full width.
void mdiMain::ReserveNavigationStrip() {
  const bool inCorner = nav && nav->isVisible() && !nav->isMinimized() && nav->AtPlace();
  static_cast<DocumentMdiArea*>(mdiArea)->SetRightStrip(inCorner ? nav->frameGeometry().width()
                                                                 : 0);
}

// The strip lies right of the viewport inside mdiArea, so the corner is the strip's top right in
// global coordinates.
QPoint mdiMain::NavigationCorner() const {
  const QRect view = mdiArea->viewport()->geometry();
  const int strip = static_cast<const DocumentMdiArea*>(mdiArea)->RightStrip();
  return mdiArea->mapToGlobal(QPoint(view.right() + 1 + strip, view.top()));
}

// The whole available rectangle when it is at least the least size in both directions; otherwise
// the least size at its top left.
QRect mdiMain::StartGeometry(const QRect& available, const QSize& least) {
  if (available.width() >= least.width() && available.height() >= least.height()) return available;
  return {available.topLeft(), least};
}

void mdiMain::ShowAtStart() {
  // The screens are laid out for a window that takes the desktop: any less
  // and the larger ones scroll.
  if (const QScreen* s = screen())
    setGeometry(StartGeometry(s->availableGeometry(), minimumSize()));
  // The geometry set just before is the normal geometry the window returns to when no longer
  // maximized.
  showMaximized();
}

// Only the text after the last dot of the file name counts, compared exactly: "a.nrv" and ".nrv"
// match, "a.NRV" and "a.nrv.bak" do not.
bool mdiMain::IsDocumentFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const int dot = name.lastIndexOf('.');
  return dot >= 0 && name.mid(dot + 1) == QLatin1String("nrv");
}

namespace {
bool HasDocumentFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return false;
  for (const QUrl& u : data->urls())
    if (u.isLocalFile() && mdiMain::IsDocumentFile(u.toLocalFile())) return true;
  return false;
}

// Entering and moving over the window: a copy when a document file is among
// the dragged files.
void AcceptDocumentDrag(QDragMoveEvent* e) {
  if (HasDocumentFile(e->mimeData())) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->ignore();
  }
}
}  // namespace

void mdiMain::dragEnterEvent(QDragEnterEvent* e) { AcceptDocumentDrag(e); }

void mdiMain::dragMoveEvent(QDragMoveEvent* e) { AcceptDocumentDrag(e); }

// The drop is accepted as a copy once it carries URLs; each local document file among them is then
// opened in its own call, and other files are skipped.
void mdiMain::dropEvent(QDropEvent* e) {
  if (!e->mimeData() || !e->mimeData()->hasUrls()) return;
  const QList<QUrl> urls = e->mimeData()->urls();
  e->setDropAction(Qt::CopyAction);
  e->accept();
  for (const QUrl& u : urls) {
    if (!u.isLocalFile() || !IsDocumentFile(u.toLocalFile())) continue;
    const std::string path = u.toLocalFile().toStdString();
    GuardedCall([&] { OpenDocumentFile(path); });
  }
}

// Placing the bar at its owner moves it, which through the event filter also resets the reserved
// strip.
void mdiMain::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // A bar the user has not moved keeps to the corner of the document area, so
  // a smaller window does not bring the summary panel under it.
  if (nav && nav->isVisible() && nav->AtPlace()) nav->PlaceAtOwner();
  // The result drawing follows the width of its viewport.
  RedrawResultSummary();
}

// Any change to the bar's position, size, visibility or window state can change whether it sits at
// its corner, so the strip is worked out again. The base filter still gets the event, so nothing
// is swallowed here.
bool mdiMain::eventFilter(QObject* watched, QEvent* e) {
  if (watched == nav) {
    switch (e->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        ReserveNavigationStrip();
        break;
      default:
        break;
    }
  }
  // The design-data drawing above grows and shrinks with its document; the
  // result drawing follows the room that leaves it.
  if (watched == vsvAntRes && e->type() == QEvent::Resize) RedrawResultSummary();
  return QMainWindow::eventFilter(watched, e);
}

void mdiMain::closeEvent(QCloseEvent* e) {
  // A running calculation refuses the close outright.
  if (CalculationRunning()) {
    e->ignore();
    return;
  }
  // Every document is asked first; a cancel keeps all of them open.
  bool go = true;
  GuardedCall([&] {
    for (QMdiSubWindow* w : mdiArea->subWindowList()) {
      auto doc = DocumentOf(w);
      if (!doc) continue;
      // Each document window is brought forward before its question, so the user sees which
      // document is being asked about.
      mdiArea->setActiveSubWindow(w);
      if (!QuerySaveDocument(*doc)) {
        go = false;
        return;
      }
    }
  });
  if (!go) {
    e->ignore();
    return;
  }
  // Only after every answer allows it are the documents closed and their windows closed by code.
  for (QMdiSubWindow* w : mdiArea->subWindowList()) {
    auto* sw = qobject_cast<ScreenWindow*>(w);
    if (!sw) continue;
    CloseDocument(sw->DocKey());
    sw->CloseByCode();
  }
  // Program shutdown runs next; shutDown_ is set before the event is accepted, and the document
  // collection is emptied last.
  AppShutdown();
  shutDown_ = true;
  e->accept();
  ReleaseAllDocuments();
}

}  // namespace norva
