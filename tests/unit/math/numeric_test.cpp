/*
 * Checks the shared number helpers: integer arithmetic, and the functions that turn numbers into
 * the text shown in questions and answers. Most tests are tables of inputs with their exact
 * expected strings, chosen around signs, zeros and ones, where the formatting changes. Radicals
 * and combinations are also checked over a whole range against a defining property or an
 * independent calculation.
 */
#include "generators/shared/numeric.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillo {
namespace {

TEST(NumericTest, GcdAndLcm) {
  struct Case {
    long long a, b, gcd, lcm;
  };
  const std::vector<Case> cases = {
      {12, 18, 6, 36}, {7, 5, 1, 35}, {4, 6, 2, 12}, {9, 9, 9, 9}, {1, 8, 1, 8}, {21, 6, 3, 42},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
    // The swapped call shows that the result does not depend on which argument is larger.
    EXPECT_EQ(gcd(c.b, c.a), c.gcd) << c.b << ", " << c.a;
    EXPECT_EQ(lcm(c.a, c.b), c.lcm) << c.a << ", " << c.b;
  }
  // With one argument zero, the gcd is the other argument.
  EXPECT_EQ(gcd(7, 0), 7);
  EXPECT_EQ(gcd(0, 5), 5);
}

TEST(NumericTest, ScriptsAndParentheses) {
  EXPECT_EQ(sup(12), "¹²");
  EXPECT_EQ(sup(-3), "⁻³");
  EXPECT_EQ(sup(1234567890), "¹²³⁴⁵⁶⁷⁸⁹⁰");
  EXPECT_EQ(sub(12), "₁₂");
  EXPECT_EQ(sub(-10), "₋₁₀");
  EXPECT_EQ(sub(1234567890), "₁₂₃₄₅₆₇₈₉₀");
  // Parentheses go around negative numbers, while zero and positive numbers stay bare.
  EXPECT_EQ(par(-5), "(-5)");
  EXPECT_EQ(par(0), "0");
  EXPECT_EQ(par(7), "7");
}

// Terms with coefficient 0 vanish, and a coefficient of 1 or -1 is written out only for the
// constant term. If nothing is left, the text is "0".
TEST(NumericTest, Polynomials) {
  struct Case {
    std::vector<Term> terms;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{{9, "x²"}, {4, "x"}, {5, ""}}, "9x² + 4x + 5"},
      {{{-1, "x"}, {3, ""}}, "-x + 3"},
      {{{1, "x"}, {-1, ""}}, "x - 1"},
      {{{0, "x²"}, {-2, "x"}, {0, ""}}, "-2x"},
      {{{1, ""}}, "1"},
      {{{-1, ""}}, "-1"},
      {{{0, "x"}, {0, ""}}, "0"},
      {{}, "0"},
      {{{2, "x"}, {-3, "y"}, {1, "z"}}, "2x - 3y + z"},
  };
  for (const auto& c : cases) EXPECT_EQ(polyStr(c.terms), c.text);
  // The arguments are the x coefficient and the constant; the x² coefficient is fixed at 1.
  EXPECT_EQ(poly2Str(0, -9), "x² - 9");
  EXPECT_EQ(poly2Str(-5, 6), "x² - 5x + 6");
  EXPECT_EQ(poly2Str(1, 0), "x² + x");
  EXPECT_EQ(poly2Str(0, 0), "x²");
}

// Results are reduced, a minus sign moves to the front and a denominator of 1 is dropped: 3/-6
// gives "-1/2" and 4/2 gives "2".
TEST(NumericTest, Fractions) {
  struct Case {
    long long numerator, denominator;
    std::string text;
  };
  const std::vector<Case> cases = {
      {6, 8, "3/4"},   {4, 2, "2"}, {3, -6, "-1/2"}, {0, 5, "0"}, {0, -5, "0"},
      {-4, -6, "2/3"}, {5, 1, "5"}, {-9, 3, "-3"},   {7, 7, "1"}, {-3, 4, "-3/4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fracStr(c.numerator, c.denominator), c.text) << c.numerator << "/" << c.denominator;
  }
}

// sq goes in front of the root and m under it: 72 = 6² × 2 gives "6√2". A factor of 1 is left out,
// and m = 1 leaves no root.
TEST(NumericTest, Radicals) {
  struct Case {
    long long n, sq, m;
    std::string text;
  };
  const std::vector<Case> cases = {
      {48, 4, 3, "4√3"}, {12, 2, 3, "2√3"}, {7, 1, 7, "√7"},      {1, 1, 1, "1"},
      {72, 6, 2, "6√2"}, {36, 6, 1, "6"},   {200, 10, 2, "10√2"}, {50, 5, 2, "5√2"},
  };
  for (const auto& c : cases) {
    Radical radical = simplifyRadical(c.n);
    EXPECT_EQ(radical.sq, c.sq) << c.n;
    EXPECT_EQ(radical.m, c.m) << c.n;
    EXPECT_EQ(radicalStr(radical.sq, radical.m), c.text) << c.n;
  }
  // Every result satisfies n = sq² × m with m square-free.
  for (long long n = 1; n <= 2000; ++n) {
    Radical radical = simplifyRadical(n);
    ASSERT_EQ(radical.sq * radical.sq * radical.m, n);
    // If no f² from 4 up to m divides m, then m is square-free.
    for (long long f = 2; f * f <= radical.m; ++f) ASSERT_NE(radical.m % (f * f), 0) << n;
  }
}

TEST(NumericTest, ComplexNumbers) {
  struct Case {
    long long re, im;
    std::string text;
  };
  const std::vector<Case> cases = {
      {5, -1, "5 - i"}, {0, 3, "3i"}, {0, -1, "-i"},       {-2, 0, "-2"},    {0, 0, "0"},
      {3, 1, "3 + i"},  {0, 1, "i"},  {-1, -2, "-1 - 2i"}, {4, 7, "4 + 7i"},
  };
  for (const auto& c : cases) EXPECT_EQ(complexStr(c.re, c.im), c.text) << c.re << ", " << c.im;
}

TEST(NumericTest, CombinationsMatchPascalsTriangleExactly) {
  // C(66, 33) is the largest central coefficient that fits in 64 bits.
  const long long top = 66;
  std::vector<std::vector<long long>> pascal(top + 1);
  for (long long n = 0; n <= top; ++n) {
    pascal[n].assign(n + 1, 1);
    // Builds each entry by addition alone, so no intermediate value exceeds the result. A comb
    // that multiplied fully before dividing would overflow near the top row.
    for (long long k = 1; k < n; ++k) pascal[n][k] = pascal[n - 1][k - 1] + pascal[n - 1][k];
  }
  for (long long n = 0; n <= top; ++n) {
    for (long long k = 0; k <= n; ++k) ASSERT_EQ(comb(n, k), pascal[n][k]) << n << ", " << k;
  }
  EXPECT_EQ(comb(52, 5), 2598960);
  // Choosing more than n items, or a negative number of them, gives 0.
  EXPECT_EQ(comb(3, 5), 0);
  EXPECT_EQ(comb(5, -1), 0);
}

TEST(NumericTest, Permutations) {
  EXPECT_EQ(perm(5, 2), 20);
  EXPECT_EQ(perm(10, 3), 720);
  EXPECT_EQ(perm(5, 5), 120);
  EXPECT_EQ(perm(5, 0), 1);
  // 20! is the largest factorial that fits in a signed 64-bit integer.
  EXPECT_EQ(perm(20, 20), 2432902008176640000);
}

// Numbers from 10 to 19 start with "十" and not "一十"; 0 and 100 give an empty string.
TEST(NumericTest, ChineseNumerals) {
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "一"},    {8, "八"},      {10, "十"},     {11, "十一"}, {12, "十二"},
      {20, "二十"}, {23, "二十三"}, {99, "九十九"}, {0, ""},      {100, ""}};
  for (const auto& [n, text] : cases) EXPECT_EQ(chineseNumeral(n), text) << n;
}

}  // namespace
}  // namespace quillo
