/*
 * Serves politics questions from fact tables, one table and one type for each of the grades g7 to
 * g12. Each grade's generator passes its table and type key to fromTable, which draws a row and
 * turns it into a RawProblem. The registry functions at the end bind these generators to grades
 * and add two editions, and politicsProblems builds the engine from both on first use.
 */
#include "generators/politics/politics_problems.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/politics/politics_tables.h"
#include "generators/shared/answer_shape.h"

namespace quillo::politics {

namespace {

// One uniform row of a fact table. A row that names its kind (a classic book
// apart from a law's title) keeps it; otherwise a list, a title and a concept
// are kinds apart by the answer's shape.
RawProblem fromTable(std::span<const PoliticsFact> table, Random& random,
                     std::string_view typeKey) {
  const PoliticsFact& row = pick(random, table);
  // An empty string, not a null pointer, marks a row without a kind. With the key "law", the
  // answer "《民法典》" then gives "law:title", and an answer whose shape tells nothing gives
  // "law:concept".
  std::string kind = *row.kind != '\0' ? std::string(typeKey) + ":" + row.kind
                                       : factKind(typeKey, row.answer, "concept");
  return {row.question,
          row.answer,
          {row.accepted.begin(), row.accepted.end()},
          row.orderFree,
          std::move(kind)};
}

RawProblem g7Basics(Random& random) {
  return fromTable(BASICS7(), random, "basics");
}
RawProblem g8Law(Random& random) {
  return fromTable(LAW8(), random, "law");
}
RawProblem g9National(Random& random) {
  return fromTable(NATIONAL9(), random, "national");
}
RawProblem g10Econ(Random& random) {
  return fromTable(ECON10(), random, "econ");
}
RawProblem g11Politics(Random& random) {
  return fromTable(POLITICS11(), random, "politics");
}
RawProblem g12Philosophy(Random& random) {
  return fromTable(PHILO12(), random, "philosophy");
}

GradeEntry grade(const std::string& value, std::vector<TypeEntry> types) {
  // gradeShell fills the entry from the grade id; only the list of types is set here.
  GradeEntry entry = gradeShell(value);
  entry.types = std::move(types);
  return entry;
}

std::vector<GradeEntry> politicsGrades() {
  return {
      grade("g7", {{"basics", "道德与法治", g7Basics}}),
      grade("g8", {{"law", "法律常识", g8Law, 2}}),
      grade("g9", {{"national", "国情与发展", g9National, 2}}),
      grade("g10", {{"econ", "经济与社会", g10Econ, 2}}),
      grade("g11", {{"politics", "政治与法治", g11Politics, 2}}),
      grade("g12", {{"philosophy", "哲学与文化", g12Philosophy, 3}}),
  };
}

std::vector<EditionPlan> politicsEditionPlans() {
  // Both editions cover just the senior grades, and the empty last list means that no grade gets
  // its own choice of types.
  return {
      {"lr", "鲁人版", {"g10", "g11", "g12"}, {}},
      {"yj", "粤教版", {"g10", "g11", "g12"}, {}},
  };
}

}  // namespace

const SubjectEngine& politicsProblems() {
  static const SubjectEngine engine = makeSubjectEngine(politicsGrades(), politicsEditionPlans());
  return engine;
}

}  // namespace quillo::politics
