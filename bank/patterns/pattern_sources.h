// Internal to the pattern layer: the fact bindings, the sources selected for
// a request, and the transforms that turn one source draw into an item.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "bank/facts/facts.h"
#include "bank/patterns/patterns.h"

namespace quillo::bank {

// A fact table bound to its subject, with its substitution pool: the table's
// distinct answers over all grades, in order of first occurrence.
struct FactBinding {
  std::string subject;
  std::span<const FactEntry> table;
  bool unitTagged;  // only tagged tables serve in unit mode
  std::vector<std::string> pool;
};

// Chinese literature, history, geography, biology, politics, physics and
// chemistry facts, in this order; built once, on first use.
const std::vector<FactBinding>& FACT_BINDINGS();

struct Source {
  enum class Kind { gen, fact, poem, bingju };
  Kind kind = Kind::gen;
  std::string subject;
  const GenDef* gen = nullptr;
  int capacity = 0;                                  // gen: the group's capacity
  const FactBinding* binding = nullptr;              // fact
  std::vector<const FactEntry*> facts;               // fact: the entries of the grade (and unit)
  std::vector<const CoupletEntry*> couplets;         // poem: the couplets of the grade
  std::vector<const SentenceErrorEntry*> sentences;  // bingju: the entries of the grade
};

// The sources for a subject (null: all) and grade, narrowed to a unit when
// a unit is given.
std::vector<Source> selectSources(const std::optional<std::string>& subject,
                                  const std::string& grade, const Unit* unit);

// One draw from a source: an item carrying subject, source label and the bank
// mark, or nothing when the drawn form has no candidates.
std::optional<QuizItem> drawFromSource(const Source& source, Random& random);

}  // namespace quillo::bank
