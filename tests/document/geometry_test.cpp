/*
 * Checks the plane geometry helpers that the wall outlines are built from: where two lines cross,
 * a segment's direction, stepping and rotating points, the foot of a perpendicular, and distances
 * along a segment. The crossing and the perpendicular foot both give position codes that say where
 * a point falls on a segment: 0 outside, 1 at the first end, 2 strictly between, 3 at the second
 * end, with a small tolerance at the ends. When there is no answer, the point comes back as -1e8
 * in both coordinates.
 */
#include "document/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace norva {
namespace {

const double kPi = 3.14159265358979323846;

// r is where the two infinite lines meet; it is returned even when it lies outside both segments.
struct CrossCase {
  const char* what;
  DPoint p1, p2, q1, q2;
  int32_t onP, onQ;  // position codes
  DPoint r;
};

TEST(CrossPoint, PositionCodesAndCrossings) {
  // The two near-end cases bracket the end tolerance: 0.00005 past P2 still codes 3 while 0.0002
  // codes 0, so the tolerance lies between those two distances.
  const CrossCase cases[] = {
      {.what = "diagonals cross inside both",
       .p1 = {0, 0},
       .p2 = {2, 2},
       .q1 = {0, 2},
       .q2 = {2, 0},
       .onP = 2,
       .onQ = 2,
       .r = {1, 1}},
      {.what = "P2 meets Q1",
       .p1 = {0, 0},
       .p2 = {1, 1},
       .q1 = {1, 1},
       .q2 = {2, 0},
       .onP = 3,
       .onQ = 1,
       .r = {1, 1}},
      {.what = "P1 meets Q2",
       .p1 = {1, 1},
       .p2 = {3, 2},
       .q1 = {0, 3},
       .q2 = {1, 1},
       .onP = 1,
       .onQ = 3,
       .r = {1, 1}},
      // 0.00005 beyond P2 still counts as P2.
      {.what = "near end point",
       .p1 = {0, 0},
       .p2 = {2, 0},
       .q1 = {2.00005, -1},
       .q2 = {2.00005, 1},
       .onP = 3,
       .onQ = 2,
       .r = {2.00005, 0}},
      {.what = "just beyond the end tolerance",
       .p1 = {0, 0},
       .p2 = {2, 0},
       .q1 = {2.0002, -1},
       .q2 = {2.0002, 1},
       .onP = 0,
       .onQ = 2,
       .r = {2.0002, 0}},
      // y = x/2 meets y = -(x-4)/2 at (2, 1), which is Q2.
      {.what = "general slopes, at Q2",
       .p1 = {0, 0},
       .p2 = {4, 2},
       .q1 = {4, 0},
       .q2 = {2, 1},
       .onP = 2,
       .onQ = 3,
       .r = {2, 1}},
      {.what = "outside both segments",
       .p1 = {0, 0},
       .p2 = {1, 0},
       .q1 = {3, 1},
       .q2 = {3, 2},
       .onP = 0,
       .onQ = 0,
       .r = {3, 0}},
      // Vertical P: the in-between test runs on y.
      {.what = "vertical P, between on y",
       .p1 = {1, 0},
       .p2 = {1, 4},
       .q1 = {0, 1},
       .q2 = {2, 3},
       .onP = 2,
       .onQ = 2,
       .r = {1, 2}},
      {.what = "vertical P, beyond on y",
       .p1 = {1, 0},
       .p2 = {1, 4},
       .q1 = {0, 5},
       .q2 = {2, 7},
       .onP = 0,
       .onQ = 2,
       .r = {1, 6}},
      {.what = "horizontal P, slanted Q",
       .p1 = {0, 1},
       .p2 = {4, 1},
       .q1 = {1, 0},
       .q2 = {3, 4},
       .onP = 2,
       .onQ = 2,
       .r = {1.5, 1}},
      {.what = "slanted P, horizontal Q",
       .p1 = {1, 0},
       .p2 = {3, 4},
       .q1 = {0, 1},
       .q2 = {4, 1},
       .onP = 2,
       .onQ = 2,
       .r = {1.5, 1}},
      {.what = "slanted P, vertical Q",
       .p1 = {0, 0},
       .p2 = {4, 2},
       .q1 = {3, -5},
       .q2 = {3, 5},
       .onP = 2,
       .onQ = 2,
       .r = {3, 1.5}},
  };
  for (const CrossCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The crossing is compared within 1e-12 because the general slopes are solved in floating
    // point.
    const Crossing x = CrossPoint(c.p1, c.p2, c.q1, c.q2);
    EXPECT_EQ(x.onP, c.onP);
    EXPECT_EQ(x.onQ, c.onQ);
    EXPECT_NEAR(x.at.X, c.r.X, 1e-12);
    EXPECT_NEAR(x.at.Y, c.r.Y, 1e-12);
  }
}

// A vertical against a horizontal matches exactly in either argument order: X comes from the
// vertical segment and Y from the horizontal one, with no rounding arithmetic.
TEST(CrossPoint, VerticalAgainstHorizontalTakesExactCoordinates) {
  for (const Crossing& x : {CrossPoint({0.3, -5}, {0.3, 5}, {-1, 0.7}, {4, 0.7}),
                            CrossPoint({-1, 0.7}, {4, 0.7}, {0.3, -5}, {0.3, 5})}) {
    EXPECT_EQ(x.onP, 2);
    EXPECT_EQ(x.onQ, 2);
    EXPECT_EQ(x.at.X, 0.3);
    EXPECT_EQ(x.at.Y, 0.7);
  }
}

// Parallel, collinear, axis-parallel pairs and near-zero segments all give codes 0 and the -1e8
// point. A segment 0.0000005 long already counts as degenerate.
TEST(CrossPoint, NoCrossingGivesTheSentinel) {
  const struct {
    const char* what;
    DPoint p1, p2, q1, q2;
  } cases[] = {
      {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}},
      {"collinear", {0, 0}, {2, 2}, {1, 1}, {3, 3}},
      {"both vertical", {0, 0}, {0, 1}, {1, 0}, {1, 1}},
      {"both horizontal", {0, 0}, {1, 0}, {0, 1}, {1, 1}},
      {"P degenerate", {1, 1}, {1.0000005, 1}, {0, 0}, {2, 2}},
      {"Q degenerate", {0, 0}, {2, 2}, {0, 2}, {0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Crossing x = CrossPoint(c.p1, c.p2, c.q1, c.q2);
    EXPECT_EQ(x.onP, 0);
    EXPECT_EQ(x.onQ, 0);
    EXPECT_EQ(x.at.X, -1e8);
    EXPECT_EQ(x.at.Y, -1e8);
  }
}

// Angles run counterclockwise from +x within [0, 2π), so the third and fourth quadrants come out
// above π, never negative.
TEST(LineAngle, EveryQuadrantAndTheAxes) {
  const struct {
    DPoint to;
    double want;
  } cases[] = {
      {{1, 1}, kPi / 4},
      {{-1, 1}, 3 * kPi / 4},
      {{-1, -1}, 5 * kPi / 4},
      {{1, -1}, 7 * kPi / 4},
      {{0, 1}, kPi / 2},
      {{0, -1}, 3 * kPi / 2},
      {{1, 0}, 0},
      {{-1, 0}, kPi},
      {{1, std::sqrt(3.0)}, kPi / 3},
      {{-std::sqrt(3.0), -1}, 7 * kPi / 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.to.X << "," << c.to.Y);
    EXPECT_NEAR(LineAngle({0, 0}, c.to), c.want, 1e-14);
    // Independent of where the segment starts.
    EXPECT_NEAR(LineAngle({5, -3}, {5 + c.to.X, -3 + c.to.Y}), c.want, 1e-12);
  }
  // A zero-length segment, and one 0.0000005 long on each axis, both give -1e8 instead of an
  // angle.
  EXPECT_EQ(LineAngle({0, 0}, {0, 0}), -1e8);
  EXPECT_EQ(LineAngle({2, 2}, {2.0000005, 2.0000005}), -1e8);
}

TEST(PolarAndRotate, Points) {
  // PolarPoint steps the given distance from the start at the given angle, counterclockwise from
  // +x: π/2 and 2 from (1, 1) gives (1, 3).
  DPoint p = PolarPoint({1, 1}, kPi / 2, 2);
  EXPECT_NEAR(p.X, 1, 1e-15);
  EXPECT_NEAR(p.Y, 3, 1e-15);
  p = PolarPoint({0, 0}, kPi / 6, 2);
  EXPECT_NEAR(p.X, std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(p.Y, 1, 1e-15);
  // A positive angle turns clockwise with y up.
  p = RotatePoint({1, 0}, {0, 0}, kPi / 2);
  EXPECT_NEAR(p.X, 0, 1e-15);
  EXPECT_NEAR(p.Y, -1, 1e-15);
  p = RotatePoint({2, 1}, {1, 1}, kPi / 2);
  EXPECT_NEAR(p.X, 1, 1e-15);
  EXPECT_NEAR(p.Y, 0, 1e-15);
  p = RotatePoint({2, 1}, {1, 1}, kPi);
  EXPECT_NEAR(p.X, 0, 1e-15);
  EXPECT_NEAR(p.Y, 1, 1e-15);
  // Turning a point about itself returns it exactly, with no rounding drift.
  p = RotatePoint({3, 4}, {3, 4}, 1.0);
  EXPECT_EQ(p.X, 3);
  EXPECT_EQ(p.Y, 4);
}

// The foot and distance are measured to the infinite line through p1 and p2. The code then places
// the foot on the segment, so "beyond P2" still gets foot (1, 0) and distance 5 with code 0.
TEST(PerpFoot, FootDistanceAndPosition) {
  const struct {
    const char* what;
    DPoint p1, p2, pt;
    int32_t code;
    DPoint foot;
    double dist;
  } cases[] = {
      {.what = "onto a horizontal segment",
       .p1 = {0, 0},
       .p2 = {2, 0},
       .pt = {1, 5},
       .code = 2,
       .foot = {1, 0},
       .dist = 5},
      {.what = "beyond P2",
       .p1 = {0, 0},
       .p2 = {0.5, 0},
       .pt = {1, 5},
       .code = 0,
       .foot = {1, 0},
       .dist = 5},
      {.what = "onto a slanted segment",
       .p1 = {0, 0},
       .p2 = {2, 2},
       .pt = {0, 2},
       .code = 2,
       .foot = {1, 1},
       .dist = std::sqrt(2.0)},
      {.what = "at P1",
       .p1 = {0, 0},
       .p2 = {2, 2},
       .pt = {-1, 1},
       .code = 1,
       .foot = {0, 0},
       .dist = std::sqrt(2.0)},
      {.what = "at P2",
       .p1 = {0, 0},
       .p2 = {2, 2},
       .pt = {3, 1},
       .code = 3,
       .foot = {2, 2},
       .dist = std::sqrt(2.0)},
      {.what = "onto a vertical segment",
       .p1 = {1, 0},
       .p2 = {1, 4},
       .pt = {3, 2},
       .code = 2,
       .foot = {1, 2},
       .dist = 2},
      {.what = "below a vertical segment",
       .p1 = {1, 0},
       .p2 = {1, 4},
       .pt = {-3, -2},
       .code = 0,
       .foot = {1, -2},
       .dist = 4},
      // y = 2x - 2 (through (1,0),(3,4)); foot of (0,4) is (2.4, 2.8).
      {.what = "slope 2",
       .p1 = {1, 0},
       .p2 = {3, 4},
       .pt = {0, 4},
       .code = 2,
       .foot = {2.4, 2.8},
       .dist = std::sqrt(2.4 * 2.4 + 1.2 * 1.2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The outputs start at values no case expects, so a PerpFoot that leaves one unwritten fails
    // the test.
    DPoint foot{7, 7};
    double dist = -1;
    EXPECT_EQ(PerpFoot(c.p1, c.p2, c.pt, foot, dist), c.code);
    EXPECT_NEAR(foot.X, c.foot.X, 1e-12);
    EXPECT_NEAR(foot.Y, c.foot.Y, 1e-12);
    EXPECT_NEAR(dist, c.dist, 1e-12);
  }
}

// With coincident ends the foot becomes -1e8 and the code 0, but dist is left as passed in, so
// callers must not read it in this case.
TEST(PerpFoot, CoincidentEndPointsLeaveTheDistance) {
  DPoint foot{7, 7};
  double dist = 123.0;
  EXPECT_EQ(PerpFoot({1, 1}, {1, 1}, {4, 5}, foot, dist), 0);
  EXPECT_EQ(foot.X, -1e8);
  EXPECT_EQ(foot.Y, -1e8);
  EXPECT_EQ(dist, 123.0);
}

TEST(DistanceAndAlong, Points) {
  EXPECT_EQ(PointDistance({0, 0}, {3, 4}), 5.0);
  EXPECT_EQ(PointDistance({-1, 2}, {-1, 2}), 0.0);
  EXPECT_DOUBLE_EQ(PointDistance({1, 1}, {-2, -3}), 5.0);
  // PointAlong moves the given length from the first point toward the second. A length of 10 runs
  // past (3, 4) to (6, 8), and a negative length runs backward.
  DPoint p = PointAlong({0, 0}, {3, 4}, 10);
  EXPECT_DOUBLE_EQ(p.X, 6);
  EXPECT_DOUBLE_EQ(p.Y, 8);
  p = PointAlong({1, 1}, {4, 5}, 2.5);
  EXPECT_DOUBLE_EQ(p.X, 2.5);
  EXPECT_DOUBLE_EQ(p.Y, 3);
  p = PointAlong({0, 0}, {3, 4}, -5);
  EXPECT_DOUBLE_EQ(p.X, -3);
  EXPECT_DOUBLE_EQ(p.Y, -4);
  // Coincident points give (0, 0), not the starting point.
  p = PointAlong({2, 2}, {2, 2}, 3);
  EXPECT_EQ(p.X, 0);
  EXPECT_EQ(p.Y, 0);
}

}  // namespace
}  // namespace norva
