#pragma once
// Coulomb active and passive earth pressure (with the seismic angle) and the
// pressure distribution over a back face.
#include <optional>

#include "calc/earth_pressure/ep_common.h"
#include "document/back_face.h"  // CoulombSlopeBeyondPhi

namespace norva {

// All angles in radians: phi internal friction, delta wall friction, alpha back
// face from the vertical (positive leaning towards the front going up), beta
// backfill slope, theta seismic angle atan(kh).
double CoulombKa(double phi, double delta, double alpha, double beta, double theta);
double CoulombKp(double phi, double delta, double alpha, double beta, double theta);

// The same, but empty where the formula has no value (a negative radicand or a
// zero divisor) instead of CoulombKa's 0.
std::optional<double> TryCoulombKa(double phi, double delta, double alpha, double beta,
                                   double theta);
std::optional<double> TryCoulombKp(double phi, double delta, double alpha, double beta,
                                   double theta);

// The least and largest active coefficient (TryCoulombKa) over the faces
// whose angle α lies from alphaLo to alphaHi, the other angles fixed: each
// factor of the formula between its least and largest over the stretch,
// which hold wherever the faces have a coefficient. Empty where a divisor
// may vanish or turn negative over the stretch, or A's radicand is negative.
std::optional<ValueRange> CoulombKaRange(double phi, double delta, double alphaLo, double alphaHi,
                                         double beta, double theta);

// The value under the root of the passive coefficient's A:
// sin(φ+β−θ)·sin(φ−δ) / (cos(α+δ−θ)·cos(α−β)); empty where the divisor is
// zero. A negative value has no root (TryCoulombKp then gives 0).
std::optional<double> CoulombKpRadicand(double phi, double delta, double alpha, double beta,
                                        double theta);

// The passive resultant ½γH²Kp (kN/m) over a face of height H.
double PassiveResultant(double Kp, double gam, double H);

// The wall friction angle the active coefficient takes: phi where the
// backfill slope beta is steeper than phi, else delta (any one unit).
double CoulombKaDelta(double phi, double delta, double beta);

// A of the active coefficient Ka = cos^2(phi - alpha - theta) /
// (cos theta cos^2 alpha cos(alpha + delta + theta) (1 + A)^2):
// A = sqrt(sin(phi + delta) sin(phi - beta - theta) /
//          (cos(alpha + delta + theta) cos(alpha - beta))),
// with delta = phi where the backfill is steeper than phi, and 0 where
// CoulombASineZero (the second sine taken as 0). Empty where the divisor is
// zero or the radicand negative.
std::optional<double> CoulombA(double phi, double delta, double alpha, double beta, double theta);
// phi - beta - theta < 0, beyond the tolerance of the angles (1e-5°, as the
// slope is compared with phi): A's sin(phi - beta - theta) is taken as 0. A
// slope equal to its bound within it has A = 0 by the formula itself.
bool CoulombASineZero(double phi, double beta, double theta);
// Whether A is 0 whatever the face: the sine taken as 0 (CoulombASineZero),
// or 0 itself to the rounding of the angles.
bool CoulombAZero(double phi, double beta, double theta);

// ---- Pressure distribution with explicit inputs -------------------------------
// The submerged height a face of height H takes of the water hw above its
// lower end: water above the top submerges the whole face and no more.
double SubmergedHeight(double hw, double H);

struct CoulombLoad {
  double H = 0;   // height of the back face (m)
  double hw = 0;  // submerged height above the bottom of the face (m)
  double Qd = 0;  // converted surcharge (kN/m2)
  double Qw = 0;  // converted embankment load (kN/m2)
  double Ka = 0;
  double gam = 0;   // wet unit weight of the backfill
  double gamd = 0;  // submerged unit weight
  double x0 = 0;    // bottom point of the back face
  double y0 = 0;
  double alpha = 0;  // back-face angle of the top segment (rad)
};

// The pressure diagram over the face: linear from the top to the water
// surface with gam, then with gamd down to the bottom of the face.
struct CoulombDiagram {
  double hw = 0;    // submerged height taken: within 0..H
  double p0 = 0;    // pressure at the top of the face (the surcharges)
  double dDry = 0;  // gained over the part above the water: (H - hw) gam Ka
  double dWet = 0;  // gained over the submerged part: gamd hw Ka
  double p1 = 0;    // at the water surface: p0 + dDry
  double p2 = 0;    // at the bottom: p1 + dWet
  double P1 = 0;    // resultant above the water surface
  double P2 = 0;    // resultant of the submerged part
  double M1 = 0;    // their moments about the bottom of the face (0 where the
  double M2 = 0;    // part's pressures sum to 0)
  double Pa = 0;    // P1 + P2
  double Yp = 0;    // point of action above the bottom; 0 without a resultant
};
CoulombDiagram CoulombDiagramOf(const CoulombLoad& in);

struct CoulombForce {
  double Pa = 0;
  double x = 0;
  double y = 0;
};

// Whole back face of a block, gravity or leaning wall: linear pressure with the
// submerged unit weight below the water, resultant at the centroid.
CoulombForce CoulombPressure(const CoulombLoad& in);

// Upper wall of a mixed wall: the same total and point, the layers summed as
// a rectangle of the surcharge, a triangle and a trapezoid.
CoulombForce CoulombPressureMxw(const CoulombLoad& in);

}  // namespace norva
