// The earth-pressure section against goldens written by hand from its
// templates, with every number worked out by hand from the formulas (see
// the comments at each fixture).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "document/ant_res.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "report/earth_pressure/earth_pressure_test_support.h"
#include "report/earth_pressure/prn_coulomb.h"
#include "report/earth_pressure/prn_doatsu.h"
#include "report/earth_pressure/prn_kusabi.h"
#include "report/earth_pressure/prn_kusabi_sections.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr double kPerDeg = 0.017453292519943278;

class EpGoldens : public ::testing::Test {
 protected:
  void SetUp() override { SetPictureSaver(saver_); }
  void TearDown() override { SetPictureSaver(nullptr); }

  void Expect(const std::function<void(PrnFile&)>& write, const std::string& golden) {
    test::ExpectSameMarkup(test::Markup(write), test::EpGolden(golden, work_.path()));
  }

  // Three trials, written as a trial file in the work folder:
  //   ω (deg)  l1    l2    W1     W2      PA
  //   40       2.5   1.25  45.5   12.25   20.1234
  //   45 (π/4) 2.3   1.1   40.0   10.0    21.5
  //   50       2.1   0.9   35.75  8.125   20.0
  // sums l: 3.750 3.400 3.000, W: 57.75 50.00 43.875 (43.88).
  std::shared_ptr<CKusabiRes> Wedge(const std::string& name = "trials.dat") {
    const double rows[3][6] = {{40 * kPerDeg, 2.5, 1.25, 45.5, 12.25, 20.1234},
                               {M_PI / 4, 2.3, 1.1, 40.0, 10.0, 21.5},
                               {50 * kPerDeg, 2.1, 0.9, 35.75, 8.125, 20.0}};
    std::vector<std::shared_ptr<CKusabiRes>> trials;
    for (const auto& r : rows) {
      auto t = std::make_shared<CKusabiRes>();
      t->fOmega = r[0];
      t->SetfL(0, r[1]);
      t->SetfL(1, r[2]);
      t->SetfWQ(0, r[3]);
      t->SetfWQ(1, r[4]);
      t->fPa = r[5];
      trials.push_back(t);
    }
    const std::string path = work_.path() + "/" + name;
    EXPECT_TRUE(WriteKusabiFile(path, trials, 3));
    auto w = std::make_shared<CKusabiRes>();
    w->TempFile = path;
    return w;
  }

  std::shared_ptr<RecordingPictureSaver> saver_ = std::make_shared<RecordingPictureSaver>();
  test::TempFolder work_;
};

// ---- Surcharge tables --------------------------------------------------------

TEST_F(EpGoldens, SurchargeTablesOfTheCoulombFormula) {
  CDocument doc;
  doc.SetWallType(1);
  doc.Doatsu = 0;
  doc.bQuake = 0;
  doc.SetnCase(3);
  const char* names[] = {"常時", "無載荷", "積雪"};
  for (int i = 0; i < 3; ++i) doc.pCase(i)->CaseName = names[i];
  doc.nAutoMobile = 0;
  doc.AutoPos = 1.5;
  doc.AutoLoad = 10;
  doc.nSnow = 0;
  doc.SnowPos = 0.25;
  doc.SnowLoad = 7.5;
  doc.pCase(0)->nAutoMobil = 1;
  doc.pCase(0)->nSnow = 1;
  doc.pCase(2)->nSnow = 1;
  // Case 2 has none: no table; the heading stands once, before case 1's.
  Expect(
      [&](PrnFile& f) {
        bool heading = false;
        for (int i = 0; i < 3; ++i) PrnJyousai(f, doc, i, heading);
      },
      "jyousai_coulomb.prn");
}

TEST_F(EpGoldens, SurchargeTableOfTheTrialWedgeForAMixedWall) {
  CDocument doc;
  doc.SetWallType(3);
  doc.Doatsu = 1;
  doc.bQuake = -1;
  doc.nWater = 0;
  doc.SetnCase(1);
  doc.pCase(0)->CaseName = "地震";
  doc.pCase(0)->nQuake = 1;
  doc.nAutoMobile = doc.nTakuchi = doc.nGunsyu = doc.nSnow = 0;
  doc.AutoPos = 0.5, doc.AutoWidth = 3, doc.AutoLoad = 10;
  doc.TakuchiPos = 1, doc.TakuchiWidth = 5, doc.TakuchiLoad = 12.5;
  doc.GunsyuPos = 0, doc.GunsyuWidth = 1.5, doc.GunsyuLoad = 5;
  // An intensity wider than its mask is written whole.
  doc.SnowPos = 0.125, doc.SnowLoad = 1234.5;
  auto k = doc.pCase(0);
  k->nAutoMobil = k->nTakuchi = k->nGunsyu = k->nSnow = 1;
  Expect(
      [&](PrnFile& f) {
        bool heading = false;
        PrnJyousai(f, doc, 0, heading);
      },
      "jyousai_wedge_mixed.prn");
}

// ---- Coulomb method ---------------------------------------------------------

TEST_F(EpGoldens, CoulombMethodOfAGravityWall) {
  CDocument doc;
  doc.SetWallType(1);
  doc.bQuake = 0;
  doc.UragomeType = 0;
  Expect([&](PrnFile& f) { PrnDoatsuCoulomb(f, doc, work_.path()); }, "coulomb_method_gravity.prn");
  EXPECT_EQ(test::ReadBytes(work_.path() + "/COULOMB.svg"),
            test::ReadBytes(test::ShippedFolder() + "/resource/JYU_COULOMB.svg"));
  EXPECT_EQ(test::ReadBytes(work_.path() + "/QD.svg"),
            test::ReadBytes(test::ShippedFolder() + "/resource/JYU_QD.svg"));
  EXPECT_FALSE(std::filesystem::exists(work_.path() + "/QW.svg"));
}

TEST_F(EpGoldens, CoulombMethodOfASeismicMixedWallWithATrapezoid) {
  CDocument doc;
  doc.SetWallType(3);
  doc.bQuake = -1;
  doc.UragomeType = 2;
  // An older copy is replaced.
  std::ofstream(work_.path() + "/QW.svg") << "old";
  Expect([&](PrnFile& f) { PrnDoatsuCoulomb(f, doc, work_.path()); },
         "coulomb_method_mixed_seismic_trapezoid.prn");
  EXPECT_EQ(test::ReadBytes(work_.path() + "/QW.svg"),
            test::ReadBytes(test::ShippedFolder() + "/resource/KONGOU_QW.svg"));
}

TEST_F(EpGoldens, MissingShippedFigureStopsTheReportNamingIt) {
  CDocument doc;
  doc.SetWallType(1);
  test::TempFolder program;
  try {
    test::Markup([&](PrnFile& f) { PrnDoatsuCoulomb(f, doc, work_.path()); }, program.path());
    ADD_FAILURE() << "no error";
  } catch (const ReportError& e) {
    EXPECT_NE(std::string(e.what()).find("JYU_COULOMB.svg"), std::string::npos) << e.what();
  }
}

// ---- Coulomb load cases -------------------------------------------------------

// The gravity sample: H = 3.0, back face 0.8 m back over its height, so
// α = atan(0.8/3) = 14.9314°, heel at x = 1.8; φ 30°, δ 20°, γ 19, γ' 10,
// horizontal backfill (i = 0), normal case.
//   A  = √(sin 30°·sin 50° / cos 34.9314° / cos 14.9314°) = 0.695355
//   KA = cos²(15.0686°) / (cos² 14.9314°·cos 34.9314°·(1 + A)²) = 0.423832
std::unique_ptr<CDocument> GravityCase() {
  auto doc = test::EpSample("gravity");
  doc->Doatsu = 0;
  doc->UragomeType = 0;
  doc->pCase(0)->CaseName = "自重+載荷重";
  doc->pCase(0)->nAutoMobil = 0;
  doc->nGunsyu = doc->nTakuchi = doc->nSnow = 1;
  return doc;
}

// With the face the calculation took: the gravity sample's back face, from
// its foot (1.8, 0) up H = 3.0 at α = atan(0.8/3), normal state (δ 20°), hw
// of it under water; deltaKa the δ the coefficient took.
void Store(CDocument& doc, int i, double Ka, double Pa, double Pav, double Pah, double Pax,
           double Pay, double hw = 0, double deltaKa = 20) {
  CAntRes& r = *doc.AntRes(0, i);
  r.Ep.Ka = Ka, r.FaceThrust().Pa = Pa, r.FaceThrust().Pav = Pav, r.FaceThrust().Pah = Pah,
  r.FaceThrust().Pax = Pax, r.FaceThrust().Pay = Pay;
  EpRecord& e = r.Ep;
  e.formed = true;
  e.H = 3.0, e.x0 = 1.8, e.y0 = 0, e.hw = hw, e.alphaRad = std::atan(0.8 / 3);
  e.deltaDeg = 20, e.deltaKaDeg = deltaKa;
}

TEST_F(EpGoldens, CoulombCaseWithSurchargeConversionAndWater) {
  // Vehicle 10 kN/m² at X = 1.0: Iw(1/3) = 10/9 − (2/π)(10/9)·atan(1/3) − (2/π)/3
  //   = 0.671313, qd = 6.71313. Crowd 5 kN/m² at X = 3.0 = H: Iw(1) = 0.363380,
  //   left out (X ≥ H). Water 1.0 m behind the wall:
  //   P1 = 2.845236, P2 = 18.950841, P3 = 23.189158, PA1 = 21.796077,
  //   PA2 = 21.070000, PA = 42.866077, MP1 = 38.223618, MP2 = 10.181807,
  //   YP = 1.129225, XP = 1.8 − YP·tan α = 1.498873,
  //   PAV = PA·sin 34.9314° = 24.544923, PAH = 35.143240.
  // As printed, the diagram's numbers are one group: with P1, P2, P3 of two
  // decimals and PA1 21.80, M_P1 = (24.65/21.80·2/3 + 1)·21.80 = 38.233, 1.3
  // units off 38.22; with K_A, q_d and a pressure's decimal more and PA1,
  // PA2 of three: 0.42383·6.713 = 2.84517 (2.845), 2.845 + 0.42383·19·2 =
  // 18.95054 (18.951), 18.951 + 4.2383 = 23.1893 (23.189), ½·21.796·2 =
  // 21.796, ½·42.140·1 = 21.070, 21.796 + 21.070 = 42.866 (42.87),
  // M_P1 = (24.641/21.796·2/3 + 1)·21.796 = 38.2233 (38.22), M_P2 =
  // 61.091/42.140/3·21.070 = 10.1818 (10.18); YP (38.22 + 10.18)/42.87 =
  // 1.12900 keeps two. K_A prints alike in its own line, whose angles and A
  // take a decimal for it: A = √(sin 50°·sin 30°/(cos 34.931°·cos 14.931°))
  // = 0.695353 (0.69536), K_A = cos²15.069°/(cos²14.931°·cos 34.931°·
  // 1.69536²) = 0.423824 (0.42383); α of the components and X_P at least
  // as many: 42.87·sin 34.931° = 24.5469, 42.87·cos 34.931° = 35.1466,
  // 1.800 − 1.129·tan 14.931° = 1.49894.
  auto doc = GravityCase();
  doc->nWater = 1;
  doc->SetWatBH(0, 1.0);
  doc->pCase(0)->nWater = 1;
  doc->nAutoMobile = 0, doc->AutoPos = 1.0, doc->AutoLoad = 10;
  doc->nGunsyu = 0, doc->GunsyuPos = 3.0, doc->GunsyuLoad = 5;
  doc->pCase(0)->nAutoMobil = 1;
  doc->pCase(0)->nGunsyu = 1;
  Store(*doc, 0, 0.42383172508625483, 42.866077, 24.544923, 35.143240, 1.498873, 1.129225, 1.0);
  doc->AntRes(0, 0)->Ep.Qd = 6.713125595451023;  // 10·Iw(1/3), the vehicle alone
  Expect([&](PrnFile& f) { PrnDoatsuCoulombCase(f, *doc, 0, work_.path()); },
         "coulomb_case_surcharge_water.prn");
}

TEST_F(EpGoldens, CoulombCaseWithTheTrapezoidConversion) {
  // X = 0.8 + 1.5/2 = 1.55, Iw(1.55/3) = 0.553381, qw = 1.0·19·Iw = 10.514247;
  //   P1 = 4.456271, P2 = P3 = 28.614680, PA = PA1 = 49.606427,
  //   MP1 = 56.290834, YP = 1.134749, XP = 1.497400, PAV = 28.404417,
  //   PAH = 40.669235. No surcharge: no table.
  // As printed: ½·(4.46 + 28.61)·3 = 49.605 against PA1 49.606 (one unit),
  // M_P1 = 37.53/33.07·49.606 = 56.2961 (56.29); with PA1 49.61 it would be
  // 56.3007, 1.1 units off: PA1 takes a decimal, PA = 49.606 + 0.00 (49.61);
  // the rest keep theirs: 19.00·1.000·0.5534 = 10.5146 (10.51), 0.4238·10.51
  // = 4.4541 (4.46), 4.46 + 0.4238·19·3 = 28.6166 (28.61), 1.800 −
  // 1.135·tan 14.93° = 1.49737.
  auto doc = GravityCase();
  doc->nWater = 0;
  doc->pCase(0)->CaseName = "自重";
  doc->UragomeType = 2;
  doc->UraX1 = 0.8, doc->UraX2 = 1.5, doc->UraH0 = 1.0;
  Store(*doc, 0, 0.42383172508625483, 49.606427, 28.404417, 40.669235, 1.497400, 1.134749);
  doc->AntRes(0, 0)->Ep.Qw = 10.514247085568766;  // 1.0·19·Iw(1.55/3)
  doc->AntRes(0, 0)->Ep.UraXw = 1.55;
  Expect([&](PrnFile& f) { PrnDoatsuCoulombCase(f, *doc, 0, work_.path()); },
         "coulomb_case_trapezoid.prn");
}

// ---- Trial tables ---------------------------------------------------------------

TEST_F(EpGoldens, TrialTablesOfFourAndSixColumns) {
  CDocument doc;
  auto w = Wedge();
  Expect([&](PrnFile& f) { PrnKusabiTable(f, doc, w.get(), "ω<SUB>A</SUB>|ｌ|Ｗ|Ｐ<SUB>A</SUB>"); },
         "kusabi_table_4.prn");
  Expect(
      [&](PrnFile& f) {
        PrnKusabiTable(f, doc, w.get(),
                       "ω<SUB>A</SUB>|ｌ|ｌ'|Ｗ<sub>1</sub>|Ｗ<sub>2</sub>|Ｐ<SUB>A</SUB>");
      },
      "kusabi_table_6.prn");
}

// The line that takes a cut-face wedge's largest force on the last plane
// whose blocks stand names the face that would pull beyond it, its force
// there and which planes lie beyond; a user's fixed angle is no search's
// edge, and a wedge at no edge gets the chapter's own line.
TEST(CutFaceTopLine, TheStandingEdgeNamesItsFaceAndTheSideBeyond) {
  using Face = KusabiStandingEdge::Face;
  struct Row {
    const char* name;
    KusabiStandingEdge edge;
    int16_t fixed;
    std::string line;
  } rows[] = {
      {"slip plane, flatter planes pull",
       {Face::kSlipPlane, 0.0004, false},
       0,
       "切土面に達するすべり面の土圧は、土塊が成り立つ範囲の端である ω=30.500°（N<sub>1</sub> = "
       "0.000 kN/m、これより小さい ω では N<sub>1</sub> が負）で最も大きくなり、"},
      {"cut face, steeper planes pull",
       {Face::kCutFace, 0.0126, true},
       0,
       "切土面に達するすべり面の土圧は、土塊が成り立つ範囲の端である ω=30.500°（N<sub>2</sub> = "
       "0.013 kN/m、これより大きい ω では N<sub>2</sub> が負）で最も大きくなり、"},
      {"between the blocks",
       {Face::kBetweenBlocks, 0, true},
       0,
       "切土面に達するすべり面の土圧は、土塊が成り立つ範囲の端である ω=30.500°（E = 0.000 "
       "kN/m、これより大きい ω では E が負）で最も大きくなり、"},
      {"the user's angle", {Face::kSlipPlane, 0, false}, -1, ""},
      {"no edge", {}, 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CKusabiRes k;
    k.fDist = 0.5;
    k.fOmega = 30.5 * kPerDeg;
    k.fMaxOmg = 45;
    k.SetfL(1, 2.0);
    k.bChgOmg = r.fixed;
    k.standingEdge = r.edge;
    bool said = false;
    const std::string markup =
        test::Markup([&](PrnFile& f) { said = PrnCutFaceTopLine(f, k, ""); });
    EXPECT_EQ(said, !r.line.empty());
    EXPECT_EQ(Cp932ToUtf8(markup), r.line.empty() ? "" : r.line + "\r\n");
  }
}

TEST_F(EpGoldens, NoTrialFileNoTableAndNoPicture) {
  CDocument doc;
  CKusabiRes none;
  none.TempFile = work_.path() + "/missing.dat";
  EXPECT_EQ(test::Markup([&](PrnFile& f) { PrnKusabiTable(f, doc, &none, "a|b|c|d"); }), "");
  EXPECT_EQ(test::Markup([&](PrnFile& f) { PrnKusabiTable(f, doc, nullptr, "a|b|c|d"); }), "");
  EXPECT_EQ(PrnKusabiGraph(doc, none, work_.path() + "/g.svg"), 0);
  auto w = Wedge();
  EXPECT_EQ(PrnKusabiGraph(doc, *w, ""), 0);
  EXPECT_TRUE(saver_->saved.empty());
  EXPECT_EQ(PrnKusabiGraph(doc, *w, work_.path() + "/AntKusabiRes0000.svg"), 1);
  ASSERT_EQ(saver_->saved.size(), 1u);
  EXPECT_EQ(saver_->saved[0].path, work_.path() + "/AntKusabiRes0000.svg");
  EXPECT_DOUBLE_EQ(saver_->saved[0].widthTwips, 7087.5);
  EXPECT_DOUBLE_EQ(saver_->saved[0].heightTwips, 3543.75);
  EXPECT_EQ(PrnKusabiGraphPath("/w", "AntKusabiRes", "00", 12), "/w/AntKusabiRes0012.svg");
}

// ---- Embankment wedge -----------------------------------------------------------

TEST_F(EpGoldens, EmbankmentCaseSeismicWithAFixedSlipAngle) {
  // Block wall, α = −atan 0.3 = −16.6992°, δ 15°, θ = atan 0.15 = 8.5308°,
  // PA 21.5 at the fixed ω = 45°; stored PAV = 21.5·sin(−1.6992°) = −0.637541,
  // PAH = 21.490545; YP = 1.2 (H = 3.6), XP = 0.8 − 1.2·tan α = 1.16 (B 0.8).
  CDocument doc;
  doc.SetWallType(0);
  doc.nTentou = 0;
  doc.Gamb = 18, doc.Gambd = 9;
  doc.bQuake = -1;
  doc.nWater = 0;
  doc.SetnCase(2);
  doc.pCase(1)->CaseName = "地震";
  doc.pCase(1)->nQuake = 1;
  doc.pCase(1)->Doat = 1;
  auto K = Wedge();
  K->fAlpha = -std::atan(0.3);
  K->fFai = 30 * kPerDeg;
  K->fDelta = 15 * kPerDeg;
  K->fKh = std::atan(0.15);
  K->seismicCoefficient = 0.15;
  K->fWlvl = 0.5;
  K->fC = 5;
  K->fOmega = M_PI / 4;
  K->fPa = 21.5;
  K->bChgOmg = -1;
  CAntRes& r = *doc.AntRes(0, 1);
  r.SetKusabi(0, K);
  r.FaceThrust().Pa = 21.5, r.FaceThrust().Pav = -0.6375407745856991,
  r.FaceThrust().Pah = 21.490545403984996;
  r.FaceThrust().Pax = 1.16, r.FaceThrust().Pay = 1.2;
  r.Ep.formed = true;
  r.Ep.H = 3.6, r.Ep.x0 = 0.8;  // the face the point is a third up
  Expect([&](PrnFile& f) { PrnDoatsuKusabiMoriCase(f, doc, 1, work_.path()); },
         "kusabi_mori_case_seismic_fixed.prn");
}

// ---- Large-block guideline ------------------------------------------------------

// Block wall (1:0.3) against natural ground 1:0.5 (ε = 63.4349°); the d = 0
// wedge K1 at ε: W = 60 + 5.5, l = 3.2 + 0.45, PA0 = 25.75; the embankment
// wedge K0: the three trials, ωA = 50°, PA1 = 21.5. YP = 1.2, XP = 1.16 (B 0.8).
std::unique_ptr<CDocument> LargeBlock(double kiriD, std::shared_ptr<CKusabiRes> K0) {
  auto doc = std::make_unique<CDocument>();
  doc->SetWallType(0);
  doc->Sisin = 3, doc->BackType = 1, doc->Doatsu = 1;
  doc->bQuake = -1;
  doc->nWater = 0;
  doc->KiriD = kiriD, doc->KiriN = 0.5, doc->BlkN = 0.3;
  doc->SetKh(1, 0.15);
  doc->Fai = 30, doc->Gamb = 18, doc->Gambd = 9;
  doc->SetC(0, 2);
  doc->SetC(1, 3);
  doc->SetnCase(2);
  doc->pCase(0)->CaseName = "常時";
  doc->pCase(1)->CaseName = "地震";
  doc->pCase(1)->nQuake = 1;
  doc->pCase(1)->Doat = 1;
  for (int i = 0; i < 2; ++i) {
    auto K1 = std::make_shared<CKusabiRes>();
    K1->fKh = i == 0 ? 0 : std::atan(0.15);
    K1->fOmega = M_PI / 2 - std::atan(0.5);
    K1->fFai = 30 * kPerDeg;
    K1->fC = i == 0 ? 2 : 3;
    K1->fAlpha = -std::atan(0.3);
    K1->fDelta = (i == 0 ? 20 : 15) * kPerDeg;
    K1->SetfWQ(0, 60);
    K1->SetfWQ(1, 5.5);
    K1->SetfL(0, 3.2);
    K1->SetfL(1, 0.45);
    K1->fPa = 25.75;
    K0->fAlpha = -std::atan(0.3);
    K0->fOmega = 50 * kPerDeg;
    K0->fPa = 21.5;
    CAntRes& r = *doc->AntRes(0, i);
    r.SetKusabi(0, K0);
    r.SetKusabi(1, K1);
    r.FaceThrust().Pax = 1.16, r.FaceThrust().Pay = 1.2;
    // The face H = 3.6 from its foot at B = 0.8; d there is KiriD (the back
    // meets the base at the heel the cut face is entered from).
    EpRecord& e = r.Ep;
    // The run's choice for the block wall: the blend, its components kept.
    e.chosen = EpChoice{.mechanism = EpMechanism::kWedgeLargeBlock, .horizontal = false};
    e.formed = true;
    e.H = 3.6, e.x0 = 0.8, e.dist = kiriD;
    // The embankment wedge's reach beyond the heel: without one (d1 = 0)
    // the case would set out both wedges wherever the ground lies.
    e.D1 = 1.5;
    e.state = static_cast<int16_t>(i);
    e.kh = i == 0 ? 0 : 0.15;
    e.thetaRad = std::atan(e.kh);
  }
  return doc;
}

TEST_F(EpGoldens, LargeBlockCaseAtTheHeel) {
  // d = 0 short of d1: PA = PA0 = 25.75; PAV = 25.75·sin 3.3008° = 1.482613,
  // PAH = 25.707282. The negative α after "-" in the denominator prints as
  // "+16.70". The record's PA0 is not what its own numbers give: (65.5·sin
  // 33.4349° − 2·3.65·cos 30°)/cos 30.1341° = (36.0898 − 6.3220)/0.86485 =
  // 34.42, so the line says it cannot show 25.75 from them.
  auto doc = LargeBlock(0, Wedge());
  CAntRes& r = *doc->AntRes(0, 0);
  r.FaceThrust().Pa = 25.75, r.FaceThrust().Pav = 1.4826127889480423,
  r.FaceThrust().Pah = 25.70728222348772;
  Expect([&](PrnFile& f) { PrnDoatsuKusabiOogataCase(f, *doc, 0, work_.path()); },
         "oogata_case_heel.prn");
  EXPECT_TRUE(saver_->saved.empty());
}

TEST_F(EpGoldens, LargeBlockCaseApartSeismic) {
  // d = 0.6, d1 = 1.5: √(1 − 0.36) = 0.8, PA = 0.8·(21.5 − 25.75) + 25.75 = 22.35;
  // PAV = 22.35·sin(−1.6992°) = −0.662746, PAH = 22.340172. The seismic case
  // prints kH, θ and the cohesion c(1) = 3. PA0's line says it cannot show
  // 25.75: (60·sec 8.5308°·sin 41.9657° − 3·3.2·cos 30°)/cos 35.1341° = 39.44.
  auto doc = LargeBlock(0.6, Wedge());
  CAntRes& r = *doc->AntRes(0, 1);
  r.FaceThrust().Pa = 22.35, r.FaceThrust().Pav = -0.6627458749762966,
  r.FaceThrust().Pah = 22.34017161763092, r.Ep.D1 = 1.5;
  r.Ep.blended = true;  // as the run records it: d < d1, the wedge at the heel formed
  Expect([&](PrnFile& f) { PrnDoatsuKusabiOogataCase(f, *doc, 1, work_.path()); },
         "oogata_case_apart.prn");
  ASSERT_EQ(saver_->saved.size(), 1u);
}

// A footing puts the face's foot, where d is taken, 0.274 m in front of the
// heel, where ｄ 0.300 is: the case says how d = 0.574 comes from ｄ before
// the blend takes it (√(1 − ((0.574 − 1.5)/1.5)²) = 0.786935).
TEST_F(EpGoldens, LargeBlockOnAFootingSaysHowDComesFromTheDistanceEntered) {
  auto doc = LargeBlock(0.3, Wedge());
  CAntRes& r = *doc->AntRes(0, 1);
  r.Ep.dist = 0.574;
  r.GoverningThrust().Pa = 0.786935 * (21.5 - 25.75) + 25.75, r.Ep.D1 = 1.5;
  r.Ep.blended = true;
  const std::vector<std::string> lines = test::Lines(
      test::Markup([&](PrnFile& f) { PrnDoatsuKusabiOogataCase(f, *doc, 1, work_.path()); }));
  const auto at = [&lines](const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) - lines.begin();
  };
  const auto said = at("土圧作用面の下端は擁壁かかとの 0.274 m 前にあり、");
  const auto how = at("地山までの距離 d は、切土面迄の距離 ｄ にこれを加えて、");
  const auto worked = at("　　d = 0.300＋0.274 = 0.574 (m)");
  const auto blend =
      at("　  <math>=<sqrt>1-{(0.574-1.500)/1.500}^2^</sqrt>×(21.50-25.75)+25.75</math>");
  ASSERT_LT(blend, static_cast<std::ptrdiff_t>(lines.size()));
  EXPECT_EQ(how, said + 1);
  EXPECT_LT(how, worked);
  EXPECT_LT(worked, blend);
  // Without a footing d is ｄ, and nothing is said.
  r.Ep.dist = 0.3;
  for (const std::string& l : test::Lines(
           test::Markup([&](PrnFile& f) { PrnDoatsuKusabiOogataCase(f, *doc, 1, work_.path()); })))
    EXPECT_EQ(l.find("土圧作用面の下端は"), std::string::npos) << l;
}

TEST_F(EpGoldens, LargeBlockInputAngleIsTheOneTheWedgeUsed) {
  // A block whose face (1:0.5, 26.57°) is not parallel to the back face the
  // wedge acts on (1:0.3, 16.70°): the listed α is the one in the formulas
  // below it, -16.70, not the face's -26.57.
  for (const double kiriD : {0.0, 0.6}) {
    SCOPED_TRACE(kiriD);
    auto doc = LargeBlock(kiriD, Wedge());
    doc->BlkN = 0.5;
    CAntRes& r = *doc->AntRes(0, 0);
    r.FaceThrust().Pa = 25.75, r.Ep.D1 = 1.5;
    r.Ep.blended = true;  // d < d1: the run blended
    const std::vector<std::string> lines = test::Lines(
        test::Markup([&](PrnFile& f) { PrnDoatsuKusabiOogataCase(f, *doc, 0, work_.path()); }));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "　　　　　　壁面傾斜角　　　　　　α<sub> </sub> = -16.70 (度)"),
              lines.end());
  }
}

TEST_F(EpGoldens, LargeBlockUnderTheLineOfThrustPrintsThePressureHorizontal) {
  // The line of thrust takes the whole P_A horizontal (P_AV 0, P_AH = P_A =
  // 25.75): the lines say so, in the method and in the case, and print no
  // P_A·sin(α+δ) whose operands would give another value.
  auto doc = LargeBlock(0, Wedge());
  doc->nTentou = 3;
  for (int i = 0; i < 2; ++i) doc->AntRes(0, i)->Ep.chosen = EpChoiceOf(*doc, 0);
  CAntRes& r = *doc->AntRes(0, 0);
  r.FaceThrust().Pa = 25.75, r.FaceThrust().Pav = 0, r.FaceThrust().Pah = 25.75, r.Ep.D1 = 0;
  for (const bool method : {true, false}) {
    SCOPED_TRACE(method ? "method" : "case");
    const std::vector<std::string> lines = test::Lines(test::Markup([&](PrnFile& f) {
      if (method)
        PrnDoatsuKusabiOogata(f, *doc, work_.path());
      else
        PrnDoatsuKusabiOogataCase(f, *doc, 0, work_.path());
    }));
    auto has = [&lines](const std::string& l) {
      return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    for (const std::string& l : lines) EXPECT_EQ(l.find("sin(α"), std::string::npos) << l;
    if (method) {
      EXPECT_TRUE(has("　　<math>P_AV_&sp;=&sp;0.00</math>"));
      EXPECT_TRUE(has("　　　全土圧を水平方向に作用させるものとする。"));
    } else {
      EXPECT_TRUE(has("　　P<sub>AV</sub> = 0.00 (kN/m)"));
      EXPECT_TRUE(has("　　P<sub>AH</sub> = P<sub>A</sub> = 25.75 (kN/m)"));
    }
  }
}

TEST_F(EpGoldens, LargeBlockBeyondD1PrintsNoBlendNumbers) {
  // d 2.000 ≥ d1 1.500: the calculation takes PA1 = 21.50; the numbers of
  // the blend would not give it, nor would its formula: the rule is printed.
  auto doc = LargeBlock(2.0, Wedge());
  CAntRes& r = *doc->AntRes(0, 1);
  r.FaceThrust().Pa = 21.5, r.Ep.D1 = 1.5;
  const std::vector<std::string> lines = test::Lines(
      test::Markup([&](PrnFile& f) { PrnDoatsuKusabiOogataCase(f, *doc, 1, work_.path()); }));
  for (const std::string& l : lines) EXPECT_EQ(l.find("<math>=<sqrt>"), std::string::npos) << l;
  auto has = [&lines](const std::string& l) {
    return std::find(lines.begin(), lines.end(), l) != lines.end();
  };
  EXPECT_TRUE(
      has("　　d = 2.000 (m) ≧ d<sub>1</sub> = 1.500 (m) のため、地山の影響を無視でき、"
          "P<sub>A</sub> = P<sub>A1</sub> とする。"));
  EXPECT_TRUE(has("　　P<sub>A</sub> = 21.50 (kN/m)"));
  EXPECT_FALSE(has("　  <math>=21.50 (kN/m)</math>"));
  EXPECT_FALSE(has("　<math>P_A_=<sqrt>1-{(d-d_1_)/d_1_}^2^</sqrt>(P_A1_-P_A0_)+P_A0_</math>"));
}

// The natural-ground wedge at ε = 63.43° could not be formed: the case has
// no earth pressure. Its α and δ are the embankment wedge's (both wedges
// start from one record: −atan 0.3 = −16.70°, δ 15°), not an empty record's
// 0.00; P_A0 (P_A at the heel) is said to have no value, and no line sets out
// a formula or a blend with the empty record's zeros.
TEST_F(EpGoldens, LargeBlockWithoutTheNaturalGroundWedgeSaysSo) {
  for (const double kiriD : {0.0, 0.6}) {
    SCOPED_TRACE(kiriD);
    auto K0 = Wedge();
    K0->fDelta = 15 * kPerDeg;
    auto doc = LargeBlock(kiriD, K0);
    CAntRes& r = *doc->AntRes(0, 1);
    r.SetKusabi(1, nullptr);
    r.FaceThrust().Pa = r.FaceThrust().Pav = r.FaceThrust().Pah = kNullBox;
    r.Ep.formed = false;
    const std::vector<std::string> lines = test::Lines(
        test::Markup([&](PrnFile& f) { PrnDoatsuKusabiOogataCase(f, *doc, 1, work_.path()); }));
    auto has = [&lines](const std::string& l) {
      return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    EXPECT_TRUE(has("　　　　　　壁面傾斜角　　　　　　α<sub> </sub> = -16.70 (度)"));
    EXPECT_TRUE(has("　　　　　　壁面摩擦角　　　　　　δ<sub> </sub> =  15.00 (度)"));
    const std::string symbol = kiriD > 0 ? "P<sub>A0</sub>" : "P<sub>A</sub>";
    EXPECT_TRUE(has("　　地山の傾斜角 ε = 63.43° のすべり面では試行くさびが成立しないため、" +
                    symbol + " は求まらない。"));
    for (const std::string& l : lines) {
      EXPECT_EQ(l.find("sec( 0.00)"), std::string::npos) << l;
      EXPECT_EQ(l.find("<math>=<sqrt>"), std::string::npos) << l;
      EXPECT_EQ(l.find("sin( 0.00+ 0.00)"), std::string::npos) << l;
    }
    // Said once: no components or point of a pressure that was not found.
    for (const std::string& l : lines) {
      EXPECT_EQ(l.find("P<sub>AV</sub>"), std::string::npos) << l;
      EXPECT_EQ(l.find("Y_P_"), std::string::npos) << l;
    }
  }
}

}  // namespace
}  // namespace norva

namespace norva {
namespace {

TEST_F(EpGoldens, LargeBlockMethodAtTheHeelNamesTheShippedFigureInPlace) {
  auto doc = LargeBlock(0, Wedge());
  const std::string prog = test::ShippedFolder();
  test::ExpectSameMarkup(
      test::Markup([&](PrnFile& f) { PrnDoatsuKusabiOogata(f, *doc, work_.path()); }, prog),
      test::EpGolden("oogata_method_heel.prn", work_.path(), prog));
}

TEST_F(EpGoldens, LargeBlockMethodApartQuotesAPathWithABlank) {
  // An unquoted path would end at the blank; the renderer would find no file.
  // The wall type changed after the run: the section sets out what the run
  // did.
  auto doc = LargeBlock(0.6, Wedge());
  doc->SetWallType(3);
  const std::string prog = work_.path() + "/Norva program";
  test::ExpectSameMarkup(
      test::Markup([&](PrnFile& f) { PrnDoatsuKusabiOogata(f, *doc, work_.path()); }, prog),
      test::EpGolden("oogata_method_apart_mixed_blank.prn", work_.path(), prog));
}

// The gravity case on a backfill slope 1 : uraN (i = 90° − atan uraN), dry,
// with the coefficient ka stored as taken with the wall friction deltaKa.
std::unique_ptr<CDocument> SlopeCase(double uraN, double ka, double deltaKa) {
  auto doc = GravityCase();
  doc->UragomeType = 1;
  doc->UraN = uraN;
  doc->nWater = 0;
  Store(*doc, 0, ka, 0, 0, 0, 0, 0, 0, deltaKa);
  doc->AntRes(0, 0)->Ep.UraBetaDeg = 90 - std::atan(uraN) / kPerDeg;  // i, stored with Ka
  return doc;
}

// The lines from the first of want on are want.
void ExpectLinesFrom(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
  const auto at = std::find(lines.begin(), lines.end(), want[0]);
  ASSERT_NE(at, lines.end());
  ASSERT_GE(lines.end() - at, static_cast<std::ptrdiff_t>(want.size()));
  EXPECT_EQ(std::vector<std::string>(at, at + want.size()), want);
}

TEST_F(EpGoldens, SlopeSteeperThanPhiTakesPhiForDeltaAndSaysSo) {
  // i > φ = 30°: the coefficient takes δ = φ, and φ − i < 0 gives A = 0, so
  // it no longer grows with i (the section says so), whatever the slope:
  //   KA = cos²(15.0686°) / (cos² 14.9314°·cos 44.9314°) = 0.932413 / 0.660952
  //      = 1.410713.
  // The section prints i and φ with two decimals; where those print them
  // alike, the notes give both with as many as show i > φ.
  struct Row {
    const char* name;
    double uraN;
    const char* above;  // how the notes say i > φ
    const char* i;      // i in the formula of A
  };
  const Row rows[] = {
      // i = 90° − atan 1.5 = 33.69°
      {"1:1.5", 1.5, "i＞φ", "33.69"},
      // atan 1.732 = 60° − (1.7320508 − 1.732) / (1 + 3) rad = 59.999272°:
      // i = 30.000728°, "30.00" at two decimals, "30.001" against "30.000"
      // at three.
      {"1:1.732", 1.732, "i＞φ（i = 30.001°、φ = 30.000°）", "30.00"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const double a = std::atan(0.8 / 3);
    const double ka = std::pow(std::cos(30 * kPerDeg - a), 2) /
                      (std::pow(std::cos(a), 2) * std::cos(a + 30 * kPerDeg));
    EXPECT_NEAR(ka, 1.410713, 5e-7);
    auto doc = SlopeCase(r.uraN, ka, 30);
    const std::vector<std::string> lines = test::Lines(
        test::Markup([&](PrnFile& f) { PrnDoatsuCoulombCase(f, *doc, 0, work_.path()); }));
    const std::string above = r.above;
    const std::vector<std::string> want = {
        "　　  <math>=<box>cos^2^(30.00 - 14.93)<over>cos^2^14.93×cos(14.93+30.00)×(1+ "
        "0.0000)^2^</box>=1.4107</math>",
        "　　　　" + above + "のため、δ=φとする。",
        "",
        "　　　φ－i&lt;0のため、sin(φ－i)=0とする。",
        "",
        "　　　" + above +
            "のため、土圧係数は地表面の勾配 i によらず一定となり、勾配が急になっても大きく"
            "ならない。",
        "",
        "　　　　<math>A=<sqrt><box>sin(φ＋δ)sin(φ－i)<over>cos(α＋δ)cos(α－i)</box></sqrt></math>",
        "",
        "　　　　 "
        "<math>=<sqrt><box>sin(30.00+30.00)×0.0000<over>cos(14.93+30.00)×cos(14.93-" +
            std::string(r.i) + ")</box></sqrt>=0.0000</math>",
    };
    ExpectLinesFrom(lines, want);
  }
}

TEST_F(EpGoldens, SeismicSlopeAbovePhiLessThetaSaysTheCoefficientStopsFollowingIt) {
  // Seismic state, θ = atan 0.2 = 11.3099°, δ 15°, φ 30°: a slope with
  // φ − θ = 18.6901° < i ≤ φ gives φ − i − θ < 0, so A = 0 and
  //   KA = cos²(30° − 14.9314° − 11.3099°) / (cos θ·cos² 14.9314°·cos 41.2413°)
  //      = 0.995703 / (0.980581·0.933610·0.751939) = 1.446432
  // for every such slope; δ stays 15° (i is not above φ). The section says
  // so as it says it for i > φ.
  struct Row {
    const char* name;
    double uraN;
    const char* above;  // how the note says i > φ − θ
    const char* i;      // i in the formula of A
  };
  const Row rows[] = {
      // i = 90° − atan 2 = 26.57°
      {"1:2", 2.0, "i＞φ－θ", "26.57"},
      // i = 90° − atan 2.9555 = 18.6934°, "18.69" at two decimals as φ − θ
      // is: "18.693" against "18.690" at three.
      {"1:2.9555", 2.9555, "i＞φ－θ（i = 18.693°、φ－θ = 18.690°）", "18.69"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const double a = std::atan(0.8 / 3), th = std::atan(0.2);
    const double ka = std::pow(std::cos(30 * kPerDeg - a - th), 2) /
                      (std::cos(th) * std::pow(std::cos(a), 2) * std::cos(a + 15 * kPerDeg + th));
    EXPECT_NEAR(ka, 1.446432, 5e-7);
    auto doc = SlopeCase(r.uraN, ka, 15);
    CAntRes& res = *doc->AntRes(0, 0);
    res.Ep.state = 1;
    res.Ep.kh = 0.2;
    res.Ep.thetaRad = th;
    res.Ep.deltaDeg = 15;
    const std::vector<std::string> lines = test::Lines(
        test::Markup([&](PrnFile& f) { PrnDoatsuCoulombCase(f, *doc, 0, work_.path()); }));
    const std::vector<std::string> want = {
        "　　  <math>=<box>cos^2^(30.00 - 14.93-11.31)<over>cos11.31×cos^2^14.93×cos(14.93+15.00+"
        "11.31)×(1+ 0.0000)^2^</box>=1.4464</math>",
        "",
        "　　　　φ－i－θ&lt;0のため、sin(φ－i－θ)=0とする。",
        "",
        "　　　　" + std::string(r.above) +
            "のため、土圧係数は地表面の勾配 i によらず一定となり、勾配が急になっても大きく"
            "ならない。",
        "",
        "　　　　　<math>A=<sqrt><box>sin(φ＋δ)sin(φ－i－θ)<over>cos(α＋δ＋θ)cos(α－i)</box></"
        "sqrt></math>",
        "",
        "　　　　   "
        "<math>=<sqrt><box>sin(30.00+15.00)×0.0000<over>cos(14.93+15.00+11.31)×cos(14.93-" +
            std::string(r.i) + ")</box></sqrt>=0.0000</math>",
    };
    ExpectLinesFrom(lines, want);
  }
}

}  // namespace
}  // namespace norva

namespace norva {
namespace {

TEST_F(EpGoldens, CaseWithoutEarthPressurePrintsDashesNotNumbers) {
  // A case the run could not compute: its results are marked, the section
  // prints dashes where they stand and nothing that is not a number.
  auto coulomb = GravityCase();
  MarkNotComputable(*coulomb->AntRes(0, 0));
  auto wedge = LargeBlock(0.6, Wedge());
  MarkNotComputable(*wedge->AntRes(0, 1));
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
    PrnDoatsuCoulombCase(f, *coulomb, 0, work_.path());
    PrnDoatsuKusabiOogataCase(f, *wedge, 1, work_.path());
  }));
  EXPECT_NE(text.find("=-----&nbsp;(kN/m)"), std::string::npos) << text;
  EXPECT_NE(text.find("　  <math>=----- (kN/m)</math>"), std::string::npos) << text;
  for (const char* bad : {"nan", "inf", "e+3"}) EXPECT_EQ(text.find(bad), std::string::npos) << bad;
}

}  // namespace
}  // namespace norva
