// The wedges on a cut face: apart from the heel, the wedges of two blocks on
// the planes from the horizontal up to the one to the cut face's top; at the
// heel, the larger of the plane along the cut face and the two blocks'
// limit; and nearer than the face through the heel meets the ground, the
// thrust of that face carried into the cut face's distance.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "calc/earth_pressure/wedge_driver.h"
#include "document/cut_face.h"
#include "document/numeric.h"

namespace norva {

namespace {

// The plane along a cut face through the heel: one trial along it, kept also
// when it forms none, so that its case can tell why (its force is then no
// result). ok: whether it formed; why: the reason where it did not.
std::shared_ptr<CKusabiRes> PlaneAlongCutFaceAtHeel(WedgeDriver& dv, CKusabiRes& w, bool& ok,
                                                    std::string& why) {
  std::shared_ptr<CKusabiRes> k = SingleWedge(dv, w, w.fTheta);
  ok = k != nullptr;
  if (ok) return k;
  why = NoWedgeReason({&w});
  return Kept(w);
}

// At a cut face through the heel the wedge on it is the larger of the single
// plane along it and the wedge of two parts as the cut face nears the heel:
// its slip line from the heel shrinks to nothing at its angle, and the soil
// above the cut face slides on it. Just beyond the heel the wedges of two
// parts tend to that limit where their blocks stand; partsSearch is their
// search (CutFaceSearches::heelParts). A tie keeps the plane along the cut face.
// keep: a wedge of the case, whose two parts' search keeps its trial file
// under suffix and takes the earlier wedge's fixed angle; else neither (the
// face through the heel worked beside the case's own, CarryHeel).
CutWedge LargerWedgeAtHeel(WedgeDriver& dv, CKusabiRes& w, const KusabiSearch& partsSearch,
                           const std::shared_ptr<CKusabiRes>& old, const std::string& suffix,
                           std::shared_ptr<CKusabiRes>& out, bool keep = true) {
  CutWedge c;
  CKusabiRes along;
  along.Copy(w);
  bool okAlong = false;
  std::string whyAlong;
  const std::shared_ptr<CKusabiRes> kAlong = PlaneAlongCutFaceAtHeel(dv, along, okAlong, whyAlong);
  w.twoPartsAtHeel = true;
  KusabiSearch search = partsSearch;
  const std::shared_ptr<CKusabiRes> earlier = keep ? old : nullptr;
  const bool okParts = RunWedge(dv, w, earlier, search);
  const std::shared_ptr<CKusabiRes> kParts = keep ? dv.Store(w, suffix, old, search) : Kept(w);
  w.twoPartsAtHeel = false;
  const bool parts = okParts && (!okAlong || !GreaterEqTol(kAlong->fPa, kParts->fPa));
  out = parts ? kParts : kAlong;
  c.other = parts ? kAlong : kParts;
  c.ok = okAlong || okParts;
  if (!c.ok) c.why = whyAlong;
  return c;
}

}  // namespace

CutFaceSearches CutFaceSearchesOf(int n, const DPoint* pts, const CKusabiRes& w) {
  CutFaceSearches s;
  s.atHeel = !(w.fDist > 0);
  const double thetaDeg = w.fTheta * kCalcRadToDeg;
  s.heelParts = {.upper = thetaDeg, .lower = 0, .flattest = 0};
  s.backfill = {.lower = thetaDeg};
  if (s.atHeel) {
    s.throughHeel = true;
    return s;
  }
  if (const std::optional<CutFaceTop> top = KusabiCutFaceTop(n, pts, w)) {
    s.apart = KusabiSearch{.upper = top->omega, .lower = 0, .flattest = 0};
    s.apart->alongCutFace = std::pair{DPoint{pts[0].X + w.fDist, pts[0].Y}, top->at};
    s.backfill.lower = top->omega;
  }
  CKusabiRes heel;
  heel.fTheta = w.fTheta;
  heel.fDist = 0;
  if (const std::optional<CutFaceTop> top = KusabiCutFaceTop(n, pts, heel)) {
    s.heelFaceTopDistance = top->at.X - pts[0].X;
    s.throughHeel = w.fDist < *s.heelFaceTopDistance;
  }
  return s;
}

CutWedge CutFaceWedge(WedgeDriver& dv, CKusabiRes& w, const CutFaceSearches& s,
                      const std::shared_ptr<CKusabiRes>& old, const std::string& suffix,
                      std::shared_ptr<CKusabiRes>& out) {
  CutWedge c;
  if (s.atHeel) {
    c = LargerWedgeAtHeel(dv, w, s.heelParts, old, suffix, out);
  } else if (!s.apart) {
    // Every plane flatter than the cut face meets it below the ground; an
    // earlier record must not stand for it.
    out = nullptr;
    c.why = kEpReasonCutFaceNoTop;
  } else {
    KusabiSearch search = *s.apart;
    c.ok = RunWedge(dv, w, old, search);
    out = dv.Store(w, suffix, old, search);
    c.why = NoWedgeReason({out.get()});
  }
  return c;
}

namespace {

// The decimals d of a carry prints with (HeelCarry::dDecimals): the blend
// at d rounded to them gives its Pa within 0.004.
int CarryDistanceDecimals(const HeelCarry& c) {
  for (int k = 3; k < 8; ++k) {
    const double scale = std::pow(10.0, k);
    const double d = std::round(c.d * scale) / scale;
    if (d >= c.faceTopDistance || d < 0) continue;
    if (std::fabs(OogataBlend(c.PaHeel, c.PaWedges, d, c.faceTopDistance) - c.Pa) < 0.004) return k;
  }
  return 8;
}

// A cut face apart from the start p0 of the pressure face (w's, whose
// searches s are): the wedges at its distance d give wedgesPa, the larger
// of the two, and with the face through p0 the larger of the two wedges on
// it gives P_A0. Nearer than where the face through p0 meets the ground, t
// behind p0 (the width of the soil that rests on that face there; moved
// back that far, the face has none of that soil on it), the thrust runs
// from P_A0 at d = 0 down to the wedges' own along the large-block
// guideline's blend, t taken for its d1,
//   P_A = √(1 − ((d − t)/t)²)·(P_A1 − P_A0) + P_A0   (P_A1 = wedgesPa),
// so that it never steps as d leaves 0 (the soil resting on a weak face
// through p0 rests on it still a little behind, where the wedges of two
// blocks whose lower block is a sliver cannot stand) and is never less than
// the wedges'. Empty where the blend does not lift wedgesPa. The two parts'
// search at p0 keeps its trial file under suffix where the carry is kept;
// it leaves the case's flags alone: a pole among its planes only leaves the
// carry out.
std::optional<HeelCarry> CarryHeel(WedgeDriver& dv, const CKusabiRes& w, const CutFaceSearches& s,
                                   double wedgesPa, const std::string& suffix) {
  if (s.atHeel || !s.throughHeel) return std::nullopt;
  CKusabiRes h;
  h.Copy(w);
  h.TempFile.clear();
  h.fDist = 0;
  HeelCarry c;
  c.d = w.fDist;
  c.faceTopDistance = *s.heelFaceTopDistance;
  WedgeDriver at = dv;
  at.files.clear();
  std::shared_ptr<CKusabiRes> heel;
  const CutWedge hw = LargerWedgeAtHeel(at, h, s.heelParts, nullptr, suffix, heel);
  if (!hw.ok || !at.pole.empty() || at.invalid) return std::nullopt;
  c.PaHeel = KusabiAdoptedPa(heel->fPa);
  c.PaWedges = wedgesPa;
  if (!(c.PaHeel > wedgesPa)) return std::nullopt;
  c.Pa = OogataBlend(c.PaHeel, wedgesPa, c.d, c.faceTopDistance);
  c.dDecimals = CarryDistanceDecimals(c);
  c.startAtHeel = PressureFaceStartsAtHeel(dv.doc, dv.wall, dv.pts[0]);
  c.heel = heel;
  c.heelOther = hw.other;
  // A search that formed no wedge has no table to keep.
  for (KusabiTrialFile& file : at.files) {
    if (!KusabiNoForce(*file.wedge)) dv.files.push_back(std::move(file));
  }
  return c;
}

}  // namespace

void CarryInto(WedgeDriver& dv, const CKusabiRes& cutRecord, const CutFaceSearches& s,
               const std::string& suffix, double& Pa, std::optional<HeelCarry>& carry) {
  carry = CarryHeel(dv, cutRecord, s, Pa, suffix);
  if (carry) Pa = carry->Pa;
}

}  // namespace norva
