/*
 * Holds the history registry, fact tables and dynasty question generator to what quizzes rely on.
 * Registry tests pin the grades, types and editions, and that an edition refuses a grade it lacks.
 * The dynasty tests first check the pairs for order and unique names, then use those same pairs to
 * check generated answers and the longer line of dynasties. The rest pass each table, with the
 * type it belongs to, through the shared checks for form, answer kind, typed answers and wrong
 * answers.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "generators/history/history_problems.h"
#include "generators/history/history_tables.h"
#include "tests/unit/humanities/fact_checks.h"

namespace quillo::history {
namespace {

using humanities_test::expectEveryTypeStatesItsKind;
using humanities_test::expectFactRows;
using humanities_test::expectGeneratedSlips;
using humanities_test::expectRowKinds;
using humanities_test::expectRowSlips;
using humanities_test::expectTypedCases;
using humanities_test::TypedCase;

// Finds a type by grade and key in the registry's own grades, whatever the edition, and returns a
// reference into it. A missing type throws, which fails the calling test with the grade and key in
// the message.
const TypeEntry& typeOf(const std::string& grade, const std::string& key) {
  for (const auto& entry : historyProblems().grades) {
    if (entry.value != grade) continue;
    for (const auto& type : entry.types) {
      if (type.key == key) return type;
    }
  }
  throw std::runtime_error("no type " + grade + " " + key);
}

TEST(HistoryEngineTest, RegistryListsTheTypesOfEachGrade) {
  const std::vector<std::pair<std::string, std::vector<std::pair<std::string, int>>>> expected = {
      {"g7", {{"ancient", 1}, {"dynastyOrder", 1}}},
      {"g8", {{"modern", 1}}},
      {"g9", {{"world", 1}}},
      {"g10", {{"institution", 2}}},
      {"g11", {{"modernWorld", 2}}},
      {"g12", {{"modernChina", 2}, {"historySense", 2}}},
  };
  const auto& grades = historyProblems().grades;
  ASSERT_EQ(grades.size(), expected.size());
  for (std::size_t g = 0; g < grades.size(); ++g) {
    EXPECT_EQ(grades[g].value, expected[g].first);
    // Stops the test when the counts differ, because the inner loop uses the registry's count to
    // index the expected list.
    ASSERT_EQ(grades[g].types.size(), expected[g].second.size()) << grades[g].value;
    for (std::size_t t = 0; t < grades[g].types.size(); ++t) {
      EXPECT_EQ(grades[g].types[t].key, expected[g].second[t].first);
      EXPECT_EQ(grades[g].types[t].difficulty, expected[g].second[t].second);
    }
  }
}

TEST(HistoryEngineTest, EditionsSplitJuniorAndSeniorGrades) {
  // Indexing the map with an edition that was never filled gives an empty list, so a missing
  // edition shows up below as a failed comparison. The grades are compared in order.
  std::map<std::string, std::vector<std::string>> covered;
  for (const auto& edition : historyProblems().editions) {
    for (const auto& grade : edition.grades) covered[edition.value].push_back(grade.value);
  }
  ASSERT_EQ(historyProblems().editions.front().value, "pep");
  EXPECT_EQ(covered["pep"], (std::vector<std::string>{"g7", "g8", "g9", "g10", "g11", "g12"}));
  EXPECT_EQ(covered["bsd"], (std::vector<std::string>{"g7", "g8", "g9"}));
  EXPECT_EQ(covered["rmb"], (std::vector<std::string>{"g10", "g11", "g12"}));
}

TEST(HistoryEngineTest, AnEditionWithoutTheGradeIsRefusedNotReplaced) {
  // "rmb" covers only g10 to g12 and "bsd" only g7 to g9, so each pair asks a known edition for a
  // grade it does not have. Falling back to another edition's grade would return problems instead
  // of throwing.
  const std::vector<std::pair<std::string, std::string>> cases = {{"rmb", "g8"}, {"bsd", "g12"}};
  for (const auto& [edition, grade] : cases) {
    Random random(2);
    EXPECT_THROW(generateGradeProblems(historyProblems(), edition, grade, {"ancient"}, 6, random),
                 std::invalid_argument)
        << edition << " " << grade;
  }
}

TEST(HistoryTablesTest, FactTablesHaveTheirRowsInForm) {
  const std::vector<std::pair<std::string, std::span<const FactRow>>> tables = {
      {"ANCIENT7", ANCIENT7()},
      {"MODERN8", MODERN8()},
      {"WORLD9", WORLD9()},
      {"INST10", INST10()},
      {"MODERN_WORLD11", MODERN_WORLD11()},
      {"CHINA12", CHINA12()},
      {"HISTORY_SENSE", HISTORY_SENSE()},
  };
  // A table feeds quizzes of up to ten items without repeating a fact, and a
  // teacher's added row must never break the check, so only the floor is set.
  constexpr std::size_t QUIZ_LENGTH = 10;
  for (const auto& [name, rows] : tables) {
    EXPECT_GE(rows.size(), QUIZ_LENGTH) << name;
    expectFactRows(rows, name);
  }
}

TEST(HistoryTablesTest, DynastyPairsFollowEachOtherInTime) {
  std::set<std::string> earlier;
  std::set<std::string> later;
  // Starts far below the first years in use, so the first pair passes the comparison and later
  // pairs are held against the one before.
  int previousStart = -100000;
  for (const auto& pair : DYNASTIES7()) {
    SCOPED_TRACE(std::string(pair.earlier) + " → " + pair.later);
    // Two orders are checked: within a pair the earlier dynasty starts first, and from pair to
    // pair the starting years strictly rise.
    EXPECT_LT(pair.earlierFrom, pair.laterFrom);
    EXPECT_LT(previousStart, pair.earlierFrom) << "pairs run from the oldest";
    previousStart = pair.earlierFrom;
    // A name asked about in one direction has one neighbour there.
    EXPECT_TRUE(earlier.insert(pair.earlier).second);
    EXPECT_TRUE(later.insert(pair.later).second);
  }
  EXPECT_GE(DYNASTIES7().size(), 4u) << "enough pairs for a choice of four";
}

TEST(HistoryGeneratorTest, DynastyOrderAsksBothWaysWithTheNeighbourAsAnswer) {
  // One map for each direction of asking. A repeated name would silently overwrite its entry, so
  // the answers checked here depend on names being unique on each side, as the pairs test
  // requires.
  std::map<std::string, std::string> after;
  std::map<std::string, std::string> before;
  for (const auto& pair : DYNASTIES7()) {
    after[pair.earlier] = pair.later;
    before[pair.later] = pair.earlier;
  }
  const std::string head = "我国历史朝代顺序：";
  const std::string afterTail = " 之后是哪个朝代（时期）";
  const std::string beforeTail = " 之前是哪个朝代（时期）";
  Generator gen = typeOf("g7", "dynastyOrder").gen;
  // One random source runs through all the draws, so the fixed seed gives a whole sequence and not
  // the same question 200 times.
  Random random(7);
  int forwards = 0;
  int backwards = 0;
  for (int i = 0; i < 200; ++i) {
    RawProblem problem = gen(random);
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix.
    ASSERT_EQ(problem.question.rfind(head, 0), 0u) << problem.question;
    std::string rest = problem.question.substr(head.size());
    if (rest.ends_with(afterTail)) {
      ++forwards;
      // Cutting off the tail leaves the bare name, as the tail begins with the space: "夏
      // 之后是哪个朝代（时期）" becomes "夏". Sizes are in bytes on both sides, so the cut falls between
      // characters. A name outside the pairs makes at() throw.
      EXPECT_EQ(after.at(rest.substr(0, rest.size() - afterTail.size())), problem.answer);
    } else {
      ASSERT_TRUE(rest.ends_with(beforeTail)) << problem.question;
      ++backwards;
      EXPECT_EQ(before.at(rest.substr(0, rest.size() - beforeTail.size())), problem.answer);
    }
  }
  // An even choice gives about 100 each way. Asking for more than 60 leaves room for chance but
  // catches a generator that clearly favours one direction.
  EXPECT_GT(forwards, 60);
  EXPECT_GT(backwards, 60);
}

TEST(HistoryGeneratorTest, TenGradeSevenProblemsSplitFiveAndFive) {
  Random random(3);
  // No type keys are named, so ten problems are shared between the grade's two types.
  auto problems = generateGradeProblems(historyProblems(), "pep", "g7", {}, 10, random);
  ASSERT_EQ(problems.size(), 10u);
  int order = 0;
  for (const auto& problem : problems) {
    // Only dynasty order questions open with this phrase, so counting them is enough; the other
    // five must come from "ancient".
    if (problem.question.rfind("我国历史朝代顺序：", 0) == 0) ++order;
  }
  EXPECT_EQ(order, 5);
}

TEST(HistoryKindsTest, EveryTypeAndRowStatesWhatItsAnswerIs) {
  // This draws each type under only a few seeds, so the tables are walked as well to reach the
  // rows the draws miss.
  expectEveryTypeStatesItsKind(historyProblems());
  // The third element is a reference, so each table is tied to the registry's own type entry
  // without copying it. "dynastyOrder" has no fact table and is covered only by the draws above.
  const std::vector<std::tuple<std::string, std::span<const FactRow>, const TypeEntry&>> tables = {
      {"ANCIENT7", ANCIENT7(), typeOf("g7", "ancient")},
      {"MODERN8", MODERN8(), typeOf("g8", "modern")},
      {"WORLD9", WORLD9(), typeOf("g9", "world")},
      {"INST10", INST10(), typeOf("g10", "institution")},
      {"MODERN_WORLD11", MODERN_WORLD11(), typeOf("g11", "modernWorld")},
      {"CHINA12", CHINA12(), typeOf("g12", "modernChina")},
      {"HISTORY_SENSE", HISTORY_SENSE(), typeOf("g12", "historySense")},
  };
  for (const auto& [name, rows, type] : tables) expectRowKinds(rows, type.answerKind, name);
}

// Each edition's wording of a term, a list asked in order or as a set, and
// years and dates typed as pupils type them.
TEST(HistoryKindsTest, AnswersAreGradedByWhatTheyAre) {
  const std::string threeKingdoms = "三国鼎立中的三国（按建立先后）";
  const std::string confucianism = "汉武帝采纳董仲舒建议实行的思想统一政策";
  const std::string lexington = "1775 年北美独立战争开始的标志";
  const std::string yalta = "雅尔塔会议三巨头";
  const std::string castes = "古代印度种姓制度的四个等级（由高到低）";
  const std::string hongKong = "香港回归的时间";
  // A closing note such as "（由高到低）" makes the order count, so the castes reversed are wrong, while
  // the Yalta leaders, asked without a note, may come in any order. Leaving one out is wrong
  // either way. Of the two halves of the Confucian policy, "独尊儒术" passes alone and "罢黜百家" does
  // not. A date must match to the day.
  const TypedCase cases[] = {
      {"ancient", threeKingdoms, "魏、蜀、吴", true},
      {"ancient", threeKingdoms, "蜀、魏、吴", false},
      {"ancient", threeKingdoms, "魏、蜀", false},
      {"ancient", confucianism, "罢黜百家，尊崇儒术", true},
      {"ancient", confucianism, "罢黜百家，独尊儒术", true},
      {"ancient", confucianism, "独尊儒术", true},
      {"ancient", confucianism, "罢黜百家", false},
      {"ancient", "我国第一部纪传体通史", "史记", true},
      {"world", lexington, "莱克星顿的枪声", true},
      {"world", lexington, "来克星顿的枪声", true},
      {"world", lexington, "攻占巴士底狱", false},
      {"world", yalta, "斯大林、罗斯福、丘吉尔", true},
      {"world", yalta, "罗斯福、丘吉尔", false},
      {"modernWorld", castes, "婆罗门、刹帝利、吠舍、首陀罗", true},
      {"modernWorld", castes, "首陀罗、吠舍、刹帝利、婆罗门", false},
      {"modern", "鸦片战争爆发的时间", "1840", true},
      {"modern", "鸦片战争爆发的时间", "1840年", true},
      {"modern", "鸦片战争爆发的时间", "1842 年", false},
      {"modernChina", hongKong, "1997年7月1日", true},
      {"modernChina", hongKong, "1997 年 7 月 2 日", false},
      {"modernChina", "1956 年提出的繁荣科学和文化的方针", "百家争鸣、百花齐放", true},
      {"historySense", "1840 年属于哪个世纪", "19世纪", true},
      {"historySense", "1840 年属于哪个世纪", "18 世纪", false},
      {"dynastyOrder", "我国历史朝代顺序：夏 之后是哪个朝代（时期）", "商朝", true},
      {"dynastyOrder", "我国历史朝代顺序：夏 之后是哪个朝代（时期）", "西周", false},
  };
  // An unknown type key ends the helper at once, so the cases after it are not tried; a wrong
  // grade is only recorded and the rest still run.
  expectTypedCases(historyProblems(), cases);
}

// The line the wrong dynasties are drawn from runs in time and holds every
// asked pair as neighbours, with the same first years.
TEST(HistoryTablesTest, DynastyLineHoldsEveryPairAsNeighbours) {
  auto line = DYNASTY_LINE();
  // Strictly rising first years also rule out two entries that start in the same year.
  for (std::size_t i = 1; i < line.size(); ++i) EXPECT_LT(line[i - 1].from, line[i].from);
  for (const auto& pair : DYNASTIES7()) {
    // Wrapping the name in a string compares the text itself, which matters if the names are plain
    // character pointers.
    auto at = std::find_if(line.begin(), line.end(), [&](const Dynasty& dynasty) {
      return std::string(dynasty.name) == pair.earlier;
    });
    // These two checks must stop the test and keep this order: at + 1 is valid only once the
    // earlier name is found, and the lines below read both entries.
    ASSERT_NE(at, line.end()) << pair.earlier;
    ASSERT_NE(at + 1, line.end()) << pair.earlier;
    EXPECT_EQ(std::string((at + 1)->name), pair.later);
    EXPECT_EQ(at->from, pair.earlierFrom);
    EXPECT_EQ((at + 1)->from, pair.laterFrom);
  }
}

TEST(HistorySlipsTest, WrongAnswersAreSound) {
  // The share is low, 0.05 of 200 draws, so ten problems with wrong answers are enough for each
  // type. Every wrong answer that is drawn must still be sound.
  expectGeneratedSlips(historyProblems(), 0.05);
  const std::vector<std::tuple<std::string, std::span<const FactRow>, const TypeEntry&>> tables = {
      {"ANCIENT7", ANCIENT7(), typeOf("g7", "ancient")},
      {"MODERN8", MODERN8(), typeOf("g8", "modern")},
      {"WORLD9", WORLD9(), typeOf("g9", "world")},
      {"INST10", INST10(), typeOf("g10", "institution")},
      {"MODERN_WORLD11", MODERN_WORLD11(), typeOf("g11", "modernWorld")},
      {"CHINA12", CHINA12(), typeOf("g12", "modernChina")},
      {"HISTORY_SENSE", HISTORY_SENSE(), typeOf("g12", "historySense")},
  };
  // The type's kind is passed along because a wrong answer is graded as the row would be, and rows
  // without a kind of their own take the type's.
  for (const auto& [name, rows, type] : tables) expectRowSlips(rows, type.answerKind, name);
}

}  // namespace
}  // namespace quillo::history
