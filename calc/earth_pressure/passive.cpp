/*
 * Computes Coulomb's passive coefficient and resultant for a normal state and a seismic one.
 * CalcPp converts the degree inputs to radians and calls PassiveStateOf once per state; that takes
 * Kp from TryCoulombKp and the resultant from PassiveResultant. Any blank input, missing
 * coefficient or non-finite resultant drops the whole result.
 */
#include "calc/earth_pressure/passive.h"

#include <cmath>

#include "calc/earth_pressure/coulomb.h"
#include "document/angles.h"
#include "document/back_face.h"
#include "document/nulls.h"
#include "text/vb_text_io.h"

namespace norva {

namespace {
double Rad(double deg) { return deg * kCalcPi / 180; }
}  // namespace

std::optional<double> CoulombKpA(double phi, double delta, double alpha, double beta,
                                 double theta) {
  const std::optional<double> r = CoulombKpRadicand(phi, delta, alpha, beta, theta);
  // The negated comparison also rejects a NaN radicand, so A is empty rather than NaN.
  if (!r || !(*r >= 0) || !std::isfinite(*r)) return std::nullopt;
  return std::sqrt(*r);
}

std::optional<PassiveState> PassiveStateOf(const PassiveAngles& a, double gam, double H) {
  const std::optional<double> kp = TryCoulombKp(a.phi, a.delta, a.alpha, a.beta, a.theta);
  if (!kp) return std::nullopt;
  PassiveState s;
  // A can be empty while Kp exists; the state is still returned.
  s.A = CoulombKpA(a.phi, a.delta, a.alpha, a.beta, a.theta);
  s.Kp = *kp;
  s.Pp = PassiveResultant(*kp, gam, H);
  return s;
}

std::optional<PpResult> CalcPp(const PpInputs& in) {
  for (double v : {in.H, in.Gam, in.Fai, in.Delt, in.Alp, in.I, in.Kh})
    if (IsNullValue(v)) return std::nullopt;
  const double phi = Rad(in.Fai);
  const double delta = Rad(in.Delt);
  const double alpha = Rad(in.Alp);
  const double beta = Rad(in.I);
  // Index 0 has no seismic angle; index 1 takes its angle from Kh.
  const double thetas[2] = {0, SeismicAngleOf(in.Kh)};
  PpResult r{};
  for (int n = 0; n < 2; ++n) {
    const std::optional<PassiveState> s =
        PassiveStateOf({phi, delta, alpha, beta, thetas[n]}, in.Gam, in.H);
    // If either state fails, both are discarded, so a caller never gets half a result.
    if (!s) return std::nullopt;
    r.Kp[n] = s->Kp;
    if (!std::isfinite(s->Pp)) return std::nullopt;
    r.Pp[n] = VbFileNumber(s->Pp);
  }
  return r;
}

}  // namespace norva
