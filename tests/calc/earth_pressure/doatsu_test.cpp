// Earth pressure of load cases and check sections on small walls. Expected
// values are hand sums of pressure blocks, wedge triangles, and the Coulomb
// coefficients of coulomb_test.cpp (there checked against an independent
// force-polygon maximum).
#include "calc/earth_pressure/doatsu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "calc/earth_pressure/coulomb.h"
#include "calc/reference_wall.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/temp_files.h"

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;
constexpr double kKa30_20 = 0.297314;  // phi 30, delta 20
constexpr double kKa30_15_kh02 = 0.452032;

// Gravity wall 2 m wide and 4 m high with a vertical back face at x = 2,
// horizontal backfill, phi 30, delta 20/15, gamma 18/9, one load case.
std::unique_ptr<CDocument> GravityWall() {
  auto d = std::make_unique<CDocument>();
  test::SetReferenceShape(*d);
  test::SetReferenceGround(*d);
  d->KiriN = 0.5;
  d->KiriD = 0;
  d->Deltd = 20;
  d->Cd = 0;
  d->KiriDlt = 10;
  d->SetnCase(1);
  return d;
}

std::string ReadAll(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

KutaiOutline Outline(const CDocument& d) { return MakeKutaiOutline(d, 0); }

// The earth pressure of a case as the run computes it: with its wedges'
// trial files written.
StabStatus RunCase(CDocument& d, const DoatsuCaseInput& in, CAntRes& r) {
  return SaveKusabiTrials(d, CalcDoatsuCase(d, in, r));
}
StabStatus RunCaseMxw(CDocument& d, const DoatsuCaseInput& in, UpperWallHandover& upper,
                      CAntRes& r) {
  return SaveKusabiTrials(d, CalcDoatsuCaseMxw(d, in, upper, r));
}

TEST(CalcDoatsuCase, CoulombWithSurchargeByHand) {
  auto d = GravityWall();
  d->Doatsu = 0;
  d->nAutoMobile = 0;
  d->AutoLoad = 10;
  d->AutoPos = 0;
  d->pCase(0)->nAutoMobil = 1;
  CAntRes r;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  // Qd = 10 (Iw = 1 at the wall). Pa = Ka (Qd H + gamma H^2 / 2) = Ka * 184,
  // moment Ka (10*4*2 + 144*4/3) = Ka * 272.
  EXPECT_NEAR(r.Ep.Qd, 10, 1e-12);
  EXPECT_EQ(r.Ep.Qw, 0);
  EXPECT_NEAR(r.Ep.Ka, kKa30_20, 1e-6);
  EXPECT_NEAR(r.GoverningThrust().Pa, kKa30_20 * 184, 1e-4);
  EXPECT_NEAR(r.GoverningThrust().Pay, 272.0 / 184.0, 1e-9);
  EXPECT_NEAR(r.GoverningThrust().Pax, 2, 1e-12);
  EXPECT_NEAR(r.GoverningThrust().Pah, r.GoverningThrust().Pa * std::cos(20 * kD), 1e-12);
  EXPECT_NEAR(r.GoverningThrust().Pav, r.GoverningThrust().Pa * std::sin(20 * kD), 1e-12);
  EXPECT_FALSE(r.Kusabi(0));
  EXPECT_FALSE(r.Kusabi(1));

  // Load starting 2 m behind: Iw(0.5) = 1.25 - (2/pi)(1.25 atan 0.5 + 0.5).
  d->AutoPos = 2;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  const double iw = 1.25 - 2 / 3.14159265358979 * (1.25 * std::atan(0.5) + 0.5);
  EXPECT_NEAR(r.Ep.Qd, 10 * iw, 1e-12);
  // Line of thrust: the whole resultant horizontal.
  d->nTentou = 3;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  EXPECT_EQ(r.GoverningThrust().Pah, r.GoverningThrust().Pa);
  EXPECT_EQ(r.GoverningThrust().Pav, 0);
}

TEST(CalcDoatsuCase, CoulombSeismicAndSlope) {
  auto d = GravityWall();
  d->Doatsu = 0;
  CAntRes r;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d), .state = 1}, r));
  EXPECT_NEAR(r.Ep.Ka, kKa30_15_kh02, 1e-6);
  EXPECT_NEAR(r.GoverningThrust().Pa, kKa30_15_kh02 * 144, 2e-4);
  EXPECT_NEAR(r.GoverningThrust().Pah, r.GoverningThrust().Pa * std::cos(15 * kD), 1e-12);
  // Slope 1:1.5 (33.69 deg > phi): delta = phi, C = 1, Ka = cos(phi).
  d->UragomeType = 1;
  d->UraN = 1.5;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  EXPECT_NEAR(r.Ep.Ka, std::cos(30 * kD), 1e-12);
  // Trapezoid embankment: Qw = H0 gamma Iw(X1 + X2/2).
  d->UragomeType = 2;
  d->UraH0 = 1;
  d->UraX1 = 1;
  d->UraX2 = 2;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  const double t = 0.5;
  const double iw = (1 + t * t) - 2 / 3.14159265358979 * ((1 + t * t) * std::atan(t) + t);
  EXPECT_NEAR(r.Ep.Qw, 18 * iw, 1e-12);
}

// The case keeps the backfill terms its coefficient took, for the report to
// print: i of a 1:1.5 slope is 90° − atan 1.5 = 90° − 56.309932° = 33.690068°;
// X of the trapezoid X1 1 + X2 2 is 1 + 2/2 = 2; a solved coefficient is not held.
TEST(CalcDoatsuCase, CoulombKeepsTheBackfillTerms) {
  struct Backfill {
    int16_t type;
    double beta, xw;
  };
  for (const Backfill& b : {Backfill{0, 0, 0}, Backfill{1, 33.690068, 0}, Backfill{2, 0, 2}}) {
    SCOPED_TRACE(b.type);
    auto d = GravityWall();
    d->Doatsu = 0;
    d->UragomeType = b.type;
    d->UraN = 1.5;
    d->UraH0 = 1;
    d->UraX1 = 1;
    d->UraX2 = 2;
    CAntRes r;
    ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
    EXPECT_NEAR(r.Ep.UraBetaDeg, b.beta, 5e-7);
    EXPECT_NEAR(r.Ep.UraXw, b.xw, 1e-12);
  }
}

// The case keeps the face and the seismic terms its earth pressure took, as
// its chapter prints them. The reference wall: face from the foot (2, 0) up
// 4 m, vertical (α 0), toe at the origin; φ 30°, δ 20° / 15°, kh 0.2 in the
// seismic state: θ = atan 0.2 = 0.19739556 rad (11.3099°). Water 1.5 m above
// the foot is under the face; 5 m is above it, so the face's 4 m. A 1:1.5
// slope (i = 33.69° > φ) makes the coefficient take δ = φ = 30°.
TEST(CalcDoatsuCase, CaseKeepsTheFaceAndSeismicTermsItTook) {
  struct Row {
    const char* name;
    int16_t doatsu, state, slope;
    double wl;
    double kh, theta, hw, delta, deltaKa;
  };
  const double th = 0.19739556;
  const Row rows[] = {
      {.name = "Coulomb, water on the face",
       .doatsu = 0,
       .state = 0,
       .slope = 0,
       .wl = 1.5,
       .kh = 0,
       .theta = 0,
       .hw = 1.5,
       .delta = 20,
       .deltaKa = 20},
      {.name = "Coulomb seismic, water above the face",
       .doatsu = 0,
       .state = 1,
       .slope = 0,
       .wl = 5,
       .kh = 0.2,
       .theta = th,
       .hw = 4,
       .delta = 15,
       .deltaKa = 15},
      {.name = "Coulomb, backfill steeper than phi",
       .doatsu = 0,
       .state = 0,
       .slope = 1,
       .wl = 0,
       .kh = 0,
       .theta = 0,
       .hw = 0,
       .delta = 20,
       .deltaKa = 30},
      {.name = "wedge seismic",
       .doatsu = 1,
       .state = 1,
       .slope = 0,
       .wl = 0,
       .kh = 0.2,
       .theta = th,
       .hw = 0,
       .delta = 0,
       .deltaKa = 0},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = GravityWall();
    d->Doatsu = x.doatsu;
    d->UragomeType = x.slope;
    d->UraN = 1.5;
    CAntRes r;
    r.Ep.dist = 9;  // an earlier run's: a new run starts the record afresh
    ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d), .state = x.state, .wl = x.wl}, r));
    const EpRecord& e = r.Ep;
    EXPECT_EQ(e.state, x.state);
    EXPECT_EQ(e.kh, x.kh);
    EXPECT_NEAR(e.thetaRad, x.theta, 5e-9);
    EXPECT_TRUE(e.formed);
    EXPECT_NEAR(e.H, 4, 1e-12);
    EXPECT_NEAR(e.x0, 2, 1e-12);
    EXPECT_NEAR(e.y0, 0, 1e-12);
    EXPECT_EQ(e.toeX, 0);
    EXPECT_EQ(e.toeY, 0);
    EXPECT_EQ(e.dist, 0);
    EXPECT_NEAR(e.hw, x.hw, 1e-12);
    EXPECT_NEAR(e.deltaDeg, x.delta, 1e-12);
    EXPECT_NEAR(e.deltaKaDeg, x.deltaKa, 1e-12);
    // The stored point lies on that face (Y_P = H/3 for the wedge).
    if (x.doatsu == 1) {
      EXPECT_NEAR(r.GoverningThrust().Pay - e.y0, e.H / 3, 1e-12);
      // The wedge keeps the coefficient its angle came from.
      ASSERT_TRUE(r.Kusabi(0));
      EXPECT_EQ(r.Kusabi(0)->seismicCoefficient, 0.2);
      EXPECT_NEAR(r.Kusabi(0)->fKh, th, 5e-9);
    }
  }
}

// A case whose wall the back ground does not reach (it starts at the base)
// forms no face: an earlier run's is not left standing.
TEST(CalcDoatsuCase, UnloadedCaseKeepsNoFace) {
  for (int16_t doatsu : {0, 1}) {
    SCOPED_TRACE(doatsu);
    auto d = GravityWall();
    d->Doatsu = doatsu;
    CAntRes r;
    ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d), .state = 1}, r));
    ASSERT_TRUE(r.Ep.formed);
    d->UraHd = 4;
    ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d), .state = 1}, r));
    EXPECT_FALSE(r.Ep.formed);
    EXPECT_EQ(r.Ep.H, 0);
    EXPECT_EQ(r.Ep.x0, 0);
    EXPECT_EQ(r.GoverningThrust().Pa, 0);
  }
}

TEST(CalcDoatsuCase, TrialWedgeReproducesCoulomb) {
  struct C {
    const char* what;
    int16_t state;
    double wl, expected;
  };
  const C cases[] = {
      {"dry", 0, 0, kKa30_20 * 144},
      {"seismic", 1, 0, kKa30_15_kh02 * 144},
      {"water 1.5 m", 0, 1.5, kKa30_20 * (18 * (16 - 2.25) + 9 * 2.25) / 2},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = GravityWall();
    d->Doatsu = 1;
    CAntRes r;
    ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d), .state = c.state, .wl = c.wl}, r));
    EXPECT_NEAR(r.GoverningThrust().Pa, c.expected, 1e-4 * c.expected);
    // Trial wedge: point at a third of the face, Ka back-calculated.
    EXPECT_NEAR(r.GoverningThrust().Pay, 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(r.GoverningThrust().Pax, 2, 1e-12);
    EXPECT_NEAR(r.Ep.Ka, 2 * r.GoverningThrust().Pa / (16 * 18), 1e-12);
    ASSERT_TRUE(r.Kusabi(0));
    EXPECT_FALSE(r.Kusabi(1));
    const double psi = (c.state == 0 ? 20 : 15) * kD;
    EXPECT_NEAR(r.GoverningThrust().Pah, r.GoverningThrust().Pa * std::cos(psi), 1e-9);
    // The trial file holds the last pass (11 trials) under KUSABI00.
    EXPECT_EQ(d->TempFile("KUSABI00"), r.Kusabi(0)->TempFile);
    EXPECT_EQ(KusabiRecordCount(r.Kusabi(0)->TempFile), 11);
  }
}

TEST(CalcDoatsuCase, FixedSlipAngleGivesOneTrialAndKeepsTheFile) {
  auto d = GravityWall();
  d->Doatsu = 1;
  auto r = d->AntRes(0, 0);
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, *r));
  const std::string oldFile = r->Kusabi(0)->TempFile;
  const std::string oldBytes = ReadAll(oldFile);
  ASSERT_EQ(oldBytes.size(), 11u * 500u);
  r->Kusabi(0)->bChgOmg = -1;
  r->Kusabi(0)->fChgOmg = 35;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, *r));
  auto k = r->Kusabi(0);
  // W = 18 * 4 * 4 cot35 / 2; Pa = W sin5 / cos(-15).
  EXPECT_NEAR(k->fPa, 18.556152814914288, 1e-9);
  EXPECT_NEAR(r->GoverningThrust().Pa, 18.556152814914288, 1e-9);
  EXPECT_NE(k->bChgOmg, 0);
  EXPECT_EQ(k->fChgOmg, 35);
  EXPECT_NE(k->TempFile, oldFile);
  // The earlier search's trials were copied; the old file went with its record.
  EXPECT_EQ(ReadAll(k->TempFile), oldBytes);
  EXPECT_FALSE(PathExistsNoFollow(oldFile));
}

TEST(CalcDoatsuCase, SwitchingToCoulombDeletesTrialFiles) {
  auto d = GravityWall();
  d->Doatsu = 1;
  CAntRes r;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  const std::string file = r.Kusabi(0)->TempFile;
  ASSERT_TRUE(PathExistsNoFollow(file));
  d->Doatsu = 0;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  EXPECT_FALSE(r.Kusabi(0));
  EXPECT_FALSE(PathExistsNoFollow(file));
}

// The soil on a cut face 1:0.5 from the heel of the vertical back (theta =
// atan 2), W = 18 * 4 * 2 / 2 = 72, under road earthworks (δ1 10°). Along
// the cut face: Pa = W sin(theta - 20)/cos(theta - 40) = 53.95264, its block
// pressed on the face, N = W cos(theta) + Pa sin(theta - 20) > 0. The two
// parts' limit leaves the block in front of the vertical through the heel
// nothing to weigh, so the thrust E the block on the cut face passes on must
// reach the wall through it: Pa = E cos(w - 30 - 10)/cos(w - 30 - 20), and
// its plane carries N0 = -E sin(w - 10) + Pa sin(w - 20) = E (-sin(w - 10) +
// sin(w - 20) cos(w - 40)/cos(w - 50)), below 0 on every plane from 0 to
// theta (-0.23 E at 30°, -0.16 E at 63°): the wall's friction lifts that
// sliver more than the friction between the blocks drags it down, and it
// cannot stand. The plane along the cut face is the cut-face wedge; the
// backfill's wedge from 63.43 deg up, best at its lower bound, 40.78745.
// The planes steeper than the cut face never meet it, so the cut-face
// method searches them too and takes the larger wedge, as the other does.
TEST(CalcDoatsuCase, CutSlopeAtTheHeel) {
  const double theta = std::atan(2.0);
  for (double w : {0.0, 30.0, 63.0}) {
    const double r = std::cos((w - 40) * kD) / std::cos((w - 50) * kD);
    EXPECT_LT(-std::sin((w - 10) * kD) + std::sin((w - 20) * kD) * r, -0.1) << w;
  }
  EXPECT_GT(72 * std::cos(theta) + 53.95263512890572 * std::sin(theta - 20 * kD), 0);
  auto d = GravityWall();
  d->Sisin = static_cast<int32_t>(Guideline::kRoadEarthworks);  // takes δ1
  d->Doatsu = 1;
  d->BackType = 1;
  d->KiriD = 0;
  for (int32_t kd : {0, 1}) {
    SCOPED_TRACE(kd);
    d->KiriDoatsu = kd;
    CAntRes r;
    ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
    ASSERT_TRUE(r.Kusabi(0) && r.Ep.heelOther);
    EXPECT_FALSE(r.Kusabi(0)->twoPartsAtHeel);
    EXPECT_NEAR(r.Kusabi(0)->fPa, 53.95263512890572, 1e-9);
    EXPECT_EQ(r.Kusabi(0)->TempFile, "");  // single trial, no file
    // The two parts' search left every plane out, and keeps its empty file.
    EXPECT_TRUE(r.Ep.heelOther->twoPartsAtHeel);
    EXPECT_TRUE(KusabiNoForce(*r.Ep.heelOther));
    EXPECT_GT(r.Ep.heelOther->cannotStand, 0);
    EXPECT_NEAR(r.GoverningThrust().Pa, 53.95263512890572, 1e-9);
    ASSERT_TRUE(r.Kusabi(1));
    EXPECT_NEAR(r.Kusabi(1)->fPa, 40.787446234849924, 1e-9);
    EXPECT_NEAR(r.Kusabi(1)->fMinOmg, theta / kD, 1e-9);
    EXPECT_EQ(r.Kusabi(1)->fMaxOmg, 89);
    // The record: the cut face at the heel, its wedge the larger.
    EXPECT_EQ(r.Ep.cutFaceApart, std::optional<bool>(false));
    EXPECT_FALSE(r.Ep.backfillGoverns);
    EXPECT_FALSE(r.Ep.carry);
  }
}

TEST(CalcDoatsuCase, CutSlopeBehindTheHeel) {
  auto d = GravityWall();
  d->Doatsu = 1;
  d->BackType = 1;
  d->KiriD = 1;  // foot 1 m behind the heel, top at (5, 4)
  CAntRes r;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  ASSERT_TRUE(r.Kusabi(0));
  ASSERT_TRUE(r.Kusabi(1));
  EXPECT_NEAR(r.Kusabi(0)->fMaxOmg, std::atan(4.0 / 3.0) / kD, 1e-9);
  EXPECT_EQ(d->TempFile("KUSABI000"), r.Kusabi(0)->TempFile);
  EXPECT_EQ(d->TempFile("KUSABI010"), r.Kusabi(1)->TempFile);
  const double wedges = std::max(r.Kusabi(0)->fPa, r.Kusabi(1)->fPa);
  EXPECT_EQ(r.Ep.cutFaceApart, std::optional<bool>(true));
  EXPECT_EQ(r.Ep.backfillGoverns, r.Kusabi(1)->fPa > r.Kusabi(0)->fPa);
  // The cut face through the heel meets the ground at x 2 (the carry's d1),
  // and with it the soil on it slides along it, 72 sin(63.43 - 20)/
  // cos(63.43 - 40) = 53.95264 (the two parts there cannot stand, the
  // sliver having no weight), above the wedges' own. 1 m behind the heel the thrust carries
  // it: P = 53.95264 + (P' - 53.95264) sqrt(1 - ((1 - 2)/2)^2).
  ASSERT_TRUE(r.Ep.carry);
  const HeelCarry& c = *r.Ep.carry;
  EXPECT_NEAR(c.d, 1, 1e-12);
  EXPECT_NEAR(c.faceTopDistance, 2, 1e-9);
  EXPECT_NEAR(c.PaHeel, 53.95263512890572, 1e-9);
  EXPECT_EQ(c.PaWedges, wedges);
  EXPECT_LT(wedges, c.PaHeel);
  const double blend = 53.95263512890572 + (wedges - 53.95263512890572) * std::sqrt(0.75);
  EXPECT_NEAR(r.GoverningThrust().Pa, blend, 1e-9);
  // Under road earthworks, whose wedge of two blocks takes the friction
  // between them, the case is not computable without it; every other
  // guideline holds it at 0.
  d->KiriDlt = -1;
  ASSERT_NE(d->Sisin, 2);
  EXPECT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  d->Sisin = 2;
  StabStatus st = RunCase(*d, {.wall = Outline(*d)}, r);
  EXPECT_FALSE(st);
  EXPECT_EQ(st.reason, kEpReasonKiriDlt);
  EXPECT_EQ(r.GoverningThrust().Pa, 0);
  EXPECT_FALSE(r.Kusabi(0));
  EXPECT_FALSE(r.Kusabi(1));
}

TEST(CalcDoatsuCase, BackFaceWithoutHeight) {
  // Backfill surface dropped to the heel: the face has no height, the wall
  // retains nothing and carries no earth pressure (no formula, no wedge); a
  // drop past the heel is refused, and the record keeps why. Neither leaves
  // an earlier result behind.
  for (int32_t method : {0, 1}) {
    for (double drop : {4.0, 4.5}) {
      SCOPED_TRACE(std::to_string(method) + " " + std::to_string(drop));
      auto d = GravityWall();
      d->Doatsu = method;
      d->UraHd = drop;
      CAntRes r;
      r.FaceThrust().Pa = 12;
      r.Ep.Qd = 3;
      r.Ep.reason = "an earlier run's";
      StabStatus st = RunCase(*d, {.wall = Outline(*d)}, r);
      EXPECT_EQ(static_cast<bool>(st), drop == 4.0);
      if (drop != 4.0) {
        EXPECT_EQ(st.reason, GroundBelowBaseReason(*d, Outline(*d)));
      }
      EXPECT_EQ(r.Ep.reason, st.reason);
      EXPECT_EQ(r.GoverningThrust().Pa, 0);
      EXPECT_EQ(r.GoverningThrust().Pah, 0);
      EXPECT_EQ(r.Ep.Qd, 0);
      EXPECT_FALSE(r.Kusabi(0));
    }
  }
  // A driver handed such a face refuses it rather than weigh a wedge of no
  // height or run a formula over a negative one.
  auto d = GravityWall();
  const KutaiOutline wall = Outline(*d);
  const std::vector<DPoint> flat = {{2, 1}, {2, 1}, {100002, 1}};
  const std::vector<DPoint> below = {{2, 1}, {2, 0.5}, {100002, 0.5}};
  for (const auto* pts : {&flat, &below}) {
    const EpDriverInput in{.wall = wall, .pts = *pts, .count = 3, .n = 1, .base = 1};
    std::shared_ptr<CKusabiRes> holder;
    EXPECT_EQ(CalcKusabiMori(*d, in, holder).status.reason, kEpReasonNoLoadedFace);
    EXPECT_EQ(CalcCoulomb(*d, in).status.reason, kEpReasonNoLoadedFace);
    KusabiPair K{};
    EXPECT_EQ(CalcKusabiMxwUpper(*d, in, K).status.reason, kEpReasonNoLoadedFace);
  }
}

TEST(CalcDoatsuCase, BlankSoilAngleRefusesTheCase) {
  // A seismic wall-friction angle left blank in a file: the seismic case is
  // refused with the reason, which its record keeps, never computed with
  // -1.7e10 degrees (which gave a negative K_A); the normal case is untouched.
  for (int32_t method : {0, 1}) {
    SCOPED_TRACE(method);
    auto d = GravityWall();
    d->Doatsu = method;
    d->Setdelt(1, kNullDouble);
    CAntRes r;
    r.FaceThrust().Pa = 12;
    StabStatus st = RunCase(*d, {.wall = Outline(*d), .state = 1}, r);
    EXPECT_FALSE(st);
    EXPECT_EQ(st.reason, kEpReasonNoSoilAngle);
    EXPECT_EQ(r.Ep.reason, kEpReasonNoSoilAngle);
    EXPECT_EQ(r.GoverningThrust().Pa, 0);
    const KutaiOutline wall = Outline(*d);
    const SecDoatsuResult f = CalcSecDoatsu(*d, {.wall = wall, .state = 1, .y = 1.0});
    EXPECT_FALSE(f);
    EXPECT_EQ(f.PH, 0);
    EXPECT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
    EXPECT_GT(r.GoverningThrust().Pa, 0);
    EXPECT_EQ(r.Ep.reason, "");
  }
}

TEST(CalcDoatsuCase, BlankCutFaceFrictionRefusesTheWedge) {
  // A cut back ground whose friction angle on the cut face was left blank in
  // a file: the wedges would slide on -1.7e10 degrees; the case is refused.
  auto d = GravityWall();
  d->Doatsu = 1;
  d->BackType = 1;
  d->KiriD = 0.5;
  d->KiriN = 0.5;
  d->Cd = 0;
  d->Deltd = kNullDouble;
  CAntRes r;
  StabStatus st = RunCase(*d, {.wall = Outline(*d)}, r);
  EXPECT_FALSE(st);
  EXPECT_EQ(st.reason, kEpReasonNoCutFace);
  EXPECT_EQ(r.Ep.reason, kEpReasonNoCutFace);
  EXPECT_EQ(r.GoverningThrust().Pa, 0);
  d->Deltd = 20;
  EXPECT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  EXPECT_GT(r.GoverningThrust().Pa, 0);
}

TEST(CoulombKa, AnglesNoWallCanHaveGiveNoCoefficient) {
  // phi 30, delta 20, alpha 60, theta 35 deg: theta > phi leaves the root term
  // at 1 and cos(alpha + delta + theta) < 0 gives K_A = cos^2 65 /
  // (cos 35 cos^2 60 cos 115) = -2.06.
  const double deg = kCalcDegToRad;
  EXPECT_FALSE(TryCoulombKa(30 * deg, 20 * deg, 60 * deg, 0, 35 * deg));
}

TEST(CalcDoatsuCase, NoWedgeIsNotAResult) {
  // A slope 1:2 (26.6 deg, flatter than phi 30) searched first; then a slope
  // 1:0.5 (63.4 deg) and a user slip angle of 50 deg: the slip line never
  // reaches the ground, so there is no wedge and no earth pressure to report.
  auto d = GravityWall();
  d->Doatsu = 1;
  d->UragomeType = 1;
  d->UraN = 2;
  auto r = d->AntRes(0, 0);
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, *r));
  d->UraN = 0.5;
  r->Kusabi(0)->bChgOmg = -1;
  r->Kusabi(0)->fChgOmg = 50;
  StabStatus st = RunCase(*d, {.wall = Outline(*d)}, *r);
  EXPECT_FALSE(st);
  // The reason says why: the plane at the user's angle stays under the slope.
  EXPECT_EQ(st.reason, std::string(kEpReasonNoWedge) +
                           "指定したすべり角 50.00° のすべり面は、背面の地表面に達しません。");
  EXPECT_EQ(r->GoverningThrust().Pa, 0);
  EXPECT_EQ(r->GoverningThrust().Pah, 0);
  // The wedge at that angle keeps no force.
  EXPECT_TRUE(IsNullValue(r->Kusabi(0)->fPa));
  // The user's angle stays on record, so another angle can be tried.
  ASSERT_TRUE(r->Kusabi(0));
  EXPECT_EQ(r->Kusabi(0)->fChgOmg, 50);

  // A trial-wedge case whose record holds no computed wedge has no angles.
  d->UragomeType = 0;
  d->Doatsu = 0;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, *r));
  EXPECT_FALSE(r->Kusabi(0));
}

TEST(OogataBlend, ElliptingToTheEmbankmentWedge) {
  EXPECT_EQ(OogataBlend(30, 40, 0, 2), 30);
  EXPECT_NEAR(OogataBlend(30, 40, 1, 2), 30 + 10 * std::sqrt(0.75), 1e-12);
  EXPECT_EQ(OogataBlend(30, 40, 2, 2), 40);
  // Beyond d1 the natural ground no longer acts: the embankment wedge, never
  // a root of a negative.
  EXPECT_EQ(OogataBlend(30, 40, 3, 2), 40);
  EXPECT_EQ(OogataBlend(30, 40, 5, 2), 40);
  // Without a d1 the larger of the two, a tie the wedge at the heel.
  EXPECT_EQ(OogataBlend(30, 40, 5, 0), 40);
  EXPECT_EQ(OogataBlend(40, 30, 0, 0), 40);
  EXPECT_FALSE(OogataTakesPa1(30, 30, 0, 0));
}

TEST(CalcDoatsuCase, LargeBlockBlend) {
  auto d = GravityWall();
  d->Doatsu = 1;
  d->BackType = 1;
  d->Sisin = 3;
  d->KiriD = 0;
  CAntRes r;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  ASSERT_TRUE(r.Kusabi(0));
  ASSERT_TRUE(r.Kusabi(1));
  // d1 from the embankment wedge's far end against the cut line 1:0.5.
  const auto& k0 = *r.Kusabi(0);
  EXPECT_NEAR(r.Ep.D1, (k0.fCrossX - 2) - (k0.fCrossY - 0) * 0.5, 1e-12);
  EXPECT_NEAR(k0.fPa, kKa30_20 * 144, 1e-4 * k0.fPa);
  // d = 0: the wedge at the natural-ground angle with the backfill's phi.
  EXPECT_NEAR(r.Kusabi(1)->fPa, 40.787446234849924, 1e-9);
  EXPECT_NEAR(r.GoverningThrust().Pa, 40.787446234849924, 1e-9);
  EXPECT_EQ(d->TempFile("KUSABI00"), k0.TempFile);
  // The record says what the case took: the blend, whose ellipse at d = 0
  // gives the wedge at the heel itself.
  ASSERT_TRUE(r.Ep.chosen);
  EXPECT_EQ(r.Ep.chosen->mechanism, EpMechanism::kWedgeLargeBlock);
  EXPECT_TRUE(r.Ep.blended);
  // Half way to d1.
  const double d1 = r.Ep.D1;
  d->KiriD = d1 / 2;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  EXPECT_NEAR(r.GoverningThrust().Pa,
              40.787446234849924 + (r.Kusabi(0)->fPa - 40.787446234849924) * std::sqrt(0.75), 1e-9);
  EXPECT_TRUE(r.Ep.blended);
  // Far behind: the embankment wedge, no blend.
  d->KiriD = 5 * d1;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  EXPECT_DOUBLE_EQ(r.GoverningThrust().Pa, r.Kusabi(0)->fPa);
  EXPECT_FALSE(r.Ep.blended);
}

// Mixed wall by hand: lower back face x = 1 from y 0 to 2, upper (virtual)
// back face from (1, 2) to (1, 5), horizontal backfill.
KutaiOutline MixedOutline() {
  KutaiOutline w{.wall = WallKind::kMixed};
  w.points[3] = {1, 2};
  w.points[4] = {1, 0};
  w.points[9] = {1, 5};
  w.points[10] = {1, 2};
  return w;
}

// The case only reads the document: it hands its wedge's trial file back,
// and nothing is written or registered until the run writes it.
TEST(CalcDoatsuCase, TheRunWritesTheTrialFileTheCaseHandsBack) {
  auto d = GravityWall();
  d->Doatsu = 1;
  CAntRes r;
  DoatsuCaseResult e = CalcDoatsuCase(*d, {.wall = Outline(*d)}, r);
  ASSERT_TRUE(e);
  ASSERT_EQ(e.trials.size(), 1u);
  EXPECT_EQ(e.trials[0].key, "KUSABI00");
  EXPECT_EQ(e.trials[0].wedge, r.Kusabi(0));
  EXPECT_FALSE(e.trials[0].earlier);
  EXPECT_EQ(e.trials[0].search.count, 11);  // the last pass
  EXPECT_TRUE(r.Kusabi(0)->TempFile.empty());
  EXPECT_EQ(d->TempFileCount(), 0);

  ASSERT_TRUE(SaveKusabiTrials(*d, e.trials, e.status));
  EXPECT_TRUE(e.trials.empty());
  EXPECT_EQ(d->TempFile("KUSABI00"), r.Kusabi(0)->TempFile);
  EXPECT_EQ(KusabiRecordCount(r.Kusabi(0)->TempFile), 11);
}

// A run that keeps no trials (the water-level search's quiet runs) stores
// the same wedges, owning no file; the others keep one per wedge.
TEST(CalcDoatsuCase, WithoutKeepTrialsTheWedgesOwnNoFile) {
  for (bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    auto d = GravityWall();
    d->Doatsu = 1;
    CAntRes r;
    ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d), .keepTrials = keep}, r));
    ASSERT_TRUE(r.Kusabi(0));
    EXPECT_NEAR(r.GoverningThrust().Pa, kKa30_20 * 144,
                1e-4 * r.GoverningThrust().Pa);  // ½·18·4²·Ka either way
    EXPECT_EQ(r.Kusabi(0)->TempFile.empty(), !keep);
    EXPECT_EQ(d->TempFile("KUSABI00").empty(), !keep);

    // Both parts of a mixed wall.
    d->SetWallType(3);
    const KutaiOutline wall = MixedOutline();
    CAntRes r0, r1;
    UpperWallHandover upper;
    ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall, .keepTrials = keep}, upper, r0));
    ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall, .part = 1, .keepTrials = keep}, upper, r1));
    for (const CAntRes* x : {&r0, &r1}) {
      ASSERT_TRUE(x->Kusabi(0));
      EXPECT_EQ(x->Kusabi(0)->TempFile.empty(), !keep);
    }
  }
}

TEST(MixedWall, UpperAndLowerWedges) {
  auto d = GravityWall();
  d->SetWallType(3);
  d->Doatsu = 1;
  const KutaiOutline wall = MixedOutline();
  std::vector<DPoint> up = {{1, 2}, {1, 5}, {100001, 5}};
  KusabiPair K{};
  EpDriverResult e = CalcKusabiMxwUpper(*d, {.wall = wall, .pts = up, .count = 3, .n = 1}, K);
  ASSERT_TRUE(SaveKusabiTrials(*d, e.trials, e.status));
  double Pa = e.Pa, x = e.x, y = e.y;
  // H = 3: Coulomb 0.5 * 18 * 9 * Ka; point at a third of the segment.
  EXPECT_NEAR(Pa, kKa30_20 * 81, 1e-4 * Pa);
  EXPECT_NEAR(y, 3, 1e-12);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_EQ(d->TempFile("KUSABI000"), K[0]->TempFile);
  // The range offered for a slip angle of the user's is the one searched.
  EXPECT_NEAR(K[0]->fMinOmg, 30, 1e-9);
  EXPECT_EQ(K[0]->fMaxOmg, 89);

  // Lower wall carries the upper thrust (alpha 0): the whole 5 m wedge minus it.
  std::vector<DPoint> low = {{1, 0}, {1, 2}, {1, 5}, {100001, 5}};
  KusabiPair L{};
  const double PaU = kKa30_20 * 81;
  e = CalcKusabiMxwLower(*d, {.wall = wall, .pts = low, .count = 4, .n = 2, .PaU = PaU}, L);
  ASSERT_TRUE(SaveKusabiTrials(*d, e.trials, e.status));
  Pa = e.Pa;
  x = e.x;
  y = e.y;
  EXPECT_NEAR(Pa, kKa30_20 * 225 - PaU, 1e-4 * Pa);
  // h1 = 2, h2 = 3: y = (9 + 2)(2/3)/(2 + 6).
  EXPECT_NEAR(y, 11.0 / 12.0, 1e-12);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_EQ(d->TempFile("KUSABI010"), L[0]->TempFile);
}

// The lower wall's thrust height over the foot of its back face, by hand.
TEST(MixedWall, LowerThrustHeight) {
  struct Case {
    const char* name;
    double h1, h2, y;
  };
  const Case cases[] = {
      // No soil above the joint: a triangle, h1/3 = 3/3.
      {"triangle", 3, 0, 1.0},
      // (3·1.5 + 1)·(1/3)/(1 + 3) = 5.5/12: the load from above lowers it
      // towards h1/2.
      {"trapezoid", 1, 1.5, 5.5 / 12},
      // 2 + 2·(-1) = 0: no height to divide, the foot itself.
      {"zero divisor", 2, -1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(MxwLowerThrustHeight(c.h1, c.h2), c.y, 1e-12);
  }
}

TEST(MixedWall, CoulombUpperHandsItsThrustDown) {
  // Upper back face from its foot P10 (1, 2) to P9 (0.7, 5): alpha = atan 0.1,
  // whose coefficient is 0.3405776 by the independent wedge maximum.
  // Surcharge 10: Pa = Ka (10*3 + 18*9/2) = Ka * 111, moment Ka (30*1.5 +
  // 81*1) = Ka * 126, so the point is 126/111 above the foot, on the face.
  auto d = GravityWall();
  d->SetWallType(3);
  d->Doatsu = 0;
  d->nAutoMobile = 0;
  d->AutoLoad = 10;
  d->AutoPos = 0;
  d->pCase(0)->nAutoMobil = 1;
  KutaiOutline wall = MixedOutline();
  wall.points[9] = {0.7, 5};
  CAntRes r0, r1;
  UpperWallHandover upper;
  ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall}, upper, r0));
  EXPECT_NEAR(r0.Ep.Ka, 0.3405776, 1e-6);
  EXPECT_NEAR(r0.GoverningThrust().Pa, 0.3405776 * 111, 1e-4);
  EXPECT_NEAR(r0.GoverningThrust().Pay, 2 + 126.0 / 111.0, 1e-9);
  EXPECT_NEAR(r0.GoverningThrust().Pax, 1 - 0.1 * 126.0 / 111.0,
              1e-12);  // on the face at its height
  EXPECT_NEAR(upper.alpha, std::atan(0.1), 1e-15);
  EXPECT_EQ(upper.Pa, r0.GoverningThrust().Pa);
  EXPECT_NEAR(r0.GoverningThrust().Pah, r0.GoverningThrust().Pa * std::cos(20 * kD + upper.alpha),
              1e-12);
  // The seismic state takes delta 15 and the seismic angle theta = atan 0.2,
  // as every other wall: phi 30, alpha atan 0.1 (5.7106°),
  // A = sqrt(sin(phi + delta) sin(phi - theta) / (cos(alpha + delta + theta)
  // cos alpha)) = 0.5182515, Ka = cos^2(phi - alpha - theta) / (cos theta
  // cos^2 alpha cos(alpha + delta + theta) (1 + A)^2) = 0.5004343 (without
  // theta it was 0.3433736, far on the unsafe side).
  CAntRes rs;
  UpperWallHandover seismic;
  ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall, .state = 1}, seismic, rs));
  EXPECT_NEAR(rs.Ep.Ka, 0.5004343, 1e-6);
  EXPECT_NEAR(rs.Ep.thetaRad, std::atan(0.2), 1e-15);

  // The lower wall always takes the trial wedge and carries the thrust.
  ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall, .part = 1}, upper, r1));
  ASSERT_TRUE(r1.Kusabi(0));
  EXPECT_EQ(r1.Kusabi(0)->nMix, 1);
  EXPECT_EQ(r1.Kusabi(0)->fPaU, upper.Pa);
  EXPECT_EQ(r1.Kusabi(0)->fAlphaU, upper.alpha);
  // Coefficient of the part of a triangle over H 5 below h2 3: 2 Pa / (18 (25 - 9)).
  EXPECT_NEAR(r1.Ep.Ka, 2 * r1.GoverningThrust().Pa / (16 * 18), 1e-12);
  EXPECT_EQ(d->TempFile("KUSABI010"), r1.Kusabi(0)->TempFile);
}

// The upper wall's own back face carries its Coulomb pressure, whatever the
// lower wall's top behind it: with the back top corner P3 moved to (1.6, 1.8)
// the line P3-P9 leans at atan((1.6 - 0.7)/3.2) = 15.71°, yet the face from
// P10 (1, 2) to P9 (0.7, 5) keeps alpha = atan 0.1 and K_A 0.3405776 (the
// case above), and that angle is the one handed to the lower wall.
TEST(MixedWall, CoulombUpperTakesItsOwnBackFace) {
  auto d = GravityWall();
  d->SetWallType(3);
  d->Doatsu = 0;
  KutaiOutline wall = MixedOutline();
  wall.points[9] = {0.7, 5};
  wall.points[3] = {1.6, 1.8};
  CAntRes r0;
  UpperWallHandover upper;
  ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall}, upper, r0));
  EXPECT_NEAR(upper.alpha, std::atan(0.1), 1e-15);
  EXPECT_NEAR(r0.Ep.Ka, 0.3405776, 1e-6);
  EXPECT_NEAR(r0.Ep.alphaRad, std::atan(0.1), 1e-15);
  const std::optional<double> a = MxwUpperThrustAngle(*d, wall, r0);
  ASSERT_TRUE(a);
  EXPECT_NEAR(*a, std::atan(0.1), 1e-15);
}

// Each part of a mixed wall keeps the face its pressure took. MixedOutline
// with the front at (0.5, 5) and the block face 1:0.1: the upper wall is
// checked on the level of its back foot P10 (1, 2), from the front carried
// down to it, x = 0.5 − (5 − 2)·0.1 = 0.2; its face rises 5 − 2 = 3 m from
// P10. The lower wall's face is its own back from (1, 0) up to the joint,
// 2 m, measured from the origin. The upper wall's Coulomb formula and its
// wedge both take θ = atan 0.2.
TEST(MixedWall, EachPartKeepsTheFaceItsPressureTook) {
  struct Row {
    const char* name;
    int16_t doatsu, part;
    double theta, H, x0, y0, toeX, toeY;
  };
  const double th = 0.19739556;
  const Row rows[] = {
      {.name = "upper Coulomb",
       .doatsu = 0,
       .part = 0,
       .theta = th,
       .H = 3,
       .x0 = 1,
       .y0 = 2,
       .toeX = 0.2,
       .toeY = 2},
      {.name = "upper wedge",
       .doatsu = 1,
       .part = 0,
       .theta = th,
       .H = 3,
       .x0 = 1,
       .y0 = 2,
       .toeX = 0.2,
       .toeY = 2},
      {.name = "lower wedge",
       .doatsu = 1,
       .part = 1,
       .theta = th,
       .H = 2,
       .x0 = 1,
       .y0 = 0,
       .toeX = 0,
       .toeY = 0},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto d = GravityWall();
    d->SetWallType(3);
    d->Doatsu = x.doatsu;
    d->BlkN = 0.1;
    KutaiOutline wall = MixedOutline();
    wall.points[2] = {0.5, 5};
    CAntRes r0, r1;
    UpperWallHandover upper;
    ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall, .state = 1}, upper, r0));
    ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall, .state = 1, .part = 1}, upper, r1));
    const CAntRes& r = x.part == 0 ? r0 : r1;
    const EpRecord& e = r.Ep;
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.kh, 0.2);
    EXPECT_NEAR(e.thetaRad, x.theta, 5e-9);
    EXPECT_TRUE(e.formed);
    EXPECT_NEAR(e.H, x.H, 1e-12);
    EXPECT_NEAR(e.x0, x.x0, 1e-12);
    EXPECT_NEAR(e.y0, x.y0, 1e-12);
    EXPECT_NEAR(e.toeX, x.toeX, 1e-12);
    EXPECT_NEAR(e.toeY, x.toeY, 1e-12);
    // The upper wall's point a third of its face up (the Coulomb resultant of
    // a dry level backfill too): 2 + 3/3 = 3.
    if (x.part == 0) {
      EXPECT_NEAR(r.GoverningThrust().Pay, 3, 1e-12);
    }
  }
}

// The lower wall's coefficient is taken over the height its thrust acts on.
// Vertical backs, level backfill, no surcharge (MixedOutline): the upper wall
// takes Pa = ½·18·Ka·9 and the lower wall the rest of the whole 5 m wedge,
// ½·18·Ka·(25 − 9) = 144 Ka, with Ka = 0.297314 (φ 30, δ 20). Both back
// out to 0.297; over the lower wall's own 2 m the lower thrust would read
// 2·144·0.297/(18·4) = 1.189, the soil behind the upper wall taken for a
// coefficient.
TEST(MixedWall, LowerWallCoefficientIsTakenOverTheHeightItsThrustActsOn) {
  auto d = GravityWall();
  d->SetWallType(3);
  d->Doatsu = 1;
  const KutaiOutline wall = MixedOutline();
  CAntRes r0, r1;
  UpperWallHandover upper;
  ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall}, upper, r0));
  EXPECT_NEAR(r0.GoverningThrust().Pa, kKa30_20 * 81, 1e-4 * r0.GoverningThrust().Pa);
  EXPECT_NEAR(r0.Ep.Ka, kKa30_20, 1e-5);
  ASSERT_TRUE(RunCaseMxw(*d, {.wall = wall, .part = 1}, upper, r1));
  EXPECT_NEAR(r1.GoverningThrust().Pa, kKa30_20 * 144, 1e-4 * r1.GoverningThrust().Pa);
  EXPECT_NEAR(r1.Ep.Ka, kKa30_20, 1e-5);
  EXPECT_LT(r1.Ep.Ka, 1);
  // The heights that placed the thrust, kept for the report: the lower back
  // 5 − 3 = 2 m under the 3 m of soil behind the upper wall.
  EXPECT_NEAR(r1.Ep.LowerBackH, 2, 1e-12);
  EXPECT_NEAR(r1.Ep.SoilAboveH, 3, 1e-12);
}

TEST(CalcDoatsuCase, CutFaceOutOfReachDropsTheOldWedge) {
  // First a cut wall whose cut-face wedge exists ...
  auto d = GravityWall();
  d->Doatsu = 1;
  d->BackType = 1;
  d->KiriD = 1;
  auto r = d->AntRes(0, 0);
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, *r));
  ASSERT_TRUE(r->Kusabi(0));
  const std::string oldFile = r->Kusabi(0)->TempFile;
  // ... then a backfill slope 1:1.8 (29.1 deg, flatter than phi 30) steeper
  // than the cut face 1:2 (26.6 deg): the cut face never reaches the ground,
  // so there is no cut-face wedge, and the earlier one must not take part in
  // the choice.
  d->UragomeType = 1;
  d->UraN = 1.8;
  d->KiriN = 2;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, *r));
  EXPECT_FALSE(r->Kusabi(0));
  ASSERT_TRUE(r->Kusabi(1));
  EXPECT_EQ(r->GoverningThrust().Pa, r->Kusabi(1)->fPa);
  EXPECT_FALSE(PathExistsNoFollow(oldFile));
  // The cut-face method has no cut-face wedge either; the planes steeper
  // than the cut face (26.6 deg) never meet it, and from phi up they form
  // the backfill's wedge, which both methods take.
  const double both = r->GoverningThrust().Pa;
  d->KiriDoatsu = 1;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, *r));
  EXPECT_FALSE(r->Kusabi(0));
  ASSERT_TRUE(r->Kusabi(1));
  EXPECT_NEAR(r->Kusabi(1)->fMinOmg, 30, 1e-9);
  EXPECT_EQ(r->GoverningThrust().Pa, both);
}

TEST(CalcDoatsuCase, LargeBlockWithoutTheHeelWedge) {
  // Natural ground at 26.6 deg (1:2) under a 29.1 deg backfill slope (1:1.8,
  // flatter than phi 30): no wedge at the natural-ground angle. atan(1/2) =
  // 26.57 deg from the heel stays under the 29.1 deg slope. The embankment
  // wedge's slip (phi 30 deg and up) ends within the natural ground's line
  // through the heel: d1 = 0, the blend has no distance to scale by, and of
  // the two wedges only the embankment's stands: its pressure is taken.
  auto d = GravityWall();
  d->Doatsu = 1;
  d->BackType = 1;
  d->Sisin = 3;
  d->UragomeType = 1;
  d->UraN = 1.8;
  d->KiriN = 2;
  CAntRes r;
  r.FaceThrust().Pa = 77;
  ASSERT_TRUE(RunCase(*d, {.wall = Outline(*d)}, r));
  EXPECT_EQ(r.Ep.D1, 0);
  EXPECT_FALSE(r.Kusabi(1));
  ASSERT_TRUE(r.Kusabi(0));
  EXPECT_EQ(r.GoverningThrust().Pa, KusabiAdoptedPa(r.Kusabi(0)->fPa));
  EXPECT_TRUE(r.Ep.backfillGoverns);
  EXPECT_FALSE(r.Ep.blended);
}

TEST(CalcSecDoatsu, CoulombAndWholeWallCoefficient) {
  auto d = GravityWall();
  d->Doatsu = 0;
  const KutaiOutline wall = Outline(*d);
  SecDoatsuResult f;
  const double y = 1;
  int16_t thrust = 0;
  // 3 m above the section: Pa = Ka * 18 * 9 / 2 at 1 + 1 = 2.
  f = CalcSecDoatsu(*d, {.wall = wall, .y = y, .thrust = thrust});
  ASSERT_TRUE(f);
  const double pa = kKa30_20 * 81;
  EXPECT_NEAR(f.PH, pa * std::cos(20 * kD), 1e-4);
  EXPECT_NEAR(f.PV, pa * std::sin(20 * kD), 1e-4);
  EXPECT_NEAR(f.MV, 2 * f.PV, 1e-12);
  EXPECT_NEAR(f.MH, 2 * f.PH, 1e-12);
  thrust = 1;
  f = CalcSecDoatsu(*d, {.wall = wall, .y = y, .thrust = thrust});
  ASSERT_TRUE(f);
  EXPECT_NEAR(f.PH, pa, 1e-4);
  EXPECT_EQ(f.PV, 0);
  EXPECT_EQ(f.MV, 0);
  // At the top: nothing above the section.
  const double top = 4;
  f = CalcSecDoatsu(*d, {.wall = wall, .y = top, .thrust = thrust});
  ASSERT_TRUE(f);
  EXPECT_EQ(f.PH, 0);

  // Trial wedge with the whole wall's Ka: a triangle over the 3 m.
  d->Doatsu = 1;
  d->SecDoatsu = 0;
  thrust = 0;
  // Without a wedge record of the case there are no angles: not computable.
  f = CalcSecDoatsu(*d, {.wall = wall, .y = y, .thrust = thrust});
  EXPECT_FALSE(f);
  EXPECT_EQ(f.status.reason, kEpReasonNoWedgeRecord);
  EXPECT_EQ(f.PH, 0);
  ASSERT_TRUE(RunCase(*d, {.wall = wall}, *d->AntRes(0, 0)));
  d->AntRes(0, 0)->Ep.Ka = 0.3;
  f = CalcSecDoatsu(*d, {.wall = wall, .y = y, .thrust = thrust});
  ASSERT_TRUE(f);
  EXPECT_NEAR(f.PH, 0.3 * 81 * std::cos(20 * kD), 1e-9);
  EXPECT_NEAR(f.MH, 2 * f.PH, 1e-12);
  // A case the run marked not computed (its Pa "-----") lends its sections no
  // coefficient, whatever its record still holds.
  d->AntRes(0, 0)->FaceThrust().Pa = kNullBox;
  f = CalcSecDoatsu(*d, {.wall = wall, .y = y, .thrust = thrust});
  EXPECT_FALSE(f);
  EXPECT_EQ(
      f.status.reason,
      "荷重ケースの土圧が求まっていないため、断面位置から上部に作用する土圧を計算できません。");
  EXPECT_EQ(f.PH, 0);
}

// GravityWall with a trial wedge worked above each stem section.
std::unique_ptr<CDocument> SectionWedgeWall() {
  auto d = GravityWall();
  d->Doatsu = 1;
  d->SecDoatsu = 1;
  return d;
}

TEST(CalcSecDoatsu, SectionWedgeLeavesNoFile) {
  auto d = SectionWedgeWall();
  const KutaiOutline wall = Outline(*d);
  SecDoatsuResult f;
  const double y = 1;
  const int16_t thrust = 1;
  f = CalcSecDoatsu(*d, {.wall = wall, .y = y, .thrust = thrust});
  ASSERT_TRUE(f);
  EXPECT_NEAR(f.PH, kKa30_20 * 81, 1e-4 * f.PH);
  EXPECT_NEAR(f.MH, 2 * f.PH, 1e-12);
  EXPECT_EQ(d->TempFile("KUSABI10"), "");
}

// What a section's check keeps beside its pressure, for the stem chapter:
// whether the back ground loads the section and the heights the pressure
// was taken over. Gravity wall, ground at 4: the section at 1 bears 3 m, the
// one at the top none (no method). Mixed wall (MixedOutline, ground at 5,
// lower wall's top at 2): its lower section at 0.5 bears h1 = 2 − 0.5 = 1.5
// on its own back and h2 = 5 − 2 = 3 above it.
TEST(CalcSecDoatsu, RecordKeepsTheGroundAndTheHeightsItTook) {
  auto d = SectionWedgeWall();
  const KutaiOutline wall = Outline(*d);
  CSecDoatsuRes rec;
  ASSERT_TRUE(CalcSecDoatsu(*d, {.wall = wall, .y = 1, .thrust = 1}, &rec));
  EXPECT_EQ(rec.loaded, std::optional<bool>(true));
  EXPECT_EQ(rec.method, CSecDoatsuRes::Method::kWedge);
  EXPECT_NEAR(rec.H, 3, 1e-12);
  ASSERT_TRUE(CalcSecDoatsu(*d, {.wall = wall, .y = 4, .thrust = 1}, &rec));
  EXPECT_EQ(rec.loaded, std::optional<bool>(false));
  EXPECT_EQ(rec.method, CSecDoatsuRes::Method::kNone);

  d->SetWallType(3);
  const KutaiOutline mixed = MixedOutline();
  const SecDoatsuInput in{
      .wall = mixed, .y = 0.5, .thrust = 1, .part = 1, .alphaURad = 0, .PaU = kKa30_20 * 81};
  ASSERT_TRUE(CalcSecDoatsuMxw(*d, in, &rec));
  EXPECT_EQ(rec.loaded, std::optional<bool>(true));
  EXPECT_EQ(rec.method, CSecDoatsuRes::Method::kLowerWedge);
  EXPECT_NEAR(rec.H, 1.5, 1e-12);
  EXPECT_NEAR(rec.SoilAboveH, 3, 1e-12);
}

// The Coulomb formula takes a held Ka, Qd and Qw as they are; without them
// it solves them (φ 30, δ 20, vertical back, no surcharge: kKa30_20, 0, 0).
// Pressures wholly horizontal, MH = PH·y of the point of action.
//   Gravity wall, section at 1 (H 3), Ka 0.5, Qd 2 held:
//     PH = 0.5 (2·3 + 18·9/2) = 3 + 40.5 = 43.5, about the section
//     3·1.5 + 40.5·1 = 45, so MH = 43.5·1 + 45 = 88.5;
//     solved: PH = 0.297314·81 at a third, MH = 2 PH.
//   Upper wall of a mixed wall, section at 3 (H 2), Ka 0.5, Qd 2, Qw 1 held:
//     PH = 0.5 (3·2 + 18·4/2) = 3 + 18 = 21, about the section
//     3·1 + 18·2/3 = 15, so MH = 21·3 + 15 = 78;
//     solved: PH = 0.297314·36, MH = PH (3 + 2/3).
TEST(CalcSecDoatsu, HeldCoefficientsReplaceTheSolvedOnes) {
  struct C {
    const char* what;
    bool mixed;
    std::optional<HeldCoefficients> held;
    double PH, MH;
  };
  const double solved = kKa30_20 * 81, solvedMxw = kKa30_20 * 36;
  const C cases[] = {
      {"single wall, held", false, HeldCoefficients{0.5, 2, 0}, 43.5, 88.5},
      {"single wall, solved", false, std::nullopt, solved, 2 * solved},
      {"upper wall, held", true, HeldCoefficients{0.5, 2, 1}, 21, 78},
      {"upper wall, solved", true, std::nullopt, solvedMxw, solvedMxw * (3 + 2.0 / 3)},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = GravityWall();
    d->Doatsu = 0;
    if (c.mixed) d->SetWallType(3);
    const KutaiOutline wall = c.mixed ? MixedOutline() : Outline(*d);
    const SecDoatsuInput in{.wall = wall, .y = c.mixed ? 3.0 : 1.0, .thrust = 1, .held = c.held};
    const SecDoatsuResult f = c.mixed ? CalcSecDoatsuMxw(*d, in) : CalcSecDoatsu(*d, in);
    ASSERT_TRUE(f);
    // kKa30_20 has six figures; the held sums are exact.
    const double tol = c.held ? 1e-9 : 1e-4;
    EXPECT_NEAR(f.PH, c.PH, tol * c.PH);
    EXPECT_NEAR(f.MH, c.MH, tol * c.MH);
  }
}

}  // namespace
}  // namespace norva
