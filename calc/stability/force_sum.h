#pragma once
// Force sums of one load case about the toe of a wall part: every force with
// its point of action in the case's CAntRes, then SgmV, SgmH, SgmMr, SgmMo,
// SgmVX, SgmHY and Breadth.
//
// Read first from the same record: the governing earth pressure
// (GoverningThrust), the water pressure (Pwf, Pwfy, Pwb, Pwby) and the uplift
// (YouatsuV, YouatsuXc). A load that cannot be formed (a collision load with a wall
// length of 0, a distributed load whose intensities sum to 0) leaves the six
// sums as kNullBox and returns the reason.
#include <cstdint>
#include <vector>

#include "calc/stability/stability_status.h"
#include "document/outline.h"

namespace norva {

class CDocument;
class CAntRes;
class CKajyuCase;

// Whether the wall's own inertia acts in case k: a seismic case, unless the
// case takes the seismic earth pressure where the guideline lets a case
// choose it.
bool BodyInertia(const CDocument& doc, const CKajyuCase& k);

// Wall part 0: the whole wall, or the upper wall of a mixed wall. state is the
// case's state index (0 normal, 1 seismic); the outline is MakeKutaiOutline's,
// its crest points where a collision acts.
StabStatus CalcForceSum(const CDocument& doc, int32_t caseIndex, int16_t state,
                        const KutaiOutline& outline, CAntRes& res);
// CalcForceSum in its two steps, for a caller that sums one case's forces
// under many earth pressures (the second slip plane's search): the forces
// that do not depend on the earth pressure, then the sums with the earth
// pressure and the second slip plane's soil and loads the record holds.
StabStatus CalcCaseForces(const CDocument& doc, int32_t caseIndex, int16_t state,
                          const KutaiOutline& outline, CAntRes& res);
StabStatus SumCaseForces(const CDocument& doc, const KutaiOutline& p, CAntRes& res);

// The point wall part 0's sums are taken about: the toe's vertical at the
// level of the heel's bottom, or for a mixed wall the upper wall's base front
// (UpperWallBaseFront, document/outline.h).
DPoint ForceSumOrigin(const CDocument& doc, const KutaiOutline& p);

// The height H_P of the crest of the outline above the level of the sums'
// origin: the horizontal loads (vehicle collision, rock fall, wind) are
// measured up from the crest. It is not the wall's stated height where the
// toe stands above the heel (a leaning wall on a sloped base).
double HorzLoadCrestHeight(const CDocument& doc, const KutaiOutline& outline);

// One force that the upper wall's sums count, as the lower wall takes it: V
// (downward) at x and H (toward the front) at y in the lower wall's
// coordinates (origin at its toe on its base), with their moments V·x and
// H·y about that origin. The earth pressure enters by its components (P_AV
// at its x, P_AH at its height). The upper wall's load sums carry no point of
// their own: their x and y are their moments over their forces (0 where the
// force is 0), and their moments are the upper wall's, moved from the upper
// wall's base front (UpperWallBaseFront) to the lower toe.
enum class UpperWallItemKind {
  kBody,     // the upper wall above the joint (KutaiW1(0))
  kFooting,  // its second body polygon (KutaiW1(1)), where there is one
  kBuoyancy,
  kFrontSoil,     // dry, whole height
  kFrontSoilWet,  // submerged correction
  kEarthPressure,
  kFrontWater,
  kBackWater,
  kUplift,
  kHorizontalLoads,  // vehicle collision, rock fall, wind
  kOtherLoads,
};
struct UpperWallItem {
  UpperWallItemKind kind = UpperWallItemKind::kBody;
  double V = 0, H = 0;    // kN/m
  double x = 0, y = 0;    // m
  double Vx = 0, Hy = 0;  // kN·m/m about the lower toe
};

// The upper wall's whole load on the lower wall: the items that act (a force
// or moment not 0) in the order above, their sums, and the upper wall's base
// front the loads' levers were moved from. The moment of the load about the
// lower toe is Vx - Hy whatever the items.
struct UpperWallLoad {
  std::vector<UpperWallItem> items;
  double V = 0, H = 0, Vx = 0, Hy = 0;
  DPoint base;
};
UpperWallLoad UpperWallLoadOf(const CDocument& doc, const KutaiOutline& p, const CAntRes& upper);
// The load as the lower wall `lower` takes it: without the upper wall's
// earth pressure where the lower wall's second slip plane governs (the soil
// behind the upper wall then moves with both walls).
UpperWallLoad UpperWallLoadOn(const CDocument& doc, const KutaiOutline& p, const CAntRes& upper,
                              const CAntRes& lower);

// The load as the lower wall's stem sections take it: without the upper
// wall's other loads, which a section counts itself, each load at its own
// point and by its stem switch, as it does the lower wall's.
UpperWallLoad UpperWallStemLoadOf(const CDocument& doc, const KutaiOutline& p,
                                  const CAntRes& upper);

// The load as one row of a table with M = H·Y - N·X: V at x and H at y on the
// resultant's line of action, x = Vx/V and y = Hy/H. Where H is 0 its couple
// (two water pressures that cancel) moves into x, and where V is 0 into y,
// so that V·x - H·y is always Vx - Hy.
DPoint UpperWallLoadPoint(const UpperWallLoad& load);

// Wall part 1 of a mixed wall, with the upper wall's load (upper, already
// filled by CalcForceSum for the same case) taken force by force at each
// force's own point (UpperWallLoadOf). The moment origin is (0, 0).
StabStatus CalcForceSumLower(const CDocument& doc, int32_t caseIndex, int16_t state,
                             const KutaiOutline& p, const CAntRes& upper, CAntRes& res);
// Its two steps, as CalcForceSum's.
StabStatus CalcCaseForcesLower(const CDocument& doc, int32_t caseIndex, int16_t state,
                               const KutaiOutline& p, const CAntRes& upper, CAntRes& res);
StabStatus SumCaseForcesLower(const CDocument& doc, const KutaiOutline& p, const CAntRes& upper,
                              CAntRes& res);

}  // namespace norva
