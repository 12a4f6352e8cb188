// Calendar dates as the program writes them: "YYYY-MM-DD", years 2000–2199.
// The range keeps a damaged or mistyped year from passing as a date; every
// date the program stores or prints (review dates, a worksheet's date) is read
// here.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quillo {

// The day a text names, or nothing when it is not a real date in that form.
std::optional<std::chrono::sys_days> calendarDay(const std::string& text);

// The "YYYY-MM-DD" text of a day.
std::string calendarDateText(std::chrono::sys_days day);

bool isCalendarDate(const std::string& text);

}  // namespace quillo
