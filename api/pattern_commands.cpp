// Commands over the generated bank: its items for a setup, and its capacity.
#include "api/commands.h"
#include "api/json_convert.h"
#include "bank/patterns/patterns.h"
#include "quiz/curriculum.h"

namespace quillo::api {

// Both commands pass their unit through selectedUnit with the same subject and grade, so
// pattern_capacity counts for the very selection that pattern_problems draws from.
void addPatternCommands(Dispatcher& dispatcher) {
  dispatcher.add("pattern_problems",
                 "Generated bank items for a subject (null: all) and grade, optionally one unit",
                 [](const Args& args) {
                   auto subject = args.nullableString("subject");
                   auto grade = args.string("grade");
                   // Count is required, from 0 to 1000, so it fits an int.
                   auto count = static_cast<int>(args.integer("count", 0, MAX_COUNT));
                   auto unit = args.nullableString("unit");
                   // The same seed starts the same random source; without one, each call gets a
                   // fresh one.
                   auto random = args.random();
                   return itemsToJson(bank::patternProblems(
                       subject, grade, count, selectedUnit(subject, grade, unit), random));
                 });
  dispatcher.add(
      "pattern_capacity", "How many distinct questions the generated bank offers for a selection",
      [](const Args& args) {
        // A null or absent subject is passed on as no value, meaning all subjects. No seed is
        // read, since nothing is drawn.
        auto subject = args.nullableString("subject");
        auto grade = args.string("grade");
        auto unit = args.nullableString("unit");
        return Json(bank::patternCapacity(subject, grade, selectedUnit(subject, grade, unit)));
      });
}

}  // namespace quillo::api
