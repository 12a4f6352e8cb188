#include "generators/math/math_grades.h"

namespace quillo::math {

std::vector<EditionPlan> mathEditionPlans() {
  return {};
}

}  // namespace quillo::math
