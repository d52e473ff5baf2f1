// Completeness checks of the four input screens.
#include "document/data_state.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "document/ant_res.h"
#include "document/back_face.h"
#include "document/cut_face.h"
#include "document/def_premium.h"
#include "document/document.h"
#include "document/input_offers.h"
#include "document/input_ranges.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/services.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

using namespace input_offers;

void WallLimitsOf(const CDocument& d, Problems& out, Mends mends);

bool Entered(double v) { return !IsNullValue(v); }

template <typename T>
bool ZeroOrOne(T v) {
  return v == 0 || v == 1;
}

int16_t Flag(bool ok) { return ok ? int16_t{-1} : int16_t{0}; }

// A coded setting that is not one of the screen's choices.
void Setting(Problems& out, int screen) {
  out.push_back({Kind::kSetting,
                 Quoted(InputScreenName(screen)) + "の画面に選択されていない項目があります。"});
}

// The value with the decimals that show it beyond the end of the range it passes.
std::string RangeText(const InputRange& r, double v) {
  return InputFieldPlace(r) + "（" +
         WithUnit(InputValueText(v, r.mask, v < r.lo ? r.lo : r.hi), r.unit) + "）は " +
         InputValueText(r.lo, r.mask) + "～" + WithUnit(InputValueText(r.hi, r.mask), r.unit) +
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

// ---- Screen 1 ---------------------------------------------------------------------

void KutaiSettings(const CDocument& d, Problems& out) {
  const WallKind type = d.Wall();
  bool ok = IsKnown(type);
  if (StandsOnBlockFooting(type)) ok = ok && ZeroOrOne(d.nBlkSetup) && ZeroOrOne(d.nBlkFound);
  if (BaseMayIncline(d)) ok = ok && IsKnown(d.Base());
  // The key is also tested when a key is chosen on an inclined base: the
  // calculation then still takes the key's dimensions.
  const bool keyTested =
      MayHaveShearKey(type) && (d.Base() != BaseSlope::kInclined || d.Tokki != 0);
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

// A limit set against a value beyond it, with the decimals that show it so.
std::string Limit(double limit, double v) {
  return FormatPattern(limit, DecimalPattern(DecimalsApart(v, limit, 3))) + " m";
}

// The value on the boxes' 0.001 grid nearest a limit that a value may pass by
// 0.00001 m: the highest not above it, the lowest not below it.
double AtMost(double limit) {
  double k = std::floor((limit + kTol) * 1000);
  while (GreaterTol(k / 1000, limit)) --k;
  return k / 1000 + 0.0;
}
double AtLeast(double limit) {
  double k = std::ceil((limit - kTol) * 1000);
  while (LessTol(k / 1000, limit)) ++k;
  return k / 1000 + 0.0;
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

// An angle as the messages print it.
std::string Degrees(double v) { return FormatPattern(v, "#0.00") + "°"; }

// The name of a face in the messages, with its angle's symbol.
const char* FaceName(BackFacePart part) {
  switch (part) {
    case BackFacePart::kWall:
      return "壁背面の傾き α";
    case BackFacePart::kLower:
      return "下部擁壁の背面の傾き α2";
    case BackFacePart::kUpper:
      return "上部擁壁の背面の傾き α1";
  }
  return "";
}

// Why the back face leaves the state no earth pressure: the angles whose sum
// reaches 90°, as printed; a lower wall's face without height (its taper as
// high as the wall) lies flat.
std::string FaceTooSteep(const BackFace& f, const BackFaceBound& b) {
  const char* what = b.coulomb ? "土圧係数が求まりません。" : "試行くさびの土圧が求まりません。";
  if (!f.alpha) {
    return "下部擁壁の背面に高さがなく（" + Quoted(Row("imnCongouSize", 10).name) + "が" +
           Quoted(Row("imnCongouSize", 5).name) + "以上）、" + what;
  }
  std::string text = std::string(FaceName(f.part)) + "（" + Degrees(*f.alpha) + "）と、" +
                     (b.state == 0 ? "常時" : "地震時") + "の壁面摩擦角 δ（" +
                     (b.deltaIsPhi ? "背面の勾配 i が φ を超えるため φ と同じ " : "") +
                     Degrees(b.delta) + "）";
  if (b.theta != 0) text += "、地震合成角 θ（" + Degrees(b.theta) + "）";
  return text + "の和が 90° 以上になり、" + what;
}

// The faces of outline p that leave a state the cases take no earth
// pressure, with the bound each passes: α + δ + θ ≥ 90°, or a mixed wall's
// lower face without height. Empty while an angle is not entered.
std::vector<std::pair<BackFace, BackFaceBound>> FacesTooSteep(const CDocument& d,
                                                              const KutaiOutline& p) {
  std::vector<std::pair<BackFace, BackFaceBound>> out;
  for (const BackFace& f : BackFacesOf(d, p)) {
    const std::optional<BackFaceBound> bound = BackFaceBoundOf(d, f.method);
    if (!bound) continue;
    const bool flat = !f.alpha && f.part == BackFacePart::kLower;
    if (flat || (f.alpha && *f.alpha >= bound->Steepest())) out.push_back({f, *bound});
  }
  return out;
}

// How far a mixed wall's upper wall's back foot (its front foot
// lies on the lower wall's top) lies below the lower wall's base, which an
// inclined base raises towards the toe; negative above it.
double UpperFootDepth(const KutaiOutline& p) {
  using enum OutlineRole;
  const DPoint toe = p.At(kToe);
  const DPoint heel = p.At(kHeel);
  const DPoint foot = p.At(kBackFoot);
  const double B = heel.X - toe.X;
  const double x = std::clamp(foot.X - toe.X, 0.0, std::max(B, 0.0));
  const double base = B > 0 ? heel.Y + (toe.Y - heel.Y) * (1 - x / B) : heel.Y;
  return base - foot.Y;
}

// The key of a face's refusal without mends: the face and its angle, the
// bound it passes.
std::string FaceKey(const BackFace& f, const BackFaceBound& b) {
  // A face without height lies flat: α 90°.
  return Key("face " + std::to_string(static_cast<int>(f.part)),
             f.alpha.value_or(90) - b.Steepest(),
             (f.alpha ? Exact(*f.alpha) : std::string("flat")) + " " + Exact(b.Steepest()));
}

}  // namespace

// Why the base may not rise to `h` although the wall would still stand on
// it: the back face it lays down, the upper wall's foot it leaves below the
// base, or a user's load it leaves below the base; "" for any other reason.
std::string input_offers::KeisyaBreaks(const CDocument& d, double h) {
  const KutaiOutline p = MakeKutaiOutlineWithKeisya(d, h);
  const auto faces = FacesTooSteep(d, p);
  if (!faces.empty()) {
    return Given(h) + " では、底面の傾斜で壁背面が寝て、" +
           FaceTooSteep(faces.front().first, faces.front().second);
  }
  if (IsMixed(d.Wall()) && GreaterTol(UpperFootDepth(p), 0)) {
    return Given(h) + " では、上部擁壁の背面下端が擁壁の底面より下になり、この擁壁は造れません。";
  }
  CDocument c;
  c.Copy(d);
  Row("imnKeisya", d.WallType()).set(c, h);
  // The rise lays the load below the base, whether or not a higher one did.
  std::vector<LoadUnder> loads = RaisedLoads(d, c);
  if (loads.empty()) return "";
  loads.front().already = false;
  return Given(h) + " では、" + loads.front().Text();
}

namespace {

// The base rises below the part of the wall standing on it; the value the
// message offers also passes every other rule (the back face the rise lays
// down, the upper wall it leaves below the base).
void InclinedBase(const CDocument& d, Problems& out, Mends mends) {
  const InputRange& r = Row("imnKeisya", d.WallType());
  if (!r.used(d)) return;
  const KeisyaLimit limit = KeisyaLimitOf(d);
  if (!GreaterEqTol(d.KeisyaH, limit.height)) return;
  const std::string head = InputFieldPlace(r) + "（" + Given(d.KeisyaH, limit.height) +
                           "）が、底面を傾けられる高さ " + Limit(limit.height, d.KeisyaH) + "（" +
                           limit.fields + "）以上です。";
  const std::string key = Key("keisya", d.KeisyaH - limit.height, Exact(d.KeisyaH));
  if (mends == Mends::kNone) {
    out.push_back({Kind::kLimit, key});
    return;
  }
  const std::unique_ptr<CDocument> told = WithOffers(d, out);
  std::optional<double> value = MendingValue(*told, r, limit.height, r.lo, key);
  std::vector<InputOffer> offers;
  if (value && !WayMends(d, std::vector<InputOffer>{{&r, *value}}, key, true)) {
    // Rather a value that mends it alone, as long as it also mends it with
    // the values offered before; else those it needs are told with it.
    const std::optional<double> alone = MendingValue(d, r, limit.height, r.lo, key, true);
    if (alone && WayMends(*told, std::vector<InputOffer>{{&r, *alone}}, key, false))
      value = alone;
    else
      offers = Needs(d, *told, out, {{&r, *value}}, key);
  }
  const std::string needs = offers.empty() ? "" : NeedsText(d, offers) + Quoted(r.name) + "を ";
  if (value) offers.push_back({&r, *value});
  // Not the highest value below the height as printed: another rule binds
  // first, or the height is off the boxes' grid.
  if (value && (!needs.empty() || GreaterTol(limit.height - *value, 0.001 + 1e-6) ||
                Metres(limit.height) != Metres(*value + 0.001))) {
    out.push_back(
        {Kind::kLimit,
         head + needs + Metres(*value) + " 以下にしてください。" + KeisyaBreaks(d, *value + 0.001),
         std::move(offers)});
    return;
  }
  out.push_back(
      {Kind::kLimit, head + Metres(limit.height) + " 未満にしてください。", std::move(offers)});
}

// The boxes a message names: by their rows in the input ranges.
struct Box {
  const char* box;
  int index;
};

std::string BoxNames(const CDocument& d, std::span<const Box> boxes) {
  std::string text;
  for (const Box& x : boxes) {
    const InputRange& r = Row(x.box, x.index);
    if (r.used(d)) text += Quoted(r.name);
  }
  return text;
}

// A depth below the base, printed with as many decimals as show it is one.
std::string Depth(double v) {
  return FormatPattern(v, DecimalPattern(DecimalsApart(v, 0, 3))) + " m";
}

// A refusal told by its text `head` and the values `ways` offer, or, where
// no way mends it, the boxes `names` to look at again.
void RefuseWithMends(const CDocument& d, std::span<const MendWay> ways, const std::string& key,
                     const std::string& head, const std::string& names, Problems& out) {
  Mend m = MendText(d, out, ways, key);
  out.push_back({Kind::kLimit, head + (m.text.empty() ? names + "を見直してください。" : m.text),
                 std::move(m.offers)});
}

// The upper wall of a mixed wall stands on the lower wall: the lowest point
// of its base, its back foot, lies on or above the lower wall's base. A
// lower taper lifts the foot (and steepens the lower wall's back), as does
// thinner backfill concrete.
void UpperWallFoot(const CDocument& d, const KutaiOutline& p, Problems& out, Mends mends) {
  const double depth = UpperFootDepth(p);
  if (!GreaterTol(depth, 0)) return;
  const std::string key = Key("upper foot", depth, Exact(depth));
  if (mends == Mends::kNone) {
    out.push_back({Kind::kLimit, key});
    return;
  }
  static constexpr MendWay kWays[] = {{"imnCongouSize", 10, false}, {"imnCongouSize", 3, false}};
  static constexpr Box kBoxes[] = {
      {"imnCongouSize", 5}, {"imnCongouSize", 10}, {"imnCongouSize", 8}, {"imnCongouSize", 9},
      {"imnCongouSize", 1}, {"imnCongouSize", 3},  {"imnCongouSize", 4}, {"imnKeisya", 3},
      {"imnCongouSize", 6}, {"imnCongouSize", 7}};
  RefuseWithMends(d, kWays, key,
                  "「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より " +
                      Depth(depth) + " 下にあり、この擁壁は造れません。",
                  BoxNames(d, kBoxes), out);
}

// A term of a sum printed with `decimals`: with as few of them, down to the
// box's three, as print it alike.
std::string Addend(double v, int decimals) {
  const std::string full = FormatPattern(v, DecimalPattern(decimals));
  int k = 3;
  while (k < decimals && std::strtod(FormatPattern(v, DecimalPattern(k)).c_str(), nullptr) !=
                             std::strtod(full.c_str(), nullptr))
    ++k;
  return FormatPattern(v, DecimalPattern(k)) + " m";
}

// The width B of the base of a wall with outline p: toe to heel.
double BaseWidth(const KutaiOutline& p) {
  return p.At(OutlineRole::kHeel).X - p.At(OutlineRole::kToe).X;
}

// A key wider than the base, which no one box brings under it (a leaning
// wall's base widens only until its back B4 is 0): the key as wide as the
// base takes with its front at the least Xt, and that front, set together,
// on the wall with the values offered `before` (and those of them the two
// need to mend it, set first). Empty where the key is no wider than the
// base there, or where those do not mend it. That the key is wider than the
// base B by itself is told where the base has width.
Mend KeyWiderThanBase(const CDocument& d, const Problems& before, const InputRange& at,
                      const InputRange& width, double B, const std::string& key) {
  const std::unique_ptr<CDocument> told = WithOffers(d, before);
  const double base = BaseWidth(MakeKutaiOutline(*told, 0));
  if (!GreaterTol(d.TokB, base)) return {};
  const double widest = AtMost(base - at.lo);
  if (widest < width.lo) return {};
  CDocument w;
  w.Copy(*told);
  width.set(w, widest);
  const std::optional<double> front = MendingValue(w, at, d.TokX, at.lo, key);
  if (!front) return {};
  const std::vector<InputOffer> narrower = {{&width, widest, true}, {&at, *front}};
  std::vector<InputOffer> offers = Needs(d, *told, before, narrower, key);
  std::string text = NeedsText(d, offers);
  offers.insert(offers.end(), narrower.begin(), narrower.end());
  if (GreaterTol(B, 0) && GreaterTol(d.TokB, B)) {
    text = Quoted(width.name) + "（" + Given(d.TokB, B) + "）だけで底面幅 " + Limit(B, d.TokB) +
           " を超えています。" + text;
  }
  return {text + Quoted(width.name) + "を " + Metres(widest) + " 以下にし、" + Quoted(at.name) +
              "を " + Metres(*front) + " 以下にしてください。",
          std::move(offers)};
}

// A shear key lies under the base: from Xt to Xt + Bt, within the width B.
// The sum and the width print with as many decimals as show the one beyond
// the other; the values offered bring the key's front or its width in, or
// widen the base, or where none does, narrow a key wider than the base
// together with its front, or else the sum is told.
void ShearKeyWithinBase(const CDocument& d, const KutaiOutline& p, Problems& out, Mends mends) {
  if (!MayHaveShearKey(d.Wall())) return;
  const int t = d.WallType();
  const InputRange& at = Row("imnTokkiSize", 3 * (t - 1));
  const InputRange& width = Row("imnTokkiSize", 3 * (t - 1) + 1);
  if (!at.used(d)) return;
  const double B = BaseWidth(p);
  const double end = d.TokX + d.TokB;
  if (!GreaterTol(end, B)) return;
  const std::string key = Key("key", end - B, Exact(end) + " " + Exact(B));
  if (mends == Mends::kNone) {
    out.push_back({Kind::kLimit, key});
    return;
  }
  const int decimals = DecimalsApart(end, B, 3);
  const std::string pattern = DecimalPattern(decimals);
  std::string head = InputFieldPlace(at) + "（" + Addend(d.TokX, decimals) + "）と" +
                     Quoted(width.name) + "（" + Addend(d.TokB, decimals) + "）";
  // A base without width (a leaning wall's back beyond its front, which is
  // told first) has no width to print.
  const bool width0 = !GreaterTol(B, 0);
  head += width0 ? kKeyOnBase.noWidth
                 : "の和 " + FormatPattern(end, pattern) + " m が底面幅 " +
                       FormatPattern(B, pattern) + " m を超え、突起が底面の外に出ます。";
  // A wider base takes the key in too: the base width, or a narrower back
  // of a leaning wall.
  MendWay base{"imnGrwSize", 1, true};
  switch (d.Wall()) {
    case WallKind::kLeaning:
      base = {"imnMtwSize", 6, false};
      break;
    case WallKind::kMixed:
      base = {"imnCongouSize", 6, true};
      break;
    case WallKind::kGravity:
    case WallKind::kBlockMasonry:
      break;
  }
  const MendWay ways[] = {{at.box, at.index, false}, {width.box, width.index, false}, base};
  Mend m = MendText(d, out, ways, key);
  if (m.text.empty()) m = KeyWiderThanBase(d, out, at, width, B, key);
  const std::string sum = width0 ? Quoted(Row(base.box, base.index).name) + "を見直してください。"
                                 : "和を " + Metres(AtMost(B)) + " 以下にしてください。";
  out.push_back({Kind::kLimit, head + (m.text.empty() ? sum : m.text), std::move(m.offers)});
}

// A table for each face: a gravity, a leaning and a block wall's, a mixed
// wall's lower and upper.
template <typename T>
struct FaceTables {
  std::span<const T> gravity, leaning, block, lower, upper;
};

// The table of face `part` of the wall d.
template <typename T>
std::span<const T> ForFace(const CDocument& d, BackFacePart part, const FaceTables<T>& t) {
  if (part == BackFacePart::kLower) return t.lower;
  if (part == BackFacePart::kUpper) return t.upper;
  switch (d.Wall()) {
    case WallKind::kGravity:
      return t.gravity;
    case WallKind::kLeaning:
      return t.leaning;
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      break;
  }
  return t.block;
}

// The boxes that set a back face (on the section screen's 躯体 tab).
std::span<const Box> FaceBoxes(const CDocument& d, BackFacePart part) {
  static constexpr Box kGravity[] = {{"imnGrwSize", 0}, {"imnGrwSize", 1}, {"imnGrwSize", 2},
                                     {"imnGrwSize", 3}, {"imnGrwSize", 4}, {"imnGrwSize", 5}};
  static constexpr Box kLeaning[] = {{"imnMtwSize", 0}, {"imnMtwSize", 2}, {"imnMtwSize", 6}};
  static constexpr Box kBlock[] = {{"imnBlockSize", 0}, {"imnBlockSize", 1}, {"imnBlockSize", 2},
                                   {"imnBlockSize", 3}, {"imnBlockSize", 4}, {"imnFoundSize", 0},
                                   {"imnFoundSize", 1}, {"imnFoundSize", 2}, {"imnFoundSize", 3}};
  static constexpr Box kLower[] = {{"imnCongouSize", 5},
                                   {"imnCongouSize", 10},
                                   {"imnCongouSize", 6},
                                   {"imnCongouSize", 7},
                                   {"imnCongouSize", 8}};
  static constexpr Box kUpper[] = {
      {"imnCongouSize", 0}, {"imnCongouSize", 1},  {"imnCongouSize", 2}, {"imnCongouSize", 3},
      {"imnCongouSize", 4}, {"imnCongouSize", 10}, {"imnCongouSize", 8}, {"imnCongouSize", 9}};
  return ForFace<Box>(d, part, {kGravity, kLeaning, kBlock, kLower, kUpper});
}

// The boxes that set a back face and its angles, for a face no box value
// found mends.
std::string FaceFields(const CDocument& d, const BackFace& f, const BackFaceBound& b) {
  std::string text = BoxNames(d, FaceBoxes(d, f.part));
  const InputRange& keisya = Row("imnKeisya", d.WallType());
  if (f.part == BackFacePart::kWall && keisya.used(d)) text += Quoted(keisya.name);
  if (b.deltaIsPhi) {
    text += "、" + InputFieldPlace(Row("imnFai", -1)) + "、" + InputFieldPlace(Row("imnNoriN", -1));
  } else {
    text += "、" + InputFieldPlace(Row("imnDelt", b.state));
  }
  if (b.theta != 0) text += "、" + InputFieldPlace(Row("imnKh", 1));
  return text;
}

// The boxes whose values bring a gravity, leaning or block wall's back face
// within the rule: a wider crest or a narrower base (gravity), thinner
// backfill concrete at the foot or thicker at the crest (block), a narrower
// back (leaning).
std::span<const MendWay> WallFaceWays(WallKind wall) {
  static constexpr MendWay kGravity[] = {{"imnGrwSize", 3, true}, {"imnGrwSize", 1, false}};
  static constexpr MendWay kBlock[] = {{"imnBlockSize", 3, false}, {"imnBlockSize", 2, true}};
  static constexpr MendWay kLeaning[] = {{"imnMtwSize", 6, false}};
  switch (wall) {
    case WallKind::kGravity:
      return kGravity;
    case WallKind::kLeaning:
      return kLeaning;
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      return kBlock;
  }
  return kBlock;
}

// A face of a gravity, leaning or block wall. Where the inclined base alone
// tilts it too far (it would not at a level base), the base's rise is
// refused with the highest the box takes that does not; otherwise the values
// of the boxes that bring it within the rule are offered, or where none does,
// the boxes that set the face and its angles are named.
void WallFaceRefusal(const CDocument& d, const BackFace& f, const BackFaceBound& b, Problems& out) {
  const std::string why = FaceTooSteep(f, b);
  if (const std::optional<double> rise = KeisyaWhereFaceReaches(d, b.Steepest())) {
    const InputRange& r = Row("imnKeisya", d.WallType());
    // The highest value the box takes below the rise the face reaches.
    const double highest = std::ceil(*rise * 1000) / 1000 - 0.001;
    const std::string head = InputFieldPlace(r) + "（" + Given(d.KeisyaH, highest) +
                             "）では、底面の傾斜で壁背面が寝て、" + why;
    if (highest < r.lo) {
      out.push_back({Kind::kLimit, head + "底面を水平にしてください。"});
    } else {
      out.push_back(
          {Kind::kLimit, head + Metres(highest) + " 以下にしてください。", {{&r, highest}}});
    }
    return;
  }
  RefuseWithMends(d, WallFaceWays(d.Wall()), FaceKey(f, b),
                  "「形状寸法」の画面「躯体」タブ: " + why, FaceFields(d, f, b), out);
}

// A face of a mixed wall, with the values that bring it within the rule:
// a lower taper or a higher lower wall steepens the lower wall's back, thinner
// backfill concrete at its foot the upper wall's.
void MixedFaceRefusal(const CDocument& d, const BackFace& f, const BackFaceBound& b,
                      Problems& out) {
  static constexpr MendWay kLower[] = {{"imnCongouSize", 10, false}, {"imnCongouSize", 5, true}};
  static constexpr MendWay kUpper[] = {{"imnCongouSize", 3, false}};
  const bool lower = f.part == BackFacePart::kLower;
  RefuseWithMends(d, lower ? std::span<const MendWay>(kLower) : std::span<const MendWay>(kUpper),
                  FaceKey(f, b), "「形状寸法」の画面「躯体」タブ: " + FaceTooSteep(f, b),
                  FaceFields(d, f, b), out);
}

// Why the trial wedge has no slip plane to try on a face: the line that
// bounds its planes from above, cut to the whole degree, below φ − θ.
std::string NoPlaneText(const KutaiOutline& p, const FaceWithoutPlane& w) {
  std::string text = "「形状寸法」の画面「躯体」タブ: ";
  if (w.cornerBinds) {
    const DPoint upperFoot = p.At(OutlineRole::kBackFoot);
    const bool foot = std::fabs(w.cornerPoint.X - upperFoot.X) < 1e-9 &&
                      std::fabs(w.cornerPoint.Y - upperFoot.Y) < 1e-9;
    text += std::string("下部擁壁のかかとから") + (foot ? "上部擁壁の背面下端" : "上部擁壁の背面") +
            "への傾き（" + Degrees(w.corner) + "）では、これより急なすべり面が擁壁を切るため、";
  } else {
    text += std::string(FaceName(w.face.part)) + "（" + Degrees(*w.face.alpha) + "）では、";
  }
  const std::string flattest = std::string(w.state == 0 ? "常時" : "地震時") + "の下限 " +
                               (w.state == 0 ? "φ" : "φ－θ") + "（" + Degrees(w.flattest) +
                               "）より小さく、";
  if (w.face.method == EarthPressureMethod::kCoulomb) {
    return text + "すべり面の上限 90°＋α（" + Degrees(w.steepest) + "）が" + flattest +
           "土くさびが成り立ちません。";
  }
  return text + "試行くさびのすべり角の上限 " + FormatPattern(w.steepest, "0") + "°（" +
         (w.cornerBinds ? "この傾きを" : "90°＋α を") + "整数に切り捨てた角度）が" + flattest +
         "試すすべり面がありません。";
}

// The boxes whose values give the trial wedge planes to try: a back face
// overhanging the heel brought back (a wider base, a narrower crest or
// front; a narrower back; thinner backfill concrete at the crest: thicker at
// the foot would stand it behind the footing; a block wall's footing lower
// at its back, which lowers the face's foot), and a mixed wall's upper wall
// whose back foot stands low behind the heel lifted or brought forward (a
// lower taper, thinner backfill concrete, a wider base).
std::span<const MendWay> NoPlaneWays(const CDocument& d, BackFacePart part) {
  static constexpr MendWay kGravity[] = {
      {"imnGrwSize", 1, true}, {"imnGrwSize", 3, false}, {"imnGrwSize", 2, false}};
  static constexpr MendWay kLeaning[] = {{"imnMtwSize", 6, false}, {"imnMtwSize", 0, true}};
  static constexpr MendWay kBlock[] = {{"imnBlockSize", 2, false}, {"imnFoundSize", 3, false}};
  static constexpr MendWay kLower[] = {
      {"imnCongouSize", 10, false}, {"imnCongouSize", 3, false}, {"imnCongouSize", 6, true}};
  return ForFace<MendWay>(d, part, {kGravity, kLeaning, kBlock, kLower, {}});
}

// Every face the trial wedge pushes on leaves it planes to try. A mixed
// wall's upper wall whose foot stands below the base is refused for that.
void SlipPlanes(const CDocument& d, const KutaiOutline& p, Problems& out, Mends mends) {
  for (const FaceWithoutPlane& w : FacesWithoutPlane(d, p)) {
    if (w.face.part == BackFacePart::kLower && GreaterTol(UpperFootDepth(p), 0)) continue;
    const std::string key =
        Key("planes " + std::to_string(static_cast<int>(w.face.part)), w.flattest - w.steepest,
            Exact(w.steepest) + " " + Exact(w.flattest) + " " + Exact(w.corner));
    if (mends == Mends::kNone) {
      out.push_back({Kind::kLimit, key});
      continue;
    }
    std::string names =
        BoxNames(d, FaceBoxes(d, w.face.part)) + "、" + InputFieldPlace(Row("imnFai", -1));
    if (w.state != 0) names += "、" + InputFieldPlace(Row("imnKh", 1));
    RefuseWithMends(d, NoPlaneWays(d, w.face.part), key, NoPlaneText(p, w), names, out);
  }
}

// Every face the earth pressure pushes on leaves every state the cases take
// an earth pressure (α + δ + θ < 90°), and the trial wedge planes to try.
void BackFacePressure(const CDocument& d, const KutaiOutline& p, Problems& out, Mends mends) {
  for (const auto& [face, bound] : FacesTooSteep(d, p)) {
    if (mends == Mends::kNone) {
      out.push_back({Kind::kLimit, FaceKey(face, bound)});
    } else if (face.part == BackFacePart::kWall) {
      WallFaceRefusal(d, face, bound, out);
    } else {
      MixedFaceRefusal(d, face, bound, out);
    }
  }
  SlipPlanes(d, p, out, mends);
}

// A leaning wall stands on a base of some width, its back foot no lower than
// the base, and its body has a thickness where the wall leaves the toe slab
// (its front foot): otherwise the outline folds over itself. Each is told with the
// values that mend it and leave the others: a narrower back, a lower back
// foot or a higher toe slab.
void LeaningWallLimits(const CDocument& d, const KutaiOutline& p, Problems& out, Mends mends) {
  if (d.Wall() != WallKind::kLeaning) return;
  const InputRange& b4 = Row("imnMtwSize", 6);
  const InputRange& h3 = Row("imnMtwSize", 2);
  using enum OutlineRole;
  const DPoint toe = p.At(kToe), heel = p.At(kHeel);
  const DPoint front = p.At(kFrontFoot);
  const DPoint foot = p.At(kBackFoot);
  const DPoint crest = p.At(kCrestBack);
  // The back face at the height of the front foot, against the front foot:
  // B2 + B3 − B4·H1/(H1 + H3).
  const double rise = crest.Y - foot.Y;
  const double back = foot.X + (crest.X - foot.X) * (front.Y - foot.Y) / rise;
  const bool noBase = !GreaterTol(heel.X, toe.X);
  const bool footBelow = LessTol(foot.Y, heel.Y);
  const bool folds = rise > 0 && !GreaterTol(back, front.X);
  const std::string baseKey = Key("leaning base", toe.X - heel.X, Exact(heel.X - toe.X));
  const std::string footKey = Key("leaning foot", heel.Y - foot.Y, Exact(heel.Y - foot.Y));
  const std::string foldKey = Key("leaning fold", front.X - back, Exact(back - front.X));
  if (mends == Mends::kNone) {
    for (const auto& [refused, key] :
         {std::pair{noBase, &baseKey}, std::pair{footBelow, &footKey}, std::pair{folds, &foldKey}})
      if (refused) out.push_back({Kind::kLimit, *key});
    return;
  }
  if (noBase) {
    const double width = d.MtwB1 + d.MtwB2 + d.MtwB3;
    static constexpr MendWay kWays[] = {{"imnMtwSize", 6, false}};
    RefuseBelow(d, kWays, baseKey, b4,
                InputFieldPlace(b4) + "（" + Given(d.MtwB4) + "）が" +
                    Quoted(Row("imnMtwSize", 3).name) + "＋" + Quoted(Row("imnMtwSize", 4).name) +
                    "＋" + Quoted(Row("imnMtwSize", 5).name) + "の " + Metres(width) +
                    " 以上で、擁壁の底面に幅がありません。",
                width, Metres(width) + " より小さくしてください。", out);
  }
  if (footBelow) {
    const double most = AtMost(d.MtwH3 - (heel.Y - foot.Y));
    static constexpr MendWay kWays[] = {{"imnMtwSize", 2, false}, {"imnMtwSize", 1, true}};
    Mend m = MendText(d, out, kWays, footKey, &h3);
    out.push_back({Kind::kLimit,
                   InputFieldPlace(h3) + "（" + Given(d.MtwH3, most) +
                       "）では壁の背面下端が擁壁の底面より下になります。" +
                       (m.text.empty() ? Metres(most) + " 以下にしてください。" : m.text),
                   std::move(m.offers)});
  }
  if (folds) {
    const double most = (d.MtwB2 + d.MtwB3) * rise / (crest.Y - front.Y);
    static constexpr MendWay kWays[] = {{"imnMtwSize", 6, false}, {"imnMtwSize", 2, true}};
    RefuseBelow(d, kWays, foldKey, b4,
                InputFieldPlace(b4) + "（" + Given(d.MtwB4, most) +
                    "）では壁の背面が底版の上面の高さで前面より前に出て、壁に厚さがありません。",
                most, Metres(most) + " より小さくしてください。", out);
  }
}

// A wall's toe slab (bFotCalc): the box of its length, the width of the base
// under it, the boxes whose values bring the heel behind its end and, where
// none does, what to do. A gravity wall's slab is shortened or its base
// widened; a leaning wall's base (B1 + B2 + B3 - B4) grows with its slab, so
// only a narrower back brings the heel behind the slab's end.
struct ToeSlabLength {
  const InputRange* length;
  double base;
  std::span<const MendWay> ways;
  std::string otherwise;
};
std::optional<ToeSlabLength> ToeSlabOf(const CDocument& d) {
  if (d.bFotCalc() == 0) return std::nullopt;
  switch (d.Wall()) {
    case WallKind::kGravity: {
      static constexpr MendWay kWays[] = {{"imnGrwSize", 4, false}, {"imnGrwSize", 1, true}};
      return ToeSlabLength{&Row("imnGrwSize", 4), d.GrwB, kWays,
                           Metres(d.GrwB) + " より小さくしてください。"};
    }
    case WallKind::kLeaning: {
      static constexpr MendWay kWays[] = {{"imnMtwSize", 6, false}};
      static constexpr Box kBoxes[] = {
          {"imnMtwSize", 3}, {"imnMtwSize", 4}, {"imnMtwSize", 5}, {"imnMtwSize", 6}};
      return ToeSlabLength{&Row("imnMtwSize", 3), d.MtwB1 + d.MtwB2 + d.MtwB3 - d.MtwB4, kWays,
                           BoxNames(d, kBoxes) + "を見直してください。"};
    }
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      break;
  }
  return std::nullopt;
}

// A toe slab ends in front of the heel: the wall stands on the base behind
// it, and the slab's reaction and section lie within the base.
void ToeSlabWithinBase(const CDocument& d, Problems& out, Mends mends) {
  const std::optional<ToeSlabLength> t = ToeSlabOf(d);
  if (!t) return;
  const double slab = t->length->get(d), B = t->base;
  if (GreaterTol(B, slab)) return;
  const std::string key = Key("toe slab", slab - B, Exact(slab) + " " + Exact(B));
  if (mends == Mends::kNone) {
    out.push_back({Kind::kLimit, key});
    return;
  }
  // A leaning wall's base without width (told first) has no width to print.
  const std::string head =
      InputFieldPlace(*t->length) + "（" + Given(slab, B) + "）" +
      (GreaterTol(B, 0) ? "が底面幅 " + Limit(B, slab) + " 以上で、つま先版が底面に収まりません。"
                        : std::string(kToeOnBase.noWidth));
  RefuseBelow(d, t->ways, key, *t->length, head, B, t->otherwise, out);
}

// The highest a level of box r may stand on the wall d: the crest, and for
// the front soil and water the ground behind the wall (for the front water
// the back water where that stands higher), whichever is lower. Which of the
// two binds, and the ground. crestFront, crestBack: the ends of its crest,
// where the caller has the outline already.
struct LevelLimit {
  double limit = 0;
  bool crest = true;
  bool water = false;  // the back water binds
  double ground = 0;
  bool groundBelowBase = false;  // the crest stands in for the ground
};
LevelLimit LevelLimitOf(const CDocument& d, const InputRange& r, const DPoint& crestFront,
                        const DPoint& crestBack) {
  LevelLimit l{.limit = std::max(crestFront.Y, crestBack.Y), .ground = crestBack.Y - d.UraHd};
  if (std::string_view(r.box) == "imnWatb") return l;
  // The back ground starts UraHd below the back end of the crest; below the
  // base (y = 0) no face of the wall is left for it to press on.
  l.groundBelowBase = GreaterTol(d.UraHd, crestBack.Y);
  if (l.groundBelowBase) return l;
  const bool water = std::string_view(r.box) == "imnWatf" && GreaterTol(d.WatBH(r.index), l.ground);
  const double behind = water ? d.WatBH(r.index) : l.ground;
  if (behind < l.limit) l = {.limit = behind, .crest = false, .water = water, .ground = l.ground};
  return l;
}
LevelLimit LevelLimitOf(const CDocument& d, const InputRange& r) {
  const KutaiOutline o = MakeKutaiOutline(d, 0);
  return LevelLimitOf(d, r, o.At(OutlineRole::kCrestFront), o.At(OutlineRole::kCrestBack));
}

// The value offered for a level, and why it lies below the limit it is told
// against ("「天端からの落差 ＨD」を 0.404 m にすると、背面地盤の高さが 0.000 m
// になるため、"): values offered before lower that limit. Empty where the
// value is the limit's own.
struct LevelOffer {
  double most = 0;
  std::string why;
};

// The value offered for the level of box r whose limit on the wall d is l:
// within it, and on the wall with the values offered before, where it mends
// it with them; told with the one of those ways that lowers the limit so far
// alone, or where none does, with all of them.
LevelOffer LevelOfferOf(const CDocument& d, const Problems& before, const InputRange& r,
                        const LevelLimit& l) {
  const LevelLimit together = LevelLimitOf(*WithOffers(d, before), r);
  LevelOffer o{.most = std::min(AtMost(l.limit), AtMost(together.limit)), .why = ""};
  if (!(o.most < AtMost(l.limit))) return o;
  std::string by = "上に示した値";
  LevelLimit lowered = together;
  for (const std::vector<InputOffer>& way : FirstWays(before)) {
    CDocument c;
    c.Copy(d);
    for (const InputOffer& w : way) w.box->set(c, w.value);
    c.DeriveWallHeight();
    const LevelLimit alone = LevelLimitOf(c, r);
    if (AtMost(alone.limit) != o.most) continue;
    by = WayWords(way);
    lowered = alone;
    break;
  }
  std::string limit = "背面地盤の高さが " + Metres(lowered.ground);
  if (lowered.crest) {
    limit = "擁壁天端の高さ（底面から）が " + Metres(lowered.limit);
  } else if (lowered.water) {
    limit += " になり、前面水位の上限が" + Quoted(Row("imnWatb", r.index).name) + "の " +
             Metres(lowered.limit);
  }
  o.why = by + " にすると、" + limit + " になるため、";
  return o;
}

// Front water of a state whose back water stands above the back ground: the
// water may stand as high in front as behind, where the two balance (the
// critical water-level search sets both alike). `most`: the highest value
// offered for it.
void FrontWaterAboveBackWater(const CDocument& d, const InputRange& front, double ground,
                              double crest, const LevelOffer& most, Problems& out) {
  const double v = front.get(d);
  const double back = d.WatBH(front.index);
  const InputRange& backRow = Row("imnWatb", front.index);
  const std::string backName = Quoted(backRow.name);
  InputProblem p{Kind::kLimit,
                 InputFieldPlace(front) + "（" + Given(v, back) + "）が" + backName + " " +
                     Limit(back, v) + " を超えています。前面水位は背面地盤の高さ " +
                     Metres(ground) + " と背面水位の高い方まで上げられます。" + most.why +
                     Metres(most.most) + " 以下に",
                 {{&front, most.most}}};
  // The back water may rise to the front water only within the crest.
  if (!GreaterTol(AtLeast(v), crest)) {
    p.text += "するか、" + backName + "を " + Metres(AtLeast(v)) + " 以上に";
    p.offers.push_back({&backRow, AtLeast(v)});
  }
  p.text += "してください。";
  out.push_back(std::move(p));
}

// A level of box r (the front soil, the front or the back water) above what
// the wall d lets it reach (LevelLimitOf), told with the value offered, or
// without mends by its key.
void LevelRefusal(const CDocument& d, const InputRange& r, const DPoint& crestFront,
                  const DPoint& crestBack, Problems& out, Mends mends) {
  const InputRange& hd = Row("imnHD", -1);
  const double v = r.get(d);
  const LevelLimit l = LevelLimitOf(d, r, crestFront, crestBack);
  if (!GreaterTol(v, l.limit)) return;
  // Within the limit on this wall, where the value alone mends it, and on
  // the wall with the values offered before, where it mends it with them.
  const LevelOffer most = mends == Mends::kNone ? LevelOffer{} : LevelOfferOf(d, out, r, l);
  const size_t at = out.size();
  if (l.crest) {
    out.push_back({Kind::kLimit,
                   InputFieldPlace(r) + "（" + Given(v, l.limit) +
                       "）が擁壁天端の高さ（底面から） " + Limit(l.limit, v) + " を超えています。" +
                       most.why + Metres(most.most) + " 以下にしてください。",
                   {{&r, most.most}}});
  } else if (l.water) {
    FrontWaterAboveBackWater(d, r, l.ground, std::max(crestFront.Y, crestBack.Y), most, out);
  } else {
    out.push_back({Kind::kLimit,
                   InputFieldPlace(r) + "（" + Given(v, l.ground) + "）が背面地盤の高さ " +
                       Limit(l.ground, v) + "（擁壁背面の高さ " + Metres(crestBack.Y) + " －" +
                       Quoted(hd.name) + " " + Metres(d.UraHd) + "）を超えています。" + most.why +
                       Metres(most.most) + " 以下にするか、" + Quoted(hd.name) +
                       "を見直してください。",
                   {{&r, most.most}}});
  }
  if (mends != Mends::kNone) return;
  // Where the crest stands in for a ground below the base (the drop's own
  // refusal tells that), the level stands as far from passing as it stands
  // above that ground: a drop brought back within the back moves it without
  // a step, and one brought up to the crest does not leave it as it was.
  const double against = l.groundBelowBase ? l.ground : l.limit;
  out[at].text = Key(InputFieldPlace(r), v - against,
                     out[at].text + (l.groundBelowBase ? "|ground below the base" : ""));
}

// The back ground starts on the wall, the water levels the user gives and
// the front soil stay within the crest, the front soil and water within the
// ground behind the wall (the front water within the back water where that
// stands higher): the lower of the two limits is told. The value offered
// stays within them on this wall and on the wall with the values offered before.
void Levels(const CDocument& d, const DPoint& crestFront, const DPoint& crestBack, Problems& out,
            Mends mends) {
  const InputRange& hd = Row("imnHD", -1);
  if (GreaterTol(d.UraHd, crestBack.Y)) {
    const std::string key = Key("hd", d.UraHd - crestBack.Y, Exact(d.UraHd - crestBack.Y));
    if (mends == Mends::kNone) {
      out.push_back({Kind::kLimit, key});
    } else {
      static constexpr MendWay kWays[] = {{"imnHD", -1, false}};
      Mend m = MendText(d, out, kWays, key, &hd);
      out.push_back(
          {Kind::kLimit,
           InputFieldPlace(hd) + "（" + Given(d.UraHd, crestBack.Y) + "）が擁壁背面の高さ " +
               Limit(crestBack.Y, d.UraHd) + " を超えています。" +
               (m.text.empty() ? Metres(AtMost(crestBack.Y)) + " 以下にしてください。" : m.text),
           std::move(m.offers)});
    }
  }
  for (const InputRange& r : InputRanges()) {
    const std::string_view box = r.box;
    if (box != "imnWatf" && box != "imnWatb" && box != "imnSOILFH") continue;
    if (r.used(d)) LevelRefusal(d, r, crestFront, crestBack, out, mends);
  }
}

// A cut face a wedge is worked against stands behind the wall: ｄ, measured
// from the heel, at least the least that clears the faces the earth pressure
// acts on. Told with where the face would cut them: the foot of the back line
// at the heel's level, or a point above that the back leans back to.
void CutFaceClearsWall(const CDocument& d, const KutaiOutline& p, Problems& out, Mends mends) {
  const InputRange& r = Row("imnKirido", 0);
  if (!r.used(d) || !WedgesTakeCutFace(d)) return;
  const std::optional<CutFaceClearance> c = CutFaceClearanceOf(d, p);
  if (!c || !GreaterTol(c->least, d.KiriD)) return;
  const std::string key =
      Key("cut face", c->least - d.KiriD, Exact(c->least) + " " + Exact(d.KiriD));
  if (mends == Mends::kNone) {
    out.push_back({Kind::kLimit, key});
    return;
  }
  const double behind = c->at.X - c->heel.X, rise = c->at.Y - c->heel.Y;
  const bool foot = !(rise > kTol);
  std::string head = InputFieldPlace(r) + "（" + Given(d.KiriD, c->least) +
                     "）では、切土面が土圧の作用する壁背面" + (foot ? "の線" : "") +
                     "より前を通ります。";
  if (foot) {
    head += "壁背面の線は、かかとの高さで擁壁かかとから " + Metres(behind) + " 後ろにあります。";
  } else {
    head += "壁背面はかかとから高さ " + Metres(rise) + " の所で擁壁かかとから " + Metres(behind) +
            " 後ろにあり、切土面はそこで ｄ＋" + Metres(rise * d.KiriN) + " 後ろにあります。";
  }
  static constexpr MendWay kWays[] = {{"imnKirido", 0, true}};
  std::vector<Found> found = FoundWays(d, out, kWays, key);
  // A face that grazes a corner above leaves the wedge no plane.
  for (Found& f : found) {
    const double clear = CutFaceClearOfCorners(*c, f.value);
    if (f.r != &r || clear == f.value || clear > r.hi) continue;
    std::vector<InputOffer> way = f.with;
    way.push_back({&r, clear});
    if (WayMends(d, way, key, true)) f.value = clear;
  }
  Mend m = TellMend(d, found, &r);
  const std::string names = Quoted(Row("imnKirido", 1).name) + "を見直してください。";
  out.push_back({Kind::kLimit, head + (m.text.empty() ? names : m.text), std::move(m.offers)});
}

}  // namespace

// The wall as the outline builds it, once every field is in range.
void input_offers::WallLimits(const CDocument& d, Problems& out, Mends mends) {
  const size_t first = out.size();
  WallLimitsOf(d, out, mends);
  if (mends == Mends::kNone) return;
  OneOfferPerBox(d, out, first);
  if (mends == Mends::kPlain) return;
  TellRaisedLoads(d, out, first);
  TellRaisedRefusals(d, out, first);
}

namespace {

// The rules of the wall's dimensions, each told with its values offered.
void WallLimitsOf(const CDocument& d, Problems& out, Mends mends) {
  const KutaiOutline p = MakeKutaiOutline(d, 0);
  LeaningWallLimits(d, p, out, mends);
  ToeSlabWithinBase(d, out, mends);
  const size_t before = out.size();
  InclinedBase(d, out, mends);
  // The face of a single wall turns with the base only below the height the
  // base may rise to (a mixed wall's faces stand on its lower wall's heel);
  // the angles are those of the basic conditions, once they are in range.
  if ((out.size() == before || IsMixed(d.Wall())) && InputProblems(d, 0).empty())
    BackFacePressure(d, p, out, mends);
  if (IsMixed(d.Wall())) UpperWallFoot(d, p, out, mends);
  ShearKeyWithinBase(d, p, out, mends);
  CutFaceClearsWall(d, p, out, mends);
  Levels(d, p.At(OutlineRole::kCrestFront), p.At(OutlineRole::kCrestBack), out, mends);
}

// ---- Screen 2 ---------------------------------------------------------------------

// The boxes the ground's constants need once the entered bearing capacity
// is given up for them: those left empty there, as the list names them.
std::string BearingFromGroundNeeds(const CDocument& d) {
  CDocument c;
  c.Copy(d);
  c.SetBearing(BearingInput::kFromGround);
  std::string names;
  for (const InputRange& r : InputRanges()) {
    if (r.screen != 2 || !r.used(c) || r.used(d)) continue;
    const double v = r.get(c);
    if (Entered(v) && !Untouched(r, v)) continue;
    names += (names.empty() ? "" : "、") + Quoted(r.name);
  }
  return names;
}

// A leaning wall that leans on its back ground (road earthworks, the
// bearing capacity entered) works the reaction on the top k_l·l of its back
// face, k_l = n + 0.2: a back gradient beyond 1:0.8 lays it on more face
// than the wall has. Told with the widest back width B4 that keeps it
// within the face (on the box's grid, leaving the section nothing to
// refuse) and with the setting that chooses the reaction.
void LeaningReaction(const CDocument& d, Problems& out) {
  if (!LeaningReactionBeyondFace(d) || !ScreenProblems(d, 1, Mends::kNone).empty()) return;
  const std::optional<double> gradient = LeaningBackGradient(d);
  const std::optional<double> widest = LeaningMostReactingBackWidth(d);
  if (!gradient || !widest) return;
  const InputRange& b4 = Row("imnMtwSize", 6);
  const double n = *gradient, kl = CAntRes::Kl(n), most = kLeaningMostReactingGradient;
  const std::string n2 = "「壁背面勾配 Ｎ2」";
  const std::string qa = "「入力値を用いる」";
  std::string text =
      "「安定計算条件」の画面「支持地盤の支持力に対する検討」欄の" + qa +
      "を選ぶと、道路土工指針のもたれ式擁壁では、合力が底面の中央より後ろに作用するとき、"
      "壁面地盤反力を擁壁背面の上から区間長 l2 = kl･l（kl = n＋0.2）に考えます。"
      "「形状寸法」の画面「躯体」タブの" +
      n2 + "（" + FormatPattern(n, DecimalPattern(DecimalsApart(n, most, 3))) +
      "）では kl = " + FormatPattern(kl, DecimalPattern(DecimalsApart(kl, 1, 3))) +
      " が 1 を超え、l2 が擁壁背面長 l を超えるため、計算できません。";
  const std::optional<double> value =
      MendingValue(d, b4, AtMost(*widest) + 0.001, b4.lo, Key("leaning reaction", 0, ""));
  std::vector<InputOffer> offers;
  if (value) {
    // N2 follows B4 on the screen: one value to set, and what it makes of N2.
    text += Quoted(b4.name) + "（" + Given(d.MtwB4, *value) + "）を " + Metres(*value) +
            " 以下にする（" + n2 + "が " + FormatPattern(most, "0.000") + " 以下になります）か、";
    offers.push_back({&b4, *value});
  }
  const std::string needs = BearingFromGroundNeeds(d);
  text +=
      qa + "のチェックを外" +
      (needs.empty() ? std::string("し") : "して、支持地盤と根入れ地盤の " + needs + "を入力し") +
      "てください。";
  out.push_back({Kind::kLimit, std::move(text), std::move(offers)});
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

// Where the base lies under a load (NiniBaseY): at its X, for a vertical
// strip from X1 to X2 the highest and the lowest under it. A level base, or
// one not known yet (the section incomplete, X not entered), is kNiniBaseY.
struct BaseUnder {
  bool inclined = false;
  double x = 0, y = kNiniBaseY;  // the highest point under the load
  double lowest = kNiniBaseY;
};

BaseUnder BaseUnderLoad(const CNini& L, const std::optional<KutaiOutline>& p) {
  BaseUnder b;
  if (!p || p->At(OutlineRole::kToe).Y == p->At(OutlineRole::kHeel).Y) return b;
  bool first = true;
  for (double x : {L.X1, L.nType == 2 ? L.X2 : L.X1}) {
    if (!Entered(x) || !(x >= 0 && x <= kNiniCoordinateMax)) return BaseUnder{};
    const double y = NiniBaseY(*p, x);
    if (first || y > b.y) b.x = x, b.y = y;
    b.lowest = first ? y : std::min(b.lowest, y);
    first = false;
  }
  b.inclined = true;
  return b;
}

// The base as a message names it, and the least height above it that the
// boxes take (3 decimals).
std::string BaseText(const BaseUnder& b) {
  if (!b.inclined) return "擁壁の底面（Y = " + Metres(b.y) + "）";
  return "擁壁の底面（X = " + Metres(b.x) + " で Y = " + Metres(b.y) + "）";
}
double LeastOnBase(const BaseUnder& b) {
  return b.inclined ? std::ceil((b.y - kTol) * 1000) / 1000 + 0.0 : b.y;
}

// What a load's cell may hold: the range of the grid and its mask.
struct CellRange {
  double lo, hi;
  const char* mask;
};
CellRange CellRangeOf(const CNini& L, const NiniField& f) {
  const bool intensity = f.member == &CNini::P1 || f.member == &CNini::P2;
  const double hi = intensity ? kNiniIntensityMax : kNiniCoordinateMax;
  return {intensity || (f.height && L.nType == 3) ? -hi : 0.0, hi,
          intensity ? "###0.000" : "#0.000"};
}

// A height cell of a load that lies below the base under it, with what it
// then needs.
LoadUnder UnderBase(const CNini& L, const NiniField& f, const BaseUnder& base,
                    const std::string& head) {
  const double v = L.*f.member;
  // A strip partly under a sloping base still bears on the wall with the rest.
  const bool part = L.nType == 2 && !LessTol(v, base.lowest);
  return {.rule = "",
          .where = head + Quoted(f.name) + "（" + Given(v, LeastOnBase(base)) + "）が" +
                   BaseText(base) + "より下",
          .acts = std::string(part ? "荷重の一部" : "荷重") + "が擁壁に作用しません。",
          .needs = Quoted(f.name) + "を " + Metres(LeastOnBase(base)) + " 以上に"};
}

// A horizontal strip that lies wholly at or below the base.
LoadUnder StripUnderBase(const CNini& L, const BaseUnder& base, const std::string& head) {
  return {.rule = "",
          .where = head + "「作用位置 Y1」（" + Given(L.Y1) + "）と「作用位置 Y2」（" +
                   Given(L.Y2) + "）がどちらも" + BaseText(base) + "以下",
          .acts = "荷重が擁壁に作用しません。",
          .needs = "上端を " + Metres(base.y) + " より上に"};
}

// As the loads screen tells it: "…より下にあり、…。0.429 m 以上にしてください。"
std::string UnderBaseText(const CNini& L, const NiniField& f, const BaseUnder& base,
                          const std::string& head) {
  LoadUnder l = UnderBase(L, f, base, head);
  l.already = true;
  return l.Text() + Metres(LeastOnBase(base)) + " 以上にしてください。";
}
std::string StripUnderBaseText(const CNini& L, const BaseUnder& base, const std::string& head) {
  LoadUnder l = StripUnderBase(L, base, head);
  l.already = true;
  return l.Text() + l.needs + "してください。";
}

// One cell of a load: entered, finite and within what the grid takes. A
// height below the base under the load is a limit of the wall, not of the
// box; a horizontal strip may reach below the base as long as it reaches
// above it (only that part acts on the wall).
void NiniCell(const CNini& L, const NiniField& f, const BaseUnder& base, const std::string& head,
              Problems& out) {
  const double v = L.*f.member;
  const std::string cell = head + Quoted(f.name);
  const auto [lo, hi, mask] = CellRangeOf(L, f);
  if (!Entered(v)) {
    out.push_back({Kind::kIncomplete, cell + "が入力されていません。"});
  } else if (f.height && L.nType != 3 && LessTol(v, base.y) && v >= -hi) {
    out.push_back({Kind::kLimit, UnderBaseText(L, f, base, head)});
  } else if (!(v >= lo && v <= hi)) {
    out.push_back({Kind::kRange, cell + "（" + InputValueText(v, mask, v < lo ? lo : hi) + "）は " +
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
// them and every cell of their kind, lying where they act on the wall: on or
// above its base, measured on the wall's outline once the section is complete.
void NiniLoads(const CDocument& d, Problems& out) {
  std::optional<KutaiOutline> outline;
  if (d.nNiniCount() > 0 && ScreenProblems(d, 1, Mends::kNone).empty())
    outline = MakeKutaiOutline(d, 0);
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
    const BaseUnder base = BaseUnderLoad(*L, outline);
    for (const NiniField& f : NiniFields(L->nType)) NiniCell(*L, f, base, head, out);
    if (out.size() != before || L->nType != 3 || std::max(L->Y1, L->Y2) > base.y) continue;
    out.push_back({Kind::kLimit, StripUnderBaseText(*L, base, head)});
  }
}

}  // namespace

// The loads that act in some case, have a kind, a calculation and every
// cell within the grid, and lie below the base (NiniLoads' limits).
std::vector<LoadUnder> input_offers::LoadsUnderBase(const CDocument& d,
                                                    const std::optional<KutaiOutline>& p) {
  std::vector<LoadUnder> told;
  for (int i = 0; i < d.nNiniCount(); ++i) {
    const std::shared_ptr<CNini> L = d.pNini(i);
    if (!L || !ActsInSomeCase(d, i) || L->nType < 0 || L->nType > 3 || (L->nTarget & 7) == 0)
      continue;
    const std::span<const NiniField> fields = NiniFields(L->nType);
    if (!std::all_of(fields.begin(), fields.end(), [&](const NiniField& f) {
          const double v = (*L).*f.member;
          const CellRange r = CellRangeOf(*L, f);
          return Entered(v) && v >= r.lo && v <= r.hi;
        }))
      continue;
    const std::string head = "「荷重条件」の画面の任意荷重 No." + std::to_string(i + 1) +
                             Quoted(L->LoadName.c_str()) + "の";
    const BaseUnder base = BaseUnderLoad(*L, p);
    const std::string rule = "load " + std::to_string(i + 1) + " ";
    if (L->nType == 3) {
      if (!(std::max(L->Y1, L->Y2) > base.y)) {
        told.push_back(StripUnderBase(*L, base, head));
        told.back().rule = rule + "strip";
      }
      continue;
    }
    for (const NiniField& f : fields) {
      if (!f.height || !LessTol((*L).*f.member, base.y)) continue;
      told.push_back(UnderBase(*L, f, base, head));
      told.back().rule = rule + f.name;
    }
  }
  return told;
}

namespace {

// Whether the cases' divisors n of B/n are read: by the eccentricity check.
bool ChecksEccentricity(const CDocument& d) {
  return d.Overturning() == OverturningCheck::kEccentricity ||
         d.Overturning() == OverturningCheck::kBoth;
}

// Whether the divisors bound the eccentricity, |e| <= B/n: not on the
// leaning wall under road earthworks, whose n sets the least distance of the
// resultant from the toe.
bool BoundsEccentricity(const CDocument& d) {
  return ChecksEccentricity(d) && !LeaningUnderRoad(d.Wall(), d.Guide());
}

// The least divisor the cases may hold besides 0: where B/n bounds the
// eccentricity, 2, below which a resultant outside the base would pass.
double LeastEaDivisor(const CDocument& d) {
  return BoundsEccentricity(d) ? kLeastBoundingEaDivisor : kLeastEaDivisor;
}

// A divisor the report reads and, where it bounds the eccentricity, that
// keeps the resultant on the base.
bool EaDivisorTaken(const CDocument& d, double n) {
  return UsableEaDivisor(n) && (n == 0 || n >= LeastEaDivisor(d));
}

// A divisor entered, not negative, and outside what the case may hold.
bool EaOutOfRange(const CDocument& d, const CKajyuCase& k) {
  return ChecksEccentricity(d) && std::isfinite(k.Ea) && !IsNullValue(k.Ea) && k.Ea >= 0 &&
         !EaDivisorTaken(d, k.Ea);
}

void Cases(const CDocument& d, Problems& out) {
  if (d.nCase() <= 0) {
    out.push_back({Kind::kEmpty,
                   "「荷重条件」の画面に荷重ケースがありません。「荷重ｹｰｽ初期化」を押して、"
                   "荷重ケースを作成してください。"});
    return;
  }
  for (int32_t i = 0; i < d.nCase(); ++i) {
    std::string problem = CaseFactorProblem(d, i);
    if (problem.empty()) continue;
    // An entered divisor outside the range the report reads is refused as
    // a value out of its range, the others as not entered.
    out.push_back({EaOutOfRange(d, *d.pCase(i)) ? Kind::kRange : Kind::kEmpty, std::move(problem)});
  }
}

// A wall type the guideline does not take (a wall other than block masonry
// under the large-block guideline): no setting of the wall makes it one, so
// it is refused with the way to another guideline or wall type.
void WallUnderGuideline(const CDocument& d, Problems& out) {
  if (!IsKnown(d.Guide()) || !IsKnown(d.Wall()) || WallAllowedUnder(d.Wall(), d.Guide())) return;
  out.push_back({Kind::kLimit, SisinName(d.Guide()) + "では" + WallTypeName(d.Wall()) +
                                   "を設計できません。「設計初期条件」で「適用基準」か"
                                   "「擁壁の種類」を選び直してください。"});
}

}  // namespace

Problems input_offers::ScreenProblems(const CDocument& d, int screen, Mends mends) {
  Problems out;
  switch (screen) {
    case 0:
      if (!IsKnown(d.Guide()) || !IsKnown(d.EpMethod()) || !IsKnown(d.Back()) ||
          (d.Back() == BackGround::kCut && !ZeroOrOne(d.KiriDoatsu)))
        Setting(out, 0);
      WallUnderGuideline(d, out);
      Fields(d, 0, out);
      break;
    case 1:
      KutaiSettings(d, out);
      Fields(d, 1, out);
      ChangePoints(d, out);
      // Relations of the dimensions, once each lies in its box's range.
      if (out.empty()) ToeSlab(d, out);
      if (out.empty()) WallLimits(d, out, mends);
      break;
    case 2:
      if ((d.ChkSlide == 1 && !ZeroOrOne(d.nJyudo)) || !IsKnown(d.Bearing()) ||
          !IsKnown(d.Overturning()))
        Setting(out, 2);
      Fields(d, 2, out);
      LeaningReaction(d, out);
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

namespace {}  // namespace

std::vector<InputProblem> InputProblems(const CDocument& d, int screen) {
  return ScreenProblems(d, screen, Mends::kOffer);
}

int16_t CheckKihon(const CDocument& d) { return Flag(InputProblems(d, 0).empty()); }
// Without the values a refusal offers: every refusing rule tells one problem
// either way, and the search for them would run on each screen's refresh.
int16_t CheckKutai(const CDocument& d) { return Flag(ScreenProblems(d, 1, Mends::kNone).empty()); }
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
  if (!IsMixed(d.Wall())) return "たて壁";
  return part == 0 ? "上部擁壁" : "下部擁壁";
}

}  // namespace

double StemFrontHeight(const CDocument& doc, int16_t part) {
  using enum OutlineRole;
  const KutaiOutline pts = MakeKutaiOutline(doc, 0);
  const WallKind w = doc.Wall();
  if (IsLowerWall(w, part)) return pts.At(kToeTop).Y - pts.At(kToe).Y;
  return pts.At(kCrestFront).Y - pts.At(kFrontFoot).Y;
}

bool SectionOutsideStem(const CDocument& doc, int16_t part, double y) {
  if (std::fabs(y) <= kRootTol) return false;
  return LessTol(y, 0) || GreaterEqTol(y, StemFrontHeight(doc, part));
}

std::vector<std::string> SectionsOutsideStem(const CDocument& doc) {
  std::vector<std::string> out;
  const int16_t parts = WallParts(doc.Wall());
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
  const int16_t parts = WallParts(doc.Wall());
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

ReadDocumentProblems ProblemsOfReadDocumentApart(const CDocument& doc) {
  ReadDocumentProblems out;
  bool sectionComplete = false;
  for (int screen = 0; screen < 4; ++screen) {
    const Problems problems = InputProblems(doc, screen);
    if (screen == 1) sectionComplete = problems.empty();
    // A screen saved incomplete may well have empty fields or choices not
    // made yet; a value no box takes, or a screen saved complete that is not,
    // came from elsewhere: each such problem is told.
    const bool savedComplete = doc.bInpSt(screen) != 0;
    for (const InputProblem& p : problems) {
      if (savedComplete || p.kind == Kind::kRange || p.kind == Kind::kLimit)
        out.refusals.push_back(p.text);
    }
  }
  // Sections are measured on a wall that is all there.
  if (sectionComplete) out.sectionsOutside = SectionsOutsideStem(doc);
  return out;
}

std::vector<std::string> ProblemsOfReadDocument(const CDocument& doc) {
  ReadDocumentProblems apart = ProblemsOfReadDocumentApart(doc);
  std::vector<std::string> out = std::move(apart.refusals);
  for (std::string& s : apart.sectionsOutside) out.push_back(std::move(s));
  return out;
}

std::array<bool, 6> OpenScreens(const CDocument& doc) {
  std::array<bool, 6> open{};
  open[0] = true;
  for (int i = 1; i < 6; ++i) open[i] = open[i - 1] && doc.bInpSt(i - 1) != 0;
  return open;
}

bool UsableEaDivisor(double n) {
  return n == 0 || (IsReportNumber(n) && n >= kLeastEaDivisor && n <= kMostEaDivisor);
}

namespace {

// A divisor n outside what the case may hold (from least), with the decimals
// that tell it from 0 and from the ends of the range.
std::string EaDivisorShown(double n, double least) {
  int decimals = 2;
  for (double end : {0.0, kLeastEaDivisor, least, kMostEaDivisor})
    decimals = std::max(decimals, DecimalsApart(n, end, 2));
  std::string shown = FormatPattern(n, DecimalPattern(decimals));
  if (std::fabs(n) >= 1e15 || (n != 0 && std::strtod(shown.c_str(), nullptr) == 0))
    shown = InputValueText(n, "0");
  return shown;
}

std::string EaDivisorBounds(double least) {
  return "0 か " + FormatPattern(least, least < 1 ? "0.00" : "0") + "～" +
         FormatPattern(kMostEaDivisor, "0");
}

std::string EaDivisorRange(const CDocument& d, double n) {
  const double least = LeastEaDivisor(d);
  const std::string shown = "許容偏心量 B/n の n（" + EaDivisorShown(n, least) + "）";
  if (UsableEaDivisor(n)) {
    // Read by the report, but B/n would pass a resultant outside the base.
    return shown + "が " + FormatPattern(least, "0") +
           " より小さいと、合力の作用位置が底面の外にあっても偏心量の照査を満たします。n は " +
           EaDivisorBounds(least) + " の範囲で入力してください。";
  }
  return shown + "は " + EaDivisorBounds(least) + " の範囲で入力してください。";
}

bool EnteredEaDivisor(double n) { return std::isfinite(n) && !IsNullValue(n) && n >= 0; }

}  // namespace

std::string CaseFactorProblem(const CDocument& d, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = i >= 0 && i < d.nCase() ? d.pCase(i) : nullptr;
  if (!k) return "";
  const std::string head = "荷重ケース" + std::to_string(i + 1) + "「" + k->CaseName + "」の";
  auto usable = [](double v) { return std::isfinite(v) && !IsNullValue(v) && v > 0; };
  if (ChecksEccentricity(d) && !EnteredEaDivisor(k->Ea))
    return head + "許容偏心量 B/n の n が入力されていないか、負の値です。";
  if (EaOutOfRange(d, *k)) return head + EaDivisorRange(d, k->Ea);
  const char* factor = nullptr;
  if (d.Overturning() == OverturningCheck::kSafetyFactor && !usable(k->FsTentou)) {
    factor = "転倒安全率";
  } else if (d.ChkSlide == 1 && !usable(k->FsKatsudou)) {
    factor = "滑動安全率";
  } else if (EnteredQaTakesPremium(d) && !usable(k->QaPremium)) {
    factor = "許容支持力度割増";
  }
  if (factor == nullptr) return "";
  return head + factor + "が入力されていないか、0 以下です。";
}

std::string BlendHeelWedgeOffer(const CDocument& doc, std::optional<double> kiriD) {
  auto name = [](int index) {
    const InputRange* box = InputRangeOf("imnKirido", index);
    return Quoted(box ? box->name : "");
  };
  if (!kiriD) return name(1) + "を見直してください。";
  const double need = std::ceil(*kiriD * 1000 - 1e-6) / 1000;
  const InputRange* box = InputRangeOf("imnKirido", 0);
  if (box && need <= box->hi) {
    return name(0) + "（" + InputValueText(doc.KiriD, "#0.000") + " m）を " + Metres(need) +
           " 以上にしてください。";
  }
  return name(0) + "と" + name(1) + "を見直してください。";
}

std::vector<std::string> RestoreStandardEaDivisors(CDocument& doc) {
  std::vector<std::string> told;
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
    if (!k || EaDivisorTaken(doc, k->Ea)) continue;
    const double least = LeastEaDivisor(doc);
    const std::string held = EnteredEaDivisor(k->Ea)
                                 ? "（" + EaDivisorShown(k->Ea, least) + "）は " +
                                       EaDivisorBounds(least) + " の範囲になく"
                                 : " が入力されていないか負の値で";
    k->Ea = GetDefEa(doc.Wall(), doc.Guide(), *k);
    told.push_back("荷重ケース" + std::to_string(i + 1) + "「" + k->CaseName +
                   "」の許容偏心量 B/n の n" + held + "、入力する画面がないため、標準値の " +
                   FormatPattern(k->Ea, "0") + " にしました。");
  }
  return told;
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
