// Summary tables of the stability chapter: 13 cases in two table parts, 16
// cases under the large-block guideline in one, the upper wall of a mixed
// wall, and the column count of every guideline.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "report/driver/prn_file.h"
#include "report/stability/stability_test_support.h"
#include "report/summary/prn_antei_list.h"

namespace norva {
namespace {

struct CaseValues {
  const char* name;
  bool seismic = false;
  double E = 0.3, SgmH = 50, Fs = 1.6, Qmax = 120, Qmin = 40;
};

// Gravity wall under road earthworks, seismic design with water; sliding
// checked; overturning by eccentricity (Ea 0.4); the allowable reaction
// entered (Qa 100: 200 for a normal case, 300 for a seismic one).
std::unique_ptr<CDocument> ThirteenCases() {
  auto doc = std::make_unique<CDocument>();
  doc->SetWallType(1);
  doc->Sisin = 2;
  doc->ChkSlide = 1;
  doc->nTentou = 0;
  doc->nQa = 1;
  doc->Qa = 100;
  doc->bQuake = -1;
  doc->nWater = 1;
  std::vector<CaseValues> v(13);
  v[0].name = "常時1";
  v[1] = {"地震1", true, 0.5};
  v[2] = {"背面側", false, -0.6};
  v[3] = {"限界", false, 0.4, 50, 1.5, 200};
  v[4] = {"滑動力なし", false, 0.3, 0, -1};
  v[5] = {"底面外", false, 0.3, 50, 1.6, 1e10, 1e10};
  v[6].name = "あいうえおかきくけこさし";  // 24 bytes: two lines
  v[7].name = "あいうえおかきくけこ";      // 20 bytes: one merged cell
  v[8] = {"滑動", false, 0.3, 50, 1.2};
  v[9] = {"計算不能", false, kNullBox, kNullBox, kNullBox, kNullBox, kNullBox};
  v[10] = {"反力超過", false, 0.3, 50, 1.6, 30, 250};  // the larger edge governs
  v[11].name = "常時12";
  v[12].name = "常時13";
  doc->SetnCase(13);
  for (int k = 0; k < 13; ++k) {
    CKajyuCase& c = *doc->pCase(k);
    c.CaseName = v[k].name;
    c.nQuake = v[k].seismic ? 1 : 0;
    c.nWater = 1;
    c.QaPremium = v[k].seismic ? 3 : 2;
    CAntRes& r = *doc->AntRes(0, k);
    r.SgmV = 150;  // pressing on the ground
    r.Breadth = 2.4;
    r.E = v[k].E;
    r.Ea = 0.4;
    r.SgmH = v[k].SgmH;
    r.Fs = v[k].Fs;
    r.Fsa = 1.5;
    r.Qmax = v[k].Qmax;
    r.Qmin = v[k].Qmin;
    r.Qa = 999;  // the entered allowable governs
  }
  return doc;
}

TEST(AnteiList, ThirteenCasesInTwoParts) {
  auto doc = ThirteenCases();
  test::ExpectSameMarkup(test::Markup([&](PrnFile& f) { PrnAnteiList(f, *doc); }),
                         test::StabilityGolden("list_13.prn", ""));
}

// Large-block guideline: 3 rows a case, so 16 cases fit one part (50 rows);
// overturning by the safety factor, the reactions shown (a resultant outside
// the base as dashes), the bearing factor judged.
TEST(AnteiList, SixteenCasesUnderTheLargeBlockGuideline) {
  CDocument doc;
  doc.SetWallType(1);
  doc.Sisin = 3;
  doc.ChkSlide = 1;
  doc.nTentou = 1;
  doc.bQuake = 0;
  doc.nWater = 0;
  doc.SetnCase(16);
  for (int k = 0; k < 16; ++k) {
    doc.pCase(k)->CaseName = "ケース" + std::to_string(k + 1);
    CAntRes& r = *doc.AntRes(0, k);
    r.SgmV = 150;  // pressing on the ground
    r.Fm = r.Fma = 1.5;
    r.SgmH = 50;
    r.Fs = 1.6;
    r.Fsa = 1.5;
    r.Qmax = 120;
    r.Qmin = 40;
    r.fB = 3.2;
    r.Fba = 3.0;
  }
  doc.pCase(1)->CaseName = "転倒";
  doc.AntRes(0, 1)->Fm = 1.2;
  doc.pCase(2)->CaseName = "底面外";
  doc.AntRes(0, 2)->Qmax = doc.AntRes(0, 2)->Qmin = 1e10;
  doc.pCase(3)->CaseName = "支持力";
  doc.AntRes(0, 3)->fB = 2.5;
  doc.pCase(4)->CaseName = "支持力限界";
  doc.AntRes(0, 4)->fB = 3.0;
  doc.pCase(5)->CaseName = "あいうえおかきくけこさし";
  test::ExpectSameMarkup(test::Markup([&](PrnFile& f) { PrnAnteiList(f, doc); }),
                         test::StabilityGolden("list_16_large_block.prn", ""));
}

TEST(AnteiList, UpperWallOfAMixedWall) {
  CDocument doc;
  doc.SetWallType(3);
  doc.bQuake = 0;
  doc.nTentou = 0;
  doc.SetnCase(3);
  const char* names[] = {"常時", "あいうえおかきくけこさしすせそたち", "限界"};
  const double xh[] = {0.3, 0.5, 0.4};
  for (int k = 0; k < 3; ++k) {
    doc.pCase(k)->CaseName = names[k];
    doc.AntRes(0, k)->SgmV = 60;  // pressing on the lower wall
    doc.AntRes(0, k)->Xh = xh[k];
    doc.AntRes(0, k)->Xd = 0.4;
  }
  test::ExpectSameMarkup(test::Markup([&](PrnFile& f) { PrnAnteiListUpper(f, doc); }),
                         test::StabilityGolden("list_upper.prn", ""));
}

TEST(AnteiList, ColumnsOfEveryGuideline) {
  struct Row {
    int32_t wallType, sisin;
    int16_t chkSlide;
    int32_t cols;
  };
  // No, name, condition, water, overturning (+ sliding) + reaction
  // (+ bearing under the large-block guideline): no empty column under road
  // earthworks, whatever the wall.
  const Row rows[] = {{0, 2, 1, 7}, {1, 2, 1, 7}, {2, 2, 0, 6}, {3, 2, 1, 7},
                      {1, 3, 1, 8}, {1, 3, 0, 7}, {0, 0, 1, 7}, {2, 4, 0, 6}};
  for (const Row& r : rows) {
    CDocument doc;
    doc.SetWallType(r.wallType);
    doc.Sisin = r.sisin;
    doc.ChkSlide = r.chkSlide;
    EXPECT_EQ(AnteiListColumns(doc), r.cols) << r.wallType << " " << r.sisin;
  }
}

// A document of `cases` cases under the settings given, their results for
// each test to fill in.
void Settle(CDocument& doc, int32_t wallType, int32_t sisin, int16_t chkSlide, int32_t nTentou,
            int16_t cases) {
  doc.SetWallType(wallType);
  doc.Sisin = sisin;
  doc.ChkSlide = chkSlide;
  doc.nTentou = nTentou;
  doc.SetnCase(cases);
}

// nTentou 2 (not offered on the screen, possible in a file) is judged by the
// eccentricity, as the overturning section does; the mixed wall's lower wall
// passes on the heel side.
TEST(AnteiList, OverturningCodesAndTheHeelSide) {
  CDocument doc;
  Settle(doc, 3, 0, 0, 2, 1);
  doc.pCase(0)->CaseName = "背面側";
  CAntRes& r = *doc.AntRes(1, 0);
  r.SgmV = 150;  // pressing on the ground
  r.E = -0.6;
  r.Ea = 0.4;
  r.Qmax = 120;
  r.Qmin = 40;
  r.Qa = 200;
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnAnteiList(f, doc); }));
  EXPECT_NE(text.find("<TD SROW= 2, SCOL= 4>e= 0.600</TD>"), std::string::npos) << text;
  // Passes on the heel side, yet 0.600 > 0.400: the mark is the numbers' relation.
  EXPECT_NE(text.find("<TD SROW= 3, SCOL= 4> &gt;   0.400</TD>"), std::string::npos);
  // Why it passes, as its page says it, numbered like every note.
  EXPECT_NE(text.find("<TD SROW= 5, SCOL= 4>→ OK  ※1</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("※1：背面側への転倒故、OK"), std::string::npos) << text;
  EXPECT_NE(text.find("<H3>安定計算結果一覧</H3><BR>"), std::string::npos);
}

// Every note of the table is numbered, each cause once in the order met:
// a factor with no moment to bound (ΣMo 0 or below) passes on the base (d =
// 60 / 40 = 1.5 = B, d = (50 + 5) / 40 = 1.375) and fails off it (d = (60 +
// 5) / 40 = 1.625 > B 1.5), a lifted wall fails its overturning and
// reaction columns for one reason; no factor of 0 or below is printed.
TEST(AnteiList, EveryNoteIsNumberedAndNoFactorOfNoMomentIsPrinted) {
  CDocument doc;
  Settle(doc, 1, 2, 1, 1, 4);
  const struct {
    const char* name;
    double V, Mr, Mo;
  } cases[] = {
      {"ΣMo 0", 40, 60, 0}, {"ΣMo 負", 40, 50, -5}, {"基礎外", 40, 60, -5}, {"浮上り", -5, 60, 0}};
  for (int k = 0; k < 4; ++k) {
    doc.pCase(k)->CaseName = cases[k].name;
    CAntRes& r = *doc.AntRes(0, k);
    r.SgmV = cases[k].V;
    r.SgmMr = cases[k].Mr;
    r.SgmMo = cases[k].Mo;
    r.Fm = cases[k].Mo != 0 ? cases[k].Mr / cases[k].Mo : 0;
    r.D = (cases[k].Mr - cases[k].Mo) / cases[k].V;
    r.Fma = 1.5;
    r.Breadth = 1.5;
    r.E = 0.75 - r.D;
    r.Qmax = r.Qmin = 40;
    r.Qa = 200;
    // The capacity's factors as read off the charts (none beyond them).
    r.Nc = 30.1;
    r.Nq = 18.4;
    r.Ng = 15.7;
  }
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnAnteiList(f, doc); }));
  EXPECT_NE(text.find("<TD SROW= 2, SCOL= 4>ΣMo≦0</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("<TD SROW= 6, SCOL= 4>ΣMo≦0</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("<TD SROW=10, SCOL= 4>ΣMo≦0</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("<TD SROW=14, SCOL= 4>ΣV≦0</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("<TD SROW=17, SCOL= 6>→ OUT ※3</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("<TD SROW= 5, SCOL= 4>→ OK  ※1</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("<TD SROW= 9, SCOL= 4>→ OK  ※1</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("<TD SROW=13, SCOL= 4>→ OUT ※2</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("<TD SROW=17, SCOL= 4>→ OUT ※3</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("※1：ΣMo≦0なので、つま先まわりに擁壁を転倒させるモーメントは作用しない。"),
            std::string::npos);
  EXPECT_NE(text.find("※2：合力の作用位置が基礎外となるため、OUT。"), std::string::npos);
  EXPECT_NE(text.find("※3：鉛直力の合計 ΣV が 0 以下のため、擁壁が浮き上がります。"),
            std::string::npos);
  EXPECT_EQ(text.find("Fm="), std::string::npos) << text;
  EXPECT_EQ(text.find("※ΣV"), std::string::npos) << text;
  EXPECT_EQ(text.find("※<"), std::string::npos) << text;
}

// The leaning wall under road earthworks: d against L, and the terms L is
// worked from in the row beneath, in a column wide enough for them. B = 1.8 m:
// L = 1.800/2 = 0.900 (n 0), 1.800/2 - 1.800/6 = 0.600 (n 6), 1.800/2 -
// 1.800/2 = 0 (n 2, another wall's seismic standard).
TEST(AnteiList, TheLeaningWallsDistanceStatesItsLimit) {
  CDocument doc;
  Settle(doc, 2, 2, 0, 0, 4);
  const struct {
    double n, Ea, D;
  } cases[] = {{0, 0, 1.119}, {6, 0.3, 0.371}, {2, 0.9, 0.371}, {kNullDouble, kNullBox, 0.371}};
  for (int k = 0; k < 4; ++k) {
    doc.pCase(k)->CaseName = "ケース";
    doc.pCase(k)->Ea = cases[k].n;
    CAntRes& r = *doc.AntRes(0, k);
    r.SgmV = 82;  // pressing on the ground
    r.Breadth = 1.8;
    r.Ea = cases[k].Ea;
    r.D = cases[k].D;
    r.Qmax = 120;
    r.Qmin = 40;
    r.Qa = 200;
  }
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnAnteiList(f, doc); }));
  for (const char* want :
       {"<COLWIDTH=19, SCOL=4, ECOL=4>", "<COLWIDTH=13, SCOL=5, ECOL= 5>",
        "<TD SROW= 2, SCOL= 4>d= 1.119</TD>", "<TD SROW= 3, SCOL= 4> &gt; L= 0.900</TD>",
        "<TD SROW= 4, SCOL= 4> =1.800/2</TD>", "<TD SROW= 5, SCOL= 4>→ OK </TD>",
        "<TD SROW= 6, SCOL= 4>d= 0.371</TD>", "<TD SROW= 7, SCOL= 4> &lt; L= 0.600</TD>",
        "<TD SROW= 8, SCOL= 4> =1.800/2-1.800/6</TD>", "<TD SROW= 9, SCOL= 4>→ OUT</TD>",
        "<TD SROW=11, SCOL= 4> &gt; L= 0.000</TD>", "<TD SROW=12, SCOL= 4> =1.800/2-1.800/2</TD>",
        "<TD SROW=13, SCOL= 4>→ OK </TD>", "<TD SROW=15, SCOL= 4>   L= -----</TD>",
        "<TD SROW=17, SCOL= 4>→ -----</TD>"}) {
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  }
  // An n without a value: no terms, no B over dashes.
  EXPECT_EQ(text.find("<TD SROW=16, SCOL= 4>"), std::string::npos) << text;
  EXPECT_EQ(text.find("B-"), std::string::npos) << text;
}

// A value that rounds onto its limit at three decimals and fails prints with
// the decimals that show why: e 0.6521 against B/6 = 3.91 / 6 = 0.65167
// (both "0.652"), Fs 1.4996 against 1.5 ("1.500").
TEST(AnteiList, ValuesThatRoundOntoTheirLimitShowMoreDecimals) {
  CDocument doc;
  Settle(doc, 1, 0, 1, 0, 1);
  doc.pCase(0)->CaseName = "境界";
  CAntRes& r = *doc.AntRes(0, 0);
  r.SgmV = 150;  // pressing on the ground
  r.E = 0.6521;
  r.Ea = 3.91 / 6;
  r.SgmH = 50;
  r.Fs = 1.4996;
  r.Fsa = 1.5;
  r.Qmax = 120;
  r.Qmin = 40;
  r.Qa = 200;
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnAnteiList(f, doc); }));
  EXPECT_NE(text.find(">e= 0.6521</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find("> &gt;   0.6517</TD>"), std::string::npos) << text;
  EXPECT_NE(text.find(">Fs= 1.4996</TD>"), std::string::npos) << text;
  // The set allowable prints exactly, with the four decimals of its column
  // (Fs 1.4996's).
  EXPECT_NE(text.find("> &lt;  1.5000</TD>"), std::string::npos) << text;
  // Both fail: the overturning and sliding columns say OUT.
  size_t outs = 0;
  for (size_t at = text.find("→ OUT"); at != std::string::npos; at = text.find("→ OUT", at + 1))
    ++outs;
  EXPECT_EQ(outs, 2u) << text;
}

}  // namespace
}  // namespace norva
