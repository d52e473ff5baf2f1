// Texts the user typed (the title, a load case's name, a load's name) print
// as typed through the whole report, however much they look like markup: in
// the PDF the renderer prints (pdftotext) and in the RTF copy (its file, and
// LibreOffice's reading of it). None of them opens a tag: no text is lost,
// no chapter is swallowed or added, no picture file is drawn or embedded.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "document/document.h"
#include "document/load_case.h"
#include "drawing/base/report_picture.h"
#include "platform/canvas/qt_picture_saver.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"
#include "screens/report/reader_support.h"
#include "screens/report/report_screens_support.h"

namespace norva {
namespace {

// What one report run left: the PDF's text and pictures, the RTF file.
struct Printed {
  std::string pdf;  // squeezed
  int pdfImages = 0;
  std::string rtfFile;
  std::string rtf;   // the file's bytes
  int headings = 0;  // level-1 headings of the RTF
};

int PdfImages(const std::string& pdf) {
  int n = 0;
  std::istringstream list(RunTool("pdfimages", {"-list", QString::fromStdString(pdf)}));
  for (std::string line; std::getline(list, line);) {
    std::istringstream cols(line);
    std::string page, num, type;
    cols >> page >> num >> type;
    n += type == "image";
  }
  return n;
}

// The gravity sample with a vertical point load of 10 kN/m in its one case;
// the title, the case's name and the load's name are `text`. Chapters:
// design conditions and stability.
void PrintReport(test::DoPreviewFn doPreview, const std::string& text, const std::string& work,
                 const test::RecordingSink& sink, Printed* out) {
  auto doc = test::SampleDocument("gravity");
  doc->Title = text;
  doc->SetnNiniCount(1);
  CNini& load = *doc->pNini(0);
  load.LoadName = text;
  load.nType = 0;
  load.nTarget = 1;
  load.X1 = 0.5;
  load.Y1 = 0;
  load.P1 = 10;
  doc->SetnCase(1);
  doc->pCase(0)->CaseName = text;
  doc->pCase(0)->SetnNiniCount(1);
  doc->pCase(0)->SetnNini(0, 1);
  CalcAntei(*doc, CaseScope::kFull, 0);
  ReportSelection sel;
  sel.NewDocument(1);
  sel.PrnSelJyouken = 1;
  sel.PrnSelAntei = 1;
  sel.PrnAnteiCases.Set(0, 1);
  test::RecordingRenderer recorder;
  const ReportEnv env{work, test::ShippedFolder(), test::ShippedFolder(), &recorder};
  ASSERT_TRUE(PrnOutExec(*doc, sel, 0, env)) << (sink.shown.empty() ? "" : sink.shown.back());
  ASSERT_EQ(recorder.calls.size(), 1u);
  std::string pdfText;
  const std::string pdf = work + "/report.pdf";
  ASSERT_NO_FATAL_FAILURE(
      test::PrintToPdf(doPreview, recorder.calls[0], pdf, "norva_document_texts.pdf", &pdfText));
  out->pdf = Squeezed(pdfText);
  out->pdfImages = PdfImages(pdf);
  const QStringList rtf = QDir(QString::fromStdString(work)).entryList({"KVD*.rtf"});
  ASSERT_EQ(rtf.size(), 1);
  out->rtfFile = work + "/" + rtf.first().toStdString();
  out->rtf = test::ReadBytes(out->rtfFile);
  out->headings = static_cast<int>(Count(out->rtf, "\\outlinelevel0\\")) - 1;  // less the sheet's
}

// LibreOffice's texts of the RTF files, one conversion for all of them.
std::vector<std::string> RtfTexts(const QString& soffice, const std::string& dir,
                                  const std::vector<std::string>& files) {
  QStringList args = {
      QStringLiteral("-env:UserInstallation=file://%1/lo_profile").arg(QString::fromStdString(dir)),
      "--headless",
      "--convert-to",
      "pdf",
      "--outdir",
      QString::fromStdString(dir)};
  for (const std::string& f : files) args << QString::fromStdString(f);
  QProcess lo;
  lo.start(soffice, args);
  std::vector<std::string> texts;
  if (!lo.waitForFinished(600000)) return texts;
  for (const std::string& f : files) {
    const QString pdf = QString::fromStdString(dir) + "/" +
                        QFileInfo(QString::fromStdString(f)).completeBaseName() + ".pdf";
    texts.push_back(Squeezed(RunTool("pdftotext", {pdf, "-"})));
  }
  return texts;
}

TEST(DocumentTexts, PrintAsTypedInPdfAndRtf) {
  test::ReportApp();
  QLibrary lib(QStringLiteral(NORVA_BIN_DIR "/Ravtek2"));
  if (!lib.load()) GTEST_SKIP() << "Ravtek2 is not built: " << lib.errorString().toStdString();
  auto doPreview = reinterpret_cast<test::DoPreviewFn>(lib.resolve("DoPreview"));
  ASSERT_NE(doPreview, nullptr);
  test::RecordingSink sink;
  RegisterQtPictureSaver();
  PrnWriters() = ReportWriters{};
  RegisterReportWriters();

  test::TempFolder all("norva_document_texts");
  // A picture file a text could name.
  const std::string png = all.path() + "/local.png";
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(png)));

  const struct {
    const char* name;
    std::string text;
  } rows[] = {
      {"plain", "擁壁No3"},
      {"bracketed number", "擁壁 <No.3>"},
      {"comparison", "a<b かつ c>d"},
      {"formula tag", "<math>"},
      {"end of block and heading", "</PRE>終<H1>章"},
      {"entity", "A&amp;B"},
      {"picture", "<IMG SRC=\"" + png + "\" WIDTH=100% HEIGHT=100%>"},
      {"indent", "<INDENT NO=1e308>"},
  };
  std::vector<Printed> printed;
  std::vector<std::string> rtfFiles;
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    const std::string work = all.path() + "/" + std::to_string(i);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(work)));
    Printed p;
    ASSERT_NO_FATAL_FAILURE(PrintReport(doPreview, rows[i].text, work, sink, &p));
    printed.push_back(p);
    // Every run names its copy alike: one name each for the one conversion.
    rtfFiles.push_back(all.path() + "/row" + std::to_string(i) + ".rtf");
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(p.rtfFile), QString::fromStdString(rtfFiles.back())));
  }
  EXPECT_TRUE(sink.shown.empty()) << sink.shown[0];

  // The plain name is the measure: every other row prints the same chapters,
  // headings and pictures, with its text where the plain one stands.
  const Printed& plain = printed[0];
  ASSERT_GT(plain.headings, 0);
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    const Printed& p = printed[i];
    const std::string text = Squeezed(rows[i].text);
    // The title under its heading, the load case's heading, the load's name.
    for (const std::string& want :
         {"表題" + text, "荷重ケース.1－" + text + "時", "名称：" + text}) {
      EXPECT_NE(p.pdf.find(want), std::string::npos) << want << "\n" << p.pdf.substr(0, 2000);
    }
    // The last section of the stability chapter is there: nothing swallowed.
    EXPECT_NE(p.pdf.find("安定計算結果一覧"), std::string::npos);
    EXPECT_EQ(p.headings, plain.headings);
    EXPECT_EQ(p.pdfImages, plain.pdfImages);
    EXPECT_EQ(Count(p.rtf, "\\pngblip"), Count(plain.rtf, "\\pngblip"));
  }

  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  const std::vector<std::string> fromRtf = RtfTexts(soffice, all.path(), rtfFiles);
  ASSERT_EQ(fromRtf.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    const std::string text = Squeezed(rows[i].text);
    // The title's line (a long case heading wraps where the reader likes).
    EXPECT_NE(fromRtf[i].find("表題" + text), std::string::npos) << fromRtf[i].substr(0, 400);
    EXPECT_NE(fromRtf[i].find("安定計算結果一覧"), std::string::npos);
  }
  PrnWriters() = ReportWriters{};
  SetPictureSaver(nullptr);
}

}  // namespace
}  // namespace norva
