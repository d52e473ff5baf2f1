#include "report/bearing/prn_jiban.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/stability/check_verdict.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/wall_rules.h"
#include "report/bearing/no_value_causes.h"
#include "report/bearing/prn_jiban_bane.h"
#include "report/bearing/prn_jiban_common.h"
#include "report/bearing/prn_siji_common.h"
#include "report/bearing/siji_blocks.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/formula/formula_digits.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

constexpr const char* kTrapezoidFormula =
    "　　<math><box><box>q_max_<atop>q_min_</box><right>}</box>&sp;=<box>&sum;V<over>B</box>･"
    "<box>(<left>1±<box>6|e|<over>B</box><right>)</box> &sp; ≦ &sp; q_a_</math>";

void MethodUniform(PrnFile& f, bool road) {
  f.Line(
      "地盤反力度は次式により算出し、地盤反力度が許容地盤反力度を越えないことを照査する。ただし、"
      "荷重による偏心は考慮しない。");
  f.Empty();
  f.Line(road ? "　　<math>q_max_&sp;=<box>1.2 &sum;V<over>B</box> &sp; ≦ &sp; q_a_</math>"
              : "　　<math>q_max_&sp;=<box>&sum;V<over>B</box> &sp; ≦ &sp; q_a_</math>");
}

void MethodMiddleThird(PrnFile& f, bool residential) {
  f.Line(
      "地盤反力は以下の式により算出し、最大地盤反力度が許容地盤反力度を越えないことを照査する。");
  f.Empty();
  f.Line("a) 荷重合力の作用点が底面中央の底面幅1/3(ミドルサード)の中にある場合");
  f.Empty();
  f.Line(kTrapezoidFormula);
  f.Empty();
  if (residential) {
    f.Line("b) 荷重合力の作用点が底面中央の底面幅2/3の中にある場合");
    f.Line("    (かつ底面中央の底面幅1/3(ミドルサード)の外にある場合)");
  } else {
    f.Line("b) 荷重合力の作用点が底面幅1/3(ミドルサード)の外にある場合");
  }
  f.Empty();
  f.Line("　　<math>q_max_=<box>2&sum;V<over>3d</box> &sp; ≦ &sp; q_a_</math>");
  if (!residential) return;
  f.Empty();
  f.Line("c) 荷重合力の作用点が底面内にあり、かつ底面中央の底面幅2/3の外にある場合");
  f.Empty();
  f.Line("　　<math>q_max_=<box>4&sum;V<over>B</box> &sp; ≦ &sp; q_a_</math>");
}

// One q_max line: "q_max = " + `head` (the fraction in symbols, with its
// equals sign), then in numbers q_max = a･ΣV / (b･denominator)
// (PrnQmaxFormula: `a` and `b` the factors' texts, "" for 1; ΣV as its force
// table prints it), `sep`, the reaction against qa and the verdict;
// `unitGap` stands before the reaction's unit.
struct QmaxForm {
  double denominator;
  const char* head;
  const char* a;
  const char* b;
  const char* sep;
  const char* unitGap;
};
// The q_max line of each form that has one: ΣV/B and 1.2ΣV/B of a uniform
// reaction, 4ΣV/B, and 2ΣV over three times the width a triangle bears on.
std::optional<QmaxForm> QmaxFormOf(const CAntRes& r, JibanForm form) {
  switch (form) {
    case JibanForm::kUniform:
      return QmaxForm{r.Breadth, "<box>&sum;V<over>B</box> &sp;=&sp; ", "", "", " &sp;=&sp; ",
                      " &sp;"};
    case JibanForm::kUniformRoad:
      return QmaxForm{
          r.Breadth, "<box>1.2 &sum;V<over>B</box> &sp;=&sp; ", "1.2×", "", " &sp;=&sp; ", " &sp;"};
    case JibanForm::kFourV:
      return QmaxForm{r.Breadth, "<box>4&sum;V<over>B</box> &sp;=&sp; ", "4×", "", " &sp;=&sp; ",
                      " "};
    case JibanForm::kToeTriangle:
      return QmaxForm{r.D, "<box>2&sum;V<over>3d</box> &sp;=&sp; ", "2×", "3×", " &sp;=&sp; ", " "};
    case JibanForm::kHeelTriangle:
      return QmaxForm{
          r.Breadth - r.D, "<box>2&sum;V<over>3(B-d)</box>&sp;=&sp;", "2×", "3×", " = ", " "};
    case JibanForm::kNotWorked:
    case JibanForm::kSpring:
    case JibanForm::kOutside:
    case JibanForm::kLifted:
    case JibanForm::kEffectiveWidth:
    case JibanForm::kBackFace:
    case JibanForm::kTrapezoid:
      break;
  }
  return std::nullopt;
}

PrintedFormula QmaxFormulaOf(const CAntRes& r, const SumOperand& sumV, const PrnJudged& j,
                             const QmaxForm& q) {
  return PrnQmaxFormula(q.a, sumV, std::string(q.b) + "#.###", q.denominator, r.Qmax,
                        j.ValueMask("##.##"));
}

void QmaxLine(PrnFile& f, const CAntRes& r, const SumOperand& sumV, double qa,
              const CheckDecision& d, const QmaxForm& q) {
  const std::string& kN = kForceUnit;
  const PrnJudged j = PrnJudgeReaction(r.Qmax, r.Qmin, qa, d.verdict);
  const PrintedFormula qmax = QmaxFormulaOf(r, sumV, j, q);
  const AddedDecimals e = FormulaDecimalsOr({qmax});
  f.Line(std::string("<math>q_max_&sp;=&sp;") + q.head + qmax.Text(e) + q.sep + qmax.ResultMask() +
             q.unitGap + "(@/m^2^) &sp;@&sp; q_a_=" + j.LimitMask("#.##") +
             " &sp;(@/m^2^)　→　@</math>" + CannotShowNote(qmax, e),
         qmax.Values({kN, j.mark, qa, kN, j.word}));
}

// The pair q_max, q_min = ΣV/B･(1 ± 6|e|/B) in numbers: ΣV as its force
// table prints it (`sumV`), B and |e| with the decimals that give the pair
// from themselves, or |e| with `eDecimals` (the case's, 0 or more).
ReactionPair TrapezoidLinesOf(const CAntRes& r, const SumOperand& sumV, const PrnJudged& j,
                              int eDecimals) {
  // |e|, as the stem lines print |M|: the upper sign then gives qmax on either
  // side of the centre.
  const double absE = IsComputedResult(r.E) ? std::fabs(r.E) : r.E;
  const bool pinned = eDecimals >= 0;
  const FormulaOperand width(r.Breadth, kGroundReactionInput),
      ecc(absE, pinned ? OperandDigits::kFixed : kGroundReactionInput);
  const std::string eMask = pinned ? EccentricityMask(1, eDecimals) : "#.###";
  ReactionPair l;
  for (const int sign : {1, -1}) {
    l.pair.emplace_back("<box>" + sumV.mask + "<over>#.###</box>×<box>(<left>1±<box>6×" + eMask +
                            "<over>#.###</box><right>)</box>",
                        std::vector<FormulaOperand>{sumV.operand, width, ecc, width},
                        FormulaResult{sign > 0 ? r.Qmax : r.Qmin, j.ValueMask("##.##")},
                        FormulaReading{.plusMinus = sign});
  }
  l.e = FormulaDecimalsOr(l.pair);
  return l;
}

void CaseTrapezoid(PrnFile& f, const CAntRes& r, const SumOperand& sumV, double qa,
                   const CheckDecision& d, int eDecimals) {
  const std::string& kN = kForceUnit;
  const PrnJudged j = PrnJudgeReaction(r.Qmax, r.Qmin, qa, d.verdict);
  const ReactionPair l = PrintedReactionPair(TrapezoidLinesOf, r, sumV, j, "##.##", eDecimals);
  const FormulaGroup& pair = l.pair;
  const AddedDecimals e = l.e;
  f.Line(
      "<math><box><box>q_max_<atop>q_min_</box><right>}</box>&sp;=&sp; <box>&sum;V<over>B</box>･"
      "<box>(<left>1±<box>6|e|<over>B</box><right>)</box> &sp;=&sp; " +
          pair[0].Text(e) + "</math>",
      pair[0].OperandValues());
  f.Line("<math>　　　=&sp; <box>{<left><box>" + pair[0].ResultMask() + " &sp;(@/m^2^)<atop>" +
             pair[1].ResultMask() +
             " &sp;(@/m^2^)</box></box> &sp;@&sp; q_a_=" + j.LimitMask("#.##") +
             " &sp;(@/m^2^)　→　@</math>" + CannotShowNote(pair[0], e) + CannotShowNote(pair[1], e),
         {r.Qmax, kN, r.Qmin, kN, j.mark, qa, kN, j.word});
}

void CaseQmin(PrnFile& f) {
  f.Empty();
  f.Line("<math>q_min_&sp;=&sp;0.00&sp;(@/m^2^)</math>", {kForceUnit});
}

// A q_max form (QmaxFormOf): a triangle's edge said first, q_min 0 after a
// triangle and 4ΣV/B.
void CaseQmax(PrnFile& f, const CAntRes& r, const SumOperand& sumV, double qa,
              const CheckDecision& d, JibanForm form) {
  const bool triangle = form == JibanForm::kToeTriangle || form == JibanForm::kHeelTriangle;
  if (triangle) PrnAtBaseEdge(f, "", r.E, r.Breadth);
  QmaxLine(f, r, sumV, qa, d, *QmaxFormOf(r, form));
  if (triangle || form == JibanForm::kFourV) CaseQmin(f);
}

// Whether the stability chapter prints the ground reaction of its cases by
// this section (PrnAntei's choice of bearing sections).
bool PrintsReaction(const CDocument& doc) {
  if (LeaningUnderRoad(doc.Wall(), doc.Guide())) return false;
  return doc.Bearing() == BearingInput::kAllowableEntered || !BearsOnEffectiveWidth(doc.Guide());
}

}  // namespace

void PrnEnteredQa(PrnFile& f, const CDocument& doc, const CAntRes& r, int32_t i,
                  CheckDecision::Kind verdict) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  if (!k || doc.Bearing() != BearingInput::kAllowableEntered ||
      JudgesBearingByFactor(doc.Guide()) || !IsComputedResult(doc.Qa))
    return;
  const double qa = AllowableReaction(doc, k.get(), r.Qa);
  if (!IsComputedResult(qa)) return;
  // q_a as the check line prints it; the factor as the conditions print it.
  const PrnJudged j = PrnJudgeReaction(r.Qmax, r.Qmin, qa, verdict);
  const FormulaResult result{qa, j.LimitMask("#.##")};
  const FormulaOperand entered(doc.Qa, OperandDigits::kFirst);
  const double factor = AppliedBearingFactor(doc, *k);
  const PrintedFormula line =
      EnteredQaTakesPremium(doc)
          ? PrintedFormula("#.##×#.##", {factor, entered}, result)
          : PrintedFormula("<box>3<over>" + SijiFactorMask(factor) + "</box>×#.##",
                           {factor, entered}, result);
  f.Empty();
  const FormulaLine l =
      LineOf(line, "<math>q_a_&sp;=&sp;", " &sp;(@/m^2^)</math>", {kForceUnit}, " &sp;=&sp; ");
  f.Line(l.text, l.values);
}

void PrnJibanHanryoku(PrnFile& f, const CDocument& doc, const std::string& folder) {
  const WallKind wt = doc.Wall();
  const Guideline s = doc.Guide();
  PrnPageBreak(f);
  PrnBlockOpen(f);
  f.Empty();
  PrnHeading(f, doc, 2, "地盤支持に対する検討");
  PrnHeading(f, doc, 3, "計算方法");
  if (BlockBearsUniformly(wt, s)) {
    MethodUniform(f, false);
  } else if (BlockUnderRoad(wt, s)) {
    MethodUniform(f, true);
  } else if (SpringGround(s)) {
    PrnJibanBane(f, folder);
  } else {
    MethodMiddleThird(f, FourVReaction(s));
  }
  PrnBlockClose(f);
  if (ChecksBearingCapacity(s) || doc.Bearing() == BearingInput::kAllowableEntered) return;
  // The guideline's own derivation of the allowable reaction.
  void (*derivation)(PrnFile&, const CDocument&) = nullptr;
  switch (s) {
    case Guideline::kCanals:
      derivation = PrnSijiCanal;
      break;
    case Guideline::kFarmRoads:
    case Guideline::kResidentialLand:
      derivation = PrnSijiTakuchiNoudou;
      break;
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      // The capacity is checked on its own (above).
      break;
  }
  if (derivation == nullptr) return;
  PrnBlockOpen(f);
  f.Empty();
  f.Line("許容地盤反力度は以下の式により算出する。");
  f.Empty();
  derivation(f, doc);
}

JibanForm PrintedForm(const CDocument& doc, const CAntRes& r, const CheckDecision& d) {
  if (SpringGround(doc.Guide())) return JibanForm::kSpring;
  if (d.Has(CheckReason::kLifted)) return JibanForm::kLifted;
  return r.Base.reaction;
}

void PrnJibanHanryokuCase(PrnFile& f, const CDocument& doc, int32_t i) {
  PrnJibanHanryokuCase(f, doc, MakeKutaiOutline(doc, 0), i);
}

void PrnJibanHanryokuCase(PrnFile& f, const CDocument& doc, const KutaiOutline& p, int32_t i) {
  const std::shared_ptr<CAntRes> rp = PrnBaseResult(doc, i);
  if (!rp) return;
  const CAntRes& r = *rp;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const double qa = AllowableReaction(doc, k.get(), r.Qa);
  // The page prints the check's one verdict.
  const auto verdictPart = static_cast<int16_t>(GroundPart(doc.Wall()));
  const CheckDecision d = DecideCheck(doc, verdictPart, i, r, ResultCheck::kReaction);
  const JibanForm form = PrintedForm(doc, r, d);
  // ΣV as the case's force table prints it.
  const CaseSums sums = CaseSumDecimals(doc, p, verdictPart, i);
  const SumOperand sumV = SumOn(r.SgmV, sums.V, "##.##", kGroundReactionInput);

  PrnBlockOpen(f);
  f.Empty();
  PrnCaseHeadingFixed(f, doc, i);
  PrnQuakeNote(f, doc, i);
  // A case without its force sums has no reaction to work out: the spring
  // model's table would hold no number, and its base no width.
  if (PrnBaseNotCalculated(f, doc, i,
                           form == JibanForm::kSpring ? "地盤反力は計算していない。"
                                                      : "地盤支持に対する検討は行っていない。"))
    return;
  f.Empty();
  switch (form) {
    case JibanForm::kSpring:
      // The spring model closes the case's block itself.
      PrnJibanBaneCase(f, doc, p, r, CaseState(doc, i),
                       CheckVerdictOf(doc, verdictPart, i, r, ResultCheck::kBearing), sums);
      return;
    case JibanForm::kOutside:
      f.Line(OutsideBaseLine(doc, i, ResultCheck::kReaction));
      // The q_a the summary prints beside it, derived as for any case.
      if (!IsComputedResult(qa)) {
        PrnBlockClose(f);
        return;
      }
      break;
    case JibanForm::kLifted:
      PrnLiftedCheck(f, r, d.Passes(), sums.V);
      PrnBlockClose(f);
      return;
    case JibanForm::kUniform:
    case JibanForm::kUniformRoad:
    case JibanForm::kFourV:
    case JibanForm::kToeTriangle:
    case JibanForm::kHeelTriangle:
      CaseQmax(f, r, sumV, qa, d, form);
      break;
    case JibanForm::kTrapezoid:
    case JibanForm::kNotWorked:
      // No form worked out: the trapezoid's lines with no value.
      CaseTrapezoid(f, r, sumV, qa, d, PrnEccentricityDecimals(doc, verdictPart, i));
      break;
    case JibanForm::kEffectiveWidth:
    case JibanForm::kBackFace:
      // Their own sections (the allowable on B', the leaning wall's) print
      // them; this one is not written for them.
      break;
  }
  PrnEnteredQa(f, doc, r, i, d.verdict);
  // The case's allowable by the guideline's own derivation.
  switch (doc.Guide()) {
    case Guideline::kCanals:
      // Under canals the allowable of a wall bearing with its load inclined
      // stays in the case's block (a block wall's is the method's, θ = 0).
      if (!StandsOnBlockFooting(doc.Wall()) && doc.Bearing() == BearingInput::kFromGround)
        PrnSijiCase(f, doc, i);
      PrnBlockClose(f);
      return;
    case Guideline::kResidentialLand:
    case Guideline::kFarmRoads:
      PrnBlockClose(f);
      if (doc.Bearing() != BearingInput::kAllowableEntered) PrnSijiCase(f, doc, i);
      return;
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      break;
  }
  PrnBlockClose(f);
}

SumsNeed ReactionSumsNeed(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = PrnBaseResult(doc, i);
  if (!r || !PrintsReaction(doc) || PrnCaseNotCalculated(doc, GroundPart(doc.Wall()), i)) return {};
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const double qa = AllowableReaction(doc, k.get(), r->Qa);
  const CheckDecision d =
      DecideCheck(doc, static_cast<int16_t>(GroundPart(doc.Wall())), i, *r, ResultCheck::kReaction);
  const JibanForm form = PrintedForm(doc, *r, d);
  const PrnJudged j = PrnJudgeReaction(r->Qmax, r->Qmin, qa, d.verdict);
  // The lines as the page prints them beside ΣV of n decimals.
  auto sumV = [&](int n) { return SumOn(r->SgmV, n, "##.##", kGroundReactionInput); };
  if (const std::optional<QmaxForm> q = QmaxFormOf(*r, form)) {
    return SumsNeed::Alike(SumNeedOf([&](int n) {
                             const PrintedFormula qmax = QmaxFormulaOf(*r, sumV(n), j, *q);
                             return qmax.Gives(FormulaDecimalsOr({qmax}));
                           }),
                           -1);
  }
  if (form == JibanForm::kTrapezoid || form == JibanForm::kNotWorked) {
    const int e = PrnEccentricityDecimals(doc, GroundPart(doc.Wall()), i);
    return SumsNeed::Alike(SumNeedOf([&](int n) {
                             const ReactionPair l =
                                 PrintedReactionPair(TrapezoidLinesOf, *r, sumV(n), j, "##.##", e);
                             return AllGive(l.pair, l.e);
                           }),
                           -1);
  }
  // The springs' table and a lifted wall's line: ΣV two; the springs' ΣH
  // as their lines need it.
  if (form == JibanForm::kSpring)
    return SumsNeed::Alike(2, SpringsSumHNeed(doc, *r, CaseState(doc, i)));
  return SumsNeed::Alike(2, -1);
}

int ReactionEccentricityDecimals(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CAntRes> r = PrnBaseResult(doc, i);
  if (!r || !PrintsReaction(doc) || PrnCaseNotCalculated(doc, GroundPart(doc.Wall()), i)) return 3;
  const CheckDecision d =
      DecideCheck(doc, static_cast<int16_t>(GroundPart(doc.Wall())), i, *r, ResultCheck::kReaction);
  if (PrintedForm(doc, *r, d) != JibanForm::kTrapezoid) return 3;
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const double qa = AllowableReaction(doc, k.get(), r->Qa);
  const PrnJudged j = PrnJudgeReaction(r->Qmax, r->Qmin, qa, d.verdict);
  // ΣV of its own kind: e's decimals do not wait on the force table's.
  return TrapezoidLinesOf(*r, SumOn(r->SgmV, -1, "##.##", kGroundReactionInput), j, -1)
      .EDecimals(-1);
}

}  // namespace norva
