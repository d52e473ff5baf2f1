#include "report/stability/prn_tentou.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/breadth_limit.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "drawing/base/report_picture.h"
#include "drawing/figures/siryokusen_figure.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

constexpr double kMm = 56.7;  // twips per millimetre

// The kind of added decimals of the line of thrust's base section on the
// check's page: its height, width and angle and d, alike (the force table's
// kinds are stability_markup.h's).
constexpr OperandDigits kThrustSection = OperandDigits::kFirst;

// Mark, verdict and the masks of the two compared numbers of a check; a check
// that cannot be made shows a blank mark and "-----". The mark is the
// relation the verdict used, the numbers print with the decimals that show it
// (those given, more where they would read equal), the verdict is the check's
// rule.
struct Judged {
  const char* mark;
  std::string verdict;
  std::string first;
  std::string second;
};

struct Compared {
  double value;
  int whole;
  int decimals;
};

Judged Judge(bool computed, bool ok, Compared a, Compared b, const RelationMarks& marks,
             const char* okText = "OK") {
  if (!computed) {
    return {"　", kReportNullText, DigitMask(a.whole, a.decimals), DigitMask(b.whole, b.decimals)};
  }
  const ShownRelation s = ShowRelation(a.value, a.decimals, b.value, b.decimals);
  return {RelationMark(s.relation, marks, "　"), ok ? okText : "OUT",
          DigitMask(a.whole, s.firstDecimals), DigitMask(b.whole, s.secondDecimals)};
}

void MethodFactor(PrnFile& f) {
  const std::string& kN = kForceUnit;
  f.Line(
      "次式のとおり、底面つま先における全抵抗モーメントと全転倒モーメントの比が所要安全率以上で"
      "あることを照査する。");
  f.Empty();
  f.Line("　<math><box>Mr<over>Mo</box>&sp;≧&sp;Fm</math>");
  f.Empty();
  f.Line("　ここに、Mr ：底面つま先における全抵抗モーメント (@･m/m)", {kN});
  f.Line("　　　　　Mo ：底面つま先における全転倒モーメント (@･m/m)", {kN});
  f.Line("　　　　　Fm ：転倒に対する安全率");
}

void MethodDistance(PrnFile& f) {
  f.Line(
      "次式のとおり、底面つま先から荷重の合力の作用位置までの距離dが許容距離L以上、かつ底面幅B"
      "以下であることを照査する。合力の作用位置が基礎外となる場合（d＞B、d＜0）はOUTとする。");
  f.Empty();
  f.Line(
      "　<math>B &sp;≧&sp; d &sp;≧&sp; L &sp;=&sp; <box>B<over>2</box> - <box>B<over>n</box>"
      "</math>");
  f.Empty();
  f.Line("　ここに、d　：底面つま先から荷重の合力の作用点までの距離 (m)");
  f.Line("　　　　　L　：許容距離 (m)");
  f.Line("　　　　　B　：底面幅 (m)");
  f.Line("　　　　　n　：許容距離の算出に用いる係数（n = 0 のときは L = B/2 とする）");
}

void MethodEccentricity(PrnFile& f) {
  f.Line("次式のとおり、合力の偏心距離eが許容偏心量以下であることを照査する。");
  f.Empty();
  f.Line("　<math>|e|&sp;≦&sp;<box>B<over>n</box></math>");
  f.Empty();
  f.Line("　ここに、e　：合力の作用点の底面中央からの偏心距離 (m)");
  f.Line("　　　　　d　：底面つま先から合力の作用点までの距離 (m)");
  f.Line("　　　　　B　：底面幅 (m)");
  f.Line("　　　　　n　：許容偏心量の算出に用いる係数");
}

void MethodThrustLine(PrnFile& f, const CDocument& doc, const std::string& folder) {
  const std::string figure = PrnCopyFigure(f, "siryokusen", folder, "siryokusen");
  // The foundation sentence is part of the line only with foundation concrete
  // (an empty "@" would leave a blank at the end of the line).
  const std::string aim =
      "　示力線位置X<sub>h</sub>がブロック底版で、擁壁断面の中央1/3の外側の位置X' (ミドルサード)"
      "より内側であることを照査する。ただし、示力線位置X<sub>h</sub>は擁壁天端の中心位置から、"
      "擁壁底面位置での合力の作用位置までの距離とする。";
  f.Line(doc.nBlkFound == 0 ? aim + "また、基礎コンクリート部は考慮しない。" : aim);
  PrnImage(f, figure, 100);
  f.Empty();
  f.Line("安定条件");
  f.Line("　　<math>X'&sp;≧&sp;X<sub>h</sub></math>");
  f.Empty();
  f.Line("ミドルサード位置");
  f.Line("　　<math>X'&sp;=&sp;H･cotθ_0_＋<box>b･cosecθ_0_<over>6</box></math>");
  f.Empty();
  f.Line("ブロック積みの限界高さはX'=X<sub>h</sub>となる擁壁高 H を収束計算により算出する。");
}

// The word of the check's verdict, the one every display gives.
std::string VerdictWord(bool ok) { return ok ? "OK" : "OUT"; }

// "（合力の作用位置が基礎外）" after the numbers of a check that its resultant
// off the base fails; empty otherwise.
std::string OffBaseNote(const TentouJudgement& t) {
  return t.offBase ? std::string("　（") + kOffBaseWords + "）" : std::string();
}

// d as the force sums print it, beside the base it leaves.
void OffBaseDistance(PrnFile& f, const CAntRes& r, const std::string& tail) {
  if (ResultantSide(r.D, r.Breadth) == BaseSide::kBeyondToe) {
    const Judged d = Judge(true, false, {r.D, 2, 3}, {0.0, 1, 0}, kAtLeastMarks);
    f.Line("　　<math>d=" + d.first + "&sp;(m) ＜ 0" + tail + "</math>", {r.D});
    return;
  }
  const Judged d = Judge(true, false, {r.D, 2, 3}, {r.Breadth, 2, 3}, kAtMostMarks);
  f.Line("　　<math>d=" + d.first + "&sp;(m) @ B=" + d.second + "&sp;(m)" + tail + "</math>",
         {r.D, d.mark, r.Breadth});
}

// Nothing turns the wall over its toe: why no factor is printed; on the
// base it stands, off the base d against the base it leaves.
void CaseNoMoment(PrnFile& f, const CAntRes& r, const TentouJudgement& t) {
  f.Empty();
  f.Line(std::string("　　") + kNoOverturningMoment);
  if (t.offBase) {
    OffBaseDistance(f, r, OffBaseNote(t) + "　　→　" + VerdictWord(t.ok));
    return;
  }
  f.Line(std::string("　　") + kNoOverturningMomentStable + "　　→　" + VerdictWord(t.ok));
}

// Both moments turn the wall over its toe: why no factor is printed, and d
// in front of the toe.
void CaseNoResistingMoment(PrnFile& f, const CAntRes& r, const TentouJudgement& t) {
  f.Empty();
  f.Line(std::string("　　") + kNoResistingMoment);
  OffBaseDistance(f, r, OffBaseNote(t) + "　　→　" + VerdictWord(t.ok));
}

// Fm with three decimals, Fma with two.
Judged JudgeFactor(const CAntRes& r, bool ok) {
  return Judge(IsComputedResult(r.Fm) && IsComputedResult(r.Fma), ok, {r.Fm, 2, 3}, {r.Fma, 2, 2},
               kAtLeastMarks);
}

// F_m = ΣMr／ΣMo with the moments as the force table's Σ row prints them.
PrintedFormula FactorFormula(const CAntRes& r, const std::string& mask, SumColumns columns = {}) {
  return {"<box>####.##<over>####.##</box>",
          {ColumnOperand(r.SgmMr, kTableMoment, columns.m1),
           ColumnOperand(r.SgmMo, kTableMoment, columns.m2)},
          {r.Fm, mask}};
}

// `added`: the decimals of the force table (ForceSumDecimals), whose Σ row the
// line prints again as its columns print it (`columns`); where they cannot
// give Fm, the words why.
void CaseFactor(PrnFile& f, const CAntRes& r, const TentouJudgement& t, AddedDecimals added,
                SumColumns columns) {
  if (t.noMoment) return CaseNoMoment(f, r, t);
  if (t.noResistingMoment) return CaseNoResistingMoment(f, r, t);
  const Judged j = JudgeFactor(r, t.ok);
  const PrintedFormula fm = FactorFormula(r, j.first, columns);
  f.Empty();
  f.Line("　　<math>F_m_=<box>&sum;M_r_<over>&sum;M_o_</box>=" + fm.Text(added) + "=" +
             fm.ResultMask() + "&nbsp;@&nbsp;" + j.second + OffBaseNote(t) + "　　→　@</math>" +
             CannotShowNote(fm, added),
         fm.Values({j.mark, r.Fma, j.verdict}));
  // The factor passes, the place of the resultant does not.
  if (t.offBase) OffBaseDistance(f, r, "");
}

// A printed operand right-aligned as a "#" mask of `width` would print it
// (" 6", " 1.800"), as the report's other formulas align their numbers.
std::string Aligned(const std::string& text, size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// B and n of a limit as the formulas print them.
std::string BreadthShown(const PrintedBreadthLimit& p) {
  return Aligned(p.breadth, static_cast<size_t>(3 + p.breadthDecimals));
}
std::string DivisorShown(const PrintedBreadthLimit& p) { return Aligned(p.divisor, 2); }

// A resultant beyond the heel: d against the base width, and why.
void CaseDistanceBeyondHeel(PrnFile& f, const CAntRes& r, const TentouJudgement& t) {
  const Judged j = Judge(true, t.ok, {t.value, 2, 3}, {t.bound, 2, 3}, kAtMostMarks);
  f.Empty();
  f.Line("　<math>d=" + j.first + "&sp;(m) @ B=" + j.second + "&sp;(m)" + OffBaseNote(t) +
             "　　→　@</math>",
         {r.D, j.mark, t.bound, j.verdict});
}

void CaseDistance(PrnFile& f, const CKajyuCase* k, const CAntRes& r, const TentouJudgement& t) {
  if (t.against == TentouBound::kBreadth) return CaseDistanceBeyondHeel(f, r, t);
  const double L = t.bound;
  const Judged j = Judge(IsComputedResult(r.D) && IsComputedResult(L), t.ok, {r.D, 2, 3}, {L, 2, 3},
                         kAtLeastMarks);
  const PrintedBreadthLimit p = PrintBreadthLimit(BreadthLimitForm::kDistance, r.Breadth,
                                                  k ? k->Ea : kNullBox, L, MaskDecimals(j.second));
  // L = B/2 - B/n with its values; B/2 alone where n is 0.
  std::string limit = "L=<box>B<over>2</box>";
  if (!p.operands || !p.divisor.empty()) limit += "-<box>B<over>n</box>";
  if (p.operands) {
    limit += "=<box>" + BreadthShown(p) + "<over>2</box>";
    if (!p.divisor.empty()) {
      const std::string b = p.breadth[0] == '-' ? AfterOperator(p.breadth) : BreadthShown(p);
      limit += "-<box>" + b + "<over>" + DivisorShown(p) + "</box>";
    }
  }
  f.Empty();
  f.Line("　<math>d=" + j.first + "&sp;(m) @ " + limit + "=" + j.second + "&sp;(m)" +
             OffBaseNote(t) + "　　→　@</math>",
         {r.D, j.mark, L, j.verdict});
}

// |e| against its limit: e with `decimals` (3, or more where the case's
// other pages print it so), more where they would read equal to the limit.
Judged JudgeEccentricity(const CAntRes& r, const TentouJudgement& t, int decimals) {
  const char* okText = t.heelSide ? kHeelSideOverturningOk : "OK";
  Judged j = Judge(EccentricityPosition(r.E, r.Ea) != EccentricitySide::kNotComputed, t.ok,
                   {t.value, 2, std::max(decimals, 3)}, {t.bound, 2, 3}, kAtMostMarks, okText);
  // At the case's decimals e prints as its other pages print it.
  if (MaskDecimals(j.first) == decimals) j.first = EccentricityMask(2, decimals);
  return j;
}

void CaseEccentricity(PrnFile& f, const CKajyuCase* k, const CAntRes& r, const TentouJudgement& t,
                      int decimals) {
  const double absE = t.value;
  const Judged j = JudgeEccentricity(r, t, decimals);
  f.Empty();
  if (t.against == TentouBound::kHalfBreadth) {
    // Beyond the heel and off the base, which a masonry face does not pass.
    f.Line("　<math>|e|=" + j.first + "&sp;(m) @ <box>B<over>2</box>=" + j.second + "&sp;(m)" +
               OffBaseNote(t) + "　　→　@</math>",
           {absE, j.mark, t.bound, j.verdict});
    return;
  }
  const PrintedBreadthLimit p =
      PrintBreadthLimit(BreadthLimitForm::kEccentricity, r.Breadth, k ? k->Ea : kNullBox, r.Ea,
                        MaskDecimals(j.second));
  if (!p.operands || p.divisor.empty()) {
    // No eccentricity is allowed (n = 0): 0, not B over 0; or B/n has no
    // values to print.
    f.Line("　<math>|e|=" + j.first + "&sp;(m) @ " + j.second + "&sp;(m)　　→　@</math>",
           {absE, j.mark, r.Ea, j.verdict});
    return;
  }
  f.Line("　<math>|e|=" + j.first + "&sp;(m) @ <box>B<over>@</box>=<box>@<over>@</box>=" +
             j.second + "&sp;(m)　　→　@</math>",
         {absE, j.mark, DivisorShown(p), BreadthShown(p), DivisorShown(p), r.Ea, j.verdict});
}

void CaseThrustLine(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder,
                    const KutaiOutline& thrust, const CAntRes& r, bool ok) {
  if (!r.ThrustLine.stored) {
    // No line to draw and no base section to set out; the run said why.
    f.Empty();
    f.Line(std::string(kThrustLineNotFormed) + "、示力線法による検討は行っていない。");
    return;
  }
  // The figure and its point file show the line the check stored.
  const std::string base = SiryokusenFileBase(folder, i);
  ReportPicture picture(kSiryokusenReportWidthMm * kMm, kSiryokusenReportHeightMm * kMm);
  std::string why;
  if (!DrawStoredSiryokusen(doc, thrust, r, picture.Draw(), false, base + ".DAT", &why)) {
    throw ReportError("帳票の図のファイルを作成できません。\n" + base + ".DAT" +
                      (why.empty() ? "" : "\n(" + why + ")"));
  }
  const std::string path =
      PrnSaveFigure(picture, folder, std::filesystem::path(base).filename().string());

  const bool computed = IsComputedResult(r.Xh) && IsComputedResult(r.Xd);
  // Printed as X' against Xh.
  const Judged j = Judge(computed, ok, {r.Xd, 2, 3}, {r.Xh, 2, 3}, kAtLeastMarks);
  // The check's own base section and resultant.
  const ThrustLineRecord& t = r.ThrustLine;
  const double deg = t.theta0Rad * kCalcRadToDeg;
  const double H = t.H, b = t.b, d = t.d;

  f.Empty();
  f.Line("荷重の偏心位置より示力線位置を求めた。");
  PrnImage(f, path, 70);
  f.Empty();
  f.Line("示力線位置");
  // The lengths and the angle with the decimals that give Xh and X' from
  // them (a difference of two lengths 0.1 m apart, off its last digit).
  const std::string terms = "#.###×cot(##.##)＋<box>#.###×cosec(##.##)<over>";
  const FormulaOperand h{H, kThrustSection}, angle{deg, kThrustSection}, width{b, kThrustSection};
  const FormulaGroup x = {
      PrintedFormula(terms + "2</box>-##.###", {h, angle, width, angle, {d, kThrustSection}},
                     {r.Xh, "##.###"}),
      PrintedFormula(terms + "6</box>", {h, angle, width, angle}, {r.Xd, "#.###"})};
  const AddedDecimals e = FormulaDecimalsOr(x);
  f.Line("　　<math>X<sub>h</sub>=H･cotθ_0_+<box>b･cosecθ_0_<over>2</box>-d</math>");
  f.Empty();
  f.Line("　　   <math>=" + x[0].Text(e) + "=" + x[0].ResultMask() + " (m)</math>", x[0].Values());
  f.Empty();
  f.Line("ミドルサード位置");
  f.Line("　　<math>X'=H･cotθ_0_＋<box>b･cosecθ_0_<over>6</box></math>");
  f.Empty();
  f.Line("　　  <math>=" + x[1].Text(e) + "=" + x[1].ResultMask() + " (m)</math>", x[1].Values());
  f.Empty();
  f.Line("以上より、");
  f.Empty();
  if (WallLifted(r.SgmV)) {
    // A line of thrust has no force table of the base: its ΣV its own.
    PrnLiftedCheck(f, r, ok, -1);
  } else {
    f.Line("　　X'=" + j.first + " @ X<sub>h</sub>=" + j.second + "　　→　@",
           {r.Xd, j.mark, r.Xh, j.verdict});
  }
  f.Empty();
  f.Line(
      "X<sub>h</sub>=X'となるように擁壁高さを変化させ収束計算を行った結果、限界高さH<sub>A</sub>"
      "は下の通りとなる。");
  f.Empty();
  if (r.Ha == kNullBox && computed) {
    // Which way the search went from the wall's height.
    f.Line(
        r.ThrustLine.haRising
            ? "　　限界高さ H<sub>A</sub> = 擁壁高さを増加させて計算してもOUTになる高さが見つから"
              "ない。"
            : "　　限界高さ H<sub>A</sub> = 擁壁高さを減少させて計算してもOKになる高さが見つから"
              "ない。");
    // The search stopped at a trial height it could not calculate.
    if (!r.ThrustLine.haReason.empty()) {
      f.Line("　　擁壁高さ ##.### (m) の試算が計算できないため、探索を打ち切った。",
             {r.ThrustLine.haTrialH});
      f.Line("　　@", {r.ThrustLine.haReason});
    }
  } else {
    f.Line("　　限界高さ H<sub>A</sub> = ##.### (m)", {r.Ha});
  }
}

// Whether a case of wall part `part` fails its check for the resultant off
// the base alone (offBase), or has no factor for want of a moment
// (noMoment).
bool AnyCase(const CDocument& doc, int16_t part, bool TentouJudgement::*which) {
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
    if (r && DecidedTentou(doc, part, i, *r).*which) return true;
  }
  return false;
}

}  // namespace

ResultCheck OverturningResultCheck(const CDocument& doc, int16_t part) {
  switch (TentouCheckOf(doc, part)) {
    case TentouCheck::kThrustLine:
    case TentouCheck::kNotMade:
      return ResultCheck::kThrustLine;
    case TentouCheck::kFactor:
    case TentouCheck::kDistance:
    case TentouCheck::kEccentricity:
      break;
  }
  return ResultCheck::kOverturning;
}

std::optional<PrintedFormula> OverturningFactorOf(const CDocument& doc, int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!r || TentouCheckOf(doc, part) != TentouCheck::kFactor || WallLifted(r->SgmV) ||
      PrnCaseNotCalculated(doc, part, i)) {
    return std::nullopt;
  }
  const TentouJudgement t = DecidedTentou(doc, part, i, *r);
  if (t.noMoment || t.noResistingMoment) return std::nullopt;
  return FactorFormula(*r, JudgeFactor(*r, t.ok).first);
}

int EccentricityCheckDecimals(const CDocument& doc, int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!r || TentouCheckOf(doc, part) != TentouCheck::kEccentricity || WallLifted(r->SgmV) ||
      PrnCaseNotCalculated(doc, part, i)) {
    return 3;
  }
  return MaskDecimals(JudgeEccentricity(*r, DecidedTentou(doc, part, i, *r), 3).first);
}

void PrnLiftedCheck(PrnFile& f, const CAntRes& r, bool ok, int sumV) {
  f.Line("　<math>&sum;V=" + SumOn(r.SgmV, sumV, "####.##", OperandDigits::kFixed).mask +
             "&sp;(@/m) &sp;≦&sp; 0　　→　" + VerdictWord(ok) + "</math>",
         {r.SgmV, kForceUnit});
  f.Line(std::string("　") + kStabReasonLifted);
}

void PrnTentou(PrnFile& f, const CDocument& doc, const std::string& folder, int16_t part) {
  const TentouCheck check = TentouCheckOf(doc, part);
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 1, "安定計算");
  PrnHeading(f, doc, 2,
             OverturningResultCheck(doc, part) == ResultCheck::kThrustLine ? "示力線法による検討"
                                                                           : "転倒に対する検討");
  if (check == TentouCheck::kNotMade) {
    f.Empty();
    f.Line(kThrustLineUpperOnly);
    PrnBlockClose(f);
    return;
  }
  PrnHeading(f, doc, 3, "検討方法");
  switch (check) {
    case TentouCheck::kFactor:
      MethodFactor(f);
      break;
    case TentouCheck::kDistance:
      MethodDistance(f);
      break;
    case TentouCheck::kEccentricity:
      MethodEccentricity(f);
      break;
    case TentouCheck::kThrustLine:
      MethodThrustLine(f, doc, folder);
      break;
    case TentouCheck::kNotMade:
      break;
  }
  if (check == TentouCheck::kFactor && AnyCase(doc, part, &TentouJudgement::noMoment)) {
    // Mr / Mo bounds nothing where Mo is not positive.
    f.Empty();
    f.Line(
        "ただし、Mo≦0となる場合は、つま先まわりに擁壁を転倒させるモーメントが作用しないため、"
        "転倒に対して安定するものとする。");
  }
  if (check != TentouCheck::kDistance && AnyCase(doc, part, &TentouJudgement::offBase)) {
    // The factor, or beyond the heel a masonry face's eccentricity, passes a
    // resultant that the base does not hold.
    f.Empty();
    f.Line(
        "ただし、合力の作用位置が基礎外となる場合（底面つま先から合力の作用位置までの距離 d が "
        "d＞B、"
        "d＜0）はOUTとする。");
  }
  PrnBlockClose(f);
}

void PrnTentouCase(PrnFile& f, const CDocument& doc, int32_t i, const std::string& folder,
                   int16_t part) {
  PrnTentouCase(f, doc, i, ChapterReportInput(doc, folder, part));
}

void PrnTentouCase(PrnFile& f, const CDocument& doc, int32_t i, const ChapterInput& in) {
  const std::string& folder = in.folder;
  const int16_t part = in.part;
  const std::shared_ptr<CAntRes> rp = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!rp) return;
  const CAntRes& r = *rp;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const TentouCheck check = TentouCheckOf(doc, part);
  // The method's line said why.
  if (check == TentouCheck::kNotMade) return;
  PrnBlockOpen(f);
  f.Empty();
  PrnCaseHeadingFixed(f, doc, i);
  PrnQuakeNote(f, doc, i);
  if (const std::optional<std::string> why = PrnCaseNotCalculated(doc, part, i)) {
    f.Empty();
    PrnNotCalculatedLine(f, "", *why,
                         check == TentouCheck::kThrustLine ? "示力線法による検討は行っていない。"
                                                           : "転倒に対する検討は行っていない。");
    PrnBlockClose(f);
    return;
  }
  // The page prints the check's one verdict, and words what it says.
  const TentouJudgement t = DecidedTentou(doc, part, i, r);
  if (check != TentouCheck::kThrustLine && t.lifted) {
    f.Empty();
    PrnLiftedCheck(f, r, t.ok, CaseSumDecimals(doc, in.outline, part, i).V);
    PrnBlockClose(f);
    return;
  }
  switch (check) {
    case TentouCheck::kFactor: {
      const AddedDecimals e = ForceSumDecimals(doc, in.outline, part, i);
      CaseFactor(f, r, t, e, ForceSumColumns(doc, in.outline, part, i, e));
      break;
    }
    case TentouCheck::kDistance:
      CaseDistance(f, k.get(), r, t);
      break;
    case TentouCheck::kEccentricity:
      CaseEccentricity(f, k.get(), r, t,
                       PrnEccentricityDecimals(doc, IsMixed(doc.Wall()) ? part : 0, i));
      break;
    case TentouCheck::kThrustLine:
      CaseThrustLine(f, doc, i, folder, in.thrustLineOutline, r, t.ok);
      break;
    case TentouCheck::kNotMade:
      break;
  }
  PrnBlockClose(f);
}

}  // namespace norva
