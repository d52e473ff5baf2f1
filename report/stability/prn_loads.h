#pragma once
// Horizontal loads (vehicle collision, rock fall, wind) and other
// (user-defined) loads of the stability chapter: one table per reported case
// with each load's forces, positions and moments and the stored sums.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/outline.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/stability/stability_markup.h"
#include "text/markup_text.h"

namespace norva {

class CDocument;

// Load case i, from the result of wall part 0. Nothing when the case's sum of
// horizontal forces is not positive. The first case written (flag 0) starts a
// page with the section heading and the method of every load kind that acts
// in a reported case (one of `cases`; the document and the case both consider
// it), in the order collision, rock fall, wind; then sets the flag.
void PrnHorzLoad(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag,
                 const std::vector<int32_t>& cases);
// The same with the outline (MakeKutaiOutline mode 0) of doc's wall in hand.
void PrnHorzLoad(PrnFile& f, const CDocument& doc, const KutaiOutline& outline, int32_t i,
                 int16_t& flag, const std::vector<int32_t>& cases);

// Load case i of wall part `part`: nothing without other loads. The first
// case written starts a page with the section heading and sets the flag.
// Names are cut to 15 CP932 bytes, whole characters only.
void PrnNiniLoad(PrnFile& f, const CDocument& doc, int32_t i, int16_t part, int16_t& flag);

// Under a table of other loads (PrnNiniTable) of case i: for each horizontal
// strip acting in the case that reaches below the base and that the table
// lists (by name, `listed`), what was counted of it: Y and P at both ends of
// the part above the base (NiniOnWall, the base of the outline
// MakeKutaiOutline mode 0 at the strip's X). Nothing when there is none.
void PrnNiniCutNote(PrnFile& f, const CDocument& doc, int32_t i,
                    const std::vector<std::string>& listed);

// The names of the horizontal strips a result record lists (types 3).
template <typename Res>
std::vector<std::string> NiniStripNamesOf(const Res& r) {
  std::vector<std::string> names;
  for (int j = 0; j < r.NiniCnt(); ++j)
    if (r.NiniType(j) == 3) names.push_back(r.NiniNam(j));
  return names;
}

// A row of a table of loads: its name (markup), V at X and H at Y, each
// where the load has it.
struct LoadTableRow {
  std::string name;
  std::optional<double> V, X, H, Y;
};
// The table's cells that are formulas of its printed cells: each row's V･X
// and H･Y, and the sums ΣV, ΣH, ΣV･X, ΣH･Y of its Σ row; `vx` and `hy` name
// the moments' columns in the notes.
TableFormulas LoadTableFormulas(const std::vector<LoadTableRow>& rows, double sumV, double sumH,
                                double sumVX, double sumHY, const char* vx, const char* hy);

// The table of the other loads of a result record (the stability result or a
// stem section's): one row per load with its name cut to 15 CP932 bytes, V,
// X, V·X for a vertical load (types 0, 2), H, Y, H·Y for a horizontal one
// (types 1, 3), and the record's own sums, with the decimals that give the
// moments and sums from the printed cells (LoadTableFormulas), and under
// it the notes of those that do not. `momentWhole`, the whole digits of the
// rows' moment cells. Nothing for a record without loads.
template <typename Res>
void PrnNiniTable(PrnFile& f, const Res& r, int momentWhole) {
  const int n = r.NiniCnt();
  if (n <= 0) return;
  const std::string& kN = kForceUnit;
  std::vector<LoadTableRow> rows;
  for (int j = 0; j < n; ++j) {
    LoadTableRow row{MarkupText(MidAnsiB(r.NiniNam(j), 1, 15)), {}, {}, {}, {}};
    const int16_t type = r.NiniType(j);
    if (type == 1 || type == 3) {
      row.H = r.NiniH(j);
      row.Y = r.NiniY(j);
    } else if (type == 0 || type == 2) {
      row.V = r.NiniV(j);
      row.X = r.NiniX(j);
    }
    rows.push_back(row);
  }
  const TableFormulas formulas =
      LoadTableFormulas(rows, r.NiniSgmV, r.NiniSgmH, r.NiniSgmVX, r.NiniSgmHY, "Ｖ･Ｘ", "Ｈ･Ｙ");
  const AddedDecimals e = formulas.Decimals();
  const std::string force = ForceMask(3, e), arm = ArmMask(2, e);
  const std::string momentMask = MomentMask(momentWhole, e), sum = MomentMask(4, e);
  // Wide enough for the decimals the moments take.
  const int forces = 2 + AddedOf(e, kTableForce), arms = 3 + AddedOf(e, kTableArm);
  const int moments = 2 + AddedOf(e, kTableMoment);
  std::vector<ColumnTexts> texts{{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}};
  for (const LoadTableRow& l : rows) {
    if (l.V) {
      texts[0].texts.push_back(CellText(*l.V, forces));
      texts[2].texts.push_back(CellText(*l.X, arms));
      texts[4].texts.push_back(CellText(*l.X * *l.V, moments));
    }
    if (l.H) {
      texts[1].texts.push_back(CellText(*l.H, forces));
      texts[3].texts.push_back(CellText(*l.Y, arms));
      texts[5].texts.push_back(CellText(*l.Y * *l.H, moments));
    }
  }
  for (const auto& [c, v] :
       {std::pair{0, r.NiniSgmV}, {1, r.NiniSgmH}, {4, r.NiniSgmVX}, {5, r.NiniSgmHY}}) {
    texts[static_cast<size_t>(c)].texts.push_back(CellText(v, c <= 1 ? forces : moments));
  }
  f.Line("<TABLE ROW=##, COL=7>", {n + 3});
  PrnColWidths(f, FittedWidths({{16, 0, 0}, {9, 1, 6}}, texts));
  f.Line("<HEADER>");
  for (int c = 0; c <= 6; ++c) f.Line("<TL= 9, SROW=0, SCOL=##, EROW=1, ECOL=##>", {c, c});
  f.Line("<TD SROW=0, SCOL=1>Ｖ</TD>");
  f.Line("<TD SROW=1, SCOL=1>(@/m)</TD>", {kN});
  f.Line("<TD SROW=0, SCOL=2>Ｈ</TD>");
  f.Line("<TD SROW=1, SCOL=2>(@/m)</TD>", {kN});
  f.Line("<TD SROW=0, SCOL=3>Ｘ</TD>");
  f.Line("<TD SROW=1, SCOL=3>(m)</TD>");
  f.Line("<TD SROW=0, SCOL=4>Ｙ</TD>");
  f.Line("<TD SROW=1, SCOL=4>(m)</TD>");
  f.Line("<TD SROW=0, SCOL=5>Ｖ･Ｘ</TD>");
  f.Line("<TD SROW=1, SCOL=5>(@･m/m)</TD>", {kN});
  f.Line("<TD SROW=0, SCOL=6>Ｈ･Ｙ</TD>");
  f.Line("<TD SROW=1, SCOL=6>(@･m/m)</TD>", {kN});
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  f.Line("<TL=11, SROW=2, SCOL=0, EROW=##, ECOL=6>", {n + 1});
  const std::string moment5 = std::string("<TD SROW=##, SCOL=5>") + momentMask + "</TD>";
  const std::string moment6 = std::string("<TD SROW=##, SCOL=6>") + momentMask + "</TD>";
  for (int j = 0; j < n; ++j) {
    const int row = j + 2;
    const LoadTableRow& l = rows[static_cast<size_t>(j)];
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {row, l.name});
    if (l.H) {
      f.Line("<TD SROW=##, SCOL=2>" + force + "</TD>", {row, *l.H});
      f.Line("<TD SROW=##, SCOL=4>" + arm + "</TD>", {row, *l.Y});
      f.Line(moment6, {row, *l.Y * *l.H});
    } else if (l.V) {
      f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {row, *l.V});
      f.Line("<TD SROW=##, SCOL=3>" + arm + "</TD>", {row, *l.X});
      f.Line(moment5, {row, *l.X * *l.V});
    }
  }
  const int m = n + 2;
  PrnSumRowOpen(f, m);
  f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {m, r.NiniSgmV});
  f.Line("<TD SROW=##, SCOL=2>" + force + "</TD>", {m, r.NiniSgmH});
  f.Line("<TD SROW=##, SCOL=5>" + sum + "</TD>", {m, r.NiniSgmVX});
  f.Line("<TD SROW=##, SCOL=6>" + sum + "</TD>", {m, r.NiniSgmHY});
  f.Line("</FOOTER>");
  f.Line("</TABLE>");
  PrnTableNotes(f, formulas, e);
}

}  // namespace norva
