#pragma once
// Rules of a design that read its wall type or guideline together with other
// settings, named once. What a wall type or a guideline means on its own is
// in coded_fields.h.
#include <optional>

#include "document/document.h"

namespace norva {

// A wall type the guideline does not take (a wall other than block masonry
// under the large-block guideline), both known: the input check refuses it.
bool WallTypeRefused(const CDocument& doc);

// The wall has a shear key to check: a key is chosen and the wall type can
// have one.
bool HasKey(const CDocument& doc);

// Whether the base may be inclined: a block wall with its block foundation,
// any other wall without a shear key.
bool BaseMayIncline(const CDocument& doc);

// Whether the user chose the line of thrust for a wall that takes it when
// chosen (not a wall that always takes it), as TentouCheckOf decides it.
bool LineOfThrustChosen(const CDocument& doc);

// Whether the block foundation takes a heel height (BlkH2): a block wall
// on its footing, set on the footing's heel, of blocks other than large ones.
bool TakesFootingHeel(const CDocument& doc);

// Which of a case's two bearing factors the bearing check applies, decided
// here alone: its premium QaPremium where an entered allowable bearing takes
// it (the effective width's guideline with "入力値を用いる": the allowable is
// QaPremium × Qa); everywhere else its bearing safety factor QuPremium (the
// allowable Qu / QuPremium, Qu three times an entered allowable; under the
// large-block guideline the factor fB is held against), and the premium
// is read by no check. By guideline and bearing input, for a guideline a
// dialog sets before the document holds it.
bool EnteredQaTakesPremium(Guideline guide, BearingInput bearing);
bool EnteredQaTakesPremium(const CDocument& doc);

// The bearing factor of `kase` the check applies (EnteredQaTakesPremium): its
// QaPremium, or the QuPremium the run works out for it (GetDefQuPremium,
// which the file does not keep), as the loads screen's bearing row and the
// report's load-combination table show it.
double AppliedBearingFactor(const CDocument& doc, const CKajyuCase& kase);
// Its caption, as the loads screen and the report label it: 「許容支持力度割増」
// or 「支持力安全率」.
const char* AppliedBearingFactorCaption(const CDocument& doc);

// Whether the back ground is cut and the guideline takes the blended
// large-block wedge for it, not the cut-slope wedges.
bool TakesLargeBlockCutWedge(const CDocument& doc);

// Whether the back ground is cut and worked out by the cut-slope wedges,
// which take the cut face's friction δ' and cohesion c'.
bool TakesCutFaceConstants(const CDocument& doc);

// Whether the line of thrust of the wall part `part` (0, or 1 the lower wall
// of a mixed wall) is checked, on its masonry: where TentouCheckOf makes it
// the part's overturning check (a mixed wall's upper wall always and its
// lower wall never, a wall that may take it where the user chose it, any
// other wall never: its choice of it is settled away on reading); false for
// a part the wall does not have.
bool ChecksLineOfThrust(const CDocument& doc, int16_t part);

// Whether the line of thrust of some part of the wall is checked, so that a
// run or a report needs the masonry's own outline.
bool ChecksLineOfThrust(const CDocument& doc);

// Whether a leaning wall whose resultant lies behind the middle of its base
// leans on its back ground, the reaction worked on the top k_l·l of its back
// face (k_l = CAntRes::Kl(n) for the back gradient 1:n): under road
// earthworks with the allowable bearing capacity entered ("入力値を用いる").
bool TakesLeaningBackFaceReaction(const CDocument& doc);

// The largest back gradient n whose reacting length k_l·l stays on the back
// face (k_l at most 1).
inline constexpr double kLeaningMostReactingGradient = 0.8;

// The widest back B4 (m) whose gradient B4 / (H1 + H3) stays at
// kLeaningMostReactingGradient; empty while the gradient has no value
// (LeaningBackGradient).
std::optional<double> LeaningMostReactingBackWidth(const CDocument& doc);

// Whether a wall that takes that reaction has a back too wide for it: B4
// beyond the widest by more than 0.00001 m, so that k_l·l would reach below
// the foot of the back face. The input check refuses it; a calculation that
// meets it anyway works no reaction.
bool LeaningReactionBeyondFace(const CDocument& doc);

}  // namespace norva
