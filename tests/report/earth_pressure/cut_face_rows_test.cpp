// Every row of a cut back ground's trial tables follows the force polygon
// the report prints, from the values the report prints (printed_audit.h,
// AuditWedgeTables): the friction δ1 between the two soil blocks is printed
// in the design conditions and in each case where the calculation takes it,
// and its term in the formula. Over the walls that showed it and random
// walls of every type and guideline, the cut face at or apart from the
// heel, δ1 0 or not, either method of a cut back ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/printed_audit.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

using printed_audit::Audit;

std::string Design(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv";
}

// The wedge tables of doc's report, where its inputs are complete (the
// program calculates no other).
void AuditWall(CDocument& d, const std::string& wall, Audit& audit) {
  if (!(CheckKihon(d) && CheckKutai(d) && CheckAntei(d) && CheckKajyu(d))) {
    ++audit.incomplete;
    return;
  }
  ++audit.walls;
  pipeline::PlainTexts(d);
  const pipeline::Findings f = pipeline::RunDocument(d, test::ShippedFolder());
  printed_audit::AuditWedgeTables(Cp932ToUtf8(f.markup), wall, audit);
}

// The k-th random wall: a type in turn, a guideline in turn, its sizes
// drawn, the gravity cut sample's cut face moved to the heel (one in four)
// or up to 1.5 m behind it at 1 : 0.2 to 1 : 1.0, δ1 0 or up to 30°, and
// either method of a cut back ground; seismic in every other.
void LoadRandomCutWall(CDocument& d, int k, std::mt19937& rng) {
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  variants::Load(d, variants::kTypeSamples[k % 4]);
  pipeline::RandomizeWall(d, rng);
  variants::SetGuideline(d, variants::kGuidelines[(k / 4) % 5]);
  variants::SetCut(d);
  variants::SetSeismic(d, k % 2 == 1);
  d.Doatsu = 1;
  d.KiriD = k % 4 == 0 ? 0.0 : std::round(uniform(0, 1.5) * 100) / 100;
  d.KiriN = std::round(uniform(0.2, 1.0) * 100) / 100;
  d.KiriDlt = k % 3 == 0 ? 0.0 : std::round(uniform(1, 30) * 10) / 10;
  d.KiriDoatsu = (k / 20) % 2;
}

TEST(CutFaceRows, EveryTrialRowFollowsThePrintedFormulaAndValues) {
  Audit audit;
  for (const char* name :
       {"cut_face_hidden_interface_friction_block", "cut_face_close_wedge_dropped_d004",
        "cut_face_max_at_top_said_lower", "slow_plane_water_search_key_springs",
        "cut_face_wedge_largest_at_phi", "block_cut_face_footing"}) {
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, Design(name)));
    AuditWall(d, name, audit);
  }
  for (const char* name : {"gravity_cut_shear_key"}) {
    CDocument d;
    variants::Load(d, name);
    AuditWall(d, name, audit);
  }
  std::mt19937 rng(20250612);
  for (int k = 0; k < 120; ++k) {
    CDocument d;
    LoadRandomCutWall(d, k, rng);
    AuditWall(d, "random " + std::to_string(k), audit);
  }
  for (size_t k = 0; k < std::min<size_t>(audit.failures.size(), 20); ++k)
    std::cout << audit.failures[k] << "\n";
  EXPECT_TRUE(audit.failures.empty()) << audit.failures.size() << " of " << audit.checked;
  EXPECT_GT(audit.walls, 90);
  EXPECT_GT(audit.checked, 3000);
}

}  // namespace
}  // namespace norva
