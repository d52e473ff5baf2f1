// The trial wedge's search on the walls that showed it leaving its physics,
// each worked out by hand: a refusal where the planes searched reach the
// pole of the force polygon or the slope of an endless back ground, the
// largest force of every plane elsewhere (the hand wedge's 0.0005° scan,
// tests/hand_wedge.h, over the back and ground the wall's outline and
// inputs give).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/earth_pressure/ep_common.h"
#include "calc/earth_pressure/kusabi.h"
#include "calc/run/calc_antei.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "fuzz/document_pipeline.h"
#include "hand_wedge.h"
#include "report/earth_pressure/hand_loads.h"
#include "report/report_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr double kD = hand::kDeg;

// A wall of tests/fixtures, by its folder and name.
std::string Fixture(const std::string& path) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/" + path + ".nrv";
}

using hand::StateOf;
using hand::StripsOf;

// The hand wedge of case i's wall part: the back from the outline (the line
// 3-6 of a gravity wall; the lower wall's back 4-3, its top 3-10 and the
// upper wall's back 10-9 of a mixed wall) up to the ground UraHd below its
// top, the ground level or rising 1 : UraN from there, the soil of the state, and on the lower wall
// the thrust P1 the upper wall's result hands down at its wedge's back angle.
hand::Wall HandWallOf(const CDocument& d, int part, int32_t i) {
  const KutaiOutline p = MakeKutaiOutline(d, 0);
  const int16_t st = StateOf(d, i);
  // The ground meets the back UraHd below the top of the back.
  auto at = [](const DPoint& a, const DPoint& b, double y) {
    return DPoint{a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y};
  };
  hand::Wall h;
  if (part == 0) {
    h.back = {p.points[3], at(p.points[3], p.points[6], p.points[6].Y - d.UraHd)};
  } else {
    h.back = {p.points[4], p.points[3], p.points[10],
              at(p.points[10], p.points[9], p.points[9].Y - d.UraHd)};
    const std::shared_ptr<CAntRes> u = d.AntRes(0, i);
    h.P1 = u->GoverningThrust().Pa;
    // By Coulomb the upper wall's thrust bears on its own back P10-P9.
    h.alpha1 =
        u->Kusabi(0)
            ? u->Kusabi(0)->fAlpha / kD
            : -std::atan((p.points[9].X - p.points[10].X) / (p.points[9].Y - p.points[10].Y)) / kD;
  }
  const DPoint top = h.back.back();
  const double rise = d.UragomeType == 1 ? 1 / d.UraN : 0.0;
  h.ground = {top, {top.X + 100000, top.Y + 100000 * rise}};
  h.gamma = d.Gamb;
  h.phi = d.Fai;
  h.delta = d.delt(st);
  const DPoint a = h.back[0], b = h.back[1];
  h.alpha = -std::atan((b.X - a.X) / (b.Y - a.Y)) / kD;
  h.theta = st ? std::atan(d.Kh(1)) / kD : 0.0;
  h.c = d.C(st);
  h.strips = StripsOf(d, i, top.X);
  return h;
}

struct Row {
  const char* design;  // under tests/fixtures
  int part;
  int32_t caseIndex;
  // The hand maximum, and the earth pressure adopted from it (0 where it
  // pulls); refused rows have neither.
  double most, Pa;
  // Refused: the reason the run gives and the line the report prints in
  // place of the maximum.
  const char* reason;
  const char* printed;
};

// - seismic_wedge_face_68, case 2 (gravity, H 1.0, α 68°, φ 30°, δ 15°, θ
//   11.31°): the pole at 30 + 68 + 15 − 90 = 23.00°, above φ − θ = 18.69°;
//   it printed 288,570 kN/m at 23.00°.
// - seismic_wedge_face_63, case 2 (α 63.005°): the pole at 18.00°, below;
//   by hand 36.1607 at 23.53°.
// - mixed_lower_face_flat, lower wall, case 1 (α2 74.05°, δ 20°): the pole at
//   34.05° ≥ φ 30°; it printed 1425.30 kN/m from W 272.31.
// - mixed_lower_face_steep_enough, lower wall, case 1 (α2 60.26°): by hand
//   90.0908 at 50.38° (P1 15.696 at α1 −19.52° from the upper wall).
// - slope_just_above_limit, case 2: the slope β = φ − θ + 0.003°; it printed
//   171.72 at its first row, 18.821°, on a slip line 1,473 m long.
// - slope_just_below_limit, case 2 (β = φ − θ − 0.1°, a strip of 10 kN/m²
//   from 1 m to 11 m): by hand 162.8037 at 25.23°.
// - wedge_vertical_plane_jump, lower wall, case 1 (c 10, γ 17.1, φ 35.9°:
//   the crack 2.2905 m, the ground 2.35 m over the heel): P rises to the
//   vertical, where l = 2.35 − 2.2905 = 0.0595, W 18.9114 and P 14.1124 (it
//   printed l 0.000 and 14.60 there).
// - wedge_vertical_plane_drop, lower wall, case 2 (c 11.9, γ 16: the crack
//   2.5816 m, deeper than the 1.33 m over the heel, so every wedge is whole):
//   the largest force −5.4893 at 75.68° pulls and P_A is 0 (it printed 0.71
//   at 89.80° from rows that weighed soil below the heel).
const Row kRows[] = {
    {"inputs/seismic_wedge_face_68", 0, 1, 0, 0,
     "cos(ω－φ－α－δ) が、調べるすべり角の範囲にある ω = 23.00° で 0 になり、"
     "その付近で土圧の大きさが限りなく大きくなるため、最大主働土圧が定まりません。"
     "壁背面の傾き α（68.00°）、壁面摩擦角 δ（15.00°）、地震合成角 θ（11.31°）の和（94.31°）を"
     " 90° より小さくしてください。",
     "すべり角 ω = 23.00° で土圧の式の分母 cos(ω－φ－α－δ) が 0 となり、その付近で土圧の大きさが"
     "限りなく大きくなるため、最大主働土圧は定まらない（α＋δ＋θ = 94.31° が 90° 以上）。"},
    {"inputs/seismic_wedge_face_63", 0, 1, 36.1607, 36.1607, nullptr, nullptr},
    {"inputs/mixed_lower_face_flat", 1, 0, 0, 0,
     "ω = 34.05° で 0 になり、その付近で土圧の大きさが限りなく大きくなるため、最大主働土圧が"
     "定まりません。下部擁壁の背面の傾き α2（74.05°）と壁面摩擦角 δ（20.00°）の和（94.05°）を"
     " 90° より小さくしてください。",
     "すべり角 ω = 34.05° で土圧の式の分母 cos(ω－φ－α－δ) が 0 となり"},
    {"inputs/mixed_lower_face_steep_enough", 1, 0, 90.0908, 90.0908, nullptr, nullptr},
    {"designs/slope_just_above_limit", 0, 1, 0, 0, kEpReasonEndlessRise,
     "地表面が勾配 18.69° で限りなく続き、すべり角の下限 φ－θ = 18.69° 以上のため、"
     "すべり面が地表面に近づくほど土圧が大きくなり、最大主働土圧は定まらない。"},
    {"designs/slope_just_below_limit", 0, 1, 162.8037, 162.8037, nullptr, nullptr},
    {"designs/wedge_vertical_plane_jump", 1, 0, 14.1124, 14.1124, nullptr, nullptr},
    {"designs/wedge_vertical_plane_drop", 1, 1, -5.4893, 0, nullptr, nullptr},
};

TEST(WedgeSearch, TheWallsAtThePhysicsEdgeAgainstTheirHandValues) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.design) + " part " + std::to_string(r.part) + " case " +
                 std::to_string(r.caseIndex + 1));
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, Fixture(r.design)));
    test::RecordingSink sink;
    const std::vector<CaseFailure> failures = CalcAntei(d, CaseScope::kFull, 0);
    const auto failure = std::find_if(failures.begin(), failures.end(), [&](const CaseFailure& f) {
      return f.caseIndex == r.caseIndex;
    });
    const std::shared_ptr<CAntRes> res = d.AntRes(static_cast<int16_t>(r.part), r.caseIndex);
    ASSERT_TRUE(res && res->Kusabi(0));
    const CKusabiRes& k = *res->Kusabi(0);
    if (r.reason) {
      if (failure == failures.end()) {
        ADD_FAILURE() << "calculated, P_A " << res->GoverningThrust().Pa;
        continue;
      }
      const bool named =
          std::any_of(failure->reasons.begin(), failure->reasons.end(),
                      [&](const std::string& s) { return s.find(r.reason) != s.npos; });
      EXPECT_TRUE(named) << failure->reasons.front();
      EXPECT_FALSE(KusabiHasMaximum(k));
      const pipeline::Findings found = pipeline::RunDocument(d, test::ShippedFolder());
      const std::string markup = Cp932ToUtf8(found.markup);
      const size_t said = markup.find(r.printed);
      EXPECT_NE(said, std::string::npos);
      // Beside a pole the trials print forces of no meaning (288,570 kN/m
      // at 23.00°): the case prints its reason alone, with no table.
      if (k.pole != kKusabiPoleNone && said != std::string::npos) {
        const size_t heading = markup.rfind("<H3>", said);
        EXPECT_EQ(markup.find("<TABLE", heading), markup.find("<TABLE", said));
      }
      continue;
    }
    // The earth pressure worked out; the stability may still fail after it
    // (the mixed wall that drops overturns on the ground's reaction).
    if (failure != failures.end()) {
      for (const std::string& why : failure->reasons)
        EXPECT_EQ(why.find("試行くさび"), std::string::npos) << why;
    }
    ASSERT_TRUE(KusabiHasMaximum(k));
    const hand::Wall h = HandWallOf(d, r.part, r.caseIndex);
    const hand::Largest scan = hand::Scan(h, k.fMinOmg, k.fMaxOmg, 0.0005);
    EXPECT_NEAR(scan.P, r.most, 1e-4);
    EXPECT_NEAR(k.fPa, r.most, kKusabiRefineGain);
    // The face's own thrust: a flatter face may hand the case to its second
    // slip plane.
    EXPECT_NEAR(res->FaceThrust().Pa, r.Pa, kKusabiRefineGain);
  }
}

}  // namespace
}  // namespace norva
