#pragma once
// The passive earth pressure in front of the wall: Coulomb's passive
// coefficient and resultant, for the calculator's inputs and for the
// derivation the design conditions print.
#include <optional>

namespace norva {

// A of the passive coefficient: the root of CoulombKpRadicand; empty where it
// has none.
std::optional<double> CoulombKpA(double phi, double delta, double alpha, double beta, double theta);

// One state of the passive pressure, angles in radians (see CoulombKp).
struct PassiveState {
  std::optional<double> A;  // CoulombKpA
  double Kp = 0;
  double Pp = 0;  // ½γH²Kp (kN/m); not checked for a finite value
};
// The angles of one passive state, in radians (see CoulombKp).
struct PassiveAngles {
  double phi = 0, delta = 0, alpha = 0, beta = 0, theta = 0;
};
// The state over a face of height H with unit weight gam; empty where the
// coefficient has no value (TryCoulombKp).
std::optional<PassiveState> PassiveStateOf(const PassiveAngles& a, double gam, double H);

struct PpInputs {
  double H, Gam, Fai, Delt, Alp, I, Kh;  // m, kN/m3, degrees (Fai..I), seismic coefficient
};
struct PpResult {
  double Kp[2];  // 0 normal, 1 seismic
  double Pp[2];  // kN/m
};
// Coulomb's passive coefficient with the ground slope i as β and the seismic
// angle θ = atan(kh); Pp = ½γH²Kp, as the file holds it (VbFileNumber: the
// dialog stores it). δ is taken with the sign entered. No
// result when an input is blank or not entered, or when the formula has a
// zero divisor for these angles.
std::optional<PpResult> CalcPp(const PpInputs& in);

}  // namespace norva
