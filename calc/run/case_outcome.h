#pragma once
// What the user is told of a load case once a full run or a one-case
// recalculation has worked it.
//
// A case whose checked base (the lower wall of a mixed wall) the resultant
// leaves (|e| >= B/2), or whose loads lift the wall (ΣV <= 0), was calculated
// and fails: it is always told so, with the numbers the report prints (how
// far beyond the toe or the heel the resultant lies, and where it lies in the
// terms of the part's own check: d against B or 0 where the check reads the
// distance d, else |e| against B/2; in m to three decimals; ΣV in kN/m to
// two), the overturning verdict the report prints, the checks that have no
// value because of it (those that fail for it, then those left without a
// verdict), and what widens the margin. Every verdict a message words is the
// one decision of the check (DecideCheck), which every display prints.
// The reasons the steps gave because of it (the resultant outside the base,
// the springs lifted off or bearing on less than their least width, the
// wall lifted) are not repeated; any other
// reason follows as what could not be worked. A case with neither is told as
// before ("…は計算できない項目があります。"). A case the critical water-level
// search told of levels it left out, worked at the level it kept, whose
// bearing fails there (the reaction above the allowable, or the large-block
// guideline's bearing factor below its own) is told so with the numbers
// compared, printed with as many decimals as show them apart. A case with
// nothing to tell gives no message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace norva {

class CAntRes;
class CDocument;
struct CaseFailure;

// "「name」": a load case as the messages name it.
std::string CaseLabel(const CDocument& doc, int32_t caseIndex);

// The overturning verdict (DecideCheck) of wall part `part` of case i on a
// result r whose resultant leaves the base, as the case's message words it
// where it fails: "擁壁が転倒します", "擁壁が背面側へ転倒します" (beyond the
// heel) or "擁壁が転倒の限界にあります" (on the edge as printed); on the heel
// side of a wall that rests on its backfill (a masonry face, a leaning wall),
// which does not fall back into it, "転倒の照査が OUT です"; "" where the
// check does not fail or none is made.
std::string OverturningOutsideBase(const CDocument& doc, int16_t part, int32_t i, const CAntRes& r);

// How a checked wall part fails in a case, as the messages tell it: its loads
// lift it (ΣV <= 0), or its resultant leaves the base; the case's message and
// the critical water-level search's words of a level both take it from here.
enum class WallFailure { kNone, kLifted, kOutsideBase };
WallFailure WallFailureOf(const CAntRes& r);
// Whether the words of failure w already say what a reason of the steps
// says: the wall lifted (and a resultant outside the base with it), or the
// resultant outside the base and the springs lifted off or bearing on less
// than their least width.
bool FailureTells(WallFailure w, const std::string& reason);

// The message of case f.caseIndex; "" when there is nothing to tell. f holds
// the reasons its steps gave (empty when none).
std::string CaseOutcomeText(const CDocument& doc, const CaseFailure& f);

// A value a message of the run offers for a box: the least cut-face
// distance ｄ at which the large-block blend takes the embankment wedge
// alone (the sentence BlendHeelWedgeOffer words), for the case that needs it.
struct RunOffer {
  std::string sentence;  // as the message words it
  double value = 0;      // m, on the box's 0.001 grid
  int32_t caseIndex = 0;
  // The critical water-level search's message offers the value every level
  // it tried takes: the level that needs it. Unset for a case's own message.
  std::optional<double> searchLevel;
};

// A message of a calculation run held to be shown with the others of the
// run, and the value it offers, where it offers one.
struct HeldMessage {
  std::string text;
  std::optional<RunOffer> offer;
};

// The messages of one run in the order they are told: the critical
// water-level search's, then each case's, then those told once after the
// cases. The search and the stability run add to it where their caller hands
// them one, and the caller shows them together once the run is over
// (ShowRunMessages); without one each shows its own at its end.
struct RunMessages {
  std::vector<HeldMessage> held;
};

// The offer of ｄ in a reason the earth pressure gave (it ends in the
// sentence BlendHeelWedgeOffer words with a value), for case caseIndex;
// nullopt where it offers none (no value of the box mends it, or another
// reason).
std::optional<RunOffer> BlendOfferOf(const CDocument& doc, const std::string& reason,
                                     int32_t caseIndex);

// The message of case f.caseIndex (CaseOutcomeText) with the offer of its
// reasons; an empty text when there is nothing to tell.
HeldMessage CaseOutcomeMessage(const CDocument& doc, const CaseFailure& f);

// One box, one value: every message of the run that offers ｄ offers the
// largest of the values offered, which applied alone takes each of them
// away. A message whose own case would take less says so, and who needs the
// larger: "…を 9.455 m 以上にしてください（この荷重ケースだけなら 5.362 m 以上
// ですが、「seismic」に 9.455 m 以上が必要です）。", the most its case asks at
// any level (a case's message asking less at its own level names the level
// its search needs it at: "この荷重ケースだけなら限界水位の計算で試算した水位
// 0.000 m に 5.362 m 以上ですが") beside the first case asking the largest;
// where its own case asks the largest at another level the search tried,
// the level the case was worked at and that one: "（水位 6.620 m だけなら
// 5.359 m 以上ですが、限界水位の計算で試算した水位 0.000 m に 5.362 m 以上が
// 必要です）". Values compare as printed (to 0.001 m); a message offering
// none (no value of the box mends it) stays as it is.
void WordOffersTogether(const CDocument& doc, RunMessages& run);

// WordOffersTogether, then the messages in their order as one message
// through MessageSink(), an empty line between two (one OK for the whole
// run); leaves run empty.
void ShowRunMessages(const CDocument& doc, RunMessages& run);

// What the Coulomb formula leaves out, told after a run of the given cases:
// the setting that works the back ground by the trial wedge instead, open in
// 設計初期条件 under every guideline that takes the formula.
std::string TrialWedgeAdvice();

// The Coulomb formula's trapezoidal embankment steeper than φ − θ in the
// given cases (EpRecord::steepEmbankment): for each case that took one, that
// the conversion does not hold, and the thrust printed on the face (and on
// the second slip plane where its section sets the same out) beside the
// trial wedge's on the same face, saying where the formula's is the smaller
// as printed that it takes too little; cases told alike in one paragraph;
// then TrialWedgeAdvice. "" where no case took one.
std::string SteepEmbankmentText(const CDocument& doc, const std::vector<int32_t>& cases);

}  // namespace norva
