// No formula of a report set too small to read: every sample, every wall and
// markup fixture of the tests and 320 random walls (drawn as the sweeps draw
// them), each reported with every chapter and case and laid out by the
// renderer with the shipped style sheet. Each formula is set at no less than
// the floor of its natural size, and one set at the floor is said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "renderer/markup_renderer.h"
#include "renderer/math_renderer.h"
#include "renderer/render_hooks.h"
#include "renderer/style_sheet.h"
#include "report/report_test_support.h"
#include "screens/report/report_screens_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr int kRandomWalls = 320;
constexpr int kShards = 8;

// The formulas of one report as its pages set them.
struct Set {
  int formulas = 0;
  int atFloor = 0;  // set at the floor: each must have been said
  double least = 1;
  std::vector<std::string> said;
};

// The markup laid out as a report is, without its figures: a formula's room
// on its line is what the text before it leaves, whatever a figure above
// takes; so every picture on the pages is a formula.
Set LayOut(std::string markup) {
  static const std::regex img("<img[^>]*>", std::regex::icase);
  markup = std::regex_replace(markup, img, "");
  Set out;
  RenderRun run;
  EXPECT_TRUE(ReadStyleSheet(test::ShippedFolder() + "/style.dat", run.sheet));
  SetRendererMessageHandler([&out](const std::string& text) { out.said.push_back(text); });
  PageComposer composer;
  ApplyPageSetup(composer, run.sheet);
  composer.StartDoc();
  CMarkupRenderer(nullptr, &composer, run).Render(markup, nullptr);
  SetRendererMessageHandler(nullptr);
  for (const ComposedPage& page : composer.Pages()) {
    for (const PageItem& it : page.items) {
      if (it.kind != PageItem::Picture || !it.picture) continue;
      const double natural = it.picture->NaturalSize().width();
      if (natural <= 0) continue;
      const double scale = it.w / natural;
      ++out.formulas;
      out.least = std::min(out.least, scale);
      if (scale <= kFormulaFloor + 1e-9) ++out.atFloor;
    }
  }
  return out;
}

// The whole report of a wall read from its file, calculated and printed as
// the user prints it; CP932.
std::string WallReport(CDocument& doc, const test::TempFolder& work) {
  pipeline::Calculate(doc);
  return pipeline::PrintReport(doc, test::ShippedFolder(), work.path()).markup;
}

struct Tally {
  int reports = 0, formulas = 0, atFloor = 0;
  double least = 1;
  std::string leastWhere;
};

void Check(const std::string& name, const std::string& markup, Tally& tally) {
  SCOPED_TRACE(name);
  const Set set = LayOut(markup);
  ++tally.reports;
  tally.formulas += set.formulas;
  tally.atFloor += set.atFloor;
  if (set.least < tally.least) {
    tally.least = set.least;
    tally.leastWhere = name;
  }
  EXPECT_GE(set.least, kFormulaFloor - 1e-9) << "a formula set at " << set.least * 100 << " %";
  // One set at the floor reaches past its line: the user is told of each.
  const auto told = std::count_if(set.said.begin(), set.said.end(), [](const std::string& s) {
    return s.rfind("数式を置く幅が行にありません", 0) == 0;
  });
  EXPECT_GE(told, set.atFloor);
}

void Print(const char* what, const Tally& t) {
  std::printf("%s: %d reports, %d formulas, least %.1f %% (%s), %d at the floor\n", what, t.reports,
              t.formulas, t.least * 100, t.leastWhere.empty() ? "-" : t.leastWhere.c_str(),
              t.atFloor);
}

std::vector<std::string> FilesUnder(const std::vector<std::string>& folders,
                                    const std::string& extension) {
  std::vector<std::string> out;
  for (const std::string& folder : folders) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(
             std::string(NORVA_SOURCE_DIR) + "/" + folder)) {
      if (e.is_regular_file() && e.path().extension() == extension)
        out.push_back(e.path().string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Every sample and every wall file of the tests, in eight parts.
class FormulaFloorWalls : public ::testing::TestWithParam<int> {};

TEST_P(FormulaFloorWalls, EveryFormulaAtTheFloorOrAbove) {
  test::ReportApp();
  test::TempFolder work("norva_formula_floor");
  test::RecordingSink sink;
  const std::vector<std::string> walls = FilesUnder({"examples", "tests"}, ".nrv");
  ASSERT_GT(walls.size(), 250u);
  Tally tally;
  for (size_t k = static_cast<size_t>(GetParam()); k < walls.size(); k += kShards) {
    CDocument doc;
    if (!DataFileReadFrom(doc, walls[k])) continue;  // a fixture of a file that cannot be read
    Check(walls[k], WallReport(doc, work), tally);
  }
  EXPECT_GT(tally.formulas, 1000);
  Print("walls", tally);
}

INSTANTIATE_TEST_SUITE_P(Parts, FormulaFloorWalls, ::testing::Range(0, kShards));

// The random walls, drawn from the samples in turn, in eight parts.
class FormulaFloorRandom : public ::testing::TestWithParam<int> {};

TEST_P(FormulaFloorRandom, EveryFormulaAtTheFloorOrAbove) {
  test::ReportApp();
  test::TempFolder work("norva_formula_floor");
  test::RecordingSink sink;
  const int per = kRandomWalls / kShards;
  std::mt19937 rng(41 + static_cast<unsigned>(GetParam()));
  constexpr int kStarts = static_cast<int>(std::size(pipeline::kSampleDesigns));
  Tally tally;
  for (int k = 0; k < per; ++k) {
    const std::string start = pipeline::kSampleDesigns[(GetParam() * per + k) % kStarts];
    CDocument doc;
    ASSERT_TRUE(
        DataFileReadFrom(doc, std::string(NORVA_SOURCE_DIR) + "/examples/" + start + ".nrv"));
    pipeline::RandomizeDesign(doc, rng, NORVA_SOURCE_DIR);
    Check("random " + start + " " + std::to_string(k), WallReport(doc, work), tally);
  }
  EXPECT_EQ(tally.reports, per);
  EXPECT_GT(tally.formulas, 1000);
  Print("random walls", tally);
}

INSTANTIATE_TEST_SUITE_P(Parts, FormulaFloorRandom, ::testing::Range(0, kShards));

// The markup files of the tests, laid out as they stand: the renderer's
// pages of formulas too wide for any line, and the report goldens, chapters
// without the preformatted block around them, whose formulas follow one
// another on running lines (each that the rest of its line would set below
// the floor starts the next).
TEST(FormulaFloor, MarkupFilesOfTheTests) {
  test::ReportApp();
  Tally tally;
  for (const std::string& file : FilesUnder({"tests"}, ".prn"))
    Check(file, test::ReadBytes(file), tally);
  EXPECT_GT(tally.reports, 100);
  EXPECT_GT(tally.formulas, 500);
  Print("markup files", tally);
}

}  // namespace
}  // namespace norva
