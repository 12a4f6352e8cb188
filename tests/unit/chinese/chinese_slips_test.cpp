// The wrong answers Chinese problems carry, and what they say they are about.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/text.h"
#include "generators/chinese/chinese_frames.h"
#include "generators/chinese/chinese_problems.h"
#include "generators/chinese/chinese_tables.h"

namespace quillo::chinese {
namespace {

const Generator& typeOf(const std::string& grade, const std::string& key) {
  for (const auto& edition : chineseProblems().editions) {
    if (edition.value != "pep") continue;
    for (const auto& entry : edition.grades) {
      if (entry.value != grade) continue;
      for (const auto& type : entry.types) {
        if (type.key == key) return type.gen;
      }
    }
  }
  throw std::runtime_error("no type " + grade + " " + key);
}

RawProblem drawnWith(const Generator& generator, const std::string& part) {
  Random random(11);
  for (int draw = 0; draw < 5000; ++draw) {
    RawProblem problem = generator(random);
    if (problem.question.find(part) != std::string::npos) return problem;
  }
  ADD_FAILURE() << "no question holds " << part;
  return {};
}

bool holds(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Faults seen in built quizzes, each with the fixture that showed it: the
// slips a problem must offer, those it must never offer (also right, or
// giving the answer away), and what it is about.
TEST(ChineseSlips, OfferWhatPupilsConfuseAndNeverASecondRightAnswer) {
  struct Case {
    std::string grade;
    std::string type;
    std::string part;  // of the question drawn
    std::vector<std::string> offered;
    std::vector<std::string> never;
    std::string fact;  // empty: not checked
  };
  const std::vector<Case> cases = {
      // A look-alike pair: the pair's other character.
      {"g2", "similar", "“口（ ）”", {"喝"}, {}, ""},
      {"g2", "similar", "“（ ）子”", {"免"}, {}, ""},
      // Both of 只 and 头 go with 大象, both of 张 and 把 with 椅子.
      {"g1", "liangci", "大象", {}, {"只", "头", "群"}, ""},
      {"g1", "liangci", "椅子", {}, {"张", "把"}, ""},
      {"g1", "liangci", "铅笔", {}, {"支", "枝", "根", "把"}, ""},
      // Only the pairs the stem names; 只要……就…… and 如果……就…… also fit.
      {"g4", "conj", "多读书", {"虽然……但是……", "一边……一边……"}, {"只要……就……", "如果……就……"}, ""},
      // The typo's own miswriting is in the stem; the others look like the word.
      {"g3", "typo", "因该", {"应孩"}, {"因该"}, ""},
      // A reading shown in the stem: every slip reads the same.
      {"g2", "synonym", "piào liang", {"票亮"}, {"秀丽", "好看"}, ""},
      {"g4", "pinyinWord", "qīng chè", {"清彻"}, {}, ""},
      // The other reading of a polyphone, and tone slips.
      {"g2", "polyphone", "“爱好”", {"hǎo"}, {"hào"}, ""},
      {"g1", "pinyin", "“天”", {"tián", "tiǎn", "tiàn"}, {}, ""},
      // Lines of one poem are one thing to ask, in every form.
      {"g5", "poem", "床前明月光", {"举头望明月", "低头思故乡"}, {"床前明月光"}, "《静夜思》"},
      {"g6", "poetAuthor", "床前明月光", {}, {}, "《静夜思》"},
      {"g7", "poem", "学而不思则罔", {}, {}, "《论语》十二章"},
      // A pair asked both ways is one thing to ask.
      {"g1", "antonym", "“胖”", {}, {}, "胖"},
      {"g2", "antonym", "“瘦”", {}, {}, "胖"},
      {"g2", "synonym", "“美丽”", {}, {}, "美丽"},
      {"g5", "synonym", "“漂亮”", {}, {}, "美丽"},
      // A name asked through two works is one person.
      {"g9", "lit", "《故乡》", {}, {}, "鲁迅"},
      {"g9", "lit", "《孔乙己》", {}, {}, "鲁迅"},
      {"g6", "idiomPerson", "破釜沉舟", {}, {}, "项羽"},
      {"g6", "idiomPerson", "投笔从戎", {"班固"}, {}, "班超"},
      // A foreign author among foreign authors, written the same way.
      {"g5", "book", "汤姆", {"丹尼尔·笛福"}, {"笛福", "老舍"}, "马克·吐温"},
      // Turning the statement into a question without turning its negation.
      {"g5", "sentence", "浪费粮食", {"难道我们不能浪费粮食吗？"}, {}, ""},
  };
  for (const auto& test : cases) {
    RawProblem problem = drawnWith(typeOf(test.grade, test.type), test.part);
    SCOPED_TRACE(test.grade + " " + test.type + ": " + problem.question);
    for (const auto& slip : test.offered) EXPECT_TRUE(holds(problem.slips, slip)) << slip;
    for (const auto& slip : test.never) EXPECT_FALSE(holds(problem.slips, slip)) << slip;
    if (!test.fact.empty()) {
      EXPECT_EQ(problem.fact, test.fact);
    }
  }
}

// A refrain opens two couplets of one poem: its other line is never offered
// as wrong beside it.
TEST(ChineseSlips, APoemLineIsNeverOfferedWhereItAlsoFollows) {
  const Couplet refrain[] = {
      {"窈窕淑女", "君子好逑", "关雎", "《诗经》", "先秦"},
      {"窈窕淑女", "琴瑟友之", "关雎", "《诗经》", "先秦"},
      {"参差荇菜", "左右流之", "关雎", "《诗经》", "先秦"},
      {"关关雎鸠", "在河之洲", "关雎", "《诗经》", "先秦"},
  };
  Generator poems = poemsOf(refrain, "诗句");
  Random random(5);
  for (int draw = 0; draw < 200; ++draw) {
    RawProblem problem = poems(random);
    SCOPED_TRACE(problem.question);
    EXPECT_EQ(problem.fact, "《关雎》");
    if (problem.question.find("窈窕淑女，") != std::string::npos) {
      EXPECT_FALSE(holds(problem.slips, "君子好逑"));
      EXPECT_FALSE(holds(problem.slips, "琴瑟友之"));
      EXPECT_FALSE(problem.slips.empty());
    }
  }
}

bool hasLatin(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::string unitOf(const std::string& answer) {
  auto space = answer.rfind(' ');
  if (space == std::string::npos || hasLatin(answer)) return "";
  return answer.substr(space + 1);
}

// Every type of every edition and grade: a problem's slips are few, distinct,
// of the answer's script and unit, never graded right, and never a phrase
// lifted from the stem unless the stem names the answer beside it.
TEST(ChineseSlips, EveryTypeGivesSlipsOfTheAnswersShapeThatAreWrong) {
  std::set<std::string> typesWithSlips;
  for (const auto& edition : chineseProblems().editions) {
    for (const auto& grade : edition.grades) {
      for (const auto& type : grade.types) {
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
          Random random(seed);
          RawProblem problem = type.gen(random);
          SCOPED_TRACE(edition.value + " " + grade.value + " " + type.key + ": " +
                       problem.question + " → " + problem.answer);
          // A reading in the stem gives a Chinese answer away unless the
          // wrong options share it.
          if (hasLatin(problem.question) && containsCjkIdeograph(problem.answer)) {
            EXPECT_FALSE(problem.slips.empty());
          }
          if (problem.slips.empty()) continue;
          typesWithSlips.insert(grade.value + " " + type.key);
          EXPECT_LE(problem.slips.size(), 3u);
          std::set<std::string> distinct(problem.slips.begin(), problem.slips.end());
          EXPECT_EQ(distinct.size(), problem.slips.size());
          QuizItem blank = blankItem(fromRawProblem(problem));
          bool stemNamesAnswer = problem.question.find(problem.answer) != std::string::npos;
          for (const auto& slip : problem.slips) {
            EXPECT_FALSE(gradeAnswer(blank, slip).correct) << slip;
            EXPECT_EQ(containsCjkIdeograph(slip), containsCjkIdeograph(problem.answer)) << slip;
            EXPECT_EQ(hasLatin(slip), hasLatin(problem.answer)) << slip;
            EXPECT_EQ(unitOf(slip), unitOf(problem.answer)) << slip;
            // One character or mark in the stem gives nothing away (填标点：).
            if (!stemNamesAnswer && codePointLength(slip) > 1) {
              EXPECT_EQ(problem.question.find(slip), std::string::npos) << slip;
            }
          }
        }
      }
    }
  }
  // The types whose wrong answers can be named carry them in every grade.
  for (const char* expected :
       {"g1 pinyin",  "g1 liangci",     "g1 strokes",  "g2 polyphone",  "g2 synonym",
        "g2 similar", "g3 typo",        "g4 rhetoric", "g4 pinyinWord", "g4 conj",
        "g4 punct",   "g5 poem",        "g5 sentence", "g5 synonym",    "g6 polyphone",
        "g5 book",    "g6 idiomPerson", "g8 lit",      "g7 pos",        "g8 bingju",
        "g9 xuci",    "g10 culture",    "g12 poem"}) {
    EXPECT_TRUE(typesWithSlips.count(expected)) << expected;
  }
}

}  // namespace
}  // namespace quillo::chinese
