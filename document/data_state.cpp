// Completeness checks of the four input screens.
#include "document/data_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/services.h"
#include "document/wall_rules.h"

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

// Whether a refusing rule seeks a value that mends the wall: not while it
// tries a value for another rule (that would search again, and again).
// Without mends a rule of the section's dimensions tells its refusal by a
// key with its numbers to the last bit, so that a value that changes the
// refusal at all changes its key.
enum class Mends { kOffer, kNone };

// A number to the last bit, for a key.
std::string Exact(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

void WallLimits(const CDocument& d, Problems& out, Mends mends);

// Whether the wall passes every rule of its dimensions but those that refuse
// it with one of the keys or texts `kept` (refusals the box leaves as they
// are, which a value of another box mends).
bool HoldsBut(const CDocument& d, const std::vector<std::string>& kept) {
  Problems out;
  WallLimits(d, out, Mends::kNone);
  return std::all_of(out.begin(), out.end(), [&](const InputProblem& p) {
    return std::find(kept.begin(), kept.end(), p.text) != kept.end();
  });
}

// A value of the box r that mends the refusal whose key (found without
// mends) is `refusal`: on the box's 0.001 grid, beyond the value `from` (not
// taken) towards the end `to` of its range, the wall with it has no refusal
// but those it has already that the box leaves as they are. The one nearest
// `from` that a scan in 64 steps finds, halved down to the grid within the
// step where the wall first passes. Empty when no value the scan tries does.
std::optional<double> MendingValue(const CDocument& d, const InputRange& r, double from, double to,
                                   const std::string& refusal) {
  Problems before;
  WallLimits(d, before, Mends::kNone);
  std::vector<std::string> kept;
  for (const InputProblem& p : before)
    if (p.text != refusal) kept.push_back(p.text);
  CDocument c;
  c.Copy(d);
  auto holds = [&](int64_t k) {
    r.set(c, static_cast<double>(k) / 1000);
    return HoldsBut(c, kept);
  };
  const bool down = to < from;
  const int64_t first = down ? std::llround(std::ceil(from * 1000 - 1e-6)) - 1
                             : std::llround(std::floor(from * 1000 + 1e-6)) + 1;
  const int64_t last =
      down ? std::llround(std::ceil(to * 1000 - 1e-6)) : std::llround(std::floor(to * 1000 + 1e-6));
  if (down ? first < last : first > last) return std::nullopt;
  if (holds(first)) return static_cast<double>(first) / 1000;
  constexpr int kSteps = 64;
  int64_t failing = first;
  std::optional<int64_t> passing;
  for (int i = 1; i <= kSteps && !passing; ++i) {
    const int64_t k = first + (last - first) * i / kSteps;
    if (k == failing) continue;
    if (holds(k)) passing = k;
    if (!passing) failing = k;
  }
  if (!passing) return std::nullopt;
  while (std::llabs(*passing - failing) > 1) {
    const int64_t mid = failing + (*passing - failing) / 2;
    (holds(mid) ? *passing : failing) = mid;
  }
  return static_cast<double>(*passing) / 1000;
}

// A box a message offers a mending value for: lowered, or raised.
struct MendWay {
  const char* box;
  int index;
  bool up;
};

// "「テーパー高さ Ｈ3」（0.380 m）を 0.300 m 以下にするか、…" for each way
// with a value that mends the refusal of key `key` (MendingValue), then
// "してください。";
// empty when none has.
std::string MendText(const CDocument& d, std::span<const MendWay> ways, const std::string& key) {
  std::string text;
  for (const MendWay& w : ways) {
    const InputRange& r = Row(w.box, w.index);
    const double v = r.get(d);
    const std::optional<double> value = MendingValue(d, r, v, w.up ? r.hi : r.lo, key);
    if (!value) continue;
    if (!text.empty()) text += "するか、";
    text += Quoted(r.name) + "（" + Given(v) + "）を " + Metres(*value) +
            (w.up ? " 以上に" : " 以下に");
  }
  return text.empty() ? text : text + "してください。";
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
                                                              const KutaiPoints& p) {
  std::vector<std::pair<BackFace, BackFaceBound>> out;
  for (const BackFace& f : BackFacesOf(d, p)) {
    const std::optional<BackFaceBound> bound = BackFaceBoundOf(d, f.method);
    if (!bound) continue;
    const bool flat = !f.alpha && f.part == BackFacePart::kLower;
    if (flat || (f.alpha && *f.alpha >= bound->Steepest())) out.push_back({f, *bound});
  }
  return out;
}

// How far a mixed wall's upper wall's back foot (point 10; its front foot
// lies on the lower wall's top) lies below the lower wall's base, which an
// inclined base raises towards the toe; negative above it.
double UpperFootDepth(const KutaiPoints& p) {
  const double B = p[4].X - p[0].X;
  const double x = std::clamp(p[10].X - p[0].X, 0.0, std::max(B, 0.0));
  const double base = B > 0 ? p[4].Y + (p[0].Y - p[4].Y) * (1 - x / B) : p[4].Y;
  return base - p[10].Y;
}

// The key of a face's refusal without mends: the face and its angle, the
// bound it passes.
std::string FaceKey(const BackFace& f, const BackFaceBound& b) {
  return "face " + std::to_string(static_cast<int>(f.part)) + " " +
         (f.alpha ? Exact(*f.alpha) : std::string("flat")) + " " + Exact(b.Steepest());
}

// Why the base may not rise to `h` although the wall would still stand on
// it: the back face it lays down, or the upper wall's foot it leaves below
// the base; "" for any other reason.
std::string KeisyaBreaks(const CDocument& d, double h) {
  const KutaiPoints p = MakeKutaiOutlineWithKeisya(d, h).points;
  const auto faces = FacesTooSteep(d, p);
  if (!faces.empty()) {
    return Given(h) + " では、底面の傾斜で壁背面が寝て、" +
           FaceTooSteep(faces.front().first, faces.front().second);
  }
  if (IsMixed(d.Wall()) && GreaterTol(UpperFootDepth(p), 0)) {
    return Given(h) + " では、上部擁壁の背面下端が擁壁の底面より下になり、この擁壁は造れません。";
  }
  return "";
}

// The base rises below the part of the wall standing on it; the value the
// message offers also passes every other rule (the back face the rise lays
// down, the upper wall it leaves below the base).
void InclinedBase(const CDocument& d, Problems& out, Mends mends) {
  const InputRange& r = Row("imnKeisya", d.WallType());
  if (!r.used(d)) return;
  const KeisyaLimit limit = KeisyaLimitOf(d);
  if (!GreaterEqTol(d.KeisyaH, limit.height)) return;
  const std::string head = InputFieldPlace(r) + "（" + Given(d.KeisyaH) +
                           "）が、底面を傾けられる高さ " + Metres(limit.height) + "（" +
                           limit.fields + "）以上です。";
  const std::string key = "keisya " + Exact(d.KeisyaH);
  if (mends == Mends::kNone) {
    out.push_back({Kind::kLimit, key});
    return;
  }
  const std::optional<double> value = MendingValue(d, r, limit.height, r.lo, key);
  // Not the highest value below the height: another rule binds first.
  if (value && GreaterTol(limit.height - *value, 0.001 + 1e-6)) {
    out.push_back({Kind::kLimit, head + Metres(*value) + " 以下にしてください。" +
                                     KeisyaBreaks(d, *value + 0.001)});
    return;
  }
  out.push_back({Kind::kLimit, head + Metres(limit.height) + " 未満にしてください。"});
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

// The upper wall of a mixed wall stands on the lower wall: the lowest point
// of its base, its back foot, lies on or above the lower wall's base. A
// lower taper lifts the foot (and steepens the lower wall's back), as does
// thinner backfill concrete.
void UpperWallFoot(const CDocument& d, const KutaiPoints& p, Problems& out, Mends mends) {
  const double depth = UpperFootDepth(p);
  if (!GreaterTol(depth, 0)) return;
  const std::string key = "upper foot " + Exact(depth);
  if (mends == Mends::kNone) {
    out.push_back({Kind::kLimit, key});
    return;
  }
  std::string text = "「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より " +
                     Depth(depth) + " 下にあり、この擁壁は造れません。";
  static constexpr MendWay kWays[] = {{"imnCongouSize", 10, false}, {"imnCongouSize", 3, false}};
  const std::string mend = MendText(d, kWays, key);
  if (mend.empty()) {
    static constexpr Box kBoxes[] = {
        {"imnCongouSize", 5}, {"imnCongouSize", 10}, {"imnCongouSize", 8}, {"imnCongouSize", 9},
        {"imnCongouSize", 1}, {"imnCongouSize", 3},  {"imnCongouSize", 4}, {"imnKeisya", 3},
        {"imnCongouSize", 6}, {"imnCongouSize", 7}};
    text += BoxNames(d, kBoxes) + "を見直してください。";
  } else {
    text += mend;
  }
  out.push_back({Kind::kLimit, text});
}

// A shear key lies under the base: from Xt to Xt + Bt, within the width B.
// The sum and the width print with as many decimals as show the one beyond
// the other; the sum offered is the width to the 0.001 below.
void ShearKeyWithinBase(const CDocument& d, const KutaiPoints& p, Problems& out) {
  if (!MayHaveShearKey(d.Wall())) return;
  const int t = d.WallType();
  const InputRange& at = Row("imnTokkiSize", 3 * (t - 1));
  const InputRange& width = Row("imnTokkiSize", 3 * (t - 1) + 1);
  if (!at.used(d)) return;
  const double B = p[4].X - p[0].X;
  const double end = d.TokX + d.TokB;
  if (!GreaterTol(end, B)) return;
  const std::string pattern = DecimalPattern(DecimalsApart(end, B, 3));
  const double most = std::floor(B * 1000 + 1e-6) / 1000;
  out.push_back({Kind::kLimit,
                 InputFieldPlace(at) + "（" + Given(d.TokX) + "）と" + Quoted(width.name) + "（" +
                     Given(d.TokB) + "）の和 " + FormatPattern(end, pattern) + " m が底面幅 " +
                     FormatPattern(B, pattern) + " m を超え、突起が底面の外に出ます。和を " +
                     Metres(most) + " 以下にしてください。"});
}

// The boxes that set a back face (on the section screen's 躯体 tab) and its
// angles, for a face no box value found mends.
std::string FaceFields(const CDocument& d, const BackFace& f, const BackFaceBound& b) {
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
  std::span<const Box> boxes = kBlock;
  switch (d.Wall()) {
    case WallKind::kGravity:
      boxes = kGravity;
      break;
    case WallKind::kLeaning:
      boxes = kLeaning;
      break;
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      break;
  }
  if (f.part == BackFacePart::kLower) boxes = kLower;
  if (f.part == BackFacePart::kUpper) boxes = kUpper;
  std::string text = BoxNames(d, boxes);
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
std::string WallFaceRefusal(const CDocument& d, const BackFace& f, const BackFaceBound& b) {
  const std::string why = FaceTooSteep(f, b);
  if (const std::optional<double> rise = KeisyaWhereFaceReaches(d, b.Steepest())) {
    const InputRange& r = Row("imnKeisya", d.WallType());
    // The highest value the box takes below the rise the face reaches.
    const double highest = std::ceil(*rise * 1000) / 1000 - 0.001;
    return InputFieldPlace(r) + "（" + Given(d.KeisyaH) + "）では、底面の傾斜で壁背面が寝て、" +
           why +
           (highest >= r.lo ? Metres(highest) + " 以下にしてください。"
                            : std::string("底面を水平にしてください。"));
  }
  const std::string head = "「形状寸法」の画面「躯体」タブ: " + why;
  const std::string mend = MendText(d, WallFaceWays(d.Wall()), FaceKey(f, b));
  return head + (mend.empty() ? FaceFields(d, f, b) + "を見直してください。" : mend);
}

// A face of a mixed wall, with the values that bring it within the rule:
// a lower taper or a higher lower wall steepens the lower wall's back, thinner
// backfill concrete at its foot the upper wall's.
std::string MixedFaceRefusal(const CDocument& d, const BackFace& f, const BackFaceBound& b) {
  static constexpr MendWay kLower[] = {{"imnCongouSize", 10, false}, {"imnCongouSize", 5, true}};
  static constexpr MendWay kUpper[] = {{"imnCongouSize", 3, false}};
  const std::string why = FaceTooSteep(f, b);
  const std::string head = "「形状寸法」の画面「躯体」タブ: " + why;
  const std::string mend = f.part == BackFacePart::kLower ? MendText(d, kLower, FaceKey(f, b))
                                                          : MendText(d, kUpper, FaceKey(f, b));
  if (!mend.empty()) return head + mend;
  return head + FaceFields(d, f, b) + "を見直してください。";
}

// Every face the earth pressure pushes on leaves every state the cases take
// an earth pressure (α + δ + θ < 90°).
void BackFacePressure(const CDocument& d, const KutaiPoints& p, Problems& out, Mends mends) {
  for (const auto& [face, bound] : FacesTooSteep(d, p)) {
    if (mends == Mends::kNone) {
      out.push_back({Kind::kLimit, FaceKey(face, bound)});
    } else if (face.part == BackFacePart::kWall) {
      out.push_back({Kind::kLimit, WallFaceRefusal(d, face, bound)});
    } else {
      out.push_back({Kind::kLimit, MixedFaceRefusal(d, face, bound)});
    }
  }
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

// Front water of a state whose back water stands above the back ground: the
// water may stand as high in front as behind, where the two balance (the
// critical water-level search sets both alike).
void FrontWaterAboveBackWater(const CDocument& d, const InputRange& front, double ground,
                              Problems& out) {
  const double v = front.get(d);
  const double back = d.WatBH(front.index);
  if (!GreaterTol(v, back)) return;
  const std::string backName = Quoted(Row("imnWatb", front.index).name);
  out.push_back({Kind::kLimit, InputFieldPlace(front) + "（" + Given(v) + "）が" + backName + " " +
                                   Metres(back) + " を超えています。前面水位は背面地盤の高さ " +
                                   Metres(ground) + " と背面水位の高い方まで上げられます。" +
                                   Metres(back) + " 以下にするか、" + backName + "を " + Metres(v) +
                                   " 以上にしてください。"});
}

// The wall as the outline builds it, once every field is in range.
void WallLimits(const CDocument& d, Problems& out, Mends mends) {
  const auto [p, crestFront, crestBack] = MakeKutaiOutline(d, 0);
  const size_t before = out.size();
  LeaningWallLimits(d, p, out);
  InclinedBase(d, out, mends);
  // The face turns with the base only below the height the base may rise to;
  // the angles are those of the basic conditions, once they are in range.
  if (out.size() == before && InputProblems(d, 0).empty()) BackFacePressure(d, p, out, mends);
  if (IsMixed(d.Wall())) UpperWallFoot(d, p, out, mends);
  ShearKeyWithinBase(d, p, out);
  // The back ground starts UraHd below the back end of the crest; below the
  // base (y = 0) no face of the wall is left for it to press on.
  const InputRange& hd = Row("imnHD", -1);
  const bool groundOnWall = !GreaterTol(d.UraHd, crestBack.Y);
  Above(hd, d.UraHd, crestBack.Y, "擁壁背面の高さ", out);
  // Water levels and the front soil are heights above y = 0, the base's
  // lowest point, as are both ends of the crest and the back ground. Soil
  // in front higher than the ground behind, or water in front higher than
  // both the ground and the water behind, would push the wall back: the
  // wall retains nothing then.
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
      continue;
    }
    if (box == "imnWatb" || !groundOnWall) continue;
    if (box == "imnWatf" && GreaterTol(d.WatBH(r.index), ground)) {
      FrontWaterAboveBackWater(d, r, ground, out);
    } else if (GreaterTol(v, ground)) {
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

// Where the base lies under a load (NiniBaseY): at its X, for a vertical
// strip from X1 to X2 the highest and the lowest under it. A level base, or
// one not known yet (the section incomplete, X not entered), is kNiniBaseY.
struct BaseUnder {
  bool inclined = false;
  double x = 0, y = kNiniBaseY;  // the highest point under the load
  double lowest = kNiniBaseY;
};

BaseUnder BaseUnderLoad(const CNini& L, const std::optional<KutaiPoints>& p) {
  BaseUnder b;
  if (!p || (*p)[0].Y == (*p)[4].Y) return b;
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

// One cell of a load: entered, finite and within what the grid takes. A
// height below the base under the load is a limit of the wall, not of the
// box; a horizontal strip may reach below the base as long as it reaches
// above it (only that part acts on the wall).
void NiniCell(const CNini& L, const NiniField& f, const BaseUnder& base, const std::string& head,
              Problems& out) {
  const double v = L.*f.member;
  const std::string cell = head + Quoted(f.name);
  const bool intensity = f.member == &CNini::P1 || f.member == &CNini::P2;
  const char* mask = intensity ? "###0.000" : "#0.000";
  const double hi = intensity ? kNiniIntensityMax : kNiniCoordinateMax;
  const double lo = intensity || (f.height && L.nType == 3) ? -hi : 0.0;
  if (!Entered(v)) {
    out.push_back({Kind::kIncomplete, cell + "が入力されていません。"});
  } else if (f.height && L.nType != 3 && LessTol(v, base.y) && v >= -hi) {
    // A strip partly under a sloping base still bears on the wall with the rest.
    const bool part = L.nType == 2 && !LessTol(v, base.lowest);
    out.push_back({Kind::kLimit, cell + "（" + Given(v) + "）が" + BaseText(base) +
                                     "より下にあり、" + (part ? "荷重の一部" : "荷重") +
                                     "が擁壁に作用しません。" + Metres(LeastOnBase(base)) +
                                     " 以上にしてください。"});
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
// them and every cell of their kind, lying where they act on the wall: on or
// above its base, measured on the wall's outline once the section is complete.
void NiniLoads(const CDocument& d, Problems& out) {
  std::optional<KutaiPoints> outline;
  if (d.nNiniCount() > 0 && InputProblems(d, 1).empty()) outline = MakeKutaiOutline(d, 0).points;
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
    out.push_back({Kind::kLimit, head + "「作用位置 Y1」（" + Given(L->Y1) +
                                     "）と「作用位置 Y2」（" + Given(L->Y2) + "）がどちらも" +
                                     BaseText(base) +
                                     "以下にあり、荷重が擁壁に作用しません。上端を " +
                                     Metres(base.y) + " より上にしてください。"});
  }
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
      if (out.empty()) WallLimits(d, out, Mends::kOffer);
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
  if (!IsMixed(d.Wall())) return "たて壁";
  return part == 0 ? "上部擁壁" : "下部擁壁";
}

}  // namespace

double StemFrontHeight(const CDocument& doc, int16_t part) {
  const KutaiPoints pts = MakeKutaiOutline(doc, 0).points;
  if (IsLowerWall(doc.Wall(), part)) return pts[1].Y - pts[0].Y;
  return pts[5].Y - pts[2].Y;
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
  } else if (EnteredQaTakesPremium(d) && !usable(k->QaPremium)) {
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
