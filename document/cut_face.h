#pragma once
// Where the face of a cut back ground stands. The earth pressure's wedges,
// the section figures, their dimensions and the report read it here, so that
// a figure shows the face where the calculation puts it.
//
// ｄ (KiriD) is measured at the heel's level from the heel, the back end of
// the base, on every wall type; the face rises from there at 1 : KiriN. The
// wall's pressure face starts at that level where its straight back line
// reaches it: in front of the heel over a block wall's footing, behind it
// where a heel step or an inclined base lifts the foot of a battered back.
// A ｄ whose face would pass in front of the pressure face anywhere up to
// the back ground (CutFaceClearanceOf) is refused by the input check. A
// wedge whose pressure face starts nearer the face than kCutFaceAtStart
// slides on a face through that start.
#include <optional>
#include <vector>

#include "document/geometry.h"
#include "document/outline.h"

namespace norva {

class CDocument;

// A cut face nearer than this (m) to the start of the face the earth
// pressure acts on is taken through that start: the wedges' outlines take
// points this close for one. The thrust runs on from the value with the
// face through that start without a step (the wedge drivers carry it), so
// the distance is the one entered, not a rounded one.
inline constexpr double kCutFaceAtStart = 1e-5;
// Whether a cut face `dist` (m) behind that start stands apart from it.
inline bool CutFaceApart(double dist) { return dist >= kCutFaceAtStart; }
// A dimension prints ｄ to the millimetre: from this on it shows one.
inline constexpr double kCutFaceShown = 0.001;

struct CutFace {
  DPoint from;   // the heel, where ｄ is measured from
  DPoint start;  // the start of the whole wall's pressure face at the heel's level
  double d = 0;  // ｄ as entered (KiriD)
  double n = 0;  // the gradient 1 : n (KiriN)

  // How far the face lies behind p at p's level (m), negative in front of it.
  double OffsetFrom(const DPoint& p) const { return (p.Y - from.Y) * n + d + from.X - p.X; }
  // That distance where the face stands apart from p; 0 where it lies nearer
  // than kCutFaceAtStart or in front of p.
  double DistanceFrom(const DPoint& p) const;
  bool ApartFrom(const DPoint& p) const { return DistanceFrom(p) > 0; }

  // How far the face at p's level lies behind p beyond ｄ: the large-block
  // blend measures the natural ground's distance d from the start p of the
  // pressure face, ｄ from the heel, and d = ｄ + ShiftFrom(p) where the face
  // stands apart.
  double ShiftFrom(const DPoint& p) const { return OffsetFrom(p) - d; }
  // The ｄ whose face lies dist behind p: d's relation the other way round.
  double KiriDFor(const DPoint& p, double dist) const { return dist - ShiftFrom(p); }

  // Whether the face stands apart from the whole wall's pressure face;
  // otherwise the wedges take it through `start`.
  bool Apart() const { return ApartFrom(start); }
  // The face's foot, ｄ behind the heel at its level.
  DPoint Foot() const { return {from.X + d, from.Y}; }
  // Whether ｄ is shown, from the heel to the foot: it prints 0.001 or more.
  bool Measured() const { return d >= kCutFaceShown; }
};

// Whether the pressure face that starts at p (its lower end at the heel's
// level) starts at the heel, within half a millimetre, as the lines about a
// cut face's distance name its start: the heel ("擁壁かかと"), else the
// lower end of the pressure face. A mixed wall's faces are named by their
// lower end.
bool PressureFaceStartsAtHeel(const CDocument& doc, const KutaiOutline& outline, const DPoint& p);

// What the large-block blend's distance dist holds beyond ｄ (kiriD): the
// start of the pressure face's distance in front of the heel
// (CutFace::ShiftFrom), as a distance the run measured gives it back.
inline double CutFaceShiftIn(double dist, double kiriD) { return dist - kiriD; }

// The document's cut face on the outline (MakeKutaiOutline's points, in any
// frame that only moves them sideways). The values are taken as they stand:
// whether the document has a cut face to place is the caller's to ask.
CutFace CutFaceOf(const CDocument& doc, const KutaiOutline& outline);
// The same on the document's full section (MakeKutaiOutline, mode 0).
CutFace CutFaceOf(const CDocument& doc);

// Whether the calculation places the document's cut face: a cut back ground
// a wedge is worked against, under the trial wedge or on a mixed wall's
// lower wall, which always takes it. A single wall by Coulomb's formula has
// no use for it.
bool WedgesTakeCutFace(const CDocument& doc);

// The least ｄ whose face passes nowhere in front of the faces the earth
// pressure acts on (a mixed wall's lower wall's back, its top and the upper
// wall's back), from the heel's level up to where the back ground meets the
// wall: the largest, over the corners of those faces, of how far a corner
// lies behind the heel less the run of the face up to its height. `at` is
// the corner that binds: the start of the pressure face at the heel's level,
// or, where the back leans back more than the cut face, a corner above.
// `above`: for each corner above that start, the ｄ whose face runs through it.
struct CutFaceClearance {
  double least = 0;
  DPoint at;
  DPoint heel;
  std::vector<double> above;
};
// Empty where the back ground's outline cannot be built, or KiriN is not a
// gradient.
std::optional<CutFaceClearance> CutFaceClearanceOf(const CDocument& doc,
                                                   const KutaiOutline& outline);

// A face that passes a corner above the start of the pressure face, not
// through it but nearer than this behind it (m), the wedges' crossings take
// for the corner itself (they take 0.0001 m for a point), and the wedge on
// the cut face is left no plane to try; a half of that again gives room for
// a ground that falls away behind the corner. A face in front of the corner by the
// little the input check lets by crosses the back below it, as the wedge
// expects.
inline constexpr double kCutFaceGraze = 0.00015;
// The least ｄ on the boxes' 0.001 grid, `from` or above, whose face passes
// no corner above the start behind it by more than 0.000001 m and less than
// kCutFaceGraze: through it, in front of it (as near as the input check lets
// by), or clear of it.
double CutFaceClearOfCorners(const CutFaceClearance& c, double from);

}  // namespace norva
