// The politics subject engine: the grade registry and its editions. Every type
// asks a fact table; a fact without a kind is a concept.
#include <span>
#include <string_view>

#include "generators/politics/politics_problems.h"
#include "generators/politics/politics_tables.h"

namespace quillo::politics {

namespace {

Generator conceptsOf(std::span<const FactRow> table, std::string_view typeKey) {
  return factsOf(table, typeKey, "concept");
}

std::vector<GradeEntry> politicsGrades() {
  return {
      gradeOf("g7", {{"basics", "道德与法治", conceptsOf(BASICS7(), "basics"), 1, "term"}}),
      gradeOf("g8", {{"law", "法律常识", conceptsOf(LAW8(), "law"), 2, "term"}}),
      gradeOf("g9", {{"national", "国情与发展", conceptsOf(NATIONAL9(), "national"), 2, "term"}}),
      gradeOf("g10", {{"econ", "经济与社会", conceptsOf(ECON10(), "econ"), 2, "term"}}),
      gradeOf("g11", {{"politics", "政治与法治", conceptsOf(POLITICS11(), "politics"), 2, "term"}}),
      gradeOf("g12",
              {{"philosophy", "哲学与文化", conceptsOf(PHILO12(), "philosophy"), 3, "term"}}),
  };
}

}  // namespace

const SubjectEngine& politicsProblems() {
  static const SubjectEngine engine =
      makeSubjectEngine(politicsGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::politics
