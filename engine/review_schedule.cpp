/*
 * Moves an item between review boxes by whole calendar days, parsing the dates on entry and
 * writing them back as text; the caller keeps the state.
 */
#include "engine/review_schedule.h"

namespace quillo {

namespace {

int boxDays(int box) {
  return REVIEW_BOX_DAYS[static_cast<std::size_t>(box - 1)];
}

}  // namespace

std::optional<ReviewState> reviewStep(int box, const std::string& last, bool correct,
                                      const std::string& today) {
  auto lastDay = calendarDay(last);
  auto now = calendarDay(today);
  if (!lastDay || !now || box < 1 || box > REVIEW_LAST_BOX) return std::nullopt;

  auto anchored = [&](int newBox) {
    return ReviewState{newBox, today, calendarDateText(*now + std::chrono::days{boxDays(newBox)}),
                       false};
  };
  if (!correct) return anchored(1);
  if (*now < *lastDay) return anchored(box);
  std::chrono::sys_days due = *lastDay + std::chrono::days{boxDays(box)};
  // Keeping the old last date stops early answers from postponing the review: box 2 last set on
  // the 1st stays due on the 4th.
  if (*now < due) return ReviewState{box, last, calendarDateText(due), false};
  // Tested before the step up, because boxDays(box + 1) would read past the table here.
  if (box == REVIEW_LAST_BOX) return ReviewState{box, today, today, true};
  return anchored(box + 1);
}

bool reviewIsDue(const std::string& last, const std::string& due, const std::string& today) {
  auto lastDay = calendarDay(last);
  auto dueDay = calendarDay(due);
  auto now = calendarDay(today);
  if (!lastDay || !dueDay || !now) return true;
  return *now >= *dueDay || *lastDay > *now;
}

}  // namespace quillo
