#include <algorithm>

#include "api/commands.h"
#include "api/json_convert.h"
#include "quiz/assembly.h"
#include "quiz/registry.h"

namespace quillo::api {

namespace {

// A capacity probe builds whole quizzes; more than this is never asked for.
constexpr long long MAX_QUIZ_CEILING = 100;

QuizSetup readSetup(const Args& args) {
  QuizSetup setup;
  setup.subject = args.string("subject");
  setup.edition = args.string("edition", "pep");
  setup.grade = args.string("grade");
  setup.tier = static_cast<int>(args.integer("tier", 0, 3, 0));
  setup.count = static_cast<int>(args.integer("count", 0, MAX_COUNT, 10));
  setup.quizType = args.string("quizType", "mix");
  if (setup.quizType != "mix" && setup.quizType != "choice" && setup.quizType != "judge" &&
      setup.quizType != "blank") {
    throw ArgumentError{
        "argument \"quizType\" must be \"mix\", \"choice\", \"judge\" or \"blank\""};
  }
  setup.unit = args.string("unit", "");
  if (auto types = args.optionalStringList("types")) {
    if (types->empty()) throw ArgumentError{"argument \"types\" must not be empty"};
    if (setup.subject == MIXED_KEY) {
      throw ArgumentError{"argument \"types\" needs one subject, not the mixed challenge"};
    }
    auto known = typeKeysOf(setup.subject, setup.edition, setup.grade);
    for (const auto& key : *types) {
      if (std::find(known.begin(), known.end(), key) == known.end()) {
        throw ArgumentError{"argument \"types\": unknown type \"" + key + "\" for " +
                            setup.subject + " " + setup.edition + " " + setup.grade};
      }
    }
    setup.types = std::move(*types);
  }
  return setup;
}

}  // namespace

void addAssemblyCommands(Dispatcher& dispatcher) {
  dispatcher.add(
      "build_quiz",
      "{subject, edition, grade, tier, count, quizType, unit, types, seed} the items of one quiz "
      "(types: only these engine type keys)",
      [](const Args& args) {
        QuizSetup setup = readSetup(args);
        Random random = args.random();
        return itemsToJson(buildQuiz(setup, random));
      });

  dispatcher.add("quiz_capacity",
                 "{subject, edition, grade, tier, quizType, unit, ceiling} how many items a quiz "
                 "of this setup holds at most, {available, ceiling}",
                 [](const Args& args) {
                   QuizSetup setup = readSetup(args);
                   int ceiling = static_cast<int>(args.integer("ceiling", 1, MAX_QUIZ_CEILING, 30));
                   return Json{{"available", quizCapacity(setup, ceiling)}, {"ceiling", ceiling}};
                 });

  dispatcher.add("bank_capacity",
                 "{subject (null for all), grade, unit} bank questions behind a setup",
                 [](const Args& args) {
                   auto subject = args.nullableString("subject");
                   if (subject == MIXED_KEY) subject.reset();
                   auto unit = args.nullableString("unit");
                   return Json(bankCapacity(subject, args.string("grade"), unit));
                 });
}

}  // namespace quillo::api
