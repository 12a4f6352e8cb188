/*
 * Registers the command that makes a printable worksheet. It checks the quiz arguments, fills in
 * today's date and a random seed where none is given, builds the sheet and returns it as JSON. A
 * quiz without items becomes an error, not a blank sheet.
 */
#include <ctime>

#include "api/commands.h"
#include "api/json_convert.h"
#include "api/quiz_setup_args.h"
#include "api/worksheet.h"
#include "engine/calendar_date.h"

namespace quillo::api {

namespace {

// A sheet asked for without a grade is for the first grade taught.
constexpr SetupReading WORKSHEET_READING{WORKSHEET_MIN_COUNT, WORKSHEET_MAX_COUNT, 20, true};

// Uses the machine's local time zone, so the date changes at local midnight. localtime_r writes
// into a local struct instead of a buffer shared between threads.
std::string today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::string readDate(const Args& args) {
  if (!args.has("date")) return today();
  std::string date = args.string("date");
  if (!isCalendarDate(date)) {
    throw ArgumentError{"argument \"date\" must be a date written YYYY-MM-DD"};
  }
  return date;
}

// A given seed may be 0 to WORKSHEET_MAX_SEED, while a drawn one always has six digits. Neither
// can be negative, so the casts lose nothing.
std::uint64_t readSeed(const Args& args) {
  if (args.has("seed"))
    return static_cast<std::uint64_t>(args.integer("seed", 0, WORKSHEET_MAX_SEED));
  Random fresh = Random::fresh();
  return static_cast<std::uint64_t>(randInt(fresh, 100'000, 999'999));
}

}  // namespace

void addWorksheetCommands(Dispatcher& dispatcher) {
  dispatcher.add(
      "worksheet",
      "{subject, edition, grade, tier, unit, types, quizType, count 10-100, seed, date} a "
      "printable sheet with its answer key: seed, date, title, items, css, body",
      [](const Args& args) {
        WorksheetSetup setup;
        setup.quiz = readQuizSetup(args, WORKSHEET_READING);
        setup.date = readDate(args);
        setup.seed = readSeed(args);
        Worksheet sheet = buildWorksheet(setup);
        if (sheet.items.empty()) {
          throw ArgumentError{"该年级/单元暂无题目，请换个年级、单元或难度", true};
        }
        // Seed and date are returned as used, so a caller who sent no seed can pass the drawn one
        // back to get the sheet again.
        return Json{{"seed", setup.seed},   {"date", setup.date},
                    {"title", sheet.title}, {"items", itemsToJson(sheet.items)},
                    {"css", sheet.css},     {"body", sheet.body}};
      });
}

}  // namespace quillo::api
