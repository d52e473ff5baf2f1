// A stem chapter written for a document whose member checks never ran says
// so and prints no stress and no verdict; the same document after the member
// run prints its checks.
#include <gtest/gtest.h>

#include <string>

#include "calc/run/calc_antei.h"
#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/document_file.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_selection.h"
#include "report/members/wall_section.h"
#include "report/report_test_support.h"
#include "report/stability/stability_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

// The chapter prints this sentence when no member check has run; the test expects it before the
// member run and gone after it.
const char* const kSentence = "部材の計算を行っていません。";

std::string StemChapter(const CDocument& doc, const std::string& folder) {
  // Resets the shared print selection so the previous sample's choices do not carry over, then
  // sizes it to this document's cases.
  PrnSel() = ReportSelection{};
  PrnSel().NewDocument(doc.nCase());
  // Selects every case for the wall chapter, so any case with checks would show them.
  for (int i = 0; i < doc.nCase(); ++i) PrnSel().PrnWallCases.Set(i, 1);
  return Cp932ToUtf8(test::Markup([&](PrnFile& f) {
    // Wall type 3 is written in two parts (0 and 1); every other type in one.
    for (int16_t part = 0; part < (doc.WallType() == 3 ? 2 : 1); ++part)
      PrnWall(f, doc, folder, part);
  }));
}

TEST(WallNotCalculated, SaysSoInsteadOfZerosAndOk) {
  for (const char* sample : {"gravity", "leaning", "mixed", "large_block"}) {
    SCOPED_TRACE(sample);
    const test::TempFolder work;
    CDocument doc;
    doc.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + sample + ".nrv";
    ASSERT_TRUE(DataFileRead(doc));
    test::RecordingSink sink;
    test::SaverScope saver;
    // Member checks have not run at this point, so the first chapter must report that.
    CalcAntei(doc, 0, 0);

    const std::string before = StemChapter(doc, work.path());
    EXPECT_NE(before.find(kSentence), std::string::npos) << before;
    // "OK" would be a verdict and "σ" a stress, and neither may appear yet.
    EXPECT_EQ(before.find("OK"), std::string::npos) << before;
    EXPECT_EQ(before.find("σ"), std::string::npos) << before;

    RunMemberChecks(doc);
    const std::string after = StemChapter(doc, work.path());
    EXPECT_EQ(after.find(kSentence), std::string::npos);
    EXPECT_NE(after.find("OK"), std::string::npos);
  }
}

}  // namespace
}  // namespace norva
