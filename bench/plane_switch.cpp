// The linker wrapper behind SetSecondPlane: with the plane off, a case keeps
// the earth pressure on its face and an empty plane record, as a case whose
// face is steeper than the plane does.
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
}  // namespace

void SetSecondPlane(bool on) { g_plane = on; }

}  // namespace bench

void WrapTakeSecondPlane(const CDocument& doc, const PlaneCase& c, CAntRes& r) {
  if (bench::g_plane) {
    RealTakeSecondPlane(doc, c, r);
    return;
  }
  r.SecondPlane = SecondPlaneRecord{};
}

}  // namespace norva
