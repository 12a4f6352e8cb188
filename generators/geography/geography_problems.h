// The geography engine: the Earth, maps and China for the junior grades,
// physical, human and regional geography for the senior grades. Most types
// draw from fact tables; time zones, the lapse rate and population growth are
// calculated.
#pragma once

#include "engine/random.h"
#include "engine/raw_problem.h"
#include "engine/subject_engine.h"

namespace quillo::geography {

const SubjectEngine& geographyProblems();

// The zone time east or west of zone East 8, always within 1 to 23 时.
RawProblem g7Timezone(Random& random);
// The summit temperature, 0.6 ℃ colder per 100 m of height.
RawProblem g10LapseRate(Random& random);
// The natural growth rate as birth rate minus death rate, in per mille.
RawProblem g11PopGrowth(Random& random);

}  // namespace quillo::geography
