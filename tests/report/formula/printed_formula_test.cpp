#include "report/formula/printed_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "document/report_format.h"
#include "report/formula/formula_digits.h"
#include "report/formula/thrust_components.h"

namespace norva {
namespace {

// The rule's four slots of added decimals, as a chapter would name them.
FormulaOperand First(double v) { return {v, OperandDigits::kFirst}; }
FormulaOperand Second(double v) { return {v, OperandDigits::kSecond}; }

// Templates as the report lines print them, worked out by hand from the
// operands as printed (each rounded to its mask's decimals):
struct EvalRow {
  const char* name;
  const char* expression;
  std::vector<FormulaOperand> operands;
  double value;
  FormulaReading reading = {};
};

TEST(PrintedFormula, EvaluatesItsTemplateFromThePrintedOperands) {
  const double pi = 3.14159265358979;
  const EvalRow rows[] = {
      // (1.23 + 2.35) / 2 × 0.500 = 0.895 (1.234 and 2.345 as printed)
      {"full-width operators", "(##.##＋##.##)／2×#.###", {1.234, 2.345, 0.5}, 0.895},
      // 1/2 × (10 + 20) × 3 = 45
      {"fraction box", "<box>1<over>2</box>×(##.##+##.##)×#.###", {10, 20, 3}, 45},
      // 6 × 1.5 / (1.000 × 0.5²) = 36, and (2 × 3 + 1) / (3 + 1) × 1.2 / 3 = 0.7
      {"power in a box", "<box>6×#.##<over>1.000×#.###^2^</box>", {1.5, 0.5}, 36},
      {"boxes side by side",
       "<box>2×##.##+##.##<over>##.##+##.##</box>×<box>#.###<over>3</box>",
       {3, 1, 3, 1, 1.2},
       0.7},
      // 15 × 100.0 / 1000 × (-1 + √(1 + 2 × 1000 × 250 / (15 × 100.0))) = 25.93 mm,
      // the second box carrying on the product of the first
      {"a box that opens with ×",
       "<box>15×###.#<over>1000</box><box>×(<left>-1+<sqrt>1+<box>2×1000×####<over>15×###.#"
       "</box></sqrt><right>)</box>",
       {100, 250, 100},
       1.5 * (-1 + std::sqrt(1 + 500000.0 / 1500))},
      // sin(20° + 10°) = 0.5
      {"sine in degrees", "sin(##.##+##.##)", {20, 10}, 0.5},
      // √(8 / 2) = 2, in a box and of a bracket; √(sin 30° × 8.00) = 2 over a line break
      {"root", "<sqrt><box>##.##<over>##.##</box></sqrt>", {8, 2}, 2},
      {"root of a bracket", "√(##.##／##.##)", {8, 2}, 2},
      {"root of a bracket over two lines", "√(sin(##.##)\n×##.##)", {30, 8}, 2},
      // cos 60° × 3 = 1.5; cos²60° = 0.25; cos 60 written out = 0.5
      {"cosine without brackets", "cos##.##×##.##", {60, 3}, 1.5},
      {"squared cosine without brackets", "cos^2^##.##", {60}, 0.25},
      {"cosine of a number written out", "cos60", {}, 0.5},
      // 1 + (3 / 4)² = 1.5625; with a power in <sup>
      {"braces", "{1+(##.###/##.###)^2^}", {3, 4}, 1.5625},
      {"sup power", "(##.###/##.###)<sup>2</sup>", {3, 4}, 0.5625},
      // tan⁻¹(1 / 1) = 45°, or π/4 where the reading gives radians
      {"inverse tangent in degrees", "tan^-1^(##.###/##.###)", {1, 1}, 45},
      {"inverse tangent in radians",
       "tan^-1^(##.###/##.###)",
       {1, 1},
       pi / 4,
       {.degrees = false, .inverseDegrees = false}},
      // sin⁻¹ 0.5 = 30°, cos⁻¹ 0.5 = 60°; tan 45° = 1, sec 60° = 2; sin(π/6) = 0.5
      // where the reading gives radians
      {"inverse sine", "sin^-1^(#.###)", {0.5}, 30},
      {"inverse cosine", "cos^-1^(#.###)", {0.5}, 60},
      {"tangent", "tan(##.##)", {45}, 1},
      {"secant", "sec(##.##)", {60}, 2},
      {"sine in radians", "sin(π／##.##)", {6}, 0.5, {.degrees = false}},
      // 9 ÷ 4 = 2.25; 1.5 ･ 2 ・ 3 * 2 = 18; 10 － 3 − 2 = 5
      {"division sign", "##.##÷##.##", {9, 4}, 2.25},
      {"product dots and star", "##.##･##.##・##.##*2", {1.5, 2, 3}, 18},
      {"full-width and true minus", "##.##－##.##−##.##", {10, 3, 2}, 5},
      // +2 × -3 = -6: a sign before the first term and after an operator
      {"signs before a term", "+##.##×-##.##", {2, 3}, -6},
      // (1 + 2) × [5 - 3] = 6 with full-width round brackets
      {"full-width and square brackets", "（##.##+##.##）×[##.##-##.##]", {1, 2, 5, 3}, 6},
      // 2 / π × 1.5 = 0.954930
      {"pi", "<box>2<over>π</box>×#.#", {1.5}, 3 / pi},
      // 5 - (-3) = 8: PrintUsing brackets the negative, the value is its own
      {"negative after a minus", "##.##-##.##", {5, -3}, 8},
      // 12.00 - 5.00 with the minus printed by an "@" sign word; a number in an
      // "@" slot prints whole: 1.50 × 2.345
      {"sign word", "##.## @ ##.##", {12, "-", 5}, 7},
      {"number in a text slot", "##.##×@", {1.5, 2.345}, 1.5 * 2.345},
      // 2 × (1 + 2) and sin 30° × cos 60° written side by side
      {"products side by side", "2(##.##+##.##)", {1, 2}, 6},
      {"functions side by side", "sin(30)cos(60)", {}, 0.25},
      // the upper and the lower sign of ±: ±6 × 1.5 / 0.5² = ±36
      {"plus-minus, lower",
       "±<box>6×#.##<over>1.000×#.###^2^</box>",
       {1.5, 0.5},
       -36,
       {.plusMinus = -1}},
      // the line of thrust: 2.000 cot 30° + 1.000 cosec 30° / 2 - 0.500 = 2√3 + 1 - 0.5
      {"cotangent and cosecant",
       "#.###×cot(##.##)＋<box>#.###×cosec(##.##)<over>2</box>-##.###",
       {2, 30, 1, 30, 0.5},
       2 * std::sqrt(3.0) + 0.5},
      // the trapezoid's pair: 100.00 / 2.000 × (1 ± 6 × 0.100 / 2.000) = 50 × (1 ± 0.3)
      {"plus-minus after a term, upper",
       "<box>##.##<over>#.###</box>×<box>(<left>1±<box>6×#.###<over>#.###</box><right>)</box>",
       {100, 2, 0.1, 2},
       65},
      {"plus-minus after a term, lower",
       "<box>##.##<over>#.###</box>×<box>(<left>1±<box>6×#.###<over>#.###</box><right>)</box>",
       {100, 2, 0.1, 2},
       35,
       {.plusMinus = -1}},
      // 1 + 2 on one line, + 3 on the next: 6
      {"line parts", "##.##+##.##\n+##.##", {1, 2, 3}, 6},
      // markup that is layout: 1.5 + 2.5
      {"layout", "<math>&nbsp;##.##&sp;+ ##.##　</math>", {1.5, 2.5}, 4},
      // 2.00 × sin 30.00° = 1 with the angle's degree mark
      {"degree mark", "#.##×sin##.##°", {2, 30}, 1},
      {"big brackets", "<box>(<left>##.##+##.##<right>)</box>×2", {1.5, 2.5}, 8},
      // 10 / 0 and √(1 - 2): no value
      {"denominator printed 0", "##.##／#.##", {10, 0.004}, std::nan("")},
      {"root of a negative", "√(##.##-##.##)", {1, 2}, std::nan("")},
  };
  for (const EvalRow& r : rows) {
    SCOPED_TRACE(r.name);
    const PrintedFormula f(r.expression, r.operands, {0, "#.##"}, r.reading);
    if (std::isnan(r.value)) {
      EXPECT_TRUE(std::isnan(f.Evaluate()));
      continue;
    }
    ASSERT_TRUE(f.Read());
    EXPECT_NEAR(f.Evaluate(), r.value, 1e-12 * std::max(1.0, std::fabs(r.value)));
  }
}

std::vector<std::string> g_unread;
void RecordUnread(std::string_view e) { g_unread.emplace_back(e); }

// A template the reader cannot take is a programming error the hook is told
// of; the formula gives no value and keeps its own digits.
TEST(PrintedFormula, ATemplateItCannotReadIsToldAndKeepsItsDigits) {
  const char* unreadable[] = {"##.##?##.##", "(##.##+##.##", "<box>##.##<over>#.##",
                              "x×##.##",     "##.##×##.##",  "##.##<atop>##.##",
                              "##.##"};
  const UnreadFormulaHook guard = SetUnreadFormulaHook(RecordUnread);
  g_unread.clear();
  for (const char* e : unreadable) {
    SCOPED_TRACE(e);
    // "##.##×##.##" has one operand too few, "##.##" one too many
    const PrintedFormula f(e, {1.006, 2.004}, {3, "#.##"});
    if (std::string(e) == "##.##×##.##") {
      const PrintedFormula g(e, {1.0}, {3, "#.##"});
      EXPECT_FALSE(g.Read());
      continue;
    }
    EXPECT_FALSE(f.Read());
    EXPECT_TRUE(std::isnan(f.Evaluate()));
    EXPECT_EQ(FormulaDecimals({f}, 0), AddedDecimals{});
  }
  SetUnreadFormulaHook(guard);
  EXPECT_EQ(g_unread.size(), std::size(unreadable));
}

// An unread template is left out of its group's rule: its readable neighbour
// takes the decimals it takes alone and gives its result from them, and the
// unread one prints its template's own digits. The quotient 0.00123 /
// 0.041 = 0.030 prints 0.00 over 0.04 with its masks' own decimals, 0.001 /
// 0.041 = 0.024 with one added, and 0.0012 / 0.0410 = 0.029 with two.
TEST(FormulaDecimals, AnUnreadTemplateIsLeftOutOfItsGroupsRule) {
  const UnreadFormulaHook guard = SetUnreadFormulaHook(RecordUnread);
  g_unread.clear();
  const PrintedFormula unread("#.##?#.##", {First(1.006), First(2.004)},
                              {3, "#.##", OperandDigits::kFirst});
  const PrintedFormula quotient("#.##／#.##", {First(0.00123), First(0.041)},
                                {0.00123 / 0.041, "#.###"});
  SetUnreadFormulaHook(guard);
  EXPECT_EQ(g_unread, std::vector<std::string>{"#.##?#.##"});
  const std::optional<AddedDecimals> alone = FormulaDecimals({quotient});
  ASSERT_TRUE(alone.has_value());
  EXPECT_EQ(alone->first, 2);
  EXPECT_EQ(FormulaDecimals({unread, quotient}), alone);
  EXPECT_EQ(FormulaDecimals({quotient, unread}), alone);
  EXPECT_TRUE(quotient.Gives(*alone));
  EXPECT_EQ(unread.Text(*alone), "#.##?#.##");
  EXPECT_EQ(unread.ResultMask(*alone), "#.##");
}

// The text takes the added decimals in the masks of the operands (and the
// result) of their kind; the values are the operands', the result's, then
// the line's own; each line part its own share. Numbers their masks do not
// print exactly (one that does keeps its mask, below).
TEST(PrintedFormula, PrintsTheAddedDecimalsInTheMasksOfTheirKind) {
  const PrintedFormula f("<box>##.##<over>#.###</box>×###\n-#.##",
                         {First(1.23456), Second(2.34567), First(3.45678), 4},
                         {5.67891, "##.##", OperandDigits::kFirst});
  const AddedDecimals added{2, 1};
  EXPECT_EQ(f.Text(added), "<box>##.##~~<over>#.###~</box>×###.~~\n-#.##");
  EXPECT_EQ(f.ResultMask(added), "##.##~~");
  EXPECT_EQ(f.Part(0, added), "<box>##.##~~<over>#.###~</box>×###.~~");
  EXPECT_EQ(f.Part(1, added), "-#.##");
  ASSERT_EQ(f.PartValues(1).size(), 1u);
  EXPECT_EQ(f.PartValues(1)[0].number(), 4);
  const std::vector<ReportValue> v = f.Values({"kN"});
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v[4].number(), 5.67891);
  EXPECT_EQ(v[5].text(), "kN");
  // As PrintUsing prints it: a negative after a minus in brackets.
  const PrintedFormula g("##.##-##.##", {5, -3}, {8, "#.##"});
  EXPECT_EQ(FillTemplate(g.Text() + "=" + g.ResultMask(), g.Values()).text, " 5.00-(-3.00)=8.00");
  // As PrintUsing prints it: the added decimals a number needs, no zeros.
  EXPECT_EQ(FillTemplate(f.Part(0, added), f.PartValues(0)).text,
            "<box> 1.2346<over>2.3457</box>×  3.46");
}

// The one rule on cases worked by hand (one unit of the result's last
// decimal):
// - a divisor printed 0.05 under a large quotient, 10 / 0.0549 = 182.15:
//   10 / 0.05 = 200 is 9.8 % off; with one more, 10 / 0.055 = 181.82, within
//   1 % but 33 units off; with two, 10 / 0.0549 = 182.149: two added.
// - a factor printed 0, 100 × 0.004 = 0.40: 100 × 0.00 = 0 gives nothing;
//   100 × 0.004 = 0.4: one added. A factor of fixed digits never gives.
// - two kinds, 0.5049 × 0.5049 = 0.255: 0.50 × 0.50 = 0.25 is 0.005 off;
//   0.505 × 0.50 = 0.2525 is 0.0025 off with one added to either kind;
//   0.5049 × 0.50 = 0.25245 with two to one kind; 0.505 × 0.505 = 0.255025
//   with one to each gives.
// - two kinds where only the second helps: 0.123 × 4 = 0.492, 0.12 × 4 =
//   0.48 off; the force of the second kind takes one.
// - from a least: nothing less than it.
TEST(FormulaDecimals, TakesTheFewestAddedThatGiveEveryResult) {
  struct Row {
    const char* name;
    FormulaGroup group;
    int least;
    std::optional<AddedDecimals> added;
  };
  const double q = 10 / 0.0549;
  const double A = 0.143 * 0.57 / 2, gy = A * 0.143 / 3, gx = A * 0.38;
  const Row rows[] = {
      {"divisor printed 0.05",
       {{"##.##／#.##", {First(10), First(0.0549)}, {q, "###.##"}}},
       0,
       AddedDecimals{2, 0}},
      {"factor printed 0",
       {{"##.##×#.##", {First(100), First(0.004)}, {0.4, "#.##"}}},
       0,
       AddedDecimals{1, 0}},
      {"factor printed 0, fixed", {{"##.##×#.##", {100, 0.004}, {0.4, "#.##"}}}, 0, std::nullopt},
      {"two kinds, one each",
       {{"#.##×#.##", {First(0.5049), Second(0.5049)}, {0.5049 * 0.5049, "#.###"}}},
       0,
       AddedDecimals{1, 1}},
      {"two kinds, the second",
       {{"#.##×#.##", {Second(0.123), First(4)}, {0.492, "#.###"}}},
       0,
       AddedDecimals{0, 1}},
      {"a group: each gives",
       {{"##.##／#.##", {First(10), First(0.0549)}, {q, "###.##"}},
        {"#.##×#.##", {First(0.5049), First(0.5049)}, {0.5049 * 0.5049, "#.###"}}},
       0,
       AddedDecimals{2, 0}},
      // 0.13 × 5.000 = 0.65 is off 0.63; the force of the second kind takes one:
      // 0.126 × 5 = 0.630.
      {"a small force",
       {{"#.##×#.###", {Second(0.126), First(5.0)}, {0.63, "#.##"}}},
       0,
       AddedDecimals{0, 1}},
      // M = S･Y − N･X = 18.08 × 0.63451 − 21.10 × 0.56549 = -0.4599 (-0.46):
      // arms of three give 11.4808 − 11.9215 = -0.4407, two of the last digit
      // off; of four, 11.47176 − 11.93205 = -0.4603.
      {"arms of close products",
       {{"##.##×#.###-##.##×#.###",
         {Second(18.08), First(0.63451), Second(21.10), First(0.56549)},
         {18.08 * 0.63451 - 21.10 * 0.56549, "#.##"}}},
       0,
       AddedDecimals{1, 0}},
      // A stress pair 29.45 / 0.692 ± 6 × 3.39818 / 0.692² = {85.14 / -0.02}:
      // with the moment of two decimals the lower is 42.5578 - 42.6005 =
      // -0.0427; with one more, 42.5578 - 42.5757 = -0.0179, and the upper
      // 85.1335.
      {"a pair of ±",
       {{"<box>##.##<over>#.###</box>±<box>6×##.##<over>#.###^2^</box>",
         {First(29.45), First(0.692), First(3.39818), First(0.692)},
         {29.45 / 0.692 + 6 * 3.39818 / (0.692 * 0.692), "##.##"}},
        {"<box>##.##<over>#.###</box>±<box>6×##.##<over>#.###^2^</box>",
         {First(29.45), First(0.692), First(3.39818), First(0.692)},
         {29.45 / 0.692 - 6 * 3.39818 / (0.692 * 0.692), "##.##"},
         {.plusMinus = -1}}},
       0,
       AddedDecimals{1, 0}},
      // The centroid of the triangle (0, 0), (0, 0.57), (0.143, 0.57): A =
      // 0.040755, Gy = A × 0.143 / 3 = 0.0019427, Gx = A × 0.38 = 0.0154869.
      // With three decimals x gives 0.002 / 0.041 = 0.0488 (0.048 ± 0.001)
      // but y 0.015 / 0.041 = 0.366 (0.380); with four x gives 0.0019 /
      // 0.0408 = 0.0466, off; with five 0.00194 / 0.04076 = 0.0476 and
      // 0.01549 / 0.04076 = 0.3800: both.
      {"a group each line of which needs other decimals",
       {{"<box>#.###<over>#.###</box>", {First(gy), First(A)}, {gy / A, "#.###"}},
        {"<box>#.###<over>#.###</box>", {First(gx), First(A)}, {gx / A, "#.###"}}},
       0,
       AddedDecimals{2, 0}},
      // 1e-14 prints 0 with thirteen decimals and fewer: no quotient at all.
      {"a denominator printed 0 with every count",
       {{"#.###／#.###", {First(1e-20), First(1e-14)}, {1e-6, "#.###"}}},
       0,
       std::nullopt},
      {"from a least",
       {{"##.##+##.##", {First(1), First(2)}, {3, "#.##"}}},
       2,
       AddedDecimals{2, 0}},
      {"a null result is left out",
       {{"##.##+##.##", {First(1), First(2)}, {1e300, "#.##"}}},
       0,
       AddedDecimals{0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const std::optional<AddedDecimals> got = FormulaDecimals(r.group, r.least);
    ASSERT_EQ(got.has_value(), r.added.has_value());
    if (!got) continue;
    EXPECT_EQ(got->first, r.added->first);
    EXPECT_EQ(got->second, r.added->second);
  }
}

// P･sin(a + b) with a + b = -14.6137° + 15° = 0.3863°: 291.05 × sin 0.3863° =
// 1.9623 (1.96). With angles of two decimals, 291.05 × sin 0.39° = 1.9811,
// 1.1 % off; with a of three, 291.05 × sin(-14.614° + 15°) = 291.05 × sin
// 0.386° = 1.9608, within 0.01; 15 prints exactly and keeps its mask. At
// 30° + 15° two give both components.
TEST(ThrustComponents, TheAnglesTakeTheDecimalsThatGiveBothComponents) {
  const double P = 291.05, a = -14.6137, b = 15.0, rad = (a + b) * 3.14159265358979 / 180;
  const ThrustComponents near0 = ThrustComponentsOf(P, a, b, P * std::sin(rad), P * std::cos(rad));
  EXPECT_EQ(near0.added.first, 1);
  EXPECT_EQ(near0.vertical.Text(near0.added), "##.##×sin(##.##~+##.##)");
  EXPECT_EQ(near0.horizontal.Text(near0.added), "##.##×cos(##.##~+##.##)");
  const double r45 = 45 * 3.14159265358979 / 180;
  const ThrustComponents plain =
      ThrustComponentsOf(P, 30, 15, P * std::sin(r45), P * std::cos(r45));
  EXPECT_EQ(plain.added.first, 0);
  EXPECT_EQ(plain.horizontal.Text(plain.added), "##.##×cos(##.##+##.##)");
}

TEST(DigitMask, TakesTheWholeDigitsAndTheDecimals) {
  EXPECT_EQ(DigitMask(2, 3), "##.###");
  EXPECT_EQ(DigitMask(4, 0), "####");
  EXPECT_EQ(DigitMask(0, 1), "#.#");
}

}  // namespace
}  // namespace norva
