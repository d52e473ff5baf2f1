#include "document/def_premium.h"

#include <iterator>

#include "document/document.h"
#include "document/load_case.h"

namespace norva {

bool IsSpecialCase(const CKajyuCase& k) {
  return Acts(k.nQuake) || Acts(k.nAutoCrash) || Acts(k.nStoneCrash) || Acts(k.nWind);
}

int32_t CaseKindOf(const CKajyuCase& k) {
  int32_t kind = 0;
  for (size_t i = 0; i < std::size(kAllCaseLoads); ++i)
    if (IsSpecialLoad(kAllCaseLoads[i]) && Acts(CaseSwitchOf(k, kAllCaseLoads[i])))
      kind |= int32_t{1} << i;
  return kind;
}

double GetDefEa(WallKind wall, Guideline guide, const CKajyuCase& kase) {
  const bool special = IsSpecialCase(kase);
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
  if (Acts(k.nQuake) || Acts(k.nAutoCrash) || Acts(k.nStoneCrash)) return 1.5;
  if (Acts(k.nWind)) return 1.25;
  return 1.0;
}

double GetDefQuPremium(const CDocument& doc, const CKajyuCase& kase) {
  if (!IsSpecialCase(kase)) return 3;
  switch (doc.Guide()) {
    case Guideline::kResidentialLand:
      return doc.Kibo == 0 ? 1.5 : 1;
    case Guideline::kCanals:
      return doc.Bearing() == BearingInput::kAllowableEntered ? 2 : 1.5;
    case Guideline::kFarmRoads:
    case Guideline::kRoadEarthworks:
    case Guideline::kLargeBlock:
      return 2;
  }
  return 0;
}

}  // namespace norva
