#include "report/bearing/no_value_causes.h"

#include <cmath>
#include <memory>
#include <optional>

#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "report/bearing/prn_slide.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_markup.h"

namespace norva {

bool ReactionOutsideBase(const CAntRes& r) {
  return r.Qmax >= kReactionOutside && std::isfinite(r.Qmax);
}

std::string SpringsWithoutReaction(const CAntRes& r) {
  if (!r.springReason.empty()) return r.springReason;
  return r.Kv > 0 ? kStabReasonSpringLifted : kStabReasonSpringSingular;
}

std::string CaseWithoutValuesCause(const CDocument& doc, int16_t part, int32_t i) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!r) return "";
  if (WallLifted(r->SgmV)) return kStabReasonLifted;
  const std::optional<std::string> cause = PrnCaseNotCalculated(doc, part, i);
  return cause ? *cause + "、検討は行っていない。" : "";
}

namespace {

// Why the springs left a value out: the reason the run kept, or where they
// hold no reaction, why not.
std::string SpringsCause(const CAntRes& r) {
  if (!r.springReason.empty()) return r.springReason;
  return IsComputedResult(r.Qv) ? "" : SpringsWithoutReaction(r);
}

std::string ReactionCause(const CDocument& doc, int32_t i, const CAntRes& r) {
  if (SpringGround(doc.Guide()))
    return IsComputedResult(GoverningReaction(r.Qmax, r.Qmin)) ? "" : SpringsCause(r);
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  const bool shown = IsComputedResult(GoverningReaction(r.Qmax, r.Qmin)) &&
                     IsComputedResult(AllowableReaction(doc, k.get(), r.Qa));
  // The reaction, or on the effective width its allowable, has no width to
  // stand on.
  if (!shown && (ReactionOutsideBase(r) || ResultantOutsideBase(r)))
    return kOutsideBaseNotComputable;
  return "";
}

std::string SlidingCause(const CDocument& doc, const CAntRes& r) {
  if (JudgeSlide(r.Fs, r.Fsa) != SlideVerdict::kNotComputed) return "";
  if (std::string note = SlideNotWorkedNote(doc, r); !note.empty()) return note;
  // A keyed base resists by the reaction that has no value.
  return ReactionOutsideBase(r) ? kOutsideBaseNotComputable : "";
}

}  // namespace

std::string CheckWithoutValueCause(const CDocument& doc, int16_t part, int32_t i,
                                   ResultCheck check) {
  const std::shared_ptr<CAntRes> r = doc.AntRes(IsMixed(doc.Wall()) ? part : 0, i);
  if (!r || !CaseWithoutValuesCause(doc, part, i).empty()) return "";
  switch (check) {
    case ResultCheck::kThrustLine:
      if (TentouCheckOf(doc, part) == TentouCheck::kNotMade) return kThrustLineUpperOnly;
      if ((IsComputedResult(r->Xh) && IsComputedResult(r->Xd)) || r->ThrustLine.stored) return "";
      return std::string(kThrustLineNotFormed) + "、示力線法による検討は行っていない。";
    case ResultCheck::kOverturning:
      // Its value follows from the sums alone.
      return "";
    case ResultCheck::kSliding:
      return SlidingCause(doc, *r);
    case ResultCheck::kReaction:
      return ReactionCause(doc, i, *r);
    case ResultCheck::kBearing:
      if (!JudgesBearingByFactor(doc.Guide()) || IsComputedResult(r->fB)) return "";
      return SpringsCause(*r);
  }
  return "";
}

std::string WithoutValueCause(const CDocument& doc, int16_t part, int32_t i, ResultCheck check) {
  const std::string cause = CaseWithoutValuesCause(doc, part, i);
  return cause.empty() ? CheckWithoutValueCause(doc, part, i, check) : cause;
}

}  // namespace norva
