// The quantity rows as the table edits them, the CSV export (bytes, and read
// back by LibreOffice to the same cells), the preview call against the hand
// golden of "suryou.prn", and the table printed to PDF by the renderer.
#include "screens/rules/results/member_quantity.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "renderer/external_tools.h"
#include "renderer/printer_settings.h"
#include "report/members/suryou_rows.h"
#include "report/report_test_support.h"
#include "text/cp932.h"
#include "text/vb_text_io.h"

namespace norva {

// Found by the comparisons of the rows (SuryouRec lives in norva).
bool operator==(const SuryouRec& a, const SuryouRec& b) {
  return a.Koumoku == b.Koumoku && a.Tani == b.Tani && a.Suryou == b.Suryou && a.Bikou == b.Bikou;
}

namespace {

using Rows = test::SuryouRows;
const Rows& kThree = test::kThreeSuryouRows;
std::string Golden(const char* name) { return test::SuryouGolden(name); }
std::string Prn(const Rows& rows) { return test::SuryouPrn(rows); }

TEST(QuantityTable, AddDeleteAndEditKeepTheRowsInUse) {
  Rows rows = kThree;
  ASSERT_TRUE(AddQuantityRow(rows));
  SetQuantityField(rows, 3, 0, "ブロック積");
  SetQuantityField(rows, 3, 2, "8.00");
  SetQuantityField(rows, 3, 4, "ignored");  // no fifth field
  SetQuantityField(rows, 7, 0, "ignored");  // no such row
  EXPECT_EQ(rows, (Rows{kThree[0], kThree[1], kThree[2], {"ブロック積", "", "8.00", ""}}));
  // Deleting the first row moves every row below up.
  ASSERT_TRUE(DeleteQuantityRow(rows, 0));
  EXPECT_EQ(rows, (Rows{kThree[1], kThree[2], {"ブロック積", "", "8.00", ""}}));
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_FALSE(DeleteQuantityRow(rows, 3));
  EXPECT_FALSE(DeleteQuantityRow(rows, -1));
  EXPECT_EQ(rows.size(), 3u);

  // A calculation that found no row: the table is empty and an added row
  // starts from nothing.
  Rows none;
  EXPECT_EQ(QuantityCsvBytes(none), Utf8ToCp932("\"項目\",\"単位\",\"数量\",\"備考\"\r\n"));
  ASSERT_TRUE(AddQuantityRow(none));
  EXPECT_EQ(none, (Rows{{"", "", "", ""}}));
}

TEST(QuantityTable, CsvQuotesEveryFieldAndDoublesInnerQuotes) {
  // The captions first; names without their layout blanks, remarks as typed.
  const std::string expected = Utf8ToCp932(
      "\"項目\",\"単位\",\"数量\",\"備考\"\r\n"
      "\"コンクリート量\",\"m3\",\"12.35\",\"\"\r\n"
      "\"型枠\",\"m2\",\"40.50\",\"端部含む\"\r\n"
      "\"基礎材\",\"m3\",\"1.20\",\"φ<40 & \"\"砕石\"\"\"\r\n");
  EXPECT_EQ(QuantityCsvBytes(kThree), expected);
}

TEST(QuantityTable, ItemNamesLoseTheBlanksThatSpaceThemOut) {
  const struct {
    const char* name;
    const char* in;
    const char* out;
  } rows[] = {
      {"ideographic blank", "型　枠", "型枠"},
      {"blanks between each character", "基 礎 材", "基礎材"},
      {"two blanks and blanks at the ends", " 均し  コンクリート　", "均しコンクリート"},
      {"a word of ASCII keeps its space", "PC 板", "PC 板"},
      {"between two ASCII words", "H 400 x 200", "H 400 x 200"},
      {"no blank", "コンクリート量", "コンクリート量"},
      {"empty", "", ""},
      {"blanks only", "　 ", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(CsvItemName(r.in), r.out);
  }
}

// One CSV line as a reader takes it: quoted fields with doubled quotes.
std::vector<std::string> ParseCsvLine(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

// The cells a spreadsheet shows for kThree: the captions, then the rows.
std::vector<std::vector<std::string>> CsvCellsOfKThree() {
  return {{"項目", "単位", "数量", "備考"},
          {"コンクリート量", "m3", "12.35", ""},
          {"型枠", "m2", "40.50", "端部含む"},
          {"基礎材", "m3", "1.20", "φ<40 & \"砕石\""}};
}

// Python's csv module, reading the file as code page 932 text, gives the
// captions and the rows, each cell as the table shows it.
TEST(QuantityTable, PythonsCsvReaderReadsTheCaptionsAndTheRows) {
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
  test::TempFolder work("norva_quantity_csv_python");
  const std::string csv = work.path() + "/quantities.csv";
  {
    std::ofstream out(csv, std::ios::binary);
    const std::string bytes = QuantityCsvBytes(kThree);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // One line a row, the cells separated by a tab.
  QProcess py;
  py.start(python, {QStringLiteral("-c"),
                    QStringLiteral("import csv, sys\n"
                                   "with open(sys.argv[1], encoding='cp932', newline='') as f:\n"
                                   "    for row in csv.reader(f):\n"
                                   "        sys.stdout.buffer.write(('\\t'.join(row) + "
                                   "'\\n').encode('utf-8'))\n"),
                    QString::fromStdString(csv)});
  ASSERT_TRUE(py.waitForFinished(60000));
  ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
  const QString back = QString::fromUtf8(py.readAllStandardOutput());
  std::vector<std::vector<std::string>> cells;
  for (const QString& line : back.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    std::vector<std::string> row;
    for (const QString& cell : line.split(QLatin1Char('\t'))) row.push_back(cell.toStdString());
    cells.push_back(row);
  }
  EXPECT_EQ(cells, CsvCellsOfKThree()) << back.toStdString();
}

TEST(QuantityTable, LibreOfficeReadsTheCsvBackToTheSameCells) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  test::TempFolder work("norva_quantity_csv");
  const std::string csv = work.path() + "/quantities.csv";
  {
    std::ofstream out(csv, std::ios::binary);
    const std::string bytes = QuantityCsvBytes(kThree);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Read as Windows-932 text, every column as text; written back as UTF-8
  // with every text cell quoted.
  const QString outDir = QString::fromStdString(work.path() + "/out");
  QProcess lo;
  lo.start(
      soffice,
      {LibreOfficeProfile(QString::fromStdString(work.path())), QStringLiteral("--headless"),
       QStringLiteral("--infilter=CSV:44,34,60,1,1/2/2/2/3/2/4/2"), QStringLiteral("--convert-to"),
       QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true"),
       QStringLiteral("--outdir"), outDir, QString::fromStdString(csv)});
  ASSERT_TRUE(lo.waitForFinished(240000));
  const std::string errors = lo.readAllStandardError().toStdString();
  const std::string back = test::ReadBytes(outDir.toStdString() + "/quantities.csv");
  if (back.empty() && errors.find("could not be loaded") != std::string::npos)
    GTEST_SKIP() << "LibreOffice has no spreadsheet filter (Calc): " << errors;
  ASSERT_FALSE(back.empty()) << errors;
  std::vector<std::vector<std::string>> cells;
  size_t start = 0;
  for (size_t p = back.find('\n'); p != std::string::npos; p = back.find('\n', start)) {
    cells.push_back(ParseCsvLine(back.substr(start, p - start)));
    start = p + 1;
  }
  ASSERT_EQ(cells, CsvCellsOfKThree()) << back;
}

TEST(QuantityTable, PreviewWritesSuryouPrnAndCallsTheRendererInMode1) {
  test::TempFolder work("norva_quantity_preview");
  test::RecordingSink sink;
  test::RecordingRenderer renderer;
  const ReportEnv env{work.path(), work.path() + "/style", work.path(), &renderer};
  ASSERT_TRUE(PreviewQuantityTable(env, kThree));
  ASSERT_EQ(renderer.calls.size(), 1u);
  const test::RenderCall& call = renderer.calls[0];
  EXPECT_EQ(call.mode, 1);
  EXPECT_EQ(call.markup, Golden("suryou_three.prn"));
  EXPECT_EQ(call.stylePath, work.path() + "/style/style.dat");
  EXPECT_EQ(call.workDir, work.path());
  EXPECT_EQ(test::ReadBytes(work.path() + "/suryou.prn"), call.markup);
  EXPECT_TRUE(sink.shown.empty());

  // A work folder that is gone: one message naming the file, no preview.
  const ReportEnv gone{work.path() + "/gone", work.path(), work.path(), &renderer};
  EXPECT_FALSE(PreviewQuantityTable(gone, kThree));
  EXPECT_EQ(renderer.calls.size(), 1u);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_NE(sink.shown[0].find(work.path() + "/gone/suryou.prn"), std::string::npos);

  // A renderer that cannot be loaded says so.
  renderer.failWith = "libRavtek2.so を読み込めません。";
  EXPECT_FALSE(PreviewQuantityTable(env, kThree));
  ASSERT_EQ(sink.shown.size(), 2u);
  EXPECT_EQ(sink.shown[1], renderer.failWith);
}

using DoPreviewFn = int32_t (*)(int32_t, int32_t, const char*, const char*, const char*,
                                const void*);

TEST(QuantityTable, PrintedToPdfByTheRenderer) {
  QLibrary lib(QStringLiteral(NORVA_BIN_DIR "/Ravtek2"));
  if (!lib.load()) GTEST_SKIP() << "Ravtek2 is not built: " << lib.errorString().toStdString();
  auto doPreview = reinterpret_cast<DoPreviewFn>(lib.resolve("DoPreview"));
  ASSERT_NE(doPreview, nullptr);
  test::TempFolder work("norva_quantity_pdf");
  const std::string markup = Prn(kThree);
  const std::string pdf = work.path() + "/quantities.pdf";
  ::PrinterSettingsRec printer{};
  printer.DeviceName = pdf.c_str();
  printer.Orientation = 1;
  const std::string style = Utf8ToCp932(test::ShippedFolder() + "/style.dat");
  doPreview(0, 1, markup.c_str(), style.c_str(), work.path().c_str(), &printer);
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(pdf)));
  if (const char* keep = std::getenv("NORVA_KEEP_OUTPUT")) {
    const QString kept = QString::fromLocal8Bit(keep) + "/norva_quantity_table.pdf";
    QFile::remove(kept);
    QFile::copy(QString::fromStdString(pdf), kept);
  }
  const std::string text = RunTool("pdftotext", {QString::fromStdString(pdf), "-"});
  EXPECT_NE(text.find("数 量 表"), std::string::npos) << text;
  const std::string squeezed = Squeezed(text);
  for (const char* want : {"項目", "単位", "数量", "備考", "コンクリート量", "型枠", "基礎材",
                           "12.35", "40.50", "1.20", "端部含む", "φ<40&\"砕石\""}) {
    EXPECT_NE(squeezed.find(want), std::string::npos) << want << "\n" << text;
  }
}

}  // namespace
}  // namespace norva
