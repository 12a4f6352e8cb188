/*
 * Registers three commands that turn an argument object into a quiz setup or a bank selection and
 * pass it to the assembly functions. build_quiz and quiz_capacity read their setup through the
 * same readQuizSetup call with the same reading, so equal arguments describe the same quiz to
 * both.
 */
#include "api/commands.h"
#include "api/json_convert.h"
#include "api/quiz_setup_args.h"
#include "quiz/assembly.h"
#include "quiz/registry.h"

namespace quillo::api {

namespace {

// A capacity probe builds whole quizzes; more than this is never asked for.
constexpr long long MAX_QUIZ_CEILING = 100;

constexpr SetupReading QUIZ_READING{};

}  // namespace

void addAssemblyCommands(Dispatcher& dispatcher) {
  dispatcher.add(
      "build_quiz",
      "{subject, edition, grade, tier, count, quizType, unit, types, seed} the items of one quiz "
      "(types: only these engine type keys)",
      [](const Args& args) {
        QuizSetup setup = readQuizSetup(args, QUIZ_READING);
        Random random = args.random();
        return itemsToJson(buildQuiz(setup, random));
      });

  dispatcher.add("quiz_capacity",
                 "{subject, edition, grade, tier, quizType, unit, ceiling} how many items a quiz "
                 "of this setup holds at most, {available, ceiling}",
                 [](const Args& args) {
                   QuizSetup setup = readQuizSetup(args, QUIZ_READING);
                   // The range check comes before the narrowing, so the value always fits an int:
                   // 1 to 100, with 30 when ceiling is absent or null, and 101 is refused.
                   int ceiling = static_cast<int>(args.integer("ceiling", 1, MAX_QUIZ_CEILING, 30));
                   return Json{{"available", quizCapacity(setup, ceiling)}, {"ceiling", ceiling}};
                 });

  dispatcher.add("bank_capacity",
                 "{subject (null for all), grade, unit} bank questions behind a setup",
                 [](const Args& args) {
                   auto subject = args.nullableString("subject");
                   // The mixed key counts as no subject, so it gives the same answer as null.
                   if (subject == MIXED_KEY) subject.reset();
                   auto unit = args.nullableString("unit");
                   return Json(bankCapacity(subject, args.string("grade"), unit));
                 });
}

}  // namespace quillo::api
