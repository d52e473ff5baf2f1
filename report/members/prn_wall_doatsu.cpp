// The earth pressure above a stem check section, case by case: the section's
// figure once, then per case the resultant with its components and point of
// action, all from the record the stem check stored for the section, so the
// text ends on the pressure the check took.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "calc/member/wall_force.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/wall_rules.h"
#include "drawing/base/report_picture.h"
#include "drawing/figures/doatsu_figure.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/earth_pressure/prn_coulomb.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/wedge_case.h"
#include "report/formula/thrust_components.h"
#include "report/members/member_lists.h"
#include "report/members/wall_hooks.h"
#include "report/members/wall_section.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The kinds of added decimals: the numbers a point of action is worked from
// (the width, height and angle of X_P1; the moments and thrusts of Y_P1);
// the back-calculation's thrust and heights, and the K_A it works out of
// them; the pressure diagram's K_A, loads and depths, its pressures and its
// thrusts.
constexpr OperandDigits kPointInput = OperandDigits::kFirst;
constexpr OperandDigits kBackInput = OperandDigits::kFirst, kBackKa = OperandDigits::kSecond;
constexpr OperandDigits kDiagramInput = OperandDigits::kFirst, kPressure = OperandDigits::kSecond,
                        kThrust = OperandDigits::kThird;

// Heights of the section, as the check's earth pressure took them: H the
// soil on the back face above it (the lower wall of a mixed wall: on its own
// back, up to its top or to the ground where that is lower), SoilAboveH the
// soil above the lower wall's top; b the wall's width at the section.
struct SectionHeights {
  double H = 0, SoilAboveH = 0, b = 0;
  // The earth pressure's arm in the check's force table, when it has one.
  std::optional<double> arm;
};

// Whether the stem check forms an earth pressure above the section at all
// (a ground below the base is refused: it shows as a case not formed), as
// its record says; where the check did not get that far, where the
// calculation finds the back ground.
bool Loaded(const CDocument& doc, const WallCheckSection& s, const CWallRes* res) {
  if (res && res->Doatsu.loaded) return *res->Doatsu.loaded;
  return GroundReachOf(doc, s.outline, s.part, s.y) != GroundReach::kNone;
}

// What a method hands the point-of-action text.
struct Resultant {
  double Pa = 0, alpha = 0, delta = 0;  // radians
  double PV = 0, PH = 0;
};

void ComponentLines(PrnFile& f, const Resultant& r, bool lowerWall) {
  const std::string& kN = kForceUnit;
  const std::string a = lowerWall ? "α<sub>2</sub>" : "α";
  f.Empty();
  f.Line("土圧の鉛直及び水平成分P<sub>AV1</sub>,P<sub>AH1</sub>は、");
  f.Empty();
  const double alpha = r.alpha * kCalcRadToDeg, delta = r.delta * kCalcRadToDeg;
  const ThrustComponents c = ThrustComponentsOf(r.Pa, alpha, delta, r.PV, r.PH, "#.##", "#####.##");
  f.Line("　P<sub>AV1</sub> = Ｐ<sub>A1</sub>･sin(" + a + "＋δ) = " + c.vertical.Text(c.added) +
             " = " + c.vertical.ResultMask() + " (@/m)" + CannotShowNote(c.vertical, c.added),
         c.vertical.Values({kN}));
  f.Line("　P<sub>AH1</sub> = Ｐ<sub>A1</sub>･cos(" + a + "＋δ) = " + c.horizontal.Text(c.added) +
             " = " + c.horizontal.ResultMask() + " (@/m)" + CannotShowNote(c.horizontal, c.added),
         c.horizontal.Values({kN}));
}

// P_AV1 = P_A1･sin(α+δ), P_AH1 = P_A1･cos(α+δ) in numbers, begun with
// indent; δ in degrees as the method took it.
void ComponentFormulas(PrnFile& f, const std::string& indent, const Resultant& r, double deltaDeg) {
  const std::string& kN = kForceUnit;
  const double alpha = r.alpha * kCalcRadToDeg;
  const ThrustComponents c = ThrustComponentsOf(r.Pa, alpha, deltaDeg, r.PV, r.PH);
  for (const char* fn : {"sin", "cos"}) {
    const bool vertical = fn[0] == 's';
    const PrintedFormula& x = vertical ? c.vertical : c.horizontal;
    f.Line(indent + "<math>P_A" + (vertical ? "V" : "H") + "1_=P_A1_･" + fn +
               "(α+δ)=" + x.Text(c.added) + "=" + x.ResultMask() + " (@/m)</math>" +
               CannotShowNote(x, c.added),
           x.Values({kN}));
  }
}

void ActionHeader(PrnFile& f) {
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("土圧の作用位置X<sub>P1</sub>,Y<sub>P1</sub>は、");
  f.Empty();
}

// The horizontal distance line, which closes the block. The arm printed is
// the one the force table uses, measured from the middle of the section; the
// note says so where the pressure's point is not the one the formula gives.
void DistanceLine(PrnFile& f, const SectionHeights& h, double Y, const Resultant& r) {
  const double alpha = r.alpha;
  if (h.arm && r.PV == 0) {
    // No vertical component: the check's table gives it no arm.
    f.Line("　<math>X_P1_=0.000 (m)</math>");
    f.Empty();
    f.Line("　※P<sub>AV1</sub> = 0 のため、X<sub>P1</sub>は0とする。");
    return PrnBlockClose(f);
  }
  const double X = h.b * 0.5 - std::tan(alpha) * Y;
  const double shown = h.arm.value_or(X);
  // h, Y_P1 and α with their decimals, or as many more as give X_P1; the
  // table's arm where it is not that (the note below says so).
  const PrintedFormula x(
      "<box>1<over>2</box>×#.###-#.###×tan(##.##)",
      {{h.b, kPointInput}, {Y, kPointInput}, {alpha * kCalcRadToDeg, kPointInput}},
      {shown, "#.###"});
  const AddedDecimals e = FormulaDecimalsOr({x});
  f.Line("　<math>X_P1_=<box>1<over>2</box>･h-Y_P1_･tanα=" + x.Text(e) + "=" + x.ResultMask(e) +
             " (m)</math>",
         x.Values());
  if (FormatPattern(X, "#.###") != FormatPattern(shown, "#.###")) {
    f.Empty();
    f.Line("　※X<sub>P1</sub>は断面力の集計に用いた断面中心からの距離を示す。");
  }
  PrnBlockClose(f);
}

void ThirdHeight(PrnFile& f, const SectionHeights& h, const Resultant& r) {
  ActionHeader(f);
  const double Y = h.H / 3;
  f.Line("　<math>Y_P1_=<box>1<over>3</box>･H_1_=<box>1<over>3</box>×#.###=#.### (m)</math>",
         {h.H, Y});
  DistanceLine(f, h, Y, r);
}

void Trapezoid(PrnFile& f, const SectionHeights& h, const Resultant& r) {
  ActionHeader(f);
  const double Y = MxwLowerThrustHeight(h.H, h.SoilAboveH);
  f.Line(
      "　<math>Y_P1_=<box>H_2_<over>3</box>･<box>3H_1_+H_2_<over>2H_1_+H_2_</box>=<box>"
      "#.###<over>3</box>×<box>3×#.###+#.###<over>2×#.###+#.###</box>=#.### (m)</math>",
      {h.H, h.SoilAboveH, h.H, h.SoilAboveH, h.H, Y});
  DistanceLine(f, h, Y, r);
}

// The resultant from the coefficient the stability calculation
// back-calculated for the whole wall, over the height it was back-calculated
// over (the upper wall's own of a mixed wall).
void BackCalculatedLines(PrnFile& f, const CDocument& doc, const CSecDoatsuRes& rec,
                         const Resultant& r) {
  const std::string& kN = kForceUnit;
  const double gam = doc.Gamb, Ka = rec.Ka;
  f.Line(
      "　安定計算で算定された土圧から土圧係数K<sub>A</sub>を求め、断面位置から上部に作用する土圧"
      "P<sub>A1</sub>を求める。");
  f.Empty();
  // The thrust and the heights with the decimals that give K_A from them (a
  // thrust of 0.28 whose rounding moves K_A by 2 %), and K_A with those that
  // give P_A1 from it (K_A 0.0024 of 0.00244 gives 0.826 for 0.84), of a
  // kind of its own. The section's height is worked out, not entered: its
  // third decimal alone moves P_A1 past its last (0.903 of 0.90348).
  const PrintedFormula k("<box>2×##.##<over>##.##×##.###^2^</box>",
                         {{rec.PaWhole, kBackInput}, gam, {rec.KaH, kBackInput}},
                         {Ka, "#.####", kBackKa});
  const PrintedFormula pa1("<box>1<over>2</box>×##.##×#.###^2^×#.####",
                           {gam, {rec.H, kBackInput}, {Ka, kBackKa}}, {r.Pa, "##.##"});
  const AddedDecimals e = FormulaDecimalsOr({k, pa1});
  f.Line("<math>K_A_=<box>2･P_a_<over>γ･H^2^</box>=" + k.Text(e) + "=" + k.ResultMask(e) +
             "</math>" + CannotShowNote(k, e),
         k.Values());
  f.Empty();
  f.Line("<math>P_A1_=<box>1<over>2</box>γ･H_1_^2^･K_A_=" + pa1.Text(e) + "=" + pa1.ResultMask(e) +
             " (@/m)</math>" + CannotShowNote(pa1, e),
         pa1.Values({kN}));
  f.Empty();
  f.Line("P<sub>A1</sub>の鉛直及び水平分力P<sub>AV1</sub>,P<sub>AH1</sub>は、");
  f.Empty();
  ComponentFormulas(f, "", r, r.delta * kCalcRadToDeg);
}

// The diagram's moments about the section and the point of action they give.
void CoulombMoments(PrnFile& f, const SectionHeights& h, const CSecDoatsuRes& d,
                    const Resultant& r) {
  const double H1 = d.H, hw = d.hw;
  const std::string numbers = "　   <math>=", m = "　   <math>=##.##&nbsp;(@･m/m)</math>";
  f.Line("上端から水位面までの土圧によるモーメント");
  PrnCoulombMoment(f,
                   {"　", "M_P1_", "P<sub>1</sub>＋P<sub>2</sub>",
                    "　<math>M_P1_=<box>(<left><box>2･P_1_+P_2_<over>P_1_+P_2_</box>･<box>H-h_w_"
                    "<over>3</box>+h_w_<right>)</box>P_A1_'</math>",
                    numbers, m},
                   PressureMomentFormula(d.p0, d.p1, H1, hw, d.P1, d.M1, true), d.p0, d.p1);
  f.Empty();
  f.Line("水位面から下端までの土圧によるモーメント");
  PrnCoulombMoment(f,
                   {"　", "M_P2_", "P<sub>2</sub>＋P<sub>3</sub>",
                    "　<math>M_P2_=<box>(<left><box>2･P_2_+P_3_<over>P_2_+P_3_</box>･<box>h_w_"
                    "<over>3</box><right>)</box>P_A2_'</math>",
                    numbers, m},
                   PressureMomentFormula(d.p1, d.p2, hw, 0, d.P2, d.M2, false), d.p1, d.p2);
  f.Empty();
  f.Line("土圧の作用位置X<sub>P1</sub>,Y<sub>P1</sub>は、");
  if (PressurePrintsZero(d.P1) && PressurePrintsZero(d.P2)) {
    PrnCoulombArmAlone(f, "Y_P1_", "P<sub>A1</sub>", "断面位置", d.P1 + d.P2, d.Yp);
  } else {
    // Two decimals, or as many as give the printed arm from themselves.
    const PrintedFormula y(
        "<box>##.##+##.##<over>##.##+##.##</box>",
        {{d.M1, kPointInput}, {d.M2, kPointInput}, {d.P1, kPointInput}, {d.P2, kPointInput}},
        {d.Yp, "#.###"});
    f.Line(LineOf(y, "　<math>Y_P1_=<box>M_P1_+M_P2_<over>P_A1_'＋P_A2_'</box>=", " (m)</math>"));
  }
  DistanceLine(f, h, d.Yp, r);
}

// The diagram the check summed over the face it took, H1 high, hw of it
// under water.
void CoulombLines(PrnFile& f, const CDocument& doc, const SectionHeights& h, const CSecDoatsuRes& d,
                  const Resultant& r) {
  const std::string& kN = kForceUnit;
  const double H1 = d.H, hw = d.hw, Ka = d.Ka, qd = d.Qd, qw = d.Qw,
               deltaDeg = d.delta * kCalcRadToDeg;
  f.Line(
      "安定計算で算出された土圧係数K<sub>A</sub>を元に、断面位置から上部に作用する土圧"
      "P<sub>A1</sub>を求める。");
  f.Empty();
  // The diagram's numbers with the decimals that give each of its lines:
  // K_A, the loads and the depths kDiagramInput, the pressures kPressure and
  // the thrusts kThrust (a line's result and the numbers it is worked from
  // take decimals apart, or some lines would give at none).
  auto pressureOf = [](double v) { return FormulaResult{v, "##.##", kPressure}; };
  auto thrust = [](double v) { return FormulaResult{v, "##.##", kThrust}; };
  const PrintedFormula p1("##.####×(##.##+##.##)",
                          {{Ka, kDiagramInput}, {qd, kDiagramInput}, {qw, kDiagramInput}},
                          pressureOf(d.p0));
  const PrintedFormula p2("##.##＋##.####×##.##×(##.###－##.###)",
                          {{d.p0, kPressure},
                           {Ka, kDiagramInput},
                           {doc.Gamb, kDiagramInput},
                           {H1, kDiagramInput},
                           {hw, kDiagramInput}},
                          pressureOf(d.p1));
  const PrintedFormula p3(
      "##.##＋##.####×##.##×##.###",
      {{d.p1, kPressure}, {Ka, kDiagramInput}, {doc.Gambd, kDiagramInput}, {hw, kDiagramInput}},
      pressureOf(d.p2));
  const PrintedFormula pa1(
      "<box>1<over>2</box>×(##.##+##.##)(#.###-#.###)",
      {{d.p0, kPressure}, {d.p1, kPressure}, {H1, kDiagramInput}, {hw, kDiagramInput}},
      thrust(d.P1));
  const PrintedFormula pa2("<box>1<over>2</box>×(##.##+##.##)×#.###",
                           {{d.p1, kPressure}, {d.p2, kPressure}, {hw, kDiagramInput}},
                           thrust(d.P2));
  const PrintedFormula pa("##.##＋##.##", {{d.P1, kThrust}, {d.P2, kThrust}}, {r.Pa, "##.##"});
  const AddedDecimals e = FormulaDecimalsOr({p1, p2, p3, pa1, pa2, pa});
  auto pressure = [&](const char* title, const char* formula, const PrintedFormula& x) {
    f.Line(title);
    f.Line(formula);
    f.Line("　<math>&nbsp;&nbsp;&nbsp;=" + x.Text(e) + "</math>", x.OperandValues());
    f.Line("　<math>&nbsp;&nbsp;&nbsp;=" + x.ResultMask(e) + "&nbsp;(@/m^2^)</math>" +
               CannotShowNote(x, e),
           {x.Result(), kN});
  };
  pressure("上端での土圧", "　<math>P_1_=K_A_･(q_d_+q_w_)</math>", p1);
  PrnEmbankmentLoadLegend(f, doc, "　");
  f.Empty();
  pressure("水位面での土圧", "　<math>P_2_=P_1_+K_A_･γ･(H_1_－h_w_)</math>", p2);
  f.Empty();
  pressure("下端での土圧", "　<math>P_3_=P_2_+K_A_･γ'･h_w_</math>", p3);
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("上端から水位面までの土圧合力");
  f.Line("　<math>P_A1_'=<box>1<over>2</box>(P_1_+P_2_)(H_1_-h_w_)=" + pa1.Text(e) + "=" +
             pa1.ResultMask(e) + " (@/m)</math>" + CannotShowNote(pa1, e),
         pa1.Values({kN}));
  f.Empty();
  f.Line("水位面から下端までの土圧合力");
  f.Line("　<math>P_A2_'=<box>1<over>2</box>(P_2_+P_3_)h_w_=" + pa2.Text(e) + "=" +
             pa2.ResultMask(e) + " (@/m)</math>" + CannotShowNote(pa2, e),
         pa2.Values({kN}));
  f.Empty();
  f.Line("以上より、土圧合力はP<sub>A1</sub>は、");
  f.Empty();
  f.Line("　<math>P_A1_=P_A1_'＋P_A2_'=" + pa.Text(e) + "=" + pa.ResultMask() + " (@/m)</math>" +
             CannotShowNote(pa, e),
         pa.Values({kN}));
  f.Empty();
  f.Line("P<sub>A1</sub>の鉛直及び水平分力P<sub>AV1</sub>,P<sub>AH1</sub>は、");
  f.Empty();
  ComponentFormulas(f, "　", r, deltaDeg);
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  CoulombMoments(f, h, d, r);
}

}  // namespace

namespace {

// The sentence that introduces a section's searched wedge w, where its
// search found a largest force.
void SectionWedgeIntro(PrnFile& f, const CKusabiRes& w) {
  f.Empty();
  if (KusabiHasMaximum(w)) {
    f.Line(
        "主働すべり角ω<SUB>A</SUB>を変化させ断面位置から上部に作用する最大土圧を算出した結果は"
        "下の通り。");
    f.Empty();
  }
}

// The values a section's wedge w took (its back face, the backfill, the
// state), as its trials' rows are worked from them.
void SectionWedgeValues(PrnFile& f, const CDocument& doc, const CKusabiRes& w) {
  const std::string& kN = kForceUnit;
  f.Line("壁面傾斜角　　α<sub> </sub> = ###.## (度)", {w.fAlpha * kCalcRadToDeg});
  f.Line("内部摩擦角　　φ<sub> </sub> = ###.## (度)", {w.fFai * kCalcRadToDeg});
  f.Line("壁面摩擦角　　δ<sub> </sub> = ###.## (度)", {w.fDelta * kCalcRadToDeg});
  if (w.fKh > 0) {
    f.Line("設計水平震度　k<sub>H</sub>  = ###.##", {w.seismicCoefficient});
    f.Line("地震合成角　　θ<sub> </sub> = ###.## (度)", {w.fKh * kCalcRadToDeg});
  }
  f.Line("湿 潤 重 量　 γ<sub> </sub> = ###.## (@/m<sup>3</sup>)", {doc.Gamb, kN});
  if (w.fWlvl > 0) {
    f.Line("水 中 重 量　 γ'<sub> </sub>= ###.## (@/m<sup>3</sup>)", {doc.Gambd, kN});
  }
  f.Line("粘　着　力　　ｃ<sub> </sub> = ###.## (@/m<sup>2</sup>)", {w.fC, kN});
}

}  // namespace

void PrnWallKusabiMori(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                       const std::string& folder, const CKusabiRes& w, double Pa) {
  const std::string& kN = kForceUnit;
  const std::string graph =
      folder + "/壁断面ω" + FormatPattern(s.index, "000") + FormatPattern(k, "000") + ".svg";
  const bool drawn = PrnKusabiGraph(doc, w, graph) != 0;
  SectionWedgeIntro(f, w);
  SectionWedgeValues(f, doc, w);
  f.Empty();
  if (drawn) PrnImage(f, graph, 50);
  PrnKusabiTable(f, doc, &w, "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A1</SUB>");
  f.Empty();
  const bool most = PrnKusabiMaximum(f, w, "従って、最大主働土圧はω=##.##°の時、", "");
  // The pressure the check took; 0 where the wedge's force is not positive.
  if (most && !(Pa > 0)) PrnKusabiNoPull(f, w.fPa, "", "P<sub>A1</sub>");
  f.Empty();
  f.Line("　P<sub>A1</sub> = ####.## (@/m)", {Pa, kN});
}

namespace {

// The pressure a section's blend took: the rule without the heel's wedge
// (K1 null), or without a d1, or the blend's numbers where it blended;
// most whether the embankment wedge's Pa1 has a largest force.
void OogataSectionTaken(PrnFile& f, const CKusabiRes* K1, bool most, const SectionBlend& b,
                        double Pa1) {
  const std::string& kN = kForceUnit;
  const double d = b.d, d1 = b.d1, Pa = b.Pa;
  f.Empty();
  f.Line("主働土圧合力");
  f.Empty();
  if (!K1) {
    f.Line("　　d = #.### (m) ≧ d<sub>1</sub> のため、P<sub>A0</sub>' によらず、", {d});
    f.Empty();
  }
  // Without a d1 the blend has no distance to scale by: the larger of the
  // two wedges.
  if (K1 && most && d1 == 0) {
    f.Line(
        "　　d<sub>1</sub> = #.### (m) のため、P<sub>A0</sub>' と P<sub>A1</sub>' "
        "の大きい方をとる。",
        {d1});
    f.Empty();
    f.Line("　<math>P_A1_=max(P_A0'_, P_A1'_)=max(##.##, ##.##)</math>",
           {KusabiAdoptedPa(K1->fPa), Pa1});
    f.Empty();
  }
  // Where the check blended nothing the blend's numbers would not give the
  // pressure it took.
  if (K1 && most && b.blended) {
    const double Pa0 = KusabiAdoptedPa(K1->fPa);
    f.Line(
        "　<math>P_A1_=<sqrt>1-<box>(<left><box>d-d_1_<over>d_1_</box><right>)</box></sqrt>"
        "(P_A1'_-P_A0'_)+P_A0'_</math>");
    f.Empty();
    f.Line(
        "　  <math>=<sqrt>1-<box>(<left><box>#.###-#.###<over>#.###</box><right>)</box></sqrt>"
        "(##.##-##.##)+##.##</math>",
        {d, d1, d1, Pa1, Pa0, Pa0});
    f.Empty();
  }
  f.Line("　  <math>=##.## (@/m)</math>", {Pa, kN});
  PrnBlockClose(f);
  PrnBlockOpen(f);
}

// The large-block blend of a section: the wedge at the heel (K1; none where
// it formed none and the check took the embankment wedge alone, beyond d1),
// the embankment wedge K0 and the blend as the check took it.
void OogataSection(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                   const std::string& folder, const CKusabiRes& K0, const CKusabiRes* K1,
                   const SectionBlend& b) {
  const std::string& kN = kForceUnit;
  const double d = b.d, d1 = b.d1;
  const double Pa1 = PrnKusabiForce(K0);
  const bool most = KusabiHasMaximum(K0);
  f.Empty();
  SectionWedgeValues(f, doc, K0);
  f.Empty();
  f.Line("d=0とした場合の主働土圧合力");
  f.Empty();
  if (K1) {
    f.Line("　<math>P_A0'_=<box>W･secθ･sin(ε－φ＋θ)－c･l･cosφ<over>cos(ε－φ－α－δ)</box></math>");
    f.Empty();
    PrnSignedFormula(
        f,
        WedgePlaneFormula({K1->fWQ(0), K1->fKh * kCalcRadToDeg, K1->fOmega * kCalcRadToDeg,
                           K1->fFai * kCalcRadToDeg, K1->fC, K1->fL(0), K1->fAlpha * kCalcRadToDeg,
                           K1->fDelta * kCalcRadToDeg},
                          K1->fPa, "－", "＋"),
        {"　　 <math>="}, "　　 <math>=##.## (@/m)</math>", {kN});
    PrnKusabiNoPull(f, K1->fPa, "　　", "P<sub>A0</sub>'");
    // The heel on the cut face: the calculation adopts this plane as it is,
    // with the backfill's φ and c (the record carries no cut-face strengths),
    // unless without a d1 it takes the larger of the two wedges.
    if (!(d > 0) && d1 != 0) return;
  } else {
    f.Line(
        "　地山の傾斜角 ε = ##.##° のすべり面では試行くさびが成立しないため、P<sub>A0</sub>' "
        "は求まらない。",
        {CutFaceAngle(doc) * kCalcRadToDeg});
  }
  PrnBlockClose(f);
  const std::string graph =
      folder + "/WallKusabiRes" + FormatPattern(s.index, "00") + FormatPattern(k, "00") + ".svg";
  const bool drawn = PrnKusabiGraph(doc, K0, graph) != 0;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("盛土部擁壁とみなした場合の主働土圧合力");
  f.Empty();
  if (KusabiHasMaximum(K0)) {
    f.Line(
        "　主働すべり角ω<sub>A</sub>を変化させ、盛土部擁壁と見なした場合の最大主働土圧合力は下"
        "表の通り。");
    f.Empty();
  }
  if (drawn) f.Line("<IMG SRC=\"@\", WIDTH=50% HEIGHT=50%>", {graph});
  PrnKusabiTable(f, doc, &K0, "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A1</SUB>'");
  f.Empty();
  PrnKusabiMaximum(
      f, K0, "従って、盛土部擁壁とみなした場合の最大主働土圧合力はω<sub>A</sub>=#.###°の時となる。",
      "");
  f.Empty();
  f.Line("　　P<sub>A1</sub>'=##.## (@/m)", {most ? K0.fPa : kNullBox, kN});
  if (most) {
    PrnKusabiNoPull(f, K0.fPa, "　　", "P<sub>A1</sub>'");
    f.Empty();
    f.Line("地山の影響を無視できる距離d<sub>1</sub>は、ω<sub>A</sub>=#.###°より、",
           {K0.fOmega * kCalcRadToDeg});
    f.Empty();
    f.Line("　　<math>d_1_=#.### (m)</math>", {d1});
  }
  OogataSectionTaken(f, K1, most, b, Pa1);
}

}  // namespace

void PrnWallKusabiOogata(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                         const std::string& folder, const CKusabiRes& K0, const CKusabiRes& K1,
                         const SectionBlend& b) {
  OogataSection(f, doc, s, k, folder, K0, &K1, b);
}

namespace {

// The plane along the cut face through the heel: the formula and its numbers.
void CutFacePlane(PrnFile& f, const CKusabiRes& w, const char* formula) {
  f.Line(formula);
  f.Empty();
  PrnSignedFormula(
      f,
      WedgePlaneFormula({w.fWQ(1) + w.fWQ(0), w.fKh * kCalcRadToDeg, w.fTheta * kCalcRadToDeg,
                         w.fFaid * kCalcRadToDeg, w.fCd, w.fL(1) + w.fL(0),
                         w.fAlpha * kCalcRadToDeg, w.fDelta * kCalcRadToDeg},
                        w.fPa, "－", "＋"),
      {"　  <math>="}, "　　<math>=##.## (@/m)</math>", {kForceUnit});
}

// The graph of a wedge's trials, saved as <folder>/<base><index 000><case 000>.svg;
// its image line when drawn.
void TrialGraph(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                const std::string& folder, const char* base, const CKusabiRes& w) {
  const std::string graph =
      folder + "/" + base + FormatPattern(s.index, "000") + FormatPattern(k, "000") + ".svg";
  if (PrnKusabiGraph(doc, w, graph) != 0) {
    f.Line("<IMG SRC=\"@\", WIDTH=50% HEIGHT=50%>", {graph});
  }
}

// The wedge inside the backfill: its trials and the largest pressure they
// reach as `result`, or the line saying why it formed none.
void BackfillTrials(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                    const std::string& folder, const char* base, const CKusabiRes& K1, bool apart,
                    const char* result) {
  f.Empty();
  if (KusabiNoForce(K1)) {
    PrnWedgeNotFormed(f, K1, "", NoWedgeOutcome::kBackfillWedge);
    return;
  }
  if (KusabiHasMaximum(K1)) {
    f.Line(apart
               ? "ω<sub>A1</"
                 "sub>を変化させ、裏込め土内部のすべり面での最大土圧を計算した結果は下表の通り。"
               : "ω<sub>A</"
                 "sub>を変化させ、裏込め土内部のすべり面での最大土圧を計算した結果は下表の通り。");
    f.Empty();
  }
  TrialGraph(f, doc, s, k, folder, base, K1);
  PrnKusabiTable(
      f, doc, &K1,
      apart ? "ω<SUB>A1</SUB>|ｌ|Ｗ|Ｐ<SUB>A1</SUB>'" : "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A1</SUB>'");
  f.Empty();
  f.Line(apart ? "従って、裏込め土内部のすべり面の最大土圧はω<SUB>A1</sub>=##.###°の時となり、"
               : "従って、裏込め土内部のすべり面の最大土圧はω<SUB>A</sub>=##.###°の時となり、",
         {K1.fOmega * kCalcRadToDeg});
  f.Empty();
  f.Line(result, {K1.fPa, kForceUnit});
}

// The wedge inside the backfill (when the check formed one), then the
// heading of the cut-face wedge in a block of its own.
void BackfillWedge(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                   const std::string& folder, const char* base, const CKusabiRes* K1, bool apart) {
  if (K1)
    BackfillTrials(f, doc, s, k, folder, base, *K1, apart, "　<math>P_A1'_=##.## (@/m)</math>");
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("切土面での主働土圧は、");
  f.Empty();
}

// The cut face beyond every slip plane above the section: why, and the
// backfill's own wedge, which the check took.
void BeyondReach(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                 const std::string& folder, const char* base, const CKusabiRes& K0,
                 const CKusabiRes& K1) {
  PrnWedgeNotFormed(f, K0, "", NoWedgeOutcome::kCutFaceWedge);
  f.Line("このため、裏込め土内部のすべり面による土圧を断面位置から上部に作用する土圧とする。");
  BackfillTrials(f, doc, s, k, folder, base, K1, false, "　<math>P_A1_=##.## (@/m)</math>");
}

// A cut-face wedge the check compared that formed none (or was never worked
// out: the cut face meets no ground): why.
bool CutFaceMissing(PrnFile& f, const CKusabiRes* K0) {
  if (!K0) {
    PrnCutFaceNoTop(f, "", NoWedgeOutcome::kCutFaceWedge);
    return true;
  }
  if (!KusabiNoForce(*K0)) return false;
  PrnWedgeNotFormed(f, *K0, "", NoWedgeOutcome::kCutFaceWedge);
  return true;
}

// The cut-face wedge's trials: the intro sentence, the graph, the table
// (its force headed pa) and the maximum they reach, the `result` line.
void CutFaceTrials(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                   const std::string& folder, const char* base, const char* intro,
                   const CKusabiRes& K0, const std::string& pa = "Ｐ<SUB>A2</SUB>'",
                   const std::string& result = "　<math>P_A2'_=##.## (@/m)</math>") {
  if (KusabiHasMaximum(K0)) {
    f.Line(intro);
    f.Empty();
  }
  TrialGraph(f, doc, s, k, folder, base, K0);
  PrnKusabiTable(f, doc, &K0, "ω<SUB>A2</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|" + pa);
  f.Empty();
  if (!PrnCutFaceTopLine(f, K0, "")) {
    f.Line("従って、切土面上のすべり面での最大土圧はω<SUB>A2</sub>=##.###°の時となり、",
           {K0.fOmega * kCalcRadToDeg});
  }
  f.Empty();
  f.Line(result, {K0.fPa, kForceUnit});
}

// A cut face through the section's heel: the plane along it by `plane` (or
// why it formed none), and where the check worked it the wedge of two parts
// beside it, its trials and force, then the larger of the two as the
// cut-face wedge K0, named symbol. start: the start of the pressure face the
// lines name (the wall's back at the section where a carry runs from it).
template <class Plane>
void HeelSection(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                 const std::string& folder, const char* base, const HeelWedges& heel,
                 const CKusabiRes& K0, const std::string& symbol, Plane plane,
                 const std::string& what = "切土面での土圧",
                 PressureFaceStart start = PressureFaceStart::kHeel) {
  if (heel.Both()) {
    const HeelWedgesForm form{what, symbol, start, ""};
    PrnHeelWedges(f, heel, K0, form, plane, [&](const CKusabiRes& w) {
      if (KusabiNoForce(w)) {
        PrnWedgeNotFormed(f, w, "", NoWedgeOutcome::kCutFaceWedge);
        return WedgeShown::kNone;
      }
      CutFaceTrials(f, doc, s, k, folder, base,
                    "ω<sub>A2</sub>を変化させ、切土面での最大土圧を計算した結果は下表の通り。", w,
                    "Ｐ<SUB>A2</SUB>", "　" + symbol + " = ##.## (@/m)");
      return WedgeShown::kForce;
    });
    return;
  }
  if (KusabiNoForce(K0)) {
    PrnWedgeNotFormed(f, K0, "", NoWedgeOutcome::kCutFaceWedge);
  } else {
    plane(K0);
  }
}

// A section whose cut face apart from its heel carries the pressure with the
// face through that heel (HeelCarry): that pressure P_A0 by its two wedges
// (the plane along the face by `plane`, the trials' graph named from
// base), then the blend, the section's P_A1.
template <class Plane>
void SectionCarry(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                  const std::string& folder, const char* base, const HeelCarry& c, Plane plane) {
  const PressureFaceStart start = PressureFaceStart::kSectionBack;
  PrnHeelCarry(f, start, c, "　", "P_A1_", [&] {
    f.Empty();
    HeelSection(f, doc, s, k, folder, base, HeelWedgesOf(c.heel, c.heelOther), *c.heel,
                "P<sub>A0</sub>", plane, "P<sub>A0</sub>", start);
    return true;
  });
}

// The closing maximum: the wedge the calculation adopted (its rule on a tie),
// and 0 where its force is not positive; where only one of them formed, that
// one.
// Where the section carries the pressure with the face through its heel,
// the maximum is P_A' (the carry's own), the carry set out after it; one
// that is not positive is taken as 0 there too.
void Maximum(PrnFile& f, const CKusabiRes* K0, const CKusabiRes* K1, double Pa,
             const HeelCarry* carry = nullptr) {
  if (K0 && KusabiNoForce(*K0)) K0 = nullptr;
  if (K1 && KusabiNoForce(*K1)) K1 = nullptr;
  double most = carry ? carry->PaWedges : Pa;
  if (!(most > 0) && (K0 || K1)) {
    most = K0 && K1 ? std::max(K0->fPa, K1->fPa) : (K0 ? K0 : K1)->fPa;
  }
  const std::string lhs = carry ? "P<sub>A</sub>'" : "P<sub>A1</sub>";
  f.Empty();
  f.Line("以上より、");
  f.Empty();
  if (K0 && K1) {
    f.Line("　　" + lhs +
               " = max(P<sub>A1</sub>', P<sub>A2</sub>') = max(##.##, ##.##) = ##.## "
               "(@/m)",
           {K1->fPa, K0->fPa, most, kForceUnit});
  } else {
    f.Line("　　" + lhs + " = " + (K1 ? "P<sub>A1</sub>'" : "P<sub>A2</sub>'") + " = ##.## (@/m)",
           {most, kForceUnit});
  }
  if (K0 || K1) PrnKusabiNoPull(f, most, "　　", lhs);
}

}  // namespace

void PrnWallKusabiKiri(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                       const std::string& folder, const CKusabiRes* K0, const CKusabiRes* K1,
                       double Pa, bool backfill, const HeelWedges& heel, const HeelCarry* carry) {
  auto plane = [&f](const char* lhs) {
    return [&f, lhs](const CKusabiRes& w) {
      CutFacePlane(f, w,
                   (std::string("　<math>") + lhs +
                    "=<box>Ｗ･secθ･sin(ε－δ'＋θ)－c'･l･cosδ'<over>cos(ε－δ'－α－δ)</box></math>")
                       .c_str());
    };
  };
  const std::string& kN = kForceUnit;
  const CKusabiRes* c = K0 ? K0 : K1;
  if (!c) return;
  const double d = K0 ? K0->fDist : 0;
  f.Empty();
  f.Line("地山の傾斜角　ε<sub> </sub> = ###.## (度)", {c->fTheta * kCalcRadToDeg});
  f.Line("壁面傾斜角　　α<sub> </sub> = ###.## (度)", {c->fAlpha * kCalcRadToDeg});
  f.Line("内部摩擦角　　φ<sub> </sub> = ###.## (度)", {c->fFai * kCalcRadToDeg});
  f.Line("壁面摩擦角　　δ<sub> </sub> = ###.## (度)", {c->fDelta * kCalcRadToDeg});
  if (c->fKh > 0) {
    f.Line("設計水平震度　k<sub>H</sub>  = ###.##", {c->seismicCoefficient});
    f.Line("地震合成角　　θ<sub> </sub> = ###.## (度)", {c->fKh * kCalcRadToDeg});
  }
  f.Line("湿 潤 重 量　 γ<sub> </sub> = ###.## (@/m<sup>3</sup>)", {doc.Gamb, kN});
  if (c->fWlvl > 0) {
    f.Line("水 中 重 量　 γ'<sub> </sub>= ###.## (@/m<sup>3</sup>)", {doc.Gambd, kN});
  }
  f.Line("粘　着　力　　ｃ<sub> </sub> = ###.## (@/m<sup>2</sup>)", {c->fC, kN});

  const bool beyond = K0 && K1 && KusabiCutFaceBeyondReach(*K0);
  if (doc.KiriDoatsu != 0 && (beyond || !backfill)) {
    f.Empty();
    if (beyond) return BeyondReach(f, doc, s, k, folder, "壁断面ω1", *K0, *K1);
    if (CutFaceMissing(f, K0)) return;
    if (!(d > 0)) {
      f.Line("主働土圧合力は、");
      f.Empty();
      HeelSection(f, doc, s, k, folder, "壁断面ω", heel, *K0, "P<sub>A1</sub>",
                  [&](const CKusabiRes& w) {
                    CutFacePlane(f, w,
                                 "　<math>P_A1_=<box>Ｗ･secθ･sin(ε－δ'＋θ)－c'･l･cosδ'<over>cos(ε－"
                                 "δ'－α－δ)</box></math>");
                  });
      PrnKusabiNoPull(f, K0->fPa, "　　", "P<sub>A1</sub>");
      return;
    }
    if (KusabiHasMaximum(*K0)) {
      f.Line("ω<sub>A</sub>を変化させ、最大土圧を計算した結果は下表の通り。");
      f.Empty();
    }
    TrialGraph(f, doc, s, k, folder, "壁断面ω", *K0);
    PrnKusabiTable(f, doc, K0,
                   "ω<SUB>A</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|Ｐ<SUB>A1</SUB>");
    f.Empty();
    if (!PrnCutFaceTopLine(f, *K0, "")) {
      f.Line("従って、最大土圧はω<SUB>A</sub>=##.###°の時となり、", {K0->fOmega * kCalcRadToDeg});
    }
    f.Empty();
    if (carry) {
      f.Line("　　<math>P_A_'=##.## (@/m)</math>", {K0->fPa, kN});
      PrnKusabiNoPull(f, K0->fPa, "　　", "P<sub>A</sub>'");
      return SectionCarry(f, doc, s, k, folder, "壁断面ω0", *carry, plane("P_A0_"));
    }
    f.Line("　　<math>P_A1_=##.## (@/m)</math>", {K0->fPa, kN});
    PrnKusabiNoPull(f, K0->fPa, "　　", "P<sub>A1</sub>");
    PrnBlockClose(f);
    PrnBlockOpen(f);
    return;
  }

  // The backfill's own wedge governs under the cut-face method too.
  if (doc.KiriDoatsu != 0) PrnBackfillTakenUnderCutFace(f, doc, K0, "");
  const bool apart = d > 0;
  BackfillWedge(f, doc, s, k, folder, "壁断面ω1", K1, apart);
  if (CutFaceMissing(f, K0)) {
    // The line above said why; the backfill's wedge was taken.
  } else if (!apart) {
    HeelSection(
        f, doc, s, k, folder, "壁断面ω2", heel, *K0, "P<sub>A2</sub>'", [&](const CKusabiRes& w) {
          CutFacePlane(f, w,
                       "　<math>P_A2'_=<box>Ｗ･secθ･sin(ε－δ'＋θ)－c'･l･cosδ'<over>cos(ε－δ'－"
                       "α－δ)</box></math>");
        });
  } else {
    CutFaceTrials(f, doc, s, k, folder, "壁断面ω2",
                  "ω<sub>A2</sub>を変化させ、切土面での最大土圧を計算した結果は下表の通り。", *K0);
  }
  Maximum(f, K0, K1, Pa, carry);
  if (carry) SectionCarry(f, doc, s, k, folder, "壁断面ω0", *carry, plane("P_A0_"));
}

namespace {

// The constants of a lower-wall wedge: the upper wall's angle and thrust, the
// lower wall's, the backfill's.
void LowerWallConstants(PrnFile& f, const CDocument& doc, const CKusabiRes& w) {
  const std::string& kN = kForceUnit;
  f.Line("上部擁壁　壁面傾斜角　　α<sub>1</sub> = ###.## (度)", {w.fAlphaU * kCalcRadToDeg});
  f.Line("　　　　　主働土圧合力　P<sub>1</sub>  = ###.## (@/m)", {w.fPaU, kN});
  f.Empty();
  f.Line("下部擁壁　壁面傾斜角　　α<sub>2</sub> = ###.## (度)", {w.fAlpha * kCalcRadToDeg});
  f.Line("　　　　　壁面摩擦角　　δ<sub> </sub> = ###.## (度)", {w.fDelta * kCalcRadToDeg});
  f.Empty();
  f.Line("裏込め土　内部摩擦角　　φ<sub> </sub> = ###.## (度)", {w.fFai * kCalcRadToDeg});
  f.Line("　　　　　湿 潤 重 量　 γ<sub> </sub> = ###.## (@/m<sup>3</sup>)", {doc.Gamb, kN});
  if (w.fWlvl > 0) {
    f.Line("　　　　　水 中 重 量　 γ'<sub> </sub>= ###.## (@/m<sup>3</sup>)", {doc.Gambd, kN});
  }
  f.Line("　　　　　粘　着　力　　ｃ<sub> </sub> = ###.## (@/m<sup>2</sup>)", {w.fC, kN});
}

void SeismicLines(PrnFile& f, const CKusabiRes& w, const char* first) {
  if (!(w.fKh > 0)) return;
  f.Empty();
  f.Line(std::string(first) + "設計水平震度　k<sub>H</sub>  = ###.##", {w.seismicCoefficient});
  f.Line("　　　　　地震合成角　　θ<sub> </sub> = ###.## (度)", {w.fKh * kCalcRadToDeg});
}

// The single plane on the cut face of a lower wall, presented by Z: the
// quotient line, its value, then Z and its numbers, the second part of them
// after `p1Indent`.
void LowerWallPlane(PrnFile& f, const CKusabiRes& w, const char* quotient, const char* zLine,
                    const char* p1Indent) {
  // The terms as the force polygon takes them: on the cut face the upper
  // wall's thrust is projected with the face's friction δ' too.
  const double Z =
      KusabiPartTerm(w.fWQ(1) + w.fWQ(0), w.fL(1) + w.fL(0), w.fTheta, w.fFaid, w.fCd, w.fKh) -
      KusabiUpperTerm(w.fTheta, w.fFaid, w.fDelta, w.fAlphaU, w.fPaU);
  const double eps = w.fTheta * kCalcRadToDeg;
  const PlaneByZ p =
      PlaneByZOf({w.fWQ(1) + w.fWQ(0), w.fKh * kCalcRadToDeg, eps, w.fFaid * kCalcRadToDeg, w.fCd,
                  w.fL(1) + w.fL(0), w.fAlpha * kCalcRadToDeg, w.fDelta * kCalcRadToDeg, w.fPaU,
                  eps, w.fAlphaU * kCalcRadToDeg, Z, w.fPa});
  f.Line(quotient);
  f.Empty();
  // A negative angle after a minus prints as its plus, not as "--".
  PrnSignedLine(f, "　  <math>=" + p.quotient.Text(p.added) + "</math>",
                p.quotient.OperandValues());
  f.Empty();
  f.Line("　　<math>=##.## (@/m)</math>" + CannotShowNote(p.quotient, p.added),
         {w.fPa, kForceUnit});
  f.Empty();
  f.Line(zLine);
  f.Empty();
  PrnSignedLine(f, "　  <math>=" + p.z.Part(0, p.added) + "</math>", p.z.PartValues(0));
  f.Empty();
  PrnSignedLine(f, std::string(p1Indent) + "<math>" + p.z.Part(1, p.added) + "</math>",
                p.z.PartValues(1));
  f.Empty();
  f.Line("　　<math>=##.##</math>" + CannotShowNote(p.z, p.added), {Z});
}

// The lines of a lower wall's plane by Z: its pressure's, Z's and the
// upper wall's thrust's templates.
struct LowerPlaneLines {
  const char* pa;
  const char* z;
  const char* p1;
};

// A cut face through the lower wall's section heel (HeelSection), its plane
// by Z.
void LowerHeelSection(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                      const std::string& folder, const char* base, const HeelWedges& heel,
                      const CKusabiRes& K0, const std::string& symbol, const LowerPlaneLines& l) {
  HeelSection(f, doc, s, k, folder, base, heel, K0, symbol,
              [&](const CKusabiRes& w) { LowerWallPlane(f, w, l.pa, l.z, l.p1); });
}

}  // namespace

void PrnWallKusabiKongoMori(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                            const std::string& folder, const CKusabiRes& w, double Pa) {
  SectionWedgeIntro(f, w);
  LowerWallConstants(f, doc, w);
  SeismicLines(f, w, "その他　　");
  f.Empty();
  const std::string graph = folder + "/下部擁壁壁断面ω" + FormatPattern(s.index, "000") +
                            FormatPattern(k, "000") + ".svg";
  if (PrnKusabiGraph(doc, w, graph) != 0) PrnImage(f, graph, 50);
  PrnKusabiTable(f, doc, &w, "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A1</SUB>");
  f.Empty();
  f.Line("従って、最大主働土圧はω=##.###°の時、", {w.fOmega * kCalcRadToDeg});
  if (!(Pa > 0)) PrnKusabiNoPull(f, w.fPa, "", "P<sub>A1</sub>");
  f.Empty();
  f.Line("　P<sub>A1</sub> = ####.## (@/m)", {Pa, kForceUnit});
}

void PrnWallKusabiKongo(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                        const std::string& folder, const CKusabiRes* K0, const CKusabiRes* K1,
                        double Pa, bool backfill, const HeelWedges& heel, const HeelCarry* carry) {
  const LowerPlaneLines carried{
      "　<math>P_A0_=<box>Z<over>cos(ε-δ'-α_2_-δ)</box></math>",
      "　<math>Z=Ｗ･secθ･sin(ε-δ'+θ)-c'･l･cosδ'-P_1_cos(ε-δ'-δ-α_1_)</math>",
      "　                                  "};
  auto carriedPlane = [&f, &carried](const CKusabiRes& w) {
    LowerWallPlane(f, w, carried.pa, carried.z, carried.p1);
  };
  const std::string& kN = kForceUnit;
  const CKusabiRes* c = K0 ? K0 : K1;
  if (!c) return;
  const double d = K0 ? K0->fDist : 0;
  f.Empty();
  LowerWallConstants(f, doc, *c);
  f.Empty();
  f.Line("その他　　地山の傾斜角　ε<sub> </sub> = ###.## (度)",
         {CutFaceAngle(doc) * kCalcRadToDeg});
  f.Line("　　　　　地山の摩擦角  δ'<sub> </sub>= ###.## (度)", {doc.Deltd});
  SeismicLines(f, *c, "　　　　　");

  const bool beyond = K0 && K1 && KusabiCutFaceBeyondReach(*K0);
  if (doc.KiriDoatsu != 0 && (beyond || !backfill)) {
    f.Empty();
    if (beyond) return BeyondReach(f, doc, s, k, folder, "下部擁壁壁断面ω1", *K0, *K1);
    f.Line("主働土圧合力は、");
    f.Empty();
    if (CutFaceMissing(f, K0)) {
      // The line above said why.
    } else if (!(d > 0)) {
      // The calculation's sign in the denominator, so the quotient is fPa.
      LowerHeelSection(f, doc, s, k, folder, "下部擁壁壁断面ω", heel, *K0, "P<sub>A1</sub>",
                       {"　<math>P_A1_=<box>Z<over>cos(ε-δ'-α-δ)</box></math>",
                        "　<math>Z=W･secθ･sin(ε-δ'+θ)-c'･l･cosδ'-P_1_cos(ε-δ'-δ-α_1_)</math>",
                        "　  　　　　　　　　　　　　　　　　　　　"});
      PrnKusabiNoPull(f, K0->fPa, "　　", "P<sub>A1</sub>");
    } else {
      if (KusabiHasMaximum(*K0)) {
        f.Line("ω<sub>A</sub>を変化させ、最大土圧を計算した結果は下表の通り。");
        f.Empty();
      }
      TrialGraph(f, doc, s, k, folder, "下部擁壁壁断面ω", *K0);
      PrnKusabiTable(f, doc, K0,
                     "ω<SUB>A</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|Ｐ<SUB>A1</SUB>");
      f.Empty();
      if (!PrnCutFaceTopLine(f, *K0, "")) {
        f.Line("従って、切土面上のすべり面での最大土圧はω<SUB>A</sub>=##.###°の時となり、",
               {K0->fOmega * kCalcRadToDeg});
      }
      f.Empty();
      if (carry) {
        f.Line("　<math>P_A_'=##.## (@/m)</math>", {K0->fPa, kN});
        PrnKusabiNoPull(f, K0->fPa, "　", "P<sub>A</sub>'");
        return SectionCarry(f, doc, s, k, folder, "下部擁壁壁断面ω0", *carry, carriedPlane);
      }
      f.Line("　<math>P_A1_=##.## (@/m)</math>", {K0->fPa, kN});
      PrnKusabiNoPull(f, K0->fPa, "　　", "P<sub>A1</sub>");
    }
    return;
  }

  if (doc.KiriDoatsu != 0) PrnBackfillTakenUnderCutFace(f, doc, K0, "");
  const bool apart = d > 0;
  BackfillWedge(f, doc, s, k, folder, "下部擁壁壁断面ω1", K1, apart);
  if (CutFaceMissing(f, K0)) {
    // The line above said why; the backfill's wedge was taken.
  } else if (!apart) {
    LowerHeelSection(f, doc, s, k, folder, "下部擁壁壁断面ω2", heel, *K0, "P<sub>A2</sub>'",
                     {"　<math>P_A2'_=<box>Z<over>cos(ε-δ'-α_2_-δ)</box></math>",
                      "　<math>Z=Ｗ･secθ･sin(ε-δ'+θ)-c'･l･cosδ'-P_1_cos(ε-δ'-δ-α_1_)</math>",
                      "　                                  <math>-##.##×cos(##.##-##.##-##.##-##."
                      "##)</math>"});
  } else {
    CutFaceTrials(
        f, doc, s, k, folder, "下部擁壁壁断面ω2",
        "ω<sub>A2</sub>を変化させ、切土面上のすべり面での最大土圧を計算した結果は下表の通り。",
        *K0);
  }
  Maximum(f, K0, K1, Pa, carry);
  if (carry) SectionCarry(f, doc, s, k, folder, "下部擁壁壁断面ω0", *carry, carriedPlane);
}

namespace {

using SectionMethod = CSecDoatsuRes::Method;

// The section's earth pressure, case by case, as the stem check stored it,
// with what the text needs besides.
struct SectionPressure {
  SectionMethod method = SectionMethod::kNone;
  SectionHeights h;
  const CSecDoatsuRes* rec = nullptr;
  // A wedge per section (its trials shown): the large-block blend's pair, a
  // cut back ground's pair, else the embankment's wedge.
  bool large = false, cut = false;
  Resultant r;
  const CKusabiRes* w = nullptr;  // the wedge of the angles
};

// The record of the stem check; a section the check left without one (never
// run, or it failed before the earth pressure) shows "-----".
SectionPressure SectionPressureOf(const CDocument& doc, const WallCheckSection& s, int32_t k) {
  SectionPressure v;
  v.h.b = WallSectionFacesAt(doc, s.outline, s.part, s.y).Width();
  const std::shared_ptr<CWallRes> res = doc.pWallRes(s.part, k, s.index);
  if (res && res->nAForce(5) != 0) v.h.arm = res->AForceX(5);
  if (!doc.pCase(k) || !Loaded(doc, s, res.get())) return v;
  v.method = SectionMethod::kFailed;
  if (!res || res->Doatsu.method == SectionMethod::kNone) return v;
  const CSecDoatsuRes& rec = res->Doatsu;
  v.rec = &rec;
  v.method = rec.method;
  v.h.H = rec.H;
  v.h.SoilAboveH = rec.SoilAboveH;
  v.r.Pa = rec.Pa;
  v.r.alpha = rec.alpha;
  v.r.delta = rec.delta;
  v.r.PV = rec.PV;
  v.r.PH = rec.PH;
  v.w = AngleWedge(rec.K);
  // The wedges the check formed, as its record says: a wedge per section
  // shows its trials (its files end with its record with the values). The
  // upper wall of a mixed wall sets out its cut-ground wedges as a single
  // wall does, under every guideline (the lower wall has its own writers
  // above).
  v.large = rec.method == SectionMethod::kWedge && rec.wedges == CSecDoatsuRes::Wedges::kLargeBlock;
  v.cut = rec.method == SectionMethod::kWedge && rec.wedges == CSecDoatsuRes::Wedges::kCut;
  const bool wedge = v.method == SectionMethod::kWedge || v.method == SectionMethod::kLowerWedge ||
                     v.method == SectionMethod::kBackCalculated;
  if (wedge && !v.w) v.method = SectionMethod::kFailed;
  // The wedge at the heel stays empty where the check took the embankment
  // wedge alone.
  if (v.method == SectionMethod::kWedge && v.large && !rec.K[0]) {
    v.method = SectionMethod::kFailed;
  }
  return v;
}

// The section's figure before the first case, then the case's heading.
void CaseHeading(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                 const std::string& folder, int16_t st, int16_t& flag) {
  if (flag == 0) {
    ReportPicture picture(kAnteiFigureWidth, kAnteiFigureHeight);
    DrawDoatsuFigure(doc, s.outline, s.y, WallSectionNumeral(s.index), s.part, picture.Draw());
    const std::string path =
        PrnSaveFigure(picture, folder,
                      "壁断面土圧" + std::to_string(s.part) + FormatPattern(s.index, "000") +
                          FormatPattern(k, "000"));
    PrnBlockOpen(f);
    f.Empty();
    PrnHeading(f, doc, 2, "土　圧");
    PrnImage(f, path, 50);
    flag = -1;
  } else {
    PrnBlockOpen(f);
  }
  f.Empty();
  PrnCaseHeading(f, doc, k, 3);
  PrnQuakeNoteLevels(f, doc, k, st == 1);
  f.Empty();
}

// Why the section has no earth pressure of its own to show: the upper
// wall's was not worked out (the lower wall's section carries it), or the
// stability calculation's of the case (the section's is taken from it), or
// the section's own was not formed.
enum class PressureMissing { kUpperWall, kWholeWall, kSection };

std::optional<PressureMissing> PressureMissingOf(const CDocument& doc, const WallCheckSection& s,
                                                 int32_t k, const SectionPressure& v) {
  if (!WedgeCaseReached(doc, s.part, k)) return PressureMissing::kUpperWall;
  if (v.method == SectionMethod::kBackCalculated && !IsReportNumber(v.rec->PaWhole))
    return PressureMissing::kWholeWall;
  if (v.method != SectionMethod::kFailed) return std::nullopt;
  const std::shared_ptr<CAntRes> r = doc.AntRes(s.part, k);
  if (!r || !r->Ep.formed) return PressureMissing::kWholeWall;
  return PressureMissing::kSection;
}

// The earth-pressure item's line for such a section.
std::optional<std::string> SectionNotCalculated(const CDocument& doc, const WallCheckSection& s,
                                                int32_t k, const SectionPressure& v) {
  const std::optional<PressureMissing> m = PressureMissingOf(doc, s, k, v);
  if (!m) return std::nullopt;
  switch (*m) {
    case PressureMissing::kUpperWall:
      return "上部擁壁の土圧が求まらないため、断面位置から上部に作用する土圧は計算していない。";
    case PressureMissing::kWholeWall:
      return "安定計算の土圧が求まらないため、断面位置から上部に作用する土圧は求まらない。";
    case PressureMissing::kSection:
      break;
  }
  return "断面位置から上部に作用する土圧は求まらない。";
}

void WedgeLines(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                const std::string& folder, const SectionPressure& v) {
  const CSecDoatsuRes& rec = *v.rec;
  const auto& K = rec.K;
  if (v.large) {
    OogataSection(f, doc, s, k, folder, *K[0], K[1].get(),
                  {.d = rec.dist, .d1 = rec.d1, .blended = rec.blended, .Pa = v.r.Pa});
  } else if (v.cut) {
    PrnWallKusabiKiri(f, doc, s, k, folder, K[0].get(), K[1].get(), v.r.Pa, rec.backfillGoverns,
                      HeelWedgesOf(K[0], rec.heelOther), rec.carry ? &*rec.carry : nullptr);
  } else {
    PrnWallKusabiMori(f, doc, s, k, folder, *v.w, v.r.Pa);
  }
  ComponentLines(f, v.r, false);
  ThirdHeight(f, v.h, v.r);
}

}  // namespace

std::optional<std::string> WallSectionNotCalculated(const CDocument& doc, const WallCheckSection& s,
                                                    int32_t k) {
  const std::shared_ptr<CWallRes> res = doc.pWallRes(s.part, k, s.index);
  if (!res || IsReportNumber(res->ForceN)) return std::nullopt;
  const std::optional<PressureMissing> m =
      PressureMissingOf(doc, s, k, SectionPressureOf(doc, s, k));
  if (!m) return "断面位置から上部に作用する荷重が求まらないため";
  switch (*m) {
    case PressureMissing::kUpperWall:
      return "上部擁壁の土圧が求まらないため";
    case PressureMissing::kWholeWall:
      return "安定計算の土圧が求まらないため";
    case PressureMissing::kSection:
      break;
  }
  return "断面位置から上部に作用する土圧が求まらないため";
}

void PrnWallDoatsu(PrnFile& f, const CDocument& doc, const WallCheckSection& s, int32_t k,
                   const std::string& folder, int16_t& flag) {
  const SectionPressure v = SectionPressureOf(doc, s, k);
  if (v.method == SectionMethod::kNone) return;
  CaseHeading(f, doc, s, k, folder, v.rec ? v.rec->state : WallForceState(doc, k).st, flag);
  if (const std::optional<std::string> why = SectionNotCalculated(doc, s, k, v)) {
    f.Line("　@", {*why});
    return PrnBlockClose(f);
  }
  switch (v.method) {
    case SectionMethod::kLowerWedge:
      if (v.rec->wedges == CSecDoatsuRes::Wedges::kCut) {
        PrnWallKusabiKongo(f, doc, s, k, folder, v.rec->K[0].get(), v.rec->K[1].get(), v.r.Pa,
                           v.rec->backfillGoverns, HeelWedgesOf(v.rec->K[0], v.rec->heelOther),
                           v.rec->carry ? &*v.rec->carry : nullptr);
      } else {
        PrnWallKusabiKongoMori(f, doc, s, k, folder, *v.w, v.r.Pa);
      }
      ComponentLines(f, v.r, true);
      return Trapezoid(f, v.h, v.r);
    case SectionMethod::kCoulomb:
      return CoulombLines(f, doc, v.h, *v.rec, v.r);
    case SectionMethod::kBackCalculated:
      BackCalculatedLines(f, doc, *v.rec, v.r);
      return ThirdHeight(f, v.h, v.r);
    case SectionMethod::kWedge:
      return WedgeLines(f, doc, s, k, folder, v);
    default:
      // Not reached: SectionNotCalculated speaks for a case the check could
      // not form.
      return PrnBlockClose(f);
  }
}

}  // namespace norva
