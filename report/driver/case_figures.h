#pragma once
// The figures of a load case that many pages of one report ask for, the
// decimals its eccentricity e and its ΣV and ΣH print with, and those of the
// tables of a section that several pages print again, worked out once in a report
// run: a scope open on the thread (CaseFiguresScope, which the driver opens
// around the chapters it writes) remembers each by document, wall part and
// case; without one, every call works its figure out. The document does not
// change while its report is written.
#include <cstdint>
#include <functional>
#include <vector>

#include "document/printed_relation.h"
#include "report/driver/case_sums.h"

namespace norva {

class CDocument;
struct CaseFiguresMemo;

enum class CaseFigure { kEccentricityDecimals, kSumsNeed, kSumsDecimals };
enum class SectionFigure { kForceTables, kThrustTables };

class CaseFiguresScope {
 public:
  CaseFiguresScope();
  ~CaseFiguresScope();
  CaseFiguresScope(const CaseFiguresScope&) = delete;
  CaseFiguresScope& operator=(const CaseFiguresScope&) = delete;

 private:
  CaseFiguresMemo* memo_;
  CaseFiguresMemo* outer_;
};

// work() for figure `what` of case i of wall part `part` of doc, once in the
// scope open on this thread; every time without one.
int CaseFigureOf(CaseFigure what, const CDocument& doc, int16_t part, int32_t i,
                 const std::function<int()>& work);
CaseSums CaseFigureOf(CaseFigure what, const CDocument& doc, int16_t part, int32_t i,
                      const std::function<CaseSums()>& work);
SumsNeed CaseFigureOf(CaseFigure what, const CDocument& doc, int16_t part, int32_t i,
                      const std::function<SumsNeed()>& work);
// work() for the decimals of the tables `what` of wall part `part` of doc,
// the same way.
std::vector<AddedDecimals> SectionFigureOf(SectionFigure what, const CDocument& doc, int16_t part,
                                           const std::function<std::vector<AddedDecimals>()>& work);

}  // namespace norva
