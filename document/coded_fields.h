#pragma once
// The coded settings of a design by name. Each enum keeps the number that the
// document file, the screens and the stored records hold, so a file reads and
// writes as before; CDocument's and CKajyuCase's typed accessors read the
// stored number through them. A stored number no name lists (a damaged file)
// reads as that number and compares unequal to every name.
#include <cstdint>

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

// nTentou: the overturning check (-32768 when not chosen, kNullInt16).
enum class OverturningCheck : int32_t {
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
constexpr int16_t SwitchCode(LoadChoice c) { return static_cast<int16_t>(c); }
// A case's switch of a load (nAutoMobil, nGunsyu, …, nWind): the load acts in
// the case when it is 1.
constexpr bool Acts(int caseSwitch) { return caseSwitch == static_cast<int>(OnOff::kOn); }
constexpr int16_t SwitchCode(OnOff v) { return static_cast<int16_t>(v); }

}  // namespace norva
