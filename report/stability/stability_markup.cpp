/*
 * Shared pieces of the stability chapter's report: the cause text of a case whose sums were not
 * formed, masks and decimal counts for eccentricities, sums and force-table cells, and the markup
 * of the force table. A table is opened by PrnForceTableOpen with widths that FittedWidths may
 * have split and widened, its body rows follow inside the LOOP, and PrnSumRowOpen closes the loop
 * and starts the Σ footer. The decimal searches (SumNeedOf, SumsNeedOf, SumsThatGive) raise added
 * decimals until the printed formulas come out right.
 */
#include "report/stability/stability_markup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/driver/table_columns.h"
#include "report/formula/formula_digits.h"
#include "text/cp932.h"

namespace norva {

namespace {

// The cause in a wall part's own record, whose sums were not formed.
std::string OwnCause(const CAntRes& r) {
  // A non-empty earth-pressure reason in the record takes precedence: the cause is then the earth
  // pressure, otherwise the force sums in general.
  return r.Ep.reason.empty() ? "作用力が集計できないため" : "土圧が求まらないため";
}

}  // namespace

std::optional<std::string> PrnCaseNotCalculated(const CDocument& doc, int16_t part, int32_t i) {
  if (CaseSummed(doc, part, i)) return std::nullopt;
  // On a wall that is not mixed, every part reads the record of part 0.
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (IsLowerWall(doc.Wall(), part)) {
    // The run leaves the lower wall alone when the upper wall fails.
    const std::shared_ptr<CAntRes> upper = doc.AntRes(0, i);
    // A lower wall is blamed on the upper wall only when the upper wall's ΣV is not a printable
    // number; otherwise the lower wall's own record gives the cause.
    if (upper && !IsReportNumber(upper->SgmV)) return "上部擁壁の" + OwnCause(*upper);
  }
  return OwnCause(*r);
}

void PrnNotCalculatedLine(PrnFile& f, std::string_view indent, const std::string& cause,
                          std::string_view what) {
  f.Line(std::string(indent) + "@", {NotCalculatedText(cause, what)});
}

std::string NotCalculatedText(const std::string& cause, std::string_view what) {
  return cause + "、" + std::string(what);
}

std::string EccentricityMask(int whole, int decimals) {
  // Three decimals are the base and only those beyond three are added, so decimals 5 gives 2 added
  // and decimals 1 or 3 gives none.
  return DigitMask(whole, 3, std::max(decimals, 3) - 3);
}

int SumNeedOf(const std::function<bool(int)>& gives) {
  // A sum's two decimals and the added ones of one kind, by the one search.
  const std::optional<AddedDecimals> added =
      FewestAddedDecimals({.first = true}, 0, [&](AddedDecimals a) { return gives(2 + a.first); });
  // When no count of added decimals gives the formula, the sum stays at its two decimals.
  return 2 + (added ? added->first : 0);
}

SumsNeed SumsNeedOf(const std::function<bool(CaseSums)>& gives) {
  SumsNeed need;
  need.V = SumNeedOf([&](int n) { return gives({n, -1}); });
  // ΣH beside each ΣV the table may print, no fewer than this page needs.
  for (size_t k = 0; k < need.H.size(); ++k) {
    // Entry k stands for ΣV printed with 2 + k decimals, but never fewer than ΣV's own need.
    const int v = std::max(2 + static_cast<int>(k), need.V);
    // ΣV's counts below its own need print it with that need: the same lines.
    if (k > 0 && v == std::max(1 + static_cast<int>(k), need.V)) {
      need.H[k] = need.H[k - 1];
      continue;
    }
    need.H[k] = SumNeedOf([&](int n) { return gives({v, n}); });
  }
  return need;
}

bool AllGive(const FormulaGroup& lines, AddedDecimals added) {
  // An empty group counts as giving.
  for (const PrintedFormula& f : lines)
    if (!f.Gives(added)) return false;
  return true;
}

bool PrintsDecidedE(int decided, int asPrinted, const std::function<int()>& ofItsOwn) {
  // A negative decided count means no decided value, so it is not printed.
  if (decided < 0) return false;
  if (decided > asPrinted) return true;
  // Equal counts return false. The case's own rule is only consulted when the printed count is
  // greater than the decided one.
  return asPrinted > decided && ofItsOwn() <= decided;
}

SumOperand SumOn(double sum, int decimals, std::string_view mask, OperandDigits kind) {
  // A negative count keeps the mask and the caller's digit kind; otherwise the decimals are fixed
  // into the mask and the operand becomes kFixed.
  if (decimals < 0) return {std::string(mask), {sum, kind}};
  return {MaskWithDecimals(mask, decimals), {sum, OperandDigits::kFixed}};
}

void PrnAtBaseEdge(PrnFile& f, std::string_view indent, double E, double Breadth) {
  if (!ResultantAtBaseEdge(E, Breadth)) return;
  f.Line(std::string(indent) + "※" + AtBaseEdgeSentence(E));
}

void PrnImage(PrnFile& f, const std::string& path, int percent) {
  const std::string p = std::to_string(percent);
  f.Line("<IMG SRC=\"@\", WIDTH=" + p + "%, HEIGHT=" + p + "%>", {path});
}

bool PrnSeriesOpen(PrnFile& f, const CDocument& doc, const char* title, int16_t& flag) {
  // A set flag means the series heading was already written, so only a new block is opened. The
  // caller's flag must start at 0 for the first call to write the heading, and the first call sets
  // it to −1.
  if (flag != 0) {
    PrnBlockOpen(f);
    return false;
  }
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, title);
  flag = -1;
  return true;
}

namespace {

std::string Span(int row0, int col0, int row1, int col1) {
  return "SROW=" + std::to_string(row0) + ", SCOL=" + std::to_string(col0) +
         ", EROW=" + std::to_string(row1) + ", ECOL=" + std::to_string(col1);
}

// Widths below 10 get a leading space so that every width takes two characters, for example 9
// becomes " 9".
std::string Width(int w) { return (w < 10 ? " " : "") + std::to_string(w); }

void HeadText(PrnFile& f, const std::string& cell, const char* text) {
  const std::string line = "<TD " + cell + ">" + text + "</TD>";
  // A head text containing '@' has it filled with the force unit.
  if (std::strchr(text, '@')) {
    f.Line(line, {kForceUnit});
  } else {
    f.Line(line);
  }
}

std::string Column(int row, int col) {
  return "SROW=" + std::to_string(row) + ", SCOL=" + std::to_string(col);
}

}  // namespace

std::vector<PrnColWidth> FittedWidths(std::vector<PrnColWidth> widths,
                                      const std::vector<ColumnTexts>& columns) {
  for (const ColumnTexts& c : columns) {
    int widest = 0;
    for (const std::string& t : c.texts) {
      // The width is counted in CP932 bytes. A column whose texts are all empty still needs width
      // 1.
      widest = std::max(widest, static_cast<int>(Cp932ByteCount(t)));
    }
    for (size_t i = 0; i < widths.size(); ++i) {
      if (widths[i].first > c.column || widths[i].last < c.column) continue;
      // Each column adjusts at most the first group that covers it, and one extra unit of width is
      // kept beyond the widest text.
      if (widest + 1 <= widths[i].width) break;
      // Split the column off a group of columns before widening it.
      PrnColWidth own{widest + 1, c.column, c.column};
      std::vector<PrnColWidth> parts;
      if (widths[i].first < c.column)
        parts.push_back({widths[i].width, widths[i].first, c.column - 1});
      parts.push_back(own);
      // For example, a group of width 8 over columns 2–5 with column 3 needing 10 becomes {8,
      // 2–2}, {10, 3–3} and {8, 4–5}.
      if (widths[i].last > c.column)
        parts.push_back({widths[i].width, c.column + 1, widths[i].last});
      widths.erase(widths.begin() + static_cast<std::ptrdiff_t>(i));
      widths.insert(widths.begin() + static_cast<std::ptrdiff_t>(i), parts.begin(), parts.end());
      break;
    }
  }
  return widths;
}

std::string CellText(const std::optional<double>& v, int decimals) {
  // "－" marks a cell that is absent, while "-----" marks a value that is present but was not
  // computed.
  if (!v) return "－";
  if (IsNullValue(*v)) return "-----";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, *v);
  return buf;
}

int ColumnPrintedDecimals(const std::vector<std::optional<double>>& cells,
                          const std::string& mask) {
  std::vector<std::string> texts;
  // Only printable values count toward the column's decimals, each formatted through the mask
  // first.
  for (const std::optional<double>& c : cells)
    if (c && IsReportNumber(*c)) texts.push_back(FillTemplate(mask, {*c}).text);
  return ColumnDecimals(texts);
}

void PrnSumNotes(PrnFile& f, const std::vector<TableSum>& sums, AddedDecimals added) {
  for (const TableSum& s : sums) {
    const std::string note = CannotShowNote(s.formula, added);
    // A note is written only for a sum whose formula cannot be shown with the given added
    // decimals.
    if (!note.empty()) f.Line("※ 合計の " + s.name + note);
  }
}

PrintedFormula RowProduct(double force, double arm, double moment, const std::string& mask,
                          OperandDigits kind) {
  return {"####.##×##.###", {{force, kind}, {arm, kTableArm}}, {moment, mask, kTableMoment, true}};
}

PrintedFormula RowProductDifference(double force1, double arm1, double force2, double arm2,
                                    double moment, OperandDigits kind1, OperandDigits kind2) {
  // The moment mask here is fixed, unlike RowProduct, where the caller supplies it.
  return {"####.##×##.###-####.##×##.###",
          {{force1, kind1}, {arm1, kTableArm}, {force2, kind2}, {arm2, kTableArm}},
          {moment, "####.##", kTableMoment, true}};
}

void TableFormulas::Product(std::string row, std::string column, double force, double arm,
                            double moment, const std::string& mask, OperandDigits kind) {
  rows.push_back({std::move(row), std::move(column), RowProduct(force, arm, moment, mask, kind)});
}

void TableFormulas::Sum(std::string name, const std::vector<double>& terms, double sum,
                        OperandDigits kind, const std::string& mask) {
  sums.push_back({std::move(name), ColumnSumFormula(terms, sum, mask, kind)});
}

FormulaGroup TableFormulas::Group() const {
  FormulaGroup g;
  // Row products come first and sums after, each in the order they were added.
  for (const TableRowProduct& r : rows) g.push_back(r.formula);
  for (const TableSum& s : sums) g.push_back(s.formula);
  return g;
}

void PrnTableNotes(PrnFile& f, const TableFormulas& t, AddedDecimals added) {
  for (const TableRowProduct& r : t.rows) {
    const std::string note = CannotShowNote(r.formula, added);
    if (!note.empty()) f.Line("※ @の " + r.column + note, {r.row});
  }
  PrnSumNotes(f, t.sums, added);
}

std::string ForceMask(int whole, AddedDecimals added) {
  return DigitMask(whole, 2, AddedOf(added, kTableForce));
}
std::string ArmMask(int whole, AddedDecimals added) {
  return DigitMask(whole, 3, AddedOf(added, kTableArm));
}
std::string MomentMask(int whole, AddedDecimals added, int decimals) {
  return DigitMask(whole, decimals, AddedOf(added, kTableMoment));
}

namespace {

// Whether a table of these widths, laid from the text's indent, would pass
// the right margin (83 columns of figures from the indent, 87 across the
// text): such a table is centred instead.
bool PassesTheMargin(const std::vector<PrnColWidth>& widths) {
  constexpr int kFromIndent = 83;
  int total = 0;
  // A group counts once for each column it spans. For example, {10, 0–6} plus {15, 7–7} gives 85,
  // which exceeds 83, so the table is centred.
  for (const PrnColWidth& w : widths) total += w.width * (w.last - w.first + 1);
  return total > kFromIndent;
}

}  // namespace

void PrnColWidths(PrnFile& f, const std::vector<PrnColWidth>& widths) {
  for (const PrnColWidth& w : widths) {
    f.Line("<COLWIDTH=" + Width(w.width) + ", SCOL=" + std::to_string(w.first) +
           ", ECOL=" + std::to_string(w.last) + ">");
  }
}

void PrnForceTableOpen(PrnFile& f, const PrnForceTable& t) {
  const std::string last = std::to_string(t.cols - 1);
  const bool centred = t.centred || PassesTheMargin(t.widths);
  f.Line("<TABLE ROW=##, COL=" + std::to_string(t.cols) + (centred ? ", HALIGN=CENTER>" : ">"),
         {t.rows});
  PrnColWidths(f, t.widths);
  f.Line("<HEADER>");
  for (const PrnForceHead& h : t.heads) {
    // A head with at most one lower label is framed as a single two-row cell.
    if (h.lower.size() <= 1) {
      f.Line("<TL= 9, " + Span(0, h.first, 1, h.last) + ">");
      continue;
    }
    f.Line("<TL= 9, " + Span(0, h.first, 0, h.last) + ">");
    // A heavy rule treats the lower row of the head as one cell and skips the per-column rules.
    if (h.heavyRule) {
      f.Line("<TL=11, " + Span(1, h.first, 1, h.last) + ">");
      continue;
    }
    for (int c = h.first; c <= h.last; ++c) f.Line("<TL= 9, " + Span(1, c, 1, c) + ">");
  }
  for (const PrnForceHead& h : t.heads) {
    if (!h.top) {
      // A head without a top text is the name column, and it gets text only when the table is
      // named.
      if (t.named) HeadText(f, Span(0, h.first, 1, h.last) + ", VALIGN=MIDDLE", "名　称");
      continue;
    }
    if (h.first == h.last) {
      HeadText(f, Column(0, h.first), h.top);
      // at() throws if the lower labels are missing, so a single-column head needs at least one
      // label.
      HeadText(f, Column(1, h.first), h.lower.at(0));
      continue;
    }
    HeadText(f, Span(0, h.first, 0, h.last), h.top);
    if (h.lower.size() == 1) {
      HeadText(f, Span(1, h.first, 1, h.last), h.lower[0]);
      continue;
    }
    for (int c = h.first; c <= h.last; ++c) {
      // A multi-column head needs a lower label for each column it spans, otherwise at() throws.
      HeadText(f, Column(1, c), h.lower.at(static_cast<size_t>(c - h.first)));
    }
  }
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  // The body rule ends at row rows − 2, one row before the last, which is left for the footer.
  if (t.bodyRule) f.Line("<TL=11, SROW=2, SCOL=0, EROW=##, ECOL=" + last + ">", {t.rows - 2});
}

void PrnSumRowOpen(PrnFile& f, int row) {
  f.Line("</LOOP>");
  f.Line("<FOOTER>");
  // The footer's heavy rule always spans columns 0 to 6 of the given row.
  f.Line("<TL=11, SROW=##, SCOL=0, EROW=##, ECOL=6>", {row, row});
  f.Line("<TD SROW=##, SCOL=0>Σ</TD>", {row});
}

AddedDecimals SumsThatGive(const PrintedFormula& q, AddedDecimals table) {
  for (int more = 0; more <= kMostAddedDecimals; ++more) {
    AddedDecimals a = table;
    for (const OperandDigits kind : {kTableForce, kTableHorizontal, kTableMoment})
      a = WithAdded(a, kind, AddedOf(table, kind) + more);
    if (q.Gives(a)) return a;
  }
  // When no step up to kMostAddedDecimals gives the formula, the table's own decimals are returned
  // unchanged.
  return table;
}

}  // namespace norva
