// Problems of grades 4 to 6 whose answer has more than one written form that a
// mathematics teacher accepts: the answer in its standard form, and the other
// forms in `accepted`. Spacing, remainder signs and unit spellings are left to
// the grader, which already treats them alike.
#pragma once

#include <string>

#include "engine/raw_problem.h"

namespace quillo::math {

// "x = 7", also "7".
RawProblem equationProblem(std::string question, long long root);
// fracStr(numerator, denominator), also its exact decimal when it has one and
// is not whole ("13/10" also "1.3"). For calculations and ratio values only: a
// question asking for a fraction in lowest terms takes that form alone.
RawProblem fractionValueProblem(std::string question, long long numerator, long long denominator);
// "3 : 4", also with the ratio sign "3∶4" of printed textbooks.
RawProblem ratioProblem(std::string question, long long first, long long second);
// "30°", also "30度".
RawProblem angleProblem(std::string question, long long degrees);

}  // namespace quillo::math
