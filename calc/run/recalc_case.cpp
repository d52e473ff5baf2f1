// One-case recalculation.
#include "calc/run/recalc_case.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/case_checks.h"
#include "calc/run/case_outcome.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/outline.h"

namespace norva {

bool ReCalcCase(CDocument& doc, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  if (i < 0 || i >= doc.nCase() || !k) return false;
  // Both outlines are built from the document: the section of part 0 and the thrust line's outline
  // at full scope, handed to the run together.
  const KutaiOutline outline = MakeKutaiOutline(doc, 0);
  const KutaiOutline thrust = ThrustLineOutlineOf(doc, CaseScope::kFull);
  const ThrustLineOutlines outlines{outline, thrust};
  const int16_t s = CaseState(doc, i);

  // The water levels are those of the case's state, and the run is marked as a recalculation.
  const CaseRun run{.cas = i,
                    .state = s,
                    .outlines = outlines,
                    .water = CaseWaterLevelsOf(doc, *k, s),
                    .recalculation = true};
  RunMessages told;
  const CaseOutcome outcome = RunCase(doc, run, told);
  // This case's steep-embankment note joins the held messages only when it has text, so it is
  // shown with the run's messages.
  if (std::string text = SteepEmbankmentText(doc, {i}); !text.empty())
    told.held.push_back({.text = std::move(text), .offer = std::nullopt});
  ShowRunMessages(doc, told);
  // True only when the run logged no failure and the bearing check passed.
  return !outcome.log.Failed() && outcome.bearingOk;
}

}  // namespace norva
