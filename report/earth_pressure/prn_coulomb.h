#pragma once
// Earth pressure by the Coulomb formula: the method section and the section of
// one load case (surcharge and embankment conversion, coefficient, pressures,
// resultants, components and point of action).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/report_format.h"
#include "report/formula/printed_formula.h"

namespace norva {

class CDocument;
class PrnFile;
struct CoulombCutFace;
struct SteepEmbankment;

// The case section prints what the calculation stored with the case's result
// (AntRes(0, i)): the face, angles and state of its EpRecord, the surcharges
// Qd and Qw, the backfill slope UraBetaDeg and the embankment's virtual distance
// UraXw, so the printed formulas give the stored results. A case whose face
// the calculation did not form (its record keeps only the state) sets the
// formulas out over zeros in the normal state.

// The worked-out quantities of the case section.
struct CoulombPressures {
  double A = 0;
  bool zeroA = false;  // phi - i (- theta) < 0: sin taken as 0
  double P1 = 0, P2 = 0, P3 = 0, PA1 = 0, PA2 = 0, MP1 = 0, MP2 = 0;
  double Yp = 0;  // printed point of action above the face's lower end
  double B = 0;   // base-width term of X_P: the face's lower end the point is on
};

CoulombPressures CoulombPressuresOf(const CDocument& doc, int32_t i);

void PrnDoatsuCoulomb(PrnFile& f, const CDocument& doc, const std::string& folder);
void PrnDoatsuCoulombCase(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder);
void PrnDoatsuCoulombPressure(PrnFile& f, const CDocument& doc, int32_t i);

// A trapezoidal embankment steeper than φ − θ that the formula took as its
// converted load (EpRecord::steepEmbankment): its slope against φ − θ of
// the state (theta the seismic angle taken, radians), and that the
// conversion does not hold there.
void PrnSteepEmbankmentSlope(PrnFile& f, const CDocument& doc, const SteepEmbankment& s,
                             double theta);
// The same embankment after the formula's thrust `name` ("P<sub>A</sub>"):
// that it does not hold, and the trial wedge's thrust on the same `face`
// ("壁背面") beside it.
void PrnSteepEmbankmentWedge(PrnFile& f, const SteepEmbankment& s, double theta,
                             const std::string& face, const std::string& name);

// What q_w of "P1 = K_A·(q_d + q_w)" is, as a line after `indent`: the
// converted load of a trapezoidal embankment, and why it is 0 without one.
void PrnEmbankmentLoadLegend(PrnFile& f, const CDocument& doc, const std::string& indent);

// Whether a pressure or a resultant prints 0.00: a formula whose divisor is
// made of such numbers alone cannot be worked from the page.
bool PressurePrintsZero(double v);
// The moment of a part of the diagram about its lower end: the line of its
// formula, the line of its numbers (`numbers` opens it, "　　  <math>=", the
// formula's numbers with the decimals that give M follow) and the line of
// its value M (`value`, a "##.##" and a "@" for the unit). Where the part's
// two pressures `top` and `bottom` both print 0.00, which the formula
// divides by, its value alone: "<indent><math><name>=0.00 (kN･m/m)</math>　
// (<pressures> が表の桁で 0.00 のため)".
struct CoulombMomentLines {
  std::string indent, name, pressures;
  std::string formula, numbers, value;
};
// M = ((2･top＋bottom)／(top＋bottom)･(h − low)／3 ＋ low)･P in numbers, the
// pressures and P with two decimals, the lengths with three (without low:
// the part under the water, h／3), all with as many more as give M: of one
// kind, kMomentLineNumbers, M of its mask alone, unless `digits` gives the
// kinds of a diagram whose lines print these numbers too.
inline constexpr OperandDigits kMomentLineNumbers = OperandDigits::kFirst;
struct MomentDigits {
  OperandDigits pressure = kMomentLineNumbers, length = kMomentLineNumbers,
                thrust = kMomentLineNumbers, moment = OperandDigits::kFixed;
};
PrintedFormula PressureMomentFormula(double top, double bottom, double h, double low, double P,
                                     double M, bool withLow, MomentDigits digits = {});
// The lines with the decimals that give M alone, or with `added`, those of
// the diagram's group, M's value then printed with them and the words where
// they do not give it.
void PrnCoulombMoment(PrnFile& f, const CoulombMomentLines& lines, const PrintedFormula& numbers,
                      double top, double bottom, std::optional<AddedDecimals> added = std::nullopt);
// The point of action `name` ("Y_P", m above `foot`, "土圧作用面の下端") of a
// resultant `resultant` ("P<sub>A</sub>") that prints 0.00, which (M_P1 +
// M_P2) / P_A does not show: the diagram's centroid the calculation takes,
// or where Pa is 0, the foot.
void PrnCoulombArmAlone(PrnFile& f, const std::string& name, const std::string& resultant,
                        const std::string& foot, double Pa, double Y);

}  // namespace norva
