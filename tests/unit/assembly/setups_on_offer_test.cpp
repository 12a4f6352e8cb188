// Every setup the setup screen offers, built as a teacher would hand it out:
// each quiz holds only its type, each choice offers its answer once among
// distinct options, each statement is true or false, no fact is asked twice
// and no generator crowds the quiz. What rests on the subjects' content (how
// short a quiz falls, how many options, how many statements are true) is
// printed per subject as findings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "engine/text.h"
#include "quiz/assembly.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

struct Findings {
  int quizzes = 0;
  int shortQuizzes = 0;
  int emptyQuizzes = 0;
  int items = 0;
  int choices = 0;
  int fewOptions = 0;  // choices of fewer than four options
  int judges = 0;
  int trueJudges = 0;
  int generatedJudges = 0;  // statements built from generated problems
  int generatedTrue = 0;
  int crowded = 0;  // quizzes where one generator gave more than its share, the
                    // others falling short
};

std::size_t shareOf(int count) {
  return std::max<std::size_t>(2, (static_cast<std::size_t>(count) + 4) / 5);
}

std::string generatorOf(const QuizItem& item) {
  return item.subject + "/" + (item.typeKey.empty() ? item.source : item.typeKey);
}

// What an item answers: a statement's truth, else its answer.
std::string answerOf(const QuizItem& item) {
  return trim(item.type == "judge" ? item.truth : item.answer);
}

bool hasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLatinWord(const std::string& text) {
  return !text.empty() && !containsCjkIdeograph(text) && !hasDigit(text) &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '\'';
         });
}

// Whether two items plainly ask one fact: one named fact, a Chinese name of
// three characters or more or a title answered twice, or a word asked in one
// language and then in the other.
bool askOneFact(const QuizItem& a, const QuizItem& b) {
  if (!a.fact.empty() && a.fact == b.fact) return true;
  std::string answerA = answerOf(a);
  std::string answerB = answerOf(b);
  if (answerA == "对" || answerA == "错" || hasDigit(answerA)) return false;
  if (answerA == answerB && containsCjkIdeograph(answerA) &&
      (codePointLength(answerA) >= 3 || answerA.starts_with("《"))) {
    return true;
  }
  if (a.type == "judge" || b.type == "judge") return false;
  bool crossed = (containsCjkIdeograph(answerA) && isLatinWord(answerB)) ||
                 (containsCjkIdeograph(answerB) && isLatinWord(answerA));
  auto wordIn = [](const std::string& text, const std::string& word) {
    std::size_t at = text.find(word);
    if (at == std::string::npos) return false;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    std::size_t end = at + word.size();
    return !(at > 0 && letter(text[at - 1])) && !(end < text.size() && letter(text[end]));
  };
  return crossed && !answerB.empty() && wordIn(a.question, answerB) && wordIn(b.question, answerA);
}

void checkQuiz(const QuizSetup& setup, const std::vector<QuizItem>& items, Findings& found) {
  SCOPED_TRACE(setup.subject + " " + setup.edition + " " + setup.grade + " " + setup.quizType +
               " ×" + std::to_string(setup.count));
  ASSERT_LE(items.size(), static_cast<std::size_t>(setup.count));
  ++found.quizzes;
  if (items.empty()) ++found.emptyQuizzes;
  if (items.size() < static_cast<std::size_t>(setup.count)) ++found.shortQuizzes;
  found.items += static_cast<int>(items.size());

  std::map<std::string, std::size_t> perGenerator;
  for (const auto& item : items) {
    if (setup.quizType != "mix") {
      EXPECT_EQ(item.type, setup.quizType) << item.question;
    }
    ++perGenerator[generatorOf(item)];
    if (item.type == "choice") {
      ++found.choices;
      if (item.options.size() < 4) ++found.fewOptions;
      std::set<std::string> distinct(item.options.begin(), item.options.end());
      EXPECT_EQ(distinct.size(), item.options.size()) << item.question;
      EXPECT_GE(item.options.size(), 2u) << item.question;
      EXPECT_LE(item.options.size(), 4u) << item.question;
      EXPECT_EQ(std::count(item.options.begin(), item.options.end(), item.answer), 1)
          << item.question;
    }
    if (item.type == "judge") {
      EXPECT_TRUE(item.answer == "对" || item.answer == "错") << item.question;
      ++found.judges;
      if (item.answer == "对") ++found.trueJudges;
      if (!item.bank) {
        ++found.generatedJudges;
        if (item.answer == "对") ++found.generatedTrue;
      }
    }
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      EXPECT_FALSE(askOneFact(items[i], items[j]) || askOneFact(items[j], items[i]))
          << "one fact twice: \"" << items[i].question << "\" and \"" << items[j].question << "\"";
    }
  }
  std::size_t share = shareOf(setup.count);
  bool crowded = std::any_of(perGenerator.begin(), perGenerator.end(),
                             [&](const auto& entry) { return entry.second > share; });
  if (crowded) ++found.crowded;
  // A setup of six engine types or more fills a quiz of ten without crowding,
  // whatever true/false items its content allows.
  if (setup.count == 10 && setup.quizType != "judge" && setup.subject != MIXED_KEY &&
      typeKeysOf(setup.subject, setup.edition, setup.grade).size() >= 6) {
    EXPECT_FALSE(crowded) << "one generator gives more than " << share << " of 10";
  }
}

void printFindings(const std::map<std::string, Findings>& findings) {
  std::printf("%-10s %7s %6s %6s %6s %8s %10s %7s %8s\n", "subject", "quizzes", "short", "empty",
              "items", "choices", "<4 options", "judges", "true %");
  for (const auto& [subject, f] : findings) {
    double truePercent = f.judges == 0 ? 0.0 : 100.0 * f.trueJudges / f.judges;
    std::printf("%-10s %7d %6d %6d %6d %8d %10d %7d %7.1f%% crowded %d\n", subject.c_str(),
                f.quizzes, f.shortQuizzes, f.emptyQuizzes, f.items, f.choices, f.fewOptions,
                f.judges, truePercent, f.crowded);
  }
}

TEST(BuildQuiz, EverySetupOnOfferIsHonest) {
  // Two quizzes of ten and one of thirty per setup.
  const std::pair<std::uint64_t, int> runs[] = {{1, 10}, {2, 10}, {3, 30}};
  std::map<std::string, Findings> findings;
  auto walk = [&](const std::string& subject, const std::string& edition,
                  const std::string& grade) {
    for (const auto& type : QUIZ_TYPES()) {
      for (const auto& [seed, count] : runs) {
        QuizSetup setup{subject, edition, grade, 0, count, type.value, ""};
        Random random(seed);
        checkQuiz(setup, buildQuiz(setup, random), findings[subject]);
      }
    }
  };
  for (const auto& subject : SUBJECTS()) {
    for (const auto& edition : subject.engine->editions) {
      for (const auto& grade : edition.grades) walk(subject.key, edition.value, grade.value);
    }
  }
  for (const auto& grade : mixedGrades()) walk(MIXED_KEY, "pep", grade.value);
  printFindings(findings);
  // Statements built from generated problems take turns at being true.
  for (const auto& [subject, found] : findings) {
    if (found.generatedJudges < 50) continue;
    double share = static_cast<double>(found.generatedTrue) / found.generatedJudges;
    EXPECT_NEAR(share, 0.5, 0.1) << subject << ": " << found.generatedTrue << " of "
                                 << found.generatedJudges << " true";
  }
}

}  // namespace
}  // namespace quillo
