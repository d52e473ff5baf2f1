#pragma once
// A member stress beside its allowable in a stress chapter: the mark is the
// relation the verdict used, and the two "#" masks print the numbers with the
// decimals that show it (ShowRelation). A stress or allowable not computed:
// the fallback mark and the masks as given.
#include <string>

#include "document/printed_relation.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"

namespace norva {

struct StressMark {
  std::string mark;
  std::string valueMask;
  std::string limitMask;
};

inline StressMark StressAgainst(double value, double limit, const char* mask = "#.##",
                                const char* fallback = "＜") {
  const ShownRelation s = ShowRelation(value, limit, MaskDecimals(mask));
  return {RelationMark(s.relation, kFormulaMarks, fallback),
          MaskWithDecimals(mask, s.firstDecimals), MaskWithDecimals(mask, s.secondDecimals)};
}

// τ = S／(b･h) in numbers, "<box>S<over>1.000×h</box>": S with two decimals,
// or where the shear stress it gives prints (in kN/m², two decimals) as more
// than 0, with the decimals that show S and as many more as give that stress
// from the printed numbers; then h with three, or as many more as give it
// with S as printed (a height of -0.0033 printed -0.003). Its values are S
// and h.
inline std::string ShearFraction(double S, double h, double tauKn) {
  auto fraction = [&](const std::string& force, FormulaOperand s, FormulaOperand height) {
    return PrintedFormula("<box>" + force + "<over>1.000×#.###</box>", {std::move(s), height},
                          {tauKn, "#.##"});
  };
  std::string force = "##.##";
  if (ComparePrinted(tauKn, 0, 2) != PrintedRelation::kEqual) {
    const std::string apart = DigitMask(2, DecimalsApart(S, 0, 2));
    force = MaskWithDecimals(apart,
                             MaskDecimals(apart) + FirstDecimals({fraction(apart, First(S), h)}));
  }
  const PrintedFormula tau = fraction(force, S, First(h));
  return tau.Text({FirstDecimals({tau}), 0});
}

}  // namespace norva
