// The earth-pressure section as its reader meets it: the stability chapter of
// a sample printed to PDF by the real renderer library (pdftotext) and its
// RTF read by LibreOffice (pdftotext, pdfimages); and every picture the
// section names, over all its variants, is a file that loads as SVG with a
// natural size.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>

#include "calc/run/calc_antei.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/report_format.h"
#include "drawing/base/report_picture.h"
#include "platform/canvas/qt_picture_saver.h"
#include "renderer/external_tools.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "report/earth_pressure/earth_pressure_writers.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "report/report_test_support.h"
#include "screens/report/reader_support.h"
#include "screens/report/report_screens_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

// Starts a selection sized to the document's case count, then ticks only the stability chapter and
// every one of its cases, so the report holds that chapter for all cases.
ReportSelection SelectAll(const CDocument& doc) {
  ReportSelection s;
  s.NewDocument(doc.nCase());
  s.PrnSelAntei = 1;
  for (int i = 0; i < doc.nCase(); ++i) s.PrnAnteiCases.Set(i, 1);
  return s;
}

// One row of the parameterised reader test: the sample to open, the method sentence and P_A the
// section must show, and an optional change applied to the document before it is calculated.
struct ReaderSample {
  const char* name;
  const char* method;  // the method sentence of its earth pressure
  bool paAsText;       // P_A printed as text (not a formula, which RTF carries as a picture)
  void (*change)(CDocument&) = nullptr;
  const char* label = nullptr;  // test name when the sample is changed
};

// A cut back ground 0.6 m behind the heel, both slips compared.
void CutApartCompared(CDocument& d) {
  d.Doatsu = 1;
  d.BackType = 1;
  d.Sisin = 0;
  d.KiriD = 0.6;
  d.KiriN = 0.5;
  d.KiriDoatsu = 0;
  d.Deltd = 20;
  d.Cd = 0;
}

// The section heading "土　圧" (numbered) right before "計算方法".
bool HasHeadings(const std::string& squeezed) {
  static const std::regex heading(R"re(\d+(\.\d+)*土(　)?圧\d+(\.\d+)*計算方法)re");
  return std::regex_search(squeezed, heading);
}

class EarthPressureReader : public ::testing::TestWithParam<ReaderSample> {};

TEST_P(EarthPressureReader, SectionReadsBackFromPdfAndRtf) {
  const ReaderSample& s = GetParam();
  test::ReportApp();
  QLibrary lib(QStringLiteral(NORVA_BIN_DIR "/Ravtek2"));
  if (!lib.load()) GTEST_SKIP() << "Ravtek2 is not built: " << lib.errorString().toStdString();
  auto doPreview = reinterpret_cast<test::DoPreviewFn>(lib.resolve("DoPreview"));
  ASSERT_NE(doPreview, nullptr);

  test::TempFolder work("norva_ep_reader");
  test::RecordingSink sink;
  RegisterQtPictureSaver();
  // Starts from an empty writer table before registering, so what another test registered does not
  // carry into this run.
  PrnWriters() = ReportWriters{};
  RegisterReportWriters();
  auto doc = test::SampleDocument(s.name);
  // The change comes before CalcAntei, so the stored results the report prints belong to the
  // changed wall.
  if (s.change) s.change(*doc);
  CalcAntei(*doc, CaseScope::kFull, 0);
  test::RecordingRenderer recorder;
  const ReportEnv env{work.path(), test::ShippedFolder(), test::ShippedFolder(), &recorder};
  // The first message the sink was shown, if any, explains a failed run; the check on empty keeps
  // the index in range.
  ASSERT_TRUE(PrnOutExec(*doc, SelectAll(*doc), 0, env))
      << (sink.shown.empty() ? "" : sink.shown[0]);
  // A single renderer call holds the whole report; PrintToPdf below replays it.
  ASSERT_EQ(recorder.calls.size(), 1u);

  std::string text;
  ASSERT_NO_FATAL_FAILURE(test::PrintToPdf(doPreview, recorder.calls[0], work.path() + "/ep.pdf",
                                           QString("norva_ep_") + s.name + ".pdf", &text));
  const std::string squeezed = Squeezed(text);
  // The stored thrust of the first case as the section prints it.
  const std::string pa = FormatPattern(doc->AntRes(0, 0)->GoverningThrust().Pa, "0.00");
  EXPECT_TRUE(HasHeadings(squeezed)) << text;
  for (const std::string& want :
       {std::string("上載荷重"), std::string(s.method), std::string("荷重ケース.1－"), pa}) {
    EXPECT_NE(squeezed.find(want), std::string::npos) << s.name << ": " << want << "\n" << text;
  }

  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  // Runs after all PDF checks, so a missing LibreOffice skips only the RTF half.
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  const QStringList rtf = QDir(QString::fromStdString(work.path())).entryList({"KVD*.rtf"});
  ASSERT_EQ(rtf.size(), 1);
  const std::string lo = work.path() + "/lo";
  // The conversion writes its PDF into this subfolder, apart from the renderer's own files.
  QDir().mkpath(QString::fromStdString(lo));
  const PdfConversion c =
      ConvertRtfToPdf(soffice, lo, work.path() + "/" + rtf.first().toStdString());
  ASSERT_TRUE(c.finished) << c.errors;
  ASSERT_TRUE(QFileInfo::exists(c.pdf)) << c.errors;
  const std::string fromRtf = Squeezed(RunTool("pdftotext", {c.pdf, "-"}));
  EXPECT_TRUE(HasHeadings(fromRtf)) << fromRtf;
  for (const std::string& want : {std::string("上載荷重"), std::string(s.method)}) {
    EXPECT_NE(fromRtf.find(want), std::string::npos) << s.name << ": " << want;
  }
  // Checked only for text rows: where P_A is a formula, the RTF carries it as a picture and its
  // digits never reach pdftotext.
  if (s.paAsText) {
    EXPECT_NE(fromRtf.find(pa), std::string::npos) << s.name << ": " << pa;
  }
  // The method figure and the other pictures of the chapter are in the RTF.
  const std::string images = RunTool(QStringLiteral("pdfimages"), {"-list", c.pdf});
  // Every newline of the listing counts, so any header lines pdfimages writes count along with the
  // image rows.
  EXPECT_GE(std::count(images.begin(), images.end(), '\n'), 4) << images;
  // Leaves the writer table empty and no picture saver registered for the tests that follow.
  PrnWriters() = ReportWriters{};
  SetPictureSaver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, EarthPressureReader,
    ::testing::Values(ReaderSample{"gravity", "土圧はクーロン公式により算出する。", false},
                      ReaderSample{"leaning", "土圧は試行くさび法により算出する。", true},
                      ReaderSample{"block_masonry", "土圧は試行くさび法により算出する。", true,
                                   CutApartCompared, "block_cut"}),
    [](const ::testing::TestParamInfo<ReaderSample>& i) {
      // The label, where given, names the instance; otherwise the sample's name does.
      return std::string(i.param.label ? i.param.label : i.param.name);
    });

// Every IMG path of the markup.
std::set<std::string> ImagePaths(const std::string& markup) {
  // Group 1 takes a quoted path whole, blanks included; group 2 takes an unquoted one up to a
  // blank, comma or '>'. E.g. `<IMG SRC="/a b/QD.svg" ...>` gives "/a b/QD.svg" and `<IMG
  // SRC=/w/QD.svg,...>` gives "/w/QD.svg".
  static const std::regex img(R"re(<IMG SRC=(?:"([^"]+)"|([^ ,>]+)))re");
  // A set, so a picture the markup names twice is loaded and counted once.
  std::set<std::string> paths;
  for (std::sregex_iterator it(markup.begin(), markup.end(), img), end; it != end; ++it) {
    paths.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  }
  return paths;
}

// A file that parses as SVG but has an empty default size fails the second check, just as an
// unreadable one fails the first.
void ExpectSvgWithSize(const std::string& path) {
  QSvgRenderer r{QString::fromStdString(path)};
  EXPECT_TRUE(r.isValid()) << path;
  EXPECT_FALSE(r.defaultSize().isEmpty()) << path;
}

// Writes the earth-pressure section's markup directly with PrnDoatsu, with no renderer, and loads
// each picture it names.
TEST(EarthPressurePictures, EveryPictureNamedLoadsAsSvg) {
  test::ReportApp();
  RegisterQtPictureSaver();
  RegisterEarthPressureWriters();
  test::RecordingSink sink;
  struct Variant {
    const char* sample;
    std::function<void(CDocument&)> change;
  };
  // The same sample appears more than once with different changes, so each name covers several
  // variants of the section.
  const Variant variants[] = {
      {"gravity",
       [](CDocument& d) {
         d.UragomeType = 2;
         d.UraX1 = 0.5;
         d.UraX2 = 1;
         d.UraH0 = 1;
       }},
      {"block_masonry", [](CDocument& d) { d.Doatsu = 0; }},
      {"leaning",
       [](CDocument& d) {
         d.Doatsu = 0;
         d.UragomeType = 2;
         d.UraX1 = 0.5;
         d.UraX2 = 1;
         d.UraH0 = 1;
       }},
      {"mixed",
       [](CDocument& d) {
         d.Doatsu = 0;
         d.UragomeType = 2;
         d.UraX1 = 0.5;
         d.UraX2 = 1;
         d.UraH0 = 1;
       }},
      {"block_masonry", [](CDocument&) {}},
      {"gravity", [](CDocument& d) { d.Doatsu = 1; }},
      {"leaning", [](CDocument&) {}},
      {"mixed", [](CDocument&) {}},
      {"block_masonry",
       [](CDocument& d) {
         d.Sisin = 3;
         d.BackType = 1;
         d.KiriD = 0;
         d.KiriN = 0.5;
       }},
      {"block_masonry",
       [](CDocument& d) {
         d.Sisin = 3;
         d.BackType = 1;
         d.KiriD = 0.6;
         d.KiriN = 0.5;
       }},
      {"gravity", CutApartCompared},
      {"leaning",
       [](CDocument& d) {
         CutApartCompared(d);
         d.Sisin = 2;
         d.KiriDlt = 15;
       }},
      {"block_masonry",
       [](CDocument& d) {
         CutApartCompared(d);
         d.KiriD = 0;
       }},
      {"mixed",
       [](CDocument& d) {
         CutApartCompared(d);
         d.KiriDoatsu = 1;
       }},
  };
  // Collects bare file names across all variants; the checks after the loop need the union, since
  // no single variant names every figure.
  std::set<std::string> names;
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.sample);
    auto doc = test::SampleDocument(v.sample);
    v.change(*doc);
    CalcAntei(*doc, CaseScope::kFull, 0);
    // A fresh folder per variant, so each variant's generated pictures do not mix with the others.
    test::TempFolder work("norva_ep_pictures");
    const std::string markup = Cp932ToUtf8(
        test::Markup([&](PrnFile& f) { PrnDoatsu(f, *doc, test::EveryCase(*doc, work.path())); }));
    const std::set<std::string> paths = ImagePaths(markup);
    EXPECT_FALSE(paths.empty());
    for (const std::string& p : paths) {
      ExpectSvgWithSize(p);
      // When a path has no '/', find_last_of gives npos, and npos + 1 wraps to 0, so the whole
      // path is kept.
      names.insert(p.substr(p.find_last_of('/') + 1));
    }
  }
  // The method figures and a wedge graph were among them.
  for (const char* n : {"COULOMB.svg", "QD.svg", "QW.svg", "KUSABI.svg", "AntKusabiRes0000.svg",
                        "OOGATA_KIRI2_PA0.svg", "OOGATA_KIRI2_PA1.svg"}) {
    // The set holds each name at most once, so the count is 1 when the name was seen at all.
    EXPECT_EQ(names.count(n), 1u) << n;
  }
  // Every shipped figure of the section.
  for (const char* p : {"BLOCK_", "JYU_", "MOTARE_", "KONGOU_"}) {
    for (const char* k : {"COULOMB", "QD", "QW"}) {
      ExpectSvgWithSize(test::ShippedFolder() + "/resource/" + p + k + ".svg");
    }
  }
  for (const char* p : {"BLOCK_", "JYU_", "MOTARE_"}) {
    ExpectSvgWithSize(test::ShippedFolder() + "/resource/" + p + "KUSABI_MORI.svg");
    for (const char* k : {"KUSABI_KIRI_PA", "KUSABI_KIRI_PA1", "KUSABI_KIRI_PA2", "KUSABI_KIRI1_PA",
                          "KUSABI_KIRI1_PA1", "KUSABI_KIRI1_PA2"}) {
      ExpectSvgWithSize(test::ShippedFolder() + "/resource/" + p + k + ".svg");
    }
  }
  for (const char* n : {"KUSABI.svg", "KONGO_MORI.svg", "KONGO_KIRI1_PA.svg", "KONGO_KIRI1_PA1.svg",
                        "KONGO_KIRI1_PA2.svg", "KONGO_KIRI2_PA.svg", "KONGO_KIRI2_PA1.svg",
                        "KONGO_KIRI2_PA2.svg"}) {
    ExpectSvgWithSize(test::ShippedFolder() + "/resource/" + n);
  }
  // Further generated names the union of variants must hold, beyond those checked above.
  for (const char* n : {"KUSABI1.svg", "KUSABI2.svg", "KUSABI3.svg", "AntKusabiRes00000.svg",
                        "AntKusabiRes10000.svg"}) {
    EXPECT_EQ(names.count(n), 1u) << n;
  }
  // Unregisters the picture saver this test set up.
  SetPictureSaver(nullptr);
}

}  // namespace
}  // namespace norva
