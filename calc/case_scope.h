#pragma once
// How much of a load case a run works. The run chooses it (calc/run); the
// earth pressure and the second slip plane below it ask it where a quiet run
// may leave out what only the report and the messages read.

namespace norva {

enum class CaseScope {
  kFull,   // every check, the wedges keeping their trial files: the full run, a recalculation
  kQuiet,  // the critical water-level search's runs: no line of thrust, no bearing, no trial files
};

}  // namespace norva
