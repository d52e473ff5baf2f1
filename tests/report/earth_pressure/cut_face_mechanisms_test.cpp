// The earth pressure behind a cut face loads the wall wherever the soil on
// the face can slide, and runs on without a step as the face leaves the
// heel. Random walls of every type (both walls of a mixed wall) under every
// guideline that takes the cut face's own friction, with φ, δ, δ', δ1, the
// face's gradient, its distance ｄ and kh drawn apart: the thrust is held
// against an independent wedge (tests/hand_wedge.h: its own crossings,
// areas, force polygons and the balance of each block) of the mechanisms
// whose blocks stand, and against the same at ｄ + 0.2 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/calc_antei.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "hand_cut_case.h"
#include "hand_wedge.h"
#include "report/earth_pressure/hand_loads.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"

namespace norva {
namespace {

// A random wall: a sample of a type, a guideline that takes the cut face's
// friction, trial wedges, no water or cohesion, φ 25–42°, δ and δ' each
// 0–2φ/3, δ1 0–30° under road earthworks (0 elsewhere), the cut face 1:0.2
// to 1:2.0 at ｄ 0–0.5 m, and the last case seismic at kh 0–0.3 (none at 0).
struct Draw {
  std::string sample;
  int part = 0;
  Guideline guide = Guideline::kRoadEarthworks;
  double phi = 0, delta = 0, deltaQuake = 0, deltaCut = 0, delta1 = 0, n = 0, kiriD = 0, kh = 0;
};

Draw DrawWall(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  constexpr Guideline kGuides[] = {Guideline::kFarmRoads, Guideline::kRoadEarthworks,
                                   Guideline::kResidentialLand, Guideline::kCanals};
  Draw w;
  const int type = static_cast<int>(u(rng) * 5) % 5;  // the mixed wall's two parts apart
  w.sample = variants::kTypeSamples[std::min(type, 3)];
  w.part = type == 4 ? 1 : 0;
  w.guide = kGuides[static_cast<int>(u(rng) * 4) % 4];
  w.phi = 25 + 17 * u(rng);
  w.delta = 2 * w.phi / 3 * u(rng);
  w.deltaQuake = 2 * w.phi / 3 * u(rng);
  w.deltaCut = 2 * w.phi / 3 * u(rng);
  w.delta1 = w.guide == Guideline::kRoadEarthworks ? 30 * u(rng) : 0.0;
  w.n = 0.2 + 1.8 * u(rng);
  w.kiriD = 0.5 * u(rng);
  w.kh = u(rng) < 0.25 ? 0.0 : 0.3 * u(rng);
  return w;
}

std::string Name(const Draw& w) {
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "%s part %d guide %d φ %.3f δ %.3f/%.3f δ' %.3f δ1 %.3f 1:%.4f ｄ %.5f kh %.4f",
                w.sample.c_str(), w.part, static_cast<int>(w.guide), w.phi, w.delta, w.deltaQuake,
                w.deltaCut, w.delta1, w.n, w.kiriD, w.kh);
  return buf;
}

void SetWall(CDocument& d, const Draw& w, double kiriD) {
  variants::Load(d, w.sample);
  d.Sisin = static_cast<int32_t>(w.guide);
  variants::SetSeismic(d, w.kh > 0);
  if (w.kh > 0) d.SetKh(1, w.kh);
  variants::SetCut(d);
  d.Doatsu = 1;
  d.nWater = 0;
  d.nWlvlAuto = 0;
  d.SetC(0, 0);
  d.SetC(1, 0);
  d.Fai = w.phi;
  d.Setdelt(0, w.delta);
  d.Setdelt(1, w.deltaQuake);
  d.Deltd = w.deltaCut;
  d.Cd = 0;
  d.KiriDlt = w.delta1;
  d.KiriN = w.n;
  d.KiriD = kiriD;
}

// Whether the input checks take the wall as it is: a cut face in front of
// the face the pressure acts on, say, is refused with the distance that
// works.
bool Accepted(const CDocument& d) {
  for (int screen = 0; screen < 4; ++screen) {
    if (!InputProblems(d, screen).empty()) return false;
  }
  return true;
}

// The face's thrust of the last case of the drawn wall part at ｄ, and the
// hand's mechanisms and carried thrust there.
struct Worked {
  double pa = 0;
  hand::CutThrust hand;
};

std::optional<Worked> Work(const Draw& w, double kiriD) {
  CDocument d;
  SetWall(d, w, kiriD);
  if (!Accepted(d)) return std::nullopt;
  test::RecordingSink sink;
  CalcAntei(d, CaseScope::kFull, 0);
  const int32_t i = d.nCase() - 1;
  const std::shared_ptr<CAntRes> r = d.AntRes(w.part, i);
  if (!r || !r->Ep.formed || !r->Ep.reason.empty()) return std::nullopt;
  const hand::CutCase c = hand::CutCaseOf(d, w.part, i);
  return Worked{r->FaceThrust().Pa, hand::CutFaceThrust(c.wall, c.cut, 0.02)};
}

TEST(CutFaceMechanisms, TheThrustHoldsEveryMechanismThatStandsAndRunsOnWithoutAStep) {
  std::mt19937 rng(20261214);
  int worked = 0, refused = 0, carried = 0;
  for (int k = 0; worked < 1000 && k < 3000; ++k) {
    const Draw w = DrawWall(rng);
    SCOPED_TRACE(Name(w));
    const std::optional<Worked> at = Work(w, w.kiriD);
    const std::optional<Worked> next = Work(w, w.kiriD + 0.0002);
    if (!at || !next) {
      ++refused;
      continue;
    }
    ++worked;
    const double mech = std::max(at->hand.wedges, 0.0);
    const double want = hand::CarriedThrust(at->hand);
    if (want > mech + 1e-9) ++carried;
    // Never below what a mechanism that stands puts on the wall.
    EXPECT_GE(at->pa, mech * (1 - 0.005) - 1e-6);
    // The carried thrust of the face through the heel, as worked by hand.
    EXPECT_NEAR(at->pa, want, 0.005 * want + 1e-6);
    // 0.2 mm further the thrust moves as the hand's mechanisms do.
    const double handMove = std::fabs(hand::CarriedThrust(next->hand) - want);
    EXPECT_LE(std::fabs(next->pa - at->pa), handMove + 0.005 * std::max(at->pa, 1.0));
  }
  EXPECT_GE(worked, 1000) << refused << " refused";
  std::printf("worked %d refused %d carried %d\n", worked, refused, carried);
  // The carry is met, not only the wedges at the face.
  EXPECT_GT(carried, 50);
}

}  // namespace
}  // namespace norva
