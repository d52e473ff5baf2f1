#include "document/unoffered_settings.h"

#include "document/coded_fields.h"
#include "document/document.h"
#include "document/names.h"

namespace norva {

namespace {

// The captions of the boxes and options as the screens show them.
constexpr const char* kTentou = "「転倒に対する検討」";
constexpr const char* kEccentricity = "「偏心量で照査」";
constexpr const char* kLineOfThrust = "「示力線法により照査」";
constexpr const char* kSlide = "「滑動に対する検討」";
constexpr const char* kSlideChecked = "「検討する」";
constexpr const char* kSlideNotChecked = "「検討しない」";
constexpr const char* kPassive = "「前面受働土圧を考慮する」";
constexpr const char* kKey = "「突起寸法」";
constexpr const char* kKeyChosen = "「突起あり」";
constexpr const char* kNoKey = "「突起なし」";
constexpr const char* kAutoLevel = "「水位の自動計算」";

// What an option held: its caption, or the number no option has.
std::string Held(int32_t code, int32_t optionCode, const char* caption) {
  return code == optionCode ? caption : "（" + std::to_string(code) + "）";
}

bool ThrustChosen(const CDocument& d) { return d.Overturning() == OverturningCheck::kLineOfThrust; }

// Where the overturning options do not offer the line of thrust, or it goes
// with the water level searched.
std::string ThrustNotOffered(const CDocument& d) {
  if (LineOfThrustOf(d.Wall()) != ThrustCheck::kWhenChosen) return WallTypeName(d.Wall()) + "では";
  if (!LineOfThrustChoosable(d.Wall(), d.Guide())) return SisinName(d.Guide()) + "では";
  if (d.nWlvlAuto == 1) return std::string(kAutoLevel) + "と同時には";
  return "";
}

void MendOverturning(CDocument& d, std::vector<std::string>& told) {
  std::string held;
  if (d.Overturning() == OverturningCheck::kBoth) {
    held = std::string(kTentou) + "の偏心量と安全率の両方による照査（2）は";
  } else if (ThrustChosen(d)) {
    const std::string where = ThrustNotOffered(d);
    if (where.empty()) return;
    held = std::string(kTentou) + "の" + kLineOfThrust + "は" + where;
  } else {
    return;
  }
  d.SetOverturning(OverturningCheck::kEccentricity);
  told.push_back(held + "選べないため、" + kEccentricity + "にしました。");
}

void MendKey(CDocument& d, std::vector<std::string>& told) {
  if (d.Tokki == 0 || MayHaveShearKey(d.Wall())) return;
  told.push_back(WallTypeName(d.Wall()) + "には突起を設けられないため、" + kKey + "の" +
                 Held(d.Tokki, 1, kKeyChosen) + "を" + kNoKey + "にしました。");
  d.Tokki = 0;
}

void MendPassive(CDocument& d, std::vector<std::string>& told) {
  if (d.ChkSlide != 0 || d.nJyudo == 0) return;
  if (d.nJyudo == 1)
    told.push_back(std::string(kSlide) + "が" + kSlideNotChecked + "のため、" + kPassive +
                   "のチェックを外しました。");
  d.nJyudo = 0;
}

void MendAutoLevel(CDocument& d, std::vector<std::string>& told) {
  if (!ThrustChosen(d) || d.nWlvlAuto == 0) return;
  told.push_back(std::string(kTentou) + "が" + kLineOfThrust + "のため、" + kAutoLevel + "（" +
                 std::to_string(d.nWlvlAuto) + "）のチェックを外しました。");
  d.nWlvlAuto = 0;
}

void MendSlide(CDocument& d, std::vector<std::string>& told) {
  if (d.ChkSlide == 1) return;
  if (d.ChkSlide == 0) {
    if (ThrustChosen(d)) return;
    told.push_back(std::string(kSlide) + "の" + kSlideNotChecked + "は" + kLineOfThrust +
                   "のときだけ選べるため、" + kSlideChecked + "にしました。");
    d.ChkSlide = 1;
    return;
  }
  told.push_back(std::string(kSlide) + "（" + std::to_string(d.ChkSlide) + "）は" + kSlideChecked +
                 kSlideNotChecked + "のどちらでもないため、" + kSlideChecked + "にしました。");
  d.ChkSlide = 1;
}

}  // namespace

std::vector<std::string> MendUnofferedSettings(CDocument& d) {
  std::vector<std::string> told;
  MendOverturning(d, told);
  MendKey(d, told);
  MendPassive(d, told);
  MendAutoLevel(d, told);
  MendSlide(d, told);
  return told;
}

}  // namespace norva
