// The upper wall of a mixed wall stands on the lower one: no point of its
// base (its front foot P2, the foot of the blocks P7, the back foot of its
// backfill concrete P10) lies below the lower wall's base, the line from the
// toe (0, KeisyaH on an inclined base) to the heel (B, 0). Over random mixed
// walls, half of them on an inclined base, every wall the section screen
// takes has its upper base on or above that line; the others are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "document/data_state.h"
#include "document/document.h"
#include "document/outline.h"
#include "fuzz/document_pipeline.h"
#include "variant_walls.h"

namespace norva {
namespace {

TEST(MixedUpperFoot, NoWallTheScreenTakesHasItsUpperBaseBelowTheLowerBase) {
  std::mt19937 rng(72);
  int taken = 0, refused = 0;
  for (int k = 0; k < 400; ++k) {
    SCOPED_TRACE("random mixed wall " + std::to_string(k));
    CDocument d;
    variants::Load(d, "mixed");
    pipeline::RandomizeWall(d, rng);
    // The lower wall's top falls from front to back by up to its height,
    // which takes the upper wall's back foot down with it.
    const double fall = std::uniform_real_distribution<double>(0.05, 1.0)(rng);
    d.MxwH3 = std::round(fall * d.MxwH2 * 1000) / 1000;
    if (k % 2 == 1) {
      // A rise up to nine tenths of the lower wall's height.
      d.nKeisya = 0;
      d.Tokki = 0;
      const double f = std::uniform_real_distribution<double>(0.02, 0.9)(rng);
      d.KeisyaH = std::round(f * d.MxwH2 * 1000) / 1000;
    }
    if (CheckKutai(d) != -1) {
      ++refused;
      continue;
    }
    ++taken;
    const KutaiOutline p = MakeKutaiOutline(d, 0);
    const double B = p.points[4].X - p.points[0].X;
    ASSERT_GT(B, 0);
    for (const int i : {2, 7, 10}) {
      const double x = std::fmin(std::fmax(p.points[i].X - p.points[0].X, 0.0), B);
      const double base = p.points[0].Y + (p.points[4].Y - p.points[0].Y) * x / B;
      EXPECT_GE(p.points[i].Y, base - 1e-5) << "point " << i << " at x " << p.points[i].X;
    }
  }
  EXPECT_GT(taken, 200);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace norva
