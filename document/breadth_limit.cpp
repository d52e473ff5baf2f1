/*
 * Works out the overturning limits B/n and B/2 − B/n and prints them with their operands.
 * PrintBreadthLimit always prints the limit. It adds B and n only when both can be printed and the
 * stored limit agrees with them, choosing B's decimals so that the printed operands give the
 * printed limit again. BreadthLimitTerms and DistanceLimitLine build their one-line text from that
 * record.
 */
#include "document/breadth_limit.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "document/data_state.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "text/vb_text_io.h"

namespace norva {
namespace {

// Later checks take n as printed; text that does not parse reads 0.
double Parsed(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The limit's own rule and the one the calculation stored agree but for
// binary noise.
bool Agree(double worked, double stored) {
  // The tolerance is relative, with a floor of 1. Example: a stored 0.6 allows a difference of
  // 1e-9.
  return std::fabs(worked - stored) <= 1e-9 * std::max(1.0, std::fabs(stored));
}

// The decimals of B by the one rule of a printed formula's operands
// (FewestAddedDecimals): three, or as many more as give the limit, printed
// with `decimals`, from B as printed and n.
std::optional<int> BreadthDecimals(BreadthLimitForm form, double B, double n, double limit,
                                   int decimals) {
  // Tries added decimals from none upward and keeps the fewest whose B, printed with 3 + a
  // decimals, together with n gives the limit as printed; empty leaves the limit without operands.
  const std::optional<AddedDecimals> added =
      FewestAddedDecimals({.first = true}, 0, [&](AddedDecimals a) {
        return GivesPrinted(BreadthLimit(form, PrintedValue(B, 3 + a.first), n), limit, decimals);
      });
  if (!added) return std::nullopt;
  return 3 + added->first;
}

}  // namespace

double BreadthLimit(BreadthLimitForm form, double B, double n) {
  // Example: B = 1.8, n = 6 gives a term of 0.3 and a distance of 0.6; n = 0 gives 0 and B/2.
  const double term = n == 0 ? 0.0 : B / n;
  return form == BreadthLimitForm::kEccentricity ? term : B / 2 - term;
}

PrintedBreadthLimit PrintBreadthLimit(BreadthLimitForm form, double B, double n, double limit,
                                      int limitDecimals) {
  PrintedBreadthLimit p;
  p.limit = ReportNumber(limit, DecimalPattern(limitDecimals));
  if (!IsReportNumber(limit) || !IsReportNumber(B) || !UsableEaDivisor(n)) return p;
  // n = 0 prints no divisor and checks with 0.
  const std::string divisor = n == 0 ? std::string() : VbNumberText(n, true);
  const double printedN = n == 0 ? 0.0 : Parsed(divisor);
  if (!Agree(BreadthLimit(form, B, n), limit)) return p;
  const std::optional<int> k = BreadthDecimals(form, B, printedN, limit, limitDecimals);
  if (!k) return p;
  p.operands = true;
  p.breadthDecimals = *k;
  p.breadth = FormatPattern(B, DecimalPattern(*k));
  p.divisor = divisor;
  return p;
}

std::string AfterOperator(const std::string& operand) {
  return !operand.empty() && operand[0] == '-' ? "(" + operand + ")" : operand;
}

std::string BreadthLimitTerms(BreadthLimitForm form, const PrintedBreadthLimit& p) {
  if (!p.operands) return "";
  const std::string term = p.divisor.empty() ? "" : p.breadth + "/" + AfterOperator(p.divisor);
  if (form == BreadthLimitForm::kEccentricity) return term;
  const std::string half = p.breadth + "/2";
  // Example: "1.800/2-1.800/6"; without a divisor only "1.800/2".
  return p.divisor.empty() ? half : half + "-" + AfterOperator(p.breadth) + "/" + p.divisor;
}

std::string DistanceLimitLine(const PrintedBreadthLimit& p) {
  const std::string terms = BreadthLimitTerms(BreadthLimitForm::kDistance, p);
  // Without operands the line is just "L=" and the limit.
  return "L=" + (terms.empty() ? "" : terms + "=") + p.limit;
}

}  // namespace norva
