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

std::string lowered(std::string_view text) {
  return toUtf8(lowerCase(toCodePoints(text)));
}

// The key by which facts and answers are compared: no spacing or
// punctuation, and one letter case.
std::string factKeyOf(std::string_view text) {
  return lowered(keyOf(text));
}

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An answer in words or characters; "对"/"错" and numbers (with or without a
// unit: "12", "3.5 米") answer too many facts to tell one apart.
bool isWordAnswer(std::string_view answer) {
  if (isJudgeAnswer(std::string(trim(answer)))) return false;
  if (std::any_of(answer.begin(), answer.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  return containsCjkIdeograph(answer) || std::any_of(answer.begin(), answer.end(), isAsciiLetter);
}

// Kinds of answer that name a person; the same person asked twice is one fact
// however short the name ("瓦特", "鲁迅").
bool asksAPerson(const QuizItem& item) {
  static constexpr std::string_view PERSON_WORDS[] = {"person", "人物", "作家", "科学家", "作者"};
  if (item.question.find("谁") != std::string::npos) return true;
  return std::any_of(std::begin(PERSON_WORDS), std::end(PERSON_WORDS), [&](std::string_view word) {
    return item.kind.find(word) != std::string::npos;
  });
}

// Whether an answer names one thing, so that asking it twice asks one fact:
// a Chinese answer of four characters or more, a name of three, a 《》 title,
// a person.
bool isNamedAnswer(const QuizItem& item, std::string_view answer) {
  std::string key = keyOf(answer);
  if (!containsCjkIdeograph(key)) return false;
  std::size_t length = codePointLength(key);
  if (length >= 4) return true;
  if (!isWordAnswer(answer)) return false;
  if (length == 3 || trim(answer).starts_with("《")) return true;
  return length >= 2 && asksAPerson(item);
}

// Whether `text` holds `word`; a word in Latin letters only as a whole word,
// so "dog" is not found in "hotdog".
bool mentions(std::string_view text, std::string_view word) {
  if (word.empty()) return false;
  bool latin = isAsciiLetter(word.front()) || isAsciiLetter(word.back());
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    if (!latin) return true;
    std::size_t end = at + word.size();
    bool before = at > 0 && isAsciiLetter(text[at - 1]);
    bool after = end < text.size() && isAsciiLetter(text[end]);
    if (!before && !after) return true;
  }
  return false;
}

}  // namespace

bool UsedFacts::has(const QuizItem& item) const {
  if (asksNamed(item) || asksAnswered(item) || answersTheOtherWay(item)) return true;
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

  if (!item.fact.empty()) named_.insert(factKeyOf(item.fact));
  const std::string& stated = isJudgeAnswer(item.answer) ? item.truth : item.answer;
  if (isWordAnswer(stated)) {
    worded_.insert(factKeyOf(stated));
    if (isNamedAnswer(item, stated)) named_.insert(factKeyOf(stated));
    asked_.push_back({lowered(item.question), lowered(trim(stated))});
  }
}

bool UsedFacts::takeNew(const QuizItem& item) {
  if (has(item)) return false;
  add(item);
  return true;
}

bool UsedFacts::quotesAnswer(const std::string& shown) const {
  std::string text = keyOf(shown);
  if (keys_.count(text) > 0) return true;
  return std::any_of(answers_.begin(), answers_.end(), [&](const std::string& answer) {
    return text.find(answer) != std::string::npos;
  });
}

void UsedFacts::addShown(const std::string& shown) {
  std::string text = keyOf(shown);
  keys_.insert(text);
  texts_.push_back(std::move(text));
}

bool UsedFacts::asksNamed(const QuizItem& item) const {
  if (!item.fact.empty()) {
    std::string fact = factKeyOf(item.fact);
    if (named_.count(fact) > 0 || worded_.count(fact) > 0) return true;
  }
  // Either item may be the one that shows the answer names something: the
  // bank asks "是谁" of a person a sentence only mentions.
  const std::string& stated = isJudgeAnswer(item.answer) ? item.truth : item.answer;
  if (!isWordAnswer(stated)) return false;
  std::string answer = factKeyOf(stated);
  return named_.count(answer) > 0 || (isNamedAnswer(item, stated) && worded_.count(answer) > 0);
}

bool UsedFacts::asksAnswered(const QuizItem& item) const {
  auto same = cores_.find(factAnswer(item));
  if (same == cores_.end()) return false;
  // An answer of four characters or more ("1840 年") is one fact however it
  // is asked; a shorter one ("增大", "12 个") is one when the questions share a
  // phrase ("率军收复", "英法联军").
  std::size_t length = codePointLength(same->first);
  bool named = containsCjkIdeograph(same->first);
  if (named && length >= 4) return true;
  std::size_t run = named && length == 3 ? NAMED_FACT_RUN : SAME_FACT_RUN;
  std::u32string core = questionCore(item);
  return std::any_of(same->second.begin(), same->second.end(), [&](const std::u32string& other) {
    return longestCommonRun(core, other) >= run;
  });
}

// A word asked in one language and then in the other: each answer is in the
// other's question. Answers in one script ("a" and "an" offered in both
// questions) are left alone.
bool UsedFacts::answersTheOtherWay(const QuizItem& item) const {
  const std::string& stated = isJudgeAnswer(item.answer) ? item.truth : item.answer;
  if (!isWordAnswer(stated)) return false;
  std::string answer = lowered(trim(stated));
  std::string question = lowered(item.question);
  bool chinese = containsCjkIdeograph(answer);
  return std::any_of(asked_.begin(), asked_.end(), [&](const Asked& other) {
    return containsCjkIdeograph(other.answer) != chinese && mentions(other.question, answer) &&
           mentions(question, other.answer);
  });
}

}  // namespace quillo
