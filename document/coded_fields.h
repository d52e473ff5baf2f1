#pragma once
// The coded settings of a design by name. Each enum keeps the number that the
// document file, the screens and the stored records hold, so a file reads and
// writes as before; CDocument's and CKajyuCase's typed accessors read the
// stored number through them.
//
// A stored number no name lists is refused where it enters: the file reader
// refuses the file (DataFileRead) and the input-state check the screen
// (DataState). Code after them switches over the names with no default, so a
// new name makes the build (-Wswitch, warnings as errors) list every switch
// that has not yet decided what the name does; what such a switch returns
// after it is for a number no name lists, which never gets that far.
#include <array>
#include <cstdint>
#include <type_traits>

namespace norva {

// WallType.
enum class WallKind : int32_t { kBlockMasonry = 0, kGravity = 1, kLeaning = 2, kMixed = 3 };

// Sisin: the design guideline.
enum class Guideline : int32_t {
  kFarmRoads = 0,
  kRoadEarthworks = 2,
  kLargeBlock = 3,
  kResidentialLand = 4,
  kCanals = 5,
};

// Doatsu.
enum class EarthPressureMethod : int32_t { kCoulomb = 0, kTrialWedge = 1 };

// BackType.
enum class BackGround : int32_t { kEmbankment = 0, kCut = 1 };

// UragomeType: the shape of the backfill surface.
enum class BackfillSurface : int32_t {
  kHorizontal = 0,
  kSlope = 1,
  kTrapezoid = 2,
  kArbitrary = 3
};

// nTentou: the overturning check. A new document has none chosen yet (the
// null kNullInt16), and a file may keep it so.
enum class OverturningCheck : int32_t {
  kNotChosen = -32768,
  kEccentricity = 0,
  kSafetyFactor = 1,
  kBoth = 2,
  kLineOfThrust = 3,
};

// nWater of the design.
enum class WaterEffect : int32_t { kIgnored = 0, kBuoyancy = 1, kUplift = 2 };

// nQa: how the bearing capacity is given.
enum class BearingInput : int16_t { kFromGround = 0, kAllowableEntered = 1 };

// nKeisya.
enum class BaseSlope : int16_t { kInclined = 0, kLevel = 1 };

// A load case's switch (nWater of a case): whether it takes the effect.
enum class OnOff : int16_t { kOff = 0, kOn = 1 };

// The number a name stores.
template <class E>
constexpr std::underlying_type_t<E> Code(E e) {
  return static_cast<std::underlying_type_t<E>>(e);
}

// Whether a stored number is one of the names. Each lists every name with no
// default: a new name fails the build here first.
constexpr bool IsKnown(WallKind v) {
  switch (v) {
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
    case WallKind::kLeaning:
    case WallKind::kMixed:
      return true;
  }
  return false;
}

constexpr bool IsKnown(Guideline v) {
  switch (v) {
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return true;
  }
  return false;
}

constexpr bool IsKnown(EarthPressureMethod v) {
  switch (v) {
    case EarthPressureMethod::kCoulomb:
    case EarthPressureMethod::kTrialWedge:
      return true;
  }
  return false;
}

constexpr bool IsKnown(BackGround v) {
  switch (v) {
    case BackGround::kEmbankment:
    case BackGround::kCut:
      return true;
  }
  return false;
}

constexpr bool IsKnown(BackfillSurface v) {
  switch (v) {
    case BackfillSurface::kHorizontal:
    case BackfillSurface::kSlope:
    case BackfillSurface::kTrapezoid:
    case BackfillSurface::kArbitrary:
      return true;
  }
  return false;
}

constexpr bool IsKnown(OverturningCheck v) {
  switch (v) {
    case OverturningCheck::kNotChosen:
    case OverturningCheck::kEccentricity:
    case OverturningCheck::kSafetyFactor:
    case OverturningCheck::kBoth:
    case OverturningCheck::kLineOfThrust:
      return true;
  }
  return false;
}

constexpr bool IsKnown(WaterEffect v) {
  switch (v) {
    case WaterEffect::kIgnored:
    case WaterEffect::kBuoyancy:
    case WaterEffect::kUplift:
      return true;
  }
  return false;
}

constexpr bool IsKnown(BearingInput v) {
  switch (v) {
    case BearingInput::kFromGround:
    case BearingInput::kAllowableEntered:
      return true;
  }
  return false;
}

constexpr bool IsKnown(BaseSlope v) {
  switch (v) {
    case BaseSlope::kInclined:
    case BaseSlope::kLevel:
      return true;
  }
  return false;
}

constexpr bool IsKnown(OnOff v) {
  switch (v) {
    case OnOff::kOff:
    case OnOff::kOn:
      return true;
  }
  return false;
}

// Every name of each code, in the order of their numbers: the table tests ask
// each lookup that lists the codes for an answer to every one of them.
inline constexpr std::array kAllWallKinds{WallKind::kBlockMasonry, WallKind::kGravity,
                                          WallKind::kLeaning, WallKind::kMixed};
inline constexpr std::array kAllGuidelines{Guideline::kFarmRoads, Guideline::kRoadEarthworks,
                                           Guideline::kLargeBlock, Guideline::kResidentialLand,
                                           Guideline::kCanals};
inline constexpr std::array kAllEarthPressureMethods{EarthPressureMethod::kCoulomb,
                                                     EarthPressureMethod::kTrialWedge};
inline constexpr std::array kAllBackGrounds{BackGround::kEmbankment, BackGround::kCut};
inline constexpr std::array kAllBackfillSurfaces{
    BackfillSurface::kHorizontal, BackfillSurface::kSlope, BackfillSurface::kTrapezoid,
    BackfillSurface::kArbitrary};
inline constexpr std::array kAllOverturningChecks{
    OverturningCheck::kNotChosen, OverturningCheck::kEccentricity, OverturningCheck::kSafetyFactor,
    OverturningCheck::kBoth, OverturningCheck::kLineOfThrust};
inline constexpr std::array kAllWaterEffects{WaterEffect::kIgnored, WaterEffect::kBuoyancy,
                                             WaterEffect::kUplift};
inline constexpr std::array kAllBearingInputs{BearingInput::kFromGround,
                                              BearingInput::kAllowableEntered};
inline constexpr std::array kAllBaseSlopes{BaseSlope::kInclined, BaseSlope::kLevel};
inline constexpr std::array kAllOnOffs{OnOff::kOff, OnOff::kOn};

namespace coded_fields_detail {
// Whether a list holds, once each and in rising order, every number from
// -256 to 255 that IsKnown takes, and nothing else: a name added to the enum
// and to IsKnown but not to its list fails the static_asserts below. (The
// null of the overturning check lies below that range; it is listed first.)
template <class E, std::size_t N>
constexpr bool ListsEveryName(const std::array<E, N>& all) {
  for (std::size_t i = 1; i < N; ++i) {
    if (!(Code(all[i - 1]) < Code(all[i]))) return false;
  }
  for (int c = -256; c < 256; ++c) {
    const E e = static_cast<E>(c);
    bool listed = false;
    for (E x : all) listed = listed || x == e;
    if (listed != IsKnown(e)) return false;
  }
  return true;
}
}  // namespace coded_fields_detail

static_assert(coded_fields_detail::ListsEveryName(kAllWallKinds));
static_assert(coded_fields_detail::ListsEveryName(kAllGuidelines));
static_assert(coded_fields_detail::ListsEveryName(kAllEarthPressureMethods));
static_assert(coded_fields_detail::ListsEveryName(kAllBackGrounds));
static_assert(coded_fields_detail::ListsEveryName(kAllBackfillSurfaces));
static_assert(coded_fields_detail::ListsEveryName(kAllOverturningChecks));
static_assert(coded_fields_detail::ListsEveryName(kAllWaterEffects));
static_assert(coded_fields_detail::ListsEveryName(kAllBearingInputs));
static_assert(coded_fields_detail::ListsEveryName(kAllBaseSlopes));
static_assert(coded_fields_detail::ListsEveryName(kAllOnOffs));

// Whether the wall has two parts: the block wall above, the gravity wall
// below, each with its own stem, check sections and chapters.
constexpr bool IsMixed(WallKind v) {
  switch (v) {
    case WallKind::kMixed:
      return true;
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return false;
  }
  return false;
}

// ---- What a wall type means ----------------------------------------------------
// Each property lists every name with no default: a new wall type is decided
// here, and the code elsewhere asks the property, not the name.

// How many wall parts the run, the results, the checks and the report take.
constexpr int16_t WallParts(WallKind v) {
  switch (v) {
    case WallKind::kMixed:
      return 2;
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return 1;
  }
  return 1;
}

// The part that stands on the ground: its record carries the ground
// reaction, bearing, sliding, the shear key and the summary.
constexpr int16_t GroundPart(WallKind v) {
  switch (v) {
    case WallKind::kMixed:
      return 1;
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return 0;
  }
  return 0;
}

// A face of masonry blocks at the batter BlkN, the whole wall or its upper
// wall: its crest ends at the back of the backfill concrete, and the
// resultant may lie on the heel side.
constexpr bool HasBlockMasonry(WallKind v) {
  switch (v) {
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      return true;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return false;
  }
  return false;
}

// How the masonry is checked by its line of thrust: never, when the user
// chooses it for overturning, or always (the upper wall of a mixed wall).
enum class ThrustLineCheck { kNone, kWhenChosen, kAlways };
constexpr ThrustLineCheck LineOfThrustOf(WallKind v) {
  switch (v) {
    case WallKind::kBlockMasonry:
      return ThrustLineCheck::kWhenChosen;
    case WallKind::kMixed:
      return ThrustLineCheck::kAlways;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return ThrustLineCheck::kNone;
  }
  return ThrustLineCheck::kNone;
}

// Masonry down to a block foundation of its own (or none): the ground takes
// it uniformly with no load inclination, its foundation has its own boxes,
// and under the road guideline its allowable bearing is entered.
constexpr bool StandsOnBlockFooting(WallKind v) {
  switch (v) {
    case WallKind::kBlockMasonry:
      return true;
    case WallKind::kGravity:
    case WallKind::kLeaning:
    case WallKind::kMixed:
      return false;
  }
  return false;
}

// A shear key under the base (Tokki) is possible.
constexpr bool MayHaveShearKey(WallKind v) {
  switch (v) {
    case WallKind::kBlockMasonry:
      return false;
    case WallKind::kGravity:
    case WallKind::kLeaning:
    case WallKind::kMixed:
      return true;
  }
  return false;
}

// Part of its concrete is footing concrete (Gamcf) whatever its toe slab; a
// gravity wall has it only in a toe slab.
constexpr bool HasFootingConcrete(WallKind v) {
  switch (v) {
    case WallKind::kBlockMasonry:
    case WallKind::kLeaning:
    case WallKind::kMixed:
      return true;
    case WallKind::kGravity:
      return false;
  }
  return false;
}

// A leaning wall: it rests on its backfill.
constexpr bool LeansOnBackfill(WallKind v) {
  switch (v) {
    case WallKind::kLeaning:
      return true;
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
    case WallKind::kMixed:
      return false;
  }
  return false;
}

// ---- What a guideline means -------------------------------------------------------
// As for the wall types: each property lists every guideline with no default.

// The concrete allowables of the road rule; farm roads keep the land-
// improvement allowables.
constexpr bool TakesRoadAllowables(Guideline v) {
  switch (v) {
    case Guideline::kFarmRoads:
      return false;
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return true;
  }
  return false;
}

// The land-improvement guidelines: a block wall bears uniformly (ΣV/B), the
// shape factors are fixed (α 1, β 0.5, κ 1, no wall length), and their own
// list of unit weights.
constexpr bool IsLandImprovement(Guideline v) {
  switch (v) {
    case Guideline::kFarmRoads:
    case Guideline::kCanals:
      return true;
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
      return false;
  }
  return false;
}

// The first snow kind is given by its depth (3.5 kN/m² per metre), in a list
// of three kinds instead of five.
constexpr bool SnowByDepth(Guideline v) {
  switch (v) {
    case Guideline::kRoadEarthworks:
    case Guideline::kCanals:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
      return false;
  }
  return false;
}

// The bearing capacity is a check of its own beside the ground reaction.
constexpr bool ChecksBearingCapacity(Guideline v) {
  switch (v) {
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// The ground reaction, sliding and the key act over the effective width
// B' = B - 2|e|, checked as ΣV/B' against qa.
constexpr bool BearsOnEffectiveWidth(Guideline v) {
  switch (v) {
    case Guideline::kRoadEarthworks:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// A leaning wall is checked by the distance of its resultant (not its
// eccentricity) and bears by its back-face method.
constexpr bool ChecksLeaningByDistance(Guideline v) {
  switch (v) {
    case Guideline::kRoadEarthworks:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// A cut back ground takes the road guideline's wedge of two blocks.
constexpr bool RoadCutWedge(Guideline v) {
  switch (v) {
    case Guideline::kRoadEarthworks:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// The ground is a spring model (the moduli of the back and bearing ground):
// the reaction, the contact width and the stem's wall-face reaction.
constexpr bool SpringGround(Guideline v) {
  switch (v) {
    case Guideline::kLargeBlock:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// The bearing is judged by a safety factor on the ultimate capacity, the
// reaction itself is not judged.
constexpr bool JudgesBearingByFactor(Guideline v) {
  switch (v) {
    case Guideline::kLargeBlock:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// A cut back ground takes the blend of the embankment wedge and the wedge on
// the natural ground, by the distance d (no cut-face δ' and c').
constexpr bool LargeBlockWedge(Guideline v) {
  switch (v) {
    case Guideline::kLargeBlock:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// The blocks are large blocks: a joint Δt, no backfill concrete, laid
// square, no heel height, their own moments about the toe; only block walls.
constexpr bool LargeBlockMasonry(Guideline v) {
  switch (v) {
    case Guideline::kLargeBlock:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kResidentialLand:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// A seismic case chooses which earth pressure it takes (Doat): where it takes
// the seismic one, the body's own inertia is left out; with the normal one
// the inertia acts.
constexpr bool CaseChoosesEarthPressure(Guideline v) {
  switch (v) {
    case Guideline::kResidentialLand:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// Beyond the middle third the largest reaction is 4ΣV/B, not the triangle's
// 2ΣV/(3d).
constexpr bool FourVReaction(Guideline v) {
  switch (v) {
    case Guideline::kResidentialLand:
      return true;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kCanals:
      return false;
  }
  return false;
}

// ---- Rules of a wall type under a guideline, named once -------------------------

// The lower wall (part 1) and the upper wall (part 0) of a mixed wall.
constexpr bool IsLowerWall(WallKind w, int part) { return IsMixed(w) && part != 0; }
constexpr bool IsUpperWall(WallKind w, int part) { return IsMixed(w) && part == 0; }

// A leaning wall under the guideline that checks it by its resultant's
// distance.
constexpr bool LeaningUnderRoad(WallKind w, Guideline g) {
  return LeansOnBackfill(w) && ChecksLeaningByDistance(g);
}

// A block wall of large blocks.
constexpr bool LargeBlockWall(WallKind w, Guideline g) {
  return StandsOnBlockFooting(w) && LargeBlockMasonry(g);
}

// A block wall the ground takes uniformly, ΣV/B.
constexpr bool BlockBearsUniformly(WallKind w, Guideline g) {
  return StandsOnBlockFooting(w) && IsLandImprovement(g);
}

// A block wall on the effective width's guideline: 1.2ΣV/B.
constexpr bool BlockUnderRoad(WallKind w, Guideline g) {
  return StandsOnBlockFooting(w) && BearsOnEffectiveWidth(g);
}

// Whether the wall's masonry has a line of thrust to check at all.
constexpr bool HasLineOfThrust(WallKind w) { return LineOfThrustOf(w) != ThrustLineCheck::kNone; }

// The engineer may check the overturning by the line of thrust: a wall that
// takes it when chosen, of blocks other than large blocks.
constexpr bool LineOfThrustChoosable(WallKind w, Guideline g) {
  return LineOfThrustOf(w) == ThrustLineCheck::kWhenChosen && !LargeBlockMasonry(g);
}

// How the bearing capacity is given where the guideline fixes it by the wall
// (the effective width's): entered for a wall on a block footing, from the
// ground for any other.
constexpr BearingInput BearingInputOnEffectiveWidth(WallKind w) {
  return StandsOnBlockFooting(w) ? BearingInput::kAllowableEntered : BearingInput::kFromGround;
}

// Whether the guideline takes the wall type at all.
constexpr bool WallAllowedUnder(WallKind w, Guideline g) {
  return !LargeBlockMasonry(g) || StandsOnBlockFooting(w);
}

// The document's own load switches (nAutoMobile, nGunsyu, nSnow, nTakuchi,
// nStone, nWind, nAutoCrash(i)): whether the design considers the load, the
// other way round from a case's switches. kUnset is a switch not chosen yet
// (a new document's vehicle switch, or what a file holds): the load counts
// nowhere, yet the load-case table still offers its row, as it shows "-" only
// for kNotConsidered.
enum class LoadChoice : int16_t { kUnset = -1, kConsidered = 0, kNotConsidered = 1 };

// The stored numbers read and written by name. The switches stay plain
// integers (the screens' option arrays take them as indexes), so these compare
// the number as it is: any number no name lists reads false.
constexpr bool Considered(int docSwitch) {
  return docSwitch == static_cast<int>(LoadChoice::kConsidered);
}
constexpr bool NotConsidered(int docSwitch) {
  return docSwitch == static_cast<int>(LoadChoice::kNotConsidered);
}
constexpr bool NotChosen(int docSwitch) {
  return docSwitch == static_cast<int>(LoadChoice::kUnset);
}
// A case's switch of a load (nAutoMobil, nGunsyu, …, nWind): the load acts in
// the case when it is 1.
constexpr bool Acts(int caseSwitch) { return caseSwitch == static_cast<int>(OnOff::kOn); }

}  // namespace norva
