// Overturning sections: the method of each check, every verdict of the
// per-case check against hand goldens, the line of thrust with its figure,
// and on the sample designs the substitution lines giving the stored Xh and
// Xd.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/earth_pressure/ep_common.h"
#include "calc/run/calc_antei.h"
#include "calc/run/line_of_thrust.h"
#include "document/ant_res.h"
#include "document/def_premium.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "drawing/figures/siryokusen_figure.h"
#include "report/driver/prn_file.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/prn_tentou.h"
#include "report/stability/stability_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr double kPi = 3.14159265358979;

class Tentou : public ::testing::Test {
 protected:
  std::string Method(const CDocument& doc, int16_t part) {
    return test::Markup([&](PrnFile& f) { PrnTentou(f, doc, work.path(), part); });
  }
  std::string Cases(const CDocument& doc, int16_t part) {
    return test::Markup([&](PrnFile& f) {
      for (int32_t i = 0; i < doc.nCase(); ++i) PrnTentouCase(f, doc, i, work.path(), part);
    });
  }
  test::TempFolder work{"norva_tentou"};
  test::SaverScope saver;
};

std::unique_ptr<CDocument> Plain(int32_t wallType, std::initializer_list<const char*> names) {
  auto doc = std::make_unique<CDocument>();
  doc->SetWallType(wallType);
  doc->Sisin = 2;
  doc->bQuake = 0;
  doc->nTentou = 0;
  doc->SetnCase(static_cast<int16_t>(names.size()));
  int i = 0;
  for (const char* n : names) {
    // Loads that press the wall onto the ground: a wall they lift is judged
    // by its lift alone.
    for (int part = 0; part < 2; ++part)
      if (auto r = doc->AntRes(part, i)) r->SgmV = 100;
    doc->pCase(i++)->CaseName = n;
  }
  return doc;
}

TEST_F(Tentou, MethodOfEachCheck) {
  struct Row {
    const char* name;
    int32_t wallType;
    int32_t nTentou;
    int32_t sisin;
    int16_t part;
    const char* golden;
  };
  const Row rows[] = {
      {"safety factor", 1, 1, 2, 0, "tentou_method_factor.prn"},
      {"distance: leaning wall, road earthworks", 2, 0, 2, 0, "tentou_method_distance.prn"},
      {"eccentricity", 1, 0, 2, 0, "tentou_method_eccentricity.prn"},
      {"code 2 is the eccentricity", 1, 2, 0, 0, "tentou_method_eccentricity.prn"},
      {"line of thrust, foundation concrete", 0, 3, 4, 0, "tentou_method_thrust.prn"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto doc = Plain(r.wallType, {});
    doc->nTentou = r.nTentou;
    doc->Sisin = r.sisin;
    doc->nBlkFound = 0;
    test::ExpectSameMarkup(Method(*doc, r.part), test::StabilityGolden(r.golden, work.path()));
  }
  // The upper wall of a mixed wall is checked by the line of thrust whatever
  // nTentou says; without foundation concrete the sentence ends plainly.
  auto mixed = Plain(3, {});
  mixed->nTentou = 1;
  mixed->nBlkFound = 1;
  test::ExpectSameMarkup(Method(*mixed, 0),
                         test::StabilityGolden("tentou_method_thrust_upper.prn", work.path()));
  EXPECT_EQ(test::ReadBytes(work.path() + "/siryokusen.svg"),
            test::ReadBytes(test::ShippedFolder() + "/resource/siryokusen.svg"));
}

TEST_F(Tentou, SafetyFactorEqualToItsAllowablePasses) {
  auto doc = Plain(1, {"常時", "常時2"});
  doc->nTentou = 1;
  auto set = [&](int i, double mr, double mo) {
    CAntRes& r = *doc->AntRes(0, i);
    r.SgmMr = mr;
    r.SgmMo = mo;
    r.Fm = mr / mo;
    r.Fma = 1.5;
  };
  set(0, 180, 120);  // 1.5 = 1.5
  set(1, 120, 100);  // 1.2 < 1.5
  test::ExpectSameMarkup(Cases(*doc, 0), test::StabilityGolden("tentou_factor.prn", ""));
}

// B = 2.4 m: L = B/2 - B/n = 1.2 (n 0), 1.2 - 0.4 = 0.8 (n 6), 1.2 - 0.48 =
// 0.72 (n 5), 1.2 - 1.2 = 0 (n 2, another wall's seismic standard); an n
// the calculation could not take leaves L without a value.
TEST_F(Tentou, DistanceOfTheResultantStatesItsLimit) {
  auto doc = Plain(2, {"常時", "地震", "特殊", "宅地の地震", "未入力"});
  const double divisors[] = {0, 6, 5, 2, kNullDouble}, d[] = {1.2, 0.7, 0.9, 0.371, 0.371};
  for (int i = 0; i < 5; ++i) {
    doc->pCase(i)->Ea = divisors[i];
    CAntRes& r = *doc->AntRes(0, i);
    r.Breadth = 2.4;
    r.Ea = divisors[i] == 0 ? 0 : i == 4 ? kNullBox : 2.4 / divisors[i];
    r.D = d[i];
  }
  const std::string markup = Cases(*doc, 0);
  test::ExpectSameMarkup(markup, test::StabilityGolden("tentou_distance.prn", ""));
  // Nothing but the value that has none prints as dashes: no B over them,
  // no minus before them.
  std::string text = Cp932ToUtf8(markup);
  EXPECT_EQ(text.find("B-----"), std::string::npos) << text;
  EXPECT_EQ(text.find("<over>-----"), std::string::npos) << text;
  for (size_t at = text.find("-----"); at != std::string::npos; at = text.find("-----"))
    text.replace(at, 5, "");
  EXPECT_EQ(text.find("--"), std::string::npos) << text;
}

// The leaning sample under road earthworks with a seismic case
// (leaning_road_seismic), given the guideline's n: 0 in the normal case, 6 in
// the seismic one. By hand from the section: B = 1.800 (toe to heel), L =
// 1.800/2 = 0.900 and 1.800/2 - 1.800/6 = 0.600. An own model of the wall
// (body 2.880 and 0.705 m2 of concrete at 23 kN/m3; the wedge behind the back
// face from 1.745 m at α = -15.26°, φ 30°, γ 19: q 10 and δ 20° in the normal
// case, kh 0.30 and δ 15° in the seismic one) gives d = (ΣMr - ΣMo)/ΣV =
// (130.39 - 35.34)/84.97 = 1.1186 and (124.72 - 94.20)/82.22 = 0.3712: OK,
// and short of L in the seismic case. A case held with residential land's
// seismic n 2 is printed as it is taken: L = 1.800/2 - 1.800/2 = 0.
TEST_F(Tentou, TheLeaningSampleUnderRoadEarthworks) {
  test::RecordingSink sink;
  auto doc = test::Sample("leaning_road_seismic");
  ASSERT_EQ(doc->nCase(), 2);
  doc->pCase(1)->Ea = 2;
  CalcAntei(*doc, CaseScope::kFull, 0);
  std::string text = Cp932ToUtf8(Cases(*doc, 0));
  EXPECT_NE(text.find("d= 0.371&sp;(m) ≧ L=<box>B<over>2</box>-<box>B<over>n</box>=<box> "
                      "1.800<over>2</box>-<box> 1.800<over> 2</box>= 0.000&sp;(m)　　→　OK</math>"),
            std::string::npos)
      << text;

  for (int32_t i = 0; i < 2; ++i)
    doc->pCase(i)->Ea = GetDefEa(doc->Wall(), doc->Guide(), *doc->pCase(i));
  ASSERT_EQ(doc->pCase(0)->Ea, 0);
  ASSERT_EQ(doc->pCase(1)->Ea, 6);
  CalcAntei(*doc, CaseScope::kFull, 0);
  text = Cp932ToUtf8(Cases(*doc, 0));
  EXPECT_NE(text.find("d= 1.119&sp;(m) ≧ L=<box>B<over>2</box>=<box> 1.800<over>2</box>= "
                      "0.900&sp;(m)　　→　OK</math>"),
            std::string::npos)
      << text;
  EXPECT_NE(
      text.find("d= 0.371&sp;(m) ＜ L=<box>B<over>2</box>-<box>B<over>n</box>=<box> "
                "1.800<over>2</box>-<box> 1.800<over> 6</box>= 0.600&sp;(m)　　→　OUT</math>"),
      std::string::npos)
      << text;
}

// A resultant off the base fails whatever the check's own numbers, and the
// line says why: w00387's leaning road wall, B = 0.390, d = 0.832 beyond the
// heel (L = 0.390/2 = 0.195 alone would pass it), printed against B; on the
// heel's edge (d = B, L = 0.195 - 0.065 = 0.130) it passes. A block wall's
// |e| = |0.6 - 1.5| = 0.9 beyond B/2 = 0.6 (its masonry face passes 0.9 >
// B/6); the factor of a leaning wall, Fm = 8.30 / 0.07 = 118.571 >= 1.50,
// with d beside B; the method says the rule where a case needs it.
TEST_F(Tentou, AResultantOffTheBaseFailsAndSaysWhy) {
  const std::string why = "　（合力の作用位置が基礎外）　　→　OUT</math>";
  auto leaning = Plain(2, {"常時", "縁"});
  const double n[] = {0, 6}, D[] = {0.832, 0.390};
  for (int i = 0; i < 2; ++i) {
    leaning->pCase(i)->Ea = n[i];
    CAntRes& r = *leaning->AntRes(0, i);
    r.Breadth = 0.390;
    r.Ea = n[i] == 0 ? 0 : 0.065;
    r.D = D[i];
    r.E = 0.195 - D[i];
  }
  std::string text = Cp932ToUtf8(Cases(*leaning, 0));
  EXPECT_NE(text.find("d= 0.832&sp;(m) ＞ B= 0.390&sp;(m)" + why), std::string::npos) << text;
  EXPECT_NE(text.find("d= 0.390&sp;(m) ≧ L=<box>B<over>2</box>-<box>B<over>n</box>=<box> "
                      "0.390<over>2</box>-<box> 0.390<over> 6</box>= 0.130&sp;(m)　　→　OK</math>"),
            std::string::npos)
      << text;
  std::string method = Cp932ToUtf8(Method(*leaning, 0));
  EXPECT_NE(method.find("かつ底面幅B以下であることを照査する。合力の作用位置が基礎外となる場合"
                        "（d＞B、d＜0）はOUTとする。"),
            std::string::npos)
      << method;

  auto block = Plain(0, {"背面側"});
  block->pCase(0)->Ea = 6;
  CAntRes& b = *block->AntRes(0, 0);
  b.Breadth = 1.2;
  b.Ea = 0.2;
  b.D = 1.5;
  b.E = -0.9;
  text = Cp932ToUtf8(Cases(*block, 0));
  EXPECT_NE(text.find("|e|= 0.900&sp;(m) ＞ <box>B<over>2</box>= 0.600&sp;(m)" + why),
            std::string::npos)
      << text;
  const std::string rule =
      "ただし、合力の作用位置が基礎外となる場合（底面つま先から合力の作用位置までの距離 d が "
      "d＞B、d＜0）はOUTとする。";
  EXPECT_NE(Cp932ToUtf8(Method(*block, 0)).find(rule), std::string::npos);
  b.D = 1.0;  // |e| = 0.4 on the base: beyond B/6, passed on the heel side
  b.E = -0.4;
  text = Cp932ToUtf8(Cases(*block, 0));
  EXPECT_NE(text.find("→　背面側への転倒故、OK"), std::string::npos) << text;
  EXPECT_EQ(Cp932ToUtf8(Method(*block, 0)).find(rule), std::string::npos);

  leaning->nTentou = 1;
  CAntRes& f = *leaning->AntRes(0, 0);
  f.SgmMr = 8.30;
  f.SgmMo = 0.07;
  f.Fm = 8.30 / 0.07;
  f.Fma = 1.5;
  text = Cp932ToUtf8(Cases(*leaning, 0));
  EXPECT_NE(text.find("=118.571&nbsp;≧&nbsp; 1.50" + why), std::string::npos) << text;
  EXPECT_NE(text.find("d= 0.832&sp;(m) ＞ B= 0.390&sp;(m)</math>"), std::string::npos) << text;
  EXPECT_NE(Cp932ToUtf8(Method(*leaning, 0)).find(rule), std::string::npos);
}

// Nothing turns a wall over its toe (ΣMo 0 or below): no factor is printed,
// the line says why; on the base (d = 131.41 / 94.88 = 1.385 <= B 1.490;
// d = (59.52 + 4.29) / 40 = 1.595 <= 2.0) it passes, off it (d = 1.595 >
// B 1.5) d against B fails; the method says the rule once.
TEST_F(Tentou, AFactorWithNoMomentToBoundSaysWhy) {
  auto doc = Plain(0, {"ΣMo 0", "ΣMo 負", "基礎外"});
  doc->nTentou = 1;
  const struct {
    double V, Mr, Mo, B;
  } cases[] = {{94.88, 131.41, 0, 1.490}, {40, 59.52, -4.29, 2.0}, {40, 59.52, -4.29, 1.5}};
  for (int i = 0; i < 3; ++i) {
    CAntRes& r = *doc->AntRes(0, i);
    r.SgmV = cases[i].V;
    r.SgmMr = cases[i].Mr;
    r.SgmMo = cases[i].Mo;
    r.Fm = cases[i].Mo != 0 ? cases[i].Mr / cases[i].Mo : 0;
    r.Fma = 1.5;
    r.Breadth = cases[i].B;
    r.D = (cases[i].Mr - cases[i].Mo) / cases[i].V;
    r.E = cases[i].B / 2 - r.D;
  }
  const std::string text = Cp932ToUtf8(Cases(*doc, 0));
  const std::string why = "　　ΣMo≦0なので、つま先まわりに擁壁を転倒させるモーメントは作用しない。";
  const std::string ok = "　　したがって、転倒に対して安定する。　　→　OK";
  size_t n = 0;
  for (size_t at = text.find(why); at != std::string::npos; at = text.find(why, at + 1)) ++n;
  EXPECT_EQ(n, 3u) << text;
  EXPECT_NE(text.find(why + "\r\n" + ok), std::string::npos) << text;
  EXPECT_NE(text.find(why + "\r\n　　<math>d= 1.595&sp;(m) ＞ B= 1.500&sp;(m)　（合力の作用位置が"
                            "基礎外）　　→　OUT</math>"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("F_m_"), std::string::npos) << text;
  const std::string method = Cp932ToUtf8(Method(*doc, 0));
  EXPECT_NE(method.find("ただし、Mo≦0となる場合は、つま先まわりに擁壁を転倒させるモーメントが作用"
                        "しないため、転倒に対して安定するものとする。"),
            std::string::npos)
      << method;
  // A moment to bound keeps the factor and says nothing of the rule.
  for (int i = 0; i < 3; ++i) doc->AntRes(0, i)->SgmMo = 10;
  EXPECT_EQ(Cp932ToUtf8(Method(*doc, 0)).find("Mo≦0"), std::string::npos);
}

TEST_F(Tentou, EccentricityVerdicts) {
  auto doc = Plain(1, {"一", "二", "三", "四"});
  doc->Sisin = 0;
  const double E[] = {0.4, 0.5, -0.6, 0.1}, divisor[] = {6, 6, 6, 0};
  for (int i = 0; i < 4; ++i) {
    doc->pCase(i)->Ea = divisor[i];
    CAntRes& r = *doc->AntRes(0, i);
    r.Breadth = 2.4;
    r.E = E[i];
    r.Ea = divisor[i] == 0 ? 0 : 0.4;
  }
  test::ExpectSameMarkup(Cases(*doc, 0), test::StabilityGolden("tentou_eccentricity.prn", ""));

  // Beyond the allowance on the heel side a block wall and the lower wall of
  // a mixed wall pass.
  for (int32_t wallType : {0, 3}) {
    auto heel = Plain(wallType, {"三"});
    heel->Sisin = 0;
    heel->pCase(0)->Ea = 6;
    CAntRes& r = *heel->AntRes(wallType == 3 ? 1 : 0, 0);
    r.Breadth = 2.4;
    r.E = -0.6;
    r.Ea = 0.4;
    const std::string golden = test::StabilityGolden("tentou_eccentricity_block.prn", "");
    if (wallType == 0) {
      test::ExpectSameMarkup(Cases(*heel, 0), golden);
    } else {
      // The lower wall's heading is the mixed wall's (level 4).
      std::string expected = Cp932ToUtf8(golden);
      expected.replace(expected.find("<H3>"), 4, "<H4>");
      expected.replace(expected.find("</H3>"), 5, "</H4>");
      EXPECT_EQ(Cp932ToUtf8(Cases(*heel, 1)), expected);
    }
  }
}

// The mark is the relation the verdict used, and the numbers show it: where a
// value rounds onto its allowable (1.4996 would print 1.500 against 1.50 and
// still fail) it prints with the decimals that tell them apart.
TEST_F(Tentou, MarkIsTheVerdictsRelationAndTheNumbersShowIt) {
  struct Row {
    const char* name;
    int32_t wallType, nTentou;
    double fm, d, e;  // Fma 1.5; B 2.4, Ea 0.4 (B/6), so L = 1.2 - 0.4 = 0.8
    const char* numbers;
    const char* verdict;
  };
  const Row rows[] = {
      {.name = "factor short, rounds onto Fma",
       .wallType = 1,
       .nTentou = 1,
       .fm = 1.4996,
       .d = 0,
       .e = 0,
       .numbers = "= 1.4996&nbsp;＜&nbsp; 1.50",
       .verdict = "OUT"},
      {.name = "factor short",
       .wallType = 1,
       .nTentou = 1,
       .fm = 1.2,
       .d = 0,
       .e = 0,
       .numbers = "= 1.200&nbsp;＜&nbsp; 1.50",
       .verdict = "OUT"},
      {.name = "factor enough",
       .wallType = 1,
       .nTentou = 1,
       .fm = 1.5004,
       .d = 0,
       .e = 0,
       .numbers = "= 1.5004&nbsp;≧&nbsp; 1.50",
       .verdict = "OK"},
      {.name = "factor equal",
       .wallType = 1,
       .nTentou = 1,
       .fm = 1.5,
       .d = 0,
       .e = 0,
       .numbers = "= 1.500&nbsp;≧&nbsp; 1.50",
       .verdict = "OK"},
      // L = 1.2 - 0.4 prints 0.800 exactly; d 0.79996 takes two decimals.
      {.name = "distance short, rounds onto L",
       .wallType = 2,
       .nTentou = 0,
       .fm = 0,
       .d = 0.79996,
       .e = 0,
       .numbers = "d= 0.79996&sp;(m) ＜ L=<box>",
       .verdict = "OUT"},
      {.name = "distance short",
       .wallType = 2,
       .nTentou = 0,
       .fm = 0,
       .d = 0.7,
       .e = 0,
       .numbers = "d= 0.700&sp;(m) ＜ L=<box>",
       .verdict = "OUT"},
      {.name = "eccentricity beyond, rounds onto B/6",
       .wallType = 1,
       .nTentou = 0,
       .fm = 0,
       .d = 0,
       .e = 0.40004,
       .numbers = "|e|= 0.40004&sp;(m) ＞ <box>",
       .verdict = "OUT"},
      {.name = "eccentricity beyond the toe",
       .wallType = 1,
       .nTentou = 0,
       .fm = 0,
       .d = 0,
       .e = 0.5,
       .numbers = "|e|= 0.500&sp;(m) ＞ <box>",
       .verdict = "OUT"},
      // A block wall passes on the heel side, and still |e| > B/6.
      {.name = "block wall, heel side",
       .wallType = 0,
       .nTentou = 0,
       .fm = 0,
       .d = 0,
       .e = -0.6,
       .numbers = "|e|= 0.600&sp;(m) ＞ <box>",
       .verdict = "背面側への転倒故、OK"},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = Plain(x.wallType, {"一"});
    doc->nTentou = x.nTentou;
    doc->Sisin = x.wallType == 2 ? 2 : 0;
    doc->pCase(0)->Ea = 6;
    CAntRes& r = *doc->AntRes(0, 0);
    r.SgmMr = 150;
    r.SgmMo = 100;
    r.Fm = x.fm;
    r.Fma = 1.5;
    r.Breadth = 2.4;
    r.Ea = 0.4;
    r.D = x.d;
    r.E = x.e;
    const std::string text = Cp932ToUtf8(Cases(*doc, 0));
    EXPECT_NE(text.find(x.numbers), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("→　") + x.verdict + "</math>"), std::string::npos) << text;
  }
}

TEST_F(Tentou, ChecksNotComputedPrintDashes) {
  auto doc = Plain(1, {"不能"});
  doc->pCase(0)->Ea = 6;
  CAntRes& r = *doc->AntRes(0, 0);
  r.Breadth = 2.4;
  r.E = kNullBox;
  r.Ea = 0.4;
  std::string text = Cp932ToUtf8(Cases(*doc, 0));
  EXPECT_NE(text.find("|e|= -----&sp;(m) 　 <box>B"), std::string::npos) << text;
  EXPECT_NE(text.find("→　-----</math>"), std::string::npos);
  // As the calculation leaves a factor it could not form: without d either.
  doc->nTentou = 1;
  r.Fm = r.D = kNullBox;
  r.Fma = 1.5;
  text = Cp932ToUtf8(Cases(*doc, 0));
  EXPECT_NE(text.find("→　-----</math>"), std::string::npos) << text;
  EXPECT_EQ(text.find("OK"), std::string::npos);
}

// The line of thrust of the block sample: its figure and point file, the
// geometry of the substitution lines and both limit-height sentences.
TEST_F(Tentou, LineOfThrustOfTheBlockSample) {
  test::RecordingSink sink;
  auto doc = test::Sample("block_masonry");
  doc->nTentou = 3;
  doc->bQuake = 0;
  CalcAntei(*doc, CaseScope::kFull, 0);
  doc->SetnCase(3);
  const char* names[] = {"限界高", "増加", "減少"};
  for (int i = 0; i < 3; ++i) {
    doc->pCase(i)->CaseName = names[i];
    doc->pCase(i)->nQuake = 0;
    CAntRes& r = *doc->AntRes(0, i);
    for (int k = 0; k < CAntRes::kSForceItems; ++k) r.SetnSForce(k, 0);
    // Items: body V 40 at 0.9 (Mr 36), earth pressure H 10 at 1.2 (Mo 12):
    // d = (36 − 12)/40 = 0.6; the third case's body at 0.4 (Mr 16): d = 0.1.
    const double x = i == 2 ? 0.4 : 0.9;
    r.SetnSForce(0, 1);
    r.SetSForceV(0, 40);
    r.SetSForceX(0, x);
    r.SetSForceMr(0, 40 * x);
    r.SetnSForce(4, 1);
    r.SetSForceH(4, 10);
    r.SetSForceY(4, 1.2);
    r.SetSForceMo(4, 12);
    // The check's record of the base section: the sample's geometry and the
    // sums of the items above.
    const ThrustLineGeometry g = SiryokusenGeometry(*doc);
    r.ThrustLine.stored = true;
    r.SgmV = 40;  // the wall presses on the ground
    r.ThrustLine.H = g.H;
    r.ThrustLine.b = g.b;
    r.ThrustLine.theta0Rad = g.theta0Rad;
    r.ThrustLine.V = 40;
    r.ThrustLine.Hsum = 10;
    r.ThrustLine.Mr = 40 * x;
    r.ThrustLine.Mo = 12;
    r.ThrustLine.d = (40 * x - 12) / 40;
    // The sample's section: crest offset 3.5 × 0.5 = 1.75 and crest width
    // 0.602242 (worked out in the golden): X' = 1.75 + 0.602242/6,
    // Xh = 1.75 + 0.602242/2 − d.
    r.Xd = 1.850374;
    r.Xh = i == 2 ? 1.951121 : 1.451121;
    r.Ha = i == 0 ? 4.25 : kNullBox;
    // The critical height's search rose from the wall's height where the
    // line lies inside the middle third, and fell where it lies outside.
    r.ThrustLine.haRising = i != 2;
  }

  const std::string bytes = Cases(*doc, 0);
  test::ExpectSameMarkup(bytes, test::StabilityGolden("tentou_thrust.prn", work.path()));
  for (int i = 0; i < 3; ++i) {
    const std::string base = work.path() + "/示力線000" + std::to_string(i);
    EXPECT_TRUE(std::filesystem::exists(base + ".svg")) << base;
    EXPECT_TRUE(std::filesystem::exists(base + ".DAT")) << base;
  }
  // The line-of-thrust figure has a picture of its own size (150 × 75 mm).
  ASSERT_EQ(saver.saver->saved.size(), 3u);
  EXPECT_NEAR(saver.saver->saved[0].widthTwips, 8505, 1e-6);
  EXPECT_NEAR(saver.saver->saved[0].heightTwips, 4252.5, 1e-6);
}

// The chapter prints what the check stored: writing it runs no section-force
// sum, and its figure's point file holds the stored levels. Mixed sample,
// upper wall: 25 levels of the masonry 2.143 high (3.5 − 1.3571), the first
// at its base, where the check's sums give d = (23.25 − 8.35)/31.57 = 0.472.
// Written again after the concrete's unit weight and the record's held
// coefficients are made unusable (NaN), the chapter prints the same and the
// record keeps its count of sums and its levels: a writer that ran the check,
// the line or a point of it again, on the document or on a copy, would show.
TEST_F(Tentou, LineOfThrustPrintsTheStoredRecordAndRunsNothing) {
  test::RecordingSink sink;
  auto doc = test::Sample("mixed");
  CalcAntei(*doc, CaseScope::kFull, 0);
  CAntRes& r = *doc->AntRes(0, 0);
  ASSERT_TRUE(r.ThrustLine.stored);
  ASSERT_EQ(r.ThrustLine.levels.size(), 25u);
  EXPECT_NEAR(r.ThrustLine.levels[24].y, 24 * 2.142857 / 25, 1e-4);
  EXPECT_NEAR(r.ThrustLine.d, (23.25 - 8.35) / 31.57, 0.0005);
  const auto write = [&] {
    return test::Markup([&](PrnFile& f) { PrnTentouCase(f, *doc, 0, work.path(), 0); });
  };
  const std::string datFile = SiryokusenFileBase(work.path(), 0) + ".DAT";
  const std::string bytes = write();
  const std::string text = Cp932ToUtf8(bytes);
  EXPECT_NE(text.find("0.472="), std::string::npos) << text;
  const std::string dat = test::ReadBytes(datFile);
  EXPECT_EQ(dat, SiryokusenPointText(r.ThrustLine.levels));

  const ThrustLineRecord before = r.ThrustLine;
  doc->Gamcw = std::nan("");
  r.Ep.Ka = r.Ep.Qd = r.Ep.Qw = std::nan("");
  EXPECT_EQ(write(), bytes);
  EXPECT_EQ(test::ReadBytes(datFile), dat);
  EXPECT_EQ(r.ThrustLine.sectionForces, before.sectionForces);
  EXPECT_EQ(SiryokusenPointText(r.ThrustLine.levels), SiryokusenPointText(before.levels));
}

// A case the run could not compute keeps no record of an earlier run: it
// says why in one line, with no substitution line of dashes, no figure and
// no judgement; the cause is its earth pressure where the run kept why. A
// case whose sums were formed but whose check stored no line (as the check
// leaves it when its base section has no resultant) says so too, in its
// sums and in its check.
TEST_F(Tentou, LineOfThrustOfACaseNotComputedSaysWhy) {
  test::RecordingSink sink;
  struct Row {
    const char* name;
    bool sums;           // the case's force sums were formed
    const char* reason;  // the earth pressure's, as the run keeps it
    const char* line;
  };
  const Row rows[] = {
      {"sums not formed", false, "",
       "作用力が集計できないため、示力線法による検討は行っていない。"},
      {"earth pressure not worked out", false, kEpReasonNoWedge,
       "土圧が求まらないため、示力線法による検討は行っていない。"},
      {"no line stored", true, "",
       "示力線法の計算が成立しないため、示力線法による検討は行っていない。"},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    auto doc = test::Sample("mixed");
    CalcAntei(*doc, CaseScope::kFull, 0);
    CAntRes& r = *doc->AntRes(0, 0);
    if (x.sums) {
      r.Xh = r.Xd = r.Ha = kNullBox;
      r.ThrustLine = ThrustLineRecord{};
    } else {
      MarkNotComputable(r);
    }
    r.Ep.reason = x.reason;
    const std::string text = Cp932ToUtf8(test::Markup([&](PrnFile& f) {
      PrnTentouCase(f, *doc, 0, work.path(), 0);
      int16_t flag = 0;
      PrnForceSumSiryokusen(f, *doc, 0, 0, flag);
    }));
    EXPECT_NE(text.find(x.line), std::string::npos) << text;
    for (const char* gone : {"cot(", "<IMG", "→", "<math>d=", "<box>----- "}) {
      EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    }
  }
}

// Xh = H·cot θ0 + b·cosec θ0 / 2 − d and X' = H·cot θ0 + b·cosec θ0 / 6 with
// the printed H, b, θ0 and d give the stored Xh and Xd.
TEST(TentouAgreement, SubstitutionLinesGiveTheStoredLineOfThrust) {
  test::RecordingSink sink;
  struct Variant {
    const char* sample;
    const char* name;
    void (*setUp)(CDocument&);
  };
  const Variant variants[] = {
      {"block_masonry", "as is", [](CDocument&) {}},
      {"block_masonry", "no foundation", [](CDocument& d) { d.nBlkFound = 1; }},
      {"block_masonry", "no foundation, level blocks",
       [](CDocument& d) {
         d.nBlkFound = 1;
         d.nBlkSetup = 1;
       }},
      {"block_masonry", "uplift",
       [](CDocument& d) {
         d.nWater = 2;
         d.SetWatFH(0, 0.5);
         d.SetWatBH(0, 1.2);
         for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
       }},
      {"block_masonry", "buoyancy and front soil",
       [](CDocument& d) {
         d.nWater = 1;
         d.SetWatFH(0, 0.5);
         d.SetWatBH(0, 1.2);
         d.SetSoilFH(0, 0.8);
         for (int i = 0; i < d.nCase(); ++i) {
           d.pCase(i)->nWater = 1;
           d.pCase(i)->nSoilF = 1;
         }
       }},
      {"block_masonry", "wind load",
       [](CDocument& d) {
         d.nWind = 0;
         d.WindPos = 0.5;
         d.WindHight = 1.0;
         d.WindLoad = 2.0;
         for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWind = 1;
       }},
      {"mixed", "upper wall", [](CDocument&) {}},
      {"mixed", "upper wall, uplift",
       [](CDocument& d) {
         d.nWater = 2;
         d.SetWatFH(0, 0.5);
         d.SetWatBH(0, 1.2);
         for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
       }},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(std::string(v.sample) + ", " + v.name);
    auto doc = test::Sample(v.sample);
    if (doc->WallType() == 0) doc->nTentou = 3;
    v.setUp(*doc);
    CalcAntei(*doc, CaseScope::kFull, 0);
    const ThrustLineGeometry g = SiryokusenGeometry(*doc);
    const double cot = 1 / std::tan(g.theta0Rad), cosec = 1 / std::sin(g.theta0Rad);
    for (int32_t i = 0; i < doc->nCase(); ++i) {
      const CAntRes& r = *doc->AntRes(0, i);
      ASSERT_FALSE(IsNullValue(r.Xh)) << "case " << i;
      // The uplift item is one the calculation counts upward.
      if (std::string(v.name) == "uplift") {
        EXPECT_NE(r.nSForce(7), 0) << "case " << i;
      }
      const double d = SiryokusenResultant(r).d;
      EXPECT_NEAR(g.H * cot + g.b * cosec / 2 - d, r.Xh, 1e-9) << "case " << i;
      EXPECT_NEAR(g.H * cot + g.b * cosec / 6, r.Xd, 1e-9) << "case " << i;
    }
    // The printed height is the design's; the printed thickness is the
    // crest's, narrower than the foot's where the backing tapers.
    EXPECT_NEAR(g.H, g.inputH, 1e-9);
    EXPECT_LE(g.b, g.inputB + 1e-9);
  }
}

TEST(TentouAgreement, ThetaIsTheFaceInclination) {
  CDocument doc;
  doc.SetWallType(0);
  doc.BlkN = 0.5;
  // θ0 = π/2 − atan(0.5) = 63.43°.
  EXPECT_NEAR(SiryokusenGeometry(doc).theta0Rad * 57.29577951308238, 63.434948822922, 1e-9);
  EXPECT_NEAR(kPi / 2 - std::atan(0.5), SiryokusenGeometry(doc).theta0Rad, 1e-15);
}

}  // namespace
}  // namespace norva
