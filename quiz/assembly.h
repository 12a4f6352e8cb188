// Quiz assembly: a setup becomes the ordered items a pupil answers, drawn from
// the subject engines, the curated bank and the pattern layer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/quiz_item.h"
#include "engine/random.h"

namespace quillo {

struct QuizSetup {
  std::string subject;  // a subject key or MIXED_KEY
  std::string edition;
  std::string grade;
  int tier = 0;
  int count = 10;
  std::string quizType = "mix";  // "mix", "choice", "judge" or "blank"
  std::string unit;              // a curriculum unit key, or empty
  // Practice of chosen engine types only: generated problems of these types
  // (within the unit, if one is set), no bank items. Empty: no restriction.
  std::vector<std::string> types = {};
};

// The type keys a subject, edition and grade offer; empty for unknown ids.
std::vector<std::string> typeKeysOf(const std::string& subject, const std::string& edition,
                                    const std::string& grade);

// At most `count` items; shorter, down to empty, when the sources run out.
// A "choice", "judge" or "blank" quiz holds only items of that type; "mix"
// gives a fifth of its built items as true/false statements and alternates
// fill-in and choice items for the rest. Statements built from problems take
// turns at being true and false. No two items ask one fact (used_facts.h), and
// no generator (an engine type, a bank source) gives more than two items in
// ten, or a fifth of a longer quiz, unless the others cannot fill it.
std::vector<QuizItem> buildQuiz(const QuizSetup& setup, Random& random);

// How many items of its type a quiz of this setup holds at most, capped at
// `ceiling`: the fewest that a build of `ceiling` items gives over a few fixed
// seeds. The setup screen shows it before a quiz starts, so a pupil is never promised
// more than the sources can give, and a setup that gives nothing is never
// started.
int quizCapacity(QuizSetup setup, int ceiling);

// The conservative number of bank questions behind a setup, for display.
int bankCapacity(const std::optional<std::string>& subject, const std::string& grade,
                 const std::optional<std::string>& unitKey);

// Inserts `added` evenly among `base`: gap = max(1, |base| / (|added| + 1)),
// the i-th added item at min((i + 1) × gap + i, current length).
template <typename T>
std::vector<T> spreadInto(std::vector<T> base, const std::vector<T>& added) {
  if (added.empty()) return base;
  std::size_t gap = std::max<std::size_t>(1, base.size() / (added.size() + 1));
  for (std::size_t i = 0; i < added.size(); ++i) {
    std::size_t position = std::min((i + 1) * gap + i, base.size());
    base.insert(base.begin() + static_cast<std::ptrdiff_t>(position), added[i]);
  }
  return base;
}

}  // namespace quillo
