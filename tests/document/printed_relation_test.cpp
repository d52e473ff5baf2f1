#include "document/printed_relation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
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
      // 1 + 1e-8 against 1: seven decimals still read 1.0000000; the mark
      // keeps the truth after four more.
      {.name = "past four more decimals",
       .a = 1 + 1e-8,
       .aDecimals = 3,
       .b = 1.0,
       .bDecimals = 3,
       .aShown = 7,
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

// Decimals that give the printed result from the printed operands, to its
// last digit or 1 %:
// - d = (-10.5494 - 219.9089) / 0.01587 = -14521.6: with two, -230.46 / 0.02
//   = -11523 (21 % off); with three, -230.458 / 0.016 = -14403.6 (0.8 %).
// - an ordinary ΣV 84.97: (152.37 - 48.12) / 84.97 = 1.2269 against 1.227.
// - two moments close together, (6.1049 - 5.7649) / 14.7838 = 0.022998:
//   with two, 0.34 / 14.78 = 0.02300, within 0.001 of 0.023.
// - the centroid of the triangle (0, 0), (0, 0.57), (0.143, 0.57): A
//   0.040755, Gy = A × 0.143 / 3 = 0.0019427, Gx = A × 0.38 = 0.0154869. With
//   three x gives 0.002 / 0.041 = 0.0488 (0.048 ± 0.001) but y 0.015 / 0.041
//   = 0.366 (0.380); with four x gives 0.0019 / 0.0408 = 0.0466, off; with
//   five 0.00194 / 0.04076 = 0.0476 and 0.01549 / 0.04076 = 0.3800: both.
// - a denominator that prints 0 with every count gives none.
TEST(DecimalsGiving, TakesTheDecimalsWhoseOperandsGiveThePrintedResult) {
  const double A = 0.143 * 0.57 / 2, gy = A * 0.143 / 3, gx = A * 0.38;
  struct Row {
    const char* name;
    std::vector<PrintedLine> lines;
    int least;
    std::optional<int> decimals;
  };
  const Row rows[] = {
      {"small ΣV", {QuotientLine({{-10.5494, -219.9089}, {0.01587}, -14521.64, 3})}, 2, 3},
      {"ordinary ΣV", {QuotientLine({{152.37, -48.12}, {84.97}, 104.25 / 84.97, 3})}, 2, 2},
      {"close moments", {QuotientLine({{6.1049, -5.7649}, {14.7838}, 0.34 / 14.7838, 3})}, 2, 2},
      {"centroid x alone", {QuotientLine({{gy}, {A}, gy / A, 3})}, 3, 3},
      {"centroid x and y",
       {QuotientLine({{gy}, {A}, gy / A, 3}), QuotientLine({{gx}, {A}, gx / A, 3})},
       3,
       5},
      {"denominator 0", {QuotientLine({{1e-20}, {1e-14}, 1e-6, 3})}, 2, std::nullopt},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DecimalsGiving(r.lines, r.least), r.decimals);
  }
}

// A value worked out as 0 gives no result that prints otherwise: a weight
// 0.00135 printed 0.00 under its moment 0.00135 × -4.955 = -0.00669 (-0.01)
// gives 0, one unit off but no moment at all; with three, 0.001 × -4.955 =
// -0.004955, within 0.01.
TEST(DecimalsGiving, AProductOverAFactorPrintedZeroGivesNothing) {
  const PrintedLine moment{[](int k) { return PrintedValue(0.00135, k) * -4.955; },
                           0.00135 * -4.955, 2};
  EXPECT_EQ(DecimalsGiving({moment}, 2), 3);
}

TEST(WithAddedDecimals, AddsToEachMaskWithAPoint) {
  struct Row {
    const char* text;
    int added;
    const char* expected;
  };
  const Row rows[] = {
      {"1/3×(#.##×#.#)", 2, "1/3×(#.####×#.###)"},
      {"(<left>###-<box>###.#<over>3", 1, "(<left>###-<box>###.##<over>3"},
      {"N<sub>c</sub>=#.#, tan##.##", 1, "N<sub>c</sub>=#.##, tan##.###"},
      {"#.##", 0, "#.##"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(WithAddedDecimals(r.text, r.added), r.expected);
  }
}

// P･sin(a + b) with a + b = -14.6137° + 15° = 0.3863°: 291.05 × sin 0.3863° =
// 1.9623 (1.96). With angles of two decimals, 291.05 × sin 0.39° = 1.9811,
// 1.1 % off; of three, 291.05 × sin 0.386° = 1.9608.
TEST(ComponentAngles, TakesTheDecimalsThatGiveBothComponents) {
  const double P = 291.05, a = -14.6137, b = 15.0, rad = (a + b) * 3.14159265358979 / 180;
  EXPECT_EQ(ComponentAngles("=##.##×sin(##.##+##.##)=##.##", P, a, b, P * std::sin(rad),
                            P * std::cos(rad)),
            "=##.##×sin(##.###+##.###)=##.##");
  EXPECT_EQ(ComponentAngles("×cos(##.##+##.##)", P, 30, 15, P * std::sin(0.785398163397448),
                            P * std::cos(0.785398163397448)),
            "×cos(##.##+##.##)");
}

}  // namespace
}  // namespace norva
