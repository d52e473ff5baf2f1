// The load dialogs' tables and rules: the crowd-load table and the surcharge
// dialog's enabling.
#include "screens/rules/loads/load_dialog_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/document.h"
#include "document/nulls.h"

namespace norva {
namespace {

TEST(CrowdLoadTable, ThreeStandardIntensities) {
  const auto& t = CrowdLoadTable();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].intensity, 5.0);
  EXPECT_STREQ(t[0].remark, "公道の歩道");
  EXPECT_EQ(t[1].intensity, 3.0);
  EXPECT_STREQ(t[1].remark, "大型車の入らない道路の歩道");
  EXPECT_EQ(t[2].intensity, 3.5);
  EXPECT_STREQ(t[2].source, "大型ブロック積み擁壁設計・施工マニュアル");
}

TEST(SurchargeFormState, TheSnowIntensityIsEditableInTheDialogWheneverSnowCounts) {
  CDocument d;
  d.Sisin = 2;
  d.nSnow = 0;
  d.nSnowType = 0;  // by depth: on the screen the intensity box is off
  const LoadsState screen = LoadsFormState(d);
  const LoadsState dialog = SurchargeFormState(d);
  EXPECT_FALSE(screen.snowLoad);
  EXPECT_TRUE(dialog.snowDepth);
  EXPECT_TRUE(dialog.snowLoad);
  EXPECT_TRUE(dialog.snowLoadEditable);
  d.Sisin = 0;  // fresh snow, a fixed load: read-only on the screen only
  EXPECT_FALSE(LoadsFormState(d).snowLoadEditable);
  EXPECT_TRUE(SurchargeFormState(d).snowLoadEditable);
  EXPECT_FALSE(SurchargeFormState(d).snowDepth);
  d.nSnow = 1;
  EXPECT_FALSE(SurchargeFormState(d).snowLoad);
}

TEST(ApplyTakuchiDefault, OnlyABlankedLoadBecomes9_8) {
  struct Row {
    const char* name;
    double before, after;
  } rows[] = {
      {"cleared box (blank-box null)", kNullBox, 9.8},
      {"never entered (document null) stays unentered", kNullDouble, kNullDouble},
      {"an entered 0 stays", 0, 0},
      {"an entered load stays", 12.5, 12.5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    d.TakuchiLoad = r.before;
    ApplyTakuchiDefault(d);
    EXPECT_EQ(d.TakuchiLoad, r.after);
  }
}

}  // namespace
}  // namespace norva
