#pragma once
// Which settings of a design may stand together, and what gives way where
// they may not: one rule, applied by the file reader (which names each change
// the user can see, unoffered_settings.h), by the initial-conditions dialog
// when it is accepted, and where the user acts on a screen (a choice, a box
// left), which shows the same sentence. No screen applies it when it is only
// shown: a document read, accepted in the dialog or edited on a screen
// already stands. The captions the screens show these settings by are here
// too, for the screens and the reader's words alike.
//
// What may stand, settled in this order, each step on what the steps before
// left, so that no step changes a setting for a reason a later one removes.
// Where the guideline does not take the wall type (a wall other than block
// masonry under the large-block guideline: the input check refuses it, see
// data_state.h) no step is taken but the switch codes of step 11, which no
// guideline or wall type gives a meaning: the refusal is the user's first
// word, and the next choice of guideline or wall type starts from the wall as
// it is.
// 1. the formula: the trial wedge under the large-block guideline, whose own
//    wedge takes the large blocks;
// 2. the back ground: Coulomb's formula works an embankment wall, so a cut
//    back becomes the embankment (its ｄ, Ｎ and constants stay in the
//    document for a later choice of the trial wedge);
// 3. the back surface: Coulomb's formula takes no arbitrary surface, which
//    becomes horizontal (its change points stay);
// 4. a block wall under the large-block guideline: no backfill concrete
//    (⊿t1 = ⊿t2 = 0) and the courses laid horizontally (nBlkSetup 1). What
//    only one guideline reads is kept under the others, where nothing reads
//    it: the joint Δt (BlkT2, large blocks) and δ1 (KiriDlt, road
//    earthworks);
// 5. a leaning wall whose toe-slab front height Ｈ2 is not above 0 (blank
//    too): a level base and no shear key;
// 6. overturning: by eccentricity or the safety factor, or not chosen yet;
//    the line of thrust only where the wall type and guideline offer it
//    (LineOfThrustChoosable) and the water level is not searched (water
//    considered and nWlvlAuto 1); otherwise, and for both checks (nTentou 2,
//    no option), eccentricity;
// 7. a shear key only on a wall type that may have one (MayHaveShearKey);
// 8. no sliding check only with the line of thrust; otherwise, and for a
//    ChkSlide neither 0 nor 1, the sliding check;
// 9. the passive pressure only with the sliding check; nJyudo neither 0 nor
//    1 (the box shows it unticked), or without the sliding check: 0;
// 10. with the line of thrust no search of the water level: nWlvlAuto 0 (a
//    tick left without water, or a number neither 0 nor 1);
// 11. each load case: a switch holding a code other than 0 or 1 (its ten
//    and those of the document's arbitrary loads) is read as the
//    calculation reads it, 1 acts and nothing else does: it is off, said with
//    the code it held; a switch of a load the design leaves out
//    (CaseLoadOffered: the load-case table shows "-") is off, said where it
//    was a special load's that acted; then what its kind sets
//    (TurnCaseSwitches): outside the residential guideline its earth
//    pressure (Doat) is the seismic one exactly when the case is seismic
//    (nQuake 1), under it a Doat other than 0 or 1 the seismic one, as the
//    loads screen shows it and the calculation takes it; where a switch
//    turned off changed the case's kind, every standard of its new kind;
//    where only a special load's code other than 0 or 1 did, which the
//    calculation never took as acting (its kind is the one the calculation
//    had), n and those factors and premiums that are the standards of the
//    kind the code held (an older program took some codes as acting and set
//    that kind's standards), while a value of the file's own stays, said;
//    otherwise its divisor n of B/n alone,
//    which no screen shows and whose meaning the guideline and the wall
//    give (GetDefEa). Its standard
//    bearing factor (QuPremium, not kept in the file) is worked out again,
//    under a refused pair too, and so are the switch codes.
#include <cstdint>
#include <functional>
#include <vector>

#include "document/coded_fields.h"
#include "document/def_premium.h"
#include "document/load_case.h"

namespace norva {

class CDocument;

// ---- Captions, as the screens show them -------------------------------------------

inline constexpr const char* kOverturningCaption = "転倒に対する検討";
inline constexpr const char* kSlideCaption = "滑動に対する検討";
inline constexpr const char* kPassiveCaption = "前面受働土圧を考慮する";
inline constexpr const char* kWaterSearchCaption = "水位の自動計算";
inline constexpr const char* kKeyCaption = "突起寸法";
inline constexpr const char* kFormulaCaption = "土圧公式";
inline constexpr const char* kBackGroundCaption = "背後地盤";
inline constexpr const char* kBackSurfaceCaption = "背面土砂";
inline constexpr const char* kBaseSlopeCaption = "基礎底面の傾斜";
inline constexpr const char* kBlockLayingCaption = "ブロックの設置方法";
inline constexpr const char* kBearingCaption = "入力値を用いる";
inline constexpr const char* kQuakeCaption = "地震時を考慮する";
// A load case's factors, as the loads screen's rows and the report's
// conditions chapter label them (the allowable-stress premium has no row; the
// bearing row is the factor the check applies, AppliedBearingFactorCaption).
inline constexpr const char* kFsTentouCaption = "転倒安全率";
inline constexpr const char* kFsKatsudouCaption = "滑動安全率";
inline constexpr const char* kQaPremiumCaption = "許容支持力度割増";
inline constexpr const char* kQuPremiumCaption = "支持力安全率";
inline constexpr const char* kAllowPremiumCaption = "許容応力度割増";

// The overturning options: eccentricity, safety factor, line of thrust; empty
// for a code no option has (both checks, not chosen).
const char* OverturningOptionCaption(OverturningCheck check);
// The sliding options by ChkSlide: 1 "検討する", 0 "検討しない"; empty otherwise.
const char* SlideOptionCaption(int16_t chkSlide);
// The key options by Tokki: 0 "突起なし", 1 "突起あり"; empty otherwise.
const char* KeyOptionCaption(int32_t tokki);
// The back-surface options by UragomeType: "水平", "法面", "台形", "任意";
// empty for a code no option has.
const char* BackSurfaceOptionCaption(int32_t uragomeType);
// The base options by nKeisya: 0 "傾斜有り", 1 "傾斜無し"; empty otherwise.
const char* BaseSlopeOptionCaption(int32_t nKeisya);
// The laying options by nBlkSetup: 0 "壁面に直角", 1 "水　　平"; empty otherwise.
const char* BlockLayingOptionCaption(int32_t nBlkSetup);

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

// The values of a load case whose standard follows its kind (CaseKindOf),
// the guideline and the wall type: the divisor n of B/n, the safety factors
// against overturning and sliding and the premiums of the entered allowable
// bearing capacity and of the allowable stresses (the loads screen shows the
// factors and, where it acts, the bearing premium; the report's conditions
// chapter all but n).
struct CaseStandards {
  double Ea = 0;  // n of B/n, as the case's Ea
  double FsTentou = 0;
  double FsKatsudou = 0;
  double QaPremium = 0;
  double AllowPremium = 0;
};

// The standards of case k's kind on wall type w under guideline g
// (def_premium.h).
CaseStandards StandardsOf(const CKajyuCase& k, WallKind w, Guideline g);

// What a change set of a case's standards: n alone, whose meaning the
// guideline and the wall give (the rule, a new wall type); n and the
// overturning and sliding factors (a new guideline); all of them (the case's
// kind changed: a special load switched on or off); n and those of the
// factors and premiums that were the standards of the kind a file held the
// case in by a special switch's code other than 0 or 1, which the
// calculation never took (its kind did not change for it): the others, and
// so what it checked the case against, are the file's own and stay.
enum class CaseStandardsSet { kDivisor, kGuideline, kKind, kFileKind };

// One setting the rule changed: the step of the list above, what the document
// held and what it holds now (a number's value in heldValue), for the
// overturning check why, for a case its index, for a case's switch its load,
// for its earth pressure the guideline it follows, and for its standards
// what it held and holds now, the standards of its kind, its bearing factor,
// what was set, the kinds it had and has and the wall and guideline they are
// the standards of. kCaseSwitchCode is a case's
// switch that held a code other than 0 or 1 (of a load, or of the arbitrary
// load `nini`). kQuakeTicked is no change of
// the rule: the basic-data screen's 「地震時を考慮する」 ticked, told what
// it brings back (ChooseQuake).
enum class SettingStep {
  kFormula,
  kBackGround,
  kBackSurface,
  kBackfillConcrete1,
  kBackfillConcrete2,
  kBlockLaying,
  kLeaningBase,
  kLeaningKey,
  kOverturning,
  kKey,
  kSliding,
  kPassive,
  kWaterSearch,
  kCaseSwitchCode,
  kCaseSwitch,
  kCaseEarthPressure,
  kCaseStandards,
  kQuakeTicked
};
struct SettledSetting {
  SettingStep step;
  int32_t held;
  int32_t now;
  ThrustLineBar bar = ThrustLineBar::kNone;
  double heldValue = 0;
  int32_t caseIndex = -1;
  CaseLoad load = CaseLoad::kQuake;
  int32_t nini = -1;  // a case's switch of the arbitrary load of this index
  CaseStandards heldCase{};
  CaseStandards nowCase{};
  CaseStandards standardCase{};
  // Its standard bearing factor before and after (QuPremium, which follows
  // its kind and guideline alone).
  double heldQuPremium = 0;
  double nowQuPremium = 0;
  CaseStandardsSet set = CaseStandardsSet::kDivisor;
  CaseKind heldKind{};
  CaseKind nowKind{};
  WallKind wall = WallKind::kGravity;
  Guideline guide = Guideline::kRoadEarthworks;
};

// The one way a case takes what its kind sets, in the order the rule says
// it. Case i (k) of document d on wall type w under guideline g (the
// initial-conditions dialog sets them before d holds them):
// - its earth pressure, where g does not let the case choose it
//   (CaseChoosesEarthPressure): the one its seismic switch gives
//   (DoatBySeismicSwitch), with a kCaseEarthPressure record where it held
//   another; under the residential guideline the case's own choice stays, a
//   code other than 0 or 1 made the seismic one (1), recorded so;
// - its standards: where its kind is no longer heldKind (a special load
//   switched on or off; kNewCase for a case just made), every standard of its
//   new kind; otherwise n, and with `newGuideline` the overturning and
//   sliding factors too, the premiums as they are (no guideline changes
//   them). A case whose kind stays keeps the factors it holds: they are the
//   user's. A kCaseStandards record of what changed; none where the case held
//   them all (a value compared as it is stored);
// - its QuPremium, not kept in the file, from d's bearing settings under g
//   (SetCaseQuPremium).
inline constexpr CaseKind kNewCase = CaseKind::NewCase();
void SetCaseStandards(const CDocument& d, int32_t i, CKajyuCase& k, CaseKind heldKind, WallKind w,
                      Guideline g, bool newGuideline, std::vector<SettledSetting>& out);

// The one way a case's switches turn, and with them, it may be, its kind:
// the loads screen's tick, and the rule's (a code other than 0 or 1 off, a
// switch of a load the design leaves out off, on reading or after the
// basic-data screen's 「地震時を考慮する」 unticked). `turn` turns the switches
// of case i (k) of d; what its kind sets follows (SetCaseStandards) from the
// kind it held: every special load whose switch held anything but 0. Where
// the kind the calculation takes (a switch exactly 1) is the same after the
// turn, only codes it never took went: the factors and premiums that are
// not the held kind's standards stay (kFileKind). Whether the kind changed.
bool TurnCaseSwitches(const CDocument& d, int32_t i, CKajyuCase& k,
                      const std::function<void(CKajyuCase&)>& turn,
                      std::vector<SettledSetting>& out);

// Applies the rule; one record per change, in the order above; empty when
// the settings stand together.
std::vector<SettledSetting> SettleSettings(CDocument& d);
// Step 10 alone, which the choice of the line of thrust takes before the
// rest (so the choice clears the search rather than giving way to it): the
// record of the search cleared, if it was.
std::vector<SettledSetting> SettleWaterSearch(CDocument& d);

// What a choice on a screen does, then the rule; each returns the records of
// what gave way, for the screen to say. The overturning option (the line of
// thrust also clears the search of the water level, told); the sliding
// option; the passive-pressure box; the search box of the section screen
// (ticked, it moves the line of thrust to eccentricity by the rule); the
// basic-data screen's 「地震時を考慮する」 (bQuake -1 ticked, 0 not; unticked,
// every seismic case becomes the kind its other loads leave, with that
// kind's earth pressure and standards; ticked, no case becomes seismic again,
// and a kQuakeTicked record first says so).
std::vector<SettledSetting> ChooseOverturning(CDocument& d, OverturningCheck check);
std::vector<SettledSetting> ChooseSlide(CDocument& d, int16_t chkSlide);
std::vector<SettledSetting> ChoosePassive(CDocument& d, bool ticked);
std::vector<SettledSetting> ChooseWaterSearch(CDocument& d, int16_t ticked);
std::vector<SettledSetting> ChooseQuake(CDocument& d, bool ticked);

}  // namespace norva
