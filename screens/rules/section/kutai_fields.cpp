/*
 * Holds one constant table with a row for every dimension box of the wall-section screen, which
 * KutaiFields exposes as a span. A row gives the box name and Index, a label, a symbol with its
 * subscript, a unit, the help text, the KutaiAfter action run after an edit, and a page: 0 to 3
 * for the block, gravity, leaning and mixed pages, -1 for the shared soil and water boxes. Input
 * rows list only these texts. Display-only rows add a getter, a second pointer, a range and a
 * format mask.
 */
#include "screens/rules/section/kutai_fields.h"

#include "document/document.h"
#include "document/member_access.h"

namespace norva {
namespace {

// The getter of the β display row, which reads no document member and always yields kNullBox.
double None(const CDocument&) { return kNullBox; }

using D = CDocumentInputs;
using A = KutaiAfter;

// Expands to a getter built by GetMember for the named CDocumentInputs member, followed by a null
// second pointer. This is the shape the display rows for GrwN and MtwN2 take ahead of their range
// and mask.
#define NORVA_SHOW(member) &GetMember<&D::member>, nullptr

// The unit texts of the rows: metres, or degrees for the angle boxes.
constexpr const char* kM = "(m)";
constexpr const char* kDeg = "(度)";
// Format mask of the three display rows.
constexpr const char* kLen = "#0.000";

// Help text of the four block-length rows made by NORVA_LENGTH.
constexpr const char* kWallLTag =
    "擁壁の１ブロックの長さを入力します。1ブロックとは伸縮目地で区切られた延長方向の単位です。";
// Shared by the bottom-slope rows of the gravity, leaning and mixed pages; the block page's row
// has its own text.
constexpr const char* kKeisyaTag = "底面の傾斜高さを入力します。突起を設ける場合は入力できません。";
constexpr const char* kTokXTag = "擁壁つま先から突起前面までの水平距離を入力します。";
constexpr const char* kTokBTag = "突起の幅を入力します。";
constexpr const char* kTokLTag = "突起の高さを入力します。";
// Used by both ⊿t rows, subscripts 1 and 2, on the block and mixed pages.
constexpr const char* kBackfillTag = "裏込めコンクリートの厚さを入力します。";

// The shear-key boxes of one page (Index first, first + 1, first + 2).
// clang-format off
#define NORVA_TOKKI(first, page)                                                          \
  {"imnTokkiSize", first, "突起前面位置", "Ｘ", "t", kM, kTokXTag, A::kNone, page},       \
  {"imnTokkiSize", first + 1, "突起幅", "Ｂ", "t", kM, kTokBTag, A::kNone, page},         \
  {"imnTokkiSize", first + 2, "突起高さ", "Ｌ", "t", kM, kTokLTag, A::kNone, page}
// The Index doubles as the page, so each wall page, 0 to 3, gets its own imnBlockLength box, with
// the A::kLength action.
#define NORVA_LENGTH(index)                                                               \
  {"imnBlockLength", index, "擁壁1ブロック長", "Ｌ", "", kM, kWallLTag, A::kLength, index}
// clang-format on

// Input rows take their members and ranges from the input ranges, a
// constant table: it is there before this one is built.
const KutaiField kFields[] = {
    // ---- Block masonry --------------------------------------------------------
    {"imnBlockSize", 0, "擁壁高", "Ｈ", "", kM,
     "擁壁の全高を入力します。基礎コンクリートが無い場合、背面側の擁壁下端から天端までの高さを入"
     "力してください。",
     A::kBlockBase, 0},
    {"imnBlockSize", 1, "ブロック厚", "ｔ", "", kM, "ブロックの厚さを入力します。", A::kBlockBase,
     0},
    {"imnBlockSize", 2, "裏込めｺﾝｸﾘｰﾄ厚", "⊿ｔ", "1", kM, kBackfillTag, A::kBlockBase, 0},
    {"imnBlockSize", 3, "裏込めｺﾝｸﾘｰﾄ厚", "⊿ｔ", "2", kM, kBackfillTag, A::kBlockBase, 0},
    {"imnBlockSize", 4, "壁面勾配", "Ｎ", "", "", "壁面の勾配を入力します。", A::kBlockBase, 0},
    {"imnBlockSize", 5, "ﾌﾞﾛｯｸの合端厚", "Δt", "", kM,
     "ブロックの合端の厚さを入力します。大型ブロック積み擁壁の場合のみ入力します。", A::kBlockBase,
     0},
    {"imnFoundSize", 0, "底面幅", "Ｂ", "", kM, "基礎コンクリートの底面幅を入力します。",
     A::kFootingB, 0},
    {"imnFoundSize", 1, "前面幅", "Ｂ", "1", kM, "基礎コンクリートの底面幅を入力します。", A::kNone,
     0},
    {"imnFoundSize", 2, "前面高さ", "Ｈ", "1", kM, "裏込めコンクリートの前面高さを入力します。",
     A::kNone, 0},
    {"imnFoundSize", 3, "背面高さ", "Ｈ", "2", kM, "裏込めコンクリートの前面高さを入力します。",
     A::kBlkH2, 0},
    {"imnKeisya", 0, "底面傾斜高さ", "Ｈ", "3", kM, "基礎コンクリート底面の傾斜高さを入力します。",
     A::kKeisya, 0},
    NORVA_LENGTH(0),

    // ---- Gravity ------------------------------------------------------------------
    {"imnGrwSize", 0, "擁壁高さ", "Ｈ", "", kM, "擁壁の全高を入力します。", A::kGravity, 1},
    {"imnGrwSize", 1, "底面幅", "Ｂ", "", kM, "底面幅を入力します。", A::kGravityB, 1},
    {"imnGrwSize", 2, "前面幅", "Ｂ", "1", kM, "擁壁前面幅を入力します。", A::kGravity, 1},
    {"imnGrwSize", 3, "天端幅", "Ｂ", "2", kM, "擁壁天端幅を入力します。", A::kGravity, 1},
    {"imnGrwSize", 4, "つま先版張出長", "Ｂ", "3", kM,
     "つま先版の張り出し長を入力します。張り出し長を考慮しない場合は0を入力してください。",
     A::kGravity, 1},
    {"imnGrwSize", 5, "つま先版高さ", "Ｈ", "1", kM,
     "つま先版の高さを入力します。つま先版を考慮しない場合は0を入力してください。", A::kGravity, 1},
    {"imnGrwSize", 6, NORVA_SHOW(GrwN), -99999, 99999, kLen, "前面勾配", "Ｎ", "", "",
     "前面勾配です。前面幅Ｂ1を、擁壁高さＨからつま先版高さＨ1と底面傾斜高さＨ2を引いた高さで割って"
     "自動的に計算されます。",
     A::kGravity, 1},
    {"imnKeisya", 1, "底面傾斜高さ", "Ｈ", "2", kM, kKeisyaTag, A::kKeisya, 1},
    NORVA_TOKKI(0, 1),
    NORVA_LENGTH(1),

    // ---- Leaning --------------------------------------------------------------------
    {"imnMtwSize", 0, "壁前面高さ", "Ｈ", "1", kM, "擁壁前面での壁の高さを入力します。",
     A::kLeaning, 2},
    {"imnMtwSize", 1, "底版前面高さ", "Ｈ", "2", kM, "つま先版の擁壁前面での高さを入力します。",
     A::kLeaning, 2},
    {"imnMtwSize", 2, "壁底面傾斜高", "Ｈ", "3", kM,
     "壁付け根の傾斜高さを入力します。岩基礎で底面を傾斜させる場合には本項目を入力してください。",
     A::kLeaning, 2},
    {"imnMtwSize", 3, "底版つま先長", "Ｂ", "1", kM, "つま先版の張り出し長を入力します。",
     A::kLeaning, 2},
    {"imnMtwSize", 4, "壁前面幅", "Ｂ", "2", kM,
     "壁の前面幅を入力します。前面勾配を入力すると自動で算出されます。", A::kLeaning, 2},
    {"imnMtwSize", 5, "壁天端幅", "Ｂ", "3", kM, "壁の天端幅を入力します。", A::kLeaning, 2},
    {"imnMtwSize", 6, "壁背面幅", "Ｂ", "4", kM, "壁の背面幅を入力します。", A::kLeaning, 2},
    {"imnMtwSize", 7, "壁前面勾配", "Ｎ", "1", "",
     "壁前面勾配を入力します。壁前面高さ及び壁前面幅を入力すると自動で計算されます。", A::kLeaning,
     2},
    {"imnMtwSize", 8, NORVA_SHOW(MtwN2), -99.999, 99.999, kLen, "壁背面勾配", "Ｎ", "2", "",
     "壁背面勾配です。自動的に計算されます。", A::kLeaning, 2},
    {"imnKeisya", 2, "底面傾斜高さ", "Ｈ", "4", kM, kKeisyaTag, A::kKeisya, 2},
    NORVA_TOKKI(3, 2),
    NORVA_LENGTH(2),

    // ---- Mixed ------------------------------------------------------------------------
    {"imnCongouSize", 0, "上部擁壁高さ", "Ｈ", "1", kM, "擁壁前面での上部擁壁高さを入力します。",
     A::kMixed, 3},
    {"imnCongouSize", 1, "ブロック厚", "ｔ", "", kM, "ブロックの厚さを入力します。", A::kMixed, 3},
    {"imnCongouSize", 2, "裏込めｺﾝｸﾘｰﾄ厚", "⊿ｔ", "1", kM, kBackfillTag, A::kMixed, 3},
    {"imnCongouSize", 3, "裏込めｺﾝｸﾘｰﾄ厚", "⊿ｔ", "2", kM, kBackfillTag, A::kMixed, 3},
    {"imnCongouSize", 4, "壁面勾配", "Ｎ", "1", "", "上部擁壁の前面勾配を入力します。", A::kMixed,
     3},
    {"imnCongouSize", 5, "下部擁壁高さ", "Ｈ", "2", kM, "擁壁前面での下部擁壁の高さを入力します。",
     A::kMixed, 3},
    {"imnCongouSize", 6, "底面幅", "Ｂ", "", kM, "下部擁壁の底面幅を入力します。", A::kMixedB, 3},
    {"imnCongouSize", 7, "前面幅", "Ｂ", "1", kM, "下部擁壁の前面幅を入力します。", A::kMixed, 3},
    {"imnCongouSize", 8, "天端幅", "Ｂ", "2", kM, "下部擁壁の天端幅を入力します。", A::kMixed, 3},
    {"imnCongouSize", 9, "", "Ｂ", "3", kM, "下部擁壁の天端の水平部分の幅を入力します。", A::kMixed,
     3},
    {"imnCongouSize", 10, "テーパー高さ", "Ｈ", "3", kM,
     "上部擁壁と下部擁壁の結合部のテーパー高さを入力します。", A::kMixed, 3},
    {"imnKeisya", 3, "擁壁高さ", "Ｈ", "4", kM, kKeisyaTag, A::kKeisya, 3},
    NORVA_TOKKI(6, 3),
    NORVA_LENGTH(3),

    // ---- Soil page ----------------------------------------------------------------------
    {"imnSOILFH", 0, "前面土砂高  常　時：", "", "", kM, "前面土砂の底面からの高さを入力します。",
     A::kNone, -1},
    {"imnSOILFH", 1, "地震時：", "", "", kM, "前面土砂の底面からの高さを入力します。", A::kNone,
     -1},
    {"imnHD", -1, "天端からの落差", "Ｈ", "D", kM,
     "擁壁天端から裏込め土基点までの高さを入力します。", A::kNone, -1},
    {"imnX1", -1, "ステップ幅", "Ｘ", "1", kM, "台形盛土の場合のステップ幅を入力します。", A::kNone,
     -1},
    {"imnX2", -1, "盛土幅", "Ｘ", "2", kM, "台形盛土の場合に盛土幅を入力します。", A::kNone, -1},
    {"imnH0", -1, "盛土高さ", "Ｈ", "0", kM, "台形盛土の場合に盛土高さを入力します。", A::kNone,
     -1},
    {"imnNoriN", -1, "法勾配", "Ｎ", "", "", "法面形状の場合の法勾配を入力します。", A::kNori, -1},
    {"imnNoriBeta", -1, &None, nullptr, -99999, 99999, kLen, "法面角度", "β", "", kDeg,
     "法面形状の場合に法勾配より算出した法面角度が表示されます。", A::kDisplay, -1},
    {"imnKirido", 0, "切土面迄の距離", "ｄ", "", kM, "擁壁かかとから地山までの距離を入力します。",
     A::kNone, -1},
    {"imnKirido", 1, "切土面の勾配", "Ｎ", "K", "", "地山の勾配を入力します。", A::kNone, -1},
    {"imnKirido", 2, "仮想背面における壁面摩擦角", "δ", "1", kDeg,
     "法面形状の場合に法勾配より算出した法面角度が表示されます。", A::kNone, -1},

    // ---- Water page ------------------------------------------------------------------------
    {"imnWatf", 0, "前面水位　常　時 ：", "", "", kM,
     "底面から常時の前面水位までの高さを入力します。", A::kNone, -1},
    {"imnWatf", 1, "地震時 ：", "", "", kM, "底面から地震時の前面水位までの高さを入力します。",
     A::kNone, -1},
    {"imnWatb", 0, "背面水位　常　時 ：", "", "", kM,
     "底面から常時の背面水位までの高さを入力します。", A::kNone, -1},
    {"imnWatb", 1, "地震時 ：", "", "", kM, "底面から地震時の背面水位までの高さを入力します。",
     A::kNone, -1},
};

#undef NORVA_SHOW
#undef NORVA_TOKKI
#undef NORVA_LENGTH

}  // namespace

// The span covers the whole array in table order; its length is fixed when the program is built.
std::span<const KutaiField> KutaiFields() { return kFields; }

}  // namespace norva
