#include "document/cut_face.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "document/document.h"
#include "document/nulls.h"
#include "document/numeric.h"

namespace norva {

double CutFace::DistanceFrom(const DPoint& p) const {
  const double dist = std::max(0.0, OffsetFrom(p));
  return CutFaceApart(dist) ? dist : 0.0;
}

CutFace CutFaceOf(const CDocument& doc, const KutaiOutline& outline) {
  using enum OutlineRole;
  const DPoint heel = outline.At(kHeel);
  CutFace c;
  c.from = heel;
  // The back line down to the heel's level: where a single wall's pressure
  // face starts; a mixed wall's lower wall has its own back down to the heel.
  c.start =
      IsMixed(doc.Wall())
          ? heel
          : DPoint{InterpolateX(outline.At(kBackLineFoot), outline.At(kCrestBack), heel.Y), heel.Y};
  c.d = doc.KiriD;
  c.n = doc.KiriN;
  return c;
}

CutFace CutFaceOf(const CDocument& doc) { return CutFaceOf(doc, MakeKutaiOutline(doc, 0)); }

bool PressureFaceStartsAtHeel(const CDocument& doc, const KutaiOutline& outline, const DPoint& p) {
  return !IsMixed(doc.Wall()) && std::fabs(p.X - CutFaceOf(doc, outline).from.X) < 0.0005;
}

bool WedgesTakeCutFace(const CDocument& doc) {
  return doc.Back() == BackGround::kCut &&
         (doc.EpMethod() != EarthPressureMethod::kCoulomb || IsMixed(doc.Wall()));
}

std::optional<CutFaceClearance> CutFaceClearanceOf(const CDocument& doc,
                                                   const KutaiOutline& outline) {
  if (IsNullValue(doc.KiriN) || !std::isfinite(doc.KiriN) || !(doc.KiriN >= 0)) return std::nullopt;
  const DPoint heel = outline.At(OutlineRole::kHeel);
  int16_t count = 0, top = 0;
  std::vector<DPoint> pts(kKutaiPointCount);
  try {
    // The whole wall's faces, a mixed wall's lower wall's included.
    MakeUraOutline(doc, heel.Y, outline.points, count, pts, top, 1);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::optional<CutFaceClearance> c;
  std::vector<double> above;
  for (int k = 0; k <= top && k < count; ++k) {
    const DPoint& q = pts[static_cast<size_t>(k)];
    // A ground below the heel's level leaves no face there to clear.
    if (q.Y < heel.Y) continue;
    const double least = q.X - heel.X - (q.Y - heel.Y) * doc.KiriN;
    if (k > 0) above.push_back(least);
    if (!c || least > c->least + 1e-12) c = CutFaceClearance{least, q, heel, {}};
  }
  if (c) c->above = std::move(above);
  return c;
}

double CutFaceClearOfCorners(const CutFaceClearance& c, double from) {
  double d = std::ceil(from * 1000 - 1e-6) / 1000;
  // A face through the corner or in front of it (by what the input check
  // lets by) leaves the wedge its planes.
  auto grazes = [&](double through) {
    const double behind = d - through;
    return behind > 1e-6 && behind < kCutFaceGraze;
  };
  // A step of 0.001 passes beyond the graze of one corner; a few corners
  // close together take a few.
  for (size_t k = 0; k <= c.above.size(); ++k) {
    if (std::none_of(c.above.begin(), c.above.end(), grazes)) break;
    d += 0.001;
  }
  return std::round(d * 1000) / 1000;
}

}  // namespace norva
