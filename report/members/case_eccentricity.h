#pragma once
// The decimals a load case's eccentricity e prints with, decided once for
// every page that prints it: the force sums' d and e lines, the overturning
// check's |e|, the ground reaction's ΣV/B･(1 ± 6|e|/B), the allowable
// bearing capacity's e and B' = B - 2|e|, the sliding page's B' under road
// earthworks (c_B･B', a key's loads) and the width 3(B/2 - |e|) of a keyed
// base that bears over part of its width, the residential-land page's B_e =
// B - 2|e|, the key's page of its loads and the toe slab's width 3(B/2 ± e)
// of its reaction. Each page's own rule gives e the decimals its lines need;
// the case takes the most of them, so a checker finds e printed one way and
// every line still gives its result from its printed numbers, or says why (a
// d that the force table's sums cannot give to those decimals). The member
// chapters print e last, so their area decides it; the registry hands the
// decision to the stability chapter (PrnEccentricityDecimals).
#include <cstdint>

#include "report/driver/case_sums.h"

namespace norva {

class CDocument;

// Case i of wall part `part` (the index of its stability result): the most
// decimals a page of the case prints e with by its own rule (3 at least), at
// most kMostAddedDecimals past the three of a length: a page whose own rule
// prints more (a sliver of an effective width) keeps them;
// -1 for a part that does not stand on the ground, whose e prints on its
// force sums and overturning check alone, by their rule.
int CaseEccentricityDecimals(const CDocument& doc, int16_t part, int32_t i);

// The case's ΣV and ΣH likewise: the most decimals a page that prints each
// again needs by its own rule (the ground reaction, the sliding page, the
// allowable bearing capacity, the bearing blocks' tanθ, the key's page),
// which the case's force table takes at least (PrnSumsNeed), so that every
// page prints ΣV and ΣH as the table does (CaseSumDecimals). -1 each for a
// part that does not stand on the ground, or a sum no such page prints.
SumsNeed CaseSumsNeed(const CDocument& doc, int16_t part, int32_t i);

}  // namespace norva
