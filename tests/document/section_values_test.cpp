// A document read from a file holds the values its section derives from its
// dimensions, as the section screen shows them, whatever the file stores
// beside them (an older program's, or edited by hand); a value the dimensions
// do not give is read as stored.
#include "document/section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "document/nulls.h"
#include "document/services.h"
#include "document/unoffered_settings.h"
#include "temp_folder.h"
#include "text/vb_text_io.h"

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

// A block wall without footing, its blocks square to the face.
void BlockWithoutFooting(CDocument& d) {
  d.SetWallType(0);
  d.nBlkFound = 1;
  d.nBlkSetup = 0;
  d.BlkT = 0.35;
  d.BlkDeltT2 = 0.35;
  d.BlkN = 0.5;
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
         BlockWithoutFooting(d);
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
         BlockWithoutFooting(d);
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

// The bytes a document saves, read and saved again: a file saved once.
std::string SavedAgain(const std::string& bytes) {
  CDocument d;
  if (!DataFileReadBytes(d, bytes)) return "(not read)";
  return DocumentFileBytes(d);
}

// A file whose dimensions carry more digits than the writer keeps (15
// significant), as a hand-edited or foreign file may: each rule works its
// value out from its operands as the file it saves holds them, so the file
// saved once saves again to the same bytes. Each row writes one operand with
// 18 digits whose value, worked out from all of them, differs from the one
// worked out from the 15 saved in the 15th digit.
TEST(SectionValuesOnReading, AFileSavedOnceSavesAgainToTheSameBytes) {
  struct Row {
    const char* name;
    void (*build)(CDocument&);
    double CDocument::*operand;
    const char* digits;  // written for the operand
  };
  const auto level = [](CDocument& d) {
    Gravity(d);
    d.nKeisya = 1;
  };
  const auto frontPair = [](CDocument& d) {
    Leaning(d);
    d.MtwN1 = 0.319425;
  };
  const auto mixed = [](CDocument& d) {
    d.SetWallType(3);
    d.MxwH1 = 2.0;
    d.MxwH2 = 1.5;
    d.GrwB = 1.6;
  };
  const Row rows[] = {
      // GrwN = 0.5 / (H - 0.5): 0.158683084106673 from all digits, ...674 from 15.
      {"gravity wall: GrwN from the height", level, &CDocument::WallH, "3.65093447303985386"},
      {"gravity wall: GrwN from the front width", level, &CDocument::GrwB1, "0.41448725733350855"},
      // GrwN = 0.5 / (3.0 - KeisyaH - 0.5) on an inclined base.
      {"gravity wall: GrwN from the base's rise", Gravity, &CDocument::KeisyaH,
       "0.29861918789332681"},
      // WallB = (T + 0.35) cos(atan 0.5), WallB = 0.70 cos(atan N).
      {"block wall: WallB from the block's thickness", BlockWithoutFooting, &CDocument::BlkT,
       "0.34616952862997658"},
      {"block wall: WallB from the face's gradient", BlockWithoutFooting, &CDocument::BlkN,
       "0.45568421290277944"},
      // H = H1 + 0.5: 4.22673949003159 from all digits, ...158 from 15.
      {"leaning wall: H from H1", Leaning, &CDocument::MtwH1, "3.72673949003158489"},
      // N2 = 0.9 / (4.0 + H3).
      {"leaning wall: N2 from H3", Leaning, &CDocument::MtwH3, "0.30382482295281538"},
      // WallB = B1 + 1.2 + 0.4 - 0.9.
      {"leaning wall: WallB from B1", Leaning, &CDocument::MtwB1, "0.38672496101148535"},
      // N1 0.319425 and H1 4.0 give B2 1.2777: the pair holds to 1e-12 of B2 with
      // all digits, not with the 15 saved (1.27770000000128), so N1 = B2 / H1.
      {"leaning wall: N1 and B2 at the pair's tolerance", frontPair, &CDocument::MtwB2,
       "1.27770000000127750"},
      // H = MxwH1 + 1.5.
      {"mixed wall: H from the upper wall's height", mixed, &CDocument::MxwH1,
       "1.59266192858357480"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    r.build(d);
    d.*r.operand = std::stod(r.digits);
    std::string bytes = DocumentFileBytes(d);
    const std::string held = VbNumberText(d.*r.operand, false);
    ASSERT_EQ(held.size(), std::string(r.digits).size() - 3);  // 15 digits
    const size_t at = bytes.find(held);
    ASSERT_NE(at, std::string::npos) << held;
    ASSERT_EQ(bytes.find(held, at + 1), std::string::npos) << held << " is written twice";
    bytes.replace(at, held.size(), std::string(r.digits).substr(r.digits[0] == '0' ? 1 : 0));
    const std::string once = SavedAgain(bytes);
    EXPECT_EQ(SavedAgain(once), once);
  }
}

// The file the fuzzer found: a gravity wall 1.04…×10¹¹⁵ m high written with
// all its 116 digits. Its front slope GrwN was worked out from them and
// saved as 4.78723404255319E-116, from the 15 saved as …321E-116.
TEST(SectionValuesOnReading, TheWallHeightOf116DigitsSavesTheSameTwice) {
  std::ifstream in(
      std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/wall_height_116_digits.nrv",
      std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  CDocument d;
  ASSERT_TRUE(DataFileReadBytes(d, file.str()));
  // GrwN = B1 / (H - H1) = 0.5 / (1.04444444444444E+115 - 40) to 15 digits, from the
  // height as the file saves it.
  EXPECT_EQ(VbNumberText(d.GrwN, false), "4.78723404255321E-116");
  const std::string second = DocumentFileBytes(d);
  const std::string third = SavedAgain(second);
  EXPECT_EQ(third, second);
  EXPECT_EQ(SavedAgain(third), third);
}

}  // namespace
}  // namespace norva
