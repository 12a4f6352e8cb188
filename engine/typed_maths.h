// Maths as a pupil types it, read into GiNaC expressions: digits and signs
// in ASCII or full width, ×·* and x for times, ÷ and /, ^ and superscripts,
// √ and sqrt, π and pi, i, 又 for mixed numbers, scientific notation,
// implicit multiplication and subscripted variables. Reading never trusts the
// text: it is bounded in length, depth, exponents and expansion size, and
// any failure is "does not read". GiNaC is not thread-safe, so every use of
// its values, readings included, holds `mathsLock()`.
#pragma once

#include <ginac/ginac.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

// Whether letters are variables (expressions) or only the few a number uses
// (π, pi, i, sqrt, e in 1.26e5), where an x between numbers is a times sign.
enum class Letters { numberOnly, variables };

struct TypedMaths {
  GiNaC::ex value;
  // A decimal point was typed.
  bool decimal = false;
  // A fraction of whole numbers not in lowest terms, or a root of a whole
  // number with a square (cube …) factor left in it: 2/4, √8.
  bool unsimplified = false;
  // A sum stands in brackets: (x − 3)², 2(x + 1).
  bool bracketedSum = false;
  // The factors of the whole text as typed, when it is one product (a
  // single term: "2(x+1)(x−3)" → 2, x+1, x−3); GiNaC itself would multiply
  // a number into a sum.
  std::vector<GiNaC::ex> factors;
};

// Reads texts with one set of symbols, so that the key and the pupil's
// answer read "x" as the same variable.
class MathsReader {
 public:
  explicit MathsReader(Letters letters) : letters_(letters) {}
  // Nothing when the text does not read as one expression.
  std::optional<TypedMaths> read(std::u32string_view text);
  GiNaC::ex symbol(const std::string& name);

 private:
  Letters letters_;
  std::map<std::string, GiNaC::symbol> symbols_;
};

std::mutex& mathsLock();

// The typed text with characters that mean the same sign folded to one:
// full-width ASCII, the minus signs, the times and division signs, 根号.
std::u32string foldMathsText(std::u32string_view text);

// Exactly equal values (radicals taken out of their square factors first,
// so 2√6 = √24 and √3/3 = 1/√3).
bool sameValue(const GiNaC::ex& a, const GiNaC::ex& b);
bool isRationalNumber(const GiNaC::ex& value);
// A real number without variables (√2, π, 3/4), as an interval end is.
std::optional<double> realApproximation(const GiNaC::ex& value);

// Whether the typed product cannot be factorised further over the
// integers: every factor irreducible and without a whole-number content.
bool isFullyFactored(const TypedMaths& reading);

}  // namespace quillo
