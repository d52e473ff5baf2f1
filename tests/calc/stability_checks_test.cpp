// Overturning, ground reaction (rules by guideline, leaning-wall method,
// spring model) and sliding on force sums set by hand. Expected values are
// worked out from the formulas of each check, not read from the code.
#include "calc/stability/stability_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "calc/member/tok_stress.h"
#include "calc/reference_wall.h"
#include "calc/spring_solution_checks.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/wall_rules.h"

namespace norva {
namespace {

constexpr double kDeg = 0.017453292519943278;

void ExpectRel(double actual, double expected, double rel = 1e-7) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-9);
}

void ExpectNoNan(const CAntRes& r) {
  const KeyedBaseRecord& k = r.KeyedBase;
  for (double v : {r.D,    r.E,    r.Fm,    r.Qmax, r.Qmin, r.Qv,   r.Qh, r.Qt, r.qtu,
                   r.qtl,  r.Hu,   r.Fs,    k.b1,   k.b2,   k.b3,   k.v1, k.v2, k.v3,
                   k.qToe, k.qKey, k.qHeel, r.dx,   r.dy,   r.thet, r.l1, r.l2})
    EXPECT_TRUE(std::isfinite(v)) << v;
}

std::unique_ptr<CDocument> Doc(int32_t wallType, int32_t sisin) {
  auto d = std::make_unique<CDocument>();
  d->SetWallType(wallType);
  d->Sisin = sisin;
  d->nQa = 0;
  d->ChkSlide = 1;
  d->Tokki = 0;
  d->nKeisya = 1;
  d->KeisyaH = 0;
  d->Myu = 0.6;
  d->cb = 10;
  d->Faib = 30;
  d->SijiFai = 35;
  d->SijiC = 5;
  d->nJyudo = 0;
  d->WallH = 4;
  d->WallL = 10;
  d->SetnCase(1);
  d->pCase(0)->Ea = 6;
  d->pCase(0)->FsTentou = 1.5;
  d->pCase(0)->FsKatsudou = 1.5;
  return d;
}

// Sums of a wall with base B whose resultant lies at D from the toe.
void Sums(CAntRes& r, double V, double H, double B, double D) {
  r.SgmV = V;
  r.SgmH = H;
  r.Breadth = B;
  r.SgmMr = r.SgmVX = V * D + 100;
  r.SgmMo = r.SgmHY = 100;
  r.D = D;
  r.E = B / 2 - D;
}

// ---- overturning ---------------------------------------------------------------------

TEST(CalcTentou, PositionEccentricityAndFactors) {
  struct Row {
    double V, VX, HY, Mr, Mo, B, caseEa;
    double D, E, Ea, Fm;
  };
  const Row rows[] = {
      // D = (VX - HY) / V, E = B/2 - D, Ea = B / n, Fm = Mr / Mo.
      {.V = 200,
       .VX = 500,
       .HY = 150,
       .Mr = 500,
       .Mo = 150,
       .B = 3,
       .caseEa = 6,
       .D = 1.75,
       .E = -0.25,
       .Ea = 0.5,
       .Fm = 500.0 / 150},
      // no divisor: Ea 0
      {.V = 200,
       .VX = 400,
       .HY = 100,
       .Mr = 400,
       .Mo = 100,
       .B = 3,
       .caseEa = 0,
       .D = 1.5,
       .E = 0,
       .Ea = 0,
       .Fm = 4},
      // no overturning moment: Fm 0
      {.V = 100,
       .VX = 80,
       .HY = 0,
       .Mr = 80,
       .Mo = 0,
       .B = 2,
       .caseEa = 3,
       .D = 0.8,
       .E = 0.2,
       .Ea = 2.0 / 3,
       .Fm = 0},
  };
  for (const Row& x : rows) {
    auto d = Doc(1, 0);
    d->pCase(0)->Ea = x.caseEa;
    CAntRes r;
    r.SgmV = x.V;
    r.SgmVX = x.VX;
    r.SgmHY = x.HY;
    r.SgmMr = x.Mr;
    r.SgmMo = x.Mo;
    r.Breadth = x.B;
    ASSERT_TRUE(CalcTentou(*d, 0, r));
    ExpectRel(r.D, x.D);
    ExpectRel(r.E, x.E);
    ExpectRel(r.Ea, x.Ea);
    ExpectRel(r.Fm, x.Fm);
    EXPECT_EQ(r.Fma, 1.5);
  }
}

TEST(CalcTentou, ZeroVerticalForceIsNotComputableNotNan) {
  auto d = Doc(1, 0);
  CAntRes r;
  r.SgmV = 0;
  r.SgmVX = 10;
  r.SgmHY = 5;
  r.SgmMr = 10;
  r.SgmMo = 5;
  r.Breadth = 3;
  const StabStatus st = CalcTentou(*d, 0, r);
  EXPECT_FALSE(st);
  EXPECT_FALSE(st.reason.empty());
  EXPECT_EQ(r.D, kNullBox);
  EXPECT_EQ(r.E, kNullBox);
  ExpectRel(r.Fm, 2);
  // The ground reaction and sliding that follow say so too, without NaN.
  d->Sisin = 0;
  EXPECT_FALSE(CalcJibanHanryoku(*d, r, 0));
  EXPECT_EQ(r.Qmax, kNullBox);
}

// ---- ground reaction by rule -------------------------------------------------------------

TEST(CalcJibanHanryoku, RulesByGuidelineWallTypeAndEccentricity) {
  // V = 120 on B = 3 (B/6 = 0.5, B/3 = 1, B/2 = 1.5).
  struct Row {
    int32_t wallType, sisin;
    int16_t nQa;
    double E, qmax, qmin;
  };
  const double out = 1e10;
  const Row rows[] = {
      {0, 0, 0, 1.0, 40, 40},   // block, farm roads: V/B, the eccentricity aside
      {0, 5, 0, -1.2, 40, 40},  // block, canals
      {0, 5, 0, 1.49, 40, 40},  // a hair inside the toe
      {0, 2, 0, 0.9, 48, 48},   // block, road earthworks: 1.2 V/B
      // A uniform pressure needs a base to spread over: none where the
      // resultant leaves it, on the edge as beyond it.
      {0, 0, 0, 1.6, out, out},
      {0, 5, 0, -1.5, out, out},
      {0, 2, 0, -1.7, out, out},
      {0, 2, 0, 1.5, out, out},
      {1, 2, 0, 0.3, 50, 50},     // B' = 3 - 0.6
      {1, 2, 0, -0.3, 50, 50},    // B' = B - 2|E| for a negative E as well
      {1, 2, 0, 1.5, out, out},   // B' = 0: on the edge
      {1, 2, 0, -1.6, out, out},  // outside the base, never negative
      {1, 0, 0, 0.2, 56, 24},     // (1 +- 6 x 0.2 / 3) x 40
      {1, 0, 0, -0.2, 56, 24},
      {1, 0, 0, 0.5, 80, 0},  // |E| = B/6: triangle 2V / (3 (1.5 - 0.5))
      {1, 5, 0, -0.9, 2 * 120 / (3 * 0.6), 0},
      {1, 4, 0, 0.8, 2 * 120 / (3 * 0.7), 0},
      {1, 4, 0, 1.2, 160, 0},  // residential land beyond B/3: 4V/B
      {1, 4, 0, 1.5, 160, 0},
      {1, 0, 0, 1.5, out, out},  // resultant on the edge: no finite reaction
      {1, 0, 0, 1.6, out, out},
      {2, 2, 1, 0.3, 64, 16},  // leaning wall, E >= 0: (1 +- 0.6) x 40
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(::testing::Message() << x.wallType << "/" << x.sisin << " E=" << x.E);
    auto d = Doc(x.wallType, x.sisin);
    d->nQa = x.nQa;
    CAntRes r;
    Sums(r, 120, 30, 3, 1.5 - x.E);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
    ExpectRel(r.Qmax, x.qmax);
    ExpectRel(r.Qmin, x.qmin);
  }
}

// V 200, H 60, Mr - Mo = 400 on B 3, D = 2 (E = -0.5).
void LeaningCaseSums(CAntRes& r) {
  r.SgmV = 200;
  r.SgmH = 60;
  r.Breadth = 3;
  r.SgmMr = 500;
  r.SgmMo = 100;
  r.D = 2;
  r.E = -0.5;
}

TEST(CalcJibanHanryoku, LeaningWallBackFaceMethod) {
  // n = 0.3, WallH 4, B 3, V 200, H 60, Mr - Mo = 400, D = 2 (E = -0.5).
  // theta = atan 0.3, Ld = 4 / cos theta = 4.17612260, l2 = 0.5 Ld, l1 = Ld - l2.
  // Qt = (400 - 0.56 x 3 x 200) / (sin theta x 3 x 0.44 + (1 - 0.5/3) Ld) = 16.5828826.
  // Qv = 200 - sin theta Qt = 195.234944, Qh = cos theta Qt + 60 = 75.8835208,
  // Qmax = 1.36 Qv / 3, Qmin = 0.64 Qv / 3, qtu = 2 Qt / l2 = 15.8835208.
  auto d = Doc(2, 2);
  d->nQa = 1;
  d->MtwH1 = 4;  // back face 1.2 across over 4: n = 0.3
  d->MtwB4 = 1.2;
  CAntRes r;
  LeaningCaseSums(r);
  ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
  EXPECT_EQ(r.Base.reaction, JibanForm::kBackFace);
  ExpectRel(r.thet, std::atan(0.3));
  ExpectRel(r.Ld, 4.17612260356422);
  ExpectRel(r.l2, 2.08806130178211);
  ExpectRel(r.l1, 2.08806130178211);
  ExpectRel(r.Qt, 16.582882608461478);
  ExpectRel(r.Qv, 195.23494374586366);
  ExpectRel(r.Qh, 75.88352084712109);
  ExpectRel(r.Qmax, 88.5065078314582);
  ExpectRel(r.Qmin, 41.650121332450915);
  ExpectRel(r.qtu, 15.883520847121094);
  EXPECT_EQ(r.qtl, 0);

  // Resultant between the middle and 0.56 B: no back-face reaction.
  r.D = 1.6;
  r.E = -0.1;
  ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
  EXPECT_EQ(r.Qt, 0);
  EXPECT_EQ(r.qtu, 0);
  ExpectRel(r.Qmax, 1.36 * 200 / 3);
  ExpectRel(r.Qmin, 0.64 * 200 / 3);

  // Back to a resultant in front of the middle: the back-face reaction of the
  // earlier calculation must not survive into this one.
  r.D = 2;
  r.E = -0.5;
  ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
  ASSERT_GT(r.Qt, 0);
  r.D = 1.2;
  r.E = 0.3;
  ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
  EXPECT_NE(r.Base.reaction, JibanForm::kBackFace);
  EXPECT_EQ(r.Qt, 0);
  EXPECT_EQ(r.qtu, 0);
  EXPECT_EQ(r.l2, 0);
  EXPECT_EQ(r.thet, 0);
}

// The result records the form the reaction took, which every display reads:
// only a leaning wall with an entered bearing capacity takes the back-face
// method, and not with its resultant off the base, which fails as every other
// form does. B = 3, ΣV = 200 (road earthworks unless said):
// - E = -0.5 (d = 2): the back face, as above;
// - E = -1.6 (d = 3.1 > B) and E = -1.5 (d = B, on the heel's edge): no
//   reaction under a base the resultant leaves, the marker 1e10, no back face;
// - q_a worked out: ΣV/B' = 200 / (3 - 2×0.5) = 100;
// - a gravity wall, E = -0.5 = -B/6: the heel's triangle 2ΣV/3(B/2 - |e|) =
//   400 / 3; E = 0.2: the trapezoid (1 + 6×0.2/3) 200/3 = 93.33;
// - a block wall: 1.2ΣV/B = 80; with ΣV = -10 the wall lifts.
TEST(CalcJibanHanryoku, RecordsTheFormItTook) {
  struct Row {
    const char* name;
    int32_t wallType;
    int16_t nQa;
    double E;
    JibanForm form;
    double Qmax;
    double V = 200;
  };
  const Row rows[] = {
      {"leaning, entered capacity", 2, 1, -0.5, JibanForm::kBackFace, 88.5065078314582},
      {"leaning, entered, behind the heel", 2, 1, -1.6, JibanForm::kOutside, kReactionOutside},
      {"leaning, entered, on the heel's edge", 2, 1, -1.5, JibanForm::kOutside, kReactionOutside},
      {"leaning, capacity from the ground", 2, 0, -0.5, JibanForm::kEffectiveWidth, 100},
      {"gravity wall, heel side", 1, 1, -0.5, JibanForm::kHeelTriangle, 400.0 / 3},
      {"gravity wall, middle third", 1, 1, 0.2, JibanForm::kTrapezoid, 1.4 * 200 / 3},
      {"block wall", 0, 1, 0.2, JibanForm::kUniformRoad, 80},
      {"block wall lifted", 0, 1, 0.2, JibanForm::kLifted, -4, -10},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = Doc(x.wallType, 2);
    d->nQa = x.nQa;
    d->MtwH1 = 4;
    d->MtwB4 = 1.2;
    CAntRes r;
    r.Base.reaction = JibanForm::kSpring;  // a record of an earlier run is replaced
    LeaningCaseSums(r);
    r.SgmV = x.V;
    r.E = x.E;
    r.D = 1.5 - x.E;
    CalcJibanHanryoku(*d, r, 0);
    EXPECT_EQ(r.Base.reaction, x.form);
    ExpectRel(r.Qmax, x.Qmax);
    if (x.form != JibanForm::kBackFace) {
      EXPECT_EQ(r.Qt, 0);
    }
  }
}

// The leaning sample's section under road earthworks with an entered bearing
// capacity: H1 3.0, H2 0.5, H3 0.3, B4 0.9. Its back face rises H1 + H3 = 3.3
// over 0.9, so n = 3/11 (1:0.27), not 0.9 / 3.0. Sums of its normal case,
// rounded: V 84.969, H 30.290, Mr 130.389, Mo 35.338, B 1.8, D = (Mr - Mo) / V
// = 1.1186550 > 0.56 B = 1.008.
// theta = atan(3/11) = 15.2551187 deg; l = 3.5 / cos theta = 3.5 sqrt(130) / 11
// = 3.6278309; kl = 3/11 + 0.2 = 0.4727273; l2 = kl l = 1.7149746;
// Qt = (95.051 - 0.56 x 1.8 x 84.969) / (sin theta x 1.8 x 0.44 + (1 - kl/3) l)
//    = 9.402248 / 3.2645617 = 2.8800951; Qv = V - Qt sin theta = 84.2111969;
// Qh = 30.290 + Qt cos theta = 33.0686115; qmax = 1.36 Qv / B = 63.6262376,
// qmin = 0.64 Qv / B = 29.9417589; qt = 2 Qt / l2 = 3.3587612.
TEST(CalcJibanHanryoku, LeaningSampleBackFaceTakesTheOutlinesGradient) {
  auto d = Doc(2, 2);
  d->nQa = 1;
  d->MtwH1 = 3.0;
  d->MtwH2 = 0.5;
  d->MtwH3 = 0.3;
  d->MtwB4 = 0.9;
  d->WallH = 3.5;
  const std::optional<double> n = LeaningBackGradient(*d);
  ASSERT_TRUE(n.has_value());
  ExpectRel(*n, 3.0 / 11.0, 1e-12);
  d->MtwN2 = 0.30;  // as a file saved before the gradient was derived holds it
  CAntRes r;
  r.SgmV = 84.969;
  r.SgmH = 30.290;
  r.Breadth = 1.8;
  r.SgmMr = 130.389;
  r.SgmMo = 35.338;
  r.D = (r.SgmMr - r.SgmMo) / r.SgmV;
  r.E = r.Breadth / 2 - r.D;
  ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
  EXPECT_NEAR(r.thet / kDeg, 15.2551187, 1e-7);
  ExpectRel(r.Ld, 3.6278309);
  ExpectRel(r.Kl(*n), 0.4727273);
  ExpectRel(r.l2, 1.7149746);
  ExpectRel(r.l1, 1.9128563);
  ExpectRel(r.Qt, 2.8800951);
  ExpectRel(r.Qv, 84.2111969);
  ExpectRel(r.Qh, 33.0686115);
  ExpectRel(r.Qmax, 63.6262376);
  ExpectRel(r.Qmin, 29.9417589);
  ExpectRel(r.qtu, 3.3587612);
}

TEST(CalcJibanHanryoku, ZeroBaseWidthIsNotComputable) {
  for (int32_t sisin : {0, 2, 3, 4}) {
    auto d = Doc(1, sisin);
    d->SetAE0(0, 1000);
    d->SetAE0(1, 1000);
    CAntRes r;
    Sums(r, 120, 30, 0, 0);
    const StabStatus st = CalcJibanHanryoku(*d, r, 0);
    EXPECT_FALSE(st) << sisin;
    EXPECT_EQ(r.Qmax, kNullBox);
    EXPECT_EQ(r.Qmin, kNullBox);
  }
}

TEST(CalcJibanHanryoku, LeaningWallWithoutAReactingFaceIsNotComputable) {
  // Without the back width B4 there is no gradient to take (a stored N2 is
  // not read); a wall without height has no face: l2 = Ld (n + 0.2) = 0, and
  // the face intensity 2 Qt / l2 would be infinite.
  struct Row {
    const char* name;
    double b4, wallH;
  };
  for (const Row& x : {Row{"no back width", kNullDouble, 4}, Row{"no height", 1.2, 0}}) {
    SCOPED_TRACE(x.name);
    auto d = Doc(2, 2);
    d->nQa = 1;
    d->MtwH1 = 4;
    d->MtwB4 = x.b4;
    d->MtwN2 = 0.3;
    d->WallH = x.wallH;
    CAntRes r;
    LeaningCaseSums(r);
    const StabStatus st = CalcJibanHanryoku(*d, r, 0);
    EXPECT_FALSE(st);
    EXPECT_EQ(r.Qmax, kNullBox);
    EXPECT_EQ(r.qtu, kNullBox);
  }
}

// The reacting length k_l·l = (n + 0.2) l stays on the back face up to n =
// 0.8; beyond, the reaction would rest on face the wall has not, and the
// case is not computable (the input check refuses such a wall first).
// H1 4, WallH 4, the sums of LeaningCaseSums. At n = 0.8 (B4 3.2): θ = atan
// 0.8, l = 4 √1.64 = 5.1224994 = l2, l1 = 0; Qt = (400 - 0.56 x 3 x 200) /
// (sin θ x 3 x 0.44 + (1 - 1/3) l) = 64 / (0.8245974 + 3.4149996) =
// 15.095774; q_t = 2 Qt / l2 = 5.893910.
TEST(CalcJibanHanryoku, LeaningReactionStaysOnTheBackFace) {
  struct Row {
    const char* name;
    double b4;
    bool computable;
  };
  const Row rows[] = {{"n 0.8", 3.2, true},
                      {"within 0.00001 m of n 0.8", 3.200009, true},
                      {"n 0.8025", 3.21, false}};
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = Doc(2, 2);
    d->nQa = 1;
    d->MtwH1 = 4;
    d->MtwB4 = x.b4;
    EXPECT_EQ(LeaningReactionBeyondFace(*d), !x.computable);
    CAntRes r;
    LeaningCaseSums(r);
    const StabStatus st = CalcJibanHanryoku(*d, r, 0);
    if (!x.computable) {
      EXPECT_FALSE(st);
      EXPECT_EQ(st.reason, kStabReasonLeaningReach);
      EXPECT_EQ(r.Qmax, kNullBox);
      EXPECT_EQ(r.Qt, kNullBox);
      continue;
    }
    ASSERT_TRUE(st);
    EXPECT_GE(r.l1, 0.0);
    EXPECT_NEAR(r.l1, 0, 1e-4);
    EXPECT_NEAR(r.l2, 5.1224994, 1e-4);
    EXPECT_NEAR(r.Qt, 15.095774, 1e-3);
    EXPECT_NEAR(r.qtu, 5.893910, 1e-3);
  }
  // The entered capacity given up for the ground's: no back-face reaction,
  // nothing refused.
  auto d = Doc(2, 2);
  d->nQa = 0;
  d->MtwH1 = 4;
  d->MtwB4 = 3.21;
  EXPECT_FALSE(LeaningReactionBeyondFace(*d));
}

// ---- reaction at a point -------------------------------------------------------------------

TEST(GetJibanHanryokuX, TrapezoidAndTriangleFromEitherEdge) {
  struct Row {
    double E, x, q;
  };
  // V 120, B 3. E = 0.2: 56 at the toe, 24 at the heel. E = -0.2: the reverse.
  // E = 0.9 (D 0.6): triangle 2V/(3 x 0.6) = 133.33 over 3D = 1.8 from the toe.
  // E = -0.9 (D 2.4): the same triangle over 1.8 from the heel.
  const Row rows[] = {
      {0.2, 0, 56},  {0.2, 3, 24},         {0.2, 1.5, 40},         {-0.2, 0, 24},
      {-0.2, 3, 56}, {0.9, 0, 400.0 / 3},  {0.9, 0.9, 200.0 / 3},  {0.9, 1.8, 0},
      {0.9, 2.5, 0}, {-0.9, 3, 400.0 / 3}, {-0.9, 2.1, 200.0 / 3}, {-0.9, 0.5, 0},
  };
  for (const Row& x : rows) {
    auto d = Doc(1, 0);
    CAntRes r;
    Sums(r, 120, 30, 3, 1.5 - x.E);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
    EXPECT_NEAR(GetJibanHanryokuX(*d, r, x.x), x.q, 1e-9) << "E=" << x.E << " x=" << x.x;
  }
}

TEST(GetJibanHanryokuX, ResultantOnTheToeGivesNoDivisionByZero) {
  // Residential land, |E| = B/2 exactly: Qmax = 4V/B over a triangle of length 0.
  auto d = Doc(1, 4);
  CAntRes r;
  Sums(r, 120, 30, 3, 0);
  ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
  ExpectRel(r.Qmax, 160);
  EXPECT_EQ(GetJibanHanryokuX(*d, r, 0), 160);
  EXPECT_EQ(GetJibanHanryokuX(*d, r, 1), 0);
  Sums(r, 120, 30, 3, 3);
  ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
  EXPECT_EQ(GetJibanHanryokuX(*d, r, 3), 160);
  EXPECT_EQ(GetJibanHanryokuX(*d, r, 2), 0);
}

// ---- ground spring model ----------------------------------------------------------------------

// Block wall under the large-block guideline; B 2, L 10, H 4.
std::unique_ptr<CDocument> SpringDoc(double blkN, double ae0Back, double ae0Base) {
  auto d = Doc(0, 3);
  d->BlkN = blkN;
  d->SetAE0(0, ae0Back);
  d->SetAE0(1, ae0Base);
  return d;
}

TEST(SpringModel, WithoutBackSpringsItIsTheTrapezoid) {
  // Kt = 0: only the base springs. Bd = sqrt(10 x 2) = 4.47213595,
  // Kv = (Bd / 0.3)^-0.75 x 10000 / 0.3 = 4393.73073, Ks = Kv / 2; the seismic
  // state doubles both. The linear base reaction then carries V at D:
  // V = 198.643, D = 0.803674 (E = 0.196326): toe 157.819513, heel 40.823463.
  struct Row {
    int16_t state;
    double Kv;
  };
  for (const Row& x : {Row{0, 4393.730733079177}, Row{1, 2 * 4393.730733079177}}) {
    auto d = SpringDoc(0.3, 0, 10000);
    CAntRes r;
    Sums(r, 198.642975240, 40.231243825, 2, 0.803674491);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, x.state));
    ExpectRel(r.Bd, 4.47213595499958);
    ExpectRel(r.Kv, x.Kv);
    ExpectRel(r.Ks, x.Kv / 2);
    EXPECT_EQ(r.Kt, 0);
    ExpectRel(r.Qmax, 157.819512410, 1e-6);
    ExpectRel(r.Qmin, 40.823462830, 1e-6);
    ExpectRel(r.Qv, 198.642975240, 1e-6);
    EXPECT_EQ(r.Qt, 0);
    // Horizontal: the base shear carries all of H.
    ExpectRel(r.dx, -40.231243825 / (x.Kv / 2 * 2), 1e-6);
    ExpectRel(r.Qh, -40.231243825, 1e-9);
    // The reaction at a point follows the same line.
    ExpectRel(GetJibanHanryokuX(*d, r, 1.0), (157.819512410 + 40.823462830) / 2, 1e-6);
    ExpectNoNan(r);
  }
}

TEST(SpringModel, ALiftedEdgeLeavesATriangleThatCarriesTheLoads) {
  // No back springs (alpha E0 of the back 0), B 2, V at D from the toe, H 10.
  // The base springs carry no tension, so where the resultant lies outside the
  // middle third the base bears over a triangle of width b = 3 x (distance of
  // the resultant from the loaded edge) with the peak 2V / b there:
  //   D 1.9 (0.1 from the heel): b = 0.3, heel 2 x 200 / 0.3 = 1333.33, toe 0;
  //   D 0.2 (from the toe):      b = 0.6, toe 2 x 200 / 0.6 = 666.67, heel 0;
  //   D 0.5, V 150:              b = 1.5, toe 2 x 150 / 1.5 = 200, heel 0.
  // Qv = peak x b / 2 = V; the base shear over b alone carries H:
  // Qh = Ks b dx = -10 with Ks = 4393.73073 / 2 = 2196.86537,
  // dx = -10 / (2196.86537 b) (D 1.9: -0.0151730).
  struct Row {
    double V, D, from, to, toe, heel;
  };
  const Row rows[] = {{200, 1.9, 1.7, 2.0, 0, 2 * 200 / 0.3},
                      {200, 0.2, 0.0, 0.6, 2 * 200 / 0.6, 0},
                      {150, 0.5, 0.0, 1.5, 200, 0}};
  for (const Row& x : rows) {
    SCOPED_TRACE(x.D);
    auto d = SpringDoc(0.3, 0, 10000);
    CAntRes r;
    Sums(r, x.V, 10, 2, x.D);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
    const SpringBase base = SpringBaseOf(r);
    EXPECT_NEAR(base.from, x.from, 1e-9);
    EXPECT_NEAR(base.to, x.to, 1e-9);
    EXPECT_NEAR(r.Qmax, x.toe, 1e-6);
    EXPECT_NEAR(r.Qmin, x.heel, 1e-6);
    ExpectRel(r.Qv, x.V, 1e-9);
    ExpectRel(r.Qh, -10, 1e-9);
    ExpectRel(r.dx, -10 / (4393.730733079177 / 2 * (x.to - x.from)), 1e-6);
    EXPECT_EQ(r.Qt, 0);
    test::ExpectSoundSpringSolution(*d, r, std::atan(0.3), x.V, 10, x.V * x.D);
  }
}

// A resultant on the very edge of the base bears on a triangle b = 3D wide
// (D from the toe): at D 0.0001 m, b = 0.0003 m, less than the millimetre the
// width prints in, with a peak 2V/b = 1,333,333 kN/m² and the base shear
// H/(Ks·b) = 10/(2196.87 × 0.0003) = 15.2 m of displacement. Such a contact
// is refused with its reason; at D 0.0002 (b 0.0006 m) it still bears.
TEST(SpringModel, AContactNarrowerThanTheWidthPrintedIsRefused) {
  struct Row {
    double D;
    bool refused;
  };
  for (const Row& x : {Row{0.0001, true}, Row{2 - 0.0001, true}, Row{0.0002, false}}) {
    SCOPED_TRACE(x.D);
    auto d = SpringDoc(0.3, 0, 10000);
    CAntRes r;
    Sums(r, 200, 10, 2, x.D);
    const StabStatus st = CalcJibanHanryoku(*d, r, 0);
    if (!x.refused) {
      ASSERT_TRUE(st);
      EXPECT_NEAR(SpringBaseWidth(r), 3 * x.D, 1e-9);
      continue;
    }
    ASSERT_FALSE(st);
    EXPECT_EQ(st.reason, kStabReasonSpringEdge);
    EXPECT_EQ(r.Qmax, kNullBox);
    // The displacements shown are those of the whole base, metres at most.
    EXPECT_LT(std::fabs(r.dx), 1.0);
  }
}

// Walls whose base lifts at the toe or at the heel, with the back face bearing
// over its whole length, above l1, or not at all: the base bears over part of
// its width only (b < B), and the reactions balance V, H and the moment to
// 0.1 % (the checks above). Where the face does not bear, the base alone
// carries the loads: the triangle from the toe b = 3D (D 0.1: 0.3, 0.2: 0.6,
// 0.15: 0.45, 0.3: 0.9).
TEST(SpringModel, ALiftingBaseKeepsEquilibriumInEveryContactCase) {
  using C = SpringContact;
  struct Row {
    double n, aeBack, height, V, H, D;
    SpringContact contact;
  };
  const Row rows[] = {
      {.n = 0.3, .aeBack = 500, .height = 4, .V = 200, .H = 10, .D = 1.9, .contact = C::kFull},
      {.n = 0.3, .aeBack = 5000, .height = 4, .V = 200, .H = 10, .D = 0.1, .contact = C::kNone},
      {.n = 0.3, .aeBack = 1000, .height = 4, .V = 200, .H = -20, .D = 1.85, .contact = C::kFull},
      {.n = 0.5, .aeBack = 28000, .height = 3, .V = 150, .H = 40, .D = 0.2, .contact = C::kNone},
      {.n = 0.5, .aeBack = 2000, .height = 3, .V = 150, .H = 5, .D = 1.9, .contact = C::kFull},
      {.n = 0.3, .aeBack = 1000, .height = 5, .V = 150, .H = 20, .D = 1.95, .contact = C::kFull},
      {.n = 0.0, .aeBack = 28000, .height = 2, .V = 150, .H = 5, .D = 0.15, .contact = C::kNone},
      {.n = 0.5, .aeBack = 56000, .height = 5, .V = 100, .H = 60, .D = 0.3, .contact = C::kNone},
      {.n = 0.3, .aeBack = 300, .height = 2, .V = 150, .H = 40, .D = 1.9, .contact = C::kUpper}};
  for (const Row& x : rows) {
    SCOPED_TRACE(testing::Message() << "n " << x.n << " H " << x.H << " D " << x.D);
    auto d = SpringDoc(x.n, x.aeBack, 56000);
    d->WallH = x.height;
    CAntRes r;
    Sums(r, x.V, x.H, 2, x.D);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
    EXPECT_EQ(SpringContactOf(*d, r), x.contact);
    const SpringBase base = SpringBaseOf(r);
    EXPECT_LT(base.to - base.from, 2.0 - 1e-6);
    EXPECT_TRUE(r.Qmax == 0 || r.Qmin == 0);
    if (x.contact == C::kNone) {
      EXPECT_NEAR(base.from, 0, 1e-9);
      EXPECT_NEAR(base.to, 3 * x.D, 1e-9);
    }
    test::ExpectSoundSpringSolution(*d, r, std::atan(x.n), x.V, x.H, x.V * x.D);
  }
}

// 300 walls from a fixed seed: batter 0 to 0.6, 1 to 7 m high, base 0.5 to
// 3.5 m, moduli up to 60000, V 20 to 420 at D from -0.1 B to 1.1 B, H -50 to
// 150, both states. With the resultant on the base the model finds a sound
// solution (the checks above). Outside the base the back face may still hold
// the wall (beyond the heel); where no contact carries the loads without a
// spring pulling, the case is refused with its reason.
TEST(SpringModel, RandomWallsBalanceOrAreRefusedOutsideTheBase) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  int lifted = 0, refused = 0;
  for (int k = 0; k < 300; ++k) {
    auto d = SpringDoc(0.6 * u(rng), 60000 * u(rng), 1000 + 60000 * u(rng));
    d->WallH = 1 + 6 * u(rng);
    d->WallL = 2 + 10 * u(rng);
    const double B = 0.5 + 3 * u(rng), V = 20 + 400 * u(rng), H = -50 + 200 * u(rng);
    const double D = B * (-0.1 + 1.2 * u(rng));
    SCOPED_TRACE(testing::Message() << k << " B " << B << " V " << V << " H " << H << " D " << D);
    CAntRes r;
    Sums(r, V, H, B, D);
    const StabStatus st = CalcJibanHanryoku(*d, r, static_cast<int16_t>(k % 2));
    if (!st) {
      EXPECT_FALSE(D > 0 && D < B);
      EXPECT_EQ(st.reason, kStabReasonSpringLifted);
      EXPECT_EQ(r.Qmax, kNullBox);
      ++refused;
      continue;
    }
    if (SpringBaseWidth(r) < B * (1 - 1e-9)) ++lifted;
    test::ExpectSoundSpringSolution(*d, r, std::atan(d->BlkN), V, H, V * D);
  }
  EXPECT_GT(lifted, 50);
  EXPECT_GT(refused, 10);
}

TEST(SpringModel, BackSpringsKeepEquilibriumAndAConsistentContact) {
  // alpha = atan 0.3, Ld = sqrt(4 / cos alpha x 10) = 6.46229263,
  // Kt = (Ld / 0.3)^-0.75 x 5000 / 0.3 = 1666.86231 (normal state).
  // The face displacement at the contact start of rows 1 and 2 vanishes inside
  // the face only with the wall tipping forward, which would pull on the face
  // above: neither that start nor the whole face holds, and without springs
  // the face moves away along its length. Row 4 (pushed towards the back
  // ground) presses only the foot in.
  const double a = std::atan(0.3);
  struct Row {
    double V, H, D;
    SpringContact contact;
  };
  const Row rows[] = {{200, 20, 0.6, SpringContact::kNone},
                      {200, 40, 0.7, SpringContact::kNone},
                      {200, 80, 0.9, SpringContact::kNone},
                      {200, -50, 1.1, SpringContact::kFoot}};
  for (const Row& x : rows) {
    SCOPED_TRACE(x.H);
    auto d = SpringDoc(0.3, 5000, 10000);
    CAntRes r;
    Sums(r, x.V, x.H, 2, x.D);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
    ExpectRel(r.Ld, 6.46229262999148);
    ExpectRel(r.Kt, 1666.8623055009182);
    EXPECT_EQ(SpringContactOf(*d, r), x.contact);
    test::ExpectSoundSpringSolution(*d, r, a, x.V, x.H, x.V * x.D);
  }
}

// Large-block walls: blocks at 1:0.3 and 1:0.5, 2, 3 and 5 m high, base 2 m,
// L 10, alpha E0 28000 (back) and 56000 (base), V 150 at D from the toe, H
// from -10 (towards the back ground) to 80. Every contact case turns up; each
// result is a sound solution (above). Without back contact the base alone
// carries the loads, over the middle third the trapezoid V/B (1 +- 6e/B):
// D 0.8, e 0.2: 75 x (1 +- 0.6) = 120 / 30; D 1.0: 75 / 75, and beyond it
// a triangle 3D from the toe or 3(B - D) from the heel.
TEST(SpringModel, BackSpringsCarryNoTensionOnLargeBlockWalls) {
  int seen[4] = {0, 0, 0, 0};
  for (double n : {0.0, 0.3, 0.5}) {
    for (double height : {2.0, 3.0, 5.0}) {
      for (double H : {-10.0, 5.0, 20.0, 40.0, 80.0}) {
        for (double D : {0.5, 0.7, 0.8, 1.0, 1.2, 1.3, 1.6}) {
          SCOPED_TRACE(testing::Message()
                       << "n " << n << " height " << height << " H " << H << " D " << D);
          auto d = SpringDoc(n, 28000, 56000);
          d->WallH = height;
          CAntRes r;
          Sums(r, 150, H, 2, D);
          ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
          const SpringContact contact = SpringContactOf(*d, r);
          ++seen[static_cast<int>(contact)];
          test::ExpectSoundSpringSolution(*d, r, std::atan(n), 150, H, 150 * D);
          const double width = std::min({2.0, 3 * D, 3 * (2 - D)});
          if (contact == SpringContact::kNone) {
            if (width == 2) {
              ExpectRel(r.Qmax, 75 * (1 + 6 * (1 - D) / 2), 1e-9);
              ExpectRel(r.Qmin, 75 * (1 - 6 * (1 - D) / 2), 1e-9);
            }
            EXPECT_NEAR(SpringBaseWidth(r), width, 1e-9);
            EXPECT_EQ(r.Qt, 0);
          }
          if (contact == SpringContact::kUpper) {
            EXPECT_NEAR(test::FaceDisplacement(r, std::atan(n), r.l1), 0, 1e-12);
            EXPECT_EQ(r.qtl, 0);
          }
          if (contact == SpringContact::kFoot) {
            EXPECT_NEAR(test::FaceDisplacement(r, std::atan(n), r.l2), 0, 1e-12);
            EXPECT_EQ(r.qtu, 0);
          }
        }
      }
    }
  }
  for (int c = 0; c < 4; ++c) EXPECT_GT(seen[c], 0) << c;
}

TEST(SpringModel, SingularOrMissingInputsAreNotComputable) {
  // No modulus at all: the stiffness matrix is singular (the original run
  // would store zero displacements and zero reactions, and the bearing check
  // would divide by Qv = 0).
  {
    auto d = SpringDoc(0.3, 0, 0);
    CAntRes r;
    Sums(r, 200, 40, 2, 1);
    const StabStatus st = CalcJibanHanryoku(*d, r, 0);
    EXPECT_FALSE(st);
    EXPECT_EQ(r.Qmax, kNullBox);
    EXPECT_EQ(r.Qv, kNullBox);
  }
  // Wall length 0: the converted width would be 0 and Kv infinite.
  {
    auto d = SpringDoc(0.3, 5000, 10000);
    d->WallL = 0;
    CAntRes r;
    Sums(r, 200, 40, 2, 1);
    EXPECT_FALSE(CalcJibanHanryoku(*d, r, 0));
    EXPECT_EQ(r.Qmax, kNullBox);
  }
  // A gravity wall has no block batter: an unset BlkN must not be read.
  {
    auto d = Doc(1, 3);
    test::SetReferenceShape(*d);
    d->SetAE0(0, 0);
    d->SetAE0(1, 10000);
    CAntRes r;
    Sums(r, 198.642975240, 40.231243825, 2, 0.803674491);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
    ExpectRel(r.Ld, std::sqrt(4.0 * 10));  // vertical back face
    ExpectRel(r.Qmax, 157.819512410, 1e-6);
  }
}

TEST(SpringModel, SeismicStateDoublesEverySpring) {
  auto d = SpringDoc(0.3, 5000, 10000);
  CAntRes r;
  Sums(r, 200, 20, 2, 0.6);
  ASSERT_TRUE(CalcJibanHanryoku(*d, r, 1));
  ExpectRel(r.Kv, 2 * 4393.730733079177);
  ExpectRel(r.Ks, 4393.730733079177);
  ExpectRel(r.Kt, 2 * 1666.8623055009182);
}

TEST(SpringModel, NoBackFaceEndsTheSearchAtOnce) {
  // A wall of no height has no face to scan: the search would step by 0.
  auto d = SpringDoc(0.3, 5000, 10000);
  d->WallH = 0;
  CAntRes r;
  Sums(r, 200, 20, 2, 0.6);
  r.Kv = 4000;
  r.Ks = 2000;
  r.Kt = 1000;
  const SpringSolution s = CalcJibanHenni(*d, r);
  EXPECT_FALSE(s.solved);
  EXPECT_EQ(s.l1, 0);
  EXPECT_EQ(s.l2, 0);
  EXPECT_FALSE(CalcJibanHanryoku(*d, r, 0));
  EXPECT_EQ(r.Qmax, kNullBox);
}

TEST(SpringModel, BackFacesOfAnyLengthEndTheSearch) {
  // Steps below the tolerance, or too small to move the contact start, end
  // each pass after its 11 starts.
  const std::numeric_limits<double> lim;
  for (double h : {lim.denorm_min(), 1e-300, 1e-9, 1e-5, 1e14, 1e300}) {
    SCOPED_TRACE(h);
    auto d = SpringDoc(0.3, 5000, 10000);
    d->WallH = h;
    CAntRes r;
    Sums(r, 200, 20, 2, 0.6);
    r.Kv = 4000;
    r.Ks = 2000;
    r.Kt = 1000;
    const SpringSolution s = CalcJibanHenni(*d, r);
    EXPECT_GE(s.l1, 0.0);
    EXPECT_GE(s.l2, 0.0);
  }
}

// ---- sliding
// -------------------------------------------------------------------------------------

TEST(CalcSlide, ResistanceByBaseForm) {
  // V 200, H 50, B 3, mu 0.6, cb 10; phiB 30, phi 35, c 5 under the key.
  const double tb = std::tan(30 * kDeg), tf = std::tan(35 * kDeg);
  struct Row {
    const char* name;
    int32_t wallType, sisin, tokki;
    double E, tokX, keisyaH;
    double Hu, Fs;
    // Road earthworks: the loads on the stretches of B' and their widths;
    // the others: the reaction at the toe, the key and the heel.
    std::array<double, 3> v, b, q;
  };
  const Row rows[] = {
      {.name = "plain",
       .wallType = 1,
       .sisin = 0,
       .tokki = 0,
       .E = 0.3,
       .tokX = 0,
       .keisyaH = 0,
       .Hu = 3 * 10 + 120,
       .Fs = 3,
       .v = {0, 0, 0},
       .b = {0, 0, 0},
       .q = {0, 0, 0}},
      // Road earthworks: B' = B - 2|E| = 2.4 for either sign.
      {.name = "plain B'",
       .wallType = 1,
       .sisin = 2,
       .tokki = 0,
       .E = 0.3,
       .tokX = 0,
       .keisyaH = 0,
       .Hu = 24 + 120,
       .Fs = 144.0 / 50,
       .v = {0, 0, 0},
       .b = {0, 0, 0},
       .q = {0, 0, 0}},
      {.name = "plain B' neg",
       .wallType = 1,
       .sisin = 2,
       .tokki = 0,
       .E = -0.3,
       .tokX = 0,
       .keisyaH = 0,
       .Hu = 24 + 120,
       .Fs = 144.0 / 50,
       .v = {0, 0, 0},
       .b = {0, 0, 0},
       .q = {0, 0, 0}},
      // Key, road earthworks, E 0.25: B' = 2.5, TokX 1, TokB 0.5:
      // b = 1, 0.5, 1; v = 80, 40, 80; Hu = 120 tan30 + 80 tan35 + 1 x 5.
      {.name = "key road",
       .wallType = 1,
       .sisin = 2,
       .tokki = 1,
       .E = 0.25,
       .tokX = 1.0,
       .keisyaH = 0,
       .Hu = 120 * tb + 80 * tf + 5,
       .Fs = (120 * tb + 80 * tf + 5) / 50,
       .v = {80, 40, 80},
       .b = {1, 0.5, 1},
       .q = {0, 0, 0}},
      // Key beyond the effective width: b1 = B', b2 = b3 = 0.
      {.name = "key road far",
       .wallType = 1,
       .sisin = 2,
       .tokki = 1,
       .E = 0.25,
       .tokX = 2.8,
       .keisyaH = 0,
       .Hu = 200 * tf + 2.5 * 5,
       .Fs = (200 * tf + 12.5) / 50,
       .v = {200, 0, 0},
       .b = {2.5, 0, 0},
       .q = {0, 0, 0}},
      // Key, farm roads, E 0.25: reaction 100 at the toe, 33.33 at the heel,
      // 77.78 at the key (x = 1). Hu = (33.33 + 77.78)/2 x 2 tan30
      // + (77.78 + 100)/2 x 1 tan35 + 1 x 5 = 131.3907.
      {.name = "key other",
       .wallType = 1,
       .sisin = 0,
       .tokki = 1,
       .E = 0.25,
       .tokX = 1.0,
       .keisyaH = 0,
       .Hu = 131.39069997304372,
       .Fs = 2.6278139994608747,
       .v = {0, 0, 0},
       .b = {0, 0, 0},
       .q = {100, 700.0 / 9, 100.0 / 3}},
      // Inclined base, rise 0.3 on B 3: a0 = atan 0.1; V' = V cos a0 + H sin a0
      // = 203.982624, H' = H cos a0 - V sin a0 = 29.8511157;
      // Hu = 3 / cos a0 x 10 + 0.6 V' = 152.539201.
      {.name = "inclined",
       .wallType = 1,
       .sisin = 0,
       .tokki = 0,
       .E = 0.25,
       .tokX = 0,
       .keisyaH = 0.3,
       .Hu = 152.53920125919132,
       .Fs = 5.11,
       .v = {0, 0, 0},
       .b = {0, 0, 0},
       .q = {0, 0, 0}},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = Doc(x.wallType, x.sisin);
    d->Tokki = x.tokki;
    d->TokX = x.tokX;
    d->TokB = 0.5;
    if (x.keisyaH > 0) {
      d->nKeisya = 0;
      d->KeisyaH = x.keisyaH;
    }
    CAntRes r;
    Sums(r, 200, 50, 3, 1.5 - x.E);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
    // Stale key values from an earlier check must not survive.
    r.KeyedBase = {99, 99, 99, 99, 99, 99, 99, 99, 99, {99, 99}, {99, 99, 99}, {99, 99, 99}};
    ASSERT_TRUE(CalcSlide(*d, 0, 0, r));
    ExpectRel(r.Hu, x.Hu);
    ExpectRel(r.Fs, x.Fs);
    EXPECT_EQ(r.Fsa, 1.5);
    const KeyedBaseRecord& k = r.KeyedBase;
    for (const auto& [got, want] : {std::pair{k.v1, x.v[0]},
                                    {k.v2, x.v[1]},
                                    {k.v3, x.v[2]},
                                    {k.b1, x.b[0]},
                                    {k.b2, x.b[1]},
                                    {k.b3, x.b[2]},
                                    {k.qToe, x.q[0]},
                                    {k.qKey, x.q[1]},
                                    {k.qHeel, x.q[2]}})
      ExpectRel(got, want);
  }
}

// ---- a keyed base that lifts -------------------------------------------------------------

// The ground reaction as a hand model holds it: linear from q0 at x0 to q1 at
// x1 and zero outside, with its force over [a, b] by the midpoint rule and the
// length of [a, b] that bears.
struct HandReaction {
  double x0, x1, q0, q1;
  double At(double x) const {
    return x < x0 || x > x1 ? 0.0 : q0 + (q1 - q0) * (x - x0) / (x1 - x0);
  }
  double Force(double a, double b) const {
    constexpr int kStrips = 200000;
    double sum = 0;
    for (int i = 0; i < kStrips; ++i) sum += At(a + (b - a) * (i + 0.5) / kStrips);
    return sum * (b - a) / kStrips;
  }
  double Bearing(double a, double b) const {
    return std::max(0.0, std::min(b, x1) - std::max(a, x0));
  }
};

// A keyed base on the ground reaction resists where it bears: the reaction in
// front of the key (toe to X) shears the ground on φ 35° and c 5 over the
// length of it that bears, the reaction behind slides on φB 30°; where the
// base lifts there is none. The reaction by hand: a trapezoid while the
// resultant lies in the middle third, else a triangle 3d wide from the edge it
// is nearer, 2ΣV / 3d high (ΣV 200 on B 3); under residential land beyond
// e = B/3 the same triangle, not the bearing check's 4ΣV/B = 266.67 (which
// would carry 6d/B · ΣV = 160); on ground springs the triangles of
// SpringModel.ALiftedEdgeLeavesATriangleThatCarriesTheLoads.
// The key's share is (tan φ − tan φB) V1 + tan φB V2 + c l1'.
TEST(KeyedBase, ResistanceTakesTheReactionWhereTheBaseBears) {
  const double tf = std::tan(35 * kDeg), tb = std::tan(30 * kDeg), c = 5;
  struct Row {
    const char* name;
    int32_t sisin;
    bool springs;
    double V, D, X;
    HandReaction q;
    double carried;  // what the base carries
  };
  const Row rows[] = {
      {"bears wholly", 0, false, 200, 1.25, 1.0, {0, 3, 100, 100.0 / 3}, 200},
      {"heel lifts, key within", 0, false, 200, 0.8, 1.0, {0, 2.4, 400 / 2.4, 0}, 200},
      {"heel lifts short of the key", 5, false, 200, 0.3, 1.0, {0, 0.9, 400 / 0.9, 0}, 200},
      {"toe lifts, key within", 0, false, 200, 2.2, 1.0, {0.6, 3, 0, 400 / 2.4}, 200},
      {"toe lifts behind the key", 0, false, 200, 2.7, 1.0, {2.1, 3, 0, 400 / 0.9}, 200},
      // 3d = 1.2, 2ΣV / 3d = 400 / 1.2 from the toe, or from the heel
      // (3(B − d) = 1.2 for d = 2.6).
      {"residential land beyond B/3, heel lifts",
       4,
       false,
       200,
       0.4,
       1.0,
       {0, 1.2, 400 / 1.2, 0},
       200},
      {"residential land beyond B/3, toe lifts",
       4,
       false,
       200,
       2.6,
       1.0,
       {1.8, 3, 0, 400 / 1.2},
       200},
      {"springs, heel lifts", 3, true, 200, 0.2, 0.4, {0, 0.6, 400 / 0.6, 0}, 200},
      {"springs, toe lifts behind the key", 3, true, 200, 1.9, 0.8, {1.7, 2, 0, 400 / 0.3}, 200},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = x.springs ? SpringDoc(0.3, 0, 10000) : Doc(1, x.sisin);
    d->Tokki = 1;
    d->TokX = x.X;
    d->TokB = 0.3;
    const double B = x.springs ? 2 : 3;
    CAntRes r;
    Sums(r, x.V, x.springs ? 10 : 50, B, x.D);
    ASSERT_TRUE(CalcJibanHanryoku(*d, r, 0));
    ASSERT_TRUE(CalcSlide(*d, 0, 0, r));
    const double V1 = x.q.Force(0, x.X), V2 = x.q.Force(x.X, B), l1 = x.q.Bearing(0, x.X);
    ExpectRel(V1 + V2, x.carried, 1e-6);
    ExpectRel(r.Hu, V1 * tf + V2 * tb + c * l1, 1e-6);
    // The sliding check keeps the reaction it counted.
    const KeyedBaseRecord& k = r.KeyedBase;
    EXPECT_NEAR(StretchReaction(k.front), V1, 1e-6 * x.V);
    EXPECT_NEAR(StretchReaction(k.back), V2, 1e-6 * x.V);
    EXPECT_NEAR(k.front.length, l1, 1e-9);
    EXPECT_NEAR(k.back.length, x.q.Bearing(x.X, B), 1e-9);
    EXPECT_EQ(k.Whole(B), x.q.x0 == 0 && x.q.x1 == B);
    if (x.springs) ExpectRel(V1 + V2, r.Qv, 1e-6);
    EXPECT_NEAR(KeyShare(*d, k), (tf - tb) * V1 + tb * V2 + c * l1, 1e-6 * x.V);
    if (k.Whole(B)) {
      // Where the base bears wholly, the trapezoids over the stretches to the bit.
      const double q1 = GetJibanHanryokuX(*d, r, 0), q2 = GetJibanHanryokuX(*d, r, x.X),
                   q3 = GetJibanHanryokuX(*d, r, B);
      EXPECT_EQ(r.Hu, (q3 + q2) / 2 * (B - x.X) * tb + (q2 + q1) / 2 * x.X * tf + x.X * c);
    }
  }
}

TEST(CalcSlide, PassivePressureAndTheNoForceMarker) {
  struct Row {
    int16_t state;
    double H, Hu, Fs;
  };
  // Plain base, farm roads, V 200, B 3: Hu = 30 + 120 = 150, plus half of
  // Pp (normal 20, seismic 40).
  const Row rows[] = {
      {0, 50, 160, 160.0 / 50}, {1, 50, 170, 170.0 / 50},
      {1, 0.001, 170, -1},  // H at the limit: -1, the passive part still added
      {0, 0, 160, -1},          {0, -20, 160, -1},
  };
  for (const Row& x : rows) {
    auto d = Doc(1, 0);
    d->nJyudo = 1;
    d->SetPp(0, 20);
    d->SetPp(1, 40);
    CAntRes r;
    Sums(r, 200, x.H, 3, 1.5);
    ASSERT_TRUE(CalcSlide(*d, 0, x.state, r));
    ExpectRel(r.Hu, x.Hu);
    EXPECT_EQ(r.Fs, x.Fs);
  }
  // Inclined base with no horizontal force: beta = pi/2, H' = -V sin a0 <= 0.
  auto d = Doc(1, 0);
  d->nKeisya = 0;
  d->KeisyaH = 0.3;
  CAntRes r;
  Sums(r, 200, 0, 3, 1.5);
  ASSERT_TRUE(CalcSlide(*d, 0, 0, r));
  ExpectRel(r.Hu, 149.55408968856136);  // 3 / cos a0 x 10 + 0.6 x 200 cos a0
  EXPECT_EQ(r.Fs, -1);
}

TEST(CalcSlide, InclinedBaseKeepsTheSignOfABackwardPush) {
  // V 100, H -10, rise 0.1 on B 1: a0 = atan 0.1 (cos 0.995037, sin 0.0995037).
  // V' = 100 cos a0 - 10 sin a0 = 98.508682; H' = -10 cos a0 - 100 sin a0
  // = -19.900744: the wall is pushed back, nothing slides forward.
  auto d = Doc(1, 0);
  d->nKeisya = 0;
  d->KeisyaH = 0.1;
  CAntRes r;
  Sums(r, 100, -10, 1, 0.5);
  ASSERT_TRUE(CalcSlide(*d, 0, 0, r));
  // Hu = 1 / cos a0 x 10 + 0.6 V' = 10.049876 + 59.105209 = 69.155085.
  ExpectRel(r.Hu, 69.15508472);
  EXPECT_EQ(r.Fs, -1);
}

TEST(CalcSlide, NoCheckLeavesNoEarlierResult) {
  auto d = Doc(1, 0);
  CAntRes r;
  Sums(r, 200, 50, 3, 1.5);
  ASSERT_TRUE(CalcSlide(*d, 0, 0, r));
  ASSERT_GT(r.Fs, 0);
  d->ChkSlide = 0;
  ASSERT_TRUE(CalcSlide(*d, 0, 0, r));
  EXPECT_EQ(r.Hu, kNullBox);
  EXPECT_EQ(r.Fs, kNullBox);
  EXPECT_EQ(r.Fsa, kNullBox);
  const KeyedBaseRecord& k = r.KeyedBase;
  for (double v : {k.b1, k.v1, k.qToe, k.contact.to, k.front.length}) EXPECT_EQ(v, kNullBox);
}

TEST(CalcSlide, UnformableCasesAreReportedNotNan) {
  struct Row {
    const char* name;
    int32_t sisin, tokki;
    double B, E;
  };
  const Row rows[] = {
      {"no base", 0, 0, 0, 0},
      // Road earthworks slides on B' = B - 2|E|: none is left with the
      // resultant on the edge or beyond it, as the ground reaction finds.
      {"road, resultant on the edge", 2, 0, 3, 1.5},  // B' = 0
      {"road, resultant outside", 2, 0, 3, 1.6},      // B' = -0.2
      {"road, resultant outside the heel", 2, 0, 3, -1.6},
      {"key road, resultant on the edge", 2, 1, 3, 1.5},  // B' = 0
      {"key road, resultant outside", 2, 1, 3, -1.7},     // B' < 0
      {"key other, resultant outside", 0, 1, 3, 1.7},     // reaction 1e10
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = Doc(1, x.sisin);
    d->Tokki = x.tokki;
    d->TokX = 1;
    d->TokB = 0.5;
    CAntRes r;
    Sums(r, 200, 50, x.B, x.B / 2 - x.E);
    CalcJibanHanryoku(*d, r, 0);
    const StabStatus st = CalcSlide(*d, 0, 0, r);
    EXPECT_FALSE(st);
    EXPECT_FALSE(st.reason.empty());
    EXPECT_EQ(r.Hu, kNullBox);
    EXPECT_EQ(r.Fs, kNullBox);
  }
}

// ---- a wall its loads lift ----------------------------------------------------------------

// ΣV <= 0, sums set by hand: V at D = 0.6 on B = 2 (E = 0.4, B/6 = 0.333),
// H 50, so (VX - HY) / V = 0.6 for any V != 0. Each step either forms its
// result as its formula does or refuses with the lift; sliding always
// refuses with the lift.
TEST(LiftedWall, EachStepRefusesWithTheLiftOrFollowsItsFormula) {
  struct Row {
    const char* name;
    int32_t wallType, sisin;
    int16_t tokki;
    double V;
    bool placed;    // overturning forms D and E
    bool reaction;  // the ground reaction is formed (else refused with the lift)
    double qmax;    // its Qmax when formed
  };
  const Row rows[] = {
      // 1.2 V / B = 1.2 x -181.24 / 2 = -108.744: the formula's value, judged by the lift.
      {.name = "block, road earthworks",
       .wallType = 0,
       .sisin = 2,
       .tokki = 0,
       .V = -181.24,
       .placed = true,
       .reaction = true,
       .qmax = -108.744},
      // |E| = 0.4 > B/6: 2V / (3 (B/2 - |E|)) = -100 / 1.8 = -55.556.
      {.name = "gravity, farm roads",
       .wallType = 1,
       .sisin = 0,
       .tokki = 0,
       .V = -50,
       .placed = true,
       .reaction = true,
       .qmax = -100.0 / 1.8},
      // E > 0: no back-face method; the same triangle.
      {.name = "leaning, road earthworks, capacity entered",
       .wallType = 2,
       .sisin = 2,
       .tokki = 0,
       .V = -50,
       .placed = true,
       .reaction = true,
       .qmax = -100.0 / 1.8},
      // The springs hold no wall down: refused with the lift, and the shear
      // key's sliding that rests on the reaction adds nothing.
      {.name = "large block, shear key",
       .wallType = 0,
       .sisin = 3,
       .tokki = 1,
       .V = -50,
       .placed = true,
       .reaction = false,
       .qmax = 0},
      // ΣV = 0: no resultant to place; every rule refuses with the lift.
      {.name = "gravity, farm roads, V = 0",
       .wallType = 1,
       .sisin = 0,
       .tokki = 0,
       .V = 0,
       .placed = false,
       .reaction = false,
       .qmax = 0},
      {.name = "gravity, road earthworks with a key, V = 0",
       .wallType = 1,
       .sisin = 2,
       .tokki = 1,
       .V = 0,
       .placed = false,
       .reaction = false,
       .qmax = 0},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = x.sisin == 3 ? SpringDoc(0.3, 5000, 10000) : Doc(x.wallType, x.sisin);
    d->SetWallType(x.wallType);
    d->nQa = x.wallType == 2 ? 1 : 0;
    d->Tokki = x.tokki;
    d->TokX = 0.8;
    d->TokB = 0.4;
    CAntRes r;
    Sums(r, x.V, 50, 2, 0.6);
    const StabStatus tentou = CalcTentou(*d, 0, r);
    EXPECT_EQ(static_cast<bool>(tentou), x.placed);
    if (x.placed) {
      ExpectRel(r.D, 0.6);
      ExpectRel(r.E, 0.4);
    } else {
      EXPECT_EQ(tentou.reason, kStabReasonLifted);
      EXPECT_EQ(r.E, kNullBox);
    }
    const StabStatus reaction = CalcJibanHanryoku(*d, r, 0);
    EXPECT_EQ(static_cast<bool>(reaction), x.reaction);
    if (x.reaction) {
      ExpectRel(r.Qmax, x.qmax);
    } else {
      EXPECT_EQ(reaction.reason, kStabReasonLifted);
      EXPECT_EQ(r.Qmax, kNullBox);
    }
    // Nothing presses the base onto the ground: it has no sliding
    // resistance, whatever the form of the base, and no factor.
    const StabStatus slide = CalcSlide(*d, 0, 0, r);
    EXPECT_FALSE(slide);
    EXPECT_EQ(slide.reason, kStabReasonLifted);
    EXPECT_EQ(r.Hu, kNullBox);
    EXPECT_EQ(r.Fs, kNullBox);
    EXPECT_EQ(r.Fsa, 1.5);
    EXPECT_TRUE(WallLifted(r.SgmV));
  }
}

// A spring base that lifts off (the resultant beyond the toe, no back
// springs) is refused once, for that reason: the shear key's sliding, which
// needs the reaction at the toe, the key and the heel, gives no reason of its
// own ("荷重の集計が成立していない…" is not why).
TEST(LiftedWall, ASpringBaseThatLiftsOffIsRefusedForThatReasonOnly) {
  for (const int16_t tokki : {int16_t{0}, int16_t{1}}) {
    SCOPED_TRACE(tokki);
    auto d = SpringDoc(0.3, 0, 10000);
    d->Tokki = tokki;
    d->TokX = 0.8;
    d->TokB = 0.4;
    CAntRes r;
    Sums(r, 200, 50, 2, -0.2);
    const StabStatus reaction = CalcJibanHanryoku(*d, r, 0);
    EXPECT_FALSE(reaction);
    EXPECT_EQ(reaction.reason, kStabReasonSpringLifted);
    const StabStatus slide = CalcSlide(*d, 0, 0, r);
    EXPECT_TRUE(slide) << slide.reason;
    if (tokki != 0) {
      EXPECT_EQ(r.Fs, kNullBox);
      EXPECT_EQ(r.KeyedBase.qToe, kNullBox);
    } else {
      // No key: Hu = B cb + mu V = 2 x 10 + 0.6 x 200 = 140, Fs = 140 / 50.
      ExpectRel(r.Fs, 2.8);
    }
  }
}
}  // namespace
}  // namespace norva
