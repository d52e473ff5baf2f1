/*
 * Works out the standard factors of a load case from its kind, its guideline and, for the
 * eccentricity divisor, its wall type. CaseKindOf folds every load whose switch acts into a
 * CaseKind, which keeps only the special loads. Each default then branches on whether that kind is
 * special, on which special loads it holds, or on the guideline. GetDefFsKatsudou reuses the
 * overturning values, and SetCaseQuPremium writes the bearing factor into the case itself.
 */
#include "document/def_premium.h"

#include "document/document.h"
#include "document/load_case.h"

namespace norva {

// Starts from the default kind, which holds no loads (not NewCase), so a case with no acting
// special switch comes out normal.
CaseKind CaseKindOf(const CKajyuCase& k) {
  CaseKind kind;
  for (CaseLoad load : kAllCaseLoads)
    if (Acts(CaseSwitchOf(k, load))) kind = kind.With(load);
  return kind;
}

bool IsSpecialCase(const CKajyuCase& k) { return CaseKindOf(k).Special(); }

double GetDefEa(WallKind wall, Guideline guide, const CKajyuCase& kase) {
  const bool special = IsSpecialCase(kase);
  // Checked before the guideline switch, so a leaning wall under road earthworks gets 0 (no bound)
  // in a normal case instead of the guideline's 6.
  if (LeaningUnderRoad(wall, guide)) return special ? 6 : 0;
  switch (guide) {
    case Guideline::kResidentialLand:
      return special ? 2 : 6;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kCanals:
      return special ? 3 : 6;
  }
  return special ? 3 : 6;
}

double GetDefFsTentou(Guideline guide, const CKajyuCase& kase) {
  if (!IsSpecialCase(kase)) return 1.5;
  switch (guide) {
    case Guideline::kResidentialLand:
      return 1.0;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
    case Guideline::kCanals:
      return 1.2;
  }
  return 1.2;
}

double GetDefFsKatsudou(Guideline guide, const CKajyuCase& kase) {
  return GetDefFsTentou(guide, kase);
}

double GetDefQaPremium(const CKajyuCase& kase) { return IsSpecialCase(kase) ? 1.5 : 1.0; }

double GetDefAllowPremium(const CKajyuCase& k) {
  const CaseKind kind = CaseKindOf(k);
  // Earthquake, collision and rock fall are tested before wind, so a case with both wind and an
  // earthquake gets 1.5, not 1.25.
  if (kind.Has(CaseLoad::kQuake) || kind.Has(CaseLoad::kCollision) || kind.Has(CaseLoad::kRockFall))
    return 1.5;
  if (kind.Has(CaseLoad::kWind)) return 1.25;
  return 1.0;
}

double GetDefQuPremium(const CDocument& doc, Guideline guide, const CKajyuCase& kase) {
  if (!IsSpecialCase(kase)) return 3;
  switch (guide) {
    case Guideline::kResidentialLand:
      return doc.Kibo == 0 ? 1.5 : 1;
    case Guideline::kCanals:
      return doc.Bearing() == BearingInput::kAllowableEntered ? 2 : 1.5;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      return 2;
  }
  // Reached for a guideline value outside the named ones, which gets 0.
  return 0;
}

double GetDefQuPremium(const CDocument& doc, const CKajyuCase& kase) {
  return GetDefQuPremium(doc, doc.Guide(), kase);
}

void SetCaseQuPremium(const CDocument& doc, Guideline guide, CKajyuCase& kase) {
  kase.QuPremium = GetDefQuPremium(doc, guide, kase);
}

}  // namespace norva
