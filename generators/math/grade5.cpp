// Grade 5: decimal multiplication and division, simple equations, polygon
// areas, factors and multiples, fractions and decimals, fraction stories.
#include <string>
#include <utility>
#include <vector>

#include "generators/math/answer_forms.h"
#include "generators/math/story_wordings.h"
#include "generators/math/upper_primary_answers.h"
#include "generators/math/upper_primary_generators.h"
#include "generators/math/upper_primary_stories.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

namespace {

// A count of tenths as a decimal.
std::string tenths(long long count) {
  return decStr(count, 10);
}

// The coefficient of x as a textbook writes it: "x" for 1, "3x" for 3.
std::string xTerm(long long coefficient) {
  return coefficient == 1 ? "x" : str(coefficient) + "x";
}

}  // namespace

RawProblem g5DecimalMul(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 11, 99);
    long long b = randInt(random, 2, 9);
    return {tenths(a) + " × " + str(b), tenths(a * b)};
  }
  long long a = randInt(random, 11, 99);
  long long b = randInt(random, 11, 99);
  return {tenths(a) + " × " + tenths(b), decStr(a * b, 100)};
}

RawProblem g5DecimalDiv(Random& random) {
  long long b = randInt(random, 2, 9);
  long long r = randInt(random, 11, 99);
  // A whole quotient would not practise the decimal point.
  if (r % 10 == 0) ++r;
  return {tenths(b * r) + " ÷ " + str(b), tenths(r)};
}

RawProblem g5DecimalMixed(Random& random) {
  enum class Form { addMul, mulSub, paren, subMul };
  static const std::vector<Form> FORMS = {Form::addMul, Form::mulSub, Form::paren, Form::subMul};
  Form form = pick(random, FORMS);
  long long a = randInt(random, 11, 99);
  switch (form) {
    case Form::addMul: {
      long long b = randInt(random, 11, 99);
      long long c = randInt(random, 2, 9);
      return {tenths(a) + " + " + tenths(b) + " × " + str(c), tenths(a + b * c)};
    }
    case Form::mulSub: {
      long long c = randInt(random, 2, 9);
      long long b = randInt(random, 1, a * c);
      return {tenths(a) + " × " + str(c) + " - " + tenths(b), tenths(a * c - b)};
    }
    case Form::paren: {
      long long b = randInt(random, 11, 99);
      long long c = randInt(random, 2, 9);
      return {"(" + tenths(a) + " + " + tenths(b) + ") × " + str(c), tenths((a + b) * c)};
    }
    case Form::subMul:
      break;
  }
  long long c = randInt(random, 2, 9);
  long long b = randInt(random, 1, a / c);
  return {tenths(a) + " - " + tenths(b) + " × " + str(c), tenths(a - b * c)};
}

RawProblem g5Equation(Random& random) {
  enum class Form { add, sub, revSub, mul, div };
  static const std::vector<Form> FORMS = {Form::add, Form::sub, Form::revSub, Form::mul, Form::div};
  switch (pick(random, FORMS)) {
    case Form::add: {
      long long x = randInt(random, 1, 50);
      long long a = randInt(random, 1, 20);
      return equationProblem("x + " + str(a) + " = " + str(x + a), x);
    }
    case Form::sub: {
      long long x = randInt(random, 21, 60);
      long long a = randInt(random, 1, 20);
      return equationProblem("x - " + str(a) + " = " + str(x - a), x);
    }
    case Form::revSub: {
      long long a = randInt(random, 5, 30);
      long long x = randInt(random, 1, a - 1);
      return equationProblem(str(a) + " - x = " + str(a - x), x);
    }
    case Form::mul: {
      long long a = randInt(random, 2, 9);
      long long x = randInt(random, 2, 12);
      return equationProblem(str(a) + "x = " + str(a * x), x);
    }
    case Form::div:
      break;
  }
  long long a = randInt(random, 2, 9);
  long long b = randInt(random, 1, 15);
  return equationProblem("x ÷ " + str(a) + " = " + str(b), a * b);
}

RawProblem g5Equation2(Random& random) {
  long long a = randInt(random, 2, 8);
  long long b = randInt(random, 1, 8);
  long long x = randInt(random, 2, 20);
  return equationProblem(xTerm(a) + " + " + xTerm(b) + " = " + str((a + b) * x), x);
}

RawProblem g5PolygonArea(Random& random) {
  enum class Form { para, tri, trap };
  static const std::vector<std::string> UNITS = {"厘米", "米"};
  static const std::vector<Form> FORMS = {Form::para, Form::tri, Form::trap};
  const std::string unit = pick(random, UNITS);
  auto length = [&unit](long long value) { return str(value) + " " + unit; };
  auto area = [&unit](long long value) { return str(value) + " 平方" + unit; };
  switch (pick(random, FORMS)) {
    case Form::para: {
      long long base = randInt(random, 3, 20);
      long long h = randInt(random, 2, 15);
      return {"平行四边形底 " + length(base) + "、高 " + length(h) + "，面积", area(base * h)};
    }
    case Form::tri: {
      long long base = randInt(random, 2, 16);
      long long h = randInt(random, 2, 14);
      // An even product keeps the area whole.
      if (base * h % 2 != 0) ++base;
      return {"三角形底 " + length(base) + "、高 " + length(h) + "，面积", area(base * h / 2)};
    }
    case Form::trap:
      break;
  }
  long long a = randInt(random, 2, 14);
  long long b = randInt(random, a + 1, 20);
  long long h = randInt(random, 2, 12);
  if ((a + b) % 2 != 0 && h % 2 != 0) ++h;
  return {"梯形上底 " + length(a) + "、下底 " + length(b) + "、高 " + length(h) + "，面积",
          area((a + b) * h / 2)};
}

RawProblem g5GcdLcm(Random& random) {
  long long k = randInt(random, 2, 9);
  long long m = randInt(random, 1, 9);
  long long n = randInt(random, 1, 9);
  while (n == m) n = randInt(random, 1, 9);
  long long a = k * m;
  long long b = k * n;
  if (coin(random)) return {str(a) + " 和 " + str(b) + " 的最大公因数", str(gcd(a, b))};
  return {str(a) + " 和 " + str(b) + " 的最小公倍数", str(lcm(a, b))};
}

RawProblem g5SimplifyFrac(Random& random) {
  long long d = randInt(random, 2, 12);
  long long n = randInt(random, 1, d - 1);
  long long k = randInt(random, 2, 6);
  return {str(n * k) + "/" + str(d * k) + " 化成最简分数", fracStr(n, d)};
}

RawProblem g5FracDecimal(Random& random) {
  // Fractions whose decimals end within three places.
  static const std::vector<std::pair<long long, long long>> TERMINATING = {
      {1, 2}, {3, 4}, {1, 5}, {2, 5},  {3, 5},  {4, 5},
      {1, 8}, {3, 8}, {7, 8}, {1, 20}, {7, 20}, {9, 20}};
  if (coin(random)) {
    auto [num, den] = pick(random, TERMINATING);
    return {str(num) + "/" + str(den) + " 化成小数", decStr(num * 1000 / den, 1000)};
  }
  long long den = pick(random, {2LL, 4LL, 5LL, 10LL, 20LL, 25LL, 50LL});
  long long num = randInt(random, 1, den - 1);
  return withAnswerKind({decStr(num * 100 / den, 100) + " 化成最简分数", fracStr(num, den)},
                        "number:fraction");
}

RawProblem g5FracStory(Random& random) {
  enum class Form { used, read, eq };
  static const std::vector<Form> FORMS = {Form::used, Form::read, Form::eq};
  switch (pick(random, FORMS)) {
    case Form::used: {
      long long d = pick(random, {2LL, 3LL, 4LL, 5LL});
      long long k = randInt(random, 1, 6);
      long long c = randInt(random, 1, d - 1);
      // A story names its fraction in lowest terms ("1/2", not "2/4").
      while (gcd(c, d) != 1) c = randInt(random, 1, d - 1);
      long long a = d * k;
      const Story& story = pick(random, upperPrimaryStories("used"));
      return {fillWording(story.wording, {a, c, d}), inStoryUnit(story, str(a - a * c / d))};
    }
    case Form::read: {
      static const std::vector<std::pair<long long, long long>> PARTS = {{2, 4}, {3, 6}, {2, 5},
                                                                         {3, 5}, {4, 8}, {2, 3}};
      auto [n, m] = pick(random, PARTS);
      long long k = randInt(random, 1, 4);
      long long p = n * m * k;
      const Story& story = pick(random, upperPrimaryStories("read"));
      return {fillWording(story.wording, {p, n, m}), inStoryUnit(story, str(p / n + p / m))};
    }
    case Form::eq:
      break;
  }
  long long b = randInt(random, 3, 12);
  long long extra = randInt(random, 1, 2 * b - 1);
  long long x = 2 * b - extra;
  const Story& story = pick(random, upperPrimaryStories("twiceLess"));
  return {fillWording(story.wording, {x, extra}), inStoryUnit(story, str(b))};
}

}  // namespace quillo::math
