/*
 * Fills the report registry's two summary-table slots, so report code reaches these writers
 * through PrnWriters().
 */
#include "report/summary/summary_writers.h"

#include "report/driver/report_writers.h"
#include "report/summary/prn_antei_list.h"

namespace norva {

void RegisterSummaryWriters() {
  ReportWriters& w = PrnWriters();
  w.PrnAnteiListUpper = PrnAnteiListUpper;
  w.PrnAnteiList = PrnAnteiList;
}

}  // namespace norva
