// Coulomb earth pressure and converted surcharges over the document.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/surcharge.h"
#include "document/angles.h"
#include "document/back_face.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/numeric.h"
#include "document/surcharges.h"

namespace norva {

namespace {

// The part of a trapezoidal embankment that lies above the top of a face that
// ends `shift` behind the wall's own face top: its height and the virtual
// distance of its slope's middle from that top. Behind the wall's own face
// (shift 0) the whole embankment; behind a second slip plane whose top lies
// on the slope or beyond it, what rises above that top, the rest lying in the
// plane's wedge.
struct Embankment {
  double H0 = 0, xw = 0;
};
Embankment EmbankmentAbove(const CDocument& doc, double shift) {
  Embankment e{doc.UraH0, doc.UraX1 + 0.5 * doc.UraX2};
  if (shift == 0) return e;
  const double end = doc.UraX1 + doc.UraX2;
  if (!(shift > doc.UraX1)) {
    e.xw = std::max(0.0, e.xw - shift);
  } else if (shift < end && doc.UraX2 > 0) {
    e.H0 = doc.UraH0 * (end - shift) / doc.UraX2;
    e.xw = (end - shift) / 2;
  } else {
    e = {};
  }
  return e;
}

// The surface loads of case cas the conversion takes, placed from the wall's
// own face top (none without the case), each handed to f in order.
template <class F>
void ForEachSurfaceLoad(const CDocument& doc, int16_t cas, F f) {
  const std::shared_ptr<CKajyuCase> c = doc.pCase(cas);
  if (!c) return;
  for (const int16_t kind : kConvertedSurchargeOrder) {
    const Surcharge& s = SurchargeOf(kind);
    f(SurfaceLoad{doc.*s.docSwitch, (*c).*s.caseSwitch, doc.*s.pos, doc.*s.load});
  }
}

}  // namespace

double CalcJyousaiQd(const CDocument& doc, int16_t cas, double H, double shift) {
  const double H0 =
      doc.Backfill() == BackfillSurface::kTrapezoid ? EmbankmentAbove(doc, shift).H0 : 0.0;
  std::vector<SurfaceLoad> loads;
  ForEachSurfaceLoad(doc, cas, [&](SurfaceLoad l) {
    // Behind a face shift further back a load starts that much nearer, or at it.
    if (shift != 0) l.pos = std::max(0.0, l.pos - shift);
    loads.push_back(l);
  });
  return ConvertedSurcharge(loads, H, H0);
}

UragomeLoad CalcUragomeQw(const CDocument& doc, double H, double shift) {
  UragomeLoad u;
  if (doc.Backfill() == BackfillSurface::kTrapezoid) {
    const Embankment e = EmbankmentAbove(doc, shift);
    u.H0 = e.H0;
    u.xw = e.xw;
    u.Qw = e.H0 * doc.Gamb * JyousaiCoef(u.xw, H);
  } else if (doc.Backfill() == BackfillSurface::kSlope) {
    u.betaDeg = BackfillSlopeDeg(doc);
  }
  return u;
}

double EmbankmentSlopeDeg(const CDocument& doc) {
  return std::atan2(doc.UraH0, doc.UraX2) * kCalcRadToDeg;
}

std::optional<EmbankmentSlope> ConvertedEmbankmentSlope(const CDocument& doc, double H0,
                                                        double theta) {
  if (doc.Backfill() != BackfillSurface::kTrapezoid || !(H0 > 0)) return std::nullopt;
  EmbankmentSlope s;
  s.slopeDeg = EmbankmentSlopeDeg(doc);
  s.boundDeg = doc.Fai - theta * kCalcRadToDeg;
  s.steeper = GreaterTol(s.slopeDeg, s.boundDeg);
  return s;
}

namespace {

// The face and the angles the formula takes over it, kept in r whatever
// follows.
void FormFace(const CDocument& doc, const EpDriverInput& in, const CoulombFace& face, double alpha,
              double theta, CoulombResult& r) {
  r.formed = true;
  r.face = face;
  r.alphaRad = alpha;
  r.thetaRad = theta;
  r.deltaDeg = in.deltaDeg.value_or(doc.delt(in.state));
}

// How far behind the wall's own face top the face the formula takes ends
// (a second slip plane's top), 0 for the wall's own.
double FaceShift(const EpDriverInput& in) {
  return in.loadsFrom ? in.pts[in.n].X - *in.loadsFrom : 0.0;
}

// Qd, Qw, beta and Ka for the face formed in r, or the held values of the
// input; with beta the wall friction angle Ka takes.
StabStatus Coefficients(const CDocument& doc, const EpDriverInput& in, CoulombResult& r) {
  // The backfill's slope and virtual distance describe it also when held.
  const double H = r.face.H;
  const UragomeLoad u = CalcUragomeQw(doc, H, FaceShift(in));
  r.Qw = u.Qw;
  r.betaDeg = u.betaDeg;
  r.xw = u.xw;
  r.H0 = u.H0;
  r.deltaKaDeg = CoulombKaDelta(doc.Fai, r.deltaDeg, r.betaDeg);
  if (in.held) {
    r.Qd = in.held->Qd;
    r.Qw = in.held->Qw;
    r.Ka = in.held->Ka;
    return StabStatus::Ok();
  }
  r.Qd = CalcJyousaiQd(doc, static_cast<int16_t>(in.cas), H, FaceShift(in));
  std::optional<double> ka = TryCoulombKa(doc.Fai * kCalcDegToRad, r.deltaDeg * kCalcDegToRad,
                                          r.alphaRad, r.betaDeg * kCalcDegToRad, r.thetaRad);
  if (!ka) return StabStatus::Fail(kEpReasonBadCoefficient);
  r.Ka = *ka;
  return StabStatus::Ok();
}

bool Finite(std::initializer_list<double> v) {
  for (double d : v) {
    if (!std::isfinite(d)) return false;
  }
  return true;
}

// Runs a pressure formula over the face formed in r with its coefficients;
// Pa and its point are stored only when everything is finite.
StabStatus Pressure(CoulombForce (*formula)(const CoulombLoad&), const CDocument& doc,
                    CoulombResult& r) {
  const CoulombForce f = formula(CoulombLoadOf(doc, r.face, r.alphaRad, r.Qd, r.Qw, r.Ka));
  if (!Finite({f.Pa, f.x, f.y, r.Qd, r.Qw, r.Ka})) {
    r.Pa = 0;
    return StabStatus::Fail(kEpReasonNotFinite);
  }
  r.Pa = f.Pa;
  r.x = f.x;
  r.y = f.y;
  return StabStatus::Ok();
}

}  // namespace

CoulombLoad CoulombLoadOf(const CDocument& doc, const CoulombFace& face, double alpha, double Qd,
                          double Qw, double Ka) {
  CoulombLoad in;
  in.H = face.H;
  in.hw = face.hw;
  in.Qd = Qd;
  in.Qw = Qw;
  in.Ka = Ka;
  in.gam = doc.Gamb;
  in.gamd = doc.Gambd;
  in.x0 = face.x0;
  in.y0 = face.y0;
  in.alpha = alpha;
  return in;
}

CoulombFace CoulombFaceOf(const std::vector<DPoint>& pts, int16_t n, double wl, double base) {
  return {pts[n].Y - pts[0].Y, std::max(0.0, wl - base), pts[0].X, pts[0].Y};
}

CoulombFace CoulombFaceMxw(const std::vector<DPoint>& pts, int16_t n, double wl) {
  return {pts[n].Y - pts[n - 1].Y, std::max(0.0, wl - pts[n - 1].Y), pts[n - 1].X, pts[n - 1].Y};
}

CoulombResult CalcCoulomb(const CDocument& doc, const EpDriverInput& in) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.n;
  CoulombResult r;
  if (n < 1 || static_cast<size_t>(n) >= pts.size()) {
    r.status = StabStatus::Fail(kEpReasonFlatBackFace);
    return r;
  }
  const CoulombFace face = CoulombFaceOf(pts, n, in.wl, in.base);
  if (!(face.H > kEpFaceTol)) {
    r.status = StabStatus::Fail(kEpReasonNoLoadedFace);
    return r;
  }
  std::optional<double> a = FaceAlpha(pts[n - 1], pts[n]);
  if (!a) {
    r.status = StabStatus::Fail(kEpReasonFlatBackFace);
    return r;
  }
  FormFace(doc, in, face, *a, SeismicAngle(doc, in.state), r);
  r.status = Coefficients(doc, in, r);
  if (!r.status) return r;
  r.status = Pressure(CoulombPressure, doc, r);
  return r;
}

CoulombResult CalcCoulombMxw(const CDocument& doc, const EpDriverInput& in, double alpha) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.n;
  CoulombResult r;
  r.alphaRad = alpha;
  if (n < 1 || static_cast<size_t>(n) >= pts.size()) {
    r.status = StabStatus::Fail(kEpReasonFlatBackFace);
    return r;
  }
  const CoulombFace face = CoulombFaceMxw(pts, n, in.wl);
  if (!(face.H > kEpFaceTol)) {
    r.status = StabStatus::Fail(kEpReasonNoLoadedFace);
    return r;
  }
  if (!std::isfinite(alpha)) {
    r.status = StabStatus::Fail(kEpReasonFlatBackFace);
    return r;
  }
  // The upper wall's backfill shakes with it as every other wall's does: the
  // seismic state takes its seismic angle.
  FormFace(doc, in, face, alpha, SeismicAngle(doc, in.state), r);
  r.status = Coefficients(doc, in, r);
  if (!r.status) return r;
  r.status = Pressure(CoulombPressureMxw, doc, r);
  return r;
}

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Beyond this t = x / H the conversion coefficient's terms, some t² large,
// cancel to fewer digits than a bound may lose.
constexpr double kIwExact = 100;

// The conversion coefficient Iw (JyousaiCoef) of a load x behind a face H
// high, at most and at least. Iw falls with t = x / H ≥ 0: its slope 2t (1 −
// (2/π) atan t) − 4/π = (4/π)(t atan(1/t) − 1) is negative, atan(1/t) < 1/t;
// and Iw = (2/π)((1 + t²) atan(1/t) − t) < 2 / (π t) for the same reason.
double IwAtMost(double x, double H) {
  const double t = x / H;
  return t <= kIwExact ? JyousaiCoef(x, H) : 2 / (kCalcPi * t);
}
double IwAtLeast(double x, double H) { return x / H <= kIwExact ? JyousaiCoef(x, H) : 0.0; }

// The trapezoidal embankment above the faces of the family: EmbankmentAbove
// gives a height and a distance that never grow as the face's top lies
// further back (each of its three stretches falls or stays, and they meet
// where one ends), so the nearest top holds the largest of each and the
// furthest the least.
struct EmbankmentRange {
  ValueRange H0, xw;
};
std::optional<EmbankmentRange> EmbankmentOver(const CDocument& doc, const ValueRange& shift) {
  if (doc.Backfill() != BackfillSurface::kTrapezoid) return EmbankmentRange{};
  if (!(doc.UraH0 >= 0) || !(doc.UraX1 >= 0) || !(doc.UraX2 >= 0)) return std::nullopt;
  const Embankment nearest = EmbankmentAbove(doc, shift.lo);
  const Embankment furthest = EmbankmentAbove(doc, shift.hi);
  return EmbankmentRange{{furthest.H0, nearest.H0}, {furthest.xw, nearest.xw}};
}

// Qd over the family (CalcJyousaiQd): a load x = max(0, pos − shift) behind a
// face's top, nearer the further back the top, counts where H + H0 > x with
// Iw(x, H), which grows with H and falls with x. It counts on some face
// only where the highest face and embankment pass the nearest x, and on
// every face where the lowest pass the furthest. Empty where a load or its
// place is below 0.
std::optional<ValueRange> ConvertedSurchargeOver(const CDocument& doc, int16_t cas,
                                                 const CoulombFamily& f, const ValueRange& H0) {
  ValueRange qd;
  bool bounded = true;
  ForEachSurfaceLoad(doc, cas, [&](const SurfaceLoad& l) {
    if (!Considered(l.docSwitch) || !Acts(l.caseSwitch)) return;
    bounded = bounded && l.pos >= 0 && l.load >= 0;
    const double nearest = std::max(0.0, l.pos - f.shift.hi);
    const double furthest = std::max(0.0, l.pos - f.shift.lo);
    if (f.height.hi + H0.hi > nearest) qd.hi += l.load * IwAtMost(nearest, f.height.hi);
    if (f.height.lo + H0.lo > furthest) qd.lo += l.load * IwAtLeast(furthest, f.height.lo);
  });
  if (!bounded) return std::nullopt;
  return qd;
}

// Whether the family's converted loads and the backfill's unit weights are
// not negative: its pressure then starts at p0 >= 0 and never falls with the
// depth.
bool PressureNeverFalls(const CDocument& doc, int16_t cas) {
  if (!(doc.Gamb >= 0) || !(doc.Gambd >= 0)) return false;
  if (doc.Backfill() == BackfillSurface::kTrapezoid && !(doc.UraH0 >= 0)) return false;
  bool pressing = true;
  ForEachSurfaceLoad(doc, cas, [&](const SurfaceLoad& l) {
    pressing = pressing && !(Considered(l.docSwitch) && Acts(l.caseSwitch) && !(l.load >= 0));
  });
  return pressing;
}

}  // namespace

namespace {

// The height of the point up a face of the family as a share of the face's
// height. Per γ Ka H² the thrust is D = q + (1 − (1 − r) w²) / 2 and its
// moment about the face's foot per γ Ka H³ is N = q / 2 + (1 − (1 − r) w³) /
// 6 (the diagram's P1 + P2 and M1 + M2), with q = Q / γH, w = hw / H within
// 0..1 and r = γ' / γ: each is linear in q and monotone in w, so over the
// family's q and w each lies between its values at the corners, and the
// share N / D between the least N over the largest D and the other way
// round. Empty where γ is not positive or D may vanish.
std::optional<ValueRange> PointShareOver(double gam, double gamd, double water, const ValueRange& H,
                                         const ValueRange& Q) {
  if (!(gam > 0)) return std::nullopt;
  const double r = gamd / gam;
  ValueRange n{kInf, -kInf}, d{kInf, -kInf};
  for (const double q : {Q.lo / (gam * H.hi), Q.hi / (gam * H.lo)}) {
    for (const double w : {std::min(water / H.hi, 1.0), std::min(water / H.lo, 1.0)}) {
      const double nq = q / 2 + (1 - (1 - r) * w * w * w) / 6;
      const double dq = q + (1 - (1 - r) * w * w) / 2;
      n = {std::min(n.lo, nq), std::max(n.hi, nq)};
      d = {std::min(d.lo, dq), std::max(d.hi, dq)};
    }
  }
  if (!(d.lo > 0) || !(n.lo >= 0)) return std::nullopt;
  return ValueRange{n.lo / d.hi, n.hi / d.lo};
}

}  // namespace

// Pa = Ka G with G = (Qd + Qw) H + γ (H² − hw²) / 2 + γ' hw² / 2 (the
// diagram's P1 + P2, hw the submerged height within 0..H), which grows with
// H and with Qd + Qw where both and the unit weights are not negative. Each
// of Ka, Qd, Qw (H0 γ Iw(xw, H)) and H lies between its least and largest
// over the family, so Pa does between the products of the least and of the
// largest.
std::optional<CoulombFamilyRange> CoulombThrustRange(const CDocument& doc, const EpDriverInput& in,
                                                     const CoulombFamily& f) {
  const double gam = doc.Gamb, gamd = doc.Gambd;
  const int16_t cas = static_cast<int16_t>(in.cas);
  if (in.held || !PressureNeverFalls(doc, cas) || !(f.height.lo > 0) ||
      !(f.height.lo <= f.height.hi) || !(f.shift.lo <= f.shift.hi))
    return std::nullopt;
  const std::optional<EmbankmentRange> e = EmbankmentOver(doc, f.shift);
  if (!e) return std::nullopt;
  const std::optional<ValueRange> qd = ConvertedSurchargeOver(doc, cas, f, e->H0);
  const std::optional<ValueRange> ka = CoulombKaRange(
      doc.Fai * kCalcDegToRad, in.deltaDeg.value_or(doc.delt(in.state)) * kCalcDegToRad, f.alpha.lo,
      f.alpha.hi, BackfillSlopeDeg(doc) * kCalcDegToRad, SeismicAngle(doc, in.state));
  if (!qd || !ka) return std::nullopt;
  const ValueRange q{qd->lo + e->H0.lo * gam * IwAtLeast(e->xw.hi, f.height.lo),
                     qd->hi + e->H0.hi * gam * IwAtMost(e->xw.lo, f.height.hi)};
  const double water = std::max(0.0, in.wl - in.base);
  auto G = [&](double H, double Q) {
    const double hw = SubmergedHeight(water, H);
    return Q * H + gam * (H * H - hw * hw) / 2 + gamd * hw * hw / 2;
  };
  // Beyond the rounding of the diagram, which adds the same terms otherwise.
  constexpr double kSlack = 1e-9;
  CoulombFamilyRange r;
  r.thrust = {ka->lo * G(f.height.lo, q.lo) * (1 - kSlack),
              ka->hi * G(f.height.hi, q.hi) * (1 + kSlack)};
  if (!std::isfinite(r.thrust.lo) || !std::isfinite(r.thrust.hi)) return std::nullopt;
  r.share = *CoulombPointShare(doc, cas);
  if (const std::optional<ValueRange> s = PointShareOver(gam, gamd, water, f.height, q)) {
    r.share = {std::max(r.share.lo, s->lo * (1 - kSlack)),
               std::min(r.share.hi, s->hi * (1 + kSlack))};
  }
  return r;
}

// The pressure at the depth z below the top is Ka (Q + γ' z + (γ − γ')
// min(z, H − hw)), or with γ' > γ Ka (Q + γ z + (γ' − γ) max(0, z − H + hw)):
// with Q and the unit weights not negative each term is not negative and
// never falls with the depth, so it bears at a half of the height up or
// lower, and above the foot. With γ' <= γ each term is also concave, so it
// bears at a third of the height up or higher (a triangle from 0 at the top
// the lowest). The sum bears between the least and the largest of its
// terms' points.
std::optional<ValueRange> CoulombPointShare(const CDocument& doc, int16_t cas) {
  if (!PressureNeverFalls(doc, cas)) return std::nullopt;
  return ValueRange{doc.Gambd <= doc.Gamb ? 1.0 / 3 : 0.0, 0.5};
}

}  // namespace norva
