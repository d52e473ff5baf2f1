// The shared verdicts of the stability checks: equality passes, values that
// were not computed never pass, the heel-side eccentricity of walls that lean
// on their backfill, the governing ground reaction and its allowable, the
// sliding sentinel and the divisor of the resultant's distance.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"

namespace norva {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(StabilityVerdicts, BoundsPassAtEqualityAndFailOnValuesNotComputed) {
  struct Row {
    const char* name;
    double value, limit;
    bool lower, upper;
  } rows[] = {
      {"above", 1.6, 1.5, true, false},
      {"equal", 1.5, 1.5, true, true},
      {"below", 1.4, 1.5, false, true},
      {"negative equal", -0.25, -0.25, true, true},
      {"value null", kNullBox, 1.5, false, false},
      {"limit null", 1.5, kNullBox, false, false},
      {"document null", kNullDouble, 1.5, false, false},
      {"NaN", kNaN, 1.5, false, false},
      {"infinite", kInf, 1.5, false, false},
      {"reaction outside the base", 1e10, 200, false, false},
      {"largest computed", 1e8, 1e8, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(PassesLowerBound(r.value, r.limit), r.lower);
    EXPECT_EQ(PassesUpperBound(r.value, r.limit), r.upper);
  }
  EXPECT_TRUE(ThrustLineOk(0.6, 0.6));  // Xh = Xd: on the middle third
  EXPECT_FALSE(ThrustLineOk(0.601, 0.6));
  EXPECT_FALSE(ThrustLineOk(kNullBox, 0.6));
  EXPECT_TRUE(BearingFactorOk(3.0, 3.0));
  EXPECT_FALSE(BearingFactorOk(2.99, 3.0));
}

TEST(StabilityVerdicts, EccentricityBeyondTheHeelPassesOnlyForWallsLeaningOnTheirBackfill) {
  const double Ea = 0.5;  // B / 6 with B = 3 m
  struct Row {
    const char* name;
    double E;
    EccentricitySide side;
    bool block, gravity, leaning, mixedLower;
  } rows[] = {
      {.name = "centred",
       .E = 0.0,
       .side = EccentricitySide::kWithin,
       .block = true,
       .gravity = true,
       .leaning = true,
       .mixedLower = true},
      {.name = "at the limit, toe",
       .E = 0.5,
       .side = EccentricitySide::kWithin,
       .block = true,
       .gravity = true,
       .leaning = true,
       .mixedLower = true},
      {.name = "at the limit, heel",
       .E = -0.5,
       .side = EccentricitySide::kWithin,
       .block = true,
       .gravity = true,
       .leaning = true,
       .mixedLower = true},
      {.name = "beyond, toe",
       .E = 0.51,
       .side = EccentricitySide::kToe,
       .block = false,
       .gravity = false,
       .leaning = false,
       .mixedLower = false},
      {.name = "beyond, heel (-1.5 Ea)",
       .E = -0.75,
       .side = EccentricitySide::kHeel,
       .block = true,
       .gravity = false,
       .leaning = false,
       .mixedLower = true},
      {.name = "not computed",
       .E = kNullBox,
       .side = EccentricitySide::kNotComputed,
       .block = false,
       .gravity = false,
       .leaning = false,
       .mixedLower = false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(EccentricityPosition(r.E, Ea), r.side);
    EXPECT_EQ(EccentricityOk(r.E, Ea, WallKind::kBlockMasonry), r.block);
    EXPECT_EQ(EccentricityOk(r.E, Ea, WallKind::kGravity), r.gravity);
    EXPECT_EQ(EccentricityOk(r.E, Ea, WallKind::kLeaning), r.leaning);
    EXPECT_EQ(EccentricityOk(r.E, Ea, WallKind::kMixed), r.mixedLower);
  }
  EXPECT_FALSE(EccentricityOk(0.1, kNullBox, WallKind::kBlockMasonry));
}

// ΣV <= 0 lifts the wall; a ΣV that was not computed lifts nothing.
TEST(StabilityVerdicts, AWallIsLiftedWhereNothingPressesItOntoTheGround) {
  struct Row {
    const char* name;
    double V;
    bool lifted;
  } rows[] = {
      {"pressing", 48.97, false},
      {"a hair above 0", 1e-9, false},
      {"zero", 0.0, true},
      {"lifted by earth pressure", -181.24, true},
      {"not computed", kNullBox, false},
      {"document null", kNullDouble, false},
      {"NaN", kNaN, false},
      {"minus infinity", -kInf, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(WallLifted(r.V), r.lifted);
  }
}

// The leaning wall under road earthworks, judged by its distance, as
// JudgeTentou sees a result of base width B with d and B/n (the result's Ea).
bool DistanceOk(double d, double B, double Ea) {
  CDocument doc;
  doc.Sisin = 2;
  doc.SetWallType(2);
  doc.nTentou = 0;
  CAntRes r;
  r.SgmV = 10;
  r.D = d;
  r.Breadth = B;
  r.Ea = Ea;
  return JudgeTentou(doc, 0, r).ok;
}

// The terms L is printed with are BreadthLimit's (document/breadth_limit.h).
TEST(StabilityVerdicts, ResultantDistance) {
  // B = 3 m, case divisor 6: Ea = 0.5, L = 1.5 - 0.5 = 1.0 = B/3.
  EXPECT_DOUBLE_EQ(ResultantDistanceLimit(3.0, 0.5), 1.0);
  EXPECT_TRUE(DistanceOk(1.0, 3.0, 0.5));
  EXPECT_FALSE(DistanceOk(0.999, 3.0, 0.5));
  EXPECT_EQ(ResultantDistanceLimit(kNullBox, 0.5), kNullBox);
  EXPECT_FALSE(DistanceOk(1.0, 3.0, kNullBox));
}

// The distance passes only within L <= d <= B: B = 0.390 m, n 6: B/n =
// 0.065, L = 0.195 - 0.065 = 0.130; n 1 (L = 0.195 - 0.390 = -0.195 below
// 0): the toe bounds d instead.
TEST(StabilityVerdicts, TheDistanceHoldsTheResultantOnTheBase) {
  struct Row {
    const char* name;
    double d, Ea;
    BaseSide side;
    bool ok;
  } rows[] = {
      {"below L", 0.100, 0.065, BaseSide::kOn, false},
      {"at L", 0.130, 0.065, BaseSide::kOn, true},
      {"between L and B", 0.300, 0.065, BaseSide::kOn, true},
      {"at B, on the heel's edge", 0.390, 0.065, BaseSide::kOn, true},
      {"a hair beyond B", 0.3901, 0.065, BaseSide::kBeyondHeel, false},
      {"beyond B (w00387, normal)", 0.832, 0.0, BaseSide::kBeyondHeel, false},
      {"n 1, above L below 0", -0.100, 0.390, BaseSide::kBeyondToe, false},
      {"n 1, on the toe's edge", 0.0, 0.390, BaseSide::kOn, true},
      {"not computed", kNullBox, 0.065, BaseSide::kNotComputed, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ResultantSide(r.d, 0.390), r.side);
    EXPECT_EQ(DistanceOk(r.d, 0.390, r.Ea), r.ok);
  }
  EXPECT_EQ(ResultantSide(0.2, 0.0), BaseSide::kNotComputed);  // no base width
  EXPECT_EQ(ResultantSide(0.2, kNullBox), BaseSide::kNotComputed);
}

// Walls worked by hand, d = (ΣV･x - ΣH･y) / ΣV and e = B/2 - d, their
// overturning check judged as every display shows it. CalcTentou forms d, e
// and B/n from the sums; the judgement holds them against the hand numbers.
TEST(StabilityVerdicts, AResultantOffTheBaseNeverPasses) {
  struct Row {
    const char* name;
    int wallType;      // 0 block, 1 gravity, 2 leaning
    int16_t check;     // nTentou: 0 eccentricity, 1 safety factor
    double B, n;       // base width, the case's n
    double V, Vx, Hy;  // ΣV, ΣV･x = ΣMr, ΣH･y = ΣMo
    double d;          // by hand
    TentouCheck made;
    bool ok, offBase, heelSide;
    TentouBound against;
    double value, bound;  // as displays show them
  } rows[] = {
      // w00387's normal case: d = (8.30 - 0.07) / 9.90 = 0.8313 > B 0.390.
      {"leaning road wall, beyond the heel", 2, 0, 0.390, 0, 9.90, 8.30, 0.07, 0.831313,
       TentouCheck::kDistance, false, true, false, TentouBound::kBreadth, 0.831313, 0.390},
      // d = (3.50 - 0.20) / 10 = 0.330 between L = 0.195 - 0.065 = 0.130
      // and B.
      {"leaning road wall, between L and B", 2, 0, 0.390, 6, 10.0, 3.50, 0.20, 0.330,
       TentouCheck::kDistance, true, false, false, TentouBound::kLimit, 0.330, 0.130},
      // d = (3.90 - 0.0) / 10 = 0.390 = B: on the heel's edge, on the base.
      {"leaning road wall, on the heel's edge", 2, 0, 0.390, 6, 10.0, 3.90, 0.0, 0.390,
       TentouCheck::kDistance, true, false, false, TentouBound::kLimit, 0.390, 0.130},
      // d = (1.20 - 0.30) / 10 = 0.090 < L 0.130: fails by its numbers.
      {"leaning road wall, below L", 2, 0, 0.390, 6, 10.0, 1.20, 0.30, 0.090,
       TentouCheck::kDistance, false, false, false, TentouBound::kLimit, 0.090, 0.130},
      // The factor of a leaning wall: Fm = 8.30 / 0.07 = 118.6 >= 1.5, yet
      // d = 0.8313 > B.
      {"leaning wall by the factor, beyond the heel", 2, 1, 0.390, 6, 9.90, 8.30, 0.07, 0.831313,
       TentouCheck::kFactor, false, true, false, TentouBound::kLimit, 8.30 / 0.07, 1.5},
      {"leaning wall by the factor, on the base", 2, 1, 0.390, 6, 10.0, 3.50, 0.20, 0.330,
       TentouCheck::kFactor, true, false, false, TentouBound::kLimit, 3.50 / 0.20, 1.5},
      // Block wall, B = 1.2, n 6: B/6 = 0.2. d = 10 / 10 = 1.0, e = 0.6 - 1.0
      // = -0.4: beyond B/6 towards the heel, on the base: the masonry face
      // passes it.
      {"block wall, heel side on the base", 0, 0, 1.2, 6, 10.0, 10.0, 0.0, 1.0,
       TentouCheck::kEccentricity, true, false, true, TentouBound::kLimit, 0.4, 0.2},
      // d = 12 / 10 = 1.2 = B, |e| = 0.6 = B/2: on the heel's edge.
      {"block wall, on the heel's edge", 0, 0, 1.2, 6, 10.0, 12.0, 0.0, 1.2,
       TentouCheck::kEccentricity, true, false, true, TentouBound::kLimit, 0.6, 0.2},
      // d = 15 / 10 = 1.5 > B, |e| = 0.9 > B/2 = 0.6: off the base.
      {"block wall, beyond the heel", 0, 0, 1.2, 6, 10.0, 15.0, 0.0, 1.5,
       TentouCheck::kEccentricity, false, true, false, TentouBound::kHalfBreadth, 0.9, 0.6},
      // A gravity wall fails beyond B/6 by its numbers, off the base or not.
      {"gravity wall, beyond the heel", 1, 0, 1.2, 6, 10.0, 15.0, 0.0, 1.5,
       TentouCheck::kEccentricity, false, false, false, TentouBound::kLimit, 0.9, 0.2},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument doc;
    doc.Sisin = 2;  // road earthworks
    doc.SetWallType(x.wallType);
    doc.nTentou = x.check;
    doc.SetnCase(1);
    doc.pCase(0)->Ea = x.n;
    doc.pCase(0)->FsTentou = 1.5;
    CAntRes r;
    r.Breadth = x.B;
    r.SgmV = x.V;
    r.SgmVX = r.SgmMr = x.Vx;
    r.SgmHY = r.SgmMo = x.Hy;
    ASSERT_TRUE(CalcTentou(doc, 0, r).ok);
    EXPECT_NEAR(r.D, x.d, 1e-6);
    const TentouJudgement t = JudgeTentou(doc, 0, r);
    EXPECT_EQ(t.check, x.made);
    EXPECT_EQ(t.ok, x.ok);
    EXPECT_EQ(TentouOk(doc, 0, r), x.ok);
    EXPECT_EQ(t.offBase, x.offBase);
    EXPECT_EQ(t.heelSide, x.heelSide);
    EXPECT_EQ(t.against, x.against);
    EXPECT_NEAR(t.value, x.value, 1e-6);
    EXPECT_NEAR(t.bound, x.bound, 1e-9);
    EXPECT_FALSE(t.lifted);
  }
}

// A block wall under road earthworks checked by the safety factor (Fma
// 1.5), one case, and its result on a base B wide under ΣV, ΣMr and ΣMo,
// its overturning worked out.
void FactorCheckDocument(CDocument& doc) {
  doc.Sisin = 2;
  doc.SetWallType(0);
  doc.nTentou = 1;
  doc.SetnCase(1);
  doc.pCase(0)->Ea = 6;
  doc.pCase(0)->FsTentou = 1.5;
}
CAntRes FactorCheckResult(const CDocument& doc, double B, double V, double Mr, double Mo) {
  CAntRes r;
  r.Breadth = B;
  r.SgmV = V;
  r.SgmVX = r.SgmMr = Mr;
  r.SgmHY = r.SgmMo = Mo;
  CalcTentou(doc, 0, r);
  return r;
}

// A wall that nothing turns over its toe (ΣMo <= 0) has no factor: it
// passes where its resultant lies on the base, d = (ΣMr - ΣMo) / ΣV by hand,
// and fails where it does not. The calculation's Fm (0, or ΣMr / ΣMo below
// 0) is never the judgement's value.
TEST(StabilityVerdicts, AFactorWithNoMomentToBoundPassesOnTheBase) {
  struct Row {
    const char* name;
    double B, V, Mr, Mo;
    double d;  // by hand
    bool noMoment, ok, offBase, lifted;
    double value;  // as displays show it
  } rows[] = {
      // Block masonry under road earthworks, no thrust: d = 131.41 / 94.88.
      {"no moment, on the base", 1.490, 94.88, 131.41, 0.0, 1.385013, true, true, false, false,
       kNullBox},
      // d = (59.52 + 4.29) / 40 = 1.59525 <= 2.0.
      {"a moment the other way, on the base", 2.0, 40.0, 59.52, -4.29, 1.59525, true, true, false,
       false, kNullBox},
      // The same sums on B = 1.5: d = 1.59525 > B, behind the heel.
      {"a moment the other way, beyond the heel", 1.5, 40.0, 59.52, -4.29, 1.59525, true, false,
       true, false, kNullBox},
      // d = 59.52 / 40 = 1.488 = B: on the heel's edge, on the base.
      {"no moment, on the heel's edge", 1.488, 40.0, 59.52, 0.0, 1.488, true, true, false, false,
       kNullBox},
      // The least moment bounds the factor: 131.41 / 0.001 = 131410.
      {"a hair of moment", 1.490, 94.88, 131.41, 0.001, 1.385002, false, true, false, false,
       131410.0},
      // Fm = 131.41 / 100 = 1.3141 < 1.5 by its numbers.
      {"a moment the factor does not bound", 1.490, 94.88, 131.41, 100.0, 0.331050, false, false,
       false, false, 1.3141},
      // ΣV < 0 lifts the wall: its own reason, no factor reason beside it.
      {"lifted with no moment", 1.490, -5.0, 131.41, 0.0, -26.282, false, false, false, true,
       kNullBox},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument doc;
    FactorCheckDocument(doc);
    CAntRes r = FactorCheckResult(doc, x.B, x.V, x.Mr, x.Mo);
    EXPECT_NEAR(r.D, x.d, 1e-6);
    const TentouJudgement t = JudgeTentou(doc, 0, r);
    EXPECT_EQ(t.check, TentouCheck::kFactor);
    EXPECT_EQ(t.noMoment, x.noMoment);
    EXPECT_EQ(t.ok, x.ok);
    EXPECT_EQ(TentouOk(doc, 0, r), x.ok);
    EXPECT_EQ(t.offBase, x.offBase);
    EXPECT_EQ(t.lifted, x.lifted);
    EXPECT_FALSE(t.heelSide);
    EXPECT_NEAR(t.value, x.value, 1e-6);
    EXPECT_DOUBLE_EQ(t.bound, 1.5);
    EXPECT_EQ(NoOverturningMoment(x.Mo), x.Mo <= 0);
  }
  // A sum not computed is no sum of 0.
  EXPECT_FALSE(NoOverturningMoment(kNullBox));
  EXPECT_FALSE(NoOverturningMoment(kNaN));
}

// Moments that both turn the wall over its toe (ΣMr < 0 < ΣMo) give a
// ratio below 0, which bounds nothing: no factor, and the check fails for
// the resultant before the toe, d = (ΣMr - ΣMo) / ΣV < 0 by hand. A
// resisting moment of 0 gives the factor 0, a factor still.
TEST(StabilityVerdicts, AFactorBelowZeroIsNoFactor) {
  struct Row {
    const char* name;
    double V, Mr, Mo;
    double d;  // by hand
    bool noResisting, ok, offBase, lifted;
    double value;  // as displays show it
  } rows[] = {
      // d = (-11.50 - 2.87) / 24.40 = -0.588934.
      {"both moments overturn", 24.40, -11.50, 2.87, -0.588934, true, false, true, false, kNullBox},
      // Fm = 0 / 2.87 = 0 < 1.5; d = -2.87 / 24.40 = -0.117623.
      {"no resisting moment", 24.40, 0.0, 2.87, -0.117623, false, false, false, false, 0.0},
      // Fm = 5 / 2.87 = 1.742160; d = 2.13 / 24.40 = 0.087295.
      {"a factor that passes", 24.40, 5.0, 2.87, 0.087295, false, true, false, false, 1.742160},
      // ΣV < 0 lifts the wall: its own reason, the condition ΣV ≦ 0 in
      // place of the factor on every display; d = -14.37 / -5 = 2.874.
      {"lifted", -5.0, -11.50, 2.87, 2.874, false, false, false, true, -11.50 / 2.87},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument doc;
    FactorCheckDocument(doc);
    const CAntRes r = FactorCheckResult(doc, 1.2, x.V, x.Mr, x.Mo);
    EXPECT_NEAR(r.D, x.d, 1e-6);
    const TentouJudgement t = JudgeTentou(doc, 0, r);
    EXPECT_EQ(t.noResistingMoment, x.noResisting);
    EXPECT_FALSE(t.noMoment);
    EXPECT_EQ(t.ok, x.ok);
    EXPECT_EQ(t.offBase, x.offBase);
    EXPECT_EQ(t.lifted, x.lifted);
    if (x.value == kNullBox) {
      EXPECT_EQ(t.value, kNullBox);
    } else {
      EXPECT_NEAR(t.value, x.value, 1e-6);
    }
  }
}

// The resultant at the edge of its base: within B/1000 of an edge, on the
// base, on either side. The walls' own numbers: B = 1.760, e = 0.879955
// (0.000045 from the toe; x = 0.000135); B = 2.340, |e| = 1.16934 (B' =
// 0.00133).
TEST(StabilityVerdicts, AResultantWithinAHairOfTheEdgeIsAtTheEdge) {
  struct Row {
    const char* name;
    double E, B;
    bool atEdge;
    const char* side;
  } rows[] = {
      {"x = 0.000135 at the toe", 0.879955, 1.760, true, "つま先"},
      {"B' = 0.00133 at the toe", 1.16934, 2.340, true, "つま先"},
      {"on the heel's edge", -0.5, 1.0, true, "かかと"},
      {"within B/1000 of the toe", 0.4995, 1.0, true, "つま先"},
      {"beyond B/1000 of the heel", -0.4985, 1.0, false, "かかと"},
      {"the middle third's edge", 1.0 / 6, 1.0, false, "つま先"},
      {"off the base", 0.5001, 1.0, false, "つま先"},
      {"not computed", kNullBox, 1.0, false, "かかと"},
      {"no base", 0.0, 0.0, false, "かかと"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ResultantAtBaseEdge(r.E, r.B), r.atEdge);
    EXPECT_NE(AtBaseEdgeSentence(r.E).find(std::string("底面の端（") + r.side + "）"),
              std::string::npos);
  }
}

TEST(StabilityVerdicts, SlidingPassesAtEqualityAndWithoutForce) {
  struct Row {
    const char* name;
    double Fs, Fsa, SgmH;
    SlideVerdict v;
  } rows[] = {
      {"above", 1.51, 1.5, 10, SlideVerdict::kOk},
      {"equal", 1.5, 1.5, 10, SlideVerdict::kOk},
      {"below", 1.49, 1.5, 10, SlideVerdict::kOut},
      {"no horizontal force (-1)", -1.0, 1.5, 10, SlideVerdict::kNoForce},
      // Hu = 0 against a real force: no resistance at all.
      {"zero resistance", 0.0, 1.5, 10, SlideVerdict::kOut},
      {"not computed", kNullBox, 1.5, 10, SlideVerdict::kNotComputed},
      {"allowable not computed", 2.0, kNullBox, 10, SlideVerdict::kNotComputed},
      // Nothing pushes the wall: nothing slides, whether or not a
      // resistance could be worked (a resultant off its base leaves none).
      {"no force, resistance not worked", kNullBox, 1.5, 0, SlideVerdict::kNoForce},
      {"pushed back, a factor worked", 0.8, 1.5, -5, SlideVerdict::kNoForce},
      {"sums not formed", kNullBox, 1.5, kNullBox, SlideVerdict::kNotComputed},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(JudgeSlide(r.Fs, r.Fsa, r.SgmH), r.v);
    EXPECT_EQ(SlideOk(r.Fs, r.Fsa, r.SgmH),
              r.v == SlideVerdict::kOk || r.v == SlideVerdict::kNoForce);
  }
}

// The check is omitted where no force pushes the wall along its base: ΣH not
// positive whatever the factor, or the calculation's -1 under a positive ΣH
// (at most 0.001, or turned back along an inclined base). Sums not formed
// are no sum of 0: not computed, not omitted.
TEST(StabilityVerdicts, SlidingIsOmittedOnlyWithoutAForceAlongTheBase) {
  using enum SlideOmission;
  struct Row {
    const char* name;
    double Fs, SgmH;
    SlideOmission why;
  } rows[] = {
      {"a force to resist", 1.5, 40, kChecked},
      {"no horizontal force", -1, 0, kSumNotPositive},
      {"pushed backwards, a base rising to the heel resists", 2.4, -5, kSumNotPositive},
      {"lifted, pushed backwards", kNullBox, -10, kSumNotPositive},
      {"ΣH within the least force", -1, 0.0005, kNoForceAlongBase},
      {"inclined base turns the force back", -1, 30, kNoForceAlongBase},
      {"lifted, pushed forwards", kNullBox, 50, kChecked},
      {"sums not formed", kNullBox, kNullBox, kChecked},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(SlideOmissionOf(r.Fs, r.SgmH), r.why);
    EXPECT_EQ(SlideOmitted(r.Fs, r.SgmH), r.why != kChecked);
  }
}

TEST(StabilityVerdicts, GoverningReactionIsTheLargerOfTheTwo) {
  EXPECT_DOUBLE_EQ(GoverningReaction(120.5, 80.25), 120.5);
  // A leaning wall's heel reaction may be the larger one.
  EXPECT_DOUBLE_EQ(GoverningReaction(60.0, 95.0), 95.0);
  EXPECT_EQ(GoverningReaction(1e10, 1e10), kNullBox);
  EXPECT_EQ(GoverningReaction(kNullBox, 50.0), kNullBox);

  EXPECT_TRUE(ReactionOk(120.0, 80.0, 120.0));  // q = qa passes
  EXPECT_FALSE(ReactionOk(60.0, 120.01, 120.0));
  EXPECT_FALSE(ReactionOk(1e10, 1e10, 300.0));
  EXPECT_FALSE(ReactionOk(100.0, 50.0, kNullBox));
}

TEST(StabilityVerdicts, AllowableReactionByGuidelineAndEntry) {
  CDocument doc;
  doc.Qa = 200;
  CKajyuCase seismic;
  seismic.QaPremium = 1.5;
  struct Row {
    const char* name;
    int32_t sisin;
    int16_t nQa;
    double expected;
  } rows[] = {
      {"road earthworks, entered: 1.5 x 200", 2, 1, 300},
      {"road earthworks, from the factors", 2, 0, 150},
      {"farm roads, entered", 0, 1, 150},
      {"residential land", 4, 0, 150},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    doc.Sisin = r.sisin;
    doc.nQa = r.nQa;
    EXPECT_DOUBLE_EQ(AllowableReaction(doc, &seismic, 150), r.expected);
  }
  doc.Sisin = 2;
  doc.nQa = 1;
  EXPECT_EQ(AllowableReaction(doc, nullptr, 150), kNullBox);
  doc.Qa = kNullDouble;
  EXPECT_EQ(AllowableReaction(doc, &seismic, 150), kNullBox);
}

}  // namespace
}  // namespace norva
