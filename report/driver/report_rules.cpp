#include "report/driver/report_rules.h"

#include "document/document.h"
#include "document/wall_rules.h"

namespace norva {

bool PressureTakenHorizontal(const CDocument& doc) {
  return IsMixed(doc.Wall()) || doc.Overturning() == OverturningCheck::kLineOfThrust;
}

bool PartTakesLineOfThrust(const CDocument& doc, int16_t part) {
  return IsUpperWall(doc.Wall(), part) || doc.Overturning() == OverturningCheck::kLineOfThrust;
}

bool TakesLargeBlockWedge(const CDocument& doc) {
  return TakesLargeBlockCutWedge(doc) && !IsMixed(doc.Wall());
}

}  // namespace norva
