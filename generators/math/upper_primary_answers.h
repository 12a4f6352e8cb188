// The other written forms a mathematics teacher accepts for a grade 4 to 6
// answer, read from the problem's answer form and, where the form alone does
// not settle it, from what the question asks.
#pragma once

#include <string>
#include <vector>

#include "engine/raw_problem.h"

namespace quillo::math {

// Alternatives to the answer, without the answer itself; empty when it has
// one form. "x = 7" also "7" and "x=7"; "5 余 2" also "5……2"; "3 : 4" also
// "3:4" and "3∶4"; "30°" also "30度"; "7/4" as the result of a calculation or
// a ratio value also "1.75"; "56.52 cm³" also "56.52 立方厘米". A question
// that asks for a lowest-terms fraction, a decimal or a percentage takes only
// the form it asks for.
std::vector<std::string> upperPrimaryAcceptedForms(const RawProblem& problem);

}  // namespace quillo::math
