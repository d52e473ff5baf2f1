// Files whose cases hold the n of B/n of another wall or guideline (made
// under one and given another without the n following): opened, each case
// takes the n its guideline, wall type and case set, the opening says each
// with the value it replaced, and the overturning check takes it, by hand:
// - the leaning road wall (B = 1.800 m) checks the resultant's least
//   distance from the toe, L = B/2 - B/n: a normal case's n 0 gives B/2 =
//   0.900, a seismic case's 6 gives 0.900 - 0.300 = 0.600 = B/3;
// - the gravity road wall (B = 2.400 m) bounds |e| by B/n: a normal case's
//   6 gives 0.400.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"

namespace norva {
namespace {

struct CaseCheck {
  double n;      // the n the case takes
  double limit;  // L = B/2 - B/n (the leaning road wall) or B/n, m
  bool passes;   // d >= L, or |e| <= B/n, on the stored d and e
};

struct Row {
  const char* file;  // under tests/fixtures
  std::vector<std::string> told;
  double B;
  bool distance;  // the leaning road wall's distance check
  std::vector<CaseCheck> cases;
};

std::string Said(const char* kase, const char* wall, const char* held, const char* now) {
  const std::string n =
      std::string(wall) == "もたれ式擁壁" ? "許容距離 L = B/2 - B/n の n " : "許容偏心量 B/n の n ";
  return std::string("荷重ケース") + kase + "の" + n + "は、道路土工 擁壁工指針(平成24年度版)の" +
         wall + "では標準値に従うため、" + held + " から " + now + " にしました。";
}

TEST(CaseDivisorFiles, OpenWithTheStandardNSaidAndTheCheckTakesIt) {
  const Row rows[] = {
      // Seismic d = 0.371 < 0.600 (its n 2 gave 0.900 - 0.900 = 0 and passed).
      {"designs/leaning_road_seismic.nrv",
       {Said("1「自重+載荷重(自動車)」", "もたれ式擁壁", "6", "0"),
        Said("2「自重+慣性力」", "もたれ式擁壁", "2", "6")},
       1.8,
       true,
       {{0, 0.9, true}, {6, 0.6, false}}},
      // Normal d = 0.816 < 0.900 (its n 6 gave B/3 = 0.600 and passed).
      {"inputs/leaning_road_normal_n6_checked_at_b3_not_b2.nrv",
       {Said("1「自重+載荷重(自動車)」", "もたれ式擁壁", "6", "0")},
       1.8,
       true,
       {{0, 0.9, false}}},
      // Normal |e| = 0.251 <= 0.400 (its n 0 allowed none and failed).
      {"inputs/gravity_road_normal_n0_allowance_zero.nrv",
       {Said("1「自重+載荷重(自動車)」", "重力式擁壁", "0", "6")},
       2.4,
       false,
       {{6, 0.4, true}, {3, 0.8, true}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    auto d = std::make_unique<CDocument>();
    d->FileName = std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/" + r.file;
    {
      test::RecordingSink sink;
      ASSERT_TRUE(DataFileRead(*d));
      std::string told;
      for (const std::string& t : r.told) told += (told.empty() ? "" : "\n") + t;
      EXPECT_EQ(sink.shown, std::vector<std::string>{told});
    }
    ASSERT_EQ(pipeline::Calculate(*d), "");
    ASSERT_EQ(d->nCase(), static_cast<int32_t>(r.cases.size()));
    for (size_t i = 0; i < r.cases.size(); ++i) {
      SCOPED_TRACE(i);
      const CaseCheck& c = r.cases[i];
      const CAntRes& res = *d->AntRes(0, static_cast<int32_t>(i));
      EXPECT_EQ(d->pCase(static_cast<int32_t>(i))->Ea, c.n);
      EXPECT_NEAR(res.Breadth, r.B, 1e-9);
      if (r.distance) {
        EXPECT_NEAR(res.Breadth / 2 - res.Ea, c.limit, 1e-9);
        EXPECT_EQ(res.D >= c.limit, c.passes) << res.D;
      } else {
        EXPECT_NEAR(res.Ea, c.limit, 1e-9);
        EXPECT_EQ(std::fabs(res.E) <= c.limit, c.passes) << res.E;
      }
    }
  }
}

}  // namespace
}  // namespace norva
