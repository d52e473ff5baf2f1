// The whole run: DoPreview loaded from the shared library, printing to PDF and
// the preview window; the preview window's commands; the printer record.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "external_tools.h"
#include "renderer/preview_dlg.h"
#include "test_folder.h"
#include "text/cp932.h"
#include "text/report_source.h"
#include "word_output_guard.h"

namespace norva {
namespace {

using DoPreviewFn = int32_t (*)(int32_t, int32_t, const char*, const char*, const char*,
                                const void*);

// pdftotext lays words out by position: runs of blanks become one blank.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

const char* kStyleSheet =
    "$page\r\n{\r\n"
    "    marginHeader:10mm;\r\n    marginFooter:10mm;\r\n    marginTop:20mm;\r\n"
    "    marginBottom:20mm;\r\n    marginLeft:20mm;\r\n    marginRight:20mm;\r\n"
    "    header:ノルヴァ|設計計算書|%d;\r\n    footer:|- %d -|;\r\n"
    "    hdrFontName:ＭＳ ゴシック;\r\n    hdrFontSize:9;\r\n"
    "    pageBorder:4;\r\n    pageBorderColor:0;\r\n    pageBorderStyle:0;\r\n    "
    "pageBorderWidth:2;\r\n"
    "    fontName:ＭＳ 明朝;\r\n    fontSize:10.5;\r\n    fontBold:0;\r\n    fontItalic:0;\r\n"
    "    fontStrikethru:0;\r\n    fontUnderline:0;\r\n"
    "    lineSpacing:120;\r\n    indentLeft:0;\r\n    secno:true;\r\n}\r\n"
    "$h1\r\n{\r\n    fontName:ＭＳ ゴシック;\r\n    fontSize:14;\r\n    fontBold:1;\r\n"
    "    lineSpacing:100;\r\n    indentLeft:0;\r\n}\r\n"
    "$h2\r\n{\r\n    fontName:ＭＳ ゴシック;\r\n    fontSize:12;\r\n"
    "    lineSpacing:100;\r\n    indentLeft:3mm;\r\n}\r\n";

std::string Numbered(const char* prefix, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string(prefix) + " " + std::to_string(i) + "\r\n";
  return s;
}

// Every text-flow feature; the pagination rules give five pages:
// 1 headings and text, 2 after an explicit break, 3 landscape, 4 filler
// lines, 5 the keep-together block that no longer fits on page 4.
std::string ReportMarkup(const std::string& figure) {
  return "<html><body>\r\n"
         "<h1>擁壁の設計</h1>\r\n"
         "本文は明朝体で印字する。&sp;Text&sp;A<sub>1</sub>&sp;and&sp;x<sup>2</sup>.<br>\r\n"
         "<font face=\"ＭＳ ゴシック\" size=2>ゴシック体の行</font><br>\r\n"
         "<indent no=2>字下げした段落です。<br>\r\n</indent>\r\n"
         "<h2>土圧</h2>\r\n"
         "<pre>\r\n    pre  line  one\r\n    pre  line  two\r\n</pre>\r\n"
         "<rp>\r\n"
         "<h2>荷重</h2>\r\n"
         "二ページ目の本文。<br>\r\n"
         "<land><rp>\r\n"
         "横向きのページ。<br>\r\n"
         "<port><rp>\r\n"
         "<pre>\r\n" +
         Numbered("filler", 40) +
         "</pre>\r\n"
         "<protect>\r\n"
         "<pre>\r\n" +
         Numbered("block", 40) +
         "</pre>\r\n"
         "<img src=\"" +
         figure +
         "\" width=50% height=50%>\r\n"
         "図-1&sp;断面図<br>\r\n"
         "</protect>\r\n"
         "おわり<br>\r\n"
         "</body></html>\r\n";
}

class DoPreviewRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    dir = folder.Path();
    stylePath = dir + "/style.dat";
    std::ofstream(stylePath, std::ios::binary) << Utf8ToCp932(kStyleSheet);
    figure = dir + "/fig.svg";
    std::ofstream(figure) << "<svg xmlns='http://www.w3.org/2000/svg' width='100mm' height='50mm' "
                             "viewBox='0 0 100 50'><rect x='1' y='1' width='98' height='48' "
                             "fill='none' stroke='black'/><line x1='0' y1='50' x2='100' y2='0' "
                             "stroke='black'/></svg>";
    markup = Utf8ToCp932(ReportMarkup(figure));
    lib.setFileName(QStringLiteral(NORVA_BIN_DIR "/Ravtek2"));
    if (!lib.load()) GTEST_SKIP() << "Ravtek2 is not built: " << lib.errorString().toStdString();
    doPreview = reinterpret_cast<DoPreviewFn>(lib.resolve("DoPreview"));
    ASSERT_NE(doPreview, nullptr);
  }
  TestFolder folder;
  std::string dir, stylePath, figure, markup;
  QLibrary lib;
  DoPreviewFn doPreview = nullptr;
};

TEST_F(DoPreviewRun, PrintModeWritesThePaginatedPdf) {
  const std::string pdf = dir + "/report.pdf";
  PrinterSettingsRec printer{};
  printer.DeviceName = pdf.c_str();
  printer.Orientation = 1;
  doPreview(0, 1, markup.c_str(), stylePath.c_str(), dir.c_str(), &printer);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(pdf)));

  const std::string info = RunTool("pdfinfo", {"-f", "1", "-l", "9", QString::fromStdString(pdf)});
  EXPECT_NE(info.find("Pages:           5"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  595 x 842 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  842 x 595 pts"), std::string::npos) << info;  // landscape
  EXPECT_NE(info.find("Page    4 size:  595 x 842 pts"), std::string::npos) << info;

  std::vector<std::string> pages;
  for (int p = 1; p <= 5; ++p) {
    pages.push_back(
        Collapsed(RunTool("pdftotext", {"-layout", "-f", QString::number(p), "-l",
                                        QString::number(p), QString::fromStdString(pdf), "-"})));
  }
  const struct {
    int page;
    std::vector<std::string> has, hasNot;
  } want[] = {
      {1,
       {"1. 擁壁の設計", "本文は明朝体で印字する。 Text A", "and x", "ゴシック体の行",
        "字下げした段落です。", "1.1 土圧", "pre line one", "pre line two", "設計計算書",
        "ノルヴァ", "- 1 -"},
       {"荷重"}},
      {2, {"1.2 荷重", "二ページ目の本文。", "- 2 -"}, {"横向き"}},
      {3, {"横向きのページ。", "- 3 -"}, {"filler"}},
      {4, {"filler 0", "filler 39", "- 4 -"}, {"block"}},
      {5, {"block 0", "block 39", "図-1 断面図", "おわり", "- 5 -"}, {"filler"}},
  };
  for (const auto& w : want) {
    const std::string& text = pages[static_cast<size_t>(w.page - 1)];
    for (const std::string& s : w.has)
      EXPECT_NE(text.find(s), std::string::npos) << "page " << w.page << ": " << s << "\n" << text;
    for (const std::string& s : w.hasNot)
      EXPECT_EQ(text.find(s), std::string::npos) << "page " << w.page << ": " << s;
  }
  EXPECT_EQ(Count(pages[3], "filler"), 40u);
  EXPECT_EQ(Count(pages[4], "block"), 40u);

  // Japanese text is set in the mapped IPA faces, embedded.
  const std::string fonts = RunTool("pdffonts", {QString::fromStdString(pdf)});
  EXPECT_NE(fonts.find("IPAMincho"), std::string::npos) << fonts;
  EXPECT_NE(fonts.find("IPAGothic"), std::string::npos) << fonts;
}

TEST_F(DoPreviewRun, PreviewModeShowsAndPagesThroughTheReport) {
  std::vector<std::string> titles;
  const std::string nested = dir + "/nested.pdf";
  const QString shot = QString::fromStdString(dir + "/preview_page2.png");
  QTimer timer;
  int ticks = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (++ticks > 600) {  // 30 s: give up and close whatever is open
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      }
      return;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* dlg = qobject_cast<QDialog*>(w);
      if (!dlg || !dlg->isVisible() || !dlg->windowTitle().contains(QStringLiteral("( "))) continue;
      timer.stop();
      auto act = [dlg](const char* id) {
        dlg->findChild<QAction*>(QString::fromLatin1(id))->trigger();
      };
      titles.push_back(dlg->windowTitle().toStdString());
      act("32772");  // previous on the first page: nothing changes
      titles.push_back(dlg->windowTitle().toStdString());
      act("32773");
      titles.push_back(dlg->windowTitle().toStdString());
      QCoreApplication::processEvents();
      dlg->grab().save(shot);
      act("32772");
      titles.push_back(dlg->windowTitle().toStdString());
      // End and Home reach the last and the first page.
      for (const int key : {Qt::Key_End, Qt::Key_Home}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dlg->findChild<QScrollArea*>(QStringLiteral("1001")), &press);
        titles.push_back(dlg->windowTitle().toStdString());
      }
      // A second run while this one is open is refused: it would share the run's state.
      PrinterSettingsRec rec{};
      rec.DeviceName = nested.c_str();
      doPreview(0, 0, "nested", "", dir.c_str(), &rec);
      act("32777");  // end
      return;
    }
  });
  timer.start(50);
  doPreview(1, 1, markup.c_str(), stylePath.c_str(), dir.c_str(), nullptr);
  EXPECT_EQ(titles,
            (std::vector<std::string>{"印刷プレビュー - ( 1/5 )", "印刷プレビュー - ( 1/5 )",
                                      "印刷プレビュー - ( 2/5 )", "印刷プレビュー - ( 1/5 )",
                                      "印刷プレビュー - ( 5/5 )", "印刷プレビュー - ( 1/5 )"}));
  EXPECT_TRUE(QFile::exists(shot));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(nested)));
  // Once the first run has ended, a run works again.
  PrinterSettingsRec rec{};
  rec.DeviceName = nested.c_str();
  doPreview(0, 0, "after", "", dir.c_str(), &rec);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(nested)));
}

// ---- the preview window's commands, without the shared library ---------------

class PreviewWindow : public ::testing::Test {
 protected:
  std::unique_ptr<CPreviewDlg> Make(const std::string& text, int32_t mode = 1,
                                    const PrinterSettingsRec* printer = nullptr) {
    markup = text;
    auto dlg = std::make_unique<CPreviewDlg>(mode, 0, markup, run, printer);
    dlg->OnInitDialog();
    return dlg;
  }
  // Word output whose files open and whose notes are kept; docs is the
  // documents folder, and a warning fails the test.
  static void RecordWordOutput(std::vector<QString>& opened, std::vector<QString>& notes,
                               const QString& docs) {
    WordOutput().open = [&opened](const QString& path) {
      opened.push_back(path);
      return RtfOpened::Yes;
    };
    WordOutput().note = [&notes](QWidget*, const QString& text) { notes.push_back(text); };
    WordOutput().tell = [](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); };
    WordOutput().documentsFolder = [docs] { return docs; };
  }
  RenderRun run;
  std::string markup;
  rlimit savedLimit{};
};

TEST_F(PreviewWindow, PageCommandsStayWithinTheReport) {
  auto dlg = Make("A<rp>B<rp>C");
  const struct {
    void (CPreviewDlg::*cmd)();
    const char* title;
  } steps[] = {
      {&CPreviewDlg::OnPrevPage, "印刷プレビュー - ( 1/3 )"},
      {&CPreviewDlg::OnNextPage, "印刷プレビュー - ( 2/3 )"},
      {&CPreviewDlg::OnNextPage, "印刷プレビュー - ( 3/3 )"},
      {&CPreviewDlg::OnNextPage, "印刷プレビュー - ( 3/3 )"},
      {&CPreviewDlg::OnZoomIn, "印刷プレビュー - ( 3/3 )"},
      {&CPreviewDlg::OnPrevPage, "印刷プレビュー - ( 2/3 )"},
  };
  EXPECT_EQ(dlg->windowTitle().toStdString(), "印刷プレビュー - ( 1/3 )");
  for (const auto& s : steps) {
    ((*dlg).*s.cmd)();
    EXPECT_EQ(dlg->windowTitle().toStdString(), s.title);
  }
}

// The keys and the wheel page through the report as a reader of a paged
// document expects: PageDown and the wheel past a page's foot go on to the
// next page, PageUp and the wheel past its top back to the previous page,
// Home and End to the first and the last page; a page a
// button or a key opens shows its top, wherever the page before stood.
TEST_F(PreviewWindow, KeysAndWheelPageThroughTheReport) {
  auto dlg = Make("A<rp>B<rp>C<rp>D");
  dlg->Composer().SetZoom(100);
  dlg->resize(800, 500);
  dlg->show();
  QCoreApplication::processEvents();
  auto* scroll = dlg->findChild<QScrollArea*>(QStringLiteral("1001"));
  ASSERT_NE(scroll, nullptr);
  QScrollBar* bar = scroll->verticalScrollBar();
  // A page a screen and more tall: two PageDowns reach its foot.
  ASSERT_GT(bar->maximum(), bar->pageStep());
  ASSERT_LT(bar->maximum(), 2 * bar->pageStep());
  const auto key = [scroll](int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(scroll, &press);
  };
  const auto wheel = [scroll](int delta) {
    const QPointF at(100, 100);
    QWheelEvent turn(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &turn);
  };
  const auto button = [&dlg](const char* id) {
    dlg->findChild<QAction*>(QString::fromLatin1(id))->trigger();
  };
  enum Where { kTop, kBetween, kFoot, kKept };
  const struct {
    const char* name;
    Where from;  // where the page stands before the step (kKept: where the last left it)
    std::function<void()> step;
    int page;
    Where at;
  } steps[] = {
      {"次ページ from the page's foot", kFoot, [&] { button("32773"); }, 2, kTop},
      {"PageDown within the page", kTop, [&] { key(Qt::Key_PageDown); }, 2, kBetween},
      {"PageDown to the foot", kKept, [&] { key(Qt::Key_PageDown); }, 2, kFoot},
      {"PageDown at the foot", kFoot, [&] { key(Qt::Key_PageDown); }, 3, kTop},
      {"the wheel within the page", kTop, [&] { wheel(-120); }, 3, kBetween},
      {"the wheel past the foot", kFoot, [&] { wheel(-120); }, 4, kTop},
      {"the wheel past the last page's foot", kFoot, [&] { wheel(-120); }, 4, kFoot},
      {"PageDown at the last page's foot", kFoot, [&] { key(Qt::Key_PageDown); }, 4, kFoot},
      {"Home", kFoot, [&] { key(Qt::Key_Home); }, 1, kTop},
      {"End", kBetween, [&] { key(Qt::Key_End); }, 4, kTop},
      {"PageUp at the top", kTop, [&] { key(Qt::Key_PageUp); }, 3, kTop},
      {"the wheel up past the top", kTop, [&] { wheel(120); }, 2, kTop},
      {"a touchpad's turn short of a notch", kFoot,
       [&] {
         wheel(-40);
         wheel(-40);
       },
       2, kFoot},
      {"the touchpad's third turn, which makes the notch", kKept, [&] { wheel(-40); }, 3, kTop},
      {"前ページ from the page's foot", kFoot, [&] { button("32772"); }, 2, kTop},
      {"Home, then PageUp at the first page's top", kTop,
       [&] {
         key(Qt::Key_Home);
         key(Qt::Key_PageUp);
       },
       1, kTop},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.from != kKept)
      bar->setValue(s.from == kTop ? bar->minimum() : s.from == kFoot ? bar->maximum() : 100);
    s.step();
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg->Composer().DisplayedPage(), s.page);
    EXPECT_EQ(dlg->windowTitle().toStdString(),
              "印刷プレビュー - ( " + std::to_string(s.page) + "/4 )");
    const Where at = bar->value() == bar->minimum()   ? kTop
                     : bar->value() == bar->maximum() ? kFoot
                                                      : kBetween;
    EXPECT_EQ(at, s.at) << bar->value() << " of " << bar->maximum();
  }
  // The thumbnails scroll as a list: the keys and the wheel turn no page.
  auto* view = qobject_cast<PageView*>(scroll->widget());
  ASSERT_NE(view, nullptr);
  view->SetMode(PageView::Mode::Thumbnails);
  EXPECT_FALSE(dlg->PageKey(Qt::Key_End));
  EXPECT_FALSE(dlg->PageWheel(-120));
  EXPECT_EQ(dlg->Composer().DisplayedPage(), 1);
}

TEST_F(PreviewWindow, ZoomMovesTwoIncrementsWithinTheLimits) {
  auto dlg = Make("A");
  PageComposer& c = dlg->Composer();
  c.SetZoomIncrement(10);
  c.SetZoomUpper(400);
  c.SetZoomLower(10);
  const struct {
    int start;
    bool in;
    int end;
  } cases[] = {
      {100, true, 120}, {380, true, 400},
      {385, true, 385},  // 405 would pass 400, 395 alone would not
      {100, false, 80}, {30, false, 10},
      {25, false, 25},
  };
  for (const auto& z : cases) {
    SCOPED_TRACE(z.start);
    c.SetZoom(z.start);
    z.in ? dlg->OnZoomIn() : dlg->OnZoomOut();
    EXPECT_EQ(c.Zoom(), z.end);
  }
}

TEST_F(PreviewWindow, ToolbarButtons) {
  auto dlg = Make("A");
  const struct {
    const char* id;
    const char* label;
    const char* tip;
  } buttons[] = {{"32773", "次ページ", "次ページに移動"},
                 {"32772", "前ページ", "前ページに移動"},
                 {"32774", "拡大", "拡大"},
                 {"32775", "縮小", "縮小"},
                 {"32776", "印刷", "プリンターへ出力"},
                 {"32778", "WORD変換", "Microsoft Word文書に変換"},
                 {"32777", "終了", "印刷プレビューの終了"}};
  const QList<QAction*> actions = dlg->ToolBar()->actions();
  std::vector<std::string> order;
  for (QAction* a : actions)
    order.push_back(a->isSeparator() ? "|" : a->objectName().toStdString());
  EXPECT_EQ(order, (std::vector<std::string>{"32773", "32772", "|", "32774", "32775", "|", "32776",
                                             "|", "32778", "|", "32777"}));
  for (const auto& b : buttons) {
    QAction* a = dlg->findChild<QAction*>(b.id);
    ASSERT_NE(a, nullptr) << b.id;
    EXPECT_EQ(a->text().toStdString(), b.label);
    EXPECT_EQ(a->toolTip().toStdString(), b.tip);
  }
}

// Word output: the RTF is saved beside the document under its name and the
// date and that file goes to the desktop's application; the message names
// it. When no application shows it the user is told why and where the file
// is, and may keep a copy under a name of their own (also over an existing
// file, which the save dialog asked about).
TEST_F(PreviewWindow, WordOutputSavesTheFileBesideTheDocumentAndOffersACopy) {
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const WordOutputGuard restored;
  const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  struct Row {
    const char* name;
    RtfOpened opened;
    bool wantsCopy;
    const char* copyName;  // "" cancels the save dialog
    bool existing;         // a file of that name is there already
    const char* why;       // what the offer says first
  };
  const RtfOpened yes = RtfOpened::Yes, none = RtfOpened::NoApplication;
  const char* const noneFound = "RTFファイルを開くアプリケーションが見つかりません。";
  const Row rows[] = {
      {"desktop opens it", yes, false, "", false, ""},
      {"copy declined", none, false, "", false, noneFound},
      {"save dialog cancelled", none, true, "", false, noneFound},
      {"copy saved", none, true, "report.rtf", false, noneFound},
      {"copy replaces a file", none, true, "old.rtf", true, noneFound},
      {"the application ended at once", RtfOpened::EndedAtOnce, false, "", false,
       "RTFファイルを開くアプリケーションを起動しましたが、すぐに終了したため開けませんでした。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    run.workFolder = folder.File(std::string("work_") + r.name);
    const std::string docFolder = folder.File(std::string("doc_") + r.name);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.workFolder)));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(docFolder)));
    ASSERT_TRUE(WriteReportSource(run.workFolder, {docFolder + "/", "擁壁A"}));
    auto dlg = Make("A");
    EXPECT_TRUE(dlg->RtfPath().isEmpty());  // made when the user asks for it
    const QString kept =
        QString::fromStdString(docFolder) + QStringLiteral("/擁壁A_") + date + ".rtf";
    std::vector<QString> opened, offers, starts, notes;
    const QString target =
        *r.copyName ? folder.QFilePath(QString::fromUtf8(r.copyName)) : QString();
    if (r.existing) {
      QFile old(target);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old");
    }
    WordOutput().open = [&](const QString& path) {
      opened.push_back(path);
      return r.opened;
    };
    WordOutput().offerCopy = [&](QWidget*, const QString& text) {
      offers.push_back(text);
      return r.wantsCopy;
    };
    WordOutput().copyName = [&](QWidget*, const QString& start) {
      starts.push_back(start);
      return target;
    };
    WordOutput().tell = [](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); };
    WordOutput().note = [&](QWidget*, const QString& text) { notes.push_back(text); };
    WordOutput().documentsFolder = [] {
      ADD_FAILURE() << "a saved document's file goes beside it";
      return QString();
    };
    dlg->OpenInWord();
    const QString rtf = dlg->RtfPath();
    ASSERT_FALSE(rtf.isEmpty());
    EXPECT_EQ(opened, std::vector<QString>{kept});
    const bool shown = r.opened == RtfOpened::Yes;
    ASSERT_EQ(notes.size(), shown ? 1u : 0u);
    if (shown) {
      EXPECT_TRUE(notes[0].contains(QDir::toNativeSeparators(kept)));
    }
    ASSERT_EQ(offers.size(), shown ? 0u : 1u);
    if (!shown) {
      EXPECT_TRUE(offers[0].startsWith(QString::fromUtf8(r.why))) << offers[0].toStdString();
      EXPECT_TRUE(offers[0].contains(QStringLiteral("ファイルは次の名前で保存しました:\n") +
                                     QDir::toNativeSeparators(kept)));
      EXPECT_FALSE(offers[0].contains(QStringLiteral("開きました")));
      EXPECT_FALSE(offers[0].contains(QStringLiteral("削除")));
    }
    EXPECT_EQ(starts, r.wantsCopy ? std::vector<QString>{kept} : std::vector<QString>{});
    QFile original(rtf);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    QFile keptFile(kept);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), bytes);
    if (!target.isEmpty()) {
      QFile copy(target);
      ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
      EXPECT_EQ(copy.readAll(), bytes);
    }
    // Nothing is left behind in the folders but the files named.
    EXPECT_EQ(QDir(QString::fromStdString(docFolder)).entryList(QDir::Files | QDir::Hidden).size(),
              1);
    for (const QString& name : QDir(folder.QPath()).entryList(QDir::Files | QDir::Hidden)) {
      EXPECT_TRUE(name == "report.rtf" || name == "old.rtf") << name.toStdString();
    }
  }
}

// A second word-processor run of the same document on the same day never
// replaces the first file (the user may have edited it); a document never
// saved goes to the documents folder; a document whose folder cannot hold
// the file goes there too.
TEST_F(PreviewWindow, WordOutputNeverReplacesAnEarlierFile) {
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const WordOutputGuard restored;
  const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  const QString docs = folder.QFilePath(QStringLiteral("Documents"));  // made when needed
  // A folder that cannot be made: a file stands where its parent would be.
  std::ofstream(folder.File("plain_file")) << "x";
  const std::string refused = folder.File("plain_file/sub");
  struct Row {
    const char* name;
    std::string docFolder;  // "" never saved
    const char* title;
    QString want;
  };
  const Row rows[] = {
      {"first run", folder.Path(), "wall", folder.QFilePath("wall_" + date + ".rtf")},
      {"second run", folder.Path(), "wall", folder.QFilePath("wall_" + date + " (2).rtf")},
      {"third run", folder.Path(), "wall", folder.QFilePath("wall_" + date + " (3).rtf")},
      {"never saved", "", "新規データ1", docs + "/新規データ1_" + date + ".rtf"},
      {"never saved, again", "", "新規データ1", docs + "/新規データ1_" + date + " (2).rtf"},
      {"folder cannot hold the file", refused, "ro", docs + "/ro_" + date + ".rtf"},
      {"a slash in the name", folder.Path(), "a/b", folder.QFilePath("a_b_" + date + ".rtf")},
  };
  std::vector<QString> opened, notes;
  RecordWordOutput(opened, notes, docs);
  run.workFolder = folder.File("work");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.workFolder)));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    opened.clear();
    notes.clear();
    ASSERT_TRUE(WriteReportSource(run.workFolder, {r.docFolder, r.title}));
    auto dlg = Make(r.name);
    dlg->OpenInWord();
    EXPECT_EQ(opened, std::vector<QString>{r.want});
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].contains(r.want)) << notes[0].toStdString();
    // The user edits and saves the file; the next run leaves it alone.
    QFile edited(r.want);
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(r.name);
  }
  QFile first(folder.QFilePath("wall_" + date + ".rtf"));
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), QByteArray("first run"));
}

// The RTF file goes to the desktop's application for RTF files; a desktop
// without one (or one that refuses) leaves it to LibreOffice Writer from the
// PATH where that can show a window; nothing is started where it cannot.
// Nothing is launched here: the launchers record what would start.
TEST(RtfOpening, DesktopApplicationElseTheInstalledWordProcessor) {
  const RtfOpened yes = RtfOpened::Yes, none = RtfOpened::NoApplication;
  struct Row {
    const char* name;
    bool registered;     // the desktop has an application for RTF
    bool desktopOpens;   // and it takes the file
    const char* onPath;  // "soffice", "libreoffice", "both" or ""
    bool window;         // the word processor can show a window
    RtfOpened started;   // what becomes of the word processor started
    RtfOpened opened;
    const char* desktop;  // "" not asked, else the file handed over
    const char* program;  // the program started with "--writer <file>", or ""
  };
  const Row rows[] = {
      {.name = "desktop application",
       .registered = true,
       .desktopOpens = true,
       .onPath = "both",
       .window = true,
       .started = yes,
       .opened = yes,
       .desktop = "/r/a.rtf",
       .program = ""},
      {.name = "no association, soffice installed",
       .registered = false,
       .desktopOpens = false,
       .onPath = "both",
       .window = true,
       .started = yes,
       .opened = yes,
       .desktop = "",
       .program = "/usr/bin/soffice"},
      {.name = "no association, only libreoffice",
       .registered = false,
       .desktopOpens = false,
       .onPath = "libreoffice",
       .window = true,
       .started = yes,
       .opened = yes,
       .desktop = "",
       .program = "/usr/bin/libreoffice"},
      {.name = "association refuses the file",
       .registered = true,
       .desktopOpens = false,
       .onPath = "soffice",
       .window = true,
       .started = yes,
       .opened = yes,
       .desktop = "/r/a.rtf",
       .program = "/usr/bin/soffice"},
      {.name = "word processor without a window",
       .registered = false,
       .desktopOpens = false,
       .onPath = "both",
       .window = false,
       .started = yes,
       .opened = none,
       .desktop = "",
       .program = ""},
      {.name = "word processor ends at once",
       .registered = false,
       .desktopOpens = false,
       .onPath = "soffice",
       .window = true,
       .started = RtfOpened::EndedAtOnce,
       .opened = RtfOpened::EndedAtOnce,
       .desktop = "",
       .program = "/usr/bin/soffice"},
      {.name = "nothing at all",
       .registered = false,
       .desktopOpens = false,
       .onPath = "",
       .window = true,
       .started = yes,
       .opened = none,
       .desktop = "",
       .program = ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    QString handed, started;
    QStringList args;
    const std::string path = r.onPath;
    RtfLaunchers launch{[&](const QString&) { return r.registered; },
                        [&](const QString& file) {
                          handed = file;
                          return r.desktopOpens;
                        },
                        [&](const QString& name) {
                          const bool there = path == "both" || name.toStdString() == path;
                          return there ? QStringLiteral("/usr/bin/") + name : QString();
                        },
                        [&](const QString&) { return r.window; },
                        [&](const QString& program, const QStringList& a) {
                          started = program;
                          args = a;
                          return r.started;
                        }};
    EXPECT_EQ(OpenRtf(QStringLiteral("/r/a.rtf"), launch), r.opened);
    EXPECT_EQ(handed.toStdString(), r.desktop);
    EXPECT_EQ(started.toStdString(), r.program);
    if (!started.isEmpty()) {
      EXPECT_EQ(args, (QStringList{QStringLiteral("--writer"), QStringLiteral("/r/a.rtf")}));
    }
  }
}

// LibreOffice shows a window only with a display and a windowing plug-in
// beside its binary; the "nogui" build the set-up installs has none. A
// program that is not LibreOffice's launcher is taken to show one.
TEST(RtfOpening, OnlyAWordProcessorThatCanShowAWindowIsStarted) {
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
  auto makeFile = [&](const QString& name) {
    QDir().mkpath(QFileInfo(folder.QFilePath(name)).absolutePath());
    QFile f(folder.QFilePath(name));
    return f.open(QIODevice::WriteOnly);
  };
  ASSERT_TRUE(makeFile(QStringLiteral("nogui/program/soffice")));
  ASSERT_TRUE(makeFile(QStringLiteral("nogui/program/soffice.bin")));
  ASSERT_TRUE(makeFile(QStringLiteral("nogui/program/libmergedlo.so")));
  ASSERT_TRUE(makeFile(QStringLiteral("gui/program/soffice")));
  ASSERT_TRUE(makeFile(QStringLiteral("gui/program/soffice.bin")));
  ASSERT_TRUE(makeFile(QStringLiteral("gui/program/libvclplug_gtk3lo.so")));
  ASSERT_TRUE(makeFile(QStringLiteral("other/viewer")));
  // The PATH holds a link to the launcher, as /usr/bin/soffice is.
  ASSERT_TRUE(QFile::link(folder.QFilePath(QStringLiteral("nogui/program/soffice")),
                          folder.QFilePath(QStringLiteral("soffice"))));
  struct Row {
    const char* name;
    const char* program;
    const char* display;  // "" none
    bool window;
  };
  const Row rows[] = {
      {"nogui build, through the link on the PATH", "soffice", ":0", false},
      {"nogui build", "nogui/program/soffice", ":0", false},
      {"build with a windowing plug-in", "gui/program/soffice", ":0", true},
      {"no display", "gui/program/soffice", "", false},
      {"another program", "other/viewer", ":0", true},
  };
  const RtfLaunchers system = SystemLaunchers();
  qunsetenv("WAYLAND_DISPLAY");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    qputenv("DISPLAY", r.display);
    EXPECT_EQ(system.canShowWindow(folder.QFilePath(QString::fromUtf8(r.program))), r.window);
  }
  qputenv("DISPLAY", display);
  if (display.isNull()) qunsetenv("DISPLAY");
  if (!wayland.isNull()) qputenv("WAYLAND_DISPLAY", wayland);
}

// What the user is told, with stand-ins for LibreOffice on the PATH: one
// that ends at once, one that stays up (it is the user's and stays so), one
// that hands the file to that copy and ends, the nogui build, and none.
// "Opened" is said only where a viewer runs; nothing else is left running.
TEST_F(PreviewWindow, WordOutputSaysOpenedOnlyWhenAViewerRuns) {
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const WordOutputGuard restored;
  const QByteArray display = qgetenv("DISPLAY");
  qputenv("DISPLAY", ":0");
  const QString pidFile = folder.QFilePath(QStringLiteral("viewer.pid"));
  const QString startedFile = folder.QFilePath(QStringLiteral("started"));
  auto script = [&](const QString& name, const QString& body) {
    const QString path = folder.QFilePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return QString();
    f.write(("#!/bin/sh\necho \"$@\" >> '" + startedFile + "'\n" + body + "\n").toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
  };
  // LibreOffice hands a file to its copy that runs and ends successfully.
  const QString staysUp = script(
      QStringLiteral("lo/soffice"),
      QStringLiteral("if [ -s '%1' ] && kill -0 \"$(cat '%1')\" 2>/dev/null; then exit 0; fi\n"
                     "echo $$ > '%1'\nexec sleep 60")
          .arg(pidFile));
  const QString endsAtOnce = script(QStringLiteral("broken/soffice"), QStringLiteral("exit 1"));
  const QString endsWell = script(QStringLiteral("quick/soffice"), QStringLiteral("exit 0"));
  const QString nogui = script(QStringLiteral("nogui/program/soffice"), QStringLiteral("exit 0"));
  {
    QFile bin(folder.QFilePath(QStringLiteral("nogui/program/soffice.bin")));
    ASSERT_TRUE(bin.open(QIODevice::WriteOnly));
  }
  ASSERT_FALSE(staysUp.isEmpty() || endsAtOnce.isEmpty() || endsWell.isEmpty() || nogui.isEmpty());

  const QString opened = QStringLiteral("RTFファイルを次の名前で保存して開きました");
  const QString noneFound = QStringLiteral("RTFファイルを開くアプリケーションが見つかりません。");
  const QString ended = QStringLiteral("RTFファイルを開くアプリケーションを起動しましたが、");
  // A LibreOffice the user started: on the default profile, or one on a
  // profile of its own (a conversion), which takes no file from a new start.
  const QString usersOffice = folder.QFilePath(QStringLiteral("users/soffice.bin"));
  {
    QDir().mkpath(QFileInfo(usersOffice).absolutePath());
    QFile f(usersOffice);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nsleep 60 &\ntrap 'kill $!; exit 0' TERM\nwait\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
  }
  const QString ownProfile = QStringLiteral("-env:UserInstallation=file:///tmp/elsewhere");
  struct Row {
    const char* name;
    QString program;  // on the PATH as "soffice"; empty: none
    QString says;     // how the message starts
    int starts;       // how many times a viewer was started so far
    bool viewerRuns;  // the stand-in that stays up runs afterwards
    std::optional<QStringList> usersCopy = std::nullopt;  // its arguments
  };
  const Row rows[] = {
      {"nothing on the PATH", QString(), noneFound, 0, false},
      {"the nogui build", nogui, noneFound, 0, false},
      {"ends at once, failing", endsAtOnce, ended, 1, false},
      {"ends at once, successfully", endsWell, ended, 2, false},
      {"a conversion runs", endsWell, ended, 3, false, QStringList{ownProfile}},
      {"hands the file to the user's copy", endsWell, opened, 4, false, QStringList{}},
      {"stays up", staysUp, opened, 5, true},
      {"hands the file to the copy that runs", staysUp, opened, 6, true},
  };
  run.workFolder = folder.File("work");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.workFolder)));
  ASSERT_TRUE(WriteReportSource(run.workFolder, {folder.Path() + "/", "wall"}));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    std::vector<QString> notes, offers;
    const RtfLaunchers system = SystemLaunchers();
    const RtfLaunchers launch{[](const QString&) { return false; },
                              [](const QString&) { return false; },
                              [&](const QString& name) {
                                return name == QStringLiteral("soffice") ? r.program : QString();
                              },
                              system.canShowWindow, system.start};
    WordOutput().open = [&](const QString& path) { return OpenRtf(path, launch); };
    WordOutput().note = [&](QWidget*, const QString& text) { notes.push_back(text); };
    WordOutput().offerCopy = [&](QWidget*, const QString& text) {
      offers.push_back(text);
      return false;
    };
    WordOutput().tell = [](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); };
    QProcess users;
    if (r.usersCopy) {
      users.start(usersOffice, *r.usersCopy);
      ASSERT_TRUE(users.waitForStarted());
    }
    auto dlg = Make(r.name);
    dlg->OpenInWord();
    if (r.usersCopy) {
      users.terminate();
      users.waitForFinished();
    }
    const std::vector<QString> said = r.says == opened ? notes : offers;
    ASSERT_EQ(notes.size() + offers.size(), 1u);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(r.says)) << said[0].toStdString();
    QFile started(startedFile);
    const QByteArray lines = started.open(QIODevice::ReadOnly) ? started.readAll() : QByteArray();
    EXPECT_EQ(lines.count('\n'), r.starts);
    EXPECT_TRUE(r.starts == 0 || lines.endsWith(".rtf\n")) << lines.toStdString();
    QFile pid(pidFile);
    const pid_t viewer = pid.open(QIODevice::ReadOnly) ? pid.readAll().trimmed().toInt() : 0;
    EXPECT_EQ(viewer > 0 && ::kill(viewer, 0) == 0, r.viewerRuns);
  }
  // The user closes the viewer.
  QFile pid(pidFile);
  ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
  const pid_t viewer = pid.readAll().trimmed().toInt();
  ASSERT_GT(viewer, 0);
  ::kill(viewer, SIGTERM);
  QElapsedTimer wait;
  wait.start();
  while (::kill(viewer, 0) == 0 && wait.elapsed() < 10000) QCoreApplication::processEvents();
  EXPECT_NE(::kill(viewer, 0), 0);
  qputenv("DISPLAY", display);
  if (display.isNull()) qunsetenv("DISPLAY");
}

// A folder whose name code page 932 cannot hold (é) or holds only as a
// look-alike (U+301C, which input methods type, would come back as U+FF5E)
// gets the copy itself; no other folder is made. A folder gone since the
// document was saved is not made again: the copy goes to the documents
// folder and the message says why.
TEST_F(PreviewWindow, WordOutputFindsTheDocumentsFolderWhateverItsName) {
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const WordOutputGuard restored;
  const QString date = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  const QString docs = folder.QFilePath(QStringLiteral("Documents"));
  struct Row {
    const char* name;
    QString docFolder;
    bool exists;
    QString want;
  };
  const QString cafe = folder.QFilePath(QStringLiteral("Café"));
  const QString season = folder.QFilePath(QStringLiteral("2026年4月\u301c6月"));
  const QString gone = folder.QFilePath(QStringLiteral("消えたフォルダ\u301c"));
  const Row rows[] = {
      {"accented letter", cafe, true, cafe + "/wall_" + date + ".rtf"},
      {"wave dash", season, true, season + "/wall_" + date + ".rtf"},
      {"folder removed since", gone, false, docs + "/wall_" + date + ".rtf"},
  };
  run.workFolder = folder.File("work");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.workFolder)));
  std::vector<QString> opened, notes;
  RecordWordOutput(opened, notes, docs);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    opened.clear();
    notes.clear();
    if (r.exists) {
      ASSERT_TRUE(QDir().mkpath(r.docFolder));
    }
    const QStringList before = QDir(folder.QPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_TRUE(WriteReportSource(run.workFolder, {(r.docFolder + "/").toStdString(), "wall"}));
    auto dlg = Make(r.name);
    dlg->OpenInWord();
    EXPECT_EQ(opened, std::vector<QString>{r.want});
    EXPECT_TRUE(QFileInfo::exists(r.want));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].contains(r.want)) << notes[0].toStdString();
    // The documents folder is the only folder that may appear.
    QStringList after = QDir(folder.QPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    after.removeAll(QStringLiteral("Documents"));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(QFileInfo::exists(r.docFolder) && !r.exists);
    // The user is told when the copy is not beside the document, and why.
    EXPECT_EQ(notes[0].contains(QStringLiteral("文書のフォルダー")), !r.exists)
        << notes[0].toStdString();
  }
}

// "Save a copy" over an existing file: a copy that fails (here the file size
// limit, as a full disk would) leaves the old file whole.
TEST_F(PreviewWindow, AFailedCopyLeavesTheOldFile) {
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const WordOutputGuard restored;
  run.workFolder = folder.File("work");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.workFolder)));
  ASSERT_TRUE(WriteReportSource(run.workFolder, {folder.Path(), "wall"}));
  auto dlg = Make(std::string(200, 'A') + "<rp>" + std::string(200, 'B'));
  const QString target = folder.QFilePath(QStringLiteral("old.rtf"));
  {
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  std::vector<QString> told;
  WordOutput().open = [](const QString&) { return RtfOpened::NoApplication; };
  WordOutput().offerCopy = [](QWidget*, const QString&) { return true; };
  WordOutput().copyName = [&](QWidget*, const QString&) {
    // The file saved beside the document is written; now the disk fills up.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    savedLimit = limit;
    limit.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return target;
  };
  WordOutput().tell = [&](QWidget*, const QString& text) { told.push_back(text); };
  WordOutput().note = [](QWidget*, const QString&) {};
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  dlg->OpenInWord();
  ::setrlimit(RLIMIT_FSIZE, &savedLimit);
  ::signal(SIGXFSZ, oldHandler);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(target)));
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old"));
  // No temporary file is left: the old file and the one beside the document.
  EXPECT_EQ(QDir(folder.QPath()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The home folder is the test's own while it runs.
class HomeGuard {
 public:
  explicit HomeGuard(const std::string& home) : saved_(qgetenv("HOME")) {
    qputenv("HOME", QByteArray::fromStdString(home));
  }
  HomeGuard(const HomeGuard&) = delete;
  HomeGuard& operator=(const HomeGuard&) = delete;
  ~HomeGuard() { qputenv("HOME", saved_); }

 private:
  QByteArray saved_;
};

// Without a printer the print goes to a PDF file, and the print dialog offers
// it beside the document under its name, as the RTF file is saved; a document
// never saved has it in the documents folder. A folder that is not there is
// never offered: the next of these, else the home folder. Printed, the file
// is there.
TEST_F(PreviewWindow, PdfPrintIsOfferedBesideTheDocumentUnderItsName) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const WordOutputGuard restored;
  const std::string home = folder.File("home");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home)));
  const HomeGuard homeGuard(home);
  struct Row {
    const char* name;
    const char* folder;  // of the document; "" never saved
    const char* documents;
    const char* title;
    std::string offered;
  };
  const std::string doc = folder.File("walls");
  const std::string docs = folder.File("documents");
  const Row rows[] = {
      {"saved", "walls", "documents", "擁壁A", doc + "/擁壁A.pdf"},
      {"never_saved", "", "documents", "無題1", docs + "/無題1.pdf"},
      {"folder_gone", "gone", "documents", "擁壁B", docs + "/擁壁B.pdf"},
      {"never_saved_no_documents", "", "no_documents", "無題2", home + "/無題2.pdf"},
  };
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(doc)));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(docs)));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const QString documents = QString::fromStdString(folder.File(r.documents));
    WordOutput().documentsFolder = [documents] { return documents; };
    run.workFolder = folder.File(std::string("work_") + r.name);  // code page 932, as handed over
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.workFolder)));
    const std::string from = *r.folder ? folder.File(r.folder) + "/" : "";
    ASSERT_TRUE(WriteReportSource(run.workFolder, {from, r.title}));
    // The print dialog as the user meets it: what it offers is accepted.
    QString offered;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      poll.stop();
      dialog->accept();
      offered = dialog->printer()->outputFileName();
    });
    poll.start(10);
    auto dlg = Make("A<rp>B", 0);
    EXPECT_EQ(offered.toStdString(), r.offered);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(r.offered)));
  }
}

// A PDF file typed into a folder that is not there, or one that takes no
// file, is refused with the folder named, and the print dialog stays open for
// another; a folder that takes it prints there.
TEST_F(PreviewWindow, PdfFolderThatCannotTakeTheFileIsNamed) {
  if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const WordOutputGuard restored;
  const std::string doc = folder.File("walls");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(doc)));
  const std::string shut = folder.File("shut");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(shut)));
  ASSERT_TRUE(
      QFile::setPermissions(QString::fromStdString(shut), QFile::ReadOwner | QFile::ExeOwner));
  run.workFolder = folder.File("work");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(run.workFolder)));
  ASSERT_TRUE(WriteReportSource(run.workFolder, {doc + "/", "擁壁A"}));
  struct Row {
    const char* name;
    std::string typed;
    std::string told;
  };
  const Row rows[] = {
      {"missing", folder.File("nowhere") + "/擁壁A.pdf",
       "PDF ファイルの保存先のフォルダー「" + folder.File("nowhere") +
           "」が見つかりません。\n存在するフォルダーを指定してください。"},
      {"read_only", shut + "/擁壁A.pdf",
       "PDF ファイルの保存先のフォルダー「" + shut +
           "」に書き込めません。\n別のフォルダーを指定してください。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Root writes into any folder.
    if (std::string(r.name) == "read_only" && ::geteuid() == 0) continue;
    const std::string printed = doc + "/" + r.name + ".pdf";
    std::vector<std::string> told;
    int step = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        told.push_back(box->text().toStdString());
        box->accept();
        return;
      }
      auto* dialog = qobject_cast<QPrintDialog*>(modal);
      if (dialog == nullptr) return;
      auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
      if (file == nullptr || buttons == nullptr) {
        poll.stop();
        ADD_FAILURE() << "the print dialog has no file box";
        dialog->reject();
        return;
      }
      // Clicked after this call returns: the message opens its own loop.
      QPushButton* print = buttons->button(QDialogButtonBox::Ok);
      if (step == 0) {
        file->setText(QString::fromStdString(r.typed));
        QMetaObject::invokeMethod(print, &QPushButton::click, Qt::QueuedConnection);
        step = 1;
      } else if (step == 1 && !told.empty()) {
        file->setText(QString::fromStdString(printed));
        QMetaObject::invokeMethod(print, &QPushButton::click, Qt::QueuedConnection);
        step = 2;
      }
    });
    poll.start(10);
    auto dlg = Make("A<rp>B", 0);
    poll.stop();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], r.told);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(printed)));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(r.typed)));
  }
  QFile::setPermissions(QString::fromStdString(shut),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(PreviewWindow, PrinterRecord) {
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  const std::string pdf = folder.File("printer_record.pdf");
  const struct {
    int32_t orientation, copies;
    int wantOrientation, wantCopies;
  } cases[] = {
      {1, 3, 0, 3},
      {2, 0, 1, 1},
      {0, -1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    PrinterSettingsRec rec{};
    rec.DeviceName = pdf.c_str();
    rec.Orientation = c.orientation;
    rec.Copies = c.copies;
    rec.PaperSize = 9;
    QFile::remove(QString::fromStdString(pdf));
    auto dlg = Make("A<rp>B", 0, &rec);
    EXPECT_EQ(dlg->Composer().Orientation(), c.wantOrientation);
    EXPECT_EQ(dlg->Composer().Copies(), c.wantCopies);
    EXPECT_EQ(dlg->Composer().Pages().size(), 2u);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));  // mode 0 printed at the end
  }
  // Without a record the printer settings stay as they are.
  auto dlg = Make("A", 1);
  EXPECT_EQ(dlg->Composer().Orientation(), 0);
  EXPECT_EQ(dlg->Composer().Copies(), 1);
}

}  // namespace
}  // namespace norva

namespace norva {
namespace {

TEST(ProgressWindow, PercentTextAndCancel) {
  CProgressDlg dlg;
  EXPECT_EQ(dlg.ShownText().toStdString(), "100%");
  ASSERT_TRUE(dlg.CreateAndShow());
  EXPECT_EQ(dlg.ShownText().toStdString(), "0%");
  EXPECT_EQ(dlg.windowTitle().toStdString(), "出力中...");
  dlg.SetPercent(37);
  EXPECT_EQ(dlg.ShownText().toStdString(), "37%");
  EXPECT_FALSE(dlg.CheckCancel());
  dlg.OnCancelButton();
  EXPECT_TRUE(dlg.CheckCancel());
  EXPECT_FALSE(dlg.CheckCancel());  // the flag is cleared once seen
}

}  // namespace
}  // namespace norva
