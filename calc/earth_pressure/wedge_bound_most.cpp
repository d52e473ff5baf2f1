// The bound of the largest force the wedge drivers find over a family of
// back grounds (WedgeMechanismAtMost): the second slip planes that lean less
// than a plane, whose wedges lie within that plane's.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "calc/earth_pressure/wedge_bound_terms.h"
#include "calc/earth_pressure/wedge_bounds.h"
#include "calc/earth_pressure/wedge_driver.h"
#include "document/cut_face.h"
#include "document/nulls.h"

namespace norva {

namespace {

using Kind = WedgeBoundTrials::Kind;

// The part of polygon p on the side of the line through q along (dx, dy)
// to its left (Sutherland–Hodgman, one edge), into out.
void ClipLeftOf(const std::vector<DPoint>& p, const DPoint& q, double dx, double dy,
                std::vector<DPoint>& out) {
  auto side = [&](const DPoint& r) { return dx * (r.Y - q.Y) - dy * (r.X - q.X); };
  out.clear();
  for (size_t k = 0; k < p.size(); ++k) {
    const DPoint& a = p[k];
    const DPoint& b = p[(k + 1) % p.size()];
    const double sa = side(a), sb = side(b);
    if (sa >= 0) out.push_back(a);
    if ((sa >= 0) != (sb >= 0)) {
      const double t = sa / (sa - sb);
      out.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
    }
  }
}

// Where the ray from p0 along (dx, dy) first meets the polyline g[from..n-1];
// empty where it meets none.
std::optional<DPoint> RayOnPolyline(const DPoint& p0, double dx, double dy, const DPoint* g,
                                    int from, int n) {
  for (int k = from; k + 1 < n; ++k) {
    const double ex = g[k + 1].X - g[k].X, ey = g[k + 1].Y - g[k].Y;
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-14) continue;
    const double t = ((g[k].X - p0.X) * ey - (g[k].Y - p0.Y) * ex) / den;
    const double u = ((g[k].X - p0.X) * dy - (g[k].Y - p0.Y) * dx) / den;
    if (t > 0 && u >= 0 && u <= 1) return DPoint{p0.X + t * dx, p0.Y + t * dy};
  }
  return std::nullopt;
}

using Trial = WedgeBoundTrials::Trial;

// The trials of in.pts's wedges a bound reads, each made once for a record
// and slip angle and kept for the next bound on the same back ground; the
// backfill's cohesion left out, which keeps a trial from a tension crack
// (that only makes the wedge less). One record and shape are worked over
// and over.
class FamilyTrials {
 public:
  FamilyTrials(const WedgeDriver& dv, int64_t& work, WedgeBoundTrials& kept)
      : dv_(dv), work_(work), kept_(kept) {}

  Trial At(const CKusabiRes& w, Kind kind, double omega) {
    auto it = kept_.trials.find({kind, omega});
    if (it != kept_.trials.end()) return it->second;
    work_ += kBoundTrialWork;
    trial_.Copy(w);
    trial_.TempFile.clear();
    trial_.fC = 0;
    trial_.fOmega = omega * kCalcDegToRad;
    shape_.kA = 0;  // a trial that leaves the outline nowhere writes no shape
    const int16_t r = KusabiTrial(dv_.soil, dv_.n, dv_.pts.data(), trial_, &shape_);
    Trial out;
    out.formed = shape_.kA != 0;
    out.wedge = r == kKusabiOk;
    out.twoParts = shape_.kA == 3;
    out.weight = trial_.fWQ(0) + trial_.fWQ(1);
    out.weight2 = trial_.fWQ(1);
    out.l2 = trial_.fL(1);
    out.pa = trial_.fPa;
    kept_.trials.emplace(std::pair{kind, omega}, out);
    return out;
  }

 private:
  const WedgeDriver& dv_;
  int64_t& work_;
  WedgeBoundTrials& kept_;
  CKusabiRes trial_;
  KusabiShape shape_;
};

// The divisor cos(ω − φ0 − α − δ) of a wedge sliding with the friction phi0
// (radians) over the slip angles a..b (degrees) and the faces alpha1..alpha2
// (radians); empty where it stays below 1e-5, where no trial forms a wedge.
std::optional<std::pair<double, double>> DivisorOver(const CKusabiRes& w, double a, double b,
                                                     double phi0, double alpha1, double alpha2) {
  auto [lo, hi] = CosineRange(a * kCalcDegToRad - phi0 - (alpha2 + 1e-9) - w.fDelta,
                              b * kCalcDegToRad - phi0 - (alpha1 - 1e-9) - w.fDelta);
  if (!(hi >= 1e-5)) return std::nullopt;
  return std::pair{std::max(lo, 1e-5), hi};
}

// A wedge of one block of at most `weight` sliding at a..b with the friction
// phi0 on the faces alpha1..alpha2: its term W·s(ω − φ0) at most weight
// times the largest factor, over the least divisor (or the largest, where
// the term is negative); 0 where no trial forms a wedge.
double OneBlockMost(const CKusabiRes& w, double weight, double a, double b, double phi0,
                    double alpha1, double alpha2) {
  const auto d = DivisorOver(w, a, b, phi0, alpha1, alpha2);
  if (!d) return 0;
  const double n =
      weight * PartFactorMax(a * kCalcDegToRad - phi0, b * kCalcDegToRad - phi0, w.fKh);
  return QuotientMax(n, d->first, d->second);
}

// The wedges of two blocks (ForcePolygon) that stand (KusabiBlocksStand)
// over the slip angles a..b (degrees) on every face of the family from
// alphaLo to alpha (radians), from what the trials at a and b show. With
// block 1 on the slip plane (weight W1, the loads on it included), block 2
// on the cut face at θc (W2, its slip line l2 long), the force between them
// at the friction δk, the wall's friction δ, φ and φ' (c and c', which are
// not negative) the slip plane's and the cut face's, kh = tan θ:
//   E = (W2·s(θc − φ') − c'·l2·cos φ') / cos(θc − φ' − δk),
//   P = (W1·s(ω − φ) − c·l1·cos φ + E·cos(ω − φ − δk)) / cos(ω − φ − α − δ),
//   s(x) = sin x + cos x·tan θ.
// A trial with P > 0 counts only where its blocks stand: E >= 0,
//   N1 = W1·(cos ω − kh sin ω) − E·sin(ω − δk) + P·sin(ω − α − δ) >= −ε,
//   N2 = W2·(cos θc − kh sin θc) + E·sin(θc − δk) >= −ε,
// ε = 1e-9·(W1 + W2 + E + P + 1), the rounding of the sums. So over the
// stretch and the family:
// - W2 lies between tb's and ta's: block 2 lies behind the vertical through
//   where the slip line meets the cut face, behind the heel, where every
//   member's ground is in.pts's, and rises up the face on steeper slip
//   lines; at the heel it is the same on every plane. Without the
//   backfill's cohesion no tension crack takes a piece of it, else it may
//   weigh nothing. W1 is at most the whole at a less W2's least (at the
//   heel ta's own W1, the same on every plane and on the family's faces
//   only less) and at least LeastFrontWeight.
// - E lies between its values at W2's ends (l2 at most ta's), and where the
//   blocks stand E >= 0 and N2 >= −ε bound it further (from below where
//   cos θc − kh sin θc < 0 < sin(θc − δk), from above where
//   sin(θc − δk) < 0); none stands where the two bounds cross.
// - The force polygon: P at most the largest numerator over the least
//   divisor (QuotientMax), c·l1 left out; at least the least numerator over
//   the largest divisor, c 0.
// - Where ω − α − δ < 0 on every face and slip angle of a side, N1 >= −ε
//   caps P:
//     P·(sin(α + δ − ω) − 1e-9)
//       <= W1·(cos ω − kh sin ω) − E·sin(ω − δk) + 1e-9·(W1 + W2 + E + 1),
//   W1 at most its most, E at its least where sin(ω − δk) >= 0 and at its
//   most elsewhere. Where even the polygon's least exceeds the cap (c 0:
//   no tension crack takes a piece of block 1), no trial of the side stands
//   with P > 0.
// Near its pole the polygon bounds the faces poorly and the standing those
// on the other side, so the family is split and each side takes the lesser
// of the two, the best split taken.
class TwoBlocks {
 public:
  TwoBlocks(const CKusabiRes& w, const KusabiSoil& soil, const Trial& ta, const Trial& tb, double a,
            double b, double w1Lo)
      : w_(w), a_(a), b_(b) {
    const double dk = soil.rKiriDlt;
    w2Lo_ = w.fC == 0 && tb.formed ? std::max(0.0, tb.weight2) : 0.0;
    w2Hi_ = ta.twoParts ? ta.weight2 : ta.weight;
    w1Hi_ =
        std::max(0.0, w.twoPartsAtHeel && ta.twoParts ? ta.weight - ta.weight2 : ta.weight - w2Lo_);
    w1Lo_ = std::min(w1Lo, w1Hi_);
    const double x1 = a * kCalcDegToRad - w.fFai, x2 = b * kCalcDegToRad - w.fFai;
    s1Hi_ = PartFactorMax(x1, x2, w.fKh);
    s1Lo_ = std::min(KusabiPartTerm(1, 0, x1, 0, 0, w.fKh), KusabiPartTerm(1, 0, x2, 0, 0, w.fKh));
    const double s2 = PartFactorMax(w.fTheta - w.fFaid, w.fTheta - w.fFaid, w.fKh);
    const double den = KusabiCutFaceDivisor(w, dk);
    eLo_ =
        std::max(0.0, (std::min(w2Lo_ * s2, w2Hi_ * s2) - ta.l2 * w.fCd * std::cos(w.fFaid)) / den);
    eHi_ = std::max(w2Lo_ * s2, w2Hi_ * s2) / den;
    m_ = CosineRange(x1 - dk, x2 - dk);
    // cos ω − kh sin ω = cos(ω + θ) / cos θ.
    const auto c1 = CosineRange(a * kCalcDegToRad + w.fKh, b * kCalcDegToRad + w.fKh);
    c1Lo_ = c1.first / std::cos(w.fKh);
    c1Hi_ = c1.second / std::cos(w.fKh);
    // ω − δk lies within ±90°, where its sine rises with ω.
    sinDkLo_ = std::sin(a * kCalcDegToRad - dk);
    sinDkHi_ = std::sin(b * kCalcDegToRad - dk);
    g_ = std::sin(w.fTheta - dk);
    c2_ = std::cos(w.fTheta) - std::tan(w.fKh) * std::sin(w.fTheta);
  }

  // Whether the bound over the faces alphaLo..alpha comes to limit or
  // less; each side worked counts in work.
  bool AtMost(double limit, double alphaLo, double alpha, int64_t& work) {
    if (NoneStands()) return limit >= 0;  // the force taken is never below 0
    double most = Most(alphaLo, alpha, limit, work);
    if (most <= limit) return true;
    // N2 bounds E only once P is bounded, as its rounding grows with P.
    if (!NarrowedByN2(most)) return false;
    if (NoneStands()) return limit >= 0;
    return Most(alphaLo, alpha, limit, work) <= limit;
  }

 private:
  // The bound over the faces alphaLo..alpha, split where that shows limit
  // or less: the least over the splits of the larger of its two sides.
  double Most(double alphaLo, double alpha, double limit, int64_t& work) {
    double most = Side(alphaLo, alpha, work);
    constexpr int kSplits = 8;
    for (int k = 1; k < kSplits && most > limit; ++k) {
      const double m = alphaLo + (alpha - alphaLo) * k / kSplits;
      most = std::min(most, std::max(Side(alphaLo, m, work), Side(m, alpha, work)));
    }
    return most;
  }

  // No E lets a trial with P > 0 stand (beyond the rounding of E).
  bool NoneStands() const { return eHi_ < eLo_ - 1e-9 * (std::fabs(eLo_) + std::fabs(eHi_) + 1); }

  // E within N2 >= −ε for the trials whose P is at most pMost; false where
  // N2 bounds nothing here.
  bool NarrowedByN2(double pMost) {
    if (!std::isfinite(pMost)) return false;
    const double eps = 1e-9 * (w1Hi_ + w2Hi_ + eHi_ + std::max(0.0, pMost) + 1);
    if (g_ > 0 && c2_ < 0) {
      eLo_ = std::max(eLo_, (w2Lo_ * -c2_ - eps) / g_);
      return true;
    }
    if (g_ < 0) {
      eHi_ = std::min(eHi_, (std::max(w2Lo_ * c2_, w2Hi_ * c2_) + eps) / -g_);
      return true;
    }
    return false;
  }

  double Side(double alpha1, double alpha2, int64_t& work) const {
    work += kBoundSideWork;
    const auto d = DivisorOver(w_, a_, b_, w_.fFai, alpha1, alpha2);
    if (!d) return 0;
    const auto [mLo, mHi] = m_;
    const double t1 = s1Hi_ >= 0 ? w1Hi_ * s1Hi_ : w1Lo_ * s1Hi_;
    const double t2 = std::max({eLo_ * mLo, eLo_ * mHi, eHi_ * mLo, eHi_ * mHi});
    const double polygon = QuotientMax(t1 + t2, d->first, d->second);
    if (NoneStandsOn(alpha1, alpha2, polygon)) return 0;
    const std::optional<double> cap = StandingCap(alpha1, alpha2);
    if (!cap) return polygon;
    const double t1Lo = std::min({w1Lo_ * s1Lo_, w1Hi_ * s1Lo_, w1Lo_ * s1Hi_, w1Hi_ * s1Hi_});
    const double t2Lo = std::min({eLo_ * mLo, eLo_ * mHi, eHi_ * mLo, eHi_ * mHi});
    const double least = t1Lo + t2Lo > 0 ? (t1Lo + t2Lo) / d->second : 0.0;
    if (w_.fC == 0 && least > *cap * (1 + 1e-12)) return 0;
    return std::min(polygon, *cap * (1 + 1e-12));
  }

  // The cap N1 >= −ε puts on P over the faces alpha1..alpha2, where the
  // wall's thrust presses block 1 off its plane on every one of them.
  std::optional<double> StandingCap(double alpha1, double alpha2) const {
    const double ra = a_ * kCalcDegToRad, rb = b_ * kCalcDegToRad;
    const double lo = alpha1 - 1e-9 + w_.fDelta - rb, hi = alpha2 + 1e-9 + w_.fDelta - ra;
    if (!(lo > 0 && hi < kCalcPi) || w_.nMix != 0) return std::nullopt;
    const double sinLo = std::min(std::sin(lo), std::sin(hi)) - 1e-9;
    if (!(sinLo > 1e-9)) return std::nullopt;
    const double e = sinDkLo_ >= 0 ? eLo_ : eHi_;
    const double n =
        w1Hi_ * std::max(0.0, c1Hi_) - e * sinDkLo_ + 1e-9 * (w1Hi_ + w2Hi_ + eHi_ + 1);
    return n / sinLo;
  }

  // Whether N1 < −ε on every trial of the side with P > 0, which then
  // stands on none: N1 = W1·(cos ω − kh sin ω) − E·sin(ω − δk) +
  // P·sin(ω − α − δ) is at most the most of its first two terms (W1 and E
  // at their corners) plus pMost times the largest sine over the side's
  // faces and slip angles where that is positive; ε at its least is more
  // than 0, at its most 1e-9·(W1 + W2 + E + pMost + 1). On a side where the
  // wall's thrust presses block 1 off its plane this shows what the cap
  // shows for every P; it also takes the sides across ω = α + δ, where N1
  // hardly depends on P and the cap does not hold.
  bool NoneStandsOn(double alpha1, double alpha2, double pMost) const {
    if (!std::isfinite(pMost) || w_.nMix != 0) return false;
    const double ra = a_ * kCalcDegToRad, rb = b_ * kCalcDegToRad;
    const double lo = ra - (alpha2 + 1e-9) - w_.fDelta, hi = rb - (alpha1 - 1e-9) - w_.fDelta;
    // sin rises to π/2 and falls before it down to −3π/2.
    const double sinHi = lo >= -1.5 * kCalcPi && hi <= kCalcHalfPi
                             ? std::max(std::sin(lo), std::sin(hi)) + 1e-9
                             : 1.0;
    const double hold = std::max({w1Lo_ * c1Lo_, w1Lo_ * c1Hi_, w1Hi_ * c1Lo_, w1Hi_ * c1Hi_});
    const double push =
        std::min({eLo_ * sinDkLo_, eLo_ * sinDkHi_, eHi_ * sinDkLo_, eHi_ * sinDkHi_});
    const double p = std::max(0.0, pMost);
    const double eps = 1e-9 * (w1Hi_ + w2Hi_ + std::max(0.0, eHi_) + p + 1);
    const double n1 = hold - push + p * std::max(0.0, sinHi);
    return n1 + eps + 1e-12 * (std::fabs(hold) + std::fabs(push) + p) < 0;
  }

  const CKusabiRes& w_;
  double a_, b_;
  double w1Lo_ = 0, w1Hi_ = 0, w2Lo_ = 0, w2Hi_ = 0;
  double s1Lo_ = 0, s1Hi_ = 0;
  double eLo_ = 0, eHi_ = 0;
  std::pair<double, double> m_;       // cos(ω − φ − δk)
  double c1Lo_ = 0, c1Hi_ = 0;        // cos ω − kh sin ω at least and at most
  double sinDkLo_ = 0, sinDkHi_ = 0;  // sin(ω − δk) at least and at most
  double g_ = 0, c2_ = 0;             // sin(θc − δk), cos θc − kh sin θc
};

// A least weight of block 1, in front of the cut face, on every face of the
// family from alphaLo and every slip angle from a to b (degrees) of record
// w on the back ground pts[0..n-1]: the soil of the face that leans least
// (its block lies within every other's) above the slip line at b (every
// flatter plane's block holds what lies above it) and in front of where the
// plane at a meets the cut face (the vertical through that point moves back
// as the plane steepens), with the loads on the ground over it, which lie
// on every member's block (a member's loads start at its own top, no
// further out than that face's). 0 where a tension crack may cut the block
// or the water makes the soil weigh less than nothing.
double LeastFrontWeight(const KusabiSoil& soil, int n, const DPoint* pts, const CKusabiRes& w,
                        double alphaLo, double a, double b) {
  if (w.fC != 0 || w.nMix != 0 || !(soil.Gamb >= 0 && soil.Gambd >= 0)) return 0;
  const DPoint p0 = pts[0];
  double xa = p0.X;
  if (!w.twoPartsAtHeel) {
    const double ta = std::tan(std::max(0.0, a) * kCalcDegToRad), tc = std::tan(w.fTheta);
    if (!(tc > ta)) return 0;
    xa = p0.X + w.fDist * tc / (tc - ta);
  }
  // The face that leans least runs from the heel along (−sin αLo, cos αLo).
  const std::optional<DPoint> top =
      RayOnPolyline(p0, -std::sin(alphaLo), std::cos(alphaLo), pts, 1, n);
  if (!top) return 0;
  // Two polygons kept from one bound to the next on the thread.
  thread_local std::vector<DPoint> block, front;
  block.assign({p0, *top});
  for (int k = 1; k < n; ++k) {
    if (pts[k].X > top->X) block.push_back(pts[k]);
  }
  block.push_back({block.back().X, p0.Y});
  // In front of the vertical x = xa, above the slip line at b.
  ClipLeftOf(block, {xa, p0.Y}, 0, 1, front);
  const double rb = b * kCalcDegToRad;
  ClipLeftOf(front, p0, std::cos(rb), std::sin(rb), block);
  double dry = 0, sub = 0;
  KusabiPolygonWeight(block, w.fWlvl, soil.Gamb, soil.Gambd, dry, sub);
  double loads = 0;
  for (int k = 0; k < std::max<int>(0, w.Nq()); ++k) {
    const double from = std::max(w.fQxs(k), top->X), to = std::min(w.fQxe(k), xa);
    if (to > from) loads += w.fQload(k) * (to - from);
  }
  return std::max(0.0, dry + sub) + loads;
}

// Bounds of the wedges a driver finds on a family of back grounds: the
// outline in.pts (the heel, its face's top, the ground beyond) and those whose
// face, through the same heel, leans less, from alphaLo up to in.pts's own,
// with its top on the same ground further out. A wedge of the family at a
// slip angle lies within this outline's at that angle and in every steeper
// one's, so its weight (soil at unit weights that are not negative, loads
// that are not negative, no tension crack, which only makes it less) is at
// most that of this outline's wedge at the flattest angle of a stretch of
// slip angles; its force then at most that weight times the largest factor of
// the force polygon over the stretch and the family's faces, the cohesions
// left out (OneBlockMost), and a wedge of two blocks as TwoBlocks bounds it.
// A stretch whose bound exceeds the limit is halved, down to kLeastStretch;
// each trial and each bound worked counts in work, and none is begun once
// work has passed budget.
class WedgeFamilyBound {
 public:
  WedgeFamilyBound(WedgeDriver& dv, double alphaLo, double limit, int64_t& work, int64_t budget,
                   WedgeBoundTrials& trials)
      : dv_(dv),
        alphaLo_(alphaLo),
        limit_(limit),
        work_(work),
        budget_(budget),
        kept_(trials),
        trials_(dv, work, trials) {}

  // Every trial of record w of the kind given that `search` may try
  // (KusabiSearchedAngles): the driver's own search, whose slip angles the
  // bound takes from it.
  bool Searched(const CKusabiRes& w, Kind kind, const KusabiSearch& search) {
    const KusabiAngleRange tried = KusabiSearchedAngles(search, w.fAlpha, w.fFai, w.fKh);
    return Searched(w, kind, tried.lo, tried.hi);
  }

  // The single trial of record w at omega (degrees), its block sliding with
  // the friction phi0 (radians).
  bool Single(const CKusabiRes& w, Kind kind, double omega, double phi0) {
    if (!Usable(w)) return false;
    const Trial t = trials_.At(w, kind, omega);
    work_ += kBoundSideWork;
    return t.formed && OneBlockMost(w, t.weight, omega, omega, phi0, alphaLo_, w.fAlpha) <= limit_;
  }

 private:
  static constexpr double kFirstStretch = 16;    // degrees
  static constexpr double kLeastStretch = 0.01;  // degrees

  // Every trial of record w of the kind given from omegaLo to omegaHi
  // (degrees), as SearchOmega takes its bracket: one 0.00001° short of its
  // foot still tries its top, and a pass's rows reach 0.00001° beyond its
  // ends. The stretches a bound like this one showed before are taken first
  // where they cover the slip angles.
  bool Searched(const CKusabiRes& w, Kind kind, double omegaLo, double omegaHi) {
    if (omegaHi < omegaLo - 1e-5) return true;
    omegaLo = std::min(omegaLo, omegaHi) - 1e-5;
    omegaHi += 1e-5;
    if (!Usable(w)) return false;
    shown_ = &kept_.shown[{kind, alphaLo_}];
    shown_->clear();
    const auto before = kept_.before.find({kind, alphaLo_});
    if (before != kept_.before.end() && Covers(before->second, omegaLo, omegaHi)) {
      for (const auto& [a, b] : before->second) {
        if (!Stretch(w, kind, a, b)) return false;
      }
      return true;
    }
    const int cells = std::max(1, static_cast<int>(std::ceil((omegaHi - omegaLo) / kFirstStretch)));
    for (int i = 0; i < cells; ++i) {
      const double a = omegaLo + (omegaHi - omegaLo) * i / cells;
      const double b = i + 1 == cells ? omegaHi : omegaLo + (omegaHi - omegaLo) * (i + 1) / cells;
      if (!Stretch(w, kind, a, b)) return false;
    }
    return true;
  }

  // Whether the stretches, in the order taken, run from lo to hi.
  static bool Covers(std::vector<std::pair<double, double>> s, double lo, double hi) {
    if (s.empty()) return false;
    std::sort(s.begin(), s.end());
    for (size_t k = 1; k < s.size(); ++k) {
      if (s[k].first != s[k - 1].second) return false;
    }
    return s.front().first == lo && s.back().second == hi;
  }

  // Cohesions that are not negative may be left out; the force polygon of a
  // second block needs its divisor and friction.
  bool Usable(const CKusabiRes& w) const {
    if (!(w.fC >= 0) || w.nMix != 0 || !(dv_.soil.Gamb >= 0) || !(dv_.soil.Gambd >= 0) ||
        !(w.fFai >= 0 && w.fFai <= kCalcHalfPi))
      return false;
    for (int k = 0; k < std::max<int>(0, w.Nq()); ++k) {
      if (!(w.fQload(k) >= 0)) return false;
    }
    if (w.fDist == 0 && w.fTheta == 0) return true;
    const double dk = dv_.soil.rKiriDlt;
    return w.fCd >= 0 && w.fFaid >= 0 && w.fFaid <= kCalcHalfPi && !IsNullValue(dk) && dk >= 0 &&
           KusabiCutFaceDivisor(w, dk) > 1e-12;
  }

  // Whether every wedge of the stretch a..b is shown at the limit or less.
  bool Shown(const CKusabiRes& w, const Trial& ta, const Trial& tb, double a, double b) {
    // A wedge of one block where either end has one.
    if (!ta.twoParts || !tb.twoParts) {
      work_ += kBoundSideWork;
      if (OneBlockMost(w, ta.weight, a, b, w.fFai, alphaLo_, w.fAlpha) > limit_) return false;
    }
    if (!ta.twoParts && !tb.twoParts) return true;
    // Block 1's least weight counts where its factor is negative, or where
    // the blocks' standing may cap the force (the face steeper than ω − δ).
    const bool lightest =
        PartFactorMax(a * kCalcDegToRad - w.fFai, b * kCalcDegToRad - w.fFai, w.fKh) < 0 ||
        (w.fC == 0 && w.fAlpha + w.fDelta - b * kCalcDegToRad > 0);
    const double w1Lo =
        lightest ? LeastFrontWeight(dv_.soil, dv_.n, dv_.pts.data(), w, alphaLo_, a, b) : 0.0;
    work_ += (lightest ? 4 : 1) * kBoundSideWork;
    return TwoBlocks(w, dv_.soil, ta, tb, a, b, w1Lo).AtMost(limit_, alphaLo_, w.fAlpha, work_);
  }

  bool Stretch(const CKusabiRes& w, Kind kind, double a, double b) {
    if (work_ > budget_) return false;
    const Trial ta = trials_.At(w, kind, a);
    // The bound of every stretch holding a is at least the force there.
    if (ta.wedge && ta.pa > limit_) return false;
    if (ta.formed) {
      const Trial tb = kind != Kind::kBackfill ? trials_.At(w, kind, b) : ta;
      if (Shown(w, ta, tb, a, b)) {
        shown_->push_back({a, b});
        return true;
      }
    }
    if (b - a < 2 * kLeastStretch) return false;
    work_ += kBoundSideWork;
    const double m = a + (b - a) / 2;
    return Stretch(w, kind, a, m) && Stretch(w, kind, m, b);
  }

  WedgeDriver& dv_;
  double alphaLo_, limit_;
  int64_t& work_;
  int64_t budget_;
  WedgeBoundTrials& kept_;
  std::vector<std::pair<double, double>>* shown_ = nullptr;
  FamilyTrials trials_;
};

}  // namespace

bool WedgeMechanismAtMost(const CDocument& doc, EpMechanism mechanism, const EpDriverInput& in,
                          double alphaLo, double limit, int64_t& work, int64_t budget,
                          WedgeBoundTrials& trials) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  CKusabiRes base;
  if (!ValidOutline(pts, n, iTop) || !FaceLoaded(pts, iTop) || !BaseRecord(doc, in, base))
    return false;
  WedgeDriver dv(doc, in);
  WedgeFamilyBound bound(dv, alphaLo, limit, work, budget, trials);
  const std::optional<MechanismSearches> s =
      MechanismSearchesOf(doc, mechanism, in.wall, dv.n, pts);
  if (!s) return false;
  // The cut's pair (CalcKusabiKiri) as CutFaceSearches lays it out: the
  // wedges on the cut face apart from the heel, down to the horizontal;
  // the two wedges through the heel, at the heel and apart from it where
  // the thrust with the face through the heel may be carried into its
  // distance (CarryHeel, never above that thrust or the wedges'): the plane
  // along the cut face (its friction) and the two blocks' limit, whose
  // block on the cut face the family's backs can only make less; then the
  // backfill's own, and the large-block blend's plane at the cut face's
  // angle (CalcKusabiOogata).
  if (s->cut) {
    CKusabiRes w;
    w.Copy(base);
    SetCutFace(doc, w, CutFaceOf(doc, in.wall).DistanceFrom(pts[0]));
    if (KiriDltMissing(dv)) return false;
    const CutFaceSearches& cut = *s->cut;
    if (cut.apart && !bound.Searched(w, Kind::kCutFace, *cut.apart)) return false;
    if (cut.throughHeel) {
      CKusabiRes heel;
      heel.Copy(w);
      heel.TempFile.clear();
      heel.fDist = 0;
      if (!bound.Single(heel, Kind::kAlongCutFace, w.fTheta * kCalcRadToDeg, w.fFaid)) return false;
      heel.twoPartsAtHeel = true;
      if (!bound.Searched(heel, Kind::kHeelBlocks, cut.heelParts)) return false;
    }
  }
  if (!bound.Searched(base, Kind::kBackfill, s->backfill)) return false;
  return !s->planeAtCutFaceAngle ||
         bound.Single(base, Kind::kBackfill, *s->planeAtCutFaceAngle * kCalcRadToDeg, base.fFai);
}

}  // namespace norva
