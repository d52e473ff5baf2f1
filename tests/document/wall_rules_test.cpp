// Which part's line of thrust is checked, one rule for the run and the
// report: a block wall's where the user chose it for overturning, a mixed
// wall's upper wall whatever was chosen and never its lower wall, and no
// gravity or leaning wall's, whatever a document holds.
#include "document/wall_rules.h"

#include <gtest/gtest.h>

#include "document/document.h"

namespace norva {
namespace {

TEST(ChecksLineOfThrust, ThePartsOnMasonryThatTakeIt) {
  struct Row {
    const char* name;
    WallKind wall;
    OverturningCheck chosen;
    bool part0, part1;
  };
  const Row rows[] = {
      {"block wall, line of thrust chosen", WallKind::kBlockMasonry,
       OverturningCheck::kLineOfThrust, true, false},
      {"block wall, eccentricity", WallKind::kBlockMasonry, OverturningCheck::kEccentricity, false,
       false},
      {"mixed wall, eccentricity", WallKind::kMixed, OverturningCheck::kEccentricity, true, false},
      {"mixed wall, safety factor", WallKind::kMixed, OverturningCheck::kSafetyFactor, true, false},
      // Not offered for a mixed wall: the lower wall still has no masonry of
      // its own to check.
      {"mixed wall, line of thrust held", WallKind::kMixed, OverturningCheck::kLineOfThrust, true,
       false},
      {"gravity wall, line of thrust held", WallKind::kGravity, OverturningCheck::kLineOfThrust,
       false, false},
      {"leaning wall, line of thrust held", WallKind::kLeaning, OverturningCheck::kLineOfThrust,
       false, false},
      {"gravity wall, eccentricity", WallKind::kGravity, OverturningCheck::kEccentricity, false,
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    d.SetWallType(r.wall);
    d.SetOverturning(r.chosen);
    EXPECT_EQ(ChecksLineOfThrust(d, 0), r.part0);
    EXPECT_EQ(ChecksLineOfThrust(d, 1), r.part1);
    // The masonry's outline is needed where some part is checked.
    EXPECT_EQ(ChecksLineOfThrust(d), r.part0 || r.part1);
  }
}

}  // namespace
}  // namespace norva
