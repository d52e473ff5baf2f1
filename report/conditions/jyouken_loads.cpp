// Surcharge, horizontal and arbitrary loads. A document load switch counts
// when it is Considered.
#include <string>

#include "document/document.h"
#include "document/load_case.h"
#include "report/conditions/prn_jyouken.h"
#include "report/driver/prn_file.h"
#include "text/markup_text.h"

namespace norva {

namespace {

// One text per code; a code outside the list gives "".
template <size_t N>
std::string Pick(const char* const (&texts)[N], int32_t code) {
  // Both ends are checked, so a negative or too-large code gives "" instead of reading outside the
  // array. For example, Pick(kTload, 4) gives "任意", and Pick(kTload, 5) gives "".
  return code >= 0 && code < static_cast<int32_t>(N) ? texts[code] : "";
}

// "<PROTECT><PRE>", an empty line and the loads heading unless written.
void OpenLoadBlock(PrnFile& f, JyoukenState& st) {
  // st.loadsHeading is shared by the load sections. PrnJyoukenPassive clears it first, so
  // whichever section writes first prints the heading, and later ones skip it.
  PrnBlockOpen(f);
  f.Empty();
  if (!st.loadsHeading) {
    f.Line("<H2>荷　重</H2>");
    st.loadsHeading = true;
  }
}

// Loading position (its line's template), width (trial wedge only) and
// intensity of a strip load.
void StripLoad(PrnFile& f, const CDocument& doc, const char* posLine, double pos, double width,
               double load) {
  // posLine carries the load's own label and one ## mask for the position, so the automobile line
  // can leave its label blank under the T-load line.
  f.Line(posLine, {pos});
  if (doc.EpMethod() == EarthPressureMethod::kTrialWedge)
    f.Line("　　　　　　載荷幅  ：##.### (m)", {width});
  f.Line("　　　　　　荷重強度：###.## (@/m<sup>2</sup>)", {load, kForceUnit});
}

// Maps a document switch to the "considered / not considered" text through the same Considered
// test the sections use.
const char* ConsideredText(int16_t docSwitch) {
  return Considered(docSwitch) ? "考慮する" : "考慮しない";
}

// The table of one arbitrary load, by kind: point (0, 1), vertical
// distributed (2), horizontal distributed (any other).
void NiniTable(PrnFile& f, const CNini& n) {
  const std::string& kN = kForceUnit;
  // Kinds 0 and 1 get a single-point table and return early. Both shapes leave <HEADER> and
  // <TABLE> open, and PrnJyoukenNini writes the closing tags after this call.
  if (n.nType == 0 || n.nType == 1) {
    f.Line("<TABLE ROW=3, COL=3>");
    f.Line("<COLWIDTH= 8, SCOL=0, ECOL=1>");
    f.Line("<COLWIDTH=10, SCOL=2, ECOL=2>");
    f.Line("<HEADER>");
    f.Line("<TL= 9, SROW=0, SCOL=0, EROW=0, ECOL=1>");
    f.Line("<TL= 9, SROW=0, SCOL=2, EROW=0, ECOL=2>");
    f.Line("<TL=11, SROW=1, SCOL=0, EROW=2, ECOL=2>");
    f.Line("<TD SROW=0, SCOL=0, EROW=0, ECOL=1, HALIGN=CENTER>作用位置</TD>");
    f.Line("<TD SROW=0, SCOL=2, HALIGN=CENTER>荷重強度</TD>");
    f.Line("<TD SROW=1, SCOL=0, HALIGN=CENTER>X (m)</TD>");
    f.Line("<TD SROW=1, SCOL=1, HALIGN=CENTER>Y (m)</TD>");
    f.Line("<TD SROW=1, SCOL=2, HALIGN=CENTER>P (@/m)</TD>", {kN});
    f.Line("<TD SROW=2, SCOL=0, HALIGN=CENTER>##.###</TD>", {n.X1});
    f.Line("<TD SROW=2, SCOL=1, HALIGN=CENTER>##.###</TD>", {n.Y1});
    f.Line("<TD SROW=2, SCOL=2, HALIGN=CENTER>###.##</TD>", {n.P1});
    return;
  }
  // Any nType other than 0 to 2, even a negative one, draws this horizontal table, while its kind
  // label from Pick may then be empty.
  const bool vertical = n.nType == 2;
  f.Line("<TABLE ROW=3, COL=5>");
  f.Line("<COLWIDTH= 8, SCOL=0, ECOL=2>");
  f.Line("<COLWIDTH=10, SCOL=3, ECOL=4>");
  f.Line("<HEADER>");
  f.Line("<TL= 9, SROW=0, SCOL=0, EROW=0, ECOL=2>");
  f.Line("<TL= 9, SROW=0, SCOL=3, EROW=0, ECOL=4>");
  f.Line("<TL=11, SROW=1, SCOL=0, EROW=2, ECOL=4>");
  f.Line("<TD SROW=0, SCOL=0, EROW=0, ECOL=2, HALIGN=CENTER>作用位置</TD>");
  f.Line("<TD SROW=0, SCOL=3, EROW=0, ECOL=4, HALIGN=CENTER>荷重強度</TD>");
  if (vertical) {
    f.Line("<TD SROW=1, SCOL=0, HALIGN=CENTER>X1 (m)</TD>");
    f.Line("<TD SROW=1, SCOL=1, HALIGN=CENTER>X2 (m)</TD>");
    f.Line("<TD SROW=1, SCOL=2, HALIGN=CENTER>Y (m)</TD>");
  } else {
    f.Line("<TD SROW=1, SCOL=0, HALIGN=CENTER>X (m)</TD>");
    f.Line("<TD SROW=1, SCOL=1, HALIGN=CENTER>Y1 (m)</TD>");
    f.Line("<TD SROW=1, SCOL=2, HALIGN=CENTER>Y2 (m)</TD>");
  }
  f.Line("<TD SROW=1, SCOL=3, HALIGN=CENTER>P1 (@/m)</TD>", {kN});
  f.Line("<TD SROW=1, SCOL=4, HALIGN=CENTER>P2 (@/m)</TD>", {kN});
  f.Line("<TD SROW=2, SCOL=0, HALIGN=CENTER>##.###</TD>", {n.X1});
  // Columns 1 and 2 change meaning with the kind. A vertical load prints X1, X2, Y1, and a
  // horizontal one prints X1, Y1, Y2.
  f.Line("<TD SROW=2, SCOL=1, HALIGN=CENTER>##.###</TD>", {vertical ? n.X2 : n.Y1});
  f.Line("<TD SROW=2, SCOL=2, HALIGN=CENTER>##.###</TD>", {vertical ? n.Y1 : n.Y2});
  f.Line("<TD SROW=2, SCOL=3, HALIGN=CENTER>###.##</TD>", {n.P1});
  f.Line("<TD SROW=2, SCOL=4, HALIGN=CENTER>###.##</TD>", {n.P2});
}

}  // namespace

// The same code names a different snow kind under each guideline group. For example, code 1 is
// "自動車荷重と組み合わせる場合" under road earthworks and canals but "やや落ち着いた雪" under the rest. Code 3 gives ""
// under road earthworks.
std::string SnowKindText(Guideline guide, int16_t nSnowType) {
  static const char* const kRoad[] = {"雪だけが荷重としてかかる場合",
                                      "自動車荷重と組み合わせる場合", "任意"};
  static const char* const kCanal[] = {"一般の場合", "自動車荷重と組み合わせる場合", "任意"};
  static const char* const kOther[] = {"降りたての雪", "やや落ち着いた雪", "圧縮された雪",
                                       "自動車荷重と組み合わせる場合", "任意"};
  switch (guide) {
    case Guideline::kRoadEarthworks:
      return Pick(kRoad, nSnowType);
    case Guideline::kCanals:
      return Pick(kCanal, nSnowType);
    case Guideline::kFarmRoads:
    case Guideline::kLargeBlock:
    case Guideline::kResidentialLand:
      return Pick(kOther, nSnowType);
  }
  // Reached only by a Guideline value outside the listed enumerators, which then reads like the
  // last group.
  return Pick(kOther, nSnowType);
}

// Bits 1, 2 and 4 are read in that order and joined with "、", and other bits are ignored. For
// example, nTarget 5 gives "安定計算、つま先版の設計", and 0 gives "".
std::string NiniTargetText(int16_t nTarget) {
  std::string text;
  auto add = [&text](const char* what) {
    if (!text.empty()) text += "、";
    text += what;
  };
  if (nTarget & 1) add("安定計算");
  if (nTarget & 2) add("たて壁の設計");
  if (nTarget & 4) add("つま先版の設計");
  return text;
}

// If none of the four surcharges is considered, it returns before opening a block, so no empty
// block or heading is written.
void PrnJyoukenSurcharge(PrnFile& f, const CDocument& doc, JyoukenState& st) {
  static const char* const kTload[] = {"T-25", "T-20", "T-14", "T-10", "任意"};
  if (!Considered(doc.nAutoMobile) && !Considered(doc.nGunsyu) && !Considered(doc.nTakuchi) &&
      !Considered(doc.nSnow))
    return;
  OpenLoadBlock(f, st);
  f.Line("<H3>上載荷重</H3>");
  if (Considered(doc.nAutoMobile)) {
    f.Line("自動車荷重　T荷重 　：@", {Pick(kTload, doc.nAutoTload)});
    StripLoad(f, doc, "　　　　　　載荷位置：##.### (m)", doc.AutoPos, doc.AutoWidth, doc.AutoLoad);
  }
  if (Considered(doc.nGunsyu)) {
    StripLoad(f, doc, "群集荷重　　載荷位置：##.### (m)", doc.GunsyuPos, doc.GunsyuWidth,
              doc.GunsyuLoad);
  }
  if (Considered(doc.nTakuchi)) {
    StripLoad(f, doc, "宅地荷重　　載荷位置：##.### (m)", doc.TakuchiPos, doc.TakuchiWidth,
              doc.TakuchiLoad);
  }
  // Snow has no loading-width line even under the trial wedge method, unlike the strip loads.
  if (Considered(doc.nSnow)) {
    f.Line("雪 荷 重　　雪の種類：@", {SnowKindText(doc.Guide(), doc.nSnowType)});
    f.Line("　　　　　　載荷位置：##.### (m)", {doc.SnowPos});
    f.Line("　　　　　　荷重強度：###.## (@/m<sup>2</sup>)", {doc.SnowLoad, kForceUnit});
  }
  PrnBlockClose(f);
}

// Crash counts as considered if either switch does, and then both switches are printed with their
// own text.
void PrnJyoukenHorizontal(PrnFile& f, const CDocument& doc, JyoukenState& st) {
  static const char* const kBarrier[] = {"支柱式防護柵", "剛性防護柵"};
  const std::string& kN = kForceUnit;
  const bool crash = Considered(doc.nAutoCrash(0)) || Considered(doc.nAutoCrash(1));
  if (!crash && !Considered(doc.nStone) && !Considered(doc.nWind)) return;
  OpenLoadBlock(f, st);
  f.Line("<H3>水平荷重</H3>");
  if (crash) {
    f.Line("自動車衝突荷重　安定計算　　：@", {ConsideredText(doc.nAutoCrash(0))});
    f.Line("　　　　　　　　たて壁の設計：@", {ConsideredText(doc.nAutoCrash(1))});
    f.Line("　　　　　　　　防護柵の種類：@", {Pick(kBarrier, doc.nAutoCrashBougo)});
    f.Line("　　　　　　　　載荷幅  　　：##.### (m)", {doc.AutoCrashWidth});
    f.Line("　　　　　　　　作用高さ　　：##.### (m)", {doc.AutoCrashHigh});
    f.Line("　　　　　　　　衝突荷重強度：###.## (@/m<sup>2</sup>)", {doc.AutoCrashLoad, kN});
    f.Line("　　　　　　　　鉛直荷重強度：###.## (@/m<sup>2</sup>)", {doc.AutoCrashV, kN});
  }
  if (Considered(doc.nStone)) {
    f.Line("落石衝突荷重　　柵の高さ    ：##.### (m)", {doc.StoneHight});
    f.Line("　　　　　　　　支柱間隔　　：##.### (m)", {doc.StonePich});
    f.Line("　　　　　　　　衝突荷重強度：###.## (@/m<sup>2</sup>)", {doc.StoneLoad, kN});
  }
  if (Considered(doc.nWind)) {
    f.Line("風荷重　　　　　作用位置    ：##.### (m)", {doc.WindPos});
    f.Line("　　　　　　　　作用高さ　　：##.### (m)", {doc.WindHight});
    f.Line("　　　　　　　　風荷重強度　：###.## (@/m<sup>2</sup>)", {doc.WindLoad, kN});
  }
  PrnBlockClose(f);
}

void PrnJyoukenNini(PrnFile& f, const CDocument& doc, JyoukenState& st) {
  static const char* const kKind[] = {"鉛直集中荷重", "水平集中荷重", "鉛直分布荷重",
                                      "水平分布荷重"};
  // A count of zero or less prints nothing and leaves loadsHeading unchanged.
  if (doc.nNiniCount() <= 0) return;
  f.Line("<PROTECT>");
  f.Line("<BR>");
  if (!st.loadsHeading) {
    f.Line("<H2>荷　重</H2>");
    f.Line("<BR>");
    st.loadsHeading = true;
  }
  f.Line("<H3>その他の荷重</H3>");
  // A null pointer prints the fields of a default-constructed CNini, so every index still gets an
  // entry.
  const CNini blank;
  for (int i = 0; i < doc.nNiniCount(); ++i) {
    const std::shared_ptr<CNini> p = doc.pNini(i);
    const CNini& n = p ? *p : blank;
    // The first entry shares the <PROTECT> opened above, and each later one opens its own. Every
    // pass closes with </PROTECT>, which keeps the tags balanced.
    if (i > 0) f.Line("<PROTECT>");
    f.Line("<BR>");
    f.Line("名　　称　　：@<BR>", {MarkupText(n.LoadName)});
    f.Line("荷重種類　　：@<BR>", {Pick(kKind, n.nType)});
    f.Line("考慮する計算：@<BR>", {NiniTargetText(n.nTarget)});
    NiniTable(f, n);
    f.Line("</HEADER>");
    f.Line("</TABLE>");
    f.Line("</PROTECT>");
  }
}

}  // namespace norva
