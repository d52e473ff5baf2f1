#pragma once
// Leaves the second slip plane out of the calculation, or has its quiet runs
// work the plane's search even where the plane cannot govern (through a
// linker wrapper around the step that takes it), so that a benchmark or the
// wall digest can set the same run with and without either side by side.
namespace norva::bench {

void SetSecondPlane(bool on);
// Off: every quiet run works the plane's whole search (PlaneCase::wholeSearch).
void SetPlaneShortcuts(bool on);

// On: every search of the plane is worked whole, and the processor time of
// those the stored digits need is summed (NeededPlaneSeconds, from 0 at
// each switch): the search a case prints (a full run's) and the search of a
// quiet run where the plane governs. A quiet run's search is first worked
// aside, untimed and on thrusts of its own, to learn whether the plane
// governs; where it does it is worked again, timed, on the run's shared
// thrusts, which hold only what the needed searches before it put there.
void SetPlaneFloorTiming(bool on);
double NeededPlaneSeconds();

}  // namespace norva::bench
