#include "generators/math/math_grades.h"

namespace quillo::math {

std::vector<GradeEntry> secondaryGrades() {
  return {};
}

}  // namespace quillo::math
