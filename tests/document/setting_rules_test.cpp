// The stability settings that may stand together: from any state, the rule
// leaves one that stands, changing only what it names and in its order; a
// state that stands is left alone.
#include "document/setting_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/unoffered_settings.h"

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

// The records of the stability settings' steps (7 to 11 of the rule); the
// other steps have a table of their own.
std::vector<SettledSetting> Stability(std::vector<SettledSetting> told) {
  std::erase_if(told, [](const SettledSetting& s) {
    return s.step < SettingStep::kOverturning || s.step > SettingStep::kWaterSearch;
  });
  return told;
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
                  d.MtwH2 = 0.5;  // a leaning wall's key stands on its toe slab
                  ++states;
                  const Held before = HeldOf(d);
                  if (!WallAllowedUnder(w, g)) {
                    // Refused: nothing is settled before the user chooses
                    // another guideline or wall type.
                    EXPECT_TRUE(SettleSettings(d).empty());
                    const Held after = HeldOf(d);
                    EXPECT_EQ(
                        std::tie(after.tentou, after.key, after.slide, after.passive, after.search),
                        std::tie(before.tentou, before.key, before.slide, before.passive,
                                 before.search));
                    continue;
                  }
                  const bool stood = Stands(d);
                  standing += stood;
                  const std::vector<SettledSetting> told = Stability(SettleSettings(d));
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
    const std::vector<SettledSetting> told = Stability(SettleSettings(d));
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

// The sentences said, one after the other.
std::string Joined(const std::vector<std::string>& told) {
  std::string all;
  for (const std::string& t : told) all += t;
  return all;
}

// A wall that stands: a block wall laid horizontally without backfill
// concrete, by the trial wedge, with an embankment and no key, and a leaning
// wall's toe slab, so that each row breaks one pair alone.
void Standing(CDocument& d, WallKind w, Guideline g) {
  d.SetWallType(w);
  d.Sisin = Code(g);
  d.Doatsu = Code(EarthPressureMethod::kTrialWedge);
  d.SetBack(BackGround::kEmbankment);
  d.SetBackfill(BackfillSurface::kHorizontal);
  d.SetOverturning(OverturningCheck::kEccentricity);
  d.ChkSlide = 1;
  d.nJyudo = 0;
  d.nWlvlAuto = 0;
  d.Tokki = 0;
  d.KiriDlt = 0;
  d.BlkDeltT1 = d.BlkDeltT2 = LargeBlockMasonry(g) ? 0 : 0.1;
  d.BlkT2 = LargeBlockMasonry(g) ? 0.02 : 0;
  d.nBlkSetup = LargeBlockMasonry(g) ? 1 : 0;
  d.MtwH2 = 0.5;
  d.SetBase(BaseSlope::kLevel);
}

// Every pair the screens and the initial-conditions dialog hold apart, beyond
// the stability settings: from a state breaking it, the rule leaves one that
// stands, in the reader's words; a state that stands is left alone.
TEST(SettleSettings, EveryPairTheScreensHoldApartIsSettledWithItsSentence) {
  using S = SettingStep;
  struct Row {
    const char* name;
    WallKind wall;
    Guideline guide;
    std::function<void(CDocument&)> breakIt;
    std::vector<SettingStep> steps;
    std::vector<std::string> told;
    std::function<void(const CDocument&)> after;
  };
  const std::string coulomb = "「土圧公式」が「クーロン公式」のため、";
  const std::string large = "大型ブロック積み擁壁設計･施工マニュアル";
  const Row rows[] = {
      {"Coulomb with a cut back",
       WallKind::kGravity,
       Guideline::kFarmRoads,
       [](CDocument& d) {
         d.Doatsu = Code(EarthPressureMethod::kCoulomb);
         d.SetBack(BackGround::kCut);
         d.KiriD = 0.3;
       },
       {S::kBackGround},
       {coulomb + "「背後地盤」の「切土部擁壁」を「盛土部擁壁」にしました。切土面は考慮されません。"
                  "切土面を考慮するには、「土圧公式」を「試行くさび法」にして、「背後地盤」で"
                  "「切土部擁壁」を選んでください。"},
       [](const CDocument& d) {
         EXPECT_EQ(d.Back(), BackGround::kEmbankment);
         EXPECT_EQ(d.KiriD, 0.3);  // kept for the trial wedge
       }},
      {"Coulomb with an arbitrary back surface",
       WallKind::kGravity,
       Guideline::kCanals,
       [](CDocument& d) {
         d.Doatsu = Code(EarthPressureMethod::kCoulomb);
         d.SetBackfill(BackfillSurface::kArbitrary);
       },
       {S::kBackSurface},
       {coulomb + "「背面土砂」の「任意」を「水平」にしました。「任意」の形状を考慮するには、"
                  "「土圧公式」を「試行くさび法」にして、「任意」を選んでください。"},
       [](const CDocument& d) { EXPECT_EQ(d.Backfill(), BackfillSurface::kHorizontal); }},
      // The guideline's wedge first: the cut back then stands with it.
      {"Coulomb with a cut back under the large-block guideline",
       WallKind::kBlockMasonry,
       Guideline::kLargeBlock,
       [](CDocument& d) {
         d.Doatsu = Code(EarthPressureMethod::kCoulomb);
         d.SetBack(BackGround::kCut);
       },
       {S::kFormula},
       {large + "では土圧を試行くさび法で求めるため、「土圧公式」の「クーロン公式」を"
                "「試行くさび法」にしました。"},
       [](const CDocument& d) {
         EXPECT_EQ(d.EpMethod(), EarthPressureMethod::kTrialWedge);
         EXPECT_EQ(d.Back(), BackGround::kCut);
       }},
      // No setting makes a gravity wall one the guideline takes: the input
      // check refuses it, and the rule settles nothing, neither the
      // guideline's formula nor what Coulomb's formula would give up, so that
      // another guideline or wall type starts from the wall as it was.
      {"a gravity wall under the large-block guideline",
       WallKind::kGravity,
       Guideline::kLargeBlock,
       [](CDocument& d) {
         d.Doatsu = Code(EarthPressureMethod::kCoulomb);
         d.SetBack(BackGround::kCut);
         d.SetBackfill(BackfillSurface::kArbitrary);
         d.SetOverturning(OverturningCheck::kBoth);
         d.SetnCase(1);
         d.pCase(0)->Doat = 1;  // a normal case with the seismic earth pressure
       },
       {},
       {},
       [](const CDocument& d) {
         EXPECT_EQ(d.EpMethod(), EarthPressureMethod::kCoulomb);
         EXPECT_EQ(d.Back(), BackGround::kCut);
         EXPECT_EQ(d.Backfill(), BackfillSurface::kArbitrary);
         EXPECT_EQ(d.Overturning(), OverturningCheck::kBoth);
         EXPECT_EQ(d.pCase(0)->Doat, 1);
       }},
      // What one guideline alone reads stays under the others: kept, it is
      // there again when that guideline is chosen again.
      {"δ1 of a cut wall outside road earthworks, which only road earthworks reads",
       WallKind::kGravity,
       Guideline::kResidentialLand,
       [](CDocument& d) {
         d.SetBack(BackGround::kCut);
         d.KiriDlt = 20;
       },
       {},
       {},
       [](const CDocument& d) {
         EXPECT_EQ(d.KiriDlt, 20);
         EXPECT_EQ(d.KiriDltTaken(), 0);
       }},
      {"δ1 of an embankment wall",
       WallKind::kGravity,
       Guideline::kFarmRoads,
       [](CDocument& d) { d.KiriDlt = 20; },
       {},
       {},
       [](const CDocument& d) { EXPECT_EQ(d.KiriDlt, 20); }},
      {"δ1 under road earthworks stands",
       WallKind::kGravity,
       Guideline::kRoadEarthworks,
       [](CDocument& d) {
         d.SetBack(BackGround::kCut);
         d.KiriDlt = 20;
       },
       {},
       {},
       [](const CDocument& d) { EXPECT_EQ(d.KiriDlt, 20); }},
      {"backfill concrete and square courses of large blocks",
       WallKind::kBlockMasonry,
       Guideline::kLargeBlock,
       [](CDocument& d) {
         d.BlkDeltT1 = 0.1;
         d.BlkDeltT2 = 0.2;
         d.nBlkSetup = 0;
       },
       {S::kBackfillConcrete1, S::kBackfillConcrete2, S::kBlockLaying},
       {large + "では裏込めコンクリートを設けないため、「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1」の 0.100 m を 0 "
                "にしました。",
        large + "では裏込めコンクリートを設けないため、「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」の 0.200 m を 0 "
                "にしました。",
        large + "ではブロックを水平に積むため、「ブロックの設置方法」の「壁面に直角」を"
                "「水　　平」にしました。"},
       [](const CDocument& d) { EXPECT_EQ(d.nBlkSetup, 1); }},
      {"a joint outside the large-block guideline, which only that guideline reads",
       WallKind::kBlockMasonry,
       Guideline::kRoadEarthworks,
       [](CDocument& d) { d.BlkT2 = 0.02; },
       {},
       {},
       [](const CDocument& d) { EXPECT_EQ(d.BlkT2, 0.02); }},
      {"a leaning wall without a toe slab height",
       WallKind::kLeaning,
       Guideline::kFarmRoads,
       [](CDocument& d) {
         d.MtwH2 = kNullBox;
         d.SetBase(BaseSlope::kInclined);
         d.Tokki = 1;
       },
       {S::kLeaningBase, S::kLeaningKey},
       {"「底版前面高さ Ｈ2」が入力されていないため、「基礎底面の傾斜」の「傾斜有り」を"
        "「傾斜無し」にしました。",
        "「底版前面高さ Ｈ2」が入力されていないため、「突起寸法」の「突起あり」を「突起なし」に"
        "しました。"},
       [](const CDocument& d) {
         EXPECT_EQ(d.Base(), BaseSlope::kLevel);
         EXPECT_EQ(d.Tokki, 0);
       }},
      {"a leaning wall on its toe slab keeps its key",
       WallKind::kLeaning,
       Guideline::kFarmRoads,
       [](CDocument& d) { d.Tokki = 1; },
       {},
       {},
       [](const CDocument& d) { EXPECT_EQ(d.Tokki, 1); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    Standing(d, r.wall, r.guide);
    ASSERT_TRUE(SettleSettings(d).empty());
    r.breakIt(d);
    CDocument told;
    told.Copy(d);
    std::vector<SettingStep> steps;
    for (const SettledSetting& s : SettleSettings(d)) steps.push_back(s.step);
    EXPECT_EQ(steps, r.steps);
    EXPECT_EQ(SettleAndTell(told), r.told);
    if (r.after) r.after(d);
    EXPECT_TRUE(SettleSettings(d).empty());
  }
}

// The load cases: a switch of a load the design leaves out is off, said
// where it was a special load's that acted; outside the residential
// guideline the earth pressure follows the seismic switch as it then stands,
// said; a case whose kind changed takes every standard of its new kind (a
// normal case: n 6, factors 1.50, premiums 1.00), each said with both
// values; one whose kind stays keeps its factors.
TEST(SettleSettings, TheCasesFollowTheDesignsLoadsAndGuideline) {
  CDocument d;
  Standing(d, WallKind::kGravity, Guideline::kRoadEarthworks);
  d.bQuake = 0;
  d.nWind = Code(LoadChoice::kNotConsidered);
  d.SetnCase(2);
  d.pCase(0)->CaseName = "常時";
  d.pCase(0)->Ea = 6;
  d.pCase(0)->FsTentou = 1.3;  // the user's: the kind stays
  d.pCase(1)->CaseName = "地震時";
  d.pCase(1)->nQuake = 1;
  d.pCase(1)->Doat = 1;
  d.pCase(1)->nWind = 1;
  d.pCase(1)->Ea = 3;
  d.pCase(1)->FsTentou = d.pCase(1)->FsKatsudou = 1.2;
  d.pCase(1)->QaPremium = d.pCase(1)->AllowPremium = 1.5;
  CDocument residential;
  residential.Copy(d);
  residential.Sisin = Code(Guideline::kResidentialLand);
  const std::string switches =
      "荷重ケース2「地震時」の「地震の影響」のチェックを外しました。"
      "荷重ケース2「地震時」の「風荷重」のチェックを外しました。";
  // Said as the loads screen shows the case: the sliding factor and the
  // bearing safety factor, a special case's 2 under road earthworks and 1.5
  // under residential land (q_a worked out), a normal case's 3.
  const auto standards = [](const char* bearing) {
    return std::string("荷重ケース2「地震時」は常時のケースになったため、滑動安全率を 1.20 から ") +
           "1.50 に、支持力安全率を " + bearing + " から 3.00 にしました。";
  };
  EXPECT_EQ(Joined(SettleAndTell(d)),
            switches +
                "荷重ケース2「地震時」の土圧は、道路土工 擁壁工指針(平成24年度版)"
                "では地震の影響の有無に従うため、「地震時土圧」を「常時土圧」にしました。" +
                standards("2.00"));
  EXPECT_EQ(d.pCase(1)->nQuake, 0);  // no earthquake in the design
  EXPECT_EQ(d.pCase(1)->nWind, 0);   // nor wind
  EXPECT_EQ(d.pCase(1)->Doat, 0);
  EXPECT_EQ(d.pCase(1)->Ea, 6);
  EXPECT_EQ(d.pCase(1)->FsTentou, 1.5);
  EXPECT_EQ(d.pCase(1)->AllowPremium, 1.0);
  EXPECT_EQ(d.pCase(0)->FsTentou, 1.3);
  // The residential guideline lets a case choose its earth pressure.
  EXPECT_EQ(Joined(SettleAndTell(residential)), switches + standards("1.50"));
  EXPECT_EQ(residential.pCase(1)->nQuake, 0);
  EXPECT_EQ(residential.pCase(1)->Doat, 1);
  EXPECT_EQ(residential.pCase(1)->Ea, 6);
}

// A switch of a load the design leaves out that changes no kind (a vehicle's)
// is turned off without a word, and the case keeps the factors it holds.
TEST(SettleSettings, ASwitchThatChangesNoKindIsTurnedOffSilently) {
  CDocument d;
  Standing(d, WallKind::kGravity, Guideline::kFarmRoads);
  d.bQuake = 0;
  d.nAutoMobile = Code(LoadChoice::kNotConsidered);
  d.SetnCase(1);
  CKajyuCase& k = *d.pCase(0);
  k.CaseName = "常時";
  k.nAutoMobil = 1;
  k.Ea = 6;
  k.FsTentou = k.FsKatsudou = 1.3;
  k.QaPremium = k.AllowPremium = 1.25;
  EXPECT_TRUE(SettleAndTell(d).empty());
  EXPECT_EQ(k.nAutoMobil, 0);
  EXPECT_EQ(k.FsTentou, 1.3);
  EXPECT_EQ(k.AllowPremium, 1.25);
}

// A switch holding a code other than 0 or 1 (shown unticked, taken as not
// acting) is turned off and said, with what it means and, where the design
// offers its load, where to tick it. A special load's code is the kind the
// file held the case in (an older program took some codes as acting): off,
// the case's standards that are those of the kind held (here all) take the
// kind it is left, each said as the loads screen's untick says it (its rows
// alone: no overturning factor under the eccentricity check, no n, no
// premium the check does not apply, no allowable-stress premium; the bearing
// safety factor 3 the calculation took for the code stays);
// another load's code changes no kind, and the case keeps its factors. By hand: a normal case n 6
// (the leaning wall under road earthworks 0), factors 1.50, premiums 1.00; wind alone n 3,
// factors 1.20, premiums 1.50 and 1.25.
TEST(SettleSettings, ASwitchCodeOffTakesTheKindItLeaves) {
  const std::string untick = "はチェックのあり・なしのどちらでもないため、チェックを外しました。";
  const std::string road = "道路土工 擁壁工指針(平成24年度版)";
  struct Row {
    const char* name;
    WallKind wall;
    Guideline guide;
    int16_t CKajyuCase::*sw;
    int16_t code;
    bool wind;  // wind acts in the case besides
    std::vector<std::string> told;
    CaseStandards now;
  };
  const std::string quake2 = "荷重ケース1「地震時」の「地震の影響」（2）" + untick +
                             "このケースでは「地震の影響」を考慮しません。考慮する場合は、"
                             "「荷重条件」の画面でこのケースの「地震の影響」にチェックを付けて"
                             "ください。";
  const std::string quake1 = "荷重ケース1「地震時」の「地震の影響」（-1）" + untick +
                             "このケースでは「地震の影響」を考慮しません。考慮する場合は、"
                             "「荷重条件」の画面でこのケースの「地震の影響」にチェックを付けて"
                             "ください。";
  const std::string earth =
      "荷重ケース1「地震時」の土圧は、" + road +
      "では地震の影響の有無に従うため、「地震時土圧」を「常時土圧」にしました。";
  const Row rows[] = {
      {"road, gravity, 2",
       WallKind::kGravity,
       Guideline::kRoadEarthworks,
       &CKajyuCase::nQuake,
       2,
       false,
       {quake2, earth,
        "荷重ケース1「地震時」は常時のケースになったため、滑動安全率を 1.20 から 1.50 "
        "にしました。"},
       {6, 1.5, 1.5, 1.0, 1.0}},
      {"road, leaning, -1",
       WallKind::kLeaning,
       Guideline::kRoadEarthworks,
       &CKajyuCase::nQuake,
       -1,
       false,
       {quake1, earth,
        "荷重ケース1「地震時」は常時のケースになったため、滑動安全率を 1.20 から 1.50 "
        "にしました。"},
       {0, 1.5, 1.5, 1.0, 1.0}},
      {"residential, 2: the case's earth pressure stays",
       WallKind::kGravity,
       Guideline::kResidentialLand,
       &CKajyuCase::nQuake,
       2,
       false,
       {quake2,
        "荷重ケース1「地震時」は常時のケースになったため、滑動安全率を 1.00 から 1.50 "
        "にしました。"},
       {6, 1.5, 1.5, 1.0, 1.0}},
      {"road, 2 beside wind",
       WallKind::kGravity,
       Guideline::kRoadEarthworks,
       &CKajyuCase::nQuake,
       2,
       true,
       {quake2, earth},
       {3, 1.2, 1.2, 1.5, 1.25}},
      {"road, water 2: no kind changes",
       WallKind::kGravity,
       Guideline::kRoadEarthworks,
       &CKajyuCase::nWater,
       2,
       false,
       {"荷重ケース1「地震時」の「水の影響」（2）" + untick +
        "このケースでは「水の影響」を考慮しません。"},
       {3, 1.3, 1.3, 1.5, 1.5}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    Standing(d, r.wall, r.guide);
    d.bQuake = -1;
    d.nWind = Code(r.wind ? LoadChoice::kConsidered : LoadChoice::kNotConsidered);
    d.SetnCase(1);
    CKajyuCase& k = *d.pCase(0);
    k.CaseName = "地震時";
    k.nQuake = 1;
    k.nWind = r.wind ? 1 : 0;
    k.Doat = 1;
    const CaseStandards seismic = StandardsOf(k, d.Wall(), d.Guide());
    k.Ea = seismic.Ea;
    k.FsTentou = k.FsKatsudou = r.sw == &CKajyuCase::nWater ? 1.3 : seismic.FsTentou;
    k.QaPremium = seismic.QaPremium;
    k.AllowPremium = seismic.AllowPremium;
    k.*r.sw = r.code;
    EXPECT_EQ(SettleAndTell(d), r.told);
    EXPECT_EQ(k.*r.sw, 0);
    EXPECT_EQ(k.Ea, r.now.Ea);
    EXPECT_EQ(k.FsTentou, r.now.FsTentou);
    EXPECT_EQ(k.FsKatsudou, r.now.FsKatsudou);
    EXPECT_EQ(k.QaPremium, r.now.QaPremium);
    EXPECT_EQ(k.AllowPremium, r.now.AllowPremium);
    EXPECT_TRUE(SettleSettings(d).empty());
  }
}

// A special load's code other than 0 or 1 beside a load that acts (1): the
// calculation took the case in the kind of its 1s alone, which the code off
// leaves it in. Of its factors and premiums, one that is the standard of the
// kind the code held follows the kind, as a blank does; any other is the
// file's own, which the calculation checked the case by, and stays, said
// with its kind's standard where they differ (what the design checks by;
// a change of the kind said by the loads screen's rows alone). n follows the
// kind, as it does on every reading, unsaid. By hand, a
// gravity wall with wind acting and the earthquake's code:
//   residential  quake+wind n 2, factors 1.00, premiums 1.50 / 1.50;
//                wind       n 2, factors 1.00, premiums 1.50 / 1.25;
//   road         quake+wind n 3, factors 1.20, premiums 1.50 / 1.50;
//                wind       n 3, factors 1.20, premiums 1.50 / 1.25;
//                normal     n 6, factors 1.50, premiums 1.00 / 1.00.
TEST(SettleSettings, ACodeTheCalculationNeverTookKeepsTheFilesOwnStandards) {
  const std::string untick =
      "はチェックのあり・なしのどちらでもないため、チェックを外しました。"
      "このケースでは「地震の影響」を考慮しません。考慮する場合は、"
      "「荷重条件」の画面でこのケースの「地震の影響」にチェックを付けて"
      "ください。";
  const std::string both =
      "は「地震の影響」と「風荷重」を含むケースの標準値ではなく、このケースに"
      "入力された値のため、そのままにしました。";
  const std::string name = "荷重ケース1「風」";
  struct Row {
    const char* name;
    Guideline guide;
    OverturningCheck check;
    bool wind;
    int16_t code;
    CaseStandards held, now;
    std::vector<std::string> told;
  };
  const double blank = kNullDouble;
  const Row rows[] = {
      {"the normal case's values beside wind (the sweep's wall): all stay",
       Guideline::kResidentialLand,
       OverturningCheck::kSafetyFactor,
       true,
       -1,
       {6, 1.5, 1.5, 1.0, 1.0},
       {2, 1.5, 1.5, 1.0, 1.0},
       {name + "の「地震の影響」（-1）" + untick,
        // The bearing premium no check reads here unnamed.
        name + "の転倒安全率 1.50、滑動安全率 1.50、許容応力度割増 1.00 " + both +
            "「風荷重」を含むケースの標準値は 転倒安全率 1.00、滑動安全率 1.00、許容応力度割増 "
            "1.25 です。"}},
      {"the held kind's standards follow",
       Guideline::kResidentialLand,
       OverturningCheck::kEccentricity,
       true,
       2,
       {2, 1.0, 1.0, 1.5, 1.5},
       {2, 1.0, 1.0, 1.5, 1.25},
       // The allowable-stress premium alone changed, which the loads screen
       // does not show.
       {name + "の「地震の影響」（2）" + untick}},
      {"one of the held kind follows, the own stay, the overturning factor unsaid",
       Guideline::kRoadEarthworks,
       OverturningCheck::kEccentricity,
       true,
       -1,
       {6, 1.3, 1.2, 1.5, 1.0},
       {3, 1.3, 1.2, 1.5, 1.0},
       {name + "の「地震の影響」（-1）" + untick,
        name + "の許容応力度割増 1.00 " + both +
            "「風荷重」を含むケースの標準値は 許容応力度割増 1.25 です。"}},
      {"a blank takes the kind's standard",
       Guideline::kRoadEarthworks,
       OverturningCheck::kEccentricity,
       true,
       -1,
       {3, 1.2, blank, 1.5, 1.5},
       {3, 1.2, 1.2, 1.5, 1.25},
       {name + "の「地震の影響」（-1）" + untick,
        name + "は「風荷重」を含むケースになったため、滑動安全率を 未入力 から 1.20 "
               "にしました。"}},
      {"a normal case's own values are its kind's: nothing more said",
       Guideline::kRoadEarthworks,
       OverturningCheck::kSafetyFactor,
       false,
       -1,
       {6, 1.5, 1.5, 1.0, 1.0},
       {6, 1.5, 1.5, 1.0, 1.0},
       {name + "の「地震の影響」（-1）" + untick}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    Standing(d, WallKind::kGravity, r.guide);
    d.SetOverturning(r.check);
    d.bQuake = -1;
    d.nWind = Code(LoadChoice::kConsidered);
    d.SetnCase(1);
    CKajyuCase& k = *d.pCase(0);
    k.CaseName = "風";
    k.nQuake = r.code;
    k.nWind = r.wind ? 1 : 0;
    k.Ea = r.held.Ea;
    k.FsTentou = r.held.FsTentou;
    k.FsKatsudou = r.held.FsKatsudou;
    k.QaPremium = r.held.QaPremium;
    k.AllowPremium = r.held.AllowPremium;
    EXPECT_EQ(SettleAndTell(d), r.told);
    EXPECT_EQ(k.nQuake, 0);
    EXPECT_EQ(k.Ea, r.now.Ea);
    EXPECT_EQ(k.FsTentou, r.now.FsTentou);
    EXPECT_EQ(k.FsKatsudou, r.now.FsKatsudou);
    EXPECT_EQ(k.QaPremium, r.now.QaPremium);
    EXPECT_EQ(k.AllowPremium, r.now.AllowPremium);
    // What stays is the case as the file would hold it now: nothing more.
    EXPECT_TRUE(SettleSettings(d).empty());
    // The loads screen's tick of the earthquake, a change of the kind the
    // calculation takes, sets every standard of the new kind, own or not.
    k.FsKatsudou = 1.7;
    std::vector<SettledSetting> told;
    EXPECT_TRUE(TurnCaseSwitches(
        d, 0, k, [](CKajyuCase& c) { c.nQuake = 1; }, told));
    EXPECT_EQ(k.FsKatsudou, r.guide == Guideline::kResidentialLand ? 1.0 : 1.2);
    EXPECT_EQ(k.AllowPremium, 1.5);
  }
}

// A case's earth pressure holding a code other than 0 or 1: outside the
// residential guideline it follows the seismic switch as ever, said with the
// code it held; under it the case's own choice, which the loads screen shows
// and the calculation takes as the seismic one for any code but 0: made so,
// and said. The codes 0 and 1 stand.
TEST(SettleSettings, AnEarthPressureCodeOtherThan0Or1IsSaid) {
  struct Row {
    const char* name;
    Guideline guide;
    int16_t quake;
    int32_t doat, now;
    std::string told;
  };
  const std::string road = "道路土工 擁壁工指針(平成24年度版)";
  const Row rows[] = {
      {"road, normal case", Guideline::kRoadEarthworks, 0, 2, 0,
       "荷重ケース1「ケース」の土圧は、" + road +
           "では地震の影響の有無に従うため、（2）を「常時土圧」にしました。"},
      {"road, seismic case", Guideline::kRoadEarthworks, 1, -1, 1,
       "荷重ケース1「ケース」の土圧は、" + road +
           "では地震の影響の有無に従うため、（-1）を「地震時土圧」にしました。"},
      {"residential, normal case", Guideline::kResidentialLand, 0, 2, 1,
       "荷重ケース1「ケース」の土圧（2）は「常時土圧」「地震時土圧」のどちらでもないため、"
       "「地震時土圧」にしました。"},
      {"residential, seismic case", Guideline::kResidentialLand, 1, -7, 1,
       "荷重ケース1「ケース」の土圧（-7）は「常時土圧」「地震時土圧」のどちらでもないため、"
       "「地震時土圧」にしました。"},
      {"residential, its choice of 0", Guideline::kResidentialLand, 1, 0, 0, ""},
      {"residential, its choice of 1", Guideline::kResidentialLand, 0, 1, 1, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    Standing(d, WallKind::kGravity, r.guide);
    d.bQuake = -1;
    d.SetnCase(1);
    CKajyuCase& k = *d.pCase(0);
    k.CaseName = "ケース";
    k.nQuake = r.quake;
    k.Doat = r.doat;
    CaseStandards standard = StandardsOf(k, d.Wall(), d.Guide());
    k.Ea = standard.Ea;
    k.FsTentou = standard.FsTentou;
    k.FsKatsudou = standard.FsKatsudou;
    k.QaPremium = standard.QaPremium;
    k.AllowPremium = standard.AllowPremium;
    EXPECT_EQ(Joined(SettleAndTell(d)), r.told);
    EXPECT_EQ(k.Doat, r.now);
    EXPECT_TRUE(SettleSettings(d).empty());
  }
}

}  // namespace
}  // namespace norva
