/*
 * Works out a wall section's earth-pressure figure in model metres and draws it with dimension
 * chains. MakeDoatsuGeometry picks the drawn outline and its two faces by wall kind and part, cuts
 * both faces at the section level, and derives the section's middle and the point of action.
 * DrawDoatsuFigure fits the whole wall to the canvas. It then draws the outline, the section line,
 * the force arrows and five chains from that geometry, mapping model points through GetX/GetY
 * under the fitted scale.
 */
#include "drawing/figures/doatsu_figure.h"

#include <string>
#include <vector>

#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "drawing/base/sunpousen.h"
#include "drawing/section/section_colours.h"
#include "drawing/section/section_draw.h"
#include "drawing/section/section_fit.h"

namespace norva {

namespace {

// A length in metres rounded half up to the millimetre, "#0.000".
std::string Metres(double v) { return FormatPattern(RoundHalfUp(v * 1000, 0) / 1000, "#0.000"); }

}  // namespace

// Builds the mode-0 outline on every call; a caller that already holds one can pass it to the
// overload below.
DoatsuGeometry MakeDoatsuGeometry(const CDocument& d, double ys, int16_t part) {
  return MakeDoatsuGeometry(d, MakeKutaiOutline(d, 0), ys, part);
}

DoatsuGeometry MakeDoatsuGeometry(const CDocument& d, const KutaiOutline& p, double ys,
                                  int16_t part) {
  DoatsuGeometry g;
  g.ys = ys;
  using enum OutlineRole;
  const WallKind w = d.Wall();
  // The section's faces: the front face up to the crest, the back line from
  // the crest's back (on a mixed wall's upper wall the line from the lower
  // wall's back top).
  OutlineRole f1 = kFrontFoot, f2 = kCrestFront, b1 = kBackLineFoot, b2 = kCrestBack,
              crest = kCrestBack;
  switch (w) {
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
    case WallKind::kLeaning:
      g.polygon = OutlinePoints(
          p, {kToe, kToeTop, kFrontFoot, kCrestFront, kCrestBack, kBackLineFoot, kHeel});
      break;
    case WallKind::kMixed:
      // Any nonzero part is the lower wall. Its faces become toe to toe top and lower back top to
      // heel, and the crest drops to the lower back top, so heights are measured within that part.
      if (part != 0) {
        g.polygon = OutlinePoints(p, {kToe, kToeTop, kFrontFoot, kLowerWallBackTop, kHeel});
        g.upper = OutlinePoints(p, {kFrontFoot, kCrestFront, kCrestBack, kBackFoot});
        g.lowerMixed = true;
        g.upperCrest = p.At(kCrestBack);
        f1 = kToe, f2 = kToeTop, b1 = kLowerWallBackTop, b2 = kHeel, crest = kLowerWallBackTop;
      } else {
        g.polygon = OutlinePoints(p, {kFrontFoot, kCrestFront, kCrestBack, kBackLineFoot});
      }
      break;
  }
  // Both faces are cut at ys before any shift, so ys is taken in the outline's own frame.
  g.xs1 = InterpolateX(p.At(f1), p.At(f2), ys);
  g.xs2 = InterpolateX(p.At(b1), p.At(b2), ys);
  g.crest = p.At(crest);
  if (IsUpperWall(w, part)) {
    // The upper part in its own frame.
    const double dx = p.At(kFrontFoot).X;
    const double dy = p.At(kLowerWallBackTop).Y;
    for (DPoint& q : g.polygon) q = {q.X - dx, q.Y - dy};
    g.xs1 -= dx;
    g.xs2 -= dx;
    g.crest = {g.crest.X - dx, g.crest.Y - dy};
    g.ys -= dy;
  }
  g.xm = (g.xs1 + g.xs2) / 2;
  // The action point lies a third of the way from the back face to the crest. For example, back
  // face (2.0, 0.5) and crest (2.6, 3.5) give (2.2, 1.5).
  g.action = {g.xs2 + (g.crest.X - g.xs2) / 3, g.ys + (g.crest.Y - g.ys) / 3};
  return g;
}

void DrawDoatsuFigure(const CDocument& doc, double ys, const std::string& label, int16_t part,
                      cDraw& canvas) {
  if (canvas.GetCanvas() == nullptr) return;
  DrawDoatsuFigure(doc, MakeKutaiOutline(doc, 0), ys, label, part, canvas);
}

void DrawDoatsuFigure(const CDocument& doc, const KutaiOutline& outline, double ys,
                      const std::string& label, int16_t part, cDraw& canvas) {
  if (canvas.GetCanvas() == nullptr) return;
  Sunpousen dim;  // 寸法線
  dim.SetDrawObject(canvas);
  dim.SetMsize("N");
  dim.SetKihonMojiH(170.1);
  dim.SetLineColor(kBlack);
  dim.SetTextColor(kBlack);
  canvas.SetFontSize(170.1);

  // The fit takes the whole wall's extent even when only one part of a mixed wall is drawn.
  const DRect extent = GetKutaiExtent(doc, outline);
  const DoatsuGeometry g = MakeDoatsuGeometry(doc, outline, ys, part);

  // The fit: room for the chains right and below, and for the section line's
  // ends and labels on both sides.
  DrawFitState fit;
  canvas.MarginSet(1, 1, 1, 1);
  TwipBox& a = fit.DrwAreaBox;
  canvas.GetDrawAreaRect(a.left, a.top, a.right, a.bottom);
  fit.DrwWorldSize = {extent.XMax, extent.YMax};
  fit.DrwSunpRows = {0, 2, 0, 3};
  const double w = canvas.TextWidth(label);
  // Left and right each keep 283.5 twips (5 mm) for the section line's overhang plus the label
  // width w, so the labels at both ends stay inside the area.
  fit.DrwInnerBox = {a.left + 10 * kTwipsPerMm + 283.5 + w, a.top + 10 * kTwipsPerMm,
                     a.right - 19 * kTwipsPerMm - 283.5 - w, a.bottom - 23.5 * kTwipsPerMm};
  SetDrawScale(canvas, fit);
  canvas.Cls();

  canvas.SetPenStyle(0);
  canvas.SetPenWidth(0);
  canvas.SetPenColor(kBlack);
  DrawModelLines(canvas, g.polygon, true);
  if (g.lowerMixed) {
    canvas.SetPenStyle(2);
    DrawModelLines(canvas, g.upper, true);
  }

  // The section line, 5 mm beyond both faces, with its label at both ends.
  const double ly = canvas.GetY(g.ys);
  // GetX/GetY give twips; the line runs 5 mm past each face.
  const double lx1 = canvas.GetX(g.xs1) - 283.5;
  const double lx2 = canvas.GetX(g.xs2) + 283.5;
  canvas.SetPenStyle(3);
  canvas.DrawLine(lx1, ly, lx2, ly, false);
  canvas.SetPenStyle(0);
  canvas.SetPenWidth(0);
  canvas.SetTextAlign(0);
  canvas.SetTextAngle(0);
  // The left label ends at the line's end (drawn from lx1 − w) and the right one starts there.
  // Both are shifted by 85.05 twips, half the 170.1 text height.
  canvas.DrawText(lx1 - w, ly - 85.05, label);
  canvas.DrawText(lx2, ly - 85.05, label);
  canvas.DrawCircle(g.xm, g.ys, 0.5, true);

  // The components of the earth pressure, arrows pointing at its point of
  // action; each text placed by its own width.
  canvas.SetPenWidth(0.2);
  canvas.SetTextAngle(0);
  const double px = canvas.GetX(g.action.X);
  const double py = canvas.GetY(g.action.Y);
  // Each arrow is a 5 mm shaft from the point of action with two 1.5 mm strokes splayed 0.5 mm to
  // either side, so the head sits on the point itself.
  canvas.DrawLine(px, py, px, py - 283.5, false);
  canvas.DrawLine(px, py, px - 28.35, py - 85.05, false);
  canvas.DrawLine(px, py, px + 28.35, py - 85.05, false);
  canvas.DrawText(px - 0.5 * canvas.TextWidth("Pav1"), py - 283.5 - 170.1, "Pav1");
  canvas.DrawLine(px, py, px + 283.5, py, false);
  canvas.DrawLine(px, py, px + 85.05, py - 28.35, false);
  canvas.DrawLine(px, py, px + 85.05, py + 28.35, false);
  canvas.DrawText(px + 283.5, py - 85.05, "Pah1");

  canvas.SetPenWidth(0);
  // Outer chains lie farther out: 19 then 14.5 mm right of the inner box, and 23.5, 19 and 14.5 mm
  // below the section line.
  const double right = fit.DrwInnerBox.right;
  auto X = [&](double x) { return canvas.GetX(x); };
  auto Y = [&](double y) { return canvas.GetY(y); };
  {
    std::vector<double> xs{X(g.xs2) + 283.5, X(g.crest.X)};
    std::vector<double> yv{ly, Y(g.crest.Y)};
    // Texts go one per point, the first point only opening the chain, and ns counts spans. With ys
    // 0.5 and crest y 3.5 the span reads H1=3.000; on a lower mixed part it reads H2, and H1 is
    // the upper crest's rise above it.
    std::vector<std::string> t{"", (g.lowerMixed ? "H2=" : "H1=") + Metres(g.crest.Y - g.ys)};
    if (g.lowerMixed) {
      xs.push_back(X(g.upperCrest.X));
      yv.push_back(Y(g.upperCrest.Y));
      t.push_back("H1=" + Metres(g.upperCrest.Y - g.crest.Y));
    }
    int32_t ns = static_cast<int32_t>(xs.size()) - 1;
    dim.VSunp(ns, xs, yv, right + 19 * kTwipsPerMm, "LR", t, false);
  }
  {
    // Starts past the end of the Pah1 text so the extension clears that label.
    std::vector<double> xs{X(g.xs2) + 283.5, X(g.action.X) + 283.5 + canvas.TextWidth("Pah1")};
    std::vector<double> yv{ly, Y(g.action.Y)};
    std::vector<std::string> t{"", "Yp1"};
    int32_t ns = 1;
    dim.VSunp(ns, xs, yv, right + 14.5 * kTwipsPerMm, "LR", t, false);
  }
  {
    std::vector<double> xs{X(g.xs1), X(g.xs2)}, yv{ly, ly};
    // Faces at 0.4 and 1.2 give h=0.800 here and, split at xm in the chain below, two halves of
    // 0.400.
    std::vector<std::string> t{"", "h=" + Metres(g.xs2 - g.xs1)};
    int32_t ns = 1;
    dim.HSunp(ns, xs, yv, ly + 23.5 * kTwipsPerMm, "UU", t, "N");
  }
  {
    std::vector<double> xs{X(g.xs1), X(g.xm), X(g.xs2)}, yv{ly, ly, ly};
    std::vector<std::string> t{"", Metres(g.xm - g.xs1), Metres(g.xs2 - g.xm)};
    int32_t ns = 2;
    dim.HSunp(ns, xs, yv, ly + 19 * kTwipsPerMm, "UL", t, "N");
  }
  {
    std::vector<double> xs{X(g.xm), X(g.action.X)}, yv{ly, Y(g.action.Y)};
    std::vector<std::string> t{"", "Xp1"};
    int32_t ns = 1;
    dim.HSunp(ns, xs, yv, ly + 14.5 * kTwipsPerMm, "UL", t, "N");
  }
  canvas.SetTextAngle(0);
}

}  // namespace norva
