// Grade 4: multiplication and division by two-digit numbers, decimal addition
// and subtraction, mixed operations, shortcuts, the decimal point, the angle
// sum of a triangle and rate stories.
#include <string>
#include <utility>
#include <vector>

#include "generators/math/answer_forms.h"
#include "generators/math/slips.h"
#include "generators/math/story_wordings.h"
#include "generators/math/upper_primary_answers.h"
#include "generators/math/upper_primary_generators.h"
#include "generators/math/upper_primary_stories.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

RawProblem g4Mul2Digit(Random& random) {
  long long a = randInt(random, 100, 999);
  long long b = randInt(random, 11, 99);
  return withNumberSlips({str(a) + " × " + str(b), str(a * b)}, multiplicationSlips(a, b));
}

RawProblem g4Div2Digit(Random& random) {
  long long b = randInt(random, 11, 99);
  // One below the largest quotient, so the dividend stays within four digits.
  long long q = randInt(random, 2, 9999 / b - 1);
  if (random.next() < 0.3) {
    long long r = randInt(random, 1, b - 1);
    return withMathSlips(
        withAnswerKind({str(b * q + r) + " ÷ " + str(b), remainderAnswer(q, r)}, REMAINDER_KIND),
        remainderSlips(q, r, b));
  }
  return withNumberSlips({str(b * q) + " ÷ " + str(b), str(q)}, quotientSlips(q, b));
}

RawProblem g4DecimalAddSub(Random& random) {
  long long scale = pick(random, {10LL, 100LL});
  long long a = randInt(random, 1, 999);
  long long b = randInt(random, 1, 999);
  auto decimals = [scale](const std::vector<long long>& values) {
    return slipTexts(values, [scale](long long value) { return decStr(value, scale); });
  };
  if (coin(random)) {
    // A carry missed, or the point put one place off in the sum.
    return withMathSlips({decStr(a, scale) + " + " + decStr(b, scale), decStr(a + b, scale)},
                         {decimals({sumWithoutCarry(a, b)}).front(), decStr(a + b, scale * 10),
                          decStr(a + b, scale / 10), decimals({a + b + 10}).front()});
  }
  // The minuend must be the larger, so the difference is positive.
  while (a <= b) {
    a = randInt(random, 1, 999);
    b = randInt(random, 1, 999);
  }
  std::vector<std::string> slips = decimals(subtractionSlips(a, b));
  slips.insert(slips.begin() + 1, decStr(a - b, scale * 10));
  return withMathSlips({decStr(a, scale) + " - " + decStr(b, scale), decStr(a - b, scale)},
                       std::move(slips));
}

RawProblem g4MixedOps(Random& random) {
  enum class Form { addMul, mulSub, parenAdd, subDiv, mulParen };
  static const std::vector<Form> FORMS = {Form::addMul, Form::mulSub, Form::parenAdd, Form::subDiv,
                                          Form::mulParen};
  switch (pick(random, FORMS)) {
    case Form::addMul: {
      long long a = randInt(random, 1, 50);
      long long b = randInt(random, 2, 9);
      long long c = randInt(random, 2, 9);
      // Worked from left to right, or everything added.
      return withNumberSlips({str(a) + " + " + str(b) + " × " + str(c), str(a + b * c)},
                             {(a + b) * c, a + b + c, a * b + c, a + b * c + 10});
    }
    case Form::mulSub: {
      long long a = randInt(random, 2, 9);
      long long b = randInt(random, 2, 9);
      long long c = randInt(random, 1, a * b);
      return withNumberSlips(
          {str(a) + " × " + str(b) + " - " + str(c), str(a * b - c)},
          {a * (b - c), a * b + c, differenceSmallerFromLarger(a * b, c), a * b, a * b - c + 10});
    }
    case Form::parenAdd: {
      long long a = randInt(random, 1, 20);
      long long b = randInt(random, 1, 20);
      long long c = randInt(random, 2, 9);
      return withNumberSlips({"(" + str(a) + " + " + str(b) + ") × " + str(c), str((a + b) * c)},
                             {a + b * c, a * c + b, a + b + c, (a + b) * c + 10});
    }
    case Form::subDiv: {
      long long c = randInt(random, 2, 9);
      long long k = randInt(random, 1, 55 / c);
      long long a = randInt(random, k * c + 1, 60);
      long long left = a - k * c;
      std::vector<long long> slips;
      if (left % c == 0) slips.push_back(left / c);
      for (long long slip : {a - k * c, a + k, a - k + 10, a - c}) slips.push_back(slip);
      return withNumberSlips({str(a) + " - " + str(k * c) + " ÷ " + str(c), str(a - k)}, slips);
    }
    case Form::mulParen:
      break;
  }
  long long b = randInt(random, 3, 12);
  long long c = randInt(random, 1, b - 1);
  long long a = randInt(random, 2, 9);
  return withNumberSlips({str(a) + " × (" + str(b) + " - " + str(c) + ")", str(a * (b - c))},
                         {a * b - c, a * (b + c), a * b + c, a * c});
}

RawProblem g4SimplifyCalc(Random& random) {
  // Factor pairs whose product is a round number.
  static const std::vector<std::pair<long long, long long>> ROUND_PAIRS = {
      {2, 50}, {4, 25}, {5, 20}, {2, 5}, {8, 125}};
  if (coin(random)) {
    auto [k1, k2] = pick(random, ROUND_PAIRS);
    long long a = randInt(random, 13, 99);
    long long product = a * k1 * k2;
    // The round factor added instead of multiplied, or a zero too many or few.
    std::vector<long long> slips = {a * (k1 + k2), product * 10};
    if (product % 10 == 0) slips.push_back(product / 10);
    slips.push_back(a * k1 + k2);
    return withNumberSlips({str(a) + " × " + str(k1) + " × " + str(k2), str(product)}, slips);
  }
  long long b = randInt(random, 13, 87);
  long long c = 100 - b;
  long long a = randInt(random, 11, 899);
  long long sum = a + b + c;
  // The hundred that b + c makes, dropped, counted as ten, or counted twice.
  return withNumberSlips({str(a) + " + " + str(b) + " + " + str(c), str(sum)},
                         {sum - 100, sum - 90, sum + 100, a + b - c});
}

RawProblem g4DecimalShift(Random& random) {
  long long n = randInt(random, 105, 9995);
  bool right = coin(random);
  long long places = randInt(random, 1, 2);
  long long factor = places == 1 ? 10 : 100;
  std::string question = decStr(n, 100) + " 的小数点向" + (right ? "右" : "左") + "移动" +
                         (places == 1 ? "一" : "两") + "位";
  // Moving left widens the scale, so no digit is lost.
  auto moved = [n](bool toRight, long long by) {
    return toRight ? decStr(n * by, 100) : decStr(n, 100 * by);
  };
  long long other = places == 1 ? 100 : 10;
  // The wrong way, the wrong number of places, or both.
  return withMathSlips({question, moved(right, factor)},
                       {moved(!right, factor), moved(right, other), moved(!right, other)});
}

RawProblem g4TriangleAngle(Random& random) {
  long long a = randInt(random, 20, 80);
  long long b = randInt(random, 20, 160 - a);
  // The angle sum taken as 360°, the two added, or one of them left out.
  return withMathSlips(
      angleProblem("三角形中两个内角分别是 " + str(a) + "° 和 " + str(b) + "°，第三个内角",
                   180 - a - b),
      slipTexts({360 - a - b, a + b, 180 - a, 90 - a - b},
                [](long long degrees) { return str(degrees) + "°"; }));
}

RawProblem g4RouteWork(Random& random) {
  enum class Form { distance, speedTime, unitPrice };
  static const std::vector<Form> FORMS = {Form::distance, Form::speedTime, Form::unitPrice};
  switch (pick(random, FORMS)) {
    case Form::distance: {
      long long v = pick(random, {50LL, 60LL, 70LL, 80LL, 90LL});
      long long t = randInt(random, 2, 12);
      const Story& story = pick(random, upperPrimaryStories("distance"));
      return withMathSlips({fillWording(story.wording, {v, t}), inStoryUnit(story, str(v * t))},
                           inUnit(story, {v + t, v * t * 10, v * (t + 1), v * t / 10}));
    }
    case Form::speedTime: {
      long long v = pick(random, {50LL, 60LL, 80LL, 100LL, 120LL});
      long long t = randInt(random, 2, 10);
      const Story& story = pick(random, upperPrimaryStories("speedTime"));
      // Subtracted or multiplied instead of divided, or a zero too many.
      return withMathSlips({fillWording(story.wording, {v * t, v}), inStoryUnit(story, str(t))},
                           inUnit(story, {v * t - v, 10 * t, v * t * v, t + 1}));
    }
    case Form::unitPrice:
      break;
  }
  long long n = pick(random, {3LL, 4LL, 5LL});
  long long price = randInt(random, 1, 5);
  long long c = randInt(random, 2, 9);
  // Asking the price of the count already given would state the answer.
  while (c == n) c = randInt(random, 2, 9);
  const Story& story = pick(random, upperPrimaryStories("unitPrice"));
  // The total times the new count, the unit price alone, or the total plus.
  return withMathSlips(
      {fillWording(story.wording, {n, n * price, c}), inStoryUnit(story, str(price * c))},
      inUnit(story, {n * price * c, price, n * price + c, n * price + (c - n)}));
}

}  // namespace quillo::math
