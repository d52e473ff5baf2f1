// Coulomb earth pressure and converted surcharges over the document.
#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/surcharge.h"
#include "document/angles.h"
#include "document/back_face.h"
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

}  // namespace

double CalcJyousaiQd(const CDocument& doc, int16_t cas, double H, double shift) {
  const double H0 =
      doc.Backfill() == BackfillSurface::kTrapezoid ? EmbankmentAbove(doc, shift).H0 : 0.0;
  std::shared_ptr<CKajyuCase> c = doc.pCase(cas);
  if (!c) return 0;
  // Behind a face shift further back a load starts that much nearer, or at it.
  auto at = [shift](double pos) { return shift != 0 ? std::max(0.0, pos - shift) : pos; };
  std::vector<SurfaceLoad> loads;
  for (const int16_t kind : kConvertedSurchargeOrder) {
    const Surcharge& s = SurchargeOf(kind);
    loads.push_back({doc.*s.docSwitch, (*c).*s.caseSwitch, at(doc.*s.pos), doc.*s.load});
  }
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

}  // namespace norva
