// The calculate command's messages, the critical water-level search's and
// the cases', are worded as one run's (a box is offered one value) and come
// as one message once the progress window is gone.
#include <QApplication>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/load_case.h"
#include "run_message_parts.h"
#include "shell/calculation.h"
#include "shell/command_state.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
#include "shell/nav_bar.h"
#include "shell_test_support.h"

namespace norva {
namespace {

class RunMessagesTest : public test::ShellFixture {
 protected:
  void SetUp() override {
    test::ShellFixture::SetUp();
    for (auto& make : Windows().makeScreen) make = test::MakePlaceholderScreen;
  }
};

// A large-block wall with a cut back whose water level is searched, its
// seismic case without water: the search tries the normal and crash cases
// only, whose levels ask ｄ 4.940 m at most (d1 5.123 m - 0.184 m, rounded
// up, the ground 2.644 m from the pressure face's foot at ｄ 2.460 m); the
// seismic case, worked after the search, asks 9.095 m (d1 9.279 m - 0.184
// m). The search's messages, told before the cases, offer 9.095 m too.
TEST_F(RunMessagesTest, TheSearchOffersWhatACaseWorkedAfterItNeeds) {
  auto doc = OpenInput("large_block_offer_creeps_water_search.nrv");
  ASSERT_NE(doc, nullptr);
  doc->pCase(1)->SetWater(OnOff::kOff);
  sink_.shown.clear();
  CalculateWithProgress(*doc);
  ASSERT_EQ(sink_.shown.size(), 1u);
  const std::vector<std::string> told = test::RunMessageParts(sink_.shown);
  static const std::regex offered("「切土面迄の距離 ｄ」（2.460 m）を ([0-9.]+) m 以上");
  std::vector<std::string> values;
  int searchMessages = 0;
  for (const std::string& m : told) {
    if (m.find("の限界水位の計算で「") != std::string::npos) ++searchMessages;
    for (std::sregex_iterator o(m.begin(), m.end(), offered), end; o != end; ++o)
      values.push_back((*o)[1]);
  }
  EXPECT_EQ(searchMessages, 2);
  EXPECT_EQ(values, std::vector<std::string>(5, "9.095"));
  EXPECT_NE(told[0].find("（この荷重ケースだけなら 4.940 m 以上ですが、「seismic」に "
                         "9.095 m 以上が必要です）"),
            std::string::npos)
      << told[0];
  sink_.answers = {MsgAnswer::No};
  CloseActiveDocument();
}

// One run, one message: the search's messages and each case's, in the order
// told, an empty line between two, shown once the progress window is closed
// and the commands are back.
// - water_levels_dropped_behind_heel.nrv: the search leaves out levels in
//   the normal and the seismic state (two messages).
// - leaning_water_not_a_number.nrv: the search leaves out levels, and the
//   case fails its bearing at the level kept.
// - springs_overturning_cannot.nrv: the wall overturns in each of its three
//   cases (three messages).
TEST_F(RunMessagesTest, ARunShowsItsMessagesAsOneAfterTheProgressWindowCloses) {
  struct Row {
    const char* file;
    std::vector<std::string> starts;  // how each message of the run begins
  };
  const Row rows[] = {
      {"water_levels_dropped_behind_heel.nrv",
       {"常時の限界水位の計算で「normal」について試算した水位のうち 0.876～2.190 m では",
        "地震時の限界水位の計算で「seismic」について試算した水位のうち 1.752～2.190 m では"}},
      {"leaning_water_not_a_number.nrv",
       {"常時の限界水位の計算で「normal」について試算した水位のうち 3.930～4.010 m では",
        "「normal」は、常時の限界水位 3.927 m で地盤支持に対する検討が OUT です"}},
      {"springs_overturning_cannot.nrv",
       {"「normal」では擁壁が転倒します", "「crash」では擁壁が転倒します",
        "「wind」では擁壁が転倒します"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    auto doc = OpenInput(r.file);
    ASSERT_NE(doc, nullptr);
    bool progressShown = true, mainEnabled = false, navEnabled = false;
    sink_.shown.clear();
    sink_.onShow = [&] {
      progressShown = ProgressWindow() != nullptr;
      mainEnabled = main_->isEnabled();
      navEnabled = main_->nav->isEnabled();
    };
    CalculateWithProgress(*doc);
    sink_.onShow = nullptr;
    ASSERT_EQ(sink_.shown.size(), 1u);
    EXPECT_FALSE(progressShown);
    EXPECT_TRUE(mainEnabled);
    EXPECT_TRUE(navEnabled);
    const std::vector<std::string> told = test::RunMessageParts(sink_.shown);
    ASSERT_EQ(told.size(), r.starts.size()) << sink_.shown[0];
    for (size_t i = 0; i < told.size(); ++i)
      EXPECT_TRUE(told[i].starts_with(r.starts[i])) << told[i];
    sink_.answers = {MsgAnswer::No};
    CloseActiveDocument();
  }
}

}  // namespace
}  // namespace norva
