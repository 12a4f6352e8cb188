// The generators of the biology grade registry. Each draws from the given
// source and returns one problem.
#pragma once

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::biology {

RawProblem g7Microscope(Random& random);
RawProblem g7Cell(Random& random);
RawProblem g7Level(Random& random);
RawProblem g8Body(Random& random);
RawProblem g8Nerve(Random& random);
RawProblem g9Genetics(Random& random);
RawProblem g9Eco(Random& random);
RawProblem g10Metab(Random& random);
RawProblem g10Enzyme(Random& random);
RawProblem g11Laws(Random& random);
RawProblem g11Homeostasis(Random& random);
RawProblem g11Cross(Random& random);
RawProblem g12Eng(Random& random);
RawProblem g12Evolution(Random& random);

}  // namespace quillo::biology
