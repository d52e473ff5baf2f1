/*
 * Computes a cross-section polygon's area and first moments by summing the signed triangle from
 * the origin to each edge of the closed polygon. The centroid, the weight and the two stability
 * moments are all derived from these sums on every call. ForEachEdge walks only the smaller of
 * nPoint and the stored point count, then closes back to the first point.
 */
#include "document/weight.h"

#include "document/numeric.h"

namespace norva {

void CWeight::SetKh(double v) { kh_ = MaxOf(0.0, {v}); }

void CWeight::SetnPoint(int32_t v) {
  n_ = v;
  // A count below 1 stores n_ but keeps the points; ForEachEdge then walks nothing.
  if (v >= 1) pts_.resize(static_cast<size_t>(v));
}

double CWeight::X(int32_t i) const { return InRange(i) ? pts_[i].X : 0.0; }
double CWeight::Y(int32_t i) const { return InRange(i) ? pts_[i].Y : 0.0; }
void CWeight::SetX(int32_t i, double v) {
  if (InRange(i)) pts_[i].X = v;
}
void CWeight::SetY(int32_t i, double v) {
  if (InRange(i)) pts_[i].Y = v;
}

template <class F>
void CWeight::ForEachEdge(F f) const {
  const int32_t n = n_ < static_cast<int32_t>(pts_.size()) ? n_ : static_cast<int32_t>(pts_.size());
  if (n <= 0) return;
  for (int32_t i = 1; i < n; ++i) {
    f(pts_[i - 1].X, pts_[i - 1].Y, pts_[i].X, pts_[i].Y, false);
  }
  const DPoint& last = pts_[n - 1];
  const DPoint& first = pts_[0];
  // A polygon saved with its last point on its first gets no extra zero-length closing edge.
  if (last.X != first.X || last.Y != first.Y) f(last.X, last.Y, first.X, first.Y, true);
}

EdgeMoments EdgeMomentsOf(double x0, double y0, double x1, double y1) {
  const double third = 1.0 / 3.0;
  return {0.5 * (y0 * x1 - y1 * x0),
          0.5 * ((x1 - x0) * (y0 * y0 + (2.0 * y0 + y1) * (y1 - y0) * third)),
          -0.5 * ((y1 - y0) * (x0 * x0 + (2.0 * x0 + x1) * (x1 - x0) * third))};
}

// Halving each term is exact, so these sums equal half the sums of the
// undivided terms bit for bit.
double CWeight::A() const {
  double s = 0.0;
  ForEachEdge([&](double x0, double y0, double x1, double y1, bool) {
    s += EdgeMomentsOf(x0, y0, x1, y1).A;
  });
  return s;
}

double CWeight::Gx() const {
  double s = 0.0;
  ForEachEdge([&](double x0, double y0, double x1, double y1, bool) {
    s += EdgeMomentsOf(x0, y0, x1, y1).Gx;
  });
  return s;
}

double CWeight::Gy() const {
  double s = 0.0;
  ForEachEdge([&](double x0, double y0, double x1, double y1, bool closing) {
    // Only Gy skips an inner edge whose ends agree within tolerance in both X and Y; the closing
    // edge is always summed.
    if (!closing && !NotEqualTol(x0, x1) && !NotEqualTol(y0, y1)) return;
    s += EdgeMomentsOf(x0, y0, x1, y1).Gy;
  });
  return s;
}

double CWeight::Xc() const {
  const double a = A();
  // A zero area gives a centroid of 0 instead of dividing by it.
  return a != 0.0 ? Gy() / a : 0.0;
}

double CWeight::Yc() const {
  const double a = A();
  return a != 0.0 ? Gx() / a : 0.0;
}

double CWeight::w() const { return A() * gam_; }
double CWeight::VX() const { return Xc() * w(); }
double CWeight::HY() const { return w() * kh_ * Yc(); }

}  // namespace norva
