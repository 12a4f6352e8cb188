// Invariants of the grade 1 to 3 generators over many seeded draws: every
// answer is recomputed from the numbers in its question.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generators/math/math_generators.h"
#include "generators/math/story_wordings.h"

namespace quillo::math {
namespace {

// Sample size per generator. The tests that expect rare cases to turn up, and the share of bare
// comparisons, depend on it being large.
constexpr int DRAWS = 2000;

// "a op b op c" with single spaces between numbers and operators.
struct Expression {
  // operators[i] stands between operands[i] and operands[i + 1], so there is always one operand
  // more than there are operators.
  std::vector<long long> operands;
  std::vector<std::string> operators;
};

std::vector<std::string> splitOnSpaces(const std::string& text) {
  // Starts with one empty token, so a leading, trailing or doubled space leaves an empty token
  // behind. parseNumber and the operator set both refuse it, which is how the single-space rule is
  // enforced.
  std::vector<std::string> tokens(1);
  for (char c : text) {
    if (c == ' ') {
      tokens.emplace_back();
    } else {
      tokens.back() += c;
    }
  }
  return tokens;
}

std::optional<long long> parseNumber(const std::string& token) {
  // Twelve digits at most keeps std::stoll within range, so a malformed token gives nullopt and
  // not an exception.
  if (token.empty() || token.size() > 12) return std::nullopt;
  // "0" is accepted but "07" is not, as a question should not show leading zeros.
  if (token.size() > 1 && token[0] == '0') return std::nullopt;
  for (char c : token) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return std::stoll(token);
}

std::optional<Expression> parseExpression(const std::string& text) {
  static const std::set<std::string> OPERATORS = {"+", "-", "×", "÷"};
  auto tokens = splitOnSpaces(text);
  // n operands and n - 1 operators make an odd number of tokens; an even count means one of them
  // is missing.
  if (tokens.size() % 2 == 0) return std::nullopt;
  Expression expression;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // Even positions must hold numbers and odd positions operators: "7 + 8 - 3" gives operands 7,
    // 8, 3 and operators +, -.
    if (i % 2 == 0) {
      auto number = parseNumber(tokens[i]);
      if (!number) return std::nullopt;
      expression.operands.push_back(*number);
    } else {
      if (!OPERATORS.count(tokens[i])) return std::nullopt;
      expression.operators.push_back(tokens[i]);
    }
  }
  return expression;
}

// × and ÷ before + and -, left to right; a division must come out exact.
long long evaluate(const Expression& expression) {
  // First pass: × and ÷ are folded into the last term, while + and - open a new one. For "3 × 4 +
  // 5" terms goes {3}, {12}, {12, 5} and joins holds one "+", so the second pass gives 17.
  std::vector<long long> terms = {expression.operands[0]};
  std::vector<std::string> joins;
  for (std::size_t i = 0; i < expression.operators.size(); ++i) {
    const std::string& op = expression.operators[i];
    long long next = expression.operands[i + 1];
    if (op == "×") {
      terms.back() *= next;
    } else if (op == "÷") {
      // Reports a failure but carries on, so the truncated quotient below is still used for the
      // rest of the checks.
      EXPECT_EQ(terms.back() % next, 0) << "inexact division";
      terms.back() /= next;
    } else {
      joins.push_back(op);
      terms.push_back(next);
    }
  }
  long long value = terms[0];
  for (std::size_t i = 0; i < joins.size(); ++i)
    value += joins[i] == "+" ? terms[i + 1] : -terms[i + 1];
  return value;
}

// The group must have matched: an unmatched one is an empty string, on which std::stoll throws.
long long number(const std::ssub_match& match) {
  return std::stoll(match.str());
}

// Draws DRAWS problems from one seeded source.
std::vector<RawProblem> draw(Generator gen, std::uint64_t seed = 20240901) {
  // Each call starts a new source from its seed, so the draws of one generator do not depend on
  // which tests or generators ran before it.
  Random random(seed);
  std::vector<RawProblem> problems;
  for (int i = 0; i < DRAWS; ++i) problems.push_back(gen(random));
  return problems;
}

// One row of the table below. key serves as a label in failure messages, and check adds the limits
// of that type to those shared by all rows.
struct ExpressionType {
  const char* key;
  Generator gen;
  // Range checks on the parsed question and its value.
  std::function<void(const Expression&, long long)> check;
};

TEST(PrimaryGeneratorsTest, BareExpressionsAnswerTheirValue) {
  using E = const Expression&;
  // The checks hold what is particular to a type. The loop after the table recomputes the answer
  // and requires a value of at least 0 and operands of at least 1, so a lower limit missing from a
  // row may be covered there.
  const std::vector<ExpressionType> types = {
      {"addSub10", g1AddSub10,
       [](E e, long long value) {
         // ASSERT leaves just this lambda, not the test. It has to come first because the lines
         // below index the operands.
         ASSERT_EQ(e.operands.size(), 2u);
         EXPECT_LE(e.operands[0], 10);
         EXPECT_GE(e.operands[1], 1);
         EXPECT_LE(value, 10);
       }},
      {"carryAdd", g1CarryAdd,
       [](E e, long long value) {
         ASSERT_EQ(e.operators, std::vector<std::string>{"+"});
         EXPECT_LE(e.operands[0], 9);
         EXPECT_LE(e.operands[1], 9);
         // Two one-digit numbers with a sum of at least 11 always carry. A sum of 10 is left out
         // here and belongs to addSub10.
         EXPECT_GE(value, 11);
       }},
      {"borrowSub", g1BorrowSub,
       [](E e, long long value) {
         ASSERT_EQ(e.operators, std::vector<std::string>{"-"});
         EXPECT_GE(e.operands[0], 11);
         // 18 is the upper limit because no one-digit number is larger than the 9 in 19, so 19 can
         // never need a borrow.
         EXPECT_LE(e.operands[0], 18);
         EXPECT_LE(e.operands[1], 9);
         EXPECT_GT(e.operands[1], e.operands[0] % 10) << "no borrow";
         EXPECT_GE(value, 2);
         // Follows from the borrow: taking away more than the ones digit leaves less than 10. The
         // extremes are 11 - 9 = 2 and 18 - 9 = 9.
         EXPECT_LE(value, 9);
       }},
      {"noCarry20", g1NoCarry20,
       [](E e, long long value) {
         ASSERT_EQ(e.operands.size(), 2u);
         long long a = e.operands[0], b = e.operands[1];
         if (e.operators[0] == "+") {
           EXPECT_GE(a, 10);
           // The ones digits must add up to 9 at most: 13 + 5 gives 8 and passes, 13 + 7 gives 10
           // and fails.
           EXPECT_LE(a % 10 + b, 9) << "carry";
           EXPECT_LE(value, 19);
         } else {
           EXPECT_GE(a, 11);
           // 17 - 5 and 17 - 10 pass. 17 - 8 needs a borrow, and 17 - 12 takes away a two-digit
           // number other than 10, so both fail.
           EXPECT_TRUE(b == 10 || b <= a % 10) << "borrow";
         }
       }},
      {"chain", g1Chain,
       [](E e, long long value) {
         ASSERT_EQ(e.operands.size(), 3u);
         EXPECT_LE(value, 20);
       }},
      {"addSub100", g2AddSub100,
       [](E e, long long value) {
         ASSERT_EQ(e.operands.size(), 2u);
         EXPECT_LE(value, 100);
       }},
      {"chain100", g2Chain100,
       [](E e, long long value) {
         ASSERT_EQ(e.operands.size(), 3u);
         EXPECT_LE(value, 100);
       }},
      {"tableMul", g2TableMul,
       [](E e, long long) {
         ASSERT_EQ(e.operators, std::vector<std::string>{"×"});
         EXPECT_LE(e.operands[0], 9);
         EXPECT_LE(e.operands[1], 9);
       }},
      {"tableDiv", g2TableDiv,
       [](E e, long long value) {
         ASSERT_EQ(e.operators, std::vector<std::string>{"÷"});
         EXPECT_LE(e.operands[1], 9);
         EXPECT_GE(value, 2);
         // With divisor and quotient both at most 9, the dividend stays within the multiplication
         // table, at most 81.
         EXPECT_LE(value, 9);
       }},
      {"mulAddSub", g2MulAddSub,
       [](E e, long long value) {
         ASSERT_EQ(e.operators.size(), 2u);
         // The multiplication comes first; the second operator is left open. A result of 0 is
         // ruled out by the next check.
         EXPECT_EQ(e.operators[0], "×");
         EXPECT_GE(value, 1);
       }},
      {"addSub", g3AddSub,
       [](E e, long long) {
         ASSERT_EQ(e.operands.size(), 2u);
         EXPECT_LE(e.operands[0], 9999);
       }},
      {"mul1Digit", g3Mul1Digit,
       [](E e, long long) {
         ASSERT_EQ(e.operators, std::vector<std::string>{"×"});
         EXPECT_GE(e.operands[0], 10);
         // The first factor has two to four digits, the second just one.
         EXPECT_LE(e.operands[0], 2999);
         EXPECT_LE(e.operands[1], 9);
       }},
      {"mul2by2", g3Mul2by2,
       [](E e, long long) {
         ASSERT_EQ(e.operators, std::vector<std::string>{"×"});
         for (long long operand : e.operands) {
           // Starting at 11 rules out multiplying by 10.
           EXPECT_GE(operand, 11);
           EXPECT_LE(operand, 99);
         }
       }},
      {"div1Digit", g3Div1Digit,
       [](E e, long long value) {
         ASSERT_EQ(e.operators, std::vector<std::string>{"÷"});
         EXPECT_LE(e.operands[1], 9);
         // The quotient always has two digits, so with a divisor of at most 9 the dividend is at
         // most 891.
         EXPECT_GE(value, 11);
         EXPECT_LE(value, 99);
       }},
  };
  for (const auto& type : types) {
    for (const auto& problem : draw(type.gen)) {
      // Adds the type and question to every failure below, including those raised inside evaluate
      // and the check lambdas, which would not name the question themselves.
      SCOPED_TRACE(std::string(type.key) + ": " + problem.question);
      auto expression = parseExpression(problem.question);
      // Must stop here on a parse failure, because the optional is dereferenced on the next line.
      ASSERT_TRUE(expression.has_value()) << "not a bare expression";
      long long value = evaluate(*expression);
      EXPECT_EQ(problem.answer, std::to_string(value));
      EXPECT_GE(value, 0);
      for (long long operand : expression->operands) EXPECT_GE(operand, 1);
      type.check(*expression, value);
    }
  }
}

// The range checks above would still pass if a generator shrank its range. This test closes that
// gap by requiring extreme questions and answers to turn up among the seeded draws.
TEST(PrimaryGeneratorsTest, BoundaryCasesAreReachable) {
  auto questionsOf = [](Generator gen) {
    std::set<std::string> questions;
    for (const auto& problem : draw(gen)) questions.insert(problem.question);
    return questions;
  };
  auto answersOf = [](Generator gen) {
    std::set<std::string> answers;
    for (const auto& problem : draw(gen)) answers.insert(problem.answer);
    return answers;
  };
  EXPECT_TRUE(questionsOf(g1AddSub10).count("10 - 10"));
  EXPECT_TRUE(questionsOf(g1CarryAdd).count("9 + 9"));
  EXPECT_TRUE(questionsOf(g1BorrowSub).count("18 - 9"));
  EXPECT_TRUE(answersOf(g1Chain).count("0"));
  EXPECT_TRUE(answersOf(g2AddSub100).count("0"));
  EXPECT_TRUE(answersOf(g2AddSub100).count("100"));
  EXPECT_TRUE(answersOf(g2Chain100).count("0"));
  bool minusTen = false;
  for (const auto& question : questionsOf(g1NoCarry20)) {
    // The first number can vary, so the ending is searched for and not one fixed question. The
    // space before the minus and the one after it make sure the second operand is exactly 10.
    minusTen = minusTen || question.ends_with(" - 10");
  }
  EXPECT_TRUE(minusTen);
  // A sum or difference equal to the whole is written "1", not as a fraction such as "5/5".
  EXPECT_TRUE(answersOf(g3SameDenFraction).count("1"));
}

TEST(PrimaryGeneratorsTest, DivisionWithRemainder) {
  // regex_match needs the whole string to fit, so extra words or units in the question would fail
  // the test.
  static const std::regex QUESTION(R"((\d+) ÷ (\d+))");
  static const std::regex ANSWER(R"((\d+) 余 (\d+))");
  for (const auto& problem : draw(g3DivRemainder)) {
    SCOPED_TRACE(problem.question + " → " + problem.answer);
    std::smatch question, answer;
    ASSERT_TRUE(std::regex_match(problem.question, question, QUESTION));
    ASSERT_TRUE(std::regex_match(problem.answer, answer, ANSWER));
    long long dividend = number(question[1]), divisor = number(question[2]);
    long long quotient = number(answer[1]), remainder = number(answer[2]);
    EXPECT_EQ(quotient, dividend / divisor);
    EXPECT_EQ(remainder, dividend % divisor);
    // Exact divisions do not belong to this type: 17 ÷ 5 with answer "3 余 2" is valid, 15 ÷ 5 is
    // not.
    EXPECT_GT(remainder, 0);
    EXPECT_LT(remainder, divisor);
    EXPECT_GE(divisor, 2);
    EXPECT_LE(divisor, 9);
  }
}

TEST(PrimaryGeneratorsTest, ComparisonsAnswerTheTrueRelation) {
  static const std::regex NUMBERS(R"((\d+) ○ (\d+))");
  static const std::regex SUM(R"((\d+) \+ (\d+) ○ (\d+))");
  // Counted apart, so that each of the two question shapes has to produce all three relations by
  // itself.
  std::map<std::string, int> numberRelations, sumRelations;
  for (const auto& problem : draw(g1Compare)) {
    SCOPED_TRACE(problem.question);
    std::smatch match;
    long long left = 0, right = 0;
    if (std::regex_match(problem.question, match, NUMBERS)) {
      left = number(match[1]);
      right = number(match[2]);
      ++numberRelations[problem.answer];
      EXPECT_LE(std::max(left, right), 20);
    } else {
      ASSERT_TRUE(std::regex_match(problem.question, match, SUM));
      // The left side is a sum here: "3 + 4 ○ 9" compares 7 with 9 and expects "<".
      left = number(match[1]) + number(match[2]);
      right = number(match[3]);
      ++sumRelations[problem.answer];
      EXPECT_GE(right, 1);
    }
    EXPECT_EQ(problem.answer, left > right ? ">" : left < right ? "<" : "=");
  }
  // These size checks must stay ahead of the lookups below, since operator[] inserts a missing key
  // and would bring the size to 3 whatever was drawn.
  EXPECT_EQ(numberRelations.size(), 3u);
  EXPECT_EQ(sumRelations.size(), 3u);
  // Bare numbers come about one time in three.
  int bare = numberRelations[">"] + numberRelations["<"] + numberRelations["="];
  // With 2000 draws a third is about 667; the limits are 500 and 833, wide enough for random
  // variation.
  EXPECT_GT(bare, DRAWS / 4);
  EXPECT_LT(bare, DRAWS * 5 / 12);
}

TEST(PrimaryGeneratorsTest, TimesQuestions) {
  // Two shapes: "3 的 4 倍" asks for the product 12, and "12 是 3 的几倍" asks for the quotient 4.
  static const std::regex PRODUCT(R"((\d+) 的 (\d+) 倍)");
  static const std::regex QUOTIENT(R"((\d+) 是 (\d+) 的几倍)");
  for (const auto& problem : draw(g2Times)) {
    SCOPED_TRACE(problem.question);
    std::smatch match;
    if (std::regex_match(problem.question, match, PRODUCT)) {
      EXPECT_EQ(problem.answer, std::to_string(number(match[1]) * number(match[2])));
    } else {
      ASSERT_TRUE(std::regex_match(problem.question, match, QUOTIENT));
      long long whole = number(match[1]), part = number(match[2]);
      // The larger number has to be a multiple of the smaller, or the integer quotient below would
      // hide a remainder.
      EXPECT_EQ(whole % part, 0);
      EXPECT_EQ(problem.answer, std::to_string(whole / part));
    }
  }
}

TEST(PrimaryGeneratorsTest, UnitConversions) {
  // How many of the second unit make one of the first.
  const std::map<std::pair<std::string, std::string>, long long> factors = {
      {{"米", "厘米"}, 100},  {{"时", "分"}, 60}, {{"千米", "米"}, 1000},
      {{"千克", "克"}, 1000}, {{"年", "月"}, 12}, {{"元", "角"}, 10},
  };
  static const std::regex QUESTION(R"((\d+) (\S+) 化成 (\S+))");
  static const std::regex ANSWER(R"((\d+) (\S+))");
  for (Generator gen : {g2Unit, g3Unit3}) {
    std::set<std::string> conversions;
    for (const auto& problem : draw(gen)) {
      SCOPED_TRACE(problem.question + " → " + problem.answer);
      std::smatch question, answer;
      ASSERT_TRUE(std::regex_match(problem.question, question, QUESTION));
      ASSERT_TRUE(std::regex_match(problem.answer, answer, ANSWER));
      std::string from = question[2], to = question[3];
      // A count of months takes its measure word: "36 个月".
      EXPECT_EQ(answer[2].str(), to == "月" ? "个月" : to);
      long long given = number(question[1]), result = number(answer[1]);
      // The table lists larger unit first. If the pair is found in question order, the conversion
      // goes to the smaller unit and multiplies: 3 米 is 300 厘米.
      if (factors.count({from, to})) {
        EXPECT_EQ(result, given * factors.at({from, to}));
      } else {
        ASSERT_TRUE(factors.count({to, from})) << "unknown conversion";
        // Going to the larger unit is checked by multiplying back, which also proves that the
        // division left no remainder: 300 厘米 gives 3 米, and 3 × 100 = 300.
        EXPECT_EQ(result * factors.at({to, from}), given);
      }
      conversions.insert(from + to);
    }
    // Each direction counts separately, so 米 to 厘米 and 厘米 to 米 are two of the four. A new
    // conversion in a generator needs this number changed, and its factor added above.
    EXPECT_EQ(conversions.size(), 4u);
  }
}

TEST(PrimaryGeneratorsTest, SameDenominatorFractionsInLowestTerms) {
  static const std::regex QUESTION(R"(计算：(\d+)/(\d+) ([+-]) (\d+)/(\d+)（用分数表示）)");
  // The denominator group is optional, as a whole result is written without one; matched tells the
  // two forms apart.
  static const std::regex FRACTION(R"((\d+)(?:/(\d+))?)");
  for (const auto& problem : draw(g3SameDenFraction)) {
    SCOPED_TRACE(problem.question + " → " + problem.answer);
    std::smatch question, answer;
    ASSERT_TRUE(std::regex_match(problem.question, question, QUESTION));
    long long m = number(question[1]), d = number(question[2]), n = number(question[4]);
    ASSERT_EQ(number(question[5]), d);
    EXPECT_LE(m, d);
    long long top = question[3] == "+" ? m + n : m - n;
    EXPECT_GT(top, 0);
    // Results stay between 0 and 1: above zero, and at most one whole.
    EXPECT_LE(top, d);

    ASSERT_TRUE(std::regex_match(problem.answer, answer, FRACTION));
    long long numerator = number(answer[1]);
    long long denominator = answer[2].matched ? number(answer[2]) : 1;
    // Compares by cross-multiplying, which avoids division. For 3/5 + 2/5, top is 5 and the answer
    // "1" reads as 1/1, so 1 × 5 equals 5 × 1.
    EXPECT_EQ(numerator * d, top * denominator) << "wrong value";
    // Grade 3 keeps the denominator (约分 comes in grade 5); a whole one is 1,
    // and the reduced form is accepted as well.
    EXPECT_TRUE(denominator == d || (numerator == 1 && !answer[2].matched)) << "reduced";
    // For 1/8 + 3/8 the answer is "4/8", whose gcd is 4, so one alternative answer must be listed.
    // For 1/5 + 2/5 the gcd is 1 and nothing is required.
    if (std::gcd(numerator, denominator) != 1) {
      EXPECT_EQ(problem.accepted.size(), 1u) << "reduced form not accepted";
    }
    if (answer[2].matched) {
      EXPECT_GT(denominator, 1) << "denominator 1 written out";
    }
  }
}

TEST(PrimaryGeneratorsTest, PerimeterAndArea) {
  static const std::regex SQUARE(R"(正方形边长 (\d+) (厘米|米)，(周长|面积))");
  static const std::regex RECTANGLE(R"(长方形长 (\d+) (厘米|米)、宽 (\d+) (厘米|米)，(周长|面积))");
  for (const auto& problem : draw(g3PerimeterArea)) {
    SCOPED_TRACE(problem.question + " → " + problem.answer);
    std::smatch match;
    long long length = 0, width = 0;
    std::string unit, asked;
    if (std::regex_match(problem.question, match, SQUARE)) {
      // A square is treated as a rectangle with equal sides, so both shapes share the formulas
      // below.
      length = width = number(match[1]);
      unit = match[2];
      asked = match[3];
    } else {
      ASSERT_TRUE(std::regex_match(problem.question, match, RECTANGLE));
      length = number(match[1]);
      width = number(match[3]);
      unit = match[2];
      EXPECT_EQ(match[4].str(), unit);
      // Equal sides would be a square, which has its own wording.
      EXPECT_LT(width, length);
      asked = match[5];
    }
    if (asked == "周长") {
      EXPECT_EQ(problem.answer, std::to_string(2 * (length + width)) + " " + unit);
    } else {
      // Area takes the squared unit: 5 by 3 厘米 gives "15 平方厘米", while its perimeter is "16 厘米".
      EXPECT_EQ(problem.answer, std::to_string(length * width) + " 平方" + unit);
    }
  }
}

// The numbers a question inserts into a wording, or nothing when it is not
// that wording.
std::optional<std::vector<long long>> matchWording(const std::string& wording,
                                                   const std::string& text) {
  // Walks wording and text side by side, byte by byte. A marker consumes a run of digits, and
  // everything else must be identical. "有 {} 个，又来 {} 个？" against "有 12 个，又来 3 个？" gives {12, 3}.
  std::vector<long long> values;
  std::size_t w = 0, t = 0;
  while (w < wording.size()) {
    if (wording.compare(w, 2, "{}") == 0) {
      std::size_t end = t;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      // A marker has to stand for at least one digit.
      if (end == t) return std::nullopt;
      values.push_back(std::stoll(text.substr(t, end - t)));
      t = end;
      w += 2;
    } else {
      if (t >= text.size() || text[t] != wording[w]) return std::nullopt;
      ++w;
      ++t;
    }
  }
  // Text left over after the wording has ended means that the question merely begins like it.
  if (t != text.size()) return std::nullopt;
  return values;
}

using Values = const std::vector<long long>&;

// A group of wordings that share one calculation. The pointer refers to the list the wording
// function returns by reference, so nothing is copied.
struct StoryKind {
  const std::vector<Story>* wordings;
  // The answer recomputed from the inserted values, with range checks.
  std::function<long long(Values)> solve;
};

// Finds the wording behind each drawn question, reads the numbers back out of it and lets solve
// recompute the answer. It then requires every wording of every kind to have been used at least
// once.
void checkStories(Generator gen, const std::vector<StoryKind>& kinds) {
  std::map<std::string, int> uses;
  for (const auto& problem : draw(gen)) {
    SCOPED_TRACE(problem.question);
    int matches = 0;
    for (const auto& kind : kinds) {
      for (const auto& story : *kind.wordings) {
        auto values = matchWording(story.wording, problem.question);
        if (!values) continue;
        ++matches;
        ++uses[story.wording];
        long long answer = kind.solve(*values);
        EXPECT_EQ(problem.answer, std::to_string(answer) + " " + story.unit);
        EXPECT_GE(answer, 1);
      }
    }
    // No match means text that is in none of the lists; two matches would leave it unclear which
    // calculation applies.
    EXPECT_EQ(matches, 1);
  }
  for (const auto& kind : kinds) {
    for (const auto& story : *kind.wordings)
      EXPECT_GT(uses[story.wording], 0) << "never used: " << story.wording;
  }
}

// Both limits are inclusive. A failure is reported inside this helper, so the trace set by
// checkStories is what shows the question concerned.
void expectWithin(long long value, long long low, long long high) {
  EXPECT_GE(value, low);
  EXPECT_LE(value, high);
}

TEST(PrimaryGeneratorsTest, AdditionAndSubtractionStories) {
  checkStories(g1AddSubStory, {
                                  {&addStoryWordings(),
                                   [](Values v) {
                                     expectWithin(v[0], 3, 15);
                                     // Keeps the sum within 20 and the second number to one digit:
                                     // after 15 at most 5 may be added, after 3 up to 9. The LL
                                     // suffix gives std::min two arguments of the same type.
                                     expectWithin(v[1], 1, std::min(9LL, 20 - v[0]));
                                     return v[0] + v[1];
                                   }},
                                  {&subStoryWordings(),
                                   [](Values v) {
                                     expectWithin(v[0], 3, 15);
                                     // Leaves at least 2, so starting from 3 just 1 can be taken
                                     // away.
                                     expectWithin(v[1], 1, v[0] - 2);
                                     return v[0] - v[1];
                                   }},
                              });
}

TEST(PrimaryGeneratorsTest, MultiplicationAndDivisionStories) {
  checkStories(g2MulDivStory, {
                                  {&mulStoryWordings(),
                                   [](Values v) {
                                     expectWithin(v[0], 2, 9);
                                     expectWithin(v[1], 2, 9);
                                     return v[0] * v[1];
                                   }},
                                  {&divStoryWordings(),
                                   [](Values v) {
                                     expectWithin(v[1], 2, 9);
                                     EXPECT_EQ(v[0] % v[1], 0);
                                     // The quotient is limited like the divisor, which keeps the
                                     // division within the multiplication table.
                                     expectWithin(v[0] / v[1], 2, 9);
                                     return v[0] / v[1];
                                   }},
                                  {&mulAddStoryWordings(),
                                   [](Values v) {
                                     expectWithin(v[0], 2, 9);
                                     expectWithin(v[1], 2, 9);
                                     // The added number may be larger than a table factor, so
                                     // results run from 2 × 2 + 1 = 5 to 9 × 9 + 20 = 101.
                                     expectWithin(v[2], 1, 20);
                                     return v[0] * v[1] + v[2];
                                   }},
                              });
}

TEST(PrimaryGeneratorsTest, TwoStepStories) {
  checkStories(g3StepStory, {
                                {&changeStoryWordings(),
                                 [](Values v) {
                                   expectWithin(v[0], 2, 9);
                                   expectWithin(v[1], 2, 9);
                                   // The third number must exceed the product of the first two by
                                   // 1 to 10: with 4, 6 and 30 the product is 24 and the answer 6.
                                   expectWithin(v[2] - v[0] * v[1], 1, 10);
                                   return v[2] - v[0] * v[1];
                                 }},
                                {&rateStoryWordings(),
                                 [](Values v) {
                                   expectWithin(v[0], 2, 4);
                                   EXPECT_EQ(v[1] % v[0], 0);
                                   expectWithin(v[1] / v[0], 2, 5);
                                   expectWithin(v[2], 2, 6);
                                   // The division comes first and is exact by the check above: 3,
                                   // 12 and 5 give 12 / 3 = 4, then 4 × 5 = 20.
                                   return v[1] / v[0] * v[2];
                                 }},
                                {&setPriceStoryWordings(),
                                 [](Values v) {
                                   expectWithin(v[0], 3, 12);
                                   expectWithin(v[1], 1, 8);
                                   expectWithin(v[2], 2, 5);
                                   // The first two numbers are added before multiplying, so the
                                   // answer lies between (3 + 1) × 2 = 8 and (12 + 8) × 5 = 100.
                                   return (v[0] + v[1]) * v[2];
                                 }},
                            });
}

TEST(PrimaryGeneratorsTest, WordingsAreWellFormedSentences) {
  // size is the expected number of wordings and values the number of markers in each. Adding a
  // wording to a list means updating its row.
  struct List {
    const std::vector<Story>& wordings;
    std::size_t size;
    std::size_t values;
  };
  const std::vector<List> lists = {
      {addStoryWordings(), 6, 2},  {subStoryWordings(), 5, 2},      {mulStoryWordings(), 5, 2},
      {divStoryWordings(), 4, 2},  {mulAddStoryWordings(), 4, 3},   {changeStoryWordings(), 4, 3},
      {rateStoryWordings(), 4, 3}, {setPriceStoryWordings(), 4, 3},
  };
  // Shared by all lists, so a wording may not appear twice even under different kinds;
  // checkStories relies on that to find a single match.
  std::set<std::string> seen;
  for (const auto& list : lists) {
    EXPECT_EQ(list.wordings.size(), list.size);
    for (const auto& story : list.wordings) {
      const std::string& wording = story.wording;
      SCOPED_TRACE(wording);
      EXPECT_TRUE(seen.insert(wording).second) << "repeated";
      EXPECT_TRUE(wording.ends_with("？"));
      // The first question mark must also be the last character. It takes several bytes in UTF-8,
      // so its byte length is subtracted and not 1.
      EXPECT_EQ(wording.find("？"), wording.size() - std::string("？").size()) << "one sentence";
      std::size_t markers = 0;
      for (std::size_t at = wording.find("{}"); at != std::string::npos;
           at = wording.find("{}", at + 2)) {
        ++markers;
      }
      // The story tests index the extracted values by position, so a wording with too few markers
      // would make them read past the end.
      EXPECT_EQ(markers, list.values);
      for (std::size_t i = 0; i < wording.size(); ++i) {
        char c = wording[i];
        // Skips markers and the bytes of multi-byte characters; without the cast, a signed char
        // would never reach 0x80.
        if (c == '{' || c == '}' || static_cast<unsigned char>(c) >= 0x80) continue;
        // A space is the one other ASCII character allowed. This also keeps digits out of the
        // wordings, so matchWording cannot take a fixed digit for part of an inserted value.
        ASSERT_EQ(c, ' ') << "ASCII punctuation or letters";
        // Spaces only set off an inserted value.
        bool byValue = (i >= 2 && wording.compare(i - 2, 2, "{}") == 0) ||
                       wording.compare(i + 1, 2, "{}") == 0;
        EXPECT_TRUE(byValue) << "stray space at " << i;
      }
    }
  }
  // fillWording puts the values into the markers from left to right, the reverse of what
  // matchWording does.
  EXPECT_EQ(fillWording("有 {} 个，又来 {} 个？", {12, 3}), "有 12 个，又来 3 个？");
}

}  // namespace
}  // namespace quillo::math
