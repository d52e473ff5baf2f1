/*
 * Fills the stability slots of the shared report writer registry with this chapter's section
 * writers, adapting those whose arguments differ from the slot's.
 */
#include "report/stability/stability_writers.h"

#include "report/driver/report_writers.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/prn_kutai.h"
#include "report/stability/prn_loads.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/prn_wlvl_auto.h"

namespace norva {

void RegisterStabilityWriters() {
  ReportWriters& w = PrnWriters();
  // The cast picks the PrnKutai whose signature matches the slot exactly.
  w.PrnKutai = static_cast<void (*)(PrnFile&, const CDocument&, const ChapterInput&)>(PrnKutai);
  // PrnHorzLoad takes the outline before i and the cases last, so the lambda reorders the slot's
  // arguments.
  w.PrnHorzLoad = [](PrnFile& f, const CDocument& doc, int32_t i, const ChapterInput& in,
                     int16_t& flag) { PrnHorzLoad(f, doc, in.outline, i, flag, in.cases); };
  w.PrnNiniLoad = PrnNiniLoad;
  w.PrnForceSumSiryokusen = PrnForceSumSiryokusen;
  w.PrnForceSum = [](PrnFile& f, const CDocument& doc, int32_t i, const ChapterInput& in,
                     int16_t& flag) { PrnForceSum(f, doc, in.outline, i, in.part, flag); };
  w.PrnTentou = PrnTentou;
  w.PrnTentouCase = static_cast<void (*)(PrnFile&, const CDocument&, int32_t, const ChapterInput&)>(
      PrnTentouCase);
  w.PrnWlvlAuto = PrnWlvlAuto;
}

}  // namespace norva
