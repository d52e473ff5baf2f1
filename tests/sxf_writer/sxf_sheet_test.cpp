// The drawing sheet written as SXF files through the library's entries: the
// placements of its figures, each sample in both forms read back by the test
// reader, the sheet's line work and texts against the printed sheet, and what
// the user sees when the file cannot be written.
#include "drawing/sheet/sxf_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/geometry.h"
#include "document/services.h"
#include "drawing/base/canvas.h"
#include "drawing/base/sxf_library.h"
#include "drawing/sheet/printed_sheet.h"
#include "drawing/sheet/sheet_run.h"
#include "drawing/sheet/sheet_title.h"
#include "file_bytes.h"
#include "platform/canvas/canvas_render.h"
#include "platform/qt/qt_test_support.h"
#include "sxf_writer/common/sxf_common.h"
#include "sxf_writer/sxf_checker.h"
#include "temp_folder.h"
#include "tests/drawing/sheet/sheet_test_support.h"

extern "C" {
int32_t SxfOpenWrite(int32_t, const char*, double, double, double, int32_t, int32_t, const char*,
                     const char*, const char*);
int32_t SxfClose(int32_t);
int32_t SxfGetPopMsg(int32_t, int32_t*, char*);
int32_t SxfSetLayear(int32_t, const char*, int32_t);
int32_t SxfSetColor(int32_t, const char*);
int32_t SxfSetLineType(int32_t, const char*);
int32_t SxfSetLineWidth(int32_t, double);
int32_t SxfSetFont(int32_t, const char*);
int32_t SxfSetSheet(int32_t, const char*, int32_t, int32_t, int32_t, int32_t);
int32_t SxfSetFukugo(int32_t, const char*, int32_t);
int32_t SxfSfigLoc(int32_t, int32_t, const char*, double, double, double, double, double);
int32_t SxfLine(int32_t, int32_t, int32_t, int32_t, int32_t, double, double, double, double);
int32_t SxfPolyLine(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const double*,
                    const double*);
int32_t SxfText(int32_t, int32_t, int32_t, int32_t, const char*, double, double, double, double,
                double, double, double, int32_t, int32_t);
int32_t SxfLinearDim(int32_t, int32_t, int32_t, int32_t, int32_t,
                     const norva::sxf::SxfLinearDimRec*);
}

namespace norva {
namespace {

namespace fs = std::filesystem;

// The library's entries called in this program, as the program calls them.
class DirectSorvel : public ISxfLibrary {
 public:
  int32_t SxfOpenWrite(int32_t f, const char* n, double a, double b, double c, int32_t i, int32_t j,
                       const char* t1, const char* t2, const char* t3) override {
    return ::SxfOpenWrite(f, n, a, b, c, i, j, t1, t2, t3);
  }
  int32_t SxfClose(int32_t f) override { return ::SxfClose(f); }
  int32_t SxfGetPopMsg(int32_t f, int32_t* n, char* b) override { return ::SxfGetPopMsg(f, n, b); }
  int32_t SxfSetLayear(int32_t f, const char* n, int32_t v) override {
    return ::SxfSetLayear(f, n, v);
  }
  int32_t SxfSetColor(int32_t f, const char* n) override { return ::SxfSetColor(f, n); }
  int32_t SxfSetLineType(int32_t f, const char* n) override { return ::SxfSetLineType(f, n); }
  int32_t SxfSetLineWidth(int32_t f, double w) override { return ::SxfSetLineWidth(f, w); }
  int32_t SxfSetFont(int32_t f, const char* n) override { return ::SxfSetFont(f, n); }
  int32_t SxfSetSheet(int32_t f, const char* n, int32_t t, int32_t o, int32_t x,
                      int32_t y) override {
    return ::SxfSetSheet(f, n, t, o, x, y);
  }
  int32_t SxfSetFukugo(int32_t f, const char* n, int32_t k) override {
    return ::SxfSetFukugo(f, n, k);
  }
  int32_t SxfSfigLoc(int32_t f, int32_t l, const char* n, double x, double y, double a, double rx,
                     double ry) override {
    return ::SxfSfigLoc(f, l, n, x, y, a, rx, ry);
  }
  int32_t SxfLine(int32_t f, int32_t l, int32_t c, int32_t t, int32_t w, double a, double b,
                  double d, double e) override {
    return ::SxfLine(f, l, c, t, w, a, b, d, e);
  }
  int32_t SxfPolyLine(int32_t f, int32_t l, int32_t c, int32_t t, int32_t w, int32_t n,
                      const double* x, const double* y) override {
    return ::SxfPolyLine(f, l, c, t, w, n, x, y);
  }
  int32_t SxfText(int32_t f, int32_t l, int32_t c, int32_t font, const char* s, double x, double y,
                  double h, double w, double sp, double a, double sl, int32_t b,
                  int32_t d) override {
    return ::SxfText(f, l, c, font, s, x, y, h, w, sp, a, sl, b, d);
  }
  int32_t SxfLinearDim(int32_t f, int32_t l, int32_t c, int32_t t, int32_t w,
                       const sxf::SxfLinearDimRec* r) override {
    return ::SxfLinearDim(f, l, c, t, w, r);
  }
};

class Sink : public IMessageSink {
 public:
  MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
    shown.push_back(text);
    return answer;
  }
  std::vector<std::string> shown;
  MsgAnswer answer = MsgAnswer::Yes;
};

class SxfSheetFiles : public ::testing::Test {
 protected:
  void SetUp() override { SetMessageSink(&sink_); }
  void TearDown() override { SetMessageSink(nullptr); }

  // Writes the document's sheet as the dialog would choose it; the file's path.
  std::string Write(const CDocument& doc, int16_t type, const std::string& name) {
    SxfSheet target(
        [&](SxfFileChoice& c) {
          c.folder = dir_.path();
          c.fileName = name;
          c.fileType = type;
          return true;
        },
        lib_);
    SkzOutput(1, doc, target);
    EXPECT_TRUE(target.Written()) << (sink_.shown.empty() ? "" : sink_.shown.back());
    return target.Path();
  }

  Sink sink_;
  DirectSorvel lib_;
  test::TempFolder dir_{"norva_sxf_sheet"};
};

std::unique_ptr<CDocument> Sample(const std::string& name) {
  auto doc = std::make_unique<CDocument>();
  EXPECT_TRUE(DataFileReadFrom(*doc, std::string(NORVA_SOURCE_DIR) + "/examples/" + name + ".nrv"));
  return doc;
}

TEST(SxfSheetPlacement, FiguresGoWhereTheSheetPutsThem) {
  // A3 (420 x 297), margins 20, 10, 10, 10. The section goes where the
  // printed sheet has it: the free width 420 - 30 - 200 = 190 of a figure
  // 200 x 150, half of it 95, is below the right-hand column, so the figure
  // is centred left of it; fh = 297 - 20 - 150 = 127.
  CDocument doc;
  doc.Sheet = 3;
  const int16_t margins[4] = {20, 10, 10, 10};
  for (int i = 0; i < 4; ++i) doc.SetMargin(i, margins[i]);
  sheet_test::RecordingTarget t(true);
  SheetRun run(t);
  run.SkzPaperW = 420;
  run.SkzPaperH = 297;
  struct Case {
    const char* name;
    double figW, figH, matW, matH;
    double mx, my, sx, sy;
  };
  const Case cases[] = {
      // No table: the column is the title block's 100 mm, fw = 190 - 100 = 90,
      // x = 20 + 45; y = 297 - 10 - 63.5 - 150, the printed 223.5 below the top.
      {.name = "no table",
       .figW = 200,
       .figH = 150,
       .matW = 0,
       .matH = 0,
       .mx = 405,
       .my = 282,
       .sx = 65,
       .sy = 73.5},
      // Table 80 x 40, its corner 5 inside the frame's (420 - 10 - 5 - 80,
      // 297 - 10 - 5 - 40); 80 + 5 is narrower than the title block.
      {.name = "table 80",
       .figW = 200,
       .figH = 150,
       .matW = 80,
       .matH = 40,
       .mx = 325,
       .my = 242,
       .sx = 65,
       .sy = 73.5},
      // Table 120: the column is 125 (the table and its inset), fw = 190 - 125
      // = 65, x = 20 + 32.5; the figure ends at 252.5, left of the table (285).
      {.name = "table 120",
       .figW = 200,
       .figH = 150,
       .matW = 120,
       .matH = 40,
       .mx = 285,
       .my = 242,
       .sx = 52.5,
       .sy = 73.5},
      // The widest figure beside that column, 390 - 125 = 265 wide and 250
      // high (top at 297 - 10 - 13.5 = 273.5, above the table's foot at 242):
      // fw = 0, it ends at 285 where the table starts. A column of the table
      // alone (120) would put it at 22.5, 2.5 mm into the table.
      {.name = "table 120, widest figure",
       .figW = 265,
       .figH = 250,
       .matW = 120,
       .matH = 40,
       .mx = 285,
       .my = 242,
       .sx = 20,
       .sy = 23.5},
      // Half the free width 145 of a 100 mm figure holds the column: centred
      // between the margins, x = 20 + 145.
      {.name = "narrow figure",
       .figW = 100,
       .figH = 150,
       .matW = 0,
       .matH = 0,
       .mx = 405,
       .my = 282,
       .sx = 165,
       .sy = 73.5},
      // Larger than the free space: from the left and the top margin,
      // y = 297 - 10 - 400.
      {.name = "too large",
       .figW = 500,
       .figH = 400,
       .matW = 0,
       .matH = 0,
       .mx = 405,
       .my = 282,
       .sx = 20,
       .sy = -113},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    run.SkzFigW = c.figW;
    run.SkzFigH = c.figH;
    run.SkzMatW = c.matW;
    run.SkzMatH = c.matH;
    const SxfPlacements p = SxfFigurePlacements(run, doc);
    EXPECT_DOUBLE_EQ(p.materialX, c.mx);
    EXPECT_DOUBLE_EQ(p.materialY, c.my);
    EXPECT_DOUBLE_EQ(p.sectionX, c.sx);
    EXPECT_DOUBLE_EQ(p.sectionY, c.sy);
  }
  EXPECT_EQ(SxfFilePath("/home/u/壁", "D0SS0010.p21"), "/home/u/壁/D0SS0010.p21");
  EXPECT_EQ(SxfFilePath("/home/u/壁/", "D0SS0010.p21"), "/home/u/壁/D0SS0010.p21");
}

TEST_F(SxfSheetFiles, EverySampleReadsBackTheSameInBothForms) {
  int samples = 0;
  for (const auto& f : fs::directory_iterator(std::string(NORVA_SOURCE_DIR) + "/examples")) {
    if (f.path().extension() != ".nrv") continue;
    ++samples;
    const std::string name = f.path().stem().string();
    SCOPED_TRACE(name);
    auto doc = Sample(name);
    const std::string sfc = Write(*doc, 0, name + ".sfc");
    const sxfcheck::Drawing a = sxfcheck::ReadSfc(test::ReadBytes(sfc));
    for (const std::string& e : a.errors) ADD_FAILURE() << e;
    EXPECT_GT(a.elements.size(), 30u);
    EXPECT_EQ(a.sheetName, std::string("A") + std::to_string(doc->Sheet) + " 横");
    int dims = 0, texts = 0;
    for (const sxfcheck::Element& e : a.elements) {
      dims += e.kind == "dim";
      texts += e.kind == "text";
    }
    EXPECT_GT(dims, 5);
    EXPECT_GT(texts, 10);

    const std::string p21 = Write(*doc, 1, name + ".p21");
    const sxfcheck::Drawing b = sxfcheck::ReadP21(test::ReadBytes(p21));
    for (const std::string& e : b.errors) ADD_FAILURE() << e;
    EXPECT_EQ(sxfcheck::Compare(a, b), "");
  }
  EXPECT_GE(samples, 8);
}

// ---- figures against the title block and the table, texts against the paper ----

struct Box {
  double x0, y0, x1, y1;
};

// Whether the convex outline pts (a point, a segment or a polygon) reaches
// into the box by more than a micrometre: no axis of either separates them.
bool Enters(const std::vector<DPoint>& pts, const Box& b) {
  std::vector<DPoint> axes = {{1, 0}, {0, 1}};
  const size_t edges = pts.size() < 2 ? 0 : pts.size() == 2 ? 1 : pts.size();
  for (size_t i = 0; i < edges; ++i) {
    const DPoint& p = pts[i];
    const DPoint& q = pts[(i + 1) % pts.size()];
    const double len = std::hypot(q.X - p.X, q.Y - p.Y);
    if (len > 1e-12) axes.push_back({-(q.Y - p.Y) / len, (q.X - p.X) / len});
  }
  const std::vector<DPoint> corners = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
  for (const DPoint& a : axes) {
    double lo1 = 1e300, hi1 = -1e300, lo2 = 1e300, hi2 = -1e300;
    for (const DPoint& p : pts) {
      lo1 = std::min(lo1, p.X * a.X + p.Y * a.Y);
      hi1 = std::max(hi1, p.X * a.X + p.Y * a.Y);
    }
    for (const DPoint& p : corners) {
      lo2 = std::min(lo2, p.X * a.X + p.Y * a.Y);
      hi2 = std::max(hi2, p.X * a.X + p.Y * a.Y);
    }
    if (hi1 <= lo2 + 1e-3 || hi2 <= lo1 + 1e-3) return false;
  }
  return true;
}

// The four corners of a text's declared box: its reference is the base point
// (1 bottom-left .. 9 top-right, row by row from the bottom).
std::vector<DPoint> TextBox(double x, double y, double h, double w, double deg, int base) {
  const double a = deg * M_PI / 180;
  const DPoint u{std::cos(a), std::sin(a)}, v{-std::sin(a), std::cos(a)};
  const double col = (base - 1) % 3 * 0.5, row = (base - 1) / 3 * 0.5;
  const DPoint o{x - col * w * u.X - row * h * v.X, y - col * w * u.Y - row * h * v.Y};
  return {o,
          {o.X + w * u.X, o.Y + w * u.Y},
          {o.X + w * u.X + h * v.X, o.Y + w * u.Y + h * v.Y},
          {o.X + h * v.X, o.Y + h * v.Y}};
}

// What an element shows as convex outlines: segments, text boxes, and the
// square around a circle or an arc.
std::vector<std::vector<DPoint>> Outlines(const sxfcheck::Element& e) {
  std::vector<std::vector<DPoint>> out;
  auto segment = [&](size_t i, size_t j) {
    if (!std::isnan(e.xs[i]) && !std::isnan(e.xs[j]))
      out.push_back({{e.xs[i], e.ys[i]}, {e.xs[j], e.ys[j]}});
  };
  if (e.kind == "line" || e.kind == "polyline") {
    for (size_t j = 1; j < e.xs.size(); ++j) segment(j - 1, j);
  } else if (e.kind == "circle" || e.kind == "arc") {
    const double x = e.xs[0], y = e.ys[0], r = e.radius;
    out.push_back({{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}});
  } else if (e.kind == "text") {
    out.push_back(TextBox(e.xs[0], e.ys[0], e.height, e.textWidth, e.angle, e.basePoint));
  } else if (e.kind == "dim") {
    segment(0, 1);
    segment(2, 3);
    segment(4, 5);
    if (!e.text.empty())
      out.push_back(TextBox(e.xs[8], e.ys[8], e.height, e.textWidth, e.angle, e.basePoint));
  } else {
    ADD_FAILURE() << "unexpected " << e.kind;
  }
  return out;
}

// Every sample at A4 and at A3, with and without the quantity table, at its
// own scale where its figure fits the paper and else at the largest that
// fits. No part of the section figure (its outline and its dimensions) lies
// over the title block or the table, and every text of the file declares the
// width the printed sheet gives it (IPA Gothic, as the preview prints it).
//
// By hand: "1:50" of the title block is 4 bytes at 5 mm, 4 x 5 / 2 = 10 mm;
// the dimension "3000" is 4 bytes at 2.5 mm, 4 x 2.5 / 2 = 5 mm; the table's
// "数量表(10m当たり)" is 6 full-width and 5 half-width characters at 4 mm,
// (6 x 2 + 5) x 4 / 2 = 34 mm. The font prints a half-width character half
// an em wide, a full-width one an em.
TEST_F(SxfSheetFiles, SampleFiguresKeepClearOfTitleAndTableAndTextsMatchThePaper) {
  test::App();
  const auto metrics = QtTextMetrics::Shared();
  int sheets = 0;
  for (const auto& f : fs::directory_iterator(std::string(NORVA_SOURCE_DIR) + "/examples")) {
    if (f.path().extension() != ".nrv") continue;
    const std::string name = f.path().stem().string();
    for (int16_t paper : {4, 3}) {
      for (int16_t suryou : {0, 1}) {
        SCOPED_TRACE(name + (paper == 4 ? " A4" : " A3") + (suryou == 0 ? " table" : ""));
        auto doc = Sample(name);
        doc->Sheet = paper;
        doc->Suryou = suryou;
        if (!SheetFigureFits(*doc, doc->DrwScale)) doc->DrwScale = LargestFittingScale(*doc);
        ASSERT_GE(doc->DrwScale, 0);
        ++sheets;

        Canvas canvas;
        canvas.SetMetrics(metrics);
        PrintedSheet page(canvas);
        const SheetState paper = SkzOutput(0, *doc, page);
        const sxfcheck::Drawing file =
            sxfcheck::ReadSfc(test::ReadBytes(Write(*doc, 0, name + ".sfc")));
        ASSERT_TRUE(file.errors.empty()) << file.errors.front();

        // The title block in the frame's lower-right corner; the table is
        // wherever the file's table members are, its heading included.
        const double W = file.paperX, R = doc->Margin(1), B = doc->Margin(3);
        const Box title{W - R - 100, B, W - R, B + 60};
        Box table{1e300, 1e300, -1e300, -1e300};
        int tableMembers = 0;
        for (const sxfcheck::Element& e : file.elements) {
          if (e.layer.rfind("D-MTR", 0) != 0) continue;
          ++tableMembers;
          for (const auto& o : Outlines(e)) {
            for (const DPoint& p : o) {
              table.x0 = std::min(table.x0, p.X);
              table.y0 = std::min(table.y0, p.Y);
              table.x1 = std::max(table.x1, p.X);
              table.y1 = std::max(table.y1, p.Y);
            }
          }
        }
        EXPECT_EQ(tableMembers > 0, suryou == 0);
        // The table's columns are built from text widths: its frame is as wide
        // as the printed one.
        double frameX0 = 1e300, frameX1 = -1e300;
        for (const sxfcheck::Element& e : file.elements) {
          if (e.layer != "D-MTR-FRAM") continue;
          for (double x : e.xs) {
            frameX0 = std::min(frameX0, x);
            frameX1 = std::max(frameX1, x);
          }
        }
        if (suryou == 0) {
          EXPECT_NEAR(frameX1 - frameX0, paper.SkzMatW, 0.5);
        }

        int members = 0;
        for (const sxfcheck::Element& e : file.elements) {
          if (e.layer.rfind("D-BGD", 0) != 0) continue;
          ++members;
          for (const auto& o : Outlines(e)) {
            EXPECT_FALSE(Enters(o, title))
                << e.kind << " " << e.text << " at " << o[0].X << ", " << o[0].Y;
            if (tableMembers > 0) {
              EXPECT_FALSE(Enters(o, table))
                  << e.kind << " " << e.text << " at " << o[0].X << ", " << o[0].Y;
            }
          }
        }
        EXPECT_GT(members, 20);

        // Each text of the file against the same text printed at its height.
        int texts = 0;
        for (const sxfcheck::Element& e : file.elements) {
          if (e.text.empty()) continue;
          ++texts;
          double printed = -1;
          for (const CanvasOp& op : canvas.Ops()) {
            if (op.kind != CanvasOpKind::Text || op.text != e.text) continue;
            const double em = op.style.font.size * 25.4 / 1440;  // twips to mm
            if (std::fabs(em - e.height) > 0.05) continue;
            printed = metrics->TextWidth(op.style.font, op.text) / kTwipsPerMm;
            break;
          }
          if (printed < 0) {
            ADD_FAILURE() << "\"" << e.text << "\" at " << e.height << " mm is not on the paper";
            continue;
          }
          EXPECT_NEAR(e.textWidth, printed, 0.5) << e.text << " at " << e.height << " mm";
        }
        EXPECT_GT(texts, 20);
      }
    }
  }
  EXPECT_GE(sheets, 32);
}

// gravity_cut_shear_key on A4 (297 x 210, margins 20: the frame runs from 20
// to 277 and from 20 to 190) at 1:30, the largest scale that fits. Its
// figure is 167.5 high: the top chain's line 165 above the figure's foot and
// its texts standing on it, 2.5 high. fh = (210 - 40 - 167.5) / 2 = 1.25, so
// the foot lies at 210 - 20 - 1.25 - 167.5 = 21.25, the line at 186.25 and
// the tops of "600", "400" and "1400" at 188.75, inside the frame's 190, in
// the file as on the paper (2.5 mm there is 142 twips, 2.504 mm). Leaving the
// texts out of the figure's height and setting them 1 mm off the line put
// them at 22.5 + 165 + 1 + 2.5 = 191.
TEST_F(SxfSheetFiles, OnA4TheTopDimensionValuesStayInsideTheFrame) {
  test::App();
  auto doc = Sample("gravity_cut_shear_key");
  doc->Sheet = 4;
  ASSERT_FALSE(SheetFigureFits(*doc, doc->DrwScale));
  doc->DrwScale = LargestFittingScale(*doc);
  ASSERT_EQ(doc->DrwScale, 2);
  Canvas canvas;
  canvas.SetMetrics(QtTextMetrics::Shared());
  PrintedSheet page(canvas);
  const SheetState paper = SkzOutput(0, *doc, page);
  EXPECT_NEAR(paper.SkzFigH, 167.5, 1e-9);
  const sxfcheck::Drawing file = sxfcheck::ReadSfc(test::ReadBytes(Write(*doc, 0, "cut_key.sfc")));
  ASSERT_TRUE(file.errors.empty()) << file.errors.front();

  const Box frame{20, 20, 277, 190};
  std::vector<std::string> top;
  for (const sxfcheck::Element& e : file.elements) {
    for (const auto& o : Outlines(e)) {
      for (const DPoint& p : o) {
        EXPECT_TRUE(p.X >= frame.x0 - 1e-6 && p.X <= frame.x1 + 1e-6 && p.Y >= frame.y0 - 1e-6 &&
                    p.Y <= frame.y1 + 1e-6)
            << e.kind << " " << e.text << " at " << p.X << ", " << p.Y;
      }
    }
    if (e.kind != "dim" || e.angle != 0 || std::fabs(e.ys.back() - 188.75) > 1e-6) continue;
    top.push_back(e.text);
    // The printed text of the same value nearest along the line: its top
    // (whole twips, y down from the paper's top edge) within 0.05 mm.
    double best = 1e300, printedTop = 0;
    for (const CanvasOp& op : canvas.Ops()) {
      if (op.kind != CanvasOpKind::Text || op.text != e.text) continue;
      const double x = op.points[0].x / kTwipsPerMm, y = 210 - op.points[0].y / kTwipsPerMm;
      if (std::fabs(x - e.xs.back()) < best) best = std::fabs(x - e.xs.back()), printedTop = y;
    }
    EXPECT_NEAR(printedTop, 188.75, 0.05) << e.text;
  }
  EXPECT_EQ(top, (std::vector<std::string>{"600", "400", "1400"}));
}

// Every dimension value of every sample, on its own sheet: the file sets its
// upper-left corner where the paper prints the same value (the nearest one
// of that text), within 0.05 mm (the page's whole twips and its 142-twip
// text height, 2.504 mm).
TEST_F(SxfSheetFiles, DimensionValuesStandWhereThePaperPrintsThem) {
  test::App();
  int values = 0;
  for (const auto& f : fs::directory_iterator(std::string(NORVA_SOURCE_DIR) + "/examples")) {
    if (f.path().extension() != ".nrv") continue;
    const std::string name = f.path().stem().string();
    SCOPED_TRACE(name);
    auto doc = Sample(name);
    Canvas canvas;
    canvas.SetMetrics(QtTextMetrics::Shared());
    PrintedSheet page(canvas);
    const SheetState paper = SkzOutput(0, *doc, page);
    const sxfcheck::Drawing file =
        sxfcheck::ReadSfc(test::ReadBytes(Write(*doc, 0, name + ".sfc")));
    ASSERT_TRUE(file.errors.empty()) << file.errors.front();
    for (const sxfcheck::Element& e : file.elements) {
      if (e.kind != "dim" || e.text.empty()) continue;
      ++values;
      double nearest = 1e300;
      for (const CanvasOp& op : canvas.Ops()) {
        if (op.kind != CanvasOpKind::Text || op.text != e.text) continue;
        const double x = op.points[0].x / kTwipsPerMm;
        const double y = paper.SkzPaperH - op.points[0].y / kTwipsPerMm;
        nearest = std::min(nearest, std::hypot(x - e.xs.back(), y - e.ys.back()));
      }
      EXPECT_LT(nearest, 0.05) << e.text << " at " << e.xs.back() << ", " << e.ys.back();
    }
  }
  EXPECT_GT(values, 80);
}

TEST_F(SxfSheetFiles, LineWorkLiesWhereThePrintedSheetHasIt) {
  // The title block and the section of a gravity wall on A3 at 1:50: every
  // line of the printed page (twips, y down) is a line of the file (mm, y up).
  CDocument doc;
  sheet_test::GravityWall(doc);
  sheet_test::RecordingTarget page(false);
  const SheetState printed = SkzOutput(0, doc, page);
  const std::string path = Write(doc, 0, "gravity.sfc");
  const sxfcheck::Drawing file = sxfcheck::ReadSfc(test::ReadBytes(path));
  ASSERT_TRUE(file.errors.empty()) << file.errors.front();

  const double k = 56.7, H = printed.SkzPaperH;
  std::vector<std::vector<double>> want;
  for (const auto& l : page.lines) want.push_back({l.x1 / k, H - l.y1 / k, l.x2 / k, H - l.y2 / k});
  for (size_t i = 0; i < page.polyXs.size(); ++i)
    for (size_t j = 1; j < page.polyXs[i].size(); ++j)
      want.push_back({page.polyXs[i][j - 1] / k, H - page.polyYs[i][j - 1] / k,
                      page.polyXs[i][j] / k, H - page.polyYs[i][j] / k});
  std::vector<std::vector<double>> got;
  for (const sxfcheck::Element& e : file.elements) {
    if (e.kind != "line" && e.kind != "polyline") continue;
    for (size_t j = 1; j < e.xs.size(); ++j)
      got.push_back({e.xs[j - 1], e.ys[j - 1], e.xs[j], e.ys[j]});
  }
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(got.size(), want.size());
  for (const auto& w : want) {
    bool found = false;
    for (const auto& g : got)
      found |= std::fabs(g[0] - w[0]) < 1e-6 && std::fabs(g[1] - w[1]) < 1e-6 &&
               std::fabs(g[2] - w[2]) < 1e-6 && std::fabs(g[3] - w[3]) < 1e-6;
    EXPECT_TRUE(found) << w[0] << "," << w[1] << " - " << w[2] << "," << w[3];
  }
}

// The chain across a block crest runs square to the leaning face. On paper
// (y down) and in the file (y up) it must lie in the same place: the file's
// dimension line on the printed feet of the chain's points, its text on the
// printed text's side of the line and at the printed text's angle.
TEST_F(SxfSheetFiles, CrestChainLiesWhereThePrintedSheetHasIt) {
  struct Wall {
    const char* name;
    void (*make)(CDocument&);
  };
  const Wall walls[] = {{"block wall", sheet_test::BlockWallNoFooting},
                        {"mixed wall", sheet_test::MixedWall}};
  for (const Wall& w : walls) {
    SCOPED_TRACE(w.name);
    CDocument doc;
    w.make(doc);
    // The crest chain as the printed sheet hands it over (twips, y down) ...
    sheet_test::RecordingTarget recorder(false);
    const SheetState state = SkzOutput(0, doc, recorder);
    const SheetChain* crest = nullptr;
    for (const SheetChain& c : recorder.chains) {
      if (c.kind == SheetChain::Kind::kRotated) crest = &c;
    }
    ASSERT_NE(crest, nullptr);
    ASSERT_EQ(crest->Last(), 2);  // blocks, then back concrete
    // ... and what the page's dimension lines draw of it.
    Canvas canvas;
    PrintedSheet page(canvas);
    page.BeginDimensions();
    page.DrawChain(*crest);
    page.EndDimensions();
    const double k = 56.7, H = state.SkzPaperH;
    std::vector<DPoint> ends;  // printed line ends, mm y up
    std::vector<DPoint> textAt;
    std::vector<int> textAngle;
    for (const CanvasOp& op : canvas.Ops()) {
      if (op.kind == CanvasOpKind::Line) {
        for (const CanvasPoint& p : op.points) ends.push_back({p.x / k, H - p.y / k});
      } else if (op.kind == CanvasOpKind::Text) {
        textAt.push_back({op.points[0].x / k, H - op.points[0].y / k});
        textAngle.push_back(op.style.textAngle);
      }
    }
    ASSERT_EQ(textAt.size(), 2u);

    const std::string path = Write(doc, 0, "crest.sfc");
    const sxfcheck::Drawing file = sxfcheck::ReadSfc(test::ReadBytes(path));
    ASSERT_TRUE(file.errors.empty()) << file.errors.front();
    std::vector<const sxfcheck::Element*> dims;
    for (const sxfcheck::Element& e : file.elements) {
      if (e.kind == "dim" && std::fabs(e.xs[0] - e.xs[1]) > 1e-6 &&
          std::fabs(e.ys[0] - e.ys[1]) > 1e-6)
        dims.push_back(&e);
    }
    ASSERT_EQ(dims.size(), 2u);

    // Page line ends are whole twips (0.018 mm).
    auto printedEnd = [&](double x, double y) {
      for (const DPoint& p : ends) {
        if (std::hypot(p.X - x, p.Y - y) < 0.03) return true;
      }
      return false;
    };
    // Which side of the line s-e a point lies on.
    auto side = [](double sx, double sy, double ex, double ey, const DPoint& t) {
      return (ex - sx) * (t.Y - sy) - (ey - sy) * (t.X - sx) > 0;
    };
    // The blocks (350: 7 mm at 1:50) span their whole interval: both ends of
    // the line are printed feet. The back concrete (100: 2 mm) is too narrow
    // for its texts and arrows: its line starts on the printed foot and runs
    // on along the same line past the crest's back.
    const sxfcheck::Element& blocks = *dims[0];
    ASSERT_EQ(blocks.text, "350");
    ASSERT_EQ(dims[1]->text, "100");
    const double bx = blocks.xs[0], by = blocks.ys[0];
    const double ux = blocks.xs[1] - bx, uy = blocks.ys[1] - by;
    EXPECT_TRUE(printedEnd(blocks.xs[1], blocks.ys[1])) << blocks.xs[1] << "," << blocks.ys[1];
    // Square to the face 1:0.3: the line falls 0.3 to the right per unit.
    EXPECT_NEAR(uy / ux, -0.3, 1e-6);
    for (size_t i = 0; i < dims.size(); ++i) {
      const sxfcheck::Element& d = *dims[i];
      SCOPED_TRACE(d.text);
      const double sx = d.xs[0], sy = d.ys[0], ex = d.xs[1], ey = d.ys[1];
      EXPECT_TRUE(printedEnd(sx, sy)) << sx << "," << sy;
      const double off = (ux * (ey - by) - uy * (ex - bx)) / std::hypot(ux, uy);
      EXPECT_NEAR(off, 0.0, 1e-4);  // the file keeps 1e-6 mm
      const DPoint text{d.xs.back(), d.ys.back()};
      EXPECT_EQ(side(sx, sy, ex, ey, text), side(sx, sy, ex, ey, textAt[i]));
      // The page turns its texts in whole degrees: -17 for -16.70.
      const double printedDeg = textAngle[i] / 10.0;
      EXPECT_NEAR(std::remainder(d.angle - printedDeg, 360.0), 0.0, 0.5)
          << d.angle << " against " << printedDeg;
    }
  }
}

TEST_F(SxfSheetFiles, CancelWritesNothingAndAnUnwritableFolderSaysSo) {
  CDocument doc;
  sheet_test::GravityWall(doc);
  SxfSheet cancelled([](SxfFileChoice&) { return false; }, lib_);
  SkzOutput(1, doc, cancelled);
  EXPECT_FALSE(cancelled.Written());
  EXPECT_TRUE(fs::is_empty(dir_.path()));
  EXPECT_TRUE(sink_.shown.empty());

  SxfSheet unwritable(
      [&](SxfFileChoice& c) {
        c.folder = dir_ / "no such folder";
        c.fileName = "D0SS0010.p21";
        c.fileType = 1;
        return true;
      },
      lib_);
  SkzOutput(1, doc, unwritable);
  EXPECT_FALSE(unwritable.Written());
  ASSERT_EQ(sink_.shown.size(), 1u);
  EXPECT_EQ(sink_.shown[0].rfind("ｴﾗｰが発生しました。\n", 0), 0u);
  EXPECT_NE(sink_.shown[0].find("作成できません"), std::string::npos);

  // An existing file is kept when the user does not agree to replace it.
  const std::string path = dir_ / "D0SS0010.sfc";
  { std::ofstream(path) << "older"; }
  sink_.answer = MsgAnswer::No;
  SxfSheet keep(
      [&](SxfFileChoice& c) {
        c.folder = dir_.path();
        c.fileName = "D0SS0010.sfc";
        c.fileType = 0;
        return true;
      },
      lib_);
  SkzOutput(1, doc, keep);
  EXPECT_FALSE(keep.Written());
  EXPECT_EQ(test::ReadBytes(path), "older");
  sink_.answer = MsgAnswer::Yes;
  SkzOutput(1, doc, keep);
  EXPECT_TRUE(keep.Written());
  EXPECT_EQ(test::ReadBytes(path).rfind("ISO-10303-21;", 0), 0u);
}

}  // namespace
}  // namespace norva
