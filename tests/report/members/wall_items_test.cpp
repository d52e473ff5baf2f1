// The per-case items of a stem check section and the summary tables, on
// documents and records set by hand: hand goldens of every form, and the
// rules of which case writes what.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/member_run.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/report_format.h"
#include "report/driver/prn_file.h"
#include "report/members/member_lists.h"
#include "report/members/wall_section.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

// A golden of tests/report/members/golden (CP932, CR LF, written by hand).
std::string MemberGolden(const std::string& name) {
  const std::string g =
      test::ReadBytes(std::string(NORVA_SOURCE_DIR) + "/tests/report/members/golden/" + name);
  EXPECT_FALSE(g.empty()) << "no golden " << name;
  return g;
}

// A document of wall type wt with the named cases (nQuake, Doat, nWater).
struct CaseDef {
  const char* name;
  int16_t nQuake, Doat, nWater;
};
std::unique_ptr<CDocument> Doc(int32_t wt, std::initializer_list<CaseDef> cases) {
  auto doc = std::make_unique<CDocument>();
  doc->SetWallType(wt);
  doc->Sisin = 0;
  doc->bQuake = 0;
  doc->nWater = 0;
  doc->SetnCase(static_cast<int16_t>(cases.size()));
  int i = 0;
  for (const CaseDef& c : cases) {
    doc->pCase(i)->CaseName = c.name;
    doc->pCase(i)->nQuake = c.nQuake;
    doc->pCase(i)->Doat = c.Doat;
    doc->pCase(i)->nWater = c.nWater;
    ++i;
  }
  return doc;
}

// A fresh record of section 0 of `part` for case k, the section 1 m thick
// until a test sets its thickness.
CWallRes& Rec(CDocument& doc, int16_t part, int32_t k) {
  if (doc.nWallSecCnt(part) < 1) doc.SetnWallSecCnt(part, 1);
  doc.SetpWallRes(part, k, 0, std::make_shared<CWallRes>());
  CWallRes& r = *doc.pWallRes(part, k, 0);
  r.SetHeight(0, 1.0);
  r.SetHeight(1, 1.0);
  return r;
}

using CaseItem =
    std::function<void(PrnFile&, const CDocument&, const WallCheckSection&, int32_t, int16_t&)>;

// The item over cases 0 .. nCase - 1 with one heading flag, as the section
// dispatcher runs it.
std::string Cases(const CDocument& doc, const WallCheckSection& s, const CaseItem& item) {
  return test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    for (int32_t k = 0; k < doc.nCase(); ++k) item(f, doc, s, k, flag);
  });
}

// The section at y of `part`, with the outline of doc's wall type its points
// all at (0, 0) until a test places some.
WallCheckSection At(const CDocument& doc, int16_t part, double y) {
  WallCheckSection s;
  s.part = part;
  s.y = y;
  s.outline.wall = doc.Wall();
  return s;
}

// Gravity wall, γw 9.8, section at y = 0.5. Normal levels 1.2 / 2.5, seismic
// both 1.1:
//   normal:  hwf = 0.7, P = 0.49 × 4.9 = 2.401, Y = 0.233;
//            hwr = 2.0, P = 4 × 4.9 = 19.60,   Y = 0.667;
//   seismic: hwf = hwr = 0.6, P = 0.36 × 4.9 = 1.764, Y = 0.200, cancelled.
// The third case is seismic but keeps the normal earth pressure (Doat 0, as
// only residential land lets a case choose), so the stem check took the
// normal levels: it prints them as "常時水位".
TEST(WallSuiatsu, GravityWallNormalSeismicAndStateRuleMatchTheHandGolden) {
  auto doc = Doc(1, {{"自重+水位", 0, 0, 1}, {"地震+水位", 1, 1, 1}, {"地震(常時土圧)", 1, 0, 1}});
  doc->Sisin = Code(Guideline::kResidentialLand);
  doc->bQuake = -1;
  doc->nWater = 1;
  doc->Gamw = 9.8;
  doc->SetWatFH(0, 1.2);
  doc->SetWatBH(0, 2.5);
  doc->SetWatFH(1, 1.1);
  doc->SetWatBH(1, 1.1);
  test::ExpectSameMarkup(Cases(*doc, At(*doc, 0, 0.5), PrnWallSuiatsu),
                         MemberGolden("wall_suiatsu_gravity.prn"));
}

// Lower wall of a mixed wall, top 2.0 (outline point 10), section at 0.5:
// h = 1.5, γw 10. Front level 2.7: hwf = 2.2 > h, trapezoid
//   P = 1.5 × (4.4 − 1.5) × 0.5 × 10 = 21.75, Y = 1.5 × (6.6 − 3) / 2.9 / 3 = 0.621;
// back level 1.7: hwr = 1.2 <= h, triangle P = 1.44 × 5 = 7.20, Y = 0.400.
// Headings one level deeper; no earthquakes, so no level line.
TEST(WallSuiatsu, MixedLowerWallTrapezoidAndTriangleMatchTheHandGolden) {
  auto doc = Doc(3, {{"洪水", 0, 0, 1}});
  doc->nWater = 1;
  doc->Gamw = 10;
  doc->SetWatFH(0, 2.7);
  doc->SetWatBH(0, 1.7);
  WallCheckSection s = At(*doc, 1, 0.5);
  s.outline.points[10] = {1.0, 2.0};
  test::ExpectSameMarkup(Cases(*doc, s, PrnWallSuiatsu),
                         MemberGolden("wall_suiatsu_mixed_lower.prn"));
}

// The depths a mixed wall's faces take, as the stem check takes them (γw 10,
// front level 2.7, back 1.7, point 10, the upper wall's foot, at 2.0):
// - the upper wall at 1.8, below its foot: the water stands on the face from
//   the foot up, hwf = 2.7 - 2.0 = 0.7 (not 0.9): P = ½×10×0.7² = 2.45,
//   Y = 0.7/3 = 0.233; the back level lies below the foot: hwr = 0;
// - the lower wall at 2.1, above point 10: no face under water, no depth
//   (not "2×0.600-−0.100"): P = ½×10×0.000² = 0.00 on both faces.
TEST(WallSuiatsu, MixedWallFacesPrintTheDepthsTheCheckTook) {
  struct Row {
    const char* name;
    int16_t part;
    double y;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"upper wall below its foot",
       0,
       1.8,
       {"　　  <math>=<box>1<over>2</box>×10.00×0.700^2^= 2.45 (kN/m)</math>",
        "　　<math>Y_wf_=<box>h_wf_<over>3</box>=<box>0.700<over>3</box>=0.233 (m)</math>",
        "　　  <math>=<box>1<over>2</box>×10.00×0.000^2^= 0.00 (kN/m)</math>"}},
      {"lower wall above point 10",
       1,
       2.1,
       {"　　　 <math>=<box>1<over>2</box>×10.00×0.000^2^= 0.00 (kN/m)</math>",
        "　　<math>Y_wr_=<box>h_wr_<over>3</box>=<box>0.000<over>3</box>=0.000 (m)</math>"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto doc = Doc(3, {{"洪水", 0, 0, 1}});
    doc->nWater = 1;
    doc->Gamw = 10;
    doc->SetWatFH(0, 2.7);
    doc->SetWatBH(0, 1.7);
    WallCheckSection s = At(*doc, r.part, r.y);
    s.outline.points[10] = {1.0, 2.0};
    const std::string text = Cp932ToUtf8(Cases(*doc, s, PrnWallSuiatsu));
    for (const std::string& l : r.lines) EXPECT_NE(text.find(l), std::string::npos) << l << text;
    EXPECT_EQ(text.find("--"), std::string::npos) << text;
    EXPECT_EQ(text.find("-−"), std::string::npos) << text;
  }
}

TEST(WallSuiatsu, CaseWithoutWaterWritesNothingAndLeavesTheHeadingToTheNext) {
  auto doc = Doc(1, {{"乾燥", 0, 0, 0}, {"水位", 0, 0, 1}});
  doc->nWater = 1;
  doc->Gamw = 10;
  doc->SetWatFH(0, 1.0);
  doc->SetWatBH(0, 1.0);
  const std::vector<std::string> lines = test::Lines(Cases(*doc, At(*doc, 0, 0.0), PrnWallSuiatsu));
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "<RP>");
  EXPECT_EQ(lines[3], "<H2>水　圧</H2>");
  EXPECT_EQ(lines[4], "<H3>荷重ケース.2 － 水位時</H3>");
  doc->nWater = 0;
  EXPECT_TRUE(Cases(*doc, At(*doc, 0, 0.0), PrnWallSuiatsu).empty());
}

// Collision on a barrier, rock fall and wind, 2 m below the crest (d = 2):
//   collision 50 kN over 0.5 + 1.0 + 2.0: H = 14.286, Y = 1.0 + 2 = 3.000,
//     H·Y = 42.86, the expression's last term the stored depth d = 2.000;
//   rock fall 30 kN over min(2d + 0.1, 2.0) = 2.0 (the post spacing):
//     H = 15.00, Y = 1.5 + 2 = 3.500, H·Y = 52.50;
//   wind 3.0 kN/m² × 1.2 m: H = 3.60, Y = 0.6 + 2 = 2.600, H·Y = 9.36;
//   Σ 32.89 and 104.72.
// Second case: rock fall alone, 0.5 m below the crest: spread 2 × 0.5 + 0.1
// = 1.1 < 2.0, H = 27.27, Y = 2.000, H·Y = 54.55, the expression's d = 0.500.
// The expression and the force share a box 34 wide: the collision's
// "50.000/(0.500+1.000+2.000)=" (27 characters) widens its column to 29 (its
// blank and a gap) and leaves the force 8; the rock fall's alone (22) 24 and 10.
TEST(WallLoads, CollisionRockFallAndWindMatchTheHandGolden) {
  auto doc = Doc(1, {{"衝突+落石+風", 0, 0, 0}, {"落石", 0, 0, 0}});
  doc->AutoCrashLoad = 50;
  doc->AutoCrashWidth = 0.5;
  doc->AutoCrashHigh = 1.0;
  doc->nAutoCrashBougo = 1;
  doc->StoneLoad = 30;
  doc->StonePich = 2.0;
  doc->WindLoad = 3.0;
  doc->WindHight = 1.2;
  auto row = [](CWallRes& r, int i, double S, double Y) {
    r.SetnAForce(i, 1);
    r.SetAForceS(i, S);
    r.SetAForceY(i, Y);
  };
  CWallRes& a = Rec(*doc, 0, 0);
  row(a, 10, 50 / 3.5, 3.0);
  row(a, 11, 15.0, 3.5);
  row(a, 12, 3.6, 2.6);
  a.CrestDepth = 2.0;
  CWallRes& b = Rec(*doc, 0, 1);
  row(b, 11, 30 / 1.1, 2.0);
  b.CrestDepth = 0.5;
  test::ExpectSameMarkup(Cases(*doc, At(*doc, 0, 0), PrnHorzLoadWall),
                         MemberGolden("wall_horz_loads.prn"));
  // Not for the lower wall of a mixed wall.
  doc->SetWallType(3);
  EXPECT_TRUE(Cases(*doc, At(*doc, 1, 0), PrnHorzLoadWall).empty());
}

// A horizontal point load and a vertical distributed load whose name is cut
// to 15 CP932 bytes (seven double-byte characters); moments H·Y = 6.00,
// V·X = −3.75; the sums are the record's.
TEST(WallLoads, OtherLoadsMatchTheHandGolden) {
  auto doc = Doc(1, {{"任意荷重", 0, 0, 0}});
  CWallRes& r = Rec(*doc, 0, 0);
  r.SetNiniCnt(2);
  r.SetNiniNam(0, "水平点荷重");
  r.SetNiniType(0, 1);
  r.SetNiniH(0, 5);
  r.SetNiniY(0, 1.2);
  r.SetNiniNam(1, "長い名前の鉛直分布荷重です");
  r.SetNiniType(1, 2);
  r.SetNiniV(1, 12.5);
  r.SetNiniX(1, -0.3);
  r.NiniSgmV = 12.5;
  r.NiniSgmH = 5;
  r.NiniSgmVX = -3.75;
  r.NiniSgmHY = 6;
  test::ExpectSameMarkup(Cases(*doc, At(*doc, 0, 0), PrnNiniLoadWall),
                         MemberGolden("wall_nini_loads.prn"));
}

// First case without any component, then one with the body (N 50 at
// X −0.1: M = 5.00), the earth pressure (N 10, S 20 at X 0.4, Y 1.0:
// M = 20 − 4 = 16.00) and an arbitrary load (S 5 at Y 1.2: M = 6.00); the
// totals are the record's: N 60, S 25, M 27.
TEST(WallForceSum, EmptyCaseThenThreeComponentsMatchTheHandGolden) {
  auto doc = Doc(1, {{"空", 0, 0, 0}, {"自重", 0, 0, 0}});
  Rec(*doc, 0, 0);
  CWallRes& r = Rec(*doc, 0, 1);
  auto row = [&](int i, double N, double S, double X, double Y) {
    r.SetnAForce(i, 1);
    r.SetAForceN(i, N);
    r.SetAForceS(i, S);
    r.SetAForceX(i, X);
    r.SetAForceY(i, Y);
  };
  row(0, 50, 0, -0.1, 0);
  row(5, 10, 20, 0.4, 1.0);
  row(13, 0, 5, 0, 1.2);
  r.ForceN = 60;
  r.ForceS = 25;
  r.ForceM = 27;
  test::ExpectSameMarkup(Cases(*doc, At(*doc, 0, 0), PrnWallForceSum),
                         MemberGolden("wall_force_sum.prn"));
}

// The mixed sample's lower stem at its base (section 0, its middle at x 1.000
// on y 0): the upper wall's row lies on the line of action of its forces,
// x = 33.65 / 30.62 = 1.099 and y = 24.22 / 11.69 = 2.071 from the stability
// chapter, so X = 0.099, Y = 2.071 and M = 11.69 × 2.071 - 30.62 × 0.099 =
// 24.21 - 3.03 = 21.19 (printed 21.19 from the unrounded values). With the
// rows above it (the earth pressure 54.11 of the wedge that reaches the upper
// wall's back: 35.998 × 0.6006 - 40.404 × 0.6766 = 21.620 - 27.337 = -5.72),
// 5.46 + 0.44 - 5.72 + 21.19 = 21.37; the single point mid(P2, P10) gave
// 25.23 and 25.71 with the earlier wedge. The arms print with the decimals
// that give every row (four here), and the lines under the table print them
// with the same digits: M = 11.69 × 2.0714 − 30.62 × 0.0989 = 24.215 − 3.028
// = 21.186, one unit of 21.19; x − x_r = 1.0989 − 1.000 = 0.0989.
TEST(WallForceSum, MixedLowerStemTakesTheUpperWallOnItsLineOfAction) {
  test::RecordingSink sink;
  CDocument doc;
  variants::Load(doc, "mixed");
  CalcAntei(doc, CaseScope::kFull, 0);
  RunMemberChecks(doc);
  const std::string text =
      Cp932ToUtf8(Cases(doc, MakeWallCheckSection(doc, 1, 0), PrnWallForceSum));
  for (const char* line : {
           "<TD SROW= 5, SCOL=0, HALIGN=LEFT> 上部擁壁</TD>",
           "<TD SROW= 5, SCOL=5>    21.19</TD>",
           "<TD SROW= 6, SCOL=5>    21.37</TD>",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
  // The row's arms as the table prints them.
  auto cell = [&](int column) {
    const std::string key = "<TD SROW= 5, SCOL=" + std::to_string(column) + ">";
    const size_t at = text.find(key);
    if (at == std::string::npos) return std::string();
    const size_t b = text.find_first_not_of(' ', at + key.size());
    return text.substr(b, text.find("</TD>", b) - b);
  };
  const std::string X = cell(3), Y = cell(4);
  ASSERT_FALSE(X.empty() || Y.empty()) << text;
  EXPECT_NEAR(std::stod(X), 0.099, 0.0005) << X;
  EXPECT_NEAR(std::stod(Y), 2.071, 0.0005) << Y;
  EXPECT_NEAR(11.69 * std::stod(Y) - 30.62 * std::stod(X), 21.19, 0.01 + 1e-9) << X << " " << Y;
  // x and y to the arms' decimals, the section's middle (1.000, 0.000)
  // exact: each line gives its arm and prints it as the cell does.
  const std::string x = FormatPattern(std::stod(X) + 1, "0." + std::string(X.size() - 2, '0'));
  for (const std::string& line : {"X = x － x<sub>r</sub> = " + x + " - 1.000 = " + X + " (m)",
                                  "Y = y － y<sub>r</sub> = " + Y + " - 0.000 = " + Y + " (m)"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

// Stress forms, b = 1 m:
//   compression: N 120, M 10, h 1.0: σ = 120 ± 60 = 180.00 / 60.00 kN/m²,
//     0.18 / 0.06 N/mm² < 4.50 → OK; S 20: τ = 20.00 kN/m² = 0.02 < 0.33 → OK;
//   tension: N 30, M 20, h 1.0: σ = 30 ± 120 = 150.00 / −90.00, 0.15 < 4.50
//     but −0.09 < −0.05 → OUT; S 10: τ 0.01 → OK;
//   a shear stress above its allowable: τ 0.40 > 0.33 → OUT;
//   the same with negative moments, the magnitude printed so that ± gives the
//   printed pair in order: N 120, M −10: edges 60 / 180, printed
//   120 ± 6×10.00 = 180.00 / 60.00; N 30, M −20, S 10: edges −90 / 150, printed
//   30 ± 6×20.00 = 150.00 / −90.00, −0.09 > −0.10 → OK.
TEST(WallStress, CompressionAndTensionFormsMatchTheHandGolden) {
  auto doc = Doc(
      1,
      {{"圧縮", 0, 0, 0}, {"引張", 0, 0, 0}, {"負の曲げ圧縮", 0, 0, 0}, {"負の曲げ引張", 0, 0, 0}});
  auto set = [&](int k, double N, double S, double M, double s0, double s1, double tau,
                 double sgmta) {
    CWallRes& r = Rec(*doc, 0, k);
    r.ForceN = N;
    r.ForceS = S;
    r.ForceM = M;
    r.SetHeight(0, 1.0);
    r.SetHeight(1, 1.0);
    r.SetSgmc(0, s0);
    r.SetSgmc(1, s1);
    r.Tauc = tau;
    r.Sgmca = 4.5;
    r.Sgmta = sgmta;
    r.Taua = 0.33;
  };
  set(0, 120, 20, 10, 0.18, 0.06, 0.02, 0.23);
  set(1, 30, 400, 20, 0.15, -0.09, 0.40, 0.05);
  set(2, 120, 20, -10, 0.06, 0.18, 0.02, 0.23);
  set(3, 30, 10, -20, -0.09, 0.15, 0.01, 0.10);
  test::ExpectSameMarkup(Cases(*doc, At(*doc, 0, 0), PrnWallStress),
                         MemberGolden("wall_stress_forms.prn"));
}

// Large-block form: face 1 : 0.3, t 0.35, Δt 0.05, cos α = 1/√1.09 = 0.958;
// N 40, M 2, S 8: σ = 40·0.958/0.3 ± 6·2·0.958²/0.09 = 250.03 / 5.39 kN/m²,
// τ = 8·0.958/0.25 = 30.65 kN/m²; allowables 3.00, 0.15, 0.25. The pair
// prints cos α with four decimals: 40×0.958/0.3 + 12×0.958²/0.09 = 127.733
// + 122.369 = 250.10, not 250.03; 40×0.9578/0.3 + 12×0.9578²/0.09 = 127.707
// + 122.318 = 250.024 and 127.707 − 122.318 = 5.389 give 250.03 and 5.39.
// τ's own line keeps three: 8.00×0.958/0.250 = 30.656, one unit of 30.65.
TEST(WallStress, LargeBlockFormMatchesTheHandGolden) {
  auto doc = Doc(0, {{"大型", 0, 0, 0}});
  doc->Sisin = 3;
  doc->BlkN = 0.3;
  doc->BlkT = 0.35;
  doc->BlkT2 = 0.05;
  CWallRes& r = Rec(*doc, 0, 0);
  const double c = 1 / std::sqrt(1.09);
  r.ForceN = 40;
  r.ForceS = 8;
  r.ForceM = 2;
  r.SetHeight(0, 0.3 / c);
  r.SetHeight(1, 0.25 / c);
  r.SetSgmc(0, (40 * c / 0.3 + 12 * c * c / 0.09) / 1000);
  r.SetSgmc(1, (40 * c / 0.3 - 12 * c * c / 0.09) / 1000);
  r.Tauc = 8 * c / 0.25 / 1000;
  r.Sgmca = 3.0;
  r.Sgmta = 0.15;
  r.Taua = 0.25;
  test::ExpectSameMarkup(Cases(*doc, At(*doc, 0, 0), PrnWallStress),
                         MemberGolden("wall_stress_large_block.prn"));
}

// A mixed wall under the large-block guideline is no block wall: its stem
// sections are their faces' width, and the lines print that form. Upper
// wall at the joint, h 0.692; N 40, M 2, S 8:
//   σ = 40/(1.000×0.692) ± 6×2/(1.000×0.692²) = 57.803 ± 12/0.478864
//     = 57.803 ± 25.059 = 82.86 / 32.74 kN/m² = 0.08 / 0.03 N/mm²;
//   τ = 8/(1.000×0.692) = 11.56 kN/m² = 0.01 N/mm².
TEST(WallStress, MixedWallUnderTheLargeBlockGuidelineTakesTheFacesWidth) {
  auto doc = Doc(3, {{"混合", 0, 0, 0}});
  doc->Sisin = 3;
  doc->BlkN = 0.3;
  doc->BlkT = 0.35;
  doc->BlkT2 = 0.05;
  CWallRes& r = Rec(*doc, 0, 0);
  const double h = 0.692;
  r.ForceN = 40;
  r.ForceS = 8;
  r.ForceM = 2;
  r.SetHeight(0, h);
  r.SetHeight(1, h);
  r.SetSgmc(0, (40 / h + 12 / (h * h)) / 1000);
  r.SetSgmc(1, (40 / h - 12 / (h * h)) / 1000);
  r.Tauc = 8 / h / 1000;
  r.Sgmca = 3.0;
  r.Sgmta = 0.15;
  r.Taua = 0.25;
  const std::string text = Cp932ToUtf8(Cases(*doc, At(*doc, 0, 0), PrnWallStress));
  EXPECT_NE(text.find("<box>40.00<over>1.000×0.692</box>±<box>6×2.00<over>1.000×0.692^2^</box>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("82.86 (kN/m^2^)"), std::string::npos) << text;
  EXPECT_NE(text.find("32.74 (kN/m^2^)"), std::string::npos) << text;
  EXPECT_NE(text.find("<box> 8.00<over>1.000×0.692</box>"), std::string::npos) << text;
  EXPECT_NE(text.find("11.56 (kN/m^2^)"), std::string::npos) << text;
  EXPECT_EQ(text.find("cosα"), std::string::npos) << text;
}

// The shear line's S and h take the decimals that give τ: S 14.2778 kN at
// h 0.35124 m gives τ = 14.2778/0.35124 = 40.6497 → 40.65 kN/m², but the
// template's 14.28/(1.000×0.351) = 40.684 is 3.4 units off. By hand, one
// more decimal of h, 14.28/0.3512 = 40.6606, is 1.06 units off; two,
// 14.28/0.35124 = 40.6560, give it (as do 14.278/0.3512 = 40.6549, the same
// count, but h's kind goes first).
TEST(WallStress, ShearLineTakesTheDecimalsThatGiveTau) {
  auto doc = Doc(1, {{"せん断", 0, 0, 0}});
  CWallRes& r = Rec(*doc, 0, 0);
  r.ForceN = 40;
  r.ForceS = 14.2778;
  r.ForceM = 2;
  r.SetHeight(0, 0.35124);
  r.SetHeight(1, 0.35124);
  r.SetSgmc(0, 0.2);
  r.SetSgmc(1, 0.1);
  r.Tauc = 14.2778 / 0.35124 / 1000;
  r.Sgmca = 3.0;
  r.Sgmta = 0.15;
  r.Taua = 0.25;
  const std::string text = Cp932ToUtf8(Cases(*doc, At(*doc, 0, 0), PrnWallStress));
  EXPECT_NE(text.find("<box>14.28<over>1.000×0.35124</box>"), std::string::npos) << text;
  EXPECT_NE(text.find("= 40.65 (kN/m^2^)"), std::string::npos) << text;
  EXPECT_NEAR(14.28 / 0.35124, 40.65, 0.01);
  EXPECT_GT(std::fabs(14.28 / 0.3512 - 40.65), 0.01);
}

// Edges of the verdicts: σmax equal to the allowable passes with "＝"; a
// stress not computed prints "-----" with the verdict "-----".
// The chapter and the stress list agree: a tension exactly at -σta reads
// "＝" (it passes), and one that two decimals would print on -σta shows a
// third decimal: -0.304 beyond -0.300 fails. The column of the list takes
// three decimals for both cases, and so do the pages: -0.300 ＝ -0.300.
TEST(WallStress, TensionOnItsAllowableReadsEqualAndARoundedOneShowsWhy) {
  auto doc = Doc(1, {{"等値", 0, 0, 0}, {"僅かに超過", 0, 0, 0}});
  for (int k = 0; k < 2; ++k) {
    CWallRes& r = Rec(*doc, 0, k);
    r.SetSgmc(0, 0.8);
    r.SetSgmc(1, k == 0 ? -0.30 : -0.304);
    r.Sgmca = 4.5;
    r.Sgmta = 0.30;
    r.Taua = 0.3;
  }
  const std::string text = Cp932ToUtf8(Cases(*doc, At(*doc, 0, 0), PrnWallStress));
  const size_t second = text.find("荷重ケース.2");
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(text.substr(0, second).find("= -0.300 (N/mm^2^) ＝ σ_ta_ = -0.300"), std::string::npos)
      << text;
  EXPECT_NE(text.find("= -0.304 (N/mm^2^) ＜ σ_ta_ = -0.300", second), std::string::npos) << text;
  EXPECT_NE(text.find("→ OUT", second), std::string::npos) << text;
}

// A section whose forces the check could not form says why in one line:
// no formula of dashes, no judgement.
TEST(WallStress, EqualityPassesAndASectionNotComputedSaysWhy) {
  auto doc = Doc(1, {{"等値", 0, 0, 0}, {"計算不能", 0, 0, 0}});
  CWallRes& a = Rec(*doc, 0, 0);
  a.SetSgmc(0, 4.5);
  a.SetSgmc(1, 0.5);
  a.Sgmca = 4.5;
  a.Taua = 0.3;
  CWallRes& b = Rec(*doc, 0, 1);
  b.ForceN = b.ForceS = b.ForceM = kNullBox;
  b.SetSgmc(0, kNullBox);
  b.SetSgmc(1, kNullBox);
  b.Tauc = kNullBox;
  b.Sgmca = 4.5;
  b.Sgmta = 0.2;
  b.Taua = 0.3;
  const std::string text = Cp932ToUtf8(Cases(*doc, At(*doc, 0, 0), PrnWallStress));
  EXPECT_NE(
      text.find("= 4.50 (N/mm^2^)<atop>500.00 (kN/m^2^) = 0.50 (N/mm^2^)</box> ＝ σ_ca_ = 4.50"),
      std::string::npos)
      << text;
  const size_t second = text.find("荷重ケース.2");
  ASSERT_NE(second, std::string::npos);
  const std::string b2 = text.substr(second);
  // The case has no stability result: the whole wall's earth pressure the
  // section takes its coefficient from was never worked out.
  EXPECT_NE(b2.find("　安定計算の土圧が求まらないため、応力度は計算していない。"),
            std::string::npos)
      << b2;
  EXPECT_EQ(b2.find("-----"), std::string::npos) << b2;
  EXPECT_EQ(b2.find("→"), std::string::npos) << b2;
  EXPECT_EQ(text.find("inf"), std::string::npos);
}

// A large block whose joints take more than half of it: face 1 : 0.5, t
// 0.400, Δt 0.310, cos α = 1/√1.25 = 0.894. Under the normal stresses t - Δt
// = 0.090 m stands; under the shear t - 2Δt = 0.400 - 2×0.310 = -0.220 m is
// no section, and the record's τ = 76.91×0.894/(1.000×(-0.220)) = -312.7
// kN/m² no stress: the page says so and the check fails for it, never
// "-0.31 ＞ τ_a = 0.30" nor a small τ passing. With Δt 0.450, t - Δt = 0.400
// - 0.450 = -0.050 m leaves the normal stresses none either. The list marks
// the cells and says why under the table.
TEST(WallStress, ASectionWithoutThicknessSaysSoAndFailsForIt) {
  for (const double dt : {0.310, 0.450}) {
    SCOPED_TRACE(dt);
    auto doc = Doc(0, {{"常時", 0, 0, 0}, {"地震時", 1, 0, 0}});
    doc->Sisin = 3;
    doc->BlkN = 0.5;
    doc->BlkT = 0.400;
    doc->BlkT2 = dt;
    const double c = 1 / std::sqrt(1.25);
    for (int k = 0; k < 2; ++k) {
      CWallRes& r = Rec(*doc, 0, k);
      const double h0 = (0.400 - dt) / c, h1 = (0.400 - 2 * dt) / c;
      r.ForceN = 10;
      r.ForceS = k == 0 ? 76.9084 : 41.729;
      r.ForceM = 0.2;
      r.SetHeight(0, h0);
      r.SetHeight(1, h1);
      r.SetSgmc(0, (10 / h0 + 6 * 0.2 / (h0 * h0)) / 1000);
      r.SetSgmc(1, (10 / h0 - 6 * 0.2 / (h0 * h0)) / 1000);
      r.Tauc = r.ForceS / h1 / 1000;
      r.Sgmca = 4.0;
      r.Sgmta = 0.2;
      r.Taua = k == 0 ? 0.30 : 0.45;
    }
    const std::string text = Cp932ToUtf8(Cases(*doc, At(*doc, 0, 0), PrnWallStress));
    EXPECT_EQ(text.find("τ_a_ ="), std::string::npos) << text;
    const bool normal = dt > 0.4;
    const size_t second = text.find("荷重ケース.2");
    ASSERT_NE(second, std::string::npos);
    for (const size_t from : {size_t{0}, second}) {
      const std::string shear = "　　t-2Δt=0.400-2×" +
                                std::string(normal ? "0.450=-0.500" : "0.310=-0.220") +
                                " (m) ≦ 0 のため、断面に厚さがなく、せん断応力度は求まらない。";
      EXPECT_NE(text.find(shear, from), std::string::npos) << text;
      if (normal) {
        EXPECT_NE(text.find("　　t-Δt=0.400-0.450=-0.050 (m) ≦ 0 のため、断面に厚さがなく、"
                            "垂直応力度は求まらない。",
                            from),
                  std::string::npos)
            << text;
      }
    }
    // Two verdicts a case: the shear's OUT, the normal stresses' OUT too
    // without their thickness (0.218 and -0.019 N/mm² within 4.00 and -0.20
    // over t - Δt = 0.090).
    auto count = [&text](const std::string& word) {
      size_t n = 0;
      for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count("→ OUT"), normal ? 4u : 2u) << text;
    EXPECT_EQ(count("→ OK"), normal ? 0u : 2u) << text;
    const std::string list =
        Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnWallList(f, *doc, 0); }));
    EXPECT_NE(list.find("→ OUT ※1"), std::string::npos) << list;
    EXPECT_NE(
        list.find(
            normal
                ? "t-Δt=0.400-0.450=-0.050 (m) ≦ 0 のため、断面に厚さがなく、応力度は求まらない。"
                : "t-2Δt=0.400-2×0.310=-0.220 (m) ≦ 0 "
                  "のため、断面に厚さがなく、せん断応力度は求まらない。"),
        std::string::npos)
        << list;
    EXPECT_EQ(list.find("-0.31"), std::string::npos) << list;
  }
}

// Wall-face reaction with Qtz 10, α 30° and Alpz 2 (face gradient tan 30°),
// the reference point midway in a wall 1 m wide: N = −5.00, S = 8.66,
// x = 0.5 + 2 sin 30° = 1.500, y = 2 cos 30° = 1.732. The second case only
// has its case heading.
TEST(WallHanryoku, LargeBlockReactionMatchesTheHandGolden) {
  auto doc = Doc(0, {{"自重", 0, 0, 0}, {"地震", 1, 1, 0}});
  doc->Sisin = 3;
  doc->BlkN = std::tan(30 * 0.017453292519943278);
  for (int k = 0; k < 2; ++k) {
    CWallRes& r = Rec(*doc, 0, k);
    r.Qtz = 10;
    r.Alpz = 2;
  }
  WallCheckSection s = At(*doc, 0, 0);
  const double t = doc->BlkN;
  s.outline.points[2] = {0, 0};
  s.outline.points[5] = {3 * t, 3};
  s.outline.points[3] = {1, 0};
  s.outline.points[9] = {1 + 3 * t, 3};
  s.ref = {0.5, 0};
  test::ExpectSameMarkup(Cases(*doc, s, PrnWallHanryoku), MemberGolden("wall_hanryoku.prn"));
}

// A leaning wall under road earthworks writes the item only for a case whose
// ground reaction recorded that it took the back-face method (which cases do
// is the ground reaction's test, CalcJibanHanryoku.LeaningWallBackFaceMethod).
TEST(WallHanryoku, LeaningWallOnlyWhereTheBackFaceMethodWasTaken) {
  struct Row {
    const char* name;
    int32_t wt;
    bool taken;
    bool written;
  };
  const Row rows[] = {
      {"back-face method taken", 2, true, true},
      {"another method taken", 2, false, false},
      {"gravity wall", 1, false, false},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = Doc(x.wt, {{"常時", 0, 0, 0}});
    doc->Sisin = 2;
    doc->nQa = 1;
    doc->AntRes(0, 0)->E = -0.01;
    doc->AntRes(0, 0)->Base.reaction = x.taken ? JibanForm::kBackFace : JibanForm::kTrapezoid;
    Rec(*doc, 0, 0).Qtz = 4;
    WallCheckSection s = At(*doc, 0, 0);
    s.outline.points[3] = {1, 0};
    s.outline.points[6] = {1.5, 2};
    const std::string text = Cp932ToUtf8(Cases(*doc, s, PrnWallHanryoku));
    EXPECT_EQ(text.find("壁面地盤反力による断面力") != std::string::npos, x.written) << text;
  }
}

// A section 1 m thick under the stresses.
void Stresses(CWallRes& r, double s0, double s1, double tau, double ca, double ta, double taua) {
  r.SetHeight(0, 1.0);
  r.SetHeight(1, 1.0);
  r.SetSgmc(0, s0);
  r.SetSgmc(1, s1);
  r.Tauc = tau;
  r.Sgmca = ca;
  r.Sgmta = ta;
  r.Taua = taua;
}

// Two sections, three cases; every case listed, ticked or not:
//   section Ⅰ: 0.35 / 0.05 (no tension: "－" in σt); a 40-byte name on two
//     rows (30 + 10 bytes) whose tension equals −σta ("=", OK) and whose
//     shear 0.60 exceeds 0.50 (&gt;, OUT); a case without a record ("-----");
//   section Ⅱ: 0.20 / 0.10; the same second case; −0.02 / −0.05 (no
//     compression: "－" in σc; −0.05 against −0.23: &gt;, OK).
TEST(MemberLists, StemTablePerSectionMatchesTheHandGolden) {
  auto doc = Doc(1, {{"自重", 0, 0, 0},
                     {"地震時慣性力および動水圧を同時考慮する例", 1, 1, 1},
                     {"洪水", 0, 0, 1}});
  doc->bQuake = -1;
  doc->nWater = 1;
  doc->SetnWallSecCnt(0, 2);
  doc->SetWallSecY(0, 1, 1.25);
  auto rec = [&](int k, int i) -> CWallRes& {
    doc->SetpWallRes(0, k, i, std::make_shared<CWallRes>());
    return *doc->pWallRes(0, k, i);
  };
  Stresses(rec(0, 0), 0.35, 0.05, 0.02, 4.5, 0.23, 0.33);
  Stresses(rec(1, 0), 0.40, -0.23, 0.60, 6.75, 0.23, 0.50);
  Stresses(rec(0, 1), 0.20, 0.10, 0.01, 4.5, 0.23, 0.33);
  Stresses(rec(1, 1), 0.40, -0.23, 0.60, 6.75, 0.23, 0.50);
  Stresses(rec(2, 1), -0.02, -0.05, 0.01, 4.5, 0.23, 0.33);
  doc->SetpWallRes(0, 2, 0, nullptr);
  const std::string bytes = test::Markup([&](PrnFile& f) { PrnWallList(f, *doc, 0); });
  test::ExpectSameMarkup(bytes, MemberGolden("wall_list.prn"));
  // A part without sections writes the page break alone.
  doc->SetnWallSecCnt(0, 0);
  EXPECT_EQ(Cp932ToUtf8(test::Markup([&](PrnFile& f) { PrnWallList(f, *doc, 0); })), "<RP>\r\n");
}

// Toe slab: −0.123 against −0.23 (&gt;, OK) with the slab's three-decimal
// mask; a case without a result. Shear key: σc and σs within, τ above its
// allowable, 456.0 mm² of steel required against 5 × D16 = 993.0 in use; a
// key under a resultant outside its base has no stresses, each "-----"
// marked with why.
TEST(MemberLists, ToeSlabAndKeyTablesMatchTheHandGolden) {
  auto doc = Doc(1, {{"自重", 0, 0, 0}, {"地震", 1, 1, 0}});
  doc->bQuake = -1;
  auto fot = std::make_shared<CFotRes>();
  fot->Height = 0.5;
  fot->SetSgmc(0, 0.123);
  fot->SetSgmc(1, -0.123);
  fot->Tauc = 0.045;
  fot->Sgmca = 4.5;
  fot->Sgmta = 0.23;
  fot->Taua = 0.33;
  doc->SetpFotRes(0, fot);
  doc->SetpFotRes(1, nullptr);
  auto tok = std::make_shared<CTokRes>();
  doc->TokDia = 16;
  doc->TokHon = 5;
  tok->D = 0.3;
  tok->fAs = 456e-6;
  tok->Sgmc = 1.234;
  tok->Sgms = 123.45;
  tok->Tauc = 0.456;
  tok->Sgmca = 9.0;
  tok->Sgmsa = 180.0;
  tok->Taua = 0.39;
  doc->SetpTokRes(0, tok);
  auto none = std::make_shared<CTokRes>();
  none->outcome = KeyForceOutcome::kOutsideBase;
  none->Ht = none->ForceS = none->ForceM = none->D = kNullBox;
  none->fAs = none->fX = none->fAsX = kNullBox;
  none->Sgmc = none->Sgms = none->Tauc = kNullBox;
  doc->SetpTokRes(1, none);
  const std::string bytes = test::Markup([&](PrnFile& f) {
    PrnFotList(f, *doc);
    PrnTokList(f, *doc);
  });
  test::ExpectSameMarkup(bytes, MemberGolden("fot_tok_lists.prn"));
}

TEST(MemberLists, SectionNumeralsRunToTenThenHalfWidthDigits) {
  const char* expected[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "11", "12"};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(WallSectionNumeral(k), expected[k]) << k;
  // Each numeral is one CP932 character (two bytes).
  for (int k = 0; k < 10; ++k) EXPECT_EQ(Utf8ToCp932(WallSectionNumeral(k)).size(), 2u) << k;
}

// The remark under a case heading names the water levels the stem check
// took, under residential land, where a case chooses its earth pressure: a
// normal case with the seismic earth pressure (Doat 1) keeps the normal
// levels in the stem check, and a seismic case with the normal pressure too;
// only a seismic case with the seismic pressure names them.
TEST(WallStress, RemarkNamesTheLevelsTheStemCheckTook) {
  auto doc =
      Doc(1, {{"常時(地震時土圧)", 0, 1, 1}, {"地震(常時土圧)", 1, 0, 1}, {"地震", 1, 1, 1}});
  doc->Sisin = Code(Guideline::kResidentialLand);
  doc->bQuake = -1;
  doc->nWater = 1;
  for (int k = 0; k < 3; ++k) Rec(*doc, 0, k);
  const std::string text = Cp932ToUtf8(Cases(*doc, At(*doc, 0, 0), PrnWallStress));
  const char* notes[] = {"(常時水位を考慮、地震の影響を考慮しない)",
                         "(常時水位を考慮、地震の影響を考慮する)",
                         "(地震時水位を考慮、地震の影響を考慮する)"};
  size_t at = 0;
  for (const char* n : notes) {
    at = text.find(n, at);
    EXPECT_NE(at, std::string::npos) << n << "\n" << text;
    if (at == std::string::npos) break;
    ++at;
  }
}

}  // namespace
}  // namespace norva
