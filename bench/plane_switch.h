#pragma once
// Leaves the second slip plane out of the calculation, or has its quiet runs
// work the plane's search even where the plane cannot govern (through a
// linker wrapper around the step that takes it), so that a benchmark or the
// wall digest can set the same run with and without either side by side.
namespace norva::bench {

void SetSecondPlane(bool on);
// Off: every quiet run works the plane's whole search (PlaneCase::wholeSearch).
void SetPlaneShortcuts(bool on);

}  // namespace norva::bench
