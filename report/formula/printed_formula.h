#pragma once
// A printed formula: the numbers of a report line's arithmetic, its
// operators and its result in one value that both prints and evaluates, so
// that the digits of its operands are chosen from the very expression the
// reader sees (FormulaDecimals, formula_digits.h) and the arithmetic is
// written once, in the template.
//
// The template is report markup as the line prints it, with a "#" mask for
// each number operand and "@" for each text (a sign word printed as an
// operator): "(##.##＋##.##)／2×#.###", "<box>1<over>2</box>×(##.##+##.##)",
// "<sqrt><box>sin(##.##+##.##)<over>cos##.##</box></sqrt>", "#.###^2^",
// "{1+(##.###/##.###)^2^}×tan^-1^(##.###/##.###)". It reads:
// + - ＋ － − (and ± as the reading's sign), × ･ * / ／ ÷, brackets ( ) （ ）
// { } [ ], fraction boxes <box>a<over>b</box> (a box without <over> groups;
// one that opens with × carries on the product before it, <box>×(…)</box>),
// <sqrt>…</sqrt> and √(…), powers ^n^ and <sup>n</sup> (n a number or a fraction of two,
// ^-1/3^), sin cos tan cot sec cosec with
// or without brackets (cos7.59, cos^2^##.##) and tan^-1^ sin^-1^ cos^-1^,
// numbers written out (2, 0.5, 1.000), π, and a product of two terms written
// side by side. Blanks, &sp;, &nbsp;, <math>, <left>, <right> and a degree
// mark ° (sin##.##°: the reading's degrees) are layout.
// A template it cannot read (any other word or tag, unbalanced brackets, a
// mask count other than the operands') is a programming error: the hook of
// SetUnreadFormulaHook is told (every test program sets one that fails the
// test), a debug build without a hook stops naming the template, and any
// other build (the program as scripts/build.sh builds it too) names it on
// the standard error and prints the line: the formula evaluates to NaN, its digits
// stay the template's own whatever decimals it is given, and its group's
// rule leaves it out (formula_digits.h).
//
// An operand is the number as it prints: rounded as the report rounds it to
// its mask's decimals, plus the added decimals of its kind. A number its mask
// prints exactly (an entered 2.400, a set 1.50, to binary noise) keeps its
// mask, operand or result: more decimals would only print zeros. A number
// that is no report number (a null) enters as it stands.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/printed_relation.h"
#include "document/report_format.h"

namespace norva {

// Whose added decimals a number takes: none (its mask's own), or those of
// one of the four slots a group of formulas shares. Each chapter names the
// slots it uses by what they hold (an arm, a force, a moment) and writes
// its operands {x, kArm}: the slots themselves mean nothing.
enum class OperandDigits { kFixed, kFirst, kSecond, kThird, kFourth };

// One field of a template, in order: a number with its kind of digits, or the
// text of an "@" slot.
struct FormulaOperand {
  FormulaOperand(double v, OperandDigits d = OperandDigits::kFixed)  // NOLINT: listed inline
      : value(v), digits(d) {}
  FormulaOperand(const char* text) : value(text) {}             // NOLINT
  FormulaOperand(std::string text) : value(std::move(text)) {}  // NOLINT
  FormulaOperand(ReportValue v) : value(std::move(v)) {}        // NOLINT
  ReportValue value;
  OperandDigits digits = OperandDigits::kFixed;
  // A table's cell printed again (a Σ on the line under its table): the
  // decimals its column prints every cell with, which it prints too, so a
  // checker finds the same figure (-1: its mask's own).
  int columnDecimals = -1;
};
// A table's cell printed again on a line: its value, kind and its column's
// decimals (FormulaOperand::columnDecimals).
inline FormulaOperand ColumnOperand(double v, OperandDigits d, int columnDecimals) {
  FormulaOperand o(v, d);
  o.columnDecimals = columnDecimals;
  return o;
}

// The added decimals a kind takes of `added` (none for kFixed), and `added`
// with those of `kind` set to n: a chapter names its kinds (a length, an
// arm, a force) and reads and sets them by name.
int AddedOf(AddedDecimals added, OperandDigits kind);
AddedDecimals WithAdded(AddedDecimals added, OperandDigits kind, int n);

// The result as the report prints it: its value, its "#" mask and the kind
// of added decimals it takes (a result that is the operand of a next line).
struct FormulaResult {
  double value = 0;
  std::string mask = "##.##";
  OperandDigits digits = OperandDigits::kFixed;
  // A table's cell: its column prints every cell with one count of decimals,
  // padding a trailing 0 the mask's "~" would leave off, so the result reads
  // to all the decimals its mask takes.
  bool inColumn = false;
};

// How the template's functions read: trigonometric arguments in degrees (the
// reports' usual) or radians, an inverse function's angle in degrees or
// radians, and which sign "±" takes (+1 the upper, -1 the lower).
struct FormulaReading {
  bool degrees = true;
  bool inverseDegrees = true;
  int plusMinus = 1;
};

class PrintedFormula {
 public:
  PrintedFormula(std::string expression, std::vector<FormulaOperand> operands, FormulaResult result,
                 FormulaReading reading = {});

  // The template with `added` decimals in the masks of the operands that take
  // them. A template may hold several line parts separated by '\n'.
  std::string Text(AddedDecimals added = {}) const;
  // One line part of Text and the values of its fields.
  std::string Part(size_t part, AddedDecimals added = {}) const;
  std::vector<ReportValue> PartValues(size_t part) const;
  // The result's mask with the added decimals it takes.
  std::string ResultMask(AddedDecimals added = {}) const;
  int ResultDecimals(AddedDecimals added = {}) const;
  // The decimals the result reads to as it prints: those of ResultDecimals
  // less the added ones it prints as trailing zeros (none; all of them in a
  // table's column, FormulaResult::inColumn).
  int ShownResultDecimals(AddedDecimals added = {}) const;
  // The operands' values in template order, then the result's, then `after`
  // (a unit word): the values of a line "Text = ResultMask".
  std::vector<ReportValue> Values(const std::vector<ReportValue>& after = {}) const;
  std::vector<ReportValue> OperandValues() const;

  // The template worked out of its operands as printed with `added`: NaN
  // where it has no value (a denominator printed 0) or was not read.
  double Evaluate(AddedDecimals added = {}) const;
  // Whether Evaluate gives the printed result: within one unit of its last
  // decimal, and not 0 where the result does not print 0.
  bool Gives(AddedDecimals added = {}) const;
  // Whether an operand other than 0 prints as 0 with `added`.
  bool PrintsZero(AddedDecimals added) const;
  // Whether Evaluate, with the operands of fixed digits taken as they stand
  // (not as their masks round them), gives the printed result: those digits
  // alone keep it from giving. `exact`: the index of the one operand so
  // taken, or all of them.
  static constexpr int kNoneExact = -1;
  static constexpr int kAllFixedExact = -2;
  bool GivesWithFixedExact(AddedDecimals added, int exact = kAllFixedExact) const;
  // The fixed-digit operands, as the line prints them, whose digits keep it
  // from giving: the one that alone does, else all that its mask rounds
  // ("2.8526", "0.30 と 2.8526").
  std::string FixedOperandsThatKeep(AddedDecimals added) const;
  // Whether an operand of fixed digits is one its mask rounds.
  bool RoundsAFixedOperand() const;
  bool Read() const { return read_; }
  double Result() const { return result_.value; }
  // Whether an operand or the result takes added decimals of that kind.
  bool Takes(OperandDigits kind) const;

  // Parsed form; opaque to callers.
  struct Node {
    enum class Kind {
      kNumber,
      kOperand,
      kAdd,
      kSub,
      kMul,
      kDiv,
      kNeg,
      kSigned,
      kPow,
      kSqrt,
      kFunc
    };
    Kind kind;
    double number = 0;
    int a = -1, b = -1;  // children
    int function = 0;
  };

 private:
  struct Field {
    size_t at;      // where it starts in expression_
    size_t length;  // the mask's length, 1 for "@"
    bool mask;      // a "#" mask
  };
  // The numbers as they print with each count of added decimals, worked out
  // once for the formula and its copies: a search tries many counts of the
  // same numbers, and printing one is the dear part.
  struct Printed;
  int AddedFor(OperandDigits d, AddedDecimals added) const;
  int ResultAdded(AddedDecimals added) const;
  std::string Filled(size_t from, size_t to, size_t& field, AddedDecimals added) const;
  double Operand(size_t i, AddedDecimals added, int exact) const;
  double PrintedOperand(size_t i, int extra) const;
  double ShownResult(int extra) const;
  double Eval(int node, AddedDecimals added, int exact) const;
  void Parse();
  void KeepMasks();
  // The fields of fixed digits whose masks round their numbers.
  std::vector<size_t> RoundedFixed() const;

  std::string expression_;
  std::vector<FormulaOperand> operands_;
  FormulaResult result_;
  FormulaReading reading_;
  std::vector<Field> fields_;
  std::vector<Node> nodes_;
  int root_ = -1;
  bool read_ = false;
  std::vector<bool> keeps_;  // each field's number prints exactly with its mask (KeepsMask)
  bool resultKeeps_ = false;
  std::shared_ptr<Printed> printed_;
};

// A report "#" mask with `whole` digits before the point and `added`
// decimals printed only where the number needs them (MaskWithAdded):
// "##.###" for 2, 3; "##.###~" for 2, 3, 1.
std::string DigitMask(int whole, int decimals, int added = 0);

// Whether v, a report number, prints exactly with `decimals` (an entered
// length with three).
bool PrintsExactly(double v, int decimals);

// Whether v, a report number, prints exactly with the decimals of `mask`, to
// binary noise (1.2 - 0.4 prints 0.80 exactly): it keeps that mask in a
// formula whatever decimals its kind adds.
bool KeepsMask(const ReportValue& v, std::string_view mask);

// The values of a line: `before`, then `values` (a formula's Values()).
std::vector<ReportValue> Joined(std::vector<ReportValue> before,
                                const std::vector<ReportValue>& values);

// Told the template of each formula the parser cannot read: every test
// program sets one that fails the test naming it; none by default, where a
// debug build stops instead. Process-wide, set before reports are written;
// returns the hook it replaces, for a test that records the templates to
// put back.
using UnreadFormulaHook = void (*)(std::string_view expression);
UnreadFormulaHook SetUnreadFormulaHook(UnreadFormulaHook hook);

}  // namespace norva
