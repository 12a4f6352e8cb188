// Grades 7 to 12: every type is drawn under many seeds and its answer is
// recomputed from the numbers read back out of the question, by a route of
// its own (expanding factors, solving by the discriminant, enumerating,
// evaluating numerically), never by the generator's formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/grades.h"
#include "engine/grading.h"
#include "generators/math/math_generators.h"
#include "generators/math/math_problems.h"
#include "generators/math/math_tables.h"
#include "generators/math/secondary_answers.h"
#include "generators/math/secondary_content.h"
#include "generators/math/secondary_generators.h"
#include "generators/shared/edition_table.h"
#include "generators/shared/table_draw.h"

namespace quillo::math {
namespace {

// Seeds tried for each type in the recomputation test: 0 to 399. A reported failure names its
// seed, so the same problem can be drawn again from it.
constexpr int DRAWS = 400;

// ---- reading texts back ----------------------------------------------------

const std::vector<std::string> SUPERSCRIPTS = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
const std::vector<std::string> SUBSCRIPTS = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

// A run of superscript or subscript digits as an integer ("¹²" → 12).
long long scriptValue(const std::string& text) {
  // Reads base ten from left to right: "¹²" gives 1, then 1 * 10 + 2 = 12. An empty text gives 0,
  // and any glyph outside the two tables gives -1, so -1 means unreadable rather than a number.
  long long value = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    bool found = false;
    for (int d = 0; d < 10; ++d) {
      // Both alphabets are tried, so one function serves exponents and indices. The position moves
      // by the byte length of the glyph, and the found flag lets one pass of the outer loop take
      // at most one digit.
      for (const auto* digits : {&SUPERSCRIPTS, &SUBSCRIPTS}) {
        const std::string& glyph = (*digits)[static_cast<std::size_t>(d)];
        if (!found && text.compare(pos, glyph.size(), glyph) == 0) {
          value = value * 10 + d;
          pos += glyph.size();
          found = true;
        }
      }
    }
    if (!found) return -1;
  }
  return value;
}

// An alternation and not a bracket class, because std::regex over char works on bytes: a class
// would match single bytes of a glyph instead of whole glyphs. Each constant brings exactly one
// capture group, which has to be counted when it is spliced into a larger pattern.
const std::string SUPS = "((?:⁰|¹|²|³|⁴|⁵|⁶|⁷|⁸|⁹)+)";
const std::string SUBS = "((?:₀|₁|₂|₃|₄|₅|₆|₇|₈|₉)+)";

// Every number in a text, in order ("(1, -4)" gives 1 and -4).
std::vector<double> numbersIn(const std::string& text) {
  // A minus belongs to the number only when it touches the first digit: "(1, -4)" gives -4, but "7
  // - 4" gives 7 and 4. Subscripts and superscripts are not ASCII digits, so the index in "a₁" is
  // not picked up. Callers rely on the order in which the numbers stand in the question.
  static const std::regex NUMBER("-?[0-9]+(\\.[0-9]+)?");
  std::vector<double> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), NUMBER);
       it != std::sregex_iterator(); ++it) {
    out.push_back(std::stod(it->str()));
  }
  return out;
}

// A polynomial as symbol → coefficient ("" for the constant).
using Poly = std::map<std::string, long long>;

// "3x² - x + 5", "-x + 3", "6xy + 9x", "0"; nullopt when a term is unreadable.
std::optional<Poly> parsePoly(const std::string& text) {
  // One term without its sign: optional digits, then one known symbol or nothing for a constant.
  // Every part may be empty, so the pattern also matches an empty string, which the loop has to
  // refuse separately.
  static const std::regex TERM("^([0-9]*)(x³|x²|xy|x|y²|y|)$");
  Poly poly;
  std::string rest = text;
  long long sign = 1;
  // A sign on the first term touches it, while later signs stand between spaces. That is why the
  // leading minus is taken off before the loop and the others are found as " + " and " - ".
  if (!rest.empty() && rest[0] == '-') {
    sign = -1;
    rest = rest.substr(1);
  }
  while (true) {
    std::size_t plus = rest.find(" + ");
    std::size_t minus = rest.find(" - ");
    // npos is the largest size_t, so the minimum is the nearer separator, or npos when the last
    // term is reached. "3x² - x + 5" is cut into 3x², then x with sign -1, then 5, giving 3, -1
    // and 5.
    std::size_t cut = std::min(plus, minus);
    std::string term = rest.substr(0, cut);
    std::smatch m;
    if (!std::regex_match(term, m, TERM) || term.empty()) return std::nullopt;
    if (m[1].str() == "1" && !m[2].str().empty()) return std::nullopt;  // "1x" is never written
    long long coefficient = m[1].str().empty() ? 1 : std::stoll(m[1]);
    // Terms with the same symbol add up, so the result doesn't depend on the order or number of
    // terms in the text.
    poly[m[2]] += sign * coefficient;
    if (cut == std::string::npos) break;
    sign = cut == plus ? 1 : -1;
    rest = rest.substr(cut + 3);
  }
  // A polynomial is kept without zero entries, so that two equal ones compare equal as maps. "0"
  // therefore becomes the empty map. Code that builds a Poly for comparison has to keep the same
  // rule.
  std::erase_if(poly, [](const auto& term) { return term.second == 0; });
  return poly;
}

// Adds the degrees of each pair of terms and uses the sum as an index into the four names, so the
// degrees of the two factors may total 3 at most. A product of two linear factors stays at 2.
// Terms that cancel are dropped: (x + 3)(x - 3) gives x² and -9, with no x entry.
Poly multiply(const Poly& a, const Poly& b) {
  // Only products of x-powers and constants occur in the factor checks.
  auto degree = [](const std::string& s) {
    return s.empty() ? 0 : s == "x" ? 1 : s == "x²" ? 2 : 3;
  };
  const std::vector<std::string> names = {"", "x", "x²", "x³"};
  Poly out;
  for (const auto& [sa, ca] : a) {
    for (const auto& [sb, cb] : b)
      out[names[static_cast<std::size_t>(degree(sa) + degree(sb))]] += ca * cb;
  }
  std::erase_if(out, [](const auto& term) { return term.second == 0; });
  return out;
}

// "(x + 3)" or "(x - 3)" as a polynomial.
Poly linear(const std::string& sign, const std::string& n) {
  // The second argument must be digits without a sign, and any sign text but "+" counts as minus.
  // A zero would leave a zero entry in the map, which is why the patterns feeding this match the
  // digits 1 to 9.
  return Poly{{"x", 1}, {"", (sign == "+" ? 1 : -1) * std::stoll(n)}};
}

// The value of an answer written with integers, "/", "√" and a sign:
// "-√3/2", "√3", "1/2", "4√3", "-1".
std::optional<double> radicalValue(const std::string& text) {
  // The groups are sign, whole factor, radicand and denominator. For "-√3/2" the factor is empty
  // and counts as 1, so the value is -(1 * 1.732… / 2) = -0.866….
  static const std::regex FORM("^(-?)([0-9]*)(?:√([0-9]+))?(?:/([0-9]+))?$");
  std::smatch m;
  // Factor and radical are each optional in the pattern, so "-" or "/2" would match it with no
  // number at all. At least one of the two has to be there.
  if (!std::regex_match(text, m, FORM) || (m[2].str().empty() && m[3].str().empty())) {
    return std::nullopt;
  }
  double value = m[2].str().empty() ? 1 : std::stod(m[2]);
  if (m[3].matched) value *= std::sqrt(std::stod(m[3]));
  if (m[4].matched) value /= std::stod(m[4]);
  return m[1].str() == "-" ? -value : value;
}

// Exact integer square root, or -1.
long long isqrt(long long n) {
  if (n < 0) return -1;
  // The floating root is only a guess; multiplying it back in integers decides. 49 gives 7, while
  // 50 also rounds to 7 but 7 * 7 is not 50, so the result is -1. Zero gives 0, so callers that
  // need a positive root test for <= 0.
  long long r = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(n))));
  return r * r == n ? r : -1;
}

// √n in simplest form, found from the largest square dividing n.
std::string simplestRadical(long long n) {
  // Counts down from the root, so the first square that divides n is the largest one and the rest
  // has no square factor left. For 72 it passes 8 and 7, then 36 divides, giving "6√2". A perfect
  // square starts at its exact root and returns a plain number. Zero never enters the loop and
  // gives "".
  for (long long s = isqrt(n) >= 0 ? isqrt(n) : static_cast<long long>(std::sqrt(n)); s >= 1; --s) {
    if (n % (s * s) == 0) {
      long long m = n / (s * s);
      if (m == 1) return std::to_string(s);
      return (s == 1 ? "" : std::to_string(s)) + "√" + std::to_string(m);
    }
  }
  return "";
}

std::string lowest(long long num, long long den) {
  // std::gcd is never negative, so the signs survive the division, and a minus below the line is
  // then moved to the top. A denominator of 1 is dropped: 2 and 6 give "1/3", 6 and 2 give "3".
  // The arguments must not both be zero, since the divisor would then be zero.
  long long g = std::gcd(num, den);
  num /= g;
  den /= g;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
}

// A decimal text as a whole number of ten-thousandths.
long long tenThousandths(const std::string& text) {
  // Rounding removes the binary error of a decimal such as 0.3, so sums and products of
  // probabilities can be compared exactly as integers: "0.3" becomes 3000. Digits beyond the
  // fourth decimal place are rounded away.
  return std::llround(std::stod(text) * 10000);
}

// A tiny evaluator for the bare expressions of grades 7 and 8: integers,
// parentheses, |…|, superscript powers, unary minus, + - × ÷ with the usual
// precedence; nullopt on an inexact division or unreadable text.
class Evaluator {
 public:
  // A recursive-descent parser: sum calls product, product calls powered, powered calls primary,
  // and primary calls sum again for brackets and bars. They share the cursor pos_, and nullopt
  // passes upwards at once. Nothing resets the cursor, so an object is good for one run.
  explicit Evaluator(std::string text) : text_(std::move(text)) {}
  std::optional<long long> run() {
    auto value = sum();
    // A sum stops quietly at the first text it can't use as an operator. Without the test on the
    // position, "3 + 4 x" would count as 7 instead of unreadable.
    if (!value || pos_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  // Takes the token if it comes next, with spaces allowed before it, and skips the spaces after it
  // so that the digit scan in primary starts on the operand. On a mismatch the cursor stays where
  // it was, which is what lets callers try one token after another.
  bool eat(const std::string& token) {
    std::size_t at = pos_;
    while (at < text_.size() && text_[at] == ' ') ++at;
    if (text_.compare(at, token.size(), token) != 0) return false;
    pos_ = at + token.size();
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return true;
  }
  std::optional<long long> sum() {
    // Folds from left to right, so 10 - 4 - 3 is 3 and not 9. If the first operand fails, the loop
    // is skipped and the nullopt is returned as it is.
    auto value = product();
    while (value) {
      if (eat("+")) {
        auto right = product();
        if (!right) return std::nullopt;
        *value += *right;
      } else if (eat("- ")) {
        auto right = product();
        if (!right) return std::nullopt;
        *value -= *right;
      } else {
        break;
      }
    }
    return value;
  }
  std::optional<long long> product() {
    // Multiplication and division have equal rank and go from left to right: 12 ÷ 4 × 3 is 9.
    auto value = powered();
    while (value) {
      if (eat("×")) {
        auto right = powered();
        if (!right) return std::nullopt;
        *value *= *right;
      } else if (eat("÷")) {
        auto right = powered();
        // The zero test has to come before the remainder, which would otherwise divide by zero. An
        // inexact quotient makes the whole expression unreadable, so a question with a fractional
        // step fails its check instead of being truncated to an integer.
        if (!right || *right == 0 || *value % *right != 0) return std::nullopt;
        *value /= *right;
      } else {
        break;
      }
    }
    return value;
  }
  std::optional<long long> powered() {
    auto value = primary();
    if (!value) return std::nullopt;
    // Looks ahead with a cursor of its own, so pos_ stays put when no exponent follows. A run of
    // glyphs is collected whole before it is read: in "2¹⁰" the exponent is 10, not 1 and then 0.
    std::size_t end = pos_;
    std::string script;
    while (true) {
      bool found = false;
      for (const auto& glyph : SUPERSCRIPTS) {
        if (text_.compare(end, glyph.size(), glyph) == 0) {
          script += glyph;
          end += glyph.size();
          found = true;
        }
      }
      if (!found) break;
    }
    if (script.empty()) return value;
    pos_ = end;
    long long result = 1;
    // Plain repeated multiplication. An exponent of 0 skips the loop and leaves 1. The script
    // holds superscript digits alone, so scriptValue can't answer -1 here.
    for (long long i = 0; i < scriptValue(script); ++i) result *= *value;
    return result;
  }
  std::optional<long long> primary() {
    // A bracket starts again at the lowest rank. The inner sum ends at the closing bracket because
    // that is no operator, and a missing bracket makes the text unreadable.
    if (eat("(")) {
      auto value = sum();
      if (!value || !eat(")")) return std::nullopt;
      return value;
    }
    // The same bar opens and closes. A bar is taken as an opening one only where an operand is
    // due; after an operand the inner sum finds no operator and stops, so the next bar closes.
    if (eat("|")) {
      auto value = sum();
      if (!value || !eat("|")) return std::nullopt;
      return std::llabs(*value);
    }
    // Calls itself, so the sign may stand before a number, a bracket, a bar or another sign:
    // "-(-3)" gives 3.
    if (eat("-")) {
      auto value = primary();
      if (!value) return std::nullopt;
      return -*value;
    }
    // The cast to unsigned char is needed because the bytes of UTF-8 glyphs can be negative as
    // char, and std::isdigit is undefined for those. If no digit was read, there is no operand
    // here and the text is refused.
    std::size_t start = pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    if (start == pos_) return std::nullopt;
    return std::stoll(text_.substr(start, pos_ - start));
  }

  std::string text_;
  std::size_t pos_ = 0;
};

std::optional<long long> evaluate(const std::string& text) {
  return Evaluator(text).run();
}

// ---- per-type recomputation ---------------------------------------------------

// Returns "" when the problem is right, else what is wrong.
using Checker = std::function<std::string(const RawProblem&)>;

// Compares the exact text, so spacing and the way a number is written count too, not just the
// value.
std::string expectEqual(const std::string& expected, const std::string& actual) {
  return expected == actual ? "" : "expected \"" + expected + "\", got \"" + actual + "\"";
}

// Compares parsed polynomials, so the order of terms in the answer doesn't matter. The expected
// side must hold no zero coefficients, because the parsed side has none. An unreadable question is
// reported before an unreadable answer.
std::string expectPoly(const std::optional<Poly>& expected, const std::string& answer) {
  auto actual = parsePoly(answer);
  if (!expected) return "question unreadable";
  if (!actual) return "answer is not a polynomial in textbook form";
  return *expected == *actual ? "" : "polynomial differs";
}

std::string expectValue(double expected, const std::string& answer) {
  auto actual = radicalValue(answer);
  if (!actual) return "answer unreadable";
  // The expected value comes from floating functions such as sin and sqrt, so it is compared
  // within a small tolerance. This says nothing about the form of the answer: √18 and 3√2 pass
  // alike, and callers that care test the form themselves.
  return std::abs(*actual - expected) < 1e-9 ? "" : "value differs";
}

// The polynomial a factorising question asks about, its lead taken off.
std::string factorised(const std::string& question) {
  const std::string lead = "分解因式：";
  return question.starts_with(lead) ? question.substr(lead.size()) : "";
}

// The unit the story sentence of this kind that wrote the question counts its
// answer in; "?" when no sentence of the kind wrote it.
std::string storyUnitOf(const std::string& kind, const std::string& question) {
  // Turns each wording back into a pattern and returns the unit of the first one that matches the
  // whole question. The unit thus belongs to the sentence actually drawn, and "?" makes the text
  // comparison in the caller fail.
  for (const auto& story : secondaryWordings(kind)) {
    std::string pattern;
    for (std::size_t i = 0; i < story.wording.size(); ++i) {
      // The slot has to be tested before the escaping, since its braces are themselves special
      // characters in a pattern. It becomes a non-empty gap, and the extra increment steps over
      // the closing brace.
      if (story.wording.compare(i, 2, "{}") == 0) {
        pattern += ".+?";
        ++i;
      } else if (std::string("()[]{}.*+?^$|\\").find(story.wording[i]) != std::string::npos) {
        pattern += std::string("\\") + story.wording[i];
      } else {
        // Bytes of Chinese characters are copied one by one. They are never ASCII in UTF-8, so
        // none of them can be mistaken for a special character above.
        pattern += story.wording[i];
      }
    }
    if (std::regex_match(question, std::regex(pattern))) return story.unit;
  }
  return "?";
}

// For types whose question is nothing but an expression. Any word or sign the evaluator doesn't
// know makes the question unreadable.
std::string bareExpression(const RawProblem& p) {
  auto value = evaluate(p.question);
  if (!value) return "question unreadable";
  return expectEqual(std::to_string(*value), p.answer);
}

std::string trigCheck(const RawProblem& p) {
  static const std::regex FORM("^(sin|cos|tan) ([0-9]+)°$");
  std::smatch m;
  if (!std::regex_match(p.question, m, FORM)) return "question unreadable";
  // acos(-1) is π. The value is computed from the angle itself, so a table entry such as "√3/2" is
  // compared with sin 60° and not with another table. The content test puts its table rows through
  // this same function.
  double radians = std::stod(m[2]) * std::acos(-1.0) / 180;
  double value = m[1] == "sin"   ? std::sin(radians)
                 : m[1] == "cos" ? std::cos(radians)
                                 : std::tan(radians);
  return expectValue(value, p.answer);
}

// Serves two types: "pair" expects both roots, any other word the sum or product named at the end
// of the question. Both go through the roots themselves, so the sum is not simply read off as -b.
std::string rootSolution(const RawProblem& p, const std::string& what) {
  static const std::regex FORM("^(.+) = 0(?: 的两根之(和|积))?$");
  std::smatch m;
  if (!std::regex_match(p.question, m, FORM)) return "question unreadable";
  auto poly = parsePoly(m[1]);
  // Reading a missing power through operator[] inserts a zero, which is the right coefficient. It
  // would spoil a later comparison of the map, but this one is only read from here on.
  if (!poly || (*poly)["x²"] != 1) return "not a monic quadratic";
  long long b = (*poly)["x"], c = (*poly)[""];
  // For x² - 5x + 6 the discriminant is 25 - 24 = 1, so the roots are (5 - 1) / 2 = 2 and (5 + 1)
  // / 2 = 3. A result of 0 or -1 from isqrt means a double root or no whole one, and both are
  // refused.
  long long root = isqrt(b * b - 4 * c);
  if (root <= 0) return "no two distinct integer roots";
  long long x1 = (-b - root) / 2, x2 = (-b + root) / 2;
  // Putting the roots back into the equation proves that the integer halving above lost nothing.
  if (x1 * x1 + b * x1 + c != 0 || x2 * x2 + b * x2 + c != 0) return "roots not whole";
  if (what == "pair") {
    // The discriminant's root is positive, so x₁ is always the smaller one, and the answer is held
    // to that order.
    return expectEqual("x₁ = " + std::to_string(x1) + ", x₂ = " + std::to_string(x2), p.answer);
  }
  return expectEqual(std::to_string(m[2] == "和" ? x1 + x2 : x1 * x2), p.answer);
}

// The value of a sequence term or partial sum by stepping through the terms.
long long sequenceValue(bool geometric, long long a1, long long step, char what, long long n) {
  // The term has already moved on when the loop ends, so the nth one is kept in last. With a1 = 2,
  // step 3 and n = 3 the terms are 2, 5, 8: 'a' gives 8 and any other letter the sum 15.
  long long term = a1, sum = 0, last = 0;
  for (long long i = 1; i <= n; ++i) {
    sum += term;
    last = term;
    term = geometric ? term * step : term + step;
  }
  return what == 'a' ? last : sum;
}

// "(3 - 2i)", "-i", "4", "0" as (re, im).
std::optional<std::pair<long long, long long>> parseComplex(const std::string& text) {
  // Two shapes: a real part with an optional imaginary one (groups 1 to 3), or an imaginary part
  // alone (groups 4 and 5). "3 - 2i" gives (3, -2), and "-i" has an empty group 5 that counts as
  // 1, giving (0, -1).
  static const std::regex FORM("^(?:(-?[0-9]+)(?: ([+-]) ([0-9]*)i)?|(-?)([0-9]*)i)$");
  std::smatch m;
  if (!std::regex_match(text, m, FORM)) return std::nullopt;
  if (m[1].matched) {
    long long re = std::stoll(m[1]);
    if (!m[2].matched) return std::pair{re, 0LL};
    // "1i" is refused here and for the purely imaginary shape below, so a question written that
    // way fails as unreadable.
    if (m[3].str() == "1") return std::nullopt;
    long long im = m[3].str().empty() ? 1 : std::stoll(m[3]);
    return std::pair{re, m[2] == "-" ? -im : im};
  }
  if (m[5].str() == "1") return std::nullopt;
  long long im = m[5].str().empty() ? 1 : std::stoll(m[5]);
  return std::pair{0LL, m[4] == "-" ? -im : im};
}

std::string complexText(long long re, long long im) {
  // The reverse of parseComplex. A zero part is left out, a magnitude of 1 is written as a bare i,
  // and the sign has spaces around it only after a real part: (3, -2) gives "3 - 2i", (0, -1)
  // gives "-i" and (0, 0) gives "0".
  std::string out = re != 0 ? std::to_string(re) : "";
  if (im != 0) {
    std::string magnitude = std::llabs(im) == 1 ? "i" : std::to_string(std::llabs(im)) + "i";
    out += out.empty() ? (im < 0 ? "-" : "") + magnitude : (im < 0 ? " - " : " + ") + magnitude;
  }
  return out.empty() ? "0" : out;
}

// Ties one registered type to the generator it should have and to its check. The key alone doesn't
// identify a type: trigValue appears in two grades with different tables, so grade and key go
// together.
struct TypeCase {
  std::string grade;
  std::string key;
  Generator gen;
  Checker check;
};

// One entry for each type of these grades; another test fails if a registered type has none here.
// A check reads the question with a pattern first and gives up if it doesn't match, or picks the
// numbers out by position, which ties it to the order of the numbers in the wording.
std::vector<TypeCase> typeCases() {
  return {
      {"g7", "rationalAddSub", g7RationalAddSub,
       [](const RawProblem& p) -> std::string {
         // Finds a minus touching a digit at the start or after a space. "3 + -2" is refused,
         // while "3 + (-2)" passes because a bracket stands before the minus.
         static const std::regex PLAIN_NEGATIVE("(^| )-[0-9]");
         if (std::regex_search(p.question, PLAIN_NEGATIVE)) return std::string("bare negative");
         return bareExpression(p);
       }},
      {"g7", "rationalMulDiv", g7RationalMulDiv,
       [](const RawProblem& p) -> std::string {
         // A zero with no digit on either side, so 10 and 105 are left alone. The evaluator would
         // accept 0 × 5, so this has to be tested separately.
         if (std::regex_search(p.question, std::regex("(^|\\D)0($|\\D)")))
           return std::string("a zero");
         return bareExpression(p);
       }},
      {"g7", "power", g7Power, bareExpression},
      {"g7", "absCalc", g7AbsCalc, bareExpression},
      {"g7", "sciNotation", g7SciNotation,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^([0-9]+) 用科学记数法表示$"))) {
           return std::string("question unreadable");
         }
         std::string digits = m[1];
         // For 45000 the digits after the first are "5000". Stripping the zeros leaves "5", so the
         // mantissa is "4.5". With nothing left, the point is dropped too, and 30000 gives "3".
         std::string fraction = digits.substr(1);
         while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
         std::string mantissa = digits.substr(0, 1) + (fraction.empty() ? "" : "." + fraction);
         // The exponent is one less than the number of digits: 45000 has five, giving "4.5 × 10⁴".
         // It is a single glyph from the table, which covers numbers of up to ten digits.
         return expectEqual(mantissa + " × 10" + SUPERSCRIPTS[digits.size() - 1], p.answer);
       }},
      {"g7", "squareCubeRoot", g7SquareCubeRoot,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (std::regex_match(p.question, m, std::regex("^√([0-9]+)$"))) {
           // For a number that is no perfect square, isqrt gives -1 and the expected text is "-1",
           // which a positive answer can't equal.
           return expectEqual(std::to_string(isqrt(std::stoll(m[1]))), p.answer);
         }
         if (!std::regex_match(p.question, m, std::regex("^∛([0-9]+)$")))
           return std::string("unreadable");
         long long n = std::stoll(m[1]);
         long long r = std::llround(std::cbrt(static_cast<double>(n)));
         return r * r * r == n ? expectEqual(std::to_string(r), p.answer) : "not a cube";
       }},
      {"g7", "combineTerms", g7CombineTerms,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^合并同类项：(.+) ([+-]) (.+)$")))
           return std::string("unreadable");
         auto left = parsePoly(m[1]), right = parsePoly(m[3]);
         // Both sides must be a single term with the same symbol; otherwise there would be nothing
         // to combine. A term with coefficient 0 is refused as well, since parsing leaves its map
         // empty.
         if (!left || !right || left->size() != 1 || right->size() != 1 ||
             left->begin()->first != right->begin()->first) {
           return std::string("not two like terms in textbook form");
         }
         Poly expected = *left;
         // Two terms that cancel would leave a zero entry here, and no parsed answer can match
         // that, so such a draw fails the check.
         expected[right->begin()->first] += (m[2] == "+" ? 1 : -1) * right->begin()->second;
         return expectPoly(expected, p.answer);
       }},
      {"g7", "bracketSimplify", g7BracketSimplify,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^化简：\\((.+)\\) ([+-]) \\((.+)\\)$"))) {
           return std::string("unreadable");
         }
         auto left = parsePoly(m[1]), right = parsePoly(m[3]);
         if (!left || !right) return std::string("unreadable");
         Poly expected = *left;
         // The sign before the second bracket applies to each term inside it: (3x + 2) - (x - 5)
         // gives 2x + 7.
         for (const auto& [symbol, c] : *right) expected[symbol] += (m[2] == "+" ? c : -c);
         std::erase_if(expected, [](const auto& t) { return t.second == 0; });
         return expectPoly(expected, p.answer);
       }},
      {"g7", "linearEq", g7LinearEq,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m,
                               std::regex("^([0-9]+)x ([+-]) ([0-9]+) = (-?[0-9]+)$"))) {
           return std::string("unreadable");
         }
         long long a = std::stoll(m[1]), b = (m[2] == "+" ? 1 : -1) * std::stoll(m[3]);
         // Moves the constant across: 3x - 4 = 11 has b = -4, so 3x = 15 and x = 5. The root must
         // be whole and above zero.
         long long rhs = std::stoll(m[4]) - b;
         if (rhs % a != 0 || rhs / a <= 0) return std::string("root not a positive whole number");
         return expectEqual("x = " + std::to_string(rhs / a), p.answer);
       }},
      {"g7", "compAngle", g7CompAngle,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^([0-9]+)° 的(余|补)角$")))
           return std::string("unreadable");
         // 余 asks for the angle that completes 90°, 补 for the one that completes 180°.
         long long whole = m[2] == "余" ? 90 : 180;
         return expectEqual(std::to_string(whole - std::stoll(m[1])) + "°", p.answer);
       }},
      {"g7", "linearApp", g7LinearApp,
       [](const RawProblem& p) -> std::string {
         // Three kinds of story are told apart by a character in the text: 岁 for ages, 单 for
         // shared work, anything else for dividing a total. The expected answer is the number, a
         // space and the unit of the sentence that was matched.
         auto n = numbersIn(p.question);
         if (p.question.find("岁") != std::string::npos) {
           // elder + y = 2 (child + y), and the elder is an adult parent.
           double years = n[0] - 2 * n[1];
           // With ages 40 and 12 the answer is 40 - 24 = 16 years, when they are 56 and 28. A
           // result of zero or less means the moment has already come, and a gap under 20 years is
           // refused.
           if (years <= 0 || n[0] - n[1] < 20) return std::string("impossible ages");
           return expectEqual(std::to_string(static_cast<long long>(years)) + " " +
                                  storyUnitOf("ageDouble", p.question),
                              p.answer);
         }
         if (p.question.find("单") != std::string::npos) {
           // Rates 1/a + 1/b per day; the time together must be whole.
           long long a = static_cast<long long>(n[0]), b = static_cast<long long>(n[1]);
           // 1/a + 1/b per day means ab / (a + b) days: 6 and 3 give 18 / 9 = 2.
           if ((a * b) % (a + b) != 0) return std::string("not whole");
           return expectEqual(
               std::to_string(a * b / (a + b)) + " " + storyUnitOf("workTogether", p.question),
               p.answer);
         }
         long long total = static_cast<long long>(n[0]), times = static_cast<long long>(n[1]);
         // The total is one share plus a given number of equal ones: 24 with 3 times as much on
         // the other side makes 4 shares of 6.
         if (total % (times + 1) != 0) return std::string("not whole");
         return expectEqual(
             std::to_string(total / (times + 1)) + " " + storyUnitOf("shareTimes", p.question),
             p.answer);
       }},
      {"g7", "rationalMixed", g7RationalMixed,
       [](const RawProblem& p) -> std::string {
         auto colon = p.question.find("：");
         if (colon == std::string::npos) return std::string("no intro");
         // The full-width colon takes several bytes in UTF-8, so the expression starts after its
         // whole length and not one byte further on.
         auto value = evaluate(p.question.substr(colon + std::string("：").size()));
         if (!value) return std::string("unreadable");
         return expectEqual(std::to_string(*value), p.answer);
       }},
      {"g8", "powerRules", g8PowerRules, bareExpression},
      {"g8", "polyMul", g8PolyMul,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(
                 p.question, m,
                 std::regex("^计算：\\(x ([+-]) ([1-9])\\)\\(x ([+-]) ([1-9])\\)$"))) {
           return std::string("unreadable");
         }
         // (x + 2)(x - 5) expands to x² - 3x - 10, which is compared with the parsed answer.
         return expectPoly(multiply(linear(m[1], m[2]), linear(m[3], m[4])), p.answer);
       }},
      {"g8", "factorize", g8Factorize,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.answer, m,
                               std::regex("^\\(x ([+-]) ([1-9])\\)\\(x ([+-]) ([1-9])\\)$"))) {
           return std::string("answer unreadable");
         }
         // Equal factors and a missing middle term are refused, so this type stays apart from the
         // formula type, which accepts a squared bracket.
         if (m[1] == m[3] && m[2] == m[4]) return std::string("a perfect square");
         auto question = parsePoly(factorised(p.question));
         if (!question || !question->contains("x")) return std::string("no middle term");
         // Works backwards from the answer: its factors are multiplied out and must give the
         // polynomial of the question. The order of the two factors therefore doesn't matter.
         return multiply(linear(m[1], m[2]), linear(m[3], m[4])) == *question ? ""
                                                                              : "factors differ";
       }},
      {"g8", "factorCommon", g8FactorCommon,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.answer, m,
                               std::regex("^([0-9]+)(x?)\\(([0-9]*)(x|y) \\+ ([0-9]+)\\)$"))) {
           return std::string("answer unreadable");
         }
         long long k = std::stoll(m[1]);
         long long a = m[3].str().empty() ? 1 : std::stoll(m[3]), b = std::stoll(m[5]);
         // 6x + 9 must come out as 3(2x + 3), with k = 3, a = 2 and b = 3. If a and b still shared
         // a divisor, the expansion would be right but the factoring unfinished, so the product
         // alone doesn't show it.
         if (std::gcd(a, b) != 1) return std::string("common factor not taken out whole");
         Poly expanded = m[2].str().empty() ? Poly{{"x", k * a}, {"", k * b}}
                                            : Poly{{"xy", k * a}, {"x", k * b}};
         // The roles are turned round: the answer has been expanded, and the question is what gets
         // parsed and compared.
         return expectPoly(expanded, factorised(p.question));
       }},
      {"g8", "formulaFactor", g8FormulaFactor,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         Poly expanded;
         if (std::regex_match(p.answer, m, std::regex("^\\(x ([+-]) ([1-9])\\)²$"))) {
           // A squared bracket is the same factor taken twice: (x - 3)² expands to x² - 6x + 9.
           // The other accepted shape has two factors written out.
           expanded = multiply(linear(m[1], m[2]), linear(m[1], m[2]));
         } else if (std::regex_match(
                        p.answer, m,
                        std::regex("^\\(x ([+-]) ([1-9])\\)\\(x ([+-]) ([1-9])\\)$"))) {
           expanded = multiply(linear(m[1], m[2]), linear(m[3], m[4]));
         } else {
           return std::string("answer unreadable");
         }
         return expectPoly(expanded, factorised(p.question));
       }},
      {"g8", "simplifyFracVar", g8SimplifyFracVar,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^约分：([0-9]+)(xy|x²) / ([0-9]+)x$"))) {
           return std::string("unreadable");
         }
         long long num = std::stoll(m[1]), den = std::stoll(m[3]);
         // The coefficients must divide evenly and one x cancels: 12xy / 4x gives 3y, and 12x² /
         // 4x gives 3x.
         if (num % den != 0) return std::string("not whole");
         return expectPoly(Poly{{m[2] == "xy" ? "y" : "x", num / den}}, p.answer);
       }},
      {"g8", "simplifyRadical", g8SimplifyRadical,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^√([0-9]+)$")))
           return std::string("unreadable");
         return expectEqual(simplestRadical(std::stoll(m[1])), p.answer);
       }},
      {"g8", "radicalMulDiv", g8RadicalMulDiv,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^√([0-9]+) (×|÷) √([0-9]+)$"))) {
           return std::string("unreadable");
         }
         long long a = std::stoll(m[1]), b = std::stoll(m[3]);
         // A quotient must be whole under the root, and its dividend is limited to 300. The
         // product has no such limits: √6 × √3 is √18, expected as "3√2".
         if (m[2] == "÷" && (a % b != 0 || a > 300)) return std::string("bad quotient");
         return expectEqual(simplestRadical(m[2] == "×" ? a * b : a / b), p.answer);
       }},
      {"g8", "pythagoras", g8Pythagoras,
       [](const RawProblem& p) -> std::string {
         auto n = numbersIn(p.question);
         long long a = static_cast<long long>(n[0]), b = static_cast<long long>(n[1]);
         // With two legs named, the side sought is the hypotenuse: 5 and 12 give 13. Otherwise the
         // first number is the hypotenuse and the second a leg: 13 and 5 give 12. Numbers the
         // wrong way round make the difference negative, isqrt gives -1 and the draw is refused.
         long long side = p.question.find("两条直角边") != std::string::npos ? isqrt(a * a + b * b)
                                                                             : isqrt(a * a - b * b);
         if (side <= 0) return std::string("not a whole side");
         return expectEqual(std::to_string(side), p.answer);
       }},
      {"g8", "average", g8Average,
       [](const RawProblem& p) -> std::string {
         auto n = numbersIn(p.question);
         double sum = 0;
         for (double v : n) {
           if (v < 0) return std::string("a negative number");
           sum += v;
         }
         double mean = sum / static_cast<double>(n.size());
         // Every number in the question enters the mean, so the wording can't carry a number of
         // its own. With no numbers at all the mean is NaN, which differs from itself, and the
         // check refuses it here.
         if (mean != std::floor(mean)) return std::string("mean not whole");
         return expectEqual(std::to_string(static_cast<long long>(mean)), p.answer);
       }},
      {"g8", "linearSystem", g8LinearSystem,
       [](const RawProblem& p) -> std::string {
         auto n = numbersIn(p.question);
         if (p.question.find("鸡") != std::string::npos) {
           long long heads = static_cast<long long>(n[0]), feet = static_cast<long long>(n[1]);
           // If all heads were chickens there would be 2 feet each; every extra pair of feet
           // belongs to a rabbit. With 10 heads and 28 feet that makes (28 - 20) / 2 = 4 rabbits
           // and 6 chickens. At least one of each is required.
           long long rabbits = (feet - 2 * heads) / 2, chickens = heads - rabbits;
           if (rabbits < 1 || chickens < 1) return std::string("impossible counts");
           return expectEqual(
               "鸡 " + std::to_string(chickens) + " 只，兔 " + std::to_string(rabbits) + " 只",
               p.answer);
         }
         // The four numbers are x₁, y₁, x₂, y₂ in that order: (1, 3) and (4, 9) give a slope of 6
         // / 3 = 2.
         double k = (n[3] - n[1]) / (n[2] - n[0]);
         if (k != std::floor(k)) return std::string("slope not whole");
         return expectEqual(std::to_string(static_cast<long long>(k)), p.answer);
       }},
      {"g9", "quadratic", g9Quadratic,
       [](const RawProblem& p) -> std::string { return rootSolution(p, "pair"); }},
      {"g9", "vieta", g9Vieta,
       [](const RawProblem& p) -> std::string { return rootSolution(p, "vieta"); }},
      {"g9", "vertex", g9Vertex,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_search(p.question, m, std::regex("y = (.+) 顶点")))
           return std::string("unreadable");
         auto poly = parsePoly(m[1]);
         if (!poly) return std::string("unreadable");
         // y(0) = y(-b), so the axis of symmetry is x = -b / 2.
         long long b = (*poly)["x"];
         // The integer division below would drop a half, so an odd b is refused first. x² - 6x + 5
         // has b = -6 and its vertex at x = 3. The shortcut belongs to a leading coefficient of 1.
         if (b % 2 != 0) return std::string("vertex not whole");
         return expectEqual(std::to_string(-b / 2), p.answer);
       }},
      {"g9", "trigValue", drawFrom(acuteTrigValues(), trigValue),
       [](const RawProblem& p) -> std::string {
         auto n = numbersIn(p.question);
         // This grade stays between 0° and 90°, both excluded. The value itself is checked in the
         // same way as in the later grades.
         if (n[0] <= 0 || n[0] >= 90) return std::string("not an acute angle");
         return trigCheck(p);
       }},
      {"g9", "radicalOps", g9RadicalOps,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (std::regex_match(p.question, m, std::regex("^1/√([0-9]+)$"))) {
           // The value can't show whether the root was removed from the denominator, since 1/√3
           // and √3/3 are equal. The text has to be searched for it.
           if (p.answer.find("/√") != std::string::npos) return std::string("not rationalised");
           return expectValue(1 / std::sqrt(std::stod(m[1])), p.answer);
         }
         if (std::regex_match(
                 p.question, m,
                 std::regex("^\\(([0-9]+) \\+ √([0-9]+)\\)\\(([0-9]+) - √([0-9]+)\\)$"))) {
           long long a = std::stoll(m[1]), r = std::stoll(m[2]);
           // A radicand such as 8 would come back as "2√2" and differ from "√8", so this lets
           // through only radicands without a square factor.
           if (simplestRadical(r) != "√" + std::to_string(r))
             return "radicand not in simplest form";
           // The middle terms cancel: (3 + √2)(3 - √2) is 9 - 2 = 7.
           return expectEqual(std::to_string(a * a - r), p.answer);
         }
         if (std::regex_match(p.question, m, std::regex("^√([0-9]+) ([+-]) √([0-9]+)$"))) {
           double v =
               std::sqrt(std::stod(m[1])) + (m[2] == "+" ? 1 : -1) * std::sqrt(std::stod(m[3]));
           // The radicands up to 15 without a square factor. √8 + √2 is checked by its decimal
           // value, which "√18" would also meet; this list is what demands "3√2". An answer with a
           // larger radicand fails until it is added here.
           static const std::regex SIMPLE("^[0-9]*√(2|3|5|6|7|10|11|13|14|15)$");
           if (!std::regex_match(p.answer, SIMPLE)) return std::string("not in simplest form");
           return expectValue(v, p.answer);
         }
         return std::string("unreadable");
       }},
      {"g9", "probability", g9Probability,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (std::regex_match(
                 p.question, m,
                 std::regex("^袋中 ([0-9]+) 个红球 ([0-9]+) 个白球，随机摸出(红|白)球的概率$"))) {
           long long red = std::stoll(m[1]), white = std::stoll(m[2]);
           // Favourable over all balls in lowest terms: 3 red and 2 white give "3/5" for red.
           return expectEqual(lowest(m[3] == "红" ? red : white, red + white), p.answer);
         }
         // The dice and coin events, as a teacher reckons them.
         static const std::map<std::string, std::string> KNOWN = {
             {"掷一枚均匀的骰子，掷出 6 点的概率", "1/6"},
             {"掷一枚均匀的骰子，点数大于 4 的概率", "1/3"},
             {"掷一枚均匀的骰子，点数小于 3 的概率", "1/3"},
             {"掷一枚均匀的骰子，掷出偶数点的概率", "1/2"},
             {"掷一枚均匀的骰子，掷出奇数点的概率", "1/2"},
             {"掷一枚均匀的骰子，点数是 3 的倍数的概率", "1/3"},
             {"掷一枚均匀的骰子，点数大于 2 的概率", "2/3"},
             {"掷一枚均匀的硬币，正面朝上的概率", "1/2"},
             {"同时掷两枚均匀的硬币，全部正面朝上的概率", "1/4"},
             {"同时掷两枚均匀的硬币，恰有一枚正面朝上的概率", "1/2"},
             {"同时掷两枚均匀的硬币，至少有一枚正面朝上的概率", "3/4"},
         };
         auto it = KNOWN.find(p.question);
         // An event that isn't in the map fails, so a new dice or coin wording needs its
         // probability worked out and added here by hand.
         if (it == KNOWN.end()) return std::string("unknown event");
         return expectEqual(it->second, p.answer);
       }},
      {"g9", "quadApp", g9QuadApp,
       [](const RawProblem& p) -> std::string {
         auto n = numbersIn(p.question);
         std::smatch m;
         // Three stories again, told apart by the height formula, then by a percent sign, then by
         // neither. The formula has to be read with its own pattern, because numbersIn would also
         // pick up the -5.
         if (std::regex_search(p.question, m, std::regex("-5t² \\+ ([0-9]+)t"))) {
           // h(t) = t(v − 5t) is 0 again at t = v / 5.
           double v = std::stod(m[1]);
           return expectEqual(std::to_string(static_cast<long long>(v / 5)) + " " +
                                  storyUnitOf("throwUp", p.question),
                              p.answer);
         }
         if (p.question.find("%") != std::string::npos) {
           // The same percentage is applied twice, the second time to the grown amount: 200 at 10%
           // becomes 220 and then 242.
           double value = n[0] * (1 + n[1] / 100) * (1 + n[1] / 100);
           return expectEqual(
               std::to_string(std::llround(value)) + " " + storyUnitOf("growth", p.question),
               p.answer);
         }
         // The numbers are the cost, the marked price and the discount in tenths of that price:
         // cost 60, price 100 and 8 tenths leave 80 - 60 = 20.
         double profit = n[1] * n[2] / 10 - n[0];
         if (profit <= 0) return std::string("no profit");
         return expectEqual(
             std::to_string(std::llround(profit)) + " " + storyUnitOf("discount", p.question),
             p.answer);
       }},
      {"g10", "setOps", g10SetOps,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^\\{(.+)\\} (∩|∪) \\{(.+)\\}$"))) {
           return std::string("unreadable");
         }
         auto a = numbersIn(m[1]), b = numbersIn(m[3]);
         // The sets sort the elements and drop repeats, so the expected text lists each once in
         // ascending order, whatever order the question uses. {3, 1} ∪ {3, 5} gives "{1, 3, 5}".
         std::set<double> sa(a.begin(), a.end()), sb(b.begin(), b.end());
         if (sa == sb) return std::string("equal sets");
         std::set<double> result;
         for (double x : sa) {
           // A union takes every element of the first set here and adds the second set afterwards;
           // an intersection keeps just the shared ones.
           if (m[2] == "∪" || sb.contains(x)) result.insert(x);
         }
         if (m[2] == "∪") result.insert(sb.begin(), sb.end());
         if (result.empty()) return std::string("empty result");
         std::string text = "{";
         for (double x : result)
           text += (text.size() > 1 ? ", " : "") + std::to_string(static_cast<long long>(x));
         return expectEqual(text + "}", p.answer);
       }},
      {"g10", "domain", g10Domain,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (std::regex_match(p.question, m,
                              std::regex("^f\\(x\\) = √\\(x - ([0-9]+)\\) 的定义域$"))) {
           // A root allows its zero, so the bound belongs to the domain. The fraction below
           // excludes the one point where its denominator vanishes, which splits the line into two
           // open intervals.
           return expectEqual("x ≥ " + m[1].str(), p.answer);
         }
         if (std::regex_match(p.question, m,
                              std::regex("^f\\(x\\) = 1/\\(x - ([0-9]+)\\) 的定义域$"))) {
           return expectEqual("(-∞, " + m[1].str() + ") ∪ (" + m[1].str() + ", +∞)", p.answer);
         }
         return std::string("unreadable");
       }},
      {"g10", "funcEval", g10FuncEval,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m,
                               std::regex("^f\\(x\\) = (.+)，求 f\\(([0-9]+)\\)$"))) {
           return std::string("unreadable");
         }
         auto poly = parsePoly(m[1]);
         if (!poly) return std::string("unreadable");
         long long x = std::stoll(m[2]);
         // Powers missing from the function read as 0. For x² + 2x + 3 at 2 this is 4 + 4 + 3 =
         // 11.
         long long value = (*poly)["x²"] * x * x + (*poly)["x"] * x + (*poly)[""];
         return expectEqual(std::to_string(value), p.answer);
       }},
      {"g10", "exponent", g10Exponent,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (std::regex_match(p.question, m, std::regex("^([0-9]+)\\^\\(([0-9]+)/([0-9]+)\\)$"))) {
           double value = std::pow(std::stod(m[1]), std::stod(m[2]) / std::stod(m[3]));
           // Two findings are joined, so the result is empty only if the rounded value equals the
           // answer and the power really is whole. 8^(2/3) gives 4 and passes both.
           return expectEqual(std::to_string(std::llround(value)), p.answer) +
                  (std::abs(value - std::round(value)) < 1e-9 ? "" : " not whole");
         }
         if (std::regex_match(p.question, m,
                              std::regex("^(?:([0-9]+)|\\(([0-9]+)/([0-9]+)\\))⁻" + SUPS + "$"))) {
           // The exponent is group 4, since the three groups for the base come before the one that
           // SUPS brings. A whole base fills group 1, a fraction groups 2 and 3.
           long long n = scriptValue(m[4]);
           long long num = m[1].matched ? std::stoll(m[1]) : std::stoll(m[2]);
           long long den = m[1].matched ? 1 : std::stoll(m[3]);
           long long top = 1, bottom = 1;
           // A negative power turns the base over, so the denominator is multiplied up on top:
           // (2/3)⁻² gives 9 and 4, hence "9/4", and 2⁻³ gives "1/8".
           for (long long i = 0; i < n; ++i) {
             top *= den;
             bottom *= num;
           }
           return expectEqual(lowest(top, bottom), p.answer);
         }
         return std::string("unreadable");
       }},
      {"g10", "log", g10Log,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         double value = 0;
         if (std::regex_match(p.question, m, std::regex("^log" + SUBS + " (1/)?([0-9]+)$"))) {
           // Change of base with natural logarithms. A "1/" before the argument only flips the
           // sign, so log₂ 1/8 is -3. The quotient may land just beside the whole number, which
           // the rounding at the end puts right.
           value = std::log(std::stod(m[3])) / std::log(static_cast<double>(scriptValue(m[1])));
           if (m[2].matched) value = -value;
         } else if (std::regex_match(p.question, m, std::regex("^lg ([0-9.]+)$"))) {
           value = std::log10(std::stod(m[1]));
         } else if (p.question == "ln 1") {
           value = 0;
         } else if (p.question == "ln e") {
           value = 1;
         } else if (std::regex_match(p.question, m, std::regex("^ln e" + SUPS + "$"))) {
           value = static_cast<double>(scriptValue(m[1]));
         } else {
           return std::string("unreadable");
         }
         return expectEqual(std::to_string(std::llround(value)), p.answer);
       }},
      {"g10", "trigValue", drawFrom(SECONDARY_TRIG_BASIC(), trigValue), trigCheck},
      {"g10", "vectorDot", g10VectorDot,
       [](const RawProblem& p) -> std::string {
         auto n = numbersIn(p.question);
         for (double v : n) {
           if (v == 0) return std::string("a zero component");
         }
         // The components come in the order x₁, y₁, x₂, y₂: (1, -4) and (2, 3) give 2 - 12 = -10.
         // This relies on numbersIn keeping a sign that touches its digit.
         return expectEqual(std::to_string(std::llround(n[0] * n[2] + n[1] * n[3])), p.answer);
       }},
      {"g10", "funcApp", g10FuncApp,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (std::regex_search(
                 p.question, m,
                 std::regex(
                     "f\\(x\\) = (.+)，g\\(x\\) = x \\+ ([0-9]+)，.*f\\(g\\(([0-9]+)\\)\\)"))) {
           auto poly = parsePoly(m[1]);
           if (!poly) return std::string("unreadable");
           // The inner function is applied first: with g(x) = x + 2 and argument 3, f is evaluated
           // at 5. For f(x) = x² + 1 that gives 26.
           long long x = std::stoll(m[2]) + std::stoll(m[3]);
           return expectEqual(
               std::to_string((*poly)["x²"] * x * x + (*poly)["x"] * x + (*poly)[""]), p.answer);
         }
         auto n = numbersIn(p.question);
         // Start count and hours are the last two numbers of the sentence, so they are counted
         // from the end and any earlier number is passed over. The count doubles every 2 hours:
         // 100 after 6 hours is 100 * 2³ = 800.
         double start = n[n.size() - 2], hours = n.back();
         return expectEqual(std::to_string(std::llround(start * std::pow(2, hours / 2))) + " " +
                                storyUnitOf("bacteria", p.question),
                            p.answer);
       }},
      {"g11", "arithSeq", g11ArithmeticSeq,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(
                 p.question, m,
                 std::regex("^等差数列中 a₁ = ([0-9]+)，d = ([0-9]+)，求 (a|S)" + SUBS + "$"))) {
           return std::string("unreadable");
         }
         // The letter decides between the term and the sum, and the subscript is the index. With
         // a₁ = 2 and d = 3, S₄ is 2 + 5 + 8 + 11 = 26.
         return expectEqual(std::to_string(sequenceValue(false, std::stoll(m[1]), std::stoll(m[2]),
                                                         m[3].str()[0], scriptValue(m[4]))),
                            p.answer);
       }},
      {"g11", "geomSeq", g11GeometricSeq,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(
                 p.question, m,
                 std::regex("^等比数列中 a₁ = ([0-9]+)，q = ([0-9]+)，求 (a|S)" + SUBS + "$"))) {
           return std::string("unreadable");
         }
         // The same stepping with a factor instead of a difference: with a₁ = 2 and q = 3, a₃ is
         // 18.
         return expectEqual(std::to_string(sequenceValue(true, std::stoll(m[1]), std::stoll(m[2]),
                                                         m[3].str()[0], scriptValue(m[4]))),
                            p.answer);
       }},
      {"g11", "permComb", g11PermComb,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^(C|A)" + SUBS + SUPS + "$")))
           return std::string("unreadable");
         long long n = scriptValue(m[2]), k = scriptValue(m[3]);
         // Arrangements counted one place at a time; choices are arrangements
         // divided by the orders of the chosen.
         long long arrangements = 1, orders = 1;
         // The subscript is n and the superscript k. For C₅² this counts 5 * 4 = 20 arrangements
         // and 2 orders, giving 10; A₅² stays at 20. The division is exact, because each choice is
         // counted once for every order.
         for (long long i = 0; i < k; ++i) {
           arrangements *= n - i;
           orders *= i + 1;
         }
         return expectEqual(std::to_string(m[1] == "A" ? arrangements : arrangements / orders),
                            p.answer);
       }},
      {"g11", "derivative", g11Derivative,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^求 f\\(x\\) = (.+) 的导数$")))
           return std::string("unreadable");
         auto poly = parsePoly(m[1]);
         if (!poly) return std::string("unreadable");
         // Each power moves down one place with its exponent as a factor, and the constant
         // disappears: x³ + 2x² - 5x + 7 gives 3x² + 4x - 5. Missing powers come in as zeros and
         // have to be erased before the comparison.
         Poly derivative{{"x²", 3 * (*poly)["x³"]}, {"x", 2 * (*poly)["x²"]}, {"", (*poly)["x"]}};
         std::erase_if(derivative, [](const auto& t) { return t.second == 0; });
         return expectPoly(derivative, p.answer);
       }},
      {"g11", "tangentSlope", g11TangentSlope,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m,
                               std::regex("^曲线 f\\(x\\) = (.+) 在 x = ([0-9]+) 处的切线斜率$"))) {
           return std::string("unreadable");
         }
         auto poly = parsePoly(m[1]);
         if (!poly) return std::string("function not in textbook form");
         long long x = std::stoll(m[2]);
         // The derivative is evaluated at the point without being written out: x³ - 2x at x = 2
         // gives 3 * 4 - 2 = 10.
         return expectEqual(
             std::to_string(3 * (*poly)["x³"] * x * x + 2 * (*poly)["x²"] * x + (*poly)["x"]),
             p.answer);
       }},
      {"g11", "expectedValue", g11ExpectedValue,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m,
                               std::regex("^X 取 ([0-9]+) 的概率为 ([0-9.]+)，取 ([0-9]+) 的概率为 "
                                          "([0-9.]+)，期望 E\\(X\\)$"))) {
           return std::string("unreadable");
         }
         if (m[1] == m[3]) return std::string("the same value twice");
         long long p1 = tenThousandths(m[2]), p2 = tenThousandths(m[4]);
         if (p1 + p2 != 10000) return std::string("probabilities do not sum to 1");
         // Stays in whole ten-thousandths: 2 with 0.3 and 5 with 0.7 give 6000 + 35000 = 41000,
         // the same as an answer of 4.1. In doubles the test that both probabilities add up to 1
         // could fail by a rounding error.
         long long expected = std::stoll(m[1]) * p1 + std::stoll(m[3]) * p2;
         return expected == tenThousandths(p.answer) ? "" : "expectation differs";
       }},
      {"g11", "indepProb", g11IndepProb,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m,
                               std::regex("^事件 A、B 相互独立，P\\(A\\) = ([0-9.]+)，P\\(B\\) = "
                                          "([0-9.]+)，P\\(AB\\)$"))) {
           return std::string("unreadable");
         }
         // Two factors in ten-thousandths multiply to units of 1e-8, so the answer is scaled by
         // 1e8: 0.3 and 0.4 give 3000 * 4000 = 12000000, which is 0.12.
         long long product = tenThousandths(m[1]) * tenThousandths(m[2]);
         return product == std::llround(std::stod(p.answer) * 1e8) ? "" : "product differs";
       }},
      {"g11", "seqApp", g11SeqApp,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_search(p.question, m,
                                std::regex("(差|比)数列.* a₁ = ([0-9]+)，(d|q) = ([0-9]+)，求 a" +
                                           SUBS + " \\+ S" + SUBS + "$"))) {
           return std::string("unreadable");
         }
         bool geometric = m[1] == "比";
         long long a1 = std::stoll(m[2]), step = std::stoll(m[4]);
         // The two subscripts are read separately, because the term and the sum may have different
         // indices. With a₁ = 1 and q = 2, a₃ + S₃ is 4 + 7 = 11.
         long long value = sequenceValue(geometric, a1, step, 'a', scriptValue(m[5])) +
                           sequenceValue(geometric, a1, step, 'S', scriptValue(m[6]));
         return expectEqual(std::to_string(value), p.answer);
       }},
      {"g11", "derivativeApp", g11DerivativeApp,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (std::regex_search(p.question, m, std::regex("点 \\(([0-9]+), ([0-9]+)\\)"))) {
           long long a = std::stoll(m[1]);
           // The line is worked out for y = x², so the point has to satisfy that before its slope
           // 2a means anything. At (3, 9) the tangent is y = 6x - 9.
           if (std::stoll(m[2]) != a * a) return std::string("point not on the curve");
           // y − a² = 2a (x − a).
           Poly line{{"x", 2 * a}, {"", -a * a}};
           // The lead is needed as written, since what follows its four characters is parsed as a
           // bare polynomial.
           if (p.answer.rfind("y = ", 0) != 0) return std::string("not y = …");
           return expectPoly(line, p.answer.substr(4));
         }
         if (!std::regex_search(p.question, m, std::regex("x³ - ([0-9]+)x")))
           return std::string("unreadable");
         // f'(x) = 3x² − k changes sign at ±√(k/3).
         long long r = isqrt(std::stoll(m[1]) / 3);
         // The integer division by 3 may have cut something off: 13 / 3 is 4 with root 2, but 3 *
         // 2 * 2 is 12, so 13 is refused. For x³ - 12x the root is 2, giving "(-∞, -2) 和 (2, +∞)".
         if (r <= 0 || 3 * r * r != std::stoll(m[1])) return std::string("roots not whole");
         return expectEqual("(-∞, -" + std::to_string(r) + ") 和 (" + std::to_string(r) + ", +∞)",
                            p.answer);
       }},
      {"g12", "complex", g12Complex,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^\\((.+)\\)( \\+ )?\\((.+)\\)$")))
           return std::string("unreadable");
         auto a = parseComplex(m[1]), b = parseComplex(m[3]);
         if (!a || !b) return std::string("unreadable");
         auto [x, y] = *a;
         auto [u, v] = *b;
         // A plus between the brackets means a sum, nothing between them a product. (1 + 2i)(3 -
         // i) gives 3 + 2 = 5 for the real part and -1 + 6 = 5 for the imaginary one, so "5 + 5i".
         return m[2].matched ? expectEqual(complexText(x + u, y + v), p.answer)
                             : expectEqual(complexText(x * u - y * v, x * v + y * u), p.answer);
       }},
      {"g12", "complexModulus", g12ComplexModulus,
       [](const RawProblem& p) -> std::string {
         if (p.question.size() < 3 || p.question.front() != '|' || p.question.back() != '|')
           return std::string("unreadable");
         // Takes off the two bars; the length test above leaves at least one character between
         // them. |3 - 4i| gives the root of 25, which is 5.
         auto z = parseComplex(p.question.substr(1, p.question.size() - 2));
         if (!z) return std::string("unreadable");
         long long modulus = isqrt(z->first * z->first + z->second * z->second);
         if (modulus <= 0) return std::string("modulus not whole");
         return expectEqual(std::to_string(modulus), p.answer);
       }},
      {"g12", "binomial", g12Binomial,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m,
                               std::regex("^\\(x \\+ ([0-9])\\)" + SUPS +
                                          " 展开式中 x((?:¹|²|³|⁴|⁵)?) 的系数$"))) {
           return std::string("unreadable");
         }
         // A bare x already stands for the first power, and the pattern would let "x¹" through.
         // That spelling is refused before an empty exponent is read as 1.
         if (m[3] == "¹") return std::string("x written with exponent 1");
         long long a = std::stoll(m[1]), n = scriptValue(m[2]);
         long long k = m[3].str().empty() ? 1 : scriptValue(m[3]);
         // Multiply out (x + a) n times, lowest power first.
         std::vector<long long> coefficients{1};
         // Each pass multiplies by (x + a): a coefficient times a stays at its power, and the
         // coefficient itself moves up one. For (x + 2)² the list goes from 1 to 2, 1 and then to
         // 4, 4, 1.
         for (long long i = 0; i < n; ++i) {
           std::vector<long long> next(coefficients.size() + 1, 0);
           for (std::size_t j = 0; j < coefficients.size(); ++j) {
             next[j] += coefficients[j] * a;
             next[j + 1] += coefficients[j];
           }
           coefficients = next;
         }
         // The position in the list is the power of x, and n passes leave n + 1 entries, so k may
         // be at most n.
         return expectEqual(std::to_string(coefficients[static_cast<std::size_t>(k)]), p.answer);
       }},
      {"g12", "trigInduced", drawFrom(SECONDARY_TRIG_INDUCED(), trigValue), trigCheck},
      {"g12", "seqMid", g12SeqMid,
       [](const RawProblem& p) -> std::string {
         auto n = numbersIn(p.question);
         if (p.question.find("等差") != std::string::npos) {
           return expectEqual(std::to_string(std::llround((n[0] + n[1]) / 2)), p.answer);
         }
         // An arithmetic mean is half the sum; the geometric one is a root with both signs. 4 and
         // 9 give the root of 36, so "±6".
         long long g = isqrt(std::llround(n[0] * n[1]));
         if (g <= 0) return std::string("not whole");
         return expectEqual("±" + std::to_string(g), p.answer);
       }},
      {"g12", "logChain", g12LogChain,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m,
                               std::regex("^log" + SUBS + "([0-9]+) × log" + SUBS + "([0-9]+)$"))) {
           return std::string("unreadable");
         }
         // The second base must be the first argument, or nothing cancels: log₂3 × log₃8 is log₂8
         // = 3.
         if (scriptValue(m[3]) != std::stoll(m[2])) return std::string("not a chain");
         double value = std::log(std::stod(m[2])) /
                        std::log(static_cast<double>(scriptValue(m[1]))) *
                        std::log(std::stod(m[4])) / std::log(std::stod(m[2]));
         if (std::abs(value - std::round(value)) > 1e-9) return std::string("not whole");
         return expectEqual(std::to_string(std::llround(value)), p.answer);
       }},
      {"g12", "criticalPoint", g12CriticalPoint,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (!std::regex_match(p.question, m, std::regex("^f\\(x\\) = (.+) 的极值点$")))
           return std::string("unreadable");
         auto poly = parsePoly(m[1]);
         if (!poly) return std::string("unreadable");
         // f'(x) = 2x + b = 0.
         long long b = (*poly)["x"];
         // As with the vertex, an odd b would be truncated by the division. x² - 6x + 2 gives "x =
         // 3", this time with the variable in the answer.
         if (b % 2 != 0) return std::string("not whole");
         return expectEqual("x = " + std::to_string(-b / 2), p.answer);
       }},
      {"g12", "geoAnalytic", g12GeoAnalytic,
       [](const RawProblem& p) -> std::string {
         std::smatch m;
         if (std::regex_search(p.question, m, std::regex("y² = ([0-9]+)x 的(焦点坐标|准线方程)"))) {
           // y² = 2p'x has focus (p'/2, 0) and directrix x = -p'/2.
           double half = std::stod(m[1]) / 2 / 2;
           std::smatch a;
           if (m[2] == "焦点坐标") {
             if (!std::regex_match(p.answer, a, std::regex("^\\(([0-9.]+), 0\\)$")))
               return std::string("answer unreadable");
             // The exact comparison of doubles works because a quarter of a whole number has an
             // exact binary form, and so does its decimal text. y² = 8x gives the focus (2, 0) and
             // the directrix x = -2.
             return std::stod(a[1]) == half ? "" : "focus differs";
           }
           if (!std::regex_match(p.answer, a, std::regex("^x = (-[0-9.]+)$")))
             return std::string("answer unreadable");
           return std::stod(a[1]) == -half ? "" : "directrix differs";
         }
         if (!std::regex_search(p.question, m, std::regex("x²/([0-9]+) \\+ y²/([0-9]+) = 1")))
           return std::string("unreadable");
         long long major = isqrt(std::max(std::stoll(m[1]), std::stoll(m[2])));
         // The larger denominator must stand under x². For x²/25 + y²/9 = 1 the half axis is 5 and
         // the expected answer 10. A larger denominator that is no perfect square gives "-2" as
         // the expected text, which a length can't match.
         if (std::stoll(m[1]) <= std::stoll(m[2])) return std::string("foci not on the x-axis");
         return expectEqual(std::to_string(2 * major), p.answer);
       }},
      {"g12", "statApp", g12StatApp,
       [](const RawProblem& p) -> std::string {
         auto n = numbersIn(p.question);
         // The mean is the number of trials times the probability, compared in ten-thousandths: 50
         // and 0.3 give 150000, the same as "15". These have to be the first two numbers in the
         // question.
         long long mean = std::llround(n[0] * n[1] * 10000);
         if (n[1] <= 0 || n[1] >= 1) return std::string("probability outside (0, 1)");
         return mean == tenThousandths(p.answer) ? "" : "mean differs";
       }},
  };
}

// Returns null when the grade has no type with this key, so the caller has to test the result
// before using it.
const TypeEntry* registered(const std::string& grade, const std::string& key) {
  for (const auto& entry : mathProblems().grades) {
    if (entry.value != grade) continue;
    for (const auto& type : entry.types) {
      if (type.key == key) return &type;
    }
  }
  return nullptr;
}

// Dresses a generated problem as a fill-in item so that it can go through checkAnswer. The
// accepted forms and the orderFree flag go along, because they belong to what the tests want
// graded.
QuizItem blankItem(const RawProblem& problem) {
  QuizItem item;
  item.subject = "math";
  item.type = "blank";
  item.question = problem.question;
  item.answer = problem.answer;
  item.truth = problem.answer;
  item.accepted = problem.accepted;
  item.orderFree = problem.orderFree;
  return item;
}

TEST(SecondaryGeneratorsTest, EveryTypeRecomputesFromItsQuestion) {
  // Forms no textbook writes: a coefficient of 1 or 0, a sign pair, a power of 1.
  static const std::regex UNTIDY("(^|[^0-9.])[01][xy]|[+-] -|(^|[^⁻])¹(?!⁰|¹|²|³|⁴|⁵|⁶|⁷|⁸|⁹)");
  for (const auto& c : typeCases()) {
    const TypeEntry* type = registered(c.grade, c.key);
    // A fatal assertion, because the pointer is used right below. It ends the whole test, so the
    // types after an unregistered one are not drawn.
    ASSERT_NE(type, nullptr) << c.grade << " " << c.key;
    int failures = 0;
    for (int seed = 0; seed < DRAWS && failures < 3; ++seed) {
      Random random(static_cast<std::uint64_t>(seed));
      // Both sources start from the same seed, so the registered generator and the one named in
      // the case must produce the same question and answer. Comparing draws shows a key that was
      // registered with the wrong generator.
      Random again(static_cast<std::uint64_t>(seed));
      RawProblem p = type->gen(random);
      RawProblem direct = c.gen(again);
      std::string fault = c.check(p);
      // From here on each test runs only while no fault has been found, so the message names the
      // first one.
      if (fault.empty() && (p.question != direct.question || p.answer != direct.answer)) {
        fault = "registered under another generator";
      }
      // Question and answer are searched in one go. The separator keeps a sign at the end of one
      // from meeting a sign at the start of the other.
      if (fault.empty() && std::regex_search(p.question + " ‖ " + p.answer, UNTIDY)) {
        fault = "untidy form";
      }
      if (fault.empty() && p.question == p.answer) fault = "question is its own answer";
      // The list of alternatives must be exactly what acceptedForms derives from the key, and the
      // key itself must be graded as right.
      if (fault.empty() && p.accepted != acceptedForms(p.answer)) fault = "accepted forms missing";
      if (fault.empty() && !checkAnswer(blankItem(p), p.answer)) fault = "key graded wrong";
      if (!fault.empty()) {
        ++failures;
        ADD_FAILURE() << c.grade << " " << c.key << " seed " << seed << ": " << p.question << " → "
                      << p.answer << ": " << fault;
      }
    }
  }
}

// The checks above would catch a wrong key: each refuses its own answer
// with a digit added.
TEST(SecondaryGeneratorsTest, EveryCheckRefusesAWrongAnswer) {
  for (const auto& c : typeCases()) {
    Random random(1);
    RawProblem p = c.gen(random);
    // The digit changes numbers as well as plain texts: "4.1" becomes "4.11", which is 41100
    // ten-thousandths instead of 41000. A check that ignored the answer would return "" and fail
    // here.
    p.answer += "1";
    EXPECT_NE(c.check(p), "") << c.grade << " " << c.key << ": " << p.question << " → " << p.answer;
  }
}

TEST(SecondaryGeneratorsTest, EveryTypeOfGradesSevenToTwelveIsChecked) {
  std::set<std::string> checked;
  // The opposite direction to the recomputation test: that one starts from the cases and looks
  // them up in the registry, this one starts from the registry and looks for cases. Together they
  // keep the two lists equal.
  for (const auto& c : typeCases()) checked.insert(c.grade + " " + c.key);
  std::size_t count = 0;
  for (const auto& grade : mathProblems().grades) {
    // A grade whose name has no number counts as 0 and is skipped along with the lower ones.
    if (gradeNumber(grade.value).value_or(0) < 7) continue;
    for (const auto& type : grade.types) {
      ++count;
      EXPECT_TRUE(checked.contains(grade.value + " " + type.key)) << grade.value << " " << type.key;
    }
  }
  // 12 + 11 + 7 + 8 + 9 + 9 types for grades 7 to 12. Without the count, types missing from the
  // registry altogether would go unnoticed here. It has to change whenever a type is added or
  // removed.
  EXPECT_EQ(count, 56u);
}

TEST(SecondaryGeneratorsTest, RegistryKeysAndTiers) {
  // Grade → keys in order, with the tier-2 and tier-3 types.
  struct Row {
    // Tiers holds just the types above tier 1; a key that isn't in it is expected to have
    // difficulty 1.
    std::string grade;
    std::vector<std::string> keys;
    std::map<std::string, int> tiers;
  };
  const std::vector<Row> rows = {
      {"g7",
       {"rationalAddSub", "rationalMulDiv", "power", "absCalc", "sciNotation", "squareCubeRoot",
        "combineTerms", "bracketSimplify", "linearEq", "compAngle", "linearApp", "rationalMixed"},
       {{"linearApp", 2}, {"rationalMixed", 2}}},
      {"g8",
       {"powerRules", "polyMul", "factorize", "factorCommon", "formulaFactor", "simplifyFracVar",
        "simplifyRadical", "radicalMulDiv", "pythagoras", "average", "linearSystem"},
       {{"linearSystem", 2}}},
      {"g9",
       {"quadratic", "vieta", "vertex", "trigValue", "radicalOps", "probability", "quadApp"},
       {{"quadApp", 2}}},
      {"g10",
       {"setOps", "domain", "funcEval", "exponent", "log", "trigValue", "vectorDot", "funcApp"},
       {{"funcApp", 2}}},
      {"g11",
       {"arithSeq", "geomSeq", "permComb", "derivative", "tangentSlope", "expectedValue",
        "indepProb", "seqApp", "derivativeApp"},
       {{"seqApp", 2}, {"derivativeApp", 3}}},
      {"g12",
       {"complex", "complexModulus", "binomial", "trigInduced", "seqMid", "logChain",
        "criticalPoint", "geoAnalytic", "statApp"},
       {{"geoAnalytic", 3}, {"statApp", 2}}},
  };
  for (const auto& row : rows) {
    const GradeEntry* grade = nullptr;
    for (const auto& entry : mathProblems().grades) {
      if (entry.value == row.grade) grade = &entry;
    }
    ASSERT_NE(grade, nullptr) << row.grade;
    std::vector<std::string> keys;
    for (const auto& type : grade->types) {
      keys.push_back(type.key);
      int tier = row.tiers.contains(type.key) ? row.tiers.at(type.key) : 1;
      EXPECT_EQ(type.difficulty, tier) << row.grade << " " << type.key;
    }
    // Compares the whole vector, so the order in the registry counts as well as the keys.
    EXPECT_EQ(keys, row.keys) << row.grade;
  }
}

TEST(SecondaryContentTest, TablesHoldExactValues) {
  for (const auto& legs : SECONDARY_PYTHAGOREAN()) {
    // The squares of both numbers must add up to a perfect square, so that the hypotenuse is
    // whole; the complex table below needs the same for its modulus.
    EXPECT_GT(isqrt(legs.a * legs.a + legs.b * legs.b), 0) << legs.a << ", " << legs.b;
  }
  for (const auto& z : SECONDARY_PYTHAGOREAN_COMPLEX()) {
    EXPECT_GT(isqrt(z.re * z.re + z.im * z.im), 0) << z.re << ", " << z.im;
  }
  for (const auto& row : SECONDARY_FRACTIONAL_POWERS()) {
    // The root named by the denominator has to be whole, as it is for 8 and 3. The exponent must
    // also be in lowest terms.
    double root = std::pow(row.base, 1.0 / row.denominator);
    EXPECT_NEAR(root, std::round(root), 1e-9) << row.base;
    EXPECT_EQ(std::gcd(row.numerator, row.denominator), 1) << row.base;
  }
  for (const auto& row : SECONDARY_SQUAREFREE()) {
    // A radicand with a square factor would come back in another form: 12 gives "2√3" and not
    // "√12".
    EXPECT_EQ(simplestRadical(row.radicand), "√" + std::to_string(row.radicand));
  }
  for (auto table : {SECONDARY_TRIG_BASIC, SECONDARY_TRIG_INDUCED}) {
    for (const auto& row : table()) {
      // Builds the question text a row would give and hands it to trigCheck, so a wrong value in
      // the table is found in every row and not just in the rows a seed happens to draw.
      RawProblem p{std::string(row.function) + " " + std::to_string(row.degrees) + "°", row.value};
      EXPECT_EQ(trigCheck(p), "") << p.question << " = " << p.answer;
    }
  }
  for (const auto& event : SECONDARY_CHANCE_EVENTS()) {
    OutcomeCount count = countOutcomes(event);
    // An event must be possible but not certain, so its probability lies strictly between 0 and 1.
    EXPECT_GT(count.favourable, 0) << event.wording;
    EXPECT_LT(count.favourable, count.total) << event.wording;
  }
}

TEST(SecondaryContentTest, EveryWordingKindHasItsVarietyAndSlots) {
  // Kind → (wordings, values per wording).
  const std::map<std::string, std::pair<std::size_t, std::size_t>> kinds = {
      {"ageDouble", {3, 2}},    {"workTogether", {3, 2}}, {"shareTimes", {3, 2}},
      {"chickRabbit", {3, 2}},  {"linePoints", {2, 4}},   {"throwUp", {3, 1}},
      {"growth", {3, 2}},       {"discount", {3, 3}},     {"compose", {2, 3}},
      {"bacteria", {3, 2}},     {"tangentLine", {3, 2}},  {"increasing", {2, 1}},
      {"binomialMean", {3, 2}},
  };
  // The slot count matters because the values are filled in by number: each wording of a kind has
  // to take the same ones. A new wording means a new first figure in the map above.
  for (const auto& [kind, shape] : kinds) {
    const auto& wordings = secondaryWordings(kind);
    EXPECT_EQ(wordings.size(), shape.first) << kind;
    for (const auto& story : wordings) {
      const std::string& wording = story.wording;
      std::size_t slots = 0;
      // The search goes on two characters after a hit, past both braces, so no slot is counted
      // twice.
      for (std::size_t at = wording.find("{}"); at != std::string::npos;
           at = wording.find("{}", at + 2))
        ++slots;
      EXPECT_EQ(slots, shape.second) << wording;
    }
  }
}

// Keys with their alternatives, graded as the page grades a fill-in item.
TEST(SecondaryAnswersTest, AcceptsTheFormsATeacherAccepts) {
  struct Case {
    std::string key;
    std::vector<std::string> right;
    std::vector<std::string> wrong;
  };
  // The wrong lists mark where tolerance ends. The two increasing intervals may have closed ends
  // or a comma between them, but not a union sign; "±6" needs both signs; "x ≥ 3" may be written
  // [3, +∞) but not with an open end.
  const std::vector<Case> cases = {
      {"x = 7", {"x = 7", "7", "x=7"}, {"-7", "x = 8"}},
      {"x = -0.5", {"-0.5", "x = -1/2", "-1/2"}, {"0.5", "x = 0.5"}},
      {"x₁ = -2, x₂ = 3",
       {"x₁ = 3, x₂ = -2", "x1 = -2, x2 = 3", "x1=3,x2=-2", "x = -2 或 x = 3"},
       {"-2", "2, 3", "x1 = 2, x2 = 3"}},
      {"(x + 2)(x - 3)", {"(x - 3)(x + 2)", "(x+2)(x-3)"}, {"(x + 3)(x - 2)", "(x - 2)(x + 3)"}},
      {"(x - 3)²", {"(x - 3)^2", "(x - 3)(x - 3)"}, {"(x + 3)²", "(x - 3)"}},
      {"y = 6x - 9", {"6x - y - 9 = 0", "y=6x-9"}, {"6x - y + 9 = 0", "y = 6x + 9"}},
      {"(-∞, -2) 和 (2, +∞)",
       {"(-∞, -2], [2, +∞)", "(-∞, -2)，(2, +∞)", "(-∞,-2)和(2,+∞)"},
       {"(-∞, -2) ∪ (2, +∞)", "x < -2 或 x > 2", "(-2, 2)"}},
      {"±6", {"±6", "+-6"}, {"6", "-6"}},
      {"(0.5, 0)", {"(1/2, 0)", "(0.5,0)"}, {"(2, 0)", "0.5"}},
      {"x ≥ 3", {"[3, +∞)", "{x | x ≥ 3}", "x >= 3"}, {"(3, +∞)", "x > 3", "3"}},
      {"(-∞, 3) ∪ (3, +∞)", {"x ≠ 3", "{x | x ≠ 3}", "(-∞,3)∪(3,+∞)"}, {"x ≥ 3", "3"}},
      {"{3, 7}", {"{3,7}"}, {"{3}", "{3, 7, 8}"}},
      {"√3/2", {"√3/2"}, {"√3", "3/2"}},
  };
  for (const auto& c : cases) {
    // The question is left empty, so the alternatives here come from the key alone.
    RawProblem problem = withAcceptedForms({"", c.key});
    // The key is graded anyway, so listing it among its own alternatives would be a duplicate.
    for (const auto& form : problem.accepted) EXPECT_NE(form, c.key) << c.key << " lists itself";
    for (const auto& form : c.right) {
      EXPECT_TRUE(checkAnswer(blankItem(problem), form)) << c.key << " ← " << form;
    }
    for (const auto& form : c.wrong) {
      EXPECT_FALSE(checkAnswer(blankItem(problem), form)) << c.key << " ← " << form;
    }
  }
}

TEST(MathEditionsTest, EditionsRearrangeOnlyThePlannedGrades) {
  const SubjectEngine& engine = mathProblems();
  std::vector<std::string> values;
  for (const auto& edition : engine.editions) values.push_back(edition.value);
  // Order counts here too. "pep" serves below as the arrangement the other three are compared
  // with.
  EXPECT_EQ(values, (std::vector<std::string>{"pep", "sj", "bsd", "qd"}));

  // Gives an empty list for an edition or grade that isn't there, which the loop over the plans
  // uses to ask whether a grade exists at all.
  auto keysOf = [&](const std::string& edition, const std::string& grade) {
    std::vector<std::string> keys;
    for (const auto& e : engine.editions) {
      if (e.value != edition) continue;
      for (const auto& g : e.grades) {
        if (g.value != grade) continue;
        for (const auto& type : g.types) keys.push_back(type.key);
      }
    }
    return keys;
  };
  auto has = [](const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  // Every planned grade the registry has gets exactly its planned keys, in
  // order: a key that resolves nowhere would drop out silently.
  for (const auto& plan : editionPlans(EDITIONS(), EDITION_GRADES())) {
    for (const auto& [grade, keys] : plan.grades) {
      // A plan may name grades that have no types in the registry; those are passed over. For the
      // others the lists must agree in content and order.
      if (keysOf("pep", grade).empty()) continue;
      EXPECT_EQ(keysOf(plan.value, grade), keys) << plan.value << " " << grade;
    }
  }
  // A few fixed points beside the comparison with the plan, which would still agree if plan and
  // registry changed together: divRemainder belongs to grade 2 in "sj" and no longer to grade 3.
  EXPECT_TRUE(has(keysOf("sj", "g2"), "divRemainder"));
  EXPECT_FALSE(has(keysOf("sj", "g3"), "divRemainder"));
  EXPECT_EQ(keysOf("bsd", "g1").front(), "noCarry20");
  // From grade 7 on, the other editions must keep the same keys in the same order as "pep".
  for (const std::string edition : {"sj", "bsd", "qd"}) {
    for (const std::string grade : {"g7", "g8", "g9", "g10", "g11", "g12"}) {
      EXPECT_EQ(keysOf(edition, grade), keysOf("pep", grade)) << edition << " " << grade;
    }
  }
  // Each edition's "unit" in grade 2 and 3 is the grade's own generator.
  for (const auto& e : engine.editions) {
    for (const auto& g : e.grades) {
      for (const auto& type : g.types) {
        if (type.key == "unit" && (g.value == "g2" || g.value == "g3")) {
          // The registry wraps a generator to stamp its answer kind, so the
          // draws are compared, not the functions.
          Random drawn(5);
          Random own(5);
          RawProblem problem = type.gen(drawn);
          RawProblem expected = g.value == "g2" ? g2Unit(own) : g3Unit3(own);
          EXPECT_EQ(problem.question, expected.question) << e.value << " " << g.value;
          EXPECT_EQ(problem.answer, expected.answer) << e.value << " " << g.value;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillo::math
