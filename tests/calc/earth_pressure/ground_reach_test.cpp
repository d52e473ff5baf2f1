// Where the back ground starts lower than the wall expects: below the mixed
// wall's joint (the upper wall carries no earth pressure, the lower wall's
// thrust starts at the ground), at the base (no earth pressure) and below it
// (refused, with the drop and the height it must not pass).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/member/wall_stress.h"
#include "calc/run/calc_antei.h"
#include "calc/run/run_fixtures.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/nulls.h"
#include "document/outline.h"

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;

using Messages = testing_run::ScopedMessages;

std::unique_ptr<CDocument> Sample(const std::string& name) {
  auto d = std::make_unique<CDocument>();
  d->FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + name + ".nrv";
  EXPECT_TRUE(DataFileRead(*d)) << name;
  return d;
}

KutaiOutline Outline(const CDocument& d) { return MakeKutaiOutline(d, 0); }

std::vector<std::string> Calculate(CDocument& d) {
  const std::vector<CaseFailure> failures = CalcAntei(d, CaseScope::kFull, 0);
  std::vector<std::string> reasons;
  for (const CaseFailure& f : failures)
    reasons.insert(reasons.end(), f.reasons.begin(), f.reasons.end());
  return reasons;
}

// examples/mixed.nrv: lower back from P4 (2.0, 0) to P3 (1.3, 1.3), so
// α2 = atan(0.7/1.3) = 28.30°; upper back foot P10 at y 1.3571283, crest
// back P9 at y 3.5: the upper wall's back is 2.1428717 high. φ 30, δ 20,
// γ 19, c 0, one case with a vehicle load of 10 kN/m² from the wall over
// 10 m.
//
// Hand row, UraHd 1.5 × 2.1428717 = 3.2143076: the ground starts at
// H = 3.5 − 3.2143076 = 0.2856924 on the lower wall's own back, below P3.
// A plane back, level ground, no cohesion: the wedge maximum is Coulomb's,
//   Ka = cos²(φ−α)/(cos²α·cos(α+δ)·(1+√R)²),
//   R = sin(φ+δ)·sin φ/(cos(α+δ)·cos α) = 0.7660·0.5/(0.66522·0.88048) = 0.65395,
//   Ka = cos²(1.699°)/(0.77523·0.66522·(1+0.80867)²) = 0.99912/1.68703 = 0.59225,
// and the strip load adds q·H to ½γH² (weight and load both scale with the
// wedge's top width):
//   P_A = Ka·(½·19·0.28569² + 10·0.28569) = 0.59225·(0.77539 + 2.85692) = 2.1512 kN/m,
// at H/3 = 0.09523 up the back, x = 2.0 − 0.7·0.09523/1.3 = 1.94872;
//   P_AH = 2.1512·cos 48.30° = 1.4310, P_AV = 2.1512·sin 48.30° = 1.6062.
TEST(GroundBelowTheJoint, UpperWallCarriesNoneAndTheLowerThrustStartsAtTheGround) {
  struct Row {
    const char* name;
    double drop;  // × the upper wall's back height
    int16_t doatsu, backType;
    int32_t uragome;
  };
  std::vector<Row> rows;
  // Coulomb's formula works an embankment wall: a cut back only with wedges.
  for (double drop : {0.5, 1.0, 1.5}) {
    for (int16_t doatsu : {0, 1}) {
      for (int16_t back : {0, 1}) {
        if (doatsu == 0 && back == 1) continue;
        for (int32_t ura : {0, 2}) rows.push_back({"", drop, doatsu, back, ura});
      }
    }
  }
  double weights = kNullBox;  // ΣV of the lower wall less both P_AV: the same in every row
  for (const Row& x : rows) {
    const std::string name = "drop " + std::to_string(x.drop) + (x.doatsu ? " wedge" : " Coulomb") +
                             (x.backType ? " cut" : " embankment") +
                             (x.uragome ? " trapezoid" : " level");
    SCOPED_TRACE(name);
    Messages msg;
    auto d = Sample("mixed");
    const KutaiOutline p = Outline(*d);
    const double upperBack = p.points[9].Y - p.points[10].Y;
    ASSERT_NEAR(upperBack, 2.1428717, 1e-6);
    d->Doatsu = x.doatsu;
    d->BackType = x.backType;
    d->KiriN = 0.3;
    d->KiriD = 0.5;
    d->Deltd = 20;
    d->Cd = 0;
    d->KiriDlt = 10;
    d->UragomeType = x.uragome;
    d->UraX1 = 0.5;
    d->UraX2 = 2.0;
    d->UraH0 = 1.0;
    d->UraHd = x.drop * upperBack;
    const double ground = p.points[9].Y - d->UraHd;
    EXPECT_TRUE(Calculate(*d).empty());
    EXPECT_TRUE(msg.rec.texts.empty());
    const CAntRes& r0 = *d->AntRes(0, 0);
    const CAntRes& r1 = *d->AntRes(1, 0);

    // The upper wall: loaded only while the ground stands above its foot.
    if (x.drop < 1) {
      EXPECT_GT(r0.GoverningThrust().Pa, 0);
    } else {
      EXPECT_EQ(r0.GoverningThrust().Pa, 0);
      EXPECT_EQ(r0.GoverningThrust().Pah, 0);
      EXPECT_EQ(r0.GoverningThrust().Pav, 0);
      EXPECT_FALSE(r0.Kusabi(0));
      EXPECT_FALSE(r0.Kusabi(1));
    }

    // The lower wall: its thrust from the ground down, at the angles of its
    // own back, at the height its own back and the soil above it give.
    ASSERT_GT(r1.GoverningThrust().Pa, 0);
    ASSERT_TRUE(r1.Kusabi(0) || r1.Kusabi(1));
    const CKusabiRes& w = r1.Kusabi(0) ? *r1.Kusabi(0) : *r1.Kusabi(1);
    EXPECT_NEAR(w.fAlpha, std::atan(0.7 / 1.3), 1e-12);
    EXPECT_EQ(w.fPaU, r0.GoverningThrust().Pa);
    EXPECT_NEAR(r1.GoverningThrust().Pah, r1.GoverningThrust().Pa * std::cos(w.fAlpha + 20 * kD),
                1e-12);
    EXPECT_NEAR(r1.GoverningThrust().Pav, r1.GoverningThrust().Pa * std::sin(w.fAlpha + 20 * kD),
                1e-12);
    const double h1 = std::min(p.points[3].Y, ground), h2 = std::max(0.0, ground - p.points[3].Y);
    EXPECT_NEAR(r1.Ep.LowerBackH, h1, 1e-12);
    EXPECT_NEAR(r1.Ep.SoilAboveH, h2, 1e-12);
    EXPECT_NEAR(r1.GoverningThrust().Pay, (3 * h2 + h1) * (h1 / 3) / (h1 + 2 * h2), 1e-12);
    EXPECT_NEAR(r1.GoverningThrust().Pax, 2.0 - 0.7 * r1.GoverningThrust().Pay / 1.3, 1e-12);

    // Statics: only the two earth pressures push (no water, no horizontal
    // load, no inertia in this case); the weights do not move with the ground.
    EXPECT_NEAR(r1.SgmH, r1.GoverningThrust().Pah + r0.GoverningThrust().Pah, 1e-9);
    const double w1 = r1.SgmV - r1.GoverningThrust().Pav - r0.GoverningThrust().Pav;
    if (IsNullValue(weights)) weights = w1;
    EXPECT_NEAR(w1, weights, 1e-9);
    // With the upper wall unloaded the lower wall's overturning moment is its
    // own thrust's alone.
    if (x.drop >= 1) {
      EXPECT_NEAR(r1.SgmMo, r1.GoverningThrust().Pah * r1.GoverningThrust().Pay, 1e-9);
    }

    if (x.drop == 1.5 && x.backType == 0 && x.uragome == 0) {
      // Hand row above; the search's last step is 0.2°, a relative 1e-5 here.
      EXPECT_NEAR(r1.GoverningThrust().Pa, 2.1512, 1e-4);
      EXPECT_NEAR(r1.GoverningThrust().Pay, 0.09523, 1e-5);
      EXPECT_NEAR(r1.GoverningThrust().Pax, 1.94872, 1e-5);
      EXPECT_NEAR(r1.GoverningThrust().Pah, 1.4310, 1e-4);
      EXPECT_NEAR(r1.GoverningThrust().Pav, 1.6062, 1e-4);
    }

    // The stem checks of both walls run on the same ground.
    EXPECT_TRUE(CalcWallStress(*d, 0, 0));
    EXPECT_TRUE(CalcWallStress(*d, 0, 1));
  }
}

// The section earth pressure of the lower wall agrees with the whole wall's
// at its base, and a section above the ground carries none. Hand section,
// UraHd 1.5 × upper back (ground at 0.28569), section at 0.1: the face above
// it is 0.18569 high, so P_A = 0.59225·(½·19·0.18569² + 10·0.18569)
// = 0.59225·(0.32758 + 1.85692) = 1.2938 and P_AH = 1.2938·0.66522 = 0.8606
// (the Ka of the hand row).
TEST(GroundBelowTheJoint, SectionsOfTheLowerWall) {
  Messages msg;
  auto d = Sample("mixed");
  const KutaiOutline p = Outline(*d);
  d->Doatsu = 0;
  d->UraHd = 1.5 * (p.points[9].Y - p.points[10].Y);
  ASSERT_TRUE(Calculate(*d).empty());
  const CAntRes& r0 = *d->AntRes(0, 0);
  const CAntRes& r1 = *d->AntRes(1, 0);
  auto section = [&](int16_t part, double y) {
    const SecDoatsuInput in{
        .wall = p, .y = y, .part = part, .alphaURad = 0, .PaU = r0.GoverningThrust().Pa};
    return CalcSecDoatsuMxw(*d, in);
  };
  SecDoatsuResult s = section(1, 0);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s.PH, r1.GoverningThrust().Pah, 1e-9);
  EXPECT_NEAR(s.PV, r1.GoverningThrust().Pav, 1e-9);
  s = section(1, 0.1);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s.PH, 0.8606, 1e-4);
  for (double y : {0.3, 1.0}) {
    SCOPED_TRACE(y);
    s = section(1, y);
    ASSERT_TRUE(s);
    EXPECT_EQ(s.PH, 0);
    EXPECT_EQ(s.PV, 0);
  }
  s = section(0, 2.0);
  ASSERT_TRUE(s);
  EXPECT_EQ(s.PH, 0);
}

// A lower-wall section below the lower wall's top with the ground above that
// top bears the soil above it. (It was taken as unloaded from the top lowered
// by UraHd down: here UraHd 1.071 left the sections from 0.229 to 1.3 without
// earth pressure under 2.4 m of soil.) At the base the section is the whole
// lower wall's.
TEST(GroundBelowTheJoint, LowerSectionUnderDroppedGroundIsLoaded) {
  Messages msg;
  auto d = Sample("mixed");
  const KutaiOutline p = Outline(*d);
  d->UraHd = 0.5 * (p.points[9].Y - p.points[10].Y);
  ASSERT_TRUE(Calculate(*d).empty());
  const CAntRes& r0 = *d->AntRes(0, 0);
  const std::optional<double> a = MxwUpperThrustAngle(*d, p, r0);
  ASSERT_TRUE(a);
  auto section = [&](double y) {
    return CalcSecDoatsuMxw(
        *d, {.wall = p, .y = y, .part = 1, .alphaURad = *a, .PaU = r0.GoverningThrust().Pa});
  };
  const SecDoatsuResult base = section(0);
  ASSERT_TRUE(base);
  EXPECT_NEAR(base.PH, d->AntRes(1, 0)->GoverningThrust().Pah, 1e-9);
  double last = base.PH;
  for (double y : {0.25, 0.5, 1.0}) {
    SCOPED_TRACE(y);
    const SecDoatsuResult s = section(y);
    ASSERT_TRUE(s);
    EXPECT_GT(s.PH, 0);
    EXPECT_LT(s.PH, last);
    last = s.PH;
  }
}

// Ground at the base: nothing retained, no earth pressure, the case stands.
// Below the base (and beyond the whole mixed wall's back): refused by both
// methods with the drop and the height it must not pass, for the case and
// for its sections.
TEST(GroundBelowTheBase, RefusedWithTheDropAndTheBackHeight) {
  struct Row {
    const char* name;
    const char* sample;
    double drop;
    const char* reason;  // empty: computed with no earth pressure
  };
  const Row rows[] = {
      {"gravity at its base", "gravity", 3.0, ""},
      {"gravity 0.6 below", "gravity", 3.6,
       "天端からの落差 3.600 m が壁背面の高さ 3.000 m "
       "を超え、背面の地表面が擁壁の底面より低いため、"
       "土圧を計算できません。天端からの落差は 3.000 m 以下としてください。"},
      {"gravity far below", "gravity", 9.0,
       "天端からの落差 9.000 m が壁背面の高さ 3.000 m "
       "を超え、背面の地表面が擁壁の底面より低いため、"
       "土圧を計算できません。天端からの落差は 3.000 m 以下としてください。"},
      {"leaning far below", "leaning", 9.0,
       "天端からの落差 9.000 m が壁背面の高さ 3.500 m "
       "を超え、背面の地表面が擁壁の底面より低いため、"
       "土圧を計算できません。天端からの落差は 3.500 m 以下としてください。"},
      {"mixed at 1.2 × its whole back", "mixed", 4.2,
       "天端からの落差 4.200 m が壁背面の高さ 3.500 m "
       "を超え、背面の地表面が擁壁の底面より低いため、"
       "土圧を計算できません。天端からの落差は 3.500 m 以下としてください。"},
  };
  for (const Row& x : rows) {
    for (int16_t doatsu : {0, 1}) {
      SCOPED_TRACE(std::string(x.name) + (doatsu ? " wedge" : " Coulomb"));
      Messages msg;
      auto d = Sample(x.sample);
      d->Doatsu = doatsu;
      d->UraHd = x.drop;
      const std::vector<std::string> reasons = Calculate(*d);
      const KutaiOutline p = Outline(*d);
      const int parts = d->WallType() == 3 ? 2 : 1;
      if (std::string(x.reason).empty()) {
        EXPECT_TRUE(reasons.empty());
        for (int c = 0; c < d->nCase(); ++c) {
          const CAntRes& r = *d->AntRes(0, c);
          EXPECT_EQ(r.GoverningThrust().Pa, 0);
          EXPECT_EQ(r.GoverningThrust().Pah, 0);
          EXPECT_FALSE(r.Kusabi(0));
          EXPECT_TRUE(std::isfinite(r.E) && !IsNullValue(r.E));
        }
        continue;
      }
      ASSERT_EQ(reasons.size(), static_cast<size_t>(d->nCase()));
      for (const std::string& r : reasons) EXPECT_EQ(r, x.reason);
      for (int c = 0; c < d->nCase(); ++c)
        EXPECT_TRUE(IsNullValue(d->AntRes(0, c)->GoverningThrust().Pa));
      for (int16_t part = 0; part < parts; ++part) {
        SecDoatsuInput in{.wall = p, .y = 0.1, .part = part};
        SecDoatsuResult s = parts == 2 ? CalcSecDoatsuMxw(*d, in) : CalcSecDoatsu(*d, in);
        EXPECT_FALSE(s);
        EXPECT_EQ(s.status.reason, x.reason);
        EXPECT_EQ(s.PH, 0);
        // The line of thrust holds a computed case's coefficients while it
        // tries other heights; one that drops the ground below the trial
        // wall's base leaves its sections without soil.
        in.held = HeldCoefficients{0.3, 0, 0};
        s = parts == 2 ? CalcSecDoatsuMxw(*d, in) : CalcSecDoatsu(*d, in);
        EXPECT_TRUE(s);
        EXPECT_EQ(s.PH, 0);
        EXPECT_EQ(s.MH, 0);
      }
    }
  }
}

}  // namespace
}  // namespace norva
