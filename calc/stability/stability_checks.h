#pragma once
// Checks of one load case and wall part from its force sums: overturning,
// ground reaction (with the ground spring model of the large-block guideline)
// and sliding. Each writes into the case's CAntRes and returns a StabStatus;
// a member it cannot form is stored as kNullBox. A check that rests on a
// result an earlier step refused (the position of the resultant, the ground
// reaction) stores kNullBox and returns Ok: that step gave the reason, and a
// case carries only the reason that refused it.
#include <cstdint>
#include <optional>

#include "calc/stability/stability_status.h"
#include "calc/value_range.h"
#include "document/keyed_base.h"
#include "document/outline.h"

namespace norva {

class CDocument;
class CAntRes;

// Position D of the resultant from the toe, eccentricity E (towards the toe
// positive), allowable eccentricity Ea (B/n, m), safety factor Fm and its required
// value Fma. ΣV = 0 leaves D and E not computed, refused with
// kStabReasonLifted; a negative ΣV gives them as the formulas do (the
// verdicts fail the wall it lifts).
StabStatus CalcTentou(const CDocument& doc, int32_t caseIndex, CAntRes& res);

// Qmax and Qmin by guideline, wall type, nQa and E; the leaning-wall method
// writes the back-face reaction (thet, Ld, l1, l2, Qt, Qv, Qh, qtu, qtl), the
// spring model (large-block guideline) its own members. Members of the other branch are set
// to 0, so nothing of an earlier, different calculation survives. Under road
// earthworks the effective width is B - 2|E|; a resultant outside the base
// gives Qmax = Qmin = 1e10. The spring model refuses a wall its loads lift
// (ΣV <= 0) with kStabReasonLifted, as does every method where ΣV = 0 left no
// resultant; the other rules take a negative ΣV as their formulas do. The
// form taken is recorded in res.Base.reaction (document/base_form.h).
StabStatus CalcJibanHanryoku(const CDocument& doc, CAntRes& res, int16_t state);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall, which
// the spring model takes its back face from.
StabStatus CalcJibanHanryoku(const CDocument& doc, const KutaiOutline& p, CAntRes& res,
                             int16_t state);

// True when CalcJibanHanryoku finds the ground reaction of the result by the
// leaning-wall back-face method: a leaning wall under road earthworks with an
// entered allowable bearing capacity whose resultant lies on the heel side
// (E < 0, not null) and on the base (ResultantOutsideBase false): off the
// base the reaction is the marker of a resultant not inside it, as under
// every other form.
bool LeaningBackFaceMethod(const CDocument& doc, const CAntRes& res);

// The effective width B' = B - 2|e| of a base of width B under a resultant
// at eccentricity e, on which road earthworks take the ground reaction, the
// sliding resistance, the bearing capacity and the shear key's loads.
double EffectiveWidth(double B, double e);

// True when the resultant of r leaves its base or stands on its edge
// (B' <= 0, |E| >= B/2), E and the base width computed: the ground reaction,
// the bearing on B' and the sliding resistance on it have no value.
bool ResultantOutsideBase(const CAntRes& r);

// Ground reaction at x from the toe, from the stored results. A result that
// has no value there (kNullBox, the 1e10 sentinel) is returned as it stands.
double GetJibanHanryokuX(const CDocument& doc, const CAntRes& res, double x);

// The stretch of the base, measured from the toe, that bears on the ground
// in the stability result r, where GetJibanHanryokuX is not zero: the whole
// base under a trapezoid, a triangle's width 3D from the toe or 3(B - D) from
// the heel, and under the large-block guideline the part where the subgrade
// line Kv (dy + x thet) is above zero. to <= from when no part bears.
BaseContact ReactionContact(const CDocument& doc, const CAntRes& r);

// The stored reactions at the two edges of the base: `toe` (q1) and `heel`
// (q2). Qmax is the larger of a trapezoid or triangle and lies on the side of
// the resultant (the heel for E < 0, the leaning-wall back-face method
// included); the spring model stores the front first. Nulls and 1e10 pass
// through as they stand.
struct EdgeReactions {
  double toe = 0, heel = 0;
};
EdgeReactions EdgeReactionsOf(const CDocument& doc, const CAntRes& res);

// The pressure the bearing check compares with qa when it is not an edge
// reaction: the mean of the vertical load over the effective width (road
// earthworks with the capacity computed from the ground) or 1.2 times the mean over the
// base (block masonry under road earthworks); Qmax = Qmin holds it.
enum class MeanReaction { kNone, kEffectiveWidth, kBlockRoad };
MeanReaction MeanReactionOf(const CDocument& doc);

// Inclination from the vertical (radians, positive leaning back over the
// ground) of the back face that the spring model's back-ground springs act
// on: atan(BlkN) for block masonry and the mixed wall, −FaceAlpha of the
// wall's own back face (from its back foot to the crest's back) for a
// gravity or leaning wall (0 for a face without height).
double SpringFaceAngle(const CDocument& doc);
// The same from the outline p (MakeKutaiOutline mode 0) of doc's wall.
double SpringFaceAngle(const CDocument& doc, const KutaiOutline& p);

// The length WallH / cos(SpringFaceAngle) of the back face the spring model's
// back-ground springs act on.
double SpringFaceLength(const CDocument& doc);
// The same from the outline p (MakeKutaiOutline mode 0) of doc's wall.
double SpringFaceLength(const CDocument& doc, const KutaiOutline& p);

// The deformation modulus the spring model takes in state s (0 normal, 1
// seismic): (1 + s)·αE0 of the back ground (face 0) or of the base (face 1).
double SpringModulus(const CDocument& doc, int16_t s, int face);

// How far the point l1 up the back face, inclined a from the vertical, of a
// base of width B moves towards the back ground under the displacements dx,
// dy and the rotation th: 0 where the face's contact with the ground starts.
double SpringFaceMovement(double a, double dx, double dy, double th, double B, double l1);

// The stretch of the base, from..to measured from the toe, that bears on the
// ground springs of the spring model.
struct SpringBase {
  double from = 0;
  double to = 0;
};

// Where the base of a spring-model result bears: the springs carry no
// tension, so the base is in contact where Kv (dy + x thet) > 0, and the
// lifted end of a base in partial contact is where that line reaches 0.
SpringBase SpringBaseOf(const CAntRes& res);
double SpringBaseWidth(const CAntRes& res);  // SpringBaseOf's to - from

// Spring model: displacements dx, dy, rotation th and the contact of the
// back face, from l1 along its length l2, with the stiffness matrix K of that
// solution, for the base bearing over `base` (the whole base when omitted). The back springs carry
// no tension, so the face bears where it is pressed in: from the point l1 where its displacement
// vanishes up to the top (the face above pressed in), over its whole length (l1 = 0, l2 = the
// face), from its foot up to l2 where only the foot is pressed in (l1 = 0), or not at all (l1 = the
// face, l2 = 0) where it moves away from the ground. solved is false when the model has no
// solution (a singular matrix, or no back face to scan).
struct SpringSolution {
  bool solved = false;
  double K[3][3] = {};
  double dx = 0, dy = 0, th = 0, l1 = 0, l2 = 0;
};
SpringSolution CalcJibanHenni(const CDocument& doc, const CAntRes& res);
SpringSolution CalcJibanHenni(const CDocument& doc, const CAntRes& res, const SpringBase& base);

// How the back face of a spring-model result bears on the back ground: over
// its whole length, from l1 up to the top, from its foot up to l2, or not.
enum class SpringContact { kFull, kUpper, kFoot, kNone };
SpringContact SpringContactOf(const CDocument& doc, const CAntRes& res);

// The reaction a stretch carries, (qFrom + qTo) / 2 · length.
double StretchReaction(const ReactionStretch& s);

// Whether the ground reaction stored in r is capped by the bearing check
// (residential land's 4ΣV/B beyond e = B/3, up to B/2), so that the sliding
// resistance takes the triangle whose area is ΣV instead.
bool SlideTakesUncappedReaction(const CDocument& doc, const CAntRes& r);

// The keyed base of r in the form its guideline takes (KeyedBaseRecord),
// the other form's members 0. Under road earthworks the effective width of
// the eccentricity e. Under the other guidelines the ground reaction where
// the base bears (ReactionContact): where it lifts the reaction is zero, so
// the stretches carry together what the base does: ΣV, or on the ground
// springs the springs' reaction. Under the residential-land guideline beyond
// e = B/3 too (SlideTakesUncappedReaction): the bearing check's 4ΣV/B caps
// the edge's reaction, the base carries the triangle 2ΣV / x over
// x = 3(B/2 - |e|). kNotFormed: the eccentricity or the reaction it rests on
// was not computed (the step that refused it gave the reason);
// kOutsideBase: the resultant leaves the base (B' not positive, the 1e10 of
// the reaction, or a resultant on the edge, which leaves the triangle no
// stretch). `out` is as new unless kFormed.
enum class KeyedReactionState { kFormed, kNotFormed, kOutsideBase };
KeyedReactionState KeyedBaseOf(const CDocument& doc, const CAntRes& r, KeyedBaseRecord& out);

// The sliding resistance Hk of the keyed base k, without the passive
// pressure. Under road earthworks v1 tan phi + (v2 + v3) tan phi_B + c b1;
// under the other guidelines the reaction in front of the key shears the
// ground (phi, and c over the length of it that bears), the reaction behind
// it slides on phi_B.
double KeyedSlideResistance(const CDocument& doc, const KeyedBaseRecord& k);
// The keyed base k's loads each times the factor of its stretch, `front` in
// front of the key and `behind` behind it, with c over the length in front
// that bears: V1·front + V2·behind + c·l1' (road earthworks: v1·front +
// (v2 + v3)·behind + c·b1, v3 beyond the key's own stretch b2 left out where
// not `beyondKey`). The sliding resistance and the key's share are both it.
double KeyedResistance(const CDocument& doc, const KeyedBaseRecord& k, double front, double behind,
                       bool beyondKey);

// Adds to the sliding resistance hu what the passive pressure gives a case
// in state 0 (normal) or 1 (seismic; any other state counts as 1): half of
// the state's Pp where the design counts it (nJyudo = 1), nothing where it
// does not. False, hu untouched, where it counts it and Pp is blank.
bool AddPassiveResistance(const CDocument& doc, int16_t state, double& hu);

// A base of width B that rises by rise (GetKeisyaHeight) across it: its
// inclination theta = atan(rise / B) (0 for a base without width), its
// length B' = B / cos theta, and the force sums resolved normal to it,
// V = sgmV cos theta + sgmH sin theta, and along it,
// H = sgmH cos theta - sgmV sin theta.
struct InclinedBaseForces {
  double theta = 0;
  double Bd = 0;
  double V = 0;
  double H = 0;
};
InclinedBaseForces ResolveOnInclinedBase(double rise, double B, double sgmV, double sgmH);

// Sliding: Hu (with half the passive pressure when nJyudo = 1), Fs = Hu / H
// (-1 when H <= 0.001) and Fsa; for a shear key the keyed base KeyedBase
// (KeyedBaseOf; 0 throughout without a key). A wall its loads lift (ΣV <= 0)
// has no resistance: Hu, Fs and the keyed base kNullBox, refused with
// kStabReasonLifted. With
// ChkSlide = 0 nothing is checked and every sliding member is kNullBox. Where
// the base needs the eccentricity (road earthworks) or the ground reaction (a
// shear key) and the step before did not form it, the sliding members are
// kNullBox and the status Ok: that step named the reason. Where the
// resultant leaves such a base no width to resist on, the case is refused
// with kStabReasonOutsideBase, unless nothing pushes the wall along its base
// (ΣH <= 0.001): then nothing slides, Fs is -1 and Hu kNullBox. The variant
// taken (SlideVariantOf), friction alone over no B', and a base left nothing
// to resist on are recorded in res.Base (document/base_form.h).
StabStatus CalcSlide(const CDocument& doc, int32_t caseIndex, int16_t state, CAntRes& res);
// The same whether or not the document checks sliding: what compares the
// sliding safety of two mechanisms of one case.
StabStatus CalcSlideSafety(const CDocument& doc, int32_t caseIndex, int16_t state, CAntRes& res);
// Whether the sliding safety reads the ground reaction under the base: a
// shear key's resistance where the base does not bear on its effective width.
bool SlideReadsGroundReaction(const CDocument& doc);

// A lower bound of the sliding resistance CalcSlideSafety finds for a case in
// state `state` on a base B wide under any force sums whatever: wherever it
// forms the safety, Hu >= a0 + min(a1 V', a2 V') and the safety is Hu / H'
// (H' > 0.001), with V' = SgmV cos t + SgmH sin t and H' = SgmH cos t -
// SgmV sin t the sums resolved on the base (t its inclination, 0 for a level
// base). On an effective width the adhesion, on a keyed base the cohesion
// over the key's front stretch, count only as far as they cannot be less. A
// keyed base on the ordinary reaction counts the reaction where it bears,
// which is ΣV. Empty where no such bound holds: a keyed base on ground
// springs, which no wall calculated stands on (the springs come with the
// large-block guideline, which takes block walls alone, and a block wall
// takes no key), or a keyed block wall whose ground takes ΣV/B uniformly,
// which a triangle from e cuts short.
//
// The cohesion c of the ground under a keyed base counts over the length in
// front of the key that bears (KeyedBaseOf) or that lies within the
// effective width (b1), and the friction tan φ of the ground on the share of
// ΣV carried there, tan φB on the rest, which the resultant's distance d from
// the toe decides: where `front` names it, Hu >= a0 + c L + V' (tanBack + f
// (tanFront − tanBack)) with L = KeyFrontLength(b, d), f = KeyFrontShare(b,
// d) (c >= 0); a0 leaves the cohesion out, and min(a1 V', a2 V') takes the
// friction wherever d lies. A plain base on the effective width takes its
// adhesion cb >= 0 so, as a key whose front is the whole base (X = B) and
// its friction μ on both sides.
enum class KeyFront { kNone, kBearing, kEffectiveWidth };
struct SlideResistanceBound {
  double a0 = 0, a1 = 0, a2 = 0;
  double incline = 0;  // t (radians)
  KeyFront front = KeyFront::kNone;
  double c = 0, X = 0, B = 0;        // the cohesion, TokX and the base's width
  double tanFront = 0, tanBack = 0;  // tan φ before the key, tan φB behind it
  // Where the resultant lies off the base (d <= 0 or d >= B) the check forms
  // no safety: a keyed base's reaction lies outside it, an effective width
  // with adhesion has nothing left.
  bool offBaseNone = false;
};
std::optional<SlideResistanceBound> SlideResistanceBoundOf(const CDocument& doc, int16_t state,
                                                           double B);
// The length L(d) in front of the key of b over which the cohesion acts with
// the resultant d from the toe (0 without a front to take): on the ordinary
// reaction min(X, 3d) while the heel lifts, X over the middle third, X − (3d
// − 2B) while the toe lifts; on the effective width B' = B − 2|B/2 − d|,
// min(X, B'); never below 0. It rises, stays and falls with d, so over a
// stretch of d it is least at an end.
double KeyFrontLength(const SlideResistanceBound& b, double d);
// The share f(d) of ΣV the reaction carries in front of the key of b with the
// resultant d from the toe (within 0..B): on the ordinary reaction, with u =
// X / 3d, u (2 − u) (1 from u = 1 on) while the heel lifts, X / B − 6 (d −
// B/2) X (B − X) / B³ over the middle third, and (1 − (B − X) / 3(B − d))²
// (0 below 0) while the toe lifts; on the effective width min(1, X / B').
double KeyFrontShare(const SlideResistanceBound& b, double d);
// The least and largest share f over the resultants from dLo to dHi.
ValueRange KeyFrontShareOver(const SlideResistanceBound& b, double dLo, double dHi);
}  // namespace norva
