#pragma once
// The ground-support section of the stability chapter ("地盤支持に対する検討"):
// the method text once (PrnJibanHanryoku) and the ground reaction of each
// reported load case (PrnJibanHanryokuCase), by guideline and wall type. The
// large-block guideline prints its ground spring model (prn_jiban_bane.h);
// the allowable bearing capacity is handed to the blocks of siji_blocks.h.
#include <cstdint>
#include <string>

#include "calc/stability/check_verdict.h"
#include "document/base_form.h"
#include "document/outline.h"
#include "report/driver/case_sums.h"

namespace norva {

class CAntRes;
class CDocument;
class PrnFile;

// The form of a case's reaction lines: the one the calculation recorded
// (CAntRes::Base, document/base_form.h).

// "<RP>", the section and method headings (level 2 and 3, one deeper for a
// mixed wall) and the method of the ground reaction; then, under canals,
// residential land and farm roads with the allowable computed from the ground, the
// method of the allowable bearing capacity. Under the large-block guideline
// the spring model's picture react.svg is copied into `folder` (ReportError
// when it is missing).
void PrnJibanHanryoku(PrnFile& f, const CDocument& doc, const std::string& folder);

// The ground reaction of load case i with its check against the allowable
// qa (AllowableReaction): the case's QaPremium times the entered Qa under
// road earthworks, the stored Qa otherwise, then how qa was found
// (PrnEnteredQa, or the guideline's derivation). The check follows the
// result panel: equality passes, a value not computed prints "-----" and
// never passes. A resultant outside the base prints one line saying so in
// place of the reaction, then qa's derivation where qa has a value (the
// summary prints it); a wall its loads lift the lifted check
// (PrnLiftedCheck), without an allowable to derive. Nothing is written for a
// case without a result.
void PrnJibanHanryokuCase(PrnFile& f, const CDocument& doc, int32_t i);
// The form the page of a case (result r, its reaction's decision d) prints:
// the guideline's spring model, which says itself why it has no reaction; a
// wall its loads lift, as the decision says; else the form the calculation
// took.
JibanForm PrintedForm(const CDocument& doc, const CAntRes& r, const CheckDecision& d);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall in hand.
// ΣV prints as the case's force table prints it (CaseSumDecimals), |e| of
// the eccentric form ΣV/B･(1 ± 6|e|/B) as every page of the case prints e.
void PrnJibanHanryokuCase(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i);

// After an empty line, how the allowable qa of case i (result r) follows
// from the entered allowable bearing capacity Qa, with the factor the check
// applies (AppliedBearingFactor): 「q_a = 1.50×300.00 = 450.00」 (QaPremium ×
// Qa) where EnteredQaTakesPremium, else 「q_a = 3/1.50×120.00 = 240.00」 (the
// ultimate 3 Qa over QuPremium). qa prints as the check line prints it
// beside the reaction (`verdict`, its mark's decimals), the factor as the
// load-combination table prints it, Qa with as many decimals as give qa.
// Nothing where the allowable is not entered (or entered blank), under the
// large-block guideline (no allowable, an entered ultimate), or where qa has
// no value.
void PrnEnteredQa(PrnFile& f, const CDocument& doc, const CAntRes& r, int32_t i,
                  CheckDecision::Kind verdict);
// The decimals |e| of load case i prints with on its ground-reaction page
// by that page's own rule (ΣV/B･(1 ± 6|e|/B), where the chapter prints the
// reaction by this section); 3 where it prints none.
int ReactionEccentricityDecimals(const CDocument& doc, int32_t i);
// The decimals ΣV and ΣH of load case i print with on that page by its own
// rule (q_max = a･ΣV/(b･d), ΣV/B･(1 ± 6|e|/B); ΣV two on the springs' and a
// lifted wall's, ΣH as the springs' lines need it); -1 where the chapter
// prints no reaction of the case by this section, or no ΣH.
SumsNeed ReactionSumsNeed(const CDocument& doc, int32_t i);

}  // namespace norva
