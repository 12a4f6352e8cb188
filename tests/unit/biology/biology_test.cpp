/*
 * Checks the biology subject at each stage: its fact and cross tables, its generators over many
 * seeds, the types each tier and edition offers, and the grading of typed answers. The generator
 * tests read the numbers back out of the question text and work out the answer again, so they
 * depend on the exact Chinese wording. Checks of answer kinds and wrong answers are handed to the
 * shared humanities_test helpers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "generators/biology/biology_generators.h"
#include "generators/biology/biology_problems.h"
#include "generators/biology/biology_tables.h"
#include "quiz/registry.h"
#include "tests/unit/humanities/fact_checks.h"

namespace quillo::biology {
namespace {

// Seeds run from 0 to 599, each with a fresh Random, so a failure repeats on the next run.
// Lowering this could lose the magnifications and the number of estimates that the tests below
// insist on seeing.
constexpr int DRAWS = 600;

TEST(BiologyFacts, QuestionsAreUniqueAndEndOpen) {
  std::set<std::string> questions;
  for (const auto& fact : FACTS()) {
    std::string question = fact.question;
    // insert reports false for a text already in the set, so a failure names the later of two
    // equal questions.
    EXPECT_TRUE(questions.insert(question).second) << question;
    EXPECT_FALSE(question.ends_with("？")) << question;
  }
}

// The dominant-to-recessive ratio follows from the two genotypes' gametes.
TEST(BiologyCrosses, RatiosFollowFromTheGenotypes) {
  for (const auto& cross : CROSSES()) {
    int dominant = 0, recessive = 0;
    for (char a : std::string(cross.first)) {
      // Pairs each letter of one genotype with each of the other, and one A makes the pair
      // dominant. Aa with Aa gives AA, Aa, aA and aa, so 3 dominant and 1 recessive.
      for (char b : std::string(cross.second)) {
        (a == 'A' || b == 'A' ? dominant : recessive) += 1;
      }
    }
    // With no recessive pair the division would be by zero, so that case is written out. Otherwise
    // two-letter genotypes give 1, 2 or 4 recessive pairs and the division is exact: Aa with aa
    // counts 2 and 2, giving "1 : 1".
    std::string ratio = recessive == 0 ? "1 : 0"
                                       : std::to_string(dominant / recessive) + " : " +
                                             std::to_string(recessive / recessive);
    EXPECT_EQ(ratio, cross.ratio) << cross.first << " × " << cross.second;
  }
}

TEST(BiologyGenerators, MicroscopeMagnificationIsEyepieceTimesObjective) {
  std::set<std::string> answers;
  for (int seed = 0; seed < DRAWS; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = g7Microscope(random);
    // The generator also asks questions that hold no numbers to multiply; those draws are passed
    // over.
    if (!problem.question.starts_with("目镜")) continue;
    int eyepiece = 0, objective = 0;
    // sscanf returns how many numbers it read, and the text between them must match byte for byte.
    // Rewording the question in the generator therefore stops the test here.
    ASSERT_EQ(std::sscanf(problem.question.c_str(), "目镜 %d×、物镜 %d×", &eyepiece, &objective), 2)
        << problem.question;
    EXPECT_EQ(problem.answer, std::to_string(eyepiece * objective) + " 倍");
    answers.insert(problem.answer);
  }
  // Both products have to turn up among the draws, which also fails the test if every draw was
  // passed over.
  EXPECT_TRUE(answers.contains("675 倍"));
  EXPECT_TRUE(answers.contains("50 倍"));
}

TEST(BiologyGenerators, PopulationEstimatesAreWholeAndInRange) {
  int estimates = 0;
  for (int seed = 0; seed < DRAWS; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = g12Evolution(random);
    if (!problem.question.starts_with("标志重捕法")) continue;
    int marked = 0, recaptured = 0, markedAgain = 0;
    ASSERT_EQ(std::sscanf(problem.question.c_str(),
                          "标志重捕法调查种群数量：首次捕获并标记 %d 只，重捕 %d 只中带标记 %d 只",
                          &marked, &recaptured, &markedAgain),
              3)
        << problem.question;
    // stoi reads the leading digits and ignores a unit after them; an answer that doesn't start
    // with a number throws and fails the test.
    int estimate = std::stoi(problem.answer);
    // The estimate is marked times recaptured over markedAgain, compared as products so that a
    // rounded one is caught. For 60, 50 and 10 it is 300, and 300 × 10 equals 60 × 50; with 7 in
    // place of 10, a rounded 428 would give 2996 instead of 3000.
    EXPECT_EQ(estimate * markedAgain, marked * recaptured) << problem.question;
    EXPECT_GE(estimate, 75);
    EXPECT_LE(estimate, 600);
    ++estimates;
  }
  // More than 200 of the 600 draws must be estimates, so the checks above can't pass merely by
  // being skipped.
  EXPECT_GT(estimates, DRAWS / 3);
}

TEST(BiologyGenerators, CrossAnswersKeepTheGenotypeRatio) {
  for (int seed = 0; seed < DRAWS; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = g11Cross(random);
    // AA passes on an A in every pair, so no offspring is recessive and the ratio is 1 : 0. The
    // accepted list must hold exactly the one wording given here.
    if (problem.question.find("基因型 AA 与 Aa") != std::string::npos) {
      EXPECT_EQ(problem.answer, "1 : 0");
      EXPECT_EQ(problem.accepted, std::vector<std::string>{"全为显性"});
    }
    if (problem.question.find("基因型 Aa 与 Aa") != std::string::npos) {
      EXPECT_EQ(problem.answer, "3 : 1");
    }
  }
}

// Only the types of the asked tier come back, by their shape or table.
TEST(BiologyRegistry, TiersNarrowTheTypes) {
  const SubjectEngine& engine = biologyProblems();
  // Both genOne calls draw from this one generator, so changing the first call also changes what
  // the second one draws.
  Random random(11);
  for (const auto& problem : genOne(engine, "pep", "g7", 2, 30, nullptr, random)) {
    std::string question = problem.question;
    bool microscope = question.starts_with("目镜");
    for (const auto& fact : FACTS()) {
      // For a question found in the table its topic decides, whatever its first characters are.
      // One that is neither in the table nor starts with 目镜 stays false and fails.
      if (question == fact.question) microscope = std::string(fact.topic) == "microscope";
    }
    EXPECT_TRUE(microscope) << question;
  }
  for (const auto& problem : genOne(engine, "pep", "g11", 3, 30, nullptr, random)) {
    // Starts false because this type has no computed form to recognise: each question must be a
    // row of the table with the topic laws.
    bool laws = false;
    for (const auto& fact : FACTS()) {
      if (problem.question == fact.question) laws = std::string(fact.topic) == "laws";
    }
    EXPECT_TRUE(laws) << problem.question;
  }
}

TEST(BiologyRegistry, EditionsMoveGeneticsToGradeEight) {
  // Keeps pointers into the engine's edition list, so biologyProblems() has to return a reference
  // to an object that outlives this test.
  std::map<std::string, const Edition*> editions;
  for (const auto& edition : biologyProblems().editions) editions[edition.value] = &edition;
  ASSERT_EQ(editions.size(), 4u);
  for (const char* value : {"sj", "bsd", "jn"}) {
    const Edition& edition = *editions.at(value);
    for (const auto& grade : edition.grades) {
      if (grade.value == "g8") {
        // ASSERT guards the index on the next line, which would read past the end of a shorter
        // list.
        ASSERT_EQ(grade.types.size(), 3u) << value;
        EXPECT_EQ(grade.types[2].key, "genetics") << value;
      }
      if (grade.value == "g9") {
        ASSERT_EQ(grade.types.size(), 1u) << value;
        EXPECT_EQ(grade.types[0].key, "eco") << value;
      }
    }
  }
  EXPECT_EQ(editions.at("jn")->grades.size(), 3u);
  EXPECT_EQ(editions.at("jn")->grades.back().value, "g9");
  EXPECT_EQ(editions.at("bsd")->grades.size(), 6u);
}

TEST(BiologyKindsTest, EveryTypeAndRowStatesWhatItsAnswerIs) {
  humanities_test::expectEveryTypeStatesItsKind(biologyProblems());
  // Every type that asks the one table states a term.
  humanities_test::expectRowKinds(FACTS(), "term", "FACTS");
}

// Glossed terms, each edition's wording, ordered and unordered lists and
// counts, typed as pupils type them.
TEST(BiologyKindsTest, AnswersAreGradedByWhatTheyAre) {
  using humanities_test::TypedCase;
  const std::string image = "显微镜下看到的像是";
  const std::string chromosomes = "人的体细胞中染色体的数目";
  const std::string gametes = "人的精子或卵细胞中染色体的数目";
  const std::string levels = "植物体的结构层次（从小到大）";
  const std::string silkworm = "家蚕的完全变态发育经过的四个时期（按先后顺序）";
  const std::string yeast = "酵母菌无氧呼吸的产物";
  const std::string scissors = "基因工程的“剪刀”";
  // A stated order must be kept, so 蛹 before 幼虫 is wrong. A list without one must still be
  // complete: 酒精 alone fails, while CO2 may stand for 二氧化碳. A count may be typed with or without
  // its unit, but 22 对 for 23 对 is wrong.
  const TypedCase cases[] = {
      {"microscope", image, "倒像", true},
      {"microscope", image, "上下左右颠倒", false},
      {"microscope", image, "正像", false},
      {"genetics", chromosomes, "23对", true},
      {"genetics", chromosomes, "22 对", false},
      {"genetics", gametes, "23", true},
      {"genetics", gametes, "23条", true},
      {"genetics", gametes, "46 条", false},
      {"eco", "艾滋病的病原体", "HIV", true},
      {"eco", "艾滋病的病原体", "人类免疫缺陷病毒", true},
      {"level", levels, "细胞→组织→器官→植物体", true},
      {"level", levels, "组织 → 细胞 → 器官 → 植物体", false},
      {"genetics", silkworm, "卵、幼虫、蛹、成虫", true},
      {"genetics", silkworm, "卵、蛹、幼虫、成虫", false},
      {"metab", yeast, "CO2和酒精", true},
      {"metab", yeast, "二氧化碳和酒精", true},
      {"metab", yeast, "酒精", false},
      {"laws", "减数分裂中同源染色体联会发生在", "减数第一次分裂前期", true},
      {"laws", "减数分裂中同源染色体联会发生在", "减数分裂Ⅱ前期", false},
      {"laws", "一对相对性状的杂交实验中，F₂ 的性状分离比", "3:1", true},
      {"laws", "一对相对性状的杂交实验中，F₂ 的性状分离比", "1:1", false},
      {"homeostasis", "人体内环境主要包括血浆、组织液和", "淋巴", true},
      {"eng", scissors, "限制酶", true},
      {"eng", scissors, "限制性内切核酸酶", true},
      {"body", "肺泡壁和毛细血管壁都由几层上皮细胞构成", "1层", true},
      {"body", "肺泡壁和毛细血管壁都由几层上皮细胞构成", "两层", false},
  };
  humanities_test::expectTypedCases(biologyProblems(), cases);
}

// Nearly every problem names the wrong answers pupils give, so a choice or a
// true/false item can be made of it without drawing from other answers.
TEST(BiologySlipsTest, WrongAnswersAreSound) {
  humanities_test::expectGeneratedSlips(biologyProblems(), 0.85);
  humanities_test::expectRowSlips(FACTS(), "term", "FACTS");
}

}  // namespace
}  // namespace quillo::biology
