// Grade 6: fraction multiplication, division, addition and subtraction,
// percentages, ratios, the circle and percentage stories.
#include <algorithm>
#include <cstdlib>
#include <string>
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

std::string fraction(long long numerator, long long denominator) {
  return str(numerator) + "/" + str(denominator);
}

// Two different coprime terms from [1, 9] or [1, 12], drawn again until they are.
std::pair<long long, long long> coprimeTerms(Random& random, long long most) {
  long long m = randInt(random, 1, most);
  long long n = randInt(random, 1, most);
  while (m == n || gcd(m, n) != 1) {
    m = randInt(random, 1, most);
    n = randInt(random, 1, most);
  }
  return {m, n};
}

// Two proper fractions a/b and c/d with denominators from 2 to 9.
struct ProperPair {
  long long a, b, c, d;
};

ProperPair properPair(Random& random) {
  long long b = randInt(random, 2, 9);
  long long a = randInt(random, 1, b - 1);
  long long d = randInt(random, 2, 9);
  long long c = randInt(random, 1, d - 1);
  return {a, b, c, d};
}

}  // namespace

RawProblem g6FractionMul(Random& random) {
  auto [a, b, c, d] = properPair(random);
  // Multiplied crosswise as in division, the denominator kept as in addition,
  // or numerators and denominators added.
  return withMathSlips(
      fractionValueProblem("计算：" + fraction(a, b) + " × " + fraction(c, d), a * c, b * d),
      {fracStr(a * d, b * c), fracStr(a * c, b), fracStr(a + c, b + d), fracStr(a * c, b + d)});
}

RawProblem g6FractionDiv(Random& random) {
  auto [a, b, c, d] = properPair(random);
  // The divisor not inverted, the dividend inverted instead, or that product
  // turned over.
  return withMathSlips(
      fractionValueProblem("计算：" + fraction(a, b) + " ÷ " + fraction(c, d), a * d, b * c),
      {fracStr(a * c, b * d), fracStr(b * c, a * d), fracStr(b * d, a * c)});
}

RawProblem g6FractionAddSub(Random& random) {
  constexpr int EXTRA_DRAWS = 10;
  while (true) {
    long long d1 = randInt(random, 2, 12);
    long long d2 = randInt(random, 2, 12);
    // Keep the common denominator small enough to work by hand.
    for (int i = 0; i < EXTRA_DRAWS && lcm(d1, d2) > 40; ++i) {
      d1 = randInt(random, 2, 12);
      d2 = randInt(random, 2, 12);
    }
    if (lcm(d1, d2) > 40) {
      d1 = 2;
      d2 = 3;
    }
    long long common = lcm(d1, d2);
    long long n1 = randInt(random, 1, d1 - 1);
    if (coin(random)) {
      long long n2 = randInt(random, 1, d2 - 1);
      // Numerators and denominators added, or the numerators not scaled to
      // the common denominator.
      return withMathSlips(
          fractionValueProblem("计算：" + fraction(n1, d1) + " + " + fraction(n2, d2),
                               n1 * common / d1 + n2 * common / d2, common),
          {fracStr(n1 + n2, d1 + d2), fracStr(n1 + n2, common), fracStr(n1 * n2, d1 * d2),
           fracStr(n1 + n2, d1 * d2)});
    }
    long long first = n1 * common / d1;
    long long n2 = randInt(random, 1, d2 - 1);
    // The difference must be positive; a first fraction too small starts over.
    for (int i = 0; i < EXTRA_DRAWS && first <= n2 * common / d2; ++i) {
      n2 = randInt(random, 1, d2 - 1);
    }
    long long second = n2 * common / d2;
    if (first <= second) continue;
    std::vector<std::string> slips;
    if (n1 != n2 && d1 != d2) slips.push_back(fracStr(std::abs(n1 - n2), std::abs(d1 - d2)));
    if (n1 != n2) slips.push_back(fracStr(std::abs(n1 - n2), common));
    slips.push_back(fracStr(first + second, common));
    slips.push_back(fracStr(first - second, d1 * d2));
    // One numerator scaled to the common denominator, the other not.
    if (first > n2) slips.push_back(fracStr(first - n2, common));
    if (n1 > second) slips.push_back(fracStr(n1 - second, common));
    return withMathSlips(
        fractionValueProblem("计算：" + fraction(n1, d1) + " - " + fraction(n2, d2), first - second,
                             common),
        std::move(slips));
  }
}

RawProblem g6FractionOf(Random& random) {
  long long d = randInt(random, 2, 9);
  long long c = randInt(random, 1, d - 1);
  while (gcd(c, d) != 1) c = randInt(random, 1, d - 1);
  long long k = randInt(random, 1, 12);
  // Divided without multiplying back, divided by the fraction, multiplied
  // without dividing, the rest of the whole, or the numerator taken away.
  std::vector<long long> slips = {k, d * k * c, d * k - c * k, d * k - c, d * k + c * k};
  if (d * k % c == 0) slips.insert(slips.begin() + 1, d * k / c * d);
  return withNumberSlips({"求 " + str(d * k) + " 的 " + fraction(c, d), str(c * k)}, slips);
}

RawProblem g6Percent(Random& random) {
  enum class Form { mul, dec2pct, pct2dec, pct2frac };
  static const std::vector<Form> FORMS = {Form::mul, Form::dec2pct, Form::pct2dec, Form::pct2frac};
  switch (pick(random, FORMS)) {
    case Form::mul: {
      long long p = pick(random, NICE_PERCENTS);
      long long a = randInt(random, 4, 100);
      // The per cent sign read as a point one or three places along.
      return withMathSlips({str(a) + " × " + str(p) + "%", decStr(a * p, 100)},
                           {decStr(a * p, 10), decStr(a * p, 1000), str(a * p), str(a + p)});
    }
    case Form::dec2pct: {
      long long p = randInt(random, 5, 95);
      return withMathSlips(
          withAnswerKind({decStr(p, 100) + " 化成百分数", str(p) + "%"}, "percent"),
          {decStr(p, 10) + "%", str(10 * p) + "%", decStr(p, 100) + "%"});
    }
    case Form::pct2dec: {
      long long p = randInt(random, 5, 95);
      return withMathSlips({str(p) + "% 化成小数", decStr(p, 100)},
                           {decStr(p, 10), decStr(p, 1000), str(p)});
    }
    case Form::pct2frac:
      break;
  }
  long long p = pick(random, {20LL, 25LL, 40LL, 50LL, 60LL, 75LL, 80LL});
  // Over ten, upside down, or over a thousand.
  return withMathSlips(
      withAnswerKind({str(p) + "% 化成最简分数", fracStr(p, 100)}, "number:fraction"),
      {fracStr(p, 10), fracStr(100, p), fracStr(p, 1000)});
}

RawProblem g6SimplifyRatio(Random& random) {
  auto [m, n] = coprimeTerms(random, 12);
  long long k = randInt(random, 2, 9);
  auto ratio = [](long long first, long long second) { return str(first) + " : " + str(second); };
  // The terms swapped, a smaller common factor taken out only, or one term
  // divided alone.
  std::vector<std::string> slips = {ratio(n, m)};
  for (long long f = 2; f < k; ++f) {
    if (k % f == 0) {
      slips.push_back(ratio(m * k / f, n * k / f));
      break;
    }
  }
  slips.push_back(ratio(m, n * k));
  slips.push_back(ratio(m * k, n));
  return withMathSlips(ratioProblem("化简比：" + ratio(m * k, n * k), m, n), std::move(slips));
}

RawProblem g6RatioCalc(Random& random) {
  if (coin(random)) {
    long long k = randInt(random, 2, 9);
    auto [m, n] = coprimeTerms(random, 9);
    // The value turned over, or each term's share of the whole.
    return withMathSlips(fractionValueProblem(str(m * k) + " : " + str(n * k) + " 的比值", m, n),
                         {fracStr(n, m), fracStr(m, m + n), fracStr(n, m + n)});
  }
  auto [m, n] = coprimeTerms(random, 9);
  long long x = randInt(random, 2, 20);
  long long total = (m + n) * x;
  // The smaller part, one share only, the ratio read as the fraction of the
  // whole, the whole halved, or the larger term taken off the whole.
  long long larger = std::max(m, n);
  long long smaller = std::min(m, n);
  std::vector<long long> slips = {smaller * x, x};
  if (total * larger % smaller == 0) slips.push_back(total * larger / smaller);
  if (total % 2 == 0) slips.push_back(total / 2);
  slips.push_back(total - larger);
  return withNumberSlips(
      {"把 " + str(total) + " 按 " + str(m) + " : " + str(n) + " 分成两部分，较多的部分",
       str(std::max(m, n) * x)},
      slips);
}

RawProblem g6Circle(Random& random) {
  static const std::vector<std::string> UNITS = {"厘米", "米", "分米"};
  long long r = randInt(random, 2, 12);
  const std::string unit = pick(random, UNITS);
  // π is taken as 3.14, so 2πr is 628r hundredths and πr² is 314r² hundredths.
  auto hundredths = [](const std::string& in, const std::vector<long long>& values) {
    return slipTexts(values, [&in](long long value) { return decStr(value, 100) + " " + in; });
  };
  if (coin(random)) {
    // The 2 forgotten, the area formula, or the radius taken for the diameter.
    return withMathSlips({"半径 " + str(r) + " " + unit + " 的圆，周长（π 取 3.14）",
                          decStr(628 * r, 100) + " " + unit},
                         hundredths(unit, {314 * r, 314 * r * r, 1256 * r, 628 * r * r}));
  }
  // The circumference formula, the square forgotten, or the radius doubled.
  return withMathSlips({"半径 " + str(r) + " " + unit + " 的圆，面积（π 取 3.14）",
                        decStr(314 * r * r, 100) + " 平方" + unit},
                       hundredths("平方" + unit, {628 * r, 314 * r, 1256 * r * r, 628 * r * r}));
}

RawProblem g6PercentStory(Random& random) {
  enum class Form { discount, interest, cylinder };
  static const std::vector<Form> FORMS = {Form::discount, Form::interest, Form::cylinder};
  switch (pick(random, FORMS)) {
    case Form::discount: {
      long long price = pick(random, {20LL, 40LL, 60LL, 80LL, 100LL, 120LL});
      long long n = pick(random, {7LL, 8LL, 9LL});
      const Story& story = pick(random, upperPrimaryStories("discount"));
      // The amount taken off, 折 read as yuan off, or the tenths forgotten.
      return withMathSlips(
          {fillWording(story.wording, {price, n}), inStoryUnit(story, str(price * n / 10))},
          inUnit(story, {price * (10 - n) / 10, price - n, price * n}));
    }
    case Form::interest: {
      long long p = pick(random, {2LL, 3LL, 5LL});
      long long a = pick(random, {100LL, 200LL, 500LL, 1000LL, 2000LL});
      const Story& story = pick(random, upperPrimaryStories("interest"));
      // The interest alone, the rate added as money, or the rate read as tenths.
      return withMathSlips(
          {fillWording(story.wording, {a, p}), inStoryUnit(story, str(a + a * p / 100))},
          inUnit(story, {a * p / 100, a + p, a + a * p / 10}));
    }
    case Form::cylinder:
      break;
  }
  long long r = pick(random, {1LL, 2LL, 3LL, 4LL});
  long long h = pick(random, {2LL, 3LL, 5LL, 6LL, 8LL});
  const Story& story = pick(random, upperPrimaryStories("cylinder"));
  // The side area, the square forgotten, the radius taken for the diameter,
  // or the whole surface.
  return withMathSlips(
      {fillWording(story.wording, {r, h}), inStoryUnit(story, decStr(314 * r * r * h, 100))},
      slipTexts({628 * r * h, 314 * r * h, 1256 * r * r * h, 628 * r * (r + h)},
                [&story](long long value) { return inStoryUnit(story, decStr(value, 100)); }));
}

}  // namespace quillo::math
