// Every chemistry item states what its answer is: a formula whose letter case
// is chemistry, a quantity in any notation, a percent, a number, a term.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_kind.h"
#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/kind_grading.h"
#include "generators/chemistry/chemistry_problems.h"

namespace quillo::chemistry {
namespace {

// Draws per type, with seeds counting up from 0, so a failure comes back on the next run.
constexpr int SEEDS = 300;

// Keys the engine's readers cannot read yet: units its unit table does not
// list and ratios ("2 : 1"). They are graded by the text rules meanwhile; a
// row goes once the engine reads it.
bool awaitsTheEngine(const std::string& key) {
  // A list of endings, so a further unit takes one more entry. The leading space is part of the
  // match.
  for (std::string_view tail : {" mol/(L·s)"}) {
    if (key.ends_with(tail)) return true;
  }
  // Matches a colon with a space on both sides; a ratio written as "2:1" is not skipped.
  return key.find(" : ") != std::string::npos;
}

TEST(ChemistryAnswerKinds, EveryTypeStatesAKindThatReadsItsKeys) {
  // Goes through all grades and types, so a newly added type is tested without a change here.
  for (const auto& grade : chemistryProblems().grades) {
    for (const auto& type : grade.types) {
      for (int seed = 0; seed < SEEDS; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        auto stated = parseStatedKind(problem.answerKind);
        // Has to stop the test, because the lines below read the parsed kind.
        ASSERT_TRUE(stated.has_value()) << type.key << ": \"" << problem.answerKind << "\"";
        // The kind `text` parses but is refused here: a chemistry item has to name something more
        // definite.
        EXPECT_NE(stated->kind, AnswerKind::text) << type.key << ": " << problem.question;
        // A key its kind cannot read would be graded by the old text rules.
        std::vector<std::string> keys{problem.answer};
        // The accepted alternatives are tested like the main answer, since a pupil may type any of
        // them.
        keys.insert(keys.end(), problem.accepted.begin(), problem.accepted.end());
        for (const auto& key : keys) {
          if (awaitsTheEngine(key)) continue;
          // Grades the key against itself. A pupil who types it letter for letter must be marked
          // right, so any other outcome means that the stated kind does not fit the key.
          EXPECT_EQ(gradeByKind(*stated, key, key, problem.orderFree).outcome, KindOutcome::right)
              << type.key << " (" << problem.answerKind << "): " << key;
        }
      }
    }
  }
}

// The first draw of the type whose question ends with `tail`, as a fill-in item.
QuizItem fillInEndingWith(const std::string& typeKey, const std::string& tail) {
  for (const auto& grade : chemistryProblems().grades) {
    for (const auto& type : grade.types) {
      // Goes on to later grades after a type yields nothing, so a key that occurs in several
      // grades is searched in all of them.
      if (type.key != typeKey) continue;
      // Seeds count upwards, so the same item is found in each run as long as the generator stays
      // as it is. The high limit leaves room for questions that are rarely drawn.
      for (int seed = 0; seed < 20000; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        if (!problem.question.ends_with(tail)) continue;
        QuizItem item = fromRawProblem(problem);
        // Set after the conversion, so that the item is graded as typed text and not as a choice.
        item.type = "blank";
        return item;
      }
    }
  }
  // Records the failure without stopping, and the caller goes on to grade the empty item. For such
  // a row this message comes first and names the real cause.
  ADD_FAILURE() << typeKey << " never asks " << tail;
  return {};
}

TEST(ChemistryAnswerKinds, AnswersAreReadAsTheirKind) {
  // `type` is a type key, `question` the end of the question text, and `typed` what the pupil
  // enters.
  struct Case {
    const char* type;
    const char* question;
    const char* typed;
    bool right;
  };
  // Right and wrong entries mostly stand side by side, so that a rule which is too lax or too
  // strict shows up. Letter case decides in "CuO" against "CUO", while the subscripts may be typed
  // as plain digits. A quantity may change its notation, as 12.04×10²³ equals 1.204×10²⁴, but not
  // its size: 0.4 kg is not 0.4 g. A percent needs its sign, and the pH row refuses 2, which is
  // the pOH. The rate row covers a unit that the test above skips.
  const std::vector<Case> cases = {
      {"formula", "硫酸的化学式是（  ）", "H₂SO₄", true},
      {"formula", "硫酸的化学式是（  ）", "H2SO4", true},
      {"formula", "硫酸的化学式是（  ）", "h2so4", false},
      {"formula", "氧化铜的化学式是（  ）", "CuO", true},
      {"formula", "氧化铜的化学式是（  ）", "CUO", false},
      {"formula", "氧化铜的化学式是（  ）", "Cuo", false},
      {"formula", "氢氧化钙的化学式是（  ）", "Ca(OH)2", true},
      {"formula", "CuSO₄ 的名称是（  ）", "硫酸铜", true},
      {"element", "氦的元素符号是（  ）", "He", true},
      {"element", "氦的元素符号是（  ）", "HE", false},
      {"element", "氦的元素符号是（  ）", "he", false},
      {"element", "元素符号 Fe 表示的元素是（  ）", "铁", true},
      {"periodic", "元素 Ca 在周期表中位于（  ）", "第四周期ⅡA族", true},
      {"periodic", "元素 Ca 在周期表中位于（  ）", "第四周期IIA族", true},
      {"periodic", "元素 Ca 在周期表中位于（  ）", "第四周期2A族", true},
      {"periodic", "元素 Ca 在周期表中位于（  ）", "第四周期ⅠA族", false},
      {"periodic", "位于第三周期ⅠA族的元素的符号是（  ）", "Na", true},
      {"periodic", "位于第三周期ⅠA族的元素的符号是（  ）", "NA", false},
      {"mixCalc", "得铁 21 g，通过计算确定该氧化物的化学式", "Fe3O4", true},
      {"mixCalc", "得铁 21 g，通过计算确定该氧化物的化学式", "FE3O4", false},
      {"solution", "50 g 某物质完全溶于 150 g 水中，所得溶液中溶质的质量分数", "25%", true},
      {"solution", "50 g 某物质完全溶于 150 g 水中，所得溶液中溶质的质量分数", "25.0%", true},
      {"solution", "50 g 某物质完全溶于 150 g 水中，所得溶液中溶质的质量分数", "25", false},
      {"metalAcid", "13 g 锌（Zn，相对原子质量 65）与足量稀硫酸反应，生成氢气的质量", "0.4克",
       true},
      {"metalAcid", "13 g 锌（Zn，相对原子质量 65）与足量稀硫酸反应，生成氢气的质量", "0.4 kg",
       false},
      {"gasMolar", "2 mol H₂O 含有的分子数（NA 取 6.02×10²³ mol⁻¹）", "1.204×10^24个", true},
      {"gasMolar", "2 mol H₂O 含有的分子数（NA 取 6.02×10²³ mol⁻¹）", "12.04×10²³", true},
      {"gasMolar", "标准状况下，1 mol 任何气体的体积约为", "22.4升", true},
      {"rate", "在 8 s 内由 2.4 mol/L 降至 1.2 mol/L，该时间段的平均反应速率", "0.15 mol/(L·s)",
       true},
      {"phCalc", "c(OH⁻) = 0.01 mol/L 的 NaOH 溶液，溶液的 pH", "12", true},
      {"phCalc", "c(OH⁻) = 0.01 mol/L 的 NaOH 溶液，溶液的 pH", "2", false},
      {"valence", "KMnO₄ 中锰元素的化合价是（  ）", "+7", true},
      {"valence", "KMnO₄ 中锰元素的化合价是（  ）", "-7", false},
      {"electro", "电解水时氢气与氧气的体积比", "2:1", true},
      {"electro", "电解水时氢气与氧气的体积比", "1:2", false},
      {"bond", "NaOH 中含有的化学键类型", "共价键和离子键", true},
      {"bond", "NaOH 中含有的化学键类型", "离子键", false},
      {"group", "乙醇的官能团是（  ）", "羟基", true},
      {"group", "乙醇的官能团是（  ）", "羧基", false},
  };
  for (const auto& c : cases) {
    QuizItem item = fillInEndingWith(c.type, c.question);
    // Goes through gradeAnswer, the whole path for an item, whereas the test above calls the
    // grading by kind directly.
    EXPECT_EQ(gradeAnswer(item, c.typed).correct, c.right)
        << c.question << " (" << item.answerKind << " \"" << item.answer << "\") typed " << c.typed;
  }
}

}  // namespace
}  // namespace quillo::chemistry
