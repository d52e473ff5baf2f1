#include "calc/earth_pressure/fixed_slip_angle_trial.h"

#include <algorithm>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/wedge_driver.h"
#include "document/angles.h"
#include "document/document.h"
#include "document/outline.h"

namespace norva {

namespace {

// The record as the recalculation tries it at a fixed angle, and the back
// ground it slides on.
struct FixedAngleTrialSetup {
  CKusabiRes w;
  GroundOutline ground;
  int n = 0;
};

FixedAngleTrialSetup SetUp(const CDocument& doc, int16_t part, const CKusabiRes& wedge) {
  FixedAngleTrialSetup s;
  s.w.Copy(wedge);
  s.w.TempFile.clear();
  s.ground = BackGroundOutline(doc, 0, MakeKutaiOutline(doc, 0), part);
  if (s.ground.status) s.n = std::min<int>(s.ground.count, static_cast<int>(s.ground.pts.size()));
  // On a cut face that the run works at the heel the fixed angle sets the
  // wedge of two parts, whose plane from the heel shrinks to nothing at the
  // cut face (CutFaceWedge).
  if (s.w.fTheta != 0 && CutFaceSearchesOf(s.n, s.ground.pts.data(), s.w).atHeel)
    s.w.twoPartsAtHeel = true;
  return s;
}

}  // namespace

FixedSlipAngleTrial TryFixedSlipAngle(const CDocument& doc, int16_t part, const CKusabiRes& wedge,
                                      double omegaDeg) {
  FixedAngleTrialSetup s = SetUp(doc, part, wedge);
  FixedSlipAngleTrial t;
  if (s.n < 2) return t;
  s.w.fOmega = omegaDeg * kCalcDegToRad;
  s.w.fCrossX = -1000;
  KusabiShape shape;
  t.status = KusabiTrial(SoilOf(doc), s.n, s.ground.pts.data(), s.w, &shape);
  // A slip line that left the outline met the ground.
  if (shape.kA != 0) t.crossX = s.w.fCrossX;
  t.pa = s.w.fPa;
  t.blocks = shape.blocks;
  return t;
}

std::vector<KusabiAngleRange> FixedSlipAnglesThatStand(const CDocument& doc, int16_t part,
                                                       const CKusabiRes& wedge, double lo,
                                                       double hi, int decimals) {
  const FixedAngleTrialSetup s = SetUp(doc, part, wedge);
  if (s.n < 2) return {};
  return KusabiStandingAngles(SoilOf(doc), s.n, s.ground.pts.data(), s.w, lo, hi, decimals);
}

}  // namespace norva
