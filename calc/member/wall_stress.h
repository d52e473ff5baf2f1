#pragma once
// Concrete stresses of the wall stem at the check sections of one wall part.
#include <cstdint>

#include "calc/stability/stability_status.h"
#include "document/outline.h"

namespace norva {

class CDocument;

// For every check section of `part` (0 the wall or upper wall, 1 the lower
// wall of a mixed wall) and load case `caseNo`: the section forces, widths,
// edge stresses (N/mm2, compression positive), mean shear stress and the
// case's allowables, in pWallRes(part, caseNo, i), created when missing and
// started as a document just opened holds it.
// A section whose forces cannot be formed gets kNullBox forces and stresses;
// the other sections are still checked and the first failure is returned.
StabStatus CalcWallStress(CDocument& doc, int32_t caseNo, int16_t part);
// The same with the outline (MakeKutaiOutline mode 0) of doc's wall in hand.
StabStatus CalcWallStress(CDocument& doc, const KutaiOutline& outline, int32_t caseNo,
                          int16_t part);

// Whether the stem sections are the large-block wall's blocks (the block
// wall under the large-block guideline), taken (t - Δt)/cos α wide; any other
// section is its faces' width.
bool StemSectionIsBlock(const CDocument& doc);

// cos α of the block wall's inclination (BlkN = tan α). The blocks' thickness
// t is taken square to the inclined face, so the horizontal section of the
// large-block wall is (t - Δt)/cos α wide, (t - 2Δt)/cos α for the shear.
double BlockSectionCos(const CDocument& doc);

}  // namespace norva
