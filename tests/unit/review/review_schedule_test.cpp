/*
 * Checks the review schedule's two functions with fixed dates passed in as text, so no result
 * depends on the clock. reviewStep turns a box, the last review date, an answer and today's date
 * into the next state, or into nothing when the input is bad; reviewIsDue tells whether an item
 * should be shown. Tables cover single steps, and one test feeds each state back into the next
 * call to walk an item through to mastery.
 */
#include "engine/review_schedule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quillo {
namespace {

// One call of reviewStep and the state it must return; `what` is printed when the row fails.
struct StepCase {
  const char* what;
  int box;
  const char* last;
  bool correct;
  const char* today;
  int wantBox;
  const char* wantLast;
  const char* wantDue;
  bool wantMastered;
};

// The boxes wait 1, 3, 7, 14 and 30 days, and a due date is the last review plus the wait of the
// resulting box. A right answer too early leaves everything alone: box 3 last seen on 12-10 is due
// on 12-17, so on 12-16 it keeps box, last and due. A last date after today is replaced by today,
// so box 3 is then due on 12-23, seven days on.
const StepCase STEP_CASES[] = {
    {"new mistake enters box 1, due tomorrow", 1, "2026-12-15", false, "2026-12-15", 1,
     "2026-12-15", "2026-12-16", false},
    {"right when due moves up to box 2 (3 days)", 1, "2026-12-15", true, "2026-12-16", 2,
     "2026-12-16", "2026-12-19", false},
    {"right in box 2 moves to box 3 (7 days)", 2, "2026-12-16", true, "2026-12-19", 3, "2026-12-19",
     "2026-12-26", false},
    {"right in box 3 moves to box 4 (14 days)", 3, "2026-12-19", true, "2026-12-26", 4,
     "2026-12-26", "2027-01-09", false},
    {"right in box 4 moves to box 5 (30 days)", 4, "2026-12-26", true, "2027-01-09", 5,
     "2027-01-09", "2027-02-08", false},
    {"right in the last box is mastered", 5, "2027-01-09", true, "2027-02-08", 5, "2027-02-08",
     "2027-02-08", true},
    {"right long after due still moves one box only", 2, "2026-01-01", true, "2026-12-15", 3,
     "2026-12-15", "2026-12-22", false},
    {"wrong in a high box falls back to box 1", 4, "2026-12-01", false, "2026-12-20", 1,
     "2026-12-20", "2026-12-21", false},
    {"wrong before due also falls back", 3, "2026-12-15", false, "2026-12-16", 1, "2026-12-16",
     "2026-12-17", false},
    {"right twice on one day counts once", 2, "2026-12-16", true, "2026-12-16", 2, "2026-12-16",
     "2026-12-19", false},
    {"right before due changes nothing", 3, "2026-12-10", true, "2026-12-16", 3, "2026-12-10",
     "2026-12-17", false},
    {"date went back: right keeps the box, re-anchored at today", 3, "2026-12-20", true,
     "2026-12-16", 3, "2026-12-16", "2026-12-23", false},
    {"date went back years: never waits for the old date", 5, "2030-06-01", true, "2026-12-16", 5,
     "2026-12-16", "2027-01-15", false},
    {"date went back: wrong still goes to box 1", 4, "2026-12-20", false, "2026-12-16", 1,
     "2026-12-16", "2026-12-17", false},
    {"month and year ends roll over", 5, "2026-12-01", false, "2026-12-31", 1, "2026-12-31",
     "2027-01-01", false},
    {"leap day exists in 2028", 2, "2028-02-26", true, "2028-02-29", 3, "2028-02-29", "2028-03-07",
     false},
};

TEST(ReviewStep, FollowsTheBoxes) {
  for (const auto& c : STEP_CASES) {
    SCOPED_TRACE(c.what);
    auto state = reviewStep(c.box, c.last, c.correct, c.today);
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->box, c.wantBox);
    EXPECT_EQ(state->last, c.wantLast);
    EXPECT_EQ(state->due, c.wantDue);
    EXPECT_EQ(state->mastered, c.wantMastered);
  }
}

// An item answered right on every due day walks boxes 1 → 5 and is mastered
// on the fifth review, 1 + 3 + 7 + 14 + 30 = 55 days after it was missed.
TEST(ReviewStep, RightOnEveryDueDayMastersAfterFiftyFiveDays) {
  auto state = reviewStep(1, "2026-12-15", false, "2026-12-15");
  ASSERT_TRUE(state);
  int reviews = 0;
  while (!state->mastered) {
    // Counts the review and also ends the test if mastery never comes, which would otherwise loop
    // for ever.
    ASSERT_LT(++reviews, 10);
    // Passing the due date as today answers each item on the first day it counts; a day earlier
    // the box would not move.
    state = reviewStep(state->box, state->last, true, state->due);
    ASSERT_TRUE(state);
  }
  EXPECT_EQ(reviews, 5);
  EXPECT_EQ(state->last, "2027-02-08");
}

// Each row has one fault: a box outside 1 to 5, a day or month that does not exist, a missing
// zero, wrong separators, an empty date, a sign in the year, a year too early, or a trailing
// space. Either date can cause the refusal.
TEST(ReviewStep, RefusesBadInput) {
  const struct {
    int box;
    const char* last;
    const char* today;
  } bad[] = {
      {0, "2026-12-15", "2026-12-16"}, {6, "2026-12-15", "2026-12-16"},
      {1, "2026-02-30", "2026-12-16"}, {1, "2026-12-15", "2026-13-01"},
      {1, "2026-12-5", "2026-12-16"},  {1, "2026/12/15", "2026-12-16"},
      {1, "", "2026-12-16"},           {1, "2026-12-15", "+026-12-16"},
      {1, "1999-12-31", "2026-12-16"}, {1, "2026-12-15", "2026-12-16 "},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(std::string(c.last) + " / " + c.today + " box " + std::to_string(c.box));
    EXPECT_FALSE(reviewStep(c.box, c.last, true, c.today).has_value());
  }
}

// The item is due from its due date onwards, however late today is. Dates that make no sense count
// as due too, so a damaged entry comes up again instead of vanishing.
TEST(ReviewIsDue, DueDateComesOrDateWentBack) {
  const struct {
    const char* last;
    const char* due;
    const char* today;
    bool want;
  } cases[] = {
      {"2026-12-15", "2026-12-16", "2026-12-15", false},
      {"2026-12-15", "2026-12-16", "2026-12-16", true},
      {"2026-12-15", "2026-12-16", "2027-03-01", true},
      {"2030-01-01", "2030-01-31", "2026-12-16", true},  // last review lies ahead
      {"2026-12-15", "garbage", "2026-12-16", true},     // damaged: shown, not hidden
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.last) + " " + c.due + " " + c.today);
    EXPECT_EQ(reviewIsDue(c.last, c.due, c.today), c.want);
  }
}

}  // namespace
}  // namespace quillo
