#pragma once
// The decimals a group of printed formulas that share them adds to their
// operands, by the one rule (FewestAddedDecimals, document/printed_relation.h):
// the fewest added in all, from `least` on, each kind at most
// kMostAddedDecimals, of those
// adding as many the one adding most to the first kind, such that every
// formula of the group gives its printed result from its printed operands to
// one unit of its last decimal. A formula whose result is no report number (a
// null) is left out, and so is one the parser could not read: it prints with
// its template's own digits, and the others take the decimals the rule gives
// them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/formula/printed_formula.h"

namespace norva {

using FormulaGroup = std::vector<PrintedFormula>;

// None where no count gives them all. `floor`: the decimals each kind adds
// at least (a table printing its columns as the tables beside it print them).
std::optional<AddedDecimals> FormulaDecimals(const FormulaGroup& group, int least = 0,
                                             AddedDecimals floor = {});
// The same where no count gives them all: a formula that no count gives
// alone is left out of the rule (its line says why, CannotShowWords), and
// the rest take the fewest that give them; where they give together at no
// count, each kind takes the most any of them needs alone. Where no formula
// of the group gives at any count, none: its lines print their own digits
// and say why.
AddedDecimals FormulaDecimalsOr(const FormulaGroup& group, int least = 0, AddedDecimals floor = {});

// The decimals of a table's cells that are formulas of its cells: those of
// FormulaDecimals where one count gives them all; else, where leaving one
// out lets the rest give at some count (a cell its column pads past what its
// operands give keeps every other cell from the count they share), the
// fewest of those, and the one left out says why; else FormulaDecimalsOr.
AddedDecimals TableDecimalsOr(const FormulaGroup& table, int least = 0, AddedDecimals floor = {});

// The most each kind adds in either.
AddedDecimals EachKindsMost(AddedDecimals a, AddedDecimals b);

// A table of one case beside the same table of the other cases: `alike`,
// the decimals that print its columns as theirs (worked from the most each
// kind adds in any of them), where they give every one of its `formulas`
// its `own` decimals give; else its own, so that no line stops giving for it.
AddedDecimals AlikeWhereTheyGive(const FormulaGroup& formulas, AddedDecimals own,
                                 AddedDecimals alike);

// The decimals of the first kind alone: FormulaDecimals' first, `fallback`
// where none gives.
int FirstDecimals(const FormulaGroup& group, int least = 0, int fallback = 0);

// Why a formula's printed operands do not give its printed result with the
// decimals chosen for it, as the words beside its line tell it, first that
// holds: a line that some count within the cap gives alone but that prints
// its numbers with the digits its table or chain keeps alike (a sum row under
// cells of the column's digits); an operand other than 0 that prints as 0
// even at the cap; an operand of fixed digits that its mask rounds (an angle
// or a factor printed as the conditions print it), taken as it stands, gives
// it; else not even the most added decimals give it. kGives where it gives.
enum class CannotShow { kGives, kPrintsZero, kFixedDigits, kKeptDigits, kMostDecimals };
CannotShow CannotShowOf(const PrintedFormula& f, AddedDecimals added);

// The words a line says beside its result where its printed operands cannot
// give it, one rule for every line, chosen by why: "(ΣV が表の桁で 0.00 と
// なり、表の値では示せないため、計算値を示す)" of a named operand printed as 0
// (`name` and the text it prints, `zero`), "(表の桁で 0 となる値があり、…)"
// without a name, "(2.8526 の桁が定まっており、…)" of fixed digits, naming
// them, "(桁をそろえた表の値では示せないため、計算値を示す)" of digits kept
// alike, "(表の値に桁を加えても示せないため、計算値を示す)" at the cap (the
// most a checker reads: report_format.h).
// Empty for kGives.
std::string CannotShowWords(CannotShow why, std::string_view name = {},
                            std::string_view zero = "0.00");
// The words of a formula with the decimals chosen for it, after a full-width
// blank, naming its fixed-digit operands where those keep it: empty where it
// gives.
std::string CannotShowNote(const PrintedFormula& f, AddedDecimals added);
// The same naming the value it is about (`about`, markup), for a line that
// prints two results: "(q<sub>a</sub> は表の値に桁を加えても示せないため、
// 計算値を示す)". Empty where it gives.
std::string CannotShowNote(const PrintedFormula& f, AddedDecimals added, std::string_view about);

// A table column's sum as a formula of its cells: each term and the sum with
// `mask` and the added decimals of `kind` ("0" for a column without terms),
// so that a column and its sum row take their decimals as one.
PrintedFormula ColumnSumFormula(const std::vector<double>& terms, double sum,
                                const std::string& mask, OperandDigits kind);

// The line of a formula alone: `head`, its operands with the decimals that
// give its result (FormulaDecimalsOr of it alone), `equals`, its result's
// mask, `tail`, then the words where none do; its values, then `after` (the
// fields of `tail`).
struct FormulaLine {
  std::string text;
  std::vector<ReportValue> values;
};
FormulaLine LineOf(const PrintedFormula& f, std::string_view head, std::string_view tail,
                   const std::vector<ReportValue>& after = {}, std::string_view equals = "=");
// The same with the decimals of its group, `added`.
FormulaLine LineOf(const PrintedFormula& f, AddedDecimals added, std::string_view head,
                   std::string_view tail, const std::vector<ReportValue>& after = {},
                   std::string_view equals = "=");

}  // namespace norva
