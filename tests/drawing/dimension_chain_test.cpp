// The chain rule the two writers of dimension chains use with different
// options: whether a text lies forward of another along the line. The canvas
// compares the directions modulo a full turn, the SXF file as they stand; the
// samples' chains never reach the difference, so it is pinned here.
#include "drawing/base/dimension_chain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace norva {
namespace {

constexpr double kPi = 3.14159265358979;

TEST(DimensionChain, DirectionsCompareModuloAFullTurnOnlyWhenAsked) {
  // LineAngle measures 0 <= angle < 2 pi.
  // A step of 1000 along and 0.1 down: 2 pi - atan(0.0001) = 2 pi - 0.0001,
  // which is 0.0001 off the direction 0 modulo a turn, 6.2831 off as it stands.
  const DPoint down{1000, -0.1};
  // A step at -0.5 rad: (1000 cos 0.5, -1000 sin 0.5) = (877.58, -479.43),
  // measured 2 pi - 0.5 = 5.7832; against -0.5 it is along only modulo a turn.
  const DPoint half{1000 * std::cos(0.5), -1000 * std::sin(0.5)};
  // 1000 along and 2 up: atan(0.002) = 0.0019999973, off by more than 0.001.
  const DPoint up{1000, 2};
  struct Case {
    DPoint to;
    double dir;
    bool wrap, along;
  } cases[] = {
      {down, 0, true, true},
      {down, 0, false, false},
      {half, -0.5, true, true},
      {half, -0.5, false, false},
      {half, 2 * kPi - 0.5, false, true},
      {up, 0, true, false},
      {up, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.to.X << "," << c.to.Y << " dir " << c.dir << " wrap " << c.wrap);
    EXPECT_EQ(RunsAlong({0, 0}, c.to, c.dir, true, c.wrap), c.along);
    EXPECT_EQ(RunsAlong({0, 0}, c.to, c.dir, false, c.wrap), c.along);
  }
  // Coincident points have no direction.
  EXPECT_FALSE(RunsAlong({5, 5}, {5, 5}, 0, true, true));
}

}  // namespace
}  // namespace norva
