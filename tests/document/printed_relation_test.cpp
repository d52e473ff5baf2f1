#include "document/printed_relation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "document/nulls.h"
#include "document/report_format.h"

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
      {.name = "apart at the given decimals",
       .a = 1.62,
       .aDecimals = 3,
       .b = 1.5,
       .bDecimals = 2,
       .aShown = 3,
       .bShown = 2,
       .relation = R::kGreater},
      {.name = "truly equal",
       .a = 1.5,
       .aDecimals = 3,
       .b = 1.5,
       .bDecimals = 2,
       .aShown = 3,
       .bShown = 2,
       .relation = R::kEqual},
      // 1.4996 prints 1.500 against 1.50: one more decimal, 1.4996 < 1.50.
      {.name = "factor just under its limit",
       .a = 1.4996,
       .aDecimals = 3,
       .b = 1.5,
       .bDecimals = 2,
       .aShown = 4,
       .bShown = 2,
       .relation = R::kLess},
      // 1.49996: 1.5000 still reads equal, 1.49996 does not.
      {.name = "two more decimals",
       .a = 1.49996,
       .aDecimals = 3,
       .b = 1.5,
       .bDecimals = 2,
       .aShown = 5,
       .bShown = 2,
       .relation = R::kLess},
      // e 0.652 against B/6 = 3.91 / 6 = 0.651666..: both 0.652 at three;
      // e is printed exactly and keeps three, B/6 takes one: 0.652 > 0.6517.
      {.name = "derived limit rounds",
       .a = 0.652,
       .aDecimals = 3,
       .b = 3.91 / 6,
       .bDecimals = 3,
       .aShown = 3,
       .bShown = 4,
       .relation = R::kGreater},
      {.name = "both rounded",
       .a = 0.65204,
       .aDecimals = 3,
       .b = 3.91 / 6,
       .bDecimals = 3,
       .aShown = 4,
       .bShown = 4,
       .relation = R::kGreater},
      // 1 + 1e-8 against 1: six decimals, the most a sheet prints, still
      // read 1.000000; the mark keeps the truth.
      {.name = "past the most decimals",
       .a = 1 + 1e-8,
       .aDecimals = 3,
       .b = 1.0,
       .bDecimals = 3,
       .aShown = 6,
       .bShown = 3,
       .relation = R::kGreater},
      // 1.2 - 0.4 is 0.7999999999999999 in binary: printed exactly, equal.
      {.name = "binary noise",
       .a = 1.2 - 0.4,
       .aDecimals = 3,
       .b = 0.8,
       .bDecimals = 3,
       .aShown = 3,
       .bShown = 3,
       .relation = R::kEqual},
      {.name = "stress on its negative allowable",
       .a = -0.3,
       .aDecimals = 2,
       .b = -0.3,
       .bDecimals = 2,
       .aShown = 2,
       .bShown = 2,
       .relation = R::kEqual},
      // The reaction 1e10 of a resultant outside the base exceeds qa.
      {.name = "outside the base",
       .a = 1e10,
       .aDecimals = 2,
       .b = 300,
       .bDecimals = 2,
       .aShown = 2,
       .bShown = 2,
       .relation = R::kGreater},
      {.name = "null value",
       .a = kNullBox,
       .aDecimals = 2,
       .b = 1.5,
       .bDecimals = 2,
       .aShown = 2,
       .bShown = 2,
       .relation = R::kNone},
      {.name = "NaN limit",
       .a = 1.0,
       .aDecimals = 2,
       .b = nan,
       .bDecimals = 2,
       .aShown = 2,
       .bShown = 2,
       .relation = R::kNone},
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
  EXPECT_EQ(DecimalPattern(2), "0.00");
  EXPECT_EQ(DecimalPattern(0), "0");
  EXPECT_EQ(MaskDecimals("###.##"), 2);
  EXPECT_EQ(MaskDecimals("###"), 0);
  EXPECT_EQ(MaskWithDecimals("###.##", 4), "###.####");
  EXPECT_EQ(MaskWithDecimals("#0.00", 3), "#0.000");
  EXPECT_EQ(MaskWithDecimals("##0.0", 0), "##0");
  // Added decimals print only where the number needs them, two at most
  // beyond the mask's own and six in all.
  EXPECT_EQ(MaskWithAdded("###.##", 2), "###.##~~");
  EXPECT_EQ(MaskWithAdded("###", 1), "###.~");
  EXPECT_EQ(MaskDecimals("###.##~~"), 4);
  EXPECT_EQ(MaskDecimals("#.##~~~~~"), 4);
  EXPECT_EQ(MaskDecimals("##.##~~~"), 4);
  EXPECT_EQ(MaskDecimals("#.#####~~"), 6);
  EXPECT_EQ(MaskDecimals("#.##########"), 6);
}

// Two values printed until their texts differ: a slope i just above φ = 30°
// is shown with the decimals that tell them apart, up to 15 significant
// digits; values equal at all of them keep the decimals asked for.
TEST(DecimalsApart, AddsDecimalsUntilTheTextsDiffer) {
  struct Row {
    const char* name;
    double a, b;
    int decimals;  // expected
  };
  const Row rows[] = {
      {"33.69 against 30", 33.690067525979785, 30, 2},
      // "30.00" alike, "30.001" against "30.000"
      {"i of 1:1.732 against 30", 30.000727780827376, 30, 3},
      {"30.0000004 against 30", 30.0000004, 30, 7},
      {"equal", 30, 30, 2},
      // 1e-14 is below the 15th significant digit
      {"apart by binary noise", 30 + 1e-14, 30, 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DecimalsApart(r.a, r.b, 2), r.decimals);
  }
}

// A number as printed is the double its printed text reads as, to the bit:
// PrintedValue works most of them out without the text, and must agree with
// the text at every magnitude and count of decimals, at halves (2.675 is
// 2.67499.. in binary, printed 2.68 from its 15-digit form), just beside them,
// past 15 digits, at 0 and for negatives.
TEST(PrintedValue, IsThePrintedTextReadBack) {
  // A number too large for a report enters as it stands.
  auto printed = [](double v, int decimals) {
    if (!IsReportNumber(v)) return v;
    return std::strtod(FormatPattern(v, DecimalPattern(decimals)).c_str(), nullptr);
  };
  std::vector<std::pair<double, int>> cases = {
      {2.675, 2},
      {-2.675, 2},
      {0.125, 2},
      {-0.125, 2},
      {1.005, 2},
      {0.0049999, 2},
      {-0.004, 2},
      {0, 3},
      {1e-9, 5},
      {123456.785, 2},
      {99999999.995, 2},
      {0.1 + 0.2, 1},
      {1.2 - 0.4, 2},
      {4.35, 1},
      {1.64499635207263, 14},
      {3.29, 8},
      {12345678.123456, 10},
      {0.5, 0},
      {-0.5, 0},
      {2.5, 0},
      {1e8, 2},
      {-1e8, 15},
      {7.0000000000000005, 15},
  };
  std::mt19937_64 rng(2718);
  std::uniform_real_distribution<double> exponent(-9, 8), unit(0, 1);
  for (int i = 0; i < 200000; ++i) {
    const int decimals = static_cast<int>(rng() % 16);
    double v = std::pow(10.0, exponent(rng)) * (rng() % 2 ? 1 : -1);
    // every fourth a half of the last decimal, or a hair beside it
    if (i % 4 == 0) {
      const double scale = std::pow(10.0, decimals);
      v = (std::floor(v * scale) + 0.5) / scale;
      if (i % 8 == 0) v = std::nextafter(v, unit(rng) < 0.5 ? 0.0 : 2 * v);
    }
    cases.emplace_back(v, decimals);
  }
  int wrong = 0;
  for (const auto& [v, decimals] : cases) {
    const double want = printed(v, decimals), got = PrintedValue(v, decimals);
    if (std::memcmp(&want, &got, sizeof want) != 0 && ++wrong <= 5)
      ADD_FAILURE() << std::setprecision(17) << v << " with " << decimals << " decimals: " << got
                    << " against the text's " << want;
  }
  EXPECT_EQ(wrong, 0);
}

// A sum of printed cells one unit off its printed sum gives it, in the
// thousands too, where the doubles' difference is a hair over the unit:
// 3392.4373 + 1590.4166 + 20.10 = 5002.9539 against 5002.9538; two units
// do not.
TEST(GivesShown, OneUnitOffGivesAtAnyMagnitude) {
  const struct {
    double worked, shown;
    int decimals;
    bool gives;
  } cases[] = {
      {3392.4373 + 1590.4166 + 20.10, 5002.9538, 4, true},
      {3392.4373 + 1590.4166 + 20.10, 5002.9537, 4, false},
      {0.15 + 0.16, 0.30, 2, true},
      {0.15 + 0.16, 0.29, 2, false},
      {123456.78 + 0.01, 123456.78, 2, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GivesShown(c.worked, c.shown, c.decimals), c.gives) << c.worked << " " << c.shown;
  }
}

}  // namespace
}  // namespace norva
