#pragma once
// Markup pieces shared by the sections of the stability chapter.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/stability/check_verdict.h"
#include "report/driver/case_sums.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"

namespace norva {

class CDocument;
class PrnFile;

// Opens the block of one load case of a series: the first call (flag 0)
// starts a new page with the series heading `title` (section level) and sets
// the flag; later calls only open the block. True when the heading was
// written.
bool PrnSeriesOpen(PrnFile& f, const CDocument& doc, const char* title, int16_t& flag);

// Why case i of wall part `part` (1 the lower wall of a mixed wall; a wall
// of one part is its part 0 whatever is given) has no force sums, as the
// line of a section that stops there begins: its earth pressure was not
// worked out (the run kept why, EpRecord::reason) "土圧が求まらないため", or
// its forces could not be summed "作用力が集計できないため"; on the lower
// wall of a mixed wall whose upper wall has none, the upper wall's cause
// ("上部擁壁の土圧が求まらないため"). Empty for a case whose sums the run
// formed, or without a result.
std::optional<std::string> PrnCaseNotCalculated(const CDocument& doc, int16_t part, int32_t i);
// The one line such a section prints in place of its numbers: indent, the
// cause, "、" and what was not calculated ("転倒に対する検討は行っていない。");
// NotCalculatedText is that line without its indent, as the screens say it.
void PrnNotCalculatedLine(PrnFile& f, std::string_view indent, const std::string& cause,
                          std::string_view what);
std::string NotCalculatedText(const std::string& cause, std::string_view what);
// What a member's stress item says it did not calculate.
inline constexpr const char* kStressesNotCalculated = "応力度は計算していない。";

// Where the resultant lies at the edge of its base (ResultantAtBaseEdge of
// the eccentricity E and the width B): its sentence (AtBaseEdgeSentence) on
// a line of its own, "※" after `indent`, ahead of the lines whose numbers
// it makes extreme; nothing where the resultant lies elsewhere.
void PrnAtBaseEdge(PrnFile& f, std::string_view indent, double E, double Breadth);

// The mask of a case's eccentricity e, and of d that e is worked from, with
// the decimals decided for them (PrnEccentricityDecimals): three, those past
// three printed only where the number needs them, as a page's added decimals
// print; `whole` digits before the point.
std::string EccentricityMask(int whole, int decimals);

// A case's ΣV or ΣH as a line prints it again: `mask` ("####.##") with the
// decimals its force table's Σ row prints it with (CaseSumDecimals), of
// fixed digits; where the case has no such count (-1), `mask` and the added
// decimals of `kind` as the line's own rule gives them.
struct SumOperand {
  std::string mask;
  FormulaOperand operand;
};
SumOperand SumOn(double sum, int decimals, std::string_view mask, OperandDigits kind);
// The fewest decimals, two to two more (two and the added decimals of one
// kind, by FewestAddedDecimals), with which a sum printed as its force table
// prints it lets a page's lines give their results (`gives(n)`: the page's
// lines as it prints them beside the sum of n decimals); two where none does
// (a sliver of a width under ΣV): the table takes no more for them.
int SumNeedOf(const std::function<bool(int)>& gives);
// Both sums of a page whose lines print them together (`gives(sums)`, -1 a
// sum's own rule): ΣV's need beside ΣH of the lines' own rule, then ΣH's
// beside each ΣV of that need or more.
SumsNeed SumsNeedOf(const std::function<bool(CaseSums)>& gives);
// Whether every line of `lines` gives with `added`.
bool AllGive(const FormulaGroup& lines, AddedDecimals added);

// Whether a page prints e with the case's decimals (`decided`,
// PrnEccentricityDecimals, none below 0) in place of `asPrinted`, what its
// own rule gives beside ΣV as its force table prints it: where the case's
// are more, and where its own rule asks more only beside that ΣV
// (`ofItsOwn()`, its rule beside ΣV of its own digits, asks no more than the
// case's: the force table took the decimals that give the page's lines with
// e as decided). A page whose own rule asks more still keeps them.
bool PrintsDecidedE(int decided, int asPrinted, const std::function<int()>& ofItsOwn);

// "<IMG SRC="path", WIDTH=p%, HEIGHT=p%>": the picture line of the
// stability chapter's figures (a comma between the two sizes).
void PrnImage(PrnFile& f, const std::string& path, int percent);

// "<COLWIDTH=width, SCOL=first, ECOL=last>".
struct PrnColWidth {
  int width = 0;
  int first = 0;
  int last = 0;
};

// A cell of a force table's two header rows over columns first..last. A cell
// without a top text is the name column; one lower text spans the cell, one
// text a column splits its lower row (under one heavy rule with heavyRule).
struct PrnForceHead {
  PrnForceHead(int first, int last, const char* top = nullptr, std::vector<const char*> lower = {},
               bool heavyRule = false)
      : first(first), last(last), top(top), lower(std::move(lower)), heavyRule(heavyRule) {}
  int first;
  int last;
  const char* top;
  std::vector<const char*> lower;
  bool heavyRule;
};

// The lines of a table's column widths.
void PrnColWidths(PrnFile& f, const std::vector<PrnColWidth>& widths);

// A table's column widths: at least `widths` (the usual ones), and wide
// enough for each column's widest name or number with a blank, so that
// nothing is drawn over its neighbour however many decimals its group adds
// (an arm of six, a long name of the second slip plane's earth pressure).
struct ColumnTexts {
  int column = 0;
  std::vector<std::string> texts;
};
std::vector<PrnColWidth> FittedWidths(std::vector<PrnColWidth> widths,
                                      const std::vector<ColumnTexts>& columns);

// A number as a table's column prints it with `decimals` ("－" for an empty
// cell, "-----" for a value not computed).
std::string CellText(const std::optional<double>& v, int decimals);

// The decimals a table's column prints every cell with: the most any of
// `cells` prints with `mask` (the column pads the others to them), -1 for
// none. A line that prints a cell again prints it so (ColumnOperand).
int ColumnPrintedDecimals(const std::vector<std::optional<double>>& cells, const std::string& mask);

// A sum row's cell as a formula of its column (ColumnSumFormula), by the
// name the note under the table gives it.
struct TableSum {
  std::string name;
  PrintedFormula formula;
};
// Under a table, for each sum its printed cells do not give with `added` (a
// sum of many moments that only some counts of decimals reach, and those ask
// more of the rows than the rule adds): "※ 合計の NAME" and why, in the one
// rule's words.
void PrnSumNotes(PrnFile& f, const std::vector<TableSum>& sums, AddedDecimals added);

// The kinds of added decimals of a table of forces, arms and moments and of
// the lines that print its cells again (the d line under a force table, the
// overturning factor over its Σ row, a point of the upper wall's sums): its
// arms and the lengths of its points, its forces, its moments.
inline constexpr OperandDigits kTableArm = OperandDigits::kFirst,
                               kTableForce = OperandDigits::kSecond,
                               kTableMoment = OperandDigits::kThird;
// The horizontal forces of a table whose columns V and H take their
// decimals each of its own (the force sums' table: its V prints as many as
// the pages that print ΣV again need, its H as its own cells need).
inline constexpr OperandDigits kTableHorizontal = OperandDigits::kFourth;

// A row's moment as a formula of its printed cells, force × arm, or the
// difference of two such products (a large-block row's net moment): forces
// kTableForce (or `kind`, each force its own), arms kTableArm, the moment
// kTableMoment, printed with `moment`'s decimals.
PrintedFormula RowProduct(double force, double arm, double moment,
                          const std::string& mask = "####.##", OperandDigits kind = kTableForce);
PrintedFormula RowProductDifference(double force1, double arm1, double force2, double arm2,
                                    double moment, OperandDigits kind1 = kTableForce,
                                    OperandDigits kind2 = kTableForce);

// The cells of a table of forces, arms and moments that are formulas of its
// printed cells: each row's moment that is its force times its arm, named
// for the note under the table by its row and column ("L1", "V･X"), and
// each column's sum (TableSum). The table prints with the decimals the
// group takes (FormulaDecimalsOr), forces two and more, arms three and
// more, moments two and more, and notes each cell that its printed cells
// do not give (PrnTableNotes).
struct TableRowProduct {
  std::string row;
  std::string column;
  PrintedFormula formula;
};
struct TableFormulas {
  std::vector<TableRowProduct> rows;
  std::vector<TableSum> sums;
  void Product(std::string row, std::string column, double force, double arm, double moment,
               const std::string& mask = "####.##", OperandDigits kind = kTableForce);
  // A column of forces (kTableForce) or moments (kTableMoment).
  void Sum(std::string name, const std::vector<double>& terms, double sum, OperandDigits kind,
           const std::string& mask = "####.##");
  FormulaGroup Group() const;
  AddedDecimals Decimals() const { return FormulaDecimalsOr(Group()); }
};
// "※ ROWの COLUMN" and why, for each row's moment its cells do not give,
// then the sums' notes (PrnSumNotes).
void PrnTableNotes(PrnFile& f, const TableFormulas& t, AddedDecimals added);
// A cell's mask with its kind's added decimals: forces ("###.##" for three
// whole digits and more), arms ("##.###") and moments.
std::string ForceMask(int whole, AddedDecimals added);
std::string ArmMask(int whole, AddedDecimals added);
std::string MomentMask(int whole, AddedDecimals added, int decimals = 2);

// The opening of a force table of `rows` rows and `cols` columns, up to its
// first body row: the column widths, the two header rows (an "@" in a text is
// the force unit; "名　称" over the name column when named) and, with
// bodyRule, the rule over the body rows 2 .. rows - 2. A table too wide to
// lie from the text's indent within the right margin is centred.
struct PrnForceTable {
  int rows = 0;
  int cols = 0;
  bool centred = false;
  std::vector<PrnColWidth> widths;
  std::vector<PrnForceHead> heads;
  bool named = false;
  bool bodyRule = true;
};
void PrnForceTableOpen(PrnFile& f, const PrnForceTable& t);

// Closes the body rows of a 7-column table and opens its sum row `row`: the
// rules round it and its "Σ" label; the caller writes the sums and closes the
// table.
void PrnSumRowOpen(PrnFile& f, int row);

// The decimals of a quotient of a table's sums (a point ΣV･x／ΣV printed as
// the table prints it in a row): `table`, the table's, or as many more to its
// forces and moments (the sums) as give its result; `table` where none does.
AddedDecimals SumsThatGive(const PrintedFormula& q, AddedDecimals table);

}  // namespace norva
