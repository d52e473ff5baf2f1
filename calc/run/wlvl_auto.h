#pragma once
// Critical water level: for the normal and the seismic state separately, the
// level (front and back alike) at which the least sliding safety factor of
// the load cases with water occurs.
#include <cstdint>

namespace norva {

class CDocument;
class IProgress;
struct RunMessages;

// Highest wall height (m) the search takes: far above any retaining wall, far
// below heights whose millimetre steps doubles can no longer tell apart.
inline constexpr double kMaxWlvlWallHeight = 1000;

// What a search did: false when it refused, and how many quiet calculation
// runs it made (for the benchmark and the tests).
struct WlvlSearchResult {
  bool ok = true;
  int64_t quietRuns = 0;
  explicit operator bool() const { return ok; }
};

// Samples the levels from the wall height (never above the crest of the
// outline) down to 0 and refines around the least safety factor, running the
// quiet calculation of the state at every level; writes the level found into WatFH/WatBH of the
// state and the sampled curves into WlvlRes. Progress as CalcAntei reports it (0 and 25 for the two
// states). Refuses (false, the user is told why, nothing changed) when the
// wall height is not positive or above kMaxWlvlWallHeight.
// A level at which a case has no factor because it could not be computed is
// no candidate; each such case is named once, with its state's search, those
// levels (as runs of neighbouring samples) and why: that the wall overturns
// there (or its resultant leaves the base, or its loads lift it), with the
// side the resultant leaves the base on and how far beyond it the furthest of
// those levels puts it, and that a base widened towards that side mends it;
// else the reasons, each once (the large-block blend's, which offers the ｄ
// its level needs, as the level that needs the most tells it: that ｄ serves
// every level); and which level the case is then worked at and why: its
// state's level, the least factor of the state's cases, found on the case
// named. A level at which the case itself has no factor is never named as
// the one it is worked at: the message names the run left out that holds it
// instead, or, where no level of the state had a factor, the crest. Where
// the level is the case's own and its wall lifts at the sampled level next
// to it, the message says that its factor there is the one just before the
// wall lifts. Each record keeps the same: the case the state's level was
// found on, the lifting level next to it, and the levels left out by cause
// (CWlvlCalc), which the report prints. The case's own failures are those of
// the level kept, which the full calculation that follows reports. These
// messages go into `held` where the caller hands one,
// to be shown with the messages of the cases that follow (ShowRunMessages,
// case_outcome.h): a ｄ the search offers is then offered alike by every
// message of the run. Without one they are worded together and shown
// through MessageSink() at the end of the search. A refusal is held alike
// (without `held`, shown at once). Where the design considers water but no
// load case takes it (「水の影響」 unticked in every case), no level is
// searched: the levels are 0 and the run says so (kWlvlNoCaseWithWater),
// held as the search's other messages.
WlvlSearchResult CalcWlvlAuto(CDocument& doc, IProgress* progress = nullptr,
                              RunMessages* held = nullptr);

inline constexpr const char* kWlvlNoCaseWithWater =
    "「水位の自動計算」は、「水の影響」を考慮する荷重ケースがないため行っていません。"
    "水位は 0 m として計算しました。水位を探すには、荷重ケースの「水の影響」にチェックを"
    "付けてください。";

}  // namespace norva
