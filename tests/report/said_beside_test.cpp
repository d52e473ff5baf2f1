// Lines whose printed numbers cannot give their printed result say so, and
// the words say what is true beside the number they are about: the toe
// slab's root reaction over a narrow width, a thrust taken as 0 where the
// wedges' larger is negative, the centroid of a sliver whose ΣA prints 0, and
// the allowable bearing line that prints two results. Each wall's whole
// report passes the audit of its printed arithmetic besides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document.h"
#include "document/document_file.h"
#include "fuzz/document_pipeline.h"
#include "report/printed_audit.h"
#include "report/report_test_support.h"
#include "text/cp932.h"

namespace norva {
namespace {

// The whole report of a wall of the source tree (UTF-8), and its lines.
struct Report {
  std::string text;
  std::vector<std::string> lines;
  size_t Count(const std::string& line) const {
    size_t n = 0;
    for (const std::string& l : lines) n += l == line;
    return n;
  }
  // The line after the first that equals `line` and is not empty.
  std::string After(const std::string& line) const {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != line) continue;
      for (size_t k = i + 1; k < lines.size(); ++k)
        if (!lines[k].empty()) return lines[k];
    }
    return "";
  }
};

Report ReportOf(const std::string& file) {
  CDocument doc;
  doc.FileName = std::string(NORVA_SOURCE_DIR) + "/" + file;
  EXPECT_TRUE(DataFileRead(doc)) << file;
  const std::string markup = pipeline::RunDocument(doc, test::ShippedFolder()).markup;
  return {Cp932ToUtf8(markup), test::Lines(markup)};
}

void ExpectAuditPasses(const Report& r, const std::string& wall) {
  printed_audit::Audit audit;
  printed_audit::AuditText(r.text, wall, audit);
  for (const std::string& failure : audit.failures) ADD_FAILURE() << failure;
}

const std::string kAtTheCap = "(表の値に桁を加えても示せないため、計算値を示す)";

// q_0 = q_1/x･(x−l) from a reaction triangle a little wider than the slab:
// a thousandth of x moves q_0 by q_1･l/x² ≈ 3 kN/m² a thousandth, so the
// printed x cannot give it, and even at the cap it misses by more than a
// unit; the line says so.
//   w00786 case 1: x = 3(3.350/2 − 1.5715853) = 0.3102441, q_1 = 1045.88879,
//     q_0 = 1045.88879×0.0402441/0.3102441 = 135.670 (prints 135.67);
//     1045.89/0.310×(0.310 − 0.270) = 3373.839×0.040 = 134.954, 72 units off;
//     at the cap 1045.8888/0.31024×0.04024 = 135.658, 1.2 units off.
//   w00257 case 2 (a leaning wall by canals): x = 3(3.020/2 − 1.39340108) =
//     0.3497968, q_1 = 1238.39407, q_0 = 140.893 (prints 140.89);
//     1238.39/0.350×0.040 = 141.530, 64 units off; at the cap
//     1238.3941/0.34980×0.03980 = 140.904, 1.4 units off.
TEST(SaidBeside, ARootReactionItsNumbersCannotGiveSaysWhy) {
  const struct {
    const char* file;
    const char* line;
  } rows[] = {
      {"tests/fixtures/inputs/toe_root_reaction_narrow_width.nrv",
       "　　<math>q_0_=<box>q_1_<over>x</box>･(x-l)=<box>1045.89<over>0.310</box>×(0.310-0.270)="
       "135.67 (kN/m<sup>2</sup>)</math>　"},
      {"tests/fixtures/inputs/toe_root_reaction_narrow_width_leaning_canal.nrv",
       "　　<math>q_0_=<box>q_1_<over>x</box>･(x-l)=<box>1238.39<over>0.350</box>×(0.350-0.310)="
       "140.89 (kN/m<sup>2</sup>)</math>　"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    const Report r = ReportOf(row.file);
    EXPECT_EQ(r.Count(row.line + kAtTheCap), 1u) << r.text;
    ExpectAuditPasses(r, row.file);
  }
}

// A mixed wall's lower wall behind a cut face apart from the face's start,
// whose thrust the face through that start carries: both wedges at the face
// pull (case 2: P_A1 −4.19, P_A2 −5.37), so P_A' = max(−4.19, −5.37) =
// −4.19, which the calculation takes as 0 (a wedge that pulls pushes
// nothing) before the blend from P_A0; case 1's cut-face wedge alone gives
// −4.62, taken as 0 too, on the stability page and on the stem section's.
TEST(SaidBeside, ACarriedThrustThatPullsIsPrintedAsFoundAndSaidToBeTakenAs0) {
  const Report r = ReportOf("tests/fixtures/inputs/mixed_cut_carry_both_wedges_pull.nrv");
  const std::string both =
      "　　<math>P_A_'=max(P_A1_, P_A2_)=max(-4.19, -5.37)=-4.19 (kN/m)</math>";
  EXPECT_EQ(r.Count(both), 1u) << r.text;
  EXPECT_EQ(r.After(both),
            "　　試行くさびの土圧 -4.19 (kN/m) が正とならないため、P<sub>A</sub>' = 0 とする。");
  for (const std::string alone :
       {"　　<math>P_A_'=-4.62 (kN/m)</math>", "　<math>P_A_'=-4.62 (kN/m)</math>"}) {
    SCOPED_TRACE(alone);
    EXPECT_EQ(r.Count(alone), 1u) << r.text;
    const std::string words = r.After(alone);
    const size_t start = words.find("試行");
    ASSERT_NE(start, std::string::npos) << words;
    EXPECT_EQ(words.substr(start),
              "試行くさびの土圧 -4.62 (kN/m) が正とならないため、P<sub>A</sub>' = 0 とする。");
  }
  for (const std::string& l : r.lines) {
    if (l.find("P_A_'=") != std::string::npos) {
      EXPECT_EQ(l.find("= 0.00 (kN/m)"), std::string::npos) << l;
    }
  }
  ExpectAuditPasses(r, "mixed_cut_carry_both_wedges_pull");
}

// A front-soil sliver of ΣA = 7.8475e-7 m², which prints 0.000 even at five
// decimals, has the centroid the calculation takes: Xc = ΣGy/ΣA =
// 4.1056e-11/7.8475e-7 = 0.0000523 and Yc = ΣGx/ΣA = 5.2317e-9/7.8475e-7 =
// 0.00667 (the stability page); from the stem section's origin ΣGy =
// −1.3654e-6, Xc = −1.3654/0.7848 = −1.740. Its lines print them and name the
// ΣA that keeps the table's values from giving them, not "ΣA is 0".
TEST(SaidBeside, ASliverWhoseAreaPrints0HasItsCentroidAndSaysWhy) {
  const Report r = ReportOf("tests/fixtures/inputs/front_soil_sliver_area_prints_zero.nrv");
  EXPECT_EQ(r.text.find("ΣA が 0 のため"), std::string::npos) << r.text;
  const std::string xc = "<TD SROW= 1, SCOL=1, HALIGN=LEFT>Xc = ΣGy / ΣA =  0.000 /  0.000 = ";
  EXPECT_EQ(r.Count(xc + " 0.000 (m)</TD>"), 2u) << r.text;
  EXPECT_EQ(r.Count(xc + "-1.740 (m)</TD>"), 2u) << r.text;
  EXPECT_EQ(r.Count("<TD SROW= 2, SCOL=1, HALIGN=LEFT>Yc = ΣGx / ΣA =  0.000 /  0.000 =  0.007 "
                    "(m)</TD>"),
            4u)
      << r.text;
  for (const char* name : {"Xc", "Yc"}) {
    EXPECT_EQ(r.Count(std::string("※ ") + name +
                      "　(ΣA が表の桁で 0.000 となり、表の値では示せないため、計算値を示す)"),
              4u)
        << r.text;
  }
  ExpectAuditPasses(r, "front_soil_sliver_area_prints_zero");
}

// The allowable bearing line prints q_a and ΣV/B' side by side, and each may
// need words; they name the value they are about.
//   w00043, a keyed wall whose resultant lies 0.00007 m inside the toe:
//     q_a = 53668.22, which 1/3×(1.0000×2554.6166×23.80×3.54×0.7490) =
//     53736.15 misses, and ΣV/B' = 505095.09, which 36.20/0.00007 =
//     517142.86 misses: both named.
//   a sliver of width entered with two decimals: q_a = 807687.98, which
//     1/3×40297.8550×15.97×4.40×0.8555 = 807492.1 misses, and ΣV/B' =
//     19552248.15, which 142.650/0.00001 = 14265000 misses (ΣV as its force
//     table prints it): both named (its
//     B' = 3.290−2×1.645 = 0.00001 line, whose words the audit doubts, is
//     not this test's).
//   a road wall whose effective width ends at the toe: q_a =
//     1/3×84.5390×22.30×5.479×0.7654 = 2635.30 gives, ΣV/B' = 100140.37,
//     which 133.059/0.00133 = 100044.36 misses (ΣV as its force table prints
//     it): ΣV/B' alone named.
TEST(SaidBeside, TheAllowableBearingLineNamesWhichResultItsWordsAreAbout) {
  const std::string qa = "　(q<sub>a</sub> は" + kAtTheCap.substr(1);
  const std::string q = "　(ΣV/B' は" + kAtTheCap.substr(1);
  const struct {
    const char* file;
    std::string line;
    bool audited = true;
  } rows[] = {
      {"tests/fixtures/designs/bearing_verdict_off_paper_keyed_w00043.nrv",
       "　　　　　 <math>=53668.22 &nbsp; (kN/m^2^) &sp;＜&sp; "
       "ΣV/B'=36.20/0.00007=505095.09 &sp;(kN/m^2^)　　→　OUT</math>" +
           qa + q},
      {"tests/fixtures/inputs/bearing_width_sliver_entered_two_decimals.nrv",
       "　　　　　 <math>=807687.98 &nbsp; (kN/m^2^) &sp;＜&sp; "
       "ΣV/B'=142.650/0.00001=19552248.15 &sp;(kN/m^2^)　　→　OUT</math>" +
           qa + q,
       false},
      {"tests/fixtures/inputs/road_effective_width_at_the_toe_edge.nrv",
       "　　　　　 <math>=2635.30 &nbsp; (kN/m^2^) &sp;＜&sp; "
       "ΣV/B'=133.059/0.00133=100140.37 &sp;(kN/m^2^)　　→　OUT</math>" +
           q},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    const Report r = ReportOf(row.file);
    EXPECT_EQ(r.Count(row.line), 1u) << r.text;
    if (row.audited) ExpectAuditPasses(r, row.file);
  }
}

}  // namespace
}  // namespace norva
