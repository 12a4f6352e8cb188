// The record the learner interface shows, grades and reviews.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillo {

struct QuizItem {
  std::string subject;  // never "mixed"
  std::string type;     // "blank", "choice", "judge"; empty while still a raw problem
  std::string question;
  std::string answer;
  std::string truth;
  // Fill-in items: further answers a textbook accepts, and whether the
  // answer is a set whose items may come in any order.
  std::vector<std::string> accepted;
  bool orderFree = false;
  std::string kind;                  // generated items: the kind of their answer (see RawProblem)
  std::string answerKind;            // what the answer is (answer_kind.h); empty in older items
  std::string typeKey;               // generated items: the engine type that made them
  std::vector<std::string> slips;    // still a raw problem: its wrong answers (see RawProblem)
  std::string fact;                  // what the item asks about (see RawProblem)
  std::vector<std::string> options;  // choice items, and true/false items of the curated bank
  std::string source;                // bank items only
  bool bank = false;
  // Curated-bank choice and true/false items keep these; the quiz flow ignores them.
  std::string grade;
  std::optional<int> difficulty;
};

}  // namespace quillo
