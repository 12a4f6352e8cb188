// The generators of the physics grade registry. Each draws from the given
// source and returns one problem; calculated answers come from the drawn values.
#pragma once

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::physics {

// Grade 8
RawProblem g8UnitConv(Random& random);
RawProblem g8Speed(Random& random);
RawProblem g8Density(Random& random);
RawProblem g8Pressure(Random& random);
RawProblem g8LiquidPressure(Random& random);
RawProblem g8DensityApp(Random& random);

// Grade 9
RawProblem g9Ohm(Random& random);
RawProblem g9Power(Random& random);
RawProblem g9Thermal(Random& random);
RawProblem g9Buoyancy(Random& random);
RawProblem g9ElectricWork(Random& random);
RawProblem g9BuoyancyFloat(Random& random);
RawProblem g9HeatMix(Random& random);
RawProblem g9ElecRange(Random& random);

// Grade 10
RawProblem g10Kinematics(Random& random);
RawProblem g10Newton(Random& random);
RawProblem g10Work(Random& random);
RawProblem g10Freefall(Random& random);
RawProblem g10ForceSum(Random& random);
RawProblem g10Brake(Random& random);
RawProblem g10AvgSpeed(Random& random);

// Grade 11
RawProblem g11Field(Random& random);
RawProblem g11Circuit(Random& random);
RawProblem g11Energy(Random& random);
RawProblem g11Emf(Random& random);
RawProblem g11Conservation(Random& random);

// Grade 12
RawProblem g12Momentum(Random& random);
RawProblem g12Optics(Random& random);
RawProblem g12Recoil(Random& random);
RawProblem g12RadiusRatio(Random& random);

}  // namespace quillo::physics
