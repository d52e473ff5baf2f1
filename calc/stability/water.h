#pragma once
// Hydrostatic loads of a load case: the water pressure on the front and back
// of the wall (or of one part of a mixed wall) above a reference level, and
// the uplift under the base. The caller passes 0 and 0 when the case has no
// water.
#include <cstdint>

#include "document/outline.h"

namespace norva {

class CDocument;
class CAntRes;

// The resultant P (kN/m) of water standing d above a reference and its height
// Y above the reference.
struct WaterThrust {
  double P = 0;
  double Y = 0;
};
// Over the whole depth: the triangle P = d^2 gamw / 2 at Y = d / 3.
WaterThrust WaterTriangle(double gamw, double d);
// Over a face only h high under water above its top (the lower wall of a
// mixed wall): the trapezoid between the pressures (d - h) gamw at the top
// and d gamw at the reference.
WaterThrust WaterTrapezoid(double gamw, double d, double h);

// The water on one face above the reference level y0 as CalcSuiatsu takes
// it for wall part `part`: the depth d of water above the base of the face
// (y0, or on the upper wall of a mixed wall the higher of y0 and its back
// foot) and, on the lower wall of a mixed wall with the water above its
// top, the face's height h below it (a trapezoid). A lower-wall reference at
// or above its top takes none.
struct FaceWater {
  bool acts = true;
  bool trapezoid = false;
  double d = 0, h = 0;
  WaterThrust Thrust(double gamw) const;
};
FaceWater FaceWaterOf(const CDocument& doc, const KutaiOutline& p, double level, int16_t part,
                      double y0);

// The water pressure on a wall part: the resultants (kN/m) on its front, Pwf,
// and on its back, Pwb, and their heights Pwfy, Pwby above the reference.
struct WaterPressure {
  double Pwf = 0, Pwfy = 0, Pwb = 0, Pwby = 0;
};
// The water pressure with the levels hf in front and hb behind the wall above
// the reference level y0 (for the upper wall of a mixed wall: above the
// higher of y0 and its back foot). Equal levels on both sides give none
// (all 0).
WaterPressure CalcSuiatsu(const CDocument& doc, const KutaiOutline& p, double hf, double hb,
                          int16_t part, double y0);
// Copies w into the case's result (its Pwf, Pwfy, Pwb, Pwby).
void StoreWaterPressure(const WaterPressure& w, CAntRes& r);

// The width the uplift acts over: from the toe to the heel, the base's
// horizontal extent (an inclined base included), of outline p.
double UpliftWidth(const KutaiOutline& p);

// The trapezoidal uplift over the base x(0)..x(4): its resultant V (kN/m),
// the intensities V1 at the front and V2 at the back end (kN/m2), and Xc the
// resultant's distance from the front end (0 when both intensities are 0).
struct Uplift {
  double V = 0, V1 = 0, V2 = 0, Xc = 0;
};
// The uplift with the levels hf in front and hb behind the wall (a level
// below 0 counts as 0).
Uplift CalcYouatsu(const CDocument& doc, const KutaiOutline& p, double hf, double hb);
// Copies u into the case's result (its YouatsuV, YouatsuV1, YouatsuV2, YouatsuXc).
void StoreUplift(const Uplift& u, CAntRes& r);

}  // namespace norva
