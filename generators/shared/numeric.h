// Exact integer helpers shared by the mathematics-style subject engines: they
// build the numbers and the plain-text notation that questions and answers use.
#pragma once

#include <string>
#include <vector>

// Decimals are written by the engine's rule, which answer forms share.
#include "engine/decimal_text.h"

namespace quillo {

// An integer in plain decimal, "-" for negatives: the integer answer form.
inline std::string str(long long value) {
  return std::to_string(value);
}

// Euclid on magnitudes: gcd(a, 0) = |a|.
long long gcd(long long a, long long b);
// a / gcd(a, b) × b for positive a and b.
long long lcm(long long a, long long b);

// The decimal form of n in superscript characters ("¹²", "⁻³").
std::string sup(long long n);
// The decimal form of n in subscript characters ("₁₂", "₋₃").
std::string sub(long long n);
// n from 1 to 99 in Chinese numerals, as ordinals are written in Chinese
// text ("八", "十二", "二十"); empty outside that range.
std::string chineseNumeral(int n);
// A negative number in parentheses ("(-5)"), any other number plain.
std::string par(long long n);

// One term of a polynomial; a constant term has the empty symbol.
struct Term {
  long long coefficient;
  std::string symbol;
};

// Terms in the given order: zero terms skipped, a magnitude of 1 left out
// before a symbol, later terms joined by " + " or " - "; "0" when all are 0.
std::string polyStr(const std::vector<Term>& terms);
// The monic trinomial x² + px + q.
std::string poly2Str(long long p, long long q);

// numerator/denominator in lowest terms with the sign on the numerator; an
// integer when the denominator reduces to 1. The denominator must not be 0.
std::string fracStr(long long numerator, long long denominator);

// n = sq² × m with m square-free.
struct Radical {
  long long sq;
  long long m;
};
Radical simplifyRadical(long long n);
// "4√3", "√3", or sq alone when m is 1.
std::string radicalStr(long long sq, long long m);

// re + im·i written as "5 - i", "3i", "-i", "-2" or "0".
std::string complexStr(long long re, long long im);

// The binomial coefficient C(n, k); 0 when k is outside [0, n].
long long comb(long long n, long long k);
// n × (n − 1) × … × (n − k + 1), k factors.
long long perm(long long n, long long k);

}  // namespace quillo
