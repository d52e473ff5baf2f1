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
