/*
 * Decides, for each wall part, whether its chapter sets out the line of thrust.
 */
#include "report/driver/report_rules.h"

#include "document/document.h"
#include "document/wall_rules.h"

namespace norva {

bool PartTakesLineOfThrust(const CDocument& doc, int16_t part) {
  return IsUpperWall(doc.Wall(), part) || doc.Overturning() == OverturningCheck::kLineOfThrust;
}

}  // namespace norva
