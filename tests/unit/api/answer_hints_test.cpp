#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "api/dispatcher.h"
#include "engine/answer_kind.h"
#include "engine/engine_tables.h"

namespace quillo::api {
namespace {

// The page shows the one row of an item's kind whose band holds the grade,
// so a row must name a kind grading knows and no two bands of a kind may
// claim the same grade.
TEST(AnswerHints, EachRowNamesAKindAndItsBandsDoNotOverlap) {
  std::map<std::string, std::set<int>> claimed;
  for (const auto& row : ANSWER_HINTS()) {
    SCOPED_TRACE(std::string(row.kind) + " g" + std::to_string(row.from));
    EXPECT_TRUE(parseStatedKind(row.kind).has_value());
    EXPECT_LE(row.from, row.to);
    for (int grade = row.from; grade <= row.to; ++grade) {
      EXPECT_TRUE(claimed[row.kind].insert(grade).second) << "g" << grade << " twice";
    }
  }
}

TEST(AnswerHints, TheCommandGivesEveryRowWithGradeIds) {
  const Outcome outcome = engineDispatcher().call("answer_hints", Json::object());
  ASSERT_EQ(outcome.status, Outcome::Status::ok);
  ASSERT_EQ(outcome.value.size(), ANSWER_HINTS().size());
  const Json& first = outcome.value.front();
  const AnswerHint& row = ANSWER_HINTS().front();
  EXPECT_EQ(first.at("kind"), row.kind);
  EXPECT_EQ(first.at("from"), "g" + std::to_string(row.from));
  EXPECT_EQ(first.at("to"), "g" + std::to_string(row.to));
  EXPECT_EQ(first.at("text"), row.text);
}

}  // namespace
}  // namespace quillo::api
