// What the report prints for a case whose earth pressure was not worked out,
// or was worked out by another wedge than the method's: the whole report of
// each wall of tests/fixtures/not_calculated, made the way the program makes
// it (water level search, calculation, every chapter), holds the lines a row
// names and none of those it forbids; and every sentence announcing a table
// of trials is followed by that table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "report/wall_report_rows.h"
#include "text/cp932.h"

namespace norva {
namespace {

constexpr double kD = 0.017453292519943278;

// A wall by its path in the source tree, without ".nrv".
std::string Fixture(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/" + name + ".nrv";
}

// The gravity sample by the trial wedge under a backfill rising at 89.9°:
// steeper than the steepest plane searched (89°), so no plane from the heel
// ever meets the ground; and above φ (30°), so that no face would let one:
// the ground is why.
void SlopeSteeperThanEveryPlane(CDocument& d) {
  d.Doatsu = 1;
  d.UragomeType = 1;
  d.UraN = 1 / std::tan(89.9 * kD);
}

using test::WallRow;

// The refusal of a cut face whose top lies below the flattest plane once
// searched: every plane from the horizontal up reaches it now.
const std::string kCutFaceOutOfReach =
    "切土面での試行くさびは成立しません。切土面の上端へのすべり角";

const std::string kLowerNotReached =
    "上部擁壁の土圧が求まらないため、下部擁壁の土圧は計算していない。";

std::vector<WallRow> Rows() {
  return {
      {"lower wall of a mixed wall whose upper wall has no largest force",
       "tests/fixtures/not_calculated/mixed_lower_not_calculated",
       nullptr,
       {kLowerNotReached, "土圧が求まらないため、作用力は集計していない。",
        "　上部擁壁の土圧が求まらないため、断面位置から上部に作用する土圧は計算していない。"},
       // The empty record's zeros, a maximum and a "P_A = 0" of no search,
       // a false H1 = 0 (the ground is 2.2 m above the lower wall), a 0/0
       // point, and formulas of dashes.
       {"上部擁壁　壁面傾斜角　α<sub>1</sub> = 0.00 (度)",
        "裏込め土　内部摩擦角　φ<sub> </sub> =  0.00 (度)", "最大主働土圧はω= 0.00°",
        "試行くさびの土圧  0.00 (kN/m) が正とならないため、P<sub>A</sub> = 0 とする。",
        "背面の地表面が下部擁壁の背面上端より高くないため", "X_P_=B-Y_P_･tanα_2_= -----",
        "　　P<sub>A</sub> =   ----- (kN/m)", "<box> 0.000<over>2</box>- -----"}},
      // Its planes to the cut face run from the horizontal up to the plane
      // to the cut face's top, 33.355°; once they were only those above φ
      // 33.10°, narrower than a degree, tried at its top alone. The largest
      // force is at that top, where the wedge slides on its slip plane alone
      // (l' 0): P = W1·sin(ω − φ)/cos(ω − φ − α − δ) = 740.18 × sin 0.255° /
      // cos(33.355° − 33.10° − 15.04° − 16.55°) = 3.2943 / 0.85416 = 3.857.
      // That top bounds the planes that reach the cut face; the steeper ones
      // are the backfill's own, and at 62.4° its wedge W 314.22 gives
      // 314.22 × sin 29.3° / cos(62.4° − 33.10° − 15.04° − 16.55°) =
      // 153.774 / 0.99920 = 153.89. The cut face lies 2.980 behind the heel,
      // nearer than the 5.740 a face through the heel runs to the ground;
      // on that face the soil slides along it, W 519.26:
      // P_A0 = 519.26 × sin(45° − 22.07°)/cos(45° − 22.07° − 15.04° − 16.55°)
      // = 202.31 / 0.98860 = 204.64, carried down to the case's
      // √(1 − ((2.980 − 5.740)/5.740)²) × (153.89 − 204.64) + 204.64 = 160.15.
      // At the heel the limit of two blocks has a face in tension on every
      // plane (tests/hand_wedge.h agrees: 204.64 and 160.15).
      {"cut face whose planes lie within less than a degree",
       "tests/fixtures/not_calculated/cut_face_not_formed",
       nullptr,
       {"切土面の上端へのすべり角 33.36° より急なすべり面は、地表面より下で切土面に達しない"
        "裏込め土内部のすべり面であり、切土面での土圧と比較し大きい方の土圧を主働土圧とする。",
        // The top bounds the cut face's planes: its force is no maximum.
        "切土面に達するすべり面の土圧は、その範囲の端である切土面の上端へのすべり角 "
        "ω=33.355° で最も大きくなり、",
        "　　P<sub>A2</sub>= 3.86 (kN/m)", "　　P<sub>A1</sub>=153.89 (kN/m)",
        "　　P<sub>A</sub>' = max(P<sub>A1</sub>, P<sub>A2</sub>) = max(153.89,  3.86) = 153.89 "
        "(kN/m)",
        "　　<math>=204.64 (kN/m)</math>",
        "　  <math>=<sqrt>1-{(2.980-5.740)/5.740}^2^</sqrt>×(153.89-204.64)+204.64</math>",
        "　  <math>=160.15 (kN/m)</math>"},
       // The announced table that never came, the force of a failed search
       // taken as 0, and the bound called the cut face's maximum.
       {kCutFaceOutOfReach, "　　P<sub>A</sub>=-301.07 (kN/m)",
        "試行くさびの土圧 -301.07 (kN/m) が正とならないため、P<sub>A</sub> = 0 とする。",
        "従って、切土面での最大土圧はω<SUB>A2</sub>=33.355°の時となり、"}},
      // ωb = atan(2.65 / (2.8665 + 2.65)) = 25.66° < φ 25.90°: once no
      // plane reached the cut face; now those from the horizontal up to ωb
      // do, the largest at ωb, where W2 is nothing: −0.59 by hand
      // (tests/hand_wedge.h). The backfill wedge at 44°: W = 19.2 × 0.51340
      // + 12.8 × 2.49124 + 14.0837 = 55.8289 (water at 2.413, the strips
      // from x 2.91, 2.99, 3.37 to 4.00766), P = 55.8289·sin 18.1°/cos(18.1°
      // + 10.1935° − 12.95°) = 17.986; an independent 0.01° scan of
      // 25.9°..79° peaks at 43.99°, 17.986. The face lies 2.867 behind the
      // start of the pressure face, beyond d1 2.650: nothing is carried.
      {"cut face beyond every slip plane, boundary face only",
       "tests/fixtures/not_calculated/cut_face_beyond_slip_planes",
       nullptr,
       {"切土面に達するすべり面の土圧は、その範囲の端である切土面の上端へのすべり角 "
        "ω=25.658° で最も大きくなり、",
        "　　P<sub>A2</sub>=-0.59 (kN/m)",
        "　　P<sub>A</sub> = max(P<sub>A1</sub>, P<sub>A2</sub>) = max(17.99, -0.59) = 17.99 "
        "(kN/m)"},
       {kCutFaceOutOfReach, "P<sub>A</sub>=-23.70", "が正とならないため", "d<sub>1</sub> ="}},
      {"cut face beyond every slip plane, the larger of the two",
       "tests/fixtures/not_calculated/cut_face_larger_of_two",
       nullptr,
       {"　　P<sub>A2</sub>=-0.59 (kN/m)",
        "　　P<sub>A</sub> = max(P<sub>A1</sub>, P<sub>A2</sub>) = max(17.99, -0.59) = 17.99 "
        "(kN/m)"},
       // The 0.1° probe's force passed off as the cut face's.
       {kCutFaceOutOfReach, "P<sub>A2</sub>=-24.07", "max(17.99, -24.07)"}},
      // The stem's section by its own wedges (its cut face's top at 22.70°).
      {"stem section beyond every slip plane, boundary face only",
       "tests/fixtures/not_calculated/cut_face_beyond_slip_planes",
       [](CDocument& d) { d.SecDoatsu = 1; },
       {"　　P<sub>A1</sub> = max(P<sub>A1</sub>', P<sub>A2</sub>') = max(13.08, -7.15) = 13.08 "
        "(kN/m)"},
       {kCutFaceOutOfReach, "が正とならないため"}},
      {"stem section beyond every slip plane, the larger of the two",
       "tests/fixtures/not_calculated/cut_face_larger_of_two",
       [](CDocument& d) { d.SecDoatsu = 1; },
       {"　　P<sub>A1</sub> = max(P<sub>A1</sub>', P<sub>A2</sub>') = max(13.08, -7.15) = 13.08 "
        "(kN/m)"},
       {kCutFaceOutOfReach}},
      // The cut face's planes run up to its top at 29.33°; the steeper ones
      // are the backfill's own, 18.01 at 44° (at this wall's critical level
      // 2.406), larger than the cut face's 10.91 at 1.09°. The face lies
      // 2.067 behind the start of the pressure face, nearer than the 2.650 a
      // face through it runs to the ground, whose plane along it gives
      // 27.06: √(1 − ((2.067 − 2.650)/2.650)²) × (18.01 − 27.06) + 27.06 =
      // 18.24 (tests/hand_wedge.h: 18.014, 27.062, 18.236).
      {"cut face within reach",
       "tests/fixtures/not_calculated/cut_face_within_reach",
       nullptr,
       {"ω<sub>A2</sub>を変化させ、切土面での最大土圧を計算した結果は下表の通り。",
        "切土面の上端へのすべり角 29.33° より急なすべり面は、地表面より下で切土面に達しない"
        "裏込め土内部のすべり面であり、切土面での土圧と比較し大きい方の土圧を主働土圧とする。",
        "　　P<sub>A</sub>' = max(P<sub>A1</sub>, P<sub>A2</sub>) = max(18.01, 10.91) = 18.01 "
        "(kN/m)",
        "　  <math>=<sqrt>1-{(2.067-2.650)/2.650}^2^</sqrt>×(18.01-27.06)+27.06</math>",
        "　  <math>=18.24 (kN/m)</math>"},
       {kCutFaceOutOfReach, "裏込め土内部のすべり面による土圧を主働土圧とする。"}},
      {"lower wall of a mixed wall whose upper wall's cut-face planes lie within a degree",
       "tests/fixtures/not_calculated/cut_face_mixed_refused",
       nullptr,
       {},
       {"下部擁壁　壁面傾斜角　α<sub>2</sub> =  0.00 (度)",
        "裏込め土　内部摩擦角　φ<sub> </sub> =  0.00 (度)", "<box> 0.000<over>2</box>- -----"}},
      // Large-block guideline, the plane at ε 73.30° from the heel runs into
      // the wall (its back face at 63.82°): no P_A0. The ground 2.180 m back
      // lies beyond d1 (0.828 m), so the case takes P_A1 alone, a pull
      // (−21.11) taken as 0.
      {"large-block wedge at the heel not formed, the ground beyond d1",
       "tests/fixtures/not_calculated/large_block_cut_face_flatter_than_cut",
       nullptr,
       {"　　地山の傾斜角 ε = 73.30° のすべり面では試行くさびが成立しないため、P<sub>A0</sub> "
        "は求まらない。",
        "　　d = 2.180 (m) ≧ d<sub>1</sub> のため、P<sub>A0</sub> によらず、",
        "　　P<sub>A</sub> =  0.00 (kN/m)"},
       {"つり合わない", "この荷重ケースの土圧は計算できない。"}},
      {"backfill rising more steeply than every plane",
       "examples/gravity",
       SlopeSteeperThanEveryPlane,
       {"試行くさびが成立しません。背面の地表面がすべり角の下限（φ－θ）以上の勾配（89.90°）で"
        "限りなく続くため、すべり角 30.00°～89.00° の範囲で試したすべり面は、どれも背面の地表面に"
        "達しません。"},
       {"最大主働土圧はω=30.00°", "が正とならないため", "　　<math>Y_P_=----- (m)</math>"}},
  };
}

// Whether line i announces a table of trials.
bool Announces(const std::string& line) {
  return line.find("結果は下表の通り。") != std::string::npos ||
         line.find("結果は下の通り。") != std::string::npos;
}

TEST(NotCalculated, EachWallPrintsWhatWasWorkedOutAndSaysWhyOnce) {
  for (const WallRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    pipeline::Findings found;
    const std::vector<std::string> lines = test::CheckWallRow(row, found);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!Announces(lines[i])) continue;
      size_t j = i + 1;
      while (j < lines.size() && lines[j].rfind("<TABLE ROW", 0) != 0 &&
             lines[j] != "</PRE></PROTECT>") {
        ++j;
      }
      EXPECT_TRUE(j < lines.size() && lines[j].rfind("<TABLE ROW", 0) == 0)
          << "line " << i + 1 << " announces a table that does not follow: " << lines[i];
    }
    EXPECT_TRUE(found.problems.empty()) << found.problems.front();
  }
}

// The lower wall whose crack depth 2c/γ·tan(45° + φ/2) = 2 × 12 / 16.1 ×
// tan 55° = 2.1289 m exceeds the 1.14 m of soil over its heel: no crack cuts
// its wedges, each weighs the soil up to where its plane meets the ground,
// and its slip length is the plane's whole length to the ground, 1.14 /
// sin ω (the old rows stopped at a crack bottom 0.99 m below the heel:
// l 0.990). Its force stays negative: P_A = 0.
TEST(NotCalculated, ACrackDeeperThanTheSoilOverTheHeelCutsNoWedge) {
  CDocument d;
  ASSERT_TRUE(DataFileReadFrom(d, Fixture("tests/fixtures/not_calculated/crack_below_heel")));
  test::RecordingSink sink;
  const pipeline::Findings found = pipeline::RunDocument(d, test::ShippedFolder());
  const std::vector<std::string> lines = test::Lines(found.markup);
  // The lower wall's earth pressure: its table of trials, four columns.
  const auto chapter = std::find(lines.begin(), lines.end(), "<H1>下部擁壁の計算</H1>");
  ASSERT_NE(chapter, lines.end());
  const auto pressure = std::find(chapter, lines.end(), "<H3>土　圧</H3>");
  ASSERT_NE(pressure, lines.end());
  const auto table = std::find_if(pressure, lines.end(), [](const std::string& l) {
    return l.rfind("<TABLE ROW=", 0) == 0 && l.find("COL=4") != std::string::npos;
  });
  ASSERT_NE(table, lines.end());
  int rows = 0;
  for (auto it = table; it != lines.end() && *it != "</TABLE>"; ++it) {
    double omega = 0, l = 0;
    int row = 0;
    if (std::sscanf(it->c_str(), "<TD SROW=%d, SCOL=0>%lf</TD>", &row, &omega) != 2) continue;
    ASSERT_EQ(std::sscanf((it + 1)->c_str(), "<TD SROW=%d, SCOL=1>%lf</TD>", &row, &l), 2);
    EXPECT_NEAR(l, 1.14 / std::sin(omega * kD), 0.0006) << "ω " << omega;
    ++rows;
  }
  EXPECT_GT(rows, 0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "　　P<sub>A</sub> =    0.00 (kN/m)"),
            lines.end());
  EXPECT_TRUE(found.problems.empty()) << found.problems.front();
}

}  // namespace
}  // namespace norva
