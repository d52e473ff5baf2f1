#include "document/printed_relation.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "document/nulls.h"

namespace norva {
namespace {

using R = PrintedRelation;

// The mark beside two numbers is the relation the verdict used (the exact
// comparison); where the given decimals would print the two equal though they
// are not, the rounded numbers take more decimals, a set allowable printed
// exactly keeps its own.
TEST(ShowRelation, AddsDecimalsUntilThePrintedNumbersShowTheVerdictsRelation) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    double a;
    int aDecimals;
    double b;
    int bDecimals;
    int aShown;
    int bShown;
    R relation;
  } rows[] = {
      {"apart at the given decimals", 1.62, 3, 1.5, 2, 3, 2, R::kGreater},
      {"truly equal", 1.5, 3, 1.5, 2, 3, 2, R::kEqual},
      // 1.4996 prints 1.500 against 1.50: one more decimal, 1.4996 < 1.50.
      {"factor just under its limit", 1.4996, 3, 1.5, 2, 4, 2, R::kLess},
      // 1.49996: 1.5000 still reads equal, 1.49996 does not.
      {"two more decimals", 1.49996, 3, 1.5, 2, 5, 2, R::kLess},
      // e 0.652 against B/6 = 3.91 / 6 = 0.651666..: both 0.652 at three;
      // e is printed exactly and keeps three, B/6 takes one: 0.652 > 0.6517.
      {"derived limit rounds", 0.652, 3, 3.91 / 6, 3, 3, 4, R::kGreater},
      {"both rounded", 0.65204, 3, 3.91 / 6, 3, 4, 4, R::kGreater},
      // 1 + 1e-8 against 1: seven decimals still read 1.0000000; the mark
      // keeps the truth after four more.
      {"past four more decimals", 1 + 1e-8, 3, 1.0, 3, 7, 3, R::kGreater},
      // 1.2 - 0.4 is 0.7999999999999999 in binary: printed exactly, equal.
      {"binary noise", 1.2 - 0.4, 3, 0.8, 3, 3, 3, R::kEqual},
      {"stress on its negative allowable", -0.3, 2, -0.3, 2, 2, 2, R::kEqual},
      // The reaction 1e10 of a resultant outside the base exceeds qa.
      {"outside the base", 1e10, 2, 300, 2, 2, 2, R::kGreater},
      {"null value", kNullBox, 2, 1.5, 2, 2, 2, R::kNone},
      {"NaN limit", 1.0, 2, nan, 2, 2, 2, R::kNone},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const ShownRelation s = ShowRelation(r.a, r.aDecimals, r.b, r.bDecimals);
    EXPECT_EQ(s.firstDecimals, r.aShown);
    EXPECT_EQ(s.secondDecimals, r.bShown);
    EXPECT_EQ(s.relation, r.relation);
  }
}

TEST(ShowRelation, MasksTakeTheDecimalsAndKeepTheirWholeDigits) {
  EXPECT_EQ(DigitMask(2, 3), "##.###");
  EXPECT_EQ(DigitMask(4, 0), "####");
  EXPECT_EQ(DecimalPattern(2), "0.00");
  EXPECT_EQ(DecimalPattern(0), "0");
  EXPECT_EQ(MaskDecimals("###.##"), 2);
  EXPECT_EQ(MaskDecimals("###"), 0);
  EXPECT_EQ(MaskWithDecimals("###.##", 4), "###.####");
  EXPECT_EQ(MaskWithDecimals("#0.00", 3), "#0.000");
  EXPECT_EQ(MaskWithDecimals("##0.0", 0), "##0");
}

}  // namespace
}  // namespace norva
