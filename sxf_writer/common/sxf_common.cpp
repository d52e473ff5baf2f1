/*
 * Builds an SXF drawing in memory, one session per family (SFC or P21), from calls that each pass
 * a record; every record is checked, and anything the file cannot hold is refused with a CP932
 * message and -1. Open creates a temporary file beside the target. WriteTable adds
 * definition-table entries, WriteAssembly opens composite curves, figures and the sheet, and
 * WriteFeature builds a feature and appends it to whatever is open. Close resolves drawing-group
 * placements into their members, renders the text with WriteSfc or WriteP21, writes and syncs it,
 * and renames the temporary file over the target. Any refused write marks the session failed, so
 * Close then writes nothing; PopMsg hands out the last message.
 */
#include "sxf_writer/common/sxf_common.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>

#include "sxf_writer/common/sxf_model.h"

namespace norva::sxf {

// The 1-based index of a name here is its colour code: AddTable looks the name up, so reordering
// changes every code.
const char* const kPreColours[16] = {
    "black",    "red",   "green",  "blue",       "yellow",    "magenta",  "cyan",      "white",
    "deeppink", "brown", "orange", "lightgreen", "lightblue", "lavender", "lightgray", "darkgray"};
// As with the colours, a line type's code is its 1-based position, 1 to 15.
const char* const kPreLineTypes[15] = {"continuous",
                                       "dashed",
                                       "dashed spaced",
                                       "long dashed dotted",
                                       "long dashed double-dotted",
                                       "long dashed triplicate-dotted",
                                       "dotted",
                                       "chain",
                                       "chain double dash",
                                       "dashed dotted",
                                       "double-dashed dotted",
                                       "dashed double-dotted",
                                       "double-dashed double-dotted",
                                       "dashed triplicate-dotted",
                                       "double-dashed triplicate-dotted"};
// A width within 1e-9 of entry i gets code i + 1; any other width gets a user code from 11 on.
const double kPreWidths[9] = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

// Linear search that returns the first layer entry with this code, or nullptr. Layer codes start
// at 1, so code 0 never matches.
const TableEntry* Drawing::Layer(int32_t code) const {
  for (const TableEntry& t : tables)
    if (t.kind == TableEntry::kLayer && t.code == code) return &t;
  return nullptr;
}

// Returns the first figure with this name, or nullptr; AddAssembly refuses duplicate names, so at
// most one can match.
const Figure* Drawing::FindFigure(const std::string& name) const {
  for (const Figure& f : figures)
    if (f.name == name) return &f;
  return nullptr;
}

namespace {

// When not empty, Now returns this instead of reading the clock.
std::string g_stamp;

// A refusal: the message (UTF-8 here, CP932 for the caller) and -1.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the placement of a drawing group puts its members: p -> s R(a) p + t.
struct Similarity {
  // a is in degrees, s is a uniform scale and (tx, ty) a translation; the defaults give the
  // identity.
  double a = 0, s = 1, tx = 0, ty = 0;
  // Scales first, then turns counter-clockwise by a degrees, then translates. For example, a = 90,
  // s = 2, t = (1, 0) takes (1, 0) to (2, 0), then to about (0, 2), then to (1, 2).
  void Apply(double& x, double& y) const {
    const double r = a * M_PI / 180.0, c = std::cos(r), n = std::sin(r);
    const double px = s * x, py = s * y;
    x = c * px - n * py + tx;
    y = n * px + c * py + ty;
  }
  // An exact comparison against the defaults; Resolve skips moving members only when this holds.
  bool Identity() const { return a == 0 && s == 1 && tx == 0 && ty == 0; }
};

// Brings an angle into [0, 360). fmod keeps the sign, so -30 stays -30 and then becomes 330.
double NormalDegrees(double a) {
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360.0;
  // What prints as 360 is 0.
  if (std::round(a * 1e6) >= 360e6) a = 0;
  return a;
}

// The state of one file being written; g_sessions keeps one of these per family.
struct Session {
  // Set only once the temporary file exists; Run refuses most calls while this is false.
  bool open = false;
  // target is the path the caller gave; temp is the path mkstemp created, cleared after the rename
  // so that Reset does not unlink the finished file.
  std::string target, temp;
  int fd = -1;
  // Everything accepted so far. Close renders a resolved copy of it, never this object itself.
  Drawing d;
  // The assembly features go to: a figure's index, -1 the sheet, -2 none yet.
  int current = -2;
  // The last refusal, already in CP932. It is kept until PopMsg takes it; Reset clears it.
  std::string message;
  // A write was refused: the file would lack what it asked for.
  bool failed = false;
  bool p21 = false;  // the file is written in the P21 form
  // The container of each figure's placement: figure index, -1 sheet.
  std::vector<std::optional<int>> placedIn;
  // Indexed like placedIn and the figures: the placement of a drawing group (kind 3), recorded
  // when it is located.
  std::vector<Similarity> placement;
  // The composite curve being written, and those closed since the last
  // figure or sheet was opened: they belong to the one opened next.
  std::optional<Feature> curve;
  std::vector<Feature> pendingCurves;
  // Numbers composite curves from 1 across the whole session; fills refer to their boundaries by
  // this code.
  int32_t curves = 0;

  // Closes the descriptor, deletes a temporary file that was never renamed, and returns every
  // field to its default, message included.
  void Reset() {
    if (fd >= 0) ::close(fd);
    if (!temp.empty()) ::unlink(temp.c_str());
    *this = Session{};
  }
};

// Index 0 is for SFC and index 1 for any other family, so one file of each family can be open at
// the same time.
std::array<Session, 2> g_sessions;
Session& Of(Family f) { return g_sessions[f == Family::kSfc ? 0 : 1]; }

// ---- checks -------------------------------------------------------------------------------

std::string FieldText(const char* field, const char* what) {
  if (field == nullptr) throw Refusal(std::string(what) + "がありません。");
  const void* nul = std::memchr(field, 0, kTextField);
  if (nul == nullptr) throw Refusal(std::string(what) + "が256バイトを超えています。");
  return std::string(field, static_cast<const char*>(nul));
}

// Text of a name or a string parameter: CP932, no quote, backslash or control.
std::string CheckText(const std::string& s, const char* what, bool allowEmpty = false) {
  if (s.size() > 256) throw Refusal(std::string(what) + "が256バイトを超えています。");
  if (s.empty() && !allowEmpty) throw Refusal(std::string(what) + "が空です。");
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // These are the CP932 lead-byte ranges. Their trail byte is skipped, so a trail byte equal to
    // a quote or a backslash is not refused.
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      ++i;  // the second byte of a double-byte character may be anything
      continue;
    }
    if (c < 0x20 || c == 0x7F) throw Refusal(std::string(what) + "に制御文字があります。");
    if (c == '\'') throw Refusal(std::string(what) + "にアポストロフィ(')は使えません。");
    if (c == '\\') throw Refusal(std::string(what) + "に\\は使えません。");
  }
  // Any runtime_error from the conversion is taken to mean the bytes are not a valid CP932 string.
  try {
    Cp932ToUtf16(s);
  } catch (const std::runtime_error&) {
    throw Refusal(std::string(what) + "がシフトJISの文字列ではありません。");
  }
  return s;
}

// Accepts only finite values below 1e15 in magnitude. It returns v so that checks can nest, as in
// Num(x) > 0.
double Num(double v, const char* what) {
  if (!std::isfinite(v) || std::fabs(v) >= 1e15)
    throw Refusal(std::string(what) + "の値が不正です。");
  return v;
}

// Both bounds are inclusive.
void Range(int32_t v, int32_t lo, int32_t hi, const char* what) {
  if (v < lo || v > hi) throw Refusal(std::string(what) + "の値が範囲外です。");
}

bool HasEntry(const Drawing& d, TableEntry::Kind kind, int32_t code) {
  for (const TableEntry& t : d.tables)
    if (t.kind == kind && t.code == code) return true;
  return false;
}

// Only BuildLocate passes zeroOk, which lets layer 0 through without a table entry.
void CheckLayer(const Drawing& d, int32_t layer, bool zeroOk) {
  if (zeroOk && layer == 0) return;
  if (!d.Layer(layer))
    throw Refusal("レイヤコード" + std::to_string(layer) + "は定義されていません。");
}
// Codes 1 to 16 must have been declared as predefined colours; any other code must match a user
// colour, and those are numbered from 17.
void CheckColour(const Drawing& d, int32_t c) {
  const bool ok = c >= 1 && c <= 16 ? HasEntry(d, TableEntry::kColour, c)
                                    : HasEntry(d, TableEntry::kUserColour, c);
  if (!ok) throw Refusal("色コード" + std::to_string(c) + "は定義されていません。");
}
// As with colours: codes 1 to 15 must be declared predefined line types, and any other code must
// be a user line type.
void CheckLineType(const Drawing& d, int32_t t) {
  const bool ok = t >= 1 && t <= 15 ? HasEntry(d, TableEntry::kLineType, t)
                                    : HasEntry(d, TableEntry::kUserLineType, t);
  if (!ok) throw Refusal("線種コード" + std::to_string(t) + "は定義されていません。");
}
// Predefined widths (codes 1 to 9) and user widths (from 11) share the kind kWidth, so one lookup
// covers both.
void CheckWidth(const Drawing& d, int32_t w) {
  if (!HasEntry(d, TableEntry::kWidth, w))
    throw Refusal("線幅コード" + std::to_string(w) + "は定義されていません。");
}
void CheckFont(const Drawing& d, int32_t f) {
  if (!HasEntry(d, TableEntry::kFont, f))
    throw Refusal("文字フォントコード" + std::to_string(f) + "は定義されていません。");
}
// The four checks every line-like feature needs. A layer of 0 is refused here.
void CheckCurve(const Drawing& d, const Feature& f) {
  CheckLayer(d, f.layer, false);
  CheckColour(d, f.color);
  CheckLineType(d, f.type);
  CheckWidth(d, f.width);
}

// The positive checks come before Num, and written as !(x > 0) they also refuse NaN. Spacing only
// has to be finite, so it may be 0 or negative.
void CheckTextParams(const Drawing& d, const Feature& f) {
  CheckFont(d, f.font);
  CheckText(f.text, "文字列");
  if (!(f.height > 0) || !(f.textWidth > 0)) throw Refusal("文字の高さと幅は正の値です。");
  Num(f.height, "文字高");
  Num(f.textWidth, "文字幅");
  Num(f.spacing, "文字間隔");
  // A NaN slant fails Num first. Otherwise the magnitude must be at most 85 degrees.
  if (!(std::fabs(Num(f.slant, "斜体角")) <= 85)) throw Refusal("斜体角は-85～85度です。");
  Range(f.basePoint, 1, 9, "文字配置基点");
  Range(f.textDirection, 1, 2, "文字の書き方向");
}

// Walks xs and relies on ys having the same length; every builder fills the two in step.
void CheckPoints(const Feature& f) {
  for (size_t i = 0; i < f.xs.size(); ++i) {
    Num(f.xs[i], "座標");
    Num(f.ys[i], "座標");
  }
}

// Two points are the same when they print the same: a reader sees only the
// written coordinates, and a line between them would have no direction.
bool SamePoint(const Feature& f, size_t i, size_t j) {
  return FormatLength(f.xs[i]) == FormatLength(f.xs[j]) &&
         FormatLength(f.ys[i]) == FormatLength(f.ys[j]);
}

// ---- tables ---------------------------------------------------------------------------------

int32_t CountOf(const Drawing& d, TableEntry::Kind kind) {
  int32_t n = 0;
  for (const TableEntry& t : d.tables) n += t.kind == kind;
  return n;
}

// The record is cast to the type that code selects. Every check runs before the single push at the
// end, so a refusal leaves the tables unchanged.
void AddTable(Session& s, int32_t code, const void* rec) {
  Drawing& d = s.d;
  TableEntry e{};
  switch (code) {
    case kTableLayer: {
      const auto* r = static_cast<const LayerRec*>(rec);
      e.kind = TableEntry::kLayer;
      e.name = CheckText(FieldText(r->name, "レイヤ名"), "レイヤ名");
      Range(r->viewFlag, 0, 1, "表示/非表示フラグ");
      // This limit is checked before the entry is added, so layers get codes 1 to 256 at most.
      // Names must also be unique.
      if (CountOf(d, TableEntry::kLayer) >= 256) throw Refusal("レイヤは256までです。");
      for (const TableEntry& t : d.tables)
        if (t.kind == TableEntry::kLayer && t.name == e.name)
          throw Refusal("レイヤ名「" + e.name + "」は定義済みです。");
      e.ints[0] = r->viewFlag;
      // Codes follow the order of definition; the third layer defined gets code 3.
      e.code = CountOf(d, TableEntry::kLayer) + 1;
      break;
    }
    case kTableColor:
    case kTableLineType: {
      const bool colour = code == kTableColor;
      const auto* r = static_cast<const NameRec*>(rec);
      const std::string name = FieldText(r->name, colour ? "既定義色名" : "既定義線種名");
      const char* const* names = colour ? kPreColours : kPreLineTypes;
      const int n = colour ? 16 : 15;
      // found holds the 1-based position, or 0 when the name is unknown. For example, "blue" gives
      // colour code 4.
      int found = 0;
      for (int i = 0; i < n; ++i)
        if (name == names[i]) found = i + 1;
      if (!found)
        throw Refusal((colour ? "既定義色「" : "既定義線種「") + name + "」はありません。");
      e.kind = colour ? TableEntry::kColour : TableEntry::kLineType;
      e.name = name;
      e.code = found;
      // A predefined colour or line type declared again is accepted but not added a second time.
      if (HasEntry(d, e.kind, found)) return;  // once is enough
      break;
    }
    case kTableUserColor: {
      const auto* r = static_cast<const UserColorRec*>(rec);
      // Each of the three components must be in 0..255.
      for (int32_t v : {r->red, r->green, r->blue}) Range(v, 0, 255, "色の成分");
      if (CountOf(d, TableEntry::kUserColour) >= 240) throw Refusal("ユーザ定義色は240までです。");
      e.kind = TableEntry::kUserColour;
      e.ints[0] = r->red;
      e.ints[1] = r->green;
      e.ints[2] = r->blue;
      // User colours are numbered from 17: the first is 17 and the 240th is 256.
      e.code = 17 + CountOf(d, TableEntry::kUserColour);
      break;
    }
    case kTableUserLineType: {
      const auto* r = static_cast<const UserLineTypeRec*>(rec);
      e.kind = TableEntry::kUserLineType;
      e.name = CheckText(FieldText(r->name, "線種名"), "線種名");
      // The count must be even and between 2 and 8. Exactly that many pitches are read from the
      // record, and each must be positive.
      if (r->segments < 2 || r->segments > 8 || r->segments % 2)
        throw Refusal("線種のピッチ数は2～8の偶数です。");
      for (int i = 0; i < r->segments; ++i) {
        if (!(Num(r->pitch[i], "ピッチ") > 0)) throw Refusal("線種のピッチは正の値です。");
        e.pitch.push_back(r->pitch[i]);
      }
      if (CountOf(d, TableEntry::kUserLineType) >= 32)
        throw Refusal("ユーザ定義線種は32までです。");
      // User line types are numbered from 17, up to 48 for the 32nd.
      e.code = 17 + CountOf(d, TableEntry::kUserLineType);
      break;
    }
    case kTableLineWidth: {
      const auto* r = static_cast<const LineWidthRec*>(rec);
      const double w = Num(r->width, "線幅");
      if (!(w > 0)) throw Refusal("線幅は正の値です。");
      e.kind = TableEntry::kWidth;
      e.width = w;
      // Matches the width against the predefined list. A match sets a code from 1 to 9.
      for (int i = 0; i < 9; ++i)
        if (std::fabs(w - kPreWidths[i]) < 1e-9) e.code = i + 1;
      // A predefined width declared again is accepted without adding a second entry.
      if (e.code && HasEntry(d, e.kind, e.code)) return;
      if (!e.code) {
        int users = 0;
        // User widths are the entries with codes above 10. For example, with 0.35 (code 4) and 0.3
        // (code 11) already defined, a new 0.6 gets 12.
        for (const TableEntry& t : d.tables) users += t.kind == TableEntry::kWidth && t.code > 10;
        // The limit of 16 counts every width entry, predefined ones included, but only a new user
        // width can be refused by it.
        if (CountOf(d, TableEntry::kWidth) >= 16) throw Refusal("線幅は16までです。");
        e.code = 11 + users;
      }
      break;
    }
    case kTableFont: {
      const auto* r = static_cast<const NameRec*>(rec);
      e.kind = TableEntry::kFont;
      e.name = CheckText(FieldText(r->name, "文字フォント名"), "文字フォント名");
      // Font codes run from 1 to at most 1024, in the order the fonts are defined.
      if (CountOf(d, TableEntry::kFont) >= 1024) throw Refusal("文字フォントは1024までです。");
      e.code = CountOf(d, TableEntry::kFont) + 1;
      break;
    }
    default:
      throw Refusal("定義テーブルのコード" + std::to_string(code) + "はありません。");
  }
  d.tables.push_back(std::move(e));
}

// ---- assemblies -----------------------------------------------------------------------------

void CloseCurve(Session& s) {
  // Does nothing when no curve is open. Otherwise the finished curve takes the layer of its first
  // member and waits in pendingCurves for the next figure or sheet.
  if (!s.curve) return;
  if (s.curve->members.empty()) throw Refusal("複合曲線に要素がありません。");
  s.curve->layer = s.curve->members.front().layer;
  s.pendingCurves.push_back(std::move(*s.curve));
  s.curve.reset();
}

// The code of a composite curve; 0 for the other assemblies.
int32_t AddAssembly(Session& s, int32_t code, const void* rec) {
  Drawing& d = s.d;
  if (d.hasSheet) throw Refusal("用紙の後に図面要素を書くことはできません。");
  // Opening a curve first closes the one already open, so consecutive curves each end when the
  // next starts. The return value is the new curve's code.
  if (code == kAssemblyCurve) {
    const auto* r = static_cast<const CurveOrgRec*>(rec);
    CloseCurve(s);
    Feature f;
    f.kind = Feature::kCompositeCurve;
    f.color = r->color;
    f.type = r->type;
    f.width = r->width;
    CheckColour(d, f.color);
    CheckLineType(d, f.type);
    CheckWidth(d, f.width);
    Range(r->visible, 0, 1, "表示/非表示フラグ");
    f.visible = r->visible;
    // The counter is bumped only after all checks pass, so a refused curve uses up no code.
    f.code = ++s.curves;
    s.curve = std::move(f);
    return s.curves;
  }
  // A figure or sheet first closes any open curve, so that curve is among the members it claims.
  CloseCurve(s);
  if (code == kAssemblySheet) {
    const auto* r = static_cast<const SheetRec*>(rec);
    const std::string name = CheckText(FieldText(r->name, "用紙名"), "用紙名", true);
    // Accepts types 0 to 4, which take their size from kSizes, or 9, which is a free size taken
    // from the record.
    if (!((r->type >= 0 && r->type <= 4) || r->type == 9))
      throw Refusal("用紙サイズの種別が不正です。");
    Range(r->orient, 0, 1, "用紙の縦横区分");
    static const int32_t kSizes[5][2] = {
        {1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}};
    // Orient 1 puts the longer side along x. For example, type 3 with orient 0 gives x = 297 and y
    // = 420.
    int32_t x = r->x, y = r->y;
    if (r->type != 9) {
      x = kSizes[r->type][r->orient == 1 ? 0 : 1];
      y = kSizes[r->type][r->orient == 1 ? 1 : 0];
    } else if (x <= 0 || y <= 0) {
      throw Refusal("自由用紙の大きさは正の値です。");
    }
    d.hasSheet = true;
    d.sheetName = name;
    d.sheetType = r->type;
    d.sheetOrient = r->orient;
    d.sheetX = x;
    d.sheetY = y;
    // The sheet takes every curve closed since the last figure. The clear after the move leaves
    // the moved-from vector in a known empty state.
    d.sheetMembers = std::move(s.pendingCurves);
    s.pendingCurves.clear();
    // From now on features go to the sheet.
    s.current = -1;
    return 0;
  }
  if (code == kAssemblyFigure) {
    const auto* r = static_cast<const FigureRec*>(rec);
    Figure f;
    f.name = CheckText(FieldText(r->name, "複合図形名"), "複合図形名");
    // The kind must be 1 to 4, and the name must not already be used by another figure.
    Range(r->kind, 1, 4, "複合図形種別");
    if (d.FindFigure(f.name)) throw Refusal("複合図形名「" + f.name + "」は定義済みです。");
    f.kind = r->kind;
    f.members = std::move(s.pendingCurves);
    s.pendingCurves.clear();
    d.figures.push_back(std::move(f));
    // placedIn and placement grow with the figures, so index i of each matches figures[i].
    // placedIn stays empty until the figure is located as a drawing group.
    s.placedIn.emplace_back();
    s.placement.emplace_back();
    // Later features are added to this new figure, which is always the last one.
    s.current = static_cast<int>(d.figures.size()) - 1;
    return 0;
  }
  throw Refusal("アセンブリのコード" + std::to_string(code) + "はありません。");
}

// ---- features -------------------------------------------------------------------------------

Feature Curve(Feature::Kind kind, int32_t layer, int32_t color, int32_t type, int32_t width) {
  Feature f;
  f.kind = kind;
  f.layer = layer;
  f.color = color;
  f.type = type;
  f.width = width;
  return f;
}

// The list's own count must equal the record's count, and values must not be null when there is
// anything to copy.
void List(const RealList& l, int32_t count, std::vector<double>& out) {
  if (l.count != count || (count > 0 && l.values == nullptr))
    throw Refusal("点列の数が一致しません。");
  out.assign(l.values, l.values + count);
}

// The coordinates are checked later by Build's CheckPoints. AddFeature drops a line whose ends
// print the same.
Feature BuildLine(const Drawing& d, const std::string& /*name*/, const void* rec) {
  Feature f;
  const auto* r = static_cast<const LineRec*>(rec);
  f = Curve(Feature::kLine, r->layer, r->color, r->type, r->width);
  f.xs = {r->sx, r->ex};
  f.ys = {r->sy, r->ey};
  CheckCurve(d, f);
  return f;
}

// Serves both POLYLINE and SPLINE; only a spline has the open/closed flag. The vertex count is
// checked after the copy, and both kinds need at least 2 vertices.
Feature BuildPolyline(const Drawing& d, const std::string& name, const void* rec) {
  Feature f;
  const bool spline = name == "SPLINE";
  int32_t count = 0;
  if (spline) {
    const auto* r = static_cast<const SplineRec*>(rec);
    f = Curve(Feature::kSpline, r->layer, r->color, r->type, r->width);
    Range(r->closed, 0, 1, "開閉区分");
    f.closed = r->closed;
    count = r->count;
    List(r->xs, count, f.xs);
    List(r->ys, count, f.ys);
  } else {
    const auto* r = static_cast<const PolyLineRec*>(rec);
    f = Curve(Feature::kPolyline, r->layer, r->color, r->type, r->width);
    count = r->count;
    List(r->xs, count, f.xs);
    List(r->ys, count, f.ys);
  }
  if (count < 2) throw Refusal("折線の頂点は2点以上です。");
  CheckCurve(d, f);
  return f;
}

// Serves CIRCLE and ARC. An arc's angles are normalised into [0, 360), and for both kinds the
// radius must be positive.
Feature BuildCircle(const Drawing& d, const std::string& name, const void* rec) {
  Feature f;
  if (name == "CIRCLE") {
    const auto* r = static_cast<const CircleRec*>(rec);
    f = Curve(Feature::kCircle, r->layer, r->color, r->type, r->width);
    f.xs = {r->cx};
    f.ys = {r->cy};
    f.r = r->r;
  } else {
    const auto* r = static_cast<const ArcRec*>(rec);
    f = Curve(Feature::kArc, r->layer, r->color, r->type, r->width);
    f.xs = {r->cx};
    f.ys = {r->cy};
    f.r = r->r;
    Range(r->direction, 0, 1, "円弧の向き");
    f.direction = r->direction;
    f.start = NormalDegrees(Num(r->start, "始角"));
    f.end = NormalDegrees(Num(r->end, "終角"));
  }
  if (!(Num(f.r, "半径") > 0)) throw Refusal("半径は正の値です。");
  CheckCurve(d, f);
  return f;
}

// Serves ELLIPSE and ELLIPSE_ARC. The rotation is normalised for both, the start and end angles
// only for the arc, and both radii must be positive.
Feature BuildEllipse(const Drawing& d, const std::string& name, const void* rec) {
  Feature f;
  if (name == "ELLIPSE") {
    const auto* r = static_cast<const EllipseRec*>(rec);
    f = Curve(Feature::kEllipse, r->layer, r->color, r->type, r->width);
    f.xs = {r->cx};
    f.ys = {r->cy};
    f.rx = r->rx;
    f.ry = r->ry;
    f.rotation = NormalDegrees(Num(r->rotation, "回転角"));
  } else {
    const auto* r = static_cast<const EllipseArcRec*>(rec);
    f = Curve(Feature::kEllipseArc, r->layer, r->color, r->type, r->width);
    f.xs = {r->cx};
    f.ys = {r->cy};
    f.rx = r->rx;
    f.ry = r->ry;
    Range(r->direction, 0, 1, "円弧の向き");
    f.direction = r->direction;
    f.rotation = NormalDegrees(Num(r->rotation, "回転角"));
    f.start = NormalDegrees(Num(r->start, "始角"));
    f.end = NormalDegrees(Num(r->end, "終角"));
  }
  if (!(Num(f.rx, "半径") > 0) || !(Num(f.ry, "半径") > 0)) throw Refusal("半径は正の値です。");
  CheckCurve(d, f);
  return f;
}

// A point marker has a layer and a colour but no line type or width; its code is 1 to 7 and its
// scale must be positive.
Feature BuildPointMarker(const Drawing& d, const std::string& /*name*/, const void* rec) {
  Feature f;
  const auto* r = static_cast<const PointMarkerRec*>(rec);
  f.kind = Feature::kPointMarker;
  f.layer = r->layer;
  f.color = r->color;
  f.xs = {r->x};
  f.ys = {r->y};
  Range(r->code, 1, 7, "点マーカコード");
  f.code = r->code;
  f.angle = NormalDegrees(Num(r->angle, "回転角"));
  f.scale = Num(r->scale, "倍率");
  if (!(f.scale > 0)) throw Refusal("倍率は正の値です。");
  CheckLayer(d, f.layer, false);
  CheckColour(d, f.color);
  return f;
}

// The text field is read here; CheckTextParams then checks it together with the font, sizes,
// slant, base point and direction.
Feature BuildText(const Drawing& d, const std::string& /*name*/, const void* rec) {
  Feature f;
  const auto* r = static_cast<const TextRec*>(rec);
  f.kind = Feature::kText;
  f.layer = r->layer;
  f.color = r->color;
  f.font = r->font;
  f.text = FieldText(r->text, "文字列");
  f.xs = {r->x};
  f.ys = {r->y};
  f.height = r->height;
  f.textWidth = r->width;
  f.spacing = r->spacing;
  f.angle = NormalDegrees(Num(r->angle, "文字の角度"));
  f.slant = r->slant;
  f.basePoint = r->basePoint;
  f.textDirection = r->direction;
  CheckLayer(d, f.layer, false);
  CheckColour(d, f.color);
  CheckTextParams(d, f);
  return f;
}

// The figure name is only read here. AddFeature checks that the figure exists and may be placed
// there. Layer 0 is allowed for a placement.
Feature BuildLocate(const Drawing& d, const std::string& /*name*/, const void* rec) {
  Feature f;
  const auto* r = static_cast<const SfigLocateRec*>(rec);
  f.kind = Feature::kLocate;
  f.layer = r->layer;
  f.figure = FieldText(r->name, "複合図形名");
  f.xs = {r->x};
  f.ys = {r->y};
  f.angle = NormalDegrees(Num(r->angle, "配置角"));
  f.ratioX = Num(r->ratioX, "倍率");
  f.ratioY = Num(r->ratioY, "倍率");
  if (!(f.ratioX > 0) || !(f.ratioY > 0)) throw Refusal("配置倍率は正の値です。");
  CheckLayer(d, f.layer, true);
  return f;
}

// Eleven slots: 0 and 1 are the dimension line's ends, 2 to 4 and 5 to 7 the base, start and end
// of the two projection lines, 8 and 9 the arrows, and 10 the text point.
Feature BuildLinearDim(const Drawing& d, const std::string& /*name*/, const void* rec) {
  Feature f;
  const auto* r = static_cast<const LinearDimRec*>(rec);
  f = Curve(Feature::kLinearDim, r->layer, r->color, r->type, r->width);
  f.xs = {r->sx,   r->ex,   r->p1x0,  r->p1x1,  r->p1x2, r->p2x0,
          r->p2x1, r->p2x2, r->arr1x, r->arr2x, r->textX};
  f.ys = {r->sy,   r->ey,   r->p1y0,  r->p1y1,  r->p1y2, r->p2y0,
          r->p2y1, r->p2y2, r->arr1y, r->arr2y, r->textY};
  CheckCurve(d, f);
  Range(r->proj1, 0, 1, "補助線フラグ");
  Range(r->proj2, 0, 1, "補助線フラグ");
  Range(r->arr1Flag, 0, 2, "矢印内外フラグ");
  Range(r->arr2Flag, 0, 2, "矢印内外フラグ");
  // The arrow code is checked only when the arrow's flag is not 0, and the scale is then required
  // to be positive.
  if (r->arr1Flag) Range(r->arr1Code, 1, 11, "矢印コード");
  if (r->arr2Flag) Range(r->arr2Code, 1, 11, "矢印コード");
  Range(r->textFlag, 0, 1, "寸法値フラグ");
  f.proj1 = r->proj1;
  f.proj2 = r->proj2;
  f.arr1Code = r->arr1Code;
  f.arr1Flag = r->arr1Flag;
  f.arr1Scale = Num(r->arr1Scale, "矢印倍率");
  f.arr2Code = r->arr2Code;
  f.arr2Flag = r->arr2Flag;
  f.arr2Scale = Num(r->arr2Scale, "矢印倍率");
  if ((f.arr1Flag && !(f.arr1Scale > 0)) || (f.arr2Flag && !(f.arr2Scale > 0)))
    throw Refusal("矢印の倍率は正の値です。");
  f.textFlag = r->textFlag;
  f.font = r->font;
  f.text = FieldText(r->text, "寸法値");
  f.height = r->height;
  f.textWidth = r->textWidth;
  f.spacing = r->spacing;
  f.angle = NormalDegrees(Num(r->angle, "文字の角度"));
  f.slant = r->slant;
  f.basePoint = r->basePoint;
  f.textDirection = r->direction;
  // The text is checked only when the flag asks for it, but its angle goes through Num in every
  // case.
  if (f.textFlag) CheckTextParams(d, f);
  if (SamePoint(f, 0, 1)) throw Refusal("寸法線の長さが0です。");
  // Compares each projection line's start and end (slots 3 and 4, or 6 and 7), and only for a line
  // whose flag is set.
  if ((f.proj1 && SamePoint(f, 3, 4)) || (f.proj2 && SamePoint(f, 6, 7)))
    throw Refusal("寸法補助線の長さが0です。");
  return f;
}

// ---- the other dimensions and leaders

// The dimension text, its reference point at slot `at`.
void DimText(const Drawing& d, Feature& f, const DimTextRec& t, size_t at) {
  Range(t.textFlag, 0, 1, "寸法値フラグ");
  f.textFlag = t.textFlag;
  f.font = t.font;
  f.text = FieldText(t.text, "寸法値");
  f.xs[at] = t.tail.x;
  f.ys[at] = t.tail.y;
  f.height = t.tail.height;
  f.textWidth = t.tail.width;
  f.spacing = t.tail.spacing;
  f.angle = NormalDegrees(Num(t.tail.angle, "文字の角度"));
  f.slant = t.tail.slant;
  f.basePoint = t.tail.basePoint;
  f.textDirection = t.tail.direction;
  if (f.textFlag) CheckTextParams(d, f);
}

// Arrow k (0, 1) of a dimension, at slot 8 + k.
void DimArrow(Feature& f, int k, const SxfArrow& a) {
  Range(a.flag, 0, 2, "矢印内外フラグ");
  if (a.flag) Range(a.code, 1, 11, "矢印コード");
  const double scale = Num(a.scale, "矢印倍率");
  if (a.flag && !(scale > 0)) throw Refusal("矢印の倍率は正の値です。");
  (k == 0 ? f.arr1Code : f.arr2Code) = a.code;
  (k == 0 ? f.arr1Flag : f.arr2Flag) = a.flag;
  (k == 0 ? f.arr1Scale : f.arr2Scale) = scale;
  f.xs[8 + k] = a.x;
  f.ys[8 + k] = a.y;
}

// Projection line k (0, 1): base, start and end at slots 2 + 3k ...
void DimProjection(Feature& f, int k, const SxfProjLine& p) {
  Range(p.flag, 0, 1, "補助線フラグ");
  (k == 0 ? f.proj1 : f.proj2) = p.flag;
  const size_t at = 2 + 3 * static_cast<size_t>(k);
  f.xs[at] = p.x0, f.ys[at] = p.y0;
  f.xs[at + 1] = p.x1, f.ys[at + 1] = p.y1;
  f.xs[at + 2] = p.x2, f.ys[at + 2] = p.y2;
  if (p.flag && SamePoint(f, at + 1, at + 2)) throw Refusal("寸法補助線の長さが0です。");
}

// Pre-sizes the eleven slots to 0 so the helpers can write by index. Slots a kind does not use
// stay 0 and pass CheckPoints.
Feature DimFeature(const Drawing& d, Feature::Kind kind, int32_t layer, int32_t color, int32_t type,
                   int32_t width) {
  Feature f = Curve(kind, layer, color, type, width);
  CheckCurve(d, f);
  f.xs.assign(11, 0.0);
  f.ys.assign(11, 0.0);
  return f;
}

void DimLine(Feature& f, double sx, double sy, double ex, double ey) {
  f.xs[0] = sx, f.ys[0] = sy, f.xs[1] = ex, f.ys[1] = ey;
  if (SamePoint(f, 0, 1)) throw Refusal("寸法線の長さが0です。");
}

Feature BuildAngularDim(const Drawing& d, const std::string& /*name*/, const void* rec) {
  const auto* r = static_cast<const AngularDimRec*>(rec);
  Feature f = DimFeature(d, Feature::kAngularDim, r->layer, r->color, r->type, r->width);
  f.xs[0] = f.xs[1] = r->cx;
  f.ys[0] = f.ys[1] = r->cy;
  f.r = r->r;
  if (!(Num(f.r, "半径") > 0)) throw Refusal("半径は正の値です。");
  f.start = NormalDegrees(Num(r->angle0, "始角"));
  f.end = NormalDegrees(Num(r->angle1, "終角"));
  if (FormatFine(f.start) == FormatFine(f.end)) throw Refusal("角度寸法の角度が0です。");
  DimProjection(f, 0, r->proj1);
  DimProjection(f, 1, r->proj2);
  DimArrow(f, 0, r->arr1);
  DimArrow(f, 1, r->arr2);
  DimText(d, f, r->text, 10);
  return f;
}

// A radius dimension fills only arrow 0; a diameter dimension fills both arrows. Both put their
// text in slot 10.
Feature BuildRadiusDim(const Drawing& d, const std::string& name, const void* rec) {
  if (name == "RADIUS_DIMENSION") {
    const auto* r = static_cast<const RadiusDimRec*>(rec);
    Feature f = DimFeature(d, Feature::kRadiusDim, r->layer, r->color, r->type, r->width);
    DimLine(f, r->sx, r->sy, r->ex, r->ey);
    DimArrow(f, 0, r->arr);
    DimText(d, f, r->text, 10);
    return f;
  }
  const auto* r = static_cast<const DiameterDimRec*>(rec);
  Feature f = DimFeature(d, Feature::kDiameterDim, r->layer, r->color, r->type, r->width);
  DimLine(f, r->sx, r->sy, r->ex, r->ey);
  DimArrow(f, 0, r->arr1);
  DimArrow(f, 1, r->arr2);
  DimText(d, f, r->text, 10);
  return f;
}

// The vertices come first, then a balloon's centre, then the text point last. For example, a LABEL
// with 3 vertices puts its text at slot 3, and a BALLOON with 3 vertices at slot 4.
Feature BuildLeader(const Drawing& d, const std::string& name, const void* rec) {
  const auto* r = static_cast<const LabelRec*>(rec);
  const bool balloon = name == "BALLOON";
  Feature f =
      Curve(balloon ? Feature::kBalloon : Feature::kLabel, r->layer, r->color, r->type, r->width);
  CheckCurve(d, f);
  if (r->count < 2) throw Refusal("引出線の頂点は2点以上です。");
  List(r->xs, r->count, f.xs);
  List(r->ys, r->count, f.ys);
  f.count = r->count;
  if (SamePoint(f, 0, 1)) throw Refusal("引出線の最初の線の長さが0です。");
  if (balloon) {
    f.xs.push_back(r->cx);
    f.ys.push_back(r->cy);
    f.r = r->r;
    if (!(Num(f.r, "半径") > 0)) throw Refusal("半径は正の値です。");
  }
  // The record takes 0, but a leader's arrow has no "none" in the format:
  // readers drop a leader whose code is outside 1..11.
  if (r->arrCode < 1 || r->arrCode > 11) throw Refusal("引出線の矢印コードは1～11です。");
  f.arr1Code = r->arrCode;
  f.arr1Flag = 1;
  f.arr1Scale = Num(r->arrScale, "矢印倍率");
  // The code is already known to be 1 to 11 here, so this only checks that the scale is positive.
  if (f.arr1Code && !(f.arr1Scale > 0)) throw Refusal("矢印の倍率は正の値です。");
  f.xs.push_back(0);
  f.ys.push_back(0);
  DimText(d, f, r->text, f.xs.size() - 1);
  return f;
}

// ---- symbols and fills

Feature BuildExSymbol(const Drawing& d, const std::string& /*name*/, const void* rec) {
  const auto* r = static_cast<const ExSymbolRec*>(rec);
  Feature f;
  f.kind = Feature::kExSymbol;
  f.layer = r->layer;
  CheckLayer(d, f.layer, false);
  Range(r->colorFlag, 0, 1, "色コードフラグ");
  f.colorFlag = r->colorFlag;
  f.color = r->color;
  if (f.colorFlag) CheckColour(d, f.color);
  f.name = CheckText(FieldText(r->name, "シンボル名"), "シンボル名");
  f.xs = {r->x};
  f.ys = {r->y};
  f.angle = NormalDegrees(Num(r->angle, "回転角"));
  f.scale = Num(r->scale, "倍率");
  if (!(f.scale > 0)) throw Refusal("倍率は正の値です。");
  return f;
}

// The ids are composite curve codes. The inner count must match the list's count and must not be
// negative.
void Boundary(Feature& f, int32_t outId, int32_t count, const IntList& in) {
  if (in.count != count || count < 0 || (count > 0 && in.values == nullptr))
    throw Refusal("内側の境界の数が一致しません。");
  f.outId = outId;
  f.inIds.assign(in.values, in.values + count);
}

// Dispatches on the name. Build routes only FILL_AREA_STYLE_TILES to the last branch. The layer is
// checked after every branch.
Feature BuildFill(const Drawing& d, const std::string& name, const void* rec) {
  Feature f;
  if (name == "EXTERNALLY_DEFINED_HATCH") {
    const auto* r = static_cast<const ExtHatchRec*>(rec);
    f.kind = Feature::kExtHatch;
    f.layer = r->layer;
    f.name = CheckText(FieldText(r->name, "ハッチング名"), "ハッチング名");
    Boundary(f, r->outId, r->count, r->inIds);
  } else if (name == "FILL_AREA_STYLE_COLOUR") {
    const auto* r = static_cast<const FillColourRec*>(rec);
    f.kind = Feature::kFillColour;
    f.layer = r->layer;
    f.color = r->color;
    CheckColour(d, f.color);
    Boundary(f, r->outId, r->count, r->inIds);
  } else if (name == "FILL_AREA_STYLE_HATCHING") {
    const auto* r = static_cast<const FillHatchRec*>(rec);
    f.kind = Feature::kFillHatch;
    f.layer = r->layer;
    // Each of the 1 to 4 hatch patterns adds its own reference point to xs and ys, in pattern
    // order. holes is the number of inner boundaries.
    Range(r->count, 1, 4, "ハッチングのパターン数");
    for (int32_t i = 0; i < r->count; ++i) {
      Feature::HatchLine h;
      h.color = r->color[i], h.type = r->type[i], h.width = r->width[i];
      CheckColour(d, h.color);
      CheckLineType(d, h.type);
      CheckWidth(d, h.width);
      h.spacing = Num(r->spacing[i], "ハッチングの間隔");
      if (!(h.spacing > 0)) throw Refusal("ハッチングの間隔は正の値です。");
      h.angle = NormalDegrees(Num(r->angle[i], "ハッチングの角度"));
      f.hatch.push_back(h);
      f.xs.push_back(r->x[i]);
      f.ys.push_back(r->y[i]);
    }
    Boundary(f, r->outId, r->holes, r->inIds);
  } else {
    const auto* r = static_cast<const FillTilesRec*>(rec);
    f.kind = Feature::kFillTiles;
    f.layer = r->layer;
    f.name = CheckText(FieldText(r->name, "タイル名"), "タイル名");
    f.color = r->color;
    CheckColour(d, f.color);
    f.xs = {r->x};
    f.ys = {r->y};
    f.vector1 = Num(r->vector1, "繰り返しベクトル");
    f.vector2 = Num(r->vector2, "繰り返しベクトル");
    if (!(f.vector1 > 0) || !(f.vector2 > 0)) throw Refusal("繰り返しベクトルは正の値です。");
    f.angle1 = NormalDegrees(Num(r->angle1, "繰り返しベクトルの角度"));
    f.angle2 = NormalDegrees(Num(r->angle2, "繰り返しベクトルの角度"));
    f.ratioX = Num(r->scaleX, "倍率");
    f.ratioY = Num(r->scaleY, "倍率");
    if (!(f.ratioX > 0) || !(f.ratioY > 0)) throw Refusal("倍率は正の値です。");
    f.angle = NormalDegrees(Num(r->angle, "回転角"));
    Boundary(f, r->outId, r->count, r->inIds);
  }
  CheckLayer(d, f.layer, false);
  return f;
}

// One builder per feature kind; each checks its record and refuses what the
// file cannot hold.
Feature Build(Session& s, const std::string& name, const void* rec) {
  using Builder = Feature (*)(const Drawing&, const std::string&, const void*);
  static const std::pair<const char*, Builder> kBuilders[] = {
      {"LINE", BuildLine},
      {"POLYLINE", BuildPolyline},
      {"SPLINE", BuildPolyline},
      {"CIRCLE", BuildCircle},
      {"ARC", BuildCircle},
      {"ELLIPSE", BuildEllipse},
      {"ELLIPSE_ARC", BuildEllipse},
      {"POINT_MARKER", BuildPointMarker},
      {"TEXT", BuildText},
      {"SFIG_LOCATE", BuildLocate},
      {"LINEAR_DIMENSION", BuildLinearDim},
      {"ANGULAR_DIMENSION", BuildAngularDim},
      {"RADIUS_DIMENSION", BuildRadiusDim},
      {"DIAMETER_DIMENSION", BuildRadiusDim},
      {"LABEL", BuildLeader},
      {"BALLOON", BuildLeader},
      {"EXTERNALLY_DEFINED_SYMBOL", BuildExSymbol},
      {"EXTERNALLY_DEFINED_HATCH", BuildFill},
      {"FILL_AREA_STYLE_COLOUR", BuildFill},
      {"FILL_AREA_STYLE_HATCHING", BuildFill},
      {"FILL_AREA_STYLE_TILES", BuildFill},
  };
  for (const auto& [kind, build] : kBuilders) {
    if (name != kind) continue;
    Feature f = build(s.d, name, rec);
    CheckPoints(f);
    return f;
  }
  throw Refusal("図形要素「" + name + "」はこのライブラリでは書き込めません。");
}

// Where the members of a composite curve meet: false when one does not start
// where the one before it ends, or the last does not end where the first starts.
bool Closed(const Feature& curve) {
  std::vector<std::pair<double, double>> ends;
  for (const Feature& m : curve.members) {
    if (m.kind == Feature::kPolyline || m.kind == Feature::kSpline) {
      ends.push_back({m.xs.front(), m.ys.front()});
      ends.push_back({m.xs.back(), m.ys.back()});
      continue;
    }
    const double rx = m.kind == Feature::kArc ? m.r : m.rx;
    const double ry = m.kind == Feature::kArc ? m.r : m.ry;
    const double rot = m.kind == Feature::kArc ? 0 : m.rotation * M_PI / 180;
    for (double a : {m.start, m.end}) {
      const double t = a * M_PI / 180, lx = rx * std::cos(t), ly = ry * std::sin(t);
      ends.push_back({m.xs[0] + lx * std::cos(rot) - ly * std::sin(rot),
                      m.ys[0] + lx * std::sin(rot) + ly * std::cos(rot)});
    }
  }
  auto meet = [](const std::pair<double, double>& a, const std::pair<double, double>& b) {
    return std::hypot(a.first - b.first, a.second - b.second) < 1e-6;
  };
  for (size_t i = 1; i + 1 < ends.size(); i += 2)
    if (!meet(ends[i], ends[i + 1])) return false;
  return meet(ends.back(), ends.front());
}

// A fill's boundaries are closed composite curves of the same figure.
void CheckBoundaries(const std::vector<Feature>& members, const Feature& fill) {
  std::vector<int32_t> ids = {fill.outId};
  ids.insert(ids.end(), fill.inIds.begin(), fill.inIds.end());
  for (int32_t id : ids) {
    const Feature* curve = nullptr;
    for (const Feature& m : members)
      if (m.kind == Feature::kCompositeCurve && m.code == id) curve = &m;
    if (!curve)
      throw Refusal("複合曲線" + std::to_string(id) + "はこの複合図形または用紙にありません。");
    if (!Closed(*curve)) throw Refusal("複合曲線" + std::to_string(id) + "が閉じていません。");
  }
}

// Needs an open figure, sheet or composite curve. The feature is fully built and checked before it
// is placed anywhere, so a refusal adds nothing.
void AddFeature(Session& s, const std::string& name, const void* rec) {
  Drawing& d = s.d;
  if (s.current == -2 && !s.curve) throw Refusal("複合図形または用紙が開かれていません。");
  Feature f = Build(s, name, rec);
  // A cubic Bezier chain, as the P21 form carries a spline, has 3n + 1 points.
  if (s.p21 && f.kind == Feature::kSpline && (f.xs.size() - 1) % 3 != 0)
    throw Refusal("P21形式のスプラインは3n+1点で書き込みます。");
  // While a curve is open, every feature goes into it, and only arcs, elliptic arcs, polylines and
  // splines are allowed.
  if (s.curve) {
    if (f.kind != Feature::kArc && f.kind != Feature::kEllipseArc && f.kind != Feature::kPolyline &&
        f.kind != Feature::kSpline)
      throw Refusal("複合曲線の要素は円弧、楕円弧、折線、スプラインです。");
    s.curve->members.push_back(std::move(f));
    return;
  }
  // At this point s.current is -1 or a figure index, because -2 with no curve was refused above.
  if (f.kind == Feature::kExtHatch || f.kind == Feature::kFillColour ||
      f.kind == Feature::kFillHatch || f.kind == Feature::kFillTiles)
    CheckBoundaries(
        s.current == -1 ? d.sheetMembers : d.figures[static_cast<size_t>(s.current)].members, f);
  // A line of no length draws nothing and has no direction to write.
  if (f.kind == Feature::kLine && SamePoint(f, 0, 1)) return;
  // Placing a figure into itself is refused, reported as undefined. Since s.current is always the
  // last figure, any figure placed into it was opened earlier.
  if (f.kind == Feature::kLocate) {
    Figure* fig = nullptr;
    int index = -1;
    for (size_t i = 0; i < d.figures.size(); ++i)
      if (d.figures[i].name == f.figure) {
        fig = &d.figures[i];
        index = static_cast<int>(i);
      }
    if (!fig || index == s.current)
      throw Refusal("複合図形「" + f.figure + "」は定義されていません。");
    // A host kind of 0 means the sheet. Kinds 1 and 2 go only onto the sheet, kind 3 never into
    // kind 4, and only kind 4 may be placed more than once.
    const int hostKind = s.current >= 0 ? d.figures[static_cast<size_t>(s.current)].kind : 0;
    if ((fig->kind == 1 || fig->kind == 2) && hostKind != 0)
      throw Refusal("部分図は用紙にだけ配置できます。");
    if (fig->kind == 3 && hostKind == 4) throw Refusal("作図グループは作図部品に配置できません。");
    if (fig->kind != 4 && fig->placements > 0)
      throw Refusal("複合図形「" + f.figure + "」は配置済みです。");
    // A drawing group needs equal ratios because its placement is a Similarity with one scale.
    if (fig->kind == 3 && f.ratioX != f.ratioY)
      throw Refusal("作図グループは縦横同じ倍率で配置します。");
    ++fig->placements;
    // Only drawing groups record their host and placement; Resolve later moves their members to
    // that place.
    if (fig->kind == 3) {
      s.placedIn[static_cast<size_t>(index)] = s.current;
      s.placement[static_cast<size_t>(index)] = {f.angle, f.ratioX, f.xs[0], f.ys[0]};
    }
  }
  if (s.current == -1)
    d.sheetMembers.push_back(std::move(f));
  else
    d.figures[static_cast<size_t>(s.current)].members.push_back(std::move(f));
}

// ---- drawing groups at their place
// ---------------------------------------------------------------

void Move(Feature& f, const Similarity& t) {
  for (size_t i = 0; i < f.xs.size(); ++i) t.Apply(f.xs[i], f.ys[i]);
  f.r *= t.s;
  f.rx *= t.s;
  f.ry *= t.s;
  f.height *= t.s;
  f.textWidth *= t.s;
  f.spacing *= t.s;
  f.arr1Scale *= t.s;
  f.arr2Scale *= t.s;
  // The rotation is turned for every kind. The start and end angles are turned for every kind
  // except an elliptic arc.
  if (t.a != 0) {
    f.rotation = NormalDegrees(f.rotation + t.a);
    // An elliptic arc's angles count from its own axis, which turns with
    // its rotation; a circular arc's count from the x axis.
    if (f.kind != Feature::kEllipseArc) {
      f.start = NormalDegrees(f.start + t.a);
      f.end = NormalDegrees(f.end + t.a);
    }
    f.angle = NormalDegrees(f.angle + t.a);
  }
  // Only point markers and symbols scale their scale; only placements and tiles scale their
  // ratios.
  if (f.kind == Feature::kPointMarker || f.kind == Feature::kExSymbol) f.scale *= t.s;
  if (f.kind == Feature::kLocate || f.kind == Feature::kFillTiles) {
    f.ratioX *= t.s;
    f.ratioY *= t.s;
  }
  f.vector1 *= t.s;
  f.vector2 *= t.s;
  for (Feature::HatchLine& h : f.hatch) {
    h.spacing *= t.s;
    if (t.a != 0) h.angle = NormalDegrees(h.angle + t.a);
  }
  if (t.a != 0) {
    f.angle1 = NormalDegrees(f.angle1 + t.a);
    f.angle2 = NormalDegrees(f.angle2 + t.a);
  }
  for (Feature& m : f.members) Move(m, t);
}

// The whole placement of figure i: its own, then that of the group it sits in.
Similarity Total(const Session& s, size_t i) {
  Similarity t = s.placement[i];
  const std::optional<int>& host = s.placedIn[i];
  if (host && *host >= 0 && s.d.figures[static_cast<size_t>(*host)].kind == 3) {
    const Similarity outer = Total(s, static_cast<size_t>(*host));
    double x = t.tx, y = t.ty;
    outer.Apply(x, y);
    // For example, a group placed at (10, 0) with a = 0 and s = 1 inside a group placed at the
    // origin with a = 90 and s = 2 gets a translation of about (0, 20), with a = 90 and s = 2.
    t = {NormalDegrees(t.a + outer.a), t.s * outer.s, x, y};
  }
  return t;
}

// Works on a copy, so the session is left as it was. Every figure must have been placed at least
// once.
Drawing Resolve(const Session& s) {
  Drawing d = s.d;
  for (size_t i = 0; i < d.figures.size(); ++i) {
    Figure& fig = d.figures[i];
    if (fig.placements == 0) throw Refusal("複合図形「" + fig.name + "」が配置されていません。");
    if (fig.kind != 3) continue;
    const Similarity t = Total(s, i);
    if (!t.Identity())
      for (Feature& f : fig.members) Move(f, t);
  }
  // Members of drawing groups already carry their placement, so each placement of a group is reset
  // to the origin with no turn and unit ratios.
  auto origin = [&](std::vector<Feature>& members) {
    for (Feature& f : members) {
      if (f.kind != Feature::kLocate) continue;
      const Figure* g = d.FindFigure(f.figure);
      if (g && g->kind == 3) {
        f.xs = {0};
        f.ys = {0};
        f.angle = 0;
        f.ratioX = f.ratioY = 1;
      }
    }
  };
  for (Figure& fig : d.figures) origin(fig.members);
  origin(d.sheetMembers);
  return d;
}

// Local time, formatted as year-month-day, a T, then hour:minute:second.
std::string Now() {
  if (!g_stamp.empty()) return g_stamp;
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
  return buf;
}

// Returns the part after the last '/'. It is empty for a path ending in '/', which Open refuses.
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Loops over partial writes and retries when interrupted. A return of 0 or any other error is
// refused with the errno text.
void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw Refusal(std::string("ファイルに書き込めません: ") + std::strerror(errno));
    done += static_cast<size_t>(n);
  }
}

// Turns every exception into the session's message and -1. A Refusal keeps its own text; any other
// exception gets a prefix. A failure while the file is open marks the session failed, so Close
// will refuse.
template <typename Body>
int32_t Run(Family f, bool needOpen, Body&& body) {
  Session& s = Of(f);
  try {
    if (needOpen && !s.open) throw Refusal("SXFファイルが開かれていません。");
    return body(s);
  } catch (const Refusal& e) {
    s.message = Utf8ToCp932(e.what());
  } catch (const std::exception& e) {
    s.message = Utf8ToCp932(std::string("SXFファイルを書き込めません: ") + e.what());
  }
  if (s.open) s.failed = true;
  return -1;
}

}  // namespace

// Only mode 1, writing, is accepted, and the tolerance and integer parameters are ignored. The
// header strings may be empty but must pass CheckText.
int32_t Open(Family f, const char* fileName, int32_t mode, double /*tolerance1*/,
             double /*tolerance2*/, double /*real3*/, int32_t /*int1*/, int32_t /*int2*/,
             const char* author, const char* organization, const char* translator,
             const char* /*reserved*/) {
  return Run(f, false, [&](Session& s) {
    if (s.open) throw Refusal("SXFファイルは既に開かれています。");
    if (mode != 1) throw Refusal("書き込み以外のモードには対応していません。");
    if (fileName == nullptr || *fileName == 0) throw Refusal("ファイル名がありません。");
    Session fresh;
    fresh.target = fileName;
    fresh.d.fileName = BaseName(fresh.target);
    if (fresh.d.fileName.empty()) throw Refusal("ファイル名がありません。");
    fresh.d.author = author ? author : "";
    fresh.d.organization = organization ? organization : "";
    fresh.d.translator = translator ? translator : "";
    for (const std::string* t :
         {&fresh.d.fileName, &fresh.d.author, &fresh.d.organization, &fresh.d.translator})
      CheckText(*t, "ヘッダの文字列", true);
    // The temporary file lives beside the target so that the rename at
    // close stays within one file system.
    std::string temp = fresh.target.substr(0, fresh.target.size() - fresh.d.fileName.size()) + "." +
                       fresh.d.fileName + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
      throw Refusal("ファイル " + fresh.target + " を作成できません: " + std::strerror(errno));
    fresh.fd = fd;
    fresh.temp = temp;
    fresh.open = true;
    fresh.p21 = f == Family::kP21;
    // This runs only after everything has succeeded; it clears whatever the closed session left
    // behind, its old message included.
    s.Reset();
    s = std::move(fresh);
    return 0;
  });
}

int32_t Close(Family f) {
  return Run(f, true, [&](Session& s) {
    // Runs on every exit from the body, during unwinding and before Run's catch. So the refusal
    // message is set on the already reset session, and failed is not set because it is no longer
    // open.
    struct Cleanup {
      Session& s;
      ~Cleanup() {
        const std::string message = s.message;
        s.Reset();
        s.message = message;
      }
    } cleanup{s};
    if (s.failed) throw Refusal("書き込めなかった要素があるため、ファイルを作成しません。");
    if (!s.d.hasSheet) throw Refusal("用紙が定義されていません。");
    Drawing d = Resolve(s);
    d.timeStamp = Now();
    // Renders from the resolved copy and stamps it with the current time, or with g_stamp when
    // that is set.
    const std::string text = f == Family::kSfc ? WriteSfc(d) : WriteP21(d);
    WriteAll(s.fd, text);
    // fd becomes -1 either way, so Reset will not close it again.
    if (::fsync(s.fd) != 0 || ::close(s.fd) != 0) {
      s.fd = -1;
      throw Refusal(std::string("ファイルに書き込めません: ") + std::strerror(errno));
    }
    s.fd = -1;
    // umask can only be read by setting it, so it is restored at once. The chmod then gives the
    // file the mode an ordinary create would give, in place of mkstemp's owner-only mode.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(s.temp.c_str(), 0666 & ~mask);
    // The temporary file sits in the target's directory, so this rename replaces the target in one
    // step.
    if (::rename(s.temp.c_str(), s.target.c_str()) != 0)
      throw Refusal("ファイル " + s.target + " を書き込めません: " + std::strerror(errno));
    // Cleared so that the Reset in Cleanup does not unlink the renamed file.
    s.temp.clear();
    return 0;
  });
}

// Copies the message into per-family static storage, so the returned pointer stays valid until the
// next PopMsg for that family. number is -1 when there was a message and 0 when there was none. It
// always returns 0.
int32_t PopMsg(Family f, int32_t* number, const char** text) {
  static std::array<std::string, 2> taken;
  Session& s = Of(f);
  std::string& out = taken[f == Family::kSfc ? 0 : 1];
  out = s.message;
  s.message.clear();
  if (number) *number = out.empty() ? 0 : -1;
  if (text) *text = out.c_str();
  return 0;
}

int32_t WriteTable(Family f, int32_t code, const void* record) {
  return Run(f, true, [&](Session& s) {
    if (!record) throw Refusal("レコードがありません。");
    AddTable(s, code, record);
    return 0;
  });
}

// Returns the new curve's code for a composite curve and 0 for a figure or sheet.
int32_t WriteAssembly(Family f, int32_t code, const void* record) {
  return Run(f, true, [&](Session& s) {
    if (!record) throw Refusal("レコードがありません。");
    return AddAssembly(s, code, record);
  });
}

int32_t WriteFeature(Family f, const char* name, const void* record) {
  return Run(f, true, [&](Session& s) {
    if (!record || !name) throw Refusal("レコードがありません。");
    AddFeature(s, name, record);
    return 0;
  });
}

// Marks an open session failed without setting a message, so Close will refuse; it does nothing
// when no file is open.
void NoteRefusal(Family f) {
  Session& s = Of(f);
  if (s.open) s.failed = true;
}

void SetTimeStampForTesting(const std::string& stamp) { g_stamp = stamp; }

}  // namespace norva::sxf
