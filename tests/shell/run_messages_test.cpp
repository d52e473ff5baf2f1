// The calculate command's messages, the critical water-level search's and
// the cases', are worded as one run's: a box is offered one value.
#include <QApplication>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/load_case.h"
#include "shell/calculation.h"
#include "shell/document_forms.h"
#include "shell/file_commands.h"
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
  static const std::regex offered("「切土面迄の距離 ｄ」（2.460 m）を ([0-9.]+) m 以上");
  std::vector<std::string> values;
  int searchMessages = 0;
  for (const std::string& m : sink_.shown) {
    if (m.find("の限界水位の計算で試算した水位のうち") != std::string::npos) ++searchMessages;
    for (std::sregex_iterator o(m.begin(), m.end(), offered), end; o != end; ++o)
      values.push_back((*o)[1]);
  }
  EXPECT_EQ(searchMessages, 2);
  EXPECT_EQ(values, std::vector<std::string>(5, "9.095"));
  ASSERT_FALSE(sink_.shown.empty());
  EXPECT_NE(sink_.shown[0].find("（この荷重ケースだけなら 4.940 m 以上ですが、「seismic」に "
                                "9.095 m 以上が必要です）"),
            std::string::npos)
      << sink_.shown[0];
  sink_.answers = {MsgAnswer::No};
  CloseActiveDocument();
}

}  // namespace
}  // namespace norva
