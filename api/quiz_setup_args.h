// The one reader of a quiz setup. Every command that takes one (a quiz, its
// capacity, a worksheet) reads it here, so a setup means the same to each of
// them and one that names something the engine does not teach is refused by
// name instead of quietly giving another quiz or none.
#pragma once

#include "api/dispatcher.h"
#include "quiz/assembly.h"

namespace quillo::api {

// What the commands read differently: how many items they build, and whether
// a setup without a grade means the first grade taught.
struct SetupReading {
  long long minCount = 0;
  long long maxCount = MAX_COUNT;
  long long defaultCount = 10;
  bool gradeDefaultsToFirstTaught = false;
};

// Reads subject, edition ("pep"), grade, tier (0), count, quizType ("mix"),
// unit ("") and types (none) and checks that they fit together: a registered
// subject or the mixed challenge (edition "pep" only, no types), an edition of
// the subject, a grade it teaches, a quiz type of QUIZ_TYPES(), a unit of that
// grade in edition "pep", type keys of that grade. Throws ArgumentError.
QuizSetup readQuizSetup(const Args& args, const SetupReading& reading);

}  // namespace quillo::api
