#pragma once
// Which overturning check a wall part makes. Decided here alone: the input
// checks of the load cases, the run (whether it works the line of thrust),
// the verdicts and messages of the calculation, the loads and results
// screens, the summary panel and every report page that shows the check ask
// it. It also says what a load case's n of B/n stands for: the bound B/n of
// the eccentricity, or on the leaning wall under road earthworks the term of
// the least distance L = B/2 - B/n of the resultant from the toe.
#include <cstdint>
#include <string>

#include "document/coded_fields.h"

namespace norva {

class CDocument;

enum class TentouCheck {
  kThrustLine,    // the line of thrust Xh within the middle third X'
  kFactor,        // the safety factor ΣMr / ΣMo at least the case's FsTentou
  kDistance,      // the resultant's distance d from the toe at least L = B/2 - B/n
  kEccentricity,  // the eccentricity |e| at most B/n
  kNotMade,       // none
};

// The check of wall part `part` (0 the wall, or the upper wall of a mixed
// wall; 1 the lower wall of a mixed wall):
// - the line of thrust on the upper wall of a mixed wall always, and on a
//   block wall where it is chosen;
// - none on the lower wall of a mixed wall where the line of thrust is
//   chosen: the run checks the line of thrust on the upper wall only;
// - the safety factor where it is chosen;
// - else the distance on a leaning wall under road earthworks and the
//   eccentricity on any other wall. So too where the choice is one the
//   wall cannot take or no screen offers (the line of thrust on a gravity
//   or leaning wall, both checks, none chosen): the reader and the
//   initial-conditions dialog settle it to the eccentricity.
TentouCheck TentouCheckOf(const CDocument& doc, int16_t part);

// The check of the part that stands on the ground (the lower wall of a mixed
// wall), whose factors the load cases hold.
TentouCheck GroundTentouCheck(const CDocument& doc);
// The same on wall type `wall` under guideline `guide` with the overturning
// option `chosen`, before a document holds them (the initial-conditions
// dialog names n by the wall it sets).
TentouCheck GroundTentouCheck(WallKind wall, Guideline guide, OverturningCheck chosen);

// Whether the check reads the case's n of B/n.
constexpr bool ReadsEaDivisor(TentouCheck c) {
  return c == TentouCheck::kEccentricity || c == TentouCheck::kDistance;
}

// What n stands for where the ground part's check reads it, as a message
// names it: "許容偏心量 B/n の n", or on the leaning wall under road
// earthworks "許容距離 L = B/2 - B/n の n".
std::string EaDivisorName(const CDocument& doc);
std::string EaDivisorName(TentouCheck groundCheck);

}  // namespace norva
