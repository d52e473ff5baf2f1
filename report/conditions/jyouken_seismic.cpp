// Design horizontal seismic coefficient: the entered values, or the
// derivation with the ground type and the guideline's formula.
#include <string>

#include "calc/stability/load_defaults.h"
#include "document/document.h"
#include "document/report_format.h"
#include "report/conditions/prn_jyouken.h"
#include "report/driver/prn_file.h"

namespace norva {

namespace {

// The value as a two-decimal mask prints it.
std::string TwoDecimals(double v) { return ReportNumber(v, "0.00"); }

// The fourth argument is Youto under the residential-land guideline and Delt3 under every other.
double StandardKh(const CDocument& doc) {
  return GetKh(doc.Guide(), doc.cZ, doc.Jiban2,
               doc.Guide() == Guideline::kResidentialLand ? doc.Youto : doc.Delt3, doc.Kibo);
}

// Body and backfill coefficients print as entered, with no derivation.
void EnteredValues(PrnFile& f, const CDocument& doc) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H2>設計水平震度</H2>");
  f.Line("設計水平震度　く　　体：##.##", {doc.Kh(0)});
  f.Line("　　　　　　　裏込め土：##.##", {doc.Kh(1)});
  PrnBlockClose(f);
}

// Ends the ground-type part in its own block and starts a new one with an empty line for the
// formula that follows. The caller must already be inside an open block.
void ReopenBlock(PrnFile& f) {
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
}

// Ground type from the table of soil layers and the characteristic period.
void SoilLayerTable(PrnFile& f, const CDocument& doc) {
  // The table has 3 header rows, n layer rows and one total row. For example, n=2 uses header rows
  // 0 to 2, layers in rows 3 and 4, the total in row 5, and ROW=6.
  const int32_t n = doc.nTokusei();
  f.Line("地盤種別");
  f.Empty();
  f.Line("<INDENT NO=2><TABLE ROW=##, COL=6>", {n + 4});
  f.Line("<COLWIDTH= 6, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH= 8, SCOL=1, ECOL=1>");
  f.Line("<COLWIDTH= 6, SCOL=2, ECOL=2>");
  f.Line("<COLWIDTH= 8, SCOL=3, ECOL=3>");
  f.Line("<COLWIDTH=10, SCOL=4, ECOL=5>");
  f.Line("<HEADER>");
  f.Line("<TL= 9, SROW=0, SCOL=0, EROW=2, ECOL=0>");
  f.Line("<TL= 9, SROW=0, SCOL=1, EROW=2, ECOL=1>");
  f.Line("<TL= 9, SROW=0, SCOL=2, EROW=2, ECOL=2>");
  f.Line("<TL= 9, SROW=0, SCOL=3, EROW=2, ECOL=3>");
  f.Line("<TL= 9, SROW=0, SCOL=4, EROW=2, ECOL=4>");
  f.Line("<TL= 9, SROW=0, SCOL=5, EROW=2, ECOL=5>");
  f.Line("<TD SROW=0, SCOL=0, EROW=2, ECOL=0, HALIGN=CENTER, VALIGN=MIDDLE>No</TD>");
  f.Line("<TD SROW=0, SCOL=1, HALIGN=CENTER>層　厚</TD>");
  f.Line("<TD SROW=1, SCOL=1, HALIGN=CENTER>H<sub>i</sub></TD>");
  f.Line("<TD SROW=2, SCOL=1, HALIGN=CENTER>(m)</TD>");
  f.Line("<TD SROW=1, SCOL=2, HALIGN=CENTER>N値</TD>");
  f.Line("<TD SROW=1, SCOL=3, HALIGN=CENTER>土　質</TD>");
  f.Line("<TD SROW=0, SCOL=4, HALIGN=CENTER>せん断弾</TD>");
  f.Line("<TD SROW=1, SCOL=4, HALIGN=CENTER>性波速度</TD>");
  f.Line("<TD SROW=2, SCOL=4, HALIGN=CENTER>V<sub>si</sub> (m/s)</TD>");
  f.Line("<TD SROW=1, SCOL=5, HALIGN=CENTER>H<sub>i</sub>/V<sub>si</sub></TD>");
  f.Line("<TD SROW=2, SCOL=5, HALIGN=CENTER>(s)</TD>");
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  f.Line("<TL=11, SROW=3, SCOL=0, EROW=##, ECOL=5>", {n + 3});
  // g.layers is indexed for each of the nTokusei() layers, so it must hold at least that many
  // entries.
  const GroundPeriod g = GroundPeriodOf(doc);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = i + 3;
    const GroundPeriodLayer& l = g.layers[static_cast<size_t>(i)];
    f.Line("<TD SROW=##, SCOL=0, HALIGN=CENTER>##</TD>", {r, i + 1});
    f.Line("<TD SROW=##, SCOL=1, HALIGN=CENTER>##.###</TD>", {r, l.H});
    f.Line("<TD SROW=##, SCOL=2, HALIGN=CENTER>##</TD>", {r, doc.TokuseiN(i)});
    // Soil code 0 is printed as sand, and any other code as clay.
    f.Line("<TD SROW=##, SCOL=3, HALIGN=CENTER>@</TD>",
           {r, doc.TokuseiS(i) == 0 ? "砂質土" : "粘性土"});
    f.Line("<TD SROW=##, SCOL=4, HALIGN=CENTER>####.##</TD>", {r, l.Vs});
    f.Line("<TD SROW=##, SCOL=5, HALIGN=CENTER>##.####</TD>", {r, l.t});
  }
  const int32_t r = n + 3;
  f.Line("<TD SROW=##, SCOL=0, HALIGN=CENTER>合計</TD>", {r});
  f.Line("<TD SROW=##, SCOL=1, HALIGN=CENTER>##.###</TD>", {r, g.sumH});
  f.Line("<TD SROW=##, SCOL=5, HALIGN=CENTER>##.####</TD>", {r, g.sumT});
  f.Line("</LOOP></TABLE>");

  // TG is printed as 4 times the summed H/Vs. Both numbers come from GroundPeriodOf, not from a
  // sum made here.
  f.Line(
      "<INDENT NO=1>　　　　<MATH>T_G_&nbsp;=&nbsp;4<box>&sum;^n^_i=1_</box><box>H_i_<over>V_si_"
      "</box>&nbsp;=&nbsp;4×##.###&nbsp;=&nbsp;##.###</math>",
      {g.sumT, g.TG});
  f.Empty();
  if (g.groundClass == 0) {
    f.Line("　　　　T<sub>G</SUB>＜0.2 より Ⅰ種地盤");
  } else if (g.groundClass == 1) {
    f.Line("　　　　0.2≦T<sub>G</SUB>＜0.6 より Ⅱ種地盤");
  } else {
    f.Line("　　　　0.6≦T<sub>G</SUB> より Ⅲ種地盤");
  }
  ReopenBlock(f);
}

// Ground type from the thicknesses of the alluvial and diluvial layers.
void LayerThickness(PrnFile& f, const CDocument& doc) {
  const double ha = doc.JibanHa;
  const double hd = doc.JibanHd;
  f.Line("地盤種別");
  f.Empty();
  f.Line("　　　　沖積層厚　H<sub>A</SUB> = ##.### (m)", {ha});
  f.Line("　　　　洪積層厚　H<sub>D</SUB> = ##.### (m)", {hd});
  f.Empty();
  // The class comes from GroundClassByLayers. The conditions printed beside it are fixed text tied
  // only to the returned code, and any code other than 2 or 1 prints type I.
  const int16_t groundClass = GroundClassByLayers(ha, hd);
  if (groundClass == 2) {
    f.Line("　　　　H<SUB>A</SUB>≧25(m) より　Ⅲ種地盤");
  } else if (groundClass == 1) {
    f.Line("　　　　2H<SUB>A</SUB>+H<SUB>D</SUB>＞10(m) より　Ⅱ種地盤");
  } else {
    f.Line("　　　　2H<SUB>A</SUB>+H<SUB>D</SUB>≦10(m) より　Ⅰ種地盤");
  }
  ReopenBlock(f);
}

// Codes 0 to 2 give A, B or C before "地域". Any other code prints "地域" alone.
std::string RegionText(int16_t tiiki) {
  static const char* const kLetter[] = {"A", "B", "C"};
  return std::string(tiiki >= 0 && tiiki <= 2 ? kLetter[tiiki] : "") + "地域";
}

std::string GroundClassText(int16_t jiban2, int16_t kibo) {
  static const char* const kClass[] = {"Ⅰ", "Ⅱ", "Ⅲ"};
  return std::string(jiban2 >= 0 && jiban2 <= 2 ? kClass[jiban2] : "") + "種地盤、" +
         (kibo == 0 ? "中" : "大") + "規模地震";
}

// The final product printed is the stored Kh(0), not a recomputation. SeismicDerivationShown lets
// this run only when that value matches the formula to two decimals. Residential land prints
// doc.cZ, and the others print GetCz(doc.Tiiki).
void Formula(PrnFile& f, const CDocument& doc) {
  const double kh0 = GetKh0(doc.Guide(), doc.Jiban2, doc.Kibo);
  const double cz = GetCz(doc.Tiiki);
  switch (doc.Guide()) {
    case Guideline::kResidentialLand:
      f.Line("　　K<sub>h</sub> = c<sub>z</sub>･K<sub>H0</sub>");
      f.Line("　　 <sub> </sub> = #.##×#.##  = #.##", {doc.cZ, kh0, doc.Kh(0)});
      f.Empty();
      f.Line("　　ここで､ Kh<sub>  </sub>：設計水平震度");
      f.Line("　　　　　　 c<sub>z </sub>：地域別補正係数　　 c<sub>z </sub>= #.## ", {doc.cZ});
      f.Line("　　　　　　 K<sub>H0</sub>：標準設計水平震度　 K<sub>H0</sub>= #.## ", {kh0});
      break;
    case Guideline::kCanals:
      f.Line(
          "　　K<sub>h</sub> = C<sub>z</sub>･C<sub>s</sub>･k<sub>H0</sub> = #.##×#.##×#.## = #.##",
          {cz, doc.Delt3, kh0, doc.Kh(0)});
      f.Empty();
      f.Line("　　ここで､ K<sub>h </sub>：設計水平震度");
      f.Line("　　　　　　C<sub>z </sub>：地域別補正係数　　C<sub>z </sub>= #.## (@)",
             {cz, RegionText(doc.Tiiki)});
      // Cs prints Delt3, and its note is Jiban1+1 followed by "種地盤". For example, Jiban1 1 prints
      // "2種地盤".
      f.Line("　　　　　　C<sub>s </sub>：重要度別補正係数　C<sub>s </sub>= #.## (@)",
             {doc.Delt3, std::to_string(doc.Jiban1 + 1) + "種地盤"});
      f.Line("　　　　　　k<sub>H0</sub>：標準設計水平震度　k<sub>H0</sub>= #.##", {kh0});
      break;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      f.Line("　　K<sub>h</sub> = ｃ<sub>z</sub>･k<sub>h0</sub> = #.##×#.## = #.##",
             {cz, kh0, doc.Kh(0)});
      f.Empty();
      f.Line("　　ここで､  K<sub>h </sub>：設計水平震度");
      f.Line("　　　　　　 C<sub>z </sub>：地域別補正係数　　　　C<sub>z </sub> = #.## (@)",
             {cz, RegionText(doc.Tiiki)});
      f.Line("　　　　　　 k<sub>h0</sub>：設計水平震度の標準値　k<sub>h0</sub> = #.## (@)",
             {kh0, GroundClassText(doc.Jiban2, doc.Kibo)});
      break;
  }
}

// The product the guideline's formula makes of the standard value kh0.
double FormulaProduct(const CDocument& doc, double kh0) {
  // This must follow the same guideline cases and factors as Formula. Otherwise the check in
  // SeismicDerivationShown would pass a formula line whose numbers do not multiply out.
  switch (doc.Guide()) {
    case Guideline::kResidentialLand:
      return doc.cZ * kh0;
    case Guideline::kCanals:
      return GetCz(doc.Tiiki) * doc.Delt3 * kh0;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      return GetCz(doc.Tiiki) * kh0;
  }
  return GetCz(doc.Tiiki) * kh0;
}

}  // namespace

namespace {

// Whether the ground class a line of the guideline's formula names beside a
// factor has a name: the canals' Cs names Jiban1 (the region and the ground
// class of kh0 have no value without one, and no formula of theirs holds).
// A code no class has (a file's, as no screen sets them) prints the entered
// values instead of a class without a name.
bool ClassesNamed(const CDocument& doc) {
  // Only canals restrict the code, to Jiban1 from 0 to 2. Every other guideline passes.
  switch (doc.Guide()) {
    case Guideline::kCanals:
      return doc.Jiban1 >= 0 && doc.Jiban1 <= 2;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
      break;
  }
  return true;
}

}  // namespace

// The tests run in order: a known guideline, named classes, Kh(0) against the standard value, then
// cz against the regional factor, then the formula product. Each test compares two-decimal text,
// so 0.149 and 0.15 both read "0.15" and pass.
bool SeismicDerivationShown(const CDocument& doc) {
  const Guideline s = doc.Guide();
  if (!IsKnown(s) || !ClassesNamed(doc)) return false;
  if (TwoDecimals(doc.Kh(0)) != TwoDecimals(StandardKh(doc))) return false;
  // Residential land skips the cz test because its formula prints doc.cZ directly.
  if (s != Guideline::kResidentialLand && TwoDecimals(doc.cZ) != TwoDecimals(GetCz(doc.Tiiki)))
    return false;
  // The standard value is raised to 0.10 where the product falls below it;
  // the formula line would then not hold.
  const double kh0 = GetKh0(doc.Guide(), doc.Jiban2, doc.Kibo);
  return TwoDecimals(FormulaProduct(doc, kh0)) == TwoDecimals(doc.Kh(0));
}

void PrnJyoukenSeismic(PrnFile& f, const CDocument& doc) {
  // Without an earthquake the whole section is absent.
  if (doc.bQuake == 0) return;
  if (!SeismicDerivationShown(doc)) {
    EnteredValues(f, doc);
    return;
  }
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H2>設計水平震度</H2>");
  // The judged ground type is reported only; the coefficient uses the
  // document's ground class.
  if (doc.nTokuseiPrn == 0 && doc.nTokusei() > 0) {
    // The soil-layer table needs nTokuseiPrn 0 and at least one layer. The thickness method needs
    // nTokuseiPrn 1 and both thicknesses non-negative. Otherwise no ground-type part is printed.
    SoilLayerTable(f, doc);
  } else if (doc.nTokuseiPrn == 1 && doc.JibanHa >= 0 && doc.JibanHd >= 0) {
    LayerThickness(f, doc);
  }
  f.Line("設計水平震度（く体）");
  f.Empty();
  Formula(f, doc);
  f.Empty();
  // The backfill coefficient is always shown as entered, even when the body's derivation is
  // printed.
  f.Line("設計水平震度（裏込め土）　K<sub>h</sub> = #.##", {doc.Kh(1)});
  PrnBlockClose(f);
}

}  // namespace norva
