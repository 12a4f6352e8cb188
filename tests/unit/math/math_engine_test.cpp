/*
 * Tests the maths engine through generateGradeProblems and the grade table of mathProblems. The
 * grade 1 tests sort each question back into its type with g1TypeOf, which reads nothing but the
 * question text, so they can tell whether the requested types were really drawn. Other tests cover
 * the difficulty tiers, a key shared by two grades, an unknown key and a count of zero.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "generators/math/math_problems.h"

namespace quillo::math {
namespace {

// Which grade-1 type wrote a question; every grade-1 type has its own shape.
std::string g1TypeOf(const std::string& question) {
  // The order of the tests matters: a comparison may also contain "+", so the circle is looked for
  // before any tokens are read.
  if (question.find("○") != std::string::npos) return "compare";
  // A byte of 0x80 or more starts a multi-byte UTF-8 character, so the question opens with a
  // Chinese word and not a digit. The cast is needed because plain char may be signed.
  if (static_cast<unsigned char>(question[0]) >= 0x80) return "addSubStory";
  std::istringstream tokens(question);
  long long a = 0, b = 0;
  std::string op, rest;
  tokens >> a >> op >> b;
  // A fourth token means a second operator, as in "7 + 8 - 3".
  if (tokens >> rest) return "chain";
  if (op == "+") {
    if (a >= 10) return "noCarry20";
    // A sum of exactly 10 still counts as addSub10: "9 + 1" lands there, "9 + 2" in carryAdd.
    return a + b <= 10 ? "addSub10" : "carryAdd";
  }
  if (a <= 10) return "addSub10";
  // "13 - 5" borrows since 5 > 3. "13 - 10" does not, though 10 > 3, which is why b must also be
  // below 10.
  return b < 10 && b > a % 10 ? "borrowSub" : "noCarry20";
}

// The shape common to every engine is the contract test's; this is maths' own.
TEST(MathEngineTest, LowerPrimaryGradesHaveTheirTiers) {
  const SubjectEngine& engine = mathProblems();
  // Stops the test here if a grade is missing, since the loop below indexes the first three.
  ASSERT_GE(engine.grades.size(), 3u);
  // Types of difficulty 1 / 2 / 3 per grade.
  const std::vector<std::vector<int>> expectedTiers = {{6, 1, 0}, {7, 1, 0}, {8, 1, 0}};
  for (std::size_t g = 0; g < 3; ++g) {
    const GradeEntry& grade = engine.grades[g];
    EXPECT_EQ(grade.value, "g" + std::to_string(g + 1));
    std::vector<int> tiers(3, 0);
    // Difficulty 1 to 3 maps to index 0 to 2; any other value would index outside the vector.
    for (const auto& type : grade.types) ++tiers[static_cast<std::size_t>(type.difficulty - 1)];
    EXPECT_EQ(tiers, expectedTiers[g]) << grade.value;
  }
}

// Both grades have a type keyed "unit", so the wording of the question is what shows which grade's
// generator ran.
TEST(MathEngineTest, UnitKeyUsesEachGradesOwnGenerator) {
  Random random(7);
  for (int i = 0; i < 200; ++i) {
    for (const auto& problem :
         generateGradeProblems(mathProblems(), "pep", "g2", {"unit"}, 1, random)) {
      EXPECT_TRUE(problem.question.find("化成 厘米") != std::string::npos ||
                  problem.question.find("化成 米") != std::string::npos ||
                  problem.question.find("化成 分") != std::string::npos ||
                  problem.question.find("化成 时") != std::string::npos)
          << problem.question;
    }
    for (const auto& problem :
         generateGradeProblems(mathProblems(), "pep", "g3", {"unit"}, 1, random)) {
      EXPECT_TRUE(problem.question.find("千米") != std::string::npos ||
                  problem.question.find("千克") != std::string::npos ||
                  problem.question.find("年") != std::string::npos ||
                  problem.question.find("元") != std::string::npos)
          << problem.question;
    }
  }
}

TEST(MathEngineTest, SevenGradeOneProblemsCoverEveryType) {
  const std::set<std::string> allTypes = {"addSub10", "carryAdd", "borrowSub",  "noCarry20",
                                          "chain",    "compare",  "addSubStory"};
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Random random(seed);
    // An empty key list selects all types of the grade. With seven problems and seven types,
    // finding the full set means each type came up exactly once.
    auto problems = generateGradeProblems(mathProblems(), "pep", "g1", {}, 7, random);
    ASSERT_EQ(problems.size(), 7u);
    std::set<std::string> types;
    for (const auto& problem : problems) types.insert(g1TypeOf(problem.question));
    EXPECT_EQ(types, allTypes) << "seed " << seed;
  }
  // A key the grade lacks is refused, not replaced by every type.
  Random random(1);
  EXPECT_THROW(
      generateGradeProblems(mathProblems(), "pep", "g1", {"noSuchType", "tableMul"}, 7, random),
      std::invalid_argument);
}

TEST(MathEngineTest, KeysSelectTypes) {
  Random random(3);
  auto problems =
      generateGradeProblems(mathProblems(), "pep", "g1", {"compare", "carryAdd"}, 40, random);
  ASSERT_EQ(problems.size(), 40u);
  for (const auto& problem : problems) {
    std::string type = g1TypeOf(problem.question);
    EXPECT_TRUE(type == "compare" || type == "carryAdd") << problem.question;
  }
}

TEST(MathEngineTest, ZeroCountGivesNothing) {
  Random random(1);
  EXPECT_TRUE(generateGradeProblems(mathProblems(), "pep", "g3", {}, 0, random).empty());
}

}  // namespace
}  // namespace quillo::math
