// Wrong options by what the answer is, for a problem that names no slips of
// its own: numbers get the results of the slips pupils make with them, a
// fraction its reciprocal and the fraction rules misapplied, a reading its
// other tones, and words, terms and formulas other answers of their kind.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/quiz_item.h"
#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo {

// A numeric answer: optional "-", digits, optional "." and digits, then the
// end or white space and a unit ("17", "3.6", "16 平方厘米", "5 余 2").
struct NumericAnswer {
  double value;
  std::string unit;
};
std::optional<NumericAnswer> parseNumeric(std::string_view answer);
// A fraction "a/b" or "-a/b" as numerator and positive denominator.
std::optional<std::pair<long long, long long>> parseFraction(std::string_view text);

// Up to three values a pupil reaches by a slip: a factor of 10, a carry or
// borrow missed, two digits swapped, the other operation of a plain
// calculation, the tens of a two-digit factor not shifted, a sign flipped
// where the question has negatives, 1 − p for a probability. Never a run of
// neighbours; the answer's rank among them is drawn uniformly. Dates and the
// months and hours of a clock stay real dates and times.
std::vector<std::string> numericSlips(std::string_view answer, std::string_view question,
                                      Random& random);
// A fraction's reciprocal, numerators and denominators added or multiplied
// across, a division not turned over, then fractions one step off; none
// whole, none equal in value to the answer.
std::vector<std::string> fractionSlips(std::string_view answer, std::string_view question);
std::vector<std::string> pinyinToneDistractors(std::string_view answer);
// Up to three answers of the pool of the given kind, near the answer's length.
std::vector<std::string> poolDistractors(const std::vector<RawProblem>& pool,
                                         std::string_view answer, Random& random,
                                         std::string_view kind = {});
// 1 for a pure-Chinese answer (ideographs and Chinese punctuation), else 3.
int lenTolerance(std::string_view answer);

// Candidates for an item without slips, the answer's own first and then the
// pool of its kind (`pool` nullptr: none); forms.h sifts out any that would
// be right or give the answer away.
std::vector<std::string> wrongOptionsByKind(const QuizItem& item,
                                            const std::vector<RawProblem>* pool, Random& random);

}  // namespace quillo
