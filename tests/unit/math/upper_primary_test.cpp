// The grade 4 to 6 generators over many seeded draws: every answer is
// recomputed from the values read back out of its question, with exact
// rational arithmetic, and checked to be in the written form pupils learn.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/forms.h"
#include "engine/grading.h"
#include "generators/math/math_problems.h"
#include "generators/math/upper_primary_answers.h"
#include "generators/math/upper_primary_generators.h"
#include "generators/math/upper_primary_stories.h"

namespace quillo::math {
namespace {

// Draws per seed; with the three seeds below, a generator is sampled 4500 times.
constexpr int DRAWS = 1500;
constexpr std::uint64_t SEEDS[] = {1, 20240901, 777};

// An exact rational number in lowest terms with a positive denominator.
struct Rational {
  long long num = 0;
  long long den = 1;

  // Moves the sign to the numerator and divides by the greatest common divisor: of(6, -8) becomes
  // -6/8, then -3/4. Zero becomes 0/1, since gcd(0, den) is den. The denominator passed in must
  // not be 0.
  static Rational of(long long num, long long den = 1) {
    if (den < 0) {
      num = -num;
      den = -den;
    }
    long long common = std::gcd(num < 0 ? -num : num, den);
    if (common > 1) {
      num /= common;
      den /= common;
    }
    return {num, den};
  }
  friend Rational operator+(Rational a, Rational b) {
    return of(a.num * b.den + b.num * a.den, a.den * b.den);
  }
  friend Rational operator-(Rational a, Rational b) {
    return of(a.num * b.den - b.num * a.den, a.den * b.den);
  }
  friend Rational operator*(Rational a, Rational b) { return of(a.num * b.num, a.den * b.den); }
  // A negative divisor puts its sign in the denominator, which of() moves back up. The divisor
  // must not be zero; the expression reader tests for that before it divides.
  friend Rational operator/(Rational a, Rational b) { return of(a.num * b.den, a.den * b.num); }
  // Comparing the fields is enough because of() leaves one spelling per value: 2/4 and 1/2 are
  // both stored as 1/2.
  friend bool operator==(Rational a, Rational b) = default;
  // Lets GoogleTest print the value in a failed EXPECT_EQ.
  friend std::ostream& operator<<(std::ostream& out, Rational r) {
    return out << r.num << "/" << r.den;
  }
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// "12", "0.05", "3/4" or "25%" (a leading "-" allowed) as a rational.
std::optional<Rational> parseNumber(const std::string& text) {
  // Groups are the sign, the integer digits, the decimal digits, the denominator and the percent
  // sign.
  static const std::regex NUMBER(R"((-?)(\d+)(?:\.(\d+))?(?:/(\d+))?(%?))");
  std::smatch match;
  if (!std::regex_match(text, match, NUMBER)) return std::nullopt;
  // A decimal point and a fraction bar together, as in "1.5/2", are not a number here.
  if (match[3].matched && match[4].matched) return std::nullopt;
  long long scale = 1;
  // Joining the digits avoids floating point: "0.05" gives the digits "005", read as 5, over a
  // scale of 100, which reduces to 1/20.
  std::string digits = match[2].str() + match[3].str();
  for (long i = 0; i < match[3].length(); ++i) scale *= 10;
  Rational value = Rational::of(std::stoll(digits), scale);
  if (match[4].matched) value = value / Rational::of(std::stoll(match[4].str()));
  if (match[5].length() > 0) value = value / Rational::of(100);
  // The sign goes on last, so "-25%" is built as 25, then 1/4, then -1/4.
  if (match[1].length() > 0) value = Rational::of(-value.num, value.den);
  return value;
}

long long integer(const std::ssub_match& match) {
  return std::stoll(match.str());
}

Rational number(const std::ssub_match& match) {
  // An unreadable number records a failure but returns 0, so the caller can finish computing its
  // expected value.
  auto value = parseNumber(match.str());
  EXPECT_TRUE(value.has_value()) << match.str();
  return value.value_or(Rational{});
}

// A recursive-descent reader of "a + b × (c - d) ÷ e": × and ÷ bind tighter,
// operators stand between single spaces, a fraction bar "/" binds tightest.
class ExpressionReader {
 public:
  // Works in two passes: the two-byte signs × and ÷ first become single characters, then the text
  // is cut into tokens. ÷ becomes ":" because "/" already belongs to fractions inside a number
  // token.
  explicit ExpressionReader(const std::string& text) {
    std::string spelled;
    for (std::size_t i = 0; i < text.size();) {
      if (text.compare(i, 2, "×") == 0) {
        spelled += '*';
        i += 2;
      } else if (text.compare(i, 2, "÷") == 0) {
        spelled += ':';
        i += 2;
      } else {
        spelled += text[i++];
      }
    }
    for (std::size_t i = 0; i < spelled.size();) {
      char c = spelled[i];
      if (c == ' ') {
        ++i;
      } else if (isDigit(c)) {
        std::size_t end = i;
        // Taking "/" and "%" into the token is what makes the fraction bar bind tightest: "1/4 ÷
        // 2/3" gives the tokens 1/4, : and 2/3, so its value is 3/8 with no precedence rule for
        // "/".
        while (end < spelled.size() && (isDigit(spelled[end]) || spelled[end] == '.' ||
                                        spelled[end] == '/' || spelled[end] == '%')) {
          ++end;
        }
        tokens_.push_back(spelled.substr(i, end - i));
        i = end;
      } else {
        // Other bytes become tokens of their own. One that the grammar does not know makes value()
        // return nothing, which is how wording mixed into a calculation is noticed.
        tokens_.emplace_back(1, c);
        ++i;
      }
    }
  }

  // The value, or nothing when the text is not a whole expression.
  std::optional<Rational> value() {
    // Tokens left over after the sum mean that only a prefix was readable. The position is not
    // reset, so a reader gives its value once.
    auto result = sum();
    if (!result || at_ != tokens_.size()) return std::nullopt;
    return result;
  }

 private:
  std::optional<Rational> sum() {
    auto left = product();
    // Folding into left as it goes makes the operators left-associative: "10 - 3 + 2" is 9, not 5.
    while (left && (peek("+") || peek("-"))) {
      bool plus = tokens_[at_++] == "+";
      auto right = product();
      if (!right) return std::nullopt;
      left = plus ? *left + *right : *left - *right;
    }
    return left;
  }
  std::optional<Rational> product() {
    auto left = factor();
    while (left && (peek("*") || peek(":"))) {
      bool times = tokens_[at_++] == "*";
      auto right = factor();
      // Refuses a zero divisor before the division, so that no Rational with denominator 0 is
      // built.
      if (!right || (!times && right->num == 0)) return std::nullopt;
      left = times ? *left * *right : *left / *right;
    }
    return left;
  }
  // Reads a bracketed sum or one number token. A leading minus is a separate token that
  // parseNumber rejects, so negative literals are not readable.
  std::optional<Rational> factor() {
    if (at_ >= tokens_.size()) return std::nullopt;
    if (peek("(")) {
      ++at_;
      auto inner = sum();
      if (!inner || !peek(")")) return std::nullopt;
      ++at_;
      return inner;
    }
    return parseNumber(tokens_[at_++]);
  }
  bool peek(const char* token) const { return at_ < tokens_.size() && tokens_[at_] == token; }

  std::vector<std::string> tokens_;
  // Index of the next unread token; the parsing methods share it and move it forward as they
  // consume tokens.
  std::size_t at_ = 0;
};

// The answer forms: an exact decimal without trailing zeros, or a fraction in
// lowest terms that is written as an integer when it is whole.
bool isDecimalForm(const std::string& text) {
  // Accepts "0", "12" and "0.5"; rejects "05", "0.50" and "3.", since the last decimal must not be
  // 0 and an integer part has no leading zero.
  static const std::regex DECIMAL(R"(-?(0|[1-9]\d*)(\.\d*[1-9])?)");
  return std::regex_match(text, DECIMAL);
}

bool isFractionForm(const std::string& text) {
  static const std::regex FRACTION(R"(-?([1-9]\d*)/([1-9]\d*))");
  std::smatch match;
  // Text without a fraction bar may still be a whole number, so it must pass the decimal form and
  // have no point.
  if (!std::regex_match(text, match, FRACTION))
    return isDecimalForm(text) && text.find('.') == std::string::npos;
  // The denominator must exceed 1, which rejects "5/1", and share no factor with the numerator,
  // which rejects "6/8".
  return integer(match[2]) > 1 && std::gcd(integer(match[1]), integer(match[2])) == 1;
}

std::vector<RawProblem> draws(Generator gen) {
  std::vector<RawProblem> problems;
  for (std::uint64_t seed : SEEDS) {
    // One Random runs through the whole series of a seed, so successive draws differ while the
    // fixed seeds repeat the same series on the next run. Repeated problems are kept.
    Random random(seed);
    for (int i = 0; i < DRAWS; ++i) problems.push_back(gen(random));
  }
  return problems;
}

enum class Form { decimal, fraction };

struct ExpressionType {
  // Used only to label a failure in the trace.
  const char* key;
  Generator gen;
  Form form;
};

// Every bare calculation: the answer is the value of the question.
TEST(UpperPrimaryTest, CalculationsAnswerTheirExactValue) {
  const std::vector<ExpressionType> types = {
      {"mul2Digit", g4Mul2Digit, Form::decimal},
      {"decimalAddSub", g4DecimalAddSub, Form::decimal},
      {"mixedOps", g4MixedOps, Form::decimal},
      {"simplifyCalc", g4SimplifyCalc, Form::decimal},
      {"decimalMul", g5DecimalMul, Form::decimal},
      {"decimalDiv", g5DecimalDiv, Form::decimal},
      {"decimalMixed", g5DecimalMixed, Form::decimal},
      {"fracMul", g6FractionMul, Form::fraction},
      {"fracDiv", g6FractionDiv, Form::fraction},
      {"fracAddSub", g6FractionAddSub, Form::fraction},
  };
  for (const auto& type : types) {
    for (const auto& problem : draws(type.gen)) {
      SCOPED_TRACE(std::string(type.key) + ": " + problem.question + " → " + problem.answer);
      std::string expression = problem.question;
      // The prefix is removed by its byte length, because the Chinese characters take several
      // bytes in UTF-8.
      if (expression.starts_with("计算：")) expression.erase(0, std::string("计算：").size());
      auto value = ExpressionReader(expression).value();
      ASSERT_TRUE(value.has_value()) << "not a calculation";
      EXPECT_GE(value->num, 0);
      // Value and spelling are tested apart: "6/8" equals 3/4 as a Rational, so only the form
      // check below can notice an unreduced answer.
      auto answer = parseNumber(problem.answer);
      ASSERT_TRUE(answer.has_value());
      EXPECT_EQ(*answer, *value);
      if (type.form == Form::decimal) {
        EXPECT_TRUE(isDecimalForm(problem.answer)) << "decimal form";
      } else {
        EXPECT_TRUE(isFractionForm(problem.answer)) << "fraction in lowest terms";
      }
    }
  }
}

TEST(UpperPrimaryTest, DivisionByTwoDigitNumbers) {
  static const std::regex QUESTION(R"((\d+) ÷ (\d+))");
  // The remainder part is optional: "324 余 19" answers 8767 ÷ 27, as 27 × 324 + 19 = 8767, while
  // an exact division gives the quotient alone.
  static const std::regex ANSWER(R"((\d+)(?: 余 (\d+))?)");
  int withRemainder = 0;
  for (const auto& problem : draws(g4Div2Digit)) {
    SCOPED_TRACE(problem.question + " → " + problem.answer);
    std::smatch question, answer;
    ASSERT_TRUE(std::regex_match(problem.question, question, QUESTION));
    ASSERT_TRUE(std::regex_match(problem.answer, answer, ANSWER));
    long long dividend = integer(question[1]), divisor = integer(question[2]);
    EXPECT_GE(divisor, 11);
    EXPECT_LE(divisor, 99);
    EXPECT_LE(dividend, 9999);
    EXPECT_EQ(integer(answer[1]), dividend / divisor);
    EXPECT_GE(integer(answer[1]), 2);
    long long remainder = answer[2].matched ? integer(answer[2]) : 0;
    EXPECT_EQ(remainder, dividend % divisor) << "a remainder of 0 is not written";
    withRemainder += remainder > 0 ? 1 : 0;
  }
  // Without this count the test would still pass if the generator stopped producing remainders.
  EXPECT_GT(withRemainder, 0);
}

// Question shapes in Chinese text: each entry reads the question back and
// returns the answer it must have.
struct ReadBack {
  const char* key;
  Generator gen;
  // Returns nothing for a question whose shape it does not know, which the test treats as a
  // failure. New wording in a generator therefore needs a matching pattern here.
  std::function<std::optional<std::string>(const std::string&)> expected;
};

std::string decimal(Rational value) {
  // Exact decimals only: the denominator divides a power of ten.
  long long den = value.den, scale = 1, places = 0;
  // Strips the factors 10, 2 and 5 until none is left; 8 goes 4, 2, 1. A remaining 3 or 7, say,
  // would mean an endless decimal.
  while (den % 10 == 0 || den % 2 == 0 || den % 5 == 0) {
    if (den % 10 == 0) {
      den /= 10;
    } else {
      den /= den % 2 == 0 ? 2 : 5;
    }
  }
  EXPECT_EQ(den, 1) << value << " has no exact decimal";
  // Finds the smallest power of ten that the denominator divides, so no trailing zero can appear.
  // For 1/8 that is 1000, giving three places.
  while (scale % value.den != 0) {
    scale *= 10;
    ++places;
  }
  long long scaled = value.num * (scale / value.den);
  // The digits are padded with zeros until one stands before the point: 1/8 scales to 125, becomes
  // "0125" and is cut into "0.125". The sign is kept out so that it does not count as a digit.
  std::string digits = std::to_string(scaled < 0 ? -scaled : scaled);
  while (static_cast<long long>(digits.size()) <= places) digits.insert(0, "0");
  std::string text =
      places == 0 ? digits
                  : digits.substr(0, digits.size() - static_cast<std::size_t>(places)) + "." +
                        digits.substr(digits.size() - static_cast<std::size_t>(places));
  return (scaled < 0 ? "-" : "") + text;
}

std::string fraction(Rational value) {
  // Rational is already in lowest terms, so only a denominator of 1 needs its own spelling, as an
  // integer.
  return value.den == 1 ? std::to_string(value.num)
                        : std::to_string(value.num) + "/" + std::to_string(value.den);
}

// The sentences of one story kind as patterns that capture the inserted values.
const std::vector<std::regex>& storyPatterns(const std::string& kind) {
  // Compiling the patterns is costly over thousands of draws, so they are kept per kind. The
  // returned reference stays valid when other kinds are added, because std::map does not move its
  // elements.
  static std::map<std::string, std::vector<std::regex>> cache;
  auto& patterns = cache[kind];
  if (!patterns.empty()) return patterns;
  for (const auto& story : upperPrimaryStories(kind)) {
    const std::string& wording = story.wording;
    std::string pattern;
    for (std::size_t i = 0; i < wording.size(); ++i) {
      // The placeholder must be tested before the escaping below, since braces are also in the
      // list of characters to escape. The extra step skips the closing brace.
      if (wording.compare(i, 2, "{}") == 0) {
        pattern += R"((\d+))";
        ++i;
      } else if (std::string("()[]{}.*+?^$|\\").find(wording[i]) != std::string::npos) {
        // Makes brackets and points in the wording literal. Comparing single bytes is fine for
        // Chinese text, as no byte of a multi-byte UTF-8 character equals an ASCII one.
        pattern += std::string("\\") + wording[i];
      } else {
        pattern += wording[i];
      }
    }
    // One pattern per story in the same order; storyValues uses the pattern's index to find the
    // story again.
    patterns.emplace_back(pattern);
  }
  return patterns;
}

struct StoryMatch {
  std::vector<long long> values;
  // Points into the story list instead of copying, so that list must outlive the match.
  const Story* story;
};

// The values a story sentence of this kind inserted, when the question is one.
std::optional<StoryMatch> storyValues(const std::string& kind, const std::string& question) {
  const auto& patterns = storyPatterns(kind);
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    std::smatch match;
    if (std::regex_match(question, match, patterns[p])) {
      std::vector<long long> values;
      // Starts at 1 because match[0] is the whole sentence; the values follow in the order of
      // their placeholders.
      for (std::size_t i = 1; i < match.size(); ++i) values.push_back(integer(match[i]));
      return StoryMatch{values, &upperPrimaryStories(kind)[p]};
    }
  }
  return std::nullopt;
}

// The story kinds each type draws from; the answer follows from the values,
// counted in the unit of the sentence's question.
std::optional<std::string> storyAnswer(
    const std::vector<std::pair<std::string, std::function<std::string(std::vector<long long>)>>>&
        kinds,
    const std::string& question) {
  // Tries the kinds in the order given and takes the first whose sentence matches the whole
  // question, then adds the unit stored with that story.
  for (const auto& [kind, answer] : kinds) {
    if (auto match = storyValues(kind, question)) {
      return answer(match->values) + " " + match->story->unit;
    }
  }
  return std::nullopt;
}

using Values = std::vector<long long>;

std::string whole(Rational value) {
  // A fractional result records a failure and then prints just the numerator, so the comparison of
  // answers is likely to fail beside it.
  EXPECT_EQ(value.den, 1) << value << " is not whole";
  return std::to_string(value.num);
}

TEST(UpperPrimaryTest, WordedQuestionsAnswerWhatTheyAsk) {
  using Q = const std::string&;
  // The entries recompute the answer from the question text alone and do not see the generator's
  // answer. Patterns must match the whole question, so extra or changed words count as an unknown
  // shape.
  const std::vector<ReadBack> types = {
      {"decimalShift", g4DecimalShift,
       [](Q q) -> std::optional<std::string> {
         static const std::regex SHIFT(R"(([\d.]+) 的小数点向(左|右)移动(一|两)位)");
         std::smatch m;
         if (!std::regex_match(q, m, SHIFT)) return std::nullopt;
         Rational factor = Rational::of(m[3] == "一" ? 10 : 100);
         // Right multiplies and left divides: 3.5 moved right two places is 350, moved left one
         // place is 0.35.
         return decimal(m[2] == "右" ? number(m[1]) * factor : number(m[1]) / factor);
       }},
      {"triangleAngle", g4TriangleAngle,
       [](Q q) -> std::optional<std::string> {
         static const std::regex ANGLES(R"(三角形中两个内角分别是 (\d+)° 和 (\d+)°，第三个内角)");
         std::smatch m;
         if (!std::regex_match(q, m, ANGLES)) return std::nullopt;
         long long third = 180 - integer(m[1]) - integer(m[2]);
         EXPECT_GE(third, 20);
         return std::to_string(third) + "°";
       }},
      {"routeWork", g4RouteWork,
       [](Q q) {
         return storyAnswer(
             {{"distance", [](Values v) { return std::to_string(v[0] * v[1]); }},
              {"speedTime", [](Values v) { return whole(Rational::of(v[0], v[1])); }},
              {"unitPrice",
               [](Values v) {
                 // The first and third values are both counts; if they were equal, the question
                 // would already contain its answer.
                 EXPECT_NE(v[0], v[2]) << "asks for the count it gives";
                 // The division comes first but stays exact, so the price of one may be fractional
                 // as long as the total is whole: 12 for 3 makes 20 for 5.
                 return whole(Rational::of(v[1], v[0]) * Rational::of(v[2]));
               }}},
             q);
       }},
      {"polygonArea", g5PolygonArea,
       [](Q q) -> std::optional<std::string> {
         // The back-reference \2 demands the same unit for both lengths. Group 2 is the unit in
         // the three patterns alike, which the return below relies on.
         static const std::regex PARA(R"(平行四边形底 (\d+) (厘米|米)、高 (\d+) \2，面积)");
         static const std::regex TRI(R"(三角形底 (\d+) (厘米|米)、高 (\d+) \2，面积)");
         static const std::regex TRAP(
             R"(梯形上底 (\d+) (厘米|米)、下底 (\d+) \2、高 (\d+) \2，面积)");
         std::smatch m;
         Rational area;
         if (std::regex_match(q, m, PARA)) {
           area = number(m[1]) * number(m[3]);
         } else if (std::regex_match(q, m, TRI)) {
           EXPECT_LE(integer(m[1]), 16);
           area = number(m[1]) * number(m[3]) / Rational::of(2);
         } else if (std::regex_match(q, m, TRAP)) {
           EXPECT_LT(integer(m[1]), integer(m[3]));
           EXPECT_LE(integer(m[4]), 12);
           // Parallel sides of 3 and 5 with height 4 give 8 × 4 ÷ 2 = 16. An odd product would
           // leave a half, which whole() reports.
           area = (number(m[1]) + number(m[3])) * number(m[4]) / Rational::of(2);
         } else {
           return std::nullopt;
         }
         return whole(area) + " 平方" + m[2].str();
       }},
      {"gcdLcm", g5GcdLcm,
       [](Q q) -> std::optional<std::string> {
         static const std::regex PAIR(R"((\d+) 和 (\d+) 的(最大公因数|最小公倍数))");
         std::smatch m;
         if (!std::regex_match(q, m, PAIR)) return std::nullopt;
         long long a = integer(m[1]), b = integer(m[2]);
         // Equal numbers would make both the divisor and the multiple the number itself.
         EXPECT_NE(a, b);
         return std::to_string(m[3] == "最大公因数" ? std::gcd(a, b) : std::lcm(a, b));
       }},
      {"simplifyFrac", g5SimplifyFrac,
       [](Q q) -> std::optional<std::string> {
         static const std::regex FRACTION(R"((\d+/\d+) 化成最简分数)");
         std::smatch m;
         if (!std::regex_match(q, m, FRACTION)) return std::nullopt;
         EXPECT_LT(number(m[1]).num, number(m[1]).den) << "a proper fraction";
         // Parsing already reduces, so 6/18 comes back from number() as 1/3.
         return fraction(number(m[1]));
       }},
      {"fracDecimal", g5FracDecimal,
       [](Q q) -> std::optional<std::string> {
         static const std::regex TO_DECIMAL(R"((\d+/\d+) 化成小数)");
         static const std::regex TO_FRACTION(R"(([\d.]+) 化成最简分数)");
         std::smatch m;
         if (std::regex_match(q, m, TO_DECIMAL)) return decimal(number(m[1]));
         if (std::regex_match(q, m, TO_FRACTION)) return fraction(number(m[1]));
         return std::nullopt;
       }},
      {"fracStory", g5FracStory,
       [](Q q) {
         return storyAnswer(
             {{"used",
               [](Values v) {
                 // Checked on the raw values, because Rational::of would reduce them and hide a
                 // fraction such as 2/4.
                 EXPECT_EQ(std::gcd(v[1], v[2]), 1) << "the story's fraction is reduced";
                 // What remains is the total times one minus the part used: 40 with 3/8 used
                 // leaves 25.
                 Rational left = Rational::of(v[0]) * (Rational::of(1) - Rational::of(v[1], v[2]));
                 return whole(left);
               }},
              {"read",
               [](Values v) { return whole(Rational::of(v[0], v[1]) + Rational::of(v[0], v[2])); }},
              {"twiceLess",
               [](Values v) {
                 EXPECT_GE(v[0], 1);
                 // Solves 2x - v[1] = v[0] for x: with 17 and 3, x is 10.
                 return whole(Rational::of(v[0] + v[1], 2));
               }}},
             q);
       }},
      {"fractionOf", g6FractionOf,
       [](Q q) -> std::optional<std::string> {
         static const std::regex OF(R"(求 (\d+) 的 (\d+)/(\d+))");
         std::smatch m;
         if (!std::regex_match(q, m, OF)) return std::nullopt;
         EXPECT_EQ(std::gcd(integer(m[2]), integer(m[3])), 1) << "the part is written reduced";
         return whole(number(m[1]) * Rational::of(integer(m[2]), integer(m[3])));
       }},
      {"percent", g6Percent,
       [](Q q) -> std::optional<std::string> {
         static const std::regex TO_PERCENT(R"(([\d.]+) 化成百分数)");
         static const std::regex TO_DECIMAL(R"((\d+)% 化成小数)");
         static const std::regex TO_FRACTION(R"((\d+)% 化成最简分数)");
         std::smatch m;
         if (std::regex_match(q, m, TO_PERCENT)) {
           return whole(number(m[1]) * Rational::of(100)) + "%";
         }
         if (std::regex_match(q, m, TO_DECIMAL)) return decimal(Rational::of(integer(m[1]), 100));
         if (std::regex_match(q, m, TO_FRACTION)) return fraction(Rational::of(integer(m[1]), 100));
         // Questions without conversion wording are read as calculations. The reader takes "%" as
         // part of a number, so 80 × 25% evaluates to 20.
         auto value = ExpressionReader(q).value();
         if (!value) return std::nullopt;
         return decimal(*value);
       }},
      {"ratio", g6SimplifyRatio,
       [](Q q) -> std::optional<std::string> {
         static const std::regex RATIO(R"(化简比：(\d+) : (\d+))");
         std::smatch m;
         if (!std::regex_match(q, m, RATIO)) return std::nullopt;
         Rational r = number(m[1]) / number(m[2]);
         EXPECT_NE(r.num, r.den);
         // The quotient reduces both terms at once: 9 : 33 becomes 3/11 and is written 3 : 11. A
         // second term of 1 is still written, unlike in a fraction.
         return std::to_string(r.num) + " : " + std::to_string(r.den);
       }},
      {"ratioCalc", g6RatioCalc,
       [](Q q) -> std::optional<std::string> {
         static const std::regex VALUE(R"((\d+) : (\d+) 的比值)");
         static const std::regex SHARE(R"(把 (\d+) 按 (\d+) : (\d+) 分成两部分，较多的部分)");
         std::smatch m;
         if (std::regex_match(q, m, VALUE)) return fraction(number(m[1]) / number(m[2]));
         if (!std::regex_match(q, m, SHARE)) return std::nullopt;
         // The question asks for the larger part wherever it stands in the ratio: 60 shared 2 : 3
         // gives 60 × 3/5 = 36.
         long long larger = std::max(integer(m[2]), integer(m[3]));
         return whole(number(m[1]) * Rational::of(larger, integer(m[2]) + integer(m[3])));
       }},
      {"circle", g6Circle,
       [](Q q) -> std::optional<std::string> {
         static const std::regex CIRCLE(
             R"(半径 (\d+) (厘米|米|分米) 的圆，(周长|面积)（π 取 3\.14）)");
         std::smatch m;
         if (!std::regex_match(q, m, CIRCLE)) return std::nullopt;
         // Using 314/100 instead of a double keeps the result exact: radius 3 gives a
         // circumference of 18.84 and an area of 28.26.
         Rational pi = Rational::of(314, 100), r = number(m[1]);
         if (m[3] == "周长") return decimal(Rational::of(2) * pi * r) + " " + m[2].str();
         return decimal(pi * r * r) + " 平方" + m[2].str();
       }},
      {"percentStory", g6PercentStory,
       [](Q q) {
         return storyAnswer(
             {{"discount",
               [](Values v) { return whole(Rational::of(v[0]) * Rational::of(v[1], 10)); }},
              {"interest",
               [](Values v) {
                 // The result includes the sum deposited, not just the interest: 1000 at 3 gives
                 // 1030.
                 return whole(Rational::of(v[0]) * (Rational::of(1) + Rational::of(v[1], 100)));
               }},
              {"cylinder",
               [](Values v) {
                 // The first value is squared: radius 3 and height 2 give 3.14 × 18 = 56.52.
                 return decimal(Rational::of(314, 100) * Rational::of(v[0] * v[0] * v[1]));
               }}},
             q);
       }},
  };
  for (const auto& type : types) {
    for (const auto& problem : draws(type.gen)) {
      SCOPED_TRACE(std::string(type.key) + ": " + problem.question + " → " + problem.answer);
      auto expected = type.expected(problem.question);
      // Stops the test here, since the next line dereferences the expected answer.
      ASSERT_TRUE(expected.has_value()) << "question of an unknown shape";
      EXPECT_EQ(problem.answer, *expected);
    }
  }
}

// The value of "ax", "x", "a" or "x ÷ a"-style sides at the given x.
std::optional<Rational> sideAt(const std::string& side, Rational x) {
  // Substitutes x and lets the expression reader do the arithmetic. At x = 4, "3x + 5" becomes
  // "(12/1) + 5", which is 17.
  static const std::regex TERM(R"((\d*)x)");
  std::string numeric;
  std::size_t pos = 0;
  for (std::sregex_iterator it(side.begin(), side.end(), TERM), end; it != end; ++it) {
    const auto& m = *it;
    numeric += side.substr(pos, static_cast<std::size_t>(m.position()) - pos);
    // No digits before x mean a coefficient of 1. The product is formed before insertion because
    // the reader has no implied multiplication.
    Rational term = m[1].length() > 0 ? number(m[1]) * x : x;
    numeric += "(" + std::to_string(term.num) + "/" + std::to_string(term.den) + ")";
    pos = static_cast<std::size_t>(m.position() + m.length());
  }
  // Adds the text after the last x term; a side without x passes through here whole.
  numeric += side.substr(pos);
  return ExpressionReader(numeric).value();
}

TEST(UpperPrimaryTest, EquationRootsSatisfyTheirEquation) {
  // Allows only whole roots without a sign, which also keeps the inserted terms free of a minus
  // that the reader could not parse.
  static const std::regex ROOT(R"(x = (\d+))");
  // Each generator with the number of equation shapes it must show.
  const std::pair<Generator, std::size_t> cases[] = {{g5Equation, 5}, {g5Equation2, 2}};
  for (const auto& [gen, leastShapes] : cases) {
    std::set<std::string> shapes;
    for (const auto& problem : draws(gen)) {
      SCOPED_TRACE(problem.question + " → " + problem.answer);
      std::smatch root;
      ASSERT_TRUE(std::regex_match(problem.answer, root, ROOT));
      auto equals = problem.question.find(" = ");
      ASSERT_NE(equals, std::string::npos);
      Rational x = number(root[1]);
      auto left = sideAt(problem.question.substr(0, equals), x);
      // Skips the three characters of " = ".
      auto right = sideAt(problem.question.substr(equals + 3), x);
      ASSERT_TRUE(left && right) << "unreadable equation";
      EXPECT_EQ(*left, *right);
      EXPECT_EQ(problem.question.find("1x"), std::string::npos);
      // Replacing digit runs by n groups equations by structure: "3x + 5 = 17" becomes "nx + n =
      // n", while "x + 5 = 17" becomes "x + n = n" and counts as another shape.
      std::string shape = std::regex_replace(problem.question, std::regex(R"(\d+)"), "n");
      shapes.insert(shape);
    }
    EXPECT_GE(shapes.size(), leastShapes);
  }
}

// Boundary draws the rules allow, each reached within the seeded draws.
TEST(UpperPrimaryTest, BoundaryCasesAreReachable) {
  auto problemsOf = [](Generator gen) {
    std::map<std::string, std::string> byQuestion;
    // Keyed by question, so repeated draws collapse into one entry and the last answer stays.
    for (const auto& problem : draws(gen)) byQuestion[problem.question] = problem.answer;
    return byQuestion;
  };
  auto answersOf = [](Generator gen) {
    std::set<std::string> answers;
    for (const auto& problem : draws(gen)) answers.insert(problem.answer);
    return answers;
  };
  EXPECT_TRUE(answersOf(g5DecimalMixed).count("0"));
  bool plainX = false;
  for (const auto& [question, answer] : problemsOf(g5Equation2)) {
    plainX = plainX || question.find("x + x = ") != std::string::npos;
  }
  EXPECT_TRUE(plainX) << "a second coefficient of 1 is written x";
  const auto percents = problemsOf(g6Percent);
  // Asserted before the lookup because at() throws when the key is absent.
  ASSERT_TRUE(percents.count("25% 化成最简分数"));
  EXPECT_EQ(percents.at("25% 化成最简分数"), "1/4");
  ASSERT_TRUE(percents.count("0.5 化成百分数"));
  EXPECT_EQ(percents.at("0.5 化成百分数"), "50%");
  bool wholeRatio = false;
  for (const auto& answer : answersOf(g6RatioCalc)) {
    // Looks for a one-character answer without a slash, that is, a single digit.
    wholeRatio = wholeRatio || (answer.find('/') == std::string::npos && answer.size() == 1);
  }
  EXPECT_TRUE(wholeRatio);
  for (const auto& [question, answer] : problemsOf(g5DecimalDiv)) {
    // A stronger demand than reachability: no quotient drawn from this generator may be whole, so
    // the answer must contain a point.
    EXPECT_NE(answer.find('.'), std::string::npos) << question << " has a whole quotient";
  }
  for (const auto& [question, answer] : problemsOf(g6FractionMul)) {
    // The products must stay below 1, for which comparing numerator and denominator suffices
    // because the denominator is positive.
    EXPECT_TRUE(parseNumber(answer)->num < parseNumber(answer)->den) << question;
  }
}

// What a pupil may type, graded as a fill-in item by the real grader.
TEST(UpperPrimaryTest, FillInAcceptsTheFormsATeacherAccepts) {
  struct Case {
    RawProblem problem;
    std::vector<std::string> right;
    std::vector<std::string> wrong;
  };
  // Wrong entries sit close to right ones to mark the limits. An exact decimal passes, as 1.3 for
  // 13/10, but a rounded one does not, as 0.43 for 3/7. Unreduced fractions such as 26/20 fail
  // although their value is right, and a unit may be left out but not be a different one.
  const std::vector<Case> cases = {
      {equationProblem("x + 13 = 40", 27), {"x = 27", "x=27", "27"}, {"x = 28", "28", "x"}},
      {RawProblem{"8767 ÷ 27", "324 余 19"}, {"324余19", "324……19"}, {"324", "19"}},
      {fractionValueProblem("计算：1/2 + 4/5", 13, 10), {"13/10", "1.3"}, {"26/20", "1", "13"}},
      {fractionValueProblem("计算：1/4 ÷ 2/3", 3, 8), {"0.375"}, {"0.38", "6/16"}},
      {fractionValueProblem("计算：6/7 × 1/2", 3, 7), {"3/7"}, {"0.43", "6/14"}},
      {fractionValueProblem("计算：2/4 ÷ 1/2", 1, 1), {"1"}, {"1/1"}},
      {fractionValueProblem("63 : 36 的比值", 7, 4), {"7/4", "1.75"}, {"7 : 4", "7:4"}},
      {ratioProblem("化简比：9 : 33", 3, 11),
       {"3 : 11", "3:11", "3∶11", "3：11"},
       {"9 : 33", "3/11"}},
      {angleProblem("三角形中两个内角分别是 77° 和 73°，第三个内角", 30),
       {"30°", "30度", "30"},
       {"31°", "150°"}},
      {RawProblem{"一个圆柱底面半径 3 cm、高 2 cm，体积（π 取 3.14）", "56.52 cm³"},
       {"56.52 立方厘米", "56.52cm³", "56.52"},
       {"56.52 cm²", "56.5"}},
      {RawProblem{"6/18 化成最简分数", "1/3"}, {"1/3"}, {"2/6", "6/18", "0.33"}},
      {RawProblem{"0.59 化成百分数", "59%"}, {"59%", "59"}, {"0.59"}},
  };
  for (const auto& c : cases) {
    // Turns the raw problem into a fill-in item through the engine's own functions, so the
    // accepted forms reach checkAnswer along with the answer.
    QuizItem item = blankItem(fromRawProblem(c.problem));
    for (const auto& typed : c.right) {
      EXPECT_TRUE(checkAnswer(item, typed)) << c.problem.question << " ← " << typed;
    }
    for (const auto& typed : c.wrong) {
      EXPECT_FALSE(checkAnswer(item, typed)) << c.problem.question << " ← " << typed;
    }
  }
}

// Over every draw, each accepted form has the value of the key and grades right.
TEST(UpperPrimaryTest, AcceptedFormsKeepTheValue) {
  for (Generator gen : {g4TriangleAngle, g5Equation, g5Equation2, g6FractionMul, g6FractionDiv,
                        g6FractionAddSub, g6SimplifyRatio, g6RatioCalc}) {
    for (const auto& problem : draws(gen)) {
      SCOPED_TRACE(problem.question + " → " + problem.answer);
      QuizItem item = blankItem(fromRawProblem(problem));
      for (const auto& form : problem.accepted) {
        // The list holds alternatives only; repeating the main answer in it counts as an error.
        EXPECT_NE(form, problem.answer);
        EXPECT_TRUE(checkAnswer(item, form)) << form;
        auto value = parseNumber(form);
        // Forms that are not plain numbers, such as "3:11", have no value to compare, so the
        // grading check above is their whole test.
        if (!value) continue;
        // An equation's answer is "x = 27"; dropping its first four characters leaves the number
        // to compare.
        std::string key =
            problem.answer.starts_with("x = ") ? problem.answer.substr(4) : problem.answer;
        ASSERT_TRUE(parseNumber(key).has_value()) << form;
        EXPECT_EQ(*value, *parseNumber(key)) << form;
      }
    }
  }
}

// No draw of any grade 4 to 6 type shows a zero operand, a divisor or
// denominator of 0, a coefficient written "1x" or a negative answer.
TEST(UpperPrimaryTest, NoDegenerateDrawReachesAPupil) {
  // The zero must stand alone between spaces, brackets or the ends of the text, with an optional
  // percent sign, so "10" and "0.5" do not match.
  static const std::regex ZERO_OPERAND(R"((^|[ (])0%?($|[ )]))");
  // The lookahead lets "÷ 0.5" through, since that zero only begins a decimal.
  static const std::regex ZERO_DIVISOR(R"((÷ |/)0(?![.\d]))");
  // The character before the 1 must not be a digit or a point, so "11x" and "2.1x" are allowed.
  static const std::regex UNIT_COEFFICIENT(R"((^|[^\d.])1x)");
  int types = 0;
  for (const auto& grade : mathProblems().grades) {
    if (grade.value != "g4" && grade.value != "g5" && grade.value != "g6") continue;
    for (const auto& type : grade.types) {
      ++types;
      for (const auto& problem : draws(type.gen)) {
        SCOPED_TRACE(type.key + ": " + problem.question + " → " + problem.answer);
        EXPECT_FALSE(std::regex_search(problem.question, ZERO_OPERAND));
        EXPECT_FALSE(std::regex_search(problem.question, ZERO_DIVISOR));
        EXPECT_FALSE(std::regex_search(problem.question, UNIT_COEFFICIENT));
        EXPECT_FALSE(problem.answer.starts_with("-"));
      }
    }
  }
  // Guards the loop itself: if the grade values changed, it would check nothing and pass. The
  // number equals the generators tested above, 10 calculations, 1 division, 14 worded types and 2
  // equation types, so a new type calls for its own check as well as a new count.
  EXPECT_EQ(types, 27);
}

}  // namespace
}  // namespace quillo::math
