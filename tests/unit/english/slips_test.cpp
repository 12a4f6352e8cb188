// The wrong answers English problems carry: the mistakes pupils make on the
// very word or sentence asked, never a right answer, in the answer's script,
// and what a problem is about so that a quiz asks it once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/text.h"
#include "generators/english/english_problems.h"

namespace quillo::english {
namespace {

bool hasHan(const std::string& text) {
  for (char32_t c : toCodePoints(text)) {
    if (c >= 0x3400 && c <= 0x9FFF) return true;
  }
  return false;
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

const Generator& typeOf(const std::string& grade, const std::string& key) {
  for (const auto& entry : englishProblems().grades) {
    if (entry.value != grade) continue;
    for (const auto& type : entry.types) {
      if (type.key == key) return type.gen;
    }
  }
  throw std::runtime_error("no type " + grade + " " + key);
}

// The first drawn problem whose question holds `part`.
RawProblem drawnWith(const std::string& grade, const std::string& key, const std::string& part) {
  const Generator& generator = typeOf(grade, key);
  Random random(11);
  for (int draw = 0; draw < 5000; ++draw) {
    RawProblem problem = generator(random);
    if (problem.question.find(part) != std::string::npos) return problem;
  }
  ADD_FAILURE() << "no " << grade << " " << key << " question holds " << part;
  return {};
}

// Options seen offered for these questions, and what a teacher offers.
TEST(EnglishSlips, TheMistakesOfTheWordAsked) {
  struct Case {
    std::string grade, type, part;
    std::vector<std::string> offered;     // each among the slips
    std::vector<std::string> notOffered;  // none among them
  };
  const std::vector<Case> cases = {
      {"g3", "plural", "：hero", {"heros", "heroies"}, {"heroes", "apples", "radios", "watches"}},
      {"g4", "plural", "：child", {"childs", "childrens"}, {"children"}},
      {"g4", "plural", "：sheep", {"sheeps"}, {"sheep"}},
      {"g5", "ing", "：eat", {"eatting", "eateing"}, {"eating", "putting", "making", "going"}},
      {"g5", "ing", "：come", {"comeing", "comming"}, {"coming"}},
      {"g6", "irregular", "：know", {"knowed", "knewed"}, {"knew"}},
      {"g8", "pp", "：know", {"knew", "knowed"}, {"known"}},
      {"g5", "compare", "：tall", {"more taller", "more tall"}, {"taller"}},
      {"g5", "compare", "：good", {"gooder", "more better"}, {"better"}},
      {"g6", "super", "：big", {"bigest", "most biggest"}, {"biggest"}},
      {"g7", "third", "：study", {"studys", "studyes"}, {"studies"}},
      {"g6", "past", "：stop", {"stoped"}, {"stopped"}},
      {"g5", "pronoun", "写出 he 的宾格", {"his", "her"}, {"him", "he"}},
      {"g5", "pronoun", "写出 she 的形容词性物主代词", {"hers", "his"}, {"her", "she"}},
      {"g5", "prep", "Monday", {"in", "at"}, {"on"}},
      {"g3", "be", "I ____", {"is", "are"}, {"am"}},
      {"g7", "article", "hour", {"a"}, {"an"}},
      {"g9", "tense", "(go) to school yesterday", {"goed"}, {"went"}},
      {"g11", "subjunctive", "If I ____ (be) you", {"am"}, {"were", "was"}},
      {"g4", "antonym", "：tall", {"small"}, {"short"}},
  };
  for (const auto& test : cases) {
    RawProblem problem = drawnWith(test.grade, test.type, test.part);
    for (const auto& slip : test.offered)
      EXPECT_TRUE(contains(problem.slips, slip)) << problem.question << ": " << slip;
    for (const auto& right : test.notOffered)
      EXPECT_FALSE(contains(problem.slips, right)) << problem.question << ": " << right;
  }
}

// "'狗'的英语单词是 → 一 / 耳朵 / dog": the wrong words are animals, in English.
TEST(EnglishSlips, TranslationOffersWordsOfTheSameTopicAndLanguage) {
  const std::set<std::string> animals = {"cat", "bird",   "fish",  "duck",   "pig",  "sheep",
                                         "cow", "monkey", "panda", "rabbit", "tiger"};
  RawProblem toEnglish = drawnWith("g1", "translate", "“狗”");
  ASSERT_EQ(toEnglish.slips.size(), 3u);
  for (const auto& slip : toEnglish.slips) EXPECT_TRUE(animals.count(slip)) << slip;

  RawProblem toChinese = drawnWith("g1", "translate", "“dog”");
  ASSERT_EQ(toChinese.slips.size(), 3u);
  for (const auto& slip : toChinese.slips) EXPECT_TRUE(hasHan(slip)) << slip;

  EXPECT_EQ(toEnglish.fact, "dog");
  EXPECT_EQ(toChinese.fact, "dog");
}

// "pineapple, banana, watermelon, sheep → red / sheep / green": the other listed words.
TEST(EnglishSlips, OddOneOutOffersTheListedWords) {
  Random random(3);
  for (int draw = 0; draw < 200; ++draw) {
    RawProblem problem = typeOf("g1", "category")(random);
    ASSERT_EQ(problem.slips.size(), 3u) << problem.question;
    std::string list = problem.question.substr(problem.question.find("：") + 3);
    for (const auto& slip : problem.slips) {
      EXPECT_NE(list.find(slip), std::string::npos) << problem.question << ": " << slip;
      EXPECT_NE(slip, problem.answer);
    }
  }
}

// The past and the participle of one verb, asked in one quiz, are one fact.
TEST(EnglishSlips, TheFormsOfOneIrregularVerbAreOneFact) {
  EXPECT_EQ(drawnWith("g8", "past", "：know").fact, "know");
  EXPECT_EQ(drawnWith("g8", "pp", "：know").fact, "know");
}

// "If I were you" beside "If I ____ (be) you": one pattern, one fact.
TEST(EnglishSlips, OnePatternIsOneFact) {
  RawProblem blank = drawnWith("g11", "subjunctive", "If I ____ (be) you");
  RawProblem stated = drawnWith("g11", "subjunctive", "If I were you, I ____");
  EXPECT_FALSE(blank.fact.empty());
  EXPECT_EQ(blank.fact, stated.fact);
}

// The slip counts a question truly allows: the other forms of be, the other
// prepositions, the other article, the other three words listed.
const std::map<std::string, std::size_t> EXACT_COUNTS = {
    {"be", 2}, {"prep", 2}, {"article", 1}, {"category", 3}};

// Every type of every grade and edition: its slips are few, distinct, in the
// answer's script, never the word asked and never graded right.
TEST(EnglishSlips, EveryTypeCarriesSoundSlips) {
  for (const auto& edition : englishProblems().editions) {
    for (const auto& grade : edition.grades) {
      for (const auto& type : grade.types) {
        std::size_t drawn = 0, withTwo = 0;
        for (std::uint64_t seed = 1; seed <= 120; ++seed) {
          Random random(seed);
          RawProblem problem = type.gen(random);
          SCOPED_TRACE(edition.value + " " + grade.value + " " + type.key + ": " +
                       problem.question);
          ++drawn;
          withTwo += problem.slips.size() >= 2;
          // A word with no other word of its topic may go without.
          if (problem.slips.empty() && type.key == "translate") continue;
          ASSERT_FALSE(problem.slips.empty());
          ASSERT_LE(problem.slips.size(), 3u);
          if (EXACT_COUNTS.count(type.key)) {
            EXPECT_EQ(problem.slips.size(), EXACT_COUNTS.at(type.key));
          }
          auto colon = problem.question.rfind("：");
          std::string asked = colon == std::string::npos ? "" : problem.question.substr(colon + 3);
          QuizItem item = blankItem(fromRawProblem(problem));
          for (std::size_t i = 0; i < problem.slips.size(); ++i) {
            const std::string& slip = problem.slips[i];
            EXPECT_FALSE(gradeAnswer(item, slip).correct) << slip;
            EXPECT_EQ(hasHan(slip), hasHan(problem.answer)) << slip;
            EXPECT_NE(slip, asked);
            for (std::size_t j = 0; j < i; ++j) {
              QuizItem other = item;
              other.answer = other.truth = problem.slips[j];
              other.accepted.clear();
              EXPECT_FALSE(gradeAnswer(other, slip).correct) << slip << " twice";
            }
          }
        }
        // A lone wrong answer makes a coin toss of a choice: most problems
        // of a type offer two or three.
        if (!EXACT_COUNTS.count(type.key)) {
          EXPECT_GE(withTwo * 4, drawn * 3)
              << edition.value << " " << grade.value << " " << type.key;
        }
      }
    }
  }
}

// What a solver who never reads the subject sees of an option: its script,
// its number of words, an apostrophe, a capital.
std::string shapeOf(const std::string& option) {
  std::size_t words = 1;
  for (char c : option) words += c == ' ';
  bool apostrophe = option.find("’") != std::string::npos || option.find('\'') != std::string::npos;
  bool capital = !option.empty() && option[0] >= 'A' && option[0] <= 'Z';
  return std::string(hasHan(option) ? "han" : "latin") + std::to_string(words) +
         (apostrophe ? "'" : "") + (capital ? "^" : "");
}

// The chance that a blind solver picks the answer among the answer and its
// slips: it suspects the option of a shape no other option has and the one
// option the question quotes, and guesses among the most suspect.
double blindChance(const RawProblem& problem) {
  std::vector<std::string> options = problem.slips;
  options.push_back(problem.answer);
  std::vector<int> suspicion(options.size(), 0);
  std::size_t quoted = 0, quotedAt = 0;
  for (std::size_t i = 0; i < options.size(); ++i) {
    std::size_t sameShape = 0;
    for (const auto& other : options) sameShape += shapeOf(other) == shapeOf(options[i]);
    if (sameShape == 1) ++suspicion[i];
    if (problem.question.find(options[i]) != std::string::npos) ++quoted, quotedAt = i;
  }
  if (quoted == 1) ++suspicion[quotedAt];
  int most = *std::max_element(suspicion.begin(), suspicion.end());
  std::size_t tied = std::count(suspicion.begin(), suspicion.end(), most);
  return suspicion.back() == most ? 1.0 / static_cast<double>(tied) : 0.0;
}

bool quotesAnswer(const RawProblem& problem) {
  auto colon = problem.question.rfind("：");
  std::string asked = colon == std::string::npos ? "" : problem.question.substr(colon + 3);
  return asked == problem.answer;
}

// Over every type and grade, guessing by shape does no better than chance.
TEST(EnglishSlips, ShapeGivesNoAnswerAway) {
  double blind = 0, chance = 0;
  std::size_t drawn = 0;
  for (const auto& grade : englishProblems().grades) {
    for (const auto& type : grade.types) {
      double typeBlind = 0, typeChance = 0;
      for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        Random random(seed);
        RawProblem problem = type.gen(random);
        // A form equal to its word (put → put, So can I after "She can")
        // is quoted by the question whatever the wrong answers are.
        if (problem.slips.empty() || quotesAnswer(problem)) continue;
        typeBlind += blindChance(problem);
        typeChance += 1.0 / static_cast<double>(problem.slips.size() + 1);
        ++drawn;
      }
      EXPECT_LE(typeBlind, typeChance + 10) << grade.value << " " << type.key;
      blind += typeBlind;
      chance += typeChance;
    }
  }
  EXPECT_LE(blind / static_cast<double>(drawn), chance / static_cast<double>(drawn) + 0.02)
      << "blind " << blind / static_cast<double>(drawn) << ", chance "
      << chance / static_cast<double>(drawn);
}

}  // namespace
}  // namespace quillo::english
