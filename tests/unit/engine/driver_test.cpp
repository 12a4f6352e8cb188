/*
 * Tests how an engine is assembled and how problems are drawn from it, using generators that
 * ignore their Random and return a fixed text. The question text thus reveals which generator ran,
 * and counting questions shows how draws were shared out. Most tests read one common fixture
 * engine, which must stay unchanged. The last test leaves the fixture and checks the real
 * registry.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "engine/subject_engine.h"
#include "quiz/registry.h"
#include "tests/support/draw_function.h"

namespace quillo {
namespace {

using testing::functionOf;

// Fixture generators: each tells which type it came from.
RawProblem genA(Random&) {
  return {"A", "1"};
}
RawProblem genB(Random&) {
  return {"B", "2"};
}
RawProblem genC(Random&) {
  return {"C", "3"};
}
RawProblem genHard(Random&) {
  return {"H", "4"};
}
// Shared by all calls of the generator below, so a test has to reset it before counting.
int repeatCalls = 0;
RawProblem genRepeat(Random&) {
  ++repeatCalls;
  return {"same", "0"};
}

const SubjectEngine& fixtureEngine() {
  // Built on first use and then kept, so references into it stay valid across tests. Key "a" has a
  // different generator in each grade, which lets a test tell whose entry an edition took. The
  // three editions cover a remapped list, a restricted set of grades, and a remap that resolves to
  // nothing.
  static const SubjectEngine engine = makeSubjectEngine(
      {gradeOf("g1", {{"a", "A", genA}, {"b", "B", genB}, {"hard", "H", genHard, 2}}),
       gradeOf("g2", {{"a", "A2", genC}, {"c", "C", genC}})},
      {
          {"moved", "移动版", {}, {{"g1", {"c", "a", "a", "nothing"}}, {"g2", {"c"}}}},
          {"late", "后起版", {"g2"}, {}},
          {"empty", "空版", {}, {{"g1", {"nothing"}}}},
      });
  return engine;
}

std::map<std::string, int> countQuestions(const std::vector<RawProblem>& problems) {
  std::map<std::string, int> counts;
  for (const auto& problem : problems) ++counts[problem.question];
  return counts;
}

TEST(GradeShell, LabelsEveryGrade) {
  EXPECT_EQ(gradeShell("g1").label, "一年级");
  EXPECT_EQ(gradeShell("g9").label, "初三");
  EXPECT_EQ(gradeShell("g12").label, "高三");
  EXPECT_EQ(gradeShell("g12").stage, "高中");
}

TEST(BuildEditions, MovesDropsAndFallsBack) {
  const auto& editions = fixtureEngine().editions;
  // Three editions are described; the base one is put in front of them.
  ASSERT_EQ(editions.size(), 4u);
  EXPECT_EQ(editions[0].value, "pep");
  EXPECT_EQ(editions[0].label, "人教版");

  const auto& moved = editions[1].grades;
  ASSERT_EQ(moved.size(), 2u);
  ASSERT_EQ(moved[0].types.size(), 2u);  // "c" borrowed from g2, "a" once, unknown key dropped
  EXPECT_EQ(moved[0].types[0].key, "c");
  // Keys alone cannot show where an entry came from, so the underlying function is compared. In g2
  // "a" is drawn by genC, so finding genA two lines below proves that g1 used its own.
  EXPECT_EQ(functionOf(moved[0].types[0]), &genC);
  EXPECT_EQ(moved[0].types[1].key, "a");
  EXPECT_EQ(functionOf(moved[0].types[1]), &genA);  // the grade's own entry wins
  EXPECT_EQ(moved[1].types.size(), 1u);

  ASSERT_EQ(editions[2].grades.size(), 1u);
  EXPECT_EQ(editions[2].grades[0].value, "g2");
  EXPECT_EQ(editions[3].grades[0].types.size(), 3u);  // nothing resolved: base grade kept
}

TEST(Driver, SpreadsEvenlyOverShuffledTypes) {
  Random random(11);
  auto problems = generateGradeProblems(fixtureEngine(), "pep", "g1", {}, 7, random);
  ASSERT_EQ(problems.size(), 7u);
  auto counts = countQuestions(problems);
  std::multiset<int> sizes;
  for (const auto& [question, count] : counts) sizes.insert(count);
  // Seven problems over three types give two each and one left over. The shuffle decides which
  // type gets the extra one, so only the sizes are compared.
  EXPECT_EQ(sizes, (std::multiset<int>{2, 2, 3}));
}

TEST(FindGrade, FindsExactlyOrSaysWhatIsMissing) {
  struct Case {
    const char* edition;
    const char* grade;
    const char* missing;  // empty when found
  };
  // An unknown edition is reported before the grade is considered, and a known edition is named
  // together with the grade it lacks.
  const Case cases[] = {
      {"pep", "g2", ""},
      {"late", "g2", ""},
      {"late", "g1", "edition \"late\" has no grade \"g1\""},
      {"pep", "g9", "edition \"pep\" has no grade \"g9\""},
      {"nope", "g1", "unknown edition \"nope\""},
  };
  for (const auto& c : cases) {
    GradeLookup lookup = findGrade(fixtureEngine(), c.edition, c.grade);
    EXPECT_EQ(lookup.missing, c.missing) << c.edition << " " << c.grade;
    // The pointer and the message must agree: a grade is returned exactly when nothing is reported
    // missing.
    EXPECT_EQ(lookup.grade != nullptr, *c.missing == '\0') << c.edition << " " << c.grade;
    if (lookup.grade != nullptr) {
      EXPECT_EQ(lookup.grade->value, c.grade);
    }
  }
}

TEST(FindTypes, KeepsTheGradesOrderAndNamesAnUnknownKey) {
  const GradeEntry& g1 = fixtureEngine().grades[0];
  auto keysOf = [](const TypeLookup& lookup) {
    std::vector<std::string> keys;
    for (const auto* type : lookup.types) keys.push_back(type->key);
    return keys;
  };
  EXPECT_EQ(keysOf(findTypes(g1, {})), (std::vector<std::string>{"a", "b", "hard"}));
  // The request lists "hard" first, yet the result follows the grade's order.
  EXPECT_EQ(keysOf(findTypes(g1, {"hard", "a"})), (std::vector<std::string>{"a", "hard"}));
  TypeLookup unknown = findTypes(g1, {"a", "zzz"});
  // One unknown key voids the whole result, even though "a" was found.
  EXPECT_TRUE(unknown.types.empty());
  EXPECT_EQ(unknown.missing, "grade \"g1\" has no type \"zzz\"");
}

TEST(Driver, RefusesWhatItCannotFind) {
  Random random(2);
  EXPECT_THROW(generateGradeProblems(fixtureEngine(), "pep", "g1", {"zzz"}, 6, random),
               std::invalid_argument);
  EXPECT_THROW(generateGradeProblems(fixtureEngine(), "nope", "g2", {}, 4, random),
               std::invalid_argument);
  EXPECT_THROW(generateGradeProblems(fixtureEngine(), "late", "g1", {}, 2, random),
               std::invalid_argument);
  // Asking for no problems from a valid grade is not an error.
  EXPECT_TRUE(generateGradeProblems(fixtureEngine(), "pep", "g1", {}, 0, random).empty());
}

TEST(Driver, RedrawsAnImmediateRepeatAtMostThreeTimes) {
  SubjectEngine engine = makeSubjectEngine({gradeOf("g1", {{"r", "R", genRepeat}})}, {});
  Random random(1);
  repeatCalls = 0;
  auto problems = generateGradeProblems(engine, "pep", "g1", {}, 3, random);
  EXPECT_EQ(problems.size(), 3u);
  // The first draw has no predecessor and costs one call. Each of the other two is drawn once and
  // redrawn three times before the repeat is accepted, so the total is 1 + 4 + 4 = 9 and three
  // problems still come back.
  EXPECT_EQ(repeatCalls, 1 + 4 + 4);
}

TEST(GenOne, FiltersByTierAndUnit) {
  const auto& engine = fixtureEngine();
  Random random(4);
  // The problems are reduced to counts per question, so the map's size tells how many types took
  // part.
  auto atTier = [&](int tier, const std::vector<std::string>* only) {
    return countQuestions(genOne(engine, "pep", "g1", tier, 6, only, random));
  };
  EXPECT_EQ(atTier(2, nullptr), (std::map<std::string, int>{{"H", 6}}));
  EXPECT_EQ(atTier(3, nullptr).size(), 3u);  // empty tier selection: all types
  std::vector<std::string> unit = {"a", "b"};
  EXPECT_EQ(atTier(2, &unit).size(), 2u);  // unit without tier-2 types keeps its types
  // An empty list differs from a null pointer: null puts no limit on the types, while an empty
  // list allows none.
  std::vector<std::string> none;
  EXPECT_TRUE(atTier(0, &none).empty());
  std::vector<std::string> unknown = {"zzz"};
  EXPECT_TRUE(atTier(0, &unknown).empty());
  // Unlike generateGradeProblems, which throws, genOne answers a missing grade or edition with an
  // empty list.
  EXPECT_TRUE(genOne(engine, "late", "g1", 0, 3, nullptr, random).empty());
  EXPECT_TRUE(genOne(engine, "nope", "g1", 0, 3, nullptr, random).empty());
}

TEST(Registry, ChoicesAndMixedChallenge) {
  EXPECT_EQ(MIXED_KEY, "mixed");
  ASSERT_EQ(DIFF_TIERS().size(), 4u);
  EXPECT_EQ(DIFF_TIERS()[3].label, "挑战");
  ASSERT_EQ(QUIZ_TYPES().size(), 4u);
  EXPECT_EQ(QUIZ_TYPES()[0].value, "mix");
  EXPECT_EQ(QUIZ_TYPES()[0].label, "智能混合");
  ASSERT_NE(subjectOf("math"), nullptr);
  EXPECT_EQ(subjectOf("math")->name, "数学");
  // The mixed key is a choice offered to the user but not a registered subject, so looking it up
  // gives null.
  EXPECT_EQ(subjectOf("mixed"), nullptr);

  auto grades = mixedGrades();
  ASSERT_FALSE(grades.empty());
  for (std::size_t i = 1; i < grades.size(); ++i) {
    // Compared as numbers because "g10" sorts before "g2" as text. The strict order also rules out
    // repeated grades.
    EXPECT_LT(std::stoi(grades[i - 1].value.substr(1)), std::stoi(grades[i].value.substr(1)));
  }
  auto g1 = mixedSubjects("g1");
  ASSERT_FALSE(g1.empty());
  EXPECT_EQ(g1.front()->key, "math");
  EXPECT_TRUE(mixedSubjects("g13").empty());
}

}  // namespace
}  // namespace quillo
