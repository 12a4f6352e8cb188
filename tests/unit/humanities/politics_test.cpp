#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/forms.h"
#include "fact_checks.h"
#include "generators/politics/politics_problems.h"
#include "generators/politics/politics_tables.h"

namespace quillo::politics {
namespace {

using humanities_test::expectFactRows;

TEST(PoliticsEngineTest, OneTypePerGradeWithItsTier) {
  const std::vector<std::tuple<std::string, std::string, int>> expected = {
      {"g7", "basics", 1}, {"g8", "law", 2},       {"g9", "national", 2},
      {"g10", "econ", 2},  {"g11", "politics", 2}, {"g12", "philosophy", 3},
  };
  const auto& grades = politicsProblems().grades;
  ASSERT_EQ(grades.size(), expected.size());
  for (std::size_t g = 0; g < grades.size(); ++g) {
    const auto& [value, key, tier] = expected[g];
    EXPECT_EQ(grades[g].value, value);
    ASSERT_EQ(grades[g].types.size(), 1u) << value;
    EXPECT_EQ(grades[g].types[0].key, key);
    EXPECT_EQ(grades[g].types[0].difficulty, tier);
  }
}

TEST(PoliticsEngineTest, FurtherEditionsCoverTheSeniorGradesOnly) {
  std::map<std::string, std::vector<std::string>> covered;
  for (const auto& edition : politicsProblems().editions) {
    for (const auto& grade : edition.grades) covered[edition.value].push_back(grade.value);
  }
  EXPECT_EQ(politicsProblems().editions.front().value, "pep");
  EXPECT_EQ(covered["pep"], (std::vector<std::string>{"g7", "g8", "g9", "g10", "g11", "g12"}));
  EXPECT_EQ(covered["lr"], (std::vector<std::string>{"g10", "g11", "g12"}));
  EXPECT_EQ(covered["yj"], (std::vector<std::string>{"g10", "g11", "g12"}));
}

TEST(PoliticsTablesTest, FactTablesHaveTheirRowsInFormAndNoNumericAnswer) {
  const std::vector<std::tuple<std::string, std::span<const FactRow>, std::size_t>> tables = {
      {"BASICS7", BASICS7(), 33},       {"LAW8", LAW8(), 28},
      {"NATIONAL9", NATIONAL9(), 39},   {"ECON10", ECON10(), 49},
      {"POLITICS11", POLITICS11(), 52}, {"PHILO12", PHILO12(), 46},
  };
  for (const auto& [name, rows, count] : tables) {
    EXPECT_EQ(rows.size(), count) << name;
    expectFactRows(rows, name);
    // Choice items take their options from the answer pool, never from numbers.
    for (const auto& row : rows) EXPECT_FALSE(parseNumeric(row.answer)) << row.answer;
  }
}

// A row's own kind wins over its answer's shape: a classic book is never
// offered among law titles, and a row without a kind falls back to the shape.
TEST(PoliticsGeneratorTest, RowKindWinsOverAnswerShape) {
  const std::map<std::string, std::string> expected = {
      {"《论语》", "basics:classic"},
      {"《民法典》", "basics:title"},
      {"顾炎武", "basics:person"},
      {"诚信", "basics:concept"},
  };
  std::map<std::string, std::string> seen;
  Random random(9);
  for (const auto& problem :
       generateGradeProblems(politicsProblems(), "pep", "g7", {}, 400, random)) {
    if (expected.count(problem.answer) > 0) seen[problem.answer] = problem.kind;
  }
  EXPECT_EQ(seen, expected);
}

TEST(PoliticsGeneratorTest, NeighbouringProblemsRarelyRepeat) {
  Random random(5);
  auto problems = generateGradeProblems(politicsProblems(), "pep", "g11", {}, 20, random);
  ASSERT_EQ(problems.size(), 20u);
  int repeats = 0;
  for (std::size_t i = 1; i < problems.size(); ++i) {
    if (problems[i].question == problems[i - 1].question) ++repeats;
  }
  EXPECT_EQ(repeats, 0);
}

}  // namespace
}  // namespace quillo::politics
