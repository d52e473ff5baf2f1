// Which level a case with water is worked at, and why, as the critical
// water-level search's message and the case's page of the report say it: the
// level of the case's state, found on the case named, on walls whose cases
// share a state's level; and, over random walls that search their level, no
// message names a level inside a run of levels it says lift the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/calculation_run.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/report_format.h"
#include "drawing/base/report_picture.h"
#include "fuzz/document_pipeline.h"
#include "report/driver/prn_file.h"
#include "report/report_test_support.h"
#include "report/stability/prn_wlvl_auto.h"
#include "run_message_parts.h"
#include "text/cp932.h"

namespace norva {
namespace {

std::string InputPath(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + name;
}

std::unique_ptr<CDocument> Open(const std::string& name) {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(DataFileReadFrom(*d, InputPath(name))) << name;
  return d;
}

std::string Level(double v) { return FormatPattern(v, "#0.000"); }

int32_t CaseNamed(const CDocument& d, const std::string& name) {
  for (int32_t i = 0; i < d.nCase(); ++i)
    if (d.pCase(i)->CaseName == name) return i;
  ADD_FAILURE() << "no case " << name;
  return 0;
}

std::shared_ptr<CWlvlCalc> RecordOf(const CDocument& d, int32_t i) {
  for (int32_t j = 0; j < d.nWlvlCase(); ++j)
    if (d.WlvlRes(j)->CaseNo == i) return d.WlvlRes(j);
  return nullptr;
}

// The factor a record sampled at the level, or nullopt.
std::optional<double> SampleAt(const CWlvlCalc& r, double level) {
  for (int32_t k = 0; k < r.Count(); ++k)
    if (r.Wlvl(k) == level) return r.Fs(k);
  return std::nullopt;
}

// ΣV of case i at water level h on both sides, by a quiet run of its state
// on a fresh copy of the wall.
double SumVAt(const std::string& file, int16_t state, double h, int32_t i) {
  auto d = Open(file);
  d->SetWatFH(state, h);
  d->SetWatBH(state, h);
  CalcAntei(*d, CaseScope::kQuiet, state);
  return d->AntRes(GroundPart(d->Wall()), i)->SgmV;
}

// The caption of the level a case's page heads its words with: its least
// factor's, or, where it has none at any level, the level it is worked at.
const char* const kLeastCaption = "　　滑動安全率が最小となる水位　";
const char* const kWorkedCaption = "　　安定計算を行う水位　";

// The lines of a case's page from the caption of its level on, as UTF-8.
std::vector<std::string> PageLines(const CDocument& d, int32_t i) {
  auto saver = std::make_shared<RecordingPictureSaver>();
  SetPictureSaver(saver);
  const std::vector<std::string> lines = test::Lines(
      test::Markup([&](PrnFile& f) { PrnWlvlAuto(f, d, i, "/tmp/norva_wlvl_words", true); }));
  SetPictureSaver(nullptr);
  std::vector<std::string> page;
  for (const std::string& l : lines) {
    if (l == "</PRE></PROTECT>") break;
    if (!page.empty() || l.starts_with(kLeastCaption) || l.starts_with(kWorkedCaption))
      page.push_back(l);
  }
  return page;
}

// The lines of a case's page below the caption of its level.
std::vector<std::string> PageWords(const CDocument& d, int32_t i) {
  std::vector<std::string> page = PageLines(d, i);
  if (!page.empty()) page.erase(page.begin());
  return page;
}

// The search's message of case `name` (its message starts with its state's
// search and names it), or "".
std::string SearchMessageOf(const std::vector<std::string>& parts, const std::string& name) {
  for (const std::string& p : parts)
    if (p.find("の限界水位の計算で「" + name + "」について試算した水位のうち") != std::string::npos)
      return p;
  return "";
}

// What the run told of a case and what its page says, with the facts behind
// them, each checked apart from the words: the state's level is the least
// factor of the state's records by a plain scan, sampled on `foundOn`; the
// wall of `foundOn` lifts at `edge` (ΣV <= 0 by a run of its own there) and
// not at the level; the case itself lifts at the level where `liftsThere`.
struct Row {
  const char* name;
  const char* file;
  const char* caseName;
  int16_t state;
  const char* level;
  const char* foundOn;
  const char* edge;  // nullptr: the level is not next to a lifting one
  bool liftsThere;
  const char* told;  // how the case's search message ends
  std::vector<std::string> page;
};

const char* const kLeftOut =
    "次の水位では滑動安全率が求まらないため、滑動安全率が最小となる水位の候補から除いた。";

const Row kRows[] = {
    {"a case worked at its state's level, found on another case, above its own least",
     "water_search_case_worked_at_its_states_level.nrv",
     "wind",
     0,
     "3.670",
     "normal",
     "3.671",
     false,
     "これらの水位は、滑動安全率が最小となる水位の候補から除きました。安定計算は、常時の限界水位 "
     "3.670 m で行います。この水位は、常時の荷重ケースのうち「normal」の滑動安全率が最小となる"
     "水位です。",
     {"", "安定計算は、常時の限界水位 3.670 (m) で行う。",
      "この水位は、常時の荷重ケースのうち荷重ケース.1「normal」の滑動安全率が最小となる水位である"
      "（安全率 0.367）。",
      "この水位は、荷重ケース.1「normal」の擁壁が浮き上がる水位 3.671 (m) のすぐ下にある。",
      "この水位でのこの荷重ケースの滑動安全率は 0.428 で、この荷重ケースの滑動安全率が最小となる"
      "水位 4.508 (m) とは異なる。",
      "", kLeftOut, "　　5.152～6.440 (m)　擁壁が浮き上がる（鉛直力の合計 ΣV が 0 以下）"}},
    {"the case the level was found on, just below the level where its wall lifts",
     "water_search_case_worked_at_its_states_level.nrv",
     "normal",
     0,
     "3.670",
     "normal",
     "3.671",
     false,
     "安定計算は、常時の限界水位 3.670 m で行います。この水位は、常時の荷重ケースのうち「normal」の"
     "滑動安全率が最小となる水位で、擁壁が浮き上がる水位との境にあります。この水位の滑動安全率は、"
     "擁壁が浮き上がる直前の値です。",
     {"", "安定計算は、常時の限界水位 3.670 (m) で行う。",
      "この水位は、常時の荷重ケースのうち荷重ケース.1「normal」の滑動安全率が最小となる水位である"
      "（安全率 0.367）。",
      "この水位は、擁壁が浮き上がる水位 3.671 (m) のすぐ下にある。",
      "この水位の滑動安全率は、擁壁が浮き上がる直前の値である（鉛直力の合計 ΣV = 0.01 kN/m）。", "",
      kLeftOut, "　　3.671～6.440 (m)　擁壁が浮き上がる（鉛直力の合計 ΣV が 0 以下）"}},
    {"a case whose wall lifts at its state's level: the level is not named as one to work at",
     "water_search_states_level_lifts_another_case.nrv",
     "normal",
     0,
     "3.050",
     "rockfall",
     "3.055",
     true,
     "これらの水位は、滑動安全率が最小となる水位の候補から除きました。安定計算は、常時の限界水位で"
     "行います。この水位は、常時の荷重ケースのうち「rockfall」の滑動安全率が最小となる水位で、上の "
     "2.838～6.170 m にあるため、この荷重ケースの滑動安全率は求まりません。",
     {"", "安定計算は、常時の限界水位 3.050 (m) で行う。",
      "この水位は、常時の荷重ケースのうち荷重ケース.3「rockfall」の滑動安全率が最小となる水位である"
      "（安全率 0.000）。",
      "この水位は、荷重ケース.3「rockfall」の擁壁が浮き上がる水位 3.055 (m) のすぐ下にある。",
      "この水位は下記の 2.838～6.170 (m) にあり、この荷重ケースの滑動安全率は求まらない。", "",
      kLeftOut, "　　2.838～6.170 (m)　擁壁が浮き上がる（鉛直力の合計 ΣV が 0 以下）"}},
    {"no level of the state has a factor: the crest, not named as one to work at",
     "water_search_states_level_lifts_another_case.nrv",
     "seismic",
     1,
     "6.170",
     nullptr,
     nullptr,
     true,
     "これらの水位は、滑動安全率が最小となる水位の候補から除きました。どの水位でも滑動安全率が求ま"
     "らないため、滑動安全率が最小となる水位はありません。安定計算は擁壁天端の高さの水位で行います"
     "が、この水位でも滑動安全率は求まりません。",
     {"",
      "どの水位でも滑動安全率が求まらないため、安定計算は擁壁天端の高さの水位 6.170 (m) で行う"
      "（この水位でも滑動安全率は求まらない）。",
      "", kLeftOut, "　　0.000～6.170 (m)　擁壁が浮き上がる（鉛直力の合計 ΣV が 0 以下）"}},
    {"the least factor at the edge of floating, ΣV 0.00",
     "water_search_least_factor_at_the_edge_of_floating.nrv",
     "seismic",
     1,
     "3.568",
     "seismic",
     "3.570",
     false,
     "安定計算は、地震時の限界水位 3.568 m で行います。この水位は、地震時の荷重ケースのうち"
     "「seismic」の滑動安全率が最小となる水位で、擁壁が浮き上がる水位との境にあります。この水位の"
     "滑動安全率は、擁壁が浮き上がる直前の値です。",
     {"", "安定計算は、地震時の限界水位 3.568 (m) で行う。",
      "この水位は、地震時の荷重ケースのうち荷重ケース.2「seismic」の滑動安全率が最小となる水位で"
      "ある（安全率 0.000）。",
      "この水位は、擁壁が浮き上がる水位 3.570 (m) のすぐ下にある。",
      "この水位の滑動安全率は、擁壁が浮き上がる直前の値である（鉛直力の合計 ΣV = 0.00 kN/m）。", "",
      kLeftOut, "　　3.570～6.620 (m)　擁壁が浮き上がる（鉛直力の合計 ΣV が 0 以下）"}},
};

// The facts behind a row's words, each found apart from them.
void ExpectFacts(const Row& x, const CDocument& d) {
  const double level = d.WatFH(x.state);
  EXPECT_EQ(Level(level), x.level);
  double least = 1e300;
  for (int32_t j = 0; j < d.nWlvlCase(); ++j) {
    const CWlvlCalc& r = *d.WlvlRes(j);
    if ((r.bQuake != 0 ? 1 : 0) != x.state) continue;
    for (int32_t k = 0; k < r.Count(); ++k)
      if (IsWlvlCandidate(r.Fs(k))) least = std::min(least, r.Fs(k));
  }
  const int32_t self = CaseNamed(d, x.caseName);
  if (x.foundOn == nullptr) {
    EXPECT_EQ(least, 1e300);  // no candidate at all: the crest
    EXPECT_EQ(level, d.WallH);
  } else {
    const int32_t found = CaseNamed(d, x.foundOn);
    EXPECT_EQ(SampleAt(*RecordOf(d, found), level), least);
    EXPECT_GT(SumVAt(x.file, x.state, level, found), 0);
    if (x.edge != nullptr) {
      // The next level the search sampled on that case, where its wall lifts.
      const CWlvlCalc& r = *RecordOf(d, found);
      double next = 1e300;
      for (int32_t k = 0; k < r.Count(); ++k)
        if (r.Wlvl(k) > level + 1e-9) next = std::min(next, r.Wlvl(k));
      EXPECT_EQ(Level(next), x.edge);
      EXPECT_LE(SumVAt(x.file, x.state, next, found), 0);
    }
  }
  EXPECT_EQ(SumVAt(x.file, x.state, level, self) <= 0, x.liftsThere);
}

TEST(WlvlWords, EachCaseSaysWhichLevelItIsWorkedAtAndWhy) {
  for (const Row& x : kRows) {
    SCOPED_TRACE(x.name);
    test::RecordingSink sink;
    auto d = Open(x.file);
    ASSERT_TRUE(RunCalculation(*d).ok);
    ExpectFacts(x, *d);
    const std::string told = SearchMessageOf(test::RunMessageParts(sink.shown), x.caseName);
    EXPECT_TRUE(told.ends_with(x.told)) << told;
    EXPECT_EQ(PageWords(*d, CaseNamed(*d, x.caseName)), x.page);
    // The caption: the least factor's where the case's record has a factor
    // at some level, read off the record; else the level it is worked at.
    const CWlvlCalc& r = *RecordOf(*d, CaseNamed(*d, x.caseName));
    bool factor = false;
    for (int32_t k = 0; k < r.Count(); ++k) factor = factor || IsWlvlCandidate(r.Fs(k));
    const std::vector<std::string> page = PageLines(*d, CaseNamed(*d, x.caseName));
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(page[0].starts_with(factor ? kLeastCaption : kWorkedCaption)) << page[0];
    // "##.###": a level below 10 m takes a blank before it.
    if (!factor) {
      EXPECT_EQ(page[0], std::string(kWorkedCaption) + " " + x.level + " (m)  (安全率  -----)");
    }
  }
}

// The levels a message says lift the wall: each run "a～b m" or "a m" before
// " では、擁壁が浮き上がります", as printed.
std::vector<std::pair<std::string, std::string>> LiftedRuns(const std::string& text) {
  static const std::regex list(
      "((?:[0-9]+\\.[0-9]{3}(?:～[0-9]+\\.[0-9]{3})? m(?:、)?)+) では、擁壁が浮き上がります");
  static const std::regex run("([0-9]+\\.[0-9]{3})(?:～([0-9]+\\.[0-9]{3}))? m");
  std::vector<std::pair<std::string, std::string>> runs;
  for (std::sregex_iterator m(text.begin(), text.end(), list), end; m != end; ++m) {
    const std::string l = (*m)[1];
    for (std::sregex_iterator r(l.begin(), l.end(), run); r != end; ++r)
      runs.emplace_back((*r)[1], (*r)[2].matched ? (*r)[2].str() : (*r)[1].str());
  }
  return runs;
}

bool Inside(const std::string& v, const std::pair<std::string, std::string>& run) {
  return std::stod(v) >= std::stod(run.first) && std::stod(v) <= std::stod(run.second);
}

// The water of a random wall drawn as a user could set it for the search:
// buoyancy, with uplift or without, the level searched, sliding checked,
// water in each case (in the first at least), and the unit weights of the
// concrete, the backfill and the water within what such walls take; now and
// then a second case of the first one's state, with its surcharge and front
// soil the other way, so that a state's cases lift at levels of their own.
void DrawSearchedWater(CDocument& d, std::mt19937& rng) {
  if (d.nCase() > 0 && rng() % 2 == 0) {
    const int32_t n = d.nCase();
    d.SetnCase(n + 1);
    d.pCase(n)->Copy(*d.pCase(0));
    d.pCase(n)->CaseName = "ケース2";
    d.pCase(n)->nAutoMobil = d.pCase(0)->nAutoMobil != 0 ? 0 : 1;
    d.pCase(n)->nSoilF = d.pCase(0)->nSoilF != 0 ? 0 : 1;
  }
  auto uniform = [&rng](double lo, double hi) {
    return std::round(std::uniform_real_distribution<double>(lo, hi)(rng) * 100) / 100;
  };
  d.nWater = rng() % 4 == 0 ? 1 : 2;
  d.nWlvlAuto = 1;
  d.ChkSlide = 1;
  for (int32_t i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = i == 0 || rng() % 4 != 0 ? 1 : 0;
  d.Gamcw = uniform(12, 24.5);
  d.Gamcf = uniform(12, 24.5);
  d.Gamb = uniform(16, 20);
  d.Gambd = uniform(9, 20);
  d.Gamw = rng() % 2 == 0 ? 9.8 : 10;
}

bool InputComplete(CDocument& d) {
  bool complete = true;
  for (int i = 0; i < 4; ++i) {
    DataState(d, i);
    complete = complete && d.bInpSt(i) != 0;
  }
  return complete;
}

// Random walls as the sweeps draw them, read back from their file as the
// program opens them, that search their water level and pass the input
// checks. Every message of their searches names no level ("水位 3.050 m")
// inside a run of levels it says lift the wall, and the level it names as
// the one the case is worked at is its state's.
TEST(WlvlWords, NoMessageNamesALevelInsideLevelsItSaysLift) {
  std::mt19937 rng(1307);
  const std::string source = NORVA_SOURCE_DIR;
  static const std::regex named("水位 ([0-9]+\\.[0-9]{3}) m");
  static const std::regex worked("(常時|地震時)の限界水位 ([0-9]+\\.[0-9]{3}) m で行います");
  int walls = 0, lifting = 0, liftingAtLevel = 0;
  for (int k = 0; walls < 1000 && k < 20000; ++k) {
    CDocument drawn;
    drawn.FileName = source + "/examples/" + pipeline::kSampleDesigns[k % 8] + ".nrv";
    test::RecordingSink sink;
    ASSERT_TRUE(DataFileRead(drawn));
    pipeline::RandomizeDesign(drawn, rng, source);
    DrawSearchedWater(drawn, rng);
    pipeline::PlainTexts(drawn);
    CDocument d;
    try {
      DataFileReadBytes(d, DocumentFileBytes(drawn));
    } catch (const std::exception&) {
      continue;  // a wall no file can hold
    }
    if (!SearchesWaterLevel(d) || !InputComplete(d)) continue;
    ++walls;
    sink.shown.clear();
    try {
      RunCalculation(d);
    } catch (const std::exception&) {
    }
    for (const std::string& m : test::RunMessageParts(sink.shown)) {
      if (m.find("の限界水位の計算で「") == std::string::npos) continue;
      SCOPED_TRACE("wall " + std::to_string(k) + ": " + m);
      const std::vector<std::pair<std::string, std::string>> runs = LiftedRuns(m);
      lifting += runs.empty() ? 0 : 1;
      liftingAtLevel += m.find("限界水位で行います。") != std::string::npos ? 1 : 0;
      // Every level named ("水位 X m"; the runs stand after "水位のうち")
      // lies outside them.
      for (std::sregex_iterator n(m.begin(), m.end(), named), end; n != end; ++n)
        for (const auto& run : runs) EXPECT_FALSE(Inside((*n)[1], run)) << (*n)[1];
      std::smatch w;
      if (std::regex_search(m, w, worked)) {
        EXPECT_EQ(w[2].str(), Level(d.WatFH(w[1].str() == "地震時" ? 1 : 0)));
      }
    }
  }
  EXPECT_EQ(walls, 1000);
  // The sweep meets walls that lift, and cases worked at a level they have no factor at.
  EXPECT_GT(lifting, 20);
  EXPECT_GT(liftingAtLevel, 0);
}

}  // namespace
}  // namespace norva
