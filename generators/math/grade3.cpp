// Grade 3: numbers within 10000, multi-digit multiplication and division,
// like fractions, perimeter and area, units and two-step stories.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "generators/math/answer_forms.h"
#include "generators/math/math_generators.h"
#include "generators/math/slips.h"
#include "generators/math/story_wordings.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

RawProblem g3AddSub(Random& random) {
  long long a = 0;
  long long b = 0;
  // Four times in ten a four-digit number meets a three-digit one; otherwise a three-digit number
  // meets one of one to three digits.
  if (random.next() < 0.4) {
    a = randInt(random, 1000, 9999);
    b = randInt(random, 100, 999);
  } else {
    // The repeated 2 makes a two-digit partner twice as likely as either other width.
    static const std::vector<int> WIDTHS = {1, 2, 2, 3};
    a = randInt(random, 100, 999);
    switch (pick(random, WIDTHS)) {
      case 1:
        b = randInt(random, 1, 9);
        break;
      case 2:
        b = randInt(random, 10, 99);
        break;
      default:
        b = randInt(random, 100, 999);
        break;
    }
  }
  // Only the four-digit form can pass 9999, as two three-digit numbers reach 1998 at most. In that
  // case the first number is drawn again up to 9999 - b, which is at least 9000, so the range is
  // never empty.
  if (coin(random)) {
    // The sum stays within ten thousand.
    if (a + b > 9999) a = randInt(random, 1000, 9999 - b);
    return withNumberSlips({str(a) + " + " + str(b), str(a + b)}, additionSlips(a, b));
  }
  // The larger number goes first, so the difference is never negative.
  if (a < b) std::swap(a, b);
  return withNumberSlips({str(a) + " - " + str(b), str(a - b)}, subtractionSlips(a, b));
}

RawProblem g3Mul1Digit(Random& random) {
  // Repeated widths act as weights: two and three digits come twice as often as four.
  static const std::vector<int> WIDTHS = {2, 2, 3, 3, 4};
  long long a = 0;
  switch (pick(random, WIDTHS)) {
    case 2:
      a = randInt(random, 10, 99);
      break;
    case 3:
      a = randInt(random, 100, 999);
      break;
    default:
      // Four-digit factors stop at 2999, so the largest product is 2999 × 9 = 26991.
      a = randInt(random, 1000, 2999);
      break;
  }
  long long b = randInt(random, 2, 9);
  return withNumberSlips({str(a) + " × " + str(b), str(a * b)}, multiplicationSlips(a, b));
}

RawProblem g3Mul2by2(Random& random) {
  long long a = randInt(random, 11, 99);
  long long b = randInt(random, 11, 99);
  return withNumberSlips({str(a) + " × " + str(b), str(a * b)}, multiplicationSlips(a, b));
}

RawProblem g3Div1Digit(Random& random) {
  long long b = randInt(random, 2, 9);
  // Drawing the quotient first makes the division exact; the dividend b × q runs from 22 to 891.
  long long q = randInt(random, 11, 99);
  return withNumberSlips({str(b * q) + " ÷ " + str(b), str(q)}, quotientSlips(q, b));
}

RawProblem g3DivRemainder(Random& random) {
  long long b = randInt(random, 2, 9);
  long long q = randInt(random, 2, 12);
  // The remainder is at least 1 and smaller than the divisor, so the division never comes out even
  // and the quotient is the right one. With 5, 4 and 3 the question is 23 ÷ 5 and the answer "4 余
  // 3".
  long long r = randInt(random, 1, b - 1);
  return withMathSlips({str(b * q + r) + " ÷ " + str(b), remainderAnswer(q, r)},
                       remainderSlips(q, r, b));
}

namespace {

// Grade 3 does not reduce fractions yet: the answer keeps the denominator
// ("3/6"), a whole one is 1; the reduced form is accepted too.
RawProblem sameDenResult(std::string question, long long numerator, long long denominator) {
  // The unreduced text is the starting answer, and the branches below add a second spelling only
  // where one exists: 3/6 also accepts 1/2, 3/3 becomes 1 and also accepts 3/3, and 2/5 accepts
  // nothing more. Callers keep the numerator between 1 and the denominator, so no other whole
  // numbers or improper fractions arise.
  RawProblem problem{std::move(question), str(numerator) + "/" + str(denominator)};
  if (numerator == denominator) {
    problem.answer = "1";
    problem.accepted = {str(numerator) + "/" + str(denominator)};
  } else if (fracStr(numerator, denominator) != problem.answer) {
    problem.accepted = {fracStr(numerator, denominator)};
  }
  return problem;
}

}  // namespace

RawProblem g3SameDenFraction(Random& random) {
  long long d = randInt(random, 2, 9);
  // Writes the fraction exactly as given, where fracStr would reduce it; the question and the
  // wrong answers need the common denominator to stay visible.
  auto over = [](long long numerator, long long denominator) {
    return str(numerator) + "/" + str(denominator);
  };
  if (coin(random)) {
    long long m = randInt(random, 1, d - 1);
    // The sum never exceeds one whole. For 1/7 + 3/7 = 4/7 the wrong answers are 4/14, 3/7, 2/7
    // and 5/7; with equal numerators the difference would read 0/7, so an empty text takes its
    // place.
    long long n = randInt(random, 1, d - m);
    // Denominators added like numerators, or the wrong operation.
    return withMathSlips(
        sameDenResult("计算：" + over(m, d) + " + " + over(n, d) + formWording("fraction"), m + n,
                      d),
        {over(m + n, 2 * d), over(m * n, d), m == n ? std::string() : over(std::abs(m - n), d),
         over(m + n + 1, d)});
  }
  // The first fraction may be a whole one, such as 7/7, and the second is always smaller, so the
  // answer has a numerator of at least 1. For 6/7 - 1/7 = 5/7 the wrong answers are 7/7, 2/7, 5/14
  // and 6/7.
  long long m = randInt(random, 2, d);
  long long n = randInt(random, 1, m - 1);
  return withMathSlips(
      sameDenResult("计算：" + over(m, d) + " - " + over(n, d) + formWording("fraction"), m - n, d),
      {over(m + n, d), over(d - (m - n), d), over(m - n, 2 * d), over(m - n + 1, d)});
}

RawProblem g3PerimeterArea(Random& random) {
  enum class Form { squareC, rectC, squareA, rectA };
  static const std::vector<std::string> UNITS = {"厘米", "米"};
  static const std::vector<Form> FORMS = {Form::squareC, Form::rectC, Form::squareA, Form::rectA};
  // One unit serves the whole question. The area forms put 平方 before it in the answer and in the
  // wrong answers alike, so the unit does not give the right one away.
  const std::string unit = pick(random, UNITS);
  switch (pick(random, FORMS)) {
    case Form::squareC: {
      long long s = randInt(random, 3, 25);
      // The area for the perimeter, two or three sides only.
      return withMathSlips(
          {"正方形边长 " + str(s) + " " + unit + "，周长", str(4 * s) + " " + unit},
          withUnit(unit, {s * s, 2 * s, s + 4, 3 * s}));
    }
    case Form::rectC: {
      long long l = randInt(random, 4, 30);
      // The width stays below the length, so the figure is never a square and 长 is truly the
      // longer side. For 8 by 5 the perimeter is 26, against 40 for the area, 13 for half the way
      // round and 21 for three sides.
      long long w = randInt(random, 2, l - 1);
      return withMathSlips(
          {"长方形长 " + str(l) + " " + unit + "、宽 " + str(w) + " " + unit + "，周长",
           str(2 * (l + w)) + " " + unit},
          withUnit(unit, {l * w, l + w, 2 * l + w}));
    }
    case Form::squareA: {
      long long s = randInt(random, 2, 12);
      return withMathSlips(
          {"正方形边长 " + str(s) + " " + unit + "，面积", str(s * s) + " 平方" + unit},
          withUnit("平方" + unit, {4 * s, 2 * s, s * s * 2, s}));
    }
    case Form::rectA:
      break;
  }
  long long l = randInt(random, 3, 15);
  // For 6 by 4 the area is 24, and the wrong answers are the perimeter 20, half of it, 10, and the
  // doubled area 48.
  long long w = randInt(random, 2, l - 1);
  return withMathSlips(
      {"长方形长 " + str(l) + " " + unit + "、宽 " + str(w) + " " + unit + "，面积",
       str(l * w) + " 平方" + unit},
      withUnit("平方" + unit, {2 * (l + w), l + w, 2 * l * w}));
}

RawProblem g3Unit3(Random& random) {
  enum class Conversion { kmToMetre, kgToGram, yearToMonth, yuanToJiao };
  static const std::vector<Conversion> CONVERSIONS = {
      Conversion::kmToMetre, Conversion::kgToGram, Conversion::yearToMonth, Conversion::yuanToJiao};
  // All four conversions go from the larger unit to the smaller, so the answer is a plain product
  // and never a fraction.
  long long a = randInt(random, 1, 9);
  switch (pick(random, CONVERSIONS)) {
    case Conversion::kmToMetre:
      return withMathSlips({str(a) + " 千米 化成 米", str(1000 * a) + " 米"},
                           withUnit("米", {100 * a, 10000 * a, 10 * a}));
    case Conversion::kgToGram:
      return withMathSlips({str(a) + " 千克 化成 克", str(1000 * a) + " 克"},
                           withUnit("克", {100 * a, 10000 * a, 10 * a}));
    // The question names 月, but the answer and the wrong answers are counted in 个月. For 3 年 the
    // answer is 36, against 30, 1095 and 15.
    case Conversion::yearToMonth:
      // A year counted as ten months, as days, or twelve added.
      return withMathSlips({str(a) + " 年 化成 月", str(12 * a) + " 个月"},
                           withUnit("个月", {10 * a, 365 * a, a + 12}));
    case Conversion::yuanToJiao:
      break;
  }
  // A yuan taken as a hundred, as for fen, or not converted.
  return withMathSlips({str(a) + " 元 化成 角", str(10 * a) + " 角"},
                       withUnit("角", {100 * a, a, 1000 * a}));
}

RawProblem g3StepStory(Random& random) {
  enum class Form { findChange, speed, total };
  static const std::vector<Form> FORMS = {Form::findChange, Form::speed, Form::total};
  switch (pick(random, FORMS)) {
    case Form::findChange: {
      long long a = randInt(random, 2, 9);
      long long b = randInt(random, 2, 9);
      // The payment exceeds the cost by 1 to 10, so there is always change to give. With prices 3
      // and 4 and a payment of 20 the change is 8, against 13, 12, 17 and 32.
      long long pay = a * b + randInt(random, 1, 10);
      const Story& story = pick(random, changeStoryWordings());
      // Prices added instead of multiplied, the cost for the change, one
      // price only.
      return withMathSlips(
          {fillWording(story.wording, {a, b, pay}), inStoryUnit(story, str(pay - a * b))},
          inUnit(story, {pay - a - b, a * b, pay - a, pay + a * b}));
    }
    case Form::speed: {
      // The rate is drawn first and the given total built as a × k, so the rate found on the way
      // is whole. With 12 for 3, the amount for 5 is 20; the wrong answers are 60, 4, 17 and 14.
      long long k = randInt(random, 2, 5);
      long long a = randInt(random, 2, 4);
      // The asked amount of time differs from the given one, or the story states its answer.
      long long c = randInt(random, 2, 6);
      while (c == a) c = randInt(random, 2, 6);
      const Story& story = pick(random, rateStoryWordings());
      // The given amount times the new time, the rate alone, or amounts added.
      return withMathSlips(
          {fillWording(story.wording, {a, a * k, c}), inStoryUnit(story, str(k * c))},
          inUnit(story, {a * k * c, k, a * k + c, a * k + (c - a)}));
    }
    case Form::total:
      break;
  }
  // One set is a + b and the story asks for c of them. With 5, 2 and 3 the answer is 21, against
  // 11 without the brackets, 7 for one set, 17 and 15.
  long long a = randInt(random, 3, 12);
  long long b = randInt(random, 1, 8);
  long long c = randInt(random, 2, 5);
  const Story& story = pick(random, setPriceStoryWordings());
  // The brackets left out, one set only, or one price times the sets.
  return withMathSlips(
      {fillWording(story.wording, {a, b, c}), inStoryUnit(story, str((a + b) * c))},
      inUnit(story, {a + b * c, a + b, a * c + b, a * c}));
}

}  // namespace quillo::math
