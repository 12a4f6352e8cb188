// The biology subject engine: the grade registry and its editions.
#include "generators/biology/biology_generators.h"
#include "generators/biology/biology_problems.h"
#include "generators/biology/biology_tables.h"

namespace quillo::biology {

namespace {

// Ties each type to what produces its problems: types that only ask facts get a generator from
// factsOf, while the microscope, cross and evolution types use functions of their own. The topic
// given to factsOf has to match the table's topic, which can differ from the type key: "genetics"
// reads "gene" and "homeostasis" reads "home".
std::vector<GradeEntry> biologyGrades() {
  // The rows for g7Microscope and g12Evolution say "term", yet their calculated problems set
  // answerKind to "quantity" themselves.
  return {
      gradeOf("g7",
              {
                  {"microscope", "显微镜", g7Microscope, 2, "term"},
                  {"cell", "细胞结构", factsOf(FACTS(), "cell"), 1, "term"},
                  {"level", "结构层次", factsOf(FACTS(), "level"), 1, "term"},
              }),
      gradeOf("g8",
              {
                  {"body", "人体生理", factsOf(FACTS(), "body"), 1, "term"},
                  {"nerve", "循环与神经", factsOf(FACTS(), "nerve"), 2, "term"},
              }),
      gradeOf("g9",
              {
                  {"genetics", "遗传基础", factsOf(FACTS(), "gene"), 2, "term"},
                  {"eco", "生态与健康", factsOf(FACTS(), "eco"), 2, "term"},
              }),
      gradeOf("g10",
              {
                  {"metab", "细胞代谢", factsOf(FACTS(), "metab"), 2, "term"},
                  {"enzyme", "酶与细胞分裂", factsOf(FACTS(), "enzyme"), 2, "term"},
              }),
      gradeOf("g11",
              {
                  {"laws", "遗传定律", factsOf(FACTS(), "laws"), 3, "term"},
                  {"homeostasis", "稳态与调节", factsOf(FACTS(), "home"), 2, "term"},
                  {"cross", "遗传杂交计算", g11Cross, 2, "term"},
              }),
      gradeOf("g12",
              {
                  {"eng", "基因工程", factsOf(FACTS(), "eng"), 3, "term"},
                  {"evolution", "进化与生态", g12Evolution, 2, "term"},
              }),
  };
}

}  // namespace

// The local static is initialised once, even when threads make the first call together, and later
// calls return the same engine. Editions come from two content tables, so changing one needs no
// edit here.
const SubjectEngine& biologyProblems() {
  static const SubjectEngine engine =
      makeSubjectEngine(biologyGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::biology
