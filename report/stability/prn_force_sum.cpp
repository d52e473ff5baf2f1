#include "report/stability/prn_force_sum.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/stability/force_sum.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/weight.h"
#include "report/driver/case_figures.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"
#include "text/cp932.h"

namespace norva {

namespace {

using Cell = std::optional<double>;

// The kind of added decimals of the line of thrust's base section as the
// crest load's arm takes it: its height, width and angle alike.
constexpr OperandDigits kThrustSection = OperandDigits::kFirst;

// A product of two cells: empty when either is, not computed when either is.
Cell Times(const Cell& a, const Cell& b) {
  if (!a || !b) return std::nullopt;
  if (IsNullValue(*a) || IsNullValue(*b)) return kNullBox;
  return *a * *b;
}
Cell Minus(const Cell& a, const Cell& b) {
  if (!a || !b) return std::nullopt;
  if (IsNullValue(*a) || IsNullValue(*b)) return kNullBox;
  return *a - *b;
}
bool AnyNull(std::initializer_list<double> values) {
  for (double v : values) {
    if (IsNullValue(v)) return true;
  }
  return false;
}

// The sign word and absolute value of a subtracted term ("- 12.30", "+ 4.00").
ReportValue SignOf(double v) { return PrnSign(IsNullValue(v) ? 0.0 : v, true); }
double AbsOf(double v) { return IsNullValue(v) ? v : std::fabs(v); }

// The decimals of the general table's forces V and H (two), arms (three)
// and moments (two), or as many more as give each row's moment that is its
// force times its arm and each column's sum from the printed numbers (a
// small earth pressure's V･x off its last digit from a force of two
// decimals). `forceLeast` and `horizontalLeast`: the decimals V and H print
// even where they are zeros, as many as a page that prints ΣV or ΣH again
// needs (the section's floor).
struct TableDigits {
  int force = 2;
  int horizontal = 2;
  int arm = 3;
  int moment = 2;
  int forceLeast = 2;
  int horizontalLeast = 2;
};

// The masks of the table's columns: forces, arms and moments with the
// table's decimals.
std::string ColumnMask(int column, const TableDigits& d) {
  if (column == 3 || column == 4) return DigitMask(2, 3, d.arm - 3);
  if (column == 1) return DigitMask(4, d.forceLeast, d.force - d.forceLeast);
  if (column == 2) return DigitMask(4, d.horizontalLeast, d.horizontal - d.horizontalLeast);
  return DigitMask(4, 2, d.moment - 2);
}

void Cellf(PrnFile& f, int column, int row, const Cell& v, const TableDigits& d = {}) {
  const std::string cell = "<TD SROW=##, SCOL=" + std::to_string(column) + ">";
  if (v) {
    f.Line(cell + ColumnMask(column, d) + "</TD>", {row, *v});
  } else {
    f.Line(cell + "－</TD>", {row});
  }
}

// How the calculation counts the moments of a row under the large-block
// guideline; every other guideline takes Mr = V·x and Mo = H·y.
enum class RowKind { kUpper, kSelf, kEarth, kWater, kUplift, kLoads };

// The earth pressure's rows: what the governing mechanism carries with the
// wall (the soil and loads on a second slip plane) before its thrust.
template <class Add>
void EarthRows(const CAntRes& r, Add add) {
  for (const MechanismItem& m : r.GoverningItems()) {
    const ForceItem& it = m.force;
    if (it.V != 0 || it.H != 0) add(m.name, it.V, it.H, it.x, it.y, RowKind::kSelf);
  }
  const EpThrust& P = r.GoverningThrust();
  if (P.Pa == 0) return;
  // Where the run took the pressure wholly horizontal at its height (under
  // the line of thrust), its arm is 0.
  const bool horizontal = r.Ep.chosen && r.Ep.chosen->horizontal;
  add(r.GoverningThrustName(), P.Pav, P.Pah, horizontal ? 0.0 : P.Pax, P.Pay, RowKind::kEarth);
}

bool LargeBlockMoments(const CDocument& doc, int16_t part) {
  // The lower wall of a mixed wall sums its moments the ordinary way under
  // every guideline.
  return LargeBlockMasonry(doc.Guide()) && !IsLowerWall(doc.Wall(), part);
}

// The sums of a table's columns V, H and of its two moment columns.
struct TableSums {
  Cell V, H, m1, m2;
};

// The arm of a sum: its moment over its force, no arm for a force of 0.
Cell ArmOf(double moment, double force) {
  if (force == 0) return std::nullopt;
  return moment / force;
}

// A column's sum as the table prints it: forces (kTableForce) or moments
// (kTableMoment).
PrintedFormula ColumnSum(const std::vector<double>& terms, double sum,
                         OperandDigits kind = kTableForce) {
  return ColumnSumFormula(terms, sum, "####.##", kind);
}

// The formulas of a table's numbers: each row's moment that is its force
// times its arm and each column's sum.
// The sums of the general table's columns as formulas of their cells, by
// their columns' names.
std::vector<TableSum> GeneralTableSums(const std::vector<ForceSumRow>& rows, const TableSums& sums,
                                       bool secondTable, OperandDigits horizontal) {
  std::vector<TableSum> out;
  auto sum = [&](const char* name, Cell ForceSumRow::*of, const Cell& total, OperandDigits kind) {
    if (!total) return;
    std::vector<double> terms;
    for (const ForceSumRow& row : rows)
      if (row.*of) terms.push_back(*(row.*of));
    out.push_back({name, ColumnSum(terms, *total, kind)});
  };
  sum("V", &ForceSumRow::V, sums.V, kTableForce);
  sum("H", &ForceSumRow::H, sums.H, horizontal);
  sum(secondTable ? "V･x" : "Mr", secondTable ? &ForceSumRow::Vx : &ForceSumRow::Mr, sums.m1,
      kTableMoment);
  sum(secondTable ? "H･y" : "Mo", secondTable ? &ForceSumRow::Hy : &ForceSumRow::Mo, sums.m2,
      kTableMoment);
  return out;
}

// `horizontal`: the kind of decimals H takes (its own in the force sums'
// table, kTableForce where V and H print with one count).
TableFormulas GeneralTableFormulas(const std::vector<ForceSumRow>& rows, const TableSums& sums,
                                   bool secondTable, OperandDigits horizontal = kTableHorizontal) {
  TableFormulas t;
  const char* names[2] = {secondTable ? "V･x" : "Mr", secondTable ? "H･y" : "Mo"};
  auto product = [&](const ForceSumRow& row, const Cell& force, const Cell& arm,
                     const Cell& product, const Cell& shown, int column) {
    if (!force || !arm || !shown || shown != product) return false;
    t.Product(row.label, names[column], *force, *arm, *shown, "####.##",
              column == 0 ? kTableForce : horizontal);
    return true;
  };
  // A large-block row's net moment, the one product less the other.
  auto net = [&](const ForceSumRow& row, int column, const Cell& shown) {
    if (!row.V || !row.x || !row.H || !row.y || !shown || IsNullValue(*shown)) return;
    const bool vertical = column == 0;
    if (shown != (vertical ? Minus(row.Vx, row.Hy) : Minus(row.Hy, row.Vx))) return;
    t.rows.push_back({row.label, names[column],
                      vertical ? RowProductDifference(*row.V, *row.x, *row.H, *row.y, *shown,
                                                      kTableForce, horizontal)
                               : RowProductDifference(*row.H, *row.y, *row.V, *row.x, *shown,
                                                      horizontal, kTableForce)});
  };
  for (const ForceSumRow& row : rows) {
    const Cell m1 = secondTable ? row.Vx : row.Mr, m2 = secondTable ? row.Hy : row.Mo;
    if (!product(row, row.V, row.x, row.Vx, m1, 0)) net(row, 0, m1);
    if (!product(row, row.H, row.y, row.Hy, m2, 1)) net(row, 1, m2);
  }
  t.sums = GeneralTableSums(rows, sums, secondTable, horizontal);
  return t;
}

FormulaGroup GeneralTableLines(const std::vector<ForceSumRow>& rows, const TableSums& sums,
                               bool secondTable, OperandDigits horizontal) {
  return GeneralTableFormulas(rows, sums, secondTable, horizontal).Group();
}

// The table's digits with the decimals its group adds, those of `floor`
// printed whatever the numbers.
TableDigits DigitsOf(AddedDecimals added, AddedDecimals floor = {}) {
  return {2 + AddedOf(added, kTableForce), 2 + AddedOf(added, kTableHorizontal),
          3 + AddedOf(added, kTableArm),   2 + AddedOf(added, kTableMoment),
          2 + AddedOf(floor, kTableForce), 2 + AddedOf(floor, kTableHorizontal)};
}

// The general table's columns V, its two moments and H as it prints them,
// the Σ row's with them (SumColumns).
SumColumns GeneralSumColumns(const std::vector<ForceSumRow>& rows, const TableSums& sums,
                             bool secondTable, AddedDecimals e, AddedDecimals floor) {
  const TableDigits d = DigitsOf(e, floor);
  std::vector<Cell> V{sums.V}, m1{sums.m1}, m2{sums.m2}, H{sums.H};
  for (const ForceSumRow& row : rows) {
    V.push_back(row.V);
    m1.push_back(secondTable ? row.Vx : row.Mr);
    m2.push_back(secondTable ? row.Hy : row.Mo);
    H.push_back(row.H);
  }
  return {ColumnPrintedDecimals(V, ColumnMask(1, d)), ColumnPrintedDecimals(m1, ColumnMask(5, d)),
          ColumnPrintedDecimals(m2, ColumnMask(6, d)), ColumnPrintedDecimals(H, ColumnMask(2, d))};
}

// The general table; secondTable shows the V·x and H·y columns (with the sums
// SgmVX and SgmHY under the large-block guideline).
// `e`, the decimals of the group the table prints in (a number printed again
// on its page prints with the same digits); `floor` those its forces print
// whatever the numbers (SectionFloor).
void PrnGeneralTable(PrnFile& f, const std::vector<ForceSumRow>& rows, const TableSums& sums,
                     bool secondTable, AddedDecimals e, AddedDecimals floor = {}) {
  const TableDigits d = DigitsOf(e, floor);
  const int n = static_cast<int>(rows.size());
  const char* moments[2][2] = {{"抵抗ﾓｰﾒﾝﾄ", "Mr (@･m/m)"}, {"転倒ﾓｰﾒﾝﾄ", "Mo (@･m/m)"}};
  const char* products[2][2] = {{"V･x", "(@･m/m)"}, {"H･y", "(@･m/m)"}};
  const auto& m = secondTable ? products : moments;
  std::vector<ColumnTexts> texts{{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}};
  for (const ForceSumRow& row : rows) {
    texts[0].texts.push_back(" " + row.label);
    const Cell cells[] = {
        row.V, row.H, row.x, row.y, secondTable ? row.Vx : row.Mr, secondTable ? row.Hy : row.Mo};
    const int decimals[] = {d.force, d.horizontal, d.arm, d.arm, d.moment, d.moment};
    for (int c = 0; c < 6; ++c) texts[c + 1].texts.push_back(CellText(cells[c], decimals[c]));
  }
  for (const auto& [c, v] : {std::pair{1, sums.V}, {2, sums.H}, {5, sums.m1}, {6, sums.m2}}) {
    texts[c].texts.push_back(CellText(v, c == 1 ? d.force : c == 2 ? d.horizontal : d.moment));
  }
  PrnForceTableOpen(f,
                    {.rows = n + 3,
                     .cols = 7,
                     .widths = FittedWidths({{16, 0, 0}, {10, 1, 2}, {8, 3, 4}, {12, 5, 6}}, texts),
                     .heads = {{0, 0},
                               {1, 1, "鉛直荷重", {"V (@/m)"}},
                               {2, 2, "水平荷重", {"H (@/m)"}},
                               {3, 4, "アーム長", {"x (m)", "y (m)"}},
                               {5, 5, m[0][0], {m[0][1]}},
                               {6, 6, m[1][0], {m[1][1]}}}});
  for (int k = 0; k < n; ++k) {
    const ForceSumRow& row = rows[k];
    const int R = k + 2;
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {R, row.label});
    Cellf(f, 1, R, row.V, d);
    Cellf(f, 2, R, row.H, d);
    Cellf(f, 3, R, row.x, d);
    Cellf(f, 4, R, row.y, d);
    Cellf(f, 5, R, secondTable ? row.Vx : row.Mr, d);
    Cellf(f, 6, R, secondTable ? row.Hy : row.Mo, d);
  }
  PrnSumRowOpen(f, n + 2);
  Cellf(f, 1, n + 2, sums.V, d);
  Cellf(f, 2, n + 2, sums.H, d);
  Cellf(f, 5, n + 2, sums.m1, d);
  Cellf(f, 6, n + 2, sums.m2, d);
  f.Line("</FOOTER>");
  f.Line("</TABLE>");
  PrnTableNotes(f, GeneralTableFormulas(rows, sums, secondTable), e);
}

// Opening of one case's block; the first of a series starts the page.
void OpenCase(PrnFile& f, const CDocument& doc, int32_t i, const char* series, int16_t& flag) {
  if (!PrnSeriesOpen(f, doc, series, flag)) f.Empty();
  PrnCaseHeading(f, doc, i, 3);
  PrnQuakeNote(f, doc, i);
  f.Empty();
}

}  // namespace

std::vector<ForceSumRow> PrnForceSumRows(const CDocument& doc, int16_t part, int32_t i) {
  return PrnForceSumRows(doc, MakeKutaiOutline(doc, 0), part, i);
}

std::vector<ForceSumRow> PrnForceSumRows(const CDocument& doc, const KutaiOutline& p, int16_t part,
                                         int32_t i) {
  std::vector<ForceSumRow> rows;
  const std::shared_ptr<CAntRes> rp = doc.AntRes(part, i);
  if (!rp) return rows;
  const CAntRes& r = *rp;
  const bool largeBlock = LargeBlockMoments(doc, part);

  auto add = [&](const char* label, Cell V, Cell H, Cell x, Cell y, RowKind kind) {
    ForceSumRow row;
    row.label = label;
    row.V = V;
    row.H = H;
    row.x = x;
    row.y = y;
    row.Vx = Times(V, x);
    row.Hy = Times(H, y);
    row.Mr = row.Vx;
    row.Mo = row.Hy;
    if (largeBlock) {
      switch (kind) {
        case RowKind::kSelf:
          row.Mr = Minus(row.Vx, row.Hy);
          row.Mo = std::nullopt;
          break;
        case RowKind::kEarth:
          row.Mr = std::nullopt;
          row.Mo = Minus(row.Hy, row.Vx);
          break;
        default:
          break;
      }
    }
    rows.push_back(row);
    return &rows.back();
  };

  if (IsLowerWall(doc.Wall(), part)) {
    // The upper wall as one row: its forces' sums with their moments, each
    // force taken at its own point; x and y are where the sums act.
    const std::shared_ptr<CAntRes> u = doc.AntRes(0, i);
    const UpperWallLoad load = UpperWallLoadOn(doc, p, *u, r);
    const bool missing = AnyNull({u->SgmV, u->SgmH});
    const Cell miss = kNullBox;
    ForceSumRow* row = add("上部擁壁", missing ? miss : load.V, missing ? miss : load.H,
                           missing ? miss : ArmOf(load.Vx, load.V),
                           missing ? miss : ArmOf(load.Hy, load.H), RowKind::kUpper);
    row->Vx = row->Mr = missing ? miss : Cell(load.Vx);
    row->Hy = row->Mo = missing ? miss : Cell(load.Hy);
  }
  const bool footing = r.KutaiV(1) != 0 || r.KutaiH(1) != 0;
  if (r.KutaiV(0) != 0 || r.KutaiH(0) != 0) {
    add(footing ? "く体自重(壁)" : "く体自重", r.KutaiV(0), r.KutaiH(0), r.KutaiXc(0), r.KutaiYc(0),
        RowKind::kSelf);
  }
  if (footing) {
    add("く体自重(基礎)", r.KutaiV(1), r.KutaiH(1), r.KutaiXc(1), r.KutaiYc(1), RowKind::kSelf);
  }
  if (r.FuryokuV != 0 || r.FuryokuH != 0) {
    add("浮力", r.FuryokuV, r.FuryokuH, r.FuryokuXc, r.FuryokuYc, RowKind::kSelf);
  }
  if (r.ZensaiV(0) != 0 || r.ZensaiH(0) != 0) {
    add("前面土", r.ZensaiV(0), r.ZensaiH(0), r.ZensaiXc(0), r.ZensaiYc(0), RowKind::kSelf);
  }
  if (r.ZensaiV(1) != 0 || r.ZensaiH(1) != 0) {
    add("前面土(浮力)", r.ZensaiV(1), r.ZensaiH(1), r.ZensaiXc(1), r.ZensaiYc(1), RowKind::kSelf);
  }
  EarthRows(r, add);
  if (r.Pwf != 0) add("前面水圧", std::nullopt, -r.Pwf, std::nullopt, r.Pwfy, RowKind::kWater);
  if (r.Pwb != 0) add("背面水圧", std::nullopt, r.Pwb, std::nullopt, r.Pwby, RowKind::kWater);
  if (r.YouatsuV != 0) {
    add("揚圧力", -r.YouatsuV, std::nullopt, r.YouatsuXc, std::nullopt, RowKind::kUplift);
  }
  // The loads' moments are the stored sums; the calculation counts their V·x
  // as resisting and their H·y as overturning under every guideline.
  if (r.HorzLoadSgmH != 0 || r.HorzLoadSgmV != 0) {
    ForceSumRow* row = add("水平荷重", r.HorzLoadSgmV, r.HorzLoadSgmH, std::nullopt, std::nullopt,
                           RowKind::kLoads);
    row->Vx = row->Mr = r.HorzLoadSgmVX;
    row->Hy = row->Mo = r.HorzLoadSgmHY;
  }
  if (r.NiniCnt() > 0) {
    ForceSumRow* row =
        add("その他の荷重", r.NiniSgmV, r.NiniSgmH, std::nullopt, std::nullopt, RowKind::kLoads);
    row->Vx = row->Mr = r.NiniSgmVX;
    row->Hy = row->Mo = r.NiniSgmHY;
  }
  return rows;
}

std::vector<ThrustLineItem> SiryokusenItems(const CAntRes& r) {
  std::vector<ThrustLineItem> items;
  for (int k = 0; k < CAntRes::kSForceItems; ++k) {
    if (r.nSForce(k) == 0) continue;
    ThrustLineItem t;
    t.item = k;
    t.label = r.sSForce(k);
    t.V = r.SForceV(k);
    t.X = r.SForceX(k);
    t.Mr = r.SForceMr(k);
    t.H = r.SForceH(k);
    t.Y = r.SForceY(k);
    t.Mo = r.SForceMo(k);
    items.push_back(t);
  }
  return items;
}

ThrustLineResultant SiryokusenResultant(const CAntRes& r) {
  const ThrustLineRecord& t = r.ThrustLine;
  if (!t.stored) return {kNullBox, kNullBox, kNullBox, kNullBox, kNullBox};
  return {t.V, t.Hsum, t.Mr, t.Mo, t.d};
}

namespace {

const char* UpperItemLabel(UpperWallItemKind kind, bool footing) {
  using Kind = UpperWallItemKind;
  switch (kind) {
    case Kind::kBody:
      return footing ? "く体自重(壁)" : "く体自重";
    case Kind::kFooting:
      return "く体自重(基礎)";
    case Kind::kBuoyancy:
      return "浮力";
    case Kind::kFrontSoil:
      return "前面土";
    case Kind::kFrontSoilWet:
      return "前面土(浮力)";
    case Kind::kEarthPressure:
      return "土圧";
    case Kind::kFrontWater:
      return "前面水圧";
    case Kind::kBackWater:
      return "背面水圧";
    case Kind::kUplift:
      return "揚圧力";
    case Kind::kHorizontalLoads:
      return "水平荷重";
    case Kind::kOtherLoads:
      return "その他の荷重";
  }
  return "";
}

bool IsLoadSum(UpperWallItemKind kind) {
  return kind == UpperWallItemKind::kHorizontalLoads || kind == UpperWallItemKind::kOtherLoads;
}

// The upper wall's forces as rows of a V·x, H·y table about the lower toe: a
// point only where the force has one.
std::vector<ForceSumRow> UpperItemRows(const UpperWallLoad& load) {
  bool footing = false;
  for (const UpperWallItem& it : load.items) footing |= it.kind == UpperWallItemKind::kFooting;
  std::vector<ForceSumRow> rows;
  for (const UpperWallItem& it : load.items) {
    ForceSumRow row;
    row.label = UpperItemLabel(it.kind, footing);
    const bool sum = IsLoadSum(it.kind);
    const bool water =
        it.kind == UpperWallItemKind::kFrontWater || it.kind == UpperWallItemKind::kBackWater;
    if (!water) row.V = it.V;
    if (it.kind != UpperWallItemKind::kUplift) row.H = it.H;
    if (!sum && row.V) row.x = it.x;
    if (!sum && row.H) row.y = it.y;
    if (row.V) row.Vx = it.Vx;
    if (row.H) row.Hy = it.Hy;
    rows.push_back(row);
  }
  return rows;
}

// A line of where a force of the upper wall acts in the lower wall's
// coordinates: `head`, its formula, its result and `unit` (a field of its
// own, the force unit, where `after` holds it).
struct ItemLine {
  std::string head;
  PrintedFormula f;
  std::string unit;
  std::vector<ReportValue> after;
};

// A point x_0 + X_P (or y_0 + Y_P): lengths with the table's arms
// (kTableArm), as the table prints the point.
ItemLine PointLine(std::string head, double origin, double offset, double point) {
  return {std::move(head),
          PrintedFormula("#.###＋#.###", {{origin, kTableArm}, {offset, kTableArm}},
                         {point, "#.###", kTableArm}),
          " (m)",
          {}};
}

// "ΣV･x_U ＋ x_0 × ΣV" (a moment about the upper wall's own toe shifted to
// the lower wall's): the moments, the force and the shift (an arm) as the
// table prints them.
ItemLine ShiftedMomentLine(std::string head, double moment, double shift, double force,
                           double shifted, OperandDigits kind) {
  return {std::move(head),
          PrintedFormula("####.##＋#.###×####.##",
                         {{moment, kTableMoment}, {shift, kTableArm}, {force, kind}},
                         {shifted, "####.##", kTableMoment}),
          " (@･m/m)",
          {kForceUnit}};
}

// Where each force of the upper wall acts in the lower wall's coordinates,
// from what the upper wall's own chapters print: the earth pressure's X_P,
// Y_P and the water pressures' heights are measured from the upper wall's
// base front (x_0, y_0); its loads' moments are moved from there.
std::vector<ItemLine> UpperItemLines(const CAntRes& u, const UpperWallLoad& load,
                                     OperandDigits horizontal = kTableHorizontal) {
  const double x0 = load.base.X, y0 = load.base.Y;
  std::vector<ItemLine> lines;
  for (const UpperWallItem& it : load.items) {
    switch (it.kind) {
      case UpperWallItemKind::kEarthPressure:
        if (it.V != 0) {
          lines.push_back(
              PointLine("　土圧　　　x = x<sub>0</sub>＋X<sub>P</sub> = ", x0, it.x - x0, it.x));
        }
        if (it.H != 0) {
          lines.push_back(
              PointLine("　　　　　　y = y<sub>0</sub>＋Y<sub>P</sub> = ", y0, it.y - y0, it.y));
        }
        break;
      case UpperWallItemKind::kFrontWater:
        lines.push_back(
            PointLine("　前面水圧　y = y<sub>0</sub>＋Y<sub>wf</sub> = ", y0, u.Pwfy, it.y));
        break;
      case UpperWallItemKind::kBackWater:
        lines.push_back(
            PointLine("　背面水圧　y = y<sub>0</sub>＋Y<sub>wr</sub> = ", y0, u.Pwby, it.y));
        break;
      case UpperWallItemKind::kHorizontalLoads:
      case UpperWallItemKind::kOtherLoads: {
        const bool horz = it.kind == UpperWallItemKind::kHorizontalLoads;
        const std::string name = horz ? "　水平荷重　" : "　その他の荷重";
        const double VX = horz ? u.HorzLoadSgmVX : u.NiniSgmVX;
        const double HY = horz ? u.HorzLoadSgmHY : u.NiniSgmHY;
        if (it.V != 0 || it.Vx != 0) {
          lines.push_back(ShiftedMomentLine(name + "V･x = ΣV･x<sub>U</sub>＋x<sub>0</sub>×ΣV = ",
                                            VX, x0, it.V, it.Vx, kTableForce));
        }
        if (it.H != 0 || it.Hy != 0) {
          lines.push_back(ShiftedMomentLine(std::string(horz ? "　　　　　　" : "　　　　　　　") +
                                                "H･y = ΣH･y<sub>U</sub>＋y<sub>0</sub>×ΣH = ",
                                            HY, y0, it.H, it.Hy, horizontal));
        }
        break;
      }
      default:
        break;
    }
  }
  return lines;
}

void UpperItemPoints(PrnFile& f, const CAntRes& u, const UpperWallLoad& load, AddedDecimals e) {
  for (const ItemLine& l : UpperItemLines(u, load)) {
    f.Line(l.head + l.f.Text(e) + " = " + l.f.ResultMask(e) + l.unit + CannotShowNote(l.f, e),
           l.f.Values(l.after));
  }
}

// The point of the upper wall's vertical (x) or horizontal (y) forces,
// ΣV･x／ΣV or ΣH･y／ΣH: the moment and the sum with the table's decimals of
// their kinds, and the point with the decimals the table's arms add, `added`.
// None for a sum of 0 or one too small for the table's two decimals.
std::optional<PrintedFormula> PointQuotient(const UpperWallLoad& load, bool vertical, int added) {
  const double sum = vertical ? load.V : load.H;
  const double moment = vertical ? load.Vx : load.Hy;
  if (sum == 0 || std::fabs(sum) < 0.005) return std::nullopt;
  return PrintedFormula("###.##／###.##",
                        {{moment, kTableMoment}, {sum, vertical ? kTableForce : kTableHorizontal}},
                        {moment / sum, DigitMask(1, 3, added)});
}

// The point line, its point printed as the table prints it in the upper
// wall's row, the sums as the table's Σ row prints them or with as many more
// decimals as give the point. A sum too small for the table's two decimals,
// of one force alone, is that force's own point, and said so; of several,
// the quotient prints with the decimals that give it.
void ResultantPointLine(PrnFile& f, const UpperWallLoad& load, bool vertical, AddedDecimals e) {
  const double sum = vertical ? load.V : load.H;
  const double moment = vertical ? load.Vx : load.Hy;
  if (sum == 0) return;
  const double point = moment / sum;
  const std::string line = vertical ? "　x = ΣV･x／ΣV = " : "　y = ΣH･y／ΣH = ";
  if (const std::optional<PrintedFormula> q =
          PointQuotient(load, vertical, AddedOf(e, kTableArm))) {
    const AddedDecimals a = SumsThatGive(*q, e);
    f.Line(line + q->Text(a) + " = " + q->ResultMask(a) + " (m)" + CannotShowNote(*q, a),
           q->Values());
    return;
  }
  const UpperWallItem* alone = nullptr;
  int carrying = 0;
  for (const UpperWallItem& it : load.items) {
    if ((vertical ? it.V : it.H) == 0) continue;
    alone = &it;
    ++carrying;
  }
  if (carrying == 1) {
    bool footing = false;
    for (const UpperWallItem& it : load.items) footing |= it.kind == UpperWallItemKind::kFooting;
    f.Line(std::string(vertical ? "　x = #.### (m)　鉛直力は" : "　y = #.### (m)　水平力は") +
               "@だけで、その作用位置をとる (" + (vertical ? "ΣV" : "ΣH") +
               " が表の桁で 0.00 となり、" + (vertical ? "ΣV･x／ΣV" : "ΣH･y／ΣH") +
               " を表の値では示せないため)。",
           {point, UpperItemLabel(alone->kind, footing)});
    return;
  }
  // Four significant figures of the sum.
  int decimals = 2;
  while (decimals < 12 && std::fabs(sum) < std::pow(10.0, 3 - decimals)) ++decimals;
  const std::string pattern = DecimalPattern(decimals);
  f.Line(line + "@／@ = #.### (m)",
         {FormatPattern(moment, pattern), FormatPattern(sum, pattern), point});
}

// The upper wall's load on the lower wall as its lines print it; none where
// the upper wall's sums were not formed.
std::optional<UpperWallLoad> UpperWallLoadPrinted(const CDocument& doc, const KutaiOutline& p,
                                                  int32_t i) {
  const std::shared_ptr<CAntRes> u = doc.AntRes(0, i);
  const std::shared_ptr<CAntRes> lower = doc.AntRes(1, i);
  if (!u || !lower || AnyNull({u->SgmV, u->SgmH})) return std::nullopt;
  return UpperWallLoadOn(doc, p, *u, *lower);
}

// The formulas of the upper wall's lines: its table's and the points of its
// forces, which print the numbers of the lower wall's table again.
FormulaGroup UpperWallLoadGroup(const CAntRes& u, const UpperWallLoad& load,
                                OperandDigits horizontal) {
  FormulaGroup g =
      GeneralTableLines(UpperItemRows(load), {load.V, load.H, load.Vx, load.Hy}, true, horizontal);
  for (const ItemLine& l : UpperItemLines(u, load, horizontal)) g.push_back(l.f);
  return g;
}

// How the upper wall's row of the lower wall's table comes about: every
// force the upper wall's sums count, at its own point about the lower toe,
// and the point of their sums, with the decimals `e` of the lower wall's
// table.
void UpperWallLoadLines(PrnFile& f, const CDocument& doc, const UpperWallLoad& load, int32_t i,
                        AddedDecimals e) {
  const std::shared_ptr<CAntRes> u = doc.AntRes(0, i);
  f.Empty();
  f.Line("上部擁壁からの荷重 (各力をその作用位置で下部擁壁のつま先回りに集計する)");
  f.Empty();
  PrnGeneralTable(f, UpperItemRows(load), {load.V, load.H, load.Vx, load.Hy}, true, e);
  f.Empty();
  UpperItemPoints(f, *u, load, e);
  ResultantPointLine(f, load, true, e);
  ResultantPointLine(f, load, false, e);
  f.Empty();
  f.Line("　ここに、x,y：下部擁壁のつま先からの作用位置 (m)");
  f.Line(
      "　　　　　x<sub>0</sub>,y<sub>0</sub>：上部擁壁の底面(背面下端を通る水平面)の前面位置 "
      "(" +
          ArmMask(1, e) + ", " + ArmMask(1, e) + ") (m)",
      {load.base.X, load.base.Y});
  for (const UpperWallItem& it : load.items) {
    if (it.kind == UpperWallItemKind::kBody || it.kind == UpperWallItemKind::kFooting) {
      f.Line("　　　　　く体自重の x,y：「上部擁壁のく体の重量及び重心位置」による");
      break;
    }
  }
  f.Empty();
}

// The arm of the horizontal loads' vertical force (the vehicle collision's)
// in the line-of-thrust table: the centre of the crest of the masonry as the
// check takes it, from the front of its base section, the distance X_h is
// measured from (on a foundation this masonry is not the outline the loads
// chapter measures from the toe).
void PrnCrestLoadArm(PrnFile& f, const CAntRes& r) {
  constexpr int kHorizontalLoads = 8;
  const ThrustLineRecord& t = r.ThrustLine;
  if (r.nSForce(kHorizontalLoads) == 0 || r.SForceV(kHorizontalLoads) == 0 || !t.stored) return;
  const double deg = t.theta0Rad * kCalcRadToDeg;
  f.Empty();
  f.Line("水平荷重の鉛直力は擁壁天端の中心に作用する。");
  // The lengths and the angle with the decimals that give x, as the check's
  // own page takes them.
  const PrintedFormula x(
      "#.###×cot(##.##)＋<box>#.###×cosec(##.##)<over>2</box>",
      {{t.H, kThrustSection}, {deg, kThrustSection}, {t.b, kThrustSection}, {deg, kThrustSection}},
      {r.SForceX(kHorizontalLoads), "#.###"});
  f.Line(LineOf(x, "　<math>x=H･cotθ_0_＋<box>b･cosecθ_0_<over>2</box>=", " (m)</math>"));
  f.Empty();
}

}  // namespace

void PrnForceSum(PrnFile& f, const CDocument& doc, int32_t i, int16_t part, int16_t& flag) {
  PrnForceSum(f, doc, MakeKutaiOutline(doc, 0), i, part, flag);
}

namespace {

// d = (a − b) / V as its line prints it, the sums of the table's Σ row
// with its decimals: the moments and the force. b is printed as its sign
// word and magnitude.
PrintedFormula ResultantQuotient(double a, ReportValue sign, double b, double V, double d,
                                 const std::string& minus, const std::string& mask = "##.###",
                                 SumColumns columns = {}) {
  return {"<box>##.##" + minus + "##.##<over>##.##</box>",
          {ColumnOperand(a, kTableMoment, columns.m1), std::move(sign),
           ColumnOperand(b, kTableMoment, columns.m2), ColumnOperand(V, kTableForce, columns.V)},
          {d, mask}};
}

// The decimals of a table and the lines that print its sums again (the d
// line under it, the overturning factor's line), in turn: the table's own
// where they give a line, else the fewest that give it, the lines before it
// and every number the table's own give (a ΣV of 0.0159 printed 0.02); a
// line that no such count gives says why.
AddedDecimals WithSumLines(const FormulaGroup& table, const FormulaGroup& lines,
                           AddedDecimals floor = {}) {
  AddedDecimals e = TableDecimalsOr(table, 0, floor);
  FormulaGroup giving;
  for (const PrintedFormula& f : table)
    if (f.Gives(e)) giving.push_back(f);
  for (const PrintedFormula& q : lines) {
    giving.push_back(q);
    if (q.Gives(e)) continue;
    if (const std::optional<AddedDecimals> a = FormulaDecimals(giving, 0, floor)) {
      e = *a;
    } else {
      giving.pop_back();
    }
  }
  return e;
}

// The d line: its sums as the table's Σ row prints them with `e`; where they
// do not give d, the words why (a ΣV that prints 0 and a d beyond the
// report's numbers over it: the computed d alone).
void PrnResultantLine(PrnFile& f, const std::string& head, const PrintedFormula& q, double V,
                      AddedDecimals e) {
  const int forces = 2 + AddedOf(e, kTableForce);
  const std::string zero = CellText(0.0, forces);
  if (V != 0 && CellText(V, forces) == zero && !q.Gives(e)) {
    f.Line(head + "##.### (m)　" + CannotShowWords(CannotShow::kPrintsZero, "&sum;V", zero) +
               "</math>",
           {q.Result()});
    return;
  }
  // A table without forces (ΣV 0) prints its d of 0 as it stands.
  const std::string note = V == 0 ? std::string() : CannotShowNote(q, e);
  f.Line(head + q.Text(e) + "=" + q.ResultMask() + " (m)" + note + "</math>", q.Values());
}

// d with the decimals decided for the case's e (`eDecimals`, e = B/2 - d
// of an entered B), three where none are; its sums as the table's columns
// print them (`columns`).
PrintedFormula ResultantOf(const CAntRes& r, bool largeBlock, int eDecimals,
                           SumColumns columns = {}) {
  const double a = largeBlock ? r.SgmVX : r.SgmMr, b = largeBlock ? r.SgmHY : r.SgmMo;
  return ResultantQuotient(a, SignOf(b), AbsOf(b), r.SgmV, r.D, largeBlock ? "@" : " @ ",
                           EccentricityMask(2, eDecimals), columns);
}

// d = (ΣMr − ΣMo) / ΣV (the large-block wall: (ΣV･x − ΣH･y) / ΣV).
void PrnResultantPosition(PrnFile& f, const CAntRes& r, bool largeBlock, AddedDecimals e,
                          int eDecimals, SumColumns columns) {
  PrnResultantLine(f,
                   largeBlock ? "　<math>d=<box>&sum;V･x-&sum;H･y<over>&sum;V</box>="
                              : "　<math>d=<box>&sum;M_r_-&sum;M_o_<over>&sum;V</box>=",
                   ResultantOf(r, largeBlock, eDecimals, columns), r.SgmV, e);
}

// The decimals past a force's two that a need of `decimals` asks (none for
// -1 or two), within the cap.
int AddedBeyondTwo(int decimals) { return std::clamp(decimals - 2, 0, kMostAddedDecimals); }

// The formulas of a case's table (and the tables of the page that print the
// same numbers), then the lines that print its Σ row again; the least the
// table adds to its V (`floor`: as many as the pages that print ΣV again
// need, PrnSumsNeed), and what those pages need of ΣH beside ΣV as the table
// prints it (`need`, with its rows and sums). `table` takes the decimals of
// H as a kind of its own, `tied` as V's: the table's forces take their
// decimals as one, and V or H alone more where its pages need them.
struct CaseTableFormulas {
  FormulaGroup table, tied, again;
  AddedDecimals floor{};
  SumsNeed need{};
  std::vector<ForceSumRow> rows{};
  TableSums sums{};
};
// The formulas of the table and the upper wall's lines, H of kind
// `horizontal`.
FormulaGroup TableLinesOf(const CDocument& doc, const CAntRes& r,
                          const std::vector<ForceSumRow>& rows,
                          const std::optional<UpperWallLoad>& upper, int32_t i,
                          OperandDigits horizontal) {
  FormulaGroup table =
      GeneralTableLines(rows, {r.SgmV, r.SgmH, r.SgmMr, r.SgmMo}, false, horizontal);
  if (LargeBlockMasonry(doc.Guide())) {
    const FormulaGroup second =
        GeneralTableLines(rows, {r.SgmV, r.SgmH, r.SgmVX, r.SgmHY}, true, horizontal);
    table.insert(table.end(), second.begin(), second.end());
  }
  if (upper) {
    const FormulaGroup lines = UpperWallLoadGroup(*doc.AntRes(0, i), *upper, horizontal);
    table.insert(table.end(), lines.begin(), lines.end());
  }
  return table;
}
CaseTableFormulas CaseFormulas(const CDocument& doc, const CAntRes& r,
                               const std::vector<ForceSumRow>& rows,
                               const std::optional<UpperWallLoad>& upper, int16_t part, int32_t i) {
  const bool largeBlock = LargeBlockMasonry(doc.Guide());
  CaseTableFormulas c;
  c.table = TableLinesOf(doc, r, rows, upper, i, kTableHorizontal);
  c.tied = TableLinesOf(doc, r, rows, upper, i, kTableForce);
  // d with the table's own digits: the decimals the case's other pages give
  // e do not raise the table's (a d those sums cannot give says so).
  c.again.push_back(ResultantOf(r, largeBlock, -1));
  if (const std::optional<PrintedFormula> fm = OverturningFactorOf(doc, part, i)) {
    c.again.push_back(*fm);
  }
  return c;
}

// A case's table prints its columns with the decimals of the part's other
// cases (`section`: the most each kind takes in any of them), so that a load
// every case carries prints one way in all their tables; a table those
// decimals would keep from giving a line takes its own. Its forces V and H
// take them as one (CaseTableFormulas::tied).
AddedDecimals TableDecimals(const CaseTableFormulas& c, AddedDecimals section) {
  const AddedDecimals own = WithSumLines(c.tied, c.again);
  const AddedDecimals most = EachKindsMost(own, section);
  if (most == own) return own;
  FormulaGroup all = c.tied;
  all.insert(all.end(), c.again.begin(), c.again.end());
  return AlikeWhereTheyGive(all, own, WithSumLines(c.tied, c.again, most));
}

// Those decimals with H's as V's, and V's and H's no fewer than the
// section's pages that print ΣV or ΣH again need (`floor`), more of any kind
// where those V or H keep a line from giving.
AddedDecimals WithSumFloor(const CaseTableFormulas& c, AddedDecimals tied, AddedDecimals floor) {
  const int forces = AddedOf(tied, kTableForce);
  const AddedDecimals alike = WithAdded(tied, kTableHorizontal, forces);
  const int needV = AddedOf(floor, kTableForce), needH = AddedOf(floor, kTableHorizontal);
  if (forces >= needV && forces >= needH) return alike;
  return WithSumLines(c.table, c.again,
                      WithAdded(WithAdded(alike, kTableForce, std::max(forces, needV)),
                                kTableHorizontal, std::max(forces, needH)));
}

// The formulas of case i of a part whose sums the report prints; none for a
// case not calculated.
std::optional<CaseTableFormulas> PrintedCaseFormulas(const CDocument& doc, const KutaiOutline& p,
                                                     int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
  if (!r || PrnCaseNotCalculated(doc, part, i)) return std::nullopt;
  const std::optional<UpperWallLoad> upper =
      IsLowerWall(doc.Wall(), part) ? UpperWallLoadPrinted(doc, p, i) : std::nullopt;
  std::vector<ForceSumRow> rows = PrnForceSumRows(doc, p, part, i);
  CaseTableFormulas c = CaseFormulas(doc, *r, rows, upper, part, i);
  // ΣV as its pages print it again; ΣH waits on the ΣV the table prints.
  c.need = PrnSumsNeed(doc, part, i);
  c.floor = WithAdded({}, kTableForce, AddedBeyondTwo(c.need.V));
  c.rows = std::move(rows);
  c.sums = {r->SgmV, r->SgmH, r->SgmMr, r->SgmMo};
  return c;
}

// A section's tables, one a case (none where the case prints none).
using CaseFormulasOf = std::function<std::optional<CaseTableFormulas>(int32_t)>;

// The tables of every case of a section (none where a case prints none),
// worked out once for the rules below.
using SectionTables = std::vector<std::optional<CaseTableFormulas>>;
SectionTables SectionTablesOf(int32_t cases, const CaseFormulasOf& formulasOf) {
  SectionTables all;
  for (int32_t j = 0; j < cases; ++j) all.push_back(formulasOf(j));
  return all;
}

// The least the tables of every case of a section add: to their forces V
// the most any case's pages that print ΣV again need
// (CaseTableFormulas::floor).
AddedDecimals SectionFloor(const SectionTables& all) {
  AddedDecimals floor{};
  for (const std::optional<CaseTableFormulas>& c : all)
    if (c) floor = EachKindsMost(floor, c->floor);
  return floor;
}

// The most each kind adds in the tables of every case of a section.
AddedDecimals SectionDecimals(const SectionTables& all) {
  AddedDecimals most{};
  for (const std::optional<CaseTableFormulas>& c : all)
    if (c) most = EachKindsMost(most, WithSumLines(c->tied, c->again));
  return most;
}

// The most the section's tables add to their H for the pages that print ΣH
// again beside ΣV as each table prints it (`decimals` each case's, with
// `floor`).
int SectionSumHFloor(const SectionTables& all, const std::vector<AddedDecimals>& decimals,
                     AddedDecimals floor) {
  int most = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    const std::optional<CaseTableFormulas>& c = all[i];
    if (!c || *std::max_element(c->need.H.begin(), c->need.H.end()) <= 2) continue;
    const int sumV = GeneralSumColumns(c->rows, c->sums, false, decimals[i], floor).V;
    most = std::max(most, AddedBeyondTwo(c->need.HBeside(sumV)));
  }
  return most;
}

// The decimals of each case's table as its section prints it (TableDecimals,
// WithSumFloor; none for a case that prints none), then the section's
// floor: V's first, then H's as ΣH's pages need beside those V.
std::vector<AddedDecimals> SectionCaseDecimals(const SectionTables& all) {
  AddedDecimals floor = SectionFloor(all);
  const AddedDecimals section = SectionDecimals(all);
  std::vector<AddedDecimals> own;
  for (const std::optional<CaseTableFormulas>& c : all)
    own.push_back(c ? TableDecimals(*c, section) : AddedDecimals{});
  auto withFloor = [&] {
    std::vector<AddedDecimals> out;
    for (size_t i = 0; i < all.size(); ++i)
      out.push_back(all[i] ? WithSumFloor(*all[i], own[i], floor) : AddedDecimals{});
    return out;
  };
  std::vector<AddedDecimals> out = withFloor();
  const int horizontal = SectionSumHFloor(all, out, floor);
  if (horizontal > 0) {
    floor = WithAdded(floor, kTableHorizontal, horizontal);
    out = withFloor();
  }
  out.push_back(floor);
  return out;
}

// The most the section's tables, each as it prints (SectionCaseDecimals),
// add to their forces V.
int SectionForceDecimals(const std::vector<AddedDecimals>& section) {
  int most = 0;
  for (size_t i = 0; i + 1 < section.size(); ++i)
    most = std::max(most, AddedOf(section[i], kTableForce));
  return most;
}

CaseFormulasOf GeneralTablesOf(const CDocument& doc, const KutaiOutline& p, int16_t part) {
  return [&doc, &p, part](int32_t i) { return PrintedCaseFormulas(doc, p, part, i); };
}

// The general tables' decimals of every case of wall part `part`, then
// their floor (SectionCaseDecimals), once in a report.
std::vector<AddedDecimals> GeneralSection(const CDocument& doc, const KutaiOutline& p,
                                          int16_t part) {
  return SectionFigureOf(SectionFigure::kForceTables, doc, part, [&] {
    return SectionCaseDecimals(SectionTablesOf(doc.nCase(), GeneralTablesOf(doc, p, part)));
  });
}

}  // namespace

AddedDecimals ForceSumDecimals(const CDocument& doc, const KutaiOutline& p, int16_t part,
                               int32_t i) {
  return GeneralSection(doc, p, part).at(static_cast<size_t>(i));
}

namespace {

// The decimals the general tables of every case of wall part `part` print
// their forces with whatever the numbers (SectionFloor).
AddedDecimals ForceSumFloor(const CDocument& doc, const KutaiOutline& p, int16_t part) {
  return GeneralSection(doc, p, part).back();
}

}  // namespace

SumColumns ForceSumColumns(const CDocument& doc, const KutaiOutline& p, int16_t part, int32_t i,
                           AddedDecimals e) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
  if (!r || PrnCaseNotCalculated(doc, part, i)) return {};
  return GeneralSumColumns(PrnForceSumRows(doc, p, part, i), {r->SgmV, r->SgmH, r->SgmMr, r->SgmMo},
                           false, e, ForceSumFloor(doc, p, part));
}

CaseSums CaseSumDecimals(const CDocument& doc, const KutaiOutline& p, int16_t part, int32_t i) {
  return CaseFigureOf(CaseFigure::kSumsDecimals, doc, part, i, [&]() -> CaseSums {
    const SumColumns c = ForceSumColumns(doc, p, part, i, ForceSumDecimals(doc, p, part, i));
    return {c.V, c.H};
  });
}

CaseSums CaseSumDecimals(const CDocument& doc, int16_t part, int32_t i) {
  return CaseFigureOf(CaseFigure::kSumsDecimals, doc, part, i, [&]() -> CaseSums {
    return CaseSumDecimals(doc, MakeKutaiOutline(doc, 0), part, i);
  });
}

int ForceSumForceDecimals(const CDocument& doc, const KutaiOutline& p, int16_t part) {
  return SectionForceDecimals(GeneralSection(doc, p, part));
}

void PrnForceSum(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i, int16_t part,
                 int16_t& flag) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(part, i);
  if (!rp) return;
  const CAntRes& r = *rp;
  const std::vector<ForceSumRow> rows = PrnForceSumRows(doc, p, part, i);
  const bool largeBlock = LargeBlockMasonry(doc.Guide());

  OpenCase(f, doc, i, "作用力の集計", flag);
  if (const std::optional<std::string> why = PrnCaseNotCalculated(doc, part, i)) {
    // Sums not formed: no table of them, no resultant to place.
    PrnNotCalculatedLine(f, "", *why, "作用力は集計していない。");
    return PrnBlockClose(f);
  }
  const TableSums sums{r.SgmV, r.SgmH, r.SgmMr, r.SgmMo},
      products{r.SgmV, r.SgmH, r.SgmVX, r.SgmHY};
  const std::optional<UpperWallLoad> upper =
      IsLowerWall(doc.Wall(), part) ? UpperWallLoadPrinted(doc, p, i) : std::nullopt;
  const AddedDecimals e = ForceSumDecimals(doc, p, part, i);
  if (largeBlock) f.Line("底面つま先回りの転倒及び抵抗モーメント");
  // Its forces with the decimals a page that prints ΣV again needs, in
  // every case of the part.
  const AddedDecimals floor = ForceSumFloor(doc, p, part);
  PrnGeneralTable(f, rows, sums, false, e, floor);
  if (upper) UpperWallLoadLines(f, doc, *upper, i, e);
  if (largeBlock) {
    f.Empty();
    f.Line("合力作用位置の計算用");
    PrnGeneralTable(f, rows, products, true, e, floor);
  }
  f.Line("底面つま先からの荷重合力の作用位置");
  f.Empty();
  // e and d print as every page of the case prints e.
  const int eDecimals = PrnEccentricityDecimals(doc, part, i);
  PrnResultantPosition(f, r, largeBlock, e, eDecimals,
                       GeneralSumColumns(rows, largeBlock ? products : sums, largeBlock, e, floor));
  f.Empty();
  f.Line("荷重の合力作用位置の底版中央からの偏心距離");
  f.Empty();
  const std::string length = EccentricityMask(2, eDecimals);
  f.Line("　<math>e=<box>B<over>2</box>-d=<box>##.###<over>2</box>-" + length + "=" + length +
             " (m)</math>",
         {r.Breadth, r.D, r.E});
  PrnBlockClose(f);
}

namespace {

// d of the line-of-thrust table's sums as its line prints it.
PrintedFormula ThrustResultantOf(const ThrustLineResultant& sum, SumColumns columns = {}) {
  return ResultantQuotient(sum.Mr, PrnSign(sum.Mo, true),
                           IsNullValue(sum.Mo) ? kNullBox : std::fabs(sum.Mo), sum.V, sum.d, " @ ",
                           "##.###", columns);
}

// The line-of-thrust table's decimals, as the general table's: each item's
// moment that is its force times its arm, the sums and d.
TableFormulas ThrustTableFormulas(const std::vector<ThrustLineItem>& items,
                                  const ThrustLineResultant& sum) {
  auto product = [](double force, double arm, double moment) -> Cell {
    if (std::fabs(force * arm - moment) > 1e-9 * std::max(1.0, std::fabs(moment))) return {};
    return moment;
  };
  std::vector<ForceSumRow> rows;
  for (const ThrustLineItem& t : items) {
    ForceSumRow row;
    row.label = t.label;
    row.V = t.V;
    row.x = t.X;
    row.H = t.H;
    row.y = t.Y;
    row.Vx = product(t.V, t.X, t.Mr);
    row.Hy = product(t.H, t.Y, t.Mo);
    row.Mr = t.Mr;
    row.Mo = t.Mo;
    rows.push_back(row);
  }
  // Every item's moments enter the sums ΣMr and ΣMo (moments of both signs
  // that nearly cancel), a product or not.
  // Its V and H print with one count.
  return GeneralTableFormulas(rows, {sum.V, sum.H, sum.Mr, sum.Mo}, false, kTableForce);
}

// The line-of-thrust table's formulas of case i and its d line; none where
// the case prints no such table.
std::optional<CaseTableFormulas> ThrustCaseFormulas(const CDocument& doc, int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
  if (!r || TentouCheckOf(doc, part) == TentouCheck::kNotMade || PrnCaseNotCalculated(doc, part, i))
    return std::nullopt;
  const ThrustLineResultant sum = SiryokusenResultant(*r);
  const FormulaGroup table = ThrustTableFormulas(SiryokusenItems(*r), sum).Group();
  return CaseTableFormulas{table, table, {ThrustResultantOf(sum)}};
}

CaseFormulasOf ThrustTablesOf(const CDocument& doc, int16_t part) {
  return [&doc, part](int32_t i) { return ThrustCaseFormulas(doc, part, i); };
}

// The line-of-thrust tables' decimals of every case of wall part `part`,
// each as the tables of the part's other cases print their columns where
// they give (SectionCaseDecimals), once in a report.
std::vector<AddedDecimals> ThrustSection(const CDocument& doc, int16_t part) {
  return SectionFigureOf(SectionFigure::kThrustTables, doc, part, [&] {
    return SectionCaseDecimals(SectionTablesOf(doc.nCase(), ThrustTablesOf(doc, part)));
  });
}

AddedDecimals ThrustTableDecimals(const CDocument& doc, int16_t part, int32_t i) {
  return ThrustSection(doc, part).at(static_cast<size_t>(i));
}

}  // namespace

namespace {
// The line-of-thrust table's names and numbers by column, as it prints them.
std::vector<ColumnTexts> ThrustTableTexts(const std::vector<ThrustLineItem>& items,
                                          const ThrustLineResultant& sum, const TableDigits& d) {
  std::vector<ColumnTexts> texts{{0, {}}, {1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}};
  for (const ThrustLineItem& t : items) {
    texts[0].texts.push_back(" " + t.label);
    const double cells[] = {t.V, t.X, t.Mr, t.H, t.Y, t.Mo};
    const int decimals[] = {d.force, d.arm, d.moment, d.force, d.arm, d.moment};
    for (int c = 0; c < 6; ++c) texts[c + 1].texts.push_back(CellText(cells[c], decimals[c]));
  }
  texts[1].texts.push_back(CellText(sum.V, d.force));
  texts[3].texts.push_back(CellText(sum.Mr, d.moment));
  texts[4].texts.push_back(CellText(sum.H, d.force));
  texts[6].texts.push_back(CellText(sum.Mo, d.moment));
  return texts;
}
}  // namespace

int ThrustTableForceDecimals(const CDocument& doc, int16_t part) {
  return SectionForceDecimals(ThrustSection(doc, part));
}

void PrnForceSumSiryokusen(PrnFile& f, const CDocument& doc, int32_t i, int16_t part,
                           int16_t& flag) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(part, i);
  // A wall part whose line of thrust the run does not check has no sums of
  // it; its overturning section says why.
  if (!rp || TentouCheckOf(doc, part) == TentouCheck::kNotMade) return;
  const std::vector<ThrustLineItem> items = SiryokusenItems(*rp);
  const ThrustLineResultant sum = SiryokusenResultant(*rp);
  const int n = static_cast<int>(items.size());

  OpenCase(f, doc, i, "作用力の集計(示力線計算用)", flag);
  if (const std::optional<std::string> why = PrnCaseNotCalculated(doc, part, i)) {
    // The check never ran: no item to list, no resultant to place.
    PrnNotCalculatedLine(f, "", *why, "示力線計算用の作用力は集計していない。");
    return PrnBlockClose(f);
  }
  const TableFormulas formulas = ThrustTableFormulas(items, sum);
  const AddedDecimals e = ThrustTableDecimals(doc, part, i);
  const TableDigits d = DigitsOf(e);
  PrnForceTableOpen(
      f, {.rows = n + 3,
          .cols = 7,
          .widths = FittedWidths(
              {{16, 0, 0}, {10, 1, 1}, {8, 2, 2}, {12, 3, 3}, {10, 4, 4}, {8, 5, 5}, {12, 6, 6}},
              ThrustTableTexts(items, sum, d)),
          .heads = {{0, 0},
                    {1, 1, "鉛直荷重", {"V (@/m)"}},
                    {2, 2, "ｱｰﾑ長", {"x (m)"}},
                    {3, 3, "抵抗ﾓｰﾒﾝﾄ", {"Mr (@･m/m)"}},
                    {4, 4, "水平荷重", {"H (@/m)"}},
                    {5, 5, "ｱｰﾑ長", {"y (m)"}},
                    {6, 6, "転倒ﾓｰﾒﾝﾄ", {"Mo (@･m/m)"}}}});
  const std::string force = DigitMask(4, 2, d.force - 2), arm = DigitMask(2, 3, d.arm - 3);
  const std::string moment = DigitMask(4, 2, d.moment - 2);
  int row = 2;
  for (const ThrustLineItem& t : items) {
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {row, t.label});
    f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {row, t.V});
    f.Line("<TD SROW=##, SCOL=2>" + arm + "</TD>", {row, t.X});
    f.Line("<TD SROW=##, SCOL=3>" + moment + "</TD>", {row, t.Mr});
    f.Line("<TD SROW=##, SCOL=4>" + force + "</TD>", {row, t.H});
    f.Line("<TD SROW=##, SCOL=5>" + arm + "</TD>", {row, t.Y});
    f.Line("<TD SROW=##, SCOL=6>" + moment + "</TD>", {row, t.Mo});
    ++row;
  }
  PrnSumRowOpen(f, n + 2);
  f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {n + 2, sum.V});
  f.Line("<TD SROW=##, SCOL=3>" + moment + "</TD>", {n + 2, sum.Mr});
  f.Line("<TD SROW=##, SCOL=4>" + force + "</TD>", {n + 2, sum.H});
  f.Line("<TD SROW=##, SCOL=6>" + moment + "</TD>", {n + 2, sum.Mo});
  f.Line("</FOOTER>");
  f.Line("</TABLE>");
  PrnTableNotes(f, formulas, e);
  PrnCrestLoadArm(f, *rp);
  if (!rp->ThrustLine.stored) {
    // The check stopped at its base section; the run said why.
    f.Line(std::string(kThrustLineNotFormed) + "、荷重合力の作用位置は求まらない。");
    return PrnBlockClose(f);
  }
  f.Line("底面つま先からの荷重合力の作用位置");
  f.Empty();
  std::vector<Cell> V{sum.V}, Mr{sum.Mr}, Mo{sum.Mo};
  for (const ThrustLineItem& t : items) {
    V.push_back(t.V);
    Mr.push_back(t.Mr);
    Mo.push_back(t.Mo);
  }
  const SumColumns columns{ColumnPrintedDecimals(V, force), ColumnPrintedDecimals(Mr, moment),
                           ColumnPrintedDecimals(Mo, moment), -1};
  PrnResultantLine(f, "　<math>d=<box>&sum;M_r_-&sum;M_o_<over>&sum;V</box>=",
                   ThrustResultantOf(sum, columns), sum.V, e);
  PrnBlockClose(f);
}

}  // namespace norva
