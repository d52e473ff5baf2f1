#include "document/cut_face.h"

#include <algorithm>

#include "document/document.h"
#include "document/numeric.h"

namespace norva {

double CutFace::DistanceFrom(const DPoint& p) const {
  const double dist = std::max(0.0, OffsetFrom(p));
  return CutFaceApart(dist) ? dist : 0.0;
}

CutFace CutFaceOf(const CDocument& doc, const KutaiOutline& outline) {
  using enum OutlineRole;
  const WallKind w = doc.Wall();
  const DPoint heel = outline.At(kHeel);
  // The back line down to the heel's level: where a single wall's pressure
  // face starts; a mixed wall's lower wall has its own back down to the heel.
  const DPoint line{InterpolateX(outline.At(kBackLineFoot), outline.At(kCrestBack), heel.Y),
                    heel.Y};
  CutFace c;
  // Masonry on a foundation of its own takes ｄ from its back line, not from
  // the back of the footing.
  c.from = StandsOnBlockFooting(w) ? line : heel;
  c.start = IsMixed(w) ? heel : line;
  c.d = doc.KiriD;
  c.n = doc.KiriN;
  return c;
}

CutFace CutFaceOf(const CDocument& doc) { return CutFaceOf(doc, MakeKutaiOutline(doc, 0)); }

}  // namespace norva
