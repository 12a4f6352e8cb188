// The biology generators that calculate, or mix a calculation with the facts
// of their type. Each draws from the given source and returns one problem.
#pragma once

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::biology {

// A magnification from eyepiece and objective, or a microscope fact.
RawProblem g7Microscope(Random& random);
// The offspring ratio of a monohybrid cross.
RawProblem g11Cross(Random& random);
// An evolution or ecology fact, or a mark-and-recapture estimate.
RawProblem g12Evolution(Random& random);

}  // namespace quillo::biology
