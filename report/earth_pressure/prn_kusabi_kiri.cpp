#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/cut_face.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/prn_kusabi_sections.h"
#include "report/earth_pressure/wedge_case.h"
#include "report/earth_pressure/wedge_legend.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The legends' lines by their symbols.
using enum WedgeSymbol;

// ---- Method lines ------------------------------------------------------------

const char* const kM2 = "主働土圧の合力";
const char* const kM3 = "主働土圧合力の鉛直及び水平成分";
const char* const kM4 = "下部擁壁へ作用する土圧の鉛直及び水平分力";
const char* const kM5 = "土圧の作用位置";
const char* const kM6 = "(a),(b)の土圧を比較し大きい方の土圧を採用する。";

const char* const kF4 = "　　<math>P_A_=max(P_A1_, P_A2_)</math>";
const char* const kF5 =
    "　　<math>P_A1_=<box>W･secθ･sin(ω_A1_－φ＋θ)－c･l･cosφ<over>cos(ω_A1_－φ－α－δ)</box></math>";
const char* const kF9 =
    "　<math>P_A_=<box>Ｗ･secθ･sin(ε－δ'＋θ)－c'･l･cosδ'<over>cos(ε－δ'－α－δ)</box></math>";
const char* const kF10 =
    "　　<math>P_A1_=<box>Ｗ･secθ･sin(ω_A_－φ＋θ)－c･l･cosφ<over>cos(ω_A_－φ－α－δ)</box></math>";
const char* const kF11 =
    "　　<math>P_A2_=<box>Ｗ･secθ･sin(ε－δ'＋θ)－c'･l･cosδ'<over>cos(ε－δ'－α－δ)</box></math>";

// Legend lines of the road-earthworks method.
const char* const kRoadSymbols[] = {
    "",
    "ここに、H<sub>  </sub>  ：壁高　 (m)",
    "　　　　P<sub>AV</sub>  ：主働土圧合力の鉛直成分　　　　(@/m)",
    "　　　　P<sub>AH</sub>  ：主働土圧合力の水平成分　　　　(@/m)",
    "　　　　P<sub>A1</sub>  ：裏込め土内部のみ通過するすべり面における最大の主働土圧の合力 (@/m)",
    "　　　　　<sub>  </sub> 　(a)図参照",
    "　　　　P<sub>A2</sub>  ：切土面にそったすべり面における主働土圧の合力　(b),(c)図参照　(@/m)",
    "　　　　δ<sub>  </sub> ：壁面摩擦角　　　　　　 (度)",
    "　　　　α<sub>  </sub> ：壁面が鉛直面となす角　 (度)",
    "　　　　θ<sub>  </sub> ：地震合成角　　　　　　 (度)",
    "　　　　　<sub>  </sub> 　θ = "
    "tan<sup>-1</sup>k<sub>H</sub>　地震の影響を考慮しない場合はθ=0とする。",
    "　　　　l<sub>  </sub>　：すべり面の長さ　　　　 (m)",
    "　　　　z<sub>c </sub>　：地表面の亀裂深さ　　　 (m)",
    "ここに、W<sub>1 </sub>  ：裏込め土内部のすべり面上の土くさびの重量 (載荷重を含む) (@/m)",
    "　　　　ε<sub>  </sub> ：地山が水平面となす角　　　　 (度)",
    "　　　　l'<sub>  </sub> ：切土面上のすべり面の長さ　　 (m)",
    "　　　　δ'<sub>  </sub>：切土面におけるすべり摩擦角　 (度)",
    "　　　　δ<sub>1 </sub> ：土塊W<sub>1</sub>およびW<sub>2</sub>の接触面における摩擦角 = #.## "
    "(度)",
};

void RoadSymbols(PrnFile& f, const CDocument& doc, std::initializer_list<int> numbers) {
  for (int n : numbers) {
    if (n == 17) {
      f.Line(kRoadSymbols[n], {doc.KiriDltTaken()});
    } else {
      PrnLegendLine(f, kRoadSymbols[n]);
    }
  }
}

// The earth pressure's components; `narrow` is the one-space form.
void Components(PrnFile& f, const CDocument& doc, bool narrow) {
  const bool horizontal = PartEpChoice(doc, 0).horizontal;
  f.Empty();
  f.Line(kM3);
  f.Empty();
  const char* indent = narrow ? "　" : "　　";
  if (horizontal) {
    f.Line(std::string(indent) + "<math>P_AV_&sp;=&sp;0.00</math>");
    f.Line(std::string(indent) + "<math>P_AH_&sp;=&sp;P_A_</math>");
    f.Line("　　　全土圧を水平方向に作用させるものとする。");
  } else {
    f.Line(std::string(indent) + "<math>P_AV_&sp;=&sp;P_A_･sin(α＋δ)</math>");
    f.Line(std::string(indent) + "<math>P_AH_&sp;=&sp;P_A_･cos(α＋δ)</math>");
  }
}

// What the lower wall of a mixed wall receives; `halfWidthPlus` writes
// "α+δ" as the comparing forms do.
void LowerWall(PrnFile& f, const CDocument& doc, bool halfWidthPlus) {
  if (!IsMixed(doc.Wall())) return;
  f.Empty();
  f.Line(kM4);
  f.Empty();
  if (halfWidthPlus) {
    f.Line("　　<math>P_AV_&sp;=&sp;P_A_･sin(α+δ)</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_･cos(α+δ)</math>");
  } else {
    f.Line("　　<math>P_AV_&sp;=&sp;P_A_･sin(α＋δ)</math>");
    f.Line("　　<math>P_AH_&sp;=&sp;P_A_･cos(α＋δ)</math>");
  }
}

void Position(PrnFile& f, bool narrow) {
  const std::string indent = narrow ? "　" : "　　";
  f.Empty();
  f.Line(kM5);
  f.Empty();
  f.Line(indent + "<math>Y_P_=<box>1<over>3</box>･H</math>");
  f.Line(indent + "<math>X_P_=B-Y_P_･tanα</math>");
}

void SymbolOpener(PrnFile& f) {
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Empty();
}

void Closing(PrnFile& f) {
  PrnWedgeLegend(f, {kGamma, kH, kPAV, kPAH, kXP, kYP, kB});
  PrnBlockClose(f);
}

// withUnitWeight: the unit-weight line leads, unless an earlier legend of
// the section gave it.
void RoadClosing(PrnFile& f, const CDocument& doc, bool withUnitWeight) {
  if (withUnitWeight) PrnWedgeLegend(f, {kGamma});
  RoadSymbols(f, doc, {1, 2, 3});
  PrnWedgeLegend(f, {kXP, kYP, kB});
  PrnBlockClose(f);
}

std::string Copy(PrnFile& f, const CDocument& doc, const char* name, const std::string& folder,
                 const char* target) {
  return PrnCopyFigure(f, std::string(PrnWedgeFigurePrefix(doc.Wall())) + "_" + name, folder,
                       target);
}

void Picture(PrnFile& f, const std::string& path, const char* size) {
  f.Line(std::string("<IMG SRC=@, WIDTH=") + size + " HEIGHT=" + size + ">", {PrnImgSrc(path)});
}

void Cell(PrnFile& f, int col, const std::string& path, const char* width, const char* height) {
  f.Line("<TD SROW=0, SCOL=" + std::to_string(col) + "><IMG SRC=@, WIDTH=" + width +
             " HEIGHT=" + height + "></TD>",
         {PrnImgSrc(path)});
}

// The two-picture table of the comparing forms.
void PairTable(PrnFile& f, const std::string& a, const std::string& b, bool road) {
  f.Line("<TABLE ROW=2, COL=2, HALIGN=CENTER>");
  f.Line("<HEADER>");
  Cell(f, 0, a, road ? "90%" : "75mm", road ? "90%" : "74mm");
  Cell(f, 1, b, road ? "90%" : "75mm", road ? "90%" : "74mm");
  f.Line("<TD SROW=1, SCOL=0><br>(a) 裏込め土内部のすべり面</TD>");
  f.Line("<TD SROW=1, SCOL=1><br>(b) 切土面でのすべり面</TD>");
  f.Line("</HEADER>");
  f.Line("</TABLE>");
}

// Apart, cut face only: the broken slip from the heel to the cut face.
void ApartCutOnly(PrnFile& f, const CDocument& doc, const std::string& folder) {
  const std::string fig = Copy(f, doc, "KUSABI_KIRI_PA", folder, "KUSABI");
  Picture(f, fig, "90%");
  f.Empty();
  f.Line(kM2);
  f.Empty();
  PrnTwoBlockFormula(f, doc, "　　", "P_A_", "ω_A_", kFullWidthSigns, false);
  Components(f, doc, false);
  LowerWall(f, doc, false);
  Position(f, false);
  SymbolOpener(f);
  PrnWedgeLegend(f, {kPA, kW1, kW2, kOmegaA, kEpsilon, kC, kPhi, kDelta, kAlpha, kCCut, kDeltaCut});
  PrnInterfaceFrictionLegend(f, doc);
  PrnWedgeLegend(f, {kTheta, kThetaOfKh, kLIdeographic, kZcIdeographic, kZcFormulaInline});
}

void HeelCutOnly(PrnFile& f, const CDocument& doc, const std::string& folder) {
  const std::string fig = Copy(f, doc, "KUSABI_KIRI1_PA", folder, "KUSABI");
  Picture(f, fig, "90%");
  f.Empty();
  f.Line(kM2);
  f.Empty();
  f.Line(kF9);
  PrnHeelTwoBlockFormula(f, doc, "P<sub>A</sub>", "P_A_", "ω_A_", kFullWidthSigns, false);
  Components(f, doc, true);
  Position(f, true);
  SymbolOpener(f);
  PrnWedgeLegend(
      f, {kPACutFace, kWFullWidth, kW1, kW2, kOmegaA, kEpsilon, kDelta, kAlpha, kCCut, kDeltaCut});
  PrnInterfaceFrictionLegend(f, doc);
  PrnWedgeLegend(f, {kTheta, kThetaOfKh, kL, kLCutFace, kZc, kZcFormula, kC, kPhi});
}

void HeelCompare(PrnFile& f, const CDocument& doc, const std::string& folder, bool road) {
  const std::string a = Copy(f, doc, "KUSABI_KIRI1_PA1", folder, "KUSABI1");
  const std::string b = Copy(f, doc, "KUSABI_KIRI1_PA2", folder, "KUSABI2");
  f.Line(kM6);
  PairTable(f, a, b, road);
  f.Empty();
  f.Line(kM2);
  f.Empty();
  f.Line(kF4);
  f.Line(kF10);
  f.Line(kF11);
  PrnHeelTwoBlockFormula(f, doc, "P<sub>A2</sub>", "P_A2_", "ω_A2_", kFullWidthSigns, false);
  Components(f, doc, false);
  Position(f, false);
  SymbolOpener(f);
  PrnWedgeLegend(f, {kPA, kPA1, kPA2, kWFullWidth, kW1, kW2, kOmegaA, kOmegaA2, kEpsilon, kC, kPhi,
                     kDelta, kAlpha, kCCut, kDeltaCut});
  PrnInterfaceFrictionLegend(f, doc);
  PrnWedgeLegend(f, {kTheta, kThetaOfKh, kL, kLCutFace, kZc, kZcFormula});
}

// Where no case's run placed the cut face, the document's cut face decides,
// against the face the part's pressure acts on: the upper wall of a mixed
// wall's starts at its back foot.
bool DocumentApart(const CDocument& doc) {
  const KutaiOutline wall = MakeKutaiOutline(doc, 0);
  const CutFace cut = CutFaceOf(doc, wall);
  if (!IsMixed(doc.Wall())) return cut.Apart();
  return cut.ApartFrom(wall.At(OutlineRole::kBackFoot));
}

}  // namespace

KiriVariant KiriMethodVariantOf(const CDocument& doc) {
  return KiriMethodVariantFor(doc, 0, DocumentApart(doc));
}

KiriVariant KiriCaseVariantOf(const CDocument& doc, int32_t i) {
  return KiriCaseVariantFor(doc, 0, i, DocumentApart(doc));
}

namespace {

void ApartCompare(PrnFile& f, const CDocument& doc, const std::string& folder) {
  const std::string a = Copy(f, doc, "KUSABI_KIRI_PA1", folder, "KUSABI1");
  const std::string b = Copy(f, doc, "KUSABI_KIRI_PA2", folder, "KUSABI2");
  f.Line(kM6);
  PairTable(f, a, b, false);
  f.Empty();
  f.Line(kM2);
  f.Empty();
  f.Line(kF4);
  f.Line(kF5);
  PrnTwoBlockFormula(f, doc, "　　", "P_A2_", "ω_A2_", kFullWidthSigns, false);
  Components(f, doc, false);
  LowerWall(f, doc, true);
  Position(f, false);
  SymbolOpener(f);
  PrnWedgeLegend(f, {kPA, kPA1, kPA2, kW, kW1, kW2, kOmegaA1, kOmegaA2});
  PrnWedgeLegend(f, {kEpsilon, kC, kPhi, kDelta, kAlpha, kCCut, kDeltaCut});
  PrnInterfaceFrictionLegend(f, doc);
  PrnWedgeLegend(f, {kTheta, kThetaOfKh, kLIdeographic, kZcIdeographic, kZcFormulaInline});
}

// The road-earthworks form: the slip along the cut face solved by the force
// polygon of the two soil blocks.
void RoadApartCompare(PrnFile& f, const CDocument& doc, const std::string& folder) {
  const std::string a = Copy(f, doc, "KUSABI_KIRI_PA1", folder, "KUSABI1");
  const std::string b = Copy(f, doc, "KUSABI_KIRI_PA2", folder, "KUSABI2");
  const std::string c = PrnCopyFigure(f, "KUSABI", folder, "KUSABI3");
  f.Line("<TABLE ROW=2, COL=1, HALIGN=CENTER>");
  f.Line("<HEADER>");
  Cell(f, 0, a, "90%", "90%");
  f.Line("<TD SROW=1, SCOL=0><br>(a) 裏込め土内部のすべり面</TD>");
  f.Line("</HEADER>");
  f.Line("</TABLE>");
  SymbolOpener(f);
  f.Line(kM2);
  f.Line("　主働土圧の合力は次式で求める。");
  f.Empty();
  f.Line(kF4);
  f.Line(kF5);
  SymbolOpener(f);
  PrnWedgeLegend(f, {kPA});
  RoadSymbols(f, doc, {4, 5, 6});
  PrnWedgeLegend(f, {kW, kOmegaA1, kC, kPhi});
  RoadSymbols(f, doc, {7, 8, 9, 10, 11, 12});
  PrnWedgeLegend(f, {kZcFormulaInline, kGamma});
  PrnBlockClose(f);
  PrnBlockOpen(f);
  f.Line("<TABLE ROW=2, COL=2, HALIGN=CENTER>");
  f.Line("<HEADER>");
  Cell(f, 0, b, "90%", "90%");
  Cell(f, 1, c, "150%", "150%");
  f.Line("<TD SROW=1, SCOL=0><br>(b) 切土面でのすべり面</TD>");
  f.Line("<TD SROW=1, SCOL=1><br>(c) 連力図</TD>");
  f.Line("</HEADER>");
  f.Line("</TABLE>");
  SymbolOpener(f);
  f.Line("　切土面にそったすべり面における主働土圧の合力は(c)図の連力図を解いて次式で求める。");
  f.Empty();
  f.Line(
      "　　<math>P_A2_=<box>W_1_{tanθ･cos(ω_A2_-φ)+sin(ω_A2_-φ)} - "
      "c･l･cosφ<over>cos(ω_A2_-φ-α-δ)</box></math>");
  f.Line(
      "　　　　<math>+<box>W_2_{tanθ･cos(ε-δ')+sin(ε-δ')} - "
      "c'･l'･cosδ'<over>cos(ε-δ'-δ_1_)</box></math>");
  f.Line("　　　　　　<math>･<box>cos(ω_A2_-φ-δ_1_)<over>cos(ω_A2_-φ-α-δ)</box></math>");
  SymbolOpener(f);
  RoadSymbols(f, doc, {13});
  PrnWedgeLegend(f, {kW2, kOmegaA2});
  RoadSymbols(f, doc, {14});
  PrnWedgeLegend(f, {kCCut});
  RoadSymbols(f, doc, {15, 16, 17});
  Components(f, doc, false);
  LowerWall(f, doc, true);
  Position(f, false);
  SymbolOpener(f);
  RoadClosing(f, doc, false);
}

void KiriMethod(PrnFile& f, const CDocument& doc, const std::string& folder, bool road) {
  PrnWedgeMethodOpen(f, doc);
  switch (KiriMethodVariantOf(doc)) {
    case KiriVariant::kApartCutFaceOnly:
      // Under the road guideline too: the slip the case sections report.
      ApartCutOnly(f, doc, folder);
      break;
    case KiriVariant::kApartCompare:
      if (road) {
        RoadApartCompare(f, doc, folder);
        return PrnCutFaceStandingMethod(f, doc, 0);
      }
      ApartCompare(f, doc, folder);
      break;
    case KiriVariant::kHeelCutFaceOnly:
      HeelCutOnly(f, doc, folder);
      break;
    case KiriVariant::kHeelCompare:
      HeelCompare(f, doc, folder, road);
      break;
  }
  if (road) {
    RoadClosing(f, doc, true);
  } else {
    Closing(f);
  }
  PrnCutFaceStandingMethod(f, doc, 0);
}

}  // namespace

void PrnDoatsuKusabiKiri(PrnFile& f, const CDocument& doc, const std::string& folder) {
  KiriMethod(f, doc, folder, false);
}

void PrnDoatsuKusabiKiriDoro(PrnFile& f, const CDocument& doc, const std::string& folder) {
  KiriMethod(f, doc, folder, true);
}

// ---- One load case -----------------------------------------------------------------

namespace {

struct TrialWedge {
  const char* stem;
  const char* labels;
  const char* intro;
  const char* fixed;
  const char* maximum;
  const char* result;
};

constexpr TrialWedge kCutApartOnly = {
    "AntKusabiRes0",
    "ω<SUB>A</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|Ｐ<SUB>A</SUB>",
    "ω<sub>A</sub>を変化させ、切土面での最大土圧を計算した結果は下表の通り。",
    "切土面での土圧はω<sub>A</sub>=##.###°の時とし、",
    "従って、切土面での最大土圧はω<SUB>A</sub>=##.###°の時となり、",
    "　　P<sub>A</sub>=##.## (@/m)"};
// The same where the case carries the thrust with the face through the
// heel: its force is P_A', the carry's.
constexpr TrialWedge kCutApartOnlyCarried = {
    "AntKusabiRes0",
    "ω<SUB>A</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|Ｐ<SUB>A</SUB>",
    "ω<sub>A</sub>を変化させ、切土面での最大土圧を計算した結果は下表の通り。",
    "切土面での土圧はω<sub>A</sub>=##.###°の時とし、",
    "従って、切土面での最大土圧はω<SUB>A</sub>=##.###°の時となり、",
    "　　P<sub>A</sub>'=##.## (@/m)"};
constexpr TrialWedge kBackfillApart = {
    "AntKusabiRes1",
    "ω<SUB>A1</SUB>|ｌ|Ｗ|Ｐ<SUB>A1</SUB>",
    "ω<sub>A1</sub>を変化させ、裏込め土内部のすべり面での最大土圧を計算した結果は下表の通り。",
    "裏込め土内部のすべり面で採用する土圧はω<SUB>A1</sub>=##.###°の時となり、",
    "従って、裏込め土内部のすべり面の最大土圧はω<SUB>A1</sub>=##.###°の時となり、",
    "　　P<sub>A1</sub>=##.## (@/m)"};
constexpr TrialWedge kCutApartCompared = {
    "AntKusabiRes0",
    "ω<SUB>A2</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|Ｐ<SUB>A2</SUB>",
    "ω<sub>A2</sub>を変化させ、切土面での最大土圧を計算した結果は下表の通り。",
    "切土面での土圧はω<sub>A2</sub>=##.###°の時とし、",
    "従って、切土面での最大土圧はω<SUB>A2</sub>=##.###°の時となり、",
    "　　P<sub>A2</sub>=##.## (@/m)"};
constexpr TrialWedge kBackfillHeel = {
    "AntKusabiRes",
    "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A1</SUB>",
    "ω<sub>A</sub>を変化させ、裏込め土内部のすべり面での最大土圧を計算した結果は下表の通り。",
    "裏込め土内部のすべり面で採用する土圧はω<SUB>A</sub>=##.###°の時とし、",
    "従って、裏込め土内部のすべり面の最大土圧はω<SUB>A</sub>=##.###°の時となり、",
    "　　P<sub>A1</sub>=##.## (@/m)"};
// The backfill's own wedge where no slip plane reaches the cut face.
constexpr TrialWedge kBackfillOnly = {
    "AntKusabiRes1",
    "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A</SUB>",
    "ω<sub>A</sub>を変化させ、裏込め土内部のすべり面での最大土圧を計算した結果は下表の通り。",
    "裏込め土内部のすべり面で採用する土圧はω<SUB>A</sub>=##.###°の時とし、",
    "従って、裏込め土内部のすべり面の最大土圧はω<SUB>A</sub>=##.###°の時となり、",
    "　　P<sub>A</sub>=##.## (@/m)"};

using Shown = WedgeShown;

// A searched wedge: its graph, the table of its trials, the slip angle taken
// and its earth pressure. The graph is drawn before any line is written,
// the block opening its lines too when openBlock. A wedge that did not form
// shows why instead, in the words `outcome` picks; one never worked out (the
// cut face meets no ground) says that.
Shown Trials(PrnFile& f, const CDocument& doc, const std::shared_ptr<CKusabiRes>& held,
             const TrialWedge& t, int32_t i, const std::string& folder, NoWedgeOutcome outcome,
             bool openBlock = false) {
  const CKusabiRes none;
  const CKusabiRes& k = held ? *held : none;
  const WedgeTrials trials(doc, held, folder, t.stem, "00", i);
  if (openBlock) PrnBlockOpen(f);
  f.Empty();
  if (!held) {
    PrnCutFaceNoTop(f, "", outcome);
    return Shown::kNone;
  }
  if (KusabiNoForce(k)) {
    PrnWedgeNotFormed(f, k, "", outcome);
    return Shown::kNone;
  }
  // A search without a largest force announces no trials: its lines say why.
  if (KusabiHasMaximum(k)) {
    f.Line(t.intro);
    f.Empty();
    trials.Print(f, t.labels, WedgeTrials::Picture::kFigure);
    f.Empty();
  }
  if (k.bChgOmg != 0) {
    f.Line(t.fixed, {k.fOmega * kCalcRadToDeg});
  } else if (!PrnKusabiMaximum(f, k, t.maximum, "")) {
    return Shown::kEndless;
  }
  f.Empty();
  f.Line(t.result, {PrnKusabiFound(k), kForceUnit});
  return Shown::kForce;
}

// The cut face beyond every slip plane: the backfill's own wedge, and why.
Shown BeyondReach(PrnFile& f, const CDocument& doc, const WedgeCase& wc, int32_t i,
                  const std::string& folder) {
  f.Empty();
  PrnWedgeNotFormed(f, wc.K0, "", NoWedgeOutcome::kCutFaceWedge);
  f.Line("このため、裏込め土内部のすべり面による土圧を主働土圧とする。");
  f.Empty();
  f.Line(
      "　　<math>P_A_=<box>Ｗ･secθ･sin(ω_A_－φ＋θ)－c･l･cosφ<over>cos(ω_A_－φ－α－δ)</box>"
      "</math>");
  return Trials(f, doc, wc.k1, kBackfillOnly, i, folder, NoWedgeOutcome::kCaseStops);
}

// The cut-face wedge through the heel by its closed formula, with its
// numbers; `fullWidth` is the comparing form.
void CutFaceFormula(PrnFile& f, const CKusabiRes& k, bool fullWidth, const std::string& unit) {
  const double eps = (fullWidth ? k.fTheta : k.fOmega) * kCalcRadToDeg;
  const WedgePlaneNumbers n{k.fWQ(1) + k.fWQ(0),
                            k.fKh * kCalcRadToDeg,
                            eps,
                            k.fFaid * kCalcRadToDeg,
                            k.fCd,
                            k.fL(1) + k.fL(0),
                            k.fAlpha * kCalcRadToDeg,
                            k.fDelta * kCalcRadToDeg};
  if (fullWidth) {
    PrnSignedFormula(f, WedgePlaneFormula(n, k.fPa, "－", "＋"), {"　  <math>="},
                     "　　<math>=##.## (@/m)</math>", {unit});
  } else {
    PrnSignedFormula(f, WedgePlaneFormula(n, k.fPa), {"　　  <math>="},
                     "　　　<math>=##.## (@/m)</math>", {unit});
  }
}

// The values a case lists before its wedges.
void KiriInputs(PrnFile& f, const CDocument& doc, const WedgeCase& wc) {
  f.Line("傾 斜 角　　地山の傾斜角　　　　　ε<sub> </sub> = ###.## (度)",
         {wc.K0.fTheta * kCalcRadToDeg});
  f.Line("　　　　　　壁面傾斜角　　　　　　α<sub> </sub> = ###.## (度)", {wc.alpha});
  if (wc.K0.fKh > 0) {
    f.Line("地震の影響　設計水平震度　　　　　k<sub>H</sub>  = ###.##", {wc.K0.seismicCoefficient});
    f.Line("　　　　　　地震合成角　　　　　　θ<sub> </sub> = ###.## (度)",
           {wc.K0.fKh * kCalcRadToDeg});
  }
  f.Line("裏込め土　　内部摩擦角　　　　　　φ<sub> </sub> = ###.## (度)",
         {wc.K0.fFai * kCalcRadToDeg});
  f.Line("　　　　　　壁面摩擦角　　　　　　δ<sub> </sub> = ###.## (度)", {wc.delta});
  PrnWedgeUnitWeights(f, doc, wc);
  f.Line("　　　　　　粘　着　力　　　　　　ｃ<sub> </sub> = ###.## (@/m<sup>2</sup>)",
         {wc.K0.fC, wc.unit});
  f.Line("切 土 面　　摩擦角　　　　　　　　δ'<sub> </sub>= ###.## (度)", {doc.Deltd});
  f.Line("　　　　　　裏込め土の間の粘着力　ｃ'<sub> </sub>= ###.## (@/m<sup>2</sup>)",
         {doc.Cd, wc.unit});
  PrnInterfaceFrictionValue(f, doc,
                            "　　　　　　土塊間の摩擦角　　　　δ<sub>1</sub> = ###.## (度)");
}

// The wedge the case took of the two compared, `a` the backfill's and `b`
// the cut face's: the larger (`most`, WedgeCaseForce), or the one that
// formed. False when neither has a force: the lines above said why.
// Where the case carries the thrust with the face through the heel (wc's
// EpRecord::carry), the larger is P_A' and `most` its force, the carry
// following; a larger that is not positive is taken as 0, and the line after
// it says so.
bool Adopted(PrnFile& f, const WedgeCase& wc, Shown a, Shown b, double most) {
  if (a != Shown::kForce && b != Shown::kForce) return false;
  const bool carried = wc.r.Ep.carry.has_value();
  const std::string pa = carried ? "P<sub>A</sub>'" : "P<sub>A</sub>";
  const double pa1 = PrnKusabiFound(wc.K1), pa2 = PrnKusabiFound(wc.K0);
  // The larger as found, not the carry's 0 in its place.
  if (carried)
    most = CarriedWedgesForce(wc.K1, wc.K0, a == Shown::kForce, b == Shown::kForce, most);
  f.Empty();
  f.Line(carried ? "以上より、二つのすべり面の大きい方の土圧は、" : "以上より、主働土圧合力は、");
  f.Empty();
  if (a == Shown::kForce && b == Shown::kForce) {
    f.Line("　　" + pa +
               " = max(P<sub>A1</sub>, P<sub>A2</sub>) = max(##.##, ##.##) = ##.## "
               "(@/m)",
           {pa1, pa2, most, kForceUnit});
  } else if (a == Shown::kForce) {
    f.Line("　　" + pa + " = P<sub>A1</sub> = ##.## (@/m)", {most, kForceUnit});
  } else {
    f.Line("　　" + pa + " = P<sub>A2</sub> = ##.## (@/m)", {most, kForceUnit});
  }
  if (carried) PrnKusabiNoPull(f, most, "　　", pa);
  return true;
}

// The plane along a cut face through the heel k: its formula and numbers,
// in the comparing form's widths (compared) or the cut-face form's.
void HeelPlaneLines(PrnFile& f, const CKusabiRes& k, const std::string& unit, bool compared,
                    const std::string& lhs = "P_A2_") {
  f.Line(compared
             ? "　<math>" + lhs +
                   "=<box>Ｗ･secθ･sin(ε－δ'＋θ)－c'･l･cosδ'<over>cos(ε－δ'－α－δ)</box></math>"
             : std::string(
                   "　　<math>P_A_=<box>Ｗ･secθ･sin(ε-δ'+θ)-c'･l･cosδ'<over>cos(ε-δ'-α-δ)</box>"
                   "</math>"));
  f.Empty();
  CutFaceFormula(f, k, compared, unit);
}

// How a form sets out the cut-face wedge through the heel: the pressure it
// names (what, and symbol in the larger's line), the lead of the plane
// along the cut face where the run worked it alone (with a blank line after
// it or not), what follows where none formed, and the trials' names of the
// wedge of two parts.
struct HeelForm {
  std::string what;
  const char* lead;
  bool blankAfterLead;
  NoWedgeOutcome outcome;
  const TrialWedge& trials;
  const char* symbol;
  PressureFaceStart start = PressureFaceStart::kHeel;  // a carry's: PrnPressureFaceStart
};

// The cut face through the heel: the plane along it by `plane`, and where
// the run worked it the wedge of two parts beside it, the larger being the
// cut-face wedge. kEndless where that wedge's search found no largest force.
template <class Plane>
Shown HeelCase(PrnFile& f, const CDocument& doc, const std::shared_ptr<CKusabiRes>& k0,
               const std::shared_ptr<CKusabiRes>& other, int32_t i, const std::string& folder,
               const HeelForm& form, Plane plane) {
  f.Empty();
  const CKusabiRes none;
  const CKusabiRes& K0 = k0 ? *k0 : none;
  const HeelWedges h = HeelWedgesOf(k0, other);
  if (h.Both()) {
    return PrnHeelWedges(
        f, h, K0, {form.what, form.symbol, form.start, ""}, plane, [&](const CKusabiRes&) {
          return Trials(f, doc, h.parts, form.trials, i, folder, NoWedgeOutcome::kCutFaceWedge);
        });
  }
  if (!k0 || KusabiNoForce(K0)) {
    PrnWedgeNotFormed(f, K0, "", form.outcome);
    return Shown::kNone;
  }
  f.Line(form.lead);
  if (form.blankAfterLead) f.Empty();
  plane(K0);
  return Shown::kForce;
}

// The cut-face wedge through the heel of the comparing form.
Shown HeelCutFace(PrnFile& f, const CDocument& doc, const WedgeCase& wc, int32_t i,
                  const std::string& folder) {
  return HeelCase(f, doc, wc.k0, wc.r.Ep.heelOther, i, folder,
                  {"切土面での土圧", "切土面での土圧、", false, NoWedgeOutcome::kCutFaceWedge,
                   kCutApartCompared, "P<sub>A2</sub>"},
                  [&](const CKusabiRes& k) { HeelPlaneLines(f, k, wc.unit, true); });
}

// The cut face through the heel, it alone. False where the case has no
// earth pressure: its lines said why.
bool HeelCutOnlyCase(PrnFile& f, const CDocument& doc, const WedgeCase& wc, int32_t i,
                     const std::string& folder) {
  return HeelCase(f, doc, wc.k0, wc.r.Ep.heelOther, i, folder,
                  {"主働土圧合力", "主働土圧合力は、", true, NoWedgeOutcome::kCaseStops,
                   kCutApartOnly, "P<sub>A</sub>"},
                  [&](const CKusabiRes& k) { HeelPlaneLines(f, k, wc.unit, false); }) ==
         Shown::kForce;
}

constexpr TrialWedge kHeelCarried = {
    "AntKusabiRes2",
    "ω<SUB>A0</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|Ｐ<SUB>A0</SUB>",
    "ω<sub>A0</sub>を変化させ、P<sub>A0</sub>のすべり面での最大土圧を計算した結果は下表の通り。",
    "P<sub>A0</sub>のすべり面での土圧はω<sub>A0</sub>=##.###°の時とし、",
    "従って、P<sub>A0</sub>のすべり面での最大土圧はω<SUB>A0</sub>=##.###°の時となり、",
    "　　P<sub>A0</sub>=##.## (@/m)"};

// A cut face apart from the heel that carries the thrust with the face
// through the start of the pressure face (HeelCarry): that thrust, P_A0, by
// the larger of its two wedges, then the blend down to P_A'. False where
// the wedges at the start show no force (the lines said why).
bool CarriedHeel(PrnFile& f, const CDocument& doc, const WedgeCase& wc, const HeelCarry& c,
                 int32_t i, const std::string& folder) {
  const PressureFaceStart start = PrnPressureFaceStart(c);
  return PrnHeelCarry(f, start, c, "　", "P_A_", [&] {
    return HeelCase(f, doc, c.heel, c.heelOther, i, folder,
                    {"P<sub>A0</sub>", "", false, NoWedgeOutcome::kCutFaceWedge, kHeelCarried,
                     "P<sub>A0</sub>", start},
                    [&](const CKusabiRes& k) { HeelPlaneLines(f, k, wc.unit, true, "P_A0_"); }) ==
           Shown::kForce;
  });
}

// The larger of the wedges the case compared, and where it carries the
// thrust with the face through the heel, that thrust and the blend.
bool AdoptedOrCarried(PrnFile& f, const CDocument& doc, const WedgeCase& wc, Shown a, Shown b,
                      double most, int32_t i, const std::string& folder) {
  const std::optional<HeelCarry>& c = wc.r.Ep.carry;
  if (!Adopted(f, wc, a, b, c ? c->PaWedges : most)) return false;
  return !c || CarriedHeel(f, doc, wc, *c, i, folder);
}

// The earth pressure of the case by the form of its cut back ground, up to
// the pressure taken. False where the case has none: its lines said why.
bool KiriCaseWedges(PrnFile& f, const CDocument& doc, const WedgeCase& wc, KiriVariant variant,
                    int32_t i, const std::string& folder, double most) {
  switch (variant) {
    case KiriVariant::kApartCutFaceOnly: {
      const bool beyond = wc.k0 && KusabiCutFaceBeyondReach(wc.K0) && wc.k1;
      const Shown s =
          beyond ? BeyondReach(f, doc, wc, i, folder)
                 : Trials(f, doc, wc.k0, wc.r.Ep.carry ? kCutApartOnlyCarried : kCutApartOnly, i,
                          folder, NoWedgeOutcome::kCaseStops);
      if (s != Shown::kForce) return false;
      if (const std::optional<HeelCarry>& c = wc.r.Ep.carry) {
        // Its line printed P_A' as found: one not positive is taken as 0.
        if (!beyond) PrnKusabiNoPull(f, PrnKusabiFound(wc.K0), "　　", "P<sub>A</sub>'");
        return CarriedHeel(f, doc, wc, *c, i, folder);
      }
      PrnBlockClose(f);
      PrnBlockOpen(f);
      return true;
    }
    case KiriVariant::kHeelCutFaceOnly:
      return HeelCutOnlyCase(f, doc, wc, i, folder);
    case KiriVariant::kApartCompare: {
      const Shown a =
          Trials(f, doc, wc.k1, kBackfillApart, i, folder, NoWedgeOutcome::kBackfillWedge);
      if (a == Shown::kEndless) return false;
      PrnBlockClose(f);
      const Shown b =
          Trials(f, doc, wc.k0, kCutApartCompared, i, folder, NoWedgeOutcome::kCutFaceWedge, true);
      if (b == Shown::kEndless) return false;
      PrnBlockClose(f);
      PrnBlockOpen(f);
      return AdoptedOrCarried(f, doc, wc, a, b, most, i, folder);
    }
    case KiriVariant::kHeelCompare: {
      const Shown a =
          Trials(f, doc, wc.k1, kBackfillHeel, i, folder, NoWedgeOutcome::kBackfillWedge);
      if (a == Shown::kEndless) return false;
      PrnBlockClose(f);
      PrnBlockOpen(f);
      const Shown b = HeelCutFace(f, doc, wc, i, folder);
      if (b == Shown::kEndless) return false;
      PrnBlockClose(f);
      PrnBlockOpen(f);
      return Adopted(f, wc, a, b, most);
    }
  }
  return false;
}

}  // namespace

void PrnDoatsuKusabiKiriCase(PrnFile& f, const CDocument& doc, int32_t i,
                             const std::string& folder) {
  const WedgeCase wc(doc, 0, i);
  const bool horizontal = CaseEpChoice(doc, 0, i).horizontal;
  const KiriVariant variant = KiriCaseVariantOf(doc, i);

  const std::optional<double> most = WedgeCaseForce(wc);

  PrnWedgeCaseOpen(f, doc, i, WedgeCaseHeading::kByWallType);
  if (WedgeCaseUnexplained(wc)) return PrnWedgeCaseUnexplained(f, wc.r);
  KiriInputs(f, doc, wc);
  if (KiriCaseTakesBackfill(doc, 0, i)) PrnBackfillTakenUnderCutFace(f, doc, wc.k0.get(), "");
  if (!KiriCaseWedges(f, doc, wc, variant, i, folder, most.value_or(wc.faceThrust.Pa))) {
    return PrnBlockClose(f);
  }

  if (most) PrnKusabiNoPull(f, *most, "", "P<sub>A</sub>");
  f.Empty();
  f.Line("P<sub>A</sub>の鉛直及び水平分力P<sub>AV</sub>,P<sub>AH</sub>は、");
  f.Empty();
  const char* pav =
      "　　P<sub>AV</sub> = P<sub>A</sub>･sin(α+δ) = ##.##×sin(##.##+##.##) = ##.## (@/m)";
  const char* pah =
      "　　P<sub>AH</sub> = P<sub>A</sub>･cos(α+δ) = ##.##×cos(##.##+##.##) = ##.## (@/m)";
  if (horizontal) {
    f.Line("　　P<sub>AV</sub> = 0.00 (@/m)", {wc.unit});
    f.Line("　　P<sub>AH</sub> = P<sub>A</sub> = ##.## (@/m)", {wc.faceThrust.Pa, wc.unit});
    if (IsMixed(doc.Wall())) {
      f.Empty();
      f.Line("下部擁壁へ作用する土圧の鉛直及び水平分力、");
      f.Empty();
      PrnWedgeComponents(f, wc, pav, pah, wc.faceThrust.Pa);
    }
  } else {
    PrnWedgeComponents(f, wc, pav, pah, wc.faceThrust.Pa);
  }
  PrnWedgePointOfAction(f, doc, wc.r, wc.alpha, "　　");
  PrnBlockClose(f);
}

}  // namespace norva
