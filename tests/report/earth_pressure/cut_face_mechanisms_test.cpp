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
#include "report/earth_pressure/cut_face_draw.h"
#include "report/earth_pressure/hand_loads.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"

namespace norva {
namespace {

using cut_draw::Accepted;
using cut_draw::Draw;
using cut_draw::DrawWall;
using cut_draw::Name;
using cut_draw::SetWall;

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
