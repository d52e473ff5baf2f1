#pragma once
// Which stability settings may stand together: the overturning check
// (nTentou), the shear key (Tokki), the sliding check (ChkSlide), the passive
// pressure (nJyudo) and the search of the water level (nWlvlAuto), on the
// document's wall type and guideline. One rule, read by the stability-
// conditions screen (what it offers, what a click leaves), the section screen
// (its water-level search box), the initial-conditions dialog (the check a new
// wall type or guideline starts with) and the file reader, which names each
// change (unoffered_settings.h). The captions the screens show these settings
// by are here too, for the screens and the reader's words alike.
//
// What may stand, settled in this order, each step on what the steps before
// left, so that no step changes a setting for a reason a later one removes:
// 1. overturning: by eccentricity or the safety factor, or not chosen yet;
//    the line of thrust only where the wall type and guideline offer it
//    (LineOfThrustChoosable) and the water level is not searched (water
//    considered and nWlvlAuto 1); otherwise, and for both checks (nTentou 2,
//    no option), eccentricity;
// 2. a shear key only on a wall type that may have one (MayHaveShearKey);
// 3. no sliding check only with the line of thrust; otherwise, and for a
//    ChkSlide neither 0 nor 1, the sliding check;
// 4. the passive pressure only with the sliding check; nJyudo neither 0 nor 1
//    (the box shows it unticked), or without the sliding check: 0;
// 5. with the line of thrust no search of the water level: nWlvlAuto 0 (a
//    tick left without water, or a number neither 0 nor 1).
#include <cstdint>
#include <vector>

#include "document/coded_fields.h"

namespace norva {

class CDocument;

// ---- Captions, as the screens show them -------------------------------------------

inline constexpr const char* kOverturningCaption = "転倒に対する検討";
inline constexpr const char* kSlideCaption = "滑動に対する検討";
inline constexpr const char* kPassiveCaption = "前面受働土圧を考慮する";
inline constexpr const char* kWaterSearchCaption = "水位の自動計算";
inline constexpr const char* kKeyCaption = "突起寸法";

// The overturning options: eccentricity, safety factor, line of thrust; empty
// for a code no option has (both checks, not chosen).
const char* OverturningOptionCaption(OverturningCheck check);
// The sliding options by ChkSlide: 1 "検討する", 0 "検討しない"; empty otherwise.
const char* SlideOptionCaption(int16_t chkSlide);
// The key options by Tokki: 0 "突起なし", 1 "突起あり"; empty otherwise.
const char* KeyOptionCaption(int32_t tokki);

// ---- The rule ------------------------------------------------------------------------

// Why the line of thrust may not stand, in the order the rule asks.
enum class ThrustLineBar { kNone, kWallType, kGuideline, kWaterSearch };
ThrustLineBar ThrustLineBarOf(const CDocument& d);

// Whether the overturning options offer the line of thrust on wall type w
// under guideline g, with the document's water settings: offered where it may
// stand, and also where only a search left ticked without water bars it
// (choosing it clears that tick, ChooseOverturning).
bool ThrustLineOffered(const CDocument& d, WallKind w, Guideline g);
bool ThrustLineOffered(const CDocument& d);

// Whether "検討しない" of the sliding check may stand: with the line of thrust.
bool SlideOffMayStand(const CDocument& d);
// Whether the passive pressure may be ticked: with the sliding check.
bool PassiveMayStand(const CDocument& d);

// One setting the rule changed: the step of the list above, what the document
// held and what it holds now, and for the overturning check, why.
enum class SettingStep { kOverturning, kKey, kSliding, kPassive, kWaterSearch };
struct SettledSetting {
  SettingStep step;
  int32_t held;
  int32_t now;
  ThrustLineBar bar = ThrustLineBar::kNone;
};

// Applies the rule; one record per change, in the order above; empty when
// the settings stand together.
std::vector<SettledSetting> SettleSettings(CDocument& d);

// What a choice on a screen does, then the rule: the overturning option
// (the line of thrust also clears the search of the water level and the key),
// the sliding option, the passive-pressure box, the search box of the section
// screen (ticked, it moves the line of thrust to eccentricity by the rule).
void ChooseOverturning(CDocument& d, OverturningCheck check);
void ChooseSlide(CDocument& d, int16_t chkSlide);
void ChoosePassive(CDocument& d, bool ticked);
void ChooseWaterSearch(CDocument& d, int16_t ticked);

}  // namespace norva
