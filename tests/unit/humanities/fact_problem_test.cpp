/*
 * Checks how a fact row becomes a problem and how a table of rows becomes a generator. One test
 * hands rows straight to factProblem and reads the fields back; the other draws from a generator
 * limited to one topic and compares the questions seen.
 */
#include "generators/shared/fact_problem.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace quillo {
namespace {

const char* const QIN[] = {"秦"};

TEST(FactProblem, TheRowsKindWinsThenTheAnswersShapeThenTheFallback) {
  struct Case {
    FactRow row;
    const char* kind;
  };
  // The first two rows state their kind, so the fallback "concept" must not show. "1840 年" states
  // none and is known as a year by its answer; the last row has neither and takes the fallback.
  const Case cases[] = {
      {{.question = "统一六国的朝代", .answer = "秦朝", .kind = "dynasty"}, "t:dynasty"},
      {{.question = "某书", .answer = "《论语》", .kind = "classic"}, "t:classic"},
      {{.question = "鸦片战争爆发的时间", .answer = "1840 年"}, "t:year"},
      {{.question = "我国的国体", .answer = "人民民主专政"}, "t:concept"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(factProblem(c.row, "t", "concept").kind, c.kind) << c.row.answer;
  }
  FactRow accepted{.question = "推行郡县制的朝代",
                   .answer = "秦朝",
                   .kind = "dynasty",
                   .accepted = QIN,
                   .orderFree = true};
  RawProblem problem = factProblem(accepted, "t", "fact");
  EXPECT_EQ(problem.question, "推行郡县制的朝代");
  EXPECT_EQ(problem.answer, "秦朝");
  EXPECT_EQ(problem.accepted, (std::vector<std::string>{"秦"}));
  EXPECT_TRUE(problem.orderFree);
}

TEST(FactsOf, DrawsOnlyTheRowsOfItsTopicAndRefusesAnUnservedTopic) {
  const FactRow table[] = {
      {.topic = "cell", .question = "细胞的控制中心", .answer = "细胞核"},
      {.topic = "gene", .question = "遗传物质的主要载体", .answer = "染色体"},
      {.topic = "cell", .question = "植物细胞特有的能量转换器", .answer = "叶绿体"},
  };
  Generator cells = factsOf(table, "cell");
  Random random(3);
  std::set<std::string> asked;
  // Forty draws over two matching rows leave next to no chance of missing one, and the exact set
  // also shows the "gene" row never came up.
  for (int i = 0; i < 40; ++i) {
    RawProblem problem = cells(random);
    asked.insert(problem.question);
    EXPECT_EQ(problem.kind, "cell:fact");
  }
  EXPECT_EQ(asked, (std::set<std::string>{"细胞的控制中心", "植物细胞特有的能量转换器"}));
  // The throw is expected from building the generator, before anything is drawn.
  EXPECT_THROW(factsOf(table, "eco"), std::logic_error);

  // Rows without a topic serve every draw of their table, under the given key.
  const FactRow plain[] = {{.question = "文艺复兴的核心思想", .answer = "人文主义"}};
  EXPECT_EQ(factsOf(plain, "world")(random).kind, "world:fact");
}

}  // namespace
}  // namespace quillo
