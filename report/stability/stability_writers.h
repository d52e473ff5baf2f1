#pragma once
// The stability chapter's own sections (weights, horizontal and other loads,
// force sums, overturning, critical water level), put into the report's
// writer registry; its summary tables are report/summary's.

namespace norva {

// Fills the stability slots of PrnWriters() (report/driver/report_writers.h).
void RegisterStabilityWriters();

}  // namespace norva
