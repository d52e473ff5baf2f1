// The RTF file is made when the word output asks for it: the preview and the
// print write none, and the file the word output makes holds the bytes the
// renderer wrote for the same report while laying it out (1561b235, kept in
// tests/fixtures/renderer/word_output).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "renderer/preview_dlg.h"
#include "renderer/style_sheet.h"
#include "test_folder.h"
#include "text/cp932.h"
#include "word_output_guard.h"

namespace norva {
namespace {

const std::string kFixture = NORVA_SOURCE_DIR "/tests/fixtures/renderer/word_output";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class RtfOnRequest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    markup = ReadBytes(kFixture + "/report.prn");
    const std::string figure = "%FIGURE%";
    ASSERT_NE(markup.find(figure), std::string::npos);
    markup.replace(markup.find(figure), figure.size(), kFixture + "/figure.svg");
    expected = ReadBytes(kFixture + "/report.rtf");
    ASSERT_FALSE(expected.empty());
  }
  // A run as DoPreview starts one: the style sheet read, no heading counted.
  std::unique_ptr<RenderRun> NewRun(const std::string& work) {
    auto run = std::make_unique<RenderRun>();
    run->workFolder = work;
    ReadStyleSheet(kFixture + "/style.dat", run->sheet);
    return run;
  }
  QStringList RtfFiles(const std::string& work) const {
    return QDir(QString::fromStdString(work)).entryList({QStringLiteral("KVD*.rtf")}, QDir::Files);
  }
  TestFolder folder;
  std::string markup, expected;
};

// Neither the preview nor the print writes the file; asked for it, the
// preview makes it once, with the bytes of the layout pass that wrote it.
TEST_F(RtfOnRequest, PreviewAndPrintWriteNoFileUntilAsked) {
  const struct {
    const char* name;
    int32_t mode;
  } rows[] = {{"preview", 1}, {"print", 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string work = folder.File(r.name);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(work)));
    const std::string pdf = work + "/printed.pdf";
    PrinterSettingsRec printer{};
    printer.DeviceName = pdf.c_str();
    printer.Orientation = 1;
    const std::unique_ptr<RenderRun> run = NewRun(work);
    CPreviewDlg dlg(r.mode, 0, markup, *run, r.mode == 0 ? &printer : nullptr);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.Composer().TotalPages(), 5);
    EXPECT_EQ(RtfFiles(work), QStringList());
    EXPECT_TRUE(dlg.RtfPath().isEmpty());
    if (r.mode == 0) {
      EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
    }

    ASSERT_TRUE(dlg.WriteRtfFile());
    ASSERT_EQ(RtfFiles(work).size(), 1);
    EXPECT_EQ(ReadBytes(dlg.RtfPath().toStdString()), expected);
    // Asked again, the same file serves.
    const QString first = dlg.RtfPath();
    ASSERT_TRUE(dlg.WriteRtfFile());
    EXPECT_EQ(dlg.RtfPath(), first);
    EXPECT_EQ(RtfFiles(work).size(), 1);
    // The preview's own pages are left as they were.
    EXPECT_EQ(dlg.Composer().TotalPages(), 5);
  }
}

// The word processor's run and the preview's button hand the application a
// file of the same bytes.
TEST_F(RtfOnRequest, WordOutputHandsOverTheSameBytes) {
  const WordOutputGuard restored;
  const struct {
    const char* name;
    int32_t mode;  // 2: the word processor's run; 1: the preview's button
  } rows[] = {{"word processor run", 2}, {"preview button", 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string work = folder.File(r.name);
    const QString docs = folder.QFilePath(QStringLiteral("docs_%1").arg(r.mode));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(work)));
    std::vector<QString> opened;
    WordOutput().open = [&opened](const QString& path) {
      opened.push_back(path);
      return RtfOpened::Yes;
    };
    WordOutput().note = [](QWidget*, const QString&) {};
    WordOutput().tell = [](QWidget*, const QString& text) { ADD_FAILURE() << text.toStdString(); };
    WordOutput().documentsFolder = [docs] { return docs; };
    const std::unique_ptr<RenderRun> run = NewRun(work);
    CPreviewDlg dlg(r.mode, 0, markup, *run, nullptr);
    dlg.OnInitDialog();
    if (r.mode == 1) {
      EXPECT_TRUE(opened.empty());
      dlg.OpenInWord();
    }
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(ReadBytes(opened[0].toStdString()), expected);
    EXPECT_EQ(ReadBytes(dlg.RtfPath().toStdString()), expected);
  }
}

// The preview's messages are not shown again when the file is made, and
// the messages after it are shown as before.
TEST_F(RtfOnRequest, MessagesOfTheLayoutAreShownOnce) {
  std::vector<std::string> shown;
  SetRendererMessageHandler([&shown](const std::string& text) { shown.push_back(text); });
  struct Reset {
    ~Reset() { SetRendererMessageHandler({}); }
  } reset;
  const std::string text = "<pre>\r\nA\r\n<pre>\r\nB\r\n</pre>\r\n";
  const std::unique_ptr<RenderRun> run = NewRun(folder.Path());
  CPreviewDlg dlg(1, 0, text, *run, nullptr);
  dlg.OnInitDialog();
  EXPECT_EQ(shown, std::vector<std::string>{"PRE TAG ERROR!"});
  ASSERT_TRUE(dlg.WriteRtfFile());
  EXPECT_EQ(shown, std::vector<std::string>{"PRE TAG ERROR!"});
  ShowRendererMessage("after");
  EXPECT_EQ(shown, (std::vector<std::string>{"PRE TAG ERROR!", "after"}));
}

// A cancel in the progress window while the file is made leaves no file and
// opens nothing; the next request makes it whole.
TEST_F(RtfOnRequest, CancelledFileIsRemoved) {
  const WordOutputGuard restored;
  std::vector<QString> opened;
  WordOutput().open = [&opened](const QString& path) {
    opened.push_back(path);
    return RtfOpened::Yes;
  };
  WordOutput().note = [](QWidget*, const QString&) {};
  WordOutput().documentsFolder = [this] { return folder.QFilePath(QStringLiteral("docs")); };
  std::string text = "<html><body>\r\n";
  for (int i = 0; i < 4000; ++i) text += "line" + std::to_string(i) + "<br>\r\n";
  text += "</body></html>\r\n";
  const std::string work = folder.File("work");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(work)));
  const std::unique_ptr<RenderRun> run = NewRun(work);
  CPreviewDlg dlg(1, 1, text, *run, nullptr);
  ASSERT_TRUE(dlg.OnInitDialog());
  int cancels = 0;
  QTimer::singleShot(0, [&cancels] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* progress = qobject_cast<CProgressDlg*>(w); progress && progress->isVisible()) {
        progress->OnCancelButton();
        ++cancels;
      }
    }
  });
  dlg.OpenInWord();
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(dlg.RtfPath().isEmpty());
  EXPECT_EQ(RtfFiles(work), QStringList());

  dlg.OpenInWord();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(RtfFiles(work).size(), 1);
  const std::string rtf = ReadBytes(dlg.RtfPath().toStdString());
  EXPECT_NE(rtf.find("line3999\\par}}"), std::string::npos);  // to its end
}

}  // namespace
}  // namespace norva
