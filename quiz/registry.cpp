/*
 * Joins the subject table with the engines that generate problems, and picks from those engines by
 * subject, grade, edition and tier. The joined list is built on first use and then shared, so
 * pointers into it stay valid while the program runs. Problem generation narrows a grade's types
 * in two steps, first by the allowed keys and then by tier, before it hands the remaining keys to
 * the engine layer. The mixed lookups walk the same list across all subjects.
 */
#include "quiz/registry.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/grades.h"
#include "generators/biology/biology_problems.h"
#include "generators/chemistry/chemistry_problems.h"
#include "generators/chinese/chinese_problems.h"
#include "generators/english/english_problems.h"
#include "generators/geography/geography_problems.h"
#include "generators/history/history_problems.h"
#include "generators/math/math_problems.h"
#include "generators/physics/physics_problems.h"
#include "generators/politics/politics_problems.h"

namespace quillo {

namespace {

// The engine behind each subject key; the names and cards are table rows.
const std::map<std::string, const SubjectEngine*>& enginesByKey() {
  // This map sorts by key, so it serves for lookup only; registry order comes from the rows.
  static const std::map<std::string, const SubjectEngine*> engines = {
      {"math", &math::mathProblems()},
      {"chinese", &chinese::chineseProblems()},
      {"english", &english::englishProblems()},
      {"physics", &physics::physicsProblems()},
      {"chemistry", &chemistry::chemistryProblems()},
      {"biology", &biology::biologyProblems()},
      {"history", &history::historyProblems()},
      {"geography", &geography::geographyProblems()},
      {"politics", &politics::politicsProblems()},
  };
  return engines;
}

}  // namespace

const std::vector<Subject>& SUBJECTS() {
  static const std::vector<Subject> subjects = [] {
    const auto& engines = enginesByKey();
    std::vector<Subject> list;
    for (const auto& row : SUBJECT_ROWS()) {
      auto engine = engines.find(row.key);
      // A row without an engine, or an engine without a row, is a fault of
      // the build, never of a pupil's input.
      if (engine == engines.end()) {
        throw std::logic_error(std::string("subject_rows.tsv: no engine for \"") + row.key + "\"");
      }
      list.push_back(Subject{row.key, row.name, engine->second, row.emoji, row.blurb});
    }
    // Each row has matched an engine by now, so with distinct row keys a shorter list means that
    // some engine was never named.
    if (list.size() != engines.size()) {
      throw std::logic_error("subject_rows.tsv: an engine has no row");
    }
    return list;
  }();
  return subjects;
}

const std::vector<DiffTier>& DIFF_TIERS() {
  // Value 0 is the one genOne reads as no tier filter; the others are compared with a type's
  // difficulty.
  static const std::vector<DiffTier> tiers = {{0, "全部"}, {1, "基础"}, {2, "进阶"}, {3, "挑战"}};
  return tiers;
}

const std::vector<QuizType>& QUIZ_TYPES() {
  static const std::vector<QuizType> types = {
      {"mix", "智能混合"}, {"choice", "选择题"}, {"judge", "判断题"}, {"blank", "填空题"}};
  return types;
}

const Subject* subjectOf(const std::string& key) {
  for (const auto& subject : SUBJECTS()) {
    if (subject.key == key) return &subject;
  }
  return nullptr;
}

std::vector<RawProblem> genOne(const SubjectEngine& engine, const std::string& edition,
                               const std::string& grade, int tier, int count,
                               const std::vector<std::string>* onlyKeys, Random& random) {
  // An edition the engine lacks, or one that does not cover the grade, yields
  // nothing; no other edition or grade stands in.
  const GradeEntry* entry = findGrade(engine, edition, grade).grade;
  if (entry == nullptr) return {};

  std::vector<const TypeEntry*> types;
  for (const auto& type : entry->types) {
    if (onlyKeys == nullptr ||
        std::find(onlyKeys->begin(), onlyKeys->end(), type.key) != onlyKeys->end()) {
      types.push_back(&type);
    }
  }
  // Unit mode never falls back to the whole grade.
  if (types.empty()) return {};

  if (tier != 0) {
    std::vector<const TypeEntry*> selected;
    for (const auto* type : types) {
      if (type->difficulty == tier) selected.push_back(type);
    }
    // A unit without types of the wanted tier keeps all its types: tier 3 on a unit with
    // difficulties 1 and 2 leaves both. Without onlyKeys the empty selection replaces the list, so
    // the tier is not widened.
    if (!selected.empty() || onlyKeys == nullptr) types = std::move(selected);
  }

  std::vector<std::string> keys;
  for (const auto* type : types) keys.push_back(type->key);
  return generateGradeProblems(engine, edition, grade, keys, count, random);
}

std::vector<const Subject*> mixedSubjects(const std::string& grade) {
  std::vector<const Subject*> subjects;
  for (const auto& subject : SUBJECTS()) {
    for (const auto& entry : subject.engine->grades) {
      if (entry.value == grade) {
        subjects.push_back(&subject);
        // Stops at the first matching entry, so a subject is listed once even if several of its
        // entries carry this grade.
        break;
      }
    }
  }
  return subjects;
}

std::vector<GradeEntry> mixedGrades() {
  // The last subject in registry order wins; every engine labels grades alike.
  std::map<int, GradeEntry> byNumber;
  for (const auto& subject : SUBJECTS()) {
    for (const auto& entry : subject.engine->grades) {
      // The numeric key puts grade 10 after grade 9, where sorting the ids as text would put g10
      // before g2. An id without a number falls under 0 and so comes first.
      byNumber[gradeNumber(entry.value).value_or(0)] = entry;
    }
  }
  std::vector<GradeEntry> grades;
  for (auto& [number, entry] : byNumber) grades.push_back(entry);
  return grades;
}

}  // namespace quillo
