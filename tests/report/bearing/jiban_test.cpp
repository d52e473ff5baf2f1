// Ground-support section: the method texts and the ground reaction of each
// case against hand goldens, the form chosen at the boundaries of the
// calculation's own tests, and the ground spring model.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/earth_pressure/ep_common.h"
#include "calc/run/calc_antei.h"
#include "calc/stability/bearing.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/stability_status.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "report/bearing/bearing_test_support.h"
#include "report/bearing/prn_jiban.h"
#include "report/bearing/prn_jiban_bane.h"
#include "report/bearing/prn_siji_qa.h"
#include "report/driver/prn_file.h"
#include "text/cp932.h"

namespace norva {
namespace {

class Jiban : public ::testing::Test {
 protected:
  std::string Section(const CDocument& doc, bool method) {
    return test::Markup([&](PrnFile& f) {
      if (method) PrnJibanHanryoku(f, doc, work.path());
      for (int32_t i = 0; i < doc.nCase(); ++i) PrnJibanHanryokuCase(f, doc, i);
    });
  }
  test::TempFolder work{"norva_jiban"};
};

// Sets the resultant and lets the calculation store Qmax and Qmin.
CAntRes& Reaction(CDocument& doc, int32_t i, double V, double B, double e) {
  CAntRes& r = *doc.AntRes(doc.WallType() == 3 ? 1 : 0, i);
  test::SetResultant(r, V, B, e);
  CalcJibanHanryoku(doc, r, 0);
  return r;
}

// A large-block wall 4 m high on a 2 m base, springs under its base only,
// its capacity entered (300), with the resultant V at d from the toe under H.
std::unique_ptr<CDocument> BaseSpringsOnly(double V, double H, double d) {
  auto doc = test::BearingDoc(0, 3, {"常時"});
  doc->BlkN = 0.3;
  doc->WallH = 4.0;
  doc->WallL = 10.0;
  doc->SetAE0(0, 0);
  doc->SetAE0(1, 10000);
  doc->nQa = 1;
  doc->Qa = 300;
  CAntRes& r = *doc->AntRes(0, 0);
  r.SgmV = V;
  r.SgmH = H;
  r.SgmMr = V * d;
  r.SgmMo = 0;
  r.Breadth = 2;
  r.D = d;
  r.E = 1 - d;
  return doc;
}

// Farm roads, gravity wall, allowable entered (no allowable text):
//   1. e 0.2 < B/6 = 0.4: q = 120/2.4 × (1 ± 6×0.2/2.4) = 50 × 1.5, 50 × 0.5 = 75, 25
//   2. e 0.6, d 0.6: 2×90/(3×0.6) = 100 > qa 90
//   3. e −0.5, d 1.7, B − d 0.7: 2×60/(3×0.7) = 57.14, qa equal to it passes
//   4. e = B/2: the resultant on the edge of the base, no reaction
TEST_F(Jiban, FarmRoadGravityWallInEveryRegime) {
  auto doc = test::BearingDoc(1, 0, {"台形", "つま先側", "かかと側", "基礎外"});
  doc->nQa = 1;
  Reaction(*doc, 0, 120, 2.4, 0.2).Qa = 200;
  Reaction(*doc, 1, 90, 2.4, 0.6).Qa = 90;
  CAntRes& heel = Reaction(*doc, 2, 60, 2.4, -0.5);
  heel.Qa = heel.Qmax;
  Reaction(*doc, 3, 50, 2.4, 1.2).Qa = 100;
  ASSERT_EQ(doc->AntRes(0, 3)->Qmax, kReactionOutside);
  test::ExpectSameMarkup(Section(*doc, true), test::BearingGolden("jiban_farm_gravity.prn"));
}

// A heel-side resultant prints |e|, so that the upper sign gives the upper
// value: V 84.97, B 1.8, e −0.219: 84.97/1.8 = 47.2056, 6 × 0.219/1.8 = 0.73,
// qmax = 47.2056 × 1.73 = 81.67 (the heel), qmin = 47.2056 × 0.27 = 12.75.
TEST_F(Jiban, HeelSideTrapezoidPrintsTheMagnitudeOfE) {
  auto doc = test::BearingDoc(1, 0, {"かかと側"});
  doc->nQa = 1;
  Reaction(*doc, 0, 84.97, 1.8, -0.219).Qa = 200;
  const std::string text = Cp932ToUtf8(Section(*doc, false));
  EXPECT_NE(text.find("<box>84.97<over>1.800</box>×<box>(<left>1±<box>6×0.219<over>1.800</box>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<box>81.67 &sp;(kN/m^2^)<atop>12.75 &sp;(kN/m^2^)</box>"), std::string::npos)
      << text;
}

// Canal gravity wall with e = B/6 exactly (3/6 = 0.5): outside the middle
// third, on the toe side, 2×150/(3×1.0) = 100; block masonry under canals
// 150/3 = 50; block masonry under road earthworks 1.2×150/3 = 60 against
// QaPremium 1.5 × Qa 40 = 60, derived on its page (the canal wall, its Qa
// left blank, none).
TEST_F(Jiban, CanalAtTheMiddleThirdAndBlockMasonryUniform) {
  std::string all;
  auto canal = test::BearingDoc(1, 5, {"水路"});
  canal->nQa = 1;
  Reaction(*canal, 0, 150, 3.0, 0.5).Qa = 120;
  all += Section(*canal, false);
  auto block = test::BearingDoc(0, 5, {"水路"});
  block->nQa = 0;  // block masonry under canals gets no allowable block
  Reaction(*block, 0, 150, 3.0, 0.5).Qa = 120;
  all += Section(*block, false);
  auto road = test::BearingDoc(0, 2, {"水路"});
  road->nQa = 1;
  road->Qa = 40;
  road->pCase(0)->QaPremium = 1.5;
  Reaction(*road, 0, 150, 3.0, 0.5).Qa = 999;  // the stored Qa is not the road's allowable
  all += Section(*road, false);
  test::ExpectSameMarkup(all, test::BearingGolden("jiban_canal_uniform.prn"));
}

// The form a case's page prints, told by the lines only that form prints.
JibanForm PrintedForm(const std::string& page) {
  const std::pair<const char*, JibanForm> marks[] = {
      {"<box>1.2 &sum;V<over>B</box>", JibanForm::kUniformRoad},
      {"<box>&sum;V<over>B</box> &sp;=&sp; ", JibanForm::kUniform},
      {"<box>(<left>1±<box>6|e|", JibanForm::kTrapezoid},
      {"<box>4&sum;V<over>B</box> &sp;=&sp; ", JibanForm::kFourV},
      {"<box>2&sum;V<over>3d</box> &sp;=&sp; ", JibanForm::kToeTriangle},
      {"<box>2&sum;V<over>3(B-d)</box>", JibanForm::kHeelTriangle},
      {"基礎外となるため、計算不能", JibanForm::kOutside},
      {"&sp;≦&sp; 0　　→", JibanForm::kLifted},
  };
  for (const auto& [mark, form] : marks)
    if (page.find(mark) != std::string::npos) return form;
  return JibanForm::kNotWorked;
}

// The form follows the calculation's tests, the calculation records the form
// it took, the page prints the recorded form's lines, and the value it
// prints from its formula is the stored Qmax.
TEST(JibanForm, BoundariesFollowTheCalculation) {
  struct Row {
    const char* name;
    int32_t wallType, sisin;
    double V, B, e;
    JibanForm form;
  };
  const double B = 2.4;
  const Row rows[] = {
      {.name = "farm e = B/6: toe triangle",
       .wallType = 1,
       .sisin = 0,
       .V = 90,
       .B = B,
       .e = B / 6,
       .form = JibanForm::kToeTriangle},
      {.name = "canal e = B/6: toe triangle",
       .wallType = 1,
       .sisin = 5,
       .V = 90,
       .B = B,
       .e = B / 6,
       .form = JibanForm::kToeTriangle},
      {.name = "e just inside B/6: trapezoid",
       .wallType = 1,
       .sisin = 0,
       .V = 90,
       .B = B,
       .e = 0.39999,
       .form = JibanForm::kTrapezoid},
      {.name = "e = −B/6: heel triangle",
       .wallType = 1,
       .sisin = 0,
       .V = 90,
       .B = B,
       .e = -B / 6,
       .form = JibanForm::kHeelTriangle},
      {.name = "e = B/2: outside",
       .wallType = 1,
       .sisin = 0,
       .V = 90,
       .B = B,
       .e = B / 2,
       .form = JibanForm::kOutside},
      {.name = "canal e = −B/2: outside",
       .wallType = 1,
       .sisin = 5,
       .V = 90,
       .B = B,
       .e = -B / 2,
       .form = JibanForm::kOutside},
      {.name = "e beyond B/2: outside",
       .wallType = 3,
       .sisin = 0,
       .V = 90,
       .B = B,
       .e = 1.5,
       .form = JibanForm::kOutside},
      {.name = "residential |e| = B/3: triangle",
       .wallType = 1,
       .sisin = 4,
       .V = 90,
       .B = B,
       .e = B / 3,
       .form = JibanForm::kToeTriangle},
      {.name = "residential |e| above B/3: 4ΣV/B",
       .wallType = 1,
       .sisin = 4,
       .V = 90,
       .B = B,
       .e = 0.80001,
       .form = JibanForm::kFourV},
      {.name = "residential heel above B/3: 4ΣV/B",
       .wallType = 0,
       .sisin = 4,
       .V = 90,
       .B = B,
       .e = -0.9,
       .form = JibanForm::kFourV},
      {.name = "road gravity (nQa 1) toe triangle",
       .wallType = 1,
       .sisin = 2,
       .V = 90,
       .B = B,
       .e = 0.5,
       .form = JibanForm::kToeTriangle},
      {.name = "block under canals: uniform",
       .wallType = 0,
       .sisin = 5,
       .V = 90,
       .B = B,
       .e = 1.0,
       .form = JibanForm::kUniform},
      {.name = "block under farm roads: uniform",
       .wallType = 0,
       .sisin = 0,
       .V = 90,
       .B = B,
       .e = -1.0,
       .form = JibanForm::kUniform},
      {.name = "block under road earthworks: 1.2ΣV/B",
       .wallType = 0,
       .sisin = 2,
       .V = 90,
       .B = B,
       .e = 0.9,
       .form = JibanForm::kUniformRoad},
      // ΣV <= 0 comes before every rule: the calculation still stores its
      // formula's value, the report judges the lifted wall.
      {.name = "block under road earthworks lifted: 1.2ΣV/B < 0",
       .wallType = 0,
       .sisin = 2,
       .V = -181.24,
       .B = B,
       .e = 0.9,
       .form = JibanForm::kLifted},
      {.name = "gravity under farm roads with ΣV = 0",
       .wallType = 1,
       .sisin = 0,
       .V = 0,
       .B = B,
       .e = 0.3,
       .form = JibanForm::kLifted},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = test::BearingDoc(x.wallType, x.sisin, {"一"});
    doc->nQa = 1;
    CAntRes& r = Reaction(*doc, 0, x.V, x.B, x.e);
    ASSERT_EQ(r.Base.reaction, x.form);
    const std::string page =
        Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnJibanHanryokuCase(f, *doc, 0); }));
    EXPECT_EQ(PrintedForm(page), x.form) << page;
    const double d = x.B / 2 - x.e;
    switch (x.form) {
      case JibanForm::kUniform:
        EXPECT_DOUBLE_EQ(r.Qmax, x.V / x.B);
        break;
      case JibanForm::kUniformRoad:
        EXPECT_DOUBLE_EQ(r.Qmax, 1.2 * x.V / x.B);
        break;
      case JibanForm::kTrapezoid:
        EXPECT_NEAR(r.Qmax, x.V / x.B * (1 + 6 * std::fabs(x.e) / x.B), 1e-9);
        EXPECT_NEAR(r.Qmin, x.V / x.B * (1 - 6 * std::fabs(x.e) / x.B), 1e-9);
        break;
      case JibanForm::kFourV:
        EXPECT_DOUBLE_EQ(r.Qmax, 4 * x.V / x.B);
        break;
      case JibanForm::kToeTriangle:
        EXPECT_NEAR(r.Qmax, 2 * x.V / (3 * d), 1e-9);
        break;
      case JibanForm::kHeelTriangle:
        EXPECT_NEAR(r.Qmax, 2 * x.V / (3 * (x.B - d)), 1e-9);
        break;
      case JibanForm::kOutside:
        EXPECT_EQ(r.Qmax, kReactionOutside);
        break;
      case JibanForm::kLifted:
        // 1.2 x -181.24 / 2.4 = -90.62; ΣV = 0 gives 0 on either rule.
        EXPECT_NEAR(r.Qmax, x.V < 0 ? -90.62 : 0.0, 1e-9);
        break;
      case JibanForm::kSpring:
      case JibanForm::kNotWorked:
      case JibanForm::kEffectiveWidth:
      case JibanForm::kBackFace:
        break;
    }
  }
}

// A case the calculation could not compute prints dashes and no verdict; a
// case without a result writes nothing.
TEST_F(Jiban, NotComputedPrintsDashes) {
  auto doc = test::BearingDoc(1, 0, {"不能"});
  doc->nQa = 1;
  CAntRes& r = *doc->AntRes(0, 0);
  r.SgmV = 90;
  r.Breadth = 2.4;
  r.E = r.D = r.Qmax = r.Qmin = kNullBox;
  r.Qa = 100;
  const std::string text = Cp932ToUtf8(Section(*doc, false));
  EXPECT_NE(text.find("6×-----<over>2.400"), std::string::npos) << text;
  EXPECT_NE(text.find("→　-----</math>"), std::string::npos) << text;
  EXPECT_EQ(text.find("OK"), std::string::npos);
  EXPECT_EQ(text.find("OUT"), std::string::npos);
}

// Headings by wall type, and which guidelines write the allowable text: the
// road and large-block guidelines and an entered allowable never do.
TEST_F(Jiban, MethodHeadingsAndAllowableText) {
  struct Row {
    const char* name;
    int32_t wallType, sisin;
    int16_t nQa;
    const char* heading;
    bool allowable;
  };
  const Row rows[] = {
      {"mixed wall one level deeper", 3, 0, 0, "<H3>地盤支持に対する検討</H3>\r\n<H4>計算方法</H4>",
       true},
      {"gravity, canal, computed", 1, 5, 0, "<H2>地盤支持に対する検討</H2>\r\n<H3>計算方法</H3>",
       true},
      {"residential, computed", 0, 4, 0, "<H2>", true},
      {"farm road, entered", 1, 0, 1, "<H2>", false},
      {"road, entered", 1, 2, 1, "<H2>", false},
      {"large block, computed", 0, 3, 0, "<H2>", false},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = test::BearingDoc(x.wallType, x.sisin, {});
    doc->nQa = x.nQa;
    const std::string text = Cp932ToUtf8(Section(*doc, true));
    EXPECT_EQ(text.rfind("<RP>\r\n<PROTECT><PRE>\r\n\r\n", 0), 0u);
    EXPECT_NE(text.find(x.heading), std::string::npos) << text;
    EXPECT_EQ(text.find("許容地盤反力度は以下の式により算出する。") != std::string::npos,
              x.allowable);
    // Every block opened is closed, the allowable block by the bearing writer.
    size_t opened = 0, closed = 0;
    for (size_t p = text.find("<PROTECT>"); p != std::string::npos;
         p = text.find("<PROTECT>", p + 1))
      ++opened;
    for (size_t p = text.find("</PROTECT>"); p != std::string::npos;
         p = text.find("</PROTECT>", p + 1))
      ++closed;
    EXPECT_EQ(opened, closed);
  }
  // The case heading of a mixed wall is at level 4, its result the lower wall's.
  auto mixed = test::BearingDoc(3, 0, {"混合"});
  mixed->nQa = 1;
  Reaction(*mixed, 0, 120, 2.4, 0.2).Qa = 200;
  const std::string text = Cp932ToUtf8(Section(*mixed, false));
  EXPECT_NE(text.find("<H4>荷重ケース.1 － 混合時</H4>"), std::string::npos) << text;
  EXPECT_NE(text.find("75.00 &sp;(kN/m^2^)<atop>25.00"), std::string::npos) << text;
}

// ---- Ground spring model -------------------------------------------------------

// Block masonry at 1 : 0.5 under the large-block guideline: α = atan 0.5 =
// 26.565°, l = 3.0 × √1.25 = 3.354; the seismic case (Doat 1) doubles the
// moduli 5600 and 2800: B_v = √(1.2 × 2.0) = 1.549193, k_v = 11200/0.3 ×
// (1.549193/0.3)^-3/4 = 37333.33 × 0.291920 = 10898.29 (1.549 would give
// 10899.31, 1.54919 10898.31, 1.549193 10898.30: six decimals, more than a
// sheet prints, so the line keeps 1.549 and says why), k_s = 0.5 × 10898.29 =
// 5449.15; l' = √(3.354102 × 2.0) = 2.590020, k_t = 5600/0.3 ×
// (2.590020/0.3)^-3/4 = 18666.67 × 0.198547 = 3706.21 (2.5900 gives 3706.23,
// 2.59002 gives 3706.213: five decimals). u0 cos α + (v0 + Bθ) sin α + l1 θ = 0.0012 × 0.894427
// + (0.0034 + 0.0006) × 0.447214 + 0.0004 = 0.00326; qH = −ks u0 = −5449.15 ×
// 0.0012 = −6.54 (forwards positive, as ΣH, which the table prints as 30.00
// and the load vector as −30.00); the base bears over its whole width (v0 and
// v0 + Bθ = 0.0040 both > 0), b = 1.200: Qv = (60 + 20) × 1.2/2 = 48.00;
// QH = ΣH + Qt cos α = 30 + 15.125 × 0.894427 = 43.53; e′ = 1.2/6 × 40/80 =
// 0.100. The matrix 3000.125 rounds to 3000.13.
TEST_F(Jiban, SpringModelMethodAndCase) {
  auto doc = test::BearingDoc(0, 3, {"地震"});
  doc->BlkN = 0.5;
  doc->WallH = 3.0;
  doc->WallL = 2.0;
  doc->SetAE0(0, 2800);
  doc->SetAE0(1, 5600);
  doc->bQuake = 1;
  doc->pCase(0)->nQuake = 1;
  doc->pCase(0)->Doat = 1;
  CAntRes& r = *doc->AntRes(0, 0);
  r.Base.reaction = JibanForm::kSpring;  // as the calculation records it
  r.SgmH = 30;
  r.SgmV = 100;
  r.SgmMr = 150;
  r.SgmMo = 50;
  r.Breadth = 1.2;
  r.Bd = std::sqrt(2.4);
  r.Ld = std::sqrt(3.0 * std::sqrt(1.25) * 2.0);
  r.Kv = 10898.2933;
  r.Ks = 0.5 * r.Kv;
  r.Kt = 3706.2129;
  r.l1 = 0.8;
  r.l2 = 3.0 * std::sqrt(1.25) - 0.8;
  const double A[3][3] = {
      {6600.5, 1200.25, 3000.125}, {1200.25, 13500, 9000}, {3000.125, 9000, 8000}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.SetAnn(i, j, A[i][j]);
  r.dx = 0.0012;
  r.dy = 0.0034;
  r.thet = 0.0005;
  r.Qv = 48;
  r.Qh = -(30 + 15.125 * 2 / std::sqrt(5.0));
  r.Qt = 15.125;
  r.Qmax = 60;
  r.Qmin = 20;
  r.qtl = 0;
  r.qtu = 11.84;
  test::ExpectSameMarkup(Section(*doc, true), test::BearingGolden("spring.prn", work.path()));
  EXPECT_EQ(test::ReadBytes(work.path() + "/react.svg"),
            test::ReadBytes(test::ShippedFolder() + "/resource/react.svg"));
  // Written again, the picture is replaced without an error.
  EXPECT_NO_THROW(Section(*doc, true));

  const BaneValues v = BaneValuesOf(*doc, r, 1);
  EXPECT_NEAR(v.compat, 0.0012 * 2 / std::sqrt(5.0) + 0.004 / std::sqrt(5.0) + 0.0004, 1e-12);
  EXPECT_NEAR(v.l, 3.0 * std::sqrt(1.25), 1e-12);
}

// The earthquake state is the one the calculation takes: under the
// large-block guideline a seismic case takes the seismic earth pressure,
// whatever its Doat holds, and the moduli doubled (2 x 5600 = 11200 and
// 2 x 2800 = 5600 kN/m2); a vertical face prints α = 0 and l = H; e′ with no
// base reaction is not computed.
TEST_F(Jiban, SpringModelStateFaceAndNoReaction) {
  auto doc = test::BearingDoc(0, 3, {"地震時"});
  doc->BlkN = 0;
  doc->WallH = 2.5;
  doc->WallL = 2.0;
  doc->SetAE0(0, 2800);
  doc->SetAE0(1, 5600);
  doc->bQuake = 1;
  doc->pCase(0)->nQuake = 1;
  doc->pCase(0)->Doat = 0;
  CAntRes& r = *doc->AntRes(0, 0);
  r.Base.reaction = JibanForm::kSpring;  // as the calculation records it
  r.SgmV = 30;                           // pressing on the ground
  r.Breadth = 1.2;
  r.Qmax = r.Qmin = 0;
  const std::string text = Cp932ToUtf8(Section(*doc, false));
  EXPECT_NE(text.find("<TD SROW=8, SCOL=3, HALIGN=LEFT>=   11200.00 (kN/m<sup>2</sup>)</TD>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("×11200.00×("), std::string::npos);
  EXPECT_NE(text.find("<TD SROW=9, SCOL=3, HALIGN=LEFT>=    5600.00 (kN/m<sup>2</sup>)</TD>"),
            std::string::npos);
  EXPECT_NE(text.find("<TD SROW=6, SCOL=3, HALIGN=LEFT>=       0.00 (度)</TD>"), std::string::npos);
  EXPECT_NE(text.find("<TD SROW=7, SCOL=3, HALIGN=LEFT>=      2.500 (m)</TD>"), std::string::npos);
  EXPECT_NE(text.find("</box>=----- (m)</math>"), std::string::npos) << text;
}

// A case whose force sums the run could not form (its earth pressure not
// worked out, or its sums not formed) has no springs to load: the page says
// so and why, with no table of dashes and no base "0 or less" it never had.
TEST_F(Jiban, SpringModelCaseNotCalculatedSaysSo) {
  struct Row {
    const char* name;
    const char* reason;  // the earth pressure's, as the run keeps it
    const char* line;
  };
  const Row rows[] = {
      {"earth pressure not worked out", kEpReasonNoWedge,
       "土圧が求まらないため、地盤反力は計算していない。"},
      {"sums not formed", "", "作用力が集計できないため、地盤反力は計算していない。"},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = test::BearingDoc(0, 3, {"不能"});
    CAntRes& r = *doc->AntRes(0, 0);
    r.Ep.reason = x.reason;
    r.SgmV = r.SgmH = r.SgmMr = r.SgmMo = r.D = r.E = r.Qmax = r.Qmin = kNullBox;
    const std::string text = Cp932ToUtf8(Section(*doc, false));
    EXPECT_NE(text.find(x.line), std::string::npos) << text;
    EXPECT_EQ(text.find("<TABLE"), std::string::npos);
    EXPECT_EQ(text.find("-----"), std::string::npos);
    EXPECT_EQ(text.find(kStabReasonZeroB), std::string::npos);
  }
}

// The resultant 0.5 m beyond the heel of a 2 m base (d = 2.5), no springs
// on the back face: no stretch of the base the springs hold the wall on, as
// they take no tension. The page shows the whole base's displacements, then
// why no reaction follows, and no formula of dashes (e', F_b).
TEST_F(Jiban, SpringModelWithoutAReactionSaysWhy) {
  auto doc = BaseSpringsOnly(100, 10, 2.5);
  CAntRes& r = *doc->AntRes(0, 0);
  EXPECT_FALSE(CalcJibanHanryoku(*doc, r, 0));
  const std::string text = Cp932ToUtf8(Section(*doc, false));
  EXPECT_NE(text.find("変位量"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string("　") + kStabReasonSpringLifted), std::string::npos) << text;
  for (const char* gone : {"e'=", "F_b_", "Q<sub>v</sub> =", "-----"}) {
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  }
}

// The chapter says in one line which contact the back springs took: the face
// at 1 : 0.5, 3.0 m high, is l = 3 √1.25 = 3.354 m long.
TEST_F(Jiban, SpringModelSaysWhichContactApplied) {
  const double Lf = 3.0 * std::sqrt(1.25);
  struct Row {
    const char* name;
    double l1, l2;
    const char* line;
  };
  const Row rows[] = {
      {"full", 0, Lf, "背面の接触：全面接触（壁面全長 l = 3.354 (m) が背面地盤に接する）"},
      {"from l1 up", 0.8, Lf - 0.8,
       "背面の接触：部分接触（l<sub>1</sub> = 0.800 (m) より上が背面地盤に接する）"},
      {"foot", 0, 1.2,
       "背面の接触：部分接触（壁面下端から l<sub>2</sub> = 1.200 (m) までが接する）"},
      {"none", Lf, 0, "背面の接触：接触なし（壁面が背面地盤から離れ、背面の地盤バネは働かない）"},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = test::BearingDoc(0, 3, {"常時"});
    doc->BlkN = 0.5;
    doc->WallH = 3.0;
    doc->WallL = 10.0;
    CAntRes& r = *doc->AntRes(0, 0);
    r.Base.reaction = JibanForm::kSpring;  // as the calculation records it
    r.SgmV = 40;                           // pressing on the ground
    r.Breadth = 1.0;
    r.l1 = x.l1;
    r.l2 = x.l2;
    const std::string text = Cp932ToUtf8(Section(*doc, false));
    EXPECT_NE(text.find(x.line), std::string::npos) << text;
  }
}

// V 200 acting 0.1 m from the heel of a 2 m base, no back springs, the
// capacity entered (qu 300, factor 3): the base bears over the triangle
// b = 3 × 0.1 = 0.300 at the heel, qv2 = 2 × 200/0.3 = 1333.33, qv1 = 0,
// Qv = (0 + 1333.33) × 0.3/2 = 200.00; its resultant lies b/3 from the heel,
// e′ = B/2 − b/3 = 1 − 0.1 = 0.900; Fb = qu (B − 2e′)/Qv = 300 × (2 −
// 1.8)/200 = 0.30 < 3.00 → OUT, derived in the chapter since no bearing
// section follows an entered capacity.
TEST_F(Jiban, SpringModelLiftedBaseAndEnteredCapacity) {
  auto doc = BaseSpringsOnly(200, 10, 1.9);
  doc->pCase(0)->QuPremium = 3;
  CAntRes& r = *doc->AntRes(0, 0);
  ASSERT_TRUE(CalcJibanHanryoku(*doc, r, 0));
  CalcSiji(*doc, 0, r, 0);
  EXPECT_NEAR(r.fB, 0.3, 1e-9);
  const std::string text = Cp932ToUtf8(Section(*doc, false));
  for (const char* line :
       {"底面の接地幅　b =  0.300 (m)　（つま先側が浮き上がり、かかと側が接地する）",
        "(   0.00＋1333.33)× 0.300/2 =  200.00 (kN/m)",
        "<math>e'=<box>B<over>2</box>-<box>b<over>3</box></math>",
        "=<box> 2.000<over>2</box>-<box> 0.300<over>3</box>=0.900 (m)</math>",
        "=<box>300.00×( 2.000-2×0.900)<over> 200.00</box></math>", " 0.30 ＜  3.00　→　OUT"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

// The block-masonry sample under the large-block guideline without back
// springs (αE0 0 / 30000): the base reaction is the trapezoid of the force
// sums, ΣV 48.972 on B 1.000 at e = -0.108611 (towards the heel):
// qv1 = 48.972 x (1 - 6 x 0.108611) = 17.06 at the toe, qv2 = 48.972 x
// (1 + 6 x 0.108611) = 80.89 at the heel; e' = 1.000/6 x (17.06 - 80.89) /
// (17.06 + 80.89) = -0.109. The check takes B' = B - 2|e'| = 1 - 0.2172 =
// 0.7828: Fb = 300 x 0.7828 / 48.97 = 4.80, as the printed
// 300.00 x (1.000 - 2 x 0.109) / 48.97 = 4.79 gives within its rounding;
// with the signed e' it would read 300 x 1.218 / 48.97 = 7.46. The bearing
// section of a computed capacity prints B' = 1.000 - 2 x 0.109 = 0.783 alike.
TEST_F(Jiban, TheLargeBlockFactorTakesTheSizeOfTheEccentricity) {
  auto doc = std::make_unique<CDocument>();
  ASSERT_TRUE(
      DataFileReadFrom(*doc, std::string(NORVA_SOURCE_DIR) + "/examples/block_masonry.nrv"));
  doc->Sisin = 3;
  doc->SetAE0(0, 0);
  doc->SetAE0(1, 30000);
  test::RecordingSink sink;
  CalcAntei(*doc, CaseScope::kFull, 0);
  const CAntRes& r = *doc->AntRes(0, 0);
  ASSERT_NEAR(r.SgmV, 48.972, 5e-4);
  ASSERT_NEAR(r.E, -0.108611, 5e-6);
  ASSERT_NEAR(r.Qmax, 48.972 * (1 - 6 * 0.108611), 5e-3);
  ASSERT_NEAR(r.Qmin, 48.972 * (1 + 6 * 0.108611), 5e-3);
  EXPECT_NEAR(r.fB, 300 * (1 - 2 * 0.108611) / 48.972, 5e-4);
  std::string text = Cp932ToUtf8(Section(*doc, false));
  for (const char* line :
       {"=<box> 1.000<over>6</box>×<box>17.06-80.89<over>17.06+80.89</box>=-0.109",
        "=<box>q_u_･(B-2|e'|)<over>Q_v_</box>"
        "=<box>300.00×( 1.000-2×0.109)<over>  48.97</box></math>",
        "<math>= 4.80 ≧  3.00　→　OK</math>"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  EXPECT_NEAR(300.00 * (1.000 - 2 * 0.109) / 48.97, 4.80, 0.01);

  doc->nQa = 0;
  CalcAntei(*doc, CaseScope::kFull, 0);
  text = Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnSijiFsCase(f, *doc, 0); }));
  const std::string line = "<math>B'=B-2|e|=1.000-2×0.109=0.783 (m)</math>";
  EXPECT_NE(text.find(line), std::string::npos) << text;
}

TEST_F(Jiban, SpringPictureMissingStopsTheReportNamingIt) {
  auto doc = test::BearingDoc(1, 3, {});
  test::TempFolder empty;
  try {
    test::Markup([&](PrnFile& f) { PrnJibanHanryoku(f, *doc, work.path()); }, empty.path());
    ADD_FAILURE() << "no error";
  } catch (const ReportError& e) {
    EXPECT_NE(std::string(e.what()).find("react.svg"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace norva
