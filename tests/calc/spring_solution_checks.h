#pragma once
// Checks that a result of the ground spring model is one sound solution.
#include <gtest/gtest.h>

#include <cmath>

#include "document/ant_res.h"
#include "document/document.h"

namespace norva::test {

// Face displacement of a spring-model result at s along the back face:
// delta(s) = cos a dx + sin a (dy + B th) + s th.
inline double FaceDisplacement(const CAntRes& r, double a, double s) {
  return std::cos(a) * r.dx + std::sin(a) * (r.dy + r.Breadth * r.thet) + s * r.thet;
}

// One sound solution of the model: the stored matrix times the stored
// displacements gives the loads (-H, V, Mr - Mo) and is the matrix of the
// stored contact (K01 = l2 Kt sin a cos a); the face is pressed in (delta >= 0)
// along its contact and nowhere else, so no back spring pulls; the reactions
// balance the loads to 0.1 %: Ks B dx + cos a Qt = -H, Qh = Ks B dx, and,
// while both base edges stay down (the base's own lift-off rule is apart),
// Qv + sin a Qt = V.
inline void ExpectSoundSpringSolution(const CDocument& d, const CAntRes& r, double a, double V,
                                      double H, double M) {
  for (double v : {r.dx, r.dy, r.thet, r.l1, r.l2, r.Qmax, r.Qmin, r.Qv, r.Qh, r.Qt, r.qtu, r.qtl})
    EXPECT_TRUE(std::isfinite(v)) << v;
  const double Lf = d.WallH / std::cos(a);
  EXPECT_GE(r.l1, 0.0);
  EXPECT_GE(r.l2, 0.0);
  EXPECT_LE(r.l1 + r.l2, Lf * (1 + 1e-12));
  const double k01 = r.l2 * r.Kt * std::sin(a) * std::cos(a);
  EXPECT_NEAR(r.Ann(0, 1), k01, 1e-9 * std::fabs(k01) + 1e-9);
  const double u[3] = {r.dx, r.dy, r.thet};
  const double F[3] = {-H, V, M};
  for (int i = 0; i < 3; ++i) {
    double row = 0;
    for (int j = 0; j < 3; ++j) row += r.Ann(i, j) * u[j];
    EXPECT_NEAR(row, F[i], 1e-6 * (std::fabs(F[i]) + 1)) << i;
  }
  for (int k = 0; k <= 40; ++k) {
    const double s = Lf * k / 40;
    const double delta = FaceDisplacement(r, a, s);
    const double slack = 1e-12 * Lf;
    const bool inContact = r.l2 > 0 && s >= r.l1 - slack && s <= r.l1 + r.l2 + slack;
    if (inContact) {
      EXPECT_GE(delta, -1e-9) << "s " << s;
    } else {
      EXPECT_LE(delta, 1e-9) << "s " << s;
    }
  }
  EXPECT_GE(r.qtu, 0.0);
  EXPECT_GE(r.qtl, 0.0);
  EXPECT_GE(r.Qt, 0.0);
  const double shear = r.Ks * r.Breadth * r.dx;
  EXPECT_NEAR(shear + std::cos(a) * r.Qt, -H, 0.001 * std::fabs(H) + 1e-9);
  EXPECT_NEAR(r.Qh, shear, 0.001 * std::fabs(H) + 1e-9);
  if (r.dy >= 0 && r.dy + r.Breadth * r.thet >= 0) {
    EXPECT_NEAR(r.Qv + std::sin(a) * r.Qt, V, 0.001 * V);
  }
}

}  // namespace norva::test
