/*
 * Prints the ground-support section of a leaning wall: PrnJibanHanryokuMotare writes the method
 * once, and PrnJibanHanryokuMotareCase writes each load case in the regime PrintedRegime picks.
 * The regimes are a resultant outside the base, a lifted wall, the triangle (d ≦ B/3), the
 * trapezoid (B/3 < d ≦ B/2) and the spring model (d > B/2), as their printed lines state. Each
 * regime builds PrintedFormula objects whose operands share added decimals through
 * FormulaDecimalsOr, so a number printed on one line reappears with the same digits in a later
 * one. LeaningReactionSumsNeed and LeaningReactionEccentricityDecimals rebuild the same formulas
 * without printing, to tell the case's other pages how many decimals ΣV, ΣH and e need. They
 * therefore call the same builders (TriangleQmax, TrapezoidLinesOf, BackFaceLinesOf) with the same
 * arguments as the printing path, so the counts match what the page shows.
 */
#include "report/bearing/prn_jiban_motare.h"

#include <cmath>
#include <memory>
#include <optional>

#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "report/bearing/no_value_causes.h"
#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_common.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The symbol legend of the method page; each @ in a line takes the next entry of its value list,
// here the force unit, so a line with one @ passes one value.
void MethodLegend(PrnFile& f) {
  const std::string& kN = kForceUnit;
  f.Line("　ここに、V<sub>0</sub> ：壁面底面における全鉛直力　　　　　　 (@/m)", {kN});
  f.Line("　　　　　H<sub>0</sub> ：壁面底面における全水平力　　　　　　 (@/m)", {kN});
  f.Line("　　　　　M<sub>a</sub> ：底面つま先回りの作用モーメント　　　 (@･m/m)", {kN});
  f.Line("　　　　　 <sub> </sub> 　M<sub>a</sub>=M<sub>r</sub>-M<sub>0</sub>");
  f.Line("　　　　　M<sub>r</sub> ：底面つま先回りの抵抗モーメント　　　 (@･m/m)", {kN});
  f.Line("　　　　　M<sub>o</sub> ：底面つま先回りの転倒モーメント　　　 (@･m/m)", {kN});
  f.Line("　　　　　d<sub> </sub> ：底面つま先から合力作用位置までの距離 (m)");
  f.Line("　　　　　H<sub> </sub> ：擁壁高　　　　　　(m)");
  f.Line("　　　　　B<sub> </sub> ：擁壁底面幅　　　　(m)");
  f.Line("　　　　　l<sub> </sub> ：壁面長　l=H/cosθ (m)");
  f.Line("　　　　　θ<sub> </sub>：壁面傾斜角　　　　(°)");
  f.Line("　　　　　Q<sub>v</sub> ：壁面底面に発生する鉛直地盤反力 (@/m)", {kN});
  f.Line("　　　　　Q<sub>H</sub> ：壁面底面に発生する水平地盤反力 (@/m)", {kN});
  f.Line("　　　　　Q<sub>t</sub> ：擁壁背面に発生する壁面地盤反力 (@/m)", {kN});
  f.Line("　　　　　 <sub> </sub> 　ただし、d≦k<sub>d</sub>･B のときは Q<sub>t</sub>=0 とする。");
  f.Line("　　　　　q<sub>v1</sub>：壁面底面の前方に発生する鉛直地盤反力度 (@/m<sup>2</sup>)",
         {kN});
  f.Line("　　　　　q<sub>v2</sub>：壁面底面の後方に発生する鉛直地盤反力度 (@/m<sup>2</sup>)",
         {kN});
  f.Line("　　　　　q<sub>t </sub>：壁面背面に発生する最大壁面地盤反力度　 (@/m<sup>2</sup>)",
         {kN});
  f.Line("　　　　　d<sub>q</sub> ：底面つま先から鉛直地盤反力作用位置までの距離　 (m)");
  f.Line("　　　　　l<sub>1</sub> ：擁壁底面から壁面地盤反力度発生位置までの区間長 (m)");
  f.Line("　　　　　l<sub>2</sub> ：壁面地盤反力度が発生する区間長　　　　　　　　 (m)");
  f.Line("　　　　　k<sub>l</sub> ：k<sub>l</sub>=l<sub>2</sub>/l");
  f.Line("　　　　　 <sub> </sub> 　擁壁背面勾配 1:0.3のとき、k<sub>l</sub>=0.50");
  f.Line("　　　　　 <sub> </sub> 　　　　〃　　 1:0.4のとき、k<sub>l</sub>=0.60");
  f.Line("　　　　　 <sub> </sub> 　　　　〃　　 1:0.5のとき、k<sub>l</sub>=0.70");
  // The calculation takes n + 0.2 for every gradient, inside the table and beyond it.
  f.Line("　　　　　 <sub> </sub> 　その他の勾配 1:n のときも、k<sub>l</sub>=n+0.2 とする。");
  f.Line("　　　　　k<sub>d</sub> ：k<sub>d</sub>=d<sub>q</sub>/B (=0.56)");
}

// q_max = 2ΣV / 3d in numbers.
PrintedFormula TriangleQmax(const CAntRes& r, const SumOperand& sumV, const PrnJudged& j) {
  // Only ΣV and d are operands; "2×" and "3×" are literal text. The result q_max takes the
  // judgement's value mask, so the printed number agrees with the verdict mark beside it.
  return PrnQmaxFormula("2×", sumV, "3×#.###", r.D, r.Qmax, j.ValueMask("#.##"));
}

void CaseTriangle(PrnFile& f, const CAntRes& r, const SumOperand& sumV, double qa,
                  const PrnJudged& j) {
  const std::string& kN = kForceUnit;
  const double B = r.Breadth;
  // Example: B = 3.000 and d = 0.800 print "d=0.800 (m) ≦ B/3=3.000/3=1.000 (m)".
  f.Line("　　d=#.### (m) ≦ B/3=#.###/3=#.### (m) であるから、", {r.D, B, B / 3});
  f.Empty();
  PrnAtBaseEdge(f, "　　", r.E, B);
  f.Line("　　<math>q_max_&sp;=&sp;<box>2&sum;V<over>3d</box></math>");
  const PrintedFormula qmax = TriangleQmax(r, sumV, j);
  // A group of one formula: the added decimals are those that let q_max be reproduced from its
  // printed operands, and CannotShowNote adds words where even those cannot.
  const AddedDecimals e = FormulaDecimalsOr({qmax});
  f.Line("　　　　<math>=&sp;" + qmax.Text(e) + " &sp;=&sp; " + qmax.ResultMask() +
             " (@/m<sup>2</sup>) &sp; @ &sp; q_a_=" + j.LimitMask("#.##") +
             " (@/m<sup>2</sup>)&sp; → &sp; @</math>" + CannotShowNote(qmax, e),
         qmax.Values({kN, j.mark, qa, kN, j.word}));
}

// The pair q_max, q_min = ΣV/B･(1 ± 6e/B) in numbers: ΣV as its force table
// prints it (`sumV`), B and e with the decimals that give both reactions, or
// e with `eDecimals` (the case's, 0 or more).
ReactionPair TrapezoidLinesOf(const CAntRes& r, const SumOperand& sumV, const PrnJudged& j,
                              int eDecimals) {
  // A negative eDecimals leaves e to the page's own rule (kGroundReactionInput digits); 0 or more
  // pins e to those decimals with kFixed, so it prints as on the case's other pages.
  const bool pinned = eDecimals >= 0;
  const FormulaOperand width(r.Breadth, kGroundReactionInput),
      ecc(r.E, pinned ? OperandDigits::kFixed : kGroundReactionInput);
  const std::string eMask = pinned ? EccentricityMask(1, eDecimals) : "#.###";
  // Both reactions share one mask and one operand order (ΣV, B, e, B), so the two lines differ
  // only in the sign and in the result and mask passed in.
  auto reaction = [&](const char* sign, double q, const std::string& mask) {
    return PrintedFormula("<box>" + sumV.mask + "<over>#.###</box>×<box>(<left>1" + sign +
                              "<box>6×" + eMask + "<over>#.###</box><right>)</box>",
                          {sumV.operand, width, ecc, width}, {q, mask});
  };
  ReactionPair l;
  // Only q_max is compared with q_a, so only it takes the judgement's mask; q_min prints with two
  // decimals.
  l.pair = {reaction("+", r.Qmax, j.ValueMask("#.##")), reaction("-", r.Qmin, "#.##")};
  // One set of decimals for the pair, so B and e print alike on the q_max and q_min lines.
  l.e = FormulaDecimalsOr(l.pair);
  return l;
}

void CaseTrapezoid(PrnFile& f, const CAntRes& r, const SumOperand& sumV, double qa,
                   const PrnJudged& j, int eDecimals) {
  const std::string& kN = kForceUnit;
  const double B = r.Breadth;
  f.Line("　　d=#.###(m)＞B/3=#.##(m), d≦B/2=#.###/2=#.###(m) であるから、",
         {r.D, B / 3, B, B / 2});
  f.Empty();
  f.Line(
      "　　<math>q_max_ &sp;=&sp; <box>&sum;V<over>B</box>･<box>(<left>1+<box>6e<over>B</box>"
      "<right>)</box></math>");
  // The pair is made by the same call that LeaningReactionSumsNeed makes, so the decimals printed
  // here are the ones that call reports.
  const ReactionPair l = PrintedReactionPair(TrapezoidLinesOf, r, sumV, j, "#.##", eDecimals);
  const FormulaGroup& pair = l.pair;
  const AddedDecimals e = l.e;
  f.Line("　　　　<math>=&sp; " + pair[0].Text(e) + " &sp;=&sp; " + pair[0].ResultMask(e) +
             " (@/m<sup>2</sup>) &sp; @ &sp; q_a_=" + j.LimitMask("#.##") +
             " (@/m<sup>2</sup>)&sp; → &sp; @</math>" + CannotShowNote(pair[0], e),
         pair[0].Values({kN, j.mark, qa, kN, j.word}));
  f.Empty();
  f.Line(
      "　　<math>q_min_ &sp;=&sp; <box>&sum;V<over>B</box>･<box>(<left>1－<box>6e<over>B</box>"
      "<right>)</box></math>");
  // q_min has no limit and no verdict, so its values carry the force unit alone.
  f.Line("　　　　<math>=&sp; " + pair[1].Text(e) + " &sp;=&sp; " + pair[1].ResultMask(e) +
             " (@/m<sup>2</sup>) </math>" + CannotShowNote(pair[1], e),
         pair[1].Values({kN}));
}

// The kinds of added decimals of the spring model's lines, each number the
// operand of a later line: the lengths (B, l, k_l), the face's angle θ, the
// loads (V_0, H_0, M_a and its moments) and the reactions (Q_t, Q_v, Q_H),
// these apart from the loads they follow from.
constexpr OperandDigits kLength = OperandDigits::kFirst, kAngle = OperandDigits::kSecond,
                        kLoad = OperandDigits::kThird, kReaction = OperandDigits::kFourth;

// The spring model's formulas and the decimals they take as one group.
struct BackFaceLines {
  // In initialiser order: M_a, l, k_l, Q_t, Q_v, Q_H, then q_v1 (from the result's Qmin), q_v2
  // (from Qmax, the judged one) and q_t (from qtu).
  PrintedFormula ma, l, kl, qt, qv, qh, qv1, qv2, qtu;
  // The added decimals shared by every line of the group, set once in BackFaceLinesOf.
  AddedDecimals e;
};

// V_0 = ΣV (`v0`) and H_0 = ΣH (`h0`) print as the case's force table
// prints them.
BackFaceLines BackFaceLinesOf(const CAntRes& r, const SumOperand& v0, const SumOperand& h0,
                              double H, double n, const PrnJudged& j) {
  // θ is held in radians and printed in degrees; k_l is derived from the gradient n passed in, not
  // read from a stored value.
  const double B = r.Breadth, Kd = r.Kd(), Kl = r.Kl(n), thetDeg = RadToDeg(r.thet);
  const FormulaOperand b(B, kLength), ld(r.Ld, kLength), kl(Kl, kLength), th(thetDeg, kAngle);
  const FormulaOperand qt(r.Qt, kReaction), qv(r.Qv, kReaction);
  // Example: ΣM_r = 120.50 and ΣM_o = 80.25 give M_a = 40.25, which is also an operand of the Q_t
  // line.
  const double Ma = r.SgmMr - r.SgmMo;
  // Each entry is {mask, operands, result}; the last, empty one is the decimals, filled below once
  // the group is known.
  BackFaceLines l{
      {"#.##-#.##", {{r.SgmMr, kLoad}, {r.SgmMo, kLoad}}, {Ma, "#.##", kLoad}},
      {"#.###/cos#.##°", {H, th}, {r.Ld, "#.###", kLength}},
      {"#.###+0.2", {{n, kLength}}, {Kl, "#.###", kLength}},
      {"<box>#.##-#.###×#.###×" + v0.mask +
           "<over>#.###×sin#.##°×(1-#.###)+#.###×(1-#.###/3)</box>",
       {{Ma, kLoad}, Kd, b, v0.operand, b, th, Kd, ld, kl},
       {r.Qt, "#.##", kReaction}},
      {v0.mask + "-#.##×sin#.##°", {v0.operand, qt, th}, {r.Qv, "#.##", kReaction}},
      {h0.mask + "+#.##×cos#.##°", {h0.operand, qt, th}, {r.Qh, "#.##"}},
      {"<box>2×#.##×(2-3×#.##)<over>#.###</box>", {qv, Kd, b}, {r.Qmin, "#.##"}},
      {"<box>2×#.##×(3×#.##-1)<over>#.###</box>", {qv, Kd, b}, {r.Qmax, j.ValueMask("#.##")}},
      {"<box>2×#.##<over>#.###×#.###</box>", {qt, kl, ld}, {r.qtu, "#.##"}},
      {}};
  // Only lines the page prints join the group. k_l joins only outside 1:0.3–1:0.5, and Q_t only
  // when B·k_d < d, the tests CaseBackFace prints by. Example: B = 2.0 and k_d = 0.56 give 1.12,
  // so d = 1.20 adds the Q_t line.
  FormulaGroup group = {l.ma, l.l, l.qv, l.qh, l.qv1, l.qv2, l.qtu};
  if (LessTol(n, 0.3) || GreaterTol(n, 0.5)) group.push_back(l.kl);
  if (B * Kd < r.D) group.push_back(l.qt);
  l.e = FormulaDecimalsOr(group);
  return l;
}

// Q_v, Q_H and the reaction intensities of the spring model, from Q_t as
// its line prints it.
void BackFaceReactions(PrnFile& f, const BackFaceLines& l, double qa, const PrnJudged& j) {
  const std::string& kN = kForceUnit;
  const AddedDecimals e = l.e;
  // A line of one formula with the group's decimals, and its words where it
  // cannot give.
  auto line = [&](const std::string& head, const PrintedFormula& x, const std::string& equals,
                  const std::string& tail) {
    // Every reaction line uses the group's decimals e, so Q_t, Q_v and the other operands print
    // with the digits of their own lines.
    f.Line(head + x.Text(e) + equals + x.ResultMask(e) + tail + CannotShowNote(x, e),
           x.Values({kN}));
  };
  f.Empty();
  f.Line("壁面底面に発生する鉛直地盤反力");
  line("　　<math>Q_v_&sp;=&sp; V_0_-Q_t_･sinθ&sp;=&sp; ", l.qv, "=&sp; ", " (@/m)</math>");
  f.Empty();
  f.Line("壁面底面に発生する水平地盤反力");
  line("　　<math>Q_H_ &sp;=&sp; H_0_+Q_t_･cosθ&sp;=&sp; ", l.qh, "=&sp; ", " (@/m)</math>");
  f.Empty();
  f.Line("壁面底面の前方に発生する鉛直地盤反力度");
  f.Line("　　<math>q_v1_ &sp;=&sp; <box>2Q_v_･(2-3k_d_)<over>B</box></math>");
  line("　　　 <math>&sp;=&sp; ", l.qv1, " &sp;=&sp; ", " &sp; (@/m<sup>2</sup>)</math> ");
  f.Empty();
  f.Line("壁面底面の後方に発生する鉛直地盤反力度");
  f.Line("　　<math>q_v2_ &sp;=&sp; <box>2Q_v_･(3k_d_-1)<over>B</box></math>");
  // q_v2 is split over two lines: the operands first, then the result with the limit and verdict,
  // which is why its values are passed in two parts.
  f.Line("　　　 <math>&sp;=&sp; " + l.qv2.Text(e) + "</math> ", l.qv2.OperandValues());
  f.Line("　　　 <math>&sp;=&sp; " + l.qv2.ResultMask(e) +
             " &sp; (@/m<sup>2</sup>) &sp;@&sp; q_a_=" + j.LimitMask("#.##") +
             " (@/m<sup>2</sup>)&sp; → &sp; @</math>" + CannotShowNote(l.qv2, e),
         {l.qv2.Result(), kN, j.mark, qa, kN, j.word});
  f.Empty();
  f.Line("壁面背面に発生する最大壁面地盤反力度");
  f.Line("　　<math>q_t_ &sp;=&sp; <box>2Q_t_<over>k_l_･l</box></math>");
  line("　　　<math>&sp;=&sp; ", l.qtu, " &sp;=&sp; ", " &sp; (@/m<sup>2</sup>)</math> ");
}

// `sums`: the decimals ΣV = V_0 and ΣH = H_0 print with (CaseSumDecimals).
void CaseBackFace(PrnFile& f, const CDocument& doc, const CAntRes& r, CaseSums sums, double qa,
                  const PrnJudged& j) {
  const std::string& kN = kForceUnit;
  // The gradient the calculation took (the face the outline draws), not the
  // stored N2 of an older file; a face without one has only its stored angle.
  const std::optional<double> gradient = LeaningBackGradient(doc);
  // Without a drawn gradient, n is the tangent of the stored angle. Example: θ = 16.70° gives n ≈
  // 0.300.
  const double n = gradient ? *gradient : std::tan(r.thet);
  const double B = r.Breadth, Kd = r.Kd(), Kl = r.Kl(n);
  // V_0 and H_0 take the force table's decimals (sums.V, sums.H) with kLoad, the kind of the other
  // loads.
  const BackFaceLines l = BackFaceLinesOf(r, SumOn(r.SgmV, sums.V, "#.##", kLoad),
                                          SumOn(r.SgmH, sums.H, "#.##", kLoad), doc.WallH, n, j);
  const AddedDecimals e = l.e;
  // B's mask with the group's added decimals, so the B/2 line and the Q_t = 0 line show B as the
  // formulas do.
  const std::string b = OperandMask(B, "#.###", kLength, e);
  f.Line(
      "　　d=#.### (m) ＞ B/2=" + b + "/2=#.### (m) であるから地盤バネモデルによる計算法を用いる。",
      {r.D, B, B / 2});
  f.Empty();
  // ΣV's printed mask gets the group's added decimals for kLoad on top of the force table's, so
  // V_0 here matches its later appearances.
  f.Line("　　壁面底面における全鉛直力　　V<sub>0</sub> = " +
             SumOn(r.SgmV, sums.V, OperandMask(r.SgmV, "####.##", kLoad, e), kLoad).mask + " (@/m)",
         {r.SgmV, kN});
  f.Line("　　壁面底面における全水平力　　H<sub>0</sub> = " +
             SumOn(r.SgmH, sums.H, OperandMask(r.SgmH, "####.##", kLoad, e), kLoad).mask + " (@/m)",
         {r.SgmH, kN});
  f.Line("　　底面つま先回りの作用モーメント");
  f.Line("　　　　M<sub>a</sub> = M<sub>r</sub>-M<sub>0</sub> = " + l.ma.Text(e) + " = " +
             l.ma.ResultMask(e) + " (@･m/m)" + CannotShowNote(l.ma, e),
         l.ma.Values({kN}));
  f.Empty();
  f.Line("　　擁壁高　　 　 H<sub> </sub>=#.### (m)", {doc.WallH});
  f.Line("　　擁壁背面勾配 θ<sub> </sub>=" + OperandMask(RadToDeg(r.thet), "#.##", kAngle, e) +
             "°(1:#.##)",
         {RadToDeg(r.thet), n});
  f.Line("　　擁壁背面長 　 l<sub> </sub>=H/cosθ=" + l.l.Text(e) + "=" + l.l.ResultMask(e) +
             " (m)" + CannotShowNote(l.l, e),
         l.l.Values());
  // The same test as in BackFaceLinesOf, so the k_l line is in the decimals group exactly when it
  // prints.
  if (LessTol(n, 0.3) || GreaterTol(n, 0.5)) {
    // Beyond the table: the gradient's own n + 0.2.
    f.Line("　　　　　　　　  k<sub>l</sub>=n+0.2=" + l.kl.Text(e) + "= " + l.kl.ResultMask(e) +
               "　(1:0.3～1:0.5 の範囲外)" + CannotShowNote(l.kl, e),
           l.kl.Values());
  } else {
    // Inside the table only k_l's value prints, with the length decimals of the group.
    f.Line("　　　　　　　　  k<sub>l</sub>= " + OperandMask(Kl, "#.###", kLength, e), {Kl});
  }
  f.Line("　　　　　　　　  k<sub>d</sub>= 0.56");
  f.Line(
      "　　壁面地盤反力度が発生する区間長　　　　　　　　　l<sub>2</sub>=k<sub>l</sub>･l=#.### (m)",
      {r.l2});
  f.Line(
      "　　擁壁底面から壁面地盤反力度発生位置までの区間長　l<sub>1</sub>=l-l<sub>2</sub>=#.### (m)",
      {r.l1});
  f.Empty();
  f.Line("擁壁背面に発生する壁面地盤反力");
  // The calculation's own test: no face reaction while d <= kd·B.
  if (B * Kd >= r.D) {
    f.Line("　　<math>d=#.###(m) &sp;≦&sp; k_d_･B=#.##×" + b + "=#.### より、&sp;Q_t_=0</math>",
           {r.D, Kd, B, Kd * B});
  } else {
    f.Line(
        "　　<math>Q_t_&sp;=&sp; <box>M_a_-k_d_･B･V_0_<over>B･sinθ･(1-k_d_)+l･(1-k_l_/3)</box>"
        "</math>");
    f.Line("　　　<math>=&sp; " + l.qt.Text(e) + "</math>", l.qt.OperandValues());
    f.Line("　　　<math>=&sp;" + l.qt.ResultMask(e) + " (@/m)</math>" + CannotShowNote(l.qt, e),
           {r.Qt, kN});
  }
  // Q_v, Q_H and the intensities follow Q_t in print, in the order their formulas depend on one
  // another.
  BackFaceReactions(f, l, qa, j);
}

// The regime the page prints and its rules read: a wall its loads lift as
// the check's decision says, else the one the calculation recorded.
MotareRegime PrintedRegime(const CAntRes& r, const CheckDecision& d) {
  // A lift found by the check's decision wins over the recorded regime; the page and
  // LeaningReactionSumsNeed both read the regime here, so they agree.
  return d.Has(CheckReason::kLifted) ? MotareRegime::kLifted : MotareRegimeOf(r);
}

}  // namespace

// The method page: the figure is copied into `folder` before PrnImage places it at 100.
void PrnJibanHanryokuMotare(PrnFile& f, const CDocument& doc, const std::string& folder) {
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "地盤支持に対する検討");
  PrnHeading(f, doc, 3, "計算方法");
  f.Line(
      "つま先先端から荷重合力の作用点までの距離dが底面幅Bの1/2以下である時、地盤反力は以下の式に"
      "より算出し、最大地盤反力度が許容地盤反力度を越えないことを照査する。");
  f.Empty();
  f.Line("a) d≦1/3Bの場合");
  f.Empty();
  f.Line("　　<math>q_max_=<box>2&sum;V<over>3d</box> &sp; ≦ &sp; q_a_</math>");
  f.Empty();
  f.Line("b) 1/3B＜d≦1/2Bの場合");
  f.Empty();
  f.Line(
      "　　<math><box><box>q_max_<atop>q_min_</box><right>}</box>&sp;=<box>&sum;V<over>B</box>･"
      "<box>(<left>1±<box>6e<over>B</box><right>)</box> &sp; ≦ &sp; q_a_</math>");
  f.Line(
      "つま先先端から荷重合力の作用点までの距離dが底面幅Bの1/2より大きい時、もたれ式擁壁を剛部材と"
      "仮定し、底面の地盤バネと背面の地盤バネを考慮した地盤バネモデルによる計算法により以下の式によ"
      "り算出し、最大地盤反力度が許容地盤反力度を越えないことを照査する。");
  f.Empty();
  PrnImage(f, PrnCopyFigure(f, "motreact", folder, "motreact"), 100);
  f.Empty();
  f.Line("　<math>Q_t_&sp;= <box>M_a_-k_d_･B･V_0_<over>B･sinθ･(1-k_d_)+l･(1-k_l_/3)</box></math>");
  f.Line("　<math>Q_v_&sp;= V_0_-Q_t_･sinθ &sp; ,&sp; Q_H_ = H_0_+Q_t_･cosθ</math>");
  f.Line("　<math>q_v1_ = <box>2Q_v_･(2-3k_d_)<over>B</box></math>");
  f.Line("　<math>q_v2_=<box>2Q_v_･(3k_d_-1)<over>B</box></math>");
  f.Line("　<math>q_t_&sp;= <box>2Q_t_<over>k_l_･l</box></math>");
  f.Empty();
  MethodLegend(f);
  PrnBlockClose(f);
}

void PrnJibanHanryokuMotareCase(PrnFile& f, const CDocument& doc, int32_t i) {
  // Without a result for the case nothing is printed, not even its heading.
  const std::shared_ptr<CAntRes> rp = doc.AntRes(0, i);
  if (!rp) return;
  const CAntRes& r = *rp;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  // The allowable reaction is derived from the load case and the result's Qa, and is the limit
  // every regime's line is judged against.
  const double qa = AllowableReaction(doc, k.get(), r.Qa);
  // The page prints the check's one verdict.
  const CheckDecision d = DecideCheck(doc, 0, i, r, ResultCheck::kReaction);
  const PrnJudged j = PrnJudgeReaction(r.Qmax, r.Qmin, qa, d.verdict);
  // ΣV as the case's force table prints it.
  const CaseSums sums = CaseSumDecimals(doc, 0, i);
  const SumOperand sumV = SumOn(r.SgmV, sums.V, "#.##", kGroundReactionInput);
  PrnBlockOpen(f);
  f.Empty();
  PrnCaseHeadingFixed(f, doc, i);
  PrnQuakeNote(f, doc, i);
  // A case not calculated prints its reason and stops here.
  if (PrnBaseNotCalculated(f, doc, i, "地盤支持に対する検討は行っていない。")) return;
  f.Empty();
  // The regime is taken after the decision so that a lifted verdict picks the lifted check.
  const MotareRegime regime = PrintedRegime(r, d);
  switch (regime) {
    case MotareRegime::kOutside:
      f.Line(OutsideBaseLine(doc, i, ResultCheck::kReaction));
      break;
    case MotareRegime::kLifted:
      PrnLiftedCheck(f, r, d.Passes(), sums.V);
      break;
    case MotareRegime::kTriangle:
      CaseTriangle(f, r, sumV, qa, j);
      break;
    case MotareRegime::kTrapezoid:
      CaseTrapezoid(f, r, sumV, qa, j, PrnEccentricityDecimals(doc, 0, i));
      break;
    case MotareRegime::kBackFace:
      CaseBackFace(f, doc, r, sums, qa, j);
      break;
  }
  // A lifted wall prints its check alone, so only the other regimes add the entered q_a line.
  if (regime != MotareRegime::kLifted) PrnEnteredQa(f, doc, r, i, d.verdict);
  PrnBlockClose(f);
}

// Returns the empty SumsNeed where this section prints no reaction for the case, the same
// conditions under which LeaningReactionEccentricityDecimals returns 3.
SumsNeed LeaningReactionSumsNeed(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(0, i);
  if (!r || !LeaningUnderRoad(doc.Wall(), doc.Guide()) ||
      doc.Bearing() != BearingInput::kAllowableEntered || PrnCaseNotCalculated(doc, 0, i))
    return {};
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const double qa = AllowableReaction(doc, k.get(), r->Qa);
  const CheckDecision d = DecideCheck(doc, 0, i, *r, ResultCheck::kReaction);
  const PrnJudged j = PrnJudgeReaction(r->Qmax, r->Qmin, qa, d.verdict);
  // The lines as the page prints them beside ΣV of n decimals.
  auto sumV = [&](int n) { return SumOn(r->SgmV, n, "#.##", kGroundReactionInput); };
  switch (PrintedRegime(*r, d)) {
    case MotareRegime::kTriangle:
      // The closure tests whether q_max, built with ΣV of n decimals, can be reproduced from its
      // printed operands; -1 asks no decimals of ΣH.
      return SumsNeed::Alike(SumNeedOf([&](int n) {
                               const PrintedFormula qmax = TriangleQmax(*r, sumV(n), j);
                               return qmax.Gives(FormulaDecimalsOr({qmax}));
                             }),
                             -1);
    case MotareRegime::kTrapezoid: {
      const int e = PrnEccentricityDecimals(doc, 0, i);
      return SumsNeed::Alike(SumNeedOf([&](int n) {
                               const ReactionPair l =
                                   PrintedReactionPair(TrapezoidLinesOf, *r, sumV(n), j, "#.##", e);
                               return AllGive(l.pair, l.e);
                             }),
                             -1);
    }
    case MotareRegime::kBackFace: {
      const std::optional<double> gradient = LeaningBackGradient(doc);
      const double slope = gradient ? *gradient : std::tan(r->thet);
      // Q_t prints in numbers where the face takes one; Q_H = H_0 + Q_t･cosθ
      // with ΣH.
      return SumsNeedOf([&](CaseSums s) {
        const BackFaceLines l =
            BackFaceLinesOf(*r, SumOn(r->SgmV, s.V, "#.##", kLoad),
                            SumOn(r->SgmH, s.H, "#.##", kLoad), doc.WallH, slope, j);
        if (s.H >= 0) return l.qh.Gives(l.e);
        FormulaGroup lines = {l.qv};
        if (r->Breadth * r->Kd() < r->D) lines.push_back(l.qt);
        return AllGive(lines, l.e);
      });
    }
    case MotareRegime::kOutside:
    case MotareRegime::kLifted:
      break;
  }
  // Outside the base and lifted: ΣV with two decimals and no ΣH.
  return SumsNeed::Alike(2, -1);
}

int LeaningReactionEccentricityDecimals(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(0, i);
  if (!r || !LeaningUnderRoad(doc.Wall(), doc.Guide()) ||
      doc.Bearing() != BearingInput::kAllowableEntered || PrnCaseNotCalculated(doc, 0, i))
    return 3;
  const CheckDecision d = DecideCheck(doc, 0, i, *r, ResultCheck::kReaction);
  // Only the trapezoid prints e, so every other regime gets the default 3.
  if (PrintedRegime(*r, d) != MotareRegime::kTrapezoid) return 3;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const double qa = AllowableReaction(doc, k.get(), r->Qa);
  const PrnJudged j = PrnJudgeReaction(r->Qmax, r->Qmin, qa, d.verdict);
  // ΣV of its own kind: e's decimals do not wait on the force table's.
  return TrapezoidLinesOf(*r, SumOn(r->SgmV, -1, "#.##", kGroundReactionInput), j, -1)
      .EDecimals(-1);
}

}  // namespace norva
