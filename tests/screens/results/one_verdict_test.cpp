// One verdict with one reason wherever a stability check shows: the report's
// page of the check and its summary table, the results screen's grid and
// detail tab, and the main window's summary panel, read back as a user reads
// them (display_verdicts.h), for walls whose verdict or reason one display
// gave apart from the others.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "screens/results/display_verdicts.h"
#include "temp_folder.h"

namespace norva {
namespace {

using namespace test::displays;

std::map<int, CaseSaid> Read(const std::string& path) {
  CDocument doc;
  doc.FileName = path;
  if (!DataFileRead(doc) || !Refusals(doc).empty()) return {};
  test::RecordingSink sink;
  const test::TempFolder work{"norva_one_verdict"};
  return ReadDisplays(doc, work.path());
}

std::string Input(const char* file) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + file;
}

// What a display says where it gives a verdict: the grid and the panel
// colour it only, so that a failing colour reads for "OUT" and "-----"
// alike.
void ExpectVerdict(const Said& s, Display d, const std::string& verdict) {
  if (d == kGrid || d == kPanel) {
    if (verdict == "OUT" || verdict == "-----")
      EXPECT_TRUE(s.Fails()) << s.verdict;
    else
      EXPECT_EQ(s.verdict, verdict);
    return;
  }
  EXPECT_EQ(s.verdict, verdict);
}

// Walls each of whose checks one display told apart from the others, as a
// user read them: the verdict and the reason every display now gives, read
// from the numbers their report prints. Every other check of each wall
// agrees on all five as well, and no "-----" stands without its reason.
TEST(OneVerdict, EveryDisplayGivesTheVerdictAndItsReason) {
  const struct {
    const char* file;
    int cas;  // 1 …
    Check check;
    const char* verdict;
    std::set<std::string> reasons;
  } rows[] = {
      // ΣH = 0: nothing pushes the wall along its base, so nothing slides,
      // though the resultant lies behind the heel (d = 1.698 > B = 1.490)
      // and leaves no B' for the adhesion; the overturning fails for that.
      {"block_road_no_force_resultant_behind_heel.nrv", 1, kSliding, "省略", {"omitted"}},
      {"block_road_no_force_resultant_behind_heel.nrv",
       1,
       kOverturning,
       "OUT",
       {"off the base, OUT"}},
      // A keyed gravity wall by canals whose seismic and crash resultants lie
      // before the toe (|e| 0.825 and 0.736 > B/2 0.605): no reaction under
      // the keyed base, so no resistance; the reaction itself fails.
      {"keyed_canal_resultant_before_toe.nrv", 2, kSliding, "-----", {"off the base, no value"}},
      {"keyed_canal_resultant_before_toe.nrv", 3, kSliding, "-----", {"off the base, no value"}},
      {"keyed_canal_resultant_before_toe.nrv", 2, kReaction, "OUT", {"off the base, no value"}},
      {"keyed_canal_resultant_before_toe.nrv", 3, kReaction, "OUT", {"off the base, no value"}},
      // e = 0.879955 of B/2 = 0.880: q_max = 2 × 153.44 / (3 × 0.000045) =
      // 2.27e6 > q_a 22.35, and the keyed base's sliding worked on the
      // contact width x = 3 × 0.000045.
      {"keyed_resultant_at_the_toe_edge.nrv", 1, kReaction, "OUT", {"at the base's edge"}},
      {"keyed_resultant_at_the_toe_edge.nrv", 1, kSliding, "OUT", {"at the base's edge"}},
      // A mixed wall's lower wall whose resultant lies within a hair of its
      // heel: q_max = 2ΣV / (3(B − d)) over a width that prints 0.000 is
      // beyond what prints, and fails.
      {"water_levels_dropped_behind_heel.nrv", 1, kReaction, "OUT", {"at the base's edge"}},
      {"water_levels_dropped_behind_heel.nrv", 2, kReaction, "OUT", {"at the base's edge"}},
      // ΣMr = −11.50 < 0 < ΣMo = 2.87: d = (−11.50 − 2.87) / ΣV < 0, before
      // the toe; −11.50 / 2.87 is no factor.
      {"factor_negative_resisting_moment.nrv", 1, kOverturning, "OUT", {"off the base, OUT"}},
      // Road earthworks: the load's inclination beyond the charts' curves
      // reads every factor 0, q_a = 0.00 < ΣV/B'.
      {"road_bearing_factors_beyond_curves.nrv",
       2,
       kReaction,
       "OUT",
       {"factors beyond the charts"}},
  };
  std::map<std::string, std::map<int, CaseSaid>> walls;
  for (const auto& x : rows) {
    SCOPED_TRACE(std::string(x.file) + " case " + std::to_string(x.cas) + " " +
                 kCheckNames[x.check]);
    if (!walls.count(x.file)) walls[x.file] = Read(Input(x.file));
    const std::map<int, CaseSaid>& said = walls[x.file];
    ASSERT_TRUE(said.count(x.cas - 1));
    const std::array<Said, 5>& five = said.at(x.cas - 1).at(x.check);
    for (size_t d = 0; d < five.size(); ++d) {
      SCOPED_TRACE(kDisplayNames[d]);
      ASSERT_TRUE(five[d].shown);
      ExpectVerdict(five[d], static_cast<Display>(d), x.verdict);
      EXPECT_EQ(five[d].reasons, x.reasons);
    }
  }
  for (const auto& [file, said] : walls) {
    for (const auto& [i, checks] : said) {
      for (const auto& [check, five] : checks) {
        SCOPED_TRACE(file + " case " + std::to_string(i + 1) + " " + kCheckNames[check]);
        EXPECT_EQ(Disagreement(five), "") << Told(five);
        for (const Said& s : five) {
          if (s.shown && s.verdict == "-----") {
            EXPECT_FALSE(s.reasons.empty()) << Told(five);
          }
        }
      }
    }
  }
}

// ΣMr = −11.50 < 0 < ΣMo = 2.87 kN･m/m: −11.50 / 2.87 = −4.007 is no factor,
// printed nowhere; in its place the condition, and d = (ΣMr − ΣMo) / ΣV
// = −0.589 m before the toe on the page.
TEST(OneVerdict, AFactorBelowZeroPrintsNowhere) {
  CDocument doc;
  doc.FileName = Input("factor_negative_resisting_moment.nrv");
  ASSERT_TRUE(DataFileRead(doc));
  test::RecordingSink sink;
  const test::TempFolder work{"norva_one_verdict"};
  const std::map<int, CaseSaid> said = ReadDisplays(doc, work.path());
  const CAntRes& r = *doc.AntRes(0, 0);
  EXPECT_NEAR(r.SgmMr, -11.50, 0.005);
  EXPECT_NEAR(r.SgmMo, 2.87, 0.005);
  EXPECT_NEAR(r.D, -0.589, 0.0005);
  const std::vector<printed::Block> blocks =
      printed::ReadReport(StabilityChapter(doc, work.path()));
  const std::vector<std::string> page = PageLines(doc, blocks, 0, kOverturning);
  std::string text;
  for (const std::string& line : page) text += printed::Plain(line) + "\n";
  EXPECT_EQ(text.find("F_m_"), std::string::npos) << text;
  EXPECT_NE(text.find(kNoResistingMoment), std::string::npos) << text;
  EXPECT_NE(text.find("d=-0.589(m) ＜ 0 （合力の作用位置が基礎外）  → OUT"), std::string::npos)
      << text;
  // The table, the grid and the panel show the condition; the tab no factor.
  bool table = false;
  for (const printed::Block& b : blocks)
    for (const printed::Table& t : b.tables)
      for (const auto& [row, cells] : t.body)
        for (const auto& [col, cell] : cells) {
          EXPECT_EQ(cell.find("Fm=-"), std::string::npos) << cell;
          table = table || cell == kNoResistingMomentCell;
        }
  EXPECT_TRUE(table);
  EXPECT_EQ(SummaryRowCells(doc, 1, 0).groups[0].value.text, kNoResistingMomentCell);
  EXPECT_EQ(OverturningPageModel(doc, 0, r).factor.value, kNullBox);
  bool panel = false;
  const std::vector<std::vector<PanelText>> lines = PanelCases(doc);
  ASSERT_FALSE(lines.empty());
  for (const PanelText& t : lines[0]) {
    EXPECT_EQ(t.text.find("Fm=-"), std::string::npos) << t.text;
    panel = panel || (t.text == kNoResistingMomentCell && t.colour == kJudgeRed);
  }
  EXPECT_TRUE(panel);
  EXPECT_EQ(said.at(0).at(kOverturning)[kPage].verdict, "OUT");
}

// The notes under the grid in the colour of the verdict each explains: the
// factor of a block wall nothing turns over its toe passes on its base
// (blue); the same wall pulled back behind its heel fails (red); the sliding
// of a wall nothing pushes along its base is omitted (blue).
TEST(OneVerdict, TheGridsNotesTakeTheColourOfTheirVerdict) {
  const struct {
    const char* file;
    std::string note;
    bool passes;
  } rows[] = {
      {"block_factor_no_overturning_moment.nrv",
       std::string("1.normalの転倒に対する検討：") + kNoOverturningMoment, true},
      {"factor_negative_resisting_moment.nrv",
       std::string("1.normalの転倒に対する検討：") + kOffBaseOut, false},
      {"block_road_no_force_resultant_behind_heel.nrv",
       std::string("1.normalの滑動に対する検討：") + kSlideOmittedText, true},
      {"block_road_no_force_resultant_behind_heel.nrv",
       std::string("1.normalの転倒に対する検討：") + kOffBaseOut, false},
  };
  for (const auto& x : rows) {
    SCOPED_TRACE(x.file + (": " + x.note));
    CDocument doc;
    doc.FileName = Input(x.file);
    ASSERT_TRUE(DataFileRead(doc));
    test::RecordingSink sink;
    RunCalculation(doc);
    bool found = false;
    for (const SummaryNote& n : SummaryNoteLines(doc, 1)) {
      if (n.text != x.note) continue;
      found = true;
      EXPECT_EQ(n.passes, x.passes);
    }
    EXPECT_TRUE(found) << testing::PrintToString(SummaryNotes(doc, 1));
  }
}

// ---- Measured over many walls ----------------------------------------------------

// Over the walls listed one a line in the file NORVA_AGREEMENT_WALLS, how
// many checks of a case (case × check) the displays tell apart, and for each
// display how many it tells apart from what most of the others say; each
// such check a line "wall case check: what each display says". Not a test
// of the program: run by hand, e.g.
//   NORVA_AGREEMENT_WALLS=walls.txt test_screens --gtest_filter='OneVerdict.Measured*'
TEST(OneVerdict, MeasuredOverTheListedWalls) {
  const char* list = std::getenv("NORVA_AGREEMENT_WALLS");
  if (!list) GTEST_SKIP() << "NORVA_AGREEMENT_WALLS not set";
  std::ifstream in(list);
  std::string path;
  int walls = 0, checks = 0, apart = 0, unsaid = 0, missing = 0;
  std::array<int, 5> byDisplay{};
  while (std::getline(in, path)) {
    if (path.empty()) continue;
    ++walls;
    for (const auto& [i, said] : Read(path)) {
      for (const auto& [check, five] : said) {
        ++checks;
        // A display the reading did not find (a check every display shows).
        for (size_t d = 0; d < five.size(); ++d) {
          if (five[d].shown) continue;
          ++missing;
          std::cout << "MISSING " << path << " case " << i + 1 << " " << kCheckNames[check] << " "
                    << kDisplayNames[d] << "\n";
        }
        // A "-----" with no reason beside it, on any display.
        for (size_t d = 0; d < five.size(); ++d) {
          if (!five[d].shown || five[d].verdict != "-----" || !five[d].reasons.empty()) continue;
          ++unsaid;
          std::cout << "UNSAID " << path << " case " << i + 1 << " " << kCheckNames[check] << " "
                    << kDisplayNames[d] << "\n";
        }
        if (std::getenv("NORVA_AGREEMENT_ALL"))
          std::cout << "SAID " << path << " case " << i + 1 << " " << kCheckNames[check] << ": "
                    << Told(five) << "\n";
        if (Disagreement(five).empty()) continue;
        ++apart;
        // What most of the displays say, whether it passes and why, and
        // what most of those that print a word print; each display that
        // says otherwise in either.
        auto key = [](const Said& s) {
          std::string k = (s.verdict.empty() ? "" : s.Fails() ? "fails" : s.verdict) + "|";
          for (const std::string& r : s.reasons) k += r + "|";
          return k;
        };
        auto most = [&five](const std::vector<size_t>& displays, auto keyOf) {
          std::map<std::string, int> votes;
          for (size_t d : displays)
            if (five[d].shown) ++votes[keyOf(five[d])];
          std::string best;
          int n = 0;
          for (const auto& [k, v] : votes)
            if (v > n) best = k, n = v;
          return best;
        };
        const std::string all = most({0, 1, 2, 3, 4}, key);
        const auto word = [](const Said& s) { return s.verdict; };
        const std::string words = most({kPage, kTable, kDetail}, word);
        for (size_t d = 0; d < five.size(); ++d) {
          if (!five[d].shown) continue;
          const bool printsWord = d != kGrid && d != kPanel;
          if (key(five[d]) != all || (printsWord && word(five[d]) != words)) ++byDisplay[d];
        }
        std::cout << "APART " << path << " case " << i + 1 << " " << kCheckNames[check] << ": "
                  << Disagreement(five) << "| " << Told(five) << "\n";
      }
    }
  }
  std::cout << "WALLS " << walls << " CHECKS " << checks << " APART " << apart << " UNSAID "
            << unsaid << " MISSING " << missing;
  for (size_t d = 0; d < byDisplay.size(); ++d)
    std::cout << " " << kDisplayNames[d] << " " << byDisplay[d];
  std::cout << "\n";
}

}  // namespace
}  // namespace norva
