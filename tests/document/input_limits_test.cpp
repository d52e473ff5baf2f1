// Inputs that cannot describe a real wall, read from a file as a user opens
// it: each is refused before the calculation with a text that names the field
// and its limit, its screen stays incomplete (the calculate command refuses),
// and the same file mended is complete again. The walls are the files of
// tests/fixtures/inputs and the samples, changed where a row says so.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/services.h"

namespace norva {
namespace {

std::string InputsFile(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + name;
}
std::string SampleFile(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/examples/" + name;
}

class QuietSink : public IMessageSink {
 public:
  MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }
};

struct ScopedQuiet {
  QuietSink sink;
  ScopedQuiet() { SetMessageSink(&sink); }
  ~ScopedQuiet() { SetMessageSink(nullptr); }
};

using Change = std::function<void(CDocument&)>;

CNini& Load(CDocument& d, int i = 0) { return *d.pNini(i); }

// A vertical point load of 100 kN at (1.2, y), switched on in the first case.
Change PointLoadAt(double y) {
  return [y](CDocument& d) {
    const int16_t i = d.nNiniCount();
    d.SetnNiniCount(static_cast<int16_t>(i + 1));
    CNini& L = Load(d, i);
    L.LoadName = "P";
    L.nType = 0;
    L.nTarget = 1;
    L.X1 = 1.2;
    L.Y1 = y;
    L.P1 = 100;
    d.pCase(0)->SetnNiniCount(d.nNiniCount());
    d.pCase(0)->SetnNini(i, 1);
  };
}

// A load of kind `type` (0 vertical point, 1 horizontal point) of 10 kN at
// (x, 0.5) for the calculations `target`, switched on in the first case.
Change LoadFor(int16_t target, int16_t type, double x) {
  return [=](CDocument& d) {
    PointLoadAt(0.5)(d);
    CNini& L = Load(d, d.nNiniCount() - 1);
    L.nType = type;
    L.nTarget = target;
    L.X1 = x;
    L.P1 = 10;
  };
}

// A toe slab of 0.5 m by 0.5 m in front of a gravity wall, and a change after.
Change WithToeSlab(Change then) {
  return [then](CDocument& d) {
    d.GrwB4 = 0.5;
    d.GrwH1 = 0.5;
    then(d);
  };
}

Change Water(double front, double back) {
  return [front, back](CDocument& d) {
    d.nWater = 1;
    d.nWlvlAuto = 0;
    for (int s = 0; s < 2; ++s) {
      d.SetWatFH(s, front);
      d.SetWatBH(s, back);
    }
  };
}

Change Keisya(double h) {
  return [h](CDocument& d) {
    d.nKeisya = 0;
    d.KeisyaH = h;
  };
}

Change Both(Change a, Change b) {
  return [a, b](CDocument& d) {
    a(d);
    b(d);
  };
}

void Wedge(CDocument& d) { d.Doatsu = 1; }

// A block wall's courses laid level, its backfill concrete 1.0 m thick at the
// foot and none at the crest.
void HorizontalCourses(CDocument& d) {
  d.nBlkSetup = 1;
  d.BlkDeltT1 = 0;
  d.BlkDeltT2 = 1.0;
}

const char* kLoadHead = "「荷重条件」の画面の任意荷重 No.1「L1」の";

struct Row {
  const char* name;
  std::string file;
  Change change = nullptr;   // none: the file as it is
  std::string refusal = "";  // "" for a wall that may be calculated
  int screen = -1;           // the screen the refusal belongs to
};

std::vector<Row> Rows() {
  const std::string below = std::string(kLoadHead) +
                            "「作用位置 Y」（-1.000 m）が擁壁の底面（Y = 0.000 m）より下にあり、"
                            "荷重が擁壁に作用しません。0.000 m 以上にしてください。";
  const std::string mixedBelow =
      "「荷重条件」の画面の任意荷重 No.1「P」の「作用位置 Y」（-1.000 m）が擁壁の底面（Y = "
      "0.000 m）より下にあり、荷重が擁壁に作用しません。0.000 m 以上にしてください。";
  const std::string front =
      "「形状寸法」の画面「土砂」タブの「前面土砂高 常時」（2.500 m）が背面地盤の高さ 1.000 m"
      "（擁壁背面の高さ 3.000 m －「天端からの落差 ＨD」 2.000 m）を超えています。1.000 m "
      "以下にするか、「天端からの落差 ＨD」を見直してください。";
  const std::string upper =
      "「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より @ m 下にあり、この擁壁"
      "は造れません。「下部擁壁高さ Ｈ2」「テーパー高さ Ｈ3」「天端幅 Ｂ2」「天端の水平部分の幅 "
      "Ｂ3」「ブロック厚 ｔ」「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」「壁面勾配 Ｎ1」@を見直してください。";
  auto upperText = [&upper](const char* depth, const char* more) {
    std::string t = upper;
    t.replace(t.find('@'), 1, depth);
    t.replace(t.find('@'), 1, more);
    return t;
  };
  auto keisya = [](const char* tab, const char* given, const char* limit, const char* fields) {
    return std::string("「形状寸法」の画面「躯体」タブの「底面傾斜高さ ") + tab + "」（" + given +
           " m）が、底面を傾けられる高さ " + limit + " m（" + fields + "）以上です。" + limit +
           " m 未満にしてください。";
  };
  const char* pointHead = "「荷重条件」の画面の任意荷重 No.1「P」の";
  auto toeOnly = [](const char* why) {
    return std::string("「考慮する計算」が「つま先版の設計」だけですが、") + why +
           "、荷重がどの計算にも使われません。「安定計算」か「たて壁の設計」も選んでください。";
  };
  const char* seismic = "地震時の壁面摩擦角 δ（15.00°）、地震合成角 θ（11.31°）";
  const char* coefficient = "土圧係数が求まりません。";
  const char* wedge = "試行くさびの土圧が求まりません。";
  auto tilted = [](const char* tab, const char* given, const char* alpha, const char* angles,
                   const char* what, const char* highest) {
    return std::string("「形状寸法」の画面「躯体」タブの「底面傾斜高さ ") + tab + "」（" + given +
           " m）では、底面の傾斜で壁背面が寝て、壁背面の傾き α（" + alpha + "°）と、" + angles +
           "の和が 90° 以上になり、" + what + highest + " m 以下にしてください。";
  };
  auto wide = [seismic](const char* alpha, const char* keisya) {
    return std::string("「形状寸法」の画面「躯体」タブ: 壁背面の傾き α（") + alpha + "°）と、" +
           seismic +
           "の和が 90° 以上になり、土圧係数が求まりません。「擁壁高さ Ｈ」「底面幅 Ｂ」「前面幅 "
           "Ｂ1」「天端幅 Ｂ2」「つま先版張出長 Ｂ3」「つま先版高さ Ｈ1」" +
           keisya +
           "、「基本条件」の画面「地盤定数」欄の「壁面摩擦角 δ 地震時」、「基本条件」の画面「設計"
           "水平震度」欄の「ｋH 裏込め土」を見直してください。";
  };
  return {
      // The user's loads: a load below the base acts on nothing; one with a
      // cell or its kind left blank is not a load yet.
      {.name = "point load below the base",
       .file = InputsFile("load_below_base.nrv"),
       .refusal = below,
       .screen = 3},
      {.name = "the same load on the base",
       .file = InputsFile("load_below_base.nrv"),
       .change = [](CDocument& d) { Load(d).Y1 = 0; }},
      {.name = "Y left blank",
       .file = InputsFile("load_y_blank.nrv"),
       .refusal = std::string(kLoadHead) + "「作用位置 Y」が入力されていません。",
       .screen = 3},
      {.name = "Y entered",
       .file = InputsFile("load_y_blank.nrv"),
       .change = [](CDocument& d) { Load(d).Y1 = 0.5; }},
      {.name = "no kind chosen",
       .file = InputsFile("load_kind_unset.nrv"),
       .refusal = std::string(kLoadHead) + "「荷重種類」が選択されていません。",
       .screen = 3},
      {.name = "kind chosen",
       .file = InputsFile("load_kind_unset.nrv"),
       .change = [](CDocument& d) { Load(d).nType = 0; }},
      // A load that acts in no case is listed only: nothing to refuse.
      {.name = "no kind, acting in no case",
       .file = InputsFile("load_kind_unset.nrv"),
       .change = [](CDocument& d) { d.pCase(0)->SetnNini(0, 0); }},
      {.name = "X left blank",
       .file = InputsFile("load_below_base.nrv"),
       .change =
           [](CDocument& d) {
             Load(d).Y1 = 1;
             Load(d).X1 = kNullBox;
           },
       .refusal = std::string(kLoadHead) + "「作用位置 X」が入力されていません。",
       .screen = 3},
      {.name = "taken by no calculation",
       .file = InputsFile("load_below_base.nrv"),
       .change =
           [](CDocument& d) {
             Load(d).Y1 = 1;
             Load(d).nTarget = 0;
           },
       .refusal = std::string(kLoadHead) + "「考慮する計算」が選択されていません。",
       .screen = 3},
      {.name = "intensity beyond the grid",
       .file = InputsFile("load_below_base.nrv"),
       .change =
           [](CDocument& d) {
             Load(d).Y1 = 1;
             Load(d).P1 = 20000;
           },
       .refusal = std::string(kLoadHead) +
                  "「載荷荷重 P」（20000.000）は -9999.999～9999.999 の範囲で入力してください。",
       .screen = 3},
      // A horizontal strip acts with its part above the base; one wholly
      // below acts on nothing.
      {.name = "strip across the base", .file = InputsFile("load_across_base.nrv")},
      {.name = "strip wholly below the base",
       .file = InputsFile("load_across_base.nrv"),
       .change = [](CDocument& d) { Load(d).Y2 = -0.5; },
       .refusal = std::string(kLoadHead) +
                  "「作用位置 Y1」（-2.000 m）と「作用位置 Y2」（-0.500 m）がどちらも擁壁の底面（Y"
                  " = 0.000 m）以下にあり、荷重が擁壁に作用しません。上端を 0.000 m "
                  "より上にしてください。",
       .screen = 3},
      {.name = "mixed wall, load below its base",
       .file = SampleFile("mixed.nrv"),
       .change = PointLoadAt(-1),
       .refusal = mixedBelow,
       .screen = 3},
      {.name = "mixed wall, load on its base",
       .file = SampleFile("mixed.nrv"),
       .change = PointLoadAt(0)},

      // A shear key under the base: Xt + Bt <= B = 2.4.
      {.name = "key behind the heel",
       .file = InputsFile("key_beyond_base.nrv"),
       .refusal = "「形状寸法」の画面「躯体」タブの「突起前面位置 Ｘt」（3.000 m）と「突起幅 "
                  "Ｂt」（0.400 m）の和 3.400 m が底面幅 2.400 m を超え、突起が底面の外に出ます。"
                  "和を 2.400 m 以下にしてください。",
       .screen = 1},
      {.name = "key flush with the heel",
       .file = InputsFile("key_beyond_base.nrv"),
       .change = [](CDocument& d) { d.TokX = 2.0; }},

      // Front soil and front water no higher than the ground behind: 3.000 -
      // HD 2.000 = 1.000 m above the base.
      {.name = "front soil above the back ground",
       .file = InputsFile("front_soil_above_back.nrv"),
       .refusal = front,
       .screen = 1},
      {.name = "front soil level with the back ground",
       .file = InputsFile("front_soil_above_back.nrv"),
       .change =
           [](CDocument& d) {
             d.SetSoilFH(0, 1.0);
             d.SetSoilFH(1, 1.0);
           }},
      {.name = "front water above the back ground",
       .file = InputsFile("front_soil_above_back.nrv"),
       .change =
           [](CDocument& d) {
             d.SetSoilFH(0, 0.5);
             d.SetSoilFH(1, 0.5);
             Water(1.5, 0.5)(d);
           },
       .refusal = "「形状寸法」の画面「水位」タブの「前面水位 常時」（1.500 m）が背面地盤の高さ "
                  "1.000 m（擁壁背面の高さ 3.000 m －「天端からの落差 ＨD」 2.000 m）を超えていま"
                  "す。1.000 m 以下にするか、「天端からの落差 ＨD」を見直してください。",
       .screen = 1},
      {.name = "front water below the back ground",
       .file = InputsFile("front_soil_above_back.nrv"),
       .change =
           [](CDocument& d) {
             d.SetSoilFH(0, 0.5);
             d.SetSoilFH(1, 0.5);
             Water(1.0, 0.5)(d);
           }},

      // A load for the toe slab alone is used only where the toe slab is
      // checked (a gravity or leaning wall with a toe of width and height),
      // and only when vertical.
      {.name = "toe-slab load on a wall without a toe slab",
       .file = InputsFile("load_toe_slab_only.nrv"),
       .refusal = std::string(kLoadHead) + toeOnly("この擁壁はつま先版を照査しないため"),
       .screen = 3},
      {.name = "the same load for the stability too",
       .file = InputsFile("load_toe_slab_only.nrv"),
       .change = [](CDocument& d) { Load(d).nTarget = 5; }},
      {.name = "toe-slab load on the toe slab",
       .file = SampleFile("gravity.nrv"),
       .change = WithToeSlab(LoadFor(4, 0, 0.3))},
      {.name = "horizontal toe-slab load on the toe slab",
       .file = SampleFile("gravity.nrv"),
       .change = WithToeSlab(LoadFor(4, 1, 0.3)),
       .refusal = std::string(pointHead) + toeOnly("つま先版の設計は水平荷重を考慮しないため"),
       .screen = 3},
      {.name = "toe-slab load on the leaning sample's toe",
       .file = SampleFile("leaning.nrv"),
       .change = LoadFor(4, 0, 0.3)},
      {.name = "toe-slab load on a block wall",
       .file = SampleFile("block_masonry.nrv"),
       .change = LoadFor(4, 0, 0.3),
       .refusal = std::string(pointHead) + toeOnly("この擁壁はつま先版を照査しないため"),
       .screen = 3},
      {.name = "toe-slab load on the mixed sample",
       .file = SampleFile("mixed.nrv"),
       .change = LoadFor(4, 0, 0.3),
       .refusal = std::string(pointHead) + toeOnly("この擁壁はつま先版を照査しないため"),
       .screen = 3},

      // The inclined base rises below the top of what stands on it.
      {.name = "base slope 9.999 on a 3 m gravity wall",
       .file = InputsFile("base_slope_9999.nrv"),
       .refusal = keisya("Ｈ2", "9.999", "3.000", "「擁壁高さ Ｈ」－「つま先版高さ Ｈ1」"),
       .screen = 1},
      {.name = "gravity base slope at the wall's height",
       .file = InputsFile("base_slope_9999.nrv"),
       .change = Keisya(3.0),
       .refusal = keisya("Ｈ2", "3.000", "3.000", "「擁壁高さ Ｈ」－「つま先版高さ Ｈ1」"),
       .screen = 1},
      // Raising the front of the base lays the gravity wall's back face
      // down: it runs from its foot (2.4, Hk) to the crest's back end
      // (1.0, 3.0), tan α = 1.4 / (3.0 - Hk). Coulomb's coefficient needs
      // α + δ + θ < 90°: seismic (δ 15°, θ = atan 0.2 = 11.3099°) α <
      // 63.6901°, 3.0 - Hk > 1.4 tan 26.3099° = 1.4 x 0.494447 = 0.692225,
      // Hk < 2.307775 (the box takes 2.307 at most); normal (δ 20°) α < 70°,
      // Hk < 3.0 - 1.4 tan 20° = 2.490442. At a level base α = 25.02°.
      {.name = "gravity base slope 2.9: α = atan(1.4 / 0.1) = 85.91°",
       .file = InputsFile("base_slope_2900.nrv"),
       .refusal = tilted("Ｈ2", "2.900", "85.91", seismic, coefficient, "2.307"),
       .screen = 1},
      {.name = "gravity base slope 1 mm below the wall's height: α = atan 1400",
       .file = InputsFile("base_slope_9999.nrv"),
       .change = Keisya(2.999),
       .refusal = tilted("Ｈ2", "2.999", "89.96", seismic, coefficient, "2.307"),
       .screen = 1},
      {.name = "gravity base slope at its highest, 2.307",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Keisya(2.307)},
      {.name = "gravity base slope 2.308: α = atan(1.4 / 0.692) = 63.6975°",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Keisya(2.308),
       .refusal = tilted("Ｈ2", "2.308", "63.70", seismic, coefficient, "2.307"),
       .screen = 1},
      {.name = "a modest base slope",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Keisya(0.5)},
      // The trial wedge: α + δ < 90° (θ does not turn its divisor).
      {.name = "trial wedge, base slope 2.490",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Both(Keisya(2.490), Wedge)},
      {.name = "trial wedge, base slope 2.491: α = atan(1.4 / 0.509) = 70.02°",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Both(Keisya(2.491), Wedge),
       .refusal = tilted("Ｈ2", "2.491", "70.02", "常時の壁面摩擦角 δ（20.00°）", wedge, "2.490"),
       .screen = 1},
      // On a backfill 1:1.5 (i = 33.69° > φ 30°) Coulomb takes δ = φ:
      // seismic α < 90 - 30 - 11.3099 = 48.6901°, tan = 1.137878, Hk < 3.0 -
      // 1.4 / 1.137878 = 1.769640 (normal: Hk < 3.0 - 1.4 tan 30° = 2.1917).
      {.name = "backfill steeper than φ, base slope 2.9",
       .file = InputsFile("base_slope_2900.nrv"),
       .change =
           [](CDocument& d) {
             d.UragomeType = 1;
             d.UraN = 1.5;
           },
       .refusal = tilted("Ｈ2", "2.900", "85.91",
                         "地震時の壁面摩擦角 δ（背面の勾配 i が φ を超えるため φ と同じ "
                         "30.00°）、地震合成角 θ（11.31°）",
                         coefficient, "1.769"),
       .screen = 1},
      // A base 9.0 wide: the back face runs 8.0 across, α = atan(8 / 3) =
      // 69.44° already at a level base, beyond the seismic 63.69°: the base
      // slope is not the cause, the fields that set the angles are named.
      {.name = "a wide base on a slope 1.0: α = atan(8 / 2) = 75.96°",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Both(Keisya(1.0), [](CDocument& d) { d.GrwB = 9.0; }),
       .refusal = wide("75.96", "「底面傾斜高さ Ｈ2」"),
       .screen = 1},
      {.name = "the wide base level",
       .file = InputsFile("base_slope_2900.nrv"),
       .change =
           [](CDocument& d) {
             d.nKeisya = 1;
             d.GrwB = 9.0;
           },
       .refusal = wide("69.44", ""),
       .screen = 1},
      // Block wall with horizontal courses, ⊿t1 0, ⊿t2 1.0, N 0.5 (cos =
      // 0.894427), t 0.35, H 3.0, H1 0.35, trial wedge, δ 20°: the back runs
      // from (B1 + (t + ⊿t2) / cos, H1 + Hk) to (x5 + t / cos, 3.0) with x5 =
      // B1 + 0.5 h, h = 3.0 - 0.35 - Hk: tan α = (1.118034 - 0.5 h) / h,
      // which reaches tan 70° = 2.747477 at h = 1.118034 / 3.247477 =
      // 0.344278, Hk = 2.305722. At Hk 2.5, h = 0.15: α = atan(1.043034 /
      // 0.15) = 81.82°.
      {.name = "block wall on a base slope 2.5",
       .file = SampleFile("block_masonry.nrv"),
       .change = Both(Keisya(2.5), HorizontalCourses),
       .refusal = tilted("Ｈ3", "2.500", "81.82", "常時の壁面摩擦角 δ（20.00°）", wedge, "2.305"),
       .screen = 1},
      {.name = "block wall on a base slope 2.305",
       .file = SampleFile("block_masonry.nrv"),
       .change = Both(Keisya(2.305), HorizontalCourses)},
      {.name = "block base slope at its height less the footing's 0.35",
       .file = SampleFile("block_masonry.nrv"),
       .change = Keisya(2.65),
       .refusal = keisya("Ｈ3", "2.650", "2.650", "「擁壁高 Ｈ」－「基礎の前面高さ Ｈ1」"),
       .screen = 1},
      {.name = "leaning base slope at H1 + H2 = 3.0 + 0.5",
       .file = SampleFile("leaning.nrv"),
       .change = Keisya(3.5),
       .refusal = keisya("Ｈ4", "3.500", "3.500", "「壁前面高さ Ｈ1」＋「底版前面高さ Ｈ2」"),
       .screen = 1},
      {.name = "leaning base slope 0.3", .file = SampleFile("leaning.nrv"), .change = Keisya(0.3)},
      // The base lifts a leaning wall whole: its back face keeps its angle.
      {.name = "leaning base slope 3.4", .file = SampleFile("leaning.nrv"), .change = Keisya(3.4)},
      {.name = "mixed base slope at the lower wall's 1.5",
       .file = SampleFile("mixed.nrv"),
       .change = Keisya(1.5),
       .refusal = keisya("Ｈ4", "1.500", "1.500", "「下部擁壁高さ Ｈ2」"),
       .screen = 1},

      // The upper wall of a mixed wall stands on the lower one: its back foot
      // is not below the base (inclined: below the line from the toe at
      // KeisyaH to the heel).
      {.name = "upper foot below an inclined base",
       .file = InputsFile("mixed_upper_foot_below_base.nrv"),
       .refusal = upperText("0.128", "「底面傾斜高さ Ｈ4」「底面幅 Ｂ」「前面幅 Ｂ1」"),
       .screen = 1},
      {.name = "upper foot below a level base",
       .file = InputsFile("mixed_upper_below_base_water.nrv"),
       .refusal = upperText("0.100", ""),
       .screen = 1},
      {.name = "mixed sample with a base slope of 0.2",
       .file = SampleFile("mixed.nrv"),
       .change = Keisya(0.2)},

      // Files the old checks let through and that calculate.
      {.name = "stale wall height", .file = InputsFile("mixed_wallh_stale.nrv")},
      {.name = "leaning wall lifted by water",
       .file = InputsFile("leaning_water_not_a_number.nrv")},
      {.name = "gravity sample", .file = SampleFile("gravity.nrv")},
      {.name = "leaning sample", .file = SampleFile("leaning.nrv")},
      {.name = "block sample", .file = SampleFile("block_masonry.nrv")},
      {.name = "mixed sample", .file = SampleFile("mixed.nrv")},
      {.name = "large-block sample", .file = SampleFile("large_block.nrv")},
      {.name = "canal sample", .file = SampleFile("gravity_canal_water_level.nrv")},
      {.name = "shear-key sample", .file = SampleFile("gravity_cut_shear_key.nrv")},
      {.name = "failing sample", .file = SampleFile("gravity_fails_seismic_sliding.nrv")},
  };
}

TEST(InputLimits, WallsThatCannotBeBuiltAreRefusedNamingTheField) {
  ScopedQuiet quiet;
  for (const Row& r : Rows()) {
    SCOPED_TRACE(r.name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, r.file));
    if (r.change) r.change(d);
    for (int s = 0; s < 4; ++s) d.SetbInpSt(s, -1);  // as saved complete
    const std::vector<std::string> told = ProblemsOfReadDocument(d);
    DataState(d, 0);
    if (r.refusal.empty()) {
      EXPECT_TRUE(told.empty()) << told.front();
      for (int s = 0; s < 4; ++s) EXPECT_EQ(d.bInpSt(s), -1) << "screen " << s;
      continue;
    }
    // Every refusal is told, the one named here first (a second state's
    // level, a second limit follow it).
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), r.refusal);
    // The screen's first problem, as the help line takes it.
    const std::vector<InputProblem> problems = InputProblems(d, r.screen);
    EXPECT_EQ(problems.empty() ? std::string() : problems.front().text, r.refusal);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(d.bInpSt(s), s == r.screen ? 0 : -1) << "screen " << s;
  }
}

// The section screen derives a leaning or mixed wall's height from its parts;
// a file's own WallH beside them is not kept: the stale file reads as the one
// with its own height, 3.12 + 2.32 = 5.44 m.
TEST(InputLimits, AStoredWallHeightGivesWayToTheSection) {
  ScopedQuiet quiet;
  CDocument stale, own;
  ASSERT_TRUE(DataFileReadFrom(stale, InputsFile("mixed_wallh_stale.nrv")));
  ASSERT_TRUE(DataFileReadFrom(own, InputsFile("mixed_wallh_own.nrv")));
  EXPECT_DOUBLE_EQ(stale.WallH, 3.12 + 2.32);
  EXPECT_EQ(stale.WallH, own.WallH);

  CDocument leaning;
  ASSERT_TRUE(DataFileReadFrom(leaning, InputsFile("leaning_water_not_a_number.nrv")));
  EXPECT_DOUBLE_EQ(leaning.WallH, 3.27 + 0.74);
  // Other walls keep the height they store.
  CDocument gravity;
  ASSERT_TRUE(DataFileReadFrom(gravity, SampleFile("gravity.nrv")));
  EXPECT_EQ(gravity.WallH, 3.0);
}

}  // namespace
}  // namespace norva
