#include "report/members/prn_tokki.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/member/member_verdict.h"
#include "calc/member/tok_stress.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/wall_rules.h"
#include "report/bearing/prn_slide.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/members/key_causes.h"
#include "report/members/member_lists.h"
#include "report/members/member_writers.h"
#include "report/members/stress_marks.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/stability_markup.h"
#include "text/markup_text.h"

namespace norva {

namespace {

// The kinds of added decimals: the moment, shear, compressive stress and
// neutral axis the key section's stresses are worked from; the moment and
// root the required steel is worked from.
constexpr OperandDigits kSectionInput = OperandDigits::kFirst;
constexpr OperandDigits kSteelInput = OperandDigits::kFirst;

bool Missing(double v) { return IsNullValue(v) || !std::isfinite(v); }
double Milli(double v) { return Missing(v) ? kNullBox : v * 1000; }

void CaseHead(PrnFile& f, const CDocument& doc, int32_t i) {
  f.Line("<H3>荷重ケース.# － @時</H3>", {i + 1, MarkupText(doc.pCase(i)->CaseName)});
  PrnQuakeNote(f, doc, i);
}

// Where the key takes no force, the line that says why and that `what` is
// left out (KeyTakesNoneLine). False where it takes its share.
bool KeyTakesNone(PrnFile& f, const CTokRes& t, const char* what) {
  const std::optional<KeyLine> line = KeyTakesNoneLine(t, what);
  if (!line) return false;
  f.Line(line->templ, line->values);
  return true;
}

// The bar and its spacing as chosen, "D16-250.0"; where one is not given it
// prints "-----" a blank apart from the other ("D16 -----"), and "-----"
// alone where neither is. A diameter no bar has is none, as the calculation
// takes it (no steel) and the member screen shows it (none chosen).
std::string BarsChosen(const CDocument& doc) {
  const bool bar = RebarArea(doc.TokDia, "m") > 0, spacing = IsReportNumber(doc.TokPich);
  const int32_t dia = doc.TokDia;
  if (bar && spacing) return FillTemplate("D##-###.#", {dia, doc.TokPich}).text;
  if (!bar && !spacing) return kReportNullText;
  return (bar ? FillTemplate("D##", {dia}).text : std::string(kReportNullText)) + " " +
         ReportNumber(doc.TokPich, "0.0");
}

void RoadMethod(PrnFile& f) {
  const std::string& U = kForceUnit;
  f.Line("突起に作用する水平力");
  f.Line(
      "　　<math>H_T_&sp;=&sp;<box>{<left>v_1_･(tanφ-tanφ_B_)+v_2_･tanφ_B_＋ｃ･b_1_<right>}"
      "</box><box>ΣH<over>H_k_</box></math>");
  f.Line("　　<math>H_k_&sp;=&sp;v_1_･tanφ＋(v_2_＋v_3_)･tanφ_B_＋ｃ･b_1_</math>");
  f.Empty();
  f.Line("  ここに､ H<sub>T</sub>  ：突起に作用する水平力　　　　　　　 (@/m)", {U});
  f.Line("  　　　　H<sub>k</sub>  ：底面と地盤との間に働くせん断抵抗力 (@/m)", {U});
  PrnRoadKeySymbols(f);
}

void GeneralMethod(PrnFile& f) {
  const std::string& U = kForceUnit;
  f.Line("突起に作用する水平力");
  f.Line(
      "　　<math>H_T_&sp;=&sp;<box>{<left><box>q_1_+q_3_<over>2</box>･l_1_･(tanφ-tanφ_B_)+"
      "<box>q_2_+q_3_<over>2</box>･l_2_･tanφ_B_＋ｃ･l_1_<right>}</box><box>1<over>F_s_</box>"
      "</math>");
  f.Empty();
  f.Line("ここに､ H<sub>T</sub> ：突起に作用する水平力　　　　　　　　 (@/m)", {U});
  f.Line("　　　　q<sub>1</sub> ：擁壁つま先位置に作用する地盤反力度　 (@/m<sup>2</sup>)", {U});
  f.Line("　　　　q<sub>2</sub> ：擁壁かかと位置に作用する地盤反力度　 (@/m<sup>2</sup>)", {U});
  f.Line("　　　　q<sub>3</sub> ：突起前面位置に作用する地盤反力度　　 (@/m<sup>2</sup>)", {U});
  f.Line("　　　　l<sub>1</sub> ：擁壁つま先から突起前面までの水平距離 (m)");
  f.Line("　　　　l<sub>2</sub> ：突起前面から擁壁かかとまでの水平距離 (m)");
  f.Line("　　　　φ<sub> </sub>：支持地盤のせん断抵抗角   (度)");
  f.Line("　　　　φ<sub>B</sub>：底面と地盤との間の摩擦角 (度)");
  f.Line("　　　　c<sub> </sub> ：支持地盤の粘着力　　　　 (@/m<sup>2</sup>)", {U});
  f.Line("　　　　F<sub>S</sub> ：滑動に対する安全率");
}

// The key's share as the sliding check's resistance takes its numbers: the
// same reactions and lengths, with the same digits (KeyedDigitsOf), and the
// bearing where the base bears over part of its width.
KeyedShare ShareOf(const CAntRes& r, const CTokRes& t) {
  return {t.Ht, Missing(t.slide.Hu) ? kNullBox : SlideFactorOf(t.slide.Hu, r.SgmH)};
}

// ΣV and ΣH as case i's force table prints them, e as every page of the
// case.
struct CaseDigits {
  CaseSums sums;
  int e;
};
CaseDigits CaseDigitsOf(const CDocument& doc, int32_t i) {
  const auto ground = static_cast<int16_t>(GroundPart(doc.Wall()));
  return {CaseSumDecimals(doc, ground, i), PrnEccentricityDecimals(doc, ground, i)};
}

void ShareLines(PrnFile& f, const CDocument& doc, const CAntRes& r, const CTokRes& t, int32_t i) {
  const std::string& U = kForceUnit;
  const KeyedBaseRecord& k = t.slide.base;
  const KeyedShare share = ShareOf(r, t);
  const CaseDigits c = CaseDigitsOf(doc, i);
  const KeyedDigits d = KeyedDigitsOf(doc, r, k, share, c.sums.V, c.e);
  const PrintedFormula ht = *KeyedResistanceLinesOf(doc, r, k, share, d).share;
  f.Empty();
  if (!k.Whole(r.Breadth)) {
    PrnKeyedBearing(f, doc, r, k, d);
    f.Empty();
    f.Line("突起に作用する水平力");
    f.Line(
        "　　<math>H_T_=<box>{<left>V_1_･(tanφ-tanφ_B_)+V_2_･tanφ_B_＋ｃ･l_1_'<right>}</box>"
        "<box>1<over>F_s_</box></math>");
    f.Line("　　　<math>=" + ht.Text() + "</math>", ht.OperandValues());
  } else {
    f.Line("突起に作用する水平力");
    f.Line(
        "　　<math>H_T_=<box>{<left><box>q_1_+q_3_<over>2</box>･l_1_･(tanφ-tanφ_B_)+<box>"
        "q_2_+q_3_<over>2</box>･l_2_･tanφ_B_＋ｃ･l_1_<right>}</box><box>1<over>F_s_</box>"
        "</math>");
    f.Empty();
    // The formula's q2 is the heel's reaction, its q3 the key's.
    f.Line("　　　<math>=" + ht.Part(0) + "</box></math>", ht.PartValues(0));
    f.Line("　　　　　　　　　　　<math><box>" + ht.Part(1) + "</math>", ht.PartValues(1));
  }
  f.Empty();
  f.Line("　　　<math>=" + ht.ResultMask() + " (@/m)</math>" + CannotShowNote(ht, {}), {t.Ht, U});
}

void Loads(PrnFile& f, const CDocument& doc, int32_t i) {
  const std::string& U = kForceUnit;
  const std::shared_ptr<CAntRes> rp = doc.AntRes(GroundPart(doc.Wall()), i);
  const std::shared_ptr<CTokRes> tp = doc.pTokRes(i);
  const CAntRes r = rp ? *rp : CAntRes{};
  const CTokRes t = tp ? *tp : CTokRes{};
  PrnBlockOpen(f);
  f.Empty();
  CaseHead(f, doc, i);
  if (const std::optional<std::string> why = KeyNotCalculated(doc, i, t)) {
    f.Empty();
    PrnNotCalculatedLine(f, "", *why, "突起に作用する荷重は計算していない。");
    PrnBlockClose(f);
    return;
  }
  if (t.outcome == KeyForceOutcome::kNoSlidingForce) {
    f.Empty();
    KeyTakesNone(f, t, "検討を省略する。");
    PrnBlockClose(f);
    return;
  }
  // The key's share was formed: the values it was made of.
  const KeySlideValues& v = t.slide;
  const KeyedBaseRecord& k = v.base;
  if (BearsOnEffectiveWidth(doc.Guide())) {
    const bool blank = Missing(k.v1) || Missing(k.v2) || Missing(k.v3) || Missing(k.b1);
    const double Hk = blank ? kNullBox : KeyedSlideResistance(doc, k);
    const CaseDigits c = CaseDigitsOf(doc, i);
    const RoadKeyLines l = RoadKeyLinesOf(doc, r, k, Hk, KeyedShare{t.Ht, 0}, c.e, c.sums);
    f.Empty();
    f.Line("底面と地盤との間に働くせん断抵抗力");
    f.Line("　　<math>H_k_=v_1_･tanφ＋(v_2_＋v_3_)･tanφ_B_＋ｃ･b_1_</math>");
    f.Line("　　　<math>=" + l.hk.Text(l.added) + "</math>", l.hk.OperandValues());
    f.Line("　　　<math>=" + l.hk.ResultMask(l.added) + " (@/m)</math>" +
               CannotShowNote(l.hk, l.added),
           {Hk, U});
    f.Empty();
    f.Line("突起に作用する水平力");
    f.Line(
        "　　<math>H_T_=<box>{<left>v_1_･(tanφ-tanφ_B_)+v_2_･tanφ_B_＋ｃ･b_1_<right>}</box>"
        "<box>ΣH<over>H_k_</box></math>");
    const PrintedFormula& ht = *l.share;
    f.Line("　　　<math>=" + ht.Text(l.added) + "</math>", ht.OperandValues());
    f.Line("　　　<math>=" + ht.ResultMask() + " (@/m)</math>" + CannotShowNote(ht, l.added),
           {t.Ht, U});
  } else {
    ShareLines(f, doc, r, t, i);
  }
  f.Empty();
  if (KeyTakesNone(f, t, "検討を省略する。")) return PrnBlockClose(f);
  f.Line("突起付け根に作用するせん断力");
  f.Line("　　<math>S=H_T_=##.## (@/m)</math>", {t.ForceS, U});
  f.Empty();
  f.Line("突起付け根に作用する曲げモーメント");
  f.Line("　　<math>M=H_T_･<box>h<over>2</box>=##.##×<box>#.###<over>2</box>=###.## (@･m/m)</math>",
         {t.Ht, doc.TokL, t.ForceM, U});
  PrnBlockClose(f);
}

// One stress line: value, sign, allowable, verdict; "-----" throughout for a
// stress not computed. The sign is the verdict's relation, and the two masks
// carry `decimals`, the count the stress's column of the key's list prints
// it with, or more where those do not show it (ShowRelation).
struct KeyCheck {
  std::vector<ReportValue> values;
  std::string valueMask;
  std::string limitMask;
};
KeyCheck Check(double v, const MemberCheckDecision& d, const char* mask, int decimals) {
  if (Missing(v) || d.verdict == MemberCheckDecision::kNoValue)
    return {{kNullBox, "-----", d.limit, "-----"}, mask, mask};
  const ShownRelation s = ShowRelation(d.value, d.limit, decimals);
  return {{v, RelationMark(s.relation, kEntityMarks), d.limit, VerdictWord(d.verdict)},
          MaskWithDecimals(mask, s.firstDecimals),
          MaskWithDecimals(mask, s.secondDecimals)};
}

// The lines of the key section's neutral axis and stresses in numbers: the
// moment, shear and compressive stress (two decimals) and the neutral axis
// (one, in mm) take the added decimals of kSectionInput, none or as many as
// give each stress from the printed numbers (a compressive stress of 0.01
// under a steel stress of 0.53).
struct SectionLines {
  PrintedFormula axis, sigmaC, sigmaS, tau;
  AddedDecimals added;
};
SectionLines SectionLinesOf(const CTokRes& t, double As, double d, double x, const KeyCheck& c,
                            const KeyCheck& s, const KeyCheck& tau) {
  SectionLines l{
      PrintedFormula("<box>15×###.#<over>1000</box><box>×(<left>-1+<sqrt>1+<box>2×1000×####"
                     "<over>15×###.#</box></sqrt><right>)</box>",
                     {As, d, As}, {x, "###.#", kSectionInput}),
      PrintedFormula("<box>2×##.##×10^6^<over>1000×###.#<box>(<left>####-<box>###.#<over>3"
                     "</box><right>)</box></box>",
                     {{t.ForceM, kSectionInput}, {x, kSectionInput}, d, {x, kSectionInput}},
                     {t.Sgmc, c.valueMask}),
      PrintedFormula("15×###.##×<box>####-###.#<over>###.#</box>",
                     {{t.Sgmc, kSectionInput}, d, {x, kSectionInput}, {x, kSectionInput}},
                     {t.Sgms, s.valueMask}),
      PrintedFormula("<box>##.##×10^3^<over>1000×####</box>", {{t.ForceS, kSectionInput}, d},
                     {t.Tauc, tau.valueMask}),
      {}};
  l.added = FormulaDecimalsOr({l.axis, l.sigmaC, l.sigmaS, l.tau});
  return l;
}

void SectionStresses(PrnFile& f, const CTokRes& t, const MemberDecision& key, double As, double d,
                     double x, const ListDecimals& decimals) {
  KeyCheck c = Check(t.Sgmc, key.Of(MemberCheck::kCompression), "##.##", decimals[0]);
  const KeyCheck s = Check(t.Sgms, key.Of(MemberCheck::kSteelStress), "###.##", decimals[1]);
  const KeyCheck tau = Check(t.Tauc, key.Of(MemberCheck::kShear), "##.##", decimals[2]);
  const SectionLines l = SectionLinesOf(t, As, d, x, c, s, tau);
  PrnBlockOpen(f);
  f.Empty();
  f.Line("中立軸の位置");
  f.Line(
      "　　<math>x=<box>n･A_s_<over>b</box><box>(<left>-1+<sqrt>1+<box>2b･d<over>n･A_s_</box>"
      "</sqrt><right>)</box></math>");
  f.Empty();
  f.Line("　　 <math>=" + l.axis.Text(l.added) + "=" + l.axis.ResultMask(l.added) + "(mm)</math>",
         l.axis.Values());
  PrnNoteUnder(f, CannotShowNote(l.axis, l.added));
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("コンクリートの圧縮応力度");
  f.Line("　　<math>σ_c_=<box>2M<over>b･x<box>(<left>d-<box>x<over>3</box><right>)</box></box>=" +
             l.sigmaC.Text(l.added) + "</math>",
         l.sigmaC.OperandValues());
  f.Empty();
  f.Line("　　　 <math>=" + c.valueMask + " (N/mm^2^)&sp;@&sp;σ_ca_=" + c.limitMask +
             " (N/mm^2^)　　→&sp;@</math>",
         c.values);
  PrnNoteUnder(f, CannotShowNote(l.sigmaC, l.added));
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("鉄筋の引張応力度");
  f.Line("　　<math>σ_s_=n･σ_c_<box>d-x<over>x</box>=" + l.sigmaS.Text(l.added) + "</math>",
         l.sigmaS.OperandValues());
  f.Empty();
  c = s;
  f.Line("　　　 <math>=" + c.valueMask + " (N/mm^2^)&sp;@&sp;σ_sa_=" + c.limitMask +
             " (N/mm^2^)　　→&sp;@</math>",
         c.values);
  PrnNoteUnder(f, CannotShowNote(l.sigmaS, l.added));
  PrnBlockClose(f);

  PrnBlockOpen(f);
  f.Empty();
  f.Line("コンクリートのせん断応力度");
  f.Line("　　<math>τ_c_=<box>S<over>b･d</box>=" + l.tau.Text(l.added) + "</math>",
         l.tau.OperandValues());
  f.Empty();
  c = tau;
  f.Line("　　　 <math>=" + c.valueMask + " (N/mm^2^)&sp;@&sp;τ_ca_=" + c.limitMask +
             " (N/mm^2^)　　→&sp;@</math>",
         c.values);
  PrnNoteUnder(f, CannotShowNote(l.tau, l.added));
  PrnBlockClose(f);
}

void Stresses(PrnFile& f, const CDocument& doc, int32_t i, bool first) {
  const std::shared_ptr<CTokRes> tp = doc.pTokRes(i);
  const CTokRes t = tp ? *tp : CTokRes{};
  const MemberDecision key = DecideKey(doc, t);
  const MemberCheckDecision area = key.Of(MemberCheck::kSteelArea);
  const double As = area.limit;
  const double d = Milli(t.D), x = Milli(t.fX);
  // Where the item stops short of the stresses: the line that says why, in
  // a block of its own after the first.
  const std::optional<KeyStressStop> stop = KeyStressStopOf(doc, i, t);
  auto stopsAt = [&](KeyStressStopAt at) {
    if (!stop || stop->at != at) return false;
    if (at != KeyStressStopAt::kStart) {
      PrnBlockOpen(f);
      f.Empty();
    }
    f.Line(stop->line.templ, stop->line.values);
    PrnBlockClose(f);
    return true;
  };
  if (!first) {
    PrnPageBreak(f);
    PrnBlockOpen(f);
  }
  f.Empty();
  CaseHead(f, doc, i);
  f.Empty();
  if (stopsAt(KeyStressStopAt::kStart)) return;
  f.Line("使用鉄筋　@ ###.#本 (As=####.# (mm<sup>2</sup>))", {BarsChosen(doc), doc.TokHon, As});
  f.Empty();
  f.Line("部 材 幅　b = 1000 (mm)");
  // The cover the check took, the default one too when none was entered.
  f.Line("か ぶ り　　= ###.# (mm)", {KeyCover(doc)});
  f.Line("有 効 高　d = #### (mm)", {d});
  f.Empty();
  f.Line("必要鉄筋量は次式により算出される");
  f.Line(
      "　　<math><bar>A</bar>_s_=<box>M<over>σ_sa_<box>(<left>d-<box>x<over>3</box><right>)"
      "</box></box></math>");
  PrnBlockClose(f);
  if (stopsAt(KeyStressStopAt::kAfterBars)) return;
  const double R = area.value;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("上式より、");
  f.Line("　　<math>x^3^-3d･x^2^-<box>6M･n<over>σ_sa_･b</box>(x-d)=0</math>");
  f.Empty();
  // The required steel's relation to what is placed, as its verdict took it.
  const ShownRelation rs = ShowRelation(R, 1, As, 1);
  // The moment and the root with the decimals that give the steel from them.
  const double root = Milli(t.fAsX);
  const PrintedFormula steel(
      "<box>##.##×10^6^<over>###.#×<box>(<left>###-<box>###.#<over>3</box><right>)</box></box>",
      {{t.ForceM, kSteelInput}, t.Sgmsa, d, {root, kSteelInput}},
      {R, MaskWithDecimals("###.#", rs.firstDecimals)});
  const AddedDecimals added = FormulaDecimalsOr({steel});
  f.Line("これを解くと、x=" + DigitMask(4, 1, AddedOf(added, kSteelInput)) + " (mm) となり、",
         {root});
  f.Empty();
  f.Line("必要鉄筋量は、");
  f.Line("　　<math><bar>A</bar>_s_=" + steel.Text(added) + "</math>", steel.OperandValues());
  f.Empty();
  f.Line("　　  <math>=" + steel.ResultMask() + "(mm^2^)&sp;@&sp;A_s_=" +
             MaskWithDecimals("####.#", rs.secondDecimals) + "(mm^2^)&sp;&sp;&sp;→@</math>",
         {R, Missing(R) ? "-----" : RelationMark(rs.relation, kEntityMarks), As,
          VerdictWord(area.verdict)});
  PrnNoteUnder(f, CannotShowNote(steel, added));
  PrnBlockClose(f);

  if (stopsAt(KeyStressStopAt::kAfterSteel)) return;
  SectionStresses(f, t, key, As, d, x, TokListDecimals(doc));
}

}  // namespace

SumsNeed KeySumsNeed(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(GroundPart(doc.Wall()), i);
  const std::shared_ptr<CTokRes> tp = doc.pTokRes(i);
  if (!HasKey(doc) || !rp || !tp || KeyNotCalculated(doc, i, *tp) ||
      tp->outcome == KeyForceOutcome::kNoSlidingForce)
    return {};
  const CAntRes& r = *rp;
  const KeyedBaseRecord& k = tp->slide.base;
  if (BearsOnEffectiveWidth(doc.Guide())) {
    // A key's loads under road earthworks need ΣV with two; its share
    // H_T = {…}･ΣH/H_k ΣH as it gives H_T beside ΣV as the table prints it.
    const bool blank = Missing(k.v1) || Missing(k.v2) || Missing(k.v3) || Missing(k.b1);
    const double Hk = blank ? kNullBox : KeyedSlideResistance(doc, k);
    const int e = PrnEccentricityDecimals(doc, GroundPart(doc.Wall()), i);
    return SumsNeedOf([&](CaseSums s) {
      if (s.H < 0) return true;
      const RoadKeyLines l = RoadKeyLinesOf(doc, r, k, Hk, KeyedShare{tp->Ht, 0}, e, s);
      return l.share->Gives(l.added);
    });
  }
  return SumsNeed::Alike(KeyedSumVNeed(doc, r, k, ShareOf(r, *tp)), -1);
}

int KeyEccentricityDecimals(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> rp = doc.AntRes(GroundPart(doc.Wall()), i);
  const std::shared_ptr<CTokRes> tp = doc.pTokRes(i);
  if (!HasKey(doc) || !rp || !tp || KeyNotCalculated(doc, i, *tp) ||
      tp->outcome == KeyForceOutcome::kNoSlidingForce)
    return 3;
  const CAntRes& r = *rp;
  const CTokRes& t = *tp;
  const KeyedBaseRecord& k = t.slide.base;
  // ΣV and ΣH of their own kind: e's decimals do not wait on the force
  // table's.
  const int sumV = -1;
  if (BearsOnEffectiveWidth(doc.Guide())) {
    const bool blank = Missing(k.v1) || Missing(k.v2) || Missing(k.v3) || Missing(k.b1);
    const double Hk = blank ? kNullBox : KeyedSlideResistance(doc, k);
    return RoadKeyEDecimals(r, RoadKeyLinesOf(doc, r, k, Hk, KeyedShare{t.Ht, 0}, -1, {}));
  }
  const KeyedShare share = ShareOf(r, t);
  return KeyedEccentricityDecimals(doc, r, k, KeyedDigitsOf(doc, r, k, share, sumV, -1));
}

void PrnTokki(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  bool calculated = false;
  for (int32_t i = 0; i < doc.nCase(); ++i)
    calculated = calculated || MemberCalculated(doc.pTokRes(i));
  if (!calculated) return PrnMemberNotCalculated(f, "突起の断面計算");
  const std::string& U = kForceUnit;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H1>突起の断面計算</H1>");
  f.Line("<H2>突起に作用する荷重</H2>");
  f.Line("<H3>計算方法</H3>");
  if (BearsOnEffectiveWidth(doc.Guide())) {
    RoadMethod(f);
  } else {
    GeneralMethod(f);
  }
  f.Empty();
  f.Line("突起付け根に作用するせん断力");
  f.Line("　　<math>S&sp;=&sp;H_T_</math>");
  f.Empty();
  f.Line("突起付け根に作用する曲げモーメント");
  f.Line("　　<math>M&sp;=&sp;H_T_･<box>h<over>2</box></math>");
  f.Empty();
  f.Line("ここに､ S<sub> </sub> ：突起付け根に作用するせん断力 (@/m)", {U});
  f.Line("　　　　M<sub> </sub> ：突起付け根に作用する曲げモーメント (@･m/m)", {U});
  f.Line("　　　　h<sub> </sub> ：突起の高さ (m)");
  PrnBlockClose(f);

  const std::vector<int32_t>& cases = in.cases;
  for (int32_t i : cases) Loads(f, doc, i);
  if (!cases.empty()) {
    PrnPageBreak(f);
    PrnBlockOpen(f);
    f.Empty();
    f.Line("<H2>応力度計算</H2>");
  }
  bool first = true;
  for (int32_t i : cases) {
    Stresses(f, doc, i, first);
    first = false;
  }
  PrnTokList(f, doc);
}

}  // namespace norva
