// Wrong answers pupils really give to a computed problem, and the column
// arithmetic that produces them: a carry or borrow missed, a partial product
// left unshifted, a zero dropped from a quotient.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/raw_problem.h"
#include "generators/math/story_wordings.h"

namespace quillo::math {

// The shared withSlips (generators/shared/slips.h), which also leaves out the
// forms a maths answer is accepted in ("x = 3" for "3"); any slips the
// problem held are replaced.
RawProblem withMathSlips(RawProblem problem, std::vector<std::string> candidates);

// Each value as text, by `write` ("12 厘米", "x = 12"); negative values are
// left out where `keepNegative` is false, since no pupil counts below zero
// in a story.
std::vector<std::string> slipTexts(const std::vector<long long>& values,
                                   const std::function<std::string(long long)>& write,
                                   bool keepNegative = false);

// withMathSlips with whole numbers written plainly, the negative ones left out.
RawProblem withNumberSlips(RawProblem problem, const std::vector<long long>& values);
// withMathSlips with signed whole numbers ("-12").
RawProblem withSignedSlips(RawProblem problem, const std::vector<long long>& values);

// Each value in the story's unit ("12 只"), the negative ones left out.
std::vector<std::string> inUnit(const Story& story, const std::vector<long long>& values);
// Each value with a unit after it ("300 厘米"), the negative ones left out.
std::vector<std::string> withUnit(const std::string& unit, const std::vector<long long>& values);

// a + b written column by column with every carry dropped (38 + 45 → 73).
long long sumWithoutCarry(long long a, long long b);
// a + b with each column's sum written down whole (38 + 45 → 713).
long long sumWrittenWhole(long long a, long long b);
// a − b (a ≥ b) column by column, the smaller digit taken from the larger
// wherever a column would borrow (83 − 27 → 64).
long long differenceSmallerFromLarger(long long a, long long b);
// a − b (a ≥ b) borrowing ten where a column needs it but never taking the
// one from the next column (83 − 27 → 66).
long long differenceBorrowKept(long long a, long long b);
// a × b with every carry dropped in each partial product (27 × 4 → 88).
long long productWithoutCarry(long long a, long long b);
// a × b with the partial products added without shifting (573 × 17 → 4584).
long long productUnshifted(long long a, long long b);
// The number with the zeros between its digits left out (608 → 68); the
// number itself when it has none.
long long withoutInnerZeros(long long n);

// The slips of a + b and a − b on whole numbers, most likely first.
std::vector<long long> additionSlips(long long a, long long b);
std::vector<long long> subtractionSlips(long long a, long long b);
// The slips of a × b, most likely first.
std::vector<long long> multiplicationSlips(long long a, long long b);
// The slips of a quotient q with divisor b (the dividend is b × q).
std::vector<long long> quotientSlips(long long q, long long b);
// "q 余 r" slips: a remainder not less than the divisor, the quotient one too
// many, the remainder taken from the divisor.
std::vector<std::string> remainderSlips(long long q, long long r, long long divisor);

// The slips of a probability favourable/total, all within [0, 1]: the
// complement, favourable over the unfavourable count, one outcome counted
// twice, one outcome alone, an even chance, and the total counted twice.
std::vector<std::string> probabilitySlips(long long favourable, long long total);

}  // namespace quillo::math
