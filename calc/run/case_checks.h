#pragma once
// The checks of one load case, in the one order every run takes them, wall
// part by wall part: the earth pressure, the water, the second slip plane,
// then the steps from the force sums on (part_checks.h); and the one
// envelope a run takes a case in (RunCase). The full run and its quiet runs
// (calc_antei.h) and the recalculation of one case (recalc_case.h) work a
// case here.
#include <cstdint>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/case_run.h"
#include "calc/run/line_of_thrust.h"

namespace norva {

class CDocument;
class PlaneThrusts;
class QuietPlaneMemo;
struct RunMessages;

// One load case as a run takes it: its index, state and scope; the outlines
// of the wall (the masonry's own where the run checks the line of thrust);
// its water levels and whether it takes water; whether it is a
// recalculation, which keeps the slip angles the user fixed and the water
// pressure and uplift of the last run; the thrusts on second slip planes the
// run's cases share (none: the case works its own), and what a water-level
// search's quiet runs keep of each case's plane from level to level (none
// outside that search).
struct CaseRun {
  int32_t cas = 0;
  int16_t state = 0;
  CaseScope scope = CaseScope::kFull;
  const ThrustLineOutlines& outlines;
  CaseWaterLevels water;
  bool caseWater = false;
  bool recalculation = false;
  PlaneThrusts* planes = nullptr;
  QuietPlaneMemo* planeMemo = nullptr;
};

// The outline of the line of thrust (the masonry on its own base) where a
// run of the scope checks it: a full run of a mixed wall, or of a block wall
// that checks overturning by it; empty otherwise (a wall without masonry
// refuses the check before reading an outline).
KutaiOutline ThrustLineOutlineOf(const CDocument& doc, CaseScope scope);

// What a run of one case gave: the reasons its steps gave, and whether its
// bearing check passed (false: it told the user why).
struct CaseOutcome {
  CaseLog log;
  bool bearingOk = true;
};

// Case c as every run takes it: first every result record of the case, of
// both wall parts (a quiet run: those the wall has), as a document just
// opened holds it, so that nothing of an earlier run stays where this one
// does not reach (a recalculation keeps what it does not work out again:
// the wedges whose slip angle the user fixed, the water pressure and
// uplift); its bearing factor, which follows the guideline and the case's
// loads, never entered; a case whose own factors cannot judge it is not
// computed at all (CaseFactorProblem); else its checks, wall part by wall
// part, a step that throws leaving the case not computable with its reason;
// then every NaN or infinity left in its results is cleared
// (ClearNonFiniteCase). A full-scope run holds what the user is told of the
// case in told (CaseOutcomeMessage, shown with the rest of the run); a quiet
// one tells nothing.
CaseOutcome RunCase(CDocument& doc, const CaseRun& c, RunMessages& told);

}  // namespace norva
