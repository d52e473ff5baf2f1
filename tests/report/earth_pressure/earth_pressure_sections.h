#pragma once
// The earth-pressure sections of a wall's report as a user prints it: the
// whole wall's, or a mixed wall's upper wall's, in every load case.
#include <string>

#include "document/data_state.h"
#include "document/document.h"
#include "fuzz/document_pipeline.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"
#include "text/cp932.h"

namespace norva::test {

// Calculates and prints a wall the input checks admit and hands each of
// those sections to fn; false where the checks refuse the wall.
template <class Fn>
bool ForEachEarthPressureSection(CDocument& d, Fn fn) {
  if (!(CheckKihon(d) && CheckKutai(d) && CheckAntei(d) && CheckKajyu(d))) return false;
  pipeline::PlainTexts(d);
  const pipeline::Findings found = pipeline::RunDocument(d, ShippedFolder());
  for (const printed::Block& b : printed::ReadReport(Cp932ToUtf8(found.markup))) {
    const bool single = b.h1 == "底面における作用力" && b.path.find("土　圧") == 0;
    const bool upper = b.h1.find("上部擁壁の計算") != std::string::npos &&
                       b.path.find("底面における作用力 / 土　圧") == 0;
    if (b.cas != 0 && (single || upper)) fn(b);
  }
  return true;
}

}  // namespace norva::test
