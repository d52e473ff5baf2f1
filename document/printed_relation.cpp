#include "document/printed_relation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "document/angles.h"
#include "document/nulls.h"
#include "document/report_format.h"

namespace norva {
namespace {

// No value at all (a null, NaN or infinity), as the verdicts have it.
bool Missing(double v) { return !std::isfinite(v) || IsNullValue(v); }

double AsPrinted(double v, int decimals) {
  if (!IsReportNumber(v)) return v;
  return std::strtod(FormatPattern(v, DecimalPattern(decimals)).c_str(), nullptr);
}

// True when printing v with `decimals` changes more than its binary noise.
bool Rounded(double v, int decimals) {
  return std::fabs(AsPrinted(v, decimals) - v) > 1e-9 * std::max(1.0, std::fabs(v));
}

PrintedRelation Exact(double a, double b) {
  if (a < b) return PrintedRelation::kLess;
  if (a > b) return PrintedRelation::kGreater;
  return PrintedRelation::kEqual;
}

}  // namespace

PrintedRelation ComparePrinted(double a, int aDecimals, double b, int bDecimals) {
  if (Missing(a) || Missing(b)) return PrintedRelation::kNone;
  const double x = AsPrinted(a, aDecimals), y = AsPrinted(b, bDecimals);
  if (x < y) return PrintedRelation::kLess;
  if (x > y) return PrintedRelation::kGreater;
  return PrintedRelation::kEqual;
}

ShownRelation ShowRelation(double a, int aDecimals, double b, int bDecimals) {
  if (Missing(a) || Missing(b)) return {aDecimals, bDecimals, PrintedRelation::kNone};
  // Only a number its decimals round takes more of them. Two numbers printed
  // exactly differ, if at all, by binary noise (1.2 - 0.4 is 0.79999..):
  // the printed relation is theirs.
  const bool aRounded = Rounded(a, aDecimals);
  const bool bRounded = Rounded(b, bDecimals);
  if (!aRounded && !bRounded)
    return {aDecimals, bDecimals, ComparePrinted(a, aDecimals, b, bDecimals)};
  const PrintedRelation truth = Exact(a, b);
  ShownRelation s{aDecimals, bDecimals, truth};
  for (int added = 0; added <= kMostAddedDecimals; ++added) {
    s.firstDecimals = aDecimals + (aRounded ? added : 0);
    s.secondDecimals = bDecimals + (bRounded ? added : 0);
    if (ComparePrinted(a, s.firstDecimals, b, s.secondDecimals) == truth) break;
  }
  return s;
}

int DecimalsApart(double a, double b, int decimals) {
  for (int d = decimals; d <= 15; ++d) {
    const std::string pattern = DecimalPattern(d);
    if (FormatPattern(a, pattern) != FormatPattern(b, pattern)) return d;
  }
  return decimals;
}

bool GivesPrinted(double worked, double result, int decimals) {
  const double shown = AsPrinted(result, decimals);
  const double within = std::max(std::pow(10.0, -decimals), 0.01 * std::fabs(shown));
  if (worked == 0 && shown != 0) return false;
  return std::isfinite(worked) && std::fabs(worked - shown) <= within * (1 + 1e-9);
}

std::optional<AddedDecimals> FewestAddedDecimals(bool first, bool second, int least,
                                                 const std::function<bool(AddedDecimals)>& gives) {
  for (int total = std::max(least, 0); total <= kMostOperandDecimals; ++total) {
    for (int a = first ? total : 0; a >= 0; --a) {
      const int b = total - a;
      if (b != 0 && !second) continue;
      if (gives({a, b})) return AddedDecimals{a, b};
    }
  }
  return std::nullopt;
}

std::optional<int> DecimalsGiving(const std::vector<PrintedLine>& lines, int least) {
  const std::optional<AddedDecimals> k =
      FewestAddedDecimals(true, false, least, [&](AddedDecimals d) {
        for (const PrintedLine& l : lines) {
          if (!IsReportNumber(l.result)) continue;
          const int decimals = l.resultDecimalsAt ? l.resultDecimalsAt(d.first) : l.resultDecimals;
          if (!GivesPrinted(l.fromPrinted(d.first), l.result, decimals)) return false;
        }
        return true;
      });
  if (!k) return std::nullopt;
  return k->first;
}

double PrintedValue(double v, int decimals) { return AsPrinted(v, decimals); }

std::string ComponentAngles(std::string_view line, double P, double a, double b, double v,
                            double h) {
  auto angle = [=](int k) { return (AsPrinted(a, k) + AsPrinted(b, k)) * kCalcDegToRad; };
  const double p = AsPrinted(P, 2);
  const int k = DecimalsGiving({{[&](int k) { return p * std::sin(angle(k)); }, v, 2},
                                {[&](int k) { return p * std::cos(angle(k)); }, h, 2}},
                               2)
                    .value_or(2);
  const std::string from = "(##.##+##.##)", mask = DigitMask(2, k);
  std::string out(line);
  for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + 1))
    out.replace(at, from.size(), "(" + mask + "+" + mask + ")");
  return out;
}

PrintedLine QuotientLine(const PrintedQuotient& q) {
  auto sum = [](const std::vector<double>& terms, int k) {
    double s = 0;
    for (const double t : terms) {
      if (!IsReportNumber(t)) return std::nan("");
      s += AsPrinted(t, k);
    }
    return s;
  };
  return {[q, sum](int k) {
            const double d = sum(q.denominator, k) * q.denominatorFactor;
            return d == 0 ? std::nan("") : sum(q.numerator, k) * q.numeratorFactor / d;
          },
          q.quotient, q.quotientDecimals};
}

std::optional<int> DecimalsGivingQuotient(const PrintedQuotient& q, int least) {
  return DecimalsGiving({QuotientLine(q)}, least);
}

std::string DecimalPattern(int decimals) {
  return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : std::string("0");
}

std::string DigitMask(int whole, int decimals) {
  std::string mask(static_cast<size_t>(std::max(whole, 1)), '#');
  if (decimals > 0) mask += "." + std::string(static_cast<size_t>(decimals), '#');
  return mask;
}

int MaskDecimals(std::string_view mask) {
  const size_t dot = mask.find('.');
  return dot == std::string_view::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
}

std::string MaskWithDecimals(std::string_view mask, int decimals) {
  const std::string whole(mask.substr(0, mask.find('.')));
  const char digit = mask.empty() ? '#' : mask.back();
  return decimals > 0 ? whole + "." + std::string(static_cast<size_t>(decimals), digit) : whole;
}

std::string WithAddedDecimals(std::string_view text, int added) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // The last '#' of a run: the end of a mask's decimals where a point and a
    // '#' stand before the run.
    if (text[i] != '#' || (i + 1 < text.size() && text[i + 1] == '#')) continue;
    size_t k = i;
    while (k > 0 && text[k - 1] == '#') --k;
    if (k > 0 && text[k - 1] == '.' && k > 1 && text[k - 2] == '#')
      out += std::string(static_cast<size_t>(std::max(added, 0)), '#');
  }
  return out;
}

const char* RelationMark(PrintedRelation r, const RelationMarks& marks, const char* none) {
  switch (r) {
    case PrintedRelation::kLess:
      return marks.less;
    case PrintedRelation::kEqual:
      return marks.equal;
    case PrintedRelation::kGreater:
      return marks.greater;
    case PrintedRelation::kNone:
      break;
  }
  return none;
}

}  // namespace norva
