#include "report/earth_pressure/prn_second_plane.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "calc/earth_pressure/surcharge.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/surcharges.h"
#include "report/bearing/prn_slide.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/prn_coulomb.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/formula/thrust_components.h"
#include "report/stability/prn_kutai.h"
#include "report/stability/stability_markup.h"
#include "text/cp932.h"

namespace norva {

namespace {

constexpr std::size_t kPageColumns = 82;  // a wide character takes two

// The kinds of added decimals of the section's groups.
// The comparison's safety factor: the forces it is worked from.
constexpr OperandDigits kMechanismForce = OperandDigits::kFirst;
// Lines of their own: the angles of sinΔ, ω_2 and A; H' of Y'_P and the
// widths of the loads on the soil.
constexpr OperandDigits kPlaneAngle = OperandDigits::kFirst, kPlaneLength = OperandDigits::kFirst;
// X'_P: B, Y'_P and α', one kind.
constexpr OperandDigits kPlanePoint = OperandDigits::kFirst;
// The plane's pressure diagram, one chain: K_A', q_d, the heights and the
// factor I_w; the pressures, q_w among them; P'_A; the moments.
constexpr OperandDigits kDiagramInput = OperandDigits::kFirst,
                        kDiagramPressure = OperandDigits::kSecond,
                        kDiagramThrust = OperandDigits::kThird,
                        kDiagramMoment = OperandDigits::kFourth;

// Prints a sentence of the calculation's own words after lead, and what does
// not fit the page's width on lines after next: broken after the last 、 or 。
// that fits (at the width, where none does), so that the page's edge never
// breaks a word.
void Sentence(PrnFile& f, const std::string& lead, const std::string& next, std::string_view text) {
  std::string at = lead;
  while (!text.empty()) {
    std::size_t fit = 0, mark = 0, width = Cp932ByteCount(at);
    for (std::size_t i = 0; i < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      const std::string_view ch = text.substr(i, c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4);
      width += Cp932ByteCount(ch);
      if (fit > 0 && width > kPageColumns) break;
      i += ch.size();
      fit = i;
      if (ch == "、" || ch == "。") mark = i;
    }
    const std::size_t take = fit == text.size() || mark == 0 ? fit : mark;
    f.Line(at + "@", {std::string(text.substr(0, take))});
    text.remove_prefix(take);
    at = next;
  }
}

// The resultant of a mechanism's sums lies outside the base: the wall
// overturns, and no sliding safety is formed.
bool Overturns(const PlaneSliding& s) {
  return !s.formed && IsComputedResult(s.D) && IsComputedResult(s.Breadth) &&
         (s.D < 0 || s.D > s.Breadth);
}

// One mechanism of the comparison: the sums on the base and the safety they
// make, as the sliding section forms it; none where no force pushes the wall
// along its base, and why where it cannot be formed.
void Mechanism(PrnFile& f, const CDocument& doc, const char* what, const PlaneSliding& s,
               double fs) {
  f.Line(std::string("　　") + what);
  if (!s.summed) {
    Sentence(f, "　　　　Fs =    -----　", "　　　　", s.why);
    return;
  }
  const SlideVariant v = s.base.slide;
  double H = s.SgmH;
  double rise = 0;
  const bool inclined = v == SlideVariant::kInclined && GetKeisyaHeight(doc, rise);
  const InclinedBaseForces b =
      inclined ? ResolveOnInclinedBase(rise, s.Breadth, s.SgmV, s.SgmH) : InclinedBaseForces{};
  if (inclined) H = b.H;
  // The forces with two decimals, or as many more as give Fs from them; a
  // force too small for two is said so below.
  const PrintedFormula q("####.##／####.##", {{s.Hu, kMechanismForce}, {H, kMechanismForce}},
                         {fs, "####.###"});
  const AddedDecimals added = PressurePrintsZero(H) ? AddedDecimals{} : FormulaDecimalsOr({q});
  const std::string force = MaskWithAdded("####.##", AddedOf(added, kMechanismForce));
  f.Line("　　　　ΣV = " + force + " (@/m)　　ΣH = " + force + " (@/m)",
         {s.SgmV, kForceUnit, s.SgmH, kForceUnit});
  if (inclined) {
    f.Line("　　　　V = ΣV･cosθ＋ΣH･sinθ = " + force + " (@/m)", {b.V, kForceUnit});
    f.Line("　　　　H = ΣH･cosθ－ΣV･sinθ = " + force + " (@/m)", {b.H, kForceUnit});
  }
  if (Overturns(s)) {
    f.Line("　　　　合力の作用位置が基礎外 (d = ##.### m、B = #.### m) にあるため、",
           {s.D, s.Breadth});
    f.Line("　　　　Fs =    -----");
    return;
  }
  if (!s.formed) {
    Sentence(f, "　　　　Fs =    -----　", "　　　　", s.why);
    return;
  }
  const char* sum = v == SlideVariant::kInclined ? "H" : "ΣH";
  if (fs == kSlideNoForce) {
    f.Line(std::string("　　　　") + sum + "≦0なので、滑動させる力が作用しない。");
    return;
  }
  // As the sliding section words it: friction alone where B' is none and
  // there is no adhesion to need it.
  const bool friction = s.base.frictionAlone;
  std::string resist = v == SlideVariant::kRoadKey || v == SlideVariant::kKey ? "H<sub>k</sub>"
                       : v == SlideVariant::kInclined ? "V･μ＋c<sub>B</sub>･B'"
                       : friction                     ? "ΣV･μ"
                       : v == SlideVariant::kRoad     ? "ΣV･μ＋c<sub>B</sub>･B'"
                                                      : "ΣV･μ＋c<sub>B</sub>･B";
  if (doc.nJyudo == 1) resist += "＋0.5P<sub>P</sub>";
  if (resist.find("＋") != std::string::npos) resist = "(" + resist + ")";
  const std::string head = std::string("　　　　Fs = ") + resist + "／" + sum;
  if (PressurePrintsZero(H)) {
    // A force too small to print pushes the wall: the page cannot divide by it.
    f.Line(head + " = ####.###　(" + sum + " が表の桁で 0.00 のため)", {fs});
    return;
  }
  f.Line(head + " = " + q.Text(added) + " = " + q.ResultMask(added) + CannotShowNote(q, added),
         q.Values());
}

// Why the plane is worked: the face against the second slip plane, and how
// that plane's angle comes about.
void Criterion(PrnFile& f, const CAntRes& r) {
  const SecondPlaneRecord& sp = r.SecondPlane;
  const bool seismic = r.Ep.state != 0 && r.Ep.thetaRad != 0;
  const double phi = sp.deltaRad * kCalcRadToDeg, beta = sp.betaRad * kCalcRadToDeg,
               th = seismic ? r.Ep.thetaRad * kCalcRadToDeg : 0;
  const double rise = std::sin((beta + th) / kCalcRadToDeg);
  const double s = rise == 0 ? 0.0 : rise / std::sin(phi / kCalcRadToDeg);
  const double Delta = s >= 1 ? 90.0 : (s <= -1 ? -90.0 : std::asin(s) * kCalcRadToDeg);
  f.Line("壁背面の傾き α = ##.##° が、第二すべり面の鉛直面となす角 ω<sub>2</sub> = ##.##° より",
         {sp.faceAlphaRad * kCalcRadToDeg, sp.xiRad * kCalcRadToDeg});
  f.Line("緩いため、かかとを通る第二すべり面と壁背面の間の土砂が擁壁と一体となって");
  f.Line("移動する場合についても検討する。");
  f.Empty();
  // The angles with two decimals, or as many more as give each line.
  if (seismic) {
    f.Line(LineOf(
        PrintedFormula("sin(##.##+##.##)／sin##.##",
                       {{beta, kPlaneAngle}, {th, kPlaneAngle}, {phi, kPlaneAngle}}, {s, "#.####"}),
        "　　sinΔ = sin(i＋θ)／sinφ = ", "", {}, " = "));
  } else {
    f.Line(LineOf(PrintedFormula("sin##.##／sin##.##", {{beta, kPlaneAngle}, {phi, kPlaneAngle}},
                                 {s, "#.####"}),
                  "　　sinΔ = sin i／sinφ = ", "", {}, " = "));
  }
  if (s >= 1) {
    f.Line("　　sinΔ ≧ 1 のため、Δ = 90.00 (度)");
  } else {
    f.Line("　　Δ = ##.## (度)", {Delta});
  }
  if (seismic) {
    f.Line("　　ω<sub>2</sub> = 45－φ／2－θ／2＋(i－Δ)／2");
    f.Line(LineOf(
        PrintedFormula(
            "45－##.##／2－##.##／2＋(##.##－##.##)／2",
            {{phi, kPlaneAngle}, {th, kPlaneAngle}, {beta, kPlaneAngle}, {Delta, kPlaneAngle}},
            {sp.xiRad * kCalcRadToDeg, "##.##"}),
        "　　　　 = ", " (度)", {}, " = "));
  } else {
    f.Line(LineOf(PrintedFormula("45－##.##／2＋(##.##－##.##)／2",
                                 {{phi, kPlaneAngle}, {beta, kPlaneAngle}, {Delta, kPlaneAngle}},
                                 {sp.xiRad * kCalcRadToDeg, "##.##"}),
                  "　　ω<sub>2</sub> = 45－φ／2＋(i－Δ)／2 = ", " (度)", {}, " = "));
  }
}

// An angle (radians) as the section prints it, in degrees.
std::string Degrees(double rad) { return ReportNumber(rad * kCalcRadToDeg, "0.00"); }

// The range the plane is searched over, with the end that stops it short of
// the face; the least safety at an end of it is said to lie there.
void Range(PrnFile& f, const SecondPlaneRecord& sp) {
  f.Empty();
  if (sp.cutsBeforeFace) {
    f.Line("第二すべり面の位置は、鉛直面から、かかとと擁壁背面の点 (##.###, ##.###)",
           {sp.xCut, sp.yCut});
    f.Line("を結ぶ線まで (0.00°～##.##°) の間で、滑動に対する安全率が最小となる",
           {sp.psiMaxRad * kCalcRadToDeg});
    f.Line("位置とする。これより緩い面は壁背面 (##.##°) に達する前に擁壁を切るため除く。",
           {sp.faceAlphaRad * kCalcRadToDeg});
  } else {
    f.Line("第二すべり面の位置は、鉛直面から壁背面まで (0.00°～##.##°) の間で、",
           {sp.psiMaxRad * kCalcRadToDeg});
    f.Line("滑動に対する安全率が最小となる位置とする。");
  }
  // At an end as the angles print: α' that reads as the end lies there.
  auto printsAs = [&sp](double end) { return Degrees(sp.psiRad) == Degrees(end); };
  const char* end = !sp.least                 ? nullptr
                    : printsAs(0)             ? "鉛直面"
                    : !printsAs(sp.psiMaxRad) ? nullptr
                    : sp.cutsBeforeFace       ? "かかとと擁壁背面の点を結ぶ線"
                                              : "壁背面";
  if (!end) return;
  f.Line(std::string("滑動に対する安全率は、その範囲の端である") + end);
  f.Line("(α' = ##.##°) で最も小さくなる。", {sp.psiRad * kCalcRadToDeg});
}

// The thrust of the wedge kept on the plane: the formula of a wedge of one
// part with the plane's angles, else the wedge's values.
void WedgeThrust(PrnFile& f, const SecondPlaneRecord& sp) {
  const CKusabiRes& w = *sp.wedge;
  const double om = w.fOmega * kCalcRadToDeg, phi = w.fFai * kCalcRadToDeg,
               th = w.fKh * kCalcRadToDeg;
  const double l = w.fL(0) + w.fL(1), W = w.fWQ(0) + w.fWQ(1);
  f.Line("主働すべり角ω<SUB>A</SUB>を変化させた最大土圧は、ω<SUB>A</SUB> = ##.##° の時となる。",
         {om});
  f.Line("　　すべり面の長さ　　　　　　　　　 l = ##.### (m)", {l});
  f.Line("　　土くさびの重量 (載荷重を含む)　W = ####.## (@/m)", {W, kForceUnit});
  const bool onePart = !(w.fL(1) > 0) && std::fabs(sp.planeThrust.Pa - w.fPa) < 1e-9;
  if (onePart) {
    f.Line(
        "　　P'<sub>A</sub> = (W･secθ･sin(ω<SUB>A</SUB>－φ＋θ)－c･l･cosφ)／cos(ω<SUB>A</SUB>－φ－α'"
        "－δ')");
    PrnSignedLine(f, "　　　　= (####.##×sec##.##×sin(##.##-##.##+##.##)-##.##×##.###×cos##.##)",
                  {W, th, om, phi, th, w.fC, w.fL(0), phi});
    PrnSignedLine(f, "　　　　　／cos(##.##-##.##-##.##-##.##)",
                  {om, phi, sp.psiRad * kCalcRadToDeg, sp.deltaRad * kCalcRadToDeg});
  }
  f.Line("　　P'<sub>A</sub> = ####.## (@/m)", {sp.planeThrust.Pa, kForceUnit});
}

// The plane's pressure diagram in numbers, one chain whose every number
// prints alike wherever it stands: K_A', q_d and the heights kDiagramInput,
// the pressures kDiagramPressure, P'_A kDiagramThrust and the moments
// kDiagramMoment, so that a line's result and the numbers it is worked from
// take decimals apart. The embankment's q_w is a pressure, the height and
// the factor it is worked from kDiagramInput.
struct PlaneDiagram {
  PrintedFormula qw, p1, p2, p3, pa, yp;
  bool water = false;
  AddedDecimals added;
};
PlaneDiagram PlaneDiagramOf(const CDocument& doc, const SecondPlaneRecord& sp) {
  const CoulombDiagram g = CoulombDiagramOf(
      CoulombLoadOf(doc, {sp.H, sp.hw, sp.x0, sp.y0}, sp.psiRad, sp.Qd, sp.Qw, sp.Ka));
  auto pressure = [](double v) { return FormulaResult{v, "###.##", kDiagramPressure}; };
  const FormulaResult thrust{sp.planeThrust.Pa, "####.##", kDiagramThrust};
  const double dry = sp.H - g.hw;
  const bool water = g.hw > 0;
  const bool embankment = doc.Backfill() == BackfillSurface::kTrapezoid && sp.H0 > 0;
  const FormulaOperand ka{sp.Ka, kDiagramInput}, h{sp.H, kDiagramInput}, hDry{dry, kDiagramInput},
      hw{g.hw, kDiagramInput};
  const FormulaOperand p0{g.p0, kDiagramPressure}, p1{g.p1, kDiagramPressure},
      p2{g.p2, kDiagramPressure};
  PlaneDiagram l{{"##.##×#.###×#.####",
                  {doc.Gamb, {sp.H0, kDiagramInput}, {JyousaiCoef(sp.Xw, sp.H), kDiagramInput}},
                  {sp.Qw, "##.##", kDiagramPressure}},
                 {"#.####×(##.##+##.##)",
                  {ka, {sp.Qd, kDiagramInput}, {sp.Qw, kDiagramPressure}},
                  pressure(g.p0)},
                 {"###.##＋#.####×##.##×##.###", {p0, ka, doc.Gamb, hDry}, pressure(g.p1)},
                 {"###.##＋#.####×##.##×##.###", {p1, ka, doc.Gambd, hw}, pressure(g.p2)},
                 water ? PrintedFormula("(###.##+###.##)×##.###／2+(###.##+###.##)×##.###／2",
                                        {p0, p1, hDry, p1, p2, hw}, thrust)
                       : PrintedFormula("(###.##+###.##)×##.###／2", {p0, p1, h}, thrust),
                 water ? PrintedFormula("(###.##+###.##)／###.##",
                                        {{g.M1, kDiagramMoment},
                                         {g.M2, kDiagramMoment},
                                         {sp.planeThrust.Pa, kDiagramThrust}},
                                        {g.Yp, "#.###"})
                       : PrintedFormula("(2×###.##+###.##)／(###.##+###.##)×##.###／3",
                                        {p0, p1, p0, p1, h}, {g.Yp, "#.###"}),
                 water,
                 {}};
  FormulaGroup group = {l.p1, l.p2, l.pa, l.yp};
  if (water) group.push_back(l.p3);
  if (embankment) group.push_back(l.qw);
  l.added = FormulaDecimalsOr(group);
  return l;
}

// A trapezoidal embankment's surcharge on the plane: only its part above the
// plane's top, the rest lying in the plane's wedge; where it is steeper than
// φ − θ (theta, radians, 0 in the normal state), that the conversion does
// not hold. Its numbers as the diagram's group prints them.
void Embankment(PrnFile& f, const CDocument& doc, const SecondPlaneRecord& sp, double theta,
                const PrintedFormula& qw, AddedDecimals e) {
  if (doc.Backfill() != BackfillSurface::kTrapezoid) return;
  if (!(sp.H0 > 0)) {
    f.Line("　　盛土は第二すべり面の上端より高くないため、q<sub>w</sub> = 0.00 (@/m<sup>2</sup>)",
           {kForceUnit});
    return;
  }
  const std::string height =
      KeepsMask(sp.H0, "#.###") ? "#.###" : MaskWithAdded("#.###", AddedOf(e, kDiagramInput));
  f.Line("　　盛土のうち第二すべり面の上端より上の部分：");
  f.Line("　　　　高さ H<sub>0</sub>' = " + height + " (m)、仮想距離 X' = ##.### (m)",
         {sp.H0, sp.Xw});
  f.Line("　　q<sub>w</sub> = γ･H<sub>0</sub>'･I<sub>w</sub>(X'／H') = " + qw.Text(e) + " = " +
             qw.ResultMask(e) + " (@/m<sup>2</sup>)" + CannotShowNote(qw, e),
         qw.Values({kForceUnit}));
  if (sp.steepEmbankment) PrnSteepEmbankmentSlope(f, doc, *sp.steepEmbankment, theta);
}

// The thrust of the Coulomb formula on the plane, its diagram's lines `l`;
// the mask P'_A prints with.
std::string CoulombThrust(PrnFile& f, const CDocument& doc, const CAntRes& r,
                          const PlaneDiagram& l) {
  const SecondPlaneRecord& sp = r.SecondPlane;
  const double th = r.Ep.state != 0 ? r.Ep.thetaRad : 0.0;
  const double phi = sp.deltaRad, beta = r.Ep.UraBetaDeg / kCalcRadToDeg;
  const std::optional<double> A = CoulombA(phi, phi, sp.psiRad, beta, th);
  const double a = sp.psiRad * kCalcRadToDeg, d = sp.deltaRad * kCalcRadToDeg,
               t = th * kCalcRadToDeg, i = r.Ep.UraBetaDeg;
  f.Line("　　K<sub>A</sub>' = cos<sup>2</sup>(φ－α'－θ)");
  f.Line("　　　　　／(cosθ･cos<sup>2</sup>α'･cos(α'＋δ'＋θ)･(1＋A)<sup>2</sup>)");
  // A slope beyond φ − θ has its sine taken as 0, as the face's section says.
  const bool zeroA = CoulombASineZero(phi, beta, th);
  if (zeroA) f.Line("　　φ－i－θ&lt;0のため、sin(φ－i－θ)=0とする。");
  f.Line("　　A = √(sin(φ＋δ')･sin(φ－i－θ)／(cos(α'＋δ'＋θ)･cos(α'－i)))");
  if (zeroA) {
    f.Line("　　　 = √(sin(##.##+##.##)×0.0000", {d, d});
    f.Line("　　　　　／(cos(##.##+##.##+##.##)×cos(##.##-##.##))) = #.####",
           {a, d, t, a, i, A.value_or(kNullBox)});
  } else {
    // The angles with two decimals, or as many more as give A from them (a
    // slope i just under φ − θ, as the face's section has it).
    auto angle = [](double v) { return FormulaOperand{v, kPlaneAngle}; };
    const PrintedFormula root(
        "√(sin(##.##+##.##)×sin(##.##-##.##-##.##)\n／(cos(##.##+##.##+##.##)×cos(##.##-##.##)))",
        {angle(d), angle(d), angle(d), angle(i), angle(t), angle(a), angle(d), angle(t), angle(a),
         angle(i)},
        {A.value_or(kNullBox), "#.####"});
    const AddedDecimals e = FormulaDecimalsOr({root});
    f.Line("　　　 = " + root.Part(0, e), root.PartValues(0));
    f.Line("　　　　　" + root.Part(1, e) + " = " + root.ResultMask(e) + CannotShowNote(root, e),
           Joined(root.PartValues(1), {A.value_or(kNullBox)}));
  }
  // K_A' as the diagram's lines print it.
  const std::string ka = KeepsMask(sp.Ka, "#.####")
                             ? "#.####"
                             : MaskWithAdded("#.####", AddedOf(l.added, kDiagramInput));
  f.Line("　　K<sub>A</sub>' = " + ka, {sp.Ka});
  Embankment(f, doc, sp, th, l.qw, l.added);
  auto line = [&f, &l](const PrintedFormula& x, const std::string& head, const char* unit) {
    f.Line(
        head + x.Text(l.added) + " = " + x.ResultMask(l.added) + unit + CannotShowNote(x, l.added),
        x.Values(std::string(unit).find('@') == std::string::npos
                     ? std::vector<ReportValue>{}
                     : std::vector<ReportValue>{kForceUnit}));
  };
  line(l.p1, "　　p<sub>1</sub> = K<sub>A</sub>'･(q<sub>d</sub>＋q<sub>w</sub>) = ",
       " (@/m<sup>2</sup>)");
  f.Line("　　p<sub>2</sub> = p<sub>1</sub>＋K<sub>A</sub>'･γ･(H'－h<sub>w</sub>)");
  line(l.p2, "　　　 = ", " (@/m<sup>2</sup>)");
  if (l.water) {
    f.Line("　　p<sub>3</sub> = p<sub>2</sub>＋K<sub>A</sub>'･γ'･h<sub>w</sub>");
    line(l.p3, "　　　 = ", " (@/m<sup>2</sup>)");
    f.Line(
        "　　P'<sub>A</sub> = (p<sub>1</sub>＋p<sub>2</sub>)･(H'－h<sub>w</sub>)／2＋"
        "(p<sub>2</sub>＋p<sub>3</sub>)･h<sub>w</sub>／2");
    line(l.pa, "　　　 = ", " (@/m)");
    line(l.yp, "　　Y'<sub>P</sub> = (M<sub>1</sub>＋M<sub>2</sub>)／P'<sub>A</sub> = ", " (m)");
  } else {
    line(l.pa, "　　P'<sub>A</sub> = (p<sub>1</sub>＋p<sub>2</sub>)･H'／2 = ", " (@/m)");
    f.Line(
        "　　Y'<sub>P</sub> = "
        "(2p<sub>1</sub>＋p<sub>2</sub>)／(p<sub>1</sub>＋p<sub>2</sub>)×H'／3");
    line(l.yp, "　　　 = ", " (m)");
  }
  if (sp.steepEmbankment)
    PrnSteepEmbankmentWedge(f, *sp.steepEmbankment, th, "第二すべり面", "P'<sub>A</sub>");
  return MaskWithAdded("##.##", l.pa.ResultDecimals(l.added) - 2);
}

// The components of the thrust and its point, from the toe; P'_A with the
// mask its own line printed it with.
void Components(PrnFile& f, const CAntRes& r, bool wedge, const std::string& thrustMask) {
  const SecondPlaneRecord& sp = r.SecondPlane;
  const EpThrust& P = sp.planeThrust;
  const double a = sp.psiRad * kCalcRadToDeg, d = sp.deltaRad * kCalcRadToDeg;
  f.Empty();
  const ThrustComponents c = ThrustComponentsOf(P.Pa, a, d, P.Pav, P.Pah, thrustMask);
  f.Line("　　P'<sub>AV</sub> = P'<sub>A</sub>･sin(α'＋δ') = " + c.vertical.Text(c.added) + " = " +
             c.vertical.ResultMask() + " (@/m)",
         c.vertical.Values({kForceUnit}));
  f.Line("　　P'<sub>AH</sub> = P'<sub>A</sub>･cos(α'＋δ') = " + c.horizontal.Text(c.added) +
             " = " + c.horizontal.ResultMask() + " (@/m)",
         c.horizontal.Values({kForceUnit}));
  const double Yp = P.Pay - r.Ep.toeY, Xp = P.Pax - r.Ep.toeX, B = sp.x0 - r.Ep.toeX;
  if (wedge) {
    f.Line(LineOf(PrintedFormula("#.###／3", {{sp.H, kPlaneLength}}, {Yp, "#.###"}),
                  "　　Y'<sub>P</sub> = H'／3 = ", " (m)", {}, " = "));
  }
  // B, Y'_P and α' with their decimals, or as many more as give X'_P.
  const PrintedFormula xp("##.###-#.###×tan(##.##)",
                          {{B, kPlanePoint}, {Yp, kPlanePoint}, {a, kPlanePoint}}, {Xp, "##.###"});
  PrnSignedFormulaLine(f, xp, "　　X'<sub>P</sub> = B－Y'<sub>P</sub>･tanα' = ", " (m)", " = ");
}

// The soil between the face and the plane, and the loads on it.
void Soil(PrnFile& f, const CDocument& doc, const KutaiOutline& outline, const CAntRes& r,
          int16_t part, int32_t i, const std::string& folder) {
  const SecondPlaneRecord& sp = r.SecondPlane;
  const char* names[2] = {"裏込め土", "裏込め土 (水中)"};
  const std::string digits = std::to_string(part) + "_" + std::to_string(i);
  for (int j = 0; j < 2; ++j) {
    const CWeight* w = sp.soilPolygon[j].get();
    if (!w) continue;
    // The same soil in every case prints one way.
    AddedDecimals alike{};
    for (int32_t k = 0; k < doc.nCase(); ++k) {
      const std::shared_ptr<CAntRes> other = doc.AntRes(part, k);
      if (other && other->SecondPlane.soilPolygon[j])
        alike = EachKindsMost(
            alike, AreaTableDecimals(doc, other->SecondPlane.soilPolygon[j].get(), 0, 0));
    }
    f.Empty();
    f.Line(std::string("第二すべり面と壁背面の間の") + names[j]);
    const std::string path = PrnAreaFigure(
        doc, outline, folder, "第二すべり面土砂" + std::to_string(j) + "_" + digits, w, {});
    PrnImage(f, path, 50);
    PrnAreaTable(f, doc, w, 0, 0, false, 0, alike);
  }
  if (sp.loads.empty()) return;
  f.Empty();
  f.Line("第二すべり面と壁背面の間の上載荷重");
  for (const PlaneLoad& l : sp.loads) {
    f.Line(LineOf(
        PrintedFormula("##.##×(##.###-##.###)", {l.q, {l.xe, kPlaneLength}, {l.xs, kPlaneLength}},
                       {l.q * (l.xe - l.xs), "###.##"}),
        std::string("　　") + SurchargeOf(l.kind).name +
            "　Q = q×(x<sub>2</sub>－x<sub>1</sub>) = ",
        " (@/m)", {kForceUnit}, " = "));
    f.Line("　　　　　　　　作用位置 x = (x<sub>1</sub>＋x<sub>2</sub>)／2 = ##.### (m)",
           {(l.xs + l.xe) / 2});
  }
  const ForceItem& q = sp.load;
  f.Line("　　ΣQ = ###.## (@/m)", {q.V, kForceUnit});
  f.Line("　　作用位置 x = ΣQ･x／ΣQ = ##.### (m)", {q.x});
  if (q.H != 0) {
    f.Line("　　慣性力 H = k<sub>H</sub>･ΣQ = ###.## (@/m)", {q.H, kForceUnit});
    f.Line("　　作用位置 y = ##.### (m)　(地表面)", {q.y});
  }
}

// Which mechanism takes the case, and why.
void Decision(PrnFile& f, const CDocument& doc, const CAntRes& r) {
  const SecondPlaneRecord& sp = r.SecondPlane;
  f.Empty();
  f.Line("滑動に対する安全率の比較");
  Mechanism(f, doc, "壁背面に土圧が作用する場合", sp.face, sp.FsFace);
  Mechanism(f, doc, "第二すべり面に土圧が作用する場合", sp.plane, sp.FsPlane);
  f.Empty();
  if (const std::optional<MechanismDecision> d = r.GoverningDecision()) {
    f.Line(std::string(d->why) + "ため、");
    for (const char* line : d->takes) f.Line(line);
  } else if (Overturns(sp.face)) {
    f.Line("壁背面に土圧が作用する場合は、合力の作用位置が基礎外となって擁壁が転倒するため、");
    f.Line("滑動に対する安全率が求まらない。転倒する方が危険側であるため、安定計算は");
    f.Line("壁背面に作用する土圧を用いて行う。");
  } else if (!sp.face.formed) {
    f.Line("壁背面に土圧が作用する場合の滑動に対する安全率が求まらないため、安定計算は");
    f.Line("壁背面に作用する土圧を用いて行う。");
  } else if (!sp.plane.formed) {
    f.Line("第二すべり面に土圧が作用する場合の滑動に対する安全率が求まらないため、");
    f.Line("安定計算は壁背面に作用する土圧を用いて行う。");
  } else {
    f.Line("壁背面に土圧が作用する場合の方が滑動に対する安全率が小さい (等しい場合を");
    f.Line("含む) ため、安定計算は壁背面に作用する土圧を用いて行う。");
  }
}

}  // namespace

void PrnSecondPlane(PrnFile& f, const CDocument& doc, const KutaiOutline& outline, int16_t part,
                    int32_t i, const std::string& folder) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(part, i);
  if (!rp || !rp->SecondPlane.flatter) return;
  const CAntRes& r = *rp;
  const SecondPlaneRecord& sp = r.SecondPlane;
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 4, "第二すべり面の検討");
  Criterion(f, r);
  if (!sp.worked) {
    f.Empty();
    Sentence(f, "", "", sp.why);
    return PrnBlockClose(f);
  }
  Range(f, sp);
  f.Empty();
  f.Line("第二すべり面の傾き　　　α' = ##.## (度)", {sp.psiRad * kCalcRadToDeg});
  f.Line("第二すべり面の摩擦角　　δ' = φ = ##.## (度)", {sp.deltaRad * kCalcRadToDeg});
  // The Coulomb formula's diagram prints H' with the decimals of its group.
  const bool coulomb = !sp.wedge && !sp.blended;
  const std::optional<PlaneDiagram> diagram =
      coulomb ? std::optional<PlaneDiagram>(PlaneDiagramOf(doc, sp)) : std::nullopt;
  const int heightAdded =
      diagram && !KeepsMask(sp.H, "#.###") ? AddedOf(diagram->added, kDiagramInput) : 0;
  f.Line("第二すべり面の高さ　　　H' = " + MaskWithAdded("#.###", heightAdded) + " (m)", {sp.H});
  f.Line("つま先から第二すべり面の下端までの水平距離 B = #.### (m)", {sp.x0 - r.Ep.toeX});
  f.Empty();
  const bool wedge = sp.wedge != nullptr || sp.blended;
  std::string thrustMask = "##.##";
  if (sp.wedge) {
    WedgeThrust(f, sp);
  } else if (sp.blended) {
    // The guideline's blend of its two wedges, as the face's section sets out.
    f.Line("大型ブロック積擁壁の2つの試行くさびの土圧を配合して、");
    f.Line("　　P'<sub>A</sub> = ####.## (@/m)", {sp.planeThrust.Pa, kForceUnit});
  } else {
    thrustMask = CoulombThrust(f, doc, r, *diagram);
  }
  Components(f, r, wedge, thrustMask);
  PrnBlockClose(f);
  PrnBlockOpen(f);
  Soil(f, doc, outline, r, part, i, folder);
  Decision(f, doc, r);
  PrnBlockClose(f);
}

}  // namespace norva
