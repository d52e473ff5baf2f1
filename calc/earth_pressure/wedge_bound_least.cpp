// The bound of the least force the wedge drivers find over a family of back
// grounds (WedgeMechanismAtLeast): the second slip planes that lean more
// than a plane, whose wedges hold that plane's.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/earth_pressure/wedge_bound_terms.h"
#include "calc/earth_pressure/wedge_bounds.h"
#include "calc/earth_pressure/wedge_driver.h"

namespace norva {

namespace {

// Lower bounds of the wedges a driver finds on a family of back grounds seen
// from its least member: the outline in.pts (the heel, its face's top, the
// ground beyond) and those whose face, through the same heel, leans more, up
// to alphaHi, with its top on the same ground nearer the wall. A one-part
// wedge of the family at a slip angle holds in.pts's wedge at that angle:
// its slip line is the same (it meets the ground behind the heel, where
// every member's ground is in.pts's), and so is its tension crack (found on
// that ground alone). Its term W s(ω) − c l cos φ, s(ω) = sin(ω − φ) +
// cos(ω − φ) tan θ, is then at least in.pts's where s(ω) >= 0 (soil at unit
// weights and loads that are not negative, a member's loads starting at its
// nearer top), and its force, that term over cos(ω − φ − α − δ), at least
// in.pts's term over the largest divisor of the family's faces where the
// term is not negative. Where the least divisor stays at 1e-5 or more the
// trial forms a wedge on every member.
class WedgeFamilyLeast {
 public:
  WedgeFamilyLeast(WedgeDriver& dv, double alphaHi, int64_t& work, int64_t budget,
                   WedgeBoundTrials& trials)
      : dv_(dv), alphaHi_(alphaHi), work_(work), budget_(budget), trials_(trials) {}

  // Whether the bounds hold for the one-part record w: soil and loads that
  // weigh, no upper wall's thrust, a friction the slip angles can take.
  bool Usable(const CKusabiRes& w) const {
    if (w.nMix != 0 || !(dv_.soil.Gamb >= 0) || !(dv_.soil.Gambd >= 0) ||
        !(w.fFai >= 0 && w.fFai <= kCalcHalfPi) || w.fDist != 0 || w.fTheta != 0 ||
        w.twoPartsAtHeel || !(alphaHi_ >= w.fAlpha))
      return false;
    for (int k = 0; k < std::max<int>(0, w.Nq()); ++k) {
      if (!(w.fQload(k) >= 0)) return false;
    }
    return true;
  }

  // The least force over the family of the trial of w at om (radians):
  // empty where a member may form no wedge there, 0 where the term may be
  // negative.
  std::optional<double> At(const CKusabiRes& w, double om) {
    const double s = std::sin(om - w.fFai) + std::cos(om - w.fFai) * std::tan(w.fKh);
    const double t = Term(w, om);
    if (!std::isfinite(t) || !(s >= 0)) return std::nullopt;
    const auto [lo, hi] = CosineRange(om - w.fFai - (alphaHi_ + 1e-9) - w.fDelta,
                                      om - w.fFai - (w.fAlpha - 1e-9) - w.fDelta);
    if (!(lo >= 1e-5)) return std::nullopt;
    return t > 0 ? t / hi : 0.0;
  }

  // The largest least force of the trials every member's search of w tries
  // in its first pass, the driver's search `opened` (its bracket,
  // KusabiBracketOf, the same over the family where the steepest plane
  // their faces admit is): trials on a coarse grid, then beside the
  // largest.
  double Search(const CKusabiRes& w, const KusabiSearch& opened) {
    const KusabiBracket bracket = KusabiBracketOf(opened, w.fAlpha, w.fFai, w.fKh);
    if (bracket.upper != KusabiBracketOf(opened, alphaHi_, w.fFai, w.fKh).upper) return 0;
    const double U = bracket.upper, L = bracket.lower;
    if (U < L - 1e-5) return 0;
    const std::vector<double> rows = KusabiPassAngles(U, L, KusabiFirstStep(U, L));
    double best = 0;
    size_t at = 0;
    auto take = [&](size_t i) {
      if (work_ > budget_) return;
      const std::optional<double> f = At(w, rows[i] * kCalcDegToRad);
      if (f && *f > best) {
        best = *f;
        at = i;
      }
    };
    constexpr size_t kCoarse = 5;
    for (size_t i = 0; i < rows.size(); i += kCoarse) take(i);
    const size_t from = at >= kCoarse ? at - kCoarse + 1 : 0;
    for (size_t i = from; i < std::min(rows.size(), at + kCoarse); ++i) {
      if (i != at) take(i);
    }
    return best;
  }

 private:
  // The term of the one-part trial of w at om (radians) on in.pts as the
  // driver works it; NaN where it forms none.
  double Term(const CKusabiRes& w, double om) {
    auto it = trials_.terms.find(om);
    if (it != trials_.terms.end()) return it->second;
    work_ += kBoundTrialWork;
    CKusabiRes t;
    t.Copy(w);
    t.TempFile.clear();
    t.fOmega = om;
    KusabiShape shape;
    double term = std::numeric_limits<double>::quiet_NaN();
    if (KusabiTrial(dv_.soil, dv_.n, dv_.pts.data(), t, &shape) == kKusabiOk && shape.kA == 2)
      term = KusabiPartTerm(t.fWQ(0), t.fL(0), t.fOmega, t.fFai, t.fC, t.fKh);
    trials_.terms.emplace(om, term);
    return term;
  }

  WedgeDriver& dv_;
  double alphaHi_;
  int64_t& work_;
  int64_t budget_;
  WedgeBoundTrials& trials_;
};

}  // namespace

double WedgeMechanismAtLeast(const CDocument& doc, EpMechanism mechanism, const EpDriverInput& in,
                             double alphaHi, int64_t& work, int64_t budget,
                             WedgeBoundTrials& trials) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  CKusabiRes base;
  if (mechanism == EpMechanism::kCoulomb || !ValidOutline(pts, n, iTop) || !FaceLoaded(pts, iTop) ||
      !BaseRecord(doc, in, base))
    return 0;
  WedgeDriver dv(doc, in);
  WedgeFamilyLeast least(dv, alphaHi, work, budget, trials);
  if (!least.Usable(base)) return 0;
  const std::optional<MechanismSearches> s =
      MechanismSearchesOf(doc, mechanism, in.wall, dv.n, pts);
  if (!s) return 0;
  // The cut takes the larger of its two wedges, so at least the backfill's
  // own, searched from the plane to the cut face's top (its last pass tries
  // the first pass's largest again); the embankment's search at least its
  // first pass's largest. The large-block blend lies between the embankment
  // wedge and the wedge at the cut face's angle, and without the latter is
  // the former.
  if (s->cut && KiriDltMissing(dv)) return 0;
  const double wedge = least.Search(base, s->backfill);
  if (!s->planeAtCutFaceAngle) return wedge;
  const std::optional<double> atCut = least.At(base, *s->planeAtCutFaceAngle);
  return std::min(wedge, atCut.value_or(0.0));
}

}  // namespace norva
