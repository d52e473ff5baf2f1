#pragma once
// The ground-support section of a leaning wall under road earthworks with an
// entered allowable bearing capacity: the method (with the picture
// motreact.svg) and the ground reaction of each reported load case in one of
// three regimes.
#include <cstdint>
#include <string>

#include "calc/stability/base_forms.h"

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
// alone.
void PrnJibanHanryokuMotareCase(PrnFile& f, const CDocument& doc, int32_t i);

}  // namespace norva
