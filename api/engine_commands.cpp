/*
 * Registers the commands that generate problems, grade answers, build single items and describe
 * the catalogue. Each handler reads its arguments, calls an engine function and converts the
 * result to JSON. The require helpers hold the checks that several handlers share and throw
 * ArgumentError. In the generating commands, subject, grade, type keys and count are checked
 * before a random source is made, so a bad argument is answered with its reason and nothing is
 * generated.
 */
#include "api/commands.h"
#include "api/json_convert.h"
#include "engine/engine_tables.h"
#include "engine/forms.h"
#include "engine/grades.h"
#include "engine/grading.h"
#include "generators/math/display_parts.h"
#include "generators/math/tex.h"
#include "quiz/registry.h"

namespace quillo::api {

namespace {

// Looks the key up in the registry and turns a null result into an error, so callers get a
// reference and need no null check.
const Subject& requireSubject(const Args& args) {
  std::string key = args.string("subject");
  const Subject* subject = subjectOf(key);
  if (subject == nullptr) throw ArgumentError{"unknown subject \"" + key + "\""};
  return *subject;
}

// The named grade of the named edition, or the lookup's reason as the answer.
const GradeEntry& requireGrade(const Subject& subject, const std::string& edition,
                               const std::string& grade) {
  // The lookup gives either a grade or a text saying what is missing; the subject key is put in
  // front of that text, because the lookup receives only the engine.
  GradeLookup lookup = findGrade(*subject.engine, edition, grade);
  if (lookup.grade == nullptr) throw ArgumentError{subject.key + ": " + lookup.missing};
  return *lookup.grade;
}

// A count has no default, so leaving it out is an error. Zero is allowed, and the upper bound of
// 1000 keeps the cast to int exact.
int requireCount(const Args& args) {
  return static_cast<int>(args.integer("count", 0, MAX_COUNT));
}

// An item record holds a difficulty of 1 to 3; a larger integer would wrap
// when stored, so it is refused.
const Json& requireItem(const Args& args, const std::string& name) {
  const Json& item = args.object(name);
  auto difficulty = item.find("difficulty");
  // Only integers are checked here. A difficulty of another type, such as 2.5 or "2", passes and
  // is then ignored by itemFromJson, which leaves the field unset.
  if (difficulty != item.end() &&
      (difficulty->is_number_integer() || difficulty->is_number_unsigned())) {
    const std::string field = name + ".difficulty";
    // A one-member object keyed by the full path lets the ordinary integer getter do the range
    // check and name the nested field: a difficulty of 5 in item gives: argument "item.difficulty"
    // must be an integer from 1 to 3, not an integer (5).
    const Json checked{{field, *difficulty}};
    Args(checked).integer(field, 1, 3);
  }
  return item;
}

// Without types, the "types" member is left out altogether rather than sent as an empty list; the
// mixed grades use that form.
Json gradeToJson(const GradeEntry& grade, bool withTypes) {
  Json json{{"value", grade.value}, {"label", grade.label}};
  if (withTypes) {
    Json types = Json::array();
    for (const auto& type : grade.types) {
      types.push_back(
          Json{{"key", type.key}, {"label", type.label}, {"difficulty", type.difficulty}});
    }
    json["types"] = std::move(types);
  }
  return json;
}

// Builds the whole selection tree in one answer: subjects hold editions, editions hold grades, and
// grades hold their types. The tiers, quiz types, mixed key and mixed grades stand beside the
// subjects because they belong to none of them.
Json catalog() {
  Json subjects = Json::array();
  for (const auto& subject : SUBJECTS()) {
    Json editions = Json::array();
    for (const auto& edition : subject.engine->editions) {
      Json grades = Json::array();
      for (const auto& grade : edition.grades) grades.push_back(gradeToJson(grade, true));
      editions.push_back(
          Json{{"value", edition.value}, {"label", edition.label}, {"grades", grades}});
    }
    subjects.push_back(Json{{"key", subject.key},
                            {"name", subject.name},
                            {"emoji", subject.emoji},
                            {"blurb", subject.blurb},
                            {"editions", editions}});
  }
  Json tiers = Json::array();
  for (const auto& tier : DIFF_TIERS())
    tiers.push_back(Json{{"value", tier.value}, {"label", tier.label}});
  Json quizTypes = Json::array();
  for (const auto& type : QUIZ_TYPES())
    quizTypes.push_back(Json{{"value", type.value}, {"label", type.label}});
  Json grades = Json::array();
  for (const auto& grade : mixedGrades()) grades.push_back(gradeToJson(grade, false));
  return Json{{"subjects", subjects},
              {"mixedKey", MIXED_KEY},
              {"tiers", tiers},
              {"quizTypes", quizTypes},
              {"mixedGrades", grades}};
}

// The ends of a band are converted with gradeId, so callers see grade ids and not the table's own
// form.
Json answerHints() {
  Json hints = Json::array();
  for (const auto& row : ANSWER_HINTS()) {
    hints.push_back(Json{{"kind", row.kind},
                         {"from", gradeId(row.from)},
                         {"to", gradeId(row.to)},
                         {"text", row.text}});
  }
  return hints;
}

// Checks the word before buildItem sees it, so a misspelt want is an error and cannot be mistaken
// for the null that build_item returns when no item can be made.
std::string requireWant(const Args& args) {
  std::string want = args.string("want");
  if (want != "blank" && want != "choice" && want != "judge") {
    throw ArgumentError{"argument \"want\" must be \"blank\", \"choice\" or \"judge\""};
  }
  return want;
}

}  // namespace

void addEngineCommands(Dispatcher& dispatcher) {
  dispatcher.add("catalog",
                 "subjects with editions, grades and types; tiers; quiz types; mixed grades",
                 [](const Args&) { return catalog(); });

  dispatcher.add(
      "generate", "{subject, edition, grade, typeKeys, count, seed} raw problems of one engine",
      [](const Args& args) {
        const Subject& subject = requireSubject(args);
        std::string edition = args.string("edition", "pep");
        std::string grade = args.string("grade");
        // An absent list and an empty one become the same here, unlike in gen_one, where onlyKeys
        // keeps them apart.
        auto typeKeys = args.optionalStringList("typeKeys").value_or(std::vector<std::string>{});
        // The result is used only for its missing text; generateGradeProblems gets the keys
        // themselves. Looking them up first turns an unknown key into an error that carries the
        // subject key.
        TypeLookup types = findTypes(requireGrade(subject, edition, grade), typeKeys);
        if (!types.missing.empty()) throw ArgumentError{subject.key + ": " + types.missing};
        int count = requireCount(args);
        Random random = args.random();
        return rawProblemsToJson(
            generateGradeProblems(*subject.engine, edition, grade, typeKeys, count, random));
      });

  dispatcher.add(
      "gen_one",
      "{subject, edition, grade, tier, count, onlyKeys, seed} problems filtered by tier and unit",
      [](const Args& args) {
        const Subject& subject = requireSubject(args);
        std::string edition = args.string("edition", "pep");
        std::string grade = args.string("grade");
        const GradeEntry& entry = requireGrade(subject, edition, grade);
        // Tier is optional and runs from 0 to 3, with 0 when it is absent or null.
        int tier = static_cast<int>(args.integer("tier", 0, 3, 0));
        int count = requireCount(args);
        auto onlyKeys = args.optionalStringList("onlyKeys");
        // The keys are looked up only when a list was given.
        if (onlyKeys) {
          TypeLookup types = findTypes(entry, *onlyKeys);
          if (!types.missing.empty()) throw ArgumentError{subject.key + ": " + types.missing};
        }
        Random random = args.random();
        // No list goes in as a null pointer and an empty list as a pointer to an empty vector, so
        // genOne can tell the two apart. The pointer refers to the local optional, which lives
        // until the call is done.
        return rawProblemsToJson(genOne(*subject.engine, edition, grade, tier, count,
                                        onlyKeys ? &*onlyKeys : nullptr, random));
      });

  dispatcher.add(
      "check_answer",
      "{item, user} {correct, reason}: whether the answer is right, and why not on a near miss",
      [](const Args& args) {
        // requireItem has to run before the conversion, because itemFromJson does not check the
        // range of difficulty itself.
        QuizItem item = itemFromJson("item", requireItem(args, "item"));
        Verdict verdict = gradeAnswer(item, args.string("user"));
        Json result{{"correct", verdict.correct}};
        // The member is present only when there is a reason to give, so callers must test for it.
        if (!verdict.reason.empty()) result["reason"] = verdict.reason;
        return result;
      });

  dispatcher.add("answer_hints",
                 "how to type each answer kind, per band of grades: [{kind, from, to, text}]",
                 [](const Args&) { return answerHints(); });

  dispatcher.add("norm", "{text} the normalised answer text",
                 [](const Args& args) { return Json(norm(args.string("text"))); });

  dispatcher.add("star_for", "{accuracy} stars 0 to 3 for an accuracy in [0, 1]",
                 [](const Args& args) { return Json(starFor(args.number("accuracy"))); });

  dispatcher.add("build_item",
                 "{problem, want, pool, seed} a fill-in, choice or true/false item, or null",
                 [](const Args& args) {
                   // The problem is read with the same reader as a finished item, so members such
                   // as options or truth are accepted but not required.
                   QuizItem problem = itemFromJson("problem", requireItem(args, "problem"));
                   std::string want = requireWant(args);
                   std::optional<std::vector<RawProblem>> pool;
                   // has keeps an absent or null pool unset, which reaches buildItem as a null
                   // pointer; an empty list reaches it as an empty pool.
                   if (args.has("pool")) pool = rawProblemsFromJson("pool", args.raw("pool"));
                   Random random = args.random();
                   auto item = buildItem(problem, want, pool ? &*pool : nullptr, random);
                   // A result without an item is a normal answer of null with status ok, not an
                   // error.
                   return item ? itemToJson(*item) : Json(nullptr);
                 });

  dispatcher.add(
      "numeric_distractors",
      "{answer, question, seed} up to 3 values a pupil reaches by a slip (a factor of 10, a carry "
      "missed, digits swapped, the other operation of the question); question and seed optional",
      [](const Args& args) {
        // An absent or null question becomes an empty string, while a value of another type is
        // still refused.
        std::string question = args.has("question") ? args.string("question") : std::string();
        Random random = args.random();
        return Json(numericSlips(args.string("answer"), question, random));
      });

  dispatcher.add(
      "pinyin_tone_distractors", "{answer} the 3 other tones of the first toned vowel",
      [](const Args& args) { return Json(pinyinToneDistractors(args.string("answer"))); });

  dispatcher.add("to_tex", "{text} the TeX form of a mathematics text",
                 [](const Args& args) { return Json(math::toTex(args.string("text"))); });

  dispatcher.add("display_parts",
                 "{text} a mathematics question as text and TeX parts, and whether the answer "
                 "blank was appended",
                 [](const Args& args) {
                   math::DisplayParts display = math::displayParts(args.string("text"));
                   Json parts = Json::array();
                   for (const auto& part : display.parts) {
                     // Each part is an object with a single member whose name tells its form,
                     // {"tex": ...} or {"text": ...}. The parts keep their order, so joining them
                     // gives back the reading order of the question.
                     parts.push_back(Json{{part.isTex ? "tex" : "text", part.content}});
                   }
                   return Json{{"parts", parts}, {"blank", display.blank}};
                 });

  dispatcher.add("mixed_subjects", "{grade} the subjects of the mixed challenge for a grade",
                 [](const Args& args) {
                   // A grade for which the lookup returns no subjects gives an empty list, not an
                   // error.
                   Json subjects = Json::array();
                   for (const auto* subject : mixedSubjects(args.string("grade"))) {
                     subjects.push_back(Json{{"key", subject->key}, {"name", subject->name}});
                   }
                   return subjects;
                 });
}

}  // namespace quillo::api
