#include "report/bearing/prn_siji_qa.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "calc/stability/bearing.h"
#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/printed_relation.h"
#include "report/bearing/no_value_causes.h"
#include "report/bearing/prn_jiban_common.h"
#include "report/bearing/prn_siji_common.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

void Opening(PrnFile& f, const CDocument& doc) {
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "地盤支持に対する検討");
  PrnHeading(f, doc, 3, "計算方法");
}

// The closed forms of the factors found by the search over the velocity
// field's angle ω (large-block guideline only).
void ClosedForms(PrnFile& f) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line("支持力係数は次式のωを変化させ、q<sub>d</sub>が最小値となる時の値とする。");
  f.Empty();
  f.Line(
      "<math>Nc = <box>cosφ<over>X</box><box>{<left><box>sinω<over>sinε</box>＋<box>1<over>sinφ"
      "</box><box>(<left>е^2λtanφ^－1<right>)</box>＋<box>sinζ<over>sinη</box>е^2λtanφ^<right>}"
      "</box></math>");
  f.Line("<math>Nq = <box>sinΨcosζ<over>Xsinη</box>е^2λtanφ^</math>");
  f.Line(
      "<math>Nγ = <box>sinε<over>Xsinρ</box><box>[<left><box>sinφsinζcosζ<over>sinη</box>"
      "е^3λtanφ^－<box>sinωsinρsin(ε－φ)<over>sinε</box></box></math>");
  f.Line(
      "　　　　　　<math><box>－<box>е^3λtanφ^<box>{<left>sin(ω＋λ)＋3tanφcos(ω＋λ)<right>}"
      "</box>－sinω－3tanφcosω<over>9tan^2^φ＋1</box><right>]</box></math>");
  f.Empty();
  f.Line(
      "　<math>X = <box>sinρ<over>sinε</box><box>{<left>sin(ε－φ)＋tanθcos(ε－φ)<right>}"
      "</box></math>");
  f.Line("　<math>ρ = <box>π<over>2</box>－φ,　Ψ = <box>π<over>2</box>＋φ,　ε = π－(ω＋ρ)</math>");
  f.Line(
      "　<math>ζ = η = <box>π<over>4</box>－<box>φ<over>2</box>,　λ = <box>3<over>4</box>π＋"
      "<box>φ<over>2</box>－ω</math>");
  PrnBlockClose(f);
}

void CaseOpening(PrnFile& f, const CDocument& doc, int32_t i) {
  PrnBlockOpen(f);
  f.Empty();
  PrnCaseHeadingFixed(f, doc, i);
  PrnQuakeNote(f, doc, i);
}

// The kinds of added decimals of the lines that stand alone: the forces h
// and v of the load's inclination, the angles of the velocity field, and
// Q_v under the factor F.
constexpr OperandDigits kTiltForce = OperandDigits::kFirst, kFieldAngle = OperandDigits::kFirst,
                        kFactorReaction = OperandDigits::kFirst;

// θ = tan⁻¹(h/v) in radians: h and v of two decimals, or as many more as
// give θ (0.29/46.05 gives 0.00630 against 0.0064).
// θ = tan⁻¹(h/v) in numbers, `h` and `v` the forces as its line prints them
// (SumOn: ΣH and ΣV as their force table prints them, Q_H and Q_V of
// kTiltForce).
PrintedFormula InclinationFormula(const SumOperand& h, const SumOperand& v) {
  const double H = h.operand.value.number(), V = v.operand.value.number();
  const double theta = SijiOr(LoadInclination(H, V), SijiDiv(H, V));
  return {"tan^-1^(" + h.mask + "/" + v.mask + ")",
          {h.operand, v.operand},
          {theta, "##.####"},
          {.inverseDegrees = false}};
}

void Inclination(PrnFile& f, const std::string& head, const SumOperand& h, const SumOperand& v) {
  f.Empty();
  f.Line("支持力係数");
  f.Empty();
  f.Line("　　地盤反力の傾斜角");
  f.Line(LineOf(InclinationFormula(h, v), "　　　　<math>" + head, " (rad)</math>"));
}

// The angles of the velocity field of the stored ω, in radians.
void VelocityField(PrnFile& f, const CDocument& doc, const CAntRes& r) {
  const double phiD = doc.SijiFai;
  const double omegaD = r.SijiOmg * kCalcRadToDeg;
  const double lambdaD = 3.0 / 4.0 * 180 + phiD / 2 - omegaD;
  const double rhoD = 90 - phiD, psiD = phiD + 90;
  const double epsD = 180 - (omegaD + rhoD), zetaD = 45 - 0.5 * phiD;
  const double phi = phiD * kCalcDegToRad, omega = omegaD * kCalcDegToRad;
  f.Empty();
  f.Line("　　速度場の角度");
  f.Line("　　　　<math>ω=##.#### (rad)　,　φ=##.#### (rad)</math>", {omega, phi});
  // φ and ω with four decimals, or as many more as give each angle.
  const PrintedFormula lambda("<box>3<over>4</box>π+<box>#.####<over>2</box>-#.####",
                              {{phi, kFieldAngle}, {omega, kFieldAngle}},
                              {lambdaD * kCalcDegToRad, "#.####"});
  f.Line(LineOf(lambda,
                "　　　　<math>λ=<box>3<over>4</box>π+<box>φ<over>2</box>-ω=", " (rad)</math>"));
  const PrintedFormula rho("<box>π<over>2</box>-#.####", {{phi, kFieldAngle}},
                           {rhoD * kCalcDegToRad, "#.####"});
  f.Line(LineOf(rho, "　　　　<math>ρ=<box>π<over>2</box>-φ=", " (rad)</math>"));
  const PrintedFormula psi("<box>π<over>2</box>+#.####", {{phi, kFieldAngle}},
                           {psiD * kCalcDegToRad, "#.####"});
  f.Line(LineOf(psi, "　　　　<math>Ψ=<box>π<over>2</box>+φ=", " (rad)</math>"));
  // ω and ρ with four decimals, or as many more as give ε, a small
  // difference of them.
  const PrintedFormula eps("π-(#.####+#.####)",
                           {{omega, kFieldAngle}, {rhoD * kCalcDegToRad, kFieldAngle}},
                           {epsD * kCalcDegToRad, "#.####"});
  f.Line(LineOf(eps, "　　　　<math>ε=π-(ω+ρ)=", " (rad)</math>"));
  const PrintedFormula zeta("<box>π<over>4</box>-<box>#.####<over>2</box>", {{phi, kFieldAngle}},
                            {zetaD * kCalcDegToRad, "#.####"});
  f.Line(
      LineOf(zeta, "　　　　<math>ζ=η=<box>π<over>4</box>-<box>φ<over>2</box>=", " (rad)</math>"));
}

// The kinds of added decimals of a case's numbers, each printed on its own
// line and again in a later one: the widths B, |e| and B' with ΣV of the
// pressure ΣV/B' held against q_a, and the ratios c*, q* and B*; the shape
// and embedment factors; the bearing factors and q; the size factors (apart
// from the shape factors, whose decimals a narrow B' drives up).
constexpr OperandDigits kWidth = OperandDigits::kFirst, kSumV = OperandDigits::kFirst,
                        kRatio = OperandDigits::kFirst, kFactor = OperandDigits::kSecond,
                        kChart = OperandDigits::kThird, kSize = OperandDigits::kFourth;

// The lines of a case's factors, whose numbers recur in q_a or q_d: B' =
// B - 2|e| (`width` the mask of the three, WidthMask), α, β, κ,
// q = γ2･Df, and under road earthworks Sc, Sq, Sγ.
struct FactorLines {
  std::string width;
  PrintedFormula Bd, alpha, beta, kappa, q, sc, sq, sg;
  FormulaGroup Group() const { return {Bd, alpha, beta, kappa, q}; }
};

// |e| of kind kWidth, or where the case's decimals of e are decided apart
// (`eDecimals` 0 or more), with those.
FactorLines FactorLinesOf(const CDocument& doc, const CAntRes& r, double B, double absE, double Bd,
                          const RoadScaleRatios& scale, int eDecimals) {
  const double cs = SijiOr(scale.c, doc.SijiC), qs = SijiOr(scale.q, r.Q), bs = SijiOr(scale.B, Bd);
  const std::string width = WidthMask(Bd, B, absE);
  const FormulaOperand b(Bd, kWidth);
  const bool pinned = eDecimals >= 0;
  return {
      width,
      {width + "-2×" + (pinned ? EccentricityMask(1, eDecimals) : width),
       {FormulaOperand(B, kWidth), FormulaOperand(absE, pinned ? OperandDigits::kFixed : kWidth)},
       {Bd, width, kWidth}},
      {"1+0.3×<box>" + width + "<over>#.###</box>", {b, doc.WallL}, {r.Alpha, "#.####", kFactor}},
      {"1-0.4×<box>" + width + "<over>#.###</box>", {b, doc.WallL}, {r.Beta, "#.####", kFactor}},
      {"1+0.3×<box>#.###<over>" + width + "</box>", {doc.Dfd, b}, {r.Kappa, "#.####", kFactor}},
      {"##.##×#.###", {doc.SijiGam2, doc.Df}, {r.Q, "###.##", kChart}},
      {"(##.##)^-1/3^", {FormulaOperand(cs, kRatio)}, {r.Sc, "#.####", kSize}},
      {"(##.##)^-1/3^", {FormulaOperand(qs, kRatio)}, {r.Sq, "#.####", kSize}},
      {"(#.###)^-1/3^", {FormulaOperand(bs, kRatio)}, {r.Sg, "#.####", kSize}}};
}

// The page's line of one formula with the group's decimals `e`.
FormulaLine GroupLine(const PrintedFormula& x, AddedDecimals e, const std::string& head,
                      const std::string& tail, const std::vector<ReportValue>& after = {}) {
  return {head + x.Text(e) + "=" + x.ResultMask(e) + tail + CannotShowNote(x, e), x.Values(after)};
}

void Factors(PrnFile& f, const CAntRes& r, AddedDecimals e) {
  f.Empty();
  f.Line("　　以上の条件より、");
  f.Empty();
  f.Line("　　　　支持力係数　Nc = " + OperandMask(r.Nc, "##.##", kChart, e) +
             ",　Nq = " + OperandMask(r.Nq, "##.##", kChart, e) +
             ",　Nγ = " + OperandMask(r.Ng, "##.##", kChart, e),
         {r.Nc, r.Nq, r.Ng});
}

// The charts give a factor of 0 only where the load's inclination lies
// beyond the end of its curve; a checker is told so, not left to wonder.
void FactorsBeyondCurve(PrnFile& f, const CDocument& doc, const CAntRes& r) {
  const std::string note = FactorsBeyondCurveNote(doc, r);
  if (!note.empty()) f.Line("　　　　※" + note);
}

// The ground's numbers; e and B with the digits of B' = B - 2|e| (`l`, `a`),
// e with the case's where they are decided apart (`eDecimals`).
void Ground(PrnFile& f, const CDocument& doc, double e, double B, const FactorLines& l,
            AddedDecimals a, int eDecimals) {
  const std::string& kN = kForceUnit;
  const std::string width = MaskWithAdded("##.###", MaskDecimals(l.width) - 3);
  const std::string eMask =
      eDecimals >= 0 ? OperandMask(e, EccentricityMask(2, eDecimals), OperandDigits::kFixed, a)
                     : OperandMask(e, width, kWidth, a);
  f.Line("　　偏心量　　　e<sub> </sub>  = " + eMask + " (m)", {e});
  f.Line("　　基礎幅　　　B<sub> </sub>  = " + OperandMask(B, width, kWidth, a) + " (m)", {B});
  f.Line("　　基礎長　　　L<sub> </sub>  = ##.### (m)", {doc.WallL});
  f.Line("　　根入地盤　　D<sub>f</sub>  = ##.### (m)", {doc.Df});
  f.Line("　　　　　　　　γ<sub>2</sub> = ###.## (@/m<sup>3</sup>)", {doc.SijiGam2, kN});
  f.Line("　　支持地盤　　D<sub>f</sub>' = ###.## (m)", {doc.Dfd});
  f.Line("　　　　　　　　γ<sub>1</sub> = ###.## (@/m<sup>3</sup>)", {doc.SijiGam1, kN});
  f.Line("　　　　　　　　φ<sub> </sub> = ###.## (度)", {doc.SijiFai});
  f.Line("　　　　　　　　ｃ<sub> </sub> = ###.## (@/m<sup>2</sup>)", {doc.SijiC, kN});
  PrnBlockClose(f);
}

// The shape factors, the embedment factor and B' as its own line prints it.
void ShapeAndEmbedment(PrnFile& f, const FactorLines& l, AddedDecimals e) {
  f.Empty();
  f.Line("　　形状係数");
  f.Line(GroupLine(l.alpha, e, "　　　　<math>α=1+0.3<box>B'<over>L</box>=", "</math>"));
  f.Line(GroupLine(l.beta, e, "　　　　<math>β=1-0.4<box>B'<over>L</box>=", "</math>"));
  f.Empty();
  f.Line("　　根入れ効果");
  f.Line(GroupLine(l.kappa, e, "　　　　<math>κ=1+0.3<box>D_f_'<over>B'</box>=", "</math>"));
}

// "B' = B - 2|e|" with the decimals that show B' and give it.
void EffectiveWidthLine(PrnFile& f, const FactorLines& l, AddedDecimals e) {
  f.Line(GroupLine(l.Bd, e, "　　　　<math>B'=B-2|e|=", " (m)</math>"));
}

void Overburden(PrnFile& f, const FactorLines& l, AddedDecimals e) {
  f.Empty();
  f.Line("　　上載荷重");
  f.Line(GroupLine(l.q, e, "　　　　<math>q=γ_2_D_f_=", " (@/m<sup>2</sup>)</math>", {kForceUnit}));
  PrnBlockClose(f);
}

// A case whose force sums were not formed has no bearing to derive: its case
// prints why alone. True when it did.
bool NotCalculatedCase(PrnFile& f, const CDocument& doc, int32_t i) {
  if (!PrnCaseNotCalculated(doc, 1, i)) return false;
  CaseOpening(f, doc, i);
  return PrnBaseNotCalculated(f, doc, i, "地盤支持に対する検討は行っていない。");
}

// Whether the case's ground reaction was formed on a base of some width, as
// the bearing check needs it; its reaction section says why where not.
bool ReactionFormed(const CAntRes& r) {
  return IsComputedResult(r.Qmax) && IsComputedResult(r.Qmin) && IsComputedResult(r.Breadth) &&
         r.Breadth > 0;
}
constexpr const char* kNoReaction =
    "地盤反力が求まらないため、地盤支持に対する検討は行っていない。";

// A base the check had no width of to bear on says why alone, once its
// case is open: the resultant outside the base leaves no effective width
// B' (road earthworks), a case without a ground reaction (the spring model's
// of the large-block guideline: Q_V) no bearing at all.
void NoBearingWidth(PrnFile& f, const CDocument& doc, int32_t i, const char* why) {
  CaseOpening(f, doc, i);
  f.Empty();
  f.Line(why);
  PrnBlockClose(f);
}

// A wall its loads lift has no bearing to derive: its case prints the lifted
// check alone. True when it did.
bool LiftedCase(PrnFile& f, const CDocument& doc, int32_t i, const CAntRes& r, ResultCheck check) {
  if (!WallLifted(r.SgmV)) return false;
  CaseOpening(f, doc, i);
  f.Empty();
  const auto ground = static_cast<int16_t>(GroundPart(doc.Wall()));
  PrnLiftedCheck(f, r, DecideCheck(doc, ground, i, r, check).Passes(),
                 CaseSumDecimals(doc, ground, i).V);
  PrnBlockClose(f);
  return true;
}

// The mark of value against limit as printed, the word of check `check`'s
// decision.
PrnJudged AtLeast(const CDocument& doc, int32_t i, const CAntRes& r, ResultCheck check,
                  double value, double limit) {
  const auto part = static_cast<int16_t>(GroundPart(doc.Wall()));
  return PrnJudge(value, limit, DecideCheck(doc, part, i, r, check).verdict, kAtLeastMarks);
}

}  // namespace

std::string FactorsBeyondCurveNote(const CDocument& doc, const CAntRes& r) {
  if (doc.Bearing() != BearingInput::kFromGround || !BearsOnEffectiveWidth(doc.Guide())) return "";
  // Without a capacity the factors were never read off the charts.
  if (!SijiKnown(r.Qu)) return "";
  std::string names;
  const std::pair<const char*, double> factors[] = {{"Nc", r.Nc}, {"Nq", r.Nq}, {"Nγ", r.Ng}};
  for (const auto& [name, value] : factors) {
    if (!SijiKnown(value) || value != 0.0) continue;
    if (!names.empty()) names += ", ";
    names += name;
  }
  if (names.empty()) return "";
  return names + " は荷重の傾斜が支持力係数図の曲線の範囲外にあるため 0 とする。";
}

void PrnSijiQa(PrnFile& f, const CDocument& doc) {
  const std::string& kN = kForceUnit;
  Opening(f, doc);
  f.Line("次式のとおり基礎底面に働く全鉛直力が地盤の許容鉛直支持力を上回らないことを照査する。");
  f.Empty();
  if (BlockUnderRoad(doc.Wall(), doc.Guide())) {
    f.Line("　<math><box>1.2ΣV<over>B</box> &sp;≦&sp; q_a_</math>");
  } else {
    f.Line("　<math><box>ΣV<over>B'</box> &sp;≦&sp; q_a_</math>");
  }
  f.Line(
      "　<math>q_a_=<box>1<over>n</box>･(α･κ･c･Nc･Sc＋κ･q･Nq･Sq＋<box>1<over>2</box>･γ_1_･β･B'･"
      "Nγ･Sγ)</math>");
  f.Empty();
  f.Line("　ここに、ΣV<sub> </sub>　：基礎底面に働く全鉛直力 (@/m)", {kN});
  f.Line("　　　　　q<sub>a</sub>　  ：地盤の許容鉛直支持力　 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　　n<sub> </sub>　  ：許容鉛直支持力の安全率");
  f.Line("　　　　　α,β<sub> </sub>：基礎の形状係数");
  f.Line(
      "　　　　　　<sub> </sub>　 　<math>α = 1＋0.3<box>B'<over>L</box>　,　β = 1‐0.4<box>B'"
      "<over>L</box></math>");
  f.Line("　　　　　κ<sub> </sub>　 ：根入れ効果に対する割増し係数");
  f.Line("　　　　　　<sub> </sub>　 　<math>κ = 1＋0.3<box>Df'<over>B'</box></math>");
  f.Line("　　　　　c<sub> </sub>　　：支持地盤の粘着力 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　　q<sub> </sub>　　：上載荷重　q=γ<sub>2</sub>･Df (@/m<sup>2</sup>)", {kN});
  // The effective width is B - 2|e| for an eccentricity of either sign.
  f.Line("　　　　　B'<sub> </sub>　 ：荷重の偏心を考慮した底面の有効幅　B' = B－2e (m)");
  f.Line("　　　　　B<sub> </sub>　　：底面幅 (m)");
  f.Line("　　　　　L<sub> </sub>　　：擁壁の1ブロックの長さ (m)");
  f.Line("　　　　　γ<sub>1</sub>　 ：支持地盤の単位体積重量 (@/m<sup>3</sup>)", {kN});
  f.Line("　　　　　γ<sub>2</sub>　 ：根入れ地盤の単位体積重量 (@/m<sup>3</sup>)", {kN});
  // Df is the depth in the embedment ground, Df' the depth into the bearing
  // stratum: one meaning each.
  f.Line("　　　　　Df<sub> </sub>   ：有効根入れ深さ（根入れ地盤への根入れ深さ） (m)");
  f.Line("　　　　　Df'<sub> </sub>  ：支持地盤への根入れ深さ (m)");
  f.Line("　　　　　Nc, Nq, Nγ：支持地盤のせん断抵抗角φおよび荷重の傾斜角θより決まる支持力係数");
  // Where the factors come from, so that a checker can read them off.
  f.Line("　　　　　          　@の支持力係数図から、", {SisinName(doc.Guide())});
  f.Line("　　　　　          　φ=5°ごとの曲線上で θ に対する値を読み取り、");
  f.Line("　　　　　          　φ について直線補間する");
  f.Line("　　　　　θ<sub>  </sub>　 ：荷重の傾斜角 θ=tan<sup>-1</sup>ΣH/ΣV");
  f.Line("　　　　　ΣH<sub> </sub>　：基礎底面に働く全水平力 (@/m)", {kN});
  f.Line("　　　　　Sc, Sq, Sγ：支持力係数の寸法効果に対する補正係数");
  f.Line("　　　　　          　Sc = (c<sup>*</sup>)<sup>λ</sup>");
  f.Line("　　　　　          　Sq = (q<sup>*</sup>)<sup>υ</sup>");
  f.Line("　　　　　          　Sγ = (B<sup>*</sup>)<sup>μ</sup>");
  f.Line("　　　　　λ, υ, μ：寸法効果の程度を表す係数");
  f.Line("　　　　　　  　  　　λ = υ = μ = -1/3");
  f.Line(
      "　　　　　c<sup>*</sup>　　：c<sup>*</sup> = c / c<sub>0</sub>,    "
      "ただし、1≦c<sup>*</sup>≦10");
  f.Line("　　　　　c<sub>0</sub>　　：10 (kN/m<sup>2</sup>)");
  f.Line(
      "　　　　　q<sup>*</sup>　　：q<sup>*</sup> = q / q<sub>0</sub>,    "
      "ただし、1≦q<sup>*</sup>≦10");
  f.Line("　　　　　q<sub>0</sub>　  ：10 (kN/m<sup>2</sup>)");
  f.Line(
      "　　　　　B<sup>*</sup>　  ：B<sup>*</sup> = B' / B<sub>0</sub>,   ただし、1≦B<sup>*</sup>");
  f.Line("　　　　　B<sub>0</sub>    ：1.0 (m)");
  PrnBlockClose(f);
}

namespace {

// Whether case i prints its allowable bearing capacity's lines: its sums
// formed, the wall not lifted, a width to bear on and a reaction.
bool QaLinesPrinted(const CDocument& doc, int32_t i, const CAntRes& r) {
  if (PrnCaseNotCalculated(doc, 1, i) || WallLifted(r.SgmV)) return false;
  if (IsComputedResult(r.E) && IsComputedResult(r.Breadth) &&
      !(EffectiveWidth(r.Breadth, r.E) > 0)) {
    return false;
  }
  return ReactionFormed(r);
}

// The judgement of case i's q_a against its reaction.
PrnJudged QaJudged(const CDocument& doc, int32_t i, const CAntRes& r) {
  return AtLeast(doc, i, r, ResultCheck::kReaction, r.Qa, r.Qmax);
}

// A case's lines with e as decided (`eDecimals`, -1 for the page's own
// rule), the decimals they take together and the judgement of q_a (`j`).
struct QaLines {
  FactorLines l;
  PrintedFormula qa, q;
  PrnJudged j;
  bool road;
  AddedDecimals e;
  // The decimals e prints with.
  int EDecimals(int eDecimals) const {
    return eDecimals >= 0 ? eDecimals : MaskDecimals(l.width) + AddedOf(e, kWidth);
  }
};

// ΣV with `sumVDecimals` where 0 or more (its force table's), else of its
// own kind.
QaLines QaLinesOf(const CDocument& doc, const CAntRes& r, const CKajyuCase& kc, int eDecimals,
                  int sumVDecimals, const PrnJudged& j) {
  const double B = r.Breadth, absE = SijiOr(std::fabs(r.E), r.E);
  const double Bd = SijiOr(EffectiveWidth(B, r.E), B, absE);
  const double n = kc.QuPremium > 0 ? kc.QuPremium : kNullBox;
  FactorLines l =
      FactorLinesOf(doc, r, B, absE, Bd, RoadScaleRatiosOf(doc.SijiC, r.Q, Bd), eDecimals);
  // The factors with the decimals that give q_a from the printed numbers,
  // and the lines they come from with the same digits.
  const FormulaOperand alpha(r.Alpha, kFactor), kappa(r.Kappa, kFactor), beta(r.Beta, kFactor);
  PrintedFormula qa(
      "<box>1<over>" + SijiFactorMask(n) + "</box>×(#.####×#.####×#.##×#.##×#.####\n" +
          "＋#.####×#.##×#.##×#.####＋<box>1<over>2</box>×#.##×#.####×" + l.width + "×#.##×#.####)",
      {n, alpha, kappa, doc.SijiC, FormulaOperand(r.Nc, kChart), FormulaOperand(r.Sc, kSize), kappa,
       FormulaOperand(r.Q, kChart), FormulaOperand(r.Nq, kChart), FormulaOperand(r.Sq, kSize),
       doc.SijiGam1, beta, FormulaOperand(Bd, kWidth), FormulaOperand(r.Ng, kChart),
       FormulaOperand(r.Sg, kSize)},
      {r.Qa, j.ValueMask("###.##")});
  // The pressure q_a is compared with, ΣV/B' (1.2ΣV/B of a block wall under
  // road earthworks), its width as its line prints it.
  const bool road = BlockUnderRoad(doc.Wall(), doc.Guide());
  const SumOperand sumV = SumOn(r.SgmV, sumVDecimals, "##.##", kSumV);
  PrintedFormula q(std::string(road ? "1.2×" : "") + sumV.mask + "/" + l.width,
                   {sumV.operand, FormulaOperand(road ? B : Bd, kWidth)},
                   {r.Qmax, j.LimitMask("#.##")});
  FormulaGroup group = l.Group();
  group.insert(group.end(), {l.sc, l.sq, l.sg, qa, q});
  const AddedDecimals e = FormulaDecimalsOr(group);
  return {std::move(l), std::move(qa), std::move(q), j, road, e};
}

}  // namespace

namespace {

// The decimals the page prints e with beside ΣV of `sumV` decimals: the
// case's (`decided`) where PrintsDecidedE, else -1 for its own.
int PinnedQaE(const CDocument& doc, const CAntRes& r, const CKajyuCase& kc, int decided, int sumV,
              const PrnJudged& j) {
  const QaLines lines = QaLinesOf(doc, r, kc, -1, sumV, j);
  const auto ofItsOwn = [&] { return QaLinesOf(doc, r, kc, -1, -1, j).EDecimals(-1); };
  return PrintsDecidedE(decided, lines.EDecimals(-1), ofItsOwn) ? decided : -1;
}

}  // namespace

SumsNeed QaSumsNeed(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = PrnBaseResult(doc, i);
  const std::shared_ptr<CKajyuCase> kc = doc.pCase(i);
  if (!r || !kc || PrnCaseNotCalculated(doc, 1, i)) return {};
  // A lifted wall's ΣV ≦ 0: two.
  if (!QaLinesPrinted(doc, i, *r)) return SumsNeed::Alike(WallLifted(r->SgmV) ? 2 : -1, -1);
  // The lines as the page prints them beside ΣV and ΣH of s decimals.
  const PrnJudged j = QaJudged(doc, i, *r);
  const int e = PrnEccentricityDecimals(doc, GroundPart(doc.Wall()), i);
  return SumsNeedOf([&](CaseSums s) {
    const PrintedFormula tilt = InclinationFormula(SumOn(r->SgmH, s.H, "##.##", kTiltForce),
                                                   SumOn(r->SgmV, s.V, "##.##", kTiltForce));
    if (!tilt.Gives(FormulaDecimalsOr({tilt}))) return false;
    // ΣH prints in θ alone: the page's other lines, dear to build, only
    // for ΣV's count.
    if (s.H >= 0) return true;
    const QaLines l = QaLinesOf(doc, *r, *kc, PinnedQaE(doc, *r, *kc, e, s.V, j), s.V, j);
    return l.q.Gives(l.e);
  });
}

int QaEccentricityDecimals(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = PrnBaseResult(doc, i);
  const std::shared_ptr<CKajyuCase> kc = doc.pCase(i);
  if (!r || !kc || !QaLinesPrinted(doc, i, *r)) return 3;
  // ΣV of its own kind: e's decimals do not wait on the force table's.
  return QaLinesOf(doc, *r, *kc, -1, -1, QaJudged(doc, i, *r)).EDecimals(-1);
}

void PrnSijiQaCase(PrnFile& f, const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> rp = PrnBaseResult(doc, i);
  const std::shared_ptr<CKajyuCase> kc = doc.pCase(i);
  if (!rp || !kc) return;
  const CAntRes& r = *rp;
  if (NotCalculatedCase(f, doc, i) || LiftedCase(f, doc, i, r, ResultCheck::kReaction)) return;
  if (IsComputedResult(r.E) && IsComputedResult(r.Breadth) &&
      !(EffectiveWidth(r.Breadth, r.E) > 0)) {
    NoBearingWidth(f, doc, i, OutsideBaseLine(doc, i, ResultCheck::kReaction).c_str());
    return;
  }
  if (!ReactionFormed(r)) {
    NoBearingWidth(f, doc, i, kNoReaction);
    return;
  }
  const std::string& kN = kForceUnit;
  const double B = r.Breadth;
  // e as every page of the case prints it, where that takes more decimals
  // than this page's own rule gives it.
  // ΣV as the case's force table prints it.
  const CaseSums sums = CaseSumDecimals(doc, GroundPart(doc.Wall()), i);
  const int sumV = sums.V;
  const PrnJudged judged = QaJudged(doc, i, r);
  const int decided = PrnEccentricityDecimals(doc, GroundPart(doc.Wall()), i);
  const int pinned = PinnedQaE(doc, r, *kc, decided, sumV, judged);
  const QaLines lines = QaLinesOf(doc, r, *kc, pinned, sumV, judged);
  const FactorLines& l = lines.l;
  const PrintedFormula &qa = lines.qa, &q = lines.q;
  const PrnJudged& j = lines.j;
  const bool road = lines.road;
  const AddedDecimals e = lines.e;

  CaseOpening(f, doc, i);
  Inclination(f, "θ=tan^-1^(ΣH/ΣV)=", SumOn(r.SgmH, sums.H, "##.##", kTiltForce),
              SumOn(r.SgmV, sumV, "##.##", kTiltForce));
  // The factors come from the guideline's charts, not from a velocity field.
  Factors(f, r, e);
  FactorsBeyondCurve(f, doc, r);
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("許容鉛直支持力度");
  f.Empty();
  Ground(f, doc, r.E, B, l, e, pinned);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("　　有効幅");
  PrnAtBaseEdge(f, "　　　　", r.E, B);
  EffectiveWidthLine(f, l, e);
  ShapeAndEmbedment(f, l, e);
  f.Empty();
  f.Line("　　寸法効果に対する補正係数");
  f.Line(GroupLine(l.sc, e, "　　　　<math>Sc=(c^*^)^λ^=", "</math>"));
  f.Line(GroupLine(l.sq, e, "　　　　<math>Sq=(q^*^)^υ^=", "</math>"));
  f.Line(GroupLine(l.sg, e, "　　　　<math>Sγ=(B^*^)^μ^=", "</math>"));
  Overburden(f, l, e);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("　　以上の条件より、");
  f.Empty();
  f.Line(
      "　　　　<math>q_a_=<box>1<over>n</box>･(α･κ･c･Nc･Sc＋κ･q･Nq･Sq＋<box>1<over>2</box>"
      "γ_1_･β･B'･Nγ･Sγ)</math>");
  f.Line("　　　　　 <math>=" + qa.Part(0, e) + "</math>", qa.PartValues(0));
  f.Line("　　　　　　<math>" + qa.Part(1, e) + "</math>", qa.PartValues(1));
  f.Line("　　　　　 <math>=" + qa.ResultMask(e) + " &nbsp; (@/m^2^) &sp;@&sp; " +
             (road ? "1.2ΣV/B=" : "ΣV/B'=") + q.Text(e) + "=" + q.ResultMask(e) +
             " &sp;(@/m^2^)　　→　@</math>" + CannotShowNote(qa, e, "q<sub>a</sub>") +
             CannotShowNote(q, e, road ? "1.2ΣV/B" : "ΣV/B'"),
         Joined({r.Qa, kN, j.mark}, q.Values({kN, j.word})));
  PrnBlockClose(f);
}

void PrnSijiFs(PrnFile& f, const CDocument& doc) {
  const std::string& kN = kForceUnit;
  Opening(f, doc);
  f.Line("次式により求める地盤の鉛直支持力に対する安全率が所要安全率以上であることを照査する。");
  f.Empty();
  f.Line("　<math>F &sp;=&sp; <box>q_d_･B'<over>Q_V_</box> &sp;≧&sp; F_b_</math>");
  f.Line("　<math>q_d_=α･κ･c･Nc＋κ･q･Nq＋<box>1<over>2</box>γ_1_･β･B'･Nγ</math>");
  f.Empty();
  f.Line("　ここに、F<sub>  </sub>　　：地盤の鉛直支持力に対する安全率");
  f.Line("　　　　　q<sub>d </sub>　  ：地盤の極限鉛直支持力度 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　　B'<sub>  </sub>　 ：荷重の偏心を考慮した底面の有効幅 (m)");
  f.Line("　　　　　  <sub>  </sub>　 　B' = B－2･e<sub>B</sub>");
  f.Line("　　　　　Q<sub>V </sub> 　 ：底面に発生する鉛直地盤反力 (@/m)", {kN});
  f.Line("　　　　　F<sub>b </sub> 　 ：支持力に対する安全率");
  f.Line("　　　　　α,β<sub>  </sub>：基礎の形状係数");
  f.Line(
      "　　　　　　<sub>  </sub>　 　<math>α = 1＋0.3<box>B'<over>L</box>　,　β = 1‐0.4<box>B'"
      "<over>L</box></math>");
  f.Line("　　　　　κ<sub>  </sub>　 ：根入れ効果に対する割増し係数");
  f.Line("　　　　　　<sub>  </sub>　 　<math>κ = 1＋0.3<box>D<sub>f</sub>'<over>B'</box></math>");
  f.Line("　　　　　c<sub>  </sub>　　：支持地盤の粘着力 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　　q<sub>  </sub>　　：上載荷重　q=γ<sub>2</sub>･D<sub>f</sub> (@/m<sup>2</sup>)",
         {kN});
  f.Line("　　　　　B<sub>  </sub>　  ：底面幅 (m)");
  f.Line("　　　　　e<sub>B </sub>　  ：底面に作用する鉛直地盤反力の偏心量 (m)");
  f.Line("　　　　　L<sub>  </sub>　  ：擁壁の1ブロックの長さ (m)");
  f.Line("　　　　　γ<sub>1 </sub>   ：支持地盤の単位体積重量 (@/m<sup>3</sup>)", {kN});
  f.Line("　　　　　γ<sub>2 </sub>   ：支持層より上の地盤の単位体積重量 (@/m<sup>3</sup>)", {kN});
  f.Line("　　　　　D<sub>f </sub>    ：支持層より上の地盤への根入れ深さ (m)");
  f.Line("　　　　　D<sub>f</sub>'<sub> </sub>   ：支持層への根入れ深さ (m)");
  f.Line("　　　　　Nc, Nq, Nγ：支持地盤のせん断抵抗角φおよび荷重の傾斜角θより決まる支持力係数");
  f.Line("　　　　　θ<sub>  </sub>　 ：荷重の傾斜角 θ=tan<sup>-1</sup>Q<sub>H</sub>/Q<sub>V</sub>");
  f.Line("　　　　　Q<sub>H </sub>　  ：底面に発生する水平地盤反力 (@/m)", {kN});
  PrnBlockClose(f);
  ClosedForms(f);
}

void PrnSijiFsCase(PrnFile& f, const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> rp = PrnBaseResult(doc, i);
  if (!rp || !doc.pCase(i)) return;
  const CAntRes& r = *rp;
  if (NotCalculatedCase(f, doc, i) || LiftedCase(f, doc, i, r, ResultCheck::kBearing)) return;
  if (!ReactionFormed(r) || !IsComputedResult(r.Qv)) {
    // Why the springs hold no reaction, as every display says it.
    const CheckVerdict v =
        CheckVerdictOf(doc, static_cast<int16_t>(GroundPart(doc.Wall())), i, ResultCheck::kBearing);
    NoBearingWidth(f, doc, i, ReasonLine(v.reasons.empty() ? kNoReaction : v.Reason(), v).c_str());
    return;
  }
  const std::string& kN = kForceUnit;
  const double B = r.Breadth;
  const bool eKnown = SijiKnown(r.Qmax - r.Qmin, r.Qmin + r.Qmax) && r.Qmin + r.Qmax != 0.0;
  const double eB =
      eKnown ? SijiOr(std::fabs(LargeBlockEccentricity(r.Qmax, r.Qmin, B, SpringBaseWidth(r))), B)
             : kNullBox;
  const double Bd = SijiOr(B - 2 * eB, B, eB);
  const double qh = SijiOr(-r.Qh, r.Qh);

  const FactorLines l = FactorLinesOf(doc, r, B, eB, Bd, {}, -1);
  // The factors with the decimals that give q_d from the printed numbers,
  // and the lines they come from with the same digits.
  const FormulaOperand kappa(r.Kappa, kFactor);
  const PrintedFormula qd(
      "#.####×#.####×#.##×##.##＋#.####×#.##×##.##\n＋<box>1<over>2</box>×#.##×#.####×" + l.width +
          "×##.##",
      {FormulaOperand(r.Alpha, kFactor), kappa, doc.SijiC, FormulaOperand(r.Nc, kChart), kappa,
       FormulaOperand(r.Q, kChart), FormulaOperand(r.Nq, kChart), doc.SijiGam1,
       FormulaOperand(r.Beta, kFactor), FormulaOperand(Bd, kWidth), FormulaOperand(r.Ng, kChart)},
      {r.Qu, "###.##"});
  FormulaGroup group = l.Group();
  group.push_back(qd);
  const AddedDecimals e = FormulaDecimalsOr(group);

  CaseOpening(f, doc, i);
  const PrnJudged j = AtLeast(doc, i, r, ResultCheck::kBearing, r.fB, r.Fba);
  Inclination(f, "θ=tan^-1^(Q_H_/Q_V_)=", SumOn(qh, -1, "##.##", kTiltForce),
              SumOn(r.Qv, -1, "##.##", kTiltForce));
  VelocityField(f, doc, r);
  Factors(f, r, e);
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("極限支持力度");
  f.Empty();
  Ground(f, doc, eB, B, l, e, -1);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("　　有効幅");
  EffectiveWidthLine(f, l, e);
  ShapeAndEmbedment(f, l, e);
  Overburden(f, l, e);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("　　以上の条件より、");
  f.Empty();
  f.Line("　　　　<math>q_d_=α･κ･c･Nc＋κ･q･Nq＋<box>1<over>2</box>γ_1_･β･B'･Nγ</math>");
  f.Line("　　　　   <math>=" + qd.Part(0, e) + "</math>", qd.PartValues(0));
  f.Line("　　　　　　　　　　<math>" + qd.Part(1, e) + "</math>", qd.PartValues(1));
  f.Line("　　　　   <math>=" + qd.ResultMask() + "&nbsp;(@/m^2^)</math>" + CannotShowNote(qd, e),
         {r.Qu, kN});
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("許容鉛直支持力度");
  f.Empty();
  // q_d and B' as their lines print them, Q_v with the decimals that give F.
  const PrintedFormula F(
      "<box>##.##×" +
          OperandMask(Bd, MaskWithAdded("##.###", MaskDecimals(l.width) - 3), kWidth, e) +
          "<over>##.##</box>",
      {r.Qu, Bd, {r.Qv, kFactorReaction}}, {r.fB, j.ValueMask("##.##")});
  const AddedDecimals k = FormulaDecimalsOr({F});
  f.Line("　　<math>F=<box>q_d_･B'<over>Q_v_</box> = " + F.Text(k) + " = " + F.ResultMask(k) +
             " @ " + j.LimitMask("##.##") + "　　→　@</math>" + CannotShowNote(F, k),
         F.Values({j.mark, r.Fba, j.word}));
  PrnBlockClose(f);
}

}  // namespace norva
