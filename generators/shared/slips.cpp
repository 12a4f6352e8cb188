#include "generators/shared/slips.h"

#include <algorithm>

#include "engine/grading.h"
#include "engine/text.h"

namespace quillo {

RawProblem withSlips(RawProblem problem, const std::vector<std::string>& candidates) {
  std::vector<std::string> taken = {norm(problem.answer)};
  for (const auto& accepted : problem.accepted) taken.push_back(norm(accepted));
  for (const auto& candidate : candidates) {
    if (problem.slips.size() == 3) break;
    std::string key = norm(candidate);
    if (key.empty() || std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
    taken.push_back(std::move(key));
    problem.slips.push_back(trim(candidate));
  }
  return problem;
}

}  // namespace quillo
