// Force-summary tables: hand goldens of each form, and on the sample designs
// the rows adding up to the stored sums and the line-of-thrust items giving
// the stored resultant.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/ep_common.h"
#include "calc/run/calc_antei.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/report_format.h"
#include "fuzz/document_pipeline.h"
#include "report/driver/prn_file.h"
#include "report/formula/formula_digits.h"
#include "report/printed_audit.h"
#include "report/report_test_support.h"
#include "report/stability/prn_force_sum.h"
#include "report/stability/stability_markup.h"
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
// table's Σ row, and the d line reads that row: d = (58.3056639487 -
// 299.4194089853) / 0.0049590107 = -48621.33995 m. By hand, d needs ΣV with
// ten decimals (eight added; nine are 3 units off) and the moments with
// about as many: some fourteen added in all, more than the rule adds. The
// line shows the value the calculation took and says why, for such a ΣV
// and for one too thin for any count.
TEST(ForceSum, AResultantOverAVerticalSumThatPrintsZeroSaysWhy) {
  for (const double V : {0.0049590107, 1e-13}) {
    SCOPED_TRACE(V);
    auto doc = Plain(1, 1, "seismic");
    CAntRes& r = *doc->AntRes(0, 0);
    Body(r, 0, V, 0, 0.3, 0);
    Sums(r, V, 139.41, 58.3056639487, 299.4194089853, 0.6);
    const std::string text = Cp932ToUtf8(Series(*doc, 0, {0}));
    const size_t at = text.find("<math>d=");
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at, text.find('\n', at) - at);
    EXPECT_NE(line.find("(&sum;V が表の桁で 0.00 となり、表の値では示せないため、計算値を示す)"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(V > 1e-6 ? "=-48621.340 (m)" : " (m)"), std::string::npos) << line;
    EXPECT_NE(text.find("<TD SROW= 3, SCOL=1>   0.00</TD>"), std::string::npos);
  }
  EXPECT_NEAR((58.3056639487 - 299.4194089853) / 0.0049590107, -48621.340, 0.0005);
  EXPECT_GT(std::fabs((58.305663949 - 299.419408985) / 0.004959011 + 48621.340), 0.002);
}

// A random gravity wall whose seismic case leaves ΣV 0.0159 kN/m: the Σ
// row prints it 0.02 under moments -10.55 and 219.91, and the d line prints
// the row as it stands: (-10.55 - 219.91) / 0.02 = -11523, 21 % off the d
// of -14522.019 m. By hand, eight decimals of each are 1.5 units off and
// nine give (-10.549359115 - 219.909151919) / 0.015869592 = -14522.0187:
// seven added to the forces and seven to the moments, more than the rule
// adds; the line says why. e = 1.110/2 - (-14522.019) = 14522.574, the
// negative d in brackets, as in the normal case, 0.555 - (-3.724) = 4.279.
TEST(ForceSum, ASmallVerticalSumKeepsTheRowsDigitsAndSaysWhy) {
  CDocument d;
  ASSERT_TRUE(
      DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) +
                              "/tests/fixtures/designs/resultant_over_small_sigma_v_w00021.nrv"));
  const std::string text = Cp932ToUtf8(pipeline::RunDocument(d, test::ShippedFolder()).markup);
  auto has = [&](const std::string& l) { return text.find(l) != std::string::npos; };
  EXPECT_TRUE(
      has("=<box>-10.55 - 219.91<over> 0.02</box>=-14522.019 (m)　"
          "(表の値に桁を加えても示せないため、計算値を示す)</math>"));
  EXPECT_TRUE(has("<TD SROW= 7, SCOL=1>   0.02</TD>"));
  EXPECT_TRUE(has("<TD SROW= 7, SCOL=5> -10.55</TD>"));
  EXPECT_TRUE(has("<box> 1.110<over>2</box>-(-14522.019)=14522.574 (m)</math>"));
  EXPECT_TRUE(has("<box> 1.110<over>2</box>-(-3.724)= 4.279 (m)</math>"));
  EXPECT_GT(std::fabs((-10.55 - 219.91) / 0.02 + 14522.019), 0.001);
  EXPECT_NEAR((-10.549359115 - 219.909151919) / 0.015869592, -14522.019, 0.001);
  EXPECT_GT(std::fabs((-10.54935912 - 219.90915192) / 0.01586959 + 14522.019), 0.001);
  EXPECT_NEAR(1.110 / 2 + 14522.019, 14522.574, 1e-9);
  for (const std::string& line : test::Lines(Utf8ToCp932(text)))
    EXPECT_FALSE(printed_audit::DoubleMinus(printed_audit::PlainLine(line))) << line;
}

// The d line reads the Σ row as printed, and the table takes the decimals
// d needs: V 5.0749 at x 0.318 (Mr 1.61382) and a back water pressure
// 0.8351 at 1.000 give d = (1.61382 - 0.8351) / 5.0749 = 0.15344, 0.153;
// with two decimals (1.61 - 0.84) / 5.07 = 0.15187 is 1.1 units off. Three
// decimals of the moments alone leave the row 5.07 × 0.318 = 1.612 1.7
// units off its Mr 1.614; with the forces' too, (1.614 - 0.835) / 5.075 =
// 0.15350 gives, and so does each row (5.075 × 0.318 = 1.61385).
TEST(ForceSum, TheTableTakesTheDecimalsItsDLineNeeds) {
  auto doc = Plain(1, 1, "normal");
  CAntRes& r = *doc->AntRes(0, 0);
  Sums(r, 5.0749, 0.8351, 5.0749 * 0.318, 0.8351, 2.0);
  Body(r, 0, 5.0749, 0, 0.318, 0);
  r.Pwb = 0.8351;
  r.Pwby = 1.0;
  const std::string text = Cp932ToUtf8(Series(*doc, 0, {0}));
  for (const char* cell :
       {"<TD SROW= 2, SCOL=1>   5.075</TD>", "<TD SROW= 2, SCOL=5>   1.614</TD>",
        "<TD SROW= 3, SCOL=2>   0.835</TD>", "<TD SROW= 4, SCOL=1>   5.075</TD>",
        "<TD SROW= 4, SCOL=5>   1.614</TD>", "<TD SROW= 4, SCOL=6>   0.835</TD>"})
    EXPECT_NE(text.find(cell), std::string::npos) << cell;
  EXPECT_NE(text.find("=<box> 1.614 -  0.835<over> 5.075</box>= 0.153 (m)</math>"),
            std::string::npos);
  EXPECT_NEAR((5.0749 * 0.318 - 0.8351) / 5.0749, 0.15344, 0.00001);
  EXPECT_GT(std::fabs((1.61 - 0.84) / 5.07 - 0.153), 0.001);
  EXPECT_LT(std::fabs((1.614 - 0.835) / 5.075 - 0.153), 0.001);
}

// The overturning factor's line prints the Σ row of its case's force table
// again, digit for digit, and says why where those digits cannot give F_m.
// The small ΣMo of the first wall: from the row's two decimals 13.49 / 0.35
// = 38.543 is 0.41 off F_m 38.952; 13.4923 / 0.3464 = 38.950 still misses
// it, and 13.49232 / 0.34638 = 38.9524, which gives it, asks five decimals
// of a moment, more than a sheet prints: the line keeps the row's and says
// so.
TEST(ForceSum, TheOverturningFactorLinePrintsTheSumRow) {
  const std::regex sumCell("<TD SROW=\\s*\\d+, SCOL=([56])>\\s*(\\S+)</TD>");
  const std::regex factor(
      "F_m_=<box>&sum;M_r_<over>&sum;M_o_</box>=<box>\\s*(\\S+)<over>\\s*(\\S+)</box>");
  for (const char* wall : {"overturning_factor_small_mo", "second_plane_sliding_forces_w00072",
                           "section_force_point_w01532"}) {
    SCOPED_TRACE(wall);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(
        d, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + wall + ".nrv"));
    const std::string markup = pipeline::RunDocument(d, test::ShippedFolder()).markup;
    // Each case's Σ row (its first table's), by the case's heading.
    std::map<std::string, std::array<std::string, 2>> rows;
    std::string section, heading;
    bool footer = false;
    int lines = 0;
    for (const std::string& line : test::Lines(markup)) {
      // A mixed wall's parts head their sections a level lower.
      if (line.rfind("<H", 0) == 0 && line.size() > 2 && std::isdigit(line[2])) {
        if (line.find("荷重ケース.") != std::string::npos) {
          heading = line;
        } else {
          section = line;
          if (section.find(">作用力の集計<") != std::string::npos) rows.clear();
        }
      }
      if (section.find(">作用力の集計<") != std::string::npos) {
        if (line == "<FOOTER>") footer = !rows.count(heading);
        if (line == "</FOOTER>") footer = false;
        std::smatch m;
        if (footer && std::regex_search(line, m, sumCell))
          rows[heading][m[1] == "5" ? 0 : 1] = m[2];
        continue;
      }
      std::smatch m;
      if (!std::regex_search(line, m, factor)) continue;
      ASSERT_TRUE(rows.count(heading)) << line;
      EXPECT_EQ(m[1], rows[heading][0]) << line;
      EXPECT_EQ(m[2], rows[heading][1]) << line;
      ++lines;
    }
    EXPECT_GT(lines, 0);
  }
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) +
                                      "/tests/fixtures/designs/overturning_factor_small_mo.nrv"));
  const std::string text = Cp932ToUtf8(pipeline::RunDocument(d, test::ShippedFolder()).markup);
  EXPECT_NE(text.find("<box>  13.49<over>   0.35</box>=38.952&nbsp;≧&nbsp; 1.50　　→　OK</math>"
                      "　(表の値に桁を加えても示せないため、計算値を示す)"),
            std::string::npos);
  EXPECT_NEAR(13.49232 / 0.34638, 38.952, 0.0005);
  EXPECT_GT(std::fabs(13.4923 / 0.3464 - 38.952), 0.001);
  EXPECT_GT(std::fabs(13.49 / 0.35 - 38.952), 0.001);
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
// 24.22 (y = 2.071). Each line gives its result from its printed numbers to
// one unit of its last decimal; the points print with the table's digits,
// the same in the lines and in the lower wall's row.
TEST(ForceSum, UpperWallLoadOnTheLowerWallIsDerived) {
  test::RecordingSink sink;
  auto doc = test::Sample("mixed");
  CalcAntei(*doc, CaseScope::kFull, 0);
  const std::string text = Cp932ToUtf8(Series(*doc, 1, {0}));
  // The numbers after `head` up to the line's end.
  auto numbers = [&](const std::string& head) {
    std::vector<std::string> v;
    const size_t at = text.find(head);
    if (at == std::string::npos) return v;
    const std::string line = text.substr(at, text.find('\r', at) - at);
    static const std::regex number(R"(-?[0-9]+\.[0-9]+)");
    for (auto it = std::sregex_iterator(line.begin() + static_cast<long>(head.size()), line.end(),
                                        number);
         it != std::sregex_iterator(); ++it)
      v.push_back(it->str());
    return v;
  };
  auto near = [](const std::string& printed, double hand) {
    EXPECT_NEAR(std::stod(printed), hand, 0.0005 + 1e-12) << printed;
  };
  // One unit of the result's last decimal.
  auto gives = [](double worked, const std::string& result) {
    const size_t point = result.find('.');
    const double unit = std::pow(10.0, -static_cast<int>(result.size() - point - 1));
    EXPECT_NEAR(worked, std::stod(result), unit + 1e-12) << result;
  };
  const auto x = numbers("x = x<sub>0</sub>＋X<sub>P</sub> = ");
  const auto y = numbers("y = y<sub>0</sub>＋Y<sub>P</sub> = ");
  const auto xs = numbers("x = ΣV･x／ΣV = ");
  const auto ys = numbers("y = ΣH･y／ΣH = ");
  ASSERT_EQ(x.size(), 3u);
  ASSERT_EQ(y.size(), 3u);
  ASSERT_EQ(xs.size(), 3u);
  ASSERT_EQ(ys.size(), 3u);
  near(x[0], 0.343), near(x[1], 0.946), near(x[2], 1.289);
  near(y[0], 1.357), near(y[1], 0.714), near(y[2], 2.071);
  near(xs[2], 1.099), near(ys[2], 2.071);
  EXPECT_NEAR(std::stod(xs[0]), 33.65, 0.005) << xs[0];
  EXPECT_NEAR(std::stod(xs[1]), 30.62, 0.005) << xs[1];
  EXPECT_NEAR(std::stod(ys[0]), 24.22, 0.005) << ys[0];
  EXPECT_NEAR(std::stod(ys[1]), 11.69, 0.005) << ys[1];
  gives(std::stod(x[0]) + std::stod(x[1]), x[2]);
  gives(std::stod(y[0]) + std::stod(y[1]), y[2]);
  gives(std::stod(xs[0]) / std::stod(xs[1]), xs[2]);
  gives(std::stod(ys[0]) / std::stod(ys[1]), ys[2]);
  // The lower wall's row of the upper wall: its points print as the lines
  // print them; its sums as the lines print them, or those rounded to the
  // table's decimals where a line takes more to give its point.
  auto cell = [&](int column) {
    const std::string key = "<TD SROW= 2, SCOL=" + std::to_string(column) + ">";
    const size_t at = text.find("<TD SROW= 2, SCOL=0, HALIGN=LEFT> 上部擁壁</TD>");
    const size_t c = at == std::string::npos ? at : text.find(key, at);
    if (c == std::string::npos) return std::string();
    const size_t b = text.find_first_not_of(' ', c + key.size());
    return text.substr(b, text.find("</TD>", b) - b);
  };
  auto rounded = [](const std::string& line, const std::string& cell) {
    const size_t point = cell.find('.');
    EXPECT_NE(point, std::string::npos) << cell;
    EXPECT_GE(line.size() - line.find('.'), cell.size() - point) << line << " " << cell;
    EXPECT_EQ(FormatPattern(std::stod(line), "0." + std::string(cell.size() - point - 1, '0')),
              cell)
        << line;
  };
  EXPECT_EQ(cell(3), xs[2]);
  EXPECT_EQ(cell(4), ys[2]);
  rounded(xs[1], cell(1));
  rounded(ys[1], cell(2));
  rounded(xs[0], cell(5));
  rounded(ys[0], cell(6));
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

// A sum row whose printed cells do not give it says so under the table: four
// cells of 1.0044 print 1.00 each, 4.00, under a sum of 4.0176 printed 4.02,
// two units off, which cells of more decimals would give; cells that give
// their sum (1.00 + 1.00 = 2.00) say nothing.
TEST(TableSums, ASumItsCellsDoNotGiveSaysWhyUnderTheTable) {
  const PrintedFormula off =
      ColumnSumFormula({1.0044, 1.0044, 1.0044, 1.0044}, 4.0176, "####.##", OperandDigits::kThird);
  const PrintedFormula on = ColumnSumFormula({1.0, 1.0}, 2.0, "####.##", OperandDigits::kThird);
  const std::string markup = test::Markup([&](PrnFile& f) {
    PrnSumNotes(f, {{"M", off}, {"Mr", on}}, {});
  });
  EXPECT_EQ(Cp932ToUtf8(markup),
            "※ 合計の M　(桁をそろえた表の値では示せないため、計算値を示す)\r\n");
}

}  // namespace
}  // namespace norva
