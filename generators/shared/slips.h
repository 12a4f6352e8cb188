// Wrong answers a generator computes from its drawn values (RawProblem::slips).
#pragma once

#include <string>
#include <vector>

#include "engine/raw_problem.h"

namespace quillo {

// The problem with the first three candidates that are neither its answer,
// nor one of its accepted forms, nor empty, nor a repeat. Candidates come most
// likely first, so a generator may offer more than three.
RawProblem withSlips(RawProblem problem, const std::vector<std::string>& candidates);

}  // namespace quillo
