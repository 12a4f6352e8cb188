// The facts a quiz asks so far, so that no further item asks one of them
// again in other words, in another form or language, or gives its answer
// away. Assembly checks every candidate with `has` and records every item it
// keeps with `add`.
//
// Two items ask one fact when, ignoring spaces and punctuation:
// - they name the same `fact`, or one's answer is what the other is about;
// - their questions are the same, or one is the other's fill-in sentence with
//   its blank (or its "什么") filled in, or a true/false item's statement;
// - each one's answer stands in the other's question ("dog" → 狗, "狗" → dog);
// - they share an answer that names one thing (a Chinese name of three
//   characters or more, a 《》 title, a person asked about), or a shorter
//   answer and a long run of question words;
// - one question quotes the other's long Chinese answer (a poem line, a named
//   event).
// Answers "对"/"错" and numbers, with or without a unit, never make two items
// one fact: many facts share them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/quiz_item.h"

namespace quillo {

// Whether an answer is that of a true/false item ("对" or "错").
bool isJudgeAnswer(const std::string& answer);

class UsedFacts {
 public:
  bool has(const QuizItem& item) const;
  void add(const QuizItem& item);
  // Adds the item unless it asks a fact held already; whether it was added.
  bool takeNew(const QuizItem& item);
  // Whether a text shown in place of a problem's question (a statement of a
  // proposed answer) states an item held or quotes its long answer, and
  // recording one that is kept.
  bool quotesAnswer(const std::string& shown) const;
  void addShown(const std::string& shown);

 private:
  bool asksAnswered(const QuizItem& item) const;
  bool asksNamed(const QuizItem& item) const;
  bool answersTheOtherWay(const QuizItem& item) const;

  // A question and its answer, both lower-cased, of an item whose answer is
  // words.
  struct Asked {
    std::string question;
    std::string answer;
  };

  std::set<std::string> keys_;
  std::vector<std::string> texts_;
  std::vector<std::string> answers_;
  std::map<std::string, std::vector<std::u32string>> cores_;  // by fact answer
  std::set<std::string> named_;                               // facts and named answers
  std::set<std::string> worded_;                              // every answer of words
  std::vector<Asked> asked_;
};

}  // namespace quillo
