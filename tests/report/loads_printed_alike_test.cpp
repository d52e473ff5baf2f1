// A load every case carries (the body's weight, the front soil's) prints one
// way in the force tables of all the cases of a section: a checker who reads
// 9.00 under case 1 must not read 8.999 for the same weight under case 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "report/case_values.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  const size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool EveryCaseCarries(const std::string& label) {
  return label.rfind("く体自重", 0) == 0 || label == "前面土";
}

// The texts of each such row's first column (V, or N of a section), by the
// part, the section's headings and the row's name, over the cases.
using Key = std::tuple<int, std::string, std::string>;
std::map<Key, std::map<int, std::string>> LoadTexts(const std::string& utf8) {
  std::map<Key, std::map<int, std::string>> out;
  for (const printed::Block& b : printed::ReadReport(utf8)) {
    if (b.cas == 0 || !(b.Has("作用力の集計") || b.Has("断面力の集計"))) continue;
    for (const printed::Table& t : b.tables) {
      for (const auto& [row, cells] : t.body) {
        const auto label = cells.find(0), first = cells.find(1);
        if (label == cells.end() || first == cells.end()) continue;
        const std::string name = Trimmed(label->second);
        if (EveryCaseCarries(name)) out[{b.part, b.path, name}][b.cas] = Trimmed(first->second);
      }
    }
  }
  return out;
}

struct Wall {
  const char* name;
  const char* file;  // from the source folder
};

const Wall kWalls[] = {
    {"three cases, the second with buoyancy",
     "tests/fixtures/inputs/force_tables_loads_of_every_case_w00122.nrv"},
    {"shear key sample", "examples/gravity_cut_shear_key.nrv"},
    {"gravity sample", "examples/gravity.nrv"},
    {"seismic sliding sample", "examples/gravity_fails_seismic_sliding.nrv"},
};

TEST(LoadsPrintedAlike, EveryCaseOfASectionPrintsALoadOneWay) {
  for (const Wall& w : kWalls) {
    SCOPED_TRACE(w.name);
    const auto texts = LoadTexts(test::WallReportUtf8(w.file));
    size_t compared = 0;
    for (const auto& [key, byCase] : texts) {
      if (byCase.size() < 2) continue;
      ++compared;
      std::set<std::string> seen;
      std::string where;
      for (const auto& [cas, text] : byCase) {
        seen.insert(text);
        where += "case " + std::to_string(cas) + " " + text + "; ";
      }
      EXPECT_EQ(seen.size(), 1u) << std::get<1>(key) << " / " << std::get<2>(key) << ": " << where;
    }
    EXPECT_GT(compared, 0u);
  }
}

// The three-case wall by hand: the wall's weight Vc × γ = 4.3103 × 22.50 =
// 96.98175, and the foot's, the Σ row less the others, 111.361 − 96.982 −
// 5.380 − 0.000 = 8.999 (9.00 and 96.98 in cases 1 and 3 before).
TEST(LoadsPrintedAlike, TheBodyWeightsOfThreeCasesByHand) {
  const auto texts = LoadTexts(
      test::WallReportUtf8("tests/fixtures/inputs/force_tables_loads_of_every_case_w00122.nrv"));
  size_t found = 0;
  for (const auto& [key, byCase] : texts) {
    if (std::get<1>(key).find("作用力の集計(示力線") != std::string::npos) continue;
    if (std::get<1>(key).find("作用力の集計") == std::string::npos) continue;
    const std::string& name = std::get<2>(key);
    const char* expected = name == "く体自重(壁)"     ? "96.982"
                           : name == "く体自重(基礎)" ? "8.999"
                                                      : "";
    if (!*expected) continue;
    ++found;
    ASSERT_EQ(byCase.size(), 3u) << name;
    for (const auto& [cas, text] : byCase) EXPECT_EQ(text, expected) << name << " case " << cas;
  }
  EXPECT_EQ(found, 2u);
}

// The weights page prints the body's weights as those tables do: Wc = Vc × γ
// of the line of thrust's polygon 4.7224 × 22.50 = 106.254, the wall's
// 4.3103 × 22.50 = 96.98175 and the foot's 0.3913 × 23.00 = 8.9999, each to
// the tables' three decimals (106.25, 96.982 and 9.00 before).
TEST(LoadsPrintedAlike, TheWeightsPageAsTheTables) {
  const std::string utf8 =
      test::WallReportUtf8("tests/fixtures/inputs/force_tables_loads_of_every_case_w00122.nrv");
  static const std::regex weight(R"(Wc = Vc × γ = .* = +([0-9.]+) \(kN/m\))");
  std::vector<std::string> printed;
  // The stability chapter's body tables come first (the front soil's and
  // the members' after them).
  for (std::sregex_iterator m(utf8.begin(), utf8.end(), weight), end;
       m != end && printed.size() < 3; ++m)
    printed.push_back((*m)[1]);
  EXPECT_EQ(printed, (std::vector<std::string>{"106.254", "96.982", "8.999"}));
}

// The lines that print a force table's Σ row again, d under it and the
// overturning factor on its page, print each sum as the table's column does:
// 95.730 under ΣV, not 95.73 (the line's own mask leaves off a last zero its
// column prints).
struct SumTexts {
  std::string V, m1, m2;
};
SumTexts FootOf(const printed::Table& t) {
  auto cell = [&](int column) {
    const auto row = t.foot.begin();
    if (row == t.foot.end()) return std::string();
    const auto c = row->second.find(column);
    return c == row->second.end() ? std::string() : Trimmed(c->second);
  };
  return {cell(1), cell(5), cell(6)};
}
std::string Magnitude(const std::string& text) {
  return !text.empty() && text[0] == '-' ? text.substr(1) : text;
}

TEST(LoadsPrintedAlike, SumsPrintedAgainAsTheirColumns) {
  static const std::regex dLine(
      R"(d=<box>&sum;(?:M_r_-&sum;M_o_|V･x-&sum;H･y)<over>&sum;V</box>=<box>\s*(-?[0-9.]+)\s*[-+]\s*([0-9.]+)<over>\s*(-?[0-9.]+)</box>)");
  static const std::regex factor(
      R"(F_m_=<box>&sum;M_r_<over>&sum;M_o_</box>=<box>\s*(-?[0-9.]+)<over>\s*(-?[0-9.]+)</box>)");
  const char* const walls[] = {"tests/fixtures/inputs/water_search_overturning_unsaid.nrv",
                               "tests/fixtures/designs/seismic_rows_clicked_d1172.nrv"};
  size_t dLines = 0, factors = 0;
  for (const char* file : walls) {
    SCOPED_TRACE(file);
    const std::vector<printed::Block> blocks = printed::ReadReport(test::WallReportUtf8(file));
    std::map<std::pair<int, int>, SumTexts> firstTables;
    for (const printed::Block& b : blocks) {
      if (b.cas == 0 || !b.Has("作用力の集計") || b.Has("示力線") || b.tables.empty()) continue;
      firstTables[{b.part, b.cas}] = FootOf(b.tables.front());
      for (const std::string& line : b.lines) {
        std::smatch m;
        if (!std::regex_search(line, m, dLine)) continue;
        // The large-block wall's d reads the second table's V･x and H･y.
        const bool products = line.find("V･x") != std::string::npos;
        const printed::Table* t = &b.tables.front();
        for (const printed::Table& other : b.tables)
          if (products && other.title.find("合力作用位置") != std::string::npos) t = &other;
        const SumTexts sums = FootOf(*t);
        ++dLines;
        EXPECT_EQ(m[1].str(), sums.m1) << line;
        EXPECT_EQ(m[2].str(), Magnitude(sums.m2)) << line;
        EXPECT_EQ(m[3].str(), sums.V) << line;
      }
    }
    for (const printed::Block& b : blocks) {
      const auto table = firstTables.find({b.part, b.cas});
      if (b.cas == 0 || table == firstTables.end()) continue;
      for (const std::string& line : b.lines) {
        std::smatch m;
        if (!std::regex_search(line, m, factor)) continue;
        ++factors;
        EXPECT_EQ(m[1].str(), table->second.m1) << line;
        EXPECT_EQ(m[2].str(), table->second.m2) << line;
      }
    }
  }
  EXPECT_GE(dLines, 4u);
  EXPECT_GT(factors, 0u);
}

// Each case of `texts` prints its sum at every place as its force table's
// Σ row prints it (the first place); the places it reaches join `seen`.
void ExpectEveryPlaceAsTheTable(const case_values::ByCase& texts, std::set<std::string>& seen) {
  for (const auto& [at, printed] : texts) {
    SCOPED_TRACE("part " + std::to_string(at.first) + " case " + std::to_string(at.second));
    ASSERT_EQ(printed.front().place, "force table");
    std::string where;
    for (const case_values::Printed& p : printed) {
      where += p.place + " " + p.text + "; ";
      seen.insert(p.place);
    }
    for (const case_values::Printed& p : printed) EXPECT_EQ(p.text, printed.front().text) << where;
  }
}

// A case's ΣV prints as its force table's Σ row prints it on every page that
// prints it again (case_values.h SumVPlaces): the block sample's reaction
// printed 48.972 beside the table's 48.97, the leaning sample's sliding
// 84.97 beside its 84.969.
TEST(LoadsPrintedAlike, ACasesSumVPrintsAsItsForceTableEverywhere) {
  const struct {
    const char* file;
    int cas;             // a case whose ΣV is held to a hand figure
    const char* sumV;    // its ΣV as the table prints it
    size_t leastPlaces;  // the places printing it, the table's Σ among them
  } walls[] = {
      // The block sample: the reaction's q = ΣV/B･(1 ± 6|e|/B) asks ΣV to
      // three decimals (48.97 leaves q_max = 48.97×(1 + 6×0.1086) = 80.879
      // more than a unit off 80.89), so its table prints its forces with
      // three: 42.651 + 7.015 + 0.371 - 1.066 = 48.971 for the Σ of the
      // unrounded 48.972, and the d line and the sliding page print it so
      // (48.97 before, beside the reaction's 48.972).
      {"examples/block_masonry.nrv", 1, "48.972", 4},
      // The leaning sample's rows 66.240 + 16.215 + 2.514 = 84.969, three
      // decimals, the sliding page's too (84.97 before).
      {"examples/leaning.nrv", 1, "84.969", 4},
      {"examples/gravity.nrv", 0, "", 0},
      {"examples/gravity_cut_shear_key.nrv", 0, "", 0},
      {"examples/gravity_canal_water_level.nrv", 0, "", 0},
      {"examples/large_block.nrv", 0, "", 0},
      {"tests/fixtures/designs/large_block_bearing_from_ground_soft_clay.nrv", 0, "", 0},
      {"tests/fixtures/inputs/residential_keyed_beyond_a_third.nrv", 0, "", 0},
      {"tests/fixtures/inputs/keyed_farm_road_heel_lifts_w02234.nrv", 0, "", 0},
  };
  std::set<std::string> placesSeen;
  for (const auto& w : walls) {
    SCOPED_TRACE(w.file);
    const auto texts = case_values::SumVTexts(test::WallReportUtf8(w.file));
    ExpectEveryPlaceAsTheTable(texts, placesSeen);
    if (w.cas == 0) continue;
    const auto it = texts.find({0, w.cas});
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(it->second.front().text, w.sumV);
    EXPECT_GE(it->second.size(), w.leastPlaces);
  }
  // The walls reach these places of ΣV at least.
  for (const char* place : {"d line", "reaction ΣV/B･(1 ± 6|e|/B)", "sliding ΣV･μ", "ΣV/B'",
                            "tan⁻¹(ΣH/ΣV)", "key loads", "springs table"})
    EXPECT_TRUE(placesSeen.count(place)) << place;
}

// A case's ΣH likewise (case_values.h SumHPlaces), read without its sign:
// each wall printed it two ways before, the table's figure against the
// pages' own 2 decimals, or theirs against a table of 2.
TEST(LoadsPrintedAlike, ACasesSumHPrintsAsItsForceTableEverywhere) {
  const struct {
    const char* file;
    int part, cas;       // a case whose ΣH is held to a hand figure
    const char* sumH;    // its ΣH as the table prints it
    size_t leastPlaces;  // the places printing it, the table's Σ among them
  } walls[] = {
      // The earth pressure alone pushes, 175.473; θ = tan⁻¹(175.473/753.321)
      // = 0.2289 rad, F_s = H_k/ΣH and the key's share H_T = {…}･ΣH/H_k
      // print it so (175.47 before).
      {"tests/fixtures/designs/allowable_bearing_factors_w01678.nrv", 0, 1, "175.473", 4},
      // 5.458 - 3.215 + 3.058 = 5.301: the springs' table of loads, their
      // Q_H = ΣH + Q_t･cosα and the sliding page (5.30 before).
      {"tests/fixtures/designs/seismic_rows_clicked_d0604.nrv", 0, 1, "5.301", 4},
      // The leaning wall's face: H_0 and Q_H = H_0 + Q_t･cosθ printed 8.963
      // beside the table's 8.96, its earth pressure alone.
      {"tests/fixtures/designs/leaning_face_reaction_small_qt.nrv", 0, 1, "8.96", 4},
      // An inclined base's V and H printed 10.137 beside the table's 10.14.
      {"tests/fixtures/designs/inclined_base_forces_digits_w02358.nrv", 0, 1, "10.14", 3},
      // The lower wall of a mixed wall: -0.136 + 4.557 - 0.200 + 4.475 =
      // 8.696, the canal block's tanθ = H/V too (8.70 before).
      {"tests/fixtures/designs/section_force_point_w01532.nrv", 1, 1, "8.696", 3},
      // The residential block's tanθ = ΣH/ΣV beside an inclined base.
      {"tests/fixtures/inputs/factor_negative_resisting_moment.nrv", 0, 2, "8.458", 4},
      // The table takes a third decimal for the inclination: tan⁻¹(0.29/46.05)
      // = 0.0063 cannot give the printed 0.0064, tan⁻¹(0.293/46.05) = 0.00636
      // does.
      {"tests/fixtures/inputs/road_bearing_factors_beyond_curves.nrv", 1, 1, "0.293", 3},
  };
  std::set<std::string> placesSeen;
  for (const auto& w : walls) {
    SCOPED_TRACE(w.file);
    const auto texts = case_values::SumHTexts(test::WallReportUtf8(w.file));
    ExpectEveryPlaceAsTheTable(texts, placesSeen);
    const auto it = texts.find({w.part, w.cas});
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(it->second.front().text, w.sumH);
    EXPECT_GE(it->second.size(), w.leastPlaces);
  }
  for (const case_values::Place& place : case_values::SumHPlaces())
    EXPECT_TRUE(placesSeen.count(place.name)) << place.name;
  EXPECT_TRUE(placesSeen.count("springs table"));
}

// Where the pages that print ΣV again give the force table's V more
// decimals, its H keeps those its own cells take, as the sliding page
// prints ΣH: the block sample's case 1 prints V with three (48.972) and H
// with two, its earth pressure 17.98 and the Σ 17.98 as F_s's denominator
// (17.985 in both cells before, beside the sliding page's 17.98).
TEST(LoadsPrintedAlike, AForceTablesHKeepsItsOwnDecimalsWhereItsVTakesMore) {
  const std::string utf8 = test::WallReportUtf8("examples/block_masonry.nrv");
  static const std::regex fsLine(
      R"(F_s_=<box>&sum;V･μ.*<over>&sum;H</box>=<box>.*<over> *([0-9.]+)</box>)");
  std::string sumV, sumH, fsH;
  std::vector<std::string> cellsH;
  for (const printed::Block& b : printed::ReadReport(utf8)) {
    if (b.part != 0 || b.cas != 1 || b.Has("示力線")) continue;
    if (b.Has("作用力の集計") && !b.tables.empty() && sumV.empty()) {
      const printed::Table& t = b.tables.front();
      for (const auto& [row, cells] : t.body)
        if (cells.count(2)) cellsH.push_back(Trimmed(cells.at(2)));
      const auto foot = t.foot.begin();
      ASSERT_NE(foot, t.foot.end());
      sumV = Trimmed(foot->second.at(1));
      sumH = Trimmed(foot->second.at(2));
    }
    for (const std::string& line : b.lines) {
      std::smatch m;
      if (std::regex_search(line, m, fsLine)) fsH = m[1];
    }
  }
  EXPECT_EQ(sumV, "48.972");
  EXPECT_EQ(sumH, "17.98");
  EXPECT_EQ(fsH, sumH);
  EXPECT_EQ(cellsH, (std::vector<std::string>{"0.00", "0.00", "0.00", "17.98"}));
}

// The soil between the face and the second slip plane, the same in both
// cases of this wall, prints its areas one way in both: 「-1.78284」 under
// case 1 and 「-1.7828」 under case 2 before.
TEST(LoadsPrintedAlike, TheSecondPlaneSoilOfEveryCaseOneWay) {
  std::map<std::tuple<int, std::string, size_t, int, int>, std::map<int, std::string>> texts;
  for (const printed::Block& b : printed::ReadReport(test::WallReportUtf8(
           "tests/fixtures/inputs/second_plane_soil_tables_of_every_case_r00019.nrv"))) {
    if (b.cas == 0 || !b.Has("第二すべり面")) continue;
    for (size_t k = 0; k < b.tables.size(); ++k)
      for (const auto& [row, cells] : b.tables[k].body)
        for (const auto& [column, text] : cells)
          if (column >= 3) texts[{b.part, b.path, k, row, column}][b.cas] = Trimmed(text);
  }
  // A cell of the same value in two cases (the polygons share rows).
  size_t compared = 0;
  for (const auto& [key, byCase] : texts) {
    if (byCase.size() < 2) continue;
    const std::string& a = byCase.begin()->second;
    const std::string& b = byCase.rbegin()->second;
    // One value: the longer rounds to the shorter.
    auto decimals = [](const std::string& t) {
      const size_t dot = t.find('.');
      return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    const int fewer = std::min(decimals(a), decimals(b));
    const double unit = std::pow(10.0, -fewer);
    if (std::fabs(std::round(*printed::Number(a) / unit) - std::round(*printed::Number(b) / unit)) >
        0.5)
      continue;
    ++compared;
    EXPECT_EQ(a, b) << "row " << std::get<3>(key) << " column " << std::get<4>(key);
  }
  EXPECT_GT(compared, 3u);
}

// The summary under an area table prints its sums as the table's Σ row
// does: Vc = ΣA, Xc = ΣGy / ΣA, Yc = ΣGx / ΣA and Wc = Vc × γ read 0.3050
// where the column prints 0.3050 (0.305 before), the block sample's body.
TEST(LoadsPrintedAlike, AreaSummariesPrintTheSumsAsTheirColumns) {
  static const std::regex sumCell(R"(<TD SROW=\s*\d+, SCOL=([345])>\s*(-?[0-9.]+)</TD>)");
  static const std::regex sigma(R"(<TD SROW=\s*\d+, SCOL=0>Σ</TD>)");
  struct Use {
    std::regex line;
    std::vector<int> columns;  // the Σ cells its numbers print, in order
  };
  static const Use uses[] = {
      {std::regex(R"(Vc = ΣA × 1\.000 =\s*(-?[0-9.]+))"), {3}},
      {std::regex(R"(Xc = ΣGy / ΣA =\s*(-?[0-9.]+) /\s*(-?[0-9.]+))"), {5, 3}},
      {std::regex(R"(Yc = ΣGx / ΣA =\s*(-?[0-9.]+) /\s*(-?[0-9.]+))"), {4, 3}},
      {std::regex(R"(Wc = Vc × γ =\s*(-?[0-9.]+) ×)"), {3}}};
  size_t compared = 0;
  for (const char* file : {"examples/block_masonry.nrv",
                           "tests/fixtures/designs/slow_plane_cut_face_keyed_costly.nrv"}) {
    SCOPED_TRACE(file);
    std::istringstream in(test::WallReportUtf8(file));
    std::map<int, std::string> sums;
    bool inSums = false;
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, sigma)) {
        sums.clear();
        inSums = true;
        continue;
      }
      if (inSums && std::regex_search(line, m, sumCell)) {
        sums[std::stoi(m[1])] = m[2];
        continue;
      }
      inSums = false;
      if (sums.size() != 3) continue;
      for (const Use& u : uses) {
        if (!std::regex_search(line, m, u.line)) continue;
        for (size_t k = 0; k < u.columns.size(); ++k) {
          ++compared;
          EXPECT_EQ(m[k + 1].str(), sums[u.columns[k]]) << line;
        }
      }
    }
  }
  EXPECT_GT(compared, 20u);
}

}  // namespace
}  // namespace norva
