// No word of a report drawn over another of its line, and none past the
// text's right edge: every sample, a wall whose keyed sliding page writes text
// after a formula, a wall whose stem takes a collision load spread over a long
// expression, walls whose tables print numbers of many decimals, and walls
// whose resultant sits at the base's edge, whose bearing lines take long
// operands, a wall whose page shows two figures side by side and one whose
// text runs to the margin; reported with every chapter and case and laid out by the
// renderer; the words are read from what its pages draw, which the preview,
// the printer and the PDF file draw alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/report/report_sample.h"
#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/document_file.h"
#include "platform/canvas/qt_picture_saver.h"
#include "renderer/drawn_words.h"
#include "renderer/markup_renderer.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"
#include "screens/report/report_screens_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

const std::string kKeyedWall = std::string(NORVA_SOURCE_DIR) +
                               "/tests/fixtures/designs/keyed_leaning_canal_heel_lifts_w00007.nrv";
const std::string kCollisionWall =
    std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/springs_overturning_cannot.nrv";
// Tables whose numbers take many decimals to give their moments and sums: the
// force table of a second slip plane whose arms print six (and the long name
// of its earth pressure), and the area table of a front soil 90 m high.
const std::string kWideTableWalls[] = {
    std::string(NORVA_SOURCE_DIR) +
        "/tests/fixtures/designs/coulomb_moment_slope_near_phi_w01737.nrv",
    std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/front_soil_offer_not_binding.nrv"};

// The resultant at the base's edge: an effective width of a few ten-thousandths
// of a metre, whose q_a lines print it with its digits.
const std::string kBaseEdgeWalls[] = {
    std::string(NORVA_SOURCE_DIR) +
        "/tests/fixtures/designs/leaning_road_conditions_say_eccentricity_w00017.nrv",
    std::string(NORVA_SOURCE_DIR) +
        "/tests/fixtures/designs/effective_width_zero_denominator_w00362.nrv",
    std::string(NORVA_SOURCE_DIR) +
        "/tests/fixtures/designs/bearing_verdict_off_paper_keyed_w00043.nrv"};

// A mixed wall's cut face, whose method shows its two slips' figures side by
// side, and a wall on springs, whose method's text runs to the right margin.
const std::string kWidePageWalls[] = {
    std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/mixed_cut_face_figure_pair_r00022.nrv",
    std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/springs_bearing_method_r00002.nrv"};

std::vector<std::string> Walls() {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(NORVA_SOURCE_DIR "/examples")) {
    if (e.path().extension() == ".nrv") out.push_back(e.path().string());
  }
  std::sort(out.begin(), out.end());
  out.push_back(kKeyedWall);
  out.push_back(kCollisionWall);
  for (const std::string& wall : kWideTableWalls) out.push_back(wall);
  for (const std::string& wall : kBaseEdgeWalls) out.push_back(wall);
  for (const std::string& wall : kWidePageWalls) out.push_back(wall);
  return out;
}

class ReportWords : public ::testing::TestWithParam<std::string> {};

TEST_P(ReportWords, NoWordDrawnOverAnotherNorPastTheRightEdge) {
  test::ReportApp();
  test::TempFolder work("norva_report_words");
  test::RecordingSink sink;
  RegisterQtPictureSaver();
  PrnWriters() = ReportWriters{};
  RegisterReportWriters();
  CDocument doc;
  ASSERT_TRUE(DataFileReadFrom(doc, GetParam()));
  RunCalculation(doc);
  RunMemberChecks(doc);
  test::RecordingRenderer recorder;
  const ReportEnv env{work.path(), test::ShippedFolder(), test::ShippedFolder(), &recorder};
  ASSERT_TRUE(PrnOutExec(doc, bench::WholeReport(doc), 0, env));
  ASSERT_EQ(recorder.calls.size(), 1u);
  const std::string& markup = recorder.calls[0].markup;
  if (GetParam() == kKeyedWall) {
    ASSERT_NE(markup.find(Utf8ToCp932("</math>　（接地しない）")), std::string::npos);
  }
  if (GetParam() == kCollisionWall) {
    ASSERT_NE(markup.find("50.000/(0.980+0.880+3.240)="), std::string::npos);
  }

  RenderRun run;  // no work folder: no RTF copy
  ASSERT_TRUE(ReadStyleSheet(recorder.calls[0].stylePath, run.sheet));
  PageComposer composer;
  ApplyPageSetup(composer, run.sheet);
  composer.StartDoc();
  CMarkupRenderer renderer(nullptr, &composer, run);
  ASSERT_EQ(renderer.Render(markup, nullptr), -1);
  const std::vector<DrawnWord> words = DrawnWords(composer);
  ASSERT_GT(words.size(), 1000u);
  for (const WordOverlap& o : OverlappingWords(words)) ADD_FAILURE() << Describe(o);
  for (const DrawnWord& w : WordsPastRightEdge(words, composer))
    ADD_FAILURE() << DescribePast(w, composer);
  PrnWriters() = ReportWriters{};
  SetPictureSaver(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Walls, ReportWords, ::testing::ValuesIn(Walls()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                           return std::filesystem::path(i.param).stem().string();
                         });

}  // namespace
}  // namespace norva
