// The English engine: keys that admit one answer, draws that stay inside
// their lists, the editions, and how pupils' typing is graded.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/answer_kind.h"
#include "engine/forms.h"
#include "engine/grading.h"
#include "generators/english/english_generators.h"
#include "generators/english/english_problems.h"
#include "generators/english/english_tables.h"
#include "quiz/registry.h"

namespace quillo::english {
namespace {

// Runs the English generators with fixed seeds and checks what they draw against answers worked
// out here, against the word tables and against the grader. Most tests seed a Random, let a
// generator turn it into a RawProblem, then take the question text apart to judge the answer
// beside it. That parsing relies on exact wording and punctuation, so rewording a question can
// break a test although its answer is still right. Seeds make the draws repeatable, but a
// generator that consumes random numbers differently will draw other problems from the same seed.
bool startsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

// Every type of every grade: one question text is always keyed the same way,
// so a fill-in never rejects a second right answer that another draw accepts.
TEST(EnglishEngine, AQuestionAlwaysHasTheSameAnswer) {
  for (const auto& grade : englishProblems().grades) {
    for (const auto& type : grade.types) {
      std::map<std::string, std::set<std::string>> answers;
      // A new Random for each type keeps its draws independent of the types before it, so adding a
      // type elsewhere does not change what is drawn here.
      Random random(5);
      for (int draw = 0; draw < 400; ++draw) {
        RawProblem problem = type.gen(random);
        // The set drops repeats, so a question drawn ten times with one key still has size 1, and
        // a second key makes it 2. Only questions drawn more than once can show a conflict, which
        // is why the number of draws matters.
        answers[problem.question].insert(problem.answer);
      }
      for (const auto& [question, keys] : answers)
        EXPECT_EQ(keys.size(), 1u) << grade.value << " " << type.key << ": " << question;
    }
  }
}

TEST(EnglishEngine, LetterQuestionsStayInTheAlphabet) {
  Random random(2);
  for (int draw = 0; draw < 2000; ++draw) {
    RawProblem problem = g1Letter(random);
    // A fatal check, because the next line reads the first character and an empty answer has none.
    ASSERT_EQ(problem.answer.size(), 1u) << problem.question;
    char letter = problem.answer[0];
    ASSERT_TRUE(letter >= 'A' && letter <= 'Z') << problem.question;
    if (startsWith(problem.question, "字母表中第 ")) {
      // The prefix is cut off by its length in bytes, and stoi stops at the first character that
      // is not a digit, so the Chinese after the number does no harm. For 3 the expected letter is
      // 'A' + 3 - 1, which is 'C'.
      int n = std::stoi(problem.question.substr(std::string("字母表中第 ").size()));
      EXPECT_EQ(letter, 'A' + n - 1) << problem.question;
    } else {
      char asked = problem.question[std::string("字母 ").size()];
      // The question asks for the letter two places away: from 'C' that is 'E' when the text holds
      // 后面 and 'A' otherwise. With the range check above, 'Y' can't be asked forwards nor 'B'
      // backwards.
      bool after = problem.question.find("后面") != std::string::npos;
      EXPECT_EQ(letter, asked + (after ? 2 : -2)) << problem.question;
    }
  }
}

TEST(EnglishEngine, OddWordIsTheOnlyOneOfItsCategory) {
  std::map<std::string, std::string> categoryOf;
  std::map<std::string, int> sizes;
  for (const auto& row : CATEGORIES()) {
    // emplace refuses a word already in the map, so second is false for a duplicate. A word listed
    // under two categories would leave the odd one out open to dispute.
    EXPECT_TRUE(categoryOf.emplace(row.word, row.category).second) << row.word << " twice";
    ++sizes[row.category];
  }
  EXPECT_EQ(sizes.size(), 5u);
  // The table is pinned to five categories of eight words, so adding or removing a row means
  // changing these numbers too.
  for (const auto& [category, size] : sizes) EXPECT_EQ(size, 8) << category;

  Random random(4);
  for (int draw = 0; draw < 500; ++draw) {
    RawProblem problem = g1Category(random);
    // The full-width colon takes three bytes in UTF-8, hence the 3 to step past it.
    std::string list = problem.question.substr(problem.question.find("：") + 3);
    std::vector<std::string> shown;
    for (std::size_t start = 0; start <= list.size();) {
      auto comma = list.find(", ", start);
      // For the last word comma is npos, and the huge length that results makes substr run to the
      // end of the list. The break below then ends the loop.
      shown.push_back(list.substr(start, comma - start));
      if (comma == std::string::npos) break;
      start = comma + 2;
    }
    ASSERT_EQ(shown.size(), 4u) << problem.question;
    int sameAsAnswer = 0;
    // Each comparison adds 0 or 1. The answer matches itself, so a total of 2 would mean another
    // listed word shares its category.
    for (const auto& word : shown) sameAsAnswer += categoryOf[word] == categoryOf[problem.answer];
    EXPECT_EQ(sameAsAnswer, 1) << problem.question;
  }
}

TEST(EnglishEngine, SpellingMasksFillToTheWord) {
  for (auto rows : {SPELL_G1(), SPELL_G2()}) {
    for (const auto& row : rows) {
      std::string mask = row.mask, missing = row.missing, filled;
      std::vector<std::string> gaps;
      for (std::size_t start = 0;;) {
        auto separator = missing.find("; ", start);
        // Splits the missing letters at "; ", one piece for each gap, so "a; oa" gives "a" and
        // "oa".
        gaps.push_back(missing.substr(start, separator - start));
        if (separator == std::string::npos) break;
        start = separator + 2;
      }
      std::size_t gap = 0;
      for (std::size_t i = 0; i < mask.size();) {
        // Letters are copied and each run of underscores is replaced by the next piece. The mask
        // bl_ckb__rd with "a" and "oa" becomes bl + a + ckb + oa + rd, which is blackboard.
        if (mask[i] != '_') {
          filled += mask[i++];
          continue;
        }
        std::size_t run = 0;
        while (i < mask.size() && mask[i] == '_') ++run, ++i;
        // Stops a mask with more gaps than pieces before gaps is read past its end.
        ASSERT_LT(gap, gaps.size()) << mask;
        // One underscore stands for one letter, so the mask tells the pupil how many are missing.
        EXPECT_EQ(gaps[gap].size(), run) << mask;
        filled += gaps[gap++];
      }
      // Catches the opposite case, pieces left over once the mask has no more gaps.
      EXPECT_EQ(gap, gaps.size()) << mask;
      EXPECT_EQ(filled, row.word) << mask;
    }
  }
}

TEST(EnglishEngine, BeSentencesAgreeInNumber) {
  for (const auto& row : BE_SUBJECTS()) {
    std::string be = row.be, rest2 = row.grade2, rest3 = row.grade3;
    for (const auto& rest : {rest2, rest3}) {
      if (rest.empty()) continue;
      // Number is judged by these fixed patterns alone. An ending that fits none of them sets
      // neither flag and passes, so a new kind of ending in the table needs a pattern here.
      bool singularNoun =
          startsWith(rest, "a ") || startsWith(rest, "my friend") || startsWith(rest, "ten years");
      bool pluralNoun = rest.find("friends") != std::string::npos || rest == "students.";
      // You is exempt because it takes are for one person as well, as in "You are a student."
      if (be == "are" && std::string(row.subject) != "You") {
        EXPECT_FALSE(singularNoun) << rest;
      }
      if (be != "are") {
        EXPECT_FALSE(pluralNoun) << row.subject << " " << rest;
      }
    }
  }
  Random random(8);
  for (int draw = 0; draw < 200; ++draw) {
    RawProblem problem = g2Be(random);
    EXPECT_EQ(problem.question.find("____  "), std::string::npos) << problem.question;
  }
}

TEST(EnglishEngine, ArticlesAndDrawLimits) {
  // The article follows the sound, not the spelling: hour and honest have a silent h and take an,
  // while university, European, useful and one-eyed open with a consonant sound and take a.
  const std::map<std::string, std::string> expected = {
      {"hour", "an"},       {"honest boy", "an"},  {"university", "a"}, {"European country", "a"},
      {"useful book", "a"}, {"one-eyed dog", "a"},
  };
  std::set<std::string> seen;
  Random random(6);
  for (int draw = 0; draw < 600; ++draw) {
    RawProblem article = g7Article(random);
    // Skips the four underscores and the space, leaving the words the article belongs to.
    std::string phrase = article.question.substr(article.question.find("____ ") + 5);
    if (expected.count(phrase)) {
      EXPECT_EQ(article.answer, expected.at(phrase)) << phrase;
      seen.insert(phrase);
    }
    RawProblem super = g8Super(random);
    for (const char* irregular : {"good", "bad", "well", "many", "much", "little", "far"})
      EXPECT_NE(super.question, std::string("写出最高级：") + irregular);
    // The verb get has two participles in use, got and gotten, so a single key would reject one of
    // them.
    RawProblem participle = g8PP(random);
    EXPECT_NE(participle.question, "写出过去分词：get");
  }
  // Every listed phrase must have turned up in the 600 draws. Without this, a phrase that is never
  // drawn would pass unchecked.
  EXPECT_EQ(seen.size(), expected.size());
}

TEST(EnglishEngine, Editions) {
  const auto& editions = englishProblems().editions;
  // Fatal, since the tests below index the editions by position, and their order is part of what
  // is checked.
  ASSERT_EQ(editions.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> names = {
      {"pep", "人教版"}, {"wgy", "外研版"}, {"yl", "译林版"}, {"bsd", "北师大版"}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(editions[i].value, names[i].first);
    EXPECT_EQ(editions[i].label, names[i].second);
  }
  // Positions 1 and 2 are wgy and yl, which run from g3 to g12, ten grades in all.
  for (std::size_t i : {1u, 2u}) {
    ASSERT_EQ(editions[i].grades.size(), 10u);
    EXPECT_EQ(editions[i].grades.front().value, "g3");
    EXPECT_EQ(editions[i].grades.back().value, "g12");
  }
  // The bsd edition must offer the same type keys as pep in the same order, grade by grade. The
  // sizes are asserted first so that the indexing stays in range.
  ASSERT_EQ(editions[3].grades.size(), editions[0].grades.size());
  for (std::size_t g = 0; g < editions[0].grades.size(); ++g) {
    ASSERT_EQ(editions[3].grades[g].types.size(), editions[0].grades[g].types.size());
    for (std::size_t t = 0; t < editions[0].grades[g].types.size(); ++t)
      EXPECT_EQ(editions[3].grades[g].types[t].key, editions[0].grades[g].types[t].key);
  }
  Random random(1);
  // A grade the edition does not have gives an empty list, not problems borrowed from another
  // edition. The g3 call below shows that a grade it does have fills all five.
  EXPECT_TRUE(genOne(englishProblems(), "wgy", "g1", 0, 5, nullptr, random).empty());
  EXPECT_TRUE(genOne(englishProblems(), "yl", "g2", 0, 5, nullptr, random).empty());
  EXPECT_EQ(genOne(englishProblems(), "yl", "g3", 0, 5, nullptr, random).size(), 5u);
}

// What pupils type against the keys of this engine's fill-in items.
TEST(EnglishEngine, GradingOfTypedAnswers) {
  struct Case {
    std::string answer, typed;
    bool right;
  };
  // Letter case, a final full stop, the style of apostrophe and spacing are forgiven, but an added
  // word such as "the" is not. Half of 哥哥/弟弟 fails here because the item is built by hand with no
  // answer kind set; the drawn problems further down accept one sense.
  const std::vector<Case> cases = {
      {"went", "went.", true},
      {"went", "Went", true},
      {"went", "goed", false},
      {"don’t", "Don't", true},
      {"You’re welcome.", "you're welcome", true},
      {"more beautiful", "morebeautiful", true},
      {"more beautiful", "more  beautiful", true},
      {"most beautiful", "the most beautiful", false},
      {"English", "english", true},
      {"Having finished", "having finished", true},
      {"i; d", "i; d", true},
      {"哥哥/弟弟", "哥哥", false},
      {"an", "a", false},
  };
  for (const auto& c : cases) {
    QuizItem item;
    item.type = "blank";
    item.answer = c.answer;
    item.truth = c.answer;
    EXPECT_EQ(checkAnswer(item, c.typed), c.right) << c.answer << " / " << c.typed;
  }
}

// Every type of every edition states what its answers are, a kind that reads
// and is not plain text.
TEST(EnglishKinds, EveryTypeStatesItsAnswerKind) {
  for (const auto& edition : englishProblems().editions) {
    for (const auto& grade : edition.grades) {
      for (const auto& type : grade.types) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
          Random random(seed);
          RawProblem problem = type.gen(random);
          SCOPED_TRACE(edition.value + " " + grade.value + " " + type.key + ": " +
                       problem.question);
          auto stated = parseStatedKind(problem.answerKind);
          // Must be fatal, because the next line dereferences the optional.
          ASSERT_TRUE(stated.has_value()) << problem.answerKind;
          EXPECT_NE(stated->kind, AnswerKind::text);
        }
      }
    }
  }
}

// The first drawn problem whose question holds `part`.
RawProblem drawnWith(const Generator& generator, const std::string& part) {
  // The fixed seed means the same generator and text always lead to the same problem.
  Random random(7);
  for (int draw = 0; draw < 5000; ++draw) {
    RawProblem problem = generator(random);
    if (problem.question.find(part) != std::string::npos) return problem;
  }
  // ADD_FAILURE records the failure without leaving the function, as an ASSERT could not be used
  // where a value is returned. The caller goes on with an empty problem, so further failures may
  // follow from this one.
  ADD_FAILURE() << "no question holds " << part;
  return {};
}

// A type of the base registry, drawing as the quiz draws it.
const Generator& typeOf(const std::string& grade, const std::string& key) {
  for (const auto& entry : englishProblems().grades) {
    if (entry.value != grade) continue;
    for (const auto& type : entry.types) {
      if (type.key == key) return type.gen;
    }
  }
  // There is no generator to refer to, so a mistyped grade or key throws and ends the test that
  // asked, skipping its remaining cases.
  throw std::runtime_error("no type " + grade + " " + key);
}

TEST(EnglishKinds, AnswersAreGradedByWhatTheyAre) {
  struct Case {
    std::string grade;
    std::string type;
    std::string part;  // of the question drawn
    std::string typed;
    bool right;
  };
  // The first question holding the part is the one graded, so the part must be specific enough to
  // settle the answer: "b__k" can be filled in only as that row's word.
  const std::vector<Case> cases = {
      // Letter case is what is asked.
      {"g1", "case", "字母 o 的大写", "O", true},
      {"g1", "case", "字母 o 的大写", "o", false},
      {"g1", "case", "字母 B 的小写", "b", true},
      {"g1", "case", "字母 B 的小写", "B", false},
      // A proper noun keeps its capital; a word opening the sentence does not need it.
      {"g3", "translate", "“星期一”", "Monday", true},
      {"g3", "translate", "“星期一”", "monday", false},
      {"g11", "nonfinite", "(finish) his homework", "having finished", true},
      {"g9", "tense", "(go) to school yesterday", "went.", true},
      {"g9", "tense", "(go) to school yesterday", "goed", false},
      // Any one sense of a meaning.
      {"g2", "translate", "“brother”", "弟弟", true},
      {"g2", "translate", "“brother”", "哥哥", true},
      {"g2", "translate", "“brother”", "姐姐", false},
      {"g9", "phrase", "look forward to", "期待", true},
      {"g9", "phrase", "look forward to", "盼望，期待", true},
      {"g9", "phrase", "look forward to", "放弃", false},
      // A reply that says what the question's Chinese says, in full or short forms.
      {"g8", "dialog", "Thank you for your help", "You are welcome.", true},
      {"g8", "dialog", "Thank you for your help", "Not at all", true},
      {"g8", "dialog", "Thank you for your help", "Good idea.", false},
      {"g8", "dialog", "I have a bad cold", "I am sorry to hear that.", true},
      {"g12", "dialog", "Good luck with your exam", "Thanks. The same to you.", true},
      // The missing letters gap by gap, or the whole word.
      {"g1", "spell", "b__k", "oo", true},
      {"g1", "spell", "b__k", "book", true},
      {"g1", "spell", "b__k", "o", false},
      {"g2", "spell", "bl_ckb__rd", "a; oa", true},
      {"g2", "spell", "bl_ckb__rd", "blackboard", true},
      {"g2", "spell", "bl_ckb__rd", "oa; a", false},
  };
  for (const auto& test : cases) {
    // The item is built from a drawn problem, so the answer kind stated by the generator reaches
    // the grader. That is what lets 弟弟 alone pass for brother, and makes "o" wrong where a capital
    // is asked.
    QuizItem item = blankItem(fromRawProblem(drawnWith(typeOf(test.grade, test.type), test.part)));
    EXPECT_EQ(gradeAnswer(item, test.typed).correct, test.right)
        << test.part << " (" << item.answerKind << " " << item.answer << ") typed " << test.typed;
  }
}

}  // namespace
}  // namespace quillo::english
