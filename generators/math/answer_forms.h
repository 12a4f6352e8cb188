// What a problem states about its answer beyond the value: the answer kind
// (engine/answer_kind.h) where a type's problems differ in it, and the words
// that tell the pupil which form is asked, from tables/answer_forms.tsv.
#pragma once

#include <string>
#include <string_view>

#include "engine/raw_problem.h"

namespace quillo::math {

// The wording of a form row: "factored" → "分解因式：", "fraction" →
// "（用分数表示）". A form without a row is a fault the tests catch: empty.
std::string formWording(std::string_view form);

// The problem with its answer kind stated ("number:fraction", "solutions").
RawProblem withAnswerKind(RawProblem problem, std::string answerKind);

// A quotient with its remainder as textbooks write it: "5 余 2".
std::string remainderAnswer(long long quotient, long long remainder);

// Answers no kind reads for what they are: a remainder ("5 余 2"), a
// simplified ratio ("3 : 4", where its value 0.75 is not the answer) and a
// comparison sign (">"). As terms they are compared by the fill-in text key,
// which reads 余, …… and ... alike and refuses the quotient alone.
inline constexpr const char* REMAINDER_KIND = "term";
inline constexpr const char* RATIO_KIND = "term";
inline constexpr const char* COMPARISON_KIND = "term";

}  // namespace quillo::math
