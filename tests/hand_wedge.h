#pragma once
// An independent trial wedge for the tests, to hold the program's wedges
// against: its own geometry (the soil between a back, the ground and a slip
// plane from the heel, by a shoelace) and the textbook force polygon
//   P = (W·(sin(ω−φ) + cos(ω−φ)·tanθ) − c·l·cosφ − P1·cos(ω−φ−δ−α1)) / cos(ω−φ−α−δ),
// and a scan of every plane for the largest P.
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
};

struct Trial {
  double P = 0, W = 0, l = 0;
};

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
  double W = h.gamma * Shoelace(region);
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

}  // namespace norva::hand
