// The report driver: chapter order and page breaks, the read-back handed to
// the renderer, failures that stop a report, and the shared helpers of the
// chapter writers.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "document/document.h"
#include "document/load_case.h"
#include "drawing/base/report_picture.h"
#include "report/driver/prn_file.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"
#include "report/water/water_writers.h"

namespace norva {
namespace {

using test::RecordingRenderer;
using test::RecordingSink;
using test::TempFolder;

// Every chapter slot, and the first section of the stability chapter, writes
// one line naming itself.
class DriverTest : public ::testing::Test {
 protected:
  // SetUp first empties the process-wide writer table so nothing from an earlier test leaks in. It
  // then registers the water writers and replaces five chapter slots with stubs. The stability
  // slot keeps whatever RegisterWaterWriters put there.
  void SetUp() override {
    PrnWriters() = ReportWriters{};
    RegisterWaterWriters();
    ReportWriters& w = PrnWriters();
    // In the format, "@" takes the next string argument and "#" takes the part number. With folder
    // "/w" this stub prints "J /w", and part 0 makes the stability stub print "A0".
    w.PrnJyouken = [](PrnFile& f, const CDocument&, const ChapterInput& in) {
      f.Line("J @", {in.folder});
    };
    w.PrnKutai = [](PrnFile& f, const CDocument&, const ChapterInput& in) {
      f.Line("A#", {in.part});
    };
    w.PrnWall = [](PrnFile& f, const CDocument&, const ChapterInput& in) {
      f.Line("W#", {in.part});
    };
    w.PrnFot = [](PrnFile& f, const CDocument&, const ChapterInput&) { f.Line("F"); };
    w.PrnTokki = [](PrnFile& f, const CDocument&, const ChapterInput&) { f.Line("T"); };
  }
  // The table is reset again on the way out because PrnWriters() is shared by every test in the
  // process, including the PrnHelpers tests.
  void TearDown() override { PrnWriters() = ReportWriters{}; }
  // The style folder is fixed at "/styles", which is why the renderer later receives
  // "/styles/style.dat". The program folder is where the shipped resources are looked up.
  ReportEnv Env(const std::string& work) {
    return ReportEnv{work, "/styles", test::ShippedFolder(), &renderer};
  }
  RecordingRenderer renderer;
};

// The markup lines joined by "|".
std::string Trace(const std::string& cp932) {
  // Lines are joined with "|" and no leading separator, so the lines "J /w", "<RP>" and "T" give
  // "J /w|<RP>|T".
  std::string t;
  for (const std::string& l : test::Lines(cp932)) t += (t.empty() ? "" : "|") + l;
  return t;
}

TEST_F(DriverTest, ChaptersInOrderWithPageBreaksFromTheFlags) {
  struct Row {
    const char* name = "";
    int16_t j = 0, a = 0, w = 0, fot = 0, t = 0;  // the chapter flags
    int32_t wallType = 1;
    bool toeChecked = false;
    int32_t tokki = 0;
    const char* trace = "";
  };
  // "<RP>" is the page break. Stability and the toe slab open the report with no break when they
  // come first. The key chapter gets its break even when it is the only chapter written. The lower
  // wall's stresses (W1) follow W0 directly.
  const Row rows[] = {
      {.name = "everything, gravity wall with toe and key",
       .j = 1,
       .a = 1,
       .w = 1,
       .fot = 1,
       .t = 1,
       .toeChecked = true,
       .tokki = 1,
       .trace = "J /w|<RP>|A0|<RP>|W0|<RP>|F|<RP>|T"},
      {.name = "mixed wall: two stability chapters, lower wall stresses without a break",
       .j = 1,
       .a = 1,
       .w = 1,
       .wallType = 3,
       .trace = "J /w|<RP>|A0|<RP>|A1|<RP>|W0|W1"},
      {.name = "design conditions and key only",
       .j = 1,
       .t = 1,
       .tokki = 1,
       .trace = "J /w|<RP>|T"},
      {.name = "toe flag without a toe: no chapter, the key still gets its break",
       .fot = 1,
       .t = 1,
       .tokki = 1,
       .trace = "<RP>|T"},
      {.name = "key flag without a key", .j = 1, .a = 1, .t = 1, .trace = "J /w|<RP>|A0"},
      // A hand-edited file can hold Tokki = 1 for block masonry, whose key is never
      // checked: no chapter, as the dialog offers none.
      {.name = "key flag on block masonry",
       .j = 1,
       .a = 1,
       .t = 1,
       .wallType = 0,
       .tokki = 1,
       .trace = "J /w|<RP>|A0"},
      {.name = "stability alone opens without a break", .a = 1, .wallType = 2, .trace = "A0"},
      {.name = "wall stresses after stability only", .a = 1, .w = 1, .trace = "A0|<RP>|W0"},
      {.name = "toe slab first", .fot = 1, .toeChecked = true, .trace = "F"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Case 0 of this fresh document carries no part of a row's settings.
    CDocument doc;
    doc.SetWallType(r.wallType);
    // Setting GrwB4 and GrwH1 above zero is what makes bFotCalc() report a toe slab.
    if (r.toeChecked) {
      doc.GrwB4 = 0.5;
      doc.GrwH1 = 0.4;
    }
    doc.Tokki = r.tokki;
    // This guards each row's premise, so a row meant to have a toe cannot silently run without
    // one.
    ASSERT_EQ(doc.bFotCalc() != 0, r.toeChecked);
    ReportSelection s;
    s.PrnSelJyouken = r.j;
    s.PrnSelAntei = r.a;
    s.PrnSelWall = r.w;
    s.PrnSelFot = r.fot;
    s.PrnSelTokki = r.t;
    // Markup runs the lambda against a PrnFile and returns its bytes. "/w" is the work folder
    // handed to every chapter, which is why the first trace starts "J /w".
    const std::string bytes = test::Markup([&](PrnFile& f) { PrnWriteChapters(f, doc, s, "/w"); });
    EXPECT_EQ(Trace(bytes), r.trace);
  }
}

// Each chapter is handed the cases ticked for it that the document has (a
// selection made for more cases reports none twice or past the end), its
// wall part, and whether the design conditions print the allowable
// stresses.
TEST_F(DriverTest, EachChapterGetsItsTickedCasesPartAndTheAllowableFlag) {
  ReportWriters& w = PrnWriters();
  auto recorder = [](const char* name) {
    return [name](PrnFile& f, const CDocument&, const ChapterInput& in) {
      std::string cases;
      // Ticked case indices are joined with commas. No ticks gives an empty string, which prints
      // as the single blank in "[ ]".
      for (int32_t i : in.cases) cases += (cases.empty() ? "" : ",") + std::to_string(i);
      f.Line(std::string(name) + "# [@] @ @",
             {in.part, cases, in.allowableStresses ? "A" : "-", in.folder});
    };
  };
  w.PrnJyouken = recorder("J");
  w.PrnAntei = recorder("S");
  w.PrnWall = recorder("W");
  w.PrnFot = recorder("F");
  w.PrnTokki = recorder("T");
  CDocument doc;
  doc.SetWallType(3);
  // The document has three cases while the selection is sized for five. Ticks 0, 2 and 4 therefore
  // reach the chapters as [0,2].
  doc.SetnCase(3);
  ReportSelection s;
  s.NewDocument(5);  // made for a document of five cases
  s.PrnSelJyouken = s.PrnSelAntei = 1;
  for (int32_t i : {0, 2, 4}) s.PrnAnteiCases.Set(i, 1);
  // The design conditions have no cases (an empty text prints one blank).
  EXPECT_EQ(Trace(test::Markup([&](PrnFile& f) { PrnWriteChapters(f, doc, s, "/w"); })),
            "J0 [ ] - /w|<RP>|S0 [0,2] - /w|<RP>|S1 [0,2] - /w");

  // With the stem chapter the allowable stresses are printed; its cases are
  // its own.
  s.PrnSelWall = 1;
  // Only case 1 is ticked for the stem chapter, so both W0 and W1 get [1]. Ticking the wall
  // chapter turns the allowable flag to "A" for every chapter, the design conditions included.
  s.PrnWallCases.Set(1, 1);
  EXPECT_EQ(Trace(test::Markup([&](PrnFile& f) { PrnWriteChapters(f, doc, s, "/w"); })),
            "J0 [ ] A /w|<RP>|S0 [0,2] A /w|<RP>|S1 [0,2] A /w|<RP>|W0 [1] A /w|W1 [1] A /w");
}

TEST_F(DriverTest, RendererGetsModeTheFileBytesStyleSheetAndWorkFolder) {
  TempFolder work;
  CDocument doc;
  doc.SetWallType(1);
  ReportSelection s;
  s.PrnSelJyouken = 1;
  PrnWriters().PrnJyouken = [](PrnFile& f, const CDocument&, const ChapterInput&) {
    f.Line("<H1>設計条件</H1>");
    // The "@" takes kForceUnit, which the expected bytes show as "kN/m".
    f.Line("－ ･ 〇 ≧ Σ (@/m)", {kForceUnit});
  };
  for (int16_t mode : {0, 1, 2}) {
    // Each mode is run against the same work folder, and the renderer records one call per run.
    ASSERT_TRUE(PrnOutExec(doc, s, mode, Env(work.path())));
  }
  ASSERT_EQ(renderer.calls.size(), 3u);
  // CP932 bytes: － 81 7C, ･ A5 (half-width), 〇 81 5A, ≧ 81 86, Σ 83 B0; CR LF.
  const std::string expected =
      "<H1>\x90\xdd\x8c\x76\x8f\xf0\x8c\x8f</H1>\r\n"
      "\x81\x7c \xa5 \x81\x5a \x81\x86 \x83\xb0 (kN/m)\r\n";
  for (int16_t mode : {0, 1, 2}) {
    // The calls can be indexed by mode because the runs were made in the order 0, 1, 2.
    const test::RenderCall& c = renderer.calls[static_cast<size_t>(mode)];
    EXPECT_EQ(c.mode, mode);
    EXPECT_EQ(c.markup, expected);
    EXPECT_EQ(c.stylePath, "/styles/style.dat");
    EXPECT_EQ(c.workDir, work.path());
  }
  // The bytes handed to the renderer are also left in norva.prn in the work folder.
  EXPECT_EQ(test::ReadBytes(work.path() + "/norva.prn"), expected);
  EXPECT_EQ(kStressUnitHead, "N/m");
}

// An empty ReportSelection ticks no chapter. PrnOutExec still succeeds, the renderer is still
// called, and no message reaches the sink.
TEST_F(DriverTest, EmptySelectionStillCallsTheRendererWithAnEmptyText) {
  TempFolder work;
  CDocument doc;
  RecordingSink sink;
  EXPECT_TRUE(PrnOutExec(doc, ReportSelection{}, 1, Env(work.path())));
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_EQ(renderer.calls[0].mode, 1);
  EXPECT_EQ(renderer.calls[0].markup, "");
  EXPECT_TRUE(sink.shown.empty());
}

TEST_F(DriverTest, FailuresStopTheReportWithOneMessageNamingTheFile) {
  TempFolder work;
  CDocument doc;
  doc.SetWallType(1);
  // Water is switched on for the document and its one case, with the stability chapter ticked.
  // This is the setup under which the missing-resource run reports JYU_PW.svg.
  doc.nWater = 1;
  doc.SetnCase(1);
  doc.pCase(0)->nWater = 1;
  ReportSelection s;
  s.PrnSelAntei = 1;

  {
    SCOPED_TRACE("work folder missing");
    RecordingSink sink;
    // If the work folder does not exist, the run stops with false. Its one message contains the
    // full path of the report file it could not write.
    EXPECT_FALSE(PrnOutExec(doc, s, 1, Env(work.path() + "/gone")));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_NE(sink.shown[0].find(work.path() + "/gone/norva.prn"), std::string::npos);
  }
  {
    SCOPED_TRACE("work folder is a file");
    RecordingSink sink;
    { std::ofstream(work.path() + "/file") << "x"; }
    EXPECT_FALSE(PrnOutExec(doc, s, 1, Env(work.path() + "/file")));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_NE(sink.shown[0].find(work.path() + "/file/norva.prn"), std::string::npos);
  }
  {
    SCOPED_TRACE("shipped figure missing");
    RecordingSink sink;
    ReportEnv env = Env(work.path());
    // The work folder has no resource folder, so looking up the shipped figure fails. The message
    // names the resource path that was tried.
    env.programDir = work.path();  // no resource folder here
    EXPECT_FALSE(PrnOutExec(doc, s, 1, env));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_NE(sink.shown[0].find(work.path() + "/resource/JYU_PW.svg"), std::string::npos);
  }
  {
    SCOPED_TRACE("renderer not loadable");
    RecordingSink sink;
    // With failWith set, the recording renderer fails. The text shown is exactly the renderer's
    // text, with no report-file path added.
    renderer.failWith = "帳票出力ライブラリが見つかりません。\n/x/libRavtek2.so";
    EXPECT_FALSE(PrnOutExec(doc, s, 1, Env(work.path())));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0], renderer.failWith);
  }
  // Only the last run reached the renderer; the others showed nothing.
  EXPECT_EQ(renderer.calls.size(), 1u);
}

// ---- Helpers of the chapter writers -------------------------------------------

TEST(PrnHelpers, SignAndSlope) {
  // A true second argument flips the sign, and zero counts as positive, so 0 with the flip prints
  // "-".
  EXPECT_STREQ(PrnSign(0, false), "+");
  EXPECT_STREQ(PrnSign(0, true), "-");
  EXPECT_STREQ(PrnSign(2.5, false), "+");
  EXPECT_STREQ(PrnSign(-2.5, false), "-");
  EXPECT_STREQ(PrnSign(2.5, true), "-");
  EXPECT_STREQ(PrnSign(-2.5, true), "+");
  // Zero prints plainly with two decimals, while negative slopes print in parentheses.
  EXPECT_EQ(PrnFmtSlope(0), "0.00");
  EXPECT_EQ(PrnFmtSlope(-0.5), "(-0.50)");
  EXPECT_EQ(PrnFmtSlope(-0.3), "(-0.30)");
  EXPECT_EQ(PrnFmtSlope(1.005), "1.01");  // decimal rounding, half away from zero
}

TEST(PrnHelpers, QuakeNoteByWaterAndEarthquake) {
  struct Row {
    const char* name;
    int16_t bQuake;
    int32_t docWater;
    int16_t caseWater, caseQuake;
    int32_t doat;
    const char* line;  // "" when nothing is written
    // Every row but one uses the road-earthworks guideline. Only the residential-land row needs
    // the normal-state seismic wording.
    Guideline guide = Guideline::kRoadEarthworks;
  };
  const Row rows[] = {
      {.name = "no earthquakes considered",
       .bQuake = 0,
       .docWater = 1,
       .caseWater = 1,
       .caseQuake = 1,
       .doat = 1,
       .line = ""},
      {.name = "water, normal case",
       .bQuake = -1,
       .docWater = 1,
       .caseWater = 1,
       .caseQuake = 0,
       .doat = 0,
       .line = "(常時水位を考慮、地震の影響を考慮しない)"},
      {.name = "water, seismic case",
       .bQuake = -1,
       .docWater = 2,
       .caseWater = 1,
       .caseQuake = 1,
       .doat = 1,
       .line = "(地震時水位を考慮、地震の影響を考慮する)"},
      // Seismic but with the normal earth pressure (residential land): the
      // calculation took the normal levels.
      {.name = "water, seismic case, normal state",
       .bQuake = -1,
       .docWater = 1,
       .caseWater = 1,
       .caseQuake = 1,
       .doat = 0,
       .line = "(常時水位を考慮、地震の影響を考慮する)",
       .guide = Guideline::kResidentialLand},
      {.name = "case without water",
       .bQuake = -1,
       .docWater = 1,
       .caseWater = 0,
       .caseQuake = 1,
       .doat = 1,
       .line = "(水の影響を考慮しない、地震の影響を考慮する)"},
      {.name = "document without water",
       .bQuake = -1,
       .docWater = 0,
       .caseWater = 1,
       .caseQuake = 0,
       .doat = 0,
       .line = "(地震の影響を考慮しない)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument doc;
    // Code converts the guideline into the value stored in Sisin.
    doc.Sisin = Code(r.guide);
    doc.bQuake = r.bQuake;
    doc.nWater = r.docWater;
    doc.SetnCase(1);
    doc.pCase(0)->nWater = r.caseWater;
    doc.pCase(0)->nQuake = r.caseQuake;
    doc.pCase(0)->Doat = r.doat;
    const std::string bytes = test::Markup([&](PrnFile& f) { PrnQuakeNote(f, doc, 0); });
    // An empty line in the table means no bytes at all, not even CR LF. Otherwise the UTF-8 text
    // is converted to CP932 and ends in CR LF.
    EXPECT_EQ(bytes, *r.line ? Utf8ToCp932(r.line) + "\r\n" : "");
  }
}

// The loop runs for wall types 1 and 3. For the mixed wall, every heading level moves one deeper:
// section level 2 becomes H3, and case headings become H4 instead of H3.
TEST(PrnHelpers, HeadingsOneLevelDeeperForTheMixedWall) {
  for (int32_t wallType : {1, 3}) {
    SCOPED_TRACE(wallType);
    CDocument doc;
    doc.SetWallType(wallType);
    doc.SetnCase(2);
    doc.pCase(1)->CaseName = "自重+載荷重(雪)";
    const std::string bytes = test::Markup([&](PrnFile& f) {
      PrnHeading(f, doc, 2, "水　圧");
      // Case index 1 is printed as case number 2. Here the leveled and fixed case headings produce
      // the same line.
      PrnCaseHeading(f, doc, 1, 3);
      PrnCaseHeadingFixed(f, doc, 1);
      PrnBlockOpen(f);
      PrnBlockClose(f);
      PrnPageBreak(f);
      // The single width argument of 50 sets both WIDTH and HEIGHT to 50%.
      PrnFigure(f, "/w/PW.svg", 50);
    });
    const bool mixed = wallType == 3;
    const std::string expected = std::string(mixed ? "<H3>水　圧</H3>" : "<H2>水　圧</H2>") +
                                 "\r\n" +
                                 (mixed ? "<H4>荷重ケース.2 － 自重+載荷重(雪)時</H4>"
                                        : "<H3>荷重ケース.2 － 自重+載荷重(雪)時</H3>") +
                                 "\r\n" +
                                 (mixed ? "<H4>荷重ケース.2 － 自重+載荷重(雪)時</H4>"
                                        : "<H3>荷重ケース.2 － 自重+載荷重(雪)時</H3>") +
                                 "\r\n<PROTECT><PRE>\r\n</PRE></PROTECT>\r\n<RP>\r\n"
                                 "<IMG SRC=\"/w/PW.svg\", WIDTH=50% HEIGHT=50%>\r\n";
    EXPECT_EQ(bytes, Utf8ToCp932(expected));
  }
}

TEST(PrnHelpers, DrawnFigureSavedInTheWorkFolderOrTheReportStops) {
  // The recording saver replaces the process-wide picture saver, so nothing is written to disk.
  auto saver = std::make_shared<RecordingPictureSaver>();
  SetPictureSaver(saver);
  ReportPicture picture(kAnteiFigureWidth, kAnteiFigureHeight);
  picture.Draw().DrawLine(0, 0, 100, 100, false);
  // The saved path is the work folder, "/", the name and ".svg", and the same path is returned to
  // the caller.
  EXPECT_EQ(PrnSaveFigure(picture, "/w", "示力線0000"), "/w/示力線0000.svg");
  ASSERT_EQ(saver->saved.size(), 1u);
  EXPECT_EQ(saver->saved[0].path, "/w/示力線0000.svg");
  EXPECT_DOUBLE_EQ(saver->saved[0].widthTwips, 4252.5);
  EXPECT_NEAR(saver->saved[0].heightTwips, 4677.75, 0.001);  // 4252.5 × 1.1 in single precision

  // With failWith set, the save fails, and PrnSaveFigure throws a ReportError. The error carries
  // both the target path and the saver's reason. ADD_FAILURE catches the case where nothing is
  // thrown.
  saver->failWith = "disk full";
  try {
    PrnSaveFigure(picture, "/w", "WlvlAuto000");
    ADD_FAILURE() << "no error";
  } catch (const ReportError& e) {
    EXPECT_NE(std::string(e.what()).find("/w/WlvlAuto000.svg"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("disk full"), std::string::npos);
  }
  // The global saver is cleared so that later tests do not record into this one.
  SetPictureSaver(nullptr);
}

// Ticked indices come back in ascending order, and any index at or past nCase is dropped. Ticks 0,
// 2 and 4 against three cases give {0, 2}.
TEST(PrnHelpers, ReportedCasesInOrderWithinTheDocument) {
  CDocument doc;
  doc.SetnCase(3);
  CaseFlags flags;
  flags.Reset(5);  // left from a document with more cases
  flags.Set(0, 1);
  flags.Set(2, 1);
  flags.Set(4, 1);
  EXPECT_EQ(PrnReportedCases(doc, flags), (std::vector<int32_t>{0, 2}));
}

// Reset sizes the array. A Set outside it is ignored, and a read outside it yields 0. An array
// never sized, like PrnWallCases here, reads 0 everywhere.
TEST(ReportSelectionState, CasesOutsideTheArrayReadZero) {
  ReportSelection s;
  s.PrnAnteiCases.Reset(2);
  s.PrnAnteiCases.Set(1, 1);
  s.PrnAnteiCases.Set(2, 1);   // ignored
  s.PrnAnteiCases.Set(-1, 1);  // ignored
  EXPECT_EQ(s.PrnAnteiCases(1), 1);
  EXPECT_EQ(s.PrnAnteiCases(2), 0);
  EXPECT_EQ(s.PrnAnteiCases(-1), 0);
  EXPECT_EQ(s.PrnWallCases(0), 0);  // never created

  s.PrnSelAntei = s.PrnSelTokki = 1;
  // NewDocument(0) clears the chapter flags but keeps the case arrays. NewDocument(3) then resizes
  // every case array to three and clears its ticks.
  s.NewDocument(0);  // no cases: flags cleared, case arrays kept
  EXPECT_FALSE(s.AnyChapter());
  EXPECT_EQ(s.PrnAnteiCases(1), 1);
  s.NewDocument(3);
  EXPECT_EQ(s.PrnAnteiCases.Count(), 3);
  EXPECT_EQ(s.PrnAnteiCases(1), 0);
  EXPECT_EQ(s.PrnTokkiCases.Count(), 3);
}

}  // namespace
}  // namespace norva
