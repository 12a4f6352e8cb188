/*
 * Converts between "YYYY-MM-DD" texts and day counts. Reading checks the layout first, then the
 * year range, and last whether the calendar has such a day; the yes-or-no test is the same reading
 * with its result dropped. Writing does not check the range, so the text of a day outside
 * 2000–2199 will not read back.
 */
#include "engine/calendar_date.h"

#include <cstdio>

namespace quillo {

std::optional<std::chrono::sys_days> calendarDay(const std::string& text) {
  // The length is tested first, so the fixed positions used from here on exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // std::stoi would accept a leading space or sign, as in "+1"; requiring digits shuts those out
  // and also means the conversions below cannot throw.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  }
  int y = std::stoi(text.substr(0, 4));
  unsigned m = static_cast<unsigned>(std::stoi(text.substr(5, 2)));
  unsigned d = static_cast<unsigned>(std::stoi(text.substr(8, 2)));
  if (y < 2000 || y > 2199) return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m},
                                   std::chrono::day{d}};
  // Catches days the month lacks: "2023-02-29" has the right form but is refused, while
  // "2024-02-29" passes.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days{date};
}

std::string calendarDateText(std::chrono::sys_days day) {
  std::chrono::year_month_day date{day};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

bool isCalendarDate(const std::string& text) {
  return calendarDay(text).has_value();
}

}  // namespace quillo
