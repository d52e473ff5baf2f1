#pragma once
// A slip angle the user types for one wedge of a case, tried before the case
// is recalculated with it: the trial the one-case recalculation would make
// (the wedge's record of the last calculation at that angle, on the back
// ground of its wall part), and the angles of the wedge's range whose
// trials form a wedge that stands.
#include <cstdint>
#include <optional>
#include <vector>

#include "calc/earth_pressure/kusabi.h"

namespace norva {

class CDocument;

struct FixedSlipAngleTrial {
  int16_t status = kKusabiNone;  // KusabiTrial's
  double pa = 0;                 // the wedge's force, where it came to one
  // Where the slip plane met the ground (fCrossX of the record); -1000
  // where it met none.
  double crossX = -1000;
  // A wedge on a cut face that came to a force: its blocks' forces.
  std::optional<KusabiBlockForces> blocks;
};

// The trial of `wedge` (a record of wall part `part` of a case: 0, or the
// lower wall of a mixed wall 1) at omegaDeg degrees, as the one-case
// recalculation works a fixed slip angle: at a cut face through the heel
// the wedge of two parts whose angle the user sets.
FixedSlipAngleTrial TryFixedSlipAngle(const CDocument& doc, int16_t part, const CKusabiRes& wedge,
                                      double omegaDeg);

// The angles of `decimals` decimals from lo to hi (degrees) whose trial
// forms a wedge that stands (KusabiStandingAngles on that back ground).
std::vector<KusabiAngleRange> FixedSlipAnglesThatStand(const CDocument& doc, int16_t part,
                                                       const CKusabiRes& wedge, double lo,
                                                       double hi, int decimals);

}  // namespace norva
