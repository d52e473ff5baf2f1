/*
 * Writes the lower-wall earth-pressure pages of a wedge method. PrnDoatsuKongoMori prints the
 * method once: its figure, the formula for P_A with the upper wall's pressure P_1 as a load, and
 * the components and point of action. PrnDoatsuKongoMoriCase prints one load case of part 1 from
 * its WedgeCase: the inputs, the trials where the wedge has any, the slip angle taken and P_A. It
 * then closes its block and hands P_A to PrnKongoComponentsBlock, which opens a block of its own
 * for P_AV, P_AH, X_P and Y_P. Every early return leaves before that components block is written.
 */
#include <memory>
#include <string>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/printed_relation.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/prn_kusabi_sections.h"
#include "report/earth_pressure/wedge_case.h"
#include "report/earth_pressure/wedge_legend.h"
#include "report/formula/thrust_components.h"
#include "report/stability/stability_markup.h"

namespace norva {

void PrnDoatsuKongoMori(PrnFile& f, const CDocument& doc, const std::string& /*folder*/) {
  PrnWedgeMethodOpen(f, doc);
  f.Empty();
  // The shipped figure is named in place.
  f.Line("<IMG SRC=@, WIDTH=90% HEIGHT=90%>",
         {PrnImgSrc(f.ProgramDir() + "/resource/KONGO_MORI.svg")});
  f.Empty();
  f.Line("主働土圧の合力");
  f.Empty();
  f.Line(
      "　　<math>P_A_&nbsp;=&nbsp;<box>W･secθ･sin(ω_A_-φ+θ)-c･l･cosφ-P_1_･cos(ω_A_-φ-α_1_-δ)"
      "<over>cos(ω_A_－φ－α_2_－δ)</box></math>");
  f.Empty();
  f.Line("主働土圧合力の鉛直及び水平成分");
  f.Empty();
  f.Line("　　<math>P_AV_&sp;=&sp;P_A_･sin(α_2_＋δ)</math>");
  f.Line("　　<math>P_AH_&sp;=&sp;P_A_･cos(α_2_＋δ)</math>");
  f.Empty();
  f.Line("土圧の作用位置");
  f.Empty();
  // With H_1 = 1 and H_2 = 3 this gives 3/3 × 6/5 = 1.2; with H_1 = 0 it falls to H_2/3.
  f.Line("　<math>Y_P_=<box>H_2_<over>3</box>･<box>3H_1_+H_2_<over>2H_1_+H_2_</box></math>");
  f.Line("　<math>X_P_=B-Y_P_･tanα_2_</math>");
  f.Empty();
  PrnEmbankmentWedgeLegend(f, true);
  PrnBlockClose(f);
}

void PrnDoatsuKongoMoriCase(PrnFile& f, const CDocument& doc, int32_t i,
                            const std::string& folder) {
  // Part 1 is the lower wall; wc.alpha and wc.delta print as degrees directly, while the K0
  // record's angles are radians and pass through kCalcRadToDeg.
  const WedgeCase wc(doc, 1, i);
  // A lower wall the run did not reach holds no wedge of this run.
  const bool reached = WedgeCaseReached(doc, 1, i);

  // An unreached case passes no wedge record, so its trials have nothing to print.
  const WedgeTrials trials(doc, reached ? wc.k0 : nullptr, folder, "AntKusabiRes", "01", i);

  // The lower wall's case heading keeps its fixed level 3.
  PrnWedgeCaseOpen(f, doc, i, WedgeCaseHeading::kLevel3);
  if (!reached) return PrnWedgeCaseNotReached(f);
  if (WedgeCaseUnexplained(wc)) return PrnWedgeCaseUnexplained(f, wc.r);
  f.Line("上部擁壁　壁面傾斜角　α<sub>1</sub> =##.## (度)", {wc.K0.fAlphaU * kCalcRadToDeg});
  f.Line("　　　　　土　圧　　　P<sub>1</sub>  = ##.## (@/m)", {wc.K0.fPaU, wc.unit});
  f.Line("下部擁壁　壁面傾斜角　α<sub>2</sub> = ##.## (度)", {wc.alpha});
  f.Line("裏込め土　内部摩擦角　φ<sub> </sub> = ##.## (度)", {wc.K0.fFai * kCalcRadToDeg});
  f.Line("　　　　　粘　着　力　ｃ<sub> </sub> = ##.## (@/m<sup>2</sup>)", {wc.K0.fC, wc.unit});
  f.Line("　　　　　壁面摩擦角　δ<sub> </sub> = ##.## (度)", {wc.delta});
  f.Line("　　　　　湿潤重量　　γ<sub> </sub> = ##.## (@/m<sup>3</sup>)", {doc.Gamb, wc.unit});
  // The submerged unit weight appears only where the record has a water level above zero.
  if (wc.K0.fWlvl > 0) {
    f.Line("　　　　　水中重量　　γ'<sub> </sub>= ##.## (@/m<sup>3</sup>)", {doc.Gambd, wc.unit});
  }
  // Printed only for a seismic case; fKh is converted from radians and printed as the angle θ.
  if (wc.K0.fKh > 0) {
    f.Line("地震合成角　　　　　　θ = tan<sup>-1</sup>k<sub>H</sub> = ##.### (度)",
           {wc.K0.fKh * kCalcRadToDeg});
  }
  f.Empty();
  // The sentence announces the trials: a wedge without any has none.
  if (WedgeHasTrials(wc.k0)) {
    f.Line("主働すべり角ω<SUB>A</SUB>を変化させ最大土圧を算出した結果は下の通り。");
    f.Empty();
    trials.Print(f, "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A</SUB>", WedgeTrials::Picture::kImage);
    f.Empty();
  }
  // A wedge whose run formed no force ends the case here, with no P_A and no components block.
  if (wc.k0 && KusabiNoForce(wc.K0)) {
    PrnWedgeNotFormed(f, wc.K0, "", NoWedgeOutcome::kCaseStops);
    return PrnBlockClose(f);
  }
  bool most = true;
  // A user-fixed slip angle prints that angle and skips the maximum search, so most stays true.
  if (wc.K0.bChgOmg != 0) {
    f.Line("採用する主働土圧はω=##.##°の時とし、", {wc.K0.fOmega * kCalcRadToDeg});
  } else {
    most = PrnKusabiMaximum(f, wc.K0, "従って、最大主働土圧はω=##.##°の時となり、", "");
  }
  // A search without a largest force: the line above said why.
  if (!most) return PrnBlockClose(f);
  if (wc.k0) PrnKusabiNoPull(f, wc.K0.fPa, "", "P<sub>A</sub>");
  f.Empty();
  // The adopted force: the largest trial, never a pull, or the null box where the search found no
  // maximum.
  const double pa = PrnKusabiForce(wc.K0);
  f.Line("主働土圧合力");
  f.Line("　　P<sub>A</sub> = ####.## (@/m)", {pa, wc.unit});
  PrnBlockClose(f);

  PrnKongoComponentsBlock(f, pa, wc.K0, wc.r);
}

void PrnKongoComponentsBlock(PrnFile& f, double pa, const CKusabiRes& k, const CAntRes& r) {
  const std::string& unit = kForceUnit;
  const double H1 = r.Ep.SoilAboveH;
  const double H2 = r.Ep.LowerBackH;
  const double a2 = k.fAlpha * kCalcRadToDeg, d = k.fDelta * kCalcRadToDeg;
  const double B = PrnWedgeFaceB(r);
  const EpThrust& P = r.FaceThrust();
  PrnBlockOpen(f);
  f.Empty();
  f.Line("P<sub>A</sub>の鉛直及び水平分力P<sub>AV</sub>,P<sub>AH</sub>は、");
  f.Empty();
  // The operands are pa, α_2 and δ in degrees; the printed results are the run's stored Pav and
  // Pah.
  const ThrustComponents c = ThrustComponentsOf(pa, a2, d, P.Pav, P.Pah);
  f.Line("　　P<sub>AV</sub> = P<sub>A</sub>･sin(α<sub>2</sub>＋δ) = " + c.vertical.Text(c.added) +
             " = " + c.vertical.ResultMask() + " (@/m)",
         c.vertical.Values({unit}));
  f.Line("　　P<sub>AH</sub> = P<sub>A</sub>･cos(α<sub>2</sub>＋δ) = " +
             c.horizontal.Text(c.added) + " = " + c.horizontal.ResultMask() + " (@/m)",
         c.horizontal.Values({unit}));
  f.Empty();
  f.Line("土圧の作用位置X<sub>P</sub>,Y<sub>P</sub>は、");
  f.Empty();
  // A zero H1 reduces Y_P to H2/3, and the note says how H2 is measured in that case.
  if (H1 == 0) {
    // The ground starts on the lower wall's own back, or at its top.
    f.Line(
        "　　背面の地表面が下部擁壁の背面上端より高くないため、H<sub>1</sub> = 0 とし、"
        "H<sub>2</sub> は底面から地表面までの高さとする。");
    f.Empty();
  }
  // Operands follow the template as H2, H1, H2, H1, H2; the result is the run's stored Pay and is
  // not recomputed.
  f.Line(
      "　　<math>Y_P_=<box>H_2_<over>3</box>･<box>3H_1_+H_2_<over>2H_1_+H_2_</box>=<box>#.###"
      "<over>3</box>×<box>3×#.###+#.###<over>2×#.###+#.###</box>=#.### (m)</math>",
      {H2, H1, H2, H1, H2, P.Pay});
  // B, that Pay and α_2 are the operands and the run's Pax the result; a negative Y_P after the
  // minus prints as a plus with its absolute value.
  PrnSignedFormulaLine(f, PointFormula(B, P.Pay, a2, P.Pax),
                       "　　<math>X_P_=B-Y_P_･tanα_2_=", " (m)</math>");
  PrnBlockClose(f);
}

}  // namespace norva
