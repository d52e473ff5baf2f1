#pragma once
// Leaves the second slip plane out of the calculation (through a linker
// wrapper around the step that takes it), so that a benchmark can set the
// same run with and without it side by side.
namespace norva::bench {

void SetSecondPlane(bool on);

}  // namespace norva::bench
