// The ranges of the input screens' number boxes and when the document uses
// each value.
#include "document/input_ranges.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "document/document.h"
#include "document/member_access.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/surcharges.h"
#include "document/wall_rules.h"

namespace norva {
namespace {

// ---- When the document uses a value ------------------------------------------------

bool Always(const CDocument&) { return true; }
// The seismic boxes (both kH values, the seismic c and δ, the seismic front soil height, water
// levels and passive force) are used only where bQuake is nonzero; any nonzero value counts, not
// just 1.
bool Quake(const CDocument& d) { return d.bQuake != 0; }
bool FootingConcrete(const CDocument& d) {
  // The footing concrete's unit weight is used when the wall kind has footing concrete or when
  // bFotCalc is nonzero; either one alone is enough.
  return HasFootingConcrete(d.Wall()) || d.bFotCalc() != 0;
}
// Delegates to TakesCutFaceConstants, so the two screen-0 cut-face boxes follow that rule rather
// than the back-ground choice alone that CutFace reads.
bool CutFaceConstants(const CDocument& d) { return TakesCutFaceConstants(d); }

// One instantiation per wall kind ties each section box to its own page, so the boxes of the other
// wall pages are not used while their values sit in the document.
template <WallKind W>
bool WallOf(const CDocument& d) {
  return d.Wall() == W;
}
// The joint thickness Δt is used only when LargeBlockWall holds for the wall kind under the
// current guideline.
bool BlockJoint(const CDocument& d) { return LargeBlockWall(d.Wall(), d.Guide()); }
// The footing's width, front width and front height are used only for walls that stand on a block
// footing and only while nBlkFound is 0; any other nBlkFound leaves all three unused.
bool BlockFooting(const CDocument& d) { return StandsOnBlockFooting(d.Wall()) && d.nBlkFound == 0; }
// The footing's back height Ｈ2 follows TakesFootingHeel instead of BlockFooting, so it is decided
// apart from the other three footing boxes.
bool BlockFootingBack(const CDocument& d) { return TakesFootingHeel(d); }
// All three tests must hold: the page's wall kind, an inclined base, and BaseMayIncline; a base
// set to incline on a wall that BaseMayIncline rejects leaves the rise box unused.
template <WallKind W>
bool InclinedBase(const CDocument& d) {
  return d.Wall() == W && d.Base() == BaseSlope::kInclined && BaseMayIncline(d);
}
// Only Tokki == 1 turns the shear key on, and each key box is also bound to its page's wall kind,
// so a key set under one wall kind does not make the other pages' key boxes used.
template <WallKind W>
bool ShearKey(const CDocument& d) {
  return d.Wall() == W && d.Tokki == 1;
}

// Each backfill surface has its own boxes: a slope takes only the slope ratio Ｎ, a trapezoid takes
// Ｘ1, Ｘ2 and Ｈ0.
bool SlopeSurface(const CDocument& d) { return d.Backfill() == BackfillSurface::kSlope; }
bool Trapezoid(const CDocument& d) { return d.Backfill() == BackfillSurface::kTrapezoid; }
// The cut-face distance ｄ and slope ＮK follow the back-ground choice alone; δ1 adds the guideline
// test below.
bool CutFace(const CDocument& d) { return d.Back() == BackGround::kCut; }
// Only the road guideline's cut wedge takes δ1; the others hold it at 0.
bool RoadCutFace(const CDocument& d) { return CutFace(d) && RoadCutWedge(d.Guide()); }
// Levels the user gives; the automatic search writes its own.
bool WaterLevels(const CDocument& d) {
  // Needs both an effect other than kIgnored and nWlvlAuto of 0; with either failing, none of the
  // four level boxes is used.
  return d.Water() != WaterEffect::kIgnored && d.nWlvlAuto == 0;
}
// The seismic levels need the ordinary levels' conditions as well as the seismic case, so kIgnored
// water leaves them unused even where bQuake is set.
bool SeismicWaterLevels(const CDocument& d) { return WaterLevels(d) && Quake(d); }

// The passive resultant is used only when ChkSlide and nJyudo both equal 1; other values such as 2
// do not count.
bool Passive(const CDocument& d) { return d.ChkSlide == 1 && d.nJyudo == 1; }
bool SeismicPassive(const CDocument& d) { return Passive(d) && Quake(d); }
// Only kAllowableEntered makes the qa box used; under any other bearing input it is not.
bool QaEntered(const CDocument& d) { return d.Bearing() == BearingInput::kAllowableEntered; }
// The ultimate bearing capacity takes φ and c, as does a shear key.
bool BearingFaiC(const CDocument& d) {
  // Worked cases: kFromGround uses φ and c; kAllowableEntered uses them only with Tokki == 1; any
  // other bearing choice never does.
  return d.Bearing() == BearingInput::kFromGround || (QaEntered(d) && d.Tokki == 1);
}
// γ1, Ｄf, Ｄf′ and γ2 are used only under kFromGround, so an entered qa with a shear key uses φ and
// c but still leaves these four unused.
bool BearingRest(const CDocument& d) { return d.Bearing() == BearingInput::kFromGround; }
// Both deformation moduli αＥ0 follow SpringGround for the guideline alone, whatever the wall kind.
bool GroundSprings(const CDocument& d) { return SpringGround(d.Guide()); }

// The vehicle load's position and intensity hang on Vehicle alone; its width also needs the trial
// wedge, as the crowd and residential widths do.
bool Vehicle(const CDocument& d) { return Considered(d.nAutoMobile); }
bool TrialWedge(const CDocument& d) { return d.EpMethod() == EarthPressureMethod::kTrialWedge; }
bool VehicleWidth(const CDocument& d) { return Vehicle(d) && TrialWedge(d); }
bool Crowd(const CDocument& d) { return Considered(d.nGunsyu); }
bool CrowdWidth(const CDocument& d) { return Crowd(d) && TrialWedge(d); }
bool Snow(const CDocument& d) { return Considered(d.nSnow); }
// Snow depth is used only with snow considered, nSnowType of 0 and the road earthworks guideline;
// otherwise the position and intensity boxes stay used while the depth does not.
bool SnowDepth(const CDocument& d) {
  return Snow(d) && d.nSnowType == 0 && d.Guide() == Guideline::kRoadEarthworks;
}
bool Residential(const CDocument& d) { return Considered(d.nTakuchi); }
bool ResidentialWidth(const CDocument& d) { return Residential(d) && TrialWedge(d); }
// Either of the two collision entries makes the width, height and load boxes used; the vertical
// load adds its own test.
bool Collision(const CDocument& d) {
  return Considered(d.nAutoCrash(0)) || Considered(d.nAutoCrash(1));
}
// Never required: the check reads a negative (or null) one as 0.
bool CollisionVertical(const CDocument& d) { return Collision(d) && !(d.AutoCrashV < 0); }
bool Rockfall(const CDocument& d) { return Considered(d.nStone); }
bool Wind(const CDocument& d) { return Considered(d.nWind); }

// Indexed members through their accessor pair, one function per element.
template <double (CDocument::*G)(int) const, int I>
double GetAt(const CDocument& d) {
  // Calls the indexed getter through the member pointer with the index fixed at compile time, e.g.
  // GetAt<&CDocument::Kh, 1> reads d.Kh(1).
  return (d.*G)(I);
}
// The setter's twin: PutAt<&CDocument::SetKh, 0> writes v through d.SetKh(0, v), so each indexed
// element gets its own plain function address for the table.
template <void (CDocument::*S)(int, double), int I>
void PutAt(CDocument& d, double v) {
  (d.*S)(I, v);
}

// Expands to the getter and setter pair for member m of CDocumentInputs, filling two consecutive
// fields of a row; one argument names both, so they cannot disagree.
#define NORVA_M(m) &GetMember<&CDocumentInputs::m>, &SetMember<&CDocumentInputs::m>
// Pastes Set before the name, so NORVA_AT(WatFH, 1) needs both CDocument::WatFH(int) and
// CDocument::SetWatFH(int, double) and yields their accessors bound to element 1.
#define NORVA_AT(m, i) &GetAt<&CDocument::m, i>, &PutAt<&CDocument::Set##m, i>

// Display masks handed to FormatPattern and MaskDecimals; kLong adds one integer place for the
// block length, whose box reaches 999.999.
constexpr const char* kLen = "#0.000";
constexpr const char* kLong = "##0.000";

// The units as the screens label the boxes (degrees as the messages write
// them), in code page 932: a report prints the messages.
constexpr const char* kM = "m";
// WithUnit joins this unit to the number with no space, unlike every other unit.
constexpr const char* kDeg = "°";
constexpr const char* kKnM2 = "kN/㎡";
constexpr const char* kKnM3 = "kN/m3";
constexpr const char* kNmm2 = "N/mm2";
constexpr const char* kKnPerM = "kN/m";
constexpr const char* kKn = "kN";
constexpr const char* kNone = "";  // a ratio, a seismic coefficient
// The surcharges' boxes lie in parts of the loads screen named after them.
constexpr const char* kVehicle = SurchargeOf(kSurchargeVehicle).name;
// Each part name comes from SurchargeOf at compile time, so the loads' places follow the surcharge
// table rather than literals written here.
constexpr const char* kCrowd = SurchargeOf(kSurchargeCrowd).name;
constexpr const char* kSnow = SurchargeOf(kSurchargeSnow).name;
constexpr const char* kResidential = SurchargeOf(kSurchargeResidential).name;

// Screen 1 boxes shared by the four wall-type pages; t is the page's wall type
// code, which the boxes' Index follows.
// clang-format off
#define NORVA_KEISYA(t, name)                                                                  \
  {"imnKeisya", t, 1, "躯体", name, 0.001, 9.999, kLen, kM, NORVA_M(KeisyaH),                     \
   &InclinedBase<WallKind{t}>}
// Three rows per page at indices 3(t−1) to 3(t−1)+2: t = 1 gives 0–2, t = 2 gives 3–5, t = 3 gives
// 6–8, so the three pages that take a key never share an imnTokkiSize index.
#define NORVA_TOKKI(t)                                                                         \
  {"imnTokkiSize", 3 * (t - 1), 1, "躯体", "突起前面位置 Ｘt", 0.001, 99.999, kLen, kM,            \
   NORVA_M(TokX), &ShearKey<WallKind{t}>},                                                     \
  {"imnTokkiSize", 3 * (t - 1) + 1, 1, "躯体", "突起幅 Ｂt", 0.001, 9.999, kLen, kM,               \
   NORVA_M(TokB), &ShearKey<WallKind{t}>},                                                     \
  {"imnTokkiSize", 3 * (t - 1) + 2, 1, "躯体", "突起高さ Ｌt", 0.001, 9.999, kLen, kM,             \
   NORVA_M(TokL), &ShearKey<WallKind{t}>}
// One block-length row per page, indexed by the page's wall code t, so
// InputRangeOf("imnBlockLength", t) finds the length row of wall code t.
#define NORVA_LENGTH(t)                                                                        \
  {"imnBlockLength", t, 1, "躯体", "擁壁1ブロック長 Ｌ", 0.001, 999.999, kLong, kM, NORVA_M(WallL), \
   &WallOf<WallKind{t}>}
// clang-format on

constexpr InputRange kRanges[] = {
    // ---- Basic data (screen 0) ------------------------------------------------------
    {"imnKh", 0, 0, "設計水平震度", "ｋH く体", 0.01, 9.99, "0.00", kNone, NORVA_AT(Kh, 0), &Quake},
    {"imnKh", 1, 0, "設計水平震度", "ｋH 裏込め土", 0.01, 9.99, "0.00", kNone, NORVA_AT(Kh, 1),
     &Quake},
    {"imnUnitW", 0, 0, "単位重量", "裏込め土 湿潤重量", 0.01, 99.99, "#0.00", kKnM3, NORVA_M(Gamb),
     &Always},
    {"imnUnitW", 1, 0, "単位重量", "裏込め土 水中重量", 0.01, 99.99, "#0.00", kKnM3, NORVA_M(Gambd),
     &Always},
    {"imnUnitW", 2, 0, "単位重量", "前面土砂 湿潤重量", 0, 99.99, "#0.00", kKnM3, NORVA_M(Gamf),
     &Always},
    {"imnUnitW", 3, 0, "単位重量", "前面土砂 水中重量", 0, 99.99, "#0.00", kKnM3, NORVA_M(Gamfd),
     &Always},
    {"imnUnitW", 4, 0, "単位重量", "コンクリート 壁部", 0.01, 99.99, "#0.00", kKnM3, NORVA_M(Gamcw),
     &Always},
    {"imnUnitW", 5, 0, "単位重量", "コンクリート 基礎部", 0.01, 99.99, "#0.00", kKnM3,
     NORVA_M(Gamcf), &FootingConcrete},
    {"imnUnitW", 6, 0, "単位重量", "水", 0.01, 99.99, "#0.00", kKnM3, NORVA_M(Gamw), &Always},
    {"imnFai", -1, 0, "地盤定数", "内部摩擦角 φ", 0, 89.999, "#0.00", kDeg, NORVA_M(Fai), &Always},
    {"imnC", 0, 0, "地盤定数", "粘着力 ｃ 常時", 0, 999.99, "##0.00", kKnM2, NORVA_AT(C, 0),
     &Always},
    {"imnC", 1, 0, "地盤定数", "粘着力 ｃ 地震時", 0, 999.99, "##0.00", kKnM2, NORVA_AT(C, 1),
     &Quake},
    {"imnDelt", 0, 0, "地盤定数", "壁面摩擦角 δ 常時", 0, 89.99, "#0.00", kDeg, NORVA_AT(delt, 0),
     &Always},
    {"imnDelt", 1, 0, "地盤定数", "壁面摩擦角 δ 地震時", 0, 89.99, "#0.00", kDeg, NORVA_AT(delt, 1),
     &Quake},
    {"imnKirido", -1, 0, "背後地盤", "切土面の摩擦角", 0, 89.999, "#0.00", kDeg, NORVA_M(Deltd),
     &CutFaceConstants},
    {"imnCd", -1, 0, "背後地盤", "切土面と裏込め土の間の粘着力", 0, 999.99, "##0.00", kKnM2,
     NORVA_M(Cd), &CutFaceConstants},
    {"imnSgmck", -1, 0, "許容応力度", "設計基準強度 σck", 0.01, 999.99, "##0.00", kNmm2,
     NORVA_M(SgmCk), &Always},
    {"imnSgmca", -1, 0, "許容応力度", "許容圧縮応力度 σca", 0.01, 999.99, "##0.00", kNmm2,
     NORVA_M(Sgmca), &Always},
    {"imnSgmta", -1, 0, "許容応力度", "許容引張応力度 σta", 0.01, 999.99, "##0.00", kNmm2,
     NORVA_M(Sgmta), &Always},
    {"imnTaua", -1, 0, "許容応力度", "許容せん断応力度 τa", 0.01, 999.99, "##0.00", kNmm2,
     NORVA_M(Taua), &Always},
    {"imnSgmsa", -1, 0, "許容応力度", "鉄筋の許容引張応力度 σsa", 0.01, 9999.99, "###0.00", kNmm2,
     NORVA_M(Sgmsa), &Always},

    // ---- Wall section (screen 1): block masonry --------------------------------------
    {"imnBlockSize", 0, 1, "躯体", "擁壁高 Ｈ", 0.001, 99.999, kLen, kM, NORVA_M(WallH),
     &WallOf<WallKind::kBlockMasonry>},
    {"imnBlockSize", 1, 1, "躯体", "ブロック厚 ｔ", 0.001, 9.999, kLen, kM, NORVA_M(BlkT),
     &WallOf<WallKind::kBlockMasonry>},
    // The outline takes the backfill concrete under every guideline (the
    // screen sets it to 0 under large-block masonry).
    {"imnBlockSize", 2, 1, "躯体", "裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1", 0, 9.999, kLen, kM, NORVA_M(BlkDeltT1),
     &WallOf<WallKind::kBlockMasonry>},
    {"imnBlockSize", 3, 1, "躯体", "裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2", 0, 9.999, kLen, kM, NORVA_M(BlkDeltT2),
     &WallOf<WallKind::kBlockMasonry>},
    {"imnBlockSize", 4, 1, "躯体", "壁面勾配 Ｎ", 0, 9, kLen, kNone, NORVA_M(BlkN),
     &WallOf<WallKind::kBlockMasonry>},
    {"imnBlockSize", 5, 1, "躯体", "ﾌﾞﾛｯｸの合端厚 Δt", 0, 9.999, kLen, kM, NORVA_M(BlkT2),
     &BlockJoint},
    {"imnFoundSize", 0, 1, "躯体", "基礎の底面幅 Ｂ", 0.001, 9.999, kLen, kM, NORVA_M(BlkB),
     &BlockFooting},
    {"imnFoundSize", 1, 1, "躯体", "基礎の前面幅 Ｂ1", 0.001, 9.999, kLen, kM, NORVA_M(BlkB1),
     &BlockFooting},
    {"imnFoundSize", 2, 1, "躯体", "基礎の前面高さ Ｈ1", 0.001, 9.999, kLen, kM, NORVA_M(BlkH1),
     &BlockFooting},
    {"imnFoundSize", 3, 1, "躯体", "基礎の背面高さ Ｈ2", 0.001, 9.999, kLen, kM, NORVA_M(BlkH2),
     &BlockFootingBack},
    NORVA_KEISYA(0, "底面傾斜高さ Ｈ3"),
    NORVA_LENGTH(0),

    // ---- Gravity ------------------------------------------------------------------
    {"imnGrwSize", 0, 1, "躯体", "擁壁高さ Ｈ", 0.001, 99.999, kLen, kM, NORVA_M(WallH),
     &WallOf<WallKind::kGravity>},
    {"imnGrwSize", 1, 1, "躯体", "底面幅 Ｂ", 0.001, 99.999, kLen, kM, NORVA_M(GrwB),
     &WallOf<WallKind::kGravity>},
    {"imnGrwSize", 2, 1, "躯体", "前面幅 Ｂ1", 0, 9.999, kLen, kM, NORVA_M(GrwB1),
     &WallOf<WallKind::kGravity>},
    {"imnGrwSize", 3, 1, "躯体", "天端幅 Ｂ2", 0.001, 9.999, kLen, kM, NORVA_M(GrwB2),
     &WallOf<WallKind::kGravity>},
    {"imnGrwSize", 4, 1, "躯体", "つま先版張出長 Ｂ3", 0, 9.999, kLen, kM, NORVA_M(GrwB4),
     &WallOf<WallKind::kGravity>},
    {"imnGrwSize", 5, 1, "躯体", "つま先版高さ Ｈ1", 0, 9.999, kLen, kM, NORVA_M(GrwH1),
     &WallOf<WallKind::kGravity>},
    NORVA_KEISYA(1, "底面傾斜高さ Ｈ2"),
    NORVA_TOKKI(1),
    NORVA_LENGTH(1),

    // ---- Leaning --------------------------------------------------------------------
    {"imnMtwSize", 0, 1, "躯体", "壁前面高さ Ｈ1", 0.001, 99.999, kLen, kM, NORVA_M(MtwH1),
     &WallOf<WallKind::kLeaning>},
    {"imnMtwSize", 1, 1, "躯体", "底版前面高さ Ｈ2", 0, 99.999, kLen, kM, NORVA_M(MtwH2),
     &WallOf<WallKind::kLeaning>},
    {"imnMtwSize", 2, 1, "躯体", "壁底面傾斜高 Ｈ3", 0, 9.999, kLen, kM, NORVA_M(MtwH3),
     &WallOf<WallKind::kLeaning>},
    {"imnMtwSize", 3, 1, "躯体", "底版つま先長 Ｂ1", 0, 9.999, kLen, kM, NORVA_M(MtwB1),
     &WallOf<WallKind::kLeaning>},
    {"imnMtwSize", 4, 1, "躯体", "壁前面幅 Ｂ2", 0, 99.999, kLen, kM, NORVA_M(MtwB2),
     &WallOf<WallKind::kLeaning>},
    {"imnMtwSize", 5, 1, "躯体", "壁天端幅 Ｂ3", 0.001, 9.999, kLen, kM, NORVA_M(MtwB3),
     &WallOf<WallKind::kLeaning>},
    {"imnMtwSize", 6, 1, "躯体", "壁背面幅 Ｂ4", 0, 99.999, kLen, kM, NORVA_M(MtwB4),
     &WallOf<WallKind::kLeaning>},
    // Derived from Ｂ2 / Ｈ1 as well, it may be steeper than its box takes;
    // only the drawing labels the face with it.
    {"imnMtwSize", 7, 1, "躯体", "壁前面勾配 Ｎ1", 0.001, 1, kLen, kNone, NORVA_M(MtwN1),
     &WallOf<WallKind::kLeaning>, false},
    NORVA_KEISYA(2, "底面傾斜高さ Ｈ4"),
    NORVA_TOKKI(2),
    NORVA_LENGTH(2),

    // ---- Mixed ------------------------------------------------------------------------
    {"imnCongouSize", 0, 1, "躯体", "上部擁壁高さ Ｈ1", 0.001, 9.999, kLen, kM, NORVA_M(MxwH1),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 1, 1, "躯体", "ブロック厚 ｔ", 0.001, 9.999, kLen, kM, NORVA_M(BlkT),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 2, 1, "躯体", "裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1", 0, 9.999, kLen, kM, NORVA_M(BlkDeltT1),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 3, 1, "躯体", "裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2", 0, 9.999, kLen, kM, NORVA_M(BlkDeltT2),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 4, 1, "躯体", "壁面勾配 Ｎ1", 0.001, 9, kLen, kNone, NORVA_M(BlkN),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 5, 1, "躯体", "下部擁壁高さ Ｈ2", 0.001, 99.999, kLen, kM, NORVA_M(MxwH2),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 6, 1, "躯体", "底面幅 Ｂ", 0.001, 99.999, kLen, kM, NORVA_M(GrwB),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 7, 1, "躯体", "前面幅 Ｂ1", 0, 99.999, kLen, kM, NORVA_M(GrwB1),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 8, 1, "躯体", "天端幅 Ｂ2", 0.001, 9.999, kLen, kM, NORVA_M(GrwB2),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 9, 1, "躯体", "Ｂ3", 0.001, 9.999, kLen, kM, NORVA_M(GrwB3),
     &WallOf<WallKind::kMixed>},
    {"imnCongouSize", 10, 1, "躯体", "テーパー高さ Ｈ3", 0.001, 99.999, kLen, kM, NORVA_M(MxwH3),
     &WallOf<WallKind::kMixed>},
    // The mixed page labels its base's rise "擁壁高さ Ｈ4".
    NORVA_KEISYA(3, "擁壁高さ Ｈ4"),
    NORVA_TOKKI(3),
    NORVA_LENGTH(3),

    // ---- Soil page ----------------------------------------------------------------------
    {"imnSOILFH", 0, 1, "土砂", "前面土砂高 常時", 0, 99.999, kLen, kM, NORVA_AT(SoilFH, 0),
     &Always},
    {"imnSOILFH", 1, 1, "土砂", "前面土砂高 地震時", 0, 99.999, kLen, kM, NORVA_AT(SoilFH, 1),
     &Quake},
    {"imnHD", -1, 1, "土砂", "天端からの落差 ＨD", 0, 9.999, kLen, kM, NORVA_M(UraHd), &Always},
    {"imnX1", -1, 1, "土砂", "ステップ幅 Ｘ1", 0, 99.999, kLen, kM, NORVA_M(UraX1), &Trapezoid},
    {"imnX2", -1, 1, "土砂", "盛土幅 Ｘ2", 0.001, 99.999, kLen, kM, NORVA_M(UraX2), &Trapezoid},
    {"imnH0", -1, 1, "土砂", "盛土高さ Ｈ0", 0.001, 99.999, kLen, kM, NORVA_M(UraH0), &Trapezoid},
    {"imnNoriN", -1, 1, "土砂", "法勾配 Ｎ", 0.001, 99.999, kLen, kNone, NORVA_M(UraN),
     &SlopeSurface},
    {"imnKirido", 0, 1, "土砂", "切土面迄の距離 ｄ", 0, 9.999, kLen, kM, NORVA_M(KiriD), &CutFace},
    {"imnKirido", 1, 1, "土砂", "切土面の勾配 ＮK", 0.001, 2, kLen, kNone, NORVA_M(KiriN),
     &CutFace},
    {"imnKirido", 2, 1, "土砂", "仮想背面における壁面摩擦角 δ1", 0, 99, "0.00", kDeg,
     NORVA_M(KiriDlt), &RoadCutFace},

    // ---- Water page ------------------------------------------------------------------------
    {"imnWatf", 0, 1, "水位", "前面水位 常時", 0, 99.999, kLen, kM, NORVA_AT(WatFH, 0),
     &WaterLevels},
    {"imnWatf", 1, 1, "水位", "前面水位 地震時", 0, 99.999, kLen, kM, NORVA_AT(WatFH, 1),
     &SeismicWaterLevels},
    {"imnWatb", 0, 1, "水位", "背面水位 常時", 0, 99.999, kLen, kM, NORVA_AT(WatBH, 0),
     &WaterLevels},
    {"imnWatb", 1, 1, "水位", "背面水位 地震時", 0, 99.999, kLen, kM, NORVA_AT(WatBH, 1),
     &SeismicWaterLevels},

    // ---- Stability conditions (screen 2) ----------------------------------------------------
    {"imnPp", 0, 2, "滑動に対する検討", "受働土圧合力 常時", 0, 9999.99, "###0.00", kKnPerM,
     NORVA_AT(Pp, 0), &Passive},
    {"imnPp", 1, 2, "滑動に対する検討", "受働土圧合力 地震時", 0, 9999.99, "###0.00", kKnPerM,
     NORVA_AT(Pp, 1), &SeismicPassive},
    {"imnQa", -1, 2, "支持地盤の支持力に対する検討", "許容支持力度 ｑa", 0.01, 9999.99, "###0.00",
     kKnM2, NORVA_M(Qa), &QaEntered},
    {"imnFaib", -1, 2, "底面と地盤の間の定数", "摩擦角 φB", 0, 89.99, "#0.00", kDeg, NORVA_M(Faib),
     &Always},
    {"imnMyu", -1, 2, "底面と地盤の間の定数", "摩擦係数 μ", 0, 9.999, "0.000", kNone, NORVA_M(Myu),
     &Always},
    {"imnCb", -1, 2, "底面と地盤の間の定数", "付着力 ｃB", 0, 999.99, "##0.00", kKnM2, NORVA_M(cb),
     &Always},
    {"imnSijiFai", -1, 2, "支持地盤の定数", "せん断抵抗角 φ", 0, 89.99, "#0.00", kDeg,
     NORVA_M(SijiFai), &BearingFaiC},
    {"imnSijiC", -1, 2, "支持地盤の定数", "粘着力 ｃ", 0, 999.99, "##0.00", kKnM2, NORVA_M(SijiC),
     &BearingFaiC},
    {"imnSijiGam1", -1, 2, "支持地盤の定数", "単位重量 γ1", 0.01, 99.99, "#0.00", kKnM3,
     NORVA_M(SijiGam1), &BearingRest},
    {"imnDf", -1, 2, "根入れ地盤の定数", "根入れ深さ Ｄf", 0, 99.999, "#0.000", kM, NORVA_M(Df),
     &BearingRest},
    {"imnDfd", -1, 2, "支持地盤の定数", "根入れ深さ Ｄf′", 0, 99.999, "0.000", kM, NORVA_M(Dfd),
     &BearingRest},
    {"imnSijiGam2", -1, 2, "根入れ地盤の定数", "単位重量 γ2", 0.01, 99.99, "#0.00", kKnM3,
     NORVA_M(SijiGam2), &BearingRest},
    {"imnAE0", 0, 2, "変形係数 αＥ0", "背面地盤", 0.01, 999999.99, "#####0.00", kKnM2,
     NORVA_AT(AE0, 0), &GroundSprings},
    {"imnAE0", 1, 2, "変形係数 αＥ0", "支持地盤", 0.01, 999999.99, "#####0.00", kKnM2,
     NORVA_AT(AE0, 1), &GroundSprings},

    // ---- Loads (screen 3) ------------------------------------------------------------------
    {"imnAutoMobil", 0, 3, kVehicle, "載荷位置", 0, 99.999, kLen, kM, NORVA_M(AutoPos), &Vehicle},
    {"imnAutoMobil", 1, 3, kVehicle, "載荷幅", 0, 99.999, kLen, kM, NORVA_M(AutoWidth),
     &VehicleWidth},
    {"imnAutoMobil", 2, 3, kVehicle, "荷重強度", 0, 9999.99, "###0.00", kKnM2, NORVA_M(AutoLoad),
     &Vehicle},
    {"imnGunsyu", 0, 3, kCrowd, "載荷位置", 0, 99.999, kLen, kM, NORVA_M(GunsyuPos), &Crowd},
    {"imnGunsyu", 1, 3, kCrowd, "載荷幅", 0, 99.999, kLen, kM, NORVA_M(GunsyuWidth), &CrowdWidth},
    {"imnGunsyu", 2, 3, kCrowd, "荷重強度", 0, 9999.99, "###0.00", kKnM2, NORVA_M(GunsyuLoad),
     &Crowd},
    {"imnSnow", 0, 3, kSnow, "載荷位置", 0, 99.999, kLen, kM, NORVA_M(SnowPos), &Snow},
    {"imnSnow", 1, 3, kSnow, "積雪深さ", 0, 99.999, kLen, kM, NORVA_M(SnowDepth), &SnowDepth},
    {"imnSnow", 2, 3, kSnow, "荷重強度", 0, 9999.99, "###0.00", kKnM2, NORVA_M(SnowLoad), &Snow},
    {"imnTakuchi", 0, 3, kResidential, "載荷位置", 0, 99.999, kLen, kM, NORVA_M(TakuchiPos),
     &Residential},
    {"imnTakuchi", 1, 3, kResidential, "載荷幅", 0, 99.999, kLen, kM, NORVA_M(TakuchiWidth),
     &ResidentialWidth},
    {"imnTakuchi", 2, 3, kResidential, "荷重強度", 0, 9999.99, "###0.00", kKnM2,
     NORVA_M(TakuchiLoad), &Residential},
    {"imnAutoCrash", 0, 3, "自動車の衝突荷重", "載荷幅", 0, 99.999, kLen, kM,
     NORVA_M(AutoCrashWidth), &Collision},
    {"imnAutoCrash", 1, 3, "自動車の衝突荷重", "作用高さ", 0, 99.999, kLen, kM,
     NORVA_M(AutoCrashHigh), &Collision},
    {"imnAutoCrash", 2, 3, "自動車の衝突荷重", "衝突荷重", 0, 99999.99, "####0.00", kKn,
     NORVA_M(AutoCrashLoad), &Collision},
    {"imnAutoCrash", 3, 3, "自動車の衝突荷重", "鉛直荷重", 0, 99999.99, "####0.00", kKn,
     NORVA_M(AutoCrashV), &CollisionVertical},
    {"imnStoneCrash", 0, 3, "落石の衝突荷重", "柵の高さ", 0, 99.999, kLen, kM, NORVA_M(StoneHight),
     &Rockfall},
    {"imnStoneCrash", 1, 3, "落石の衝突荷重", "支柱間隔", 0, 99.999, kLen, kM, NORVA_M(StonePich),
     &Rockfall},
    {"imnStoneCrash", 2, 3, "落石の衝突荷重", "衝突荷重", 0, 99999.99, "####0.00", kKn,
     NORVA_M(StoneLoad), &Rockfall},
    {"imnWind", 0, 3, "風荷重", "作用位置", 0, 99.999, kLen, kM, NORVA_M(WindPos), &Wind},
    {"imnWind", 1, 3, "風荷重", "作用高", 0, 99.999, kLen, kM, NORVA_M(WindHight), &Wind},
    {"imnWind", 2, 3, "風荷重", "風荷重", 0, 9999.99, "###0.00", kKnM2, NORVA_M(WindLoad), &Wind},
};

#undef NORVA_KEISYA
#undef NORVA_TOKKI
#undef NORVA_LENGTH
#undef NORVA_M
#undef NORVA_AT

// The shortest text that reads back as v.
std::string ShortestText(double v) {
  // Holds any double's shortest form, which runs to at most 24 characters, as in
  // -2.2250738585072014e-308.
  char buf[32];
  // With no format given, to_chars writes the shortest text that parses back to exactly v, e.g.
  // 0.1 as "0.1" and 1e20 as "1e+20".
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  // r.ptr marks the end of what was written; the buffer holds no terminating null, so the length
  // comes from the pointer.
  return std::string(buf, r.ptr);
}

}  // namespace

// The whole table in its written order: screen 0 first, then the four section pages, soil, water,
// stability and loads.
std::span<const InputRange> InputRanges() { return kRanges; }

// Linear search on both index and box name; the first matching row wins and nullptr comes back
// when none matches. One box name can take several indices: ("imnKirido", -1) is the cut-face
// friction angle on screen 0, while ("imnKirido", 0) is the distance ｄ on screen 1.
const InputRange* InputRangeOf(std::string_view box, int index) {
  for (const InputRange& r : kRanges)
    if (r.index == index && box == r.box) return &r;
  return nullptr;
}

const char* InputScreenName(int screen) {
  static const char* const kNames[4] = {"基本条件", "形状寸法", "安定計算条件", "荷重条件"};
  // A screen outside 0 to 3 yields an empty name rather than reading past the array.
  return screen >= 0 && screen < 4 ? kNames[screen] : "";
}

// E.g. the gravity base width gives 「形状寸法」の画面「躯体」タブの「底面幅 Ｂ」, and φ on screen 0 gives
// 「基本条件」の画面「地盤定数」欄の「内部摩擦角 φ」.
std::string InputFieldPlace(const InputRange& row) {
  // Only the wall-section screen has tabs; the others are parted by titles.
  return std::string("「") + InputScreenName(row.screen) + "」の画面「" + row.place +
         (row.screen == 1 ? "」タブの「" : "」欄の「") + row.name + "」";
}

std::string InputValueText(double v, const char* mask) {
  // NaN and the infinities get words of their own, since neither the mask nor the read-back test
  // below works on them.
  if (!std::isfinite(v)) return std::isnan(v) ? "NaN" : (v > 0 ? "∞" : "-∞");
  // At 1e15 and beyond the value skips the mask and prints in its shortest form.
  if (std::fabs(v) >= 1e15) return ShortestText(v);
  // The display, unless it rounds away more than the last bits of v.
  const std::string shown = FormatPattern(v, mask);
  // The display is kept only if it reads back within 1e-12 of |v|; at v = 0 that tolerance is 0,
  // so the display must read back exactly 0. Otherwise the shortest text shows v in full rather
  // than a rounded neighbour.
  if (std::fabs(std::strtod(shown.c_str(), nullptr) - v) <= 1e-12 * std::fabs(v)) return shown;
  return ShortestText(v);
}

// Prints v with enough decimals to tell it from `against`, the value it is set beside; non-finite
// or huge inputs fall back to the plain form.
std::string InputValueText(double v, const char* mask, double against) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e15 || !std::isfinite(against))
    return InputValueText(v, mask);
  // The mask's own count of decimals is the starting point DecimalsApart is given.
  const int shown = MaskDecimals(mask);
  const int decimals = DecimalsApart(v, against, shown);
  const std::string text = FormatPattern(v, MaskWithDecimals(mask, decimals));
  // If v and against differ but still print alike at that count, the shortest text of v is given
  // instead so the two do not read as equal; equal values keep the masked text.
  if (v != against && text == FormatPattern(against, MaskWithDecimals(mask, decimals)))
    return ShortestText(v);
  return text;
}

// Inclusive at both ends, and NaN fails both comparisons and so is out of range; with the gravity
// base width's lower end of 0.001, 0 is refused while 0.001 passes.
bool InRange(const InputRange& row, double v) { return v >= row.lo && v <= row.hi; }

std::string WithUnit(const std::string& value, const char* unit) {
  // A null or empty unit leaves the bare value, as for the ratios and seismic coefficients
  // labelled kNone.
  if (unit == nullptr || *unit == '\0') return value;
  // Degrees join the number directly, as in "30.00°", every other unit after a space, as in "1.500
  // m"; the test compares text, so any unit with the same bytes as kDeg joins directly too.
  return value + (std::string_view(unit) == kDeg ? "" : " ") + unit;
}

}  // namespace norva
