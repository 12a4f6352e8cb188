/*
 * Registers two commands that work out the review schedule of a mistake notebook. Neither keeps
 * anything between calls: the caller sends the stored box and dates, and gets the new state or the
 * due flags back. Dates pass through one shared check before the schedule functions see them.
 */
#include "api/commands.h"
#include "engine/review_schedule.h"

namespace quillo::api {

namespace {

std::string dateArg(const Args& args, const std::string& name) {
  std::string value = args.string(name);
  if (!isCalendarDate(value)) {
    throw ArgumentError{"argument \"" + name + "\" must be a date YYYY-MM-DD"};
  }
  return value;
}

}  // namespace

void addReviewCommands(Dispatcher& dispatcher) {
  dispatcher.add("review_step",
                 "{box, last, correct, today} the mistake notebook's schedule after one answer: "
                 "{box, last, due, mastered}",
                 [](const Args& args) {
                   int box = static_cast<int>(args.integer("box", 1, REVIEW_LAST_BOX));
                   std::string last = dateArg(args, "last");
                   std::string today = dateArg(args, "today");
                   const Json& correct = args.raw("correct");
                   // The raw value has no checked type yet, so it is tested here to give an error
                   // that names the argument before get<bool>() is called.
                   if (!correct.is_boolean()) {
                     throw ArgumentError{"argument \"correct\" must be a boolean"};
                   }
                   auto state = reviewStep(box, last, correct.get<bool>(), today);
                   // An empty result means the schedule rejects the combination, even though each
                   // value passed its own check.
                   if (!state) throw ArgumentError{"review_step: no schedule for these values"};
                   return Json{{"box", state->box},
                               {"last", state->last},
                               {"due", state->due},
                               {"mastered", state->mastered}};
                 });

  dispatcher.add("review_due",
                 "{today, items: [{last, due}]} for each notebook item whether it is asked today",
                 [](const Args& args) {
                   std::string today = dateArg(args, "today");
                   const Json& items = args.raw("items");
                   if (!items.is_array()) throw ArgumentError{"argument \"items\" must be a list"};
                   // Created as an array so that an empty items list answers [] and not null. One
                   // flag is added per item in input order, so callers can match them by index.
                   Json due = Json::array();
                   for (const auto& item : items) {
                     // A missing key, a value that is not a string or an item that is not an
                     // object all read as an empty string, so one odd item does not fail the whole
                     // list.
                     auto text = [&](const char* key) {
                       auto it = item.is_object() ? item.find(key) : item.end();
                       return it != item.end() && it->is_string() ? it->get<std::string>()
                                                                  : std::string();
                     };
                     due.push_back(reviewIsDue(text("last"), text("due"), today));
                   }
                   return due;
                 });
}

}  // namespace quillo::api
