/*
 * Builds problems from a question and whole numbers, writing the standard answer and the
 * alternative spellings from the same values so that they cannot disagree.
 */
#include "generators/math/upper_primary_answers.h"

#include <utility>

#include "generators/shared/numeric.h"

namespace quillo::math {

RawProblem equationProblem(std::string question, long long root) {
  return {std::move(question), "x = " + str(root), {str(root)}};
}

// The denominator must not be zero.
RawProblem fractionValueProblem(std::string question, long long numerator, long long denominator) {
  RawProblem problem{std::move(question), fracStr(numerator, denominator)};
  if (numerator % denominator == 0) return problem;
  // The smallest power of ten the denominator divides gives the exact decimal.
  for (long long scale = 10; scale <= 10000; scale *= 10) {
    // For 3/8 the scale stops at 1000 and the decimal is written from 375 over 1000. A denominator
    // such as 3 divides no power of ten, so no decimal is added.
    if (scale % denominator == 0) {
      problem.accepted.push_back(decStr(numerator * (scale / denominator), scale));
      break;
    }
  }
  return problem;
}

RawProblem ratioProblem(std::string question, long long first, long long second) {
  return {std::move(question), str(first) + " : " + str(second), {str(first) + "∶" + str(second)}};
}

RawProblem angleProblem(std::string question, long long degrees) {
  return {std::move(question), str(degrees) + "°", {str(degrees) + "度"}};
}

}  // namespace quillo::math
