#include "document/setting_rules.h"

#include <cmath>

#include "document/def_premium.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/wall_rules.h"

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

const char* BackSurfaceOptionCaption(int32_t uragomeType) {
  static constexpr const char* kShapes[] = {"水平", "法面", "台形", "任意"};
  if (uragomeType < 0 || uragomeType > 3) return "";
  return kShapes[uragomeType];
}

const char* BaseSlopeOptionCaption(int32_t nKeisya) {
  if (nKeisya == Code(BaseSlope::kInclined)) return "傾斜有り";
  if (nKeisya == Code(BaseSlope::kLevel)) return "傾斜無し";
  return "";
}

const char* BlockLayingOptionCaption(int32_t nBlkSetup) {
  if (nBlkSetup == 0) return "壁面に直角";
  if (nBlkSetup == 1) return "水　　平";
  return "";
}

ThrustLineBar ThrustLineBarOf(const CDocument& d) {
  if (LineOfThrustOf(d.Wall()) != ThrustLineCheck::kWhenChosen) return ThrustLineBar::kWallType;
  if (!LineOfThrustChoosable(d.Wall(), d.Guide())) return ThrustLineBar::kGuideline;
  // Without water no level is searched: the tick is only cleared by the water-search step.
  if (d.Water() != WaterEffect::kIgnored && d.nWlvlAuto == 1) return ThrustLineBar::kWaterSearch;
  return ThrustLineBar::kNone;
}

bool ThrustLineOffered(const CDocument& d, WallKind w, Guideline g) {
  return LineOfThrustChoosable(w, g) && (d.Water() == WaterEffect::kIgnored || d.nWlvlAuto == 0);
}

bool ThrustLineOffered(const CDocument& d) { return ThrustLineOffered(d, d.Wall(), d.Guide()); }

namespace {
// The overturning option holds the line of thrust (示力線), whatever the wall.
bool OverturningByLineOfThrust(const CDocument& d) {
  return d.Overturning() == OverturningCheck::kLineOfThrust;
}
}  // namespace

bool SlideOffMayStand(const CDocument& d) { return OverturningByLineOfThrust(d); }

bool PassiveMayStand(const CDocument& d) { return d.ChkSlide == 1; }

namespace {

using Told = std::vector<SettledSetting>;

// Steps 1 to 3: what Coulomb's formula cannot work, and the formula the
// large-block guideline takes.
void SettleFormula(CDocument& d, Told& out) {
  if (LargeBlockMasonry(d.Guide()) && d.EpMethod() == EarthPressureMethod::kCoulomb) {
    out.push_back({SettingStep::kFormula, d.Doatsu, Code(EarthPressureMethod::kTrialWedge)});
    d.Doatsu = Code(EarthPressureMethod::kTrialWedge);
  }
  if (d.EpMethod() != EarthPressureMethod::kCoulomb) return;
  if (d.Back() == BackGround::kCut) {
    out.push_back({SettingStep::kBackGround, d.BackType, Code(BackGround::kEmbankment)});
    d.SetBack(BackGround::kEmbankment);
  }
  if (d.Backfill() == BackfillSurface::kArbitrary) {
    out.push_back({SettingStep::kBackSurface, d.UragomeType, Code(BackfillSurface::kHorizontal)});
    d.SetBackfill(BackfillSurface::kHorizontal);
  }
}

// A number set to 0 by a rule: recorded with the value it held.
void Zero(double& v, SettingStep step, Told& out) {
  if (v == 0) return;
  SettledSetting s{step, 0, 0};
  s.heldValue = v;
  out.push_back(s);
  v = 0;
}

// Steps 4 and 5: the section's members a guideline or the wall leaves out.
// What only one guideline reads stays as the user entered it under the
// others, where nothing reads it: the joint Δt, which the stem check and the
// report take under the large-block guideline alone (LargeBlockWall), and δ1,
// which the wedges take through KiriDltTaken under road earthworks alone.
// Zeroed, either would be lost without a word once that guideline is chosen
// again.
void SettleSection(CDocument& d, Told& out) {
  if (StandsOnBlockFooting(d.Wall()) && LargeBlockMasonry(d.Guide())) {
    Zero(d.BlkDeltT1, SettingStep::kBackfillConcrete1, out);
    Zero(d.BlkDeltT2, SettingStep::kBackfillConcrete2, out);
    if (d.nBlkSetup != 1) {
      out.push_back({SettingStep::kBlockLaying, d.nBlkSetup, 1});
      d.nBlkSetup = 1;
    }
  }
  if (LeansOnBackfill(d.Wall()) && !(d.MtwH2 > 0)) {
    if (d.Base() != BaseSlope::kLevel) {
      out.push_back({SettingStep::kLeaningBase, d.nKeisya, Code(BaseSlope::kLevel)});
      d.SetBase(BaseSlope::kLevel);
    }
    if (d.Tokki != 0) {
      out.push_back({SettingStep::kLeaningKey, d.Tokki, 0});
      d.Tokki = 0;
    }
  }
}

// Steps 6 to 10: the stability settings.
void SettleStability(CDocument& d, Told& out) {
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
  for (const SettledSetting& s : SettleWaterSearch(d)) out.push_back(s);
}

// A case's switch that holds neither 0 nor 1 (an older program's, or a file
// edited by hand): the calculation takes 1 alone as acting, and so does the
// loads screen's tick, so it is off.
bool SettleSwitchCode(int16_t& sw, int32_t i, CaseLoad load, int32_t nini, Told& out) {
  if (sw == Code(OnOff::kOff) || sw == Code(OnOff::kOn)) return false;
  SettledSetting s{SettingStep::kCaseSwitchCode, sw, Code(OnOff::kOff)};
  s.caseIndex = i;
  s.load = load;
  s.nini = nini;
  out.push_back(s);
  sw = Code(OnOff::kOff);
  return true;
}

// The switch codes of case i: its loads', then those of the document's
// arbitrary loads (a case's switches beyond their count are never read).
void SettleSwitchCodes(const CDocument& d, int32_t i, CKajyuCase& k, Told& out) {
  for (CaseLoad load : kAllCaseLoads) SettleSwitchCode(CaseSwitchOf(k, load), i, load, -1, out);
  for (int32_t j = 0; j < d.nNiniCount() && j < k.nNiniCount(); ++j) {
    int16_t sw = k.nNini(j);
    if (SettleSwitchCode(sw, i, CaseLoad::kQuake, j, out)) k.SetnNini(j, sw);
  }
}

// Step 11: the switches of case i, their codes settled (SettleSwitchCodes),
// then those of the loads the design leaves out off.
void SettleSwitches(const CDocument& d, int32_t i, CKajyuCase& k, Told& out) {
  SettleSwitchCodes(d, i, k, out);
  for (CaseLoad load : kAllCaseLoads) {
    int16_t& sw = CaseSwitchOf(k, load);
    if (sw == 0 || CaseLoadOffered(d, load)) continue;
    SettledSetting s{SettingStep::kCaseSwitch, sw, 0};
    s.caseIndex = i;
    s.load = load;
    out.push_back(s);
    sw = 0;
  }
}

// settle: false where only the switch codes are settled and the bearing
// factor is worked out (a refused pair): no guideline or wall type gives a
// code a meaning, and the file saved before the next choice holds 0 or 1.
void SettleCases(CDocument& d, bool settle, Told& out) {
  for (int32_t i = 0; i < d.nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = d.pCase(i);
    if (!k) continue;
    if (settle) {
      TurnCaseSwitches(
          d, i, *k, [&](CKajyuCase& c) { SettleSwitches(d, i, c, out); }, out);
    } else {
      SettleSwitchCodes(d, i, *k, out);
      SetCaseQuPremium(d, d.Guide(), *k);
    }
  }
}

}  // namespace

CaseStandards StandardsOf(const CKajyuCase& k, WallKind w, Guideline g) {
  return {GetDefEa(w, g, k), GetDefFsTentou(g, k), GetDefFsKatsudou(g, k), GetDefQaPremium(k),
          GetDefAllowPremium(k)};
}

namespace {

CaseStandards CaseValues(const CKajyuCase& k) {
  return {k.Ea, k.FsTentou, k.FsKatsudou, k.QaPremium, k.AllowPremium};
}

// A NaN held compares unequal: it changed too.
bool Same(const CaseStandards& a, const CaseStandards& b) {
  return a.Ea == b.Ea && a.FsTentou == b.FsTentou && a.FsKatsudou == b.FsKatsudou &&
         a.QaPremium == b.QaPremium && a.AllowPremium == b.AllowPremium;
}

// The first of what a case's kind sets: its earth pressure, where the
// guideline does not let it choose.
// Under the residential guideline the case's own choice, where a code other
// than 0 or 1 is the seismic one, as the loads screen shows it and the
// calculation takes it (CaseEarthPressureState).
void SetCaseEarthPressure(int32_t i, CKajyuCase& k, Guideline g, Told& out) {
  const bool chosen = k.Doat == 0 || k.Doat == 1;
  const int32_t doat = !CaseChoosesEarthPressure(g) ? DoatBySeismicSwitch(k) : chosen ? k.Doat : 1;
  if (k.Doat == doat) return;
  SettledSetting s{SettingStep::kCaseEarthPressure, k.Doat, doat};
  s.caseIndex = i;
  s.guide = g;
  out.push_back(s);
  k.Doat = doat;
}

// The standards of `kind` for case k: its special switches set to it.
CaseStandards StandardsOfKind(const CKajyuCase& k, CaseKind kind, WallKind w, Guideline g) {
  CKajyuCase c = k;
  for (CaseLoad load : kAllCaseLoads)
    if (IsSpecialLoad(load))
      CaseSwitchOf(c, load) = Code(kind.Has(load) ? OnOff::kOn : OnOff::kOff);
  return StandardsOf(c, w, g);
}

// A factor of a case whose kind the file held by a code the calculation
// never took: the standard of that kind follows the case's kind, as does a
// blank; any other value is the file's own, which the calculation took, and
// stays.
void FollowUnlessOwn(double& v, double heldStandard, double standard) {
  if (IsNullValue(v) || !std::isfinite(v) || v == heldStandard) v = standard;
}

// Whether a factor the case kept of its own is not the standard of its kind:
// what the kFileKind record says.
bool KeptOwn(const CaseStandards& held, const CaseStandards& now, const CaseStandards& standard) {
  const auto own = [](double h, double n, double s) { return h == n && n != s; };
  return own(held.FsTentou, now.FsTentou, standard.FsTentou) ||
         own(held.FsKatsudou, now.FsKatsudou, standard.FsKatsudou) ||
         own(held.QaPremium, now.QaPremium, standard.QaPremium) ||
         own(held.AllowPremium, now.AllowPremium, standard.AllowPremium);
}

CaseStandardsSet SetOf(CaseKind kind, CaseKind heldKind, bool fileKind, bool newGuideline) {
  if (fileKind) return CaseStandardsSet::kFileKind;
  if (kind != heldKind) return CaseStandardsSet::kKind;
  return newGuideline ? CaseStandardsSet::kGuideline : CaseStandardsSet::kDivisor;
}

// SetCaseStandards; fileKind where only a code the calculation never took
// made heldKind differ from the case's kind (TurnCaseSwitches).
// heldQu: the bearing factor the case held, as its switches gave it.
void SetStandards(const CDocument& d, int32_t i, CKajyuCase& k, CaseKind heldKind, bool fileKind,
                  double heldQu, WallKind w, Guideline g, bool newGuideline, Told& out) {
  SetCaseEarthPressure(i, k, g, out);
  SetCaseQuPremium(d, g, k);
  const CaseStandards held = CaseValues(k);
  const CaseStandards standard = StandardsOf(k, w, g);
  const CaseKind kind = CaseKindOf(k);
  const CaseStandardsSet set = SetOf(kind, heldKind, fileKind, newGuideline);
  k.Ea = standard.Ea;
  if (set == CaseStandardsSet::kFileKind) {
    const CaseStandards was = StandardsOfKind(k, heldKind, w, g);
    FollowUnlessOwn(k.FsTentou, was.FsTentou, standard.FsTentou);
    FollowUnlessOwn(k.FsKatsudou, was.FsKatsudou, standard.FsKatsudou);
    FollowUnlessOwn(k.QaPremium, was.QaPremium, standard.QaPremium);
    FollowUnlessOwn(k.AllowPremium, was.AllowPremium, standard.AllowPremium);
  }
  if (set == CaseStandardsSet::kGuideline || set == CaseStandardsSet::kKind) {
    k.FsTentou = standard.FsTentou;
    k.FsKatsudou = standard.FsKatsudou;
  }
  if (set == CaseStandardsSet::kKind) {
    k.QaPremium = standard.QaPremium;
    k.AllowPremium = standard.AllowPremium;
  }
  const bool kept = set == CaseStandardsSet::kFileKind && KeptOwn(held, CaseValues(k), standard);
  const bool bearing = set == CaseStandardsSet::kKind && heldQu != k.QuPremium;
  if (Same(held, CaseValues(k)) && !kept && !bearing) return;
  SettledSetting s{SettingStep::kCaseStandards, 0, 0};
  s.caseIndex = i;
  s.heldKind = heldKind;
  s.nowKind = kind;
  s.heldCase = held;
  s.nowCase = CaseValues(k);
  s.standardCase = standard;
  s.heldQuPremium = heldQu;
  s.nowQuPremium = k.QuPremium;
  s.set = set;
  s.wall = w;
  s.guide = g;
  out.push_back(s);
}

}  // namespace

void SetCaseStandards(const CDocument& d, int32_t i, CKajyuCase& k, CaseKind heldKind, WallKind w,
                      Guideline g, bool newGuideline, std::vector<SettledSetting>& out) {
  SetStandards(d, i, k, heldKind, false, k.QuPremium, w, g, newGuideline, out);
}

namespace {

// The kind a case held before its switches turned: the special loads whose
// switch holds anything but 0. The calculation takes a code other than 0 or
// 1 as not acting, but an older program took some as acting, and the
// standards a file holds beside one may be of that kind.
CaseKind KindHeld(const CKajyuCase& k) {
  CaseKind kind;
  for (CaseLoad load : kAllCaseLoads)
    if (CaseSwitchOf(k, load) != Code(OnOff::kOff)) kind = kind.With(load);
  return kind;
}

}  // namespace

bool TurnCaseSwitches(const CDocument& d, int32_t i, CKajyuCase& k,
                      const std::function<void(CKajyuCase&)>& turn,
                      std::vector<SettledSetting>& out) {
  const CaseKind held = KindHeld(k);
  const CaseKind taken = CaseKindOf(k);
  // What the screen showed and the calculation took (the reader has not
  // worked it out yet).
  const double heldQu = GetDefQuPremium(d, d.Guide(), k);
  turn(k);
  // A code turned off that the calculation never took leaves its kind as the
  // calculation had it, and with it the standards the file holds of its own.
  const bool fileKind = held != taken && CaseKindOf(k) == taken;
  SetStandards(d, i, k, held, fileKind, heldQu, d.Wall(), d.Guide(), false, out);
  return CaseKindOf(k) != held;
}

std::vector<SettledSetting> SettleWaterSearch(CDocument& d) {
  if (!OverturningByLineOfThrust(d) || d.nWlvlAuto == 0) return {};
  const SettledSetting s{SettingStep::kWaterSearch, d.nWlvlAuto, 0};
  d.nWlvlAuto = 0;
  return {s};
}

std::vector<SettledSetting> SettleSettings(CDocument& d) {
  Told out;
  if (WallTypeRefused(d)) {
    // The user is to choose another guideline or wall type first: any step
    // could follow from a pair that will not stand (the guideline's formula,
    // the cut back Coulomb's formula then gives up), so the wall stays as
    // it is, for the next choice to settle.
    SettleCases(d, false, out);
    return out;
  }
  SettleFormula(d, out);
  SettleSection(d, out);
  SettleStability(d, out);
  SettleCases(d, true, out);
  return out;
}

namespace {

Told Then(Told told, CDocument& d) {
  for (SettledSetting& s : SettleSettings(d)) told.push_back(s);
  return told;
}

}  // namespace

std::vector<SettledSetting> ChooseOverturning(CDocument& d, OverturningCheck check) {
  d.SetOverturning(check);
  return Then(SettleWaterSearch(d), d);
}

std::vector<SettledSetting> ChooseSlide(CDocument& d, int16_t chkSlide) {
  d.ChkSlide = chkSlide;
  return Then({}, d);
}

std::vector<SettledSetting> ChoosePassive(CDocument& d, bool ticked) {
  d.nJyudo = ticked ? 1 : 0;
  return Then({}, d);
}

std::vector<SettledSetting> ChooseWaterSearch(CDocument& d, int16_t ticked) {
  d.nWlvlAuto = ticked;
  return Then({}, d);
}

std::vector<SettledSetting> ChooseQuake(CDocument& d, bool ticked) {
  Told told;
  if (ticked && d.bQuake == 0) told.push_back({SettingStep::kQuakeTicked, d.bQuake, -1});
  d.bQuake = ticked ? -1 : 0;
  return Then(told, d);
}

}  // namespace norva
