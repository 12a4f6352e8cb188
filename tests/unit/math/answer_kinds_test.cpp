// Every maths item states what its answer is, and the form a question asks
// for is the form its grading keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/answer_kind.h"
#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/kind_grading.h"
#include "generators/math/math_problems.h"
#include "generators/math/math_tables.h"

namespace quillo::math {
namespace {

// Draws made per type in each sweep. A higher value finds rarer problems but multiplies the
// running time by every type, and in the first sweep by every edition as well.
constexpr int SEEDS = 40;

// Turns a drawn problem into an item answered by typing. The type is set after the conversion, so
// it replaces whatever fromRawProblem put there.
QuizItem fillIn(const RawProblem& problem) {
  QuizItem item = fromRawProblem(problem);
  item.type = "blank";
  return item;
}

TEST(AnswerKindsTest, EveryTypeOfEveryEditionStatesARealKind) {
  // Goes through the editions, whereas the other sweeps in these tests take only the engine's own
  // grades.
  for (const auto& edition : mathProblems().editions) {
    for (const auto& grade : edition.grades) {
      for (const auto& type : grade.types) {
        for (int seed = 1; seed <= SEEDS; ++seed) {
          Random random(static_cast<std::uint64_t>(seed));
          RawProblem problem = type.gen(random);
          SCOPED_TRACE(edition.value + " " + grade.value + " " + type.key + ": " +
                       problem.question + " → " + problem.answer);
          auto stated = parseStatedKind(problem.answerKind);
          // Fatal because the next line dereferences the optional. It ends the whole sweep at the
          // first unknown kind, and the trace then names the edition, grade, type and problem.
          ASSERT_TRUE(stated.has_value()) << "unknown kind \"" << problem.answerKind << "\"";
          // A kind can parse and still be plain text, which a maths item may not state.
          EXPECT_NE(stated->kind, AnswerKind::text);
        }
      }
    }
  }
}

// A key that does not read as its own kind falls back to the text rules: a
// fault of the generator that states the kind.
TEST(AnswerKindsTest, EveryKeyReadsAsItsKind) {
  for (const auto& grade : mathProblems().grades) {
    for (const auto& type : grade.types) {
      for (int seed = 1; seed <= SEEDS; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        auto stated = parseStatedKind(problem.answerKind);
        ASSERT_TRUE(stated.has_value()) << type.key;
        // The key is passed twice, once as the key and once as the pupil's answer. Only the
        // outcome right passes, so a key its own kind cannot read is caught as surely as one
        // judged wrong.
        KindVerdict verdict =
            gradeByKind(*stated, problem.answer, problem.answer, problem.orderFree);
        EXPECT_EQ(verdict.outcome, KindOutcome::right)
            << grade.value << " " << type.key << " [" << problem.answerKind << "] "
            << problem.answer;
      }
    }
  }
}

// A form asked is a form said: the question names it in the words of
// tables/answer_forms.tsv or in its own ("化成最简分数", "化成百分数").
TEST(AnswerKindsTest, QuestionsSayTheFormTheirKindKeeps) {
  struct Said {
    const char* kind;
    std::regex question;
  };
  // The patterns are used with regex_match and must cover the whole question, hence the .* and .+
  // around the fixed words. The .+ after a colon also demands that something follows it, so a bare
  // "分解因式：" fails.
  const std::vector<Said> said = {
      {"number:fraction", std::regex(".*(（用分数表示）|化成最简分数)$")},
      {"expression:factored", std::regex("^分解因式：.+")},
      {"expression:expanded", std::regex("^(计算|合并同类项|化简)：.+")},
      {"percent", std::regex(".*化成百分数$")},
  };
  for (const auto& grade : mathProblems().grades) {
    for (const auto& type : grade.types) {
      for (int seed = 1; seed <= SEEDS; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        for (const auto& form : said) {
          // Kinds are compared as full strings. A problem of kind "number" or plain "expression"
          // promises no form, so its question is free to name none.
          if (problem.answerKind != form.kind) continue;
          EXPECT_TRUE(std::regex_match(problem.question, form.question))
              << grade.value << " " << type.key << ": " << problem.question << " (" << form.kind
              << ")";
        }
      }
    }
  }
}

TEST(AnswerKindsTest, EveryFormWordingNamesARow) {
  for (const auto& row : ANSWER_FORMS()) EXPECT_FALSE(std::string(row.wording).empty());
  std::vector<std::string> forms;
  for (const auto& row : ANSWER_FORMS()) forms.emplace_back(row.form);
  // These forms must each have a row of their own. The search compares std::string with a C
  // string, so it goes by content and not by address.
  for (const char* used : {"fraction", "factored", "expanded", "combined", "simplified", "reduced"})
    EXPECT_NE(std::find(forms.begin(), forms.end(), used), forms.end()) << used;
}

// The unit a story's key is counted in is the unit its question asks in
// ("几只", "多少元"), or for a volume the cube of the length it gives; a
// story without one asks a bare value (a slope, E(X), f(g(2))).
TEST(AnswerKindsTest, StoryUnitsAreTheUnitsTheQuestionsAsk) {
  // The braced list needs all three calls to return one and the same type, so a table of another
  // row type cannot simply be added here.
  for (auto table : {STORY_WORDINGS(), UPPER_PRIMARY_STORIES(), SECONDARY_STORY_WORDINGS()}) {
    for (const auto& row : table) {
      std::string wording = row.wording;
      std::string unit = row.unit;
      SCOPED_TRACE(wording);
      if (unit.empty()) continue;
      // A volume question gives its lengths in cm and asks for the 体积, without writing cm³ after 几
      // or 多少, so it is tested by those two words instead.
      if (unit == "cm³") {
        EXPECT_NE(wording.find("cm"), std::string::npos);
        EXPECT_NE(wording.find("体积"), std::string::npos);
        continue;
      }
      // The unit must follow the asking word directly: for the unit 元, "多少元" passes and "多少钱" does
      // not.
      bool asked = wording.find("几" + unit) != std::string::npos ||
                   wording.find("多少" + unit) != std::string::npos ||
                   wording.find("约多少" + unit) != std::string::npos;
      EXPECT_TRUE(asked) << "unit " << unit;
    }
  }
}

// One key with the answers typed against it. The accepted list is handed to the grader along with
// the key, while right and wrong are only what the test types. orderFree comes last with a
// default, so a row names it only when order does not matter.
struct GradingCase {
  const char* what;
  const char* answerKind;
  const char* key;
  std::vector<std::string> accepted;
  std::vector<std::string> right;
  std::vector<std::string> wrong;
  bool orderFree = false;
};

// Keys of the shapes the maths generators write, with what a teacher marks
// right and wrong for them.
const std::vector<GradingCase>& gradingCases() {
  // Neighbouring rows show where kinds differ. 3/4 asked as a fraction refuses 0.75, while the
  // calculated 3/8 lists 0.375 as accepted and takes it. A quantity may drop its unit but not
  // change it: 16 平方厘米 takes "16" and refuses "16 厘米". Labelled answers may swap places only with
  // their labels: for 鸡 3 只，兔 11 只, "兔11只，鸡3只" is right, but the bare "11, 3" is wrong because
  // unlabelled numbers are read in the key's order.
  static const std::vector<GradingCase> cases = {
      {"a count in a story", "quantity", "9 只", {}, {"9 只", "9只", "9"}, {"10 只", "8"}},
      {"a length", "quantity", "14.4 米", {}, {"14.4米", "14.4", "14.40 米"}, {"14.5 米"}},
      {"an area", "quantity", "16 平方厘米", {}, {"16平方厘米", "16 cm²", "16"}, {"16 厘米"}},
      {"an angle", "quantity", "30°", {"30度"}, {"30°", "30度", "30"}, {"60°"}},
      {"a fraction asked as a fraction", "number:fraction", "3/4", {}, {"3/4"}, {"0.75", "4/3"}},
      {"a fraction in lowest terms", "number:fraction", "2/5", {}, {"2/5"}, {"0.4", "3/5"}},
      {"a calculated fraction", "number", "3/8", {"0.375"}, {"3/8", "0.375"}, {"3/7"}},
      {"a percent", "percent", "12%", {}, {"12%", "12.0%"}, {"12", "0.12"}},
      {"a radical", "number", "2√3", {}, {"2√3", "2sqrt3"}, {"3.46", "2√2"}},
      {"a negative", "number", "-7", {}, {"-7", "－7"}, {"7"}},
      {"a complex number", "number", "3 + 4i", {}, {"3+4i", "4i + 3"}, {"3 + 4", "3 - 4i"}},
      {"a root", "solutions", "x = 7", {"7"}, {"x = 7", "x=7", "7"}, {"-7", "x = 8"}},
      {"two roots",
       "solutions",
       "x₁ = -2, x₂ = 3",
       {},
       {"x₁ = -2, x₂ = 3", "x₁ = 3, x₂ = -2", "x1=-2,x2=3", "x=-2或x=3", "-2, 3", "3和-2"},
       {"-2", "3", "-2, 3, 4", "2, 3"}},
      {"a root pair with a sign", "solutions", "±6", {}, {"±6", "6, -6", "-6和6"}, {"6", "-6"}},
      {"a factorised trinomial",
       "expression:factored",
       "(x + 2)(x - 3)",
       {},
       {"(x + 2)(x - 3)", "(x-3)(x+2)"},
       {"x² - x - 6", "x^2-x-6", "(x + 2)(x + 3)"}},
      {"a common factor taken out",
       "expression:factored",
       "3(2x + 5)",
       {},
       {"3(2x + 5)", "3(5 + 2x)"},
       {"6x + 15", "3(2x + 4)"}},
      {"a perfect square",
       "expression:factored",
       "(x - 4)²",
       {},
       {"(x - 4)^2", "(x-4)²"},
       {"x² - 8x + 16"}},
      {"an expanded product",
       "expression:expanded",
       "x² - x - 6",
       {},
       {"x² - x - 6", "x^2-x-6", "-6 - x + x²"},
       {"(x + 2)(x - 3)", "x² + x - 6"}},
      {"like terms combined", "expression:expanded", "5x²", {}, {"5x²", "5x^2"}, {"5x", "6x²"}},
      {"a derivative",
       "expression",
       "3x² + 2x + 1",
       {},
       {"3x^2+2x+1", "1 + 2x + 3x²"},
       {"3x² + 2x", "x³ + x² + x"}},
      {"a domain", "interval", "x ≥ 3", {}, {"x ≥ 3", "x>=3", "[3, +∞)"}, {"x > 3", "(3, +∞)"}},
      {"a domain with a hole",
       "interval",
       "(-∞, 3) ∪ (3, +∞)",
       {"x ≠ 3"},
       {"(-∞,3)∪(3,+∞)", "(-∞, 3) 和 (3, +∞)", "x ≠ 3"},
       {"x = 3", "(-∞, 3]∪(3, +∞)", "(3, +∞)"}},
      {"increasing intervals",
       "interval",
       "(-∞, -2) 和 (2, +∞)",
       {},
       {"(-∞, -2) 和 (2, +∞)", "(-∞,-2)∪(2,+∞)", "x < -2 或 x > 2"},
       {"(-∞, -2] 和 (2, +∞)", "(-2, 2)"}},
      {"chickens and rabbits",
       "labelled",
       "鸡 3 只，兔 11 只",
       {},
       {"鸡 3 只，兔 11 只", "兔11只，鸡3只", "3, 11", "鸡3，兔11"},
       {"11, 3", "鸡 11 只，兔 3 只", "3"}},
      {"a focus", "labelled", "(0.5, 0)", {"(1/2, 0)"}, {"(0.5, 0)", "(1/2,0)"}, {"(0, 0.5)"}},
      {"a set",
       "list",
       "{1, 3, 7}",
       {},
       {"{1, 3, 7}", "{7,1,3}", "1, 3, 7"},
       {"{1, 3}", "{1, 3, 8}"},
       true},
      {"a remainder",
       "term",
       "5 余 2",
       {},
       {"5 余 2", "5……2", "5...2", "5余2"},
       {"5", "2", "5 余 3"}},
      {"a simplified ratio", "term", "3 : 4", {"3∶4"}, {"3 : 4", "3:4", "3∶4"}, {"0.75", "6 : 8"}},
      {"a comparison sign", "term", ">", {}, {">", "＞"}, {"<", "="}},
  };
  return cases;
}

TEST(AnswerKindsTest, KeysAreGradedByWhatTheyAre) {
  for (const auto& c : gradingCases()) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.answerKind + " \"" + c.key + "\"");
    // A misspelt kind in the table stops the test here, before its answers are graded under a kind
    // that was never meant.
    ASSERT_TRUE(parseStatedKind(c.answerKind).has_value());
    // Built by hand instead of through fillIn, since a case has no drawn problem behind it. The
    // question stays unset, so these verdicts rest on the key, its accepted list, the kind and
    // orderFree.
    QuizItem item;
    item.type = "blank";
    item.answer = c.key;
    item.accepted = c.accepted;
    item.answerKind = c.answerKind;
    item.orderFree = c.orderFree;
    for (const auto& typed : c.right) EXPECT_TRUE(gradeAnswer(item, typed).correct) << typed;
    for (const auto& typed : c.wrong) EXPECT_FALSE(gradeAnswer(item, typed).correct) << typed;
  }
}

// The question's own polynomial is the expanded answer a factorising question
// refuses, and the product a multiplying question refuses.
TEST(AnswerKindsTest, TheQuestionsOwnFormIsNotItsAnswer) {
  for (const auto& grade : mathProblems().grades) {
    for (const auto& type : grade.types) {
      // One generator per type, seeded once, so the loop takes successive draws from a single
      // stream, where the other sweeps reseed for each draw.
      Random random(11);
      for (int i = 0; i < SEEDS; ++i) {
        RawProblem problem = type.gen(random);
        std::string lead;
        if (problem.answerKind == "expression:factored") lead = "分解因式：";
        // Chosen by type key and not by kind, because other types also state an expanded
        // expression and open with other words, such as 合并同类项.
        if (type.key == "polyMul") lead = "计算：";
        // Leaves the type at its first draw that is neither a factorising nor a polyMul problem,
        // and goes on to the next type.
        if (lead.empty()) break;
        SCOPED_TRACE(problem.question + " → " + problem.answer);
        // Has to hold before the cut below, which removes as many bytes as the lead has without
        // looking at them.
        ASSERT_TRUE(problem.question.starts_with(lead));
        // For "分解因式：x² - x - 6" this leaves "x² - x - 6", which equals the key (x + 2)(x - 3) in
        // value but not in form.
        std::string own = problem.question.substr(lead.size());
        QuizItem item = fillIn(problem);
        // The key is graded first, so that the refusal on the next line can be put down to the
        // form and not to an item that accepts nothing.
        EXPECT_TRUE(gradeAnswer(item, problem.answer).correct);
        EXPECT_FALSE(gradeAnswer(item, own).correct) << own;
      }
    }
  }
}

}  // namespace
}  // namespace quillo::math
