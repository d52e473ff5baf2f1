#include "calc/earth_pressure/coulomb.h"

#include <algorithm>
#include <cmath>

#include "document/angles.h"
#include "document/numeric.h"

namespace norva {

// Below this a divisor of the coefficient formulas is zero up to rounding: the
// angles have no coefficient (a 1e30 would be as wrong as an infinity).
static constexpr double kTiny = 1e-12;

double CoulombKaDelta(double phi, double delta, double beta) {
  return CoulombSlopeBeyondPhi(phi, beta) ? phi : delta;
}

namespace {

// φ − i − θ in degrees, the unit the slope is compared with φ in.
double SineGapDeg(double phi, double beta, double theta) {
  return (phi - beta - theta) * kCalcRadToDeg;
}

}  // namespace

bool CoulombASineZero(double phi, double beta, double theta) {
  return LessTol(SineGapDeg(phi, beta, theta), 0);
}

bool CoulombAZero(double phi, double beta, double theta) {
  // A slope equal to its bound, to the rounding of the angles, has the sine 0
  // itself.
  return CoulombASineZero(phi, beta, theta) || EqualTol(SineGapDeg(phi, beta, theta), 0);
}

std::optional<double> CoulombA(double phi, double delta, double alpha, double beta, double theta) {
  delta = CoulombKaDelta(phi, delta, beta);
  if (CoulombAZero(phi, beta, theta)) return 0.0;
  const double den = std::cos(alpha + delta + theta) * std::cos(alpha - beta);
  if (std::fabs(den) < kTiny) return std::nullopt;
  const double r = std::sin(phi + delta) * std::sin(phi - beta - theta) / den;
  if (r < 0) return std::nullopt;
  return std::sqrt(r);
}

std::optional<double> TryCoulombKa(double phi, double delta, double alpha, double beta,
                                   double theta) {
  delta = CoulombKaDelta(phi, delta, beta);
  const std::optional<double> A = CoulombA(phi, delta, alpha, beta, theta);
  if (!A) return std::nullopt;
  const double ca = std::cos(phi - alpha - theta);
  const double a = ca * ca;
  const double b =
      std::cos(theta) * std::cos(alpha) * std::cos(alpha) * std::cos(alpha + delta + theta);
  const double c = (1 + *A) * (1 + *A);
  if (std::fabs(c * b) < kTiny) return std::nullopt;
  const double ka = a / (c * b);
  // A negative coefficient comes only from angles no wall can have.
  if (!std::isfinite(ka) || ka < 0) return std::nullopt;
  return ka;
}

namespace {

// The least and largest cosine over x1..x2 within −π..π, where it rises up
// to 0 and falls beyond: its least at an end, its largest there too or 1
// where 0 lies between; the whole of −1..1 beyond.
ValueRange CosineOver(double x1, double x2) {
  if (!(x1 >= -kCalcPi && x2 <= kCalcPi)) return {-1, 1};
  const double c1 = std::cos(x1), c2 = std::cos(x2);
  return {std::min(c1, c2), x1 <= 0 && 0 <= x2 ? 1.0 : std::max(c1, c2)};
}

}  // namespace

// Ka = cos²(φ − α − θ) / (cos θ cos²α cos(α + δ + θ) (1 + A)²), A² = sin(φ +
// δ) sin(φ − β − θ) / (cos(α + δ + θ) cos(α − β)) or A = 0 (CoulombAZero),
// which does not depend on α. With the divisors' cosines positive over the
// stretch each factor lies between its least and largest there, so Ka does
// between the quotient of the least numerator by the largest divisor and
// the other way round; cos² x = (1 + cos 2x) / 2.
std::optional<ValueRange> CoulombKaRange(double phi, double delta, double alphaLo, double alphaHi,
                                         double beta, double theta) {
  if (!(alphaLo <= alphaHi)) return std::nullopt;
  delta = CoulombKaDelta(phi, delta, beta);
  const ValueRange cosA = CosineOver(alphaLo, alphaHi);
  const ValueRange cosD = CosineOver(alphaLo + delta + theta, alphaHi + delta + theta);
  const ValueRange cosB = CosineOver(alphaLo - beta, alphaHi - beta);
  const ValueRange cos2 = CosineOver(2 * (phi - theta - alphaHi), 2 * (phi - theta - alphaLo));
  const double cosT = std::cos(theta);
  if (!(cosA.lo > 0) || !(cosD.lo > 0) || !(cosB.lo > 0) || !(cosT > 0)) return std::nullopt;
  ValueRange A;
  if (!CoulombAZero(phi, beta, theta)) {
    const double s = std::sin(phi + delta) * std::sin(phi - beta - theta);
    if (!(s >= 0)) return std::nullopt;
    A = {std::sqrt(s / (cosD.hi * cosB.hi)), std::sqrt(s / (cosD.lo * cosB.lo))};
  }
  auto ka = [cosT](double num, double cosa, double cosd, double a) {
    return num / (cosT * cosa * cosa * cosd * (1 + a) * (1 + a));
  };
  const ValueRange r{ka((1 + cos2.lo) / 2, cosA.hi, cosD.hi, A.hi),
                     ka((1 + cos2.hi) / 2, cosA.lo, cosD.lo, A.lo)};
  if (!std::isfinite(r.lo) || !std::isfinite(r.hi)) return std::nullopt;
  return r;
}

double CoulombKa(double phi, double delta, double alpha, double beta, double theta) {
  return TryCoulombKa(phi, delta, alpha, beta, theta).value_or(0.0);
}

std::optional<double> CoulombKpRadicand(double phi, double delta, double alpha, double beta,
                                        double theta) {
  const double den = std::cos(alpha + delta - theta) * std::cos(alpha - beta);
  if (std::fabs(den) < kTiny) return std::nullopt;
  return std::sin(phi + beta - theta) * std::sin(phi - delta) / den;
}

std::optional<double> TryCoulombKp(double phi, double delta, double alpha, double beta,
                                   double theta) {
  const double ca = std::cos(phi + alpha - theta);
  const double a = ca * ca;
  const double b =
      std::cos(theta) * std::cos(alpha) * std::cos(alpha) * std::cos(alpha + delta - theta);
  const std::optional<double> radicand = CoulombKpRadicand(phi, delta, alpha, beta, theta);
  if (!radicand) return std::nullopt;
  const double r = *radicand;
  if (r < 0) return 0.0;
  const double c = (1 - std::sqrt(r)) * (1 - std::sqrt(r));
  if (std::fabs(c * b) < kTiny) return std::nullopt;
  const double kp = a / (c * b);
  if (!std::isfinite(kp)) return std::nullopt;
  return kp;
}

double CoulombKp(double phi, double delta, double alpha, double beta, double theta) {
  return TryCoulombKp(phi, delta, alpha, beta, theta).value_or(0.0);
}

double PassiveResultant(double Kp, double gam, double H) { return 0.5 * gam * H * H * Kp; }

// The part above a taller water level does not exist, so it must not
// subtract pressure.
double SubmergedHeight(double hw, double H) { return std::clamp(hw, 0.0, std::max(H, 0.0)); }

CoulombDiagram CoulombDiagramOf(const CoulombLoad& in) {
  const double H = in.H;
  CoulombDiagram d;
  const double hw = d.hw = SubmergedHeight(in.hw, H);
  d.p0 = (in.Qd + in.Qw) * in.Ka;
  d.dDry = (H - hw) * in.gam * in.Ka;
  d.dWet = in.gamd * hw * in.Ka;
  d.p1 = d.p0 + d.dDry;
  d.p2 = d.p1 + d.dWet;
  d.P1 = (d.p0 + d.p1) * (H - hw) / 2;
  d.P2 = (d.p1 + d.p2) * hw / 2;
  d.Pa = d.P1 + d.P2;
  if (d.p0 + d.p1 != 0) d.M1 = ((2 * d.p0 + d.p1) / (d.p0 + d.p1) * (H - hw) / 3 + hw) * d.P1;
  if (d.p1 + d.p2 != 0) d.M2 = ((2 * d.p1 + d.p2) / (d.p1 + d.p2)) * hw / 3 * d.P2;
  if (d.Pa != 0) d.Yp = (d.M1 + d.M2) / d.Pa;
  return d;
}

CoulombForce CoulombPressure(const CoulombLoad& in) {
  const CoulombDiagram d = CoulombDiagramOf(in);
  CoulombForce out;
  out.Pa = d.Pa;
  out.y = d.Pa != 0 ? d.Yp + in.y0 : in.y0;
  out.x = in.x0 + (out.y - in.y0) * std::tan(-in.alpha);
  return out;
}

CoulombForce CoulombPressureMxw(const CoulombLoad& in) {
  // The same layers, summed as a rectangle of the surcharge over the whole
  // height and the soil's triangle and trapezoid.
  const CoulombDiagram d = CoulombDiagramOf(in);
  const double H = in.H;
  const double hw = d.hw;
  const double p0 = d.p0;
  const double s1 = d.dDry;
  const double s2 = s1 + d.dWet;
  CoulombForce out;
  out.Pa = (H - hw) * s1 / 2 + H * p0 + (s1 + s2) * hw / 2;
  const double m = H * p0 * H / 2 + ((H - hw) / 3 + hw) * (H - hw) * s1 / 2 + hw * s1 * hw / 2 +
                   (s2 - s1) * hw / 2 * hw / 3;
  // No resultant: put the point at the bottom of the face, as for the whole wall.
  out.y = out.Pa != 0 ? m / out.Pa + in.y0 : in.y0;
  // On the face at that height: the lower wall takes the vertical component
  // at this x, and a surcharge or water lifts the point above a third.
  out.x = in.x0 + (out.y - in.y0) * std::tan(-in.alpha);
  return out;
}

}  // namespace norva
