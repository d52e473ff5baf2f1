#include "document/unoffered_settings.h"

#include "document/document.h"
#include "document/input_ranges.h"
#include "document/names.h"
#include "document/report_format.h"
#include "document/section_values.h"
#include "document/setting_rules.h"

namespace norva {

namespace {

// A caption as a message quotes it.
std::string Q(const char* caption) { return std::string("「") + caption + "」"; }

// What an option held: its caption, or the number no option has.
std::string Held(const char* caption) { return Q(caption); }
std::string Number(int32_t code) { return "（" + std::to_string(code) + "）"; }

std::string ThrustLineNotOffered(const CDocument& d, ThrustLineBar bar) {
  switch (bar) {
    case ThrustLineBar::kWallType:
      return WallTypeName(d.Wall()) + "では";
    case ThrustLineBar::kGuideline:
      return SisinName(d.Guide()) + "では";
    case ThrustLineBar::kWaterSearch:
      return Q(kWaterSearchCaption) + "と同時には";
    case ThrustLineBar::kNone:
      break;
  }
  return "";
}

const std::string kEccentricity = Q(OverturningOptionCaption(OverturningCheck::kEccentricity));
const std::string kThrustLine = Q(OverturningOptionCaption(OverturningCheck::kLineOfThrust));
const std::string kSlideOn = Q(SlideOptionCaption(1));
const std::string kSlideOff = Q(SlideOptionCaption(0));

std::string OverturningText(const CDocument& d, const SettledSetting& s) {
  const std::string held = s.held == Code(OverturningCheck::kBoth)
                               ? "の偏心量と安全率の両方による照査" + Number(s.held) + "は"
                               : "の" + kThrustLine + "は" + ThrustLineNotOffered(d, s.bar);
  return Q(kOverturningCaption) + held + "選べないため、" + kEccentricity + "にしました。";
}

std::string KeyText(const CDocument& d, const SettledSetting& s) {
  const std::string held = s.held == 1 ? Held(KeyOptionCaption(1)) : Number(s.held);
  return WallTypeName(d.Wall()) + "には突起を設けられないため、" + Q(kKeyCaption) + "の" + held +
         "を" + Q(KeyOptionCaption(0)) + "にしました。";
}

std::string SlidingText(const SettledSetting& s) {
  if (s.held == 0)
    return Q(kSlideCaption) + "の" + kSlideOff + "は" + kThrustLine + "のときだけ選べるため、" +
           kSlideOn + "にしました。";
  return Q(kSlideCaption) + Number(s.held) + "は" + kSlideOn + kSlideOff +
         "のどちらでもないため、" + kSlideOn + "にしました。";
}

std::string PassiveText(const CDocument& d, const SettledSetting& s) {
  if (d.ChkSlide == 0) {
    if (s.held != 1) return "";  // shown unticked under "検討しない": nothing a user saw
    return Q(kSlideCaption) + "が" + kSlideOff + "のため、" + Q(kPassiveCaption) +
           "のチェックを外しました。";
  }
  return Q(kPassiveCaption) + Number(s.held) +
         "はチェックのあり・なしのどちらでもないため、チェックを外しました。";
}

std::string WaterSearchText(const SettledSetting& s) {
  return Q(kOverturningCaption) + "が" + kThrustLine + "のため、" + Q(kWaterSearchCaption) +
         (s.held == 1 ? "" : Number(s.held)) + "のチェックを外しました。";
}

}  // namespace

std::vector<std::string> MendUnofferedSettings(CDocument& d) {
  std::vector<std::string> told;
  for (const SettledSetting& s : SettleSettings(d)) {
    std::string text;
    switch (s.step) {
      case SettingStep::kOverturning:
        text = OverturningText(d, s);
        break;
      case SettingStep::kKey:
        text = KeyText(d, s);
        break;
      case SettingStep::kSliding:
        text = SlidingText(s);
        break;
      case SettingStep::kPassive:
        text = PassiveText(d, s);
        break;
      case SettingStep::kWaterSearch:
        text = WaterSearchText(s);
        break;
    }
    if (!text.empty()) told.push_back(std::move(text));
  }
  return told;
}

namespace {

std::string Shown(double v, const char* mask) { return FormatPattern(v, mask); }

// The field as the section screen labels it, from its input range.
std::string Field(int index) {
  const InputRange* r = InputRangeOf("imnMtwSize", index);
  return r ? Q(r->name) : std::string();
}

}  // namespace

std::vector<std::string> SettleReadSection(CDocument& d) {
  const double heldN1 = d.MtwN1;
  DeriveSectionValues(d);
  std::vector<std::string> told;
  // Only the leaning wall's rules set Ｎ1.
  if (d.MtwN1 == heldN1) return told;
  const InputRange* n1 = InputRangeOf("imnMtwSize", 7);
  const char* mask = n1 ? n1->mask : "#0.000";
  if (Shown(heldN1, mask) == Shown(d.MtwN1, mask)) return told;
  told.push_back(Field(7) + Shown(heldN1, mask) + " は" + Field(4) + Shown(d.MtwB2, "#0.000") +
                 " m と" + Field(0) + Shown(d.MtwH1, "#0.000") + " m に合わないため、Ｂ2 ÷ Ｈ1 = " +
                 Shown(d.MtwN1, mask) + " にしました。擁壁の形は Ｂ2 のままです。");
  return told;
}

}  // namespace norva
