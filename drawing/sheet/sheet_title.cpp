/*
 * Draws the fixed parts of the drawing sheet. SkzTitle always draws the outer frame and the title
 * block through TitleBlock, and adds the quantity table through QuantityTable only when doc.Suryou
 * is 0. Both put their lines and texts into named composite figures on the run's target and switch
 * the run's line and font attributes for each layer. TableColumns sizes the table's columns from
 * the rows CalcSuryou returns. QuantityTableWidth reuses that sizing with a fixed text measure,
 * and QuantityTableTitle and QuantityCellText build the texts the table shows.
 */
#include "drawing/sheet/sheet_title.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/member/suryou.h"
#include "document/document.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "drawing/base/csxf.h"
#include "drawing/sheet/sheet_run.h"

namespace norva {

namespace {

// The vectors are taken by value so the first point can be appended as the last, which closes the
// outline: four corners become a five-point polyline.
void Closed(SheetRun& run, std::vector<double> xs, std::vector<double> ys) {
  xs.push_back(xs.front());
  ys.push_back(ys.front());
  run.SkzPolyLine(static_cast<int32_t>(xs.size()), xs, ys);
}

void TitleBlock(SheetRun& run, const CDocument& doc) {
  const double W = run.SkzPaperW, H = run.SkzPaperH;
  // Margins are read in the order left, right, top, bottom. X is the frame's right edge, where the
  // title block's right side sits.
  const double L = doc.Margin(0), R = doc.Margin(1), T = doc.Margin(2), B = doc.Margin(3);
  const double X = W - R;
  run.LineAttrib(kLayerTitleFrame);
  run.SkzTarget->SetFukugo("TITLE");
  Closed(run, {L, L, W - R, W - R}, {B, H - T, H - T, B});
  // The title block is 100 wide and 60 high, with its lower-right corner on the frame's
  // lower-right corner. The five rules below split it into six rows of 10.
  Closed(run, {X, X - 100, X - 100, X}, {B, B, B + 60, B + 60});
  for (int i = 1; i <= 5; ++i) run.SkzLine(X, B + 10 * i, X - 100, B + 10 * i);
  // This rule at X - 80 runs the block's full height and separates the 20-wide label column. The
  // two short rules stay within the row from B + 20 to B + 30 and split it into the scale cell and
  // two more cells.
  run.SkzLine(X - 80, B + 60, X - 80, B);
  run.SkzLine(X - 50, B + 30, X - 50, B + 20);
  run.SkzLine(X - 30, B + 30, X - 30, B + 20);

  run.FontAttrib(kLayerTitleText);
  run.SkzTarget->SetTextAlign(0);
  run.SkzTarget->SetTextAngle(0);
  run.SkzFontSize(5.0);
  run.SkzCenterText(X - 100, B + 60, 20, 10, "工事名");
  run.SkzCenterText(X - 100, B + 50, 20, 10, "図面名");
  run.SkzCenterText(X - 100, B + 40, 20, 10, "年月日");
  run.SkzCenterText(X - 100, B + 30, 20, 10, "尺度");
  // The scale is shown as a ratio. A run scale of 0.02 gives 1 / 0.02 = 50, shown as "1:50" in the
  // 30-wide cell beside its label.
  run.SkzCenterText(X - 80, B + 30, 30, 10, "1:" + FormatPattern(1.0 / run.SkzScale, "##0"));
  run.SkzCenterText(X - 100, B + 20, 20, 10, "会社名");
  run.SkzCenterText(X - 100, B + 10, 20, 10, "事務所名");
  run.SkzCenterText(X - 50, B + 30, 20, 10, "図面番号");
  // The last text is smaller so it fits a cell only 2.5 high.
  run.SkzFontSize(2.5);
  run.SkzCenterText(X - 30, B + 22.5, 30, 2.5, "葉之内");
}

constexpr double kTableTextH = 4.0;

// The table's columns (item, unit, quantity, remark) as wide as their widest
// text of the quantity rows.
struct Columns {
  double c0, c1, c2, c3;
};
// Each column starts at the width of its heading text and widens to the widest text of any row.
// The measure is passed in so that the drawn table and QuantityTableWidth size columns by the same
// rule.
Columns TableColumns(const std::vector<SuryouRec>& table,
                     const std::function<double(const std::string&)>& width) {
  Columns c{width("　項 目　"), width("(  )"), width("　数 量　"), width("　摘 要　")};
  for (const SuryouRec& r : table) {
    c.c0 = MaxOf(c.c0, {width(r.Koumoku)});
    c.c1 = MaxOf(c.c1, {width("(" + r.Tani + ")")});
    // The quantity column is measured on the padded cell text rather than the raw quantity, since
    // the padded text is what gets drawn.
    c.c2 = MaxOf(c.c2, {width(QuantityCellText(r.Suryou))});
    c.c3 = MaxOf(c.c3, {width(r.Bikou)});
  }
  return c;
}

void QuantityTable(SheetRun& run, const CDocument& doc) {
  const std::vector<SuryouRec> table = CalcSuryou(doc);
  const auto Row = [&](int j) -> const SuryouRec& { return table[static_cast<size_t>(j)]; };
  const int rows = static_cast<int>(table.size());
  // n counts the data rows plus two 5-high bands, the column headings and the title above the
  // frame. With 3 rows, n = 5 and the table is 25 high.
  const int n = rows + 2;

  // The size is set before TableColumns measures through run.SkzTextWidth, so the measuring uses
  // the same 4 mm size the rows are drawn with.
  run.SkzFontSize(kTableTextH);
  const Columns cols =
      TableColumns(table, [&](const std::string& t) { return run.SkzTextWidth(t); });
  const double c0 = cols.c0, c1 = cols.c1, c2 = cols.c2, c3 = cols.c3;
  run.SkzMatW = c0 + c1 + c2 + c3;
  run.SkzMatH = 5.0 * n;
  const double matW = run.SkzMatW, matH = run.SkzMatH;

  // The run's origin is saved here and restored at the end, so the drawing that follows goes on in
  // sheet coordinates.
  const double orgX = run.SkzOrgX, orgY = run.SkzOrgY;
  // In SXF mode the table stays at (0, 0), and SkzSxfFinish later locates the "MATERIAL" figure at
  // the table corner. Otherwise the origin itself is moved to that corner.
  if (run.SkzSxfMode == 1) {
    // Drawn at its own coordinates into its composite figure.
    run.SkzOrgX = run.SkzOrgY = 0;
  } else {
    // The table's own (0, 0) is its lower-left corner.
    const SheetCorner c = QuantityTableCorner(run, doc);
    run.SkzOrgX = run.ToTargetX(c.x);
    run.SkzOrgY = run.ToTargetY(c.y);
  }
  run.SkzTarget->SetFukugo("MATERIAL");
  run.LineAttrib(kLayerTableFrame);
  // The frame stops 5 below matH. The top band holds the title, which is written at matH outside
  // the frame.
  Closed(run, {0, matW, matW, 0}, {matH - 5, matH - 5, 0, 0});
  // Rules fall at matH - 5 - 5k for k = 1 to rows. With 3 rows and matH = 25 they fall at 15, 10
  // and 5, under the heading row and between data rows.
  for (int k = 1; k <= n - 2; ++k) run.SkzLine(0, matH - 5 - 5 * k, matW, matH - 5 - 5 * k);
  // There is no rule at c0: item and unit share the first heading cell, which spans c0 + c1.
  run.SkzLine(c0 + c1, matH - 5, c0 + c1, 0);
  run.SkzLine(c0 + c1 + c2, matH - 5, c0 + c1 + c2, 0);

  run.FontAttrib(kLayerTableText);
  run.SkzFontSize(4.0);
  // The title is indented by the width of one space.
  run.SkzText(run.SkzTextWidth(" "), matH, QuantityTableTitle(doc.WallL));
  run.SkzCenterText(0, matH - 5, c0 + c1, 5, "項 目");
  run.SkzCenterText(c0 + c1, matH - 5, c2, 5, "数 量");
  run.SkzCenterText(c0 + c1 + c2, matH - 5, c3, 5, "摘 要");
  run.SkzFontSize(4.0);
  run.SkzTarget->SetTextAlign(0);
  for (int j = 0; j < rows; ++j) {
    // Row j fills the 5-high band below y, so with 3 rows row 0 fills 10 to 15 and row 2 fills 0
    // to 5.
    const double y = matH - 5 - 5 * (j + 1);
    run.SkzText(0, y, Row(j).Koumoku);
    run.SkzText(c0, y, "(" + Row(j).Tani + ")");
    run.SkzText(c0 + c1 + c2, y, Row(j).Bikou);
  }
  // Quantities go on their own layer at 3 mm, centred in the quantity column over the same row
  // bands.
  run.FontAttrib(kLayerTableQuantity);
  run.SkzFontSize(3.0);
  run.SkzTarget->SetTextAlign(0);
  for (int j = 0; j < rows; ++j) {
    const double y = matH - 5 - 5 * (j + 1);
    run.SkzCenterText(c0 + c1, y, c2, 5, QuantityCellText(Row(j).Suryou));
  }
  run.SkzOrgX = orgX;
  run.SkzOrgY = orgY;
}

}  // namespace

std::string QuantityTableTitle(double wallLength) {
  // NaN fails the comparison and infinities fail the finite check, so both give the bare heading,
  // as zero and negatives do.
  if (!(wallLength > 0) || !std::isfinite(wallLength)) return "数量表";
  // The length as entered: at most three decimals, no trailing zeros.
  std::string length = FormatPattern(wallLength, "0.000");
  // Trailing zeros are cut, then a bare point: "12.500" becomes "12.5" and "10.000" becomes "10".
  length.erase(length.find_last_not_of('0') + 1);
  if (length.back() == '.') length.pop_back();
  return "数量表(" + length + "m当たり)";
}

std::string QuantityCellText(const std::string& quantity) {
  // Characters, not bytes: start from the end and step over whole UTF-8 characters.
  const std::string padded = std::string(10, ' ') + quantity;
  size_t pos = padded.size();
  // Each pass moves back over one character. Bytes of the form 10xxxxxx continue a UTF-8
  // character, so pos keeps falling until it reaches the lead byte, and a three-byte character
  // counts once.
  for (int chars = 0; chars < 10 && pos > 0; ++chars) {
    do {
      --pos;
    } while (pos > 0 && (static_cast<unsigned char>(padded[pos]) & 0xC0) == 0x80);
  }
  return padded.substr(pos);
}

// This measures with TextRun at kTableTextH instead of through a target, so the width is known
// without a run.
double QuantityTableWidth(const CDocument& doc) {
  const Columns c = TableColumns(CalcSuryou(doc),
                                 [](const std::string& t) { return TextRun(t, kTableTextH, 0); });
  return c.c0 + c.c1 + c.c2 + c.c3;
}

void SkzTitle(SheetRun& run, const CDocument& doc) {
  TitleBlock(run, doc);
  // The table and its rows are drawn only when Suryou is 0.
  if (doc.Suryou != 0) return;
  QuantityTable(run, doc);
}

}  // namespace norva
