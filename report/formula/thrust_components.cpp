#include "report/formula/thrust_components.h"

namespace norva {

ThrustComponents ThrustComponentsOf(double P, double a, double b, double v, double h,
                                    const std::string& thrustMask, const std::string& resultMask) {
  auto line = [&](const char* fn, double result) {
    return PrintedFormula(thrustMask + "×" + fn + "(##.##+##.##)", {P, First(a), First(b)},
                          {result, resultMask});
  };
  ThrustComponents c{line("sin", v), line("cos", h), {}};
  c.added = FormulaDecimalsOr({c.vertical, c.horizontal});
  return c;
}

}  // namespace norva
