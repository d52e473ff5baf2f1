#include "document/printed_relation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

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
  for (int added = 0; added <= kMostRelationDecimals; ++added) {
    s.firstDecimals =
        std::min(aDecimals + (aRounded ? added : 0), std::max(aDecimals, kMostDecimals));
    s.secondDecimals =
        std::min(bDecimals + (bRounded ? added : 0), std::max(bDecimals, kMostDecimals));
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
  return GivesShown(worked, AsPrinted(result, decimals), decimals);
}

bool GivesShown(double worked, double shown, int decimals) {
  const double within = std::pow(10.0, -decimals);
  if (worked == 0 && shown != 0) return false;
  // One unit exactly, less the binary noise of numbers in the thousands
  // (5002.9539 - 5002.9538 is a hair over 0.0001 in doubles).
  const double noise = 1e-12 * std::max(std::fabs(worked), std::fabs(shown));
  return std::isfinite(worked) && std::fabs(worked - shown) <= within * (1 + 1e-9) + noise;
}

std::optional<AddedDecimals> FewestAddedDecimals(DecimalKinds kinds, int least,
                                                 const std::function<bool(AddedDecimals)>& gives) {
  const int most = kMostAddedDecimals;
  auto up = [&](bool taken, int left) { return taken ? std::min(left, most) : 0; };
  const int last = most * (kinds.first + kinds.second + kinds.third + kinds.fourth);
  for (int total = std::max(least, 0); total <= last; ++total) {
    for (int a = up(kinds.first, total); a >= 0; --a) {
      for (int b = up(kinds.second, total - a); b >= 0; --b) {
        for (int c = up(kinds.third, total - a - b); c >= 0; --c) {
          const int d = total - a - b - c;
          if (d > up(kinds.fourth, d)) continue;
          if (gives({a, b, c, d})) return AddedDecimals{a, b, c, d};
        }
      }
    }
  }
  return std::nullopt;
}

double PrintedValue(double v, int decimals) {
  // Printing rounds v's 15-digit decimal form half away from zero. Where
  // v·10^decimals lies well inside 15 digits and clear of a half, that is
  // rounding v·10^decimals itself, and the whole number over 10^decimals, both
  // exact, divides to the double the printed text reads as: no text needed.
  static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (IsReportNumber(v) && decimals >= 0 && decimals <= 15) {
    const double scale = kTens[decimals];
    const double scaled = std::fabs(v) * scale;
    const double whole = std::floor(scaled);
    const double margin = scaled * 1e-13 + 1e-12;
    if (scaled < 1e13 && std::fabs(scaled - whole - 0.5) > margin) {
      const double rounded = scaled - whole > 0.5 ? whole + 1 : whole;
      if (rounded == 0) return 0.0;
      return v < 0 ? -(rounded / scale) : rounded / scale;
    }
  }
  return AsPrinted(v, decimals);
}

std::string DecimalPattern(int decimals) {
  return decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : std::string("0");
}

int MaskDecimals(std::string_view mask) {
  // A "0" pattern prints all its places; a "#" mask as MaskPlacesOf reads it.
  if (mask.find('0') != std::string_view::npos) {
    const size_t dot = mask.find('.');
    return dot == std::string_view::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
  }
  return MaskPlacesOf(mask).decimals;
}

std::string MaskWithDecimals(std::string_view mask, int decimals) {
  const std::string whole(mask.substr(0, mask.find('.')));
  const char digit = mask.empty() || mask.back() == kAddedDecimal ? '#' : mask.back();
  return decimals > 0 ? whole + "." + std::string(static_cast<size_t>(decimals), digit) : whole;
}

std::string MaskWithAdded(std::string_view mask, int more) {
  if (more <= 0) return std::string(mask);
  std::string out(mask);
  if (out.find('.') == std::string::npos) out += '.';
  return out + std::string(static_cast<size_t>(more), kAddedDecimal);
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
