// The linker wrapper behind SetSecondPlane, SetPlaneShortcuts and
// SetPlaneFloorTiming: with the plane off, a case keeps the earth pressure
// on its face and an empty plane record, as a case whose face is steeper
// than the plane does; with the shortcuts off, the plane's case asks for its
// whole search.
#include "bench/plane_switch.h"

#include <time.h>

#include "calc/earth_pressure/second_plane.h"
#include "calc/run/plane_mechanism.h"
#include "document/ant_res.h"

#define NORVA_TAKE_SECOND_PLANE \
  "_ZN5norva15TakeSecondPlaneERKNS_9CDocumentERKNS_9PlaneCaseERNS_7CAntResE"

namespace norva {

void RealTakeSecondPlane(const CDocument& doc, const PlaneCase& c,
                         CAntRes& r) __asm__("__real_" NORVA_TAKE_SECOND_PLANE);
void WrapTakeSecondPlane(const CDocument& doc, const PlaneCase& c,
                         CAntRes& r) __asm__("__wrap_" NORVA_TAKE_SECOND_PLANE);

namespace bench {
namespace {
bool g_plane = true;
bool g_shortcuts = true;
bool g_floor = false;
double g_needed = 0;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A quiet run's whole search, worked aside on thrusts of its own: whether
// the plane governs.
[[gnu::noinline]] bool GovernsAside(const CDocument& doc, const PlaneCase& whole, CAntRes& r) {
  PlaneThrusts aside;
  RealTakeSecondPlane(
      doc, {.in = whole.in, .upper = whole.upper, .thrusts = &aside, .wholeSearch = true}, r);
  return r.SecondPlane.belowFace;
}

// A search the digits need, timed into the needed time.
[[gnu::noinline]] void NeededSearchTimed(const CDocument& doc, const PlaneCase& whole, CAntRes& r) {
  const double t0 = CpuSeconds();
  RealTakeSecondPlane(doc, whole, r);
  g_needed += CpuSeconds() - t0;
}

// The whole search of the case, timed into the needed time where the digits
// need it (SetPlaneFloorTiming).
void NeededSearch(const CDocument& doc, const PlaneCase& whole, CAntRes& r) {
  if (whole.in.scope != CaseScope::kFull) {
    const CAntRes before = r;
    if (!GovernsAside(doc, whole, r)) return;
    r = before;
  }
  NeededSearchTimed(doc, whole, r);
}

}  // namespace

void SetSecondPlane(bool on) { g_plane = on; }
void SetPlaneShortcuts(bool on) { g_shortcuts = on; }
void SetPlaneFloorTiming(bool on) {
  g_floor = on;
  g_needed = 0;
}
double NeededPlaneSeconds() { return g_needed; }

}  // namespace bench

void WrapTakeSecondPlane(const CDocument& doc, const PlaneCase& c, CAntRes& r) {
  if (!bench::g_plane) {
    r.StartSecondPlane();
    return;
  }
  if (bench::g_shortcuts && !bench::g_floor) {
    RealTakeSecondPlane(doc, c, r);
    return;
  }
  const PlaneCase whole{.in = c.in, .upper = c.upper, .thrusts = c.thrusts, .wholeSearch = true};
  if (bench::g_floor) {
    bench::NeededSearch(doc, whole, r);
    return;
  }
  RealTakeSecondPlane(doc, whole, r);
}

}  // namespace norva
