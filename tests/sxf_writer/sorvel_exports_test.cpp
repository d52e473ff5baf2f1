// The library's entries with recorders in place of the two file-writer
// families: which family a flag reaches, what the records hold, what is
// copied, the text bound and the message copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "sxf_writer/common/sxf_records.h"
#include "sxf_writer/sorvel.h"
#include "sxf_writer/sorvel_entries.h"

namespace norva::sorvel {
namespace {

using namespace norva::sxf;

// What reached one family: the call, its code or feature name, and a copy of
// the record's bytes (and of the lists a record points to).
struct Call {
  // 0 for the family installed first, 1 for the second, taken from Recorder's template argument.
  int family;
  // "open", "close", "popmsg", "table", "assembly" or, for features, the feature name the library
  // passed.
  std::string what;
  int32_t code = 0;
  // Snapshot of the record bytes, empty for codes and names the recorder does not copy.
  std::vector<unsigned char> record{};
  // Copied lists: for a polyline its points, for hatching its hole ids widened to double.
  std::vector<double> xs{}, ys{};
  // Addresses of the polyline's lists as the library passed them, kept to compare with the
  // caller's arrays.
  std::vector<const void*> pointers{};
  std::string text{};
};
// The recorder lambdas capture nothing, so they reach the log, the result to hand back and the
// message only through these globals; SetUp resets all three before each test.
std::vector<Call> g_calls;
int32_t g_result = 0;
std::string g_message;

// Copies sizeof(R) bytes from p, so a test can still read the record after the library's call has
// returned and its record is gone; p must point to an R.
template <typename R>
std::vector<unsigned char> Bytes(const void* p) {
  const auto* b = static_cast<const unsigned char*>(p);
  return std::vector<unsigned char>(b, b + sizeof(R));
}

// Builds a family of six functions, open, close, message, table, assembly and feature, each
// logging one Call tagged F and returning g_result, so a test sees which family a flag reached and
// what it got.
template <int F>
CommonFamily Recorder() {
  return CommonFamily{
      [](const char* name, int32_t mode, double r1, double, double r3, int32_t i1, int32_t,
         const char*, const char*, const char* t3, const char* t4) {
        // Joins only the name, mode, first and third reals, first integer, third text and whether
        // the fourth text is set; std::to_string gives six decimals, so 1e-4 reads "0.000100".
        Call c{F, "open"};
        c.text = std::string(name) + "|" + std::to_string(mode) + "|" + std::to_string(r1) + "|" +
                 std::to_string(r3) + "|" + std::to_string(i1) + "|" + t3 + "|" +
                 (t4 ? "set" : "null");
        g_calls.push_back(c);
        return g_result;
      },
      [] {
        g_calls.push_back({F, "close"});
        return g_result;
      },
      [](int32_t* number, const char** text) {
        // Writes 7 through the number pointer and hands back a pointer into g_message, which the
        // library must copy into the caller's buffer.
        g_calls.push_back({F, "popmsg"});
        if (number) *number = 7;
        *text = g_message.c_str();
        return g_result;
      },
      [](int32_t code, const void* rec) {
        // The code picks the record type to snapshot; for colour, line type and font only the name
        // is kept, as text.
        Call c{F, "table", code};
        if (code == kTableLayer) c.record = Bytes<LayerRec>(rec);
        if (code == kTableColor || code == kTableLineType || code == kTableFont)
          c.text = static_cast<const NameRec*>(rec)->name;
        if (code == kTableUserLineType) c.record = Bytes<UserLineTypeRec>(rec);
        if (code == kTableLineWidth) c.record = Bytes<LineWidthRec>(rec);
        if (code == kTableUserColor) c.record = Bytes<UserColorRec>(rec);
        g_calls.push_back(c);
        return g_result;
      },
      [](int32_t code, const void* rec) {
        // Keeps the bytes of sheet, figure and curve-origin records; other assembly codes keep
        // only the code.
        Call c{F, "assembly", code};
        if (code == kAssemblySheet) c.record = Bytes<SheetRec>(rec);
        if (code == kAssemblyFigure) c.record = Bytes<FigureRec>(rec);
        if (code == kAssemblyCurve) c.record = Bytes<CurveOrgRec>(rec);
        g_calls.push_back(c);
        return g_result;
      },
      [](const char* name, const void* rec) {
        // The feature name doubles as what, so the routing test can compare it with each entry's
        // expected name.
        Call c{F, name};
        const std::string n = name;
        if (n == "LINE") c.record = Bytes<LineRec>(rec);
        if (n == "TEXT") c.record = Bytes<TextRec>(rec);
        if (n == "SFIG_LOCATE") c.record = Bytes<SfigLocateRec>(rec);
        if (n == "LINEAR_DIMENSION") c.record = Bytes<LinearDimRec>(rec);
        if (n == "ANGULAR_DIMENSION") c.record = Bytes<AngularDimRec>(rec);
        // The hole ids behind the record's pointer are copied too, since the pointer will be
        // invalid once the call returns.
        if (n == "FILL_AREA_STYLE_HATCHING") {
          const auto* r = static_cast<const FillHatchRec*>(rec);
          c.record = Bytes<FillHatchRec>(rec);
          c.xs.assign(r->inIds.values, r->inIds.values + r->inIds.count);
        }
        // Keeps the list contents and the list addresses, so a test can tell the library's own
        // copies from the caller's arrays.
        if (n == "POLYLINE") {
          const auto* r = static_cast<const PolyLineRec*>(rec);
          c.record = Bytes<PolyLineRec>(rec);
          c.xs.assign(r->xs.values, r->xs.values + r->xs.count);
          c.ys.assign(r->ys.values, r->ys.values + r->ys.count);
          c.pointers = {r->xs.values, r->ys.values};
        }
        g_calls.push_back(c);
        return g_result;
      },
  };
}

// Installs two recorders in place of the real families for each test.
class SorvelExports : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_result = 0;
    g_message.clear();
    // The first family answers flag 0 and is tagged 0; the second answers any other flag and is
    // tagged 1.
    SetFamiliesForTesting(&sfc_, &p21_);
  }
  // The recorders are fixture members and die with it, so the library must not keep pointers to
  // them for later tests.
  void TearDown() override { SetFamiliesForTesting(nullptr, nullptr); }
  // Rebuilds a record of type R from a snapshot; the size check fails when the call kept no bytes
  // or bytes of another type.
  template <typename R>
  static R Rec(const Call& c) {
    R r;
    EXPECT_EQ(c.record.size(), sizeof(R));
    std::memcpy(&r, c.record.data(), sizeof(R));
    return r;
  }

 private:
  CommonFamily sfc_ = Recorder<0>();
  CommonFamily p21_ = Recorder<1>();
};

// Each entry is called with flags 0, 1 and -1 and must reach exactly one family, the right one,
// under the expected name.
TEST_F(SorvelExports, EveryEntryReachesTheFamilyOfItsFlag) {
  // Non-zero selects the P21 family, so -1 goes where 1 goes.
  const double xs[2] = {0, 1}, ys[2] = {0, 1};
  // The shared dimension record gets an empty but non-null text, since the library copies the text
  // from that pointer.
  SxfLinearDimRec dim{};
  dim.text = "";
  // One signature for every entry lets one table hold them all; the lambdas capture nothing, so
  // the arrays and the record come in as arguments.
  struct Entry {
    const char* name;
    std::string what;
    int32_t (*call)(int32_t flag, const double* xs, const double* ys, const SxfLinearDimRec* d);
  };
  const Entry entries[] = {
      {"open", "open",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfOpenWrite(f, "a.sfc", 1e-4, 1e-4, 0, 2, 2, "unknown", "unknown", "x");
       }},
      {"close", "close",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) { return SxfClose(f); }},
      {"layer", "table",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetLayear(f, "L", 1);
       }},
      {"colour", "table",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetColor(f, "red");
       }},
      {"user colour", "table",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetUserColor(f, 1, 2, 3);
       }},
      {"line type", "table",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetLineType(f, "chain");
       }},
      {"user line type", "table",
       [](int32_t f, const double* x, const double*, const SxfLinearDimRec*) {
         return SxfSetUserLineType(f, "U", 2, x, 2);
       }},
      {"width", "table",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetLineWidth(f, 0.25);
       }},
      {"font", "table",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetFont(f, "F");
       }},
      {"sheet", "assembly",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetSheet(f, "S", 3, 1, 420, 297);
       }},
      {"figure", "assembly",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetFukugo(f, "G", 3);
       }},
      {"curve", "assembly",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSetCcurveOrg(f, 1, 1, 1, 1);
       }},
      {"marker", "POINT_MARKER",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfPointMarker(f, 1, 1, 0, 0, 1, 0, 1);
       }},
      {"line", "LINE",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfLine(f, 1, 1, 1, 1, 0, 0, 1, 1);
       }},
      {"polyline", "POLYLINE",
       [](int32_t f, const double* x, const double* y, const SxfLinearDimRec*) {
         return SxfPolyLine(f, 1, 1, 1, 1, 2, x, y);
       }},
      {"circle", "CIRCLE",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfCircle(f, 1, 1, 1, 1, 0, 0, 1);
       }},
      {"arc", "ARC",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfArc(f, 1, 1, 1, 1, 0, 0, 1, 0, 0, 90);
       }},
      {"ellipse", "ELLIPSE",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfEllipse(f, 1, 1, 1, 1, 0, 0, 2, 1, 0);
       }},
      {"ellipse arc", "ELLIPSE_ARC",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfEllipseArc(f, 1, 1, 1, 1, 0, 0, 2, 1, 0, 0, 0, 90);
       }},
      {"text", "TEXT",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfText(f, 1, 1, 1, "t", 0, 0, 5, 5, 0, 0, 0, 7, 1);
       }},
      {"spline", "SPLINE",
       [](int32_t f, const double* x, const double* y, const SxfLinearDimRec*) {
         return SxfSpline(f, 1, 1, 1, 1, 0, 2, x, y);
       }},
      {"placement", "SFIG_LOCATE",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfSfigLoc(f, 0, "G", 0, 0, 0, 1, 1);
       }},
      {"dimension", "LINEAR_DIMENSION",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec* d) {
         return SxfLinearDim(f, 1, 1, 1, 1, d);
       }},
      {"angular dimension", "ANGULAR_DIMENSION",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         const SxfAngularDimRec r{};
         return SxfAngularDim(f, 1, 1, 1, 1, &r);
       }},
      {"radius dimension", "RADIUS_DIMENSION",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         const SxfRadiusDimRec r{};
         return SxfRadiusDim(f, 1, 1, 1, 1, &r);
       }},
      {"diameter dimension", "DIAMETER_DIMENSION",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         const SxfDiameterDimRec r{};
         return SxfDiameterDim(f, 1, 1, 1, 1, &r);
       }},
      {"label", "LABEL",
       [](int32_t f, const double* x, const double* y, const SxfLinearDimRec*) {
         const SxfLabelRec r{};
         return SxfLabel(f, 1, 1, 1, 1, 2, x, y, &r);
       }},
      {"balloon", "BALLOON",
       [](int32_t f, const double* x, const double* y, const SxfLinearDimRec*) {
         const SxfBalloonRec r{};
         return SxfBalloon(f, 1, 1, 1, 1, 2, x, y, &r);
       }},
      {"symbol", "EXTERNALLY_DEFINED_SYMBOL",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfExSymbol(f, 1, 1, 1, "S", 0, 0, 0, 1);
       }},
      {"external hatch", "EXTERNALLY_DEFINED_HATCH",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         // A count of zero with a null list, so nothing is read through the pointer.
         return SxfExtDefHatch(f, 1, "H", 1, 0, nullptr);
       }},
      {"fill colour", "FILL_AREA_STYLE_COLOUR",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfFillColor(f, 1, 1, 1, 0, nullptr);
       }},
      {"hatching", "FILL_AREA_STYLE_HATCHING",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         // One pattern, so each column is a single element.
         const int32_t one[1] = {1};
         return SxfFillHatch(f, 1, 1, one, one, one, one, one, one, one, 1, 0, nullptr);
       }},
      {"tiles", "FILL_AREA_STYLE_TILES",
       [](int32_t f, const double*, const double*, const SxfLinearDimRec*) {
         return SxfFillTiles(f, 1, "T", 1, 0, 0, 1, 0, 1, 90, 1, 1, 0, 1, 0, nullptr);
       }},
  };
  for (const Entry& e : entries) {
    for (int32_t flag : {0, 1, -1}) {
      SCOPED_TRACE(std::string(e.name) + " flag " + std::to_string(flag));
      g_calls.clear();
      // Two different results, so the value returned proves it came from the family that was
      // reached and was passed back unchanged.
      g_result = flag == 0 ? 3 : -5;
      EXPECT_EQ(e.call(flag, xs, ys, &dim), g_result);  // the family's result, unchanged
      // Exactly one call: no entry forwards twice or to both families.
      ASSERT_EQ(g_calls.size(), 1u);
      EXPECT_EQ(g_calls[0].family, flag == 0 ? 0 : 1);
      EXPECT_EQ(g_calls[0].what, e.what);
    }
  }
}

TEST_F(SorvelExports, OpenPassesWriteModeAndNoFourthText) {
  // Traced through the recorder: mode 1, reals 1e-4 and 0.0, integer 2, the last text third, and a
  // null fourth text.
  SxfOpenWrite(1, "/tmp/D0SS0010.p21", 1e-4, 1e-4, 0.0, 2, 2, "unknown", "unknown", "ノルヴァ");
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].text, "/tmp/D0SS0010.p21|1|0.000100|0.000000|2|ノルヴァ|null");
}

TEST_F(SorvelExports, RecordsHoldTheArgumentsInOrder) {
  SxfSetSheet(0, "A3 横", 3, 1, 420, 297);
  SxfSetLayear(0, "D-BGD", 1);
  SxfLine(0, 5, 8, 1, 3, 1.5, 2.5, 3.5, 4.5);
  SxfText(0, 4, 8, 1, "工事名", 10, 20, 5, 15, 0.5, 30, 15, 7, 2);
  SxfSfigLoc(0, 0, "TITLE", 1, 2, 45, 2, 3);
  // One record per call, logged in call order, so the indices below follow the five calls.
  ASSERT_EQ(g_calls.size(), 5u);

  const auto sheet = Rec<SheetRec>(g_calls[0]);
  EXPECT_STREQ(sheet.name, "A3 横");
  EXPECT_EQ(sheet.type, 3);
  EXPECT_EQ(sheet.orient, 1);
  EXPECT_EQ(sheet.x, 420);
  EXPECT_EQ(sheet.y, 297);
  EXPECT_EQ(g_calls[0].code, kAssemblySheet);

  const auto layer = Rec<LayerRec>(g_calls[1]);
  EXPECT_STREQ(layer.name, "D-BGD");
  EXPECT_EQ(layer.viewFlag, 1);
  EXPECT_EQ(g_calls[1].code, kTableLayer);

  // The four integer arguments 5, 8, 1, 3 become layer, colour, type and width.
  const auto line = Rec<LineRec>(g_calls[2]);
  EXPECT_EQ(std::vector<int32_t>({line.layer, line.color, line.type, line.width}),
            std::vector<int32_t>({5, 8, 1, 3}));
  EXPECT_EQ(std::vector<double>({line.sx, line.sy, line.ex, line.ey}),
            std::vector<double>({1.5, 2.5, 3.5, 4.5}));

  const auto text = Rec<TextRec>(g_calls[3]);
  EXPECT_STREQ(text.text, "工事名");
  EXPECT_EQ(std::vector<double>(
                {text.x, text.y, text.height, text.width, text.spacing, text.angle, text.slant}),
            std::vector<double>({10, 20, 5, 15, 0.5, 30, 15}));
  EXPECT_EQ(text.basePoint, 7);
  EXPECT_EQ(text.direction, 2);

  const auto loc = Rec<SfigLocateRec>(g_calls[4]);
  EXPECT_STREQ(loc.name, "TITLE");
  EXPECT_EQ(std::vector<double>({loc.x, loc.y, loc.angle, loc.ratioX, loc.ratioY}),
            std::vector<double>({1, 2, 45, 2, 3}));
}

TEST_F(SorvelExports, PolylineListsAreTheLibrarysOwnCopies) {
  // Four values each but a count of three: the trailing 99s must not be copied.
  const double xs[4] = {1, 2, 3, 99}, ys[4] = {4, 5, 6, 99};
  SxfPolyLine(0, 1, 2, 3, 4, 3, xs, ys);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].xs, std::vector<double>({1, 2, 3}));
  EXPECT_EQ(g_calls[0].ys, std::vector<double>({4, 5, 6}));
  // Different addresses show the family got the library's own arrays, not the caller's.
  EXPECT_NE(g_calls[0].pointers[0], static_cast<const void*>(xs));
  EXPECT_NE(g_calls[0].pointers[1], static_cast<const void*>(ys));

  g_calls.clear();
  // Zero points with null lists still reach the family, with a zero count and nothing copied.
  SxfPolyLine(0, 1, 2, 3, 4, 0, nullptr, nullptr);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_TRUE(g_calls[0].xs.empty());
  EXPECT_EQ(Rec<PolyLineRec>(g_calls[0]).count, 0);
}

TEST_F(SorvelExports, DimensionRecordGetsTheLineAttributesAndTheTextCopied) {
  SxfLinearDimRec d{};
  d.sx = 1, d.sy = 2, d.ex = 11, d.ey = 2;
  d.proj1 = 1, d.p1x0 = 1, d.p1y0 = 0, d.p1x1 = 1, d.p1y1 = 1, d.p1x2 = 1, d.p1y2 = 3;
  d.arr1Code = 9, d.arr1Flag = 1, d.arr1x = 1, d.arr1y = 2, d.arr1Scale = 0.4;
  d.arr2Code = 9, d.arr2Flag = 0;
  d.textFlag = 1, d.font = 1;
  std::string text = "1500";
  d.text = text.c_str();
  d.textX = 3.5, d.textY = 5.5, d.height = 2.5, d.width = 10, d.basePoint = 7, d.direction = 1;
  // Flag 1 sends it to the second family; layer, colour, type and width come from the arguments,
  // not from the caller's record.
  SxfLinearDim(1, 6, 8, 1, 1, &d);
  text = "xxxx";  // the library kept no pointer into the caller's text
  ASSERT_EQ(g_calls.size(), 1u);
  const auto r = Rec<LinearDimRec>(g_calls[0]);
  EXPECT_EQ(std::vector<int32_t>({r.layer, r.color, r.type, r.width}),
            std::vector<int32_t>({6, 8, 1, 1}));
  EXPECT_STREQ(r.text, "1500");
  EXPECT_EQ(std::vector<double>({r.sx, r.sy, r.ex, r.ey, r.p1x2, r.p1y2}),
            std::vector<double>({1, 2, 11, 2, 1, 3}));
  EXPECT_EQ(std::vector<int32_t>(
                {r.arr1Code, r.arr1Flag, r.arr2Code, r.arr2Flag, r.textFlag, r.basePoint}),
            std::vector<int32_t>({9, 1, 9, 0, 1, 7}));
  // The caller's width field lands in the record's textWidth.
  EXPECT_EQ(std::vector<double>({r.textX, r.textY, r.height, r.textWidth}),
            std::vector<double>({3.5, 5.5, 2.5, 10}));
}

TEST_F(SorvelExports, TextsAreBoundTo256Bytes) {
  // 256 bytes fill the field with its NUL in the last byte; 257 are refused
  // before the writer sees them, with a message.
  struct Case {
    const char* name;
    size_t bytes;
    bool accepted;
  };
  for (const Case& c : {Case{"255", 255, true}, Case{"256", 256, true}, Case{"257", 257, false},
                        Case{"1000", 1000, false}}) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    // A text of exactly c.bytes single-byte characters, so the bound is tested byte for byte.
    const std::string text(c.bytes, 'a');
    const int32_t r = SxfText(0, 1, 1, 1, text.c_str(), 0, 0, 5, 5, 0, 0, 0, 7, 1);
    EXPECT_EQ(r >= 0, c.accepted);
    if (c.accepted) {
      ASSERT_EQ(g_calls.size(), 1u);
      EXPECT_EQ(std::string(Rec<TextRec>(g_calls[0]).text), text);
    } else {
      // Refused texts never reach the family; the message is the library's own and names the
      // 256-byte bound.
      EXPECT_TRUE(g_calls.empty());
      char buffer[512];
      int32_t number = 0;
      SxfGetPopMsg(0, &number, buffer);
      EXPECT_NE(std::string(buffer).find("256"), std::string::npos);
    }
  }
  // The unary plus turns each captureless lambda into a plain function pointer, so the list has
  // one element type. Over-long layer, figure and placement names and a null layer name must all
  // be refused.
  for (auto call : {+[] { return SxfSetLayear(1, std::string(300, 'L').c_str(), 1); },
                    +[] { return SxfSetFukugo(1, std::string(300, 'G').c_str(), 3); },
                    +[] { return SxfSfigLoc(1, 0, std::string(300, 'G').c_str(), 0, 0, 0, 1, 1); },
                    +[] { return SxfSetLayear(1, nullptr, 1); }})
    EXPECT_LT(call(), 0);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(SorvelExports, MessageCopyStaysInTheCallersBuffer) {
  struct Case {
    const char* name;
    std::string message;
    std::string copied;
  };
  const std::string dbcs = "\x83\x5c";  // one double-byte character (ソ)
  // A copy of at most 511 bytes plus NUL: the 600-byte message stops at 511. In the split case 510
  // bytes plus the two-byte character would need 512 bytes before the NUL, so the character is
  // dropped whole and the copy stops at 510.
  const Case cases[] = {
      {"none", "", ""},
      {"short", "cannot create", "cannot create"},
      {"511 bytes", std::string(511, 'm'), std::string(511, 'm')},
      {"600 bytes", std::string(600, 'm'), std::string(511, 'm')},
      // 510 single bytes and then a double-byte character: not cut in two.
      {"split character", std::string(510, 'm') + dbcs + "x", std::string(510, 'm')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_message = c.message;
    char buffer[600];
    // Filling with 'Z' makes any write past the copy visible; byte 512 must stay untouched.
    std::memset(buffer, 'Z', sizeof buffer);
    int32_t number = 0;
    // 0 is the recorder's g_result, reset in SetUp.
    EXPECT_EQ(SxfGetPopMsg(0, &number, buffer), 0);
    EXPECT_EQ(std::string(buffer), c.copied);
    EXPECT_EQ(buffer[512], 'Z');
    EXPECT_EQ(number, 7);  // the family wrote the number through the caller's pointer
  }
}

TEST_F(SorvelExports, HatchingColumnsBecomeTheRecordsEntriesAndRealsWhereTheRecordHasReals) {
  // Two line patterns: the start, spacing and angle columns come as integers
  // and are stored as reals; entries 3 and 4 stay unset (zero here).
  const int32_t c[2] = {8, 2}, t[2] = {1, 8}, w[2] = {3, 5}, x[2] = {10, -5}, y[2] = {20, 7},
                s[2] = {5, 3}, a[2] = {45, 90}, holes[2] = {2, 3};
  // Layer 4, two patterns, outer id 1 and two holes; pattern two's colour 2, type 8, width 5 and x
  // -5 land in entry 1 of each column, and entry 2 stays zero.
  EXPECT_EQ(SxfFillHatch(0, 4, 2, c, t, w, x, y, s, a, 1, 2, holes), 0);
  ASSERT_EQ(g_calls.size(), 1u);
  const auto r = Rec<FillHatchRec>(g_calls[0]);
  EXPECT_EQ(std::vector<int32_t>({r.layer, r.count, r.outId, r.holes}),
            std::vector<int32_t>({4, 2, 1, 2}));
  EXPECT_EQ(std::vector<int32_t>({r.color[0], r.color[1], r.type[1], r.width[1], r.color[2]}),
            std::vector<int32_t>({8, 2, 8, 5, 0}));
  EXPECT_EQ(std::vector<double>({r.x[1], r.y[1], r.spacing[0], r.angle[1], r.x[2]}),
            std::vector<double>({-5, 7, 5, 90, 0}));
  // The hole ids 2 and 3 reach the family through the record's pointer.
  EXPECT_EQ(g_calls[0].xs, std::vector<double>({2, 3}));
  // More than four patterns do not fit the record: refused before the writer.
  g_calls.clear();
  const int32_t five[5] = {1, 1, 1, 1, 1};
  // Five patterns exceed the record's four entries, so the call gets a negative result and no
  // family is reached.
  EXPECT_LT(SxfFillHatch(0, 4, 5, five, five, five, five, five, five, five, 1, 0, nullptr), 0);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(SorvelExports, AngularDimensionRecordCopiesTheCallersTextAndWords) {
  // The text is changed after the call, so an equal text in the record shows the library copied
  // it.
  std::string text = "45";
  SxfAngularDimRec d{};
  d.cx = 1, d.cy = 2, d.r = 3, d.angle0 = 10, d.angle1 = 55;
  // Flag 1 first, then the coordinates in order, so the record's x2 is the sixth value, 8; proj1
  // is left zero.
  d.proj2 = {1, 4, 5, 6, 7, 8, 9};
  d.arr1 = {6, 2, 1.5, 2.5, 0.4};
  d.textFlag = 1, d.font = 1, d.text = text.c_str();
  // The sixth value, 30, is the text angle and the eighth, 7, the base point.
  d.tail = {3, 4, 2.5, 2.5, 0, 30, 0, 7, 1};
  SxfAngularDim(1, 6, 8, 1, 3, &d);
  text = "xx";  // the library kept no pointer into the caller's text
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].what, "ANGULAR_DIMENSION");
  const auto r = Rec<AngularDimRec>(g_calls[0]);
  EXPECT_EQ(std::vector<int32_t>({r.layer, r.color, r.type, r.width}),
            std::vector<int32_t>({6, 8, 1, 3}));
  EXPECT_EQ(std::vector<double>({r.cx, r.cy, r.r, r.angle0, r.angle1, r.proj2.x2, r.arr1.y}),
            std::vector<double>({1, 2, 3, 10, 55, 8, 2.5}));
  EXPECT_EQ(std::vector<int32_t>({r.proj1.flag, r.proj2.flag, r.arr1.code, r.arr1.flag}),
            std::vector<int32_t>({0, 1, 6, 2}));
  EXPECT_STREQ(r.text.text, "45");
  EXPECT_EQ(r.text.tail.angle, 30);
  EXPECT_EQ(r.text.tail.basePoint, 7);
}

TEST_F(SorvelExports, AMissingCallersRecordIsRefusedWithAMessage) {
  // A null caller record is refused with a negative result before any family sees it.
  EXPECT_LT(SxfAngularDim(1, 1, 1, 1, 1, nullptr), 0);
  const double xy[2] = {0, 1};
  EXPECT_LT(SxfBalloon(1, 1, 1, 1, 1, 2, xy, xy, nullptr), 0);
  EXPECT_TRUE(g_calls.empty());
  char buffer[512];
  int32_t number = 0;
  // Flag 1 fetches the library's own refusal message, so it is not empty.
  SxfGetPopMsg(1, &number, buffer);
  EXPECT_STRNE(buffer, "");
  // Taken once: the next call asks the writer again.
  SxfGetPopMsg(1, &number, buffer);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
}  // namespace norva::sorvel
