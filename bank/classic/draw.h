// Small drawing and formatting helpers shared by the classic generators.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/subject_engine.h"
#include "generators/shared/numeric.h"

namespace quillo::bank::classic {

using quillo::str;

inline RawProblem problem(std::string question, std::string answer) {
  return RawProblem{std::move(question), std::move(answer)};
}

}  // namespace quillo::bank::classic
