#pragma once
// Constants shared by the earth-pressure routines, and the reasons their
// outcome (StabStatus, calc/stability/stability_status.h) gives.
#include "calc/stability/stability_status.h"
#include "calc/value_range.h"
#include "document/angles.h"

namespace norva {

// Reasons given to the user (the calling run names the load case).
inline constexpr const char* kEpReasonFlatBackFace =
    "壁背面の最上部に高さがないため、土圧を計算できません。";
inline constexpr const char* kEpReasonBadCoefficient = "土圧係数が求まらない角度の組合せです。";
inline constexpr const char* kEpReasonNoWedge = "試行くさびが成立しません。";
// The cut face of a cut back ground never meets the ground surface: no slip
// plane runs along it to the surface.
inline constexpr const char* kEpReasonCutFaceNoTop =
    "試行くさびが成立しません。切土面が背面の地表面と交わらないため、切土面に沿うすべり面が"
    "定まりません。";
// The back ground runs on without end as steeply as the flattest slip plane
// (φ − θ) or more: no plane gives the largest force.
inline constexpr const char* kEpReasonEndlessRise =
    "背面の地表面がすべり角の下限（φ－θ）以上の勾配で限りなく続くため、"
    "すべり面が地表面に近づくほど土圧が大きくなり、試行くさびの最大土圧が定まりません。";
inline constexpr const char* kEpReasonNotFinite = "土圧の計算結果が数値になりません。";
inline constexpr const char* kEpReasonNoWedgeRecord =
    "試行くさびの結果がありません（先に全体の土圧を試行くさび法で計算してください）。";
inline constexpr const char* kEpReasonKiriDlt = "くさび間の摩擦角が入力されていません。";
inline constexpr const char* kEpReasonNoSoilAngle =
    "土の内部摩擦角または壁面摩擦角が入力されていません。";
inline constexpr const char* kEpReasonNoCutFace =
    "切土面の摩擦角または粘着力が入力されていません。";
inline constexpr const char* kEpReasonTrialFile = "試行くさびの記録ファイルを作成できません。";
// A driver handed a face the back ground does not reach above its lower end.
inline constexpr const char* kEpReasonNoLoadedFace =
    "背面の地表面が土圧作用面の下端より高くないため、土圧を計算できません。";

// The coefficient and converted surcharges a run takes as they are instead of
// solving them for its face: the line-of-thrust trials keep the actual wall's.
struct HeldCoefficients {
  double Ka = 0, Qd = 0, Qw = 0;
};

}  // namespace norva
