// Grades 7 to 9: signed numbers, powers and roots, algebraic expressions and
// factoring, equations, radicals, special angles and elementary probability.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "generators/math/answer_forms.h"
#include "generators/math/secondary_content.h"
#include "generators/math/secondary_generators.h"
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

}  // namespace

// Grade 7

RawProblem g7RationalAddSub(Random& random) {
  long long a = randInt(random, -99, 99);
  long long b = randInt(random, -99, 99);
  if (a >= 0 && b >= 0) b = -b;
  if (coin(random)) return {par(a) + " + " + par(b), str(a + b)};
  return {par(a) + " - " + par(b), str(a - b)};
}

RawProblem g7RationalMulDiv(Random& random) {
  if (coin(random)) {
    long long a = nonZero(random, -99, 99, 7);
    long long b = nonZero(random, -9, 9, -3);
    return {par(a) + " × " + par(b), str(a * b)};
  }
  long long b = nonZero(random, -12, 12, -4);
  long long q = nonZero(random, -12, 12, 6);
  return {par(b * q) + " ÷ " + par(b), str(q)};
}

RawProblem g7Power(Random& random) {
  long long base = nonZero(random, -9, 9, -3);
  int exponent = static_cast<int>(pick(random, {2, 3}));
  return {par(base) + sup(exponent), str(power(base, exponent))};
}

RawProblem g7AbsCalc(Random& random) {
  long long a = randInt(random, 1, 20);
  long long b = randInt(random, 1, 20);
  switch (randInt(random, 0, 2)) {
    case 0:
      return {"|-" + str(a) + "| + |" + str(b) + "|", str(a + b)};
    case 1:
      return {"|-" + str(a) + "| - |" + str(b) + "|", str(a - b)};
    default:
      return {"|-" + str(a) + "| × |-" + str(b) + "|", str(a * b)};
  }
}

RawProblem g7SciNotation(Random& random) {
  long long mantissaTenths = randInt(random, 11, 99);
  int exponent = static_cast<int>(randInt(random, 3, 6));
  long long number = mantissaTenths * power(10, exponent - 1);
  return {str(number) + " 用科学记数法表示", decStr(mantissaTenths, 10) + " × 10" + sup(exponent)};
}

RawProblem g7SquareCubeRoot(Random& random) {
  if (coin(random)) {
    long long k = randInt(random, 2, 15);
    return {"√" + str(k * k), str(k)};
  }
  long long k = randInt(random, 2, 9);
  return {"∛" + str(k * k * k), str(k)};
}

RawProblem g7CombineTerms(Random& random) {
  std::string symbol = pick(random, {"x", "y", "x²", "y²", "x³"});
  long long c1 = randInt(random, 2, 20);
  long long c2 = randInt(random, 1, c1 - 1);
  // A coefficient of 1 is written as the bare letter, as textbooks do.
  std::string first = polyStr({{c1, symbol}});
  std::string second = polyStr({{c2, symbol}});
  const std::string ask = formWording("combined");
  if (coin(random)) return {ask + first + " + " + second, polyStr({{c1 + c2, symbol}})};
  return {ask + first + " - " + second, polyStr({{c1 - c2, symbol}})};
}

RawProblem g7BracketSimplify(Random& random) {
  long long a = randInt(random, 2, 9);
  long long c = randInt(random, 2, 9);
  long long b = randInt(random, 1, 15);
  long long d = randInt(random, 1, 15);
  std::string left = formWording("simplified") + "(" + polyStr({{a, "x"}, {b, ""}}) + ")";
  if (coin(random)) {
    return {left + " + (" + polyStr({{c, "x"}, {-d, ""}}) + ")",
            polyStr({{a + c, "x"}, {b - d, ""}})};
  }
  return {left + " - (" + polyStr({{c, "x"}, {d, ""}}) + ")", polyStr({{a - c, "x"}, {b - d, ""}})};
}

RawProblem g7LinearEq(Random& random) {
  long long a = randInt(random, 2, 9);
  long long x = randInt(random, 1, 12);
  long long e = randInt(random, 1, 20);
  long long b = coin(random) ? e : -e;
  long long c = a * x + b;
  return {str(a) + "x " + signedTerm(b) + " = " + str(c), "x = " + str(x)};
}

RawProblem g7CompAngle(Random& random) {
  long long a = randInt(random, 5, 85);
  if (coin(random)) return {str(a) + "° 的余角", str(90 - a) + "°"};
  long long b = randInt(random, 5, 175);
  return {str(b) + "° 的补角", str(180 - b) + "°"};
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
      RawProblem problem{fillTexts(story.wording, {str(elder), str(child)}),
                         inStoryUnit(story, str(elder - 2 * child))};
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
      return {fillTexts(story.wording, {str(a), str(b)}),
              inStoryUnit(story, fracStr(a * b, a + b))};
    }
    default: {
      long long k = pick(random, {2LL, 3LL});
      long long b = randInt(random, 5, 20);
      const Story& story = pick(random, secondaryWordings("shareTimes"));
      return {fillTexts(story.wording, {str((k + 1) * b), str(k)}), inStoryUnit(story, str(b))};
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
      return {intro + "(-" + str(a) + ") × (-" + str(b) + ") + (-" + str(c) + ")", str(a * b - c)};
    }
    case 1: {
      long long a = randInt(random, 2, 9);
      long long b = randInt(random, 2, 9);
      long long c = randInt(random, 1, 20);
      return {intro + str(a) + " - (-" + str(b) + ") × " + str(c), str(a + b * c)};
    }
    default: {
      long long b = randInt(random, 2, 5);
      long long c = randInt(random, 2, 5);
      long long d = randInt(random, 2, 5);
      return {intro + "(-" + str(b * d) + ") ÷ " + str(b) + " × (-" + str(c) + ")", str(d * c)};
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
      return {str(a) + sup(m) + " × " + str(a) + sup(n), str(power(a, m + n))};
    }
    case 1: {
      long long a = randInt(random, 2, 3);
      auto [m, n] = pick(random, {std::pair{2, 2}, std::pair{2, 3}, std::pair{3, 2}});
      return {"(" + str(a) + sup(m) + ")" + sup(n), str(power(a, m * n))};
    }
    default: {
      long long a = randInt(random, 2, 5);
      int m = static_cast<int>(randInt(random, 3, 4));
      int n = static_cast<int>(randInt(random, 1, 2));
      // A power of one is written as the bare base, as textbooks write a⁴ ÷ a.
      return {str(a) + sup(m) + " ÷ " + str(a) + (n == 1 ? "" : sup(n)), str(power(a, m - n))};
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
  return {formWording("expanded") + linearFactor(a) + linearFactor(b), poly2Str(a + b, a * b)};
}

RawProblem g8Factorize(Random& random) {
  long long a = 0;
  long long b = 0;
  while (a == 0 || b == 0 || a + b == 0 || a == b) {
    a = randInt(random, -6, 6);
    b = randInt(random, -6, 6);
  }
  return {formWording("factored") + poly2Str(a + b, a * b), linearFactor(a) + linearFactor(b)};
}

RawProblem g8FactorCommon(Random& random) {
  long long k = randInt(random, 2, 9);
  long long p = randInt(random, 1, 9);
  // p and q share no factor, so k is the whole common factor and the key is
  // the complete factorisation.
  long long q = randInt(random, 1, 15);
  while (gcd(p, q) != 1) q = randInt(random, 1, 15);
  const std::string ask = formWording("factored");
  if (coin(random)) {
    return {ask + polyStr({{k * p, "x"}, {k * q, ""}}),
            str(k) + "(" + polyStr({{p, "x"}, {q, ""}}) + ")"};
  }
  return {ask + polyStr({{k * p, "xy"}, {k * q, "x"}}),
          str(k) + "x(" + polyStr({{p, "y"}, {q, ""}}) + ")"};
}

RawProblem g8FormulaFactor(Random& random) {
  const std::string ask = formWording("factored");
  if (coin(random)) {
    long long k = randInt(random, 2, 9);
    return {ask + "x² - " + str(k * k), "(x + " + str(k) + ")(x - " + str(k) + ")"};
  }
  long long k = randInt(random, 1, 9);
  bool plus = coin(random);
  long long b = 2 * k;
  return {ask + "x² " + (plus ? "+ " : "- ") + str(b) + "x + " + str(k * k),
          std::string("(x ") + (plus ? "+" : "-") + " " + str(k) + ")²"};
}

RawProblem g8SimplifyFracVar(Random& random) {
  long long k = randInt(random, 2, 9);
  long long m = randInt(random, 1, 9);
  const std::string ask = formWording("reduced");
  if (coin(random)) return {ask + str(k * m) + "xy / " + str(k) + "x", polyStr({{m, "y"}})};
  return {ask + str(k * m) + "x² / " + str(k) + "x", polyStr({{m, "x"}})};
}

RawProblem g8SimplifyRadical(Random& random) {
  if (random.next() < 0.3) {
    long long k = randInt(random, 2, 14);
    return {"√" + str(k * k), str(k)};
  }
  long long k = randInt(random, 2, 5);
  long long m = pick(random, SECONDARY_SQUAREFREE()).radicand;
  return {"√" + str(k * k * m), radicalStr(k, m)};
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
      return {"√" + str(a) + " × √" + str(b), radicalStr(product.sq, product.m)};
    }
    long long m2 = pick(random, squareFree).radicand;
    long long s2 = pick(random, {1LL, 2LL});
    long long m1 = pick(random, squareFree).radicand;
    long long s1 = randInt(random, 1, 3);
    long long b = m2 * s2 * s2;
    long long k = m1 * s1 * s1;
    if (b * k > 300) continue;
    return {"√" + str(b * k) + " ÷ √" + str(b), radicalStr(s1, m1)};
  }
}

RawProblem g8Pythagoras(Random& random) {
  const LegPair& legs = pick(random, SECONDARY_PYTHAGOREAN());
  long long hypotenuse = *exactRoot(legs.a * legs.a + legs.b * legs.b, 2);
  if (random.next() < 0.6) {
    return {"直角三角形两条直角边分别为 " + str(legs.a) + " 和 " + str(legs.b) + "，斜边长",
            str(hypotenuse)};
  }
  return {
      "直角三角形斜边为 " + str(hypotenuse) + "，一条直角边为 " + str(legs.a) + "，另一条直角边",
      str(legs.b)};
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
    return {list + " 的平均数", str(average)};
  }
}

RawProblem g8LinearSystem(Random& random) {
  if (coin(random)) {
    long long chickens = randInt(random, 3, 18);
    long long rabbits = randInt(random, 1, 12);
    const Story& story = pick(random, secondaryWordings("chickRabbit"));
    return withAnswerKind(
        {fillTexts(story.wording, {str(chickens + rabbits), str(2 * chickens + 4 * rabbits)}),
         "鸡 " + inStoryUnit(story, str(chickens)) + "，兔 " + inStoryUnit(story, str(rabbits))},
        "labelled");
  }
  long long k = randInt(random, 1, 5);
  long long b = randInt(random, -5, 5);
  long long x1 = randInt(random, 1, 4);
  long long x2 = randInt(random, 6, 9);
  const Story& story = pick(random, secondaryWordings("linePoints"));
  return {fillTexts(story.wording, {str(x1), str(k * x1 + b), str(x2), str(k * x2 + b)}), str(k)};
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
  return {monicEquation(roots), "x₁ = " + str(roots.smaller) + ", x₂ = " + str(roots.larger)};
}

RawProblem g9Vieta(Random& random) {
  RootPair roots = drawRoots(random);
  if (coin(random))
    return {monicEquation(roots) + " 的两根之和", str(roots.smaller + roots.larger)};
  return {monicEquation(roots) + " 的两根之积", str(roots.smaller * roots.larger)};
}

RawProblem g9Vertex(Random& random) {
  long long b = 2 * randInt(random, 1, 6);
  long long c = randInt(random, 1, 15);
  return {"二次函数 y = x² - " + str(b) + "x + " + str(c) + " 顶点的横坐标", str(b / 2)};
}

RawProblem trigValue(Random& random, std::span<const TrigValue> rows) {
  const TrigValue& row = pick(random, rows);
  return {std::string(row.function) + " " + str(row.degrees) + "°", row.value};
}

RawProblem g9RadicalOps(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long m = pick(random, {2LL, 3LL, 5LL, 6LL, 7LL});
      return {"1/√" + str(m), "√" + str(m) + "/" + str(m)};
    }
    case 1: {
      long long a = randInt(random, 2, 7);
      // The radicand is square-free, as a textbook writes it: √4 would be 2
      // and √8 would be 2√2.
      long long m = randInt(random, 2, a * a - 1);
      while (simplifyRadical(m).sq != 1) m = randInt(random, 2, a * a - 1);
      return {"(" + str(a) + " + √" + str(m) + ")(" + str(a) + " - √" + str(m) + ")",
              str(a * a - m)};
    }
    default: {
      long long m = pick(random, SECONDARY_SQUAREFREE()).radicand;
      long long k1 = randInt(random, 2, 5);
      long long k2 = randInt(random, 1, k1 - 1);
      std::string left = "√" + str(k1 * k1 * m);
      std::string right = "√" + str(k2 * k2 * m);
      if (coin(random)) return {left + " + " + right, radicalStr(k1 + k2, m)};
      return {left + " - " + right, radicalStr(k1 - k2, m)};
    }
  }
}

RawProblem g9Probability(Random& random) {
  if (random.next() < 0.4) {
    const ChanceEvent& event = pick(random, SECONDARY_CHANCE_EVENTS());
    OutcomeCount count = countOutcomes(event);
    return {event.wording, fracStr(count.favourable, count.total)};
  }
  long long red = randInt(random, 1, 5);
  long long white = randInt(random, 1, 5);
  bool askRed = coin(random);
  return {"袋中 " + str(red) + " 个红球 " + str(white) + " 个白球，随机摸出" +
              (askRed ? "红" : "白") + "球的概率",
          fracStr(askRed ? red : white, red + white)};
}

RawProblem g9QuadApp(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long v = pick(random, {10LL, 20LL, 25LL, 30LL, 40LL});
      const Story& story = pick(random, secondaryWordings("throwUp"));
      // -5t² + vt = 0 at t = v / 5 besides the start.
      return {fillTexts(story.wording, {str(v)}), inStoryUnit(story, fracStr(v, 5))};
    }
    case 1: {
      long long percent = pick(random, {10LL, 20LL, 50LL});
      long long start = pick(random, {100LL, 200LL, 400LL});
      const Story& story = pick(random, secondaryWordings("growth"));
      long long scaled = start * (100 + percent) * (100 + percent);
      return {fillTexts(story.wording, {str(start), str(percent)}),
              inStoryUnit(story, fracStr(scaled, 10000))};
    }
    default: {
      static const std::vector<std::array<long long, 3>> SALES = {
          {40, 60, 9}, {50, 80, 8}, {30, 50, 7}, {80, 120, 9}, {60, 100, 7}, {25, 40, 8}};
      auto [cost, list, tenths] = pick(random, SALES);
      const Story& story = pick(random, secondaryWordings("discount"));
      return {fillTexts(story.wording, {str(cost), str(list), str(tenths)}),
              inStoryUnit(story, fracStr(list * tenths - 10 * cost, 10))};
    }
  }
}

}  // namespace quillo::math
