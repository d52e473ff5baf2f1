// Drawing the computed dimension sets through one dimension line.
#include <string>
#include <vector>

#include "drawing/base/cdraw.h"
#include "drawing/base/sunpousen.h"
#include "drawing/section/dimension_sets.h"
#include "drawing/section/section_colours.h"

namespace norva {

namespace {

// Sets up one dimension line for the canvas, has `chains` compute the set from a context built
// around that line, then draws every chain by its kind and every label on top of the chains.
void DrawSet(DimensionSet (*chains)(const DimensionContext&), const CDocument& doc, cDraw& canvas,
             const DrawFitState& fit, int16_t state, const KutaiOutline& outline, bool colour) {
  Sunpousen dim;  // 寸法線
  dim.SetDrawObject(canvas);
  dim.SetMsize("N");
  dim.SetKihonMojiH(170.1);
  dim.SetLineColor(colour ? kBlue : kBlack);
  dim.SetTextColor(colour ? kBlue : kBlack);
  // The context takes its text height from the line after SetKihonMojiH, so the set places labels
  // and measures their boxes at the height the line will draw them.
  const DimensionContext c{
      doc, outline, fit, ScaleOf(canvas), state, colour, static_cast<double>(dim.MojiH())};
  DimensionSet set = chains(c);
  for (DimChain& ch : set.chains) {
    // A chain needs two points for one interval: xs of size 1 gives ns 0 and is skipped, as is an
    // empty chain (ns −1).
    int32_t ns = static_cast<int32_t>(ch.xs.size()) - 1;
    if (ns < 1) continue;
    switch (ch.kind) {
      case DimChainKind::Vertical:
        dim.VSunp(ns, ch.xs, ch.ys, ch.line, ch.code, ch.texts, false);
        break;
      case DimChainKind::Horizontal:
        dim.HSunp(ns, ch.xs, ch.ys, ch.line, ch.code, ch.texts, "N");
        break;
      case DimChainKind::Rotated:
        dim.RotSunp(ns, ch.xs, ch.ys, ch.refX, ch.refY, ch.angle, ch.code, ch.texts, 0);
        break;
    }
  }
  for (const DimLabel& l : set.labels) {
    // Text alignment 1 holds only while a label is drawn and is put back to 0 afterwards, so the
    // canvas is left at 0.
    canvas.SetTextAlign(1);
    dim.DrwMoji(l.h, l.x, l.y, l.text, l.angleDeg);
    canvas.SetTextAlign(0);
  }
}

}  // namespace

// Each of the four entries passes its own set function to DrawSet and nothing else differs.
void DrawSunpouGrw(const CDocument& doc, cDraw& canvas, const DrawFitState& fit, int16_t state,
                   const KutaiOutline& outline, bool colour) {
  DrawSet(SunpouGrwChains, doc, canvas, fit, state, outline, colour);
}

void DrawSunpouBlk(const CDocument& doc, cDraw& canvas, const DrawFitState& fit, int16_t state,
                   const KutaiOutline& outline, bool colour) {
  DrawSet(SunpouBlkChains, doc, canvas, fit, state, outline, colour);
}

void DrawSunpouMtw(const CDocument& doc, cDraw& canvas, const DrawFitState& fit, int16_t state,
                   const KutaiOutline& outline, bool colour) {
  DrawSet(SunpouMtwChains, doc, canvas, fit, state, outline, colour);
}

void DrawSunpouMxw(const CDocument& doc, cDraw& canvas, const DrawFitState& fit, int16_t state,
                   const KutaiOutline& outline, bool colour) {
  DrawSet(SunpouMxwChains, doc, canvas, fit, state, outline, colour);
}

}  // namespace norva
