// Answer normalisation and grading: strict for choice and true/false items,
// lenient for fill-in items, and the star rating of a finished quiz.
#pragma once

#include <string>
#include <string_view>

#include "engine/quiz_item.h"

namespace quillo {

std::string norm(std::string_view text);
std::u32string normCodePoints(std::u32string_view text);

// True when the text contains one of the 25 lower-case tone vowels (ü counts).
bool hasTone(std::string_view text);
// True when the text is non-empty and made only of pinyin/Latin characters.
bool isPinyinText(std::string_view text);
// The comparison key of the pinyin rule: norm, tones stripped, and white
// space, apostrophes, colons and hyphens removed.
std::string looseLatin(std::string_view text);

// The comparison key of the fill-in rules: `norm`, then full-width ASCII and
// subscript digits folded, 《》 dropped, "->" read as "→", "*" (and "x" before
// "10") as "×", "^8" as "⁸", the remainder forms "余", "……", "..." read as one
// sign, the range and link dashes (—, –, ~, -) read as "—", spaces dropped
// except between two words or two numbers, commas and the like dropped between
// Chinese words, and a unit tail spelled one way ("千米/时" = "km/h").
std::string fillInKey(std::string_view text);

// Fill-in verdict: equal after `norm`, the pinyin rule, equal keys, or the
// bare-number rule on the keys.
bool isCorrect(std::string_view user, std::string_view answer);
// Whether two answers name the same set of items, in any order.
bool isSameSet(std::string_view user, std::string_view answer);
// A pupil's answer judged: right or not, and on a near miss the words that
// say why ("数值对了，单位不对"); the answer is still wrong then.
struct Verdict {
  bool correct = false;
  std::string reason;
};

// Choice and true/false items strictly. A fill-in item that states its answer
// kind is read as that kind against the answer and each accepted alternative
// (kind_grading.h); one that states none, or whose key does not read as its
// kind, by `isCorrect`, and as a set when order-free.
Verdict gradeAnswer(const QuizItem& item, std::string_view user);
bool checkAnswer(const QuizItem& item, std::string_view user);
int starFor(double accuracy);

}  // namespace quillo
