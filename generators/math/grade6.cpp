// Grade 6: fraction multiplication, division, addition and subtraction,
// percentages, ratios, the circle and percentage stories.
#include <algorithm>
#include <string>
#include <vector>

#include "generators/math/answer_forms.h"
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
  return fractionValueProblem("计算：" + fraction(a, b) + " × " + fraction(c, d), a * c, b * d);
}

RawProblem g6FractionDiv(Random& random) {
  auto [a, b, c, d] = properPair(random);
  return fractionValueProblem("计算：" + fraction(a, b) + " ÷ " + fraction(c, d), a * d, b * c);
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
      return fractionValueProblem("计算：" + fraction(n1, d1) + " + " + fraction(n2, d2),
                                  n1 * common / d1 + n2 * common / d2, common);
    }
    long long first = n1 * common / d1;
    long long n2 = randInt(random, 1, d2 - 1);
    // The difference must be positive; a first fraction too small starts over.
    for (int i = 0; i < EXTRA_DRAWS && first <= n2 * common / d2; ++i) {
      n2 = randInt(random, 1, d2 - 1);
    }
    long long second = n2 * common / d2;
    if (first <= second) continue;
    return fractionValueProblem("计算：" + fraction(n1, d1) + " - " + fraction(n2, d2),
                                first - second, common);
  }
}

RawProblem g6FractionOf(Random& random) {
  long long d = randInt(random, 2, 9);
  long long c = randInt(random, 1, d - 1);
  while (gcd(c, d) != 1) c = randInt(random, 1, d - 1);
  long long k = randInt(random, 1, 12);
  return {"求 " + str(d * k) + " 的 " + fraction(c, d), str(c * k)};
}

RawProblem g6Percent(Random& random) {
  enum class Form { mul, dec2pct, pct2dec, pct2frac };
  static const std::vector<Form> FORMS = {Form::mul, Form::dec2pct, Form::pct2dec, Form::pct2frac};
  switch (pick(random, FORMS)) {
    case Form::mul: {
      long long p = pick(random, NICE_PERCENTS);
      long long a = randInt(random, 4, 100);
      return {str(a) + " × " + str(p) + "%", decStr(a * p, 100)};
    }
    case Form::dec2pct: {
      long long p = randInt(random, 5, 95);
      return withAnswerKind({decStr(p, 100) + " 化成百分数", str(p) + "%"}, "percent");
    }
    case Form::pct2dec: {
      long long p = randInt(random, 5, 95);
      return {str(p) + "% 化成小数", decStr(p, 100)};
    }
    case Form::pct2frac:
      break;
  }
  long long p = pick(random, {20LL, 25LL, 40LL, 50LL, 60LL, 75LL, 80LL});
  return withAnswerKind({str(p) + "% 化成最简分数", fracStr(p, 100)}, "number:fraction");
}

RawProblem g6SimplifyRatio(Random& random) {
  auto [m, n] = coprimeTerms(random, 12);
  long long k = randInt(random, 2, 9);
  return ratioProblem("化简比：" + str(m * k) + " : " + str(n * k), m, n);
}

RawProblem g6RatioCalc(Random& random) {
  if (coin(random)) {
    long long k = randInt(random, 2, 9);
    auto [m, n] = coprimeTerms(random, 9);
    return fractionValueProblem(str(m * k) + " : " + str(n * k) + " 的比值", m, n);
  }
  auto [m, n] = coprimeTerms(random, 9);
  long long x = randInt(random, 2, 20);
  return {"把 " + str((m + n) * x) + " 按 " + str(m) + " : " + str(n) + " 分成两部分，较多的部分",
          str(std::max(m, n) * x)};
}

RawProblem g6Circle(Random& random) {
  static const std::vector<std::string> UNITS = {"厘米", "米", "分米"};
  long long r = randInt(random, 2, 12);
  const std::string unit = pick(random, UNITS);
  // π is taken as 3.14, so 2πr is 628r hundredths and πr² is 314r² hundredths.
  if (coin(random)) {
    return {"半径 " + str(r) + " " + unit + " 的圆，周长（π 取 3.14）",
            decStr(628 * r, 100) + " " + unit};
  }
  return {"半径 " + str(r) + " " + unit + " 的圆，面积（π 取 3.14）",
          decStr(314 * r * r, 100) + " 平方" + unit};
}

RawProblem g6PercentStory(Random& random) {
  enum class Form { discount, interest, cylinder };
  static const std::vector<Form> FORMS = {Form::discount, Form::interest, Form::cylinder};
  switch (pick(random, FORMS)) {
    case Form::discount: {
      long long price = pick(random, {20LL, 40LL, 60LL, 80LL, 100LL, 120LL});
      long long n = pick(random, {7LL, 8LL, 9LL});
      const Story& story = pick(random, upperPrimaryStories("discount"));
      return {fillWording(story.wording, {price, n}), inStoryUnit(story, str(price * n / 10))};
    }
    case Form::interest: {
      long long p = pick(random, {2LL, 3LL, 5LL});
      long long a = pick(random, {100LL, 200LL, 500LL, 1000LL, 2000LL});
      const Story& story = pick(random, upperPrimaryStories("interest"));
      return {fillWording(story.wording, {a, p}), inStoryUnit(story, str(a + a * p / 100))};
    }
    case Form::cylinder:
      break;
  }
  long long r = pick(random, {1LL, 2LL, 3LL, 4LL});
  long long h = pick(random, {2LL, 3LL, 5LL, 6LL, 8LL});
  const Story& story = pick(random, upperPrimaryStories("cylinder"));
  return {fillWording(story.wording, {r, h}), inStoryUnit(story, decStr(314 * r * r * h, 100))};
}

}  // namespace quillo::math
