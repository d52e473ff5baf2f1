#pragma once
// Bounds of the force the wedge drivers find over a family of back grounds
// through one heel, shown from one member's wedges without searching the
// others: the second slip planes of a wall part (calc/run/plane_mechanism.cpp
// asks them through second_plane.h).
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "calc/earth_pressure/doatsu.h"

namespace norva {

// The work of the bounds and of the searches they spare, in units of about
// the work of one corner of the sliding bound (some 25 machine
// instructions): a wedge trial is worth kBoundTrialWork of them, one bound
// of a wedge over a stretch of slip angles and faces kBoundSideWork.
inline constexpr int64_t kBoundTrialWork = 80;
inline constexpr int64_t kBoundSideWork = 16;

// The trials the bounds of WedgeMechanismAtMost made on one back ground, by
// the kind of record they tried (Kind) and slip angle (degrees), for the
// next bound on the same back ground.
struct WedgeBoundTrials {
  // The records a bound tries, and under which its trials and stretches are
  // kept: the backfill's own wedge (the embankment's, and the large-block
  // blend's wedge at the cut face's angle), the wedges of two blocks on a
  // cut face apart from the heel, the two blocks' limit at a cut face
  // through the heel, and the single plane along that face.
  enum Kind : int { kBackfill = 0, kCutFace = 1, kHeelBlocks = 2, kAlongCutFace = 3 };
  struct Trial {
    bool formed = false;  // the slip line left the outline
    bool wedge = false;   // and the force polygon closed, its blocks standing
    bool twoParts = false;
    double weight = 0;   // the whole wedge with its loads
    double weight2 = 0;  // its block 2, on the cut face
    double l2 = 0;       // the length of that block's slip line
    double pa = 0;       // the force, the backfill's cohesion left out
  };
  std::map<std::pair<int, double>, Trial> trials;
  // The stretches of slip angles (degrees) over which a bound showed a
  // record's wedges, by record and the family's least-leaning face
  // (radians), in the order it took them: `before` those of an earlier
  // bound on a back ground like this one (another water level), which a
  // bound takes first where they cover its slip angles, `shown` this one's.
  using Stretches = std::map<std::pair<int, double>, std::vector<std::pair<double, double>>>;
  Stretches before, shown;
  // For WedgeMechanismAtLeast, by slip angle (radians): the term W (sin(ω −
  // φ) + cos(ω − φ) tan θ) − c l cos φ of the one-part trial of the
  // backfill's own wedge as the driver works it; NaN where it forms none.
  std::map<double, double> terms;
};
// Whether the force CalcWedgeMechanism would take is limit or less on the
// back ground in.pts and on every back ground of its family: the faces
// through the same heel that lean less, from alphaLo (radians) up to
// in.pts's own, each with its top on in.pts's ground further out and that
// ground beyond, so that a wedge of the family lies within in.pts's wedge at
// the same slip angle (the second slip planes of one wall part). Shown from
// in.pts's wedges alone by bounds over stretches of slip angles; false where
// it is not shown within `budget` trials (work counts them, trials keeps
// them for in.pts), or where the mechanism or the soil gives no such bound.
bool WedgeMechanismAtMost(const CDocument& doc, EpMechanism mechanism, const EpDriverInput& in,
                          double alphaLo, double limit, int64_t& work, int64_t budget,
                          WedgeBoundTrials& trials);
// The work CalcWedgeMechanism does on the back ground in.pts, in the units
// above: its searches' trials (the rows of each first pass, some forty more
// around the largest and between the rows), the carry's at a cut face
// nearer than where the face through the heel meets the ground
// (CutFaceSearches); 0 under the Coulomb formula and where the driver works
// no wedge.
int64_t WedgeMechanismWork(const CDocument& doc, EpMechanism mechanism, const EpDriverInput& in);
// A force that CalcWedgeMechanism, wherever it finds one, finds at least on
// the back ground in.pts and on every back ground of its family the other
// way: the faces through the same heel that lean more, from in.pts's own up
// to alphaHi (radians), each with its top on in.pts's ground nearer the wall
// and that ground beyond, so that a wedge of the family holds in.pts's wedge
// at the same slip angle. Shown from in.pts's one-part wedges at slip angles
// that every search of the family tries (its first pass), and for the
// large-block blend the wedge at the cut face's angle; 0 where none shows
// more (under the Coulomb formula, or with soil or loads that weigh less
// than nothing). Each trial made counts in work; none is made beyond budget
// (trials keeps them for in.pts).
double WedgeMechanismAtLeast(const CDocument& doc, EpMechanism mechanism, const EpDriverInput& in,
                             double alphaHi, int64_t& work, int64_t budget,
                             WedgeBoundTrials& trials);

}  // namespace norva
