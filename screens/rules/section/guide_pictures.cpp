/*
 * Builds the highlight rectangles of the section screen's guide picture and names that picture.
 * SetHantenRect fills the five tables of a HanRectTables for a wall type and shear-key value.
 * HighlightEntry turns a dimension box's name and Index into a table and entry, and EntryRect
 * reads that entry's rectangle back. The tables carry state from one call to the next: a wall type
 * writes only the entries it lists, so every other entry keeps what an earlier call left.
 * GuideFileName builds the picture's name from the same inputs, and AllGuideFileNames runs it over
 * every valid combination.
 */
#include "screens/rules/section/guide_pictures.h"

namespace norva {
namespace {

using Table = std::array<HanRect, 21>;

// Sets entries 0, 1, … of a table from the list.
void Set(Table& t, std::initializer_list<HanRect> rects) {
  // Writes entries from 0 upward in list order and leaves later entries alone; the longest list in
  // this file has 11 items, inside the 21 slots.
  size_t i = 0;
  for (const HanRect& r : rects) t[i++] = r;
}

// Two variants of a rectangle: without (a) or with (b) a shear key.
HanRect Key(bool key, HanRect a, HanRect b) { return key ? b : a; }

// Wall entries 0–4 are imnBlockSize Index 0–4, 5–8 are imnFoundSize Index 0–3 (HighlightEntry adds
// 5), and 9 is the bottom slope. Tokki is not written, so rectangles set by another wall type stay
// in place.
void BlockTables(HanRectTables& t) {
  Set(t.Wall, {{105, 4965, 255, 225},
               {3330, 3735, 255, 225},
               {5100, 2660, 420, 255},
               {2760, 6900, 420, 255},
               {2940, 4485, 660, 225},
               {2925, 7185, 225, 225},
               {2655, 5130, 285, 225},
               {1320, 6540, 270, 255},
               {3720, 6390, 270, 210},
               {1320, 7035, 270, 255}});
  // Ura follows HighlightEntry's order: front soil height, HD, X1, X2, H0, slope gradient.
  Set(t.Ura, {{975, 6015, 255, 1050},
              {2595, 3240, 330, 270},
              {4860, 2040, 300, 240},
              {5445, 2040, 300, 240},
              {5925, 3240, 315, 240},
              {4995, 2460, 1035, 240}});
  Set(t.Water, {{585, 5925, 285, 840}, {5310, 5700, 285, 840}});
  Set(t.Kiri, {{3600, 7230, 315, 195}, {4995, 4440, 630, 240}});
}

// Wall entries 0–6 are imnGrwSize Index 0–6 and entry 7 is the bottom slope; the key moves entries
// 1, 4 and 5.
void GravityTables(HanRectTables& t, bool key) {
  Set(t.Wall, {{105, 4590, 240, 270},
               Key(key, {3405, 7095, 240, 240}, {3285, 7095, 240, 240}),
               {2970, 1725, 285, 270},
               {3510, 1725, 285, 270},
               Key(key, {2160, 4305, 300, 255}, {2160, 4395, 300, 255}),
               Key(key, {1305, 5505, 285, 240}, {1260, 5775, 280, 240}),
               {2415, 3960, 630, 255},
               {1305, 5850, 285, 240}});
  // Ura entry 5, the slope-gradient box, is a 1-by-1 rectangle at 9999, 9999, far beyond every
  // other rectangle in these tables.
  Set(t.Ura, {{930, 5280, 270, 1020},
              {1995, 3270, 330, 255},
              {4215, 1980, 330, 255},
              {4980, 1980, 330, 255},
              {5760, 3150, 315, 255},
              {9999, 9999, 1, 1}});
  Set(t.Water, {{570, 5160, 225, 885}, {4815, 4935, 240, 885}});
  Set(t.Kiri, {{4680, 7095, 225, 255}, {5250, 4785, 615, 255}});
  // Entries 0–2 are position X, width B and height L, the order HighlightEntry reaches through
  // Index modulo 3.
  Set(t.Tokki, {{2795, 6745, 270, 240}, {3660, 6745, 270, 240}, {3630, 5895, 270, 240}});
}

// Wall entries 0–7 are imnMtwSize Index 0–7; HighlightEntry gives Index 8 no entry.
void LeaningTables(HanRectTables& t, bool key) {
  Set(t.Wall, {{225, 4605, 270, 240},
               Key(key, {195, 6285, 270, 240}, {210, 6345, 270, 240}),
               {4170, 5790, 270, 240},
               {2310, 2070, 315, 250},
               {3435, 2070, 315, 250},
               {4410, 2070, 315, 250},
               {3975, 7215, 315, 240},
               {3060, 4065, 630, 225}});
  // HighlightEntry sends a leaning wall's imnKeisya box here, so it is written on its own after
  // the list, which fills only 0 to 7.
  t.Wall[9] = {195, 6825, 300, 240};  // entry 8 (the back gradient) has none
  Set(t.Ura, {{1380, 5880, 225, 1020},
              {3000, 3105, 315, 240},
              {4710, 2400, 315, 240},
              {5250, 2415, 315, 240},
              {5925, 3090, 330, 240},
              {5055, 2355, 885, 225}});
  Set(t.Water, {{945, 5745, 195, 870}, {5340, 5550, 225, 825}});
  Set(t.Kiri, {{3645, 6960, 240, 195}, {5055, 4260, 645, 255}});
  Set(t.Tokki, {{2235, 7230, 270, 225}, {2895, 7230, 270, 225}, {2835, 6510, 240, 225}});
}

// Mixed walls test the key as Tokki = 1 against any other value.
void MixedTables(HanRectTables& t, bool key) {
  // Wall entries 0–10 are imnCongouSize Index 0–10, and every one has a separate keyed variant.
  Set(t.Wall, {Key(key, {120, 2610, 255, 300}, {105, 2640, 315, 255}),
               Key(key, {2595, 3510, 195, 210}, {2580, 3315, 270, 255}),
               Key(key, {4350, 705, 390, 240}, {4290, 705, 390, 240}),
               Key(key, {3630, 4560, 390, 240}, {3585, 4560, 390, 240}),
               Key(key, {3255, 1920, 645, 225}, {3180, 1905, 660, 255}),
               Key(key, {135, 5070, 240, 225}, {120, 5055, 270, 255}),
               Key(key, {2940, 7050, 285, 225}, {2880, 7020, 270, 255}),
               Key(key, {2535, 2340, 285, 225}, {2475, 2325, 270, 255}),
               Key(key, {3120, 2340, 285, 225}, {3075, 2325, 270, 255}),
               Key(key, {2460, 4545, 285, 225}, {2415, 4545, 285, 255}),
               Key(key, {4050, 4650, 300, 240}, {4035, 4650, 300, 255})});
  // Entry 11 is the mixed wall's imnKeisya box. It is written only without a key; with a key it
  // keeps what an earlier call left, which is zero on a fresh table.
  if (!key) t.Wall[11] = {1155, 5865, 285, 255};
  Set(t.Ura, {Key(key, {930, 5250, 255, 1065}, {840, 5235, 255, 1065}),
              Key(key, {2805, 1380, 300, 270}, {2850, 1395, 315, 255}),
              Key(key, {4800, 120, 300, 255}, {4860, 120, 315, 240}),
              Key(key, {5475, 120, 300, 255}, {5535, 120, 315, 255}),
              Key(key, {5940, 1260, 300, 255}, {6000, 1275, 315, 255}),
              Key(key, {5115, 885, 900, 270}, {5190, 885, 870, 255})});
  Set(t.Water, {{570, 5145, 210, 885}, {4755, 4545, 240, 870}});
  Set(t.Kiri, {Key(key, {3945, 6930, 315, 270}, {4005, 6945, 330, 255}),
               Key(key, {5220, 3960, 600, 255}, {5250, 3960, 630, 255})});
  Set(t.Tokki, {{2310, 6645, 315, 225}, {3030, 6645, 315, 225}, {2970, 5910, 300, 225}});
}

}  // namespace

// The key tests differ: tokki 2 picks the keyed rectangles for gravity and leaning walls (tokki !=
// 0) but not for mixed walls (tokki == 1).
void SetHantenRect(HanRectTables& t, WallKind wall, int32_t tokki) {
  switch (wall) {
    case WallKind::kBlockMasonry:
      BlockTables(t);
      break;
    case WallKind::kGravity:
      GravityTables(t, tokki != 0);
      break;
    case WallKind::kLeaning:
      LeaningTables(t, tokki != 0);
      break;
    case WallKind::kMixed:
      MixedTables(t, tokki == 1);
      break;
  }
}

// Example: gravity, shapeIndex 1, embankment, tokki 1 gives "GRW_NORI_MORIDO_T.svg" when
// MayHaveShearKey holds for gravity walls.
std::string GuideFileName(WallKind wall, Guideline guide, int shapeIndex, BackGround back,
                          int32_t tokki) {
  std::string name;
  switch (wall) {
    case WallKind::kBlockMasonry:
      name = guide == Guideline::kLargeBlock ? "OOGATA_" : "BLOCK_";
      break;
    case WallKind::kGravity:
      name = "GRW_";
      break;
    case WallKind::kLeaning:
      name = "MOTARE_";
      break;
    case WallKind::kMixed:
      name = "KONGO_";
      break;
  }
  // Checked after the switch, so a code outside the four cases returns "" rather than a name with
  // no wall part.
  if (!IsKnown(wall)) return "";
  static const char* const kShapes[] = {"SUIHEI_", "NORI_", "DAIKEI_", "NINNI_"};
  // An index outside 0–3, such as -1, adds no shape part: a mixed wall on cut ground then gives
  // "KONGO_KIRIDO.svg".
  if (shapeIndex >= 0 && shapeIndex <= 3) name += kShapes[shapeIndex];
  name += back != BackGround::kEmbankment ? "KIRIDO" : "MORIDO";
  if (MayHaveShearKey(wall) && tokki == 1) name += "_T";
  return name + ".svg";
}

std::vector<std::string> AllGuideFileNames() {
  std::vector<std::string> names;
  // Block masonry twice (other guidelines, large blocks), then the three
  // walls with a shear key option.
  const std::pair<WallKind, Guideline> walls[] = {{WallKind::kBlockMasonry, Guideline::kFarmRoads},
                                                  {WallKind::kBlockMasonry, Guideline::kLargeBlock},
                                                  {WallKind::kGravity, Guideline::kFarmRoads},
                                                  {WallKind::kLeaning, Guideline::kFarmRoads},
                                                  {WallKind::kMixed, Guideline::kFarmRoads}};
  // Each pair gives 4 shapes × 2 back types × 1 or 2 key values: 8 names when MayHaveShearKey is
  // false, otherwise 16. kCut stands in here for every back type that yields KIRIDO.
  for (const auto& [wall, guide] : walls)
    for (int shape = 0; shape < 4; ++shape)
      for (BackGround back : {BackGround::kEmbankment, BackGround::kCut})
        for (int32_t key = 0; key < (MayHaveShearKey(wall) ? 2 : 1); ++key)
          names.push_back(GuideFileName(wall, guide, shape, back, key));
  return names;
}

// Example: imnTokkiSize Index 7 gives Tokki entry 1, the same as Index 1 and 4, because the
// gravity, leaning and mixed pages number their key boxes from 0, 3 and 6.
HanEntry HighlightEntry(const std::string& name, int index, WallKind kind) {
  auto wall = [](int i) { return HanEntry{HanTable::kWall, i}; };
  // Index 5, the large-block joint thickness, has no rectangle.
  if (name == "imnBlockSize") return index <= 4 ? wall(index) : HanEntry{};
  if (name == "imnFoundSize") return wall(index + 5);
  if (name == "imnGrwSize" || name == "imnCongouSize") return wall(index);
  // Index 8, the back gradient, has no rectangle; the leaning table leaves entry 8 unwritten.
  if (name == "imnMtwSize") return index <= 7 ? wall(index) : HanEntry{};
  // The bottom-slope box sits at a different Wall entry for each type, matching the table
  // functions above; a kind not named in the switch gets no entry.
  if (name == "imnKeisya") {
    switch (kind) {
      case WallKind::kBlockMasonry:
      case WallKind::kLeaning:
        return wall(9);
      case WallKind::kGravity:
        return wall(7);
      case WallKind::kMixed:
        return wall(11);
    }
    return {};
  }
  if (name == "imnSOILFH") return {HanTable::kUra, 0};
  if (name == "imnHD") return {HanTable::kUra, 1};
  if (name == "imnX1") return {HanTable::kUra, 2};
  if (name == "imnX2") return {HanTable::kUra, 3};
  if (name == "imnH0") return {HanTable::kUra, 4};
  if (name == "imnNoriN") return {HanTable::kUra, 5};
  if (name == "imnWatf") return {HanTable::kWater, 0};
  if (name == "imnWatb") return {HanTable::kWater, 1};
  // Index 2, the wall friction angle, has no rectangle.
  if (name == "imnKirido") return index <= 1 ? HanEntry{HanTable::kKiri, index} : HanEntry{};
  if (name == "imnTokkiSize") return {HanTable::kTokki, index % 3};
  return {};
}

// Rejects any index outside 0–20 before it touches an array, so a bad entry yields a zero
// rectangle. kNone reaches the default case. Entries that no table function wrote return whatever
// the table still holds.
HanRect EntryRect(const HanRectTables& t, const HanEntry& e) {
  if (e.index < 0 || e.index > 20) return {};
  switch (e.table) {
    case HanTable::kWall:
      return t.Wall[static_cast<size_t>(e.index)];
    case HanTable::kUra:
      return t.Ura[static_cast<size_t>(e.index)];
    case HanTable::kWater:
      return t.Water[static_cast<size_t>(e.index)];
    case HanTable::kKiri:
      return t.Kiri[static_cast<size_t>(e.index)];
    case HanTable::kTokki:
      return t.Tokki[static_cast<size_t>(e.index)];
    default:
      return {};
  }
}

}  // namespace norva
