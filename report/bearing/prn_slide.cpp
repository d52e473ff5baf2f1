#include "report/bearing/prn_slide.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "report/bearing/no_value_causes.h"
#include "report/bearing/prn_jiban_common.h"
#include "report/bearing/prn_siji_common.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/stability_markup.h"

namespace norva {

void PrnRoadKeySymbols(PrnFile& f) {
  const std::string& kN = kForceUnit;
  f.Line("　　　　　ΣH<sub> </sub>：底面に作用する全水平力　　　　　　 (@/m)", {kN});
  f.Line("　　　　　b<sub>1</sub>  ：有効載荷幅内の突起前面の距離　　　 (m)");
  f.Line("　　　　　b<sub>2</sub>  ：有効載荷幅内の突起幅　　　　　　　 (m)");
  f.Line("　　　　　b<sub>3</sub>  ：有効載荷幅内の突起より後方の距離　 (m)");
  for (const char* i : {"1", "2", "3"}) {
    f.Line(std::string("　　　　　v<sub>") + i + "</sub>  ：b<sub>" + i +
               "</sub>内に作用する鉛直荷重　v<sub>" + i + "</sub>=ΣV･b<sub>" + i +
               "</sub>/B' (@/m)",
           {kN});
  }
  f.Line("　　　　　φ<sub> </sub> ：支持地盤のせん断抵抗角 (度)");
  f.Line("　　　　　φ<sub>B</sub> ：底面と地盤との間の摩擦角 (度)");
  f.Line("　　　　　c<sub>　</sub>  ：支持地盤の粘着力 (@/m<sup>2</sup>)", {kN});
}

namespace {

// The kinds of added decimals of a factor of safety's fraction (FsFraction):
// ΣH, the push it divides by; the forces that resist (ΣV, P_P, H_k＋0.5P_P);
// and |e| of the effective width B - 2|e|.
constexpr OperandDigits kFsPush = OperandDigits::kFirst, kFsResistance = OperandDigits::kSecond,
                        kFsEccentricity = OperandDigits::kThird;
// Those of an inclined base's page: θ, ΣV, ΣH and B, which V, H and B' are
// resolved from; and V, H and B', which the factor is worked from.
constexpr OperandDigits kInclinedGiven = OperandDigits::kFirst,
                        kInclinedResolved = OperandDigits::kSecond;
// Those of a key's lines under road earthworks (RoadKeyLinesOf): the widths
// b1..b3, B and |e|; the loads v1..v3 and the rest of the resistance (tanφ,
// tanφ_B, c, ΣH, H_k).
constexpr OperandDigits kRoadKeyWidth = OperandDigits::kFirst,
                        kRoadKeyForce = OperandDigits::kSecond;

bool WithPassive(const CDocument& doc) { return doc.nJyudo == 1; }

void MethodFormula(PrnFile& f, SlideVariant v, bool pp) {
  switch (v) {
    case SlideVariant::kRoadKey:
    case SlideVariant::kKey:
      f.Line(pp ? "　<math>F_s_=<box>H_k_＋0.5P_P_<over>ΣH</box>&sp;≧&sp;F_a_</math>"
                : "　<math>F_s_=<box>H_k_<over>ΣH</box>&sp;≧&sp;F_a_</math>");
      break;
    case SlideVariant::kInclined:
      f.Line(pp ? "　<math>F_s_=<box>V･μ＋c_B_･B'＋0.5P_P_<over>H</box>&sp;≧&sp;F_a_</box></math>"
                : "　<math>F_s_=<box>V･μ＋c_B_･B'<over>H</box>&sp;≧&sp;F_a_</box></math>");
      break;
    case SlideVariant::kRoad:
      f.Line(pp ? "　<math>F_s_=<box>&sum;V･μ＋c_B_･B'＋0.5P_P_<over>&sum;H</box>&sp;≧&sp;F_a_"
                  "</box></math>"
                : "　<math>F_s_=<box>&sum;V･μ＋c_B_･B'<over>&sum;H</box>&sp;≧&sp;F_a_</box>"
                  "</math>");
      break;
    case SlideVariant::kPlain:
      f.Line(pp ? "　<math>F_s_=<box>&sum;V･μ＋c_B_･B＋0.5P_P_<over>&sum;H</box>&sp;≧&sp;F_a_"
                  "</box></math>"
                : "　<math>F_s_=<box>&sum;V･μ＋c_B_･B<over>&sum;H</box>&sp;≧&sp;F_a_</box>"
                  "</math>");
      break;
  }
  f.Empty();
  if (v == SlideVariant::kRoadKey) {
    f.Line("　<math>H_k_&sp;=&sp;v_1_･tanφ＋(v_2_＋v_3_)･tanφ_B_＋ｃ･b_1_</math>");
  } else if (v == SlideVariant::kKey) {
    f.Line(
        "　<math>H_k_&sp;=&sp;<box>q_1_＋q_3_<over>2</box>･l_1_･tanφ＋<box>q_2_＋q_3_<over>2</box>"
        "･l_2_･tanφ_B_＋c･l_1_</math>");
  } else {
    return;
  }
  f.Empty();
  f.Empty();
}

void MethodLegend(PrnFile& f, SlideVariant v) {
  const std::string& kN = kForceUnit;
  switch (v) {
    case SlideVariant::kRoadKey:
      f.Line("  ここに、H<sub>k</sub>  ：底面と地盤との間に働くせん断抵抗力 (@/m)", {kN});
      PrnRoadKeySymbols(f);
      break;
    case SlideVariant::kKey:
      f.Line("  ここに、H<sub>k</sub>  ：底面と地盤との間に働くせん断抵抗力 (@/m)", {kN});
      f.Line("　　　　　ΣH<sub> </sub>：底面に作用する全水平力 (@/m)", {kN});
      f.Line("　　　　　q<sub>1</sub>  ：底面のつま先での地盤反力度 (@/m<sup>2</sup>)", {kN});
      f.Line("　　　　　q<sub>2</sub>  ：底面のかかとでの地盤反力度 (@/m<sup>2</sup>)", {kN});
      f.Line("　　　　　q<sub>3</sub>  ：底面の突起前面位置での地盤反力度 (@/m<sup>2</sup>)", {kN});
      f.Line("　　　　　l<sub>1</sub>  ：突起前面とつま先との水平距離 (m)");
      f.Line("　　　　　l<sub>2</sub>  ：突起前面とかかととの水平距離 (m)");
      f.Line("　　　　　φ<sub> </sub> ：支持地盤のせん断抵抗角 (度)");
      f.Line("　　　　　φ<sub>B</sub> ：底面と地盤との間の摩擦角 (度)");
      f.Line("　　　　　c<sub>　</sub>  ：支持地盤の粘着力 (@/m<sup>2</sup>)", {kN});
      break;
    case SlideVariant::kInclined:
      f.Line("　ここに､ V<sub> </sub>　：底面に作用する全鉛直力 (@/m)", {kN});
      f.Line("　　　　　 <sub> </sub>　　V = ΣV･cosθ＋ΣH･sinθ");
      f.Line("　　　　　H<sub> </sub>　：底面に作用する全水平力 (@/m)", {kN});
      f.Line("　　　　　 <sub> </sub>　　H = ΣH･cosθ‐ΣV･sinθ");
      f.Line("　　　　　ΣV<sub> </sub>：底面に作用する全鉛直力 (@/m)", {kN});
      f.Line("　　　　　ΣH<sub> </sub>：底面に作用する全水平力 (@/m)", {kN});
      f.Line("　　　　　θ<sub> </sub> ：底面と水平面のなす角 (度)");
      f.Line("　　　　　B'<sub> </sub> ：底面の長さ (m)");
      f.Line("　　　　　  <sub> </sub> 　B' = B / cosθ");
      f.Line("　　　　　μ<sub> </sub> ：底面と地盤との間の摩擦係数");
      f.Line("　　　　　c<sub>B</sub>　：底面と地盤との間の粘着力 (@/m<sup>2</sup>)", {kN});
      f.Line("　　　　　B<sub> </sub>　：底面幅 (m)");
      break;
    case SlideVariant::kRoad:
    case SlideVariant::kPlain:
      f.Line("　ここに､ ΣV<sub> </sub>：底面に作用する全鉛直力 (@/m)", {kN});
      f.Line("　　　　　ΣH<sub> </sub>：底面に作用する全水平力 (@/m)", {kN});
      f.Line("　　　　　μ<sub> </sub> ：底面と地盤との間の摩擦係数");
      f.Line("　　　　　c<sub>B</sub>　：底面と地盤との間の粘着力 (@/m<sup>2</sup>)", {kN});
      if (v == SlideVariant::kRoad) {
        f.Line("　　　　　B'<sub> </sub> ：有効載荷幅 B'=B-2e (m)");
        f.Line("　　　　　B<sub> </sub>  ：底面幅 (m)");
        f.Line("　　　　　e<sub> </sub>  ：荷重の偏心距離 (m)");
      } else {
        f.Line("　　　　　B<sub> </sub>　：底面幅 (m)");
      }
      break;
  }
}

// Fs against Fsa with the check's decision `verdict`.
PrnJudged JudgeFs(const CAntRes& r, const CheckDecision& verdict) {
  switch (JudgeSlide(r.Fs, r.Fsa, r.SgmH)) {
    case SlideVerdict::kOk:
    case SlideVerdict::kOut:
      return PrnJudge(r.Fs, r.Fsa, verdict.verdict, kAtLeastMarks);
    default:
      return {"　", kReportNullText};
  }
}

// ΣH as a factor of safety divides by it: with `sumHDecimals`, its force
// table's (CaseSumDecimals), or, where below 0, two or as many more as give
// the printed Fs (a ΣH of 0.05 under an Fs of 1054.29).
SumOperand FsPush(const CAntRes& r, int sumHDecimals) {
  return SumOn(r.SgmH, sumHDecimals, "####.##", kFsPush);
}

// A factor of safety as its fraction prints it: the resistance's numbers
// over the force it divides by (`H`, FsPush).
PrintedFormula FsFormula(const std::string& resistance, std::vector<FormulaOperand> operands,
                         const SumOperand& H, const CAntRes& r) {
  operands.push_back(H.operand);
  return PrintedFormula("<box>" + resistance + "<over>" + H.mask + "</box>", std::move(operands),
                        {r.Fs, MaskWithDecimals("##.##", JudgeFs(r, {}).firstDecimals)});
}

// Whether the fraction gives Fs with the decimals its own rule adds.
bool FsGives(const PrintedFormula& fs) { return fs.Gives(FormulaDecimalsOr({fs})); }

// F_s's fraction in numbers, and the words its judgement's line says where
// they cannot give F_s. `kept` names a resistance of fixed digits: H_k as its
// own line above prints it.
struct FsLine {
  std::string text, cannot;
};
FsLine FsFraction(const std::string& resistance, std::vector<FormulaOperand> operands,
                  const SumOperand& H, const CAntRes& r, std::string_view kept = {}) {
  const PrintedFormula fs = FsFormula(resistance, std::move(operands), H, r);
  const AddedDecimals e = FormulaDecimalsOr({fs});
  const CannotShow why = CannotShowOf(fs, e);
  if (why == CannotShow::kFixedDigits && !kept.empty()) {
    return {fs.Text(e), "　" + CannotShowWords(why, kept)};
  }
  return {fs.Text(e), CannotShowNote(fs, e)};
}

// `cannot`: the words of a fraction whose numbers do not give Fs.
void PlainJudgement(PrnFile& f, const CAntRes& r, const CheckDecision& verdict,
                    const std::string& cannot = {}) {
  const PrnJudged j = JudgeFs(r, verdict);
  f.Line("　　　　　　　　　　<math>=" + j.ValueMask("##.##") +
             "&nbsp;@&nbsp;F_a_=" + j.LimitMask("##.##") + "　→　@</math>" + cannot,
         {r.Fs, j.mark, r.Fsa, j.word});
}

// The masks of a keyed base's numbers with digits d: lengths L, reactions Q,
// the loads V1, V2 on the stretches that bear V and ΣV S (of fixed digits
// where `sumFixed`), and |e| E where the case decides it (else empty).
struct KeyedMasks {
  std::string L, Q, V, S;
  bool sumFixed = false;
  std::string E;
};
KeyedMasks MasksOf(const KeyedDigits& d) {
  return {DigitMask(1, 3, d.length - 3),
          DigitMask(2, 2, d.reaction - 2),
          DigitMask(2, 2, d.load - 2),
          d.sumFixed ? MaskWithDecimals("###.##", d.sum) : MaskWithAdded("###.##", d.sum - 2),
          d.sumFixed,
          d.e >= 0 ? EccentricityMask(1, d.e) : std::string()};
}

// Whether stretch s is a sliver that bears the whole triangle: a reaction
// 2ΣV／x at its edge too large to print, and V the triangle's ΣV (sumV) as
// it prints with mask Q.
bool SliverStretch(const ReactionStretch& s, double sumV, const std::string& Q) {
  return s.length > 0 && (!IsReportNumber(s.qFrom) || !IsReportNumber(s.qTo)) &&
         ComparePrinted(StretchReaction(s), sumV, MaskDecimals(Q)) == PrintedRelation::kEqual;
}

// The reaction V on one stretch that bears (`v`, its line in numbers, none
// where it bears nothing or is a sliver): from and to name the reaction at
// its ends, "0" where the base lifts. A sliver prints V as the triangle's ΣV.
void StretchLine(PrnFile& f, const char* n, const std::optional<PrintedFormula>& v,
                 const char* from, const char* to, const ReactionStretch& s, double sumV,
                 const std::string& Q) {
  const std::string name = std::string("V_") + n + "_";
  if (SliverStretch(s, sumV, Q)) {
    f.Line("　　<math>" + name + "=<box>" + from + "＋" + to + "<over>2</box>･l_" + n +
               "_'=<box>1<over>2</box>×<box>2ΣV<over>x</box>×x=ΣV=" + Q + " (@/m)</math>",
           {StretchReaction(s), kForceUnit});
    f.Line("　　（接地幅 x が微小なため、地盤反力度 2ΣV/x は印字できる桁を超える）");
    return;
  }
  if (!v) {
    f.Line("　　<math>" + name + "=0 (@/m)</math>　（接地しない）", {kForceUnit});
    return;
  }
  f.Line("　　<math>" + name + "=<box>" + from + "＋" + to + "<over>2</box>･l_" + n +
             "_'=" + v->Text() + "=" + v->ResultMask() + " (@/m)</math>" + CannotShowNote(*v, {}),
         v->Values({kForceUnit}));
}

// The key's share as its page prints it, where the key's calculation formed it.
std::optional<KeyedShare> KeyShareOf(const CDocument& doc, const CAntRes& r, int32_t i) {
  const std::shared_ptr<CTokRes> t = doc.pTokRes(i);
  if (!t || !IsReportNumber(t->Ht)) return std::nullopt;
  const double Hu = t->slide.Hu;
  return KeyedShare{t->Ht, IsReportNumber(Hu) ? SlideFactorOf(Hu, r.SgmH) : kNullBox};
}

// H_k over ΣH prints H_k with the decimals of its line above
// (`hkDecimals`), H_k + 0.5P_P with two.
std::string KeyResistanceMask(bool passive, int hkDecimals) {
  return MaskWithAdded("####.##", passive ? 0 : hkDecimals - 2);
}

void CaseKey(PrnFile& f, const CDocument& doc, const CAntRes& r, int32_t i, bool road,
             const CheckDecision& verdict) {
  const std::string& kN = kForceUnit;
  const KeyedBaseRecord& k = r.KeyedBase;
  const bool formed = !road && !IsNullValue(k.qToe);
  const bool passive = WithPassive(doc);
  const double Hk = KeyedResistance(doc, r, k);
  std::string cannot;  // why H_k's numbers do not give it, where they cannot
  int hkDecimals = 2;  // H_k's, as the fraction under it prints it too
  // ΣV and ΣH as the case's force table prints them, e as every page of
  // the case.
  const auto ground = static_cast<int16_t>(GroundPart(doc.Wall()));
  const CaseSums sums = CaseSumDecimals(doc, ground, i);
  const int sumV = sums.V, eDecimals = PrnEccentricityDecimals(doc, ground, i);
  if (formed) {
    // The key's page prints the same reactions and lengths: their digits
    // give its share too.
    const std::optional<KeyedShare> share = KeyShareOf(doc, r, i);
    const KeyedDigits d = KeyedDigitsOf(doc, r, k, share, sumV, eDecimals);
    const PrintedFormula hk = KeyedResistanceLinesOf(doc, r, k, share, d).hk;
    cannot = CannotShowNote(hk, {});
    if (!k.Whole(r.Breadth)) {
      PrnKeyedBearing(f, doc, r, k, d);
      f.Empty();
      f.Line("<math>H_k_=V_1_･tanφ＋V_2_･tanφ_B_＋ｃ･l_1_'</math>");
      f.Line("　<math>=" + hk.Text() + "</math>", hk.OperandValues());
    } else {
      // The formula's q2 is the heel's reaction, its q3 the key's.
      f.Line(
          "<math>H_k_=<box>q_1_＋q_3_<over>2</box>･l_1_･tanφ＋<box>q_2_＋q_3_<over>2</box>･l_2_･"
          "tanφ_B_＋ｃ･l_1_</math>");
      f.Line("　<math>=" + hk.Part(0) + "</math>", hk.PartValues(0));
      f.Line("　　　　　　　　<math>" + hk.Part(1) + "</math>", hk.PartValues(1));
    }
  } else if (road) {
    const RoadKeyLines l = RoadKeyLinesOf(doc, r, k, Hk, KeyShareOf(doc, r, i), eDecimals, sums);
    const char* names[] = {"1", "2", "3"};
    PrnAtBaseEdge(f, "", r.E, r.Breadth);
    for (int n = 0; n < 3; ++n) {
      f.Line(std::string("<math>v_") + names[n] + "_=ΣV･<box>b_" + names[n] + "_<over>B'</box>=" +
                 l.loads[n].Text(l.added) + "=" + l.loads[n].ResultMask(l.added) + " (@/m)</math>" +
                 CannotShowNote(l.loads[n], l.added),
             l.loads[n].Values({kN}));
    }
    f.Line("<math>H_k_=v_1_･tanφ＋(v_2_＋v_3_)･tanφ_B_＋ｃ･b_1_</math>");
    f.Line("　<math>=" + l.hk.Text(l.added) + "</math>", l.hk.OperandValues());
    cannot = CannotShowNote(l.hk, l.added);
    hkDecimals = l.hk.ResultDecimals(l.added);
  } else {
    // No reactions formed: the formula with what there is.
    f.Line(
        "<math>H_k_=<box>q_1_＋q_3_<over>2</box>･l_1_･tanφ＋<box>q_2_＋q_3_<over>2</box>･l_2_･"
        "tanφ_B_＋ｃ･l_1_</math>");
    const PrnSumTerm qKey = PrnTermOf(k.qKey, false);
    f.Line("　<math>=<box>###.##@###.##<over>2</box>×##.###×tan##.##</math>",
           {k.qToe, qKey.op, qKey.magnitude, doc.TokX, doc.SijiFai});
    f.Line(
        "　　　　　　　　<math>＋<box>###.##@###.##<over>2</box>×##.###×tan##.##＋##.##×##.###"
        "</math>",
        {k.qHeel, qKey.op, qKey.magnitude, r.Breadth - doc.TokX, doc.Faib, doc.SijiC, doc.TokX});
  }
  f.Line("　<math>=" + MaskWithAdded("###.##", hkDecimals - 2) + "&nbsp;(@/m)</math>" + cannot,
         {Hk, kN});
  f.Empty();
  // H_k keeps the digits of its line above; H_k + 0.5P_P prints here alone.
  const FormulaOperand resistance =
      passive ? FormulaOperand(r.Hu, kFsResistance) : FormulaOperand(Hk);
  const FsLine fs = FsFraction(KeyResistanceMask(passive, hkDecimals), {resistance},
                               FsPush(r, sums.H), r, passive ? "" : "H<sub>k</sub>");
  f.Line(std::string("<math>F_s_=<box>") + (passive ? "H_k_＋0.5P_P_" : "H_k_") +
             "<over>&sum;H</box>=" + fs.text + "</math>",
         {resistance.value, r.SgmH});
  const PrnJudged j = JudgeFs(r, verdict);
  f.Line("　　　　　<math>=" + j.ValueMask("##.##") + "&nbsp;@&nbsp;F_a_=" + j.LimitMask("##.##") +
             "　→　@</math>" + fs.cannot,
         {r.Fs, j.mark, r.Fsa, j.word});
}

// The resistance of a flat base, its symbols and its numbers: ΣV･μ, plus
// c_B･B' (`effective`, road earthworks) or c_B･B, plus 0.5P_P. The entered
// μ, c_B and B print as entered; ΣV, |e| and P_P take the decimals that give
// F_s, ΣV and P_P as forces, |e| those of the case where they are decided
// apart (`eDecimals` 0 or more), ΣV those of its force table where it has
// them (`sumVDecimals`).
struct FlatResistance {
  std::string resistance, symbols;
  std::vector<FormulaOperand> operands;
  SumOperand push;  // ΣH, FsPush
};
FlatResistance FlatResistanceOf(const CDocument& doc, const CAntRes& r, double pp, bool road,
                                bool effective, int eDecimals, CaseSums sums) {
  const SumOperand sumV = SumOn(r.SgmV, sums.V, "####.##", kFsResistance);
  FlatResistance x{sumV.mask + "×#.###", "&sum;V･μ", {sumV.operand, doc.Myu}, FsPush(r, sums.H)};
  if (effective) {
    const bool pinned = eDecimals >= 0;
    x.resistance += "＋##.##×(#.###-2×" + (pinned ? EccentricityMask(1, eDecimals) : "#.###") + ")";
    x.symbols += "+c_B_･B'";
    x.operands.insert(
        x.operands.end(),
        {doc.cb, r.Breadth, {std::fabs(r.E), pinned ? OperandDigits::kFixed : kFsEccentricity}});
  } else if (!road) {
    x.resistance += "＋##.##×##.###";
    x.symbols += "+c_B_･B";
    x.operands.insert(x.operands.end(), {doc.cb, r.Breadth});
  }
  if (WithPassive(doc)) {
    x.resistance += "＋0.5×###.##";
    x.symbols += "+0.5P_P_";
    x.operands.push_back({pp, kFsResistance});
  }
  return x;
}

// The decimals |e| prints with in c_B･B' by the fraction's own rule.
int FlatEDecimals(const CAntRes& r, const FlatResistance& x) {
  const PrintedFormula fs = FsFormula(x.resistance, x.operands, x.push, r);
  return 3 + AddedOf(FormulaDecimalsOr({fs}), kFsEccentricity);
}

// `eDecimals`: the case's decimals of e (PrnEccentricityDecimals), which
// c_B･B' takes where its own rule gives |e| fewer; `sums` ΣV's and ΣH's
// (CaseSumDecimals).
// The resistance as the page prints it: |e| of c_B･B' as every page of the
// case prints it (`eDecimals`), where that takes more decimals than this
// page's own rule gives it (PrintsDecidedE).
FlatResistance PrintedFlat(const CDocument& doc, const CAntRes& r, double pp, bool road,
                           int eDecimals, CaseSums sums) {
  const bool effective = road && !r.Base.frictionAlone;
  const FlatResistance x = FlatResistanceOf(doc, r, pp, road, effective, -1, sums);
  const auto ofItsOwn = [&] {
    return FlatEDecimals(r, FlatResistanceOf(doc, r, pp, road, effective, -1, {}));
  };
  if (effective && PrintsDecidedE(eDecimals, FlatEDecimals(r, x), ofItsOwn))
    return FlatResistanceOf(doc, r, pp, road, effective, eDecimals, sums);
  return x;
}

void CaseFlat(PrnFile& f, const CDocument& doc, const CAntRes& r, double pp, bool road,
              const CheckDecision& verdict, int eDecimals, CaseSums sums) {
  const bool effective = road && !r.Base.frictionAlone;
  if (road && !effective) {
    f.Line("c<sub>B</sub> = 0 のため、有効載荷幅 B' によらず ΣV･μ で抵抗する。");
  }
  const FlatResistance x = PrintedFlat(doc, r, pp, road, eDecimals, sums);
  std::vector<ReportValue> values;
  for (const FormulaOperand& o : x.operands) values.push_back(o.value);
  values.emplace_back(r.SgmH);
  const FsLine fs = FsFraction(x.resistance, x.operands, x.push, r);
  f.Line("<math>F_s_=<box>" + x.symbols + "<over>&sum;H</box>=" + fs.text + "</math>", values);
  PlainJudgement(f, r, verdict, fs.cannot);
}

// The lines of an inclined base in numbers, B', V, H and F_s (none where
// nothing pushes along the base, `omitted`), and the decimals they take:
// θ, ΣV and ΣH (kInclinedGiven, B's kBearingLength too) those that give V,
// H and B'; V, H and B' (kInclinedResolved) those that give the factor, a
// small difference of two products over which the resistance divides. ΣV
// and ΣH with `sums` where 0 or more.
struct InclinedLines {
  PrintedFormula Bd, V, H;
  std::optional<PrintedFormula> fs;
  AddedDecimals e;
};
InclinedLines InclinedLinesOf(const CDocument& doc, const CAntRes& r, double pp, bool omitted,
                              CaseSums sums) {
  const InclinedBase b = InclinedBaseOf(doc, r);
  const bool passive = WithPassive(doc);
  const PrnSumTerm h = PrnTermOf(r.SgmH, false), v = PrnTermOf(r.SgmV, true);
  const FormulaOperand theta(b.thetaDeg, kInclinedGiven);
  const LengthOperand B = LengthOn(r.Breadth, "#.###");
  const PrintedFormula Bd(B.mask + " / cos#.##", {B.operand, theta},
                          {b.Bd, "#.###", kInclinedResolved});
  const SumOperand sumV = SumOn(r.SgmV, sums.V, "#.##", kInclinedGiven),
                   sizeV = SumOn(v.magnitude, sums.V, "#.##", kInclinedGiven),
                   sumH = SumOn(r.SgmH, sums.H, "#.##", kInclinedGiven),
                   sizeH = SumOn(h.magnitude, sums.H, "#.##", kInclinedGiven);
  const PrintedFormula V(sumV.mask + "×cos#.##@" + sizeH.mask + "×sin#.##",
                         {sumV.operand, theta, h.op, sizeH.operand, theta},
                         {b.V, "#.##", kInclinedResolved});
  const PrintedFormula H(sumH.mask + "×cos#.##@" + sizeV.mask + "×sin#.##",
                         {sumH.operand, theta, v.op, sizeV.operand, theta},
                         {b.H, "#.##", kInclinedResolved});
  std::vector<FormulaOperand> operands = {
      {b.V, kInclinedResolved}, doc.Myu, doc.cb, {b.Bd, kInclinedResolved}};
  if (passive) operands.emplace_back(pp);
  InclinedLines l{Bd, V, H, std::nullopt, {}};
  FormulaGroup group = {Bd, V, H};
  if (!omitted) {
    l.fs = FsFormula(std::string("####.##×#.###＋##.##×##.###") + (passive ? "＋0.5×###.##" : ""),
                     operands, SumOn(b.H, -1, "####.##", kInclinedResolved), r);
    group.push_back(*l.fs);
  }
  l.e = FormulaDecimalsOr(group);
  return l;
}

// `omitted`: no force pushes the wall along the base (SlideOmitted).
// `sums`: ΣV's and ΣH's decimals as their force table prints them
// (CaseSumDecimals), which V and H print them with.
void CaseInclined(PrnFile& f, const CDocument& doc, const CAntRes& r, double pp, bool omitted,
                  const CheckDecision& verdict, CaseSums sums) {
  const std::string& kN = kForceUnit;
  const InclinedBase b = InclinedBaseOf(doc, r);
  const InclinedLines l = InclinedLinesOf(doc, r, pp, omitted, sums);
  const PrintedFormula &Bd = l.Bd, &V = l.V, &H = l.H;
  const AddedDecimals e = l.e;
  f.Line(
      "底面と水平面のなす角　θ = " + MaskWithAdded("###.##", AddedOf(e, kInclinedGiven)) + " (度)",
      {b.thetaDeg});
  f.Empty();
  f.Line("底面の長さ　　　　　　B' = B / cosθ = " + Bd.Text(e) + " = " + Bd.ResultMask(e) + " (m)" +
             CannotShowNote(Bd, e),
         Bd.Values());
  f.Empty();
  f.Line("底面に作用する鉛直力");
  f.Line("　　V  = ΣV･cosθ＋ΣH･sinθ = " + V.Text(e) + " = " + V.ResultMask(e) + " (@/m)" +
             CannotShowNote(V, e),
         V.Values({kN}));
  f.Empty();
  f.Line("底面に作用する水平力");
  f.Line("　　H  = ΣH･cosθ－ΣV･sinθ = " + H.Text(e) + " = " + H.ResultMask(e) + " (@/m)" +
             CannotShowNote(H, e),
         H.Values({kN}));
  f.Empty();
  // Whether a force along the base is left is the calculation's finding,
  // so the page never disagrees with the summary.
  if (omitted) {
    f.Line("H≦0なので、前面側へ滑動力が作用しない。");
    f.Empty();
    f.Line("したがって、滑動に対して安定する。");
    return;
  }
  f.Line("以上より、");
  f.Empty();
  const PrintedFormula& fs = *l.fs;
  f.Line(std::string("　　<math>F_s_=<box>V･μ＋c_B_･B'") + (WithPassive(doc) ? "＋0.5P_P_" : "") +
             "<over>Ｈ</box>=" + fs.Text(e) + "</math>",
         fs.OperandValues());
  PlainJudgement(f, r, verdict, CannotShowNote(fs, e));
}

}  // namespace

// The reaction line's v0 and slope θ: four decimals, and two more where
// the number needs them (a slope of a stiff ground is small).
const std::string kSlopeMask = DigitMask(1, 4, kMostAddedDecimals);

void PrnReactionWidth(PrnFile& f, ReactionWidthForm form, double B, double e, double x, double dy,
                      double thet, const std::string& L, const std::string& E) {
  switch (form) {
    case ReactionWidthForm::kLineFromToe: {
      // Where the line v0 + θ·x reaches zero; x with the lengths' mask, as
      // the lines after it print it.
      const PrintedFormula w("-<box>" + kSlopeMask + "<over>" + kSlopeMask + "</box>", {dy, thet},
                             {x, L, kBearingLength});
      f.Line("　　<math>x=-<box>v_0_<over>θ</box>=" + w.Text() + "=" + w.ResultMask() +
                 " (m)</math>" + CannotShowNote(w, {}),
             w.Values());
      return;
    }
    case ReactionWidthForm::kLineFromHeel: {
      const LengthOperand b = LengthOn(B, L);
      const PrintedFormula w(b.mask + "+<box>" + kSlopeMask + "<over>" + kSlopeMask + "</box>",
                             {b.operand, dy, thet}, {x, L, kBearingLength});
      f.Line("　　<math>x=B+<box>v_0_<over>θ</box>=" + w.Text() + "=" + w.ResultMask() +
                 " (m)</math>" + CannotShowNote(w, {}),
             w.Values());
      return;
    }
    case ReactionWidthForm::kHeelTriangle: {
      // Measured from the heel, as the triangle is.
      PrnAtBaseEdge(f, "　　", e, B);
      const PrintedFormula w = TriangleWidthFormula(B, -e, x, L, "-", E);
      f.Line("　　<math>x=3(B/2-|e|)=" + w.Text() + "=" + w.ResultMask() + " (m)</math>" +
                 CannotShowNote(w, {}),
             w.Values());
      return;
    }
    case ReactionWidthForm::kToeTriangle: {
      PrnAtBaseEdge(f, "　　", e, B);
      const PrintedFormula w = TriangleWidthFormula(B, e, x, L, "-", E);
      f.Line("　　<math>x=3(B/2-e)=" + w.Text() + "=" + w.ResultMask() + " (m)</math>" +
                 CannotShowNote(w, {}),
             w.Values());
      return;
    }
  }
}

std::string ReactionLengthMask(double x) { return DigitMask(1, 3, DifferenceDecimals(x) - 3); }

std::string ExactLengthMask(double v, const std::string& L) {
  const bool exact = PrintsExactly(v, 3);
  return exact && MaskDecimals(L) > 3 ? DigitMask(1, 3) : L;
}

LengthOperand LengthOn(double v, const std::string& L) {
  if (PrintsExactly(v, 3) && MaskDecimals(L) >= 3) return {DigitMask(1, 3), v};
  return {L, {v, kBearingLength}};
}

namespace {

// B with E's decimals; e with them too, or with `pinned` where given (the
// case's mask of e), of fixed digits.
PrintedFormula WidthFormulaWith(double B, double e, double x, const std::string& L,
                                const std::string& E, const char* sign,
                                const std::string& pinned = {}) {
  const LengthOperand b = LengthOn(B, E);
  const LengthOperand ecc = pinned.empty() ? LengthOn(e, E) : LengthOperand{pinned, e};
  return {std::string("3×(") + b.mask + "/2" + sign + ecc.mask + ")",
          {b.operand, ecc.operand},
          {x, L, kBearingLength}};
}

}  // namespace

std::string EccentricityMask(double B, double e, double x, const std::string& L, const char* sign) {
  // Three times e's rounding, and 3/2 times B's, can be more than x's own
  // unit: then they print one decimal finer than x, up to the most a length
  // prints (a sliver's x at the most says why instead).
  const int decimals = MaskDecimals(L) + 1;
  if (decimals > MaskPlacesOf(L).least + kMostAddedDecimals) return L;
  const std::string finer = MaskWithDecimals(L, decimals);
  return WidthFormulaWith(B, e, x, L, L, sign).Gives() ? L : finer;
}

PrintedFormula TriangleWidthFormula(double B, double e, double x, const std::string& L,
                                    const char* sign, const std::string& E) {
  return WidthFormulaWith(B, e, x, L, EccentricityMask(B, e, x, L, sign), sign, E);
}

namespace {

// Where the reaction of a keyed base bears, as PrnKeyedBearing sets it out.
struct KeyedBearing {
  bool springs;
  bool fromToe;  // the heel lifts and the base bears from the toe
  double x;      // the width that bears
  double l;      // the key's front from the edge that bears
  bool key;      // the reaction reaches the key's front
  bool uncapped;
};

KeyedBearing KeyedBearingOf(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k) {
  KeyedBearing b;
  const double B = r.Breadth;
  b.springs = SpringGround(doc.Guide());
  b.fromToe = !(k.contact.from > 0);
  b.x = b.fromToe ? k.contact.to : B - k.contact.from;
  b.l = b.fromToe ? doc.TokX : B - doc.TokX;
  b.key = b.x > b.l;
  b.uncapped = SlideTakesUncappedReaction(doc, r);
  return b;
}

// The lines of a keyed base's bearing in numbers, lengths with mask L
// (kBearingLength), reactions with Q (kBearingReaction): those the bearing
// prints.
struct KeyedBearingLines {
  std::optional<PrintedFormula> width;   // 3(B/2 − |e|), not on springs
  std::optional<PrintedFormula> edge;    // 2ΣV / x where the cap is not taken
  std::optional<PrintedFormula> front;   // q_3 at the key's front
  std::optional<PrintedFormula> rest;    // l2' = x − l1 or l1' = x − l2
  std::optional<PrintedFormula> v1, v2;  // the stretches that bear
};

std::optional<PrintedFormula> StretchFormula(const ReactionStretch& s, double sumV,
                                             const KeyedMasks& m) {
  if (!(s.length > 0) || SliverStretch(s, sumV, m.V)) return std::nullopt;
  return PrintedFormula(
      "<box>" + m.Q + "＋" + m.Q + "<over>2</box>×" + m.L,
      {{s.qFrom, kBearingReaction}, {s.qTo, kBearingReaction}, {s.length, kBearingLength}},
      {StretchReaction(s), m.V, kBearingLoad});
}

KeyedBearingLines KeyedBearingLinesOf(const CDocument& doc, const CAntRes& r,
                                      const KeyedBaseRecord& k, const KeyedMasks& m) {
  const std::string &L = m.L, &Q = m.Q;
  const KeyedBearing b = KeyedBearingOf(doc, r, k);
  const double q = b.fromToe ? k.qToe : k.qHeel;
  KeyedBearingLines l;
  if (!b.springs) l.width = TriangleWidthFormula(r.Breadth, std::fabs(r.E), b.x, L, "-", m.E);
  if (b.uncapped) {
    const FormulaOperand sumV(r.SgmV, m.sumFixed ? OperandDigits::kFixed : kBearingSum);
    l.edge = PrintedFormula("<box>2×" + m.S + "<over>" + L + "</box>",
                            {sumV, {b.x, kBearingLength}}, {q, Q, kBearingReaction});
  }
  const LengthOperand edge = LengthOn(b.l, L);
  const FormulaOperand x(b.x, kBearingLength);
  if (b.key) {
    l.front =
        PrintedFormula("<box>" + Q + "<over>" + L + "</box>×(" + L + "-" + edge.mask + ")",
                       {{q, kBearingReaction}, x, x, edge.operand}, {k.qKey, Q, kBearingReaction});
    l.rest = PrintedFormula(L + "-" + edge.mask, {x, edge.operand},
                            {b.fromToe ? k.back.length : k.front.length, L, kBearingLength});
  }
  l.v1 = StretchFormula(k.front, r.SgmV, m);
  l.v2 = StretchFormula(k.back, r.SgmV, m);
  return l;
}

FormulaGroup GroupOf(const KeyedBearingLines& l) {
  FormulaGroup g;
  for (const std::optional<PrintedFormula>* x :
       {&l.width, &l.edge, &l.front, &l.rest, &l.v1, &l.v2})
    if (*x) g.push_back(**x);
  return g;
}

}  // namespace

double KeyedResistance(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k) {
  // Without the passive pressure, Hu is Hk; with it, Hk is the resistance
  // the check added half of Pp to.
  if (WithPassive(doc) && !IsNullValue(r.Hu)) return KeyedSlideResistance(doc, k);
  return r.Hu;
}

namespace {

// A length of the key's lines: its mask and operand, three fixed decimals
// where those print it exactly (an entered l1), else d's, of kBearingLength.
LengthOperand KeyLength(double v, const KeyedDigits& d) {
  if (PrintsExactly(v, 3)) return {"##.###", v};
  return {DigitMask(2, 3, d.length - 3), {v, kBearingLength}};
}

// H_k and H_T where the base bears over its whole width: the trapezoid of
// reactions q1 (toe), q3 (the key's front) and q2 (heel) over l1 and l2.
KeyedResistanceLines WholeResistanceLines(const CDocument& doc, const CAntRes& r,
                                          const KeyedBaseRecord& k,
                                          const std::optional<KeyedShare>& share,
                                          const KeyedDigits& d) {
  const std::string Q = MaskWithAdded("###.##", d.reaction - 2);
  const LengthOperand l1 = KeyLength(doc.TokX, d), l2 = KeyLength(r.Breadth - doc.TokX, d);
  const std::string toe = "<box>" + Q + "@" + Q + "<over>2</box>×" + l1.mask;
  const std::string heel = "<box>" + Q + "@" + Q + "<over>2</box>×" + l2.mask;
  const double Hk = KeyedResistance(doc, r, k);
  const PrnSumTerm wide = PrnTermOf(k.qKey, false);
  const FormulaOperand qToe(k.qToe, kBearingReaction), qHeel(k.qHeel, kBearingReaction),
      qWide(wide.magnitude, kBearingReaction);
  KeyedResistanceLines l{
      PrintedFormula(toe + "×tan##.##\n＋" + heel + "×tan##.##＋##.##×" + l1.mask,
                     {qToe, wide.op, qWide, l1.operand, doc.SijiFai, qHeel, wide.op, qWide,
                      l2.operand, doc.Faib, doc.SijiC, l1.operand},
                     {Hk, "###.##"}),
      std::nullopt};
  if (!share) return l;
  const PrnSumTerm narrow = PrnTermOf(k.qKey, false, false);
  const FormulaOperand qNarrow(narrow.magnitude, kBearingReaction);
  l.share =
      PrintedFormula("<box>{<left><box>" + Q + "@" + Q + "<over>2</box>×" + l1.mask +
                         "×(tan##.##-tan##.##)\n+<box>" + Q + "@" + Q + "<over>2</box>×" + l2.mask +
                         "×tan##.##+##.##×" + l1.mask + "<right>}</box>×<box>1<over>" +
                         MaskWithAdded("#.##", d.factor - 2) + "</box>",
                     {qToe, narrow.op, qNarrow, l1.operand, doc.SijiFai, doc.Faib, qHeel, narrow.op,
                      qNarrow, l2.operand, doc.Faib, doc.SijiC, l1.operand, share->Fs},
                     {share->Ht, "##.##"});
  return l;
}

// H_k and H_T from the reactions V1, V2 on the stretches that bear.
KeyedResistanceLines LiftedResistanceLines(const CDocument& doc, const CAntRes& r,
                                           const KeyedBaseRecord& k,
                                           const std::optional<KeyedShare>& share,
                                           const KeyedDigits& d) {
  const std::string Q = DigitMask(2, 2, d.load - 2);
  const LengthOperand l1 = LengthOn(k.front.length, DigitMask(2, 3, d.length - 3));
  const FormulaOperand V1(StretchReaction(k.front), kBearingLoad),
      V2(StretchReaction(k.back), kBearingLoad);
  KeyedResistanceLines l{PrintedFormula(Q + "×tan##.##＋" + Q + "×tan##.##＋##.##×" + l1.mask,
                                        {V1, doc.SijiFai, V2, doc.Faib, doc.SijiC, l1.operand},
                                        {KeyedResistance(doc, r, k), "###.##"}),
                         std::nullopt};
  if (!share) return l;
  l.share = PrintedFormula(
      "<box>{<left>" + Q + "×(tan##.##-tan##.##)+" + Q + "×tan##.##＋##.##×" + l1.mask +
          "<right>}</box>×<box>1<over>" + MaskWithAdded("#.##", d.factor - 2) + "</box>",
      {V1, doc.SijiFai, doc.Faib, V2, doc.Faib, doc.SijiC, l1.operand, share->Fs},
      {share->Ht, "##.##"});
  return l;
}

FormulaGroup KeyedGroupOf(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                          const std::optional<KeyedShare>& share, const KeyedDigits& d) {
  FormulaGroup g;
  if (!k.Whole(r.Breadth)) {
    g = GroupOf(KeyedBearingLinesOf(doc, r, k, MasksOf(d)));
  }
  // H_k prints where the sliding check does; the share where the key's
  // calculation formed it.
  const KeyedResistanceLines l = KeyedResistanceLinesOf(doc, r, k, share, d);
  if (doc.ChkSlide == 1) g.push_back(l.hk);
  if (l.share) g.push_back(*l.share);
  return g;
}

// Fs's least decimals: two, or as many as keep a small factor from printing 0.
int FactorDecimals(double Fs) {
  if (!IsReportNumber(Fs)) return 2;
  return DecimalsApart(Fs, 0, 2);
}

}  // namespace

KeyedResistanceLines KeyedResistanceLinesOf(const CDocument& doc, const CAntRes& r,
                                            const KeyedBaseRecord& k,
                                            const std::optional<KeyedShare>& share,
                                            const KeyedDigits& d) {
  if (k.Whole(r.Breadth)) return WholeResistanceLines(doc, r, k, share, d);
  return LiftedResistanceLines(doc, r, k, share, d);
}

namespace {

// The lines with |e| of kind kRoadKeyWidth, or with `eDecimals` where those
// are decided apart (0 or more).
RoadKeyLines RoadKeyLinesWith(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                              double Hk, const std::optional<KeyedShare>& share, int eDecimals,
                              CaseSums sums) {
  const double absE = std::fabs(r.E);
  // A sliver of an effective width prints with the digits that show it.
  const std::string W = WidthMask(r.Breadth - 2 * absE, r.Breadth, absE);
  const double s[] = {k.b1, k.b2, k.b3}, v[] = {k.v1, k.v2, k.v3};
  const bool pinned = eDecimals >= 0;
  const std::string eMask = pinned ? EccentricityMask(1, eDecimals) : W;
  const FormulaOperand B(r.Breadth, kRoadKeyWidth),
      e(absE, pinned ? OperandDigits::kFixed : kRoadKeyWidth);
  // ΣV of fixed digits: its force table's, else two.
  const std::string S = MaskWithDecimals("###.##", sums.V >= 0 ? sums.V : 2);
  std::vector<PrintedFormula> loads;
  for (int n = 0; n < 3; ++n) {
    loads.emplace_back(S + "×<box>" + W + "<over>" + W + "-2×" + eMask + "</box>",
                       std::vector<FormulaOperand>{r.SgmV, {s[n], kRoadKeyWidth}, B, e},
                       FormulaResult{v[n], "###.##", kRoadKeyForce});
  }
  const PrnSumTerm v3 = PrnTermOf(k.v3, false);
  const FormulaOperand tanF(doc.SijiFai, kRoadKeyForce), tanB(doc.Faib, kRoadKeyForce);
  const FormulaOperand c(doc.SijiC, kRoadKeyForce), b1(k.b1, kRoadKeyWidth),
      v1(k.v1, kRoadKeyForce);
  RoadKeyLines l{std::move(loads),
                 PrintedFormula("#.##×tan#.##＋(#.##@#.##)×tan#.##＋#.##×" + W,
                                {v1, tanF, FormulaOperand(k.v2, kRoadKeyForce), v3.op,
                                 FormulaOperand(v3.magnitude, kRoadKeyForce), tanB, c, b1},
                                {Hk, "##.##", kRoadKeyForce}),
                 std::nullopt,
                 {}};
  FormulaGroup g = l.loads;
  g.push_back(l.hk);
  if (share) {
    const PrnSumTerm v2 = PrnTermOf(k.v2, false, false);
    // ΣH as its force table prints it, else of the forces' kind.
    const SumOperand H = SumOn(r.SgmH, sums.H, "#.##", kRoadKeyForce);
    l.share = PrintedFormula("<box>{<left>#.##×(tan#.##-tan#.##)@#.##×tan#.##＋#.##×" + W +
                                 "<right>}</box><box>" + H.mask + "<over>#.##</box>",
                             {v1, tanF, tanB, v2.op, FormulaOperand(v2.magnitude, kRoadKeyForce),
                              tanB, c, b1, H.operand, FormulaOperand(Hk, kRoadKeyForce)},
                             {share->Ht, "##.##"});
    g.push_back(*l.share);
  }
  l.added = FormulaDecimalsOr(g);
  return l;
}

}  // namespace

int RoadKeyEDecimals(const CAntRes& r, const RoadKeyLines& l) {
  const double absE = std::fabs(r.E);
  return MaskDecimals(WidthMask(r.Breadth - 2 * absE, r.Breadth, absE)) +
         AddedOf(l.added, kRoadKeyWidth);
}

RoadKeyLines RoadKeyLinesOf(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                            double Hk, const std::optional<KeyedShare>& share, int eDecimals,
                            CaseSums sums) {
  RoadKeyLines l = RoadKeyLinesWith(doc, r, k, Hk, share, -1, sums);
  const auto ofItsOwn = [&] {
    return RoadKeyEDecimals(r, RoadKeyLinesWith(doc, r, k, Hk, share, -1, {}));
  };
  if (PrintsDecidedE(eDecimals, RoadKeyEDecimals(r, l), ofItsOwn))
    return RoadKeyLinesWith(doc, r, k, Hk, share, eDecimals, sums);
  return l;
}

namespace {

// The digits that give every line of a keyed base (KeyedDigitsOf), ΣV's
// fixed to `sumVDecimals` where that is 0 or more.
KeyedDigits KeyedLineDigits(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                            const std::optional<KeyedShare>& share, int sumVDecimals) {
  const KeyedBearing b = KeyedBearingOf(doc, r, k);
  const bool sumFixed = sumVDecimals >= 0;
  const KeyedDigits least{
      b.springs ? 3 : DifferenceDecimals(b.x), 2,       2, sumFixed ? sumVDecimals : 2,
      share ? FactorDecimals(share->Fs) : 2,   sumFixed};
  auto with = [&](const AddedDecimals& a, int factor) {
    return KeyedDigits{least.length + AddedOf(a, kBearingLength),
                       least.reaction + AddedOf(a, kBearingReaction),
                       least.load + AddedOf(a, kBearingLoad),
                       least.sum + (sumFixed ? 0 : AddedOf(a, kBearingSum)),
                       factor,
                       sumFixed};
  };
  // The group at each count of Fs's decimals, built as the searches below
  // ask: only the share (last) differs between them, so the other lines are
  // the same formulas in each, and what one search tried of them the next
  // need not try again.
  std::vector<FormulaGroup> groups;
  auto group = [&](int n) -> const FormulaGroup& {
    const size_t i = static_cast<size_t>(n - least.factor);
    while (groups.size() <= i) {
      KeyedDigits at = least;
      at.factor = least.factor + static_cast<int>(groups.size());
      if (groups.empty()) {
        groups.push_back(KeyedGroupOf(doc, r, k, share, at));
      } else {
        groups.push_back(groups.front());
        groups.back().back() = *KeyedResistanceLinesOf(doc, r, k, share, at).share;
      }
    }
    return groups[i];
  };
  // Fs with the fewest decimals with which every line gives (an Fs of 0.18
  // moves the share by 3 %), then the lengths and reactions.
  for (int n = least.factor; n <= least.factor + kMostAddedDecimals; ++n) {
    if (const std::optional<AddedDecimals> a = FormulaDecimals(group(n))) return with(*a, n);
    if (!share) break;
  }
  // Where no count gives every line (a reaction 2ΣV/x over a sliver x), the
  // lines that can give take the decimals that give them, Fs the fewest that
  // give the share.
  for (int n = least.factor; share && n <= least.factor + kMostAddedDecimals; ++n) {
    const AddedDecimals a = FormulaDecimalsOr(group(n));
    if (KeyedResistanceLinesOf(doc, r, k, share, with(a, n)).share->Gives()) return with(a, n);
  }
  return with(FormulaDecimalsOr(group(least.factor)), least.factor);
}

}  // namespace

KeyedDigits KeyedDigitsOf(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                          const std::optional<KeyedShare>& share, int sumVDecimals, int eDecimals) {
  KeyedDigits d = KeyedLineDigits(doc, r, k, share, sumVDecimals);
  // |e| as every page of the case prints it, where that takes more decimals
  // than the width's line gives it; more decimals of e only bring 3(B/2 -
  // |e|) nearer x.
  const auto ofItsOwn = [&] {
    return KeyedEccentricityDecimals(doc, r, k, KeyedLineDigits(doc, r, k, share, -1));
  };
  if (PrintsDecidedE(eDecimals, KeyedEccentricityDecimals(doc, r, k, d), ofItsOwn)) d.e = eDecimals;
  return d;
}

int KeyedSumVNeed(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                  const std::optional<KeyedShare>& share) {
  if (k.Whole(r.Breadth) || IsNullValue(k.qToe) || !KeyedBearingOf(doc, r, k).uncapped) return -1;
  // The line 2ΣV/x as the page prints it beside ΣV of n decimals.
  return SumNeedOf([&](int n) {
    return KeyedBearingLinesOf(doc, r, k, MasksOf(KeyedLineDigits(doc, r, k, share, n)))
        .edge->Gives();
  });
}

int KeyedEccentricityDecimals(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                              const KeyedDigits& d) {
  const KeyedBearing b = KeyedBearingOf(doc, r, k);
  if (b.springs || k.Whole(r.Breadth) || IsNullValue(k.qToe)) return 3;
  const double absE = std::fabs(r.E);
  return MaskDecimals(LengthOn(absE, EccentricityMask(r.Breadth, absE, b.x, MasksOf(d).L)).mask);
}

namespace {

// The lengths l1', l2' in front of and behind the key that bear.
void BearingLengths(PrnFile& f, const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                    const KeyedBearingLines& l, const std::string& L) {
  const KeyedBearing b = KeyedBearingOf(doc, r, k);
  const double l1 = doc.TokX, l2 = r.Breadth - doc.TokX;
  f.Line("突起前面より前方、後方の接地長");
  if (b.fromToe && b.key) {
    const std::string m = ExactLengthMask(l1, L);
    f.Line("　　<math>l_1_'=l_1_=" + m + " (m)、l_2_'=x-l_1_=" + l.rest->Text() + "=" +
               l.rest->ResultMask() + " (m)</math>",
           Joined({k.front.length}, l.rest->Values()));
  } else if (b.fromToe) {
    f.Line("　　<math>l_1_'=x=" + L + " (m)、l_2_'=0 (m)</math>", {k.front.length});
  } else if (b.key) {
    const std::string m = ExactLengthMask(l2, L);
    f.Line("　　<math>l_1_'=x-l_2_=" + l.rest->Text() + "=" + l.rest->ResultMask() +
               " (m)、l_2_'=l_2_=" + m + " (m)</math>",
           Joined(l.rest->Values(), {k.back.length}));
  } else {
    f.Line("　　<math>l_1_'=0 (m)、l_2_'=x=" + L + " (m)</math>", {k.back.length});
  }
}

}  // namespace

void PrnKeyedBearing(PrnFile& f, const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                     const KeyedDigits& d) {
  const std::string& kN = kForceUnit;
  const double B = r.Breadth;
  const KeyedBearing b = KeyedBearingOf(doc, r, k);
  const bool fromToe = b.fromToe, key = b.key;
  const std::string lifts = fromToe ? "かかと" : "つま先";
  // A width that prints 0.000 prints, with the lengths on it, with the digits
  // that give it; so do the reactions on it. e prints as the width's line
  // prints it.
  const KeyedMasks m = MasksOf(d);
  const std::string& L = m.L;
  if (b.springs) {
    f.Line("地盤バネは引張に抵抗しないため、底面の" + lifts +
           "側が浮き上がり、地盤反力は接地する範囲だけに生じる。");
  } else {
    const std::string E =
        m.E.empty()
            ? LengthOn(std::fabs(r.E), EccentricityMask(B, std::fabs(r.E), b.x, L, "-")).mask
            : m.E;
    f.Line("|e|=" + E +
               " (m) ≧ B/6=#.### (m) のため、底面の@側が浮き上がり、地盤反力は接地する"
               "範囲だけに生じる。",
           {std::fabs(r.E), B / 6, lifts});
  }
  f.Empty();
  f.Line("地盤反力の作用幅");
  const ReactionWidthForm form =
      b.springs ? (fromToe ? ReactionWidthForm::kLineFromToe : ReactionWidthForm::kLineFromHeel)
                : (fromToe ? ReactionWidthForm::kToeTriangle : ReactionWidthForm::kHeelTriangle);
  const KeyedBearingLines l = KeyedBearingLinesOf(doc, r, k, m);
  PrnReactionWidth(f, form, B, r.E, b.x, r.dy, r.thet, L, m.E);
  if (l.edge) {
    // The bearing check's cap is not the reaction the base slides on.
    f.Empty();
    f.Line(std::string(fromToe ? "つま先" : "かかと") +
           "での地盤反力（滑動には、支持力の照査の上限 4ΣV/B によらず、合計が ΣV "
           "となる三角形分布をとる）");
    f.Line("　　<math>" + std::string(fromToe ? "q_1_" : "q_2_") +
               "=<box>2ΣV<over>x</box>=" + l.edge->Text() + "=" + l.edge->ResultMask() +
               " (@/m<sup>2</sup>)</math>" + CannotShowNote(*l.edge, {}),
           l.edge->Values({kN}));
  }
  // Whether the reaction reaches the key's front from the edge that bears.
  if (key) {
    f.Empty();
    f.Line("突起前面位置での地盤反力");
    f.Line(std::string("　　<math>q_3_=<box>") + (fromToe ? "q_1_" : "q_2_") + "<over>x</box>･(x-" +
               (fromToe ? "l_1_" : "l_2_") + ")=" + l.front->Text() + "=" + l.front->ResultMask() +
               " (@/m<sup>2</sup>)</math>" + CannotShowNote(*l.front, {}),
           l.front->Values({kN}));
  }
  f.Empty();
  BearingLengths(f, doc, r, k, l, L);
  f.Empty();
  f.Line("突起前面より前方、後方の地盤反力");
  const char* atKey = key ? "q_3_" : "0";
  StretchLine(f, "1", l.v1, fromToe ? "q_1_" : "0", atKey, k.front, r.SgmV, m.V);
  StretchLine(f, "2", l.v2, atKey, fromToe ? "0" : "q_2_", k.back, r.SgmV, m.V);
}

InclinedBase InclinedBaseOf(const CDocument& doc, const CAntRes& r) {
  InclinedBase b;
  double rise = 0;
  GetKeisyaHeight(doc, rise);
  const InclinedBaseForces on = ResolveOnInclinedBase(rise, r.Breadth, r.SgmV, r.SgmH);
  b.theta = on.theta;
  b.thetaDeg = on.theta * kCalcRadToDeg;
  b.Bd = on.Bd;
  b.V = on.V;
  b.H = on.H;
  return b;
}

void PrnSlide(PrnFile& f, const CDocument& doc) {
  const SlideVariant v = SlideVariantOf(doc);
  const bool pp = WithPassive(doc);
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "滑動に対する検討");
  PrnHeading(f, doc, 3, "検討方法");
  f.Empty();
  f.Line("次式で求める滑動に対する安全率が所要安全率以上であることを照査する。");
  f.Empty();
  MethodFormula(f, v, pp);
  MethodLegend(f, v);
  if (pp) f.Line("　　　　　P<sub>P</sub>　：受働土圧合力の水平成分 (@/m)", {kForceUnit});
  f.Line("　　　　　F<sub>s</sub>  ：滑動に対する安全率");
  f.Line("　　　　　F<sub>a</sub>  ：滑動に対する許容安全率");
  if (v == SlideVariant::kInclined) {
    f.Empty();
    f.Line("　※H≦0となる場合は前面側へ滑動力が作用しないため、滑動に対して安定するものとする。");
  }
  PrnBlockClose(f);
}

namespace {

// Nothing pushes the wall forwards along its base.
bool SlideNoForce(const CAntRes& r, SlideVariant v) {
  const SlideOmission omission = SlideOmissionOf(r.Fs, r.SgmH);
  return omission == SlideOmission::kSumNotPositive ||
         (omission == SlideOmission::kNoForceAlongBase && v != SlideVariant::kInclined);
}

}  // namespace

int SlideEccentricityDecimals(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> rp = PrnBaseResult(doc, i);
  if (doc.ChkSlide != 1 || !rp || PrnCaseNotCalculated(doc, 1, i)) return 3;
  const CAntRes& r = *rp;
  const SlideVariant v = r.Base.slide;
  if (v == SlideVariant::kPlain || v == SlideVariant::kInclined) return 3;
  if (SlideNoForce(r, v) || WallLifted(r.SgmV) || SlideNotWorkedOffBase(r)) return 3;
  // ΣV and ΣH of their own kind: e's decimals do not wait on the force
  // table's.
  const int sumV = -1;
  const KeyedBaseRecord& k = r.KeyedBase;
  switch (v) {
    case SlideVariant::kRoad: {
      if (r.Base.frictionAlone) return 3;
      const double pp = doc.Pp(CaseState(doc, i) != 0 ? 1 : 0);
      return FlatEDecimals(r, FlatResistanceOf(doc, r, pp, true, true, -1, {}));
    }
    case SlideVariant::kRoadKey:
      return RoadKeyEDecimals(r, RoadKeyLinesWith(doc, r, k, KeyedResistance(doc, r, k),
                                                  KeyShareOf(doc, r, i), -1, {}));
    case SlideVariant::kKey: {
      const std::optional<KeyedShare> share = KeyShareOf(doc, r, i);
      return KeyedEccentricityDecimals(doc, r, k, KeyedDigitsOf(doc, r, k, share, sumV, -1));
    }
    case SlideVariant::kPlain:
    case SlideVariant::kInclined:
      break;
  }
  return 3;
}

SumsNeed SlideSumsNeed(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> rp = PrnBaseResult(doc, i);
  if (doc.ChkSlide != 1 || !rp || PrnCaseNotCalculated(doc, 1, i)) return {};
  const CAntRes& r = *rp;
  const SlideVariant v = r.Base.slide;
  if (SlideNoForce(r, v) || SlideNotWorkedOffBase(r)) return {};
  // A lifted wall's ΣV ≦ 0: two.
  if (WallLifted(r.SgmV)) return SumsNeed::Alike(2, -1);
  const double pp = doc.Pp(CaseState(doc, i) != 0 ? 1 : 0);
  const bool passive = WithPassive(doc);
  const KeyedBaseRecord& k = r.KeyedBase;
  switch (v) {
    case SlideVariant::kKey: {
      // H_k over ΣH, H_k with the two decimals its line above prints.
      const FormulaOperand resistance = passive ? FormulaOperand(r.Hu, kFsResistance)
                                                : FormulaOperand(KeyedResistance(doc, r, k));
      return SumsNeed::Alike(
          KeyedSumVNeed(doc, r, k, KeyShareOf(doc, r, i)), SumNeedOf([&](int n) {
            return FsGives(FsFormula(KeyResistanceMask(passive, 2), {resistance}, FsPush(r, n), r));
          }));
    }
    case SlideVariant::kRoadKey: {
      // The key's loads need ΣV with two; H_k over ΣH with H_k as its line
      // prints it, beside ΣV as the table prints it (the key's loads too).
      const double Hk = KeyedResistance(doc, r, k);
      const int e = PrnEccentricityDecimals(doc, GroundPart(doc.Wall()), i);
      const FormulaOperand resistance =
          passive ? FormulaOperand(r.Hu, kFsResistance) : FormulaOperand(Hk);
      return SumsNeedOf([&](CaseSums s) {
        if (s.H < 0) return true;
        const RoadKeyLines l = RoadKeyLinesOf(doc, r, k, Hk, KeyShareOf(doc, r, i), e, s);
        const int hk = l.hk.ResultDecimals(l.added);
        return (!l.share || l.share->Gives(l.added)) &&
               FsGives(FsFormula(KeyResistanceMask(passive, hk), {resistance}, FsPush(r, s.H), r));
      });
    }
    case SlideVariant::kInclined: {
      const bool omitted = SlideOmissionOf(r.Fs, r.SgmH) != SlideOmission::kChecked;
      return SumsNeedOf([&](CaseSums s) {
        const InclinedLines l = InclinedLinesOf(doc, r, pp, omitted, s);
        return AllGive({l.V, l.H}, l.e);
      });
    }
    case SlideVariant::kRoad:
    case SlideVariant::kPlain: {
      // The fraction as the page prints it beside ΣV and ΣH of s decimals.
      const bool road = v == SlideVariant::kRoad;
      const int e = PrnEccentricityDecimals(doc, GroundPart(doc.Wall()), i);
      return SumsNeedOf([&](CaseSums s) {
        const FlatResistance x = PrintedFlat(doc, r, pp, road, e, s);
        return FsGives(FsFormula(x.resistance, x.operands, x.push, r));
      });
    }
  }
  return SumsNeed::Alike(2, -1);
}

void PrnSlideCase(PrnFile& f, const CDocument& doc, int32_t i, const std::string&) {
  const std::shared_ptr<CAntRes> rp = PrnBaseResult(doc, i);
  if (!rp) return;
  const CAntRes& r = *rp;
  const double pp = doc.Pp(CaseState(doc, i) != 0 ? 1 : 0);
  // The variant the calculation took.
  const SlideVariant v = r.Base.slide;
  PrnBlockOpen(f);
  f.Empty();
  PrnCaseHeadingFixed(f, doc, i);
  PrnQuakeNote(f, doc, i);
  if (PrnBaseNotCalculated(f, doc, i, "滑動に対する検討は行っていない。")) return;
  f.Empty();
  // Nothing pushes the wall forwards, so nothing slides: said first,
  // whatever its resistance (a wall lifted, a resultant off the base). An
  // inclined base whose ΣH is positive says so once it has resolved the
  // forces along it (CaseInclined).
  const SlideOmission omission = SlideOmissionOf(r.Fs, r.SgmH);
  // The page prints the check's one verdict.
  const auto ground = static_cast<int16_t>(GroundPart(doc.Wall()));
  const CheckDecision verdict = DecideCheck(doc, ground, i, r, ResultCheck::kSliding);
  // ΣV and ΣH as the case's force table prints them.
  const CaseSums sums = CaseSumDecimals(doc, ground, i);
  const int sumV = sums.V;
  const bool noForce = SlideNoForce(r, v);
  if (noForce) {
    f.Line("ΣH≦0なので、検討を省略する。");
  } else if (WallLifted(r.SgmV)) {
    // Nothing presses the base onto the ground, so nothing resists along it.
    f.Line("　<math>&sum;V=" + SumOn(r.SgmV, sumV, "####.##", OperandDigits::kFixed).mask +
               "&sp;(@/m) &sp;≦&sp; 0</math>",
           {r.SgmV, kForceUnit});
    f.Line(std::string("　") + kStabReasonLifted);
    f.Line("　底面に滑動抵抗力が生じないため、滑動安全率は求まらない。");
  } else if (SlideNotWorkedOffBase(r)) {
    f.Line(OutsideBaseLine(doc, i, ResultCheck::kSliding));
  } else {
    switch (v) {
      case SlideVariant::kRoadKey:
      case SlideVariant::kKey:
        CaseKey(f, doc, r, i, v == SlideVariant::kRoadKey, verdict);
        break;
      case SlideVariant::kInclined:
        CaseInclined(f, doc, r, pp, omission != SlideOmission::kChecked, verdict, sums);
        break;
      case SlideVariant::kRoad:
      case SlideVariant::kPlain:
        CaseFlat(f, doc, r, pp, v == SlideVariant::kRoad, verdict,
                 PrnEccentricityDecimals(doc, ground, i), sums);
        break;
    }
  }
  PrnBlockClose(f);
}

}  // namespace norva
