#include "generators/math/math_grades.h"

namespace quillo::math {

std::vector<GradeEntry> upperPrimaryGrades() {
  return {};
}

}  // namespace quillo::math
