// Which overturning check a wall part makes, for every guideline, wall type,
// choice and part: the line of thrust on a mixed wall's upper wall always and
// on a block wall where chosen; none on a mixed wall's lower wall under the
// line of thrust (it is checked above); the safety factor where chosen; else
// the least distance L = B/2 - B/n on a leaning wall under road earthworks
// and the eccentricity on any other. A choice the wall cannot take or no
// screen offers (the line of thrust on a gravity or leaning wall, both
// checks, none) is checked as the reader settles it: by the eccentricity.
#include "document/overturning_check.h"

#include <gtest/gtest.h>

#include "document/coded_fields.h"
#include "document/document.h"

namespace norva {
namespace {

constexpr TentouCheck kThrust = TentouCheck::kThrustLine;
constexpr TentouCheck kFactor = TentouCheck::kFactor;
constexpr TentouCheck kDistance = TentouCheck::kDistance;
constexpr TentouCheck kEcc = TentouCheck::kEccentricity;
constexpr TentouCheck kNone = TentouCheck::kNotMade;

TEST(TentouCheckOf, EveryGuidelineWallChoiceAndPart) {
  struct Row {
    WallKind wall;
    OverturningCheck chosen;
    int16_t part;
    TentouCheck road;   // under road earthworks
    TentouCheck other;  // under every other guideline
  };
  const Row rows[] = {
      {WallKind::kBlockMasonry, OverturningCheck::kEccentricity, 0, kEcc, kEcc},
      {WallKind::kBlockMasonry, OverturningCheck::kSafetyFactor, 0, kFactor, kFactor},
      {WallKind::kBlockMasonry, OverturningCheck::kBoth, 0, kEcc, kEcc},
      {WallKind::kBlockMasonry, OverturningCheck::kLineOfThrust, 0, kThrust, kThrust},
      {WallKind::kBlockMasonry, OverturningCheck::kNotChosen, 0, kEcc, kEcc},
      {WallKind::kGravity, OverturningCheck::kEccentricity, 0, kEcc, kEcc},
      {WallKind::kGravity, OverturningCheck::kSafetyFactor, 0, kFactor, kFactor},
      {WallKind::kGravity, OverturningCheck::kBoth, 0, kEcc, kEcc},
      {WallKind::kGravity, OverturningCheck::kLineOfThrust, 0, kEcc, kEcc},
      {WallKind::kGravity, OverturningCheck::kNotChosen, 0, kEcc, kEcc},
      {WallKind::kLeaning, OverturningCheck::kEccentricity, 0, kDistance, kEcc},
      {WallKind::kLeaning, OverturningCheck::kSafetyFactor, 0, kFactor, kFactor},
      {WallKind::kLeaning, OverturningCheck::kBoth, 0, kDistance, kEcc},
      {WallKind::kLeaning, OverturningCheck::kLineOfThrust, 0, kDistance, kEcc},
      {WallKind::kLeaning, OverturningCheck::kNotChosen, 0, kDistance, kEcc},
      {WallKind::kMixed, OverturningCheck::kEccentricity, 0, kThrust, kThrust},
      {WallKind::kMixed, OverturningCheck::kSafetyFactor, 0, kThrust, kThrust},
      {WallKind::kMixed, OverturningCheck::kBoth, 0, kThrust, kThrust},
      {WallKind::kMixed, OverturningCheck::kLineOfThrust, 0, kThrust, kThrust},
      {WallKind::kMixed, OverturningCheck::kNotChosen, 0, kThrust, kThrust},
      {WallKind::kMixed, OverturningCheck::kEccentricity, 1, kEcc, kEcc},
      {WallKind::kMixed, OverturningCheck::kSafetyFactor, 1, kFactor, kFactor},
      {WallKind::kMixed, OverturningCheck::kBoth, 1, kEcc, kEcc},
      {WallKind::kMixed, OverturningCheck::kLineOfThrust, 1, kNone, kNone},
      {WallKind::kMixed, OverturningCheck::kNotChosen, 1, kEcc, kEcc},
  };
  for (const Row& r : rows) {
    for (Guideline g : {Guideline::kFarmRoads, Guideline::kRoadEarthworks, Guideline::kLargeBlock,
                        Guideline::kResidentialLand, Guideline::kCanals}) {
      SCOPED_TRACE(::testing::Message() << "wall " << static_cast<int>(r.wall) << " nTentou "
                                        << static_cast<int>(r.chosen) << " part " << r.part
                                        << " guideline " << static_cast<int>(g));
      CDocument d;
      d.SetWallType(r.wall);
      d.Sisin = static_cast<int32_t>(g);
      d.SetOverturning(r.chosen);
      const TentouCheck want = g == Guideline::kRoadEarthworks ? r.road : r.other;
      EXPECT_EQ(TentouCheckOf(d, r.part), want);
      // The part on the ground is the one whose factors the cases hold.
      if (r.part == GroundPart(r.wall)) {
        EXPECT_EQ(GroundTentouCheck(d), want);
      }
    }
  }
}

TEST(TentouCheckOf, WhatTheCasesNStandsFor) {
  CDocument d;
  d.SetWallType(WallKind::kLeaning);
  d.Sisin = static_cast<int32_t>(Guideline::kRoadEarthworks);
  d.SetOverturning(OverturningCheck::kEccentricity);
  EXPECT_EQ(EaDivisorName(d), "許容距離 L = B/2 - B/n の n");
  d.Sisin = static_cast<int32_t>(Guideline::kResidentialLand);
  EXPECT_EQ(EaDivisorName(d), "許容偏心量 B/n の n");
}

}  // namespace
}  // namespace norva
