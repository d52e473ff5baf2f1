#pragma once
// Outcome of a stability step or an earth-pressure routine, and the constants
// the stability steps share.
#include <string>
#include <utility>

#include "document/angles.h"

namespace norva {

// Ground reaction when the resultant leaves the base.
inline constexpr double kReactionOutside = 1e10;
// Sliding factor when there is no horizontal force to resist.
inline constexpr double kSlideNoForce = -1.0;
// The least horizontal force (kN/m) that pushes the wall along its base.
inline constexpr double kSlideForceLeast = 0.001;
// The safety factor against sliding Hu / H of a resistance Hu against the
// force H along the base; kSlideNoForce where H pushes the wall nowhere
// (H at most kSlideForceLeast).
inline double SlideFactorOf(double Hu, double H) {
  return H > kSlideForceLeast ? Hu / H : kSlideNoForce;
}

// A step that cannot form its result stores kNullBox ("-----" in the tables)
// in the members it could not form and returns the reason; the run names the
// load case and tells the user. The other cases are computed as usual. A
// reason on a successful outcome is a warning (the result stands, e.g. only
// the earth pressure's trial file could not be written).
struct StabStatus {
  bool ok = true;
  std::string reason;

  static StabStatus Ok() { return {}; }
  static StabStatus Fail(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

// A reason without its sentences that advise on mending the inputs (those
// asking 「…してください」): for a reason told of something that is not the
// user's own wall, a trial or a method the case does not take. Empty where
// every sentence advises.
inline std::string WithoutAdvice(const std::string& why) {
  static const std::string kStop = "。";
  std::string out;
  for (size_t from = 0; from < why.size();) {
    size_t end = why.find(kStop, from);
    end = end == std::string::npos ? why.size() : end + kStop.size();
    const std::string sentence = why.substr(from, end - from);
    if (sentence.find("してください") == std::string::npos) out += sentence;
    from = end;
  }
  return out;
}

// Reasons given to the user (the calling run names the load case). A
// resultant off the base is named in the words every display names it in
// (基礎外, kOffBaseWords).
inline constexpr const char* kStabReasonNoSums = "荷重の集計が成立していないため、計算できません。";
inline constexpr const char* kStabReasonZeroV =
    "鉛直力の合計 ΣV が 0 のため、合力の作用位置が求まりません。";
// ΣV <= 0: nothing presses the wall onto the ground. The overturning,
// ground-reaction and bearing checks fail for this reason (verdicts.h), and
// every display that judges them gives it.
inline constexpr const char* kStabReasonLifted =
    "鉛直力の合計 ΣV が 0 以下のため、擁壁が浮き上がります。";
inline constexpr const char* kStabReasonZeroB = "底面幅 B が 0 以下のため、計算できません。";
inline constexpr const char* kStabReasonWallL =
    "擁壁の延長 L が 0 以下のため、衝突荷重を単位長さあたりに換算できません。";
inline constexpr const char* kStabReasonLoadCentroid =
    "分布荷重の強度の和 P1 + P2 が 0 のため、作用位置が求まりません。";
inline constexpr const char* kStabReasonLeaningFace =
    "もたれ式擁壁の背面反力の式の分母が 0 になるため、背面反力が求まりません。";
// The input check refuses such a wall (LeaningReactionBeyondFace); a run
// that meets one anyway works no reaction on a length the wall has not.
inline constexpr const char* kStabReasonLeaningReach =
    "もたれ式擁壁の壁背面勾配が 1:0.8 より緩く、壁面地盤反力が発生する区間長 l2 = kl･l"
    "（kl = n＋0.2）が擁壁背面長 l を超えるため、背面反力が求まりません。"
    "「形状寸法」の画面「躯体」タブの「壁背面幅 Ｂ4」を小さくするか、"
    "「安定計算条件」の画面の「入力値を用いる」のチェックを外してください。";
inline constexpr const char* kStabReasonLeaningGradient =
    "もたれ式擁壁の背面の寸法（B4、H1）が入力されていないため、背面勾配が求まりません。";
inline constexpr const char* kStabReasonSpringInput =
    "地盤ばねの計算に必要な寸法・変形係数（B、L、H、αE0）が正しくありません。";
inline constexpr const char* kStabReasonSpringSingular =
    "地盤ばねの剛性行列が特異なため、変位が求まりません。";
inline constexpr const char* kStabReasonSpringEdge =
    "合力の作用位置が底面の端に近く、地盤ばねの接地幅が 0.001 m に満たないため、地盤反力が"
    "求まりません。";
inline constexpr const char* kStabReasonSpringLifted =
    "地盤ばねは引張に抵抗しないため、底面が浮き上がり地盤反力が求まりません（合力の作用位置が基礎外"
    "となります）。";
inline constexpr const char* kStabReasonOutsideBase =
    "合力の作用位置が基礎外となるため、滑動抵抗力が求まりません。";
inline constexpr const char* kStabReasonNoEffectiveWidth =
    "有効載荷幅 B' が 0 以下です（合力の作用位置が基礎外となります）。";
inline constexpr const char* kStabReasonNoPp = "受働土圧 Pp が入力されていません。";
inline constexpr const char* kStabReasonNotFinite = "計算結果が数値になりません。";
inline constexpr const char* kStabReasonSizeTooLarge =
    "寸法が大きすぎるため、重量とその作用位置が数値になりません。";
inline constexpr const char* kStabReasonLoadTooLarge =
    "荷重の値または作用位置が大きすぎるため、荷重のモーメントが数値になりません。";
inline constexpr const char* kStabReasonEaDivisor =
    "許容偏心量の n が小さすぎるため、許容偏心量 B/n が数値になりません。";

}  // namespace norva
