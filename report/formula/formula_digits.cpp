#include "report/formula/formula_digits.h"

namespace norva {

std::optional<AddedDecimals> FormulaDecimals(const FormulaGroup& group, int least) {
  bool first = false, second = false;
  for (const PrintedFormula& f : group) {
    if (!f.Read()) continue;
    first = first || f.Takes(OperandDigits::kFirst);
    second = second || f.Takes(OperandDigits::kSecond);
  }
  return FewestAddedDecimals(first, second, least, [&](AddedDecimals added) {
    for (const PrintedFormula& f : group)
      if (f.Read() && IsReportNumber(f.Result()) && !f.Gives(added)) return false;
    return true;
  });
}

AddedDecimals FormulaDecimalsOr(const FormulaGroup& group, AddedDecimals fallback, int least) {
  return FormulaDecimals(group, least).value_or(fallback);
}

int FirstDecimals(const FormulaGroup& group, int least, int fallback) {
  const std::optional<AddedDecimals> d = FormulaDecimals(group, least);
  return d ? d->first : fallback;
}

}  // namespace norva
