#include <algorithm>
#include <chrono>
#include <ctime>
#include <regex>

#include "api/commands.h"
#include "api/json_convert.h"
#include "api/worksheet.h"
#include "quiz/curriculum.h"
#include "quiz/registry.h"

namespace quillo::api {

namespace {

const std::vector<GradeEntry>& gradesOf(const std::vector<Edition>& editions,
                                        const std::string& edition) {
  for (const auto& entry : editions) {
    if (entry.value == edition) return entry.grades;
  }
  throw ArgumentError{"unknown edition \"" + edition + "\""};
}

// The setup of a worksheet, checked in full: unlike a quiz in the page, a
// sheet asked for by hand should say what is wrong instead of falling back.
QuizSetup readWorksheetSetup(const Args& args) {
  QuizSetup setup;
  setup.subject = args.string("subject");
  setup.edition = args.string("edition", "pep");
  std::vector<GradeEntry> grades;
  if (setup.subject == MIXED_KEY) {
    if (setup.edition != "pep") throw ArgumentError{"the mixed challenge has only edition \"pep\""};
    grades = mixedGrades();
  } else {
    const Subject* subject = subjectOf(setup.subject);
    if (subject == nullptr) throw ArgumentError{"unknown subject \"" + setup.subject + "\""};
    grades = gradesOf(subject->engine->editions, setup.edition);
  }
  // Without a grade the sheet is for the first grade taught.
  setup.grade = args.string("grade", grades.empty() ? "" : grades.front().value);
  bool gradeTaught = std::any_of(grades.begin(), grades.end(), [&](const GradeEntry& grade) {
    return grade.value == setup.grade;
  });
  if (!gradeTaught) {
    throw ArgumentError{"grade \"" + setup.grade + "\" is not taught in edition \"" +
                        setup.edition + "\""};
  }
  setup.tier = static_cast<int>(args.integer("tier", 0, 3, 0));
  setup.count =
      static_cast<int>(args.integer("count", WORKSHEET_MIN_COUNT, WORKSHEET_MAX_COUNT, 20));
  setup.quizType = args.string("quizType", "mix");
  bool knownType = std::any_of(QUIZ_TYPES().begin(), QUIZ_TYPES().end(),
                               [&](const QuizType& type) { return type.value == setup.quizType; });
  if (!knownType) {
    throw ArgumentError{
        "argument \"quizType\" must be \"mix\", \"choice\", \"judge\" or \"blank\""};
  }
  setup.unit = args.string("unit", "");
  if (!setup.unit.empty()) {
    if (setup.edition != "pep" || findUnit(setup.subject, setup.grade, setup.unit) == nullptr) {
      throw ArgumentError{"unit \"" + setup.unit + "\" is not a unit of " + setup.subject + " " +
                          setup.grade + " in edition \"pep\""};
    }
  }
  return setup;
}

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
  static const std::regex SHAPE(R"(\d{4}-\d{2}-\d{2})");
  bool valid = std::regex_match(date, SHAPE);
  if (valid) {
    std::chrono::year_month_day day{std::chrono::year(std::stoi(date.substr(0, 4))),
                                    std::chrono::month(std::stoul(date.substr(5, 2))),
                                    std::chrono::day(std::stoul(date.substr(8, 2)))};
    valid = day.ok();
  }
  if (!valid) throw ArgumentError{"argument \"date\" must be a date written YYYY-MM-DD"};
  return date;
}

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
      "{subject, edition, grade, tier, unit, quizType, count 10-100, seed, date} a printable "
      "sheet with its answer key: seed, date, title, items, css, body",
      [](const Args& args) {
        WorksheetSetup setup;
        setup.quiz = readWorksheetSetup(args);
        setup.date = readDate(args);
        setup.seed = readSeed(args);
        Worksheet sheet = buildWorksheet(setup);
        if (sheet.items.empty()) {
          throw ArgumentError{"该年级/单元暂无题目，请换个年级、单元或难度", true};
        }
        return Json{{"seed", setup.seed},   {"date", setup.date},
                    {"title", sheet.title}, {"items", itemsToJson(sheet.items)},
                    {"css", sheet.css},     {"body", sheet.body}};
      });
}

}  // namespace quillo::api
