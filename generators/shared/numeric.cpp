/*
 * Does exact integer arithmetic and writes its results as plain text. gcd underlies lcm, fracStr
 * and comb, while sup and sub share one digit mapper. The writers that leave out zero parts fall
 * back to "0" when nothing is left. No state is kept between calls.
 */
#include "generators/shared/numeric.h"

#include <cstdlib>

namespace quillo {

namespace {

// Maps each character of the decimal form of n through digits[0..9] and minus.
std::string mapDigits(long long n, const char* const digits[10], const char* minus) {
  std::string out;
  for (char c : std::to_string(n)) out += c == '-' ? minus : digits[c - '0'];
  return out;
}

}  // namespace

long long gcd(long long a, long long b) {
  a = std::llabs(a);
  b = std::llabs(b);
  while (b != 0) {
    long long rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

long long lcm(long long a, long long b) {
  // Dividing before multiplying keeps the intermediate value small: for 4 and 6, 4 / 2 * 6 = 12.
  return a / gcd(a, b) * b;
}

std::string sup(long long n) {
  static const char* const DIGITS[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  return mapDigits(n, DIGITS, "⁻");
}

std::string sub(long long n) {
  static const char* const DIGITS[10] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
  return mapDigits(n, DIGITS, "₋");
}

std::string chineseNumeral(int n) {
  static const char* const DIGITS[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (n < 1 || n > 99) return "";
  int tens = n / 10;
  int ones = n % 10;
  std::string out;
  // A single ten is written without its 一, and a zero unit adds the empty string: 12 gives 十二, 20
  // gives 二十.
  if (tens > 1) out += DIGITS[tens];
  if (tens > 0) out += "十";
  return out + DIGITS[ones];
}

std::string par(long long n) {
  return n < 0 ? "(" + std::to_string(n) + ")" : std::to_string(n);
}

std::string polyStr(const std::vector<Term>& terms) {
  std::string out;
  for (const auto& term : terms) {
    if (term.coefficient == 0) continue;
    long long magnitude = std::llabs(term.coefficient);
    // The sign style depends on the text written so far, not on the term's index, so skipped
    // leading zeros leave no stray joiner.
    if (out.empty()) {
      if (term.coefficient < 0) out += "-";
    } else {
      out += term.coefficient < 0 ? " - " : " + ";
    }
    if (magnitude != 1 || term.symbol.empty()) out += std::to_string(magnitude);
    out += term.symbol;
  }
  return out.empty() ? "0" : out;
}

std::string poly2Str(long long p, long long q) {
  return polyStr({{1, "x²"}, {p, "x"}, {q, ""}});
}

std::string fracStr(long long numerator, long long denominator) {
  if (numerator == 0) return "0";
  long long divisor = gcd(numerator, denominator);
  numerator /= divisor;
  denominator /= divisor;
  // gcd is never negative, so a negative denominator survives the reduction: 6/-4 becomes 3/-2,
  // then -3/2.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  if (denominator == 1) return std::to_string(numerator);
  return std::to_string(numerator) + "/" + std::to_string(denominator);
}

Radical simplifyRadical(long long n) {
  Radical radical{1, n};
  // The bound shrinks with radical.m. For 72, f = 2 leaves 18 with sq 2, f = 3 leaves 2 with sq 6,
  // and the loop ends: 6√2. A composite f finds nothing, as its prime squares are already gone.
  for (long long f = 2; f * f <= radical.m; ++f) {
    while (radical.m % (f * f) == 0) {
      radical.m /= f * f;
      radical.sq *= f;
    }
  }
  return radical;
}

std::string radicalStr(long long sq, long long m) {
  if (m == 1) return std::to_string(sq);
  if (sq == 1) return "√" + std::to_string(m);
  return std::to_string(sq) + "√" + std::to_string(m);
}

std::string complexStr(long long re, long long im) {
  std::string out;
  if (re != 0) out = std::to_string(re);
  if (im != 0) {
    long long magnitude = std::llabs(im);
    std::string imaginary = (magnitude == 1 ? "" : std::to_string(magnitude)) + "i";
    if (out.empty()) {
      out = (im < 0 ? "-" : "") + imaginary;
    } else {
      out += (im < 0 ? " - " : " + ") + imaginary;
    }
  }
  return out.empty() ? "0" : out;
}

long long comb(long long n, long long k) {
  if (k < 0 || n < 0 || k > n) return 0;
  // After step i, result is C(n − k + i, i), so i divides result × (n − k + i).
  // Cancelling gcd(result, i) first keeps every intermediate an exact integer
  // no larger than needed.
  long long result = 1;
  for (long long i = 1; i <= k; ++i) {
    long long common = gcd(result, i);
    // Once common is cancelled, the rest of i shares no factor with the result, so it must divide
    // n - k + i. C(5, 2) runs 1, 4, then (4 / 2) * (5 / 1) = 10.
    result = (result / common) * ((n - k + i) / (i / common));
  }
  return result;
}

long long perm(long long n, long long k) {
  long long result = 1;
  // With k = 0 the empty product is 1; for k above a nonnegative n, one factor is 0 and so is the
  // result.
  for (long long i = 0; i < k; ++i) result *= n - i;
  return result;
}

}  // namespace quillo
