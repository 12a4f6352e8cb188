// The biology subject engine: the grade registry and its editions.
#include "generators/biology/biology_problems.h"

#include <utility>
#include <vector>

#include "generators/biology/biology_generators.h"

namespace quillo::biology {

namespace {

// Starts from the shell gradeShell builds for the value and moves the types in, so the by-value
// list is not copied again.
GradeEntry grade(const std::string& value, std::vector<TypeEntry> types) {
  GradeEntry entry = gradeShell(value);
  entry.types = std::move(types);
  return entry;
}

// The first string of each type is the key that the edition plans below use to place it, so
// renaming one here means renaming it there. Rows without a fourth value take the default of
// TypeEntry.
std::vector<GradeEntry> biologyGrades() {
  return {
      grade("g7",
            {
                {"microscope", "显微镜", g7Microscope, 2},
                {"cell", "细胞结构", g7Cell},
                {"level", "结构层次", g7Level},
            }),
      grade("g8",
            {
                {"body", "人体生理", g8Body},
                {"nerve", "循环与神经", g8Nerve, 2},
            }),
      grade("g9",
            {
                {"genetics", "遗传基础", g9Genetics, 2},
                {"eco", "生态与健康", g9Eco, 2},
            }),
      grade("g10",
            {
                {"metab", "细胞代谢", g10Metab, 2},
                {"enzyme", "酶与细胞分裂", g10Enzyme, 2},
            }),
      grade("g11",
            {
                {"laws", "遗传定律", g11Laws, 3},
                {"homeostasis", "稳态与调节", g11Homeostasis, 2},
                {"cross", "遗传杂交计算", g11Cross, 2},
            }),
      grade("g12",
            {
                {"eng", "基因工程", g12Eng, 3},
                {"evolution", "进化与生态", g12Evolution, 2},
            }),
  };
}

// In these editions genetics is taught in grade 8, and grade 9 keeps ecology alone.
std::vector<EditionPlan> biologyEditionPlans() {
  // Each pair gives a grade's complete list of type keys: "genetics" joins "body" and "nerve" in
  // g8 and is left out of g9.
  const std::vector<std::pair<std::string, std::vector<std::string>>> geneticsInGrade8 = {
      {"g8", {"body", "nerve", "genetics"}},
      {"g9", {"eco"}},
  };
  // The three editions share one regrouping, so an edit to it reaches them all; only "jn" also
  // lists grades, g7 to g9.
  return {
      {"sj", "苏教版", {}, geneticsInGrade8},
      {"bsd", "北师大版", {}, geneticsInGrade8},
      {"jn", "济南版", {"g7", "g8", "g9"}, geneticsInGrade8},
  };
}

}  // namespace

// Built on the first call and then shared; the reference stays valid until the program exits.
const SubjectEngine& biologyProblems() {
  static const SubjectEngine engine = makeSubjectEngine(biologyGrades(), biologyEditionPlans());
  return engine;
}

}  // namespace quillo::biology
