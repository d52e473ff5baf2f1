/*
 * Decides which overturning check a wall part makes from the wall type, guideline, chosen option
 * and part number, all through one private switch. TentouCheckOf reads the three settings from the
 * document. Both GroundTentouCheck overloads pass GroundPart of the wall, and EaDivisorName words
 * n from that ground check.
 */
#include "document/overturning_check.h"

#include "document/coded_fields.h"
#include "document/document.h"

namespace norva {

namespace {

TentouCheck CheckOf(WallKind wall, Guideline guide, OverturningCheck chosen, int16_t part) {
  switch (LineOfThrustOf(wall)) {
    case ThrustLineCheck::kAlways:
      if (IsUpperWall(wall, part)) return TentouCheck::kThrustLine;
      // A part that is not the upper wall, with the line of thrust chosen, makes no check. Any
      // other choice falls through to the factor or B/n checks below.
      if (chosen == OverturningCheck::kLineOfThrust) return TentouCheck::kNotMade;
      break;
    case ThrustLineCheck::kWhenChosen:
      if (chosen == OverturningCheck::kLineOfThrust) return TentouCheck::kThrustLine;
      break;
    case ThrustLineCheck::kNone:
      break;
  }
  if (chosen == OverturningCheck::kSafetyFactor) return TentouCheck::kFactor;
  return LeaningUnderRoad(wall, guide) ? TentouCheck::kDistance : TentouCheck::kEccentricity;
}

}  // namespace

TentouCheck TentouCheckOf(const CDocument& doc, int16_t part) {
  return CheckOf(doc.Wall(), doc.Guide(), doc.Overturning(), part);
}

TentouCheck GroundTentouCheck(const CDocument& doc) {
  return TentouCheckOf(doc, GroundPart(doc.Wall()));
}

TentouCheck GroundTentouCheck(WallKind wall, Guideline guide, OverturningCheck chosen) {
  return CheckOf(wall, guide, chosen, GroundPart(wall));
}

std::string EaDivisorName(TentouCheck groundCheck) {
  return groundCheck == TentouCheck::kDistance ? "許容距離 L = B/2 - B/n の n"
                                               : "許容偏心量 B/n の n";
}

std::string EaDivisorName(const CDocument& doc) { return EaDivisorName(GroundTentouCheck(doc)); }

}  // namespace norva
