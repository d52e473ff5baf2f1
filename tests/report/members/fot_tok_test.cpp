// The toe-slab and shear-key chapters: hand goldens of each form, the rules
// of which case writes what, and agreement of the printed numbers with the
// stored results on the sample designs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "calc/member/fot_stress.h"
#include "calc/member/tok_stress.h"
#include "calc/run/calc_antei.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/weight.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/members/prn_fot.h"
#include "report/members/prn_tokki.h"
#include "report/report_test_support.h"
#include "report/stability/stability_test_support.h"
#include "report/table_cells.h"
#include "text/cp932.h"

namespace norva {
namespace {

std::string MemberGolden(const std::string& name) {
  const std::string g =
      test::ReadBytes(std::string(NORVA_SOURCE_DIR) + "/tests/report/members/golden/" + name);
  EXPECT_FALSE(g.empty()) << "no golden " << name;
  return g;
}

// A gravity wall with a 0.8 m toe on a 3 m base (outline points 0 to 4),
// slab 0.5 m thick, dry, no earthquakes, one case per name.
std::unique_ptr<CDocument> ToeWall(std::initializer_list<const char*> names) {
  auto d = std::make_unique<CDocument>();
  d->SetWallType(1);
  d->Sisin = 0;
  d->GrwB = 3;
  d->GrwB4 = 0.8;
  d->GrwH1 = 0.5;
  d->GrwB1 = 0.3;
  d->GrwB2 = 1.0;
  d->WallH = 4;
  d->nKeisya = 1;
  d->Tokki = 0;
  d->Gamcf = 24;
  d->Gamf = 18;
  d->Gamfd = 20;
  d->Gamw = 10;
  d->nWater = 0;
  d->bQuake = 0;
  for (int s = 0; s < 2; ++s) {
    d->SetSoilFH(s, 0);
    d->SetWatFH(s, 0);
    d->SetWatBH(s, 0);
  }
  d->SetnCase(static_cast<int16_t>(names.size()));
  int i = 0;
  for (const char* n : names) {
    auto c = d->pCase(i++);
    c->CaseName = n;
    c->AllowPremium = 1;
    c->nSoilF = 1;
    c->nWater = 1;
  }
  return d;
}

void SetReaction(CDocument& d, int i, double E, double D, double qmax, double qmin) {
  auto r = d.AntRes(0, i);
  r->Breadth = 3;
  r->E = E;
  r->D = D;
  r->Qmax = qmax;
  r->Qmin = qmin;
}

using FotItem = void (*)(PrnFile&, const CDocument&, int32_t, int16_t&);

std::string Cases(const CDocument& doc, std::initializer_list<FotItem> items) {
  return test::Markup([&](PrnFile& f) {
    for (FotItem item : items) {
      int16_t flag = 0;
      for (int32_t i = 0; i < doc.nCase(); ++i) item(f, doc, i, flag);
    }
  });
}

// ΣV 30 on B 3 in every case; the reactions the stability run would leave:
//   e −0.2: trapezoid 6 (toe) … 14 (heel), q0 = 6 + 8/3·0.8 = 8.13,
//           Q = ½(6 + 8.133)·0.8 = 5.65 at (12 + 8.133)/14.133·0.8/3 = 0.380;
//   e  0.5 = B/6: x = B, 20 … 0, q0 = 20 − 20/3·0.8 = 14.67, Q = 13.87 at 0.421;
//   e  1.0: x = 1.5, q1 = 40, q0 = 40/1.5·0.7 = 18.67, Q = 23.47 at 0.448;
//   e  1.3: x = 0.6 < l, q1 = 100, Q = ½·100·0.6 = 30 at 0.8 − 0.2 = 0.600;
//   e −1.0: heel-side triangle 1.5 m wide, ending 2.2 m from the toe: none;
//   e −0.6: heel-side triangle 2.7 m wide, 27 at the heel, starting 0.3 m
//           from the toe: q0 = 27 − 27/2.7·2.2 = 5 over 2.7 − 2.2 = 0.5 m of
//           the slab, Q = ½·5·0.5 = 1.25 at 0.5/3 = 0.167.
TEST(FotHanryoku, ReactionFormsMatchTheHandGoldenAndTheCheck) {
  auto d = ToeWall({"e負", "e=B/6", "三角形", "短い三角形", "かかと側", "かかと側長い三角形"});
  SetReaction(*d, 0, -0.2, 1.7, 14, 6);
  SetReaction(*d, 1, 0.5, 1.0, 20, 0);
  SetReaction(*d, 2, 1.0, 0.5, 40, 0);
  SetReaction(*d, 3, 1.3, 0.2, 100, 0);
  SetReaction(*d, 4, -1.0, 2.5, 40, 0);
  SetReaction(*d, 5, -0.6, 2.1, 27, 0);
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(CalcFotStress(*d, i)) << i;
  test::ExpectSameMarkup(Cases(*d, {PrnFotHanryoku}), MemberGolden("fot_hanryoku.prn"));
}

// A heel-side triangle prints lines that lead to the stored Q and X_q, also
// where the triangle starts right at the root (x = B − l = 2.2) or short of
// it. Hand values on B 3, l 0.8 (w = x − 2.2 under the slab):
//   x 2.85 (e −0.55, 21.05 at the heel): q0 = 21.05·0.65/2.85 = 4.80,
//          Q = ½·4.80·0.65 = 1.56 at 0.65/3 = 0.217.
TEST(FotHanryoku, HeelTriangleLinesLeadToTheStoredReaction) {
  struct Case {
    const char* what;
    double E, qmax;
    double Q;
    double XQ;  // negative: no position line
  };
  const double eRoot = -(1.5 - 2.2 / 3);
  const Case cases[] = {
      {"reaching 0.5 m under the slab", -0.6, 27, 1.25, 0.167},
      {"reaching 0.65 m under the slab", -0.55, 60 / 2.85, 1.56, 0.217},
      {"starting at the root", eRoot, 60 / 2.2, 0, 0},
      {"starting behind the root", -1.0, 40, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = ToeWall({"かかと側"});
    SetReaction(*d, 0, c.E, 1.5 - c.E, c.qmax, 0);
    ASSERT_TRUE(CalcFotStress(*d, 0));
    const CFotRes& r = *d->pFotRes(0);
    EXPECT_NEAR(r.FotQ, c.Q, 0.005);
    const auto nums = [](const std::string& l, const std::string& from) {
      static const std::regex num(R"(-?\d+\.\d+|-?\d+)");
      std::vector<double> v;
      const std::string t = l.substr(l.find(from) + from.size());
      for (std::sregex_iterator it(t.begin(), t.end(), num), end; it != end; ++it) {
        v.push_back(std::atof(it->str().c_str()));
      }
      return v;
    };
    int qLines = 0, xLines = 0;
    for (const std::string& l : test::Lines(Cases(*d, {PrnFotHanryoku}))) {
      if (l.find("<math>Q=") != std::string::npos) {
        ++qLines;
        const std::vector<double> v = nums(l, "<math>Q=");
        EXPECT_NEAR(v.back(), c.Q, 0.005) << l;
        EXPECT_NEAR(v.back(), r.FotQ, 0.005) << l;
        if (l.find("q_0_･(x-B+l)=") != std::string::npos) {
          // 1, 2, q0, x, −B, l, Q: the printed factors give the printed Q.
          const std::vector<double> f = nums(l, "q_0_･(x-B+l)=");
          ASSERT_EQ(f.size(), 7u) << l;
          EXPECT_NEAR(0.5 * f[2] * (f[3] + f[4] + f[5]), f[6], 0.006) << l;
        }
      }
      if (l.find("<math>X_q_=") != std::string::npos) {
        ++xLines;
        const std::vector<double> v = nums(l, "<over>3</box>=");
        // x, −B, l, 3, X_q.
        ASSERT_EQ(v.size(), 5u) << l;
        EXPECT_NEAR((v[0] + v[1] + v[2]) / v[3], v[4], 0.0006) << l;
        EXPECT_NEAR(v[4], c.XQ, 0.0005) << l;
        EXPECT_NEAR(v[4], r.FotQX, 0.0005) << l;
      }
    }
    EXPECT_EQ(qLines, 1);
    EXPECT_EQ(xLines, c.XQ < 0 ? 0 : 1);
  }
}

// Under large-block masonry the reaction is the subgrade line
// q = Kv(dy + x·θ), not a triangle from the eccentricity: the check takes the
// line's q at the toe and at the root, so the printed forms must be the
// full-base ones whatever e is. Kv 1000, dy 0.05, θ −0.01 on B 3, l 0.8:
//   q1 = 50, q2 = 20, q0 = 50 − 30/3·0.8 = 42, Q = ½(50 + 42)·0.8 = 36.80,
//   X_q = (100 + 42)/(50 + 42)·0.8/3 = 0.412.
TEST(FotHanryoku, SubgradeReactionPrintsTheFullBaseForms) {
  const std::string qToe =
      "　　<math>q_0_=q_1_-<box>q_1_-q_2_<over>B</box>･l=50.00-<box>50.00-20.00<over>3.000</box>"
      "×0.800=42.00 (kN/m<sup>2</sup>)</math>";
  const std::string qHeel =
      "　　<math>q_0_=q_1_+<box>q_2_-q_1_<over>B</box>･l=50.00+<box>20.00-50.00<over>3.000</box>"
      "×0.800=42.00 (kN/m<sup>2</sup>)</math>";
  const std::string qLine =
      "　　<math>Q=<box>1<over>2</box>(q_1_+q_0_)･l=<box>1<over>2</box>×(50.00+42.00)×0.800="
      "36.80(kN/m)</math>";
  const std::string xLine =
      "　　<math>X_q_=<box>2･q_1_+q_0_<over>q_1_+q_0_</box>･<box>l<over>3</box>=<box>2×50.00+"
      "42.00<over>50.00+42.00</box>×<box>0.800<over>3</box>=0.412 (m)</math>";
  struct Case {
    const char* what;
    double E;
    const std::string* q0;
  };
  const Case cases[] = {
      {"e beyond B/6, x past the root", 1.0, &qToe},
      {"e so large that x ends before the root", 1.3, &qToe},
      {"e far to the heel side", -1.0, &qHeel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = ToeWall({"大型"});
    d->Sisin = 3;
    SetReaction(*d, 0, c.E, 1.5 - c.E, 50, 20);
    auto res = d->AntRes(0, 0);
    res->Kv = 1000;
    res->dy = 0.05;
    res->thet = -0.01;
    ASSERT_TRUE(CalcFotStress(*d, 0));
    EXPECT_NEAR(d->pFotRes(0)->FotQ, 36.8, 1e-9);
    const std::vector<std::string> lines = test::Lines(Cases(*d, {PrnFotHanryoku}));
    for (const std::string* want : {c.q0, &qLine, &xLine}) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), *want), lines.end()) << *want;
    }
    for (const std::string& l : lines) {
      EXPECT_EQ(l.find("&lt;"), std::string::npos) << l;
    }
  }
}

// Under large-block masonry the subgrade line q = Kv(dy + x·θ) may reach zero
// inside the base; the part in contact is then a triangle from the toe or the
// heel, of width x where the line is zero, and the lines print it so. Kv 1000
// on B 3, l 0.8:
//   dy 0.05, θ −0.025: x = 0.05/0.025 = 2.0 ≥ l, q1 = 50, q0 = 50/2·1.2 = 30,
//     Q = ½(50 + 30)·0.8 = 32.00 at (100 + 30)/80·0.8/3 = 0.433;
//   dy 0.02, θ −0.04: x = 0.5 < l, q0 = 0, Q = ½·20·0.5 = 5.00 at
//     0.8 − 0.5/3 = 0.633;
//   dy −0.01, θ 0.05: from the heel x = 3 − 0.2 = 2.8, q2 = −10 + 150 = 140,
//     q0 = 140 − 140/2.8·2.2 = 30, Q = ½·30·(2.8 − 3 + 0.8) = 9.00 at 0.200;
//   dy −0.05, θ 0.05: from the heel x = 3 − 1 = 2.0 < B − l: q0 = 0, Q = 0.
TEST(FotHanryoku, SubgradeLineReachingZeroPrintsTheTriangleForms) {
  struct Case {
    const char* what;
    double dy, thet;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"zero behind the root",
       0.05,
       -0.025,
       {"　　<math>x=-<box>v_0_<over>θ</box>=-<box>0.0500<over>-0.0250</box>=2.000 (m)"
        "</math>",
        "　　<math>q_0_=<box>q_1_<over>x</box>･(x-l)=<box>50.00<over>2.000</box>×(2.000-0.800)="
        "30.00 (kN/m<sup>2</sup>)</math>",
        "　　<math>Q=<box>1<over>2</box>(q_1_+q_0_)･l=<box>1<over>2</box>×(50.00+30.00)×0.800="
        "32.00(kN/m)</math>",
        "　　<math>X_q_=<box>2･q_1_+q_0_<over>q_1_+q_0_</box>･<box>l<over>3</box>=<box>2×50.00+"
        "30.00<over>50.00+30.00</box>×<box>0.800<over>3</box>=0.433 (m)</math>"}},
      {"zero under the slab",
       0.02,
       -0.04,
       {"　　<math>x=-<box>v_0_<over>θ</box>=-<box>0.0200<over>-0.0400</box>=0.500 (m)"
        "</math>",
        "x &lt; l なので付け根位置の地盤反力は、",
        "　　<math>Q=<box>1<over>2</box>q_1_･x=<box>1<over>2</box>×20.00×0.500= 5.00(kN/m)</math>",
        "　　<math>X_q_=l-<box>x<over>3</box>=0.800-<box>0.500<over>3</box>=0.633 (m)</math>"}},
      {"toe lifted off, zero under the slab",
       -0.01,
       0.05,
       {"　　<math>x=B+<box>v_0_<over>θ</box>=3.000+<box>-0.0100<over>0.0500</box>=2.800 "
        "(m)</math>",
        "　　<math>q_0_=q_2_-<box>q_2_<over>x</box>･(B-l)=140.00-<box>140.00<over>2.800</box>×"
        "(3.000-0.800)=30.00 (kN/m<sup>2</sup>)</math>",
        "　　<math>Q=<box>1<over>2</box>q_0_･(x-B+l)=<box>1<over>2</box>×30.00×(2.800-3.000+"
        "0.800)= 9.00(kN/m)</math>",
        "　　<math>X_q_=<box>x-B+l<over>3</box>=<box>2.800-3.000+0.800<over>3</box>=0.200 (m)"
        "</math>"}},
      {"toe lifted off past the root",
       -0.05,
       0.05,
       {"　　<math>x=B+<box>v_0_<over>θ</box>=3.000+<box>-0.0500<over>0.0500</box>=2.000 "
        "(m)</math>",
        "x &lt; (B-l) なので付け根位置の地盤反力は、", "　　<math>Q=0.00(kN/m)</math>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto d = ToeWall({"大型"});
    d->Sisin = 3;
    SetReaction(*d, 0, 0.3, 1.2, 50, 20);
    auto res = d->AntRes(0, 0);
    res->Kv = 1000;
    res->dy = c.dy;
    res->thet = c.thet;
    ASSERT_TRUE(CalcFotStress(*d, 0));
    const std::vector<std::string> lines = test::Lines(Cases(*d, {PrnFotHanryoku}));
    for (const std::string& want : c.want) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end())
          << want << "\n"
          << ::testing::PrintToString(lines);
    }
    for (const std::string& l : lines) {
      EXPECT_EQ(l.find("x=3(B/2-e)"), std::string::npos) << l;
    }
  }
}

// One load of 10 kN/m 0.5 m from the section on a slab 0.8 × 0.5 of 24 kN/m³
// (9.6 at 0.4) with a reaction of 30 at 0.6: S = −9.6 + 30 − 10 = 10.4,
// M = −3.84 + 18 − 5 = 9.16.
// The toe slab's record: the slab 0.8 × 0.5 m of 24 kN/m³ (9.6 kN/m at
// 0.4 m), the reaction Q at x and one load of ToeWall's first, P at xp, and
// the sums of the rows (each moment S × X, the slab's and the load's
// downward).
std::shared_ptr<CFotRes> ToeSlabForces(CDocument& d, double Q, double x, double P, double xp) {
  d.SetnNiniCount(1);
  d.pNini(0)->LoadName = "載荷重";
  auto r = std::make_shared<CFotRes>();
  auto slab = std::make_shared<CWeight>();
  slab->SetnPoint(5);
  const double xs[] = {0, 0, 0.8, 0.8, 0}, ys[] = {0, 0.5, 0.5, 0, 0};
  for (int k = 0; k < 5; ++k) {
    slab->SetX(k, xs[k]);
    slab->SetY(k, ys[k]);
  }
  slab->SetGam(24);
  EXPECT_NEAR(slab->w(), 9.6, 1e-12);
  r->FotW = slab;
  r->FotwX = 0.4;
  r->FotQ = Q;
  r->FotQX = x;
  r->SetnNini(1);
  r->SetNiniNo(0, 0);
  r->SetNiniLoad(0, P);
  r->SetNiniX(0, xp);
  r->ForceS = -9.6 + Q - P;
  r->ForceM = -9.6 * 0.4 + Q * x - P * xp;
  d.SetpFotRes(0, r);
  return r;
}

TEST(FotForces, OtherLoadsAndForceSummaryMatchTheHandGolden) {
  auto d = ToeWall({"載荷"});
  const std::shared_ptr<CFotRes> r = ToeSlabForces(*d, 30, 0.6, 10, 0.5);
  EXPECT_NEAR(r->ForceS, 10.4, 1e-12);
  EXPECT_NEAR(r->ForceM, 9.16, 1e-12);
  test::ExpectSameMarkup(Cases(*d, {PrnFotNiniLoad, PrnFotForceSum}),
                         MemberGolden("fot_forces.prn"));
  // No loads on the slab: no other-loads block, and the heading waits for
  // the next case.
  r->SetnNini(0);
  EXPECT_TRUE(Cases(*d, {PrnFotNiniLoad}).empty());
}

// Each row's M = S × X from its printed cells: the reaction 43.42 at
// 0.26449 m, M 11.484 printed 11.48, which 43.42 × 0.264 = 11.463 misses by
// 1.7 units and 43.42 × 0.2645 = 11.485 gives; the other loads' table's
// 12.7249 at 3.053, M 38.849 with three decimals, which 12.72 × 3.053 =
// 38.834 misses by 15 units and 12.725 × 3.053 = 38.849 gives. The sums
// follow the cells they add.
TEST(FotForces, EachRowsMomentGivesFromItsPrintedCells) {
  auto d = ToeWall({"載荷"});
  ToeSlabForces(*d, 43.42, 0.26449, 12.7249, 3.053);
  const std::string text = Cp932ToUtf8(Cases(*d, {PrnFotNiniLoad, PrnFotForceSum}));
  const std::vector<test::Cells> tables = test::TablesOf(text);
  ASSERT_EQ(tables.size(), 2u);
  struct Row {
    int table, row;
    std::vector<std::string> cells;  // S, X, M
  };
  for (const Row& c :
       {Row{0, 1, {"12.725", "3.053", "38.849"}},
        // 0.4 takes its column's four decimals (0.2645's)
        Row{1, 2, {"-9.60", "0.4000", "-3.84"}}, Row{1, 3, {"43.42", "0.2645", "11.48"}}}) {
    const test::Cells& t = tables[static_cast<size_t>(c.table)];
    const std::vector<std::string> cells{t.at({c.row, 1}), t.at({c.row, 2}), t.at({c.row, 3})};
    EXPECT_EQ(cells, c.cells) << "table " << c.table << " row " << c.row;
    EXPECT_TRUE(test::GivesShownCell(std::stod(cells[0]) * std::stod(cells[1]), cells[2]));
  }
  // The sums: ΣM 38.849 (two decimals 38.85); S -9.6 + 43.42 - 12.7249 =
  // 21.0951 and M -3.84 + 11.48416 - 38.84912 = -31.20496, -31.20, which the
  // cells -9.60 + 43.42 - 12.72 = 21.10 and -3.84 + 11.48 - 38.85 = -31.21
  // give to one unit.
  EXPECT_EQ(tables[0].at({2, 3}), "38.85");
  EXPECT_EQ(tables[1].at({5, 1}), "21.10");
  EXPECT_EQ(tables[1].at({5, 3}), "-31.20");
  EXPECT_EQ(text.find("※"), std::string::npos);
}

// Both fibres at 0 (passes, "＜"); +0.35 / −0.35 against 5.5 and 0.23
// (tension fails); both in tension with the larger exactly −0.23 (passes,
// "＝", with M = −1 printed as its size 1.00 since ± gives both fibres); τ
// equal to its allowable passes ("＝"), above it fails. M = 14.583333
// prints with three decimals, which give the pair: 6×14.583/(1.000×0.500²)
// = 87.498/0.25 = 349.992, one unit of 350.00 kN/m²; two would not
// (6×14.58/0.25 = 349.92). The third case's pair, −100 and −230 under
// ±6×1.00/0.25 = ±24, no decimals give: the words go under the stresses.
TEST(FotStress, ThreeSignCasesMatchTheHandGolden) {
  auto d = ToeWall({"曲げなし", "引張あり", "全引張"});
  struct Row {
    double M, s0, s1, S, tau, taua;
  };
  const Row rows[] = {{0, 0, 0, 5, 0.01, 0.01},
                      {14.583333, 0.35, -0.35, 25, 0.05, 0.04},
                      {-1, -0.1, -0.23, 0, 0, 0.04}};
  for (int i = 0; i < 3; ++i) {
    auto r = std::make_shared<CFotRes>();
    r->ForceM = rows[i].M;
    r->ForceS = rows[i].S;
    r->Height = 0.5;
    r->SetSgmc(0, rows[i].s0);
    r->SetSgmc(1, rows[i].s1);
    r->Tauc = rows[i].tau;
    r->Sgmca = 5.5;
    r->Sgmta = 0.23;
    r->Taua = rows[i].taua;
    d->SetpFotRes(i, r);
  }
  test::ExpectSameMarkup(Cases(*d, {PrnFotStress}), MemberGolden("fot_stress.prn"));
}

// The toe slab's stresses print with the three decimals of its list, and a
// stress they would print on its allowable shows a fourth: 5.503 > 5.500
// fails, -0.2296 > -0.2300 passes (-0.230 on -0.230 at three).
TEST(FotStress, StressRoundingOntoItsAllowableShowsTheDecimalsThatPartThem) {
  auto d = ToeWall({"境界"});
  auto r = std::make_shared<CFotRes>();
  r->ForceM = 10;
  r->ForceS = 5;
  r->Height = 0.5;
  r->SetSgmc(0, 5.503);
  r->SetSgmc(1, -0.2296);
  r->Tauc = 0.01;
  r->Sgmca = 5.5;
  r->Sgmta = 0.23;
  r->Taua = 0.04;
  d->SetpFotRes(0, r);
  const std::string text = Cp932ToUtf8(Cases(*d, {PrnFotStress}));
  EXPECT_NE(text.find("= 5.503 (N/mm^2^) ＞ σ_ca_ = 5.500 (N/mm^2^)"), std::string::npos) << text;
  EXPECT_NE(text.find("= -0.2296 (N/mm^2^) ＞ σ_ta_ = -0.2300 (N/mm^2^)"), std::string::npos)
      << text;
  EXPECT_NE(text.find("→ OUT"), std::string::npos);
}

// A stress the check could not form says why in one line, never a passing 0
// nor a formula of dashes.
TEST(FotStress, StressNotComputedSaysWhy) {
  auto d = ToeWall({"不能"});
  auto r = std::make_shared<CFotRes>();
  r->SetSgmc(0, kNullBox);
  r->SetSgmc(1, kNullBox);
  r->Tauc = kNullBox;
  r->ForceM = r->ForceS = kNullBox;
  d->SetpFotRes(0, r);
  const std::string text = Cp932ToUtf8(Cases(*d, {PrnFotStress}));
  EXPECT_NE(text.find("応力度は計算していない。"), std::string::npos) << text;
  EXPECT_EQ(text.find("→"), std::string::npos) << text;
  EXPECT_EQ(text.find("-----"), std::string::npos) << text;
}

// The chapter of a slab with uplift (levels 1.0 and 2.0, γw 10): the uplift
// section from the check's lengths (B 3, l 0.8): P1 10, P2 20,
// P3 = 10 + 10/3·0.8 = 12.67, P = (10 + 12.67)·0.4 = 9.07,
// X_P = (20 + 12.67)/22.67·0.8/3 = 0.384, the stored YouatsuX.
TEST(FotChapter, UpliftSectionMatchesTheHandGoldenAndTheCheck) {
  test::TempFolder work;
  test::SaverScope saver;
  auto d = ToeWall({"揚圧"});
  d->nWater = 2;
  d->SetWatFH(0, 1.0);
  d->SetWatBH(0, 2.0);
  SetReaction(*d, 0, 0.2, 1.3, 14, 6);
  ASSERT_TRUE(CalcFotStress(*d, 0));
  EXPECT_NEAR(d->pFotRes(0)->YouatsuX, 0.8 * 98 / (3 * 68), 1e-12);
  // No case ticked: the sections before the cases alone.
  const std::string out =
      test::Markup([&](PrnFile& f) { PrnFot(f, *d, test::WithCases(*d, work.path(), {})); });
  const std::string head = Utf8ToCp932("<PROTECT><PRE>\r\n\r\n<H2>揚圧力</H2>");
  const size_t a = out.find(head);
  ASSERT_NE(a, std::string::npos);
  const std::string close = "</PRE></PROTECT>\r\n";
  const size_t b = out.find(close, a) + close.size();
  test::ExpectSameMarkup(out.substr(a, b - a), MemberGolden("fot_uplift.prn"));
  // No case ticked: the first half and the summary table only.
  EXPECT_EQ(Cp932ToUtf8(out).find("<H2>地盤反力</H2>"), std::string::npos);
  EXPECT_NE(Cp932ToUtf8(out).find("つま先版の応力度一覧"), std::string::npos);
}

// Over water (none, buoyancy, uplift), front soil and states: every figure
// the chapter names was saved, under the names of its kind.
TEST(FotChapter, EveryReferencedFigureExists) {
  struct Row {
    const char* name;
    int32_t nWater;
    double soil, wf, wb;
    bool quake;
    std::vector<const char*> figures;
  };
  const Row rows[] = {
      {.name = "dry, no soil",
       .nWater = 0,
       .soil = 0,
       .wf = 0,
       .wb = 0,
       .quake = false,
       .figures = {"底版面積.svg"}},
      {.name = "buoyancy and submerged soil, both states",
       .nWater = 1,
       .soil = 1.5,
       .wf = 1.0,
       .wb = 1.0,
       .quake = true,
       .figures = {"底版面積.svg", "底版浮力0.svg", "底版浮力1.svg", "底版前面土0000.svg",
                   "底版前面土0001.svg", "底版前面土0100.svg", "底版前面土0101.svg"}},
      {.name = "uplift, soil partly under water",
       .nWater = 2,
       .soil = 1.5,
       .wf = 1.0,
       .wb = 2.0,
       .quake = false,
       .figures = {"底版面積.svg", "底版前面土0000.svg", "底版前面土0001.svg"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempFolder work;
    test::SaverScope saver;
    auto d = ToeWall({"常時", "地震"});
    d->nWater = r.nWater;
    d->bQuake = r.quake ? -1 : 0;
    d->pCase(1)->nQuake = r.quake ? 1 : 0;
    d->pCase(1)->Doat = r.quake ? 1 : 0;
    for (int s = 0; s < 2; ++s) {
      d->SetSoilFH(s, r.soil);
      d->SetWatFH(s, r.wf);
      d->SetWatBH(s, r.wb);
    }
    for (int i = 0; i < 2; ++i) {
      SetReaction(*d, i, 0.2, 1.3, 14, 6);
      ASSERT_TRUE(CalcFotStress(*d, i));
    }
    const std::string out = test::Markup([&](PrnFile& f) {
      PrnFot(f, *d, test::WithCases(*d, work.path(), {0, 1}));
    });
    const std::vector<std::string> paths = test::ImagePaths(out);
    ASSERT_EQ(paths.size(), r.figures.size());
    for (size_t k = 0; k < paths.size(); ++k) {
      EXPECT_TRUE(std::filesystem::exists(paths[k])) << paths[k];
      EXPECT_EQ(std::filesystem::path(paths[k]).filename().string(), r.figures[k]);
    }
    const std::string text = Cp932ToUtf8(out);
    EXPECT_EQ(text.find("<H2>揚圧力</H2>") != std::string::npos, r.nWater == 2);
    // Every block opened is closed; the state headings come in state, then
    // kind order, each later entry in a block of its own.
    int open = 0, close = 0;
    std::vector<std::string> h3;
    const std::vector<std::string> lines = test::Lines(out);
    for (size_t k = 0; k < lines.size(); ++k) {
      open += lines[k] == "<PROTECT><PRE>";
      close += lines[k] == "</PRE></PROTECT>";
      if (lines[k].rfind("<H3>", 0) == 0 && lines[k].find("荷重ケース") == std::string::npos) {
        h3.push_back(lines[k]);
        const bool firstOfSection =
            lines[k - 1].rfind("<H2>", 0) == 0 || (k >= 2 && lines[k - 2].rfind("<H2>", 0) == 0);
        if (!firstOfSection) {
          EXPECT_EQ(lines[k - 2], "<PROTECT><PRE>") << lines[k];
        }
      }
    }
    EXPECT_EQ(open, close);
    if (r.nWater == 1) {
      const std::vector<std::string> want = {"<H3>常時水位</H3>", "<H3>地震時水位</H3>",
                                             "<H3>常時　</h3>",   "<H3>常時　(浮力)</h3>",
                                             "<H3>地震時　</h3>", "<H3>地震時　(浮力)</h3>"};
      EXPECT_EQ(h3, want);
    }
    // Every item heading once, above the first case only.
    for (const char* h : {"<H2>地盤反力</H2>", "<H2>断面力の集計</H2>", "<H2>応力度計算</H2>"}) {
      const size_t p = text.find(h);
      ASSERT_NE(p, std::string::npos) << h;
      EXPECT_EQ(text.find(h, p + 1), std::string::npos) << h;
    }
  }
}

// Road earthworks, B 3, e 0.3 (B' 2.4), ΣV 120, ΣH 30; key 0.5 from the toe,
// 0.4 wide, 0.6 high; φ 30, φB 20, c 10: b1 0.5, b2 0.4, b3 1.5, v = 25, 20,
// 75; Hk = 95·tan20 + 25·tan30 + 5 = 54.01; HT = 30·(5 + 20·tan20 +
// 25(tan30 − tan20))/54.01 = 9.78; M = 9.78·0.3 = 2.94. Four D16 (794.4 mm²)
// at d = 300 mm, σsa 180: required x 21.6 mm, As 55.7 mm²; neutral axis
// 73.5 mm, σc 0.29, σs 13.41, τ 0.03.
std::unique_ptr<CDocument> RoadKey() {
  auto d = ToeWall({"自重"});
  d->Sisin = 2;
  d->Tokki = 1;
  d->SijiFai = 30;
  d->Faib = 20;
  d->SijiC = 10;
  d->TokX = 0.5;
  d->TokB = 0.4;
  d->TokL = 0.6;
  d->TokKab = 100;
  d->TokDia = 16;
  d->TokPich = 250;
  d->TokHon = 4;
  d->Sgmca = 8;
  d->Sgmsa = 180;
  d->Taua = 0.36;
  d->nJyudo = 0;
  d->ChkSlide = 0;
  auto r = d->AntRes(0, 0);
  r->Breadth = 3;
  r->E = 0.3;
  r->SgmV = 120;
  r->SgmH = 30;
  return d;
}

std::string Tokki(const CDocument& d) {
  return test::Markup([&](PrnFile& f) { PrnTokki(f, d, test::EveryCase(d, "")); });
}

// The chapter up to its summary table (the table's own tests are elsewhere).
std::string BeforeList(const std::string& out) {
  return out.substr(0, out.rfind(Utf8ToCp932("<RP>\r\n")));
}

TEST(TokChapter, RoadKeyMatchesTheHandGolden) {
  auto d = RoadKey();
  ASSERT_TRUE(CalcTokStress(*d, 0));
  test::ExpectSameMarkup(BeforeList(Tokki(*d)), MemberGolden("tok_road.prn"));
}

// With the sliding check on, the key takes the values the check stored; a
// document without it prints the same force from the values worked out the
// same way.
TEST(TokChapter, SlidingCheckOffPrintsTheSameKeyForce) {
  auto off = RoadKey();
  ASSERT_TRUE(CalcTokStress(*off, 0));
  auto on = RoadKey();
  on->ChkSlide = 1;
  auto r = on->AntRes(0, 0);
  r->KeyedBase.v1 = 25;
  r->KeyedBase.v2 = 20;
  r->KeyedBase.v3 = 75;
  r->KeyedBase.b1 = 0.5;
  r->Hu = 54.010929;
  ASSERT_TRUE(CalcTokStress(*on, 0));
  EXPECT_EQ(Tokki(*on), Tokki(*off));
  // Under another guideline the factor is Hu/ΣH of the same values.
  off->Sisin = 0;
  on->Sisin = 0;
  SetReaction(*off, 0, 0.3, 1.2, 60, 20);
  SetReaction(*on, 0, 0.3, 1.2, 60, 20);
  KeySlideValues v;
  ASSERT_TRUE(KeySlide(*on, 0, *on->AntRes(0, 0), v));
  r->KeyedBase = v.base;
  r->Hu = v.Hu;
  ASSERT_TRUE(CalcTokStress(*off, 0));
  ASSERT_TRUE(CalcTokStress(*on, 0));
  EXPECT_EQ(Tokki(*on), Tokki(*off));
}

// General method: q1 60 at the toe, q3 = 60 − 40/3·0.5 = 53.33 at the key,
// q2 20 at the heel; Hu = (20 + 53.33)/2·2.5·tan20 + (53.33 + 60)/2·0.5·tan30
// + 0.5·10 = 33.36 + 16.36 + 5 = 54.72, Fs = 54.72/30 = 1.824. Without bars
// the section has no neutral axis: its stresses say so, no check passes, and
// the list fails the key for its steel.
TEST(TokChapter, GeneralKeyWithoutSteelSaysItsStressesAreNotCalculated) {
  auto d = RoadKey();
  d->Sisin = 0;
  d->TokHon = 0;
  SetReaction(*d, 0, 0.3, 1.2, 60, 20);
  d->AntRes(0, 0)->SgmH = 30;
  ASSERT_TRUE(CalcTokStress(*d, 0));
  // HT = {(60 + 53.33)/2·0.5·(tan30 − tan20) + 36.665·2.5·tan20 + 5}/Fs
  //    = (6.0456 + 33.3624 + 5)/1.824 = 44.408/1.824 = 24.35; Fs prints three
  //    decimals, as 44.408/1.82 = 24.40 would not give the 24.35 printed.
  // M = 24.35·0.3 = 7.30; required x 33.5 mm, As 140.5 mm² against none.
  test::ExpectSameMarkup(BeforeList(Tokki(*d)), MemberGolden("tok_general_no_steel.prn"));
  const std::vector<std::string> lines = test::Lines(Tokki(*d));
  auto has = [&](const std::string& s) {
    for (const std::string& l : lines) {
      if (l.find(s) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(
      has("　　　<math>=<box>{<left><box> 60.00+ 53.33<over>2</box>× 0.500×(tan30.00-"
          "tan20.00)</box></math>"));
  EXPECT_TRUE(
      has("<box>+<box> 20.00+ 53.33<over>2</box>× 2.500×tan20.00+10.00× 0.500<right>}"
          "</box>×<box>1<over>1.824</box></math>"));
  EXPECT_TRUE(has("使用鉄筋　D16-250.0   0.0本 (As=   0.0 (mm<sup>2</sup>))"));
  EXPECT_TRUE(has("使用鉄筋が入力されていないため、中立軸の位置及び応力度は計算していない。"));
  // The key's list fails it where its page does: under σs, marked with the
  // required 140.5 mm² against none in use and why.
  EXPECT_TRUE(has("<TD SROW= 4, SCOL=5>→ OUT ※1</TD>"));
  EXPECT_TRUE(
      has("※1：必要鉄筋量 140.5 (mm<sup>2</sup>) ＞ A<sub>s</sub>=0.0 (mm<sup>2</sup>)、"
          "使用鉄筋が入力されていないため、中立軸の位置及び応力度は計算していない。"));
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("→&sp;OK"), std::string::npos) << l;
    EXPECT_EQ(l.find("σ_c_="), std::string::npos) << l;
  }
}

// Where the key takes no force, or none could be formed, the run keeps why
// and both parts of the page say it, with no section checked after it. The
// road key above with its loads lifting it (ΣV −10), its resultant beyond
// the base (e 1.6 > B/2 1.5), a base without resistance (φ = φB = c = 0:
// Hk 0), and φ 0 below φB 40 with no cohesion: H_T = 30 · (25 (0 −
// tan40) + 20 tan40) / (95 tan40) = 30 · −5 / 95 = −1.58 kN/m.
TEST(TokChapter, SaysWhyTheKeyTookNoForce) {
  struct Case {
    const char* name;
    void (*change)(CDocument&);
    KeyForceOutcome outcome;
    const char* why;
  } cases[] = {
      {"lifted", [](CDocument& d) { d.AntRes(0, 0)->SgmV = -10; }, KeyForceOutcome::kLifted,
       "鉛直力の合計 ΣV が 0 以下で擁壁が浮き上がるため、"},
      {"outside the base", [](CDocument& d) { d.AntRes(0, 0)->E = 1.6; },
       KeyForceOutcome::kOutsideBase, "合力の作用位置が基礎外となるため、"},
      {"no resistance",
       [](CDocument& d) {
         d.SijiFai = d.Faib = 0;
         d.SijiC = 0;
       },
       KeyForceOutcome::kNoResistance, "底面の抵抗力が 0 のため、"},
      {"share not positive",
       [](CDocument& d) {
         d.SijiFai = 0;
         d.Faib = 40;
         d.SijiC = 0;
       },
       KeyForceOutcome::kShareNotPositive,
       "H<sub>T</sub>=-1.58 (kN/m)≦0なので、突起に水平力は作用せず、"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = RoadKey();
    c.change(*d);
    CalcTokStress(*d, 0);
    EXPECT_EQ(d->pTokRes(0)->outcome, c.outcome);
    const std::string text = Cp932ToUtf8(Tokki(*d));
    const bool none = c.outcome == KeyForceOutcome::kShareNotPositive;
    EXPECT_NE(text.find(std::string(c.why) +
                        (none ? "検討を省略する。" : "突起に作用する荷重は計算していない。")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string(c.why) +
                        (none ? "応力度の照査を省略する。" : "応力度は計算していない。")),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("必要鉄筋量は、"), std::string::npos);
  }
}

// The bars as chosen: a diameter or a spacing not given prints the blank
// mark in its place, never glued to the other as "D-1------"; a diameter no
// bar has (D17, of no steel to the check) is none.
TEST(TokChapter, PrintsTheBarsAsChosen) {
  const struct {
    int16_t dia;
    double pitch;
    const char* line;
  } rows[] = {
      {16, 250, "使用鉄筋　D16-250.0   4.0本"},   {16, kNullDouble, "使用鉄筋　D16 -----   4.0本"},
      {-1, 250, "使用鉄筋　----- 250.0   4.0本"}, {-1, kNullDouble, "使用鉄筋　-----   4.0本"},
      {17, 250, "使用鉄筋　----- 250.0   4.0本"}, {3, kNullDouble, "使用鉄筋　-----   4.0本"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line);
    auto d = RoadKey();
    d->TokDia = r.dia;
    d->TokPich = r.pitch;
    ASSERT_TRUE(CalcTokStress(*d, 0));
    EXPECT_NE(Cp932ToUtf8(Tokki(*d)).find(r.line), std::string::npos);
  }
}

// The cover the check took is printed above the effective depth it gives:
// the key is 400 mm wide, so d = 400 - 60 = 340 mm for an entered 60 mm, and
// d = 400 - 100 = 300 mm for a cover left blank, which the check takes as
// 100 mm.
TEST(TokChapter, PrintsTheCoverTheCheckTook) {
  const struct {
    const char* name;
    double cover;
    const char* coverLine;
    const char* depthLine;
  } rows[] = {
      {"entered", 60, "か ぶ り　　=  60.0 (mm)", "有 効 高　d =  340 (mm)"},
      {"left blank", kNullDouble, "か ぶ り　　= 100.0 (mm)", "有 効 高　d =  300 (mm)"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto d = RoadKey();
    d->TokKab = r.cover;
    ASSERT_TRUE(CalcTokStress(*d, 0));
    const std::vector<std::string> lines = test::Lines(Tokki(*d));
    const auto cover = std::find(lines.begin(), lines.end(), r.coverLine);
    ASSERT_NE(cover, lines.end());
    ASSERT_NE(cover + 1, lines.end());
    EXPECT_EQ(*(cover + 1), r.depthLine);
    EXPECT_EQ(d->TokKab, r.cover);  // the document keeps what was entered
  }
}

// The key's stress lines, with the three decimals of the key's list for σc
// and τ: a stress on its allowable reads "=" (it passes), one above it by
// 0.004 shows it (0.364 > 0.360, which two decimals would print 0.36 on
// 0.36).
TEST(TokChapter, StressMarksAreTheVerdictsRelation) {
  auto d = RoadKey();
  ASSERT_TRUE(CalcTokStress(*d, 0));
  std::shared_ptr<CTokRes> t = d->pTokRes(0);
  ASSERT_NE(t, nullptr);
  t->Sgmc = t->Sgmca;
  t->Tauc = t->Taua + 0.004;
  const std::string text = Cp932ToUtf8(Tokki(*d));
  EXPECT_NE(text.find(FormatPattern(t->Sgmca, "0.000") + " (N/mm^2^)&sp;=&sp;σ_ca_="),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(FormatPattern(t->Tauc, "0.000") +
                      " (N/mm^2^)&sp;&gt;&sp;τ_ca_= " + FormatPattern(t->Taua, "0.000")),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace norva
