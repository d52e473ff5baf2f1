// Linker wrappers that count wedge trials. Trials made directly by the wedge
// drivers pass through WrapKusabiTrial; a slip-angle search counts its own
// (KusabiSearch::made), which WrapSearchOmega adds.
#include "bench/wedge_counter.h"

#include "calc/earth_pressure/kusabi.h"

// The mangled name of KusabiTrial; with the linker wrapping it, callers of the plain name reach
// WrapKusabiTrial, and the __real_ name reaches the original.
#define NORVA_KUSABI_TRIAL \
  "_ZN5norva11KusabiTrialERKNS_10KusabiSoilEiPKNS_6DPointERNS_10CKusabiResEPNS_11KusabiShapeE"
#define NORVA_SEARCH_OMEGA \
  "_ZN5norva11SearchOmegaERKNS_10KusabiSoilEiPKNS_6DPointERNS_10CKusabiResERNS_12KusabiSearchE"

namespace norva {

int16_t RealKusabiTrial(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                        KusabiShape* shape) __asm__("__real_" NORVA_KUSABI_TRIAL);
int16_t WrapKusabiTrial(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                        KusabiShape* shape) __asm__("__wrap_" NORVA_KUSABI_TRIAL);
int16_t RealSearchOmega(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                        KusabiSearch& search) __asm__("__real_" NORVA_SEARCH_OMEGA);
int16_t WrapSearchOmega(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                        KusabiSearch& search) __asm__("__wrap_" NORVA_SEARCH_OMEGA);

namespace bench {
namespace {
// Counting starts off. Switching it with SetWedgeCounting never resets g_trials, so the total
// carries across switches.
bool g_counting = false;
int64_t g_trials = 0;
}  // namespace

void SetWedgeCounting(bool on) { g_counting = on; }
int64_t WedgeTrials() { return g_trials; }

}  // namespace bench

int16_t WrapKusabiTrial(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                        KusabiShape* shape) {
  // Each direct trial adds one, but only while counting is on.
  if (bench::g_counting) ++bench::g_trials;
  return RealKusabiTrial(soil, n, pts, w, shape);
}

int16_t WrapSearchOmega(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                        KusabiSearch& search) {
  // Only the trials this call adds are counted, so a reused search is not counted twice: made at
  // 10 before and 25 after adds 15.
  const int64_t before = search.made;
  const int16_t r = RealSearchOmega(soil, n, pts, w, search);
  // The real search runs whether or not counting is on; only the sum depends on the switch.
  if (bench::g_counting) bench::g_trials += search.made - before;
  return r;
}

}  // namespace norva
