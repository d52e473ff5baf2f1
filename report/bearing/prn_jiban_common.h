#pragma once
// Pieces shared by the ground-reaction and sliding writers: the stored result
// a section prints and the mark and verdict of its checks.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/stability/check_verdict.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"
#include "report/stability/stability_markup.h"

namespace norva {

// Mark and verdict of a check, and the masks its two compared numbers print
// with: the mark is the relation the verdict used, and a number that its
// mask would print on the other takes the decimals that part them
// (ShowRelation). A check on a value that was not computed shows a blank
// mark and "-----" (never "OK").
struct PrnJudged {
  const char* mark;
  std::string word;
  int firstDecimals = 2;
  int secondDecimals = 2;
  // `mask` ("##.##") with the decimals of the value or of the limit.
  std::string ValueMask(std::string_view mask) const {
    return MaskWithDecimals(mask, firstDecimals);
  }
  std::string LimitMask(std::string_view mask) const {
    return MaskWithDecimals(mask, secondDecimals);
  }
};

// The word a page prints for a check's one verdict (DecideCheck): "OK"
// where it passes, "OUT" where it fails, "-----" where it has no value;
// nothing for a check not judged.
inline const char* VerdictWord(CheckDecision::Kind verdict) {
  switch (verdict) {
    case CheckDecision::kOk:
    case CheckDecision::kOmitted:
      return "OK";
    case CheckDecision::kOut:
      return "OUT";
    case CheckDecision::kNoValue:
      return kReportNullText;
    case CheckDecision::kNotJudged:
      break;
  }
  return "";
}

// A check printed with two decimals: value against limit, the mark their
// relation as printed, the word the check's verdict (DecideCheck).
inline PrnJudged PrnJudge(double value, double limit, CheckDecision::Kind verdict,
                          const RelationMarks& marks) {
  if (!IsComputedResult(value) || !IsComputedResult(limit)) return {"　", kReportNullText};
  const ShownRelation s = ShowRelation(value, limit, 2);
  return {RelationMark(s.relation, marks, "　"), VerdictWord(verdict), s.firstDecimals,
          s.secondDecimals};
}

// The ground reaction against its allowable qa: the mark of the governing
// reaction max(Qmax, Qmin) against qa and the word of the check's verdict
// (DecideCheck). A reaction beyond what prints (a resultant at the edge of
// its base, over a width that prints 0) prints "-----" beside the verdict.
inline PrnJudged PrnJudgeReaction(double Qmax, double Qmin, double qa,
                                  CheckDecision::Kind verdict) {
  if (IsMissingResult(Qmax) || IsMissingResult(Qmin) || !IsComputedResult(qa))
    return {"　", kReportNullText};
  const double q = std::max(Qmax, Qmin);
  if (!IsComputedResult(q)) return {kAtMostMarks.greater, VerdictWord(verdict)};
  return PrnJudge(q, qa, verdict, kAtMostMarks);
}

// The kind of added decimals of a reaction's line in numbers (q_max =
// a･ΣV / (b･d), ΣV/B･(1 ± 6e/B)): ΣV and the widths it bears on, alike.
inline constexpr OperandDigits kGroundReactionInput = OperandDigits::kFirst;

// q_max = a･ΣV / (b･denominator) in numbers: `factor` ("2×", "" for 1)
// and ΣV (SumOn: its force table's decimals) over `under` ("3×#.###", the
// denominator with its factor), the denominator with three decimals and as
// many more as give the printed q_max (`qmaxMask`) from them (a d of 0.0354
// printed 0.035 moves it by 1 %).
inline PrintedFormula PrnQmaxFormula(const std::string& factor, const SumOperand& sumV,
                                     const std::string& under, double denominator, double qmax,
                                     std::string qmaxMask) {
  return PrintedFormula("<box>" + factor + sumV.mask + "<over>" + under + "</box>",
                        {sumV.operand, {denominator, kGroundReactionInput}},
                        {qmax, std::move(qmaxMask)});
}

// The pair q_max, q_min = ΣV/B･(1 ± 6e/B) of a ground-reaction page in
// numbers and the decimals they take: ΣV, B and e of kGroundReactionInput,
// or e with the case's decimals where it is pinned.
struct ReactionPair {
  FormulaGroup pair;
  AddedDecimals e;
  // The decimals e prints with (`eDecimals` where pinned, 0 or more).
  int EDecimals(int eDecimals) const {
    return eDecimals >= 0 ? eDecimals : 3 + AddedOf(e, kGroundReactionInput);
  }
};
// The pair as its page prints it: `pairOf(r, sumV, j, n)` its lines beside ΣV
// as the force table prints it with e of n decimals (-1: its own rule); e
// with the case's decimals (`eDecimals`) where PrintsDecidedE holds against
// the lines beside ΣV of its own kind (`ownMask`).
using ReactionPairOf = ReactionPair (*)(const CAntRes&, const SumOperand&, const PrnJudged&, int);
inline ReactionPair PrintedReactionPair(ReactionPairOf pairOf, const CAntRes& r,
                                        const SumOperand& sumV, const PrnJudged& j,
                                        const char* ownMask, int eDecimals) {
  const ReactionPair l = pairOf(r, sumV, j, -1);
  const auto ofItsOwn = [&] {
    return pairOf(r, SumOn(r.SgmV, -1, ownMask, kGroundReactionInput), j, -1).EDecimals(-1);
  };
  if (PrintsDecidedE(eDecimals, l.EDecimals(-1), ofItsOwn)) return pairOf(r, sumV, j, eDecimals);
  return l;
}

// The mask `v` prints with on a line of its own where it is an operand of
// kind `kind` of formulas that take `e`: as those formulas print it, so that
// it reads alike wherever it appears.
inline std::string OperandMask(double v, const std::string& mask, OperandDigits kind,
                               AddedDecimals e) {
  return PrintedFormula(mask, {FormulaOperand(v, kind)}, {v, mask}).Text(e);
}

// The stability result the bearing and sliding sections print: the lower
// wall of a mixed wall, the wall itself otherwise. Null when the case has no
// result.
inline std::shared_ptr<CAntRes> PrnBaseResult(const CDocument& doc, int32_t i) {
  return doc.AntRes(GroundPart(doc.Wall()), i);
}

// A case of that result whose force sums were not formed: the line saying
// why `what` was not done (PrnCaseNotCalculated), after the case's heading,
// and the block's end. False, printing nothing, for a case whose sums were
// formed.
inline bool PrnBaseNotCalculated(PrnFile& f, const CDocument& doc, int32_t i,
                                 std::string_view what) {
  const std::optional<std::string> why = PrnCaseNotCalculated(doc, 1, i);
  if (!why) return false;
  f.Empty();
  PrnNotCalculatedLine(f, "", *why, what);
  PrnBlockClose(f);
  return true;
}

}  // namespace norva
