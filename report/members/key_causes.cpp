/*
 * Turns a key check's outcome and decision into the words the shear-key chapter and its list print
 * where a case stops. KeyNotCalculated gives the cause and KeyTakesNoneLine the line for a key
 * that takes no force. KeyStressStopOf uses the first reason of DecideKey to choose where the
 * stress item stops and which of those lines it prints. KeySteelShortText adds the steel relation
 * that comes before the stop line in a row's cause.
 */
#include "report/members/key_causes.h"

#include "calc/member/member_verdict.h"
#include "document/document.h"
#include "document/member_res.h"
#include "document/printed_relation.h"
#include "report/driver/prn_file.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

// The line of PrnNotCalculatedLine.
KeyLine NotCalculated(const std::string& cause, const char* what) {
  // The whole sentence goes in as the value of the one "@" field, not into the template itself.
  return {"@", {NotCalculatedText(cause, what)}};
}

}  // namespace

std::optional<std::string> KeyNotCalculated(const CDocument& doc, int32_t i, const CTokRes& t) {
  constexpr const char* kNoShare = "突起が受け持つ水平力が求まらないため";
  switch (t.outcome) {
    case KeyForceOutcome::kTaken:
    case KeyForceOutcome::kNoSlidingForce:
    case KeyForceOutcome::kShareNotPositive:
      // The key took its share, or took none on purpose, which KeyTakesNoneLine words: no cause.
      return std::nullopt;
    case KeyForceOutcome::kNoSums:
      // Uses the case's own cause where PrnCaseNotCalculated gives one, else the generic sentence.
      return PrnCaseNotCalculated(doc, 1, i).value_or(kNoShare);
    case KeyForceOutcome::kLifted:
      return "鉛直力の合計 ΣV が 0 以下で擁壁が浮き上がるため";
    case KeyForceOutcome::kOutsideBase:
      return "合力の作用位置が基礎外となるため";
    case KeyForceOutcome::kNoResistance:
      return "底面の抵抗力が 0 のため";
    case KeyForceOutcome::kNotFormed:
      break;
  }
  // kNotFormed, and any other value, falls to the generic sentence.
  return kNoShare;
}

std::optional<KeyLine> KeyTakesNoneLine(const CTokRes& t, const char* what) {
  const std::string rest = std::string("なので、突起に水平力は作用せず、") + what;
  if (t.outcome == KeyForceOutcome::kNoSlidingForce) return KeyLine{"ΣH≦0" + rest, {}};
  // One "#" mask and one "@" field: the share Ht, then its unit.
  if (t.outcome == KeyForceOutcome::kShareNotPositive)
    return KeyLine{"H<sub>T</sub>=##.## (@/m)≦0" + rest, {t.Ht, kForceUnit}};
  return std::nullopt;
}

std::optional<KeyStressStop> KeyStressStopOf(const CDocument& doc, int32_t i, const CTokRes& t) {
  using At = KeyStressStopAt;
  const MemberDecision d = DecideKey(doc, t);
  if (d.reasons.empty()) return std::nullopt;
  // Only the first reason picks the stop; kNoSteelInUse is still read from the whole list below.
  switch (d.reasons.front()) {
    case MemberReason::kWithoutValue:
      return KeyStressStop{At::kStart, NotCalculated(KeyNotCalculated(doc, i, t).value_or(""),
                                                     kStressesNotCalculated)};
    case MemberReason::kNoSlidingForce:
    case MemberReason::kShareNotPositive:
      return KeyStressStop{At::kStart, *KeyTakesNoneLine(t, "応力度の照査を省略する。")};
    case MemberReason::kNoRequiredSteel:
      // With an effective depth (D > 0), the steel itself could not be found; with D = 0, the
      // depth is the cause.
      return KeyStressStop{At::kAfterBars, NotCalculated(t.D > 0 ? "必要鉄筋量が求まらないため"
                                                                 : "突起の有効高が 0 のため",
                                                         "必要鉄筋量及び応力度は計算していない。")};
    case MemberReason::kNoThickness:  // a stem's or a toe slab's, never a key's
      return std::nullopt;
    case MemberReason::kNoSteelInUse:
    case MemberReason::kNoDepth:
      // Both stop after the required steel; where both reasons are present, the wording names the
      // missing bars.
      break;
  }
  // The neutral axis needs the steel in use and the depth.
  return KeyStressStop{At::kAfterSteel, NotCalculated(d.Has(MemberReason::kNoSteelInUse)
                                                          ? "使用鉄筋が入力されていないため"
                                                          : "突起の有効高が 0 のため",
                                                      "中立軸の位置及び応力度は計算していない。")};
}

std::string KeySteelShortText(const MemberDecision& d) {
  // Bars are entered: no prefix.
  if (!d.Has(MemberReason::kNoSteelInUse)) return "";
  const MemberCheckDecision area = d.Of(MemberCheck::kSteelArea);
  // The decimals the page's line prints the two with.
  const ShownRelation s = ShowRelation(area.value, 1, area.limit, 1);
  // s holds each number's decimals and the relation mark, starting from one decimal each, e.g.
  // "1072.4 ＞ A<sub>s</sub>=0.0".
  return "必要鉄筋量 " + FormatPattern(area.value, DecimalPattern(s.firstDecimals)) +
         " (mm<sup>2</sup>) " + RelationMark(s.relation, kFormulaMarks) +
         " A<sub>s</sub>=" + FormatPattern(area.limit, DecimalPattern(s.secondDecimals)) +
         " (mm<sup>2</sup>)、";
}

}  // namespace norva
