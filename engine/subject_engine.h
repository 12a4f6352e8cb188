// The contract every subject engine fulfils: a base grade registry, its
// editions, and the common driver that draws problems from them.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo {

// A generator draws one problem. It may be a plain function or a callable
// bound to its table (see generators/shared/fact_problem.h), so a type whose
// problems come straight from a table needs no forwarding function.
using Generator = std::function<RawProblem(Random&)>;

struct TypeEntry {
  std::string key;
  std::string label;
  Generator gen;
  int difficulty = 1;
  // What the type's answers are (answer_kind.h): gradeOf stamps it on every
  // problem whose generator states none.
  std::string answerKind = {};
};

struct GradeEntry {
  std::string value;
  std::string label;
  std::string stage;
  std::vector<TypeEntry> types;
};

struct Edition {
  std::string value;
  std::string label;
  std::vector<GradeEntry> grades;
};

struct EditionPlan {
  std::string value;
  std::string label;
  // Grade ids the edition covers; empty means every grade of the base.
  std::vector<std::string> only;
  // Grade id → ordered type keys; a grade absent here keeps its base types.
  std::vector<std::pair<std::string, std::vector<std::string>>> grades;
};

struct SubjectEngine {
  std::vector<GradeEntry> grades;  // GRADES: the "pep" registry
  std::vector<Edition> editions;   // EDITIONS: "pep" first
};

// The label and stage every engine gives a grade id ("g1" → "一年级", "小学").
GradeEntry gradeShell(const std::string& value);

// A grade of an engine's registry: its shell with these types, each type's
// generator stamping the type's answer kind.
GradeEntry gradeOf(const std::string& value, std::vector<TypeEntry> types);

// Derives one edition per plan from the base registry.
std::vector<Edition> buildEditions(const std::vector<GradeEntry>& base,
                                   const std::vector<EditionPlan>& plans);

// Assembles an engine: "pep" over the base registry, then the planned editions.
SubjectEngine makeSubjectEngine(std::vector<GradeEntry> grades,
                                const std::vector<EditionPlan>& plans);

// The one lookup of what a caller names. An edition, grade or type key is
// found exactly or not at all: no other edition, grade or type stands in. Where
// nothing is found, `missing` says why in words that name what was asked, for
// the command layer to answer with.
struct GradeLookup {
  const GradeEntry* grade = nullptr;
  // "unknown edition \"x\"" or "edition \"pep\" has no grade \"g99\"".
  std::string missing;
};
GradeLookup findGrade(const SubjectEngine& engine, const std::string& edition,
                      const std::string& grade);

// The types of a grade that `keys` name, in the grade's order; every type of
// the grade when `keys` is empty.
struct TypeLookup {
  std::vector<const TypeEntry*> types;
  // Names the first key the grade lacks: "grade \"g1\" has no type \"zzz\"".
  std::string missing;
};
TypeLookup findTypes(const GradeEntry& grade, const std::vector<std::string>& keys);

// The common driver shared by every subject engine: exactly `count` problems
// of the named types (all of the grade's when `typeKeys` is empty), spread
// evenly over them in shuffled order. An edition, grade or type key that
// findGrade or findTypes does not find throws std::invalid_argument with its
// `missing` text; the command layer checks them first and refuses the call.
std::vector<RawProblem> generateGradeProblems(const SubjectEngine& engine,
                                              const std::string& editionValue,
                                              const std::string& gradeValue,
                                              const std::vector<std::string>& typeKeys, int count,
                                              Random& random);

}  // namespace quillo
