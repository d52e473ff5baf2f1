#include "screens/rules/loads/kajyu_fields.h"

#include "document/document.h"

namespace norva {
namespace {

constexpr const char* kM = "(m)";
constexpr const char* kKnM2 = "(kN/㎡)";
constexpr const char* kKn = "(kN)";

// The hints of a surcharge on the back ground, named by its load.
#define NORVA_POS_TAG(load) "法肩から" load "の載荷開始位置までの距離を入力します。"
#define NORVA_WIDTH_TAG(load)                                                                                               \
  load "の載荷幅を入力します。試行くさびの場合のみ有効です。載荷幅を無限にする場合は" \
       "\"99.999\"と入力してください。"
#define NORVA_LOAD_TAG(load) load "の単位面積当りの荷重強度を入力します。"

// Position, width and intensity of a surcharge; their units are lblUnit(unit)
// to (unit + 2).
// clang-format off
#define NORVA_SURCHARGE(box, load, pos, width, intensity, unit, loadTail)                    \
  {InputBox(box, 0, NORVA_POS_TAG(load)), "載荷位置：", unit, kM},              \
  {InputBox(box, 1, NORVA_WIDTH_TAG(load)), "載荷幅　：", unit + 1, kM},        \
  {InputBox(box, 2, NORVA_LOAD_TAG(load) loadTail), "荷重強度：",          \
   unit + 2, kKnM2}
// clang-format on

constexpr const char* kCrashLoadTag = "擁壁1ブロックに作用する自動車衝突荷重を入力します。";

// The rows take their members and ranges from the input ranges, a constant
// table: it is there before this one is built.
const KajyuField kFields[] = {
    NORVA_SURCHARGE("imnAutoMobil", "自動車荷重", AutoPos, AutoWidth, AutoLoad, 0,
                    "T荷重を任意とした場合のみ有効です。"),
    NORVA_SURCHARGE("imnGunsyu", "群集荷重", GunsyuPos, GunsyuWidth, GunsyuLoad, 3, ""),
    {InputBox("imnSnow", 0, "法肩から雪荷重の載荷開始位置までの距離を入力します。"), "載荷位置：",
     6, kM},
    {InputBox("imnSnow", 1, "積雪深×3.5kN/m2とし雪荷重を計算します。"), "積雪深さ：", 7, kM},
    {InputBox("imnSnow", 2, "雪荷重の単位面積当りの荷重強度を入力します。"), "荷重強度：", 8,
     kKnM2},
    NORVA_SURCHARGE("imnTakuchi", "宅地荷重", TakuchiPos, TakuchiWidth, TakuchiLoad, 9, ""),
    {InputBox("imnAutoCrash", 0, "壁の断面計算時の自動車衝突荷重の載荷幅を入力します。"),
     "載荷幅  ：", 12, kM},
    {InputBox("imnAutoCrash", 1, "自動車衝突荷重の路面からの作用高さを入力します。"), "作用高さ：",
     13, kM},
    {InputBox("imnAutoCrash", 2, kCrashLoadTag), "衝突荷重：", 14, kKn},
    {InputBox("imnAutoCrash", 3, kCrashLoadTag), "鉛直荷重：", 21, kKn},
    {InputBox("imnStoneCrash", 0, "落石防止柵の高さを入力します。"), "柵の高さ：", 15, kM},
    {InputBox("imnStoneCrash", 1, "落石防止柵の支柱間隔を入力します。"), "支柱間隔：", 16, kM},
    {InputBox("imnStoneCrash", 2, "落石防止柵の支柱一本当たりの曲げ降伏荷重を入力します。"),
     "衝突荷重：", 17, kKn},
    {InputBox("imnWind", 0, "擁壁天端から風荷重の合力作用までの高さを入力します。"), "作用位置：",
     18, kM},
    {InputBox("imnWind", 1, "風荷重が作用する遮音壁等の高さを入力します。"), "作用高  ：", 19, kM},
    {InputBox("imnWind", 2, "単位面積当たりの風荷重を入力します。"), "風荷重  ：", 20, kKnM2},
};

#undef NORVA_SURCHARGE
#undef NORVA_LOAD_TAG
#undef NORVA_WIDTH_TAG
#undef NORVA_POS_TAG

}  // namespace

std::span<const KajyuField> KajyuFields() { return kFields; }

}  // namespace norva
