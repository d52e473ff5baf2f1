#include "report/driver/report_writers.h"

#include "calc/run/line_of_thrust.h"
#include "document/document.h"
#include "document/wall_rules.h"
#include "report/driver/case_figures.h"

namespace norva {

ChapterInput ChapterReportInput(const CDocument& doc, const std::string& folder, int16_t part) {
  ChapterInput in{.folder = folder, .part = part, .outline = MakeKutaiOutline(doc, 0)};
  // The upper wall of a mixed wall measures its line-of-thrust tables from
  // the foot of its masonry; the line of thrust of a block wall, its figure
  // and its uplift stand on the masonry's own base.
  if (ChecksLineOfThrust(doc)) in.thrustLineOutline = MakeKutaiOutline(doc, 1);
  return in;
}

ReportWriters& PrnWriters() {
  static ReportWriters writers;
  return writers;
}

int PrnEccentricityDecimals(const CDocument& doc, int16_t part, int32_t i) {
  const auto& decide = PrnWriters().CaseEccentricityDecimals;
  if (!decide) return -1;
  return CaseFigureOf(CaseFigure::kEccentricityDecimals, doc, part, i,
                      [&] { return decide(doc, part, i); });
}

SumsNeed PrnSumsNeed(const CDocument& doc, int16_t part, int32_t i) {
  const auto& decide = PrnWriters().CaseSumsNeed;
  if (!decide) return {};
  return CaseFigureOf(CaseFigure::kSumsNeed, doc, part, i,
                      [&]() -> SumsNeed { return decide(doc, part, i); });
}

}  // namespace norva
