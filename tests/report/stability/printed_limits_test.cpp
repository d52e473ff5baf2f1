// The limits the report prints are the ones that apply: a case whose
// divisor n of B/n is 0 allows no eccentricity and prints 0, not B over 0;
// a failing spring case prints the bearing factor it requires, not 0.000;
// a leaning wall whose back is beyond the k_l table says that it takes
// k_l = n + 0.2 there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/document.h"
#include "report/wall_report_rows.h"

namespace norva {
namespace {

using test::WallRow;

TEST(PrintedLimits, WhatAppliesWhereThereIsNoLimitOrTheTableEnds) {
  const std::vector<WallRow> rows = {
      // A leaning wall under road earthworks with its bearing capacity
      // entered (the file holds it; today's reader drops it for this wall),
      // back 1:0.263: its cases' n set the least distance of the resultant
      // from the toe, L = B/2 - B/n: B/2 for the normal case (n 0), B/2 - B/6
      // for the seismic one; k_l = 0.263 + 0.2 = 0.463, below the table's
      // 1:0.3 → 0.50.
      {"a leaning wall beyond the k_l table",
       "tests/fixtures/designs/leaning_springs_sliding_sum",
       [](CDocument& d) { d.nQa = 1; },
       {"<TD SROW=13, SCOL=0, HALIGN=LEFT>転倒許容距離</TD>",
        "<TD SROW=13, SCOL= 1, HALIGN=CENTER>B/2</TD>",
        "<TD SROW=13, SCOL= 2, HALIGN=CENTER>B/2-B/6</TD>",
        "　　　　　 <sub> </sub> 　その他の勾配 1:n のときも、k<sub>l</sub>=n+0.2 とする。",
        "　　　　　　　　  k<sub>l</sub>=n+0.2=0.263+0.2= 0.463　(1:0.3～1:0.5 の範囲外)"},
       {">B/0<", "<TD SROW=13, SCOL= 1, HALIGN=CENTER>0</TD>", "転倒許容偏心量",
        "k<sub>l</sub>= 0.463"}},
      // Large-block springs whose resultant leaves the base in every case:
      // no bearing factor, but the required one is the case's, 3.0 normal and
      // 2.0 for the collision and the wind.
      {"a spring foundation that overturns",
       "tests/fixtures/designs/springs_overturning_cannot",
       nullptr,
       {"<TD SROW= 2, SCOL= 7>Fb= -----</TD>", "<TD SROW= 3, SCOL= 7>    3.000</TD>",
        "<TD SROW= 6, SCOL= 7>    2.000</TD>", "<TD SROW= 9, SCOL= 7>    2.000</TD>"},
       {"    0.000</TD>"}},
  };
  for (const WallRow& row : rows) {
    SCOPED_TRACE(row.name);
    pipeline::Findings found;
    test::CheckWallRow(row, found);
    EXPECT_TRUE(found.problems.empty());
  }
}

}  // namespace
}  // namespace norva
