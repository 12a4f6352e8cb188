// Grade 5: decimal multiplication and division, simple equations, polygon
// areas, factors and multiples, fractions and decimals, fraction stories.
#include <algorithm>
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

namespace {

// A count of tenths as a decimal.
std::string tenths(long long count) {
  return decStr(count, 10);
}

// The coefficient of x as a textbook writes it: "x" for 1, "3x" for 3.
std::string xTerm(long long coefficient) {
  return coefficient == 1 ? "x" : str(coefficient) + "x";
}

// Counts of tenths (or of 1/scale) as decimals.
std::vector<std::string> decimals(const std::vector<long long>& counts, long long scale = 10) {
  return slipTexts(counts, [scale](long long count) { return decStr(count, scale); });
}

// "x = 7" for each whole root, the negative ones left out.
std::vector<std::string> roots(const std::vector<long long>& values) {
  return slipTexts(values, [](long long root) { return "x = " + str(root); });
}

// The value of x with the equation and its wrong roots.
RawProblem equationWithSlips(std::string equation, long long root,
                             const std::vector<long long>& slips) {
  return withMathSlips(equationProblem(std::move(equation), root), roots(slips));
}

}  // namespace

RawProblem g5DecimalMul(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 11, 99);
    long long b = randInt(random, 2, 9);
    // The point placed a place off, left out, or a carry missed.
    // or only the whole part multiplied.
    return withMathSlips({tenths(a) + " × " + str(b), tenths(a * b)},
                         {decStr(a * b, 100), str(a * b), tenths(productWithoutCarry(a, b)),
                          tenths(a / 10 * 10 * b + a % 10)});
  }
  long long a = randInt(random, 11, 99);
  long long b = randInt(random, 11, 99);
  return withMathSlips({tenths(a) + " × " + tenths(b), decStr(a * b, 100)},
                       {tenths(a * b), decStr(a * b, 1000), decStr(productUnshifted(a, b), 100),
                        decStr(productWithoutCarry(a, b), 100)});
}

RawProblem g5DecimalDiv(Random& random) {
  long long b = randInt(random, 2, 9);
  long long r = randInt(random, 11, 99);
  // A whole quotient would not practise the decimal point.
  if (r % 10 == 0) ++r;
  // The point placed a place off or left out, or a zero of the quotient lost.
  std::vector<std::string> slips = {decStr(r, 100), str(r)};
  for (long long q : quotientSlips(r, b)) slips.push_back(tenths(q));
  return withMathSlips({tenths(b * r) + " ÷ " + str(b), tenths(r)}, std::move(slips));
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
      return withMathSlips({tenths(a) + " + " + tenths(b) + " × " + str(c), tenths(a + b * c)},
                           decimals({(a + b) * c, a + b + 10 * c, a * c + b}));
    }
    case Form::mulSub: {
      long long c = randInt(random, 2, 9);
      long long b = randInt(random, 1, a * c);
      std::vector<long long> slips;
      if (c > b / 10 && b % 10 == 0) slips.push_back(a * (c - b / 10));
      for (long long slip : {a * c + b, differenceSmallerFromLarger(a * c, b), a * c - b + 10})
        slips.push_back(slip);
      std::vector<std::string> texts = decimals(slips);
      texts.insert(texts.begin() + 1, decStr(a * c - b, 100));
      return withMathSlips({tenths(a) + " × " + str(c) + " - " + tenths(b), tenths(a * c - b)},
                           std::move(texts));
    }
    case Form::paren: {
      long long b = randInt(random, 11, 99);
      long long c = randInt(random, 2, 9);
      return withMathSlips(
          {"(" + tenths(a) + " + " + tenths(b) + ") × " + str(c), tenths((a + b) * c)},
          decimals({a + b * c, a * c + b, (a + b) * c * 10}));
    }
    case Form::subMul:
      break;
  }
  long long c = randInt(random, 2, 9);
  long long b = randInt(random, 1, a / c);
  std::vector<long long> slips;
  if (a > b) slips.push_back((a - b) * c);
  for (long long slip : {a + b * c, differenceSmallerFromLarger(a, b * c), a - b * c + 10})
    slips.push_back(slip);
  return withMathSlips({tenths(a) + " - " + tenths(b) + " × " + str(c), tenths(a - b * c)},
                       decimals(slips));
}

RawProblem g5Equation(Random& random) {
  enum class Form { add, sub, revSub, mul, div };
  static const std::vector<Form> FORMS = {Form::add, Form::sub, Form::revSub, Form::mul, Form::div};
  switch (pick(random, FORMS)) {
    case Form::add: {
      long long x = randInt(random, 1, 50);
      long long a = randInt(random, 1, 20);
      // The term moved without changing its sign, or the sum copied.
      return equationWithSlips("x + " + str(a) + " = " + str(x + a), x,
                               {x + 2 * a, x + a, a, x + a - 10});
    }
    case Form::sub: {
      long long x = randInt(random, 21, 60);
      long long a = randInt(random, 1, 20);
      return equationWithSlips("x - " + str(a) + " = " + str(x - a), x,
                               {x - 2 * a, x - a, a, x + 10});
    }
    case Form::revSub: {
      long long a = randInt(random, 5, 30);
      long long x = randInt(random, 1, a - 1);
      return equationWithSlips(str(a) + " - x = " + str(a - x), x, {2 * a - x, a - x, a, a + 1});
    }
    case Form::mul: {
      long long a = randInt(random, 2, 9);
      long long x = randInt(random, 2, 12);
      // Subtracted or multiplied by the coefficient instead of divided.
      return equationWithSlips(str(a) + "x = " + str(a * x), x,
                               {a * x - a, a * a * x, a * x, x + a});
    }
    case Form::div:
      break;
  }
  long long a = randInt(random, 2, 9);
  long long b = randInt(random, 1, 15);
  std::vector<long long> slips;
  if (b % a == 0) slips.push_back(b / a);
  for (long long slip : {a + b, b, b - a, a * b * 10}) slips.push_back(slip);
  return equationWithSlips("x ÷ " + str(a) + " = " + str(b), a * b, slips);
}

RawProblem g5Equation2(Random& random) {
  long long a = randInt(random, 2, 8);
  long long b = randInt(random, 1, 8);
  long long x = randInt(random, 2, 20);
  long long sum = (a + b) * x;
  // Coefficients multiplied or subtracted instead of added, one term left
  // out, x + x taken as 2x, subtracted instead of divided, or the sum copied.
  std::vector<long long> slips;
  for (long long wrong : {a * b, a, b, std::llabs(a - b), 2LL}) {
    if (wrong > 0 && sum % wrong == 0) slips.push_back(sum / wrong);
  }
  for (long long slip : {sum - a - b, sum}) slips.push_back(slip);
  return equationWithSlips(xTerm(a) + " + " + xTerm(b) + " = " + str(sum), x, slips);
}

RawProblem g5PolygonArea(Random& random) {
  enum class Form { para, tri, trap };
  static const std::vector<std::string> UNITS = {"厘米", "米"};
  static const std::vector<Form> FORMS = {Form::para, Form::tri, Form::trap};
  const std::string unit = pick(random, UNITS);
  auto length = [&unit](long long value) { return str(value) + " " + unit; };
  auto area = [&unit](long long value) { return str(value) + " 平方" + unit; };
  auto areas = [&unit](const std::vector<long long>& values) {
    return withUnit("平方" + unit, values);
  };
  switch (pick(random, FORMS)) {
    case Form::para: {
      long long base = randInt(random, 3, 20);
      long long h = randInt(random, 2, 15);
      // Halved as for a triangle, the perimeter-like sum, or the sides added.
      std::vector<long long> slips;
      if (base * h % 2 == 0) slips.push_back(base * h / 2);
      for (long long slip : {base + h, 2 * (base + h), base * h * 2}) slips.push_back(slip);
      return withMathSlips(
          {"平行四边形底 " + length(base) + "、高 " + length(h) + "，面积", area(base * h)},
          areas(slips));
    }
    case Form::tri: {
      long long base = randInt(random, 2, 16);
      long long h = randInt(random, 2, 14);
      // An even product keeps the area whole.
      if (base * h % 2 != 0) ++base;
      // The half forgotten, or the sides added.
      return withMathSlips(
          {"三角形底 " + length(base) + "、高 " + length(h) + "，面积", area(base * h / 2)},
          areas({base * h, base + h, base * h * 2}));
    }
    case Form::trap:
      break;
  }
  long long a = randInt(random, 2, 14);
  long long b = randInt(random, a + 1, 20);
  long long h = randInt(random, 2, 12);
  if ((a + b) % 2 != 0 && h % 2 != 0) ++h;
  // The half forgotten, the upper base left out, or all three added.
  std::vector<long long> slips = {(a + b) * h, b * h};
  if (b * h % 2 == 0) slips.push_back(a + b * h / 2);
  slips.push_back(a + b + h);
  return withMathSlips(
      {"梯形上底 " + length(a) + "、下底 " + length(b) + "、高 " + length(h) + "，面积",
       area((a + b) * h / 2)},
      areas(slips));
}

RawProblem g5GcdLcm(Random& random) {
  long long k = randInt(random, 2, 9);
  long long m = randInt(random, 1, 9);
  long long n = randInt(random, 1, 9);
  while (n == m) n = randInt(random, 1, 9);
  long long a = k * m;
  long long b = k * n;
  long long common = gcd(a, b);
  if (coin(random)) {
    // The multiple for the factor, a common factor short of the greatest, or
    // the smaller number.
    std::vector<long long> slips = {lcm(a, b)};
    for (long long f = common - 1; f >= 1; --f) {
      if (common % f == 0) {
        slips.push_back(f);
        break;
      }
    }
    slips.push_back(std::min(a, b));
    slips.push_back(a * b);
    return withNumberSlips({str(a) + " 和 " + str(b) + " 的最大公因数", str(common)}, slips);
  }
  // The product of the two, the factor for the multiple, or the larger number.
  return withNumberSlips({str(a) + " 和 " + str(b) + " 的最小公倍数", str(lcm(a, b))},
                         {a * b, common, std::max(a, b), lcm(a, b) * 2});
}

RawProblem g5SimplifyFrac(Random& random) {
  long long d = randInt(random, 2, 12);
  long long n = randInt(random, 1, d - 1);
  long long k = randInt(random, 2, 6);
  long long top = n * k;
  long long bottom = d * k;
  long long common = gcd(top, bottom);
  auto over = [](long long numerator, long long denominator) {
    return str(numerator) + "/" + str(denominator);
  };
  // Reduced by a smaller common factor only, or one term divided alone.
  std::vector<std::string> slips;
  for (long long f = 2; f < common; ++f) {
    if (common % f == 0) {
      slips.push_back(over(top / f, bottom / f));
      break;
    }
  }
  slips.push_back(over(top / common, bottom));
  slips.push_back(over(top, bottom / common));
  slips.push_back(over(bottom / common, top / common));
  return withMathSlips({over(top, bottom) + " 化成最简分数", fracStr(n, d)}, std::move(slips));
}

RawProblem g5FracDecimal(Random& random) {
  // Fractions whose decimals end within three places.
  static const std::vector<std::pair<long long, long long>> TERMINATING = {
      {1, 2}, {3, 4}, {1, 5}, {2, 5},  {3, 5},  {4, 5},
      {1, 8}, {3, 8}, {7, 8}, {1, 20}, {7, 20}, {9, 20}};
  if (coin(random)) {
    auto [num, den] = pick(random, TERMINATING);
    long long thousandths = num * 1000 / den;
    // The two terms written round a point (3/4 → 3.4), or the point a place off.
    return withMathSlips({str(num) + "/" + str(den) + " 化成小数", decStr(thousandths, 1000)},
                         {str(num) + "." + str(den), decStr(thousandths, 10000),
                          str(den) + "." + str(num), decStr(thousandths, 100)});
  }
  long long den = pick(random, {2LL, 4LL, 5LL, 10LL, 20LL, 25LL, 50LL});
  long long num = randInt(random, 1, den - 1);
  long long hundredths = num * 100 / den;
  // The digits over the wrong power of ten, or the fraction upside down.
  return withMathSlips(
      withAnswerKind({decStr(hundredths, 100) + " 化成最简分数", fracStr(num, den)},
                     "number:fraction"),
      {fracStr(hundredths, 10), fracStr(hundredths, 1000), fracStr(den, num)});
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
      // What was used for what is left, the numerator taken away, one part
      // only, or the division by the denominator left out.
      return withMathSlips(
          {fillWording(story.wording, {a, c, d}), inStoryUnit(story, str(a - a * c / d))},
          inUnit(story, {a * c / d, a - c, a / d, a * (d - c), a * c, a * d}));
    }
    case Form::read: {
      static const std::vector<std::pair<long long, long long>> PARTS = {{2, 4}, {3, 6}, {2, 5},
                                                                         {3, 5}, {4, 8}, {2, 3}};
      auto [n, m] = pick(random, PARTS);
      long long k = randInt(random, 1, 4);
      long long p = n * m * k;
      const Story& story = pick(random, upperPrimaryStories("read"));
      // Denominators added (1/2 + 1/3 as 1/5), one part only, or what is left.
      std::vector<long long> slips;
      if (p % (n + m) == 0) slips.push_back(p / (n + m));
      for (long long slip : {p / n, p - p / n - p / m, p / m}) slips.push_back(slip);
      return withMathSlips(
          {fillWording(story.wording, {p, n, m}), inStoryUnit(story, str(p / n + p / m))},
          inUnit(story, slips));
    }
    case Form::eq:
      break;
  }
  long long b = randInt(random, 3, 12);
  long long extra = randInt(random, 1, 2 * b - 1);
  long long x = 2 * b - extra;
  const Story& story = pick(random, upperPrimaryStories("twiceLess"));
  // The difference subtracted instead of added back, the halving forgotten,
  // or the twice read the other way.
  std::vector<long long> slips;
  if ((x - extra) % 2 == 0 && x > extra) slips.push_back((x - extra) / 2);
  slips.push_back(x + extra);
  if (x % 2 == 0) slips.push_back(x / 2 + extra);
  slips.push_back(2 * x + extra);
  slips.push_back(2 * (x + extra));
  return withMathSlips({fillWording(story.wording, {x, extra}), inStoryUnit(story, str(b))},
                       inUnit(story, slips));
}

}  // namespace quillo::math
