// The quantity table's markup "suryou.prn" against hand goldens.
#include "report/members/suryou_prn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/members/suryou_rows.h"
#include "report/report_test_support.h"
#include "text/vb_text_io.h"

namespace norva {
namespace {

using Rows = test::SuryouRows;
const Rows& kThree = test::kThreeSuryouRows;
std::string Golden(const char* name) { return test::SuryouGolden(name); }
std::string Prn(const Rows& rows) { return test::SuryouPrn(rows); }

TEST(SuryouPrn, MarkupMatchesTheHandGoldens) {
  test::ExpectSameMarkup(Prn({}), Golden("suryou_empty.prn"));
  test::ExpectSameMarkup(Prn(kThree), Golden("suryou_three.prn"));

  // Eight rows: ROW = 8 + 2 = 10, the loop's last row 8 + 1 = 9 in two places.
  const std::vector<std::string> lines = test::Lines(Prn(Rows(8, {"x", "m3", "1.00", ""})));
  ASSERT_GE(lines.size(), 16u);
  EXPECT_EQ(lines[0], "<TABLE ROW=10, COL=4, HALIGN=CENTER>");
  EXPECT_EQ(lines[15], "<TL=11, SROW=2, SCOL=0, EROW= 9, ECOL=3>");
  EXPECT_EQ(lines[16 + 4 * 7], "<TD SROW= 9, SCOL=0, HALIGN=LEFT> x</TD>");
}

}  // namespace
}  // namespace norva
