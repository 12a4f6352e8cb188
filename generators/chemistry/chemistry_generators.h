// The generators of the chemistry grade registry. Each draws from the given
// source and returns one problem; quantities are computed from the tables.
#pragma once

#include <string>

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::chemistry {

// The periodic-table position of a main-group element up to calcium
// ("第三周期ⅠA族", "第二周期0族").
std::string positionOf(int atomicNumber);

// Grade 9
RawProblem g9Element(Random& random);
RawProblem g9Valence(Random& random);
RawProblem g9Formula(Random& random);
RawProblem g9RxnType(Random& random);
RawProblem g9Metal(Random& random);
RawProblem g9Solution(Random& random);
RawProblem g9EquationCalc(Random& random);
RawProblem g9Dilution(Random& random);
RawProblem g9MetalAcid(Random& random);

// Grade 10
RawProblem g10Mole(Random& random);
RawProblem g10GasMolar(Random& random);
RawProblem g10Periodic(Random& random);
RawProblem g10Concentration(Random& random);
RawProblem g10Rate(Random& random);

// Grade 11
RawProblem g11PhCalc(Random& random);
RawProblem g11EquilibriumCalc(Random& random);

// Grade 12
RawProblem g12Group(Random& random);
RawProblem g12OrganicCalc(Random& random);
RawProblem g12MixCalc(Random& random);

}  // namespace quillo::chemistry
