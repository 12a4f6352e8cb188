// The curated exam bank's command: the ready items of one grade.
#include "api/commands.h"
#include "api/json_convert.h"
#include "bank/exam_bank.h"

namespace quillo::api {

namespace {

// Fill-in items still await their form, so they travel as plain problems
// without the grade and difficulty that typed items carry.
Json bankItemToJson(const QuizItem& item) {
  Json json = itemToJson(item);
  if (item.type.empty()) {
    json.erase("grade");
    json.erase("difficulty");
  }
  return json;
}

}  // namespace

void addBankCommands(Dispatcher& dispatcher) {
  dispatcher.add("bank_for",
                 "The curated exam bank's items of a grade, of one subject or (null) of all",
                 [](const Args& args) {
                   const auto subject = args.nullableString("subject");
                   const auto grade = args.string("grade");
                   Json items = Json::array();
                   for (const auto& item : bank::bankFor(subject, grade)) {
                     items.push_back(bankItemToJson(item));
                   }
                   return items;
                 });
}

}  // namespace quillo::api
