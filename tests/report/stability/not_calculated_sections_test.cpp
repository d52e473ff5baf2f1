// What the stability and member chapters print for a case, or a stem
// section, that was not calculated: one line saying so and why in each
// section, and no formula, table row or judgement of numbers never worked
// out. The whole report of each wall, made the way the program makes it
// (water level search, calculation, member checks, every chapter): the walls
// of tests/fixtures/not_calculated and the repro walls kept beside the
// samples, and samples changed where a row says so.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/nulls.h"
#include "fuzz/document_pipeline.h"
#include "report/wall_report_rows.h"

namespace norva {
namespace {

using test::WallRow;

// Lines every not-calculated section of the rows below printed before: a
// width never calculated over its divisor, the line of thrust of a check
// never made, and force sums of dashes.
const char* const kNoWidthOverSix = "<box> 0.000<over> 6</box>";
const char* const kThrustOfDashes = "=-----×cot(-----)＋<box>-----×cosec(-----)";
const char* const kSumsOfDashes = "<box>----- + -----<over>-----</box>";

// A sloped backfill at 1 : 1 (45°), steeper than φ, without end.
void EndlessSlopeAbovePhi(CDocument& d) {
  d.UragomeType = 1;
  d.UraN = 1.0;
}

// A backfill that weighs next to nothing: 2 kN/m³, 1.3 submerged; the cut
// face 3.0 m behind the heel.
void LightBackfill(CDocument& d) {
  d.Gamb = 2;
  d.Gambd = 1.3;
  d.KiriD = 3;
}

std::vector<WallRow> Rows() {
  std::vector<WallRow> rows = {
      // The upper wall's endless slope steeper than φ: no largest force in
      // either case, the lower wall not reached. Its stem section took the
      // coefficient 0 from the record and passed on its weight alone
      // (σ = N/b·h ± 6M/b·h² with N 29.28, M 10.58, h 0.692: 174.85 and
      // −90.24 kN/m² as it printed them, "OK").
      {"mixed wall whose upper wall has no largest force",
       "tests/fixtures/not_calculated/mixed_lower_not_calculated",
       nullptr,
       {"土圧が求まらないため、示力線計算用の作用力は集計していない。",
        "土圧が求まらないため、示力線法による検討は行っていない。",
        "上部擁壁の土圧が求まらないため、作用力は集計していない。",
        "上部擁壁の土圧が求まらないため、転倒に対する検討は行っていない。",
        "上部擁壁の土圧が求まらないため、地盤支持に対する検討は行っていない。",
        "上部擁壁の土圧が求まらないため、滑動に対する検討は行っていない。",
        "　安定計算の土圧が求まらないため、断面力は集計していない。",
        "　安定計算の土圧が求まらないため、応力度は計算していない。",
        "　上部擁壁の土圧が求まらないため、断面力は集計していない。",
        "　上部擁壁の土圧が求まらないため、応力度は計算していない。"},
       {kNoWidthOverSix, kThrustOfDashes, kSumsOfDashes, "<box>29.28<over>1.000×0.692</box>",
        "X'= ----- 　 X<sub>h</sub>= -----"}},
      // On a backfill rising at 1 : 1 (45° > φ 33.10°) without end no wedge
      // has a largest force, and the wall has a key.
      {"no largest force, with a key",
       "tests/fixtures/not_calculated/cut_face_not_formed",
       EndlessSlopeAbovePhi,
       {"土圧が求まらないため、転倒に対する検討は行っていない。",
        "土圧が求まらないため、地盤支持に対する検討は行っていない。",
        "土圧が求まらないため、滑動に対する検討は行っていない。",
        "　安定計算の土圧が求まらないため、応力度は計算していない。",
        "土圧が求まらないため、突起に作用する荷重は計算していない。",
        "土圧が求まらないため、応力度は計算していない。"},
       {kNoWidthOverSix, "<box>-----<over>0.000</box>", "M=H_T_･<box>h<over>2</box>=-----",
        "1000×-----"}},
      // Mixed wall, line of thrust OUT in case 1 (X' 1.797 < X_h 2.145): the
      // critical-height search lowers the upper wall and at 0.110 m meets
      // the pole of its wedge (the trial wall's back face at 83.96°, + δ
      // 12.30° beyond 90°). The search ends there without a height; the case
      // keeps its check, and no advice meant for the inputs is given.
      {"critical-height search stopped at a trial height",
       "tests/report/fixtures/critical_height_trial_failure",
       nullptr,
       {"　　限界高さ H<sub>A</sub> = 擁壁高さを減少させて計算してもOKになる高さが見つからない。",
        "　　擁壁高さ  0.110 (m) の試算が計算できないため、探索を打ち切った。",
        "最大主働土圧が定まりません。"},
       {"を 90° より小さくしてください。", "計算できない項目"}},
      // The leaning wall on a backfill of 2 kN/m³ (1.3 submerged), its cut
      // face 3.0 m behind the heel (beyond the 2.65 m a face through it runs
      // to the ground: nothing of that face is carried), leans on an earth
      // pressure of 6.25 kN/m only: e = −0.817 beyond B/2 =
      // 1.330/2 = 0.665, the resultant lies outside the base, and the toe
      // slab has no reaction to take.
      {"toe slab of a resultant outside the base",
       "tests/fixtures/not_calculated/cut_face_within_reach",
       LightBackfill,
       {"合力の作用位置が基礎外となるため、つま先版の地盤反力は計算していない。",
        "合力の作用位置が基礎外となるため、断面力は集計していない。",
        "合力の作用位置が基礎外となるため、応力度は計算していない。"},
       {"x=3(B/2+|e|)=3×(1.330/2+0.817)=-----", "±<box>6×-----"}},
      // A leaning wall on a base of no width: the spring model has no
      // reaction, so neither the bearing nor the toe slab has one.
      {"large-block wall whose ground reaction was not formed",
       "tests/fixtures/designs/wedge_seismic_leaning",
       nullptr,
       {"地盤反力が求まらないため、地盤支持に対する検討は行っていない。",
        "安定計算の地盤反力が求まらないため、つま先版の地盤反力は計算していない。"},
       {"tan^-1^( 0.00/ 0.00)"}},
      // e = −2.084 beyond B/2 = 1.200 (B' = 2.400 − 2 × 2.084 < 0).
      {"road bearing of a resultant outside the base",
       "tests/fixtures/inputs/base_slope_9999",
       nullptr,
       {"合力の作用位置が基礎外となるため、計算不能。"},
       {"<math>B'=B-2|e|=2.400-2×2.084"}},
      {"key without bars",
       "tests/fixtures/designs/mixed_cohesive_suction",
       nullptr,
       {"使用鉄筋が入力されていないため、中立軸の位置及び応力度は計算していない。"},
       {"1000×-----"}},
      // The line of thrust chosen in a file for a mixed wall: the run checks
      // it on the upper wall only; the lower wall's check, never made, read
      // X' = 0.000 ≧ X_h = 0.000 → OK.
      {"mixed wall with the line of thrust chosen",
       "examples/mixed",
       [](CDocument& d) { d.nTentou = 3; },
       {"示力線法による検討は上部擁壁について行うため、下部擁壁の示力線は計算していない。"},
       {"X'= 0.000 ≧ X<sub>h</sub>= 0.000", "Xh= 0.000"}},
  };
  // The normal wall friction left blank in a file: case 1 is refused before
  // any formula or wedge; its section says why in the calculation's words,
  // where it said only that it could not.
  for (int32_t method : {0, 1}) {
    rows.push_back({method == 0 ? "blank wall friction, Coulomb" : "blank wall friction, wedge",
                    "examples/gravity",
                    [method](CDocument& d) {
                      d.Doatsu = method;
                      d.Setdelt(0, kNullDouble);
                    },
                    {"この荷重ケースの土圧は計算できない。",
                     "土の内部摩擦角または壁面摩擦角が入力されていません。",
                     "土圧が求まらないため、作用力は集計していない。",
                     "土圧が求まらないため、転倒に対する検討は行っていない。",
                     "　安定計算の土圧が求まらないため、応力度は計算していない。"},
                    {}});
  }
  return rows;
}

// A formula takes a value not calculated as an operand: a run of "-----"
// beside an operator of its arithmetic or a fraction's bar.
bool DashOperand(const std::string& line) {
  const std::string before[] = {"×", "+", "＋", "/", "(", "±", "･", "<over>", "<box>"};
  const std::string after[] = {"×", "+", "＋", "/", ")", "^", "･", "<over>"};
  for (size_t p = line.find("-----"); p != std::string::npos; p = line.find("-----", p)) {
    size_t e = p;
    while (e < line.size() && line[e] == '-') ++e;
    size_t b = p;
    while (b > 0 && line[b - 1] == ' ') --b;
    size_t a = e;
    while (a < line.size() && line[a] == ' ') ++a;
    for (const std::string& op : before)
      if (b >= op.size() && line.compare(b - op.size(), op.size(), op) == 0) return true;
    for (const std::string& op : after)
      if (line.compare(a, op.size(), op) == 0) return true;
    p = e;
  }
  return false;
}

TEST(NotCalculatedSections, EachSaysWhyOnceWithNoFormulaOfNumbersNeverWorkedOut) {
  for (const WallRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    pipeline::Findings found;
    const std::vector<std::string> lines = test::CheckWallRow(row, found);
    // Outside the earth-pressure chapters, whose own rows say what they keep.
    bool earthPressure = false;
    for (const std::string& l : lines) {
      if (l.find("土　圧</H") != std::string::npos) earthPressure = true;
      if (l.find("</H") != std::string::npos && l.find("土　圧") == std::string::npos &&
          l.find("荷重ケース") == std::string::npos)
        earthPressure = false;
      if (!earthPressure) {
        EXPECT_FALSE(DashOperand(l)) << l;
      }
    }
  }
}

}  // namespace
}  // namespace norva
