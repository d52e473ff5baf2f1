// The detail pages of one case, from its stored results: judgement rows at
// and around equality, overturning, sliding (plain, shear key, inclined base,
// the omission), bearing by guideline, the earth-pressure boxes and the
// wedge trial table, and the user's slip angle.
#include "screens/rules/results/antei_res_pages.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/nulls.h"

namespace norva {
namespace {

constexpr double kRad = 0.017453292519943278;  // radians per degree (the calculation's)

void ExpectRow(const JudgeRow& r, const char* mark, const char* verdict, bool ok) {
  EXPECT_EQ(r.mark, mark);
  EXPECT_EQ(r.verdict, verdict);
  EXPECT_EQ(r.ok, ok);
}

// The row shows the two numbers with the mark of their relation as shown,
// and prints the verdict its check was given, whatever the numbers say.
TEST(AnteiResJudgeRows, MarksOfTheNumbersAndTheVerdictGiven) {
  struct Row {
    const char* name;
    double v, lim;
    const char* mark;
  } rows[] = {
      {"below", 1.4, 1.5, "<"},
      {"equal", 1.5, 1.5, "="},
      // At two decimals both read 1.50, yet 1.4996 < 1.50: the mark is "<",
      // and the value box takes the decimals that show it (1.4996).
      {"equal as shown, below as computed", 1.4996, 1.5, "<"},
      {"above as shown", 1.506, 1.5, ">"},
      // Beyond 1e8 (a reaction outside the base): its box blank, and a
      // blank box stands in no relation to a number.
      {"beyond what shows", 1e10, 200, ""},
  };
  CheckVerdict ok, out;
  ok.verdict = CheckVerdict::kOk;
  out.verdict = CheckVerdict::kOut;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ExpectRow(CheckRow(r.v, r.lim, 2, ok), r.mark, "OK", true);
    ExpectRow(CheckRow(r.v, r.lim, 2, out), r.mark, "OUT", false);
  }
  const JudgeRow shown = CheckRow(1.4996, 1.5, 2, out);
  EXPECT_EQ(shown.valueDecimals, 4);
  EXPECT_EQ(shown.limitDecimals, 2);
  // A value that was not computed leaves its box blank, the other shows,
  // and reads "-----" with its check's verdict of no value.
  CheckVerdict none;
  none.verdict = CheckVerdict::kNoValue;
  const JudgeRow r = CheckRow(kNullBox, 1.5, 2, none);
  EXPECT_EQ(r.value, kNullBox);
  EXPECT_EQ(r.limit, 1.5);
  ExpectRow(r, "", "-----", false);
}

// Xh against X' with the line of thrust's verdict: on the middle third it
// passes, a millimetre outside it fails.
TEST(AnteiResThrustPage, LimitHeightAndJudgement) {
  CDocument doc;
  doc.SetWallType(Code(WallKind::kBlockMasonry));
  doc.Sisin = 4;
  doc.SetOverturning(OverturningCheck::kLineOfThrust);
  CAntRes r;
  r.SgmV = 60;  // pressing on the ground
  r.Ep.Ka = 0.297;
  r.Xh = 0.45;
  r.Xd = 0.45;
  r.Ha = kNullBox;  // no limit height found: its box stays blank
  const ThrustLinePage p = ThrustLinePageModel(doc, 0, 0, r);
  ExpectRow(p.row, "=", "OK", true);
  EXPECT_EQ(p.Ha, kNullBox);
  r.Xh = 0.451;
  ExpectRow(ThrustLinePageModel(doc, 0, 0, r).row, ">", "OUT", false);
}

std::unique_ptr<CDocument> Doc(int32_t wallType, int32_t sisin = 0) {
  auto d = std::make_unique<CDocument>();
  d->SetWallType(wallType);
  d->Sisin = sisin;
  d->Tokki = 0;
  d->ChkSlide = 1;
  return d;
}

TEST(AnteiResOverturningPage, EqualityAndTheHeelSide) {
  CAntRes r;
  r.SgmMr = 150;
  r.SgmMo = 50;
  r.SgmV = 100;
  r.Fm = 1.5;
  r.Fma = 1.5;
  r.Breadth = 3;
  r.Ea = 0.5;
  r.D = 1.0;  // L = 3/2 - 0.5 = 1.0
  r.E = 0.5;
  // Each row bears a verdict where its check is the one the wall makes.
  auto gravity = Doc(1);
  gravity->SetOverturning(OverturningCheck::kSafetyFactor);
  ExpectRow(OverturningPageModel(*gravity, 0, r).factor, "=", "OK", true);
  EXPECT_EQ(OverturningPageModel(*gravity, 0, r).eccentricity.verdict, "");
  auto leaning = Doc(2, 2);
  leaning->SetOverturning(OverturningCheck::kEccentricity);
  const OverturningPage lean = OverturningPageModel(*leaning, 0, r);
  ExpectRow(lean.position, "=", "OK", true);
  EXPECT_DOUBLE_EQ(lean.position.limit, 1.0);
  EXPECT_EQ(lean.factor.verdict, "");
  gravity->SetOverturning(OverturningCheck::kEccentricity);
  ExpectRow(OverturningPageModel(*gravity, 0, r).eccentricity, "=", "OK", true);  // E = Ea

  // -1.5 Ea, beyond the heel: the row compares |e| = 0.750 > 0.500, as the
  // verdict does (the e box above keeps -0.750).
  r.E = -0.75;
  struct Row {
    const char* name;
    int32_t wallType;
    const char* mark;
    const char* verdict;
  } rows[] = {
      {"block wall leans on its backfill", 0, ">", "OK"},
      {"gravity wall", 1, ">", "OUT"},
      {"leaning wall", 2, ">", "OUT"},
      {"lower wall of a mixed wall, whichever part is selected", 3, ">", "OK"},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = Doc(x.wallType);
    doc->SetOverturning(OverturningCheck::kEccentricity);
    const JudgeRow e = OverturningPageModel(*doc, 0, r).eccentricity;
    const bool ok = std::string(x.verdict) == "OK";
    ExpectRow(e, x.mark, x.verdict, ok);
    // Why it passes where its numbers read beyond B/6.
    EXPECT_EQ(e.reason, ok ? kHeelSideOverturningOk : "");
  }
  r.E = 0.51;
  r.D = 0.99;
  ExpectRow(OverturningPageModel(*gravity, 0, r).eccentricity, ">", "OUT", false);
  r.Fm = 0;  // a factor of 0 over a moment that turns the wall fails
  gravity->SetOverturning(OverturningCheck::kSafetyFactor);
  ExpectRow(OverturningPageModel(*gravity, 0, r).factor, "<", "OUT", false);
}

// The factor where nothing turns the wall over its toe (ΣMo 0 or below):
// no factor in its box, the verdict and why; on the base (d = 1.0 of B 3)
// it passes, behind the heel (d = 3.2) it fails for the resultant off the
// base.
TEST(AnteiResOverturningPage, AFactorWithNoMomentToBoundShowsWhy) {
  auto gravity = Doc(1, 2);
  gravity->nTentou = 1;
  for (const double Mo : {0.0, -4.29}) {
    SCOPED_TRACE(Mo);
    CAntRes r;
    r.SgmMr = 100;
    r.SgmMo = Mo;
    r.SgmV = 100;
    r.Fm = Mo != 0 ? 100 / Mo : 0;
    r.Fma = 1.5;
    r.Breadth = 3;
    r.D = 1.0;
    r.E = 0.5;
    JudgeRow f = OverturningPageModel(*gravity, 0, r).factor;
    ExpectRow(f, "", "OK", true);
    EXPECT_EQ(f.value, kNullBox);
    EXPECT_DOUBLE_EQ(f.limit, 1.5);
    EXPECT_EQ(f.reason, kNoOverturningMoment);
    r.D = 3.2;
    r.E = -1.7;
    f = OverturningPageModel(*gravity, 0, r).factor;
    ExpectRow(f, "", "OUT", false);
    EXPECT_EQ(f.value, kNullBox);
    EXPECT_EQ(f.reason, kOffBaseOut);
  }
}

// A ratio of two moments that both turn the wall over is no factor, and its
// box stays blank: before the toe (ΣMr −11.50, ΣMo 2.87, ΣV 24.40, d =
// −14.37 / 24.40 = −0.589) the row fails for the resultant off the base;
// lifted (ΣV −5) for that.
TEST(AnteiResOverturningPage, AFactorBelowZeroShowsNoFactor) {
  auto gravity = Doc(1, 2);
  gravity->nTentou = 1;
  const struct {
    double V, D;
    const char* reason;
  } rows[] = {{24.40, -0.589, kOffBaseOut}, {-5, 2.874, kStabReasonLifted}};
  for (const auto& x : rows) {
    SCOPED_TRACE(x.V);
    CAntRes r;
    r.SgmMr = -11.50;
    r.SgmMo = 2.87;
    r.SgmV = x.V;
    r.Fm = -11.50 / 2.87;
    r.Fma = 1.5;
    r.Breadth = 1.2;
    r.D = x.D;
    r.E = 0.6 - x.D;
    const JudgeRow f = OverturningPageModel(*gravity, 0, r).factor;
    ExpectRow(f, "", "OUT", false);
    EXPECT_EQ(f.value, kNullBox);
    EXPECT_EQ(f.reason, x.reason);
  }
}

// The leaning wall under road earthworks: the box of L stands after the
// terms it is worked from, with the case's n. B = 1.8 m: L = 1.8/2 = 0.9
// (n 0), 1.8/2 - 1.8/6 = 0.6 (n 6).
TEST(AnteiResOverturningPage, DistanceLimitStandsAfterItsTerms) {
  auto doc = Doc(2, 2);
  doc->SetnCase(2);
  const struct {
    double n, Ea, D;
    const char* terms;
    double L;
    const char* mark;
    const char* verdict;
  } rows[] = {
      {0, 0, 1.119, "L=1.800/2=", 0.9, ">", "OK"},
      {6, 0.3, 0.371, "L=1.800/2-1.800/6=", 0.6, "<", "OUT"},
  };
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(rows[i].n);
    doc->pCase(i)->Ea = rows[i].n;
    CAntRes r;
    r.SgmV = 82;
    r.Breadth = 1.8;
    r.Ea = rows[i].Ea;
    r.D = rows[i].D;
    const OverturningPage p = OverturningPageModel(*doc, i, r);
    EXPECT_EQ(p.positionTerms, rows[i].terms);
    EXPECT_NEAR(p.position.limit, rows[i].L, 1e-12);
    ExpectRow(p.position, rows[i].mark, rows[i].verdict, std::string(rows[i].verdict) == "OK");
  }
  // A case the check cannot take an n from: L alone.
  doc->pCase(0)->Ea = kNullDouble;
  CAntRes r;
  r.Breadth = 1.8;
  r.Ea = 0.3;
  EXPECT_EQ(OverturningPageModel(*doc, 0, r).positionTerms, "L=");
}

// The row of the check made is held against the base's edge where the
// resultant leaves it, fails, and says why: d = 0.832 beyond B = 0.390 of a
// leaning road wall ("B=" before the box); a block wall's |e| = |0.6 - 1.5|
// = 0.9 beyond B/2 = 0.6 ("B/2="); a leaning wall's factor 118.571 >= 1.50
// with d beyond B. The rows of the checks not made stay as they were.
TEST(AnteiResOverturningPage, AResultantOffTheBaseFailsAndSaysWhy) {
  CAntRes r;
  r.SgmV = 9.9;
  r.Breadth = 0.390;
  r.D = 0.832;
  r.E = 0.195 - 0.832;
  r.Ea = 0;
  r.SgmMr = 8.30;
  r.SgmMo = 0.07;
  r.Fm = 8.30 / 0.07;
  r.Fma = 1.5;
  auto leaning = Doc(2, 2);
  leaning->SetnCase(1);
  leaning->pCase(0)->Ea = 0;
  OverturningPage p = OverturningPageModel(*leaning, 0, r);
  EXPECT_EQ(p.positionTerms, "B=");
  EXPECT_NEAR(p.position.limit, 0.390, 1e-12);
  ExpectRow(p.position, ">", "OUT", false);
  EXPECT_EQ(p.position.reason, kOffBaseOut);
  EXPECT_EQ(p.eccentricityTerms, "");

  leaning->nTentou = 1;
  p = OverturningPageModel(*leaning, 0, r);
  ExpectRow(p.factor, ">", "OUT", false);
  EXPECT_EQ(p.factor.reason, kOffBaseOut);

  auto block = Doc(0, 0);
  block->SetnCase(1);
  block->pCase(0)->Ea = 6;
  r.Breadth = 1.2;
  r.D = 1.5;
  r.E = -0.9;
  r.Ea = 0.2;
  p = OverturningPageModel(*block, 0, r);
  EXPECT_EQ(p.eccentricityTerms, "B/2=");
  EXPECT_NEAR(p.eccentricity.limit, 0.6, 1e-12);
  ExpectRow(p.eccentricity, ">", "OUT", false);
  EXPECT_EQ(p.eccentricity.reason, kOffBaseOut);
  // On the base the masonry face passes it beyond B/6.
  r.D = 1.0;
  r.E = -0.4;
  p = OverturningPageModel(*block, 0, r);
  EXPECT_EQ(p.eccentricityTerms, "");
  ExpectRow(p.eccentricity, ">", "OK", true);
  EXPECT_EQ(p.eccentricity.reason, kHeelSideOverturningOk);
}

TEST(AnteiResSlidePage, PlainKeyInclinedAndOmitted) {
  CAntRes r;
  r.SgmV = 100;
  r.SgmH = 40;
  r.Hu = 60;
  r.Fs = 1.5;
  r.Fsa = 1.5;
  r.Breadth = 2;
  r.KeyedBase.qToe = 11;
  r.KeyedBase.qKey = 22;
  r.KeyedBase.qHeel = 33;
  auto plain = Doc(1);
  SlidePage p = SlidePageModel(*plain, 0, r);
  EXPECT_FALSE(p.keyPage);
  EXPECT_DOUBLE_EQ(p.force, 40);
  EXPECT_FALSE(p.omitted);
  ExpectRow(p.fs, "=", "OK", true);  // Fs = Fsa passes

  auto key = Doc(1);
  key->Tokki = 1;
  p = SlidePageModel(*key, 0, r);
  EXPECT_TRUE(p.keyPage);
  // q2 is the heel, q3 the front of the key.
  EXPECT_EQ(p.q1, 11);
  EXPECT_EQ(p.q2, 33);
  EXPECT_EQ(p.q3, 22);

  // A block wall with a key in its file: the plain page.
  auto block = Doc(0);
  block->Tokki = 1;
  EXPECT_FALSE(SlidePageModel(*block, 0, r).keyPage);

  struct Row {
    const char* name;
    double SgmH, Fs;
    bool omitted;
  } rows[] = {
      {"no horizontal load", 0, -1, true},
      {"a tiny horizontal load: no force to resist", 0.0005, -1, true},
      {"an inclined base turns the force back", 30, -1, true},
      {"a real force", 40, 1.2, false},
      {"sums not computed", kNullBox, kNullBox, false},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    r.SgmH = x.SgmH;
    r.Fs = x.Fs;
    EXPECT_EQ(SlidePageModel(*plain, 0, r).omitted, x.omitted);
    EXPECT_EQ(SlidePageModel(*key, 0, r).omitted, x.omitted);
  }
  r.SgmH = kNullBox;
  r.Fs = kNullBox;
  ExpectRow(SlidePageModel(*plain, 0, r).fs, "", "-----", false);
}

TEST(AnteiResSlidePage, ForceAlongAnInclinedBase) {
  // B = 2, rise 0.2: theta = atan(0.1).
  const double th = std::atan(0.1);
  // V = 100, H = 40: phi = atan(2.5), force = sqrt(11600) cos(phi + theta).
  EXPECT_NEAR(SlidingForce(100, 40, 2, 0.2, true),
              std::sqrt(11600.0) * std::cos(std::atan(2.5) + th), 1e-12);
  // H = 0: phi = pi/2, force = -V sin(theta) = -100 * 0.0995037 = -9.95037.
  EXPECT_NEAR(SlidingForce(100, 0, 2, 0.2, true), -9.950371902, 1e-8);
  // A backward push stays backward, as the sliding check takes it:
  // H cos(theta) - V sin(theta) = -40 x 0.9950372 - 100 x 0.0995037 = -49.75186
  // (the resultant's angle atan(V/H) would land in the wrong quadrant: +49.75).
  EXPECT_NEAR(SlidingForce(100, -40, 2, 0.2, true), -49.75186, 1e-5);
  EXPECT_DOUBLE_EQ(SlidingForce(100, 40, 2, 0.2, false), 40);
  EXPECT_DOUBLE_EQ(SlidingForce(100, 40, 0, 0.2, true), 40);  // no base width: H stays
  EXPECT_EQ(SlidingForce(kNullBox, 40, 2, 0.2, true), kNullBox);

  // The page takes the calculation's force whatever the guideline; a shear
  // key keeps the horizontal sum.
  auto doc = Doc(1, 3);
  doc->nKeisya = 0;
  doc->KeisyaH = 0.2;
  doc->GrwB = 2;
  doc->GrwH1 = 0.5;
  CAntRes r;
  r.SgmV = 100;
  r.SgmH = 0;
  r.Breadth = 2;
  r.Fs = -1;
  r.Fsa = 1.5;
  SlidePage p = SlidePageModel(*doc, 0, r);
  EXPECT_NEAR(p.force, -9.950371902, 1e-8);
  EXPECT_TRUE(p.omitted);
  doc->Tokki = 1;
  EXPECT_DOUBLE_EQ(SlidePageModel(*doc, 0, r).force, 0);
}

TEST(AnteiResBearingPage, ByGuidelineAndEntry) {
  CAntRes r;
  r.SgmV = 100;
  r.E = 0.2;
  r.Breadth = 3;
  r.Qmax = 123.456;
  r.Qmin = 0.004;
  r.Qa = 123.456;
  auto doc = Doc(1, 0);
  doc->SetnCase(1);
  auto k = std::make_shared<CKajyuCase>();
  k->QaPremium = 1.5;
  doc->SetpCase(0, k);
  doc->Qa = 100;

  BearingPage p = BearingPageModel(*doc, 0, r);
  EXPECT_EQ(p.page, 0);
  EXPECT_EQ(p.q1, "123.46");
  EXPECT_EQ(p.q2, "0.00");
  ExpectRow(p.reaction, "=", "OK", true);  // farm roads: q = qa

  doc->Sisin = 2;
  doc->nQa = 0;
  p = BearingPageModel(*doc, 0, r);
  ExpectRow(p.reaction, "=", "OK", true);  // road earthworks: q = qa
  EXPECT_TRUE(p.panelVisible);
  // The larger reaction governs on every page, the heel's included.
  r.Qmax = 90;
  r.Qmin = 130;
  ExpectRow(BearingPageModel(*doc, 0, r).reaction, ">", "OUT", false);
  doc->nQa = 1;  // qa = 1.5 x 100 = 150
  p = BearingPageModel(*doc, 0, r);
  EXPECT_DOUBLE_EQ(p.reaction.limit, 150);
  ExpectRow(p.reaction, "<", "OK", true);
  r.Qmax = r.Qmin = 1e10;
  p = BearingPageModel(*doc, 0, r);
  EXPECT_EQ(p.q1, "-----");
  EXPECT_EQ(p.q2, "-----");
  ExpectRow(p.reaction, "", "OUT", false);  // outside the base: fails, no relation
  EXPECT_EQ(p.reaction.value, kNullBox);    // its box stays blank
  r.Qmax = r.Qmin = kNullBox;
  ExpectRow(BearingPageModel(*doc, 0, r).reaction, "", "-----", false);
  r.Qmax = r.Qmin = 1e10;
  doc->nQa = 0;  // no exception to the dash rule any more
  EXPECT_EQ(BearingPageModel(*doc, 0, r).q1, "-----");
  auto block = Doc(0, 2);
  EXPECT_FALSE(BearingPageModel(*block, 0, r).panelVisible);
}

// q1 is the toe and q2 the heel on every page, as on the sliding page and in
// the toe-slab chapter; a mean pressure is one box under its own name.
TEST(AnteiResBearingPage, ReactionsNamedByTheirEdge) {
  struct Row {
    const char* name;
    int32_t wallType, sisin;
    int16_t nQa;
    double E, Qmax, Qmin;
    const char* q1;
    const char* q2;
    const char* label;
  };
  const Row rows[] = {
      // Resultant on the toe side: the larger reaction at the toe.
      {.name = "gravity, toe side",
       .wallType = 1,
       .sisin = 0,
       .nQa = 1,
       .E = 0.2,
       .Qmax = 90,
       .Qmin = 30,
       .q1 = "90.00",
       .q2 = "30.00",
       .label = ""},
      // Leaning wall, heel side (Qmax = qv2 at the back): toe 30, heel 90.
      {.name = "leaning, heel side",
       .wallType = 2,
       .sisin = 0,
       .nQa = 1,
       .E = -0.2,
       .Qmax = 90,
       .Qmin = 30,
       .q1 = "30.00",
       .q2 = "90.00",
       .label = ""},
      {.name = "leaning road, back face",
       .wallType = 2,
       .sisin = 2,
       .nQa = 1,
       .E = -0.3,
       .Qmax = 81.61,
       .Qmin = 12.8,
       .q1 = "12.80",
       .q2 = "81.61",
       .label = ""},
      // Spring model: the front's value first, whichever is larger.
      {.name = "large block",
       .wallType = 1,
       .sisin = 3,
       .nQa = 1,
       .E = -0.2,
       .Qmax = 40,
       .Qmin = 120,
       .q1 = "40.00",
       .q2 = "120.00",
       .label = ""},
      // Road earthworks with a computed capacity: ΣV/B' in both members.
      {.name = "road, computed qa",
       .wallType = 1,
       .sisin = 2,
       .nQa = 0,
       .E = 0.251,
       .Qmax = 74.54,
       .Qmin = 74.54,
       .q1 = "74.54",
       .q2 = "74.54",
       .label = "ΣＶ/Ｂ'"},
      {.name = "block, road",
       .wallType = 0,
       .sisin = 2,
       .nQa = 1,
       .E = 0.1,
       .Qmax = 60,
       .Qmin = 60,
       .q1 = "60.00",
       .q2 = "60.00",
       .label = "1.2ΣＶ/Ｂ"},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = Doc(x.wallType, x.sisin);
    doc->nQa = x.nQa;
    doc->Qa = 200;
    doc->SetnCase(1);
    auto k = std::make_shared<CKajyuCase>();
    k->QaPremium = 1.0;
    doc->SetpCase(0, k);
    CAntRes r;
    r.Breadth = 1.8;
    r.E = x.E;
    r.Qmax = x.Qmax;
    r.Qmin = x.Qmin;
    r.Qa = 200;
    r.fB = r.Fba = 3;
    const BearingPage p = BearingPageModel(*doc, 0, r);
    EXPECT_EQ(p.q1, x.q1);
    EXPECT_EQ(p.q2, x.q2);
    EXPECT_EQ(p.meanLabel, x.label);
  }
}

TEST(AnteiResBearingPage, LargeBlockEffectiveWidth) {
  auto doc = Doc(0, 3);
  CAntRes r;
  r.SgmV = 240;  // pressing on the ground
  r.Breadth = 3;
  r.Qmax = 120;
  r.Qmin = 40;
  r.Qv = 160.0 * 3 / 2;  // the whole base bears (no displacements stored)
  r.Qu = 500;
  r.fB = 3;
  r.Fba = 3;
  // e' = |80 x 0.5 / 160| = 0.25, B' = 3 - 0.5 = 2.5, QV = 160 x 3 / 2 = 240.
  BearingPage p = BearingPageModel(*doc, 0, r);
  EXPECT_EQ(p.page, 1);
  EXPECT_DOUBLE_EQ(p.Bdash, 2.5);
  EXPECT_DOUBLE_EQ(p.QV, 240);
  ExpectRow(p.factor, "=", "OK", true);
  r.Qmax = r.Qmin = 0;  // no reaction: e' and B' cannot be formed
  r.Qv = 0;
  p = BearingPageModel(*doc, 0, r);
  EXPECT_EQ(p.Bdash, kNullBox);
  EXPECT_DOUBLE_EQ(p.QV, 0);
  r.Qmax = r.Qmin = 1e10;
  p = BearingPageModel(*doc, 0, r);
  EXPECT_EQ(p.q1, "-----");
  EXPECT_EQ(p.Bdash, kNullBox);
  ExpectRow(p.factor, "=", "OK", true);  // still judged on fB
}

// A base that lifts bears over its contact width b only; the page shows the
// Qv and e' the bearing check took. V 200 at 0.1 m from the toe of a 2 m
// base: b = 3 x 0.1 = 0.3 (dy 0.3, rotation -1: contact from 0 to 0.3),
// q = 2 x 200 / 0.3 = 1333.33, Qv = 1333.33 x 0.3 / 2 = 200,
// e' = B/2 - b/3 = 1 - 0.1 = 0.9, B' = 2 - 1.8 = 0.2. The trapezoid over the
// whole base would give Qv 1333.33 and B' 2 - 2 x 0.333 = 1.333.
TEST(AnteiResBearingPage, LargeBlockLiftedBaseShowsTheCheckedContact) {
  auto doc = Doc(0, 3);
  CAntRes r;
  r.Breadth = 2;
  r.dy = 0.3;
  r.thet = -1;
  r.Qmax = 2 * 200 / 0.3;
  r.Qmin = 0;
  r.Qv = 200;
  r.Qu = 500;
  r.fB = r.Fba = 3;
  const BearingPage p = BearingPageModel(*doc, 0, r);
  EXPECT_NEAR(p.QV, 200, 1e-9);
  EXPECT_NEAR(p.Bdash, 0.2, 1e-12);
}

TEST(AnteiResBearingFactors, ShownOrGreyed) {
  auto doc = Doc(1);
  CAntRes r;
  r.Nc = 30.14;
  r.Nq = 18.4;
  r.Ng = 15.67;
  doc->nQa = 0;
  BearingFactorBoxes b = BearingFactorModel(*doc, r);
  EXPECT_TRUE(b.enabled);
  EXPECT_EQ(b.Nc, 30.14);
  doc->nQa = 1;
  EXPECT_FALSE(BearingFactorModel(*doc, r).enabled);
}

// ---- Earth pressure --------------------------------------------------------------

const BoxValue* Find(const DoatsuBoxes& d, int i) {
  for (const BoxValue& b : d.boxes)
    if (b.index == i) return &b;
  return nullptr;
}

TEST(AnteiResDoatsuBoxes, EmbankmentAngleInDegreesWithItsRange) {
  CAntRes r;
  r.Kusabi(0)->fOmega = 35.04 * kRad;
  r.Kusabi(0)->fMinOmg = 30;
  r.Kusabi(0)->fMaxOmg = 60;
  r.FaceThrust().Pa = 41.5;
  const DoatsuBoxes d = EmbankmentBoxes(r);
  const BoxValue* w = Find(d, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR(w->value, 35.04, 1e-12);  // shows 35.04 in "#0.00"
  EXPECT_TRUE(w->ranged);
  EXPECT_EQ(w->min, 30);
  EXPECT_EQ(w->max, 60);
  EXPECT_EQ(Find(d, 1)->value, 41.5);
}

// The K_A box says what it shows: nothing to add for the Coulomb formula's
// coefficient (no wedge computed), the back-calculation for a trial wedge,
// and for the lower wall of a mixed wall the height it is taken over.
TEST(AnteiResDoatsuBoxes, CoefficientNoteSaysWhatKaIs) {
  CAntRes coulomb;
  coulomb.SetKusabi(0, nullptr);
  EXPECT_EQ(EmbankmentBoxes(coulomb).kaNote, "");
  CAntRes fresh;  // a new result's empty wedge
  EXPECT_EQ(ActiveCoefficientNote(fresh), "");

  CAntRes wedge;
  wedge.Kusabi(0)->SetNq(0);
  const DoatsuBoxes w = EmbankmentBoxes(wedge);
  EXPECT_EQ(w.kaBox, 2);
  EXPECT_NE(w.kaNote.find("2P_A / (γH²)"), std::string::npos) << w.kaNote;
  EXPECT_EQ(ActiveCoefficientNote(wedge), w.kaNote);

  CAntRes lower;
  lower.Kusabi(0)->SetNq(0);
  lower.Kusabi(0)->nMix = 1;
  EXPECT_NE(EmbankmentBoxes(lower).kaNote.find("2P_A / {γ(H² − h₂²)}"), std::string::npos);

  CDocument doc;
  doc.Sisin = 0;
  const DoatsuBoxes cut = CutBoxes(doc, lower);
  EXPECT_EQ(cut.kaNote, EmbankmentBoxes(lower).kaNote);
  ASSERT_GE(cut.kaBox, 0);
}

TEST(AnteiResDoatsuBoxes, CutPageBoundaryWedgeAtItsUpperLimit) {
  CDocument doc;
  doc.Sisin = 0;
  doc.KiriDoatsu = 0;
  CAntRes r;
  auto k0 = r.Kusabi(0);
  k0->fTheta = 60 * kRad;
  k0->fOmega = 45.678 * kRad;
  k0->fMinOmg = 30;
  k0->fMaxOmg = 45.678;
  k0->SetfWQ(0, 10);
  k0->SetfWQ(1, 5);
  auto k1 = r.Kusabi(1);
  k1->fOmega = 50.126 * kRad;
  k1->fMinOmg = 32;
  k1->fMaxOmg = 70;
  k1->SetfWQ(0, 7);
  k1->SetfWQ(1, 3);
  k1->SetfL(0, 1.5);
  k1->SetfL(1, 2.25);
  DoatsuBoxes d = CutBoxes(doc, r);
  // min(round2(45.678) = 45.68, 45.678) = 45.678 within 30 .. 45.68.
  const BoxValue* w = Find(d, 1);
  EXPECT_NEAR(w->value, 45.678, 1e-9);
  EXPECT_EQ(w->min, 30);
  EXPECT_EQ(w->max, 45.68);
  EXPECT_NEAR(Find(d, 0)->value, 60, 1e-9);
  EXPECT_EQ(Find(d, 2)->value, 10);
  EXPECT_EQ(Find(d, 3)->value, 5);
  EXPECT_NEAR(Find(d, 7)->value, 50.126, 1e-9);  // not rounded
  EXPECT_EQ(Find(d, 7)->min, 32);
  EXPECT_EQ(Find(d, 8)->value, 10);    // 3 + 7
  EXPECT_EQ(Find(d, 9)->value, 3.75);  // 2.25 + 1.5
  EXPECT_TRUE(d.backfillEnabled);

  // The cut-face method works out the backfill's wedge too: its boxes are
  // filled as above; a record without one leaves them unfilled.
  doc.KiriDoatsu = 1;
  d = CutBoxes(doc, r);
  EXPECT_TRUE(d.backfillEnabled);
  EXPECT_NEAR(Find(d, 7)->value, 50.126, 1e-9);
  EXPECT_EQ(Find(d, 8)->value, 10);
  {
    CAntRes alone;
    alone.SetKusabi(0, k0);
    alone.SetKusabi(1, nullptr);
    d = CutBoxes(doc, alone);
    EXPECT_FALSE(d.backfillEnabled);
    for (int i : {7, 8, 9, 10}) EXPECT_EQ(Find(d, i), nullptr) << i;
    EXPECT_NE(Find(d, 14), nullptr);
  }

  // Under the large-block guideline: wedge 1 first, wedge 0 second.
  doc.Sisin = 3;
  d = CutBoxes(doc, r);
  EXPECT_NEAR(Find(d, 0)->value, 50.126, 1e-9);
  EXPECT_EQ(Find(d, 1)->value, 10);
  EXPECT_NEAR(Find(d, 4)->value, 45.678, 1e-9);
  EXPECT_EQ(Find(d, 5)->value, 15);
  EXPECT_FALSE(Find(d, 0)->ranged);
}

// The adopted boxes set out the face's pressure. Where the second slip
// plane governs, the thrust the stability took stands beside them: the
// plane's, with its Coulomb K_A' (none for a wedge), and why it was taken,
// the two safeties compared. The same on the embankment page (adopted boxes
// 1..4), the cut page (11..14) and the large-block page (8..11).
TEST(AnteiResDoatsuBoxes, ThrustTakenStandsBesideTheFacesWhereThePlaneGoverns) {
  // The plane at α' = 10°, δ' = φ = 30°: P'_AH = P'_A·cos40°, P'_AV = P'_A·sin40°.
  const EpThrust plane{67.17, 67.17 * std::cos(40 * kRad), 67.17 * std::sin(40 * kRad), 0, 0};
  // The face at α = 25°, δ = 20°: P_AH = P_A·cos45°, P_AV = P_A·sin45°.
  const EpThrust face{68.83, 68.83 * std::cos(45 * kRad), 68.83 * std::sin(45 * kRad), 0, 0};
  const std::string smaller = "第二すべり面に土圧が作用する場合の方が滑動に対する安全率が小さい";
  const std::string because =
      "ため、安定計算は、第二すべり面に作用する土圧と、第二すべり面と壁背面の間の"
      "土砂及び上載荷重を用いて行う。";
  struct Row {
    const char* name;
    bool flatter, governs;
    double planeKa, fsFace, fsPlane;
    // Expected: the plane's K_A' box, the sentence ("" where nothing is taken
    // beside the face's).
    double Ka;
    std::string why;
  };
  const Row rows[] = {
      {"no second plane", false, false, 0, 0, 0, kNullBox, ""},
      {"face governs: Fs 1.300 < 1.450", true, false, 0.3124, 1.300, 1.450, kNullBox, ""},
      {"plane governs, Coulomb: K_A' of the plane", true, true, 0.3124, 1.401, 1.352, 0.3124,
       smaller + " (Fs = 1.352 < 1.401) " + because},
      {"plane governs, trial wedge: no coefficient", true, true, 0, 1.401, 1.352, kNullBox,
       smaller + " (Fs = 1.352 < 1.401) " + because},
      {"plane governs, nothing pushes the wall along on the face", true, true, 0.3124,
       kSlideNoForce, 2.5, 0.3124,
       smaller + " (Fs = 2.500、壁背面に土圧が作用する場合は滑動させる力が作用しない) " + because},
  };
  CDocument doc;
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CAntRes r;
    r.Ep.Ka = 0.3305;  // the face's coefficient
    SecondPlaneRecord& sp = r.SecondPlane;
    sp.flatter = sp.worked = x.flatter;
    r.SetGoverning(x.governs ? CaseMechanism::kSecondPlane : CaseMechanism::kFace);
    sp.Ka = x.planeKa;
    sp.FsFace = x.fsFace;
    sp.FsPlane = x.fsPlane;
    r.FaceThrust() = face;
    sp.planeThrust = plane;
    EXPECT_EQ(&StabilityThrust(r), &r.GoverningThrust());

    const TakenThrust t = TakenThrustOf(r);
    EXPECT_EQ(t.plane, x.governs);
    EXPECT_EQ(t.why, x.why);
    if (x.governs) {
      EXPECT_EQ(t.thrust.Pa, 67.17);
      EXPECT_EQ(t.thrust.Pah, plane.Pah);
      EXPECT_EQ(t.thrust.Pav, plane.Pav);
      EXPECT_EQ(t.Ka, x.Ka);
      EXPECT_FALSE(t.kaNote.empty());
    }
    doc.Sisin = 0;
    const DoatsuBoxes embankment = EmbankmentBoxes(r);
    const DoatsuBoxes cut = CutBoxes(doc, r);
    doc.Sisin = 3;  // the large-block guideline's cut page
    const DoatsuBoxes large = CutBoxes(doc, r);
    for (const auto& [page, d, first] :
         {std::tuple{"embankment", &embankment, 1}, std::tuple{"cut", &cut, 11},
          std::tuple{"large block", &large, 8}}) {
      SCOPED_TRACE(page);
      EXPECT_EQ(Find(*d, first)->value, 68.83);
      EXPECT_EQ(Find(*d, first + 1)->value, 0.3305);
      EXPECT_EQ(Find(*d, first + 2)->value, face.Pav);
      EXPECT_EQ(Find(*d, first + 3)->value, face.Pah);
      EXPECT_EQ(d->taken.plane, x.governs);
      EXPECT_EQ(d->taken.why, x.why);
    }
  }
}

// A thrust the stability takes wholly horizontal shows as the report prints
// it: P_AV 0, P_AH = P_A. The upper wall of a mixed wall keeps its wedge's
// components, which it hands down to the lower wall, and the page sets
// them beside it: P_A 35.509 at α + δ = −16.35° + 0° gives P_AV = 35.509 ×
// sin(−16.35°) = −9.996, P_AH = 35.509 × cos(16.35°) = 34.073.
TEST(AnteiResDoatsuBoxes, AThrustTakenHorizontalShowsAsTheReportPrintsIt) {
  const double pa = 35.509, psi = -16.35 * kRad;
  struct Row {
    const char* name;
    int32_t wallType;
    bool horizontal;
    EpThrust stored;
    double pav, pah;                 // the adopted boxes
    std::optional<double> lowerPav;  // the components handed down
  };
  const EpThrust along{pa, pa * std::cos(psi), pa * std::sin(psi), 0, 0};
  const EpThrust flat{pa, pa, 0, 0, 0};
  const Row rows[] = {
      {"a gravity wall along its wedge", 0, false, along, -9.996, 34.073, std::nullopt},
      {"a wall checked by its line of thrust", 0, true, flat, 0, pa, std::nullopt},
      {"the upper wall of a mixed wall", 3, true, along, 0, pa, -9.996},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument doc;
    doc.SetWallType(x.wallType);
    doc.Sisin = 0;
    CAntRes r;
    r.Ep.chosen = EpChoice{EpMechanism::kWedgeCut, x.horizontal};
    r.FaceThrust() = x.stored;
    const DoatsuBoxes embankment = EmbankmentBoxes(doc, r);
    const DoatsuBoxes cut = CutBoxes(doc, r);
    for (const auto& [page, d, first] :
         {std::tuple{"embankment", &embankment, 1}, std::tuple{"cut", &cut, 11}}) {
      SCOPED_TRACE(page);
      EXPECT_NEAR(Find(*d, first + 2)->value, x.pav, 0.0005);
      EXPECT_NEAR(Find(*d, first + 3)->value, x.pah, 0.0005);
      ASSERT_EQ(d->lowerWall.has_value(), x.lowerPav.has_value());
      if (x.lowerPav) {
        EXPECT_NEAR(d->lowerWall->first, *x.lowerPav, 0.0005);
        EXPECT_NEAR(d->lowerWall->second, 34.073, 0.0005);
      }
    }
  }
}

// Under the cut-face method (KiriDoatsu 1) a backfill wedge larger than the
// cut face's governs: the page says why beside the adopted pressure, in the
// report's sentence. The planes steeper than the one to the cut face's top
// (34.63°) where the cut face stands apart from the heel, else steeper than
// the cut face, ε = 90° − atan 0.5 = 63.43°. Nothing where the cut face's
// wedge governs, under the larger-of-two method, or under the large-block
// guideline, whose blend the flag names.
TEST(AnteiResDoatsuBoxes, ABackfillWedgeThatGovernsIsSaidBesideThePressure) {
  const std::string taken =
      "裏込め土内部のすべり面であり、切土面での土圧と比較し大きい方の土圧を主働土圧とする。";
  struct Row {
    const char* name;
    int32_t kiri, sisin;
    bool governs;
    double dist;
    std::string note;
  };
  const Row rows[] = {
      {"cut face apart", 1, 0, true, 0.8,
       "切土面の上端へのすべり角 34.63° より急なすべり面は、地表面より下で切土面に達しない" +
           taken},
      {"cut face through the heel", 1, 0, true, 0,
       "切土面の傾斜角 ε = 63.43° より急なすべり面は、切土面に達しない" + taken},
      {"cut face's wedge governs", 1, 0, false, 0.8, ""},
      {"larger of the two compared", 0, 0, true, 0.8, ""},
      {"large-block blend", 1, 3, true, 0.8, ""},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument doc;
    doc.KiriDoatsu = x.kiri;
    doc.Sisin = x.sisin;
    doc.KiriN = 0.5;
    CAntRes r;
    r.Kusabi(0)->fDist = x.dist;
    r.Kusabi(0)->fMaxOmg = 34.63;
    r.Ep.backfillGoverns = x.governs;
    EXPECT_EQ(CutBoxes(doc, r).paNote, x.note);
  }
}

TEST(AnteiResDoatsuBoxes, AngleTypedAtTheLimitStaysShown) {
  CAntRes r;
  r.Kusabi(0)->fMinOmg = 30;
  r.Kusabi(0)->fMaxOmg = 60;
  // The user's 60 degrees after the trip through radians.
  r.Kusabi(0)->fOmega = 60 * kRad;
  const DoatsuBoxes d = EmbankmentBoxes(r);
  const BoxValue* w = Find(d, 0);
  EXPECT_GE(w->value, w->min);
  EXPECT_LE(w->value, w->max);
}

// The flattest plane φ − θ of 30° comes out a hair above 30 in degrees: the
// box's range is the 30.00 its hint prints, so that 30.00 can be typed; a
// limit farther from the box's digits stays as it is.
TEST(AnteiResDoatsuBoxes, ARangeEndWithinRoundingIsTheBoxsDigits) {
  CAntRes r;
  r.Kusabi(0)->fOmega = 40 * kRad;
  r.Kusabi(0)->fMinOmg = std::nextafter(30.0, 31.0);
  r.Kusabi(0)->fMaxOmg = 33.417287;
  const BoxValue* w = Find(EmbankmentBoxes(r), 0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->min, 30.0);
  EXPECT_EQ(w->max, 33.417287);
}

TEST(AnteiResRound2, HalfAwayFromZero) {
  EXPECT_DOUBLE_EQ(Round2(45.678), 45.68);
  EXPECT_DOUBLE_EQ(Round2(45.674), 45.67);
  EXPECT_DOUBLE_EQ(Round2(-1.235), -1.24);
  EXPECT_DOUBLE_EQ(Round2(0), 0);
}

// A folder of the test's own.
class TrialFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "antei_trials_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // n trials from 30 degrees in steps of 0.2, written as the calculation does.
  std::string Write(const char* name, int n, double first = 30) {
    std::vector<std::shared_ptr<CKusabiRes>> trials;
    for (int k = 0; k < n; ++k) {
      auto t = std::make_shared<CKusabiRes>();
      t->fOmega = (first + 0.2 * k) * kRad;
      t->SetfL(0, 1.0);
      t->SetfL(1, 0.25 * k);
      t->SetfWQ(0, 20);
      t->SetfWQ(1, 1.5);
      t->fPa = 40 + k;
      trials.push_back(t);
    }
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(WriteKusabiFile(path, trials, n));
    return path;
  }
  void AppendBytes(const std::string& path, int bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::app);
    f << std::string(static_cast<size_t>(bytes), '\0');
  }
  std::filesystem::path dir_;
};

TEST_F(TrialFolder, ReadsEveryTrialInFileOrder) {
  const std::string path = Write("k.tmp", 5);
  const std::vector<TrialRow> rows = ReadTrialTable(path);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_NEAR(rows[0].omegaDeg, 30, 1e-9);
  EXPECT_NEAR(rows[4].omegaDeg, 30.8, 1e-9);
  EXPECT_DOUBLE_EQ(rows[3].L, 1.75);  // 0.75 + 1.0
  EXPECT_DOUBLE_EQ(rows[3].W, 21.5);  // 1.5 + 20
  EXPECT_DOUBLE_EQ(rows[3].Pa, 43);
}

TEST_F(TrialFolder, FewerThanTwoRecordsOrNoFileGiveNoTable) {
  EXPECT_TRUE(ReadTrialTable(Write("one.tmp", 1)).empty());
  EXPECT_TRUE(ReadTrialTable((dir_ / "missing.tmp").string()).empty());
  EXPECT_TRUE(ReadTrialTable("").empty());
  // 700 bytes round to one record.
  const std::string p = Write("short.tmp", 1);
  AppendBytes(p, 200);
  EXPECT_TRUE(ReadTrialTable(p).empty());
}

TEST_F(TrialFolder, ARecordCutShortIsLeftOut) {
  // Two records and 300 bytes: 1300 / 500 rounds to 3, but the third record
  // holds no trial.
  std::string p = Write("cut.tmp", 2);
  AppendBytes(p, 300);
  EXPECT_EQ(ReadTrialTable(p).size(), 2u);
  // One record and 250 bytes: 750 / 500 = 1.5 rounds to 2, one trial only.
  p = Write("half.tmp", 1);
  AppendBytes(p, 250);
  EXPECT_TRUE(ReadTrialTable(p).empty());
}

TEST_F(TrialFolder, AngleOfATrialToOneDecimal) {
  const std::vector<TrialRow> rows = ReadTrialTable(Write("a.tmp", 2, 35.04));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NEAR(rows[0].omegaDeg, 35.04, 1e-9);  // the table shows 35.0
}

// ---- The user's slip angle --------------------------------------------------------

TEST(AnteiResSlipAngle, Hint) {
  EXPECT_EQ(SlipAngleHint(kOmegaChangeHint, 30, 60),
            std::string(kOmegaChangeHint) + " 入力範囲:30.00～60.00");
  EXPECT_EQ(SlipAngleHint("", 5.5, 45.678), " 入力範囲:5.50～45.68");
}

std::unique_ptr<CDocument> WedgeDoc(int32_t wallType, int32_t doatsu, int32_t backType) {
  auto d = std::make_unique<CDocument>();
  d->SetWallType(wallType);
  d->Doatsu = doatsu;
  d->BackType = backType;
  d->SetnCase(2);
  for (int i = 0; i < 2; ++i) d->SetpCase(i, std::make_shared<CKajyuCase>());
  return d;
}

TEST(AnteiResSlipAngle, TheRecordEachBoxFixes) {
  auto emb = WedgeDoc(1, 1, 0);
  // An embankment has one wedge, whichever box.
  EXPECT_EQ(FixedSlipAngleRecord(*emb, 1, 0, 1), emb->AntRes(0, 1)->Kusabi(0));
  auto cut = WedgeDoc(1, 1, 1);
  EXPECT_EQ(FixedSlipAngleRecord(*cut, 0, 0, 0), cut->AntRes(0, 0)->Kusabi(0));
  EXPECT_EQ(FixedSlipAngleRecord(*cut, 0, 0, 1), cut->AntRes(0, 0)->Kusabi(1));
  auto mixed = WedgeDoc(3, 0, 1);
  // The lower wall of a mixed wall always has wedges; Coulomb's upper wall none.
  EXPECT_EQ(FixedSlipAngleRecord(*mixed, 1, 1, 1), mixed->AntRes(1, 1)->Kusabi(1));
  EXPECT_EQ(FixedSlipAngleRecord(*mixed, 1, 0, 1), nullptr);
  EXPECT_EQ(FixedSlipAngleRecord(*emb, -1, 0, 0), nullptr);
  EXPECT_EQ(FixedSlipAngleRecord(*emb, 2, 0, 0), nullptr);
}

TEST(AnteiResSlipAngle, FixesTheAngleAndRecalculatesOnce) {
  auto doc = WedgeDoc(1, 1, 1);
  int calls = 0;
  int recalculated = -1;
  auto recalc = [&](CDocument&, int32_t i) {
    ++calls;
    recalculated = i;
    return true;
  };
  // What the search found stays with the wedge: 46.2° and 30.5 kN/m.
  auto w = doc->AntRes(0, 1)->Kusabi(1);
  w->fOmega = 46.2 * kRad;
  w->fPa = 30.5;
  w->SetNq(0);
  EXPECT_TRUE(ApplyFixedSlipAngle(*doc, 1, 0, 1, 47.5, recalc));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(recalculated, 1);
  auto w1 = doc->AntRes(0, 1)->Kusabi(1);
  EXPECT_NE(w1->bChgOmg, 0);
  EXPECT_EQ(w1->fChgOmg, 47.5);
  EXPECT_EQ(doc->AntRes(0, 1)->Kusabi(0)->bChgOmg, 0);  // the other wedge is searched

  ASSERT_TRUE(w1->searched);
  EXPECT_EQ(w1->searched->omega, 46.2 * kRad);
  EXPECT_EQ(w1->searched->pa, 30.5);
  // Another angle typed is set beside the same search, not the first typed.
  w1->fOmega = 47.5 * kRad;
  w1->fPa = 31.0;
  EXPECT_TRUE(ApplyFixedSlipAngle(*doc, 1, 0, 1, 48, recalc));
  EXPECT_EQ(w1->searched->omega, 46.2 * kRad);
  EXPECT_EQ(w1->searched->pa, 30.5);
  EXPECT_EQ(calls, 2);

  // A blank box is no angle; Coulomb has no wedge.
  EXPECT_FALSE(ApplyFixedSlipAngle(*doc, 1, 0, 0, kNullBox, recalc));
  auto coulomb = WedgeDoc(1, 0, 0);
  EXPECT_FALSE(ApplyFixedSlipAngle(*coulomb, 0, 0, 0, 40, recalc));
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace norva
