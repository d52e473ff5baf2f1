// Completeness checks of the four input screens.
#include "document/data_state.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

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
  bool ok = type >= WallKind::kBlockMasonry && type <= WallKind::kMixed;
  const bool block = type == WallKind::kBlockMasonry;
  if (block) ok = ok && ZeroOrOne(d.nBlkSetup) && ZeroOrOne(d.nBlkFound);
  const bool baseTested = (block && d.nBlkFound == 0) || (!block && d.Tokki == 0);
  if (baseTested) ok = ok && ZeroOrOne(d.nKeisya);
  // The key is also tested when a key is chosen on an inclined base: the
  // calculation then still takes the key's dimensions.
  const bool keyTested = !block && (d.Base() != BaseSlope::kInclined || d.Tokki != 0);
  if (keyTested) ok = ok && ZeroOrOne(d.Tokki);
  const BackfillSurface surface = d.Backfill();
  ok = ok && surface >= BackfillSurface::kHorizontal && surface <= BackfillSurface::kArbitrary;
  // An arbitrary surface needs the trial wedge.
  ok = ok &&
       !(d.EpMethod() == EarthPressureMethod::kCoulomb && surface == BackfillSurface::kArbitrary);
  ok = ok && ZeroOrOne(d.nWlvlAuto) && d.Water() >= WaterEffect::kIgnored &&
       d.Water() <= WaterEffect::kUplift;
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
  LeaningWallLimits(d, p, out);
  if (d.Wall() == WallKind::kMixed && LessTol(p[10].Y, 0)) {
    out.push_back({Kind::kLimit,
                   "「形状寸法」の画面「躯体」タブ: 上部擁壁の背面下端が擁壁の底面より " +
                       Metres(-p[10].Y) +
                       " 下にあり、この擁壁は造れません。「下部擁壁高さ Ｈ2」「テーパー高さ Ｈ3」"
                       "「天端幅 Ｂ2」「天端の水平部分の幅 Ｂ3」「ブロック厚 ｔ」"
                       "「裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ2」「壁面勾配 Ｎ1」を見直してください。"});
  }
  // The back ground starts UraHd below the back end of the crest; below the
  // base (y = 0) no face of the wall is left for it to press on.
  Above(Row("imnHD", -1), d.UraHd, crestBack.Y, "擁壁背面の高さ", out);
  // Water levels and the front soil are heights above y = 0, the base's
  // lowest point, as are both ends of the crest.
  const double crest = std::max(crestFront.Y, crestBack.Y);
  for (const InputRange& r : InputRanges()) {
    const std::string_view box = r.box;
    if (box != "imnWatf" && box != "imnWatb" && box != "imnSOILFH") continue;
    if (r.used(d)) Above(r, r.get(d), crest, "擁壁天端の高さ（底面から）", out);
  }
}

// ---- Screen 3 ---------------------------------------------------------------------

void KajyuSettings(const CDocument& d, Problems& out) {
  bool ok = ZeroOrOne(d.nAutoMobile) && ZeroOrOne(d.nGunsyu) && ZeroOrOne(d.nSnow) &&
            ZeroOrOne(d.nTakuchi) && ZeroOrOne(d.nAutoCrash(0)) && ZeroOrOne(d.nAutoCrash(1)) &&
            ZeroOrOne(d.nStone) && ZeroOrOne(d.nWind);
  if (d.nAutoMobile == 0) ok = ok && d.nAutoTload >= 0 && d.nAutoTload <= 4;
  if (d.nSnow == 0) ok = ok && d.nSnowType >= 0;
  if (d.nAutoCrash(0) == 0 || d.nAutoCrash(1) == 0) ok = ok && ZeroOrOne(d.nAutoCrashBougo);
  if (!ok) Setting(out, 3);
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
      if (!ZeroOrOne(d.BackType) || (d.Back() == BackGround::kCut && !ZeroOrOne(d.KiriDoatsu)))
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
      if ((d.ChkSlide == 1 && !ZeroOrOne(d.nJyudo)) || !ZeroOrOne(d.nQa)) Setting(out, 2);
      Fields(d, 2, out);
      break;
    case 3:
      KajyuSettings(d, out);
      Fields(d, 3, out);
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

std::vector<std::string> ProblemsOfReadDocument(const CDocument& doc) {
  std::vector<std::string> out;
  bool sectionComplete = false;
  for (int screen = 0; screen < 4; ++screen) {
    const Problems problems = InputProblems(doc, screen);
    if (screen == 1) sectionComplete = problems.empty();
    if (problems.empty()) continue;
    // A screen saved incomplete may well have empty fields; a value no box
    // takes, or a screen saved complete that is not, came from elsewhere.
    const InputProblem* told = nullptr;
    for (const InputProblem& p : problems) {
      if (p.kind == Kind::kRange || p.kind == Kind::kLimit) {
        told = &p;
        break;
      }
    }
    if (told == nullptr && doc.bInpSt(screen) != 0) told = &problems.front();
    if (told != nullptr) out.push_back(told->text);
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
