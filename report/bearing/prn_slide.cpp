#include "report/bearing/prn_slide.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "report/bearing/no_value_causes.h"
#include "report/bearing/prn_jiban_common.h"
#include "report/bearing/prn_siji_common.h"
#include "report/driver/prn_file.h"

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

PrnJudged JudgeFs(const CAntRes& r) {
  switch (JudgeSlide(r.Fs, r.Fsa)) {
    case SlideVerdict::kOk:
    case SlideVerdict::kOut:
      return PrnJudge(r.Fs, r.Fsa, SlideOk(r.Fs, r.Fsa), kAtLeastMarks);
    default:
      return {"　", kReportNullText};
  }
}

// Under road earthworks the base slides on B' = B - 2|e|: with the resultant
// outside the base there is none.
bool RoadResultantOutsideBase(SlideVariant v, double breadth, double e) {
  if (v != SlideVariant::kRoad && v != SlideVariant::kRoadKey) return false;
  if (!IsComputedResult(e) || !IsComputedResult(breadth)) return false;
  return !(EffectiveWidth(breadth, e) > 0);
}

bool RoadResultantOutsideBase(SlideVariant v, const CAntRes& r) {
  return RoadResultantOutsideBase(v, r.Breadth, r.E);
}

}  // namespace

bool RoadFrictionAlone(SlideVariant v, const CDocument& doc, double breadth, double e) {
  return v == SlideVariant::kRoad && doc.cb == 0 && RoadResultantOutsideBase(v, breadth, e);
}

namespace {

bool RoadFrictionAlone(SlideVariant v, const CDocument& doc, const CAntRes& r) {
  return RoadFrictionAlone(v, doc, r.Breadth, r.E);
}

// The mask of the force a factor of safety divides by ("####.##"): two
// decimals, or as many more as give the printed Fs from the printed
// resistance (`resistance`, worked out of its printed numbers) over it (a ΣH
// of 0.05 under an Fs of 1054.29).
std::string DivisorMask(double resistance, double H, const CAntRes& r) {
  const int decimals = JudgeFs(r).firstDecimals;
  const int k =
      DecimalsGiving({{[&](int k) { return resistance / PrintedValue(H, k); }, r.Fs, decimals}}, 2)
          .value_or(2);
  return DigitMask(4, k);
}

// ΣV･μ (＋c_B･B) (＋0.5P_P) as a flat base's line prints it; `width` the
// width it takes, as printed.
double PrintedFlatResistance(const CDocument& doc, const CAntRes& r, double width, double pp,
                             bool adhesion, bool passive) {
  auto P = [](double v, int decimals) { return PrintedValue(v, decimals); };
  return P(r.SgmV, 2) * P(doc.Myu, 3) + (adhesion ? P(doc.cb, 2) * width : 0) +
         (passive ? 0.5 * P(pp, 2) : 0);
}

void PlainJudgement(PrnFile& f, const CAntRes& r) {
  const PrnJudged j = JudgeFs(r);
  f.Line("　　　　　　　　　　<math>=" + j.First("##.##") +
             "&nbsp;@&nbsp;F_a_=" + j.Second("##.##") + "　→　@</math>",
         {r.Fs, j.mark, r.Fsa, j.word});
}

// The reaction V on one stretch that bears: from and to name the reaction at
// its ends, "0" where the base lifts; its length prints with mask L, the
// reactions with Q. A sliver x that bears the whole triangle has a reaction
// 2ΣV／x at its edge too large to print: V is the triangle's ΣV (sumV),
// where it prints as that.
void StretchLine(PrnFile& f, const char* n, const ReactionStretch& s, const char* from,
                 const char* to, const std::string& L, const std::string& Q, double sumV) {
  const std::string name = std::string("V_") + n + "_";
  if (!(s.length > 0)) {
    f.Line("　　<math>" + name + "=0 (@/m)</math>　（接地しない）", {kForceUnit});
    return;
  }
  const double V = StretchReaction(s);
  if ((!IsReportNumber(s.qFrom) || !IsReportNumber(s.qTo)) &&
      ComparePrinted(V, sumV, MaskDecimals(Q)) == PrintedRelation::kEqual) {
    f.Line("　　<math>" + name + "=<box>" + from + "＋" + to + "<over>2</box>･l_" + n +
               "_'=<box>1<over>2</box>×<box>2ΣV<over>x</box>×x=ΣV=" + Q + " (@/m)</math>",
           {V, kForceUnit});
    f.Line("　　（接地幅 x が微小なため、地盤反力度 2ΣV/x は印字できる桁を超える）");
    return;
  }
  f.Line("　　<math>" + name + "=<box>" + from + "＋" + to + "<over>2</box>･l_" + n + "_'=<box>" +
             Q + "＋" + Q + "<over>2</box>×" + L + "=" + Q + " (@/m)</math>",
         {s.qFrom, s.qTo, s.length, StretchReaction(s), kForceUnit});
}

void CaseKey(PrnFile& f, const CDocument& doc, const CAntRes& r, bool road) {
  const std::string& kN = kForceUnit;
  const double absE = std::fabs(r.E);
  const KeyedBaseRecord& k = r.KeyedBase;
  const bool formed = !road && !IsNullValue(k.qToe);
  const bool passive = WithPassive(doc);
  // Without the passive pressure, Hu is Hk; with it, Hk is the resistance
  // the check added half of Pp to.
  double Hk = r.Hu;
  if (passive && !IsNullValue(r.Hu)) Hk = KeyedSlideResistance(doc, k);
  if (formed && !k.Whole(r.Breadth)) {
    const KeyedDigits d = KeyedBearingDigits(
        doc, r, k,
        [&](const KeyedDigits& d) {
          return PrintedKeyedResistance(doc, k, d, TanOfPrinted(doc.SijiFai),
                                        TanOfPrinted(doc.Faib));
        },
        Hk);
    PrnKeyedBearing(f, doc, r, k, d);
    f.Empty();
    f.Line("<math>H_k_=V_1_･tanφ＋V_2_･tanφ_B_＋ｃ･l_1_'</math>");
    const std::string Q = DigitMask(2, d.reaction);
    f.Line("　<math>=" + Q + "×tan##.##＋" + Q + "×tan##.##＋##.##×" + DigitMask(2, d.length) +
               "</math>",
           {StretchReaction(k.front), doc.SijiFai, StretchReaction(k.back), doc.Faib, doc.SijiC,
            k.front.length});
  } else if (road) {
    const char* names[] = {"1", "2", "3"};
    const double s[] = {k.b1, k.b2, k.b3}, v[] = {k.v1, k.v2, k.v3};
    // A sliver of an effective width prints with the digits that show it,
    // and B and |e| with those that give it; each stretch with those that
    // give its load from the printed numbers.
    const int width = MaskDecimals(WidthMask(r.Breadth - 2 * absE, r.Breadth, absE));
    std::vector<PrintedLine> loads;
    for (int n = 0; n < 3; ++n) {
      loads.push_back({[&, n](int k) {
                         return PrintedValue(r.SgmV, 2) * PrintedValue(s[n], k) /
                                (PrintedValue(r.Breadth, k) - 2 * PrintedValue(absE, k));
                       },
                       v[n], 2});
    }
    const std::string b = DigitMask(1, DecimalsGiving(loads, width).value_or(width));
    for (int n = 0; n < 3; ++n) {
      f.Line(std::string("<math>v_") + names[n] + "_=ΣV･<box>b_" + names[n] +
                 "_<over>B'</box>=###.##×<box>" + b + "<over>" + b + "-2×" + b +
                 "</box>=###.## (@/m)</math>",
             {r.SgmV, s[n], r.Breadth, absE, v[n], kN});
    }
    f.Line("<math>H_k_=v_1_･tanφ＋(v_2_＋v_3_)･tanφ_B_＋ｃ･b_1_</math>");
    const PrnSumTerm v3 = PrnTermOf(k.v3, false);
    f.Line("　<math>=#.##×tan#.##＋(#.##@#.##)×tan#.##＋#.##×" + b + "</math>",
           {k.v1, doc.SijiFai, k.v2, v3.op, v3.magnitude, doc.Faib, doc.SijiC, k.b1});
  } else {
    // The formula's q2 is the heel's reaction, its q3 the key's.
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
  f.Line("　<math>=###.##&nbsp;(@/m)</math>", {Hk, kN});
  f.Empty();
  const double resistance = passive ? r.Hu : Hk;
  f.Line(std::string("<math>F_s_=<box>") + (passive ? "H_k_＋0.5P_P_" : "H_k_") +
             "<over>&sum;H</box>=<box>####.##<over>" +
             DivisorMask(PrintedValue(resistance, 2), r.SgmH, r) + "</box></math>",
         {resistance, r.SgmH});
  const PrnJudged j = JudgeFs(r);
  f.Line("　　　　　<math>=" + j.First("##.##") + "&nbsp;@&nbsp;F_a_=" + j.Second("##.##") +
             "　→　@</math>",
         {r.Fs, j.mark, r.Fsa, j.word});
}

void CaseFlat(PrnFile& f, const CDocument& doc, const CAntRes& r, double pp, bool road) {
  const bool passive = WithPassive(doc);
  const double absE = std::fabs(r.E);
  auto P = [](double v, int decimals) { return PrintedValue(v, decimals); };
  if (road && RoadFrictionAlone(SlideVariant::kRoad, doc, r)) {
    f.Line("c<sub>B</sub> = 0 のため、有効載荷幅 B' によらず ΣV･μ で抵抗する。");
    const std::string H =
        DivisorMask(PrintedFlatResistance(doc, r, 0, pp, false, passive), r.SgmH, r);
    if (passive) {
      f.Line(
          "<math>F_s_=<box>&sum;V･μ+0.5P_P_<over>&sum;H</box>=<box>####.##×#.###＋0.5×###.##"
          "<over>" +
              H + "</box></math>",
          {r.SgmV, doc.Myu, pp, r.SgmH});
    } else {
      f.Line("<math>F_s_=<box>&sum;V･μ<over>&sum;H</box>=<box>####.##×#.###<over>" + H +
                 "</box></math>",
             {r.SgmV, doc.Myu, r.SgmH});
    }
  } else if (road) {
    const double width = P(r.Breadth, 3) - 2 * P(absE, 3);
    const std::string H =
        DivisorMask(PrintedFlatResistance(doc, r, width, pp, true, passive), r.SgmH, r);
    if (passive) {
      f.Line(
          "<math>F_s_=<box>&sum;V･μ+c_B_･B'+0.5P_P_<over>&sum;H</box>=<box>####.##×#.###＋##.##×"
          "(#.###-2×#.###)＋0.5×###.##<over>" +
              H + "</box></math>",
          {r.SgmV, doc.Myu, doc.cb, r.Breadth, absE, pp, r.SgmH});
    } else {
      f.Line(
          "<math>F_s_=<box>&sum;V･μ+c_B_･B'<over>&sum;H</box>=<box>####.##×#.###＋##.##×"
          "(#.###-2×#.###)<over>" +
              H + "</box></math>",
          {r.SgmV, doc.Myu, doc.cb, r.Breadth, absE, r.SgmH});
    }
  } else {
    const std::string H =
        DivisorMask(PrintedFlatResistance(doc, r, P(r.Breadth, 3), pp, true, passive), r.SgmH, r);
    if (passive) {
      f.Line(
          "<math>F_s_=<box>&sum;V･μ+c_B_･B+0.5P_P_<over>&sum;H</box>=<box>####.##×#.###＋##.##×"
          "##.###＋0.5×###.##<over>" +
              H + "</box></math>",
          {r.SgmV, doc.Myu, doc.cb, r.Breadth, pp, r.SgmH});
    } else {
      f.Line(
          "<math>F_s_=<box>&sum;V･μ+c_B_･B<over>&sum;H</box>=<box>####.##×#.###＋##.##×##.###"
          "<over>" +
              H + "</box></math>",
          {r.SgmV, doc.Myu, doc.cb, r.Breadth, r.SgmH});
    }
  }
  PlainJudgement(f, r);
}

// `omitted`: no force pushes the wall along the base (SlideOmitted).
void CaseInclined(PrnFile& f, const CDocument& doc, const CAntRes& r, double pp, bool omitted) {
  const std::string& kN = kForceUnit;
  const InclinedBase b = InclinedBaseOf(doc, r);
  f.Line("底面と水平面のなす角　θ = ###.## (度)", {b.thetaDeg});
  f.Empty();
  f.Line("底面の長さ　　　　　　B' = B / cosθ = #.### / cos#.## = #.### (m)",
         {r.Breadth, b.thetaDeg, b.Bd});
  f.Empty();
  const bool passive = WithPassive(doc);
  // H prints with the decimals the factor divides it by; ΣV, ΣH and θ with
  // two, or as many more as give V and H from them (H a small difference of
  // two products).
  const std::string H = omitted ? std::string("#.##")
                                : DivisorMask(PrintedValue(b.V, 2) * PrintedValue(doc.Myu, 3) +
                                                  PrintedValue(doc.cb, 2) * PrintedValue(b.Bd, 3) +
                                                  (passive ? 0.5 * PrintedValue(pp, 2) : 0),
                                              b.H, r);
  auto P = [](double v, int e) { return PrintedValue(v, 2 + e); };
  auto resolved = [&](double along, double across, double sign, int e) {
    const double t = P(b.thetaDeg, e) * kCalcDegToRad;
    return P(along, e) * std::cos(t) + sign * P(across, e) * std::sin(t);
  };
  const int e =
      DecimalsGiving(
          {{[&](int e) { return resolved(r.SgmV, r.SgmH, 1, e); }, b.V, 2},
           {[&](int e) { return resolved(r.SgmH, r.SgmV, -1, e); }, b.H, MaskDecimals(H)}},
          0)
          .value_or(0);
  f.Line("底面に作用する鉛直力");
  const PrnSumTerm h = PrnTermOf(r.SgmH, false);
  f.Line(WithAddedDecimals("　　V  = ΣV･cosθ＋ΣH･sinθ = #.##×cos#.##@#.##×sin#.##", e) +
             " = #.## (@/m)",
         {r.SgmV, b.thetaDeg, h.op, h.magnitude, b.thetaDeg, b.V, kN});
  f.Empty();
  f.Line("底面に作用する水平力");
  const PrnSumTerm v = PrnTermOf(r.SgmV, true);
  f.Line(WithAddedDecimals("　　H  = ΣH･cosθ－ΣV･sinθ = #.##×cos#.##@#.##×sin#.##", e) + " = " +
             MaskWithDecimals("#.##", MaskDecimals(H)) + " (@/m)",
         {r.SgmH, b.thetaDeg, v.op, v.magnitude, b.thetaDeg, b.H, kN});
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
  if (passive) {
    f.Line(
        "　　<math>F_s_=<box>V･μ＋c_B_･B'＋0.5P_P_<over>Ｈ</box>=<box>####.##×#.###＋##.##×##.###"
        "＋0.5×###.##<over>" +
            H + "</box></math>",
        {b.V, doc.Myu, doc.cb, b.Bd, pp, b.H});
  } else {
    f.Line("　　<math>F_s_=<box>V･μ＋c_B_･B'<over>Ｈ</box>=<box>####.##×#.###＋##.##×##.###<over>" +
               H + "</box></math>",
           {b.V, doc.Myu, doc.cb, b.Bd, b.H});
  }
  PlainJudgement(f, r);
}

}  // namespace

void PrnReactionWidth(PrnFile& f, ReactionWidthForm form, double B, double e, double x, double dy,
                      double thet, const std::string& L) {
  switch (form) {
    case ReactionWidthForm::kLineFromToe:
      // Where the line v0 + θ·x reaches zero.
      f.Line(
          "　　<math>x=-<box>v_0_<over>θ</box>=-<box>#.######<over>#.#######</box>=#.### (m)"
          "</math>",
          {dy, thet, x});
      return;
    case ReactionWidthForm::kLineFromHeel:
      f.Line(
          "　　<math>x=B+<box>v_0_<over>θ</box>=#.###+<box>#.######<over>#.#######</box>=#.### "
          "(m)</math>",
          {B, dy, thet, x});
      return;
    case ReactionWidthForm::kHeelTriangle:
      // Measured from the heel, as the triangle is.
      f.Line("　　<math>x=3(B/2-|e|)=3×(" + ExactLengthMask(B, L) + "/2-" + L + ")=" + L +
                 " (m)</math>",
             {B, -e, x});
      return;
    case ReactionWidthForm::kToeTriangle:
      f.Line(
          "　　<math>x=3(B/2-e)=3×(" + ExactLengthMask(B, L) + "/2-" + L + ")=" + L + " (m)</math>",
          {B, e, x});
      return;
  }
}

std::string ReactionLengthMask(double x) { return DigitMask(1, DifferenceDecimals(x)); }

std::string ExactLengthMask(double v, const std::string& L) {
  const bool exact = IsReportNumber(v) && PrintedValue(v, 3) == v;
  return exact && MaskDecimals(L) > 3 ? DigitMask(1, 3) : L;
}

PrintedLine TriangleWidthLine(double B, double e, double x) {
  const double absE = std::fabs(e);
  return {[=](int k) { return 3 * (PrintedValue(B, k) / 2 - PrintedValue(absE, k)); }, x, 3,
          [](int k) { return k; }};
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

// The reaction on a stretch as printed: (from ＋ to)／2 × length.
double PrintedStretch(const ReactionStretch& s, const KeyedDigits& d) {
  if (!(s.length > 0)) return 0;
  return (PrintedValue(s.qFrom, d.reaction) + PrintedValue(s.qTo, d.reaction)) / 2 *
         PrintedValue(s.length, d.length);
}

}  // namespace

KeyedDigits KeyedBearingDigits(const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                               const std::function<double(const KeyedDigits&)>& resistance,
                               double value) {
  const KeyedBearing b = KeyedBearingOf(doc, r, k);
  const KeyedDigits least{b.springs ? 3 : DifferenceDecimals(b.x), 2};
  auto at = [least](int a, int c) { return KeyedDigits{least.length + a, least.reaction + c}; };
  auto P = [](double v, int decimals) { return PrintedValue(v, decimals); };
  const double q = b.fromToe ? k.qToe : k.qHeel;
  auto reaction = [=](int, int c) { return least.reaction + c; };
  std::vector<PrintedPairLine> lines;
  if (!b.springs) {
    const PrintedLine w = TriangleWidthLine(r.Breadth, r.E, b.x);
    lines.push_back({[=](int a, int) { return w.fromPrinted(least.length + a); }, b.x,
                     [=](int a, int) { return least.length + a; }});
  }
  if (b.uncapped) {
    lines.push_back({[=](int a, int c) {
                       const KeyedDigits d = at(a, c);
                       return 2 * P(r.SgmV, d.reaction) / P(b.x, d.length);
                     },
                     q, reaction});
  }
  if (b.key) {
    lines.push_back({[=](int a, int c) {
                       const KeyedDigits d = at(a, c);
                       const double x = P(b.x, d.length);
                       return P(q, d.reaction) / x * (x - P(b.l, d.length));
                     },
                     k.qKey, reaction});
  }
  if (b.fromToe == b.key) {
    // l2' = x − l1 or l1' = x − l2.
    const double rest = b.fromToe ? k.back.length : k.front.length;
    lines.push_back({[=](int a, int) {
                       const int n = least.length + a;
                       return P(b.x, n) - P(b.l, n);
                     },
                     rest, [=](int a, int) { return least.length + a; }});
  }
  for (const ReactionStretch* s : {&k.front, &k.back}) {
    lines.push_back({[=](int a, int c) { return PrintedStretch(*s, at(a, c)); },
                     StretchReaction(*s), reaction});
  }
  lines.push_back(
      {[=](int a, int c) { return resistance(at(a, c)); }, value, [](int, int) { return 2; }});
  const AddedDecimals added = AddedDecimalsGiving(lines).value_or(AddedDecimals{});
  return at(added.first, added.second);
}

double PrintedKeyedResistance(const CDocument& doc, const KeyedBaseRecord& k, const KeyedDigits& d,
                              double a, double b) {
  return PrintedValue(StretchReaction(k.front), d.reaction) * a +
         PrintedValue(StretchReaction(k.back), d.reaction) * b +
         PrintedValue(doc.SijiC, 2) * PrintedValue(k.front.length, d.length);
}

double TanOfPrinted(double degrees) { return std::tan(PrintedValue(degrees, 2) * kCalcDegToRad); }

void PrnKeyedBearing(PrnFile& f, const CDocument& doc, const CAntRes& r, const KeyedBaseRecord& k,
                     const KeyedDigits& d) {
  const std::string& kN = kForceUnit;
  const double B = r.Breadth, l1 = doc.TokX, l2 = B - doc.TokX;
  const KeyedBearing b = KeyedBearingOf(doc, r, k);
  const bool fromToe = b.fromToe, key = b.key;
  const double x = b.x;
  const std::string lifts = fromToe ? "かかと" : "つま先";
  if (b.springs) {
    f.Line("地盤バネは引張に抵抗しないため、底面の" + lifts +
           "側が浮き上がり、地盤反力は接地する範囲だけに生じる。");
  } else {
    f.Line(
        "|e|=#.### (m) ≧ B/6=#.### (m) のため、底面の@側が浮き上がり、地盤反力は接地する"
        "範囲だけに生じる。",
        {std::fabs(r.E), B / 6, lifts});
  }
  f.Empty();
  f.Line("地盤反力の作用幅");
  const ReactionWidthForm form =
      b.springs ? (fromToe ? ReactionWidthForm::kLineFromToe : ReactionWidthForm::kLineFromHeel)
                : (fromToe ? ReactionWidthForm::kToeTriangle : ReactionWidthForm::kHeelTriangle);
  // A width that prints 0.000 prints, with the lengths on it, with the digits
  // that give it; so do the reactions on it.
  const std::string L = DigitMask(1, d.length), Q = DigitMask(2, d.reaction);
  PrnReactionWidth(f, form, B, r.E, x, r.dy, r.thet, L);
  if (b.uncapped) {
    // The bearing check's cap is not the reaction the base slides on.
    f.Empty();
    f.Line(std::string(fromToe ? "つま先" : "かかと") +
           "での地盤反力（滑動には、支持力の照査の上限 4ΣV/B によらず、合計が ΣV "
           "となる三角形分布をとる）");
    f.Line("　　<math>" + std::string(fromToe ? "q_1_" : "q_2_") +
               "=<box>2ΣV<over>x</box>=<box>2×" + DigitMask(3, d.reaction) + "<over>" + L +
               "</box>=" + Q + " (@/m<sup>2</sup>)</math>",
           {r.SgmV, x, fromToe ? k.qToe : k.qHeel, kN});
  }
  // Whether the reaction reaches the key's front from the edge that bears.
  if (key) {
    f.Empty();
    f.Line("突起前面位置での地盤反力");
    f.Line(std::string("　　<math>q_3_=<box>") + (fromToe ? "q_1_" : "q_2_") + "<over>x</box>･(x-" +
               (fromToe ? "l_1_" : "l_2_") + ")=<box>" + Q + "<over>" + L + "</box>×(" + L + "-" +
               ExactLengthMask(fromToe ? l1 : l2, L) + ")=" + Q + " (@/m<sup>2</sup>)</math>",
           {fromToe ? k.qToe : k.qHeel, x, x, fromToe ? l1 : l2, k.qKey, kN});
  }
  f.Empty();
  f.Line("突起前面より前方、後方の接地長");
  if (fromToe && key) {
    const std::string l = ExactLengthMask(l1, L);
    f.Line(
        "　　<math>l_1_'=l_1_=" + l + " (m)、l_2_'=x-l_1_=" + L + "-" + l + "=" + L + " (m)</math>",
        {k.front.length, x, l1, k.back.length});
  } else if (fromToe) {
    f.Line("　　<math>l_1_'=x=" + L + " (m)、l_2_'=0 (m)</math>", {k.front.length});
  } else if (key) {
    const std::string l = ExactLengthMask(l2, L);
    f.Line(
        "　　<math>l_1_'=x-l_2_=" + L + "-" + l + "=" + L + " (m)、l_2_'=l_2_=" + l + " (m)</math>",
        {x, l2, k.front.length, k.back.length});
  } else {
    f.Line("　　<math>l_1_'=0 (m)、l_2_'=x=" + L + " (m)</math>", {k.back.length});
  }
  f.Empty();
  f.Line("突起前面より前方、後方の地盤反力");
  const char* atKey = key ? "q_3_" : "0";
  StretchLine(f, "1", k.front, fromToe ? "q_1_" : "0", atKey, L, Q, r.SgmV);
  StretchLine(f, "2", k.back, atKey, fromToe ? "0" : "q_2_", L, Q, r.SgmV);
}

std::string SlideNotWorkedNote(const CDocument& doc, const CAntRes& r) {
  const SlideVariant v = SlideVariantOf(doc);
  return RoadResultantOutsideBase(v, r) && !RoadFrictionAlone(v, doc, r) ? kOutsideBaseNotComputable
                                                                         : "";
}

SlideVariant SlideVariantOf(const CDocument& doc) {
  if (doc.Tokki != 0)
    return BearsOnEffectiveWidth(doc.Guide()) ? SlideVariant::kRoadKey : SlideVariant::kKey;
  double rise = 0;
  if (GetKeisyaHeight(doc, rise)) return SlideVariant::kInclined;
  return BearsOnEffectiveWidth(doc.Guide()) ? SlideVariant::kRoad : SlideVariant::kPlain;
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

void PrnSlideCase(PrnFile& f, const CDocument& doc, int32_t i, const std::string&) {
  const std::shared_ptr<CAntRes> rp = PrnBaseResult(doc, i);
  if (!rp) return;
  const CAntRes& r = *rp;
  const double pp = doc.Pp(CaseState(doc, i) != 0 ? 1 : 0);
  const SlideVariant v = SlideVariantOf(doc);
  PrnBlockOpen(f);
  f.Empty();
  PrnCaseHeadingFixed(f, doc, i);
  PrnQuakeNote(f, doc, i);
  if (PrnBaseNotCalculated(f, doc, i, "滑動に対する検討は行っていない。")) return;
  f.Empty();
  // Nothing pushes the wall forwards. An inclined base whose ΣH is positive
  // says so once it has resolved the forces along it (CaseInclined).
  const SlideOmission omission = SlideOmissionOf(r.Fs, r.SgmH);
  const bool noForce =
      omission == SlideOmission::kSumNotPositive ||
      (omission == SlideOmission::kNoForceAlongBase && v != SlideVariant::kInclined);
  if (WallLifted(r.SgmV) && !noForce) {
    // Nothing presses the base onto the ground, so nothing resists along it.
    f.Line("　<math>&sum;V=####.##&sp;(@/m) &sp;≦&sp; 0</math>", {r.SgmV, kForceUnit});
    f.Line(std::string("　") + kStabReasonLifted);
    f.Line("　底面に滑動抵抗力が生じないため、滑動安全率は求まらない。");
  } else if (const std::string note = SlideNotWorkedNote(doc, r); !note.empty()) {
    f.Line(note);
  } else if (noForce) {
    f.Line("ΣH≦0なので、検討を省略する。");
  } else {
    switch (v) {
      case SlideVariant::kRoadKey:
      case SlideVariant::kKey:
        CaseKey(f, doc, r, v == SlideVariant::kRoadKey);
        break;
      case SlideVariant::kInclined:
        CaseInclined(f, doc, r, pp, omission != SlideOmission::kChecked);
        break;
      case SlideVariant::kRoad:
      case SlideVariant::kPlain:
        CaseFlat(f, doc, r, pp, v == SlideVariant::kRoad);
        break;
    }
  }
  PrnBlockClose(f);
}

}  // namespace norva
