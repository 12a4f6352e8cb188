// Internal to the pattern layer: the fact bindings, the sources selected for
// a request, and the transforms that turn one source draw into an item.
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "bank/facts/facts.h"
#include "bank/patterns/patterns.h"

namespace quillo::bank {

// A fact table bound to its subject; false statements draw their substitutes
// from the whole table, all grades.
struct FactBinding {
  std::string subject;
  std::span<const FactEntry> table;
  bool unitTagged;  // only tagged tables serve in unit mode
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

// The entries (facts, couplets, sentences) a run of draws has already used:
// one entry yields at most one item, so no item repeats or gives away another.
using TakenEntries = std::set<const void*>;

// One draw from a source: an item carrying subject, source label and the bank
// mark, or nothing when the drawn form has no candidates. The drawn entry is
// added to `taken`.
std::optional<QuizItem> drawFromSource(const Source& source, Random& random, TakenEntries& taken);

// Whether every entry of a table-backed source is taken; generators never run out.
bool sourceExhausted(const Source& source, const TakenEntries& taken);

}  // namespace quillo::bank
