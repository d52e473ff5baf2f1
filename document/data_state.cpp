// Completeness checks of the four input screens.
#include "document/data_state.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "document/back_face.h"
#include "document/document.h"
#include "document/input_ranges.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "document/services.h"

namespace norva {

namespace {

using Kind = InputProblemKind;
using Problems = std::vector<InputProblem>;

bool Entered(double v) { return !IsNullValue(v); }

template <typename T>
bool ZeroOrOne(T v) {
  return v == 0 || v == 1;
}

int16_t Flag(bool ok) { return ok ? int16_t{-1} : int16_t{0}; }

std::string Quoted(const char* text) { return std::string("「") + text + "」"; }

// A coded setting that is not one of the screen's choices.
void Setting(Problems& out, int screen) {
  out.push_back({Kind::kSetting,
                 Quoted(InputScreenName(screen)) + "の画面に選択されていない項目があります。"});
}

std::string RangeText(const InputRange& r, double v) {
  return InputFieldPlace(r) + "（" + InputValueText(v, r.mask) + "）は " +
         InputValueText(r.lo, r.mask) + "～" + InputValueText(r.hi, r.mask) +
         " の範囲で入力してください。";
}

// A new document's value that its box cannot show (BlkB1 0): the box shows
// it blank, as a value the user has not entered.
bool Untouched(const InputRange& r, double v) {
  static const CDocument fresh;
  const double initial = r.get(fresh);
  return v == initial && !InRange(r, initial);
}

// Every row of the screen the document uses: entered, and in its range.
void Fields(const CDocument& d, int screen, Problems& out) {
  for (const InputRange& r : InputRanges()) {
    if (r.screen != screen || !r.used(d)) continue;
    const double v = r.get(d);
    if (!Entered(v) || Untouched(r, v)) {
      out.push_back({Kind::kEmpty, InputFieldPlace(r) + "が入力されていません。"});
    } else if (r.rangeHeld && !InRange(r, v)) {
      out.push_back({Kind::kRange, RangeText(r, v)});
    }
  }
}

const InputRange& Row(const char* box, int index) {
  const InputRange* r = InputRangeOf(box, index);
  if (r == nullptr) throw std::logic_error(std::string("no input range for ") + box);
  return *r;
}

// ---- Screen 1 ---------------------------------------------------------------------

void KutaiSettings(const CDocument& d, Problems& out) {
  const WallKind type = d.Wall();
  bool ok = IsKnown(type);
  const bool block = type == WallKind::kBlockMasonry;
  if (block) ok = ok && ZeroOrOne(d.nBlkSetup) && ZeroOrOne(d.nBlkFound);
  const bool baseTested = (block && d.nBlkFound == 0) || (!block && d.Tokki == 0);
  if (baseTested) ok = ok && IsKnown(d.Base());
  // The key is also tested when a key is chosen on an inclined base: the
  // calculation then still takes the key's dimensions.
  const bool keyTested = !block && (d.Base() != BaseSlope::kInclined || d.Tokki != 0);
  if (keyTested) ok = ok && ZeroOrOne(d.Tokki);
  const BackfillSurface surface = d.Backfill();
  ok = ok && IsKnown(surface);
  // An arbitrary surface needs the trial wedge.
  ok = ok &&
       !(d.EpMethod() == EarthPressureMethod::kCoulomb && surface == BackfillSurface::kArbitrary);
  ok = ok && ZeroOrOne(d.nWlvlAuto) && IsKnown(d.Water());
  if (!ok) Setting(out, 1);
}

// A toe slab has both its width and its height, or neither.
void ToeSlab(const CDocument& d, Problems& out) {
  if (d.Wall() != WallKind::kGravity || !Entered(d.GrwB4) || !Entered(d.GrwH1)) return;
  if ((d.GrwB4 > 0) == (d.GrwH1 > 0)) return;
  out.push_back({Kind::kIncomplete, InputFieldPlace(Row("imnGrwSize", 4)) + "と" +
                                        Quoted(Row("imnGrwSize", 5).name) +
                                        "は、つま先版を設けるときは両方を 0 より大きく、"
                                        "設けないときは両方を 0 にしてください。"});
}

// The change points of an arbitrary back ground.
void ChangePoints(const CDocument& d, Problems& out) {
  if (d.Backfill() != BackfillSurface::kArbitrary || d.EpMethod() == EarthPressureMethod::kCoulomb)
    return;
  const std::string place = "「形状寸法」の画面「土砂」タブの「変化点座標」";
  if (d.nUraNini() <= 0) {
    out.push_back({Kind::kEmpty, place + "が入力されていません。"});
    return;
  }
  for (int i = 0; i < d.nUraNini(); ++i) {
    if (Entered(d.UraNiniX(i)) && Entered(d.UraNiniY(i))) continue;
    out.push_back(
        {Kind::kEmpty, place + "の " + std::to_string(i + 1) + " 点目が入力されていません。"});
  }
}

// A height of the wall, and a value of the user's, in metres.
std::string Metres(double v) { return FormatPattern(v, "#0.000") + " m"; }
std::string Given(double v) { return InputValueText(v, "#0.000") + " m"; }

// A value above a height of the wall it must stay within.
void Above(const InputRange& r, double v, double limit, const char* what, Problems& out) {
  if (!GreaterTol(v, limit)) return;
  out.push_back({Kind::kLimit, InputFieldPlace(r) + "（" + Given(v) + "）が" + what + " " +
                                   Metres(limit) + " を超えています。" + Metres(limit) +
                                   " 以下にしてください。"});
}

// How high the inclined base may rise at the toe: below the top of the part
// of the wall that stands on it, which would otherwise have no front left.
// The fields that height is made of, for the message.
struct KeisyaLimit {
  double height = 0;
  std::string fields;
};

KeisyaLimit KeisyaLimitOf(const CDocument& d) {
  auto name = [](const char* box, int index) { return Quoted(Row(box, index).name); };
  switch (d.Wall()) {
    case WallKind::kBlockMasonry:
      return {d.WallH - d.BlkH1, name("imnBlockSize", 0) + "－" + name("imnFoundSize", 2)};
    case WallKind::kGravity:
      return {d.WallH - d.GrwH1, name("imnGrwSize", 0) + "－" + name("imnGrwSize", 5)};
    case WallKind::kLeaning:
      return {d.MtwH1 + d.MtwH2, name("imnMtwSize", 0) + "＋" + name("imnMtwSize", 1)};
    case WallKind::kMixed:
      return {d.MxwH2, name("imnCongouSize", 5)};
  }
  return {};
}

void InclinedBase(const CDocument& d, Problems& out) {
  const InputRange& r = Row("imnKeisya", d.WallType());
  if (!r.used(d)) return;
  const KeisyaLimit limit = KeisyaLimitOf(d);
  if (!GreaterEqTol(d.KeisyaH, limit.height)) return;
  out.push_back({Kind::kLimit, InputFieldPlace(r) + "（" + Given(d.KeisyaH) +
                                   "）が、底面を傾けられる高さ " + Metres(limit.height) + "（" +
                                   limit.fields + "）以上です。" + Metres(limit.height) +
                                   " 未満にしてください。"});
}

// The upper wall of a mixed wall stands on the lower wall: the lowest point
// of its base, its back foot (point 10; its front foot lies on the lower
// wall's top), lies on or above the lower wall's base, which an inclined
// base raises towards the toe.
void UpperWallFoot(const KutaiPoints& p, Problems& out) {
  const double B = p[4].X - p[0].X;
  const double x = std::clamp(p[10].X - p[0].X, 0.0, std::max(B, 0.0));
  const double base = B > 0 ? p[4].Y + (p[0].Y - p[4].Y) * (1 - x / B) : p[4].Y;
  if (!LessTol(p[10].Y, base)) return;
  const bool inclined = p[0].Y != p[4].Y;
  out.push_back(
      {Kind::kLimit,
       "「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より " +
           Metres(base - p[10].Y) +
           " 下にあり、この擁壁は造れません。「下部擁壁高さ Ｈ2」「テーパー高さ Ｈ3」"
           "「天端幅 Ｂ2」「天端の水平部分の幅 Ｂ3」「ブロック厚 ｔ」"
           "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」「壁面勾配 Ｎ1」" +
           (inclined ? Quoted(Row("imnKeisya", 3).name) + Quoted(Row("imnCongouSize", 6).name) +
                           Quoted(Row("imnCongouSize", 7).name)
                     : std::string()) +
           "を見直してください。"});
}

// A shear key lies under the base: from Xt to Xt + Bt, within the width B.
void ShearKeyWithinBase(const CDocument& d, const KutaiPoints& p, Problems& out) {
  if (d.Wall() == WallKind::kBlockMasonry) return;
  const int t = d.WallType();
  const InputRange& at = Row("imnTokkiSize", 3 * (t - 1));
  const InputRange& width = Row("imnTokkiSize", 3 * (t - 1) + 1);
  if (!at.used(d)) return;
  const double B = p[4].X - p[0].X;
  const double end = d.TokX + d.TokB;
  if (!GreaterTol(end, B)) return;
  out.push_back({Kind::kLimit, InputFieldPlace(at) + "（" + Given(d.TokX) + "）と" +
                                   Quoted(width.name) + "（" + Given(d.TokB) + "）の和 " +
                                   Metres(end) + " が底面幅 " + Metres(B) +
                                   " を超え、突起が底面の外に出ます。和を " + Metres(B) +
                                   " 以下にしてください。"});
}

// An angle as the messages print it.
std::string Degrees(double v) { return FormatPattern(v, "#0.00") + "°"; }

// Why the back face leaves the state no earth pressure: the angles whose sum
// reaches 90°, as printed.
std::string FaceTooSteep(double alpha, const BackFaceBound& b) {
  std::string text = "壁背面の傾き α（" + Degrees(alpha) + "）と、" +
                     (b.state == 0 ? "常時" : "地震時") + "の壁面摩擦角 δ（" +
                     (b.deltaIsPhi ? "背面の勾配 i が φ を超えるため φ と同じ " : "") +
                     Degrees(b.delta) + "）";
  if (b.theta != 0) text += "、地震合成角 θ（" + Degrees(b.theta) + "）";
  return text + "の和が 90° 以上になり、" +
         (b.coulomb ? "土圧係数が求まりません。" : "試行くさびの土圧が求まりません。");
}

// The boxes that set the back face (on the section screen's 躯体 tab) and its
// angles, for a face too steep at a level base already.
std::string FaceFields(const CDocument& d, const BackFaceBound& b) {
  struct Box {
    const char* box;
    int index;
  };
  static constexpr Box kGravity[] = {{"imnGrwSize", 0}, {"imnGrwSize", 1}, {"imnGrwSize", 2},
                                     {"imnGrwSize", 3}, {"imnGrwSize", 4}, {"imnGrwSize", 5}};
  static constexpr Box kLeaning[] = {{"imnMtwSize", 0}, {"imnMtwSize", 2}, {"imnMtwSize", 6}};
  static constexpr Box kBlock[] = {{"imnBlockSize", 0}, {"imnBlockSize", 1}, {"imnBlockSize", 2},
                                   {"imnBlockSize", 3}, {"imnBlockSize", 4}, {"imnFoundSize", 0},
                                   {"imnFoundSize", 1}, {"imnFoundSize", 2}, {"imnFoundSize", 3}};
  std::span<const Box> boxes = kBlock;
  if (d.Wall() == WallKind::kGravity) boxes = kGravity;
  if (d.Wall() == WallKind::kLeaning) boxes = kLeaning;
  std::string text;
  for (const Box& x : boxes) {
    const InputRange& r = Row(x.box, x.index);
    if (r.used(d)) text += Quoted(r.name);
  }
  const InputRange& keisya = Row("imnKeisya", d.WallType());
  if (keisya.used(d)) text += Quoted(keisya.name);
  if (b.deltaIsPhi) {
    text += "、" + InputFieldPlace(Row("imnFai", -1)) + "、" + InputFieldPlace(Row("imnNoriN", -1));
  } else {
    text += "、" + InputFieldPlace(Row("imnDelt", b.state));
  }
  if (b.theta != 0) text += "、" + InputFieldPlace(Row("imnKh", 1));
  return text;
}

// The back face leaves every state the cases take an earth pressure. Where
// the inclined base alone tilts it too far (it would not at a level base),
// the base's rise is refused with the highest the box takes that does not;
// otherwise the boxes that set the face and its angles are named.
void BackFacePressure(const CDocument& d, const KutaiPoints& p, Problems& out) {
  const std::optional<double> alpha = BackFaceAngleDeg(d, p);
  const std::optional<BackFaceBound> bound = BackFaceBoundOf(d);
  if (!alpha || !bound || *alpha < bound->Steepest()) return;
  const std::string why = FaceTooSteep(*alpha, *bound);
  if (const std::optional<double> rise = KeisyaWhereFaceReaches(d, bound->Steepest())) {
    const InputRange& r = Row("imnKeisya", d.WallType());
    // The highest value the box takes below the rise the face reaches.
    const double highest = std::ceil(*rise * 1000) / 1000 - 0.001;
    out.push_back(
        {Kind::kLimit, InputFieldPlace(r) + "（" + Given(d.KeisyaH) +
                           "）では、底面の傾斜で壁背面が寝て、" + why +
                           (highest >= r.lo ? Metres(highest) + " 以下にしてください。"
                                            : std::string("底面を水平にしてください。"))});
    return;
  }
  out.push_back({Kind::kLimit, "「形状寸法」の画面「躯体」タブ: " + why + FaceFields(d, *bound) +
                                   "を見直してください。"});
}

// A leaning wall stands on a base of some width, its back foot P3 no lower
// than the base, and its body has a thickness where the wall leaves the toe
// slab (P2): otherwise the outline folds over itself.
void LeaningWallLimits(const CDocument& d, const KutaiPoints& p, Problems& out) {
  if (d.Wall() != WallKind::kLeaning) return;
  const InputRange& b4 = Row("imnMtwSize", 6);
  const double width = d.MtwB1 + d.MtwB2 + d.MtwB3;
  if (!GreaterTol(p[4].X, p[0].X)) {
    out.push_back({Kind::kLimit, InputFieldPlace(b4) + "（" + Given(d.MtwB4) + "）が" +
                                     Quoted(Row("imnMtwSize", 3).name) + "＋" +
                                     Quoted(Row("imnMtwSize", 4).name) + "＋" +
                                     Quoted(Row("imnMtwSize", 5).name) + "の " + Metres(width) +
                                     " 以上で、擁壁の底面に幅がありません。" + Metres(width) +
                                     " より小さくしてください。"});
    return;
  }
  if (LessTol(p[3].Y, p[4].Y)) {
    const InputRange& h3 = Row("imnMtwSize", 2);
    const double most = d.MtwH3 - (p[4].Y - p[3].Y);
    out.push_back({Kind::kLimit, InputFieldPlace(h3) + "（" + Given(d.MtwH3) +
                                     "）では壁の背面下端が擁壁の底面より下になります。" +
                                     Metres(most) + " 以下にしてください。"});
    return;
  }
  // The back face P3-P6 at the height of P2, against P2: B2 + B3 − B4·H1/(H1 + H3).
  const double rise = p[6].Y - p[3].Y;
  const double back = p[3].X + (p[6].X - p[3].X) * (p[2].Y - p[3].Y) / rise;
  if (rise > 0 && !GreaterTol(back, p[2].X)) {
    const double most = (d.MtwB2 + d.MtwB3) * rise / (p[6].Y - p[2].Y);
    out.push_back({Kind::kLimit, InputFieldPlace(b4) + "（" + Given(d.MtwB4) +
                                     "）では壁の背面が底版の上面の高さで前面より前に出て、"
                                     "壁に厚さがありません。" +
                                     Metres(most) + " より小さくしてください。"});
  }
}

// The wall as the outline builds it, once every field is in range.
void WallLimits(const CDocument& d, Problems& out) {
  const auto [p, crestFront, crestBack] = MakeKutaiOutline(d, 0);
  const size_t before = out.size();
  LeaningWallLimits(d, p, out);
  InclinedBase(d, out);
  // The face turns with the base only below the height the base may rise to;
  // the angles are those of the basic conditions, once they are in range.
  if (out.size() == before && InputProblems(d, 0).empty()) BackFacePressure(d, p, out);
  if (d.Wall() == WallKind::kMixed) UpperWallFoot(p, out);
  ShearKeyWithinBase(d, p, out);
  // The back ground starts UraHd below the back end of the crest; below the
  // base (y = 0) no face of the wall is left for it to press on.
  const InputRange& hd = Row("imnHD", -1);
  const bool groundOnWall = !GreaterTol(d.UraHd, crestBack.Y);
  Above(hd, d.UraHd, crestBack.Y, "擁壁背面の高さ", out);
  // Water levels and the front soil are heights above y = 0, the base's
  // lowest point, as are both ends of the crest and the back ground. Soil
  // or water in front higher than the ground behind would push the wall
  // back: the wall retains nothing then.
  const double crest = std::max(crestFront.Y, crestBack.Y);
  const double ground = crestBack.Y - d.UraHd;
  const std::string groundText = "背面地盤の高さ " + Metres(ground) + "（擁壁背面の高さ " +
                                 Metres(crestBack.Y) + " －" + Quoted(hd.name) + " " +
                                 Metres(d.UraHd) + "）";
  for (const InputRange& r : InputRanges()) {
    const std::string_view box = r.box;
    if (box != "imnWatf" && box != "imnWatb" && box != "imnSOILFH") continue;
    if (!r.used(d)) continue;
    const double v = r.get(d);
    if (GreaterTol(v, crest)) {
      Above(r, v, crest, "擁壁天端の高さ（底面から）", out);
    } else if (box != "imnWatb" && groundOnWall && GreaterTol(v, ground)) {
      out.push_back({Kind::kLimit, InputFieldPlace(r) + "（" + Given(v) + "）が" + groundText +
                                       "を超えています。" + Metres(ground) + " 以下にするか、" +
                                       Quoted(hd.name) + "を見直してください。"});
    }
  }
}

// ---- Screen 3 ---------------------------------------------------------------------

void KajyuSettings(const CDocument& d, Problems& out) {
  bool ok = ZeroOrOne(d.nAutoMobile) && ZeroOrOne(d.nGunsyu) && ZeroOrOne(d.nSnow) &&
            ZeroOrOne(d.nTakuchi) && ZeroOrOne(d.nAutoCrash(0)) && ZeroOrOne(d.nAutoCrash(1)) &&
            ZeroOrOne(d.nStone) && ZeroOrOne(d.nWind);
  if (Considered(d.nAutoMobile)) ok = ok && d.nAutoTload >= 0 && d.nAutoTload <= 4;
  if (Considered(d.nSnow)) ok = ok && d.nSnowType >= 0;
  if (Considered(d.nAutoCrash(0)) || Considered(d.nAutoCrash(1)))
    ok = ok && ZeroOrOne(d.nAutoCrashBougo);
  if (!ok) Setting(out, 3);
}

// The cells of the arbitrary-load editor's grid for a load kind, with the
// names its column headings give them.
struct NiniField {
  double CNini::*member;
  const char* name;
  bool height;  // a Y coordinate, measured from the base
};

std::span<const NiniField> NiniFields(int16_t kind) {
  static constexpr NiniField kPoint[] = {{&CNini::X1, "作用位置 X", false},
                                         {&CNini::Y1, "作用位置 Y", true},
                                         {&CNini::P1, "載荷荷重 P", false}};
  static constexpr NiniField kVertical[] = {{&CNini::X1, "作用位置 X1", false},
                                            {&CNini::X2, "作用位置 X2", false},
                                            {&CNini::Y1, "作用位置 Y", true},
                                            {&CNini::P1, "載荷荷重 P1", false},
                                            {&CNini::P2, "載荷荷重 P2", false}};
  static constexpr NiniField kHorizontal[] = {{&CNini::X1, "作用位置 X", false},
                                              {&CNini::Y1, "作用位置 Y1", true},
                                              {&CNini::Y2, "作用位置 Y2", true},
                                              {&CNini::P1, "載荷荷重 P1", false},
                                              {&CNini::P2, "載荷荷重 P2", false}};
  if (kind == 2) return kVertical;
  if (kind == 3) return kHorizontal;
  return kPoint;
}

bool ActsInSomeCase(const CDocument& d, int i) {
  for (int32_t c = 0; c < d.nCase(); ++c) {
    const std::shared_ptr<CKajyuCase> k = d.pCase(c);
    if (k && k->nNini(i) == 1) return true;
  }
  return false;
}

// One cell of a load: entered, finite and within what the grid takes. A
// height below the base is a limit of the wall, not of the box; a
// horizontal strip may reach below the base as long as it reaches above it
// (only that part acts on the wall).
void NiniCell(const CNini& L, const NiniField& f, const std::string& head, Problems& out) {
  const double v = L.*f.member;
  const std::string cell = head + Quoted(f.name);
  const bool intensity = f.member == &CNini::P1 || f.member == &CNini::P2;
  const char* mask = intensity ? "###0.000" : "#0.000";
  const double hi = intensity ? kNiniIntensityMax : kNiniCoordinateMax;
  const double lo = intensity || (f.height && L.nType == 3) ? -hi : 0.0;
  if (!Entered(v)) {
    out.push_back({Kind::kIncomplete, cell + "が入力されていません。"});
  } else if (f.height && L.nType != 3 && v < 0 && v >= -hi) {
    out.push_back({Kind::kLimit, cell + "（" + Given(v) +
                                     "）が擁壁の底面（Y = " + Metres(kNiniBaseY) +
                                     "）より下にあり、荷重が擁壁に作用しません。" +
                                     Metres(kNiniBaseY) + " 以上にしてください。"});
  } else if (!(v >= lo && v <= hi)) {
    out.push_back({Kind::kRange, cell + "（" + InputValueText(v, mask) + "）は " +
                                     InputValueText(lo, mask) + "～" + InputValueText(hi, mask) +
                                     " の範囲で入力してください。"});
  }
}

// A load meant for the toe slab alone is used only where the toe slab is
// checked (a gravity or leaning wall with a toe of width and height), and
// there only when vertical: the check takes no horizontal load.
void ToeSlabOnly(const CDocument& d, const CNini& L, const std::string& head, Problems& out) {
  if ((L.nTarget & 7) != 4) return;  // the toe slab's bit alone
  const char* why = nullptr;
  if (d.bFotCalc() == 0) {
    why = "この擁壁はつま先版を照査しないため";
  } else if (L.nType == 1 || L.nType == 3) {
    why = "つま先版の設計は水平荷重を考慮しないため";
  } else {
    return;
  }
  out.push_back({Kind::kLimit, head + "「考慮する計算」が「つま先版の設計」だけですが、" + why +
                                   "、荷重がどの計算にも使われません。「安定計算」か"
                                   "「たて壁の設計」も選んでください。"});
}

// The user's loads that act in some case: a kind, a calculation that takes
// them and every cell of their kind, lying where they act on the wall.
void NiniLoads(const CDocument& d, Problems& out) {
  for (int i = 0; i < d.nNiniCount(); ++i) {
    const std::shared_ptr<CNini> L = d.pNini(i);
    if (!L || !ActsInSomeCase(d, i)) continue;
    const std::string head = "「荷重条件」の画面の任意荷重 No." + std::to_string(i + 1) +
                             Quoted(L->LoadName.c_str()) + "の";
    if (L->nType < 0 || L->nType > 3) {
      out.push_back({Kind::kIncomplete, head + "「荷重種類」が選択されていません。"});
      continue;
    }
    if ((L->nTarget & 7) == 0)
      out.push_back({Kind::kIncomplete, head + "「考慮する計算」が選択されていません。"});
    ToeSlabOnly(d, *L, head, out);
    const size_t before = out.size();
    for (const NiniField& f : NiniFields(L->nType)) NiniCell(*L, f, head, out);
    if (out.size() != before || L->nType != 3 || std::max(L->Y1, L->Y2) > kNiniBaseY) continue;
    out.push_back({Kind::kLimit, head + "「作用位置 Y1」（" + Given(L->Y1) +
                                     "）と「作用位置 Y2」（" + Given(L->Y2) +
                                     "）がどちらも擁壁の底面（Y = " + Metres(kNiniBaseY) +
                                     "）以下にあり、荷重が擁壁に作用しません。上端を " +
                                     Metres(kNiniBaseY) + " より上にしてください。"});
  }
}

void Cases(const CDocument& d, Problems& out) {
  if (d.nCase() <= 0) {
    out.push_back({Kind::kEmpty, "「荷重条件」の画面に荷重ケースがありません。"});
    return;
  }
  for (int32_t i = 0; i < d.nCase(); ++i) {
    std::string problem = CaseFactorProblem(d, i);
    if (!problem.empty()) out.push_back({Kind::kEmpty, std::move(problem)});
  }
}

}  // namespace

std::vector<InputProblem> InputProblems(const CDocument& d, int screen) {
  Problems out;
  switch (screen) {
    case 0:
      if (!IsKnown(d.Guide()) || !IsKnown(d.EpMethod()) || !IsKnown(d.Back()) ||
          (d.Back() == BackGround::kCut && !ZeroOrOne(d.KiriDoatsu)))
        Setting(out, 0);
      Fields(d, 0, out);
      break;
    case 1:
      KutaiSettings(d, out);
      Fields(d, 1, out);
      ChangePoints(d, out);
      // Relations of the dimensions, once each lies in its box's range.
      if (out.empty()) ToeSlab(d, out);
      if (out.empty()) WallLimits(d, out);
      break;
    case 2:
      if ((d.ChkSlide == 1 && !ZeroOrOne(d.nJyudo)) || !IsKnown(d.Bearing()) ||
          !IsKnown(d.Overturning()))
        Setting(out, 2);
      Fields(d, 2, out);
      break;
    case 3:
      KajyuSettings(d, out);
      Fields(d, 3, out);
      NiniLoads(d, out);
      Cases(d, out);
      break;
    default:
      break;
  }
  return out;
}

int16_t CheckKihon(const CDocument& d) { return Flag(InputProblems(d, 0).empty()); }
int16_t CheckKutai(const CDocument& d) { return Flag(InputProblems(d, 1).empty()); }
int16_t CheckAntei(const CDocument& d) { return Flag(InputProblems(d, 2).empty()); }

int16_t CheckKajyu(CDocument& d) {
  // Whatever the switches: the collision speed is never negative.
  if (d.AutoCrashV < 0) d.AutoCrashV = 0;
  return Flag(InputProblems(d, 3).empty());
}

// ---- Stem check sections -------------------------------------------------------------

namespace {

constexpr double kRootTol = 0.00001;

const char* PartName(const CDocument& d, int16_t part) {
  if (d.Wall() != WallKind::kMixed) return "たて壁";
  return part == 0 ? "上部擁壁" : "下部擁壁";
}

}  // namespace

double StemFrontHeight(const CDocument& doc, int16_t part) {
  const KutaiPoints pts = MakeKutaiOutline(doc, 0).points;
  if (doc.Wall() == WallKind::kMixed && part != 0) return pts[1].Y - pts[0].Y;
  return pts[5].Y - pts[2].Y;
}

bool SectionOutsideStem(const CDocument& doc, int16_t part, double y) {
  if (std::fabs(y) <= kRootTol) return false;
  return LessTol(y, 0) || GreaterEqTol(y, StemFrontHeight(doc, part));
}

std::vector<std::string> SectionsOutsideStem(const CDocument& doc) {
  std::vector<std::string> out;
  const int16_t parts = doc.Wall() == WallKind::kMixed ? 2 : 1;
  for (int16_t part = 0; part < parts; ++part) {
    const double top = StemFrontHeight(doc, part);
    for (int i = 0; i < doc.nWallSecCnt(part); ++i) {
      const double y = doc.WallSecY(part, i);
      if (!SectionOutsideStem(doc, part, y)) continue;
      out.push_back(std::string(PartName(doc, part)) + "の照査位置 " + Given(y) +
                    " は壁の外にあります。照査位置は壁前面の付け根から 0.000 m 以上、" +
                    Metres(top) + " 未満です。");
    }
  }
  return out;
}

int DropSectionsOutsideStem(CDocument& doc) {
  int dropped = 0;
  const int16_t parts = doc.Wall() == WallKind::kMixed ? 2 : 1;
  for (int16_t part = 0; part < parts; ++part) {
    for (int i = doc.nWallSecCnt(part) - 1; i >= 0; --i) {
      if (!SectionOutsideStem(doc, part, doc.WallSecY(part, i))) continue;
      const int n = doc.nWallSecCnt(part);
      for (int k = i; k < n - 1; ++k) doc.SetWallSecY(part, k, doc.WallSecY(part, k + 1));
      doc.SetnWallSecCnt(part, static_cast<int16_t>(n - 1));
      ++dropped;
    }
  }
  return dropped;
}

namespace {

bool IsRefusal(const InputProblem& p) { return p.kind != Kind::kEmpty; }

}  // namespace

std::vector<InputProblem> Refusals(const CDocument& doc) {
  Problems out;
  for (int screen = 0; screen < 4; ++screen) {
    for (InputProblem& p : InputProblems(doc, screen))
      if (IsRefusal(p)) out.push_back(std::move(p));
  }
  return out;
}

std::vector<std::string> ProblemsOfReadDocument(const CDocument& doc) {
  std::vector<std::string> out;
  bool sectionComplete = false;
  for (int screen = 0; screen < 4; ++screen) {
    const Problems problems = InputProblems(doc, screen);
    if (screen == 1) sectionComplete = problems.empty();
    // A screen saved incomplete may well have empty fields or choices not
    // made yet; a value no box takes, or a screen saved complete that is not,
    // came from elsewhere: each such problem is told.
    const bool savedComplete = doc.bInpSt(screen) != 0;
    for (const InputProblem& p : problems) {
      if (savedComplete || p.kind == Kind::kRange || p.kind == Kind::kLimit) out.push_back(p.text);
    }
  }
  // Sections are measured on a wall that is all there.
  if (sectionComplete) {
    for (std::string& s : SectionsOutsideStem(doc)) out.push_back(std::move(s));
  }
  return out;
}

std::array<bool, 6> OpenScreens(const CDocument& doc) {
  std::array<bool, 6> open{};
  open[0] = true;
  for (int i = 1; i < 6; ++i) open[i] = open[i - 1] && doc.bInpSt(i - 1) != 0;
  return open;
}

bool UsableEaDivisor(double n) { return n == 0 || (IsReportNumber(n) && n >= kLeastEaDivisor); }

std::string CaseFactorProblem(const CDocument& d, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = i >= 0 && i < d.nCase() ? d.pCase(i) : nullptr;
  if (!k) return "";
  const std::string head = "荷重ケース" + std::to_string(i + 1) + "「" + k->CaseName + "」の";
  auto usable = [](double v) { return std::isfinite(v) && !IsNullValue(v) && v > 0; };
  const bool eccentricity = d.Overturning() == OverturningCheck::kEccentricity ||
                            d.Overturning() == OverturningCheck::kBoth;
  if (eccentricity && !(std::isfinite(k->Ea) && !IsNullValue(k->Ea) && k->Ea >= 0))
    return head + "許容偏心量 B/n の n が入力されていないか、負の値です。";
  const char* factor = nullptr;
  if (d.Overturning() == OverturningCheck::kSafetyFactor && !usable(k->FsTentou)) {
    factor = "転倒安全率";
  } else if (d.ChkSlide == 1 && !usable(k->FsKatsudou)) {
    factor = "滑動安全率";
  } else if (d.Guide() == Guideline::kRoadEarthworks &&
             d.Bearing() == BearingInput::kAllowableEntered && !usable(k->QaPremium)) {
    factor = "許容支持力度割増";
  }
  if (factor == nullptr) return "";
  return head + factor + "が入力されていないか、0 以下です。";
}

int16_t DataState(CDocument& doc, int No, IScreenHost* host) {
  doc.SetbInpSt(0, CheckKihon(doc));
  doc.SetbInpSt(1, CheckKutai(doc));
  doc.SetbInpSt(2, CheckAntei(doc));
  doc.SetbInpSt(3, CheckKajyu(doc));
  if (host) host->UpdateCommandState();
  return doc.bInpSt(No);
}

}  // namespace norva
