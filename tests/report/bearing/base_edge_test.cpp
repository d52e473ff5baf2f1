// A resultant a hair inside the edge of its base: the pages that work a
// width under it (the reaction's 3d, the contact width x, the effective
// width B') keep their lines, and say beside them, once before each, that
// the resultant lies at the edge; a wall whose resultant lies elsewhere says
// nothing of it.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "bench/report/report_sample.h"
#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
#include "calc/stability/verdicts.h"
#include "document/document.h"
#include "document/document_file.h"
#include "drawing/base/report_picture.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

std::vector<std::string> WholeReportLines(CDocument& doc) {
  test::RecordingSink sink;
  RunCalculation(doc);
  RunMemberChecks(doc);
  RegisterReportWriters();
  const ReportSelection whole = bench::WholeReport(doc);
  const test::TempFolder work{"norva_base_edge"};
  SetPictureSaver(std::make_shared<RecordingPictureSaver>());
  std::vector<std::string> lines =
      test::Lines(test::Markup([&](PrnFile& f) { PrnWriteChapters(f, doc, whole, work.path()); }));
  SetPictureSaver(nullptr);
  return lines;
}

// The keyed leaning wall by farm roads: e = 0.879955 of B/2 = 0.880,
// 0.000045 from the toe, x = 3 x 0.000045 = 0.000135 (the reaction, the
// keyed base's sliding, the toe slab and the key); the keyed mixed wall by
// road earthworks: |e| = 1.16934 of B/2 = 1.170, B' about 0.0013 (the
// bearing capacity and the keyed base's sliding on B'). The gravity
// sample's resultants lie well inside their base.
TEST(BaseEdge, TheLinesOfANearlyBareWidthSayTheResultantLiesAtTheEdge) {
  const std::regex widthLine(
      "<box>2&sum;V<over>3|x=3\\(B/2|B'=B-2\\|e\\|=|<box>b_1_<over>B'</box>=");
  const std::string sentence = "※" + AtBaseEdgeSentence(1);
  const struct {
    const char* file;
    size_t lines;  // the lines of a width worked under a resultant at the edge
  } rows[] = {
      {"tests/fixtures/inputs/keyed_resultant_at_the_toe_edge.nrv", 4},
      {"tests/fixtures/inputs/road_effective_width_at_the_toe_edge.nrv", 2},
      {"examples/gravity.nrv", 0},
  };
  for (const auto& x : rows) {
    SCOPED_TRACE(x.file);
    CDocument doc;
    doc.FileName = std::string(NORVA_SOURCE_DIR) + "/" + x.file;
    ASSERT_TRUE(DataFileRead(doc));
    const std::vector<std::string> lines = WholeReportLines(doc);
    // Each says it on the line before its width, and only there.
    size_t said = 0;
    for (size_t k = 0; k + 1 < lines.size(); ++k) {
      if (lines[k].find(sentence) == std::string::npos) continue;
      ++said;
      EXPECT_TRUE(std::regex_search(lines[k + 1], widthLine)) << lines[k + 1];
    }
    EXPECT_EQ(said, x.lines);
  }
}

}  // namespace
}  // namespace norva
