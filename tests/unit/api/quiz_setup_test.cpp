// Every command that takes a quiz setup reads it the same way: what one of
// them refuses, all refuse by name; what one accepts, all accept.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "api/dispatcher.h"
#include "tests/support/commands.h"

namespace quillo::api {
namespace {

using quillo::testing::callOk;

// The tests below loop over this list. A command added here also needs its own required arguments
// in setupFor, or the good setups would be refused.
const char* const SETUP_COMMANDS[] = {"build_quiz", "quiz_capacity", "worksheet"};

const Dispatcher& dispatcher() {
  static const Dispatcher instance = engineDispatcher();
  return instance;
}

// A good setup of each command with `change` merged in.
Json setupFor(const std::string& command, const char* change) {
  Json arguments{{"subject", "math"}, {"grade", "g3"}, {"seed", 4}};
  if (command == "worksheet") {
    arguments["count"] = 20;
    arguments["date"] = "2026-03-05";
  }
  // A merge patch replaces the keys it names, adds new ones and keeps the rest: {"grade":"g13"}
  // still has subject math and seed 4. A null would remove its key, and an array replaces the old
  // one whole.
  arguments.merge_patch(Json::parse(change));
  return arguments;
}

TEST(QuizSetup, EveryCommandRefusesWhatTheEngineDoesNotTeachByName) {
  struct Case {
    const char* change;
    const char* mentions;
  };
  // Several rows are wrong only in combination. Unit "m3a1" is accepted for grade 3 math in the
  // next test, but refused here with edition "bsd" or subject "mixed". Likewise "addSub" is a good
  // type for math and refused for the mixed challenge.
  const Case cases[] = {
      {R"({"subject":"art"})", "unknown subject \"art\""},
      {R"({"edition":"rjb"})", "unknown edition \"rjb\""},
      {R"({"subject":"physics","grade":"g3"})", "grade \"g3\" is not taught"},
      {R"({"grade":"g13"})", "grade \"g13\" is not taught"},
      {R"({"grade":""})", "grade \"\" is not taught"},
      {R"({"subject":"mixed","edition":"wgy"})", "only edition \"pep\""},
      {R"({"subject":"mixed","grade":"g13"})", "grade \"g13\" is not taught"},
      {R"({"unit":"m4a1"})", "unit \"m4a1\""},
      {R"({"edition":"bsd","unit":"m3a1"})", "unit \"m3a1\""},
      {R"({"subject":"mixed","unit":"m3a1"})", "unit \"m3a1\""},
      {R"({"quizType":"essay"})",
       R"(argument "quizType" must be "mix", "choice", "judge" or "blank")"},
      {R"({"quizType":""})", "quizType"},
      {R"({"tier":4})", "tier"},
      {R"({"types":[]})", "must not be empty"},
      {R"({"types":["tableMul"]})", "unknown type \"tableMul\""},
      {R"({"subject":"mixed","types":["addSub"]})", "mixed challenge"},
  };
  for (const char* command : SETUP_COMMANDS) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(command) + " " + c.change);
      Outcome outcome = dispatcher().call(command, setupFor(command, c.change));
      EXPECT_EQ(outcome.status, Outcome::Status::badArguments);
      EXPECT_NE(outcome.error.find(c.mentions), std::string::npos) << outcome.error;
    }
  }
}

TEST(QuizSetup, EveryCommandTakesTheSameGoodSetups) {
  const char* const changes[] = {
      R"({})",
      R"({"edition":"bsd","quizType":"choice","tier":2})",
      R"({"unit":"m3a1"})",
      R"({"types":["addSub"],"quizType":"blank"})",
      R"({"subject":"mixed","grade":"g8"})",
  };
  for (const char* command : SETUP_COMMANDS) {
    for (const char* change : changes) {
      SCOPED_TRACE(std::string(command) + " " + change);
      // The returned value is dropped on purpose: this test asks only whether the setup is
      // accepted, and callOk reports the error text when it is not.
      callOk(command, setupFor(command, change));
    }
  }
}

// A type practice prints as a sheet of those types, as it builds as a quiz.
TEST(QuizSetup, WorksheetHoldsOnlyTheChosenTypes) {
  Json sheet = callOk("worksheet", setupFor("worksheet", R"({"types":["addSub","mul1Digit"]})"));
  ASSERT_FALSE(sheet["items"].empty());
  for (const auto& item : sheet["items"]) {
    // An item without a type key reads as "" and fails the check below with its JSON printed,
    // where a plain lookup would throw.
    std::string key = item.value("typeKey", "");
    EXPECT_TRUE(key == "addSub" || key == "mul1Digit") << item.dump();
  }
}

// The grade is needed for a quiz; a sheet without one is for the first grade taught.
TEST(QuizSetup, OnlyTheWorksheetFillsInAMissingGrade) {
  for (const char* command : {"build_quiz", "quiz_capacity"}) {
    Json arguments = setupFor(command, "{}");
    arguments.erase("grade");
    Outcome outcome = dispatcher().call(command, arguments);
    EXPECT_EQ(outcome.status, Outcome::Status::badArguments) << command;
    EXPECT_NE(outcome.error.find("missing argument \"grade\""), std::string::npos) << outcome.error;
  }
  Json arguments = setupFor("worksheet", R"({"subject":"physics"})");
  // The base setup says g3, which physics refuses, so the grade has to be erased for the default
  // to apply.
  arguments.erase("grade");
  Json firstGrade = setupFor("worksheet", R"({"subject":"physics","grade":"g8"})");
  // Whole sheets can be compared because both setups carry the same seed and date; the filled-in
  // grade is then the only thing that could make them differ.
  EXPECT_EQ(callOk("worksheet", arguments), callOk("worksheet", firstGrade));
}

// A worksheet's date and a review date are one kind of date, checked in one place.
TEST(QuizSetup, WorksheetDateIsACalendarDateAsReviewDatesAre) {
  // The accepted range runs from 2000-01-01 to 2199-12-31, both included, and the day must exist:
  // 29 February passes in 2024, a leap year, and fails in 2026. Missing leading zeros, a trailing
  // space and full-width digits are refused, not tidied up.
  const std::pair<const char*, bool> dates[] = {
      {"2026-03-05", true},  {"2000-01-01", true},   {"2199-12-31", true},
      {"2024-02-29", true},  {"2026-02-29", false},  {"2026-02-30", false},
      {"2026-13-01", false}, {"2026-00-10", false},  {"2026-01-00", false},
      {"1999-12-31", false}, {"2200-01-01", false},  {"5.3.2026", false},
      {"2026-3-5", false},   {"2026-03-05 ", false}, {"２０２６-03-05", false},
      {"", false},
  };
  for (const auto& [date, valid] : dates) {
    SCOPED_TRACE(date);
    Json arguments = setupFor("worksheet", "{}");
    arguments["date"] = date;
    Outcome outcome = dispatcher().call("worksheet", arguments);
    EXPECT_EQ(outcome.status == Outcome::Status::ok, valid) << outcome.error;
    if (!valid) {
      // The whole message is compared, so a badly written date and an impossible one must give the
      // same text.
      EXPECT_EQ(outcome.error, "worksheet: argument \"date\" must be a date written YYYY-MM-DD");
    }
    // The item list is empty, so the date alone decides whether the call succeeds.
    Outcome review =
        dispatcher().call("review_due", Json{{"today", date}, {"items", Json::array()}});
    EXPECT_EQ(review.status == Outcome::Status::ok, valid) << review.error;
  }
}

}  // namespace
}  // namespace quillo::api
