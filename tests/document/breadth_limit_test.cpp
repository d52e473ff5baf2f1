// The limits of the overturning checks printed with their operands: each
// limit follows from the B and n printed beside it, B taking the decimals the
// one rule of a printed formula's operands gives it; an n the check cannot
// take, or a limit worked with another n, prints the limit alone, never a B
// over dashes.
#include "document/breadth_limit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"

namespace norva {
namespace {

constexpr BreadthLimitForm kDist = BreadthLimitForm::kDistance;
constexpr BreadthLimitForm kEcc = BreadthLimitForm::kEccentricity;

TEST(BreadthLimit, TermsOfEachLimit) {
  struct Row {
    const char* name;
    BreadthLimitForm form;
    double B, n, limit;
    int decimals;
    const char* terms;
    const char* shown;  // the limit as printed
  };
  const Row rows[] = {
      // L = B/2 - B/n, worked by hand.
      {"n 0: B/2", kDist, 1.8, 0, 0.9, 3, "1.800/2", "0.900"},
      {"n 6: B/3", kDist, 1.8, 6, 0.6, 3, "1.800/2-1.800/6", "0.600"},
      {"n 3: B/6", kDist, 1.8, 3, 0.3, 3, "1.800/2-1.800/3", "0.300"},
      {"n 5", kDist, 2.4, 5, 0.72, 3, "2.400/2-2.400/5", "0.720"},
      {"n 2: 0", kDist, 1.8, 2, 0, 3, "1.800/2-1.800/2", "0.000"},
      {"n 1: behind the toe", kDist, 1.8, 1, -0.9, 3, "1.800/2-1.800/1", "-0.900"},
      // 0.9 - 0.276923 = 0.623077.
      {"n 6.5", kDist, 1.8, 6.5, 1.8 / 2 - 1.8 / 6.5, 3, "1.800/2-1.800/6.5", "0.623"},
      // B keeps three decimals where they give L within one unit of its last
      // decimal: 1.801/2 = 0.9005 against 0.900.
      {"within one unit of L", kDist, 1.8005, 0, 0.90025, 3, "1.801/2", "0.900"},
      // A fourth decimal of L (as ShowRelation may ask), 1.23456/2 -
      // 1.23456/6 = 0.41152 printed 0.4115: 1.235/2 - 1.235/6 = 0.41167 is
      // within 1 % of it but a unit and a half of its last decimal off; B
      // takes a fourth decimal, 1.2346/2 - 1.2346/6 = 0.41153.
      {"a fourth decimal of L", kDist, 1.23456, 6, 1.23456 / 2 - 1.23456 / 6, 4,
       "1.2346/2-1.2346/6", "0.4115"},
      // 0.0123456/6 = 0.0020576, printed 0.00206: 0.012/6 = 0.00200 is off by
      // 6 units and 3 %, 0.0123/6 = 0.00205 by one unit; B takes a fourth
      // decimal.
      {"a narrow B takes a fourth decimal", kEcc, 0.0123456, 6, 0.0123456 / 6, 5, "0.0123/6",
       "0.00206"},
      {"a negative B after the minus", kDist, -1.8, 6, -0.6, 3, "-1.800/2-(-1.800)/6", "-0.600"},
      {"eccentricity n 6", kEcc, 2.4, 6, 0.4, 3, "2.400/6", "0.400"},
      {"eccentricity n 6.5", kEcc, 2.4, 6.5, 2.4 / 6.5, 3, "2.400/6.5", "0.369"},
      {"eccentricity n 0: none allowed", kEcc, 2.4, 0, 0, 3, "", "0.000"},
      // Not to print from.
      {"n not entered", kDist, 1.8, kNullDouble, 0.6, 3, "", "0.600"},
      {"n negative", kDist, 1.8, -6, 0.6, 3, "", "0.600"},
      {"n beyond what a case holds", kDist, 1.8, 1e9, 0.9, 3, "", "0.900"},
      {"B not computed", kDist, kNullBox, 6, kNullBox, 3, "", "-----"},
      {"the limit of another n", kDist, 1.8, 6, 0.9, 3, "", "0.900"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const PrintedBreadthLimit p = PrintBreadthLimit(r.form, r.B, r.n, r.limit, r.decimals);
    EXPECT_EQ(BreadthLimitTerms(r.form, p), r.terms);
    EXPECT_EQ(p.limit, r.shown);
    EXPECT_EQ(p.operands, std::string(r.terms) != "" || (r.form == kEcc && r.n == 0));
  }
}

TEST(BreadthLimit, TheLeaningWallsLine) {
  auto line = [](double B, double n, double L) {
    return DistanceLimitLine(PrintBreadthLimit(kDist, B, n, L, 3));
  };
  EXPECT_EQ(line(1.8, 0, 0.9), "L=1.800/2=0.900");
  EXPECT_EQ(line(1.8, 6, 0.6), "L=1.800/2-1.800/6=0.600");
  EXPECT_EQ(line(1.8, 2, 0), "L=1.800/2-1.800/2=0.000");
  EXPECT_EQ(line(1.8, kNullDouble, 0.6), "L=0.600");
  EXPECT_EQ(line(kNullBox, 6, kNullBox), "L=-----");
}

// Whether `worked` gives the limit as printed (`shown`, with `decimals`):
// within one unit of its last decimal, and not 0 where it is not 0.
bool GivesShown(double worked, const std::string& shown, int decimals) {
  const double s = std::strtod(shown.c_str(), nullptr);
  if (worked == 0 && s != 0) return false;
  return std::fabs(worked - s) <= std::pow(10.0, -decimals) * (1 + 1e-9) + 1e-12;
}

// Over base widths and divisors a case may hold, the limit worked again from
// its printed B and n gives the limit as printed, and B has the fewest
// decimals, from three, that do; where none within the cap does, the limit
// prints without its terms.
TEST(BreadthLimit, EveryPrintedLimitFollowsFromItsPrintedOperands) {
  int checked = 0, longer = 0, beyond = 0;
  for (double B = 0.0013; B < 12; B = B < 0.3 ? B * 1.37 : B + 0.0137) {
    for (double n : {0.0, 0.01, 0.7, 1.0, 2.0, 3.0, 4.0, 6.0, 6.5, 7.3, 100.0}) {
      for (BreadthLimitForm form : {kDist, kEcc}) {
        for (int decimals : {3, 4, 5}) {
          const double limit = BreadthLimit(form, B, n);
          const PrintedBreadthLimit p = PrintBreadthLimit(form, B, n, limit, decimals);
          if (!p.operands) {
            // Only a narrow base or a small divisor, where no B within the
            // decimals a checker reads gives it.
            EXPECT_TRUE(B < 0.3 || n < 1) << B << " " << n;
            for (int d = 3; d <= 3 + kMostAddedDecimals; ++d)
              EXPECT_FALSE(GivesPrinted(BreadthLimit(form, PrintedValue(B, d), n), limit, decimals))
                  << B << " " << n << " " << d;
            ++beyond;
            continue;
          }
          const double k = p.divisor.empty() ? 0 : std::strtod(p.divisor.c_str(), nullptr);
          auto worked = [&](int d) {
            return BreadthLimit(
                form, std::strtod(FormatPattern(B, DecimalPattern(d)).c_str(), nullptr), k);
          };
          const double b = std::strtod(p.breadth.c_str(), nullptr);
          EXPECT_EQ(p.breadth, FormatPattern(B, DecimalPattern(p.breadthDecimals)));
          EXPECT_TRUE(GivesShown(BreadthLimit(form, b, k), p.limit, decimals))
              << B << " " << n << " " << p.breadth << " " << p.limit;
          if (p.breadthDecimals > 3) {
            ++longer;
            EXPECT_FALSE(GivesShown(worked(p.breadthDecimals - 1), p.limit, decimals))
                << B << " " << n << " " << p.breadth;
          }
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 10000);
  // Narrow bases take more decimals; a few, past the cap, print the limit alone.
  EXPECT_GT(longer, 10);
  EXPECT_LT(beyond, checked / 10);
}

}  // namespace
}  // namespace norva
