/*
 * Builds the history engine from grades whose types pair a key and a title with a generator
 * function. Apart from the dynasty order, which is asked from pairs in either direction, the
 * generators draw a row from a fact table through one shared helper. Two edition plans name grades
 * by the keys used in the grade list, one the junior and one the senior grades. The engine is
 * assembled on the first request and reused after that.
 */
#include "generators/history/history_problems.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/history/history_tables.h"

namespace quillo::history {

namespace {

// One uniform row of a fact table, its kind under the type's key.
RawProblem fromTable(std::span<const HistoryFact> table, Random& random, std::string_view typeKey) {
  // The row is turned into a problem by position, so the values must follow the order of
  // RawProblem's fields. The type key before the kind keeps equal kinds of different types apart.
  const HistoryFact& row = pick(random, table);
  return {row.question,
          row.answer,
          {row.accepted.begin(), row.accepted.end()},
          row.orderFree,
          std::string(typeKey) + ":" + row.kind};
}

RawProblem g7Ancient(Random& random) {
  return fromTable(ANCIENT7(), random, "ancient");
}
RawProblem g8Modern(Random& random) {
  return fromTable(MODERN8(), random, "modern");
}
RawProblem g9World(Random& random) {
  return fromTable(WORLD9(), random, "world");
}
RawProblem g10Institution(Random& random) {
  return fromTable(INST10(), random, "institution");
}
RawProblem g11ModernWorld(Random& random) {
  return fromTable(MODERN_WORLD11(), random, "modernWorld");
}
RawProblem g12ModernChina(Random& random) {
  return fromTable(CHINA12(), random, "modernChina");
}
RawProblem g12HistorySense(Random& random) {
  return fromTable(HISTORY_SENSE(), random, "historySense");
}

// A pair of neighbouring dynasties asked forwards or backwards.
RawProblem g7DynastyOrder(Random& random) {
  const DynastyPair& pair = pick(random, DYNASTIES7());
  // Half of the draws ask for the later dynasty and half for the earlier, so one pair serves two
  // questions. The pair must be stored earlier first, or both answers would be wrong.
  if (random.next() < 0.5) {
    return {std::string("我国历史朝代顺序：") + pair.earlier + " 之后是哪个朝代（时期）",
            pair.later};
  }
  return {std::string("我国历史朝代顺序：") + pair.later + " 之前是哪个朝代（时期）", pair.earlier};
}

GradeEntry grade(const std::string& value, std::vector<TypeEntry> types) {
  GradeEntry entry = gradeShell(value);
  entry.types = std::move(types);
  return entry;
}

std::vector<GradeEntry> historyGrades() {
  return {
      grade("g7",
            {{"ancient", "中国古代史", g7Ancient}, {"dynastyOrder", "朝代顺序", g7DynastyOrder}}),
      grade("g8", {{"modern", "中国近代史", g8Modern}}),
      grade("g9", {{"world", "世界史", g9World}}),
      grade("g10", {{"institution", "古代政治制度", g10Institution, 2}}),
      grade("g11", {{"modernWorld", "世界近现代史", g11ModernWorld, 2}}),
      grade("g12", {{"modernChina", "现代中国专题", g12ModernChina, 2},
                    {"historySense", "史学常识", g12HistorySense, 2}}),
  };
}

std::vector<EditionPlan> historyEditionPlans() {
  return {
      {"bsd", "北师大版", {"g7", "g8", "g9"}, {}},
      {"rmb", "人民版", {"g10", "g11", "g12"}, {}},
  };
}

}  // namespace

const SubjectEngine& historyProblems() {
  // Later calls return the same engine, so the grade list and the plans are built once.
  static const SubjectEngine engine = makeSubjectEngine(historyGrades(), historyEditionPlans());
  return engine;
}

}  // namespace quillo::history
