// The pattern commands through a dispatcher: argument checks and JSON shapes.
#include <gtest/gtest.h>

#include "api/dispatcher.h"

namespace quillo::api {

// Runs the pattern commands by name with JSON arguments and checks the status and value that come
// back. Each test starts from patternDispatcher(), which registers the commands on a new
// Dispatcher, so the tests share no dispatcher. The function is declared outside the unnamed
// namespace, because inside it the name would mean a separate function local to these tests.
void addPatternCommands(Dispatcher& dispatcher);

namespace {

Dispatcher patternDispatcher() {
  Dispatcher dispatcher;
  addPatternCommands(dispatcher);
  return dispatcher;
}

TEST(PatternCommands, ProblemsAreReproducibleBankItems) {
  auto dispatcher = patternDispatcher();
  // The null subject leaves the choice of subject open, and a count of 12 makes index 10 exist for
  // the English check below.
  Json arguments = {{"subject", nullptr}, {"grade", "g8"}, {"count", 12}, {"seed", 5}};
  auto first = dispatcher.call("pattern_problems", arguments);
  ASSERT_EQ(first.status, Outcome::Status::ok) << first.error;
  ASSERT_TRUE(first.value.is_array());
  ASSERT_EQ(first.value.size(), 12u);
  for (const auto& item : first.value) {
    EXPECT_EQ(item["bank"], true);
    EXPECT_TRUE(item["question"].is_string());
    EXPECT_TRUE(item["source"].is_string());
  }
  EXPECT_EQ(first.value[10]["subject"], "english");
  EXPECT_EQ(first.value[10]["type"], "choice");
  // The second call must give equal JSON for the same seed, so the first may leave nothing behind
  // that changes the draw.
  EXPECT_EQ(dispatcher.call("pattern_problems", arguments).value, first.value);

  auto unit = dispatcher.call(
      "pattern_problems",
      {{"subject", "chemistry"}, {"grade", "g9"}, {"count", 3}, {"unit", "c9b4"}, {"seed", 1}});
  ASSERT_EQ(unit.status, Outcome::Status::ok) << unit.error;
  // The unit has fewer facts than asked for, and none is asked twice.
  EXPECT_FALSE(unit.value.empty());
  EXPECT_LE(unit.value.size(), 3u);
}

TEST(PatternCommands, CapacityIsAnInteger) {
  auto dispatcher = patternDispatcher();
  struct Case {
    Json arguments;
    int expected;
  };
  // The first two rows show that a null unit and a left-out unit count the same. The last expects
  // an ok status with zero, not an error.
  const std::vector<Case> cases = {
      {{{"subject", nullptr}, {"grade", "g8"}, {"unit", nullptr}}, 1166},
      {{{"subject", nullptr}, {"grade", "g8"}}, 1166},
      {{{"subject", "math"}, {"grade", "g6"}, {"unit", "m6b2"}}, 240},
      {{{"subject", "politics"}, {"grade", "g11"}}, 0},
  };
  for (const auto& c : cases) {
    auto outcome = dispatcher.call("pattern_capacity", c.arguments);
    ASSERT_EQ(outcome.status, Outcome::Status::ok) << c.arguments.dump() << outcome.error;
    EXPECT_EQ(outcome.value, c.expected) << c.arguments.dump();
  }
}

TEST(PatternCommands, BadArgumentsAreRefused) {
  auto dispatcher = patternDispatcher();
  // Each row breaks one rule: a count below zero, a count one past MAX_COUNT, a missing grade,
  // then a wrong type for subject, grade and unit.
  const std::vector<std::pair<std::string, Json>> cases = {
      {"pattern_problems", {{"subject", "math"}, {"grade", "g5"}, {"count", -1}}},
      {"pattern_problems", {{"subject", "math"}, {"grade", "g5"}, {"count", MAX_COUNT + 1}}},
      {"pattern_problems", {{"subject", "math"}, {"count", 5}}},
      {"pattern_problems", {{"subject", 3}, {"grade", "g5"}, {"count", 5}}},
      {"pattern_capacity", {{"subject", "math"}, {"grade", 5}}},
      {"pattern_capacity", {{"subject", "math"}, {"grade", "g5"}, {"unit", true}}},
  };
  for (const auto& [name, arguments] : cases) {
    auto outcome = dispatcher.call(name, arguments);
    EXPECT_EQ(outcome.status, Outcome::Status::badArguments) << name << " " << arguments.dump();
  }
}

}  // namespace
}  // namespace quillo::api
