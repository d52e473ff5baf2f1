// The checks of one load case.
#include "calc/run/case_checks.h"

#include <memory>
#include <type_traits>

#include "calc/run/plane_mechanism.h"
#include "calc/stability/bearing.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/water.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/outline.h"
#include "document/wall_rules.h"

namespace norva {

void CaseLog::Add(const std::string& reason) {
  if (reason.empty()) return;
  for (const std::string& r : f_.reasons) {
    if (r == reason) return;
  }
  f_.reasons.push_back(reason);
}

namespace {

// What a use of the checks takes of them: the full and the quiet runs, and
// the sliding check alone under an earth pressure after another.
enum class Use { kFull, kQuiet, kSliding };

// One wall part of a case: its index and result, the upper wall's result of
// a mixed wall's lower wall (null otherwise), and the case as its earth
// pressure is worked out.
struct Part {
  int16_t part = 0;
  CAntRes& r;
  const CAntRes* upper = nullptr;
  const DoatsuCaseInput& in;
};

// The line of thrust is checked on the masonry: the upper wall of a mixed
// wall always, a single wall where the user chose it for overturning (a wall
// without masonry then refuses it).
bool ChecksThrustLine(const CDocument& doc, int16_t part) {
  if (IsMixed(doc.Wall())) return IsUpperWall(doc.Wall(), part);
  return doc.Overturning() == OverturningCheck::kLineOfThrust;
}

// The steps from the force sums on, in their order: the sums, then on the
// part that stands on the ground overturning, the line of thrust where the
// masonry is checked by it (full run), the ground reaction, sliding and
// bearing (full run). Only a full run writes into the document (the line of
// thrust's trial heights, the bearing's messages); the sliding check alone
// reads it. Each failed step's reason goes to log where one is given.
// bearing: false where the bearing check failed.
template <class Doc>
PartChecks CheckPart(Doc& doc, Use use, const Part& p, const ThrustOutlines* outlines, CaseLog* log,
                     bool* bearing = nullptr) {
  constexpr bool kWrites = !std::is_const_v<Doc>;
  auto take = [log](const StabStatus& st) {
    if (log) log->Take(st);
    return st;
  };
  const DoatsuCaseInput& in = p.in;
  CAntRes& r = p.r;
  const bool lower = p.upper != nullptr;
  PartChecks k;
  if (use == Use::kSliding) {
    k.sums = lower ? SumCaseForcesLower(doc, in.wall, *p.upper, r) : SumCaseForces(doc, in.wall, r);
  } else {
    k.sums = take(lower ? CalcForceSumLower(doc, in.cas, in.state, in.wall, *p.upper, r)
                        : CalcForceSum(doc, in.cas, in.state, in.wall, r));
  }
  if (!k.sums) {
    if (use != Use::kSliding) MarkNotComputable(r);
    return k;
  }
  const bool ground = p.part == GroundPart(doc.Wall());
  // Quiet runs too: the sliding check of every trial water level reads the
  // eccentricity of that level, not of an earlier run.
  if (ground) k.tentou = take(CalcTentou(doc, in.cas, r));
  if constexpr (kWrites) {
    if (use == Use::kFull && ChecksThrustLine(doc, p.part)) {
      take(CalcSiryokusen(doc, in.cas, *outlines, r));
      CalcSiryokusenLine(doc, in.cas, outlines->thrust, r);
    }
  }
  if (!ground) return k;
  // The sliding check alone works the ground reaction (on ground springs
  // the costliest step) only where the sliding safety reads it.
  if (use != Use::kSliding || SlideReadsGroundReaction(doc))
    k.ground = take(CalcJibanHanryoku(doc, in.wall, r, in.state));
  k.slide = take(use == Use::kSliding ? CalcSlideSafety(doc, in.cas, in.state, r)
                                      : CalcSlide(doc, in.cas, in.state, r));
  if constexpr (kWrites) {
    // The bearing check names its own failures to the user.
    if (use == Use::kFull && !CalcSiji(doc, in.cas, r, 0) && bearing) *bearing = false;
  }
  return k;
}

void ClearUserAngles(CAntRes& r) {
  for (int k = 0; k < 2; ++k) {
    if (std::shared_ptr<CKusabiRes> w = r.Kusabi(k)) w->bChgOmg = 0;
  }
}

// The water pressure of the part at the case's levels and, on the part that
// stands on the ground, the uplift: a single wall's where the case takes
// water, a mixed wall's lower wall's at the case's levels as they are (0
// where it takes none).
void StoreWater(const CDocument& doc, const CaseRun& c, int16_t part, CAntRes& r) {
  const KutaiOutline& o = c.outlines.full;
  const double hf = c.water.front, hb = c.water.back;
  StoreWaterPressure(CalcSuiatsu(doc, o, hf, hb, part, 0), r);
  if (part != GroundPart(doc.Wall())) return;
  const bool uplift = doc.Water() == WaterEffect::kUplift && (c.caseWater || IsMixed(doc.Wall()));
  StoreUplift(uplift ? CalcYouatsu(doc, o, hf, hb) : Uplift{}, r);
}

// Wall part p of case c, whose upper wall, if any, was reached (its sums
// formed); true where this part's sums were formed.
bool WorkPart(CDocument& doc, const CaseRun& c, const Part& p, bool reached, MxwThrust& thrust,
              CaseLog& log, bool& bearing) {
  CAntRes& r = p.r;
  if (!c.recalculation) ClearUserAngles(r);
  // A part the run does not reach keeps nothing of an earlier run's earth
  // pressure.
  if (!reached) r.Ep = EpRecord{};
  const bool earth =
      reached &&
      log.Take(SaveKusabiTrials(doc, IsMixed(doc.Wall()) ? CalcDoatsuCaseMxw(doc, p.in, thrust, r)
                                                         : CalcDoatsuCase(doc, p.in, r)));
  if (!c.recalculation) StoreWater(doc, c, p.part, r);
  if (!earth) {
    MarkNotComputable(r);
    return false;
  }
  TakeSecondPlane(doc, {.in = p.in, .upper = p.upper, .thrusts = c.planes}, r);
  const Use use = c.scope == CaseScope::kQuiet ? Use::kQuiet : Use::kFull;
  return static_cast<bool>(CheckPart(doc, use, p, &c.outlines, &log, &bearing).sums);
}

}  // namespace

KutaiOutline ThrustOutlineOf(const CDocument& doc, CaseScope scope) {
  return scope == CaseScope::kFull && ChecksLineOfThrust(doc) ? MakeKutaiOutline(doc, 1)
                                                              : KutaiOutline{};
}

bool WorkCase(CDocument& doc, const CaseRun& c, CaseLog& log) {
  // A quiet run's wedges are replaced by the full run that follows before
  // anything reads their trials, so they get no trial files.
  const bool keepTrials = c.scope == CaseScope::kFull;
  MxwThrust thrust;
  bool reached = true, bearing = true;
  for (int16_t part = 0; part < WallParts(doc.Wall()); ++part) {
    const DoatsuCaseInput in{.wall = c.outlines.full,
                             .cas = c.cas,
                             .state = c.state,
                             .wl = c.water.back,
                             .part = part,
                             .keepTrials = keepTrials};
    const CAntRes* upper = IsLowerWall(doc.Wall(), part) ? doc.AntRes(0, c.cas).get() : nullptr;
    const Part p{.part = part, .r = *doc.AntRes(part, c.cas), .upper = upper, .in = in};
    reached = WorkPart(doc, c, p, reached, thrust, log, bearing);
  }
  return bearing;
}

PartChecks CheckSliding(const CDocument& doc, const DoatsuCaseInput& in, const CAntRes* upper,
                        CAntRes& r) {
  return CheckPart(doc, Use::kSliding, {.part = in.part, .r = r, .upper = upper, .in = in}, nullptr,
                   nullptr);
}

}  // namespace norva
