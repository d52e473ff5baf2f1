#pragma once
// Result of the stability calculation for one wall part and load case, and
// the points of the critical water-level search of one case.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/base_form.h"
#include "document/keyed_base.h"
#include "document/kusabi_res.h"
#include "document/weight.h"

namespace norva {

// One level of the line of thrust: X the resultant of the forces above it
// from the crest centre (positive toward the front), y its height above the
// base of the masonry, V, Mr and Mo the sums of those forces.
struct ThrustLineLevel {
  double X = 0, y = 0, V = 0, Mr = 0, Mo = 0;
};

// What the line-of-thrust check worked with, as its chapter prints it: the
// base section's geometry (Xh = H·cotθ0 + b·cosecθ0/2 − d, Xd = H·cotθ0 +
// b·cosecθ0/6), the sums of its force table and d = (Mr − Mo)/V, and the
// line's levels from the base up (those that could be computed), ended by
// the crest centre when nothing acts above the top level.
struct ThrustLineRecord {
  bool stored = false;
  double H = 0, b = 0, theta0Rad = 0;
  double V = 0, Hsum = 0, Mr = 0, Mo = 0, d = 0;
  std::vector<ThrustLineLevel> levels;
  bool topCentre = false;
  // Section-force sums formed since the check began (the base, its trial
  // heights, the levels of the line): for the benchmark and the tests.
  int64_t sectionForces = 0;
  // Where the critical-height search found no height because a trial height
  // could not be calculated: that height (m) and why, in the calculation's
  // words without its advice on the inputs (the trial is not the user's
  // wall); empty reason otherwise.
  double haTrialH = 0;
  std::string haReason;
  // Whether the critical-height search went up from the wall's height (its
  // line of thrust inside the middle third) rather than down.
  bool haRising = false;
};

// How the run works the earth pressure of a wall part out.
enum class EpMechanism : int16_t {
  kCoulomb,          // the Coulomb formula
  kWedgeEmbankment,  // the trial wedge in the embankment
  kWedgeCut,         // behind a cut: the wedge on the cut face and the backfill's own, the larger
  kWedgeLargeBlock,  // behind a cut, large-block guideline: the two blended by the distance d
};

// What the run chooses for the earth pressure of a wall part before it works
// a case out (the same for every case of the part): its mechanism, and
// whether the stability sums take the thrust wholly horizontal (P_V left
// out), as on a wall checked by the line of thrust and on the upper wall of
// a mixed wall.
struct EpChoice {
  EpMechanism mechanism = EpMechanism::kCoulomb;
  bool horizontal = false;
};

// How the back ground meets a wall part's face above a level: kLoaded, the
// face carries earth pressure; kNone, the ground starts at or below the
// face's lower end (but not below the base): no earth pressure and nothing
// to compute; kBelowBase, the ground starts below the wall's base, which no
// wall retains: the case is refused. A wall whose back has no height above
// the base, or a drop not entered, is left to the calculation's other
// checks: kLoaded.
enum class GroundReach { kLoaded, kNone, kBelowBase };

// A trapezoidal embankment that the Coulomb formula took as its converted
// load q_w = γ·H0·I_w although its slope is steeper than φ − θ of the state
// (θ 0 in the normal state): the soil's own largest wedge then runs under
// the slope and takes its weight, and the conversion no longer holds. Its
// slope and φ − θ (degrees), and beside them the thrust of the trial wedge
// on the same face in the same state (kN/m; empty where it forms none) with
// its slip angle (degrees).
struct SteepEmbankment {
  double slopeDeg = 0, boundDeg = 0;
  std::optional<double> wedgePa;
  double wedgeOmegaDeg = 0;
};

// An earth pressure's resultant as the stability sums take it: Pa (kN/m), its
// horizontal and vertical components Pah and Pav (Pah = Pa where the thrust
// is taken wholly horizontal, Pav then 0), and its point of action (Pax, Pay)
// in the outline's frame (m).
struct EpThrust {
  double Pa = 0, Pah = 0, Pav = 0, Pax = 0, Pay = 0;
};

// What a case's earth pressure was worked out on, as its chapter sets it
// out, so the chapter prints these and works none of them out again: the
// state and its seismic terms, the face the pressure acts on and the toe its
// point of action is measured from, or why there is no pressure; and the
// face's own terms, its coefficient, surcharges and thrust. Every run of the
// case starts it afresh (CAntRes::StartEp); a case the run did not reach
// keeps it empty (all 0).
struct EpRecord {
  // What the run chose for the part (EpChoiceOf) and where the back ground
  // meets it: set first, so a case whose pressure failed keeps them too.
  std::optional<EpChoice> chosen;
  std::optional<GroundReach> reach;
  int16_t state = 0;  // the earth-pressure state taken: 0 normal, 1 seismic
  double kh = 0;      // the design horizontal seismic coefficient of the state (0 normal)
  // The seismic angle atan(kh) the pressure took.
  double thetaRad = 0;
  // The face: formed once the Coulomb formula has its height and back-face
  // angle, or with the point of action a wedge placed on it.
  bool formed = false;
  double H = 0;           // its height above its foot (m)
  double x0 = 0, y0 = 0;  // its foot, the lower end, in the outline's frame (m)
  // The Coulomb formula: the water above the foot, within 0..H (m); the back
  // face from the vertical (FaceAlpha); the wall friction angle of the state
  // and the one the coefficient took, φ where the backfill is steeper than φ.
  double hw = 0, alphaRad = 0, deltaDeg = 0, deltaKaDeg = 0;
  // The toe B and the point of action are measured from: the outline's
  // origin; for a mixed wall's upper wall the front of the base it is
  // checked on.
  double toeX = 0, toeY = 0;
  // The large-block blend: the distance d from the foot of the pressure
  // face (x0, where its wedges start) to the natural ground it took (m),
  // and whether it blended its two wedges (the natural ground nearer than
  // d1 and the wedge at the heel formed), else it took one of them alone.
  double dist = 0;
  bool blended = false;
  // A cut back ground's pair of wedges: whether the cut face the wedges were
  // placed against stands apart from the heel (empty where the run placed
  // none), and whether the backfill's own wedge gave the pressure, its force
  // the larger (else the wedge on the cut face, or none); under the
  // large-block guideline, whether its blend without a d1 took the
  // embankment wedge, the larger (else the wedge at the heel).
  std::optional<bool> cutFaceApart;
  bool backfillGoverns = false;
  // A cut face through the heel: of the two wedges on it, the single plane
  // along it and the limit of the wedge of two parts (CKusabiRes::
  // twoPartsAtHeel), the one that did not give the cut-face wedge
  // (Kusabi(0)), worked beside it; null elsewhere.
  std::shared_ptr<CKusabiRes> heelOther;
  // A cut face apart from the start of the face, whose thrust with the face
  // through that start was carried into its distance; empty elsewhere.
  std::optional<HeelCarry> carry;
  // The Coulomb formula's embankment where it is steeper than φ − θ.
  std::optional<SteepEmbankment> steepEmbankment;
  // Why the earth pressure was not worked out, in the calculation's words
  // (the reason the run gave the user); empty when it was, or when the run
  // did not reach the case.
  std::string reason;

  // The face's own terms, set where the run's mechanism reaches them.
  //
  // The thrust on the face as the case's mechanism gave it
  // (CAntRes::FaceThrust): all 0 where the case has no earth pressure.
  EpThrust thrust;
  double Ka = 0;
  double D1 = 0;
  // The lower wall of a mixed wall: the heights that placed its thrust (the
  // wedge's point of action), its own back (printed H₂) and the soil above
  // its top on the upper wall's virtual face (printed H₁).
  double LowerBackH = 0;
  double SoilAboveH = 0;
  double Qd = 0;
  double Qw = 0;
  // The Coulomb coefficient's backfill slope i (degrees) and the virtual
  // distance of a trapezoidal embankment's load.
  double UraBetaDeg = 0;
  double UraXw = 0;
};

// One force of the stability sums: V at x, H at y (outline coordinates).
struct ForceItem {
  double V = 0, x = 0, H = 0, y = 0;
};

// A surface load the soil on the back face carries: its kind (0 vehicle, 1
// crowd, 2 snow, 3 residential), intensity q (kN/m2) from xs to xe.
struct PlaneLoad {
  int16_t kind = 0;
  double q = 0, xs = 0, xe = 0;
};

// The sliding check of one mechanism of a case as the run's steps work it:
// the sums on the base (SgmV, SgmH), the resistance Hu (the sliding
// chapter's numerator) and the resultant's distance D from the toe on the
// base B. Where its safety cannot be formed, why, in the calculation's words
// (the step that refused it). summed: the sums were formed (else all 0).
// base: the sliding variant the check took, as the case's own record keeps
// it (CAntRes::Base).
struct PlaneSliding {
  bool summed = false, formed = false;
  double SgmV = 0, SgmH = 0, Hu = 0, D = 0, Breadth = 0;
  std::string why;
  BaseForm base;
};

// The second slip plane of a case. Where the back face leans over the heel
// flatter than the plane on which the soil itself slips, the soil may slide
// on a plane through the heel instead: the soil and the loads between the
// face and that plane move with the wall, and the earth pressure acts on the
// plane with the soil's friction φ. Of the planes from the vertical up to
// the face (or up to the top of the wall's back, which no plane may cut),
// the one of the least sliding safety is kept; the mechanism of the lower
// sliding safety governs the case (CAntRes::Governing). Where the plane
// governs, the case's governing thrust (CAntRes::GoverningThrust) is the
// plane's, held here, and the soil and loads are items of its sums. Every run
// of the case starts it afresh (CAntRes::StartSecondPlane: not worked).
struct SecondPlaneRecord {
  bool flatter = false;  // the face is flatter than the second slip plane in the state
  bool worked = false;   // ... and the plane was worked
  std::string why;       // flatter but not worked: why, in the calculation's words
  // Angles: the face from the vertical (FaceAlpha), the ground's slope at the
  // face's top, the second slip plane from the vertical, the flattest plane
  // admitted, the plane kept, the friction on the plane.
  double faceAlphaRad = 0, betaRad = 0, xiRad = 0, psiMaxRad = 0, psiRad = 0, deltaRad = 0;
  // The flattest plane admitted stops short of the face: a flatter one would
  // cut the wall through the point (xCut, yCut) of its back.
  bool cutsBeforeFace = false;
  double xCut = 0, yCut = 0;
  // Some position has a sliding safety (a force pushes the wall along its
  // base): the plane kept is the least's, which may lie at an end of the
  // range searched. Without one no position is the least.
  bool least = false;
  // The plane: its foot (the heel) and its top on the ground; its height.
  double x0 = 0, y0 = 0, xTop = 0, yTop = 0, H = 0;
  // The thrust on the plane kept, at ψ + φ below the horizontal (the one
  // place it is held: CAntRes::GoverningThrust reads it where the plane
  // governs); the Coulomb coefficient where the formula gave it (0 for a
  // wedge).
  EpThrust planeThrust;
  double Ka = 0;
  // The Coulomb formula's surcharges and submerged height over the plane;
  // of a trapezoidal embankment the height above the plane's top and the
  // virtual distance of its slope's middle from that top.
  double Qd = 0, Qw = 0, hw = 0, H0 = 0, Xw = 0;
  // That embankment where it is steeper than φ − θ, with the trial wedge's
  // thrust on the plane (the Coulomb formula's plane only).
  std::optional<SteepEmbankment> steepEmbankment;
  // The wedge whose force is the thrust on the plane (trial wedges); none
  // where the large-block guideline blends two (blended).
  std::shared_ptr<CKusabiRes> wedge;
  bool blended = false;
  // The soil between the face and the plane above and below the water (its
  // polygons, unit weight and seismic coefficient) and the surface loads on
  // it; their forces as the sums take them: soil[0] dry, soil[1] submerged,
  // load the loads.
  std::array<std::shared_ptr<CWeight>, 2> soilPolygon;
  std::vector<PlaneLoad> loads;
  std::array<ForceItem, 2> soil;
  ForceItem load;
  // The sliding safeties compared: the face's and the plane's, and the
  // checks that made them; whether the plane's came out the lower (both
  // formed), which the case takes to set the plane governing.
  double FsFace = 0, FsPlane = 0;
  bool belowFace = false;
  PlaneSliding face, plane;
};

// The mechanisms that may govern a case: the earth pressure on the face, or
// on the face's second slip plane (SecondPlaneRecord) with the soil and loads
// between them. A mechanism joins here, in what CAntRes says the governing
// mechanism brings (GoverningThrust and the Governing... beside it) and in
// what starts the case's mechanisms afresh.
enum class CaseMechanism : int16_t { kFace, kSecondPlane };

// An item the governing mechanism adds to the case's sums beside the wall's
// own, with the name the force-sum table prints it by.
struct MechanismItem {
  const char* name;
  ForceItem force;
};

// Why a mechanism other than the face governs, and what the stability then
// takes, as the report and the results screen say it: the comparison that
// decided ("…の方が滑動に対する安全率が小さい"), and what the calculation
// takes, in the report's lines.
struct MechanismDecision {
  const char* why;
  std::vector<const char*> takes;
};

class CAntRes {
 public:
  // The tests' image of the stored results binds every field, these
  // private ones too (tests/result_image.h).
  friend struct RecordFields;

  static constexpr int kSForceItems = 21;  // line-of-thrust table rows 0..20

  // Two distinct empty wedges, the line-of-thrust labels, all else 0.
  CAntRes();
  // The record as it is constructed, as a document just opened holds it,
  // for a run of its case: nothing of an earlier run stays where the run
  // does not reach. Copied from a record never written, its two wedges made
  // anew, so no two records share one.
  void StartRun();

  // Public result fields (kN/m, kN*m/m, m, kN/m^2; see each routine).
  //
  // The thrust on the face as the case's mechanism gave it, which what sets
  // out the earth pressure on the face shows: all 0 where the case has no
  // earth pressure. Held in the face's record (EpRecord::thrust) and nowhere
  // else.
  const EpThrust& FaceThrust() const { return Ep.thrust; }
  EpThrust& FaceThrust() { return Ep.thrust; }
  // Which mechanism governs the case: the face until the second slip plane's
  // sliding safety comes out the lower (the only place this is held).
  CaseMechanism Governing() const { return governing_; }
  void SetGoverning(CaseMechanism m) { governing_ = m; }
  // Starts the second slip plane afresh (not worked): the face governs.
  void StartSecondPlane() {
    SecondPlane = SecondPlaneRecord{};
    governing_ = CaseMechanism::kFace;
  }
  // The earth pressure the case's stability takes (its force sums and their
  // table in the report, the checks that follow from them, the upper wall's
  // thrust handed to the lower wall of a mixed wall): the thrust of the
  // mechanism that governs, the face's or the second slip plane's
  // (SecondPlaneRecord::planeThrust). Marking the case not computable makes
  // its Pa, Pah and Pav kNullBox where it is held.
  const EpThrust& GoverningThrust() const {
    return PlaneGoverns() ? SecondPlane.planeThrust : Ep.thrust;
  }
  EpThrust& GoverningThrust() { return PlaneGoverns() ? SecondPlane.planeThrust : Ep.thrust; }
  // The name of the governing thrust's row in the force sums: "土圧", or
  // "土圧(第二すべり面)".
  const char* GoverningThrustName() const;
  // The items the governing mechanism adds to the sums, in their order: the
  // soil the second slip plane carries (dry, submerged) and the loads on it;
  // none for the face.
  std::vector<MechanismItem> GoverningItems() const;
  // Whether the soil behind the face moves with the wall: an upper wall's
  // earth pressure then acts within what moves, no load on the lower wall.
  bool GoverningMovesBackfill() const;
  // Why the governing mechanism governs; none for the face, whose keeping
  // its own comparison tells.
  std::optional<MechanismDecision> GoverningDecision() const;
  // Starts the earth pressure's record afresh for a run of the case, the
  // face's own terms too: nothing of an earlier run shows beside this one's.
  void StartEp();
  EpRecord Ep;                    // the face's and seismic terms the earth pressure took
  SecondPlaneRecord SecondPlane;  // the second slip plane, where the face is flatter
  // Why the ground spring model left the reaction not worked out, in the
  // calculation's words; empty when it was worked out (in memory only).
  std::string springReason;
  double Pwf = 0;
  double Pwfy = 0;
  double Pwb = 0;
  double Pwby = 0;
  double FuryokuV = 0;
  double FuryokuH = 0;
  double FuryokuXc = 0;
  double FuryokuYc = 0;
  double YouatsuV = 0;
  double YouatsuV1 = 0;
  double YouatsuV2 = 0;
  double YouatsuXc = 0;
  double HorzLoadSgmH = 0;
  double HorzLoadSgmHY = 0;
  double HorzLoadSgmV = 0;
  double HorzLoadSgmVX = 0;
  double NiniSgmV = 0;
  double NiniSgmH = 0;
  double NiniSgmVX = 0;
  double NiniSgmHY = 0;
  double SgmV = 0;
  double SgmH = 0;
  double SgmMr = 0;
  double SgmMo = 0;
  double SgmVX = 0;
  double SgmHY = 0;
  double Breadth = 0;
  double Fm = 0;
  double Fma = 0;
  double Xh = 0;
  double Xd = 0;
  double Ha = 0;
  ThrustLineRecord ThrustLine;  // the line-of-thrust check's record
  double D = 0;
  double E = 0;
  // The allowed eccentricity B/n in m, worked from the case's Ea, which is
  // the divisor n.
  double Ea = 0;
  double Qmax = 0;
  double Qmin = 0;
  double Kv = 0;
  double Ks = 0;
  double Kt = 0;
  double Bd = 0;
  double Ld = 0;
  double dx = 0;
  double dy = 0;
  double l1 = 0;
  double l2 = 0;
  // Radians: the spring model's rotation, or the leaning wall's back face
  // from the vertical (its back-face method). The name is the calculation's
  // own, kept without the unit the other angles carry.
  double thet = 0;
  double Qt = 0;
  double Qv = 0;
  double Qh = 0;
  double qtu = 0;
  double qtl = 0;
  double Fs = 0;
  double Fsa = 0;
  double Hu = 0;
  // A base with a shear key as the sliding check took it: the loads on the
  // stretches of the effective width under road earthworks, the ground
  // reaction as it lies under the other guidelines.
  KeyedBaseRecord KeyedBase;
  // The form the ground reaction took and the sliding variant, as the
  // calculation chose them (document/base_form.h): where the reaction form
  // is the leaning wall's back face, thet .. qtl hold it, and the wall-face
  // reaction is shown only then.
  BaseForm Base;
  double fB = 0;
  double Fba = 0;
  double Qu = 0;
  double Qa = 0;
  double Nc = 0;
  double Nq = 0;
  double Ng = 0;
  double Sc = 0;
  double Sq = 0;
  double Sg = 0;
  double Eta = 0;
  double SijiOmg = 0;
  double Alpha = 0;
  double Beta = 0;
  double Kappa = 0;
  double Q = 0;

  // Indexed members below throw std::out_of_range outside their range.
  double Ann(int row, int col) const;  // 0..2, 0..2
  void SetAnn(int row, int col, double v);
  // Shared: whoever assigned the wedge keeps the same object.
  std::shared_ptr<CKusabiRes> Kusabi(int i) const;  // 0..1
  void SetKusabi(int i, std::shared_ptr<CKusabiRes> v);

  double KutaiV(int i) const;  // 0..1
  void SetKutaiV(int i, double v);
  double KutaiH(int i) const;
  void SetKutaiH(int i, double v);
  double KutaiXc(int i) const;
  void SetKutaiXc(int i, double v);
  double KutaiYc(int i) const;
  void SetKutaiYc(int i, double v);
  double ZensaiV(int i) const;  // 0..1
  void SetZensaiV(int i, double v);
  double ZensaiH(int i) const;
  void SetZensaiH(int i, double v);
  double ZensaiXc(int i) const;
  void SetZensaiXc(int i, double v);
  double ZensaiYc(int i) const;
  void SetZensaiYc(int i, double v);

  std::string HorzLoadNam(int i) const;  // 0..2
  void SetHorzLoadNam(int i, const std::string& v);
  double HorzLoadH(int i) const;
  void SetHorzLoadH(int i, double v);
  double HorzLoadY(int i) const;
  void SetHorzLoadY(int i, double v);
  double HorzLoadV(int i) const;
  void SetHorzLoadV(int i, double v);
  double HorzLoadX(int i) const;
  void SetHorzLoadX(int i, double v);

  // Setting resizes the six load arrays keeping surviving entries; new
  // entries get an empty name, type -1, zero values; below 1 empties them.
  int16_t NiniCnt() const { return niniCnt_; }
  void SetNiniCnt(int16_t n);
  std::string NiniNam(int i) const;  // 0..NiniCnt-1
  void SetNiniNam(int i, const std::string& v);
  int16_t NiniType(int i) const;
  void SetNiniType(int i, int16_t v);
  double NiniV(int i) const;
  void SetNiniV(int i, double v);
  double NiniH(int i) const;
  void SetNiniH(int i, double v);
  double NiniX(int i) const;
  void SetNiniX(int i, double v);
  double NiniY(int i) const;
  void SetNiniY(int i, double v);

  double SForceV(int i) const;  // 0..20
  void SetSForceV(int i, double v);
  double SForceH(int i) const;
  void SetSForceH(int i, double v);
  double SForceMr(int i) const;
  void SetSForceMr(int i, double v);
  double SForceMo(int i) const;
  void SetSForceMo(int i, double v);
  double SForceX(int i) const;
  void SetSForceX(int i, double v);
  double SForceY(int i) const;
  void SetSForceY(int i, double v);
  int16_t nSForce(int i) const;
  void SetnSForce(int i, int16_t v);
  std::string sSForce(int i) const;  // get only

  // |SgmH| / SgmV; throws std::domain_error when SgmV is 0.
  double tanTH() const;
  // Load inclination in degrees; throws std::domain_error when SgmV is 0.
  double Theata() const;
  // k_l = n + 0.2, the part of a leaning wall's back face of gradient 1:n
  // that its back ground's reaction acts on (from the top), for every n.
  static constexpr double Kl(double n) { return n + 0.2; }
  double Kd() const { return 0.56; }

 private:
  bool PlaneGoverns() const { return governing_ == CaseMechanism::kSecondPlane; }
  void NewWedges();
  CaseMechanism governing_ = CaseMechanism::kFace;
  double ann_[3][3]{};
  std::array<std::shared_ptr<CKusabiRes>, 2> kusabi_;
  std::array<double, 2> kutaiV_{}, kutaiH_{}, kutaiXc_{}, kutaiYc_{};
  std::array<double, 2> zensaiV_{}, zensaiH_{}, zensaiXc_{}, zensaiYc_{};
  std::array<std::string, 3> horzNam_;
  std::array<double, 3> horzH_{}, horzY_{}, horzV_{}, horzX_{};
  int16_t niniCnt_ = 0;
  std::vector<std::string> niniNam_;
  std::vector<int16_t> niniType_;
  std::vector<double> niniV_, niniH_, niniX_, niniY_;
  std::array<double, kSForceItems> sfV_{}, sfH_{}, sfMr_{}, sfMo_{}, sfX_{}, sfY_{};
  std::array<int16_t, kSForceItems> nSforce_{};
  std::array<std::string, kSForceItems> sSforce_;
};

// Levels of one cause that the critical water-level search left out for a
// case: where the wall lifts (ΣV <= 0), where the resultant leaves the base
// (on the toe's side or the heel's, the furthest of the levels `beyond` m past
// that edge, 0 on the edge as printed), or for the reasons the run gave (each
// once). `runs`: the first and last level of each run of neighbouring
// sampled levels, lowest first.
struct WlvlLeftOut {
  enum class Cause { kLifted, kOutsideBase, kReasons };
  Cause cause = Cause::kReasons;
  std::vector<std::pair<double, double>> runs;
  bool toe = false;
  double beyond = 0;
  std::vector<std::string> reasons;
};

class CWlvlCalc {
 public:
  // The tests' image of the stored results binds every field, these
  // private ones too (tests/result_image.h).
  friend struct RecordFields;

  int32_t CaseNo = 0;
  int16_t bQuake = 0;  // -1 when the case is seismic

  // What the search kept for the case's state, the level every case of the
  // state is worked at (WatFH of the state): the case whose factor there is
  // the least of the state (-1 where no level of the state had a factor and
  // the crest was kept), and, where that case's wall lifts at a sampled level
  // next to the one kept, that level.
  int32_t FoundOn = -1;
  std::optional<double> LiftsNextTo;
  // The levels left out for this case, by cause in the order met; empty
  // where every level had a factor.
  std::vector<WlvlLeftOut> LeftOut;

  // Setting resizes both lists keeping their points (new points 0); below 1
  // empties them.
  int32_t Count() const { return count_; }
  void SetCount(int32_t n);

  // An index at or above Count reads 0 and writes nothing; a negative one
  // throws std::out_of_range.
  double Wlvl(int32_t i) const;
  void SetWlvl(int32_t i, double v);
  double Fs(int32_t i) const;
  void SetFs(int32_t i, double v);

 private:
  int32_t count_ = 0;
  std::vector<double> wlvl_;
  std::vector<double> fs_;
};

}  // namespace norva
