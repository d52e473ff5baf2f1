// Every feature entry beyond lines, texts and linear dimensions, written
// through the library's entries in both forms: each file matches its
// hand-written twin, passes the test reader, and the P21 file shows the same
// drawing as the SFC file. Then what the writer refuses, and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "sxf_writer/common/sxf_common.h"
#include "sxf_writer/common/sxf_model.h"
#include "sxf_writer/common/sxf_records.h"
#include "sxf_writer/sorvel_entries.h"
#include "sxf_writer/sxf_checker.h"
#include "sxf_writer/sxf_checker_support.h"
#include "temp_folder.h"

namespace norva {
namespace {

namespace fs = std::filesystem;
using sxf::SxfArrow;
using sxf::SxfProjLine;
using sxf::SxfTextTail;

std::string Message(int32_t flag) { return test::PopMessage(flag); }

// Layer 1 "D-BGD", white (8), continuous (1), 0.25 mm (3), font 1.
void Tables(int32_t f) {
  // An ASSERT here ends only Tables, not the calling test. A failed table call shows as a failure
  // while the caller goes on writing.
  ASSERT_EQ(SxfSetColor(f, "white"), 0);
  ASSERT_EQ(SxfSetLineType(f, "continuous"), 0);
  ASSERT_EQ(SxfSetLineWidth(f, 0.25), 0);
  ASSERT_EQ(SxfSetFont(f, "Gothic"), 0);
  ASSERT_EQ(SxfSetLayear(f, "D-BGD", 1), 0);
}

// A 40 x 30 rectangle from the origin as composite curve 1, and with
// `hole` a 10 x 10 square inside it as curve 2; written before the sheet
// opens, so both belong to the sheet.
void Boundaries(int32_t f, bool hole) {
  // The fifth point repeats the first so the ring is closed; the open-boundary case below shows
  // that an unclosed ring is refused.
  const double ox[5] = {0, 40, 40, 0, 0}, oy[5] = {0, 0, 30, 30, 0};
  // SxfSetCcurveOrg returns the new curve's number, so the outer ring is 1 and the hole is 2.
  ASSERT_EQ(SxfSetCcurveOrg(f, 8, 1, 3, 1), 1);
  ASSERT_EQ(SxfPolyLine(f, 1, 8, 1, 3, 5, ox, oy), 0);
  if (!hole) return;
  const double ix[5] = {10, 20, 20, 10, 10}, iy[5] = {10, 10, 20, 20, 10};
  ASSERT_EQ(SxfSetCcurveOrg(f, 8, 1, 3, 0), 2);
  ASSERT_EQ(SxfPolyLine(f, 1, 8, 1, 3, 5, ix, iy), 0);
}

const SxfTextTail kNoTail{};

// With boundaries set, curve 1 (and, with hole, curve 2) is written before the sheet. write
// returns a negative value when the library refuses the feature.
struct Case {
  const char* name;  // also the golden's name
  bool boundaries = false, hole = false;
  std::function<int32_t(int32_t)> write;  // the feature, on the sheet
};

std::vector<Case> Cases() {
  return {
      {"marker", false, false, [](int32_t f) { return SxfPointMarker(f, 1, 8, 10, 20, 3, 30, 2); }},
      {"spline", false, false,
       [](int32_t f) {
         // Four points are 3n + 1 with n = 1, the count the P21 form needs for its Bezier chain.
         const double x[4] = {0, 10, 20, 30}, y[4] = {0, 10, 10, 0};
         return SxfSpline(f, 1, 8, 1, 3, 0, 4, x, y);
       }},
      {"symbol", false, false,
       [](int32_t f) { return SxfExSymbol(f, 1, 1, 8, "MARK", 50, 60, 45, 1.5); }},
      {"angular", false, false,
       [](int32_t f) {
         const sxf::SxfAngularDimRec r{100,
                                       100,
                                       30,
                                       0,
                                       90,
                                       SxfProjLine{1, 110, 100, 112, 100, 133, 100},
                                       SxfProjLine{1, 100, 110, 100, 112, 100, 133},
                                       SxfArrow{6, 1, 130, 100, 1},
                                       SxfArrow{6, 1, 100, 130, 1},
                                       1,
                                       1,
                                       "90",
                                       SxfTextTail{125, 125, 3.5, 3.5, 0, 0, 0, 2, 1}};
         return SxfAngularDim(f, 1, 8, 1, 3, &r);
       }},
      {"radius", false, false,
       [](int32_t f) {
         // From the centre (100, 100) to (130, 100) is a radius of 30, matching the text R30.
         const sxf::SxfRadiusDimRec r{100,
                                      100,
                                      130,
                                      100,
                                      SxfArrow{6, 1, 130, 100, 1},
                                      1,
                                      1,
                                      "R30",
                                      SxfTextTail{115, 101, 3.5, 5.25, 0, 0, 0, 1, 1}};
         return SxfRadiusDim(f, 1, 8, 1, 3, &r);
       }},
      {"diameter", false, false,
       [](int32_t f) {
         // From (70, 100) to (130, 100) is 60 across, matching D60, with an arrow at each end.
         const sxf::SxfDiameterDimRec r{70,
                                        100,
                                        130,
                                        100,
                                        SxfArrow{6, 1, 70, 100, 1},
                                        SxfArrow{6, 1, 130, 100, 1},
                                        1,
                                        1,
                                        "D60",
                                        SxfTextTail{100, 101, 3.5, 5.25, 0, 0, 0, 2, 1}};
         return SxfDiameterDim(f, 1, 8, 1, 3, &r);
       }},
      {"label", false, false,
       [](int32_t f) {
         const double x[3] = {10, 20, 40}, y[3] = {10, 20, 20};
         // The first field, 6, is the arrow code; the refused label case below sets it to 0.
         const sxf::SxfLabelRec r{6, 1, 1, 1, "A", SxfTextTail{22, 21, 3.5, 1.75, 0, 0, 0, 1, 1}};
         return SxfLabel(f, 1, 8, 1, 3, 3, x, y, &r);
       }},
      {"balloon", false, false,
       [](int32_t f) {
         const double x[2] = {10, 30}, y[2] = {10, 30};
         // The fourth field, 6, is the arrow code; the refused balloon case sets it to 0.
         const sxf::SxfBalloonRec r{
             30, 35, 5, 6, 1, 1, 1, "1", SxfTextTail{30, 35, 3.5, 1.75, 0, 0, 0, 5, 1}};
         return SxfBalloon(f, 1, 8, 1, 3, 2, x, y, &r);
       }},
      {"fill_colour", true, false, [](int32_t f) { return SxfFillColor(f, 1, 8, 1, 0, nullptr); }},
      {"hatch_external", true, true,
       [](int32_t f) {
         const int32_t holes[1] = {2};
         // The holes list names curve 2, the inner square written by Boundaries.
         return SxfExtDefHatch(f, 1, "Area_control", 1, 1, holes);
       }},
      {"hatching", true, false,
       [](int32_t f) {
         // Two hatch line sets, both spaced 5, at 45 and 135 degrees.
         const int32_t c[2] = {8, 8}, t[2] = {1, 1}, w[2] = {3, 3}, x[2] = {0, 0}, y[2] = {0, 0},
                       s[2] = {5, 5}, a[2] = {45, 135};
         return SxfFillHatch(f, 1, 2, c, t, w, x, y, s, a, 1, 0, nullptr);
       }},
      {"tiles", true, false,
       [](int32_t f) {
         return SxfFillTiles(f, 1, "TILE", 8, 0, 0, 10, 0, 10, 90, 1, 1, 0, 1, 0, nullptr);
       }},
  };
}

class SxfFeatures : public ::testing::Test {
 protected:
  // A fixed time stamp lets the written bytes equal the goldens; TearDown undoes it after each
  // test.
  void SetUp() override { sxf::SetTimeStampForTesting("2026-12-11T09:00:00"); }
  void TearDown() override { sxf::SetTimeStampForTesting(""); }
  // Writes the case; "" when done, else the library's message.
  std::string Write(const Case& c, int32_t flag, const std::string& path) {
    // Every case is written in the same order: open, tables, boundaries, sheet, feature, close.
    if (SxfOpenWrite(flag, path.c_str(), 1e-4, 1e-4, 0, 2, 2, "a", "b", "c") != 0)
      return Message(flag);
    Tables(flag);
    if (c.boundaries) Boundaries(flag, c.hole);
    if (SxfSetSheet(flag, "S", 4, 1, 297, 210) != 0) return Message(flag);
    // The message is taken first, and the file is still closed before the message is returned.
    if (c.write(flag) < 0) {
      const std::string m = Message(flag);
      SxfClose(flag);
      return m;
    }
    if (SxfClose(flag) != 0) return Message(flag);
    return "";
  }
  test::TempFolder dir_{"norva_sxf_features"};
};

TEST_F(SxfFeatures, EveryFeatureMatchesItsHandWrittenFileAndBothFormsShowTheSameDrawing) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    sxfcheck::Drawing read[2];
    // Flag 0 writes the SFC form and flag 1 the P21 form; read is indexed by flag.
    for (int32_t flag : {0, 1}) {
      const std::string ext = flag ? "p21" : "sfc";
      SCOPED_TRACE(ext);
      const std::string path = dir_ / (std::string(c.name) + "." + ext);
      ASSERT_EQ(Write(c, flag, path), "");
      const std::string bytes = test::ReadBytes(path);
      const std::string golden = test::ReadBytes(std::string(NORVA_SOURCE_DIR) +
                                                 "/tests/golden/sxf/feature_" + c.name + "." + ext);
      // An empty read counts as no golden file. Only P21 forms may lack one.
      if (!golden.empty()) {
        EXPECT_EQ(bytes, golden);
      } else {
        EXPECT_EQ(flag, 1) << "every SFC form has its hand-written file";
      }
      read[flag] = flag ? sxfcheck::ReadP21(bytes) : sxfcheck::ReadSfc(bytes);
      EXPECT_TRUE(read[flag].errors.empty()) << read[flag].errors.front();
      // This ASSERT ends the whole test, since the Compare below needs both readings.
      ASSERT_FALSE(read[flag].elements.empty());
    }
    // The two forms must read as the same drawing.
    EXPECT_EQ(sxfcheck::Compare(read[0], read[1]), "");
  }
}

TEST_F(SxfFeatures, AHatchingInADrawingGroupMovesWithTheGroup) {
  // The group is placed at (100, 50), turned 90 degrees and doubled: the
  // start (0, 0) goes to (100, 50), the spacing 5 to 10, the angle 45 to 135,
  // and the boundary's corner (40, 0) to (100 - 2 * 0, 50 + 2 * 40) = (100, 130).
  sxfcheck::Drawing read[2];
  for (int32_t flag : {0, 1}) {
    SCOPED_TRACE(flag);
    const std::string path = dir_ / (flag ? "group.p21" : "group.sfc");
    ASSERT_EQ(SxfOpenWrite(flag, path.c_str(), 1e-4, 1e-4, 0, 2, 2, "a", "b", "c"), 0);
    Tables(flag);
    Boundaries(flag, false);
    // The boundary curve written just before SxfSetFukugo is taken by group G, as the refused case
    // of a boundary of another figure also shows. The hatch inside G may therefore use curve 1,
    // and the curve moves with it.
    ASSERT_EQ(SxfSetFukugo(flag, "G", 3), 0);
    const int32_t c[1] = {8}, t[1] = {1}, w[1] = {3}, x[1] = {0}, y[1] = {0}, sp[1] = {5},
                  a[1] = {45};
    ASSERT_EQ(SxfFillHatch(flag, 1, 1, c, t, w, x, y, sp, a, 1, 0, nullptr), 0) << Message(flag);
    ASSERT_EQ(SxfSetSheet(flag, "S", 4, 1, 297, 210), 0);
    // After the figure name come x, y, the turn and the two scales, the values traced in the
    // comment above.
    ASSERT_EQ(SxfSfigLoc(flag, 0, "G", 100, 50, 90, 2, 2), 0);
    ASSERT_EQ(SxfClose(flag), 0) << Message(flag);
    const std::string bytes = test::ReadBytes(path);
    read[flag] = flag ? sxfcheck::ReadP21(bytes) : sxfcheck::ReadSfc(bytes);
    ASSERT_TRUE(read[flag].errors.empty()) << read[flag].errors.front();
    const sxfcheck::Element* hatch = nullptr;
    for (const sxfcheck::Element& e : read[flag].elements)
      if (e.kind == "fill-hatching") hatch = &e;
    ASSERT_NE(hatch, nullptr);
    EXPECT_NEAR(hatch->xs.at(0), 100, 1e-9);
    EXPECT_NEAR(hatch->ys.at(0), 50, 1e-9);
    // extra[0] holds the spacing and extra[1] the angle.
    EXPECT_NEAR(hatch->extra.at(0), 10, 1e-9);
    EXPECT_NEAR(hatch->extra.at(1), 135, 1e-9);
    // BoundaryKey writes four decimals, so the moved corner appears as (100.0000,130.0000).
    EXPECT_NE(hatch->boundary.find("(100.0000,130.0000)"), std::string::npos) << hatch->boundary;
  }
  EXPECT_EQ(sxfcheck::Compare(read[0], read[1]), "");
}

// Writes one drawing in both forms (SFC, then P21) through `calls`, which
// follow the tables, and reads each file back; the P21 file is name.p21.
std::vector<sxfcheck::Drawing> WriteBoth(const fs::path& dir, const std::string& name,
                                         const std::function<void(int32_t)>& calls) {
  std::vector<sxfcheck::Drawing> read;
  for (int32_t flag : {0, 1}) {
    SCOPED_TRACE(flag);
    const std::string path = dir / (name + (flag ? ".p21" : ".sfc"));
    // EXPECT rather than ASSERT means both forms are always written and read. The returned list
    // therefore always holds the SFC reading, then the P21 one.
    EXPECT_EQ(SxfOpenWrite(flag, path.c_str(), 1e-4, 1e-4, 0, 2, 2, "a", "b", "c"), 0);
    Tables(flag);
    calls(flag);
    EXPECT_EQ(SxfClose(flag), 0) << Message(flag);
    const std::string bytes = test::ReadBytes(path);
    read.push_back(flag ? sxfcheck::ReadP21(bytes) : sxfcheck::ReadSfc(bytes));
    EXPECT_TRUE(read.back().errors.empty()) << read.back().errors.front();
  }
  EXPECT_EQ(sxfcheck::Compare(read[0], read[1]), "");
  return read;
}

// Returns the first element of that kind, or nullptr if there is none.
const sxfcheck::Element* Find(const sxfcheck::Drawing& d, const std::string& kind) {
  for (const sxfcheck::Element& e : d.elements)
    if (e.kind == kind) return &e;
  return nullptr;
}

TEST_F(SxfFeatures, AnEllipticArcInATurnedGroupKeepsItsEndsAndItsBoundaryStaysClosed) {
  // In group G: the arc centre (10, 0), radii 4 and 2, axis at 0, from 0 to
  // 90 (its own parameter): ends (10 + 4, 0) = (14, 0) and (10, 2 * 1) =
  // (10, 2). A polyline (10, 2) - (10, 0) - (14, 0) closes it into boundary 1,
  // which a fill takes. G is placed at (100, 50) turned 90: (x, y) goes to
  // (100 - y, 50 + x), so the centre lies at (100, 60), the ends at (100, 64)
  // and (98, 60), and the arc's axis at 90 while its angles stay 0 and 90.
  // Turning the angles as well put the ends at (98, 60) and (100, 56).
  const std::vector<sxfcheck::Drawing> read = WriteBoth(dir_.path(), "ellipse", [](int32_t f) {
    const double px[3] = {10, 10, 14}, py[3] = {2, 0, 0};
    // Curve 1 begins. The elliptic arc and the polyline after it are its members, and the curve
    // passes to G when G opens.
    EXPECT_EQ(SxfSetCcurveOrg(f, 8, 1, 3, 1), 1);
    EXPECT_EQ(SxfEllipseArc(f, 1, 8, 1, 3, 10, 0, 4, 2, 0, 0, 0, 90), 0) << Message(f);
    EXPECT_EQ(SxfPolyLine(f, 1, 8, 1, 3, 3, px, py), 0);
    EXPECT_EQ(SxfSetFukugo(f, "G", 3), 0);
    // A second arc is drawn in G with the same numbers as curve 1's member. Whichever arc Find
    // meets first must therefore land at the traced points.
    EXPECT_EQ(SxfEllipseArc(f, 1, 8, 1, 3, 10, 0, 4, 2, 0, 0, 0, 90), 0);
    EXPECT_EQ(SxfFillColor(f, 1, 8, 1, 0, nullptr), 0) << Message(f);
    EXPECT_EQ(SxfSetSheet(f, "S", 4, 1, 297, 210), 0);
    // Scale 1 in both directions, so only the shift and the turn act.
    EXPECT_EQ(SxfSfigLoc(f, 0, "G", 100, 50, 90, 1, 1), 0);
  });
  for (const sxfcheck::Drawing& d : read) {
    const sxfcheck::Element* arc = Find(d, "ellipse_arc_feature");
    ASSERT_NE(arc, nullptr);
    ASSERT_EQ(arc->xs.size(), 3u);
    // Centre, start and end after placement, as traced above.
    const double want[3][2] = {{100, 60}, {100, 64}, {98, 60}};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(arc->xs[i], want[i][0], 1e-6) << i;
      EXPECT_NEAR(arc->ys[i], want[i][1], 1e-6) << i;
    }
    // The boundary: arc centre, start, end, then the polyline's three points.
    const sxfcheck::Element* ring = Find(d, "ccurve");
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->xs.size(), 6u);
    // Points 2 and 3 are the arc's end (10, 2) and the polyline's start (10, 2), moved alike, so
    // they must coincide.
    EXPECT_NEAR(std::hypot(ring->xs[2] - ring->xs[3], ring->ys[2] - ring->ys[3]), 0, 1e-6);
    // The polyline's last point (14, 0) meets the arc's start (14, 0), so the ring stays closed
    // after the turn.
    EXPECT_NEAR(std::hypot(ring->xs[5] - ring->xs[1], ring->ys[5] - ring->ys[1]), 0, 1e-6);
    EXPECT_NE(Find(d, "fill-colour"), nullptr);
  }
}

TEST_F(SxfFeatures, TheSplineWordMeansClosedAtZeroInBothForms) {
  // The format's word: 0 closed, 1 open. The closed ring (0,0) (10,20)
  // (20,0) (0,0) is word 0 and the open arch (30,0) (40,20) (50,20) (60,0)
  // word 1; the P21 form says closed_curve .T. for the first, .F. for the second.
  const std::vector<sxfcheck::Drawing> read = WriteBoth(dir_.path(), "spline", [](int32_t f) {
    EXPECT_EQ(SxfSetSheet(f, "S", 4, 1, 297, 210), 0);
    const double rx[4] = {0, 10, 20, 0}, ry[4] = {0, 20, 0, 0};
    const double ax[4] = {30, 40, 50, 60}, ay[4] = {0, 20, 20, 0};
    EXPECT_EQ(SxfSpline(f, 1, 8, 1, 3, 0, 4, rx, ry), 0) << Message(f);
    EXPECT_EQ(SxfSpline(f, 1, 8, 1, 3, 1, 4, ax, ay), 0) << Message(f);
  });
  for (const sxfcheck::Drawing& d : read) {
    std::vector<int> words;
    for (const sxfcheck::Element& e : d.elements)
      if (e.kind == "spline") words.push_back(e.xs.at(1) == 10 ? e.code : 10 + e.code);
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<int>{0, 11}));
  }
  const std::string bytes = test::ReadBytes(dir_ / "spline.p21");
  // In P21 the closed flag follows .UNSPECIFIED.: .T. for the ring and .F. for the arch.
  const size_t closed = bytes.find(".UNSPECIFIED.,.T.,.U.)");
  const size_t open = bytes.find(".UNSPECIFIED.,.F.,.U.)");
  ASSERT_NE(closed, std::string::npos);
  ASSERT_NE(open, std::string::npos);
  EXPECT_LT(closed, open);  // the ring is written first
}

TEST_F(SxfFeatures, EveryPredefinedLineTypeWritesInBothForms) {
  // One line per line type, at y = code. The five ISO names stay predefined
  // curve fonts in P21; the others become curve-style fonts of their own
  // name with the format's pitch: "dashed spaced" 6 on, 6 off; "dashed
  // dotted" 6, 1.5, 0.25, 1.5.
  const std::vector<sxfcheck::Drawing> read = WriteBoth(dir_.path(), "ltypes", [](int32_t f) {
    // Code 1, continuous, comes from Tables; codes 2 to 15 are registered here by their names in
    // kPreLineTypes.
    for (int code = 2; code <= 15; ++code)
      EXPECT_EQ(SxfSetLineType(f, sxf::kPreLineTypes[code - 1]), 0) << Message(f);
    EXPECT_EQ(SxfSetSheet(f, "S", 4, 1, 297, 210), 0);
    for (int code = 1; code <= 15; ++code)
      EXPECT_EQ(SxfLine(f, 1, 8, code, 3, 10, code, 100, code), 0) << Message(f);
  });
  for (const sxfcheck::Drawing& d : read) {
    std::vector<std::string> types(15);
    for (const sxfcheck::Element& e : d.elements)
      if (e.kind == "line") types.at(static_cast<size_t>(e.ys.at(0)) - 1) = e.lineType;
    for (int code = 1; code <= 15; ++code) EXPECT_EQ(types[code - 1], sxf::kPreLineTypes[code - 1]);
  }
  const std::string bytes = test::ReadBytes(dir_ / "ltypes.p21");
  EXPECT_NE(bytes.find("DRAUGHTING_PRE_DEFINED_CURVE_FONT('chain double dash')"),
            std::string::npos);
  // A type named there must not appear as a predefined curve font.
  EXPECT_EQ(bytes.find("DRAUGHTING_PRE_DEFINED_CURVE_FONT('dashed spaced')"), std::string::npos);
  EXPECT_NE(bytes.find("CURVE_STYLE_FONT('dashed spaced',(#"), std::string::npos);
  EXPECT_NE(bytes.find("CURVE_STYLE_FONT_PATTERN(6.000000,6.000000)"), std::string::npos);
  // This pair is the dot part of the dashed dotted pitch.
  EXPECT_NE(bytes.find("CURVE_STYLE_FONT_PATTERN(0.250000,1.500000)"), std::string::npos);
}

TEST_F(SxfFeatures, WhatAFileCannotHoldIsRefusedWithItsReasonAndNoFile) {
  struct Refused {
    const char* name;
    int32_t flag;
    std::function<int32_t(int32_t)> calls;  // negative at the refused call
    const char* message;
  };
  // Four corners without the closing point: the ring ends at (0, 30), away from its start at (0,
  // 0).
  const double ox[4] = {0, 40, 40, 0}, oy[4] = {0, 0, 30, 30};
  const std::vector<Refused> cases = {
      {"a fill of a curve never defined", 0,
       [](int32_t f) {
         SxfSetSheet(f, "S", 4, 1, 297, 210);
         // Curve 5 was never defined.
         return SxfFillColor(f, 1, 8, 5, 0, nullptr);
       },
       "複合曲線5"},
      {"an open boundary", 1,
       [&](int32_t f) {
         SxfSetCcurveOrg(f, 8, 1, 3, 1);
         SxfPolyLine(f, 1, 8, 1, 3, 4, ox, oy);
         SxfSetSheet(f, "S", 4, 1, 297, 210);
         return SxfFillColor(f, 1, 8, 1, 0, nullptr);
       },
       "閉じていません"},
      {"a boundary of another figure", 0,
       [](int32_t f) {
         const double x[5] = {0, 40, 40, 0, 0}, y[5] = {0, 0, 30, 30, 0};
         SxfSetCcurveOrg(f, 8, 1, 3, 1);
         SxfPolyLine(f, 1, 8, 1, 3, 5, x, y);
         SxfSetFukugo(f, "G", 3);
         SxfSetSheet(f, "S", 4, 1, 297, 210);
         // Curve 1 went to G with SxfSetFukugo, so the sheet may not fill it.
         return SxfFillColor(f, 1, 8, 1, 0, nullptr);
       },
       "複合曲線1"},
      {"a line in a composite curve", 0,
       [](int32_t f) {
         SxfSetCcurveOrg(f, 8, 1, 3, 1);
         return SxfLine(f, 1, 8, 1, 3, 0, 0, 10, 0);
       },
       "複合曲線の要素"},
      {"a composite curve without members", 1,
       [](int32_t f) {
         SxfSetCcurveOrg(f, 8, 1, 3, 1);
         // The empty curve is refused when the next figure opens, here the sheet.
         return SxfSetSheet(f, "S", 4, 1, 297, 210);
       },
       "要素がありません"},
      // A cubic Bezier chain, as P21 carries a spline, needs 3n + 1 points.
      {"a P21 spline of five points", 1,
       [](int32_t f) {
         const double x[5] = {0, 1, 2, 3, 4};
         SxfSetSheet(f, "S", 4, 1, 297, 210);
         // Five points fit no 3n + 1: n = 1 gives 4 and n = 2 gives 7.
         return SxfSpline(f, 1, 8, 1, 3, 0, 5, x, x);
       },
       "3n+1"},
      // A leader's arrow code has no "none": strict readers drop code 0.
      {"a label without its arrow", 0,
       [](int32_t f) {
         SxfSetSheet(f, "S", 4, 1, 297, 210);
         const double x[2] = {10, 20}, y[2] = {10, 20};
         const sxf::SxfLabelRec r{0, 1, 1, 1, "A", SxfTextTail{22, 21, 3.5, 1.75, 0, 0, 0, 1, 1}};
         return SxfLabel(f, 1, 8, 1, 3, 2, x, y, &r);
       },
       "矢印コードは1～11"},
      {"a balloon without its arrow", 1,
       [](int32_t f) {
         SxfSetSheet(f, "S", 4, 1, 297, 210);
         const double x[2] = {10, 30}, y[2] = {10, 30};
         const sxf::SxfBalloonRec r{
             30, 35, 5, 0, 1, 1, 1, "1", SxfTextTail{30, 35, 3.5, 1.75, 0, 0, 0, 5, 1}};
         return SxfBalloon(f, 1, 8, 1, 3, 2, x, y, &r);
       },
       "矢印コードは1～11"},
      {"a marker code beyond 7", 0,
       [](int32_t f) {
         SxfSetSheet(f, "S", 4, 1, 297, 210);
         // Marker code 8 is one past the highest allowed code, 7.
         return SxfPointMarker(f, 1, 8, 0, 0, 8, 0, 1);
       },
       "点マーカコード"},
      {"an angular dimension of no angle", 1,
       [](int32_t f) {
         SxfSetSheet(f, "S", 4, 1, 297, 210);
         sxf::SxfAngularDimRec r{};
         // 30 and 390 are the same direction, 360 apart, so the dimension spans no angle.
         r.r = 10, r.angle0 = 30, r.angle1 = 390;
         r.text = "";
         return SxfAngularDim(f, 1, 8, 1, 3, &r);
       },
       "角度寸法"},
  };
  // Flags differ between cases so both forms are tried. One path per form is reused across cases,
  // which works because every refused file must be gone after SxfClose.
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir_ / (c.flag ? "refused.p21" : "refused.sfc");
    ASSERT_EQ(SxfOpenWrite(c.flag, path.c_str(), 1e-4, 1e-4, 0, 2, 2, "a", "b", "c"), 0);
    Tables(c.flag);
    EXPECT_LT(c.calls(c.flag), 0);
    EXPECT_NE(Message(c.flag).find(c.message), std::string::npos);
    // Closing after a refusal fails as well, and no file is left behind.
    EXPECT_LT(SxfClose(c.flag), 0);
    EXPECT_FALSE(fs::exists(path));
  }
}

}  // namespace
}  // namespace norva
