/*
 * Supplies the fixed reference tables that the design-conditions screens offer for picking a
 * value, plus the water-level texts and the wall pictures of those screens. Most table families
 * work in three steps. A guideline maps to an item of that family's guideline list, the item maps
 * to a page, and the page maps to its rows, so several guidelines can share one page. Page lookups
 * into static arrays fall back to page 0 when the page is out of range. Item lookups give -1 or a
 * fallback item for a code outside the enum. The water-level functions only read the search
 * results already stored in the document.
 */
#include "screens/rules/conditions/conditions_tables.h"

#include <algorithm>

#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/report_format.h"
#include "report/stability/prn_wlvl_auto.h"
#include "screens/rules/conditions/conditions_rules.h"

namespace norva {

namespace {

// Code 1 names no guideline (an older file's 1 reads as the canals), but the
// guideline lists keep an item for it, the standard design drawings, which a
// stored 1 still selects.
constexpr int32_t kUnnamedGuidelineCode = 1;

}  // namespace

// ---- Ground constants --------------------------------------------------------------

std::span<const char* const> JibanSisinItems() {
  // JibanSisinItem indexes these items, and JibanPage turns the chosen item into a page of
  // JibanPageFor.
  static const char* const kItems[] = {"土地改良事業計画設計基準", "土地改良事業標準設計図面集",
                                       "道路土工", "大型ブロック積み擁壁設計・施工マニュアル"};
  return kItems;
}

int JibanSisinItem(Guideline guide) {
  // Road earthworks and residential land share item 2. A code outside the enum leaves the switch
  // and falls to the return below, which gives 1 for code 1 and -1 for anything else.
  switch (guide) {
    case Guideline::kFarmRoads:
    case Guideline::kCanals:
      return 0;
    case Guideline::kRoadEarthworks:
    case Guideline::kResidentialLand:
      return 2;
    case Guideline::kLargeBlock:
      return 3;
  }
  return Code(guide) == kUnnamedGuidelineCode ? 1 : -1;
}

int JibanPage(int item) {
  // Items 0 and 2, and -1, all read page 0.
  if (item == 1) return 1;
  if (item == 3) return 2;
  return 0;
}

const JibanPageData& JibanPageFor(int page) {
  // The display rows repeat each soil's φ as text in the same order as the φ list, for example 35
  // and "35°", so changing one φ means changing its row too. On page 1 the empty first cell of the
  // C4 row keeps it under the clay group above.
  static const JibanPageData kPages[3] = {
      {{"礫質土", "砂質土", "粘性土"},
       {35, 30, 25},
       {"裏込め土の種類", "せん断抵抗角(φ)", "粘着力(ｃ)"},
       {{"礫　　質　　土", "35°", "-"},
        {"砂　　質　　土", "30°", "-"},
        {"粘　　性　　土 (但しＷL＜50%)", "25°", "-"}}},
      {{"砂および砂礫(C1)", "砂質土(C2)", "粘性土(C3)", "粘性土(C4)"},
       {35, 30, 25, 20},
       {"裏込め土の種類", "標準設計での呼称", "せん断抵抗角(φ)"},
       {{"砂 及 び 砂 礫", "C1", "35°"},
        {"砂　　質　　土", "C2", "30°"},
        {"粘　  性  　土", "C3", "25°"},
        {"", "C4", "20°"}}},
      {{"礫質土", "砂質土"},
       {35, 30},
       {"裏込め土の種類", "せん断抵抗角(φ)"},
       {{"礫　　質　　土", "35°"}, {"砂　　質　　土", "30°"}}},
  };
  // A page outside 0 to 2 reads page 0 instead of running past the array.
  return kPages[(page >= 0 && page < 3) ? page : 0];
}

std::span<const char* const> JibanCutFaceItems() {
  static const char* const kItems[] = {"軟岩以上で比較的均一場合", "粗とみなしうる場合"};
  return kItems;
}

const TableRow& JibanCutFaceHeader() {
  static const TableRow kHeader = {"地山地質や表面の状態", "すべり摩擦角(δ')"};
  return kHeader;
}

std::span<const TableRow> JibanCutFaceRows() {
  // The angles shown here as text are the ones CutFaceAngle computes for the same item number.
  static const TableRow kRows[] = {{"軟岩以上で比較的均一な平面をしている場合", "2/3φ"},
                                   {"粗であるか段切りなどの処理が施され、粗とみなしうる場合", "φ"}};
  return kRows;
}

// The first member is 2φ/3 and the second φ/2, both unrounded. For example, φ = 30 gives 20 and
// 15.
WallFriction WallFrictionFromPhi(double phi) { return {2 * phi / 3, phi / 2}; }

// Item 0 takes two thirds of φ and any other item takes the whole φ. For example, φ = 30 gives 20
// for item 0 and 30 for item 1.
double CutFaceAngle(double phi, int item) { return item == 0 ? 2 * phi / 3 : phi; }

// ---- Bearing capacity ---------------------------------------------------------------

namespace {

// Farm roads; road earthworks take the first nine rows.
constexpr QaRow kQaFarm[] = {
    {"岩盤 - 亀裂の少ない均一な硬岩", "岩　盤", "亀裂の少ない均一な硬岩", 1000},
    {"岩盤 - 亀裂の多い硬岩", "", "亀裂の多い硬岩", 600},
    {"岩盤 - 軟岩・土丹", "", "軟岩・土丹", 300},
    {"礫層 - 密なもの", "礫　層", "密なもの", 600},
    {"礫層 - 密でないもの", "", "密でないもの", 300},
    {"砂質地盤 - 密なもの", "砂　質", "密なもの", 300},
    {"砂質地盤 - 中位なもの", "地　盤", "中位なもの", 200},
    {"粘性土地盤 - 非常に堅いもの", "粘性土", "非常に堅いもの", 200},
    {"粘性土地盤 - 堅いもの", "地　盤", "堅いもの", 100},
    {"粘性土地盤 - 中位なもの", "", "中位なもの", 50},
};

// Ultimate values of the large-block manual over the road ground types.
constexpr QaRow kQaLargeBlock[] = {
    {"岩盤 - 亀裂の少ない均一な硬岩", "岩　盤", "亀裂の少ない均一な硬岩", 3000},
    {"岩盤 - 亀裂の多い硬岩", "", "亀裂の多い硬岩", 1800},
    {"岩盤 - 軟岩・土丹", "", "軟岩・土丹", 900},
    {"礫層 - 密なもの", "礫　層", "密なもの", 1800},
    {"礫層 - 密でないもの", "", "密でないもの", 900},
    {"砂質地盤 - 密なもの", "砂　質", "密なもの", 900},
    {"砂質地盤 - 中位なもの", "地　盤", "中位なもの", 600},
    {"粘性土地盤 - 非常に堅いもの", "粘性土", "非常に堅いもの", 600},
    {"粘性土地盤 - 堅いもの", "地　盤", "堅いもの", 300},
};

// Every row here has a null state, which is why QaRowsHaveStates is false for this guideline.
constexpr QaRow kQaResidential[] = {
    {"岩盤", "岩盤", nullptr, 1000},
    {"固結した砂", "固結した砂", nullptr, 500},
    {"土丹盤", "土丹盤", nullptr, 300},
    {"密実な礫層", "密実な礫層", nullptr, 300},
    {"密実な砂質地盤", "密実な砂質地盤", nullptr, 200},
    {"砂質地盤", "砂質地盤", nullptr, 50},
    {"堅い粘土質地盤", "堅い粘土質地盤", nullptr, 100},
    {"粘土質地盤", "粘土質地盤", nullptr, 20},
    {"堅いローム層", "堅いローム層", nullptr, 100},
    {"ローム層", "ローム層", nullptr, 50},
};

constexpr QaRow kQaCanal[] = {
    {"岩　石", "岩　石", nullptr, 1000},
    {"砂　盤", "砂　盤", nullptr, 500},
    {"土丹盤", "土丹盤", nullptr, 300},
    {"礫層 - 密実なもの", "礫　層", "密実なもの", 600},
    {"礫層 - 密実でないもの", "", "密実でないもの", 300},
    {"砂質地盤 - 密なもの", "砂　質", "密なもの", 300},
    {"砂質地盤 - 中位なもの(1)", "地　盤", "中位なもの(1)", 200},
    {"砂質地盤 - 中位なもの(2)", "", "中位なもの(2)", 100},
    {"砂質地盤 - 緩いもの", "", "緩いもの", 50},
    {"砂質地盤 - 非常に緩いもの", "", "非常に緩いもの", 0},
    {"粘性土地盤 - 非常に堅いもの", "粘性土", "非常に堅いもの", 200},
    {"粘性土地盤 - 堅いもの", "地　盤", "堅いもの", 100},
    {"粘性土地盤 - 中位なもの", "", "中位なもの", 50},
    {"粘性土地盤 - 柔らかいもの", "", "柔らかいもの", 20},
    {"粘性土地盤 - 非常に柔らかいもの", "", "非常に柔らかいもの", 0},
    {"関東ローム - 堅いもの", "関東ローム", "堅いもの", 150},
    {"関東ローム - 中位なもの", "", "中位なもの", 100},
    {"関東ローム - 柔らかいもの", "", "柔らかいもの", 50},
};

}  // namespace

int QaPage(Guideline guide) {
  // No guideline maps to page 2. A code outside the enum gives -1.
  switch (guide) {
    case Guideline::kFarmRoads:
      return 0;
    case Guideline::kCanals:
      return 1;
    case Guideline::kRoadEarthworks:
      return 3;
    case Guideline::kResidentialLand:
      return 4;
    case Guideline::kLargeBlock:
      return 5;
  }
  return -1;
}

std::span<const QaRow> QaRows(Guideline guide) {
  switch (guide) {
    case Guideline::kFarmRoads:
      return kQaFarm;
    case Guideline::kRoadEarthworks:
      // Road earthworks leave out the last farm row, 粘性土地盤 - 中位なもの (50).
      return std::span<const QaRow>(kQaFarm).first(9);
    case Guideline::kLargeBlock:
      // Each large-block value is three times the farm value at the same position, for example
      // 1000 becomes 3000 and 100 becomes 300.
      return kQaLargeBlock;
    case Guideline::kResidentialLand:
      return kQaResidential;
    case Guideline::kCanals:
      return kQaCanal;
  }
  // A code outside the enum gets an empty span, so no rows are shown.
  return {};
}

bool QaRowsHaveStates(Guideline guide) {
  // An empty span also gives false.
  return std::ranges::any_of(QaRows(guide), [](const QaRow& r) { return r.state != nullptr; });
}

// ---- Allowable stresses ----------------------------------------------------------------

std::span<const char* const> AllowSisinItems() {
  static const char* const kItems[] = {
      "土地改良事業計画設計基準「農道」，「水路工」", "土地改良事業標準設計図面集", "道路土工",
      "大型ブロック積み擁壁設計・施工マニュアル", "宅地防災マニュアル"};
  return kItems;
}

int AllowSisinItem(Guideline guide) {
  switch (guide) {
    case Guideline::kFarmRoads:
    case Guideline::kCanals:
      return 0;
    case Guideline::kRoadEarthworks:
      return 2;
    case Guideline::kLargeBlock:
      return 3;
    case Guideline::kResidentialLand:
      return 4;
  }
  // An unknown code shows the land-improvement item.
  return Code(guide) == kUnnamedGuidelineCode ? 1 : 0;
}

int AllowPage(int item) {
  // Road earthworks (item 2) and the large-block manual (item 3) share formula page 1. Residential
  // (item 4) has page 2. Items 0 and 1 read page 0.
  if (item == 2 || item == 3) return 1;
  if (item == 4) return 2;
  return 0;
}

std::vector<AllowRow> AllowRows(int page) {
  // Each row holds σca, σta and τa in that order, and the values match those that AllowDisplayRows
  // shows for page 0.
  if (page == 0)
    return {{"18", 18, 4.5, 0.25, 0.33}, {"21", 21, 5.0, 0.29, 0.36}, {"24", 24, 5.4, 0.29, 0.39}};
  if (page == 2) return {{"16", 16, 5.3, 0.53, 0.53}, {"18", 18, 6.0, 0.6, 0.6}};
  // Page 1 and any other page are computed with RoadAllowables, so they cannot drift from its
  // formula. For example, 16 gives σca 4, σta 0.2 and τa 0.31, and 18 gives 4.5, 0.225 and 0.33.
  std::vector<AllowRow> rows;
  for (const auto& [text, ck] : {std::pair{"16", 16.0}, std::pair{"18", 18.0}}) {
    const ConcreteAllowables a = RoadAllowables(ck);
    rows.push_back({text, ck, a.Sgmca, a.Sgmta, a.Taua});
  }
  return rows;
}

AllowPreselect AllowPreselectFor(double sgmck) {
  // The comparisons are exact, so any strength other than 16 or 18, for example 21 or 17.5, gets
  // {1, 1, 1}.
  if (sgmck == 16) return {0, 0, 0};
  if (sgmck == 18) return {0, 1, 1};
  return {1, 1, 1};
}

std::span<const TableRow> AllowDisplayRows(int page) {
  // These rows are for display only. Unlike AllowRows, they also list the bearing stress (支圧応力度).
  static const TableRow kTochi[] = {{"", "18", "21", "24"},
                                    {" 設 計 基 準 強 度", "18", "21", "24"},
                                    {" 圧 縮 応 力 度", "4.5", "5.0", "5.4"},
                                    {" 曲げ引張応力度", "0.25", "0.29", "0.29"},
                                    {" 支 圧 応 力 度", "5.4", "5.9", "5.9"},
                                    {" せ ん 断 応 力 度", "0.33", "0.36", "0.39"}};
  static const TableRow kDouro[] = {{"応力度の種類", "許容応力度"},
                                    {" 圧 縮 応 力 度", "σck/4≦5.5"},
                                    {" 曲げ引張応力度", "σck/80≦0.3"},
                                    {" 支 圧 応 力 度", "0.3σck≦6"},
                                    {" せん断応力度", "σck/100+0.15"}};
  static const TableRow kTakuchi[] = {{"", "16", "18"},
                                      {" 設 計 基 準 強 度", "16", "18"},
                                      {" 圧 縮 応 力 度", "5.3", "6.0"},
                                      {" 曲げ引張応力度", "0.53", "0.6"},
                                      {" 支 圧 応 力 度", "4.8", "5.4"},
                                      {" せ ん 断 応 力 度", "0.53", "0.6"}};
  // Page 1 shows formulas instead of numbers. Any page other than 1 or 2, including out-of-range
  // pages, shows the land-improvement table.
  if (page == 1) return kDouro;
  if (page == 2) return kTakuchi;
  return kTochi;
}

// ---- Soil unit weights ---------------------------------------------------------------------

int RefWeightPage(Guideline guide) {
  // The five guidelines take the five pages of RefWeightPageFor one to one. The -1 returned for a
  // code outside the enum is read there as page 0.
  switch (guide) {
    case Guideline::kFarmRoads:
      return 0;
    case Guideline::kCanals:
      return 1;
    case Guideline::kLargeBlock:
      return 2;
    case Guideline::kRoadEarthworks:
      return 3;
    case Guideline::kResidentialLand:
      return 4;
  }
  return -1;
}

namespace {

// Farm roads; the other three-column pages differ in a few names only.
RefWeightPageData LandImprovementPage(const char* gravel, const char* naturalClay,
                                      const char* fill) {
  // The table has six natural-ground rows (gravel, sand and clay, each loose and then dense)
  // followed by three fill rows whose second and third cells both name the soil.
  const char* kClayFill = "粘性土(ただし、WL<50%)";
  return {{"地　　盤", "土の種類", "土の種類"},
          {{{"自然地盤", gravel, "緩いもの"}, 18},
           {{"自然地盤", gravel, "密なもの"}, 20},
           {{"自然地盤", "砂　　質　　土", "緩いもの"}, 17},
           {{"自然地盤", "砂　　質　　土", "密なもの"}, 19},
           {{"自然地盤", naturalClay, "緩いもの"}, 14},
           {{"自然地盤", naturalClay, "密なもの"}, 18},
           {{fill, gravel, gravel}, 20},
           {{fill, "砂　　質　　土", "砂　　質　　土"}, 19},
           {{fill, kClayFill, kClayFill}, 18}}};
}

}  // namespace

const RefWeightPageData& RefWeightPageFor(int page) {
  // Pages 0, 1 and 3 use the same weights and differ only in names. Pages 2 and 4 have a single
  // soil column.
  static const RefWeightPageData kPages[5] = {
      LandImprovementPage("礫　　質　　土", "粘　　性　　土", "盛　　土"),
      LandImprovementPage("礫　　質　　土", "粘性土(ただし、WL<50%)", "盛土・埋度"),
      {{"土　　　　　質"},
       {{{"礫　　　　　質　　　　　土"}, 20}, {{"砂　　　　　質　　　　　土"}, 19}}},
      LandImprovementPage("砂および砂礫", "粘　　性　　土", "盛　　土"),
      {{"土　　　　　質"},
       {{{"砂　利　ま　た　は　砂"}, 18},
        {{"砂　　　　　質　　　　　土"}, 17},
        {{"シルト、粘土またはそれらを多量に含む土"}, 16}}},
  };
  return kPages[(page >= 0 && page < 5) ? page : 0];
}

// ---- Material unit weights ---------------------------------------------------------------------

std::span<const char* const> WeightSisinItems() {
  // Unlike the allowable-stress list, farm roads and canals are separate items here, so every
  // later item sits one place further on.
  static const char* const kItems[] = {"土地改良事業計画設計基準「農道」",
                                       "土地改良事業計画設計基準「水路工」",
                                       "土地改良事業標準設計図面集",
                                       "道路土工",
                                       "大型ブロック積み擁壁設計・施工マニュアル",
                                       "宅地防災マニュアル"};
  return kItems;
}

int WeightSisinItem(Guideline guide) {
  switch (guide) {
    case Guideline::kFarmRoads:
      return 0;
    case Guideline::kCanals:
      return 1;
    case Guideline::kRoadEarthworks:
      return 3;
    case Guideline::kLargeBlock:
      return 4;
    case Guideline::kResidentialLand:
      return 5;
  }
  // An unknown code shows the farm-road item.
  return Code(guide) == kUnnamedGuidelineCode ? 2 : 0;
}

// Items 0 and 1 share page 0, and each later item takes the page one below it. For example, item 3
// (road earthworks) gives page 2. A negative item also gives page 0.
int WeightPage(int item) { return item <= 1 ? 0 : item - 1; }

// Only on these pages does WeightSoils read the ground kind.
bool WeightPageHasGroundKind(int page) { return page == 0 || page == 2; }

std::span<const char* const> WeightGroundKinds() {
  // Index 0 selects WeightSoils' natural-ground soils and index 1 its fill soils.
  static const char* const kKinds[] = {"自然地盤", "盛土"};
  return kKinds;
}

std::span<const WeightChoice> WeightSoils(int page, int groundKind) {
  static const WeightChoice kNatural[] = {{"礫質土(緩いもの)", 18}, {"礫質土(密なもの)", 20},
                                          {"砂質土(緩いもの)", 17}, {"砂質土(密なもの)", 19},
                                          {"粘性土(緩いもの)", 14}, {"粘性土(密なもの)", kNullBox}};
  static const WeightChoice kFill[] = {{"礫質土", 20}, {"砂質土", 19}, {"粘性土", 18}};
  static const WeightChoice kDrawings[] = {
      {"C1(砂および砂礫)", 20}, {"C2(砂質土)", 19}, {"C3(粘性土)", 18}, {"C4(粘性土)", 16}};
  static const WeightChoice kLargeBlock[] = {{"礫質土", 20}, {"砂質土", 19}};
  static const WeightChoice kResidential[] = {
      {"砂利または砂", 18}, {"砂質土", 17}, {"ｼﾙﾄ､粘土、又は...", 16}};
  // On pages 0 and 2, a ground kind other than 0 or 1 yields an empty span, and so does an unknown
  // page.
  switch (page) {
    case 0:
    case 2:
      if (groundKind == 0) return kNatural;
      if (groundKind == 1) return kFill;
      return {};
    case 1:
      return kDrawings;
    case 3:
      return kLargeBlock;
    case 4:
      return kResidential;
    default:
      return {};
  }
}

std::span<const WeightChoice> WeightWallConcrete() {
  // The same three materials are offered whatever the guideline.
  static const WeightChoice kItems[] = {
      {"無筋ｺﾝｸﾘｰﾄ", 23}, {"ｺﾝｸﾘｰﾄﾌﾞﾛｯｸ練積", 22.5}, {"ｺﾝｸﾘｰﾄﾌﾞﾛｯｸ空積", 19.5}};
  return kItems;
}

// ---- Critical water level
// -------------------------------------------------------------------------

std::vector<WlvlEntry> WlvlCaseList(const CDocument& doc) {
  std::vector<WlvlEntry> list;
  for (int32_t i = 0; i < doc.nWlvlCase(); ++i) {
    const auto rec = doc.WlvlRes(i);
    // A result with no record, or whose CaseNo names no case, is left out.
    if (!rec) continue;
    const auto kase = doc.pCase(rec->CaseNo);
    if (!kase) continue;
    // An entry keeps the result index i, not the case number, so skipped results leave gaps in the
    // numbering.
    list.push_back({i, kase->CaseName});
  }
  return list;
}

const char* WlvlLevelsCaption(const CDocument& doc) {
  // Index 0 is the normal state and 1 the seismic state. For each state, the code notes whether
  // any result was searched and whether any factor is a candidate.
  bool searched[2] = {false, false}, factor[2] = {false, false};
  for (int32_t i = 0; i < doc.nWlvlCase(); ++i) {
    const auto rec = doc.WlvlRes(i);
    if (!rec) continue;
    const int state = rec->bQuake != 0 ? 1 : 0;
    searched[state] = true;
    for (int32_t j = 0; j < rec->Count(); ++j) factor[state] |= IsWlvlCandidate(rec->Fs(j));
  }
  // The seismic state counts only while the document has bQuake set.
  const int states = doc.bQuake != 0 ? 2 : 1;
  // One considered state that was searched but found no candidate factor is enough to choose the
  // worked caption. A state with no results does not trigger it.
  for (int s = 0; s < states; ++s)
    if (searched[s] && !factor[s]) return kWlvlWorkedCaption;
  return kWlvlLeastCaption;
}

WlvlGraphMarks WlvlMarksOf(const CDocument& doc, const CWlvlCalc& rec) {
  WlvlGraphMarks m;
  m.marks = WlvlAutoMarks(doc, rec);
  const int state = rec.bQuake != 0 ? 1 : 0;
  // The level the check uses is the worked mark, and fs is the sliding factor read at that level.
  const double level = m.marks.worked;
  const double fs = WlvlFsAt(rec, level);
  auto metres = [](double v) { return FormatPattern(v, "#0.000") + " m"; };
  auto factor = [](double v) { return "（滑動安全率 " + FormatPattern(v, "#0.000") + "）"; };
  // The level is printed with three decimals, so 1.2 becomes "1.200 m".
  m.lines.push_back(std::string("●　安定計算を行う水位（") + (state == 1 ? "地震時" : "常時") +
                    "の限界水位）　" + metres(level) +
                    (IsWlvlCandidate(fs)
                         ? factor(fs)
                         : "（この水位では、この荷重ケースの滑動安全率は求まらない）"));
  const WlvlLeast least = WlvlAutoLeast(doc, rec);
  // Each of the three branches adds exactly one line, so lines always ends with two entries.
  if (!IsWlvlCandidate(least.fs)) {
    m.lines.emplace_back(kWlvlNoFactorWords);
    return m;
  }
  // Both level and factor are compared exactly. Only a full match says the worked level is also
  // the minimum.
  if (least.level == level && least.fs == fs) {
    m.lines.emplace_back("　　この水位は、この荷重ケースの滑動安全率が最小となる水位でもある。");
    return m;
  }
  m.lines.push_back("○　この荷重ケースの滑動安全率が最小となる水位　" + metres(least.level) +
                    factor(least.fs));
  return m;
}

// ---- Pictures
// -----------------------------------------------------------------------------------------

const char* IniWallCaption(WallKind wall) {
  switch (wall) {
    case WallKind::kBlockMasonry:
      return "ブロック式";
    case WallKind::kGravity:
      return "重力式";
    case WallKind::kLeaning:
      return "もたれ式";
    case WallKind::kMixed:
      return "混合";
  }
  // This is reached only by a code outside the enum, and that code gets an empty caption.
  return "";
}

const char* IniWallPicture(WallKind wall) {
  switch (wall) {
    case WallKind::kBlockMasonry:
      return "WallBlock.svg";
    case WallKind::kGravity:
      return "WallGravity.svg";
    case WallKind::kLeaning:
      return "WallLeaning.svg";
    case WallKind::kMixed:
      return "WallMixed.svg";
  }
  // Likewise, a code outside the enum gets an empty file name.
  return "";
}

std::vector<std::string> ConditionsPictures() {
  std::vector<std::string> files;
  // The list holds one picture per wall kind, in kAllWallKinds order, followed by the three button
  // pictures.
  for (WallKind w : kAllWallKinds) files.emplace_back(IniWallPicture(w));
  files.emplace_back(kHelpButtonPicture);
  files.emplace_back(kDeltaButtonPicture);
  files.emplace_back(kDeltaHelpPicture);
  return files;
}

}  // namespace norva
