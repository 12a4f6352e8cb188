// The other exact forms a mathematics teacher accepts for a grade 7 to 12
// answer, derived from the answer's written form, so that every generator of
// one shape gets the same alternatives.
#pragma once

#include <string>
#include <vector>

#include "engine/raw_problem.h"

namespace quillo::math {

// Alternatives to the key, without the key itself; empty when the answer has
// one form. Examples: "x = 3" also "3"; "x₁ = -2, x₂ = 3" also the pair in
// either order; "(x + 2)(x - 3)" also "(x - 3)(x + 2)"; "y = 6x - 9" also
// "6x - y - 9 = 0"; "±6" also "+-6". No alternative starts with a bare number
// followed by more, since the grader's bare-number rule would let that number
// alone pass.
std::vector<std::string> acceptedForms(const std::string& answer);

// Whether the answer is a set, whose elements may be written in any order.
bool isOrderFree(const std::string& answer);

// The problem with `accepted` and `orderFree` filled from its answer.
RawProblem withAcceptedForms(RawProblem problem);

}  // namespace quillo::math
