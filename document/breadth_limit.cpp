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

double Parsed(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The limit's own rule and the one the calculation stored agree but for
// binary noise.
bool Agree(double worked, double stored) {
  return std::fabs(worked - stored) <= 1e-9 * std::max(1.0, std::fabs(stored));
}

// The fewest decimals of B, from 3, with which the limit worked from B and n
// as printed prints as `shown`; failing that, comes within one unit of its
// last decimal.
std::optional<int> BreadthDecimals(BreadthLimitForm form, double B, double n,
                                   const std::string& shown, int decimals) {
  const std::string pattern = DecimalPattern(decimals);
  const double unit = std::pow(10.0, -decimals);
  std::optional<int> near;
  for (int k = 3; k <= kMostOperandDecimals; ++k) {
    const double worked = BreadthLimit(form, Parsed(FormatPattern(B, DecimalPattern(k))), n);
    if (FormatPattern(worked, pattern) == shown) return k;
    if (!near && std::fabs(worked - Parsed(shown)) <= unit * (1 + 1e-9)) near = k;
  }
  return near;
}

}  // namespace

double BreadthLimit(BreadthLimitForm form, double B, double n) {
  const double term = n == 0 ? 0.0 : B / n;
  return form == BreadthLimitForm::kEccentricity ? term : B / 2 - term;
}

PrintedBreadthLimit PrintBreadthLimit(BreadthLimitForm form, double B, double n, double limit,
                                      int limitDecimals) {
  PrintedBreadthLimit p;
  p.limit = ReportNumber(limit, DecimalPattern(limitDecimals));
  if (!IsReportNumber(limit) || !IsReportNumber(B) || !UsableEaDivisor(n)) return p;
  const std::string divisor = n == 0 ? std::string() : VbNumberText(n, true);
  const double printedN = n == 0 ? 0.0 : Parsed(divisor);
  if (!Agree(BreadthLimit(form, B, n), limit)) return p;
  const std::optional<int> k = BreadthDecimals(form, B, printedN, p.limit, limitDecimals);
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
  return p.divisor.empty() ? half : half + "-" + AfterOperator(p.breadth) + "/" + p.divisor;
}

std::string DistanceLimitLine(const PrintedBreadthLimit& p) {
  const std::string terms = BreadthLimitTerms(BreadthLimitForm::kDistance, p);
  return "L=" + (terms.empty() ? "" : terms + "=") + p.limit;
}

}  // namespace norva
