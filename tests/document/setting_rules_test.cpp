// The stability settings that may stand together: from any state, the rule
// leaves one that stands, changing only what it names and in its order; a
// state that stands is left alone.
#include "document/setting_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document.h"

namespace norva {
namespace {

bool Stands(const CDocument& d) {
  const bool thrust = d.Overturning() == OverturningCheck::kLineOfThrust;
  if (d.Overturning() == OverturningCheck::kBoth) return false;
  if (thrust && (!LineOfThrustChoosable(d.Wall(), d.Guide()) || d.nWlvlAuto != 0)) return false;
  if (d.Tokki != 0 && !MayHaveShearKey(d.Wall())) return false;
  if (d.ChkSlide != 1 && !(d.ChkSlide == 0 && thrust)) return false;
  if (d.nJyudo != 0 && !(d.nJyudo == 1 && d.ChkSlide == 1)) return false;
  return true;
}

struct Held {
  int32_t tentou, key;
  int16_t slide, passive, search;
};
Held HeldOf(const CDocument& d) { return {d.nTentou, d.Tokki, d.ChkSlide, d.nJyudo, d.nWlvlAuto}; }

// Every combination of the settings, on every wall type and guideline.
TEST(SettleSettings, EveryStateEndsInOneThatStandsChangingOnlyWhatItNames) {
  int states = 0, standing = 0;
  for (WallKind w : kAllWallKinds)
    for (Guideline g : kAllGuidelines)
      for (OverturningCheck t : {OverturningCheck::kNotChosen, OverturningCheck::kEccentricity,
                                 OverturningCheck::kSafetyFactor, OverturningCheck::kBoth,
                                 OverturningCheck::kLineOfThrust})
        for (int16_t slide : {0, 1, 5})
          for (int16_t passive : {0, 1, 2})
            for (WaterEffect water : {WaterEffect::kIgnored, WaterEffect::kBuoyancy})
              for (int16_t search : {0, 1, -1})
                for (int32_t key : {0, 1}) {
                  CDocument d;
                  d.SetWallType(w);
                  d.Sisin = Code(g);
                  d.SetOverturning(t);
                  d.ChkSlide = slide;
                  d.nJyudo = passive;
                  d.nWater = Code(water);
                  d.nWlvlAuto = search;
                  d.Tokki = key;
                  ++states;
                  const Held before = HeldOf(d);
                  const bool stood = Stands(d);
                  standing += stood;
                  const std::vector<SettledSetting> told = SettleSettings(d);
                  SCOPED_TRACE(std::to_string(states));
                  EXPECT_EQ(told.empty(), stood);
                  EXPECT_TRUE(Stands(d));
                  EXPECT_TRUE(SettleSettings(d).empty());
                  // Each change is named once, in the rule's order, with
                  // what was held and what is held now.
                  const Held after = HeldOf(d);
                  std::vector<SettingStep> steps;
                  auto named = [&](SettingStep s, int32_t was, int32_t now) {
                    if (was == now) return;
                    steps.push_back(s);
                    for (const SettledSetting& c : told) {
                      if (c.step != s) continue;
                      EXPECT_EQ(c.held, was);
                      EXPECT_EQ(c.now, now);
                    }
                  };
                  named(SettingStep::kOverturning, before.tentou, after.tentou);
                  named(SettingStep::kKey, before.key, after.key);
                  named(SettingStep::kSliding, before.slide, after.slide);
                  named(SettingStep::kPassive, before.passive, after.passive);
                  named(SettingStep::kWaterSearch, before.search, after.search);
                  ASSERT_EQ(told.size(), steps.size());
                  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(told[i].step, steps[i]);
                  // Only the overturning check falls back, and only to
                  // eccentricity; the rest are cleared or the sliding check set.
                  if (after.tentou != before.tentou) {
                    EXPECT_EQ(after.tentou, Code(OverturningCheck::kEccentricity));
                  }
                  if (after.slide != before.slide) {
                    EXPECT_EQ(after.slide, 1);
                  }
                  for (int32_t v : {after.key, int32_t{after.passive}, int32_t{after.search}})
                    EXPECT_TRUE(v == 0 || v == 1 || v == -1);
                }
  EXPECT_EQ(states, 4 * 5 * 5 * 3 * 3 * 2 * 3 * 2);
  EXPECT_GT(standing, 200);
}

// Named states: why the line of thrust falls back, and what each step keeps.
TEST(SettleSettings, NamedStates) {
  struct Row {
    const char* name;
    WallKind wall;
    Guideline guide;
    OverturningCheck tentou;
    int16_t slide, passive;
    WaterEffect water;
    int16_t search;
    // after
    OverturningCheck tentouNow;
    int16_t slideNow, passiveNow, searchNow;
    ThrustLineBar bar;
    std::vector<SettingStep> steps;
  };
  using S = SettingStep;
  const Row rows[] = {
      // The reader once unticked the passive pressure for the 「検討しない」 it
      // then set to 「検討する」; the sliding check is settled first.
      {"line of thrust under the large-block guideline, no sliding check, passive ticked",
       WallKind::kBlockMasonry,
       Guideline::kLargeBlock,
       OverturningCheck::kLineOfThrust,
       0,
       1,
       WaterEffect::kIgnored,
       0,
       OverturningCheck::kEccentricity,
       1,
       1,
       0,
       ThrustLineBar::kGuideline,
       {S::kOverturning, S::kSliding}},
      {"line of thrust with water and its level searched (the dialog's old state)",
       WallKind::kBlockMasonry,
       Guideline::kRoadEarthworks,
       OverturningCheck::kLineOfThrust,
       1,
       0,
       WaterEffect::kUplift,
       1,
       OverturningCheck::kEccentricity,
       1,
       0,
       1,
       ThrustLineBar::kWaterSearch,
       {S::kOverturning}},
      {"line of thrust with a search ticked without water: the tick goes",
       WallKind::kBlockMasonry,
       Guideline::kFarmRoads,
       OverturningCheck::kLineOfThrust,
       0,
       0,
       WaterEffect::kIgnored,
       1,
       OverturningCheck::kLineOfThrust,
       0,
       0,
       0,
       ThrustLineBar::kNone,
       {S::kWaterSearch}},
      {"line of thrust on a gravity wall",
       WallKind::kGravity,
       Guideline::kFarmRoads,
       OverturningCheck::kLineOfThrust,
       0,
       0,
       WaterEffect::kIgnored,
       0,
       OverturningCheck::kEccentricity,
       1,
       0,
       0,
       ThrustLineBar::kWallType,
       {S::kOverturning, S::kSliding}},
      {"no sliding check with the line of thrust stands, its passive tick does not",
       WallKind::kBlockMasonry,
       Guideline::kFarmRoads,
       OverturningCheck::kLineOfThrust,
       0,
       1,
       WaterEffect::kIgnored,
       0,
       OverturningCheck::kLineOfThrust,
       0,
       0,
       0,
       ThrustLineBar::kNone,
       {S::kPassive}},
      {"a passive number neither 0 nor 1 with the sliding check",
       WallKind::kGravity,
       Guideline::kCanals,
       OverturningCheck::kSafetyFactor,
       1,
       2,
       WaterEffect::kIgnored,
       0,
       OverturningCheck::kSafetyFactor,
       1,
       0,
       0,
       ThrustLineBar::kNone,
       {S::kPassive}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    d.SetWallType(r.wall);
    d.Sisin = Code(r.guide);
    d.SetOverturning(r.tentou);
    d.ChkSlide = r.slide;
    d.nJyudo = r.passive;
    d.nWater = Code(r.water);
    d.nWlvlAuto = r.search;
    const std::vector<SettledSetting> told = SettleSettings(d);
    EXPECT_EQ(d.Overturning(), r.tentouNow);
    EXPECT_EQ(d.ChkSlide, r.slideNow);
    EXPECT_EQ(d.nJyudo, r.passiveNow);
    EXPECT_EQ(d.nWlvlAuto, r.searchNow);
    ASSERT_EQ(told.size(), r.steps.size());
    for (std::size_t i = 0; i < told.size(); ++i) EXPECT_EQ(told[i].step, r.steps[i]);
    if (!told.empty() && told[0].step == S::kOverturning) {
      EXPECT_EQ(told[0].bar, r.bar);
    }
  }
}

// What the overturning options offer, and what choosing follows: the line of
// thrust where the wall and guideline offer it and no level is searched with
// water; chosen without water, it clears a search left ticked.
TEST(SettleSettings, TheLineOfThrustIsOfferedWhereItCanStand) {
  CDocument d;
  d.SetWallType(WallKind::kBlockMasonry);
  d.Sisin = Code(Guideline::kResidentialLand);
  d.nWater = Code(WaterEffect::kUplift);
  d.nWlvlAuto = 1;
  EXPECT_FALSE(ThrustLineOffered(d));
  EXPECT_FALSE(ThrustLineOffered(d, WallKind::kBlockMasonry, Guideline::kFarmRoads));
  d.nWater = Code(WaterEffect::kIgnored);
  EXPECT_TRUE(ThrustLineOffered(d));
  EXPECT_FALSE(ThrustLineOffered(d, WallKind::kGravity, Guideline::kFarmRoads));
  EXPECT_FALSE(ThrustLineOffered(d, WallKind::kBlockMasonry, Guideline::kLargeBlock));
  ChooseOverturning(d, OverturningCheck::kLineOfThrust);
  EXPECT_EQ(d.Overturning(), OverturningCheck::kLineOfThrust);
  EXPECT_EQ(d.nWlvlAuto, 0);
  // The search ticked on the section screen, with water: eccentricity, and
  // the sliding check back with it.
  ChooseSlide(d, 0);
  EXPECT_EQ(d.ChkSlide, 0);
  d.nWater = Code(WaterEffect::kBuoyancy);
  ChooseWaterSearch(d, 1);
  EXPECT_EQ(d.Overturning(), OverturningCheck::kEccentricity);
  EXPECT_EQ(d.ChkSlide, 1);
  EXPECT_EQ(d.nWlvlAuto, 1);
}

}  // namespace
}  // namespace norva
