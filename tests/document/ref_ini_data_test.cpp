// A stored document as the template of a new design.
#include "document/ref_ini_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/services.h"

namespace norva {
namespace {

namespace fs = std::filesystem;

class CountingSink : public IMessageSink {
 public:
  MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
    texts.push_back(text);
    return MsgAnswer::Ok;
  }
  std::vector<std::string> texts;
};

std::string Fixture(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/document/fixtures/" + name;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class RefIniDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMessageSink(&sink_);
    char tmpl[] = "/tmp/refini_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    SetMessageSink(nullptr);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Runs RefIniData on a new document and records the removed recent entries.
  int16_t Run(CDocument& doc, const RefIniChoice& choice, IniDataFields* fields) {
    return RefIniData(doc, choice, fields, [this](int16_t i) { removed_.push_back(i); });
  }

  CountingSink sink_;
  std::string dir_;
  std::vector<int16_t> removed_;
};

TEST_F(RefIniDataTest, CancelledDialogReadsNothing) {
  CDocument doc;
  doc.Title = "unchanged";
  IniDataFields fields;
  fields.Title = "dialog";
  EXPECT_EQ(Run(doc, RefIniChoice{}, &fields), 0);
  EXPECT_EQ(doc.Title, "unchanged");
  EXPECT_EQ(fields.Title, "dialog");
  EXPECT_TRUE(removed_.empty());
  EXPECT_TRUE(sink_.texts.empty());
}

TEST_F(RefIniDataTest, ResultTellsBrowsedFromRecentEntry) {
  const struct {
    int16_t recentIndex;
    int16_t result;
  } cases[] = {{-1, 1}, {0, 2}, {2, 4}};
  for (const auto& c : cases) {
    CDocument doc;
    IniDataFields fields;
    RefIniChoice choice{true, Fixture("v4_gravity_full.nrv"), c.recentIndex};
    EXPECT_EQ(Run(doc, choice, &fields), c.result) << c.recentIndex;
    // The whole template is in the document and the dialog shows its four
    // conditions.
    EXPECT_EQ(doc.nCase(), 2);
    EXPECT_EQ(doc.pCase(1)->CaseName, "地震時, L1");
    EXPECT_EQ(fields.Title, "  擁壁Ａ, 試算 1");
    EXPECT_EQ(fields.Sisin, 4);
    EXPECT_EQ(fields.WallType, 1);
    EXPECT_EQ(fields.Doatsu, 1);
  }
  EXPECT_TRUE(removed_.empty());
  EXPECT_TRUE(sink_.texts.empty());
}

// A design started from a template is a new design: saving it must not
// overwrite the template.
TEST_F(RefIniDataTest, TemplateDoesNotBecomeTheDocumentsFile) {
  const std::string tmpl = dir_ + "/template.nrv";
  fs::copy_file(Fixture("v4_gravity_full.nrv"), tmpl);
  const std::string before = ReadAll(tmpl);
  CDocument doc;
  ASSERT_EQ(Run(doc, RefIniChoice{true, tmpl, -1}, nullptr), 1);
  EXPECT_EQ(doc.FileName, "");
  EXPECT_EQ(doc.FilePath, "");
  EXPECT_EQ(doc.FileTitle, "");
  EXPECT_EQ(doc.FileExt, "");
  doc.Title = "new design";
  EXPECT_FALSE(DataFileWrite(doc, ""));  // no file yet: a save asks for a name
  EXPECT_EQ(ReadAll(tmpl), before);
}

TEST_F(RefIniDataTest, UnreadableRecentFileLeavesTheListAndTheDocument) {
  const std::string broken = dir_ + "/broken.nrv";
  {
    std::ofstream out(broken, std::ios::binary);
    out << " 4 \r\n 0 \r\n";
  }
  const struct {
    std::string path;
    int16_t recentIndex;
    size_t messages;
    std::vector<int16_t> removed;
  } cases[] = {
      {broken, 1, 1, {1}},              // the reader's message, entry dropped
      {dir_ + "/gone.nrv", 3, 0, {3}},  // vanished: no message, entry dropped
      {broken, -1, 1, {}},              // browsed: the list is not touched
  };
  for (const auto& c : cases) {
    sink_.texts.clear();
    removed_.clear();
    CDocument doc;
    doc.Title = "mine";
    IniDataFields fields;
    fields.Title = "dialog";
    EXPECT_EQ(Run(doc, RefIniChoice{true, c.path, c.recentIndex}, &fields), 0) << c.path;
    EXPECT_EQ(sink_.texts.size(), c.messages);
    EXPECT_EQ(removed_, c.removed);
    EXPECT_EQ(doc.Title, "mine");
    EXPECT_EQ(doc.nCase(), 0);
    EXPECT_EQ(fields.Title, "dialog");
  }
}

TEST_F(RefIniDataTest, PathIsTrimmedOfPadding) {
  CDocument doc;
  // A fixed-size buffer from the dialog, padded with NULs.
  std::string padded = Fixture("v4_gravity_full.nrv");
  padded.append(8, '\0');
  EXPECT_EQ(Run(doc, RefIniChoice{true, padded, -1}, nullptr), 1);
  EXPECT_EQ(doc.WallType(), 1);
}

// The accepted initial conditions: the setter's key rule, the mixed wall's
// toe step and the large-block guideline's horizontal courses and trial
// wedge; the heights the section derives on the new type (4 m on each),
// nothing else.
TEST(ApplyIniConditionsTest, ClearsByWallTypeAndGuideline) {
  struct Row {
    const char* name;
    int32_t wallType, sisin;
    int32_t tokki;     // shear key after (1 before)
    double b4, h1;     // GrwB4, GrwH1 after (0.5, 0.3 before)
    int32_t blkSetup;  // nBlkSetup after (0 before)
  };
  const Row rows[] = {
      {.name = "block wall, road earthworks: the key goes",
       .wallType = 0,
       .sisin = 2,
       .tokki = 0,
       .b4 = 0.5,
       .h1 = 0.3,
       .blkSetup = 0},
      {.name = "block wall, large-block guideline: courses horizontal",
       .wallType = 0,
       .sisin = 3,
       .tokki = 0,
       .b4 = 0.5,
       .h1 = 0.3,
       .blkSetup = 1},
      {.name = "gravity wall, large-block guideline: courses untouched",
       .wallType = 1,
       .sisin = 3,
       .tokki = 1,
       .b4 = 0.5,
       .h1 = 0.3,
       .blkSetup = 0},
      {.name = "leaning wall, residential land: nothing cleared",
       .wallType = 2,
       .sisin = 4,
       .tokki = 1,
       .b4 = 0.5,
       .h1 = 0.3,
       .blkSetup = 0},
      {.name = "mixed wall: no toe step",
       .wallType = 3,
       .sisin = 0,
       .tokki = 1,
       .b4 = 0.0,
       .h1 = 0.0,
       .blkSetup = 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument doc;
    doc.SetWallType(1);
    doc.Tokki = 1;
    doc.GrwB4 = 0.5;
    doc.GrwH1 = 0.3;
    doc.nBlkSetup = 0;
    doc.WallH = 4;
    doc.MtwH1 = 3.5;  // H1 + H2 of a leaning wall
    doc.MtwH2 = 0.5;
    doc.MxwH1 = 1.5;  // MxwH1 + MxwH2 of a mixed wall
    doc.MxwH2 = 2.5;
    ApplyIniConditions(doc, IniDataFields{"擁壁A", r.sisin, r.wallType, 0});
    EXPECT_EQ(doc.Title, "擁壁A");
    EXPECT_EQ(doc.Sisin, r.sisin);
    EXPECT_EQ(doc.WallType(), r.wallType);
    // Coulomb's formula as chosen; the large-block guideline takes the wedge
    // for the block wall it takes, and settles nothing on a wall it refuses.
    EXPECT_EQ(doc.Doatsu, r.sisin == 3 && r.wallType == 0 ? 1 : 0);
    EXPECT_EQ(doc.Tokki, r.tokki);
    EXPECT_EQ(doc.GrwB4, r.b4);
    EXPECT_EQ(doc.GrwH1, r.h1);
    EXPECT_EQ(doc.nBlkSetup, r.blkSetup);
    EXPECT_EQ(doc.WallH, 4);
  }
}

// The accepted initial conditions hold the section as the section screen
// holds it on the new wall type and guideline, and the stability settings as
// they may stand together: saved at once, the file opens as it is.
TEST(ApplyIniConditionsTest, TheSectionAndTheSettingsAreHeldAsTheScreensHoldThem) {
  // A block wall without footing, laid square to the face: BlkT 0.35,
  // ⊿t2 0.58, N 0.3, cos(atan 0.3) = 1 / sqrt(1.09) = 0.957826.
  auto footless = [](CDocument& d) {
    d.SetWallType(0);
    d.Sisin = 4;
    d.nBlkFound = 1;
    d.nBlkSetup = 0;
    d.BlkT = 0.35;
    d.BlkDeltT1 = 0.37;
    d.BlkDeltT2 = 0.58;
    d.BlkN = 0.3;
    d.WallH = 5.95;
    d.WallB = 0.93 / std::sqrt(1.09);  // 0.890778, square to the face
  };
  struct Row {
    const char* name;
    int32_t sisin, wallType;
    double wallB;
    double deltT2;
    int32_t blkSetup;
  };
  const Row rows[] = {
      // Under the large-block guideline no backfill concrete and horizontal
      // courses: WallB = 0.35 / cos t = 0.35 sqrt(1.09) = 0.365411.
      {"to the large-block guideline", 3, 0, 0.35 * std::sqrt(1.09), 0, 1},
      // Another guideline keeps ⊿t2 and the laying: 0.93 cos t = 0.890778.
      {"to road earthworks", 2, 0, 0.93 / std::sqrt(1.09), 0.58, 0},
      // A gravity wall's base is its GrwB.
      {"to a gravity wall", 4, 1, 1.8, 0.58, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument doc;
    footless(doc);
    doc.GrwB = 1.8;
    ApplyIniConditions(doc, IniDataFields{"擁壁A", r.sisin, r.wallType, 1});
    EXPECT_NEAR(doc.WallB, r.wallB, 1e-12);
    EXPECT_EQ(doc.BlkDeltT2, r.deltT2);
    EXPECT_EQ(doc.nBlkSetup, r.blkSetup);
    const std::string held = DocumentFileBytes(doc);
    CDocument read;
    ASSERT_TRUE(DataFileReadBytes(read, held));
    EXPECT_EQ(DocumentFileBytes(read), held);
  }

  // A block wall checked by the line of thrust without the sliding check,
  // made a gravity wall: eccentricity, and the sliding check with it.
  CDocument thrust;
  footless(thrust);
  thrust.Sisin = 0;
  thrust.SetOverturning(OverturningCheck::kLineOfThrust);
  thrust.ChkSlide = 0;
  ApplyIniConditions(thrust, IniDataFields{"擁壁A", 0, 1, 1});
  EXPECT_EQ(thrust.Overturning(), OverturningCheck::kEccentricity);
  EXPECT_EQ(thrust.ChkSlide, 1);
}

}  // namespace
}  // namespace norva
