// Trial-wedge drivers: the embankment's wedge, the cut's pair (the wedge on
// the cut face and the backfill's own), and the mixed wall's upper and lower
// walls.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/earth_pressure/wedge_bounds.h"
#include "calc/earth_pressure/wedge_driver.h"
#include "document/back_face.h"
#include "document/cut_face.h"
#include "document/document.h"
#include "document/numeric.h"

namespace norva {

EpDriverResult CalcKusabiMori(const CDocument& doc, const EpDriverInput& in,
                              std::shared_ptr<CKusabiRes>& holder) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  // A case without an earth pressure keeps no wedge of an earlier calculation.
  CKusabiRes w;
  if (ValidOutline(pts, n, iTop) && !FaceLoaded(pts, iTop)) {
    holder = nullptr;
    return {StabStatus::Fail(kEpReasonNoLoadedFace)};
  }
  if (!ValidOutline(pts, n, iTop) || !BaseRecord(doc, in, w)) {
    holder = nullptr;
    return {StabStatus::Fail(kEpReasonFlatBackFace)};
  }
  WedgeDriver dv(doc, in);
  const std::shared_ptr<CKusabiRes> old = holder;
  KusabiSearch search =
      MechanismSearchesOf(doc, EpMechanism::kWedgeEmbankment, in.wall, dv.n, pts)->backfill;
  const bool ok = RunWedge(dv, w, old, search);
  holder = dv.Store(w, "", old, search);
  EpDriverResult r;
  PointOfAction(pts, iTop, w.fAlpha, r);
  if (ok) r.Pa = KusabiAdoptedPa(w.fPa);
  r.status = dv.Done(ok, NoWedgeReason({holder.get()}));
  r.trials = std::move(dv.files);
  return r;
}

EpDriverResult CalcKusabiKiri(const CDocument& doc, const EpDriverInput& in, KusabiPair& K) {
  const KutaiOutline& wall = in.wall;
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  CKusabiRes w;
  if (ValidOutline(pts, n, iTop) && !FaceLoaded(pts, iTop))
    return {NoWedges(K, kEpReasonNoLoadedFace)};
  if (!ValidOutline(pts, n, iTop) || !BaseRecord(doc, in, w))
    return {NoWedges(K, kEpReasonFlatBackFace)};
  WedgeDriver dv(doc, in);
  const KusabiPair old = K;
  const double alpha = w.fAlpha;
  SetCutFace(doc, w, CutFaceOf(doc, wall).DistanceFrom(pts[0]));
  const bool apart = CutFaceApart(w.fDist);
  // The wedges on the cut face are of two parts wherever it lies.
  if (KiriDltMissing(dv)) return {NoWedges(K, kEpReasonKiriDlt)};
  const MechanismSearches s = *MechanismSearchesOf(doc, EpMechanism::kWedgeCut, wall, dv.n, pts);
  CKusabiRes cutRecord;
  cutRecord.Copy(w);
  const CutWedge cut = CutFaceWedge(dv, w, *s.cut, old[0], "0", K[0]);

  // Wedge inside the backfill, on the planes steeper than the one to the cut
  // face's top: they leave the ground before they reach the cut face, so
  // they are admissible under either method, and the larger wedge governs.
  ClearCutFace(w);
  KusabiSearch search = s.backfill;
  const bool ok1 = RunWedge(dv, w, old[1], search);
  K[1] = dv.Store(w, "1", old[1], search);

  EpDriverResult r;
  PointOfAction(pts, iTop, alpha, r);
  r.cutFaceApart = apart;
  r.heelOther = cut.other;
  std::string why = cut.why;
  const bool ok = ChooseWedge(cut.ok, K[0], ok1, K[1], r.Pa, r.backfill);
  if (!ok) why = NoWedgeReason({K[1].get(), K[0].get()});
  if (ok && apart) CarryInto(dv, cutRecord, *s.cut, "2", r.Pa, r.carry);
  r.status = dv.Done(ok, why);
  r.trials = std::move(dv.files);
  return r;
}

std::optional<MechanismSearches> MechanismSearchesOf(const CDocument& doc, EpMechanism mechanism,
                                                     const KutaiOutline& wall, int n,
                                                     const std::vector<DPoint>& pts) {
  switch (mechanism) {
    case EpMechanism::kCoulomb:
      return std::nullopt;
    case EpMechanism::kWedgeEmbankment:
      return MechanismSearches{};
    case EpMechanism::kWedgeLargeBlock:
      return MechanismSearches{.planeAtCutFaceAngle = CutFaceAngle(doc)};
    case EpMechanism::kWedgeCut:
      break;
  }
  CKusabiRes w;
  SetCutFace(doc, w, CutFaceOf(doc, wall).DistanceFrom(pts[0]));
  const CutFaceSearches cut = CutFaceSearchesOf(n, pts.data(), w);
  return MechanismSearches{.backfill = cut.backfill, .cut = cut};
}

int64_t WedgeMechanismWork(const CDocument& doc, EpMechanism mechanism, const EpDriverInput& in) {
  const std::vector<DPoint>& pts = in.pts;
  CKusabiRes base;
  if (!ValidOutline(pts, in.count, in.n) || !FaceLoaded(pts, in.n) || !BaseRecord(doc, in, base))
    return 0;
  const int n = std::min<int>(in.count, static_cast<int>(pts.size()));
  const std::optional<MechanismSearches> s = MechanismSearchesOf(doc, mechanism, in.wall, n, pts);
  if (!s) return 0;
  auto search = [](double rows) {
    return static_cast<int64_t>(std::max(0.0, rows) + 1 + 43) * kBoundTrialWork;
  };
  // The wedge on the cut face apart from the heel (sixty rows along it),
  // the two wedges through the heel (the two blocks' limit and the plane
  // along the face) at the heel and where the thrust may be carried, the
  // large-block blend's plane at the cut face's angle, and the backfill's
  // own.
  int64_t work = 0;
  if (s->cut) {
    const CutFaceSearches& cut = *s->cut;
    if (!cut.atHeel) work += search(60);
    if (cut.throughHeel)
      work += search(cut.heelParts.upper - cut.heelParts.lower) + kBoundTrialWork;
  }
  if (s->planeAtCutFaceAngle) work += kBoundTrialWork;
  const KusabiBracket backfill = KusabiBracketOf(s->backfill, base.fAlpha, base.fFai, base.fKh);
  return work + search(backfill.upper - backfill.lower);
}

EpDriverResult CalcWedgeMechanism(const CDocument& doc, EpMechanism mechanism,
                                  const EpDriverInput& in, KusabiPair& K) {
  switch (mechanism) {
    case EpMechanism::kWedgeEmbankment: {
      EpDriverResult e = CalcKusabiMori(doc, in, K[0]);
      K[1] = nullptr;
      return e;
    }
    case EpMechanism::kWedgeLargeBlock:
      return CalcKusabiOogata(doc, in, K);
    case EpMechanism::kWedgeCut:
    case EpMechanism::kCoulomb:
      break;
  }
  return CalcKusabiKiri(doc, in, K);
}

namespace {

// The wedges of a part: whether one was found and the resultant Pa taken
// (0 without one), or why none was.
struct WedgeOutcome {
  bool ok = false;
  double Pa = 0;
  std::string why = kEpReasonNoWedge;
  bool backfill = false;                    // the backfill's own wedge gave Pa
  std::shared_ptr<CKusabiRes> heelOther{};  // CutWedge::other
  std::optional<HeelCarry> carry{};         // CarryHeel
};

// Backfill wedge of a mixed-wall part, on the planes steeper than the one to
// the cut face's top, and the larger of it and the cut-face wedge K[0] (w
// still holds the cut face, whose searches s are), with the carry of the
// face through the heel.
WedgeOutcome MxwBackfillWedge(WedgeDriver& dv, CKusabiRes& w,
                              const std::shared_ptr<CKusabiRes>& old, const std::string& suffix,
                              const CutFaceSearches& s, const CutWedge& cut, KusabiPair& K) {
  const CDocument& doc = dv.doc;
  CKusabiRes cutRecord;
  cutRecord.Copy(w);
  cutRecord.TempFile.clear();
  w.fFai = doc.Fai * kCalcDegToRad;
  w.fDelta = doc.delt(dv.state) * kCalcDegToRad;
  w.fC = doc.C(dv.state);
  ClearCutFace(w);
  KusabiSearch search = s.backfill;
  const bool ok1 = RunWedge(dv, w, old, search);
  K[1] = dv.Store(w, suffix, old, search);
  WedgeOutcome o;
  o.ok = ChooseWedge(cut.ok, K[0], ok1, K[1], o.Pa, o.backfill);
  if (!o.ok) o.why = NoWedgeReason({K[1].get(), K[0].get()});
  o.heelOther = cut.other;
  // The heel's two parts keep their trials beside the part's two wedges.
  const std::string heelSuffix = suffix.substr(0, suffix.size() - 1) + "2";
  if (o.ok && CutFaceApart(cutRecord.fDist)) CarryInto(dv, cutRecord, s, heelSuffix, o.Pa, o.carry);
  return o;
}

// Either part of a mixed wall behind an embankment: the backfill wedge alone.
WedgeOutcome MxwEmbankmentWedge(WedgeDriver& dv, CKusabiRes& w,
                                const std::shared_ptr<CKusabiRes>& old, const std::string& suffix,
                                std::shared_ptr<CKusabiRes>& out) {
  ClearCutFace(w);
  KusabiSearch search;
  const bool ok = RunWedge(dv, w, old, search);
  out = dv.Store(w, suffix, old, search);
  return {ok, ok ? KusabiAdoptedPa(w.fPa) : 0, NoWedgeReason({out.get()})};
}

// Either part of a mixed wall: the cut face, its foot measured from the heel.
// False when the interface friction angle its wedges of two parts need is
// unset.
bool MxwCutFace(const WedgeDriver& dv, const CDocument& doc, const KutaiOutline& wall,
                const DPoint& p0, CKusabiRes& w) {
  SetCutFace(doc, w, CutFaceOf(doc, wall).DistanceFrom(p0));
  return !KiriDltMissing(dv);
}

// The upper wall of a mixed wall; embankment: its back ground taken as an
// embankment whatever the document's.
EpDriverResult MxwUpper(const CDocument& doc, const EpDriverInput& in, bool embankment,
                        KusabiPair& K) {
  const KutaiOutline& wall = in.wall;
  const std::vector<DPoint>& pts = in.pts;
  const int16_t count = in.count, n = in.n, state = in.state;
  const int32_t cas = in.cas;
  const double wl = in.wl;
  double Pa = 0, x = 0, y = 0;
  if (n < 1 || n >= count || static_cast<size_t>(count) > pts.size())
    return {NoWedges(K, kEpReasonFlatBackFace)};
  const double dy = pts[n].Y - pts[n - 1].Y;
  if (!(dy > kEpFaceTol)) return {NoWedges(K, kEpReasonNoLoadedFace)};
  WedgeDriver dv(doc, in);
  const KusabiPair old = K;
  CKusabiRes w;
  CaseRecord(doc, cas, state, wl, pts[n].X, w);
  w.fAlpha = *FaceAlpha(pts[n - 1], pts[n]);
  const double alpha = w.fAlpha;
  const DPoint p0 = pts[0];
  WedgeOutcome o;
  std::optional<bool> apart;
  if (embankment || doc.Back() == BackGround::kEmbankment) {
    o = MxwEmbankmentWedge(dv, w, old[0], "0", K[0]);
  } else {
    if (!MxwCutFace(dv, doc, wall, p0, w)) return {NoWedges(K, kEpReasonKiriDlt)};
    apart = CutFaceApart(w.fDist);
    const CutFaceSearches s = CutFaceSearchesOf(dv.n, pts.data(), w);
    const CutWedge cut = CutFaceWedge(dv, w, s, old[0], "00", K[0]);
    o = MxwBackfillWedge(dv, w, old[1], "01", s, cut, K);
  }
  const bool ok = o.ok;
  Pa = o.Pa;
  y = pts[n - 1].Y + dy / 3;
  x = pts[n - 1].X + (dy / 3) * std::tan(-alpha);
  if (!ok) Pa = 0;
  return {.status = dv.Done(ok, o.why),
          .Pa = Pa,
          .x = x,
          .y = y,
          .H = dy,
          .x0 = pts[n - 1].X,
          .y0 = pts[n - 1].Y,
          .cutFaceApart = apart,
          .backfill = o.backfill,
          .heelOther = o.heelOther,
          .carry = o.carry,
          .trials = std::move(dv.files)};
}

}  // namespace

EpDriverResult CalcKusabiMxwUpper(const CDocument& doc, const EpDriverInput& in, KusabiPair& K) {
  return MxwUpper(doc, in, false, K);
}

EpDriverResult CalcEmbankmentWedge(const CDocument& doc, const EpDriverInput& in, bool upper,
                                   KusabiPair& K) {
  if (upper) return MxwUpper(doc, in, true, K);
  K[1] = nullptr;
  return CalcKusabiMori(doc, in, K[0]);
}

double MxwLowerThrustHeight(double h1, double h2) {
  const double den = h1 + 2 * h2;
  return den != 0 ? (3 * h2 + h1) * (h1 / 3) / den : 0.0;
}

EpDriverResult CalcKusabiMxwLower(const CDocument& doc, const EpDriverInput& in, KusabiPair& K) {
  const KutaiOutline& wall = in.wall;
  const std::vector<DPoint>& pts = in.pts;
  const int16_t count = in.count, n = in.n, state = in.state;
  const int32_t cas = in.cas;
  const double wl = in.wl, alphaU = in.alphaURad, PaU = in.PaU;
  double Pa = 0, x = 0, y = 0;
  if (n < 1 || n >= count || static_cast<size_t>(count) > pts.size())
    return {NoWedges(K, kEpReasonFlatBackFace)};
  const DPoint top = wall.At(OutlineRole::kLowerWallBackTop);
  const DPoint heel = wall.At(OutlineRole::kHeel);
  const std::optional<double> alpha = FaceAlpha(heel, top);
  if (!alpha) return {NoWedges(K, kEpReasonFlatBackFace)};
  // The ground may start on the lower wall's own back (below its top).
  const MxwLowerFace face = MxwLowerFaceOf(wall, pts[0].Y, pts[n].Y);
  if (!(face.h1 > kEpFaceTol)) return {NoWedges(K, kEpReasonNoLoadedFace)};
  WedgeDriver dv(doc, in);
  dv.lowerWall = true;
  // The back runs up the lower wall, across its top and up the upper wall:
  // a slip plane steeper than the line to any of those points cuts a wall.
  dv.steepest = KusabiSteepestOmega(pts, n);
  const KusabiPair old = K;
  CKusabiRes w;
  CaseRecord(doc, cas, state, wl, pts[n].X, w);
  w.fAlpha = *alpha;
  w.nMix = 1;
  w.fAlphaU = alphaU;
  w.fPaU = PaU;
  const DPoint p0 = pts[0];
  WedgeOutcome o;
  std::optional<bool> apart;
  if (doc.Back() == BackGround::kEmbankment) {
    o = MxwEmbankmentWedge(dv, w, old[0], "1", K[0]);
  } else {
    if (!MxwCutFace(dv, doc, wall, p0, w)) return {NoWedges(K, kEpReasonKiriDlt)};
    apart = CutFaceApart(w.fDist);
    const CutFaceSearches s = CutFaceSearchesOf(dv.n, pts.data(), w);
    const CutWedge cut = CutFaceWedge(dv, w, s, old[0], "10", K[0]);
    o = MxwBackfillWedge(dv, w, old[1], "11", s, cut, K);
  }
  const bool ok = o.ok;
  Pa = o.Pa;
  y = p0.Y + MxwLowerThrustHeight(face.h1, face.h2);
  x = InterpolateX(p0, top, y);
  if (!ok) Pa = 0;
  return {.status = dv.Done(ok, o.why),
          .Pa = Pa,
          .x = x,
          .y = y,
          .h1 = face.h1,
          .h2 = face.h2,
          .H = face.h1,
          .x0 = p0.X,
          .y0 = p0.Y,
          .cutFaceApart = apart,
          .backfill = o.backfill,
          .heelOther = o.heelOther,
          .carry = o.carry,
          .trials = std::move(dv.files)};
}

}  // namespace norva
