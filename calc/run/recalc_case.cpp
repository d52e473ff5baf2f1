// One-case recalculation.
#include "calc/run/recalc_case.h"

#include <exception>
#include <memory>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/calc_antei.h"
#include "calc/run/case_checks.h"
#include "calc/run/case_outcome.h"
#include "calc/stability/stability_status.h"
#include "document/def_premium.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/outline.h"

namespace norva {

bool ReCalcCase(CDocument& doc, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  if (i < 0 || i >= doc.nCase() || !k) return false;
  k->QuPremium = GetDefQuPremium(doc, *k);
  const KutaiOutline outline = MakeKutaiOutline(doc, 0);
  const KutaiOutline thrust = ThrustOutlineOf(doc, CaseScope::kFull);
  const ThrustOutlines outlines{outline, thrust};
  const int16_t s = CaseState(doc, i);

  const CaseRun run{.cas = i,
                    .state = s,
                    .outlines = outlines,
                    .water = CaseWaterLevelsOf(doc, *k, s),
                    .recalculation = true};
  CaseLog log(i);
  bool bearingOk = true;
  try {
    bearingOk = WorkCase(doc, run, log);
  } catch (const std::exception& e) {
    log.Add(e.what());
    MarkCaseNotComputable(doc, i);
  }
  if (ClearNonFiniteCase(doc, i)) log.Add(kStabReasonNotFinite);
  ReportCaseOutcome(doc, log.Failure());
  ReportSteepEmbankment(doc, {i});
  return !log.Failed() && bearingOk;
}

}  // namespace norva
