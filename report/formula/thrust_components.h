#pragma once
// The two lines of a thrust's components, "P×sin(a＋b) = v" and
// "P×cos(a＋b) = h" (the angles in degrees): P printed in its mask, the
// angles with two decimals, or as many more as give both components from
// the printed numbers (an angle sum near 0, whose sine the angles' rounding
// moves by more than 1 %).
#include <string>

#include "report/formula/formula_digits.h"

namespace norva {

struct ThrustComponents {
  PrintedFormula vertical, horizontal;
  AddedDecimals added;
};
ThrustComponents ThrustComponentsOf(double P, double a, double b, double v, double h,
                                    const std::string& thrustMask = "##.##",
                                    const std::string& resultMask = "##.##");

}  // namespace norva
