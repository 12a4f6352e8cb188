// A pupil's typed answer as the worded kinds read it: the differences an input
// method makes without the pupil meaning them are folded away, and letter case
// is kept (chemistry and English grade it).
#pragma once

#include <string>
#include <string_view>

namespace quillo {

// Answers longer than this are pasted text, not an answer: graded wrong
// without being read, so no reader spends more than linear time on them.
constexpr std::size_t LONGEST_TYPED_ANSWER = 1000;

// NFC, trimmed, every run of white space one space, full-width ASCII and the
// Chinese brackets, commas, colons, semicolons and final marks as their ASCII
// twins ("、" stays), curly quotes and primes as ' and ". Case is kept.
std::u32string foldTyped(std::string_view text);

// Drops the final marks (. ! ?) and spaces that end a text: an answer's full
// stop is optional.
void dropFinalMarks(std::u32string& text);

bool isLongerThanAnAnswer(std::string_view text);

}  // namespace quillo
