#pragma once
// What the trial-wedge drivers and the bounds of their wedges share, inside
// calc/earth_pressure alone: the envelope of one driver's run (WedgeDriver),
// the wedge record of a case, one wedge worked (a single trial at the user's
// angle or the search), and the wedges on a cut face with the carry of the
// face through the heel (cut_face_wedges.cpp).
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"

namespace norva {

// What the drivers share: the document, the case, the outline, the trial
// files of the wedges stored and the outcome.
struct WedgeDriver {
  int16_t mode;
  const CDocument& doc;
  int32_t cas;
  int16_t state;
  const std::vector<DPoint>& pts;
  int n;  // points of pts in use
  KusabiSoil soil;
  bool keepTrials;         // false: the wedges own no trial file
  bool invalid = false;    // a two-part wedge needed the unset interface friction
  bool endless = false;    // a search's force grew without bound toward the ground
  bool lowerWall = false;  // the lower wall of a mixed wall: its face is α2
  std::string pole;        // why a search reached a pole of its force polygon
  // The steepest admissible slip angle (degrees) where the back has more
  // than one face; -1000: the search's own, 90 + α.
  double steepest = -1000;
  KusabiTrialFiles files;
  // The wall whose back ground pts is.
  const KutaiOutline& wall;

  WedgeDriver(const CDocument& d, const EpDriverInput& in);

  // One trial of w at its fOmega; w.cannotStand says whether its blocks
  // could not stand.
  int16_t Trial(CKusabiRes& w);
  // The slip-angle search of w (SearchOmega), noting what leaves the case
  // without a force.
  int16_t Search(CKusabiRes& w, KusabiSearch& search);
  // Stores W as a new holder, which owns no file until the run writes its
  // trial file: the file of the earlier wedge `old` for a user-fixed angle,
  // else the trials of the search. Without keepTrials there is none.
  std::shared_ptr<CKusabiRes> Store(const CKusabiRes& w, const std::string& suffix,
                                    const std::shared_ptr<CKusabiRes>& old, KusabiSearch& search);
  // A search without a largest force leaves the case without an earth
  // pressure, whichever wedge the method would have taken.
  StabStatus Done(bool ok, const std::string& reason) const;
};

// The wedge record of a case, back-face angle and cut face excepted: loads
// from x0, water, seismic angle and the backfill.
void CaseRecord(const CDocument& doc, int32_t cas, int16_t state, double wl, double x0,
                CKusabiRes& w);
// The common wedge record of the driver's input with the back-face angle of
// the segment in.n-1..in.n of its back ground and no cut face. False for a
// flat segment.
bool BaseRecord(const CDocument& doc, const EpDriverInput& in, CKusabiRes& w);
bool ValidOutline(const std::vector<DPoint>& pts, int16_t n, int16_t iTop);
// The ground starts above the heel: a face of no height, or of a negative
// one, has no wedge to weigh.
bool FaceLoaded(const std::vector<DPoint>& pts, int16_t iTop);
// The point a third of the face pts[0]..pts[iTop] up, on the back face at
// alpha, with that face.
void PointOfAction(const std::vector<DPoint>& pts, int16_t iTop, double alpha, EpDriverResult& r);
void SetCutFace(const CDocument& doc, CKusabiRes& w, double dist);
void ClearCutFace(CKusabiRes& w);
// A two-part wedge needs the friction between its parts.
bool KiriDltMissing(const WedgeDriver& dv);

// A copy of w that keeps no trial file.
std::shared_ptr<CKusabiRes> Kept(const CKusabiRes& w);
// One trial at the angle omega; the wedge, which keeps no trial file, or null
// when there is none (w then tells why, as a record does).
std::shared_ptr<CKusabiRes> SingleWedge(WedgeDriver& dv, CKusabiRes& w, double omega);
// A case without an earth pressure keeps no wedge of an earlier calculation.
StabStatus NoWedges(KusabiPair& K, const char* why);
// One wedge: a single trial at the user's angle or the search. True when the
// wedge exists. The range offered to the user (fMinOmg, fMaxOmg) is the one
// searched: the search's as it used it, or at the user's angle the earlier
// wedge's, from whose search the angle was chosen.
bool RunWedge(WedgeDriver& dv, CKusabiRes& w, const std::shared_ptr<CKusabiRes>& old,
              KusabiSearch& search);
// The reason of a case none of whose wedges formed: that of the first of
// them (a worked-out record or a failed single trial) that tells why.
std::string NoWedgeReason(std::initializer_list<const CKusabiRes*> wedges);
// The larger of two wedges (a tie keeps the cut-face wedge); only wedges that
// exist take part. Pa is the pressure adopted from it; backfill whether it
// is the backfill's own wedge k1.
bool ChooseWedge(bool ok0, const std::shared_ptr<CKusabiRes>& k0, bool ok1,
                 const std::shared_ptr<CKusabiRes>& k1, double& Pa, bool& backfill);

// What the cut's pair works on the cut face of record w (fDist behind the
// heel pts[0] at its level, rising at fTheta), as its drivers work it
// (CutFaceWedge, the backfill's own wedge beside it, CarryHeel) and as the
// bounds of their wedges read it (wedge_bound_most.cpp,
// wedge_bound_least.cpp), which hold only while they cover every plane a
// driver tries: said here once, so that a change to a driver's searches
// reaches the bounds.
struct CutFaceSearches {
  // The cut face runs through the heel (fDist not above 0).
  bool atHeel = false;
  // Apart from the heel, where the cut face meets the ground: the wedges of
  // two blocks on it, from the horizontal up to the plane to its top, taken
  // along the cut face. Empty at the heel and where it meets no ground.
  std::optional<KusabiSearch> apart;
  // Apart from the heel: how far behind the heel (m) the cut face moved to
  // the heel meets the ground, the width of the soil resting on it there;
  // empty at the heel and where it meets none.
  std::optional<double> heelFaceTopDistance;
  // Whether the two wedges through the heel are worked: at the heel, or
  // apart from it nearer than heelFaceTopDistance (the carry, CarryHeel).
  // They are the plane along the cut face, a single trial at its angle
  // sliding with its friction, and the limit of the wedges of two blocks,
  // searched by heelParts from the horizontal up to the cut face's angle.
  bool throughHeel = false;
  KusabiSearch heelParts;
  // The backfill's own wedge: the planes from the one to the cut face's top
  // (apart's upper end; at the heel, and where the cut face meets no ground,
  // the cut face's own angle) up to the steepest the face admits.
  KusabiSearch backfill;
};
CutFaceSearches CutFaceSearchesOf(int n, const DPoint* pts, const CKusabiRes& w);

// The wedges a mechanism works on a back ground, as its driver works them
// (CalcWedgeMechanism: CalcKusabiMori, CalcKusabiOogata, CalcKusabiKiri), as
// the work it foresees counts them (WedgeMechanismWork) and as the bounds of
// its force read them (wedge_bound_most.cpp, wedge_bound_least.cpp): said
// here once, so that a change to a driver's searches reaches the others.
struct MechanismSearches {
  // The backfill's own wedge, which every wedge mechanism searches: from
  // φ − θ behind an embankment and in the large-block blend, from the plane
  // to the cut face's top behind a cut (CutFaceSearches::backfill).
  KusabiSearch backfill{};
  // The large-block blend's wedge at the heel: one trial at the cut face's
  // angle (radians), sliding with the backfill's friction.
  std::optional<double> planeAtCutFaceAngle{};
  // Behind a cut: the wedges on its cut face, and the carry of the face
  // through the heel.
  std::optional<CutFaceSearches> cut{};
};
// Those of `mechanism` on the back ground pts[0..n-1] of wall (a cut face
// where the document puts it, measured from pts[0], which must exist: the
// drivers and bounds ask after ValidOutline); empty under the Coulomb
// formula.
std::optional<MechanismSearches> MechanismSearchesOf(const CDocument& doc, EpMechanism mechanism,
                                                     const KutaiOutline& wall, int n,
                                                     const std::vector<DPoint>& pts);

// The cut-face wedge of a part: whether it exists, why not, and at a cut
// face through the heel the other of its two wedges (other).
struct CutWedge {
  bool ok = false;
  std::string why = kEpReasonNoWedge;
  std::shared_ptr<CKusabiRes> other{};
};
// The cut-face wedge of a part into out, by the searches s on w's cut face
// (CutFaceSearchesOf): apart from the heel, the planes from the horizontal
// up to the one to the cut face's top, where it meets the ground, those
// whose blocks stand; none where it meets no ground; at the heel the larger
// of the plane along the cut face and the two blocks' limit.
CutWedge CutFaceWedge(WedgeDriver& dv, CKusabiRes& w, const CutFaceSearches& s,
                      const std::shared_ptr<CKusabiRes>& old, const std::string& suffix,
                      std::shared_ptr<CKusabiRes>& out);
// Pa of the wedges at a cut face apart from the heel, with the carry of the
// face through the heel where it lifts Pa (cut_face_wedges.cpp); s: the
// searches on cutRecord's cut face.
void CarryInto(WedgeDriver& dv, const CKusabiRes& cutRecord, const CutFaceSearches& s,
               const std::string& suffix, double& Pa, std::optional<HeelCarry>& carry);

}  // namespace norva
