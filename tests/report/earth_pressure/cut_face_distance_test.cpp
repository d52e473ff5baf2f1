// The earth pressure behind a cut face follows the face's distance ｄ from
// the heel without a step, from ｄ 0 on: each wall type (both walls of a
// mixed wall), normal and seismic, a cut face 1:1.0 and 1:0.8, ｄ from 0 to
// 0.1 m. The thrust is held against the wedge of two soil blocks and the
// backfill's own wedge worked out here (tests/hand_wedge.h: its own
// crossings, areas, loads, force polygons and search) over the back and
// ground of the wall's outline; at a cut face through the heel that wedge's
// limit, its plane from the heel of no length, and the single plane along
// the cut face, the larger. The walls that showed the step: the gravity
// sample by trial wedges at ｄ 0.04, the leaning sample at ｄ 0, and the
// block wall whose wedge is largest on the plane to the cut face's top;
// and the large-block blend without a d1, which takes the larger wedge.
// Where the thrust comes from, as the report says it: a wedge of two blocks
// whose largest force lies on the last plane whose blocks stand, held
// against the balance of the blocks worked by hand; a thrust carried from
// the face through the start of the pressure face, whose curve is the
// large-block guideline's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/run/calc_antei.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/kusabi_res.h"
#include "document/load_case.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "fuzz/document_pipeline.h"
#include "hand_cut_case.h"
#include "hand_wedge.h"
#include "report/driver/prn_file.h"
#include "report/earth_pressure/hand_loads.h"
#include "report/earth_pressure/wedge_case.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr double kD = hand::kDeg;

using hand::CutCase;
using hand::CutCaseOf;
using hand::CutCaseThrust;

// A sample set as the table takes it: trial wedges, its last case seismic
// or not, no water and no cohesion in the backfill (no tension crack), and
// the gravity sample's cut face (δ' 20°, c' 0, the larger wedge) at ｄ and
// 1 : n, with the friction δ1 between the blocks (taken under road
// earthworks only, so a wall with one is set there).
void SetCutWall(CDocument& d, bool seismic, double kiriD, double n, double delta1) {
  if (delta1 != 0) d.Sisin = static_cast<int32_t>(Guideline::kRoadEarthworks);
  variants::SetSeismic(d, seismic);
  variants::SetCut(d);
  d.Doatsu = 1;
  d.nWater = 0;
  d.SetC(0, 0);
  d.SetC(1, 0);
  d.KiriD = kiriD;
  d.KiriN = n;
  d.KiriDlt = delta1;
}

TEST(CutFaceDistance, TheThrustFollowsTheDistanceFromTheHeelOnEveryWallType) {
  const double distances[] = {0, 0.0005, 0.001, 0.005, 0.01, 0.04, 0.06, 0.1};
  int rows = 0;
  for (const char* sample : variants::kTypeSamples) {
    for (const double n : {1.0, 0.8}) {
      for (const auto& [seismic, delta1] : {std::pair{false, 0.0}, std::pair{true, 0.0},
                                            std::pair{false, 20.0}, std::pair{true, 20.0}}) {
        CDocument first;
        variants::Load(first, sample);
        const int32_t i = first.nCase() - 1;
        for (int part = 0; part < (IsMixed(first.Wall()) ? 2 : 1); ++part) {
          SCOPED_TRACE(std::string(sample) + " 1:" + std::to_string(n) +
                       (seismic ? " seismic" : " normal") + " δ1 " + std::to_string(delta1) +
                       " part " + std::to_string(part));
          double before = 0, handBefore = 0;
          for (size_t k = 0; k < std::size(distances); ++k) {
            SCOPED_TRACE("ｄ " + std::to_string(distances[k]));
            CDocument d;
            variants::Load(d, sample);
            SetCutWall(d, seismic, distances[k], n, delta1);
            test::RecordingSink sink;
            CalcAntei(d, CaseScope::kFull, 0);
            const std::shared_ptr<CAntRes> r = d.AntRes(part, i);
            ASSERT_TRUE(r);
            ASSERT_EQ(r->Ep.state, seismic ? 1 : 0);
            const double pa = r->FaceThrust().Pa;
            const double hand = CutCaseThrust(CutCaseOf(d, part, i));
            EXPECT_NEAR(pa, hand, 0.001 * hand);
            // Between neighbours the thrust moves as the hand wedge does.
            if (k > 0) {
              EXPECT_NEAR(pa - before, hand - handBefore, 0.001 * hand);
            }
            before = pa;
            handBefore = hand;
            ++rows;
          }
        }
      }
    }
  }
  // 3 single walls and the mixed wall's 2, 2 gradients, normal and seismic,
  // δ1 0 and 20°, 8 distances.
  EXPECT_EQ(rows, 5 * 2 * 4 * 8);
}

std::string Design(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv";
}

std::string Input(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + name + ".nrv";
}

// The report's lines of doc, UTF-8.
std::vector<std::string> ReportLines(CDocument& d) {
  const pipeline::Findings found = pipeline::RunDocument(d, test::ShippedFolder());
  EXPECT_TRUE(found.problems.empty());
  return test::Lines(found.markup);
}

bool Has(const std::vector<std::string>& lines, const std::string& l) {
  return std::find(lines.begin(), lines.end(), l) != lines.end();
}

bool Says(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// The gravity sample by trial wedges with its cut face 1:1.0 at ｄ 0.04
// (road earthworks, δ' 20°, δ1 0, the vehicle's 10 kN/m² from the back's
// top in the normal case): the planes from the heel flatter than the one to
// the cut face's top, atan(3/(2.440 + 3 − 2.400)) = 44.62°, reach the cut
// face, down to the horizontal. At ω 30° the plane meets the cut face at A1
// (2.49464, 0.05464): W1 = 19 × 1.82608 (the soil in front of the vertical
// through A1) + 10 × 1.49464 = 49.642, W2 = 19 × 2.94536²/2 + 10 × 2.94536
// = 111.867, and P = W2·tan 25°/cos(−45.02°) = 73.794 kN/m. Flatter planes
// give more while the block in front of A1 stands, up to 73.838 at 26.78°
// (the hand wedge's own scan and balance of the blocks); the backfill's own
// gives 62.80. The cut face through the heel gives 76.194 along it, and
// meets the ground 3.000 m out: 0.04 m behind the heel the thrust carries
// it, 76.194 + (73.838 − 76.194)·√(1 − ((0.04 − 3)/3)²) = 75.811. In the
// earthquake the two blocks' 79.790 at 38.86° exceed the heel's 78.404:
// nothing to carry.
TEST(CutFaceDistance, AFaceFourCentimetresBehindTheHeelKeepsItsWedge) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("cut_face_close_wedge_dropped_d004")));
  const std::vector<std::string> lines = ReportLines(d);
  const CutCase normal = CutCaseOf(d, 0, 0);
  EXPECT_NEAR(hand::TwoBlocksAt(normal.wall, normal.cut, 30)->P, 73.794, 0.0005);
  const double want[] = {75.811, 79.790};
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const CutCase c = CutCaseOf(d, 0, i);
    EXPECT_NEAR(hand::CutTopOmega(c.wall, c.cut), 44.62, 0.005);
    const double hand = CutCaseThrust(c);
    EXPECT_NEAR(hand, want[i], 0.0005);
    EXPECT_NEAR(d.AntRes(0, i)->FaceThrust().Pa, hand, 0.001 * hand);
    EXPECT_TRUE(Has(lines, "　　P<sub>A2</sub>=" +
                               FormatPattern(d.AntRes(0, i)->Kusabi(0)->fPa, "#0.00") + " (kN/m)"));
  }
  const hand::CutThrust t = hand::CutFaceThrust(normal.wall, normal.cut);
  EXPECT_NEAR(t.wedges, 73.838, 0.0005);
  EXPECT_NEAR(t.heel, 76.194, 0.0005);
  EXPECT_NEAR(t.d1, 3.0, 1e-9);
  EXPECT_TRUE(d.AntRes(0, 0)->Ep.carry);
  EXPECT_FALSE(d.AntRes(0, 1)->Ep.carry);
  EXPECT_TRUE(Has(lines,
                  "　　P<sub>A</sub>' = max(P<sub>A1</sub>, P<sub>A2</sub>) = max(62.80, 73.84) = "
                  "73.84 (kN/m)"));
  EXPECT_TRUE(
      Has(lines, "　  <math>=<sqrt>1-{(0.040-3.000)/3.000}^2^</sqrt>×(73.84-76.19)+76.19</math>"));
  EXPECT_TRUE(Has(lines, "　  <math>=75.81 (kN/m)</math>"));
}

// The same wall with a backfill of c 40 kN/m², the cut face 0.5 m behind
// the heel with c' 5: both mechanisms at the face pull in either case, and
// the face through the heel (54.98 kN/m in the normal case) is carried down
// to P_A' = 0. The max line gives its own result, the step to 0 is said, and
// the blend takes 0: √(1 − ((0.5 − 3)/3)²) × (0 − 54.98) + 54.98
// = 0.55277 × −54.98 + 54.98 = 24.59 kN/m.
TEST(CutFaceDistance, CarryAfterTwoPullingMechanismsSaysTheStepToZero) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("cut_face_close_wedge_dropped_d004")));
  d.SetC(0, 40);
  d.SetC(1, 40);
  d.KiriD = 0.5;
  d.Cd = 5;
  const std::vector<std::string> lines = ReportLines(d);
  const char* const larger[] = {"max(-47.59, -36.41) = -36.41", "max(-53.95, -0.98) = -0.98"};
  const char* const pull[] = {"-36.41", "-0.98"};
  for (int32_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(d.AntRes(0, i)->Ep.carry);
    EXPECT_EQ(d.AntRes(0, i)->Ep.carry->PaWedges, 0);
    const std::string max =
        "　　P<sub>A</sub>' = max(P<sub>A1</sub>, P<sub>A2</sub>) = " + std::string(larger[i]) +
        " (kN/m)";
    const auto at = std::find(lines.begin(), lines.end(), max);
    ASSERT_NE(at, lines.end());
    ASSERT_LT(at + 2, lines.end());
    EXPECT_EQ(*(at + 2), "　　試行くさびの土圧 " + std::string(pull[i]) +
                             " (kN/m) が正とならないため、P<sub>A</sub>' = 0 とする。");
  }
  EXPECT_NEAR(d.AntRes(0, 0)->FaceThrust().Pa, 24.588, 0.0005);
  EXPECT_TRUE(
      Has(lines, "　  <math>=<sqrt>1-{(0.500-3.000)/3.000}^2^</sqrt>×( 0.00-54.98)+54.98</math>"));
  EXPECT_TRUE(Has(lines, "　  <math>=24.59 (kN/m)</math>"));
}

// The leaning sample by trial wedges, its cut face 1:0.8 through the heel
// (ｄ 0, δ' 20°): the face of the pressure starts 0.0545 m in front of the
// heel, so the cut face stands apart from it. The wedge of two blocks is
// largest at 47.25°, 48.721 by hand where its blocks stand, over the
// backfill's own 30.365 and the 46.426 of a cut face through the start of
// the pressure face: the wedge on the cut face is the thrust, no carry.
TEST(CutFaceDistance, TheLeaningSampleAtTheHeelTakesTheWedgeOnTheCutFace) {
  CDocument d;
  variants::Load(d, "leaning");
  d.Doatsu = 1;
  d.BackType = 1;
  d.KiriD = 0;
  d.KiriN = 0.8;
  d.Deltd = 20;
  d.Cd = 0;
  const std::vector<std::string> lines = ReportLines(d);
  const CutCase c = CutCaseOf(d, 0, 0);
  const hand::CutThrust t = hand::CutFaceThrust(c.wall, c.cut);
  EXPECT_NEAR(t.wedges, 48.721, 0.0005);
  EXPECT_NEAR(t.heel, 46.426, 0.0005);
  EXPECT_NEAR(t.d, 0.0545, 0.0001);
  const double hand = CutCaseThrust(c);
  EXPECT_NEAR(d.AntRes(0, 0)->FaceThrust().Pa, hand, 0.001 * hand);
  EXPECT_FALSE(d.AntRes(0, 0)->Ep.carry);
  EXPECT_TRUE(Says(lines, "= max(30.37, 48.72) = 48.72 (kN/m)"));
  EXPECT_FALSE(Says(lines, "0.10°"));
}

// The block wall whose cut face lies ｄ 1.80 behind its heel at 1:0.6 (φ
// 31.3°), seen from the foot of the pressure face (0.730, 0) up to the
// plane to its top (4.300, 2.500) at atan(2.5/3.570) = 35.004°. Down to φ
// the wedge of two blocks fell from 5.227 there to 5.168; flatter planes,
// where the block on the cut face drives the wide block in front of it,
// give more, up to 7.580 at 11.85° (where the blocks stand): below the
// backfill's own 12.234, which is the thrust. The cut face through the start
// of the pressure face would meet the ground 1.500 m out, nearer than ｄ:
// nothing is carried.
TEST(CutFaceDistance, TheWedgeOnTheCutFaceTriesThePlanesDownToTheHorizontal) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("cut_face_max_at_top_said_lower")));
  const std::vector<std::string> lines = ReportLines(d);
  const CutCase c = CutCaseOf(d, 0, 0);
  const double top = hand::CutTopOmega(c.wall, c.cut);
  EXPECT_NEAR(top, 35.004, 0.0005);
  EXPECT_NEAR(hand::TwoBlocksAt(c.wall, c.cut, top)->P, 5.2266, 0.00005);
  EXPECT_NEAR(hand::TwoBlocksAt(c.wall, c.cut, c.wall.phi)->P, 5.168, 0.0005);
  const hand::Largest most = hand::LargestOver(
      hand::Standing([&](double om) { return hand::TwoBlocksAt(c.wall, c.cut, om); }), 0, top,
      0.01);
  EXPECT_NEAR(most.P, 7.580, 0.0005);
  EXPECT_NEAR(most.omega, 11.85, 0.005);
  const CKusabiRes& k = *d.AntRes(0, 0)->Kusabi(0);
  EXPECT_NEAR(k.fPa, most.P, 0.001 * most.P);
  // The top is flat: the search keeps a row within its last step of it.
  EXPECT_NEAR(k.fOmega / kD, most.omega, 0.1);
  const hand::CutThrust t = hand::CutFaceThrust(c.wall, c.cut);
  EXPECT_NEAR(t.wedges, 12.234, 0.0005);
  EXPECT_LT(t.d1, t.d);
  EXPECT_NEAR(d.AntRes(0, 0)->FaceThrust().Pa, t.wedges, 0.001 * t.wedges);
  EXPECT_TRUE(Has(lines, "　　P<sub>A2</sub>= 7.58 (kN/m)"));
  EXPECT_TRUE(Says(lines, "= max(12.23,  7.58) = 12.23 (kN/m)"));
  EXPECT_FALSE(Says(lines, "範囲の端である"));
}

// The large-block wall whose embankment wedge (ω 48.8°) is steeper than its
// natural ground (1:1.0, ε 45°): its slip plane ends inside the natural
// ground's line through the heel, d1 = 0, and the blend has no distance to
// scale by. Both wedges stand, by hand at the water level the search left:
// the wedge at the heel on the plane at ε, P_A0 25.88, and the embankment
// wedge's largest, P_A1 26.63; the larger is taken, and the report says
// which (it took P_A0).
TEST(CutFaceDistance, TheLargeBlockBlendWithoutD1TakesTheLargerWedge) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("slow_plane_water_search_key_springs")));
  const std::vector<std::string> lines = ReportLines(d);
  for (int32_t i = 0; i < d.nCase(); ++i) {
    SCOPED_TRACE(i);
    const CAntRes& r = *d.AntRes(0, i);
    ASSERT_EQ(r.Ep.D1, 0);
    const hand::Wall h = CutCaseOf(d, 0, i).wall;
    const double pa0 = hand::TrialAt(h, 45)->P;
    const hand::Largest pa1 = hand::LargestOver([&](double om) { return hand::TrialAt(h, om); },
                                                h.phi - h.theta, 89, 0.01);
    EXPECT_NEAR(pa0, 25.88, 0.005);
    EXPECT_NEAR(pa1.P, 26.63, 0.005);
    EXPECT_NEAR(r.FaceThrust().Pa, pa1.P, 0.001 * pa1.P);
    EXPECT_TRUE(r.Ep.backfillGoverns);
  }
  EXPECT_TRUE(
      Has(lines,
          "　　d<sub>1</sub> = 0.000 (m) のため、P<sub>A0</sub> と P<sub>A1</sub> の大きい方"
          "をとり、P<sub>A</sub> = P<sub>A1</sub> とする。"));
  EXPECT_TRUE(Has(lines,
                  "　　P<sub>A</sub> = max(P<sub>A0</sub>, P<sub>A1</sub>) = max(25.88, 26.63) = "
                  "26.63 (kN/m)"));
}

// The leaning wall on a weak cut face (φ 36.8°, δ' 12.4°, 1:1.5, ε 33.69°)
// with its vehicle load. By hand, the wedge of two blocks gives more the
// flatter its plane, while the block in front of where the plane meets the
// cut face stands: at ω 29.586° it presses on its plane by next to nothing,
// and a ten-thousandth of a degree flatter it would pull (N1 < 0), the other
// faces pressed. So the largest of the wedges that stand, 72.537 kN/m, lies
// on that plane, and the line that takes it says so with N1 there.
TEST(CutFaceDistance, TheGoverningPlaneOnTheLastThatStandsIsSaidWithItsFace) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Design("leaning_weak_cut_face")));
  const std::vector<std::string> lines = ReportLines(d);
  const std::shared_ptr<CAntRes> r = d.AntRes(0, 0);
  ASSERT_TRUE(r && r->Kusabi(0));
  const CKusabiRes& k = *r->Kusabi(0);
  const double omega = k.fOmega / hand::kDeg;
  EXPECT_NEAR(omega, 29.586, 0.0005);

  const hand::CutCase c = hand::CutCaseOf(d, 0, 0);
  const std::optional<hand::Trial> at = hand::TwoBlocksAt(c.wall, c.cut, omega);
  const std::optional<hand::Trial> flatter = hand::TwoBlocksAt(c.wall, c.cut, omega - 1e-4);
  const std::optional<hand::Trial> steeper = hand::TwoBlocksAt(c.wall, c.cut, omega + 1e-4);
  ASSERT_TRUE(at && flatter && steeper);
  EXPECT_NEAR(at->P, 72.537, 0.0005);
  EXPECT_TRUE(at->stands);
  EXPECT_TRUE(steeper->stands);
  EXPECT_FALSE(flatter->stands);
  EXPECT_LT(flatter->Nplane, 0);
  EXPECT_GT(flatter->E, 0);
  EXPECT_GT(flatter->Ncut, 0);
  EXPECT_GE(at->Nplane, 0);
  EXPECT_LT(at->Nplane, 0.01);
  // The hand's own largest of the wedges that stand lies there too.
  const hand::Largest most = hand::LargestOver(
      hand::Standing([&](double om) { return hand::TwoBlocksAt(c.wall, c.cut, om); }), 0,
      hand::CutTopOmega(c.wall, c.cut), 0.01);
  EXPECT_NEAR(most.P, at->P, 0.0005);
  EXPECT_NEAR(most.omega, omega, 0.0005);

  EXPECT_EQ(k.standingEdge.face, KusabiStandingEdge::Face::kSlipPlane);
  EXPECT_FALSE(k.standingEdge.steeper);
  EXPECT_NEAR(k.standingEdge.force, at->Nplane, 0.0005);
  EXPECT_TRUE(Has(lines,
                  "切土面に達するすべり面の土圧は、土塊が成り立つ範囲の端である ω=29.586°"
                  "（N<sub>1</sub> = " +
                      FormatPattern(at->Nplane, "#0.000") +
                      " kN/m、これより小さい ω では N<sub>1</sub> が負）で最も大きくなり、"));
  EXPECT_FALSE(Has(lines, "従って、切土面での最大土圧はω<SUB>A2</sub>=29.586°の時となり、"));
  EXPECT_TRUE(Has(lines, "　　P<sub>A2</sub>=72.54 (kN/m)"));
}

// The leaning wall under road earthworks whose cut face lies d 2.5937 m
// behind the start of its pressure face, short of the 13.930 m where a face
// through that start meets the ground (the hand's own crossings). Along that
// face the soil, 1286.22 kN/m (the cohesive backfill's crack taken off),
// gives W·sin(ε − δ')/cos(ε − δ' − α − δ) = 1286.22·sin 19.80°/cos 33.05° =
// 519.78 kN/m; the mechanisms at d give 199.77, and the carried thrust is
// 519.78 + (199.77 − 519.78)·√(1 − ((2.5937 − 13.930)/13.930)²) = 333.81.
// Its sentence names the curve's source: the large-block guideline's
// formula of the natural ground's effect, taken under every guideline.
TEST(CutFaceDistance, TheCarriedThrustNamesTheLargeBlockFormulaItFollows) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Input("carried_thrust_far_behind_heel")));
  const std::vector<std::string> lines = ReportLines(d);
  const hand::CutCase c = hand::CutCaseOf(d, 0, 0);
  const double dist = c.cut.x0 - c.wall.back.front().X;
  hand::Cut atStart = c.cut;
  atStart.x0 = c.wall.back.front().X;
  const double d1 = hand::CutTop(c.wall, atStart)->second.X - atStart.x0;
  EXPECT_NEAR(dist, 2.5937, 0.00005);
  EXPECT_NEAR(d1, 13.930, 0.0005);
  const std::optional<HeelCarry>& carry = d.AntRes(0, 0)->Ep.carry;
  ASSERT_TRUE(carry && carry->heel);
  const double W = carry->heel->fWQ(0) + carry->heel->fWQ(1);
  EXPECT_NEAR(W, 1286.22, 0.005);
  const double e = c.cut.eps * hand::kDeg, dc = c.cut.delta * hand::kDeg;
  const double along =
      W * std::sin(e - dc) / std::cos(e - dc - (c.wall.alpha + c.wall.delta) * hand::kDeg);
  EXPECT_NEAR(along, 519.78, 0.005);
  EXPECT_NEAR(carry->PaHeel, along, 0.001);
  EXPECT_NEAR(carry->PaWedges, 199.77, 0.005);
  const double r = (dist - d1) / d1;
  const double carried = along + (carry->PaWedges - along) * std::sqrt(1 - r * r);
  EXPECT_NEAR(carried, 333.81, 0.005);
  EXPECT_NEAR(d.AntRes(0, 0)->FaceThrust().Pa, carried, 0.001);
  EXPECT_TRUE(Has(lines, "　  <math>=333.81 (kN/m)</math>"));
  const std::string source =
      "大型ブロック積み擁壁設計･施工マニュアルの地山の影響の式を適用基準によらず用いて";
  EXPECT_TRUE(Has(lines,
                  "土圧作用面の下端に近い切土面の上の土は、その間のわずかな裏込め土では支えられず、"
                  "切土面が土圧作用面の下端を通る場合と同じくすべるものとし、その土圧 "
                  "P<sub>A0</sub> が P<sub>A</sub>' より大きいため、" +
                      source + " d<sub>1</sub> まで引き継ぐ。"));
  // The method's sentence, and each of the two cases and of the two check
  // sections' two cases that carries.
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [&](const std::string& l) { return l.find(source) != std::string::npos; }),
      1 + 2 + 2 * 2);
}

// A carry opens by naming the start of the pressure face it runs from; the
// wedges it then sets out with the face through that start name the same
// start, never the heel: a block wall's face starts in front of its heel, a
// mixed wall's lower wall's is named by its lower end, and a member check's
// at the wall's back at the section.
TEST(CutFaceDistance, TheWedgesACarrySetsOutNameTheStartItRunsFrom) {
  struct Start {
    std::string name, shortName;
    int carries;
  };
  struct Row {
    const char* name;
    std::string file;
    std::vector<Start> starts;
  };
  const Start foot{"土圧作用面の下端", "下端", 0};
  const Start section{"断面位置の壁背面", "下端", 0};
  auto with = [](Start s, int carries) {
    s.carries = carries;
    return s;
  };
  const std::vector<Row> rows = {
      // Its two cases, and the two check sections' two cases each.
      {"block wall", Input("carried_thrust_far_behind_heel"), {with(foot, 2), with(section, 4)}},
      // The lower wall's two cases, and a check section's two.
      {"mixed wall's lower wall",
       Design("mixed_interface_choice_backfill_taken_unsaid_w00001"),
       {with(foot, 2), with(section, 2)}},
  };
  const std::string reaches = "から切土面に達するすべり面";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, row.file));
    const std::vector<std::string> lines = ReportLines(d);
    const Start* at = nullptr;
    std::vector<int> leads(row.starts.size()), partsLeads(row.starts.size());
    for (const std::string& l : lines) {
      for (size_t k = 0; k < row.starts.size(); ++k) {
        if (l.rfind("切土面は" + row.starts[k].name + "から d = ", 0) != 0) continue;
        at = &row.starts[k];
        ++leads[k];
      }
      auto says = [&l](const std::string& part) { return l.find(part) != std::string::npos; };
      // The blend closes the carry.
      if (says("以上より、主働土圧合力は")) at = nullptr;
      if (!at || !says(reaches)) continue;
      SCOPED_TRACE(l);
      EXPECT_TRUE(says(at->shortName + reaches));
      EXPECT_FALSE(says("かかと"));
      if (says("を通るため")) {
        EXPECT_TRUE(says("（切土面が" + at->name + "を通るため、その長さ l は 0）"));
        ++partsLeads[static_cast<size_t>(at - row.starts.data())];
      }
    }
    for (size_t k = 0; k < row.starts.size(); ++k) {
      SCOPED_TRACE(row.starts[k].name);
      EXPECT_EQ(leads[k], row.starts[k].carries);
      EXPECT_EQ(partsLeads[k], row.starts[k].carries);
    }
  }
}

// The larger of the two wedges with the face through the start, where the
// wedge of two parts is the larger, names that start too (no sample wall's
// wedge of two parts outweighs the plane along the face).
TEST(CutFaceDistance, TheWedgeOfTwoPartsThatGovernsIsNamedFromItsStart) {
  const auto along = std::make_shared<CKusabiRes>();
  const auto parts = std::make_shared<CKusabiRes>();
  along->fPa = 10;
  parts->fPa = 12;
  parts->twoPartsAtHeel = true;
  const HeelWedges h{along, parts};
  struct Row {
    PressureFaceStart start;
    const char* line;
  };
  const Row rows[] = {
      {PressureFaceStart::kHeel,
       "　　P<sub>A0</sub>は、かかとから切土面に達するすべり面で決まる。"},
      {PressureFaceStart::kFaceFoot,
       "　　P<sub>A0</sub>は、下端から切土面に達するすべり面で決まる。"},
      {PressureFaceStart::kSectionBack,
       "　　P<sub>A0</sub>は、下端から切土面に達するすべり面で決まる。"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.start));
    const std::vector<std::string> lines = test::Lines(test::Markup([&](PrnFile& f) {
      PrnHeelLarger(f, h, *parts, "P<sub>A0</sub>", "　　", "P<sub>A0</sub>", row.start);
    }));
    EXPECT_TRUE(Has(lines, row.line));
  }
}

}  // namespace
}  // namespace norva
