// Grades 7 to 9: signed numbers, powers and roots, algebraic expressions and
// factoring, equations, radicals, special angles and elementary probability.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/math/answer_forms.h"
#include "generators/math/secondary_content.h"
#include "generators/math/secondary_generators.h"
#include "generators/math/slips.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

namespace {

// A non-zero integer as the sign and magnitude of a binomial: "+ 3", "- 3".
std::string signedTerm(long long n) {
  return (n > 0 ? "+ " : "- ") + str(std::llabs(n));
}

// The factor "(x + 3)" or "(x - 3)".
std::string linearFactor(long long n) {
  return "(x " + signedTerm(n) + ")";
}

// The sign of a non-zero number: 1 or -1.
long long signOf(long long n) {
  return n < 0 ? -1 : 1;
}

// "x = 7" for each value.
std::vector<std::string> rootTexts(const std::vector<long long>& values) {
  return slipTexts(
      values, [](long long root) { return "x = " + str(root); }, true);
}

}  // namespace

// Grade 7

RawProblem g7RationalAddSub(Random& random) {
  long long a = randInt(random, -99, 99);
  long long b = randInt(random, -99, 99);
  if (a >= 0 && b >= 0) b = -b;
  // The sign of the result, the magnitudes added where they differ in sign,
  // or the second sign not changed.
  long long larger = std::llabs(a) >= std::llabs(b) ? a : b;
  if (coin(random)) {
    long long sum = a + b;
    return withSignedSlips({par(a) + " + " + par(b), str(sum)},
                           {-sum, signOf(larger) * (std::llabs(a) + std::llabs(b)), a - b,
                            signOf(sum) * (std::llabs(sum) - 10), sum + 10});
  }
  return withSignedSlips({par(a) + " - " + par(b), str(a - b)},
                         {a + b, -(a - b), -a - b, a - b + 10});
}

RawProblem g7RationalMulDiv(Random& random) {
  if (coin(random)) {
    long long a = nonZero(random, -99, 99, 7);
    long long b = nonZero(random, -9, 9, -3);
    return withSignedSlips(
        {par(a) + " × " + par(b), str(a * b)},
        {-(a * b), a + b, signOf(a * b) * productWithoutCarry(std::llabs(a), std::llabs(b))});
  }
  long long b = nonZero(random, -12, 12, -4);
  long long q = nonZero(random, -12, 12, 6);
  return withSignedSlips({par(b * q) + " ÷ " + par(b), str(q)},
                         {-q, b * q - b, b * q * b, q + signOf(q)});
}

RawProblem g7Power(Random& random) {
  long long base = nonZero(random, -9, 9, -3);
  int exponent = static_cast<int>(pick(random, {2, 3}));
  long long value = power(base, exponent);
  // The sign taken from the base alone, base times exponent, or one factor
  // too many.
  return withSignedSlips(
      {par(base) + sup(exponent), str(value)},
      {-value, base * exponent, std::llabs(base) * exponent, power(base, exponent + 1)});
}

RawProblem g7AbsCalc(Random& random) {
  long long a = randInt(random, 1, 20);
  long long b = randInt(random, 1, 20);
  switch (randInt(random, 0, 2)) {
    case 0:
      return withSignedSlips({"|-" + str(a) + "| + |" + str(b) + "|", str(a + b)},
                             {b - a, -(a + b), a - b});
    case 1:
      return withSignedSlips({"|-" + str(a) + "| - |" + str(b) + "|", str(a - b)},
                             {-a - b, a + b, b - a});
    default:
      return withSignedSlips({"|-" + str(a) + "| × |-" + str(b) + "|", str(a * b)},
                             {-(a * b), a + b, -(a + b)});
  }
}

RawProblem g7SciNotation(Random& random) {
  long long mantissaTenths = randInt(random, 11, 99);
  int exponent = static_cast<int>(randInt(random, 3, 6));
  long long number = mantissaTenths * power(10, exponent - 1);
  const std::string mantissa = decStr(mantissaTenths, 10);
  // The exponent taken as the count of digits or of zeros, or its sign lost.
  return withMathSlips(
      {str(number) + " 用科学记数法表示", mantissa + " × 10" + sup(exponent)},
      {mantissa + " × 10" + sup(exponent + 1), mantissa + " × 10" + sup(exponent - 1),
       mantissa + " × 10" + sup(-exponent)});
}

RawProblem g7SquareCubeRoot(Random& random) {
  if (coin(random)) {
    long long k = randInt(random, 2, 15);
    // The radicand halved, the root doubled, the negative root added to the
    // arithmetic one, or the radicand copied.
    std::vector<std::string> slips;
    if (k % 2 == 0) slips.push_back(str(k * k / 2));
    slips.push_back(str(2 * k));
    slips.push_back("±" + str(k));
    slips.push_back(str(k * k));
    return withMathSlips({"√" + str(k * k), str(k)}, std::move(slips));
  }
  long long k = randInt(random, 2, 9);
  // The radicand divided by three, the square root taken, or k².
  std::vector<long long> slips;
  if (k * k * k % 3 == 0) slips.push_back(k * k * k / 3);
  slips.push_back(k * k);
  slips.push_back(3 * k);
  slips.push_back(k * k * k);
  return withNumberSlips({"∛" + str(k * k * k), str(k)}, slips);
}

RawProblem g7CombineTerms(Random& random) {
  std::string symbol = pick(random, {"x", "y", "x²", "y²", "x³"});
  long long c1 = randInt(random, 2, 20);
  long long c2 = randInt(random, 1, c1 - 1);
  // A coefficient of 1 is written as the bare letter, as textbooks do.
  std::string first = polyStr({{c1, symbol}});
  std::string second = polyStr({{c2, symbol}});
  const std::string ask = formWording("combined");
  // Exponents added with the coefficients (3x + 2x = 5x²), coefficients
  // multiplied, or the sign of the second term lost.
  static const std::vector<std::pair<std::string, std::string>> DOUBLED = {
      {"x", "x²"}, {"y", "y²"}, {"x²", "x⁴"}, {"y²", "y⁴"}, {"x³", "x⁶"}};
  std::string doubled;
  for (const auto& [from, to] : DOUBLED) {
    if (from == symbol) doubled = to;
  }
  if (coin(random)) {
    return withMathSlips({ask + first + " + " + second, polyStr({{c1 + c2, symbol}})},
                         {polyStr({{c1 + c2, doubled}}), polyStr({{c1 * c2, symbol}}),
                          polyStr({{c1 - c2, symbol}})});
  }
  return withMathSlips(
      {ask + first + " - " + second, polyStr({{c1 - c2, symbol}})},
      {polyStr({{c1 + c2, symbol}}), polyStr({{c1 - c2, doubled}}), polyStr({{c2 - c1, symbol}})});
}

RawProblem g7BracketSimplify(Random& random) {
  long long a = randInt(random, 2, 9);
  long long c = randInt(random, 2, 9);
  long long b = randInt(random, 1, 15);
  long long d = randInt(random, 1, 15);
  std::string left = formWording("simplified") + "(" + polyStr({{a, "x"}, {b, ""}}) + ")";
  if (coin(random)) {
    return withMathSlips(
        {left + " + (" + polyStr({{c, "x"}, {-d, ""}}) + ")", polyStr({{a + c, "x"}, {b - d, ""}})},
        {polyStr({{a + c, "x"}, {b + d, ""}}), polyStr({{a - c, "x"}, {b + d, ""}}),
         polyStr({{a + c, "x"}, {d - b, ""}})});
  }
  // Only the first term inside the bracket changes sign, or none does.
  return withMathSlips(
      {left + " - (" + polyStr({{c, "x"}, {d, ""}}) + ")", polyStr({{a - c, "x"}, {b - d, ""}})},
      {polyStr({{a - c, "x"}, {b + d, ""}}), polyStr({{a + c, "x"}, {b + d, ""}}),
       polyStr({{a + c, "x"}, {b - d, ""}})});
}

RawProblem g7LinearEq(Random& random) {
  long long a = randInt(random, 2, 9);
  long long x = randInt(random, 1, 12);
  long long e = randInt(random, 1, 20);
  long long b = coin(random) ? e : -e;
  long long c = a * x + b;
  // The term moved without its sign changing, the division left out, or the
  // coefficient subtracted instead of divided.
  std::vector<long long> slips;
  if ((c + b) % a == 0) slips.push_back((c + b) / a);
  for (long long slip : {c - b, c - b - a, -x}) slips.push_back(slip);
  return withMathSlips({str(a) + "x " + signedTerm(b) + " = " + str(c), "x = " + str(x)},
                       rootTexts(slips));
}

RawProblem g7CompAngle(Random& random) {
  long long a = randInt(random, 5, 85);
  auto degrees = [](const std::vector<long long>& values) {
    return slipTexts(values, [](long long value) { return str(value) + "°"; });
  };
  // Complement and supplement confused, or the angle taken from 360°.
  if (coin(random)) {
    return withMathSlips({str(a) + "° 的余角", str(90 - a) + "°"},
                         degrees({180 - a, 90 + a, 360 - a}));
  }
  long long b = randInt(random, 5, 175);
  std::vector<long long> slips;
  if (b < 90) slips.push_back(90 - b);
  for (long long slip : {360 - b, 180 + b, b - 90}) slips.push_back(slip);
  return withMathSlips({str(b) + "° 的补角", str(180 - b) + "°"}, degrees(slips));
}

RawProblem g7LinearApp(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      // The age gap is kept to that of a real parent and child (22 to 32
      // years), so the elder is 30 to 47 when the child is 8 to 15.
      long long child = randInt(random, 8, 15);
      long long gap = randInt(random, 22, 32);
      long long elder = child + gap;
      const Story& story = pick(random, secondaryWordings("ageDouble"));
      // The age gap, the gap halved, or the child's age doubled.
      std::vector<long long> slips = {gap};
      if (gap % 2 == 0) slips.push_back(gap / 2);
      slips.push_back(2 * child);
      slips.push_back(elder - child - 2);
      RawProblem problem = withMathSlips({fillTexts(story.wording, {str(elder), str(child)}),
                                          inStoryUnit(story, str(elder - 2 * child))},
                                         inUnit(story, slips));
      // A span of years ("7 年") is offered among spans, not among the days
      // and counts of the other stories.
      problem.kind = "linearApp:years";
      return problem;
    }
    case 1: {
      static const std::vector<std::pair<long long, long long>> PAIRS = {
          {6, 3}, {4, 12},  {6, 6},  {12, 4},  {10, 15}, {6, 30},
          {8, 8}, {12, 12}, {9, 18}, {20, 30}, {5, 20},  {3, 6}};
      auto [a, b] = pick(random, PAIRS);
      const Story& story = pick(random, secondaryWordings("workTogether"));
      // The times added, averaged, or subtracted.
      std::vector<std::string> slips;
      for (const std::string& time : {str(a + b), fracStr(a + b, 2), str(std::llabs(a - b))})
        slips.push_back(inStoryUnit(story, time));
      return withMathSlips(
          {fillTexts(story.wording, {str(a), str(b)}), inStoryUnit(story, fracStr(a * b, a + b))},
          std::move(slips));
    }
    default: {
      long long k = pick(random, {2LL, 3LL});
      long long b = randInt(random, 5, 20);
      const Story& story = pick(random, secondaryWordings("shareTimes"));
      long long total = (k + 1) * b;
      // The larger share, the total divided by the times alone, or by 2.
      std::vector<long long> slips = {k * b};
      if (total % k == 0) slips.push_back(total / k);
      if (total % 2 == 0) slips.push_back(total / 2);
      slips.push_back(total - k);
      return withMathSlips(
          {fillTexts(story.wording, {str(total), str(k)}), inStoryUnit(story, str(b))},
          inUnit(story, slips));
    }
  }
}

RawProblem g7RationalMixed(Random& random) {
  std::string intro = pick(random, {"计算：", "求值：", "计算下列各式："});
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long a = randInt(random, 2, 9);
      long long b = randInt(random, 2, 9);
      long long c = randInt(random, 1, 20);
      // A sign lost in the product or in the addition.
      return withSignedSlips(
          {intro + "(-" + str(a) + ") × (-" + str(b) + ") + (-" + str(c) + ")", str(a * b - c)},
          {-(a * b) - c, a * b + c, c - a * b});
    }
    case 1: {
      long long a = randInt(random, 2, 9);
      long long b = randInt(random, 2, 9);
      long long c = randInt(random, 1, 20);
      // Worked from left to right, or the double minus left as minus.
      return withSignedSlips({intro + str(a) + " - (-" + str(b) + ") × " + str(c), str(a + b * c)},
                             {(a + b) * c, a - b * c, (a - b) * c, a + b + c, -(a + b * c)});
    }
    default: {
      long long b = randInt(random, 2, 5);
      long long c = randInt(random, 2, 5);
      long long d = randInt(random, 2, 5);
      // A sign lost, or the multiplication done first (÷ (b × c)).
      std::vector<long long> slips = {-(d * c)};
      if (d % c == 0) slips.push_back(d / c);
      slips.push_back(b * d * c);
      slips.push_back(-(b * d) / b - c);
      return withSignedSlips(
          {intro + "(-" + str(b * d) + ") ÷ " + str(b) + " × (-" + str(c) + ")", str(d * c)},
          slips);
    }
  }
}

// Grade 8

RawProblem g8PowerRules(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long a = randInt(random, 2, 4);
      int m = static_cast<int>(randInt(random, 2, 3));
      int n = static_cast<int>(randInt(random, 2, 3));
      // Exponents multiplied, or the two powers added.
      return withNumberSlips(
          {str(a) + sup(m) + " × " + str(a) + sup(n), str(power(a, m + n))},
          {power(a, m * n), power(a, m) + power(a, n), power(a, m) * n, power(a * a, m + n)});
    }
    case 1: {
      long long a = randInt(random, 2, 3);
      auto [m, n] = pick(random, {std::pair{2, 2}, std::pair{2, 3}, std::pair{3, 2}});
      // Exponents added, or the power multiplied by the outer exponent.
      return withNumberSlips(
          {"(" + str(a) + sup(m) + ")" + sup(n), str(power(a, m * n))},
          {power(a, m + n), power(a, m) * n, power(a, m) + n, power(a, m * n + 1)});
    }
    default: {
      long long a = randInt(random, 2, 5);
      int m = static_cast<int>(randInt(random, 3, 4));
      int n = static_cast<int>(randInt(random, 1, 2));
      // A power of one is written as the bare base, as textbooks write a⁴ ÷ a.
      // Exponents divided, added, or the powers subtracted.
      std::vector<long long> slips;
      if (m % n == 0 && n > 1) slips.push_back(power(a, m / n));
      for (long long slip : {power(a, m) - power(a, n), power(a, m + n), power(a, m) / n})
        slips.push_back(slip);
      return withNumberSlips(
          {str(a) + sup(m) + " ÷ " + str(a) + (n == 1 ? "" : sup(n)), str(power(a, m - n))}, slips);
    }
  }
}

RawProblem g8PolyMul(Random& random) {
  long long a = 0;
  long long b = 0;
  while (a == 0 || b == 0) {
    a = randInt(random, -6, 6);
    b = randInt(random, -6, 6);
  }
  // The middle term forgotten, the sign of the constant lost, or the sum
  // and product swapped.
  return withMathSlips(
      {formWording("expanded") + linearFactor(a) + linearFactor(b), poly2Str(a + b, a * b)},
      {poly2Str(0, a * b), poly2Str(a + b, -a * b), poly2Str(a * b, a + b),
       poly2Str(-(a + b), a * b)});
}

RawProblem g8Factorize(Random& random) {
  long long a = 0;
  long long b = 0;
  while (a == 0 || b == 0 || a + b == 0 || a == b) {
    a = randInt(random, -6, 6);
    b = randInt(random, -6, 6);
  }
  // Both signs turned, or one of them.
  return withMathSlips(
      {formWording("factored") + poly2Str(a + b, a * b), linearFactor(a) + linearFactor(b)},
      {linearFactor(-a) + linearFactor(-b), linearFactor(a) + linearFactor(-b),
       linearFactor(-a) + linearFactor(b)});
}

RawProblem g8FactorCommon(Random& random) {
  long long k = randInt(random, 2, 9);
  long long p = randInt(random, 1, 9);
  // p and q share no factor, so k is the whole common factor and the key is
  // the complete factorisation.
  long long q = randInt(random, 1, 15);
  while (gcd(p, q) != 1) q = randInt(random, 1, 15);
  const std::string ask = formWording("factored");
  // The sign inside the bracket lost, the coefficient of x taken out of both
  // terms, or the other term's coefficient kept in the bracket.
  if (coin(random)) {
    return withMathSlips({ask + polyStr({{k * p, "x"}, {k * q, ""}}),
                          str(k) + "(" + polyStr({{p, "x"}, {q, ""}}) + ")"},
                         {str(k) + "(" + polyStr({{p, "x"}, {-q, ""}}) + ")",
                          str(k * p) + "(" + polyStr({{1, "x"}, {q, ""}}) + ")",
                          str(k) + "(" + polyStr({{q, "x"}, {p, ""}}) + ")"});
  }
  return withMathSlips({ask + polyStr({{k * p, "xy"}, {k * q, "x"}}),
                        str(k) + "x(" + polyStr({{p, "y"}, {q, ""}}) + ")"},
                       {str(k) + "x(" + polyStr({{p, "y"}, {-q, ""}}) + ")",
                        str(k) + "x(" + polyStr({{p, "y"}, {q, "x"}}) + ")",
                        str(k) + "x(" + polyStr({{q, "y"}, {p, ""}}) + ")"});
}

RawProblem g8FormulaFactor(Random& random) {
  const std::string ask = formWording("factored");
  if (coin(random)) {
    long long k = randInt(random, 2, 9);
    const std::string root = str(k);
    // A square of a difference, or the constant not rooted.
    return withMathSlips({ask + "x² - " + str(k * k), "(x + " + root + ")(x - " + root + ")"},
                         {"(x - " + root + ")²", "(x + " + root + ")²",
                          "(x + " + str(k * k) + ")(x - " + str(k * k) + ")"});
  }
  long long k = randInt(random, 1, 9);
  bool plus = coin(random);
  long long b = 2 * k;
  const std::string root = str(k);
  // The other sign, a difference of squares, or the middle coefficient halved
  // wrongly.
  return withMathSlips({ask + "x² " + (plus ? "+ " : "- ") + str(b) + "x + " + str(k * k),
                        std::string("(x ") + (plus ? "+" : "-") + " " + root + ")²"},
                       {std::string("(x ") + (plus ? "-" : "+") + " " + root + ")²",
                        "(x + " + root + ")(x - " + root + ")",
                        std::string("(x ") + (plus ? "+" : "-") + " " + str(b) + ")²"});
}

RawProblem g8SimplifyFracVar(Random& random) {
  long long k = randInt(random, 2, 9);
  long long m = randInt(random, 1, 9);
  const std::string ask = formWording("reduced");
  // The coefficient not divided, or the letter not cancelled.
  if (coin(random)) {
    return withMathSlips({ask + str(k * m) + "xy / " + str(k) + "x", polyStr({{m, "y"}})},
                         {polyStr({{k * m, "y"}}), polyStr({{m, "xy"}}), polyStr({{m, "y²"}})});
  }
  return withMathSlips({ask + str(k * m) + "x² / " + str(k) + "x", polyStr({{m, "x"}})},
                       {polyStr({{k * m, "x"}}), polyStr({{m, "x²"}}), polyStr({{k, "x"}})});
}

RawProblem g8SimplifyRadical(Random& random) {
  if (random.next() < 0.3) {
    long long k = randInt(random, 2, 14);
    // The radicand halved, the root doubled, the radicand copied, or the
    // negative root added to the arithmetic one.
    std::vector<std::string> texts;
    if (k % 2 == 0) texts.push_back(str(k * k / 2));
    for (const std::string& slip : {str(2 * k), str(k * k), "±" + str(k)}) texts.push_back(slip);
    return withMathSlips({"√" + str(k * k), str(k)}, std::move(texts));
  }
  long long k = randInt(random, 2, 5);
  long long m = pick(random, SECONDARY_SQUAREFREE()).radicand;
  // The square taken out whole, the factors swapped, or halved out.
  std::vector<std::string> slips = {radicalStr(k * k, m)};
  if (simplifyRadical(k).sq == 1) slips.push_back(radicalStr(m, k));
  slips.push_back(radicalStr(2 * k, m));
  // k taken out once from k · km (√12 as 2√6), or the root sign dropped.
  if (simplifyRadical(k * m).sq == 1) slips.push_back(radicalStr(k, k * m));
  slips.push_back(str(k * m));
  return withMathSlips({"√" + str(k * k * m), radicalStr(k, m)}, std::move(slips));
}

RawProblem g8RadicalMulDiv(Random& random) {
  const auto squareFree = SECONDARY_SQUAREFREE();
  while (true) {
    if (coin(random)) {
      long long m1 = pick(random, squareFree).radicand;
      long long m2 = pick(random, squareFree).radicand;
      long long s1 = randInt(random, 1, 3);
      long long s2 = randInt(random, 1, 3);
      long long a = m1 * s1 * s1;
      long long b = m2 * s2 * s2;
      Radical product = simplifyRadical(a * b);
      Radical sum = simplifyRadical(a + b);
      // The radicands added, the square not rooted, or the product left whole.
      return withMathSlips(
          {"√" + str(a) + " × √" + str(b), radicalStr(product.sq, product.m)},
          {radicalStr(sum.sq, sum.m), radicalStr(product.sq * product.sq, product.m),
           radicalStr(product.sq * 2, product.m)});
    }
    long long m2 = pick(random, squareFree).radicand;
    long long s2 = pick(random, {1LL, 2LL});
    long long m1 = pick(random, squareFree).radicand;
    long long s1 = randInt(random, 1, 3);
    long long b = m2 * s2 * s2;
    long long k = m1 * s1 * s1;
    if (b * k > 300) continue;
    Radical difference = simplifyRadical(b * k - b);
    // The square not rooted, the radicands subtracted, or divided by b whole.
    std::vector<std::string> slips = {radicalStr(s1 * s1, m1)};
    slips.push_back(radicalStr(difference.sq, difference.m));
    if (k % b == 0 && k / b > 1) {
      Radical over = simplifyRadical(k / b);
      slips.push_back(radicalStr(over.sq, over.m));
    }
    slips.push_back(radicalStr(s1 * 2, m1));
    Radical product = simplifyRadical(b * k * b);
    slips.push_back(radicalStr(product.sq, product.m));
    return withMathSlips({"√" + str(b * k) + " ÷ √" + str(b), radicalStr(s1, m1)},
                         std::move(slips));
  }
}

RawProblem g8Pythagoras(Random& random) {
  const LegPair& legs = pick(random, SECONDARY_PYTHAGOREAN());
  long long hypotenuse = *exactRoot(legs.a * legs.a + legs.b * legs.b, 2);
  if (random.next() < 0.6) {
    // The legs added, the square root forgotten, or the legs subtracted.
    return withNumberSlips(
        {"直角三角形两条直角边分别为 " + str(legs.a) + " 和 " + str(legs.b) + "，斜边长",
         str(hypotenuse)},
        {legs.a + legs.b, hypotenuse * hypotenuse, std::llabs(legs.a - legs.b)});
  }
  // The sides subtracted or added, or the square root forgotten.
  return withNumberSlips(
      {"直角三角形斜边为 " + str(hypotenuse) + "，一条直角边为 " + str(legs.a) + "，另一条直角边",
       str(legs.b)},
      {hypotenuse - legs.a, legs.b * legs.b, hypotenuse + legs.a});
}

RawProblem g8Average(Random& random) {
  while (true) {
    long long n = pick(random, {3LL, 4LL});
    long long average = randInt(random, 2, 20);
    std::vector<long long> numbers;
    long long sum = 0;
    for (long long i = 0; i + 1 < n; ++i) {
      numbers.push_back(randInt(random, 1, std::max(2LL, 2 * average)));
      sum += numbers.back();
    }
    long long last = average * n - sum;
    if (last < 0) continue;
    numbers.push_back(last);
    std::string list;
    for (std::size_t i = 0; i < numbers.size(); ++i) list += (i ? "、" : "") + str(numbers[i]);
    // The sum not divided, divided by one too few or too many, or the middle
    // value taken.
    std::vector<long long> slips = {average * n};
    if (average * n % (n - 1) == 0) slips.push_back(average * n / (n - 1));
    if (average * n % (n + 1) == 0) slips.push_back(average * n / (n + 1));
    std::vector<long long> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    slips.push_back(sorted[sorted.size() / 2]);
    slips.push_back(sorted.back() - sorted.front());
    slips.push_back(sorted.back());
    return withNumberSlips({list + " 的平均数", str(average)}, slips);
  }
}

RawProblem g8LinearSystem(Random& random) {
  if (coin(random)) {
    long long chickens = randInt(random, 3, 18);
    long long rabbits = randInt(random, 1, 12);
    const Story& story = pick(random, secondaryWordings("chickRabbit"));
    long long heads = chickens + rabbits;
    auto counts = [&story](long long c, long long r) {
      return "鸡 " + inStoryUnit(story, str(c)) + "，兔 " + inStoryUnit(story, str(r));
    };
    // The counts swapped, or the extra feet not halved (all rabbits taken as
    // 2 feet over), or halved twice.
    std::vector<std::string> slips;
    if (chickens != rabbits) slips.push_back(counts(rabbits, chickens));
    if (heads > 2 * rabbits) slips.push_back(counts(heads - 2 * rabbits, 2 * rabbits));
    if (rabbits % 2 == 0) slips.push_back(counts(heads - rabbits / 2, rabbits / 2));
    if (chickens % 2 == 0) slips.push_back(counts(chickens / 2, heads - chickens / 2));
    slips.push_back(counts(chickens + 1, rabbits - 1));
    if (chickens > 1) slips.push_back(counts(chickens - 1, rabbits + 1));
    return withMathSlips(
        withAnswerKind({fillTexts(story.wording, {str(heads), str(2 * chickens + 4 * rabbits)}),
                        counts(chickens, rabbits)},
                       "labelled"),
        std::move(slips));
  }
  long long k = randInt(random, 1, 5);
  long long b = randInt(random, -5, 5);
  long long x1 = randInt(random, 1, 4);
  long long x2 = randInt(random, 6, 9);
  const Story& story = pick(random, secondaryWordings("linePoints"));
  // A sign lost, the intercept for the slope, the rise not divided by the
  // run, or the quotient turned over.
  return withMathSlips(
      {fillTexts(story.wording, {str(x1), str(k * x1 + b), str(x2), str(k * x2 + b)}), str(k)},
      {str(-k), str(b), str(k * (x2 - x1)), fracStr(1, k)});
}

// Grade 9

namespace {

struct RootPair {
  long long smaller;
  long long larger;
};

// Two distinct integer roots in [-6, 6], the second redrawn while equal.
RootPair drawRoots(Random& random) {
  long long r1 = randInt(random, -6, 6);
  long long r2 = randInt(random, -6, 6);
  while (r2 == r1) r2 = randInt(random, -6, 6);
  return {std::min(r1, r2), std::max(r1, r2)};
}

std::string monicEquation(const RootPair& roots) {
  return poly2Str(-(roots.smaller + roots.larger), roots.smaller * roots.larger) + " = 0";
}

}  // namespace

RawProblem g9Quadratic(Random& random) {
  RootPair roots = drawRoots(random);
  auto pair = [](long long r1, long long r2) {
    return "x₁ = " + str(std::min(r1, r2)) + ", x₂ = " + str(std::max(r1, r2));
  };
  long long s = roots.smaller;
  long long l = roots.larger;
  // Both signs turned (the factors read as roots), one of them, or the
  // equation solved as if it were x² = c.
  std::vector<std::string> slips;
  for (auto [r1, r2] : {std::pair{-s, -l}, std::pair{-s, l}, std::pair{s, -l},
                        std::pair{s - l, l - s}, std::pair{-l * l, l * l}}) {
    if (r1 != r2 && !(std::min(r1, r2) == s && std::max(r1, r2) == l))
      slips.push_back(pair(r1, r2));
  }
  // x² = c answered with its positive root only.
  if (s == -l) slips.push_back("x₁ = x₂ = " + str(l));
  return withMathSlips({monicEquation(roots), pair(s, l)}, std::move(slips));
}

RawProblem g9Vieta(Random& random) {
  RootPair roots = drawRoots(random);
  long long sum = roots.smaller + roots.larger;
  long long product = roots.smaller * roots.larger;
  // The sign of the coefficient kept, or the sum and product confused.
  if (coin(random)) {
    return withSignedSlips({monicEquation(roots) + " 的两根之和", str(sum)},
                           {-sum, product, -product, roots.larger});
  }
  return withSignedSlips({monicEquation(roots) + " 的两根之积", str(product)},
                         {-product, sum, -sum, roots.larger});
}

RawProblem g9Vertex(Random& random) {
  long long b = 2 * randInt(random, 1, 6);
  long long c = randInt(random, 1, 15);
  // The sign of −b/2a lost, the halving forgotten, or the other coordinate.
  return withSignedSlips(
      {"二次函数 y = x² - " + str(b) + "x + " + str(c) + " 顶点的横坐标", str(b / 2)},
      {-b / 2, b, c - b * b / 4, c});
}

RawProblem trigValue(Random& random, std::span<const TrigValue> rows) {
  const TrigValue& row = pick(random, rows);
  const std::string value = row.value;
  // Past 90° the sign of the quadrant is the usual slip; then the other
  // functions of the same angle (sin and cos swapped), then the same function
  // of the nearest other angles.
  std::vector<std::string> slips;
  if (row.degrees > 90 && value != "0") {
    slips.push_back(value.front() == '-' ? value.substr(1) : "-" + value);
  }
  for (const auto& other : rows) {
    if (other.degrees == row.degrees && std::string_view(other.function) != row.function)
      slips.emplace_back(other.value);
  }
  std::vector<const TrigValue*> sameFunction;
  for (const auto& other : rows) {
    if (std::string_view(other.function) == row.function && other.degrees != row.degrees)
      sameFunction.push_back(&other);
  }
  std::sort(sameFunction.begin(), sameFunction.end(), [&row](const auto* x, const auto* y) {
    return std::llabs(x->degrees - row.degrees) < std::llabs(y->degrees - row.degrees);
  });
  for (const auto* other : sameFunction) slips.emplace_back(other->value);
  return withMathSlips({std::string(row.function) + " " + str(row.degrees) + "°", value},
                       std::move(slips));
}

RawProblem g9RadicalOps(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long m = pick(random, {2LL, 3LL, 5LL, 6LL, 7LL});
      const std::string root = "√" + str(m);
      // The denominator forgotten, the root dropped, or squared twice.
      return withMathSlips({"1/" + root, root + "/" + str(m)},
                           {root, fracStr(1, m), root + "/" + str(m * m)});
    }
    case 1: {
      long long a = randInt(random, 2, 7);
      // The radicand is square-free, as a textbook writes it: √4 would be 2
      // and √8 would be 2√2.
      long long m = randInt(random, 2, a * a - 1);
      while (simplifyRadical(m).sq != 1) m = randInt(random, 2, a * a - 1);
      // The sign of the square, the root squared twice, or the root product lost.
      return withSignedSlips(
          {"(" + str(a) + " + √" + str(m) + ")(" + str(a) + " - √" + str(m) + ")", str(a * a - m)},
          {a * a + m, a * a - m * m, a * a, a - m});
    }
    default: {
      long long m = pick(random, SECONDARY_SQUAREFREE()).radicand;
      long long k1 = randInt(random, 2, 5);
      long long k2 = randInt(random, 1, k1 - 1);
      std::string left = "√" + str(k1 * k1 * m);
      std::string right = "√" + str(k2 * k2 * m);
      Radical addedInside = simplifyRadical((k1 * k1 + k2 * k2) * m);
      Radical takenInside = simplifyRadical((k1 * k1 - k2 * k2) * m);
      // Radicands added or subtracted under one root, the other sign, or the
      // squares not rooted.
      if (coin(random)) {
        return withMathSlips({left + " + " + right, radicalStr(k1 + k2, m)},
                             {radicalStr(addedInside.sq, addedInside.m), radicalStr(k1 - k2, m),
                              radicalStr(k1 * k1 + k2 * k2, m)});
      }
      return withMathSlips({left + " - " + right, radicalStr(k1 - k2, m)},
                           {radicalStr(takenInside.sq, takenInside.m), radicalStr(k1 + k2, m),
                            radicalStr(k1 * k1 - k2 * k2, m)});
    }
  }
}

RawProblem g9Probability(Random& random) {
  if (random.next() < 0.4) {
    const ChanceEvent& event = pick(random, SECONDARY_CHANCE_EVENTS());
    OutcomeCount count = countOutcomes(event);
    return withMathSlips({event.wording, fracStr(count.favourable, count.total)},
                         probabilitySlips(count.favourable, count.total));
  }
  long long red = randInt(random, 1, 5);
  long long white = randInt(random, 1, 5);
  bool askRed = coin(random);
  long long asked = askRed ? red : white;
  return withMathSlips({"袋中 " + str(red) + " 个红球 " + str(white) + " 个白球，随机摸出" +
                            (askRed ? "红" : "白") + "球的概率",
                        fracStr(asked, red + white)},
                       probabilitySlips(asked, red + white));
}

RawProblem g9QuadApp(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long v = pick(random, {10LL, 20LL, 25LL, 30LL, 40LL});
      const Story& story = pick(random, secondaryWordings("throwUp"));
      // -5t² + vt = 0 at t = v / 5 besides the start. Slips: the time of the
      // highest point, the greatest height, or the speed itself.
      std::vector<std::string> slips;
      for (const std::string& time : {fracStr(v, 10), fracStr(v * v, 20), str(v), str(5 * v)})
        slips.push_back(inStoryUnit(story, time));
      return withMathSlips({fillTexts(story.wording, {str(v)}), inStoryUnit(story, fracStr(v, 5))},
                           std::move(slips));
    }
    case 1: {
      long long percent = pick(random, {10LL, 20LL, 50LL});
      long long start = pick(random, {100LL, 200LL, 400LL});
      const Story& story = pick(random, secondaryWordings("growth"));
      long long scaled = start * (100 + percent) * (100 + percent);
      // Simple growth for compound, one year only, or three.
      std::vector<std::string> slips;
      for (const std::string& value :
           {fracStr(start * (100 + 2 * percent), 100), fracStr(start * (100 + percent), 100),
            fracStr(scaled * (100 + percent), 1000000)})
        slips.push_back(inStoryUnit(story, value));
      return withMathSlips({fillTexts(story.wording, {str(start), str(percent)}),
                            inStoryUnit(story, fracStr(scaled, 10000))},
                           std::move(slips));
    }
    default: {
      static const std::vector<std::array<long long, 3>> SALES = {
          {40, 60, 9}, {50, 80, 8}, {30, 50, 7}, {80, 120, 9}, {60, 100, 7}, {25, 40, 8}};
      auto [cost, list, tenths] = pick(random, SALES);
      const Story& story = pick(random, secondaryWordings("discount"));
      // The discount forgotten, the price for the profit, or the amount off.
      std::vector<std::string> slips;
      for (const std::string& value :
           {str(list - cost), fracStr(list * tenths, 10), fracStr(list * (10 - tenths), 10)})
        slips.push_back(inStoryUnit(story, value));
      return withMathSlips({fillTexts(story.wording, {str(cost), str(list), str(tenths)}),
                            inStoryUnit(story, fracStr(list * tenths - 10 * cost, 10))},
                           std::move(slips));
    }
  }
}

}  // namespace quillo::math
