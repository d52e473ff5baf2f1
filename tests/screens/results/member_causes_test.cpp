// Why a row of the member-stress screen reads "-----": in the words the
// member chapters print in place of the case's stresses, for walls whose
// cause is worked by hand, and the notes under a grid that gather them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "fuzz/document_pipeline.h"
#include "screens/rules/results/member_checks.h"

namespace norva {
namespace {

std::unique_ptr<CDocument> Calculated(const std::string& file,
                                      const std::function<void(CDocument&)>& change = {}) {
  auto d = std::make_unique<CDocument>();
  EXPECT_TRUE(DataFileReadFrom(*d, std::string(NORVA_SOURCE_DIR) + "/" + file + ".nrv"));
  if (change) change(*d);
  EXPECT_EQ(pipeline::Calculate(*d), "");
  return d;
}

enum class Grid { kStemUpper, kStemLower, kToeSlab, kKey };

std::string Cause(const CDocument& d, Grid g, int32_t i) {
  switch (g) {
    case Grid::kStemUpper:
      return WallRowCause(d, 0, 0, i);
    case Grid::kStemLower:
      return WallRowCause(d, 1, 0, i);
    case Grid::kToeSlab:
      return FotRowCause(d, i);
    case Grid::kKey:
      break;
  }
  return KeyRowCause(d, i);
}

// The walls of the member chapters' not-calculated sections
// (not_calculated_sections_test.cpp) and the two repro walls of the key:
//  - the mixed wall whose upper wall's backfill rises without end above φ:
//    no thrust, the upper wall's section has no coefficient from the run,
//    the lower wall's none from the upper wall;
//  - the leaning wall on a 2 kN/m³ backfill: e = −0.817 beyond B/2 =
//    1.330/2 = 0.665, so the toe slab has no reaction;
//  - the mixed wall without bars in its key, which fails for the steel its
//    moment asks;
//  - the keyed wall whose reaction lies before its key: H_T = ΣH (tanφ −
//    tanφB) / tanφ = 56.35 × (0.47056 − 0.70804) / 0.47056 = −28.44 kN/m;
//  - the keyed wall whose resultant lies outside its base in all three
//    cases (e beyond B/2), whose key takes no force and whose 有効高 has
//    none either.
TEST(MemberRowCauses, SayWhyInTheChaptersWords) {
  struct Row {
    const char* name;
    std::string file;
    std::function<void(CDocument&)> change;
    Grid grid;
    int32_t caseIndex;
    std::string cause;
  };
  const std::string key = "tests/fixtures/designs/";
  const std::vector<Row> rows = {
      {"upper stem without its run's thrust",
       "tests/fixtures/not_calculated/mixed_lower_not_calculated", nullptr, Grid::kStemUpper, 0,
       "安定計算の土圧が求まらないため、応力度は計算していない。"},
      {"lower stem without the upper wall's thrust",
       "tests/fixtures/not_calculated/mixed_lower_not_calculated", nullptr, Grid::kStemLower, 0,
       "上部擁壁の土圧が求まらないため、応力度は計算していない。"},
      {"toe slab of a resultant outside the base",
       "tests/fixtures/not_calculated/cut_face_within_reach",
       [](CDocument& d) {
         d.Gamb = 2;
         d.Gambd = 1.3;
         d.KiriD = 3;
       },
       Grid::kToeSlab, 0, "合力の作用位置が基礎外となるため、応力度は計算していない。"},
      // M = 0.447 kN·m at d = 250 mm asks 0.447×10⁶ / (180 × (250 − 8.5/3))
      // = 10.1 mm² against none in use.
      {"key without bars", key + "mixed_cohesive_suction", nullptr, Grid::kKey, 0,
       "必要鉄筋量 10.1 (mm<sup>2</sup>) ＞ A<sub>s</sub>=0.0 (mm<sup>2</sup>)、"
       "使用鉄筋が入力されていないため、中立軸の位置及び応力度は計算していない。"},
      {"key whose share is not positive", key + "key_share_negative_w00732", nullptr, Grid::kKey, 0,
       "H<sub>T</sub>=-28.44 (kN/m)≦0なので、突起に水平力は作用せず、応力度の照査を省略する。"},
      {"key of a resultant outside the base", key + "key_screen_dashes_resultant_outside_w00166",
       nullptr, Grid::kKey, 2, "合力の作用位置が基礎外となるため、応力度は計算していない。"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto d = Calculated(r.file, r.change);
    EXPECT_EQ(Cause(*d, r.grid, r.caseIndex), r.cause);
  }
}

// The key whose force was not formed shows no effective depth: a depth of
// 0.0 mm would read as one worked out. A key that takes no force keeps its
// depth, which its section has.
TEST(MemberRowCauses, AKeyWithoutItsForceShowsNoDepth) {
  auto outside = Calculated("tests/fixtures/designs/key_screen_dashes_resultant_outside_w00166");
  for (int32_t i = 0; i < outside->nCase(); ++i) {
    SCOPED_TRACE(i);
    const MemberRow row = TokRow(*outside, *outside->pTokRes(i), TokListDecimals(*outside));
    EXPECT_EQ(row.numbers, (std::vector<std::string>{"-----", "-----", "-----", "-----"}));
  }
  auto share = Calculated("tests/fixtures/designs/key_share_negative_w00732");
  // d = TokB − cover.
  const double d = share->TokB - (share->TokKab < 0 ? 100 : share->TokKab) / 1000;
  EXPECT_EQ(TokRow(*share, *share->pTokRes(0), TokListDecimals(*share)).numbers[2],
            NumberCell(d, kDepthFormat, 1000));
}

// Rows with a value say nothing; a cause that holds for several cases is
// said once with all of them, in the order the causes first come.
TEST(MemberGridNotes, GatherTheCasesOfEachCause) {
  CDocument d;
  d.SetnCase(4);
  const char* names[] = {"常時", "地震時", "衝突時", "風時"};
  for (int i = 0; i < 4; ++i) d.pCase(i)->CaseName = names[i];
  EXPECT_TRUE(MemberGridNotes(d, {"", "", "", ""}).empty());
  EXPECT_EQ(MemberGridNotes(d, {"", "A", "B", "A"}),
            (std::vector<std::string>{"2.地震時、4.風時：A", "3.衝突時：B"}));
  auto outside = Calculated("tests/fixtures/designs/key_screen_dashes_resultant_outside_w00166");
  std::vector<std::string> causes;
  for (int32_t i = 0; i < outside->nCase(); ++i) causes.push_back(KeyRowCause(*outside, i));
  const std::vector<std::string> notes = MemberGridNotes(*outside, causes);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "1." + outside->pCase(0)->CaseName + "、2." + outside->pCase(1)->CaseName +
                          "、3." + outside->pCase(2)->CaseName +
                          "：合力の作用位置が基礎外となるため、応力度は計算していない。");
}

}  // namespace
}  // namespace norva
