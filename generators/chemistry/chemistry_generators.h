// The generators of the chemistry grade registry. Each draws from the given
// source and returns one problem; quantities are computed from the tables.
#pragma once

#include <string>
#include <string_view>

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::chemistry {

// One fixed item of the facts table of the given kind.
RawProblem factOf(Random& random, std::string_view kind);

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
RawProblem g11Bond(Random& random);
RawProblem g11Electro(Random& random);
RawProblem g11Equilibrium(Random& random);
RawProblem g11PhCalc(Random& random);
RawProblem g11EquilibriumCalc(Random& random);

// Grade 12
RawProblem g12Organic(Random& random);
RawProblem g12Group(Random& random);
RawProblem g12Electro2(Random& random);
RawProblem g12OrganicCalc(Random& random);
RawProblem g12MixCalc(Random& random);

}  // namespace quillo::chemistry
