// A load case's eccentricity e prints one way on every page that prints it:
// the force sums' e = B/2 - d, the overturning check's |e|, the bearing
// capacity's e and B' = B - 2|e|, and the sliding page's c_B･(B - 2|e|) or
// v = ΣV･b/(B - 2|e|) of a key under road earthworks, the residential
// land's B_e = B - 2|e|, and the stability summary's e. A checker who reads 0.4065 on one page must
// not read 0.407 on the next.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

// Where a page prints e, and the text of e it prints, as a pattern whose
// first group is e.
struct Place {
  const char* name;
  std::regex pattern;
};

const std::vector<Place>& Places() {
  static const std::vector<Place> places = {
      {"force sums", std::regex(R"(e=<box>B<over>2</box>-d=.*=\s*(-?[0-9.]+) \(m\))")},
      {"overturning", std::regex(R"(<math>\|e\|=\s*(-?[0-9.]+)&sp;)")},
      {"bearing e", std::regex(R"(偏心量.*e<sub> </sub>\s*=\s*(-?[0-9.]+) \(m\))")},
      {"bearing B'", std::regex(R"(B'=B-2\|e\|=[0-9.]+-2×([0-9.]+)=)")},
      {"key loads", std::regex(R"(v_1_=ΣV･.*-2×([0-9.]+)</box>)")},
      {"sliding c_B･B'", std::regex(R"(c_B_･B'.*\(\s*[0-9.]+-2×([0-9.]+)\))")},
      {"residential B_e", std::regex(R"(B<sub>e</sub> = B-2\|e\| = [0-9.]+-2×([0-9.]+))")},
  };
  return places;
}

struct Printed {
  std::string place;
  std::string e;
};

// Each (part, case)'s texts of e, in report order.
std::map<std::pair<int, int>, std::vector<Printed>> EccentricityTexts(const std::string& utf8) {
  std::map<std::pair<int, int>, std::vector<Printed>> out;
  for (const printed::Block& b : printed::ReadReport(utf8)) {
    if (b.cas == 0 || b.part < 0) continue;
    for (const std::string& line : b.lines) {
      for (const Place& p : Places()) {
        std::smatch m;
        if (!std::regex_search(line, m, p.pattern)) continue;
        // B' and the key's loads print |e|: the sign apart.
        std::string e = m[1];
        if (!e.empty() && e[0] == '-') e.erase(0, 1);
        out[{b.part, b.cas}].push_back({p.name, e});
      }
    }
  }
  return out;
}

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
        seen.insert(p.e);
        where += std::string(p.place) + " " + p.e + "; ";
      }
      EXPECT_EQ(seen.size(), 1u) << where;
    }
    // The stability summary's e cells print a case's e as its pages do, or
    // with the zeros its column's count of decimals adds (1.3280 beside a
    // 0.4065 where the pages print 1.328).
    std::set<double> pages;
    for (const auto& [at, printed] : texts)
      for (const Printed& p : printed) pages.insert(std::stod(p.e));
    static const std::regex summaryCell(R"(<TD SROW=\s*\d+, SCOL=\s*\d+>e=\s*([0-9.]+)</TD>)");
    for (std::sregex_iterator m(utf8.begin(), utf8.end(), summaryCell), end; m != end; ++m)
      EXPECT_TRUE(pages.count(std::stod((*m)[1]))) << "the summary's e=" << (*m)[1];
    const auto it = texts.find({w.part, w.cas});
    ASSERT_NE(it, texts.end());
    std::string places;
    for (const Printed& p : it->second) places += p.place + " " + p.e + "; ";
    EXPECT_GE(it->second.size(), w.leastPlaces) << places;
    if (*w.e) {
      EXPECT_EQ(it->second.front().e, w.e);
    }
  }
}

}  // namespace
}  // namespace norva
