#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/cut_face.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/nulls.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/prn_kusabi_sections.h"
#include "report/earth_pressure/wedge_case.h"
#include "report/earth_pressure/wedge_legend.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The legends' lines by their symbols.
using enum WedgeSymbol;

std::string Shipped(const PrnFile& f, const char* name) {
  return PrnImgSrc(f.ProgramDir() + "/resource/" + name + ".svg");
}

// Two figures 120 mm wide side by side: at 65 % they lie within the text's
// width, which two at 90 % passed.
void PairOfFigures(PrnFile& f, const char* a, const char* b) {
  f.Line("(a),(b)の土圧を比較し大きい方の土圧を採用する。");
  f.Line("<TABLE ROW=2, COL=2>");
  f.Line("<HEADER>");
  f.Line("<TD SROW=0, SCOL=0><IMG SRC=@, WIDTH=65%, HEIGHT=65%></TD>", {Shipped(f, a)});
  f.Line("<TD SROW=0, SCOL=1><IMG SRC=@, WIDTH=65%, HEIGHT=65%></TD>", {Shipped(f, b)});
  f.Line("<TD SROW=1, SCOL=0><br>(a) 裏込め土内部のすべり面</TD>");
  f.Line("<TD SROW=1, SCOL=1><br>(b) 切土面でのすべり面</TD>");
  f.Line("</HEADER>");
  f.Line("</TABLE>");
  f.Empty();
  f.Line("主働土圧の合力");
  f.Empty();
}

void OneFigure(PrnFile& f, const char* name) {
  f.Line("<IMG SRC=@, WIDTH=90%, HEIGHT=90%>", {Shipped(f, name)});
  f.Empty();
  f.Line("主働土圧の合力");
  f.Empty();
}

// The components and point of action on the lower wall, then the legend's
// opening.
void ComponentsAndPosition(PrnFile& f, const char* alpha) {
  f.Empty();
  f.Line("主働土圧合力の鉛直及び水平成分");
  f.Empty();
  f.Line(std::string("　　<math>P_AV_&sp;=&sp;P_A_･sin(") + alpha + "＋δ)</math>");
  f.Line(std::string("　　<math>P_AH_&sp;=&sp;P_A_･cos(") + alpha + "＋δ)</math>");
  f.Empty();
  f.Line("土圧の作用位置");
  f.Empty();
  f.Line("　　<math>Y_P_=<box>H_2_<over>3</box>･<box>3H_1_+H_2_<over>2H_1_+H_2_</box></math>");
  f.Line("　　<math>X_P_=B-Y_P_･tanα_2_</math>");
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
}

// The cut-face wedge's pressure as the calculation projects the upper
// wall's thrust: on the normal to the reaction on the cut face (δ').
const char* const kCutFaceP1 =
    "　　<math>P_A2_=<box>W･secθ･sin(ε-δ'+θ)-c'･l･cosδ'-P_1_･cos(ε-δ'-δ-α_1_)<over>cos(ε-δ'-α_2_-"
    "δ)</box></math>";

}  // namespace

KiriVariant KiriLowerMethodVariantOf(const CDocument& doc) {
  return KiriMethodVariantFor(doc, 1, CutFaceOf(doc).Apart());
}

KiriVariant KiriLowerCaseVariantOf(const CDocument& doc, int32_t i) {
  return KiriCaseVariantFor(doc, 1, i, CutFaceOf(doc).Apart());
}

void PrnDoatsuKongoKiri(PrnFile& f, const CDocument& doc, const std::string& /*folder*/) {
  PrnWedgeMethodOpen(f, doc);
  switch (KiriLowerMethodVariantOf(doc)) {
    case KiriVariant::kHeelCompare:
      PairOfFigures(f, "KONGO_KIRI1_PA1", "KONGO_KIRI1_PA2");
      f.Line("　　<math>P_A_=max(P_A1_, P_A2_)</math>");
      f.Line(
          "　　<math>P_A1_=<box>W･secθ･sin(ω_A_-φ+θ)-c･l･cosφ-P_1_･cos(ω_A_-φ-δ-α_1_)<over>cos(ω_A_"
          "-"
          "φ-α_2_-δ)</box></math>");
      f.Line(kCutFaceP1);
      PrnHeelTwoBlockFormula(f, doc, "P<sub>A2</sub>", "P_A2_", "ω_A2_", kHalfWidthSigns, true);
      ComponentsAndPosition(f, "α_2_");
      PrnWedgeLegend(f, {kPA, kPA1, kPA2, kP1, kW, kW1, kW2, kOmegaA, kOmegaA2, kEpsilon, kC, kPhi,
                         kDelta, kAlpha1, kAlpha2, kCCut, kDeltaCut});
      PrnInterfaceFrictionLegend(f, doc);
      PrnWedgeLegend(f, {kTheta, kThetaOfKh, kL, kLCutFace, kZc, kZcFormula});
      break;
    case KiriVariant::kHeelCutFaceOnly:
      OneFigure(f, "KONGO_KIRI1_PA");
      f.Line(kCutFaceP1);
      PrnHeelTwoBlockFormula(f, doc, "P<sub>A2</sub>", "P_A2_", "ω_A_", kHalfWidthSigns, true);
      ComponentsAndPosition(f, "α_2_");
      PrnWedgeLegend(f, {kPACutFace, kP1, kW, kW1, kW2, kOmegaA, kEpsilon, kDelta, kAlpha1, kAlpha2,
                         kCCut, kDeltaCut});
      PrnInterfaceFrictionLegend(f, doc);
      PrnWedgeLegend(f, {kTheta, kThetaOfKh, kL, kLCutFace, kZc, kZcFormula, kC, kPhi});
      break;
    case KiriVariant::kApartCompare:
      PairOfFigures(f, "KONGO_KIRI2_PA1", "KONGO_KIRI2_PA2");
      f.Line("　<math>P_A_=max(P_A1_, P_A2_)</math>");
      f.Line(
          "　<math>P_A1_=<box>W･secθ･sin(ω_A1_-φ+θ)-c･l･cosφ-P_1_･cos(ω_A1_-φ-δ-α_1_)<over>cos(ω_"
          "A1_-φ-α_2_-δ)</box></math>");
      PrnTwoBlockFormula(f, doc, "　", "P_A2_", "ω_A2_", kHalfWidthSigns, true);
      ComponentsAndPosition(f, "α");
      PrnWedgeLegend(f, {kPA, kPA1, kPA2, kP1, kW, kW1, kW2, kOmegaA1Embankment, kOmegaA2Backfill});
      PrnWedgeLegend(f, {kEpsilon, kC, kPhi, kDelta, kAlpha1, kAlpha2, kCCut, kDeltaCut});
      PrnInterfaceFrictionLegend(f, doc);
      PrnWedgeLegend(f,
                     {kTheta, kThetaOfKh, kLBackfill, kLCutFace, kZcIdeographic, kZcFormulaInline});
      break;
    case KiriVariant::kApartCutFaceOnly:
      // The lower wall's own components and point of action, as its cases
      // print them.
      OneFigure(f, "KONGO_KIRI2_PA");
      PrnTwoBlockFormula(f, doc, "　　", "P_A_", "ω_A_", kHalfWidthSigns, true);
      ComponentsAndPosition(f, "α_2_");
      PrnWedgeLegend(f, {kPA, kP1, kW1, kW2, kOmegaA, kEpsilon, kC, kPhi, kDelta, kAlpha1, kAlpha2,
                         kCCut, kDeltaCut});
      PrnInterfaceFrictionLegend(f, doc);
      PrnWedgeLegend(f,
                     {kTheta, kThetaOfKh, kLBackfill, kLCutFace, kZcIdeographic, kZcFormulaInline});
      break;
  }
  PrnWedgeLegend(f, {kGamma, kH1, kH2, kPAV, kPAH, kXP, kYP});
  PrnBlockClose(f);
  PrnCutFaceStandingMethod(f, doc, 1);
}

}  // namespace norva

namespace norva {

namespace {

using Shown = WedgeShown;

// The searched wedge of a lower-wall case: its graph, drawn before any of
// its lines; where title is given, the block's opening (openBlock) and the
// title; then after a blank line the sentence, picture and table, and the
// slip angle taken (`fixed` where the user fixed it, else `maximum`). A
// wedge that did not form shows why instead, in the words `outcome` picks;
// one never worked out (the cut face meets no ground) says that.
Shown LowerTrials(PrnFile& f, const CDocument& doc, const std::shared_ptr<CKusabiRes>& held,
                  const char* stem, int32_t i, const std::string& folder, bool openBlock,
                  const char* title, const char* intro, const char* labels, const char* fixed,
                  const char* maximum, NoWedgeOutcome outcome) {
  const WedgeTrials trials(doc, held, folder, stem, "01", i);
  if (title) {
    if (openBlock) PrnBlockOpen(f);
    f.Empty();
    f.Line(title);
  }
  f.Empty();
  if (!held) {
    PrnCutFaceNoTop(f, "　　", outcome);
    return Shown::kNone;
  }
  if (KusabiNoForce(*held)) {
    PrnWedgeNotFormed(f, *held, "　　", outcome);
    return Shown::kNone;
  }
  // A search without a largest force announces no trials: its lines say why.
  if (KusabiHasMaximum(*held)) {
    f.Line(intro);
    f.Empty();
    trials.Print(f, labels, WedgeTrials::Picture::kImage);
    f.Empty();
  }
  if (held->bChgOmg != 0) {
    f.Line(fixed, {held->fOmega * kCalcRadToDeg});
  } else if (!PrnKusabiMaximum(f, *held, maximum, "　　")) {
    return Shown::kEndless;
  }
  return Shown::kForce;
}

// The terms of the cut-face wedge through the heel as the force polygon
// takes them: Z and the divisor of P_A = Z / cos(ε-δ'-α2-δ).
struct CutFaceTerms {
  double W, l, z, den;
};

CutFaceTerms CutFaceTermsOf(const CKusabiRes& k) {
  CutFaceTerms t{};
  t.W = k.fWQ(1) + k.fWQ(0);
  t.l = k.fL(1) + k.fL(0);
  t.z = KusabiPartTerm(t.W, t.l, k.fTheta, k.fFaid, k.fCd, k.fKh) -
        KusabiUpperTerm(k.fOmega, k.fFaid, k.fDelta, k.fAlphaU, k.fPaU);
  t.den = KusabiDivisor(k.fTheta, k.fFaid, k.fAlpha, k.fDelta);
  return t;
}

// The cut-face wedge through the heel by its formula, with Z from the wedge
// record. Z over the printed denominator is the stored pressure unless the
// record was not calculated this way; then the stored value stands alone,
// with a note.
Shown CutFaceByZ(PrnFile& f, const CKusabiRes& k, const char* lhs, const char* p1Indent,
                 NoWedgeOutcome outcome) {
  if (KusabiNoForce(k)) {
    PrnWedgeNotFormed(f, k, "　　", outcome);
    return Shown::kNone;
  }
  const CutFaceTerms t = CutFaceTermsOf(k);
  const double W = t.W, l = t.l, z = t.z, den = t.den;
  const bool leads = std::fabs(den) > 1e-9 && std::fabs(z / den - k.fPa) < 0.005;
  const std::string& unit = kForceUnit;
  f.Line(std::string("　　<math>") + lhs + "=<box>Z<over>cos(ε-δ'-α_2_-δ)</box></math>");
  f.Empty();
  const PlaneByZ p =
      PlaneByZOf({W, k.fKh * kCalcRadToDeg, k.fTheta * kCalcRadToDeg, k.fFaid * kCalcRadToDeg,
                  k.fCd, l, k.fAlpha * kCalcRadToDeg, k.fDelta * kCalcRadToDeg, k.fPaU,
                  k.fOmega * kCalcRadToDeg, k.fAlphaU * kCalcRadToDeg, z, k.fPa});
  if (leads) {
    PrnSignedLine(f, "　　　<math>=" + p.quotient.Text(p.added) + "</math>",
                  p.quotient.OperandValues());
    f.Empty();
  }
  f.Line("　　　<math>=##.## (@/m)</math>" + (leads ? CannotShowNote(p.quotient, p.added) : ""),
         {k.fPa, unit});
  if (!leads) {
    f.Line("　※P<sub>A</sub>は安定計算に用いた値を示す。");
    return Shown::kForce;
  }
  f.Empty();
  f.Line("　　<math>Z=W･secθ･sin(ε-δ'+θ)-c'･l･cosδ'-P_1_･cos(ε-δ'-δ-α_1_)</math>");
  f.Empty();
  PrnSignedLine(f, "　　　<math>=" + p.z.Part(0, p.added) + "</math>", p.z.PartValues(0));
  f.Empty();
  PrnSignedLine(f, std::string(p1Indent) + "<math>" + p.z.Part(1, p.added) + "</math>",
                p.z.PartValues(1));
  f.Empty();
  f.Line("　　　<math>=##.##</math>" + CannotShowNote(p.z, p.added), {z});
  return Shown::kForce;
}

// The wedge the case took of the two compared, `a` the backfill's and `b`
// the cut face's: the larger (`most`, WedgeCaseForce), or the one that
// formed. False when neither has a force: the lines above said why.
// carried: the case carries the thrust with the face through the heel, the
// larger being P_A' (most its force); one not positive prints as found and
// the line after it says it was taken as 0.
bool Adopted(PrnFile& f, const CKusabiRes& k1, const CKusabiRes& k0, Shown a, Shown b, double most,
             bool carried = false) {
  if (a != Shown::kForce && b != Shown::kForce) return false;
  const std::string pa = carried ? "P_A_'" : "P_A_";
  if (carried) most = CarriedWedgesForce(k1, k0, a == Shown::kForce, b == Shown::kForce, most);
  f.Empty();
  f.Line(carried ? "以上より、二つのすべり面の大きい方の土圧は、" : "以上より、主働土圧合力は、");
  f.Empty();
  if (a == Shown::kForce && b == Shown::kForce) {
    f.Line("　　<math>" + pa + "=max(P_A1_, P_A2_)=max(##.##, ##.##)=##.## (@/m)</math>",
           {PrnKusabiFound(k1), PrnKusabiFound(k0), most, kForceUnit});
  } else {
    f.Line(
        "　　<math>" + pa + "=" + (a == Shown::kForce ? "P_A1_" : "P_A2_") + "=##.## (@/m)</math>",
        {most, kForceUnit});
  }
  if (carried) PrnKusabiNoPull(f, most, "　　", "P<sub>A</sub>'");
  return true;
}

// The values a lower-wall case lists before its wedges.
void LowerInputs(PrnFile& f, const CDocument& doc, const WedgeCase& wc) {
  const CKusabiRes& K0 = wc.K0;
  f.Line("上部擁壁　壁面傾斜角　α<sub>1</sub> = ##.## (度)", {K0.fAlphaU * kCalcRadToDeg});
  f.Line("　　　　　土　圧　　　P<sub>1</sub>  = ##.## (@/m)", {K0.fPaU, wc.unit});
  f.Empty();
  f.Line("下部擁壁　壁面傾斜角　α<sub>2</sub> = ##.## (度)", {wc.alpha});
  f.Line("　　　　　壁面摩擦角　δ<sub> </sub> = ##.## (度)", {wc.delta});
  f.Empty();
  f.Line("裏込め土　内部摩擦角　φ<sub> </sub> = ##.## (度)", {K0.fFai * kCalcRadToDeg});
  f.Line("　　　　　粘　着　力　ｃ<sub> </sub> =##.### (@/m<sup>2</sup>)", {K0.fC, wc.unit});
  f.Line("　　　　　湿潤重量　　γ<sub> </sub> = ##.## (@/m<sup>3</sup>)", {doc.Gamb, wc.unit});
  if (K0.fWlvl > 0) {
    f.Line("　　　　　水中重量　　γ'<sub> </sub>= ##.## (@/m<sup>3</sup>)", {doc.Gambd, wc.unit});
  }
  f.Empty();
  f.Line("切土面　　傾斜角　　　ε<sub> </sub> = ##.## (度)", {CutFaceAngle(doc) * kCalcRadToDeg});
  f.Line("　　　　　摩擦角　　　δ'<sub> </sub>= ##.## (度)", {doc.Deltd});
  if (doc.Cd != 0) {
    f.Line("　　　　　粘　着　力　ｃ'<sub> </sub>=##.### (@/m<sup>2</sup>)", {doc.Cd, wc.unit});
  }
  PrnInterfaceFrictionValue(f, doc, "　　　　　土塊間摩擦角　δ<sub>1</sub> = ##.## (度)");
  f.Empty();
  f.Line("地震合成角　　　　　　θ = tan<sup>-1</sup>k<sub>H</sub> = ##.### (度)",
         {K0.fKh * kCalcRadToDeg});
}

// The backfill wedge of the comparing forms: its search and the slip angle
// taken (the fixed sentence when the user fixed it).
Shown LowerBackfill(PrnFile& f, const CDocument& doc, const WedgeCase& wc, const char* stem,
                    int32_t i, const std::string& folder, const char* intro, const char* labels,
                    const char* fixed, const char* maximum) {
  return LowerTrials(f, doc, wc.k1, stem, i, folder, false, "裏込め土内部のすべり面による土圧",
                     intro, labels, fixed, maximum, NoWedgeOutcome::kBackfillWedge);
}

// The cut face beyond every slip plane: the backfill's own wedge, and why.
Shown LowerBeyondReach(PrnFile& f, const CDocument& doc, const WedgeCase& wc, int32_t i,
                       const std::string& folder) {
  f.Empty();
  f.Line("切土面での土圧");
  f.Empty();
  PrnWedgeNotFormed(f, wc.K0, "　　", NoWedgeOutcome::kCutFaceWedge);
  f.Line("　　このため、裏込め土内部のすべり面による土圧を主働土圧とする。");
  f.Empty();
  f.Line(
      "　　<math>P_A_=<box>W･secθ･sin(ω_A_-φ+θ)-c･l･cosφ-P_1_･cos(ω_A_-φ-δ-α_1_)<over>cos(ω_A_-"
      "φ-α_2_-δ)</box></math>");
  return LowerTrials(
      f, doc, wc.k1, "AntKusabiRes0", i, folder, false, "裏込め土内部のすべり面による土圧",
      "　　主働すべり角ω<SUB>A</SUB>を変化させ最大土圧を算出した結果は下の通り。",
      "ω<SUB>A</SUB>|ｌ|Ｗ|P<SUB>A</SUB>",
      "　　裏込め土内部のすべり面で採用する主働土圧はω<sub>A</sub>=##.###°の時とする。",
      "　　従って、最大主働土圧はω<sub>A</sub>=##.###°の時となる。", NoWedgeOutcome::kCaseStops);
}

// The cut face apart from the heel, it alone: its wedge, or where no slip
// plane reaches it, the backfill's.
Shown LowerApartCutOnly(PrnFile& f, const CDocument& doc, const WedgeCase& wc, int32_t i,
                        const std::string& folder) {
  if (wc.k0 && wc.k1 && KusabiCutFaceBeyondReach(wc.K0)) {
    return LowerBeyondReach(f, doc, wc, i, folder);
  }
  return LowerTrials(f, doc, wc.k0, "AntKusabiRes", i, folder, false, "切土面での土圧",
                     "　　主働すべり角ω<SUB>A</SUB>を変化させ最大土圧を算出した結果は下の通り。",
                     "ω<SUB>A</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|P<SUB>A</SUB>",
                     "切土面での土圧はω<sub>A</sub>=##.###°の時とする。",
                     "従って、最大主働土圧はω<sub>A</sub>=##.###°の時となる。",
                     NoWedgeOutcome::kCaseStops);
}

// The two wedges on a cut face through the start of the lower wall's face:
// the plane along it by Z, and where the run worked it the wedge of two
// parts beside it (its trials' picture named by stem), the larger being k0
// (named lhs and, in the larger's line, symbol; `what` the pressure they
// give; start the start of the face the lines name). kEndless where that
// wedge's search found no largest force.
Shown LowerHeelWedges(PrnFile& f, const CDocument& doc, const std::shared_ptr<CKusabiRes>& k0,
                      const std::shared_ptr<CKusabiRes>& other, int32_t i,
                      const std::string& folder, const char* lhs, const char* p1Indent,
                      NoWedgeOutcome outcome, const std::string& what, const char* symbol,
                      const char* stem, PressureFaceStart start) {
  const CKusabiRes none;
  const CKusabiRes& K0 = k0 ? *k0 : none;
  const HeelWedges h = HeelWedgesOf(k0, other);
  if (!h.Both()) return CutFaceByZ(f, K0, lhs, p1Indent, outcome);
  auto plane = [&](const CKusabiRes& k) {
    CutFaceByZ(f, k, lhs, p1Indent, NoWedgeOutcome::kCutFaceWedge);
  };
  return PrnHeelWedges(f, h, K0, {what, symbol, start, "　　"}, plane, [&](const CKusabiRes& k) {
    const Shown b =
        LowerTrials(f, doc, h.parts, stem, i, folder, false, nullptr,
                    "　　主働すべり角ω<SUB>A</SUB>を変化させ最大土圧を算出した結果は下の通り。",
                    "ω<SUB>A</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|P<SUB>A</SUB>",
                    "　　切土面での土圧はω<sub>A</sub>=##.###°の時とする。",
                    "　　従って、最大主働土圧はω<sub>A</sub>=##.###°の時となる。",
                    NoWedgeOutcome::kCutFaceWedge);
    if (b == Shown::kForce) {
      f.Empty();
      f.Line(std::string("　　<math>") + lhs + "=##.## (@/m)</math>",
             {PrnKusabiFound(k), kForceUnit});
    }
    return b;
  });
}

// A lower wall whose cut face apart from its heel carries the thrust with
// the face through the heel (HeelCarry): that thrust P_A0 by its two
// wedges, then the blend down to P_A'. False where the wedges at the heel
// show no force.
bool LowerCarried(PrnFile& f, const CDocument& doc, const HeelCarry& c, int32_t i,
                  const std::string& folder) {
  const PressureFaceStart start = PrnPressureFaceStart(c);
  return PrnHeelCarry(f, start, c, "　　", "P_A_", [&] {
    f.Empty();
    return LowerHeelWedges(f, doc, c.heel, c.heelOther, i, folder, "P_A0_",
                           "　　　　　　　　　　　　　　　　　", NoWedgeOutcome::kCutFaceWedge,
                           "P<sub>A0</sub>", "P<sub>A0</sub>", "AntKusabiRes2",
                           start) == Shown::kForce;
  });
}

// The cut face through the heel: the plane along it by Z, and where the run
// worked it the wedge of two parts beside it, the larger being the
// cut-face wedge (named lhs, with the P1 line's indent). kEndless where
// that wedge's search found no largest force.
Shown LowerHeelCutFace(PrnFile& f, const CDocument& doc, const WedgeCase& wc, int32_t i,
                       const std::string& folder, const char* lhs, const char* p1Indent,
                       NoWedgeOutcome outcome) {
  return LowerHeelWedges(f, doc, wc.k0, wc.r.Ep.heelOther, i, folder, lhs, p1Indent, outcome,
                         "切土面での土圧", "P<sub>A2</sub>", "AntKusabiRes1",
                         PressureFaceStart::kHeel);
}
// The lower wall's wedges by the form of its cut back ground, up to the
// pressure taken. False where the case has none: its lines said why.
bool LowerWedges(PrnFile& f, const CDocument& doc, const WedgeCase& wc, KiriVariant variant,
                 int32_t i, const std::string& folder, double most) {
  switch (variant) {
    case KiriVariant::kHeelCompare: {
      const Shown a = LowerBackfill(
          f, doc, wc, "AntKusabiRes", i, folder,
          "　　主働すべり角ω<SUB>A</SUB>を変化させ最大土圧を算出した結果は下の通り。",
          "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A</SUB>",
          "　　裏込め土内部のすべり面で採用する主働土圧はω<sub>A</sub>=##.##°の時とする。",
          "　　従って、最大主働土圧はω<sub>A</sub>=##.##°の時となる。");
      if (a == Shown::kEndless) return false;
      PrnBlockClose(f);
      PrnBlockOpen(f);
      f.Empty();
      f.Line("切土面での土圧");
      f.Empty();
      const Shown b =
          LowerHeelCutFace(f, doc, wc, i, folder, "P_A2_", "　　　　　　　　　　　　　　　　　",
                           NoWedgeOutcome::kCutFaceWedge);
      if (b == Shown::kEndless) return false;
      return Adopted(f, wc.K1, wc.K0, a, b, most);
    }
    case KiriVariant::kHeelCutFaceOnly:
      f.Empty();
      f.Line("主働土圧合力");
      f.Empty();
      return LowerHeelCutFace(f, doc, wc, i, folder, "P_A_", "　　　　　　　　　　　　　　　　　　",
                              NoWedgeOutcome::kCaseStops) == Shown::kForce;
    case KiriVariant::kApartCompare: {
      const Shown a = LowerBackfill(
          f, doc, wc, "AntKusabiRes0", i, folder,
          "　　主働すべり角ω<SUB>A1</SUB>を変化させ最大土圧を算出した結果は下の通り。",
          "ω<SUB>A1</SUB>|ｌ|Ｗ|P<SUB>A1</SUB>",
          "　　裏込め土内部のすべり面で採用する主働土圧はω<sub>A1</sub>=##.###°の時とする。",
          "　　従って、最大主働土圧はω<sub>A1</sub>=##.###°の時となる。");
      if (a == Shown::kEndless) return false;
      PrnBlockClose(f);
      const Shown b =
          LowerTrials(f, doc, wc.k0, "AntKusabiRes1", i, folder, true, "切土面での土圧",
                      "　　主働すべり角ω<SUB>A2</SUB>を変化させ最大土圧を算出した結果は下の通り。",
                      "ω<SUB>A2</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|P<SUB>A2</SUB>",
                      "　　切土面での土圧はω<sub>A2</sub>=##.###°の時とする。",
                      "　　従って、最大主働土圧はω<sub>A2</sub>=##.###°の時となる。",
                      NoWedgeOutcome::kCutFaceWedge);
      if (b == Shown::kEndless) return false;
      PrnBlockClose(f);
      PrnBlockOpen(f);
      const std::optional<HeelCarry>& c = wc.r.Ep.carry;
      if (!Adopted(f, wc.K1, wc.K0, a, b, c ? c->PaWedges : most, c.has_value())) return false;
      return !c || LowerCarried(f, doc, *c, i, folder);
    }
    case KiriVariant::kApartCutFaceOnly: {
      if (LowerApartCutOnly(f, doc, wc, i, folder) != Shown::kForce) return false;
      const std::optional<HeelCarry>& c = wc.r.Ep.carry;
      f.Empty();
      if (!c) {
        f.Line("　　<math>P_A_=##.## (@/m)</math>", {most, wc.unit});
        return true;
      }
      // The wedge its lines showed: the backfill's where the cut face lies
      // beyond every slip plane.
      const bool beyond = wc.k0 && wc.k1 && KusabiCutFaceBeyondReach(wc.K0);
      const double carried = CarriedWedgesForce(wc.K1, wc.K0, beyond, !beyond, c->PaWedges);
      f.Line("　　<math>P_A_'=##.## (@/m)</math>", {carried, wc.unit});
      PrnKusabiNoPull(f, carried, "　　", "P<sub>A</sub>'");
      return LowerCarried(f, doc, *c, i, folder);
    }
  }
  return false;
}

}  // namespace

void PrnDoatsuKongoKiriCase(PrnFile& f, const CDocument& doc, int32_t i,
                            const std::string& folder) {
  const WedgeCase wc(doc, 1, i);
  const KiriVariant variant = KiriLowerCaseVariantOf(doc, i);
  const std::optional<double> most = WedgeCaseForce(wc);

  // The lower wall's case heading keeps its fixed level 3.
  PrnWedgeCaseOpen(f, doc, i, WedgeCaseHeading::kLevel3);
  // A lower wall the run did not reach holds no wedge of this run.
  if (!WedgeCaseReached(doc, 1, i)) return PrnWedgeCaseNotReached(f);
  if (WedgeCaseUnexplained(wc)) return PrnWedgeCaseUnexplained(f, wc.r);
  LowerInputs(f, doc, wc);
  if (KiriCaseTakesBackfill(doc, 1, i)) PrnBackfillTakenUnderCutFace(f, doc, wc.k0.get(), "");
  if (!LowerWedges(f, doc, wc, variant, i, folder, most.value_or(wc.faceThrust.Pa))) {
    return PrnBlockClose(f);
  }
  if (most) PrnKusabiNoPull(f, *most, "　　", "P<sub>A</sub>");

  PrnBlockClose(f);
  PrnKongoComponentsBlock(f, wc.faceThrust.Pa, wc.K0, wc.r);
}

}  // namespace norva
