/*
 * Builds the printed formulas for a thrust's vertical and horizontal components and for a face's
 * water thrust and its point of action. The two component lines share one slot of added decimals
 * for their angles, so FormulaDecimalsOr picks one count that lets both give their results, and
 * never fewer than leastAngle. Each water formula puts the depth and the face's height in one
 * slot, so both print with the same decimals.
 */
#include "report/formula/thrust_components.h"

namespace norva {

namespace {

// The kinds of added decimals: the angles of a thrust's components; the
// depths (and the face's height) of a water thrust and its height.
constexpr OperandDigits kComponentAngle = OperandDigits::kFirst;
// Same slot as kComponentAngle: a slot means nothing in itself, and the name only says what it
// holds in these formulas.
constexpr OperandDigits kWaterDepth = OperandDigits::kFirst;

}  // namespace

ThrustComponents ThrustComponentsOf(double P, double a, double b, double v, double h,
                                    const std::string& thrustMask, const std::string& resultMask,
                                    int leastAngle) {
  auto line = [&](const char* fn, double result) {
    // P takes fixed digits, so it keeps thrustMask's own decimals, and the two angles take the
    // added ones. The three masks, one in thrustMask and two in the bracket, match the three
    // operands in order.
    return PrintedFormula(thrustMask + "×" + fn + "(##.##+##.##)",
                          {P, {a, kComponentAngle}, {b, kComponentAngle}}, {result, resultMask});
  };
  // added stays empty until both formulas exist, because FormulaDecimalsOr reads the two of them.
  ThrustComponents c{line("sin", v), line("cos", h), {}};
  c.added = FormulaDecimalsOr({c.vertical, c.horizontal}, leastAngle);
  return c;
}

PrintedFormula WaterTriangleThrust(double gamw, double hw, double P) {
  return {"<box>1<over>2</box>×##.##×#.###^2^", {gamw, {hw, kWaterDepth}}, {P, "##.##"}};
}
PrintedFormula WaterTrianglePoint(double hw, double Y) {
  return {"<box>#.###<over>3</box>", {{hw, kWaterDepth}}, {Y, "#.###"}};
}
PrintedFormula WaterTrapezoidThrust(double gamw, double hw, double h, double P) {
  // The height's mask appears twice in the template, so it is listed twice, in the template's
  // order.
  const FormulaOperand depth{hw, kWaterDepth}, height{h, kWaterDepth};
  return {"<box>1<over>2</box>×(2×##.###-##.###)×##.###×#.##",
          {depth, height, height, gamw},
          {P, "##.##"}};
}
PrintedFormula WaterTrapezoidPoint(double hw, double h, double Y) {
  const FormulaOperand depth{hw, kWaterDepth}, height{h, kWaterDepth};
  // Five masks give five operands in the template's order: depth, height, depth, height, height.
  return {"<box>3×##.###-2×##.###<over>2×##.###-##.###</box>×<box>##.###<over>3</box>",
          {depth, height, depth, height, height},
          {Y, "##.###"}};
}

}  // namespace norva
