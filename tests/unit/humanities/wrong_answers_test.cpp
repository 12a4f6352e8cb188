// Wrong answers seen offered beside fact questions, and what a teacher offers
// instead; the same fact asked in two forms, known as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generators/biology/biology_problems.h"
#include "generators/geography/geography_problems.h"
#include "generators/history/history_problems.h"
#include "generators/politics/politics_problems.h"
#include "tests/unit/humanities/fact_checks.h"

namespace quillo {
namespace {

using humanities_test::fillInOf;
using humanities_test::slipFault;

const TypeEntry& typeNamed(const SubjectEngine& engine, const std::string& key) {
  for (const auto& grade : engine.grades) {
    for (const auto& type : grade.types) {
      if (type.key == key) return type;
    }
  }
  throw std::runtime_error("no type " + key);
}

// A question, a wrong answer seen beside it (a term of another kind, a text
// that holds part of the key, a year one off), and one a pupil really gives.
struct SeenOption {
  const SubjectEngine& engine;
  std::string type;
  std::string question;
  std::string seen;
  std::string sound;
};

TEST(WrongAnswersTest, SeenOptionsGiveWayToMistakesPupilsMake) {
  const SeenOption rows[] = {
      {biology::biologyProblems(), "microscope", "光线较暗时，为使视野变亮，应选用的反光镜是",
       "低倍物镜", "平面镜"},
      {biology::biologyProblems(), "microscope", "光线较暗时，为使视野变亮，应选用的反光镜是",
       "物镜", "凸面镜"},
      {politics::politicsProblems(), "law", "主刑中限制犯罪分子一定自由、但不予关押的刑罚", "人民",
       "拘役"},
      {politics::politicsProblems(), "law", "主刑中限制犯罪分子一定自由、但不予关押的刑罚",
       "保障书", "有期徒刑"},
      {biology::biologyProblems(), "genetics", "人的体细胞中染色体的数目", "24 对（46 条）",
       "22 对（44 条）"},
      {history::historyProblems(), "modern", "鸦片战争爆发的时间", "1841 年", "1842 年"},
      {history::historyProblems(), "dynastyOrder", "我国历史朝代顺序：西周 之后是哪个朝代（时期）",
       "春秋", "商"},
      {geography::geographyProblems(), "earth", "地球的平均半径", "6372 千米", "12742 千米"},
  };
  for (const auto& row : rows) {
    QuizItem item = fillInOf(typeNamed(row.engine, row.type), row.question);
    SCOPED_TRACE(row.question);
    const auto& slips = item.slips;
    EXPECT_EQ(std::count(slips.begin(), slips.end(), row.seen), 0);
    EXPECT_EQ(std::count(slips.begin(), slips.end(), row.sound), 1);
    EXPECT_EQ(slipFault(item, row.sound), "");
  }
}

// No offered number of chromosomes holds the key's count of single ones.
TEST(WrongAnswersTest, ChromosomeCountsDoNotRepeatThePartOfTheKey) {
  QuizItem item =
      fillInOf(typeNamed(biology::biologyProblems(), "genetics"), "人的体细胞中染色体的数目");
  ASSERT_EQ(item.slips.size(), 3u);
  for (const auto& slip : item.slips) EXPECT_EQ(slip.find("46 条"), std::string::npos) << slip;
}

// Two questions that ask one fact, known by the same name.
struct OneFact {
  const SubjectEngine& engine;
  std::string type;
  std::string question;
  std::string fact;
};

TEST(WrongAnswersTest, OneFactAskedTwoWaysIsKnownAsOne) {
  const OneFact rows[] = {
      {history::historyProblems(), "world", "改良蒸汽机、推动人类进入“蒸汽时代”的发明家", "瓦特"},
      {history::historyProblems(), "dynastyOrder", "我国历史朝代顺序：西周 之后是哪个朝代（时期）",
       "朝代顺序：西周—东周"},
      {history::historyProblems(), "dynastyOrder", "我国历史朝代顺序：东周 之前是哪个朝代（时期）",
       "朝代顺序：西周—东周"},
      {history::historyProblems(), "ancient", "我国第一部纪传体通史", "《史记》"},
      {history::historyProblems(), "historySense", "《史记》的作者", "《史记》"},
      {biology::biologyProblems(), "evolution", "提出自然选择学说的科学家", "达尔文"},
  };
  for (const auto& row : rows) {
    QuizItem item = fillInOf(typeNamed(row.engine, row.type), row.question);
    EXPECT_EQ(item.fact, row.fact) << row.question;
  }
}

}  // namespace
}  // namespace quillo
