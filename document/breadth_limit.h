#pragma once
// The limits of the overturning checks that follow from the base width B and
// a load case's n, as every display prints them with their operands: the
// eccentricity's B/n, and the leaning wall's least distance of the resultant
// from the toe, L = B/2 - B/n (n = 0: no eccentricity, L = B/2). The report's
// overturning pages and summary table, the results screen and the summary
// panel all print them from here, so that each gives its limit again from
// the numbers printed beside it.
#include <string>

namespace norva {

enum class BreadthLimitForm { kEccentricity, kDistance };

// The limit of the form for B and n: B/n or B/2 - B/n, the term B/n being 0
// for n = 0, as the calculation works them.
double BreadthLimit(BreadthLimitForm form, double B, double n);

struct PrintedBreadthLimit {
  // False where B or n has no number to print (not computed; n outside
  // UsableEaDivisor) or where `limit` is not what they give (a result worked
  // with another n): then only the limit prints.
  bool operands = false;
  // B with three decimals, or the fewest more that give the limit as printed
  // from B and n as printed (the one rule, FewestAddedDecimals: within one
  // unit of its last decimal).
  std::string breadth;
  int breadthDecimals = 3;
  std::string divisor;  // n in full ("6", "6.5"); empty for n = 0
  std::string limit;    // the limit with its decimals, or "-----"
};
// The limit as a display prints it with `limitDecimals` decimals (those of
// ShowRelation against the checked value), and its operands.
PrintedBreadthLimit PrintBreadthLimit(BreadthLimitForm form, double B, double n, double limit,
                                      int limitDecimals);

// An operand that follows a minus or a slash: in brackets where negative.
std::string AfterOperator(const std::string& operand);

// The limit's terms on one line as the screens and the summary panel print
// them: "1.800/2-1.800/6" or "1.800/2" (distance), "2.400/6" (eccentricity);
// empty without operands and for an eccentricity with n = 0.
std::string BreadthLimitTerms(BreadthLimitForm form, const PrintedBreadthLimit& p);

// The leaning wall's limit as the results screen and the summary panel
// state it: "L=1.800/2-1.800/6=0.600", "L=1.800/2=0.900"; "L=0.600"
// without operands.
std::string DistanceLimitLine(const PrintedBreadthLimit& p);

}  // namespace norva
