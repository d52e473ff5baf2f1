#pragma once
// The decimals a group of printed formulas that share them adds to their
// operands, by the one rule (FewestAddedDecimals, document/printed_relation.h):
// the fewest added in all, from `least` up to kMostOperandDecimals, of those
// adding as many the one adding most to the first kind, such that every
// formula of the group gives its printed result from its printed operands.
// A formula whose result is no report number (a null) is left out, and so is
// one the parser could not read: it prints with its template's own digits,
// and the others take the decimals the rule gives them.
#include <optional>
#include <vector>

#include "report/formula/printed_formula.h"

namespace norva {

using FormulaGroup = std::vector<PrintedFormula>;

// None where no count gives them all.
std::optional<AddedDecimals> FormulaDecimals(const FormulaGroup& group, int least = 0);
// The same where the group's own decimals stand when no count gives them
// all: `fallback` added.
AddedDecimals FormulaDecimalsOr(const FormulaGroup& group, AddedDecimals fallback = {},
                                int least = 0);

// The decimals of the first kind alone: FormulaDecimals' first, `fallback`
// where none gives.
int FirstDecimals(const FormulaGroup& group, int least = 0, int fallback = 0);

}  // namespace norva
