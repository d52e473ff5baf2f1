// The stem check of a case whose earth pressure was not worked out takes
// nothing of it: the mixed wall of
// tests/fixtures/not_calculated/mixed_lower_not_calculated.nrv (an endless
// slope steeper than φ behind the upper wall: no largest force, so the lower
// wall is not reached).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/member/member_common.h"
#include "calc/run/calc_antei.h"
#include "calc/run/member_run.h"
#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/member_res.h"
#include "document/report_format.h"

namespace norva {
namespace {

std::unique_ptr<CDocument> MixedNotCalculated() {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(
      DataFileReadFrom(*d, std::string(NORVA_SOURCE_DIR) +
                               "/tests/fixtures/not_calculated/mixed_lower_not_calculated.nrv"));
  return d;
}

// The upper wall's earth pressure has no largest force in either case: its
// stem section (the whole wall's coefficient over its height) and the lower
// wall's (which carries the upper wall's thrust) are not checked, where the
// check used to take the coefficient 0 and pass the upper section on its
// weight alone (N 29.28, σ 174.85 and −90.24 kN/m² as the report printed
// them, "OK"). The lower wall, not reached, keeps no earth pressure of an
// earlier run: neither its record nor the face's own terms (its K_A, its
// surcharges, d1, its thrust's point) nor a second slip plane that governed,
// which its results screen would show beside this run's blank P_A.
TEST(StemNotCalculated, NoSectionIsCheckedAgainstAnEarthPressureNotWorkedOut) {
  auto d = MixedNotCalculated();
  for (int32_t k = 0; k < d->nCase(); ++k) {
    EpRecord& e = d->AntRes(1, k)->Ep;
    e.formed = true;
    e.reason = "an earlier run's";
    e.Ka = 0.297, e.Qd = 10, e.Qw = 3, e.D1 = 0.5, e.LowerBackH = 2.1, e.UraBetaDeg = 20;
    e.thrust = {.Pa = 35.2, .Pah = 30.1, .Pav = 18.3, .Pax = 1.2, .Pay = 0.9};
    d->AntRes(1, k)->SecondPlane.worked = true;
    d->AntRes(1, k)->SetGoverning(CaseMechanism::kSecondPlane);
  }
  CalcAntei(*d, CaseScope::kFull, 0);
  std::vector<std::string> notes;
  RunMemberChecks(*d, [&](int32_t, const StabStatus& st) {
    if (!st) notes.push_back(st.reason);
  });
  for (int32_t k = 0; k < d->nCase(); ++k) {
    SCOPED_TRACE(k);
    ASSERT_FALSE(IsReportNumber(d->AntRes(0, k)->GoverningThrust().Pa));
    EXPECT_FALSE(d->AntRes(0, k)->Ep.reason.empty());
    EXPECT_TRUE(d->AntRes(1, k)->Ep.reason.empty());
    EXPECT_FALSE(d->AntRes(1, k)->Ep.formed);
    const EpRecord& e = d->AntRes(1, k)->Ep;
    for (double v :
         {e.Ka, e.Qd, e.Qw, e.D1, e.LowerBackH, e.UraBetaDeg, e.thrust.Pax, e.thrust.Pay})
      EXPECT_EQ(v, 0.0);
    EXPECT_EQ(d->AntRes(1, k)->Governing(), CaseMechanism::kFace);
    EXPECT_FALSE(d->AntRes(1, k)->SecondPlane.worked);
    for (int16_t part : {0, 1}) {
      SCOPED_TRACE(part);
      const std::shared_ptr<CWallRes> w = d->pWallRes(part, k, 0);
      ASSERT_TRUE(w);
      for (double v : {w->ForceN, w->ForceS, w->ForceM, w->Sgmc(0), w->Sgmc(1), w->Tauc})
        EXPECT_FALSE(IsReportNumber(v)) << v;
    }
  }
  auto said = [&](const std::string& why) {
    for (const std::string& n : notes)
      if (n == why) return true;
    return false;
  };
  EXPECT_TRUE(said(
      "荷重ケースの土圧が求まっていないため、断面位置から上部に作用する土圧を計算できません。"));
  EXPECT_TRUE(said(kMemReasonUpperPressure));
}

}  // namespace
}  // namespace norva
