/*
 * Turns a command's named arguments into one QuizSetup, throwing ArgumentError at the first value
 * that does not fit. Subject and edition come first because together they decide the list of
 * grades; the grade is checked against that list, and the unit and type keys are checked later
 * against the fields already filled in. The caller's SetupReading sets the count limits and
 * whether the grade may be left out.
 */
#include "api/quiz_setup_args.h"

#include <algorithm>

#include "quiz/curriculum.h"
#include "quiz/registry.h"

namespace quillo::api {

namespace {

// The result is a reference into the list passed in, so that list must outlive it.
const std::vector<GradeEntry>& gradesOf(const std::vector<Edition>& editions,
                                        const std::string& edition) {
  for (const auto& entry : editions) {
    if (entry.value == edition) return entry.grades;
  }
  throw ArgumentError{"unknown edition \"" + edition + "\""};
}

std::vector<GradeEntry> gradesTaught(const std::string& subjectKey, const std::string& edition) {
  if (subjectKey == MIXED_KEY) {
    if (edition != "pep") throw ArgumentError{"the mixed challenge has only edition \"pep\""};
    return mixedGrades();
  }
  const Subject* subject = subjectOf(subjectKey);
  if (subject == nullptr) throw ArgumentError{"unknown subject \"" + subjectKey + "\""};
  return gradesOf(subject->engine->editions, edition);
}

// "argument "quizType" must be "mix", "choice", "judge" or "blank"".
std::string quizTypeExpectation() {
  std::string text = "argument \"quizType\" must be ";
  const auto& types = QUIZ_TYPES();
  for (std::size_t i = 0; i < types.size(); ++i) {
    // With four types, i = 1 and 2 put a comma before the value, and i = 3 puts "or", because 3 +
    // 1 equals the size.
    if (i > 0) text += i + 1 == types.size() ? " or " : ", ";
    text += "\"" + types[i].value + "\"";
  }
  return text;
}

// A missing list gives an empty result, while a list that is present but has no entries is
// refused. Must run after subject, edition and grade are set, since the known keys are looked up
// by all three.
std::vector<std::string> readTypes(const Args& args, const QuizSetup& setup) {
  auto types = args.optionalStringList("types");
  if (!types) return {};
  if (types->empty()) throw ArgumentError{"argument \"types\" must not be empty"};
  if (setup.subject == MIXED_KEY) {
    throw ArgumentError{"argument \"types\" needs one subject, not the mixed challenge"};
  }
  auto known = typeKeysOf(setup.subject, setup.edition, setup.grade);
  for (const auto& key : *types) {
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      throw ArgumentError{"argument \"types\": unknown type \"" + key + "\" for " + setup.subject +
                          " " + setup.edition + " " + setup.grade};
    }
  }
  return std::move(*types);
}

}  // namespace

QuizSetup readQuizSetup(const Args& args, const SetupReading& reading) {
  QuizSetup setup;
  setup.subject = args.string("subject");
  setup.edition = args.string("edition", "pep");
  std::vector<GradeEntry> grades = gradesTaught(setup.subject, setup.edition);
  if (reading.gradeDefaultsToFirstTaught) {
    // With no grades the default is an empty string, which avoids front() on an empty vector; the
    // check below then refuses the setup.
    setup.grade = args.string("grade", grades.empty() ? "" : grades.front().value);
  } else {
    setup.grade = args.string("grade");
  }
  bool gradeTaught = std::any_of(grades.begin(), grades.end(), [&](const GradeEntry& grade) {
    return grade.value == setup.grade;
  });
  if (!gradeTaught) {
    throw ArgumentError{"grade \"" + setup.grade + "\" is not taught in edition \"" +
                        setup.edition + "\""};
  }
  setup.tier = static_cast<int>(args.integer("tier", 0, 3, 0));
  setup.count = static_cast<int>(
      args.integer("count", reading.minCount, reading.maxCount, reading.defaultCount));
  setup.quizType = args.string("quizType", "mix");
  bool knownType = std::any_of(QUIZ_TYPES().begin(), QUIZ_TYPES().end(),
                               [&](const QuizType& type) { return type.value == setup.quizType; });
  if (!knownType) throw ArgumentError{quizTypeExpectation()};
  setup.unit = args.string("unit", "");
  if (!setup.unit.empty()) {
    // The edition is tested first because findUnit takes no edition: a unit is looked up for "pep"
    // alone.
    if (setup.edition != "pep" || findUnit(setup.subject, setup.grade, setup.unit) == nullptr) {
      throw ArgumentError{"unit \"" + setup.unit + "\" is not a unit of " + setup.subject + " " +
                          setup.grade + " in edition \"pep\""};
    }
  }
  setup.types = readTypes(args, setup);
  return setup;
}

}  // namespace quillo::api
