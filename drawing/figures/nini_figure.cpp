/*
 * Draws the arbitrary-load figure. PlanNiniLoad takes the extent of the outline and of every
 * present load value. From it, it derives one scale anchored at the box's lower left corner, a
 * twips-per-intensity factor, and whether the metre scales can be drawn. DrawNiniLoad applies that
 * plan to the canvas and then draws, in this order, the scales, the outline and each load. The
 * extent and the drawing read the same CNini fields by nType.
 */
#include "drawing/figures/nini_figure.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "drawing/section/section_colours.h"

namespace norva {

namespace {

constexpr double kMm = kTwipsPerMm;
constexpr double kLabelGap = 3 * 1.25 * kTwipsPerMm;  // 3.75 mm
constexpr double kScaleStep = 0.25;                   // metres
constexpr uint32_t kScaleGrey = Rgb(128, 128, 128);

// Treats the blank-box null and NaN or infinity alike as missing.
bool Present(double v) { return v != kNullBox && std::isfinite(v); }

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The name without blanks (ASCII or ideographic) at either end.
std::string TrimBlanks(const std::string& s) {
  static const std::string kIdeo = "\u3000";
  size_t b = 0, e = s.size();
  for (bool more = true; more;) {
    more = false;
    if (b < e && s[b] == ' ')
      ++b, more = true;
    else if (e - b >= 3 && s.compare(b, 3, kIdeo) == 0)
      b += 3, more = true;
  }
  for (bool more = true; more;) {
    more = false;
    if (e > b && s[e - 1] == ' ')
      --e, more = true;
    else if (e - b >= 3 && s.compare(e - 3, 3, kIdeo) == 0)
      e -= 3, more = true;
  }
  return s.substr(b, e - b);
}

// Each load's values as its type reads them into the extent.
void AddLoad(const CNini& n, NiniLoadPlan& p) {
  auto x = [&](double v) {
    if (!Present(v)) return;
    p.maxX = MaxOf(p.maxX, {v});
    p.minX = MinOf(p.minX, {v});
  };
  auto y = [&](double v) {
    if (!Present(v)) return;
    p.maxY = MaxOf(p.maxY, {v});
    p.minY = MinOf(p.minY, {v});
  };
  auto pw = [&](double v) {
    if (Present(v)) p.Pmax = MaxOf(p.Pmax, {std::fabs(v)});
  };
  switch (n.nType) {
    case 0:
    case 1:
      x(n.X1), y(n.Y1), pw(n.P1);
      break;
    case 2:
      x(n.X1), x(n.X2), y(n.Y1), pw(n.P1), pw(n.P2);
      break;
    case 3:
      x(n.X1), y(n.Y1), y(n.Y2), pw(n.P1), pw(n.P2);
      break;
    default:
      break;
  }
}

// Draws a grey base line across the whole width at level y4 and a vertical at x0 over the whole
// height. Ticks alternate short (1 mm) and long (1.5 mm), starting short at 0.25 m, so the long,
// labelled ones fall at 0.5, 1.0 and so on. Each loop ends only when GetX or GetY reaches the
// edge, which needs the step to advance in twips.
void DrawScales(cDraw& c, double x0, double y4) {
  c.SetPenColor(kScaleGrey);
  c.SetTextColor(kScaleGrey);
  c.SetTextAngle(0);
  c.SetPenStyle(0);
  c.SetPenWidth(0);
  const double width = c.Width();
  const double height = c.Height();
  const double yb = c.GetY(y4);
  c.DrawLine(0, yb, width, yb, false);
  c.SetTextAlign(2);
  c.DrawText(c.GetX(x0), yb, "0.0");

  c.SetTextAlign(1);
  bool longStep = false;
  for (double x = x0 + kScaleStep; c.GetX(x) <= width; x += kScaleStep) {
    const double gx = c.GetX(x);
    if (longStep) {
      c.DrawLine(gx, yb, gx, yb + 1.5 * kMm, false);
      c.DrawText(gx, yb + 1.5 * kMm, FormatPattern(x - x0, "0.0"));
    } else {
      c.DrawLine(gx, yb, gx, yb + kMm, false);
    }
    longStep = !longStep;
  }

  const double xa = c.GetX(x0);
  c.DrawLine(xa, 0, xa, height, false);
  c.SetTextAlign(2);
  const double f = c.FontSize();
  longStep = false;
  for (double y = y4 + kScaleStep; c.GetY(y) >= 0; y += kScaleStep) {
    const double gy = c.GetY(y);
    if (longStep) {
      c.DrawLine(xa, gy, xa - 1.5 * kMm, gy, false);
      // Moves the text up by half the font size to centre the label on its tick.
      c.DrawText(xa - 1.5 * kMm, gy - f / 2, FormatPattern(y - y4, "0.0"));
    } else {
      c.DrawLine(xa, gy, xa - kMm, gy, false);
    }
    longStep = !longStep;
  }
}

// The true flag passes model coordinates. To continues from wherever the last line ended.
void Line(cDraw& c, const DPoint& a, const DPoint& b) { c.DrawLine(a.X, a.Y, b.X, b.Y, true); }
void To(cDraw& c, const DPoint& b) { c.DrawLine(b.X, b.Y, true); }

// The base from the toe to the heel round the shear key.
void KeyPath(const CDocument& d, cDraw& c, const KutaiOutline& p) {
  const DPoint toe = p.At(OutlineRole::kToe);
  const double x0 = toe.X, y0 = toe.Y;
  Line(c, toe, {x0 + d.TokX, y0});
  To(c, {x0 + d.TokX, y0 - d.TokL});
  To(c, {x0 + d.TokX + d.TokB, y0 - d.TokL});
  To(c, {x0 + d.TokX + d.TokB, y0});
  To(c, p.At(OutlineRole::kHeel));
}

void DrawOutline(const CDocument& d, cDraw& c, const KutaiOutline& p) {
  c.SetPenColor(kBlack);
  c.SetPenStyle(0);
  c.SetPenWidth(0);
  c.SetTextColor(kBlack);
  c.SetTextAlign(0);
  using enum OutlineRole;
  const WallKind w = d.Wall();
  auto at = [&](OutlineRole r) { return p.At(r); };
  switch (w) {
    case WallKind::kBlockMasonry:
      Line(c, at(kToe), at(kToeTop));
      // Closes from the heel back to the toe, with no key.
      for (OutlineRole r : {kFrontFoot, kCrestFront, kCrestBack, kBackFoot, kHeel, kToe})
        To(c, at(r));
      // The inner lines are drawn separately from the perimeter: the joint at the foot, the
      // backfill's top and the blocks' back.
      Line(c, at(kFrontFoot), at(kBackFoot));
      Line(c, at(kCrestFront), at(kFillBackTop));
      Line(c, at(kBlockBackTop), at(kBlockBackFoot));
      break;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      Line(c, at(kToe), at(kToeTop));
      for (OutlineRole r : {kFrontFoot, kCrestFront, kCrestBack, kBackFoot, kHeel}) To(c, at(r));
      // Tokki 0 closes the base straight. Any other value routes it round the key.
      if (d.Tokki == 0)
        To(c, at(kToe));
      else
        KeyPath(d, c, p);
      break;
    case WallKind::kMixed:
      // The upper wall's back comes down to the foot of its backing, then the
      // lower wall's top runs back to its back top.
      Line(c, at(kToe), at(kToeTop));
      for (OutlineRole r :
           {kFrontFoot, kCrestFront, kCrestBack, kBackFoot, kLowerWallBackTop, kHeel})
        To(c, at(r));
      Line(c, at(kFrontFoot), at(kLowerWallBackTop));
      Line(c, at(kCrestFront), at(kFillBackTop));
      Line(c, at(kBlockBackTop), at(kBlockBackFoot));
      if (d.Tokki == 0)
        Line(c, at(kToe), at(kHeel));
      else
        KeyPath(d, c, p);
      break;
  }
}

// s is in twips per unit of intensity. Canvas y grows downward, so y − s·P lies above the point
// for a positive P. Each type is drawn only when every value it needs is present.
void DrawLoad(cDraw& c, const CNini& n, double s) {
  const bool x1 = Present(n.X1), x2 = Present(n.X2), y1 = Present(n.Y1), y2 = Present(n.Y2);
  const bool p1 = Present(n.P1), p2 = Present(n.P2);
  const std::string label = TrimBlanks(n.LoadName);
  const double head = 2 * kMm;
  switch (n.nType) {
    case 0: {
      if (!(x1 && y1 && p1)) return;
      const double x = c.GetX(n.X1), y = c.GetY(n.Y1), sg = Sign(n.P1);
      c.DrawLine(x, y, x, y - s * n.P1, false);
      // The two barbs run 2 mm back from the tip at (X1, Y1) toward the load's side. Sign 0 makes
      // them horizontal.
      c.DrawLine(x, y, x - kMm, y - head * sg, false);
      c.DrawLine(x, y, x + kMm, y - head * sg, false);
      // Puts the label 3.75 mm above the higher of the two ends, whichever way the load points.
      c.DrawText(x, std::min(y, y - s * n.P1) - kLabelGap, label);
      break;
    }
    case 1: {
      if (!(x1 && y1 && p1)) return;
      const double x = c.GetX(n.X1), y = c.GetY(n.Y1), sg = Sign(n.P1);
      c.DrawLine(x, y, x + s * n.P1, y, false);
      c.DrawLine(x, y, x + head * sg, y - kMm, false);
      c.DrawLine(x, y, x + head * sg, y + kMm, false);
      c.DrawText(x + s * n.P1 / 2, y - kLabelGap, label);
      break;
    }
    case 2: {
      if (!(x1 && x2 && y1 && p1 && p2)) return;
      const double x = c.GetX(n.X1), y = c.GetY(n.Y1), xe = c.GetX(n.X2);
      const std::vector<double> xs{x, x, xe, xe};
      const std::vector<double> ys{y, y - s * n.P1, y - s * n.P2, y};
      c.SetBrushStyle(3);
      c.SetBrushColor(kBlue);
      // The corners are canvas twips (false flag): the two ends on the line and the two intensity
      // heights.
      c.Polygon(4, xs, ys, false);
      c.DrawText((x + xe) / 2, *std::min_element(ys.begin(), ys.end()) - kLabelGap, label);
      break;
    }
    case 3: {
      if (!(x1 && y1 && y2 && p1 && p2)) return;
      const double x = c.GetX(n.X1), y = c.GetY(n.Y1), ye = c.GetY(n.Y2);
      const std::vector<double> xs{x, x + s * n.P1, x + s * n.P2, x};
      const std::vector<double> ys{y, y, ye, ye};
      c.SetBrushStyle(2);
      c.SetBrushColor(kBlue);
      c.Polygon(4, xs, ys, false);
      // Centres the label over the trapezoid's horizontal span, which runs left of X1 for negative
      // intensities.
      const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
      c.DrawText((*lo + *hi) / 2, *std::min_element(ys.begin(), ys.end()) - kLabelGap, label);
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The extent starts from ±1e8, so the first outline point replaces both bounds. Every outline
// entry counts.
NiniLoadPlan PlanNiniLoad(const CDocument& d, const KutaiOutline& outline, const TwipBox& area,
                          double digitMm) {
  NiniLoadPlan p;
  p.maxX = p.maxY = -100000000;
  p.minX = p.minY = 100000000;
  for (const DPoint& q : outline.points) {
    p.maxX = MaxOf(p.maxX, {q.X});
    p.minX = MinOf(p.minX, {q.X});
    p.maxY = MaxOf(p.maxY, {q.Y});
    p.minY = MinOf(p.minY, {q.Y});
  }
  for (int i = 0; i < d.nNiniCount(); ++i)
    if (const std::shared_ptr<CNini> n = d.pNini(i)) AddLoad(*n, p);

  DrawFitState& fit = p.fit;
  fit.DrwAreaBox = area;
  fit.DrwWorldSize = {std::fabs(p.maxX - p.minX), std::fabs(p.maxY - p.minY)};
  // The side bands are one digit plus 5 mm, so the vertical scale's labels fit left of the box.
  const double side = (digitMm + 5) * kMm;
  fit.DrwInnerBox = {area.left + side, area.top + 9.5 * kMm, area.right - side,
                     area.bottom - 9.5 * kMm};
  p.scale = ComputeDrawScale(fit);
  // Not centred: the extent's lower left corner sits on the box's corner.
  const DPoint toe = outline.At(OutlineRole::kToe);
  const DPoint heel = outline.At(OutlineRole::kHeel);
  // The origin is placed so that the extent's minimum lands on the inner box's left and bottom
  // edges, measured through the toe's x and the heel's y.
  p.scale.Xoo = fit.DrwInnerBox.left + (toe.X - p.minX) * p.scale.ScX;
  p.scale.Yoo = fit.DrwInnerBox.bottom - (heel.Y - p.minY) * p.scale.ScY;
  // 283.5 twips is 5 mm, so the largest load is drawn 5 mm long. For example, Pmax 10 gives s =
  // 28.35, and a load of 4 is then 113.4 twips, or 2 mm.
  p.s = p.Pmax != 0 ? 283.5 / p.Pmax : 0.0;
  // The scales step 0.25 m at a time out to the canvas edge: a scale that
  // makes a step vanish would never get there.
  const double sc = p.scale.ScX;
  // Requires a 0.25 m step to be at least one twip, so that the loops in DrawScales always advance
  // to the edge.
  p.scales = std::isfinite(sc) && std::isfinite(p.scale.Xoo) && std::isfinite(p.scale.Yoo) &&
             sc * kScaleStep >= 1;
  return p;
}

void DrawNiniLoad(const CDocument& doc, cDraw& canvas) {
  if (canvas.GetCanvas() == nullptr) return;
  // Mode 0 is the outline used for the extent and for the drawing alike.
  const KutaiOutline outline = MakeKutaiOutline(doc, 0);
  canvas.MarginSet(2, 2, 2, 2);
  TwipBox area;
  canvas.GetDrawAreaRect(area.left, area.top, area.right, area.bottom);
  // The font is set before the digit is measured, because the side bands depend on that width.
  canvas.SetFontSize(170.1);
  const NiniLoadPlan p = PlanNiniLoad(doc, outline, area, canvas.TextWidth("0") / kMm);
  canvas.SetScX(p.scale.ScX);
  canvas.SetScY(p.scale.ScY);
  canvas.SetXoo(p.scale.Xoo);
  canvas.SetYoo(p.scale.Yoo);
  // Clears after the scale is set, then draws the grey scales first so the outline and loads lie
  // over them.
  canvas.Cls();
  if (p.scales) {
    DrawScales(canvas, outline.At(OutlineRole::kToe).X, outline.At(OutlineRole::kHeel).Y);
  }
  DrawOutline(doc, canvas, outline);

  canvas.SetPenColor(kBlue);
  canvas.SetPenStyle(0);
  canvas.SetPenWidth(0);
  canvas.SetTextColor(kBlack);
  // Text alignment 1 is set once here for all the load labels that DrawLoad centres.
  canvas.SetTextAlign(1);
  for (int i = 0; i < doc.nNiniCount(); ++i)
    if (const std::shared_ptr<CNini> n = doc.pNini(i)) DrawLoad(canvas, *n, p.s);
}

}  // namespace norva
