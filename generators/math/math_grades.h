// The mathematics grade registry by school band, and the edition plans that
// rearrange it. g1 to g3 are in math_problems.cpp.
#pragma once

#include <vector>

#include "engine/subject_engine.h"

namespace quillo::math {

// g4 to g6, in grade order.
std::vector<GradeEntry> upperPrimaryGrades();
// g7 to g12, in grade order.
std::vector<GradeEntry> secondaryGrades();
// The editions after "pep", in registry order.
std::vector<EditionPlan> mathEditionPlans();

}  // namespace quillo::math
