// The linker wrapper behind SetSecondPlane and SetPlaneShortcuts: with the
// plane off, a case keeps the earth pressure on its face and an empty plane
// record, as a case whose face is steeper than the plane does; with the
// shortcuts off, the plane's case asks for its whole search.
#include "bench/plane_switch.h"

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
}  // namespace

void SetSecondPlane(bool on) { g_plane = on; }
void SetPlaneShortcuts(bool on) { g_shortcuts = on; }

}  // namespace bench

void WrapTakeSecondPlane(const CDocument& doc, const PlaneCase& c, CAntRes& r) {
  if (!bench::g_plane) {
    r.StartSecondPlane();
    return;
  }
  if (bench::g_shortcuts) {
    RealTakeSecondPlane(doc, c, r);
    return;
  }
  const PlaneCase whole{.in = c.in, .upper = c.upper, .thrusts = c.thrusts, .wholeSearch = true};
  RealTakeSecondPlane(doc, whole, r);
}

}  // namespace norva
