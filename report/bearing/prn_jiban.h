#pragma once
// The ground-support section of the stability chapter ("地盤支持に対する検討"):
// the method text once (PrnJibanHanryoku) and the ground reaction of each
// reported load case (PrnJibanHanryokuCase), by guideline and wall type. The
// large-block guideline prints its ground spring model (prn_jiban_bane.h);
// the allowable bearing capacity is handed to the blocks of siji_blocks.h.
#include <cstdint>
#include <string>

#include "calc/stability/base_forms.h"
#include "document/outline.h"

namespace norva {

class CAntRes;
class CDocument;
class PrnFile;

// The form of a case's reaction lines: JibanFormOf (calc/stability/base_forms.h).

// "<RP>", the section and method headings (level 2 and 3, one deeper for a
// mixed wall) and the method of the ground reaction; then, under canals,
// residential land and farm roads with the allowable computed from the ground, the
// method of the allowable bearing capacity. Under the large-block guideline
// the spring model's picture react.svg is copied into `folder` (ReportError
// when it is missing).
void PrnJibanHanryoku(PrnFile& f, const CDocument& doc, const std::string& folder);

// The ground reaction of load case i with its check against the allowable
// qa: the case's QaPremium times the entered Qa under road earthworks, the
// stored Qa otherwise. The check follows the result panel: equality passes,
// a value not computed prints "-----" and never passes. A resultant outside
// the base prints one line saying so and nothing else; a wall its loads lift
// the lifted check (PrnLiftedCheck), without an allowable to derive. Nothing
// is written for a case without a result.
void PrnJibanHanryokuCase(PrnFile& f, const CDocument& doc, int32_t i);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall in hand.
// ΣV prints as the case's force table prints it (CaseSumVDecimals), |e| of
// the eccentric form ΣV/B･(1 ± 6|e|/B) as every page of the case prints e.
void PrnJibanHanryokuCase(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i);

// The decimals |e| of load case i prints with on its ground-reaction page
// by that page's own rule (ΣV/B･(1 ± 6|e|/B), where the chapter prints the
// reaction by this section); 3 where it prints none.
int ReactionEccentricityDecimals(const CDocument& doc, int32_t i);
// The decimals ΣV of load case i prints with on that page by its own rule
// (q_max = a･ΣV/(b･d), ΣV/B･(1 ± 6|e|/B); two on the springs' and a lifted
// wall's); -1 where the chapter prints no reaction of the case by this
// section.
int ReactionSumVNeed(const CDocument& doc, int32_t i);

}  // namespace norva
