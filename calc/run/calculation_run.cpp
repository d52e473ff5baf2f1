#include "calc/run/calculation_run.h"

#include "calc/run/calc_antei.h"
#include "calc/run/case_outcome.h"
#include "calc/run/wlvl_auto.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/services.h"

namespace norva {
namespace {

void Span(IProgress* progress, int from, int to) {
  if (progress) progress->Span(from, to);
}

// The steps, their messages into told.
CalculationRun Steps(CDocument& doc, IProgress* progress, RunMessages& told) {
  CalculationRun run;
  // The water-level records as a document just opened holds them: a run
  // that does not search, or whose search is refused, keeps none of an
  // earlier search's.
  doc.SetnWlvlCase(0);
  if (SearchesWaterLevel(doc)) {
    Span(progress, 0, 50);
    const WlvlSearchResult search = CalcWlvlAuto(doc, progress, &told);
    run.ok = search.ok;
    run.quietRuns = search.quietRuns;
    // A refused search leaves no level to work the cases at.
    if (!run.ok) return run;
    Span(progress, 50, 100);
  } else {
    Span(progress, 0, 100);
  }
  run.failures = CalcAntei(doc, CaseScope::kFull, 0, progress, &told);
  return run;
}

void Over(const std::function<void()>& over) {
  if (over) over();
}

}  // namespace

bool SearchesWaterLevel(const CDocument& doc) {
  return doc.Water() != WaterEffect::kIgnored && doc.nWlvlAuto != 0;
}

CalculationRun RunCalculation(CDocument& doc, IProgress* progress,
                              const std::function<void()>& over) {
  RunMessages told;
  CalculationRun run;
  try {
    run = Steps(doc, progress, told);
  } catch (...) {
    Over(over);
    ShowRunMessages(doc, told);
    throw;
  }
  Over(over);
  ShowRunMessages(doc, told);
  return run;
}

}  // namespace norva
