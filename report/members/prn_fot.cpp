#include "report/members/prn_fot.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/member/fot_stress.h"
#include "calc/member/member_common.h"
#include "calc/member/member_verdict.h"
#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/weight.h"
#include "report/bearing/prn_siji_common.h"
#include "report/bearing/prn_slide.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/members/case_eccentricity.h"
#include "report/members/member_lists.h"
#include "report/members/member_writers.h"
#include "report/members/prn_tokki.h"
#include "report/members/stress_marks.h"
#include "report/stability/prn_kutai.h"
#include "report/stability/stability_markup.h"
#include "text/markup_text.h"

namespace norva {

namespace {

// The kinds of added decimals: the levels, pressures and lengths each line
// of the uplift is worked from; the reaction's width x and the lengths on
// its lines (LengthOn's and TriangleWidthFormula's kind, FirstDecimals);
// the reactions and lengths the root reaction and the resultant are worked
// from; the tables' forces and moments, as their row products and sums take
// them; the moment and height the stresses are worked from.
constexpr OperandDigits kUpliftInput = OperandDigits::kFirst, kWidth = OperandDigits::kFirst;
constexpr OperandDigits kReactionInput = OperandDigits::kFirst;
constexpr OperandDigits kForce = OperandDigits::kSecond, kMoment = OperandDigits::kThird;
constexpr OperandDigits kStressInput = OperandDigits::kFirst;

bool Missing(double v) { return IsNullValue(v) || !std::isfinite(v); }
// A stress in N/mm² printed in kN/m².
double Kilo(double v) { return Missing(v) ? kNullBox : v * 1000; }

std::shared_ptr<CFotRes> Record(const CDocument& doc, int32_t i) {
  return i >= 0 && i < doc.nCase() ? doc.pFotRes(i) : nullptr;
}

void CaseHead(PrnFile& f, const CDocument& doc, int32_t i) {
  f.Line("<H3>荷重ケース.# － @時</H3>", {i + 1, MarkupText(doc.pCase(i)->CaseName)});
  PrnQuakeNoteLevels(f, doc, i, RunState(doc, i) != 0);
}

// Why the toe-slab check of case i had no ground reaction to take, as the
// line of an item that stops there begins: the case's force sums were not
// formed (PrnCaseNotCalculated), the resultant lies outside the base, or the
// reaction under the slab is none to design with. Empty when it had one.
std::optional<std::string> ReactionMissing(const CDocument& doc, const KutaiOutline& p,
                                           const CFotRes& rec, int32_t i) {
  if (std::optional<std::string> why = PrnCaseNotCalculated(doc, 0, i)) return why;
  const std::shared_ptr<CAntRes> res = doc.AntRes(0, i);
  if (!res) return std::nullopt;
  const ToeSlabSpan len = ToeSlabSpanOf(p, rec.SecX);
  ToeSlabReaction t;
  if (ToeSlabReactionOf(doc, *res, len.B, len.l, t)) return std::nullopt;
  if (res->Qmax >= kReactionOutside && std::isfinite(res->Qmax))
    return "合力の作用位置が基礎外となるため";
  return "安定計算の地盤反力が求まらないため";
}

// Why the check formed no section forces: the reaction, else a load on the
// slab that could not be formed. Empty for forces it formed.
std::optional<std::string> SlabNotCalculated(const CDocument& doc, const KutaiOutline& p,
                                             const CFotRes& rec, int32_t i) {
  if (IsReportNumber(rec.ForceS) && IsReportNumber(rec.ForceM)) return std::nullopt;
  if (std::optional<std::string> why = ReactionMissing(doc, p, rec, i)) return why;
  return "つま先版に作用する荷重が求まらないため";
}

// Opens the block of case i of a per-case item, the item's heading first
// while flag is 0.
void ItemOpen(PrnFile& f, const CDocument& doc, int32_t i, const char* title, int16_t& flag) {
  PrnBlockOpen(f);
  f.Empty();
  if (flag == 0) {
    f.Line("<H2>" + std::string(title) + "</H2>");
    flag = -1;
  }
  CaseHead(f, doc, i);
}

// What the first half of the chapter shows per state, gathered over every
// case of the document; a later case of a state replaces an earlier one.
struct StatePicks {
  std::shared_ptr<CWeight> buoyancy[2];
  std::shared_ptr<CWeight> soil[2][2];  // [state][kind]
  double uplift[2] = {0, 0};
  double secX = 0;
  KutaiOutline outline{};  // the wall's, as the report hands it on
};

StatePicks Gather(const CDocument& doc) {
  StatePicks s;
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CFotRes> r = Record(doc, i);
    if (!r || !doc.pCase(i)) continue;
    const int st = RunState(doc, i) == 1 ? 1 : 0;
    if (r->Furyoku) s.buoyancy[st] = r->Furyoku;
    for (int kind = 0; kind < 2; ++kind) {
      if (r->SoilW(kind)) s.soil[st][kind] = r->SoilW(kind);
    }
    if (r->Youatsu != 0 && !Missing(r->Youatsu)) s.uplift[st] = r->Youatsu;
  }
  return s;
}

void Method(PrnFile& f) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H1>つま先版の断面計算</H1>");
  f.Line("<H2>重量及び重心位置の計算方法</H2>");
  PrnAreaMethodText(f);
  PrnBlockClose(f);
}

void SlabWeight(PrnFile& f, const CDocument& doc, const std::string& folder, const StatePicks& s) {
  const std::shared_ptr<CFotRes> r0 = Record(doc, 0);
  const CWeight* slab = r0 ? r0->FotW.get() : nullptr;
  const std::string path = PrnAreaFigure(doc, s.outline, folder, "底版面積", slab, DPoint{0, 0});
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H2>つま先版の重量及び重心位置</H2>");
  PrnImage(f, path, 50);
  PrnAreaTable(f, doc, slab, 0, 0, false);
  PrnBlockClose(f);
}

void Buoyancy(PrnFile& f, const CDocument& doc, const std::string& folder, const StatePicks& s) {
  if (!s.buoyancy[0] && !s.buoyancy[1]) return;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H2>つま先版に作用する浮力及び重心位置</H2>");
  bool written = false;
  for (int st = 0; st < 2; ++st) {
    const CWeight* w = s.buoyancy[st].get();
    if (!w) continue;
    const std::string path =
        PrnAreaFigure(doc, s.outline, folder, "底版浮力" + std::to_string(st), w, DPoint{0, 0});
    if (written) PrnBlockOpen(f);
    f.Empty();
    f.Line(st == 0 ? "<H3>常時水位</H3>" : "<H3>地震時水位</H3>");
    PrnImage(f, path, 50);
    PrnAreaTable(f, doc, w, 0, 0, true);
    PrnBlockClose(f);
    written = true;
  }
}

void FrontSoil(PrnFile& f, const CDocument& doc, const std::string& folder, const StatePicks& s) {
  if (!s.soil[0][0] && !s.soil[0][1] && !s.soil[1][0] && !s.soil[1][1]) return;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H2>前面土の重量及び重心位置</H2>");
  bool written = false;
  for (int st = 0; st < 2; ++st) {
    for (int kind = 0; kind < 2; ++kind) {
      const CWeight* w = s.soil[st][kind].get();
      if (!w) continue;
      const std::string name = "底版前面土" + FormatPattern(st, "00") + FormatPattern(kind, "00");
      const std::string path = PrnAreaFigure(doc, s.outline, folder, name, w, DPoint{0, 0});
      if (written) PrnBlockOpen(f);
      f.Empty();
      f.Line(std::string(st == 0 ? "<H3>常時　" : "<H3>地震時　") + (kind == 1 ? "(浮力)" : "") +
             "</h3>");
      PrnImage(f, path, 50);
      PrnAreaTable(f, doc, w, 0, 0, false);
      PrnBlockClose(f);
      written = true;
    }
  }
}

void Uplift(PrnFile& f, const CDocument& doc, const StatePicks& s) {
  if (doc.Water() != WaterEffect::kUplift || (s.uplift[0] == 0 && s.uplift[1] == 0)) return;
  const std::string& kN = kForceUnit;
  const ToeSlabSpan len = ToeSlabSpanOf(s.outline, s.secX);
  const double B = len.B, l = len.l;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H2>揚圧力</H2>");
  bool written = false;
  for (int st = 0; st < 2; ++st) {
    if (s.uplift[st] == 0) continue;
    const double hwf = doc.WatFH(st), hwb = doc.WatBH(st), gw = doc.Gamw;
    // The levels of a state with uplift are above the base, as the check
    // took them.
    const ToeSlabUplift u = ToeSlabUpliftOf(hwf, hwb, gw, len);
    const double P1 = u.P1, P2 = u.P2;
    const double P3 = B != 0 ? u.P3 : kNullBox;
    const double XP = (B != 0 && P1 + P3 != 0) ? u.X : kNullBox;
    if (written) PrnBlockOpen(f);
    f.Empty();
    f.Line(st == 0 ? "<H3>常時</H3>" : "<H3>地震時</H3>");
    f.Empty();
    f.Line("つま先位置での揚圧力");
    // Each line's numbers with their decimals, or as many more as give it.
    f.Line(LineOf(PrintedFormula("#.###×##.##", {{hwf, kUpliftInput}, gw}, {P1, "##.##"}),
                  "　　<math>P_1_=h_wf_･γ_w_=", " (@/m<sup>2</sup>)</math>", {kN}));
    f.Empty();
    f.Line("かかと位置での揚圧力");
    f.Line(LineOf(PrintedFormula("#.###×##.##", {{hwb, kUpliftInput}, gw}, {P2, "##.##"}),
                  "　　<math>P_2_=h_wb_･γ_w_=", " (@/m<sup>2</sup>)</math>", {kN}));
    f.Empty();
    f.Line("つま先版付け根位置での揚圧力");
    f.Line(LineOf(PrintedFormula("##.##+<box>##.##-##.##<over>#.###</box>×#.###",
                                 {{P1, kUpliftInput},
                                  {P2, kUpliftInput},
                                  {P1, kUpliftInput},
                                  {B, kUpliftInput},
                                  {l, kUpliftInput}},
                                 {P3, "##.##"}),
                  "　　<math>P_3_=P_1_+<box>P_2_-P_1_<over>B</box>･l=", " (@/m<sup>2</sup>)</math>",
                  {kN}));
    f.Empty();
    f.Line("揚圧力の合力");
    f.Line(LineOf(PrintedFormula("(##.##+##.##)×<box>#.###<over>2</box>",
                                 {{P1, kUpliftInput}, {P3, kUpliftInput}, {l, kUpliftInput}},
                                 {s.uplift[st], "##.##"}),
                  "　　<math>P=(P_1_+P_3_)･<box>l<over>2</box>=", " (@/m)</math>", {kN}));
    f.Empty();
    f.Line("合力の作用位置(付け根からの距離)");
    f.Line(
        LineOf(PrintedFormula("<box>2×##.##+##.##<over>##.##+##.##</box>×<box>#.###<over>3</box>",
                              {{P1, kUpliftInput},
                               {P3, kUpliftInput},
                               {P1, kUpliftInput},
                               {P3, kUpliftInput},
                               {l, kUpliftInput}},
                              {XP, "#.###"}),
               "　　<math>X_P_=<box>2･P_1_+P_3_<over>P_1_+P_3_</box>･<box>l<over>3</box>=",
               " (m)</math>"));
    f.Empty();
    f.Line("ここに、h<sub>wf</sub>：前面水位 (m)");
    f.Line("　　　　h<sub>wb</sub>：背面水位 (m)");
    f.Line("　　　　B<sub>  </sub>：底面幅 (m)");
    f.Line("　　　　l<sub>  </sub>：つま先版の長さ (m)");
    PrnBlockClose(f);
    written = true;
  }
}

void CommonEnding(PrnFile& f, double q1, double q0, double l, double Q, double XQ) {
  const std::string& kN = kForceUnit;
  f.Line("地盤反力の合力");
  f.Empty();
  f.Line(
      LineOf(PrintedFormula("<box>1<over>2</box>×(##.##+##.##)×#.###", {q1, q0, l}, {Q, "##.##"}),
             "　　<math>Q=<box>1<over>2</box>(q_1_+q_0_)･l=", "(@/m)</math>", {kN}));
  f.Empty();
  f.Line("合力の作用位置(付け根からの距離)");
  f.Line(LineOf(
      PrintedFormula("<box>2×##.##+##.##<over>##.##+##.##</box>×<box>#.###<over>3</box>",
                     {q1, q0, q1, q0, l}, {XQ, "#.###"}),
      "　　<math>X_q_=<box>2･q_1_+q_0_<over>q_1_+q_0_</box>･<box>l<over>3</box>=", " (m)</math>"));
}

// What the reaction item of a case shows: the toe-slab check's reaction (its
// shape and ends blank where the check could not use one) and the values it
// stored at the section.
struct HanryokuValues {
  bool known = false;
  ToeReactionShape shape = ToeReactionShape::kTrapezoid;
  double B = 0, l = 0, e = kNullBox;
  double x = kNullBox, q1 = kNullBox, q2 = kNullBox;
  double q0 = kNullBox, Q = kNullBox, XQ = kNullBox;
};

// p: the wall's outline (MakeKutaiOutline mode 0), from which the slab length
// l and the base width B are taken as the toe-slab check took them.
HanryokuValues HanryokuOf(const CDocument& doc, const KutaiOutline& p, const CFotRes& r,
                          const CAntRes* res) {
  HanryokuValues v;
  const ToeSlabSpan len = ToeSlabSpanOf(p, r.SecX);
  v.B = len.B;
  v.l = len.l;
  if (!res) return v;
  v.e = res->E;
  ToeSlabReaction t;
  ToeSlabReactionOf(doc, *res, v.B, v.l, t);
  // A reaction the check could not use (no result, the resultant outside
  // the base) prints blanks, never a stale number.
  if (!t.ends) return v;
  v.known = true;
  v.shape = t.shape;
  v.x = t.x;
  v.q1 = t.q1;
  v.q2 = t.q2;
  v.q0 = r.FotQ2;
  v.Q = r.FotQ;
  v.XQ = r.FotQX;
  return v;
}

// Which printed form the item takes, from the reaction's shape. Under the
// large-block guideline the reaction is the subgrade line, not a triangle
// from e.
struct HanryokuForm {
  bool lineToe, lineHeel, lineWhole, whole, heelTriangle, toeSide;
};

HanryokuForm FormOf(const HanryokuValues& v) {
  using Shape = ToeReactionShape;
  const Shape s = v.shape;
  const bool known = v.known;
  HanryokuForm m{};
  m.lineToe = known && s == Shape::kLineFromToe;
  m.lineHeel = known && s == Shape::kLineFromHeel;
  m.lineWhole = known && s == Shape::kLineWhole;
  m.whole = known && (m.lineWhole || s == Shape::kTrapezoid);
  m.heelTriangle = known && (m.lineHeel || s == Shape::kHeelTriangle);
  m.toeSide = known && (m.lineToe || s == Shape::kToeTriangle || (m.whole && v.e > 0));
  return m;
}

// The lines of the width x and of the resultant Q and its arm XQ that are
// worked from it, their lengths with mask L.
struct WidthLines {
  std::optional<PrintedFormula> width, Q, XQ;
};
// Whether the width's line reads 3(B/2 + |e|): a heel-side resultant on the
// toe.
bool PlusWidth(const HanryokuValues& v, const HanryokuForm& m) {
  return !m.heelTriangle && IsReportNumber(v.e) && v.e < 0;
}

// `E`: the mask of e where the case decides it (else empty: the line's own).
WidthLines WidthLinesOf(const HanryokuValues& v, const HanryokuForm& m, const std::string& L,
                        const std::string& E = {}) {
  const double B = v.B, l = v.l, x = v.x;
  WidthLines w;
  if (!m.lineToe && !m.lineHeel) {
    // x = 3(B/2 − |e|), or 3(B/2 + |e|) for a heel-side resultant on the toe.
    const bool plus = PlusWidth(v, m);
    w.width =
        TriangleWidthFormula(B, m.heelTriangle || plus ? -v.e : v.e, x, L, plus ? "+" : "-", E);
  }
  const LengthOperand Bm = LengthOn(B, L), lm = LengthOn(l, L);
  if (m.toeSide && !m.lineWhole && x < l) {
    w.Q = PrintedFormula("<box>1<over>2</box>×##.##×" + L, {v.q1, {x, kWidth}}, {v.Q, "##.##"});
    w.XQ = PrintedFormula(lm.mask + "-<box>" + L + "<over>3</box>", {lm.operand, {x, kWidth}},
                          {v.XQ, "#.###"});
  } else if (m.heelTriangle && !(x < B - l)) {
    const std::string run = L + "-" + Bm.mask + "+" + lm.mask;
    w.Q = PrintedFormula("<box>1<over>2</box>×##.##×(" + run + ")",
                         {v.q0, {x, kWidth}, Bm.operand, lm.operand}, {v.Q, "##.##"});
    w.XQ = PrintedFormula("<box>" + run + "<over>3</box>", {{x, kWidth}, Bm.operand, lm.operand},
                          {v.XQ, "#.###"});
  }
  return w;
}

// The decimals of the width x, and of B, e and l on the lines with it: the
// reaction width's (ReactionLengthMask), or as many more as give the width,
// the resultant Q and its arm from the printed numbers (a width of 0.000273
// under a reaction of 2260964.30 prints 0.000 and gives no Q of 308.38).
int WidthDecimals(const HanryokuValues& v, const HanryokuForm& m) {
  if (!v.known) return 3;
  const int least = DifferenceDecimals(v.x);
  const WidthLines w = WidthLinesOf(v, m, DigitMask(1, 3, least - 3));
  FormulaGroup group;
  for (const std::optional<PrintedFormula>* x : {&w.width, &w.Q, &w.XQ})
    if (*x) group.push_back(**x);
  return least + FirstDecimals(group);
}

// The width's lengths print with mask L, e with E where the case decides it.
void ActionWidth(PrnFile& f, const HanryokuValues& v, const HanryokuForm& m, const CAntRes* res,
                 const std::string& L, const std::string& E) {
  const double B = v.B, e = v.e, x = v.x;
  const double dy = res ? res->dy : 0, thet = res ? res->thet : 0;
  if (m.lineToe) {
    PrnReactionWidth(f, ReactionWidthForm::kLineFromToe, B, e, x, dy, thet, L);
  } else if (m.lineHeel) {
    PrnReactionWidth(f, ReactionWidthForm::kLineFromHeel, B, e, x, dy, thet, L);
  } else if (m.heelTriangle) {
    PrnReactionWidth(f, ReactionWidthForm::kHeelTriangle, B, e, x, dy, thet, L, E);
  } else if (IsReportNumber(e) && e < 0) {
    // A heel-side resultant: no double minus for a checker to take for a typo.
    PrnAtBaseEdge(f, "　　", e, B);
    const PrintedFormula w = *WidthLinesOf(v, m, L, E).width;
    f.Line("　　<math>x=3(B/2+|e|)=" + w.Text() + "=" + w.ResultMask() + " (m)</math>", w.Values());
  } else {
    PrnReactionWidth(f, ReactionWidthForm::kToeTriangle, B, e, x, dy, thet, L, E);
  }
}

// The decimals e prints with on the width's line by its own rule, with the
// width's lengths of mask L; none where the line prints no e (the springs).
std::optional<int> WidthEDecimals(const HanryokuValues& v, const HanryokuForm& m,
                                  const std::string& L) {
  if (!v.known || m.lineToe || m.lineHeel) return std::nullopt;
  const bool plus = PlusWidth(v, m);
  const double e = m.heelTriangle || plus ? -v.e : v.e;
  return MaskDecimals(LengthOn(e, EccentricityMask(v.B, e, v.x, L, plus ? "+" : "-")).mask);
}

// The root-reaction line q_0 = `symbols` = `numbers` (`values`, its
// reactions "##.##" and lengths "#.###" of kReactionInput) with two and three
// decimals, or as many more as give the printed q0 from the printed numbers
// themselves (a length rounded to three decimals can move a q0 taken from a
// short difference far off its last digit), else with them and the words
// that say why (a width of 0.310244 under a q1 of 1045.89 moves q0 by more
// than its last digit even at 0.31024).
FormulaLine RootLine(const std::string& symbols, const std::string& numbers,
                     const std::vector<double>& values, double q0) {
  std::vector<FormulaOperand> operands;
  for (const double v : values) operands.emplace_back(v, kReactionInput);
  return LineOf(PrintedFormula(numbers, std::move(operands), {q0, "##.##"}),
                "　　<math>q_0_=" + symbols + "=", " (@/m<sup>2</sup>)</math>", {kForceUnit});
}

// The reaction at the root of the slab, its resultant and the resultant's
// arm, in the form of the reaction's shape.
void RootReaction(PrnFile& f, const HanryokuValues& v, const HanryokuForm& m,
                  const std::string& L) {
  const std::string& kN = kForceUnit;
  const double B = v.B, l = v.l, x = v.x, q1 = v.q1, q2 = v.q2;
  const double q0 = v.q0, Q = v.Q, XQ = v.XQ;
  const bool known = v.known, lineWhole = m.lineWhole, whole = m.whole;
  const bool heelTriangle = m.heelTriangle, toeSide = m.toeSide;
  const WidthLines w = WidthLinesOf(v, m, L);
  if (!known) {
    CommonEnding(f, q1, q0, l, Q, XQ);
  } else if (toeSide && !lineWhole && x < l) {
    f.Line("x &lt; l なので付け根位置の地盤反力は、");
    f.Empty();
    f.Line("　　<math>q_0_=#.## (@/m<sup>2</sup>)</math>", {q0, kN});
    f.Empty();
    f.Line("地盤反力の合力");
    f.Empty();
    f.Line("　　<math>Q=<box>1<over>2</box>q_1_･x=" + w.Q->Text() + "=" + w.Q->ResultMask() +
               "(@/m)</math>" + CannotShowNote(*w.Q, {}),
           w.Q->Values({kN}));
    f.Empty();
    f.Line("合力の作用位置(付け根からの距離)");
    f.Line("　　<math>X_q_=l-<box>x<over>3</box>=" + w.XQ->Text() + "=" + w.XQ->ResultMask() +
               " (m)</math>",
           w.XQ->Values());
  } else if (toeSide) {
    f.Line("つま先版付け根位置での地盤反力");
    f.Empty();
    if (whole) {
      f.Line(RootLine("q_1_-<box>q_1_-q_2_<over>B</box>･l",
                      "##.##-<box>##.##-##.##<over>#.###</box>×#.###", {q1, q1, q2, B, l}, q0));
    } else {
      f.Line(RootLine("<box>q_1_<over>x</box>･(x-l)", "<box>##.##<over>#.###</box>×(#.###-#.###)",
                      {q1, x, x, l}, q0));
    }
    f.Empty();
    CommonEnding(f, q1, q0, l, Q, XQ);
  } else if (heelTriangle && x < B - l) {
    f.Line("x &lt; (B-l) なので付け根位置の地盤反力は、");
    f.Empty();
    f.Line("　　<math>q_0_=#.## (@/m<sup>2</sup>)</math>", {q0, kN});
    f.Empty();
    f.Line("地盤反力の合力");
    f.Empty();
    f.Line("　　<math>Q=#.##(@/m)</math>", {Q, kN});
  } else {
    f.Line("つま先版付け根位置での地盤反力");
    f.Empty();
    if (heelTriangle) {
      f.Line(RootLine("q_2_-<box>q_2_<over>x</box>･(B-l)",
                      "##.##-<box>##.##<over>#.###</box>×(#.###-#.###)", {q2, q2, x, B, l}, q0));
    } else {
      f.Line(RootLine("q_1_+<box>q_2_-q_1_<over>B</box>･l",
                      "##.##+<box>##.##-##.##<over>#.###</box>×#.###", {q1, q2, q1, B, l}, q0));
    }
    f.Empty();
    if (heelTriangle) {
      // The triangle reaches x - (B - l) into the slab from the root; the
      // slab nearer the toe carries none.
      f.Line("地盤反力の合力");
      f.Empty();
      f.Line("　　<math>Q=<box>1<over>2</box>q_0_･(x-B+l)=" + w.Q->Text() + "=" +
                 w.Q->ResultMask() + "(@/m)</math>",
             w.Q->Values({kN}));
      f.Empty();
      f.Line("合力の作用位置(付け根からの距離)");
      f.Line("　　<math>X_q_=<box>x-B+l<over>3</box>=" + w.XQ->Text() + "=" + w.XQ->ResultMask() +
                 " (m)</math>",
             w.XQ->Values());
    } else {
      CommonEnding(f, q1, q0, l, Q, XQ);
    }
  }
}

}  // namespace

void PrnFotHanryoku(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag) {
  PrnFotHanryoku(f, doc, MakeKutaiOutline(doc, 0), i, flag);
}

void PrnFotHanryoku(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i,
                    int16_t& flag) {
  const std::shared_ptr<CFotRes> rec = Record(doc, i);
  if (!rec || !doc.pCase(i)) return;
  const std::shared_ptr<CAntRes> res = doc.AntRes(0, i);
  const HanryokuValues v = HanryokuOf(doc, p, *rec, res.get());
  const HanryokuForm m = FormOf(v);
  const std::string& kN = kForceUnit;

  ItemOpen(f, doc, i, "地盤反力", flag);
  f.Empty();
  if (const std::optional<std::string> why = ReactionMissing(doc, p, *rec, i)) {
    PrnNotCalculatedLine(f, "", *why, "つま先版の地盤反力は計算していない。");
    PrnBlockClose(f);
    return;
  }
  f.Line("安定計算で算出した地盤反力を用いる。");
  f.Empty();
  f.Line("地盤反力の作用幅");
  // A sliver's width takes its decimals as added ones: no more than the
  // cap a sheet keeps.
  const std::string L = DigitMask(1, 3, WidthDecimals(v, m) - 3);
  // e as every page of the case prints it, where that takes more decimals
  // than the width's line gives it.
  const std::optional<int> own = WidthEDecimals(v, m, L);
  const int decided = PrnEccentricityDecimals(doc, 0, i);
  const bool printsDecided = own && PrintsDecidedE(decided, *own, [&own] { return *own; });
  ActionWidth(f, v, m, res.get(), L, printsDecided ? EccentricityMask(1, decided) : std::string());
  f.Empty();
  f.Line("つま先位置での地盤反力");
  f.Line("　　<math>q_1_=##.## (@/m<sup>2</sup>)</math>", {v.q1, kN});
  f.Empty();
  f.Line("かかと位置での地盤反力");
  f.Line("　　<math>q_2_=##.## (@/m<sup>2</sup>)</math>", {v.q2, kN});
  f.Empty();
  RootReaction(f, v, m, L);
  PrnBlockClose(f);
}

void PrnFotNiniLoad(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag) {
  const std::shared_ptr<CFotRes> rec = Record(doc, i);
  if (!rec || !doc.pCase(i) || rec->nNini() <= 0) return;
  const CFotRes& r = *rec;
  const std::string& kN = kForceUnit;
  const int n = r.nNini();
  ItemOpen(f, doc, i, "その他の荷重", flag);
  f.Empty();
  f.Line("<TABLE ROW=##, COL=4>", {n + 2});
  f.Line("<COLWIDTH=20, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH=16, SCOL=1, ECOL=3>");
  f.Line("<HEADER>");
  f.Line("<TL=11, SROW=0, SCOL=0, EROW=0, ECOL=3>");
  f.Line("<TD SROW=0, SCOL=0>名　称</TD>");
  f.Line("<TD SROW=0, SCOL=1>鉛直荷重 (@/m)</TD>", {kN});
  f.Line("<TD SROW=0, SCOL=2>作用位置 (m)</TD>");
  f.Line("<TD SROW=0, SCOL=3>ﾓｰﾒﾝﾄ (@･m/m)</TD>", {kN});
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  f.Line("<TL=11, SROW=1, SCOL=0, EROW=##, ECOL=3>", {n});
  double sumV = 0, sumM = 0;
  std::vector<double> V, M;
  TableFormulas formulas;
  for (int k = 0; k < n; ++k) {
    const std::shared_ptr<CNini> L = doc.pNini(r.NiniNo(k));
    // The moments print with three decimals; their sum, with two, gives
    // where they do.
    formulas.Product(MarkupText(L ? L->LoadName : std::string()), "ﾓｰﾒﾝﾄ", r.NiniLoad(k),
                     r.NiniX(k), r.NiniX(k) * r.NiniLoad(k), "#.###");
    V.push_back(r.NiniLoad(k));
    M.push_back(r.NiniX(k) * r.NiniLoad(k));
    sumV += r.NiniLoad(k);
    sumM += r.NiniX(k) * r.NiniLoad(k);
  }
  formulas.Sum("鉛直荷重", V, sumV, kForce);
  formulas.Sum("ﾓｰﾒﾝﾄ", M, sumM, kMoment, "#.###");
  const AddedDecimals e = formulas.Decimals();
  const std::string force = ForceMask(2, e), moment = MomentMask(1, e, 3);
  for (int k = 0; k < n; ++k) {
    const int row = k + 1;
    f.Line("<TD SROW=##, SCOL=0>@</TD>", {row, formulas.rows[static_cast<size_t>(k)].row});
    f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {row, V[static_cast<size_t>(k)]});
    f.Line("<TD SROW=##, SCOL=2>" + ArmMask(1, e) + "</TD>", {row, r.NiniX(k)});
    f.Line("<TD SROW=##, SCOL=3>" + moment + "</TD>", {row, M[static_cast<size_t>(k)]});
  }
  f.Line("</LOOP>");
  const int row = n + 1;
  f.Line("<FOTTER>");
  f.Line("<TL=11, SROW=##, SCOL=0, EROW=##, ECOL=3>", {row, row});
  f.Line("<TD SROW=##, SCOL=0>Σ</TD>", {row});
  f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {row, sumV});
  f.Line("<TD SROW=##, SCOL=3>" + MomentMask(2, e) + "</TD>", {row, sumM});
  f.Line("</FOTTER>");
  f.Line("</TABLE>");
  PrnTableNotes(f, formulas, e);
  PrnBlockClose(f);
}

void PrnFotForceSum(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag) {
  PrnFotForceSum(f, doc, MakeKutaiOutline(doc, 0), i, flag);
}

void PrnFotForceSum(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i,
                    int16_t& flag) {
  const std::shared_ptr<CFotRes> rec = Record(doc, i);
  if (!rec || !doc.pCase(i)) return;
  const CFotRes& r = *rec;
  double Sn = 0, Mn = 0;
  for (int k = 0; k < r.nNini(); ++k) {
    Sn -= r.NiniLoad(k);
    Mn -= r.NiniX(k) * r.NiniLoad(k);
  }
  struct Row {
    const char* name;
    double S, X, M;
    bool noArm;
  };
  // Each row's M = S × X and the sums, from the cells as printed.
  std::vector<Row> rows;
  auto weight = [&](const char* name, const std::shared_ptr<CWeight>& w, double arm) {
    if (w) rows.push_back({name, -w->w(), arm, -w->w() * arm, false});
  };
  weight(" 自重", r.FotW, r.FotwX);
  weight(" 浮力", r.Furyoku, r.FuryokuX);
  weight(" 前面土", r.SoilW(0), r.SoilwX(0));
  weight(" 前面土(浮力)", r.SoilW(1), r.SoilwX(1));
  if (r.Youatsu != 0)
    rows.push_back({" 揚圧力", r.Youatsu, r.YouatsuX, r.YouatsuX * r.Youatsu, false});
  if (r.FotQ != 0) rows.push_back({" 地盤反力", r.FotQ, r.FotQX, r.FotQX * r.FotQ, false});
  if (Sn != 0 || Mn != 0) rows.push_back({" その他の荷重", Sn, 0, Mn, true});
  const int n = static_cast<int>(rows.size());
  TableFormulas formulas;
  std::vector<double> S, M;
  for (const Row& w : rows) {
    if (!w.noArm) formulas.Product(w.name + 1, "M", w.S, w.X, w.M);
    S.push_back(w.S);
    M.push_back(w.M);
  }
  formulas.Sum("S", S, r.ForceS, kForce);
  formulas.Sum("M", M, r.ForceM, kMoment);
  const AddedDecimals e = formulas.Decimals();
  const std::string force = ForceMask(6, e), arm = ArmMask(3, e), moment = MomentMask(6, e);

  PrnBlockOpen(f);
  if (flag == 0) {
    f.Empty();
    f.Line("<H2>断面力の集計</H2>");
    flag = -1;
  }
  f.Empty();
  CaseHead(f, doc, i);
  f.Empty();
  if (const std::optional<std::string> why = SlabNotCalculated(doc, p, r, i)) {
    // The rows the check reached before it stopped would sum to nothing.
    PrnNotCalculatedLine(f, "", *why, "断面力は集計していない。");
    PrnBlockClose(f);
    return;
  }
  PrnForceTableOpen(f, {.rows = n + 3,
                        .cols = 4,
                        .centred = true,
                        .widths = {{16, 0, 0}, {14, 1, 1}, {10, 2, 2}, {14, 3, 3}},
                        .heads = {{0, 0},
                                  {1, 1, "せん断力", {"S (@/m)"}},
                                  {2, 2, "アーム長", {"X (m)"}},
                                  {3, 3, "モーメント", {"M (@･m/m)"}}},
                        .named = true});
  int row = 2;
  for (const Row& w : rows) {
    f.Line(std::string("<TD SROW=##, SCOL=0, HALIGN=LEFT>") + w.name + "</TD>", {row});
    f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {row, w.S});
    if (w.noArm) {
      f.Line("<TD SROW=##, SCOL=2>－</TD>", {row});
    } else {
      f.Line("<TD SROW=##, SCOL=2>" + arm + "</TD>", {row, w.X});
    }
    f.Line("<TD SROW=##, SCOL=3>" + moment + "</TD>", {row, w.M});
    ++row;
  }
  f.Line("</LOOP>");
  f.Line("<FOTTER>");
  f.Line("<TL=11, SROW=##, SCOL=0, EROW=##, ECOL=3>", {row, row});
  f.Line("<TD SROW=##, SCOL=0>合　計</TD>", {row});
  f.Line("<TD SROW=##, SCOL=1>" + force + "</TD>", {row, r.ForceS});
  f.Line("<TD SROW=##, SCOL=3>" + moment + "</TD>", {row, r.ForceM});
  f.Line("</FOTTER>");
  f.Line("</TABLE>");
  PrnTableNotes(f, formulas, e);
  PrnBlockClose(f);
}

namespace {

// The stresses of a slab without thickness: each group's formula in
// symbols, the line that says so and the group's verdict.
void NoThicknessStresses(PrnFile& f, const CFotRes& r, const MemberDecision& decided,
                         const char* arrow) {
  const std::optional<NoThicknessLine> normal = ToeSlabNoThickness(r, StressGroup::kNormal),
                                       shear = ToeSlabNoThickness(r, StressGroup::kShear);
  f.Empty();
  f.Line("<math><box>σ_c_<atop>σ_t_</box>}&sp;=±<box>6･M<over>b･h^2^</box></math>");
  f.Empty();
  if (normal) f.Line("　　" + normal->templ, normal->values);
  f.Empty();
  f.Line(arrow, {VerdictWord(Together(
                    {decided.Of(MemberCheck::kCompression), decided.Of(MemberCheck::kTension)}))});
  f.Empty();
  f.Line("<math>τ_c_ = <box>S<over>b･h</box></math>");
  f.Empty();
  if (shear) f.Line("　　" + shear->templ, shear->values);
  f.Empty();
  f.Line(arrow, {VerdictWord(decided.Of(MemberCheck::kShear).verdict)});
}

}  // namespace

void PrnFotStress(PrnFile& f, const CDocument& doc, int32_t i, int16_t& flag) {
  PrnFotStress(f, doc, MakeKutaiOutline(doc, 0), i, flag);
}

void PrnFotStress(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i,
                  int16_t& flag) {
  const std::shared_ptr<CFotRes> rec = Record(doc, i);
  if (!rec || !doc.pCase(i)) return;
  const CFotRes& r = *rec;
  if (const std::optional<std::string> why = SlabNotCalculated(doc, p, r, i)) {
    ItemOpen(f, doc, i, "応力度計算", flag);
    f.Empty();
    PrnNotCalculatedLine(f, "", *why, kStressesNotCalculated);
    PrnBlockClose(f);
    return;
  }
  const std::string& kN = kForceUnit;
  const std::string& V = kStressUnitHead;
  const double s0 = r.Sgmc(0), s1 = r.Sgmc(1);
  const bool blank = Missing(s0) || Missing(s1);
  const double sMax = blank ? kNullBox : MaxOf(s0, {s1});
  const double sMin = blank ? kNullBox : MinOf(s0, {s1});
  const MemberDecision decided = DecideToeSlab(r);
  const MemberCheckDecision tauCheck = decided.Of(MemberCheck::kShear);
  // Marks of the verdicts' relations; the N/mm2 numbers take the decimals
  // the member's list prints them with, more where those do not show them.
  const ListDecimals decimals = FotListDecimals(doc);
  const StressMark c = StressAgainst(sMax, r.Sgmca, decimals[0]);
  const StressMark t = StressAgainst(sMin, -r.Sgmta, decimals[1]);
  const StressMark tau = StressAgainst(tauCheck.value, tauCheck.limit, decimals[2]);
  const char* arrow = "　　　　　　　　　　　　　　　　　　　　　　　　　→ @";

  ItemOpen(f, doc, i, "応力度計算", flag);
  // A slab without thickness fails for it: the line that says so stands in
  // place of each group of stresses.
  if (ToeSlabNoThickness(r, StressGroup::kRow)) {
    NoThicknessStresses(f, r, decided, arrow);
    PrnBlockClose(f);
    return;
  }
  const bool mixed = !blank && sMin < 0 && sMax >= 0;
  const bool tension = !blank && sMax < 0;
  const double M = Missing(r.ForceM) ? r.ForceM : std::fabs(r.ForceM);
  // The moment and the height with the decimals that give the pair below.
  auto pair = [&](double result, int sign) {
    return PrintedFormula("±<box>6×#.##<over>1.000×#.###^2^</box>",
                          {{M, kStressInput}, {r.Height, kStressInput}}, {result, "#.##"},
                          {.plusMinus = sign});
  };
  const PrintedFormula upper = pair(Kilo(mixed ? sMax : s0), 1);
  const PrintedFormula lower = pair(Kilo(mixed ? sMin : s1), -1);
  const AddedDecimals e = FormulaDecimalsOr({upper, lower});
  f.Empty();
  f.Line(std::string("<math><box>") + (mixed ? "σ_c_<atop>σ_t_" : "σ_c1_<atop>σ_c2_") +
             "</box>}&sp;=±<box>6･M<over>b･h^2^</box> = " + upper.Text(e) + "</math>",
         upper.OperandValues());
  f.Empty();
  // Compression and tension as one, whichever of them the form shows.
  const std::string verdict = VerdictWord(
      Together({decided.Of(MemberCheck::kCompression), decided.Of(MemberCheck::kTension)}));
  if (mixed) {
    f.Line("　　<math>={&sp;<box>#.## (@/m^2^) = " + c.valueMask + " (@m^2^) @ σ_ca_ = " +
               c.limitMask + " (@m^2^)<atop>#.## (@/m^2^) = " + t.valueMask +
               " (@m^2^) @ σ_ta_ = " + t.limitMask + " (@m^2^)</box></math>",
           {Kilo(sMax), kN, sMax, V, c.mark, r.Sgmca, V, Kilo(sMin), kN, sMin, V, t.mark, -r.Sgmta,
            V});
  } else if (tension) {
    f.Line("　　<math>={&sp;<box>#.## (@/m^2^) = " + t.valueMask +
               " (@m^2^)<atop>#.## (@/m^2^) = " + t.valueMask +
               " (@m^2^)</box> @ σ_ta_ = " + t.limitMask + " (@m^2^)</math>",
           {Kilo(s0), kN, s0, V, Kilo(s1), kN, s1, V, t.mark, -r.Sgmta, V});
  } else {
    f.Line("　　<math>={&sp;<box>#.## (@/m^2^) = " + c.valueMask +
               " (@m^2^)<atop>#.## (@/m^2^) = " + c.valueMask +
               " (@m^2^)</box> @ σ_ca_ = " + c.limitMask + " (@m^2^)</math>",
           {Kilo(s0), kN, s0, V, Kilo(s1), kN, s1, V, c.mark, r.Sgmca, V});
  }
  // The stresses' line has no room for the words: they go under it.
  PrnNoteUnder(f, StressPairNote(upper, lower, e));
  f.Empty();
  f.Line(arrow, {verdict});
  f.Empty();
  const ShearLine shear = ShearFraction(r.ForceS, r.Height, Kilo(r.Tauc));
  f.Line("<math>τ_c_ = <box>S<over>b･h</box> = " + shear.text + "</math>", {r.ForceS, r.Height});
  f.Empty();
  f.Line("　　<math>= #.## (@/m^2^) = " + tau.valueMask + " (@m^2^) @ τ_a_ = " + tau.limitMask +
             " (@m^2^)</math>" + shear.note,
         {Kilo(r.Tauc), kN, r.Tauc, V, tau.mark, r.Taua, V});
  f.Empty();
  f.Line(arrow, {VerdictWord(tauCheck.verdict)});
  PrnBlockClose(f);
}

void PrnFot(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const std::string& folder = in.folder;
  bool calculated = false;
  for (int32_t i = 0; i < doc.nCase(); ++i)
    calculated = calculated || MemberCalculated(Record(doc, i));
  if (!calculated) return PrnMemberNotCalculated(f, "つま先版の断面計算");
  StatePicks picks = Gather(doc);
  if (const std::shared_ptr<CFotRes> r0 = Record(doc, 0)) picks.secX = r0->SecX;
  picks.outline = in.outline;
  Method(f);
  SlabWeight(f, doc, folder, picks);
  Buoyancy(f, doc, folder, picks);
  FrontSoil(f, doc, folder, picks);
  Uplift(f, doc, picks);
  const std::vector<int32_t>& cases = in.cases;
  int16_t reactionFlag = 0;
  for (int32_t i : cases) PrnFotHanryoku(f, doc, in.outline, i, reactionFlag);
  int16_t loadFlag = 0;
  for (int32_t i : cases) PrnFotNiniLoad(f, doc, i, loadFlag);
  using Item = void (*)(PrnFile&, const CDocument&, const KutaiOutline&, int32_t, int16_t&);
  for (Item item : {Item{PrnFotForceSum}, Item{PrnFotStress}}) {
    int16_t flag = 0;
    for (int32_t i : cases) item(f, doc, in.outline, i, flag);
  }
  PrnFotList(f, doc);
}

void RegisterFotTokWriters() {
  ReportWriters& w = PrnWriters();
  w.PrnFot = PrnFot;
  w.PrnTokki = PrnTokki;
  w.CaseEccentricityDecimals = CaseEccentricityDecimals;
  w.CaseSumsNeed = CaseSumsNeed;
}

int ToeSlabEccentricityDecimals(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CFotRes> rec = Record(doc, i);
  const std::shared_ptr<CAntRes> res = doc.AntRes(0, i);
  const KutaiOutline p = MakeKutaiOutline(doc, 0);
  if (!doc.bFotCalc() || !rec || !res || ReactionMissing(doc, p, *rec, i)) return 3;
  const HanryokuValues v = HanryokuOf(doc, p, *rec, res.get());
  const HanryokuForm m = FormOf(v);
  const std::optional<int> own = WidthEDecimals(v, m, DigitMask(1, 3, WidthDecimals(v, m) - 3));
  return own ? *own : 3;
}

std::optional<std::string> FotSlabNotCalculated(const CDocument& doc, const KutaiOutline& p,
                                                int32_t i) {
  const std::shared_ptr<CFotRes> rec = Record(doc, i);
  if (!rec) return std::nullopt;
  return SlabNotCalculated(doc, p, *rec, i);
}

}  // namespace norva
