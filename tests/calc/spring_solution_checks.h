#pragma once
// Checks that a result of the ground spring model is one sound solution.
#include <gtest/gtest.h>

#include <algorithm>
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
// along its contact and nowhere else, so no back spring pulls; the base bears
// where Kv (dy + x th) > 0 and the stored edge values are that line's, so no
// base spring pulls either. The reactions, integrated here on their own, balance
// the loads to 0.1 % in every contact case: with the base reaction q(x) and
// the face reaction qt(s) = Kt delta(s), whose normal force acts at the
// distance B sin a + s from the toe,
//   int q dx + sin a int qt ds = V,   Ks b dx + cos a int qt ds = -H,
//   int q x dx + int qt (B sin a + s) ds = M,
// b the width that bears; Qv = int q dx, Qh = Ks b dx and Qt = int qt ds.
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
  const double B = r.Breadth;
  EXPECT_NEAR(r.Qmax, std::max(0.0, r.Kv * r.dy), 1e-9 * std::fabs(r.Qmax) + 1e-9);
  EXPECT_NEAR(r.Qmin, std::max(0.0, r.Kv * (r.dy + B * r.thet)), 1e-9 * std::fabs(r.Qmin) + 1e-9);
  // Midpoint sums over 20000 strips: the reactions are linear but for one kink.
  constexpr int kStrips = 20000;
  double qv = 0, qvx = 0;
  for (int k = 0; k < kStrips; ++k) {
    const double x = B * (k + 0.5) / kStrips, dxs = B / kStrips;
    const double q = std::max(0.0, r.Kv * (r.dy + x * r.thet));
    qv += q * dxs;
    qvx += q * x * dxs;
  }
  // The line dy + x th is above 0 from the toe up to -dy/th (th < 0), from
  // there up to the heel (th > 0), or everywhere (th = 0, dy > 0).
  double bearing = r.dy > 0 ? B : 0.0;
  if (r.thet != 0) {
    const double x0 = std::min(std::max(-r.dy / r.thet, 0.0), B);
    bearing = r.thet < 0 ? x0 : B - x0;
  }
  double qt = 0, qts = 0;
  if (r.l2 > 0) {
    for (int k = 0; k < kStrips; ++k) {
      const double s = r.l1 + r.l2 * (k + 0.5) / kStrips, ds = r.l2 / kStrips;
      const double q = r.Kt * std::max(0.0, FaceDisplacement(r, a, s));
      qt += q * ds;
      qts += q * (B * std::sin(a) + s) * ds;
    }
  }
  const double tolV = 0.001 * std::fabs(V) + 1e-9, tolH = 0.001 * std::fabs(H) + 1e-9;
  const double tolM = 0.001 * std::fabs(M) + 1e-6 * std::fabs(V) * B + 1e-9;
  EXPECT_NEAR(r.Qv, qv, tolV);
  EXPECT_NEAR(r.Qt, qt, 0.001 * qt + 1e-9);
  EXPECT_NEAR(qv + std::sin(a) * qt, V, tolV);
  const double shear = r.Ks * bearing * r.dx;
  EXPECT_NEAR(shear + std::cos(a) * qt, -H, tolH);
  EXPECT_NEAR(r.Qh, shear, tolH);
  EXPECT_NEAR(qvx + qts, M, tolM);
}

}  // namespace norva::test
