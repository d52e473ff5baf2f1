// Where a cut face stands: ｄ measured from the heel on every wall type, the
// start of the pressure face it is held against, whether it stands apart
// from it, its foot, and the least ｄ that clears the faces the earth
// pressure acts on, on hand-made outlines (metres, y up, the heel's bottom
// at y 0).
#include "document/cut_face.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "document/document.h"
#include "document/outline.h"

namespace norva {
namespace {

struct Row {
  const char* name;
  WallKind wall;
  KutaiPoints p;
  double d, n;
  double from, start;  // x at y 0
  bool apart;
  double foot;  // x at y 0
  bool measured;
};

KutaiPoints Gravity(const DPoint& crestBack) {
  KutaiPoints p{};
  p[3] = {3.0, 0.5};  // the back face's lower end, above the heel
  p[4] = {3.0, 0.0};
  p[6] = crestBack;
  return p;
}

KutaiPoints Block(const DPoint& backFoot, const DPoint& heel) {
  KutaiPoints p{};
  p[3] = backFoot;
  p[4] = heel;
  p[9] = {2.0, 3.0};
  return p;
}

TEST(CutFace, PlacedFromTheHeel) {
  const Row rows[] = {
      // The back line through (3, 0.5) and (3, 4.5) reaches the base at the heel.
      {"gravity, vertical back", WallKind::kGravity, Gravity({3.0, 4.5}), 0.5, 0.5, 3.0, 3.0, true,
       3.5, true},
      // Back to (2.5, 4.5): down to the base it stands 0.5 × 0.5 / 4 = 0.0625
      // behind the heel. ｄ 0.05 from the heel lies 0.0125 in front of it (the
      // input check refuses it): the wedges take the face through that
      // start; the foot stays where ｄ puts it, and ｄ is shown.
      {"gravity, ｄ short of the pressure face", WallKind::kGravity, Gravity({2.5, 4.5}), 0.05, 0.5,
       3.0, 3.0625, false, 3.05, true},
      {"gravity, ｄ beyond the pressure face", WallKind::kGravity, Gravity({2.5, 4.5}), 0.5, 0.5,
       3.0, 3.0625, true, 3.5, true},
      // The face stands apart from 0.01 mm on, the outline's own tolerance;
      // ｄ is drawn from the millimetre it prints with.
      {"0.009 mm", WallKind::kGravity, Gravity({3.0, 4.5}), 0.000009, 0.5, 3.0, 3.0, false,
       3.000009, false},
      {"0.011 mm", WallKind::kGravity, Gravity({3.0, 4.5}), 0.000011, 0.5, 3.0, 3.0, true, 3.000011,
       false},
      {"0.9 mm", WallKind::kGravity, Gravity({3.0, 4.5}), 0.0009, 0.5, 3.0, 3.0, true, 3.0009,
       false},
      {"1.1 mm", WallKind::kGravity, Gravity({3.0, 4.5}), 0.0011, 0.5, 3.0, 3.0, true, 3.0011,
       true},
      // On a footing the back line from (0.8, 0.3) to (2, 3), 1:0.4444, meets
      // the base at 0.8 − 0.3 × 1.2 / 2.7 = 0.66667, 0.33333 in front of the
      // heel (1, 0): ｄ is measured from the heel all the same, the foot ｄ
      // behind it and ｄ + 0.33333 behind the pressure face's start.
      {"block on a footing", WallKind::kBlockMasonry, Block({0.8, 0.3}, {1.0, 0.0}), 0.5, 0.5, 1.0,
       0.66667, true, 1.5, true},
      {"block on a footing, ｄ 0", WallKind::kBlockMasonry, Block({0.8, 0.3}, {1.0, 0.0}), 0.0, 0.5,
       1.0, 0.66667, true, 1.0, false},
      {"block without a footing", WallKind::kBlockMasonry, Block({0.7, 0.0}, {0.7, 0.0}), 0.3, 0.5,
       0.7, 0.7, true, 1.0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    d.SetWallType(r.wall);
    d.KiriD = r.d;
    d.KiriN = r.n;
    const CutFace c = CutFaceOf(d, {r.p, r.wall});
    EXPECT_NEAR(c.from.X, r.from, 0.000005);
    EXPECT_NEAR(c.start.X, r.start, 0.000005);
    EXPECT_EQ(c.from.Y, 0.0);
    EXPECT_EQ(c.Apart(), r.apart);
    EXPECT_NEAR(c.Foot().X, r.foot, 0.000005);
    EXPECT_EQ(c.Foot().Y, 0.0);
    EXPECT_EQ(c.Measured(), r.measured);
    // The large-block blend's d from the pressure face's start is ｄ plus the
    // start's distance in front of the heel, and gives ｄ back.
    EXPECT_NEAR(c.ShiftFrom(c.start), r.from - r.start, 0.000005);
    if (r.apart) {
      EXPECT_NEAR(c.KiriDFor(c.start, c.DistanceFrom(c.start)), r.d, 1e-12);
    }
  }
}

// A mixed wall measures ｄ from its heel (2, 0), where its lower wall's face
// starts; the upper wall's face starts at its back foot (1.043, 1.357). A
// face through the heel at 1:0.5 passes that foot's level at 2 + 0.5 × 1.357
// = 2.6785: 1.6355 behind it, apart from the upper wall, not from the heel.
TEST(CutFace, MixedWallsUpperFaceStartsAtItsBackFoot) {
  KutaiPoints p{};
  p[3] = {1.3, 1.3};
  p[4] = {2.0, 0.0};
  p[9] = {1.781, 3.5};
  p[10] = {1.043, 1.357};
  CDocument d;
  d.SetWallType(WallKind::kMixed);
  d.KiriD = 0;
  d.KiriN = 0.5;
  const CutFace c = CutFaceOf(d, {p, WallKind::kMixed});
  EXPECT_EQ(c.from.X, 2.0);
  EXPECT_EQ(c.start.X, 2.0);
  EXPECT_FALSE(c.Apart());
  EXPECT_NEAR(c.DistanceFrom(p[10]), 1.6355, 1e-12);
  EXPECT_TRUE(c.ApartFrom(p[10]));
  // A face in front of a point is at it.
  EXPECT_EQ(c.DistanceFrom({2.5, 0.0}), 0.0);
  EXPECT_NEAR(c.OffsetFrom({2.5, 0.0}), -0.5, 1e-12);
}

// The least ｄ whose face clears the faces the earth pressure acts on, from
// the heel's level up to the ground (level, HD below the crest's back): the
// largest of x − x_heel − n·y over their corners, and the corner that binds.
TEST(CutFace, LeastDistanceThatClearsTheWall) {
  struct Clear {
    const char* name;
    WallKind wall;
    KutaiPoints p;
    double n, hd;
    double least;
    DPoint at;
  };
  KutaiPoints mixed{};
  mixed[3] = {1.6, 1.2};
  mixed[4] = {2.0, 0.0};
  mixed[9] = {2.5, 3.5};
  mixed[10] = {2.4, 1.5};
  const Clear rows[] = {
      {"gravity, vertical back: the heel",
       WallKind::kGravity,
       Gravity({3.0, 4.5}),
       0.5,
       0,
       0.0,
       {3.0, 0.0}},
      // The back line's foot 0.0625 behind the heel (above).
      {"gravity, battered back: its foot",
       WallKind::kGravity,
       Gravity({2.5, 4.5}),
       0.5,
       0,
       0.0625,
       {3.0625, 0.0}},
      // Back from (3, 0.5) to (4.5, 4.5), 1:0.375, its foot at 3 − 0.5 × 0.375
      // = 2.8125 in front of the heel; at the crest 1.5 behind it, where a face
      // of 1:0.25 has run 4.5 × 0.25 = 1.125: 0.375.
      {"leaning over the heel: the crest",
       WallKind::kLeaning,
       Gravity({4.5, 4.5}),
       0.25,
       0,
       0.375,
       {4.5, 4.5}},
      // The ground 1.5 below the crest: the back at 3 + 2.5 × 0.375 = 3.9375,
      // the face's run 3 × 0.25 = 0.75: 0.1875.
      {"leaning over the heel: the ground",
       WallKind::kLeaning,
       Gravity({4.5, 4.5}),
       0.25,
       1.5,
       0.1875,
       {3.9375, 3.0}},
      // On a footing the back line meets the base 0.33333 in front of the
      // heel, and at (2, 3) lies 1 − 1.5 in front of a face at 1:0.5: any ｄ.
      {"block on a footing",
       WallKind::kBlockMasonry,
       Block({0.8, 0.3}, {1.0, 0.0}),
       0.5,
       0,
       -0.33333,
       {0.66667, 0.0}},
      // Heel (2, 0), the lower wall's top from (1.6, 1.2) to the upper wall's
      // foot (2.4, 1.5), its back up to (2.5, 3.5), n 0.1: 0, −0.4 − 0.12,
      // 0.4 − 0.15 = 0.25, 0.5 − 0.35 = 0.15.
      {"mixed, the upper wall's foot", WallKind::kMixed, mixed, 0.1, 0, 0.25, {2.4, 1.5}},
  };
  for (const Clear& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    d.SetWallType(r.wall);
    d.UragomeType = 0;
    d.UraHd = r.hd;
    d.KiriD = 0;
    d.KiriN = r.n;
    const std::optional<CutFaceClearance> c = CutFaceClearanceOf(d, {r.p, r.wall});
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->least, r.least, 0.000005);
    EXPECT_NEAR(c->at.X, r.at.X, 0.000005);
    EXPECT_NEAR(c->at.Y, r.at.Y, 0.000005);
  }
}

// The ｄ offered: on the boxes' 0.001 grid, through each corner above the
// start of the pressure face (within 0.000001 m), in front of it, or 0.00015 m
// or more behind it; between, the wedges' crossings (0.0001 m for a point)
// take the face for the corner. `above` lists the ｄ whose face runs through
// each corner.
TEST(CutFace, TheDistanceOfferedPassesEachCornerThroughItOrClearOfIt) {
  struct Row {
    const char* name;
    std::vector<double> above;
    double from;
    double offered;
  };
  const Row rows[] = {
      {"no corner above: as it is", {}, 0.1, 0.1},
      // 7.27 up, 3.462938 behind the heel, 1:0.3: 3.462938 - 2.181.
      {"1.281938: 1.282 grazes it by 0.000062", {1.281938}, 1.282, 1.283},
      {"on the grid: through the corner", {0.2}, 0.2, 0.2},
      {"0.163636: 0.164 passes 0.000364 behind", {0.163636}, 0.164, 0.164},
      {"0.16386: 0.164 passes 0.00014 behind", {0.16386}, 0.164, 0.165},
      {"0.16384: 0.164 passes 0.00016 behind", {0.16384}, 0.164, 0.164},
      {"0.000008 in front, which the check lets by", {0.164008}, 0.164, 0.164},
      {"0.000008 behind", {0.163992}, 0.164, 0.165},
      {"two corners, the second grazed on the next step", {1.2819, 1.28295}, 1.282, 1.284},
      {"from off the grid, rounded up first", {0.5}, 0.4991, 0.5},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CutFaceClearance c;
    c.above = r.above;
    EXPECT_NEAR(CutFaceClearOfCorners(c, r.from), r.offered, 1e-12);
  }
}

}  // namespace
}  // namespace norva
