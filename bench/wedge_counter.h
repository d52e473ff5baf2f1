#pragma once
// Counts the wedge trials of a calculation (through linker wrappers around the
// trial routine and the slip-angle search, which counts its own trials). It
// counts only while switched on, for a separate, untimed run.
#include <cstdint>

namespace norva::bench {

void SetWedgeCounting(bool on);
int64_t WedgeTrials();

}  // namespace norva::bench
