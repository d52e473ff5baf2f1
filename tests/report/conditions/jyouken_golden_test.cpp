// The whole design-conditions chapter of four designs against goldens
// written by hand from the chapter's templates (CP932, CR LF).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/nulls.h"
#include "drawing/base/report_picture.h"
#include "report/conditions/jyouken_fixtures.h"
#include "report/conditions/prn_jyouken.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/report_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

std::string ConditionsGolden(const std::string& name, const std::string& work) {
  std::string g =
      test::ReadBytes(std::string(NORVA_SOURCE_DIR) + "/tests/report/conditions/golden/" + name);
  const std::string w = Utf8ToCp932(work);
  for (size_t p = g.find("%WORK%"); p != std::string::npos; p = g.find("%WORK%", p + w.size())) {
    g.replace(p, 6, w);
  }
  return g;
}

class JyoukenGolden : public ::testing::Test {
 protected:
  void SetUp() override {
    saver_ = std::make_shared<RecordingPictureSaver>();
    SetPictureSaver(saver_);
  }
  void TearDown() override { SetPictureSaver(nullptr); }

  // The chapter in a report with the stability chapter (antei) and the wall
  // chapter (wall) or without.
  void ExpectGolden(const CDocument& doc, bool antei, bool wall, const char* golden) {
    ASSERT_FALSE(work_.path().empty());
    const ChapterInput in = test::ReportedWith(doc, work_.path(), antei, wall);
    const std::string bytes = test::Markup([&](PrnFile& f) { PrnJyouken(f, doc, in); });
    test::ExpectSameMarkup(bytes, ConditionsGolden(golden, work_.path()));
    // The section figure: 7087.5 twips wide, 1.1 times as high, drawn.
    ASSERT_EQ(saver_->saved.size(), 1u);
    const RecordingPictureSaver::Saved& s = saver_->saved[0];
    EXPECT_EQ(s.path, work_.path() + "/KutaiSunp.svg");
    EXPECT_DOUBLE_EQ(s.widthTwips, 7087.5);
    EXPECT_DOUBLE_EQ(s.heightTwips, 7796.25);
    EXPECT_DOUBLE_EQ(s.scaleWidth, 7087.5);
    EXPECT_FALSE(s.ops.empty());
  }

  std::shared_ptr<RecordingPictureSaver> saver_;
  test::TempFolder work_{"norva_jyouken"};
};

TEST_F(JyoukenGolden, GravityWallByCoulombWithoutWaterOrEarthquake) {
  ExpectGolden(*test::GoldenGravity(), true, false, "jyouken_gravity.prn");
}

TEST_F(JyoukenGolden, LargeBlockWallWithEarthquakeWaterPolylineGroundAndSoilLayers) {
  ExpectGolden(*test::GoldenBlock(), false, false, "jyouken_block.prn");
}

TEST_F(JyoukenGolden, MixedWallOnACutWithPassivePressureEveryLoadAndFourCases) {
  ExpectGolden(*test::GoldenMixed(), true, true, "jyouken_mixed.prn");
}

TEST_F(JyoukenGolden, FarmRoadWithoutLoadCases) {
  ExpectGolden(*test::GoldenFarmRoad(), false, false, "jyouken_farm_road.prn");
}

// A file the input check refuses prints its values as they are, under a note
// that the design cannot be calculated and why, in the screens' own words: the
// gravity sample (3.000 m high) with a height of -1 or of 1e300 and with a
// drop from the crest of 3.6 m, read back from its file. A value never entered prints as
// "-----" without a note, and the sample as it is has none.
TEST_F(JyoukenGolden, RefusedFileSaysItCannotBeCalculatedAndWhy) {
  struct Row {
    const char* name;
    void (*damage)(CDocument&);
    const char* refused;  // "" for no note
    const char* printed;  // a line of the chapter
  };
  const Row rows[] = {
      {"height -1", [](CDocument& d) { d.WallH = -1; },
       "「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ」（-1.000 m）は 0.001～99.999 m の範囲で"
       "入力してください。",
       "擁壁の高さ  　　　： H = -1.000 (m)"},
      // A value no report number shows reads "-----" in the note as in its line.
      {"height 1e300", [](CDocument& d) { d.WallH = 1e300; },
       "「形状寸法」の画面「躯体」タブの「擁壁高さ Ｈ」（----- m）は 0.001～99.999 m の範囲で"
       "入力してください。",
       "擁壁の高さ  　　　： H =  ----- (m)"},
      // The ground behind may drop no lower than the front soil, 0.500 m:
      // 3.000 - 0.500 = 2.500 m below the crest.
      {"drop from the crest below the base", [](CDocument& d) { d.UraHd = 3.6; },
       "「形状寸法」の画面「土砂」タブの「天端からの落差 ＨD」（3.600 m）が擁壁背面の高さ 3.000 m "
       "を超えています。2.500 m 以下にしてください。",
       "擁壁の高さ  　　　： H =  3.000 (m)"},
      {"friction angle never entered", [](CDocument& d) { d.Fai = kNullDouble; }, "",
       "内部摩擦角　　　　 ：----- (度)"},
      {"the sample as it is", [](CDocument&) {}, "", "擁壁の高さ  　　　： H =  3.000 (m)"},
  };
  const std::string note = "※次の入力が認められないため、この設計条件では計算できません。";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto damaged = test::Sample("gravity");
    r.damage(*damaged);
    const std::string path = work_.path() + "/damaged.nrv";
    ASSERT_TRUE(DataFileWrite(*damaged, path));
    CDocument doc;
    ASSERT_TRUE(DataFileReadFrom(doc, path));
    const std::vector<std::string> lines = test::Lines(test::Markup([&](PrnFile& f) {
      PrnJyouken(f, doc, test::ReportedWith(doc, work_.path(), false, false));
    }));
    const auto at = [&lines](const std::string& line) {
      return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto end = static_cast<std::ptrdiff_t>(lines.size());
    EXPECT_LT(at(r.printed), end) << r.printed;
    if (*r.refused == '\0') {
      EXPECT_EQ(at(note), end);
      continue;
    }
    // Under the heading, before the first value.
    ASSERT_LT(at(note), end);
    EXPECT_EQ(at(note), at("<H1>設計条件</H1>") + 1);
    EXPECT_EQ(at(std::string("　・") + r.refused), at(note) + 2);
    EXPECT_LT(at(note), at(r.printed));
  }
}

// A figure that cannot be saved stops the chapter before any line, naming
// the file.
TEST_F(JyoukenGolden, FigureThatCannotBeSavedStopsTheChapter) {
  saver_->failWith = "disk full";
  auto doc = test::GoldenGravity();
  std::string bytes = "untouched";
  try {
    bytes = test::Markup([&](PrnFile& f) {
      PrnJyouken(f, *doc, test::ReportedWith(*doc, work_.path(), true, false));
    });
    ADD_FAILURE() << "no error";
  } catch (const ReportError& e) {
    EXPECT_NE(std::string(e.what()).find(work_.path() + "/KutaiSunp.svg"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("disk full"), std::string::npos);
  }
  EXPECT_EQ(bytes, "untouched");
}

}  // namespace
}  // namespace norva
