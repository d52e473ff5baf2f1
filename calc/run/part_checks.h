#pragma once
// The steps of one wall part of a load case from its force sums on, in the
// one order every run takes them: the sums, overturning, the line of thrust,
// the ground reaction, sliding and bearing. A case's checks (case_checks.h)
// take them after the part's earth pressure; the second slip plane's search
// (plane_mechanism.h) takes the sliding check alone from the same sequence.
#include <cstdint>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/case_run.h"
#include "calc/run/line_of_thrust.h"
#include "calc/stability/stability_status.h"

namespace norva {

class CDocument;
class CAntRes;

// What the checks of a wall part found, step by step; a step not taken is
// Ok.
struct PartChecks {
  StabStatus sums, tentou, ground, slide;
};

// One wall part of a case: its index and result, the upper wall's result of
// a mixed wall's lower wall (null otherwise), and the case as its earth
// pressure is worked out.
struct CasePart {
  int16_t part = 0;
  CAntRes& r;
  const CAntRes* upper = nullptr;
  const DoatsuCaseInput& in;
};

// The steps from the force sums on, as a run of the scope takes them: on the
// part that stands on the ground overturning, the line of thrust where the
// masonry is checked by it (full run), the ground reaction, sliding and
// bearing (full run). A part whose sums fail is marked not computable. Each
// failed step's reason goes to log; bearing becomes false where the bearing
// check failed (it told the user why).
PartChecks CheckPartSteps(CDocument& doc, CaseScope scope, const CasePart& p,
                          const ThrustLineOutlines& outlines, CaseLog& log, bool& bearing);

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
