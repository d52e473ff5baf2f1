#pragma once
// Bearing-capacity check of one load case and wall part: the ultimate bearing
// capacity by the design guideline, the allowable capacity and the ratio the
// displays compare.
#include <cstdint>
#include <functional>
#include <string>

#include "document/coded_fields.h"

namespace norva {

class CDocument;
class CAntRes;

// Everything the ultimate bearing capacity depends on, taken from the
// document, the load case and the case's result record.
struct BearingInputs {
  Guideline guide = Guideline::kFarmRoads;
  WallKind wall = WallKind::kGravity;
  double SijiFai = 0;  // phi of the bearing ground, degrees
  double SijiC = 0;
  double SijiGam1 = 0;
  double SijiGam2 = 0;
  double Df = 0;
  double Dfd = 0;
  double WallL = 10;
  int16_t ChkSlide = 1;
  double Myu = 0;
  bool SpecialCase = false;  // seismic, vehicle-collision or rock-fall case
  // From the force sums, overturning and ground reaction of the case.
  double Breadth = 0;
  double E = 0;
  double SgmV = 0;
  double SgmH = 0;
  double Qv = 0;
  double Qh = 0;
  double qmax = 0;
  double qmin = 0;
  double bearingWidth = 0;  // large-block: the width of the base that bears (B when all)
  // Factors as they stand in the record (used in given-factors mode).
  double Nc = 0;
  double Nq = 0;
  double Ng = 0;
};

// The members of CAntRes that the ultimate bearing capacity writes. A value
// that could not be formed is kNullBox.
struct BearingFactors {
  double Q = 0;
  double Alpha = 0;
  double Beta = 0;
  double Kappa = 0;
  double Sc = 1;
  double Sq = 1;
  double Sg = 1;
  double Nc = 0;
  double Nq = 0;
  double Ng = 0;
  double Eta = 0;
  double SijiOmg = 0;
  double Bdash = 0;  // effective width B'
};

struct BearingCapacity {
  double Qu = 0;  // kNullBox when not computable
  BearingFactors f;
  bool writesFactors = false;  // Nc, Nq, Ng
  bool writesEta = false;
  bool writesOmega = false;
  std::string failure;  // why Qu could not be formed; empty when it was
  bool ok() const { return failure.empty(); }
};

// The scale ratios that road earthworks raise to -1/3 for Sc, Sq and Sγ:
// c* = c / 10 and q* = q / 10 (kN/m2) held within 1..10, B* = B' / 1 m at
// least 1.
struct RoadScaleRatios {
  double c = 1;
  double q = 1;
  double B = 1;
};
RoadScaleRatios RoadScaleRatiosOf(double c, double q, double Bdash);

// The load inclination |H| / V in degrees, as the record gives it and the
// residential and canals guidelines correct the factors for.
double InclinationDeg(double sgmH, double sgmV);

// The inclination atan(h / v) in radians of a load of horizontal part h and
// vertical part v, at which the farm-road tables and the large-block theory
// read their factors.
double LoadInclination(double h, double v);

// Canals: the load inclination in degrees that corrects the factors, |H| / V,
// held to atan(myu) where the sliding check is on and the load is steeper
// (the wall would slide first).
double CanalsInclinationDeg(double sgmH, double sgmV, double myu, bool slideChecked);

// Residential land: the shape factor beta = 0.5 - 0.2 B' / L before it is
// held to 0 or more.
double ResidentialBeta(double Bd, double L);

// Canals: the scale factor eta = B'^(-1/3) of the seismic, collision and
// rock-fall cases.
double CanalScaleFactor(double Bd);

// Canals: Qu = alpha c Nc Sc + beta Sg gamma1 B' eta Ng + q Sq Nq from the
// factors f (Alpha, Beta, Sc, Sq, Sg, Nc, Nq, Ng, Eta, Bdash, Q), the
// cohesion c and the unit weight gam1 of the bearing ground.
double CanalsQu(const BearingFactors& f, double c, double gam1);

// Large-block guideline: the eccentricity e (towards the toe positive) of the
// base of width B read off the ground reaction's edge values qmax and qmin,
// e = (qmax - qmin) B / 6 / (qmax + qmin), from which the bearing check takes
// B - 2|e|. The caller makes sure qmax + qmin is not 0. A base that bears
// over b < B only (an edge lifted) carries the triangle, whose resultant lies
// b/3 from the edge that bears: e = B/2 - b/3, towards that edge (b 0: no
// displacements stored, the edge values alone).
double LargeBlockEccentricity(double qmax, double qmin, double B);
double LargeBlockEccentricity(double qmax, double qmin, double B, double b);

// A case without a bearing capacity: Qu, Qa, fB and every factor the
// bearing check would have written (q, α, β, κ, the inclination factors, η,
// and Nc, Nq, Nγ unless the user gave them) are "not computed", so nothing
// of a default or an earlier run is shown as this case's value.
void MarkBearingNotComputed(CAntRes& res, bool givenFactors);

// Ultimate bearing capacity with its factors, by the guideline of `in`.
// givenFactors: take in.Nc, in.Nq, in.Ng as they stand.
BearingCapacity ComputeUltimateBearing(const BearingInputs& in, bool givenFactors);

// Least-capacity search over the velocity-field angle in [0, omegaMax]: passes
// of 11 angles from the top of the bracket down, the bracket shrinking about
// the best angle, until the step falls to 2e-5. Only capacities above 0.01
// count; with none the result is 0. evaluations, when given, receives the
// number of calls of quAt.
double SearchSijiOmega(double omegaMax, const std::function<double(double)>& quAt,
                       int* evaluations = nullptr);

// Ultimate bearing capacity of case caseIndex into res (factors and terms),
// over the ground reaction res.Qmax, res.Qmin; returns Qu, or kNullBox with
// the reason in *failure when it cannot be formed. givenFactors non-zero: the
// factors typed on the results screen are used.
double CalcSijiQu(CDocument& doc, int32_t caseIndex, CAntRes& res, int16_t givenFactors,
                  std::string* failure = nullptr);

// Bearing check of case caseIndex into res: Qu, and by guideline Qa, fB, Fba.
// userFactors non-zero after the user typed a factor on the results screen.
// A value that cannot be formed is stored as kNullBox and the user is told
// which case and why; returns false then. A case whose eccentricity or ground
// reaction was not formed gets no bearing either, without a message (the run
// named the cause); nor does a wall its loads lift (ΣV <= 0). No effective
// width under a base the resultant leaves (ResultantOutsideBase) gives no
// message either: the run tells the failing wall (case_outcome.h).
bool CalcSiji(CDocument& doc, int32_t caseIndex, CAntRes& res, int16_t userFactors);

}  // namespace norva
