// Force-summary tables: hand goldens of each form, and on the sample designs
// the rows adding up to the stored sums and the line-of-thrust items giving
// the stored resultant.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/ep_common.h"
#include "calc/run/calc_antei.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "fuzz/document_pipeline.h"
#include "report/driver/prn_file.h"
#include "report/printed_audit.h"
#include "report/report_test_support.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/stability_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

std::unique_ptr<CDocument> Plain(int32_t wallType, int16_t nCase, const char* name) {
  auto doc = std::make_unique<CDocument>();
  doc->SetWallType(wallType);
  doc->Sisin = 2;
  doc->bQuake = 0;
  doc->nWater = 0;
  doc->nTentou = 0;
  doc->SetnCase(nCase);
  for (int i = 0; i < nCase; ++i) doc->pCase(i)->CaseName = name;
  return doc;
}

void Body(CAntRes& r, int j, double V, double H, double x, double y) {
  r.SetKutaiV(j, V);
  r.SetKutaiH(j, H);
  r.SetKutaiXc(j, x);
  r.SetKutaiYc(j, y);
}

void Sums(CAntRes& r, double V, double H, double Mr, double Mo, double B) {
  r.SgmV = V;
  r.SgmH = H;
  r.SgmMr = r.SgmVX = Mr;
  r.SgmMo = r.SgmHY = Mo;
  r.Breadth = B;
  r.D = (Mr - Mo) / V;
  r.E = B / 2 - r.D;
}

std::string Series(const CDocument& doc, int16_t part, std::initializer_list<int32_t> cases) {
  return test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    for (int32_t i : cases) PrnForceSum(f, doc, i, part, flag);
  });
}

TEST(ForceSum, OnePolygonAndEarthPressure) {
  auto doc = Plain(1, 1, "自重+載荷重");
  CAntRes& r = *doc->AntRes(0, 0);
  Body(r, 0, 100, 0, 1.2, 0);
  r.FaceThrust().Pa = 31.6;
  r.FaceThrust().Pav = 10;
  r.FaceThrust().Pah = 30;
  r.FaceThrust().Pax = 2.0;
  r.FaceThrust().Pay = 1.0;
  Sums(r, 110, 30, 140, 30, 2.4);
  test::ExpectSameMarkup(Series(*doc, 0, {0}),
                         test::StabilityGolden("forcesum_one_polygon.prn", ""));
}

// A wall nearly lifted by its water: ΣV 0.00496 kN/m prints 0.00 in the
// table, so the resultant's line prints ΣV and the moments with the decimals
// that give d from the page: d = (58.3056639487 - 299.4194089853) /
// 0.0049590107 = -48621.34 m; with two ΣV prints 0.00; with three, by hand,
// (58.306 - 299.419) / 0.005 = -48222.6, within 1 % (486.2) of d. A ΣV too
// thin for any of them, under a d beyond the report's numbers, says so and
// shows the value the calculation took.
TEST(ForceSum, AResultantOverAVerticalSumThatPrintsZeroReproducesFromThePage) {
  struct Row {
    const char* name;
    double V;
    bool shown;  // the operands print
  };
  for (const Row& x : {Row{"sliver", 0.0049590107, true}, Row{"too thin", 1e-13, false}}) {
    SCOPED_TRACE(x.name);
    auto doc = Plain(1, 1, "seismic");
    CAntRes& r = *doc->AntRes(0, 0);
    Body(r, 0, x.V, 0, 0.3, 0);
    Sums(r, x.V, 139.41, 58.3056639487, 299.4194089853, 0.6);
    const std::string text = Cp932ToUtf8(Series(*doc, 0, {0}));
    const size_t at = text.find("<math>d=");
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at, text.find('\n', at) - at);
    if (!x.shown) {
      EXPECT_NE(line.find("表の値では示せないため、計算値を示す"), std::string::npos) << line;
      continue;
    }
    double mr = 0, mo = 0, v = 0, d = 0;
    const size_t box = line.rfind("=<box>");
    ASSERT_NE(box, std::string::npos) << line;
    ASSERT_EQ(
        std::sscanf(line.c_str() + box, "=<box>%lf - %lf<over>%lf</box>=%lf", &mr, &mo, &v, &d), 4)
        << line;
    EXPECT_NEAR(d, -48621.340, 0.0005) << line;
    EXPECT_EQ(mr, 58.306) << line;
    EXPECT_EQ(mo, 299.419) << line;
    EXPECT_EQ(v, 0.005) << line;
    EXPECT_NEAR((mr - mo) / v, d, 0.01 * 48621.34) << line;
  }
}

// A random gravity wall whose seismic case leaves ΣV 0.0159 kN/m: two
// decimals print it 0.02, and (-10.55 - 219.91) / 0.02 = -11523 is 21 % off
// the d of -14522.019 m. The sums print with the decimals that give d from
// the page, (-10.549 - 219.909) / 0.016 = -14403.6 (0.8 % off); e = 1.110/2
// - (-14522.019) = 14522.574, the negative d in brackets, as in the normal
// case, 0.555 - (-3.724) = 4.279.
TEST(ForceSum, ASmallVerticalSumPrintsTheDigitsThatGiveD) {
  CDocument d;
  ASSERT_TRUE(
      DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) +
                              "/tests/fixtures/designs/resultant_over_small_sigma_v_w00021.nrv"));
  const std::string text = Cp932ToUtf8(pipeline::RunDocument(d, test::ShippedFolder()).markup);
  auto has = [&](const std::string& l) { return text.find(l) != std::string::npos; };
  EXPECT_TRUE(has("=<box>-10.549 - 219.909<over> 0.016</box>=-14522.019 (m)</math>"));
  EXPECT_TRUE(has("<box> 1.110<over>2</box>-(-14522.019)=14522.574 (m)</math>"));
  EXPECT_TRUE(has("<box> 1.110<over>2</box>-(-3.724)= 4.279 (m)</math>"));
  EXPECT_NEAR((-10.549 - 219.909) / 0.016, -14522.019, 0.01 * 14522.019);
  EXPECT_NEAR(1.110 / 2 + 14522.019, 14522.574, 1e-9);
  for (const std::string& line : test::Lines(Utf8ToCp932(text)))
    EXPECT_FALSE(printed_audit::DoubleMinus(printed_audit::PlainLine(line))) << line;
}

TEST(ForceSum, NegativeOverturningSumReadsAsAnAddition) {
  auto doc = Plain(1, 1, "自重+載荷重");
  CAntRes& r = *doc->AntRes(0, 0);
  Body(r, 0, 100, 0, 1.2, 0);
  r.Pwf = 20;
  r.Pwfy = 1.0;
  Sums(r, 100, -20, 120, -20, 2.4);
  test::ExpectSameMarkup(Series(*doc, 0, {0}), test::StabilityGolden("forcesum_negative.prn", ""));
}

TEST(ForceSum, BlockWallByLineOfThrustGetsBothSeries) {
  auto doc = Plain(0, 2, "地震");
  doc->pCase(1)->CaseName = "地震2";
  doc->Sisin = 4;
  doc->bQuake = -1;
  doc->nTentou = 3;
  for (int i = 0; i < 2; ++i) {
    doc->pCase(i)->nQuake = 1;
    CAntRes& r = *doc->AntRes(0, i);
    Body(r, 0, 50, 5, 0.8, 1.5);
    Body(r, 1, 20, 2, 0.6, 0.25);
    r.Ep.chosen = EpChoiceOf(*doc, 0);  // as the run stores it: the thrust taken horizontal
    r.FaceThrust().Pa = r.FaceThrust().Pah = 12;
    r.FaceThrust().Pav = 0;
    r.FaceThrust().Pax = 1.7;
    r.FaceThrust().Pay = 1.0;
    Sums(r, 70, 19, 52, 20, 1.2);
  }
  CAntRes& r = *doc->AntRes(0, 0);
  auto item = [&r](int k, double V, double X, double H, double Y) {
    r.SetnSForce(k, 1);
    r.SetSForceV(k, V);
    r.SetSForceX(k, X);
    r.SetSForceMr(k, X * V);
    r.SetSForceH(k, H);
    r.SetSForceY(k, Y);
    r.SetSForceMo(k, Y * H);
  };
  item(0, 50, 0.8, 5, 1.5);
  item(4, 0, 0, 12, 1.0);
  // The uplift as the calculation stores it: -6 upward at 0.5, its moment
  // -3 with the resisting ones, as in the general table.
  item(7, -6, 0.5, 0, 0);
  // The check's sums of those items: V = 50 − 6 = 44, H = 5 + 12 = 17,
  // Mr = 40 − 3 = 37, Mo = 7.5 + 12 = 19.5, d = (37 − 19.5)/44 = 0.398.
  r.ThrustLine.stored = true;
  r.ThrustLine.V = 44;
  r.ThrustLine.Hsum = 17;
  r.ThrustLine.Mr = 37;
  r.ThrustLine.Mo = 19.5;
  r.ThrustLine.d = 17.5 / 44;

  const std::string bytes = test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    PrnForceSumSiryokusen(f, *doc, 0, 0, flag);
    flag = 0;
    PrnForceSum(f, *doc, 0, 0, flag);
    PrnForceSum(f, *doc, 1, 0, flag);
  });
  test::ExpectSameMarkup(bytes, test::StabilityGolden("forcesum_block_thrust.prn", ""));
}

TEST(ForceSum, LowerWallOfAMixedWallCarriesTheUpperWall) {
  auto doc = Plain(3, 1, "自重+載荷重");
  doc->GrwB1 = 0.3;
  doc->GrwB2 = 1.0;
  doc->GrwB3 = 0.4;
  doc->MxwH2 = 1.5;
  doc->MxwH3 = 0;
  doc->MxwH1 = 2.0;
  doc->BlkN = 0.3;
  doc->BlkT = 0.35;
  doc->BlkDeltT2 = 0.1;
  // The upper wall: its body 40 at x 1.1, its earth pressure Pa 10 by its
  // components Pav 3 at x 1.4 and Pah 8 at y 2.2.
  CAntRes& u = *doc->AntRes(0, 0);
  Body(u, 0, 40, 0, 1.1, 0);
  u.FaceThrust().Pav = 3;
  u.FaceThrust().Pax = 1.4;
  u.FaceThrust().Pay = 2.2;
  u.SgmV = 40;
  u.SgmH = 10;
  u.FaceThrust().Pa = 10;
  u.FaceThrust().Pah = 8;
  CAntRes& r = *doc->AntRes(1, 0);
  Body(r, 0, 60, 0, 1.1, 0);
  r.FaceThrust().Pa = 15;
  r.FaceThrust().Pav = 4;
  r.FaceThrust().Pah = 14;
  r.FaceThrust().Pax = 1.8;
  r.FaceThrust().Pay = 0.6;
  // Each force of the upper wall at its own point: V = 40 + 3 = 43 with
  // V·x = 40 × 1.1 + 3 × 1.4 = 48.2 (x = 48.2 / 43 = 1.121), H = 8 with
  // H·y = 8 × 2.2 = 17.6 (y = 2.2). Mr = 48.2 + 66 + 7.2 = 121.4, Mo = 17.6
  // + 14 × 0.6 = 26.0; d = 95.4 / 107 = 0.892.
  Sums(r, 107, 22, 48.2 + 66 + 7.2, 17.6 + 8.4, 1.8);
  test::ExpectSameMarkup(Series(*doc, 1, {0}),
                         test::StabilityGolden("forcesum_mixed_lower.prn", ""));
}

// Mixed sample: the upper wall's row of the lower wall's table is derived
// force by force. Its body above the joint, P2 (0.4, 1.5), P5 (1.2, 3.5), P9
// (1.781, 3.5), P10 (1.0429, 1.3571): A = 1.3226, W_U = 1.3226 × 23.00 =
// 30.42 at its centroid x = 1.098 (V·x 33.39); its earth pressure P_A 11.69
// by its components P_AV = 11.69 × sin(−19.01° + 20.00°) = 0.20 at x =
// 0.343 + 0.946 = 1.289 (0.26) and P_AH 11.69 at y = 1.357 + 0.714 = 2.071
// (24.22). So V = 30.62 with V·x 33.65 (x = 1.099) and H = 11.69 with H·y
// 24.22 (y = 2.071).
TEST(ForceSum, UpperWallLoadOnTheLowerWallIsDerived) {
  test::RecordingSink sink;
  auto doc = test::Sample("mixed");
  CalcAntei(*doc, CaseScope::kFull, 0);
  const std::string text = Cp932ToUtf8(Series(*doc, 1, {0}));
  for (const char* line : {
           "x = x<sub>0</sub>＋X<sub>P</sub> = 0.343＋0.946 = 1.289 (m)",
           "y = y<sub>0</sub>＋Y<sub>P</sub> = 1.357＋0.714 = 2.071 (m)",
           "x = ΣV･x／ΣV =  33.65／ 30.62 = 1.099 (m)",
           "y = ΣH･y／ΣH =  24.22／ 11.69 = 2.071 (m)",
           "<TD SROW= 2, SCOL=0, HALIGN=LEFT> 上部擁壁</TD>\r\n<TD SROW= 2, SCOL=1>  30.62</TD>\r\n"
           "<TD SROW= 2, SCOL=2>  11.69</TD>\r\n<TD SROW= 2, SCOL=3> 1.099</TD>\r\n"
           "<TD SROW= 2, SCOL=4> 2.071</TD>\r\n<TD SROW= 2, SCOL=5>  33.65</TD>\r\n"
           "<TD SROW= 2, SCOL=6>  24.22</TD>",
       }) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
}

TEST(ForceSum, LargeBlockGuidelineWithEveryRow) {
  auto doc = Plain(1, 1, "地震");
  doc->Sisin = 3;
  doc->bQuake = -1;
  doc->nWater = 2;
  doc->pCase(0)->nQuake = 1;
  doc->pCase(0)->Doat = 1;  // seismic earth pressure, so the seismic levels
  doc->pCase(0)->nWater = 1;
  CAntRes& r = *doc->AntRes(0, 0);
  Body(r, 0, 100, 10, 1.0, 1.2);
  r.FuryokuV = -20;
  r.FuryokuH = -2;
  r.FuryokuXc = 1.0;
  r.FuryokuYc = 0.5;
  r.SetZensaiV(0, 5);
  r.SetZensaiH(0, 0.5);
  r.SetZensaiXc(0, 0.2);
  r.SetZensaiYc(0, 0.3);
  r.FaceThrust().Pa = 31;
  r.FaceThrust().Pav = 8;
  r.FaceThrust().Pah = 30;
  r.FaceThrust().Pax = 2.0;
  r.FaceThrust().Pay = 1.0;
  r.Pwf = 6;
  r.Pwfy = 0.4;
  r.Pwb = 5;
  r.Pwby = 0.5;
  r.YouatsuV = 12;
  r.YouatsuXc = 1.2;
  r.HorzLoadSgmV = 2;
  r.HorzLoadSgmH = 4;
  r.HorzLoadSgmVX = 3;
  r.HorzLoadSgmHY = 10;
  r.SetNiniCnt(1);
  r.NiniSgmV = 1;
  r.NiniSgmH = 1;
  r.NiniSgmVX = 0.5;
  r.NiniSgmHY = 2;
  r.SgmV = 84;
  r.SgmH = 42.5;
  r.SgmMr = 58.95;
  r.SgmMo = 26.1;
  r.SgmVX = 86.1;
  r.SgmHY = 53.25;
  r.Breadth = 2.0;
  r.D = (86.1 - 53.25) / 84;
  r.E = 1.0 - r.D;
  test::ExpectSameMarkup(Series(*doc, 0, {0}),
                         test::StabilityGolden("forcesum_large_block.prn", ""));
}

TEST(ForceSum, UnflaggedItemsGiveAnEmptyTableAndDZero) {
  auto doc = Plain(0, 1, "自重");
  doc->nTentou = 3;
  // A check that found nothing above its base stored zero sums.
  doc->AntRes(0, 0)->ThrustLine.stored = true;
  const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
    int16_t flag = 0;
    PrnForceSumSiryokusen(f, *doc, 0, 0, flag);
  }));
  EXPECT_NE(text.find("<TABLE ROW= 3, COL=7>"), std::string::npos);
  EXPECT_NE(text.find("<box> 0.00 -  0.00<over> 0.00</box>= 0.000 (m)"), std::string::npos);
}

TEST(ForceSum, SumsNotComputedPrintWhyAndNoTable) {
  auto doc = Plain(1, 1, "自重");
  CAntRes& r = *doc->AntRes(0, 0);
  Body(r, 0, 100, 0, 1.2, 0);
  r.SgmV = r.SgmH = r.SgmMr = r.SgmMo = r.SgmVX = r.SgmHY = kNullBox;
  r.D = r.E = kNullBox;
  r.Breadth = 2.4;
  r.Ep.reason = kEpReasonNoWedge;
  const std::string text = Cp932ToUtf8(Series(*doc, 0, {0}));
  // The case says why in one line: no table of dashes, no resultant to
  // place, no formula of dashes.
  EXPECT_NE(text.find("土圧が求まらないため、作用力は集計していない。"), std::string::npos);
  EXPECT_EQ(text.find("<TABLE"), std::string::npos);
  EXPECT_EQ(text.find("-----"), std::string::npos);
  EXPECT_EQ(text.find("<math>d="), std::string::npos);
  EXPECT_EQ(text.find("<math>e="), std::string::npos);
  EXPECT_EQ(text.find("e+"), std::string::npos);
}

// ---- Agreement with the calculation on the sample designs -------------------

struct Variant {
  const char* sample;
  const char* name;
  void (*setUp)(CDocument&);
};

void AsIs(CDocument&) {}
void LargeBlock(CDocument& d) { d.Sisin = 3; }
void Uplift(CDocument& d) {
  d.nWater = 2;
  d.SetWatFH(0, 0.6);
  d.SetWatBH(0, 1.4);
  for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
}
void Buoyancy(CDocument& d) {
  d.nWater = 1;
  d.SetWatFH(0, 0.6);
  d.SetWatBH(0, 1.4);
  d.SetSoilFH(0, 0.9);
  for (int i = 0; i < d.nCase(); ++i) {
    d.pCase(i)->nWater = 1;
    d.pCase(i)->nSoilF = 1;
  }
}
void Thrust(CDocument& d) { d.nTentou = 3; }
void ThrustLineUplift(CDocument& d) {
  Thrust(d);
  Uplift(d);
}
void WithLoads(CDocument& d) {
  d.SetnNiniCount(2);
  auto a = d.pNini(0);
  a->LoadName = "鉛直荷重";
  a->nType = 0;
  a->nTarget = 1;
  a->X1 = 0.6;
  a->Y1 = 1.0;
  a->P1 = 12;
  auto b = d.pNini(1);
  b->LoadName = "水平荷重";
  b->nType = 3;
  b->nTarget = 1;
  b->Y1 = 0.4;
  b->Y2 = 1.2;
  b->P1 = 3;
  b->P2 = 5;
  d.nWind = 0;
  d.WindPos = 0.5;
  d.WindHight = 1.0;
  d.WindLoad = 2.0;
  for (int i = 0; i < d.nCase(); ++i) {
    d.pCase(i)->SetnNiniCount(2);
    d.pCase(i)->SetnNini(0, 1);
    d.pCase(i)->SetnNini(1, 1);
    d.pCase(i)->nWind = 1;
  }
}
void LargeBlockLoads(CDocument& d) {
  LargeBlock(d);
  WithLoads(d);
  Buoyancy(d);
}

void LargeBlockUplift(CDocument& d) {
  LargeBlock(d);
  WithLoads(d);
  Uplift(d);
}

const Variant kVariants[] = {
    {"block_masonry", "as is", AsIs},
    {"block_masonry", "line of thrust", Thrust},
    {"block_masonry", "line of thrust, uplift", ThrustLineUplift},
    {"block_masonry", "large block", LargeBlockLoads},
    {"gravity", "as is", AsIs},
    {"gravity", "large block", LargeBlock},
    {"gravity", "uplift", Uplift},
    {"gravity", "buoyancy and front soil", Buoyancy},
    {"gravity", "other and wind loads", WithLoads},
    {"gravity", "large block with loads and water", LargeBlockLoads},
    {"leaning", "as is", AsIs},
    {"leaning", "uplift", Uplift},
    {"leaning", "large block", LargeBlockLoads},
    {"mixed", "as is", AsIs},
    {"mixed", "buoyancy and front soil", Buoyancy},
    {"mixed", "other and wind loads", WithLoads},
    {"mixed", "large block", LargeBlockLoads},
    {"block_masonry", "uplift", Uplift},
    {"block_masonry", "buoyancy and front soil", Buoyancy},
    {"block_masonry", "other and wind loads", WithLoads},
    {"leaning", "buoyancy and front soil", Buoyancy},
    {"leaning", "other and wind loads", WithLoads},
    {"mixed", "uplift", Uplift},
    {"mixed", "large block with uplift", LargeBlockUplift},
    {"gravity", "large block with uplift", LargeBlockUplift},
};

// The rows of the general table add up to the stored sums, and its V·x and
// H·y columns to SgmVX and SgmHY.
TEST(ForceSumAgreement, RowsAddUpToTheStoredSums) {
  test::RecordingSink sink;
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(std::string(v.sample) + ", " + v.name);
    auto doc = test::Sample(v.sample);
    v.setUp(*doc);
    CalcAntei(*doc, CaseScope::kFull, 0);
    const int16_t part = doc->WallType() == 3 ? 1 : 0;
    for (int32_t i = 0; i < doc->nCase(); ++i) {
      const CAntRes& r = *doc->AntRes(part, i);
      ASSERT_FALSE(IsNullValue(r.SgmV)) << "case " << i << " not computed";
      double V = 0, H = 0, Mr = 0, Mo = 0, Vx = 0, Hy = 0;
      for (const ForceSumRow& row : PrnForceSumRows(*doc, part, i)) {
        V += row.V.value_or(0);
        H += row.H.value_or(0);
        Mr += row.Mr.value_or(0);
        Mo += row.Mo.value_or(0);
        Vx += row.Vx.value_or(0);
        Hy += row.Hy.value_or(0);
      }
      const double tol = 1e-9 * (1 + std::fabs(r.SgmMr) + std::fabs(r.SgmMo));
      EXPECT_NEAR(V, r.SgmV, tol) << "case " << i;
      EXPECT_NEAR(H, r.SgmH, tol) << "case " << i;
      EXPECT_NEAR(Mr, r.SgmMr, tol) << "case " << i;
      EXPECT_NEAR(Mo, r.SgmMo, tol) << "case " << i;
      EXPECT_NEAR(Vx, r.SgmVX, tol) << "case " << i;
      EXPECT_NEAR(Hy, r.SgmHY, tol) << "case " << i;
      // The printed resultant: d = (ΣMr − ΣMo)/ΣV, or (ΣVX − ΣHY)/ΣV.
      EXPECT_NEAR((r.SgmVX - r.SgmHY) / r.SgmV, r.D, 1e-9) << "case " << i;
    }
  }
}

}  // namespace
}  // namespace norva
