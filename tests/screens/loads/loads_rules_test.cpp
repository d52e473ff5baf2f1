// Rules of the load groups on the loads screen: enabling, lists by guideline,
// derived vehicle and snow intensities, front soil.
#include "screens/rules/loads/loads_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/document.h"
#include "screens/loads/loads_test_support.h"

namespace norva {
namespace {

// The enabled parts of a state, by name, in a fixed order.
std::string Flags(const LoadsState& s) {
  // The order of these pairs is the order the expected strings in the table below must follow, so
  // "snow snowLoad snowLoadEditable" lists snow before its load and its editable flag.
  return test::SetNames({{s.autoOn, "auto"},
                         {s.autoWidth, "autoWidth"},
                         {s.autoLoadEditable, "autoLoadEditable"},
                         {s.gunsyuOn, "gunsyu"},
                         {s.gunsyuWidth, "gunsyuWidth"},
                         {s.snowOn, "snow"},
                         {s.snowDepth, "snowDepth"},
                         {s.snowLoad, "snowLoad"},
                         {s.snowLoadEditable, "snowLoadEditable"},
                         {s.takuchiOn, "takuchi"},
                         {s.takuchiWidth, "takuchiWidth"},
                         {s.crashOn, "crash"},
                         {s.stoneOn, "stone"},
                         {s.windOn, "wind"}});
}

// A table-driven check of LoadsFormState over a new document per row, where each row only changes
// the switches it names.
TEST(LoadsRules, GroupEnablingFollowsSwitchesKindsGuidelineAndEarthPressure) {
  struct Row {
    const char* name;
    // The lambdas use the comma operator, so `d.Sisin = 2, d.nSnow = 0, d.nSnowType = 0` runs all
    // three assignments left to right as one statement.
    std::function<void(CDocument&)> set;
    const char* expected;
  };
  // Every row starts from a new document: no load considered, trial wedge.
  const Row rows[] = {
      {"nothing considered", [](CDocument&) {}, ""},
      {"road earthworks, snow only: the depth gives the load",
       [](CDocument& d) { d.Sisin = 2, d.nSnow = 0, d.nSnowType = 0; }, "snow snowDepth"},
      {"road earthworks, snow with vehicles: fixed 1.0, read-only",
       [](CDocument& d) { d.Sisin = 2, d.nSnow = 0, d.nSnowType = 1; }, "snow snowLoad"},
      {"road earthworks, free entry is item 2",
       [](CDocument& d) { d.Sisin = 2, d.nSnow = 0, d.nSnowType = 2; },
       "snow snowLoad snowLoadEditable"},
      {"canals, general snow: by depth",
       [](CDocument& d) { d.Sisin = 5, d.nSnow = 0, d.nSnowType = 0; }, "snow snowDepth"},
      {"canals, free entry is item 2",
       [](CDocument& d) { d.Sisin = 5, d.nSnow = 0, d.nSnowType = 2; },
       "snow snowLoad snowLoadEditable"},
      {"farm roads, fresh snow: no depth, fixed load",
       [](CDocument& d) { d.Sisin = 0, d.nSnow = 0, d.nSnowType = 0; }, "snow snowLoad"},
      {"farm roads, item 2 is compressed snow, not the free entry",
       [](CDocument& d) { d.Sisin = 0, d.nSnow = 0, d.nSnowType = 2; }, "snow snowLoad"},
      {"residential land, free entry is item 4",
       [](CDocument& d) { d.Sisin = 4, d.nSnow = 0, d.nSnowType = 4; },
       "snow snowLoad snowLoadEditable"},
      {"large-block masonry, free entry is item 4",
       [](CDocument& d) { d.Sisin = 3, d.nSnow = 0, d.nSnowType = 4; },
       "snow snowLoad snowLoadEditable"},
      {"road earthworks, snow kind not chosen",
       [](CDocument& d) { d.Sisin = 2, d.nSnow = 0, d.nSnowType = -1; }, "snow snowLoad"},
      {"vehicle T-14 under the trial wedge",
       [](CDocument& d) { d.nAutoMobile = 0, d.nAutoTload = 2; }, "auto autoWidth"},
      {"vehicle free entry under Coulomb: no width",
       [](CDocument& d) { d.Doatsu = 0, d.nAutoMobile = 0, d.nAutoTload = 4; },
       "auto autoLoadEditable"},
      {"vehicle switch not chosen (-1)", [](CDocument& d) { d.nAutoTload = 4; }, ""},
      {"crowd and residential land under Coulomb",
       [](CDocument& d) { d.Doatsu = 0, d.nGunsyu = 0, d.nTakuchi = 0; }, "gunsyu takuchi"},
      {"crowd and residential land under the trial wedge",
       [](CDocument& d) { d.nGunsyu = 0, d.nTakuchi = 0; },
       "gunsyu gunsyuWidth takuchi takuchiWidth"},
      {"collision for the stem only", [](CDocument& d) { d.SetnAutoCrash(1, 0); }, "crash"},
      {"collision for the stability only", [](CDocument& d) { d.SetnAutoCrash(0, 0); }, "crash"},
      {"rock fall and wind", [](CDocument& d) { d.nStone = 0, d.nWind = 0; }, "stone wind"},
  };
  // SCOPED_TRACE puts the row's name on any failure, so a broken row can be told apart in the
  // loop.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    // Doatsu is set to 1 (trial wedge) before the row's setter runs, so rows that set Doatsu = 0
    // switch to Coulomb. Rows that leave it alone keep the trial wedge, which is why the width
    // flags appear only in those rows.
    d.Doatsu = 1;
    r.set(d);
    EXPECT_EQ(Flags(LoadsFormState(d)), r.expected);
  }
}

// Each row gives the two unit weights and the heights for index 0 and 1. The row is expected to
// enable the normal state (s[0]) and the seismic state (s[1]) only where a nonzero weight and a
// height are both present. Zero weights, a zero height and both null markers all give false.
TEST(LoadsRules, FrontSoilNeedsAUnitWeightAndAHeightPerState) {
  struct Row {
    const char* name;
    double gamf, gamfd, h0, h1;
    int16_t quake;
    bool normal, seismic;
  };
  // The "heights not entered" row uses kNullDouble for one height and kNullBox for the other, so
  // both null markers are checked to read as no height.
  const Row rows[] = {
      {.name = "no unit weight",
       .gamf = kNullDouble,
       .gamfd = kNullDouble,
       .h0 = 1.0,
       .h1 = 1.0,
       .quake = -1,
       .normal = false,
       .seismic = false},
      {.name = "moist weight, both heights, no seismic state",
       .gamf = 18,
       .gamfd = kNullDouble,
       .h0 = 0.5,
       .h1 = 0.5,
       .quake = 0,
       .normal = true,
       .seismic = false},
      {.name = "submerged weight only, seismic height only",
       .gamf = kNullDouble,
       .gamfd = 10,
       .h0 = 0,
       .h1 = 0.5,
       .quake = -1,
       .normal = false,
       .seismic = true},
      {.name = "both states",
       .gamf = 18,
       .gamfd = 10,
       .h0 = 0.5,
       .h1 = 0.3,
       .quake = -1,
       .normal = true,
       .seismic = true},
      {.name = "heights not entered",
       .gamf = 18,
       .gamfd = 10,
       .h0 = kNullDouble,
       .h1 = kNullBox,
       .quake = -1,
       .normal = false,
       .seismic = false},
      {.name = "zero weights",
       .gamf = 0,
       .gamfd = 0,
       .h0 = 0.5,
       .h1 = 0.5,
       .quake = -1,
       .normal = false,
       .seismic = false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    d.Gamf = r.gamf;
    d.Gamfd = r.gamfd;
    // Height index 0 pairs with s[0] (normal) and index 1 with s[1] (seismic), matching the rows'
    // h0/h1 and normal/seismic columns.
    d.SetSoilFH(0, r.h0);
    d.SetSoilFH(1, r.h1);
    d.bQuake = r.quake;
    const FrontSoil s = FrontSoilFlags(d);
    EXPECT_EQ(s[0], r.normal);
    EXPECT_EQ(s[1], r.seismic);
  }
}

// These lists fix the item numbers the first test relies on. In road earthworks the free entry is
// item 2 of three. In farm roads, large-block masonry and residential land, item 2 is compressed
// snow and item 4 is the free entry.
TEST(LoadsRules, ListsByGuideline) {
  EXPECT_EQ(TloadKindList(), (std::vector<std::string>{"T-25", "T-20", "T-14", "T-10", "任意"}));
  EXPECT_EQ(SnowKindList(Guideline::kRoadEarthworks),
            (std::vector<std::string>{"雪だけが荷重としてかかる場合",
                                      "自動車荷重と組み合わせる場合", "任意荷重"}));
  EXPECT_EQ(SnowKindList(Guideline::kCanals).front(), "一般の場合");
  for (Guideline guide :
       {Guideline::kFarmRoads, Guideline::kLargeBlock, Guideline::kResidentialLand}) {
    SCOPED_TRACE(Code(guide));
    const auto list = SnowKindList(guide);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], "降りたての雪");
    EXPECT_EQ(list[2], "圧縮された雪");
    EXPECT_EQ(list[4], "任意荷重");
  }
  EXPECT_EQ(FenceKindList(Guideline::kRoadEarthworks),
            (std::vector<std::string>{"たわみ性防護柵", "剛性防護柵"}));
  // The values 0, 3, 4 and 5 are the guidelines other than road earthworks (2), and each of their
  // fence lists starts with the post type instead of the road earthworks kinds.
  for (int sisin : {0, 3, 4, 5})
    EXPECT_EQ(FenceKindList(Guideline{sisin})[0], "支柱式防護柵") << sisin;
}

// Each document starts with AutoLoad 8. Kinds 0 to 3 overwrite it with their standard value, and
// kind 4, the free entry, keeps the 8, hence expected[4] = 8.
TEST(LoadsRules, TloadKindSetsTheStandardIntensityExceptTheFreeEntry) {
  // T-25 and T-20: 10 kN/m2; T-14: 10 x 0.7 = 7; T-10: 10 x 0.5 = 5.
  const double expected[5] = {10, 10, 7, 5, 8};
  for (int kind = 0; kind <= 4; ++kind) {
    SCOPED_TRACE(kind);
    CDocument d;
    d.AutoLoad = 8;
    ApplyTloadKind(d, kind);
    EXPECT_EQ(d.nAutoTload, kind);
    EXPECT_DOUBLE_EQ(d.AutoLoad, expected[kind]);
  }
  CDocument d;
  d.nAutoTload = 1;
  d.AutoLoad = 8;
  // Kind -1 changes neither member, so the earlier kind 1 and load 8 survive.
  ApplyTloadKind(d, -1);  // no selection: nothing stored
  EXPECT_EQ(d.nAutoTload, 1);
  EXPECT_DOUBLE_EQ(d.AutoLoad, 8);
}

// The return value reports whether the kind or depth changed, not whether the load changed. A
// repeated kind or depth returns false and leaves a hand-entered load alone.
TEST(LoadsRules, SnowKindAndDepthDeriveTheLoadOnlyWhenTheyChange) {
  CDocument road;
  road.Sisin = 2;
  road.nSnowType = 2;  // free entry
  road.SnowLoad = 4.0;
  EXPECT_FALSE(ApplySnowKind(road, 2));
  EXPECT_DOUBLE_EQ(road.SnowLoad, 4.0);
  // Switching from free entry (2) to kind 0 is a change, so the load is recomputed from the depth.
  EXPECT_TRUE(ApplySnowKind(road, 0));
  EXPECT_DOUBLE_EQ(road.SnowLoad,
                   3.5);  // 3.5 x depth 1.0 (the new document's depth)
  EXPECT_TRUE(ApplySnowDepth(road, 2.0));
  EXPECT_DOUBLE_EQ(road.SnowLoad, 7.0);  // 3.5 x 2.0
  road.SnowLoad = 1.0;
  // Setting depth 2.0 a second time is no change, so the load entered by hand (1.0) is kept
  // instead of going back to 7.0.
  EXPECT_FALSE(ApplySnowDepth(road, 2.0));  // the same depth recomputes nothing
  EXPECT_DOUBLE_EQ(road.SnowLoad, 1.0);
  // A blank depth is still a change and returns true. The load becomes kNullDouble, not 3.5 times
  // the null marker.
  EXPECT_TRUE(
      ApplySnowDepth(road, kNullBox));  // a blank depth: no load, never a multiple of the null
  EXPECT_DOUBLE_EQ(road.SnowLoad, kNullDouble);

  CDocument farm;
  farm.Sisin = 0;
  // For farm roads, kind 2 gives a fixed 7.0 whatever the depth.
  EXPECT_TRUE(ApplySnowKind(farm, 2));
  EXPECT_DOUBLE_EQ(farm.SnowLoad, 7.0);  // compressed snow
  // The depth change returns true even though the farm load stays 7.0, because the return reports
  // the depth change only.
  EXPECT_TRUE(ApplySnowDepth(farm, 3.0));
  EXPECT_DOUBLE_EQ(farm.SnowLoad, 7.0);  // the depth does not count here
}

}  // namespace
}  // namespace norva
