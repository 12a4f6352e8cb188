/*
 * Checks the politics question bank from its catalogue of grades and editions, through the rows of
 * six fact tables, to the problems drawn, the grading of typed answers and the wrong answers
 * offered. The tests read the same engine through politicsProblems() and keep no state between
 * them. Two tests pair a table with a grade by position alone, BASICS7 with the first grade up to
 * PHILO12 with the sixth, so tables and grades must stay in the same order. Draws made here use
 * fixed seeds, so a failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/forms.h"
#include "generators/politics/politics_problems.h"
#include "generators/politics/politics_tables.h"
#include "tests/unit/humanities/fact_checks.h"

namespace quillo::politics {
namespace {

using humanities_test::expectEveryTypeStatesItsKind;
using humanities_test::expectFactRows;
using humanities_test::expectGeneratedSlips;
using humanities_test::expectRowKinds;
using humanities_test::expectRowSlips;
using humanities_test::expectTypedCases;
using humanities_test::TypedCase;

// Grades are compared by index, so their order counts as well as their content. Tests further down
// read types[0] of a grade as its whole offer, which holds only while each grade has exactly one
// type.
TEST(PoliticsEngineTest, OneTypePerGradeWithItsTier) {
  const std::vector<std::tuple<std::string, std::string, int>> expected = {
      {"g7", "basics", 1}, {"g8", "law", 2},       {"g9", "national", 2},
      {"g10", "econ", 2},  {"g11", "politics", 2}, {"g12", "philosophy", 3},
  };
  const auto& grades = politicsProblems().grades;
  // Must stop the test on a mismatch: the loop runs over grades and would read expected past its
  // end if a seventh grade appeared.
  ASSERT_EQ(grades.size(), expected.size());
  for (std::size_t g = 0; g < grades.size(); ++g) {
    const auto& [value, key, tier] = expected[g];
    EXPECT_EQ(grades[g].value, value);
    // Fatal for the same reason, since types[0] of an empty list is out of range.
    ASSERT_EQ(grades[g].types.size(), 1u) << value;
    EXPECT_EQ(grades[g].types[0].key, key);
    EXPECT_EQ(grades[g].types[0].difficulty, tier);
  }
}

TEST(PoliticsEngineTest, FurtherEditionsCoverTheSeniorGradesOnly) {
  // Grade values are gathered in catalogue order, and the vectors are compared whole, so a swapped
  // or doubled grade fails too. An edition that is absent reads as an empty vector through
  // operator[] and fails its comparison.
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
    // The count is pinned, so adding or removing a row means changing the number in the list above
    // as well.
    EXPECT_EQ(rows.size(), count) << name;
    expectFactRows(rows, name);
    // Choice items take their options from the answer pool, never from numbers.
    for (const auto& row : rows) EXPECT_FALSE(parseNumeric(row.answer)) << row.answer;
  }
}

// A row's own kind wins over its answer's shape: a classic book is never
// offered among law titles, and a row without a kind falls back to the shape.
TEST(PoliticsGeneratorTest, RowKindWinsOverAnswerShape) {
  // The first two answers both stand in 《》, so their shape cannot tell them apart; only the kind
  // set on the row can.
  const std::map<std::string, std::string> expected = {
      {"《论语》", "basics:classic"},
      {"《民法典》", "basics:title"},
      {"顾炎武", "basics:person"},
      {"诚信", "basics:concept"},
  };
  std::map<std::string, std::string> seen;
  Random random(9);
  // Draws many problems so that all four answers turn up. One that is never drawn stays out of the
  // map and fails the final comparison just as a wrong kind does.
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
  // Starts at 1 so that i - 1 is valid; 20 problems give 19 neighbouring pairs. The same question
  // may still return further apart.
  for (std::size_t i = 1; i < problems.size(); ++i) {
    if (problems[i].question == problems[i - 1].question) ++repeats;
  }
  EXPECT_EQ(repeats, 0);
}

TEST(PoliticsKindsTest, EveryTypeAndRowStatesWhatItsAnswerIs) {
  expectEveryTypeStatesItsKind(politicsProblems());
  const std::vector<std::pair<std::string, std::span<const FactRow>>> tables = {
      {"BASICS7", BASICS7()},       {"LAW8", LAW8()},
      {"NATIONAL9", NATIONAL9()},   {"ECON10", ECON10()},
      {"POLITICS11", POLITICS11()}, {"PHILO12", PHILO12()},
  };
  const auto& grades = politicsProblems().grades;
  // Runs over the six tables and indexes grades with the same g, so ECON10 at index 3 is checked
  // against the answer kind of g10.
  for (std::size_t g = 0; g < tables.size(); ++g) {
    expectRowKinds(tables[g].second, grades[g].types[0].answerKind, tables[g].first);
  }
}

// Each edition's wording of a term, and sets typed in any order or joining.
TEST(PoliticsKindsTest, AnswersAreGradedByWhatTheyAre) {
  const std::string advantage = "中国特色社会主义制度的最大优势";
  const std::string feature = "中国特色社会主义最本质的特征";
  const std::string guarantee = "人民当家作主和依法治国的根本保证";
  const std::string balance = "初次分配和再分配都要处理好的关系";
  const std::string tax = "税收的基本特征";
  // Each case gives type key, question, typed text and whether it is right. Both 公平和效率 and 公平与效率
  // pass for the balance question, while 效率 alone, half of the pair, does not.
  const TypedCase cases[] = {
      {"econ", advantage, "中国共产党的领导", true},
      {"econ", advantage, "党的领导", true},
      {"national", feature, "党的领导", true},
      {"national", feature, "中国共产党的领导", true},
      {"politics", guarantee, "中国共产党的领导", true},
      {"politics", guarantee, "人民当家作主", false},
      {"econ", balance, "公平和效率", true},
      {"econ", balance, "公平与效率", true},
      {"econ", balance, "效率", false},
      {"econ", tax, "固定性、强制性、无偿性", true},
      {"econ", tax, "强制性、无偿性", false},
      {"politics", "当今时代的主题", "发展与和平", true},
      {"philosophy", "哲学的基本问题", "思维和存在的关系", true},
      {"basics", "“学而不思则罔，思而不学则殆”出自", "论语", true},
      {"basics", "“学而不思则罔，思而不学则殆”出自", "孟子", false},
  };
  expectTypedCases(politicsProblems(), cases);
}

TEST(PoliticsSlipsTest, WrongAnswersAreSound) {
  expectGeneratedSlips(politicsProblems(), 0.85);
  const std::vector<std::pair<std::string, std::span<const FactRow>>> tables = {
      {"BASICS7", BASICS7()},       {"LAW8", LAW8()},
      {"NATIONAL9", NATIONAL9()},   {"ECON10", ECON10()},
      {"POLITICS11", POLITICS11()}, {"PHILO12", PHILO12()},
  };
  const auto& grades = politicsProblems().grades;
  // Rows are handed over straight from the tables, so this part does not depend on which rows a
  // seed happens to draw.
  for (std::size_t g = 0; g < tables.size(); ++g) {
    expectRowSlips(tables[g].second, grades[g].types[0].answerKind, tables[g].first);
  }
}

}  // namespace
}  // namespace quillo::politics
