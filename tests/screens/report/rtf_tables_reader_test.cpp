// Every table of a sample's whole report, in the RTF copy as LibreOffice lays
// it out: no cell boundary beyond the text width, and every number and column
// heading of the tables whole on one line of the page; as LibreOffice reads
// it as text and as a spreadsheet: every number plain, a number in the sheet.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/member/fot_stress.h"
#include "calc/member/wall_stress.h"
#include "calc/run/calculation_run.h"
#include "document/document.h"
#include "document/document_file.h"
#include "drawing/base/report_picture.h"
#include "platform/canvas/qt_picture_saver.h"
#include "renderer/external_tools.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"
#include "screens/report/reader_support.h"
#include "screens/report/report_screens_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

// The value of an RTF control word's first occurrence ("\paperw11906").
int ControlValue(const std::string& rtf, const std::string& word) {
  const std::regex re("\\\\" + word + "(-?[0-9]+)");
  std::smatch m;
  return std::regex_search(rtf, m, re) ? std::stoi(m[1]) : -1;
}

// The words of the table cells of the markup (tags dropped, entities read)
// that a reader must find whole, with how often the cells hold them: those
// with a digit, and every word of a header row.
std::map<std::string, size_t> CellWords(const std::string& markup) {
  std::map<std::string, size_t> words;
  const std::regex cell("<TD[^>]*>([^]*?)</TD>", std::regex::icase);
  bool header = false;
  size_t at = 0;
  for (auto it = std::sregex_iterator(markup.begin(), markup.end(), cell);
       it != std::sregex_iterator(); ++it) {
    const size_t pos = static_cast<size_t>(it->position(0));
    const std::string between = markup.substr(at, pos - at);
    if (between.find("<HEADER>") != std::string::npos) header = true;
    if (between.find("</HEADER>") != std::string::npos) header = false;
    at = pos + static_cast<size_t>(it->length(0));
    std::string text = std::regex_replace((*it)[1].str(), std::regex("<[^>]*>"), "");
    for (const auto& [entity, ch] : {std::pair<const char*, const char*>{"&lt;", "<"},
                                     {"&gt;", ">"},
                                     {"&nbsp;", " "},
                                     {"&sp;", " "},
                                     {"&amp;", "&"}}) {
      text = std::regex_replace(text, std::regex(entity), ch);
    }
    text = std::regex_replace(text, std::regex("　"), " ");
    std::istringstream in(text);
    for (std::string w; in >> w;) {
      if (header || std::regex_search(w, std::regex("[0-9]"))) ++words[w];
    }
  }
  return words;
}

// The texts of the table cells of the markup that are a plain number
// ("189.89", "-0.565"), tags and blanks around them dropped.
std::vector<std::string> NumberCells(const std::string& markup) {
  std::vector<std::string> numbers;
  const std::regex cell("<TD[^>]*>([^]*?)</TD>", std::regex::icase);
  const std::regex number("-?[0-9]+(\\.[0-9]+)?");
  for (auto it = std::sregex_iterator(markup.begin(), markup.end(), cell);
       it != std::sregex_iterator(); ++it) {
    std::string text = std::regex_replace((*it)[1].str(), std::regex("<[^>]*>|&nbsp;|&sp;"), " ");
    text = std::regex_replace(text, std::regex("^ +| +$"), "");
    if (std::regex_match(text, number)) numbers.push_back(text);
  }
  return numbers;
}

ReportSelection WholeReport(const CDocument& doc) {
  ReportSelection s;
  s.NewDocument(doc.nCase());
  s.PrnSelJyouken = 1;
  s.PrnSelAntei = 1;
  s.PrnSelWall = 1;
  s.PrnSelFot = doc.bFotCalc() ? 1 : 0;
  for (int i = 0; i < doc.nCase(); ++i) {
    s.PrnAnteiCases.Set(i, 1);
    s.PrnWallCases.Set(i, 1);
    s.PrnFotCases.Set(i, 1);
  }
  return s;
}

class RtfTables : public ::testing::TestWithParam<const char*> {};

TEST_P(RtfTables, FitTheTextWidthAndKeepEveryNumberWhole) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  test::ReportApp();
  QLibrary lib(QStringLiteral(NORVA_BIN_DIR "/Ravtek2"));
  if (!lib.load()) GTEST_SKIP() << "Ravtek2 is not built: " << lib.errorString().toStdString();
  auto doPreview = reinterpret_cast<test::DoPreviewFn>(lib.resolve("DoPreview"));
  ASSERT_NE(doPreview, nullptr);

  test::TempFolder work("norva_rtf_tables");
  test::RecordingSink sink;
  RegisterQtPictureSaver();
  PrnWriters() = ReportWriters{};
  RegisterReportWriters();
  auto doc = std::make_unique<CDocument>();
  doc->FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + GetParam() + ".nrv";
  ASSERT_TRUE(DataFileRead(*doc));
  RunCalculation(*doc);
  for (int i = 0; i < doc->nCase(); ++i) {
    CalcWallStress(*doc, i, 0);
    if (doc->WallType() == 3) CalcWallStress(*doc, i, 1);
    if (doc->bFotCalc()) CalcFotStress(*doc, i);
  }
  test::RecordingRenderer recorder;
  const ReportEnv env{work.path(), test::ShippedFolder(), test::ShippedFolder(), &recorder};
  ASSERT_TRUE(PrnOutExec(*doc, WholeReport(*doc), 0, env))
      << (sink.shown.empty() ? "" : sink.shown[0]);
  ASSERT_EQ(recorder.calls.size(), 1u);
  std::string printed;
  ASSERT_NO_FATAL_FAILURE(
      test::PrintToPdf(doPreview, recorder.calls[0], work.path() + "/report.pdf",
                       QString("norva_rtf_tables_") + GetParam() + ".pdf", &printed));

  const QStringList files = QDir(QString::fromStdString(work.path())).entryList({"KVD*.rtf"});
  ASSERT_EQ(files.size(), 1);
  const std::string rtfPath = work.path() + "/" + files.first().toStdString();
  std::ifstream in(rtfPath, std::ios::binary);
  const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int textWidth =
      ControlValue(rtf, "paperw") - ControlValue(rtf, "margl") - ControlValue(rtf, "margr");
  ASSERT_GT(textWidth, 0);
  const std::regex cellx("\\\\cellx(-?[0-9]+)");
  int tables = 0;
  for (auto it = std::sregex_iterator(rtf.begin(), rtf.end(), cellx); it != std::sregex_iterator();
       ++it) {
    ++tables;
    const int x = std::stoi((*it)[1]);
    EXPECT_LE(x, textWidth) << "a cell ends beyond the text width";
    if (x > textWidth) break;
  }
  EXPECT_GT(tables, 0);

  const std::string outDir = work.path() + "/lo";
  QDir().mkpath(QString::fromStdString(outDir));
  const PdfConversion c = ConvertRtfToPdf(soffice, outDir, rtfPath);
  ASSERT_TRUE(c.finished) << c.errors;
  ASSERT_TRUE(QFileInfo::exists(c.pdf)) << c.errors;
  if (const char* keep = std::getenv("NORVA_KEEP_OUTPUT")) {
    QFile::remove(QString::fromLocal8Bit(keep) + "/norva_rtf_tables_lo_" + GetParam() + ".pdf");
    QFile::copy(c.pdf,
                QString::fromLocal8Bit(keep) + "/norva_rtf_tables_lo_" + GetParam() + ".pdf");
    QFile::remove(QString::fromLocal8Bit(keep) + "/norva_rtf_tables_" + GetParam() + ".rtf");
    QFile::copy(QString::fromStdString(rtfPath),
                QString::fromLocal8Bit(keep) + "/norva_rtf_tables_" + GetParam() + ".rtf");
  }
  // Each line of the laid-out pages without its blanks: a word broken inside
  // its cell has its halves on two lines, so it is found fewer times than the
  // cells hold it.
  std::vector<std::string> lines;
  std::istringstream layout(RunTool("pdftotext", {"-layout", c.pdf, "-"}));
  for (std::string line; std::getline(layout, line);) lines.push_back(Squeezed(line));
  for (const auto& [word, cells] : CellWords(Cp932ToUtf8(recorder.calls[0].markup))) {
    size_t found = 0;
    for (const std::string& line : lines) found += Count(line, word);
    EXPECT_GE(found, cells) << "not whole on one line: " << word;
  }

  // The numbers are plain text. The document's text holds each number and
  // label of the cells as written, with nothing inside them (no word
  // joiner, U+2060), so a search finds them ...
  const std::string markup = Cp932ToUtf8(recorder.calls[0].markup);
  const PdfConversion text =
      ConvertRtf(soffice, outDir, rtfPath, QStringLiteral("txt:Text (encoded):UTF8"), "txt");
  ASSERT_TRUE(text.finished) << text.errors;
  QFile textFile(text.pdf);
  ASSERT_TRUE(textFile.open(QIODevice::ReadOnly)) << text.errors;
  const std::string plain = textFile.readAll().toStdString();
  EXPECT_EQ(plain.find("\u2060"), std::string::npos);
  for (const auto& [word, cells] : CellWords(markup)) {
    if (std::regex_search(word, std::regex("[0-9]"))) {
      EXPECT_GE(Count(plain, word), cells) << "not found as written: " << word;
    }
  }
  // ... and the tables read into a spreadsheet (as when pasted into one)
  // give a number for every cell that holds one.
  const PdfConversion sheet = ConvertRtf(soffice, outDir, rtfPath, QStringLiteral("fods"), "fods",
                                         QStringLiteral("Rich Text Format (StarCalc)"));
  ASSERT_TRUE(sheet.finished) << sheet.errors;
  std::map<long long, int> values;
  for (double v : SpreadsheetNumbers(sheet.pdf)) ++values[std::llround(v * 1e6)];
  const std::vector<std::string> numbers = NumberCells(markup);
  EXPECT_GT(numbers.size(), 20u);
  for (const std::string& n : numbers) {
    EXPECT_GT(values[std::llround(std::stod(n) * 1e6)]--, 0) << "not a number in the sheet: " << n;
  }
  PrnWriters() = ReportWriters{};
  SetPictureSaver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Samples, RtfTables,
                         ::testing::Values("gravity", "leaning", "block_masonry", "mixed",
                                           "gravity_fails_seismic_sliding"));

}  // namespace
}  // namespace norva
