#pragma once
// Forces on the part of a wall above a horizontal check section: the stem
// check (moments about the middle of the section) and the line-of-thrust
// check (moments about the front face at the section).
//
// CalcWallForce runs the phases below in order; the phases a report must
// show (the state of a case, the reference abscissa, the body, front-soil and
// buoyancy polygons at a height) are functions of their own, so the report
// writers print what the check took.
#include <cstdint>
#include <optional>

#include "calc/earth_pressure/ep_common.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/water.h"
#include "calc/stability/weight_polygons.h"
#include "document/outline.h"

namespace norva {

class CDocument;
class CKajyuCase;
class CWallRes;

// What the forces above the section are for.
enum class WallForceUse {
  // Stem check: moments about the middle of the section, the stem's
  // horizontal loads, the wall-face ground reaction.
  kStem,
  // Line of thrust: moments about the front face, the stability chapter's
  // horizontal loads, the earth pressure taken wholly horizontal, the uplift
  // at the base.
  kThrustLine,
};

struct WallForceOptions {
  WallForceUse use = WallForceUse::kStem;
  // Fill the force summary table of AntRes(0, case) and keep the section
  // polygons of a block wall or of the upper wall of a mixed wall in the
  // document.
  bool forceTable = false;
  // The Coulomb coefficient and surcharges the earth pressure above the
  // section takes as they are (the line-of-thrust trials); unset, it solves
  // them for the section.
  std::optional<HeldCoefficients> held = std::nullopt;
  // The earth pressure above the section is the case's own (AntRes(0, case):
  // Pa wholly horizontal at Pay), as its chapter prints it: the base section
  // of the masonry of the line of thrust, whose face is the case's.
  bool caseEarthPressure = false;
};

// Sums of the forces above the section: V and H, and VX, HY, the moments of
// the vertical and of the horizontal forces about the reference point of the
// section (M = HY - VX).
struct WallForceSums {
  double V = 0, H = 0, VX = 0, HY = 0;
};

struct WallForceResult {
  StabStatus status;
  WallForceSums sums;  // each kNullBox when status fails
  explicit operator bool() const { return status.ok; }
};

// A horizontal check section: at height y (outline coordinates) of wall part
// `part` (0 the wall or the upper wall of a mixed wall, 1 the lower wall) of
// the outline of MakeKutaiOutline, whose crest points are where a collision
// acts on the crest in the line-of-thrust use.
struct WallSectionAt {
  const KutaiOutline& outline;
  int16_t part = 0;
  double y = 0;
};

// Sums of the forces above the section for load case caseNo. wallRes (may be
// null) receives the item table and the arbitrary loads.
//
// A load that cannot be formed (an earth pressure without a result, a
// collision or rock-fall load spread over no width, a distributed load whose
// intensities cancel) fails: the four sums are then kNullBox.
WallForceResult CalcWallForce(CDocument& doc, int32_t caseNo, const WallSectionAt& at,
                              const WallForceOptions& options, CWallRes* wallRes);

// ---- Phases ---------------------------------------------------------------------

// The uplift under the base section of the line of thrust (the masonry on
// its own base, the outline p of MakeKutaiOutline mode 1) of load case
// caseNo: the trapezoid of the case's levels over the section's width B.
// on is false where the case takes no uplift (no water in the case, or the
// document takes buoyancy or none).
struct ThrustLineUplift {
  bool on = false;
  double B = 0;
  Uplift u;
};
ThrustLineUplift ThrustLineBaseUpliftOf(const CDocument& doc, int32_t caseNo,
                                        const KutaiOutline& p);

// Height of check section i of wall part `part` in outline coordinates:
// WallSecY(part, i) above the foot of the part (the heel for the lower wall of
// a mixed wall, the front foot otherwise).
double WallCheckHeight(const CDocument& doc, const KutaiOutline& outline, int16_t part, int i);

// The state of a load case as the forces above a section take it.
struct WallCaseState {
  // 1 selects the seismic water levels, front-soil height and earth
  // pressure: the case's switch of the earthquake acts (1, Acts) and the
  // case takes the seismic earth pressure (CaseEarthPressureState,
  // load_case.h).
  // Else 0.
  int16_t st = 0;
  // The body's inertia force acts: nQuake 1, except under the residential
  // land guideline with the seismic earth pressure (Doat non-zero).
  bool bodyInertia = false;
};
// A case that does not exist gives {0, false}.
WallCaseState WallForceState(const CDocument& doc, int32_t caseNo);

// The faces of the horizontal section of wall part `part` at height y: the x
// of its front face and of its back face (from the front foot to the crest's
// front and from the back foot to the crest's back; on the lower wall of a
// mixed wall from the toe to its top and from its back top to the heel).
struct WallSectionFaces {
  double front = 0, back = 0;
  double Width() const { return back - front; }
  double Middle() const { return (front + back) / 2; }
};
WallSectionFaces WallSectionFacesAt(const CDocument& doc, const KutaiOutline& outline, int16_t part,
                                    double y);

// Reference abscissa of the section at height y: the moments of the sums are
// taken about (x, y). Stem use: the middle of the section, so that the
// stresses N/b +- 6M/b^2 are those of its edges. Line-of-thrust use: the
// front face (below the front foot: the lower wall's front face of a mixed
// wall, the toe otherwise).
double WallSectionRefX(const CDocument& doc, const KutaiOutline& outline, int16_t part, double y,
                       WallForceUse use);

// Height of the crest above the base at the heel, y = 0 (collision and wind
// arms; a section at y has the crest WallTopHeight - y above it).
double WallTopHeight(const KutaiOutline& outline);

// The width a load on the crest spreads over at a stem section d below the
// crest: a collision over its width (with the guard's height when it stands
// on a guard) plus d; a rock fall over 2d + 0.1, at most the post pitch.
double CrashSpreadWidth(const CDocument& doc, double d);
double StoneSpreadWidth(const CDocument& doc, double d);

// Body of wall part `part` above height y: w0 the wall, w1 the footing or
// base part (nullptr when none above y).
void WallSectionBody(const CDocument& doc, const KutaiOutline& outline, int16_t part, double y,
                     WeightPtr& w0, WeightPtr& w1);

// Front soil of wall part `part` between height y and `level` with unit
// weight gam (nullptr when none).
WeightPtr WallSectionSoil(const CDocument& doc, const KutaiOutline& outline, int16_t part,
                          double level, double y, double gam);

// The front soil a case takes above a section: s0 the soil up to the
// front-soil height with Gamf, s1 the part of it below the front water level
// with Gamfd - Gamf; taken, how many of the two the case takes (0 without
// front soil in the case or when the soil lies below the section, 1 s0 only,
// 2 both). A polygon taken may still be nullptr when its region has no point.
struct SectionFrontSoil {
  int taken = 0;
  WeightPtr s0, s1;
};
// The case's front soil above y in state st: up to SoilFH(st), with its
// front water level in that state (CaseWaterLevelsOf; buoyancy documents
// with water in the case only).
SectionFrontSoil WallSectionFrontSoil(const CDocument& doc, const CKajyuCase& cs,
                                      const KutaiOutline& outline, int16_t part, double y,
                                      int16_t st);

// Buoyancy of wall part `part`: its region below the water level `level` and
// above y, unit weight -Gamw (nullptr when the region has no point).
void WallSectionBuoyancy(const CDocument& doc, const KutaiOutline& outline, int16_t part,
                         double level, double y, WeightPtr& w);

// The face the back ground's reaction bears on: the block face, or the back
// face of a leaning wall, from the back foot (lo) to the crest's back (hi);
// alpha its angle with the vertical (radians, positive leaning back over the
// ground): atan(BlkN) for the block face, −FaceAlpha of the leaning wall's own
// back face. A leaning back face of no height has no angle: valid is then
// false and alpha 0.
struct WallReactionFace {
  DPoint lo, hi;
  double alpha = 0;
  bool valid = true;
};
WallReactionFace WallFaceOfReaction(const CDocument& doc, const KutaiOutline& outline);

// The reaction Qtz on that face, acting at Alpz along it from the section:
// its vertical and horizontal components (V = -Qtz·sinα, H = Qtz·cosα) and
// its point's offsets from the face at the section (Alpz·sinα, Alpz·cosα).
struct WallFaceReaction {
  double V = 0, H = 0, dx = 0, dy = 0;
};
WallFaceReaction WallFaceReactionOf(double Qtz, double Alpz, double alpha);

// Ground reaction on the wall face above the section at secY (large-block
// guideline, and the back face of a leaning wall): its components V, H and
// its point (X, Y) in outline coordinates, all 0 when the status fails. lz,
// Qtz and Alpz go to wallRes when given. A section below the lower end of the
// face gives zeros and writes nothing.
struct WallFaceForce {
  StabStatus status;
  double V = 0, H = 0, X = 0, Y = 0;
  explicit operator bool() const { return status.ok; }
};
WallFaceForce CalcWallHanryoku(const CDocument& doc, int32_t caseNo, const KutaiOutline& outline,
                               double secY, CWallRes* wallRes);

// True when the stem check works out the wall-face ground reaction above its
// sections: under the large-block guideline, where it enters the sums, and
// for a leaning wall under road earthworks, where it is only shown (and is 0
// unless the case's ground reaction took the back-face method,
// LeaningBackFaceMethod).
bool WallTakesFaceReaction(const CDocument& doc);

}  // namespace norva
