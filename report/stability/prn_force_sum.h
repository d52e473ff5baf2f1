#pragma once
// Force-summary tables of the stability chapter: the forces on a wall part
// with their arms and moments about the toe, for the base (PrnForceSum) and
// for the line-of-thrust check (PrnForceSumSiryokusen).
//
// The rows are built as the stability calculation took each force, so the
// rows add up to the stored sums (SgmV, SgmH, SgmMr, SgmMo, and SgmVX, SgmHY
// under the large-block guideline) and the printed resultant position is the
// stored one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/outline.h"
#include "document/printed_relation.h"
#include "report/driver/case_sums.h"

namespace norva {

class CAntRes;
class CDocument;
class PrnFile;

// One row of the general table; an empty cell prints "－", a value that was
// not computed (kNullBox) "-----".
struct ForceSumRow {
  std::string label;
  std::optional<double> V, H, x, y, Vx, Hy, Mr, Mo;
};

// The decimals a force table prints its column of forces V, its two moment
// columns and its column of forces H with.
struct SumColumns {
  int V = -1, m1 = -1, m2 = -1, H = -1;
};

// Rows of load case i of wall part `part`, in the table's order: the upper
// wall (lower wall of a mixed wall), body (wall and footing), buoyancy, front
// soil (dry and submerged), earth pressure, front and back water pressure,
// uplift, horizontal loads, other loads; each only when it acts. The upper
// wall enters at the middle of the joint with its earth pressure by its
// components; under the line-of-thrust check an earth pressure taken
// wholly horizontal shows V 0 at x 0. Mr and Mo: the V·x and H·y columns;
// under the large-block guideline (not the lower wall of a mixed wall) the
// inertia forces of body, buoyancy and soil reduce the resisting
// moment, the vertical component of the earth pressure reduces the
// overturning one, and the horizontal and other loads count their V·x as
// resisting and their H·y as overturning.
std::vector<ForceSumRow> PrnForceSumRows(const CDocument& doc, int16_t part, int32_t i);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall in hand.
std::vector<ForceSumRow> PrnForceSumRows(const CDocument& doc, const KutaiOutline& p, int16_t part,
                                         int32_t i);

// One row of the line-of-thrust table: item `item` of the result's item table
// as the line-of-thrust calculation took it (the uplift as the upward force
// −U with its moment −U·X among the resisting ones, as the general table).
struct ThrustLineItem {
  int item = 0;
  std::string label;
  double V = 0, X = 0, Mr = 0, H = 0, Y = 0, Mo = 0;
};
std::vector<ThrustLineItem> SiryokusenItems(const CAntRes& r);

// Sums of the items and the position of their resultant from the front of
// the section, d = (ΣMr − ΣMo) / ΣV (0 when ΣV is 0), as the check stored
// them; all kNullBox when it stored none.
struct ThrustLineResultant {
  double V = 0, H = 0, Mr = 0, Mo = 0, d = 0;
};
ThrustLineResultant SiryokusenResultant(const CAntRes& r);

// The general table of load case i of wall part `part`, with the resultant
// position d and the eccentricity e. The first call of a series (flag 0)
// starts a new page with the heading "作用力の集計" and sets the flag.
void PrnForceSum(PrnFile& f, const CDocument& doc, int32_t i, int16_t part, int16_t& flag);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall in hand.
void PrnForceSum(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i, int16_t part,
                 int16_t& flag);

// The decimals the general table of load case i of wall part `part` adds to
// its arms, forces and moments (AddedDecimals), those its d line and the
// overturning factor's line print its Σ row with: the table's own where they
// give those lines, else the table takes the decimals a line needs where
// every other number of it still gives, else the line says why. None for a
// case without sums.
AddedDecimals ForceSumDecimals(const CDocument& doc, const KutaiOutline& p, int16_t part,
                               int32_t i);
// The decimals the general table of load case i, printed with `e`
// (ForceSumDecimals), prints its columns V, Mr, Mo and H with, each the one
// count of its column, its Σ row's too: a line that prints a Σ again prints
// it with them (FormulaOperand::columnDecimals). -1 for a column without cells.
SumColumns ForceSumColumns(const CDocument& doc, const KutaiOutline& p, int16_t part, int32_t i,
                           AddedDecimals e);
// The decimals case i of wall part `part` prints its ΣV and its ΣH with on
// every page that prints them again (the sliding check, the ground reaction,
// the bearing capacity's inclination, a keyed base's reactions, a key's
// share): those its general table's Σ row prints them with
// (ForceSumColumns), so a checker finds one figure; a line whose other
// numbers cannot give its result beside them says why. -1 each for a case
// without sums.
CaseSums CaseSumDecimals(const CDocument& doc, const KutaiOutline& p, int16_t part, int32_t i);
// The same, the outline worked out of doc.
CaseSums CaseSumDecimals(const CDocument& doc, int16_t part, int32_t i);
// The decimals the general tables of every case of wall part `part` add to
// their forces at most (the body's weight in them): the weights page prints
// the weight as they do.
int ForceSumForceDecimals(const CDocument& doc, const KutaiOutline& p, int16_t part);
// The same of the line-of-thrust tables.
int ThrustTableForceDecimals(const CDocument& doc, int16_t part);
// The line-of-thrust table of load case i with the resultant position; the
// first call of a series starts a new page with "作用力の集計(示力線計算用)".
void PrnForceSumSiryokusen(PrnFile& f, const CDocument& doc, int32_t i, int16_t part,
                           int16_t& flag);

}  // namespace norva
