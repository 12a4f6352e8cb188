// The generators of grades 4 to 6. Each draws from the given source and
// returns one problem whose answer is computed from the drawn values.
#pragma once

#include "engine/random.h"
#include "engine/subject_engine.h"

namespace quillo::math {

// The percentages that times-a-percent questions use.
inline constexpr long long NICE_PERCENTS[] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90};

// Grade 4
RawProblem g4Mul2Digit(Random& random);
RawProblem g4Div2Digit(Random& random);
RawProblem g4DecimalAddSub(Random& random);
RawProblem g4MixedOps(Random& random);
RawProblem g4SimplifyCalc(Random& random);
RawProblem g4DecimalShift(Random& random);
RawProblem g4TriangleAngle(Random& random);
RawProblem g4RouteWork(Random& random);

// Grade 5
RawProblem g5DecimalMul(Random& random);
RawProblem g5DecimalDiv(Random& random);
RawProblem g5DecimalMixed(Random& random);
RawProblem g5Equation(Random& random);
RawProblem g5Equation2(Random& random);
RawProblem g5PolygonArea(Random& random);
RawProblem g5GcdLcm(Random& random);
RawProblem g5SimplifyFrac(Random& random);
RawProblem g5FracDecimal(Random& random);
RawProblem g5FracStory(Random& random);

// Grade 6
RawProblem g6FractionMul(Random& random);
RawProblem g6FractionDiv(Random& random);
RawProblem g6FractionAddSub(Random& random);
RawProblem g6FractionOf(Random& random);
RawProblem g6Percent(Random& random);
RawProblem g6SimplifyRatio(Random& random);
RawProblem g6RatioCalc(Random& random);
RawProblem g6Circle(Random& random);
RawProblem g6PercentStory(Random& random);

}  // namespace quillo::math
