#pragma once
// The two lines of a thrust's components, "P×sin(a＋b) = v" and
// "P×cos(a＋b) = h" (the angles in degrees): P printed in its mask, the
// angles with two decimals, or as many more as give both components from
// the printed numbers (an angle sum near 0, whose sine the angles' rounding
// moves by more than 1 %); at least `leastAngle` more where the angles print
// so on another line of the page.
#include <string>

#include "report/formula/formula_digits.h"

namespace norva {

struct ThrustComponents {
  PrintedFormula vertical, horizontal;
  AddedDecimals added;
};
ThrustComponents ThrustComponentsOf(double P, double a, double b, double v, double h,
                                    const std::string& thrustMask = "##.##",
                                    const std::string& resultMask = "##.##", int leastAngle = 0);

// A face's water thrust P and its height Y in numbers, the depth hw (and
// the face's height h) with three decimals or as many more as give each:
// the triangle, 1/2×γw×hw² and hw/3, and the trapezoid of a depth above the
// face, 1/2×(2hw − h)×h×γw and (3hw − 2h)/(2hw − h)×h/3.
PrintedFormula WaterTriangleThrust(double gamw, double hw, double P);
PrintedFormula WaterTrianglePoint(double hw, double Y);
PrintedFormula WaterTrapezoidThrust(double gamw, double hw, double h, double P);
PrintedFormula WaterTrapezoidPoint(double hw, double h, double Y);

}  // namespace norva
