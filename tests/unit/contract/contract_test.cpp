// The contract every registered subject engine keeps, checked by walking the
// registry: an engine is held to it the day it is registered.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/grades.h"
#include "engine/grading.h"
#include "quiz/curriculum.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

// Seeds run from 0 up to this bound for each generator, so a rare bad draw shows only if one of
// them reaches it.
constexpr int SEEDS = 12;

// An empty text counts as untrimmed, so one check covers both cases. The emptiness test has to
// come first because front() and back() need at least one character.
bool isTrimmed(const std::string& text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  return !text.empty() && !isSpace(text.front()) && !isSpace(text.back());
}

// The result points into the grade's own list and is valid only as long as that list; null means
// the key is absent.
const TypeEntry* typeOf(const GradeEntry& grade, const std::string& key) {
  for (const auto& type : grade.types) {
    if (type.key == key) return &type;
  }
  return nullptr;
}

class SubjectContract : public ::testing::TestWithParam<std::string> {
 protected:
  // The parameter is a key read from the registry, so the lookup is dereferenced without a null
  // check. A registered subject must therefore have an engine too.
  const Subject& subject() const { return *subjectOf(GetParam()); }
  const SubjectEngine& engine() const { return *subject().engine; }
};

TEST_P(SubjectContract, GradesAreContiguousLabelledAndEndAtTwelve) {
  const auto& grades = engine().grades;
  ASSERT_FALSE(grades.empty());
  // An unreadable first id falls back to 0, so the comparison in the loop reports it instead of an
  // empty optional being read here.
  int first = gradeNumber(grades.front().value).value_or(0);
  for (std::size_t i = 0; i < grades.size(); ++i) {
    const GradeEntry& grade = grades[i];
    // The first grade is free but the rest follow from it: an engine starting at g7 must have g9
    // at index 2. With the check on the last entry, the list has to run unbroken up to g12.
    EXPECT_EQ(grade.value, gradeId(first + static_cast<int>(i))) << "grades must be contiguous";
    GradeEntry shell = gradeShell(grade.value);
    EXPECT_EQ(grade.label, shell.label) << grade.value;
    EXPECT_EQ(grade.stage, shell.stage) << grade.value;
    EXPECT_FALSE(grade.types.empty()) << grade.value;
  }
  EXPECT_EQ(grades.back().value, "g12");
}

TEST_P(SubjectContract, TypesHaveUniqueKeysLabelsGeneratorsAndDifficulties) {
  for (const auto& grade : engine().grades) {
    // The set starts afresh for each grade, so a key may recur in another grade but not within
    // one.
    std::set<std::string> keys;
    for (const auto& type : grade.types) {
      EXPECT_TRUE(keys.insert(type.key).second) << grade.value << " repeats " << type.key;
      EXPECT_FALSE(type.key.empty()) << grade.value;
      EXPECT_FALSE(type.label.empty()) << grade.value << " " << type.key;
      EXPECT_NE(type.gen, nullptr) << grade.value << " " << type.key;
      EXPECT_GE(type.difficulty, 1) << grade.value << " " << type.key;
      EXPECT_LE(type.difficulty, 3) << grade.value << " " << type.key;
    }
  }
}

TEST_P(SubjectContract, EditionsStartWithPepAndUseOnlyTheBaseRegistry) {
  const auto& editions = engine().editions;
  ASSERT_FALSE(editions.empty());
  EXPECT_EQ(editions.front().value, "pep");
  EXPECT_EQ(editions.front().label, "人教版");
  // The first edition must offer as many grades as the base registry; the check also stops the
  // test before the detailed comparison if it does not.
  ASSERT_EQ(editions.front().grades.size(), engine().grades.size());

  // Keys are pooled over all grades, since an edition may move a type to a grade that lacks it in
  // the base registry. Only a key unknown to the whole engine fails.
  std::set<std::string> baseGrades;
  std::map<std::string, Generator> baseTypes;  // key → a generator registered under it
  for (const auto& grade : engine().grades) {
    baseGrades.insert(grade.value);
    for (const auto& type : grade.types) baseTypes.emplace(type.key, type.gen);
  }
  std::set<std::string> values;
  for (const auto& edition : editions) {
    EXPECT_TRUE(values.insert(edition.value).second) << "edition repeated: " << edition.value;
    EXPECT_FALSE(edition.label.empty()) << edition.value;
    EXPECT_FALSE(edition.grades.empty()) << edition.value;
    for (const auto& grade : edition.grades) {
      EXPECT_TRUE(baseGrades.contains(grade.value)) << edition.value << " " << grade.value;
      for (const auto& type : grade.types) {
        EXPECT_TRUE(baseTypes.contains(type.key))
            << edition.value << " " << grade.value << " " << type.key;
      }
    }
  }
}

// Every type of every edition, drawn under several seeds: the texts are
// usable, reproducible, and the answer grades right against itself.
TEST_P(SubjectContract, SeededDrawsAreUsableReproducibleAndGradeRight) {
  for (const auto& edition : engine().editions) {
    for (const auto& grade : edition.grades) {
      for (const auto& type : grade.types) {
        for (int seed = 0; seed < SEEDS; ++seed) {
          // Two generators with equal seeds must produce equal draws. A difference means the type
          // depends on something besides the Random it is given, such as state kept between calls.
          Random first(static_cast<std::uint64_t>(seed));
          Random second(static_cast<std::uint64_t>(seed));
          RawProblem problem = type.gen(first);
          RawProblem again = type.gen(second);
          const std::string where = edition.value + " " + grade.value + " " + type.key + " seed " +
                                    std::to_string(seed) + ": " + problem.question;
          EXPECT_TRUE(isTrimmed(problem.question)) << where;
          EXPECT_TRUE(isTrimmed(problem.answer)) << where << " → \"" << problem.answer << "\"";
          EXPECT_EQ(problem.question, again.question) << where;
          EXPECT_EQ(problem.answer, again.answer) << where;
          // The item is filled by hand as a fill-in question, so the drawn answer is graded as if
          // a pupil had typed it, without building options or a statement.
          QuizItem item;
          item.subject = GetParam();
          item.type = "blank";
          item.question = problem.question;
          item.answer = problem.answer;
          item.truth = problem.answer;
          EXPECT_TRUE(checkAnswer(item, problem.answer)) << where << " → " << problem.answer;
        }
      }
    }
  }
}

TEST_P(SubjectContract, DriverGivesTheSameProblemsForTheSameSeed) {
  for (const auto& grade : engine().grades) {
    Random first(7);
    Random second(7);
    // The empty list asks for no particular types, so the grade's whole list takes part and the
    // choice and order of types must be reproducible as well as the texts.
    auto a = generateGradeProblems(engine(), "pep", grade.value, {}, 15, first);
    auto b = generateGradeProblems(engine(), "pep", grade.value, {}, 15, second);
    // Both sizes are asserted before the loop, which indexes the two lists in step.
    ASSERT_EQ(a.size(), 15u) << grade.value;
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].question, b[i].question) << grade.value;
      EXPECT_EQ(a[i].answer, b[i].answer) << grade.value;
    }
  }
}

TEST_P(SubjectContract, CurriculumUnitsNameTypesOfTheirGrade) {
  for (const auto& grade : engine().grades) {
    // A subject or grade without curriculum units yields an empty list here and passes with
    // nothing to check.
    for (const auto& semester : unitSemestersFor(GetParam(), grade.value)) {
      for (const auto& unit : semester.units) {
        // A unit with no type list contributes an empty one. The temporary lives until the loop
        // ends, so the keys stay valid.
        for (const auto& key : unit.types.value_or(std::vector<std::string>{})) {
          EXPECT_NE(typeOf(grade, key), nullptr)
              << unit.k << " names " << key << ", which " << grade.value << " lacks";
        }
      }
    }
  }
}

std::vector<std::string> registeredSubjects() {
  std::vector<std::string> keys;
  for (const auto& subject : SUBJECTS()) keys.push_back(subject.key);
  return keys;
}

// The subject key becomes the suffix of the test name, so it must be unique and made of characters
// GoogleTest accepts in names.
std::string subjectName(const ::testing::TestParamInfo<std::string>& subject) {
  return subject.param;
}

INSTANTIATE_TEST_SUITE_P(Registry, SubjectContract, ::testing::ValuesIn(registeredSubjects()),
                         subjectName);

}  // namespace
}  // namespace quillo
