// Each sample design's stability chapter read as its user would: the report
// driver's text through the real renderer library to PDF (pdftotext), and the
// renderer's RTF through LibreOffice.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "calc/run/calculation_run.h"
#include "document/document.h"
#include "document/load_case.h"
#include "drawing/base/report_picture.h"
#include "platform/canvas/qt_picture_saver.h"
#include "renderer/external_tools.h"
#include "renderer/printer_settings.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"
#include "run_message_parts.h"
#include "screens/report/reader_support.h"
#include "screens/report/report_screens_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

// One parameter of the test: the sample file to load, the overturning heading its stability
// chapter must print, and a change made to the loaded document before it is calculated.
struct Sample {
  const char* name;
  const char* overturning;  // the overturning heading of its chapter
  void (*setUp)(CDocument&);
};

// The block wall by the line of thrust; the gravity wall with water and the
// critical water level; the others as they are.
const Sample kSamples[] = {
    {"block_masonry", "示力線法による検討", [](CDocument& d) { d.nTentou = 3; }},
    {"gravity", "転倒に対する検討",
     [](CDocument& d) {
       // Water is switched on both on the document and on every load case, with the critical water
       // level found automatically and the water's unit weight set to 9.8.
       d.nWater = 1;
       d.nWlvlAuto = 1;
       d.Gamw = 9.8;
       for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
     }},
    {"leaning", "転倒に対する検討", [](CDocument&) {}},
    {"mixed", "示力線法による検討", [](CDocument&) {}},
};

// Lets googletest print a Sample by its name in failure messages.
void PrintTo(const Sample& s, std::ostream* os) { *os << s.name; }

class StabilityReader : public ::testing::TestWithParam<Sample> {};

// Reports only the stability chapter of one sample for every case, then checks its headings twice:
// in the text pdftotext reads from the PDF, and in the text LibreOffice reads from the RTF copy.
TEST_P(StabilityReader, ChapterReadsBackFromPdfAndRtf) {
  const Sample& s = GetParam();
  test::ReportApp();
  QLibrary lib(QStringLiteral(NORVA_BIN_DIR "/Ravtek2"));
  // Without the renderer library there is nothing to print through, so the test is skipped rather
  // than failed.
  if (!lib.load()) GTEST_SKIP() << "Ravtek2 is not built: " << lib.errorString().toStdString();
  auto doPreview = reinterpret_cast<test::DoPreviewFn>(lib.resolve("DoPreview"));
  ASSERT_NE(doPreview, nullptr);

  test::TempFolder work("norva_stability_reader");
  test::RecordingSink sink;
  RegisterQtPictureSaver();
  // The writer table is emptied before registering and again at the end, so that each test starts
  // from the same writers.
  PrnWriters() = ReportWriters{};
  RegisterReportWriters();
  auto doc = test::SampleDocument(s.name);
  // The sample's change is applied before RunCalculation so that the calculation, and therefore
  // the report, reflects it.
  s.setUp(*doc);
  RunCalculation(*doc);
  ReportSelection sel;
  // The selection is sized to the document's case count before any case is marked.
  sel.NewDocument(doc->nCase());
  sel.PrnSelAntei = 1;
  for (int i = 0; i < doc->nCase(); ++i) sel.PrnAnteiCases.Set(i, 1);

  test::RecordingRenderer recorder;
  const ReportEnv env{work.path(), test::ShippedFolder(), test::ShippedFolder(), &recorder};
  ASSERT_TRUE(PrnOutExec(*doc, sel, 0, env)) << (sink.shown.empty() ? "" : sink.shown[0]);
  ASSERT_EQ(recorder.calls.size(), 1u);
  const test::RenderCall& call = recorder.calls[0];

  std::string text;
  ASSERT_NO_FATAL_FAILURE(test::PrintToPdf(doPreview, call, work.path() + "/stability.pdf",
                                           QString("norva_stability_") + s.name + ".pdf", &text));
  // Blanks are squeezed out so that headings spread by the PDF's layout spacing still match.
  const std::string squeezed = Squeezed(text);
  for (const char* want : {"底面における作用力", "重量及び重心位置の計算方法", "作用力の集計",
                           s.overturning, "安定計算結果一覧", "ΣV", "荷重ケース.1"}) {
    EXPECT_NE(squeezed.find(want), std::string::npos) << s.name << ": " << want << "\n" << text;
  }
  EXPECT_EQ(test::BesidesOffBase(sink.shown), "");

  std::string fromRtf;
  ASSERT_NO_FATAL_FAILURE(test::RtfText(work.path(), &fromRtf));
  // RtfText may skip the test, and then there is no RTF text to check.
  if (IsSkipped()) return;
  for (const char* want :
       {"底面における作用力", "作用力の集計", s.overturning, "安定計算結果一覧"}) {
    EXPECT_NE(fromRtf.find(want), std::string::npos) << s.name << ": " << want;
  }
  PrnWriters() = ReportWriters{};
  SetPictureSaver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Samples, StabilityReader, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace
}  // namespace norva
