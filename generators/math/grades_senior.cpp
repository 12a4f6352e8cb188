// Grades 10 to 12: sets, functions, exponents and logarithms, trigonometric
// values, vectors, sequences, counting, derivatives, probability, complex
// numbers, the binomial theorem and conics.
#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "generators/math/answer_forms.h"
#include "generators/math/secondary_content.h"
#include "generators/math/secondary_generators.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

namespace {

// "{1, 3, 7}": the elements in ascending order.
std::string setStr(const std::set<long long>& elements) {
  std::string out = "{";
  for (long long element : elements) out += (out.size() > 1 ? ", " : "") + str(element);
  return out + "}";
}

}  // namespace

// Grade 10

RawProblem g10SetOps(Random& random) {
  while (true) {
    long long shared1 = randInt(random, 1, 9);
    long long shared2 = randInt(random, 2, 9);
    std::vector<long long> rest;
    for (long long n = 1; n <= 9; ++n) {
      if (n != shared1 && n != shared2) rest.push_back(n);
    }
    std::set<long long> a{shared1, shared2};
    std::set<long long> b{shared1, shared2};
    for (int i = 0; i < 2; ++i) a.insert(pick(random, rest));
    for (int i = 0; i < 2; ++i) b.insert(pick(random, rest));
    bool intersection = coin(random);
    // Two equal sets would make the question show its own answer.
    if (a == b) continue;
    std::set<long long> result;
    if (intersection) {
      std::set_intersection(a.begin(), a.end(), b.begin(), b.end(),
                            std::inserter(result, result.end()));
    } else {
      std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::inserter(result, result.end()));
    }
    return {setStr(a) + (intersection ? " ∩ " : " ∪ ") + setStr(b), setStr(result)};
  }
}

RawProblem g10Domain(Random& random) {
  long long a = randInt(random, 1, 15);
  if (coin(random)) return {"f(x) = √(x - " + str(a) + ") 的定义域", "x ≥ " + str(a)};
  return {"f(x) = 1/(x - " + str(a) + ") 的定义域", "(-∞, " + str(a) + ") ∪ (" + str(a) + ", +∞)"};
}

RawProblem g10FuncEval(Random& random) {
  long long x0 = randInt(random, 2, 9);
  if (coin(random)) {
    long long a = randInt(random, 2, 9);
    long long b = randInt(random, 1, 20);
    return {"f(x) = " + polyStr({{a, "x"}, {b, ""}}) + "，求 f(" + str(x0) + ")", str(a * x0 + b)};
  }
  long long a = randInt(random, 1, 4);
  long long c = randInt(random, 1, 15);
  return {"f(x) = " + polyStr({{a, "x²"}, {c, ""}}) + "，求 f(" + str(x0) + ")",
          str(a * x0 * x0 + c)};
}

RawProblem g10Exponent(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long a = randInt(random, 2, 5);
      int n = static_cast<int>(randInt(random, 1, 2));
      return {str(a) + sup(-n), fracStr(1, power(a, n))};
    }
    case 1: {
      auto [a, b] = pick(random, {std::pair{1LL, 2LL}, std::pair{1LL, 3LL}, std::pair{2LL, 3LL},
                                  std::pair{3LL, 4LL}});
      int n = static_cast<int>(pick(random, {1, 2}));
      return {"(" + str(a) + "/" + str(b) + ")" + sup(-n), fracStr(power(b, n), power(a, n))};
    }
    default: {
      const FractionalPower& row = pick(random, SECONDARY_FRACTIONAL_POWERS());
      long long root = *exactRoot(row.base, row.denominator);
      return {str(row.base) + "^(" + str(row.numerator) + "/" + str(row.denominator) + ")",
              str(power(root, row.numerator))};
    }
  }
}

RawProblem g10Log(Random& random) {
  switch (randInt(random, 0, 3)) {
    case 0: {
      long long b = pick(random, {2LL, 3LL, 4LL, 5LL});
      int e = static_cast<int>(b == 5 ? randInt(random, 1, 3) : randInt(random, 1, 4));
      return {"log" + sub(b) + " " + str(power(b, e)), str(e)};
    }
    case 1: {
      long long b = pick(random, {2LL, 3LL});
      int e = static_cast<int>(randInt(random, 1, 3));
      return {"log" + sub(b) + " 1/" + str(power(b, e)), str(-e)};
    }
    case 2: {
      int e = static_cast<int>(pick(random, {-2, 2, 3, 4}));
      return {"lg " + (e > 0 ? str(power(10, e)) : decStr(1, power(10, -e))), str(e)};
    }
    default: {
      int e = static_cast<int>(pick(random, {0, 1, 2, 3}));
      // "ln e" rather than "ln e¹", as textbooks write it.
      return {e == 0 ? "ln 1" : e == 1 ? "ln e" : "ln e" + sup(e), str(e)};
    }
  }
}

RawProblem g10VectorDot(Random& random) {
  long long a = nonZero(random, -9, 9, 4);
  long long b = nonZero(random, -9, 9, 4);
  long long c = nonZero(random, -9, 9, 4);
  long long d = nonZero(random, -9, 9, 4);
  return {"向量 (" + str(a) + ", " + str(b) + ") 与 (" + str(c) + ", " + str(d) + ") 的数量积",
          str(a * c + b * d)};
}

RawProblem g10FuncApp(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 1, 4);
    long long b = randInt(random, 1, 6);
    long long c = randInt(random, 1, 10);
    long long k = randInt(random, 1, 5);
    long long t = randInt(random, 1, 5);
    const Story& story = pick(random, secondaryWordings("compose"));
    long long g = t + k;
    return {fillTexts(story.wording, {polyStr({{a, "x²"}, {b, "x"}, {c, ""}}), str(k), str(t)}),
            str(a * g * g + b * g + c)};
  }
  long long a = pick(random, {1LL, 2LL, 3LL, 5LL});
  int n = static_cast<int>(randInt(random, 2, 6));
  const Story& story = pick(random, secondaryWordings("bacteria"));
  return withAnswerKind(
      {fillTexts(story.wording, {str(a), str(2 * n)}), inStoryUnit(story, str(a * power(2, n)))},
      "quantity");
}

// Grade 11

RawProblem g11ArithmeticSeq(Random& random) {
  long long a1 = randInt(random, 1, 9);
  long long d = randInt(random, 1, 9);
  long long n = randInt(random, 5, 15);
  std::string given = "等差数列中 a₁ = " + str(a1) + "，d = " + str(d) + "，求 ";
  if (coin(random)) return {given + "a" + sub(n), str(a1 + (n - 1) * d)};
  return {given + "S" + sub(n), str(n * (2 * a1 + (n - 1) * d) / 2)};
}

RawProblem g11GeometricSeq(Random& random) {
  long long a1 = randInt(random, 1, 4);
  long long q = randInt(random, 2, 3);
  int n = static_cast<int>(randInt(random, 3, 7));
  std::string given = "等比数列中 a₁ = " + str(a1) + "，q = " + str(q) + "，求 ";
  if (coin(random)) return {given + "a" + sub(n), str(a1 * power(q, n - 1))};
  return {given + "S" + sub(n), str(a1 * (power(q, n) - 1) / (q - 1))};
}

RawProblem g11PermComb(Random& random) {
  if (random.next() < 0.6) {
    long long n = randInt(random, 5, 10);
    long long k = randInt(random, 2, std::min(4LL, n - 1));
    return {"C" + sub(n) + sup(k), str(comb(n, k))};
  }
  long long n = randInt(random, 4, 9);
  long long k = randInt(random, 2, 3);
  return {"A" + sub(n) + sup(k), str(perm(n, k))};
}

RawProblem g11Derivative(Random& random) {
  long long u = randInt(random, 1, 9);
  long long v = randInt(random, 1, 9);
  long long t3 = pick(random, {0LL, u, v});
  long long t2 = randInt(random, 1, 9);
  long long t1 = randInt(random, 1, 9);
  long long w = randInt(random, 1, 9);
  long long t0 = pick(random, {0LL, w});
  return {"求 f(x) = " + polyStr({{t3, "x³"}, {t2, "x²"}, {t1, "x"}, {t0, ""}}) + " 的导数",
          polyStr({{3 * t3, "x²"}, {2 * t2, "x"}, {t1, ""}})};
}

RawProblem g11TangentSlope(Random& random) {
  long long x0 = randInt(random, 1, 6);
  std::string function;
  long long slope = 0;
  switch (randInt(random, 0, 3)) {
    case 0:
      function = "x²";
      slope = 2 * x0;
      break;
    case 1:
      function = "x³";
      slope = 3 * x0 * x0;
      break;
    case 2: {
      long long a = randInt(random, 2, 5);
      function = polyStr({{a, "x²"}});
      slope = 2 * a * x0;
      break;
    }
    default: {
      long long k = randInt(random, 1, 9);
      function = polyStr({{1, "x³"}, {k, "x"}});
      slope = 3 * x0 * x0 + k;
      break;
    }
  }
  return {"曲线 f(x) = " + function + " 在 x = " + str(x0) + " 处的切线斜率", str(slope)};
}

RawProblem g11ExpectedValue(Random& random) {
  long long p = pick(random, {50LL, 25LL, 75LL, 20LL, 80LL});
  long long v1 = randInt(random, 1, 10);
  // The two values of a distribution are distinct.
  long long v2 = randInt(random, 1, 10);
  while (v2 == v1) v2 = randInt(random, 1, 10);
  return {"X 取 " + str(v1) + " 的概率为 " + decStr(p, 100) + "，取 " + str(v2) + " 的概率为 " +
              decStr(100 - p, 100) + "，期望 E(X)",
          decStr(v1 * p + v2 * (100 - p), 100)};
}

RawProblem g11IndepProb(Random& random) {
  long long p = pick(random, {50LL, 20LL, 10LL, 25LL});
  long long q = pick(random, {50LL, 20LL, 10LL, 25LL, 80LL});
  return {"事件 A、B 相互独立，P(A) = " + decStr(p, 100) + "，P(B) = " + decStr(q, 100) + "，P(AB)",
          decStr(p * q, 10000)};
}

RawProblem g11SeqApp(Random& random) {
  std::string intro = pick(random, {"等差数列中", "在等差数列 {aₙ} 中"});
  if (coin(random)) {
    long long a1 = randInt(random, 1, 5);
    long long d = randInt(random, 2, 6);
    long long n = randInt(random, 4, 12);
    long long m = randInt(random, 3, 8);
    long long an = a1 + (n - 1) * d;
    long long sm = m * (2 * a1 + (m - 1) * d) / 2;
    return {intro + " a₁ = " + str(a1) + "，d = " + str(d) + "，求 a" + sub(n) + " + S" + sub(m),
            str(an + sm)};
  }
  long long a1 = randInt(random, 1, 3);
  long long q = pick(random, {2LL, 3LL});
  int n = static_cast<int>(randInt(random, 3, 6));
  long long an = a1 * power(q, n - 1);
  long long sn = a1 * (power(q, n) - 1) / (q - 1);
  return {"等比数列中 a₁ = " + str(a1) + "，q = " + str(q) + "，求 a" + sub(n) + " + S" + sub(n),
          str(an + sn)};
}

RawProblem g11DerivativeApp(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 1, 8);
    const Story& story = pick(random, secondaryWordings("tangentLine"));
    // The tangent of y = x² at (a, a²) has slope 2a: y = 2ax − a².
    return withAnswerKind({fillTexts(story.wording, {str(a), str(a * a)}),
                           "y = " + polyStr({{2 * a, "x"}, {-a * a, ""}})},
                          "expression");
  }
  long long k = pick(random, {3LL, 12LL, 27LL, 48LL});
  long long r = *exactRoot(k / 3, 2);
  const Story& story = pick(random, secondaryWordings("increasing"));
  // f'(x) = 3x² − k > 0 for |x| > r: two separate intervals, not one union.
  return {fillTexts(story.wording, {str(k)}), "(-∞, -" + str(r) + ") 和 (" + str(r) + ", +∞)"};
}

// Grade 12

RawProblem g12Complex(Random& random) {
  long long a = nonZero(random, -5, 5, 3);
  long long b = nonZero(random, -5, 5, -2);
  long long c = nonZero(random, -5, 5, 3);
  long long d = nonZero(random, -5, 5, -2);
  std::string left = "(" + complexStr(a, b) + ")";
  std::string right = "(" + complexStr(c, d) + ")";
  if (coin(random)) return {left + " + " + right, complexStr(a + c, b + d)};
  return {left + right, complexStr(a * c - b * d, a * d + b * c)};
}

RawProblem g12ComplexModulus(Random& random) {
  const GaussianPair& row = pick(random, SECONDARY_PYTHAGOREAN_COMPLEX());
  long long re = row.re * pick(random, {1LL, -1LL});
  long long im = row.im * pick(random, {1LL, -1LL});
  return {"|" + complexStr(re, im) + "|", str(*exactRoot(re * re + im * im, 2))};
}

RawProblem g12Binomial(Random& random) {
  long long a = randInt(random, 1, 3);
  int n = static_cast<int>(randInt(random, 4, 6));
  int k = static_cast<int>(randInt(random, 1, n - 1));
  return {"(x + " + str(a) + ")" + sup(n) + " 展开式中 x" + (k == 1 ? "" : sup(k)) + " 的系数",
          str(comb(n, k) * power(a, n - k))};
}

RawProblem g12SeqMid(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 1, 20);
    long long step = randInt(random, 1, 10);
    return {str(a) + " 和 " + str(a + 2 * step) + " 的等差中项", str(a + step)};
  }
  long long k = pick(random, {1LL, 2LL, 3LL, 5LL});
  long long a = randInt(random, 1, 6);
  long long product = a * k * 4 * a * k;
  return withAnswerKind(
      {str(a * k) + " 和 " + str(4 * a * k) + " 的等比中项", "±" + str(*exactRoot(product, 2))},
      "solutions");
}

RawProblem g12LogChain(Random& random) {
  const std::vector<long long> bases = {2, 3, 5, 7};
  long long a = pick(random, bases);
  std::vector<long long> others;
  for (long long base : bases) {
    if (base != a) others.push_back(base);
  }
  long long b = pick(random, others);
  int k = static_cast<int>(randInt(random, 2, 4));
  return {"log" + sub(a) + str(b) + " × log" + sub(b) + str(power(a, k)), str(k)};
}

RawProblem g12CriticalPoint(Random& random) {
  long long b = 2 * randInt(random, 1, 6);
  long long c = randInt(random, 1, 15);
  return {"f(x) = x² - " + str(b) + "x + " + str(c) + " 的极值点", "x = " + str(b / 2)};
}

RawProblem g12GeoAnalytic(Random& random) {
  if (random.next() < 0.6) {
    long long p = pick(random, {2LL, 4LL, 8LL, 16LL});
    // y² = px has focus (p/4, 0) and directrix x = -p/4; p/4 in tenths.
    std::string quarter = decStr(10 * p / 4, 10);
    if (coin(random)) {
      return withAnswerKind({"抛物线 y² = " + str(p) + "x 的焦点坐标", "(" + quarter + ", 0)"},
                            "labelled");
    }
    return withAnswerKind({"抛物线 y² = " + str(p) + "x 的准线方程", "x = -" + quarter},
                          "solutions");
  }
  auto [a, b] = pick(random, {std::pair{5LL, 3LL}, std::pair{4LL, 3LL}, std::pair{13LL, 5LL},
                              std::pair{10LL, 8LL}, std::pair{6LL, 4LL}});
  return {"椭圆 x²/" + str(a * a) + " + y²/" + str(b * b) + " = 1 的长轴长", str(2 * a)};
}

RawProblem g12StatApp(Random& random) {
  long long n = pick(random, {4LL, 5LL, 6LL, 8LL, 10LL});
  long long pTenths = pick(random, {5LL, 2LL, 4LL, 1LL});
  const Story& story = pick(random, secondaryWordings("binomialMean"));
  return {fillTexts(story.wording, {str(n), decStr(pTenths, 10)}), decStr(n * pTenths, 10)};
}

}  // namespace quillo::math
