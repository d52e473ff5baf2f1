#include "calc/earth_pressure/second_plane.h"

#include <algorithm>
#include <cmath>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/ep_common.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/weight_polygons.h"
#include "document/back_face.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

constexpr double kRay = 100000;  // stands for an unbounded line, as the wedges' search lines

bool Same(const DPoint& a, const DPoint& b) {
  return std::fabs(a.X - b.X) < 1e-9 && std::fabs(a.Y - b.Y) < 1e-9;
}

void Append(std::vector<DPoint>& p, const DPoint& q) {
  if (p.empty() || !Same(p.back(), q)) p.push_back(q);
}

// The ground's height at x on the ground's stretch that holds it, the first
// point's beyond the ground's start.
double GroundY(const std::vector<DPoint>& ground, double x) {
  for (size_t i = 1; i < ground.size(); ++i) {
    const DPoint& a = ground[i - 1];
    const DPoint& b = ground[i];
    if (x <= b.X && b.X != a.X) return a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
  }
  return ground.empty() ? 0.0 : ground.back().Y;
}

}  // namespace

double SecondSlipPlaneAngle(double phi, double beta, double theta) {
  // Level ground in the normal state has Δ = 0 whatever φ, φ = 0 included.
  const double rise = std::sin(beta + theta);
  const double s = rise == 0 ? 0.0 : rise / std::sin(phi);
  const double delta = s >= 1 ? kCalcHalfPi : (s <= -1 ? -kCalcHalfPi : std::asin(s));
  return kCalcHalfPi / 2 - phi / 2 - theta / 2 + (beta - delta) / 2;
}

std::optional<PlaneBack> PlaneBackOf(const CDocument& doc, int16_t part, const GroundOutline& g) {
  const int n = g.n, count = g.count;
  if (n < 1 || n >= count || static_cast<size_t>(count) > g.pts.size()) return std::nullopt;
  PlaneBack b;
  b.body.assign(g.pts.begin(), g.pts.begin() + n + 1);
  b.ground.assign(g.pts.begin() + n, g.pts.begin() + count);
  // The lower wall of a mixed wall bears its pressure on its own back 4-3.
  const int i = IsLowerWall(doc.Wall(), part) ? 1 : n;
  const DPoint& lo = g.pts[i - 1];
  const DPoint& hi = g.pts[i];
  if (!(hi.Y - lo.Y > kEpFaceTol)) return std::nullopt;
  b.face = *FaceAlpha(lo, hi);
  const DPoint& g0 = b.ground[0];
  const DPoint& g1 = b.ground.size() > 1 ? b.ground[1] : g0;
  b.beta = g1.X > g0.X ? std::atan((g1.Y - g0.Y) / (g1.X - g0.X)) : 0.0;
  return b;
}

double PlaneFlattest(const PlaneBack& b, DPoint* through) {
  double flattest = kCalcHalfPi;
  const DPoint& heel = b.body.front();
  if (through) *through = heel;
  for (size_t k = 1; k < b.body.size(); ++k) {
    const double dy = b.body[k].Y - heel.Y;
    if (!(dy > 0)) continue;
    const double a = std::atan2(heel.X - b.body[k].X, dy);
    if (!(a < flattest)) continue;
    flattest = a;
    if (through) *through = b.body[k];
  }
  return flattest;
}

PlaneTop PlaneTopAt(const PlaneBack& b, double psi) {
  const DPoint& heel = b.body.front();
  const DPoint far{heel.X - kRay * std::sin(psi), heel.Y + kRay * std::cos(psi)};
  for (size_t i = 1; i < b.ground.size(); ++i) {
    const Crossing c = CrossPoint(b.ground[i - 1], b.ground[i], heel, far);
    if (OnSegment(c.onP) && OnInside(c.onQ)) return {true, c.at, i};
  }
  return {};
}

PlaneAt PlaneAtAngle(const PlaneBack& b, double psi) {
  PlaneAt at;
  const PlaneTop t = PlaneTopAt(b, psi);
  if (!t.ok) return at;
  const size_t i = t.segment;
  const DPoint& r = t.top;
  at.ok = true;
  at.top = r;
  at.segment = i;
  at.outline = {b.body.front(), r};
  for (size_t k = i; k < b.ground.size(); ++k) Append(at.outline, b.ground[k]);
  at.soil = b.body;
  for (size_t k = 1; k < i; ++k) Append(at.soil, b.ground[k]);
  Append(at.soil, r);
  return at;
}

// Seen from the heel, a point of the ground above it stands at an angle from
// the vertical that moves continuously along the ground, from the ground's
// first point on, which stands as flat as any plane searched or flatter
// (PlaneFlattest). A plane meets the ground first where that angle first
// comes down to its own; up to the steepest plane's top, every angle between
// its and the first point's is met on the way, so a plane between psiLo and
// psiHi meets the ground between their tops, where the ground up to there
// lies above the heel.
std::optional<PlaneTopsBox> PlaneTopsOver(const PlaneBack& b, const PlaneTop& steep,
                                          const PlaneTop& flat) {
  if (!steep.ok || !flat.ok) return std::nullopt;
  const DPoint& heel = b.body.front();
  for (size_t k = 0; k < steep.segment; ++k) {
    if (!(b.ground[k].Y > heel.Y)) return std::nullopt;
  }
  if (!(steep.top.Y > heel.Y)) return std::nullopt;
  PlaneTopsBox box{std::min(steep.top.X, flat.top.X), std::max(steep.top.X, flat.top.X),
                   std::min(steep.top.Y, flat.top.Y), std::max(steep.top.Y, flat.top.Y)};
  for (size_t k = flat.segment; k < steep.segment; ++k) {
    const DPoint& q = b.ground[k];
    box = {std::min(box.xLo, q.X), std::max(box.xHi, q.X), std::min(box.yLo, q.Y),
           std::max(box.yHi, q.Y)};
  }
  return box;
}

namespace {

// The back ground behind the plane `at` as the drivers take it: the plane
// its face with the soil's friction φ on it, the surface loads placed from
// the wall's face top, no trial files.
EpDriverInput PlaneDriverInput(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                               const PlaneAt& at) {
  return {.wall = c.wall,
          .pts = at.outline,
          .count = static_cast<int16_t>(at.outline.size()),
          .n = 1,
          .cas = c.cas,
          .state = c.state,
          .wl = c.wl,
          .keepTrials = false,
          .deltaDeg = doc.Fai,
          .loadsFrom = b.ground.front().X};
}

}  // namespace

PlaneThrustTerms PlaneThrustAt(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                               const PlaneAt& at) {
  PlaneThrustTerms t;
  const EpDriverInput in = PlaneDriverInput(doc, c, b, at);
  // The lower wall of a mixed wall always takes wedges; its plane carries no
  // upper wall's thrust, which the soil on the plane's side now holds.
  const EpMechanism mechanism = EpChoiceOf(doc, c.part).mechanism;
  if (mechanism == EpMechanism::kCoulomb) {
    const CoulombResult r = CalcCoulomb(doc, in);
    t.coulomb = true;
    t.status = r.status;
    t.Pa = r.Pa;
    t.x = r.x;
    t.y = r.y;
    t.Ka = r.Ka;
    t.Qd = r.Qd;
    t.Qw = r.Qw;
    t.hw = SubmergedHeight(r.face.hw, r.face.H);
    t.H0 = r.H0;
    t.xw = r.xw;
    return t;
  }
  const EpDriverResult e = CalcWedgeMechanism(doc, mechanism, in, t.wedges);
  t.status = e.status;
  t.Pa = e.Pa;
  t.x = e.x;
  t.y = e.y;
  return t;
}

namespace {

// Rounding leaves the angle of a plane's face, found from the heel and its
// top, this close to the plane's own (radians).
constexpr double kFaceAngleSlack = 1e-9;

// The range of the Coulomb formula's thrust over the planes from psiLo to
// psiHi: their faces' angles, heights (those of a thrust, above
// kEpFaceTol) and tops' places lie within those of the tops' box.
std::optional<CoulombFamilyRange> CoulombPlanesThrust(const CDocument& doc,
                                                      const DoatsuCaseInput& c, const PlaneBack& b,
                                                      double psiLo, double psiHi,
                                                      const PlaneTopsBox& tops) {
  if (!(psiLo <= psiHi)) return std::nullopt;
  const DPoint& heel = b.body.front();
  const double from = b.ground.front().X;
  const CoulombFamily f{.alpha = {psiLo - kFaceAngleSlack, psiHi + kFaceAngleSlack},
                        .height = {std::max(tops.yLo - heel.Y, kEpFaceTol), tops.yHi - heel.Y},
                        .shift = {tops.xLo - from, tops.xHi - from}};
  const PlaneAt any;  // the formula's range reads no points
  return CoulombThrustRange(doc, PlaneDriverInput(doc, c, b, any), f);
}

std::optional<CoulombFamilyRange> CoulombPlanesThrust(const CDocument& doc,
                                                      const DoatsuCaseInput& c, const PlaneBack& b,
                                                      double psiLo, double psiHi) {
  const std::optional<PlaneTopsBox> tops =
      PlaneTopsOver(b, PlaneTopAt(b, psiLo), PlaneTopAt(b, psiHi));
  if (!tops) return std::nullopt;
  return CoulombPlanesThrust(doc, c, b, psiLo, psiHi, *tops);
}

}  // namespace

std::optional<PlaneThrustsBound> PlaneThrustsRange(const CDocument& doc, const DoatsuCaseInput& c,
                                                   const PlaneBack& b, double psiLo, double psiHi,
                                                   const PlaneTopsBox& tops) {
  if (EpChoiceOf(doc, c.part).mechanism != EpMechanism::kCoulomb) return std::nullopt;
  const std::optional<CoulombFamilyRange> r = CoulombPlanesThrust(doc, c, b, psiLo, psiHi, tops);
  if (!r) return std::nullopt;
  return PlaneThrustsBound{r->thrust, r->share};
}

bool PlaneThrustsAtMost(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                        double psiLo, double psiHi, double limit, int64_t& work, int64_t budget,
                        WedgeBoundTrials& trials) {
  const EpMechanism mechanism = EpChoiceOf(doc, c.part).mechanism;
  if (mechanism == EpMechanism::kCoulomb) {
    const std::optional<CoulombFamilyRange> pa = CoulombPlanesThrust(doc, c, b, psiLo, psiHi);
    return pa && pa->thrust.hi <= limit;
  }
  const PlaneAt at = PlaneAtAngle(b, psiHi);
  if (!at.ok) return false;
  return WedgeMechanismAtMost(doc, mechanism, PlaneDriverInput(doc, c, b, at), psiLo, limit, work,
                              budget, trials);
}

double PlaneThrustsAtLeast(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                           double psiLo, double psiHi, int64_t& work, int64_t budget,
                           WedgeBoundTrials& trials) {
  const EpMechanism mechanism = EpChoiceOf(doc, c.part).mechanism;
  if (mechanism == EpMechanism::kCoulomb) {
    const std::optional<CoulombFamilyRange> pa = CoulombPlanesThrust(doc, c, b, psiLo, psiHi);
    return pa ? std::max(0.0, pa->thrust.lo) : 0.0;
  }
  const PlaneAt at = PlaneAtAngle(b, psiLo);
  if (!at.ok) return 0;
  // A plane alone is the family of its own face, whose angle the driver finds
  // from the heel and the plane's top: rounding may leave it an ulp steeper
  // than psiHi, a family the bound would find empty.
  double hi = psiHi;
  if (psiLo == psiHi) hi = FaceAlpha(at.outline[0], at.outline[1]).value_or(psiHi);
  return WedgeMechanismAtLeast(doc, mechanism, PlaneDriverInput(doc, c, b, at), hi, work, budget,
                               trials);
}

int64_t PlaneThrustWork(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                        double psi) {
  const PlaneAt at = PlaneAtAngle(b, psi);
  if (!at.ok) return 0;
  const EpMechanism mechanism = EpChoiceOf(doc, c.part).mechanism;
  // The formula's coefficient and diagram, some trials' worth of sines.
  if (mechanism == EpMechanism::kCoulomb) return 4 * kBoundSideWork;
  return WedgeMechanismWork(doc, mechanism, PlaneDriverInput(doc, c, b, at));
}

std::optional<ValueRange> PlaneThrustHeights(const CDocument& doc, const DoatsuCaseInput& c) {
  if (EpChoiceOf(doc, c.part).mechanism == EpMechanism::kCoulomb)
    return CoulombPointShare(doc, static_cast<int16_t>(c.cas));
  return ValueRange{1.0 / 3, 1.0 / 3};
}

std::optional<SteepEmbankment> PlaneSteepEmbankment(const CDocument& doc, const DoatsuCaseInput& c,
                                                    const PlaneBack& b, const PlaneAt& at,
                                                    const PlaneThrustTerms& t) {
  if (!t.coulomb) return std::nullopt;
  return SteepEmbankmentOf(doc, PlaneDriverInput(doc, c, b, at), t.H0, c.part);
}

const PlaneThrustTerms& PlaneThrusts::At(const CDocument& doc, const DoatsuCaseInput& c,
                                         const PlaneBack& b, const PlaneAt& at) {
  const KusabiLoads l = GetKusabiLoads(doc, static_cast<int16_t>(c.cas), 0);
  unsigned loads = 0;
  for (int i = 0; i < l.count; ++i) loads |= 1u << l.kind[i];
  const Key key{c.part, c.state, loads, c.wl, at.top.X, at.top.Y};
  auto it = thrusts_.find(key);
  if (it == thrusts_.end()) it = thrusts_.emplace(key, PlaneThrustAt(doc, c, b, at)).first;
  return it->second;
}

PlaneSoil PlaneSoilOf(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                      const PlaneAt& at) {
  PlaneSoil s;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(c.cas);
  const bool inertia = k && BodyInertia(doc, *k);
  std::vector<DPoint> part[2];
  KusabiPolygonSplit(at.soil, c.wl, part[0], part[1]);
  const double gam[2] = {doc.Gamb, doc.Gambd};
  for (int j = 0; j < 2; ++j) {
    if (part[j].size() < 3 || !(KusabiPolygonArea(part[j]) > 0)) continue;
    // Closed as the wall's own polygons are, for its figure's last edge.
    if (!Same(part[j].front(), part[j].back())) part[j].push_back(part[j].front());
    const WeightPtr w = PolygonWeight(part[j], gam[j], inertia ? doc.Kh(0) : 0.0);
    s.soil[j] = {w->w(), w->Xc(), inertia ? w->Kh() * w->w() : 0.0, w->Yc()};
    s.polygon[j] = w;
  }
  // The loads on the ground between the wall's face top and the plane's.
  const double from = b.ground.front().X, to = at.top.X;
  const KusabiLoads l = GetKusabiLoads(doc, static_cast<int16_t>(c.cas), from);
  double V = 0, VX = 0, HY = 0;
  const double kh = std::max(0.0, doc.Kh(0));
  for (int i = 0; i < l.count; ++i) {
    const double xs = std::max(l.xs[i], from), xe = std::min(l.xe[i], to);
    if (!(xe > xs)) continue;
    s.loads.push_back({l.kind[i], l.load[i], xs, xe});
    const double q = l.load[i] * (xe - xs), xm = (xs + xe) / 2;
    V += q;
    VX += q * xm;
    HY += q * GroundY(b.ground, xm);
  }
  if (V != 0) s.load = {V, VX / V, inertia ? kh * V : 0.0, inertia ? HY / V : 0.0};
  return s;
}

}  // namespace norva
