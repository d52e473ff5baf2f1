// The fit through the canvas, the symbols and the front bands on a recorded
// canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawing/section/front_layer.h"
#include "drawing/section/section_colours.h"
#include "drawing/section/section_fit.h"
#include "drawing/section/section_symbols.h"
#include "figure_tokens.h"
#include "section_docs.h"

namespace norva {
namespace {

using section_test::Join;
using section_test::StripGravity;
using section_test::TestFigure;
using section_test::Tokens;

// Twips per millimetre as these tests count them, so the 125 mm width becomes 7087.5 twips.
constexpr double kMm = 56.7;

// FitDrawArea works through the cDraw: it sets 3 mm margins, the area box, the world size and one
// scale for both axes. The inner box is 72 × 89 mm. The width gives 72 × 56.7 / 5 = 816.48 and the
// height 89 × 56.7 / 6 = 841.05, so the smaller, 816.48, is used for both. Yoo = 115.5 − (89 − 6 ×
// 816.48 / 56.7) / 2 = 114.2 mm.
TEST(SectionFitOnCanvas, ReportCanvasWorkedExample) {
  // A 125 × 137.5 mm surface in twips.
  Canvas canvas;
  // With 3 mm margins the area box runs from 3 mm to 125 − 3 = 122 mm and down to 137.5 − 3 =
  // 134.5 mm.
  canvas.SetScale(0, 0, 125 * kMm, 137.5 * kMm);
  cDraw d;
  d.SetCanvas(&canvas);
  DrawFitState fit;
  fit.DrwSunpRows = {4, 2, 3, 2};
  FitDrawArea(d, fit, 5.0, 6.0);
  EXPECT_EQ(d.MarginLeft(), 3);
  EXPECT_EQ(d.MarginBottom(), 3);
  EXPECT_NEAR(fit.DrwAreaBox.left, 3 * kMm, 1e-9);
  EXPECT_NEAR(fit.DrwAreaBox.right, 122 * kMm, 1e-9);
  EXPECT_NEAR(fit.DrwAreaBox.bottom, 134.5 * kMm, 1e-9);
  EXPECT_EQ(fit.DrwWorldSize.width, 5.0);
  EXPECT_EQ(fit.DrwWorldSize.height, 6.0);
  EXPECT_NEAR(d.ScX(), 816.48, 1e-9);
  EXPECT_NEAR(d.ScY(), 816.48, 1e-9);
  EXPECT_NEAR(d.Xoo() / kMm, 31.0, 1e-9);
  EXPECT_NEAR(d.Yoo() / kMm, 114.2, 1e-9);
  // Fitting only sets state, so the recorded canvas stays empty.
  EXPECT_TRUE(canvas.Ops().empty());
}

TEST(SectionSymbols, WaterSymbolInColourAndOutline) {
  // s = 113.4 at (1000, 2000): triangle (1000 ∓ 45.36, 2000 − 113.4 cos 30°)
  // down to the apex; bars of half-lengths 56.7, 34.02, 11.34 at 0.5, 1.0 and
  // 1.5 mm below.
  const double top = 2000 - 113.4 * std::sqrt(3.0) / 2;
  // Each mode draws on a fresh figure so that only the four ops of that symbol are recorded.
  for (bool colour : {true, false}) {
    SCOPED_TRACE(colour);
    TestFigure f;
    f.d.SetPenColor(0x123456);
    DrawSuiiMark(f.d, 1000, 2000, 113.4, colour);
    const auto& ops = f.canvas.Ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, colour ? CanvasOpKind::Polygon : CanvasOpKind::PolyLine);
    ASSERT_EQ(ops[0].points.size(), 4u);
    EXPECT_NEAR(ops[0].points[0].x, 1000 - 45.36, 1e-9);
    EXPECT_NEAR(ops[0].points[0].y, top, 1e-9);
    EXPECT_NEAR(ops[0].points[1].x, 1000 + 45.36, 1e-9);
    EXPECT_NEAR(ops[0].points[2].y, 2000, 1e-9);
    EXPECT_EQ(ops[0].style.penColor, colour ? kBlue : kBlack);
    if (colour) {
      EXPECT_EQ(ops[0].style.brushStyle, 0);
      EXPECT_EQ(ops[0].style.brushColor, kWaterColour);
    }
    const double half[] = {56.7, 34.02, 11.34};
    const double below[] = {28.35, 56.7, 85.05};
    for (int k = 0; k < 3; ++k) {
      const CanvasOp& bar = ops[1 + k];
      EXPECT_EQ(bar.kind, CanvasOpKind::Line);
      EXPECT_NEAR(bar.points[0].x, 1000 - half[k], 1e-9);
      EXPECT_NEAR(bar.points[1].x, 1000 + half[k], 1e-9);
      EXPECT_NEAR(bar.points[0].y, 2000 + below[k], 1e-9);
      EXPECT_EQ(bar.style.penColor, colour ? kBlue : kBlack);
    }
    // Whatever pen colour was set before, the cDraw is left with a black pen and brush style 1.
    EXPECT_EQ(f.d.PenColor(), kBlack);
    EXPECT_EQ(f.d.BrushStyle(), 1);
  }
}

// The nine strokes are all drawn solid and black. Afterwards the earlier pen style 2 is back, but
// the pen colour stays black rather than returning to the colour set before.
TEST(SectionSymbols, GroundSymbolRestoresThePenStyle) {
  TestFigure f;
  f.d.SetPenStyle(2);
  f.d.SetPenColor(0x123456);
  DrawJibanMark(f.d, 1000, 2000, 283.5, 0.3);
  ASSERT_EQ(f.canvas.Ops().size(), 9u);
  for (const CanvasOp& op : f.canvas.Ops()) {
    EXPECT_EQ(op.style.penStyle, 0);
    EXPECT_EQ(op.style.penColor, kBlack);
  }
  EXPECT_EQ(f.d.PenStyle(), 2);
  EXPECT_EQ(f.d.PenColor(), kBlack);
  EXPECT_EQ(section_test::GroundAt(f.canvas.Ops()[0]), "G " + section_test::Pt(1000, 2000));
  // A size that is not positive draws nothing.
  DrawJibanMark(f.d, 1000, 2000, 0, 0);
  EXPECT_EQ(f.canvas.Ops().size(), 9u);
}

// The symbol token 0.1701 is 3 mm (170.1 twips) at 1000 twips per model metre. Colour rows give
// fill, then the surface line, then the symbol. Black-and-white rows drop the fill, and water
// there is marked W/ instead of W.
TEST(FrontBand, DrawnWithSurfaceLineAndSymbol) {
  // Band 0..1.0: the face at 1.0 lies at 1.42. The symbol 3 mm right of the
  // left end on the surface: model x 0.1701 at this scale.
  struct Row {
    const char* name;
    double top, bottom;
    uint32_t fill;
    bool water, colour;
    std::vector<std::string> want;
  };
  const Row rows[] = {
      {.name = "soil in colour",
       .top = 1.0,
       .bottom = 0,
       .fill = kSoilColour,
       .water = false,
       .colour = true,
       .want = {"fill FFCC66 1.42,1 1.3,0.5 1,0.5 1,0 0,0 0,1", "line 000000 0,1 1.42,1",
                "G 0.1701,1"}},
      {.name = "soil in black and white: line and symbol only",
       .top = 1.0,
       .bottom = 0,
       .fill = kSoilColour,
       .water = false,
       .colour = false,
       .want = {"line 000000 0,1 1.42,1", "G 0.1701,1"}},
      {.name = "water band on the toe top",
       .top = 1.0,
       .bottom = 0.5,
       .fill = kWaterColour,
       .water = true,
       .colour = true,
       .want = {"fill 00FFFF 1.42,1 1.3,0.5 0,0.5 0,1", "line 000000 0,1 1.42,1", "W 0.1701,1"}},
      {.name = "water band, black and white",
       .top = 1.0,
       .bottom = 0.5,
       .fill = kWaterColour,
       .water = true,
       .colour = false,
       .want = {"line 000000 0,1 1.42,1", "W/ 0.1701,1"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TestFigure f;
    // StripGravity's front starts at x 1.0, so each band spans from x 0 to the wall face.
    DrawFrontLayer(f.d, StripGravity(), r.top, r.bottom, r.fill, r.water, r.colour);
    const auto got = Tokens(f.canvas);
    // Join prints all the tokens that were got when the list differs.
    EXPECT_EQ(got, r.want) << Join(got);
    // The filled band is outlined in its own colour; the surface line is black.
    if (r.colour) {
      EXPECT_EQ(f.canvas.Ops()[0].style.penColor, r.fill);
    }
  }
}

}  // namespace
}  // namespace norva
