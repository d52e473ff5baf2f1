// The verdict of each member check and of a case's row, decided once for the
// pages, the lists and the screen: the rules on hand numbers, each row of a
// table named.
#include "calc/member/member_verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/member_res.h"
#include "document/nulls.h"

namespace norva {
namespace {

using C = MemberCheckDecision;
using R = MemberDecision;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One check: its verdict and what it held against what.
TEST(MemberVerdict, EachCheckOnItsNumbers) {
  const struct {
    const char* name;
    C got;
    C::Kind verdict;
    double value, limit;
  } rows[] = {
      // max(1.2, 0.3) = 1.2 ≦ 4.0.
      {"compression within", DecideCompression(1.2, 0.3, 4.0), C::kOk, 1.2, 4.0},
      {"compression equal to its allowable passes", DecideCompression(0.5, 4.0, 4.0), C::kOk, 4.0,
       4.0},
      {"compression above", DecideCompression(4.5, 0.1, 4.0), C::kOut, 4.5, 4.0},
      // max(−0.1, −0.3) < 0: no compression to check, whatever σca is.
      {"compression not made", DecideCompression(-0.1, -0.3, kNullBox), C::kNotMade, kNullBox,
       kNullBox},
      {"compression of a null stress", DecideCompression(kNullBox, 0.3, 4.0), C::kNoValue, kNullBox,
       kNullBox},
      {"compression against a null allowable", DecideCompression(1.0, 0.3, kNullBox), C::kNoValue,
       1.0, kNullBox},
      {"compression of a NaN", DecideCompression(kNaN, 0.3, 4.0), C::kNoValue, kNullBox, kNullBox},
      // min(−0.15, 0.5) = −0.15 ≧ −0.20.
      {"tension within", DecideTension(-0.15, 0.5, 0.20), C::kOk, -0.15, -0.20},
      {"tension equal to −σta passes", DecideTension(0.3, -0.20, 0.20), C::kOk, -0.20, -0.20},
      {"tension beyond", DecideTension(-0.25, 0.5, 0.20), C::kOut, -0.25, -0.20},
      {"tension at 0 is made", DecideTension(0.0, 0.4, 0.20), C::kOk, 0.0, -0.20},
      {"tension not made: pure compression", DecideTension(0.1, 0.4, 0.20), C::kNotMade, kNullBox,
       kNullBox},
      {"tension against a null allowable", DecideTension(-0.1, 0.4, kNullBox), C::kNoValue, -0.1,
       kNullBox},
      // |−0.35| = 0.35 > 0.30: the concrete takes shear either way.
      {"negative shear beyond by its size", DecideSize(MemberCheck::kShear, -0.35, 0.30), C::kOut,
       0.35, 0.30},
      {"negative shear within", DecideSize(MemberCheck::kShear, -0.30, 0.30), C::kOk, 0.30, 0.30},
      {"shear not computed", DecideSize(MemberCheck::kShear, kNullBox, 0.30), C::kNoValue, kNullBox,
       0.30},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.got.verdict, r.verdict);
    EXPECT_DOUBLE_EQ(r.got.value, r.value);
    EXPECT_DOUBLE_EQ(r.got.limit, r.limit);
  }
}

// A stem section's record; its thickness h0 of the normal stresses and h1
// of the shear (a large block's (t - Δt)/cos α and (t - 2Δt)/cos α).
CWallRes Stem(double s0, double s1, double tau, double h0 = 0.5, double h1 = 0.5) {
  CWallRes w;
  w.SetHeight(0, h0);
  w.SetHeight(1, h1);
  w.SetSgmc(0, s0);
  w.SetSgmc(1, s1);
  w.Tauc = tau;
  w.Sgmca = 4.5;
  w.Sgmta = 0.23;
  w.Taua = 0.33;
  return w;
}

// A stem or toe-slab row: any failing check fails it, a check without a
// value leaves it none (with the section's own cause) unless another fails,
// and the page's normal stresses read compression and tension as one.
TEST(MemberVerdict, AStemRowFailsWhereAnyCheckFails) {
  const struct {
    const char* name;
    CWallRes w;
    R::Kind row;
    C::Kind normal;
    bool cause;
  } rows[] = {
      {"every check within", Stem(1.2, 0.4, 0.1), R::kOk, C::kOk, false},
      // min(−0.30, 1.0) = −0.30 < −0.23.
      {"tension beyond", Stem(-0.30, 1.0, 0.1), R::kOut, C::kOut, false},
      // |−0.40| > 0.33.
      {"shear beyond by its size", Stem(1.0, 0.2, -0.40), R::kOut, C::kOk, false},
      {"forces not formed", Stem(kNullBox, kNullBox, kNullBox), R::kNoValue, C::kNoValue, true},
      // 5.0 > 4.5 fails though the shear has no value.
      {"a failure with a shear not computed", Stem(5.0, 0.2, kNullBox), R::kOut, C::kOut, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const R d = DecideStemSection(r.w);
    EXPECT_EQ(d.verdict, r.row);
    EXPECT_EQ(Together({d.Of(MemberCheck::kCompression), d.Of(MemberCheck::kTension)}), r.normal);
    EXPECT_EQ(d.Has(MemberReason::kWithoutValue), r.cause);
    CFotRes f;
    f.Height = r.w.Height(0);
    f.SetSgmc(0, r.w.Sgmc(0));
    f.SetSgmc(1, r.w.Sgmc(1));
    f.Tauc = r.w.Tauc;
    f.Sgmca = r.w.Sgmca;
    f.Sgmta = r.w.Sgmta;
    f.Taua = r.w.Taua;
    EXPECT_EQ(DecideToeSlab(f).verdict, r.row);
  }
}

// A section the stresses are worked over without thickness has none to
// hold against the allowables: the checks over it fail for that reason,
// with no stress, whatever the record holds. A large block whose joints
// take more than half of it: t - 2Δt = 0.400 - 2×0.310 = -0.220 m under
// the shear, which the record divided into S to give τ = -0.31, and
// t - Δt = 0.090 m under the normal stresses, which stand.
TEST(MemberVerdict, ASectionWithoutThicknessFailsItsChecks) {
  const double cosA = std::cos(std::atan(0.5));
  const struct {
    const char* name;
    CWallRes w;
    C::Kind compression, tension, shear;
    R::Kind row;
  } rows[] = {
      {"shear over t - 2Δt below 0", Stem(1.2, 0.4, -0.31, 0.090 / cosA, -0.220 / cosA), C::kOk,
       C::kNotMade, C::kOut, R::kOut},
      {"a small shear over t - 2Δt below 0 fails too",
       Stem(1.2, 0.4, -0.17, 0.090 / cosA, -0.220 / cosA), C::kOk, C::kNotMade, C::kOut, R::kOut},
      {"shear over a width of 0 (the record's τ 0)", Stem(1.2, 0.4, 0.0, 0.5, 0.0), C::kOk,
       C::kNotMade, C::kOut, R::kOut},
      {"normal stresses over t - Δt below 0, and so the shear", Stem(0.0, 0.0, 0.0, -0.05, -0.45),
       C::kOut, C::kOut, C::kOut, R::kOut},
      {"a width below 0", Stem(-3.0, 2.0, 0.1, -0.2, -0.2), C::kOut, C::kOut, C::kOut, R::kOut},
      {"forces not formed: no value, whatever the thickness",
       Stem(kNullBox, kNullBox, kNullBox, -0.2, -0.2), C::kNoValue, C::kNoValue, C::kNoValue,
       R::kNoValue},
      {"a thin section that stands", Stem(1.2, 0.4, 0.1, 0.001, 0.001), C::kOk, C::kNotMade, C::kOk,
       R::kOk},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const R d = DecideStemSection(r.w);
    EXPECT_EQ(d.Of(MemberCheck::kCompression).verdict, r.compression);
    EXPECT_EQ(d.Of(MemberCheck::kTension).verdict, r.tension);
    EXPECT_EQ(d.Of(MemberCheck::kShear).verdict, r.shear);
    EXPECT_EQ(d.verdict, r.row);
    const bool thin = r.shear == C::kOut || r.compression == C::kOut;
    EXPECT_EQ(d.Has(MemberReason::kNoThickness), thin);
    // A check failed for want of thickness has no stress to show.
    for (const MemberCheckDecision& c : d.checks) {
      if (thin && c.verdict == C::kOut) {
        EXPECT_EQ(c.value, kNullBox);
      }
    }
  }
  // The toe slab over its one thickness.
  CFotRes slab;
  slab.Height = 0;
  slab.Sgmca = 4.5;
  slab.Sgmta = 0.23;
  slab.Taua = 0.33;
  const R d = DecideToeSlab(slab);
  EXPECT_EQ(d.verdict, R::kOut);
  EXPECT_TRUE(d.Has(MemberReason::kNoThickness));
  slab.Height = 0.5;
  EXPECT_EQ(DecideToeSlab(slab).verdict, R::kOk);
}

// The key: 5 × D16 in use is 5 × 198.6 = 993.0 mm² a metre, D19 five times
// 5 × 286.5 = 1432.5; the required area 1072.4 mm² (fAs 1.0724e-3 m²).
TEST(MemberVerdict, AKeyIsCheckedByItsSteelAndItsStresses) {
  const auto key = [](KeyForceOutcome o, double fAs, double D, double sgmc) {
    CTokRes t;
    t.outcome = o;
    t.fAs = fAs;
    t.D = D;
    t.Sgmc = sgmc;
    t.Sgms = sgmc == kNullBox ? kNullBox : 150;
    t.Tauc = sgmc == kNullBox ? kNullBox : 0.3;
    t.Sgmca = 9;
    t.Sgmsa = 180;
    t.Taua = 0.39;
    return t;
  };
  const KeyForceOutcome taken = KeyForceOutcome::kTaken;
  const struct {
    const char* name;
    int16_t dia;
    double hon;
    CTokRes t;
    R::Kind row;
    C::Kind area;
    C::Kind sigmaC;  // and σs, τ, which stay within where σc is beyond
    std::vector<MemberReason> why;
  } rows[] = {
      {"D19 × 5: 1072.4 < 1432.5, stresses within",
       19,
       5,
       key(taken, 1.0724e-3, 0.3, 3.2),
       R::kOk,
       C::kOk,
       C::kOk,
       {}},
      // σc 9.5 > 9.
      {"σc beyond", 19, 5, key(taken, 1.0724e-3, 0.3, 9.5), R::kOut, C::kOk, C::kOut, {}},
      {"D16 × 5: 1072.4 ≧ 993.0",
       16,
       5,
       key(taken, 1.0724e-3, 0.3, 3.2),
       R::kOut,
       C::kOut,
       C::kOk,
       {}},
      {"no bars entered: 1072.4 ≧ 0",
       0,
       kNullDouble,
       key(taken, 1.0724e-3, 0.3, kNullBox),
       R::kOut,
       C::kOut,
       C::kNoValue,
       {MemberReason::kNoSteelInUse}},
      {"a diameter no bar has",
       17,
       5,
       key(taken, 1.0724e-3, 0.3, kNullBox),
       R::kOut,
       C::kOut,
       C::kNoValue,
       {MemberReason::kNoSteelInUse}},
      {"no depth for the neutral axis",
       19,
       5,
       key(taken, 1.0724e-3, 0, kNullBox),
       R::kNoValue,
       C::kOk,
       C::kNoValue,
       {MemberReason::kNoDepth}},
      {"no required steel",
       19,
       5,
       key(taken, kNullBox, 0, kNullBox),
       R::kNoValue,
       C::kNoValue,
       C::kNoValue,
       {MemberReason::kNoRequiredSteel}},
      {"nothing pushes the wall",
       19,
       5,
       key(KeyForceOutcome::kNoSlidingForce, kNullBox, 0.3, kNullBox),
       R::kOmitted,
       C::kNotMade,
       C::kNotMade,
       {MemberReason::kNoSlidingForce}},
      {"a share not positive",
       19,
       5,
       key(KeyForceOutcome::kShareNotPositive, kNullBox, 0.3, kNullBox),
       R::kOmitted,
       C::kNotMade,
       C::kNotMade,
       {MemberReason::kShareNotPositive}},
      {"the resultant outside the base",
       19,
       5,
       key(KeyForceOutcome::kOutsideBase, kNullBox, kNullBox, kNullBox),
       R::kNoValue,
       C::kNoValue,
       C::kNoValue,
       {MemberReason::kWithoutValue}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument doc;
    doc.TokDia = r.dia;
    doc.TokHon = r.hon;
    const R d = DecideKey(doc, r.t);
    EXPECT_EQ(d.verdict, r.row);
    EXPECT_EQ(d.reasons, r.why);
    const C area = d.Of(MemberCheck::kSteelArea);
    EXPECT_EQ(area.verdict, r.area);
    EXPECT_EQ(d.Of(MemberCheck::kCompression).verdict, r.sigmaC);
    for (MemberCheck c : {MemberCheck::kSteelStress, MemberCheck::kShear})
      EXPECT_EQ(d.Of(c).verdict, r.sigmaC == C::kOut ? C::kOk : r.sigmaC);
    if (area.verdict == C::kOk || area.verdict == C::kOut) {
      EXPECT_NEAR(area.value, 1072.4, 1e-9);
    }
  }
  // The area in use, from the bar table (cm²) by hand.
  CDocument doc;
  doc.TokDia = 16;
  doc.TokHon = 5;
  EXPECT_NEAR(KeySteelInUse(doc), 993.0, 1e-9);
  doc.TokHon = -2;
  EXPECT_EQ(KeySteelInUse(doc), 0);
  doc.TokDia = 19;
  doc.TokHon = 5;
  EXPECT_NEAR(KeySteelInUse(doc), 1432.5, 1e-9);
}

TEST(MemberVerdict, TogetherFailsFirstThenHasNoValue) {
  const C ok{MemberCheck::kCompression, C::kOk, 1, 2};
  const C out{MemberCheck::kTension, C::kOut, -1, -0.5};
  const C none{MemberCheck::kTension, C::kNoValue, kNullBox, kNullBox};
  const C notMade{MemberCheck::kTension, C::kNotMade, kNullBox, kNullBox};
  EXPECT_EQ(Together({ok, out}), C::kOut);
  EXPECT_EQ(Together({none, out}), C::kOut);
  EXPECT_EQ(Together({ok, none}), C::kNoValue);
  EXPECT_EQ(Together({ok, notMade}), C::kOk);
  EXPECT_EQ(Together({notMade, notMade}), C::kNotMade);
}

}  // namespace
}  // namespace norva
