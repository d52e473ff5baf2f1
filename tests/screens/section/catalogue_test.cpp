// The standard-section catalogue without a window: the reader over small
// invented fixtures, the search of each wall type walked to one record, and
// the apply routines against values worked out by hand.
#include "screens/rules/section/catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/document.h"

namespace norva {
namespace {

// NORVA_SOURCE_DIR must expand to a string literal for this concatenation to compile.
const std::string kFixtures = std::string(NORVA_SOURCE_DIR) + "/tests/screens/catalogue/";

std::vector<CatalogueRecord> Read(WallKind type, const std::string& file) {
  return ReadCatalogue(type, kFixtures + file);
}

// ---- Reader ---------------------------------------------------------------------------

TEST(CatalogueReader, QuotedUnquotedSplitAndSeveralOnALine) {
  // Both files must yield the same two records, however the fields are quoted or split across
  // lines.
  const auto q = Read(WallKind::kGravity, "reader/quoted_and_split.csv");
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0], q[1]);  // quoted on one line = unquoted over four lines
  EXPECT_EQ(CellText(q[0], GrwSizeRec::Uragome), "盛土");
  EXPECT_DOUBLE_EQ(CellNumber(q[1], GrwSizeRec::H0), 2);

  const auto one = Read(WallKind::kGravity, "reader/one_line.csv");
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(CellText(one[1], GrwSizeRec::Uragome), "C2");
  EXPECT_DOUBLE_EQ(CellNumber(one[1], GrwSizeRec::B), 2.6);
}

TEST(CatalogueReader, CountBelowTheRecordsReadsOnlyThatMany) {
  const auto r = Read(WallKind::kGravity, "reader/count_below.csv");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(CellText(r[1], GrwSizeRec::Uragome), "C2");
}

// Bad counts and bad numbers both yield a single blank record. Its text is empty and every numeric
// field from Morido up to kFields is zero.
TEST(CatalogueReader, AnyFailureGivesOneEmptyRecord) {
  for (const char* f :
       {"reader/count_above.csv", "reader/not_a_number.csv", "reader/count_zero.csv"}) {
    SCOPED_TRACE(f);
    const auto r = Read(WallKind::kGravity, f);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(CellText(r[0], GrwSizeRec::Uragome), "");
    for (int i = GrwSizeRec::Morido; i < GrwSizeRec::kFields; ++i)
      EXPECT_EQ(CellNumber(r[0], i), 0) << i;
  }
}

// Unlike a parse failure, a missing file gives no records at all.
TEST(CatalogueReader, MissingFileGivesNoRecords) {
  EXPECT_TRUE(Read(WallKind::kGravity, "reader/no_such_file.csv").empty());
  EXPECT_EQ(CatalogueFileName(WallKind::kGravity), "Jyuryoku.csv");
  EXPECT_EQ(CatalogueFileName(WallKind::kMixed), "kongou.csv");
}

// Block files store unit weight and surcharge in other units. The reader multiplies unit weight by
// 10 and surcharge by 9.8.
TEST(CatalogueReader, BlockFileUnitWeightTimesTenSurchargeTimes98) {
  const auto r = Read(WallKind::kBlockMasonry, "wizard/block.csv");
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(CellText(r[0], BlkSizeRec::Kozo), "練積み");
  EXPECT_NEAR(CellNumber(r[0], BlkSizeRec::UraGam), 19, 1e-12);  // 1.9 x 10
  EXPECT_NEAR(CellNumber(r[0], BlkSizeRec::Q), 9.8, 1e-12);      // 1.0 x 9.8
  EXPECT_NEAR(CellNumber(r[3], BlkSizeRec::Q), 4.9, 1e-12);      // 0.5 x 9.8
  EXPECT_EQ(CellText(r[5], BlkSizeRec::Uragome), "砂質土");      // unquoted text
}

// ---- Search -------------------------------------------------------------------------------

TEST(CatalogueSearch, GravityWalkedToOneRecord) {
  CatalogueWizard w(WallKind::kGravity, Read(WallKind::kGravity, "wizard/Jyuryoku.csv"));
  EXPECT_EQ(w.Caption(), "図集検索 - Step 1/5");
  // Every value of the first field, in the order met.
  EXPECT_EQ(w.List(0), (std::vector<std::string>{"C1", "C2", "C3"}));
  // Next stays off until the current step's field has a value.
  EXPECT_FALSE(w.NextEnabled());
  w.Choose(0, "C2");
  // Choosing a value fills the next step's list from the records that match, formatted with two
  // decimals here.
  EXPECT_EQ(w.List(1), (std::vector<std::string>{"0.50", "0.00"}));
  EXPECT_TRUE(w.NextEnabled());
  // Move(1) steps forward and Move(0) steps back, as the dry masonry test shows.
  w.Move(1);
  EXPECT_EQ(w.Caption(), "図集検索 - Step 2/5");
  EXPECT_FALSE(w.NextEnabled());
  w.Choose(1, "0.50");
  EXPECT_EQ(w.List(2), (std::vector<std::string>{"0.30"}));
  w.Move(1);
  w.Choose(2, "0.30");
  EXPECT_EQ(w.List(3), (std::vector<std::string>{"3.000", "4.000"}));
  w.Move(1);
  w.Choose(3, "4.000");
  w.Move(1);
  // Index 4 is the last of the five gravity steps, and its caption becomes the finish text.
  EXPECT_EQ(w.Step(), 4);
  EXPECT_EQ(w.Caption(), "図集検索 - 完了!");
  EXPECT_TRUE(w.FinishEnabled());
  EXPECT_FALSE(w.NextEnabled());
  EXPECT_EQ(w.Summary(),
            "裏込め土の種類　:　C2\r\n盛土高比　　　　:　0.5\r\n前面勾配　　　　:　0.30\r\n"
            "擁壁高　　　　　:　4.000\r\n底版幅　　　　　:　2.600\r\n");
  // Selection returns the whole matching record, including fields the summary does not list.
  EXPECT_DOUBLE_EQ(CellNumber(w.Selection(), GrwSizeRec::B2), 0.5);
}

TEST(CatalogueSearch, PickingTheSameValueChangesNothingAnotherRebuildsTheNextList) {
  CatalogueWizard w(WallKind::kGravity, Read(WallKind::kGravity, "wizard/Jyuryoku.csv"));
  w.Choose(0, "C2");
  w.Choose(1, "0.50");
  w.Choose(2, "0.30");
  const auto h = w.List(3);
  w.Choose(1, "0.50");  // the same: nothing
  // Re-choosing the current value leaves later steps done.
  EXPECT_TRUE(w.Done(2));
  EXPECT_EQ(w.List(3), h);
  // A different value rebuilds only the list right after that step and marks that step undone.
  w.Choose(1, "0.00");  // another: the next list anew, its step not done
  EXPECT_EQ(w.List(2), (std::vector<std::string>{"0.30"}));
  EXPECT_FALSE(w.Done(2));
  EXPECT_EQ(w.List(3), h);  // later lists keep their contents
}

TEST(CatalogueSearch, LastChoiceWithoutARecordKeepsFinishDisabled) {
  CatalogueWizard w(WallKind::kGravity, Read(WallKind::kGravity, "wizard/Jyuryoku.csv"));
  // C3's height 2.0004 shows as 2.000; 2.0 is more than 1e-5 away from it.
  w.Choose(0, "C3");
  w.Choose(1, "0.00");
  w.Choose(2, "0.25");
  EXPECT_EQ(w.List(3), (std::vector<std::string>{"2.000"}));
  w.Choose(3, "2.000");
  for (int i = 0; i < 4; ++i) w.Move(1);
  EXPECT_EQ(w.Step(), 4);
  EXPECT_FALSE(w.FinishEnabled());
  EXPECT_EQ(w.Summary(), "");
  // A height field of -1 marks an empty selection.
  EXPECT_EQ(CellNumber(w.Selection(), GrwSizeRec::H), -1);  // nothing to apply
}

TEST(CatalogueSearch, EmptyCatalogueOffersNothing) {
  // With no records, the first list is empty and neither Next nor Finish turns on.
  CatalogueWizard w(WallKind::kGravity, {});
  EXPECT_TRUE(w.List(0).empty());
  EXPECT_FALSE(w.NextEnabled());
  EXPECT_FALSE(w.FinishEnabled());
}

TEST(CatalogueSearch, LeaningWalkedToOneRecord) {
  CatalogueWizard w(WallKind::kLeaning, Read(WallKind::kLeaning, "wizard/motare.csv"));
  EXPECT_EQ(w.Caption(), "図集検索 - Step 1/6");
  EXPECT_EQ(w.List(0), (std::vector<std::string>{"岩盤", "砂礫"}));
  w.Choose(0, "岩盤");
  EXPECT_EQ(w.List(1), (std::vector<std::string>{"C1", "C2"}));
  w.Choose(1, "C1");
  w.Choose(2, "0.00");
  w.Choose(3, "0.30");
  EXPECT_EQ(w.List(4), (std::vector<std::string>{"4.000"}));
  w.Choose(4, "4.000");
  // Five forward moves take step 0 to step 5, the last of six.
  for (int i = 0; i < 5; ++i) w.Move(1);
  EXPECT_EQ(w.Caption(), "図集検索 - 完了!");
  EXPECT_TRUE(w.FinishEnabled());
  EXPECT_EQ(w.Summary(),
            "基礎地盤の種類　:　岩盤\r\n裏込め土の種類　:　C1\r\n盛土高比　　　　:　0.0\r\n"
            "前面勾配　　　　:　0.30\r\n擁壁高　　　　　:　4.000\r\n底版幅　　　　　:　2.000\r\n"
            "底版前面厚　　　:　0.500\r\n基礎前面幅　　　:　0.600");
}

TEST(CatalogueSearch, BlockWalkedToOneRecord) {
  CatalogueWizard w(WallKind::kBlockMasonry, Read(WallKind::kBlockMasonry, "wizard/block.csv"));
  EXPECT_EQ(w.Caption(), "図集検索 - Step 1/7");
  EXPECT_EQ(w.List(0), (std::vector<std::string>{"練積み", "空積み"}));
  w.Choose(0, "練積み");
  EXPECT_EQ(w.List(1), (std::vector<std::string>{"10.00", "15.00"}));
  w.Move(1);
  EXPECT_EQ(w.Caption(), "図集検索 - Step 2/7");
  w.Choose(1, "10.00");
  EXPECT_EQ(w.List(2), (std::vector<std::string>{"0.3", "0.5"}));
  w.Choose(2, "0.3");
  EXPECT_EQ(w.List(3), (std::vector<std::string>{"砂質土"}));
  w.Choose(3, "砂質土");
  EXPECT_EQ(w.List(4), (std::vector<std::string>{"19.00"}));
  w.Choose(4, "19.00");
  EXPECT_EQ(w.List(5), (std::vector<std::string>{"9.80"}));
  w.Choose(5, "9.80");
  for (int i = 0; i < 6; ++i) w.Move(1);
  EXPECT_EQ(w.Caption(), "図集検索 - 完了!");
  EXPECT_TRUE(w.FinishEnabled());
  // The first matching record gives the height.
  EXPECT_EQ(w.Summary(),
            "擁壁の構造  　 : 練積み\r\n裏込めｺﾝｸﾘｰﾄ厚 : 10.0 (cm)\r\n前面勾配　　　 : 0.30\r\n"
            "裏込め土の種類 : 砂質土\r\n裏込め土の単重 : 19.000 (kN/m3)\r\n"
            "上載(換算)荷重 : 9.800 (kN/m2)\r\n擁壁高   　　　: 2.000 (m)");
}

// Choosing 空積み marks the back concrete step done, so Move(1) jumps from 0 to 2 and Move(0) jumps
// from 2 back to 0. The caption numbers from one, so index 2 shows Step 3/7.
TEST(CatalogueSearch, DryMasonrySkipsTheBackConcreteStepBothWays) {
  CatalogueWizard w(WallKind::kBlockMasonry, Read(WallKind::kBlockMasonry, "wizard/block.csv"));
  w.Choose(0, "空積み");
  EXPECT_TRUE(w.Done(1));
  EXPECT_EQ(w.List(2), (std::vector<std::string>{"0.3", "0.4"}));
  w.Move(1);
  EXPECT_EQ(w.Step(), 2);
  EXPECT_EQ(w.Caption(), "図集検索 - Step 3/7");
  w.Move(0);
  EXPECT_EQ(w.Step(), 0);
  w.Move(1);
  w.Choose(2, "0.4");
  w.Choose(3, "砂質土");
  w.Choose(4, "19.00");
  w.Choose(5, "9.80");
  // Four moves take step 2 to step 6, the last of seven.
  for (int i = 0; i < 4; ++i) w.Move(1);
  EXPECT_EQ(w.Step(), 6);
  EXPECT_EQ(w.Summary(),
            "擁壁の構造  　 : 空積み\r\n前面勾配　　　 : 0.40\r\n裏込め土の種類 : 砂質土\r\n"
            "裏込め土の単重 : 19.000 (kN/m3)\r\n上載(換算)荷重 : 9.800 (kN/m2)\r\n"
            "擁壁高   　　　: 2.000 (m)");
}

TEST(CatalogueSearch, MixedRowsShowFourColumns) {
  // Each mixed record becomes a row of four formatted numbers.
  const auto rows = MixedRows(Read(WallKind::kMixed, "wizard/kongou.csv"));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"3.500", "1.600", "1.500", "0.000"}));
}

// ---- Apply --------------------------------------------------------------------------------

CatalogueRecord Blk(const char* kozo, double deltB, double n, double H) {
  // Field order: structure, back concrete thickness in cm, slope, soil, unit weight 19, surcharge
  // 9.8, height.
  return {std::string(kozo), deltB, n, std::string("砂質土"), 19.0, 9.8, H};
}

TEST(CatalogueApply, BlockFootingByWallHeightAndBackConcrete) {
  struct Row {
    const char* name;
    const char* kozo;
    double deltB, n, H;
    double h1, h2, b;
  };
  // The footing heights follow the wall height band: up to 1.5 gives 0.25/0.15, up to 3.0 gives
  // 0.3/0.15, and 3.01 gives 0.4/0.25. The 25 cm row expects (Δt + BlkT) / sqrt(1 + n²) + BlkB1,
  // using the 0.35 and 0.1 asserted below.
  const Row rows[] = {
      {.name = "back 10 cm: not above 0.1",
       .kozo = "練積み",
       .deltB = 10,
       .n = 0.3,
       .H = 1.5,
       .h1 = 0.25,
       .h2 = 0.15,
       .b = 0.55},
      {.name = "back 15 cm",
       .kozo = "練積み",
       .deltB = 15,
       .n = 0.3,
       .H = 3.0,
       .h1 = 0.3,
       .h2 = 0.15,
       .b = 0.6},
      {.name = "back 20 cm",
       .kozo = "練積み",
       .deltB = 20,
       .n = 0.3,
       .H = 3.01,
       .h1 = 0.4,
       .h2 = 0.25,
       .b = 0.65},
      // (0.25 + 0.35) cos(atan 0.3) + 0.1 = 0.6 / sqrt(1.09) + 0.1 = 0.67470
      {.name = "back 25 cm: by the formula",
       .kozo = "練積み",
       .deltB = 25,
       .n = 0.3,
       .H = 2.0,
       .h1 = 0.3,
       .h2 = 0.15,
       .b = 0.6 / std::sqrt(1.09) + 0.1},
      {.name = "dry masonry",
       .kozo = "空積み",
       .deltB = 0,
       .n = 0.3,
       .H = 2.0,
       .h1 = 0.3,
       .h2 = 0.15,
       .b = 0.45},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    // Wall type 0 is the block wall here.
    d.SetWallType(0);
    // Preset to show that applying a block record leaves the friction angle alone.
    d.Fai = 33;
    ApplyBlkSize(d, Blk(r.kozo, r.deltB, r.n, r.H));
    const bool dry = std::string(r.kozo) == "空積み";
    EXPECT_EQ(d.Gamcw, dry ? 19.5 : 22.5);
    EXPECT_EQ(d.Gamcf, 23);
    EXPECT_EQ(d.Gamb, 19);
    EXPECT_EQ(d.Gambd, 10);  // 19 - 9
    EXPECT_EQ(d.WallH, r.H);
    EXPECT_EQ(d.BlkT, 0.35);
    // Back concrete thickness goes from cm to m, and dry masonry has none.
    EXPECT_NEAR(d.BlkDeltT1, dry ? 0 : r.deltB / 100, 1e-12);
    EXPECT_EQ(d.BlkDeltT2, d.BlkDeltT1);
    EXPECT_EQ(d.BlkN, r.n);
    EXPECT_EQ(d.nBlkSetup, 0);
    EXPECT_EQ(d.nBlkFound, 0);
    EXPECT_EQ(d.BlkH1, r.h1);
    EXPECT_EQ(d.BlkH2, r.h2);
    EXPECT_EQ(d.BlkB1, 0.1);
    EXPECT_NEAR(d.BlkB, r.b, 1e-12);
    EXPECT_EQ(d.WallB, d.BlkB);
    EXPECT_EQ(d.Fai, 33);  // unchanged
    // The apply clears the foundation unit weight and the second soil layer.
    EXPECT_EQ(d.Gamf, 0);
    EXPECT_EQ(d.SoilFH(1), 0);
  }
}

TEST(CatalogueApply, GravityWithAndWithoutEmbankment) {
  CDocument d;
  d.SetWallType(1);
  // Preset to nonzero values so the test sees them reset by a record that has an embankment.
  d.UraX1 = 7;
  d.UraHd = 0.3;
  ApplyGrwSize(d, {std::string("C2"), 0.4, 0.3, 3.0, 2.0, 0.5, 1.2});
  // Soil C2 gives unit weight 19 and angle 30, and the wall friction angles follow from the angle.
  EXPECT_EQ(d.Gamcw, 23);
  EXPECT_EQ(d.Gamb, 19);
  EXPECT_EQ(d.Gambd, 10);
  EXPECT_EQ(d.Fai, 30);
  EXPECT_DOUBLE_EQ(d.delt(0), 20);  // 30 x 2/3
  EXPECT_DOUBLE_EQ(d.delt(1), 15);  // 30 / 2
  EXPECT_EQ(d.WallH, 3.0);
  EXPECT_EQ(d.GrwB, 2.0);
  EXPECT_EQ(d.GrwB1, 0.9);  // 3.0 x 0.3 as the file holds it (0.8999999999999999 in binary)
  EXPECT_EQ(d.GrwB2, 0.5);
  EXPECT_EQ(d.GrwN, 0.3);
  EXPECT_EQ(d.UragomeType, 2);
  EXPECT_EQ(d.UraHd, 0);
  EXPECT_EQ(d.UraX1, 0);
  EXPECT_EQ(d.UraX2, 1.8);  // 1.5 x 1.2 as the file holds it
  EXPECT_EQ(d.UraH0, 1.2);

  // Every embankment field starts nonzero.
  CDocument e;
  e.UragomeType = 1;
  e.UraX1 = 7;
  e.UraX2 = 8;
  e.UraH0 = 9;
  // A record without an embankment sets UragomeType to 0 and leaves UraX1, UraX2 and UraH0 as they
  // were.
  ApplyGrwSize(e, {std::string("C1"), 0.0, 0.3, 3.0, 2.0, 0.5, 0.0});
  EXPECT_EQ(e.Gamb, 18);
  EXPECT_EQ(e.Fai, 25);
  // Compared exactly against the decimal literal, so the stored value must equal that double bit
  // for bit.
  EXPECT_EQ(e.delt(0), 16.6666666666667);  // 25 x 2 / 3, as the file holds it
  EXPECT_EQ(e.UragomeType, 0);
  EXPECT_EQ(e.UraX1, 7);
  EXPECT_EQ(e.UraX2, 8);
  EXPECT_EQ(e.UraH0, 9);
}

TEST(CatalogueApply, LeaningWall) {
  CDocument d;
  d.SetWallType(2);
  ApplyMtwSize(
      d, {std::string("岩盤"), std::string("C1"), 0.0, 0.3, 0.2, 4.0, 2.0, 0.5, 0.6, 0.4, 0.0});
  // The leaning record with 岩盤 and C1 gives 20 and 35, unlike the gravity C1 values of 18 and 25.
  EXPECT_EQ(d.Gamb, 20);
  EXPECT_EQ(d.Gambd, 11);
  EXPECT_EQ(d.Fai, 35);
  EXPECT_DOUBLE_EQ(d.delt(1), 17.5);
  EXPECT_EQ(d.WallH, 4);
  // The upper height is the wall height less the base thickness MtwH2.
  EXPECT_DOUBLE_EQ(d.MtwH1, 3.5);  // 4 - 0.5
  EXPECT_EQ(d.MtwH2, 0.5);
  EXPECT_EQ(d.MtwH3, 0);
  EXPECT_EQ(d.MtwB1, 0.6);
  // Both widths are the upper height times a slope: 3.5 × 0.3 and 3.5 × 0.2.
  EXPECT_NEAR(d.MtwB2, 1.05, 1e-12);  // 3.5 x 0.3
  EXPECT_EQ(d.MtwB3, 0.4);
  EXPECT_NEAR(d.MtwB4, 0.7, 1e-12);  // 3.5 x 0.2
  EXPECT_EQ(d.MtwN1, 0.3);
  EXPECT_EQ(d.MtwN2, 0.2);
  EXPECT_EQ(d.UragomeType, 0);
}

// ApplyMxwSize returns an empty string on success. It returns kMxwZeroMessage when a divisor field
// is zero, and in that case it leaves the document unchanged.
TEST(CatalogueApply, MixedWallBarsAndRefusedZeroDivisors) {
  const auto recs = Read(WallKind::kMixed, "wizard/kongou.csv");
  CDocument d;
  d.SetWallType(3);
  ASSERT_EQ(ApplyMxwSize(d, recs[0]), "");
  EXPECT_EQ(d.Gamcw, 22.5);
  EXPECT_EQ(d.Gamb, 19);
  EXPECT_DOUBLE_EQ(d.delt(0), 20);
  EXPECT_EQ(d.MxwH1, 2.0);
  EXPECT_EQ(d.MxwH2, 1.5);
  EXPECT_EQ(d.MxwH3, 0);  // 1.5 - 1.5
  EXPECT_EQ(d.WallH, 3.5);
  EXPECT_EQ(d.BlkDeltT2, 0.2);
  EXPECT_EQ(d.GrwB, 1.6);
  EXPECT_DOUBLE_EQ(d.GrwN, 0.2);  // 0.3 / 1.5
  EXPECT_EQ(d.Tokki, 1);
  EXPECT_EQ(d.TokDia, 12);        // 12.5: a half to the even 12
  EXPECT_DOUBLE_EQ(d.TokHon, 4);  // 1000 / 250
  EXPECT_EQ(d.UragomeType, 0);
  ASSERT_EQ(ApplyMxwSize(d, recs[1]), "");
  EXPECT_EQ(d.TokDia, 14);           // 13.5: to the even 14
  EXPECT_DOUBLE_EQ(d.TokHon, 5);     // 1000 / 200
  EXPECT_NEAR(d.MxwH3, 0.3, 1e-12);  // 1.8 - 1.5
  EXPECT_EQ(d.UragomeType, 2);
  EXPECT_EQ(d.UraX2, 1.8);  // 1.5 x 1.2 as the file holds it

  const double height = d.WallH;
  EXPECT_EQ(ApplyMxwSize(d, recs[2]), kMxwZeroMessage);  // LowerH 0
  // The refused record leaves the wall height from the previous apply.
  EXPECT_EQ(d.WallH, height);
  CatalogueRecord noPitch = recs[0];
  noPitch[MxwSizeRec::TokkiPitch] = 0.0;
  EXPECT_EQ(ApplyMxwSize(d, noPitch), kMxwZeroMessage);
  // The bar diameter also keeps its earlier value after the refused record.
  EXPECT_EQ(d.TokDia, 14);
}

// Table rows 2 to 4 are the height bands 1.5, 3.0 and 5.0. Columns 3 to 6 are back thicknesses 0,
// 10, 15 and 20 cm. Each cell must equal the applied value in cm, rounded.
TEST(CatalogueTable, FootingGuideRowsAreTheApplyRule) {
  const auto t = KisoSizeTable();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0][3], "　　　　　　　　　　底　面　幅　Ｂ (cm)　　　　　　");
  EXPECT_EQ(t[1][6], "⊿ｔ = 20");
  // Each band's heights and widths in cm are what ApplyBlkSize gives.
  const double heights[] = {1.5, 3.0, 5.0};
  const double backs[] = {0, 10, 15, 20};
  for (int band = 0; band < 3; ++band) {
    for (int col = 0; col < 4; ++col) {
      CDocument d;
      // Column 0 stands for dry masonry, so it is applied as 空積み with no back concrete.
      ApplyBlkSize(d, Blk(col == 0 ? "空積み" : "練積み", backs[col], 0.3, heights[band]));
      const auto& row = t[static_cast<size_t>(band + 2)];
      EXPECT_EQ(std::stod(row[1]), std::round(d.BlkH1 * 100));
      EXPECT_EQ(std::stod(row[2]), std::round(d.BlkH2 * 100));
      EXPECT_EQ(std::stod(row[static_cast<size_t>(3 + col)]), std::round(d.BlkB * 100));
    }
  }
}

}  // namespace
}  // namespace norva
