// What the results screens say while a slip angle fixed on the results
// screen is in force: the fixed angle beside the angle the search found and
// the search's force, held against the independent wedge of two blocks
// (tests/hand_wedge.h); kept through a second fixed angle and through 印刷's
// return to the fixed angles; none once the whole run searched again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/run/calculation_run.h"
#include "calc/run/recalc_case.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/report_format.h"
#include "hand_cut_case.h"
#include "report/report_test_support.h"
#include "screens/rules/results/antei_res_pages.h"
#include "screens/rules/results/fixed_slip_angle.h"

namespace norva {
namespace {

std::unique_ptr<CDocument> Calculated(const char* name) {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(DataFileReadFrom(
      *d, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv"));
  EXPECT_TRUE(RunCalculation(*d).ok);
  return d;
}

bool Recalc(CDocument& d, int32_t i) { return ReCalcCase(d, i); }

// The leaning wall on a weak cut face: its search takes the last plane whose
// blocks stand, just above 29.58° (fixed_slip_angle_trial_test.cpp), whose force
// the hand wedge gives at that angle; a user types 31.5°, then 32°.
TEST(FixedAngleNotes, NameTheFixedAngleBesideTheSearchedOneAndItsForce) {
  test::RecordingSink quiet;
  auto d = Calculated("leaning_weak_cut_face");
  EXPECT_TRUE(FixedSlipAngleNotes(*d, 0, 0).empty());
  const CKusabiRes& searched = *d->AntRes(0, 0)->Kusabi(0);
  const double omega = searched.fOmega / hand::kDeg;
  ASSERT_GT(omega, 29.58);
  ASSERT_LT(omega, 29.59);
  const hand::CutCase hc = hand::CutCaseOf(*d, 0, 0);
  const std::optional<hand::Trial> at = hand::TwoBlocksAt(hc.wall, hc.cut, omega);
  ASSERT_TRUE(at);
  const std::string name = "「" + d->pCase(0)->CaseName + "」の境界面でのすべり角 ω：指定 ";
  const std::string beside =
      " で計算した結果です（探索した ω=29.59°、P_A=" + FormatPattern(at->P, "0.00") + " kN/m）";

  ASSERT_TRUE(ApplyFixedSlipAngle(*d, 0, 0, 0, 31.5, Recalc));
  EXPECT_EQ(FixedSlipAngleNotes(*d, 0, 0), std::vector<std::string>{name + "31.50°" + beside});
  // A second fixed angle is set beside what the search found, not beside
  // the first one.
  ASSERT_TRUE(ApplyFixedSlipAngle(*d, 0, 0, 0, 32, Recalc));
  EXPECT_EQ(FixedSlipAngleNotes(*d, 0, 0), std::vector<std::string>{name + "32.00°" + beside});

  // 印刷 calculates afresh: no angle fixed any more; stopped, it fixes the
  // angle again, beside the search the run made.
  const std::vector<FixedSlipAngle> fixed = FixedSlipAngles(*d);
  ASSERT_TRUE(RunCalculation(*d).ok);
  EXPECT_TRUE(FixedSlipAngleNotes(*d, 0, 0).empty());
  RestoreFixedSlipAngles(*d, fixed, Recalc);
  EXPECT_EQ(FixedSlipAngleNotes(*d, 0, 0), std::vector<std::string>{name + "32.00°" + beside});
}

// A mixed wall's lower wall: its fixed angle is said with the lower wall's
// results, not with the upper wall's, which do not follow it.
TEST(FixedAngleNotes, TheLowerWallsAngleGoesWithTheLowerWallOnly) {
  test::RecordingSink quiet;
  auto d = Calculated("mixed_lower_cut_face_cannot_stand");
  ASSERT_TRUE(ApplyFixedSlipAngle(*d, 0, 1, 0, 40, Recalc));
  const std::vector<std::string> lower = FixedSlipAngleNotes(*d, 1, 0);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_EQ(lower[0].rfind("「" + d->pCase(0)->CaseName +
                               "」の下部擁壁の境界面でのすべり角 ω：指定 40.00° で計算した結果です"
                               "（探索した ω=34.9",
                           0),
            0u)
      << lower[0];
  EXPECT_TRUE(FixedSlipAngleNotes(*d, 0, 0).empty());
  for (int i = 1; i < d->nCase(); ++i) EXPECT_TRUE(FixedSlipAngleNotes(*d, 1, i).empty()) << i;
}

}  // namespace
}  // namespace norva
