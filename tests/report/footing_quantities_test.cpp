// A block wall's footing is one shape: the quantity table's concrete, end
// formwork and form heights come from the polygon the stability weighs and
// the report's force table prints (its "Vc = ΣA"), over the block samples
// and random block walls.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "calc/member/suryou.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/report_format.h"
#include "document/section_values.h"
#include "document/weight.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "screens/rules/section/kutai_rules.h"
#include "text/cp932.h"

namespace norva {
namespace {

// The footing's area as the force table prints it: the "Vc = ΣA × 1.000 ="
// of the section headed 基礎部. Empty where the report has none.
std::string PrintedFootingArea(const std::string& markupCp932) {
  const std::string markup = Cp932ToUtf8(markupCp932);
  const size_t at = markup.find("<H3>基礎部</H3>");
  if (at == std::string::npos) return "";
  const std::string key = "Vc = ΣA × 1.000 =";
  const size_t v = markup.find(key, at);
  if (v == std::string::npos) return "";
  size_t b = v + key.size();
  while (b < markup.size() && markup[b] == ' ') ++b;
  size_t e = b;
  while (e < markup.size() && (std::isdigit(static_cast<unsigned char>(markup[e])) ||
                               markup[e] == '.' || markup[e] == '-'))
    ++e;
  return markup.substr(b, e - b);
}

struct Tally {
  int walls = 0;
  int printed = 0;
};

// One wall on a footing whose input screens are all complete: calculated,
// the quantities set against the footing the stability weighed.
void CheckWall(CDocument& d, const std::string& name, bool report, Tally& t) {
  if (d.Wall() != WallKind::kBlockMasonry || d.nBlkFound != 0) return;
  if (!(CheckKihon(d) && CheckKutai(d) && CheckAntei(d) && CheckKajyu(d))) return;
  SCOPED_TRACE(name);
  std::string printed;
  if (report) {
    pipeline::PlainTexts(d);
    printed = PrintedFootingArea(pipeline::RunDocument(d, test::ShippedFolder()).markup);
  } else {
    pipeline::Calculate(d);
  }
  const std::shared_ptr<CWeight> w = d.KutaiW1(1);
  ASSERT_TRUE(w) << "no footing weighed";
  ++t.walls;
  const double weighed = std::fabs(w->A());
  const BlockFooting f = BlockFootingOf(d);
  EXPECT_NEAR(f.area, weighed, 1e-9);
  EXPECT_GE(f.frontHeight, 0.0);
  EXPECT_GE(f.backHeight, 0.0);
  const std::vector<SuryouRec> rows = CalcSuryou(d);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].Suryou, ReportNumber(d.WallL * weighed, "##0.00"));
  EXPECT_EQ(rows[2].Suryou, ReportNumber(2 * weighed, "##0.00"));
  EXPECT_GE(std::strtod(rows[1].Suryou.c_str(), nullptr), 0.0) << rows[1].Suryou;
  if (!printed.empty()) {
    ++t.printed;
    // The force table's decimals (three, or as many more as its area chain
    // takes), and the quantity per metre to three.
    const size_t point = printed.find('.');
    ASSERT_NE(point, std::string::npos) << printed;
    const size_t decimals = printed.size() - point - 1;
    EXPECT_GE(decimals, 3u) << printed;
    EXPECT_EQ(printed, FormatPattern(weighed, "0." + std::string(decimals, '0')));
    EXPECT_EQ(FormatPattern(std::strtod(rows[0].Suryou.c_str(), nullptr) / d.WallL, "0.000"),
              FormatPattern(std::round(d.WallL * weighed * 100) / 100 / d.WallL, "0.000"));
  }
}

TEST(FootingQuantities, EveryBlockSampleTakesTheFootingTheForceTableWeighs) {
  Tally t;
  for (const char* folder : {"/examples", "/tests/fixtures/designs"}) {
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(NORVA_SOURCE_DIR) + folder)) {
      if (e.path().extension() != ".nrv") continue;
      CDocument d;
      d.FileName = e.path().string();
      if (!DataFileRead(d)) continue;
      CheckWall(d, e.path().filename().string(), true, t);
    }
  }
  // block_masonry (both folders), large_block, block_cut_face_footing,
  // newcomer_block_cut.
  std::cout << t.walls << " block samples on a footing\n";
  EXPECT_GE(t.walls, 5);
  EXPECT_EQ(t.printed, t.walls);
}

TEST(FootingQuantities, RandomBlockWallsTakeTheFootingTheForceTableWeighs) {
  Tally t;
  std::mt19937 rng(611);
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  auto mm = [](double v) { return std::round(v * 1000) / 1000; };
  for (int k = 0; k < 300; ++k) {
    CDocument d;
    variants::Load(d, k % 2 == 0 ? "block_masonry" : "large_block");
    pipeline::RandomizeWall(d, rng);
    d.nBlkFound = 0;
    // Half with courses normal to the face, the footing's top falling to
    // its back height; a quarter on a base rising to the toe.
    d.nBlkSetup = k % 4 < 2 ? 0 : 1;
    if (d.nBlkSetup == 0) d.BlkH2 = mm(uniform(0.2, 1.0) * d.BlkH1);
    if (k % 4 == 1 || k % 4 == 2) {
      d.nKeisya = 0;
      d.KeisyaH = mm(uniform(0.05, 0.5) * d.BlkH1);
    }
    DeriveSectionValues(d);
    CheckWall(d, "random block wall " + std::to_string(k), k % 10 == 0, t);
  }
  std::cout << t.walls << " random block walls on a footing, " << t.printed << " reported\n";
  EXPECT_GE(t.walls, 200);
}

}  // namespace
}  // namespace norva
