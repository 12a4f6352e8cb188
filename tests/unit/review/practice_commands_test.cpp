// The commands behind the mistake notebook: the schedule as the page calls
// it, and quizzes restricted to chosen engine types.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "api/dispatcher.h"

namespace quillo::api {
namespace {

// The dispatcher is a function-local static, built on the first call and then shared by the tests
// here. The arguments are parsed before the dispatcher sees them, so they must be well-formed
// JSON; the refusals tested below are about content.
Outcome call(const std::string& name, const std::string& arguments) {
  static const Dispatcher dispatcher = engineDispatcher();
  return dispatcher.call(name, Json::parse(arguments));
}

TEST(BuildQuizTypes, DrawsOnlyTheChosenTypesInEveryQuizType) {
  for (const char* quizType : {"mix", "choice", "judge", "blank"}) {
    for (int seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(std::string(quizType) + " seed " + std::to_string(seed));
      // The raw string breaks over two lines; the line break falls between two members, where JSON
      // allows white space.
      auto outcome = call("build_quiz", R"({"subject":"math","edition":"pep","grade":"g3",
          "count":10,"quizType":")" + std::string(quizType) +
                                            R"(","types":["addSub","mul1Digit"],"seed":)" +
                                            std::to_string(seed) + "}");
      ASSERT_EQ(outcome.status, Outcome::Status::ok) << outcome.error;
      // An empty quiz would pass the loop below without checking anything.
      ASSERT_FALSE(outcome.value.empty());
      std::set<std::string> questions;
      for (const auto& item : outcome.value) {
        EXPECT_FALSE(item.contains("bank")) << item.dump();
        std::string key = item.value("typeKey", "");
        EXPECT_TRUE(key == "addSub" || key == "mul1Digit") << item.dump();
        // insert().second is false for a question already drawn, so a repeat within one quiz
        // fails. The set starts empty for each seed, so two quizzes may share a question.
        EXPECT_TRUE(questions.insert(item["question"].get<std::string>()).second) << item.dump();
      }
    }
  }
}

TEST(BuildQuizTypes, GeneratedItemsCarryTheirTypeKey) {
  auto outcome = call("build_quiz", R"({"subject":"chinese","grade":"g5","count":20,"seed":9})");
  ASSERT_EQ(outcome.status, Outcome::Status::ok) << outcome.error;
  for (const auto& item : outcome.value) {
    // Comparing two booleans with NE demands exactly one of them: an item has a typeKey or is
    // marked as bank, never both and never neither. A missing "bank" counts as false.
    EXPECT_NE(item.contains("typeKey"), item.value("bank", false)) << item.dump();
  }
}

// One bad key refuses the whole request, even beside a good one, as the row with "addSub" and
// "nope" shows. Each error is only a fragment that the message must contain.
TEST(BuildQuizTypes, RefusesTypesThatCannotBeDrawn) {
  const struct {
    const char* arguments;
    const char* error;
  } cases[] = {
      {R"({"subject":"math","grade":"g3","types":["tableMul"]})", "unknown type \"tableMul\""},
      {R"({"subject":"math","grade":"g3","types":["addSub","nope"]})", "unknown type \"nope\""},
      {R"({"subject":"math","grade":"g3","types":[]})", "must not be empty"},
      {R"({"subject":"math","grade":"g3","types":"addSub"})", "types"},
      {R"({"subject":"mixed","grade":"g3","types":["addSub"]})", "mixed"},
      {R"({"subject":"nope","grade":"g3","types":["addSub"]})", "unknown subject \"nope\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    auto outcome = call("build_quiz", c.arguments);
    EXPECT_EQ(outcome.status, Outcome::Status::badArguments);
    EXPECT_NE(outcome.error.find(c.error), std::string::npos) << outcome.error;
  }
}

TEST(ReviewCommands, StepAndDueAsThePageCallsThem) {
  auto step =
      call("review_step", R"({"box":1,"last":"2026-12-15","correct":true,"today":"2026-12-16"})");
  ASSERT_EQ(step.status, Outcome::Status::ok) << step.error;
  // The dump is compared as text, so the order of the members counts as well as their values.
  EXPECT_EQ(step.value.dump(),
            R"({"box":2,"last":"2026-12-16","due":"2026-12-19","mastered":false})");

  // In turn: a string where a boolean belongs, a box beyond the last, a date in another notation,
  // and no "today".
  const char* refused[] = {
      R"({"box":1,"last":"2026-12-15","correct":"yes","today":"2026-12-16"})",
      R"({"box":9,"last":"2026-12-15","correct":true,"today":"2026-12-16"})",
      R"({"box":1,"last":"15.12.2026","correct":true,"today":"2026-12-16"})",
      R"({"box":1,"last":"2026-12-15","correct":true})",
  };
  for (const char* arguments : refused) {
    EXPECT_EQ(call("review_step", arguments).status, Outcome::Status::badArguments) << arguments;
  }

  auto due = call("review_due", R"({"today":"2026-12-16","items":[{"last":"2026-12-15",
      "due":"2026-12-16"},{"last":"2026-12-16","due":"2026-12-17"},{"last":"2027-01-01",
      "due":"2027-01-04"},{}]})");
  ASSERT_EQ(due.status, Outcome::Status::ok) << due.error;
  // The answers stand in the order of the items. The second is due only tomorrow; the third has a
  // last review after today and the fourth has no dates at all, and both of these count as due.
  EXPECT_EQ(due.value.dump(), "[true,false,true,true]");
}

}  // namespace
}  // namespace quillo::api
