/*
 * Finds the wording of an answer form by walking the table until the first matching row, and
 * shapes answers by stating their kind or joining quotient and remainder in one text.
 */
#include "generators/math/answer_forms.h"

#include <utility>

#include "generators/math/math_tables.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

std::string formWording(std::string_view form) {
  for (const auto& row : ANSWER_FORMS()) {
    if (form == row.form) return row.wording;
  }
  return {};
}

RawProblem withAnswerKind(RawProblem problem, std::string answerKind) {
  problem.answerKind = std::move(answerKind);
  return problem;
}

std::string remainderAnswer(long long quotient, long long remainder) {
  return str(quotient) + " 余 " + str(remainder);
}

}  // namespace quillo::math
