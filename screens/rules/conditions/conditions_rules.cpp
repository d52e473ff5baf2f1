#include "screens/rules/conditions/conditions_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/angles.h"
#include "document/def_premium.h"
#include "document/document.h"
#include "document/input_ranges.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "document/setting_rules.h"
#include "document/unoffered_settings.h"
#include "document/wall_rules.h"
#include "screens/rules/loads/loads_rules.h"
#include "text/vb_text_io.h"

namespace norva {

int16_t SnowKindCount(Guideline guide) { return SnowByDepth(guide) ? 3 : 5; }

ConcreteAllowables RoadAllowables(double sgmck) {
  ConcreteAllowables a;
  a.Sgmca = VbFileNumber(std::min(sgmck / 4, 5.5));
  a.Sgmta = VbFileNumber(std::min(sgmck / 80, 0.3));
  a.Taua = RoundHalfUp(sgmck / 100 + 0.15, 2);
  return a;
}

namespace {

// The dialog's codes by name.
Guideline GuideOf(const IniDataFields& f) { return static_cast<Guideline>(f.Sisin); }
WallKind WallOf(const IniDataFields& f) { return static_cast<WallKind>(f.WallType); }

void ApplyIniAllowables(CDocument& doc, Guideline chosen) {
  if (IsNullValue(doc.SgmCk)) doc.SgmCk = 18;
  if (TakesRoadAllowables(chosen)) {
    const ConcreteAllowables a = RoadAllowables(doc.SgmCk);
    doc.Sgmca = a.Sgmca;
    doc.Sgmta = a.Sgmta;
    doc.Taua = a.Taua;
  } else if (doc.SgmCk == 16) {
    doc.Sgmca = 4.0;
    doc.Sgmta = 0.2;
    doc.Taua = 0.3;
  } else if (doc.SgmCk == 18) {
    doc.Sgmca = 4.5;
    doc.Sgmta = 0.25;
    doc.Taua = 0.3;
  }
  doc.Sgmsa = 180;
}

// The snow kind indexes the list of the guideline it was chosen under. The
// free entry is the last item of every list, so it moves with the list's
// length and a typed snow load keeps its meaning; other kinds are clamped.
int16_t SnowTypeFor(int16_t snowType, Guideline oldGuide, Guideline newGuide) {
  if (snowType >= 0 && snowType == SnowKindCount(oldGuide) - 1)
    return static_cast<int16_t>(SnowKindCount(newGuide) - 1);
  const int16_t last = static_cast<int16_t>(SnowKindCount(newGuide) - 1);
  return std::min(snowType, last);
}

}  // namespace

namespace {

std::string Q(const std::string& caption) { return "「" + caption + "」"; }

// The allowables of the chosen guideline; each entered one that changed is
// told with the value it had, as its box shows both.
void TellAllowables(const CDocument& doc, const ConcreteAllowables& held, double heldSa,
                    const std::string& because, std::vector<std::string>& told) {
  struct Allowable {
    const char* name;
    double was, now;
  };
  const Allowable all[] = {{"σca", held.Sgmca, doc.Sgmca},
                           {"σta", held.Sgmta, doc.Sgmta},
                           {"τa", held.Taua, doc.Taua},
                           {"σsa", heldSa, doc.Sgmsa}};
  std::string changes;
  for (const Allowable& a : all) {
    if (IsNullValue(a.was) || a.was == a.now) continue;
    AddChange(changes, std::string(a.name) + " ", InputValueText(a.was, "##0.00"),
              InputValueText(a.now, "##0.00") + " N/mm2");
  }
  if (changes.empty()) return;
  told.push_back(because + "許容応力度の " + changes + " にしました。");
}

// The overturning check the chosen wall and guideline start with: the line
// of thrust where the stability-conditions screen would offer it, as
// choosing it there does (the search of the water level cleared).
void IniOverturning(CDocument& doc, const IniDataFields& chosen, const std::string& because,
                    std::vector<std::string>& told) {
  const OverturningCheck held = doc.Overturning();
  const bool thrust = ThrustLineOffered(doc, WallOf(chosen), GuideOf(chosen));
  const OverturningCheck now =
      thrust ? OverturningCheck::kLineOfThrust : OverturningCheck::kEccentricity;
  doc.SetOverturning(now);
  if (held != now && held != OverturningCheck::kNotChosen)
    told.push_back(because + Q(kOverturningCaption) + "の" + OverturningHeldText(Code(held)) +
                   "を" + Q(OverturningOptionCaption(now)) + "にしました。");
  for (std::string& t : SettledTexts(doc, SettleWaterSearch(doc))) told.push_back(std::move(t));
}

// The bearing input a guideline of the effective width fixes by the wall.
void IniBearing(CDocument& doc, WallKind wall, const std::string& because,
                std::vector<std::string>& told) {
  const BearingInput held = doc.Bearing();
  const BearingInput now = BearingInputOnEffectiveWidth(wall);
  doc.SetBearing(now);
  if (held == now || !IsKnown(held)) return;
  told.push_back(because + Q(kBearingCaption) +
                 (now == BearingInput::kAllowableEntered ? "にチェックを付けました。"
                                                         : "のチェックを外しました。"));
}

// The snow kind by the list of the new guideline; told where the load is
// considered and the kind is another.
void IniSnowKind(CDocument& doc, Guideline from, Guideline to, const std::string& because,
                 std::vector<std::string>& told) {
  const int16_t held = doc.nSnowType;
  doc.nSnowType = SnowTypeFor(held, from, to);
  if (!Considered(doc.nSnow)) return;
  const std::vector<std::string> was = SnowKindList(from), now = SnowKindList(to);
  const auto name = [](const std::vector<std::string>& list, int16_t i) {
    return i >= 0 && i < static_cast<int16_t>(list.size()) ? list[static_cast<size_t>(i)]
                                                           : std::string();
  };
  if (name(was, held) == name(now, doc.nSnowType)) return;
  told.push_back(because + "「雪の種類」の" + Q(name(was, held)) + "を" +
                 Q(name(now, doc.nSnowType)) + "にしました。");
}

// What the dialog's lock of the large-block guideline chose in place of the
// user: block masonry and the trial wedge, told with what they replace (and
// the backfill cohesion the wedge starts to read).
void IniLocked(const CDocument& doc, const IniDataFields& fields, const IniDataFields& chosen,
               std::vector<std::string>& told) {
  if (!IniDataLocksFor(GuideOf(chosen)).forceBlockWedge) return;
  const WallKind held = WallOf(fields), now = WallOf(chosen);
  if (held != now && IsKnown(held))
    told.push_back(SisinName(GuideOf(chosen)) + "では" + WallTypeName(now) +
                   "だけを設計するため、「擁壁の種類」の" + Q(WallTypeName(held)) + "を" +
                   Q(WallTypeName(now)) + "にしました。");
  if (static_cast<EarthPressureMethod>(fields.Doatsu) == EarthPressureMethod::kCoulomb &&
      static_cast<EarthPressureMethod>(chosen.Doatsu) == EarthPressureMethod::kTrialWedge)
    told.push_back(WedgeTakenText(doc, GuideOf(chosen)));
}

// What the chosen guideline sets for each case on the chosen wall: its earth
// pressure where the guideline does not let it choose, n always, the
// overturning and sliding factors on a new guideline; one sentence each.
void IniCaseStandards(CDocument& doc, const IniDataFields& chosen, bool guide,
                      const std::string& because, std::vector<std::string>& told) {
  std::vector<SettledSetting> set;
  for (int32_t i = 0; i < doc.nCase(); ++i)
    if (const std::shared_ptr<CKajyuCase> k = doc.pCase(i))
      SetCaseStandards(doc, i, *k, CaseKindOf(*k), WallOf(chosen), GuideOf(chosen), guide, set);
  for (const SettledSetting& s : set) {
    std::string text = CaseStandardsText(doc, s, because);
    if (!text.empty()) told.push_back(std::move(text));
  }
}

}  // namespace

std::vector<std::string> ApplyIniData(CDocument& doc, IniDataFields& fields,
                                      const IniDataFields& chosen) {
  std::vector<std::string> told;
  fields.Title = chosen.Title;
  const bool guide = chosen.Sisin != fields.Sisin, wall = chosen.WallType != fields.WallType;
  const std::string because = guide ? "適用基準を変えたため、" : "擁壁の種類を変えたため、";
  IniLocked(doc, fields, chosen, told);

  if (guide || IsNullValue(doc.SgmCk)) {
    const ConcreteAllowables held{doc.Sgmca, doc.Sgmta, doc.Taua};
    const double heldSa = doc.Sgmsa;
    ApplyIniAllowables(doc, GuideOf(chosen));
    if (guide) TellAllowables(doc, held, heldSa, because, told);
  }

  if (guide || wall || doc.Overturning() == OverturningCheck::kNotChosen)
    IniOverturning(doc, chosen, because, told);

  const Guideline snowListGuide = doc.Guide();  // the guideline nSnowType was chosen under
  fields.Sisin = chosen.Sisin;

  // The residential guideline's own defaults of loads not chosen yet: its
  // surcharge is considered, the vehicles are not.
  const bool residential = GuideOf(fields) == Guideline::kResidentialLand;
  if (!residential) {
    if (NotChosen(doc.nAutoMobile)) doc.nAutoMobile = Code(LoadChoice::kConsidered);
    if (doc.nAutoTload == -1) doc.nAutoTload = 0;
  } else if (NotChosen(doc.nAutoMobile)) {
    doc.nAutoMobile = Code(LoadChoice::kNotConsidered);
  }

  if (NotChosen(doc.nTakuchi)) {
    doc.nTakuchi = Code(residential ? LoadChoice::kConsidered : LoadChoice::kNotConsidered);
    if (doc.TakuchiLoad == kNullBox) doc.TakuchiLoad = 9.8;
  }

  fields.WallType = chosen.WallType;
  fields.Doatsu = chosen.Doatsu;

  // Only a new guideline or wall type starts from the guideline's bearing:
  // what the user chose on the stability-conditions screen stays otherwise.
  if (BearsOnEffectiveWidth(GuideOf(fields)) && (guide || wall))
    IniBearing(doc, WallOf(fields), because, told);
  IniSnowKind(doc, snowListGuide, GuideOf(fields), because, told);
  if (guide || wall) IniCaseStandards(doc, chosen, guide, because, told);
  return told;
}

IniDataLocks IniDataLocksFor(Guideline guide) {
  IniDataLocks l;
  const bool largeBlock = LargeBlockMasonry(guide);
  l.forceBlockWedge = largeBlock;
  l.otherWallTypes = !largeBlock;
  l.formulas = !largeBlock;
  return l;
}

KihonState KihonFormState(const CDocument& doc) {
  KihonState s;
  s.quake = doc.bQuake != 0;
  s.wedge = doc.EpMethod() == EarthPressureMethod::kTrialWedge;
  s.wedgeQuake = s.wedge && s.quake;
  s.cutFace = TakesCutFaceConstants(doc);
  s.footing = HasFootingConcrete(doc.Wall());
  return s;
}

AnteiState AnteiFormState(const CDocument& doc, bool qaTicked) {
  AnteiState s;
  s.thrustLineOption = ThrustLineOffered(doc);
  s.slideOff = SlideOffMayStand(doc);
  s.passiveCheck = PassiveMayStand(doc);
  // The rule leaves the passive pressure ticked only with the sliding check.
  s.passive = doc.nJyudo == 1;
  s.passiveQuake = s.passive && doc.bQuake != 0;
  s.qaGroup = qaTicked;
  s.bearingPhiC = doc.Bearing() == BearingInput::kFromGround || doc.Tokki == 1;
  s.bearingRest = doc.Bearing() == BearingInput::kFromGround;
  s.largeBlock = SpringGround(doc.Guide());
  s.qdCaptions = JudgesBearingByFactor(doc.Guide());
  return s;
}

std::vector<SettledSetting> AnteiTentouClick(CDocument& doc, OverturningCheck check) {
  return ChooseOverturning(doc, check);
}

std::vector<SettledSetting> AnteiSlideClick(CDocument& doc, int index) {
  return ChooseSlide(doc, static_cast<int16_t>(index));
}

double MyuFromFaib(double faib, double myu) {
  if (!(faib >= 0)) return myu;
  const double t = std::tan(faib * kCalcDegToRad);
  return std::stod(FormatPattern(t, "##0.000"));
}

namespace {

// The boxes take their members, ranges and displays from the input ranges, a
// constant table: it is there before these are built.

constexpr const char* kUnitWTags[7] = {
    "裏込め土の湿潤重量を入力します。",
    "裏込め土の水中重量を入力します。",
    "前面土砂の湿潤重量を入力します。",
    "前面土砂の水中重量を入力します。",
    "壁部のコンクリートの単位重量を入力します。混合擁壁の場合は上部擁壁の単重を入力します。",
    "基礎部(底版部)"
    "のコンクリートの単位重量を入力します。混合擁壁の場合は下部擁壁の単重を入力します。",
    "水の単位重量を入力します。"};

const NumField kKihon[] = {
    InputBox("imnKh", 0, "く体慣性力を算出する際の設計水平震度を入力します。"),
    InputBox("imnKh", 1, "地震時土圧計算時の地震合成角を考慮する場合に入力します。"),
    InputBox("imnUnitW", 0, kUnitWTags[0]),
    InputBox("imnUnitW", 1, kUnitWTags[1]),
    InputBox("imnUnitW", 2, kUnitWTags[2]),
    InputBox("imnUnitW", 3, kUnitWTags[3]),
    InputBox("imnUnitW", 4, kUnitWTags[4]),
    InputBox("imnUnitW", 5, kUnitWTags[5]),
    InputBox("imnUnitW", 6, kUnitWTags[6]),
    InputBox("imnFai", -1, "裏込め土の内部摩擦角を入力します。"),
    InputBox("imnC", 0, "裏込め土の常時の粘着力を入力します。"),
    InputBox("imnC", 1, "裏込め土の地震時の粘着力を入力します。"),
    InputBox("imnDelt", 0, "常時土圧計算用の壁面摩擦角を入力します。"),
    InputBox("imnDelt", 1, "地震時土圧計算用の壁面摩擦角を入力します。"),
    InputBox("imnKirido", -1, "切土面におけるすべり摩擦角を入力します。"),
    InputBox("imnCd", -1, "切土面と裏込め土の間の粘着力を入力します。"),
    InputBox("imnSgmck", -1, "無筋コンクリートの設計基準強度を入力します。"),
    InputBox("imnSgmca", -1,
             "無筋コンクリートの許容圧縮応力度を入力します。常時の値を入力してください。"),
    InputBox("imnSgmta", -1,
             "無筋コンクリートの許容引張応力度を入力します。常時の値を入力してください。"),
    InputBox("imnTaua", -1,
             "無筋コンクリートの許容せん断応力度を入力します。常時の値を入力してください。"),
    InputBox("imnSgmsa", -1,
             "突起の設計に用いる鉄筋の許容引張応力度を入力します。常時の値を入力してください。"),
};

constexpr const char* kPpTag =
    "擁壁前面の土による常時受働土圧合力の水平成分を入力します。"
    "滑動の検討ではこれに0.5を乗じてせん断抵抗力として用います。";

const NumField kAntei[] = {
    InputBox("imnPp", 0, kPpTag),
    InputBox("imnPp", 1, kPpTag),
    InputBox("imnQa", -1, "常時(長期)の許容支持力度を入力します。"),
    InputBox("imnFaib", -1,
             "滑動の計算に用いる底面と地盤との間の摩擦角を入力します。値を入力するとμを自動的に算"
             "出します"
             "。"),
    InputBox("imnMyu", -1, "滑動の計算に用いる底面と地盤との間の摩擦係数μを入力します。"),
    InputBox("imnCb", -1, "滑動の計算に用いる底面と地盤との間の付着力を入力します。"),
    InputBox("imnSijiFai", -1, "支持力の計算に用いる、支持地盤のせん断抵抗角を入力します。"),
    InputBox("imnSijiC", -1, "支持力の計算に用いる、支持地盤の粘着力を入力します。"),
    InputBox("imnSijiGam1", -1,
             "許容(極限)支持力度の算出に用いる支持地盤の土の単位重量を入力します。"),
    InputBox("imnDf", -1,
             "許容(極限)支持力度の算出に用いる、根入れ地盤への根入れ深さを入力します。"),
    InputBox("imnDfd", -1,
             "許容(極限)支持力度の算出に用いる、支持地盤への根入れ深さを入力します。"),
    InputBox("imnSijiGam2", -1,
             "許容(極限)支持力度の算出に用いる、根入れ地盤の土の単位重量を入力します。"),
    InputBox("imnAE0", 0,
             "壁面地盤反力の算出に用いる壁背面地盤(裏込め土)の常時の変形係数を入力します。"),
    InputBox("imnAE0", 1, "鉛直地盤反力の算出に用いる支持地盤の常時の変形係数を入力します。"),
};

}  // namespace

std::span<const NumField> KihonFields() { return kKihon; }
std::span<const NumField> AnteiFields() { return kAntei; }

}  // namespace norva
