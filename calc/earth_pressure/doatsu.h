#pragma once
// Earth pressure of a document's load cases and check sections: the Coulomb
// routines and the trial-wedge drivers over the document, its load cases and
// its result records.
//
// Every routine returns an StabStatus. A failed status means the load case (or
// section) has no earth pressure: the outputs are then 0 and must not be used
// as a result; the caller marks the case and tells the user the reason.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/case_scope.h"
#include "calc/earth_pressure/ep_common.h"
#include "calc/earth_pressure/kusabi.h"
#include "document/ant_res.h"
#include "document/outline.h"

namespace norva {

class CDocument;
class CAntRes;
class CKajyuCase;
struct CSecDoatsuRes;

using KusabiPair = std::array<std::shared_ptr<CKusabiRes>, 2>;

// ---- Converted surcharges ------------------------------------------------------
// shift: how far behind the wall's own face top the face ends (a second
// slip plane's top, whose loads start that much nearer; 0 for the wall's).
// A trapezoidal embankment counts above that top only: the part of its slope
// the face's height already reaches into lies in the face's wedge.
double CalcJyousaiQd(const CDocument& doc, int16_t cas, double H, double shift = 0);
// The backfill behind a face of height H: Qw of a trapezoidal one (the height
// H0 of the embankment above the face's top and the virtual distance xw of
// its slope's middle from that top), beta (degrees) of a sloped one.
struct UragomeLoad {
  double Qw = 0, betaDeg = 0, xw = 0, H0 = 0;
};
UragomeLoad CalcUragomeQw(const CDocument& doc, double H, double shift = 0);
// The slope of a trapezoidal embankment from the horizontal (degrees):
// atan(UraH0 / UraX2).
double EmbankmentSlopeDeg(const CDocument& doc);
// A trapezoidal embankment of height H0 above a face's top that the Coulomb
// formula takes as its converted load q_w, in the state of seismic angle
// theta (radians, 0 normal): its slope and φ − θ, and whether the slope is
// the steeper (beyond the tolerance of the angles). Where it is, the soil's
// own largest wedge runs under the slope and takes its weight, which the
// conversion leaves out: it no longer holds. Empty without such an
// embankment above the face.
struct EmbankmentSlope {
  double slopeDeg = 0, boundDeg = 0;
  bool steeper = false;
};
std::optional<EmbankmentSlope> ConvertedEmbankmentSlope(const CDocument& doc, double H0,
                                                        double theta);

// ---- Back ground -------------------------------------------------------------------
// A back-ground outline pts[0..count-1], n the top of the wall's back face in
// it.
struct GroundOutline {
  StabStatus status;
  std::vector<DPoint> pts = std::vector<DPoint>(21);
  int16_t count = 0, n = 0;
};
// The back-ground outline above `level` (MakeUraOutline); a failed status
// when the document's settings give none with a back face. Where the ground
// of a mixed wall starts below the lower wall's back top, the lower
// wall's outline (part 1) runs up its own back to the ground and the surface
// starts there: the upper wall's virtual face is not in it.
GroundOutline BackGroundOutline(const CDocument& doc, double level, const KutaiOutline& wall,
                                int16_t part);

// A face this short or shorter carries no earth pressure: the back ground
// meets its lower end (1 µm, far below the inputs' millimetre).
inline constexpr double kEpFaceTol = 1e-6;
// The level where the back ground starts against the wall: the crest's back
// lowered by UraHd.
double BackGroundLevel(const CDocument& doc, const KutaiOutline& wall);
// The mixed lower wall's face above the level y with the ground at `ground`:
// h1 its own back from y up to its top or to the ground where that
// is lower, h2 the soil above its top on the upper wall's virtual face (0
// when the ground does not reach the top).
struct MxwLowerFace {
  double h1 = 0, h2 = 0;
};
MxwLowerFace MxwLowerFaceOf(const KutaiOutline& wall, double y, double ground);
// The height of the wall part's own back that the back ground loads above
// the level y: from y up to the ground; the upper wall of a mixed wall (part
// 0) from its back foot where that lies higher, the lower wall (part 1)
// only up to its top (MxwLowerFace h1). Zero or less: the part carries no
// earth pressure above y. part is read for the mixed wall only.
double LoadedFaceHeight(const CDocument& doc, const KutaiOutline& wall, int16_t part, double y);
// How the back ground meets a wall part's face above the level y
// (GroundReach, document/ant_res.h; a ground below the base is refused with
// GroundBelowBaseReason).
GroundReach GroundReachOf(const CDocument& doc, const KutaiOutline& wall, int16_t part, double y);
// The refusal of a ground below the base: the drop that passes the back's
// height and the height it must not pass.
std::string GroundBelowBaseReason(const CDocument& doc, const KutaiOutline& wall);

// The wedge whose angles give the components: the first of the pair that
// was computed (both carry the same back-face and wall-friction angles), or
// null.
const CKusabiRes* AngleWedge(const KusabiPair& K);

// ---- Coulomb ----------------------------------------------------------------------
// The face a Coulomb pressure acts on: its height H above its lower end
// (x0, y0), and the water hw above that end (not above 0, not yet limited to H).
struct CoulombFace {
  double H = 0, hw = 0, x0 = 0, y0 = 0;
};
// The whole back face pts[0..n] with the water level wl, the face above the
// level `base`.
CoulombFace CoulombFaceOf(const std::vector<DPoint>& pts, int16_t n, double wl, double base);
// The upper wall of a mixed wall: the last segment n-1..n.
CoulombFace CoulombFaceMxw(const std::vector<DPoint>& pts, int16_t n, double wl);
// The load of the Coulomb formulas on that face: its coefficient, the
// surcharges and the backfill's unit weights.
struct CoulombLoad;
CoulombLoad CoulombLoadOf(const CDocument& doc, const CoulombFace& face, double alpha, double Qd,
                          double Qw, double Ka);
// The seismic coefficient and angle of a state: SeismicCoefficient and
// SeismicAngle, document/back_face.h.

// What one earth-pressure driver works on: load case cas in state `state`
// with the water level wl behind the wall, the back ground pts[0..count-1]
// above the level `base` (0: the whole wall, else a check section), n the top
// of its back face. mode 0 is the whole wall, 1 a check section (the wedges'
// trial-file key). alphaURad and PaU are the upper wall's thrust a mixed
// wall's lower wall carries. With held set the Coulomb formula takes its Ka,
// Qd and Qw instead of solving them. With keepTrials the result hands back
// the trial file of each wedge it searched (KusabiTrialFile), which the run
// that keeps the wedges writes (SaveKusabiTrials); without, none is handed
// back and the wedges own no trial file (empty TempFile): for runs whose
// wedges are replaced before anyone can read their trials.
struct EpDriverInput {
  const KutaiOutline& wall;
  const std::vector<DPoint>& pts;
  int16_t count = 0;
  int16_t n = 0;
  int32_t cas = 0;
  int16_t state = 0;
  double wl = 0;
  double base = 0;
  int16_t mode = 0;
  double alphaURad = 0, PaU = 0;
  std::optional<HeldCoefficients> held = std::nullopt;
  bool keepTrials = true;
  // A second slip plane in place of the wall's back face (pts[0..n] then
  // runs up the plane): the friction on it (empty: the state's wall
  // friction), and the x of the wall's own face top the surface loads are
  // placed from (empty: pts[n]). A load on the ground before pts[n] lies on
  // the soil the plane carries, not on the wedge.
  std::optional<double> deltaDeg = std::nullopt;
  std::optional<double> loadsFrom = std::nullopt;
};

// A searched wedge's trial file, for the run that keeps the wedge to write
// (SaveKusabiTrials): the wedge that will own it, the key it is registered
// under (KusabiKey), and what it holds: the trials of the search's last pass
// (search.trials, search.count), or where the user fixed the slip angle a copy
// of the file of the earlier wedge `earlier` (null for a searched angle).
struct KusabiTrialFile {
  std::string key;
  std::shared_ptr<CKusabiRes> wedge;
  std::shared_ptr<CKusabiRes> earlier;
  KusabiSearch search;
};
using KusabiTrialFiles = std::vector<KusabiTrialFile>;

// Writes the files in order, each a new work file registered with the
// document under its key (CDocument::AddTempFile), which becomes its wedge's
// TempFile: the trials sorted by slip angle (SaveKusabiFile), or the earlier
// wedge's file copied (none there: the file stays empty). A file that cannot
// be made leaves its wedge without one. files is emptied. Returns st, with
// kEpReasonTrialFile as its reason when st is ok and a file could not be made
// or written.
StabStatus SaveKusabiTrials(CDocument& doc, KusabiTrialFiles& files, StabStatus st);

// The resultant Pa of a driver and its point of action (x, y); 0 when the
// status fails.
struct EpDriverResult {
  StabStatus status;
  double Pa = 0, x = 0, y = 0;
  // The large-block blend (CalcKusabiOogata): the guideline's distance d1,
  // where the natural ground stops mattering (the embankment wedge's reach
  // beyond the cut face's line through the heel); 0 without one.
  double d1 = 0;
  // The mixed lower wall (CalcKusabiMxwLower): the height h1 of its back and
  // h2 of the soil above it, which place its thrust (MxwLowerThrustHeight).
  double h1 = 0, h2 = 0;
  // The face the point (x, y) was placed on: its height H above its foot
  // (x0, y0); 0 where the driver formed no face.
  double H = 0, x0 = 0, y0 = 0;
  // The large-block blend (CalcKusabiOogata): the distance d from the heel
  // to the natural ground it blends with, once the back face is known, and
  // whether Pa is the blend of the two wedges (OogataBlends, the wedge at
  // the heel formed) rather than one of them alone.
  double dist = 0;
  bool blended = false;
  // A cut back ground's pair (CalcKusabiKiri, the mixed wall's parts):
  // whether the cut face the wedges were placed against stands apart from
  // the heel (empty before one was placed), and whether the backfill's own
  // wedge gave Pa; under the large-block guideline without a d1, whether
  // the embankment wedge gave Pa, the larger of the two (OogataTakesPa1).
  std::optional<bool> cutFaceApart{};
  bool backfill = false;
  // A cut face through the heel: of its two wedges, the single plane along it
  // and the limit of the wedge of two parts (CKusabiRes::twoPartsAtHeel),
  // the one K[0] did not take; null elsewhere.
  std::shared_ptr<CKusabiRes> heelOther{};
  // A cut face apart from the heel nearer than where the face through the
  // heel meets the ground (HeelCarry::faceTopDistance, not d1 above): the
  // thrust with the face through the heel carried into its distance (Pa is
  // then the carry's).
  std::optional<HeelCarry> carry{};
  // The trial files of the wedges it stored (keepTrials), whatever the status.
  KusabiTrialFiles trials{};
};

// The Coulomb resultant with the surcharges and the coefficient it took and
// the back-face angle (FaceAlpha).
struct CoulombResult {
  StabStatus status;
  double Qd = 0, Qw = 0, Ka = 0, Pa = 0, x = 0, y = 0, alphaRad = 0;
  // The backfill slope Ka took, the trapezoid's virtual distance and its
  // height above the face's top (m).
  double betaDeg = 0, xw = 0, H0 = 0;
  // The face the formula took, formed once it has a height and an angle (a
  // failed formula keeps it); the seismic angle; the wall friction angle of
  // the state and the one the coefficient took, phi where the backfill is
  // steeper.
  bool formed = false;
  CoulombFace face;
  double thetaRad = 0, deltaDeg = 0, deltaKaDeg = 0;
};

// The back face pts[0..n] above in.base.
CoulombResult CalcCoulomb(const CDocument& doc, const EpDriverInput& in);
// Upper wall of the mixed wall: the last segment n-1..n at the back-face
// angle alpha.
CoulombResult CalcCoulombMxw(const CDocument& doc, const EpDriverInput& in, double alpha);

// A family of faces the Coulomb formula takes in place of the wall's own back
// face (the second slip planes of a stretch of angles): their angles α, their
// heights H and how far behind the wall's own face top their tops lie (the
// shift of CalcJyousaiQd), each from its least to its largest.
struct CoulombFamily {
  ValueRange alpha, height, shift;
};
// The least and the largest thrust CalcCoulomb finds on a face of the family
// f, wherever it finds one, for the case, state and water of `in` (its points
// are not read), and how far up the face it acts, a share of the face's
// height (within CoulombPointShare's). Empty where no bound is shown: held
// coefficients, a load or unit weight below 0, a divisor of Ka that may
// vanish (CoulombKaRange).
struct CoulombFamilyRange {
  ValueRange thrust, share;
};
std::optional<CoulombFamilyRange> CoulombThrustRange(const CDocument& doc, const EpDriverInput& in,
                                                     const CoulombFamily& f);
// How far up its face CalcCoulomb's thrust acts in case cas, as a share of
// the face's height: between a third and a half, from 0 where the submerged
// unit weight exceeds the wet one. Empty where a load or unit weight is
// below 0.
std::optional<ValueRange> CoulombPointShare(const CDocument& doc, int16_t cas);

// Where the Coulomb formula took a trapezoidal embankment steeper than φ − θ
// of the state as its converted load (ConvertedEmbankmentSlope; H0 its
// height above the face's top): the slope and the thrust the trial wedge
// puts on the same face of the back ground `in` in the same state
// (CalcEmbankmentWedge; its wedges keep no trial files). Empty otherwise.
// part: the wall part whose face it is (a mixed wall's upper wall, 0).
std::optional<SteepEmbankment> SteepEmbankmentOf(const CDocument& doc, const EpDriverInput& in,
                                                 double H0, int16_t part);

// Angle of a Coulomb resultant from the horizontal: the wall friction angle
// of the state plus the back-face angle alpha (radians).
double CoulombPsi(const CDocument& doc, int16_t state, double alpha);

// ---- Resultants ------------------------------------------------------------------
// Components of Pa at the angle psi from the horizontal, or all horizontal.
struct EpComponents {
  double PH = 0, PV = 0;
};
EpComponents EarthPressureComponents(double Pa, double psi, bool horizontal);
// The thrust Pa with those components, acting at `at`.
EpThrust EpThrustAt(double Pa, double psi, bool horizontal, const DPoint& at);
// Whether a case's earth pressure on the whole wall (not a mixed wall's) is
// taken wholly horizontal: under the line-of-thrust check.
bool EpTakenHorizontal(const CDocument& doc);
// What the run chooses for the earth pressure of wall part `part` (0; 1 the
// lower wall of a mixed wall): the lower wall takes trial wedges in either
// method, by its back ground; a cut under the large-block guideline the
// blend, except on a mixed wall, whose upper wall takes the cut-face and
// backfill wedges as a single wall does; the sums take the thrust wholly
// horizontal on the upper wall and under the line of thrust
// (EpTakenHorizontal). Each case's record keeps it (EpRecord::chosen), the
// drivers, the second slip plane and the check sections take it, and the
// report reads it.
EpChoice EpChoiceOf(const CDocument& doc, int16_t part);

// Resultant above a check section from the whole wall's coefficient Ka: the
// triangle gam Ka z over the height H above the section.
double BackCalculatedPa(double Ka, double gam, double H);

// ---- Trial wedge ------------------------------------------------------------------
KusabiSoil SoilOf(const CDocument& doc);
int16_t CalcKusabiPa(const CDocument& doc, int16_t n, const std::vector<DPoint>& pts,
                     CKusabiRes& w);

// Strip loads of the case behind x0 (vehicle, crowd, snow, residential):
// count of them, each its intensity `load` from xs to xe. Snow, and under the
// Coulomb formula (a mixed wall's lower wedge) every load, reaches without
// end: xe = xs + 99999.
struct KusabiLoads {
  int16_t count = 0;
  std::array<double, 11> load{}, xs{}, xe{};
  std::array<int16_t, 11> kind{};  // 0 vehicle, 1 crowd, 2 snow, 3 residential
};
KusabiLoads GetKusabiLoads(const CDocument& doc, int16_t cas, double x0);

// Why a search reached a pole of its force polygon (CKusabiRes::pole): the
// divisor and where it vanishes, and the angles whose sum must stay below
// 90° (lowerWall: the face is the mixed wall's lower wall α2); for the
// cut-face part, its angles and the friction dk between the parts (radians).
std::string KusabiPoleReason(const CKusabiRes& w, double dk, bool lowerWall);

// Trial file key: "KUSABI" + mode + suffix + case.
std::string KusabiKey(int16_t mode, const std::string& suffix, int32_t cas);

// A stored wedge whose search (or single trial at the user's angle) found no
// wedge keeps no force: its fPa is kNullBox, and the rest tells why. Why, by
// what the record holds: the planes tried, fMinOmg..fMaxOmg (degrees; at the
// user's angle fChgOmg alone), and fCrossX, -1000 when none of them reached
// the ground (a cut-face wedge: the cut face below the ground).
enum class KusabiNoWedge {
  kNoPlane,        // the range holds no plane: its upper bound lies below its lower
  kCutFaceBeyond,  // a cut-face wedge: no plane at or above the lower bound reaches
                   // the cut face below the ground (the plane to its top is flatter)
  kNotReached,     // no plane tried reached the ground (the cut face below it)
  kNoBalance,      // planes tried reached it, but no force polygon closed
  kCannotStand,    // a wedge on a cut face: the wedges tried cannot stand, a face
                   // of a block would need tension (CKusabiRes::cannotStand)
};
struct KusabiNoWedgeCause {
  KusabiNoWedge kind = KusabiNoWedge::kNoPlane;
  bool cutFace = false;         // the wedge slides on the cut face apart from the heel
  bool fixed = false;           // a single trial at the user's angle (lower = upper)
  double lower = 0, upper = 0;  // degrees
  // kNotReached by a search: the angle (degrees) of the ground's endless
  // last stretch, which rises at the lower bound or more and more steeply
  // than the upper (CKusabiRes::unreachedRise); empty for any other cause.
  std::optional<double> groundRise;
};
// Whether k is a wedge the calculation worked out that formed none: it has
// no force (a search whose force grows without bound toward the ground has
// one, the largest it found; one that reached a pole has none, but is not
// such a wedge either). A record never worked out is not such a wedge.
bool KusabiNoForce(const CKusabiRes& k);
// Why a worked-out wedge has no force; empty for one that has, or for a
// record never worked out.
std::optional<KusabiNoWedgeCause> KusabiNoWedgeCauseOf(const CKusabiRes& k);
// The cause in words (a sentence, as the reasons are written), and the
// reason the case gives for it: kEpReasonNoWedge and the cause.
std::string KusabiNoWedgeCauseText(const KusabiNoWedgeCause& c);
std::string KusabiNoWedgeReason(const KusabiNoWedgeCause& c);
// A cut-face wedge apart from the heel that no slip plane reaches below the
// ground: the backfill's own wedge is then the earth pressure, whichever
// wedge the method adopts.
bool KusabiCutFaceBeyondReach(const CKusabiRes& k);
// Whether the backfill's own wedge k1 (the planes steeper than the plane to
// the cut face's top, which leave the ground before they reach the cut face)
// gives the earth pressure of a cut back ground rather than the cut-face
// wedge k0: it formed, and k0 formed none or a smaller force (a tie keeps the
// cut-face wedge). Either method takes the larger of the two.
bool KusabiBackfillGoverns(const CKusabiRes* k0, const CKusabiRes* k1);

// The wedge drivers: K (holder) brings the wedges of the earlier calculation
// (a fixed slip angle, a trial file to reuse) and receives the new ones.
// Embankment back ground (block, gravity, leaning wall).
EpDriverResult CalcKusabiMori(const CDocument& doc, const EpDriverInput& in,
                              std::shared_ptr<CKusabiRes>& holder);
// Cut back ground outside the large-block guideline.
EpDriverResult CalcKusabiKiri(const CDocument& doc, const EpDriverInput& in, KusabiPair& K);
// Cut back ground under the large-block guideline: the blend of two wedges.
// K[1], the wedge at the heel, stays empty where it forms none; the case is
// then refused only where the blend needs it (OogataBlends), naming the
// cut face's distance that mends it.
EpDriverResult CalcKusabiOogata(const CDocument& doc, const EpDriverInput& in, KusabiPair& K);
// The driver of a single wall's wedge mechanism (any but kCoulomb): the
// embankment's wedge alone (K[1] emptied), the cut's pair or the large-block
// blend.
EpDriverResult CalcWedgeMechanism(const CDocument& doc, EpMechanism mechanism,
                                  const EpDriverInput& in, KusabiPair& K);
// The cut face's angle ε with the horizontal (radians) from its gradient
// 1 : KiriN: π/2 − atan(KiriN).
double CutFaceAngle(const CDocument& doc);

// The start of the pressure face a cut face's distance d is measured from,
// as the lines about it name it: the wall's heel; the lower end of the
// pressure face, where that starts in front of the heel (a block wall's
// footing, a leaning wall's heel step) or above it (a mixed wall's faces);
// at a member check's section, the wall's back there.
enum class PressureFaceStart { kHeel, kFaceFoot, kSectionBack };
// The start as the run found it (PressureFaceStartsAtHeel, which
// HeelCarry::startAtHeel keeps): the heel or the face's lower end.
inline PressureFaceStart PressureFaceStartOf(bool atHeel) {
  return atHeel ? PressureFaceStart::kHeel : PressureFaceStart::kFaceFoot;
}
// Its name in a sentence, in the order of the starts above.
inline const char* PressureFaceStartName(PressureFaceStart s) {
  static constexpr const char* kNames[] = {"擁壁かかと", "土圧作用面の下端", "断面位置の壁背面"};
  return kNames[static_cast<int>(s)];
}
// What a slip line from the start runs from, said short: 「かかと」 from the
// heel, 「下端」 from any other start.
inline const char* PressureFaceStartShortName(PressureFaceStart s) {
  return s == PressureFaceStart::kHeel ? "かかと" : "下端";
}
// The blend itself: Pa0 at d = 0 rising to Pa1 at d = d1 and beyond; without
// a d1 the larger of the two (OogataTakesPa1).
double OogataBlend(double Pa0, double Pa1, double d, double d1);
// Whether the blend lies between the two wedges (d1 set and d short of it);
// otherwise it is Pa0 (no d1) or Pa1.
bool OogataBlends(double d, double d1);
// Whether the blend, where it does not blend, takes the embankment wedge's
// Pa1: beyond d1, and without a d1 (no distance to scale by, both wedges
// stand) where Pa1 is the larger; a tie takes Pa0. A wedge at the heel that
// forms none leaves Pa1 wherever the blend does not blend.
bool OogataTakesPa1(double Pa0, double Pa1, double d, double d1);

// Mixed wall: upper wall (last segment of pts) and lower wall with the upper
// wall's thrust.
EpDriverResult CalcKusabiMxwUpper(const CDocument& doc, const EpDriverInput& in, KusabiPair& K);
// The trial wedge in the back ground of `in` as an embankment, whatever the
// document's back ground: CalcKusabiMori, on the upper wall of a mixed wall
// (upper) its embankment wedge as CalcKusabiMxwUpper searches it. What the
// trial wedge gives where the Coulomb formula (which knows no cut face)
// took the ground.
EpDriverResult CalcEmbankmentWedge(const CDocument& doc, const EpDriverInput& in, bool upper,
                                   KusabiPair& K);
EpDriverResult CalcKusabiMxwLower(const CDocument& doc, const EpDriverInput& in, KusabiPair& K);
// The height of the lower wall's thrust above the foot of its back face: the
// pressure grows linearly over the lower wall's height h1 from the load of
// the h2 of soil above it, (3·h2 + h1)·(h1/3) / (h1 + 2·h2); 0 when the
// divisor is 0.
double MxwLowerThrustHeight(double h1, double h2);

// ---- Load case and check section ------------------------------------------------
// The water levels a load case takes in state st: 0, 0 unless both the
// document and the case consider water (CaseTakesWater, document/load_case.h).
struct CaseWaterLevels {
  double front = 0, back = 0;
};
CaseWaterLevels CaseWaterLevelsOf(const CDocument& doc, const CKajyuCase& cs, int16_t state);

// The earth pressure of load case cas in state `state` with the water level
// wl behind the wall; a mixed wall's part 0 is the upper wall, 1 the lower
// wall. A quiet run (the water-level search's, which the full run replaces
// before anything reads it) leaves out the steep embankment's trial wedge,
// which only the report and the messages read. keepTrials: as for
// EpDriverInput.
struct DoatsuCaseInput {
  const KutaiOutline& wall;
  int32_t cas = 0;
  int16_t state = 0;
  double wl = 0;
  int16_t part = 0;
  CaseScope scope = CaseScope::kFull;
  bool keepTrials = true;
};
// The thrust the upper wall of a mixed wall hands to the lower wall: its
// angle alpha (radians) and resultant Pa.
struct UpperWallHandover {
  double alpha = 0, Pa = 0;
};
// The outcome of a case's earth pressure, which it stores in the case's
// result r: its status, and the trial files of the wedges r now holds, for
// the run to write (SaveKusabiTrials; none without keepTrials). A case that
// fails keeps the status's reason in r.Ep.reason.
struct DoatsuCaseResult {
  StabStatus status;
  KusabiTrialFiles trials{};
  explicit operator bool() const { return status.ok; }
};
DoatsuCaseResult CalcDoatsuCase(const CDocument& doc, const DoatsuCaseInput& in, CAntRes& r);
// The run's step after a case's earth pressure: writes its trial files
// (SaveKusabiTrials) and returns its status.
StabStatus SaveKusabiTrials(CDocument& doc, DoatsuCaseResult e);
// Part 0 stores the upper wall's thrust in upper (Pa 0 when it fails), part 1
// carries it.
DoatsuCaseResult CalcDoatsuCaseMxw(const CDocument& doc, const DoatsuCaseInput& in,
                                   UpperWallHandover& upper, CAntRes& r);
// The angle the upper wall's thrust bears on the lower wall at, as
// CalcDoatsuCaseMxw hands it on from the upper wall's result `upper`: the
// back face of the upper wall's wedge, or with the Coulomb formula the upper
// wall's own back face. Empty when the result has no wedge or the
// face no height.
std::optional<double> MxwUpperThrustAngle(const CDocument& doc, const KutaiOutline& wall,
                                          const CAntRes& upper);
// The angle from the vertical of the upper wall's own back face, from its
// back foot up to the crest's back: the face its earth pressure bears on
// (the soil between it and the line from the lower wall's back top to the
// crest's back stands on the lower wall). Empty for a face of no height.
std::optional<double> UpperWallBackFaceAngle(const KutaiOutline& wall);

// rec (may be null) receives what the stem chapter sets out: the method,
// the resultant with its angles, the Coulomb diagram or the wedges (whose
// trial files the result then hands back); a section that bears none leaves
// it kNone.
// The section at height y of load case cas in state `state`, water level wl
// behind the wall; thrust 1 takes the pressure wholly horizontal (the line of
// thrust). Mixed wall: part 0 the upper wall, 1 the lower wall carrying the
// upper wall's thrust PaU at alphaURad. held: the Coulomb formula's coefficient
// and surcharges taken as they are (EpDriverInput).
struct SecDoatsuInput {
  const KutaiOutline& wall;
  int32_t cas = 0;
  int16_t state = 0;
  double wl = 0;
  double y = 0;
  int16_t thrust = 0;
  int16_t part = 0;
  double alphaURad = 0, PaU = 0;
  std::optional<HeldCoefficients> held = std::nullopt;
};
// The components of the pressure above the section and their moments about
// the reference point of the section; 0 when the status fails. With rec, the
// trial files of the wedges rec keeps, for the run to write
// (SaveKusabiTrials).
struct SecDoatsuResult {
  StabStatus status;
  double PV = 0, PH = 0, MV = 0, MH = 0;
  KusabiTrialFiles trials{};
  explicit operator bool() const { return status.ok; }
};
SecDoatsuResult CalcSecDoatsu(const CDocument& doc, const SecDoatsuInput& in,
                              CSecDoatsuRes* rec = nullptr);
SecDoatsuResult CalcSecDoatsuMxw(const CDocument& doc, const SecDoatsuInput& in,
                                 CSecDoatsuRes* rec = nullptr);

}  // namespace norva
