// A member chapter written for a document whose member checks never ran says
// so and prints no stress and no verdict; the same document after the member
// run prints its checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/run/calc_antei.h"
#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/document_file.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/members/prn_fot.h"
#include "report/members/prn_tokki.h"
#include "report/members/wall_section.h"
#include "report/report_test_support.h"
#include "report/stability/stability_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

const char* const kSentence = "部材の計算を行っていません。";

using Writer = std::function<void(PrnFile&, const CDocument&, const ChapterInput&)>;

// The chapter of wall part `part` with every case ticked.
std::string Chapter(const CDocument& doc, const std::string& folder, const Writer& write,
                    int16_t part) {
  return Cp932ToUtf8(
      test::Markup([&](PrnFile& f) { write(f, doc, test::EveryCase(doc, folder, part)); }));
}

TEST(MemberNotCalculated, SaysSoInsteadOfZerosAndOk) {
  const struct {
    const char* sample;
    const char* chapter;
    Writer write;
    int16_t part;
  } cases[] = {
      {"gravity", "stem", PrnWall, 0},     {"large_block", "stem", PrnWall, 0},
      {"mixed", "upper stem", PrnWall, 0}, {"mixed", "lower stem", PrnWall, 1},
      {"leaning", "toe slab", PrnFot, 0},  {"gravity_cut_shear_key", "shear key", PrnTokki, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sample) + " " + c.chapter);
    const test::TempFolder work;
    CDocument doc;
    doc.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + c.sample + ".nrv";
    ASSERT_TRUE(DataFileRead(doc));
    test::RecordingSink sink;
    test::SaverScope saver;
    CalcAntei(doc, CaseScope::kFull, 0);

    const std::string before = Chapter(doc, work.path(), c.write, c.part);
    EXPECT_NE(before.find(kSentence), std::string::npos) << before;
    EXPECT_EQ(before.find("OK"), std::string::npos) << before;
    EXPECT_EQ(before.find("σ"), std::string::npos) << before;

    RunMemberChecks(doc);
    const std::string after = Chapter(doc, work.path(), c.write, c.part);
    EXPECT_EQ(after.find(kSentence), std::string::npos);
    EXPECT_NE(after.find("OK"), std::string::npos);
  }
}

}  // namespace
}  // namespace norva
