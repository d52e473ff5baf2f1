#include "calc/earth_pressure/kusabi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/earth_pressure/ep_common.h"
#include "calc/golden_section.h"
#include "document/back_face.h"
#include "document/cut_face.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"

namespace norva {

namespace {

constexpr double kRay = 100000;  // stands for an unbounded search line

DPoint Ray(const DPoint& s, double a) {
  return {s.X + kRay * std::cos(a), s.Y + kRay * std::sin(a)};
}

// First outline segment crossed by the search line from s at angle a; cuts the
// outline there. Loose scans also accept the crossing at a segment's start.
bool ScanOutline(std::vector<DPoint>& pts, int& n, const DPoint& s, double a, bool strict,
                 DPoint& x) {
  const DPoint far = Ray(s, a);
  for (int i = 1; i <= n - 1; ++i) {
    const Crossing c = CrossPoint(pts[i - 1], pts[i], s, far);
    const bool segOk = strict ? OnInside(c.onP) : OnSegment(c.onP);
    if (segOk && OnInside(c.onQ)) {
      x = c.at;
      pts[i] = c.at;
      n = i + 1;
      return true;
    }
  }
  return false;
}

double GroundAt(const DPoint& a, const DPoint& b, double x) {
  if (a.X == b.X) return a.Y;
  return a.Y + (b.Y - a.Y) / (b.X - a.X) * (x - a.X);
}

// Closes p with its first point when the last differs by 1e-5 or more.
void CloseIfOpen(std::vector<DPoint>& p) {
  if (p.empty()) return;
  const DPoint& f = p.front();
  const DPoint& l = p.back();
  if (std::fabs(l.X - f.X) >= 1e-5 || std::fabs(l.Y - f.Y) >= 1e-5) p.push_back(f);
}

}  // namespace

double KusabiPolygonArea(const std::vector<DPoint>& p) {
  const size_t m = p.size();
  if (m < 3) return 0;
  double s = 0;
  for (size_t k = 0; k < m; ++k) {
    const DPoint& a = p[k];
    const DPoint& b = p[(k + 1) % m];
    s += a.Y * b.X - b.Y * a.X;
  }
  return 0.5 * s;
}

namespace {

// The area of a polygon whose points come one by one, as KusabiPolygonArea
// takes it once CloseIfOpen has closed it: the same sums in the same order,
// without keeping the points (a trial splits its wedge this way thousands of
// times a search).
class StreamedArea {
 public:
  void Add(const DPoint& q) {
    if (m_ > 0) {
      s_ += last_.Y * q.X - q.Y * last_.X;
    } else {
      first_ = q;
    }
    last_ = q;
    ++m_;
  }
  double Area() {
    if (m_ > 0 && (std::fabs(last_.X - first_.X) >= 1e-5 || std::fabs(last_.Y - first_.Y) >= 1e-5))
      Add(first_);
    if (m_ < 3) return 0;
    return 0.5 * (s_ + (last_.Y * first_.X - first_.Y * last_.X));
  }

 private:
  DPoint first_, last_;
  int m_ = 0;
  double s_ = 0;
};

}  // namespace

void KusabiPolygonWeight(const std::vector<DPoint>& p, double wlvl, double gam, double gamd,
                         double& dry, double& submerged) {
  dry = submerged = 0;
  if (wlvl <= 0) {
    dry = gam * KusabiPolygonArea(p);
    return;
  }
  // KusabiPolygonSplit's parts, point by point.
  StreamedArea top, sub;
  const DPoint w1{-10000, wlvl}, w2{10000, wlvl};
  auto take = [&](const DPoint& q) {
    if (q.Y <= wlvl + 1e-5) sub.Add(q);
    if (q.Y >= wlvl - 1e-5) top.Add(q);
  };
  const size_t m = p.size();
  if (m > 0) take(p[0]);
  for (size_t k = 1; k <= m; ++k) {
    const DPoint& a = p[k - 1];
    const DPoint& b = k < m ? p[k] : p[0];
    const Crossing c = CrossPoint(a, b, w1, w2);
    if (OnInside(c.onP) && OnInside(c.onQ)) take(c.at);
    take(b);
  }
  submerged = gamd * sub.Area();
  dry = gam * top.Area();
}

void KusabiPolygonSplit(const std::vector<DPoint>& p, double wlvl, std::vector<DPoint>& top,
                        std::vector<DPoint>& sub) {
  top.clear();
  sub.clear();
  if (wlvl <= 0) {
    top = p;
    return;
  }
  if (p.empty()) return;
  std::vector<DPoint> closed = p;
  closed.push_back(p.front());
  const DPoint w1{-10000, wlvl}, w2{10000, wlvl};
  std::vector<DPoint> cut;
  cut.push_back(closed[0]);
  for (size_t k = 1; k < closed.size(); ++k) {
    const Crossing c = CrossPoint(closed[k - 1], closed[k], w1, w2);
    if (OnInside(c.onP) && OnInside(c.onQ)) cut.push_back(c.at);
    cut.push_back(closed[k]);
  }
  for (const DPoint& q : cut) {
    if (q.Y <= wlvl + 1e-5) sub.push_back(q);
    if (q.Y >= wlvl - 1e-5) top.push_back(q);
  }
  CloseIfOpen(sub);
  CloseIfOpen(top);
}

double KusabiPartTerm(double W, double l, double omega, double phi, double c, double theta) {
  return W * (std::sin(omega - phi) + std::cos(omega - phi) * std::tan(theta)) -
         l * c * std::cos(phi);
}

double KusabiUpperTerm(double omega, double phi, double delta, double alphaU, double PaU) {
  return std::cos(omega - phi - delta - alphaU) * PaU;
}

double KusabiDivisor(double omega, double phi, double alpha, double delta) {
  return std::cos(omega - phi - alpha - delta);
}

double KusabiPoleOmega(const CKusabiRes& w) {
  return (w.fFai + w.fAlpha + w.fDelta) * kCalcRadToDeg - 90;
}

bool KusabiReachesPole(const CKusabiRes& w, double lowerDeg, double upperDeg) {
  constexpr double kTol = 1e-7;
  const double pole = KusabiPoleOmega(w);
  return pole >= lowerDeg - kTol && pole <= upperDeg + kTol;
}

double KusabiCutFaceDivisor(const CKusabiRes& w, double dk) {
  return std::cos(w.fTheta - w.fFaid - dk);
}

KusabiBlockForces KusabiBlockForcesOf(const CKusabiRes& w, double omega, double pa, double E,
                                      double dk) {
  const double kh = std::tan(w.fKh);  // fKh holds θ = atan kh
  const double W1 = w.fWQ(0), W2 = w.fWQ(1);
  const double thc = w.fTheta;
  KusabiBlockForces f;
  f.E = E;
  f.N1 = W1 * (std::cos(omega) - kh * std::sin(omega)) - E * std::sin(omega - dk) +
         pa * std::sin(omega - w.fAlpha - w.fDelta);
  if (w.nMix != 0) f.N1 += w.fPaU * std::sin(omega - w.fAlphaU - w.fDelta);
  f.N2 = W2 * (std::cos(thc) - kh * std::sin(thc)) + E * std::sin(thc - dk);
  // A face that takes nothing but the rounding of the sums still stands
  // (the blocks' limit at the heel carries exactly nothing on its plane
  // where the wall and the blocks press with one friction).
  f.rounding = 1e-9 * (std::fabs(W1) + std::fabs(W2) + E + pa + std::fabs(w.fPaU) + 1);
  f.stands = !(pa > 0) || (E >= 0 && f.N1 >= -f.rounding && f.N2 >= -f.rounding);
  return f;
}

bool KusabiBlocksStand(const CKusabiRes& w, double omega, double pa, double E, double dk) {
  return KusabiBlockForcesOf(w, omega, pa, E, dk).stands;
}

double KusabiInterfaceForce(const CKusabiRes& w, double dk) {
  if (!(w.fL(1) > 0)) return 0;
  return KusabiPartTerm(w.fWQ(1), w.fL(1), w.fTheta, w.fFaid, w.fCd, w.fKh) /
         KusabiCutFaceDivisor(w, dk);
}

namespace {

// Whether the slip line from the heel crosses the cut face from its foot
// (crossing c of the two rays): above the foot, however near it. The
// crossing's tolerance would take one within 0.1 mm for the foot itself and
// let the plane run on through the natural ground.
bool MeetsCutFace(const Crossing& c, const DPoint& foot) {
  if (!OnInside(c.onP)) return false;
  return OnInside(c.onQ) || (c.onQ == 1 && c.at.Y > foot.Y);
}

// Where the cut face from its foot at angle thc first meets the outline pts
// (cut there; loose from a foot at the heel, which starts the outline).
bool CutFaceMeetsGround(std::vector<DPoint>& pts, int& n, const DPoint& foot, double thc,
                        bool atHeel, DPoint& x) {
  return ScanOutline(pts, n, foot, thc, !atHeel, x);
}

// The second corner of a slip line from the heel that meets the cut face at
// A1: where the cut face above A1 meets the ground (A2), or, on the plane to
// the cut face's top, that top itself within the crossings' 0.1 mm (the
// part on the cut face has shrunk to nothing; A1 moves onto it).
bool CutFaceAboveA1(std::vector<DPoint>& pts, int& n, const DPoint& foot, double thc, DPoint* A) {
  DPoint x;
  if (ScanOutline(pts, n, A[1], thc, true, x)) {
    A[2] = x;
    return true;
  }
  if (!CutFaceMeetsGround(pts, n, foot, thc, false, x)) return false;
  if (std::fabs(x.X - A[1].X) > 1e-4 || std::fabs(x.Y - A[1].Y) > 1e-4) return false;
  A[1] = A[2] = x;
  return true;
}

// The slip surface of the trial: corners A0, A1 (and A2 for a wedge of two
// parts) where the search lines from the heel leave the outline pts, which is
// cut there; the strengths of each part (a wedge sliding on the cut face
// alone takes the cut face's). False when a search line misses the outline.
bool WedgeCorners(const CKusabiRes& w, std::vector<DPoint>& pts, KusabiShape& g) {
  int n = static_cast<int>(pts.size());
  const double omega = w.fOmega;
  const double d = w.fDist;
  const double thc = w.fTheta;
  DPoint* A = g.A;
  A[0] = pts[0];
  g.kA = 2;
  DPoint x;
  if (EqualTol(d, 0) && !EqualTol(thc, 0) && w.twoPartsAtHeel) {
    // The two parts' limit at the heel: A1 is the heel, the planes steeper
    // than the cut face are the backfill's own.
    if (GreaterTol(omega, thc)) return false;
    A[1] = A[0];
    if (!CutFaceMeetsGround(pts, n, A[0], thc, true, x)) return false;
    A[2] = x;
    g.kA = 3;
  } else if (EqualTol(d, 0) && (EqualTol(thc, 0) || GreaterTol(omega, thc))) {
    if (!ScanOutline(pts, n, A[0], omega, false, x)) return false;
    A[1] = x;
  } else if (EqualTol(d, 0)) {
    g.alongCut = true;
    g.phi1 = w.fFaid;
    g.c1 = w.fCd;
    g.phi2 = 0;
    g.c2 = 0;
    if (!ScanOutline(pts, n, A[0], thc, false, x)) return false;
    A[1] = x;
  } else if (LessEqTol(omega, 0)) {
    A[1] = {A[0].X + d, A[0].Y};
    if (!ScanOutline(pts, n, A[1], thc, true, x)) return false;
    A[2] = x;
    g.kA = 3;
  } else {
    const DPoint foot{A[0].X + d, A[0].Y};
    const Crossing c = CrossPoint(A[0], Ray(A[0], omega), foot, Ray(foot, thc));
    if (MeetsCutFace(c, foot)) {
      A[1] = c.at;
      if (!CutFaceAboveA1(pts, n, foot, thc, A)) return false;
      g.kA = 3;
    } else {
      if (!ScanOutline(pts, n, A[0], omega, true, x)) return false;
      A[1] = x;
    }
  }
  pts.resize(n);
  return true;
}

// A wedge of two parts: the ground point above A1 becomes an outline point.
void AddTopAboveA1(std::vector<DPoint>& pts, const KusabiShape& g) {
  int n = static_cast<int>(pts.size());
  const int nOld = n;
  for (int i = 1; i <= nOld - 1 && i < n; ++i) {
    if (pts[i - 1].X < g.A[1].X - 1e-5 && g.A[1].X < pts[i].X - 1e-5) {
      const DPoint top{g.A[1].X, GroundAt(pts[i - 1], pts[i], g.A[1].X)};
      pts.insert(pts.begin() + i, top);
      ++n;
    }
  }
}

// Tension crack on a slip plane from the heel A0 to the ground at A1 that
// stands vertical (within the outline's 1e-5 m): the crack runs down the
// plane from A1, and the slip surface below it, where the soil is deeper
// than zc, keeps its cohesion. The limit of the planes just flatter.
void CrackOnVerticalPlane(std::vector<DPoint>& pts, KusabiShape& g, double zc) {
  const DPoint a0 = g.A[0], a1 = g.A[1];
  const double depth = a1.Y - a0.Y;
  if (depth < zc - 1e-5) return;
  const double t = depth > zc ? 1 - zc / depth : 0.0;
  const DPoint B{a0.X + t * (a1.X - a0.X), a0.Y + t * depth};
  pts.push_back(B);
  g.A[1] = B;
}

// Tension crack: the wedge ends where the soil above its base is zc deep;
// the outline stops at the crack and the last corner moves to its foot. Only
// ground behind the heel lies above the base: in front of it (an overhanging
// back) the soil rests on the wall, and the base line continued there would
// measure depths down to a plane below the heel.
void CutAtTensionCrack(std::vector<DPoint>& pts, KusabiShape& g, double zc, double omega,
                       double thc) {
  const DPoint* A = g.A;
  const int kA = g.kA;
  if (kA == 2 && std::fabs(A[1].X - A[0].X) < 1e-5) {
    CrackOnVerticalPlane(pts, g, zc);
    return;
  }
  auto base = [&](double xx, const DPoint& segEnd) {
    if (kA == 3 && segEnd.X > A[1].X + 1e-5) return A[1].Y + (xx - A[1].X) * std::tan(thc);
    return A[0].Y + (xx - A[0].X) * std::tan(omega);
  };
  const int n = static_cast<int>(pts.size());
  for (int i = n - 1; i >= 1; --i) {
    DPoint p0 = pts[i - 1], p1 = pts[i];
    if (std::fabs(p0.X - p1.X) < 1e-5) continue;
    if (std::max(p0.X, p1.X) < A[0].X + 1e-5) continue;
    if (p0.X < A[0].X) p0 = {A[0].X, GroundAt(pts[i - 1], pts[i], A[0].X)};
    if (p1.X < A[0].X) p1 = {A[0].X, GroundAt(pts[i - 1], pts[i], A[0].X)};
    const double h0 = p0.Y - base(p0.X, p1);
    const double h1 = p1.Y - base(p1.X, p1);
    if (std::max(h0, h1) >= zc - 1e-5) {
      // Equal depths at both ends: the crack stands at the far end.
      const double xc =
          std::fabs(h1 - h0) > 1e-12 ? p0.X + (zc - h0) * (p1.X - p0.X) / (h1 - h0) : p1.X;
      const DPoint T{xc, GroundAt(p0, p1, xc)};
      const DPoint B{xc, base(xc, p1)};
      pts.resize(i + 2);
      pts[i] = T;
      pts[i + 1] = B;
      // A crack in front of the vertical through A1 cuts off the soil on the
      // cut face, shallower than zc: the wedge ends on its slip line there.
      if (kA == 3 && !(p1.X > A[1].X + 1e-5)) {
        g.kA = 2;
        g.A[1] = B;
      } else {
        g.A[kA - 1] = B;
      }
      break;
    }
  }
}

// The polygons of the two parts, into g's lists, which a trial's fresh
// shape has emptied (TrialScratch::Fresh): P1 up to the vertical through A1,
// P2 beyond it (a wedge of two parts only).
void SplitParts(const std::vector<DPoint>& pts, KusabiShape& g) {
  const DPoint* A = g.A;
  for (const DPoint& q : pts) {
    if (q.X <= A[1].X + 1e-5) g.P1.push_back(q);
  }
  if (g.P1.empty() || std::fabs(g.P1.back().Y - A[1].Y) >= 1e-5) g.P1.push_back(A[1]);
  if (g.kA == 3) {
    g.P2.push_back(A[1]);
    for (const DPoint& q : pts) {
      if (q.X >= A[1].X - 1e-5) g.P2.push_back(q);
    }
  }
}

// Weights of the parts, dry and submerged, and with the strip loads on them.
void WedgeWeights(const KusabiSoil& soil, CKusabiRes& w, const KusabiShape& g) {
  const int nq = std::max<int>(0, w.Nq());
  double Q1 = 0, Q2 = 0;
  const double xe1 = g.P1.back().X;
  for (int k = 0; k < nq; ++k) {
    if (w.fQxs(k) < xe1) Q1 += w.fQload(k) * (std::min(xe1, w.fQxe(k)) - w.fQxs(k));
  }
  double dry = 0, sub = 0;
  KusabiPolygonWeight(g.P1, w.fWlvl, soil.Gamb, soil.Gambd, dry, sub);
  w.SetfW(0, 0, dry);
  w.SetfW(0, 1, sub);
  w.SetfW(1, 0, 0);
  w.SetfW(1, 1, 0);
  if (g.kA == 3) {
    const double xe2 = g.P2.back().X;
    const double a1 = g.A[1].X;
    for (int k = 0; k < nq; ++k) {
      if (w.fQxs(k) < xe2 && w.fQxe(k) > a1) {
        Q2 += w.fQload(k) * (std::min(xe2, w.fQxe(k)) - std::max(a1, w.fQxs(k)));
      }
    }
    KusabiPolygonWeight(g.P2, w.fWlvl, soil.Gamb, soil.Gambd, dry, sub);
    w.SetfW(1, 0, dry);
    w.SetfW(1, 1, sub);
  }
  w.SetfWQ(0, w.fW(0, 1) + w.fW(0, 0) + Q1);
  w.SetfWQ(1, w.fW(1, 1) + w.fW(1, 0) + Q2);
}

// The force polygon: the thrust fPa the wedge puts on the wall; a trial on
// a cut face that comes to a force gives its blocks' forces to g.
int16_t ForcePolygon(const KusabiSoil& soil, CKusabiRes& w, KusabiShape& g) {
  const double omega = w.fOmega;
  const double thc = w.fTheta;
  const double phi1 = g.phi1, c1 = g.c1, phi2 = g.phi2;
  const double theta = w.fKh;
  const double D = KusabiDivisor(omega, phi1, w.fAlpha, w.fDelta);
  w.fPa = 0;
  // Where the wall's thrust turns parallel to the slip plane's reaction, or
  // beyond, the force polygon does not close: no wedge stands there.
  if (!(D >= 1e-5)) return kKusabiNone;
  const double t1 = KusabiPartTerm(w.fWQ(0), w.fL(0), omega, phi1, c1, theta);
  double t2 = 0, E = 0, dk = 0;
  if (w.fL(1) > 0) {
    // The interface friction between the two parts must have been entered.
    dk = soil.rKiriDlt;
    if (IsNullValue(dk) || dk < 0) return kKusabiInvalid;
    // Not positive only where θc − φ' − δk reaches −90°: every plane that
    // meets the cut face is then at or beyond the part's pole.
    const double den = std::cos(thc - phi2 - dk);
    if (!(den > 1e-12)) return kKusabiPole;
    E = KusabiInterfaceForce(w, dk);
    t2 = E * std::cos(omega - phi1 - dk);
  }
  double pa;
  if (w.nMix == 0) {
    pa = (t1 + t2) / D;
  } else {
    // The thrust from above is projected on the same axis as the other forces,
    // the one normal to the slip reaction (phi1, which is the cut face's angle
    // when the wedge slides on the cut face).
    pa = (t1 + t2 - KusabiUpperTerm(omega, phi1, w.fDelta, w.fAlphaU, w.fPaU)) / D;
  }
  if (!std::isfinite(pa)) return kKusabiNone;
  w.fPa = pa;
  // Only a wedge on a cut face is held to it: the backfill's own wedges are
  // the method's single blocks as they stand.
  if (thc == 0) return kKusabiOk;
  g.blocks = KusabiBlockForcesOf(w, g.alongCut ? thc : omega, pa, E, dk);
  return g.blocks->stands ? kKusabiOk : kKusabiCannotStand;
}

// The outline and shape a trial works in, kept for the next trial on the
// same thread: a search makes thousands of trials, and these keep their
// room from one to the next. A trial takes its shape from Fresh() alone,
// which resets the whole of it (KusabiShape::Reset): nothing of the thread's
// last trial reaches the next. The outline is assigned whole by the trial.
// (Assigning the shape a new one's value did the same at some 2% more of a
// run's instructions.)
struct TrialScratch {
  std::vector<DPoint> pts;
  KusabiShape shape;

  KusabiShape& Fresh() {
    shape.Reset();
    return shape;
  }
};

TrialScratch& Scratch() {
  thread_local TrialScratch scratch;
  return scratch;
}

}  // namespace

void KusabiShape::Reset() {
  auto& [corners, a, out, p1, p2, f1, k1, f2, k2, along, forces] = *this;
  corners = 0;
  a[0] = a[1] = a[2] = DPoint{};
  out.clear();
  p1.clear();
  p2.clear();
  f1 = k1 = f2 = k2 = 0;
  along = false;
  forces.reset();
}

std::optional<CutFaceTop> KusabiCutFaceTop(int n, const DPoint* pts, const CKusabiRes& w) {
  if (n < 2 || pts == nullptr) return std::nullopt;
  std::vector<DPoint> outline(pts, pts + n);
  const bool atHeel = EqualTol(w.fDist, 0);
  const DPoint foot{pts[0].X + (atHeel ? 0.0 : w.fDist), pts[0].Y};
  DPoint x;
  if (!CutFaceMeetsGround(outline, n, foot, w.fTheta, atHeel, x)) return std::nullopt;
  return CutFaceTop{.at = x,
                    .omega = std::atan((x.Y - pts[0].Y) / (x.X - pts[0].X)) * kCalcRadToDeg};
}

double KusabiFirstStep(double upper, double lower) {
  return upper - lower > 1e-5 && upper - lower < 1 ? (upper - lower) / 10 : 1;
}

std::vector<double> KusabiPassAngles(double from, double to, double s) {
  const bool up = to > from;
  std::vector<double> angles;
  double om = from;
  do {
    angles.push_back(om);
    om += up ? s : -s;
  } while (up ? om <= to + 1e-5 : om >= to - 1e-5);
  return angles;
}

int16_t KusabiTrial(const KusabiSoil& soil, int n, const DPoint* src, CKusabiRes& w,
                    KusabiShape* shape) {
  w.fZc = 0;
  // A weightless backfill has no tension crack depth to speak of.
  if (w.fC > 0 && soil.Gamb > 0) {
    w.fZc = 2 * w.fC / soil.Gamb * std::tan(w.fFai / 2 + kCalcPi / 4);
  }
  if (n < 2 || src == nullptr) return kKusabiNone;

  TrialScratch& scratch = Scratch();
  std::vector<DPoint>& pts = scratch.pts;
  pts.assign(src, src + n);
  KusabiShape& g = scratch.Fresh();
  g.phi1 = w.fFai;
  g.phi2 = w.fFaid;
  g.c1 = w.fC;
  g.c2 = w.fCd;
  if (!WedgeCorners(w, pts, g)) return kKusabiNone;
  if (g.kA == 3) AddTopAboveA1(pts, g);
  if (w.fZc > 0) CutAtTensionCrack(pts, g, w.fZc, w.fOmega, w.fTheta);

  const DPoint* A = g.A;
  w.SetfL(0, PointDistance(A[0], A[1]));
  w.SetfL(1, g.kA == 3 ? PointDistance(A[1], A[2]) : 0.0);
  w.fCrossX = A[g.kA - 1].X;
  w.fCrossY = A[g.kA - 1].Y;

  SplitParts(pts, g);
  WedgeWeights(soil, w, g);
  const int16_t r = ForcePolygon(soil, w, g);
  if (shape) {
    *shape = std::move(g);
    shape->outline = std::move(pts);
  }
  return r;
}

std::vector<KusabiAngleRange> KusabiStandingAngles(const KusabiSoil& soil, int n, const DPoint* pts,
                                                   const CKusabiRes& w, double lo, double hi,
                                                   int decimals) {
  std::vector<KusabiAngleRange> out;
  if (decimals < 0 || decimals > 4 || !(hi >= lo) || !std::isfinite(lo) || !std::isfinite(hi))
    return out;
  // Every angle of the grid is tried: a plane a box can take is what counts,
  // and a stretch that stands may be narrower than any coarser scan. Each
  // angle is the number its digits read (k / 100 is 29.59 itself, as the
  // box reads it; k * 0.01 may be a bit beside it).
  const double scale = std::pow(10.0, decimals);
  const auto first = static_cast<int64_t>(std::ceil(lo * scale - 1e-6));
  const auto last = static_cast<int64_t>(std::floor(hi * scale + 1e-6));
  if (last - first > 100000) return out;  // no box has so many angles
  CKusabiRes t;
  t.Copy(w);
  t.TempFile.clear();
  bool open = false;
  for (int64_t k = first; k <= last; ++k) {
    const double deg = static_cast<double>(k) / scale;
    t.fOmega = deg * kCalcDegToRad;
    const bool stands = KusabiTrial(soil, n, pts, t) == kKusabiOk;
    if (stands && !open) out.push_back({deg, deg});
    if (stands) out.back().hi = deg;
    open = stands;
  }
  return out;
}

double KusabiFlattestOmega(double phi, double theta) { return (phi - theta) * kCalcRadToDeg; }

CutFaceRangeEnd CutFaceWedgeRangeEnd(const CKusabiRes& k) {
  if (!KusabiHasMaximum(k) || k.bChgOmg != 0 || !(CutFaceApart(k.fDist) || k.twoPartsAtHeel))
    return CutFaceRangeEnd::kNone;
  if (k.largestAtFlattest) return CutFaceRangeEnd::kFlattest;
  // On that plane the slip line meets the cut face at its very top (at the
  // heel, the plane along the cut face).
  const double omega = k.fOmega * kCalcRadToDeg;
  if ((k.fL(1) < 0.0005 || k.twoPartsAtHeel) && std::fabs(omega - k.fMaxOmg) <= 0.01)
    return CutFaceRangeEnd::kCutFaceTop;
  if (k.standingEdge.face != KusabiStandingEdge::Face::kNone) return CutFaceRangeEnd::kStandingEdge;
  return CutFaceRangeEnd::kNone;
}

// The input check refuses a wall whose wedge would have no plane by the same
// two rules (document/back_face.h).
double KusabiSteepestOmega(const std::vector<DPoint>& pts, int iTop) {
  return SteepestCornerDeg(pts, iTop);
}

namespace {

constexpr double kAngleTol = 1e-9;  // degrees: the rounding of atan and of φ − θ

// The angle (degrees) of the back ground pts[0..n-1]'s last stretch where it
// runs on without end and rises at lowerDeg or more; empty otherwise. A
// stretch flatter than the flattest plane is met at a finite distance by
// every plane searched.
std::optional<double> EndlessStretchAtLeast(int n, const DPoint* pts, double lowerDeg) {
  if (n < 3 || pts == nullptr) return std::nullopt;
  const DPoint& a = pts[n - 2];
  const DPoint& b = pts[n - 1];
  if (!(b.X - a.X >= kBackGroundFar - 1e-6)) return std::nullopt;
  const double rise = std::atan2(b.Y - a.Y, b.X - a.X) * kCalcRadToDeg;
  if (rise < lowerDeg - kAngleTol) return std::nullopt;
  return rise;
}

// A trial of a search, counted in it.
int16_t SearchTrial(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                    KusabiSearch& search) {
  ++search.made;
  return KusabiTrial(soil, n, pts, w);
}

}  // namespace

std::optional<double> KusabiEndlessRise(const KusabiSoil& soil, int n, const DPoint* pts,
                                        const CKusabiRes& w, KusabiSearch& search,
                                        bool atFlattest) {
  const double lowerDeg = search.lower;
  const std::optional<double> stretch = EndlessStretchAtLeast(n, pts, lowerDeg);
  if (!stretch) return std::nullopt;
  const double rise = *stretch;
  const DPoint& a = pts[n - 2];
  const DPoint& b = pts[n - 1];
  // Two planes that meet the stretch some 20 and 40 km out, within the reach
  // of a slip plane's search line.
  const double reach = std::cos(rise * kCalcDegToRad);
  double pa[2] = {0, 0};
  int k = 0;
  bool judged = true;  // both planes formed a wedge
  for (const double t : {0.2 * reach, 0.4 * reach}) {
    const DPoint q{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
    CKusabiRes probe;
    probe.Copy(w);
    probe.TempFile.clear();
    probe.fOmega = std::atan2(q.Y - pts[0].Y, q.X - pts[0].X);
    // The stretch's line passes below the heel: the planes searched part from it.
    if (probe.fOmega * kCalcRadToDeg < lowerDeg) return std::nullopt;
    if (SearchTrial(soil, n, pts, probe, search) != kKusabiOk) {
      judged = false;
      break;
    }
    // A cut face stops the planes that near the stretch: their wedges stay
    // within it.
    if (probe.fL(1) > 0) return std::nullopt;
    pa[k++] = probe.fPa;
  }
  // The search's largest on its flattest plane lies against the stretch.
  if (atFlattest) return rise;
  // The force falls toward the stretch (a cohesion that holds the slope):
  // the largest lies among the planes searched.
  if (!judged || pa[1] < pa[0]) return std::nullopt;
  return rise;
}

namespace {

// The largest force found so far: its wedge, force and slip angle (degrees);
// cutFacePole once a trial met the cut-face part's pole (kKusabiPole).
struct SearchBest {
  std::shared_ptr<CKusabiRes> wedge = std::make_shared<CKusabiRes>();
  double pmax = -1e8;
  double omega = 0;
  bool cutFacePole = false;
};

// Puts a copy of w among the trials at index i, over the record an earlier
// pass left there where nothing else holds it. Copy leaves the strip loads
// beyond w's count as they were, so only a record of as many loads takes
// it: it then holds what a new one would.
void AddTrial(KusabiTrials& trials, int& i, const CKusabiRes& w) {
  if (static_cast<size_t>(i) >= trials.size()) trials.resize(trials.size() + 10);
  std::shared_ptr<CKusabiRes>& slot = trials[i];
  if (!slot || slot.use_count() != 1 || slot->Nq() != w.Nq()) slot = std::make_shared<CKusabiRes>();
  slot->Copy(w);
  ++i;
}

// What the passes of one search share: the soil and the back ground
// pts[0..n-1] of the trials, the wedge w each trial is worked in, the search
// with its bracket and trials, the trials of the current pass (the next one
// is listed at index i) and the largest force found so far.
struct WedgeSearch {
  const KusabiSoil& soil;
  int n;
  const DPoint* pts;
  CKusabiRes& w;
  KusabiSearch& search;
  int i;
  SearchBest best;
  int32_t cannotStand = 0;  // of the current pass
  // The slip angle (degrees) of the search's variable: the angle itself, or
  // where the plane meets the cut face (KusabiSearch::alongCutFace).
  double Angle(double u) const {
    if (!search.alongCutFace) return u;
    const auto& [foot, top] = *search.alongCutFace;
    const DPoint a{foot.X + u * (top.X - foot.X), foot.Y + u * (top.Y - foot.Y)};
    return std::atan2(a.Y - pts[0].Y, a.X - pts[0].X) * kCalcRadToDeg;
  }
};

// One pass of the search: trials from `from` down to `to` (and, with up,
// from `from` up to `to`) in steps of s; the trials with a wedge are listed
// from index ws.i on. The best trial so far is kept in ws.best.
void SearchPass(WedgeSearch& ws, double from, double to, double s) {
  CKusabiRes& w = ws.w;
  SearchBest& best = ws.best;
  for (const double om : KusabiPassAngles(from, to, s)) {
    w.fOmega = ws.Angle(om) * kCalcDegToRad;
    const int16_t r = SearchTrial(ws.soil, ws.n, ws.pts, w, ws.search);
    if (r == kKusabiInvalid) ws.search.invalid = true;
    if (r == kKusabiPole) best.cutFacePole = true;
    if (r == kKusabiCannotStand) ++ws.cannotStand;
    if (r == kKusabiOk) {
      AddTrial(ws.search.trials, ws.i, w);
      if (w.fPa > best.pmax) {
        best.pmax = w.fPa;
        best.omega = om;
        best.wedge->Copy(w);
      }
    }
  }
}

// The first pass's step along a cut face (KusabiSearch::alongCutFace), as a
// share of its length.
constexpr double kAlongCutFaceStep = 1.0 / 60;

// The passes of the search: 1° over its bracket (tenths of it when it is
// narrower; on to the steepest plane when the largest force lies on the
// whole-degree bound an open search starts from), then tenths of the bracket
// around the largest force while they are 0.1° or more. ws.i: the trials of
// the last pass; step: its step.
void SearchPasses(WedgeSearch& ws, bool open, double steepest, double& step) {
  const SearchBest& best = ws.best;
  double& upper = ws.search.upper;
  const double lower = ws.search.lower;
  double U = upper, L = lower;
  // A bracket narrower than a degree (the planes below a cut face's top) is
  // tried in tenths of it, not at its top alone. Along a cut face the
  // bracket is its length, tried in sixtieths.
  double s = KusabiFirstStep(U, L);
  if (ws.search.alongCutFace) s = kAlongCutFaceStep;
  const double least = ws.search.alongCutFace ? kAlongCutFaceStep / 10 : 0.1;
  bool first = true;
  do {
    ws.i = 0;
    ws.cannotStand = 0;
    step = s;
    SearchPass(ws, U, L, s);
    if (first && open && best.omega >= upper - 1e-5 && steepest > upper + 1e-5) {
      const double from = upper + s;
      upper = steepest;
      if (from <= upper + 1e-5) SearchPass(ws, from, upper, s);
    }
    first = false;
    U = best.omega + s;
    if (U > upper) U = upper;
    L = best.omega - s;
    if (L < lower) L = lower;
    s = (U - L) / 10;
  } while (s >= least - 1e-5 * least * 10);
}

// The plane through an outline corner of pts[1..n-1] (degrees) when the
// plane at om passes that corner closer than the outline's tolerance (the
// scan takes a crossing within 0.0001 m of a corner as the corner, on the
// line of the segment it ends, off the ground beyond it); else om. Only
// corners whose plane lies within a..b.
double ThroughNearCorner(int n, const DPoint* pts, double om, double a, double b) {
  constexpr double kBand = 2e-4;  // m
  for (int k = 1; k < n; ++k) {
    const double dx = pts[k].X - pts[0].X, dy = pts[k].Y - pts[0].Y;
    const double corner = std::atan2(dy, dx) * kCalcRadToDeg;
    if (corner < a || corner > b) continue;
    const double off = std::hypot(dx, dy) * std::sin(std::fabs(corner - om) * kCalcDegToRad);
    if (off < kBand) return corner;
  }
  return om;
}

// The largest force between a and b (degrees) by golden sections, to 1e-6°:
// between the rows next to the last pass's largest force it rises to one
// peak (a plane through a corner of the ground or the edge of a load may
// put it between rows). A plane that nears a corner is taken through it.
SearchBest LargestBetween(WedgeSearch& ws, double a, double b) {
  CKusabiRes& w = ws.w;
  SearchBest r;
  auto force = [&](double om) {
    if (!ws.search.alongCutFace) om = ThroughNearCorner(ws.n, ws.pts, om, a, b);
    w.fOmega = ws.Angle(om) * kCalcDegToRad;
    if (SearchTrial(ws.soil, ws.n, ws.pts, w, ws.search) != kKusabiOk) return -HUGE_VAL;
    if (w.fPa > r.pmax) {
      r.pmax = w.fPa;
      r.omega = om;
      r.wedge->Copy(w);
    }
    return w.fPa;
  };
  GoldenSectionSearch(a, b, 1e-6, std::numeric_limits<int>::max(), force,
                      [](double fc, double fd) { return fc < fd; });
  return r;
}

// The smallest slip angle (degrees) among trials 0..i-1.
double FlattestTrial(const KusabiTrials& trials, int i) {
  double least = HUGE_VAL;
  for (int k = 0; k < i; ++k) least = std::min(least, trials[k]->fOmega * kCalcRadToDeg);
  return least;
}

// Ends a search: its last pass's i trials, and w the wedge of the largest
// force.
void KeepLastPass(KusabiSearch& search, int i, CKusabiRes& w, const SearchBest& best,
                  int32_t cannotStand) {
  search.trials.resize(i);
  search.count = i;
  search.cannotStand = cannotStand;
  w.Copy(*best.wedge);
  w.cannotStand = cannotStand;
}

}  // namespace

namespace {

// How far beyond the largest force (in the search's variable: degrees, or
// the share of a cut face's length) a plane is tried to see whether it
// stands: ten times the golden sections' closing, which brings the largest
// within that of the edge of the planes whose blocks stand.
constexpr double kBeyondLargest = 1e-5;

// Which face of the blocks of trial p, which does not stand, takes the
// tension: of those in tension there, the one with the least force on w's
// plane.
KusabiStandingEdge::Face FaceInTension(const KusabiBlockForces& at, const KusabiBlockForces& p) {
  using Face = KusabiStandingEdge::Face;
  Face face = Face::kNone;
  double least = HUGE_VAL;
  for (const auto& [f, there, here] : {std::tuple{Face::kBetweenBlocks, p.E < 0, at.E},
                                       std::tuple{Face::kSlipPlane, p.N1 < -p.rounding, at.N1},
                                       std::tuple{Face::kCutFace, p.N2 < -p.rounding, at.N2}}) {
    if (there && here < least) {
      face = f;
      least = here;
    }
  }
  return face;
}

// Whether the largest force, at u in the search's variable, lies on the last
// plane whose blocks stand (a wedge on a cut face): a plane kBeyondLargest
// beyond it within the bracket does not stand. w.standingEdge then names the
// face in tension beyond it and that face's force on w's plane.
void MarkStandingEdge(const WedgeSearch& ws, double u, CKusabiRes& w) {
  if (w.fTheta == 0) return;
  const double dk = ws.soil.rKiriDlt;
  for (const double v : {u - kBeyondLargest, u + kBeyondLargest}) {
    if (v < ws.search.lower || v > ws.search.upper) continue;
    CKusabiRes p;
    p.Copy(w);
    p.TempFile.clear();
    p.fOmega = ws.Angle(v) * kCalcDegToRad;
    if (KusabiTrial(ws.soil, ws.n, ws.pts, p) != kKusabiCannotStand) continue;
    const KusabiBlockForces at =
        KusabiBlockForcesOf(w, w.fOmega, w.fPa, KusabiInterfaceForce(w, dk), dk);
    const KusabiBlockForces beyond =
        KusabiBlockForcesOf(p, p.fOmega, p.fPa, KusabiInterfaceForce(p, dk), dk);
    w.standingEdge.face = FaceInTension(at, beyond);
    if (w.standingEdge.face == KusabiStandingEdge::Face::kNone) continue;
    using Face = KusabiStandingEdge::Face;
    const double force = w.standingEdge.face == Face::kBetweenBlocks ? at.E
                         : w.standingEdge.face == Face::kSlipPlane   ? at.N1
                                                                     : at.N2;
    // Within the rounding of the sums of 0 a face takes nothing.
    w.standingEdge.force = std::max(0.0, force);
    w.standingEdge.steeper = v > u;
    return;
  }
}

// The search's state at a pole of the force polygon: next to it the thrust
// has no bound, no trial is its maximum, and the trials beside it print no
// force worth reading, so none is kept.
int16_t AtPole(CKusabiRes& w, KusabiSearch& search, int16_t pole) {
  search.trials = KusabiTrials(2);
  search.count = 0;
  w.fPa = kNullBox;
  w.pole = pole;
  w.poleOmega = pole == kKusabiPoleWedge ? KusabiPoleOmega(w) : -1000;
  return kKusabiSearchPole;
}

// The passes of a search whose bracket (search.lower..upper, in its
// variable: degrees, or the share of a cut face's length) is set, and what
// follows them: the endless rise of the ground, the largest between the
// rows, the trials kept (SearchOmega).
int16_t SearchBracket(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                      KusabiSearch& search, bool open, double steepest) {
  const double lower = search.lower;
  WedgeSearch ws{.soil = soil, .n = n, .pts = pts, .w = w, .search = search, .i = 0, .best = {}};
  double step = 1;
  SearchPasses(ws, open, steepest, step);
  SearchBest& best = ws.best;
  int& i = ws.i;
  if (best.cutFacePole) return AtPole(w, search, kKusabiPoleCutFace);
  if (i < 1) {
    w.cannotStand = search.cannotStand = ws.cannotStand;
    if (search.alongCutFace) return 1;
    // Where the ground runs on without end at the flattest plane or more and
    // more steeply than every plane searched, none meets it; steeper planes
    // would find the force growing toward it (KusabiEndlessRise).
    const std::optional<double> rise = EndlessStretchAtLeast(n, pts, lower);
    if (rise && *rise > search.upper) w.unreachedRise = *rise;
    return 1;
  }
  const bool atFlattest = best.omega <= FlattestTrial(search.trials, i) + 1e-9;
  // A cut face stops every plane of its wedge short of the ground's far end.
  const std::optional<double> rise =
      w.fTheta == 0 ? KusabiEndlessRise(soil, n, pts, *best.wedge, search, atFlattest)
                    : std::nullopt;
  if (rise) {
    KeepLastPass(search, i, w, best, ws.cannotStand);
    w.endlessRise = *rise;
    return kKusabiSearchEndless;
  }
  const SearchBest between = LargestBetween(ws, std::max(lower, best.omega - step),
                                            std::min(search.upper, best.omega + step));
  if (between.pmax > best.pmax + kKusabiRefineGain) {
    AddTrial(search.trials, i, *between.wedge);
    best = between;
  }
  KeepLastPass(search, i, w, best, ws.cannotStand);
  w.largestAtFlattest = best.omega <= lower + kAngleTol;
  MarkStandingEdge(ws, best.omega, w);
  return 0;
}

}  // namespace

KusabiBracket KusabiBracketOf(const KusabiSearch& search, double alpha, double phi, double theta) {
  KusabiBracket b;
  b.open = search.upper == -1000;
  b.steepest =
      search.steepest != -1000 ? search.steepest : std::min(90.0, 90 + alpha * kCalcRadToDeg);
  b.upper = b.open ? SteepestSlipDeg(alpha * kCalcRadToDeg, b.steepest) : search.upper;
  b.lower = std::max(search.flattest != -1000 ? search.flattest : KusabiFlattestOmega(phi, theta),
                     search.lower);
  return b;
}

KusabiAngleRange KusabiSearchedAngles(const KusabiSearch& search, double alpha, double phi,
                                      double theta) {
  const KusabiBracket b = KusabiBracketOf(search, alpha, phi, theta);
  return {.lo = b.lower, .hi = b.open ? std::max(90.0, b.steepest) : b.upper};
}

int16_t SearchOmega(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                    KusabiSearch& search) {
  double& upper = search.upper;
  double& lower = search.lower;
  w.endlessRise = -1000;
  w.unreachedRise = -1000;
  w.pole = kKusabiPoleNone;
  w.poleOmega = -1000;
  w.largestAtFlattest = false;
  w.standingEdge = {};
  w.cannotStand = 0;
  search.cannotStand = 0;
  const KusabiBracket bracket = KusabiBracketOf(search, w.fAlpha, w.fFai, w.fKh);
  const bool open = bracket.open;
  const double steepest = bracket.steepest;
  upper = bracket.upper;
  lower = bracket.lower;
  if (upper < lower - 1e-5) return 1;
  const double singleBlock = KusabiFlattestOmega(w.fFai, w.fKh);
  // The wedge's own pole is known before any trial; the cut-face part's only
  // from a trial that meets it. Below φ − θ (a wedge on a cut face) the
  // trials beside the pole cannot stand: the thrust there presses the block
  // off its plane.
  if (KusabiReachesPole(w, std::max(lower, singleBlock), open ? std::max(upper, steepest) : upper))
    return AtPole(w, search, kKusabiPoleWedge);
  if (!search.alongCutFace) return SearchBracket(soil, n, pts, w, search, open, steepest);
  // Along a cut face the bracket is its length, and said in degrees after.
  const double lowerDeg = lower, upperDeg = upper;
  lower = 0;
  upper = 1;
  const int16_t r = SearchBracket(soil, n, pts, w, search, open, steepest);
  lower = lowerDeg;
  upper = upperDeg;
  return r;
}

bool SaveKusabiFile(const std::string& path, int32_t& count, KusabiTrials& trials, bool release) {
  bool ok = true;
  SortKusabiTrials(trials, count);
  if (count > 0) ok = WriteKusabiFile(path, trials, count);
  if (release) {
    trials.clear();
    trials.resize(1);
    count = 0;
  }
  return ok;
}

}  // namespace norva
