#pragma once
// Overturning in the stability chapter: the method text (PrnTentou) and the
// check of each reported load case (PrnTentouCase), by the safety factor,
// the distance of the resultant from the toe, its eccentricity, or the line
// of thrust with its figure and limit height.
#include <cstdint>
#include <optional>
#include <string>

#include "calc/run/line_of_thrust.h"
#include "calc/stability/verdicts.h"
#include "report/formula/printed_formula.h"
#include "report/stability/stability_markup.h"

namespace norva {

class CAntRes;
class CDocument;
class PrnFile;
struct ChapterInput;

// Which of the checks a display shows (ResultCheck) the overturning check of
// wall part `part` is, as TentouCheckOf decides it and the section heads
// it: the line of thrust where the part is checked by it or leaves it to
// the upper wall ("示力線法による検討"), else kOverturning ("転倒に対する検討").
ResultCheck OverturningResultCheck(const CDocument& doc, int16_t part);

// Why the lower wall of a mixed wall has no line of thrust where the line of
// thrust is chosen: the method's line says it, and every display of the check.
inline constexpr const char* kThrustLineUpperOnly =
    "示力線法による検討は上部擁壁について行うため、下部擁壁の示力線は計算していない。";

// The cause a line-of-thrust section gives where the check of a case whose
// force sums were formed stored no line (its base section had no resultant
// to place, or a load above it could not be formed).
inline constexpr const char* kThrustLineNotFormed = "示力線法の計算が成立しないため";

// "安定計算" with the overturning section and its method (starting a page);
// the line-of-thrust method copies the shipped figure siryokusen.svg into
// `folder` (ReportError when it is missing). A check not made says so and
// why in one line in place of its method, and its cases print nothing.
void PrnTentou(PrnFile& f, const CDocument& doc, const std::string& folder, int16_t part);

// The check of load case i. The line of thrust draws its figure on a picture
// of 150 × 75 mm saved as <folder>/示力線00<ii>.svg with the point file
// <ii>.DAT beside it (ReportError when either cannot be written), both from
// the line the check stored; its lines print the check's stored record. Verdicts follow the shared
// stability rules: a value equal to its limit passes, one not computed prints "-----" and never
// passes, and beyond the allowed eccentricity on the heel side a block wall
// and the lower wall of a mixed wall pass (kHeelSideOverturningOk). The
// safety factor of a wall that nothing turns over its toe (ΣMo <= 0) prints
// no factor: kNoOverturningMoment, then on the base kNoOverturningMomentStable
// and "→ OK", off it d against the base it leaves and "→ OUT"; its method
// says so once where a case has it. Nor does the factor of a wall whose
// moments both turn it over (ΣMr < 0 < ΣMo): kNoResistingMoment, then d in
// front of the toe and "→ OUT".
// The check of a wall its loads lift (ΣV <= 0, WallLifted) prints
// PrnLiftedCheck in place of its judgement: no eccentricity, factor or
// distance of a force that does not press on the ground.
void PrnTentouCase(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder,
                   int16_t part);
// The same with the chapter's input: its folder, part and the line of
// thrust's outline the figure stands on.
void PrnTentouCase(PrnFile& f, const CDocument& doc, int32_t i, const ChapterInput& in);

// The overturning factor's line of load case i of wall part `part`, F_m =
// ΣMr／ΣMo, as a formula of the force table's Σ row (its moments, kTableMoment,
// ForceSumDecimals): none where the case prints no factor (another
// check, sums not formed, a lifted wall, no moment to turn it or to resist).
std::optional<PrintedFormula> OverturningFactorOf(const CDocument& doc, int16_t part, int32_t i);

// The decimals |e| of load case i of wall part `part` prints with on the
// overturning check by its own rule (3, more to tell it from its limit); 3
// where the case's check prints no e.
int EccentricityCheckDecimals(const CDocument& doc, int16_t part, int32_t i);

// The judgement of an overturning, ground-reaction or bearing check of a wall
// its loads lift: "ΣV = … (kN/m) ≦ 0 → OUT" (the check's verdict `ok`,
// DecideCheck) and the reason kStabReasonLifted, in the block open at the
// call, ΣV with `sumV`, as its force table prints it (CaseSumDecimals; -1
// its own two). The bearing sections print it too.
void PrnLiftedCheck(PrnFile& f, const CAntRes& r, bool ok, int sumV);

}  // namespace norva
