#pragma once
// Standard values of the design guidelines behind the reference dialogs of
// the design-conditions screens, the passive earth-pressure calculation and
// the list of the critical water-level window. Plain data and functions (no
// Qt); texts are UTF-8 as the windows show them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/coded_fields.h"
#include "drawing/figures/wlvl_graph.h"

namespace norva {

class CDocument;

// A row of a display table: its cells left to right.
using TableRow = std::vector<const char*>;

// ---- Ground constants (frmJiban) -----------------------------------------------

// Items of the guideline list (list index 1 is the standard design drawings,
// which has no guideline code of its own).
std::span<const char* const> JibanSisinItems();
// The item a document's guideline opens on: farm roads and canals the
// land-improvement table (0), road earthworks and residential land the road
// table (2), large-block masonry its own (3), the unnamed code 1 the standard
// design drawings (1); -1 for a code without a table.
int JibanSisinItem(Guideline guide);
// Page shown for a list item: 0 for items 0 and 2, 1 for item 1, 2 for item 3.
int JibanPage(int item);

struct JibanPageData {
  std::vector<const char*> backfill;  // the backfill list
  std::vector<double> phi;            // its standard friction angles (degrees)
  TableRow backfillHeader;
  std::vector<TableRow> backfillRows;
};
const JibanPageData& JibanPageFor(int page);  // page 0..2
std::span<const char* const> JibanCutFaceItems();
// The cut-face table, shown on every page.
const TableRow& JibanCutFaceHeader();
std::span<const TableRow> JibanCutFaceRows();

// Wall friction from the backfill's φ: 2φ/3 normal, φ/2 seismic (unrounded).
struct WallFriction {
  double normal = 0;
  double seismic = 0;
};
WallFriction WallFrictionFromPhi(double phi);
// Friction on the cut face: 2φ/3 for item 0, φ for item 1.
double CutFaceAngle(double phi, int item);

// ---- Bearing capacity (frmQa) ----------------------------------------------------

// One ground type: its list item, its cells in the table (group label, which
// carries the group name over the rows of a group, and state) and its value.
struct QaRow {
  const char* item;
  const char* group;
  const char* state;  // nullptr in the two-column table and the single rows
  double value;       // kN/m2; qa, or qd under the large-block guideline
};
// Page of the guideline's table: 0 farm roads, 1 canals, 3 road earthworks,
// 4 residential land, 5 large-block masonry; -1 for a code without a table.
int QaPage(Guideline guide);
// The guideline's ground types in table order (empty without a table).
std::span<const QaRow> QaRows(Guideline guide);
// Whether the guideline's table names the state of a ground beside its kind
// (a third column); without states, as the residential-land table names its
// grounds, the table has two columns. False without a table.
bool QaRowsHaveStates(Guideline guide);

// ---- Allowable stresses (frmAllow) -------------------------------------------------

std::span<const char* const> AllowSisinItems();
// Farm roads and canals open item 0, road earthworks 2, large-block masonry
// 3, residential land 4, the unnamed code 1 item 1; any other code item 0.
int AllowSisinItem(Guideline guide);
// Page for a list item: 0 land improvement, 1 road earthworks and large-block
// masonry, 2 residential land.
int AllowPage(int item);

struct AllowRow {
  const char* item;  // the strength list's text
  double Sgmck, Sgmca, Sgmta, Taua;
};
// The table of a page; on the road page the three allowables follow the
// formulas of RoadAllowables.
std::vector<AllowRow> AllowRows(int page);
// The strength preselected on each page for the document's σck (compared
// exactly): 16 and 18 their own items, anything else "21" and "18".
struct AllowPreselect {
  int tochi = 1;
  int douro = 1;
  int takuchi = 1;
};
AllowPreselect AllowPreselectFor(double sgmck);
// Display tables: header row then rows (label first).
std::span<const TableRow> AllowDisplayRows(int page);

// ---- Soil unit weights (frmRefWeight) --------------------------------------------------

struct RefWeightRow {
  std::vector<const char*> cells;  // descriptive columns
  double gamma;                    // moist unit weight, kN/m3
};
struct RefWeightPageData {
  std::vector<const char*> header;  // descriptive headers (a repeated one spans)
  std::vector<RefWeightRow> rows;
};
// Page by guideline: farm roads 0, canals 1, large block 2, road 3,
// residential land 4; -1 for a code without a table.
int RefWeightPage(Guideline guide);
const RefWeightPageData& RefWeightPageFor(int page);  // page 0..4
// Submerged weight: the moist weight less 9 kN/m3.
inline double SubmergedWeight(double gamma) { return gamma - 9; }

// ---- Material unit weights (frmWeight) ----------------------------------------------------

std::span<const char* const> WeightSisinItems();
// Farm roads item 0, canals 1, the unnamed code 1 item 2, road earthworks 3,
// large-block masonry 4, residential land 5; any other code item 0.
int WeightSisinItem(Guideline guide);
// Page for a list item: items 0 and 1 page 0, others item - 1.
int WeightPage(int item);

struct WeightChoice {
  const char* item;
  double gamma;  // kNullBox where the table gives no value
};
// Soil lists of a page. Pages 0 and 2 list by ground kind (0 natural ground,
// 1 fill); the others have one list (kind ignored).
bool WeightPageHasGroundKind(int page);
std::span<const char* const> WeightGroundKinds();
std::span<const WeightChoice> WeightSoils(int page, int groundKind);
// Wall concrete of page 0.
std::span<const WeightChoice> WeightWallConcrete();

// ---- Critical water level (frmWlvl) ---------------------------------------------------------

// One list entry per search record whose load case still exists, in record
// order; a record of a case deleted since the search is left out.
struct WlvlEntry {
  int32_t record;
  std::string caseName;
};
std::vector<WlvlEntry> WlvlCaseList(const CDocument& doc);

// What the graph of a search record marks, and the lines under the list that
// name the marks, as the report says the levels: the level the case is
// worked at, its state's critical level ("●　安定計算を行う水位（常時の限界
// 水位）　3.670 m（滑動安全率 0.428）", or where the case has no factor there
// "（この水位では、この荷重ケースの滑動安全率は求まらない）"); and the case's
// own least (WlvlAutoLeast), "○　この荷重ケースの滑動安全率が最小となる水位
// 4.508 m（滑動安全率 0.402）", or where it is the level worked at, that it is
// ("この水位は、この荷重ケースの滑動安全率が最小となる水位でもある。"); where
// the case has no factor at any level, that it has no graph
// (kWlvlNoFactorWords).
// The caption over the levels of the states (常時, 地震時 where the design has
// earthquakes): "滑動の安全率が最小　　　　　　　　となる水位"; where no record of a
// state shown has a factor at any level (IsWlvlCandidate: the search kept
// the crest), "安定計算を行う水位", which each level is. A state without
// records, or with none shown, leaves the first.
inline constexpr const char* kWlvlLeastCaption = "滑動の安全率が最小　　　　　　　　となる水位";
inline constexpr const char* kWlvlWorkedCaption = "安定計算を行う水位";
const char* WlvlLevelsCaption(const CDocument& doc);

struct WlvlGraphMarks {
  WlvlMarks marks;
  std::vector<std::string> lines;
};
WlvlGraphMarks WlvlMarksOf(const CDocument& doc, const CWlvlCalc& rec);

// ---- Pictures -----------------------------------------------------------------------------------

// The caption and the picture of a wall-type option of the initial-conditions
// dialog.
const char* IniWallCaption(WallKind wall);
const char* IniWallPicture(WallKind wall);
// Picture buttons: the help pages and the passive-pressure angle figure.
inline constexpr const char* kHelpButtonPicture = "HelpButton.svg";
inline constexpr const char* kDeltaButtonPicture = "DeltaButton.svg";
inline constexpr const char* kDeltaHelpPicture = "DeltaHelp.svg";
// Every picture file these windows show, for the check that ships them.
std::vector<std::string> ConditionsPictures();

}  // namespace norva
