#include "report/formula/thrust_components.h"

namespace norva {

ThrustComponents ThrustComponentsOf(double P, double a, double b, double v, double h,
                                    const std::string& thrustMask, const std::string& resultMask,
                                    int leastAngle) {
  auto line = [&](const char* fn, double result) {
    return PrintedFormula(thrustMask + "×" + fn + "(##.##+##.##)", {P, First(a), First(b)},
                          {result, resultMask});
  };
  ThrustComponents c{line("sin", v), line("cos", h), {}};
  c.added = FormulaDecimalsOr({c.vertical, c.horizontal}, leastAngle);
  return c;
}

PrintedFormula WaterTriangleThrust(double gamw, double hw, double P) {
  return {"<box>1<over>2</box>×##.##×#.###^2^", {gamw, First(hw)}, {P, "##.##"}};
}
PrintedFormula WaterTrianglePoint(double hw, double Y) {
  return {"<box>#.###<over>3</box>", {First(hw)}, {Y, "#.###"}};
}
PrintedFormula WaterTrapezoidThrust(double gamw, double hw, double h, double P) {
  return {"<box>1<over>2</box>×(2×##.###-##.###)×##.###×#.##",
          {First(hw), First(h), First(h), gamw},
          {P, "##.##"}};
}
PrintedFormula WaterTrapezoidPoint(double hw, double h, double Y) {
  return {"<box>3×##.###-2×##.###<over>2×##.###-##.###</box>×<box>##.###<over>3</box>",
          {First(hw), First(h), First(hw), First(h), First(h)},
          {Y, "##.###"}};
}

}  // namespace norva
