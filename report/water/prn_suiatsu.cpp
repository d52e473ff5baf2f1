#include "report/water/prn_suiatsu.h"

#include <algorithm>
#include <memory>
#include <string>

#include "calc/member/wall_force.h"
#include "calc/run/calc_antei.h"
#include "calc/stability/water.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/wall_rules.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/thrust_components.h"

namespace norva {

namespace {

// The kinds of added decimals of the uplift's group: the depths of the water
// and the base's width; the pressures P1 and P2.
constexpr OperandDigits kUpliftLength = OperandDigits::kFirst,
                        kUpliftPressure = OperandDigits::kSecond;

// The uplift's lines in numbers over a base of width B: U = B/2×(P1+P2)
// and X_U = (P1+2P2)/(P1+P2)×B/3, the pressures P1 and P2 with two decimals
// of kUpliftPressure (their own lines' results), B with three of
// kUpliftLength.
struct UpliftLines {
  PrintedFormula U, Xu;
};
UpliftLines UpliftLinesOf(double B, const Uplift& u) {
  const FormulaOperand b{B, kUpliftLength}, p1{u.V1, kUpliftPressure}, p2{u.V2, kUpliftPressure};
  return {{"<box>#.###<over>2</box>×(#.##+#.##)", {b, p1, p2}, {u.V, "##.##"}},
          {"<box>##.##+2×##.##<over>##.##+##.##</box>×<box>#.###<over>3</box>",
           {p1, p2, p1, p2, b},
           {u.Xc, "#.###"}}};
}

// The point of action of the uplift P1..P2 over the width B: X_U's formula
// after `head` ("　　<math>X_U_=…=", or "　　   <math>=" under the formula),
// or where P1 + P2 is 0, or prints 0 at every count of decimals, the point
// the calculation takes and why.
void UpliftPoint(PrnFile& f, const std::string& head, const PrintedFormula& Xu, AddedDecimals e,
                 const Uplift& u) {
  if (u.V1 + u.V2 == 0) {
    f.Line(head + "#.### (m)</math>　(P<sub>1</sub>＋P<sub>2</sub> = 0 のため)", {u.Xc});
    return;
  }
  const CannotShow why = CannotShowOf(Xu, e);
  if (why == CannotShow::kPrintsZero) {
    f.Line(head + "#.### (m)</math>　揚圧力分布の図心をとる " +
               CannotShowWords(why, "P<sub>1</sub>＋P<sub>2</sub>",
                               FormatPattern(0, DecimalPattern(2 + AddedOf(e, kUpliftPressure)))),
           {u.Xc});
    return;
  }
  f.Line(head + Xu.Text(e) + "=" + Xu.ResultMask(e) + " (m)</math>" + CannotShowNote(Xu, e),
         Xu.Values());
}

bool CaseHasWater(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  return k && k->Water() != OnOff::kOff;
}

// The levels the stability calculation took for the case: those of its
// earth-pressure state, so that a seismic case kept at the normal earth
// pressure (residential land) prints the normal levels it was calculated with.
int16_t WaterState(const CDocument& doc, int32_t i) { return CaseState(doc, i) != 0 ? 1 : 0; }

// The uplift the line of thrust takes under the masonry on its own base (the
// line of thrust's outline): the same intensities over the width of the
// masonry's base section.
void PrnThrustLineUplift(PrnFile& f, const ThrustLineUplift& t, AddedDecimals e) {
  const Uplift& u = t.u;
  f.Empty();
  f.Line("示力線計算用 (ブロック積みの底面幅 B' = #.### m)", {t.B});
  const UpliftLines l = UpliftLinesOf(t.B, u);
  f.Line("　　<math>U=<box>B'<over>2</box>(P_1_+P_2_)=" + l.U.Text(e) + "=" + l.U.ResultMask(e) +
             " (@/m)</math>" + CannotShowNote(l.U, e),
         l.U.Values({kForceUnit}));
  UpliftPoint(f, "　　<math>X_U_=<box>P_1_+2P_2_<over>P_1_+P_2_</box>･<box>B'<over>3</box>=", l.Xu,
              e, u);
}

SuiatsuSide Side(double hw, double h, bool lower, double gamw) {
  SuiatsuSide s;
  s.hw = hw;
  s.aboveH = lower && hw > h;
  const WaterThrust w = s.aboveH ? WaterTrapezoid(gamw, hw, h) : WaterTriangle(gamw, hw);
  s.P = w.P;
  s.Y = w.Y;
  return s;
}

// The reported cases that consider water.
std::vector<int32_t> ReportedWaterCases(const CDocument& doc,
                                        const std::vector<int32_t>& reported) {
  std::vector<int32_t> cases;
  for (int32_t i : reported) {
    if (CaseHasWater(doc, i)) cases.push_back(i);
  }
  return cases;
}

// "(常時水位)" / "(地震時水位)" of a seismic design, after its empty line.
void StateLine(PrnFile& f, const CDocument& doc, int16_t k) {
  if (doc.bQuake == 0) return;
  f.Empty();
  f.Line("(@水位)", {k != 0 ? "地震時" : "常時"});
}

// The back side's template is the front side's with "wr" for "wf".
std::string ForSide(std::string templ, bool back) {
  if (!back) return templ;
  for (size_t p = templ.find("wf"); p != std::string::npos; p = templ.find("wf", p + 2)) {
    templ.replace(p, 2, "wr");
  }
  return templ;
}

// One side of the lower wall of a mixed wall: trapezoid above h, triangle
// at or below it.
void LowerWallSide(PrnFile& f, const CDocument& doc, const SuiatsuValues& v, const SuiatsuSide& s,
                   bool back) {
  auto t = [back](const char* templ) { return ForSide(templ, back); };
  // The thrust and its point in one group: the depths print alike in both.
  if (s.aboveH) {
    const PrintedFormula P = WaterTrapezoidThrust(doc.Gamw, s.hw, v.h, s.P);
    const PrintedFormula Y = WaterTrapezoidPoint(s.hw, v.h, s.Y);
    const AddedDecimals e = FormulaDecimalsOr({P, Y});
    f.Line(t("　h<sub>wf</sub>&gt;hであるので、"));
    f.Line(t("　　<math>P_wf_=<box>1<over>2</box>(2･h_wf_-h)･h･γ_w_</math>"));
    f.Line(LineOf(P, e, " 　　　 <math>=", " (@/m)</math>", {kForceUnit}));
    f.Empty();
    f.Line(t("　　<math>Y_wf_=<box>3･h_wf_-2･h<over>2･h_wf_-h</box>･<box>h<over>3</box></math>"));
    f.Line(LineOf(Y, e, " 　　　 <math>=", " (m)</math>"));
  } else {
    const PrintedFormula P = WaterTriangleThrust(doc.Gamw, s.hw, s.P);
    const PrintedFormula Y = WaterTrianglePoint(s.hw, s.Y);
    const AddedDecimals e = FormulaDecimalsOr({P, Y});
    f.Line(t("　h<sub>wf</sub>&lt;hであるので、"));
    f.Line(t("　　<math>P_wf_=<box>1<over>2</box>γ_w_･h_wf_^2^</math>"));
    f.Line(LineOf(P, e, "　　　 <math>=", " (@/m)</math>", {kForceUnit}));
    f.Empty();
    f.Line(LineOf(Y, e, t("　　<math>Y_wf_=<box>h_wf_<over>3</box>="), " (m)</math>"));
  }
}

void MethodLowerWall(PrnFile& f) {
  for (bool back : {false, true}) {
    auto t = [back](const char* templ) { return ForSide(templ, back); };
    f.Empty();
    f.Line(back ? "背面側水圧の合力および作用位置" : "前面側水圧の合力および作用位置");
    f.Empty();
    f.Line(t("　h<sub>wf</sub>&lt;hの場合"));
    f.Line(t("　　<math>P_wf_=<box>1<over>2</box>γ_w_･h_wf_^2^</math>"));
    f.Line(t("　　<math>Y_wf_=<box>h_wf_<over>3</box></math>"));
    f.Empty();
    f.Line(t("　h<sub>wf</sub>&gt;hの場合"));
    f.Line(t("　　<math>P_wf_=<box>1<over>2</box>(2･h_wf_-h)･h･γ_w_</math>"));
    f.Line(t("　　<math>Y_wf_=<box>3･h_wf_-2･h<over>2･h_wf_-h</box>･<box>h<over>3</box></math>"));
  }
  f.Empty();
}

void MethodOther(PrnFile& f) {
  f.Empty();
  f.Line("水圧の合力");
  f.Line("　　<math>P_wf_=<box>1<over>2</box>γ_w_･h_wf_^2^</math>");
  f.Line("　　<math>P_wr_=<box>1<over>2</box>γ_w_･h_wr_^2^</math>");
  f.Empty();
  f.Line("作用位置");
  f.Line("　　<math>Y_wf_=<box>h_wf_<over>3</box></math>");
  f.Line("　　<math>Y_wr_=<box>h_wr_<over>3</box></math>");
}

// The shipped uplift figure of the wall type: a mixed wall's is its lower
// (gravity) wall's.
const char* UpliftFigure(WallKind wall) {
  switch (wall) {
    case WallKind::kBlockMasonry:
      return "BLOCK_YOU";
    case WallKind::kLeaning:
      return "MOTARE_YOU";
    case WallKind::kGravity:
    case WallKind::kMixed:
      return "JYU_YOU";
  }
  return "JYU_YOU";
}

}  // namespace

bool PrnAnyCaseWithWater(const CDocument& doc) {
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    if (CaseHasWater(doc, i)) return true;
  }
  return false;
}

SuiatsuValues SuiatsuFormula(const CDocument& doc, int32_t i, int16_t part) {
  return SuiatsuFormula(doc, MakeKutaiOutline(doc, 0), i, part);
}

SuiatsuValues SuiatsuFormula(const CDocument& doc, const KutaiOutline& p, int32_t i, int16_t part) {
  SuiatsuValues v;
  v.k = WaterState(doc, i);
  double hwf = doc.WatFH(v.k);
  double hwr = doc.WatBH(v.k);
  const bool mixed = IsMixed(doc.Wall());
  // The lower wall's height: the upper wall's back foot.
  if (mixed) v.h = p.At(OutlineRole::kBackFoot).Y;
  if (IsUpperWall(doc.Wall(), part)) {
    hwf = std::max(hwf - v.h, 0.0);
    hwr = std::max(hwr - v.h, 0.0);
  }
  const bool lower = IsLowerWall(doc.Wall(), part);
  v.front = Side(hwf, v.h, lower, doc.Gamw);
  v.back = Side(hwr, v.h, lower, doc.Gamw);
  v.cancelled = EqualTol(hwf, hwr);
  if (!mixed) v.h = 0;
  return v;
}

SuiatsuValues SuiatsuPrinted(const CDocument& doc, int32_t i, int16_t part) {
  return SuiatsuPrinted(doc, MakeKutaiOutline(doc, 0), i, part);
}

SuiatsuValues SuiatsuPrinted(const CDocument& doc, const KutaiOutline& p, int32_t i, int16_t part) {
  SuiatsuValues v = SuiatsuFormula(doc, p, i, part);
  if (v.cancelled) return v;
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!r) return v;
  auto keepStored = [](SuiatsuSide& s, double P, double Y) {
    if (NotEqualTol(s.P, P) || NotEqualTol(s.Y, Y)) {
      s.P = P;
      s.Y = Y;
    }
  };
  keepStored(v.front, r->Pwf, r->Pwfy);
  keepStored(v.back, r->Pwb, r->Pwby);
  return v;
}

void PrnSuiatsu(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const std::string& folder = in.folder;
  const int16_t part = in.part;
  if (doc.Water() == WaterEffect::kIgnored || !PrnAnyCaseWithWater(doc)) return;
  const bool lower = IsLowerWall(doc.Wall(), part);
  // A mixed wall has a figure for each of its parts.
  const std::string shipped =
      PrnWallPrefix(doc.Wall()) + "_PW" + (IsMixed(doc.Wall()) ? (part == 0 ? "U" : "L") : "");
  const std::string figure = PrnCopyFigure(f, shipped, folder, "PW");

  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "水　圧");
  PrnHeading(f, doc, 3, "計算方法");
  PrnFigure(f, figure, 75);
  PrnBlockClose(f);
  PrnBlockOpen(f);
  if (lower) {
    MethodLowerWall(f);
  } else {
    MethodOther(f);
  }
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  const std::string& kN = kForceUnit;
  f.Line("ここに､ P<sub>wf</sub> ：擁壁前面側に作用する水圧 (@/m)", {kN});
  f.Line("　　　　P<sub>wr</sub> ：擁壁背面側に作用する水圧 (@/m)", {kN});
  f.Line("　　　　h<sub>wf</sub> ：擁壁前面側水位面の底面からの高さ (m)");
  f.Line("　　　　h<sub>wr</sub> ：擁壁背面側水位面の底面からの高さ (m)");
  f.Line("　　　　γ<sub>w </sub>：水の単位体積重量 (@/m<sup>3</sup>)", {kN});
  if (lower) f.Line("　　　　h<sub>  </sub> ：下部擁壁高 (m)");
  PrnBlockClose(f);

  for (int32_t i : ReportedWaterCases(doc, in.cases)) PrnSuiatsuCase(f, doc, i, in);
}

void PrnSuiatsuCase(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder,
                    int16_t part) {
  PrnSuiatsuCase(f, doc, i, ChapterReportInput(doc, folder, part));
}

void PrnSuiatsuCase(PrnFile& f, const CDocument& doc, int32_t i, const ChapterInput& in) {
  const int16_t part = in.part;
  if (doc.Water() == WaterEffect::kIgnored || !CaseHasWater(doc, i)) return;
  const SuiatsuValues v = SuiatsuPrinted(doc, in.outline, i, part);
  const std::string& kN = kForceUnit;

  PrnBlockOpen(f);
  f.Empty();
  PrnCaseHeadingFixed(f, doc, i);
  StateLine(f, doc, v.k);
  if (IsLowerWall(doc.Wall(), part)) {
    f.Empty();
    f.Line("前面側水圧の合力および作用位置");
    f.Empty();
    LowerWallSide(f, doc, v, v.front, false);
    f.Empty();
    f.Line("背面側水圧の合力および作用位置");
    f.Empty();
    LowerWallSide(f, doc, v, v.back, true);
  } else {
    // The back side's headings are not the front side's with another word.
    struct SideText {
      const char* title;
      const char* position;
      const SuiatsuSide& s;
      bool back;
    };
    for (const SideText& t : {SideText{"前面水圧", "前面水圧の作用位置", v.front, false},
                              SideText{"背面水圧", "背面側水圧の作用位置", v.back, true}}) {
      auto side = [&t](const char* templ) { return ForSide(templ, t.back); };
      f.Empty();
      f.Line(t.title);
      f.Empty();
      // The thrust and its point in one group: the depth prints alike in both.
      const PrintedFormula P = WaterTriangleThrust(doc.Gamw, t.s.hw, t.s.P);
      const PrintedFormula Y = WaterTrianglePoint(t.s.hw, t.s.Y);
      const AddedDecimals e = FormulaDecimalsOr({P, Y});
      f.Line(side("　　<math>P_wf_=<box>1<over>2</box>γ_w_･h_wf_^2^</math>"));
      f.Line(LineOf(P, e, "　　　 <math>=", " (@/m)</math>", {kN}));
      f.Empty();
      f.Line(t.position);
      f.Line(LineOf(Y, e, side("　　<math>Y_wf_=<box>h_wf_<over>3</box>="), " (m)</math>"));
    }
  }
  if (v.cancelled) {
    f.Empty();
    f.Line("※前面側と背面側の水圧は、前背面の水位が同じため相殺されるので作用荷重に計上しない。");
  }
  PrnBlockClose(f);
}

void PrnYouatsu(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const std::string& folder = in.folder;
  if (doc.Water() != WaterEffect::kUplift) return;
  const bool mixed = IsMixed(doc.Wall());
  const std::string figure = PrnCopyFigure(f, UpliftFigure(doc.Wall()), folder, "YOU");
  const std::string& kN = kForceUnit;

  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  f.Line(mixed ? "<H3>揚圧力</H3>" : "<H2>揚圧力</H2>");
  f.Line(mixed ? "<H4>計算方法</H4>" : "<H3>計算方法</H3>");
  PrnFigure(f, figure, 75);
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("揚圧力");
  f.Line("　　<math>P_1_&sp;=&sp;h_wf_･γ_w_</math>");
  f.Line("　　<math>P_2_&sp;=&sp;h_wr_･γ_w_</math>");
  f.Line("　　<math>U=<box>B<over>2</box>(P_1_+P_2_)</math>");
  f.Empty();
  f.Line("作用位置");
  f.Line("　　<math>X_U_=<box>P_1_+2P_2_<over>P_1_+P_2_</box>･<box>B<over>3</box></math>");
  f.Empty();
  f.Line("ここに､ U<sub> </sub> ：揚圧力 (@/m)", {kN});
  f.Line("　　　　P<sub>1</sub> ：擁壁前面位置での水の重量 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　P<sub>2</sub> ：擁壁背面位置での水の重量 (@/m<sup>2</sup>)", {kN});
  f.Line("　　　　B<sub> </sub> ：底面幅 (m)");
  f.Line("　　　　γ<sub>w</sub>：水の単位体積重量 (@/m<sup>3</sup>)", {kN});
  PrnBlockClose(f);

  // Not the stored Breadth: the force sums set that, and a case whose earth
  // pressure failed keeps 0 there while its uplift is still computed.
  const double B = UpliftWidth(in.outline);
  for (int32_t i : ReportedWaterCases(doc, in.cases)) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(GroundPart(doc.Wall()), i);
    const int16_t k = WaterState(doc, i);
    PrnBlockOpen(f);
    f.Empty();
    PrnCaseHeadingFixed(f, doc, i);
    StateLine(f, doc, k);
    f.Empty();
    f.Line("揚圧力");
    // The depths, the pressures, the base and what follows from them as one
    // group: each pressure prints alike in its line, in U and in X_U, also
    // those of the line of thrust's base.
    const Uplift u{r->YouatsuV, r->YouatsuV1, r->YouatsuV2, r->YouatsuXc};
    const PrintedFormula p1("#.###×##.##", {{doc.WatFH(k), kUpliftLength}, doc.Gamw},
                            {u.V1, "#.##", kUpliftPressure});
    const PrintedFormula p2("#.###×##.##", {{doc.WatBH(k), kUpliftLength}, doc.Gamw},
                            {u.V2, "#.##", kUpliftPressure});
    const UpliftLines l = UpliftLinesOf(B, u);
    FormulaGroup group = {p1, p2, l.U, l.Xu};
    ThrustLineUplift thrust;
    if (LineOfThrustChosen(doc)) thrust = ThrustLineBaseUpliftOf(doc, i, in.thrustLineOutline);
    const bool thrustLine = thrust.on && thrust.u.V != 0;
    if (thrustLine) {
      const UpliftLines t = UpliftLinesOf(thrust.B, thrust.u);
      group.insert(group.end(), {t.U, t.Xu});
    }
    const AddedDecimals e = FormulaDecimalsOr(group);
    auto line = [&](const PrintedFormula& x, const std::string& head) {
      f.Line(head + x.Text(e) + "&sp;=&sp;" + x.ResultMask(e) + "&sp;(@/m^2^)</math>" +
                 CannotShowNote(x, e),
             x.Values({kN}));
    };
    line(p1, "　　<math>P_1_&sp;=&sp;h_wf_･γ_w_&sp;=&sp;");
    line(p2, "　　<math>P_2_&sp;=&sp;h_wr_･γ_w_&sp;=&sp;");
    f.Line("　　<math>U=<box>B<over>2</box>(P_1_+P_2_)</math>");
    f.Line("　　   <math>=" + l.U.Text(e) + "=" + l.U.ResultMask(e) + " (@/m)</math>" +
               CannotShowNote(l.U, e),
           l.U.Values({kN}));
    f.Empty();
    f.Line("作用位置");
    f.Line("　　<math>X_U_=<box>P_1_+2P_2_<over>P_1_+P_2_</box>･<box>B<over>3</box></math>");
    UpliftPoint(f, "　　   <math>=", l.Xu, e, u);
    if (thrustLine) PrnThrustLineUplift(f, thrust, e);
    PrnBlockClose(f);
  }
}

}  // namespace norva
