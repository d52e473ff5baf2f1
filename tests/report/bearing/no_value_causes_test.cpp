// Why a check has no value, as the results screen and the summary panel give
// it beside "-----": for walls of each cause, the reason is the one the
// calculation left (by hand below), and the stability chapter prints the same
// words for the same case.
#include "report/bearing/no_value_causes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "temp_folder.h"
#include "text/cp932.h"

namespace norva {
namespace {

const std::string kOutside = "合力の作用位置が基礎外となるため、計算不能。";
const std::string kNotDone = "、検討は行っていない。";

struct Expected {
  int32_t caseIndex;
  ResultCheck check;
  std::string cause;
};

struct Row {
  const char* name;
  const char* file;  // tests/fixtures/inputs
  std::vector<Expected> causes;
};

TEST(NoValueCauses, TheScreensReasonIsTheOneTheChapterPrints) {
  const Row rows[] = {
      // e 2.723 m beyond B/2 = 0.286 m in the seismic case: no reaction; the
      // normal case has its own.
      {"leaning wall, seismic resultant beyond the toe",
       "leaning_seismic_resultant_beyond_toe.nrv",
       {{1, ResultCheck::kReaction, kOutside},
        {0, ResultCheck::kReaction, ""},
        {1, ResultCheck::kOverturning, ""}}},
      // The springs lift off (e 0.356 m, B/6 0.098 m): neither reaction nor
      // bearing factor.
      {"large block, springs lifted",
       "large_block_springs_resultant_outside.nrv",
       {{0, ResultCheck::kReaction, kStabReasonSpringLifted},
        {0, ResultCheck::kBearing, kStabReasonSpringLifted}}},
      // The blend has no wedge at d = 0: no earth pressure, no sums.
      {"large block, blend not formed",
       "large_block_blend_not_formed.nrv",
       {{0, ResultCheck::kOverturning, "土圧が求まらないため" + kNotDone},
        {0, ResultCheck::kSliding, "土圧が求まらないため" + kNotDone}}},
      // A keyed gravity wall under road earthworks, its resultant beyond the
      // toe in every case: no effective width for the key's resistance.
      {"road key, resultant beyond the toe",
       "springs_overturning_cannot.nrv",
       {{0, ResultCheck::kSliding, kOutside}, {0, ResultCheck::kReaction, kOutside}}},
  };
  test::TempFolder folder("no_value_causes", test::MemoryFolder());
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument d;
    ASSERT_TRUE(
        DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + x.file));
    ASSERT_EQ(pipeline::Calculate(d), "");
    const auto part = static_cast<int16_t>(GroundPart(d.Wall()));
    const pipeline::PrintedReport printed =
        pipeline::PrintReport(d, test::ShippedFolder(), folder.path());
    ASSERT_EQ(printed.stopped, "");
    const std::string chapter = Cp932ToUtf8(printed.markup);
    for (const Expected& e : x.causes) {
      SCOPED_TRACE("case " + std::to_string(e.caseIndex + 1));
      const std::string cause = WithoutValueCause(d, part, e.caseIndex, e.check);
      EXPECT_EQ(cause, e.cause);
      if (cause.empty()) continue;
      // A case without its sums: the chapter names what it did not do.
      const std::string said = cause.ends_with(kNotDone)
                                   ? cause.substr(0, cause.size() - kNotDone.size()) + "、"
                                   : cause;
      EXPECT_NE(chapter.find(said), std::string::npos) << said;
    }
  }
}

}  // namespace
}  // namespace norva
