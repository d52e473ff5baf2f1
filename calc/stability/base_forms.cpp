/*
 * Reads a case's recorded base forms and maps them to the categories callers check. It reports
 * whether the ground reaction was left unset because the resultant lies off the base, and which
 * leaning-wall regime the recorded reaction form gives. It also gives the sliding variant the
 * design's settings fix before any case runs.
 */
#include "calc/stability/base_forms.h"

#include <cmath>

#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/outline.h"

namespace norva {

bool ReactionOutsideBase(const CAntRes& r) {
  // Qmax at or above the marker counts, but an infinite Qmax does not.
  return r.Qmax >= kReactionOutside && std::isfinite(r.Qmax);
}

MotareRegime MotareRegimeOf(const CAntRes& r) {
  switch (r.Base.reaction) {
    case JibanForm::kLifted:
      return MotareRegime::kLifted;
    case JibanForm::kOutside:
      return MotareRegime::kOutside;
    case JibanForm::kBackFace:
      return MotareRegime::kBackFace;
    case JibanForm::kTrapezoid:
      return MotareRegime::kTrapezoid;
    // These forms, including one never worked out, all fall through to kTriangle.
    case JibanForm::kNotWorked:
    case JibanForm::kUniform:
    case JibanForm::kUniformRoad:
    case JibanForm::kSpring:
    case JibanForm::kEffectiveWidth:
    case JibanForm::kFourV:
    case JibanForm::kToeTriangle:
    case JibanForm::kHeelTriangle:
      break;
  }
  return MotareRegime::kTriangle;
}

SlideVariant SlideVariantOf(const CDocument& doc) {
  // A key (nonzero Tokki) wins over an inclined base, whatever its rise.
  if (doc.Tokki != 0)
    return BearsOnEffectiveWidth(doc.Guide()) ? SlideVariant::kRoadKey : SlideVariant::kKey;
  // Only GetKeisyaHeight's answer is used; the rise it fills is discarded.
  double rise = 0;
  if (GetKeisyaHeight(doc, rise)) return SlideVariant::kInclined;
  return BearsOnEffectiveWidth(doc.Guide()) ? SlideVariant::kRoad : SlideVariant::kPlain;
}

}  // namespace norva
