#include "quiz/used_facts.h"

#include <algorithm>
#include <string_view>

#include "engine/text.h"

namespace quillo {

bool isJudgeAnswer(const std::string& answer) {
  return answer == "对" || answer == "错";
}

namespace {

bool isIgnoredInKey(char32_t c) {
  static const std::u32string ignored = U"。，、？！：；“”‘’\"'《》（）()?.,!:;";
  return isWhiteSpace(c) || ignored.find(c) != std::u32string::npos;
}

std::string keyOf(std::string_view text) {
  std::u32string key;
  for (char32_t c : toCodePoints(text)) {
    if (!isIgnoredInKey(c)) key.push_back(c);
  }
  return toUtf8(key);
}

// The keys of what an item asks: its question, and for a fill-in the sentence
// with its blank filled in, for a statement its truth. Two items sharing a key
// ask the same thing, or one states the other's answer.
std::vector<std::string> factKeys(const QuizItem& item) {
  std::vector<std::string> keys = {keyOf(item.question)};
  std::size_t blank = item.question.find("__");
  if (blank != std::string::npos && !isJudgeAnswer(item.answer)) {
    std::size_t end = item.question.find_first_not_of('_', blank);
    if (end == std::string::npos) end = item.question.size();
    keys.push_back(keyOf(item.question.substr(0, blank) + item.answer + item.question.substr(end)));
  }
  std::size_t what = item.question.find("什么");
  if (blank == std::string::npos && what != std::string::npos && !isJudgeAnswer(item.answer)) {
    keys.push_back(keyOf(item.question.substr(0, what) + item.answer +
                         item.question.substr(what + std::string_view("什么").size())));
  }
  if (isJudgeAnswer(item.answer) && codePointLength(item.truth) > 8) {
    keys.push_back(keyOf(item.truth));
  }
  return keys;
}

// A long Chinese answer (a poem line, a named event) is given away by any
// other item whose text quotes it; short ones ("鲁迅", "1840 年") may recur.
bool quotable(const std::string& answer) {
  return codePointLength(answer) >= 5 && containsCjkIdeograph(answer);
}

// What an item's fact answers: its answer, or for a true/false item the
// answer its statement turns on.
std::string factAnswer(const QuizItem& item) {
  return keyOf(isJudgeAnswer(item.answer) ? item.truth : item.answer);
}

// The question's words without blanks, as code points.
std::u32string questionCore(const QuizItem& item) {
  std::u32string core;
  for (char32_t c : toCodePoints(keyOf(item.question))) {
    if (c != U'_') core.push_back(c);
  }
  return core;
}

std::size_t longestCommonRun(const std::u32string& a, const std::u32string& b) {
  std::vector<std::size_t> previous(b.size() + 1, 0);
  std::vector<std::size_t> current(b.size() + 1, 0);
  std::size_t longest = 0;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      current[j] = a[i - 1] == b[j - 1] ? previous[j - 1] + 1 : 0;
      longest = std::max(longest, current[j]);
    }
    std::swap(previous, current);
  }
  return longest;
}

// Two items with one answer whose questions share this long a run of words
// ask the same fact in other words ("《苏州园林》的作者是谁" and "《苏州园林》的作者
// 是______"); "的作者是谁" alone is shorter, so different works stay apart.
constexpr std::size_t SAME_FACT_RUN = 6;
constexpr std::size_t NAMED_FACT_RUN = 4;

}  // namespace

bool UsedFacts::has(const QuizItem& item) const {
  if (asksAnswered(item)) return true;
  auto keys = factKeys(item);
  if (std::any_of(keys.begin(), keys.end(),
                  [&](const std::string& key) { return keys_.count(key) > 0; })) {
    return true;
  }
  std::string text = keyOf(item.question);
  for (const auto& answer : answers_) {
    if (text.find(answer) != std::string::npos) return true;
  }
  std::string answer = keyOf(item.answer);
  if (!isJudgeAnswer(item.answer) && quotable(answer)) {
    for (const auto& other : texts_) {
      if (other.find(answer) != std::string::npos) return true;
    }
  }
  return false;
}

void UsedFacts::add(const QuizItem& item) {
  std::string answer = factAnswer(item);
  if (!answer.empty()) cores_[answer].push_back(questionCore(item));
  for (auto& key : factKeys(item)) keys_.insert(std::move(key));
  texts_.push_back(keyOf(item.question));
  std::string own = keyOf(item.answer);
  if (!isJudgeAnswer(item.answer) && quotable(own)) answers_.push_back(std::move(own));
}

bool UsedFacts::takeNew(const QuizItem& item) {
  if (has(item)) return false;
  add(item);
  return true;
}

bool UsedFacts::asksAnswered(const QuizItem& item) const {
  auto same = cores_.find(factAnswer(item));
  if (same == cores_.end()) return false;
  // A named answer of four characters or more ("卢沟桥事变", "中和反应") is
  // one fact however it is asked; a three-character name ("左宗棠", "圆明园")
  // is one when the questions share a phrase ("率军收复", "英法联军"); short
  // answers ("鲁迅", "1921 年") answer many facts.
  std::size_t length = codePointLength(same->first);
  bool named = containsCjkIdeograph(same->first);
  if (named && length >= 4) return true;
  std::size_t run = named && length == 3 ? NAMED_FACT_RUN : SAME_FACT_RUN;
  std::u32string core = questionCore(item);
  return std::any_of(same->second.begin(), same->second.end(), [&](const std::u32string& other) {
    return longestCommonRun(core, other) >= run;
  });
}

}  // namespace quillo
