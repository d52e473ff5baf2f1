#include "report/earth_pressure/prn_coulomb.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/surcharge.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/surcharges.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/wedge_case.h"
#include "report/formula/printed_formula.h"
#include "report/formula/thrust_components.h"

namespace norva {

namespace {

// The kinds of added decimals of the case section's groups.
// The case's group, one chain through the pressure diagram: K_A, the loads,
// the unit weights and the depths; the pressures P1, P2, P3; the parts'
// resultants P_A1 and P_A2; P_A and the parts' moments, the numbers Y_P is
// worked from, of one kind.
constexpr OperandDigits kDiagramInput = OperandDigits::kFirst, kPressure = OperandDigits::kSecond,
                        kPartThrust = OperandDigits::kThird, kThrust = OperandDigits::kFourth,
                        kMoment = OperandDigits::kFourth;
// The embankment's conversion in the same group: I_w, in its own line and in
// q_w's alike, with the parts' resultants.
constexpr OperandDigits kIw = OperandDigits::kThird;
// The coefficient's group: the angles, and A.
constexpr OperandDigits kAngle = OperandDigits::kFirst, kRootA = OperandDigits::kSecond;

// The record the case section takes the terms of its formulas from: the
// case's stored result r, or `none` (an empty record) where the calculation
// formed no face.
const CAntRes& TermsOf(const CAntRes& r, const CAntRes& none) { return r.Ep.formed ? r : none; }

}  // namespace

CoulombPressures CoulombPressuresOf(const CDocument& doc, int32_t i) {
  CoulombPressures p;
  const std::shared_ptr<CAntRes> stored = doc.AntRes(0, i);
  const CAntRes& r = *stored;
  const CAntRes none;
  const CAntRes& t = TermsOf(r, none);
  const EpRecord& e = t.Ep;
  const double phi = doc.Fai * kCalcDegToRad, beta = t.Ep.UraBetaDeg * kCalcDegToRad;
  const double th = e.state != 0 ? e.thetaRad : 0.0;
  p.zeroA = CoulombASineZero(phi, beta, th);
  p.A = CoulombA(phi, e.deltaKaDeg * kCalcDegToRad, e.alphaRad, beta, th)
            .value_or(std::numeric_limits<double>::quiet_NaN());
  const double Ka = r.Ep.Ka;
  CoulombLoad load;
  load.H = e.H;
  load.hw = e.hw;
  load.Qd = t.Ep.Qd;
  load.Qw = t.Ep.Qw;
  load.Ka = Ka;
  load.gam = doc.Gamb;
  load.gamd = doc.Gambd;
  const CoulombDiagram d = CoulombDiagramOf(load);
  p.P1 = d.p0;
  p.P2 = d.p1;
  p.P3 = d.p2;
  p.PA1 = d.P1;
  p.PA2 = d.P2;
  // A part whose pressures do not sum above 0 shows no moment.
  if (d.p0 + d.p1 > 0) p.MP1 = d.M1;
  if (d.p1 + d.p2 > 0) p.MP2 = d.M2;
  // The stored point is in the wall's frame; the face's lower end is y0 above
  // its origin (the joint of a mixed wall).
  const EpThrust& P = r.FaceThrust();
  p.Yp = IsNullValue(P.Pay) ? kNullBox : P.Pay - e.y0;
  p.B = IsNullValue(P.Pax) || IsNullValue(P.Pay) ? kNullBox : e.x0;
  return p;
}

namespace {

// The coefficient's formula, with the seismic angle where the document has one.
void CoefficientMethod(PrnFile& f, const CDocument& doc) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line("土圧係数");
  if (doc.bQuake != 0) {
    f.Line(
        "　　<math>K_A_&sp;=&sp;<box>cos^2^(φ－α－θ)<over>cosθcos^2^αcos(α＋δ＋θ)･(1+A)^2^</box></"
        "math>");
    f.Empty();
    f.Line(
        "　　　　　<math>A&sp;=&sp;<sqrt><box>sin(φ＋δ)sin(φ－i－θ)<over>cos(α＋δ＋θ)cos(α－i)</"
        "box></sqrt></math>");
  } else {
    f.Line("　　<math>K_A_&sp;=&sp;<box>cos^2^(φ－α)<over>cos^2^αcos(α＋δ)･(1+A)^2^</box></math>");
    f.Empty();
    f.Line(
        "　　　　　<math>A&sp;=&sp;<sqrt><box>sin(φ＋δ)sin(φ－i)<over>cos(α＋δ)cos(α－i)</box></"
        "sqrt></math>");
  }
  PrnBlockClose(f);
}

// The pressures, resultants, components, moments and point of action.
void PressureMethod(PrnFile& f, const CDocument& doc) {
  const bool horizontal = PartEpChoice(doc, 0).horizontal;
  static const char* const kFormulas[][2] = {
      {"土圧作用面の上端での土圧", "　　<math>P_1_&sp;=&sp;K_A_･q</math>"},
      {"水位面での土圧", "　　<math>P_2_&sp;=&sp;P_1_+K_A_･γ･(H－hw)</math>"},
      {"土圧作用面の下端での土圧", "　　<math>P_3_&sp;=&sp;P_2_+K_A_･γ'･hw</math>"},
      {"土圧作用面の上端から水位面までの土圧合力",
       "　　<math>P_A1_&sp;=&sp;<box>1<over>2</box>(P_1_+P_2_)(H-h_w_)</math>"},
      {"水位面から土圧作用面の下端までの土圧合力",
       "　　<math>P_A2_&sp;=&sp;<box>1<over>2</box>(P_2_+P_3_)h_w_</math>"},
      {"主働土圧合力", "　　<math>P_A_&sp;=&sp;P_A1_+P_A2_</math>"},
  };
  for (const auto& row : kFormulas) {
    PrnBlockOpen(f);
    f.Empty();
    f.Line(row[0]);
    f.Line(row[1]);
    PrnBlockClose(f);
  }

  PrnBlockOpen(f);
  f.Empty();
  f.Line("主働土圧合力の鉛直及び水平成分");
  if (horizontal) {
    f.Line("　　<math>P_AV_&sp;=&sp;0.00</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_</math>");
    f.Line("　　　全土圧を水平方向に作用させるものとする。");
  } else {
    f.Line("　　<math>P_AV_&sp;=&sp;P_A_･sin(α＋δ)</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_･cos(α＋δ)</math>");
  }
  if (IsMixed(doc.Wall())) {
    f.Empty();
    f.Line("下部擁壁へ作用する土圧の鉛直及び水平分力");
    f.Line("　　<math>P_AV_&sp;=&sp;P_A_･sin(α＋δ)</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_･cos(α＋δ)</math>");
  }
  f.Empty();
  f.Line("土圧作用面の上端から水位面までの土圧によるモーメント");
  f.Line(
      "　<math>M_P1_=<box>(<left><box>2･P_1_+P_2_<over>P_1_+P_2_</box>･<box>H-h_w_<over>3</"
      "box>+h_w_<right>)</box>P_A1_</math>");
  f.Empty();
  f.Line("水位面から土圧作用面の下端までの土圧によるモーメント");
  f.Line(
      "　<math>M_P2_=<box>(<left><box>2･P_2_+P_3_<over>P_2_+P_3_</box>･<box>h_w_<over>3</"
      "box><right>)</box>P_A2_</math>");
  f.Empty();
  f.Line("土圧の作用位置");
  f.Line("　<math>Y_P_=<box>M_P1_+M_P2_<over>P_A_</box></math>");
  if (!horizontal) f.Line("　<math>X_P_=B-Y_P_･tanα</math>");
  PrnBlockClose(f);
}

// What the symbols of the method stand for.
void MethodSymbols(PrnFile& f, const CDocument& doc) {
  const std::string& unit = kForceUnit;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("ここに､ P<sub>A </sub>  ：主働土圧合力 (@/m)", {unit});
  f.Line("　　　　P<sub>AV</sub>  ：主働土圧合力の鉛直成分 (@/m)", {unit});
  f.Line("　　　　P<sub>AH</sub>  ：主働土圧合力の水平成分 (@/m)", {unit});
  f.Line("　　　　P<sub>A1</sub>  ：土圧作用面の上端から水位面までの主働土圧合力 (@/m)", {unit});
  f.Line("　　　　P<sub>A2</sub>  ：水位面から土圧作用面の下端までの主働土圧合力 (@/m)", {unit});
  f.Line("　　　　P<sub>1 </sub>  ：土圧作用面の上端での主働土圧 (@/m<sup>2</sup>)", {unit});
  f.Line("　　　　P<sub>2 </sub>  ：水位面での主働土圧 (@/m<sup>2</sup>)", {unit});
  f.Line("　　　　P<sub>3 </sub>  ：土圧作用面の下端での主働土圧 (@/m<sup>2</sup>)", {unit});
  f.Line("　　　　M<sub>P1</sub>  ：土圧作用面の上端から水位面までの土圧によるモーメント (@･m/m)",
         {unit});
  f.Line("　　　　M<sub>P2</sub>  ：水位面から土圧作用面の下端までの土圧によるモーメント (@･m/m)",
         {unit});
  f.Line("　　　　X<sub>P </sub>  ：主働土圧合力のX方向の作用位置 (m)");
  f.Line("　　　　Y<sub>P </sub>  ：主働土圧合力のY方向の作用位置 (m)");
  f.Line("　　　　B<sub>  </sub>　：つま先から土圧作用面の下端までの水平距離 (m)");
  f.Line("　　　　K<sub>A </sub>  ：主働土圧係数");
  f.Line("　　　　φ<sub>  </sub> ：裏込め土のせん断抵抗角 (度)");
  f.Line("　　　　δ<sub>  </sub> ：壁面摩擦角 (度)");
  f.Line("　　　　α<sub>  </sub> ：壁面が鉛直面となす角 (度)");
  f.Line("　　　　i<sub>  </sub>  ：地表面が水平面となす角 (度)");
  if (doc.bQuake != 0) {
    f.Line("　　　　θ<sub>  </sub> ：地震合成角 (度)　地震の影響を考慮しない場合はθ=0とする。");
    f.Line("　　　　　<sub>  </sub> 　θ = tan<sup>-1</sup>k<sub>H</sub>");
    f.Line("　　　　k<sub>H </sub>  ：設計水平震度");
  }
  f.Line("　　　　γ<sub>  </sub> ：裏込め土の湿潤重量 (@/m<sup>3</sup>)", {unit});
  f.Line("        γ'<sub>  </sub>：裏込め土の水中重量 (@/m<sup>3</sup>)", {unit});
  f.Line("　　　　q<sub>  </sub>  ：上載荷重 (@/m<sup>2</sup>)", {unit});
  f.Line("　　　　H<sub>  </sub>  ：壁高 (m)");
  if (IsMixed(doc.Wall())) {
    f.Line("　　　　hw<sub>  </sub> ：上部擁壁下面から水位面までの高さ (m)");
  } else {
    f.Line("　　　　hw<sub>  </sub> ：擁壁下面から水位面までの高さ (m)");
  }
  PrnBlockClose(f);
}

// The conversion of a strip surcharge to a uniform load.
void SurchargeMethod(PrnFile& f, const std::string& prefix, const std::string& folder) {
  const std::string& unit = kForceUnit;
  const std::string qd = PrnCopyFigure(f, prefix + "_QD", folder, "QD");
  PrnBlockOpen(f);
  f.Empty();
  f.Line(
      "上載荷重がある場合には、上載荷重をフリューリッヒの地盤応力の理論を応用し、擁壁背面位置からの"
      "等分布荷重として取り扱う。");
  f.Empty();
  PrnFigure(f, qd, 75);
  f.Line("<math>q_d_&sp;=&sp;Q･I_w_</math>");
  f.Empty();
  f.Line(
      "<math>I_w_=&sp;1＋(<box>X<over>H</box>)<sup>2</sup>－<box>2<over>π</box>{1＋(<box>X<over>H</"
      "box>)^2^}tan^-1^(<box>X<over>H</box>)－<box>2<over>π</box>(<box>X<over>H</box>)</math>");
  f.Empty();
  f.Line("ここに､ q<sub>d</sub> ：換算後の等分布荷重 (@/m<sup>2</sup>)", {unit});
  f.Line("　　　　Q<sub> </sub> ：上載荷重 (@/m<sup>2</sup>)", {unit});
  f.Line("　　　　I<sub>w</sub> ：台形荷重換算係数");
  f.Line("　　　　X<sub> </sub> ：上載荷重の壁背面からの載荷位置 (m)");
  f.Line("　　　　H<sub> </sub> ：壁高 (m)");
  PrnBlockClose(f);
}

// The conversion of a trapezoidal embankment to a uniform load.
void EmbankmentMethod(PrnFile& f, const std::string& prefix, const std::string& folder) {
  const std::string& unit = kForceUnit;
  const std::string qw = PrnCopyFigure(f, prefix + "_QW", folder, "QW");
  PrnBlockOpen(f);
  f.Empty();
  f.Line(
      "台形盛土の場合にはフリューリッヒの地盤応力の理論を応用し、盛土荷重を換算等分布荷重として考慮"
      "する。");
  f.Empty();
  PrnFigure(f, qw, 75);
  f.Line("<math>q_w_&sp;=&sp;γ･H_0_･I_w_</math>");
  f.Empty();
  f.Line("ここに､ q<sub>w</sub> ：盛土荷重の換算等分布荷重 (@/m<sup>2</sup>)", {unit});
  f.Line("　　　　γ<sub> </sub>：裏込め土の単位体積重量 (@/m<sup>3</sup>)", {unit});
  f.Line("　　　　H<sub>0</sub> ：盛土高 (m)");
  f.Line("　　　　I<sub>w</sub> ：台形荷重換算係数");
  f.Line("　　　　X<sub> </sub> ：仮想距離 (m)");
  f.Line(
      "　　　　 <sub> </sub> "
      "　<math>X&nbsp;=&nbsp;X<sub>1</sub>+<box>1<over>2</box>X<sub>2</sub></math>");
  f.Line("　　　　H<sub> </sub> ：壁高 (m)");
  PrnBlockClose(f);
}

}  // namespace

void PrnDoatsuCoulomb(PrnFile& f, const CDocument& doc, const std::string& folder) {
  const std::string prefix = PrnWallPrefix(doc.Wall());
  const std::string coulomb = PrnCopyFigure(f, prefix + "_COULOMB", folder, "COULOMB");
  PrnDoatsuMethodOpen(f, doc, "土圧はクーロン公式により算出する。");
  f.Empty();
  PrnFigure(f, coulomb, 75);
  PrnBlockClose(f);

  CoefficientMethod(f, doc);
  PressureMethod(f, doc);
  MethodSymbols(f, doc);
  SurchargeMethod(f, prefix, folder);
  if (doc.Backfill() == BackfillSurface::kTrapezoid) EmbankmentMethod(f, prefix, folder);
}

namespace {

struct StripLoad {
  const char* name;
  double X;
  double Q;
};

// The strip surcharges of case i the conversion lists, in its order
// (kConvertedSurchargeOrder): considered by the document (Considered) and
// acting in the case (Acts).
std::vector<StripLoad> StripLoads(const CDocument& doc, int32_t i) {
  std::vector<StripLoad> loads;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  if (!k) return loads;
  for (const int16_t kind : kConvertedSurchargeOrder) {
    const Surcharge& s = SurchargeOf(kind);
    if (Considered(doc.*s.docSwitch) && Acts((*k).*s.caseSwitch))
      loads.push_back({s.name, doc.*s.pos, doc.*s.load});
  }
  return loads;
}

// The surcharges of case i converted over the face of the stored result r.
void SurchargeTable(PrnFile& f, const CDocument& doc, int32_t i, const CAntRes& r) {
  const double H = r.Ep.H;
  const std::string& unit = kForceUnit;
  const bool trapezoid = doc.Backfill() == BackfillSurface::kTrapezoid;
  const double H0 = trapezoid ? doc.UraH0 : 0.0;
  const std::vector<StripLoad> loads = StripLoads(doc, i);
  const int16_t n = static_cast<int16_t>(loads.size());
  f.Empty();
  f.Line("上載荷重の換算等分布荷重");
  f.Empty();
  f.Line("　　擁壁高　H<sub> </sub> = ##.### (m)", {H});
  if (trapezoid) {
    f.Empty();
    f.Line("　　盛土高　H<sub>0</sub> = ##.### (m)", {doc.UraH0});
  }
  f.Line("<INDENT NO=2>");
  f.Line("<TABLE ROW=##, COL=6>", {static_cast<int16_t>(n + 3)});
  f.Line("<COLWIDTH=12, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH= 8, SCOL=1, ECOL=4>");
  f.Line("<COLWIDTH=20, SCOL=5, ECOL=5>");
  f.Line("<HEADER>");
  f.Line("<TL=9, SROW=0, SCOL=0, EROW=1, ECOL=0>");
  f.Line("<TL=9, SROW=0, SCOL=1, EROW=1, ECOL=1>");
  f.Line("<TL=9, SROW=0, SCOL=2, EROW=1, ECOL=2>");
  f.Line("<TL=9, SROW=0, SCOL=3, EROW=1, ECOL=3>");
  f.Line("<TL=9, SROW=0, SCOL=4, EROW=1, ECOL=4>");
  f.Line("<TL=9, SROW=0, SCOL=5, EROW=1, ECOL=5>");
  f.Line("<TD SROW=0, SCOL=0, EROW=1, ECOL=0>名称</TD>");
  f.Line("<TD SROW=0, SCOL=1>X</TD>");
  f.Line("<TD SROW=1, SCOL=1>(m)</TD>");
  f.Line("<TD SROW=0, SCOL=2>Q</TD>");
  f.Line("<TD SROW=1, SCOL=2>(@/m<sup>2</sup>)</TD>", {unit});
  f.Line("<TD SROW=0, SCOL=3, EROW=1, ECOL=3>Iw</TD>");
  f.Line("<TD SROW=0, SCOL=4>q<sub>d</sub></TD>");
  f.Line("<TD SROW=1, SCOL=4>(@/m<sup>2</sup>)</TD>", {unit});
  f.Line("<TD SROW=0, SCOL=5, EROW=1, ECOL=5, VALIGN=MIDDLE>備　考</TD>");
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  f.Line("<TL=11, SROW=2, SCOL=0, EROW=##, ECOL=5>", {static_cast<int16_t>(n + 1)});
  for (int16_t j = 0; j < n; ++j) {
    const StripLoad& l = loads[static_cast<size_t>(j)];
    const int16_t r = static_cast<int16_t>(j + 2);
    const double iw = JyousaiCoef(l.X, H);
    f.Line("<TD SROW=##, SCOL=0, HALIGN=LEFT> @</TD>", {r, l.name});
    f.Line("<TD SROW=##, SCOL=1>##.###</TD>", {r, l.X});
    f.Line("<TD SROW=##, SCOL=2>###.##</TD>", {r, l.Q});
    f.Line("<TD SROW=##, SCOL=3>##.####</TD>", {r, iw});
    if (H + H0 > l.X) {
      f.Line("<TD SROW=##, SCOL=4>##.##</TD>", {r, iw * l.Q});
    } else {
      f.Line("<TD SROW=##, SCOL=4>##.##</TD>", {r, 0});
      f.Line("<TD SROW=##, SCOL=5>X≧(H+H<sub>0</sub>)のため0.00</TD>", {r});
    }
  }
  const int16_t sum = static_cast<int16_t>(n + 2);
  f.Line("</LOOP>");
  f.Line("<FOOTER>");
  f.Line("<TL=11, SROW=##, SCOL=0, EROW=##, ECOL=5>", {sum, sum});
  f.Line("<TD SROW=##, SCOL=0>Σ</TD>", {sum});
  f.Line("<TD SROW=##, SCOL=4>##.##</TD>", {sum, r.Ep.Qd});
  f.Line("</FOOTER>");
  f.Line("</TABLE>");
  PrnBlockClose(f);
  PrnBlockOpen(f);
}

// The case's coefficient, pressure diagram and thrust, after the conversion
// of the trapezoidal embankment over the face of `embankment` where there is
// one: their numbers in one group.
void CoulombPressure(PrnFile& f, const CDocument& doc, int32_t i, const CAntRes* embankment);

// The trapezoidal embankment's conversion over the face of the stored
// result r in numbers: I_w of X and H (kDiagramInput, arctan in radians),
// itself kIw, and q_w of kDiagramInput, as the pressure at the face's top
// takes it.
struct ConversionLines {
  PrintedFormula iw, qw;
};
ConversionLines ConversionLinesOf(const CDocument& doc, const CAntRes& r) {
  const double X = r.Ep.UraXw, H = r.Ep.H;
  const double iw = JyousaiCoef(X, H);
  const FormulaOperand x{X, kDiagramInput}, h{H, kDiagramInput};
  return {
      {"1+(##.###/##.###)^2^-<box>2<over>π</box>×{1+(##.###/##.###)^2^}×tan^-1^(##.###/"
       "##.###)\n-<box>2<over>π</box>×(##.###/##.###)",
       {x, h, x, h, x, h, x, h},
       {iw, "##.####", kIw},
       {.degrees = true, .inverseDegrees = false}},
      {"##.##×#.###×#.####", {doc.Gamb, doc.UraH0, {iw, kIw}}, {r.Ep.Qw, "##.##", kDiagramInput}}};
}

// The trapezoidal embankment converted over the face of the stored result
// r, its lines `c` with the decimals `e` of the case's group.
void EmbankmentConversion(PrnFile& f, const CDocument& doc, const CAntRes& r,
                          const ConversionLines& c, AddedDecimals e) {
  const double X = r.Ep.UraXw;
  f.Line("<indent no=1>");
  f.Line("換算盛土荷重");
  f.Empty();
  f.Line("　　盛土高");
  f.Line("　　　<math>H_0_=##.### (m)</math>", {doc.UraH0});
  f.Empty();
  f.Line("　　仮想距離");
  // X as the lines of I_w print it.
  const std::string x =
      KeepsMask(X, "##.###") ? "##.###" : MaskWithAdded("##.###", AddedOf(e, kDiagramInput));
  f.Line("　　　<math>X=X_1_+<box>1<over>2</box>X_2_=##.###+<box>##.###<over>2</box>=" + x +
             "&nbsp;(m)</math>",
         {doc.UraX1, doc.UraX2, X});
  f.Empty();
  f.Line("　　等分布荷重換算係数");
  f.Line(
      "   　 "
      "<math>I_w_=1+(X/H)<sup>2</sup>-<box>2<over>π</box>{1+(X/H)^2^}tan^-1^(X/H)-<box>2<over>π</"
      "box>(X/H)</math>");
  f.Empty();
  f.Line("　　　  <math>=" + c.iw.Part(0, e) + "</math>", c.iw.PartValues(0));
  f.Empty();
  f.Line("　　　　　　　　　　　　　　　　<math>" + c.iw.Part(1, e) + "</math>",
         c.iw.PartValues(1));
  f.Empty();
  f.Line("　　　  <math>=" + c.iw.ResultMask(e) + "</math>" + CannotShowNote(c.iw, e),
         {c.iw.Result()});
  f.Empty();
  f.Line("　　換算等分布荷重");
  f.Line("　　　<math>q_w_=γ･H_0_･I_w_=" + c.qw.Text(e) + "</math>", c.qw.OperandValues());
  f.Empty();
  f.Line("　　　  <math>=" + c.qw.ResultMask(e) + " (@/m^2^)</math>" + CannotShowNote(c.qw, e),
         {c.qw.Result(), kForceUnit});
  if (r.Ep.steepEmbankment) {
    f.Empty();
    PrnSteepEmbankmentSlope(f, doc, *r.Ep.steepEmbankment, r.Ep.state != 0 ? r.Ep.thetaRad : 0.0);
  }
  PrnBlockClose(f);
  PrnBlockOpen(f);
}

}  // namespace

void PrnDoatsuCoulombCase(PrnFile& f, const CDocument& doc, int32_t i,
                          const std::string& /*folder*/) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(0, i);
  const bool formed = r && r->Ep.formed;
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnCaseHeading(f, doc, i, 3);
  PrnQuakeNote(f, doc, i);
  if (r && !formed && !r->Ep.reason.empty()) {
    // It failed before the formula had a face: no term of it to set out.
    f.Empty();
    return PrnWedgeCaseUnexplained(f, *r);
  }
  if (formed && r->Ep.Qd > 0) SurchargeTable(f, doc, i, *r);
  const bool trapezoid = formed && doc.Backfill() == BackfillSurface::kTrapezoid;
  CoulombPressure(f, doc, i, trapezoid ? r.get() : nullptr);
}

namespace {

// "i＞" and the bound's name as a note says it: the section prints i and the
// angles with two decimals; where those print i and the bound alike (30.0007
// against 30), the note gives both with as many decimals as show i above it.
std::string SlopeAbove(double i, double bound, const std::string& name) {
  const int decimals = DecimalsApart(i, bound, 2);
  if (decimals == 2) return "i＞" + name;
  const std::string pattern = DecimalPattern(decimals);
  return "i＞" + name + "（i = " + FormatPattern(i, pattern) + "°、" + name + " = " +
         FormatPattern(bound, pattern) + "°）";
}

std::string SlopeAbovePhi(double i, double phi) { return SlopeAbove(i, phi, "φ"); }

// The coefficient's lines in numbers: K_A and, where sin(φ − i − θ) is not
// taken as 0, A; the angles (two decimals) and A (four) take as many added
// decimals as give both from the printed numbers (a slope i just under
// φ − θ, whose sin(φ − i − θ) the angles' rounding moves by more than 1 %),
// each of a kind of its own: a result's decimals and its operands' grow
// apart. K_A prints with `kaMask`, as the pressure diagram's lines print it
// (a chain through K_A would tie the angles to the pressures' decimals).
// Angles in degrees, α signed, printed as its sign word and magnitude; θ 0
// in the normal state, whose lines have no θ.
struct CoefficientLines {
  PrintedFormula Ka, A;
  AddedDecimals added;
};
// The coefficient's angles (degrees) as operands of kAngle, α also as the
// magnitude its sign word is printed before.
struct AngleOperands {
  FormulaOperand phi, d, i, a, absA, th;
};
AngleOperands AngleOperandsOf(double phi, double d, double i, double a, double th) {
  auto angle = [](double v) { return FormulaOperand{v, kAngle}; };
  return {angle(phi), angle(d), angle(i), angle(a), angle(std::fabs(a)), angle(th)};
}

CoefficientLines CoefficientLinesOf(double phi, double d, double i, double a, double th, double A,
                                    double Ka, bool seismic, bool zeroA,
                                    const std::string& kaMask) {
  const std::string sign = PrnSign(a, true);
  const AngleOperands g = AngleOperandsOf(phi, d, i, a, th);
  const FormulaOperand root{A, kRootA};
  const FormulaResult ka{Ka, kaMask};
  const FormulaResult a4{A, "##.####", kRootA};
  CoefficientLines l{
      seismic ? PrintedFormula("<box>cos^2^(##.## @ ##.##-##.##)<over>cos##.##×cos^2^##.##×"
                               "cos(##.##+##.##+##.##)×(1+##.####)^2^</box>",
                               {g.phi, sign, g.absA, g.th, g.th, g.a, g.a, g.d, g.th, root}, ka)
              : PrintedFormula("<box>cos^2^(##.## @ ##.##)<over>cos^2^##.##×cos(##.##+##.##)×"
                               "(1+##.####)^2^</box>",
                               {g.phi, sign, g.absA, g.a, g.a, g.d, root}, ka),
      seismic ? PrintedFormula("<sqrt><box>sin(##.##+##.##)×sin(##.##-##.##-##.##)<over>"
                               "cos(##.##+##.##+##.##)×cos(##.##-##.##)</box></sqrt>",
                               {g.phi, g.d, g.phi, g.i, g.th, g.a, g.d, g.th, g.a, g.i}, a4)
              : PrintedFormula("<sqrt><box>sin(##.##+##.##)×sin(##.##-##.##)<over>"
                               "cos(##.##+##.##)×cos(##.##-##.##)</box></sqrt>",
                               {g.phi, g.d, g.phi, g.i, g.a, g.d, g.a, g.i}, a4),
      {}};
  FormulaGroup group = {l.Ka};
  if (!zeroA) group.push_back(l.A);
  l.added = FormulaDecimalsOr(group);
  return l;
}

// The line of A where sin(φ − i − θ) is taken as 0 (its value printed
// after it, 0.0000).
PrintedFormula ZeroALine(double phi, double d, double i, double a, double th, bool seismic) {
  const AngleOperands g = AngleOperandsOf(phi, d, i, a, th);
  if (seismic) {
    return {
        "<sqrt><box>sin(##.##+##.##)×0.0000<over>cos(##.##+##.##+##.##)×cos(##.##-##.##)</box>"
        "</sqrt>",
        {g.phi, g.d, g.a, g.d, g.th, g.a, g.i},
        {0, "#.####"}};
  }
  return {"<sqrt><box>sin(##.##+##.##)×0.0000<over>cos(##.##+##.##)×cos(##.##-##.##)</box></sqrt>",
          {g.phi, g.d, g.a, g.d, g.a, g.i},
          {0, "#.####"}};
}

// The coefficient with the terms of the record t (TermsOf), K_A printed with
// `kaMask`: the decimals its lines take.
AddedDecimals Coefficient(PrnFile& f, const CDocument& doc, const CAntRes& t,
                          const CoulombPressures& p, double Ka, const std::string& kaMask) {
  const EpRecord& e = t.Ep;
  const double phi = doc.Fai, d = e.deltaKaDeg, iDeg = t.Ep.UraBetaDeg;
  const double a = e.alphaRad * kCalcRadToDeg, th = e.thetaRad * kCalcRadToDeg;
  const bool seismic = e.state != 0;
  const CoefficientLines l =
      CoefficientLinesOf(phi, d, iDeg, a, seismic ? th : 0, p.A, Ka, seismic, p.zeroA, kaMask);
  f.Line("<indent no=0.5>");
  f.Empty();
  f.Line("土圧係数");
  f.Empty();
  const bool deltaIsPhi = e.deltaKaDeg != e.deltaDeg;
  auto deltaNote = [&] {
    if (deltaIsPhi) f.Line("　　　　" + SlopeAbovePhi(iDeg, phi) + "のため、δ=φとする。");
  };
  // Beyond phi, and in the seismic state beyond phi - theta, the coefficient
  // no longer follows the slope: said, as the trial wedge would give far more.
  auto slopeNote = [&](const char* indent) {
    const std::string above = CoulombSlopeBeyondPhi(phi, iDeg) ? SlopeAbovePhi(iDeg, phi)
                              : e.state != 0 ? SlopeAbove(iDeg, phi - th, "φ－θ")
                                             : "";
    if (above.empty()) return;
    f.Empty();
    f.Line(std::string(indent) + above +
           "のため、土圧係数は地表面の勾配 i によらず一定となり、勾配が急になっても大きく"
           "ならない。");
  };
  const std::string kaSymbols =
      seismic
          ? "　　<math>K_A_=<box>cos^2^(φ－α－θ)<over>cosθcos^2^αcos(α＋δ＋θ)･(1+A)^2^</box></math>"
          : "　　<math>K_A_=<box>cos^2^(φ－α)<over>cos^2^αcos(α＋δ)･(1+A)^2^</box></math>";
  const std::string aSymbols =
      seismic
          ? "　　　　　<math>A=<sqrt><box>sin(φ＋δ)sin(φ－i－θ)<over>cos(α＋δ＋θ)cos(α－i)</box></"
            "sqrt></math>"
          : "　　　　<math>A=<sqrt><box>sin(φ＋δ)sin(φ－i)<over>cos(α＋δ)cos(α－i)</box></sqrt></"
            "math>";
  const std::string aNumbers = seismic ? "　　　　   <math>=" : "　　　　 <math>=";
  f.Line(kaSymbols);
  f.Empty();
  f.Line("　　  <math>=" + l.Ka.Text(l.added) + "=" + l.Ka.ResultMask(l.added) + "</math>" +
             CannotShowNote(l.Ka, l.added),
         l.Ka.Values());
  deltaNote();
  f.Empty();
  if (!p.zeroA) {
    f.Line(aSymbols);
    f.Empty();
    f.Line(aNumbers + l.A.Text(l.added) + "=" + l.A.ResultMask(l.added) + "</math>" +
               CannotShowNote(l.A, l.added),
           l.A.Values());
  } else {
    f.Line(seismic ? "　　　　φ－i－θ&lt;0のため、sin(φ－i－θ)=0とする。"
                   : "　　　φ－i&lt;0のため、sin(φ－i)=0とする。");
    slopeNote(seismic ? "　　　　" : "　　　");
    f.Empty();
    f.Line(aSymbols);
    f.Empty();
    const PrintedFormula zero = ZeroALine(phi, d, iDeg, a, th, seismic);
    f.Line(aNumbers + zero.Text(l.added) + "=0.0000</math>", zero.OperandValues());
  }
  PrnBlockClose(f);
  return l.added;
}

// The components of the face's thrust P (a and delta in degrees): none
// vertical where the run took the pressure wholly horizontal; the upper wall
// of a mixed wall hands its own components down to the lower wall.
void CaseComponents(PrnFile& f, const CDocument& doc, const EpThrust& P, double a, double delta,
                    bool horizontal, const std::string& thrustMask, int leastAngle) {
  const std::string& unit = kForceUnit;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("主働土圧合力の鉛直及び水平成分");
  const ThrustComponents c =
      ThrustComponentsOf(P.Pa, a, delta, P.Pav, P.Pah, thrustMask, "##.##", leastAngle);
  auto components = [&] {
    f.Line("　　<math>P_AV_=P_A_･sin(α＋δ)=" + c.vertical.Text(c.added) + "=" +
               c.vertical.ResultMask() + " (@/m)</math>" + CannotShowNote(c.vertical, c.added),
           c.vertical.Values({unit}));
    f.Line("　　<math>P_AH_=P_A_･cos(α＋δ)=" + c.horizontal.Text(c.added) + "=" +
               c.horizontal.ResultMask() + " (@/m)</math>" + CannotShowNote(c.horizontal, c.added),
           c.horizontal.Values({unit}));
  };
  if (horizontal) {
    f.Line("　　<math>P_AV_=0.00 (@/m)</math>", {unit});
    f.Line("　　<math>P_AH_=P_A_=" + thrustMask + " (@/m)</math>", {P.Pa, unit});
  } else {
    components();
  }
  if (IsMixed(doc.Wall())) {
    f.Empty();
    f.Line("下部擁壁へ作用する土圧の鉛直及び水平分力");
    components();
  }
  PrnBlockClose(f);
}

}  // namespace

void PrnSteepEmbankmentSlope(PrnFile& f, const CDocument& doc, const SteepEmbankment& s,
                             double theta) {
  // As many decimals as show the slope steeper than its bound.
  const std::string deg = DigitMask(2, DecimalsApart(s.slopeDeg, s.boundDeg, 2));
  f.Line("　　盛土の法面勾配　tanβ = H<sub>0</sub>／X<sub>2</sub> = ##.###／##.### = #.####　β = " +
             deg + "°",
         {doc.UraH0, doc.UraX2, doc.UraH0 / doc.UraX2, s.slopeDeg});
  const std::string steeper = "° より急なため、土くさびのすべり面は";
  if (theta != 0) {
    f.Line("　　β が φ－θ = " + deg + "－" + deg + " = " + deg + steeper,
           {doc.Fai, theta * kCalcRadToDeg, s.boundDeg});
  } else {
    f.Line("　　β が φ = " + deg + steeper, {s.boundDeg});
  }
  f.Line("　　盛土の法面の下を通り、盛土荷重を換算等分布荷重とする方法は成り立たない。");
}

void PrnSteepEmbankmentWedge(PrnFile& f, const SteepEmbankment& s, double theta,
                             const std::string& face, const std::string& name) {
  f.Line(std::string("　　盛土の法面勾配 β が ") + (theta != 0 ? "φ－θ" : "φ") +
         " より急なため、上記の " + name + " は成り立たない。");
  const std::string wedge = "　　同じ" + face + "に試行くさび法で求めた土圧";
  if (s.wedgePa) {
    f.Line(wedge + "は、ω<SUB>A</SUB> = ##.##° の時に最大となり、", {s.wedgeOmegaDeg});
    f.Line("　　" + name + " = ##.## (@/m) である。", {*s.wedgePa, kForceUnit});
  } else {
    f.Line(wedge + "は求まらない。");
  }
}

void PrnEmbankmentLoadLegend(PrnFile& f, const CDocument& doc, const std::string& indent) {
  const std::string line =
      indent + "ここに､ q<sub>w</sub> ：盛土荷重の換算等分布荷重 (@/m<sup>2</sup>)";
  f.Line(doc.Backfill() == BackfillSurface::kTrapezoid ? line : line + "　台形盛土がないため 0",
         {kForceUnit});
}

bool PressurePrintsZero(double v) { return ComparePrinted(v, 0, 2) == PrintedRelation::kEqual; }

void PrnCoulombMoment(PrnFile& f, const CoulombMomentLines& lines, const PrintedFormula& numbers,
                      double top, double bottom, std::optional<AddedDecimals> added) {
  if (PressurePrintsZero(top) && PressurePrintsZero(bottom)) {
    f.Line(lines.indent + "<math>" + lines.name + "=##.## (@･m/m)</math>　(" + lines.pressures +
               " が表の桁で 0.00 のため)",
           {numbers.Result(), kForceUnit});
    return;
  }
  f.Line(lines.formula);
  const AddedDecimals e = added.value_or(FormulaDecimalsOr({numbers}));
  f.Line(lines.numbers + numbers.Text(e) + "</math>", numbers.OperandValues());
  if (!added) {
    f.Line(lines.value + CannotShowNote(numbers, e), {numbers.Result(), kForceUnit});
    return;
  }
  f.Line(lines.numbers + numbers.ResultMask(e) + " (@･m/m)</math>" + CannotShowNote(numbers, e),
         {numbers.Result(), kForceUnit});
}

PrintedFormula PressureMomentFormula(double top, double bottom, double h, double low, double P,
                                     double M, bool withLow, MomentDigits digits) {
  const std::string ratio = "<box>(<left><box>2×##.##+##.##<over>##.##+##.##</box>×";
  const FormulaOperand t{top, digits.pressure}, b{bottom, digits.pressure};
  const FormulaOperand hh{h, digits.length}, l{low, digits.length}, p{P, digits.thrust};
  const FormulaResult m{M, "##.##", digits.moment};
  if (withLow) {
    return {ratio + "<box>#.###-#.###<over>3</box>+#.###<right>)</box>×##.##",
            {t, b, t, b, hh, l, l, p},
            m};
  }
  return {ratio + "<box>#.###<over>3</box><right>)</box>×##.##", {t, b, t, b, hh, p}, m};
}

void PrnCoulombArmAlone(PrnFile& f, const std::string& name, const std::string& resultant,
                        const std::string& foot, double Pa, double Y) {
  if (Pa == 0) {
    f.Line("　<math>" + name + "=#.### (m)</math>　" + foot + "にとる (" + resultant +
               " = 0 のため)。",
           {Y});
    return;
  }
  f.Line("　<math>" + name + "=#.### (m)</math>　土圧分布の図心の高さをとる (" + resultant +
             " が表の桁で 0.00 となり、(M<sub>P1</sub>＋M<sub>P2</sub>)／" + resultant +
             " を表の値では示せないため)。",
         {Y});
}

namespace {

// The diagram's lines in numbers (p of CoulombPressuresOf, over the face of
// height H with the water hw): the pressures and resultants with two
// decimals, Ka four, γ two, H and hw three, with the added decimals that give
// each line's result, one chain whose every number prints alike wherever it
// stands: K_A, the loads and the depths kDiagramInput, the pressures
// kPressure, the resultants PA1 and PA2 kPartThrust, PA kThrust and the
// moments of the parts about the face's lower end kMoment (a line's result
// and the numbers it is worked from take decimals apart, or the decimals of
// a chain run away together). A moment of a part without pressure and Y_P over a PA
// that prints 0.00 print their values alone, outside the group.
struct DiagramLines {
  PrintedFormula P1, P2, P3, PA1, PA2, PA, MP1, MP2, YP;
  FormulaGroup group;
};
DiagramLines DiagramLinesOf(double Ka, double qd, double qw, double gam, double gamd, double H,
                            double hw, const CoulombPressures& p, double Pa) {
  auto pressure = [](double v) { return FormulaResult{v, "##.##", kPressure}; };
  auto thrust = [](double v) { return FormulaResult{v, "##.##", kPartThrust}; };
  const MomentDigits m{kPressure, kDiagramInput, kPartThrust, kMoment};
  DiagramLines d{
      {"##.####×(##.##+##.##)",
       {{Ka, kDiagramInput}, {qd, kDiagramInput}, {qw, kDiagramInput}},
       pressure(p.P1)},
      {"##.##+##.####×##.##×(##.###－##.###)",
       {{p.P1, kPressure},
        {Ka, kDiagramInput},
        {gam, kDiagramInput},
        {H, kDiagramInput},
        {hw, kDiagramInput}},
       pressure(p.P2)},
      {"##.##+##.####×##.##×##.###",
       {{p.P2, kPressure}, {Ka, kDiagramInput}, {gamd, kDiagramInput}, {hw, kDiagramInput}},
       pressure(p.P3)},
      {"<box>1<over>2</box>×(##.##＋##.##)×(##.###-##.###)",
       {{p.P1, kPressure}, {p.P2, kPressure}, {H, kDiagramInput}, {hw, kDiagramInput}},
       thrust(p.PA1)},
      {"<box>1<over>2</box>×(##.##＋##.##)×##.###",
       {{p.P2, kPressure}, {p.P3, kPressure}, {hw, kDiagramInput}},
       thrust(p.PA2)},
      {"##.##＋##.##", {{p.PA1, kPartThrust}, {p.PA2, kPartThrust}}, {Pa, "##.##", kThrust}},
      PressureMomentFormula(p.P1, p.P2, H, hw, p.PA1, p.MP1, true, m),
      PressureMomentFormula(p.P2, p.P3, hw, 0, p.PA2, p.MP2, false, m),
      {"<box>##.##+##.##<over>##.##</box>",
       {{p.MP1, kMoment}, {p.MP2, kMoment}, {Pa, kThrust}},
       {p.Yp, "#.###"}},
      {}};
  FormulaGroup group = {d.P1, d.P2, d.P3, d.PA1, d.PA2, d.PA};
  const bool part1 = p.MP1 > 0 && !(PressurePrintsZero(p.P1) && PressurePrintsZero(p.P2));
  const bool part2 = p.MP2 > 0 && !(PressurePrintsZero(p.P2) && PressurePrintsZero(p.P3));
  if (part1) group.push_back(d.MP1);
  if (part2) group.push_back(d.MP2);
  if (!PressurePrintsZero(Pa)) group.push_back(d.YP);
  d.group = group;
  return d;
}

void CaseMoments(PrnFile& f, const CoulombPressures& p, const DiagramLines& d, AddedDecimals e) {
  const std::string& unit = kForceUnit;
  const std::string numbers = "　　  <math>=", value = "　　  <math>=##.## (@･m/m)</math>";
  PrnBlockOpen(f);
  f.Empty();
  f.Line("土圧作用面の上端から水位面までの土圧によるモーメント");
  if (p.MP1 > 0) {
    PrnCoulombMoment(
        f,
        {"　　", "M_P1_", "P<sub>1</sub>＋P<sub>2</sub>",
         "　　<math>M_P1_=<box>(<left><box>2･P_1_+P_2_<over>P_1_+P_2_</box>･<box>H-h_w_<over>3</"
         "box>+h_w_<right>)</box>P_A1_</math>",
         numbers, value},
        d.MP1, p.P1, p.P2, e);
  } else {
    f.Line("　　<math>M_P1_=0 (@･m/m)</math>", {unit});
  }
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("水位面から土圧作用面の下端までの土圧によるモーメント");
  if (p.MP2 > 0) {
    PrnCoulombMoment(
        f,
        {"　　", "M_P2_", "P<sub>2</sub>＋P<sub>3</sub>",
         "　　<math>M_P2_=<box>(<left><box>2･P_2_+P_3_<over>P_2_+P_3_</box>･<box>h_w_<over>3</"
         "box><right>)</box>P_A2_</math>",
         numbers, value},
        d.MP2, p.P2, p.P3, e);
  } else {
    f.Line("　　<math>M_P2_=0 (@･m/m)</math>", {unit});
  }
  PrnBlockClose(f);
}

void CoulombPressure(PrnFile& f, const CDocument& doc, int32_t i, const CAntRes* embankment) {
  const std::shared_ptr<CAntRes> stored = doc.AntRes(0, i);
  const CAntRes& r = *stored;
  // The face's own thrust, also where a second slip plane takes the case.
  const EpThrust& P = r.FaceThrust();
  const CAntRes none;
  const CAntRes& t = TermsOf(r, none);
  const std::string& unit = kForceUnit;
  const bool horizontal = CaseEpChoice(doc, 0, i).horizontal;
  const CoulombPressures p = CoulombPressuresOf(doc, i);
  const double Ka = r.Ep.Ka, H = t.Ep.H, hw = t.Ep.hw;
  const double a = t.Ep.alphaRad * kCalcRadToDeg, delta = t.Ep.deltaDeg;
  const DiagramLines d = DiagramLinesOf(Ka, t.Ep.Qd, t.Ep.Qw, doc.Gamb, doc.Gambd, H, hw, p, P.Pa);
  std::optional<ConversionLines> c;
  FormulaGroup group = d.group;
  if (embankment) {
    c = ConversionLinesOf(doc, *embankment);
    group.insert(group.end(), {c->iw, c->qw});
  }
  const AddedDecimals e = FormulaDecimalsOr(group);
  if (c) EmbankmentConversion(f, doc, *embankment, *c, e);
  // K_A as the diagram's lines print it; the angles and A with the decimals
  // that give it.
  const std::string kaMask =
      KeepsMask(Ka, "#.####") ? "#.####" : MaskWithAdded("#.####", AddedOf(e, kDiagramInput));
  const AddedDecimals angles = Coefficient(f, doc, t, p, Ka, kaMask);
  // Each block with what follows its result (`after`).
  auto block = [&](const char* title, const char* formula, const PrintedFormula& x,
                   const char* unitText, const std::function<void()>& after = {}) {
    PrnBlockOpen(f);
    f.Empty();
    f.Line(title);
    f.Line(formula);
    f.Line("　　<math>&nbsp;&nbsp;&nbsp;=" + x.Text(e) + "</math>", x.OperandValues());
    f.Line("　　<math>&nbsp;&nbsp;&nbsp;=" + x.ResultMask(e) + "&nbsp;(" + unitText + ")</math>" +
               CannotShowNote(x, e),
           {x.Result(), unit});
    if (after) after();
    PrnBlockClose(f);
  };
  const char* perArea = "@/m^2^";
  const char* perLength = "@/m";
  block("土圧作用面の上端での土圧", "　　<math>P_1_=K_A_･(q_d_+q_w_)</math>", d.P1, perArea,
        [&] { PrnEmbankmentLoadLegend(f, doc, "　　"); });
  block("水位面での土圧", "　　<math>P_2_=P_1_+K_A_･γ･(H－h_w_)</math>", d.P2, perArea);
  block("土圧作用面の下端での土圧", "　　<math>P_3_=P_2_+K_A_･γ'･h_w_</math>", d.P3, perArea);
  block("土圧作用面の上端から水位面までの土圧合力",
        "　　<math>P_A1_=<box>1<over>2</box>(P_1_+P_2_)(H-h_w_)</math>", d.PA1, perLength);
  block("水位面から土圧作用面の下端までの土圧合力",
        "　　<math>P_A2_=<box>1<over>2</box>(P_2_+P_3_)h_w_</math>", d.PA2, perLength);
  block("土圧合力", "　　<math>P_A_=P_A1_+P_A2_</math>", d.PA, perLength, [&] {
    const double theta = t.Ep.state != 0 ? t.Ep.thetaRad : 0.0;
    if (t.Ep.steepEmbankment)
      PrnSteepEmbankmentWedge(f, *t.Ep.steepEmbankment, theta, "壁背面", "P<sub>A</sub>");
  });

  // P_A and the angles as the lines above print them.
  CaseComponents(f, doc, P, a, delta, horizontal,
                 MaskWithAdded("##.##", d.PA.ResultDecimals(e) - 2), AddedOf(angles, kAngle));

  CaseMoments(f, p, d, e);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("土圧の作用位置");
  if (PressurePrintsZero(P.Pa)) {
    PrnCoulombArmAlone(f, "Y_P_", "P<sub>A</sub>", "土圧作用面の下端", P.Pa, p.Yp);
  } else {
    // The moments and P_A as their lines print them.
    f.Line("　<math>Y_P_=<box>M_P1_+M_P2_<over>P_A_</box>=" + d.YP.Text(e) + "=" +
               d.YP.ResultMask(e) + " (m)</math>" + CannotShowNote(d.YP, e),
           d.YP.Values());
  }
  if (!horizontal) {
    // Y_P as its line prints it, α at least so.
    const PrintedFormula x = PointFormula(p.B, P.Pay, a, P.Pax, "#.###", true);
    const AddedDecimals xe = FormulaDecimalsOr({x}, AddedOf(angles, kAngle));
    f.Line("　<math>X_P_=B-Y_P_･tanα=" + x.Text(xe) + "=" + x.ResultMask(xe) + " (m)</math>" +
               CannotShowNote(x, xe),
           x.Values());
  }
  PrnBlockClose(f);
}

}  // namespace

void PrnDoatsuCoulombPressure(PrnFile& f, const CDocument& doc, int32_t i) {
  CoulombPressure(f, doc, i, nullptr);
}

}  // namespace norva
