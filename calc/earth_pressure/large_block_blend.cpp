// The large-block guideline's blend of two wedges: the embankment wedge,
// the natural ground ignored, and the wedge at the heel along the cut face,
// blended over the cut face's distance d up to d1.
#include <cmath>
#include <string>
#include <vector>

#include "calc/earth_pressure/wedge_driver.h"
#include "document/cut_face.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/numeric.h"
#include "document/printed_relation.h"
#include "document/report_format.h"

namespace norva {

bool OogataBlends(double d, double d1) { return d1 != 0 && d < d1; }

bool OogataTakesPa1(double Pa0, double Pa1, double d, double d1) {
  if (d1 == 0) return Pa1 > Pa0;
  return !OogataBlends(d, d1);
}

namespace {

// The least ｄ on the box's 0.001 grid whose face stands d1 or more behind
// p0 as the blend measures it (CutFace::DistanceFrom): there it takes the
// embankment wedge alone. d grows with ｄ one for one; the rounding of the
// sum may leave the grid's first value a hair short, and the next one then.
double LeastKiriDBeyond(const CutFace& cut, const DPoint& p0, double d1) {
  double v = std::ceil(cut.KiriDFor(p0, d1) * 1000 - 1e-6) / 1000;
  for (int k = 0; k < 3; ++k) {
    CutFace at = cut;
    at.d = v;
    if (!OogataBlends(at.DistanceFrom(p0), d1)) break;
    v = std::round(v * 1000 + 1) / 1000;
  }
  return v;
}

// Why a case whose blend needs the wedge at the heel, which formed none
// (w0 tells why), has no earth pressure, and the cut face's distance ｄ
// that lets the blend take the embankment wedge alone (its foot d1 or more
// behind the heel), where the box admits it. d and d1 print with as many
// decimals as show d the nearer.
std::string OogataNoHeelWedgeReason(const CDocument& doc, const KutaiOutline& wall,
                                    const DPoint& p0, const CKusabiRes& w0, double d, double d1) {
  const std::string why = NoWedgeReason({&w0});
  const std::string needed = "d = 0 とした場合の土圧が必要です。";
  const std::string pattern = DecimalPattern(DecimalsApart(d, d1, 3));
  auto metres = [&](double v) { return FormatPattern(v, pattern) + " m"; };
  // d is taken at the foot of the pressure face, which a block wall's
  // footing puts in front of the heel ｄ is measured from.
  const CutFace cut = CutFaceOf(doc, wall);
  const bool atHeel = PressureFaceStartsAtHeel(doc, wall, p0);
  return why + "地山が" + PressureFaceStartName(PressureFaceStartOf(atHeel)) +
         "から d = " + metres(d) + " にあり、地山の影響を無視できる距離 d1 = " + metres(d1) +
         " より近いため、" + needed + BlendHeelWedgeOffer(doc, LeastKiriDBeyond(cut, p0, d1));
}

}  // namespace

double OogataBlend(double Pa0, double Pa1, double d, double d1) {
  // Beyond d1 the natural ground no longer matters: the embankment wedge;
  // without a d1 the larger of the two.
  if (!OogataBlends(d, d1)) return OogataTakesPa1(Pa0, Pa1, d, d1) ? Pa1 : Pa0;
  const double r = (d - d1) / d1;
  return Pa0 + (Pa1 - Pa0) * std::sqrt(1 - r * r);
}

EpDriverResult CalcKusabiOogata(const CDocument& doc, const EpDriverInput& in, KusabiPair& K) {
  const KutaiOutline& wall = in.wall;
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  CKusabiRes base;
  if (ValidOutline(pts, n, iTop) && !FaceLoaded(pts, iTop))
    return {NoWedges(K, kEpReasonNoLoadedFace)};
  if (!ValidOutline(pts, n, iTop) || !BaseRecord(doc, in, base))
    return {NoWedges(K, kEpReasonFlatBackFace)};
  WedgeDriver dv(doc, in);
  const DPoint p0 = pts[0];
  EpDriverResult r;
  r.dist = CutFaceOf(doc, wall).DistanceFrom(p0);
  const MechanismSearches s =
      *MechanismSearchesOf(doc, EpMechanism::kWedgeLargeBlock, wall, dv.n, pts);

  // Embankment wedge (natural ground ignored).
  CKusabiRes w1;
  w1.Copy(base);
  KusabiSearch search = s.backfill;
  const bool ok1 = RunWedge(dv, w1, nullptr, search);
  K[0] = dv.Store(w1, "", nullptr, search);
  const double pa1 = K[0]->fPa;
  if (ok1) r.d1 = std::max(0.0, (K[0]->fCrossX - p0.X) - (K[0]->fCrossY - p0.Y) * doc.KiriN);

  // Wedge with the natural ground at the heel.
  CKusabiRes w0;
  w0.Copy(base);
  K[1] = SingleWedge(dv, w0, *s.planeAtCutFaceAngle);
  const bool ok0 = K[1] != nullptr;
  if (!ok1) {
    r.status = dv.Done(false, NoWedgeReason({K[0].get(), &w0}));
    r.trials = std::move(dv.files);
    return r;
  }
  // The blend needs the wedge at the heel only where the natural ground lies
  // nearer than d1; beyond, the embankment wedge alone gives the pressure,
  // and without a d1 the larger of the two that formed.
  if (!ok0 && OogataBlends(r.dist, r.d1)) {
    r.status = dv.Done(false, OogataNoHeelWedgeReason(doc, wall, p0, w0, r.dist, r.d1));
    r.trials = std::move(dv.files);
    return r;
  }

  // Neither wedge pulls: the blend runs between the pressures each puts on
  // the wall.
  const double Pa0 = KusabiAdoptedPa(w0.fPa), Pa1 = KusabiAdoptedPa(pa1);
  r.Pa = ok0 ? OogataBlend(Pa0, Pa1, r.dist, r.d1) : Pa1;
  r.blended = ok0 && OogataBlends(r.dist, r.d1);
  r.backfill = r.d1 == 0 && (!ok0 || OogataTakesPa1(Pa0, Pa1, r.dist, r.d1));
  PointOfAction(pts, iTop, base.fAlpha, r);
  r.status = dv.Done(true, kEpReasonNoWedge);
  r.trials = std::move(dv.files);
  return r;
}

}  // namespace norva
