#pragma once
// The audit of a report's printed arithmetic: every printed "expression =
// number" whose expression is plain arithmetic of printed numbers gives its
// printed result from its printed operands as they stand, each number as it
// prints, to one unit of the result's last decimal (the one digit rule's
// tolerance, document/printed_relation.h GivesPrinted); a divisor printed as
// 0, and a single product or quotient with an operand printed as 0 whose
// result is not 0, give nothing. Beside that, the printed result's rounding
// interval must meet the expression evaluated over its operands' rounding
// intervals (each printed operand with k decimals stands for [x - 0.5e-k,
// x + 0.5e-k], an integer inside an expression is an exact factor such as
// the 2 of B/2): a result no operands of that print could give. A line that
// says in words beside it why its printed operands cannot give its result
// (kCannotShowMark) is counted by its kind and held to its words: its
// printed operands do not give its result, and the rounding of what it
// prints reaches it (a line off by more than that is wrong, whatever it
// says); a sum a note under its table says so of likewise. Segments holding a
// symbol or a word are not plain arithmetic and are left alone; in a chain
// "a = b = c" each neighbouring pair of plain sides is checked, and a formula
// goes on over lines that start with "=" or with a sign. Force tables
// reproduce their rows' moments and their sums. Shared by the audit test and
// the statics test.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "text/cp932.h"

namespace norva::printed_audit {

// ---- intervals ------------------------------------------------------------------

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kPi = 3.14159265358979323846;

struct Iv {
  double lo = 0, hi = 0;
  bool Bounded() const { return std::isfinite(lo) && std::isfinite(hi); }
};

inline Iv Whole() { return {-kInf, kInf}; }
inline Iv Add(Iv a, Iv b) { return {a.lo + b.lo, a.hi + b.hi}; }
inline Iv Neg(Iv a) { return {-a.hi, -a.lo}; }

inline Iv Mul(Iv a, Iv b) {
  const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  for (double v : p)
    if (std::isnan(v)) return Whole();
  return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}

inline Iv Div(Iv a, Iv b) {
  if (b.lo <= 0 && b.hi >= 0) return Whole();
  return Mul(a, {1 / b.hi, 1 / b.lo});
}

inline Iv Power(Iv a, double n) {
  if (n != std::floor(n) || n < 0) {
    if (a.lo <= 0) return Whole();
    const double x = std::pow(a.lo, n), y = std::pow(a.hi, n);
    return {std::min(x, y), std::max(x, y)};
  }
  Iv r{1, 1};
  for (int i = 0; i < n; ++i) r = Mul(r, a);
  if (static_cast<int>(n) % 2 == 0 && a.lo < 0 && a.hi > 0) r.lo = 0;  // x·x, not x·y
  return r;
}

// The root of a negative number is no printed arithmetic: an empty interval
// that meets nothing.
inline Iv Sqrt(Iv a) {
  if (a.hi < 0) return {kInf, -kInf};
  return {std::sqrt(std::max(0.0, a.lo)), std::sqrt(a.hi)};
}

// sin, cos or tan of an interval of degrees: the ends, and every turning
// point (or pole) inside.
inline Iv Trig(char f, Iv deg) {
  if (!deg.Bounded() || deg.hi - deg.lo > 90) return Whole();
  auto at = [f](double d) {
    const double r = d * kPi / 180;
    return f == 's' ? std::sin(r) : f == 'c' ? std::cos(r) : std::tan(r);
  };
  Iv r{std::min(at(deg.lo), at(deg.hi)), std::max(at(deg.lo), at(deg.hi))};
  const double first = f == 'c' ? 0 : 90;
  for (double k = std::ceil((deg.lo - first) / 180); first + 180 * k <= deg.hi; ++k) {
    if (f == 't') return Whole();
    const double v = at(first + 180 * k);
    r = {std::min(r.lo, v), std::max(r.hi, v)};
  }
  return r;
}

// The functions of printed degrees; cosec, sec and cot as reciprocals.
struct Function {
  const char32_t* name;
  char base;
  bool reciprocal;
};
inline const Function kFunctions[] = {{U"cosec", 's', true}, {U"sin", 's', false},
                                      {U"cos", 'c', false},  {U"tan", 't', false},
                                      {U"cot", 't', true},   {U"sec", 'c', true}};

// The larger or smaller of printed numbers: "max(-35.43, -14.11)".
inline const char32_t* const kExtremes[] = {U"max", U"min"};

// The length of the function name starting (or, backwards, ending) at i.
inline std::size_t FunctionAt(const std::u32string& s, std::size_t i, bool ending) {
  auto at = [&](const std::u32string& name) {
    if (ending && i < name.size()) return false;
    return s.compare(ending ? i - name.size() : i, name.size(), name) == 0;
  };
  for (const Function& fn : kFunctions)
    if (at(fn.name)) return std::u32string(fn.name).size();
  for (const char32_t* name : kExtremes)
    if (at(name)) return 3;
  return 0;
}

inline Iv Inverse(char f, Iv x) {
  if (f == 't') return {std::atan(x.lo), std::atan(x.hi)};
  if (x.lo < -1 || x.hi > 1) return {kInf, -kInf};
  if (f == 's') return {std::asin(x.lo), std::asin(x.hi)};
  return {std::acos(x.hi), std::acos(x.lo)};
}

inline bool Meet(Iv a, Iv b) {
  const double slack = 1e-9 * std::max({1.0, std::fabs(a.lo), std::fabs(b.lo)});
  return a.lo <= b.hi + slack && b.lo <= a.hi + slack;
}

// ---- the markup as text -----------------------------------------------------------

inline std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t v = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n && i + k < s.size(); ++k) v = (v << 6) | (s[i + k] & 0x3F);
    out.push_back(v);
    i += n;
  }
  return out;
}

inline std::string Encode(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Fraction boxes as three marks, a root box as √( ), superscripts as ^x^
// and subscripts as _x_ (as formulas write them), every other tag, "&sp;"
// and "&nbsp;" as a space, units in parentheses after a space (or glued to
// a number: "308.38(kN/m)") dropped; words in parentheses (a unit has no
// "、") stay.
inline constexpr char32_t kBox = 1, kOver = 2, kBoxEnd = 3;

inline std::u32string PlainLine(std::string line) {
  static const std::regex sp("&sp;|&nbsp;"), box("<box>"), over("<over>"), boxEnd("</box>"),
      root("<sqrt>"), rootEnd("</sqrt>"), sup("</?sup>"), sub("</?sub>"), tag("<[^>]*>"),
      unit("( |\xE3\x80\x80)\\((?![^()]*\xE3\x80\x81)(?:[^()0-9{}]|\\^[0-9]\\^)+\\)"),
      glued("([0-9])\\((?:k?N|m|度)[^()]*\\)");
  line = std::regex_replace(line, sp, " ");
  line = std::regex_replace(line, box, "\x01");
  line = std::regex_replace(line, over, "\x02");
  line = std::regex_replace(line, boxEnd, "\x03");
  line = std::regex_replace(line, root, "√(");
  line = std::regex_replace(line, rootEnd, ")");
  line = std::regex_replace(line, sup, "^");
  line = std::regex_replace(line, sub, "_");
  line = std::regex_replace(line, tag, " ");
  line = std::regex_replace(line, unit, " ");
  line = std::regex_replace(line, glued, "$1 ");
  return Decode(line);
}

// ---- plain arithmetic --------------------------------------------------------------

inline bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\x3000'; }
inline bool IsTimes(char32_t c) {
  return c == U'×' || c == U'·' || c == U'･' || c == U'・' || c == U'⋅' || c == U'*';
}
inline bool IsDivide(char32_t c) { return c == U'/' || c == U'÷' || c == U'／'; }
inline bool IsMinus(char32_t c) { return c == U'-' || c == U'−' || c == U'－'; }
inline bool IsPlus(char32_t c) { return c == U'+' || c == U'＋'; }
// Brackets, braces among them: "{(0.500-0.927)/0.927}^2^".
inline bool IsOpen(char32_t c) { return c == U'(' || c == U'（' || c == U'{'; }
inline bool IsClose(char32_t c) { return c == U')' || c == U'）' || c == U'}'; }

// Recursive descent over one side of an "=". sign chooses the upper (+1) or
// lower (-1) sign of a "±". point: each printed number stands for itself
// alone, not for the values its rounding covers (the side "from its printed
// operands").
class Arithmetic {
 public:
  Arithmetic(const std::u32string& s, int sign, bool point = false)
      : s_(s), sign_(sign), point_(point) {}

  // The side's interval, or nothing when it is not plain arithmetic.
  std::optional<Iv> Side() {
    // "-----" marks a value that was never calculated.
    if (s_.find(U"---") != std::u32string::npos) return std::nullopt;
    Iv v = Sum();
    Skip();
    if (!ok_ || i_ != s_.size() || numbers_ == 0) return std::nullopt;
    // A lone printed integer is a rounded result, not an exact factor.
    if (ops_ == 0 && loneInteger_) v = {v.lo - 0.5, v.hi + 0.5};
    return v;
  }
  bool HasOperator() const { return ops_ > 0; }
  // Whether it divides, or takes the larger or smaller of its numbers.
  bool HasQuotient() const { return quotient_; }
  // Whether it divides by a number that prints as 0 (its interval holds 0;
  // read point-wise, one that is 0 itself).
  bool DividesByZero() const { return byZero_; }
  // Whether the side is a single quotient (not a term of a sum) whose
  // numerator prints as 0: "0.000 / 0.004" gives no centroid of 0.127.
  bool DividesZero() const { return zeroQuotient_; }
  // Whether the side is a single product (not a term of a sum) of which a
  // factor prints as 0: "½×2260964.30×0.000" gives no shear of 308.38. Only
  // a side read point-wise knows it (a factor that is 0 itself).
  bool MultipliesZero() const { return zeroProduct_; }

 private:
  void Skip() {
    while (i_ < s_.size() && IsSpace(s_[i_])) ++i_;
  }
  char32_t Peek() {
    Skip();
    return i_ < s_.size() ? s_[i_] : 0;
  }
  bool Word(const char32_t* w) {
    Skip();
    const std::u32string word(w);
    if (s_.compare(i_, word.size(), word) != 0) return false;
    i_ += word.size();
    return true;
  }
  Iv Fail() {
    ok_ = false;
    return Whole();
  }
  void NoteDivisor(Iv d) {
    quotient_ = true;
    if (d.lo <= 0 && d.hi >= 0) byZero_ = true;
  }
  // A numerator of the side's own quotient (not one inside parentheses or a
  // box's parts).
  void NoteNumerator(Iv n) {
    if (depth_ == 1 && n.lo <= 0 && n.hi >= 0) zeroQuotient_ = true;
  }

  Iv Sum() {
    ++depth_;
    Iv v = Product();
    bool terms = false;
    for (char32_t c = Peek(); ok_; c = Peek()) {
      int s = IsPlus(c) ? 1 : IsMinus(c) ? -1 : c == U'±' ? sign_ : c == U'∓' ? -sign_ : 0;
      if (s == 0) break;
      ++i_;
      ++ops_;
      terms = true;
      const Iv r = Product();
      v = Add(v, s > 0 ? r : Neg(r));
    }
    if (depth_ == 1 && terms) zeroQuotient_ = zeroProduct_ = false;
    --depth_;
    return v;
  }

  // Starts a factor that may follow another without a sign between them.
  bool StartsFactor(char32_t c) {
    return IsOpen(c) || c == kBox || c == U'√' || c == U'½' || c == U'⅓' || c == U'π' ||
           FunctionAt(s_, i_, false) > 0;
  }

  Iv Product() {
    Iv v = Unary();
    for (char32_t c = Peek(); ok_; c = Peek()) {
      if (IsTimes(c) || IsDivide(c)) {
        ++i_;
        ++ops_;
        if (IsDivide(c)) NoteNumerator(v);
        const Iv r = Unary();
        if (IsDivide(c)) NoteDivisor(r);
        if (IsTimes(c)) NoteFactors(v, r);
        v = IsTimes(c) ? Mul(v, r) : Div(v, r);
      } else if (StartsFactor(c)) {
        ++ops_;
        const Iv r = Unary();
        NoteFactors(v, r);
        v = Mul(v, r);
      } else {
        break;
      }
    }
    return v;
  }
  // Factors of the side's own product, read point-wise: one of them 0.
  void NoteFactors(Iv a, Iv b) {
    auto zero = [](Iv x) { return x.lo == 0 && x.hi == 0; };
    if (point_ && depth_ == 1 && (zero(a) || zero(b))) zeroProduct_ = true;
  }

  Iv Unary() {
    const char32_t c = Peek();
    if (IsMinus(c)) return ++i_, Neg(Unary());
    if (IsPlus(c)) return ++i_, Unary();
    if (c == U'±' || c == U'∓') {
      ++i_, ++ops_;
      return (c == U'±') == (sign_ > 0) ? Unary() : Neg(Unary());
    }
    return Powers(Primary());
  }

  // "^2^", "^-1/3^" and "²" after a factor.
  Iv Powers(Iv v) {
    while (ok_ && (Peek() == U'²' || Peek() == U'^')) {
      ++ops_;
      v = Power(v, s_[i_] == U'²' ? (++i_, 2.0) : Exponent());
    }
    return v;
  }

  // The exponent between two "^", an exact number.
  double Exponent() {
    const std::size_t end = s_.find(U'^', i_ + 1);
    if (end == std::u32string::npos) {
      ok_ = false;
      return 1;
    }
    const std::u32string text = s_.substr(i_ + 1, end - i_ - 1);
    i_ = end + 1;
    const std::optional<Iv> e = Arithmetic(text, 1).Side();
    if (!e) {
      ok_ = false;
      return 1;
    }
    return (e->lo + e->hi) / 2;
  }

  Iv Primary() {
    const char32_t c = Peek();
    if (IsOpen(c)) {
      ++i_;
      const Iv v = Sum();
      if (!IsClose(Peek())) return Fail();
      ++i_;
      return v;
    }
    if (c == kBox) {
      ++i_, ++ops_;
      const Iv top = Sum();
      if (Peek() == kBoxEnd) return ++i_, top;  // a box that only groups
      if (Peek() != kOver) return Fail();
      ++i_;
      const Iv bottom = Sum();
      if (Peek() != kBoxEnd) return Fail();
      ++i_;
      NoteDivisor(bottom);
      NoteNumerator(top);
      return Div(top, bottom);
    }
    if (c == U'√') return ++i_, ++ops_, Sqrt(Unary());
    for (const char32_t* name : kExtremes)
      if (Word(name)) return Extreme(name[1] == U'a');
    if (c == U'½') return ++i_, ++ops_, Iv{0.5, 0.5};
    if (c == U'π') return ++i_, Iv{kPi, kPi};
    if (c == U'⅓') return ++i_, ++ops_, Iv{1.0 / 3, 1.0 / 3};
    for (const Function& fn : kFunctions) {
      if (!Word(fn.name)) continue;
      ++ops_;
      // "tan^2^(x)" raises the function's value; "tan^-1^(x)" is its inverse,
      // in radians.
      const double n = i_ < s_.size() && s_[i_] == U'^' ? Exponent() : 1;
      if (n == -1) return fn.reciprocal ? Fail() : Inverse(fn.base, Unary());
      const Iv v = Trig(fn.base, Unary());
      return Power(fn.reciprocal ? Div({1, 1}, v) : v, n);
    }
    if ((c >= U'0' && c <= U'9') || c == U'.') return Number();
    return Fail();
  }

  // "max(a, b, …)" or "min(…)" of the sums between its brackets.
  Iv Extreme(bool larger) {
    ++ops_;
    quotient_ = true;
    if (Peek() != U'(') return Fail();
    ++i_;
    Iv v = Sum();
    while (ok_ && Peek() == U',') {
      ++i_;
      const Iv w = Sum();
      v = larger ? Iv{std::max(v.lo, w.lo), std::max(v.hi, w.hi)}
                 : Iv{std::min(v.lo, w.lo), std::min(v.hi, w.hi)};
    }
    if (Peek() != U')') return Fail();
    ++i_;
    return v;
  }

  Iv Number() {
    const std::size_t from = i_;
    int decimals = -1;
    while (i_ < s_.size() && ((s_[i_] >= U'0' && s_[i_] <= U'9') || s_[i_] == U'.')) {
      if (s_[i_] == U'.') {
        if (decimals >= 0) return Fail();
        decimals = 0;
      } else if (decimals >= 0) {
        ++decimals;
      }
      ++i_;
    }
    const double x = std::stod(Encode(s_.substr(from, i_ - from)));
    if (i_ < s_.size() && s_[i_] == U'°') ++i_;
    ++numbers_;
    loneInteger_ = decimals < 0;
    const double half = decimals < 0 || point_ ? 0 : 0.5 * std::pow(10.0, -decimals);
    return {x - half, x + half};
  }

  const std::u32string& s_;
  std::size_t i_ = 0;
  int sign_;
  bool point_;
  bool ok_ = true;
  bool quotient_ = false;
  int ops_ = 0, numbers_ = 0;
  bool loneInteger_ = false;
  bool byZero_ = false;
  bool zeroQuotient_ = false;
  bool zeroProduct_ = false;
  int depth_ = 0;
};

inline const std::u32string kArith =
    U"0123456789. \t\x3000+-−－＋×·･・⋅*/÷／()（）{}²√½⅓π°^\x01\x02\x03±∓";

// π stands for its number: "π-(1.9878+1.1537)".
inline bool IsLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'_' ||
         (c >= U'Α' && c <= U'ω' && c != U'π');
}

// The arithmetic at the start of a result side: up to the first character
// that arithmetic does not use ("→ OK", "≦ σ_ca", ", r", "※"). A word glued
// to a number ("0.5H") leaves no plain result.

// A bracket a blank after the result that the arithmetic leaves open opens
// a remark ("0.0064 　(ΣV が…)"): the result ends before it.
inline std::u32string ResultPart(const std::u32string& side) {
  std::size_t i = 0;
  int depth = 0;  // a comma between brackets parts a max's numbers
  std::size_t remark = std::u32string::npos;
  while (i < side.size()) {
    if (const std::size_t n = FunctionAt(side, i, false)) {
      i += n;
    } else if (kArith.find(side[i]) != std::u32string::npos || (side[i] == U',' && depth > 0)) {
      if (depth == 0 && IsOpen(side[i]) && i > 0 && IsSpace(side[i - 1])) remark = i;
      depth += IsOpen(side[i]) ? 1 : IsClose(side[i]) ? -1 : 0;
      if (depth == 0) remark = std::u32string::npos;
      ++i;
    } else {
      break;
    }
  }
  if (depth > 0 && remark != std::u32string::npos) return side.substr(0, remark);
  if (i < side.size() && i > 0 && !IsSpace(side[i - 1]) && IsLetter(side[i])) return U"";
  return side.substr(0, i);
}

// The arithmetic at the end of a left side, after any words before it
// ("1.50, 10×sin 30.00°" gives "10×sin 30.00°"). A number glued to a word
// ("P1") is a name, not arithmetic.
inline std::u32string LeftPart(const std::u32string& side) {
  std::size_t i = side.size();
  int depth = 0;  // brackets closed after i: a comma inside parts a max's numbers
  while (i > 0) {
    const char32_t c = side[i - 1];
    if (const std::size_t n = FunctionAt(side, i, true)) {
      i -= n;
    } else if (kArith.find(c) != std::u32string::npos || (c == U',' && depth > 0)) {
      depth += IsClose(c) ? 1 : IsOpen(c) ? -1 : 0;
      --i;
    } else {
      break;
    }
  }
  if (i > 0 && i < side.size() && IsLetter(side[i - 1]) && !IsSpace(side[i])) return U"";
  return side.substr(i);
}

// "{a / b}": the pair of a "±" line, upper sign first.
inline std::optional<std::pair<Iv, Iv>> PlusMinusPair(const std::u32string& side) {
  const std::size_t open = side.find(U'{'), mid = side.find(U'/'), close = side.find(U'}');
  if (open == std::u32string::npos || close == std::u32string::npos || mid > close) return {};
  for (std::size_t k = 0; k < open; ++k)
    if (!IsSpace(side[k])) return {};
  const std::u32string a = side.substr(open + 1, mid - open - 1),
                       b = side.substr(mid + 1, close - mid - 1);
  const std::optional<Iv> x = Arithmetic(a, 1).Side(), y = Arithmetic(b, 1).Side();
  if (!x || !y) return {};
  return std::make_pair(*x, *y);
}

// ---- the audit ----------------------------------------------------------------------

struct Audit {
  int walls = 0, incomplete = 0;
  int checked = 0;
  int fromOperands = 0;  // of them, from their printed operands too
  std::vector<std::string> failures;
  std::vector<std::string> topics;  // the chapter of each failure
  std::map<std::string, int> byChapter;
  std::map<std::string, int> reached;  // walls of each kind the caller counts
  // The lines that say why their printed operands cannot give their result,
  // by kind, and the first of each.
  std::map<std::string, int> said;
  std::map<std::string, std::string> saidExample;
  std::vector<std::string> saidLines;  // every line that says it, where it stands
};

// The words a line ends with where its printed operands cannot give its
// printed result (report/formula/formula_digits.h CannotShowWords), and what
// tells their kinds apart, first match first.
inline const std::u32string kCannotShowMark = U"計算値を示す";
struct CannotShowKind {
  const char32_t* words;
  const char* kind;
};
inline const CannotShowKind kCannotShowKinds[] = {
    {U"表の桁で 0", "an operand printed as 0"},
    {U"の桁が定まっており", "an operand of fixed digits"},
    {U"桁をそろえた", "digits kept alike in a table or chain"},
    {U"桁を加えても", "the most added decimals"}};

// The kind of words a line says, empty where it says none.
inline std::string CannotShowKindOf(const std::u32string& plain) {
  if (plain.find(kCannotShowMark) == std::u32string::npos) return "";
  for (const CannotShowKind& k : kCannotShowKinds)
    if (plain.find(k.words) != std::u32string::npos) return k.kind;
  return "other words";
}

inline std::string Show(Iv v) {
  std::ostringstream o;
  o.precision(6);
  o << "[" << v.lo << ", " << v.hi << "]";
  return o.str();
}

// Whether a value worked out of printed operands gives the printed result
// (its rounding interval, one unit of its last decimal wide): within one
// unit of that decimal.
inline bool Gives(double value, Iv result) {
  const double shown = (result.lo + result.hi) / 2;
  const double within = result.hi - result.lo;
  // One unit exactly stands (a column of cells summing to 23819.945 under
  // 23819.946), beyond the binary noise of numbers that large.
  return std::fabs(value - shown) <= within * (1 + 1e-9) + 1e-12 + 1e-12 * std::fabs(shown);
}

inline std::string GivesWhy(double value, Iv result) {
  std::ostringstream o;
  o.precision(8);
  o << "gives " << value << " from its printed operands against " << (result.lo + result.hi) / 2;
  return o.str();
}

// A side of arithmetic gives its printed result from its printed operands
// themselves (each number as it stands, not the values its rounding covers),
// to one unit of the result's last decimal: a divisor whose rounding moves
// the quotient further than that ("(-10.55 - 219.91) / 0.02 = -14522.019" of
// ΣV 0.0159), a factor rounded to one decimal, a max that is not its
// largest, does not. sign picks the sign of a "±".
inline bool FromPrintedOperands(const std::u32string& left, Iv result, std::string& why,
                                int sign = 1) {
  const std::optional<Iv> p = Arithmetic(left, sign, true).Side();
  if (!p || !p->Bounded()) return true;
  if (Gives(p->lo, result)) return true;
  why = GivesWhy(p->lo, result);
  return false;
}

// Whether arithmetic that takes a value printed "-----" (never calculated,
// or beyond what a report prints) as an operand gives a printed number:
// "(0.00＋-----)／2×0.0000000353 = 137.96".
inline bool TakesNullOperand(const std::u32string& left, const std::u32string& result) {
  std::u32string s = left;
  bool mark = false;
  for (std::size_t p = s.find(U"-----"); p != std::u32string::npos; p = s.find(U"-----", p)) {
    std::size_t e = p;
    while (e < s.size() && s[e] == U'-') ++e;
    if (e - p == 5) {
      s.replace(p, 5, U"0");
      mark = true;
    } else {
      p = e;
    }
  }
  if (!mark || result.find(U"---") != std::u32string::npos) return false;
  Arithmetic l(s, 1);
  const std::optional<Iv> a = l.Side(), b = Arithmetic(result, 1).Side();
  return a && b && b->Bounded() && l.HasOperator();
}

// What a checked pair shows beside its fault, for a line that says why its
// printed operands cannot give its result: whether the rounding of what it
// prints reaches its result (operands and result within their half units, so
// that their rounding explains a gap), and whether its printed operands
// themselves give it.
struct PairReach {
  bool reached = true;
  bool gives = false;
};

// Checks one pair of neighbouring sides; false when it was no plain pair.
// fromOperands counts the pairs checked from their printed operands too:
// every pair whose right side is a plain number and whose left side works it
// out (a quotient, a product, a sum, a power, a root, a function, a max).
// What prints as 0 is 0 itself: a divisor printed 0 leaves the printed value
// nothing it follows from, and a single quotient or product with an operand
// printed 0 gives 0 alone.
inline bool CheckPair(const std::u32string& left, const std::u32string& right, std::string& why,
                      int* fromOperands = nullptr, PairReach* reach = nullptr) {
  PairReach own;
  PairReach& found = reach ? *reach : own;
  const bool pm = left.find(U'±') != std::u32string::npos;
  if (pm) {
    const auto pair = PlusMinusPair(right);
    const std::u32string expr = LeftPart(left);
    Arithmetic up(expr, 1), down(expr, -1);
    const std::optional<Iv> u = up.Side(), d = down.Side();
    if (!pair || !u || !d || !u->Bounded() || !d->Bounded()) return false;
    if (!Meet(*u, pair->first) || !Meet(*d, pair->second)) {
      why = "gives " + Show(*u) + " / " + Show(*d);
      found.reached = false;
    } else {
      if (fromOperands) ++*fromOperands;
      found.gives = FromPrintedOperands(expr, pair->first, why, 1) &&
                    FromPrintedOperands(expr, pair->second, why, -1);
    }
    return true;
  }
  const std::u32string a0 = LeftPart(left), b0 = ResultPart(right);
  if (TakesNullOperand(a0, b0)) {
    why = "works a number out of a value printed -----";
    found.reached = false;
    return true;
  }
  Arithmetic l(a0, 1), r(b0, 1, true), point(a0, 1, true);
  const std::optional<Iv> a = l.Side(), b = Arithmetic(b0, 1).Side();
  if (!a || !b || !r.Side() || (!l.HasOperator() && !r.HasOperator())) return false;
  found.reached = !a->Bounded() || !b->Bounded() || Meet(*a, *b);
  point.Side();
  if (point.DividesByZero() && !r.DividesByZero()) {
    why = "divides by a number printed as 0";
    return true;
  }
  const bool resultZero = b->lo <= 0 && b->hi >= 0;
  if (!r.HasOperator() && !resultZero && (point.DividesZero() || point.MultipliesZero())) {
    why = point.DividesZero() ? "divides a number printed as 0 into one that is not 0"
                              : "multiplies by a number printed as 0 into one that is not 0";
    return true;
  }
  if (!b->Bounded()) return false;
  if (a->Bounded() && !Meet(*a, *b)) {
    why = "gives " + Show(*a) + " against " + Show(*b);
  } else if (l.HasOperator() && !r.HasOperator()) {
    if (fromOperands) ++*fromOperands;
    found.gives = FromPrintedOperands(a0, *b, why);
  } else if (!a->Bounded()) {
    return false;
  }
  return true;
}

// A minus before a minus, however far apart by blanks or a box's marks
// ("1.110/2--14522.019", "2×3.580 - -0.088", "------0.000" of a blank before
// a minus): a negative number after a minus takes brackets. The marks of a
// value not given, "-----" and the table's "---", standing alone, are no
// minus.
inline bool DoubleMinus(const std::u32string& plain) {
  std::u32string s = plain;
  auto digit = [](char32_t c) { return (c >= U'0' && c <= U'9') || c == U'.'; };
  for (std::size_t p = 0; p < s.size();) {
    if (s[p] != U'-') {
      ++p;
      continue;
    }
    std::size_t e = p;
    while (e < s.size() && s[e] == U'-') ++e;
    const bool alone =
        (e - p == 3 || e - p == 5) && !(p > 0 && digit(s[p - 1])) && !(e < s.size() && digit(s[e]));
    if (alone)
      std::fill(s.begin() + static_cast<std::ptrdiff_t>(p),
                s.begin() + static_cast<std::ptrdiff_t>(e), U'#');
    p = e;
  }
  bool minus = false;
  for (char32_t c : s) {
    if (IsMinus(c)) {
      if (minus) return true;
      minus = true;
    } else if (!IsSpace(c) && c != kBox && c != kOver && c != kBoxEnd) {
      minus = false;
    }
  }
  return false;
}

// The headings above a line, H1 to H3.
struct Headings {
  std::string h[3];

  void Read(const std::string& line) {
    static const std::regex tag("<H([1-3])>(.*?)</H[1-3]>");
    std::smatch m;
    if (!std::regex_search(line, m, tag)) return;
    const int level = m[1].str()[0] - '1';
    h[level] = m[2].str();
    for (int k = level + 1; k < 3; ++k) h[k].clear();
  }
  std::string Full() const { return h[0] + " / " + h[1] + " / " + h[2]; }
  // The chapter and its item, without the check section or the load case.
  std::string Topic() const {
    auto item = [](const std::string& t) {
      return !t.empty() && t.find("照査位置") == std::string::npos &&
             t.find("荷重ケース") == std::string::npos;
    };
    return h[0] + " / " + (item(h[2]) ? h[2] : item(h[1]) ? h[1] : "");
  }
};

// Fraction boxes shown as [a | b] in the failure list.
inline std::string Readable(const std::u32string& plain) {
  std::u32string r;
  for (char32_t c : plain) {
    if (c == kBox)
      r += U"[";
    else if (c == kOver)
      r += U" | ";
    else if (c == kBoxEnd)
      r += U"]";
    else
      r += c;
  }
  return Encode(r);
}

inline std::vector<std::u32string> Sides(const std::u32string& plain) {
  std::vector<std::u32string> sides(1);
  for (char32_t c : plain) {
    if (c == U'=' || c == U'＝')
      sides.emplace_back();
    else
      sides.back().push_back(c);
  }
  return sides;
}

// The stem's edge stresses: "N/(b·h) ± 6·M/(b·h²)" on one line, the pair on
// the next as "{ <box>σ1 (kN/m²) = …<atop>σ2 (kN/m²) = …</box>".
inline bool CheckStackedPair(const std::u32string& expr, const std::string& next, std::string& why,
                             PairReach* reach = nullptr) {
  static const std::regex upper("<box>\\s*(-?[0-9.]+)"), lower("<atop>\\s*(-?[0-9.]+)");
  std::smatch u, l;
  if (!std::regex_search(next, u, upper) || !std::regex_search(next, l, lower)) return false;
  return CheckPair(expr, U"{" + Decode(u[1].str()) + U" / " + Decode(l[1].str()) + U"}", why,
                   nullptr, reach);
}

// ---- force tables -------------------------------------------------------------------

// The force tables: the general table of the stability chapter (V, H, x, y
// and their moments), the line-of-thrust table and the stem's section forces
// (N, S, X, Y, M = S·Y - N·X). Every row's moments reproduce from its force
// and arm, and the sum row from the rows, within the rounding of what is
// printed. The large-block table's moments combine two products a row and
// the line-of-thrust uplift counts its moment with the overturning ones: only
// their sums are checked.
enum class Col { kNone, kV, kH, kX, kY, kVx, kHy, kMr, kMo, kM };

struct ForceTable {
  std::map<int, std::map<int, std::string>> cells;  // row, column, text
  std::map<int, Col> cols;
  bool footer = false;
  int sumRow = -1;
};

// A column's quantity by its header; the toe slab's section forces (S, X, M)
// and the stem's other loads (鉛直荷重, 作用位置, ﾓｰﾒﾝﾄ) are tables of one
// force.
inline Col ColumnOf(const std::string& head) {
  static const std::pair<const char*, Col> kHeads[] = {
      {"V (", Col::kV},   {"N (", Col::kV},        {"H (", Col::kH},          {"S (", Col::kH},
      {"x (m)", Col::kX}, {"y (m)", Col::kY},      {"Mr (", Col::kMr},        {"Mo (", Col::kMo},
      {"V･x", Col::kVx},  {"H･y", Col::kHy},       {"M=S･Y-N･X", Col::kM},    {"X (m)", Col::kX},
      {"M (", Col::kM},   {"鉛直荷重 (", Col::kV}, {"作用位置 (m)", Col::kX}, {"ﾓｰﾒﾝﾄ (", Col::kM}};
  for (const auto& [text, col] : kHeads)
    if (head.rfind(text, 0) == 0) return col;
  if (head == "X") return Col::kX;
  if (head == "Y") return Col::kY;
  return Col::kNone;
}

// One "<TD SROW=r, SCOL=c ...>text</TD>" line into the table.
inline void ReadCell(const std::string& line, bool header, ForceTable& t) {
  static const std::regex td("<TD SROW=\\s*([0-9]+), SCOL=([0-9]+)[^>]*>(.*)</TD>");
  std::smatch m;
  if (!std::regex_search(line, m, td)) return;
  const int row = std::stoi(m[1].str()), col = std::stoi(m[2].str());
  std::string text = m[3].str();
  text.erase(0, text.find_first_not_of(' '));
  if (header) {
    if (const Col k = ColumnOf(text); k != Col::kNone) t.cols[col] = k;
    return;
  }
  t.cells[row][col] = text;
  if (t.footer) t.sumRow = row;
}

inline std::optional<Iv> Printed(const std::string& text) {
  if (text.empty() || text.find("---") != std::string::npos) return std::nullopt;
  return Arithmetic(Decode(text), 1).Side();
}

// `said`: the sums a note under the table says its cells cannot give
// ("※ 合計の M　(…計算値を示す)"); `rowSaid`: the rows' cells a note names
// ("※ 土圧の Mo　(…計算値を示す)"). Every note is held to its cell: `heard`
// gets the notes whose cell the table prints, so that the caller fails a
// note that names none (its words would stand unchecked).
using RowNote = std::pair<std::string, Col>;
struct NotesHeard {
  std::set<Col> sums;
  std::set<RowNote> rows;
};
inline void CheckForceTable(
    const ForceTable& t, bool largeBlock,
    const std::function<void(const std::string&, const std::u32string&)>& record,
    const std::set<Col>& said = {}, const std::set<RowNote>& rowSaid = {},
    NotesHeard* heard = nullptr) {
  std::map<Col, int> at;
  for (const auto& [col, kind] : t.cols) at[kind] = col;
  // A table of one force and one arm whose moment is their product.
  const bool one = at.count(Col::kM) && at.count(Col::kV) != at.count(Col::kH) &&
                   at.count(Col::kX) != at.count(Col::kY);
  if (!one && (!at.count(Col::kV) || !at.count(Col::kH))) return;
  auto value = [&](const std::map<int, std::string>& row, Col kind) -> std::optional<Iv> {
    const auto c = at.find(kind);
    if (c == at.end()) return std::nullopt;
    const auto cell = row.find(c->second);
    return cell == row.end() ? std::nullopt : Printed(cell->second);
  };
  // expected over the printed rounding, and from the printed numbers
  // themselves (point).
  auto check = [&](const char* what, std::optional<Iv> expected, std::optional<Iv> point,
                   std::optional<Iv> shown, const std::string& label, Col col = Col::kV) {
    if (!expected || !shown || !expected->Bounded()) return;
    std::string name = label;
    name.erase(0, std::min(name.find_first_not_of(' '), name.size()));
    const bool noted = rowSaid.count({name, col}) > 0;
    if (noted && heard) heard->rows.insert({name, col});
    std::string why;
    if (!Meet(*expected, *shown))
      why =
          std::string(noted ? "the note says why, yet no rounding of the cells reaches it: " : "") +
          "gives " + Show(*expected) + " against " + Show(*shown);
    else if (point && !Gives(point->lo, *shown) && !noted)
      why = GivesWhy(point->lo, *shown);
    else if (noted && point && Gives(point->lo, *shown))
      why = "the note says its cells cannot give it, yet they give it";
    record(why, Decode(label + ": " + what));
  };
  // A printed number as it stands.
  auto mid = [](std::optional<Iv> v) -> std::optional<Iv> {
    if (!v) return std::nullopt;
    const double m = (v->lo + v->hi) / 2;
    return Iv{m, m};
  };
  auto product = [](std::optional<Iv> a, std::optional<Iv> b) -> std::optional<Iv> {
    if (!a || !b) return std::nullopt;
    return Mul(*a, *b);
  };
  std::map<Col, Iv> sums, points;
  std::map<Col, bool> summed;
  for (const auto& [r, row] : t.cells) {
    if (r == t.sumRow) continue;
    const std::string label = row.count(0) ? row.at(0) : "";
    const auto V = value(row, Col::kV), H = value(row, Col::kH);
    const auto x = value(row, Col::kX), y = value(row, Col::kY);
    const auto Vx = product(mid(V), mid(x)), Hy = product(mid(H), mid(y));
    if (one) {
      const auto force = V ? V : H, arm = x ? x : y;
      check("M", product(force, arm), product(mid(force), mid(arm)), value(row, Col::kM), label,
            Col::kM);
    } else if (!largeBlock) {
      check("V･x", product(V, x), Vx, value(row, Col::kVx), label, Col::kVx);
      check("H･y", product(H, y), Hy, value(row, Col::kHy), label, Col::kHy);
      if (x) check("Mr", product(V, x), Vx, value(row, Col::kMr), label, Col::kMr);
      if (y) check("Mo", product(H, y), Hy, value(row, Col::kMo), label, Col::kMo);
      if (V && H && x && y)
        check("M", Add(Mul(*H, *y), Neg(Mul(*V, *x))), Iv{Hy->lo - Vx->lo, Hy->lo - Vx->lo},
              value(row, Col::kM), label, Col::kM);
    } else {
      // A large-block row's moment is its one product, or that product less
      // the other (the row's net moment): whichever its cells reach.
      auto either = [&](const char* what, Col col, std::optional<Iv> one,
                        std::optional<Iv> onePoint, std::optional<Iv> other,
                        std::optional<Iv> otherPoint) {
        const std::optional<Iv> shown = value(row, col);
        if (!shown || !one) return;
        std::optional<Iv> expected = one, point = onePoint;
        if (other && !Meet(*one, *shown)) {
          expected = Add(*one, Neg(*other));
          point = Iv{onePoint->lo - otherPoint->lo, onePoint->lo - otherPoint->lo};
        }
        check(what, expected, point, shown, label, col);
      };
      either("Mr", Col::kMr, product(V, x), Vx, product(H, y), Hy);
      either("Mo", Col::kMo, product(H, y), Hy, product(V, x), Vx);
    }
    for (const auto& [kind, col] : at) {
      if (kind == Col::kX || kind == Col::kY) continue;
      if (const auto v = value(row, kind)) {
        sums[kind] = summed[kind] ? Add(sums[kind], *v) : *v;
        points[kind] = summed[kind] ? Add(points[kind], *mid(v)) : *mid(v);
        summed[kind] = true;
      }
    }
  }
  if (t.sumRow < 0) return;
  const std::map<int, std::string>& total = t.cells.at(t.sumRow);
  for (const auto& [kind, s] : sums) {
    if (!said.count(kind)) {
      check("Σ", s, points.at(kind), value(total, kind), "Σ");
      continue;
    }
    if (heard) heard->sums.insert(kind);
    // A sum the note says its cells cannot give: the rounding of its cells
    // reaches it, and the cells as they print do not give it.
    const std::optional<Iv> shown = value(total, kind);
    if (!shown || !shown->Bounded()) continue;
    std::string why;
    if (!Meet(s, *shown))
      why = "the note says why, yet no rounding of the cells reaches it: gives " + Show(s) +
            " against " + Show(*shown);
    else if (Gives(points.at(kind).lo, *shown))
      why = "the note says its cells cannot give it, yet they give it";
    record(why, Decode("Σ: said"));
  }
}

// The column a note under a table names ("※ 合計の M　(…計算値を示す)"), if it
// says why with the one rule's words.
inline std::optional<Col> SumSaid(const std::string& line) {
  static const std::string kNote = "※ 合計の ";
  if (line.rfind(kNote, 0) != 0 || line.find("計算値を示す") == std::string::npos) return {};
  const std::string rest = line.substr(kNote.size());
  static const std::pair<const char*, Col> kNames[] = {
      {"V･x", Col::kVx}, {"H･y", Col::kHy},     {"Mr", Col::kMr},  {"Mo", Col::kMo},
      {"M", Col::kM},    {"V", Col::kV},        {"H", Col::kH},    {"N", Col::kV},
      {"S", Col::kH},    {"鉛直荷重", Col::kV}, {"ﾓｰﾒﾝﾄ", Col::kM}};
  for (const auto& [name, col] : kNames)
    if (rest.rfind(name, 0) == 0) return col;
  return {};
}

// The row and column a note under a table names ("※ 土圧の Mo　(…計算値を
// 示す)"), if it says why with the one rule's words.
inline std::optional<RowNote> RowSaid(const std::string& line) {
  static const std::string kMark = "※ ";
  if (line.rfind(kMark, 0) != 0 || line.rfind("※ 合計の ", 0) == 0 ||
      line.find("計算値を示す") == std::string::npos)
    return {};
  static const std::pair<const char*, Col> kNames[] = {
      {"V･x", Col::kVx}, {"H･y", Col::kHy}, {"V･X", Col::kVx}, {"H･Y", Col::kHy},
      {"Mr", Col::kMr},  {"Mo", Col::kMo},  {"M", Col::kM},    {"ﾓｰﾒﾝﾄ", Col::kM}};
  for (const auto& [name, col] : kNames) {
    const std::size_t at = line.find(std::string("の ") + name + "　");
    if (at != std::string::npos) return RowNote{line.substr(kMark.size(), at - kMark.size()), col};
  }
  return {};
}

// Whether a formula's text so far waits for more: a bracket or a box left
// open, or an operator at its end ("= √(sin(27.00+27.00)×sin(…)").
inline bool Unfinished(const std::u32string& text) {
  int depth = 0;
  for (char32_t c : text) depth += IsOpen(c) || c == kBox ? 1 : IsClose(c) || c == kBoxEnd ? -1 : 0;
  const std::size_t last = text.find_last_not_of(U" \t\x3000");
  if (last == std::u32string::npos) return false;
  const char32_t c = text[last];
  return depth > 0 || IsPlus(c) || IsMinus(c) || IsTimes(c) || IsDivide(c) || c == U'±' ||
         c == U'∓' || c == kOver || c == U'√';
}

// Whether a line's text (before any "=") goes on with the formula before
// it (carry): the formula waits for more, or the line starts with an
// operator, a closing bracket or the rest of a box ("／(cos(…)…)) = 0.0250",
// "＋κ･q･Nq…", "･[cos(…)|cos(…)]").
inline bool GoesOn(const std::u32string& carry, const std::u32string& text) {
  const std::size_t at = text.find_first_not_of(U" \t\x3000");
  if (carry.empty() || at == std::u32string::npos) return false;
  const char32_t c = text[at];
  return Unfinished(carry) || IsPlus(c) || IsMinus(c) || IsTimes(c) || IsDivide(c) || IsClose(c) ||
         c == U'±' || c == U'∓' || c == U'^' || c == kOver || c == kBoxEnd;
}

// The text with the words a note under a table says of a cell ("※ Xc　(…計算
//値を示す)" under "<TD …>Xc = ΣGy / ΣA = …</TD>") read beside the cell they
// name, where its line would hold them: a cell holds no sentence. `placed`
// gets the numbers (from 0) of the note lines read so.
inline std::string CellNotesBeside(const std::string& utf8,
                                   std::set<std::size_t>* placed = nullptr) {
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  static const std::string kMark = "※ ", kWords = "計算値を示す", kSpace = "　";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& note = lines[i];
    if (note.rfind(kMark, 0) != 0 || note.find(kWords) == std::string::npos) continue;
    const std::size_t gap = note.find(kSpace, kMark.size());
    if (gap == std::string::npos) continue;
    const std::string name = note.substr(kMark.size(), gap - kMark.size());
    // The table above the notes: its cell whose text opens with the name.
    for (std::size_t k = i; k-- > 0 && lines[k].rfind("<TABLE", 0) != 0;) {
      std::string& cell = lines[k];
      const std::size_t open = cell.find('>');
      if (cell.rfind("<TD", 0) != 0 || open == std::string::npos ||
          cell.compare(open + 1, name.size() + 3, name + " = ") != 0)
        continue;
      const std::size_t close = cell.rfind("</TD>");
      std::string words = note.substr(gap);
      if (!words.empty() && words.back() == '\r') words.pop_back();
      if (close != std::string::npos) cell.insert(close, words);
      if (close != std::string::npos && placed) placed->insert(i);
      break;
    }
  }
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The text with the words a line has no room for, printed alone on the line
// under it (blanks, then "(…計算値を示す)"), read at the end of that line.
inline std::string NotesUnderBeside(const std::string& utf8) {
  static const std::string kSpace = "　", kWords = "計算値を示す)";
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    std::size_t at = 0;
    while (l.compare(at, kSpace.size(), kSpace) == 0) at += kSpace.size();
    const bool alone = at > 0 && l.compare(at, 1, "(") == 0 && l.size() >= kWords.size() &&
                       l.compare(l.size() - kWords.size(), kWords.size(), kWords) == 0;
    if (alone && !lines.empty()) {
      lines.back() += kSpace + l.substr(at);
      continue;
    }
    lines.push_back(l);
  }
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Whether a line is a note under a table that says why a cell's printed
// operands cannot give it ("※ Xc　(…計算値を示す)", "※ 合計の Mr　(…)").
inline bool WordsNote(const std::string& line) {
  return line.rfind("※ ", 0) == 0 && line.find("計算値を示す") != std::string::npos;
}

// The words (in brackets, "(…計算値を示す)") a line prints twice with nothing
// but blanks between: beside no number of their own, nothing says which
// number each is about ("→ OUT (…計算値を示す) (…計算値を示す)"). Empty where
// none.
inline std::u32string RepeatedWords(const std::u32string& plain) {
  std::vector<std::pair<std::size_t, std::size_t>> groups;  // each group's brackets
  for (std::size_t at = plain.find(kCannotShowMark); at != std::u32string::npos;
       at = plain.find(kCannotShowMark, at + 1)) {
    std::size_t open = at;
    while (open > 0 && !IsOpen(plain[open - 1])) --open;
    const std::size_t close = plain.find_first_of(U")）", at);
    if (open == 0 || close == std::u32string::npos) continue;
    groups.emplace_back(open - 1, close);
  }
  for (std::size_t k = 1; k < groups.size(); ++k) {
    const auto [a0, a1] = groups[k - 1];
    const auto [b0, b1] = groups[k];
    bool between = false;
    for (std::size_t i = a1 + 1; i < b0; ++i) between = between || !IsSpace(plain[i]);
    const std::u32string a = plain.substr(a0, a1 - a0 + 1), b = plain.substr(b0, b1 - b0 + 1);
    if (!between && a == b) return a;
  }
  return U"";
}

// The sum a line says is 0 as its reason ("ΣA が 0 のため、…", "ΣH = 0 の
// ため"), where its words do not say at which digits: a sum of printed rows
// is 0 to the reader only at the digits it prints, so the words say that
// ("ΣA が表の桁で 0 …"). Empty where none.
inline std::string SumSaidZero(const std::string& line) {
  if (line.find("Σ") == std::string::npos || line.find("桁") != std::string::npos) return "";
  static const std::regex zero("(Σ[^ 　=＝<]+)\\s*(が|=|＝)\\s*0\\s*(の|なので)");
  std::smatch m;
  if (!std::regex_search(line, m, zero)) return "";
  return m[1].str();
}
// What the audit says of such a line, after "says ΣA".
inline const std::string kSaidZeroWhy =
    " is 0, where a sum of printed rows is 0 only at the digits it prints: the words do not say so";

// Whether the table's Σ row prints 0 in every cell: a polygon of no area at
// all (its points on one line) prints so, and its "ΣA が 0" is then what the
// table shows. A sliver's ΣA that prints 0 only at the table's digits says
// so in its own words, which the rule above does not read as bare.
inline bool SumRowPrintsZero(const ForceTable& t) {
  const auto row = t.cells.find(t.sumRow);
  if (row == t.cells.end()) return false;
  bool any = false;
  for (const auto& [col, text] : row->second) {
    const std::size_t at = text.find_first_of("-0123456789.");
    if (col == 0 || at == std::string::npos) continue;
    char* end = nullptr;
    const double v = std::strtod(text.c_str() + at, &end);
    if (end == text.c_str() + at || v != 0) return false;
    any = true;
  }
  return any;
}

// The audit of report text (UTF-8); AuditMarkup takes the CP932 markup.
inline void AuditText(const std::string& text, const std::string& wall, Audit& audit) {
  std::set<std::size_t> placed;
  const std::string utf8 = CellNotesBeside(NotesUnderBeside(text), &placed);
  std::istringstream in(utf8);
  std::string line;
  std::size_t lineNumber = 0;
  Headings at;
  // The last side of the line before, for a line that goes on with "=" (a
  // "±" expression waits there for its stacked pair).
  std::u32string carry;
  auto fail = [&](const std::string& why, const std::u32string& shown) {
    ++audit.byChapter[at.Topic()];
    audit.topics.push_back(at.Topic());
    audit.failures.push_back(wall + " | " + at.Full() + " | " + Readable(shown) + " | " + why);
  };
  auto record = [&](const std::string& why, const std::u32string& shown) {
    ++audit.checked;
    if (!why.empty()) fail(why, shown);
  };
  // The pairs of a line, each with its fault and reach. A line that says why
  // its printed operands cannot give its result passes where they do not,
  // but not where no rounding of what it prints reaches its result (the
  // words would hide a wrong line), nor where they do give it.
  struct Pair {
    std::string why;
    PairReach reach;
  };
  auto settle = [&](const std::vector<Pair>& pairs, const std::u32string& shown) {
    const bool said = !CannotShowKindOf(shown).empty();
    bool gives = false, falls = false;
    for (const Pair& p : pairs) {
      ++audit.checked;
      gives = gives || p.reach.gives;
      falls = falls || !p.why.empty();
      if (p.why.empty() || (said && p.reach.reached)) continue;
      fail((said ? "says why it cannot, yet no rounding of its print reaches it: " : "") + p.why,
           shown);
    }
    if (said && gives && !falls)
      fail("says its printed operands cannot give its result, yet they give it", shown);
  };
  // The force table being read, and whether the large-block moments head it;
  // a table read whole waits for the notes under it.
  std::optional<ForceTable> table, read;
  // The last table closed prints its Σ row at 0 in every cell.
  bool closedSumZero = false;
  bool header = false, largeBlock = false, readLargeBlock = false;
  std::set<Col> said;
  std::set<RowNote> rowSaid;
  // The notes under the table just read, to name one the table holds no cell
  // for: its words would stand unchecked.
  std::vector<std::pair<NotesHeard, std::u32string>> notes;
  const std::string unheard =
      "a note under the table says why a cell cannot be given, yet the table prints no cell it "
      "names that the audit holds the words to";
  auto checkRead = [&]() {
    NotesHeard heard;
    CheckForceTable(*read, readLargeBlock, record, said, rowSaid, &heard);
    for (const auto& [note, shown] : notes) {
      const bool sum = !note.sums.empty() && heard.sums.count(*note.sums.begin()) > 0;
      const bool row = !note.rows.empty() && heard.rows.count(*note.rows.begin()) > 0;
      if (!sum && !row) fail(unheard, shown);
    }
    read.reset();
    said.clear();
    rowSaid.clear();
    notes.clear();
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool placedBeside = placed.count(lineNumber++) > 0;
    bool held = placedBeside;
    if (read) {
      if (const std::optional<Col> sum = SumSaid(line)) {
        said.insert(*sum);
        notes.push_back({{{*sum}, {}}, PlainLine(line)});
        held = true;
      } else if (const std::optional<RowNote> row = RowSaid(line)) {
        rowSaid.insert(*row);
        notes.push_back({{{}, {*row}}, PlainLine(line)});
        held = true;
      } else {
        checkRead();
      }
    }
    at.Read(line);
    const std::u32string plainLine = PlainLine(line);
    if (WordsNote(line) && !held) fail(unheard, plainLine);
    if (DoubleMinus(plainLine)) record("prints a minus before a minus", plainLine);
    if (const std::u32string twice = RepeatedWords(plainLine); !twice.empty())
      fail("prints the words " + Encode(twice) +
               " twice, beside no number of their own: nothing says which each is about",
           plainLine);
    if (const std::string sum = SumSaidZero(line); !sum.empty() && !closedSumZero)
      fail("says " + sum + kSaidZeroWhy, plainLine);
    if (const std::string kind = CannotShowKindOf(plainLine); !kind.empty() && !placedBeside) {
      ++audit.said[kind];
      const std::string where = wall + " | " + at.Full() + " | " + Readable(PlainLine(line));
      audit.saidExample.emplace(kind, where);
      audit.saidLines.push_back(where);
    }
    if (line.rfind("<TABLE", 0) == 0) {
      table.emplace();
    } else if (table) {
      if (line == "<HEADER>") header = true;
      if (line == "</HEADER>") header = false;
      if (line == "<FOOTER>" || line == "<FOTTER>") table->footer = true;
      if (line == "</TABLE>") {
        closedSumZero = SumRowPrintsZero(*table);
        read = std::move(table);
        readLargeBlock = largeBlock;
        table.reset();
      } else {
        ReadCell(line, header, *table);
      }
    } else if (line.rfind("<H", 0) == 0 && line.size() > 3 && std::isdigit(line[2])) {
      largeBlock = false;
    } else if (line == "底面つま先回りの転倒及び抵抗モーメント") {
      largeBlock = true;
    } else if (line == "合力作用位置の計算用") {
      largeBlock = false;
    }
    // A stacked pair right of an "=" answers the "±" line before it.
    const std::size_t atop = line.find("<atop>"), equals = line.find('=');
    if (atop != std::string::npos && equals != std::string::npos && atop > equals) {
      Pair p;
      if (carry.find(U'±') != std::u32string::npos &&
          CheckStackedPair(carry, line, p.why, &p.reach))
        settle({p}, carry + U" = " + PlainLine(line));
      carry.clear();
      continue;
    }
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    // A table's cells go on from the cell before only with "=".
    const bool cell = line.rfind("<TD", 0) == 0;
    if (line.find('=') == std::string::npos && line.find("＝") == std::string::npos) {
      const std::u32string plain = PlainLine(line);
      if (!cell && GoesOn(carry, plain))
        carry += plain;
      else
        carry.clear();
      continue;
    }
    std::vector<std::u32string> sides = Sides(PlainLine(line));
    std::u32string shown = PlainLine(line);
    if (!carry.empty() && sides[0].find_first_not_of(U" \t\x3000") == std::u32string::npos) {
      sides[0] = carry;
      shown = carry + U" … " + shown;
    } else if (!cell && GoesOn(carry, sides[0])) {
      sides[0] = carry + sides[0];
      shown = carry + U" … " + shown;
    }
    std::vector<Pair> pairs;
    for (std::size_t k = 0; k + 1 < sides.size(); ++k) {
      Pair p;
      if (CheckPair(sides[k], sides[k + 1], p.why, &audit.fromOperands, &p.reach))
        pairs.push_back(p);
    }
    settle(pairs, shown);
    carry = sides.back();
  }
  if (read) checkRead();
}

inline void AuditMarkup(const std::string& cp932, const std::string& wall, Audit& audit) {
  AuditText(Cp932ToUtf8(cp932), wall, audit);
}

// ---- trial wedge tables -------------------------------------------------------------

// The trial tables of the wedges (ω, l, W, P; behind a cut face ω, l, l',
// W1, W2, P) reproduce row by row from the force polygon the report prints
// and the values it prints before them, within their rounding:
//   P = (W1·(sin(ω−φ) + cos(ω−φ)·tanθ) − c·l·cosφ
//        + [W2·(sin(ε−δ') + cos(ε−δ')·tanθ) − c'·l'·cosδ']·cos(ω−φ−δ1)/cos(ε−δ'−δ1)
//        − P1·cos(ω−φ−δ−α1)) / cos(ω−φ−α−δ),
// W1 = W and no cut-face term in a table of four columns, no P1 where no
// upper wall's thrust is printed, and δ1 taken as its printed value where
// a formula of the report carries its term (δ_1_), else 0. A case lists its
// values (ε, α or α2, α1 and P1, θ, φ, δ, c, δ', c', δ1) after its heading;
// what it does not list the design conditions give (φ, δ', c', δ1), and θ,
// c, P1 not listed are 0.
struct WedgeValues {
  std::map<std::string, Iv> v;
  bool Has(const std::string& k) const { return v.count(k) != 0; }
  Iv Of(const std::string& k) const { return Has(k) ? v.at(k) : Iv{0, 0}; }
};

// The value a line of the case (or of the conditions) gives a symbol.
inline void ReadWedgeValue(const std::string& line, WedgeValues& w, WedgeValues& conditions) {
  static const std::pair<const char*, const char*> kCase[] = {
      {"ε<sub> </sub>", "eps"},
      {"α<sub> </sub>", "alpha"},
      {"α<sub>2</sub>", "alpha"},
      {"α<sub>1</sub>", "alpha1"},
      {"P<sub>1</sub>", "P1"},
      {"θ<sub> </sub>", "theta"},
      {"θ = tan<sup>-1</sup>k<sub>H</sub>", "theta"},
      {"φ<sub> </sub>", "phi"},
      {"δ<sub> </sub>", "delta"},
      {"ｃ<sub> </sub>", "c"},
      {"δ'<sub> </sub>", "dcut"},
      {"ｃ'<sub> </sub>", "ccut"},
      {"δ<sub>1</sub>", "d1"},
      {"接触面における摩擦角", "d1"}};
  static const std::pair<const char*, const char*> kConditions[] = {
      {"内部摩擦角　", "phi"},
      {"切土面の摩擦角", "dcut"},
      {"切土面と裏込め土の間の粘着力", "ccut"},
      {"仮想背面における壁面摩擦角", "d1"}};
  static const std::regex number("[=：]\\s*(-?[0-9]+\\.[0-9]+)\\s*(\\(|$)");
  auto value = [&](std::size_t from) -> std::optional<Iv> {
    std::smatch m;
    const std::string rest = line.substr(from);
    if (!std::regex_search(rest, m, number)) return std::nullopt;
    return Printed(m[1].str());
  };
  for (const auto& [key, name] : kConditions) {
    if (line.rfind(key, 0) != 0 || line.find("：") == std::string::npos) continue;
    if (const auto v = value(0)) conditions.v[name] = *v;
    return;
  }
  for (const auto& [key, name] : kCase) {
    const std::size_t at = line.find(key);
    if (at == std::string::npos) continue;
    const std::size_t eq = line.find('=', at);
    if (eq == std::string::npos || line.find("<math>") != std::string::npos) continue;
    if (const auto v = value(at)) w.v[name] = *v;
    return;
  }
}

// The force a row gives (columns as printed), empty where it is not plain.
inline std::optional<Iv> WedgeRowForce(const std::map<int, std::string>& row, bool cut,
                                       const WedgeValues& w, bool d1Taken) {
  std::vector<Iv> x;
  for (int c = 0; c < (cut ? 5 : 3); ++c) {
    const auto it = row.find(c);
    if (it == row.end()) return std::nullopt;
    const auto v = Printed(it->second);
    if (!v) return std::nullopt;
    x.push_back(*v);
  }
  const Iv om = x[0], phi = w.Of("phi"), th = w.Of("theta");
  auto sub = [](Iv a, Iv b) { return Add(a, Neg(b)); };
  const Iv u = sub(om, phi);
  const Iv drive = Add(Trig('s', u), Mul(Trig('c', u), Trig('t', th)));
  Iv n = sub(Mul(cut ? x[3] : x[2], drive), Mul(Mul(w.Of("c"), x[1]), Trig('c', phi)));
  if (cut) {
    const Iv v = sub(w.Of("eps"), w.Of("dcut"));
    const Iv d1 = d1Taken ? w.Of("d1") : Iv{0, 0};
    const Iv block = sub(Mul(x[4], Add(Trig('s', v), Mul(Trig('c', v), Trig('t', th)))),
                         Mul(Mul(w.Of("ccut"), x[2]), Trig('c', w.Of("dcut"))));
    n = Add(n, Div(Mul(block, Trig('c', sub(u, d1))), Trig('c', sub(v, d1))));
  }
  if (w.Has("P1"))
    n = sub(n, Mul(w.Of("P1"), Trig('c', sub(u, Add(w.Of("delta"), w.Of("alpha1"))))));
  return Div(n, Trig('c', sub(u, Add(w.Of("alpha"), w.Of("delta")))));
}

// The audit of the wedge tables of report text (UTF-8). rows counts the rows
// checked.
inline void AuditWedgeTables(const std::string& utf8, const std::string& wall, Audit& audit) {
  std::istringstream in(utf8);
  std::string line;
  Headings at;
  WedgeValues conditions, values;
  const bool d1Taken = utf8.find("δ_1_") != std::string::npos;
  std::optional<ForceTable> table;
  std::vector<std::string> heads;
  bool header = false;
  static const std::regex td("<TD SROW=\\s*([0-9]+), SCOL=([0-9]+)[^>]*>(.*)</TD>");
  auto check = [&]() {
    const bool cut = heads.size() == 6 && heads[2].find("ｌ'") != std::string::npos;
    const bool plain = heads.size() == 4 && heads[1] == "ｌ";
    if (heads.empty() || heads[0].rfind("ω", 0) != 0 || (!cut && !plain)) return;
    WedgeValues w = values;
    for (const auto& [k, v] : conditions.v)
      if (!w.Has(k)) w.v[k] = v;

    for (const auto& [r, row] : table->cells) {
      const auto it = row.find(cut ? 5 : 3);
      if (it == row.end()) continue;
      const auto shown = Printed(it->second);
      const auto given = WedgeRowForce(row, cut, w, d1Taken);
      if (!shown || !given || !given->Bounded()) continue;
      ++audit.checked;
      if (Meet(*given, *shown)) continue;
      ++audit.byChapter[at.Topic()];
      audit.topics.push_back(at.Topic());
      audit.failures.push_back(wall + " | " + at.Full() + " | row " + std::to_string(r) + " ω " +
                               row.at(0) + " | gives " + Show(*given) + " against " + Show(*shown));
    }
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at.Read(line);
    // A heading starts a case (or a part of the report) of its own values.
    if (line.rfind("<H", 0) == 0 && line.size() > 3 && std::isdigit(line[2])) values.v.clear();
    if (line.rfind("<TABLE", 0) == 0) {
      table.emplace();
      heads.clear();
      continue;
    }
    if (!table) {
      ReadWedgeValue(line, values, conditions);
      continue;
    }
    if (line == "<HEADER>") header = true;
    if (line == "</HEADER>") header = false;
    if (line == "</TABLE>") {
      check();
      table.reset();
      continue;
    }
    std::smatch m;
    if (!std::regex_search(line, m, td)) continue;
    const int row = std::stoi(m[1].str()), col = std::stoi(m[2].str());
    std::string text = m[3].str();
    text.erase(0, text.find_first_not_of(' '));
    if (header) {
      if (row == 0) heads.push_back(text);
    } else {
      table->cells[row][col] = text;
    }
  }
}

}  // namespace norva::printed_audit
