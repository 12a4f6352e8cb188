/*
 * Holds the geography registry, its calculating generators and its fact tables to what quizzes
 * rely on. Registry tests pin grades, editions and the order of types; generator tests parse each
 * question with a regex and work the answer out again from its numbers. Table tests walk the rows
 * through the shared checks for form, answer kind and wrong answers. Several tests pick a type by
 * its position in a grade, so the pinned order is also what keeps those lookups pointing at the
 * right type.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "generators/geography/geography_generators.h"
#include "generators/geography/geography_problems.h"
#include "generators/geography/geography_tables.h"
#include "tests/unit/humanities/fact_checks.h"

namespace quillo::geography {
namespace {

using humanities_test::expectEveryTypeStatesItsKind;
using humanities_test::expectFactRows;
using humanities_test::expectGeneratedSlips;
using humanities_test::expectRowKinds;
using humanities_test::expectRowSlips;
using humanities_test::expectTypedCases;
using humanities_test::TypedCase;

// Looks a grade up for one edition and hands back a reference into the registry, not a copy. An
// unknown edition or grade throws with the lookup's own message, so the test fails with a reason
// instead of dereferencing null.
const GradeEntry& gradeOf(const std::string& edition, const std::string& value) {
  GradeLookup lookup = findGrade(geographyProblems(), edition, value);
  if (lookup.grade == nullptr) throw std::runtime_error(lookup.missing);
  return *lookup.grade;
}

// Keeps the types in registry order, so comparing the result pins their order as well as their
// keys and difficulties.
std::vector<std::pair<std::string, int>> keysAndTiers(const GradeEntry& grade) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& type : grade.types) out.emplace_back(type.key, type.difficulty);
  return out;
}

TEST(GeographyEngineTest, RegistryListsTheTypesOfEachGrade) {
  using Keys = std::vector<std::pair<std::string, int>>;
  // Order matters here: later tests reach "worldGeo" as grades[2].types[0] and pass positions such
  // as 1 for "earth" in g7. Moving a type means updating those positions too.
  const std::vector<std::pair<std::string, Keys>> expected = {
      {"g7", {{"timezone", 2}, {"earth", 1}, {"sunlight", 1}}},
      {"g8", {{"chinaGeo", 1}, {"climate", 1}}},
      {"g9", {{"worldGeo", 1}}},
      {"g10", {{"lapseRate", 2}, {"natural", 2}}},
      {"g11", {{"popGrowth", 2}, {"human", 2}}},
      {"g12", {{"region", 2}}},
  };
  const auto& grades = geographyProblems().grades;
  // Must stop the test on a mismatch, because the loop indexes expected with the registry's own
  // count.
  ASSERT_EQ(grades.size(), expected.size());
  for (std::size_t g = 0; g < grades.size(); ++g) {
    EXPECT_EQ(grades[g].value, expected[g].first);
    EXPECT_EQ(keysAndTiers(grades[g]), expected[g].second) << grades[g].value;
  }
}

TEST(GeographyEngineTest, XiangjiaoAndZhongtuTeachWorldGeographyInGradeSeven) {
  using Keys = std::vector<std::pair<std::string, int>>;
  const Keys gradeSeven = {{"earth", 1}, {"sunlight", 1}, {"timezone", 2}, {"worldGeo", 1}};
  const TypeEntry& world = geographyProblems().grades[2].types[0];
  for (const std::string edition : {"xj", "zt"}) {
    EXPECT_EQ(keysAndTiers(gradeOf(edition, "g7")), gradeSeven) << edition;
    // Two generators with the same seed make the same choices, so equal questions show that the
    // borrowed type at position 3 draws just as the g9 type does.
    Random borrowed(7), own(7);
    EXPECT_EQ(gradeOf(edition, "g7").types[3].gen(borrowed).question, world.gen(own).question)
        << edition;
    EXPECT_EQ(keysAndTiers(gradeOf(edition, "g8")), (Keys{{"chinaGeo", 1}, {"climate", 1}}));
    EXPECT_EQ(keysAndTiers(gradeOf(edition, "g9")), (Keys{{"worldGeo", 1}}));
  }
  std::map<std::string, std::size_t> gradeCounts;
  for (const auto& edition : geographyProblems().editions) {
    gradeCounts[edition.value] = edition.grades.size();
  }
  EXPECT_EQ(geographyProblems().editions.front().value, "pep");
  EXPECT_EQ(gradeCounts,
            (std::map<std::string, std::size_t>{{"pep", 6}, {"xj", 6}, {"zt", 6}, {"lj", 3}}));
  EXPECT_EQ(gradeOf("lj", "g10").types.size(), 2u);
}

TEST(GeographyEngineTest, EightXiangjiaoGradeSevenProblemsGiveTwoOfEachType) {
  Random random(11);
  // No type keys are named, so the eight problems are shared among the grade's four types, two
  // each.
  auto problems = generateGradeProblems(geographyProblems(), "xj", "g7", {}, 8, random);
  ASSERT_EQ(problems.size(), 8u);
  std::set<std::string> earth, sunlight, world;
  for (const auto& row : EARTH7()) earth.insert(row.question);
  for (const auto& row : SUNLIGHT()) sunlight.insert(row.question);
  for (const auto& row : WORLD9()) world.insert(row.question);
  std::map<std::string, int> counts;
  // A problem is sorted by looking its question up in the tables, since time zone questions are
  // computed and have no table. Whatever matches no table counts as "timezone", so a stray
  // question would push that count above two.
  for (const auto& problem : problems) {
    if (earth.contains(problem.question))
      ++counts["earth"];
    else if (sunlight.contains(problem.question))
      ++counts["sunlight"];
    else if (world.contains(problem.question))
      ++counts["worldGeo"];
    else
      ++counts["timezone"];
  }
  EXPECT_EQ(counts, (std::map<std::string, int>{
                        {"earth", 2}, {"sunlight", 2}, {"timezone", 2}, {"worldGeo", 2}}));
}

TEST(GeographyGeneratorTest, ZoneTimeAddsEastAndSubtractsWestWithinTheDay) {
  // Zones are named in Chinese numerals, like 东八区 in the same sentence.
  const std::regex shape(
      "东八区区时为 (\\d+) 时，(东|西)(十一|十二|一|二|三|四|五|六|七|九|十)区的区时");
  // The map covers one to twelve, but the pattern leaves out 八, so a question asking for an eighth
  // zone fails to match at all.
  const std::map<std::string, int> numerals = {{"一", 1}, {"二", 2},  {"三", 3},    {"四", 4},
                                               {"五", 5}, {"六", 6},  {"七", 7},    {"八", 8},
                                               {"九", 9}, {"十", 10}, {"十一", 11}, {"十二", 12}};
  std::set<std::string> sides;
  for (int seed = 0; seed < 400; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = g7Timezone(random);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(problem.question, match, shape)) << problem.question;
    int base = std::stoi(match[1]);
    int zone = numerals.at(match[3]);
    bool east = match[2] == "东";
    sides.insert(match[2]);
    // The base is the time in the eighth zone east. With base 20, the ninth zone east gives 20 + 9
    // - 8 = 21 and the fifth zone west gives 20 - 8 - 5 = 7.
    int expected = east ? base + zone - 8 : base - 8 - zone;
    EXPECT_EQ(problem.answer, std::to_string(expected) + " 时") << problem.question;
    // Staying within 1 to 23 means no answer crosses midnight, so the question never has to
    // mention the day before or after.
    EXPECT_GE(expected, 1) << problem.question;
    EXPECT_LE(expected, 23) << problem.question;
    if (east) {
      EXPECT_NE(zone, 7);
      EXPECT_NE(zone, 8);
    } else {
      // The fifth zone west is already 13 hours behind, so its base must be at least 14 to keep
      // the answer at 1 or later.
      EXPECT_LE(zone, 5);
    }
  }
  // Without this the test would still pass if one side were never drawn, leaving half of the
  // formula untried.
  EXPECT_EQ(sides.size(), 2u);
}

TEST(GeographyGeneratorTest, SummitIsColderBySixDegreesPerThousandMetres) {
  const std::regex shape(
      "山脚海拔 (\\d+) 米处气温 (\\d+) ℃，山顶海拔 (\\d+) 米，山顶气温（每升高 100 米降 0.6 ℃）");
  std::set<std::string> answers;
  for (int seed = 0; seed < 200; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = g10LapseRate(random);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(problem.question, match, shape)) << problem.question;
    int footHeight = std::stoi(match[1]);
    int foot = std::stoi(match[2]);
    int rise = std::stoi(match[3]) - footHeight;
    EXPECT_TRUE(rise == 1000 || rise == 2000 || rise == 3000) << problem.question;
    // Integer steps run from left to right: a rise of 3000 gives 30, then 180, then 18, so 24 ℃ at
    // the foot becomes 6 ℃. The multiplication has to come before the division by 10, as 6 / 10
    // alone would be 0. The rises allowed above keep each division exact.
    EXPECT_EQ(problem.answer, std::to_string(foot - rise / 100 * 6 / 10) + " ℃");
    answers.insert(problem.answer);
  }
  EXPECT_TRUE(answers.contains("6 ℃")) << "24 ℃ at the foot and 3000 m up";
}

TEST(GeographyGeneratorTest, NaturalGrowthIsBirthRateLessDeathRate) {
  const std::regex shape("某地区人口出生率 (\\d+)‰，死亡率 (\\d+)‰，人口自然增长率");
  for (int seed = 0; seed < 100; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = g11PopGrowth(random);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(problem.question, match, shape)) << problem.question;
    // Both rates are per thousand, so they subtract directly: 20‰ less 7‰ is 13‰. The bounds below
    // keep the growth positive, so no answer carries a minus sign.
    int growth = std::stoi(match[1]) - std::stoi(match[2]);
    EXPECT_EQ(problem.answer, std::to_string(growth) + "‰");
    EXPECT_GE(growth, 5);
    EXPECT_LE(growth, 25);
  }
}

TEST(GeographyTablesTest, FactTablesHaveTheirRowsInForm) {
  // The counts are exact, so adding or removing a row means changing its number here as well.
  const std::vector<std::tuple<std::string, std::span<const FactRow>, std::size_t>> tables = {
      {"EARTH7", EARTH7(), 19},    {"SUNLIGHT", SUNLIGHT(), 8},  {"CHINA8", CHINA8(), 22},
      {"CLIMATE8", CLIMATE8(), 9}, {"WORLD9", WORLD9(), 53},     {"NATURAL10", NATURAL10(), 15},
      {"HUMAN11", HUMAN11(), 37},  {"REGION12", REGION12(), 49},
  };
  for (const auto& [name, rows, count] : tables) {
    EXPECT_EQ(rows.size(), count) << name;
    expectFactRows(rows, name);
  }
}

TEST(GeographyKindsTest, EveryTypeAndRowStatesWhatItsAnswerIs) {
  expectEveryTypeStatesItsKind(geographyProblems());
  // The last number is the type's position in its "pep" grade: in g7, 0 is "timezone", so "earth"
  // is 1 and "sunlight" is 2. The types that compute their answers have no table and are left out.
  const std::vector<std::tuple<std::string, std::span<const FactRow>, std::string, std::size_t>>
      tables = {
          {"EARTH7", EARTH7(), "g7", 1},    {"SUNLIGHT", SUNLIGHT(), "g7", 2},
          {"CHINA8", CHINA8(), "g8", 0},    {"CLIMATE8", CLIMATE8(), "g8", 1},
          {"WORLD9", WORLD9(), "g9", 0},    {"NATURAL10", NATURAL10(), "g10", 1},
          {"HUMAN11", HUMAN11(), "g11", 1}, {"REGION12", REGION12(), "g12", 0},
      };
  for (const auto& [name, rows, grade, type] : tables) {
    // The type's kind only serves rows that state none of their own. A position past the end
    // throws from at() rather than reading beyond the list.
    expectRowKinds(rows, gradeOf("pep", grade).types.at(type).answerKind, name);
  }
}

// Figures with their units, lists asked in order or as a set, and the core of
// a long answer, typed as pupils type them.
TEST(GeographyKindsTest, AnswersAreGradedByWhatTheyAre) {
  const std::string yangtze = "长江上游与中游、中游与下游的分界点（按先后顺序）";
  const std::string area = "我国的陆地面积";
  const std::string everest = "2020 年我国测定的珠穆朗玛峰峰顶雪面海拔";
  const std::string threeNorths = "“三北”防护林体系中的“三北”";
  // Each question must match the generated text exactly, as it is found by drawing until it
  // appears. The wrong cases sit close to the right ones: "960 平方千米" drops the 万, "6371 米" has the
  // wrong unit though a bare "6371" passes, and the Yangtze points fail only for being reversed.
  const TypedCase cases[] = {
      {"chinaGeo", yangtze, "宜昌、湖口", true},
      {"chinaGeo", yangtze, "湖口、宜昌", false},
      {"chinaGeo", area, "960万平方千米", true},
      {"chinaGeo", area, "约 960 万平方千米", true},
      {"chinaGeo", area, "960 平方千米", false},
      {"chinaGeo", "我国地势的总体特点", "西高东低", true},
      {"chinaGeo", "我国地势的总体特点", "东高西低", false},
      {"earth", "地球的平均半径", "6371", true},
      {"earth", "地球的平均半径", "6371 km", true},
      {"earth", "地球的平均半径", "6371 米", false},
      {"worldGeo", everest, "8848.86米", true},
      {"worldGeo", everest, "8844.43 米", false},
      {"region", "酸雨是 pH 小于多少的降水", "5.6", true},
      {"region", "酸雨是 pH 小于多少的降水", "5.7", false},
      {"region", threeNorths, "东北、华北、西北", true},
      {"region", threeNorths, "东北、华北", false},
      {"region", "导致全球气候变暖的最主要的温室气体", "CO2", true},
      {"climate", "秦岭—淮河一线大致与 1 月哪条等温线吻合", "0℃等温线", true},
      {"climate", "我国气候的主要特征", "季风气候显著、气候复杂多样", true},
      {"natural", "喜马拉雅山脉的成因", "板块碰撞挤压", true},
  };
  expectTypedCases(geographyProblems(), cases);
}

TEST(GeographySlipsTest, WrongAnswersAreSound) {
  // With the default 200 draws, each type needs at least 180 problems that carry wrong answers.
  expectGeneratedSlips(geographyProblems(), 0.9);
  // Random draws may miss a row, so the tables are also walked row by row; rows without wrong
  // answers are skipped.
  const std::vector<std::tuple<std::string, std::span<const FactRow>, std::string, std::size_t>>
      tables = {
          {"EARTH7", EARTH7(), "g7", 1},    {"SUNLIGHT", SUNLIGHT(), "g7", 2},
          {"CHINA8", CHINA8(), "g8", 0},    {"CLIMATE8", CLIMATE8(), "g8", 1},
          {"WORLD9", WORLD9(), "g9", 0},    {"NATURAL10", NATURAL10(), "g10", 1},
          {"HUMAN11", HUMAN11(), "g11", 1}, {"REGION12", REGION12(), "g12", 0},
      };
  for (const auto& [name, rows, grade, type] : tables) {
    expectRowSlips(rows, gradeOf("pep", grade).types.at(type).answerKind, name);
  }
}

}  // namespace
}  // namespace quillo::geography
