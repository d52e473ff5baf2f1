// The bound of the largest force of the wedges behind a cut face
// (WedgeMechanismAtMost), which lets a quiet run of the water-level search
// leave the second slip plane's search out: it never claims a force below
// one that a trial whose blocks stand gives, near the horizontal, where the
// lower block's weight holds the upper block back, and at the edge where
// the blocks come to stand, alike. Random walls as the cut face's mechanisms
// draw them, each case's back ground a family of its own face alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/wedge_bounds.h"
#include "calc/run/case_run.h"
#include "dense_cut_face_wedges.h"
#include "document/back_face.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "report/earth_pressure/cut_face_draw.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

// The wedges of case i of the drawn wall on its own back ground, with the
// largest force of a trial that stands on the cut face (4,001 slip angles)
// or the driver's: no limit just below it is shown, and one half again as
// large mostly is. False where the case gives no force to hold it against.
struct Held {
  bool checked = false, shown = false;
};

Held HoldCase(const CDocument& d, int32_t i) {
  const KutaiOutline wall = MakeKutaiOutline(d, 0);
  const GroundOutline g = BackGroundOutline(d, 0, wall, 0);
  if (!g.status) return {};
  const EpDriverInput in{.wall = wall,
                         .pts = g.pts,
                         .count = g.count,
                         .n = g.n,
                         .cas = i,
                         .state = CaseState(d, i),
                         .wl = 0,
                         .keepTrials = false};
  KusabiPair K;
  const EpDriverResult e = CalcWedgeMechanism(d, EpMechanism::kWedgeCut, in, K);
  const double dense = test::DenseCutFaceMost(d, g.count, g.pts.data(), K[0], 4000);
  const double most = std::max(dense, e.status ? e.Pa : 0.0);
  const std::optional<double> alpha = FaceAlpha(g.pts[g.n - 1], g.pts[g.n]);
  if (!(most > 0) || !alpha) return {};
  auto shows = [&](double limit) {
    int64_t work = 0;
    WedgeBoundTrials trials;
    return WedgeMechanismAtMost(d, EpMechanism::kWedgeCut, in, *alpha, limit, work,
                                int64_t{1} << 40, trials);
  };
  EXPECT_FALSE(shows(most * (1 - 1e-9))) << "case " << i << ": a trial that stands at " << most;
  return {.checked = true, .shown = shows(1.5 * most)};
}

TEST(CutFaceBound, NeverBelowATrialThatStands) {
  std::mt19937 rng(20261215);
  int walls = 0, checked = 0, shown = 0;
  for (int k = 0; walls < 400 && k < 2000; ++k) {
    const cut_draw::Draw w = cut_draw::DrawWall(rng);
    // The bound takes no upper wall's thrust: the single walls alone.
    if (w.part != 0 || w.sample == "mixed") continue;
    SCOPED_TRACE(cut_draw::Name(w));
    CDocument d;
    cut_draw::SetWall(d, w, w.kiriD);
    if (!cut_draw::Accepted(d)) continue;
    ++walls;
    test::RecordingSink sink;
    for (int32_t i = 0; i < d.nCase(); ++i) {
      const Held h = HoldCase(d, i);
      checked += h.checked;
      shown += h.shown;
    }
  }
  EXPECT_GE(walls, 400);
  EXPECT_GT(checked, 400);
  EXPECT_GT(shown, checked / 2) << checked;
}

}  // namespace
}  // namespace norva
