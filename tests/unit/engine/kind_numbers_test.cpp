// The numeric answer kinds graded as the page asks: a fill-in item that states
// its kind, the pupil's text, the verdict and the reason on a near miss.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/grading.h"
#include "engine/kind_grading.h"

namespace quillo {
namespace {

// A row that leaves out the reason still checks it: the verdict's reason is then compared with the
// text for the empty key, for right and plainly wrong answers alike.
struct KindCase {
  const char* key;
  const char* typed;
  bool right;
  // The reason key of a near miss, or nothing.
  const char* reason = "";
};

// The kind string goes into the item whole, including a form after a colon such as
// "number:fraction". Order and alternatives keep their defaults, so no table here depends on them.
QuizItem itemOf(const char* kind, const char* key) {
  QuizItem item;
  item.type = "blank";
  item.answer = key;
  item.answerKind = kind;
  return item;
}

// Grades through gradeAnswer and not through the function of one kind, so reading the kind string
// and falling back to the text rules are part of what a row tests. Both checks are non-fatal: a
// wrong verdict does not hide a wrong reason, and later rows still run.
void expectGraded(const char* kind, const KindCase& c) {
  SCOPED_TRACE(std::string(kind) + " key \"" + c.key + "\" typed \"" + c.typed + "\"");
  Verdict verdict = gradeAnswer(itemOf(kind, c.key), c.typed);
  EXPECT_EQ(verdict.correct, c.right);
  // Rows name the reason by key and the verdict carries its text, so rewording a message leaves
  // the tables valid.
  EXPECT_EQ(verdict.reason, std::string(reasonText(c.reason)));
}

// The unit may be left out, but a typed unit must be the key's own in some spelling. The "unit"
// reason needs the number to agree: against "72 千米/时", "72 m/s" earns it, while "20 m/s" is
// plainly wrong although 20 × 3.6 = 72. Units are not converted, so "1500 g" fails for 1.5 kg, but
// 万 multiplies the number, so 4 万 equals 40000.
TEST(NumericKinds, QuantityComparesValueAndUnit) {
  // The key decides what 度 means: "30度" answers 30° and "2度" answers 2 kW·h. Trailing zeros are
  // harmless (14.40 for 14.4), rounding is not (1.3×10⁵ for 1.26×10⁵), and 约 is ignored on either
  // side.
  const KindCase cases[] = {
      {"1.26×10⁵ J", "126000", true},
      {"1.26×10⁵ J", "1.26×10^5", true},
      {"1.26×10⁵ J", "1.26*10^5", true},
      {"1.26×10⁵ J", "1.26x10^5 J", true},
      {"1.26×10⁵ J", "1.26e5 焦", true},
      {"1.26×10⁵ J", "126000焦耳", true},
      {"1.26×10⁵ J", "1.26×10⁵ N", false, "unit"},
      {"1.26×10⁵ J", "1.3×10⁵ J", false},
      {"1.26×10⁵ J", "1.26×10⁴ J", false},
      {"72 千米/时", "72 km/h", true},
      {"72 千米/时", "72千米每小时", true},
      {"72 千米/时", "72", true},
      {"72 千米/时", "72 m/s", false, "unit"},
      {"72 千米/时", "20 m/s", false},
      {"0.003 N", "0.003牛", true},
      {"0.003 N", "3×10⁻³ N", true},
      {"0.003 N", "0.0030 牛顿", true},
      {"0.003 N", "0.03 N", false},
      {"3 小时", "3小时", true},
      {"3 小时", "3", true},
      {"3 小时", "约3小时", true},
      {"3 小时", "3 分钟", false, "unit"},
      {"9 人", "9", true},
      {"9 人", "9人", true},
      {"9 人", "8 人", false},
      {"14.4 米", "14.4m", true},
      {"14.4 米", "14.40米", true},
      {"14.4 米", "14 米", false},
      {"约 3.14", "3.14", true},
      {"约 3.14", "3.1", false},
      {"-5 ℃", "−5℃", true},
      {"-5 ℃", "－5 ℃", true},
      {"-5 ℃", "5 ℃", false},
      {"4 万千米", "40000 千米", true},
      {"4 万千米", "4万 km", true},
      {"30°", "30度", true},
      {"2 kW·h", "2度", true},
      {"2 kW·h", "2 千瓦时", true},
      {"2 kW·h", "2 kWh", true},
      {"1.5 kg", "1.5 公斤", true},
      {"1.5 kg", "1.5 g", false, "unit"},
      {"1.5 kg", "1500 g", false},
  };
  for (const auto& c : cases) expectGraded("quantity", c);
}

// Stricter than the text rules, where "20" answers "20%". Both "12" and "0.12" get the "percent"
// reason for a key of 12%, while "1.2%" has the sign but another value and gets none.
TEST(NumericKinds, PercentMustBeTypedAsAPercent) {
  const KindCase cases[] = {
      {"12%", "12%", true},     {"12%", "12.0%", true},          {"12%", "12 %", true},
      {"12%", "12％", true},    {"12%", "12", false, "percent"}, {"12%", "0.12", false, "percent"},
      {"12%", "13%", false},    {"12%", "1.2%", false},          {"12.5%", "12.50%", true},
      {"12%", "百分之", false},
  };
  for (const auto& c : cases) expectGraded("percent", c);
}

// Values are compared exactly: 0.5 is right for 1/2, but 0.577 is wrong for √3/3. An equal value
// that can be reduced is wrong with "simplify", as √24 = √(4·6) = 2√6 shows. The check must not
// insist on the key's own spelling, since 1/√3 passes for √3/3 and √2√3 for √6.
TEST(NumericKinds, NumberIsExactAndInTheAskedForm) {
  // A mixed number equals its improper fraction: 4又2/7 is (4·7 + 2)/7 = 30/7. It passes, while
  // 60/14 has the same value but is not in lowest terms.
  const KindCase cases[] = {
      {"1/2", "0.5", true},
      {"1/2", "1/2", true},
      {"1/2", "2/4", false, "simplify"},
      {"1/2", "0.50", true},
      {"1/2", "0.49", false},
      {"2√6", "2√6", true},
      {"2√6", "2sqrt6", true},
      {"2√6", "2√(6)", true},
      {"2√6", "2 sqrt(6)", true},
      {"2√6", "2根号6", true},
      {"2√6", "√24", false, "simplify"},
      {"2√6", "4.899", false},
      {"2√6", "2√5", false},
      {"√3/3", "√3/3", true},
      {"√3/3", "1/√3", true},
      {"√3/3", "(1/3)√3", true},
      {"√3/3", "0.577", false},
      {"30/7", "4又2/7", true},
      {"30/7", "30/7", true},
      {"30/7", "60/14", false, "simplify"},
      {"30/7", "4.29", false},
      {"30/7", "4又3/7", false},
      {"5π", "5π", true},
      {"5π", "5pi", true},
      {"5π", "5 π", true},
      {"5π", "5", false},
      {"5π", "15.7", false},
      {"-3", "−3", true},
      {"-3", "－3", true},
      {"-3", "-3", true},
      {"-3", "3", false},
      {"3i", "3i", true},
      {"3i", "3", false},
      {"2-i", "2−i", true},
      {"2-i", "-i+2", true},
      {"2-i", "2+i", false},
      {"2√2", "√8", false, "simplify"},
      {"2", "√4", false, "simplify"},
      {"√2", "√2·1", true},
      {"√6", "√2√3", true},
  };
  for (const auto& c : cases) expectGraded("number", c);
  // The form narrows the kind: 0.5 passes for 1/2 in the table above and fails here with
  // "fraction". A mixed number still counts as a fraction, 3又1/2 being 7/2.
  const KindCase fractions[] = {
      {"1/2", "1/2", true},
      {"1/2", "0.5", false, "fraction"},
      {"7/2", "3又1/2", true},
      {"7/2", "3.5", false, "fraction"},
  };
  for (const auto& c : fractions) expectGraded("number:fraction", c);
}

// Equality is algebraic: (3-x)² passes for (x − 3)² because squaring drops the sign. Names of
// variables count, so 3y+2 fails, and a leading "y =" in the key may be left out.
TEST(NumericKinds, ExpressionIsAnyEqualFormInTheAskedShape) {
  // "1/2x^2" has to read from left to right as (1/2)·x² to equal x^2/2; 1/(2x²) would fail the
  // row. Adjacent letters are separate factors, so ab·a is a²b.
  const KindCase cases[] = {
      {"3x + 2", "3x+2", true},       {"3x + 2", "2 + 3x", true},     {"3x + 2", "2+3*x", true},
      {"3x + 2", "3x", false},        {"3x + 2", "3+2x", false},      {"3x + 2", "3y+2", false},
      {"(x − 3)²", "(x-3)^2", true},  {"(x − 3)²", "x²-6x+9", true},  {"(x − 3)²", "(3-x)²", true},
      {"(x − 3)²", "(x+3)^2", false}, {"x₁ + x₂", "x1+x2", true},     {"x₁ + x₂", "x₂+x₁", true},
      {"y = 2x - 1", "2x-1", true},   {"y = 2x - 1", "y=2x−1", true}, {"2(x+1)", "2x+2", true},
      {"x^2/2", "1/2x^2", true},      {"a²b", "ab·a", true},
  };
  for (const auto& c : cases) expectGraded("expression", c);
  // The "factored" reason is for an equal value in the wrong shape; (x-1)(x+2) is x²+x-2, another
  // value, and gets none. Factoring must be complete: x(2x+2) still holds a common 2, and x²-4
  // still splits.
  const KindCase factored[] = {
      {"(x − 1)(x + 1)", "(x+1)(x-1)", true},
      {"(x − 1)(x + 1)", "x²-1", false, "factored"},
      {"(x − 1)(x + 1)", "(x-1)(x+2)", false},
      {"2(x + 1)", "2(x+1)", true},
      {"2(x + 1)", "2x+2", false, "factored"},
      {"x(x - 6)", "x(x-6)", true},
      {"x(x - 6)", "(x-6)x", true},
      {"x(x - 6)", "x²-6x", false, "factored"},
      {"(x − 3)²", "(x-3)(x-3)", true},
      {"(x − 3)²", "(3-x)^2", true},
      {"(x − 3)²", "x²-6x+9", false, "factored"},
      {"2x(x + 1)", "x(2x+2)", false, "factored"},
      {"(a + b)(a − b)", "(a-b)(a+b)", true},
      {"(a + b)(a − b)", "a²-b²", false, "factored"},
      {"x(x + 2)(x - 2)", "x(x²-4)", false, "factored"},
  };
  for (const auto& c : factored) expectGraded("expression:factored", c);
  // The mirror of the factored form: terms may come in any order, but an equal product with its
  // brackets left is refused.
  const KindCase expanded[] = {
      {"x² - 6x + 9", "x^2-6x+9", true},
      {"x² - 6x + 9", "9-6x+x²", true},
      {"x² - 6x + 9", "(x-3)²", false, "expanded"},
      {"2x + 2", "2(x+1)", false, "expanded"},
  };
  for (const auto& c : expanded) expectGraded("expression:expanded", c);
}

// Solutions compare as sets of values, so the labels x₁ and x₂ may be swapped. ± gives two values,
// which makes a lone 4 one short of ±4, and the double root x₁ = x₂ = 3 is a single value.
TEST(NumericKinds, SolutionSetsInAnyOrderAndJoining) {
  // "0,5" has as many values as the key, so it gets no "count" reason. 无实数根 is a readable key with
  // no values: 无解 matches it, and 0 is one value too many.
  const KindCase cases[] = {
      {"x₁ = 0，x₂ = 6", "0和6", true},
      {"x₁ = 0，x₂ = 6", "0,6", true},
      {"x₁ = 0，x₂ = 6", "6，0", true},
      {"x₁ = 0，x₂ = 6", "x=0或x=6", true},
      {"x₁ = 0，x₂ = 6", "x1=0 x2=6", true},
      {"x₁ = 0，x₂ = 6", "x₁=0，x₂=6", true},
      {"x₁ = 0，x₂ = 6", "x1 = 6, x2 = 0", true},
      {"x₁ = 0，x₂ = 6", "0 6", true},
      {"x₁ = 0，x₂ = 6", "6", false, "count"},
      {"x₁ = 0，x₂ = 6", "x=0", false, "count"},
      {"x₁ = 0，x₂ = 6", "0,6,1", false, "count"},
      {"x₁ = 0，x₂ = 6", "0,5", false},
      {"x = ±4", "±4", true},
      {"x = ±4", "x=±4", true},
      {"x = ±4", "-4,4", true},
      {"x = ±4", "x₁=4，x₂=−4", true},
      {"x = ±4", "4", false, "count"},
      {"x = ±4", "±2", false},
      {"x₁ = 1 + √2，x₂ = 1 − √2", "x=1±√2", true},
      {"x₁ = 1 + √2，x₂ = 1 − √2", "1-√2, 1+√2", true},
      {"x₁ = 1 + √2，x₂ = 1 − √2", "1+√2", false, "count"},
      {"x₁ = x₂ = 3", "x=3", true},
      {"x₁ = x₂ = 3", "x₁=x₂=3", true},
      {"x₁ = x₂ = 3", "3", true},
      {"x₁ = x₂ = 3", "-3", false},
      {"x₁ = 1/2，x₂ = -3", "0.5和-3", true},
      {"无实数根", "无解", true},
      {"无实数根", "0", false, "count"},
  };
  for (const auto& c : cases) expectGraded("solutions", c);
}

// Both notations must come down to the same set. The "bracket" reason is for ends equal in value
// but open on one side and closed on the other; (-1,2] moves an end and gets none. 且 intersects,
// so x<-1且x>1 is empty and wrong.
TEST(NumericKinds, IntervalsInEitherNotation) {
  // Touching pieces merge: (−∞, 1] and [1, 3) share the point 1 and make (-∞,3). Ends are exact,
  // so 1.414 does not stand for √2.
  const KindCase cases[] = {
      {"(−∞, −1) 和 (1, +∞)", "(-∞,-1)∪(1,+∞)", true},
      {"(−∞, −1) 和 (1, +∞)", "(1,+∞)∪(-∞,-1)", true},
      {"(−∞, −1) 和 (1, +∞)", "x<-1或x>1", true},
      {"(−∞, −1) 和 (1, +∞)", "x>1或x<−1", true},
      {"(−∞, −1) 和 (1, +∞)", "(-inf,-1)U(1,inf)", true},
      {"(−∞, −1) 和 (1, +∞)", "（-∞，-1）和（1，+∞）", true},
      {"(−∞, −1) 和 (1, +∞)", "{x|x<-1或x>1}", true},
      {"(−∞, −1) 和 (1, +∞)", "(-∞,-1]∪(1,+∞)", false, "bracket"},
      {"(−∞, −1) 和 (1, +∞)", "x≤-1或x>1", false, "bracket"},
      {"(−∞, −1) 和 (1, +∞)", "(-∞,-1)", false},
      {"(−∞, −1) 和 (1, +∞)", "(-1,1)", false},
      {"(−∞, −1) 和 (1, +∞)", "x<-1且x>1", false},
      {"x < −1 或 x > 1", "(-∞,-1)∪(1,+∞)", true},
      {"-1<x≤3", "(-1,3]", true},
      {"-1<x≤3", "-1<x<=3", true},
      {"-1<x≤3", "3≥x>-1", true},
      {"-1<x≤3", "x>-1且x≤3", true},
      {"-1<x≤3", "x>-1且x<3", false, "bracket"},
      {"-1<x≤3", "[-1,3]", false, "bracket"},
      {"-1<x≤3", "(-1,2]", false},
      {"x≥2", "[2,+∞)", true},
      {"x≥2", "x>=2", true},
      {"x≥2", "2≤x", true},
      {"x≥2", "x>2", false, "bracket"},
      {"x≥2", "x≥-2", false},
      {"[1/2, √2)", "[0.5,√2)", true},
      {"[1/2, √2)", "[0.5,1.414)", false},
      {"(−∞, 1] ∪ [1, 3)", "(-∞,3)", true},
  };
  for (const auto& c : cases) expectGraded("interval", c);
}

// Keys a kind cannot read fall back to the text rules, so nothing grades worse.
TEST(NumericKinds, KeysThatDoNotReadAsTheKindFallBackToText) {
  // A right verdict cannot show which path gave it, so the direct calls below check that the
  // reader itself gave up on the key.
  const KindCase cases[] = {
      {"5 余 2", "5余2", true},
      {"1:500000", "1:500000", true},
      {"2 小时 30 分", "2小时30分", true},
      {"3x", "3x", true},
  };
  for (const auto& c : cases) expectGraded("quantity", c);
  // The functions of a kind take the pupil's text first and the key second, the reverse of a row.
  EXPECT_EQ(gradeQuantity("5余2", "5 余 2").outcome, KindOutcome::keyUnreadable);
  EXPECT_EQ(gradeNumber("x", "三分之一", {AnswerKind::number, ""}).outcome,
            KindOutcome::keyUnreadable);
  // A percent key without its sign is unreadable, even though both texts are the same.
  EXPECT_EQ(gradePercent("12", "12").outcome, KindOutcome::keyUnreadable);
}

// Hostile texts are simply wrong, and quickly: nothing hangs, throws or grows.
TEST(NumericKinds, HostileInputIsWrongAndCheap) {
  // Unclosed brackets test nesting depth, where a parser that recurses once per bracket could run
  // out of stack. The 300 nines lie far beyond a 64-bit integer.
  const std::string deep(150, '(');
  const std::string longDigits(300, '9');
  // Worked out in full, 10^99999999 has a hundred million digits, (((x+1)^60)^60)^60 has degree
  // 60³ = 216000, and the last row multiplies 16 sums, up to 2^16 = 65536 products. Other rows
  // break off early or divide by zero.
  const char* hostile[] = {
      "10^99999999",
      "9!!!!!",
      "((((((((((((((((((((((((((((((x))))))))))))))))))))))))))))))",
      "(x+y+z+w+v)^64",
      "2^2^2^2^2^2^2",
      "(((x+1)^60)^60)^60",
      "1/0",
      "0^-1",
      "√(-1)^99999",
      "1e999999",
      "x=",
      "=",
      "±±4",
      "(,)",
      "[1,",
      "√",
      "4又",
      "4又2/0",
      "(a+b)(c+d)(e+f)(g+h)(i+j)(k+l)(m+n)(o+p)(q+r)(s+t)(u+v)(w+x)(y+z)(a+c)(b+d)(e+g)",
  };
  const char* kinds[] = {
      "quantity",  "percent",  "number",         "expression", "expression:factored",
      "solutions", "interval", "number:fraction"};
  auto started = std::chrono::steady_clock::now();
  for (const char* kind : kinds) {
    for (const char* typed : hostile) {
      SCOPED_TRACE(std::string(kind) + " typed " + typed);
      // Neither key suits every kind, so the wrong verdict has to hold for the text rules as well
      // as for the kind's own reader.
      EXPECT_FALSE(gradeAnswer(itemOf(kind, "x+1"), typed).correct);
      EXPECT_FALSE(gradeAnswer(itemOf(kind, "(1, 2]"), typed).correct);
    }
    EXPECT_FALSE(gradeAnswer(itemOf(kind, "3"), deep).correct);
    EXPECT_FALSE(gradeAnswer(itemOf(kind, "3"), longDigits).correct);
  }
  // The limit covers 8 kinds × (19 texts × 2 keys + 2) = 320 gradings, about 6 ms each. A steady
  // clock keeps changes of the system time out of the measurement.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

}  // namespace
}  // namespace quillo
