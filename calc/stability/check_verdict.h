#pragma once
// The verdict of each stability check of a load case and why, decided once
// for every display: the report's page of the check and its summary table,
// the results screen's grid and detail tab, and the main window's summary
// panel. The displays word the reasons (report/bearing/no_value_causes.h)
// and print the verdict in their own marks and colours; none decides it.
//
// The rules, in the order they hold:
// - A case whose forces could not be summed has no value in any check.
// - A wall its loads lift fails every check that judges its reaction or its
//   overturning (kStabReasonLifted); its sliding has no factor.
// - A resultant off the base fails: the overturning whatever its numbers,
//   and every check that cannot be worked because the resultant leaves the
//   base (the reaction, its allowable on the effective width, a keyed or an
//   effective-width base's sliding resistance, the bearing factor of ground
//   springs the base lifts off), however q_a is found.
// - Nothing turning the wall over its toe (ΣMo <= 0) passes on the base.
// - An eccentricity beyond B/n on the heel side of a masonry face passes.
// - A value not computed has no verdict.
// - Otherwise the numbers against their bound; at the base's edge the
//   numbers worked on its nearly bare width are said to be so.
#include <cstdint>
#include <vector>

#include "calc/stability/verdicts.h"

namespace norva {

class CAntRes;
class CDocument;

// The checks of a case the screens, the summary panel and the summary
// tables show.
enum class ResultCheck { kThrustLine, kOverturning, kSliding, kReaction, kBearing };

// Why a check comes to its verdict, where its numbers do not tell it.
enum class CheckReason {
  kCaseNotSummed,     // the case's forces not summed: no check has a value
  kThrustLineUpper,   // the line of thrust is the upper wall's alone
  kLifted,            // ΣV <= 0
  kOffBase,           // the overturning of a resultant off the base
  kNotWorkedOffBase,  // a reaction, a resistance or springs with no base to stand on
  // ΣMo <= 0: no factor; after kOffBase, what stands in the factor's place.
  kNoOverturningMoment,
  // ΣMr < 0 < ΣMo: no factor; always after kOffBase (the resultant lies in
  // front of the toe).
  kNoResistingMoment,
  kHeelSide,
  kAtBaseEdge,              // numbers worked on the nearly bare width at the edge
  kFactorsBeyondCurve,      // q_a of 0 from bearing factors read off the charts
  kThrustLineNotFormed,     // no line of thrust was formed to set the check out on
  kSpringsWithoutReaction,  // the ground springs found no reaction (why: springReason)
  kWithoutValue,            // no value, for no cause the record tells
};

struct CheckDecision {
  // Passed, failed, omitted for want of a force that pushes the wall
  // (sliding), no value and so no verdict ("-----"), or not judged by this
  // check (the reaction the large-block guideline judges by its bearing
  // factor, a check not made).
  enum Kind { kOk, kOut, kOmitted, kNoValue, kNotJudged };
  Kind verdict = kNotJudged;
  // Most telling first.
  std::vector<CheckReason> reasons;
  bool Passes() const { return verdict == kOk || verdict == kOmitted; }
  // Whether it fails because the resultant leaves the base: its numbers, or
  // the values it could not work out there.
  bool OffBase() const {
    for (CheckReason r : reasons)
      if (r == CheckReason::kOffBase || r == CheckReason::kNotWorkedOffBase) return true;
    return false;
  }
  bool Has(CheckReason why) const {
    for (CheckReason r : reasons)
      if (r == why) return true;
    return false;
  }
};

// Check `check` of case i of wall part `part` (1 the lower wall of a mixed
// wall; a wall of one part is its part 0 whatever is given), on its result
// r. The overturning check of a part checked by its line of thrust is that
// line's.
CheckDecision DecideCheck(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r,
                          ResultCheck check);
// The same of the case's stored result; not judged where it has none.
CheckDecision DecideCheck(const CDocument& doc, int16_t part, int32_t i, ResultCheck check);

// The overturning check of wall part `part` on result r as the displays set
// it out: the value, its bound and which bound (JudgeTentou's numbers), with
// the verdict and every flag a display words (lifted, off the base, no
// moment, no resisting moment, the heel side) taken from the decision
// (DecideCheck of OverturningResultCheck's check), so that no display words
// a check its decision does not.
TentouJudgement DecidedTentou(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r);

// Whether the forces of case i were summed for wall part `part` (its ΣV a
// number): where not, no check of it has a value. True where the case has
// no result.
bool CaseSummed(const CDocument& doc, int16_t part, int32_t i);

// Whether the sliding resistance of result r has no value because its
// resultant leaves the base, as the calculation recorded it (BaseForm): a
// keyed base, resting on the reaction under it (the effective width under
// road earthworks), and a plain base under road earthworks that resists with
// adhesion over B'.
bool SlideNotWorkedOffBase(const CAntRes& r);

// Whether the ground reaction of result r, or its allowable on the effective
// width, has no value because the resultant leaves the base.
bool ReactionNotWorkedOffBase(const CDocument& doc, int32_t i, const CAntRes& r);

// Whether the ground springs of result r hold no reaction because the base
// lifts off them, the resultant lying off the base.
bool SpringsLiftedOffBase(const CAntRes& r);

// Whether the page of check `check` works numbers on the nearly bare width
// under a resultant at the edge of its base (ResultantAtBaseEdge): the
// ground reaction's triangle, the effective width's bearing, the keyed
// base's sliding resistance.
bool WorkedAtBaseEdge(const CDocument& doc, const CAntRes& r, ResultCheck check);

}  // namespace norva
