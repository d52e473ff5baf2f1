/*
 * Reads a printed formula's template into a tree of nodes and works out whether its operands,
 * printed with a given count of added decimals for each kind, give its printed result. Parse
 * splits the template at its '#' masks, '@' slots and line breaks, turns the text between them
 * into tokens, and pairs each field with the operand of the same order. A recursive-descent Reader
 * then builds the nodes. Eval walks those nodes with each operand at its printed value. The
 * constructor must run Parse before KeepMasks, which needs the fields, and KeepMasks creates the
 * shared cache that PrintedOperand, ShownResult and Gives fill.
 */
#include "report/formula/printed_formula.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "document/angles.h"

namespace norva {

namespace {

// Set by SetUnreadFormulaHook. The constructor calls it with the template in place of the stderr
// message; null means the message is printed.
std::atomic<UnreadFormulaHook> g_unreadHook{nullptr};

// Peek also reports kEnd past the last token, so a reader sees the end of the tokens and a layout
// word alike. Layout words are consumed but never pushed.
enum class Tok {
  kNum,
  kOperand,
  kPlus,
  kMinus,
  kPlusMinus,
  kTimes,
  kDivide,
  kOpen,
  kClose,
  kBoxOpen,
  kOver,
  kBoxClose,
  kSqrtOpen,
  kSqrtClose,
  kRoot,
  kCaret,
  kSupOpen,
  kSupClose,
  kFunc,
  kEnd,
  kBad
};

struct Token {
  Tok kind;
  // For every other kind the table's function field (0) is stored, and nothing reads it.
  double number = 0;  // kNum: the value; kOperand: the operand's index; kFunc: the function
};

// Starts at 1 so that 0, the function field of every non-function word, names no function.
enum Function { kSin = 1, kCos, kTan, kCot, kSec, kCosec };

// The words and marks a template may hold, longest first where one starts
// another ("cosec" before "cos", "</box>" before "<box>"). kEnd marks layout.
struct Word {
  std::string_view text;
  Tok kind;
  int function = 0;
};
// Tokens takes the first entry whose text starts at the current byte, so the order of entries
// decides which of two overlapping words is read.
constexpr Word kWords[] = {
    {"<math>", Tok::kEnd},
    {"</math>", Tok::kEnd},
    {"<left>", Tok::kEnd},
    {"<right>", Tok::kEnd},
    {"&sp;", Tok::kEnd},
    {"&nbsp;", Tok::kEnd},
    {" ", Tok::kEnd},
    {"\xE3\x80\x80", Tok::kEnd},  // a full-width blank
    {"\xC2\xB0", Tok::kEnd},      // °, an angle's mark: the reading says how it reads
    {"<box>", Tok::kBoxOpen},
    {"</box>", Tok::kBoxClose},
    {"<over>", Tok::kOver},
    {"<sqrt>", Tok::kSqrtOpen},
    {"</sqrt>", Tok::kSqrtClose},
    {"\xE2\x88\x9A", Tok::kRoot},  // √, of the bracket that follows
    {"<sup>", Tok::kSupOpen},
    {"</sup>", Tok::kSupClose},
    {"+", Tok::kPlus},
    {"\xEF\xBC\x8B", Tok::kPlus},  // ＋
    {"-", Tok::kMinus},
    {"\xEF\xBC\x8D", Tok::kMinus},  // －
    {"\xE2\x88\x92", Tok::kMinus},  // −
    {"\xC2\xB1", Tok::kPlusMinus},  // ±
    {"\xC3\x97", Tok::kTimes},      // ×
    {"\xEF\xBD\xA5", Tok::kTimes},  // ･
    {"\xE3\x83\xBB", Tok::kTimes},  // ・
    {"*", Tok::kTimes},
    {"/", Tok::kDivide},
    {"\xEF\xBC\x8F", Tok::kDivide},  // ／
    {"\xC3\xB7", Tok::kDivide},      // ÷
    {"(", Tok::kOpen},
    {"\xEF\xBC\x88", Tok::kOpen},  // （
    {"{", Tok::kOpen},
    {"[", Tok::kOpen},
    {")", Tok::kClose},
    {"\xEF\xBC\x89", Tok::kClose},  // ）
    {"}", Tok::kClose},
    {"]", Tok::kClose},
    {"^", Tok::kCaret},
    {"cosec", Tok::kFunc, kCosec},
    {"sin", Tok::kFunc, kSin},
    {"cos", Tok::kFunc, kCos},
    {"tan", Tok::kFunc, kTan},
    {"cot", Tok::kFunc, kCot},
    {"sec", Tok::kFunc, kSec},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimals a mask prints a number with after `extra` more are added.
int DecimalsWith(std::string_view mask, int extra) {
  return MaskDecimals(MaskWithAdded(mask, extra));
}

// Appends the tokens of text (a template's piece without fields, or an "@"
// slot's text); false at a word it cannot read.
bool Tokens(std::string_view t, std::vector<Token>& out) {
  for (size_t i = 0; i < t.size();) {
    // A run of digits and dots is one number, read with strtod. A dot starts a number only when a
    // digit follows it, so ".5" reads as 0.5.
    if (IsDigit(t[i]) || (t[i] == '.' && i + 1 < t.size() && IsDigit(t[i + 1]))) {
      size_t j = i;
      while (j < t.size() && (IsDigit(t[j]) || t[j] == '.')) ++j;
      out.push_back({Tok::kNum, std::strtod(std::string(t.substr(i, j - i)).c_str(), nullptr)});
      i = j;
      continue;
    }
    // π is the two UTF-8 bytes CF 80. It is checked before the word table and read as the number
    // kCalcPi.
    if (t.substr(i, 2) == "\xCF\x80") {  // π
      out.push_back({Tok::kNum, kCalcPi});
      i += 2;
      continue;
    }
    bool found = false;
    for (const Word& w : kWords) {
      if (t.substr(i, w.text.size()) != w.text) continue;
      // Layout words (kEnd) only advance past their text. A kFunc token carries its function
      // number in `number`.
      if (w.kind != Tok::kEnd) out.push_back({w.kind, static_cast<double>(w.function)});
      i += w.text.size();
      found = true;
      break;
    }
    // Any byte that starts no number, π or word fails the whole template, and the constructor then
    // reports it unread.
    if (!found) return false;
  }
  return true;
}

// A recursive-descent reader of the tokens into the formula's nodes.
class Reader {
 public:
  // Nodes are appended to the formula's vector and refer to each other by index, with -1 for no
  // child.
  Reader(const std::vector<Token>& tokens, std::vector<PrintedFormula::Node>& nodes)
      : t_(tokens), nodes_(nodes) {}

  int Whole() {
    const int root = Expression();
    // -1 where any step failed or tokens remain after the expression, for example a stray ")" at
    // the end.
    return ok_ && Peek() == Tok::kEnd ? root : -1;
  }

 private:
  using Kind = PrintedFormula::Node::Kind;

  Tok Peek() const { return at_ < t_.size() ? t_[at_].kind : Tok::kEnd; }
  bool Take(Tok k) {
    if (Peek() != k) return false;
    ++at_;
    return true;
  }
  int Add(Kind k, int a = -1, int b = -1, double number = 0, int function = 0) {
    nodes_.push_back({k, number, a, b, function});
    return static_cast<int>(nodes_.size()) - 1;
  }
  // Returns a NaN number node so that the caller can go on building. Whole discards the tree
  // because ok_ is now false.
  int Fail() {
    ok_ = false;
    return Add(Kind::kNumber, -1, -1, std::nan(""));
  }
  // A term after ±, taken with the reading's sign.
  int Signed(int term) { return Add(Kind::kSigned, term); }

  // A leading sign binds to the first term only: "-a+b" reads as (-a)+b, a leading + is dropped,
  // and a leading ± makes a Signed term. The loop folds to the left, so "a-b+c" reads as (a-b)+c.
  int Expression() {
    int left;
    if (Take(Tok::kMinus)) {
      left = Add(Kind::kNeg, Term());
    } else if (Take(Tok::kPlusMinus)) {
      left = Signed(Term());
    } else {
      Take(Tok::kPlus);
      left = Term();
    }
    for (;;) {
      if (Take(Tok::kPlus)) {
        left = Add(Kind::kAdd, left, Term());
      } else if (Take(Tok::kMinus)) {
        left = Add(Kind::kSub, left, Term());
      } else if (Take(Tok::kPlusMinus)) {
        // "a±b" reads as a + Signed(b). Eval multiplies b by the reading's plusMinus, so one tree
        // serves both signs.
        left = Add(Kind::kAdd, left, Signed(Term()));
      } else {
        return left;
      }
    }
  }

  bool StartsPrimary() const {
    const Tok k = Peek();
    return k == Tok::kNum || k == Tok::kOperand || k == Tok::kOpen || k == Tok::kBoxOpen ||
           k == Tok::kSqrtOpen || k == Tok::kRoot || k == Tok::kFunc;
  }

  // × and / fold to the left at one level, so "a/b×c" is (a/b)×c. A token that starts a primary
  // with no mark before it multiplies: "2πr" is (2×π)×r.
  int Term() {
    int left = Power();
    for (;;) {
      if (Take(Tok::kTimes)) {
        left = Add(Kind::kMul, left, Power());
      } else if (Take(Tok::kDivide)) {
        left = Add(Kind::kDiv, left, Power());
      } else if (Peek() == Tok::kBoxOpen && at_ + 1 < t_.size() &&
                 t_[at_ + 1].kind == Tok::kTimes) {
        // A box that carries the product on: "<box>…</box><box>×(…)</box>".
        at_ += 2;
        // Both the box opening and the × are skipped. The rest of the product reads to the box's
        // close, and a missing close fails.
        const int rest = Expression();
        left = Add(Kind::kMul, left, Take(Tok::kBoxClose) ? rest : Fail());
      } else if (StartsPrimary()) {
        left = Add(Kind::kMul, left, Power());
      } else {
        return left;
      }
    }
  }

  // A written-out exponent between carets or in <sup>: a number or a
  // fraction of two ("-1/3", "-3/4"), signed.
  std::optional<double> Exponent(Tok close) {
    const bool negative = Take(Tok::kMinus);
    if (Peek() != Tok::kNum) return std::nullopt;
    double n = t_[at_++].number;
    if (Take(Tok::kDivide)) {
      if (Peek() != Tok::kNum) return std::nullopt;
      n /= t_[at_++].number;
    }
    if (!Take(close)) return std::nullopt;
    return negative ? -n : n;
  }
  std::optional<double> PowerMark() {
    if (Take(Tok::kCaret)) return Exponent(Tok::kCaret);
    if (Take(Tok::kSupOpen)) return Exponent(Tok::kSupClose);
    // No mark means the power 1. Both callers check PowerFollows first.
    return 1.0;
  }
  bool PowerFollows() const { return Peek() == Tok::kCaret || Peek() == Tok::kSupOpen; }

  // A unary minus binds looser than the power, so "-x^2^" reads as -(x²). Marks that follow each
  // other nest: "x^2^^3^" is (x²)³.
  int Power() {
    if (Take(Tok::kMinus)) return Add(Kind::kNeg, Power());
    int base = Primary();
    while (PowerFollows()) {
      const std::optional<double> n = PowerMark();
      if (!n) return Fail();
      base = Add(Kind::kPow, base, -1, *n);
    }
    return base;
  }

  // A power of -1 written on a function always reads as its inverse, never its reciprocal:
  // "sin^-1^(x)" is arcsine, marked by -1 in the node's number. Any other power raises the
  // function's value: "sin<sup>2</sup>(x)" is Pow(sin(x), 2).
  int Function(int function) {
    double power = 1;
    bool inverse = false;
    if (PowerFollows()) {
      const std::optional<double> n = PowerMark();
      if (!n) return Fail();
      inverse = *n == -1;
      power = inverse ? 1 : *n;
    }
    // The argument is one primary, so "sin 2x" reads as sin(2)×x through Term's implicit product.
    const int f = Add(Kind::kFunc, Primary(), -1, inverse ? -1 : 1, function);
    return power == 1 ? f : Add(Kind::kPow, f, -1, power);
  }

  int Primary() {
    // Advances even past the end, where the kEnd token falls to Fail.
    const Token tok = at_ < t_.size() ? t_[at_] : Token{Tok::kEnd};
    ++at_;
    switch (tok.kind) {
      case Tok::kNum:
        return Add(Kind::kNumber, -1, -1, tok.number);
      case Tok::kOperand:
        return Add(Kind::kOperand, -1, -1, tok.number);
      case Tok::kOpen: {
        const int e = Expression();
        return Take(Tok::kClose) ? e : Fail();
      }
      case Tok::kBoxOpen: {
        const int top = Expression();
        // A box without <over> is just a group. With it, the box is a fraction of the two
        // expressions.
        const int e = Take(Tok::kOver) ? Add(Kind::kDiv, top, Expression()) : top;
        return Take(Tok::kBoxClose) ? e : Fail();
      }
      case Tok::kSqrtOpen: {
        const int e = Add(Kind::kSqrt, Expression());
        return Take(Tok::kSqrtClose) ? e : Fail();
      }
      case Tok::kRoot:
        // √ takes one primary, so "√(a+b)" roots the bracket and "√ab" roots only a.
        return Add(Kind::kSqrt, Primary());
      case Tok::kFunc:
        return Function(static_cast<int>(tok.number));
      default:
        return Fail();
    }
  }

  const std::vector<Token>& t_;
  std::vector<PrintedFormula::Node>& nodes_;
  size_t at_ = 0;
  bool ok_ = true;
};

double Trig(int function, double x) {
  switch (function) {
    case kSin:
      return std::sin(x);
    case kCos:
      return std::cos(x);
    case kTan:
      return std::tan(x);
    case kCot:
      return 1 / std::tan(x);
    case kSec:
      return 1 / std::cos(x);
    default:
      // kCosec and any other number take the cosecant.
      return 1 / std::sin(x);
  }
}

double InverseTrig(int function, double x) {
  switch (function) {
    case kSin:
      return std::asin(x);
    case kCos:
      return std::acos(x);
    case kTan:
      return std::atan(x);
    default:
      // Only sine, cosine and tangent have inverses here. cot, sec and cosec raised to -1 evaluate
      // to NaN.
      return std::nan("");
  }
}

}  // namespace

// At least one whole '#', then the decimals and then `added` more through MaskWithAdded.
// DigitMask(0, 2, 0) starts from "#.##".
std::string DigitMask(int whole, int decimals, int added) {
  std::string mask(static_cast<size_t>(std::max(whole, 1)), '#');
  if (decimals > 0) mask += "." + std::string(static_cast<size_t>(decimals), '#');
  return MaskWithAdded(mask, added);
}

bool PrintsExactly(double v, int decimals) {
  return IsReportNumber(v) && PrintedValue(v, decimals) == v;
}

// The tolerance is relative, 1e-9 of |x|, and never below 1e-9 itself. For x = 2.8526: at four
// decimals 28526 is whole, so it keeps the mask; at two, 285.26 lies 0.0026 from a whole
// hundredth, past 2e-9, so it does not.
bool KeepsMask(const ReportValue& v, std::string_view mask) {
  if (!v.IsNumber() || !IsReportNumber(v.number())) return false;
  const double x = v.number();
  const int decimals = MaskDecimals(mask);
  const double within = 1e-9 * std::max(1.0, std::fabs(x));
  // A number far from every number of those decimals does not keep them,
  // without printing it: it prints as one of them.
  if (decimals <= 15) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = x * scale;
    if (std::fabs(scaled - std::nearbyint(scaled)) / scale > 2 * within) return false;
  }
  return std::fabs(PrintedValue(x, decimals) - x) <= within;
}

std::vector<ReportValue> Joined(std::vector<ReportValue> before,
                                const std::vector<ReportValue>& values) {
  before.insert(before.end(), values.begin(), values.end());
  return before;
}

UnreadFormulaHook SetUnreadFormulaHook(UnreadFormulaHook hook) {
  // Returns the hook set before, so a caller can restore it.
  return g_unreadHook.exchange(hook);
}

PrintedFormula::PrintedFormula(std::string expression, std::vector<FormulaOperand> operands,
                               FormulaResult result, FormulaReading reading)
    : expression_(std::move(expression)),
      operands_(std::move(operands)),
      result_(std::move(result)),
      reading_(reading) {
  Parse();
  KeepMasks();
  if (read_) return;
  if (const UnreadFormulaHook hook = g_unreadHook.load()) {
    hook(expression_);
    return;
  }
  std::fprintf(stderr, "a printed formula's template its reader cannot read: %s\n",
               expression_.c_str());
  // Only a debug build stops: the program a user runs, built with its
  // assertions kept, prints the line with the template's digits and goes on.
#ifdef NORVA_STOP_ON_UNREAD_FORMULA
  std::abort();
#endif
}

// Line breaks split pieces but add no token, so every line part reads as one continuous
// expression. The i-th field takes the i-th operand.
void PrintedFormula::Parse() {
  std::vector<Token> tokens;
  const std::string_view t = expression_;
  size_t from = 0;
  bool ok = true;
  // Once one piece fails, the later pieces are not tokenized.
  auto piece = [&](size_t to) { ok = ok && Tokens(t.substr(from, to - from), tokens); };
  for (size_t i = 0; i < t.size();) {
    if (t[i] != '#' && t[i] != '@' && t[i] != '\n') {
      ++i;
      continue;
    }
    piece(i);
    if (t[i] == '\n') {
      from = ++i;
      continue;
    }
    const bool mask = t[i] == '#';
    const size_t length = mask ? MaskRunLength(t, i) : 1;
    const size_t index = fields_.size();
    fields_.push_back({i, length, mask});
    if (index >= operands_.size()) {
      ok = false;
    } else if (const ReportValue& v = operands_[index].value; !v.IsNumber()) {
      // An '@' slot holding text reads that text as part of the formula. A '#' mask holding text
      // fails the template.
      ok = ok && !mask && Tokens(v.text(), tokens);
    } else {
      tokens.push_back({Tok::kOperand, static_cast<double>(index)});
    }
    from = i += length;
  }
  piece(t.size());
  // More operands than fields also leaves the template unread.
  ok = ok && fields_.size() == operands_.size();
  if (ok) root_ = Reader(tokens, nodes_).Whole();
  read_ = ok && root_ >= 0;
}

// Filled in as a search asks for them, each count once.
struct PrintedFormula::Printed {
  static constexpr int kCounts = kMostAddedDecimals + 1;
  struct Counts {
    std::array<double, kCounts> value{};
    std::array<bool, kCounts> set{};
  };
  std::vector<Counts> operands;
  Counts result;
  // Whether the formula gives its result, by the added decimals of the kinds
  // it takes (the others change none of its numbers): 0 not yet tried, 1
  // gives, -1 does not. Sized on the first try.
  std::array<bool, 4> takes{};
  // Indexed as Gives builds its index. Each entry is 0 until tried, then 1 or -1.
  std::vector<signed char> gives;
};

// An operand whose value already has exactly its mask's decimals keeps them. Filled and Operand
// then add no decimals to it, since added zeros would change neither its value nor its reading.
void PrintedFormula::KeepMasks() {
  keeps_.assign(fields_.size(), false);
  for (size_t i = 0; i < fields_.size() && i < operands_.size(); ++i)
    keeps_[i] = KeepsMask(operands_[i].value,
                          std::string_view(expression_).substr(fields_[i].at, fields_[i].length));
  resultKeeps_ = KeepsMask(result_.value, result_.mask);
  printed_ = std::make_shared<Printed>();
  // Only fields that have an operand get a slot, so PrintedOperand must not be called for a field
  // past the operands.
  printed_->operands.resize(std::min(fields_.size(), operands_.size()));
  const OperandDigits kinds[] = {OperandDigits::kFirst, OperandDigits::kSecond,
                                 OperandDigits::kThird, OperandDigits::kFourth};
  for (size_t k = 0; k < 4; ++k) printed_->takes[k] = Takes(kinds[k]);
}

double PrintedFormula::PrintedOperand(size_t i, int extra) const {
  const std::string_view mask =
      std::string_view(expression_).substr(fields_[i].at, fields_[i].length);
  const double v = operands_[i].value.number();
  // Counts outside the cache's range are printed again on each call, not remembered.
  if (extra < 0 || extra >= Printed::kCounts) return PrintedValue(v, DecimalsWith(mask, extra));
  Printed::Counts& c = printed_->operands[i];
  const auto e = static_cast<size_t>(extra);
  if (!c.set[e]) {
    c.value[e] = PrintedValue(v, DecimalsWith(mask, extra));
    c.set[e] = true;
  }
  return c.value[e];
}

double PrintedFormula::ShownResult(int extra) const {
  const int decimals = DecimalsWith(result_.mask, extra);
  if (extra < 0 || extra >= Printed::kCounts) return PrintedValue(result_.value, decimals);
  Printed::Counts& c = printed_->result;
  const auto e = static_cast<size_t>(extra);
  if (!c.set[e]) {
    c.value[e] = PrintedValue(result_.value, decimals);
    c.set[e] = true;
  }
  return c.value[e];
}

namespace {

// kFixed has no slot, so AddedOf gives 0 for it and WithAdded leaves the counts unchanged.
int* AddedSlot(AddedDecimals& added, OperandDigits kind) {
  switch (kind) {
    case OperandDigits::kFirst:
      return &added.first;
    case OperandDigits::kSecond:
      return &added.second;
    case OperandDigits::kThird:
      return &added.third;
    case OperandDigits::kFourth:
      return &added.fourth;
    case OperandDigits::kFixed:
      break;
  }
  return nullptr;
}

}  // namespace

int AddedOf(AddedDecimals added, OperandDigits kind) {
  const int* n = AddedSlot(added, kind);
  return n ? *n : 0;
}

AddedDecimals WithAdded(AddedDecimals added, OperandDigits kind, int n) {
  if (int* slot = AddedSlot(added, kind)) *slot = n;
  return added;
}

int PrintedFormula::AddedFor(OperandDigits d, AddedDecimals added) const {
  // A template not read keeps its own digits, whatever its group takes.
  if (!read_) return 0;
  // A count of 9 where kMostAddedDecimals is smaller prints as that most, and a negative count
  // prints as 0.
  return std::clamp(AddedOf(added, d), 0, kMostAddedDecimals);
}

bool PrintedFormula::Takes(OperandDigits kind) const {
  if (result_.digits == kind) return true;
  for (const FormulaOperand& o : operands_)
    if (o.digits == kind) return true;
  return false;
}

// `field` is the index of the first field at or after `from`. It is left at the first field at or
// past `to`, so Part can start it at its own line part.
std::string PrintedFormula::Filled(size_t from, size_t to, size_t& field,
                                   AddedDecimals added) const {
  std::string out;
  size_t at = from;
  for (; field < fields_.size() && fields_[field].at < to; ++field) {
    const Field& f = fields_[field];
    out.append(expression_, at, f.at - at);
    const std::string_view mask = std::string_view(expression_).substr(f.at, f.length);
    const int extra =
        field < operands_.size() && !keeps_[field] ? AddedFor(operands_[field].digits, added) : 0;
    // Its column's count pads what the mask's "~" would leave off: the value
    // is the same, its zeros printed as the column prints them.
    const int column = field < operands_.size() ? operands_[field].columnDecimals : -1;
    const int least = MaskPlacesOf(mask).least;
    // With a mask least of 1 and a column of 3, an extra of 2 reaches 3, so the mask prints 3
    // decimals. An extra of 1 falls short, and the mask only takes its 1 added decimal. A kept
    // operand always prints the column's count.
    if (f.mask && column > least && (column <= least + extra || keeps_[field])) {
      out += MaskWithDecimals(mask, column);
    } else {
      // An '@' slot is copied as it stands.
      out += f.mask ? MaskWithAdded(mask, extra) : std::string(mask);
    }
    at = f.at + f.length;
  }
  out.append(expression_, at, to - at);
  return out;
}

std::string PrintedFormula::Text(AddedDecimals added) const {
  size_t field = 0;
  return Filled(0, expression_.size(), field, added);
}

namespace {
// [begin, end) of line part `part` of text.
std::pair<size_t, size_t> PartSpan(std::string_view text, size_t part) {
  size_t begin = 0;
  for (size_t p = 0; p < part && begin != std::string_view::npos; ++p) {
    begin = text.find('\n', begin);
    if (begin != std::string_view::npos) ++begin;
  }
  if (begin == std::string_view::npos) return {text.size(), text.size()};
  const size_t end = text.find('\n', begin);
  return {begin, end == std::string_view::npos ? text.size() : end};
}
}  // namespace

std::string PrintedFormula::Part(size_t part, AddedDecimals added) const {
  const auto [begin, end] = PartSpan(expression_, part);
  size_t field = 0;
  while (field < fields_.size() && fields_[field].at < begin) ++field;
  return Filled(begin, end, field, added);
}

std::vector<ReportValue> PrintedFormula::PartValues(size_t part) const {
  const auto [begin, end] = PartSpan(expression_, part);
  std::vector<ReportValue> out;
  for (size_t i = 0; i < fields_.size() && i < operands_.size(); ++i)
    if (fields_[i].at >= begin && fields_[i].at < end) out.push_back(operands_[i].value);
  return out;
}

int PrintedFormula::ResultAdded(AddedDecimals added) const {
  // A result that already keeps its mask adds no decimals.
  return resultKeeps_ ? 0 : AddedFor(result_.digits, added);
}

int PrintedFormula::ShownResultDecimals(AddedDecimals added) const {
  // An added decimal the result prints as a trailing 0 is not printed: the
  // result reads to its last printed decimal.
  const int most = ResultDecimals(added);
  // A result in a column reads to every decimal its mask prints, zeros included.
  if (result_.inColumn) return most;
  const double shown = ShownResult(ResultAdded(added));
  int d = MaskPlacesOf(result_.mask).least;
  while (d < most && PrintedValue(shown, d) != shown) ++d;
  return d;
}

int PrintedFormula::ResultDecimals(AddedDecimals added) const {
  return DecimalsWith(result_.mask, ResultAdded(added));
}

std::string PrintedFormula::ResultMask(AddedDecimals added) const {
  return MaskWithAdded(result_.mask, ResultAdded(added));
}

std::vector<ReportValue> PrintedFormula::OperandValues() const {
  std::vector<ReportValue> out;
  for (const FormulaOperand& o : operands_) out.push_back(o.value);
  return out;
}

// The operands in order, then the result, then `after`.
std::vector<ReportValue> PrintedFormula::Values(const std::vector<ReportValue>& after) const {
  std::vector<ReportValue> out = OperandValues();
  out.emplace_back(result_.value);
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

double PrintedFormula::Operand(size_t i, AddedDecimals added, int exact) const {
  const FormulaOperand& o = operands_[i];
  // A number in an "@" slot prints whole, as it stands.
  const bool taken = exact == kAllFixedExact || exact == static_cast<int>(i);
  if (!fields_[i].mask || (taken && o.digits == OperandDigits::kFixed)) return o.value.number();
  return PrintedOperand(i, keeps_[i] ? 0 : AddedFor(o.digits, added));
}

double PrintedFormula::Eval(int node, AddedDecimals added, int exact) const {
  const Node& n = nodes_[static_cast<size_t>(node)];
  auto a = [&] { return Eval(n.a, added, exact); };
  auto b = [&] { return Eval(n.b, added, exact); };
  switch (n.kind) {
    case Node::Kind::kNumber:
      return n.number;
    case Node::Kind::kOperand:
      return Operand(static_cast<size_t>(n.number), added, exact);
    case Node::Kind::kAdd:
      return a() + b();
    case Node::Kind::kSub:
      return a() - b();
    case Node::Kind::kMul:
      return a() * b();
    case Node::Kind::kDiv: {
      const double d = b();
      // Division by 0 and the root of a negative number give NaN, which GivesShown is handed as
      // the formula's value.
      return d == 0 ? std::nan("") : a() / d;
    }
    case Node::Kind::kNeg:
      return -a();
    case Node::Kind::kSigned:
      return reading_.plusMinus * a();
    case Node::Kind::kPow:
      return std::pow(a(), n.number);
    case Node::Kind::kSqrt: {
      const double v = a();
      return v < 0 ? std::nan("") : std::sqrt(v);
    }
    case Node::Kind::kFunc:
      break;
  }
  // A -1 in a function node marks the inverse. Its angle is turned to degrees only where the
  // reading says so, and a plain function's argument is read in degrees likewise.
  if (n.number < 0) {
    const double angle = InverseTrig(n.function, a());
    return reading_.inverseDegrees ? angle * kCalcRadToDeg : angle;
  }
  return Trig(n.function, reading_.degrees ? a() * kCalcDegToRad : a());
}

double PrintedFormula::Evaluate(AddedDecimals added) const {
  return read_ ? Eval(root_, added, kNoneExact) : std::nan("");
}

bool PrintedFormula::Gives(AddedDecimals added) const {
  if (!read_) return false;
  // The tries of a search are remembered by the decimals of the kinds taken.
  // Counts past the most added print as the most (AddedFor).
  auto most = [](int n) { return std::clamp(n, 0, kMostAddedDecimals); };
  // The clamp keeps every count inside the memo's range.
  const int counts[] = {most(added.first), most(added.second), most(added.third),
                        most(added.fourth)};
  size_t at = 0, size = 1;
  // Only the kinds the formula takes enter the index, with each count a digit in base kCounts.
  // Where it takes the first and third kinds, counts 2 and 1 give index 2×kCounts+1 of kCounts²
  // entries.
  for (size_t k = 0; k < 4; ++k) {
    if (!printed_->takes[k]) continue;
    if (counts[k] < 0 || counts[k] >= Printed::kCounts) {
      size = 0;
      break;
    }
    at = at * Printed::kCounts + static_cast<size_t>(counts[k]);
    size *= Printed::kCounts;
  }
  std::vector<signed char>& memo = printed_->gives;
  if (size != 0 && memo.size() == size && memo[at] != 0) return memo[at] > 0;
  const bool gives =
      GivesShown(Evaluate(added), ShownResult(ResultAdded(added)), ShownResultDecimals(added));
  if (size == 0) return gives;
  // Every call of one formula gives the same size, since `takes` is fixed in KeepMasks, so the
  // memo is sized once.
  if (memo.size() != size) memo.assign(size, 0);
  memo[at] = gives ? 1 : -1;
  return gives;
}

bool PrintedFormula::PrintsZero(AddedDecimals added) const {
  for (size_t i = 0; i < operands_.size() && i < fields_.size(); ++i) {
    const ReportValue& v = operands_[i].value;
    // Only a masked number other than 0 that prints as 0 counts. A true 0 does not.
    if (fields_[i].mask && v.IsNumber() && IsReportNumber(v.number()) && v.number() != 0 &&
        Operand(i, added, kNoneExact) == 0)
      return true;
  }
  return false;
}

bool PrintedFormula::GivesWithFixedExact(AddedDecimals added, int exact) const {
  return read_ && GivesShown(Eval(root_, added, exact), ShownResult(ResultAdded(added)),
                             ShownResultDecimals(added));
}

std::vector<size_t> PrintedFormula::RoundedFixed() const {
  std::vector<size_t> rounded;
  for (size_t i = 0; i < fields_.size() && i < operands_.size(); ++i) {
    const FormulaOperand& o = operands_[i];
    // Fixed operands whose value a mask would change. Those that keep their mask, and '@' slots,
    // are left out.
    if (fields_[i].mask && o.digits == OperandDigits::kFixed && o.value.IsNumber() &&
        IsReportNumber(o.value.number()) && !keeps_[i])
      rounded.push_back(i);
  }
  return rounded;
}

bool PrintedFormula::RoundsAFixedOperand() const { return !RoundedFixed().empty(); }

std::string PrintedFormula::FixedOperandsThatKeep(AddedDecimals added) const {
  const std::vector<size_t> rounded = RoundedFixed();
  auto text = [&](size_t i) {
    const std::string mask(expression_, fields_[i].at, fields_[i].length);
    std::string t = FillTemplate(mask, {operands_[i].value}).text;
    // The filled mask's leading blanks are removed.
    t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
    return t;
  };
  // The one whose digits alone keep the line from giving, else all of them.
  for (const size_t i : rounded)
    if (GivesWithFixedExact(added, static_cast<int>(i))) return text(i);
  std::string out;
  // Empty where no fixed operand is rounded.
  for (const size_t i : rounded) out += (out.empty() ? "" : " と ") + text(i);
  return out;
}

}  // namespace norva
