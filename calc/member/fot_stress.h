#pragma once
// Toe-slab check: the toe slab of a gravity or leaning wall as a cantilever
// fixed at a vertical section under the front face of the wall body.
#include <cstdint>

#include "calc/stability/stability_status.h"
#include "document/outline.h"

namespace norva {

class CAntRes;
class CDocument;
class CFotRes;

// The state (0 normal, 1 seismic) the stability run used for load case
// caseNo, and the levels of that state the slab carries: the front soil
// (0 when the case has none) and the front and back water (0 when the
// document or the case ignores water). All 0 for a case that does not exist.
struct FotLevels {
  int16_t state = 0;
  double soilFront = 0;
  double waterFront = 0;
  double waterBack = 0;
};
FotLevels FotCaseLevels(const CDocument& doc, int32_t caseNo);

// The slab's length l, from the toe to the section secX in front of the wall
// body (its front foot), and the base width B of outline p.
struct ToeSlabSpan {
  double l = 0;
  double B = 0;
};
ToeSlabSpan ToeSlabSpanOf(const KutaiOutline& p, double secX);

// The uplift on the slab of span s under the water heights wf in front and
// wb behind (a negative height taken as 0): P1 at the toe,
// P2 at the heel, P3 at the section (kN/m2), the resultant P (kN/m) and its
// arm X about the section.
struct ToeSlabUplift {
  double P1 = 0;
  double P2 = 0;
  double P3 = 0;
  double P = 0;
  double X = 0;
};
ToeSlabUplift ToeSlabUpliftOf(double wf, double wb, double gamw, const ToeSlabSpan& s);

// The shear force S and moment M at the section from the forces stored in
// rec (upward forces positive).
struct FotSums {
  double S = 0;
  double M = 0;
};
FotSums SumFotForces(const CFotRes& rec);

// How the ground reaction lies under the base, as the toe-slab check reads it:
// a trapezoid or a triangle from e, or under the large-block guideline the
// subgrade line bearing from the toe, from the heel or over the whole base.
enum class ToeReactionShape : int8_t {
  kTrapezoid,
  kToeTriangle,
  kHeelTriangle,
  kLineFromToe,
  kLineFromHeel,
  kLineWhole,
};

// The ground reaction on a toe slab of length l of a base of width B.
// ends: q1, q2, the shape and x are known (a resultant inside the base with
// its e); q1 is set whenever the toe's reaction is. x is the width of action,
// from the heel for a heel-side shape; a trapezoid's x is 3(B/2 - e), beyond
// the base. q0, Q and XQ (arm about the section) are what the check stores.
struct ToeSlabReaction {
  bool ends = false;
  ToeReactionShape shape = ToeReactionShape::kTrapezoid;
  double q1 = 0;  // at the toe
  double q2 = 0;  // at the heel
  double x = 0;
  double q0 = 0;  // at the section
  double Q = 0;
  double XQ = 0;
};

// The reaction of the stability result res on the slab. Fails (leaving q0, Q
// and XQ unset) when the reaction at the toe, at the section or at an end of
// the part in contact is not one to design with; ends does not take part.
StabStatus ToeSlabReactionOf(const CDocument& doc, const CAntRes& res, double B, double l,
                             ToeSlabReaction& t);

// Stresses of the toe slab of load case caseNo in pFotRes(caseNo). Does
// nothing for a wall without a toe slab. A slab whose forces cannot be formed
// gets kNullBox forces and stresses.
StabStatus CalcFotStress(CDocument& doc, int32_t caseNo);
// The same with the outline p (MakeKutaiOutline mode 0) of doc's wall in hand.
StabStatus CalcFotStress(CDocument& doc, const KutaiOutline& p, int32_t caseNo);

// Every force on the slab between the toe and the section at rec.SecX in
// front of the wall body, with its arm about the section, and the shear
// force and moment there (upward forces positive). Uses the stability result
// AntRes(0, caseNo) for the ground reaction.
StabStatus CalcFotForce(const CDocument& doc, int32_t caseNo, const KutaiOutline& outline,
                        CFotRes& rec);

}  // namespace norva
