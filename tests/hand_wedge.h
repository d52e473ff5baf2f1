#pragma once
// An independent trial wedge for the tests, to hold the program's wedges
// against: its own geometry (the soil between a back, the ground and a slip
// plane from the heel, by a shoelace) and the textbook force polygon
//   P = (W·(sin(ω−φ) + cos(ω−φ)·tanθ) − c·l·cosφ − P1·cos(ω−φ−δ−α1)) / cos(ω−φ−α−δ),
// and a scan of every plane for the largest P. Behind a cut face, the wedge
// of two soil blocks: the plane from the heel to the cut face, the block
// above it in front of the vertical through that point (W1, on the plane
// with φ) and the block behind it on the cut face (W2, with δ', c'), the
// blocks pressing on each other with the friction δ1:
//   P = (W1·(sin(ω−φ) + cos(ω−φ)·tanθ) − c·l·cosφ
//        + [W2·(sin(ε−δ') + cos(ε−δ')·tanθ) − c'·l'·cosδ']·cos(ω−φ−δ1)/cos(ε−δ'−δ1)
//        − P1·cos(ω−φ−δ−α1)) / cos(ω−φ−α−δ).
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "document/geometry.h"

namespace norva::hand {

inline constexpr double kDeg = 0.017453292519943278;  // radians per degree

// Area of the polygon p (either orientation).
inline double Shoelace(const std::vector<DPoint>& p) {
  double s = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    const DPoint& a = p[k];
    const DPoint& b = p[(k + 1) % p.size()];
    s += a.X * b.Y - b.X * a.Y;
  }
  return std::fabs(s) / 2;
}

// Where the ray from s at angle a (radians) first meets the polyline g: the
// index of the segment and the point; empty when it misses.
inline std::optional<std::pair<size_t, DPoint>> RayMeets(const DPoint& s, double a,
                                                         const std::vector<DPoint>& g) {
  const double c = std::cos(a), n = std::sin(a);
  for (size_t k = 0; k + 1 < g.size(); ++k) {
    const DPoint& p = g[k];
    const DPoint& q = g[k + 1];
    const double ex = q.X - p.X, ey = q.Y - p.Y;
    const double den = c * ey - n * ex;
    if (std::fabs(den) < 1e-14) continue;
    const double t = ((p.X - s.X) * ey - (p.Y - s.Y) * ex) / den;
    const double u = ((p.X - s.X) * n - (p.Y - s.Y) * c) / den;
    if (t > 1e-9 && u >= -1e-9 && u <= 1 + 1e-9)
      return std::make_pair(k, DPoint{s.X + t * c, s.Y + t * n});
  }
  return std::nullopt;
}

// A wall as the hand wedge sees it. Angles in degrees; α of the face the
// thrust acts on, from the vertical, positive where it leans over the heel.
struct Wall {
  std::vector<DPoint> back{};    // the heel first, up to where the ground starts
  std::vector<DPoint> ground{};  // from there outward, its last point far out
  double gamma = 0;
  double phi = 0, delta = 0, alpha = 0, theta = 0;
  // Cohesion, with its tension crack zc = 2c/γ·tan(45° + φ/2): on level
  // ground only, where the crack stands at the depth zc over the slip plane.
  double c = 0;
  struct Strip {
    double q, xs, xe;
  };
  std::vector<Strip> strips{};
  double P1 = 0, alpha1 = 0;  // a thrust from a wall above, at alpha1
  // Water behind the wall up to the level wl (0 or less: none), the soil
  // below it at gammaSub.
  double wl = 0, gammaSub = 0;
};

struct Trial {
  double P = 0, W = 0, l = 0;
  bool stands = true;  // every face of each block pressed (a wedge on a cut face)
  // The wedge of two blocks: the force between them and the normal forces
  // on the plane from the heel and on the cut face.
  double E = 0, Nplane = 0, Ncut = 0;
};

// The part of polygon p on one side of the line where coordinate `x` (the
// x, else the y) is at: the side below (at or less) or above.
inline std::vector<DPoint> ClipAt(const std::vector<DPoint>& p, bool x, double at, bool below) {
  auto v = [x](const DPoint& q) { return x ? q.X : q.Y; };
  auto in = [&](const DPoint& q) { return below ? v(q) <= at : v(q) >= at; };
  std::vector<DPoint> out;
  for (size_t k = 0; k < p.size(); ++k) {
    const DPoint& a = p[k];
    const DPoint& b = p[(k + 1) % p.size()];
    if (in(a)) out.push_back(a);
    if (in(a) != in(b)) {
      const double t = (at - v(a)) / (v(b) - v(a));
      out.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
    }
  }
  return out;
}

// The soil of region p: wet above the water, submerged below it.
inline double SoilWeight(const Wall& h, const std::vector<DPoint>& p) {
  if (!(h.wl > 0)) return h.gamma * Shoelace(p);
  return h.gamma * Shoelace(ClipAt(p, false, h.wl, false)) +
         h.gammaSub * Shoelace(ClipAt(p, false, h.wl, true));
}

inline double CrackDepth(const Wall& h) {
  return h.c > 0 ? 2 * h.c / h.gamma * std::tan((45 + h.phi / 2) * kDeg) : 0.0;
}

// The trial at the slip angle omega (degrees); empty where the plane misses
// the ground or the force polygon does not close (its divisor not positive).
inline std::optional<Trial> TrialAt(const Wall& h, double omega) {
  const DPoint heel = h.back.front();
  const double w = omega * kDeg;
  const auto top = RayMeets(heel, w, h.ground);
  if (!top) return std::nullopt;
  std::vector<DPoint> region = h.back;
  for (size_t k = 0; k <= top->first; ++k) region.push_back(h.ground[k]);
  DPoint end = top->second;
  double l = std::hypot(end.X - heel.X, end.Y - heel.Y);
  const double zc = CrackDepth(h);
  const double depth = h.ground.front().Y - heel.Y;  // level ground over the heel
  if (zc > 0 && depth >= zc) {
    // The wedge ends at the crack, whose foot lies depth − zc above the heel.
    const double rise = depth - zc;
    const double run = omega >= 90 ? 0.0 : rise / std::tan(w);
    end = {heel.X + run, h.ground.front().Y};
    region.push_back(end);
    region.push_back({heel.X + run, heel.Y + rise});
    l = rise / std::sin(w);
  } else {
    region.push_back(end);
  }
  double W = SoilWeight(h, region);
  for (const Wall::Strip& s : h.strips) {
    if (s.xs < end.X) W += s.q * (std::min(end.X, s.xe) - s.xs);
  }
  const double phi = h.phi * kDeg, th = h.theta * kDeg;
  const double D = std::cos(w - phi - (h.alpha + h.delta) * kDeg);
  if (!(D > 1e-12)) return std::nullopt;
  const double N = W * (std::sin(w - phi) + std::cos(w - phi) * std::tan(th)) -
                   h.c * l * std::cos(phi) - h.P1 * std::cos(w - phi - (h.delta + h.alpha1) * kDeg);
  return Trial{N / D, W, l};
}

struct Largest {
  double P = -HUGE_VAL, omega = 0;
};

// The largest P of the planes from lo to hi (degrees) in steps of step.
inline Largest Scan(const Wall& h, double lo, double hi, double step) {
  Largest m;
  const int n = static_cast<int>(std::round((hi - lo) / step));
  for (int k = 0; k <= n; ++k) {
    const double om = std::min(hi, lo + k * step);
    const std::optional<Trial> t = TrialAt(h, om);
    if (t && t->P > m.P) m = {t->P, om};
  }
  return m;
}

// ---- a cut face behind the wall ----------------------------------------------

// The cut face: x0 its x at the heel's level, rising at ε from the
// horizontal; δ' and c' between it and the backfill, δ1 between the two
// blocks (degrees, kN/m²).
struct Cut {
  double x0 = 0, eps = 0, delta = 0, c = 0, delta1 = 0;
};

// The loads of the strips on the ground between x1 and x2.
inline double StripsBetween(const Wall& h, double x1, double x2) {
  double Q = 0;
  for (const Wall::Strip& s : h.strips)
    Q += s.q * std::max(0.0, std::min(x2, s.xe) - std::max(x1, s.xs));
  return Q;
}

// Where the cut face meets the ground, and the index of the ground's
// segment there; empty where it never does.
inline std::optional<std::pair<size_t, DPoint>> CutTop(const Wall& h, const Cut& cut) {
  const DPoint foot{cut.x0, h.back.front().Y};
  return RayMeets(foot, cut.eps * kDeg, h.ground);
}

// The slip angle (degrees) from the heel to that point.
inline double CutTopOmega(const Wall& h, const Cut& cut) {
  const auto top = CutTop(h, cut);
  if (!top) return -1;
  const DPoint heel = h.back.front();
  return std::atan2(top->second.Y - heel.Y, top->second.X - heel.X) / kDeg;
}

// The wedge of two blocks on the plane from the heel at omega (degrees), up
// to the plane to the cut face's top; at a cut face through the heel the
// plane has no length but keeps its angle. Empty where the plane misses the
// cut face below the ground or the polygon does not close.
inline std::optional<Trial> TwoBlocksAt(const Wall& h, const Cut& cut, double omega) {
  const DPoint heel = h.back.front();
  const auto top = CutTop(h, cut);
  if (!top) return std::nullopt;
  const double w = omega * kDeg, e = cut.eps * kDeg;
  // The plane y = (x − heel)·tan ω meets the face x = x0 + (y − heel)·cot ε.
  DPoint A1 = heel;
  if (cut.x0 - heel.X > 1e-12) {
    const double t = std::tan(w), ce = 1 / std::tan(e);
    if (!(omega > 0) || 1 - t * ce <= 0) return std::nullopt;
    const double y = (cut.x0 - heel.X) * t / (1 - t * ce);
    A1 = {heel.X + y / t, heel.Y + y};
    if (A1.Y > top->second.Y + 1e-9) return std::nullopt;
  } else if (omega > cut.eps + 1e-9) {
    return std::nullopt;
  }
  std::vector<DPoint> region = h.back;
  for (size_t k = 1; k <= top->first; ++k) region.push_back(h.ground[k]);
  region.push_back(top->second);
  region.push_back(A1);
  const double W1 =
      SoilWeight(h, ClipAt(region, true, A1.X, true)) + StripsBetween(h, h.ground.front().X, A1.X);
  const double W2 =
      SoilWeight(h, ClipAt(region, true, A1.X, false)) + StripsBetween(h, A1.X, top->second.X);
  const double l1 = std::hypot(A1.X - heel.X, A1.Y - heel.Y);
  const double l2 = std::hypot(top->second.X - A1.X, top->second.Y - A1.Y);
  const double phi = h.phi * kDeg, th = h.theta * kDeg, dc = cut.delta * kDeg,
               d1 = cut.delta1 * kDeg;
  const double D = std::cos(w - phi - (h.alpha + h.delta) * kDeg);
  if (!(D > 1e-12)) return std::nullopt;
  const double T1 =
      W1 * (std::sin(w - phi) + std::cos(w - phi) * std::tan(th)) - h.c * l1 * std::cos(phi);
  const double T2 =
      (W2 * (std::sin(e - dc) + std::cos(e - dc) * std::tan(th)) - cut.c * l2 * std::cos(dc)) *
      std::cos(w - phi - d1) / std::cos(e - dc - d1);
  const double U = h.P1 * std::cos(w - phi - (h.delta + h.alpha1) * kDeg);
  const double P = (T1 + T2 - U) / D;
  // Whether the blocks stand, each face pressed: the force E between the
  // blocks (inclined δ1), from the block on the cut face along it; then the
  // normal forces on the plane and on the cut face from each block's
  // balance across its face (the wall's P and the wall above's P1 inclined
  // α + δ and α1 + δ, the weights under kh = tan θ). A trial the wall need
  // not hold stands on its own.
  const double kh = std::tan(th);
  const double E = (W2 * (std::sin(e - dc) + std::cos(e - dc) * kh) - cut.c * l2 * std::cos(dc)) /
                   std::cos(e - dc - d1);
  const double N0 = W1 * (std::cos(w) - kh * std::sin(w)) - E * std::sin(w - d1) +
                    P * std::sin(w - (h.alpha + h.delta) * kDeg) +
                    h.P1 * std::sin(w - (h.alpha1 + h.delta) * kDeg);
  const double N1 = W2 * (std::cos(e) - kh * std::sin(e)) + E * std::sin(e - d1);
  const double tol = 1e-9 * (W1 + W2 + std::fabs(E) + std::fabs(P) + std::fabs(h.P1) + 1);
  const bool stands = !(P > 0) || (E >= 0 && N0 >= -tol && N1 >= -tol);
  return Trial{P, W1 + W2, l1, stands, E, N0, N1};
}

// The single plane along a cut face through the heel, the whole wedge on it.
inline std::optional<Trial> AlongCut(const Wall& h, const Cut& cut) {
  const auto top = CutTop(h, cut);
  if (!top) return std::nullopt;
  std::vector<DPoint> region = h.back;
  for (size_t k = 1; k <= top->first; ++k) region.push_back(h.ground[k]);
  region.push_back(top->second);
  const double W = SoilWeight(h, region) + StripsBetween(h, h.ground.front().X, top->second.X);
  const DPoint heel = h.back.front();
  const double l = std::hypot(top->second.X - heel.X, top->second.Y - heel.Y);
  const double e = cut.eps * kDeg, dc = cut.delta * kDeg, th = h.theta * kDeg;
  const double D = std::cos(e - dc - (h.alpha + h.delta) * kDeg);
  if (!(D > 1e-12)) return std::nullopt;
  const double N = W * (std::sin(e - dc) + std::cos(e - dc) * std::tan(th)) -
                   cut.c * l * std::cos(dc) - h.P1 * std::cos(e - dc - (h.delta + h.alpha1) * kDeg);
  const double P = N / D;
  // The block presses on the cut face.
  const double kh = std::tan(th);
  const double Nc = W * (std::cos(e) - kh * std::sin(e)) +
                    P * std::sin(e - (h.alpha + h.delta) * kDeg) +
                    h.P1 * std::sin(e - (h.alpha1 + h.delta) * kDeg);
  const bool stands = !(P > 0) || Nc >= -1e-9 * (W + std::fabs(P) + std::fabs(h.P1) + 1);
  return Trial{P, W, l, stands};
}

// The largest of f(ω) over lo..hi (degrees): a scan by step, then golden
// sections of 1e-7° around the largest row; the ends are rows.
template <class F>
Largest LargestOver(F f, double lo, double hi, double step) {
  Largest m;
  if (hi < lo) return m;
  const int n = static_cast<int>(std::ceil((hi - lo) / step));
  for (int k = 0; k <= n; ++k) {
    const double om = std::min(hi, lo + k * step);
    if (const auto t = f(om); t && t->P > m.P) m = {t->P, om};
  }
  if (m.P == -HUGE_VAL) return m;
  double a = std::max(lo, m.omega - step), b = std::min(hi, m.omega + step);
  const double g = 0.6180339887498949;
  auto at = [&](double om) {
    const auto t = f(om);
    return t ? t->P : -HUGE_VAL;
  };
  while (b - a > 1e-7) {
    const double c = b - g * (b - a), d = a + g * (b - a);
    const double fc = at(c), fd = at(d);
    if (fc > m.P) m = {fc, c};
    if (fd > m.P) m = {fd, d};
    if (fc < fd) {
      a = c;
    } else {
      b = d;
    }
  }
  return m;
}

// The trials of f that stand, the others left out.
template <class F>
auto Standing(F f) {
  return [f](double om) -> std::optional<Trial> {
    std::optional<Trial> t = f(om);
    if (t && !t->stands) return std::nullopt;
    return t;
  };
}

// The largest of the wedges of two blocks that stand on the planes from the
// heel to n + 1 points evenly along the cut face, its foot to its top.
inline double AlongTheFace(const Wall& h, const Cut& cut, int n) {
  const auto top = CutTop(h, cut);
  if (!top) return -HUGE_VAL;
  const DPoint heel = h.back.front(), foot{cut.x0, heel.Y}, end = top->second;
  double most = -HUGE_VAL;
  for (int k = 0; k <= n; ++k) {
    const double s = static_cast<double>(k) / n;
    const DPoint a{foot.X + s * (end.X - foot.X), foot.Y + s * (end.Y - foot.Y)};
    const double om = std::atan2(a.Y - heel.Y, a.X - heel.X) / kDeg;
    if (const auto t = TwoBlocksAt(h, cut, om); t && t->stands) most = std::max(most, t->P);
  }
  return most;
}

// The thrust behind a cut face cut.x0 from the heel, by the mechanisms that
// stand: the wedge of two blocks on the planes from the horizontal up to the
// plane to the cut face's top; at a face through the heel the single plane
// along it too; the backfill's own wedge on the steeper planes, from φ − θ.
// heel: the larger of the two wedges on a face through the heel (the single
// plane along it and the limit of the two blocks), and d1 where that face
// meets the ground (m from the heel), each for the same wall with the face
// moved to the heel; -HUGE_VAL and 0 where it forms none.
struct CutThrust {
  double wedges = -HUGE_VAL;  // the mechanisms at the face as it lies
  double heel = -HUGE_VAL;    // the face through the heel
  double d = 0, d1 = 0;
};

inline double HeelWedges(const Wall& h, const Cut& cut, double step) {
  const auto top = CutTop(h, cut);
  if (!top) return -HUGE_VAL;
  double most =
      LargestOver(Standing([&](double om) { return TwoBlocksAt(h, cut, om); }), 0, cut.eps, step).P;
  if (const auto along = AlongCut(h, cut); along && along->stands) most = std::max(most, along->P);
  return most;
}

inline CutThrust CutFaceThrust(const Wall& h, const Cut& cut, double step = 0.01) {
  CutThrust t;
  const DPoint heel = h.back.front();
  t.d = cut.x0 - heel.X;
  const double top = CutTopOmega(h, cut);
  const bool atHeel = !(t.d > 0);
  double cutFace = -HUGE_VAL;
  if (atHeel) {
    cutFace = HeelWedges(h, cut, step);
  } else if (top > 0) {
    cutFace =
        LargestOver(Standing([&](double om) { return TwoBlocksAt(h, cut, om); }), 0, top, step).P;
    // Close to the heel the planes that meet the cut face up its length
    // crowd within hundredths of a degree below the one to its top: the
    // planes to points evenly along the face too.
    cutFace = std::max(cutFace, AlongTheFace(h, cut, 2000));
  }
  const double from = std::max(h.phi - h.theta, top);
  const double backfill = LargestOver([&](double om) { return TrialAt(h, om); }, from, 89, step).P;
  t.wedges = std::max(cutFace, backfill);
  if (!atHeel) {
    Cut at = cut;
    at.x0 = heel.X;
    t.heel = HeelWedges(h, at, step);
    if (const auto end = CutTop(h, at)) t.d1 = end->second.X - heel.X;
  }
  return t;
}

// The thrust the wall takes of it: the wedges', and nearer than d1 the
// thrust with the face through the heel carried down to theirs,
// P_heel + (P_wedges − P_heel)·√(1 − ((d − d1)/d1)²), never a pull.
inline double CarriedThrust(const CutThrust& t) {
  double p = std::max(t.wedges, 0.0);
  if (t.d > 0 && t.d < t.d1 && t.heel > p) {
    const double r = (t.d - t.d1) / t.d1;
    p = t.heel + (p - t.heel) * std::sqrt(1 - r * r);
  }
  return p;
}

}  // namespace norva::hand
