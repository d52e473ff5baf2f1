#include "calc/stability/water.h"

#include <algorithm>

#include "document/document.h"
#include "document/numeric.h"

namespace norva {

WaterThrust WaterTriangle(double gamw, double d) { return {d * d * 0.5 * gamw, d / 3}; }

WaterThrust WaterTrapezoid(double gamw, double d, double h) {
  const double qt = (d - h) * gamw;
  const double qb = gamw * d;
  return {(qt + qb) * h / 2, (qt * 2 + qb) / (qt + qb) * h / 3};
}

WaterThrust FaceWater::Thrust(double gamw) const {
  if (!acts) return {};
  return trapezoid ? WaterTrapezoid(gamw, d, h) : WaterTriangle(gamw, d);
}

FaceWater FaceWaterOf(const CDocument& doc, const KutaiPoints& p, double level, int16_t part,
                      double y0) {
  FaceWater w;
  if (doc.Wall() != WallKind::kMixed) {
    w.d = std::max(level - y0, 0.0);
    return w;
  }
  const double y10 = p[10].Y;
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
  w.trapezoid = level > y10;
  if (w.trapezoid) w.h = y10 - y0;
  return w;
}

int16_t CalcSuiatsu(const CDocument& doc, const KutaiPoints& p, double hf, double hb, int16_t part,
                    const double& y0, double& Pwf, double& Pwfy, double& Pwb, double& Pwby) {
  Pwf = Pwfy = Pwb = Pwby = 0;
  if (EqualTol(hf, hb)) return 0;
  const WaterThrust f = FaceWaterOf(doc, p, hf, part, y0).Thrust(doc.Gamw);
  const WaterThrust b = FaceWaterOf(doc, p, hb, part, y0).Thrust(doc.Gamw);
  Pwf = f.P;
  Pwfy = f.Y;
  Pwb = b.P;
  Pwby = b.Y;
  return 0;
}

double UpliftWidth(const KutaiPoints& p) { return p[4].X - p[0].X; }

int16_t CalcYouatsu(const CDocument& doc, const KutaiPoints& p, double hf, double hb, double& V,
                    double& V1, double& V2, double& Xc) {
  const double B = UpliftWidth(p);
  V1 = doc.Gamw * std::max(hf, 0.0);
  V2 = doc.Gamw * std::max(hb, 0.0);
  V = (V1 + V2) * B * 0.5;
  Xc = (V1 + V2 == 0) ? 0.0 : (V2 * 2 + V1) / (V1 + V2) * B / 3;
  return 0;
}

}  // namespace norva
