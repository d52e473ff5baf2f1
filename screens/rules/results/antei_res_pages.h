#pragma once
// The detail pages of one load case on the stability results screen, worked
// out from its stored results without any control: judgement rows, the line
// of thrust, overturning, sliding and bearing pages, the earth-pressure boxes,
// the wedge trial table and the user's slip angle.
//
// Number values go into their boxes through SetNumBox, so kNullBox (and any
// value outside a box's range) leaves the box blank. A check whose value or
// limit was not computed reads "-----" and never passes, with why as its
// reason (WithCause). The overturning, ground-reaction and bearing rows of a
// wall its loads lift (ΣV <= 0) read "OUT" with no mark and the reason
// kStabReasonLifted, whatever their numbers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/stability/stability_checks.h"
#include "document/ant_res.h"
#include "document/nulls.h"
#include "report/bearing/no_value_causes.h"

namespace norva {

class CAntRes;
class CDocument;
class CKusabiRes;

// ---- Judgement rows ------------------------------------------------------------

// Value box, mark box, limit box and judgement box of one check.
struct JudgeRow {
  double value = kNullBox;  // kNullBox when not computed
  double limit = kNullBox;
  std::string mark;        // "<", "=", ">", or "" when not computed
  std::string verdict;     // "OK", "OUT" or "-----"
  bool ok = false;         // back colour: blue when ok, else red
  int valueDecimals = -1;  // decimals the value and limit boxes show; -1 keeps the box's
  int limitDecimals = -1;
  std::string reason;  // why the check failed beyond its numbers (the verdict box's tip)
};
// The row of a check: its two numbers with the mark "<", "=" or ">" of their
// relation, the boxes showing `decimals` decimals, or more where those would
// read equal (1.4996 against 1.50 shows "1.4996 < 1.50"; ShowRelation), and
// the verdict of the check `v` (WithVerdict).
JudgeRow CheckRow(double value, double limit, int decimals, const CheckVerdict& v);

// The row with the verdict of its check and why (CheckVerdictOf): "OK"
// (passed or omitted), "OUT" or "-----", its colour, and the reason where
// the check has one. A check not judged leaves the row as it is.
JudgeRow WithVerdict(JudgeRow row, const CheckVerdict& v);

// The row with why it reads "-----" where it gives no reason yet: why check
// `check` of case caseIndex of wall part `part` has no value
// (WithoutValueCause). Any other row is returned as it is.
JudgeRow WithCause(JudgeRow row, const CDocument& doc, int part, int caseIndex, ResultCheck check);

// Back colours of the judgement box (Windows colour numbers &HBBGGRR).
inline constexpr uint32_t kJudgeBoxBlue = 16711680;
inline constexpr uint32_t kJudgeBoxRed = 255;

// ---- Line of thrust and overturning --------------------------------------------

// What the K_A box shows, for its tooltip: a trial-wedge coefficient is
// back-calculated from P_A (over the whole height, or for the lower wall of a
// mixed wall over the height its thrust acts on); "" for the Coulomb formula's
// own coefficient.
std::string ActiveCoefficientNote(const CAntRes& r);
// The adopted P_A of a case whose cut face apart from the heel carried the
// thrust with the face through the heel, as the report says it (its lead,
// HeelCarryLeadSentences, then the blend's numbers, P_A' the larger of the
// wedges at the cut face and P_A0), rich text with subscripts, a line break
// between the two;
// empty for any other case.
std::string CarriedThrustNote(const CAntRes& r);

struct ThrustLinePage {
  double Ka = 0, Xh = 0, Xd = 0, Ha = 0;
  std::string kaNote;  // ActiveCoefficientNote
  JudgeRow row;        // Xh against Xd
};
// The line of thrust of wall part `part` (0 the upper wall of a mixed wall,
// else the part on the ground) of case caseIndex, on its result r: the row
// bears the check's verdict and why it has no value where it has none.
ThrustLinePage ThrustLinePageModel(const CDocument& doc, int part, int caseIndex, const CAntRes& r);

struct OverturningPage {
  double Mr = 0, Mo = 0, V = 0, D = 0, E = 0;
  JudgeRow factor;    // Fm against Fma, lower bound
  JudgeRow position;  // D against L = B/2 - B/n, lower bound
  // What stands before the box of L: the terms it is worked from, as printed
  // ("L=1.800/2-1.800/6=", "L=1.800/2=" for n = 0), "L=" where they have no
  // values; "B=" where the box holds the base width, d lying beyond the heel.
  std::string positionTerms;
  JudgeRow eccentricity;  // |E| against B/n (the E box above shows e = B/2 - d signed)
  // What stands before the box of B/n: "", or "B/2=" where the resultant
  // lies off the base and the box holds half the base width.
  std::string eccentricityTerms;
};
// The page of case caseIndex (whose n of B/n the distance's limit takes).
// The row of the check the part on the ground makes (GroundTentouCheck) is
// its judgement (JudgeTentou): where the resultant lies off the base and its
// numbers pass it, the row is held against the base's edge where it has one
// (d against B, |e| against B/2), reads "OUT" and gives kOffBaseOut; beyond
// B/n on the heel side of a masonry face it reads "OK" and gives
// kHeelSideOverturningOk; the factor of a wall nothing turns over its toe
// shows no factor and gives kNoOverturningMoment with its "OK" (kOffBaseOut
// with "OUT" off the base), as does one whose moments both turn the wall
// over (kOffBaseOut, "OUT"): the row's verdict and reason are the check's
// (CheckVerdictOf).
OverturningPage OverturningPageModel(const CDocument& doc, int caseIndex, const CAntRes& r);

// ---- Sliding ------------------------------------------------------------------

inline constexpr const char* kSlideOmittedText = "滑動力≦0 ゆえ、検討省略";

struct SlidePage {
  bool keyPage = false;
  // Plain base.
  double V = 0, H = 0;  // ΣV and ΣH as stored
  double Hu = 0;        // resisting force
  double force = 0;     // sliding force: ΣH, or along an inclined base
  // Shear key: reactions at the toe, the heel and the front of the key;
  // under road earthworks the loads v1, v3 and v2 on the stretches of the
  // effective width in front of the key, behind it and under it.
  double q1 = 0, q2 = 0, q3 = 0;
  // No horizontal force to resist (ΣH <= 0, or the calculation's -1): the
  // factor row gives way to kSlideOmittedText.
  bool omitted = false;
  JudgeRow fs;  // Fs against Fsa, lower bound
};
// The page of case caseIndex: the factor row is the check's verdict with
// its reason (CheckVerdictOf), omitted where nothing pushes the wall along
// its base whatever else holds.
SlidePage SlidePageModel(const CDocument& doc, int caseIndex, const CAntRes& r);

// Sliding force along a base inclined by `rise` over `Breadth`: the part of
// the resultant of V and H along the base. H stays H on a level base, under
// the large-block guideline and for a base width that is not positive.
double SlidingForce(double V, double H, double Breadth, double rise, bool inclined);

// ---- Bearing --------------------------------------------------------------------

struct BearingFactorBoxes {
  bool enabled = true;  // false: greyed and left as they are (Qa entered)
  double Nc = 0, Nq = 0, Ng = 0;
};
BearingFactorBoxes BearingFactorModel(const CDocument& doc, const CAntRes& r);

struct BearingPage {
  int page = 0;  // vstSiji page: 0 allowable reaction, 1 large block
  // Page 0.
  bool panelVisible = true;  // ΣV and e
  double V = 0, E = 0;
  std::string q1, q2;   // toe and heel: "-----" or "0.00"
  std::string qReason;  // why they read "-----" (WithoutValueCause); "" where they do not
  // Not empty where the check compares a mean pressure, not an edge
  // reaction: the label of the q1 box, and the q2 row is hidden.
  std::string meanLabel;
  JudgeRow reaction;  // governing reaction against qa
  // Page 1.
  double Qu = 0;
  double Bdash = kNullBox;  // effective width, kNullBox when Qmax + Qmin = 0
  double QV = kNullBox;     // (Qmin + Qmax) * B / 2
  JudgeRow factor;          // fB against Fba, lower bound
};
// The rows are their checks' verdicts with their reasons (WithVerdict); the
// reactions that show no value give why.
BearingPage BearingPageModel(const CDocument& doc, int caseIndex, const CAntRes& r);

// A ground reaction as its text box shows it.
std::string ReactionText(double q);

// The label of a mean bearing pressure ("ΣＶ/Ｂ'", "1.2ΣＶ/Ｂ"); "" for kNone.
std::string MeanReactionLabel(MeanReaction m);

// ---- Earth pressure ------------------------------------------------------------

struct BoxValue {
  int index = 0;
  double value = kNullBox;
  bool ranged = false;  // also sets MinValue and MaxValue
  double min = 0, max = 0;
};
// The earth pressure the case's stability took (its force sums and checks):
// the face's own thrust, or where the second slip plane governs the plane's.
const EpThrust& StabilityThrust(const CAntRes& r);

// What the page shows beside the face's adopted pressure where the second
// slip plane governs the case (plane): the thrust the stability took
// (StabilityThrust, the plane's) with the plane's Coulomb coefficient K_A'
// (kNullBox for a wedge, which has none) and what that box shows, and why
// the plane's thrust was taken, in the report's words. Elsewhere the face's
// pressure is the one taken, and nothing more is shown.
struct TakenThrust {
  bool plane = false;
  EpThrust thrust;
  double Ka = kNullBox;
  std::string kaNote;
  std::string why;
};
TakenThrust TakenThrustOf(const CAntRes& r);

// The frame of the thrust taken where the plane governs, and its heading.
inline constexpr const char* kTakenThrustFrame = "安定計算に用いた土圧";
inline constexpr const char* kPlaneThrustHeading = "第二すべり面に作用する土圧";

struct DoatsuBoxes {
  std::vector<BoxValue> boxes;
  // Cut page: the backfill wedge's slip-angle box (7) is enabled, and
  // boxes 7 to 10 filled, when the larger of both wedges is adopted: always
  // under the larger-of-two method, under the cut-face method where the
  // backfill's wedge was worked out.
  bool backfillEnabled = true;
  // The box of the adopted K_A and what it is (ActiveCoefficientNote).
  int kaBox = -1;
  std::string kaNote;
  // The box of the adopted P_A and what the page says beside it, rich text:
  // on the cut page, where the backfill's wedge governs under the cut-face
  // method (KiriCaseTakesBackfill), why (BackfillTakenSentence); where a cut
  // face apart from the heel carried the thrust with the face through the
  // heel (EpRecord::carry), how (CarriedThrustNote); a line break between
  // the two; empty where neither holds.
  int paBox = -1;
  std::string paNote;
  // Where the second slip plane governs, the thrust the stability took.
  TakenThrust taken;
  // A thrust the stability takes wholly horizontal shows, as the report
  // prints it, P_AV 0 and P_AH P_A. The upper wall of a mixed wall hands
  // its wedge's thrust down to the lower wall at the wedge's α + δ: those
  // components (P_AV, P_AH), which the report prints beside it under
  // kLowerWallThrustFrame; empty for any other part.
  std::optional<std::pair<double, double>> lowerWall;
};
// The frame of the components the upper wall hands down, as the report
// heads them (「下部擁壁へ作用する土圧の鉛直及び水平分力」).
inline constexpr const char* kLowerWallThrustFrame = "下部擁壁へ作用する土圧";
// The earth-pressure pages set out the face's wedges, so their adopted
// boxes show the face's own thrust (CAntRes::FaceThrust); where a second
// slip plane takes the case, `taken` says so beside them.
// Embankment page (imnDoatsu1 / imnDoatsu3, boxes 0 to 4); with the
// document, an upper wall's components handed down (lowerWall) as well.
DoatsuBoxes EmbankmentBoxes(const CAntRes& r);
DoatsuBoxes EmbankmentBoxes(const CDocument& doc, const CAntRes& r);
// Cut page (imnDoatsu2 / imnDoatsu4, boxes 0 to 14), or under the large-block
// guideline the boxes 0 to 11 of imnDoatsu5.
DoatsuBoxes CutBoxes(const CDocument& doc, const CAntRes& r);

// Half away from zero at two decimals.
double Round2(double x);

// One row of the wedge trial table.
struct TrialRow {
  double omegaDeg = 0;  // one decimal
  double L = 0;         // fL(1) + fL(0), three decimals
  double W = 0;         // fWQ(1) + fWQ(0)
  double Pa = 0;        // fPa
};
// The trials of a wedge trial file (500-byte records), in file order. Empty
// when the file is missing or holds fewer than two complete records: the
// table then shows its caption row only. A short last record is left out.
std::vector<TrialRow> ReadTrialTable(const std::string& path);

// ---- The user's slip angle -----------------------------------------------------

inline constexpr const char* kOmegaChangeHint =
    "すべり角ωを変更できます。変更後に\"Enter\"キーを押下して下さい。";
// The hint of a slip-angle box: tag, " 入力範囲:", min, "～", max ("#0.00").
std::string SlipAngleHint(const std::string& tag, double min, double max);

// The wedge record that a slip-angle box of wall part `part` fixes for case
// caseIndex: Kusabi(0) for an embankment, Kusabi(wedge) for a cut back
// ground. Null when nothing is to happen: no case, or part 0 of a document
// that does not use trial wedges.
std::shared_ptr<CKusabiRes> FixedSlipAngleRecord(const CDocument& doc, int caseIndex, int part,
                                                 int wedge);

// Fixes slip angle `angle` (degrees) on wedge record w; a wedge its search
// placed first keeps what the search found (CKusabiRes::searched), which the
// recalculations at the fixed angle carry on.
void FixSlipAngle(CKusabiRes& w, double angle);

// Fixes the angle (degrees) on that record (FixSlipAngle) and recalculates
// the case with `recalc`. A blank box's value (kNullBox) or a value that is
// not finite is no angle: nothing happens. True when the case was
// recalculated.
bool ApplyFixedSlipAngle(CDocument& doc, int caseIndex, int part, int wedge, double angle,
                         const std::function<bool(CDocument&, int32_t)>& recalc);

}  // namespace norva
