#pragma once
// One trial of the trial-wedge method (wedge geometry, weights, strip loads,
// force polygon), the slip-angle search, and the wedge trial file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/geometry.h"
#include "document/kusabi_res.h"

namespace norva {

// Results of one trial.
inline constexpr int16_t kKusabiOk = 0;       // a wedge; fPa holds its force
inline constexpr int16_t kKusabiNone = 1;     // no wedge at this slip angle
inline constexpr int16_t kKusabiInvalid = 2;  // the two-part wedge needs an unset friction angle
// The cut-face part's divisor cos(θc − φ' − δk) is 0 or below: that part's
// force polygon does not close, for this plane or any other.
inline constexpr int16_t kKusabiPole = 3;
// A wedge on a cut face whose blocks cannot stand: a face of a block would
// need tension (KusabiBlocksStand). No mechanism forms at this slip angle.
inline constexpr int16_t kKusabiCannotStand = 4;

// Soil values a trial reads from the document.
struct KusabiSoil {
  double Gamb = 0;      // wet unit weight of the backfill
  double Gambd = 0;     // submerged unit weight
  double rKiriDlt = 0;  // friction between the two wedge parts (rad); < 0: not entered
};

// The forces on the faces that KusabiBlocksStand weighs (kN/m): E between
// the blocks, N1 on the plane from the heel, N2 on the cut face, the
// rounding of the sums within which a face of 0 still stands, and whether
// the blocks stand.
struct KusabiBlockForces {
  double E = 0, N1 = 0, N2 = 0;
  double rounding = 0;
  bool stands = true;
};

// The wedge shape of one trial, kept for tests and figures. A trial works
// its shape from Reset(), whatever the trial before it on the thread left.
struct KusabiShape {
  int kA = 0;  // 2 or 3 corners
  DPoint A[3];
  std::vector<DPoint> outline;  // the working outline after cutting
  std::vector<DPoint> P1, P2;   // the blocks' polygons (P2 empty when kA = 2)
  double phi1 = 0, c1 = 0, phi2 = 0, c2 = 0;
  bool alongCut = false;  // the single plane along a cut face through the heel
  // A trial on a cut face whose force polygon closed: its blocks' forces.
  std::optional<KusabiBlockForces> blocks;

  // Every field back to its value above, the lists emptied and keeping
  // their room. Its binding names every field: a field added above and not
  // to that binding stops it compiling.
  void Reset();
};

// One trial at w.fOmega on the back-ground outline pts[0..n-1]. Writes fZc,
// fL, fCrossX/Y, fW, fWQ and fPa of w. shape, when given, receives the wedge.
int16_t KusabiTrial(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                    KusabiShape* shape = nullptr);

// Where the cut face of w (fDist behind the heel pts[0] at its level, rising
// at fTheta) meets the back ground pts[0..n-1], the top of the planes that
// reach the cut face below the ground, and the slip angle (degrees) of the
// plane from pts[0] to there. Empty where it meets none.
struct CutFaceTop {
  DPoint at;
  double omega = 0;
};
std::optional<CutFaceTop> KusabiCutFaceTop(int n, const DPoint* pts, const CKusabiRes& w);

// The search's first pass over its bracket from upper down to lower
// (degrees): a degree apart, or tenths of a bracket narrower than a degree.
double KusabiFirstStep(double upper, double lower);

// The slip angles (degrees, or shares of a cut face's length) of one pass of
// the search: from `from` towards `to` in steps of s, the last within 1e-5
// beyond `to`.
std::vector<double> KusabiPassAngles(double from, double to, double s);

// Signed area, positive for a clockwise polygon with y up (closing edge included).
double KusabiPolygonArea(const std::vector<DPoint>& p);

// Weight of polygon p cut at the water level (wlvl <= 0: no water): the dry
// part at gam and the submerged part at gamd.
void KusabiPolygonWeight(const std::vector<DPoint>& p, double wlvl, double gam, double gamd,
                         double& dry, double& submerged);
// Polygon p cut at the water level: its part above (top) and below (sub),
// each closed; wlvl <= 0: all of it above.
void KusabiPolygonSplit(const std::vector<DPoint>& p, double wlvl, std::vector<DPoint>& top,
                        std::vector<DPoint>& sub);

// The terms of the force polygon, for one part of weight W (strip loads
// included) sliding a length l on a face at omega with friction phi and
// cohesion c under the seismic angle theta = atan kh (radians; a record's
// fKh):
//   W·secθ·sin(ω−φ+θ) − c·l·cosφ, taken as W·(sin(ω−φ) + cos(ω−φ)·tanθ) − l·c·cosφ.
double KusabiPartTerm(double W, double l, double omega, double phi, double c, double theta);
// The thrust PaU of the wall above, at alphaU, as it bears on a part sliding
// at omega with friction phi against a wall friction delta:
// cos(ω−φ−δ−αU)·PaU.
double KusabiUpperTerm(double omega, double phi, double delta, double alphaU, double PaU);
// The divisor that turns the terms into the thrust on a back face at alpha:
// cos(ω−φ−α−δ). The force polygon closes only where it is positive.
double KusabiDivisor(double omega, double phi, double alpha, double delta);
// The slip angle (degrees) where that divisor of w's wedge vanishes and
// changes sign, its pole: φ + α + δ − 90°. Below it the polygon does not
// close; just above it the thrust grows without bound.
double KusabiPoleOmega(const CKusabiRes& w);
// Whether the slip angles lowerDeg..upperDeg (degrees) reach that pole: the
// flattest plane lies at or below it (within 1e-7°, the rounding of the
// angles), as it does once α + δ + θ ≥ 90° for a search from φ − θ.
bool KusabiReachesPole(const CKusabiRes& w, double lowerDeg, double upperDeg);
// The divisor cos(θc − φ' − δk) of the cut-face part of a two-part wedge
// with the cut face of w (fTheta, fFaid) and the friction dk between the
// parts (radians). The part's polygon closes only where it is positive.
double KusabiCutFaceDivisor(const CKusabiRes& w, double dk);

// Whether the blocks of a trial on a cut face stand, every face of each in
// compression, under the thrust pa (kN/m) the force polygon gave: the plane
// from the heel at omega (the cut face itself for the single plane along a
// cut face through the heel) carrying the block in front of the vertical
// through where it meets the cut face, W1 (weights and loads, kN/m), the cut
// face at fTheta carrying the block behind, W2, and the two pressing on each
// other with E (kN/m) at the friction dk; the wall's thrust at α + δ and the
// upper wall's PU at αU + δ, the weights under kh = tan θ:
//   N1 = W1·(cos ω − kh·sin ω) − E·sin(ω − δk) + P·sin(ω − α − δ)
//        + PU·sin(ω − αU − δ) >= 0,
//   N2 = W2·(cos θc − kh·sin θc) + E·sin(θc − δk) >= 0,   E >= 0.
// A trial the wall need not hold (pa <= 0) stands by itself. One that does
// not stand is left out of the search, rather than given at the face between
// the blocks a lesser friction that would let it stand: the blocks slide
// with the frictions entered, and with those it is no mechanism.
bool KusabiBlocksStand(const CKusabiRes& w, double omega, double pa, double E, double dk);
// The forces KusabiBlocksStand weighs, and its answer.
KusabiBlockForces KusabiBlockForcesOf(const CKusabiRes& w, double omega, double pa, double E,
                                      double dk);
// The force E between the two blocks of trial w at the friction dk, from the
// block on the cut face (fWQ(1) sliding fL(1) on it); 0 for a wedge of one
// block. Its divisor KusabiCutFaceDivisor must be positive.
double KusabiInterfaceForce(const CKusabiRes& w, double dk);

// A stretch of slip angles (degrees), both ends included.
struct KusabiAngleRange {
  double lo = 0, hi = 0;
};
// The slip angles of `decimals` decimals (a slip-angle box's digits) from
// lo to hi whose trial of w on the back ground pts[0..n-1]
// forms a wedge that stands (KusabiTrial gives kKusabiOk), as the stretches
// they make, in rising order: each end a trial that forms and stands, every
// angle of the grid between them one too. A slip angle typed to the box's
// digits stands exactly where it lies in one of them.
std::vector<KusabiAngleRange> KusabiStandingAngles(const KusabiSoil& soil, int n, const DPoint* pts,
                                                   const CKusabiRes& w, double lo, double hi,
                                                   int decimals);

// Values of CKusabiRes::pole: no pole, the wedge's divisor cos(ω−φ−α−δ),
// the cut-face part's divisor cos(θc − φ' − δk).
inline constexpr int16_t kKusabiPoleNone = 0;
inline constexpr int16_t kKusabiPoleWedge = 1;
inline constexpr int16_t kKusabiPoleCutFace = 2;

// Whether a searched wedge has a largest force: its search found neither a
// pole in its range (pole) nor a force growing without bound toward the
// ground (endlessRise).
inline bool KusabiHasMaximum(const CKusabiRes& k) {
  return k.endlessRise == -1000 && k.pole == kKusabiPoleNone;
}

// Where a searched cut-face wedge apart from the heel has its largest force
// at an end of the planes it searched (it has a maximum and the user did not
// fix its slip angle): on the flattest, its lower bound, the horizontal
// (CKusabiRes::largestAtFlattest), or on the plane to
// the cut face's top, the steep end of the planes that reach the cut face
// (its part on the cut face then has no length: l' < 0.0005 m, printed
// 0.000, and ω within 0.01° of fMaxOmg). kNone for any other wedge, and for
// a wedge along a cut face through the heel (a single plane).
// Failing those, kStandingEdge where the largest force lies on the last plane
// whose blocks stand (CKusabiRes::standingEdge).
enum class CutFaceRangeEnd { kNone, kFlattest, kCutFaceTop, kStandingEdge };
CutFaceRangeEnd CutFaceWedgeRangeEnd(const CKusabiRes& k);

// Earth pressure never pulls: a wedge whose largest force is not positive
// needs no support from the wall, which then takes none.
inline double KusabiAdoptedPa(double pa) { return pa > 0 ? pa : 0.0; }
inline bool KusabiPulls(double pa) { return !(pa > 0); }

// The flattest slip angle a search admits (degrees): below φ − θ the weight
// no longer drives the wedge down the slip plane (θ = atan kh, 0 in the
// normal state).
double KusabiFlattestOmega(double phi, double theta);
// The steepest slip angle from the heel pts[0] that passes above every point
// of the back face pts[1..iTop] (degrees); steeper planes cut into the wall.
// Vertical at most: a wedge's parts are split by verticals.
double KusabiSteepestOmega(const std::vector<DPoint>& pts, int iTop);

using KusabiTrials = std::vector<std::shared_ptr<CKusabiRes>>;

// A slip-angle search: its bracket between lower and upper (degrees; -1000:
// not given), written back as used; the trials of its last pass (count of
// them); invalid, set (never cleared) when a trial reported kKusabiInvalid.
// steepest: the steepest admissible plane (degrees; -1000: 90 + α), up to
// which a search without a given upper bound goes on when its largest force
// lies on the whole-degree bound it starts from. made: every trial the
// search worked, with or without a wedge (its passes, the probes of the
// ground's endless stretch, the search between the rows), added to and never
// cleared, so that a record used for several searches holds them all.
struct KusabiSearch {
  double upper = -1000, lower = -1000;
  double steepest = -1000;
  // The flattest slip angle the search may try (degrees); -1000: φ − θ,
  // below which a single block's weight no longer drives it down its plane.
  // The wedge on a cut face goes down to the horizontal: its block on the
  // cut face drives the block below it, however flat that one's plane.
  double flattest = -1000;
  int32_t count = 0;
  KusabiTrials trials = KusabiTrials(2);
  bool invalid = false;
  int64_t made = 0;
  // The trials of the last pass left out because their blocks cannot stand
  // (kKusabiCannotStand).
  int32_t cannotStand = 0;
  // A wedge on a cut face apart from the heel: the cut face from its foot to
  // its top, where it meets the ground. Its planes are then taken by where
  // they meet the cut face, evenly along it from the foot (the horizontal)
  // to the top (the plane to the top), not evenly in their angle: as the
  // face nears the heel, the planes that meet it on its way up crowd within
  // a sliver of angle below its own (the bracket, written back in degrees,
  // is 0 to the angle of the plane to the top).
  std::optional<std::pair<DPoint, DPoint>> alongCutFace = std::nullopt;
};

// The bracket of a search (degrees) on a face at alpha with the friction phi
// under the seismic angle theta (radians): from upper, search.upper where
// given, else the steepest plane the face admits (SteepestSlipDeg up to
// search.steepest, or 90 + α), down to lower, search.lower but no flatter
// than the flattest the search may try (search.flattest, or φ − θ). open:
// no upper was given, so that a search whose largest force lies on it goes
// on up to steepest.
struct KusabiBracket {
  double upper = 0, lower = 0, steepest = 0;
  bool open = false;
};
KusabiBracket KusabiBracketOf(const KusabiSearch& search, double alpha, double phi, double theta);
// Every slip angle (degrees) that search may try on a face at alpha with the
// friction phi under the seismic angle theta (radians): from its bracket's
// lower end up to its upper end, or where that is open up to the vertical,
// which no search passes (it goes on at most to its steepest plane, 90° or
// less). What a bound of the search's wedges covers (wedge_bound_most.cpp).
KusabiAngleRange KusabiSearchedAngles(const KusabiSearch& search, double alpha, double phi,
                                      double theta);

// A search whose force grows without bound as its slip plane nears the back
// ground's endless last stretch, steeper than the flattest plane searched.
inline constexpr int16_t kKusabiSearchEndless = 2;
// A search whose slip angles reach a pole of the force polygon (CKusabiRes::
// pole): next to it the thrust has no bound.
inline constexpr int16_t kKusabiSearchPole = 3;

// A search finds a larger force between its rows than on them only when it
// is larger by this much (kN/m); the tables print the forces to 0.001.
inline constexpr double kKusabiRefineGain = 0.001;

// Whether the slip planes searched from search.lower (degrees) up have no
// largest force against the back ground pts[0..n-1]'s endless last stretch:
// its angle (degrees), or nullopt. The stretch bounds the search when it
// rises at search.lower or more (compared exactly, to the rounding of the
// angles) and no cut face stops the planes that meet it some 20 and 40 km
// out: the planes just steeper than it leave the ground ever further out.
// There is then a largest force only where the search's largest lies above
// its flattest plane with a wedge (atFlattest false) and the force falls
// toward the stretch (from the first of those planes to the second, both
// with a wedge); otherwise the largest force lies against the stretch, where
// no plane attains it. The planes it tries count in search.made.
std::optional<double> KusabiEndlessRise(const KusabiSoil& soil, int n, const DPoint* pts,
                                        const CKusabiRes& w, KusabiSearch& search, bool atFlattest);

// Slip-angle search over the search's bracket (KusabiBracketOf), which
// reaches down to φ − θ, or to its flattest where one is given (the wedges on
// a cut face go down to the horizontal): a pass of 1° (sixtieths of the cut
// face along a cut face, KusabiSearch::alongCutFace), one of tenths of two
// of its steps around its largest force, and a search between the rows next
// to the largest force of the last pass, whose plane joins the trials when
// its force is larger by kKusabiRefineGain. 0 with w = the wedge of the
// largest Pa (w.largestAtFlattest where it lies on the lower bound,
// w.standingEdge where on the last plane whose blocks stand) and
// search.trials/count = the last pass; 1 when no trial of the last pass had
// a wedge (count then as it was; w.unreachedRise set where the ground's
// endless stretch is why); kKusabiSearchPole when the bracket reaches a pole
// of the force polygon (KusabiReachesPole, or a cut-face part's divisor that
// is not positive): w is then the largest trial found (if any), with pole
// and poleOmega set; kKusabiSearchEndless when there is no largest force
// against the ground's endless stretch (KusabiEndlessRise): w is then the
// largest trial found, with endlessRise set. The trials are those of the
// last pass in either case.
int16_t SearchOmega(const KusabiSoil& soil, int n, const DPoint* pts, CKusabiRes& w,
                    KusabiSearch& search);

// Sorts trials 0..count-1 by slip angle and writes them to path (nothing when
// count is 0). With release the list is emptied. False when writing failed.
bool SaveKusabiFile(const std::string& path, int32_t& count, KusabiTrials& trials, bool release);

}  // namespace norva
