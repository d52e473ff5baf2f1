/*
 * Works out how a section figure fits its canvas. The row counts give band widths, and the bands
 * leave an inner box inside the canvas drawing area. That box gets one uniform scale with the
 * model box centred in it. The wall's and back ground's model extents size that model box.
 * FitDrawArea keeps the required order: margins, read the area, store the world size, build the
 * inner box from the rows already in the fit, then SetDrawScale pushes scale and origin to the
 * canvas. ScaleOf reads them back.
 */
#include "drawing/section/section_fit.h"

#include <algorithm>
#include <cmath>

#include "document/document.h"
#include "document/nulls.h"
#include "document/numeric.h"

namespace norva {

namespace {

// A usable world size: positive and finite, else 0.
double Extent(double v) { return (std::isfinite(v) && v > 0) ? v : 0.0; }

}  // namespace

// Example: 2 rows give 2 × 3 × 1.5 + 10 = 19 mm; a negative count clamps to 0 and gives 10 mm.
double SunpBandMm(int32_t rows) {
  // rows × 3 × 1.5 as the band is laid out: three strokes of 1.5 mm per row.
  return std::max<int32_t>(0, rows) * 3 * 1.5 + 10;
}

// Row k lies at (k − 1) × 4.5 + 10 mm, so row 1 is at 10 mm, or 567 twips. The outermost row of a
// side with n rows is always 4.5 mm inside that side's band, since the band is n × 4.5 + 10 mm.
double SunpRowOffset(int32_t k) { return ((k - 1) * 4.5 + 10) * kTwipsPerMm; }

// Left and top add while right and bottom subtract, because device y grows downward.
TwipBox InnerBoxOf(const TwipBox& area, const SunpRows& rows) {
  return {area.left + SunpBandMm(rows.left) * kTwipsPerMm,
          area.top + SunpBandMm(rows.top) * kTwipsPerMm,
          area.right - SunpBandMm(rows.right) * kTwipsPerMm,
          area.bottom - SunpBandMm(rows.bottom) * kTwipsPerMm};
}

DrawScale ComputeDrawScale(const DrawFitState& fit) {
  const TwipBox& in = fit.DrwInnerBox;
  const double innerW = in.right - in.left;
  const double innerH = in.bottom - in.top;
  const double w = Extent(fit.DrwWorldSize.width);
  const double h = Extent(fit.DrwWorldSize.height);
  DrawScale s;
  s.ScX = w > 0 ? innerW / w : 0.0;
  s.ScY = h > 0 ? innerH / h : 0.0;
  // Example: an inner box of 5670 × 2835 twips and a world of 10 × 3 m give ScX 567 and ScY 945;
  // both become 567, leaving 1134 twips of height that is centred below.
  if (s.ScX < s.ScY) {
    s.ScY = s.ScX;
  } else {
    s.ScX = s.ScY;
  }
  s.Xoo = in.left + (innerW - w * s.ScX) / 2;
  // The origin is taken from the inner box's bottom because model y runs up while device y runs
  // down.
  s.Yoo = in.bottom - (innerH - h * s.ScY) / 2;
  return s;
}

bool KeyUnderLevelBase(const CDocument& doc) {
  // A key with an inclined base gives false, so no key is drawn there.
  return doc.Tokki == 1 && doc.Base() != BaseSlope::kInclined;
}

DRect GetKutaiExtent(const CDocument& doc, const KutaiOutline& p) {
  using enum OutlineRole;
  DRect r;
  // From the toe to backX across, from the heel to the crest up.
  auto span = [&](double backX) {
    r.XMax = backX - p.At(kToe).X;
    r.YMax = p.At(kCrestBack).Y - p.At(kHeel).Y;
  };
  // A wall kind outside the four cases leaves all four fields at 0.
  switch (doc.Wall()) {
    case WallKind::kGravity:
      // The base may reach behind the crest.
      span(std::max(p.At(kCrestBack).X, p.At(kBackFoot).X));
      break;
    case WallKind::kBlockMasonry:
    case WallKind::kLeaning:
    case WallKind::kMixed:
      span(p.At(kCrestBack).X);
      break;
  }
  // Adds TokL, the depth AppendKeyPoints gives the key below the toe's level.
  if (MayHaveShearKey(doc.Wall()) && KeyUnderLevelBase(doc)) r.YMax += doc.TokL;
  return r;
}

bool GetUragomeExtent(const CDocument& doc, double& width, double& height) {
  // Builds a mode 0 outline on every call; the other overload takes one already built.
  return GetUragomeExtent(doc, MakeKutaiOutline(doc, 0), width, height);
}

bool GetUragomeExtent(const CDocument& doc, const KutaiOutline& outline, double& width,
                      double& height) {
  // Zeroed first, so every early false return leaves 0, 0.
  width = 0;
  height = 0;
  const bool ok = !IsNullValue(doc.UragomeType) && !IsNullValue(doc.UraHd);
  // Example: crest back at y 3.0 and UraHd 0.5 give ground 2.5.
  const double ground = outline.At(OutlineRole::kCrestBack).Y - doc.UraHd;
  switch (doc.Backfill()) {
    case BackfillSurface::kHorizontal:
      if (!ok) return false;
      height = ground;
      return true;
    case BackfillSurface::kSlope:
      if (!ok || IsNullValue(doc.UraN)) return false;
      height = ground;
      return true;
    case BackfillSurface::kTrapezoid:
      if (!ok || IsNullValue(doc.UraX1) || IsNullValue(doc.UraX2) || IsNullValue(doc.UraH0))
        return false;
      // Example: UraX1 2.0 and UraX2 1.5 give width 4.0, and the height is ground + UraH0.
      width = doc.UraX1 + doc.UraX2 + 0.5;
      height = ground + doc.UraH0;
      return true;
    case BackfillSurface::kArbitrary: {
      // width and rise start at 0, so negative coordinates never lower them. Example: points (1.0,
      // 0.4) and (3.0, −0.2) give width 3.0 and rise 0.4.
      double rise = 0;
      for (int i = 0; i < doc.nUraNini(); ++i) {
        const double x = doc.UraNiniX(i);
        const double y = doc.UraNiniY(i);
        if (IsNullValue(x) || IsNullValue(y)) continue;
        width = MaxOf(width, {x});
        rise = MaxOf(rise, {y});
      }
      height = ground + rise;
      return ok;
    }
  }
  // Reached only by a backfill value outside the four cases; it returns ok with 0, 0.
  return ok;
}

}  // namespace norva

namespace norva {

DrawScale SetDrawScale(cDraw& canvas, const DrawFitState& fit) {
  const DrawScale s = ComputeDrawScale(fit);
  canvas.SetScX(s.ScX);
  canvas.SetScY(s.ScY);
  canvas.SetXoo(s.Xoo);
  canvas.SetYoo(s.Yoo);
  return s;
}

DrawScale FitDrawArea(cDraw& canvas, DrawFitState& fit, double width, double height) {
  // The margins are set before the drawing area is read, so the area lies inside them.
  canvas.MarginSet(3, 3, 3, 3);
  TwipBox& a = fit.DrwAreaBox;
  canvas.GetDrawAreaRect(a.left, a.top, a.right, a.bottom);
  fit.DrwWorldSize = {width, height};
  // Reads fit.DrwSunpRows, so the caller must set the rows before this call.
  fit.DrwInnerBox = InnerBoxOf(a, fit.DrwSunpRows);
  return SetDrawScale(canvas, fit);
}

DrawScale ScaleOf(const cDraw& canvas) {
  // Reads back what the canvas holds; this matches SetDrawScale's result only if nothing changed
  // the canvas since.
  return {canvas.ScX(), canvas.ScY(), canvas.Xoo(), canvas.Yoo()};
}

}  // namespace norva
