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

#include "document/report_format.h"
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
// decimal at a time, up to kMostRelationDecimals more, until the printed numbers show the
// relation; past that the relation still holds, so the mark never lies. A
// number printed exactly (a set allowable 1.50) keeps its decimals; two such
// numbers differ by binary noise at most (1.2 - 0.4 = 0.7999..), and their
// printed relation stands.
// A null, NaN or infinity on either side: kNone with the decimals as given.
// A value beyond 1e8 that is not a null is compared as it stands.
// A judged value beside its allowable may take more than a formula's
// operands (kMostAddedDecimals): "1.49996 < 1.50" where two more would read
// "1.5000 < 1.50"; never more than kMostDecimals in all.
inline constexpr int kMostRelationDecimals = 4;
struct ShownRelation {
  int firstDecimals;
  int secondDecimals;
  PrintedRelation relation;
};
ShownRelation ShowRelation(double a, int aDecimals, double b, int bDecimals);
inline ShownRelation ShowRelation(double a, double b, int decimals) {
  return ShowRelation(a, decimals, b, decimals);
}

// The decimals with which a and b print as different texts: `decimals` where
// those tell them apart, else as many more as do (30.0007 against 30 needs
// three: "30.001", "30.000"), up to the 15 significant digits a report number
// has. `decimals` when they print alike at all of them.
int DecimalsApart(double a, double b, int decimals);

// The one rule that chooses the decimals of a printed formula's operands
// (report/formula/formula_digits.h, document/breadth_limit.h): the fewest decimals
// added in all, from `least` on, each kind adding at most kMostAddedDecimals
// (what a checker reads; report_format.h); of those adding as many, the one
// adding most to the first kind, then to the second, then to the third; a
// kind no operand takes adds none. `gives(added)` says whether every line gives its
// printed result from its operands printed with those decimals added
// (GivesPrinted). None where no count does. Three kinds serve a table whose
// rows multiply forces (one kind) by arms (another) into moments that a sum
// row adds (the third): each needs decimals of its own; a fourth serves a
// chain one step longer (a pressure diagram's depths, pressures, thrusts and
// moments, each the operand of the next).
struct AddedDecimals {
  int first = 0;
  int second = 0;
  int third = 0;
  int fourth = 0;
  friend bool operator==(const AddedDecimals&, const AddedDecimals&) = default;
};
struct DecimalKinds {
  bool first = false, second = false, third = false, fourth = false;
};
std::optional<AddedDecimals> FewestAddedDecimals(DecimalKinds kinds, int least,
                                                 const std::function<bool(AddedDecimals)>& gives);
// Whether `worked`, worked out of printed operands, gives `result` as
// printed with `decimals`: within one unit of its last decimal, and not 0
// where the result does not print 0 (a product over a factor printed 0).
bool GivesPrinted(double worked, double result, int decimals);
// The same of a result already printed with `decimals` (PrintedValue).
bool GivesShown(double worked, double shown, int decimals);

// v as printed with `decimals` (half away from zero on its decimal form); a
// number that is no report number as it stands.
double PrintedValue(double v, int decimals);

// "0.000" for 3 decimals, "0" for none: the pattern of FormatPattern and the
// screens' number texts.
std::string DecimalPattern(int decimals);
// The decimals a "#" mask prints with (MaskPlacesOf: "##.###" -> 3, "###" ->
// 0, "#.###~~" -> 5) or of a "0" pattern, the same mask with n decimals of
// its own ("##.###", 4 -> "##.####"), and the mask with `more` decimals added
// to those it adds ("##.##", 2 -> "##.##~~"): each prints only where the
// number needs it.
int MaskDecimals(std::string_view mask);
std::string MaskWithDecimals(std::string_view mask, int decimals);
std::string MaskWithAdded(std::string_view mask, int more);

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
