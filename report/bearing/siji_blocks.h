#pragma once
// The allowable-bearing blocks that the ground-reaction writers hand over to.
#include <cstdint>

#include "report/driver/case_sums.h"

namespace norva {

class CDocument;
class PrnFile;

// Canal guideline: how the long- and short-term allowable bearing capacity is
// computed, with the factor table. Written inside the open block after
// "許容地盤反力度は以下の式により算出する。" and an empty line.
void PrnSijiCanal(PrnFile& f, const CDocument& doc);
// Residential-land and farm-road guidelines: the same for their formulas.
void PrnSijiTakuchiNoudou(PrnFile& f, const CDocument& doc);
// The allowable bearing capacity of load case i (0-based): under canals
// inside the case's open block, under residential land and farm roads after
// it, in blocks of its own.
void PrnSijiCase(PrnFile& f, const CDocument& doc, int32_t i);
// The decimals the residential-land page of case i prints |e| with by its
// own rule (B_e = B - 2|e| and the lines that read B_e); 3 where it prints no
// such line.
int ResidentialEccentricityDecimals(const CDocument& doc, int32_t i);
// The decimals ΣV and ΣH of load case i print with on its block's tanθ =
// ΣH/ΣV by that line's own rule (elsewhere as the case's force table prints
// them, CaseSumDecimals); -1 where the block prints no such line.
SumsNeed SijiSumsNeed(const CDocument& doc, int32_t i);

}  // namespace norva
