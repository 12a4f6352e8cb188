// The spaced-review schedule of the mistake notebook: a pure function of an
// item's box, its last review date, the pupil's answer and today's date.
// Dates are calendar dates "YYYY-MM-DD" in the pupil's local time, so a clock
// or daylight-saving change never shifts a day.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/calendar_date.h"

namespace quillo {

// Days until the next review for boxes 1 to 5.
inline constexpr std::array<int, 5> REVIEW_BOX_DAYS = {1, 3, 7, 14, 30};
inline constexpr int REVIEW_LAST_BOX = 5;

struct ReviewState {
  int box = 1;            // 1 to REVIEW_LAST_BOX
  std::string last;       // the date of the last answer that set the box
  std::string due;        // the first date on which the item is asked again
  bool mastered = false;  // right in the last box: the item leaves the notebook
};

// The state after one answer given on `today`:
// - wrong: back to box 1, due the next day;
// - right once the item was due (today >= last + its box's days): up one box,
//   due after the new box's days; right in the last box: mastered;
// - right before it was due: nothing changes, so a second right answer on
//   the same day never counts a box twice;
// - any answer dated before `last` (the machine's date went backwards): the
//   box is kept and re-anchored at today, so the item is never lost and never
//   left waiting for a date the clock may not reach again.
// Returns nothing when a date is not a calendar date (see calendar_date.h) or
// the box is outside 1 to REVIEW_LAST_BOX.
std::optional<ReviewState> reviewStep(int box, const std::string& last, bool correct,
                                      const std::string& today);

// Whether an item is asked on `today`: its due date has come, or its last
// review lies after today (the date went backwards). Invalid dates count as
// due, so a damaged record is shown rather than hidden for good.
bool reviewIsDue(const std::string& last, const std::string& due, const std::string& today);

}  // namespace quillo
