#include "screens/rules/loads/kajyu_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/document.h"
#include "document/surcharges.h"

namespace norva {
namespace {

constexpr const char* kM = "(m)";
constexpr const char* kKnM2 = "(kN/㎡)";
constexpr const char* kKn = "(kN)";

// The hints of a surcharge's boxes, each naming its load: its position, its
// width (snow: its depth) and its intensity. Built once and kept, as the rows
// hold them.
struct SurchargeHints {
  std::string pos, width, load;
};

const SurchargeHints& HintsOf(int16_t kind) {
  static const std::array<SurchargeHints, 4> hints = [] {
    std::array<SurchargeHints, 4> all;
    for (const Surcharge& s : Surcharges()) {
      const std::string name = s.name;
      SurchargeHints& h = all.at(static_cast<size_t>(s.kind));
      h.pos = "法肩から" + name + "の載荷開始位置までの距離を入力します。";
      h.width = s.width ? name +
                              "の載荷幅を入力します。試行くさびの場合のみ有効です。"
                              "載荷幅を無限にする場合は\"99.999\"と入力してください。"
                        : "積雪深×3.5kN/m2とし" + name + "を計算します。";
      h.load = name + "の単位面積当りの荷重強度を入力します。";
    }
    all.at(kSurchargeVehicle).load += "T荷重を任意とした場合のみ有効です。";
    return all;
  }();
  return hints.at(static_cast<size_t>(kind));
}

// Position, width (snow: depth) and intensity of a surcharge; their units are
// lblUnit(unit) to (unit + 2).
// clang-format off
#define NORVA_SURCHARGE(box, kind, unit, second)                                        \
  {InputBox(box, 0, HintsOf(kind).pos.c_str()), "載荷位置：", unit, kM},                \
  {InputBox(box, 1, HintsOf(kind).width.c_str()), second, unit + 1, kM},                \
  {InputBox(box, 2, HintsOf(kind).load.c_str()), "荷重強度：", unit + 2, kKnM2}
// clang-format on

constexpr const char* kCrashLoadTag = "擁壁1ブロックに作用する自動車衝突荷重を入力します。";

// The rows take their members and ranges from the input ranges, a constant
// table: it is there before this one is built.
const KajyuField kFields[] = {
    NORVA_SURCHARGE("imnAutoMobil", kSurchargeVehicle, 0, "載荷幅　："),
    NORVA_SURCHARGE("imnGunsyu", kSurchargeCrowd, 3, "載荷幅　："),
    NORVA_SURCHARGE("imnSnow", kSurchargeSnow, 6, "積雪深さ："),
    NORVA_SURCHARGE("imnTakuchi", kSurchargeResidential, 9, "載荷幅　："),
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

}  // namespace

std::span<const KajyuField> KajyuFields() { return kFields; }

}  // namespace norva
