/*
 * Forwards the calls of this library to one of two writer families, picked by an integer flag: 0
 * selects the SFC form and any other value the P21 form. Each setter copies the caller's texts
 * into fixed 257-byte record fields and the caller's lists into local vectors, builds the record
 * and hands it to the family's writeTable, writeAssembly or writeFeature, so the writer only sees
 * copies that live for the duration of the call. A refusal made here keeps a CP932 message per
 * family and tells the writer through NoteRefusal; GetPopMsg returns that message before the
 * writer's own. Tests can swap either family's function table for their own.
 */
#include "sxf_writer/sorvel.h"

#include <array>
#include <cstring>
#include <vector>

#include "sxf_writer/common/sxf_common.h"
#include "sxf_writer/common/sxf_model.h"

namespace norva::sorvel {

namespace {

// One function table per family, built once on first use; each lambda binds F, so every entry
// forwards to the sxf export for that family.
template <sxf::Family F>
const CommonFamily& Ours() {
  static const CommonFamily family{
      [](const char* name, int32_t mode, double r1, double r2, double r3, int32_t i1, int32_t i2,
         const char* t1, const char* t2, const char* t3,
         const char* t4) { return sxf::Open(F, name, mode, r1, r2, r3, i1, i2, t1, t2, t3, t4); },
      [] { return sxf::Close(F); },
      [](int32_t* number, const char** text) { return sxf::PopMsg(F, number, text); },
      [](int32_t code, const void* rec) { return sxf::WriteTable(F, code, rec); },
      [](int32_t code, const void* rec) { return sxf::WriteAssembly(F, code, rec); },
      [](const char* name, const void* rec) { return sxf::WriteFeature(F, name, rec); },
  };
  return family;
}

// Index 0 is SFC and index 1 is P21; nullptr means the library's own family is used.
const CommonFamily* g_test[2] = {nullptr, nullptr};
// Refusals of this library, by family, taken before the writer's own message.
std::array<std::string, 2> g_refusal;

// Any nonzero flag maps to slot 1, so flag 2 or -1 selects P21 just as 1 does.
size_t Index(int32_t flag) { return flag != 0 ? 1 : 0; }

// A later refusal overwrites one that has not been read. The message falls back to "?" when it
// cannot be put in CP932. NoteRefusal goes to the sxf writer directly, even while a test family is
// set.
int32_t Refuse(int32_t flag, const std::string& utf8) {
  g_refusal[Index(flag)] = sxf::Utf8ToCp932(utf8);
  sxf::NoteRefusal(flag != 0 ? sxf::Family::kP21 : sxf::Family::kSfc);
  return -1;
}

// Copies a caller's text into a record field; false when it does not fit.
bool CopyText(const char* text, char (&field)[sxf::kTextField]) {
  if (text == nullptr) return false;
  // The scan stops at 257 bytes, so it never reads past the field's size; n == 257 means no NUL
  // within it, i.e. more than 256 bytes of text. The copy of n + 1 bytes takes the NUL along.
  const size_t n = ::strnlen(text, sxf::kTextField);
  if (n >= sxf::kTextField) return false;
  std::memcpy(field, text, n + 1);
  return true;
}

// The message names the missing or overlong field, e.g. the layer name.
int32_t TextRefused(int32_t flag, const char* what) {
  return Refuse(flag, std::string(what) + "がないか、256バイトを超えています。");
}

}  // namespace

const CommonFamily& FamilyFor(int32_t flag) {
  if (g_test[Index(flag)]) return *g_test[Index(flag)];
  return flag != 0 ? Ours<sxf::Family::kP21>() : Ours<sxf::Family::kSfc>();
}

// Pending refusals are cleared as well, so a new test starts with no message; passing nullptr
// restores the library's own family.
void SetFamiliesForTesting(const CommonFamily* sfc, const CommonFamily* p21) {
  g_test[0] = sfc;
  g_test[1] = p21;
  g_refusal = {};
}

// The mode is always 1, the only mode the writer takes, and the writer's last text argument is
// passed as nullptr.
int32_t OpenWrite(int32_t flag, const char* name, double r1, double r2, double r3, int32_t i1,
                  int32_t i2, const char* t1, const char* t2, const char* t3) {
  return FamilyFor(flag).open(name, 1, r1, r2, r3, i1, i2, t1, t2, t3, nullptr);
}

int32_t Close(int32_t flag) { return FamilyFor(flag).close(); }

// A pending refusal of this library wins: it is returned with number -1 and result 0, and the
// writer's own message stays queued for the next call. buffer must hold kMessageBuffer (512)
// bytes, because at most 511 bytes and the NUL are written.
int32_t GetPopMsg(int32_t flag, int32_t* number, char* buffer) {
  std::string& own = g_refusal[Index(flag)];
  const char* text = "";
  int32_t result = 0;
  if (!own.empty()) {
    text = own.c_str();
    if (number) *number = -1;
  } else {
    result = FamilyFor(flag).popMsg(number, &text);
    if (text == nullptr) text = "";
  }
  if (buffer) {
    size_t n = ::strnlen(text, sxf::kMessageBuffer - 1);
    // Never cut a double-byte character in two.
    if (n == sxf::kMessageBuffer - 1) {
      size_t i = 0;
      while (i < n) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t w = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
        if (i + w > n) break;
        i += w;
      }
      n = i;
    }
    std::memcpy(buffer, text, n);
    buffer[n] = 0;
  }
  // The refusal is cleared even when buffer is null, so reading with no buffer discards it.
  own.clear();
  return result;
}

int32_t SetLayer(int32_t flag, const char* name, int32_t viewFlag) {
  sxf::LayerRec r{};
  if (!CopyText(name, r.name)) return TextRefused(flag, "レイヤ名");
  r.viewFlag = viewFlag;
  return FamilyFor(flag).writeTable(sxf::kTableLayer, &r);
}

// The table code is passed through unchecked; the same name-only record serves each table that
// takes just a name.
int32_t SetNamed(int32_t flag, int32_t code, const char* name) {
  sxf::NameRec r{};
  if (!CopyText(name, r.name)) return TextRefused(flag, "名前");
  return FamilyFor(flag).writeTable(code, &r);
}

int32_t SetUserColor(int32_t flag, int32_t red, int32_t green, int32_t blue) {
  const sxf::UserColorRec r{red, green, blue};
  return FamilyFor(flag).writeTable(sxf::kTableUserColor, &r);
}

int32_t SetUserLineType(int32_t flag, const char* name, int32_t segments, const double* pitch,
                        int32_t count) {
  sxf::UserLineTypeRec r{};
  // The name is checked first, so a missing name is reported before a bad pitch count.
  if (!CopyText(name, r.name)) return TextRefused(flag, "線種名");
  r.segments = segments;
  if (count > 8) return Refuse(flag, "線種のピッチは8つまでです。");
  if (count > 0 && pitch == nullptr) return Refuse(flag, "線種のピッチがありません。");
  // A count of 0 or less copies nothing; pitch slots past count stay 0 from the value-initialised
  // record. segments is passed on as given.
  for (int32_t i = 0; i < count; ++i) r.pitch[i] = pitch[i];
  return FamilyFor(flag).writeTable(sxf::kTableUserLineType, &r);
}

int32_t SetLineWidth(int32_t flag, double width) {
  const sxf::LineWidthRec r{width};
  return FamilyFor(flag).writeTable(sxf::kTableLineWidth, &r);
}

int32_t SetSheet(int32_t flag, const char* name, int32_t type, int32_t orient, int32_t x,
                 int32_t y) {
  sxf::SheetRec r{};
  if (!CopyText(name, r.name)) return TextRefused(flag, "用紙名");
  r.type = type;
  r.orient = orient;
  r.x = x;
  r.y = y;
  return FamilyFor(flag).writeAssembly(sxf::kAssemblySheet, &r);
}

int32_t SetFukugo(int32_t flag, const char* name, int32_t kind) {
  sxf::FigureRec r{};
  if (!CopyText(name, r.name)) return TextRefused(flag, "複合図形名");
  r.kind = kind;
  return FamilyFor(flag).writeAssembly(sxf::kAssemblyFigure, &r);
}

// Per the writer, the result of this call is the composite curve's code (1, 2, ...), which later
// fills give as outId or inIds.
int32_t SetCcurveOrg(int32_t flag, int32_t color, int32_t type, int32_t width, int32_t visible) {
  const sxf::CurveOrgRec r{color, type, width, visible};
  return FamilyFor(flag).writeAssembly(sxf::kAssemblyCurve, &r);
}

// The record goes to the writer as it is, without a copy here; its type must match featureName.
int32_t Feature(int32_t flag, const char* featureName, const void* record) {
  return FamilyFor(flag).writeFeature(featureName, record);
}

int32_t PolyList(int32_t flag, const char* featureName, int32_t layer, int32_t color, int32_t type,
                 int32_t width, int32_t closed, int32_t count, const double* xs, const double* ys) {
  // A negative count is not refused here: the lists get 0 values, but the record's count field
  // keeps the caller's number for the writer to judge.
  if (count > 0 && (xs == nullptr || ys == nullptr)) return Refuse(flag, "点列がありません。");
  // The library's own copies of the caller's values.
  std::vector<double> x, y;
  if (count > 0) {
    x.assign(xs, xs + count);
    y.assign(ys, ys + count);
  }
  const sxf::RealList lx{x.data(), count > 0 ? count : 0};
  const sxf::RealList ly{y.data(), count > 0 ? count : 0};
  // Only "SPLINE" gets the record that carries closed; for any other name closed is dropped and a
  // PolyLineRec is sent.
  if (std::strcmp(featureName, "SPLINE") == 0) {
    const sxf::SplineRec r{layer, color, type, width, closed, count, lx, ly};
    return FamilyFor(flag).writeFeature(featureName, &r);
  }
  const sxf::PolyLineRec r{layer, color, type, width, count, lx, ly};
  return FamilyFor(flag).writeFeature(featureName, &r);
}

int32_t Text(int32_t flag, int32_t layer, int32_t color, int32_t font, const char* text, double x,
             double y, double height, double width, double spacing, double angle, double slant,
             int32_t basePoint, int32_t direction) {
  sxf::TextRec r{};
  r.layer = layer;
  r.color = color;
  r.font = font;
  if (!CopyText(text, r.text)) return TextRefused(flag, "文字列");
  r.x = x;
  r.y = y;
  r.height = height;
  r.width = width;
  r.spacing = spacing;
  r.angle = angle;
  r.slant = slant;
  r.basePoint = basePoint;
  r.direction = direction;
  return FamilyFor(flag).writeFeature("TEXT", &r);
}

int32_t SfigLoc(int32_t flag, int32_t layer, const char* name, double x, double y, double angle,
                double ratioX, double ratioY) {
  sxf::SfigLocateRec r{};
  r.layer = layer;
  if (!CopyText(name, r.name)) return TextRefused(flag, "複合図形名");
  r.x = x;
  r.y = y;
  r.angle = angle;
  r.ratioX = ratioX;
  r.ratioY = ratioY;
  return FamilyFor(flag).writeFeature("SFIG_LOCATE", &r);
}

// The fields are copied one by one because the caller's record holds the text as a pointer and
// names the text width `width`, while the feature record holds a 257-byte field and `textWidth`. A
// null text is written as an empty one.
int32_t LinearDim(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                  const sxf::SxfLinearDimRec* c) {
  if (c == nullptr) return Refuse(flag, "寸法のレコードがありません。");
  sxf::LinearDimRec r{};
  r.layer = layer;
  r.color = color;
  r.type = type;
  r.width = width;
  r.sx = c->sx, r.sy = c->sy, r.ex = c->ex, r.ey = c->ey;
  r.proj1 = c->proj1;
  r.p1x0 = c->p1x0, r.p1y0 = c->p1y0, r.p1x1 = c->p1x1, r.p1y1 = c->p1y1;
  r.p1x2 = c->p1x2, r.p1y2 = c->p1y2;
  r.proj2 = c->proj2;
  r.p2x0 = c->p2x0, r.p2y0 = c->p2y0, r.p2x1 = c->p2x1, r.p2y1 = c->p2y1;
  r.p2x2 = c->p2x2, r.p2y2 = c->p2y2;
  r.arr1Code = c->arr1Code, r.arr1Flag = c->arr1Flag;
  r.arr1x = c->arr1x, r.arr1y = c->arr1y, r.arr1Scale = c->arr1Scale;
  r.arr2Code = c->arr2Code, r.arr2Flag = c->arr2Flag;
  r.arr2x = c->arr2x, r.arr2y = c->arr2y, r.arr2Scale = c->arr2Scale;
  r.textFlag = c->textFlag;
  r.font = c->font;
  if (!CopyText(c->text ? c->text : "", r.text)) return TextRefused(flag, "寸法値");
  r.textX = c->textX, r.textY = c->textY, r.height = c->height, r.textWidth = c->width;
  r.spacing = c->spacing, r.angle = c->angle, r.slant = c->slant;
  r.basePoint = c->basePoint;
  r.direction = c->direction;
  return FamilyFor(flag).writeFeature("LINEAR_DIMENSION", &r);
}

namespace {

// The caller's text flag, font, text and the 16 words after it.
bool CopyDimText(int32_t textFlag, int32_t font, const char* text, const sxf::SxfTextTail& tail,
                 sxf::DimTextRec& out) {
  out.textFlag = textFlag;
  out.font = font;
  out.tail = tail;
  return CopyText(text ? text : "", out.text);
}

// A list of the caller's integers, copied; false when the list is missing.
bool CopyInts(int32_t count, const int32_t* values, std::vector<int32_t>& out) {
  // A list is required only for a positive count; a count of 0 or less leaves out empty.
  if (count > 0 && values == nullptr) return false;
  if (count > 0) out.assign(values, values + count);
  return true;
}

int32_t ListRefused(int32_t flag) { return Refuse(flag, "内側の境界の一覧がありません。"); }

}  // namespace

int32_t AngularDim(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                   const sxf::SxfAngularDimRec* c) {
  if (c == nullptr) return Refuse(flag, "寸法のレコードがありません。");
  sxf::AngularDimRec r{};
  r.layer = layer, r.color = color, r.type = type, r.width = width;
  r.cx = c->cx, r.cy = c->cy, r.r = c->r, r.angle0 = c->angle0, r.angle1 = c->angle1;
  // The projection lines, arrows and text tail have the same struct types in both records, so
  // whole structs are assigned.
  r.proj1 = c->proj1, r.proj2 = c->proj2, r.arr1 = c->arr1, r.arr2 = c->arr2;
  if (!CopyDimText(c->textFlag, c->font, c->text, c->tail, r.text))
    return TextRefused(flag, "寸法値");
  return FamilyFor(flag).writeFeature("ANGULAR_DIMENSION", &r);
}

int32_t RadiusDim(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                  const sxf::SxfRadiusDimRec* c) {
  if (c == nullptr) return Refuse(flag, "寸法のレコードがありません。");
  sxf::RadiusDimRec r{};
  r.layer = layer, r.color = color, r.type = type, r.width = width;
  r.sx = c->sx, r.sy = c->sy, r.ex = c->ex, r.ey = c->ey, r.arr = c->arr;
  if (!CopyDimText(c->textFlag, c->font, c->text, c->tail, r.text))
    return TextRefused(flag, "寸法値");
  return FamilyFor(flag).writeFeature("RADIUS_DIMENSION", &r);
}

int32_t DiameterDim(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
                    const sxf::SxfDiameterDimRec* c) {
  if (c == nullptr) return Refuse(flag, "寸法のレコードがありません。");
  sxf::DiameterDimRec r{};
  r.layer = layer, r.color = color, r.type = type, r.width = width;
  r.sx = c->sx, r.sy = c->sy, r.ex = c->ex, r.ey = c->ey, r.arr1 = c->arr1, r.arr2 = c->arr2;
  if (!CopyDimText(c->textFlag, c->font, c->text, c->tail, r.text))
    return TextRefused(flag, "寸法値");
  return FamilyFor(flag).writeFeature("DIAMETER_DIMENSION", &r);
}

int32_t Leader(int32_t flag, int32_t layer, int32_t color, int32_t type, int32_t width,
               int32_t count, const double* xs, const double* ys, const sxf::SxfLabelRec* label,
               const sxf::SxfBalloonRec* balloon) {
  if (label == nullptr && balloon == nullptr) return Refuse(flag, "引出線のレコードがありません。");
  if (count > 0 && (xs == nullptr || ys == nullptr)) return Refuse(flag, "点列がありません。");
  std::vector<double> x, y;
  if (count > 0) {
    x.assign(xs, xs + count);
    y.assign(ys, ys + count);
  }
  sxf::LabelRec r{};
  r.layer = layer, r.color = color, r.type = type, r.width = width, r.count = count;
  r.xs = {x.data(), count > 0 ? count : 0};
  r.ys = {y.data(), count > 0 ? count : 0};
  bool copied = false;
  // When both records are given, the balloon is used and the label ignored. For a label, the
  // circle fields stay 0.
  if (balloon) {
    r.cx = balloon->cx, r.cy = balloon->cy, r.r = balloon->r;
    r.arrCode = balloon->arrCode, r.arrScale = balloon->arrScale;
    copied = CopyDimText(balloon->textFlag, balloon->font, balloon->text, balloon->tail, r.text);
  } else {
    r.arrCode = label->arrCode, r.arrScale = label->arrScale;
    copied = CopyDimText(label->textFlag, label->font, label->text, label->tail, r.text);
  }
  if (!copied) return TextRefused(flag, "文字列");
  // The same LabelRec is sent under either name, so the writer tells the two apart by the name
  // alone.
  return FamilyFor(flag).writeFeature(balloon ? "BALLOON" : "LABEL", &r);
}

int32_t ExSymbol(int32_t flag, int32_t layer, int32_t colorFlag, int32_t color, const char* name,
                 double x, double y, double angle, double scale) {
  sxf::ExSymbolRec r{};
  r.layer = layer, r.colorFlag = colorFlag, r.color = color;
  if (!CopyText(name, r.name)) return TextRefused(flag, "シンボル名");
  r.x = x, r.y = y, r.angle = angle, r.scale = scale;
  return FamilyFor(flag).writeFeature("EXTERNALLY_DEFINED_SYMBOL", &r);
}

int32_t ExtDefHatch(int32_t flag, int32_t layer, const char* name, int32_t outId, int32_t count,
                    const int32_t* inIds) {
  sxf::ExtHatchRec r{};
  r.layer = layer;
  if (!CopyText(name, r.name)) return TextRefused(flag, "ハッチング名");
  std::vector<int32_t> in;
  if (!CopyInts(count, inIds, in)) return ListRefused(flag);
  // inIds takes its length from the copied vector (0 for a negative count), while count keeps the
  // caller's value.
  r.outId = outId, r.count = count, r.inIds = {in.data(), static_cast<int32_t>(in.size())};
  return FamilyFor(flag).writeFeature("EXTERNALLY_DEFINED_HATCH", &r);
}

int32_t FillColor(int32_t flag, int32_t layer, int32_t color, int32_t outId, int32_t count,
                  const int32_t* inIds) {
  std::vector<int32_t> in;
  if (!CopyInts(count, inIds, in)) return ListRefused(flag);
  const sxf::FillColourRec r{
      layer, color, outId, count, {in.data(), static_cast<int32_t>(in.size())}};
  return FamilyFor(flag).writeFeature("FILL_AREA_STYLE_COLOUR", &r);
}

int32_t FillHatch(int32_t flag, int32_t layer, int32_t n, const int32_t* const columns[7],
                  int32_t outId, int32_t count, const int32_t* inIds) {
  // columns is seven arrays of n values each: colour, type, width, start x, start y, spacing and
  // angle. The array check only runs when n > 0.
  if (n > 4) return Refuse(flag, "ハッチングのパターンは4つまでです。");
  for (int k = 0; k < 7; ++k)
    if (n > 0 && columns[k] == nullptr) return Refuse(flag, "ハッチングのパターンがありません。");
  sxf::FillHatchRec r{};
  r.layer = layer, r.count = n;
  for (int32_t i = 0; i < n; ++i) {
    r.color[i] = columns[0][i], r.type[i] = columns[1][i], r.width[i] = columns[2][i];
    // These columns are integers widened to double, so start points, spacing and angles reach the
    // record as whole numbers.
    r.x[i] = columns[3][i], r.y[i] = columns[4][i];
    r.spacing[i] = columns[5][i], r.angle[i] = columns[6][i];
  }
  std::vector<int32_t> in;
  if (!CopyInts(count, inIds, in)) return ListRefused(flag);
  // holes keeps the caller's count, while inIds' length comes from the copied vector.
  r.outId = outId, r.holes = count, r.inIds = {in.data(), static_cast<int32_t>(in.size())};
  return FamilyFor(flag).writeFeature("FILL_AREA_STYLE_HATCHING", &r);
}

int32_t FillTiles(int32_t flag, int32_t layer, const char* name, int32_t color, const double* reals,
                  int32_t outId, int32_t count, const int32_t* inIds) {
  sxf::FillTilesRec r{};
  r.layer = layer;
  if (!CopyText(name, r.name)) return TextRefused(flag, "タイル名");
  r.color = color;
  // reals holds nine values in this order: start x, y; vector 1 length and angle; vector 2 length
  // and angle; tile scale x, y; tile turn.
  r.x = reals[0], r.y = reals[1], r.vector1 = reals[2], r.angle1 = reals[3];
  r.vector2 = reals[4], r.angle2 = reals[5], r.scaleX = reals[6], r.scaleY = reals[7];
  r.angle = reals[8];
  std::vector<int32_t> in;
  if (!CopyInts(count, inIds, in)) return ListRefused(flag);
  r.outId = outId, r.count = count, r.inIds = {in.data(), static_cast<int32_t>(in.size())};
  return FamilyFor(flag).writeFeature("FILL_AREA_STYLE_TILES", &r);
}

}  // namespace norva::sorvel
