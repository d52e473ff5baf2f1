#pragma once
// The checks of one load case, in the one order every run takes them, wall
// part by wall part: the earth pressure, the water, the second slip plane,
// the force sums, overturning, the line of thrust, the ground reaction,
// sliding and bearing. The full run and its quiet runs (calc_antei.h) and the
// recalculation of one case (recalc_case.h) work a case here; the second slip
// plane's search (plane_mechanism.h) takes the sliding check alone from here.
#include <cstdint>
#include <string>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/calc_antei.h"
#include "calc/run/line_of_thrust.h"
#include "calc/stability/stability_status.h"

namespace norva {

class CDocument;
class CAntRes;
class PlaneThrusts;

// The reasons a case's steps gave, each once, in the order they came.
class CaseLog {
 public:
  explicit CaseLog(int32_t caseIndex) { f_.caseIndex = caseIndex; }
  void Add(const std::string& reason);
  // Adds the reason of a failed status (kStabReasonNotFinite where it gives
  // none); true where the status is Ok.
  template <class Status>
  bool Take(const Status& st) {
    if (!st) Add(st.reason.empty() ? std::string(kStabReasonNotFinite) : st.reason);
    return static_cast<bool>(st);
  }
  bool Failed() const { return !f_.reasons.empty(); }
  const CaseFailure& Failure() const { return f_; }

 private:
  CaseFailure f_;
};

// How much of a case a run works.
enum class CaseScope {
  kFull,   // every check, the wedges keeping their trial files: the full run, a recalculation
  kQuiet,  // the critical water-level search's runs: no line of thrust, no bearing, no trial files
};

// One load case as a run takes it: its index, state and scope; the outlines
// of the wall (the masonry's own where the run checks the line of thrust);
// its water levels and whether it takes water; whether it is a
// recalculation, which keeps the slip angles the user fixed and the water
// pressure and uplift of the last run; the thrusts on second slip planes the
// run's cases share (none: the case works its own).
struct CaseRun {
  int32_t cas = 0;
  int16_t state = 0;
  CaseScope scope = CaseScope::kFull;
  const ThrustOutlines& outlines;
  CaseWaterLevels water;
  bool caseWater = false;
  bool recalculation = false;
  PlaneThrusts* planes = nullptr;
};

// The outline of the line of thrust (the masonry on its own base) where a
// run of the scope checks it: a full run of a mixed wall, or of a block wall
// that checks overturning by it; empty otherwise (a wall without masonry
// refuses the check before reading an outline).
KutaiOutline ThrustOutlineOf(const CDocument& doc, CaseScope scope);

// Works case c into the results of every wall part, the upper wall of a
// mixed wall first, whose thrust and loads the lower wall takes. A part
// whose earth pressure or force sums cannot be formed, or whose upper wall
// left it nothing, is marked not computable (MarkNotComputable); every
// reason goes to log. False where the bearing check failed (it told the user
// why); true otherwise.
bool WorkCase(CDocument& doc, const CaseRun& c, CaseLog& log);

// What the checks of a wall part found, step by step; a step not taken is
// Ok.
struct PartChecks {
  StabStatus sums, tentou, ground, slide;
};

// The sliding check of the wall part in.part of case in.cas under the earth
// pressure its record r holds, as WorkCase takes its steps, for what
// compares the sliding safety of two mechanisms of the case (the second
// slip plane's search): the sums, from the forces that do not depend on the
// earth pressure, which r must hold already (CalcCaseForces,
// CalcCaseForcesLower); the eccentricity; the ground reaction only where the
// sliding safety reads it (SlideReadsGroundReaction: on ground springs the
// costliest step); and the sliding safety whether or not the document checks
// sliding. upper: the upper wall's result of a mixed wall's lower wall. A
// part whose sums fail is left as it is, not marked.
PartChecks CheckSliding(const CDocument& doc, const DoatsuCaseInput& in, const CAntRes* upper,
                        CAntRes& r);

}  // namespace norva
