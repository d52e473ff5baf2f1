/*
 * Builds the SVG picture for one step page of the catalogue search. SubjectOf turns the wall kind
 * and step index into the subject to highlight. Of supplies fixed coordinates for that wall kind.
 * StepPictureSvg then paints in layers: foundation band, backfill soil, front soil, wall, and for
 * block walls the back concrete, block band and course lines. Notes and dimensions chosen by the
 * subject go on top. Later shapes cover earlier ones, so the drawing order matters. All
 * coordinates lie in the kStepWidth × kStepHeight canvas, with y growing downward.
 */
#include "catalogue_pictures_gen.h"

#include <vector>

#include "svg_builder.h"

namespace norva::guide {
namespace {

// Fill colour that replaces a part's usual colour when that part is the step's subject.
constexpr const char* kMarked = "#f0a040";  // the subject of the step
// Every sketch's base line and the top of the foundation band sit at this y, below the crests at
// 900 because y grows downward.
constexpr double kGround = 3650;

// What a step brings out.
enum class Subject {
  kNone,
  kBackfill,
  kEmbankment,
  kSlope,
  kHeight,
  kFoundation,
  kStructure,
  kBackConcrete,
  kUnitWeight,
  kSurcharge,
  kAll
};

// The step indexes into the list for the wall kind, and any index outside it gives kNone, which
// highlights nothing. For example, gravity step 3 gives kHeight and gravity step 5 gives kNone.
// The lists hold 7, 5 and 6 subjects, and each ends with kAll.
Subject SubjectOf(WallKind wallType, int step) {
  using S = Subject;
  static const std::vector<S> block = {S::kStructure,  S::kBackConcrete, S::kSlope, S::kBackfill,
                                       S::kUnitWeight, S::kSurcharge,    S::kAll};
  static const std::vector<S> gravity = {S::kBackfill, S::kEmbankment, S::kSlope, S::kHeight,
                                         S::kAll};
  static const std::vector<S> leaning = {S::kFoundation, S::kBackfill, S::kEmbankment,
                                         S::kSlope,      S::kHeight,   S::kAll};
  // Every kind other than block masonry and gravity, kMixed included, uses the leaning list.
  const std::vector<S>& list = wallType == WallKind::kBlockMasonry ? block
                               : wallType == WallKind::kGravity    ? gravity
                                                                   : leaning;
  return step >= 0 && step < static_cast<int>(list.size()) ? list[static_cast<size_t>(step)]
                                                           : S::kNone;
}

// The outline of the wall (front toe first, counter-clockwise on paper) and
// the points the dimensions use.
struct Sketch {
  // Filled with concrete; for block walls this is only the footing rectangle, and the masonry
  // above it comes from blocks and backConcrete.
  std::vector<P> wall;
  std::vector<P> blocks;        // block walls: the courses' band
  std::vector<P> backConcrete;  // block walls
  P toe, crestFront, crestBack;
  double baseY;
  double frontX;        // front of the base
  double heelX;         // back of the base
  // Walked in reverse when the soil polygon is closed, so its points run from the crest side down
  // to the base.
  std::vector<P> back;  // the wall's back below the crest, down to the heel
};

// Returns hand-placed coordinates only; nothing is scaled, so any point change must keep the wall,
// soil and dimension points consistent.
Sketch Of(WallKind wallType) {
  Sketch k;
  switch (wallType) {
    case WallKind::kBlockMasonry:
      k.toe = {1150, 3350};
      k.crestFront = {1950, 900};
      k.crestBack = {2650, 900};
      k.baseY = kGround;
      k.wall = {{800, 3350}, {2350, 3350}, {2350, kGround}, {800, kGround}};  // footing
      k.frontX = 800;
      k.heelX = 2350;
      k.back = {{2100, 3350}, {2350, 3350}, {2350, kGround}};
      // The block band runs up the face from toe to crestFront, then down the courses' back edge
      // from (2300, 900) to (1500, 3350). backConcrete shares that edge, so the two polygons meet
      // without a gap.
      k.blocks = {k.toe, k.crestFront, {2300, 900}, {1500, 3350}};
      k.backConcrete = {{1500, 3350}, {2300, 900}, k.crestBack, {2100, 3350}};
      break;
    case WallKind::kGravity:
      k.toe = {900, kGround};
      k.crestFront = {1550, 900};
      k.crestBack = {1950, 900};
      k.baseY = kGround;
      k.wall = {k.toe, k.crestFront, k.crestBack, {2450, kGround}};
      k.frontX = 900;
      k.heelX = 2450;
      k.back = {{2450, kGround}};
      break;
    case WallKind::kLeaning:
    case WallKind::kMixed:  // the catalogue has no mixed walls; drawn as the leaning one
      k.toe = {1150, 3350};
      k.crestFront = {2100, 900};
      k.crestBack = {2500, 900};
      k.baseY = kGround;
      k.wall = {{700, kGround}, {700, 3350},  k.toe,          k.crestFront,
                k.crestBack,    {1650, 3050}, {1650, kGround}};
      k.frontX = 700;
      k.heelX = 1650;
      k.back = {{1650, 3050}, {1650, kGround}};
      break;
  }
  return k;
}

}  // namespace

// An unknown or out-of-range step still yields a picture, just the bare sketch with nothing
// highlighted.
std::string StepPictureSvg(WallKind wallType, int step) {
  const Subject subject = SubjectOf(wallType, step);
  const bool all = subject == Subject::kAll;
  const Sketch k = Of(wallType);
  Svg s(kStepWidth, kStepHeight);

  // Foundation, backfill (with the embankment where it matters), wall.
  const bool foundation = subject == Subject::kFoundation;
  // The foundation fills everything from the base line to the canvas bottom.
  s.Poly({{0, k.baseY}, {kStepWidth, k.baseY}, {kStepWidth, kStepHeight}, {0, kStepHeight}},
         foundation ? kMarked : "#f6eedb", "none");
  s.Line({0, k.baseY}, {kStepWidth, k.baseY});
  // The unit-weight step highlights the same soil as the backfill step.
  const bool backfill = subject == Subject::kBackfill || subject == Subject::kUnitWeight;
  // The embankment appears on its own step, and on the final step of every kind except block
  // masonry.
  const bool embankment =
      subject == Subject::kEmbankment || (all && wallType != WallKind::kBlockMasonry);
  // The soil polygon starts at crestBack, follows the top surface to the right edge, drops to the
  // base, then runs back up the wall's back. For gravity this is (1950,900), (3900,900),
  // (3900,3650), (2450,3650).
  std::vector<P> soil = {k.crestBack};
  if (embankment) soil.insert(soil.end(), {{2900, 900}, {3400, 450}, {kStepWidth, 450}});
  soil.insert(soil.end(), {{kStepWidth, embankment ? 450.0 : 900.0}, {kStepWidth, k.baseY}});
  soil.insert(soil.end(), k.back.rbegin(), k.back.rend());
  s.Poly(soil, backfill ? kMarked : kSoil, "none");
  // Drawn as its own line because the soil polygon above has no stroke.
  std::vector<P> top = {k.crestBack};
  if (embankment)
    top.insert(top.end(), {{2900, 900}, {3400, 450}, {kStepWidth, 450}});
  else
    top.push_back({kStepWidth, 900});
  s.Lines(top);
  // The front soil is painted before the wall, so the wall covers any part that overlaps its toe.
  s.Poly({{0, 3000}, {k.frontX, 3000}, {k.frontX, k.baseY}, {0, k.baseY}}, kSoil, "none");
  s.Poly(k.wall, kConcrete);
  if (wallType == WallKind::kBlockMasonry) {
    s.Poly(k.backConcrete, subject == Subject::kBackConcrete ? kMarked : kBackfillConcrete);
    s.Poly(k.blocks, subject == Subject::kStructure ? kMarked : kBlock);
    // Six lines split the band into seven courses. Each joins the point at fraction a along the
    // face to the point at fraction a along the back edge. Both edges run 800 across and fall
    // 2450, so each line is horizontal. For i = 1 it goes from (1264.3, 3000) to (1614.3, 3000).
    for (int i = 1; i < 7; ++i) {
      const double a = i / 7.0;
      s.Line({k.toe.x + (k.crestFront.x - k.toe.x) * a, k.toe.y + (k.crestFront.y - k.toe.y) * a},
             {1500 + 800 * a, 3350 - 2450 * a}, kInk, 5);
    }
  }

  // Words and dimensions of the subject.
  switch (subject) {
    case Subject::kBackfill:
      s.Note({3100, 2300}, "裏込め土");
      break;
    case Subject::kUnitWeight:
      s.Note({3100, 2300}, "裏込め土 γ");
      break;
    case Subject::kFoundation:
      s.Note({1950, 4100}, "基礎地盤");
      break;
    case Subject::kStructure:
      s.Note({1000, 600}, "練積み・空積み");
      break;
    case Subject::kBackConcrete:
      // Spans the back concrete at the crest, from the top of the blocks' back (2300) to crestBack
      // (2650).
      s.DimH(2300, 2650, 700, 900, 900);
      s.Note({2475, 480}, "⊿t");
      break;
    case Subject::kSurcharge:
      // Arrows at x = 2900, 3150, 3400 and 3650; 3900 fails the test, so there are four.
      for (double x = 2900; x < kStepWidth; x += 250) {
        s.Line({x, 350}, {x, 820}, kDimInk, 8);
        s.Arrow({x, 880}, {x, 350});
      }
      s.Line({2800, 350}, {kStepWidth, 350}, kDimInk, 8);
      s.Note({3350, 200}, "q");
      break;
    default:
      break;
  }
  // H is shown on the height step, on the embankment step (beside H_0) and on the final step.
  const bool height = subject == Subject::kHeight || subject == Subject::kEmbankment || all;
  if (height) {
    // Measured from the crest front down to the base line, with the front of the base as the lower
    // reference.
    s.DimV(k.crestFront.y, k.baseY, 400, k.crestFront.x, k.frontX);
    s.Note({220, (k.crestFront.y + k.baseY) / 2}, "H");
  }
  if (embankment) {
    // The embankment rise between its top at 450 and the crest level at 900.
    s.DimV(450, 900, 3700, 3400, 2900);
    s.Note({3700, 250}, "H_0");
  }
  if (subject == Subject::kSlope || all) {
    // The label sits 450 left of the face midpoint; for gravity, the midpoint (1225, 2275) puts
    // the label at (775, 2275). Only kLeaning is labelled 1:N_1, so kMixed gets 1:N although it is
    // drawn as a leaning wall.
    const P mid{(k.toe.x + k.crestFront.x) / 2, (k.toe.y + k.crestFront.y) / 2};
    s.Note({mid.x - 450, mid.y}, wallType == WallKind::kLeaning ? "1:N_1" : "1:N");
  }
  if (all) {
    // The base width runs from the front of the base to the heel, which is 900 to 2450 for
    // gravity.
    s.DimH(k.frontX, k.heelX, 4250, k.baseY, k.baseY);
    s.Note({(k.frontX + k.heelX) / 2, 4100}, "B");
  }
  return s.Text();
}

}  // namespace norva::guide
