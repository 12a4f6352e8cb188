// The geography engine: the Earth, maps and China for the junior grades,
// physical, human and regional geography for the senior grades. Most types
// draw from fact tables; time zones, the lapse rate and population growth are
// calculated.
#pragma once

#include "engine/subject_engine.h"

namespace quillo::geography {

const SubjectEngine& geographyProblems();

}  // namespace quillo::geography
