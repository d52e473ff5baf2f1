#pragma once
// The summary tables that end the stability chapter: every load case of the
// document with its condition, water and the result of each check, whatever
// the report's case selection.
#include <cstdint>

namespace norva {

class CDocument;
class PrnFile;

// Columns of the summary of the wall (or of the lower wall of a mixed wall):
// No, name, condition, water, overturning, sliding (ChkSlide 1), ground
// reaction, bearing (large-block guideline).
int32_t AnteiListColumns(const CDocument& doc);

// The summary of the wall, or of the lower wall of a mixed wall, in table
// parts of at most 52 rows (12 cases of 4 rows, or 16 of 3 under the large-block guideline).
// Overturning by the check of the document (safety factor when that alone is
// chosen, line of thrust when it is, resultant distance for a leaning wall under
// road earthworks, eccentricity otherwise); the ground reaction shows the
// larger and the smaller edge reaction and judges the larger against the
// case's allowable; a resultant outside the base prints "-----". Verdicts
// follow the shared stability rules; a check that was not computed prints
// "-----" and never "OK". The overturning, ground-reaction and bearing
// columns of a wall its loads lift (ΣV <= 0) print kLiftedCell and "→ OUT".
// Each column's verdict is its check's (CheckVerdictOf), and every reason
// of it a numbered note, "※1" beside the verdict (or, without one, on the
// column's last row), the causes following the tables, each once,
// "※1：…": why a column shows "-----" (WithoutValueCause), why a wall its
// loads lift fails (kStabReasonLifted), why an overturning verdict is not
// the one its numbers read: off the base (kOffBaseOut), beyond B/n on the
// heel side of a masonry face (kHeelSideOverturningOk), no moment to bound
// by the factor (kNoOverturningMoment; the column prints
// kNoOverturningMomentCell in place of the factor, kNoResistingMomentCell
// where both moments overturn), and a reaction worked at the edge of its
// base (AtBaseEdgeReason) or against a capacity whose factors were read as
// 0 (FactorsBeyondCurveNote). Overturning by the
// owner's check (JudgeTentou): off the base the distance is printed against
// B ("> B="), the eccentricity against B/2 ("> B/2=").
void PrnAnteiList(PrnFile& f, const CDocument& doc);

// The summary of the upper wall of a mixed wall: the line of thrust only (a
// lifted upper wall as above).
void PrnAnteiListUpper(PrnFile& f, const CDocument& doc);

}  // namespace norva
