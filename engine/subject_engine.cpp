/*
 * Grades are put together from lists of types, editions are derived from those grades by plan, and
 * problems are drawn from the result. makeSubjectEngine stores the base grades, copies them into
 * the first edition and appends one edition per plan. generateGradeProblems then resolves names
 * through findGrade and findTypes, which return pointers into the engine's own vectors, so the
 * engine must stay alive and unchanged while a lookup is in use. The lookups report a miss as
 * text, and generateGradeProblems turns that text into an exception.
 */
#include "engine/subject_engine.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

namespace quillo {

namespace {

struct GradeName {
  const char* value;
  const char* label;
  const char* stage;
};

const GradeName GRADE_NAMES[] = {
    {"g1", "一年级", "小学"}, {"g2", "二年级", "小学"}, {"g3", "三年级", "小学"},
    {"g4", "四年级", "小学"}, {"g5", "五年级", "小学"}, {"g6", "六年级", "小学"},
    {"g7", "初一", "初中"},   {"g8", "初二", "初中"},   {"g9", "初三", "初中"},
    {"g10", "高一", "高中"},  {"g11", "高二", "高中"},  {"g12", "高三", "高中"},
};

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

GradeEntry gradeShell(const std::string& value) {
  for (const auto& name : GRADE_NAMES) {
    if (value == name.value) return GradeEntry{name.value, name.label, name.stage, {}};
  }
  // An id missing from the table is not refused: "g99" becomes its own label, with an empty stage.
  return GradeEntry{value, value, "", {}};
}

GradeEntry gradeOf(const std::string& value, std::vector<TypeEntry> types) {
  GradeEntry entry = gradeShell(value);
  for (auto& type : types) {
    if (type.answerKind.empty()) continue;
    // The old generator moves into the closure that replaces it, so copies of the type carry both.
    // The kind is captured by value because `types` is moved away after the loop.
    type.gen = [gen = std::move(type.gen), kind = type.answerKind](Random& random) {
      RawProblem problem = gen(random);
      if (problem.answerKind.empty()) problem.answerKind = kind;
      return problem;
    };
  }
  entry.types = std::move(types);
  return entry;
}

std::vector<Edition> buildEditions(const std::vector<GradeEntry>& base,
                                   const std::vector<EditionPlan>& plans) {
  // The first entry met for a key serves grades that borrow the key.
  std::map<std::string, const TypeEntry*> catalogue;
  // The stored pointers lead into `base`, which stays unmodified during the call. try_emplace
  // leaves an existing key alone.
  for (const auto& grade : base) {
    for (const auto& type : grade.types) catalogue.try_emplace(type.key, &type);
  }

  std::vector<Edition> editions;
  for (const auto& plan : plans) {
    Edition edition{plan.value, plan.label, {}};
    for (const auto& grade : base) {
      if (!plan.only.empty() && !contains(plan.only, grade.value)) continue;
      const std::vector<std::string>* keys = nullptr;
      // The loop runs to the end, so the last list wins when a plan names a grade twice.
      for (const auto& [gradeValue, list] : plan.grades) {
        if (gradeValue == grade.value) keys = &list;
      }
      if (keys == nullptr || keys->empty()) {
        edition.grades.push_back(grade);
        continue;
      }
      std::vector<TypeEntry> types;
      std::set<std::string> seen;
      for (const auto& key : *keys) {
        const TypeEntry* found = nullptr;
        // The grade's own entry comes before the catalogue: a key held by both g1 and g3 yields
        // g3's type when g3 is planned.
        for (const auto& own : grade.types) {
          if (own.key == key) {
            found = &own;
            break;
          }
        }
        if (found == nullptr) {
          auto it = catalogue.find(key);
          if (it != catalogue.end()) found = it->second;
        }
        // Plan order is kept, while unknown and repeated keys drop out: with zz unknown, [b, a, b,
        // zz] becomes [b, a].
        if (found != nullptr && seen.insert(key).second) types.push_back(*found);
      }
      GradeEntry planned = grade;
      // When none of the keys resolves, the grade keeps its base types instead of ending up empty.
      if (!types.empty()) planned.types = std::move(types);
      edition.grades.push_back(std::move(planned));
    }
    editions.push_back(std::move(edition));
  }
  return editions;
}

SubjectEngine makeSubjectEngine(std::vector<GradeEntry> grades,
                                const std::vector<EditionPlan>& plans) {
  SubjectEngine engine;
  engine.grades = std::move(grades);
  engine.editions.push_back(Edition{"pep", "人教版", engine.grades});
  for (auto& edition : buildEditions(engine.grades, plans)) {
    engine.editions.push_back(std::move(edition));
  }
  return engine;
}

GradeLookup findGrade(const SubjectEngine& engine, const std::string& edition,
                      const std::string& grade) {
  for (const auto& candidate : engine.editions) {
    if (candidate.value != edition) continue;
    for (const auto& entry : candidate.grades) {
      if (entry.value == grade) return {&entry, {}};
    }
    return {nullptr, "edition \"" + edition + "\" has no grade \"" + grade + "\""};
  }
  return {nullptr, "unknown edition \"" + edition + "\""};
}

TypeLookup findTypes(const GradeEntry& grade, const std::vector<std::string>& keys) {
  for (const auto& key : keys) {
    bool known = std::any_of(grade.types.begin(), grade.types.end(),
                             [&](const TypeEntry& type) { return type.key == key; });
    // The keys are checked before anything is collected, so a result with `missing` set holds no
    // types.
    if (!known) return {{}, "grade \"" + grade.value + "\" has no type \"" + key + "\""};
  }
  TypeLookup lookup;
  for (const auto& type : grade.types) {
    if (keys.empty() || contains(keys, type.key)) lookup.types.push_back(&type);
  }
  return lookup;
}

std::vector<RawProblem> generateGradeProblems(const SubjectEngine& engine,
                                              const std::string& editionValue,
                                              const std::string& gradeValue,
                                              const std::vector<std::string>& typeKeys, int count,
                                              Random& random) {
  GradeLookup grade = findGrade(engine, editionValue, gradeValue);
  if (grade.grade == nullptr) throw std::invalid_argument(grade.missing);
  TypeLookup lookup = findTypes(*grade.grade, typeKeys);
  if (!lookup.missing.empty()) throw std::invalid_argument(lookup.missing);

  std::vector<RawProblem> problems;
  std::vector<const TypeEntry*> types = std::move(lookup.types);
  // Names were checked above, so a wrong one throws even for a count of zero. The empty check also
  // protects the modulo below from a zero divisor.
  if (count <= 0 || types.empty()) return problems;
  types = shuffle(random, std::move(types));

  problems.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // The shuffled types take turns: with 3 types and a count of 7 they get 3, 2 and 2 problems.
    const TypeEntry& type = *types[static_cast<std::size_t>(i) % types.size()];
    RawProblem problem = type.gen(random);
    // Only an immediate repeat is redrawn, and at most three times.
    for (int retry = 0;
         retry < 3 && !problems.empty() && problem.question == problems.back().question; ++retry) {
      // The redraw uses the same type, which keeps the spread even. A repeat that survives the
      // third redraw is accepted, so a type with a single question still finishes.
      problem = type.gen(random);
    }
    if (problem.kind.empty()) problem.kind = type.key;
    problem.typeKey = type.key;
    problems.push_back(std::move(problem));
  }
  return problems;
}

}  // namespace quillo
