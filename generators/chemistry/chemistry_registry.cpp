// The chemistry subject engine: the grade registry and its editions.
#include <vector>

#include "generators/chemistry/chemistry_generators.h"
#include "generators/chemistry/chemistry_problems.h"
#include "generators/chemistry/chemistry_tables.h"
#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::chemistry {

namespace {

// Lists the types of g9 to g12 with the generator behind each. Grades 9 and 10 use dedicated
// functions throughout; in grades 11 and 12 the types that only ask fixed items get theirs from
// factsOf, which picks out the rows of FACTS() by topic.
std::vector<GradeEntry> chemistryGrades() {
  // The last string of a row names the kind of answer and has to suit what the generator returns:
  // most calculations say "quantity", but "phCalc" says "number" and "mixCalc" says "formula".
  // Type key and topic may differ: "electro2" reads the topic "electrolysis", which keeps its
  // items apart from those of "electro" in g11.
  return {
      gradeOf("g9",
              {
                  {"element", "元素符号", g9Element, 1, "formula"},
                  {"valence", "常见化合价", g9Valence, 1, "number"},
                  {"formula", "化学式", g9Formula, 1, "formula"},
                  {"rxnType", "基本反应类型", g9RxnType, 1, "term"},
                  {"metal", "金属活动性", g9Metal, 1, "term"},
                  {"solution", "溶液计算", g9Solution, 1, "quantity"},
                  {"equationCalc", "方程式计算", g9EquationCalc, 2, "quantity"},
                  {"dilution", "稀释计算", g9Dilution, 2, "quantity"},
                  {"metalAcid", "金属与酸计算", g9MetalAcid, 3, "quantity"},
              }),
      gradeOf("g10",
              {
                  {"mole", "物质的量", g10Mole, 1, "quantity"},
                  {"gasMolar", "气体摩尔体积", g10GasMolar, 1, "quantity"},
                  {"periodic", "元素周期表", g10Periodic, 1, "formula"},
                  {"concentration", "物质的量浓度", g10Concentration, 2, "quantity"},
                  {"rate", "反应速率", g10Rate, 2, "quantity"},
              }),
      gradeOf("g11",
              {
                  {"bond", "化学键", factsOf(FACTS(), "bond"), 1, "term"},
                  {"electro", "电化学", factsOf(FACTS(), "electro"), 1, "term"},
                  {"equilibrium", "化学平衡", factsOf(FACTS(), "equilibrium"), 1, "term"},
                  {"phCalc", "pH 计算", g11PhCalc, 2, "number"},
                  {"equilibriumCalc", "平衡计算", g11EquilibriumCalc, 3, "quantity"},
              }),
      gradeOf("g12",
              {
                  {"organic", "有机反应类型", factsOf(FACTS(), "organic"), 1, "term"},
                  {"group", "官能团", g12Group, 1, "term"},
                  {"electro2", "电解与电镀", factsOf(FACTS(), "electrolysis"), 1, "term"},
                  {"organicCalc", "有机燃烧计算", g12OrganicCalc, 2, "quantity"},
                  {"mixCalc", "混合物计算", g12MixCalc, 3, "formula"},
              }),
  };
}

}  // namespace

// Callers share one engine for the whole run and get a reference to it, not a copy.
const SubjectEngine& chemistryProblems() {
  // Grades and edition plans are put together on the first call only, so the content tables are
  // not read again for this on later calls.
  static const SubjectEngine engine =
      makeSubjectEngine(chemistryGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::chemistry
