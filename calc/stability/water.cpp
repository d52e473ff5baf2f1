/*
 * Computes a load case's hydrostatic loads: FaceWaterOf sets each face's wetted depth and shape,
 * Thrust turns it into a resultant and height, and CalcSuiatsu applies this to both levels.
 * CalcYouatsu gives the base uplift; the Store functions then copy either result into a CAntRes.
 */
#include "calc/stability/water.h"

#include <algorithm>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/numeric.h"

namespace norva {

WaterThrust WaterTriangle(double gamw, double d) { return {d * d * 0.5 * gamw, d / 3}; }

WaterThrust WaterTrapezoid(double gamw, double d, double h) {
  const double qt = (d - h) * gamw;
  const double qb = gamw * d;
  // The trapezoid's centroid above the reference; e.g. gamw 10, d 3, h 1: qt 20, qb 30, P 25, Y =
  // 70/50 × 1/3 ≈ 0.467.
  return {(qt + qb) * h / 2, (qt * 2 + qb) / (qt + qb) * h / 3};
}

WaterThrust FaceWater::Thrust(double gamw) const {
  if (!acts) return {};
  return trapezoid ? WaterTrapezoid(gamw, d, h) : WaterTriangle(gamw, d);
}

FaceWater FaceWaterOf(const CDocument& doc, const KutaiOutline& p, double level, int16_t part,
                      double y0) {
  FaceWater w;
  if (!IsMixed(doc.Wall())) {
    // A level below the reference clamps to depth 0, giving no thrust.
    w.d = std::max(level - y0, 0.0);
    return w;
  }
  const double y10 = p.At(OutlineRole::kBackFoot).Y;
  if (part == 0) {
    w.d = std::max(level - std::max(y0, y10), 0.0);
    return w;
  }
  // The lower wall: a trapezoid over its height above the reference when
  // the water stands above its top.
  if (y0 >= y10) {
    w.acts = false;
    return w;
  }
  w.d = std::max(level - y0, 0.0);
  // Water at or below the lower wall's top loads its whole depth as a triangle instead.
  w.trapezoid = level > y10;
  if (w.trapezoid) w.h = y10 - y0;
  return w;
}

WaterPressure CalcSuiatsu(const CDocument& doc, const KutaiOutline& p, double hf, double hb,
                          int16_t part, double y0) {
  // Equal levels give all-zero pressures instead of the two faces' resultants.
  if (EqualTol(hf, hb)) return {};
  const WaterThrust f = FaceWaterOf(doc, p, hf, part, y0).Thrust(doc.Gamw);
  const WaterThrust b = FaceWaterOf(doc, p, hb, part, y0).Thrust(doc.Gamw);
  return {.Pwf = f.P, .Pwfy = f.Y, .Pwb = b.P, .Pwby = b.Y};
}

void StoreWaterPressure(const WaterPressure& w, CAntRes& r) {
  r.Pwf = w.Pwf;
  r.Pwfy = w.Pwfy;
  r.Pwb = w.Pwb;
  r.Pwby = w.Pwby;
}

double UpliftWidth(const KutaiOutline& p) {
  return p.At(OutlineRole::kHeel).X - p.At(OutlineRole::kToe).X;
}

Uplift CalcYouatsu(const CDocument& doc, const KutaiOutline& p, double hf, double hb) {
  const double B = UpliftWidth(p);
  Uplift u;
  u.V1 = doc.Gamw * std::max(hf, 0.0);
  u.V2 = doc.Gamw * std::max(hb, 0.0);
  u.V = (u.V1 + u.V2) * B * 0.5;
  // Guards the division when both levels are at or below 0; e.g. V1 0, V2 10, B 3: V 15, Xc 2.
  u.Xc = (u.V1 + u.V2 == 0) ? 0.0 : (u.V2 * 2 + u.V1) / (u.V1 + u.V2) * B / 3;
  return u;
}

void StoreUplift(const Uplift& u, CAntRes& r) {
  r.YouatsuV = u.V;
  r.YouatsuV1 = u.V1;
  r.YouatsuV2 = u.V2;
  r.YouatsuXc = u.Xc;
}

}  // namespace norva
