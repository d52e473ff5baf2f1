// Standard values of the reference dialogs and the list of the critical
// water-level window.
#include "screens/rules/conditions/conditions_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"

namespace norva {
namespace {

// Checks that each guideline maps to an item of the ground-constant list and that items map to
// pages. Items 0 and 2 share page 0. It also checks that each page's backfill names and row lists
// run parallel to its friction angles.
TEST(JibanTables, GuidelinePagesAndAngles) {
  EXPECT_EQ(JibanSisinItem(Guideline::kResidentialLand), 2);  // residential land: the road table
  EXPECT_EQ(JibanSisinItem(Guideline::kCanals), 0);           // canals: land improvement
  EXPECT_EQ(JibanSisinItem(Guideline::kFarmRoads), 0);
  EXPECT_EQ(JibanSisinItem(Guideline::kRoadEarthworks), 2);
  EXPECT_EQ(JibanSisinItem(Guideline::kLargeBlock), 3);
  EXPECT_EQ(JibanPage(0), 0);
  EXPECT_EQ(JibanPage(2), 0);
  EXPECT_EQ(JibanPage(1), 1);
  EXPECT_EQ(JibanPage(3), 2);

  // Page 1 has four angles, page 0 three and page 2 two; std::vector<double> equality compares
  // element by element, so both order and exact values matter.
  const std::vector<double> phi0{35, 30, 25}, phi1{35, 30, 25, 20}, phi2{35, 30};
  EXPECT_EQ(JibanPageFor(0).phi, phi0);
  EXPECT_EQ(JibanPageFor(1).phi, phi1);
  EXPECT_EQ(JibanPageFor(2).phi, phi2);
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(JibanPageFor(p).backfill.size(), JibanPageFor(p).phi.size());
    EXPECT_EQ(JibanPageFor(p).backfillRows.size(), JibanPageFor(p).phi.size());
  }
  EXPECT_STREQ(JibanPageFor(1).backfill[3], "粘性土(C4)");

  // Expected wall friction is two thirds of φ normally and half of φ under an earthquake. The
  // cut-face angle equals the normal friction when the second argument is 0 and φ itself when it
  // is 1. For example, φ = 25 gives 16.666…, 12.5, 16.666… and 25.
  struct Row {
    double phi, normal, seismic, cut0, cut1;
  } rows[] = {
      {35, 23.333333333333332, 17.5, 23.333333333333332, 35},  // 2·35/3, 35/2
      {25, 16.666666666666668, 12.5, 16.666666666666668, 25},
      {20, 13.333333333333334, 10, 13.333333333333334, 20},
  };
  // EXPECT_DOUBLE_EQ tolerates only a few ULPs, so the two-thirds values in the rows are written
  // to full double precision rather than rounded.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.phi);
    const WallFriction w = WallFrictionFromPhi(r.phi);
    EXPECT_DOUBLE_EQ(w.normal, r.normal);
    EXPECT_DOUBLE_EQ(w.seismic, r.seismic);
    EXPECT_DOUBLE_EQ(CutFaceAngle(r.phi, 0), r.cut0);
    EXPECT_DOUBLE_EQ(CutFaceAngle(r.phi, 1), r.cut1);
  }
}

// Each row gives a guideline code, its page of the bearing-capacity dialog, its row count and its
// first row's value. Code 1 has no table: its page is -1 and its list is empty.
TEST(QaTables, GroundTypesPerGuideline) {
  struct Row {
    int32_t sisin;
    int page;
    size_t count;
    double first;
  } rows[] = {
      {0, 0, 10, 1000}, {2, 3, 9, 1000}, {3, 5, 9, 3000}, {4, 4, 10, 1000}, {5, 1, 18, 1000}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sisin);
    EXPECT_EQ(QaPage(Guideline{r.sisin}), r.page);
    // ASSERT stops this iteration before [0] is read from a list of the wrong size.
    ASSERT_EQ(QaRows(Guideline{r.sisin}).size(), r.count);
    EXPECT_EQ(QaRows(Guideline{r.sisin})[0].value, r.first);
  }
  EXPECT_EQ(QaPage(Guideline{1}), -1);
  EXPECT_TRUE(QaRows(Guideline{1}).empty());

  // The ultimate values of the large-block manual are three times the road
  // earthworks' allowable values, type by type.
  const auto road = QaRows(Guideline::kRoadEarthworks), large = QaRows(Guideline::kLargeBlock);
  // The loop is bounded by road.size() but also indexes large, so it relies on both tables having
  // nine rows, as the rows above asserted for codes 2 and 3.
  for (size_t i = 0; i < road.size(); ++i) {
    SCOPED_TRACE(road[i].item);
    EXPECT_STREQ(large[i].item, road[i].item);
    EXPECT_EQ(large[i].value, 3 * road[i].value);
  }
  // The road earthworks' nine allowable values in order; the large-block table then follows as
  // three times each, so 300 becomes 900.
  const double roadValues[9] = {1000, 600, 300, 600, 300, 300, 200, 200, 100};
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(road[i].value, roadValues[i]);
  EXPECT_STREQ(QaRows(Guideline::kFarmRoads)[9].item, "粘性土地盤 - 中位なもの");
  EXPECT_EQ(QaRows(Guideline::kFarmRoads)[9].value, 50);

  // The canal table reaches index 17, its eighteenth and last row; the row at index 9 holds the
  // value 0.
  const auto canal = QaRows(Guideline::kCanals);
  EXPECT_STREQ(canal[9].item, "砂質地盤 - 非常に緩いもの");
  EXPECT_EQ(canal[9].value, 0);
  EXPECT_STREQ(canal[17].item, "関東ローム - 柔らかいもの");
  EXPECT_EQ(canal[17].value, 50);
  const double residential[10] = {1000, 500, 300, 300, 200, 50, 100, 20, 100, 50};
  for (size_t i = 0; i < 10; ++i)
    EXPECT_EQ(QaRows(Guideline::kResidentialLand)[i].value, residential[i]);
}

// The residential-land table names each ground by its kind alone, so frmQa
// lays it out in two columns; every other table gives a state beside some
// kind (a third column).
TEST(QaTables, WhichTablesNameTheStateOfAGround) {
  // Only the residential-land table lacks states; code 1, which has no table at all, also reports
  // false.
  for (const Guideline g : kAllGuidelines) {
    SCOPED_TRACE(Code(g));
    EXPECT_EQ(QaRowsHaveStates(g), g != Guideline::kResidentialLand);
  }
  EXPECT_FALSE(QaRowsHaveStates(Guideline{1}));
}

// Allowable items run 0, 0, 2, 3, 4 over the guidelines, so items 1 and 3 are never preselected by
// a guideline.
TEST(AllowTables, PagesPreselectionAndValues) {
  EXPECT_EQ(AllowSisinItem(Guideline::kFarmRoads), 0);
  EXPECT_EQ(AllowSisinItem(Guideline::kCanals), 0);
  EXPECT_EQ(AllowSisinItem(Guideline::kRoadEarthworks), 2);
  EXPECT_EQ(AllowSisinItem(Guideline::kLargeBlock), 3);
  EXPECT_EQ(AllowSisinItem(Guideline::kResidentialLand), 4);
  // Items 0 and 1 share page 0, items 2 and 3 share page 1, and item 4 has page 2.
  const int pages[5] = {0, 0, 1, 1, 2};
  for (int item = 0; item < 5; ++item) EXPECT_EQ(AllowPage(item), pages[item]);

  struct Pre {
    double ck;
    int tochi, douro, takuchi;
  } pres[] = {
      {16, 0, 0, 0}, {18, 0, 1, 1}, {24, 1, 1, 1}, {kNullDouble, 1, 1, 1}, {18.0001, 1, 1, 1}};
  // A Ck of 16 picks the first row of every table. A Ck of 18 picks the second row of the road and
  // residential tables but the first of the land-improvement table. Anything above 18, even
  // 18.0001, and a null Ck pick the second row everywhere.
  for (const Pre& p : pres) {
    SCOPED_TRACE(p.ck);
    const AllowPreselect s = AllowPreselectFor(p.ck);
    EXPECT_EQ(s.tochi, p.tochi);
    EXPECT_EQ(s.douro, p.douro);
    EXPECT_EQ(s.takuchi, p.takuchi);
  }

  // Page 0 has three rows and page 1 two; page 2 is read by index without a size check.
  const auto tochi = AllowRows(0);
  ASSERT_EQ(tochi.size(), 3u);
  EXPECT_EQ(tochi[1].Sgmck, 21);
  EXPECT_EQ(tochi[1].Sgmca, 5.0);
  EXPECT_EQ(tochi[1].Sgmta, 0.29);
  EXPECT_EQ(tochi[1].Taua, 0.36);
  EXPECT_EQ(tochi[0].Taua, 0.33);
  const auto takuchi = AllowRows(2);
  EXPECT_EQ(takuchi[0].Sgmca, 5.3);
  EXPECT_EQ(takuchi[1].Sgmta, 0.6);
  // Row 1 is the Ck 18 row, whose values are derived from Ck as the line comments trace, so they
  // are compared with EXPECT_DOUBLE_EQ rather than exactly.
  const auto douro = AllowRows(1);
  ASSERT_EQ(douro.size(), 2u);
  EXPECT_DOUBLE_EQ(douro[1].Sgmca, 4.5);    // 18/4
  EXPECT_DOUBLE_EQ(douro[1].Sgmta, 0.225);  // 18/80, not rounded
  EXPECT_DOUBLE_EQ(douro[1].Taua, 0.33);    // 0.18 + 0.15
  EXPECT_DOUBLE_EQ(douro[0].Taua, 0.31);
}

// Guideline codes 0 to 5 map onto five reference-weight pages, with code 1 getting -1. Pages 0, 1
// and 3 carry the same nine unit weights under different captions.
TEST(RefWeightTables, PagesRowsAndSubmergedWeights) {
  const int pageOf[6] = {0, -1, 3, 2, 4, 1};
  for (int sisin = 0; sisin <= 5; ++sisin)
    EXPECT_EQ(RefWeightPage(Guideline{sisin}), pageOf[sisin]);
  const size_t counts[5] = {9, 9, 2, 9, 3};
  for (int p = 0; p < 5; ++p) EXPECT_EQ(RefWeightPageFor(p).rows.size(), counts[p]) << p;

  const double farm[9] = {18, 20, 17, 19, 14, 18, 20, 19, 18};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(RefWeightPageFor(0).rows[i].gamma, farm[i]);
    EXPECT_EQ(RefWeightPageFor(1).rows[i].gamma, farm[i]);
    EXPECT_EQ(RefWeightPageFor(3).rows[i].gamma, farm[i]);
  }
  EXPECT_STREQ(RefWeightPageFor(3).rows[6].cells[1], "砂および砂礫");
  EXPECT_STREQ(RefWeightPageFor(1).rows[6].cells[0], "盛土・埋度");
  EXPECT_STREQ(RefWeightPageFor(1).rows[4].cells[1], "粘性土(ただし、WL<50%)");
  EXPECT_EQ(RefWeightPageFor(4).rows[2].gamma, 16);
  // Only one point of the submerged weight is checked: 18 gives 9.
  EXPECT_EQ(SubmergedWeight(18), 9);
}

// Weight items 1 and 5 map to pages 0 and 4.
TEST(WeightTables, ListsPerGuideline) {
  EXPECT_EQ(WeightSisinItem(Guideline::kFarmRoads), 0);
  EXPECT_EQ(WeightSisinItem(Guideline::kCanals), 1);
  EXPECT_EQ(WeightSisinItem(Guideline::kRoadEarthworks), 3);
  EXPECT_EQ(WeightSisinItem(Guideline::kResidentialLand), 5);
  EXPECT_EQ(WeightPage(1), 0);
  EXPECT_EQ(WeightPage(5), 4);
  EXPECT_EQ(WeightSoils(0, 0).size(), 6u);
  // A missing table value is held as a null, so it is tested with IsNullValue rather than by
  // equality.
  EXPECT_TRUE(IsNullValue(WeightSoils(0, 0)[5].gamma));  // no value in the table
  EXPECT_EQ(WeightSoils(2, 1)[2].gamma, 18);
  EXPECT_EQ(WeightSoils(1, 0)[3].gamma, 16);
  EXPECT_EQ(WeightWallConcrete()[1].gamma, 22.5);
}

// A name added to Guideline or WallKind needs a row in every table the
// condition screens look it up in: an unanswered lookup fails here.
TEST(EveryName, EachLookupOfTheConditionScreensAnswers) {
  // For every guideline each lookup must land in range. Item indexes must fall below their list's
  // size, the ground-capacity page must be 0 or more, and the reference-weight page must lie from
  // 0 to 4.
  for (const Guideline g : kAllGuidelines) {
    SCOPED_TRACE(Code(g));
    const int jiban = JibanSisinItem(g);
    EXPECT_GE(jiban, 0);
    EXPECT_LT(jiban, static_cast<int>(JibanSisinItems().size()));
    EXPECT_GE(QaPage(g), 0);
    EXPECT_FALSE(QaRows(g).empty());
    EXPECT_LT(AllowSisinItem(g), static_cast<int>(AllowSisinItems().size()));
    const int page = RefWeightPage(g);
    EXPECT_GE(page, 0);
    EXPECT_LT(page, 5);
    EXPECT_LT(WeightSisinItem(g), static_cast<int>(WeightSisinItems().size()));
  }
  // Each wall kind needs a non-empty caption and picture name.
  for (const WallKind w : kAllWallKinds) {
    SCOPED_TRACE(Code(w));
    EXPECT_STRNE(IniWallCaption(w), "");
    EXPECT_STRNE(IniWallPicture(w), "");
  }
}

// The document gets two cases and three water-level records whose CaseNo values are 1, 5 and 0,
// taken as 0-based case indexes. The list keeps record order and drops the record naming case 5,
// which does not exist. So record 0 shows pCase(1)'s name and record 2 shows pCase(0)'s.
TEST(WlvlCaseList, RecordsOfExistingCasesInOrder) {
  CDocument d;
  d.SetnCase(2);
  d.pCase(0)->CaseName = "常時";
  d.pCase(1)->CaseName = "地震時";
  d.SetnWlvlCase(3);
  const int32_t caseNo[3] = {1, 5, 0};  // the second names a case deleted since the search
  for (int i = 0; i < 3; ++i) {
    auto rec = std::make_shared<CWlvlCalc>();
    rec->CaseNo = caseNo[i];
    d.SetWlvlRes(i, rec);
  }
  const auto list = WlvlCaseList(d);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].record, 0);
  EXPECT_EQ(list[0].caseName, "地震時");
  EXPECT_EQ(list[1].record, 2);
  EXPECT_EQ(list[1].caseName, "常時");

  // A default document, with no water-level records, gives an empty list.
  CDocument none;
  EXPECT_TRUE(WlvlCaseList(none).empty());
}

}  // namespace
}  // namespace norva
