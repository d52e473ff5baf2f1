#pragma once
// The summary tables that end the stability chapter, put into the report's
// writer registry. They sit above the stability and bearing sections, whose
// checks they sum up and whose words of a check without a value they give.

namespace norva {

// Fills the summary slots of PrnWriters() (report/driver/report_writers.h).
void RegisterSummaryWriters();

}  // namespace norva
