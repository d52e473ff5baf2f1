// The input checks as they find each problem, before a value is offered.
#include "document/input_checks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "document/coded_fields.h"
#include "document/document.h"
#include "document/input_ranges.h"
#include "document/load_case.h"
#include "document/names.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/wall_rules.h"

namespace norva::input_checks {

// ---- Words --------------------------------------------------------------------------

std::string Quoted(const char* text) { return std::string("「") + text + "」"; }

const InputRange& Row(const char* box, int index) {
  const InputRange* r = InputRangeOf(box, index);
  if (r == nullptr) throw std::logic_error(std::string("no input range for ") + box);
  return *r;
}

std::string Metres(double v) { return FormatPattern(v, "#0.000") + " m"; }
std::string Given(double v) { return InputValueText(v, "#0.000", v) + " m"; }
std::string Given(double v, double against) { return InputValueText(v, "#0.000", against) + " m"; }

std::string Exact(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string Key(std::string_view rule, double shortfall, std::string_view numbers) {
  return std::string(rule) + "|" + Exact(shortfall) + "|" + std::string(numbers);
}

std::string Limit(double limit, double v) {
  return FormatPattern(limit, DecimalPattern(DecimalsApart(v, limit, 3))) + " m";
}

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

std::string Degrees(double v) { return FormatPattern(v, "#0.00") + "°"; }

// ---- The settings and boxes of a screen ---------------------------------------------

bool Entered(double v) { return !IsNullValue(v); }

void Setting(Problems& out, int screen) {
  out.push_back({Kind::kSetting,
                 Quoted(InputScreenName(screen)) + "の画面に選択されていない項目があります。"});
}

namespace {

// The value with the decimals that show it beyond the end of the range it passes.
std::string RangeText(const InputRange& r, double v) {
  return InputFieldPlace(r) + "（" +
         WithUnit(InputValueText(v, r.mask, v < r.lo ? r.lo : r.hi), r.unit) + "）は " +
         InputValueText(r.lo, r.mask) + "～" + WithUnit(InputValueText(r.hi, r.mask), r.unit) +
         " の範囲で入力してください。";
}

// A wall type the guideline does not take (a wall other than block masonry
// under the large-block guideline): no setting of the wall makes it one, so
// it is refused with the way to another guideline or wall type.
void WallUnderGuideline(const CDocument& d, Problems& out) {
  if (!WallTypeRefused(d)) return;
  out.push_back({Kind::kLimit, SisinName(d.Guide()) + "では" + WallTypeName(d.Wall()) +
                                   "を設計できません。「設計初期条件」で「適用基準」か"
                                   "「擁壁の種類」を選び直してください。"});
}

}  // namespace

bool Untouched(const InputRange& r, double v) {
  static const CDocument fresh;
  const double initial = r.get(fresh);
  return v == initial && !InRange(r, initial);
}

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

Problems BasicDataProblems(const CDocument& d) {
  Problems out;
  // The trial wedge reads how the stem's sections take their earth pressure,
  // any code but 0 as their own wedges, where the screen shows no choice.
  if (!IsKnown(d.Guide()) || !IsKnown(d.EpMethod()) || !IsKnown(d.Back()) ||
      (d.Back() == BackGround::kCut && !ZeroOrOne(d.KiriDoatsu)) ||
      (d.EpMethod() == EarthPressureMethod::kTrialWedge && !ZeroOrOne(d.SecDoatsu)))
    Setting(out, 0);
  WallUnderGuideline(d, out);
  Fields(d, 0, out);
  return out;
}

// ---- The wall's dimensions ------------------------------------------------------------

double BaseWidth(const KutaiOutline& p) {
  return p.At(OutlineRole::kHeel).X - p.At(OutlineRole::kToe).X;
}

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

namespace {

// Front water of a state whose back water stands above the back ground: the
// water may stand as high in front as behind, where the two balance (the
// critical water-level search sets both alike). `most`: the highest value
// offered for it.
InputProblem FrontWaterAboveBackWater(const CDocument& d, const InputRange& front, double ground,
                                      double crest, const LevelOffer& most) {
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
  return p;
}

}  // namespace

InputProblem LevelProblem(const CDocument& d, const InputRange& r, const LevelLimit& l,
                          const DPoint& crestFront, const DPoint& crestBack,
                          const LevelOffer& most) {
  const InputRange& hd = Row("imnHD", -1);
  const double v = r.get(d);
  if (l.crest) {
    return {Kind::kLimit,
            InputFieldPlace(r) + "（" + Given(v, l.limit) + "）が擁壁天端の高さ（底面から） " +
                Limit(l.limit, v) + " を超えています。" + most.why + Metres(most.most) +
                " 以下にしてください。",
            {{&r, most.most}}};
  }
  if (l.water)
    return FrontWaterAboveBackWater(d, r, l.ground, std::max(crestFront.Y, crestBack.Y), most);
  return {Kind::kLimit,
          InputFieldPlace(r) + "（" + Given(v, l.ground) + "）が背面地盤の高さ " +
              Limit(l.ground, v) + "（擁壁背面の高さ " + Metres(crestBack.Y) + " －" +
              Quoted(hd.name) + " " + Metres(d.UraHd) + "）を超えています。" + most.why +
              Metres(most.most) + " 以下にするか、" + Quoted(hd.name) + "を見直してください。",
          {{&r, most.most}}};
}

namespace {

// The key of a face's refusal without mends: the face and its angle, the
// bound it passes.
std::string FaceKey(const BackFace& f, const BackFaceBound& b) {
  // A face without height lies flat: α 90°.
  return Key("face " + std::to_string(static_cast<int>(f.part)),
             f.alpha.value_or(90) - b.Steepest(),
             (f.alpha ? Exact(*f.alpha) : std::string("flat")) + " " + Exact(b.Steepest()));
}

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

// A leaning wall stands on a base of some width, its back foot no lower than
// the base, and its body has a thickness where the wall leaves the toe slab
// (its front foot): otherwise the outline folds over itself.
void LeaningWallLimits(const CDocument& d, const KutaiOutline& p, std::vector<WallLimit>& out) {
  if (!LeansOnBackfill(d.Wall())) return;
  using enum OutlineRole;
  const DPoint toe = p.At(kToe), heel = p.At(kHeel);
  const DPoint front = p.At(kFrontFoot);
  const DPoint foot = p.At(kBackFoot);
  const DPoint crest = p.At(kCrestBack);
  // The back face at the height of the front foot, against the front foot:
  // B2 + B3 − B4·H1/(H1 + H3).
  const double rise = crest.Y - foot.Y;
  const double back = foot.X + (crest.X - foot.X) * (front.Y - foot.Y) / rise;
  if (!GreaterTol(heel.X, toe.X))
    out.push_back({Key("leaning base", toe.X - heel.X, Exact(heel.X - toe.X)), LeaningNoBase{}});
  if (LessTol(foot.Y, heel.Y)) {
    out.push_back({Key("leaning foot", heel.Y - foot.Y, Exact(heel.Y - foot.Y)),
                   LeaningFootBelow{heel.Y - foot.Y}});
  }
  if (rise > 0 && !GreaterTol(back, front.X)) {
    out.push_back({Key("leaning fold", front.X - back, Exact(back - front.X)),
                   LeaningFolds{(d.MtwB2 + d.MtwB3) * rise / (crest.Y - front.Y)}});
  }
}

// A wall's toe slab (bFotCalc): the box of its length and the width of the
// base under it. A leaning wall's base (B1 + B2 + B3 - B4) grows with its
// slab.
struct ToeSlabLength {
  const InputRange* length;
  double base;
};
std::optional<ToeSlabLength> ToeSlabOf(const CDocument& d) {
  if (d.bFotCalc() == 0) return std::nullopt;
  switch (d.Wall()) {
    case WallKind::kGravity:
      return ToeSlabLength{&Row("imnGrwSize", 4), d.GrwB};
    case WallKind::kLeaning:
      return ToeSlabLength{&Row("imnMtwSize", 3), d.MtwB1 + d.MtwB2 + d.MtwB3 - d.MtwB4};
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      break;
  }
  return std::nullopt;
}

// A toe slab ends in front of the heel: the wall stands on the base behind
// it, and the slab's reaction and section lie within the base.
void ToeSlabWithinBase(const CDocument& d, std::vector<WallLimit>& out) {
  const std::optional<ToeSlabLength> t = ToeSlabOf(d);
  if (!t) return;
  const double slab = t->length->get(d), B = t->base;
  if (GreaterTol(B, slab)) return;
  out.push_back(
      {Key("toe slab", slab - B, Exact(slab) + " " + Exact(B)), ToeSlabBeyondHeel{t->length, B}});
}

// The base rises below the part of the wall standing on it.
void InclinedBase(const CDocument& d, std::vector<WallLimit>& out) {
  const InputRange& r = Row("imnKeisya", d.WallType());
  if (!r.used(d)) return;
  const KeisyaLimit limit = KeisyaLimitOf(d);
  if (!GreaterEqTol(d.KeisyaH, limit.height)) return;
  out.push_back({Key("keisya", d.KeisyaH - limit.height, Exact(d.KeisyaH)), KeisyaTooHigh{limit}});
}

// Every face the earth pressure pushes on leaves every state the cases take
// an earth pressure (α + δ + θ < 90°), and the trial wedge planes to try. A
// mixed wall's upper wall whose foot stands below the base is refused for
// that, not for the planes of its lower face.
void BackFacePressure(const CDocument& d, const KutaiOutline& p, std::vector<WallLimit>& out) {
  for (const auto& [face, bound] : FacesTooSteep(d, p))
    out.push_back({FaceKey(face, bound), SteepFace{face, bound}});
  for (const FaceWithoutPlane& w : FacesWithoutPlane(d, p)) {
    if (w.face.part == BackFacePart::kLower && GreaterTol(UpperFootDepth(p), 0)) continue;
    const std::string key =
        Key("planes " + std::to_string(static_cast<int>(w.face.part)), w.flattest - w.steepest,
            Exact(w.steepest) + " " + Exact(w.flattest) + " " + Exact(w.corner));
    out.push_back({key, NoSlipPlane{w}});
  }
}

// The upper wall of a mixed wall stands on the lower wall: the lowest point
// of its base, its back foot, lies on or above the lower wall's base.
void UpperWallFoot(const KutaiOutline& p, std::vector<WallLimit>& out) {
  const double depth = UpperFootDepth(p);
  if (!GreaterTol(depth, 0)) return;
  out.push_back({Key("upper foot", depth, Exact(depth)), UpperFootBelow{depth}});
}

// A shear key lies under the base: from Xt to Xt + Bt, within the width B.
void ShearKeyWithinBase(const CDocument& d, const KutaiOutline& p, std::vector<WallLimit>& out) {
  if (!MayHaveShearKey(d.Wall())) return;
  if (!Row("imnTokkiSize", 3 * (d.WallType() - 1)).used(d)) return;
  const double B = BaseWidth(p);
  const double end = d.TokX + d.TokB;
  if (!GreaterTol(end, B)) return;
  out.push_back({Key("key", end - B, Exact(end) + " " + Exact(B)), KeyOffBase{B, end}});
}

// A cut face a wedge is worked against stands behind the wall: ｄ, measured
// from the heel, at least the least that clears the faces the earth pressure
// acts on.
void CutFaceClearsWall(const CDocument& d, const KutaiOutline& p, std::vector<WallLimit>& out) {
  if (!Row("imnKirido", 0).used(d) || !WedgesTakeCutFace(d)) return;
  const std::optional<CutFaceClearance> c = CutFaceClearanceOf(d, p);
  if (!c || !GreaterTol(c->least, d.KiriD)) return;
  out.push_back({Key("cut face", c->least - d.KiriD, Exact(c->least) + " " + Exact(d.KiriD)),
                 CutFaceInFront{*c}});
}

// The back ground starts on the wall, the water levels the user gives and
// the front soil stay within the crest, the front soil and water within the
// ground behind the wall (the front water within the back water where that
// stands higher). A level's key holds its message as told without a value
// offered.
void Levels(const CDocument& d, const DPoint& crestFront, const DPoint& crestBack,
            std::vector<WallLimit>& out) {
  if (GreaterTol(d.UraHd, crestBack.Y)) {
    out.push_back(
        {Key("hd", d.UraHd - crestBack.Y, Exact(d.UraHd - crestBack.Y)), GroundAboveBack{}});
  }
  for (const InputRange& r : InputRanges()) {
    const std::string_view box = r.box;
    if (box != "imnWatf" && box != "imnWatb" && box != "imnSOILFH") continue;
    if (!r.used(d)) continue;
    const double v = r.get(d);
    const LevelLimit l = LevelLimitOf(d, r, crestFront, crestBack);
    if (!GreaterTol(v, l.limit)) continue;
    // Where the crest stands in for a ground below the base (the drop's own
    // refusal tells that), the level stands as far from passing as it stands
    // above that ground: a drop brought back within the back moves it without
    // a step, and one brought up to the crest does not leave it as it was.
    const double against = l.groundBelowBase ? l.ground : l.limit;
    const std::string told = LevelProblem(d, r, l, crestFront, crestBack, {}).text;
    out.push_back({Key(InputFieldPlace(r), v - against,
                       told + (l.groundBelowBase ? "|ground below the base" : "")),
                   LevelAbove{&r, l}});
  }
}
}  // namespace

std::vector<WallLimit> WallLimitsOf(const CDocument& d, const KutaiOutline& p) {
  std::vector<WallLimit> out;
  LeaningWallLimits(d, p, out);
  ToeSlabWithinBase(d, out);
  const size_t before = out.size();
  InclinedBase(d, out);
  // The face of a single wall turns with the base only below the height the
  // base may rise to (a mixed wall's faces stand on its lower wall's heel);
  // the angles are those of the basic conditions, once they are in range.
  if ((out.size() == before || IsMixed(d.Wall())) && BasicDataProblems(d).empty())
    BackFacePressure(d, p, out);
  if (IsMixed(d.Wall())) UpperWallFoot(p, out);
  ShearKeyWithinBase(d, p, out);
  CutFaceClearsWall(d, p, out);
  Levels(d, p.At(OutlineRole::kCrestFront), p.At(OutlineRole::kCrestBack), out);
  return out;
}

void WallLimitKeys(const CDocument& d, Problems& out) {
  for (WallLimit& l : WallLimitsOf(d, MakeKutaiOutline(d, 0)))
    out.push_back({Kind::kLimit, std::move(l.key)});
}

// ---- The user's loads --------------------------------------------------------------------

namespace {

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
    if (k && Acts(k->nNini(i))) return true;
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

}  // namespace

std::vector<LoadUnder> LoadsUnderBase(const CDocument& d, const std::optional<KutaiOutline>& p) {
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

void LoadProblems(const CDocument& d, const std::optional<KutaiOutline>& p, Problems& out) {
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
    const BaseUnder base = BaseUnderLoad(*L, p);
    for (const NiniField& f : NiniFields(L->nType)) NiniCell(*L, f, base, head, out);
    if (out.size() != before || L->nType != 3 || std::max(L->Y1, L->Y2) > base.y) continue;
    out.push_back({Kind::kLimit, StripUnderBaseText(*L, base, head)});
  }
}
}  // namespace norva::input_checks
