#include "document/overturning_check.h"

#include "document/coded_fields.h"
#include "document/document.h"

namespace norva {

TentouCheck TentouCheckOf(const CDocument& doc, int16_t part) {
  const WallKind wall = doc.Wall();
  const OverturningCheck chosen = doc.Overturning();
  switch (LineOfThrustOf(wall)) {
    case ThrustLineCheck::kAlways:
      if (IsUpperWall(wall, part)) return TentouCheck::kThrustLine;
      if (chosen == OverturningCheck::kLineOfThrust) return TentouCheck::kNotMade;
      break;
    case ThrustLineCheck::kWhenChosen:
      if (chosen == OverturningCheck::kLineOfThrust) return TentouCheck::kThrustLine;
      break;
    case ThrustLineCheck::kNone:
      break;
  }
  if (chosen == OverturningCheck::kSafetyFactor) return TentouCheck::kFactor;
  return LeaningUnderRoad(wall, doc.Guide()) ? TentouCheck::kDistance : TentouCheck::kEccentricity;
}

TentouCheck GroundTentouCheck(const CDocument& doc) {
  return TentouCheckOf(doc, GroundPart(doc.Wall()));
}

std::string EaDivisorName(const CDocument& doc) {
  return GroundTentouCheck(doc) == TentouCheck::kDistance ? "許容距離 L = B/2 - B/n の n"
                                                          : "許容偏心量 B/n の n";
}

}  // namespace norva
