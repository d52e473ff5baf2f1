#pragma once
// A member stress beside its allowable in a stress chapter: the mark is the
// relation the verdict used, and the two "#" masks print the numbers with the
// decimals that show it (ShowRelation). A stress or allowable not computed:
// the fallback mark and the masks as given.
#include <string>

#include "document/printed_relation.h"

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

// The mask of a shear force S printed over b･h (1.000 × h, h with three
// decimals): "##.##", or where the shear stress it gives prints (in kN/m2,
// two decimals) as more than 0, with the decimals that show S and give that
// stress from the printed numbers.
inline std::string ShearForceMask(double S, double h, double tauKn) {
  if (ComparePrinted(tauKn, 0, 2) == PrintedRelation::kEqual) return "##.##";
  const int apart = DecimalsApart(S, 0, 2);
  const auto tau = [&](int k) { return PrintedValue(S, k) / PrintedValue(h, 3); };
  const int giving = DecimalsGiving({{tau, tauKn, 2}}, apart).value_or(apart);
  return MaskWithDecimals("##.##", giving);
}

// The mask of the height h of "S／(1.000×h)" under a shear force printed
// with `shearMask`: "#.###", or as many decimals more as give the shear
// stress (kN/m², two decimals) from the printed numbers (a height of
// -0.0033 printed -0.003).
inline std::string ShearHeightMask(double S, const std::string& shearMask, double h, double tauKn) {
  const double s = PrintedValue(S, MaskDecimals(shearMask));
  const auto tau = [&](int k) { return s / PrintedValue(h, k); };
  return DigitMask(1, DecimalsGiving({{tau, tauKn, 2}}, 3).value_or(3));
}

}  // namespace norva
