// The generated half of the exam bank: classic problem generators and
// knowledge-fact transforms turned into bank items with a source label.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bank/facts/facts.h"
#include "engine/quiz_item.h"
#include "engine/random.h"
#include "engine/unit.h"

namespace quillo::bank {

// One generated problem, or nothing when the drawn parameters are rejected.
// Mathematics, physics and chemistry problems carry only question and answer;
// English ones are typed choice items with truth and options.
using PatternGenerator = std::optional<QuizItem> (*)(Random&);

struct GenDef {
  std::string key;  // unique within its subject
  std::vector<std::string> grades;
  std::string src;  // source label: category "·" topic
  PatternGenerator gen;
  // What the fill-in answers are (engine/answer_kind.h), where the generator
  // states none itself.
  std::string answerKind = {};
};

// A subject's generators with the capacity each one counts for.
struct GenGroup {
  std::string subject;
  int capacity;
  const std::vector<GenDef>* gens;
};

// The 64 generators by group; the order fixes the rotation of sources.
// What a fact row's fill-in answer is: the row's own kind, else a list for
// a set and a term for any other.
std::string_view factAnswerKind(const FactEntry& entry);

const std::vector<GenDef>& MATH_GENS();
const std::vector<GenDef>& PHYS_GENS();
const std::vector<GenDef>& CHEM_GENS();
const std::vector<GenDef>& EN_GENS();
// Mathematics, physics, chemistry, English, in this order.
const std::vector<GenGroup>& GEN_GROUPS();

// Subject ("math", "physics", "chemistry", "english") → generator key → definition.
const std::map<std::string, std::map<std::string, const GenDef*>>& GEN_INDEX();

// Up to `count` bank items for a subject (null: every subject, for the mixed
// challenge) and grade, optionally narrowed to a curriculum unit (nullptr: the whole grade).
// Sources take turns in a fixed order; a draw that yields nothing is retried on the same source,
// within ten attempts per wanted item.
std::vector<QuizItem> patternProblems(const std::optional<std::string>& subject,
                                      const std::string& grade, int count, const Unit* unit,
                                      Random& random);

// A conservative count of the distinct questions the same selection offers.
int patternCapacity(const std::optional<std::string>& subject, const std::string& grade,
                    const Unit* unit);

}  // namespace quillo::bank
