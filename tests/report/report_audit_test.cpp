// The report reproduces itself: every printed "expression = number" of plain
// arithmetic gives its printed result within the rounding of what is printed,
// and every force table its rows' moments and sums (printed_audit.h). Run
// over the samples, a table of variants and random walls; the failures are
// listed by chapter and wall (and written to the file named by
// NORVA_AUDIT_FAILURES when it is set).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "fuzz/document_pipeline.h"
#include "report/printed_audit.h"
#include "report/report_test_support.h"
#include "report/variant_walls.h"
#include "text/cp932.h"

namespace norva {
namespace {

using namespace printed_audit;
using variants::kGuidelines;
using variants::kTypeSamples;
using variants::Load;
using variants::LoadTheUpperWall;
using variants::SetCut;
using variants::SetGuideline;
using variants::SetSeismic;
using variants::SetWater;

// ---- the walls -------------------------------------------------------------------------

// Only a document whose input screens are all complete is calculated by the
// program; any other is left out of the audit.
void Run(CDocument& doc, const std::string& wall, Audit& audit) {
  if (!(CheckKihon(doc) && CheckKutai(doc) && CheckAntei(doc) && CheckKajyu(doc))) {
    ++audit.incomplete;
    return;
  }
  ++audit.walls;
  pipeline::PlainTexts(doc);
  const pipeline::Findings f = pipeline::RunDocument(doc, test::ShippedFolder());
  AuditMarkup(f.markup, wall, audit);
}

Audit RunEverything() {
  Audit audit;
  for (const std::string name :
       {"block_masonry", "gravity", "gravity_canal_water_level", "gravity_cut_shear_key",
        "gravity_fails_seismic_sliding", "large_block", "leaning", "mixed"}) {
    CDocument d;
    Load(d, name);
    Run(d, name, audit);
  }
  for (int type = 0; type < 4; ++type) {
    for (int guideline : kGuidelines) {
      for (int method = 0; method < 2; ++method) {
        for (int back = 0; back < 2; ++back) {
          for (int extra = 0; extra < 4; ++extra) {
            CDocument d;
            Load(d, kTypeSamples[type]);
            SetGuideline(d, guideline);
            d.Doatsu = method;
            if (back)
              SetCut(d);
            else
              d.BackType = 0;
            if (extra & 1) SetWater(d);
            SetSeismic(d, (extra & 2) != 0);
            const std::string wall = std::string(kTypeSamples[type]) + " guideline " +
                                     std::to_string(guideline) + (method ? " wedge" : " Coulomb") +
                                     (back ? " cut" : " embankment") + (extra & 1 ? " water" : "") +
                                     (extra & 2 ? " seismic" : "");
            Run(d, wall, audit);
          }
        }
      }
    }
  }
  // The mixed wall with loads on its upper wall, which its lower wall and
  // the lower wall's stem take each at its own point.
  for (int method = 0; method < 2; ++method) {
    for (int seismic = 0; seismic < 2; ++seismic) {
      CDocument d;
      Load(d, "mixed");
      d.Doatsu = method;
      SetSeismic(d, seismic != 0);
      LoadTheUpperWall(d);
      Run(d,
          std::string("mixed, loads on the upper wall") + (method ? " wedge" : " Coulomb") +
              (seismic ? " seismic" : ""),
          audit);
    }
  }
  // Walls whose sections print what the samples do not: a Coulomb embankment
  // steeper than φ − θ (face and plane), a block wall's cut face from the
  // heel, a leaning wall on its back-face springs, a plane least at its end,
  // springs under a wall that overturns, a cut back under Coulomb's formula,
  // a cut-face wedge largest at the end of its range, a large-block wedge
  // whose natural ground lies beyond d1, a mixed wall whose upper wall's
  // horizontal forces sum to less than the table's two decimals, a second
  // slip plane's mechanisms pushed along the base by less than them (the
  // plane, and the face of a back 70° from the vertical).
  for (const char* name : {"coulomb_embankment_steeper_than_phi_theta", "second_plane_coulomb_rise",
                           "block_cut_face_footing", "leaning_springs_sliding_sum",
                           "plane_least_at_end_unsaid", "springs_overturning_cannot",
                           "coulomb_cut_face_block_d030", "cut_face_wedge_largest_at_phi",
                           "large_block_cut_d_beyond_d1", "upper_wall_arm_zero_over_zero_w00383",
                           "second_plane_push_below_print", "second_plane_gravity_face_b3147"}) {
    CDocument d;
    d.FileName =
        std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + std::string(name) + ".nrv";
    if (!DataFileRead(d)) {
      audit.failures.push_back(std::string(name) + ": not read");
      continue;
    }
    Run(d, name, audit);
  }
  // NORVA_AUDIT_RANDOM draws that many random walls in place of 200 (a run by
  // hand over thousands).
  const char* more = std::getenv("NORVA_AUDIT_RANDOM");
  const int random = more ? std::atoi(more) : 200;
  std::mt19937 rng(59);
  for (int k = 0; k < random; ++k) {
    const char* sample = kTypeSamples[k % 4];
    CDocument d;
    Load(d, sample);
    pipeline::RandomizeWall(d, rng);
    Run(d, std::string("random ") + sample + " wall " + std::to_string(k), audit);
  }
  return audit;
}

TEST(ReportAudit, EveryPrintedSubstitutionReproduces) {
  const Audit audit = RunEverything();
  std::ostringstream summary;
  summary << audit.walls << " walls (" << audit.incomplete << " incomplete left out), "
          << audit.checked << " segments checked (" << audit.quotients
          << " quotients and maxima from their printed operands too), " << audit.failures.size()
          << " fail\n";
  for (const auto& [chapter, n] : audit.byChapter) summary << "  " << n << "  " << chapter << "\n";
  if (const char* out = std::getenv("NORVA_AUDIT_FAILURES")) {
    std::ofstream file(out);
    file << summary.str();
    for (const std::string& f : audit.failures) file << f << "\n";
  }
  std::cout << summary.str();
  EXPECT_GT(audit.checked, 10000);
  std::ostringstream list;
  for (const std::string& f : audit.failures) list << f << "\n";
  EXPECT_TRUE(audit.failures.empty()) << summary.str() << list.str();
}

// The audit finds what it is there for, and leaves words alone.
TEST(ReportAudit, FindsMismatchesAndLeavesWordsAlone) {
  struct Case {
    const char* line;
    int checked, failing;
  } cases[] = {
      // 1.200 x 9.80 = 11.76 exactly.
      {"<math>P_1_&sp;=&sp;h_wf_･γ_w_&sp;=&sp;1.200× 9.80&sp;=&sp;11.76&sp;(kN/m^2^)</math>", 1, 0},
      // 2.400/2 x (11.760 + 24.500) = 1.2 x 36.26 = 43.512.
      {"   <math>=<box>2.400<over>2</box>×(11.760+24.500)=43.51 (kN/m)</math>", 1, 0},
      // 2 x 11.69 / (19.00 x 3.500^2) = 23.38 / 232.75 = 0.1005, not 0.2681.
      {"<math>K_A_=2×11.69/(19.00×3.500^2^)=0.2681</math>", 1, 1},
      // 1/3 x 6.214 = 2.0713; sqrt(2.25) = 1.5; 10 x sin 30.00 = 5.000.
      {"Y_P = <box>1<over>3</box>×6.214 = 2.071, r = √2.25 = 1.50, 10×sin(30.00°) = 5.000", 3, 0},
      // tan 45.00 = 1.000 holds, and 2.0 - -0.5 = 2.5 too, but a negative
      // number after a minus takes brackets: 2.0-(-0.5) = 2.5.
      {"tan45.00 = 1.000 → OK, 2.0−−0.5 = 2.5 ≦ 3.0", 3, 1},
      {"tan45.00 = 1.000 → OK, 2.0−(−0.5) = 2.5 ≦ 3.0", 2, 0},
      {"<math>e=<box>B<over>2</box>-d=<box> 1.110<over>2</box>- -3.724= 4.279 (m)</math>", 2, 1},
      // Blanks alone, and the table's "---", are no minus.
      {"→ -----, <TD SROW= 5, SCOL=2> ---</TD>, 1000×-----本, (-----)", 0, 0},
      {"使用鉄筋　D-1------ -----本 (As=   0.0 (mm<sup>2</sup>))", 1, 1},
      // (-10.55 - 219.91) / 0.02 = -11523, not -14522.019: within the
      // rounding of 0.02 (0.015 .. 0.025), but 26 % off its printed value.
      // The divisor's 0.0159 gives -14494.3, 0.19 % off.
      {"<math>d=<box>-10.55 - 219.91<over> 0.02</box>=-14522.019 (m)</math>", 1, 1},
      {"<math>d=<box>-10.5500 - 219.9100<over> 0.0159</box>=-14522.019 (m)</math>", 1, 0},
      // A max gives its largest: max(-35.43, -14.11) is -14.11, not 0.00.
      {"P_A' = max(P_A1, P_A2) = max(-35.43, -14.11) = 0.00 (kN/m)", 1, 1},
      {"P_A' = max(P_A1, P_A2) = max(35.43, -14.11) = 35.43 (kN/m)", 1, 0},
      // 84.97/1.800 x (1 + 6 x -0.219/1.800) = 47.206 x 0.27 = 12.75 for the upper sign,
      // 47.206 x 1.73 = 81.66 for the lower: printed upper first as 81.61 the pair fails.
      {"q = 84.97/1.800×(1 ± 6×−0.219/1.800) = {81.61 / 12.80}", 1, 1},
      // Symbols, words and a number glued to a word are no plain arithmetic.
      {"σ = N/A = 0.00 → OK, X = 0.5H = 1.0, H = 3.0 m", 0, 0},
      // A lone integer result is rounded: 7/2 = 3.5 prints 4 (or 3).
      {"7/2 = 4", 1, 0},
      // A chain going on over lines: 2.400/2 x (11.760 + 24.500) = 43.512.
      {"<math>U=<box>B<over>2</box>(P_1_+P_2_)</math>\r\n"
       "   <math>=<box>2.400<over>2</box>×(11.760+24.500)</math>\r\n\r\n"
       "   <math>= 43.51 (kN/m)</math>",
       1, 0},
      // A stacked pair answering a "±" line: 141.47/2.400 = 58.946 and
      // 6 x 35.52/(2.400^2) = 37.000 give 95.946 over 21.946; printed the
      // other way round the pair fails.
      {"<math>σ = <box>141.47<over>1.000×2.400</box>±<box>6×35.52<over>1.000×2.400^2^</box></math>"
       "\r\n\r\n"
       "<math>={&sp;<box>95.95 (kN/m^2^) = 0.10 (N/mm^2^)<atop>21.94 (kN/m^2^)</box></math>",
       1, 0},
      {"<math>σ = <box>141.47<over>1.000×2.400</box>±<box>6×35.52<over>1.000×2.400^2^</box></math>"
       "\r\n"
       "<math>={&sp;<box>21.94 (kN/m^2^) = 0.02 (N/mm^2^)<atop>95.95 (kN/m^2^)</box></math>",
       1, 1},
      // A divisor printed as 0 gives any value: 0.000 / 0.000 = 0.027, and
      // 1 + 0.3 x 1.040 / 0.000, are no arithmetic of the page.
      {"Xc = ΣGy / ΣA =  0.000 /  0.000 =  0.027 (m)", 1, 1},
      {"<math>κ=1+0.3<box>D_f_'<over>B'</box>=1+0.3×<box>1.040<over>0.000</box>=1554.9514</math>",
       1, 1},
      // The same with the decimals that give it: -0.0004364 / 0.0002534 =
      // -1.72218, printed -1.722.
      {"Xc = ΣGy / ΣA = -0.0004364 /  0.0002534 = -1.722 (m)", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Audit a;
    AuditMarkup(Utf8ToCp932(c.line), "t", a);
    EXPECT_EQ(a.checked, c.checked);
    EXPECT_EQ(static_cast<int>(a.failures.size()), c.failing);
  }
}

// A force table: each row's moments from its force and arm, the sum row from
// the rows. The upper wall's row 30.62 x 1.099 = 33.65 (33.60 .. 33.70 at
// the printed rounding) holds; 0.721 in place of 1.099 does not, nor a sum
// row 128.91 for 33.65 + 42.61 = 76.26.
TEST(ReportAudit, ForceTableRowsAndSums) {
  auto table = [](const char* x, const char* sumMr) {
    return std::string(
               "<TABLE ROW= 5, COL=7>\r\n<HEADER>\r\n"
               "<TD SROW=1, SCOL=1>V (kN/m)</TD>\r\n<TD SROW=1, SCOL=2>H (kN/m)</TD>\r\n"
               "<TD SROW=1, SCOL=3>x (m)</TD>\r\n<TD SROW=1, SCOL=4>y (m)</TD>\r\n"
               "<TD SROW=1, SCOL=5>Mr (kN･m/m)</TD>\r\n<TD SROW=1, SCOL=6>Mo (kN･m/m)</TD>\r\n"
               "</HEADER>\r\n<LOOP>\r\n"
               "<TD SROW= 2, SCOL=0, HALIGN=LEFT> 上部擁壁</TD>\r\n<TD SROW= 2, SCOL=1>  "
               "30.62</TD>\r\n"
               "<TD SROW= 2, SCOL=2>  11.69</TD>\r\n<TD SROW= 2, SCOL=3> ") +
           x +
           "</TD>\r\n<TD SROW= 2, SCOL=4> 2.071</TD>\r\n<TD SROW= 2, SCOL=5>  33.65</TD>\r\n"
           "<TD SROW= 2, SCOL=6>  24.22</TD>\r\n"
           "<TD SROW= 3, SCOL=0, HALIGN=LEFT> く体自重</TD>\r\n<TD SROW= 3, SCOL=1>  48.07</TD>\r\n"
           "<TD SROW= 3, SCOL=2>   0.00</TD>\r\n<TD SROW= 3, SCOL=3> 0.886</TD>\r\n"
           "<TD SROW= 3, SCOL=4> 0.000</TD>\r\n<TD SROW= 3, SCOL=5>  42.61</TD>\r\n"
           "<TD SROW= 3, SCOL=6>   0.00</TD>\r\n</LOOP>\r\n<FOOTER>\r\n"
           "<TD SROW= 4, SCOL=0>Σ</TD>\r\n<TD SROW= 4, SCOL=1>  78.69</TD>\r\n"
           "<TD SROW= 4, SCOL=2>  11.69</TD>\r\n<TD SROW= 4, SCOL=5> " +
           sumMr + "</TD>\r\n<TD SROW= 4, SCOL=6>  24.22</TD>\r\n</FOOTER>\r\n</TABLE>\r\n";
  };
  struct Case {
    const char* name;
    std::string markup;
    int failing;
  } cases[] = {{"whole", table("1.099", " 76.26"), 0},
               {"arm off its line", table("0.721", " 76.26"), 1},
               {"sum of other rows", table("1.099", "128.91"), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Audit a;
    AuditMarkup(Utf8ToCp932(c.markup), "t", a);
    // Two rows of Mr and Mo, and the four sums.
    EXPECT_EQ(a.checked, 8);
    EXPECT_EQ(static_cast<int>(a.failures.size()), c.failing);
  }
}

}  // namespace
}  // namespace norva
