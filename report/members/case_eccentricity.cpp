#include "report/members/case_eccentricity.h"

#include <algorithm>

#include "document/coded_fields.h"
#include "document/document.h"
#include "document/report_format.h"
#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_motare.h"
#include "report/bearing/prn_siji_qa.h"
#include "report/bearing/prn_slide.h"
#include "report/bearing/siji_blocks.h"
#include "report/members/prn_fot.h"
#include "report/members/prn_tokki.h"
#include "report/stability/prn_tentou.h"

namespace norva {

namespace {

// Whether the report prints the allowable bearing capacity's lines of its
// cases (the bearing section the stability chapter chooses).
bool PrintsAllowableBearing(const CDocument& doc) {
  if (doc.Bearing() == BearingInput::kAllowableEntered) return false;
  return LeaningUnderRoad(doc.Wall(), doc.Guide()) || BearsOnEffectiveWidth(doc.Guide());
}

}  // namespace

int CaseEccentricityDecimals(const CDocument& doc, int16_t part, int32_t i) {
  const int16_t ground = GroundPart(doc.Wall());
  if (part != ground) return -1;
  int decimals = std::max(3, EccentricityCheckDecimals(doc, ground, i));
  if (PrintsAllowableBearing(doc)) decimals = std::max(decimals, QaEccentricityDecimals(doc, i));
  decimals = std::max(
      {decimals, ResidentialEccentricityDecimals(doc, i), ReactionEccentricityDecimals(doc, i),
       LeaningReactionEccentricityDecimals(doc, i), KeyEccentricityDecimals(doc, i)});
  // The toe slab stands on the wall of one part.
  if (ground == 0) decimals = std::max(decimals, ToeSlabEccentricityDecimals(doc, i));
  // Within the cap: a page whose own rule prints more (the narrowest
  // effective widths) keeps its own.
  return std::min(std::max(decimals, SlideEccentricityDecimals(doc, i)), 3 + kMostAddedDecimals);
}

SumsNeed CaseSumsNeed(const CDocument& doc, int16_t part, int32_t i) {
  if (part != GroundPart(doc.Wall())) return {};
  SumsNeed need;
  for (const SumsNeed& page : {ReactionSumsNeed(doc, i), LeaningReactionSumsNeed(doc, i),
                               PrintsAllowableBearing(doc) ? QaSumsNeed(doc, i) : SumsNeed{},
                               SijiSumsNeed(doc, i), SlideSumsNeed(doc, i), KeySumsNeed(doc, i)})
    need = EachSumsMost(need, page);
  return need;
}

}  // namespace norva
