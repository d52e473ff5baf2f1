#include "calc/stability/base_forms.h"

#include <cmath>

#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/outline.h"

namespace norva {

bool ReactionOutsideBase(const CAntRes& r) {
  return r.Qmax >= kReactionOutside && std::isfinite(r.Qmax);
}

JibanForm JibanFormOf(const CDocument& doc, const CAntRes& r) {
  const WallKind wt = doc.Wall();
  const Guideline s = doc.Guide();
  if (SpringGround(s)) return JibanForm::kSpring;
  if (WallLifted(r.SgmV)) return JibanForm::kLifted;
  if (ReactionOutsideBase(r)) return JibanForm::kOutside;
  if (BlockBearsUniformly(wt, s)) return JibanForm::kUniform;
  if (BlockUnderRoad(wt, s)) return JibanForm::kUniformRoad;
  if (!IsComputedResult(r.E) || !IsComputedResult(r.Breadth)) return JibanForm::kTrapezoid;
  const double B = r.Breadth, e = std::fabs(r.E);
  if (e < B / 6) return JibanForm::kTrapezoid;
  if (FourVReaction(s) && e > B / 3) return JibanForm::kFourV;
  return r.E > 0 ? JibanForm::kToeTriangle : JibanForm::kHeelTriangle;
}

MotareRegime MotareRegimeOf(const CAntRes& r) {
  if (WallLifted(r.SgmV)) return MotareRegime::kLifted;
  if (ReactionOutsideBase(r)) return MotareRegime::kOutside;
  if (IsComputedResult(r.E) && r.E < 0) return MotareRegime::kBackFace;
  if (IsComputedResult(r.E) && r.E < r.Breadth / 6) return MotareRegime::kTrapezoid;
  return MotareRegime::kTriangle;
}

SlideVariant SlideVariantOf(const CDocument& doc) {
  if (doc.Tokki != 0)
    return BearsOnEffectiveWidth(doc.Guide()) ? SlideVariant::kRoadKey : SlideVariant::kKey;
  double rise = 0;
  if (GetKeisyaHeight(doc, rise)) return SlideVariant::kInclined;
  return BearsOnEffectiveWidth(doc.Guide()) ? SlideVariant::kRoad : SlideVariant::kPlain;
}

bool RoadResultantOutsideBase(SlideVariant v, double breadth, double e) {
  if (v != SlideVariant::kRoad && v != SlideVariant::kRoadKey) return false;
  if (!IsComputedResult(e) || !IsComputedResult(breadth)) return false;
  return !(EffectiveWidth(breadth, e) > 0);
}

bool RoadFrictionAlone(SlideVariant v, const CDocument& doc, double breadth, double e) {
  return v == SlideVariant::kRoad && doc.cb == 0 && RoadResultantOutsideBase(v, breadth, e);
}

}  // namespace norva
