// Inputs that cannot describe a real wall, read from a file as a user opens
// it: each is refused before the calculation with a text that names the field
// and its limit, its screen stays incomplete (the calculate command refuses),
// and the same file mended is complete again. The walls are the files of
// tests/fixtures/inputs and the samples, changed where a row says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/input_checks.h"
#include "document/input_ranges.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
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

// The refusal of a leaning wall whose back-face reaction would run past its
// back face, with the back B4 given and offered, the gradient and k_l, and
// the ground constants unticking the entered capacity needs ("" for none).
std::string LeaningReachText(const char* b4, const char* n, const char* kl, const char* offered,
                             const std::string& needs) {
  return std::string(
             "「安定計算条件」の画面「支持地盤の支持力に対する検討」欄の「入力値を用いる」を選ぶと"
             "、"
             "道路土工指針のもたれ式擁壁では、合力が底面の中央より後ろに作用するとき、"
             "壁面地盤反力を擁壁背面の上から区間長 l2 = kl･l（kl = n＋0.2）に考えます。"
             "「形状寸法」の画面「躯体」タブの「壁背面勾配 Ｎ2」（") +
         n + "）では kl = " + kl +
         " が 1 を超え、l2 が擁壁背面長 l を超えるため、計算できません。「壁背面幅 Ｂ4」（" + b4 +
         " m）を " + offered +
         " m 以下にする（「壁背面勾配 Ｎ2」が 0.800 "
         "以下になります）か、「入力値を用いる」のチェックを外" +
         (needs.empty() ? std::string("し")
                        : "して、支持地盤と根入れ地盤の " + needs + "を入力し") +
         "てください。";
}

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
  // The upper wall's foot below the base, with the values that mend it.
  auto upperText = [](const char* depth, const std::string& mend) {
    return std::string("「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より ") +
           depth + " m 下にあり、この擁壁は造れません。" + mend;
  };
  auto keisya = [](const char* name, const char* given, const char* limit, const char* fields) {
    return std::string("「形状寸法」の画面「躯体」タブの「") + name + "」（" + given +
           " m）が、底面を傾けられる高さ " + limit + " m（" + fields + "）以上です。" + limit +
           " m 未満にしてください。";
  };
  const char* pointHead = "「荷重条件」の画面の任意荷重 No.1「P」の";
  auto underToe = [](const char* cell, const char* given, const char* x, const char* y,
                     const char* what) {
    return std::string(kLoadHead) + "「" + cell + "」（" + given + " m）が擁壁の底面（X = " + x +
           " m で Y = " + y + " m）より下にあり、" + what + "が擁壁に作用しません。" + y +
           " m 以上にしてください。";
  };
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
  // A face too flat at a level base already, with the crest and base
  // widths that bring it within the rule.
  auto wide = [seismic](const char* alpha, const char* what, const char* crest, const char* b2,
                        const char* base, const char* b) {
    return std::string("「形状寸法」の画面「躯体」タブ: 壁背面の傾き α（") + alpha + "°）と、" +
           seismic + "の和が 90° 以上になり、" + what + "「天端幅 Ｂ2」（" + crest + " m）を " +
           b2 + " m 以上にするか、「底面幅 Ｂ」（" + base + " m）を " + b +
           " m 以下にしてください。";
  };
  // The mixed wall's lower back face, with the taper and lower wall heights
  // that bring it within the rule.
  auto lowerFace = [wedge](const char* alpha, const char* angles, const char* h3, const char* h3To,
                           const char* h2, const char* h2To) {
    return std::string("「形状寸法」の画面「躯体」タブ: 下部擁壁の背面の傾き α2（") + alpha +
           "°）と、" + angles + "の和が 90° 以上になり、" + wedge + "「テーパー高さ Ｈ3」（" + h3 +
           " m）を " + h3To + " m 以下にするか、「下部擁壁高さ Ｈ2」（" + h2 + " m）を " + h2To +
           " m 以上にしてください。";
  };
  // A base slope at or above the height it may rise to, where the back face
  // it lays down binds first.
  auto keisyaFace = [](const char* given, const char* alpha) {
    return std::string("「形状寸法」の画面「躯体」タブの「底面傾斜高さ Ｈ2」（") + given +
           " m）が、底面を傾けられる高さ 3.000 m（「擁壁高さ Ｈ」－「つま先版高さ Ｈ1」）以上です。"
           "2.307 m 以下にしてください。2.308 m では、底面の傾斜で壁背面が寝て、壁背面の傾き α（" +
           alpha +
           "°）と、地震時の壁面摩擦角 δ（15.00°）、地震合成角 θ（11.31°）の和が 90° 以上になり、"
           "土圧係数が求まりません。";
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
      // Below the base means below its outline at the load's X: with the toe
      // raised 0.3 the base runs from (0, 0.3) to (2.4, 0) and lies at
      // 0.3 (1 - x / 2.4) under a load at x: 0.275 at X 0.2.
      {.name = "point load under a raised toe",
       .file = InputsFile("load_under_raised_toe.nrv"),
       .refusal = underToe("作用位置 Y", "0.100", "0.200", "0.275", "荷重"),
       .screen = 3},
      {.name = "horizontal point load under a raised toe",
       .file = InputsFile("load_under_raised_toe.nrv"),
       .change = [](CDocument& d) { Load(d).nType = 1; },
       .refusal = underToe("作用位置 Y", "0.100", "0.200", "0.275", "荷重"),
       .screen = 3},
      {.name = "the load on the raised base",
       .file = InputsFile("load_under_raised_toe.nrv"),
       .change = [](CDocument& d) { Load(d).Y1 = 0.275; }},
      {.name = "the raised toe without the load",
       .file = InputsFile("load_under_raised_toe_none.nrv")},
      // A vertical strip over X 0..1.2 at Y 0.2: the base under it runs from
      // 0.3 down to 0.15, so part of the strip lies in the ground.
      {.name = "vertical strip partly under a raised toe",
       .file = InputsFile("load_under_raised_toe.nrv"),
       .change =
           [](CDocument& d) {
             CNini& L = Load(d);
             L.nType = 2;
             L.X1 = 0;
             L.X2 = 1.2;
             L.Y1 = 0.2;
             L.P2 = 100;
           },
       .refusal = underToe("作用位置 Y", "0.200", "0.000", "0.300", "荷重の一部"),
       .screen = 3},
      // A horizontal strip at X 0.2 over Y 0..0.2: wholly below the 0.275.
      {.name = "horizontal strip wholly under a raised toe",
       .file = InputsFile("load_under_raised_toe.nrv"),
       .change =
           [](CDocument& d) {
             CNini& L = Load(d);
             L.nType = 3;
             L.Y1 = 0;
             L.Y2 = 0.2;
             L.P2 = 100;
           },
       .refusal = std::string(kLoadHead) +
                  "「作用位置 Y1」（0.000 m）と「作用位置 Y2」（0.200 m）がどちらも擁壁の底面（X"
                  " = 0.200 m で Y = 0.275 m）以下にあり、荷重が擁壁に作用しません。上端を "
                  "0.275 m より上にしてください。",
       .screen = 3},

      // A shear key under the base: Xt + Bt <= B = 2.4. Xt may be at most
      // 2.4 - 0.4 = 2.000; Bt cannot bring it in (Xt alone passes B); a base
      // of 3.0 + 0.4 = 3.400 takes it in.
      {.name = "key behind the heel",
       .file = InputsFile("key_beyond_base.nrv"),
       .refusal = "「形状寸法」の画面「躯体」タブの「突起前面位置 Ｘt」（3.000 m）と「突起幅 "
                  "Ｂt」（0.400 m）の和 3.400 m が底面幅 2.400 m を超え、突起が底面の外に出ます。"
                  "「突起前面位置 Ｘt」（3.000 m）を 2.000 m 以下にするか、「底面幅 Ｂ」（2.400 m）"
                  "を 3.400 m 以上にしてください。",
       .screen = 1},
      {.name = "key flush with the heel",
       .file = InputsFile("key_beyond_base.nrv"),
       .change = [](CDocument& d) { d.TokX = 2.0; }},
      // Xt 2.00002 + Bt 0.4 = 2.40002 > 2.4 by more than 0.00001: printed
      // with the five decimals that show the sum beyond the width. Xt 2.000,
      // Bt 2.4 - 2.00002 = 0.39998 (0.399 on the boxes' grid) or B 2.401
      // bring it in.
      {.name = "key 0.00002 m beyond the heel",
       .file = InputsFile("message_key_at_base_end.nrv"),
       .refusal = "「形状寸法」の画面「躯体」タブの「突起前面位置 Ｘt」（2.00002 m）と「突起幅 "
                  "Ｂt」（0.400 m）の和 2.40002 m が底面幅 2.40000 m を超え、突起が底面の外に"
                  "出ます。「突起前面位置 Ｘt」（2.00002 m）を 2.000 m 以下にするか、「突起幅 Ｂt」"
                  "（0.400 m）を 0.399 m 以下にするか、「底面幅 Ｂ」（2.400 m）を 2.401 m 以上に"
                  "してください。",
       .screen = 1},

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

      // The inclined base rises below the top of what stands on it; where the
      // back face it lays down binds first (below), the value offered is the
      // one that passes both: 2.307 m, and at 2.308 m α = atan(1.4 / 0.692)
      // = 63.70°.
      {.name = "base slope 9.999 on a 3 m gravity wall",
       .file = InputsFile("base_slope_9999.nrv"),
       .refusal = keisyaFace("9.999", "63.70"),
       .screen = 1},
      {.name = "gravity base slope at the wall's height",
       .file = InputsFile("base_slope_9999.nrv"),
       .change = Keisya(3.0),
       .refusal = keisyaFace("3.000", "63.70"),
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
      // The trial wedge as well: its seismic search starts at φ − θ, below
      // the pole φ + α + δ − 90° of its divisor once α + δ + θ ≥ 90°.
      {.name = "trial wedge, base slope 2.307",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Both(Keisya(2.307), Wedge)},
      {.name = "trial wedge, base slope 2.308: α = 63.70°",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Both(Keisya(2.308), Wedge),
       .refusal = tilted("Ｈ2", "2.308", "63.70", seismic, wedge, "2.307"),
       .screen = 1},
      {.name = "trial wedge, base slope 2.491: α = atan(1.4 / 0.509) = 70.02°",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Both(Keisya(2.491), Wedge),
       .refusal = tilted("Ｈ2", "2.491", "70.02", seismic, wedge, "2.307"),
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
      // A base 9.0 wide: the back face runs 9.0 - B1 0.6 - B2 0.4 = 8.0
      // across, α = atan(8 / 3) = 69.44° already at a level base, beyond the
      // seismic 63.69° (tan = 2.0224635): the base slope is not the cause.
      // The face runs below tan 63.69° once 9.0 - 0.6 - B2 < h tan 63.69°,
      // or B - 1.0 < h tan 63.69°: over h = 2.0 (slope 1.0) B2 > 4.355073,
      // B < 5.044927; over h = 3.0 B2 > 2.332610, B < 7.067390.
      {.name = "a wide base on a slope 1.0: α = atan(8 / 2) = 75.96°",
       .file = InputsFile("base_slope_2900.nrv"),
       .change = Both(Keisya(1.0), [](CDocument& d) { d.GrwB = 9.0; }),
       .refusal = wide("75.96", coefficient, "0.400", "4.356", "9.000", "5.044"),
       .screen = 1},
      {.name = "the wide base level",
       .file = InputsFile("base_slope_2900.nrv"),
       .change =
           [](CDocument& d) {
             d.nKeisya = 1;
             d.GrwB = 9.0;
           },
       .refusal = wide("69.44", coefficient, "0.400", "2.333", "9.000", "7.067"),
       .screen = 1},
      // A gravity wall 1.0 m high by the trial wedge, B1 = B2 = 0.2, seismic
      // δ 15°, kH 0.2: the face runs B - 0.4 across, tan 68° = 2.475 at B
      // 2.875, tan 64.5° = 2.097 at B 2.497, tan 63° = 1.963 at B 2.363
      // (89.31° in all). Within the rule below tan 63.69° = 2.0224635:
      // B2 > B - 0.2 - 2.0224635 (0.652537, 0.274537), B < 2.4224635.
      {.name = "trial wedge on a face of 68°",
       .file = InputsFile("seismic_wedge_face_68.nrv"),
       .refusal = wide("68.00", wedge, "0.200", "0.653", "2.875", "2.422"),
       .screen = 1},
      {.name = "trial wedge on a face of 64.5°",
       .file = InputsFile("seismic_wedge_face_64_5.nrv"),
       .refusal = wide("64.50", wedge, "0.200", "0.275", "2.497", "2.422"),
       .screen = 1},
      {.name = "trial wedge on a face of 63°", .file = InputsFile("seismic_wedge_face_63.nrv")},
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
       .refusal =
           keisya("底面傾斜高さ Ｈ3", "2.650", "2.650", "「擁壁高 Ｈ」－「基礎の前面高さ Ｈ1」"),
       .screen = 1},
      {.name = "leaning base slope at H1 + H2 = 3.0 + 0.5",
       .file = SampleFile("leaning.nrv"),
       .change = Keisya(3.5),
       .refusal =
           keisya("底面傾斜高さ Ｈ4", "3.500", "3.500", "「壁前面高さ Ｈ1」＋「底版前面高さ Ｈ2」"),
       .screen = 1},
      {.name = "leaning base slope 0.3", .file = SampleFile("leaning.nrv"), .change = Keisya(0.3)},
      // The base lifts a leaning wall whole: its back face keeps its angle.
      {.name = "leaning base slope 3.4", .file = SampleFile("leaning.nrv"), .change = Keisya(3.4)},
      {.name = "mixed base slope at the lower wall's 1.5",
       .file = SampleFile("mixed.nrv"),
       .change = Keisya(1.5),
       .refusal = keisya("擁壁高さ Ｈ4", "1.500", "1.500", "「下部擁壁高さ Ｈ2」"),
       .screen = 1},
      // A value off the boxes' grid shows the decimals that set it apart from
      // the height it passes, as the height does: not "1.500 … 1.5000 以上".
      {.name = "mixed base slope 0.4 mm past the lower wall's 1.5",
       .file = SampleFile("mixed.nrv"),
       .change = Keisya(1.5004),
       .refusal = "「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ4」（1.5004 m）が、底面を傾けられる"
                  "高さ 1.5000 m（「下部擁壁高さ Ｈ2」）以上です。1.500 m 未満にしてください。",
       .screen = 1},
      // With a taper of 1.0 and ⊿t2 1.0 the upper wall's back foot stands at
      // P10 = (0.4 + dD cos β, 1.5 - dD sin β), β = atan(1.0 / 0.9), dD =
      // 1.35 / cos(atan 0.4 - β): (1.406612, 0.381543); the base line from
      // (0, K) to (2.0, 0) passes it at K = 0.381543 / (1 - 0.703306) =
      // 1.285980 (1.286013 within 0.00001 m), which binds before 1.5.
      {.name = "mixed base slope that would lift the base over the upper wall's foot",
       .file = SampleFile("mixed.nrv"),
       .change = Both(Keisya(1.5),
                      [](CDocument& d) {
                        d.MxwH3 = 1.0;
                        d.BlkDeltT2 = 1.0;
                      }),
       .refusal =
           "「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ4」（1.500 m）が、底面を傾けられる"
           "高さ 1.500 m（「下部擁壁高さ Ｈ2」）以上です。1.286 m 以下にしてください。"
           "1.287 m では、上部擁壁の背面下端が擁壁の底面より下になり、この擁壁は造れません。",
       .screen = 1},

      // The upper wall of a mixed wall stands on the lower one: its back foot
      // is not below the base (inclined: below the line from the toe at
      // KeisyaH to the heel). H2 0.62, H3 0.38, B2 0.52, B3 0.24, t 0.35,
      // ⊿t2 0.41, N1 0.4: the foot P10 at H2 - (t + ⊿t2) sin β / cos(atan N1
      // - β), β = atan(H3 / (B2 - B3)), is -0.100016; it reaches the base at
      // H3 0.304277 or ⊿t2 0.304440 (its front water above the ground
      // behind is a refusal of its own, which neither changes).
      {.name = "upper foot below a level base",
       .file = InputsFile("mixed_upper_below_base_water.nrv"),
       .refusal = upperText("0.100",
                            "「テーパー高さ Ｈ3」（0.380 m）を 0.304 m 以下にするか、"
                            "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」（0.410 m）を 0.304 m 以下にしてください。"),
       .screen = 1},
      // The lower wall's back face 4 -> 3 takes the trial wedge in either
      // method: α2 = atan((B - B1 - B2) / (H2 - H3)) + δ (+ θ) < 90°, so
      // H3 < H2 - (B - B1 - B2) / tan(90° - δ - θ), H2 > H3 + the same.
      // Mixed sample with H3 1.3: atan(0.7 / 0.2) = 74.05°, δ 20°: 0.7 /
      // tan 70° = 0.254779, H3 < 1.245221, H2 > 1.554779.
      {.name = "mixed lower wall's back 74.05°",
       .file = InputsFile("mixed_lower_face_flat.nrv"),
       .refusal =
           lowerFace("74.05", "常時の壁面摩擦角 δ（20.00°）", "1.300", "1.245", "1.500", "1.555"),
       .screen = 1},
      {.name = "mixed lower wall's back 60.26°",
       .file = InputsFile("mixed_lower_face_steep_enough.nrv")},
      // The mixed sample with a lower wall 0.35 high: atan(0.7 / 0.15) =
      // 77.91°; H3 < 0.35 - 0.254779 = 0.095221, H2 > 0.454779.
      {.name = "mixed sample with a lower wall 0.35 m high",
       .file = SampleFile("mixed.nrv"),
       .change =
           [](CDocument& d) {
             d.MxwH2 = 0.35;
             d.WallH = d.MxwH1 + d.MxwH2;
           },
       .refusal =
           lowerFace("77.91", "常時の壁面摩擦角 δ（20.00°）", "0.200", "0.095", "0.350", "0.455"),
       .screen = 1},
      // The wall the old message on the foot led to: B 1.34, B1 0.23, B2
      // 0.48, H2 0.5, H3 0.38, δ 15.8°: atan(0.63 / 0.12) = 79.22°; 0.63 /
      // tan 74.2° = 0.178272, H3 < 0.321728, H2 > 0.558272.
      {.name = "the wall the old message on the foot led to",
       .file = InputsFile("mixed_below_base_mended.nrv"),
       .refusal =
           lowerFace("79.22", "常時の壁面摩擦角 δ（15.80°）", "0.380", "0.321", "0.500", "0.559"),
       .screen = 1},
      // Its foot below the inclined base as well: the first refusal is the
      // face, whose taper (H3 < 0.286145, where the foot reaches the base
      // first) mends both (InputLimits.EveryRefusalOfASectionOffersAMend).
      {.name = "upper foot below an inclined base",
       .file = InputsFile("mixed_upper_foot_below_base.nrv"),
       .refusal =
           lowerFace("79.22", "常時の壁面摩擦角 δ（15.80°）", "0.380", "0.286", "0.500", "0.628"),
       .screen = 1},
      {.name = "mixed sample with a base slope of 0.2",
       .file = SampleFile("mixed.nrv"),
       .change = Keisya(0.2)},

      // The walls whose first offered value led to no wall: each problem now
      // told with a value that passes every rule
      // (tests/report/offered_values_test.cpp calculates them).
      // Leaning: H3 0.44 on a toe slab 0.13 high puts the back foot 0.31
      // below the base; H3 0.130 would fold the body (B4 1.30 above (B2 +
      // B3)(H1 + H3)/H1 = 0.93 x 1.20 / 1.07 = 1.043), a toe slab 0.440
      // high does not.
      {.name = "leaning wall whose H3 offer folded it",
       .file = InputsFile("leaning_offer_folds.nrv"),
       .refusal =
           "「形状寸法」の画面「躯体」タブの「壁底面傾斜高 Ｈ3」（0.440 m）では壁の背面下端が"
           "擁壁の底面より下になります。「底版前面高さ Ｈ2」（0.130 m）を 0.440 m 以上に"
           "してください。",
       .screen = 1},
      // Mixed: the upper wall's back foot at y -0.061747 behind the heel;
      // the taper and the backfill concrete that lift it far enough for the
      // lower wedge's planes (36° from the heel, φ 35.2°): H3 0.064, ⊿t2
      // 0.302 (offered_values_test.cpp works them out).
      {.name = "mixed wall whose taper offer left the lower wedge no plane",
       .file = InputsFile("mixed_offer_no_plane.nrv"),
       .refusal = "「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より 0.062 m "
                  "下にあり、この擁壁は造れません。「テーパー高さ Ｈ3」（0.190 m）を 0.064 m "
                  "以下にするか、「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」（0.490 m）を 0.302 m 以下にしてください。",
       .screen = 1},
      // The taper the old message offered: P10 = (1.114887, 0.000449), on
      // the base behind the heel (0.85, 0): the line to it rises atan(0.000449
      // / 0.264887) = 0.10°, below φ 35.2°. With ⊿t2 0.330, P10 = (0.980623,
      // 0.095602): atan(0.095602 / 0.130623) = 36.20° (0.331: 35.86°); a
      // base 1.115 wide puts the heel behind the foot.
      {.name = "mixed wall with the taper the old message offered",
       .file = InputsFile("mixed_offer_no_plane.nrv"),
       .change = [](CDocument& d) { d.MxwH3 = 0.163; },
       .refusal = "「形状寸法」の画面「躯体」タブ: 下部擁壁のかかとから上部擁壁の背面下端への傾き"
                  "（0.10°）では、これより急なすべり面が擁壁を切るため、試行くさびのすべり角の"
                  "上限 0°（この傾きを整数に切り捨てた角度）が常時の下限 φ（35.20°）より小さく、"
                  "試すすべり面がありません。「テーパー高さ Ｈ3」（0.163 m）を 0.064 m 以下に"
                  "するか、「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」（0.490 m）を 0.330 m 以下にするか、「底面幅 Ｂ」"
                  "（0.850 m）を 1.115 m 以上にしてください。",
       .screen = 1},
      // The ground behind the wall, 5.680 - 0.310 = 5.370 m, binds before
      // the crest, 5.680 m; 89.9999 shows as its box shows it.
      {.name = "front soil 89.9999",
       .file = InputsFile("front_soil_offer_not_binding.nrv"),
       .refusal = "「形状寸法」の画面「土砂」タブの「前面土砂高 常時」（90.000 m）が背面地盤の高さ "
                  "5.370 m（擁壁背面の高さ 5.680 m －「天端からの落差 ＨD」 0.310 m）を超えて"
                  "います。5.370 m 以下にするか、「天端からの落差 ＨD」を見直してください。",
       .screen = 1},
      // B2 0.652536500069765 against the 0.6525365 the face needs: four
      // decimals tell it from the 0.653 offered.
      {.name = "crest width with digits no box shows",
       .file = InputsFile("message_raw_number.nrv"),
       .refusal = wide("63.69", wedge, "0.6525", "0.653", "2.875", "2.874"),
       .screen = 1},
      // The back face overhangs the heel: α = -atan(0.5 / 0.22) = -66.25°;
      // the wedge's planes reach 23°, below φ 29.4°. 90° + α must reach 30°:
      // 1.32 - B <= 0.22 tan 60° = 0.381051, B 0.939, B2 0.251, B1 0.041.
      {.name = "toe slab, front and crest beyond the heel",
       .file = InputsFile("gravity_toe_slab_beyond_heel.nrv"),
       .refusal = "「形状寸法」の画面「躯体」タブ: 壁背面の傾き α（-66.25°）では、試行くさびの"
                  "すべり角の上限 23°（90°＋α を整数に切り捨てた角度）が常時の下限 φ（29.40°）"
                  "より小さく、試すすべり面がありません。「底面幅 Ｂ」（0.820 m）を 0.939 m 以上に"
                  "するか、「天端幅 Ｂ2」（0.370 m）を 0.251 m 以下にするか、「前面幅 Ｂ1」"
                  "（0.160 m）を 0.041 m 以下にしてください。",
       .screen = 1},
      // By Coulomb the face itself must rise above φ: 90° + α = 23.75°;
      // 1.32 - B <= 0.22 tan 60.6° = 0.22 x 1.774714 = 0.390437: B 0.930,
      // B2 0.260, B1 0.050.
      {.name = "the same by Coulomb",
       .file = InputsFile("gravity_toe_slab_beyond_heel.nrv"),
       .change = [](CDocument& d) { d.Doatsu = 0; },
       .refusal = "「形状寸法」の画面「躯体」タブ: 壁背面の傾き α（-66.25°）では、すべり面の上限 "
                  "90°＋α（23.75°）が常時の下限 φ（29.40°）より小さく、土くさびが成り立ちません。"
                  "「底面幅 Ｂ」（0.820 m）を 0.930 m 以上にするか、「天端幅 Ｂ2」（0.370 m）を "
                  "0.260 m 以下にするか、「前面幅 Ｂ1」（0.160 m）を 0.050 m 以下にしてください。",
       .screen = 1},
      // The allowed eccentricity's n: 0, or what the report reads and keeps
      // the resultant on the base, 2 to 1e8. The reader holds a file's n to
      // its standard: these are set after it.
      {.name = "n of B/n 5e-324",
       .file = InputsFile("eccentricity_n_tiny.nrv"),
       .change = [](CDocument& d) { d.pCase(0)->Ea = 5e-324; },
       .refusal = "荷重ケース1「normal」の許容偏心量 B/n の n（5e-324）は 0 か 2～100000000 "
                  "の範囲で入力してください。",
       .screen = 3},
      {.name = "n of B/n 1e12",
       .file = InputsFile("eccentricity_n_huge.nrv"),
       .change = [](CDocument& d) { d.pCase(0)->Ea = 1e12; },
       .refusal = "荷重ケース1「normal」の許容偏心量 B/n の n（1000000000000.00）は 0 か 2～"
                  "100000000 の範囲で入力してください。",
       .screen = 3},
      {.name = "n of B/n 1e8",
       .file = InputsFile("eccentricity_n_huge.nrv"),
       .change = [](CDocument& d) { d.pCase(0)->Ea = 1e8; }},

      // A leaning wall on its back-face reaction (road earthworks, the
      // bearing capacity entered) whose back B4 3.600 rises over H1 + H3 =
      // 3.800: n = 0.947, k_l = n + 0.2 = 1.147 > 1, so k_l·l runs past the
      // face. k_l <= 1 needs n <= 0.8, B4 <= 0.8 x 3.800 = 3.040.
      {.name = "leaning back beyond 1:0.8 on its back-face reaction",
       .file = InputsFile("leaning_kl_above_one.nrv"),
       .refusal = LeaningReachText("3.600", "0.947", "1.147", "3.040", ""),
       .screen = 2},
      // One grid step past 3.040: n = 3.041 / 3.8 = 0.800263, k_l 1.000263,
      // with the decimals that tell them from 0.8 and 1 (four).
      {.name = "leaning back one step beyond",
       .file = InputsFile("leaning_kl_above_one.nrv"),
       .change = [](CDocument& d) { d.MtwB4 = 3.041; },
       .refusal = LeaningReachText("3.041", "0.8003", "1.0003", "3.040", ""),
       .screen = 2},
      {.name = "leaning back at 1:0.8",
       .file = InputsFile("leaning_kl_above_one.nrv"),
       .change = [](CDocument& d) { d.MtwB4 = 3.040; }},
      {.name = "leaning back beyond 1:0.8, bearing from the ground",
       .file = InputsFile("leaning_kl_above_one.nrv"),
       .change = [](CDocument& d) { d.SetBearing(BearingInput::kFromGround); }},
      // Given up for the ground's constants, which are not entered: the
      // message names those it then needs.
      {.name = "leaning back beyond 1:0.8, no ground constants",
       .file = InputsFile("leaning_kl_above_one.nrv"),
       .change =
           [](CDocument& d) {
             d.SijiFai = kNullDouble;
             d.SijiGam1 = kNullDouble;
           },
       .refusal = LeaningReachText("3.600", "0.947", "1.147", "3.040",
                                   "「せん断抵抗角 φ」、「単位重量 γ1」"),
       .screen = 2},

      // A toe slab ends in front of the heel. The gravity wall's つま先版張出長
      // Ｂ3 0.710 against its base B 0.590: Ｂ3 0.589 or B 0.711, the first
      // values either way. The leaning sample with Ｂ2 0.5 and Ｂ4 0.93: B =
      // B1 + B2 + B3 - B4 = 0.5 + 0.5 + 0.4 - 0.93 = 0.47 under the slab B1
      // 0.50; B1 leaves B - B1 = B2 + B3 - B4 as it is, so only Ｂ4 < B2 + B3
      // = 0.9 brings the heel behind it: 0.899 (the body, B4 < 0.9 x 3.3 / 3.0
      // = 0.99, stands either way).
      {.name = "gravity toe slab longer than the base",
       .file = InputsFile("gravity_toe_slab_longer_than_base.nrv"),
       .refusal =
           "「形状寸法」の画面「躯体」タブの「つま先版張出長 Ｂ3」（0.710 m）が底面幅 0.590 m "
           "以上で、つま先版が底面に収まりません。0.589 m 以下にするか、「底面幅 Ｂ」"
           "（0.590 m）を 0.711 m 以上にしてください。",
       .screen = 1},
      {.name = "gravity toe slab as long as the base",
       .file = InputsFile("gravity_toe_slab_longer_than_base.nrv"),
       .change = [](CDocument& d) { d.GrwB4 = 0.59; },
       .refusal =
           "「形状寸法」の画面「躯体」タブの「つま先版張出長 Ｂ3」（0.590 m）が底面幅 0.590 m "
           "以上で、つま先版が底面に収まりません。0.589 m 以下にするか、「底面幅 Ｂ」"
           "（0.590 m）を 0.591 m 以上にしてください。",
       .screen = 1},
      {.name = "leaning toe slab longer than the base",
       .file = SampleFile("leaning.nrv"),
       .change =
           [](CDocument& d) {
             d.MtwB2 = 0.5;
             d.MtwN1 = 0.5 / 3.0;
             d.MtwB4 = 0.93;
           },
       .refusal = "「形状寸法」の画面「躯体」タブの「底版つま先長 Ｂ1」（0.500 m）が底面幅 0.470 m "
                  "以上で、つま先版が底面に収まりません。「壁背面幅 Ｂ4」（0.930 m）を 0.899 m "
                  "以下にしてください。",
       .screen = 1},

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

// Every refusal of a wall's section comes with values that mend it, each
// on its own and bringing no new one; a value besides a message's first
// leaves the other refusals no further from mended, and none that the first
// mends refused: the user would take the first all the same (tests/shell/
// input_refusals_test.cpp calculates the mixed walls they give;
// tests/report/offered_values_test.cpp follows every value of every message).
// - mixed_upper_foot_below_base.nrv (H2 0.5, H3 0.38, B 1.34, B1 0.23, B2
//   0.48, B3 0.04, t 0.35, ⊿t2 0.5, N1 0.3, the base rising 0.07 at the toe,
//   δ 15.8°): α2 = atan(0.63 / 0.12) = 79.22° (H3 < 0.321728 for the face
//   alone); the foot P10 (x 0.974815) lies 0.127781 below the base and
//   reaches it at H3 0.286145 (which mends the face too) or ⊿t2 0.310093,
//   which leaves the face refused: not offered.
// - message_foot_on_base.nrv (H2 0.500031017805346, H3 0.4, B 2.0, B1 0.3,
//   B2 0.5, B3 0.1, ⊿t2 0.3, N1 0.4): β = 45°, dD = 0.65 / cos(21.8014° -
//   45°) = 0.707179, P10 at 0.500031 - 0.500051 = -0.000020, printed with the
//   five decimals that show it; α2 = atan(1.2 / 0.100031) = 85.23°, H3 <
//   0.500031 - 1.2 / tan 70° = 0.063267, H2 > 0.836764; ⊿t2 < 0.299987
//   lifts the foot alone and leaves the face refused: not offered.
//   H2 prints as its box shows it, 0.500: three decimals tell it from the
//   0.837 offered.
// The same holds for the other walls' refusals:
// - leaning_fold_alternative_against_foot.nrv (H1 1.88, H2 0.15, H3 0.24,
//   B1 0.55, B2 0.163, B3 0.54, B4 0.82): the back foot at 0.15 - 0.24 =
//   -0.09: H3 0.150 or H2 0.240. The body needs B4 < (B2 + B3)(H1 + H3)/H1,
//   with the H3 offered first 0.703 x 2.03 / 1.88 = 0.759090; its toe slab,
//   0.55 on a base of 0.55 + 0.703 - 0.82 = 0.433, needs B4 < B2 + B3 =
//   0.703: 0.702 mends both, one value for the box. H3 alone would have to
//   reach 0.82 x 1.88 / 0.703 - 1.88 = 0.312888, 0.313, which sinks the back
//   foot to 0.15 - 0.313 = -0.163: not offered.
// - leaning_fold_alternative_against_toe_slab.nrv (H1 1.24, H2 0.21, H3
//   0.08, B1 0.3, B2 0.84, B3 0.48, B4 1.41): the body needs B4 < (B2 + B3)
//   (H1 + H3)/H1 = 1.32 x 1.32 / 1.24 = 1.405161, or H3 > B4 H1 / (B2 + B3)
//   - H1 = 1.41 x 1.24 / 1.32 - 1.24 = 0.084545; its toe slab, 0.3 on a base
//   of 0.3 + 1.32 - B4, needs B4 < 1.32 whatever H3: 1.319 mends both, and
//   H3 0.085 would leave the toe slab refused: not offered.
// - block_back_face_overhang_no_value.nrv (H 1.51, t 0.35, ⊿t1 2.022, ⊿t2
//   0.42, N 0.6, B1 0.15, H1 0.34, the base rising 0.29): the face rises h
//   = 1.51 - 0.63 = 0.88 from its foot at 0.15 + 0.77 k (k = √(1 + N²) =
//   1.166190) = 1.047966 to its top at 0.15 + 0.6 h + 2.372 k = 3.444203: α
//   = -atan(2.396237 / 0.88) = -69.83°. The wedge's planes reach 37° (φ)
//   where the top lies at most 0.88 tan 53° = 1.167799 behind the foot:
//   (0.35 + ⊿t1) k <= 1.537765, ⊿t1 <= 0.968622: 0.968. Its load No.2 (X
//   1.063, Y 0.015) lies below the base, which rises from the heel at 1.25 to
//   0.29 at the toe: 0.29 × (1 - 1.063 / 1.25) = 0.043384, which the loads
//   screen tells once the section passes: the offer says so, and that Y
//   needs 0.044.
// - key_sum_leaning_key_wider_than_base.nrv (B = B1 + B2 + B3 - B4 = 0.53 +
//   2.53 + 0.57 - 1.14 = 2.490; B4 0 widens it only to 3.630, short of Xt
//   2.662 + Bt 2.873 = 5.535): Bt alone is wider than the base; the widest
//   key it takes, 2.490 - 0.001 = 2.489, with its front at Xt 0.001.
// - offer_raises_load_refusal.nrv (a mixed wall, H2 0.590, its base raised
//   H4 2.711 at the toe over B 1.44; load No.1 at X 0.393, Y 0.112): the
//   base may rise below 0.590, and lies under the load at H4 (1 - 0.393 /
//   1.44) = 0.727083 H4, which must stay within Y + 0.00001: H4 <= 0.112010
//   / 0.727083 = 0.154054, 0.154; at 0.155 the base lies at 0.112698, 0.113.
//   The upper wall's foot, 0.580 below the base, is lifted with it: the same
//   value.
// - offer_raises_key_refusal.nrv (a leaning wall: B1 0.39, B2 0.182, B3
//   0.45, B4 1.47, H1 3.48, H3 0.25; a key Xt 0.6 + Bt 0.58): no base while
//   B4 >= B1 + B2 + B3 = 1.022, a body folded while B4 >= (B2 + B3)(H1 +
//   H3) / H1 = 0.632 × 3.73 / 3.48 = 0.677402, a toe slab longer than the
//   base while B4 >= B2 + B3 = 0.632: one value for B4 mends all three,
//   0.631; the key then needs a base of 1.022 - 0.631 = 0.391, Bt 0.390 with
//   Xt 0.001.
TEST(InputLimits, EveryRefusalOfASectionOffersAMend) {
  ScopedQuiet quiet;
  const std::string tab = "「形状寸法」の画面「躯体」タブ: ";
  const std::string wedge = "の和が 90° 以上になり、試行くさびの土圧が求まりません。";
  const std::string foot = "この擁壁は造れません。";
  struct Row {
    const char* file;
    std::vector<std::string> refusals;
  };
  const Row rows[] = {
      // mixed_taper_offer_raises_alpha.nrv (H2 0.202, H3 0.21, B 1.76, B1 +
      // B2 = 0.76, t 0.35, ⊿t2 0.3, N1 0.5, θ = atan 0.27 = 15.11°, δ 0):
      // the lower back rises H2 - H3 from the heel over 1.76 - 0.76 = 1.0 and
      // takes the seismic wedge while α2 = atan(1.0 / (H2 - H3)) < 90° -
      // 15.11°, H2 - H3 > 1.0 / tan 74.89° = 0.270402: H2 0.481. The upper
      // foot lies dD sin β below H2 (β = atan(H3 / 0.29), dD = 0.65 /
      // sin(90° - atan 0.5 + β)): 0.65875 x 0.58649 = 0.38635 at H3 0.21
      // (0.184 below the base), 0.20085 at 0.093, 0.20270 at 0.094: H3 0.093.
      // There the back stands α2 = atan(1.0 / 0.109) = 83.78°, H2 > 0.093 +
      // 0.270402: 0.364.
      {"mixed_taper_offer_raises_alpha.nrv",
       {tab + "下部擁壁の背面に高さがなく（「テーパー高さ Ｈ3」が「下部擁壁高さ Ｈ2」以上）、"
              "試行くさびの土圧が求まりません。「下部擁壁高さ Ｈ2」（0.202 m）を 0.481 m 以上に"
              "してください。",
        tab + "上部擁壁の背面下端が擁壁の底面より 0.184 m 下にあり、" + foot +
            "「テーパー高さ Ｈ3」（0.210 m）を 0.093 m 以下にしてください。「テーパー高さ Ｈ3」を "
            "0.093 m にすると、下部擁壁の背面の傾き α2（83.78°）と、地震時の壁面摩擦角 δ"
            "（0.00°）、地震合成角 θ（15.11°）" +
            wedge + "そのときは「下部擁壁高さ Ｈ2」を 0.364 m 以上にしてください。"}},
      {"mixed_upper_foot_below_base.nrv",
       {tab + "下部擁壁の背面の傾き α2（79.22°）と、常時の壁面摩擦角 δ（15.80°）" + wedge +
            "「テーパー高さ Ｈ3」（0.380 m）を 0.286 m 以下にするか、「下部擁壁高さ Ｈ2」"
            "（0.500 m）を 0.628 m 以上にしてください。",
        tab + "上部擁壁の背面下端が擁壁の底面より 0.128 m 下にあり、" + foot +
            "「テーパー高さ Ｈ3」（0.380 m）を 0.286 m 以下にしてください。"}},
      {"message_foot_on_base.nrv",
       {tab + "下部擁壁の背面の傾き α2（85.23°）と、常時の壁面摩擦角 δ（20.00°）" + wedge +
            "「テーパー高さ Ｈ3」（0.400 m）を 0.063 m 以下にするか、「下部擁壁高さ Ｈ2」"
            "（0.500 m）を 0.837 m 以上にしてください。",
        tab + "上部擁壁の背面下端が擁壁の底面より 0.00002 m 下にあり、" + foot +
            "「テーパー高さ Ｈ3」（0.400 m）を 0.063 m 以下にしてください。"}},
      {"leaning_fold_alternative_against_foot.nrv",
       {"「形状寸法」の画面「躯体」タブの「壁底面傾斜高 Ｈ3」（0.240 m）では壁の背面下端が"
        "擁壁の底面より下になります。0.150 m 以下にするか、「底版前面高さ Ｈ2」（0.150 m）を "
        "0.240 m 以上にしてください。",
        "「形状寸法」の画面「躯体」タブの「壁背面幅 Ｂ4」（0.820 m）では壁の背面が底版の上面の"
        "高さで前面より前に出て、壁に厚さがありません。0.702 m 以下にしてください。",
        "「形状寸法」の画面「躯体」タブの「底版つま先長 Ｂ1」（0.550 m）が底面幅 0.433 m 以上で、"
        "つま先版が底面に収まりません。「壁背面幅 Ｂ4」（0.820 m）を 0.702 m "
        "以下にしてください。"}},
      // Ｈ3 mends the fold alone, but no Ｈ3 brings the toe slab onto the
      // base (B1 + B2 + B3 − B4 = 0.3 + 0.84 + 0.48 − 1.41 = 0.21 < B1 0.3
      // whatever Ｈ3): only the narrower back is offered, which mends both.
      {"leaning_fold_alternative_against_toe_slab.nrv",
       {"「形状寸法」の画面「躯体」タブの「壁背面幅 Ｂ4」（1.410 m）では壁の背面が底版の上面の"
        "高さで前面より前に出て、壁に厚さがありません。1.319 m 以下にしてください。",
        "「形状寸法」の画面「躯体」タブの「底版つま先長 Ｂ1」（0.300 m）が底面幅 0.210 m 以上で、"
        "つま先版が底面に収まりません。「壁背面幅 Ｂ4」（1.410 m）を 1.319 m "
        "以下にしてください。"}},
      {"block_back_face_overhang_no_value.nrv",
       {tab + "壁背面の傾き α（-69.83°）では、試行くさびのすべり角の上限 20°（90°＋α を整数に"
              "切り捨てた角度）が常時の下限 φ（37.00°）より小さく、試すすべり面がありません。"
              "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1」（2.022 m）を 0.968 m 以下にしてください。"
              "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1」を 0.968 m にしても、「荷重条件」の画面の任意荷重 No.2"
              "「L1」の「作用位置 Y」（0.015 m）が擁壁の底面（X = 1.063 m で Y = 0.043 m）より"
              "下にあり、荷重が擁壁に作用しません。「作用位置 Y」を 0.044 m 以上にしてください。"}},
      {"key_sum_leaning_key_wider_than_base.nrv",
       {"「形状寸法」の画面「躯体」タブの「突起前面位置 Ｘt」（2.662 m）と「突起幅 Ｂt」"
        "（2.873 m）の和 5.535 m が底面幅 2.490 m を超え、突起が底面の外に出ます。「突起幅 Ｂt」"
        "（2.873 m）だけで底面幅 2.490 m を超えています。「突起幅 Ｂt」を 2.489 m 以下にし、"
        "「突起前面位置 Ｘt」を 0.001 m 以下にしてください。"}},
      {"offer_raises_load_refusal.nrv",
       {"「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ4」（2.711 m）が、底面を傾けられる高さ "
        "0.590 m（「下部擁壁高さ Ｈ2」）以上です。0.154 m 以下にしてください。0.155 m では、"
        "「荷重条件」の画面の任意荷重 No.1「L0」の「作用位置 Y」（0.112 m）が擁壁の底面"
        "（X = 0.393 m で Y = 0.113 m）より下になり、荷重が擁壁に作用しません。",
        tab + "上部擁壁の背面下端が擁壁の底面より 0.580 m 下にあり、" + foot +
            "「擁壁高さ Ｈ4」（2.711 m）を 0.154 m 以下にしてください。"}},
      {"offer_raises_key_refusal.nrv",
       {"「形状寸法」の画面「躯体」タブの「壁背面幅 Ｂ4」（1.470 m）が「底版つま先長 Ｂ1」＋"
        "「壁前面幅 Ｂ2」＋「壁天端幅 Ｂ3」の 1.022 m 以上で、擁壁の底面に幅がありません。"
        "0.631 m 以下にしてください。",
        "「形状寸法」の画面「躯体」タブの「壁背面幅 Ｂ4」（1.470 m）では壁の背面が底版の上面の"
        "高さで前面より前に出て、壁に厚さがありません。0.631 m 以下にしてください。",
        "「形状寸法」の画面「躯体」タブの「底版つま先長 Ｂ1」（0.390 m）のつま先版は、擁壁の底面"
        "に幅がないため底面に収まりません。「壁背面幅 Ｂ4」（1.470 m）を 0.631 m 以下にして"
        "ください。",
        "「形状寸法」の画面「躯体」タブの「突起前面位置 Ｘt」（0.600 m）と「突起幅 Ｂt」"
        "（0.580 m）の突起は、擁壁の底面に幅がないため底面の外に出ます。「壁背面幅 Ｂ4」を "
        "0.631 m 以下にし、「突起幅 Ｂt」を 0.390 m 以下にし、「突起前面位置 Ｘt」を 0.001 m "
        "以下にしてください。"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, InputsFile(r.file)));
    std::vector<std::string> told;
    for (const InputProblem& p : InputProblems(d, 1)) told.push_back(p.text);
    EXPECT_EQ(told, r.refusals);
  }
}

// The rules of the wall's dimensions find each refusal before anything is
// offered, in the order the section screen tells them, and each one found is
// told once: the offers hold every told refusal against its key, and the
// keys alone say whether the section is complete. The rules each file breaks,
// as the messages of EveryRefusalOfASectionOffersAMend name them; the samples
// break none.
// The place of a finding of kind T among WallLimitFinding's.
template <class T>
size_t Of() {
  return input_checks::WallLimitFinding(std::in_place_type<T>).index();
}

TEST(InputLimits, EachRefusalFoundIsToldOnceInItsOrder) {
  ScopedQuiet quiet;
  using namespace input_checks;
  struct Row {
    std::string file;
    std::vector<size_t> found;
  };
  const Row rows[] = {
      {InputsFile("mixed_upper_foot_below_base.nrv"), {Of<SteepFace>(), Of<UpperFootBelow>()}},
      {InputsFile("leaning_fold_alternative_against_foot.nrv"),
       {Of<LeaningFootBelow>(), Of<LeaningFolds>(), Of<ToeSlabBeyondHeel>()}},
      {InputsFile("offer_raises_key_refusal.nrv"),
       {Of<LeaningNoBase>(), Of<LeaningFolds>(), Of<ToeSlabBeyondHeel>(), Of<KeyOffBase>()}},
      {InputsFile("block_back_face_overhang_no_value.nrv"), {Of<NoSlipPlane>()}},
      {InputsFile("key_sum_leaning_key_wider_than_base.nrv"), {Of<KeyOffBase>()}},
      {InputsFile("offer_raises_load_refusal.nrv"), {Of<KeisyaTooHigh>(), Of<UpperFootBelow>()}},
      {SampleFile("gravity.nrv"), {}},
      {SampleFile("mixed.nrv"), {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, r.file));
    const std::vector<WallLimit> found = WallLimitsOf(d, MakeKutaiOutline(d, 0));
    std::vector<size_t> kinds;
    for (const WallLimit& l : found) kinds.push_back(l.finding.index());
    EXPECT_EQ(kinds, r.found);
    std::vector<InputProblem> keys;
    WallLimitKeys(d, keys);
    ASSERT_EQ(keys.size(), found.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].text, found[i].key);
    EXPECT_EQ(InputProblems(d, 1).size(), found.size());
    EXPECT_EQ(CheckKutai(d) == -1, found.empty());
  }
}

// A cut face ｄ behind the heel that passes in front of the face the earth
// pressure acts on is refused with the least ｄ that clears it, and that
// value mends it. By hand:
// - gravity_inclined_base_cut_face_in_wall (B 2.4, B1 0.6, B2 0.4, H 3.0,
//   the base rising 0.2 at the toe): the back runs from (2.4, 0.2) to (1.0,
//   3.0), 1:0.5, and meets the heel's level at 2.4 + 0.2 × 0.5 = 2.5, 0.100
//   behind the heel.
// - the gravity sample by the trial wedge with a toe slab 0.35 high under its
//   battered back (B4 0.2, B 2.6): the back from (2.6, 0.35) to (1.2, 3.0)
//   meets the heel's level 0.35 × 1.4 / 2.65 = 0.184906 behind the heel:
//   0.185.
// - the leaning sample (back from (1.8, 0.2) to (2.7, 3.5), its heel at 1.8)
//   under a cut of 1:0.2: at the crest the back lies 0.900 behind the heel,
//   the face 3.5 × 0.2 = 0.700 behind ｄ: 0.200. The ground 0.5 below the
//   crest: the back at 1.8 + 2.8 × 0.9 / 3.3 = 2.563636, the face 0.600: ｄ
//   0.163636, 0.164.
// The block sample on its footing takes a cut face at the heel. By Coulomb's
// formula a single wall has no use for the cut face: nothing is refused.
TEST(InputLimits, ACutFaceInFrontOfTheWallIsRefusedWithTheLeastDistanceThatClearsIt) {
  ScopedQuiet quiet;
  const std::string box = "「形状寸法」の画面「土砂」タブの「切土面迄の距離 ｄ」";
  const std::string line =
      "）では、切土面が土圧の作用する壁背面の線より前を通ります。"
      "壁背面の線は、かかとの高さで擁壁かかとから ";
  const std::string above =
      "）では、切土面が土圧の作用する壁背面より前を通ります。"
      "壁背面はかかとから高さ ";
  auto cut = [](double d, double n, Change then = nullptr) -> Change {
    return [=](CDocument& doc) {
      doc.BackType = 1;
      doc.KiriD = d;
      doc.KiriN = n;
      if (then) then(doc);
    };
  };
  struct Row {
    const char* name;
    std::string file;
    Change change = nullptr;
    std::string refusal = "";  // empty: none
    double offered = 0;
  };
  const Row rows[] = {
      {"inclined base", InputsFile("gravity_inclined_base_cut_face_in_wall.nrv"), nullptr,
       box + "（0.050 m" + line + "0.100 m 後ろにあります。0.100 m 以上にしてください。", 0.100},
      {"inclined base, through the back line's foot",
       InputsFile("gravity_inclined_base_cut_face_in_wall.nrv"),
       [](CDocument& d) { d.KiriD = 0.1; }},
      {"heel step under a battered back", SampleFile("gravity.nrv"),
       cut(0.1, 0.5,
           [](CDocument& d) {
             d.Doatsu = 1;
             d.GrwB4 = 0.2;
             d.GrwH1 = 0.35;
             d.GrwB = 2.6;
           }),
       box + "（0.100 m" + line + "0.185 m 後ろにあります。0.185 m 以上にしてください。", 0.185},
      {"leaning back, steeper cut", SampleFile("leaning.nrv"), cut(0, 0.2),
       box + "（0.000 m" + above +
           "3.500 m の所で擁壁かかとから 0.900 m 後ろにあり、切土面はそこで ｄ＋0.700 m "
           "後ろにあります。0.200 m 以上にしてください。",
       0.200},
      {"leaning back, the ground below the crest", SampleFile("leaning.nrv"),
       cut(0, 0.2, [](CDocument& d) { d.UraHd = 0.5; }),
       box + "（0.000 m" + above +
           "3.000 m の所で擁壁かかとから 0.764 m 後ろにあり、切土面はそこで ｄ＋0.600 m "
           "後ろにあります。0.164 m 以上にしてください。",
       0.164},
      {"block on its footing, at the heel", SampleFile("block_masonry.nrv"), cut(0, 0.5)},
      // Coulomb's formula takes no cut face on a single wall.
      {"inclined base by Coulomb", InputsFile("gravity_inclined_base_cut_face_in_wall.nrv"),
       [](CDocument& d) { d.Doatsu = 0; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, r.file));
    if (r.change) r.change(d);
    const std::vector<InputProblem> told = InputProblems(d, 1);
    if (r.refusal.empty()) {
      EXPECT_TRUE(told.empty()) << told.front().text;
      continue;
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, r.refusal);
    ASSERT_EQ(told[0].offers.size(), 1u);
    EXPECT_STREQ(told[0].offers[0].box->name, "切土面迄の距離 ｄ");
    EXPECT_NEAR(told[0].offers[0].value, r.offered, 1e-9);
    // The value offered clears the wall; a millimetre less does not.
    told[0].offers[0].box->set(d, r.offered);
    EXPECT_TRUE(InputProblems(d, 1).empty());
    d.KiriD = r.offered - 0.001;
    EXPECT_EQ(InputProblems(d, 1).size(), 1u);
  }
}

// A refusal after others offers first a value that mends it alone as well
// as together with the values offered above it: set alone, it leaves no
// such refusal.
// - offer_creeps_negative_base.nrv (a leaning wall: B1 0.59, B2 1.24, B3
//   0.5, B4 3.317, H1 1.7, H3 0.2; a key Xt 0.4 + Bt 0.59 = 0.99; φ 38°, by
//   Coulomb): B = 2.33 - 3.317 = -0.987, no width, and none is printed. The
//   key lies under the base once 2.33 - B4 >= 0.99, B4 <= 1.340, which the
//   refusals above offer already: the body's fold needs B4 < (B2 + B3)(H1 +
//   H3)/H1 = 1.74 x 1.9 / 1.7 = 1.944706, the face (α = -atan(B4 / 1.9) =
//   -60.20°) B4 <= 1.9 tan(90° - 38°) = 2.431890, the toe slab B4 < B2 + B3
//   = 1.74. With the key's front at Xt 2.0 (2.59 in all) no B4 gives it a
//   base (2.33 at B4 0): the toe slab's B4 1.739, which the key needs, leaves
//   a base of 2.33 - 1.739 = 0.591, which takes the key's 0.59 from Xt
//   0.001.
// - offer_front_water_above_value.nrv (a mixed wall, H1 3.67, H2 0.153, HD
//   0.79): the ground behind the wall stands at 3.67 + 0.153 - 0.79 =
//   3.033; the H2 0.900 offered above lifts it to 3.780, which mends it only
//   with H2: 3.033.
// - block_back_face_coulomb_no_value.nrv (H 1.39, t 0.4, ⊿t1 0.26, ⊿t2 0.44,
//   N 0.3, B 1.04, B1 0.25, H1 0.64, H2 1.112; φ 30.6°, δ 15.3°, by
//   Coulomb): θ = atan 0.3 = 16.70°; the footing's top falls from the face's
//   foot (0.25, 0.64) to the heel (1.04, H2) by β = atan((0.64 - H2) /
//   0.79), and the back line's foot lies 0.84 / cos(θ - β) along it; the
//   line passes the concrete's top corner (0.25 + 0.3 x 0.75 + 0.66 cos θ,
//   1.39 - 0.66 sin θ) = (1.107165, 1.200350). H2 1.112: β = -30.86°, the
//   foot (1.318633, 1.278427) lies above the corner and the line rises
//   behind it at atan(0.078077 / 0.211468) = 20.27°: α = -69.73°, whose
//   planes' limit 90° + α is below φ. The box takes no back height above the
//   front's, 0.640, which lays the top level: the foot (0.25 + 0.84 / cos θ,
//   0.64) = (1.126979, 0.64), α = atan(0.019814 / 0.560350) = 2.03° (17.33°
//   with δ).
TEST(InputLimits, TheFirstValueOfferedMendsItsRefusalAlone) {
  ScopedQuiet quiet;
  const std::string tab = "「形状寸法」の画面「躯体」タブ";
  struct Row {
    const char* file;
    const char* rule;  // what the refusal says, and no other
    std::string text;
    double keyFront = 0;  // Xt where not 0
  };
  const Row rows[] = {
      {"offer_creeps_negative_base.nrv", "「突起幅 Ｂt」（",
       tab + "の「突起前面位置 Ｘt」（0.400 m）と「突起幅 Ｂt」（0.590 m）の突起は、擁壁の底面に"
             "幅がないため底面の外に出ます。「壁背面幅 Ｂ4」（3.317 m）を 1.340 m 以下にして"
             "ください。"},
      {"offer_creeps_negative_base.nrv", "「突起幅 Ｂt」（",
       tab + "の「突起前面位置 Ｘt」（2.000 m）と「突起幅 Ｂt」（0.590 m）の突起は、擁壁の底面に"
             "幅がないため底面の外に出ます。「壁背面幅 Ｂ4」を 1.739 m 以下にし、「突起前面位置 "
             "Ｘt」（2.000 m）を 0.001 m 以下にしてください。",
       2.0},
      {"offer_front_water_above_value.nrv", "「前面水位 常時」",
       "「形状寸法」の画面「水位」タブの「前面水位 常時」（3.580 m）が背面地盤の高さ 3.033 m"
       "（擁壁背面の高さ 3.823 m －「天端からの落差 ＨD」 0.790 m）を超えています。3.033 m "
       "以下にするか、「天端からの落差 ＨD」を見直してください。"},
      {"block_back_face_coulomb_no_value.nrv", "土くさびが成り立ちません",
       tab + ": 壁背面の傾き α（-69.73°）では、すべり面の上限 90°＋α（20.27°）が常時の下限 φ"
             "（30.60°）より小さく、土くさびが成り立ちません。「基礎の背面高さ Ｈ2」（1.112 m）"
             "を 0.640 m 以下にしてください。"},
  };
  auto telling = [](const std::vector<InputProblem>& problems, const char* rule) {
    return std::find_if(problems.begin(), problems.end(), [&](const InputProblem& p) {
      return p.text.find(rule) != std::string::npos;
    });
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, InputsFile(r.file)));
    if (r.keyFront != 0) d.TokX = r.keyFront;
    const std::vector<InputProblem> told = InputProblems(d, 1);
    const auto p = telling(told, r.rule);
    ASSERT_NE(p, told.end());
    EXPECT_EQ(p->text, r.text);
    for (const InputOffer& o : p->offers) {
      o.box->set(d, o.value);
      if (!o.withNext) break;
    }
    d.DeriveWallHeight();
    const std::vector<InputProblem> left = InputProblems(d, 1);
    EXPECT_EQ(telling(left, r.rule), left.end()) << telling(left, r.rule)->text;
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
