/*
 * Prints the large-block guideline's ground spring model: the method once (PrnJibanBane), and for
 * each load case a page (PrnJibanBaneCase) of inputs, spring constants, stiffness equation,
 * displacements, compatibility check, reactions, eccentricity e' and, with an entered capacity,
 * the bearing factor. BaneValuesOf derives the printed quantities from the case's result.
 * SpringLinesOf builds the recurring formulas and picks one set of added decimals for all of them,
 * and every later block prints its operands with that set, so a number keeps the same digits in
 * each line it appears in. The case page stops early, after its input table, where the wall is
 * lifted, the base has no width, or Q_v has no value. SpringsSumHNeed repeats the same choice to
 * find how many decimals ΣH needs.
 */
#include "report/bearing/prn_jiban_bane.h"

#include <cmath>
#include <string>

#include "calc/stability/bearing.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/bearing/no_value_causes.h"
#include "report/bearing/prn_jiban_common.h"
#include "report/driver/prn_file.h"
#include "report/formula/formula_digits.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The bracket rules of the 3 × 13 matrix tables: the sides of the load
// vector, the matrix and the unknowns.
void MatrixBrackets(PrnFile& f) {
  // Column 1 holds the load vector, 3 the equals sign, 5 to 7 the matrix and 11 the unknowns, so
  // the rules at columns 0/2, 4/8 and 10/12 enclose those three across rows 0 to 2.
  f.Line("<TL= 6, SROW=0, SCOL= 0, EROW=2, ECOL= 0>");
  f.Line("<TL= 2, SROW=0, SCOL= 0, EROW=2, ECOL= 0>");
  f.Line("<TL= 6, SROW=0, SCOL= 2, EROW=2, ECOL= 2>");
  f.Line("<TL= 3, SROW=0, SCOL= 2, EROW=2, ECOL= 2>");
  f.Line("<TL= 6, SROW=0, SCOL= 4, EROW=2, ECOL= 4>");
  f.Line("<TL= 2, SROW=0, SCOL= 4, EROW=2, ECOL= 4>");
  f.Line("<TL= 6, SROW=0, SCOL= 8, EROW=2, ECOL= 8>");
  f.Line("<TL= 3, SROW=0, SCOL= 8, EROW=2, ECOL= 8>");
  f.Line("<TL= 6, SROW=0, SCOL=10, EROW=2, ECOL=10>");
  f.Line("<TL= 2, SROW=0, SCOL=10, EROW=2, ECOL=10>");
  f.Line("<TL= 6, SROW=0, SCOL=12, EROW=2, ECOL=12>");
  f.Line("<TL= 3, SROW=0, SCOL=12, EROW=2, ECOL=12>");
}

// The method table passes 5 and 5, wide enough for its symbols; the case table passes 9 and 12 for
// its numbers.
void MatrixWidths(PrnFile& f, int loadWidth, int matrixWidth) {
  f.Line("<COLWIDTH= 1, SCOL= 0, ECOL= 0>");
  f.Line("<COLWIDTH=##, SCOL= 1, ECOL= 1>", {loadWidth});
  f.Line("<COLWIDTH= 1, SCOL= 2, ECOL= 2>");
  f.Line("<COLWIDTH= 3, SCOL= 3, ECOL= 3>");
  f.Line("<COLWIDTH= 1, SCOL= 4, ECOL= 4>");
  f.Line("<COLWIDTH=##, SCOL= 5, ECOL= 7>", {matrixWidth});
  f.Line("<COLWIDTH= 1, SCOL= 8, ECOL=10>");
  f.Line("<COLWIDTH= 4, SCOL=11, ECOL=11>");
  f.Line("<COLWIDTH= 1, SCOL=12, ECOL=12>");
}

// Rows 0 to 2 hold u0, v0 and θ, the same order as the load rows -ΣH, ΣV and ΣM.
void MatrixUnknowns(PrnFile& f) {
  f.Line("<TD SROW=0, SCOL=11, VALIGN=MIDDLE>u<sub>0</sub></TD>");
  f.Line("<TD SROW=1, SCOL=11, VALIGN=MIDDLE>v<sub>0</sub></TD>");
  f.Line("<TD SROW=2, SCOL=11, VALIGN=MIDDLE>θ</TD>");
}

void MethodCoefficients(PrnFile& f) {
  const std::string& kN = kForceUnit;
  f.Line("a) 地盤反力係数");
  f.Empty();
  f.Line("　<math>k_v_ = <box>1<over>0.3</box>α_0_･E_0_(B_v_/0.3)^-3/4^</math>");
  f.Line("　<math>k_t_ = <box>1<over>0.3</box>α_0_･E_0_(l'/0.3)^-3/4^</math>");
  f.Line("　<math>k_s_ = λ･k_v_</math>");
  f.Empty();
  f.Line("　<math>B_v_ = <sqrt>B･L</sqrt>,　l' = <sqrt>l･L</sqrt></math>");
  f.Empty();
  f.Line("　ここに、k<sub>v</sub> ：底面の鉛直地盤反力係数 (@/m<sup>3</sup>)", {kN});
  f.Line("　　　　　k<sub>t</sub> ：壁面の垂直地盤反力係数 (@/m<sup>3</sup>)", {kN});
  f.Line("　　　　　k<sub>s</sub> ：底面のせん断地盤反力係数 (@/m<sup>3</sup>)", {kN});
  f.Line("　　　　　λ<sub> </sub>：せん断地盤反力係数比。λ=0.5");
  f.Line("　　　　　E<sub>0</sub> ：地盤の変形係数 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　　α<sub>0</sub>：変形係数の求め方に対する補正係数");
  f.Line("　　　　　B<sub>v</sub>：底面の換算載荷幅 (m)");
  f.Line("　　　　　l'<sub> </sub>：壁面の換算載荷幅 (m)");
  f.Line("　　　　　B<sub> </sub> ：底面幅 (m)");
  f.Line("　　　　　l<sub> </sub> ：壁面の長さ (m)");
  f.Line(
      "　　　　　α<sub> </sub> ：壁面の鉛直からの傾斜角 "
      "(度)。上端が背面地盤側へ傾く向きを正とする");
  f.Line("　　　　　　　　（土圧の計算の壁背面の角度 α とは符号の向きが逆）");
  f.Line("　　　　　L<sub> </sub> ：擁壁ブロック長 (m)");
}

void MethodDisplacements(PrnFile& f) {
  f.Line("b) 底面の任意点の変位");
  f.Empty();
  f.Line("　<math>δ_x_ = u_0_,　δ_y_ = v_0_＋θ･x</math>");
  f.Empty();
  f.Line("　ここに、u<sub>0</sub> ：つま先位置での水平変位 (m)。背面側を正とする");
  f.Line("　　　　　v<sub>0</sub> ：つま先位置での鉛直変位 (m)");
  f.Line("　　　　　θ<sub> </sub>：つま先位置での回転角 (度)");
  f.Empty();
  f.Line("c) かかとの変位");
  f.Empty();
  f.Line("　<math>δ_x1_ = u_0_,　δ_y1_ = v_0_＋B･θ,　δ_t1_ = δ_x1_cosα＋δ_y1_sinα</math>");
  f.Empty();
  f.Line("d) 壁面の任意点の変位");
  f.Empty();
  f.Line("　<math>δ_t_ =δ_t1_＋s･θ = δ_x1_cosα＋δ_y1_sinα＋s･θ</math>");
  f.Line("　　 <math>= u_0_cosα＋v_0_sinα＋(B･sinα＋s)θ</math>");
  f.Empty();
  f.Line("　ここに、s ：かかとから任意点nまでの壁面長 (m)");
  f.Empty();
  f.Line("e) 任意点の地盤反力度");
  f.Empty();
  f.Line("　<math>q_H_ =k_s_δ_x_,　q_V_ = k_V_δ_y_,　q_t_ = k_t_δ_t_</math>");
  f.Empty();
}

void MethodStiffness(PrnFile& f) {
  f.Line("f) 剛性方程式");
  f.Empty();
  f.Line("<TABLE ROW=3, COL=13>");
  MatrixWidths(f, 5, 5);
  f.Line("<HEADER>");
  MatrixBrackets(f);
  f.Line("<TD SROW=0, SCOL= 1, VALIGN=MIDDLE>-ΣH</TD>");
  f.Line("<TD SROW=1, SCOL= 1, VALIGN=MIDDLE>ΣV</TD>");
  f.Line("<TD SROW=2, SCOL= 1, VALIGN=MIDDLE>ΣM</TD>");
  f.Line("<TD SROW=0, SCOL= 3, EROW=2, ECOL=3, VALIGN=MIDDLE>=</TD>");
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) {
      // Each cell is placed explicitly, so the column-first loop order has no effect on the
      // layout. Example: row 1, col 2 goes to table column 7 with the label A23.
      f.Line("<TD SROW=#, SCOL= #, VALIGN=MIDDLE>A<sub>##</sub></TD>",
             {row, col + 5, (row + 1) * 10 + col + 1});
    }
  }
  MatrixUnknowns(f);
  f.Line("</HEADER>");
  f.Line("</TABLE>");
  f.Empty();
  f.Line("　<math>A_11_ = k_s_･B＋k_t_･l_2_cos^2^α</math>");
  f.Line("　<math>A_12_ = A_21_ = k_t_･l_2_sinαcosα</math>");
  f.Line("　<math>A_22_ = k_v_･B＋k_t_･l_2_sin^2^α</math>");
  f.Line("　<math>A_13_ = A_31_ = k_t_･l_2_cosα(Bsinα＋l_1_＋l_2_/2)</math>");
  f.Line("　<math>A_23_ = A_32_ = 1/2k_v_･B^2^＋k_t_･l_2_sinα(Bsinα＋l_1_＋l_2_/2)</math>");
  f.Line(
      "　<math>A_33_ = 1/3k_v_･B^3^＋k_t_･l_2_<box>{<left>Bsinα(Bsinα＋2l_1_＋l_2_)＋l_1_ ^　2^＋"
      "l_1_･l_2_＋l_2_ ^　2^/3<right>}</box></math>");
  f.Empty();
  f.Line("　水平力の合計 ΣH は前面側を正とする（荷重の集計と同じ）。");
  f.Line("　u<sub>0</sub> は背面側を正とするため、荷重ベクトルの水平成分は -ΣH とする。");
  f.Empty();
  f.Line("　地盤バネは引張に抵抗しないため、底面の端が浮き上がる（δ<sub>y</sub> ＜ 0）場合は、");
  f.Line(
      "　押し込まれる範囲（接地幅 b）だけにバネを置いて解き直す。このとき、A<sub>11</sub>, "
      "A<sub>22</sub>,");
  f.Line(
      "　A<sub>23</sub>, A<sub>33</sub> の B, B<sup>2</sup>, B<sup>3</sup> の項は接地する範囲 "
      "x<sub>a</sub>～x<sub>b</sub> の");
  f.Line(
      "　b, x<sub>b</sub><sup>2</sup>-x<sub>a</sub><sup>2</sup>, "
      "x<sub>b</sub><sup>3</sup>-x<sub>a</sub><sup>3</sup> "
      "となり、浮き上がる側の接地端で δ<sub>y</sub> = 0 となる。");
  f.Empty();
  f.Line("g) 適合条件式");
  f.Empty();
  f.Line("　<math>u_0_cosα＋(v_0_＋B･θ)sinα＋l_1_･θ = 0</math>");
  f.Empty();
  f.Line("　壁面の変位が 0 となる点を塑性場と弾性場の境 l<sub>1</sub> とする。左辺が 0 とならず、");
  f.Line("　壁面がどの点でも背面地盤から離れる（左辺 ＜ 0）場合は、背面の地盤バネは働かない。");
}

// The kinds of added decimals of a case's page, whose numbers are each the
// operand of a later line: the displacements, the lengths and the face's
// angle, the reaction intensities, and the forces (Q_v apart from the
// intensities it sums, as its rounding and theirs would not meet).
constexpr OperandDigits kMove = OperandDigits::kFirst, kLength = OperandDigits::kSecond,
                        kAngle = OperandDigits::kSecond, kIntensity = OperandDigits::kThird,
                        kForce = OperandDigits::kFourth;
// The kind of the width a spring constant is taken over (B_v, l'), on a
// line of its own.
constexpr OperandDigits kSpringWidth = OperandDigits::kFirst;

// The formulas of a case's page whose numbers recur: the compatibility
// value, Q_v = (q_v1 + q_v2)･b/2, Q_H = ΣH + Q_t･cosα, e' and the factor of
// an entered capacity, and the decimals they take as one group.
struct SpringLines {
  PrintedFormula compat, Qv, QH, eDash, Fb;
  // Set only from the lines the case actually prints. It keeps its default where the wall is
  // lifted or the base has no width.
  AddedDecimals e;
};

// Q_v in numbers: b a sliver of the base under a large q_v1 takes more
// decimals than its three.
PrintedFormula ContactLoad(const CAntRes& r, const BaneValues& v) {
  // q_v1 is r.Qmax and q_v2 is r.Qmin. Example: (120.00＋40.00)×1.500/2 = 120.00.
  return {"(####.##＋####.##)×##.###/2",
          {FormulaOperand(r.Qmax, kIntensity), FormulaOperand(r.Qmin, kIntensity),
           FormulaOperand(v.b, kLength)},
          {r.Qv, "####.##", kForce}};
}

// e' of the triangle over b (its resultant b/3 from the edge that bears), or
// of the trapezoid over the whole base.
bool BearsOnPart(const CAntRes& r, const BaneValues& v) { return v.b > 0 && v.b < r.Breadth; }
PrintedFormula Eccentricity(const CAntRes& r, const BaneValues& v) {
  const FormulaOperand B(r.Breadth, kLength);
  if (BearsOnPart(r, v)) {
    return {"<box>##.###<over>2</box>-<box>##.###<over>3</box>",
            {B, FormulaOperand(v.b, kLength)},
            {std::fabs(v.eDash), "#.###", kLength}};
  }
  const FormulaOperand q1(r.Qmax, kIntensity), q2(r.Qmin, kIntensity);
  return {"<box>##.###<over>6</box>×<box>##.##-##.##<over>##.##+##.##</box>",
          {B, q1, q2, q1, q2},
          {v.eDash, "#.###", kLength}};
}

// The factor fB is judged against its bound Fba, passing at or above it. SpringLinesOf calls this
// with kNotJudged only to get the value mask; CaseEnteredBearing passes the real verdict.
PrnJudged EnteredBearingJudged(const CAntRes& r, CheckDecision::Kind verdict) {
  return PrnJudge(r.fB, r.Fba, verdict, kAtLeastMarks);
}

// ΣH with `sumH` decimals (its force table's), two where below 0.
SpringLines SpringLinesOf(const CDocument& doc, const CAntRes& r, const BaneValues& v, int sumH) {
  const SumOperand H = SumOn(r.SgmH, sumH, "####.##", OperandDigits::kFixed);
  // u0, v0 and θ share kMove, so the compatibility line and the displacement lines print them with
  // the same decimals.
  const FormulaOperand move[] = {{r.dx, kMove}, {r.dy, kMove}, {r.thet, kMove}};
  const FormulaOperand alpha(v.alphaDeg, kAngle);
  // The operands follow u0·cosα＋(v0＋B·θ)·sinα＋l1·θ. The last formula is Fb = qu×(B-2|e'|)/Q_v.
  // Example: 300.00×(3.000-2×0.250)/120.00 = 6.25.
  SpringLines l{{"##.####×cos(##.##)+(##.####+##.###×#.#####)×sin(##.##)+##.###×#.#####",
                 {move[0], alpha, move[1], FormulaOperand(r.Breadth, kLength), move[2], alpha,
                  FormulaOperand(r.l1, kLength), move[2]},
                 {v.compat, "#.###"}},
                ContactLoad(r, v),
                {H.mask + "＋####.##×cos(##.##)",
                 {H.operand, FormulaOperand(r.Qt, kForce), alpha},
                 {v.QH, "####.##"}},
                Eccentricity(r, v),
                {"<box>###.##×(##.###-2×#.###)<over>####.##</box>",
                 {r.Qu, FormulaOperand(r.Breadth, kLength),
                  FormulaOperand(std::fabs(v.eDash), kLength), FormulaOperand(r.Qv, kForce)},
                 {r.fB, EnteredBearingJudged(r, CheckDecision::kNotJudged).ValueMask("##.##")}},
                {}};
  // The lines the case prints: no reaction without Q_v, no factor without
  // an entered capacity.
  FormulaGroup group;
  // PrnJibanBaneCase prints none of these lines in these two cases, so no decimals are chosen for
  // them.
  if (WallLifted(r.SgmV) || !GreaterTol(r.Breadth, 0)) return l;
  // The compatibility line prints where Q_v has a value or a base spring exists, the same test
  // PrnJibanBaneCase uses before CaseDisplacements.
  if (r.Kv > 0 || IsComputedResult(r.Qv)) group.push_back(l.compat);
  if (IsComputedResult(r.Qv)) {
    group.insert(group.end(), {l.Qv, l.QH, l.eDash});
    // Fb prints only in CaseEnteredBearing, which also runs only with an entered capacity.
    if (doc.Bearing() == BearingInput::kAllowableEntered) group.push_back(l.Fb);
  }
  // One group so an operand shared by several lines (B, q_v1, q_v2, b, α) gets one choice of
  // decimals for every line it appears in.
  l.e = FormulaDecimalsOr(group);
  return l;
}

// `sums`: the decimals ΣV and ΣH print with (CaseSumDecimals, -1 their own
// two).
void CaseTable(PrnFile& f, const CDocument& doc, const CAntRes& r, const BaneValues& v,
               AddedDecimals e, CaseSums sums) {
  const std::string& kN = kForceUnit;
  // Each row a quantity of its own, in its own unit.
  f.KeepColumnDecimals({3});
  f.Line("<TABLE ROW=10, COL=6>");
  f.Line("<HEADER>");
  f.Line("<TD SROW=0, SCOL=0, HALIGN=LEFT>荷重　　　</TD>");
  f.Line("<TD SROW=3, SCOL=0, HALIGN=LEFT>擁壁形状　</TD>");
  f.Line("<TD SROW=8, SCOL=0, HALIGN=LEFT>変形係数　</TD>");
  static const char* const kLabels[] = {"水平力　　", "鉛直力　　", "モーメント", "高さ　　　",
                                        "延長　　　", "底面幅　　", "壁面傾斜角", "壁面長　　",
                                        "基礎地盤　", "背面地盤　"};
  // kLabels and kSymbols must keep ten entries, one for each row of the ten-row table.
  for (int row = 0; row < 10; ++row) {
    f.Line("<TD SROW=#, SCOL=1>@</TD>", {row, kLabels[row]});
  }
  static const char* const kSymbols[] = {"ΣＨ",
                                         "ΣＶ",
                                         "ΣＭ",
                                         "Ｈ",
                                         "Ｌ<sub>w</sub>",
                                         "Ｂ",
                                         "α",
                                         "ｌ",
                                         "α･E<sub>0b</sub> ",
                                         "α･E<sub>0w</sub> "};
  for (int row = 0; row < 10; ++row) {
    f.Line("<TD SROW=#, SCOL=2>@</TD>", {row, kSymbols[row]});
  }
  // ΣH with the sign of the force sums (forwards positive), as every other table prints it.
  f.Line("<TD SROW=0, SCOL=3, HALIGN=LEFT>=" +
             SumOn(r.SgmH, sums.H, "########.##", OperandDigits::kFixed).mask + " (@/m)</TD>",
         {r.SgmH, kN});
  f.Line("<TD SROW=1, SCOL=3, HALIGN=LEFT>=" +
             SumOn(r.SgmV, sums.V, "########.##", OperandDigits::kFixed).mask + " (@/m)</TD>",
         {r.SgmV, kN});
  // ΣM is the resisting minus the overturning moment, the same value as the third load row of the
  // stiffness table.
  f.Line("<TD SROW=2, SCOL=3, HALIGN=LEFT>=########.## (@･m/m)</TD>", {r.SgmMr - r.SgmMo, kN});
  f.Line("<TD SROW=3, SCOL=3, HALIGN=LEFT>=#######.### (m)</TD>", {doc.WallH});
  f.Line("<TD SROW=4, SCOL=3, HALIGN=LEFT>=#######.### (m)</TD>", {doc.WallL});
  // B and α are operands of the group's lines, so they take the group's decimals. The height,
  // length and face length are no one's operand and print fixed.
  f.Line("<TD SROW=5, SCOL=3, HALIGN=LEFT>=" + OperandMask(r.Breadth, "#######.###", kLength, e) +
             " (m)</TD>",
         {r.Breadth});
  f.Line("<TD SROW=6, SCOL=3, HALIGN=LEFT>=" + OperandMask(v.alphaDeg, "########.##", kAngle, e) +
             " (度)</TD>",
         {v.alphaDeg});
  f.Line("<TD SROW=7, SCOL=3, HALIGN=LEFT>=#######.### (m)</TD>", {v.l});
  f.Line("<TD SROW=8, SCOL=3, HALIGN=LEFT>=########.## (@/m<sup>2</sup>)</TD>", {v.ae0b, kN});
  f.Line("<TD SROW=9, SCOL=3, HALIGN=LEFT>=########.## (@/m<sup>2</sup>)</TD>", {v.ae0w, kN});
  f.Line("</HEADER>");
  f.Line("</TABLE>");
  PrnBlockClose(f);
}

void CaseSprings(PrnFile& f, const CDocument& doc, const CAntRes& r, const BaneValues& v,
                 AddedDecimals e) {
  const std::string& kN = kForceUnit;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("鉛直バネ定数");
  f.Empty();
  f.Line("　　<math>k_v_=<box>1<over>0.3</box>α･E_0b_(B_v_/0.3)^-3/4^</math>");
  // The widths with three decimals, or as many more as give the constant.
  f.Line(LineOf(PrintedFormula("<box>1<over>0.3</box>×#.##×(#.###/0.3)^-3/4^",
                               {v.ae0b, {r.Bd, kSpringWidth}}, {r.Kv, "#.##"}),
                "　　  <math>=", " (@/m^3^)</math>", {kN}));
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("せん断バネ定数");
  f.Empty();
  f.Line("　　<math>k_s_=λ･k_v_</math>");
  // λ is fixed at 0.5 in the printed line. Example: k_v = 30000.00 gives k_s = 15000.00.
  f.Line("　　  <math>=0.5×#.##=#.## (@/m^3^)</math>", {r.Kv, r.Ks, kN});
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("垂直バネ定数");
  f.Empty();
  f.Line("　　<math>k_t_=<box>1<over>0.3</box>α･E_0w_(l'/0.3)^-3/4^</math>");
  f.Line(LineOf(PrintedFormula("<box>1<over>0.3</box>×#.##×(#.###/0.3)^-3/4^",
                               {v.ae0w, {r.Ld, kSpringWidth}}, {r.Kt, "#.##"}),
                "　　  <math>=", " (@/m^3^)</math>", {kN}));
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("地盤反力度");
  // l1 is an operand of the compatibility line and takes the group's decimals; l2 is not an
  // operand and prints fixed.
  f.Line("　　塑性場　l<sub>1</sub> = " + OperandMask(r.l1, "##.###", kLength, e) + " (m)", {r.l1});
  f.Line("　　弾性場　l<sub>2</sub> = ##.### (m)", {r.l2});
  // Which contact the springs of the back ground took: they carry no tension.
  switch (SpringContactOf(doc, r)) {
    case SpringContact::kFull:
      f.Line("　　背面の接触：全面接触（壁面全長 l = #.### (m) が背面地盤に接する）", {v.l});
      break;
    case SpringContact::kUpper:
      f.Line("　　背面の接触：部分接触（l<sub>1</sub> = " + OperandMask(r.l1, "#.###", kLength, e) +
                 " (m) より上が背面地盤に接する）",
             {r.l1});
      break;
    case SpringContact::kFoot:
      f.Line("　　背面の接触：部分接触（壁面下端から l<sub>2</sub> = #.### (m) までが接する）",
             {r.l2});
      break;
    case SpringContact::kNone:
      f.Line("　　背面の接触：接触なし（壁面が背面地盤から離れ、背面の地盤バネは働かない）");
      break;
  }
  PrnBlockClose(f);
}

// The loads' column prints -ΣH with ΣH's decimals and ΣV and ΣM with ΣV's
// (`sums`, as CaseTable).
void CaseStiffness(PrnFile& f, const CAntRes& r, CaseSums sums) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line("剛性方程式");
  f.Line("<INDENT NO=2>");
  f.Line("<TABLE ROW=3, COL=13>");
  MatrixWidths(f, 9, 12);
  f.Line("<HEADER>");
  MatrixBrackets(f);
  // -ΣH because u0 is positive towards the back while ΣH is positive forwards. ΣM uses ΣV's mask,
  // as the comment above states.
  const double load[] = {-r.SgmH, r.SgmV, r.SgmMr - r.SgmMo};
  const std::string vertical = SumOn(r.SgmV, sums.V, "####.##", OperandDigits::kFixed).mask;
  const std::string masks[] = {SumOn(r.SgmH, sums.H, "####.##", OperandDigits::kFixed).mask,
                               vertical, vertical};
  for (int row = 0; row < 3; ++row) {
    f.Line("<TD SROW=#, SCOL= 1, VALIGN=MIDDLE>" + masks[row] + "</TD>", {row, load[row]});
  }
  f.Line("<TD SROW=0, SCOL= 3, EROW=2, ECOL=3, VALIGN=MIDDLE>=</TD>");
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) {
      // Each matrix entry goes at column col+5, in the same cells the method table labels A11 to
      // A33.
      f.Line("<TD SROW=#, SCOL= #, VALIGN=MIDDLE>#######.##</TD>", {row, col + 5, r.Ann(row, col)});
    }
  }
  MatrixUnknowns(f);
  f.Line("</HEADER>");
  f.Line("</TABLE>");
  PrnBlockClose(f);
}

// Why the compatibility value printed above is, or is not, 0.
void CompatibilityReading(PrnFile& f, const CDocument& doc, const CAntRes& r) {
  // Each branch explains the value just printed by CaseDisplacements, using the same contact
  // choice as the spring block's line.
  switch (SpringContactOf(doc, r)) {
    case SpringContact::kUpper:
      f.Line("　　壁面の変位は l<sub>1</sub> で 0 となり、それより上が背面地盤に押し込まれる。");
      break;
    case SpringContact::kFull:
      f.Line(
          "　　壁面下端でも 0 以上となり、壁面全長が背面地盤に押し込まれる（l<sub>1</sub> = 0）。");
      break;
    case SpringContact::kFoot:
      f.Line(
          "　　壁面下端から l<sub>2</sub> までが押し込まれ、l<sub>2</sub> "
          "で壁面の変位が 0 となる（l<sub>1</sub> = 0）。");
      break;
    case SpringContact::kNone:
      f.Line(
          "　　壁面はどの点でも背面地盤から離れる（＜ 0）ため、背面の地盤バネは働かない"
          "（l<sub>1</sub> = l, l<sub>2</sub> = 0）。");
      break;
  }
}

void CaseDisplacements(PrnFile& f, const CDocument& doc, const CAntRes& r, const BaneValues& v,
                       const SpringLines& l) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line("変位量");
  f.Empty();
  // u0, v0 and θ in radians are operands of the compatibility line, so they take the group's
  // decimals. θ in degrees is not an operand and prints fixed.
  f.Line("　　水平変位　　　u<sub>0</sub> = " + OperandMask(r.dx, "##.####", kMove, l.e) + " (m)",
         {r.dx});
  f.Line("　　鉛直変位　　　v<sub>0</sub> = " + OperandMask(r.dy, "##.####", kMove, l.e) + " (m)",
         {r.dy});
  f.Line("　　回 転 角　　　θ<sub> </sub>= ##.#### (度)", {v.thetaDeg});
  f.Line(
      "　　　 　 　　　　　<sub> </sub>= " + OperandMask(r.thet, "#.#####", kMove, l.e) + " (rad)",
      {r.thet});
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("適合条件式");
  f.Empty();
  f.Line("　　<math>u_0_cosα+(v_0_+B･θ)sinα+l_1_･θ</math>");
  f.Line("　　<math>=" + l.compat.Text(l.e) + "</math>", l.compat.OperandValues());
  // CannotShowNote adds its note where the group's decimals cannot print the result, as it does
  // for every grouped line.
  f.Line("　　<math>=" + l.compat.ResultMask(l.e) + "</math>" + CannotShowNote(l.compat, l.e),
         {v.compat});
  CompatibilityReading(f, doc, r);
  PrnBlockClose(f);
}

// The width of the base that bears: the springs carry no tension, so a
// lifted edge leaves the rest of the base to carry the load.
void BaseContactLine(PrnFile& f, const CAntRes& r, const BaneValues& v, const std::string& b) {
  const SpringBase base = SpringBaseOf(r);
  const std::string line = "　　底面の接地幅　b = " + b + " (m)　";
  // The negated test is also true where b is NaN, so a width with no value reads as no contact.
  if (!(v.b > 0)) {
    f.Line(line + "（底面は接地しない）", {v.b});
  } else if (!(v.b < r.Breadth)) {
    f.Line(line + "（全幅が接地する）", {v.b});
  } else if (base.from > 0) {
    f.Line(line + "（つま先側が浮き上がり、かかと側が接地する）", {v.b});
  } else {
    f.Line(line + "（かかと側が浮き上がり、つま先側が接地する）", {v.b});
  }
}

void CaseReactions(PrnFile& f, const CAntRes& r, const BaneValues& v, const SpringLines& l) {
  const std::string& kN = kForceUnit;
  const AddedDecimals e = l.e;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("地盤反力");
  f.Empty();
  // b is an operand of Q_v and e', so it prints with the group's decimals.
  BaseContactLine(f, r, v, OperandMask(v.b, "##.###", kLength, e));
  f.Line("　　底面鉛直　　　Q<sub>v</sub> = (q<sub>v1</sub>＋q<sub>v2</sub>)･b/2 = " +
             l.Qv.Text(e) + " = " + l.Qv.ResultMask(e) + " (@/m)" + CannotShowNote(l.Qv, e),
         l.Qv.Values({kN}));
  // Forwards positive, as ΣH: the base carries ΣH and the face's push.
  f.Line("　　底面水平　　　Q<sub>H</sub> = ΣH＋Q<sub>t</sub>･cosα = " + l.QH.Text(e) + " = " +
             l.QH.ResultMask(e) + " (@/m)" + CannotShowNote(l.QH, e),
         l.QH.Values({kN}));
  f.Line("　　壁　面　　　　Q<sub>t</sub> = " + OperandMask(r.Qt, "####.##", kForce, e) + " (@/m)",
         {r.Qt, kN});
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("地盤反力度");
  f.Empty();
  // qH comes from BaneValuesOf as -k_s·u0 and is no operand, so it prints fixed.
  f.Line(
      "　　底面水平　　　q<sub>H </sub> = -k<sub>s</sub>･u<sub>0</sub> = ####.## (@/m<sup>2</sup>)",
      {v.qH, kN});
  f.Line("　　底面鉛直前端　q<sub>v1</sub> = " + OperandMask(r.Qmax, "####.##", kIntensity, e) +
             " (@/m<sup>2</sup>)",
         {r.Qmax, kN});
  f.Line("　　底面鉛直後端　q<sub>v2</sub> = " + OperandMask(r.Qmin, "####.##", kIntensity, e) +
             " (@/m<sup>2</sup>)",
         {r.Qmin, kN});
  f.Line("　　壁面下端　　　q<sub>tl</sub> = ####.## (@/m<sup>2</sup>)", {r.qtl, kN});
  f.Line("　　壁面上端　　　q<sub>tu</sub> = ####.## (@/m<sup>2</sup>)", {r.qtu, kN});
  f.Empty();
  f.Line("底面の地盤反力の偏心量");
  f.Empty();
  // This is the same test Eccentricity uses, so the symbolic formula matches the numbers printed
  // below it.
  if (BearsOnPart(r, v)) {
    // A triangle over b: its resultant lies b/3 from the edge that bears.
    f.Line("　　<math>e'=<box>B<over>2</box>-<box>b<over>3</box></math>");
  } else {
    f.Line(
        "　　<math>e'=<box>B<over>6</box>･<box>q<sub>v1</sub>-q<sub>v2</sub><over>q<sub>v1</sub>+"
        "q<sub>v2</sub></box></math>");
  }
  f.Line("　　  <math>=" + l.eDash.Text(e) + "=" + l.eDash.ResultMask(e) + " (m)</math>" +
             CannotShowNote(l.eDash, e),
         l.eDash.Values());
  PrnBlockClose(f);
}

// With the bearing capacity entered, no bearing section follows: the factor
// the result panel shows is derived here, from B, |e'| and Q_v as the lines
// above print them.
void CaseEnteredBearing(PrnFile& f, const CAntRes& r, const SpringLines& l,
                        CheckDecision::Kind verdict) {
  // Reached only with an entered capacity and a value for Q_v, so the operands of Fb are already
  // printed above.
  const PrnJudged j = EnteredBearingJudged(r, verdict);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("鉛直支持力に対する安全率（極限支持力度 q<sub>u</sub> は入力値）");
  f.Empty();
  f.Line("　　<math>F_b_=<box>q_u_･B'<over>Q_v_</box>=<box>q_u_･(B-2|e'|)<over>Q_v_</box>=" +
             l.Fb.Text(l.e) + "</math>",
         l.Fb.OperandValues());
  f.Line("　　　　<math>=" + l.Fb.ResultMask(l.e) + " @ " + j.LimitMask("##.##") + "　→　@</math>" +
             CannotShowNote(l.Fb, l.e),
         {r.fB, j.mark, r.Fba, j.word});
  PrnBlockClose(f);
}

}  // namespace

// The picture is copied into `folder` before it is referenced. The last block stays open for
// PrnJibanHanryoku to close.
void PrnJibanBane(PrnFile& f, const std::string& folder) {
  f.Line("地盤反力度は以下の式により算出する。");
  f.Empty();
  PrnImage(f, PrnCopyFigure(f, "react", folder, "react"), 100);
  f.Empty();
  MethodCoefficients(f);
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  MethodDisplacements(f);
  MethodStiffness(f);
}

BaneValues BaneValuesOf(const CDocument& doc, const CAntRes& r, int16_t s) {
  // Builds the outline (MakeKutaiOutline mode 0) for callers that do not already hold one.
  return BaneValuesOf(doc, MakeKutaiOutline(doc, 0), r, s);
}

BaneValues BaneValuesOf(const CDocument& doc, const KutaiOutline& p, const CAntRes& r, int16_t s) {
  BaneValues v;
  v.alpha = SpringFaceAngle(doc, p);
  v.alphaDeg = v.alpha * kCalcRadToDeg;
  v.l = SpringFaceLength(doc, p);
  // The third argument picks the modulus: 1 for the base ground (ae0b, table row 8) and 0 for the
  // back ground (ae0w, row 9).
  v.ae0b = SpringModulus(doc, s, 1);
  v.ae0w = SpringModulus(doc, s, 0);
  v.thetaDeg = r.thet * kCalcRadToDeg;
  // The horizontal intensity is -k_s·u0, the formula the reaction block prints beside it.
  v.qH = -r.dx * r.Ks;
  // The sign flips so that Q_H reads forwards positive like ΣH. Where r.Qh has no value, QH is
  // kNullBox.
  v.QH = IsComputedResult(r.Qh) ? -r.Qh : kNullBox;
  v.b = SpringBaseWidth(r);
  v.compat = SpringFaceMovement(v.alpha, r.dx, r.dy, r.thet, r.Breadth, r.l1);
  // e' divides by q_v1＋q_v2, so a zero sum or a missing intensity gives kNullBox instead. Example:
  // 120＋40 = 160 goes through; 50＋(-50) = 0 does not.
  const double sum = r.Qmax + r.Qmin;
  v.eDash = IsComputedResult(r.Qmax) && IsComputedResult(r.Qmin) && sum != 0
                ? LargeBlockEccentricity(r.Qmax, r.Qmin, r.Breadth, v.b)
                : kNullBox;
  return v;
}

void PrnJibanBaneCase(PrnFile& f, const CDocument& doc, const KutaiOutline& p, const CAntRes& r,
                      int16_t s, const CheckVerdict& bearing, CaseSums sums) {
  // The decimals chosen in SpringLinesOf must come before the table, since CaseTable already
  // prints B and α with them.
  const BaneValues v = BaneValuesOf(doc, p, r, s);
  const SpringLines l = SpringLinesOf(doc, r, v, sums.H);
  // CaseTable closes the case block opened by PrnJibanHanryokuCase. Each later block opens and
  // closes its own.
  CaseTable(f, doc, r, v, l.e, sums);
  // The lifted check replaces everything after the table. Its pass or fail follows the bearing
  // verdict.
  if (WallLifted(r.SgmV)) {
    // No springs hold down a wall its loads lift: no displacement, no reaction.
    PrnBlockOpen(f);
    f.Empty();
    PrnLiftedCheck(f, r, bearing.Passes(), sums.V);
    PrnBlockClose(f);
    return;
  }
  if (!GreaterTol(r.Breadth, 0)) {
    // No base, no springs under it: the calculation took none.
    PrnBlockOpen(f);
    f.Empty();
    f.Line(std::string("　") + kStabReasonZeroB);
    PrnBlockClose(f);
    return;
  }
  CaseSprings(f, doc, r, v, l.e);
  CaseStiffness(f, r, sums);
  // Without Q_v the displacements still print if a base spring exists. Without one, only the
  // reason prints.
  if (!IsComputedResult(r.Qv)) {
    // No base the springs hold the wall on: the displacements of the whole
    // base show it lifting, and no reaction follows. Without a base spring
    // the equations have no solution at all.
    if (r.Kv > 0) CaseDisplacements(f, doc, r, v, l);
    PrnBlockOpen(f);
    f.Empty();
    // Springs the base lifts off leave the bearing's factor beyond any bound.
    f.Line("　" + ReasonLine(SpringsWithoutReaction(r), bearing));
    PrnBlockClose(f);
    return;
  }
  CaseDisplacements(f, doc, r, v, l);
  CaseReactions(f, r, v, l);
  if (doc.Bearing() == BearingInput::kAllowableEntered)
    CaseEnteredBearing(f, r, l, bearing.verdict);
}

// Mirrors PrnJibanBaneCase's early returns: Q_H prints only where Q_v does, otherwise -1.
int SpringsSumHNeed(const CDocument& doc, const CAntRes& r, int16_t s) {
  const BaneValues v = BaneValuesOf(doc, r, s);
  // Q_H prints where Q_v does (SpringLinesOf).
  if (WallLifted(r.SgmV) || !GreaterTol(r.Breadth, 0) || !IsComputedResult(r.Qv)) return -1;
  // The lambda rebuilds the lines with ΣH at n decimals and reports whether the Q_H line then
  // gives its printed result with the group's decimals.
  return SumNeedOf([&](int n) {
    const SpringLines l = SpringLinesOf(doc, r, v, n);
    return l.QH.Gives(l.e);
  });
}

}  // namespace norva
