// The calculate command: the critical water-level search where the design
// asks for it, then every case; its progress spans, the caller's end of the
// run and the messages, in that order.
#include "calc/run/calculation_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/run/run_fixtures.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "run_message_parts.h"

namespace norva {
namespace {

using testing_run::GravityWall;

// Everything a run tells its caller, in order: the spans of the bar, its end
// (`over`) and each message shown. A report whose text is throwAt throws.
struct RunLog final : IProgress, IMessageSink {
  RunLog() { SetMessageSink(this); }
  ~RunLog() override { SetMessageSink(nullptr); }
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;
  void Report(int, const std::string& text) override {
    if (!throwAt.empty() && text == throwAt) throw std::runtime_error("stopped");
  }
  void Span(int from, int to) override {
    events.push_back("span " + std::to_string(from) + "-" + std::to_string(to));
  }
  MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
    events.push_back("message");
    texts.push_back(text);
    return MsgAnswer::Ok;
  }
  CalculationRun Run(CDocument& d) {
    return RunCalculation(d, this, [this] { events.push_back("over"); });
  }
  std::string throwAt;
  std::vector<std::string> events, texts;
};

// The 2 m x 4 m gravity wall, its one case taking water at 0.5 m on both
// sides, the water's effect and whether its level is searched as given.
std::unique_ptr<CDocument> WaterWall(WaterEffect water, int16_t searched) {
  auto d = GravityWall(false);
  d->nWater = static_cast<int32_t>(water);
  d->nWlvlAuto = searched;
  d->pCase(0)->nWater = 1;
  d->SetWatFH(0, 0.5);
  d->SetWatBH(0, 0.5);
  return d;
}

std::unique_ptr<CDocument> Input(const std::string& name) {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(
      DataFileReadFrom(*d, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + name));
  return d;
}

// The level is searched where the design takes water (buoyancy or uplift)
// and asks for it; the search fills the first half of the bar and the cases
// the second, or the cases the whole bar.
TEST(RunCalculation, SearchesTheLevelWhereTheDesignTakesWaterAndAsksForIt) {
  struct Row {
    const char* name;
    WaterEffect water;
    int16_t searched;
    bool searches;
  };
  for (const Row& r : {Row{"water ignored, search ticked", WaterEffect::kIgnored, 1, false},
                       Row{"buoyancy, search ticked", WaterEffect::kBuoyancy, 1, true},
                       Row{"uplift, search ticked", WaterEffect::kUplift, 1, true},
                       Row{"uplift, levels entered", WaterEffect::kUplift, 0, false}}) {
    SCOPED_TRACE(r.name);
    auto d = WaterWall(r.water, r.searched);
    RunLog log;
    EXPECT_EQ(SearchesWaterLevel(*d), r.searches);
    const CalculationRun run = log.Run(*d);
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.quietRuns > 0, r.searches);
    EXPECT_EQ(d->nWlvlCase() > 0, r.searches);
    EXPECT_EQ(d->WatFH(0) != 0.5, r.searches);
    const std::vector<std::string> spans =
        r.searches ? std::vector<std::string>{"span 0-50", "span 50-100"}
                   : std::vector<std::string>{"span 0-100"};
    std::vector<std::string> want = spans;
    want.emplace_back("over");
    EXPECT_EQ(log.events, want);
    ASSERT_NE(d->AntRes(0, 0), nullptr);
  }
}

// A search that refuses the wall leaves no level to work the cases at: no
// case is worked (the results stay those of the run before, though the
// friction changed since), and the refusal is told once the run is over.
TEST(RunCalculation, ARefusedSearchWorksNoCase) {
  auto d = WaterWall(WaterEffect::kUplift, 1);
  RunLog log;
  ASSERT_TRUE(log.Run(*d).ok);
  const double fs = d->AntRes(0, 0)->Fs;
  d->Myu = 0.3;
  d->WallH = 0;
  log.events.clear();
  const CalculationRun run = log.Run(*d);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.quietRuns, 0);
  EXPECT_EQ(d->AntRes(0, 0)->Fs, fs);
  EXPECT_EQ(log.events, (std::vector<std::string>{"span 0-50", "over", "message"}));
  ASSERT_EQ(log.texts.size(), 1u);
  EXPECT_NE(log.texts[0].find("限界水位を計算できません"), std::string::npos) << log.texts[0];
}

// A wall whose search leaves levels out, its case then failing its bearing
// at the level kept: the run ends on the caller's side, then tells the
// search's message and the case's as one. A step that throws ends the run
// the same way and tells what the run held so far (the search's message, not
// the case's) before the exception leaves.
TEST(RunCalculation, EndsTheRunThenTellsItsMessagesAsOne) {
  auto d = Input("leaning_water_not_a_number.nrv");
  RunLog log;
  EXPECT_TRUE(log.Run(*d).ok);
  const std::vector<std::string> whole{"span 0-50", "span 50-100", "over", "message"};
  EXPECT_EQ(log.events, whole);
  const std::vector<std::string> told = test::RunMessageParts(log.texts);
  ASSERT_EQ(told.size(), 2u);
  const char* const starts[] = {"常時の限界水位の計算で「normal」について試算した水位",
                                "「normal」は、常時の限界水位 3.927 m で地盤支持"};
  for (size_t i = 0; i < told.size(); ++i) EXPECT_TRUE(told[i].starts_with(starts[i])) << told[i];

  auto again = Input("leaning_water_not_a_number.nrv");
  log.events.clear();
  log.texts.clear();
  log.throwAt = "重量計算中...";
  EXPECT_THROW(log.Run(*again), std::runtime_error);
  EXPECT_EQ(log.events, whole);
  ASSERT_EQ(log.texts.size(), 1u);
  EXPECT_EQ(log.texts[0], told[0]);
}

}  // namespace
}  // namespace norva
