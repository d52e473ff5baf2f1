#pragma once
// How a value and its allowable compare as a display prints them, so that a
// comparison mark beside the two numbers is always arithmetically true. The
// verdict of a check is not decided here (calc/stability/verdicts.h): a
// heel-side resultant of a block wall passes while |e| > B/6 still reads ">".
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
//
// Each number is rounded as it is printed (the report's rounding, half away
// from zero on its decimal form) to its own count of decimals. A value beyond
// 1e8 that is not a null (the ground reaction 1e10 of a resultant outside the
// base, printed "-----") is compared as it stands: it exceeds any allowable.
// A null, NaN or infinity has no relation (kNone): no mark is printed.

namespace norva {

enum class PrintedRelation { kLess, kEqual, kGreater, kNone };

PrintedRelation ComparePrinted(double a, int aDecimals, double b, int bDecimals);
inline PrintedRelation ComparePrinted(double a, double b, int decimals) {
  return ComparePrinted(a, decimals, b, decimals);
}

// A check's two numbers with the decimals a display prints them with, and the
// relation between them: the exact comparison of the stored numbers, which is
// what the verdict used. Where the given decimals would not show it (1.4996
// against 1.50 prints "1.500" and "1.50", an equality the verdict did not
// find), each number that its decimals do not print exactly takes one more
// decimal at a time, up to four more, until the printed numbers show the
// relation; past that the relation still holds, so the mark never lies. A
// number printed exactly (a set allowable 1.50) keeps its decimals; two such
// numbers differ by binary noise at most (1.2 - 0.4 = 0.7999..), and their
// printed relation stands.
// A null, NaN or infinity on either side: kNone with the decimals as given.
// A value beyond 1e8 that is not a null is compared as it stands.
struct ShownRelation {
  int firstDecimals;
  int secondDecimals;
  PrintedRelation relation;
};
ShownRelation ShowRelation(double a, int aDecimals, double b, int bDecimals);
inline ShownRelation ShowRelation(double a, double b, int decimals) {
  return ShowRelation(a, decimals, b, decimals);
}

// Most decimals ShowRelation adds.
inline constexpr int kMostAddedDecimals = 4;

// The decimals with which a and b print as different texts: `decimals` where
// those tell them apart, else as many more as do (30.0007 against 30 needs
// three: "30.001", "30.000"), up to the 15 significant digits a report number
// has. `decimals` when they print alike at all of them.
int DecimalsApart(double a, double b, int decimals);

// The most decimals a formula's operands take, added in all.
inline constexpr int kMostOperandDecimals = 10;

// The one rule that chooses the decimals of a printed formula's operands
// (report/formula/formula_digits.h, and the lines below): the fewest decimals
// added in all, from `least` up to kMostOperandDecimals; of those adding as
// many, the one adding most to the first kind; a kind no operand takes adds
// none. `gives(added)` says whether every line gives its printed result from
// its operands printed with those decimals added (GivesPrinted). None where
// no count does.
struct AddedDecimals {
  int first = 0;
  int second = 0;
  friend bool operator==(const AddedDecimals&, const AddedDecimals&) = default;
};
std::optional<AddedDecimals> FewestAddedDecimals(bool first, bool second, int least,
                                                 const std::function<bool(AddedDecimals)>& gives);
// Whether `worked`, worked out of printed operands, gives `result` as
// printed with `decimals`: within one unit of its last decimal or 1 % of it,
// and not 0 where the result does not print 0 (a product over a factor
// printed 0).
bool GivesPrinted(double worked, double result, int decimals);

// Kept for the writers that do not yet print their formulas as
// PrintedFormula values (report/formula/printed_formula.h): the lines below
// choose with the same rule, each line's arithmetic written out beside it.
// A printed line of arithmetic whose operands' decimals are to be chosen:
// `fromPrinted(decimals)` works the line's formula out of its operands as
// they print with those decimals (PrintedValue), NaN where it has no value
// (a denominator printed 0); `result` is printed with resultDecimals.
struct PrintedLine {
  std::function<double(int)> fromPrinted;
  double result = 0;
  int resultDecimals = 2;
  // Where the result itself prints with more decimals as the operands take
  // more (a weight that is the operand of the next line too): its decimals
  // at k in place of resultDecimals.
  std::function<int(int)> resultDecimalsAt = {};
};
// The fewest decimals, from `least` up to kMostOperandDecimals, with which
// every line's operands give its printed result from the printed numbers
// themselves: within one unit of the result's last decimal or 1 % of it, and
// not 0 where the result does not print 0 (a factor printed 0).
// Lines whose result is no report number are left out (`least` where none
// is left). None where no count gives them all.
std::optional<int> DecimalsGiving(const std::vector<PrintedLine>& lines, int least);
// A line of a thrust's component, "P･sin(a＋b) = v" or "P･cos(a＋b) = h" (P,
// v and h with two decimals, the angles in degrees): `line` with its angles'
// masks "(##.##+##.##)" given two decimals, or as many more as give both
// components from the printed numbers (an angle sum near 0, whose sine the
// angles' rounding moves by more than 1 %).
std::string ComponentAngles(std::string_view line, double P, double a, double b, double v,
                            double h);
// v as printed with `decimals` (half away from zero on its decimal form); a
// number that is no report number as it stands.
double PrintedValue(double v, int decimals);

// A quotient a report prints as "numerator / denominator = quotient": each
// side the sum of its terms (a difference as a term of the other sign), each
// term printed with the operands' decimals, the sums taken by exact factors
// printed beside them (the 2 and 3 of 2ΣV / 3d). A term printed with decimals
// of its own enters as it prints (PrintedValue).
struct PrintedQuotient {
  std::vector<double> numerator;
  std::vector<double> denominator;
  double quotient = 0;
  int quotientDecimals = 3;
  double numeratorFactor = 1;
  double denominatorFactor = 1;
};
// The quotient as a line of DecimalsGiving, and the decimals it takes.
PrintedLine QuotientLine(const PrintedQuotient& q);
std::optional<int> DecimalsGivingQuotient(const PrintedQuotient& q, int least);

// "0.000" for 3 decimals, "0" for none: the pattern of FormatPattern and the
// screens' number texts.
std::string DecimalPattern(int decimals);
// A report "#" mask with `whole` digits before the point: "##.###" for 2, 3.
std::string DigitMask(int whole, int decimals);
// The decimals of a "#" mask or "0" pattern ("##.###" -> 3, "###" -> 0) and
// the same mask with n decimals ("##.###", 4 -> "##.####").
int MaskDecimals(std::string_view mask);
std::string MaskWithDecimals(std::string_view mask, int decimals);
// A line's template with `added` more decimals in each of its "#" masks that
// has a decimal point ("1/3×(#.##×#.#)" with 2 -> "1/3×(#.####×#.###)");
// masks of whole numbers ("###") as they are.
std::string WithAddedDecimals(std::string_view text, int added);

// The marks a display uses for "a < b", "a = b" and "a > b".
struct RelationMarks {
  const char* less;
  const char* equal;
  const char* greater;
};
// "<", "=", ">" (the result grids and the result panel).
inline constexpr RelationMarks kAsciiMarks{"<", "=", ">"};
// The report's table entities.
inline constexpr RelationMarks kEntityMarks{"&lt;", "=", "&gt;"};
// The report's formulas, for a check whose value must reach its allowable
// ("≧" also when the printed numbers are equal) ...
inline constexpr RelationMarks kAtLeastMarks{"＜", "≧", "≧"};
// ... and for one whose value must not exceed it.
inline constexpr RelationMarks kAtMostMarks{"≦", "≦", "＞"};

// ... and for a stress beside its allowable, where either side may be the
// larger: the relation as it stands.
inline constexpr RelationMarks kFormulaMarks{"＜", "＝", "＞"};

// The mark of a relation; `none` for kNone.
const char* RelationMark(PrintedRelation r, const RelationMarks& marks, const char* none = "");

}  // namespace norva
