// Linker wrappers that count wedge trials. Trials made directly by the wedge
// drivers pass through WrapKusabiTrial; the trials inside a slip-angle search
// are counted by replaying the search on a copy of its wedge before the real
// search runs: its passes, the probes of the ground's endless stretch and the
// golden-section search between the rows beside its largest force.
#include "bench/wedge_counter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "calc/earth_pressure/ep_common.h"
#include "calc/earth_pressure/kusabi.h"
#include "calc/golden_section.h"
#include "document/back_face.h"
#include "document/outline.h"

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
bool g_counting = false;
int64_t g_trials = 0;
int64_t g_mismatches = 0;

// A replay of one search (SearchOmega) on its own copy of the wedge: the
// trials it makes and the slip angle (degrees) of the force it keeps.
class Replay {
 public:
  Replay(const KusabiSoil& soil, int n, const DPoint* pts, const CKusabiRes& w0)
      : soil_(soil), n_(n), pts_(pts) {
    w_.Copy(w0);
    w_.TempFile.clear();  // the copy must not delete the wedge's file
  }

  // The search with its bracket as given (-1000: not given); false where it
  // keeps no force (no bracket, a pole, no wedge, a force without end).
  bool Run(double upper, double lower, double steepestGiven) {
    const bool open = upper == -1000;
    const double steepest =
        steepestGiven != -1000 ? steepestGiven : std::min(90.0, 90 + w_.fAlpha * kCalcRadToDeg);
    if (open) upper = SteepestSlipDeg(w_.fAlpha * kCalcRadToDeg, steepest);
    lower = std::max(KusabiFlattestOmega(w_.fFai, w_.fKh), lower);
    if (upper < lower - 1e-5) return false;
    if (KusabiReachesPole(w_, lower, open ? std::max(upper, steepest) : upper)) return false;
    const double step = Passes(upper, lower, open, steepest);
    if (cutFacePole_ || lastPass_ < 1) return false;
    if (EndlessRise(lower, bestOmega_ <= flattestTrial_ + 1e-9)) return false;
    Between(std::max(lower, bestOmega_ - step), std::min(upper, bestOmega_ + step));
    return true;
  }

  int64_t trials = 0;
  double kept = 0;  // the slip angle of the force kept (degrees)

 private:
  bool Trial(double omegaDeg, double& pa, int16_t* result = nullptr) {
    w_.fOmega = omegaDeg * kCalcDegToRad;
    ++trials;
    const int16_t r = RealKusabiTrial(soil_, n_, pts_, w_, nullptr);
    if (result) *result = r;
    pa = w_.fPa;
    return r == kKusabiOk;
  }

  // One pass from `from` to `to` in steps of s (SearchPass).
  void Pass(double from, double to, double s) {
    const bool up = to > from;
    double om = from;
    do {
      double pa = 0;
      int16_t r = 0;
      if (Trial(om, pa, &r)) {
        ++lastPass_;
        flattestTrial_ = std::min(flattestTrial_, om);
        if (pa > pmax_) {
          pmax_ = pa;
          bestOmega_ = om;
        }
      }
      if (r == kKusabiPole) cutFacePole_ = true;
      om += up ? s : -s;
    } while (up ? om <= to + 1e-5 : om >= to - 1e-5);
  }

  // The passes (SearchPasses); the step of the last.
  double Passes(double& upper, double lower, bool open, double steepest) {
    double U = upper, L = lower;
    double s = U - L > 1e-5 && U - L < 1 ? (U - L) / 10 : 1;
    double step = s;
    bool first = true;
    do {
      lastPass_ = 0;
      flattestTrial_ = HUGE_VAL;
      step = s;
      Pass(U, L, s);
      if (first && open && bestOmega_ >= upper - 1e-5 && steepest > upper + 1e-5) {
        const double from = upper + s;
        upper = steepest;
        if (from <= upper + 1e-5) Pass(from, upper, s);
      }
      first = false;
      U = std::min(bestOmega_ + s, upper);
      L = std::max(bestOmega_ - s, lower);
      s = (U - L) / 10;
    } while (s >= 0.1 - 1e-5);
    return step;
  }

  // The probes of the ground's endless stretch (KusabiEndlessRise): true
  // where the force grows without end toward it.
  bool EndlessRise(double lower, bool atFlattest) {
    const int n = n_;
    if (n < 3 || pts_ == nullptr) return false;
    const DPoint& a = pts_[n - 2];
    const DPoint& b = pts_[n - 1];
    if (!(b.X - a.X >= kBackGroundFar - 1e-6)) return false;
    const double rise = std::atan2(b.Y - a.Y, b.X - a.X) * kCalcRadToDeg;
    if (rise < lower - 1e-9) return false;
    const double reach = std::cos(rise * kCalcDegToRad);
    double pa[2] = {0, 0};
    int k = 0;
    bool judged = true;
    for (const double t : {0.2 * reach, 0.4 * reach}) {
      const DPoint q{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
      CKusabiRes probe;
      probe.Copy(w_);
      probe.TempFile.clear();
      probe.fOmega = std::atan2(q.Y - pts_[0].Y, q.X - pts_[0].X);
      if (probe.fOmega * kCalcRadToDeg < lower) return false;
      ++trials;
      if (RealKusabiTrial(soil_, n_, pts_, probe, nullptr) != kKusabiOk) {
        judged = false;
        break;
      }
      if (probe.fL(1) > 0) return false;
      pa[k++] = probe.fPa;
    }
    if (atFlattest) return true;
    return judged && !(pa[1] < pa[0]);
  }

  // The plane through a corner of the ground that the plane at om passes
  // within 0.2 mm, among those between a and b; else om (as the search
  // takes it).
  double ThroughNearCorner(double om, double a, double b) const {
    for (int k = 1; k < n_; ++k) {
      const double dx = pts_[k].X - pts_[0].X, dy = pts_[k].Y - pts_[0].Y;
      const double corner = std::atan2(dy, dx) * kCalcRadToDeg;
      if (corner < a || corner > b) continue;
      if (std::hypot(dx, dy) * std::sin(std::fabs(corner - om) * kCalcDegToRad) < 2e-4)
        return corner;
    }
    return om;
  }

  // The golden-section search between the rows (LargestBetween); its force
  // is kept where it is larger by kKusabiRefineGain.
  void Between(double a, double b) {
    double pmax = -1e8, omega = 0;
    auto force = [&](double om) {
      om = ThroughNearCorner(om, a, b);
      double pa = 0;
      if (!Trial(om, pa)) return -HUGE_VAL;
      if (pa > pmax) {
        pmax = pa;
        omega = om;
      }
      return pa;
    };
    GoldenSectionSearch(a, b, 1e-6, std::numeric_limits<int>::max(), force,
                        [](double fc, double fd) { return fc < fd; });
    kept = pmax > pmax_ + kKusabiRefineGain ? omega : bestOmega_;
  }

  const KusabiSoil& soil_;
  int n_;
  const DPoint* pts_;
  CKusabiRes w_;
  double pmax_ = -1e8, bestOmega_ = 0;
  int lastPass_ = 0;          // trials with a wedge in the last pass
  double flattestTrial_ = 0;  // the flattest of them (degrees)
  bool cutFacePole_ = false;
};

}  // namespace

void SetWedgeCounting(bool on) { g_counting = on; }
int64_t WedgeTrials() { return g_trials; }
int64_t WedgeCountMismatches() { return g_mismatches; }

}  // namespace bench

int16_t WrapKusabiTrial(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                        KusabiShape* shape) {
  if (bench::g_counting) ++bench::g_trials;
  return RealKusabiTrial(soil, n, pts, w, shape);
}

int16_t WrapSearchOmega(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                        KusabiSearch& search) {
  if (!bench::g_counting) return RealSearchOmega(soil, n, pts, w, search);
  bench::Replay replay(soil, n, pts, w);
  const bool kept = replay.Run(search.upper, search.lower, search.steepest);
  bench::g_trials += replay.trials;
  const int16_t r = RealSearchOmega(soil, n, pts, w, search);
  if ((r == 0) != kept || (r == 0 && std::fabs(w.fOmega - replay.kept * kCalcDegToRad) > 1e-9))
    ++bench::g_mismatches;
  return r;
}

}  // namespace norva
