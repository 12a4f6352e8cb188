// The history subject engine: the grade registry and its editions.
#include "generators/history/history_generators.h"
#include "generators/history/history_problems.h"
#include "generators/history/history_tables.h"

namespace quillo::history {

namespace {

// A fact-based type gets its generator from factsOf and a table, while dynastyOrder brings a
// function of its own. In the fact entries the key is written twice, once for the entry and once
// for factsOf, so a rename has to touch both.
std::vector<GradeEntry> historyGrades() {
  return {
      gradeOf("g7", {{"ancient", "中国古代史", factsOf(ANCIENT7(), "ancient"), 1, "term"},
                     {"dynastyOrder", "朝代顺序", g7DynastyOrder, 1, "term"}}),
      gradeOf("g8", {{"modern", "中国近代史", factsOf(MODERN8(), "modern"), 1, "term"}}),
      gradeOf("g9", {{"world", "世界史", factsOf(WORLD9(), "world"), 1, "term"}}),
      gradeOf("g10",
              {{"institution", "古代政治制度", factsOf(INST10(), "institution"), 2, "term"}}),
      gradeOf("g11", {{"modernWorld", "世界近现代史", factsOf(MODERN_WORLD11(), "modernWorld"), 2,
                       "term"}}),
      gradeOf("g12",
              {{"modernChina", "现代中国专题", factsOf(CHINA12(), "modernChina"), 2, "term"},
               {"historySense", "史学常识", factsOf(HISTORY_SENSE(), "historySense"), 2, "term"}}),
  };
}

}  // namespace

const SubjectEngine& historyProblems() {
  // The engine is built once, on the first call; later calls return the same object, so a caller
  // may keep the reference.
  static const SubjectEngine engine =
      makeSubjectEngine(historyGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::history
