#pragma once
// The decimals a load case's ΣV and ΣH print with where a page prints them
// again (those of its force table's Σ row), and those its pages need them
// with, which the table takes at least.
#include <algorithm>
#include <array>

#include "document/report_format.h"

namespace norva {

// -1 for none (a line's own rule, a case without sums).
struct CaseSums {
  int V = -1;
  int H = -1;
  friend bool operator==(const CaseSums&, const CaseSums&) = default;
};

// The decimals a case's pages need ΣV with, and ΣH with beside ΣV as the
// table prints it: the table may print ΣV with more than its pages need
// (another case's need, its own cells'), and a line of both sums gives
// beside one ΣV and not beside another. -1 where no page asks for any.
using BesideSumV = std::array<int, kMostAddedDecimals + 1>;
constexpr BesideSumV EachBesideSumV(int h) {
  BesideSumV each{};
  for (int& n : each) n = h;
  return each;
}
struct SumsNeed {
  int V = -1;
  BesideSumV H = EachBesideSumV(-1);  // beside ΣV of 2, 3, … decimals

  // ΣH's need the same whatever ΣV prints with (a line without ΣV).
  static SumsNeed Alike(int v, int h) { return {v, EachBesideSumV(h)}; }
  // ΣH's need beside ΣV of `sumV` decimals.
  int HBeside(int sumV) const { return H[std::clamp(sumV - 2, 0, kMostAddedDecimals)]; }
};

// The most of each.
inline SumsNeed EachSumsMost(SumsNeed a, const SumsNeed& b) {
  a.V = std::max(a.V, b.V);
  for (size_t k = 0; k < a.H.size(); ++k) a.H[k] = std::max(a.H[k], b.H[k]);
  return a;
}

}  // namespace norva
