// Completeness of the four input screens: each screen's problems as told,
// the refusals of the wall's dimensions with the values that mend them.
#include "document/data_state.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <variant>

#include "document/ant_res.h"
#include "document/back_face.h"
#include "document/cut_face.h"
#include "document/def_premium.h"
#include "document/document.h"
#include "document/input_checks.h"
#include "document/input_offers.h"
#include "document/input_ranges.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/overturning_check.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/services.h"
#include "document/setting_rules.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

using namespace input_checks;
using namespace input_offers;

// Whether a refusing rule seeks a value that mends the wall: not while it
// tries a value for another rule (that would search again, and again).
// Without mends a rule of the section's dimensions tells its refusal by its
// key (WallLimitKeys).
// kPlain offers values without telling what a value raises (TellRaised...):
// how a wall a value leads to offers them, told in the sentence of that value.
enum class Mends { kOffer, kNone, kPlain };

// How a refusal of something that must lie on the base states it where the
// base has no width to print, and where it has (numbers as "#", StatementOf).
struct OnBaseWords {
  const char* noWidth;
  const char* width;
};
constexpr OnBaseWords kKeyOnBase{"の突起は、擁壁の底面に幅がないため底面の外に出ます。",
                                 "の和 # m が底面幅 # m を超え、突起が底面の外に出ます。"};
constexpr OnBaseWords kToeOnBase{"のつま先版は、擁壁の底面に幅がないため底面に収まりません。",
                                 "が底面幅 # m 以上で、つま先版が底面に収まりません。"};

Problems ScreenProblems(const CDocument& d, int screen, Mends mends);

int16_t Flag(bool ok) { return ok ? int16_t{-1} : int16_t{0}; }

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
void WallFaceRefusal(const CDocument& d, const BackFace& f, const BackFaceBound& b,
                     const std::string& key, Problems& out) {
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
  RefuseWithMends(d, WallFaceWays(d.Wall()), key, "「形状寸法」の画面「躯体」タブ: " + why,
                  FaceFields(d, f, b), out);
}

// A face of a mixed wall, with the values that bring it within the rule:
// a lower taper or a higher lower wall steepens the lower wall's back, thinner
// backfill concrete at its foot the upper wall's.
void MixedFaceRefusal(const CDocument& d, const BackFace& f, const BackFaceBound& b,
                      const std::string& key, Problems& out) {
  static constexpr MendWay kLower[] = {{"imnCongouSize", 10, false}, {"imnCongouSize", 5, true}};
  static constexpr MendWay kUpper[] = {{"imnCongouSize", 3, false}};
  const bool lower = f.part == BackFacePart::kLower;
  RefuseWithMends(d, lower ? std::span<const MendWay>(kLower) : std::span<const MendWay>(kUpper),
                  key, "「形状寸法」の画面「躯体」タブ: " + FaceTooSteep(f, b), FaceFields(d, f, b),
                  out);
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

// ---- The refusals of the wall's dimensions, told with the values offered -----------

// What each refusal the rules find (WallLimitsOf) tells, with the values that
// mend it, after the refusals `out` told before it. `key` is the refusal's
// key, p the wall's outline.

// The base rises below the part of the wall standing on it; the value the
// message offers also passes every other rule (the back face the rise lays
// down, the upper wall it leaves below the base).
void Tell(const CDocument& d, const KutaiOutline&, const std::string& key, const KeisyaTooHigh& f,
          Problems& out) {
  const InputRange& r = Row("imnKeisya", d.WallType());
  const KeisyaLimit& limit = f.limit;
  const std::string head = InputFieldPlace(r) + "（" + Given(d.KeisyaH, limit.height) +
                           "）が、底面を傾けられる高さ " + Limit(limit.height, d.KeisyaH) + "（" +
                           limit.fields + "）以上です。";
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

// The upper wall of a mixed wall stands on the lower wall: the lowest point
// of its base, its back foot, lies on or above the lower wall's base. A
// lower taper lifts the foot (and steepens the lower wall's back), as does
// thinner backfill concrete.
void Tell(const CDocument& d, const KutaiOutline&, const std::string& key, const UpperFootBelow& f,
          Problems& out) {
  static constexpr MendWay kWays[] = {{"imnCongouSize", 10, false}, {"imnCongouSize", 3, false}};
  static constexpr Box kBoxes[] = {
      {"imnCongouSize", 5}, {"imnCongouSize", 10}, {"imnCongouSize", 8}, {"imnCongouSize", 9},
      {"imnCongouSize", 1}, {"imnCongouSize", 3},  {"imnCongouSize", 4}, {"imnKeisya", 3},
      {"imnCongouSize", 6}, {"imnCongouSize", 7}};
  RefuseWithMends(d, kWays, key,
                  "「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より " +
                      Depth(f.depth) + " 下にあり、この擁壁は造れません。",
                  BoxNames(d, kBoxes), out);
}

// A shear key lies under the base: from Xt to Xt + Bt, within the width B.
// The sum and the width print with as many decimals as show the one beyond
// the other; the values offered bring the key's front or its width in, or
// widen the base, or where none does, narrow a key wider than the base
// together with its front, or else the sum is told.
void Tell(const CDocument& d, const KutaiOutline&, const std::string& key, const KeyOffBase& f,
          Problems& out) {
  const int t = d.WallType();
  const InputRange& at = Row("imnTokkiSize", 3 * (t - 1));
  const InputRange& width = Row("imnTokkiSize", 3 * (t - 1) + 1);
  const double B = f.B, end = f.end;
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

// A back face too steep for the earth pressure.
void Tell(const CDocument& d, const KutaiOutline&, const std::string& key, const SteepFace& f,
          Problems& out) {
  if (f.face.part == BackFacePart::kWall) {
    WallFaceRefusal(d, f.face, f.bound, key, out);
  } else {
    MixedFaceRefusal(d, f.face, f.bound, key, out);
  }
}

// A face that leaves the trial wedge no plane to try.
void Tell(const CDocument& d, const KutaiOutline& p, const std::string& key, const NoSlipPlane& f,
          Problems& out) {
  const FaceWithoutPlane& w = f.face;
  std::string names =
      BoxNames(d, FaceBoxes(d, w.face.part)) + "、" + InputFieldPlace(Row("imnFai", -1));
  if (w.state != 0) names += "、" + InputFieldPlace(Row("imnKh", 1));
  RefuseWithMends(d, NoPlaneWays(d, w.face.part), key, NoPlaneText(p, w), names, out);
}

// A leaning wall stands on a base of some width, its back foot no lower than
// the base, and its body has a thickness where the wall leaves the toe slab
// (its front foot). Each is told with the values that mend it and leave the
// others: a narrower back, a lower back foot or a higher toe slab.
void Tell(const CDocument& d, const KutaiOutline&, const std::string& key, const LeaningNoBase&,
          Problems& out) {
  const InputRange& b4 = Row("imnMtwSize", 6);
  const double width = d.MtwB1 + d.MtwB2 + d.MtwB3;
  static constexpr MendWay kWays[] = {{"imnMtwSize", 6, false}};
  RefuseBelow(d, kWays, key, b4,
              InputFieldPlace(b4) + "（" + Given(d.MtwB4) + "）が" +
                  Quoted(Row("imnMtwSize", 3).name) + "＋" + Quoted(Row("imnMtwSize", 4).name) +
                  "＋" + Quoted(Row("imnMtwSize", 5).name) + "の " + Metres(width) +
                  " 以上で、擁壁の底面に幅がありません。",
              width, Metres(width) + " より小さくしてください。", out);
}

void Tell(const CDocument& d, const KutaiOutline&, const std::string& key,
          const LeaningFootBelow& f, Problems& out) {
  const InputRange& h3 = Row("imnMtwSize", 2);
  const double most = AtMost(d.MtwH3 - f.depth);
  static constexpr MendWay kWays[] = {{"imnMtwSize", 2, false}, {"imnMtwSize", 1, true}};
  Mend m = MendText(d, out, kWays, key, &h3);
  out.push_back({Kind::kLimit,
                 InputFieldPlace(h3) + "（" + Given(d.MtwH3, most) +
                     "）では壁の背面下端が擁壁の底面より下になります。" +
                     (m.text.empty() ? Metres(most) + " 以下にしてください。" : m.text),
                 std::move(m.offers)});
}

void Tell(const CDocument& d, const KutaiOutline&, const std::string& key, const LeaningFolds& f,
          Problems& out) {
  const InputRange& b4 = Row("imnMtwSize", 6);
  const double most = f.most;
  static constexpr MendWay kWays[] = {{"imnMtwSize", 6, false}, {"imnMtwSize", 2, true}};
  RefuseBelow(d, kWays, key, b4,
              InputFieldPlace(b4) + "（" + Given(d.MtwB4, most) +
                  "）では壁の背面が底版の上面の高さで前面より前に出て、壁に厚さがありません。",
              most, Metres(most) + " より小さくしてください。", out);
}

// A toe slab ends in front of the heel: the wall stands on the base behind
// it, and the slab's reaction and section lie within the base. A gravity
// wall's slab is shortened or its base widened; a leaning wall's base
// (B1 + B2 + B3 - B4) grows with its slab, so only a narrower back brings the
// heel behind the slab's end. The boxes whose values bring the heel behind
// its end and, where none does, what to do.
struct ToeSlabMends {
  std::span<const MendWay> ways;
  std::string otherwise;
};
ToeSlabMends ToeSlabMendsOf(const CDocument& d) {
  switch (d.Wall()) {
    case WallKind::kGravity: {
      static constexpr MendWay kWays[] = {{"imnGrwSize", 4, false}, {"imnGrwSize", 1, true}};
      return {kWays, Metres(d.GrwB) + " より小さくしてください。"};
    }
    case WallKind::kLeaning: {
      static constexpr MendWay kWays[] = {{"imnMtwSize", 6, false}};
      static constexpr Box kBoxes[] = {
          {"imnMtwSize", 3}, {"imnMtwSize", 4}, {"imnMtwSize", 5}, {"imnMtwSize", 6}};
      return {kWays, BoxNames(d, kBoxes) + "を見直してください。"};
    }
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      break;
  }
  return {};
}

void Tell(const CDocument& d, const KutaiOutline&, const std::string& key,
          const ToeSlabBeyondHeel& f, Problems& out) {
  const double slab = f.length->get(d), B = f.base;
  // A leaning wall's base without width (told first) has no width to print.
  const std::string head =
      InputFieldPlace(*f.length) + "（" + Given(slab, B) + "）" +
      (GreaterTol(B, 0) ? "が底面幅 " + Limit(B, slab) + " 以上で、つま先版が底面に収まりません。"
                        : std::string(kToeOnBase.noWidth));
  const ToeSlabMends m = ToeSlabMendsOf(d);
  RefuseBelow(d, m.ways, key, *f.length, head, B, m.otherwise, out);
}

// A cut face a wedge is worked against stands behind the wall. Told with
// where the face would cut them: the foot of the back line at the heel's
// level, or a point above that the back leans back to.
void Tell(const CDocument& d, const KutaiOutline&, const std::string& key, const CutFaceInFront& in,
          Problems& out) {
  const InputRange& r = Row("imnKirido", 0);
  const CutFaceClearance* c = &in.clearance;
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

// The back ground starts on the wall: its drop UraHd at most the height of
// the back of the crest.
void Tell(const CDocument& d, const KutaiOutline& p, const std::string& key, const GroundAboveBack&,
          Problems& out) {
  const InputRange& hd = Row("imnHD", -1);
  const DPoint crestBack = p.At(OutlineRole::kCrestBack);
  static constexpr MendWay kWays[] = {{"imnHD", -1, false}};
  Mend m = MendText(d, out, kWays, key, &hd);
  out.push_back(
      {Kind::kLimit,
       InputFieldPlace(hd) + "（" + Given(d.UraHd, crestBack.Y) + "）が擁壁背面の高さ " +
           Limit(crestBack.Y, d.UraHd) + " を超えています。" +
           (m.text.empty() ? Metres(AtMost(crestBack.Y)) + " 以下にしてください。" : m.text),
       std::move(m.offers)});
}

// A level above what the wall lets it reach, told with the value offered:
// within the limit on this wall, where the value alone mends it, and on the
// wall with the values offered before, where it mends it with them.
void Tell(const CDocument& d, const KutaiOutline& p, const std::string&, const LevelAbove& f,
          Problems& out) {
  const LevelOffer most = LevelOfferOf(d, out, *f.box, f.limit);
  out.push_back(LevelProblem(d, *f.box, f.limit, p.At(OutlineRole::kCrestFront),
                             p.At(OutlineRole::kCrestBack), most));
}

// ---- What a refusal's ways lead to -------------------------------------------------

// What a refusal states, as it stays while its values change: its first
// sentence without the screen and tab it starts with ("「形状寸法」の画面
// 「躯体」タブ: ", or before a box's own name "「形状寸法」の画面「土砂」タブの").
std::string StatementOf(const std::string& text) {
  static const std::string screen = "「形状寸法」の画面「";
  std::string first = text.substr(0, text.find("。") + std::string_view("。").size());
  if (!first.starts_with(screen)) return first;
  const size_t tab = first.find("」タブ", screen.size());
  if (tab == std::string::npos) return first;
  const size_t after = tab + std::string_view("」タブ").size();
  for (const std::string_view joint : {": ", "の"}) {
    if (first.compare(after, joint.size(), joint) == 0) return first.substr(after + joint.size());
  }
  return first;
}
// A text with every number in it "#".
std::string Masked(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const auto digit = [&](size_t k) { return k < text.size() && std::isdigit(text[k]) != 0; };
    if (!(digit(i) || (text[i] == '-' && digit(i + 1)))) {
      out += text[i++];
      continue;
    }
    ++i;
    while (digit(i) || (text[i] == '.' && digit(i + 1))) ++i;
    out += '#';
  }
  return out;
}
// The statement masked; a key or toe slab off a base without width states
// what it states off a base with width.
std::string Claim(const std::string& text) {
  std::string claim = Masked(StatementOf(text));
  for (const OnBaseWords& w : {kKeyOnBase, kToeOnBase}) {
    if (claim.ends_with(w.noWidth))
      claim.replace(claim.size() - std::string_view(w.noWidth).size(), std::string::npos, w.width);
  }
  return claim;
}

// "「下部擁壁高さ Ｈ2」を 0.364 m 以上にし、…": the first way of refusal p
// of the wall d, to be followed by "してください。".
std::string FirstWayWords(const CDocument& d, const InputProblem& p) {
  std::string text;
  for (const InputOffer& o : p.offers) {
    if (!text.empty()) text += "し、";
    text += Quoted(o.box->name) + "を " + Metres(o.value) +
            (o.value > o.box->get(d) ? " 以上に" : " 以下に");
    if (!o.withNext) break;
  }
  return text;
}

// A way of a refusal that leaves the wall refused by what it was not (a
// rule the way changes into another statement: a lower wall's face without
// height that the way gives a height too steep) is told so, with the first
// way that then mends it: "…を 0.093 m にすると、…。そのときは「…」を
// 0.364 m 以上にしてください。". `from` as for OneOfferPerBox.
void TellRaisedRefusals(const CDocument& d, Problems& out, size_t from) {
  Problems keys;
  WallLimitKeys(d, keys);
  std::vector<std::string> had, keyTexts;
  for (const InputProblem& p : out) had.push_back(Claim(p.text));
  for (const InputProblem& k : keys) keyTexts.push_back(k.text);
  auto among = [](const std::vector<std::string>& in, const std::string& s) {
    return std::find(in.begin(), in.end(), s) != in.end();
  };
  TellOfEachWay(d, out, from, [&](const std::vector<InputOffer>& way, const CDocument& c) {
    // A refusal left exactly as it was states what it stated.
    Problems left;
    WallLimitKeys(c, left);
    if (std::all_of(left.begin(), left.end(),
                    [&](const InputProblem& k) { return among(keyTexts, k.text); }))
      return std::string();
    std::string states, needs, tails;
    for (const InputProblem& p : ScreenProblems(c, 1, Mends::kPlain)) {
      if (among(had, Claim(p.text))) continue;
      const std::string statement = StatementOf(p.text);
      states += statement;
      if (p.offers.empty()) {
        tails += p.text.substr(p.text.find("。") + std::string_view("。").size());
      } else {
        needs += (needs.empty() ? "" : "し、") + FirstWayWords(c, p);
      }
    }
    if (states.empty()) return std::string();
    return WayWords(way) + " にすると、" + states +
           (needs.empty() ? "" : "そのときは" + needs + "してください。") + tails;
  });
}

// The wall as the outline builds it, once every field is in range: its
// refusals by their keys (kNone), or each told with its values offered.
void WallLimits(const CDocument& d, Problems& out, Mends mends) {
  if (mends == Mends::kNone) {
    WallLimitKeys(d, out);
    return;
  }
  const size_t first = out.size();
  const KutaiOutline p = MakeKutaiOutline(d, 0);
  for (const WallLimit& l : WallLimitsOf(d, p))
    std::visit([&](const auto& f) { Tell(d, p, l.key, f, out); }, l.finding);
  OneOfferPerBox(d, out, first);
  if (mends == Mends::kPlain) return;
  TellRaisedLoads(d, out, first);
  TellRaisedRefusals(d, out, first);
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
  if (Considered(d.nSnow)) {
    const auto kinds = static_cast<int16_t>(SnowKindNames(d.Guide()).size());
    ok = ok && d.nSnowType >= 0 && d.nSnowType < kinds;
  }
  if (Considered(d.nAutoCrash(0)) || Considered(d.nAutoCrash(1)))
    ok = ok && ZeroOrOne(d.nAutoCrashBougo);
  if (!ok) Setting(out, 3);
}

// The user's loads, measured on the wall's outline once the section is
// complete.
void NiniLoads(const CDocument& d, Problems& out) {
  std::optional<KutaiOutline> outline;
  if (d.nNiniCount() > 0 && ScreenProblems(d, 1, Mends::kNone).empty())
    outline = MakeKutaiOutline(d, 0);
  LoadProblems(d, outline, out);
}

// Whether the cases' divisors n of B/n are read: by the eccentricity check,
// or on the leaning wall under road earthworks by the least distance.
bool ChecksEccentricity(const CDocument& d) { return ReadsEaDivisor(GroundTentouCheck(d)); }

// Whether the divisors bound the eccentricity, |e| <= B/n: not where n sets
// the least distance of the resultant from the toe.
bool BoundsEccentricity(const CDocument& d) {
  return GroundTentouCheck(d) == TentouCheck::kEccentricity;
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

// The premium the entered allowable takes in a normal case: at most 1, the
// entered allowable being the normal one, which the guideline raises only
// in a special case.
constexpr double kMostNormalQaPremium = 1.0;

bool QaPremiumOutOfRange(const CDocument& d, const CKajyuCase& k) {
  return EnteredQaTakesPremium(d) && !IsSpecialCase(k) && std::isfinite(k.QaPremium) &&
         !IsNullValue(k.QaPremium) && k.QaPremium > kMostNormalQaPremium;
}

std::string QaPremiumRange(const CKajyuCase& k) {
  const int decimals = DecimalsApart(k.QaPremium, kMostNormalQaPremium, 2);
  return std::string(kQaPremiumCaption) + "（" +
         FormatPattern(k.QaPremium, DecimalPattern(decimals)) +
         "）は、常時のケースでは 1.00 以下にしてください。" + Quoted(kBearingCaption) +
         "で入力する許容支持力度は常時の値です。";
}

// A case's factor problem and whether it is a value out of its range (an
// entered divisor the report cannot read, a normal case's premium above 1)
// rather than one not entered.
struct FactorProblem {
  std::string text;
  bool range = false;
};

FactorProblem CaseFactorProblemOf(const CDocument& d, int32_t i);

void Cases(const CDocument& d, Problems& out) {
  if (d.nCase() <= 0) {
    out.push_back({Kind::kEmpty,
                   "「荷重条件」の画面に荷重ケースがありません。「荷重ｹｰｽ初期化」を押して、"
                   "荷重ケースを作成してください。"});
    return;
  }
  for (int32_t i = 0; i < d.nCase(); ++i) {
    // An entered divisor outside the range the report reads, and a normal
    // case's premium above 1, are refused as values out of their range, the
    // others as not entered: as the problem told is.
    FactorProblem problem = CaseFactorProblemOf(d, i);
    if (problem.text.empty()) continue;
    out.push_back({problem.range ? Kind::kRange : Kind::kEmpty, std::move(problem.text)});
  }
}

Problems ScreenProblems(const CDocument& d, int screen, Mends mends) {
  Problems out;
  switch (screen) {
    case 0:
      out = BasicDataProblems(d);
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

}  // namespace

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
  const std::string shown = EaDivisorName(d) + "（" + EaDivisorShown(n, least) + "）";
  if (UsableEaDivisor(n)) {
    // Read by the report, but B/n would pass a resultant outside the base.
    return shown + "が " + FormatPattern(least, "0") +
           " より小さいと、合力の作用位置が基礎外となっても偏心量の照査を満たします。n は " +
           EaDivisorBounds(least) + " の範囲で入力してください。";
  }
  return shown + "は " + EaDivisorBounds(least) + " の範囲で入力してください。";
}

bool EnteredEaDivisor(double n) { return std::isfinite(n) && !IsNullValue(n) && n >= 0; }

}  // namespace

namespace {

FactorProblem CaseFactorProblemOf(const CDocument& d, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = i >= 0 && i < d.nCase() ? d.pCase(i) : nullptr;
  if (!k) return {};
  const std::string head = "荷重ケース" + std::to_string(i + 1) + "「" + k->CaseName + "」の";
  auto usable = [](double v) { return std::isfinite(v) && !IsNullValue(v) && v > 0; };
  if (ChecksEccentricity(d) && !EnteredEaDivisor(k->Ea))
    return {head + EaDivisorName(d) + " が入力されていないか、負の値です。"};
  if (EaOutOfRange(d, *k)) return {head + EaDivisorRange(d, k->Ea), true};
  const char* factor = nullptr;
  if (GroundTentouCheck(d) == TentouCheck::kFactor && !usable(k->FsTentou)) {
    factor = "転倒安全率";
  } else if (d.ChkSlide == 1 && !usable(k->FsKatsudou)) {
    factor = "滑動安全率";
  } else if (EnteredQaTakesPremium(d) && !usable(k->QaPremium)) {
    factor = kQaPremiumCaption;
  }
  if (factor != nullptr) return {head + factor + "が入力されていないか、0 以下です。"};
  if (QaPremiumOutOfRange(d, *k)) return {head + QaPremiumRange(*k), true};
  return {};
}

}  // namespace

std::string CaseFactorProblem(const CDocument& d, int32_t i) {
  return CaseFactorProblemOf(d, i).text;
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

int16_t DataState(CDocument& doc, int No, IScreenHost* host) {
  doc.SetbInpSt(0, CheckKihon(doc));
  doc.SetbInpSt(1, CheckKutai(doc));
  doc.SetbInpSt(2, CheckAntei(doc));
  doc.SetbInpSt(3, CheckKajyu(doc));
  if (host) host->UpdateCommandState();
  return doc.bInpSt(No);
}

}  // namespace norva
