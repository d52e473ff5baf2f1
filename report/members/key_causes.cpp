#include "report/members/key_causes.h"

#include <cmath>

#include "document/document.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "report/driver/prn_file.h"
#include "report/stability/stability_markup.h"

namespace norva {

namespace {

bool Missing(double v) { return IsNullValue(v) || !std::isfinite(v); }

// The line of PrnNotCalculatedLine.
KeyLine NotCalculated(const std::string& cause, const char* what) {
  return {"@", {NotCalculatedText(cause, what)}};
}

// Why a key that took its force has no required steel: its section has no
// effective depth, or the steel no allowable stress. Empty when it has.
std::optional<std::string> KeySteelMissing(const CTokRes& t) {
  if (!Missing(t.fAs)) return std::nullopt;
  return t.D > 0 ? "必要鉄筋量が求まらないため" : "突起の有効高が 0 のため";
}

}  // namespace

std::optional<std::string> KeyNotCalculated(const CDocument& doc, int32_t i, const CTokRes& t) {
  constexpr const char* kNoShare = "突起が受け持つ水平力が求まらないため";
  switch (t.outcome) {
    case KeyForceOutcome::kTaken:
    case KeyForceOutcome::kNoSlidingForce:
    case KeyForceOutcome::kShareNotPositive:
      return std::nullopt;
    case KeyForceOutcome::kNoSums:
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
  return kNoShare;
}

std::optional<KeyLine> KeyTakesNoneLine(const CTokRes& t, const char* what) {
  const std::string rest = std::string("なので、突起に水平力は作用せず、") + what;
  if (t.outcome == KeyForceOutcome::kNoSlidingForce) return KeyLine{"ΣH≦0" + rest, {}};
  if (t.outcome == KeyForceOutcome::kShareNotPositive)
    return KeyLine{"H<sub>T</sub>=##.## (@/m)≦0" + rest, {t.Ht, kForceUnit}};
  return std::nullopt;
}

std::optional<KeyStressStop> KeyStressStopOf(const CDocument& doc, int32_t i, const CTokRes& t) {
  using At = KeyStressStopAt;
  if (const std::optional<std::string> why = KeyNotCalculated(doc, i, t))
    return KeyStressStop{At::kStart, NotCalculated(*why, kStressesNotCalculated)};
  if (std::optional<KeyLine> none = KeyTakesNoneLine(t, "応力度の照査を省略する。"))
    return KeyStressStop{At::kStart, std::move(*none)};
  if (const std::optional<std::string> why = KeySteelMissing(t))
    return KeyStressStop{At::kAfterBars,
                         NotCalculated(*why, "必要鉄筋量及び応力度は計算していない。")};
  // The neutral axis needs the steel in use and the depth.
  const double As = RebarArea(doc.TokDia, "mm") * MaxOf(doc.TokHon, {0.0});
  if (As == 0 || !(t.D > 0)) {
    return KeyStressStop{
        At::kAfterSteel,
        NotCalculated(As == 0 ? "使用鉄筋が入力されていないため" : "突起の有効高が 0 のため",
                      "中立軸の位置及び応力度は計算していない。")};
  }
  return std::nullopt;
}

}  // namespace norva
