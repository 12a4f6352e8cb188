// The geography generators that calculate rather than ask a table row.
#pragma once

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::geography {

// The zone time east or west of zone East 8, always within 1 to 23 时.
RawProblem g7Timezone(Random& random);
// The summit temperature, 0.6 ℃ colder per 100 m of height.
RawProblem g10LapseRate(Random& random);
// The natural growth rate as birth rate minus death rate, in per mille.
RawProblem g11PopGrowth(Random& random);

}  // namespace quillo::geography
