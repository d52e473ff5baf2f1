// The checks of one load case.
#include "calc/run/case_checks.h"

#include <array>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "calc/run/case_outcome.h"
#include "calc/run/part_checks.h"
#include "calc/run/plane_mechanism.h"
#include "calc/stability/bearing.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/water.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/def_premium.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

// What a recalculation of a case keeps of its last run's record, as it does
// not work it out again: the wedges whose slip angle the user fixed, whose
// angle its wedges take, and the water pressure and uplift.
struct LastRun {
  std::array<std::shared_ptr<CKusabiRes>, 2> fixed;
  WaterPressure water;
  Uplift uplift;
};

LastRun LastRunOf(const CAntRes& r) {
  LastRun l;
  for (int k = 0; k < 2; ++k) {
    const std::shared_ptr<CKusabiRes> w = r.Kusabi(k);
    if (w && w->bChgOmg != 0) l.fixed[static_cast<size_t>(k)] = w;
  }
  l.water = {.Pwf = r.Pwf, .Pwfy = r.Pwfy, .Pwb = r.Pwb, .Pwby = r.Pwby};
  l.uplift = {.V = r.YouatsuV, .V1 = r.YouatsuV1, .V2 = r.YouatsuV2, .Xc = r.YouatsuXc};
  return l;
}

void KeepLastRun(const LastRun& l, CAntRes& r) {
  for (int k = 0; k < 2; ++k)
    if (l.fixed[static_cast<size_t>(k)]) r.SetKusabi(k, l.fixed[static_cast<size_t>(k)]);
  StoreWaterPressure(l.water, r);
  StoreUplift(l.uplift, r);
}

// Every record of case c as a document just opened holds it, before the run
// writes any: whatever this run does not reach keeps nothing of an earlier
// run's. A recalculation keeps what it does not work out again. A quiet run
// leaves the record of a part the wall lacks to the full run that follows.
void StartCaseRecords(CDocument& doc, const CaseRun& c) {
  const int16_t parts = c.scope == CaseScope::kQuiet ? WallParts(doc.Wall()) : 2;
  for (int16_t part = 0; part < parts; ++part) {
    CAntRes& r = *doc.AntRes(part, c.cas);
    if (!c.recalculation) {
      r.StartRun();
      continue;
    }
    const LastRun last = LastRunOf(r);
    r.StartRun();
    KeepLastRun(last, r);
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

// The mechanism that governs a case whose mechanisms were worked into r: the
// one of the least sliding safety, the face's unless its second slip plane's
// came out lower.
CaseMechanism GoverningOf(const CAntRes& r) {
  return r.SecondPlane.belowFace ? CaseMechanism::kSecondPlane : CaseMechanism::kFace;
}

// Wall part p of case c, whose upper wall, if any, was reached (its sums
// formed); true where this part's sums were formed.
bool WorkPart(CDocument& doc, const CaseRun& c, const CasePart& p, bool reached,
              UpperWallHandover& thrust, CaseLog& log, bool& bearing) {
  CAntRes& r = p.r;
  const bool earth =
      reached &&
      log.Take(SaveKusabiTrials(doc, IsMixed(doc.Wall()) ? CalcDoatsuCaseMxw(doc, p.in, thrust, r)
                                                         : CalcDoatsuCase(doc, p.in, r)));
  if (!c.recalculation) StoreWater(doc, c, p.part, r);
  if (!earth) {
    MarkNotComputable(r);
    return false;
  }
  TakeSecondPlane(doc, {.in = p.in, .upper = p.upper, .thrusts = c.planes, .memo = c.planeMemo}, r);
  r.SetGoverning(GoverningOf(r));
  return static_cast<bool>(CheckPartSteps(doc, c.scope, p, c.outlines, log, bearing).sums);
}

// Works case c into the results of every wall part, the upper wall of a
// mixed wall first, whose thrust and loads the lower wall takes. A part
// whose earth pressure or force sums cannot be formed, or whose upper wall
// left it nothing, is marked not computable (MarkNotComputable); every
// reason goes to log. False where the bearing check failed (it told the user
// why); true otherwise.
bool WorkCase(CDocument& doc, const CaseRun& c, CaseLog& log) {
  // A quiet run's wedges are replaced by the full run that follows before
  // anything reads their trials, so they get no trial files.
  const bool keepTrials = c.scope == CaseScope::kFull;
  UpperWallHandover thrust;
  bool reached = true, bearing = true;
  for (int16_t part = 0; part < WallParts(doc.Wall()); ++part) {
    const DoatsuCaseInput in{.wall = c.outlines.full,
                             .cas = c.cas,
                             .state = c.state,
                             .wl = c.water.back,
                             .part = part,
                             .scope = c.scope,
                             .keepTrials = keepTrials};
    const CAntRes* upper = IsLowerWall(doc.Wall(), part) ? doc.AntRes(0, c.cas).get() : nullptr;
    const CasePart p{.part = part, .r = *doc.AntRes(part, c.cas), .upper = upper, .in = in};
    reached = WorkPart(doc, c, p, reached, thrust, log, bearing);
  }
  return bearing;
}

}  // namespace

KutaiOutline ThrustLineOutlineOf(const CDocument& doc, CaseScope scope) {
  return scope == CaseScope::kFull && ChecksLineOfThrust(doc) ? MakeKutaiOutline(doc, 1)
                                                              : KutaiOutline{};
}

CaseOutcome RunCase(CDocument& doc, const CaseRun& c, RunMessages& told) {
  const int32_t i = c.cas;
  StartCaseRecords(doc, c);
  if (const std::shared_ptr<CKajyuCase> k = doc.pCase(i)) SetCaseQuPremium(doc, doc.Guide(), *k);
  CaseOutcome out{.log = CaseLog(i)};
  const std::string factorProblem = CaseFactorProblem(doc, i);
  if (!factorProblem.empty()) {
    out.log.Add(factorProblem);
    MarkCaseNotComputable(doc, i);
  } else {
    try {
      out.bearingOk = WorkCase(doc, c, out.log);
    } catch (const std::exception& e) {
      // A step that throws leaves this case without results; the others go on.
      out.log.Add(e.what());
      MarkCaseNotComputable(doc, i);
    }
  }
  if (ClearNonFiniteCase(doc, i)) out.log.Add(kStabReasonNotFinite);
  if (c.scope == CaseScope::kFull) {
    HeldMessage m = CaseOutcomeMessage(doc, out.log.Failure());
    if (!m.text.empty()) told.held.push_back(std::move(m));
  }
  return out;
}

}  // namespace norva
