/*
 * Calls the curriculum commands by name with JSON arguments and checks the JSON that comes back.
 * Successful calls go through callOk, while rejected ones go straight to the dispatcher so that
 * the status and error text can be read. Together they fix the difference between a valid question
 * with no result, which succeeds, and malformed arguments, which do not.
 */
#include "tests/support/commands.h"

#include <gtest/gtest.h>

#include "api/dispatcher.h"

namespace quillo::api {
namespace {

using quillo::testing::callOk;

TEST(CurriculumCommands, UnitsListsSemestersWithUnitsAndOmitsAbsentLists) {
  const Json semesters = callOk("units", {{"subject", "math"}, {"grade", "g2"}});
  ASSERT_TRUE(semesters.is_array());
  ASSERT_EQ(semesters.size(), 2u);
  EXPECT_EQ(semesters[0]["s"], "上");
  EXPECT_EQ(semesters[1]["s"], "下");
  // The third unit is read by index below.
  ASSERT_GE(semesters[1]["units"].size(), 3u);

  // Whole objects are compared, so an absent list must be left out entirely; a "gens" key holding
  // null or an empty array would fail.
  EXPECT_EQ(
      semesters[0]["units"][1],
      Json::parse(R"({"k": "m2a2", "name": "表内乘法", "types": ["tableMul", "mulAddSub"]})"));
  EXPECT_EQ(
      semesters[1]["units"][2],
      Json::parse(
          R"({"k": "m2b3", "name": "解决问题专题（排队/剩余）", "gens": ["lineup", "ropeLeft"]})"));

  // A subject without a curriculum is a valid request with an empty answer, not an error.
  EXPECT_EQ(callOk("units", {{"subject", "english"}, {"grade", "g3"}}), Json::array());
}

TEST(CurriculumCommands, FindUnitGivesTheUnitOrNull) {
  EXPECT_EQ(callOk("find_unit", {{"subject", "chemistry"}, {"grade", "g9"}, {"key", "c9a1"}}),
            Json::parse(R"({"k": "c9a1", "name": "走进化学世界（实验基本操作）"})"));
  EXPECT_EQ(callOk("find_unit", {{"subject", "math"}, {"grade", "g8"}, {"key", "m8b2"}}),
            Json::parse(R"({"k": "m8b2", "name": "勾股定理", "types": ["pythagoras"],
                            "gens": ["pythagoras"]})"));
  // The key exists in g3 but is asked for in g4, so the result is null; an empty key is treated
  // the same way.
  EXPECT_TRUE(
      callOk("find_unit", {{"subject", "math"}, {"grade", "g4"}, {"key", "m3a1"}}).is_null());
  EXPECT_TRUE(callOk("find_unit", {{"subject", "math"}, {"grade", "g4"}, {"key", ""}}).is_null());
}

TEST(CurriculumCommands, MissingOrMistypedArgumentsAreRejected) {
  struct Case {
    std::string command;
    Json arguments;
    std::string culprit;  // the argument the error text names
  };
  // The rows cover a missing argument, a number where text is expected, and an explicit null,
  // which is rejected just like a missing value.
  const std::vector<Case> cases = {
      {"units", {{"grade", "g1"}}, "subject"},
      {"units", {{"subject", "math"}, {"grade", 1}}, "grade"},
      {"find_unit", {{"subject", "math"}, {"grade", "g4"}}, "key"},
      {"find_unit", {{"subject", "math"}, {"grade", "g4"}, {"key", nullptr}}, "key"},
  };
  for (const auto& c : cases) {
    const auto outcome = engineDispatcher().call(c.command, c.arguments);
    EXPECT_EQ(outcome.status, Outcome::Status::badArguments)
        << c.command << " " << c.arguments.dump();
    // The wording is left free; the message only has to name the argument at fault.
    EXPECT_NE(outcome.error.find(c.culprit), std::string::npos) << outcome.error;
  }
}

}  // namespace
}  // namespace quillo::api
