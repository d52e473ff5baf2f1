// A load case's eccentricity e prints one way on every page that prints it:
// the force sums' e = B/2 - d, the overturning check's |e|, the ground
// reaction's ΣV/B･(1 ± 6|e|/B), the bearing capacity's e and B' = B - 2|e|,
// the sliding page's c_B･(B - 2|e|) or v = ΣV･b/(B - 2|e|) of a key under
// road earthworks, a keyed base's |e| ≧ B/6 and its width 3(B/2 - |e|) on
// the sliding and the key's pages, the residential land's B_e = B - 2|e|,
// the toe slab's width 3(B/2 ± e) of its reaction, and the stability
// summary's e. A checker who reads 0.4065 on one page must not read 0.407
// on the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/case_values.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

using case_values::EccentricityTexts;
using case_values::Printed;

struct Wall {
  const char* name;
  const char* file;  // from the source folder
  int part;
  int cas;             // a case whose e is checked by hand
  const char* e;       // its e as printed, worked out by hand ("" none)
  size_t leastPlaces;  // the places that print that case's e, at least
};

// The samples' e, worked from their B' = B − 2e: the shear key's case 2
// bears on B' = 1.587 of B = 2.400, the key's line v_1 = 138.62×1.587/(2.400
// − 2e) giving 138.62 only where 2.400 − 2e prints 1.587, so e = 0.4065
// (0.407 leaves 1.586); its case 1 on B' = 2.0148, e = 0.1926; the gravity
// sample's case 2 on B' = 1.5878, e = 0.4061. The fixtures bear on slivers
// (B' of 0.0033 and 0.00133), so their e prints five decimals on the bearing
// page and so on every page.
const Wall kWalls[] = {
    {"shear key sample, case 2", "examples/gravity_cut_shear_key.nrv", 0, 2, "0.4065", 5},
    {"shear key sample, case 1", "examples/gravity_cut_shear_key.nrv", 0, 1, "0.1926", 5},
    {"gravity sample, case 2", "examples/gravity.nrv", 0, 2, "0.4061", 5},
    {"leaning wall on a sliver", "tests/fixtures/inputs/leaning_water_not_a_number.nrv", 0, 1, "",
     4},
    {"road key at the toe edge", "tests/fixtures/inputs/road_effective_width_at_the_toe_edge.nrv",
     1, 1, "", 5},
    // Residential land: case 2's e = 1.200/2 − 0.4872 = 0.1128, which its
    // B_e = 1.200 − 2×0.1128 = 0.9744 prints as the force sums do (0.113
    // there before).
    {"residential wall, case 2", "tests/fixtures/inputs/factor_negative_resisting_moment.nrv", 0, 2,
     "0.1128", 2},
    // A keyed farm-road wall whose heel lifts: case 2's d = (2420.43 -
    // 1374.58)/784.123 = 1.33378 and e = 5.740/2 - 1.33378 = 1.53622, which
    // its width 3×(5.740/2 - e) on the sliding and the key's pages takes with
    // four decimals to give x; 1.536 on the force sums and the overturning
    // check before.
    {"keyed farm road, heel lifting", "tests/fixtures/inputs/keyed_farm_road_heel_lifts_w02234.nrv",
     0, 2, "1.5362", 6},
    // The leaning sample's case 1: d = (130.39 - 35.34)/84.969 = 1.11864, e =
    // 1.800/2 - 1.11864 = -0.21864, which ΣV/B･(1 ± 6|e|/B) takes with four
    // decimals to give q = 81.61 and 12.80; the toe slab's x = 3×(1.800/2 +
    // 0.2186) = 3.356 gives its 3.356 (0.219 gave 3.357).
    {"leaning sample, case 1", "examples/leaning.nrv", 0, 1, "0.2186", 4},
    // The block sample: the pair q = 80.89 and 17.06 gives e = (80.89 -
    // 17.06)×1.000²/(12×48.972) = 0.10862, four decimals (0.109 before on the
    // force sums and the overturning check).
    {"block sample, case 1", "examples/block_masonry.nrv", 0, 1, "0.1086", 3},
    // A residential keyed wall whose heel lifts, its width on a sliver of
    // effective base: e 1.19954 with five decimals everywhere (1.200 on the
    // force sums before).
    {"residential keyed beyond a third",
     "tests/fixtures/inputs/residential_keyed_beyond_a_third.nrv", 0, 1, "1.19954", 5},
};

TEST(EccentricityPrintedAlike, EveryPageOfACasePrintsItsEOneWay) {
  for (const Wall& w : kWalls) {
    SCOPED_TRACE(w.name);
    const std::string utf8 = test::WallReportUtf8(w.file);
    const auto texts = EccentricityTexts(utf8);
    for (const auto& [at, printed] : texts) {
      SCOPED_TRACE("part " + std::to_string(at.first) + " case " + std::to_string(at.second));
      std::set<std::string> seen;
      std::string where;
      for (const Printed& p : printed) {
        seen.insert(p.text);
        where += p.place + " " + p.text + "; ";
      }
      EXPECT_EQ(seen.size(), 1u) << where;
    }
    // The stability summary's e cells print a case's e as its pages do, or
    // with the zeros its column's count of decimals adds (1.3280 beside a
    // 0.4065 where the pages print 1.328).
    std::set<double> pages;
    for (const auto& [at, printed] : texts)
      for (const Printed& p : printed) pages.insert(std::stod(p.text));
    static const std::regex summaryCell(R"(<TD SROW=\s*\d+, SCOL=\s*\d+>e=\s*([0-9.]+)</TD>)");
    for (std::sregex_iterator m(utf8.begin(), utf8.end(), summaryCell), end; m != end; ++m)
      EXPECT_TRUE(pages.count(std::stod((*m)[1]))) << "the summary's e=" << (*m)[1];
    const auto it = texts.find({w.part, w.cas});
    ASSERT_NE(it, texts.end());
    std::string places;
    for (const Printed& p : it->second) places += p.place + " " + p.text + "; ";
    EXPECT_GE(it->second.size(), w.leastPlaces) << places;
    if (*w.e) {
      EXPECT_EQ(it->second.front().text, w.e);
    }
  }
}

}  // namespace
}  // namespace norva
