/*
 * Typed maths text is parsed into GiNaC expressions, which can then be compared, approximated and
 * tested for complete factorisation. foldMathsText reduces the many typed signs to the few the
 * grammar knows, and MathsReader::read runs a recursive-descent Parser over the text. The parser
 * goes down from sums through terms and powers to primaries, passes values up in Nodes and records
 * facts about the typed form in a TypedMaths. A refusal inside the parser is an exception that
 * read turns into an empty optional. Variables live in the reader, so two texts must go through
 * the same reader for their letters to match.
 */
#include "engine/typed_maths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/text.h"

namespace quillo {

namespace {

using GiNaC::ex;
using GiNaC::numeric;

// Bounds that keep a hostile text from hanging or eating memory: nesting
// depth, the size of a number in bits, exponents, and the number of terms a
// product or power may expand to.
constexpr int MAX_DEPTH = 24;
// 4096 bits are about 1233 decimal digits. raise compares an estimate with this bound before the
// power is computed.
constexpr double MAX_BITS = 4096;
constexpr long MAX_EXPONENT = 64;
constexpr double MAX_TERMS = 20000;
constexpr long MAX_ROOT_INDEX = 12;
// This keeps the trial division in rootSplit short: for a square root p goes no further than
// 31623, and the products stay far inside long long.
constexpr long long MAX_RADICAND = 1000000000LL;

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isLatin(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool isGreekLetter(char32_t c) {
  // π is left out because parsePrimary reads it as the constant, not as a variable.
  return (c >= U'α' && c <= U'ω' && c != U'π') || (c >= U'Α' && c <= U'Ω');
}

int superscriptDigit(char32_t c) {
  switch (c) {
    case U'⁰':
      return 0;
    case U'¹':
      return 1;
    case U'²':
      return 2;
    case U'³':
      return 3;
    default:
      // Unicode keeps ¹, ² and ³ apart from the run ⁴ to ⁹, hence the separate cases. ⁷ is 3 past
      // ⁴ and gives 3 + 4 = 7.
      return c >= U'⁴' && c <= U'⁹' ? static_cast<int>(c - U'⁴') + 4 : -1;
  }
}

int subscriptDigit(char32_t c) {
  return c >= U'₀' && c <= U'₉' ? static_cast<int>(c - U'₀') : -1;
}

// Thrown when the grammar or a bound refuses the text. It unwinds the whole parse up to
// MathsReader::read.
struct ReadFailure : std::runtime_error {
  ReadFailure() : std::runtime_error("does not read") {}
};

// A bare whole number as typed, for the lowest-terms and root checks.
struct Node {
  Node(ex v, double t = 1) : value(std::move(v)), terms(t) {}
  ex value;
  // An estimate of how many terms the value has once expanded. Sums add it and products multiply
  // it, so (a+b)(c+d) counts 4 without being expanded.
  double terms;
  // Cleared once the number is negated, multiplied, divided or added to; brackets alone keep it.
  // GiNaC reduces 6/4 to 3/2 at once, so the typed form can be judged only from this field.
  std::optional<numeric> wholeLiteral;
};

// Adds the base-2 logarithms of numerator and denominator, plus one for each: 8 counts as 4 + 1 =
// 5. A number that is not rational counts as a flat 64.
double bitsOf(const numeric& value) {
  if (!value.is_rational()) return 64;
  auto bits = [](const numeric& n) {
    numeric a = GiNaC::abs(n);
    return a.is_zero() ? 1.0 : GiNaC::log(a).to_double() / std::log(2.0) + 1;
  };
  return bits(value.numer()) + bits(value.denom());
}

double termsOf(const ex& value) {
  return GiNaC::is_a<GiNaC::add>(value) ? static_cast<double>(value.nops()) : 1.0;
}

// n = k^q · m with k as large as possible: the whole part a root of index q
// takes out of n (n at most MAX_RADICAND).
std::pair<numeric, numeric> rootSplit(const numeric& n, long q) {
  auto rest = static_cast<long long>(n.to_double() + 0.5);
  long long outside = 1;
  // p need not be prime, since the factors of a composite p have been taken out before it is
  // reached. For n = 72 and q = 2, p = 2 leaves 18 and p = 3 leaves 2, giving (6, 2); n = 0 stops
  // at once with (1, 0).
  for (long long p = 2;; ++p) {
    long long pq = 1;
    // Stopping as soon as pq exceeds rest keeps the product from overflowing at high indices.
    for (long i = 0; i < q && pq <= rest; ++i) pq *= p;
    if (pq > rest) break;
    while (rest % pq == 0) {
      rest /= pq;
      outside *= p;
    }
  }
  return {numeric(outside), numeric(rest)};
}

// base^(p/q) for a rational base with its q-th powers taken out of the root
// and none left in a denominator: √24 → 2√6, √(3/4) → √3/2, (−8)^(1/3) → −2.
std::optional<ex> rationalRoot(const numeric& base, const numeric& exponent) {
  // An empty result from this function means that the power stays in GiNaC's own form.
  if (!base.is_rational() || !exponent.is_rational() || exponent.is_integer()) return std::nullopt;
  numeric q = exponent.denom();
  numeric p = exponent.numer();
  if (q > MAX_ROOT_INDEX || GiNaC::abs(p) > MAX_EXPONENT || base.is_zero()) return std::nullopt;
  long qi = q.to_long();
  bool negative = base < 0;
  // An even root of a negative number is not real, so it is left to GiNaC.
  if (negative && qi % 2 == 0) return std::nullopt;
  numeric a = GiNaC::abs(base.numer());
  numeric b = base.denom();
  // Multiplying above and below by b^(q−1) makes the denominator a full q-th power that leaves the
  // root: √(3/4) = √12/4, and rootSplit turns √12 into 2√3, so the result is √3/2.
  numeric radicand = a * b.power(qi - 1);
  if (radicand > MAX_RADICAND) return std::nullopt;
  auto [outside, inside] = rootSplit(radicand, qi);
  // |base|^(1/q) = outside · inside^(1/q) / b
  ex root = ex(outside) * GiNaC::pow(ex(inside), ex(numeric(1, qi))) / ex(b);
  // For an odd index the sign can stand outside, which selects the real root instead of the
  // principal complex one.
  if (negative) root = -root;
  // The numerator of the exponent is applied last: 8^(−2/3) takes the root 2 first and then 2^(−2)
  // = 1/4.
  return GiNaC::pow(root, ex(p)).expand();
}

// Parsing goes without backtracking: pos_ only moves forward, and the characters there decide
// which method runs next. The text is held as a view and the reader and result by reference, so
// they must outlive the parser.
class Parser {
 public:
  Parser(std::u32string_view text, Letters letters, MathsReader& reader, TypedMaths& out)
      : text_(text), letters_(letters), reader_(reader), out_(out) {}

  ex parseWhole() {
    skipSpaces();
    std::vector<ex> factors;
    Node node = parseSum(&factors);
    skipSpaces();
    // Leftover text makes the whole reading fail: in "2)" the sum ends after 2 and the bracket is
    // refused here.
    if (pos_ != text_.size()) throw ReadFailure();
    out_.factors = std::move(factors);
    return node.value;
  }

 private:
  std::u32string_view text_;
  Letters letters_;
  MathsReader& reader_;
  TypedMaths& out_;
  std::size_t pos_ = 0;
  int depth_ = 0;

  char32_t peek(std::size_t ahead = 0) const {
    // Past the end this gives U+0000, which matches no token, so the callers need no end checks of
    // their own.
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : U'\0';
  }
  void skipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == U' ') ++pos_;
  }
  bool startsWith(std::u32string_view word) const { return text_.substr(pos_).starts_with(word); }

  // Holds one level of nesting for the lifetime of a scope. parseSum, parsePower and parsePrimary
  // take one each, so a bracket pair costs three levels, and a number inside seven pairs uses 8 ·
  // 3 = 24, the full allowance.
  struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) {
      if (++depth_ > MAX_DEPTH) throw ReadFailure();
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
  };

  static void checkTerms(double terms) {
    if (terms > MAX_TERMS) throw ReadFailure();
  }

  // sum := [+|-] term {(+|-) term}; `factors` receives the single term's
  // factors when the sum is one term.
  Node parseSum(std::vector<ex>* factors) {
    DepthGuard guard(depth_);
    Node sum{0, 0};
    int count = 0;
    std::vector<ex> firstFactors;
    skipSpaces();
    while (true) {
      bool negative = false;
      // A sign is optional before the first term and required before later ones, so the sum ends
      // at the first character that is neither + nor -.
      if (count > 0 || peek() == U'-' || peek() == U'+') {
        if (peek() == U'-') {
          negative = true;
        } else if (peek() != U'+') {
          break;
        }
        ++pos_;
        skipSpaces();
      }
      std::vector<ex> termFactors;
      Node term = parseTerm(&termFactors);
      if (negative) {
        term.value = -term.value;
        // The sign becomes a factor of its own, which keeps the product of the factors equal to
        // the term's value.
        termFactors.insert(termFactors.begin(), ex(-1));
      }
      sum.value += term.value;
      sum.terms += term.terms;
      // The check runs after each term, so a long sum is stopped while it is being built.
      checkTerms(sum.terms);
      if (count == 0) {
        firstFactors = std::move(termFactors);
        sum.wholeLiteral = negative ? std::nullopt : term.wholeLiteral;
      }
      ++count;
      skipSpaces();
    }
    if (count == 0) throw ReadFailure();
    if (count > 1) sum.wholeLiteral.reset();
    if (factors != nullptr && count == 1) *factors = std::move(firstFactors);
    sum.terms = std::max(1.0, sum.terms);
    return sum;
  }

  // Tells whether the next character continues a product without a sign, as in 2x or 3(a+b). A
  // digit does not, so "x 2" is no product. With numberOnly, x is the multiplication sign and
  // cannot start a factor, but the first letter of a name such as sin can.
  bool startsPrimary() const {
    char32_t c = peek();
    if (c == U'(' || c == U'√' || c == U'∛' || c == U'π') return true;
    if (isLatin(c) && letters_ == Letters::variables) return true;
    if (isGreekLetter(c) && letters_ == Letters::variables) return true;
    return isLatin(c) && !(letters_ == Letters::numberOnly && (c == U'x' || c == U'X'));
  }

  // term := factor {(*|/|implied) factor}
  Node parseTerm(std::vector<ex>* factors) {
    Node first = parsePower();
    Node term = first;
    if (factors != nullptr) factors->push_back(first.value);
    bool single = true;
    // Factors are combined from left to right, implied products included, so 1/2x reads as
    // (1/2)·x.
    while (true) {
      skipSpaces();
      char32_t c = peek();
      bool divide = false;
      if (c == U'*' || (letters_ == Letters::numberOnly && (c == U'x' || c == U'X'))) {
        ++pos_;
      } else if (c == U'/') {
        divide = true;
        ++pos_;
      } else if (!startsPrimary()) {
        break;
      }
      skipSpaces();
      Node next = parsePower();
      if (divide) {
        // The check covers only a first division between two typed whole numbers: 6/4 has the
        // common divisor 2 and is marked, 3/4 is not. It must run before the literals are reset
        // below.
        if (single && term.wholeLiteral && next.wholeLiteral &&
            GiNaC::gcd(*term.wholeLiteral, *next.wholeLiteral) != 1) {
          out_.unsimplified = true;
        }
        // GiNaC has already cancelled simple sums, so a divisor such as x-x is caught here too.
        if (next.value.is_zero()) throw ReadFailure();
        term.value = term.value / next.value;
        // The divisor is recorded as its reciprocal, so multiplying the factors still gives the
        // term.
        if (factors != nullptr) factors->push_back(GiNaC::pow(next.value, -1));
      } else {
        term.value = term.value * next.value;
        if (factors != nullptr) factors->push_back(next.value);
      }
      term.terms *= next.terms;
      checkTerms(term.terms);
      term.wholeLiteral.reset();
      single = false;
    }
    return term;
  }

  // Empty means that no superscript follows and nothing was consumed. Once a sign or digit is
  // seen, one to three digits must follow: ⁻² gives −2, and a lone ⁻ fails the reading.
  std::optional<long> readSuperscript() {
    if (superscriptDigit(peek()) < 0 && peek() != U'⁻' && peek() != U'⁺') return std::nullopt;
    bool negative = false;
    if (peek() == U'⁻' || peek() == U'⁺') {
      negative = peek() == U'⁻';
      ++pos_;
    }
    long value = 0;
    int digits = 0;
    while (superscriptDigit(peek()) >= 0) {
      value = value * 10 + superscriptDigit(peek());
      if (++digits > 3) throw ReadFailure();
      ++pos_;
    }
    if (digits == 0) throw ReadFailure();
    return negative ? -value : value;
  }

  // power := unary [(^ power) | superscript]
  Node parsePower() {
    DepthGuard guard(depth_);
    skipSpaces();
    if (peek() == U'-' || peek() == U'+') {
      bool negative = peek() == U'-';
      ++pos_;
      // The recursion reads the whole power before the sign is applied, so the second factor of
      // 2*-3^2 is −(3^2) = −9.
      Node inner = parsePower();
      if (negative) {
        inner.value = -inner.value;
        inner.wholeLiteral.reset();
      }
      return inner;
    }
    Node base = parsePostfix();
    if (auto exponent = readSuperscript()) return raise(base, ex(*exponent));
    skipSpaces();
    if (peek() == U'^') {
      ++pos_;
      skipSpaces();
      // Reading the exponent as a power makes ^ group to the right: 2^3^2 is 2^9 = 512.
      Node exponent = parsePower();
      return raise(base, exponent.value);
    }
    return base;
  }

  // Carets, superscripts and roots all end here. The bounds come before GiNaC::pow because GiNaC
  // works out integer powers of numbers immediately.
  Node raise(const Node& base, const ex& exponent) {
    Node out{0, 1};
    if (GiNaC::is_a<numeric>(exponent)) {
      const numeric& n = GiNaC::ex_to<numeric>(exponent);
      // A first, loose limit of 64 · 12 = 768 on the numerator. Integer powers of numbers are then
      // bounded by their size in bits, other powers by the tighter checks further down.
      if (!n.is_rational() || GiNaC::abs(n.numer()) > MAX_EXPONENT * MAX_ROOT_INDEX) {
        throw ReadFailure();
      }
      if (GiNaC::is_a<numeric>(base.value)) {
        const numeric& b = GiNaC::ex_to<numeric>(base.value);
        if (b.is_zero() && n < 0) throw ReadFailure();
        if (n.is_integer()) {
          // 2^100 is estimated at 3 · 100 = 300 bits and passes; 1000^500 comes to nearly 6000 and
          // is refused.
          if (bitsOf(b) * std::abs(n.to_double()) > MAX_BITS) throw ReadFailure();
          out.value = GiNaC::pow(base.value, exponent);
          return out;
        }
        // When no single form is found, control falls through and GiNaC keeps the power.
        if (auto root = rationalRoot(b, n)) {
          out.value = *root;
          return out;
        }
      }
      if (n.is_integer() && n > 0) {
        if (n > MAX_EXPONENT) throw ReadFailure();
        // The estimate is the term count raised to the exponent: three terms to the 9th power
        // count 19683 and pass, to the 10th 59049 and fail.
        double expanded = std::pow(termsOf(base.value.expand()), n.to_double());
        checkTerms(expanded);
        out.terms = expanded;
      } else if (GiNaC::abs(n) > MAX_EXPONENT) {
        throw ReadFailure();
      }
      if (GiNaC::is_a<GiNaC::add>(base.value)) out_.bracketedSum = true;
      out.value = GiNaC::pow(base.value, exponent);
      return out;
    }
    // A symbolic exponent (2^x) is kept as it is: nothing expands it.
    out.value = GiNaC::pow(base.value, exponent);
    return out;
  }

  // postfix := primary [%]
  Node parsePostfix() {
    Node node = parsePrimary();
    skipSpaces();
    if (peek() == U'%') {
      ++pos_;
      node.value = node.value / 100;
      // The value is no longer the number as typed, so 50% in a quotient takes no part in the
      // lowest-terms check.
      node.wholeLiteral.reset();
    }
    return node;
  }

  Node parseNumber() {
    std::string digits;
    bool point = false;
    std::size_t start = pos_;
    // A point is taken once, and only with a digit after it, so in "3." the point stays unread.
    while (isDigit(peek()) || (peek() == U'.' && !point && isDigit(peek(1)))) {
      if (peek() == U'.') point = true;
      digits.push_back(static_cast<char>(peek()));
      ++pos_;
    }
    if (pos_ - start > 60) throw ReadFailure();
    // A number straight after a number (or a closing bracket) is no product.
    if (start > 0 && (isDigit(text_[start - 1]) || text_[start - 1] == U')')) throw ReadFailure();
    std::size_t dot = digits.find('.');
    numeric value;
    if (dot == std::string::npos) {
      value = numeric(digits.c_str());
    } else {
      std::string whole = digits.substr(0, dot) + digits.substr(dot + 1);
      std::size_t places = digits.size() - dot - 1;
      // Decimals stay exact: 0.25 becomes 25/100 = 1/4 with no floating-point step.
      value = numeric(whole.c_str()) / numeric(10).power(static_cast<long>(places));
      out_.decimal = true;
    }
    // 1.26e5 where letters belong to numbers only.
    if (letters_ == Letters::numberOnly && (peek() == U'e' || peek() == U'E') &&
        (isDigit(peek(1)) || ((peek(1) == U'-' || peek(1) == U'+') && isDigit(peek(2))))) {
      ++pos_;
      bool negative = peek() == U'-';
      if (peek() == U'-' || peek() == U'+') ++pos_;
      long exponent = 0;
      while (isDigit(peek())) {
        exponent = exponent * 10 + static_cast<long>(peek() - U'0');
        // Testing after each digit keeps the exponent from overflowing and the power of ten within
        // 400.
        if (exponent > 400) throw ReadFailure();
        ++pos_;
      }
      value *= numeric(10).power(negative ? -exponent : exponent);
      return Node{value, 1};
    }
    Node node{value, 1};
    if (!point) node.wholeLiteral = value;
    // A mixed number: 4又2/7.
    if (peek() == U'又' && !point) {
      ++pos_;
      Node top = parseWholeLiteral();
      if (peek() != U'/') throw ReadFailure();
      ++pos_;
      Node bottom = parseWholeLiteral();
      if (bottom.value.is_zero()) throw ReadFailure();
      // 4又2/7 becomes 4 + 2/7 = 30/7.
      node.value = value + top.value / bottom.value;
      node.wholeLiteral.reset();
    }
    return node;
  }

  Node parseWholeLiteral() {
    if (!isDigit(peek())) throw ReadFailure();
    std::string digits;
    while (isDigit(peek())) {
      digits.push_back(static_cast<char>(peek()));
      ++pos_;
    }
    if (digits.size() > 30) throw ReadFailure();
    return Node{numeric(digits.c_str()), 1};
  }

  Node parseGroup(char32_t close) {
    ++pos_;
    // The factors inside a bracket are not collected, because the bracket counts as one factor of
    // the surrounding term.
    Node inner = parseSum(nullptr);
    skipSpaces();
    if (peek() != close) throw ReadFailure();
    ++pos_;
    // The term estimate also catches sums GiNaC has already merged: (x+x) is stored as 2x but
    // still counts two terms.
    if (GiNaC::is_a<GiNaC::add>(inner.value) || inner.terms > 1) out_.bracketedSum = true;
    return inner;
  }

  // A root's radicand: a number, a variable, a bracket or another root.
  Node parseRoot(long index) {
    skipSpaces();
    // Reading just a primary ends the root early: √2x is √2 · x, and √2^2 is (√2)^2 = 2.
    Node radicand = parsePrimary();
    // The size is tested first because rootSplit relies on that bound. √8 splits into (2, 2) and
    // is marked unsimplified; √6 gives (1, 6) and is not.
    if (radicand.wholeLiteral && *radicand.wholeLiteral <= MAX_RADICAND &&
        rootSplit(*radicand.wholeLiteral, index).first != 1) {
      out_.unsimplified = true;
    }
    return raise(radicand, ex(numeric(1, index)));
  }

  std::optional<std::u32string_view> word(std::initializer_list<std::u32string_view> words) {
    for (auto w : words) {
      if (startsWith(w)) {
        pos_ += w.size();
        return w;
      }
    }
    return std::nullopt;
  }

  Node function(const std::u32string_view name) {
    skipSpaces();
    // The argument ends before a power sign, so sin(x)^2 is the square of sin(x).
    Node argument = parsePostfix();
    Node out{0, 1};
    if (name == U"sin") out.value = GiNaC::sin(argument.value);
    if (name == U"cos") out.value = GiNaC::cos(argument.value);
    if (name == U"tan") out.value = GiNaC::tan(argument.value);
    if (name == U"ln") out.value = GiNaC::log(argument.value);
    // lg is the logarithm to base 10, formed as a quotient of natural logarithms.
    if (name == U"lg") out.value = GiNaC::log(argument.value) / GiNaC::log(ex(10));
    return out;
  }

  Node parsePrimary() {
    DepthGuard guard(depth_);
    skipSpaces();
    char32_t c = peek();
    if (isDigit(c) || (c == U'.' && isDigit(peek(1)))) return parseNumber();
    if (c == U'(') return parseGroup(U')');
    if (c == U'[') return parseGroup(U']');
    if (c == U'√') {
      ++pos_;
      return parseRoot(2);
    }
    if (c == U'∛') {
      ++pos_;
      return parseRoot(3);
    }
    if (c == U'π') {
      ++pos_;
      return Node{GiNaC::Pi, 1};
    }
    // Whole words are tried before single letters; otherwise sin would be read as a product of s,
    // i and n.
    if (word({U"sqrt"})) return parseRoot(2);
    if (word({U"pi"})) return Node{GiNaC::Pi, 1};
    if (auto name = word({U"sin", U"cos", U"tan", U"ln", U"lg"})) return function(*name);
    // i is the imaginary unit in every letter mode, so it cannot name a variable.
    if (c == U'i') {
      ++pos_;
      return Node{GiNaC::I, 1};
    }
    if (letters_ == Letters::variables && (isLatin(c) || isGreekLetter(c))) {
      std::string name = toUtf8(std::u32string(1, c));
      ++pos_;
      // A subscript names another variable: x₁, x1.
      bool subscripted = false;
      // Both digit styles give the same name, so x₁ and x1 are one variable, x_1.
      while (subscriptDigit(peek()) >= 0 || isDigit(peek())) {
        int digit = subscriptDigit(peek()) >= 0 ? subscriptDigit(peek()) : peek() - U'0';
        if (!subscripted) name += "_";
        subscripted = true;
        name.push_back(static_cast<char>('0' + digit));
        // The limit is in bytes: a Latin letter, the underscore and six digits fill it, and a
        // Greek letter leaves room for one digit less.
        if (name.size() > 8) throw ReadFailure();
        ++pos_;
      }
      // Only a bare e is Euler's number; e1 has become e_1 by now and is a variable.
      if (name == "e") return Node{GiNaC::exp(ex(1)), 1};
      return Node{reader_.symbol(name), 1};
    }
    throw ReadFailure();
  }
};

// Sums of radicals compare exactly once every radical is in one form; a
// power of a rational number GiNaC leaves alone is put in it here.
ex canonicalRadicals(const ex& value) {
  if (GiNaC::is_a<GiNaC::power>(value) && GiNaC::is_a<numeric>(value.op(0)) &&
      GiNaC::is_a<numeric>(value.op(1))) {
    if (auto root =
            rationalRoot(GiNaC::ex_to<numeric>(value.op(0)), GiNaC::ex_to<numeric>(value.op(1)))) {
      return *root;
    }
    return value;
  }
  // map visits the direct operands and the recursion carries the rewriting down to the innermost
  // powers.
  return value.map([](const ex& part) { return canonicalRadicals(part); });
}

}  // namespace

// The functions here do not take this lock themselves. GiNaC's reference counts and its Digits
// setting are shared without synchronisation, so callers on several threads need to hold it around
// their GiNaC work.
std::mutex& mathsLock() {
  static std::mutex lock;
  return lock;
}

std::u32string foldMathsText(std::u32string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // Full-width forms lie 0xFEE0 above ASCII: U+FF08 becomes U+0028, the opening bracket.
    // Shifting first lets the later steps see the plain sign.
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;
    // The parser skips only the plain space, so other white space has to become one.
    if (c == U'\u3000' || isWhiteSpace(c)) c = U' ';
    switch (c) {
      case U'−':
      case U'–':
      case U'‐':
      case U'‑':
      case U'‒':
      case U'﹣':
        c = U'-';
        break;
      case U'×':
      case U'·':
      case U'⋅':
      case U'∙':
      case U'•':
        c = U'*';
        break;
      case U'÷':
        c = U'/';
        break;
      case U'【':
        c = U'[';
        break;
      case U'】':
        c = U']';
        break;
      case U'∶':
        c = U':';
        break;
      default:
        break;
    }
    // Two characters become one here, so positions in the folded text can differ from those in the
    // typed text.
    if (c == U'根' && i + 1 < text.size() && text[i + 1] == U'号') {
      out.push_back(U'√');
      ++i;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

GiNaC::ex MathsReader::symbol(const std::string& name) {
  auto it = symbols_.find(name);
  // GiNaC compares symbols by identity, not by name. Keeping one symbol per name lets x from two
  // texts cancel out.
  if (it == symbols_.end()) it = symbols_.emplace(name, GiNaC::symbol(name)).first;
  return it->second;
}

std::optional<TypedMaths> MathsReader::read(std::u32string_view text) {
  try {
    TypedMaths out;
    Parser parser(text, letters_, *this, out);
    out.value = parser.parseWhole();
    return out;
  } catch (const std::exception&) {
    // Besides ReadFailure this covers what GiNaC throws, such as the pole error of ln(0). The
    // partly filled result is dropped.
    return std::nullopt;
  }
}

bool isRationalNumber(const GiNaC::ex& value) {
  return GiNaC::is_a<numeric>(value) && GiNaC::ex_to<numeric>(value).is_rational();
}

bool sameValue(const GiNaC::ex& a, const GiNaC::ex& b) {
  try {
    // The first expansion cancels like terms; the second is needed because rewritten radicals can
    // produce products or like terms anew, as when √8 − 2√2 vanishes.
    ex difference = canonicalRadicals((a - b).expand()).expand();
    if (difference.is_zero()) return true;
    // normal brings fractions over a common denominator, which expansion does not: x/(x+1) +
    // 1/(x+1) against 1 is settled here.
    if (GiNaC::normal(difference).is_zero()) return true;
    // Products of radicals (√2·√3 against √6) are left apart by GiNaC; two
    // irrational numbers are then compared far beyond any typed decimal.
    if (isRationalNumber(a) || isRationalNumber(b)) return false;
    // A value with a free variable does not evaluate to a number, so the numeric comparison cannot
    // decide it.
    if (!GiNaC::is_a<numeric>(a.evalf()) || !GiNaC::is_a<numeric>(b.evalf())) return false;
    // Digits is global to GiNaC, so the default of 17 is put back below and also on the exception
    // path.
    GiNaC::Digits = 60;
    ex gap = GiNaC::abs(difference).evalf();
    GiNaC::Digits = 17;
    // With 60 digits of working precision, a limit of 10^−40 leaves ample room for rounding.
    return GiNaC::is_a<numeric>(gap) && GiNaC::ex_to<numeric>(gap) < numeric(10).power(-40);
  } catch (const std::exception&) {
    GiNaC::Digits = 17;
    return false;
  }
}

std::optional<double> realApproximation(const GiNaC::ex& value) {
  try {
    ex approximate = value.evalf();
    if (!GiNaC::is_a<numeric>(approximate)) return std::nullopt;
    const numeric& n = GiNaC::ex_to<numeric>(approximate);
    // A complex result such as √(−2) has no place on the real line and gives an empty optional, as
    // does an expression with a variable left in it.
    if (!n.is_real()) return std::nullopt;
    return n.to_double();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool isFullyFactored(const TypedMaths& reading) {
  try {
    // The factors as typed are used because GiNaC multiplies a number into a sum by itself: 2(x+1)
    // is stored as 2x+2. For a sum of several terms the list is empty and the whole value is
    // tested.
    std::vector<ex> pending = reading.factors;
    if (pending.empty()) pending.push_back(reading.value);
    while (!pending.empty()) {
      ex factor = pending.back();
      pending.pop_back();
      if (GiNaC::is_a<GiNaC::mul>(factor)) {
        for (std::size_t i = 0; i < factor.nops(); ++i) pending.push_back(factor.op(i));
        continue;
      }
      if (GiNaC::is_a<GiNaC::power>(factor)) {
        // The exponent does not matter for the test: (x²−1)³ is judged by x²−1.
        pending.push_back(factor.op(0));
        continue;
      }
      // Only a sum can hide further factors; numbers, symbols and functions pass.
      if (!GiNaC::is_a<GiNaC::add>(factor)) continue;
      GiNaC::lst variables;
      for (GiNaC::const_preorder_iterator it = factor.preorder_begin(); it != factor.preorder_end();
           ++it) {
        if (GiNaC::is_a<GiNaC::symbol>(*it)) variables.append(*it);
      }
      // unique removes neighbouring duplicates only, so the sort has to come first.
      variables.sort();
      variables.unique();
      if (variables.nops() == 0) continue;
      // Sums without variables, such as 1+√2, and sums that are not polynomials, such as sin(x)+1,
      // are accepted as they stand.
      if (!factor.is_polynomial(variables)) continue;
      // A common integer left inside a sum counts as unfinished: 2x+4 has content 2.
      if (factor.integer_content() != 1) return false;
      // GiNaC factors over the rationals, so x²−2 stays in one piece and passes.
      ex factorised = GiNaC::factor(factor);
      int parts = 0;
      auto count = [&parts](const ex& part) {
        if (GiNaC::is_a<numeric>(part)) return;
        if (GiNaC::is_a<GiNaC::power>(part) && GiNaC::is_a<numeric>(part.op(1))) {
          // A power counts as often as its exponent says: x²+2x+1 becomes (x+1)², counts 2 and is
          // rejected, just as x²−1 is with its two separate factors. Numeric factors are not
          // counted.
          parts += GiNaC::ex_to<numeric>(part.op(1)).to_int();
          return;
        }
        ++parts;
      };
      if (GiNaC::is_a<GiNaC::mul>(factorised)) {
        for (std::size_t i = 0; i < factorised.nops(); ++i) count(factorised.op(i));
      } else {
        count(factorised);
      }
      if (parts > 1) return false;
    }
    return true;
  } catch (const std::exception&) {
    // A failure inside GiNaC counts as not fully factored.
    return false;
  }
}

}  // namespace quillo
