/*
 * Writes the report pages for the trial-wedge earth pressure method behind an embankment: a
 * general page with the method figure, the formulas and the point of action, and one page per load
 * case with its inputs, trial table and resulting force. The case page builds a WedgeCase and
 * WedgeTrials first and then reads every value from them. A mixed wall gets an extra block of
 * components for the lower wall on both pages. Each page closes its blocks with PrnBlockClose on
 * every exit after its content starts.
 */
#include <memory>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/prn_kusabi_sections.h"
#include "report/earth_pressure/wedge_case.h"
#include "report/earth_pressure/wedge_legend.h"
#include "report/stability/stability_markup.h"

namespace norva {

// Wraps the path in double quotes only when it contains a space, so "a b.png" becomes "\"a
// b.png\"" and "ab.png" is returned unchanged.
std::string PrnImgSrc(const std::string& path) {
  return path.find(' ') == std::string::npos ? path : "\"" + path + "\"";
}

void PrnDoatsuKusabiMori(PrnFile& f, const CDocument& doc, const std::string& folder) {
  // The choice comes from part 0, so it is the same for every case on this general page.
  const bool horizontal = PartEpChoice(doc, 0).horizontal;
  const std::string figure = PrnCopyFigure(
      f, std::string(PrnWedgeFigurePrefix(doc.Wall())) + "_KUSABI_MORI", folder, "KUSABI");
  PrnWedgeMethodOpen(f, doc);
  f.Empty();
  PrnFigure(f, figure, 75);
  f.Line("主働土圧の合力");
  f.Empty();
  f.Line(
      "　　<math>P_A_&nbsp;=&nbsp;<box>Ｗ･secθ･sin(ω_A_－φ＋θ)－c･l･cosφ<over>cos(ω_A_－φ－α－δ)</"
      "box></math>");
  f.Empty();
  f.Line("主働土圧合力の鉛直及び水平成分");
  f.Empty();
  // With the horizontal choice the whole force is printed as horizontal, with a zero vertical
  // part.
  if (horizontal) {
    f.Line("　　<math>P_AV_&sp;=&sp;0.00</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_</math>");
    f.Line("　　　全土圧を水平方向に作用させるものとする。");
  } else {
    f.Line("　　<math>P_AV_&sp;=&sp;P_A_･sin(α＋δ)</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_･cos(α＋δ)</math>");
  }
  // The lower-wall components always use the inclined form, even when the horizontal choice is set
  // above.
  if (IsMixed(doc.Wall())) {
    f.Empty();
    f.Line("下部擁壁へ作用する土圧の鉛直及び水平分力");
    f.Empty();
    f.Line("　　<math>P_AV_&sp;=&sp;P_A_･sin(α＋δ)</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_･cos(α＋δ)</math>");
  }
  f.Empty();
  f.Line("土圧の作用位置");
  f.Empty();
  // The point of action sits at one third of the height H and is shifted inward along the wall
  // slope α.
  f.Line("　<math>Y_P_=<box>1<over>3</box>･H</math>");
  f.Line("　<math>X_P_=B-Y_P_･tanα</math>");
  PrnBlockClose(f);

  // The legend is printed in its own block after the formula block has been closed.
  PrnBlockOpen(f);
  f.Empty();
  PrnEmbankmentWedgeLegend(f, false);
  PrnBlockClose(f);
}

void PrnDoatsuKusabiMoriCase(PrnFile& f, const CDocument& doc, int32_t i,
                             const std::string& folder) {
  const WedgeCase wc(doc, 0, i);
  const bool horizontal = CaseEpChoice(doc, 0, i).horizontal;

  // The trials are built before the heading is printed, so their data is ready whether or not the
  // table is shown.
  const WedgeTrials trials(doc, wc.k0, folder, "AntKusabiRes", "00", i);

  PrnWedgeCaseOpen(f, doc, i, WedgeCaseHeading::kLevel3);
  if (WedgeCaseUnexplained(wc)) return PrnWedgeCaseUnexplained(f, wc.r);
  // The sentence announces the trials: a wedge without any has none.
  const bool table = WedgeHasTrials(wc.k0);
  if (table) {
    f.Line("主働すべり角ω<SUB>A</SUB>を変化させ最大土圧を算出した結果は下の通り。");
    f.Empty();
  }
  f.Line("壁面傾斜角　　α<sub> </sub> = ###.## (度)", {wc.alpha});
  // φ and θ are stored in radians and converted to degrees here, while α and δ are printed as they
  // are held.
  f.Line("内部摩擦角　　φ<sub> </sub> = ###.## (度)", {wc.K0.fFai * kCalcRadToDeg});
  f.Line("壁面摩擦角　　δ<sub> </sub> = ###.## (度)", {wc.delta});
  f.Line("設計水平震度　k<sub>H</sub>  = ###.##", {wc.K0.seismicCoefficient});
  f.Line("地震合成角　　θ<sub> </sub> = ###.## (度)", {wc.K0.fKh * kCalcRadToDeg});
  // The second value fills the @ in the template with the unit.
  f.Line("湿 潤 重 量　 γ<sub> </sub> = ###.## (@/m<sup>3</sup>)", {doc.Gamb, wc.unit});
  // The submerged weight is listed only when the water level is above zero.
  if (wc.K0.fWlvl > 0)
    f.Line("水 中 重 量　 γ'<sub> </sub>= ###.## (@/m<sup>3</sup>)", {doc.Gambd, wc.unit});
  f.Line("粘　着　力　　ｃ<sub> </sub> = ###.## (@/m<sup>2</sup>)", {wc.K0.fC, wc.unit});
  f.Empty();
  if (table) {
    trials.Print(f, "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A</SUB>", WedgeTrials::Picture::kImage);
    f.Empty();
  }
  if (wc.k0 && KusabiNoForce(wc.K0)) {
    // No wedge, no earth pressure: nothing of one follows.
    PrnWedgeNotFormed(f, wc.K0, "", NoWedgeOutcome::kCaseStops);
    return PrnBlockClose(f);
  }
  bool most = true;
  // A zero flag means ω was searched, so the maximum is reported from the trials; otherwise the
  // adopted ω is stated directly.
  if (wc.K0.bChgOmg == 0) {
    most = PrnKusabiMaximum(f, wc.K0, "従って、最大主働土圧はω=##.##°の時となる。", "");
  } else {
    f.Line("採用する最大主働土圧はω=##.##°の時とする。", {wc.K0.fOmega * kCalcRadToDeg});
  }
  // A search without a largest force: the line above said why.
  if (!most) return PrnBlockClose(f);
  if (wc.k0) PrnKusabiNoPull(f, wc.K0.fPa, "", "P<sub>A</sub>");
  f.Empty();
  const double pa = PrnKusabiForce(wc.K0);
  f.Line("主働土圧合力");
  f.Line("　　P<sub>A</sub> = ####.## (@/m)", {pa, wc.unit});
  f.Empty();
  f.Line("P<sub>A</sub>の鉛直及び水平分力P<sub>AV</sub>,P<sub>AH</sub>は、");
  f.Empty();
  const char* pav =
      "　　P<sub>AV</sub> = P<sub>A</sub>･sin(α＋δ) = ##.##×sin(##.##+##.##) = ##.## (@/m)";
  const char* pah =
      "　　P<sub>AH</sub> = P<sub>A</sub>･cos(α＋δ) = ##.##×cos(##.##+##.##) = ##.## (@/m)";
  if (horizontal) {
    f.Line("　　P<sub>AV</sub> = 0.00 (@/m)", {wc.unit});
    f.Line("　　P<sub>AH</sub> = P<sub>A</sub> = ##.## (@/m)", {pa, wc.unit});
  } else {
    PrnWedgeComponents(f, wc, pav, pah, pa);
  }
  if (IsMixed(doc.Wall())) {
    f.Empty();
    f.Line("下部擁壁へ作用する土圧の鉛直及び水平分力、");
    f.Empty();
    // The same templates as above are used again, so the lower wall shows the inclined components
    // even with the horizontal choice.
    PrnWedgeComponents(f, wc, pav, pah, pa);
  }
  PrnWedgePointOfAction(f, doc, wc.r, wc.alpha, "　　");
  PrnBlockClose(f);
}

}  // namespace norva
