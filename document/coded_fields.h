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

}  // namespace norva
