// The golden-section search the wedge's largest force and the second slip
// plane's least safety share: every expected point below is worked by hand
// from the golden section g = (√5 − 1)/2 = 0.6180340.
#include "calc/golden_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace norva {
namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

TEST(GoldenSection, TheRatioIsTheGoldenSection) {
  EXPECT_EQ(kGoldenSection, (std::sqrt(5.0) - 1) / 2);
}

// Over [0, 1] to 1e-6 the bracket shrinks by g a step: g^28 = 1.41e-6 is
// still wider, g^29 = 8.7e-7 is not, so 29 steps after the first two points.
TEST(GoldenSection, FindsAPeakOrATroughWithinTheWidthAsked) {
  struct Row {
    const char* name;
    double at;
    bool peak;
  } rows[] = {{"peak", 0.3, true}, {"trough", 0.7, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<double> tried;
    auto f = [&](double x) {
      tried.push_back(x);
      const double v = (x - row.at) * (x - row.at);
      return row.peak ? -v : v;
    };
    auto better = [&](double l, double r) { return row.peak ? l < r : l > r; };
    const auto [fc, fd] = GoldenSectionSearch(0, 1, 1e-6, kNoLimit, f, better);
    EXPECT_EQ(tried.size(), 31u);
    // Both last points lie within the last bracket around the extreme.
    EXPECT_NEAR(std::fabs(fc), 0, 1e-12);
    EXPECT_NEAR(std::fabs(fd), 0, 1e-12);
    EXPECT_NEAR(tried.back(), row.at, 1e-6);
  }
}

// A value alike everywhere: every step keeps the left part, so the points
// tried are c = (1 − g)·g^k after d = g: 0.381966, 0.618034, 0.236068,
// 0.145898, 0.090170; and three steps end the search however wide it is.
TEST(GoldenSection, ATieKeepsTheLeftAndTheStepsAreCounted) {
  std::vector<double> tried;
  auto f = [&](double x) {
    tried.push_back(x);
    return 1.0;
  };
  for (auto better :
       {+[](double l, double r) { return l < r; }, +[](double l, double r) { return !(l <= r); }}) {
    tried.clear();
    GoldenSectionSearch(0, 1, 1e-6, 3, f, better);
    const double expected[] = {0.381966, 0.618034, 0.236068, 0.145898, 0.090170};
    ASSERT_EQ(tried.size(), 5u);
    for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(tried[k], expected[k], 1e-6) << k;
  }
}

}  // namespace
}  // namespace norva
