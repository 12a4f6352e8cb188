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

bool isCorrect(std::string_view user, std::string_view answer);
bool checkAnswer(const QuizItem& item, std::string_view user);
int starFor(double accuracy);

}  // namespace quillo
