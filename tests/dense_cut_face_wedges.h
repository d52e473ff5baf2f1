#pragma once
// The largest thrust of a back ground's wedges on a cut face whose blocks
// stand, by the program's own trial (KusabiTrial) at slip angles closer
// than any search takes them: the bounds of those wedges are held against
// it, since a bound must never claim a thrust below one that a trial gives.
#include <algorithm>
#include <memory>
#include <optional>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/kusabi.h"
#include "document/document.h"
#include "document/kusabi_res.h"

namespace norva::test {

// Over the back ground pts[0..n-1] of a case whose driver found the wedge on
// the cut face `cut` (its record gives the trials everything but the slip
// angle): the trials that stand at `steps` + 1 slip angles from the
// horizontal up to the plane to the cut face's top, and, where the thrust
// through the heel may be carried into the cut face's distance (nearer than
// d1) or the face stands at the heel, of the two blocks' limit at the heel
// up to the cut face's angle. 0 where none stands or there is no cut face.
inline double DenseCutFaceMost(const CDocument& doc, int n, const DPoint* pts,
                               const std::shared_ptr<CKusabiRes>& cut, int steps) {
  if (!cut || cut->fTheta == 0) return 0;
  double most = 0;
  auto scan = [&](CKusabiRes& w, double upperDeg) {
    for (int j = 0; j <= steps; ++j) {
      w.fOmega = upperDeg * j / steps * kCalcDegToRad;
      if (KusabiTrial(SoilOf(doc), n, pts, w) == kKusabiOk) most = std::max(most, w.fPa);
    }
  };
  CKusabiRes w;
  w.Copy(*cut);
  w.TempFile.clear();
  w.twoPartsAtHeel = false;
  const double d = w.fDist;
  if (d > 0) {
    if (const std::optional<CutFaceTop> top = KusabiCutFaceTop(n, pts, w)) scan(w, top->omega);
  }
  w.fDist = 0;
  const std::optional<CutFaceTop> heelTop = KusabiCutFaceTop(n, pts, w);
  if (d == 0 || (heelTop && d < heelTop->at.X - pts[0].X)) {
    w.twoPartsAtHeel = true;
    scan(w, w.fTheta * kCalcRadToDeg);
  }
  return most;
}

}  // namespace norva::test
