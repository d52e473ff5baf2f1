// Where a wall has no value to show, the report and the calculation's message
// say why: the water-level search of a case with no factor at any level, a
// case whose resultant leaves its base while nothing pushes it along it, the
// member lists' 「-----」 and the summary table's notes.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "bench/report/report_sample.h"
#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/document_file.h"
#include "drawing/base/report_picture.h"
#include "drawing/figures/wlvl_graph.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

// A wall of tests/fixtures/inputs calculated, with what the calculation told
// the user and the whole report.
struct Worked {
  std::vector<std::string> told;
  std::vector<std::string> lines;
  bool Said(const std::string& words) const {
    for (const std::string& t : told)
      if (t.find(words) != std::string::npos) return true;
    return false;
  }
  size_t Count(const std::string& line) const {
    size_t n = 0;
    for (const std::string& l : lines) n += l == line;
    return n;
  }
};

Worked Work(const char* fixture) {
  CDocument doc;
  doc.FileName = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + fixture;
  EXPECT_TRUE(DataFileRead(doc));
  Worked w;
  {
    test::RecordingSink sink;
    RunCalculation(doc);
    RunMemberChecks(doc);
    w.told = sink.shown;
  }
  RegisterReportWriters();
  const ReportSelection whole = bench::WholeReport(doc);
  const test::TempFolder work{"norva_said_where_missing"};
  SetPictureSaver(std::make_shared<RecordingPictureSaver>());
  w.lines =
      test::Lines(test::Markup([&](PrnFile& f) { PrnWriteChapters(f, doc, whole, work.path()); }));
  SetPictureSaver(nullptr);
  return w;
}

// A gravity wall whose water level is searched: its normal case has no
// horizontal force at any level and its resultant lies behind the heel at
// every one, |e| up to 1.455 m beyond B/2 (the seismic case's up to 0.118 m
// from 3.981 m). No graph plots the −1 of "no force": the case's page says
// it has none where the graph would stand, and, as its message does, lists
// the levels left out, 0.000 to the crest 5.130 m, with their cause.
TEST(SaidWhereMissing, ACaseWithoutAFactorAtAnyLevelHasNoGraphAndSaysWhichLevelsWereLeftOut) {
  const Worked w = Work("water_search_no_force_behind_heel.nrv");
  EXPECT_EQ(w.Count(kWlvlNoFactorWords), 1u);
  // Below the words, the level the normal case is worked at, the crest: no
  // least; the seismic case's least stands as ever.
  EXPECT_EQ(w.Count("　　安定計算を行う水位　 5.130 (m)  (安全率  -----)"), 1u);
  EXPECT_EQ(w.Count("　　滑動安全率が最小となる水位　 5.130 (m)  (安全率  -----)"), 0u);
  EXPECT_EQ(w.Count("　　滑動安全率が最小となる水位　 3.977 (m)  (安全率  2.031)"), 1u);
  size_t graphs = 0;
  for (const std::string& l : w.lines) graphs += l.find("WlvlAuto") != std::string::npos;
  EXPECT_EQ(graphs, 1u);  // the seismic case's alone
  EXPECT_EQ(w.Count("次の水位では滑動安全率が求まらないため、滑動安全率が最小となる水位の候補"
                    "から除いた。"),
            2u);
  EXPECT_EQ(w.Count("　　0.000～5.130 (m)　合力の作用位置がかかとより最大 1.455 m "
                    "後ろの底面の外にある"),
            1u);
  EXPECT_EQ(w.Count("　　3.981～5.130 (m)　合力の作用位置がかかとより最大 0.118 m "
                    "後ろの底面の外にある"),
            1u);
  EXPECT_TRUE(
      w.Said("常時の限界水位の計算で「normal」について試算した水位のうち 0.000～5.130 m "
             "では、"))
      << (w.told.empty() ? "" : w.told[0]);
  EXPECT_TRUE(
      w.Said("地震時の限界水位の計算で「seismic」について試算した水位のうち 3.981～5.130 "
             "m では、"));
}

// A mixed wall with a key, its one case's resultant 0.882 − 0.635 = 0.247 m
// behind the heel and nothing pushing it along its base (sliding omitted):
// the reaction has no value and the message says why, as it did while the
// keyed sliding lacked one too.
TEST(SaidWhereMissing, AResultantOffTheBaseIsToldWhereOnlyTheReactionLacksAValue) {
  const Worked w = Work("mixed_keyed_no_force_behind_heel.nrv");
  EXPECT_TRUE(
      w.Said("「normal」では転倒の照査が OUT です。\n合力の作用位置がかかとより 0.247 m "
             "後ろにあり、基礎外です"));
  EXPECT_TRUE(
      w.Said("このため、次の照査は値が求まらず、OUT です：地盤反力。\n底面幅をかかと側へ広げる"
             "などして、合力の作用位置を底面の中に入れてください。"));
}

// The notes under a table of the report: each a line of its own, the mark
// beside each 「-----」 of the member lists naming one of them. Returns the
// notes of the table that ends at line `end` by number, and the marks its
// cells gave.
struct TableMarks {
  std::map<std::string, std::string> notes;  // "※1" -> its words
  std::vector<std::string> dashes;           // each "→ -----" verdict's mark, "" for none
};
std::vector<TableMarks> MemberListTables(const std::vector<std::string>& lines) {
  static const std::regex verdict("<TD SROW=\\s*\\d+, SCOL=\\s*\\d>→ -----( ※\\d+)?</TD>");
  static const std::regex note("^(※\\d+)：(.*?)(<BR>)?$");
  std::vector<TableMarks> tables;
  bool list = false;
  for (const std::string& l : lines) {
    if (l.find("の応力度一覧") != std::string::npos) list = true;
    if (l.find("<H1>") != std::string::npos && l.find("の応力度一覧") == std::string::npos)
      list = false;
    if (!list) continue;
    if (l.find("<TABLE") == 0) tables.emplace_back();
    std::smatch m;
    if (std::regex_match(l, m, verdict)) tables.back().dashes.push_back(m[1].str());
    if (std::regex_match(l, m, note) && !tables.empty()) tables.back().notes[m[1]] = m[2];
  }
  return tables;
}

// The random wall whose stem takes no load above either check section: each
// section page says 「断面位置から上部に作用する荷重が求まらないため、応力度は
// 計算していない。」 and the stem's list marks each 「-----」 with those words.
// A sample whose stresses all have values marks nothing.
TEST(SaidWhereMissing, EveryDashOfTheMemberListsIsMarkedWithTheSectionPagesWords) {
  const std::string why =
      "断面位置から上部に作用する荷重が求まらないため、応力度は計算していない。";
  const Worked w = Work("stem_loads_not_formed.nrv");
  EXPECT_EQ(w.Count("　" + why), 2u);  // the two section pages
  const std::vector<TableMarks> tables = MemberListTables(w.lines);
  size_t dashes = 0;
  for (const TableMarks& t : tables) {
    for (const std::string& mark : t.dashes) {
      ++dashes;
      ASSERT_FALSE(mark.empty());
      const auto said = t.notes.find(mark.substr(1));
      ASSERT_NE(said, t.notes.end()) << mark;
      EXPECT_EQ(said->second, why);
    }
  }
  EXPECT_EQ(dashes, 6u);  // σc, σt and τ of both sections
  const Worked gravity = Work("../../../examples/gravity.nrv");
  for (const TableMarks& t : MemberListTables(gravity.lines)) {
    EXPECT_TRUE(t.dashes.empty());
    EXPECT_TRUE(t.notes.empty());
  }
}

// The summary table of the wall above holds three notes (※1 the normal
// case's overturning off the base, ※2 its reaction, which has no base to
// bear on, ※3 the seismic case's heel side): the report sets them out of
// preformatted text, where only a line break keeps each from running on
// after the one before.
TEST(SaidWhereMissing, TheSummaryTablesNotesStandOnLinesOfTheirOwn) {
  const Worked w = Work("water_search_no_force_behind_heel.nrv");
  std::vector<std::string> notes;
  for (const std::string& l : w.lines)
    if (l.rfind("※1：", 0) == 0 || l.rfind("※2：", 0) == 0 || l.rfind("※3：", 0) == 0)
      notes.push_back(l);
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0], "※1：合力の作用位置が基礎外となるため、OUT。<BR>");
  EXPECT_EQ(notes[1], "※2：合力の作用位置が基礎外となるため、計算不能。<BR>");
  EXPECT_EQ(notes[2], "※3：背面側への転倒故、OK");
}

}  // namespace
}  // namespace norva
