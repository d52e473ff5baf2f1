/*
 * Turns a document into one drawing sheet. SkzOutput checks the input with SheetInputError and
 * works out the section figure once. It then opens the target, draws the title block and the
 * figure, and finishes the target. SheetRun's primitives take sheet millimetres and map them
 * through the shared origin (SkzOrgX, SkzOrgY, set by SkzSetOrigin) and the target's units per
 * millimetre. Dimension chains are copied, converted to target units and thinned of points the
 * target would draw as one before they are drawn. The fit functions apply the same paper, scale
 * and right-hand column rules to tell whether, and at which scale, the figure fits.
 */
#include "drawing/sheet/sheet_run.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "document/document.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "document/wall_rules.h"
#include "drawing/sheet/sheet_sections.h"
#include "drawing/sheet/sheet_title.h"

namespace norva {

const std::array<SxfLayerDef, 21> kSxfLayers{{
    {"", 0, 0, 0},           {"D-TTL", 5, 1, 1},      {"D-TTL-FRAM", 5, 1, 1},
    {"D-TTL-LINE", 8, 1, 1}, {"D-TTL-TXT", 8, 1, 1},  {"D-BGD", 8, 1, 1},
    {"D-BGD-DIM", 8, 1, 1},  {"D-BGD-TXT", 8, 1, 1},  {"D-BGD-HTXT", 8, 1, 1},
    {"D-BMK", 5, 8, 1},      {"D-BMK-HTXT", 8, 1, 1}, {"D-STR", 2, 1, 1},
    {"D-STR-STR1", 2, 1, 1}, {"D-STR-STRn", 2, 1, 1}, {"D-STR-DIM", 8, 1, 1},
    {"D-STR-TXT", 8, 1, 1},  {"D-STR-HTXT", 8, 1, 1}, {"D-MTR", 8, 1, 1},
    {"D-MTR-FRAM", 8, 1, 1}, {"D-MTR-TXT", 8, 1, 1},  {"D-MTR-MTXT", 8, 1, 1},
}};

bool SheetPaperSize(int16_t sheet, double& paperH, double& paperW) {
  // Rows are indexed by the sheet code, each row short side then long side, so code 3 gives paperH
  // 297 and paperW 420.
  static const double kSizes[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
  // An out-of-range code leaves paperH and paperW untouched, so callers must check the result.
  if (sheet < 0 || sheet > 4) return false;
  paperH = kSizes[sheet][0];
  paperW = kSizes[sheet][1];
  return true;
}

double SheetScale(int16_t drwScale) {
  // Code 4 gives 1 / 50 = 0.02; the 0 returned for any other code is what callers test as invalid.
  static const double kDenominators[7] = {10, 20, 30, 40, 50, 100, 200};
  if (drwScale < 0 || drwScale > 6) return 0;
  return 1.0 / kDenominators[drwScale];
}

// ---- primitives ------------------------------------------------------------------------

double SheetRun::ToTargetX(double x) const { return SkzOrgX + SkzTarget->UnitsPerMm() * x; }

double SheetRun::ToTargetY(double y) const {
  const double k = SkzTarget->UnitsPerMm();
  // On a y-down target the sheet's upward y is subtracted: with k 56.7 and SkzOrgY 5000, sheet y
  // 10 lands at 4433.
  return SkzTarget->YDown() ? SkzOrgY - k * y : SkzOrgY + k * y;
}

void SheetRun::SkzText(double x, double y, const std::string& text) {
  SkzTarget->SetCurrentX(ToTargetX(x));
  SkzTarget->SetCurrentY(ToTargetY(y));
  SkzTarget->Text(text);
}

void SheetRun::SkzLine(double x1, double y1, double x2, double y2) {
  SkzTarget->DrawLine(ToTargetX(x1), ToTargetY(y1), ToTargetX(x2), ToTargetY(y2));
}

void SheetRun::SkzPolyLine(int32_t n, const std::vector<double>& xs,
                           const std::vector<double>& ys) {
  // Beyond this, the count is clipped to the shorter coordinate array, so a short array is never
  // read past its end.
  if (n <= 1) return;
  const size_t count = std::min({static_cast<size_t>(n), xs.size(), ys.size()});
  std::vector<double> tx(count), ty(count);
  for (size_t i = 0; i < count; ++i) {
    tx[i] = ToTargetX(xs[i]);
    ty[i] = ToTargetY(ys[i]);
  }
  SkzTarget->DrawPolyLine(tx, ty);
}

namespace {

SheetChain MakeChain(SheetChain::Kind kind, int32_t ns, const std::vector<double>& xs,
                     const std::vector<double>& ys, const std::vector<std::string>& texts,
                     const std::string& typ) {
  SheetChain c;
  c.kind = kind;
  // ns intervals need ns + 1 points; the copy takes no more than either array holds, and a
  // negative ns gives an empty chain. texts are copied whole, whatever their length.
  const size_t count = ns < 0 ? 0 : std::min({static_cast<size_t>(ns) + 1, xs.size(), ys.size()});
  c.xs.assign(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(count));
  c.ys.assign(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(count));
  c.texts = texts;
  c.typ = typ;
  return c;
}

// Drops every point that lies within `dist` of the last point kept, with the
// text of the empty interval that ends at it; the texts of the later
// intervals keep their intervals.
void MergeChainPoints(SheetChain& c, double dist) {
  // For a rotated chain the gap is measured along the chain's direction, so offsets across it do
  // not count.
  const double ux = std::cos(c.angle), uy = std::sin(c.angle);
  // The first point is always kept; this needs a non-empty xs and texts at least as long as xs,
  // which SkzChain ensures before calling.
  std::vector<double> xs{c.xs[0]}, ys{c.ys[0]};
  std::vector<std::string> texts{c.texts[0]};
  for (size_t i = 1; i < c.xs.size(); ++i) {
    const double dx = c.xs[i] - xs.back(), dy = c.ys[i] - ys.back();
    double gap = 0;
    switch (c.kind) {
      case SheetChain::Kind::kHorizontal:
        gap = std::fabs(dx);
        break;
      case SheetChain::Kind::kVertical:
        gap = std::fabs(dy);
        break;
      case SheetChain::Kind::kRotated:
        gap = std::fabs(dx * ux + dy * uy);
        break;
    }
    // The gap is taken from the last kept point, not the previous one. Example: horizontal x 0,
    // 0.3, 10 with dist 0.5 keeps 0 and 10; the text of 0.3 is dropped and 10 keeps its own.
    if (gap < dist) continue;
    xs.push_back(c.xs[i]);
    ys.push_back(c.ys[i]);
    texts.push_back(c.texts[i]);
  }
  c.xs = std::move(xs);
  c.ys = std::move(ys);
  c.texts = std::move(texts);
}

}  // namespace

void SheetRun::SkzChain(const SheetChain& chain) {
  // A chain whose Last() is below 1, or whose x and y arrays differ in length, draws nothing.
  if (chain.Last() < 1 || chain.ys.size() != chain.xs.size()) return;
  SheetChain t = chain;
  // One text per point, padded with empty strings or cut, so merging can index texts alongside the
  // points.
  t.texts.resize(t.xs.size());
  for (size_t i = 0; i < t.xs.size(); ++i) {
    t.xs[i] = ToTargetX(t.xs[i]);
    t.ys[i] = ToTargetY(t.ys[i]);
  }
  // The placement value converts along its own axis: a horizontal chain's pos is a y, a vertical
  // chain's pos is an x, and a rotated chain moves its reference point instead.
  switch (t.kind) {
    case SheetChain::Kind::kHorizontal:
      t.pos = ToTargetY(t.pos);
      break;
    case SheetChain::Kind::kVertical:
      t.pos = ToTargetX(t.pos);
      break;
    case SheetChain::Kind::kRotated:
      t.refX = ToTargetX(t.refX);
      t.refY = ToTargetY(t.refY);
      break;
  }
  // Merging runs after conversion, so the target supplies the distance per kind in its own units.
  MergeChainPoints(t, SkzTarget->ChainMergeDistance(t.kind));
  // Merging can leave a single point, and such a chain is not drawn.
  if (t.Last() < 1) return;
  SkzTarget->DrawChain(t);
}

void SheetRun::SkzHSunp(int32_t ns, const std::vector<double>& xs, const std::vector<double>& ys,
                        const std::vector<std::string>& texts, double ypos,
                        const std::string& typ) {
  SheetChain c = MakeChain(SheetChain::Kind::kHorizontal, ns, xs, ys, texts, typ);
  c.pos = ypos;
  SkzChain(c);
}

void SheetRun::SkzVSunp(int32_t ns, const std::vector<double>& xs, const std::vector<double>& ys,
                        const std::vector<std::string>& texts, double xpos,
                        const std::string& typ) {
  SheetChain c = MakeChain(SheetChain::Kind::kVertical, ns, xs, ys, texts, typ);
  c.pos = xpos;
  SkzChain(c);
}

void SheetRun::SkzRotSunp(int32_t ns, const std::vector<double>& xs, const std::vector<double>& ys,
                          double x, double y, double ang, const std::string& typ,
                          const std::vector<std::string>& texts) {
  SheetChain c = MakeChain(SheetChain::Kind::kRotated, ns, xs, ys, texts, typ);
  c.refX = x;
  c.refY = y;
  c.angle = ang;
  SkzChain(c);
}

void SheetRun::SkzFontSize(double h) { SkzTarget->SetFontSizeMm(h); }

double SheetRun::SkzTextWidth(const std::string& text) const {
  return SkzTarget->TextWidth(text) / SkzTarget->UnitsPerMm();
}

double SheetRun::SkzTextHeight(const std::string& text) const {
  return SkzTarget->TextHeight(text) / SkzTarget->UnitsPerMm();
}

void SheetRun::SkzCenterText(double x, double y, double w, double h, const std::string& text) {
  SkzTarget->SetTextAlign(0);
  const double tw = SkzTextWidth(text);
  const double th = SkzTextHeight(text);
  // The box's top is y, and sheet y grows upward. With a 20 x 10 box and 12 x 4 text, the text
  // starts at (x + 4, y - 3).
  SkzText(x + (w - tw) * 0.5, y - (h - th) * 0.5, text);
}

void SheetRun::LineAttrib(int layer, int lineType) {
  // at() throws std::out_of_range for a layer outside 0..20.
  const SxfLayerDef& l = kSxfLayers.at(static_cast<size_t>(layer));
  SkzTarget->SetCurLineAttrib(layer, l.color, lineType ? lineType : l.lineType, l.width);
}

void SheetRun::FontAttrib(int layer) {
  SkzTarget->SetCurFontAttrib(layer, kSxfLayers.at(static_cast<size_t>(layer)).color, 1, 0, 0, 1);
}

double SheetColumnWidth(double tableWidth) {
  // A table wider than the title block widens the column, by its inset too:
  // the figure keeps clear of the table as well.
  return MaxOf(kSheetTitleColumn, {tableWidth + kSheetTableInset});
}

SheetCorner SectionFigureCorner(const SheetState& s, const CDocument& doc) {
  const double side = doc.Margin(0) + doc.Margin(1);
  double fw = s.SkzPaperW - side - s.SkzFigW;
  const double column = SheetColumnWidth(s.SkzMatW);
  // If half the free width is narrower than the right-hand column, the figure is centred left of
  // the column instead. Example: paper 420, margins 20 + 10, figure 200, column 100: fw 190, half
  // 95 < 100, so fw becomes 90 and x = 65.
  if (fw * 0.5 < column) fw = s.SkzPaperW - side - column - s.SkzFigW;
  const double fh = s.SkzPaperH - doc.Margin(2) - doc.Margin(3) - s.SkzFigH;
  SheetCorner c;
  // A negative free space clamps to 0, which pins an oversized figure to the left margin here and
  // to the top margin in y.
  c.x = doc.Margin(0) + 0.5 * MaxOf(0.0, {fw});
  c.y = s.SkzPaperH - (doc.Margin(2) + 0.5 * MaxOf(0.0, {fh}) + s.SkzFigH);
  return c;
}

SheetCorner QuantityTableCorner(const SheetState& s, const CDocument& doc) {
  // The table's right edge lies the right margin plus the inset from the paper's right edge; its
  // top lies the top margin plus the inset below the paper's top.
  return {s.SkzPaperW - doc.Margin(1) - kSheetTableInset - s.SkzMatW,
          s.SkzPaperH - doc.Margin(2) - kSheetTableInset - s.SkzMatH};
}

void SheetRun::SkzSetOrigin(const CDocument& doc) {
  if (SkzSxfMode == 1) {
    SkzOrgX = SkzOrgY = 0;
    return;
  }
  // The page's origin is its top-left corner, y down.
  const SheetCorner c = SectionFigureCorner(*this, doc);
  const double k = SkzTarget->UnitsPerMm();
  SkzOrgX = c.x * k;
  // c.y counts up from the sheet's bottom while the page counts down, so the origin's y is the
  // paper height minus c.y, in target units.
  SkzOrgY = (SkzPaperH - c.y) * k;
}

// ---- the driver --------------------------------------------------------------------------

namespace {

bool Entered(double v) { return !IsNullValue(v); }

bool AllEntered(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), Entered);
}

bool WallEntered(const CDocument& d) {
  switch (d.Wall()) {
    case WallKind::kBlockMasonry: {
      if (!AllEntered({d.WallH, d.BlkT, d.BlkN, d.BlkDeltT1, d.BlkDeltT2})) return false;
      // BlkB, BlkB1 and BlkH1 are required only when nBlkFound is 0.
      if (d.nBlkFound == 0 && !AllEntered({d.BlkB, d.BlkB1, d.BlkH1})) return false;
      // BlkH2 is needed only when both nBlkFound and nBlkSetup are 0.
      return d.nBlkFound != 0 || d.nBlkSetup != 0 || Entered(d.BlkH2);
    }
    case WallKind::kGravity:
      return AllEntered({d.WallH, d.GrwB, d.GrwB1, d.GrwB2, d.GrwB4, d.GrwH1});
    case WallKind::kLeaning:
      return AllEntered({d.MtwH1, d.MtwH2, d.MtwH3, d.MtwB1, d.MtwB2, d.MtwB3, d.MtwB4});
    case WallKind::kMixed:
      return AllEntered({d.MxwH1, d.MxwH2, d.MxwH3, d.BlkT, d.BlkN, d.BlkDeltT1, d.BlkDeltT2,
                         d.GrwB, d.GrwB1, d.GrwB2, d.GrwB3});
  }
  // A wall kind outside the switch counts as not entered.
  return false;
}

}  // namespace

std::string SheetInputError(const CDocument& d) {
  double h = 0, w = 0;
  // Checks run in order and the first failure's message is returned, so the sheet and scale codes
  // are valid before the later checks use them.
  if (!SheetPaperSize(d.Sheet, h, w)) return "図面サイズの指定が正しくありません。";
  if (SheetScale(d.DrwScale) == 0) return "縮尺の指定が正しくありません。";
  // The sheet would leave the table out for any code but 0, where the
  // options show neither choice.
  if (d.Suryou != 0 && d.Suryou != 1) return "数量表の指定が正しくありません。";
  // The frame and the title block (100 x 60 mm) stay on the paper.
  const bool marginsOk = d.Margin(0) >= 0 && d.Margin(1) >= 0 && d.Margin(2) >= 0 &&
                         d.Margin(3) >= 0 && d.Margin(0) + d.Margin(1) + kSheetTitleColumn <= w &&
                         d.Margin(2) + d.Margin(3) + kSheetTitleHeight <= h;
  if (!marginsOk) return kSheetMarginsOff;
  if (!WallEntered(d)) return "壁体形状の入力が完了していません。";
  if (BaseMayIncline(d) && d.Base() == BaseSlope::kInclined && !Entered(d.KeisyaH))
    return "壁体形状の入力が完了していません。";
  if (MayHaveShearKey(d.Wall()) && d.Tokki == 1 && !AllEntered({d.TokX, d.TokB, d.TokL}))
    return "突起の寸法の入力が完了していません。";
  if ((d.KisoH1 > 0 || d.KisoH2 > 0) && !Entered(d.KisoB))
    return "基礎材寸法の入力が完了していません。";
  if (d.Mizunuki != 0 && d.MizuDan > 0) {
    if (!AllEntered({d.MizuN, d.MizuFai})) return "水抜き穴の入力が完了していません。";
    // Only the first min(MizuDan, 5) row heights are checked.
    for (int i = 0; i < std::min<int>(d.MizuDan, 5); ++i)
      if (!Entered(d.MizuH1(i))) return "水抜き穴の入力が完了していません。";
  }
  // The figure is built here only to test it for NaN or infinite values; SkzOutput builds it again
  // to draw it.
  if (!FigureIsFinite(SheetSectionFigure(d, SheetScale(d.DrwScale)))) return kSheetNotFinite;
  return "";
}

SheetState SkzOutput(int16_t mode, const CDocument& doc, ISheetTarget& target) {
  const std::string error = SheetInputError(doc);
  // Throwing here means the target is never opened for a document that cannot be drawn.
  if (!error.empty()) throw std::invalid_argument(error);
  // Worked out before anything is drawn: SheetInputError checked it is finite.
  const SectionFigure fig = SheetSectionFigure(doc, SheetScale(doc.DrwScale));

  SheetRun run(target);
  // The paper size is set before Open so the target can use it. The scale is set only after a
  // successful Open; a failed Open returns the run with scale 0 and nothing drawn.
  SheetPaperSize(doc.Sheet, run.SkzPaperH, run.SkzPaperW);
  run.SkzSxfMode = mode;
  if (!target.Open(run, doc)) return run;
  run.SkzScale = SheetScale(doc.DrwScale);
  SkzTitle(run, doc);
  DrawSectionFigure(run, doc, fig);
  // Finish is reached only after both parts are drawn; an exception from either skips it.
  target.Finish(run, doc);
  return run;
}

bool SheetFigureFitsBeside(const CDocument& doc, int16_t drwScale, double tableWidth) {
  double paperH = 0, paperW = 0;
  const double scale = SheetScale(drwScale);
  if (!SheetPaperSize(doc.Sheet, paperH, paperW) || scale == 0) return false;
  const SectionFigure fig = SheetSectionFigure(doc, scale);
  if (!FigureIsFinite(fig)) return false;
  // Unlike the placement rule, the fit test always reserves the whole right-hand column.
  const double freeW = paperW - doc.Margin(0) - doc.Margin(1) - SheetColumnWidth(tableWidth);
  const double freeH = paperH - doc.Margin(2) - doc.Margin(3);
  return fig.figW <= freeW && fig.figH <= freeH;
}

namespace {

double DrawnTableWidth(const CDocument& doc) {
  // Suryou 0 draws the table, and any other code reserves no width for it.
  return doc.Suryou == 0 ? QuantityTableWidth(doc) : 0;
}

}  // namespace

bool SheetFigureFits(const CDocument& doc, int16_t drwScale) {
  return SheetFigureFitsBeside(doc, drwScale, DrawnTableWidth(doc));
}

int16_t LargestFittingScale(const CDocument& doc) {
  const double table = DrawnTableWidth(doc);
  // Codes run from 1:10 toward 1:200, so the first code that fits is the largest scale.
  for (int16_t code = 0; code <= 6; ++code)
    if (SheetFigureFitsBeside(doc, code, table)) return code;
  return -1;
}

std::string SheetFitProblem(const CDocument& doc) {
  // Nothing is returned for invalid input, which SheetInputError reports, or when the chosen scale
  // fits. Past this point Sheet is known to lie in 0..4, so it indexes kPapers in range.
  if (!SheetInputError(doc).empty() || SheetFigureFits(doc, doc.DrwScale)) return "";
  static const char* const kPapers[5] = {"A0", "A1", "A2", "A3", "A4"};
  // 1 / SheetScale turns code 4's 0.02 back into the denominator 50 for the message.
  const std::string head = "縮尺 1:" + FormatPattern(1 / SheetScale(doc.DrwScale), "0") +
                           " では図が用紙（" + kPapers[doc.Sheet] + "）に収まりません。";
  const int16_t fits = LargestFittingScale(doc);
  if (fits < 0)
    return head + "\nどの縮尺でも収まりません。用紙を大きくするか、余白を小さくしてください。";
  return head + "\nこの用紙に収まる最大の縮尺は 1:" + FormatPattern(1 / SheetScale(fits), "0") +
         " です。";
}

}  // namespace norva
