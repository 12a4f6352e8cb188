// The wrong answers a maths problem offers are mistakes pupils make with its
// own numbers: never right, never a run of neighbours round the answer, in the
// answer's unit and form.
#include "generators/math/slips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/forms.h"
#include "engine/grading.h"
#include "generators/math/math_problems.h"

namespace quillo::math {
namespace {

constexpr int SEEDS = 150;

// The problem as a fill-in item, graded by its own kind.
bool gradedRight(const RawProblem& problem, const std::string& typed) {
  QuizItem item = fromRawProblem(problem);
  item.type = "blank";
  return gradeAnswer(item, typed).correct;
}

// A plain integer, decimal or fraction ("-12", "0.75", "3/4"); nothing else.
std::optional<double> plainValue(const std::string& text) {
  std::size_t used = 0;
  try {
    double value = std::stod(text, &used);
    if (used == text.size()) return value;
    if (text[used] == '/' && used + 1 < text.size()) {
      std::size_t rest = 0;
      double denominator = std::stod(text.substr(used + 1), &rest);
      if (used + 1 + rest == text.size() && denominator != 0) return value / denominator;
    }
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// What follows the last digit of a numeric answer: the unit ("厘米",
// "平方米", "°", "%"), or the close of a bracket.
std::string tail(std::string text) {
  // An exponent is part of the number: "3.4 × 10⁶" has no unit.
  for (const char* superscript : {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹", "⁻"}) {
    for (std::size_t at = text.find(superscript); at != std::string::npos;
         at = text.find(superscript)) {
      text.replace(at, std::string(superscript).size(), "0");
    }
  }
  std::size_t last = text.find_last_of("0123456789");
  return last == std::string::npos ? "" : text.substr(last + 1);
}

// What comes before the first "=" of a solution ("x = "), or nothing.
std::string lead(const std::string& text) {
  std::size_t equals = text.find('=');
  return equals == std::string::npos ? "" : text.substr(0, equals + 1);
}

// Whether the options, read as plain numbers, are a run of equal steps such
// as 9740/9741/9742/9743 with the answer inside it, where a solver who only
// looks at the numbers picks it.
bool answerInsideEvenRun(const RawProblem& problem) {
  std::vector<double> values;
  for (const auto& text : problem.slips) {
    auto value = plainValue(text);
    if (!value) return false;
    values.push_back(*value);
  }
  auto answer = plainValue(problem.answer);
  if (!answer || values.size() < 2) return false;
  values.push_back(*answer);
  std::sort(values.begin(), values.end());
  if (*answer == values.front() || *answer == values.back()) return false;
  double step = values[1] - values[0];
  for (std::size_t i = 2; i < values.size(); ++i) {
    if (std::abs(values[i] - values[i - 1] - step) > 1e-9) return false;
  }
  return true;
}

// Types whose answers are chances, which every wrong answer must stay as.
const std::set<std::string> CHANCE_TYPES = {"probability", "indepProb"};

TEST(SlipsTest, EveryTypeOffersWrongAnswersOfItsOwnShape) {
  for (const auto& grade : mathProblems().grades) {
    for (const auto& type : grade.types) {
      int runs = 0;
      for (int seed = 1; seed <= SEEDS; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        SCOPED_TRACE(grade.value + " " + type.key + ": " + problem.question + " → " +
                     problem.answer);
        EXPECT_GE(problem.slips.size(), 2u);
        EXPECT_LE(problem.slips.size(), 3u);
        std::set<std::string> distinct(problem.slips.begin(), problem.slips.end());
        EXPECT_EQ(distinct.size(), problem.slips.size());
        for (const auto& slip : problem.slips) {
          EXPECT_FALSE(gradedRight(problem, slip)) << "slip graded right: " << slip;
          const std::string& kind = problem.answerKind;
          bool complex = (problem.answer + slip).find('i') != std::string::npos;
          if (kind.starts_with("quantity") || kind == "percent" ||
              (kind.starts_with("number") && !complex)) {
            EXPECT_EQ(tail(slip), tail(problem.answer)) << "slip " << slip;
          }
          if (kind == "solutions") {
            EXPECT_EQ(lead(slip), lead(problem.answer)) << "slip " << slip;
          }
          if (CHANCE_TYPES.contains(type.key)) {
            auto value = plainValue(slip);
            ASSERT_TRUE(value.has_value()) << slip;
            EXPECT_GE(*value, 0.0) << slip;
            EXPECT_LE(*value, 1.0) << slip;
          }
        }
        if (answerInsideEvenRun(problem)) ++runs;
      }
      // A run of equal steps happens by chance now and then, never as a rule.
      EXPECT_LT(runs, SEEDS / 10) << grade.value << " " << type.key;
    }
  }
}

// Each row: a problem as drawn, and the wrong answers a teacher expects for
// it; the first column is what a choice item offered before.
struct SlipCase {
  const char* seenBefore;
  RawProblem problem;
  std::vector<std::string> expected;
};

TEST(SlipsTest, ProblemsOfferTheMistakesATeacherNames) {
  const std::vector<SlipCase> cases = {
      {"573 × 17: 9740 / 9741 / 9742 / 9743",
       withNumberSlips({"573 × 17", "9741"}, multiplicationSlips(573, 17)),
       // Partial products unshifted, carries dropped, the tens digit ignored.
       {"4584", "9321", "4011"}},
      {"38 + 45 among its neighbours",
       withNumberSlips({"38 + 45", "83"}, additionSlips(38, 45)),
       {"73", "7", "78"}},
      {"83 - 27 among its neighbours",
       withNumberSlips({"83 - 27", "56"}, subtractionSlips(83, 27)),
       {"64", "66", "110"}},
      {"3612 ÷ 6 among its neighbours",
       withNumberSlips({"3612 ÷ 6", "602"}, quotientSlips(602, 6)),
       {"62", "6020", "612"}},
      {"47 ÷ 5 with a remainder",
       withMathSlips({"47 ÷ 5", "9 余 2"}, remainderSlips(9, 2, 5)),
       {"8 余 7", "9 余 3", "10 余 2"}},
      {"a probability of 1.05 or 3/2",
       withMathSlips({"摸出红球的概率", "2/5"}, probabilitySlips(2, 5)),
       {"3/5", "2/3", "1/3"}},
      {"a probability of 1 or more",
       withMathSlips({"掷出 6 点的概率", "1/6"}, probabilitySlips(1, 6)),
       {"5/6", "1/5", "1/7"}},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(row.problem.slips, row.expected) << row.seenBefore;
  }
}

// A candidate equal to the answer or to one of its accepted forms is no slip.
TEST(SlipsTest, NoCandidateRepeatsTheAnswer) {
  RawProblem problem{"x + 3 = 10", "x = 7", {"7"}};
  problem =
      withMathSlips(problem, {"x = 7", "7", "", "x = 13", "x = 13", "x = 10", "x = 3", "x = 4"});
  EXPECT_EQ(problem.slips, (std::vector<std::string>{"x = 13", "x = 10", "x = 3"}));
}

struct ColumnCase {
  const char* what;
  long long got;
  long long expected;
};

TEST(SlipsTest, ColumnArithmeticSlips) {
  const std::vector<ColumnCase> cases = {
      {"carries dropped", sumWithoutCarry(38, 45), 73},
      {"carries dropped into a new column", sumWithoutCarry(95, 17), 2},
      {"each column written whole", sumWrittenWhole(38, 45), 713},
      {"smaller digit from the larger", differenceSmallerFromLarger(83, 27), 64},
      {"borrowed ten kept in the next column", differenceBorrowKept(83, 27), 66},
      {"product with carries dropped", productWithoutCarry(27, 4), 88},
      {"partial products unshifted", productUnshifted(573, 17), 4584},
      {"inner zero dropped", withoutInnerZeros(602), 62},
      {"trailing zeros kept", withoutInnerZeros(3020), 320},
      {"no inner zero", withoutInnerZeros(45), 45},
  };
  for (const auto& row : cases) EXPECT_EQ(row.got, row.expected) << row.what;
}

}  // namespace
}  // namespace quillo::math
