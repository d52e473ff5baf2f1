#pragma once
// The ground-support section of a leaning wall under road earthworks with an
// entered allowable bearing capacity: the method (with the picture
// motreact.svg) and the ground reaction of each reported load case in one of
// three regimes.
#include <cstdint>
#include <string>

#include "calc/stability/base_forms.h"
#include "report/driver/case_sums.h"

namespace norva {

class CAntRes;
class CDocument;
class PrnFile;

// The regime of a case: MotareRegimeOf (calc/stability/base_forms.h), read
// from the form the calculation recorded.

// "<RP>", the headings and the method of the three regimes; copies
// motreact.svg into `folder` (ReportError when it is missing).
void PrnJibanHanryokuMotare(PrnFile& f, const CDocument& doc, const std::string& folder);

// The ground reaction of load case i against qa = QaPremium × Qa, then that
// product (PrnEnteredQa); equality passes, a value not computed prints
// "-----". A resultant outside the base prints one line saying so in place
// of the reaction, a wall its loads lift the lifted check (PrnLiftedCheck)
// alone. ΣV prints as the case's force table prints it (CaseSumDecimals), e
// of ΣV/B･(1 ± 6e/B) as every page of the case prints it.
void PrnJibanHanryokuMotareCase(PrnFile& f, const CDocument& doc, int32_t i);

// The decimals e of load case i prints with on this section's page by its
// own rule (ΣV/B･(1 ± 6e/B), where the chapter prints the reaction by this
// section); 3 where it prints none.
int LeaningReactionEccentricityDecimals(const CDocument& doc, int32_t i);
// The decimals ΣV and ΣH of load case i print with on this section's page
// by its own rule (2ΣV/3d, ΣV/B･(1 ± 6e/B), V_0 and H_0 of the springs; ΣV
// two on a lifted wall's); -1 where the chapter prints no reaction of the
// case by it, or no ΣH.
SumsNeed LeaningReactionSumsNeed(const CDocument& doc, int32_t i);

}  // namespace norva
