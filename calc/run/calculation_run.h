#pragma once
// The calculate command: the critical water-level search where the design
// asks for it, then every load case, the messages of both shown as one.
// One run for the program's button, the sweeps and the benchmarks, so that
// all of them calculate a wall the same way.
#include <cstdint>
#include <functional>
#include <vector>

#include "calc/run/case_run.h"

namespace norva {

class CDocument;
class IProgress;

// Whether the run searches the critical water level first: the design takes
// water (buoyancy or uplift) and its level is searched (水位の自動計算).
bool SearchesWaterLevel(const CDocument& doc);

// What a run did.
struct CalculationRun {
  bool ok = true;         // false when the search refused: no case was worked
  int64_t quietRuns = 0;  // the quiet runs of the search
  // The cases that could not be computed (or only in part), in case order.
  std::vector<CaseFailure> failures;
};

// The water-level records started (none, as a document just opened holds
// them), the search where SearchesWaterLevel, its progress in the first half of the
// bar (progress->Span), then every case (CalcAntei, full run) unless the
// search refused. The messages of the search (its refusal too) and of the
// cases are held and worded together (a box is offered one value); once the
// run is over, `over` is called (the caller's progress window closes there)
// and they are shown as one message through MessageSink() (ShowRunMessages).
// Also when a step throws: `over`, then the messages held so far, before the
// exception leaves.
CalculationRun RunCalculation(CDocument& doc, IProgress* progress = nullptr,
                              const std::function<void()>& over = {});

}  // namespace norva
