#include "document/unoffered_settings.h"

#include <cmath>
#include <iterator>

#include "document/def_premium.h"
#include "document/document.h"
#include "document/input_ranges.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/overturning_check.h"
#include "document/report_format.h"
#include "document/section_values.h"
#include "document/setting_rules.h"
#include "document/surcharges.h"
#include "document/wall_rules.h"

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
  return Q(kOverturningCaption) + "の" + OverturningHeldText(s.held) + "は" +
         ThrustLineNotOffered(d, s.bar) + "選べないため、" + kEccentricity + "にしました。";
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

// The field as a box of `screen` labels it, from its input range.
std::string FieldName(const char* box, int index) {
  const InputRange* r = InputRangeOf(box, index);
  return r ? Q(r->name) : std::string();
}

// A number as its box shows it, with the box's unit.
std::string BoxValue(const char* box, int index, double v) {
  const InputRange* r = InputRangeOf(box, index);
  if (!r) return FormatPattern(v, "#0.000");
  std::string text = FormatPattern(v, r->mask);
  if (r->unit && *r->unit) text += (std::string(r->unit) == "°" ? "" : " ") + std::string(r->unit);
  return text;
}

const std::string kCoulomb = Q(DoatsuName(EarthPressureMethod::kCoulomb).c_str());
const std::string kWedge = Q(DoatsuName(EarthPressureMethod::kTrialWedge).c_str());
const std::string kIsCoulomb = Q(kFormulaCaption) + "が" + kCoulomb + "のため、";

// The backfill cohesion entered, which the trial wedge reads and Coulomb's
// formula does not (its boxes are greyed): the seismic one with an earthquake.
std::string CohesionCountsText(const CDocument& d) {
  std::string held;
  for (int i = 0; i < 2; ++i) {
    const double c = d.C(i);
    if ((i == 1 && d.bQuake == 0) || IsNullValue(c) || c == 0) continue;
    held += (held.empty() ? "" : " と") + FieldName("imnC", i) + "の " + BoxValue("imnC", i, c);
  }
  if (held.empty()) return "";
  return "試行くさび法では裏込め土の粘着力を土圧の計算に用いるため、" + held +
         " が計算に入ります。";
}

std::string FormulaText(const CDocument& d) { return WedgeTakenText(d, d.Guide()); }

std::string BackGroundText() {
  const std::string cut = Q(BackTypeName(BackGround::kCut).c_str());
  return kIsCoulomb + Q(kBackGroundCaption) + "の" + cut + "を" +
         Q(BackTypeName(BackGround::kEmbankment).c_str()) +
         "にしました。切土面は考慮されません。切土面を考慮するには、" + Q(kFormulaCaption) + "を" +
         kWedge + "にして、" + Q(kBackGroundCaption) + "で" + cut + "を選んでください。";
}

std::string BackSurfaceText(const SettledSetting& s) {
  const char* held = BackSurfaceOptionCaption(s.held);
  const char* now = BackSurfaceOptionCaption(s.now);
  return kIsCoulomb + Q(kBackSurfaceCaption) + "の" + Q(held) + "を" + Q(now) + "にしました。" +
         Q(held) + "の形状を考慮するには、" + Q(kFormulaCaption) + "を" + kWedge + "にして、" +
         Q(held) + "を選んでください。";
}

// The backfill concrete the large-block guideline leaves out; a blank is
// filled without a word.
std::string ZeroedText(const CDocument& d, const SettledSetting& s) {
  if (IsNullValue(s.heldValue)) return "";
  const int index = s.step == SettingStep::kBackfillConcrete1 ? 2 : 3;
  return SisinName(d.Guide()) + "では裏込めコンクリートを設けないため、" +
         FieldName("imnBlockSize", index) + "の " + BoxValue("imnBlockSize", index, s.heldValue) +
         " を 0 にしました。";
}

std::string BlockLayingText(const CDocument& d, const SettledSetting& s) {
  const char* held = BlockLayingOptionCaption(s.held);
  return SisinName(d.Guide()) + "ではブロックを水平に積むため、" + Q(kBlockLayingCaption) + "の" +
         (*held ? Q(held) : Number(s.held)) + "を" + Q(BlockLayingOptionCaption(s.now)) +
         "にしました。";
}

// The leaning wall without a toe-slab front height: its base and its key.
std::string LeaningText(const CDocument& d, const SettledSetting& s) {
  const std::string h2 = FieldName("imnMtwSize", 1);
  const std::string why =
      IsNullValue(d.MtwH2) ? h2 + "が入力されていないため、" : h2 + "が 0 以下のため、";
  if (s.step == SettingStep::kLeaningBase) {
    const char* held = BaseSlopeOptionCaption(s.held);
    return why + Q(kBaseSlopeCaption) + "の" + (*held ? Q(held) : Number(s.held)) + "を" +
           Q(BaseSlopeOptionCaption(s.now)) + "にしました。";
  }
  const std::string held = s.held == 1 ? Q(KeyOptionCaption(1)) : Number(s.held);
  return why + Q(kKeyCaption) + "の" + held + "を" + Q(KeyOptionCaption(0)) + "にしました。";
}

// "荷重ケース2「地震時」".
std::string CaseName(const CDocument& d, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = d.pCase(i);
  return "荷重ケース" + std::to_string(i + 1) + "「" + (k ? k->CaseName : std::string()) + "」";
}

// A special load's switch the rule turned off where it acted, by the label of
// its row; the others change nothing a case is checked against.
std::string CaseSwitchText(const CDocument& d, const SettledSetting& s) {
  if (!IsSpecialLoad(s.load) || !Acts(s.held)) return "";
  return CaseName(d, s.caseIndex) + "の" + Q(kCaseLoadNames[static_cast<size_t>(s.load)]) +
         "のチェックを外しました。";
}

// A case's switch that held a code other than 0 or 1: the row's label, or
// the arbitrary load's number and name, with the code, in the words of the
// passive-pressure box that held one; then what it means: an older program
// took some codes as acting, and the load is now left out of the case. Where
// the loads screen offers the row, how to take it.
std::string CaseSwitchCodeText(const CDocument& d, const SettledSetting& s) {
  std::string row = Q(kCaseLoadNames[static_cast<size_t>(s.load)]);
  const bool offered = s.nini >= 0 || CaseLoadOffered(d, s.load);
  if (s.nini >= 0) {
    const std::shared_ptr<CNini> load = d.pNini(s.nini);
    row = "任意荷重 No." + std::to_string(s.nini + 1) + Q(load ? load->LoadName.c_str() : "");
  }
  std::string text = CaseName(d, s.caseIndex) + "の" + row + Number(s.held) +
                     "はチェックのあり・なしのどちらでもないため、チェックを外しました。" +
                     "このケースでは" + row + "を考慮しません。";
  if (offered)
    text += "考慮する場合は、" + Q(InputScreenName(3)) + "の画面でこのケースの" + row +
            "にチェックを付けてください。";
  return text;
}

// A case's kind as the reason of its new standards: 「常時のケース」, or the
// special loads it has by their rows' labels.
std::string KindName(CaseKind kind) {
  std::string loads;
  for (size_t i = 0; i < std::size(kAllCaseLoads); ++i)
    if (kind.Has(kAllCaseLoads[i])) loads += (loads.empty() ? "" : "と") + Q(kCaseLoadNames[i]);
  return loads.empty() ? "常時のケース" : loads + "を含むケース";
}

// The guideline the case's earth pressure follows: the one it was set under;
// a code held that is neither earth pressure is shown as the number it is.
// Under the residential guideline the case chooses it, and only such a code
// gives way.
std::string CaseText(const CDocument& d, const SettledSetting& s) {
  const std::string normal = Q("常時土圧"), seismic = Q("地震時土圧");
  const auto doat = [&](int32_t v) { return v == 1 ? seismic : v == 0 ? normal : Number(v); };
  if (CaseChoosesEarthPressure(s.guide))
    return CaseName(d, s.caseIndex) + "の土圧" + Number(s.held) + "は" + normal + seismic +
           "のどちらでもないため、" + doat(s.now) + "にしました。";
  return CaseName(d, s.caseIndex) + "の土圧は、" + SisinName(s.guide) +
         "では地震の影響の有無に従うため、" + doat(s.held) + "を" + doat(s.now) + "にしました。";
}

// 「地震時を考慮する」 ticked: the seismic inputs the document kept while it
// was off count again, but no case became seismic (unticking turned their
// switches off); where one is made so.
std::string QuakeTickedText() {
  const std::string row = Q(kCaseLoadNames[static_cast<size_t>(CaseLoad::kQuake)]);
  return Q(kQuakeCaption) + "にチェックを付けたため、設計水平震度など地震時の入力値を、" + row +
         "にチェックのある荷重ケースの計算に用います。地震時のケースは作られず、チェックを外した" +
         "ときに" + row + "のチェックを外したケースも戻りません。荷重ケースを地震時にするには、" +
         Q(InputScreenName(3)) + "の画面でそのケースの" + row + "にチェックを付けてください。";
}

// A value of a case not entered: blank, or not a number.
bool EnteredValue(double v) { return !IsNullValue(v) && std::isfinite(v); }

// A case's n as a message shows it ("6", "2.5", "1000000000000") and a
// factor ("1.20"); "未入力" for a value not entered.
std::string DivisorShown(double n) { return EnteredValue(n) ? InputValueText(n, "0") : "未入力"; }
std::string FactorShown(double v) { return EnteredValue(v) ? InputValueText(v, "0.00") : "未入力"; }

// Which of a case's standards its words name: those the design checks it by,
// as the loads screen's table shows them (the overturning factor with that
// check, the sliding factor with the sliding check, the bearing factor the
// check applies, EnteredQaTakesPremium); n where the overturning check reads
// it and the allowable-stress premium the stress checks read have no row
// there, and only the report's conditions table shows them. The others no
// screen shows and no check takes, and change without a word (a factor
// under the eccentricity check). By the wall and guideline of the record:
// the dialog sets them before the document holds them.
struct NamedStandards {
  bool n, fsTentou, fsKatsudou, qaPremium, quPremium;
};
// The sliding check as the rule leaves it: off only with the line of thrust
// where it may stand (the dialog says the cases' standards before the rule
// settles the sliding option on its new wall and guideline).
NamedStandards NamedOf(const CDocument& d, const SettledSetting& s) {
  const TentouCheck check = GroundTentouCheck(s.wall, s.guide, d.Overturning());
  const bool thrust =
      d.Overturning() == OverturningCheck::kLineOfThrust && LineOfThrustChoosable(s.wall, s.guide);
  const bool premium = EnteredQaTakesPremium(s.guide, d.Bearing());
  return {ReadsEaDivisor(check), check == TentouCheck::kFactor, !(d.ChkSlide == 0 && thrust),
          premium, !premium};
}

// The factors and premiums a case kept of its own where a code the
// calculation never took held it in another kind (kFileKind), each named one
// shown apart from its kind's standard: that they are not the held kind's
// standards and stay, then the standards of its kind for the user to weigh.
std::string KeptOwnText(const SettledSetting& s, const NamedStandards& named,
                        const std::string& name) {
  std::string kept, standard;
  const auto add = [&](bool shown, const char* what, double held, double now, double norm) {
    if (!shown || held != now || FactorShown(now) == FactorShown(norm)) return;
    const std::string sep = kept.empty() ? "" : "、";
    kept += sep + what + " " + FactorShown(now);
    standard += sep + what + " " + FactorShown(norm);
  };
  const CaseStandards &was = s.heldCase, &now = s.nowCase, &norm = s.standardCase;
  add(named.fsTentou, kFsTentouCaption, was.FsTentou, now.FsTentou, norm.FsTentou);
  add(named.fsKatsudou, kFsKatsudouCaption, was.FsKatsudou, now.FsKatsudou, norm.FsKatsudou);
  add(named.qaPremium, kQaPremiumCaption, was.QaPremium, now.QaPremium, norm.QaPremium);
  add(true, kAllowPremiumCaption, was.AllowPremium, now.AllowPremium, norm.AllowPremium);
  if (kept.empty()) return "";
  return name + "の" + kept + " は" + KindName(s.heldKind) +
         "の標準値ではなく、このケースに入力された値のため、そのままにしました。" +
         KindName(s.nowKind) + "の標準値は " + standard + " です。";
}

std::string SettledText(const CDocument& d, const SettledSetting& s) {
  switch (s.step) {
    case SettingStep::kFormula:
      return FormulaText(d);
    case SettingStep::kBackGround:
      return BackGroundText();
    case SettingStep::kBackSurface:
      return BackSurfaceText(s);
    case SettingStep::kBackfillConcrete1:
    case SettingStep::kBackfillConcrete2:
      return ZeroedText(d, s);
    case SettingStep::kBlockLaying:
      return BlockLayingText(d, s);
    case SettingStep::kLeaningBase:
    case SettingStep::kLeaningKey:
      return LeaningText(d, s);
    case SettingStep::kOverturning:
      return OverturningText(d, s);
    case SettingStep::kKey:
      return KeyText(d, s);
    case SettingStep::kSliding:
      return SlidingText(s);
    case SettingStep::kPassive:
      return PassiveText(d, s);
    case SettingStep::kWaterSearch:
      return WaterSearchText(s);
    case SettingStep::kCaseEarthPressure:
      return CaseText(d, s);
    case SettingStep::kCaseStandards:
      return CaseStandardsText(d, s, "");
    case SettingStep::kCaseSwitchCode:
      return CaseSwitchCodeText(d, s);
    case SettingStep::kCaseSwitch:
      return CaseSwitchText(d, s);
    case SettingStep::kQuakeTicked:
      return QuakeTickedText();
  }
  return "";
}

}  // namespace

std::string WedgeTakenText(const CDocument& d, Guideline guide) {
  const std::string cohesion = CohesionCountsText(d);
  return SisinName(guide) + "では土圧を試行くさび法で求めるため、" + Q(kFormulaCaption) + "の" +
         kCoulomb + "を" + kWedge + "にしました。" + cohesion;
}

std::string OverturningHeldText(int32_t code) {
  const char* caption = OverturningOptionCaption(static_cast<OverturningCheck>(code));
  if (*caption) return Q(caption);
  if (code == Code(OverturningCheck::kBoth)) return "偏心量と安全率の両方による照査" + Number(code);
  return Number(code);
}

void AddChange(std::string& changes, const std::string& what, const std::string& held,
               const std::string& now) {
  changes += (changes.empty() ? "" : " に、") + what + "を " + held + " から " + now;
}

std::string CaseStandardsText(const CDocument& d, const SettledSetting& s,
                              const std::string& because) {
  if (s.step == SettingStep::kCaseEarthPressure) return CaseText(d, s);
  const CaseStandards& was = s.heldCase;
  const CaseStandards& now = s.nowCase;
  // n by the wall and guideline it is the standard of: the dialog sets it
  // before the document holds them.
  const std::string n = EaDivisorName(GroundTentouCheck(s.wall, s.guide, d.Overturning()));
  const std::string name = CaseName(d, s.caseIndex);
  const NamedStandards named = NamedOf(d, s);
  if (because.empty() && s.set == CaseStandardsSet::kDivisor) {
    // The rule sets n alone, which no screen shows.
    if (!named.n) return "";
    const std::string standard = SisinName(s.guide) + "の" + WallTypeName(s.wall);
    if (!EnteredValue(was.Ea))
      return name + "の" + n + " が入力されていないため、" + standard + "の標準値の " +
             DivisorShown(now.Ea) + " にしました。";
    return name + "の" + n + " は、" + standard + "では標準値に従うため、" + DivisorShown(was.Ea) +
           " から " + DivisorShown(now.Ea) + " にしました。";
  }
  std::string changes;
  const auto add = [&changes](bool shown, const std::string& what, const std::string& held,
                              const std::string& set) {
    if (shown && held != set) AddChange(changes, what, held, set);
  };
  // The loads screen's words (a tick there, the untick of 「地震時を考慮する」,
  // the reader's as those) name its rows alone; the dialog's, the conditions
  // table's, n and the allowable-stress premium too.
  const bool conditions = !because.empty();
  add(named.n && conditions, n + " ", DivisorShown(was.Ea), DivisorShown(now.Ea));
  add(named.fsTentou, kFsTentouCaption, FactorShown(was.FsTentou), FactorShown(now.FsTentou));
  add(named.fsKatsudou, kFsKatsudouCaption, FactorShown(was.FsKatsudou),
      FactorShown(now.FsKatsudou));
  add(named.qaPremium, kQaPremiumCaption, FactorShown(was.QaPremium), FactorShown(now.QaPremium));
  // The bearing factor follows the kind alone: the row showed the old kind's.
  add(named.quPremium && s.set == CaseStandardsSet::kKind, kQuPremiumCaption,
      FactorShown(s.heldQuPremium), FactorShown(s.nowQuPremium));
  add(conditions, kAllowPremiumCaption, FactorShown(was.AllowPremium),
      FactorShown(now.AllowPremium));
  const std::string kept = s.set == CaseStandardsSet::kFileKind ? KeptOwnText(s, named, name) : "";
  if (changes.empty()) return kept;
  if (because.empty())
    return name + "は" + KindName(s.nowKind) + "になったため、" + changes + " にしました。" + kept;
  return because + name + "の" + changes + " にしました。" + kept;
}

std::string UnreadPremiumsText(const CDocument& d) {
  // A refused pair of wall type and guideline is the user's to choose again.
  if (!IsKnown(d.Guide()) || WallTypeRefused(d) || EnteredQaTakesPremium(d)) return "";
  std::string held;
  for (int32_t i = 0; i < d.nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = d.pCase(i);
    // A premium not entered (blank, 0 or below) means none: nothing to miss.
    if (!k || !EnteredValue(k->QaPremium) || !(k->QaPremium > 0) ||
        FactorShown(k->QaPremium) == FactorShown(GetDefQaPremium(*k)))
      continue;
    held += (held.empty() ? "" : "、") + CaseName(d, i) + "の" + kQaPremiumCaption + " " +
            FactorShown(k->QaPremium);
  }
  if (held.empty()) return "";
  return held + " は、" + SisinName(Guideline::kRoadEarthworks) + "で" + Q(kBearingCaption) +
         "にチェックがあるときだけ地盤支持の照査に用いるため、この設計では用いません。ファイルの"
         "値はそのままにしました。照査には各ケースの" +
         kQuPremiumCaption + "を用います。";
}

std::vector<std::string> SettledTexts(const CDocument& d, const std::vector<SettledSetting>& told) {
  std::vector<std::string> texts;
  for (const SettledSetting& s : told) {
    std::string text = SettledText(d, s);
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> SettleAndTell(CDocument& d) {
  const std::vector<SettledSetting> told = SettleSettings(d);
  return SettledTexts(d, told);
}

void FillBlankDefaults(CDocument& d) {
  if (IsNullValue(d.Gamcw)) d.Gamcw = 23;
  if (IsNullValue(d.Gamcf)) d.Gamcf = 23;
  if (IsNullValue(d.Gamw)) d.Gamw = 9.8;
  if (!IsNullValue(d.SgmCk)) return;
  d.SgmCk = 18;
  switch (d.Guide()) {
    case Guideline::kFarmRoads:
      d.Sgmca = 4.5, d.Sgmta = 0.25, d.Taua = 0.3, d.Sgmsa = 180;
      return;
    case Guideline::kResidentialLand:
      d.Sgmca = 6.0, d.Sgmta = 0.6, d.Taua = 0.6, d.Sgmsa = 196;
      return;
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kCanals:
      break;
  }
  // Also for a code no guideline lists.
  d.Sgmca = 4.5, d.Sgmta = 0.23, d.Taua = 0.33, d.Sgmsa = 180;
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

namespace {

// A snow kind beyond the loads screen's list, which shows none: the
// calculation takes the entered load for it, as the free entry (the list's
// last), which it becomes, said where the snow is considered. A negative one
// is no kind chosen yet, for the input check to ask.
std::string SettleSnowKind(CDocument& d) {
  const std::vector<std::string> kinds = SnowKindNames(d.Guide());
  const auto count = static_cast<int16_t>(kinds.size());
  if (!Considered(d.nSnow) || d.nSnowType < count) return "";
  const int16_t held = d.nSnowType;
  d.nSnowType = static_cast<int16_t>(count - 1);
  return Q(SurchargeOf(kSurchargeSnow).name) + "の「雪の種類」" + Number(held) +
         "は選べる種類のどれでもないため、" + Q(kinds.back().c_str()) + "にしました。";
}

}  // namespace

std::vector<std::string> SettleReadLoads(CDocument& d) {
  std::vector<std::string> told;
  auto tell = [&told](bool considered, const char* box, double held, double now, const char* by) {
    if (!considered || held == now) return;
    const std::string shownHeld = BoxValue(box, 2, held), shownNow = BoxValue(box, 2, now);
    if (shownHeld == shownNow) return;
    const InputRange* r = InputRangeOf(box, 2);
    const std::string field = r ? Q(r->place) + "の" + Q(r->name) : std::string();
    told.push_back(field + (IsNullValue(held) ? "" : "の " + shownHeld + " ") + "は" + Q(by) +
                   "で決まるため、" + shownNow + " にしました。");
  };
  const double vehicle = d.AutoLoad;
  d.AutoLoad = StandardVehicleIntensity(d.nAutoTload, d.AutoLoad);
  tell(Considered(d.nAutoMobile), "imnAutoMobil", vehicle, d.AutoLoad, "Ｔ荷重");
  if (std::string kind = SettleSnowKind(d); !kind.empty()) told.push_back(std::move(kind));
  const double snow = d.SnowLoad;
  d.SetSnowLoad();
  const bool byDepth = SnowByDepth(d.Guide()) && d.nSnowType == 0;
  tell(Considered(d.nSnow), "imnSnow", snow, d.SnowLoad, byDepth ? "積雪深さ" : "雪の種類");
  return told;
}

}  // namespace norva
