#pragma once
// A member stress beside its allowable in a stress chapter: the mark is the
// relation the verdict used, and the two "#" masks print the numbers with the
// decimals that show it (ShowRelation). A stress or allowable not computed:
// the fallback mark and the masks as given.
#include <string>
#include <string_view>

#include "calc/member/member_verdict.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/formula/formula_digits.h"
#include "report/formula/printed_formula.h"

namespace norva {

// The word of a member check's decided verdict: okText or "OUT", "-----"
// where it has no value, `notMade` where it is not made.
inline std::string VerdictWord(MemberCheckDecision::Kind k, std::string_view okText = "OK",
                               std::string_view notMade = "") {
  switch (k) {
    case MemberCheckDecision::kOk:
      return std::string(okText);
    case MemberCheckDecision::kOut:
      return "OUT";
    case MemberCheckDecision::kNoValue:
      return kReportNullText;
    case MemberCheckDecision::kNotMade:
      break;
  }
  return std::string(notMade);
}

struct StressMark {
  std::string mark;
  std::string valueMask;
  std::string limitMask;
};

// `decimals`: the count its column of the member's list prints the stress
// and its allowable with (ListDecimals), more where a number they round
// would not show the relation.
inline StressMark StressAgainst(double value, double limit, int decimals,
                                const char* fallback = "＜") {
  const char* mask = "#.##";
  const ShownRelation s = ShowRelation(value, limit, decimals);
  return {RelationMark(s.relation, kFormulaMarks, fallback),
          MaskWithDecimals(mask, s.firstDecimals), MaskWithDecimals(mask, s.secondDecimals)};
}

// The words under a pair of stresses worked from one formula ("±"): the
// upper's where its numbers do not give it, else the lower's; empty where
// both give. The pair's line has room for one note under it.
inline std::string StressPairNote(const PrintedFormula& upper, const PrintedFormula& lower,
                                  AddedDecimals added) {
  const std::string note = CannotShowNote(upper, added);
  return note.empty() ? CannotShowNote(lower, added) : note;
}

// τ = S／(b･h) in numbers, "<box>S<over>1.000×h</box>": S with two decimals
// and h with three, each with as many more of its own kind as give the shear
// stress printed in kN/m² with two decimals (a height of -0.0033 printed
// -0.003, a shear force whose stress is off its last digit); its values are
// S and h. `note`: the words beside the stress where no count gives it.
struct ShearLine {
  std::string text;
  std::string note;
};
inline ShearLine ShearFraction(double S, double h, double tauKn) {
  // The height and the shear force, each a kind of its own.
  constexpr OperandDigits kHeight = OperandDigits::kFirst, kShear = OperandDigits::kSecond;
  const PrintedFormula tau("<box>##.##<over>1.000×#.###</box>", {{S, kShear}, {h, kHeight}},
                           {tauKn, "#.##"});
  const AddedDecimals added = FormulaDecimalsOr({tau});
  return {tau.Text(added), CannotShowNote(tau, added)};
}

}  // namespace norva
