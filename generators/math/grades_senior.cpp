// Grades 10 to 12: sets, functions, exponents and logarithms, trigonometric
// values, vectors, sequences, counting, derivatives, probability, complex
// numbers, the binomial theorem and conics.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "generators/math/answer_forms.h"
#include "generators/math/secondary_content.h"
#include "generators/math/secondary_generators.h"
#include "generators/math/slips.h"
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
    std::set<long long> both;
    std::set<long long> either;
    std::set<long long> onlyOne;
    std::set<long long> onlyA;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(both, both.end()));
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::inserter(either, either.end()));
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                  std::inserter(onlyOne, onlyOne.end()));
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(onlyA, onlyA.end()));
    // ∩ and ∪ confused, the shared elements left out, or one set copied.
    std::vector<std::string> slips;
    for (const auto* slip :
         {intersection ? &either : &both, &onlyOne, intersection ? &onlyA : &a}) {
      if (!slip->empty()) slips.push_back(setStr(*slip));
    }
    return withMathSlips({setStr(a) + (intersection ? " ∩ " : " ∪ ") + setStr(b),
                          setStr(intersection ? both : either)},
                         std::move(slips));
  }
}

RawProblem g10Domain(Random& random) {
  long long a = randInt(random, 1, 15);
  const std::string at = str(a);
  // The end point left out, the sign of a lost, or the inequality turned.
  if (coin(random)) {
    return withMathSlips({"f(x) = √(x - " + at + ") 的定义域", "x ≥ " + at},
                         {"x > " + at, "x ≥ -" + at, "x ≤ " + at});
  }
  return withMathSlips(
      {"f(x) = 1/(x - " + at + ") 的定义域", "(-∞, " + at + ") ∪ (" + at + ", +∞)"},
      {"(-∞, -" + at + ") ∪ (-" + at + ", +∞)", "(" + at + ", +∞)", "[" + at + ", +∞)"});
}

RawProblem g10FuncEval(Random& random) {
  long long x0 = randInt(random, 2, 9);
  if (coin(random)) {
    long long a = randInt(random, 2, 9);
    long long b = randInt(random, 1, 20);
    // The constant multiplied too, its sign lost, or the numbers swapped.
    return withNumberSlips(
        {"f(x) = " + polyStr({{a, "x"}, {b, ""}}) + "，求 f(" + str(x0) + ")", str(a * x0 + b)},
        {a * (x0 + b), a * x0 - b, a + b * x0, a + x0 + b});
  }
  long long a = randInt(random, 1, 4);
  long long c = randInt(random, 1, 15);
  // x² read as 2x, the coefficient squared too, or the square left out.
  return withNumberSlips(
      {"f(x) = " + polyStr({{a, "x²"}, {c, ""}}) + "，求 f(" + str(x0) + ")", str(a * x0 * x0 + c)},
      {2 * a * x0 + c, a * a * x0 * x0 + c, a * x0 + c, a * x0 * x0});
}

RawProblem g10Exponent(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long a = randInt(random, 2, 5);
      int n = static_cast<int>(randInt(random, 1, 2));
      // The minus taken as the sign of the value, the exponent as a factor,
      // or the minus ignored.
      return withMathSlips(
          {str(a) + sup(-n), fracStr(1, power(a, n))},
          {fracStr(-1, power(a, n)), fracStr(1, a * n), str(-power(a, n)), str(power(a, n))});
    }
    case 1: {
      auto [a, b] = pick(random, {std::pair{1LL, 2LL}, std::pair{1LL, 3LL}, std::pair{2LL, 3LL},
                                  std::pair{3LL, 4LL}});
      int n = static_cast<int>(pick(random, {1, 2}));
      // Not turned over, the sign of the value, or the exponent as a factor.
      return withMathSlips(
          {"(" + str(a) + "/" + str(b) + ")" + sup(-n), fracStr(power(b, n), power(a, n))},
          {fracStr(power(a, n), power(b, n)), fracStr(-power(b, n), power(a, n)),
           fracStr(b * n, a * n), fracStr(-power(a, n), power(b, n))});
    }
    default: {
      const FractionalPower& row = pick(random, SECONDARY_FRACTIONAL_POWERS());
      long long root = *exactRoot(row.base, row.denominator);
      // The base times the exponent, the power taken then divided, or the
      // root times the numerator.
      return withMathSlips(
          {str(row.base) + "^(" + str(row.numerator) + "/" + str(row.denominator) + ")",
           str(power(root, row.numerator))},
          {fracStr(row.base * row.numerator, row.denominator),
           fracStr(power(row.base, row.numerator), row.denominator), str(root * row.numerator),
           str(power(root, row.numerator + 1))});
    }
  }
}

RawProblem g10Log(Random& random) {
  switch (randInt(random, 0, 3)) {
    case 0: {
      long long b = pick(random, {2LL, 3LL, 4LL, 5LL});
      int e = static_cast<int>(b == 5 ? randInt(random, 1, 3) : randInt(random, 1, 4));
      // The argument divided by the base, the sign, or one more.
      return withSignedSlips({"log" + sub(b) + " " + str(power(b, e)), str(e)},
                             {power(b, e) / b, -e, e + 1, b * e});
    }
    case 1: {
      long long b = pick(random, {2LL, 3LL});
      int e = static_cast<int>(randInt(random, 1, 3));
      // The sign of the logarithm lost, the exponent turned over, or one more.
      return withMathSlips({"log" + sub(b) + " 1/" + str(power(b, e)), str(-e)},
                           {str(e), fracStr(1, e), fracStr(-1, e), str(-e - 1), str(-power(b, e)),
                            fracStr(1, power(b, e))});
    }
    case 2: {
      int e = static_cast<int>(pick(random, {-2, 2, 3, 4}));
      // The sign, or the count of digits for the count of zeros.
      return withSignedSlips(
          {"lg " + (e > 0 ? str(power(10, e)) : decStr(1, power(10, -e))), str(e)},
          {-e, e > 0 ? e + 1 : e - 1, 10 * e});
    }
    default: {
      int e = static_cast<int>(pick(random, {0, 1, 2, 3}));
      // "ln e" rather than "ln e¹", as textbooks write it.
      // ln 1 and ln e confused (ln 1 taken as e too), or the sign.
      return withMathSlips({e == 0   ? "ln 1"
                            : e == 1 ? "ln e"
                                     : "ln e" + sup(e),
                            str(e)},
                           {str(e == 0 ? 1 : 0), e == 0 ? "e" : "1", str(-e), str(e + 1)});
    }
  }
}

RawProblem g10VectorDot(Random& random) {
  long long a = nonZero(random, -9, 9, 4);
  long long b = nonZero(random, -9, 9, 4);
  long long c = nonZero(random, -9, 9, 4);
  long long d = nonZero(random, -9, 9, 4);
  // The products subtracted, crossed, or taken within each vector.
  return withSignedSlips(
      {"向量 (" + str(a) + ", " + str(b) + ") 与 (" + str(c) + ", " + str(d) + ") 的数量积",
       str(a * c + b * d)},
      {a * c - b * d, a * d + b * c, a * b + c * d, -(a * c + b * d)});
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
    auto f = [a, b, c](long long x) { return a * x * x + b * x + c; };
    // g(f(t)) for f(g(t)), g left out, or the shift taken the wrong way.
    return withSignedSlips(
        {fillTexts(story.wording, {polyStr({{a, "x²"}, {b, "x"}, {c, ""}}), str(k), str(t)}),
         str(f(g))},
        {f(t) + k, f(t), f(t - k), f(k) + t});
  }
  long long a = pick(random, {1LL, 2LL, 3LL, 5LL});
  int n = static_cast<int>(randInt(random, 2, 6));
  const Story& story = pick(random, secondaryWordings("bacteria"));
  // Doubling every hour, growth by twos, or one doubling too many.
  return withMathSlips(withAnswerKind({fillTexts(story.wording, {str(a), str(2 * n)}),
                                       inStoryUnit(story, str(a * power(2, n)))},
                                      "quantity"),
                       inUnit(story, {a * power(2, 2 * n), a * 2 * n, a * power(2, n + 1)}));
}

// Grade 11

RawProblem g11ArithmeticSeq(Random& random) {
  long long a1 = randInt(random, 1, 9);
  long long d = randInt(random, 1, 9);
  long long n = randInt(random, 5, 15);
  std::string given = "等差数列中 a₁ = " + str(a1) + "，d = " + str(d) + "，求 ";
  // n taken for n − 1, or the first term left out.
  if (coin(random)) {
    return withNumberSlips({given + "a" + sub(n), str(a1 + (n - 1) * d)},
                           {a1 + n * d, (n - 1) * d, n * (a1 + d), a1 * (n - 1) * d});
  }
  long long last = a1 + (n - 1) * d;
  // The halving forgotten, the last term times n, or the term for the sum.
  return withNumberSlips({given + "S" + sub(n), str(n * (2 * a1 + (n - 1) * d) / 2)},
                         {n * (a1 + last), n * last, last, n * (2 * a1 + n * d) / 2});
}

RawProblem g11GeometricSeq(Random& random) {
  long long a1 = randInt(random, 1, 4);
  long long q = randInt(random, 2, 3);
  int n = static_cast<int>(randInt(random, 3, 7));
  std::string given = "等比数列中 a₁ = " + str(a1) + "，q = " + str(q) + "，求 ";
  // n taken for n − 1, the ratio applied to a₁ too, or the arithmetic formula.
  if (coin(random)) {
    return withNumberSlips(
        {given + "a" + sub(n), str(a1 * power(q, n - 1))},
        {a1 * power(q, n), power(a1 * q, n - 1), a1 + (n - 1) * q, power(q, n - 1)});
  }
  // n − 1 for n, the last term for the sum, or the division by q − 1 left out.
  return withNumberSlips({given + "S" + sub(n), str(a1 * (power(q, n) - 1) / (q - 1))},
                         {a1 * (power(q, n - 1) - 1) / (q - 1), a1 * power(q, n - 1),
                          a1 * (power(q, n) - 1), a1 * (power(q, n + 1) - 1) / (q - 1)});
}

RawProblem g11PermComb(Random& random) {
  if (random.next() < 0.6) {
    long long n = randInt(random, 5, 10);
    long long k = randInt(random, 2, std::min(4LL, n - 1));
    // Arrangements for choices, n × k, or one more chosen.
    return withNumberSlips({"C" + sub(n) + sup(k), str(comb(n, k))},
                           {perm(n, k), n * k, comb(n, k + 1), comb(n, k - 1)});
  }
  long long n = randInt(random, 4, 9);
  long long k = randInt(random, 2, 3);
  // Choices for arrangements, n to the k, or n × k.
  return withNumberSlips({"A" + sub(n) + sup(k), str(perm(n, k))},
                         {comb(n, k), power(n, static_cast<int>(k)), n * k});
}

RawProblem g11Derivative(Random& random) {
  long long u = randInt(random, 1, 9);
  long long v = randInt(random, 1, 9);
  long long t3 = pick(random, {0LL, u, v});
  long long t2 = randInt(random, 1, 9);
  long long t1 = randInt(random, 1, 9);
  long long w = randInt(random, 1, 9);
  long long t0 = pick(random, {0LL, w});
  // The exponents lowered without multiplying, not lowered, or the constant
  // kept.
  return withMathSlips(
      {"求 f(x) = " + polyStr({{t3, "x³"}, {t2, "x²"}, {t1, "x"}, {t0, ""}}) + " 的导数",
       polyStr({{3 * t3, "x²"}, {2 * t2, "x"}, {t1, ""}})},
      {polyStr({{t3, "x²"}, {t2, "x"}, {t1, ""}}),
       polyStr({{3 * t3, "x³"}, {2 * t2, "x²"}, {t1, "x"}}),
       polyStr({{3 * t3, "x²"}, {2 * t2, "x"}, {t1 + t0, ""}}),
       polyStr({{3 * t3, "x²"}, {2 * t2, "x"}})});
}

RawProblem g11TangentSlope(Random& random) {
  // At x = 1 the value, the slope and the coefficient coincide, so a pupil
  // who skips the derivative answers right there.
  long long x0 = randInt(random, 2, 6);
  std::string function;
  long long slope = 0;
  // The function's value for the slope first, then a slip in the derivative.
  std::vector<long long> slips;
  switch (randInt(random, 0, 3)) {
    case 0:
      function = "x²";
      slope = 2 * x0;
      slips = {x0 * x0, x0, 2 * x0 * x0, 2};
      break;
    case 1:
      function = "x³";
      slope = 3 * x0 * x0;
      slips = {x0 * x0 * x0, 3 * x0, x0 * x0, 3 * x0 * x0 * x0};
      break;
    case 2: {
      long long a = randInt(random, 2, 5);
      function = polyStr({{a, "x²"}});
      slope = 2 * a * x0;
      slips = {a * x0 * x0, 2 * x0, a * x0, 2 * a, 2 * a * x0 * x0};
      break;
    }
    default: {
      long long k = randInt(random, 1, 9);
      function = polyStr({{1, "x³"}, {k, "x"}});
      slope = 3 * x0 * x0 + k;
      slips = {x0 * x0 * x0 + k * x0, 3 * x0 * x0, 3 * x0 * x0 + k * x0, 3 * x0 + k};
      break;
    }
  }
  return withNumberSlips(
      {"曲线 f(x) = " + function + " 在 x = " + str(x0) + " 处的切线斜率", str(slope)}, slips);
}

RawProblem g11ExpectedValue(Random& random) {
  long long p = pick(random, {50LL, 25LL, 75LL, 20LL, 80LL});
  long long v1 = randInt(random, 1, 10);
  // The two values of a distribution are distinct.
  long long v2 = randInt(random, 1, 10);
  while (v2 == v1) v2 = randInt(random, 1, 10);
  // The values averaged, the probabilities swapped, or one term only.
  return withMathSlips({"X 取 " + str(v1) + " 的概率为 " + decStr(p, 100) + "，取 " + str(v2) +
                            " 的概率为 " + decStr(100 - p, 100) + "，期望 E(X)",
                        decStr(v1 * p + v2 * (100 - p), 100)},
                       {decStr((v1 + v2) * 50, 100), decStr(v1 * (100 - p) + v2 * p, 100),
                        decStr(v1 * p, 100), decStr(v2 * (100 - p), 100), str(v1 + v2)});
}

RawProblem g11IndepProb(Random& random) {
  long long p = pick(random, {50LL, 20LL, 10LL, 25LL});
  long long q = pick(random, {50LL, 20LL, 10LL, 25LL, 80LL});
  // Added instead of multiplied (while that stays a probability), the
  // chance of either, of neither, or of A without B.
  std::vector<std::string> slips;
  if (p + q <= 100) slips.push_back(decStr(p + q, 100));
  slips.push_back(decStr(100 * (p + q) - p * q, 10000));
  slips.push_back(decStr((100 - p) * (100 - q), 10000));
  slips.push_back(decStr(p * (100 - q), 10000));
  return withMathSlips(
      {"事件 A、B 相互独立，P(A) = " + decStr(p, 100) + "，P(B) = " + decStr(q, 100) + "，P(AB)",
       decStr(p * q, 10000)},
      std::move(slips));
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
    // The halving of the sum forgotten, n for n − 1, or a term left out.
    return withNumberSlips(
        {intro + " a₁ = " + str(a1) + "，d = " + str(d) + "，求 a" + sub(n) + " + S" + sub(m),
         str(an + sm)},
        {an + 2 * sm, an + d + sm, sm, an + m * (2 * a1 + m * d) / 2});
  }
  long long a1 = randInt(random, 1, 3);
  long long q = pick(random, {2LL, 3LL});
  int n = static_cast<int>(randInt(random, 3, 6));
  long long an = a1 * power(q, n - 1);
  long long sn = a1 * (power(q, n) - 1) / (q - 1);
  // n for n − 1 in the term, the sum left out, or S with n − 1 terms.
  return withNumberSlips(
      {"等比数列中 a₁ = " + str(a1) + "，q = " + str(q) + "，求 a" + sub(n) + " + S" + sub(n),
       str(an + sn)},
      {an * q + sn, an, an + a1 * (power(q, n - 1) - 1) / (q - 1), an + a1 * (power(q, n) - 1)});
}

RawProblem g11DerivativeApp(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 1, 8);
    const Story& story = pick(random, secondaryWordings("tangentLine"));
    // The tangent of y = x² at (a, a²) has slope 2a: y = 2ax − a².
    // The slope through (a, a²) is 2a: a sign slip in the intercept, the
    // 2 forgotten, or the height taken for the slope.
    auto tangent = [a](long long slope, long long intercept) {
      return "y = " + polyStr({{slope, "x"}, {intercept, ""}});
    };
    return withMathSlips(
        withAnswerKind({fillTexts(story.wording, {str(a), str(a * a)}), tangent(2 * a, -a * a)},
                       "expression"),
        {tangent(2 * a, a * a), tangent(a, 0), tangent(a * a, a * a - a * a * a),
         tangent(2 * a, -2 * a * a)});
  }
  long long k = pick(random, {3LL, 12LL, 27LL, 48LL});
  long long r = *exactRoot(k / 3, 2);
  const Story& story = pick(random, secondaryWordings("increasing"));
  // f'(x) = 3x² − k > 0 for |x| > r: two separate intervals, not one union.
  auto apart = [](const std::string& bound) {
    return "(-∞, -" + bound + ") 和 (" + bound + ", +∞)";
  };
  // The decreasing interval, k for the bound, or k / 3 not rooted.
  return withMathSlips({fillTexts(story.wording, {str(k)}), apart(str(r))},
                       {"(-" + str(r) + ", " + str(r) + ")", apart(str(k)), apart(str(k / 3)),
                        "(" + str(r) + ", +∞)"});
}

// Grade 12

RawProblem g12Complex(Random& random) {
  long long a = nonZero(random, -5, 5, 3);
  long long b = nonZero(random, -5, 5, -2);
  long long c = nonZero(random, -5, 5, 3);
  long long d = nonZero(random, -5, 5, -2);
  std::string left = "(" + complexStr(a, b) + ")";
  std::string right = "(" + complexStr(c, d) + ")";
  // A sign lost in the imaginary part, or the parts paired wrongly.
  if (coin(random)) {
    return withMathSlips({left + " + " + right, complexStr(a + c, b + d)},
                         {complexStr(a + c, -(b + d)), complexStr(a + b, c + d),
                          complexStr(a - c, b - d), complexStr(a + c, b - d)});
  }
  // i² taken as 1, the parts multiplied pairwise, or the sign of the
  // imaginary part lost.
  return withMathSlips({left + right, complexStr(a * c - b * d, a * d + b * c)},
                       {complexStr(a * c + b * d, a * d + b * c), complexStr(a * c, b * d),
                        complexStr(a * c - b * d, -(a * d + b * c))});
}

RawProblem g12ComplexModulus(Random& random) {
  const GaussianPair& row = pick(random, SECONDARY_PYTHAGOREAN_COMPLEX());
  long long re = row.re * pick(random, {1LL, -1LL});
  long long im = row.im * pick(random, {1LL, -1LL});
  long long modulus = *exactRoot(re * re + im * im, 2);
  // The parts added, the root forgotten, or the parts subtracted.
  return withNumberSlips({"|" + complexStr(re, im) + "|", str(modulus)},
                         {std::llabs(re) + std::llabs(im), modulus * modulus,
                          std::llabs(std::llabs(re) - std::llabs(im)), std::llabs(re + im)});
}

RawProblem g12Binomial(Random& random) {
  long long a = randInt(random, 1, 3);
  int n = static_cast<int>(randInt(random, 4, 6));
  int k = static_cast<int>(randInt(random, 1, n - 1));
  // The power of a forgotten, a raised to the power of x, or the next term.
  return withNumberSlips(
      {"(x + " + str(a) + ")" + sup(n) + " 展开式中 x" + (k == 1 ? "" : sup(k)) + " 的系数",
       str(comb(n, k) * power(a, n - k))},
      {comb(n, k), comb(n, k) * power(a, k), comb(n, k + 1) * power(a, n - k - 1),
       comb(n, k - 1) * power(a, n - k + 1), power(1 + a, n)});
}

RawProblem g12SeqMid(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 1, 20);
    long long step = randInt(random, 1, 10);
    long long c = a + 2 * step;
    // The halving forgotten, half the difference, or the geometric mean.
    std::vector<long long> slips = {a + c, step};
    if (auto root = exactRoot(a * c, 2)) slips.push_back(*root);
    slips.push_back(c - a);
    return withNumberSlips({str(a) + " 和 " + str(c) + " 的等差中项", str(a + step)}, slips);
  }
  long long k = pick(random, {1LL, 2LL, 3LL, 5LL});
  long long a = randInt(random, 1, 6);
  long long product = a * k * 4 * a * k;
  long long mean = *exactRoot(product, 2);
  // The arithmetic mean, the root of the product forgotten, or the negative
  // mean left out.
  return withMathSlips(
      withAnswerKind({str(a * k) + " 和 " + str(4 * a * k) + " 的等比中项", "±" + str(mean)},
                     "solutions"),
      {"±" + fracStr(5 * a * k, 2), "±" + str(product), str(mean)});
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
  // The exponent dropped, turned over, or squared.
  return withMathSlips({"log" + sub(a) + str(b) + " × log" + sub(b) + str(power(a, k)), str(k)},
                       {"1", fracStr(1, k), str(k * k), str(k + 1)});
}

RawProblem g12CriticalPoint(Random& random) {
  long long b = 2 * randInt(random, 1, 6);
  long long c = randInt(random, 1, 15);
  // The sign of the root of f'(x) lost, the halving forgotten, or the
  // extreme value given for the point.
  return withMathSlips(
      {"f(x) = x² - " + str(b) + "x + " + str(c) + " 的极值点", "x = " + str(b / 2)},
      {"x = " + str(-b / 2), "x = " + str(b), "x = " + str(c - b * b / 4)});
}

RawProblem g12GeoAnalytic(Random& random) {
  if (random.next() < 0.6) {
    long long p = pick(random, {2LL, 4LL, 8LL, 16LL});
    // y² = px has focus (p/4, 0) and directrix x = -p/4; p/4 in tenths.
    std::string quarter = decStr(10 * p / 4, 10);
    std::string half = decStr(10 * p / 2, 10);
    // y² = px read as y² = 2px, the sign, or the axes swapped.
    if (coin(random)) {
      return withMathSlips(
          withAnswerKind({"抛物线 y² = " + str(p) + "x 的焦点坐标", "(" + quarter + ", 0)"},
                         "labelled"),
          {"(" + half + ", 0)", "(-" + quarter + ", 0)", "(0, " + quarter + ")",
           "(" + str(p) + ", 0)"});
    }
    return withMathSlips(
        withAnswerKind({"抛物线 y² = " + str(p) + "x 的准线方程", "x = -" + quarter}, "solutions"),
        {"x = " + quarter, "x = -" + half, "x = -" + str(p)});
  }
  auto [a, b] = pick(random, {std::pair{5LL, 3LL}, std::pair{4LL, 3LL}, std::pair{13LL, 5LL},
                              std::pair{10LL, 8LL}, std::pair{6LL, 4LL}});
  // The semi-axis, the minor axis, or the denominator read as the length.
  return withNumberSlips(
      {"椭圆 x²/" + str(a * a) + " + y²/" + str(b * b) + " = 1 的长轴长", str(2 * a)},
      {a, 2 * b, a * a, 2 * a * a});
}

RawProblem g12StatApp(Random& random) {
  long long n = pick(random, {4LL, 5LL, 6LL, 8LL, 10LL});
  long long pTenths = pick(random, {5LL, 2LL, 4LL, 1LL});
  const Story& story = pick(random, secondaryWordings("binomialMean"));
  // The variance, the chance of failure used, or p alone.
  return withMathSlips(
      {fillTexts(story.wording, {str(n), decStr(pTenths, 10)}), decStr(n * pTenths, 10)},
      {decStr(n * pTenths * (10 - pTenths), 100), decStr(n * (10 - pTenths), 10),
       decStr(pTenths, 10), str(n)});
}

}  // namespace quillo::math
