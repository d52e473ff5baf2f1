#include "document/def_premium.h"

#include "document/document.h"
#include "document/load_case.h"

namespace norva {

double GetDefQuPremium(const CDocument& doc, const CKajyuCase& kase) {
  const bool occasional =
      Acts(kase.nQuake) || Acts(kase.nAutoCrash) || Acts(kase.nStoneCrash) || Acts(kase.nWind);
  if (!occasional) return 3;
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
