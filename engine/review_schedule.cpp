#include "engine/review_schedule.h"

#include <chrono>
#include <cstdio>

namespace quillo {

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

std::optional<sys_days> parseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  int y = std::stoi(text.substr(0, 4));
  unsigned m = static_cast<unsigned>(std::stoi(text.substr(5, 2)));
  unsigned d = static_cast<unsigned>(std::stoi(text.substr(8, 2)));
  if (y < 2000 || y > 2199) return std::nullopt;
  year_month_day date{year{y}, month{m}, day{d}};
  if (!date.ok()) return std::nullopt;
  return sys_days{date};
}

std::string formatDate(sys_days days) {
  year_month_day date{days};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

int boxDays(int box) {
  return REVIEW_BOX_DAYS[static_cast<std::size_t>(box - 1)];
}

}  // namespace

bool isCalendarDate(const std::string& text) {
  return parseDate(text).has_value();
}

std::optional<ReviewState> reviewStep(int box, const std::string& last, bool correct,
                                      const std::string& today) {
  auto lastDay = parseDate(last);
  auto now = parseDate(today);
  if (!lastDay || !now || box < 1 || box > REVIEW_LAST_BOX) return std::nullopt;

  auto anchored = [&](int newBox) {
    return ReviewState{newBox, today, formatDate(*now + std::chrono::days{boxDays(newBox)}), false};
  };
  if (!correct) return anchored(1);
  if (*now < *lastDay) return anchored(box);
  sys_days due = *lastDay + std::chrono::days{boxDays(box)};
  if (*now < due) return ReviewState{box, last, formatDate(due), false};
  if (box == REVIEW_LAST_BOX) return ReviewState{box, today, today, true};
  return anchored(box + 1);
}

bool reviewIsDue(const std::string& last, const std::string& due, const std::string& today) {
  auto lastDay = parseDate(last);
  auto dueDay = parseDate(due);
  auto now = parseDate(today);
  if (!lastDay || !dueDay || !now) return true;
  return *now >= *dueDay || *lastDay > *now;
}

}  // namespace quillo
