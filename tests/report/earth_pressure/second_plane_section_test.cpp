// The section of the second slip plane: a plane not worked prints why and no
// range; the range names the line that stops it short of the face and says
// when the least safety lies at an end of it; the comparison sets out each
// mechanism's sums and the safety they make, and says why a face whose
// resultant lies outside the base keeps the case. Every comparison printed
// reproduces its own ratio from its printed numbers, and the mechanism that
// governs prints the sums the case's sliding check stored.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "report/wall_report_rows.h"

namespace norva {
namespace {

using test::WallRow;

const char* const kFaceKept[] = {
    "壁背面に土圧が作用する場合は、合力の作用位置が基礎外となって擁壁が転倒するため、",
    "滑動に対する安全率が求まらない。転倒する方が危険側であるため、安定計算は",
    "壁背面に作用する土圧を用いて行う。"};
const char* const kFaceLower = "壁背面に土圧が作用する場合の方が滑動に対する安全率が小さい";

// The gravity sample on a base rising 0.20 m to the heel.
void InclinedBase(CDocument& d) {
  d.nKeisya = 0;
  d.KeisyaH = 0.2;
}

std::vector<WallRow> Rows() {
  std::vector<WallRow> rows = {
      // The lower wall of a mixed wall whose line from the heel to the top of
      // the upper wall's back leans 7.93° away from the wall: no plane from
      // the vertical to the face clears the wall.
      {"no plane clears the wall",
       "tests/fixtures/designs/second_plane_mixed_not_worked",
       nullptr,
       {"鉛直面から壁背面までの間に、擁壁を切らずに地表面に達する第二すべり面がないため、",
        "第二すべり面の検討は行わない。"},
       {"第二すべり面の位置は", "(0.00°～-7.93°)"}},
      // Its face: d = (ΣMr − ΣMo)/ΣV = (1175.11 − 1790.78)/564.46 = −1.091 of
      // the base B 3.060, as its force table prints. Its plane: 522.08/534.64
      // = 0.9765; the vertical plane is the least. Its ground rises at 33.69°
      // beyond φ 29.70°: sin(φ − i) = sin(−3.99°) < 0 is taken as 0, A = 0.
      {"a face whose resultant lies outside the base",
       "tests/fixtures/designs/second_plane_face_overturns",
       nullptr,
       {"　　φ－i－θ&lt;0のため、sin(φ－i－θ)=0とする。", "　　　 = √(sin(29.70+29.70)×0.0000",
        "　　　　　／(cos( 0.00+29.70+ 0.00)×cos( 0.00-33.69))) = 0.0000",
        "　　壁背面に土圧が作用する場合", "　　　　ΣV =  564.46 (kN/m)　　ΣH =  666.25 (kN/m)",
        "　　　　合力の作用位置が基礎外 (d = -1.091 m、B = 3.060 m) にあるため、",
        "　　　　Fs =    -----", "　　第二すべり面に土圧が作用する場合",
        "　　　　Fs = (ΣV･μ＋c<sub>B</sub>･B'＋0.5P<sub>P</sub>)／ΣH =  522.08／ 534.64 =    0.977",
        kFaceKept[0], kFaceKept[1], kFaceKept[2], "滑動に対する安全率は、その範囲の端である鉛直面",
        "(α' =  0.00°) で最も小さくなる。"},
       {kFaceLower, "場合　　　　Fs =    -----"}},
      // The keyed lower wall: its plane turns no further than the line from
      // the heel (1.360, 0) to the point (1.197, 2.670) of the upper wall's
      // back, atan(0.163/2.670) = 3.49°, short of its face at 29.09°, and is
      // least there. Its plane: H_k/ΣH = 51.99/47.75 = 1.0888. Its heel lifts
      // (c 0, φ 37.40, φB 30.20): the reaction as it lies carries ΣV 70.04, so
      // H_k lies between 70.04 tan 30.20 = 40.76 and 70.04 tan 37.40 = 53.55.
      {"a keyed mixed wall whose face overturns and whose plane stops short of the face",
       "tests/fixtures/designs/second_plane_mixed_keyed_face_overturns",
       nullptr,
       {"第二すべり面の位置は、鉛直面から、かかとと擁壁背面の点 ( 1.197,  2.670)",
        "を結ぶ線まで (0.00°～ 3.49°) の間で、滑動に対する安全率が最小となる",
        "位置とする。これより緩い面は壁背面 (29.09°) に達する前に擁壁を切るため除く。",
        "滑動に対する安全率は、その範囲の端であるかかとと擁壁背面の点を結ぶ線",
        "(α' =  3.49°) で最も小さくなる。",
        "　　　　合力の作用位置が基礎外 (d = -0.083 m、B = 1.360 m) にあるため、",
        "　　　　Fs =    -----", "　　　　Fs = H<sub>k</sub>／ΣH =   51.99／  47.75 =    1.089",
        kFaceKept[0]},
       {kFaceLower}},
      // A lower wall whose crack reaches below the heel: at every position of
      // 0.00°–3.08° nothing pushes along the base (ΣH 0.00), so no least safety
      // lies at an end of the range, or anywhere.
      {"no position has a sliding force",
       "tests/fixtures/not_calculated/crack_below_heel",
       nullptr,
       {"(0.00°～ 3.08°)", "　　　　ΣH≦0なので、滑動させる力が作用しない。"},
       {"その範囲の端である"}},
      // The same wall with 0.102 m of water behind it and 0.100 m in front:
      // the plane carries no earth pressure, and the water pushes it along
      // its base by 9.8 × (0.102² − 0.100²)/2 = 0.00198 kN/m, which prints
      // 0.00: its safety is printed with why no division is shown.
      {"a force along the base too small to print",
       "tests/fixtures/designs/second_plane_push_below_print",
       nullptr,
       {"　　ΣH =    0.00 (kN/m)", "／ΣH = 19899.557　(ΣH が表の桁で 0.00 のため)"},
       {"／   0.00 =", "ΣH≦0なので"}},
      // The least lies at an end of a range 0.44° wide: α' prints as that
      // end, 0.00°, and is said to lie there.
      {"the least at an end of a narrow range",
       "tests/fixtures/designs/plane_least_at_end_unsaid",
       nullptr,
       {"鉛直面から壁背面まで (0.00°～ 0.44°) の間で、",
        "滑動に対する安全率は、その範囲の端である鉛直面", "(α' =  0.00°) で最も小さくなる。"},
       {}},
      // The plane's diagram as one group, each number printed alike wherever
      // it stands: K_A', H' and q_d take a decimal, 0.62328 × (4.746 + 9.45)
      // = 8.84808 (8.85), 8.85 + 0.62328 × 19.30 × 5.8456 = 79.1678 (79.16;
      // with the coefficient's own 0.6233 and H' 5.846, 79.1756, 1.6 units
      // off), (8.85 + 79.16) × 5.8456/2 = 257.236 (257.24).
      {"the plane's pressures from the numbers they print",
       "tests/fixtures/designs/second_plane_water_qw_w01209",
       nullptr,
       {"第二すべり面の高さ　　　H' = 5.8456 (m)", "　　K<sub>A</sub>' = 0.62328",
        "　　p<sub>1</sub> = K<sub>A</sub>'･(q<sub>d</sub>＋q<sub>w</sub>) = 0.62328×( 4.746+ "
        "9.45) =   8.85 (kN/m<sup>2</sup>)",
        "　　　 =   8.85＋0.62328×19.30× 5.8456 =  79.16 (kN/m<sup>2</sup>)",
        "　　P'<sub>A</sub> = (p<sub>1</sub>＋p<sub>2</sub>)･H'／2 = (  8.85+ 79.16)× 5.8456／2 =  "
        "257.24 (kN/m)"},
       {"0.6233×19.30× 5.846"}},
      // Coulomb behind an embankment 36.87° steep against φ − θ 20.93°: the
      // plane's section says the conversion does not hold, with the trial
      // wedge's thrust on the plane (worked by hand in
      // steep_embankment_test.cpp), within the page.
      {"a Coulomb plane behind an embankment steeper than φ − θ",
       "tests/fixtures/designs/coulomb_embankment_steeper_than_phi_theta",
       nullptr,
       {"　　β が φ－θ = 35.50－14.57 = 20.93° より急なため、土くさびのすべり面は",
        "　　同じ第二すべり面に試行くさび法で求めた土圧は、ω<SUB>A</SUB> = 36.60° "
        "の時に最大となり、",
        "　　P'<sub>A</sub> = 99.25 (kN/m) である。"},
       {}},
      // Road earthworks without adhesion, both resultants outside the base:
      // friction alone, μ 0.600: 31.86 × 0.6 = 19.116, 31.98 × 0.6 = 19.188.
      {"road earthworks, friction alone",
       "tests/fixtures/designs/second_plane_road_friction_alone",
       nullptr,
       {"　　　　ΣV =   31.86 (kN/m)　　ΣH =   37.06 (kN/m)",
        "　　　　Fs = ΣV･μ／ΣH =   19.12／  37.06 =    0.516",
        "　　　　ΣV =   31.98 (kN/m)　　ΣH =   37.03 (kN/m)",
        "　　　　Fs = ΣV･μ／ΣH =   19.19／  37.03 =    0.518"},
       {"c<sub>B</sub>･B')／ΣH"}},
      // The seismic case of the gravity sample, as the force tables give it:
      // the face 0.6 × 137.55 = 82.53 over 67.55, 1.222; the plane ΣV 96.60 +
      // 0.45 + 20.48 + 36.52 = 154.05, ΣH 19.32 + 39.44 + 4.10 = 62.86, 0.6 ×
      // 154.05 = 92.43, 1.470.
      {"the gravity sample's seismic case",
       "examples/gravity",
       nullptr,
       {"　　　　ΣV =  137.55 (kN/m)　　ΣH =   67.55 (kN/m)",
        "　　　　Fs = (ΣV･μ＋c<sub>B</sub>･B')／ΣH =   82.53／  67.55 =    1.222",
        "　　　　ΣV =  154.05 (kN/m)　　ΣH =   62.86 (kN/m)",
        "　　　　Fs = (ΣV･μ＋c<sub>B</sub>･B')／ΣH =   92.43／  62.86 =    1.470",
        "含む) ため、安定計算は壁背面に作用する土圧を用いて行う。"},
       {"場合　　　　Fs =", "その範囲の端である"}},
      // The kept plane at ψ 1.94° meets the embankment's slope at 6.466:
      // 1.000 × (3.210 − 2.661)/2.83 = 0.194 of the rise is left above it,
      // X′ = 0.549/2 = 0.2745, I_w(0.2745/6.466) = 0.9477, q_w = 19.30 ×
      // 0.194 × 0.9477 = 3.55 (not the whole rise's 19.30 again). The
      // heights and I_w print a decimal more, as the diagram's group needs
      // for P'_A: (2.76 + 99.62) × 6.466/2 = 330.995 is 1.5 units off
      // 330.98, × 6.4658/2 = 330.984 gives it; so 19.30 × 0.1942 × 0.94767
      // = 3.5519.
      {"a trapezoidal backfill above the plane's top",
       "tests/fixtures/designs/second_plane_coulomb_rise",
       nullptr,
       {"　　盛土のうち第二すべり面の上端より上の部分：",
        "　　　　高さ H<sub>0</sub>' = 0.1942 (m)、仮想距離 X' =  0.275 (m)",
        "　　q<sub>w</sub> = γ･H<sub>0</sub>'･I<sub>w</sub>(X'／H') = 19.30×0.1942×0.94767 =  "
        "3.55 (kN/m<sup>2</sup>)",
        "×( 0.00+ 3.55) ="},
       {"×( 0.00+19.30) ="}},
      // θ = atan(0.20/2.40) = 4.764°: the face's V = 139.15 cos θ + 67.96 sin θ
      // = 144.31, H = 67.96 cos θ − 139.15 sin θ = 56.17, 86.59/56.17 = 1.542.
      {"the gravity sample on an inclined base",
       "examples/gravity",
       InclinedBase,
       {"　　　　V = ΣV･cosθ＋ΣH･sinθ =  144.31 (kN/m)",
        "　　　　H = ΣH･cosθ－ΣV･sinθ =   56.17 (kN/m)",
        "　　　　Fs = (V･μ＋c<sub>B</sub>･B')／H =   86.59／  56.17 =    1.542"},
       {}},
  };
  return rows;
}

double Num(const std::string& s) { return std::stod(s); }

// Every ratio of a comparison holds to the digits printed: "Fs = … = a／b
// = c" gives c = a/b, and an inclined base's V and H are ΣV and ΣH of the
// line above turned by the θ its sliding section prints.
void CheckComparisons(const std::vector<std::string>& lines) {
  static const std::regex ratio("^　　　　Fs = .*= +([-0-9.]+)／ *([-0-9.]+) = +([-0-9.]+)$");
  static const std::regex sums(
      "^　　　　ΣV = +([-0-9.]+) \\(kN/m\\)　　ΣH = +([-0-9.]+) \\(kN/m\\)$");
  static const std::regex turnedV("^　　　　V = ΣV･cosθ＋ΣH･sinθ = +([-0-9.]+) \\(kN/m\\)$");
  static const std::regex turnedH("^　　　　H = ΣH･cosθ－ΣV･sinθ = +([-0-9.]+) \\(kN/m\\)$");
  static const std::regex theta("底面と水平面のなす角　θ = +([-0-9.]+) \\(度\\)");
  double th = NAN, V = NAN, H = NAN;
  int ratios = 0, comparisons = 0;
  for (const std::string& l : lines) {
    std::smatch m;
    if (std::regex_search(l, m, theta)) th = Num(m[1]) * 3.14159265358979 / 180;
    if (l == "滑動に対する安全率の比較") ++comparisons;
  }
  for (const std::string& l : lines) {
    std::smatch m;
    if (std::regex_match(l, m, sums)) V = Num(m[1]), H = Num(m[2]);
    const double slack = 0.01 + (std::fabs(V) + std::fabs(H)) * 0.005 * 3.14159265358979 / 180;
    if (std::regex_match(l, m, turnedV)) {
      ASSERT_FALSE(std::isnan(th)) << l;
      EXPECT_NEAR(Num(m[1]), V * std::cos(th) + H * std::sin(th), slack) << l;
    }
    if (std::regex_match(l, m, turnedH)) {
      ASSERT_FALSE(std::isnan(th)) << l;
      EXPECT_NEAR(Num(m[1]), H * std::cos(th) - V * std::sin(th), slack) << l;
    }
    if (!std::regex_match(l, m, ratio)) continue;
    const double a = Num(m[1]), b = Num(m[2]), c = Num(m[3]);
    if (!(std::fabs(b) >= 0.01)) continue;
    ++ratios;
    EXPECT_NEAR(c, a / b, 0.0005 + 0.005 / std::fabs(b) + std::fabs(a) * 0.005 / (b * b)) << l;
  }
  EXPECT_GE(ratios, comparisons);
}

// Every line of the plane's sections fits the page: 82 columns, a wide
// character taking two (wider lines break at the page's edge, a number or
// its unit carried alone onto the next line).
void CheckWidths(const std::vector<std::string>& lines) {
  bool inside = false;
  for (const std::string& l : lines) {
    if (l.rfind("<H", 0) == 0) {
      inside = l.find("第二すべり面の検討") != std::string::npos;
      continue;
    }
    if (!inside || l.rfind("<", 0) == 0) continue;
    const std::string text = std::regex_replace(l, std::regex("<[^>]*>"), "");
    int columns = 0;
    for (size_t i = 0; i < text.size();) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      // Half-width katakana (U+FF61..U+FF9F: EF BD A1..EF BE 9F) take one.
      const bool halfKana = len == 3 && c == 0xEF &&
                            (static_cast<unsigned char>(text[i + 1]) == 0xBD ||
                             static_cast<unsigned char>(text[i + 1]) == 0xBE) &&
                            !(static_cast<unsigned char>(text[i + 1]) == 0xBD &&
                              static_cast<unsigned char>(text[i + 2]) < 0xA1);
      columns += len == 1 || halfKana ? 1 : 2;
      i += len;
    }
    EXPECT_LE(columns, 82) << l;
  }
}

// The mechanism that governs prints what the case's own sliding check
// stored: its sums, resistance and safety.
void CheckGoverningSums(const CDocument& d) {
  for (int16_t part = 0; part < 2; ++part) {
    for (int32_t i = 0; i < d.nCase(); ++i) {
      const std::shared_ptr<CAntRes> r = d.AntRes(part, i);
      if (!r || !r->SecondPlane.worked) continue;
      SCOPED_TRACE(std::to_string(part) + "/" + std::to_string(i));
      const SecondPlaneRecord& sp = r->SecondPlane;
      const PlaneSliding& g = r->Governing() == CaseMechanism::kSecondPlane ? sp.plane : sp.face;
      ASSERT_TRUE(g.summed);
      EXPECT_EQ(g.SgmV, r->SgmV);
      EXPECT_EQ(g.SgmH, r->SgmH);
      if (!g.formed || d.ChkSlide == 0) continue;
      EXPECT_EQ(g.Hu, r->Hu);
      EXPECT_EQ(r->Governing() == CaseMechanism::kSecondPlane ? sp.FsPlane : sp.FsFace, r->Fs);
    }
  }
}

TEST(SecondPlaneSection, PrintsWhatWasWorkedOutAndTheSumsOfEachSafetyItCompares) {
  for (const WallRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    pipeline::Findings found;
    const std::vector<std::string> lines = test::CheckWallRow(row, found);
    CheckComparisons(lines);
    CheckWidths(lines);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/" + row.file + ".nrv"));
    if (row.change) row.change(d);
    test::RecordingSink sink;
    pipeline::RunDocument(d, test::ShippedFolder());
    CheckGoverningSums(d);
  }
}

}  // namespace
}  // namespace norva
