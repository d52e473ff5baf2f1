// The steps of one wall part of a load case.
#include "calc/run/part_checks.h"

#include <type_traits>

#include "calc/stability/bearing.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/stability_checks.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/document.h"
#include "document/wall_rules.h"

namespace norva {

namespace {

// What a use of the checks takes of them: the full and the quiet runs, and
// the sliding check alone under an earth pressure after another.
enum class Use { kFull, kQuiet, kSliding };

// The steps from the force sums on, in their order: the sums, then on the
// part that stands on the ground overturning, the line of thrust where the
// masonry is checked by it (full run), the ground reaction, sliding and
// bearing (full run). Only a full run writes into the document (the line of
// thrust's trial heights, the bearing's messages); the sliding check alone
// reads it. Each failed step's reason goes to log where one is given.
// bearing: false where the bearing check failed.
template <class Doc>
PartChecks CheckPart(Doc& doc, Use use, const CasePart& p, const ThrustLineOutlines* outlines,
                     CaseLog* log, bool* bearing = nullptr) {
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
    if (use == Use::kFull && ChecksLineOfThrust(doc, p.part)) {
      take(CalcSiryokusen(doc, in.cas, *outlines, r));
      CalcSiryokusenLine(doc, in.cas, outlines->thrustLine, r);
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

}  // namespace

PartChecks CheckPartSteps(CDocument& doc, CaseScope scope, const CasePart& p,
                          const ThrustLineOutlines& outlines, CaseLog& log, bool& bearing) {
  return CheckPart(doc, scope == CaseScope::kQuiet ? Use::kQuiet : Use::kFull, p, &outlines, &log,
                   &bearing);
}

PartChecks CheckSliding(const CDocument& doc, const DoatsuCaseInput& in, const CAntRes* upper,
                        CAntRes& r) {
  return CheckPart(doc, Use::kSliding, {.part = in.part, .r = r, .upper = upper, .in = in}, nullptr,
                   nullptr);
}

}  // namespace norva
