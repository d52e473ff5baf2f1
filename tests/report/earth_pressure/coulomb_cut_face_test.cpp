// Coulomb's formula works an embankment wall: a file holding the formula with
// a cut back ground opens as an embankment wall, saying so and how to keep
// the cut face (the trial wedge), and its report is the formula's on the
// embankment; the trial wedge as advised takes the cut face, its wedge worked
// by hand from its two-part force polygon.
//
// The wedge along a cut face is searched from the horizontal up. Where its
// largest force lies on that first plane, its section says that the largest lies at
// the end of the range searched, with that angle; a sweep of random walls by
// trial wedges holds that line against the trials the section tabulates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/earth_pressure/kusabi.h"
#include "calc/run/calc_antei.h"
#include "calc/run/case_outcome.h"
#include "document/ant_res.h"
#include "document/cut_face.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/setting_rules.h"
#include "earth_pressure_sections.h"
#include "fuzz/document_pipeline.h"
#include "hand_wedge.h"
#include "report/printed_report.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

using printed::Block;

std::string Design(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv";
}

bool Holds(const Block& b, const std::string& text) {
  return std::any_of(b.lines.begin(), b.lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The earth-pressure section of case `cas` of a single wall (its face's, not
// its second slip plane's).
const Block* FaceSection(const std::vector<Block>& blocks, int cas) {
  for (const Block& b : blocks) {
    if (b.cas == cas && b.h1 == "底面における作用力" && b.path.find("土　圧") == 0 &&
        !b.Has("第二すべり面の検討"))
      return &b;
  }
  return nullptr;
}

// ---- the block wall by Coulomb, its cut face ｄ 0.300 -----------------------------

// The block sample on its footing, by hand from its inputs (footing B 1.000,
// B1 0.100, H1 0.350, H2 0.250; blocks 1:0.5, T 0.350, ΔT1 0.200, ΔT2
// 0.350; H 3.000; toe bottom at (0, 0)). The blocks' face rises 1:0.5 from
// (0.100, 0.350); their back runs T + ΔT2 = 0.700 behind that line where it
// meets the footing's top, (0.84143, 0.26762), and T + ΔT1 = 0.550 behind it
// at the crest, (1.91693, 2.75403). That back line, 1:0.43255 (α =
// −atan 0.43255 = −23.39°), is the face the earth pressure acts on: from A0
// (0.72567, 0) at the heel's level to G (2.02333, 3.000) where the level
// ground starts. The heel (1.000, 0); the cut face from ｄ 0.300 behind it,
// (1.300, 0), at 1:0.5 (ε = atan 2 = 63.43°) up to A2 (2.800, 3.000).
// γ 19, φ 30°, δ 20°, c 0, δ' 20°, c' 0, the parts' interface friction
// δ1 0, the vehicle's 10 kN/m² on the ground from G on.
constexpr double kA0 = 0.72567, kGx = 2.02333, kBatter = 0.43255, kH = 3.0;
constexpr double kCutFoot = 1.300, kCutN = 0.5;

// The two-part wedge on the plane from A0 at omega (degrees): the plane meets
// the cut face at A1; the vertical through A1 parts W1 in front (A0, A1 and
// the back above A1) from W2 behind (A1, A2, G and the back down to the
// vertical), the load on G–A2 in W2. Its force polygon (θ 0, c = c' = 0,
// δ1 0):
//   P_A2 = (W1·sin(ω − φ) + W2·tan(ε − δ')·cos(ω − φ)) / cos(ω − φ − α − δ).
struct TwoPart {
  double W1 = 0, W2 = 0, P = 0;
};
TwoPart HandCutFaceWedge(double omega) {
  const double t = std::tan(omega * hand::kDeg);
  // y = (x − A0)·t on the plane, x = 1.300 + 0.5·y on the cut face.
  const double x1 = (kCutFoot - kCutN * kA0 * t) / (1 - kCutN * t), y1 = (x1 - kA0) * t;
  const DPoint A0{kA0, 0}, A1{x1, y1}, G{kGx, kH}, A2{kCutFoot + kCutN * kH, kH};
  TwoPart w;
  if (x1 < kGx) {
    // The vertical through A1 meets the back below G.
    const DPoint B1{x1, (x1 - kA0) / kBatter};
    w.W1 = 19 * hand::Shoelace({A0, A1, B1});
    w.W2 = 19 * hand::Shoelace({A1, A2, G, B1}) + 10 * (A2.X - G.X);
  } else {
    // ... or the ground beyond G: the load parts there too.
    const DPoint B1{x1, kH};
    w.W1 = 19 * hand::Shoelace({A0, A1, B1, G}) + 10 * (x1 - G.X);
    w.W2 = 19 * hand::Shoelace({A1, A2, B1}) + 10 * (A2.X - x1);
  }
  const double phi = 30, delta = 20, alpha = -std::atan(kBatter) / hand::kDeg;
  const double eps = std::atan(1 / kCutN) / hand::kDeg, dCut = 20;
  const double w1 = (omega - phi) * hand::kDeg;
  w.P = (w.W1 * std::sin(w1) + w.W2 * std::tan((eps - dCut) * hand::kDeg) * std::cos(w1)) /
        std::cos((omega - phi - alpha - delta) * hand::kDeg);
  return w;
}

TEST(CoulombCutFace, TheFileOpensAsAnEmbankmentWallAndTheTrialWedgeKeepsTheCutFace) {
  // The wedge by hand: the planes that reach the cut face below the ground
  // run from the horizontal to the plane to A2, atan(3/(2.800 − 0.72567)) =
  // 55.34°; scanned by hundredths of a degree, the force is largest at
  // 13.19°, below φ, where the block in front still presses every face:
  //   A1 (1.37623, 0.15247), the back above it at 1.50402,
  //   W1 = 8.3531, W2 = 37.0854,
  //   P_A2 = (W1·sin(−16.81°) + W2·tan 43.43°·cos(−16.81°))/cos(−0.20°) = 32.0723.
  // At φ itself sin(ω − φ) = 0 leaves W2 alone: 32.9848 × tan 43.43°/cos
  // 3.39° = 31.2851, less. The face through the heel is lower yet, so
  // nothing is carried.
  const double top = std::atan(kH / (kCutFoot + kCutN * kH - kA0)) / hand::kDeg;
  EXPECT_NEAR(top, 55.34, 0.005);
  double most = -1, at = 0;
  for (double omega = 0; omega <= top; omega += 0.01) {
    const double p = HandCutFaceWedge(omega).P;
    if (p > most) most = p, at = omega;
  }
  EXPECT_NEAR(at, 13.19, 0.02);
  const TwoPart w = HandCutFaceWedge(at);
  EXPECT_NEAR(w.W1, 8.3531, 0.0001);
  EXPECT_NEAR(w.W2, 37.0854, 0.0001);
  EXPECT_NEAR(w.P, 32.0723, 0.0001);
  EXPECT_NEAR(HandCutFaceWedge(30).P, 31.2851, 0.0001);
  // The formula by hand: R = sin 50°·sin 30°/(cos(−3.39°)·cos(−23.39°)) =
  // 0.41805, K_A = cos²(53.39°)/(cos²(−23.39°)·cos(−3.39°)·(1 + √R)²) =
  // 0.15599, P_A = K_A·(q·H + ½γH²) = 0.15599 × (30 + 85.5) = 18.017.
  const double phi = 30 * hand::kDeg, delta = 20 * hand::kDeg, alpha = -std::atan(kBatter);
  const double R =
      std::sin(phi + delta) * std::sin(phi) / (std::cos(alpha + delta) * std::cos(alpha));
  const double Ka =
      std::pow(std::cos(phi - alpha), 2) /
      (std::pow(std::cos(alpha), 2) * std::cos(alpha + delta) * std::pow(1 + std::sqrt(R), 2));
  const double formula = Ka * (10 * kH + 0.5 * 19 * kH * kH);
  EXPECT_NEAR(formula, 18.017, 0.001);

  // Opened, the file says what it gives up and how to keep it.
  CDocument d;
  d.FileName = Design("coulomb_cut_face_block_d030");
  test::RecordingSink sink;
  ASSERT_TRUE(DataFileRead(d));
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0],
            "「土圧公式」が「クーロン公式」のため、「背後地盤」の「切土部擁壁」を「盛土部擁壁」に"
            "しました。切土面は考慮されません。切土面を考慮するには、「土圧公式」を「試行くさび法」"
            "にして、「背後地盤」で「切土部擁壁」を選んでください。");
  EXPECT_EQ(d.Back(), BackGround::kEmbankment);
  EXPECT_EQ(d.KiriD, 0.3);  // kept for the trial wedge
  const pipeline::Findings found = pipeline::RunDocument(d, test::ShippedFolder());
  EXPECT_TRUE(found.problems.empty());
  const std::vector<Block> blocks = printed::ReadReport(Cp932ToUtf8(found.markup));
  const Block* face = FaceSection(blocks, 1);
  ASSERT_TRUE(face);
  EXPECT_TRUE(Holds(*face, "　　<math>&nbsp;&nbsp;&nbsp;=" + FormatPattern(formula, "#0.00") +
                               "&nbsp;(kN/m)</math>"));
  EXPECT_FALSE(Holds(*face, "切土面")) << "no cut face in the formula's section";
  EXPECT_NEAR(d.AntRes(0, 0)->FaceThrust().Pa, formula, 0.0005);

  // As advised: the trial wedge, and the cut back chosen again.
  d.Doatsu = Code(EarthPressureMethod::kTrialWedge);
  d.SetBack(BackGround::kCut);
  EXPECT_TRUE(SettleSettings(d).empty());
  pipeline::RunDocument(d, test::ShippedFolder());
  EXPECT_NEAR(d.AntRes(0, 0)->FaceThrust().Pa, w.P, 0.0005);
}

// ---- the wedge along the cut face, largest at the end of its range --------------

TEST(CutFaceWedge, LargestOnItsFlattestPlaneIsSaidToLieAtTheEndOfTheRange) {
  struct Row {
    const char* name;
    const char* design;
    bool example;
    int cas;
    const char* line;  // the line after the trials: the range's end, or the maximum
    bool atEnd;
    double kh = 0;  // an earthquake on the last case, or none
  } rows[] = {
      // φ 36.60°: the table's first row, the horizontal plane, holds its
      // largest force; the block in front stands on every plane.
      {"block wall, φ 36.60°", "cut_face_wedge_largest_at_phi", false, 1,
       "切土面に達するすべり面の土圧は、すべり角を調べる範囲の端である下限（水平）ω=0.000° で"
       "最も大きくなり、",
       true},
      // In an earthquake of k_H 0.05 the largest lies above the horizontal.
      {"block wall, seismic", "cut_face_wedge_largest_at_phi", false, 1,
       "従って、切土面での最大土圧はω<SUB>A2</sub>= 6.313°の時となり、", false, 0.05},
      // The block sample: at 13.0°, below φ (worked by hand above).
      {"the block sample's cut face ｄ 0.300, φ 30°", "block_cut_face_footing", false, 1,
       "従って、切土面での最大土圧はω<SUB>A2</sub>=13.008°の時となり、", false},
      // The largest inside the range, in the seismic case: called the
      // maximum as before; at the plane to the cut face's top, the other
      // end, in the normal case.
      {"gravity wall with a shear key, seismic", "gravity_cut_shear_key", true, 2,
       "従って、切土面での最大土圧はω<SUB>A2</sub>=50.119°の時となり、", false},
      {"gravity wall with a shear key, normal", "gravity_cut_shear_key", true, 1,
       "切土面に達するすべり面の土圧は、その範囲の端である切土面の上端へのすべり角 ω=56.310° で"
       "最も大きくなり、",
       false},
  };
  for (const Row& x : rows) {
    SCOPED_TRACE(x.name);
    CDocument d;
    const std::string file = x.example
                                 ? std::string(NORVA_SOURCE_DIR) + "/examples/" + x.design + ".nrv"
                                 : Design(x.design);
    ASSERT_TRUE(DataFileReadFrom(d, file));
    if (x.kh > 0) {
      variants::SetSeismic(d, true);
      d.SetKh(1, x.kh);
    }
    const pipeline::Findings found = pipeline::RunDocument(d, test::ShippedFolder());
    const std::vector<Block> blocks = printed::ReadReport(Cp932ToUtf8(found.markup));
    const Block* face = FaceSection(blocks, x.cas);
    ASSERT_TRUE(face);
    EXPECT_TRUE(Holds(*face, x.line)) << x.line;
    // The stored fact, held against the trials the section tabulates: the
    // largest force on the flattest trial, at the search's lower bound.
    const std::shared_ptr<CKusabiRes> k = d.AntRes(0, x.cas - 1)->Kusabi(0);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->largestAtFlattest, x.atEnd);
    const std::vector<CKusabiRes> trials = ReadKusabiFile(k->TempFile);
    ASSERT_FALSE(trials.empty());
    const auto largest =
        std::max_element(trials.begin(), trials.end(),
                         [](const CKusabiRes& a, const CKusabiRes& b) { return a.fPa < b.fPa; });
    const bool first = largest == trials.begin() &&
                       std::fabs(trials.front().fOmega / hand::kDeg - k->fMinOmg) < 1e-6;
    EXPECT_EQ(first, x.atEnd);
  }
}

// ---- random walls ---------------------------------------------------------------

// Random walls by trial wedges behind a cut: the section says the range's end
// exactly where the trials it tabulates (the search's last pass, from its
// trial file) have their largest force on the flattest, at the lower bound.
TEST(CutFaceWedge, RandomWallsSayTheRangesEndExactlyWhereTheTrialsPutTheLargest) {
  std::mt19937 rng(103);
  int atEnd = 0, inside = 0, seismicAtEnd = 0, walls = 0;
  std::vector<std::string> wrong;
  for (int k = 0; k < 200; ++k) {
    const char* sample = variants::kTypeSamples[k % 3];  // the single walls
    CDocument d;
    variants::Load(d, sample);
    variants::SetSeismic(d, k % 2 == 0);
    if (k % 5 == 0) variants::SetWater(d);
    pipeline::RandomizeWall(d, rng);
    d.Doatsu = 1;
    if (d.Sisin == 3) d.Sisin = 4;
    // A cut face of every steepness and friction, its foot near the wall.
    variants::SetCut(d);
    auto uniform = [&rng](double lo, double hi) {
      return std::round(std::uniform_real_distribution<double>(lo, hi)(rng) * 1000) / 1000;
    };
    d.KiriD = uniform(0.02, 0.6);
    d.KiriN = uniform(0.1, 1.0);
    d.Deltd = uniform(5, 30);
    // Earthquakes from slight to strong.
    if (d.bQuake != 0) d.SetKh(1, uniform(0.02, 0.25));
    if (!(CheckKihon(d) && CheckKutai(d) && CheckAntei(d) && CheckKajyu(d))) continue;
    ++walls;
    pipeline::PlainTexts(d);
    const pipeline::Findings found = pipeline::RunDocument(d, test::ShippedFolder());
    const std::vector<Block> blocks = printed::ReadReport(Cp932ToUtf8(found.markup));
    for (int32_t i = 0; i < d.nCase(); ++i) {
      const std::shared_ptr<CAntRes> r = d.AntRes(0, i);
      const std::shared_ptr<CKusabiRes> w = r ? r->Kusabi(0) : nullptr;
      if (!w || w->bChgOmg != 0 || w->TempFile.empty() || !CutFaceApart(w->fDist)) continue;
      const std::vector<CKusabiRes> trials = ReadKusabiFile(w->TempFile);
      if (trials.empty() || !KusabiHasMaximum(*w)) continue;
      const Block* face = FaceSection(blocks, i + 1);
      if (!face) continue;
      size_t largest = 0;
      for (size_t t = 1; t < trials.size(); ++t)
        if (trials[t].fPa > trials[largest].fPa) largest = t;
      const bool first =
          largest == 0 && std::fabs(trials[0].fOmega / hand::kDeg - w->fMinOmg) < 1e-6;
      const bool seismic = w->fKh != 0;
      const std::string line =
          "切土面に達するすべり面の土圧は、すべり角を調べる範囲の端である下限（水平）ω=" +
          FormatPattern(w->fOmega / hand::kDeg, "#0.000") + "° で最も大きくなり、";
      const bool said = Holds(*face, line);
      if (first != said || first != w->largestAtFlattest) {
        wrong.push_back(std::string(sample) + " " + std::to_string(k) + " case " +
                        std::to_string(i + 1) + (first ? ": first, unsaid" : ": inside, said"));
      }
      first ? ++atEnd : ++inside;
      if (first && seismic) ++seismicAtEnd;
    }
  }
  std::ostringstream list;
  for (const std::string& x : wrong) list << x << "\n";
  std::cout << walls << " walls: cut-face wedges largest at the lower bound " << atEnd
            << " (seismic " << seismicAtEnd << "), inside " << inside << "\n";
  EXPECT_TRUE(wrong.empty()) << list.str();
  EXPECT_GE(atEnd, 10);
  EXPECT_GE(seismicAtEnd, 2);
  EXPECT_GE(inside, 5);
}

}  // namespace
}  // namespace norva
