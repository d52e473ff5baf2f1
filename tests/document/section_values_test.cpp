// A document read from a file holds the values its section derives from its
// dimensions, as the section screen shows them, whatever the file stores
// beside them (an older program's, or edited by hand); a value the dimensions
// do not give is read as stored.
#include "document/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "document/nulls.h"
#include "document/services.h"
#include "document/unoffered_settings.h"
#include "temp_folder.h"

namespace norva {
namespace {

void Gravity(CDocument& d) {
  d.SetWallType(1);
  d.WallH = 3.0;
  d.GrwB = 1.8;
  d.GrwB1 = 0.5;
  d.GrwB2 = 0.5;
  d.GrwH1 = 0.5;
  d.nKeisya = 0;  // inclined base
  d.KeisyaH = 0.2;
}

void Leaning(CDocument& d) {
  d.SetWallType(2);
  d.MtwH1 = 4.0;
  d.MtwH2 = 0.5;
  d.MtwH3 = 0.3;
  d.MtwB1 = 0.3;
  d.MtwB2 = 1.2;
  d.MtwB3 = 0.4;
  d.MtwB4 = 0.9;
}

TEST(SectionValuesOnReading, DerivedValuesAreWhatTheDimensionsGive) {
  struct Row {
    const char* name;
    void (*build)(CDocument&);  // the dimensions and the stale values stored
    double WallB, WallH, GrwN, MtwN2;
  };
  const Row rows[] = {
      {"block wall on its footing: WallB = BlkB",
       [](CDocument& d) {
         d.SetWallType(0);
         d.nBlkFound = 0;
         d.BlkB = 0.85;
         d.WallB = 1.5;
         d.WallH = 3.0;
       },
       0.85, 3.0, kNullDouble, kNullDouble},
      {"block wall without footing, square to the face: WallB = (t + dt2) cos(atan N)",
       [](CDocument& d) {
         d.SetWallType(0);
         d.nBlkFound = 1;
         d.nBlkSetup = 0;
         d.BlkT = 0.35;
         d.BlkDeltT2 = 0.35;
         d.BlkN = 0.5;
         d.WallB = 1.5;
         d.WallH = 3.0;
       },
       0.70 * 2 / std::sqrt(5.0), 3.0, kNullDouble, kNullDouble},  // 0.626099
      {"gravity wall on an inclined base: GrwN = B1 / (H - KeisyaH - H1), WallB = GrwB",
       [](CDocument& d) {
         Gravity(d);
         d.GrwN = 0.3;
         d.WallB = 9;
       },
       1.8, 3.0, 0.5 / (3.0 - 0.2 - 0.5), kNullDouble},  // 0.217391
      {"gravity wall without a front width: GrwN as stored",
       [](CDocument& d) {
         Gravity(d);
         d.GrwB1 = 0;
         d.GrwN = 0.25;
       },
       1.8, 3.0, 0.25, kNullDouble},
      {"leaning wall: H = H1 + H2, N2 = B4 / (H1 + H3), B = B1 + B2 + B3 - B4",
       [](CDocument& d) {
         Leaning(d);
         d.MtwN2 = 0.225;  // B4 / H1, as older programs stored it
         d.WallB = 0;
         d.WallH = 9;
       },
       0.3 + 1.2 + 0.4 - 0.9, 4.0 + 0.5, kNullDouble, 0.9 / (4.0 + 0.3)},  // 1.0, 4.5, 0.2093
      {"leaning wall without back width: N2 and B as stored",
       [](CDocument& d) {
         Leaning(d);
         d.MtwB4 = kNullDouble;
         d.MtwN2 = 0.5;
         d.WallB = 2;
       },
       2, 4.5, kNullDouble, 0.5},
      {"mixed wall: H = MxwH1 + MxwH2, WallB = GrwB",
       [](CDocument& d) {
         d.SetWallType(3);
         d.MxwH1 = 2.0;
         d.MxwH2 = 1.5;
         d.GrwB = 1.6;
         d.WallB = 0;
         d.WallH = 9;
       },
       1.6, 2.0 + 1.5, kNullDouble, kNullDouble},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument stored;
    r.build(stored);
    CDocument d;
    ASSERT_TRUE(DataFileReadBytes(d, DocumentFileBytes(stored)));
    EXPECT_NEAR(d.WallB, r.WallB, 1e-12);
    EXPECT_NEAR(d.WallH, r.WallH, 1e-12);
    EXPECT_NEAR(d.GrwN, r.GrwN, 1e-12);
    EXPECT_NEAR(d.MtwN2, r.MtwN2, 1e-12);
    // What the reader gives, the section screen's derivation keeps.
    const std::string read = DocumentFileBytes(d);
    DeriveSectionValues(d);
    EXPECT_EQ(DocumentFileBytes(d), read);
  }
}

// The leaning wall's front gradient Ｎ1 follows its front width Ｂ2 on
// reading, as leaving Ｈ1 or Ｂ2 on the section screen sets it: the wall keeps
// Ｂ2, which the calculation takes. Told when the box shows another number.
TEST(SectionValuesOnReading, TheFrontGradientFollowsTheFrontWidthAndIsTold) {
  struct Row {
    const char* name;
    double B2, N1;  // H1 4.0
    double n1;      // after reading
    std::string told;
  };
  const Row rows[] = {
      {"Ｎ1 apart: 1.2 / 4.0 = 0.300", 1.2, 0.25, 0.3,
       "「壁前面勾配 Ｎ1」0.250 は「壁前面幅 Ｂ2」1.200 m と「壁前面高さ Ｈ1」4.000 m "
       "に合わないため、"
       "Ｂ2 ÷ Ｈ1 = 0.300 にしました。擁壁の形は Ｂ2 のままです。"},
      {"Ｎ1 apart below what the box shows: set, not told", 1.2, 0.3 + 1e-7, 0.3, ""},
      {"Ｎ1 with Ｂ2 to the product's rounding: kept", 1.2, 1.2 / 4.0, 1.2 / 4.0, ""},
      {"Ｎ1 not entered: the screen was left incomplete", 1.2, kNullDouble, kNullDouble, ""},
      {"no front width (Ｂ2 0): Ｎ1 as stored", 0, 0.25, 0.25, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    Leaning(d);
    d.MtwB2 = r.B2;
    d.MtwN1 = r.N1;
    const std::vector<std::string> told = SettleReadSection(d);
    EXPECT_DOUBLE_EQ(d.MtwN1, r.n1);
    EXPECT_EQ(d.MtwB2, r.B2);
    EXPECT_EQ(told, r.told.empty() ? std::vector<std::string>{} : std::vector{r.told});
  }
  // Opened as a user opens it: said once; saved and opened again, nothing.
  class Sink : public IMessageSink {
   public:
    MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
      shown.push_back(text);
      return MsgAnswer::Ok;
    }
    std::vector<std::string> shown;
  } sink;
  SetMessageSink(&sink);
  test::TempFolder folder;
  CDocument stored;
  Leaning(stored);
  stored.MtwN1 = 0.25;
  ASSERT_TRUE(DataFileWrite(stored, folder / "apart.nrv"));
  CDocument opened;
  opened.FileName = folder / "apart.nrv";
  ASSERT_TRUE(DataFileRead(opened));
  ASSERT_FALSE(sink.shown.empty());
  EXPECT_EQ(sink.shown[0].rfind(rows[0].told, 0), 0u) << sink.shown[0];
  sink.shown.clear();
  ASSERT_TRUE(DataFileWrite(opened, folder / "apart.nrv"));
  CDocument again;
  again.FileName = folder / "apart.nrv";
  ASSERT_TRUE(DataFileRead(again));
  EXPECT_EQ(again.MtwN1, opened.MtwN1);
  for (const std::string& t : sink.shown) EXPECT_EQ(t.find("壁前面勾配"), std::string::npos) << t;
  SetMessageSink(nullptr);
}

// What the section derives is stored as its file holds it (15 significant
// digits), so the design calculated now is the one its file opens as, to the
// bit, also when a derived height becomes a typed one under another wall
// type. Each value is the hand quotient, sum or product to 15 digits.
TEST(SectionValues, EachDerivedValueIsTheNumberItsFileHolds) {
  struct Row {
    const char* name;
    void (*derive)(CDocument&);
    double CDocument::*member;
    double held;
  };
  const Row rows[] = {
      {"mixed wall: H = 3.46 + 3.73",
       [](CDocument& d) {
         d.SetWallType(3);
         d.MxwH1 = 3.46;
         d.MxwH2 = 3.73;
         DeriveSectionValues(d);
       },
       &CDocument::WallH, 7.19},
      {"leaning wall: H = H1 + H2 = 3.46 + 3.73",
       [](CDocument& d) {
         Leaning(d);
         d.MtwH1 = 3.46;
         d.MtwH2 = 3.73;
         DeriveSectionValues(d);
       },
       &CDocument::WallH, 7.19},
      {"gravity wall: N = 0.86 / 7.19",
       [](CDocument& d) {
         Gravity(d);
         d.nKeisya = 1;  // level base
         d.WallH = 7.19;
         d.GrwB1 = 0.86;
         d.GrwH1 = 0;
         DeriveSectionValues(d);
       },
       &CDocument::GrwN, 0.119610570236439},
      {"leaning wall: N2 = 0.9 / (4.0 + 0.3)",
       [](CDocument& d) {
         Leaning(d);
         DeriveSectionValues(d);
       },
       &CDocument::MtwN2, 0.209302325581395},
      {"leaning wall: N1 = 0.7 / 3.0 after leaving Ｂ2",
       [](CDocument& d) {
         Leaning(d);
         d.MtwH1 = 3.0;
         d.MtwB2 = 0.7;
         d.MtwN1 = 0.25;
         LeaningFrontGradientRule(d);
       },
       &CDocument::MtwN1, 0.233333333333333},
      {"leaning wall: B2 = 3.0 x 0.3 after leaving Ｎ1",
       [](CDocument& d) {
         Leaning(d);
         d.MtwH1 = 3.0;
         d.MtwN1 = 0.3;
         LeaningFrontWidthRule(d);
       },
       &CDocument::MtwB2, 0.9},
      {"block wall without footing: B = 0.70 x 2 / sqrt 5",
       [](CDocument& d) {
         d.SetWallType(0);
         d.nBlkFound = 1;
         d.nBlkSetup = 0;
         d.BlkT = 0.35;
         d.BlkDeltT2 = 0.35;
         d.BlkN = 0.5;
         DeriveSectionValues(d);
       },
       &CDocument::WallB, 0.626099033699941},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    r.derive(d);
    EXPECT_EQ(d.*r.member, r.held);
    CDocument opened;
    ASSERT_TRUE(DataFileReadBytes(opened, DocumentFileBytes(d)));
    EXPECT_EQ(opened.*r.member, d.*r.member);
  }
}

}  // namespace
}  // namespace norva
