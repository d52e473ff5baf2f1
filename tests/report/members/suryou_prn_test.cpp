// The quantity table's markup "suryou.prn" against hand goldens.
#include "report/members/suryou_prn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_test_support.h"
#include "text/vb_text_io.h"

namespace norva {
namespace {

using Rows = std::vector<SuryouRec>;

// Three rows with Japanese text, an empty field, an inner quote and the
// characters the markup would read as tags.
const Rows kThree = {
    {"コンクリート量", "m3", "12.35", ""},
    {"型　枠", "m2", "40.50", "端部含む"},
    {"基 礎 材", "m3", "1.20", "φ<40 & \"砕石\""},
};

std::string Golden(const char* name) {
  return test::ReadBytes(std::string(NORVA_SOURCE_DIR) + "/tests/report/members/golden/" + name);
}

std::string Prn(const Rows& rows) {
  VbTextWriter out;
  WriteSuryouPrn(out, rows);
  return out.bytes();
}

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
