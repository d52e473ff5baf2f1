#pragma once
// The ground-support section of the stability chapter ("地盤支持に対する検討"):
// the method text once (PrnJibanHanryoku) and the ground reaction of each
// reported load case (PrnJibanHanryokuCase), by guideline and wall type. The
// large-block guideline prints its ground spring model (prn_jiban_bane.h);
// the allowable bearing capacity is handed to the blocks of siji_blocks.h.
#include <cstdint>
#include <string>

#include "document/base_form.h"
#include "document/outline.h"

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
// qa: the case's QaPremium times the entered Qa under road earthworks, the
// stored Qa otherwise. The check follows the result panel: equality passes,
// a value not computed prints "-----" and never passes. A resultant outside
// the base prints one line saying so and nothing else; a wall its loads lift
// the lifted check (PrnLiftedCheck), without an allowable to derive. Nothing
// is written for a case without a result.
void PrnJibanHanryokuCase(PrnFile& f, const CDocument& doc, int32_t i);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall in hand.
void PrnJibanHanryokuCase(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i);

}  // namespace norva
