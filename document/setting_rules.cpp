#include "document/setting_rules.h"

#include "document/document.h"

namespace norva {

const char* OverturningOptionCaption(OverturningCheck check) {
  switch (check) {
    case OverturningCheck::kEccentricity:
      return "偏心量で照査";
    case OverturningCheck::kSafetyFactor:
      return "安全率で照査";
    case OverturningCheck::kLineOfThrust:
      return "示力線法により照査";
    case OverturningCheck::kBoth:
    case OverturningCheck::kNotChosen:
      break;
  }
  return "";
}

const char* SlideOptionCaption(int16_t chkSlide) {
  if (chkSlide == 1) return "検討する";
  if (chkSlide == 0) return "検討しない";
  return "";
}

const char* KeyOptionCaption(int32_t tokki) {
  if (tokki == 0) return "突起なし";
  if (tokki == 1) return "突起あり";
  return "";
}

ThrustLineBar ThrustLineBarOf(const CDocument& d) {
  if (LineOfThrustOf(d.Wall()) != ThrustLineCheck::kWhenChosen) return ThrustLineBar::kWallType;
  if (!LineOfThrustChoosable(d.Wall(), d.Guide())) return ThrustLineBar::kGuideline;
  // Without water no level is searched: the tick is only cleared (step 5).
  if (d.Water() != WaterEffect::kIgnored && d.nWlvlAuto == 1) return ThrustLineBar::kWaterSearch;
  return ThrustLineBar::kNone;
}

bool ThrustLineOffered(const CDocument& d, WallKind w, Guideline g) {
  return LineOfThrustChoosable(w, g) && (d.Water() == WaterEffect::kIgnored || d.nWlvlAuto == 0);
}

bool ThrustLineOffered(const CDocument& d) { return ThrustLineOffered(d, d.Wall(), d.Guide()); }

namespace {
bool Thrust(const CDocument& d) { return d.Overturning() == OverturningCheck::kLineOfThrust; }
}  // namespace

bool SlideOffMayStand(const CDocument& d) { return Thrust(d); }

bool PassiveMayStand(const CDocument& d) { return d.ChkSlide == 1; }

std::vector<SettledSetting> SettleSettings(CDocument& d) {
  std::vector<SettledSetting> out;
  const OverturningCheck held = d.Overturning();
  const ThrustLineBar bar =
      held == OverturningCheck::kLineOfThrust ? ThrustLineBarOf(d) : ThrustLineBar::kNone;
  if (held == OverturningCheck::kBoth || bar != ThrustLineBar::kNone) {
    d.SetOverturning(OverturningCheck::kEccentricity);
    out.push_back({SettingStep::kOverturning, Code(held), d.nTentou, bar});
  }
  if (d.Tokki != 0 && !MayHaveShearKey(d.Wall())) {
    out.push_back({SettingStep::kKey, d.Tokki, 0});
    d.Tokki = 0;
  }
  if (d.ChkSlide != 1 && !(d.ChkSlide == 0 && SlideOffMayStand(d))) {
    out.push_back({SettingStep::kSliding, d.ChkSlide, 1});
    d.ChkSlide = 1;
  }
  if (d.nJyudo != 0 && !(d.nJyudo == 1 && PassiveMayStand(d))) {
    out.push_back({SettingStep::kPassive, d.nJyudo, 0});
    d.nJyudo = 0;
  }
  if (Thrust(d) && d.nWlvlAuto != 0) {
    out.push_back({SettingStep::kWaterSearch, d.nWlvlAuto, 0});
    d.nWlvlAuto = 0;
  }
  return out;
}

void ChooseOverturning(CDocument& d, OverturningCheck check) {
  d.SetOverturning(check);
  if (check == OverturningCheck::kLineOfThrust) {
    d.Tokki = 0;
    d.nWlvlAuto = 0;
  }
  SettleSettings(d);
}

void ChooseSlide(CDocument& d, int16_t chkSlide) {
  d.ChkSlide = chkSlide;
  SettleSettings(d);
}

void ChoosePassive(CDocument& d, bool ticked) {
  d.nJyudo = ticked ? 1 : 0;
  SettleSettings(d);
}

void ChooseWaterSearch(CDocument& d, int16_t ticked) {
  d.nWlvlAuto = ticked;
  SettleSettings(d);
}

}  // namespace norva
