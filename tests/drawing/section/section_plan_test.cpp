// What a section master draws, worked out before drawing: strip, bands of
// front soil and water, back ground, world box and wall polygons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/nulls.h"
#include "drawing/section/section_colours.h"
#include "drawing/section/section_drawing.h"
#include "section_docs.h"

namespace norva {
namespace {

using section_test::BlockDoc;
using section_test::GravityDoc;
using section_test::LeaningDoc;
using section_test::MixedDoc;

// Builds the outline for state 0 only. Every plan test passes this one outline, even when it plans
// for state −1 or state 1, so only PlanSection's own reading of the state differs between rows.
KutaiOutline OutlineOf(const CDocument& d) { return MakeKutaiOutline(d, 0); }

// A flat copy of a FrontBand that keeps only the compared fields. Equality is exact on doubles,
// which holds here because each expected level is a document value such as 0.8, not a computed
// one.
struct Band {
  double top, bottom;
  uint32_t fill;
  bool water, colourMode;
  bool operator==(const Band& o) const {
    return top == o.top && bottom == o.bottom && fill == o.fill && water == o.water &&
           colourMode == o.colourMode;
  }
};

// Keeps the plan's band order, which matters because the rows compare whole vectors: a dry band
// must come before the wet band below it.
std::vector<Band> BandsOf(const SectionPlan& p) {
  std::vector<Band> out;
  for (const FrontBand& b : p.bands)
    out.push_back({b.top, b.bottom, b.fill, b.waterSymbol, b.colourMode});
  return out;
}

// Found by gtest in this namespace to print a Band when a test fails. It writes the fill in hex
// and then switches back to decimal, so the next numbers are not printed in hex.
void PrintTo(const Band& b, std::ostream* os) {
  *os << "(" << b.top << ".." << b.bottom << " " << std::hex << b.fill << std::dec
      << (b.water ? " water" : " ground") << (b.colourMode ? " colour" : " bw") << ")";
}

// Each row edits a fresh document, plans it and checks the strip and the bands. In black and white
// the wet band below the water level is dropped and the dry band keeps colourMode false. Water
// above the soil adds a water band from the soil up to the water, and water at the soil surface
// adds none.
TEST(SectionPlan, FrontSoilWaterAndStrip) {
  struct Row {
    const char* name;
    std::function<std::unique_ptr<CDocument>()> make;
    std::function<void(CDocument&)> edit;
    int16_t state;
    bool colour;
    double strip;
    std::vector<Band> bands;
  };
  // Turns water on and sets the state 0 front soil and water levels. Only state 0 is touched, so
  // the seismic row writes its own level.
  auto levels = [](double soil, double water) {
    return [=](CDocument& d) {
      d.nWater = 1;
      d.SetSoilFH(0, soil);
      d.SetWatFH(0, water);
    };
  };
  const Row rows[] = {
      // Soil 1.5 with water 0.8 in it: dry band above, wet band below.
      {.name = "leaning, water in the soil, colour",
       .make = LeaningDoc,
       .edit = levels(1.5, 0.8),
       .state = 0,
       .colour = true,
       .strip = 1.0,
       .bands = {{1.5, 0.8, kSoilColour, false, true}, {0.8, 0, kWetSoilColour, true, true}}},
      {.name = "leaning, water in the soil, black and white",
       .make = LeaningDoc,
       .edit = levels(1.5, 0.8),
       .state = 0,
       .colour = false,
       .strip = 1.0,
       .bands = {{1.5, 0.8, kSoilColour, false, false}}},
      {.name = "water 2.0 over soil 1.0",
       .make = GravityDoc,
       .edit = levels(1.0, 2.0),
       .state = 0,
       .colour = true,
       .strip = 1.0,
       .bands = {{1.0, 0, kSoilColour, false, true}, {2.0, 1.0, kWaterColour, true, true}}},
      {.name = "water at the soil surface",
       .make = GravityDoc,
       .edit = levels(1.0, 1.0),
       .state = 0,
       .colour = true,
       .strip = 1.0,
       .bands = {{1.0, 0, kSoilColour, false, true}}},
      {.name = "block, water 1.0 and no soil: strip 0.5",
       .make = BlockDoc,
       .edit = levels(0, 1.0),
       .state = 0,
       .colour = true,
       .strip = 0.5,
       .bands = {{1.0, 0, kWaterColour, true, true}}},
      {.name = "leaning, water 1.0 and no soil: no strip",
       .make = LeaningDoc,
       .edit = levels(0, 1.0),
       .state = 0,
       .colour = true,
       .strip = 0,
       .bands = {{1.0, 0, kWaterColour, true, true}}},
      // Water over front soil that was never entered stands on the base.
      {.name = "water over null soil",
       .make = GravityDoc,
       .edit = levels(kNullDouble, 1.0),
       .state = 0,
       .colour = true,
       .strip = 0,
       .bands = {{1.0, 0, kWaterColour, true, true}}},
      {.name = "water over blank soil",
       .make = MixedDoc,
       .edit = levels(kNullBox, 1.0),
       .state = 0,
       .colour = false,
       .strip = 0,
       .bands = {{1.0, 0, kWaterColour, true, false}}},
      {.name = "water over negative soil",
       .make = GravityDoc,
       .edit = levels(-0.5, 1.0),
       .state = 0,
       .colour = true,
       .strip = 0,
       .bands = {{1.0, 0, kWaterColour, true, true}}},
      {.name = "water ignored",
       .make = GravityDoc,
       .edit =
           [](CDocument& d) {
             // With nWater at 0 the water level of 1.0 is ignored, and soil at 0 gives neither a
             // strip nor bands.
             d.nWater = 0;
             d.SetSoilFH(0, 0);
             d.SetWatFH(0, 1.0);
           },
       .state = 0,
       .colour = true,
       .strip = 0,
       .bands = {}},
      {.name = "no state",
       .make = GravityDoc,
       .edit = levels(1.0, 2.0),
       .state = -1,
       .colour = true,
       .strip = 0,
       .bands = {}},
      {.name = "seismic state reads its own levels",
       .make = GravityDoc,
       .edit =
           [](CDocument& d) {
             // Only state 1 gets a soil level. A 0.7 band therefore shows that the plan reads
             // state 1's levels and not state 0's.
             d.nWater = 1;
             d.SetSoilFH(1, 0.7);
           },
       .state = 1,
       .colour = true,
       .strip = 1.0,
       .bands = {{0.7, 0, kSoilColour, false, true}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto d = r.make();
    r.edit(*d);
    // The row's state and colour flag go straight into the plan.
    const SectionPlan p = PlanSection(*d, OutlineOf(*d), r.state, r.colour);
    EXPECT_EQ(p.strip, r.strip);
    EXPECT_EQ(BandsOf(p), r.bands);
  }
}

TEST(SectionPlan, WorldBoxAndBackGround) {
  // Gravity wall 2.0 wide (heel beyond the crest) and 3.0 high; UraHd 0.5.
  auto d = GravityDoc();
  d->nWater = 1;
  d->SetSoilFH(0, 1.0);
  d->SetWatBH(0, 1.2);
  SectionPlan p = PlanSection(*d, OutlineOf(*d), 0, true);
  EXPECT_TRUE(p.backGround);
  // The back ground's width is checked against the wall's 2.0 base.
  EXPECT_EQ(p.backW, 2.0);  // horizontal: widened to 2.0
  // 3.0 wall height − 0.5 UraHd = 2.5.
  EXPECT_NEAR(p.backH, 2.5, 1e-12);
  // Wall 2.0 + strip 1.0 + back ground 2.0, so xR lands at the same 5.0.
  EXPECT_NEAR(p.world.width, 2.0 + 1.0 + 2.0, 1e-12);
  EXPECT_NEAR(p.world.height, 3.0, 1e-12);
  EXPECT_NEAR(p.xR, 5.0, 1e-12);
  // wb is the back water level of 1.2 set above, read because the state is 0 and water is on.
  EXPECT_EQ(p.wb, 1.2);
  EXPECT_EQ(p.rows.left, 4);
  EXPECT_EQ(p.rows.right, 2);
  EXPECT_EQ(p.lastMoved, 6);

  // A high trapezoid sets the height: 3.0 − 0.5 + 1.5 = 4.0; width 1 + 2 + 0.5.
  d->UragomeType = 2;
  d->UraX1 = 1.0;
  d->UraX2 = 2.0;
  d->UraH0 = 1.5;
  p = PlanSection(*d, OutlineOf(*d), 0, true);
  EXPECT_NEAR(p.backW, 3.5, 1e-12);
  // Wall 2.0 + strip 1.0 + the wider 3.5 back ground.
  EXPECT_NEAR(p.world.width, 2.0 + 1.0 + 3.5, 1e-12);
  EXPECT_NEAR(p.world.height, 4.0, 1e-12);

  // Incomplete back ground: none, the figure is wall and strip.
  d->UragomeType = 1;
  p = PlanSection(*d, OutlineOf(*d), 0, true);
  EXPECT_FALSE(p.backGround);
  EXPECT_EQ(p.backW, 0.0);
  EXPECT_NEAR(p.world.width, 3.0, 1e-12);

  // No state: the wall alone.
  d->UragomeType = 0;
  // With state −1 neither levels nor back water are read, so wb is 0 despite the 1.2 set above,
  // and there is no strip: the width is the wall's 2.0 alone.
  p = PlanSection(*d, OutlineOf(*d), -1, true);
  EXPECT_FALSE(p.backGround);
  EXPECT_EQ(p.wb, 0.0);
  EXPECT_NEAR(p.world.width, 2.0, 1e-12);
  EXPECT_NEAR(p.world.height, 3.0, 1e-12);

  // Rows and moved points by wall type.
  auto b = BlockDoc();
  // A block wall gives one right-hand row and moves up to point 10. The leaning wall below moves
  // up to point 9, against 6 for gravity.
  p = PlanSection(*b, OutlineOf(*b), 0, true);
  EXPECT_EQ(p.rows.right, 1);
  EXPECT_EQ(p.lastMoved, 10);
  auto m = LeaningDoc();
  EXPECT_EQ(PlanSection(*m, OutlineOf(*m), 0, true).lastMoved, 9);
}

// Reduces each polygon to its point count, in order, so the rows compare shapes by count only.
std::vector<size_t> Sizes(const std::vector<std::vector<DPoint>>& polys) {
  std::vector<size_t> n;
  for (const auto& p : polys) n.push_back(p.size());
  return n;
}

// Block gives a 5-point footing, two 4-point polygons and a 3-point crest wedge. nBlkFound 1 drops
// the footing, zero BlkDeltT values drop one 4-point polygon, and nBlkSetup 1 drops the wedge. A
// key adds four points to the base polygon: gravity goes from 7 to 11.
TEST(SectionPlan, WallPolygonsByVariant) {
  struct Row {
    const char* name;
    std::function<std::unique_ptr<CDocument>()> make;
    std::function<void(CDocument&)> edit;
    std::vector<size_t> sizes;
  };
  // keisya selects the base: 1 keeps the key, and 0 (an inclined base) drops it. So leaning stays
  // at 7 points, and mixed falls from 9 to 5.
  auto key = [](int16_t keisya) {
    return [=](CDocument& d) {
      d.Tokki = 1;
      d.nKeisya = keisya;
      d.TokX = 0.5;
      d.TokB = 0.4;
      d.TokL = 0.3;
    };
  };
  const Row rows[] = {
      {"block: footing, courses, backing, crest wedge", BlockDoc, [](CDocument&) {}, {5, 4, 4, 3}},
      {"block without footing", BlockDoc, [](CDocument& d) { d.nBlkFound = 1; }, {4, 4, 3}},
      {"block, no backing",
       BlockDoc,
       [](CDocument& d) { d.BlkDeltT1 = d.BlkDeltT2 = 0; },
       {5, 4, 3}},
      {"block, horizontal courses: no crest wedge",
       BlockDoc,
       [](CDocument& d) { d.nBlkSetup = 1; },
       {5, 4, 4}},
      {"gravity", GravityDoc, [](CDocument&) {}, {7}},
      {"gravity with key", GravityDoc, key(1), {11}},
      {"leaning with key under an inclined base: none", LeaningDoc, key(0), {7}},
      {"mixed with key", MixedDoc, key(1), {9, 4, 4, 3}},
      {"mixed, key under an inclined base", MixedDoc, key(0), {5, 4, 4, 3}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto d = r.make();
    r.edit(*d);
    EXPECT_EQ(Sizes(WallPolygons(*d, OutlineOf(*d))), r.sizes);
  }
  // The key hangs from point 0: (x0 + TokX + TokB, y0) down TokL and back.
  auto g = GravityDoc();
  key(1)(*g);
  KutaiOutline p = OutlineOf(*g);
  // Gravity has a single polygon; with the key, points 7 to 10 are the four added ones.
  const auto poly = WallPolygons(*g, p)[0];
  // x0 is 0 here, so 0 + TokX 0.5 + TokB 0.4 = 0.9. Point 9 returns to 0 + 0.5 after dropping TokL
  // to −0.3.
  EXPECT_NEAR(poly[7].X, 0.9, 1e-12);
  EXPECT_NEAR(poly[7].Y, 0.0, 1e-12);
  EXPECT_NEAR(poly[8].Y, -0.3, 1e-12);
  EXPECT_NEAR(poly[9].X, 0.5, 1e-12);
  EXPECT_NEAR(poly[10].Y, 0.0, 1e-12);
}

}  // namespace
}  // namespace norva
