#pragma once
// The angle constants of the whole program: fixed values rather than the
// platform's pi, so that results and every printed digit stay as they are.
// A quantity is converted with the constant of its direction: x * kCalcDegToRad
// and x / kCalcRadToDeg are not always the same double, so a value once
// multiplied by one of them keeps that one. The SXF writer, below this
// folder, keeps its own π: its files are written with it.

namespace norva {

inline constexpr double kCalcPi = 3.14159265358979;
// Slightly below π/2, so that its tangent stays finite (about 6.19e14): the
// angle of a vertical line.
inline constexpr double kCalcHalfPi = 1.570796326794895;
inline constexpr double kCalcDegToRad = 0.017453292519943278;  // radians per degree
inline constexpr double kCalcRadToDeg = 57.29577951308238;     // degrees per radian

// π/4 as the library's atan(1) gives it (4 × it is π to the last bit): the
// outline's geometry, the friction between the wedges of a cut back ground
// (rKiriDlt; the cut face's own angle takes kCalcHalfPi), the bearing's
// inclination and the back ground's slope take this π, and keep it so that
// their digits stay.
inline constexpr double kQuarterPi = 0.7853981633974483;
inline constexpr double RadToDeg(double x) { return x * 45.0 / kQuarterPi; }
// Degrees per radian by the library's π, 180/π to the last bit: the canvas
// renderer's arcs, which Qt takes in sixteenths of a degree.
inline constexpr double kExactRadToDeg = 45.0 / kQuarterPi;

}  // namespace norva
