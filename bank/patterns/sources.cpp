// Source selection: which generators and fact tables serve a subject, grade
// and optional curriculum unit, in the fixed rotation order.
#include <algorithm>

#include "bank/patterns/pattern_sources.h"
#include "engine/grades.h"

namespace quillo::bank {

namespace {

// The span only views the table, so the rows must outlive the binding.
FactBinding bind(std::string subject, std::span<const FactEntry> table, bool unitTagged) {
  return FactBinding{std::move(subject), table, unitTagged};
}

// Sets just the common fields; the caller then fills the members that drawFromSource reads for
// that kind.
Source sourceOf(Source::Kind kind, const std::string& subject) {
  Source source;
  source.kind = kind;
  source.subject = subject;
  return source;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

const std::vector<FactBinding>& FACT_BINDINGS() {
  // clang-format off
  static const std::vector<FactBinding> bindings = {
      bind("chinese", LITERATURE(), false),
      bind("history", HISTORY(), false),
      bind("geography", GEO(), false),
      bind("biology", BIO(), false),
      bind("politics", POL(), false),
      bind("physics", PHYS_FACTS(), true),
      bind("chemistry", CHEM_FACTS(), true),
  };
  // clang-format on
  return bindings;
}

// Builds the rotation as generators, then fact tables, poems and sentences, and leaves out a table
// with no rows for the grade. Physics in g9 without a unit gives five generators, then at most one
// fact source.
std::vector<Source> selectSources(const std::optional<std::string>& subject,
                                  const std::string& grade, const Unit* unit) {
  auto wanted = [&](const std::string& key) { return !subject || *subject == key; };
  auto number = gradeNumber(grade);

  std::vector<Source> sources;
  for (const auto& group : GEN_GROUPS()) {
    if (!wanted(group.subject)) continue;
    for (const auto& def : *group.gens) {
      if (!contains(def.grades, grade)) continue;
      // A unit without a generator list admits no generators at all, rather than all of them.
      if (unit && !(unit->gens && contains(*unit->gens, def.key))) continue;
      Source source = sourceOf(Source::Kind::gen, group.subject);
      source.gen = &def;
      source.capacity = group.capacity;
      sources.push_back(std::move(source));
    }
  }
  // Fact, poem and sentence rows are matched by grade number, so a grade that has none can use
  // only generators.
  if (!number) return sources;

  for (const auto& binding : FACT_BINDINGS()) {
    if (!wanted(binding.subject)) continue;
    // Tables without unit tags cannot be narrowed, so a unit request skips them instead of
    // offering the whole grade.
    if (unit && !binding.unitTagged) continue;
    Source source = sourceOf(Source::Kind::fact, binding.subject);
    source.binding = &binding;
    for (const auto& entry : binding.table) {
      if (entry.g != *number) continue;
      if (unit && unit->k != entry.u) continue;
      source.facts.push_back(&entry);
    }
    if (!source.facts.empty()) sources.push_back(std::move(source));
  }

  // Poems and sentences are not matched to units, so they join only whole-grade requests for
  // chinese or for every subject.
  if (unit || !wanted("chinese")) return sources;
  Source poems = sourceOf(Source::Kind::poem, "chinese");
  for (const auto& entry : POEMS()) {
    if (entry.g == *number) poems.couplets.push_back(&entry);
  }
  if (!poems.couplets.empty()) sources.push_back(std::move(poems));
  Source sentences = sourceOf(Source::Kind::bingju, "chinese");
  for (const auto& entry : BINGJU()) {
    if (entry.g == *number) sentences.sentences.push_back(&entry);
  }
  if (!sentences.sentences.empty()) sources.push_back(std::move(sentences));
  return sources;
}

}  // namespace quillo::bank
