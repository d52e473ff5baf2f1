// The allowable bearing capacity under the canal, residential-land and
// farm-road guidelines: the method texts with their factor tables and the
// derivation for each load case. The results printed are those the bearing
// calculation stored; the divisor shown is the factor it divided by.
#include "report/bearing/siji_blocks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "calc/stability/base_forms.h"
#include "calc/stability/bearing.h"
#include "calc/stability/bearing_factors.h"
#include "calc/stability/stability_checks.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/printed_relation.h"
#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_common.h"
#include "report/bearing/prn_siji_common.h"
#include "report/bearing/prn_siji_table.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The base width of the method texts: the width the calculation used for
// the first case, the entered width when there is none.
double MethodBreadth(const CDocument& doc) {
  const std::shared_ptr<CAntRes> r = doc.nCase() > 0 ? PrnBaseResult(doc, 0) : nullptr;
  if (r && SijiKnown(r->Breadth) && r->Breadth > 0) return r->Breadth;
  return doc.WallB;
}

// ---- Canals ----------------------------------------------------------------

// The numbered canal formula is wider than a page: its third term goes on a
// line of its own, so no figure of it is cut off.
constexpr const char* kCanalBlockTerms =
    "(#.###×#.##×##.##×##.## + #.###×#.##×##.##×#.###×#.###×##.##</math>";
constexpr const char* kCanalBlockLastTerm =
    "　<math>&sp; &sp; &sp; &sp; + #.###×##.##×##.##)</math>";

void CanalFactorTable(PrnFile& f) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line(
      "支持力係数は次表による。なお、φが表に示した値の間にある場合は、線形補間によって求める"
      "ものとする。");
  f.Empty();
  const std::span<const double> phis = GetTablePhis(Guideline::kCanals);
  const int rows = static_cast<int>(phis.size()) + 1;
  f.Line("<TABLE ROW=##, COL=4, HALIGN=CENTER>", {rows});
  f.Line("<COLWIDTH=10, SCOL=0, ECOL=3>");
  f.Line("<HEADER>");
  f.Line("<TL=11, SROW=0, SCOL=0, EROW=0, ECOL=3>");
  f.Line("<TD SROW=0, SCOL=0>φ</TD>");
  f.Line("<TD SROW=0, SCOL=1>Nc</TD>");
  f.Line("<TD SROW=0, SCOL=2>Nγ</TD>");
  f.Line("<TD SROW=0, SCOL=3>Nq</TD>");
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  f.Line("<TL=11, SROW=1, SCOL=0, EROW=##, ECOL=3>", {rows - 1});
  const size_t n = phis.size();
  for (size_t k = 0; k < n; ++k) {
    const std::string text = k + 1 == n ? "°以上</TD>" : "°</TD>";
    f.Line("<TD SROW=##, SCOL=0>#" + text, {static_cast<int>(k + 1), phis[k]});
  }
  double (*const factor[3])(Guideline, double) = {GetNcTable, GetNgTable, GetNqTable};
  for (int col = 1; col <= 3; ++col) {
    for (size_t k = 0; k < n; ++k) {
      f.Line("<TD SROW=##, SCOL=#>#.#</TD>",
             {static_cast<int>(k + 1), col, factor[col - 1](Guideline::kCanals, phis[k])});
    }
  }
  f.Line("</LOOP>");
  f.Line("</TABLE>");
  PrnBlockClose(f);
}

// ---- Residential land and farm roads ---------------------------------------

void ResidentialLegend(PrnFile& f, const CDocument& doc) {
  const double phi = doc.SijiFai;
  // Each row a quantity of its own, in its own unit.
  f.KeepColumnDecimals({2});
  f.Line("<TABLE ROW=14, COL=4>");
  f.Line("<COLWIDTH=16, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH=44, SCOL=1, ECOL=1>");
  f.Line("<COLWIDTH=10, SCOL=2, ECOL=3>");
  f.Line("<LOOP>");
  f.Line("<TD SROW= 0, SCOL=0, HALIGN=RIGHT>ここで、<sub>  </sub>q<sub>a</sub></TD>");
  f.Line("<TD SROW= 0, SCOL=1, HALIGN=LEFT>： 許容支持力度　　　 (kN/m<sup>2</sup>)</TD>");
  f.Line("<TD SROW= 1, SCOL=0, HALIGN=RIGHT><sub>   </sub>c</TD>");
  f.Line("<TD SROW= 1, SCOL=1, HALIGN=LEFT>： 基礎底面下にある地盤の粘着力</TD>");
  f.Line("<TD SROW= 1, SCOL=2, HALIGN=RIGHT>####.##</TD>", {doc.SijiC});
  f.Line("<TD SROW= 1, SCOL=3, HALIGN=LEFT> (kN/m<sup>2</sup>)</TD>");
  f.Line("<TD SROW= 2, SCOL=0, HALIGN=RIGHT><sub>  </sub>γ<sub>1</sub></TD>");
  f.Line("<TD SROW= 2, SCOL=1, HALIGN=LEFT>： 基礎底面下にある地盤の単位体積重量</TD>");
  f.Line("<TD SROW= 2, SCOL=2, HALIGN=RIGHT>####.##</TD>", {doc.SijiGam1});
  f.Line("<TD SROW= 2, SCOL=3, HALIGN=LEFT> (kN/m<sup>3</sup>)</TD>");
  f.Line("<TD SROW= 3, SCOL=0, HALIGN=RIGHT><sub>   </sub>B</TD>");
  f.Line("<TD SROW= 3, SCOL=1, HALIGN=LEFT>： 基礎幅</TD>");
  f.Line("<TD SROW= 3, SCOL=2, HALIGN=RIGHT>#.###</TD>", {MethodBreadth(doc)});
  f.Line("<TD SROW= 3, SCOL=3, HALIGN=LEFT> (m)</TD>");
  f.Line("<TD SROW= 4, SCOL=0, HALIGN=RIGHT><sub>  </sub>γ<sub>2</sub></TD>");
  f.Line("<TD SROW= 4, SCOL=1, HALIGN=LEFT>： 基礎底面より上方にある地盤の平均単位体積重量</TD>");
  f.Line("<TD SROW= 4, SCOL=2, HALIGN=RIGHT>#.##</TD>", {doc.SijiGam2});
  f.Line("<TD SROW= 4, SCOL=3, HALIGN=LEFT> (kN/m<sup>3</sup>)</TD>");
  f.Line("<TD SROW= 5, SCOL=0, HALIGN=RIGHT><sub>  </sub>D<sub>f</sub></TD>");
  f.Line("<TD SROW= 5, SCOL=1, HALIGN=LEFT>： 地盤面から基礎底面までの深さ</TD>");
  f.Line("<TD SROW= 5, SCOL=2, HALIGN=RIGHT>#.###</TD>", {doc.Df});
  f.Line("<TD SROW= 5, SCOL=3, HALIGN=LEFT> (m)</TD>");
  f.Line("<TD SROW= 6, SCOL=0, HALIGN=RIGHT><sub>   </sub>α,β</TD>");
  f.Line("<TD SROW= 6, SCOL=1, HALIGN=LEFT>： 形状係数</TD>");
  f.Line("<TD SROW= 7, SCOL=0, HALIGN=RIGHT>N<sub>c</sub>,N<sub>q</sub>,N<sub>γ</sub></TD>");
  f.Line("<TD SROW= 7, SCOL=1, HALIGN=LEFT>： 支持力係数</TD>");
  f.Line(
      "<TD SROW= 8, SCOL=1, HALIGN=LEFT>　 φ=#.#°より、支持力係数 N<sub>c</sub>=#.#, "
      "N<sub>q</sub>=#.#, N<sub>γ</sub>=#.#</TD>",
      {phi, GetNcTable(Guideline::kResidentialLand, phi),
       GetNqTable(Guideline::kResidentialLand, phi), GetNgTable(Guideline::kResidentialLand, phi)});
  f.Line("<TD SROW= 9, SCOL=0, HALIGN=RIGHT><sub>   </sub>φ</TD>");
  f.Line("<TD SROW= 9, SCOL=1, HALIGN=LEFT>： 支持地盤の内部摩擦角 ##.# (度)</TD>", {phi});
  f.Line("<TD SROW=10, SCOL=0, HALIGN=RIGHT>i<sub>c</sub>,i<sub>q</sub>,i<sub>γ</sub></TD>");
  f.Line("<TD SROW=10, SCOL=1, HALIGN=LEFT>： 基礎に作用する荷重の傾斜に応じた補正係数</TD>");
  f.Line(
      "<TD SROW=11, SCOL=1, HALIGN=LEFT>　 i<sub>c</sub>=i<sub>q</sub>=(1-θ/90)<sup>2</sup>, "
      "i<sub>γ</sub>=(1-θ/φ)<sup>2</sup></TD>");
  f.Line("<TD SROW=12, SCOL=0, HALIGN=RIGHT>θ</TD>");
  f.Line("<TD SROW=12, SCOL=1, HALIGN=LEFT>： 基礎に作用する荷重の鉛直方向に対する傾斜角</TD>");
  f.Line("<TD SROW=12, SCOL=3, HALIGN=LEFT> (度)</TD>");
  f.Line("<TD SROW=13, SCOL=1, HALIGN=LEFT>　 tanθ=ΣH/ΣV</TD>");
  f.Line("</LOOP></TABLE>");
}

void ResidentialFactorTable(PrnFile& f) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line(
      "支持力係数は次表による。なお、φが表に示した値の間にある場合は、線形補間によって求める"
      "ものとする。");
  f.Empty();
  f.Line("　　　　　　　　　　　　　　　　表 支持力係数");
  f.Line("<INDENT NO=4><TABLE ROW=6, COL=9>");
  f.Line("<COLWIDTH=8, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH=6, SCOL=1, ECOL=3>");
  f.Line("<COLWIDTH=1, SCOL=4, ECOL=4>");
  f.Line("<COLWIDTH=8, SCOL=5, ECOL=5>");
  f.Line("<COLWIDTH=6, SCOL=6, ECOL=8>");
  f.Line("<HEADER>");
  f.Line("<TL=11, SROW=0, SCOL=0, EROW=5, ECOL=3>");
  f.Line("<TL=11, SROW=0, SCOL=5, EROW=5, ECOL=8>");
  for (int base : {0, 5}) {
    f.Line("<TD SROW=0, SCOL=#, HALIGN=CENTER>φ(度)</TD>", {base});
    f.Line("<TD SROW=0, SCOL=#, HALIGN=CENTER>N<sub>c</sub></TD>", {base + 1});
    f.Line("<TD SROW=0, SCOL=#, HALIGN=CENTER>N<sub>γ</sub></TD>", {base + 2});
    f.Line("<TD SROW=0, SCOL=#, HALIGN=CENTER>N<sub>q</sub></TD>", {base + 3});
  }
  // The heading row alone repeats on a new page.
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  const std::span<const double> phis = GetTablePhis(Guideline::kResidentialLand);
  const int half = static_cast<int>(phis.size()) / 2;
  double (*const factor[3])(Guideline, double) = {GetNcTable, GetNgTable, GetNqTable};
  for (int base : {0, 5}) {
    const int first = base == 0 ? 0 : half;
    for (int row = 1; row <= half; ++row) {
      const size_t k = static_cast<size_t>(first + row - 1);
      if (k + 1 == phis.size()) {
        f.Line("<TD SROW=#, SCOL=#, HALIGN=CENTER>##以上</TD>", {row, base, phis[k]});
      } else {
        f.Line("<TD SROW=#, SCOL=#, HALIGN=CENTER>##</TD>", {row, base, phis[k]});
      }
    }
    for (int col = 1; col <= 3; ++col) {
      for (int row = 1; row <= half; ++row) {
        const size_t k = static_cast<size_t>(first + row - 1);
        f.Line("<TD SROW=#, SCOL=#, HALIGN=CENTER>###.#</TD>",
               {row, base + col, factor[col - 1](Guideline::kResidentialLand, phis[k])});
      }
    }
  }
  f.Line("</LOOP></TABLE>");
  PrnBlockClose(f);
}

void ResidentialMethod(PrnFile& f, const CDocument& doc) {
  f.Line("　　常　時");
  f.Line(
      "　　<math>q_a_ &sp;=&sp; <box>1<over>3</box>･(i_c_･α･c･N_c_ + i_γ_･β･γ_1_･B･N_γ_ + "
      "i_q_･γ_2_･D_f_･N_q_)</math>");
  f.Empty();
  f.Line("　　地震時・暴風時");
  f.Line(
      "　　<math>q_a_ &sp;=&sp; <box>2<over>3</box>･(i_c_･α･c･N_c_ + i_γ_･β･γ_1_･B･N_γ_ + "
      "i_q_･γ_2_･D_f_･N_q_)</math>");
  f.Empty();
  ResidentialLegend(f, doc);
  PrnBlockClose(f);
  ResidentialFactorTable(f);
}

void FarmRoadMethod(PrnFile& f, const CDocument& doc) {
  const std::string& kN = kForceUnit;
  f.Line("長期許容支持力度");
  f.Empty();
  f.Line(
      "　<math>q_a_=<box>1<over>3</box>(α･c･N_c_+<box>1<over>2</box>･β･γ_1_･B･N_γ_+"
      "γ_2_･D_f_･N_q_)</math>");
  f.Empty();
  f.Line("短期許容支持力度");
  f.Empty();
  f.Line(
      "　<math>q_a_=<box>1<over>2</box>(α･c･N_c_+<box>1<over>2</box>･β･γ_1_･B･N_γ_+"
      "γ_2_･D_f_･N_q_)</math>");
  f.Empty();
  f.Line("　ここに、q<sub>a</sub>  ：地盤の許容支持力度 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　　α<sub> </sub> ：基礎の形状係数 α = 1.0");
  f.Line("　　　　　β<sub> </sub> ：基礎の形状係数 β = 0.5");
  f.Line("　　　　　c<sub> </sub>  ：支持地盤の粘着力　　  ###.## (@/m<sup>2</sup>)",
         {doc.SijiC, kN});
  f.Line("　　　　　B<sub> </sub>  ：底面幅　　　　　　　　##.### (m)", {MethodBreadth(doc)});
  f.Line("　　　　　γ<sub>1</sub> ：支持地盤の単位重量　　 ###.# (@/m<sup>3</sup>)",
         {doc.SijiGam1, kN});
  f.Line("　　　　　γ<sub>2</sub> ：根入れ地盤の単位重量　 ###.# (@/m<sup>3</sup>)",
         {doc.SijiGam2, kN});
  f.Line("　　　　　Df<sub> </sub> ：有効根入れ深さ　　　　##.### (m)", {doc.Df});
  f.Line("　　　　　φ<sub> </sub> ：支持地盤の内部摩擦角  ####.# (度)", {doc.SijiFai});
  f.Line("　　　　　θ<sub> </sub> ：荷重の傾斜 θ = tan<sup>-1</sup>ΣH/ΣV");
  f.Line("　　　　　ΣV,ΣH：基礎底面に働く全鉛直力および水平力 (@/m)", {kN});
  if (StandsOnBlockFooting(doc.Wall()))
    f.Line("　　　　　　　　　　ただし、ブロック積み擁壁の場合にはθ=0とする。");
  f.Line("　　　　　Nc, Nq, Nγ：支持力係数");
  PrnBlockClose(f);
  PrnSijiCoefTable(f);
}

// ---- Per case ----------------------------------------------------------------

// The forces ΣH and ΣV of the load's inclination tanθ = ΣH/ΣV, on a line
// of its own.
constexpr OperandDigits kTiltForce = OperandDigits::kFirst;

// tanθ = ΣH/ΣV (`h` the push, |ΣH| or ΣH) in numbers, `mask` tanθ's: ΣV
// and ΣH with `sums` decimals (their force table's) where 0 or more, else
// with the decimals that give tanθ.
PrintedFormula TiltFormula(CaseSums sums, double h, double sgmV, const char* mask) {
  const SumOperand v = SumOn(sgmV, sums.V, "#.##", kTiltForce),
                   H = SumOn(h, sums.H, "#.##", kTiltForce);
  return PrintedFormula(H.mask + "/" + v.mask, {H.operand, v.operand}, {SijiDiv(h, sgmV), mask});
}

// The tanθ line of case i's block: its push, its mask; none where the block
// prints none (a block footing on farm roads takes θ = 0).
struct TiltLine {
  double h;
  const char* mask;
};
std::optional<TiltLine> TiltLineOf(const CDocument& doc, const CAntRes& r) {
  switch (doc.Guide()) {
    case Guideline::kResidentialLand:
      return TiltLine{SijiOr(std::fabs(r.SgmH), r.SgmH), "#.##"};
    case Guideline::kFarmRoads:
      if (StandsOnBlockFooting(doc.Wall())) return std::nullopt;
      return TiltLine{r.SgmH, "#.##"};
    case Guideline::kCanals:
      return TiltLine{SijiOr(std::fabs(r.SgmH), r.SgmH), "#.###"};
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      break;
  }
  return std::nullopt;
}

// ΣV and ΣH as case i's force table prints them.
CaseSums SumsOf(const CDocument& doc, int32_t i) {
  return CaseSumDecimals(doc, static_cast<int16_t>(GroundPart(doc.Wall())), i);
}

// The residential case's numbers, each printed on its own line and again in
// a later one: B and |e|, one kind with the ground's numbers and the bearing
// factors q_a takes as they stand (c, γ1, γ2, Df, N_c, N_γ, N_q); B_e (apart
// from what it is taken from); the factors α, β, i_c and i_γ; the angle θ.
constexpr OperandDigits kResWidth = OperandDigits::kFirst, kResGround = OperandDigits::kFirst,
                        kResBe = OperandDigits::kSecond, kResFactor = OperandDigits::kThird,
                        kResAngle = OperandDigits::kFourth;

// The residential case's q_a and the lines of its factors as one group, each
// number with the digits its own line prints it with; |e| with the case's
// decimals of e where they are decided apart (`eDecimals`, -1 for none).
struct ResidentialLines {
  PrintedFormula qa, alpha, beta, width, icLine, igLine;
  AddedDecimals e;
  double betaRaw, theta, tanTh, absH, fNum;
  std::string fMask;
  // The decimals its B_e line prints |e| with.
  int EDecimals(int eDecimals) const {
    return eDecimals >= 0 ? eDecimals : 3 + AddedOf(e, kResWidth);
  }
};

ResidentialLines ResidentialLinesOf(const CDocument& doc, const CAntRes& r, const CKajyuCase& c,
                                    int eDecimals) {
  const double phi = doc.SijiFai, L = doc.WallL;
  const double fNum = SijiDiv(3.0, c.QuPremium > 0 ? c.QuPremium : 0.0);
  const double B = r.Breadth, absE = SijiOr(std::fabs(r.E), r.E);
  const double Be = SijiOr(EffectiveWidth(B, r.E), B, absE);
  const double betaRaw = SijiOr(ResidentialBeta(Be, L), SijiDiv(Be, L));
  const double absH = SijiOr(std::fabs(r.SgmH), r.SgmH);
  const double tanTh = SijiDiv(absH, r.SgmV);
  const double theta = SijiOr(InclinationDeg(r.SgmH, r.SgmV), tanTh);
  const double thetaM = SijiOr(std::min(theta, phi), theta, phi);
  const std::string fMask = SijiFactorMask(fNum);
  const FormulaOperand b(B, kResWidth), be(Be, kResBe), th(thetaM, kResAngle);
  const FormulaOperand ic(r.Sc, kResFactor);
  const PrintedFormula qa(
      "<box>" + fMask + "<over>3</box>×(#.##×#.##×#.#×#.##</math>\n" +
          "　　<math>　　　+ #.##×#.##×#.#×#.###×#.## + #.##×#.#×#.###×#.##)</math>",
      {fNum, ic, FormulaOperand(r.Alpha, kResFactor), FormulaOperand(doc.SijiC, kResGround),
       FormulaOperand(r.Nc, kResGround), FormulaOperand(r.Sg, kResFactor),
       FormulaOperand(r.Beta, kResFactor), FormulaOperand(doc.SijiGam1, kResGround), b,
       FormulaOperand(r.Ng, kResGround), FormulaOperand(r.Sq, kResFactor),
       FormulaOperand(doc.SijiGam2, kResGround), FormulaOperand(doc.Df, kResGround),
       FormulaOperand(r.Nq, kResGround)},
      {r.Qa, "#.#"});
  const PrintedFormula alpha("1.0+0.2×#.###/#.###", {be, L}, {r.Alpha, "#.##", kResFactor});
  const PrintedFormula beta("0.5-0.2×#.###/#.###", {be, L}, {betaRaw, "#.##", kResFactor});
  const bool pinned = eDecimals >= 0;
  const PrintedFormula width(
      "#.###-2×" + (pinned ? EccentricityMask(1, eDecimals) : std::string("#.###")),
      {b, FormulaOperand(absE, pinned ? OperandDigits::kFixed : kResWidth)}, {Be, "#.###", kResBe});
  const PrintedFormula icLine("(1.0-#.#/90)<sup>2</sup>", {th}, {r.Sc, "#.##", kResFactor});
  const PrintedFormula igLine("(1.0-#.#/#.#)<sup>2</sup>", {th, phi}, {r.Sg, "#.##", kResFactor});
  FormulaGroup group = {qa, alpha, beta, width, icLine};
  if (phi > 0) group.push_back(igLine);
  return {qa,      alpha, beta,  width, icLine, igLine, FormulaDecimalsOr(group),
          betaRaw, theta, tanTh, absH,  fNum,   fMask};
}

// Whether the residential page of case i prints its B_e line.
bool PrintsResidentialWidth(const CDocument& doc, const CAntRes& r) {
  switch (doc.Guide()) {
    case Guideline::kResidentialLand:
      return doc.Bearing() != BearingInput::kAllowableEntered && SijiKnown(r.E) &&
             EffectiveWidth(r.Breadth, r.E) > 0;
    case Guideline::kFarmRoads:  // their own lines, without B_e
    case Guideline::kCanals:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      break;
  }
  return false;
}

}  // namespace

int ResidentialEccentricityDecimals(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = PrnBaseResult(doc, i);
  const std::shared_ptr<CKajyuCase> c = doc.pCase(i);
  if (!r || !c || !PrintsResidentialWidth(doc, *r)) return 3;
  return ResidentialLinesOf(doc, *r, *c, -1).EDecimals(-1);
}

namespace {

void ResidentialCase(PrnFile& f, const CDocument& doc, const CAntRes& r, const CKajyuCase& c,
                     int32_t i) {
  const double phi = doc.SijiFai;
  // |e| as every page of the case prints it, where that takes more decimals
  // than this page's own rule gives it.
  ResidentialLines lines = ResidentialLinesOf(doc, r, c, -1);
  const int decided = PrnEccentricityDecimals(doc, GroundPart(doc.Wall()), i);
  if (decided > lines.EDecimals(-1)) lines = ResidentialLinesOf(doc, r, c, decided);
  const PrintedFormula &qa = lines.qa, &alpha = lines.alpha, &beta = lines.beta,
                       &width = lines.width, &icLine = lines.icLine, &igLine = lines.igLine;
  const AddedDecimals e = lines.e;
  const double betaRaw = lines.betaRaw, theta = lines.theta, absH = lines.absH, fNum = lines.fNum;
  const std::string& fMask = lines.fMask;
  auto line = [&](const PrintedFormula& x, const std::string& head, const std::string& tail,
                  const std::vector<ReportValue>& after = {}) {
    f.Line(head + x.Text(e) + " = " + x.ResultMask(e) + tail + CannotShowNote(x, e),
           x.Values(after));
  };

  PrnBlockOpen(f);
  f.Empty();
  f.Line("許容地盤支持力度");
  f.Empty();
  f.Line("　　<math>q_a_ &sp;=&sp; <box>" + fMask +
             "<over>3</box>･(i_c_･α･c･N_c_ + i_γ_･β･γ_1_･B･N_γ_ + i_q_･γ_2_･D_f_･N_q_)</math>",
         {fNum});
  f.Line("　　<math>&sp;&sp;&sp;=&sp; " + qa.Part(0, e), qa.PartValues(0));
  f.Line(qa.Part(1, e), qa.PartValues(1));
  f.Line("　　<math>&sp;&sp;&sp;=&sp; #.# &sp; (kN/m^2^)</math>" + CannotShowNote(qa, e), {r.Qa});
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("　　ただし、");
  f.Line("　　　　形状係数");
  line(alpha, "　　　　α = 1.0+0.2･B<sub>e</sub>/L = ", "");
  line(beta, "　　　　β = 0.5-0.2･B<sub>e</sub>/L = ", " @",
       {SijiKnown(betaRaw) && betaRaw < 0 ? "→ β=0 とする" : ""});
  line(width, "　　　　B<sub>e</sub> = B-2|e| = ", " (m)");
  f.Empty();
  f.Line("　　　　荷重の傾斜角");
  // θ with the digits the factors below take it with.
  const std::string thetaMask = OperandMask(theta, "#.#", kResAngle, e);
  f.Line(LineOf(TiltFormula(SumsOf(doc, i), absH, r.SgmV, "#.##"),
                "　　　　tanθ = ΣH/ΣV = ", " ,　θ = " + thetaMask + " (度)", {theta}, " = "));
  if (SijiKnown(theta, phi) && theta > phi) {
    f.Line("　　　　　　　　　　　　　　　　　　　＞　φ=#.#　→　θ = " +
               OperandMask(phi, "#.#", kResAngle, e) + "とする。",
           {phi, phi});
  }
  f.Empty();
  f.Line("　　　　荷重の傾斜角に対する補正係数");
  line(icLine, "　　　　i<sub>c</sub> = i<sub>q</sub> = (1.0-θ/90)<sup>2</sup> = ", "");
  if (phi > 0) {
    line(igLine, "　　　　i<sub>γ</sub> = (1.0-θ/φ)<sup>2</sup> = ", "");
  } else {
    f.Line("　　　　i<sub>γ</sub> = 0.00");
  }
  PrnBlockClose(f);
}

// The farm-road case's numbers of q_a that take decimals: c, γ1, γ2, B, Df
// and the bearing factors, one kind.
constexpr OperandDigits kFarmInput = OperandDigits::kFirst;

void FarmRoadCase(PrnFile& f, const CDocument& doc, const CAntRes& r, const CKajyuCase& c,
                  int32_t i) {
  const std::string& kN = kForceUnit;
  const double m = c.QuPremium > 0 ? c.QuPremium : kNullBox;
  const std::string mMask = SijiFactorMask(m);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("許容地盤支持力度");
  f.Empty();
  // The factors with one decimal, or as many more as give q_a from the
  // printed numbers (an N of 4.04 printed 4.0 moves q_a by 1 %).
  const PrintedFormula qa(
      "<box>1<over>" + mMask + "</box>･(1.0×#.#×#.#</math>\n" +
          "　　　　　　<math>+ <box>1<over>2</box>×0.5×#.#×#.###×#.# + #.#×#.###×#.#)</math>",
      {m, FormulaOperand(doc.SijiC, kFarmInput), FormulaOperand(r.Nc, kFarmInput),
       FormulaOperand(doc.SijiGam1, kFarmInput), FormulaOperand(r.Breadth, kFarmInput),
       FormulaOperand(r.Ng, kFarmInput), FormulaOperand(doc.SijiGam2, kFarmInput),
       FormulaOperand(doc.Df, kFarmInput), FormulaOperand(r.Nq, kFarmInput)},
      {r.Qa, "#.##"});
  const AddedDecimals e = FormulaDecimalsOr({qa});
  const std::string n = MaskWithAdded("#.#", AddedOf(e, kFarmInput));
  const std::string factors =
      "N<sub>c</sub>=" + n + ", N<sub>q</sub>=" + n + ", N<sub>γ</sub>=" + n;
  if (StandsOnBlockFooting(doc.Wall())) {
    f.Line("　　θ=0°, φ=#.#°より、" + factors, {doc.SijiFai, r.Nc, r.Nq, r.Ng});
  } else {
    const double tanTh = SijiDiv(r.SgmH, r.SgmV);
    const double theta = SijiOr(LoadInclination(r.SgmH, r.SgmV) * kCalcRadToDeg, tanTh);
    f.Line(LineOf(TiltFormula(SumsOf(doc, i), r.SgmH, r.SgmV, "#.##"),
                  "　　tanθ=ΣH/ΣV=", " → θ=#.#°", {theta}));
    f.Line("　　φ=#.#°より、" + factors, {doc.SijiFai, r.Nc, r.Nq, r.Ng});
  }
  f.Empty();
  f.Line("　　<math>q_a_ &sp;=&sp; <box>1<over>" + mMask +
             "</box>･(α･c･N_c_ + <box>1<over>2</box>･β･γ_1_･B･N_γ_ + γ_2_･D_f_･N_q_)</math>",
         {m});
  f.Line("　　<math>&sp; &sp; &sp;=&sp; " + qa.Part(0, e), qa.PartValues(0));
  f.Line(qa.Part(1, e), qa.PartValues(1));
  f.Line("　　<math>&sp;&sp;&sp;=&sp; #.## &sp; (@/m^2^)</math>" + CannotShowNote(qa, e),
         {r.Qa, kN});
  PrnBlockClose(f);
}

// The fraction in front of the canal formula: 1/3 for the safety factor 3,
// 2/3 for 1.5, 1/n for any other n; and its value as printed.
std::string CanalFraction(double premium) {
  if (premium == 3.0) return "<box>1<over>3</box>";
  if (premium == 1.5) return "<box>2<over>3</box>";
  return "<box>1<over>" + FillTemplate(SijiFactorMask(premium), {premium}).text + "</box>";
}
// The canal case's numbers, each printed on its own line and again in q_a:
// the angle θ and the width B, one kind with α, β, q and the bearing factors
// q_a takes as they stand; the factors i_c, i_γ and η.
constexpr OperandDigits kCanalInput = OperandDigits::kFirst, kCanalFactor = OperandDigits::kSecond;

void CanalCase(PrnFile& f, const CDocument& doc, const CAntRes& r, const CKajyuCase& c, int32_t i) {
  const std::string& kN = kForceUnit;
  const double phi = doc.SijiFai, mu = doc.Myu;
  const bool special = Acts(c.nStoneCrash) || Acts(c.nAutoCrash) || Acts(c.nQuake);
  const std::string frac = CanalFraction(c.QuPremium);
  const double eta = special ? r.Eta : 1.0;
  const double absH = SijiOr(std::fabs(r.SgmH), r.SgmH);
  const double tanTh = SijiDiv(absH, r.SgmV);
  const bool limited = doc.ChkSlide == 1 && SijiKnown(tanTh) && tanTh > mu;
  const double thetaD =
      SijiKnown(tanTh) ? CanalsInclinationDeg(r.SgmH, r.SgmV, mu, doc.ChkSlide == 1) : kNullBox;
  const bool gammaLine = !(SijiKnown(thetaD) && thetaD > phi) && phi > 0;
  // q_a and the lines of its factors as one group: each factor with the
  // digits its line prints it with.
  const FormulaOperand ic(r.Sc, kCanalFactor), b(r.Breadth, kCanalInput);
  const FormulaOperand theta(thetaD, kCanalInput);
  const PrintedFormula qa(
      std::string("@×") + kCanalBlockTerms + "\n" + kCanalBlockLastTerm,
      {frac, ic, FormulaOperand(r.Alpha, kCanalInput), doc.SijiC, FormulaOperand(r.Nc, kCanalInput),
       FormulaOperand(r.Sg, kCanalFactor), FormulaOperand(r.Beta, kCanalInput), doc.SijiGam1, b,
       FormulaOperand(eta, kCanalFactor), FormulaOperand(r.Ng, kCanalInput),
       FormulaOperand(r.Sq, kCanalFactor), FormulaOperand(r.Q, kCanalInput),
       FormulaOperand(r.Nq, kCanalInput)},
      {r.Qa, "#.##"});
  const PrintedFormula etaLine("(#.###/1.0)<sup>-1/3</sup>", {b}, {r.Eta, "#.###", kCanalFactor});
  const PrintedFormula icLine("(1-#.##/90)<sup>2</sup>", {theta}, {r.Sc, "#.###", kCanalFactor});
  const PrintedFormula igLine("(1-#.##/#.##)<sup>2</sup>", {theta, phi},
                              {r.Sg, "#.###", kCanalFactor});
  FormulaGroup group = {qa, icLine};
  if (special) group.push_back(etaLine);
  if (gammaLine) group.push_back(igLine);
  const AddedDecimals e = FormulaDecimalsOr(group);
  auto line = [&](const PrintedFormula& x, const std::string& head) {
    f.Line(head + x.Text(e) + " = " + x.ResultMask(e) + CannotShowNote(x, e), x.Values());
  };
  f.Empty();
  f.Line("許容支持力度");
  f.Empty();
  f.Line("　<math>q_a_=@(i_c_･α･c･N_c_+i_γ_･β･γ_1_･B･η･N_γ_+i_q_･q･N_q_)</math>", {frac});
  f.Line("　<math>&sp; &sp; =" + qa.Part(0, e), qa.PartValues(0));
  f.Line(qa.Part(1, e), qa.PartValues(1));
  f.Line("　<math>&sp; &sp; =&sp; #.## &sp; (@/m<sup>2</sup>)</math>" + CannotShowNote(qa, e),
         {r.Qa, kN});
  f.Empty();
  if (special) {
    line(etaLine, "　　基礎の寸法による補正係数　η=(B/B<sub>0</sub>)<sup>-1/3</sup> = ");
  } else {
    f.Line("　　基礎の寸法による補正係数　η=1.0");
  }
  f.Line(LineOf(TiltFormula(SumsOf(doc, i), absH, r.SgmV, "#.###"),
                "　　荷重の傾斜角　tanθ = H/V = ", "", {}, " = "));
  if (limited) {
    f.Line("　　　　　　　　　　　tanθ＞μ=#.###であるから、tanθ=#.### とする。", {mu, mu});
  }
  f.Line("　　　　　　　　　よって、θ = " + OperandMask(thetaD, "#.##", kCanalInput, e) + "°",
         {thetaD});
  f.Line("　　荷重の傾斜・偏心に対する補正係数");
  line(icLine, "　　　　i<sub>c</sub>=i<sub>q</sub> = (1-θ/90)<sup>2</sup> = ");
  if (SijiKnown(thetaD) && thetaD > phi) {
    f.Line("　　　　θ＞φ であるから i<sub>γ</sub> = 0.0");
  } else if (!(phi > 0)) {
    // φ = 0 and a vertical load: the factor has no formula to show.
    f.Line("　　　　i<sub>γ</sub> = 0.0");
  } else {
    line(igLine, "　　　　i<sub>γ</sub> = (1-θ/φ)<sup>2</sup> = ");
  }
}

// The numbers of the canal method's sums that take decimals, one kind: q =
// γ2･Df and γ2, B, η and the bearing factors, as the sums and the legend
// print them.
constexpr OperandDigits kExampleInput = OperandDigits::kFirst;

// The canal method's legend: q, B, γ2 and the factors as its sums print
// them (`e`, the decimals of the block masonry's sums and of q).
void CanalLegend(PrnFile& f, const CDocument& doc, const PrintedFormula& qLine, AddedDecimals e) {
  const std::string& kN = kForceUnit;
  const bool block = StandsOnBlockFooting(doc.Wall());
  const double phi = doc.SijiFai, c = doc.SijiC, g1 = doc.SijiGam1, g2 = doc.SijiGam2;
  const double B = MethodBreadth(doc);
  const double Nc = GetNcTable(Guideline::kCanals, phi), Nq = GetNqTable(Guideline::kCanals, phi),
               Ng = GetNgTable(Guideline::kCanals, phi);
  f.Line("　ここに、q<sub>a</sub>  ：地盤の許容支持力度 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　　α<sub> </sub> ：基礎の形状係数 α = 1.0");
  f.Line("　　　　　β<sub> </sub> ：基礎の形状係数 β = 0.5");
  f.Line("　　　　　c<sub> </sub>  ：支持地盤の粘着力 ###.## (@/m<sup>2</sup>)", {c, kN});
  f.Line("　　　　　q<sub> </sub>  ：上載荷重 q = γ<sub>2</sub>･Df = " + qLine.Text(e) + " = " +
             qLine.ResultMask(e) + " (@/m<sup>2</sup>)" + CannotShowNote(qLine, e),
         qLine.Values({kN}));
  f.Line("　　　　　B<sub> </sub>  ：底面幅　　　　　　　　" +
             OperandMask(B, "##.###", kExampleInput, block ? e : AddedDecimals{}) + " (m)",
         {B});
  f.Line("　　　　　γ<sub>1</sub> ：支持地盤の単位重量　　 ###.# (@/m<sup>3</sup>)", {g1, kN});
  f.Line("　　　　　γ<sub>2</sub> ：根入れ地盤の単位重量　 " +
             OperandMask(g2, "###.#", kExampleInput, e) + " (@/m<sup>3</sup>)",
         {g2, kN});
  f.Line("　　　　　Df<sub> </sub> ：有効根入れ深さ　　　　##.### (m)", {doc.Df});
  f.Line("　　　　　φ<sub> </sub> ：支持地盤の内部摩擦角  ####.# (度)", {phi});
  f.Line("　　　　　η<sub> </sub> ：基礎の寸法による補正係数　常時なら、η=1.0");
  f.Line("　　　　　　<sub> </sub> 　η=(B/B<sub>0</sub>)<sup>-1/3</sup>=(B/1.0)<sup>-1/3</sup>");
  const AddedDecimals n = block ? e : AddedDecimals{};
  f.Line(
      "　　　　　N<sub>c</sub>, N<sub>q</sub>, N<sub>γ</sub>：支持力係数　次表より N<sub>c</sub>=" +
          OperandMask(Nc, "#.##", kExampleInput, n) +
          " , N<sub>q</sub>=" + OperandMask(Nq, "#.##", kExampleInput, n) +
          " , N<sub>γ</sub>=" + OperandMask(Ng, "#.##", kExampleInput, n),
      {Nc, Nq, Ng});
  f.Line("　　　　　i<sub>c</sub>, i<sub>q</sub>, i<sub>γ</sub>：荷重の傾斜・偏心に対する補正係数");
  if (block) {
    f.Line(
        "　　　　　　<sub> </sub> 　i<sub>c</sub>=i<sub>q</sub>=(1-θ/90)<sup>2</sup>=(1-0.0/90)"
        "<sup>2</sup>=1.0");
    f.Line(
        "　　　　　　<sub> </sub> 　i<sub>γ</sub>=(1-θ/φ)<sup>2</sup>=(1-0.0/φ)<sup>2</sup>=1.0");
  } else {
    f.Line("　　　　　　<sub> </sub> 　i<sub>c</sub>=i<sub>q</sub>=(1-θ/90)<sup>2</sup>");
    f.Line(
        "　　　　　　<sub> </sub> 　i<sub>γ</sub>=(1-θ/φ)<sup>2</sup>　（ただし、θ＞φならi<sub>γ"
        "</sub>=0）");
  }
  f.Line(
      "　　　　　θ<sub> </sub> ：荷重の傾斜角　tanθ=H/V（ただし、tanθ≦μ(μ:基礎底面の摩擦係数)"
      "）");
  if (block) f.Line("　　　　　　<sub> </sub> 　ただし、ブロック積擁壁ではθ=0とする。");
}

}  // namespace

void PrnSijiCanal(PrnFile& f, const CDocument& doc) {
  const std::string& kN = kForceUnit;
  const bool block = StandsOnBlockFooting(doc.Wall());
  const double phi = doc.SijiFai, c = doc.SijiC, g1 = doc.SijiGam1, g2 = doc.SijiGam2;
  const double B = MethodBreadth(doc), q = doc.Df * g2;
  const double Nc = GetNcTable(Guideline::kCanals, phi), Nq = GetNqTable(Guideline::kCanals, phi),
               Ng = GetNgTable(Guideline::kCanals, phi);
  const double alpha = 1.0, beta = 0.5;
  const double eta = B > 0 ? CanalScaleFactor(B) : kNullBox;
  // The example's factors: no inclination, eta 1 in the long term.
  const BearingFactors longTerm{
      .Q = q, .Alpha = alpha, .Beta = beta, .Nc = Nc, .Nq = Nq, .Ng = Ng, .Eta = 1.0, .Bdash = B};
  BearingFactors shortTerm = longTerm;
  shortTerm.Eta = eta;
  const double qaLong = CanalsQu(longTerm, c, g1) / 3;
  const double qaShort = SijiOr(CanalsQu(shortTerm, c, g1) * 2 / 3, eta);

  // The example's sums, q and the factors with the decimals that give them,
  // alike in the sums and in the legend.
  auto sum = [&](const char* frac, double etaValue, double qa) {
    return PrintedFormula(
        std::string("<box>") + frac + "<over>3</box>×" + kCanalBlockTerms + "\n" +
            kCanalBlockLastTerm,
        {1.0, alpha, c, FormulaOperand(Nc, kExampleInput), 1.0, beta, g1,
         FormulaOperand(B, kExampleInput), FormulaOperand(etaValue, kExampleInput),
         FormulaOperand(Ng, kExampleInput), 1.0, FormulaOperand(q, kExampleInput),
         FormulaOperand(Nq, kExampleInput)},
        {qa, "#.##"});
  };
  const PrintedFormula sums[] = {sum("1", 1.0, qaLong), sum("2", eta, qaShort)};
  const PrintedFormula qLine("##.#×#.###", {{g2, kExampleInput}, doc.Df},
                             {q, "##.##", kExampleInput});
  FormulaGroup group = {qLine};
  if (block) group.insert(group.end(), std::begin(sums), std::end(sums));
  const AddedDecimals e = FormulaDecimalsOr(group);
  auto term = [&](const char* frac, double etaValue, const PrintedFormula& x) {
    f.Line(std::string("　<math>q_a_=<box>") + frac +
           "<over>3</box>(i_c_･α･c･N_c_+i_γ_･β･γ_1_･B･η･N_γ_+i_q_･q･N_q_)</math>");
    if (block) {
      f.Line("　<math>&sp; &sp; =" + x.Part(0, e), x.PartValues(0));
      f.Line(x.Part(1, e), x.PartValues(1));
      f.Line("　<math>&sp; &sp; =&sp; " + x.ResultMask(e) + " &sp; (@/m<sup>2</sup>)</math>" +
                 CannotShowNote(x, e),
             {x.Result(), kN});
    } else {
      f.Line(std::string("　<math>&sp; &sp; =<box>") + frac +
                 "<over>3</box>×(i_c_×#.##×##.##×##.## + i_γ_×#.##×##.##×#.###×#.###×##.## + "
                 "i_q_×" +
                 OperandMask(q, "##.##", kExampleInput, e) + "×##.##)</math>",
             {alpha, c, Nc, beta, g1, B, etaValue, Ng, q, Nq});
    }
  };
  f.Line("長期許容支持力度");
  f.Empty();
  term("1", 1.0, sums[0]);
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("短期許容支持力度");
  f.Empty();
  term("2", eta, sums[1]);
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
  CanalLegend(f, doc, qLine, e);
  PrnBlockClose(f);
  CanalFactorTable(f);
}

void PrnSijiTakuchiNoudou(PrnFile& f, const CDocument& doc) {
  switch (doc.Guide()) {
    case Guideline::kResidentialLand:
      ResidentialMethod(f, doc);
      break;
    case Guideline::kFarmRoads:
      FarmRoadMethod(f, doc);
      break;
    case Guideline::kCanals:  // derived by PrnSijiCanal
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      break;
  }
}

SumsNeed SijiSumsNeed(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = PrnBaseResult(doc, i);
  if (!r || PrnCaseNotCalculated(doc, GroundPart(doc.Wall()), i)) return {};
  // The ground reaction's page prints the block after a reaction in numbers.
  bool block = false;
  switch (doc.Guide()) {
    case Guideline::kCanals:
      block = !StandsOnBlockFooting(doc.Wall()) && doc.Bearing() == BearingInput::kFromGround;
      break;
    case Guideline::kResidentialLand:
    case Guideline::kFarmRoads:
      block = doc.Bearing() != BearingInput::kAllowableEntered;
      break;
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      break;
  }
  const CheckDecision d =
      DecideCheck(doc, static_cast<int16_t>(GroundPart(doc.Wall())), i, *r, ResultCheck::kReaction);
  const JibanForm form = PrintedForm(doc, *r, d);
  // Off the base the page goes on to the allowable only where it has a value.
  const bool outsideWithoutQa = form == JibanForm::kOutside && !IsComputedResult(AllowableReaction(
                                                                   doc, doc.pCase(i).get(), r->Qa));
  if (!block || form == JibanForm::kSpring || form == JibanForm::kLifted || outsideWithoutQa)
    return {};
  const std::optional<TiltLine> tilt = TiltLineOf(doc, *r);
  if (!tilt) return {};
  // The line as the block prints it beside ΣV and ΣH of s decimals.
  return SumsNeedOf([&](CaseSums s) {
    const PrintedFormula t = TiltFormula(s, tilt->h, r->SgmV, tilt->mask);
    return t.Gives(FormulaDecimalsOr({t}));
  });
}

void PrnSijiCase(PrnFile& f, const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = PrnBaseResult(doc, i);
  const std::shared_ptr<CKajyuCase> c = doc.pCase(i);
  if (!r || !c) return;
  switch (doc.Guide()) {
    case Guideline::kResidentialLand:
      ResidentialCase(f, doc, *r, *c, i);
      break;
    case Guideline::kFarmRoads:
      FarmRoadCase(f, doc, *r, *c, i);
      break;
    case Guideline::kCanals:
      CanalCase(f, doc, *r, *c, i);
      break;
    case Guideline::kRoadEarthworks:  // no block of this kind
    case Guideline::kLargeBlock:
      break;
  }
}

}  // namespace norva
