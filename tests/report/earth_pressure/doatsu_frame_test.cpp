// The frame of the earth-pressure section: which method and case writers a
// wall part gets, the surcharge tables before them, and the heading levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/load_case.h"
#include "report/earth_pressure/earth_pressure_test_support.h"
#include "report/earth_pressure/earth_pressure_writers.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "text/cp932.h"

namespace norva {
namespace {

// Each row sets only the wall type, the formula switch, the back ground and the guideline on a
// fresh document. The kind must therefore come from those four fields and the part alone. The rows
// read the guideline codes as their names give them: 0 farm roads, 2 road, 3 large block, 4
// residential, 5 canals. On a single cut wall only codes 2 and 3 get writers of their own.
TEST(DoatsuDispatch, KindFollowsWallPartFormulaBackGroundAndGuideline) {
  using K = DoatsuSection;
  struct Row {
    const char* name;
    int32_t wallType;
    int16_t part;
    int32_t doatsu, backType, sisin;
    K want;
  };
  // The designated initializers need C++20. In each group the rows differ in one field at a time,
  // so a wrong kind points to the field that was misread.
  const Row rows[] = {
      // The lower wall of a mixed wall goes by its back ground alone.
      {.name = "mixed lower, embankment",
       .wallType = 3,
       .part = 1,
       .doatsu = 0,
       .backType = 0,
       .sisin = 0,
       .want = K::kMixedLowerEmbankment},
      {.name = "mixed lower, embankment, wedge",
       .wallType = 3,
       .part = 1,
       .doatsu = 1,
       .backType = 0,
       .sisin = 3,
       .want = K::kMixedLowerEmbankment},
      {.name = "mixed lower, cut",
       .wallType = 3,
       .part = 1,
       .doatsu = 0,
       .backType = 1,
       .sisin = 2,
       .want = K::kMixedLowerCut},
      {.name = "mixed lower, cut, wedge",
       .wallType = 3,
       .part = 1,
       .doatsu = 1,
       .backType = 1,
       .sisin = 3,
       .want = K::kMixedLowerCut},
      // Every other part: formula, then back ground, then guideline.
      {.name = "mixed upper, Coulomb",
       .wallType = 3,
       .part = 0,
       .doatsu = 0,
       .backType = 1,
       .sisin = 3,
       .want = K::kCoulomb},
      {.name = "mixed upper, embankment wedge",
       .wallType = 3,
       .part = 0,
       .doatsu = 1,
       .backType = 0,
       .sisin = 2,
       .want = K::kWedgeEmbankment},
      // The upper wall's cut-slope wedges are the same under the large-block
      // guideline (no large-block wedge, no D1): the cut-slope writer.
      {.name = "mixed upper, cut large block",
       .wallType = 3,
       .part = 0,
       .doatsu = 1,
       .backType = 1,
       .sisin = 3,
       .want = K::kWedgeCut},
      {.name = "gravity, Coulomb, cut",
       .wallType = 1,
       .part = 0,
       .doatsu = 0,
       .backType = 1,
       .sisin = 2,
       .want = K::kCoulomb},
      {.name = "block, Coulomb, part 1 ignored",
       .wallType = 0,
       .part = 1,
       .doatsu = 0,
       .backType = 0,
       .sisin = 0,
       .want = K::kCoulomb},
      {.name = "block, embankment wedge",
       .wallType = 0,
       .part = 0,
       .doatsu = 1,
       .backType = 0,
       .sisin = 3,
       .want = K::kWedgeEmbankment},
      {.name = "leaning, embankment wedge",
       .wallType = 2,
       .part = 0,
       .doatsu = 1,
       .backType = 0,
       .sisin = 2,
       .want = K::kWedgeEmbankment},
      {.name = "gravity, cut, road",
       .wallType = 1,
       .part = 0,
       .doatsu = 1,
       .backType = 1,
       .sisin = 2,
       .want = K::kWedgeCutRoad},
      {.name = "block, cut, large block",
       .wallType = 0,
       .part = 0,
       .doatsu = 1,
       .backType = 1,
       .sisin = 3,
       .want = K::kWedgeLargeBlock},
      {.name = "leaning, cut, farm roads",
       .wallType = 2,
       .part = 0,
       .doatsu = 1,
       .backType = 1,
       .sisin = 0,
       .want = K::kWedgeCut},
      {.name = "gravity, cut, residential",
       .wallType = 1,
       .part = 0,
       .doatsu = 1,
       .backType = 1,
       .sisin = 4,
       .want = K::kWedgeCut},
      {.name = "block, cut, canals",
       .wallType = 0,
       .part = 0,
       .doatsu = 1,
       .backType = 1,
       .sisin = 5,
       .want = K::kWedgeCut},
  };
  // A new document for every row keeps the fields of one row out of the next.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument doc;
    doc.SetWallType(r.wallType);
    doc.Doatsu = r.doatsu;
    doc.BackType = r.backType;
    doc.Sisin = r.sisin;
    EXPECT_EQ(DoatsuSectionOf(doc, r.part), r.want);
  }
}

// Records the writers the frame calls, each as one line of the markup.
class DoatsuFrame : public ::testing::Test {
 protected:
  // DoatsuWriters returns a reference into a table that the whole test binary shares. The real
  // method and case writers are saved first and then swapped for stubs that print only the kind's
  // index. In "method 2" the 2 is the index of the DoatsuSection kind, not a case number.
  void SetUp() override {
    saved_.resize(kDoatsuSectionCount);
    for (int k = 0; k < kDoatsuSectionCount; ++k) {
      const auto kind = static_cast<DoatsuSection>(k);
      saved_[k] = DoatsuWriters(kind);
      // Capturing k by value makes each stub report its own kind. Line fills each "#" with the
      // next value in order, which gives "case 0 of kind 2".
      DoatsuWriters(kind) = {[k](PrnFile& f, const CDocument&, const std::string&) {
                               f.Line("method #", {static_cast<int16_t>(k)});
                             },
                             [k](PrnFile& f, const CDocument&, int32_t i, const std::string&) {
                               f.Line("case # of kind #", {i, static_cast<int16_t>(k)});
                             }};
    }
  }
  // Without this restore, later tests in the same binary would still call the stubs.
  void TearDown() override {
    for (int k = 0; k < kDoatsuSectionCount; ++k) {
      DoatsuWriters(static_cast<DoatsuSection>(k)) = saved_[k];
    }
  }

  // Three normal cases; the vehicle load is considered by the document.
  void Cases(CDocument& doc) {
    // The names give the headings their "－ C2時" part. The cases are left with no switch of their
    // own, so none applies the vehicle load until a test sets nAutoMobil to 1.
    doc.SetnCase(3);
    for (int i = 0; i < 3; ++i) doc.pCase(i)->CaseName = "C" + std::to_string(i + 1);
    doc.nAutoMobile = 0;
    doc.AutoPos = 0.5;
    doc.AutoWidth = 2.0;
    doc.AutoLoad = 10;
  }

  // The section of wall part `part` with every case ticked.
  std::vector<std::string> Written(const CDocument& doc, int16_t part) {
    // The folder of work_ is passed as the work folder of the chapter input.
    return WrittenFor(doc, test::EveryCase(doc, work_.path(), part));
  }
  std::vector<std::string> WrittenFor(const CDocument& doc, const ChapterInput& in) {
    // The markup is split into whole lines, so the stub lines and the headings are compared
    // exactly.
    return test::Lines(test::Markup([&](PrnFile& f) { PrnDoatsu(f, doc, in); }));
  }

  test::TempFolder work_;
  // Indexed by the kind's number, the same k that SetUp and TearDown use.
  std::vector<DoatsuSectionWriters> saved_;
};

// A gravity wall with formula 0 gets kind 2 by the dispatch table. The method is written once,
// then the case writer runs only for the ticked cases 0 and 2, in that order.
TEST_F(DoatsuFrame, MethodOnceThenEveryReportedCaseInOrder) {
  CDocument doc;
  doc.SetWallType(1);
  doc.Doatsu = 0;
  Cases(doc);
  const std::vector<std::string> want = {"method 2", "case 0 of kind 2", "case 2 of kind 2"};
  EXPECT_EQ(WrittenFor(doc, test::WithCases(doc, work_.path(), {0, 2})), want);
}

// Case 0 applies the load, but it is not reported. Neither its surcharge table nor the heading
// appears, only the method line.
TEST_F(DoatsuFrame, NoReportedCaseWritesTheMethodAlone) {
  CDocument doc;
  doc.SetWallType(0);
  doc.Doatsu = 1;
  Cases(doc);
  doc.pCase(0)->nAutoMobil = 1;
  EXPECT_EQ(WrittenFor(doc, test::WithCases(doc, work_.path(), {})),
            std::vector<std::string>{"method 3"});
}

// Case 0 has no surcharge, so the first case heading is case 2's, at lines[3], right after the
// single H2 heading.
TEST_F(DoatsuFrame, SurchargeHeadingOnceBeforeTheFirstTableOnly) {
  CDocument doc;
  doc.SetWallType(1);
  doc.Doatsu = 0;
  Cases(doc);
  // Case 1 has no surcharge; cases 2 and 3 apply the vehicle load.
  doc.pCase(1)->nAutoMobil = 1;
  doc.pCase(2)->nAutoMobil = 1;
  const std::vector<std::string> lines = Written(doc, 0);
  int headings = 0, caseHeadings = 0;
  for (const std::string& l : lines) {
    // rfind at position 0 tests for the prefix only.
    if (l == "<H2>上載荷重</H2>") ++headings;
    if (l.rfind("<H3>荷重ケース.", 0) == 0) ++caseHeadings;
  }
  EXPECT_EQ(headings, 1);
  EXPECT_EQ(caseHeadings, 2);
  EXPECT_EQ(lines[3], "<H3>荷重ケース.2 － C2時</H3>");
  // The tables come before the method.
  const auto method = std::find(lines.begin(), lines.end(), "method 2");
  ASSERT_NE(method, lines.end());
  // The line before the method closes the last surcharge table.
  EXPECT_EQ(*(method - 1), "</PRE></PROTECT>");
}

// Each row breaks one of the two switches, so the very first line must already be the method, with
// no heading.
TEST_F(DoatsuFrame, SurchargeSwitchedOffOrNotAppliedWritesNoTable) {
  struct Row {
    const char* name;
    int16_t docSwitch, caseSwitch;
  };
  // The calculation takes a load only for document switch 0 and case switch
  // 1; the table shows what it took.
  const Row rows[] = {{"not considered", 1, 1}, {"not applied", 0, 0}, {"odd case switch", 0, -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument doc;
    doc.SetWallType(1);
    doc.Doatsu = 0;
    Cases(doc);
    doc.nAutoMobile = r.docSwitch;
    doc.pCase(0)->nAutoMobil = r.caseSwitch;
    EXPECT_EQ(Written(doc, 0).front(), "method 2");
  }
}

// On a mixed wall the surcharge heading and the case headings sit one level deeper (H3/H4) than on
// a single wall. Part 0, an embankment wedge, is kind 3, and the lower part is kind 0, its
// mixed-lower embankment kind.
TEST_F(DoatsuFrame, MixedWallLevelsAndPartsEachWithTheirOwnHeading) {
  CDocument doc;
  doc.SetWallType(3);
  doc.Doatsu = 1;
  doc.BackType = 0;
  Cases(doc);
  doc.pCase(0)->nAutoMobil = 1;
  for (int16_t part : {0, 1}) {
    SCOPED_TRACE(part);
    const std::vector<std::string> lines = Written(doc, part);
    // Checked before indexing lines[2] and lines[3].
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[2], "<H3>上載荷重</H3>");
    EXPECT_EQ(lines[3], "<H4>荷重ケース.1 － C1時</H4>");
    const std::string method = part == 0 ? "method 3" : "method 0";
    EXPECT_NE(std::find(lines.begin(), lines.end(), method), lines.end());
  }
}

}  // namespace
}  // namespace norva
