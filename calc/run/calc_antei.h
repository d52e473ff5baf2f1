#pragma once
// The stability calculation of a whole document: weight polygons, then for
// every load case its earth pressure, water, force sums and checks, each step
// writing into the case's CAntRes.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/run/case_run.h"

namespace norva {

class CDocument;
class CAntRes;
class IProgress;
struct KutaiOutline;
struct RunMessages;
class QuietPlaneMemo;

// Progress is reported as the progress window takes it: Report(percent, text)
// with percent -1 when only the text changes and an empty text that clears
// the label; the receiver maps percent into its part of the bar.
//
// Full run (CaseScope::kFull): every case, every check, progress, and every case
// that cannot be computed, or that fails for its resultant outside the base
// or its loads lifting the wall (case_outcome.h), is named to the user; so
// is, once, Coulomb's formula on a backfill slope steeper than phi (in a
// seismic case than phi - theta), whose earth pressure no longer grows with
// the slope. The messages go into `held` where the caller hands one, to be
// shown with the rest of its run (ShowRunMessages); else they are worded
// together (one value for a box) and shown through MessageSink() once the
// cases are done.
// Quiet run (CaseScope::kQuiet): only the water cases of `state`, no bearing check,
// no line of thrust, no progress and no message. Both return the cases that
// could not be computed (or only in part), in case order; empty when every
// case was.
std::vector<CaseFailure> CalcAntei(CDocument& doc, CaseScope scope, int16_t state,
                                   IProgress* progress = nullptr, RunMessages* held = nullptr);
// The same with the outline (MakeKutaiOutline mode 0) of doc's wall in hand:
// the water level search runs many with one, and keeps from one quiet run
// to the next whether to ask the second slip plane's bound (planeMemo).
std::vector<CaseFailure> CalcAntei(CDocument& doc, const KutaiOutline& outline, CaseScope scope,
                                   int16_t state, IProgress* progress = nullptr,
                                   RunMessages* held = nullptr,
                                   QuietPlaneMemo* planeMemo = nullptr);

// Every stored weight polygon (wall, buoyancy, front soil; at the base and at
// the line of thrust) with a NaN or infinity in its points, seismic
// coefficient or unit weight is replaced by a copy whose points are all
// kNullBox: it stays a polygon no sum can be formed from (its area is NaN),
// never one that weighs a wrong but finite amount.
void ClearNonFinitePolygons(CDocument& doc);

}  // namespace norva
