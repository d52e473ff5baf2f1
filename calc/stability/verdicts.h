#pragma once
// The verdicts of the stability checks: one rule for every place that judges
// a stored result (the results screen's grid and detail pages, the main
// window's result panel, the report's stability chapter). Only the verdict
// lives here; marks, colours and texts stay with each display.
//
// Rules common to all checks:
// - A value equal to its allowable passes.
// - A value that was not computed never passes: a null (kNullBox,
//   kNullDouble), NaN, infinity, or anything beyond 1e8 in size (the ground
//   reaction 1e10 of a resultant outside the base). The displays show such a
//   value as "-----".
#include <cstdint>
#include <string>

#include "document/coded_fields.h"
#include "document/nulls.h"
#include "document/overturning_check.h"

namespace norva {

class CAntRes;
class CDocument;
class CKajyuCase;

// Largest size of a value that counts as computed.
inline constexpr double kLargestResult = 1e8;

// True for a finite value within ±1e8 that is not a null.
bool IsComputedResult(double v);
// True when a sliding safety factor can be the critical one of the water
// level search: a computed value. The -1 of a level without horizontal force
// and a case not computable never are, nor a level where the water lifts the
// wall: it has no sliding resistance and no factor.
bool IsWlvlCandidate(double fs);
// True for a null, NaN or infinity: there is no value at all, so a check on
// it has no verdict ("-----"). A value beyond 1e8 is a value that fails.
bool IsMissingResult(double v);

// value >= limit (safety factors, the resultant's distance from the toe).
bool PassesLowerBound(double value, double limit);
// value <= limit (line of thrust, ground reaction).
bool PassesUpperBound(double value, double limit);

// ---- A wall its loads lift -----------------------------------------------------
// True when ΣV was computed and is 0 or less: the upward part of the back
// face's earth pressure or the uplift at least balances the weight, and
// nothing presses the wall onto the ground. Where the resultant would act, the
// ground reaction and the bearing capacity mean nothing then: the overturning
// (in every form, the line of thrust included), ground-reaction and bearing
// checks of that result fail whatever their values, for the reason
// kStabReasonLifted. Its base has no sliding resistance, so sliding has no
// factor ("-----", CalcSlide). A ΣV that was not computed lifts nothing.
bool WallLifted(double SgmV);
// What a cell too narrow for kStabReasonLifted shows in place of the value of
// a check that fails for it; the reason goes beside it (a note, a tooltip).
inline constexpr const char* kLiftedCell = "ΣV≦0";

// ---- Overturning --------------------------------------------------------------
// Which check a wall part makes is TentouCheckOf's (document/overturning_check.h).

// Where the resultant lies against its base of width Breadth, by its distance
// D from the toe: on it (0 <= D <= Breadth, the edges included), beyond the
// toe (D < 0) or beyond the heel (D > Breadth). kNotComputed where D or the
// width was not computed, or the width is not positive.
enum class BaseSide { kOn, kBeyondToe, kBeyondHeel, kNotComputed };
BaseSide ResultantSide(double D, double Breadth);

// A resultant off its base has no ground to stand on: the overturning check
// of the part on the ground (the safety factor, the distance, the
// eccentricity) fails for it whatever its own numbers say. Where they would
// pass it, every display says so: in its line (kOffBaseWords, in brackets)
// or as the check's reason (kOffBaseOut). Every display names a resultant
// off the base in these words (基礎外).
inline constexpr const char* kOffBaseWords = "合力の作用位置が基礎外";
inline constexpr const char* kOffBaseOut = "合力の作用位置が基礎外となるため、OUT。";
// What a cell or a line with no room for the verdict's word shows in place of
// the value of a check that fails because the resultant leaves the base
// without one (a reaction, a resistance, springs), so that it reads as
// failing, not as not worked out; the reason goes beside it.
inline constexpr const char* kOffBaseCell = "基礎外";
// The same of a check that fails at the edge of its base with a value worked
// on the nearly bare width there beyond what shows (AtBaseEdgeReason): no
// relation stands between "-----" and its bound.
inline constexpr const char* kAtBaseEdgeCell = "底面の端";

// The verdict of an eccentricity beyond the allowed one on the heel side of
// a wall that passes it (a block wall, a mixed wall's lower wall): the wall
// would fall back onto its backfill. Every display of the check gives it,
// beside the verdict or as its reason.
inline constexpr const char* kHeelSideOverturningOk = "背面側への転倒故、OK";

// The safety factor of a wall that nothing turns over its toe (ΣMo <= 0)
// bounds nothing: the calculation's Fm (0 where ΣMo is 0, ΣMr / ΣMo below
// it) is no factor, and no display prints it. The check passes where the
// resultant lies on the base, for kNoOverturningMoment, and fails where it
// does not (kOffBaseOut). A cell too narrow for the reason shows
// kNoOverturningMomentCell in place of the factor, the reason beside it.
inline constexpr const char* kNoOverturningMoment =
    "ΣMo≦0なので、つま先まわりに擁壁を転倒させるモーメントは作用しない。";
inline constexpr const char* kNoOverturningMomentCell = "ΣMo≦0";
// The conclusion the overturning page draws from it where the resultant
// lies on the base.
inline constexpr const char* kNoOverturningMomentStable = "したがって、転倒に対して安定する。";

// The safety factor of a wall whose moments about the toe turn it over on
// both sides (ΣMr < 0 < ΣMo) is below 0: a ratio of two moments that both
// overturn it bounds nothing, and no display prints it. Its resultant lies
// in front of the toe (d = (ΣMr - ΣMo) / ΣV < 0), so the check fails for
// that (kOffBaseOut). The page says why no factor (kNoResistingMoment); a
// cell too narrow for it shows kNoResistingMomentCell in place of the
// factor, kOffBaseOut beside it.
inline constexpr const char* kNoResistingMoment =
    "ΣMr＜0なので、つま先まわりに擁壁の転倒に抵抗するモーメントは作用しない。";
inline constexpr const char* kNoResistingMomentCell = "ΣMr＜0";

// The bound a display holds the check's value against.
enum class TentouBound {
  kLimit,        // the check's own: X', Fma, L = B/2 - B/n, B/n
  kBreadth,      // the distance d against the base width B: the resultant beyond the heel
  kHalfBreadth,  // |e| against B/2: beyond the heel, where a masonry face passes B/n
};

// The overturning check of wall part `part` on result r, as every display
// shows it (the stability chapter's check and summary table, the results
// screen's grid and page, the summary panel).
struct TentouJudgement {
  TentouCheck check = TentouCheck::kNotMade;
  // The value and its bound: Xh and X', Fm and Fma, d and L (or B), |e| and
  // B/n (or B/2); kNullBox where not computed, or where no check is made.
  double value = kNullBox;
  double bound = kNullBox;
  TentouBound against = TentouBound::kLimit;
  bool ok = true;  // true where no check is made
  // The loads lift the wall (WallLifted): the check fails for
  // kStabReasonLifted, whatever its numbers.
  bool lifted = false;
  // The numbers pass but the resultant lies off the base: the check fails
  // for kOffBaseOut.
  bool offBase = false;
  // An eccentricity beyond B/n on the heel side that a masonry face passes
  // (kHeelSideOverturningOk).
  bool heelSide = false;
  // The safety factor where ΣMo <= 0 (kNoOverturningMoment) and the
  // resultant's place was computed: `value` holds no factor (kNullBox); the
  // check passes unless the resultant lies off the base (offBase). Never
  // with `lifted`.
  bool noMoment = false;
  // The safety factor where ΣMr < 0 < ΣMo (kNoResistingMoment) and the
  // resultant lies in front of the toe: `value` holds no factor (kNullBox),
  // the check fails off the base (offBase). Never with `lifted`.
  bool noResistingMoment = false;
};
TentouJudgement JudgeTentou(const CDocument& doc, int16_t part, const CAntRes& r);

// The verdict of that check on result r: a wall its loads lift fails, a
// resultant off the base fails, a value not computed never passes. True
// where no check is made.
bool TentouOk(const CDocument& doc, int16_t part, const CAntRes& r);

// Line of thrust: its base position Xh must not pass the middle third Xd.
bool ThrustLineOk(double Xh, double Xd);

// Where the resultant lies against the allowed eccentricity `limit` (B/n,
// the result's Ea; E positive towards the toe): within |E| <= limit, beyond
// it towards the toe, or beyond it towards the heel. kNotComputed when E or
// the limit was not computed.
enum class EccentricitySide { kWithin, kToe, kHeel, kNotComputed };
EccentricitySide EccentricityPosition(double E, double limit);

// Within the allowed eccentricity the wall passes. Beyond it towards the heel,
// a wall with a masonry face (HasBlockMasonry) does not overturn: a block wall
// and the lower wall of a mixed wall (the only part of it judged by
// eccentricity) pass, others fail. The eccentricity's rule alone: a resultant
// beyond the heel and off the base fails all the same (JudgeTentou).
bool EccentricityOk(double E, double limit, WallKind wall);

// Leaning wall under road earthworks: the limit L = Breadth / 2 - B/n (the
// result's Ea, `eccentricityLimit`) the resultant's distance D from the toe
// must reach; kNullBox when Breadth or B/n was not computed. The check
// (JudgeTentou) also holds the resultant on the base: L <= D <= Breadth, and
// D >= 0 where an n under 2 puts L below 0.
double ResultantDistanceLimit(double Breadth, double eccentricityLimit);

// True where nothing turns the wall over its toe: ΣMo computed and 0 or less.
bool NoOverturningMoment(double SgmMo);

// A resultant on its base within a hair of an edge: its distance B/2 - |e|
// from the nearer edge at most B/1000 (the eccentricity E, positive towards
// the toe). The base then bears on a width (3(B/2 - |e|), B' = B - 2|e|) on
// which a reaction, a capacity or a resistance worked out comes to a number
// that means nothing; every page that prints such numbers says so beside
// them (AtBaseEdgeSentence). False off the base and where E or B was not
// computed.
bool ResultantAtBaseEdge(double E, double Breadth);
// "合力の作用位置が底面の端（つま先）にあるため、以下は接地する幅がほぼ 0
// での値である。": the sentence of a resultant at the edge on the toe side
// (E > 0) or the heel side.
std::string AtBaseEdgeSentence(double E);
// The same as the reason a display gives beside a check worked on that
// width: "合力の作用位置が底面の端（つま先）にあるため、接地する幅がほぼ 0
// での値である。"
std::string AtBaseEdgeReason(double E);

// ---- Sliding ------------------------------------------------------------------
// kNoForce: nothing pushes the wall along its base (SlideOmitted: ΣH not
// positive, or the calculation's marker -1 in Fs); the check is omitted and
// nothing slides, whatever else Fs holds: a wall whose resistance could not
// be worked (its resultant off the base) does not slide without a force
// either. Otherwise Fs against Fsa; a factor not computed has no verdict.
enum class SlideVerdict { kOk, kOut, kNoForce, kNotComputed };
SlideVerdict JudgeSlide(double Fs, double Fsa, double SgmH);
// kOk or kNoForce.
bool SlideOk(double Fs, double Fsa, double SgmH);
// Whether the check is omitted for want of a force that pushes the wall, and
// why: a sum ΣH computed and not positive (kSumNotPositive), or ΣH positive
// and the calculation's marker (kNoForceAlongBase: ΣH at most
// kSlideForceLeast, or on an inclined base the force resolved along it). A
// sum not computed is no sum of 0. The one place this is decided: the
// sliding page, the summary table, the results screen and the summary panel
// ask it.
enum class SlideOmission { kChecked, kSumNotPositive, kNoForceAlongBase };
SlideOmission SlideOmissionOf(double Fs, double SgmH);
bool SlideOmitted(double Fs, double SgmH);

// ---- Ground reaction and bearing --------------------------------------------
// The governing reaction max(Qmax, Qmin); kNullBox when either was not
// computed (1e10, a resultant outside the base, included).
double GoverningReaction(double Qmax, double Qmin);
// The allowable reaction of a case: under road earthworks with the allowable
// bearing capacity entered the case's QaPremium times the document's Qa;
// otherwise the result's own Qa. kNullBox when the case is missing in the
// first form.
double AllowableReaction(const CDocument& doc, const CKajyuCase* kase, double resultQa);
// The governing reaction against the allowable.
bool ReactionOk(double Qmax, double Qmin, double qa);
// Bearing safety factor of the large-block guideline: fB >= Fba.
bool BearingFactorOk(double fB, double Fba);

}  // namespace norva
