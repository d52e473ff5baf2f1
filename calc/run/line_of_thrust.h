#pragma once
// Line of thrust of block masonry (the block wall, or the upper wall of a
// mixed wall): the position of the resultant at the base of the masonry
// against the front boundary of the middle third, and the wall height at which
// the two meet.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "calc/earth_pressure/ep_common.h"
#include "calc/stability/stability_status.h"
#include "document/outline.h"

namespace norva {

class CDocument;
class CAntRes;

// Sums of the forces above a horizontal section of the masonry, about the
// front end of the section: vertical forces V, their moments VX, horizontal
// forces H and their moments HY.
struct ThrustLineSums {
  double V = 0;
  double H = 0;
  double VX = 0;
  double HY = 0;
};

// A horizontal section of the masonry: at height y (outline coordinates) of
// the outline, whose crest points are where a collision acts. With forceTable
// set the forces above it also fill the force summary table of the case's
// AntRes(0, caseIndex) and the section polygons of the document. held: the
// Coulomb coefficient and surcharges taken as they are (the trials keep the
// actual wall's); unset, they are solved for the section. base: the section
// is the base of the masonry of the wall as designed, whose earth pressure
// is the case's own (its chapter's), not one solved again for the section.
struct ThrustLineSection {
  const KutaiOutline& outline;
  double y = 0;
  bool forceTable = false;
  std::optional<HeldCoefficients> held = std::nullopt;
  bool base = false;
};

// Forces above the section of wall part 0 for the line of thrust
// (CalcWallForce in its line-of-thrust use): earth pressure wholly
// horizontal, loads that target the stability check, uplift at the base only.
StabStatus ThrustLineSectionForces(CDocument& doc, int32_t caseIndex,
                                   const ThrustLineSection& section, ThrustLineSums& sums);

// A section-force routine for the checks below: the program's is
// ThrustLineSectionForces; a test gives its own to drive the search.
using ThrustLineForceFn = std::function<StabStatus(
    CDocument& doc, int32_t caseIndex, const ThrustLineSection& section, ThrustLineSums& sums)>;

// Line-of-thrust check of case caseIndex into r (the case's result of wall
// part 0): Xh, Xd and the limit height Ha (kNullBox when the search finds
// none), and in r.ThrustLine the base section's geometry and sums (stored false
// when Xh could not be formed). Block and mixed walls only. The trials hold r's Ka,
// Qd and Qw. The document's WallH / MxwH1 are as before when it returns,
// whatever happened.
// A failure stores kNullBox in what could not be formed and gives the reason.
// r.ThrustLine.sectionForces counts the section-force sums (each a call of
// forces) from 0, however it ends.
// The run hands on the outlines of the wall as designed: the full section
// (MakeKutaiOutline mode 0) and the masonry on its own base (mode 1). The
// forms without them build both from doc.
struct ThrustLineOutlines {
  const KutaiOutline& full;
  const KutaiOutline& thrustLine;
};
StabStatus CalcSiryokusen(CDocument& doc, int32_t caseIndex, const ThrustLineOutlines& outlines,
                          CAntRes& r, const ThrustLineForceFn& forces = ThrustLineSectionForces);
StabStatus CalcSiryokusen(CDocument& doc, int32_t caseIndex, CAntRes& r,
                          const ThrustLineForceFn& forces = ThrustLineSectionForces);

// X of the front end of the masonry's base section in the outline p of the
// check (MakeKutaiOutline mode 1): the toe of the block wall, the front foot
// of the upper wall of a mixed wall.
double BaseFrontX(const CDocument& doc, const KutaiOutline& p);

// The base section's geometry as the check measures it (the masonry on its
// own base): θ0 = π/2 − atan(BlkN) the inclination of the face, H such that
// H·cot θ0 is the horizontal distance from the front of the base to the front
// of the crest, and b such that b·cosec θ0 is the crest width, the width the
// check takes for the crest centre and the middle third. So
//   Xh = H·cot θ0 + b·cosec θ0 / 2 − d  and  Xd = H·cot θ0 + b·cosec θ0 / 6.
// inputH and inputB are the design's own wall height (WallH; the masonry's
// height for the upper wall of a mixed wall) and thickness at the foot
// (BlkT + BlkDeltT2): H equals inputH, while b is less than inputB wherever
// the backing concrete narrows towards the crest.
struct ThrustLineGeometry {
  double H = 0, b = 0, theta0Rad = 0;
  double inputH = 0, inputB = 0;
};
ThrustLineGeometry SiryokusenGeometry(const CDocument& doc, const ThrustLineOutlines& outlines);
ThrustLineGeometry SiryokusenGeometry(const CDocument& doc);

// The line of thrust of case caseIndex into r.ThrustLine (levels, topCentre):
// the forces above 26 levels k × (Y5 − Y2) / 25, k = 0..25, of the masonry;
// a level that cannot be computed is left out, the crest centre ends the
// line when both moments at the top are within 0.001. A wall with no line of
// thrust stores no levels. The document is as before afterwards. The sums
// come from forces. thrust: the outline of mode 1 (built from doc without it).
void CalcSiryokusenLine(CDocument& doc, int32_t caseIndex, const KutaiOutline& thrust, CAntRes& r,
                        const ThrustLineForceFn& forces = ThrustLineSectionForces);
void CalcSiryokusenLine(CDocument& doc, int32_t caseIndex, CAntRes& r,
                        const ThrustLineForceFn& forces = ThrustLineSectionForces);

// A point of the line of thrust and three sums of its section: V, VX, HY.
struct ThrustLinePoint {
  DPoint at;
  double V = 0, VX = 0, HY = 0;
};
// The point at height y above the base of the masonry: X measured like Xh (0
// when nothing lies above the section), Y = y, with r's Ka, Qd and Qw held;
// the sums formed by forces (0 on failure). On failure X is kNullBox.
ThrustLinePoint GetSiryokuPos(CDocument& doc, int32_t caseIndex, const KutaiOutline& thrust,
                              CAntRes& r, double y,
                              const ThrustLineForceFn& forces = ThrustLineSectionForces);
ThrustLinePoint GetSiryokuPos(CDocument& doc, int32_t caseIndex, CAntRes& r, double y,
                              const ThrustLineForceFn& forces = ThrustLineSectionForces);

}  // namespace norva
