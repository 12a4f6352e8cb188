// The history generators that calculate rather than ask a table row.
#pragma once

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::history {

// A pair of neighbouring dynasties, asked forwards or backwards.
RawProblem g7DynastyOrder(Random& random);

}  // namespace quillo::history
