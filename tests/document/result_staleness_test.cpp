// Results belong to the inputs they were computed from: they stay while the
// inputs are unchanged and are dropped, stability and member results both,
// once an input differs.
#include "document/result_staleness.h"

#include <gtest/gtest.h>

#include "document/document.h"
#include "document/load_case.h"

namespace norva {
namespace {

TEST(ResultStalenessTest, ChangedInputDropsTheResultsOnce) {
  CDocument doc;
  doc.Fai = 30;
  doc.SetbInpSt(5, -1);  // member results of the same inputs
  MarkResultsCurrent(doc);
  EXPECT_NE(doc.bInpSt(4), 0);

  // Same inputs: nothing to drop.
  EXPECT_FALSE(DropStaleResults(doc));
  EXPECT_NE(doc.bInpSt(4), 0);
  EXPECT_NE(doc.bInpSt(5), 0);

  doc.Fai = 31;
  EXPECT_TRUE(DropStaleResults(doc));
  EXPECT_EQ(doc.bInpSt(4), 0);
  EXPECT_EQ(doc.bInpSt(5), 0);
  // Nothing is left to drop, and the old inputs back again bring nothing back.
  EXPECT_FALSE(DropStaleResults(doc));
  doc.Fai = 30;
  EXPECT_FALSE(DropStaleResults(doc));
  EXPECT_EQ(doc.bInpSt(4), 0);
}

// Only an input the calculation reads drops the results: the title, a load
// case's name (the results never hold it), the screens' flags (the report dialog sets the
// member-results flag), the drawing sheet's settings and the helper dialogs' inputs leave them.
TEST(ResultStalenessTest, ResultsDropExactlyWhenACalculationInputChanges) {
  struct Row {
    const char* name;
    void (*change)(CDocument&);
    bool dropped;
  };
  const Row rows[] = {
      {"title only", [](CDocument& d) { d.Title = "擁壁 No.2"; }, false},
      {"member results flag (report dialog)", [](CDocument& d) { d.SetbInpSt(5, -1); }, false},
      {"screen state flag", [](CDocument& d) { d.SetbInpSt(2, 0); }, false},
      {"drawing sheet and scale",
       [](CDocument& d) {
         d.Sheet = 2;
         d.DrwScale = 3;
       },
       false},
      {"seismic helper's region", [](CDocument& d) { d.Tiiki = 1; }, false},
      {"a load case's name", [](CDocument& d) { d.pCase(0)->CaseName = "常時（改）"; }, false},
      {"a load unticked in a case", [](CDocument& d) { d.pCase(0)->nAutoMobil = 0; }, true},
      {"a height", [](CDocument& d) { d.WallH = 3.1; }, true},
      {"a soil constant", [](CDocument& d) { d.SetC(0, 5); }, true},
      {"a load", [](CDocument& d) { d.AutoLoad = 12; }, true},
      {"the collision speed (stored last)", [](CDocument& d) { d.AutoCrashV = 40; }, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument doc;
    doc.Title = "擁壁 No.1";
    doc.WallH = 3.0;
    doc.AutoLoad = 10;
    doc.SetnCase(1);
    doc.pCase(0)->CaseName = "常時";
    doc.pCase(0)->nAutoMobil = 1;
    doc.SetbInpSt(2, -1);
    MarkResultsCurrent(doc);
    r.change(doc);
    EXPECT_EQ(DropStaleResults(doc), r.dropped);
    EXPECT_EQ(doc.bInpSt(4) == 0, r.dropped);
  }
}

TEST(ResultStalenessTest, DocumentNeverMarkedCurrentKeepsItsFlags) {
  CDocument doc;
  doc.SetbInpSt(4, -1);  // e.g. read from a file with results
  doc.Fai = 31;
  EXPECT_FALSE(DropStaleResults(doc));
  EXPECT_NE(doc.bInpSt(4), 0);
}

}  // namespace
}  // namespace norva
