// Coulomb's formula takes a trapezoidal embankment as the converted load
// q_w = γ·H0·I_w. Where the embankment's slope is steeper than φ − θ of the
// state, the soil's own largest wedge runs under the slope and the
// conversion no longer holds: the face's section and the second slip
// plane's Coulomb section state the slope against φ − θ and set the trial
// wedge's thrust on the same face beside the formula's, and the case's
// message says the same. The wedge's thrust is worked by hand from its
// force polygon at the angle printed; a sweep of random walls finds every
// section with such an embankment saying so, and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run/calc_antei.h"
#include "calc/run/case_outcome.h"
#include "calc/run/recalc_case.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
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

constexpr const char* kFile =
    "/tests/fixtures/designs/coulomb_embankment_steeper_than_phi_theta.nrv";

// The words that say the conversion does not hold, in the section that
// converts the embankment and after the thrust.
constexpr const char* kSlopeWords = "より急なため、土くさびのすべり面は";
constexpr const char* kWedgeWords = "に試行くさび法で求めた土圧は、ω<SUB>A</SUB> = ";

// Area of the part of polygon p at or below the level h (p clipped to it).
double AreaBelow(const std::vector<DPoint>& p, double h) {
  std::vector<DPoint> in;
  for (size_t k = 0; k < p.size(); ++k) {
    const DPoint& a = p[k];
    const DPoint& b = p[(k + 1) % p.size()];
    if (a.Y <= h) in.push_back(a);
    if ((a.Y <= h) != (b.Y <= h)) in.push_back({a.X + (h - a.Y) / (b.Y - a.Y) * (b.X - a.X), h});
  }
  return in.size() < 3 ? 0.0 : hand::Shoelace(in);
}

// The force of the wedge behind the plane at omega (degrees) from the heel
// `back.front()`, its soil γ above the water level hw and γ' below:
//   P = W·(sin(ω − φ) + cos(ω − φ)·tanθ) / cos(ω − φ − α − δ)   (c = 0)
double WedgeAt(const std::vector<DPoint>& back, const std::vector<DPoint>& ground, double omega,
               double hw, double gam, double gamd, double phi, double alpha, double delta,
               double kh) {
  const auto top = hand::RayMeets(back.front(), omega * hand::kDeg, ground);
  EXPECT_TRUE(top);
  if (!top) return 0;
  std::vector<DPoint> soil = back;
  for (size_t k = 1; k <= top->first; ++k) soil.push_back(ground[k]);
  soil.push_back(top->second);
  const double wet = AreaBelow(soil, hw);
  const double W = gam * (hand::Shoelace(soil) - wet) + gamd * wet;
  const double w = omega * hand::kDeg, p = phi * hand::kDeg;
  return W * (std::sin(w - p) + std::cos(w - p) * kh) /
         std::cos(w - p - (alpha + delta) * hand::kDeg);
}

// The number after `key` in the first line of b that holds it and `also`.
double After(const Block& b, const std::string& key, const std::string& also = "") {
  for (const std::string& l : b.lines) {
    const size_t at = l.find(key);
    if (at != std::string::npos && l.find(also) != std::string::npos)
      return printed::Number(l.substr(at + key.size())).value_or(NAN);
  }
  ADD_FAILURE() << "no line with " << key << " in " << b.path;
  return NAN;
}

bool Holds(const Block& b, const std::string& text) {
  return std::any_of(b.lines.begin(), b.lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The earth-pressure chapter's section of case `cas`, and its second slip
// plane's.
const Block* Section(const std::vector<Block>& blocks, int cas, bool plane) {
  for (const Block& b : blocks) {
    if (b.cas != cas || b.h1 != "底面における作用力" || b.path.find("土　圧") != 0) continue;
    if (b.Has("第二すべり面の検討") == plane) return &b;
  }
  return nullptr;
}

TEST(SteepEmbankment, TheSeismicCaseSaysItAndSetsTheTrialWedgeWorkedByHandBesideIt) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + kFile));
  const pipeline::Findings found = pipeline::RunDocument(d, test::ShippedFolder());
  EXPECT_TRUE(found.problems.empty());
  const std::vector<Block> blocks = printed::ReadReport(Cp932ToUtf8(found.markup));
  const Block* face = Section(blocks, 2, false);
  const Block* plane = Section(blocks, 2, true);
  ASSERT_TRUE(face && plane);

  // The embankment rises H0 2.820 over X2 3.760: tanβ = 0.7500, β = 36.87°;
  // θ = atan 0.26 = 14.57°, φ − θ = 35.50 − 14.57 = 20.93°.
  for (const Block* b : {face, plane}) {
    SCOPED_TRACE(b->path);
    for (const char* line :
         {"　　盛土の法面勾配　tanβ = H<sub>0</sub>／X<sub>2</sub> =  2.820／ 3.760 = 0.7500　β = "
          "36.87°",
          "　　β が φ－θ = 35.50－14.57 = 20.93° より急なため、土くさびのすべり面は",
          "　　盛土の法面の下を通り、盛土荷重を換算等分布荷重とする方法は成り立たない。"})
      EXPECT_TRUE(Holds(*b, line)) << line;
  }
  EXPECT_TRUE(Holds(
      *face, "　　盛土の法面勾配 β が φ－θ より急なため、上記の P<sub>A</sub> は成り立たない。"));
  EXPECT_TRUE(Holds(
      *plane, "　　盛土の法面勾配 β が φ－θ より急なため、上記の P'<sub>A</sub> は成り立たない。"));
  // The formula's thrusts the sections print.
  EXPECT_TRUE(Holds(*face, "　　<math>&nbsp;&nbsp;&nbsp;=69.62&nbsp;(kN/m)</math>"));
  EXPECT_TRUE(Holds(*plane, "=   65.93 (kN/m)"));

  // The wall's back from the heel (1.440, 0) up 2.830 at α 11.39° to
  // (0.870, 2.830), as the face's section prints B, H and α; the ground level
  // for X1 0.700, then up the embankment to (5.330, 5.650); the water 2.020
  // behind the wall; γ 19.20, γ' 15.40, φ 35.50, δ 17.75, k_H 0.26, c 0.
  const std::vector<DPoint> ground{{0.870, 2.830}, {1.570, 2.830}, {5.330, 5.650}, {1e5, 5.650}};
  const double alpha = std::atan(0.570 / 2.830) / hand::kDeg;
  const double omega = After(*face, "ω<SUB>A</SUB> = ");
  const double P = WedgeAt({{1.440, 0}, {0.870, 2.830}}, ground, omega, 2.020, 19.20, 15.40, 35.50,
                           alpha, 17.75, 0.26);
  // At ω 38.00°: W = 287.42 kN/m, P = 97.548 (the largest of a scan by
  // hundredths, 97.549 at 38.07°, is flat there).
  EXPECT_NEAR(omega, 38.00, 0.005);
  EXPECT_NEAR(P, 97.548, 0.001);
  EXPECT_NEAR(After(*face, "　　P<sub>A</sub> = ", "である。"), P, 0.005 + 0.002);
  EXPECT_NEAR(After(*face, "　　P<sub>A</sub> = ", "である。"), 97.55, 1e-9);

  // The second slip plane: the vertical plane through the heel up to the
  // ground at (1.440, 2.830), δ' = φ; at ω 36.60°: W = 293.37, P' = 99.254.
  const std::vector<DPoint> behind{{1.440, 2.830}, {1.570, 2.830}, {5.330, 5.650}, {1e5, 5.650}};
  const double omega2 = After(*plane, "ω<SUB>A</SUB> = ");
  const double P2 = WedgeAt({{1.440, 0}, {1.440, 2.830}}, behind, omega2, 2.020, 19.20, 15.40,
                            35.50, 0, 35.50, 0.26);
  EXPECT_NEAR(P2, 99.254, 0.001);
  EXPECT_NEAR(After(*plane, "　　P'<sub>A</sub> = ", "である。"), P2, 0.005 + 0.002);

  // The message of the case after a calculation.
  CDocument m;
  ASSERT_TRUE(DataFileReadFrom(m, std::string(NORVA_SOURCE_DIR) + kFile));
  test::RecordingSink sink;
  CalcAntei(m, CaseScope::kFull, 0);
  // One message for the run: the normal case's slope beyond φ alone, its
  // wedge the smaller; the seismic case's beyond φ − θ, both wedges larger,
  // each said to be taken too small where it is; then the setting that works
  // this ground, open under the wall's guideline (road earthworks).
  const std::string expected =
      "「normal」では、台形盛土の法面勾配（36.87°）が φ（35.50°）より急なため、"
      "盛土荷重を換算等分布荷重とするクーロン式の土圧は成り立ちません。\n"
      "壁背面の土圧はクーロン式で 46.96 kN/m、同じ壁背面に試行くさび法で求めた土圧は 43.21 kN/m "
      "です。\n"
      "「seismic」では、台形盛土の法面勾配（36.87°）が地震時の φ－θ（20.93°）より急なため、"
      "盛土荷重を換算等分布荷重とするクーロン式の土圧は成り立ちません。\n"
      "壁背面の土圧はクーロン式で 69.62 kN/m、同じ壁背面に試行くさび法で求めた土圧は 97.55 kN/m "
      "で、クーロン式は土圧を小さく見積もっています。\n"
      "第二すべり面の土圧はクーロン式で 65.93 kN/m、同じ第二すべり面に試行くさび法で求めた土圧は "
      "99.25 kN/m で、クーロン式は土圧を小さく見積もっています。\n"
      "この背面土砂の土圧は、「設計初期条件」の「土圧公式」を「試行くさび法」として計算して"
      "ください。";
  // The run shows it after the overturning each case has here, in one
  // message.
  ASSERT_EQ(sink.shown.size(), 1u);
  const std::string& all = sink.shown[0];
  ASSERT_GE(all.size(), expected.size() + 2);
  EXPECT_EQ(all.substr(all.size() - expected.size() - 2), "\n\n" + expected);
  EXPECT_EQ(SteepEmbankmentText(m, {0, 1}), expected);
  // A recalculation of the seismic case alone tells that case (beside its
  // overturning under this guideline).
  sink.shown.clear();
  ReCalcCase(m, 1);
  ASSERT_EQ(sink.shown.size(), 1u);
  EXPECT_EQ(sink.shown[0].find("「normal」"), std::string::npos) << sink.shown[0];
  EXPECT_NE(sink.shown[0].find("\n\n「seismic」では、台形盛土"), std::string::npos);
}

// Cases told alike share a paragraph: a third case like the normal one,
// under another name, is named beside it.
TEST(SteepEmbankment, CasesToldAlikeShareOneParagraph) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + kFile));
  test::RecordingSink sink;
  CalcAntei(d, CaseScope::kFull, 0);
  d.SetnCase(3);
  d.pCase(2)->Copy(*d.pCase(0));
  d.pCase(2)->CaseName = "again";
  CalcAntei(d, CaseScope::kFull, 0);
  const std::string text = SteepEmbankmentText(d, {0, 1, 2});
  EXPECT_EQ(text.find("「normal」「again」では、"), 0u) << text;
  EXPECT_NE(text.find("「seismic」では、"), std::string::npos) << text;
}

// ---- random walls ---------------------------------------------------------------

// Sections by what they are (the face's in the normal or the seismic state,
// a mixed wall's upper wall, the second slip plane), steeper and flatter
// than φ − θ, and whether they say it.
struct Tally {
  int steeperSaid = 0, steeperUnsaid = 0, flatter = 0, flatterSaid = 0;
};
struct Counts {
  std::map<std::string, Tally> of;
  std::vector<std::string> wrong;
};

// A section the formula converted an embankment in: the face's (its
// "換算盛土荷重") or the plane's (its part above the plane's top). It must
// say so exactly where the slope is steeper than φ − θ of the case's state.
void Judge(const Block& b, const CDocument& d, const std::string& wall, Counts& n) {
  const bool plane = b.Has("第二すべり面の検討");
  const bool converted =
      plane ? Holds(b, "盛土のうち第二すべり面の上端より上の部分") : Holds(b, "換算盛土荷重");
  if (!converted) return;
  const std::shared_ptr<CKajyuCase> k = d.pCase(b.cas - 1);
  const int state = d.bQuake != 0 && k ? k->Doat : 0;
  const double theta = state != 0 ? std::atan(d.Kh(1)) / hand::kDeg : 0.0;
  const double beta = std::atan2(d.UraH0, d.UraX2) / hand::kDeg;
  const bool steeper = beta - (d.Fai - theta) > 1e-5;
  const bool said = Holds(b, kSlopeWords) && (Holds(b, kWedgeWords) || Holds(b, "は求まらない。"));
  const std::string kind = plane                                        ? "plane"
                           : b.h1.find("上部擁壁") != std::string::npos ? "upper wall"
                           : state != 0                                 ? "face, seismic"
                                                                        : "face, normal";
  Tally& t = n.of[kind];
  std::ostringstream o;
  o << wall << " case " << b.cas << " " << kind << ": β " << beta << ", φ − θ " << d.Fai - theta;
  if (steeper && said) ++t.steeperSaid;
  if (steeper && !said) ++t.steeperUnsaid, n.wrong.push_back("unsaid " + o.str());
  if (!steeper) ++t.flatter;
  if (!steeper && Holds(b, kSlopeWords)) ++t.flatterSaid, n.wrong.push_back("said " + o.str());
}

TEST(SteepEmbankment, RandomWallsSayItInEverySectionWhoseEmbankmentIsSteeperThanPhiMinusTheta) {
  std::mt19937 rng(94);
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  Counts n;
  int walls = 0;
  for (int k = 0; k < 300; ++k) {
    const char* sample = variants::kTypeSamples[k % 4];
    CDocument d;
    variants::LoadRandomCoulombWall(d, k, rng);
    // An embankment from about 5° to 60°, its foot at the wall or beyond.
    d.UragomeType = 2;
    d.UraX1 = std::round(uniform(0, 2) * 1000) / 1000;
    d.UraX2 = std::round(uniform(0.5, 4) * 1000) / 1000;
    d.UraH0 = std::round(d.UraX2 * std::tan(uniform(5, 60) * hand::kDeg) * 1000) / 1000;
    const std::string name = std::string(sample) + " " + std::to_string(k);
    if (!test::ForEachEarthPressureSection(d, [&](const Block& b) { Judge(b, d, name, n); }))
      continue;
    ++walls;
  }
  std::ostringstream wrong;
  for (const std::string& w : n.wrong) wrong << w << "\n";
  std::cout << walls << " walls\n";
  for (const auto& [kind, t] : n.of) {
    std::cout << "  " << kind << ": steeper, said " << t.steeperSaid << ", unsaid "
              << t.steeperUnsaid << "; flatter " << t.flatter << ", said " << t.flatterSaid << "\n";
    EXPECT_EQ(t.steeperUnsaid, 0) << kind << "\n" << wrong.str();
    EXPECT_EQ(t.flatterSaid, 0) << kind << "\n" << wrong.str();
    // Enough of each for the counts to mean something.
    EXPECT_GE(t.steeperSaid, 5) << kind;
    EXPECT_GE(t.flatter, 5) << kind;
  }
  EXPECT_EQ(n.of.size(), 4u);
}

}  // namespace
}  // namespace norva
