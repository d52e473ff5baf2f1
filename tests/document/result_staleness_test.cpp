// Results belong to the inputs they were computed from: they stay while the
// inputs are unchanged and are dropped, stability and member results both,
// once an input differs.
#include "document/result_staleness.h"

#include <gtest/gtest.h>

#include "document/document.h"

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

TEST(ResultStalenessTest, DocumentNeverMarkedCurrentKeepsItsFlags) {
  CDocument doc;
  doc.SetbInpSt(4, -1);  // e.g. read from a file with results
  doc.Fai = 31;
  EXPECT_FALSE(DropStaleResults(doc));
  EXPECT_NE(doc.bInpSt(4), 0);
}

}  // namespace
}  // namespace norva
