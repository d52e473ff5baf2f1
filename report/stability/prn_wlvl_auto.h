#pragma once
// The water level of least sliding safety in the stability chapter: per load
// case with water, the graph of the sliding safety factor against the water
// level and the critical level with its factor.
#include <cstdint>
#include <string>

#include "drawing/figures/wlvl_graph.h"

namespace norva {

class CDocument;
class CWlvlCalc;
class PrnFile;

// The level and factor the section prints for a case's record: the least
// factor among the points the water-level search could take (IsWlvlCandidate:
// not the -1 of a level without horizontal force, not a value that was not
// computed), at the earliest such point in record order, except that where
// that factor is also found at the critical level the search stored for the
// case's state (WatFH), that level is printed. Without any such point: the
// stored level and factor kNullBox ("-----").
struct WlvlLeast {
  double level = 0;
  double fs = 0;
};
WlvlLeast WlvlAutoLeast(const CDocument& doc, const CWlvlCalc& rec);

// What the water-level graph of the record marks, in the report and in the
// critical-level window alike: the level the case is worked at, its state's
// critical level (WatFH), and the case's own least (WlvlAutoLeast) where it
// has a factor at any level.
WlvlMarks WlvlAutoMarks(const CDocument& doc, const CWlvlCalc& rec);

// The factor the search sampled for the record's case at `level` (every case
// of a state is sampled at the level its state keeps, WatFH); kNullBox where
// the record has none there.
double WlvlFsAt(const CWlvlCalc& rec, double level);

// The section of load case i (called for every case with water, reported or
// not); notFirst false writes the section heading and its two sentences. The
// graph, with the marks of WlvlAutoMarks, is saved as
// <folder>/WlvlAuto<iii>.svg (ReportError when it cannot be). A case without a water-level record
// writes nothing. The case's least factor with its level ("滑動安全率が最小となる水位"), or,
// where no level gave the case a factor, the level it is worked at ("安定計算を行う水位",
// 「-----」). Below it, what the search stored (CWlvlCalc): the level the
// case is worked at, its state's, with the case whose least factor it is and that factor; where
// that case's wall lifts at the sampled level next to it, that its factor is the one just before
// the wall lifts (with ΣV there); the case's own factor there where its own least lies elsewhere,
// or, where it has none there, the run left out that holds the level; the crest where no level of
// the state had a factor. Then the levels left out for the case, by cause (the reasons the run gave
// as it gave them).
void PrnWlvlAuto(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder,
                 bool notFirst);

}  // namespace norva
