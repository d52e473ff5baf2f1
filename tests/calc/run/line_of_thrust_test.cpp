// Line of thrust of a block wall, by hand, and the limit-height search driven
// by a section-force stand-in whose root is known.
//
// Block wall on the ground, batter 1 : 0.5 (cos 0.894427191), blocks 0.35 and
// backfill concrete 0.15 thick, laid level: a parallelogram of horizontal
// width w = 0.5 / cos = 0.559016994 leaning h/2 back over its height h, crest
// width W = w. Concrete 23, backfill phi 30, delta 20, gamma 18, level.
// Coulomb with the back face at alpha = -atan 0.5:
//   Ka = cos^2(phi - alpha) / (cos^2 alpha cos(alpha + delta)
//        (1 + sqrt(sin(phi + delta) sin phi / (cos(alpha + delta) cos alpha)))^2)
//      = 0.139201883.
// About the toe: V = 23 h w at x = w/2 + h/4; earth pressure horizontal
// (line of thrust) 9 Ka h^2 at h/3. So with a = 3 Ka / (23 w) = 0.0324798129:
//   X = W/2 + h/2 - (w/2 + h/4) + a h^2 = h/4 + a h^2,  Xd = w/6 + h/2,
// at h = 3: X = 1.042318316, Xd = 1.593169499; X = Xd at
//   h = (1/4 + sqrt(1/16 + 4 a w / 6)) / (2 a) = 8.053283219.
#include "calc/run/line_of_thrust.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/run_fixtures.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/report_format.h"

namespace norva {
namespace {

using testing_run::BlockWall;
using testing_run::GravityWall;
using testing_run::ScopedMessages;
using testing_run::SetMixedShape;

// A mixed wall whose numbers only need to be finite.
std::unique_ptr<CDocument> MixedWall() {
  auto d = GravityWall(false);
  d->SetWallType(3);
  SetMixedShape(*d);
  d->WallH = 4;
  return d;
}

// Height of the trial: WallH of the block wall, MxwH1 of the mixed wall.
double TrialHeight(const CDocument& d) { return d.WallType() == 3 ? d.MxwH1 : d.WallH; }

// Section forces that make X - Xd = c (h - root) at trial height h.
ThrustLineForceFn Linear(double c, double root) {
  return [c, root](CDocument& doc, int32_t, const ThrustLineSection& section, ThrustLineSums& s) {
    const KutaiPoints& p = section.outline.points;
    const double W = p[9].X - p[5].X;
    s = ThrustLineSums{};
    s.V = 1;
    s.HY = c * (TrialHeight(doc) - root) - W / 3;
    return StabStatus::Ok();
  };
}

TEST(LineOfThrust, BlockWallByHand) {
  ScopedMessages msg;
  auto d = BlockWall();
  CalcAntei(*d, CaseScope::kFull, 0);
  // Its resultant lies behind the heel (CalcAntei.BlockWallByHand): told.
  EXPECT_EQ(msg.rec.BesidesOffBase(), "");
  const CAntRes& r = *d->AntRes(0, 0);
  EXPECT_NEAR(r.Ep.Ka, 0.139201883, 1e-8);
  EXPECT_NEAR(r.Xh, 1.042318316, 1e-8);
  EXPECT_NEAR(r.Xd, 1.593169499, 1e-8);
  // |X - Xd| < 0.001 with a slope of 0.273 per metre: within 0.004 m.
  EXPECT_NEAR(r.Ha, 8.053283219, 0.004);
  EXPECT_EQ(d->WallH, 3);
  // The summary table holds the body and the earth pressure of the base.
  EXPECT_EQ(r.nSForce(0), 1);
  EXPECT_NEAR(r.SForceV(0), 23 * 3 * 0.559016994, 1e-6);
  EXPECT_EQ(r.nSForce(4), 1);
  EXPECT_NEAR(r.SForceH(4), 9 * 0.139201883 * 9, 1e-6);
  EXPECT_NEAR(r.SForceY(4), 1, 1e-9);

  // A point of the line at mid-height: the part above is the same wall 1.5 m
  // high, so X = 1.5/4 + a 1.5^2 measured from its own front face.
  const ThrustLinePoint pt = GetSiryokuPos(*d, 0, *d->AntRes(0, 0), 1.5);
  EXPECT_NEAR(pt.at.Y, 1.5, 1e-12);
  EXPECT_NEAR(pt.at.X, 0.375 + 0.0324798129 * 2.25, 1e-8);
  EXPECT_NEAR(pt.V, 23 * 1.5 * 0.559016994, 1e-6);
  // Above the crest nothing is left: X = 0.
  const ThrustLinePoint top = GetSiryokuPos(*d, 0, *d->AntRes(0, 0), 3.0);
  EXPECT_EQ(top.at.X, 0);
  EXPECT_EQ(top.V, 0);
}

// The trials and the points of the line take the case's Ka, Qd and Qw as they
// stand instead of solving them; the actual wall solves its own. The block
// wall above with Ka 0.2 and Qd + Qw = 3 + 1 = 4 held: the surcharge adds
// 4·Ka·h at h/2, so with a = 3·0.2 / (23 w) = 0.0466657665 and
// b = 4·0.2 / (46 w) = 0.0311105110
//   X = h/4 + a h² + b h,  X = Xd = w/6 + h/2 at
//   h = (1/4 − b + sqrt((1/4 − b)² + 4 a w / 6)) / (2 a) = 5.083338679,
// where X − Xd rises 2 a h + b − 1/4 = 0.2555 per metre; at 1.5:
//   X = 0.375 + a·2.25 + b·1.5 = 0.526663741.
TEST(LineOfThrust, TrialsHoldTheCaseCoefficientAndSurcharges) {
  ScopedMessages msg;
  auto d = BlockWall();
  CalcAntei(*d, CaseScope::kFull, 0);
  CAntRes& r = *d->AntRes(0, 0);
  r.Ep.Ka = 0.2;
  r.Ep.Qd = 3;
  r.Ep.Qw = 1;
  ASSERT_TRUE(CalcSiryokusen(*d, 0, r));
  EXPECT_NEAR(r.Xh, 1.042318316, 1e-8);  // the actual wall: Ka 0.139201883, no surcharge
  EXPECT_NEAR(r.Xd, 1.593169499, 1e-8);
  EXPECT_NEAR(r.Ha, 5.083338679, 0.004);
  const ThrustLinePoint pt = GetSiryokuPos(*d, 0, r, 1.5);
  EXPECT_NEAR(pt.at.X, 0.526663741, 1e-8);
}

// The wind on the block wall above, 3.0 kN/m² over 1.0 m (H_w = 3 kN/m),
// stands 0.5 m above the crest of each trial: about the toe it adds
// H_w (h + 0.5) to the overturning moment over V = 23 w h, so
//   X = h/4 + a h² + 3 (h + 0.5) / (23 w h),  Xd = w/6 + h/2;
// at h = 3: X = 0.75 + 0.292318 + 10.5 / 38.572171 = 1.314535; X = Xd at
// h = 7.008210 (by bisection), where X − Xd rises 0.2029 per metre. Had the
// trials kept the wind at the actual crest (a lever of 3.5), the root would
// be 7.641912.
TEST(LineOfThrust, TheWindStandsOnEachTrialsCrest) {
  ScopedMessages msg;
  auto d = BlockWall();
  d->nWind = 0;
  d->WindHight = 1.0;
  d->WindLoad = 3.0;
  d->WindPos = 0.5;
  d->pCase(0)->nWind = 1;
  CalcAntei(*d, CaseScope::kFull, 0);
  const CAntRes& r = *d->AntRes(0, 0);
  EXPECT_NEAR(r.Xh, 1.314535, 1e-6);
  EXPECT_NEAR(r.Xd, 1.593169499, 1e-8);
  // |X − Xd| < 0.001 at 0.2029 per metre: within 0.005 m.
  EXPECT_NEAR(r.Ha, 7.008210, 0.005);
  EXPECT_EQ(d->WallH, 3);
}

TEST(LineOfThrust, SearchHalvesAndTurnsOntoTheRoot) {
  struct C {
    const char* what;
    double c, root, H0;
  };
  const C table[] = {
      {"raise the wall", 1, 6.3, 3},
      {"lower the wall", 1, 1.25, 3},
      {"first trial below zero, then back up", 1, 0.7, 0.8},
      {"gentle slope", 0.01, 4.5, 3},
  };
  for (const C& c : table) {
    SCOPED_TRACE(c.what);
    auto d = BlockWall();
    d->WallH = c.H0;
    CAntRes r;
    ASSERT_TRUE(CalcSiryokusen(*d, 0, r, Linear(c.c, c.root)));
    EXPECT_NEAR(r.Xh - r.Xd, c.c * (c.H0 - c.root), 1e-9);
    EXPECT_NEAR(r.Ha, c.root, 0.001 / c.c);
    EXPECT_EQ(d->WallH, c.H0);
  }
  // On the limit at the actual height: one trial at that height.
  auto d = BlockWall();
  CAntRes r;
  ASSERT_TRUE(CalcSiryokusen(*d, 0, r, Linear(1, 3)));
  EXPECT_EQ(r.Ha, 3);
  EXPECT_EQ(r.ThrustLine.sectionForces, 2);
}

TEST(LineOfThrust, NoLimitHeightWithinTheTrialLimit) {
  struct C {
    int wallType;
    int64_t trials;
  };
  // X stays 1 m in front of the limit at every height: the block wall gives
  // up after 100 trials without a turn, the mixed wall after 250 in all.
  for (const C& c : {C{0, 100}, C{3, 250}}) {
    SCOPED_TRACE(c.wallType);
    auto d = c.wallType == 0 ? BlockWall() : MixedWall();
    const auto ahead = [](CDocument&, int32_t, const ThrustLineSection& section,
                          ThrustLineSums& s) {
      const KutaiPoints& p = section.outline.points;
      s = ThrustLineSums{};
      s.V = 1;
      s.HY = 1 - (p[9].X - p[5].X) / 3;
      return StabStatus::Ok();
    };
    const double H0 = TrialHeight(*d);
    const double other = c.wallType == 0 ? d->MxwH1 : d->WallH;
    CAntRes r;
    ASSERT_TRUE(CalcSiryokusen(*d, 0, r, ahead));
    EXPECT_EQ(r.Ha, kNullBox);
    EXPECT_EQ(r.ThrustLine.sectionForces, 1 + c.trials);
    EXPECT_EQ(TrialHeight(*d), H0);
    EXPECT_EQ(c.wallType == 0 ? d->MxwH1 : d->WallH, other);
  }
}

// A failure of the actual wall's sums is the case's; one of a trial height
// (the 4th: the wall is 10 m short of its limit, so the trials climb by
// 1 m, H0 + 1 … H0 + 4) is the search's: it ends without a height and says
// at which height and why, and the case keeps its check.
TEST(LineOfThrust, FailureInsideTheSearchRestoresEverything) {
  struct Case {
    const char* name;
    int failingCall;
    bool caseFails;
    double trialRise;  // above H0, of the trial that failed
  } cases[] = {{"the actual wall", 1, true, 0}, {"a trial height", 5, false, 4}};
  for (const Case& c : cases) {
    for (int wallType : {0, 3}) {
      SCOPED_TRACE(std::string(c.name) + ", wall type " + std::to_string(wallType));
      auto d = wallType == 0 ? BlockWall() : MixedWall();
      const double H0 = TrialHeight(*d);
      CAntRes r;
      r.Ep.Ka = 0.25;
      r.Ep.Qd = 1;
      r.Ep.Qw = 2;
      int call = 0;
      bool heldDuringTrials = true;
      auto linear = Linear(1, H0 + 10);
      const auto failing = [&](CDocument& doc, int32_t cas, const ThrustLineSection& section,
                               ThrustLineSums& s) {
        const std::optional<HeldCoefficients>& held = section.held;
        // The actual wall solves its own; every trial holds r's.
        heldDuringTrials =
            heldDuringTrials &&
            (++call > 1 ? held && held->Ka == 0.25 && held->Qd == 1 && held->Qw == 2 : !held);
        if (call == c.failingCall) throw std::runtime_error("断面力の計算に失敗しました。");
        return linear(doc, cas, section, s);
      };
      const StabStatus st = CalcSiryokusen(*d, 0, r, failing);
      EXPECT_EQ(!st, c.caseFails);
      EXPECT_TRUE(heldDuringTrials);
      EXPECT_EQ(TrialHeight(*d), H0);
      EXPECT_EQ(r.Ha, kNullBox);
      if (c.caseFails) {
        EXPECT_EQ(st.reason, "断面力の計算に失敗しました。");
        EXPECT_TRUE(r.ThrustLine.haReason.empty());
      } else {
        EXPECT_NEAR(r.Xh - r.Xd, -10, 1e-9);  // the actual wall's values stay
        EXPECT_EQ(r.ThrustLine.haReason, "断面力の計算に失敗しました。");
        EXPECT_NEAR(r.ThrustLine.haTrialH, H0 + c.trialRise, 1e-9);
      }
    }
  }
}

// A mixed wall whose line of thrust is OUT in the normal case (X' 1.797 <
// X_h 2.145): the search lowers its upper wall, and the trial at 0.110 m
// reaches the pole of that trial wall's wedge (its back face at 83.96°, with
// δ 12.30° beyond 90°). The run gives no failure for the case: the search
// keeps the trial's height and cause, and both cases keep their checks.
TEST(LineOfThrust, ATrialHeightsFailureIsTheSearchesNotTheCases) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) +
                                      "/tests/report/fixtures/critical_height_trial_failure.nrv"));
  const double h1 = d.MxwH1;
  const std::vector<CaseFailure> failures = CalcAntei(d, CaseScope::kFull, 0);
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(d.MxwH1, h1);
  const CAntRes& r = *d.AntRes(0, 0);
  EXPECT_NEAR(r.Xd, 1.797, 5e-4);
  EXPECT_NEAR(r.Xh, 2.145, 5e-4);
  EXPECT_EQ(r.Ha, kNullBox);
  EXPECT_NEAR(r.ThrustLine.haTrialH, 0.110, 5e-4);
  EXPECT_NE(r.ThrustLine.haReason.find("最大主働土圧が定まりません"), std::string::npos);
  EXPECT_EQ(r.ThrustLine.haReason.find("してください"), std::string::npos);
  EXPECT_TRUE(IsReportNumber(d.AntRes(0, 1)->Ha));
}

TEST(LineOfThrust, NothingAboveTheBaseAndOtherWallTypes) {
  // No vertical force: no position can be formed.
  auto d = BlockWall();
  const auto noV = [](CDocument&, int32_t, const ThrustLineSection&, ThrustLineSums& s) {
    s = ThrustLineSums{};
    s.H = 5;
    s.HY = 5;
    return StabStatus::Ok();
  };
  CAntRes r;
  EXPECT_FALSE(CalcSiryokusen(*d, 0, r, noV));
  EXPECT_EQ(r.Xh, kNullBox);
  EXPECT_EQ(r.Xd, kNullBox);
  EXPECT_EQ(r.Ha, kNullBox);
  EXPECT_EQ(d->WallH, 3);

  // A gravity wall has no masonry crest to measure from.
  auto g = GravityWall(false);
  EXPECT_FALSE(CalcSiryokusen(*g, 0, r));
  EXPECT_EQ(r.Ha, kNullBox);
}

// The check and the line run again, in the run's order, on a copy of the
// record r (its Ka, Qd and Qw held): the record a run leaves when it makes
// each of them once.
CAntRes CheckAndLineAgain(CDocument& d, const CAntRes& r) {
  CAntRes again = r;
  CalcSiryokusen(d, 0, again);
  CalcSiryokusenLine(d, 0, again);
  return again;
}

TEST(LineOfThrust, MixedWallRunChecksTheUpperWallEveryTime) {
  auto d = MixedWall();
  d->nTentou = 0;
  CalcAntei(*d, CaseScope::kFull, 0);
  const CAntRes& r0 = *d->AntRes(0, 0);
  // The upper wall was checked once and its line formed once (26 sums and
  // at least the base's), though the overturning check chosen is not the
  // line of thrust.
  const CAntRes again = CheckAndLineAgain(*d, r0);
  EXPECT_GT(r0.ThrustLine.sectionForces, 26);
  EXPECT_EQ(r0.ThrustLine.sectionForces, again.ThrustLine.sectionForces);
  EXPECT_EQ(r0.Xh, again.Xh);
  EXPECT_EQ(r0.Ha, again.Ha);
  EXPECT_EQ(r0.ThrustLine.levels.size(), again.ThrustLine.levels.size());
  EXPECT_EQ(d->MxwH1, 2);
  // No overturning check of the upper wall; the lower wall has its own.
  EXPECT_EQ(r0.D, 0);
  EXPECT_NE(d->AntRes(1, 0)->D, 0);

  // The upper wall's search, as the run makes it, with sums whose root is
  // known: it varies MxwH1 and puts it back.
  CAntRes r = r0;
  const ThrustLineForceFn forces = Linear(1, 3.5);
  ASSERT_TRUE(CalcSiryokusen(*d, 0, r, forces));
  CalcSiryokusenLine(*d, 0, r, forces);
  EXPECT_NEAR(r.Ha, 3.5, 0.001);
  EXPECT_NEAR(r.Xh - r.Xd, 2 - 3.5, 1e-9);
  EXPECT_EQ(d->MxwH1, 2);

  // A quiet run makes no line-of-thrust check: it starts the upper wall's
  // record, whose Ha stays as started.
  ASSERT_NE(d->AntRes(0, 0)->Ha, 0);
  d->nWater = 2;
  d->pCase(0)->nWater = 1;
  CalcAntei(*d, CaseScope::kQuiet, 0);
  EXPECT_EQ(d->AntRes(0, 0)->Ha, 0);
}

// The record counts the section-force sums of its run's check and line, from
// 0 at every check. On the limit at the actual height the check forms 2 (the
// base, one trial), the line 26 (levels 0..24 and the crest): 28 each run. A
// base without vertical force fails after its one sum and still counts it.
TEST(LineOfThrust, RecordCountsEachRunsSectionSums) {
  auto d = BlockWall();
  CAntRes& r = *d->AntRes(0, 0);
  const ThrustLineForceFn onLimit = Linear(1, 3);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(CalcSiryokusen(*d, 0, r, onLimit));
    CalcSiryokusenLine(*d, 0, r, onLimit);
    EXPECT_EQ(r.ThrustLine.sectionForces, 28);
  }
  // Each run of the program checks and forms the line once, afresh.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    CalcAntei(*d, CaseScope::kFull, 0);
    const CAntRes& ran = *d->AntRes(0, 0);
    EXPECT_EQ(ran.ThrustLine.sectionForces, CheckAndLineAgain(*d, ran).ThrustLine.sectionForces);
  }
  CAntRes& last = *d->AntRes(0, 0);
  const auto noForce = [](CDocument&, int32_t, const ThrustLineSection&, ThrustLineSums& s) {
    s = ThrustLineSums{};
    return StabStatus::Ok();
  };
  EXPECT_FALSE(CalcSiryokusen(*d, 0, last, noForce));
  EXPECT_EQ(last.ThrustLine.sectionForces, 1);
}

}  // namespace
}  // namespace norva
