// The bound of the largest force the wedge drivers find over a family of
// back grounds (WedgeMechanismAtMost): the second slip planes that lean less
// than a plane, whose wedges lie within that plane's.
#include <algorithm>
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

// The part of polygon p on the side of the line through q along (dx, dy)
// to its left (Sutherland–Hodgman, one edge).
std::vector<DPoint> ClipLeftOf(const std::vector<DPoint>& p, const DPoint& q, double dx,
                               double dy) {
  auto side = [&](const DPoint& r) { return dx * (r.Y - q.Y) - dy * (r.X - q.X); };
  std::vector<DPoint> out;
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
  return out;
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
// left out. A stretch whose bound exceeds the limit is halved, down to
// kLeastStretch; each trial made counts in work.
class WedgeFamilyBound {
 public:
  WedgeFamilyBound(WedgeDriver& dv, double alphaLo, double limit, int64_t& work, int64_t budget,
                   WedgeBoundTrials& trials)
      : dv_(dv), alphaLo_(alphaLo), limit_(limit), work_(work), budget_(budget), trials_(trials) {}

  // Every trial of record w (kind: 0 the backfill's, 1 with its cut face, 2
  // the two parts' limit at a cut face through the heel; 3 the plane along
  // that face, a single trial)
  // from omegaLo to omegaHi (degrees), as SearchOmega takes its bracket: one
  // 0.00001° short of its foot still tries its top, and a pass's rows reach
  // 0.00001° beyond its ends.
  bool Searched(const CKusabiRes& w, int kind, double omegaLo, double omegaHi) {
    if (omegaHi < omegaLo - 1e-5) return true;
    omegaLo = std::min(omegaLo, omegaHi) - 1e-5;
    omegaHi += 1e-5;
    if (!Usable(w)) return false;
    const int cells = std::max(1, static_cast<int>(std::ceil((omegaHi - omegaLo) / kFirstStretch)));
    for (int i = 0; i < cells; ++i) {
      const double a = omegaLo + (omegaHi - omegaLo) * i / cells;
      const double b = i + 1 == cells ? omegaHi : omegaLo + (omegaHi - omegaLo) * (i + 1) / cells;
      if (!Stretch(w, kind, a, b)) return false;
    }
    return true;
  }

  // The single trial of record w at omega (degrees), its part sliding with
  // the friction phi0 (radians).
  bool Single(const CKusabiRes& w, int kind, double omega, double phi0) {
    if (!Usable(w)) return false;
    const Trial t = At(w, kind, omega);
    return t.formed && SinglePart(w, t.weight, omega, omega, phi0) <= limit_;
  }

 private:
  using Trial = WedgeBoundTrials::Trial;
  static constexpr double kFirstStretch = 16;    // degrees
  static constexpr double kLeastStretch = 0.01;  // degrees
  // Cohesions that are not negative may be left out; the force polygon of a
  // second part needs its divisor and friction.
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

  // The trial at omega without the backfill's cohesion, which keeps it from
  // a tension crack (that only makes the wedge less).
  Trial At(const CKusabiRes& w, int kind, double omega) {
    auto it = trials_.trials.find({kind, omega});
    if (it != trials_.trials.end()) return it->second;
    ++work_;
    CKusabiRes t;
    t.Copy(w);
    t.TempFile.clear();
    t.fC = 0;
    t.fOmega = omega * kCalcDegToRad;
    KusabiShape shape;
    const int16_t r = KusabiTrial(dv_.soil, dv_.n, dv_.pts.data(), t, &shape);
    Trial out;
    out.formed = shape.kA != 0;
    out.wedge = r == kKusabiOk;
    out.twoParts = shape.kA == 3;
    out.weight = t.fWQ(0) + t.fWQ(1);
    out.weight1 = t.fWQ(1);
    out.l1 = t.fL(1);
    out.pa = t.fPa;
    trials_.trials.emplace(std::pair{kind, omega}, out);
    return out;
  }

  // The divisor cos(ω − φ0 − α − δ) over the stretch and the family's faces;
  // a trial whose divisor is below 1e-5 forms no wedge.
  std::optional<std::pair<double, double>> Divisor(const CKusabiRes& w, double a, double b,
                                                   double phi0) const {
    return Divisor(w, a, b, phi0, alphaLo_, w.fAlpha);
  }
  // The same over the family's faces from alpha1 to alpha2 (radians).
  static std::optional<std::pair<double, double>> Divisor(const CKusabiRes& w, double a, double b,
                                                          double phi0, double alpha1,
                                                          double alpha2) {
    auto [lo, hi] = CosineRange(a * kCalcDegToRad - phi0 - (alpha2 + 1e-9) - w.fDelta,
                                b * kCalcDegToRad - phi0 - (alpha1 - 1e-9) - w.fDelta);
    if (!(hi >= 1e-5)) return std::nullopt;
    return std::pair{std::max(lo, 1e-5), hi};
  }

  // A wedge of one part sliding at a..b with the friction phi0.
  double SinglePart(const CKusabiRes& w, double weight, double a, double b, double phi0) const {
    const auto d = Divisor(w, a, b, phi0);
    if (!d) return 0;  // no wedge forms anywhere on the stretch
    const double n =
        weight * PartFactorMax(a * kCalcDegToRad - phi0, b * kCalcDegToRad - phi0, w.fKh);
    return QuotientMax(n, d->first, d->second);
  }

  // A wedge of two parts (ForcePolygon) between the trials ta at a and tb
  // at b: the part on the cut face, which rises up the face on steeper
  // slip lines and so weighs between tb's and ta's (its slip line between
  // their lengths), the whole at most ta's, and the part on the slip line
  // the whole less the part on the cut face. Without the backfill's
  // cohesion no tension crack takes a piece of the part on the cut face.
  double TwoParts(const CKusabiRes& w, const Trial& ta, const Trial& tb, double a, double b) const {
    const double phi0 = w.fFai, phi1 = w.fFaid, dk = dv_.soil.rKiriDlt;
    const auto d = Divisor(w, a, b, phi0);
    if (!d) return 0;
    const double w1Lo =
        w.fC == 0 && tb.formed && !w.twoPartsAtHeel ? std::max(0.0, tb.weight1) : 0.0;
    const double w1Hi = ta.twoParts ? ta.weight1 : ta.weight;
    // At the heel the block in front of its vertical is the same on every
    // plane, and on the family's faces only less.
    const double w0 =
        std::max(0.0, w.twoPartsAtHeel && ta.twoParts ? ta.weight - ta.weight1 : ta.weight - w1Lo);
    const double x1 = a * kCalcDegToRad - phi0, x2 = b * kCalcDegToRad - phi0;
    const double s0 = PartFactorMax(x1, x2, w.fKh);
    const double s0Lo =
        std::min(KusabiPartTerm(1, 0, x1, 0, 0, w.fKh), KusabiPartTerm(1, 0, x2, 0, 0, w.fKh));
    // Flatter than φ − θ the block in front of the cut face holds back: its
    // term is at most its least weight over the stretch times that factor.
    const double w0Lo = LeastFrontWeight(w, a, b);
    const double t0 = s0 >= 0 ? w0 * s0 : w0Lo * s0;
    const double t0Lo = std::min({w0Lo * s0Lo, w0 * s0Lo, w0Lo * s0, w0 * s0});
    const double s1 = PartFactorMax(w.fTheta - phi1, w.fTheta - phi1, w.fKh);
    const double k1Lo = std::min(w1Lo * s1, w1Hi * s1) - ta.l1 * w.fCd * std::cos(phi1);
    const double k1Hi = std::max(w1Lo * s1, w1Hi * s1);
    const double den = KusabiCutFaceDivisor(w, dk);
    const auto [mLo, mHi] = CosineRange(x1 - dk, x2 - dk);
    const double t1 = std::max({k1Lo * mLo, k1Lo * mHi, k1Hi * mLo, k1Hi * mHi}) / den;
    const double t1Lo = std::min({k1Lo * mLo, k1Lo * mHi, k1Hi * mLo, k1Hi * mHi}) / den;
    // Both the force polygon and the blocks' standing bound every face of
    // the family; the polygon bounds the faces nearer its pole poorly and
    // the standing those on the other side, so the family is split and each
    // side takes the lesser of the two, the best split taken. Where even the
    // least force the polygon gives exceeds what lets the blocks stand, none
    // of them stands (a least only where the backfill has no cohesion, whose
    // tension crack would take a piece of the block in front).
    const double eHi = std::max(0.0, k1Hi) / den;
    auto side = [&](double alpha1, double alpha2) {
      const auto dv = Divisor(w, a, b, phi0, alpha1, alpha2);
      if (!dv) return 0.0;
      const double polygon = QuotientMax(t0 + t1, dv->first, dv->second);
      const double standing = Standing(w, w0, eHi, a, b, alpha1, alpha2);
      const double least = t0Lo + t1Lo > 0 ? (t0Lo + t1Lo) / dv->second : 0.0;
      if (w.fC == 0 && least > standing) return 0.0;
      return std::min(polygon, standing);
    };
    double most = side(alphaLo_, w.fAlpha);
    constexpr int kSplits = 8;
    for (int k = 1; k < kSplits; ++k) {
      const double m = alphaLo_ + (w.fAlpha - alphaLo_) * k / kSplits;
      most = std::min(most, std::max(side(alphaLo_, m), side(m, w.fAlpha)));
    }
    return most;
  }

  // A least weight of the block in front of the cut face on every face of
  // the family and every slip angle from a to b (degrees): the soil of the
  // face that leans least (alphaLo: its block lies within every other's)
  // above the slip line at b (every flatter plane's block holds what lies
  // above it) and in front of where the plane at a meets the cut face (the
  // vertical through that point moves back as the plane steepens). Loads
  // left out, which weigh; 0 where a tension crack may cut the block or
  // the water makes the soil weigh less than nothing.
  double LeastFrontWeight(const CKusabiRes& w, double a, double b) const {
    if (w.fC != 0 || w.nMix != 0 || !(dv_.soil.Gamb >= 0 && dv_.soil.Gambd >= 0)) return 0;
    const DPoint p0 = dv_.pts[0];
    double xa = p0.X;
    if (!w.twoPartsAtHeel) {
      const double ta = std::tan(std::max(0.0, a) * kCalcDegToRad), tc = std::tan(w.fTheta);
      if (!(tc > ta)) return 0;
      xa = p0.X + w.fDist * tc / (tc - ta);
    }
    // The face that leans least runs from the heel along (−sin αLo, cos αLo).
    const double ux = -std::sin(alphaLo_), uy = std::cos(alphaLo_);
    const std::optional<DPoint> top = RayOnPolyline(p0, ux, uy, dv_.pts.data(), 1, dv_.n);
    if (!top) return 0;
    std::vector<DPoint> soil{p0, *top};
    for (int k = 1; k < dv_.n; ++k) {
      if (dv_.pts[k].X > top->X) soil.push_back(dv_.pts[k]);
    }
    soil.push_back({soil.back().X, p0.Y});
    // In front of the vertical x = xa, above the slip line at b.
    soil = ClipLeftOf(soil, {xa, p0.Y}, 0, 1);
    const double rb = b * kCalcDegToRad;
    soil = ClipLeftOf(soil, p0, std::cos(rb), std::sin(rb));
    double dry = 0, sub = 0;
    KusabiPolygonWeight(soil, w.fWlvl, dv_.soil.Gamb, dv_.soil.Gambd, dry, sub);
    return std::max(0.0, dry + sub);
  }

  // A trial counts only where its blocks stand (KusabiBlocksStand): the
  // lower block pressed on its plane, N0 >= 0, and the blocks on each other,
  // E >= 0. Where the wall's thrust presses that block off its plane
  // (ω − α − δ < 0 over the stretch and the faces from alpha1 to alpha2),
  // N0 >= 0 bounds the thrust:
  //   P <= (W0·(cos ω − kh sin ω) − E·sin(ω − δk)) / sin(α + δ − ω),
  // W0 at most w0, E from 0 to eHi. Unbounded (HUGE_VAL) elsewhere.
  double Standing(const CKusabiRes& w, double w0, double eHi, double a, double b, double alpha1,
                  double alpha2) const {
    const double ra = a * kCalcDegToRad, rb = b * kCalcDegToRad;
    const double lo = alpha1 - 1e-9 + w.fDelta - rb, hi = alpha2 + 1e-9 + w.fDelta - ra;
    if (!(lo > 0 && hi < kCalcPi) || w.nMix != 0) return HUGE_VAL;
    const double sinLo = std::min(std::sin(lo), std::sin(hi));
    if (!(sinLo > 1e-9)) return HUGE_VAL;
    // cos ω − kh sin ω falls as ω rises from 0 to 90°.
    const double kh = std::tan(w.fKh);
    const double c0 = std::max(0.0, std::cos(ra) - kh * std::sin(ra));
    const double dk = dv_.soil.rKiriDlt;
    const double sinDk = std::min(std::sin(ra - dk), std::sin(rb - dk));
    return (w0 * c0 + eHi * std::max(0.0, -sinDk)) / sinLo;
  }

  bool Stretch(const CKusabiRes& w, int kind, double a, double b) {
    if (work_ > budget_) return false;
    const Trial ta = At(w, kind, a);
    // The bound of every stretch holding a is at least the force there.
    if (ta.wedge && ta.pa > limit_) return false;
    if (ta.formed) {
      const Trial tb = kind != 0 ? At(w, kind, b) : ta;
      // A wedge of one part where either end has one.
      double bound = !ta.twoParts || !tb.twoParts ? SinglePart(w, ta.weight, a, b, w.fFai) : 0.0;
      if (ta.twoParts || tb.twoParts) bound = std::max(bound, TwoParts(w, ta, tb, a, b));
      if (bound <= limit_) return true;
    }
    if (b - a < 2 * kLeastStretch) return false;
    const double m = a + (b - a) / 2;
    return Stretch(w, kind, a, m) && Stretch(w, kind, m, b);
  }

  WedgeDriver& dv_;
  double alphaLo_, limit_;
  int64_t& work_;
  int64_t budget_;
  WedgeBoundTrials& trials_;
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
  const double flattest = KusabiFlattestOmega(base.fFai, base.fKh);
  switch (mechanism) {
    case EpMechanism::kWedgeEmbankment:
      return bound.Searched(base, 0, flattest, 90);
    case EpMechanism::kWedgeLargeBlock:
      return bound.Searched(base, 0, flattest, 90) &&
             bound.Single(base, 0, CutFaceAngle(doc) * kCalcRadToDeg, base.fFai);
    case EpMechanism::kWedgeCut:
      break;
    case EpMechanism::kCoulomb:
      return false;
  }
  // The cut's pair (CalcKusabiKiri): the wedge on the cut face, then the
  // backfill's own from the plane to the cut face's top on.
  CKusabiRes w;
  w.Copy(base);
  SetCutFace(doc, w, CutFaceOf(doc, in.wall).DistanceFrom(pts[0]));
  if (KiriDltMissing(dv)) return false;
  double omegaB = w.fTheta * kCalcRadToDeg;
  // The wedges on the cut face try the planes down to the horizontal.
  if (w.fDist > 0) {
    if (const std::optional<CutFaceTop> top = KusabiCutFaceTop(dv.n, pts.data(), w)) {
      omegaB = top->omega;
      if (!bound.Searched(w, 1, 0, omegaB)) return false;
    }
  }
  // At the heel, and apart from it where the thrust with the face through
  // the heel may be carried into its distance (CarryHeel, never above that
  // thrust or the wedges'): the plane along the cut face (its friction), and
  // the two parts' limit, whose part on the cut face the family's backs can
  // only make less.
  CKusabiRes heel;
  heel.Copy(w);
  heel.TempFile.clear();
  heel.fDist = 0;
  const std::optional<CutFaceTop> heelTop = KusabiCutFaceTop(dv.n, pts.data(), heel);
  if (!(w.fDist > 0) || (heelTop && w.fDist < heelTop->at.X - pts[0].X)) {
    const double thetaDeg = w.fTheta * kCalcRadToDeg;
    if (!bound.Single(heel, 3, thetaDeg, w.fFaid)) return false;
    heel.twoPartsAtHeel = true;
    if (!bound.Searched(heel, 2, 0, thetaDeg)) return false;
  }
  return bound.Searched(base, 0, std::max(flattest, omegaB), 90);
}

}  // namespace norva
