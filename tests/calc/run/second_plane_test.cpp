// The second slip plane: where a back face leans over the heel flatter than
// the plane the soil itself slips on, the soil between them moves with the
// wall and the earth pressure acts on a plane through the heel. Every
// expected value here is worked out from the closed forms below (Coulomb's
// coefficient with the soil's friction on the plane, the soil's triangle),
// over a fine grid of the plane's angle, apart from the program's search.
#include "calc/earth_pressure/second_plane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/recalc_case.h"
#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "document/services.h"

namespace norva {
namespace {

constexpr double kDeg = 3.14159265358979 / 180;

class QuietSink final : public IMessageSink {
 public:
  MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }
};

std::unique_ptr<CDocument> Calculated(const std::string& path) {
  auto d = std::make_unique<CDocument>();
  d->FileName = path;
  EXPECT_TRUE(DataFileRead(*d)) << path;
  QuietSink sink;
  SetMessageSink(&sink);
  CalcAntei(*d, CaseScope::kFull, 0);
  SetMessageSink(nullptr);
  return d;
}

std::string Design(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv";
}

// Coulomb's active coefficient (degrees), the face at alpha leaning over the
// heel, the ground at beta, the seismic angle th.
double Ka(double phi, double delta, double alpha, double beta, double th) {
  const double p = phi * kDeg, d = delta * kDeg, a = alpha * kDeg, b = beta * kDeg, t = th * kDeg;
  const double A = std::sqrt(std::sin(p + d) * std::max(0.0, std::sin(p - b - t)) /
                             (std::cos(a + d + t) * std::cos(a - b)));
  return std::pow(std::cos(p - a - t), 2) /
         (std::cos(t) * std::pow(std::cos(a), 2) * std::cos(a + d + t) * (1 + A) * (1 + A));
}

// The least of f over 0..top in steps of 0.001°, and where.
template <class F>
std::pair<double, double> Least(double top, F f) {
  double best = std::numeric_limits<double>::infinity(), at = 0;
  for (int k = 0; k <= static_cast<int>(top * 1000); ++k) {
    const double psi = k / 1000.0, v = f(psi);
    if (v < best) best = v, at = psi;
  }
  return {best, at};
}

TEST(SecondPlane, ItsAngleIsTheRankineZonesOtherSlipPlane) {
  // ξ = 45° − φ/2 − θ/2 + (β − Δ)/2, sin Δ = sin(β + θ)/sin φ, by hand.
  struct Row {
    double phi, beta, theta, xi;
  } rows[] = {
      {30, 0, 0, 30.0},  // level ground: 45° − φ/2
      {30, 30, 0, 0.0},  // a slope at φ: the vertical
      // kh 0.2: θ 11.3099°, sin Δ = 0.196116/0.5, Δ 23.0938°:
      // 45 − 15 − 5.6550 − 11.5469
      {30, 0, 11.309932, 12.798299},
      // 1 : 2 slope, β 26.5651°: sin Δ = 0.447214/0.573576, Δ 51.2325°
      {35, 26.565051, 0, 15.166283},
      // steeper than φ − θ: Δ taken as 90°, ξ = (β − φ − θ)/2
      {30, 25, 11.309932, -8.154966},
      // φ 0 under level ground in the normal state: sin Δ = 0/0, whose limit
      // as φ → 0 is 0 (Δ = 0 for every φ > 0), ξ = 45°.
      {0, 0, 0, 45.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.beta);
    EXPECT_NEAR(SecondSlipPlaneAngle(r.phi * kDeg, r.beta * kDeg, r.theta * kDeg) / kDeg, r.xi,
                2e-6);
  }
}

// Gravity walls 1 m high, crest from x 0.2 to 0.4, base 0..B, level ground
// loaded by 10 kN/m² from the crest back, φ 30°, δ 20°, γ 19, concrete 23,
// front soil 0.162 kN/m, μ 0.6, normal state only. Their face at
// atan(B − 0.4) from the vertical is flatter than ξ = 30°.
TEST(SecondPlane, GravityWallsAgainstTheirHandValues) {
  struct Row {
    const char* name;
    double B;
    bool governs;
  } rows[] = {
      // face 5.137 against plane 5.230: the face
      {"second_plane_gravity_face_b2000", 2.000, false},
      // face 8.923 against 6.375, and 15,562.83 (α + δ = 90°) against 8.513
      {"second_plane_gravity_face_b2400", 2.400, true},
      {"second_plane_gravity_face_b3147", 3.147, true},
  };
  for (const Row& w : rows) {
    SCOPED_TRACE(w.name);
    const auto d = Calculated(Design(w.name));
    const CAntRes& r = *d->AntRes(0, 0);
    const SecondPlaneRecord& sp = r.SecondPlane;
    const double alpha = std::atan(w.B - 0.4) / kDeg;
    const double Ww = 23 * 0.5 * (0.2 + w.B) + 0.162;
    // The plane at ψ: the soil and load between it and the face, the thrust
    // K (½γH² + qH) at ψ + φ below the horizontal.
    auto fs = [&](double psi) {
      const double P = Ka(30, 30, psi, 0, 0) * (0.5 * 19 + 10);
      const double width = (w.B - 0.4) - std::tan(psi * kDeg);
      const double V = Ww + (0.5 * 19 + 10) * width + P * std::sin((psi + 30) * kDeg);
      return 0.6 * V / (P * std::cos((psi + 30) * kDeg));
    };
    const auto [least, at] = Least(alpha, fs);
    // At ψ = ξ the plane takes Rankine's horizontal thrust, (½·19 + 10)/3 = 6.5.
    EXPECT_NEAR(at, 30.0, 0.002);
    ASSERT_TRUE(sp.flatter && sp.worked);
    EXPECT_NEAR(sp.psiRad / kDeg, at, 0.01);
    EXPECT_NEAR(sp.FsPlane, least, 2e-5);
    EXPECT_EQ(r.Governing() == CaseMechanism::kSecondPlane, w.governs);
    const double P = Ka(30, 20, alpha, 0, 0) * (0.5 * 19 + 10);
    const double face =
        0.6 * (Ww + P * std::sin((alpha + 20) * kDeg)) / (P * std::cos((alpha + 20) * kDeg));
    // The face's wedge is Coulomb's to 4e-5 kN/m; near α + δ = 90° its tiny
    // horizontal part carries that error into the ratio.
    EXPECT_NEAR(sp.FsFace / face, 1, w.B > 3 ? 1e-2 : 1e-5);
    EXPECT_NEAR(r.Fs, std::min(least, face), w.governs ? 2e-5 : 1e-4 * face);
    if (w.governs) {
      EXPECT_NEAR(r.GoverningThrust().Pah, 6.5, 1e-4);
      EXPECT_NEAR(r.SgmH, 6.5, 1e-4);
    } else {
      EXPECT_DOUBLE_EQ(r.GoverningThrust().Pa, r.FaceThrust().Pa);
    }
    // The face's own thrust, which its sections set out, stays the face's
    // wedge where the plane takes the case.
    EXPECT_NEAR(r.FaceThrust().Pa, P, 1e-4);
  }
}

// The gravity sample's seismic case (H 3, B 2.4, face 1.4 : 3, kh 0.2 for
// the body and the backfill, δ 15°, no load): its face is flatter than ξ =
// 12.80° but keeps the lower safety, 1.2217 against the plane's 1.4704.
TEST(SecondPlane, TheGravitySamplesSeismicCaseKeepsItsFace) {
  const auto d = Calculated(std::string(NORVA_SOURCE_DIR) + "/examples/gravity.nrv");
  const CAntRes& r = *d->AntRes(0, 1);
  const SecondPlaneRecord& sp = r.SecondPlane;
  const double alpha = std::atan(1.4 / 3) / kDeg, th = std::atan(0.2) / kDeg;
  auto fs = [&](double psi) {
    const double P = 0.5 * 19 * 9 * Ka(30, 30, psi, 0, th);
    const double W = 0.5 * 19 * 9 * (std::tan(alpha * kDeg) - std::tan(psi * kDeg));
    return 0.6 * (96.6 + 0.45 + W + P * std::sin((psi + 30) * kDeg)) /
           (19.32 + P * std::cos((psi + 30) * kDeg) + 0.2 * W);
  };
  const auto [least, at] = Least(alpha, fs);
  ASSERT_TRUE(sp.flatter && sp.worked);
  EXPECT_NEAR(least, 1.4704, 1e-4);
  EXPECT_NEAR(sp.FsPlane, least, 2e-5);
  EXPECT_NEAR(sp.psiRad / kDeg, at, 0.01);
  EXPECT_NE(r.Governing(), CaseMechanism::kSecondPlane);
  // By hand from the force table: 137.55 × 0.6 / 67.55, each sum to 0.005.
  EXPECT_NEAR(r.Fs, 1.2218, 3e-4);
  EXPECT_DOUBLE_EQ(r.GoverningThrust().Pa, r.FaceThrust().Pa);
  // The normal case's face (25.02°) is steeper than ξ = 30°: not worked.
  EXPECT_FALSE(d->AntRes(0, 0)->SecondPlane.flatter);
}

// The mixed sample and the same wall with a longer taper: the lower wall's
// plane may not cut the upper wall, so it turns no further than the line to
// the crest's back. By hand, its soil is the polygon heel, lower top back,
// upper back foot, crest back and the plane's top, its thrust Coulomb's with
// δ' = φ. The sample's own back (α2 28.30°) is steeper than ξ = 30°: its
// face keeps the case, 1.504, below the plane's 1.94.
TEST(SecondPlane, TheMixedLowerWallsPlaneStopsAtTheUpperWall) {
  struct Row {
    const char* name;
    bool flatter, governs;
  } rows[] = {{"second_plane_mixed_lower_face_h3_0200", false, false},
              {"second_plane_mixed_lower_face_h3_1000", true, true},
              {"second_plane_mixed_lower_face_h3_1245", true, true}};
  for (const Row& w : rows) {
    SCOPED_TRACE(w.name);
    const auto d = Calculated(Design(w.name));
    const CAntRes& u = *d->AntRes(0, 0);
    const CAntRes& r = *d->AntRes(1, 0);
    const SecondPlaneRecord& sp = r.SecondPlane;
    const KutaiOutline p = MakeKutaiOutline(*d, 0);
    const DPoint heel = p.points[4], top = p.points[9];
    const double H = top.Y - heel.Y;
    const double last = std::atan2(heel.X - top.X, H) / kDeg;
    const double rest = u.KutaiV(0) + u.KutaiV(1) + r.KutaiV(0) + r.KutaiV(1) + r.ZensaiV(0);
    auto fs = [&](double psi) {
      const double xt = heel.X - H * std::tan(psi * kDeg);
      const DPoint s[] = {heel, p.points[3], p.points[10], top, {xt, top.Y}};
      double A = 0;
      for (int k = 0; k < 5; ++k) A += s[k].Y * s[(k + 1) % 5].X - s[(k + 1) % 5].Y * s[k].X;
      const double P = Ka(30, 30, psi, 0, 0) * (0.5 * 19 * H * H + 10 * H);
      const double V = rest + 19 * A / 2 + 10 * (xt - top.X) + P * std::sin((psi + 30) * kDeg);
      return 0.6 * V / (P * std::cos((psi + 30) * kDeg));
    };
    const auto [least, at] = Least(last, fs);
    // Never safer than the plane.
    EXPECT_LE(r.Fs, least + 1e-4);
    EXPECT_EQ(sp.flatter, w.flatter);
    if (!w.flatter) continue;
    ASSERT_TRUE(sp.worked);
    EXPECT_NEAR(sp.psiMaxRad / kDeg, last, 1e-9);
    EXPECT_NEAR(sp.psiRad / kDeg, at, 0.01);
    EXPECT_NEAR(sp.FsPlane, least, 1e-4);
    EXPECT_EQ(r.Governing() == CaseMechanism::kSecondPlane, w.governs);
  }
}

// second_plane_coulomb_rise: a gravity wall 5.66 m high by Coulomb's
// formula, γ 19.3, φ 20.4°. Behind its face top G (1.350, 5.660) the ground
// runs level for X1 0.38 m, then rises H0 1.000 m over X2 2.83 m, level on.
// Its seismic case (θ = atan 0.26 = 14.574°) takes the plane's friction
// δ′ = φ. A plane at ψ from the heel (4.230, 0) that meets the slope has its
// top at y = (5.660 + 2.500/2.83)/(1 + tan ψ/2.83), s = 4.230 − y·tan ψ −
// 1.350 behind G: of the rise, h = 1.000·(3.210 − s)/2.83 is left above its
// top, over the slope's last 3.210 − s, whose middle lies X′ = (3.210 − s)/2
// on; q_w = γ·h·I_w(X′/H′), P′ = K_A′·(½γH′² + q_w·H′).
double RisingBackfillThrust(double psi) {
  const double t = std::tan(psi * kDeg);
  const double H = (5.660 + 2.5 / 2.83) / (1 + t / 2.83), s = 4.230 - H * t - 1.350;
  const double h = (3.210 - s) / 2.83, x = (3.210 - s) / 2 / H;
  const double Iw = (1 + x * x) - 2 / 3.14159265358979 * ((1 + x * x) * std::atan(x) + x);
  return Ka(20.4, 20.4, psi, 0, std::atan(0.26) / kDeg) * (0.5 * 19.3 * H * H + 19.3 * h * Iw * H);
}

// The plane's height already reaches into a rising backfill: only the rise
// above its top is its surcharge. The vertical plane, by hand: H′ = 5.660 +
// 2.500/2.83 = 6.5434, 0.8834 of the rise below its top and h = 0.11661
// above it, X′ = 0.330/2 = 0.165.
//   A = √(sin 40.8°·sin 5.826°/cos 34.974°) = √(0.65342 × 0.10150/0.81941)
//     = 0.28450, K_A′ = cos² 5.826°/(cos 14.574°·cos 34.974°·1.28450²)
//     = 0.75637
//   I_w(0.165/6.5434 = 0.025216) = 0.96852, q_w = 19.3 × 0.11661 × 0.96852
//     = 2.1797
//   P′ = 0.75637 × (½ × 19.3 × 6.5434² + 2.1797 × 6.5434)
//      = 0.75637 × (413.174 + 14.263) = 312.51 + 10.79 = 323.30
// The whole rise again as q_w = 19.3 × 1.000 gave 408.03.
TEST(SecondPlane, ARisingBackfillCountsOnceOnThePlane) {
  const auto d = Calculated(Design("second_plane_coulomb_rise"));
  const KutaiOutline p = MakeKutaiOutline(*d, 0);
  const GroundOutline g = BackGroundOutline(*d, 0, p, 0);
  ASSERT_TRUE(g.status);
  const std::optional<PlaneBack> b = PlaneBackOf(*d, 0, g);
  ASSERT_TRUE(b);
  const PlaneAt at = PlaneAtAngle(*b, 0);
  ASSERT_TRUE(at.ok);
  EXPECT_NEAR(at.top.Y - at.outline.front().Y, 6.54339, 1e-5);
  const PlaneThrustTerms t =
      PlaneThrustAt(*d, {.wall = p, .cas = 1, .state = 1, .wl = 0, .keepTrials = false}, *b, at);
  ASSERT_TRUE(t.status);
  EXPECT_NEAR(t.Ka, 0.75637, 5e-6);
  EXPECT_NEAR(t.Qw, 2.1797, 5e-5);
  EXPECT_NEAR(t.Pa, 323.30, 0.005);
  EXPECT_NEAR(t.Pa, RisingBackfillThrust(0), 1e-9);
  // The plane the case keeps carries the same rule.
  const CAntRes& r = *d->AntRes(0, 1);
  const SecondPlaneRecord& sp = r.SecondPlane;
  ASSERT_TRUE(sp.worked);
  EXPECT_NEAR(sp.planeThrust.Pa, RisingBackfillThrust(sp.psiRad / kDeg), 1e-6);
  EXPECT_NE(r.Governing(), CaseMechanism::kSecondPlane);
}

// The trapezoid's surcharge over a face ending `shift` behind the face top
// (X1 0.38, X2 2.83, H0 1.000; the slope from 0.38 to 3.21): the whole
// embankment at X = 0.38 + 2.83/2 = 1.795 behind the wall's own face and
// that much nearer behind a plane's top short of the slope; on the slope the
// rise left, 1.000 × (3.21 − s)/2.83, at the middle of the slope left; none
// beyond. q_w = γ·H0·I_w(X/H) with H 5.66.
TEST(SecondPlane, AnEmbankmentCountsAboveTheFacesTopOnly) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("second_plane_coulomb_rise")));
  struct Row {
    double shift, H0, X;
  } rows[] = {
      {0, 1, 1.795},          {0.2, 1, 1.595}, {0.38, 1, 1.415},
      {2.88, 0.11661, 0.165}, {3.21, 0, 0},    {4.0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.shift);
    const UragomeLoad u = CalcUragomeQw(d, 5.66, r.shift);
    EXPECT_NEAR(u.H0, r.H0, 5e-6);
    EXPECT_NEAR(u.xw, r.X, 1e-9);
    const double x = r.X / 5.66;
    const double Iw = (1 + x * x) - 2 / 3.14159265358979 * ((1 + x * x) * std::atan(x) + x);
    EXPECT_NEAR(u.Qw, 19.3 * r.H0 * Iw, 1e-4);
  }
}

// Across the face's angle the sliding safety has no jump where the face
// passes ξ (B 0.977), nor where the plane takes over (B 2.03): the gravity
// wall of B 0.8 to 3.14 in steps of 5 mm (at 3.1475 its face reaches α + δ
// = 90°, where the face's own wedge has no largest force and the input
// check refuses the wall).
TEST(SecondPlane, TheSafetyIsContinuousAcrossTheFacesAngle) {
  const auto d = Calculated(Design("second_plane_gravity_face_b2000"));
  double last = 0, worst = 0;
  bool flatter = false, governed = false;
  for (int k = 0; k <= 468; ++k) {
    const double B = 0.8 + 0.005 * k;
    d->GrwB = B;
    CalcAntei(*d, CaseScope::kFull, 0);
    const CAntRes& r = *d->AntRes(0, 0);
    flatter |= r.SecondPlane.flatter;
    governed |= r.Governing() == CaseMechanism::kSecondPlane;
    if (k > 0) worst = std::max(worst, std::fabs(r.Fs - last));
    last = r.Fs;
  }
  EXPECT_TRUE(flatter);
  EXPECT_TRUE(governed);
  // A smooth step of 5 mm moves the safety by some hundredths at most.
  EXPECT_LT(worst, 0.05);
}

// A run's cases alike in state, water and surface loads share the thrust on
// each plane, and the search sums only what the sliding check reads (the
// ground reaction only under a shear key's resistance). Each case must come
// out as it does worked alone, and the safety the search compared must be the
// one the case's own sliding check then finds: walls whose cases share (the
// spring foundation, the 16 cases, with a shear key under each guideline's
// sliding resistance) and a keyed wall whose cases do not.
TEST(SecondPlane, CasesThatShareThrustsComeOutAsEachWorkedAlone) {
  struct Variant {
    const char* wall;
    bool key;
    int32_t guide;  // -1: the wall's own
  } variants[] = {
      {"slow_plane_search", false, -1},
      {"slow_plane_search", true, -1},
      {"slow_plane_search_16_cases", false, -1},
      {"second_plane_gravity_face_b2400", true, 0},
      {"second_plane_gravity_face_b2400", true, 2},
  };
  int worked = 0, governing = 0;
  for (const Variant& v : variants) {
    SCOPED_TRACE(std::string(v.wall) + (v.key ? " with a key" : "") + " guide " +
                 std::to_string(v.guide));
    CDocument d;
    d.FileName = Design(v.wall);
    ASSERT_TRUE(DataFileRead(d));
    if (v.key) {
      d.Tokki = 1;
      d.TokX = 0.3;
      d.TokB = 0.4;
      d.TokL = 0.3;
    }
    if (v.guide >= 0) d.Sisin = v.guide;
    // Every third case without its crowd or residential load: cases of one
    // state that differ in their surface loads.
    for (int32_t i = 2; i < d.nCase(); i += 3) {
      d.pCase(i)->nGunsyu = 0;
      d.pCase(i)->nTakuchi = 0;
    }
    // Every fourth from the fourth without the water: cases of one state
    // that differ in their water level alone.
    for (int32_t i = 3; i < d.nCase(); i += 4) d.pCase(i)->SetWater(OnOff::kOff);
    QuietSink sink;
    SetMessageSink(&sink);
    CalcAntei(d, CaseScope::kFull, 0);
    struct Kept {
      SecondPlaneRecord sp;
      bool planeGoverns;
      double Fs;
    };
    std::vector<Kept> shared;
    const int16_t part = d.Wall() == WallKind::kMixed ? 1 : 0;
    for (int32_t i = 0; i < d.nCase(); ++i) {
      const CAntRes& r = *d.AntRes(part, i);
      shared.push_back({r.SecondPlane, r.Governing() == CaseMechanism::kSecondPlane, r.Fs});
      if (!r.SecondPlane.worked) continue;
      ++worked;
      governing += r.Governing() == CaseMechanism::kSecondPlane;
      EXPECT_EQ(r.Fs, r.Governing() == CaseMechanism::kSecondPlane ? r.SecondPlane.FsPlane
                                                                   : r.SecondPlane.FsFace)
          << "case " << i;
    }
    for (int32_t i = 0; i < d.nCase(); ++i) {
      SCOPED_TRACE("case " + std::to_string(i));
      ReCalcCase(d, i);
      const CAntRes& r = *d.AntRes(part, i);
      const SecondPlaneRecord& sp = r.SecondPlane;
      EXPECT_EQ(sp.worked, shared[i].sp.worked);
      EXPECT_EQ(r.Governing() == CaseMechanism::kSecondPlane, shared[i].planeGoverns);
      EXPECT_EQ(sp.psiRad, shared[i].sp.psiRad);
      EXPECT_EQ(sp.planeThrust.Pa, shared[i].sp.planeThrust.Pa);
      EXPECT_EQ(sp.FsPlane, shared[i].sp.FsPlane);
      EXPECT_EQ(sp.FsFace, shared[i].sp.FsFace);
      EXPECT_EQ(r.Fs, shared[i].Fs);
    }
    SetMessageSink(nullptr);
  }
  // The walls exercise what they are for: planes worked, some governing.
  EXPECT_GT(worked, 20);
  EXPECT_GT(governing, 0);
}

}  // namespace
}  // namespace norva
