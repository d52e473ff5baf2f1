#pragma once
// Construction quantities of the designed wall, as the rows that the quantity
// screen and the drawing sheet show.
#include <string>
#include <vector>

namespace norva {

class CDocument;

// One row of the quantity table.
struct SuryouRec {
  std::string Koumoku;  // item
  std::string Tani;     // unit
  std::string Suryou;   // quantity as shown
  std::string Bikou;    // remark
};

// The concrete footing of a block wall on one (nBlkFound 0), as the wall's
// outline gives it and the stability weighs it: its section's area (m²) and
// the heights of its front and back faces (m), toe and heel each from the
// base to the footing's top.
struct BlockFooting {
  double area = 0;
  double frontHeight = 0;
  double backHeight = 0;
};
BlockFooting BlockFootingOf(const CDocument& doc);

// Quantities of the document's wall over its length WallL: concrete,
// formwork, end formwork (both end sections; a block wall's footing as
// BlockFootingOf gives it), block face, levelling concrete
// and foundation material, each shown with two decimals ("##0.00"), or as
// "-----" when it is not a number or beyond 1e8 (dimensions no wall has).
// Each caller keeps its own rows: the quantity screen edits its copy, the
// drawing sheet draws a fresh one.
std::vector<SuryouRec> CalcSuryou(const CDocument& doc);

}  // namespace norva
