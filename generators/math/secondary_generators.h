// The generators of grades 7 to 12. Each draws from the given source and
// returns one problem built backward from its answer, so every answer is exact.
#pragma once

#include <span>

#include "engine/random.h"
#include "engine/raw_problem.h"
#include "generators/math/math_tables.h"

namespace quillo::math {

// The value of a special angle of one of the rows: "sin 30°" → "1/2".
RawProblem trigValue(Random& random, std::span<const TrigValue> rows);

// Grade 7
RawProblem g7RationalAddSub(Random& random);
// The source comes by non-const reference, so a call can advance it, and the order of calls then
// affects what later generators draw from the same source.
RawProblem g7RationalMulDiv(Random& random);
RawProblem g7Power(Random& random);
RawProblem g7AbsCalc(Random& random);
RawProblem g7SciNotation(Random& random);
RawProblem g7SquareCubeRoot(Random& random);
RawProblem g7CombineTerms(Random& random);
RawProblem g7BracketSimplify(Random& random);
RawProblem g7LinearEq(Random& random);
RawProblem g7CompAngle(Random& random);
RawProblem g7LinearApp(Random& random);
RawProblem g7RationalMixed(Random& random);

// Grade 8
RawProblem g8PowerRules(Random& random);
// Taking only the source, this fits a plain pointer of type RawProblem (*)(Random&); trigValue
// also needs its rows, so it has to be wrapped, for instance in a lambda, to be used the same way.
RawProblem g8PolyMul(Random& random);
RawProblem g8Factorize(Random& random);
RawProblem g8FactorCommon(Random& random);
RawProblem g8FormulaFactor(Random& random);
RawProblem g8SimplifyFracVar(Random& random);
RawProblem g8SimplifyRadical(Random& random);
RawProblem g8RadicalMulDiv(Random& random);
RawProblem g8Pythagoras(Random& random);
RawProblem g8Average(Random& random);
RawProblem g8LinearSystem(Random& random);

// Grade 9
RawProblem g9Quadratic(Random& random);
RawProblem g9Vieta(Random& random);
RawProblem g9Vertex(Random& random);
RawProblem g9RadicalOps(Random& random);
RawProblem g9Probability(Random& random);
RawProblem g9QuadApp(Random& random);

// Grade 10
RawProblem g10SetOps(Random& random);
// The problem is returned by value, so the caller owns it and can move it on.
RawProblem g10Domain(Random& random);
RawProblem g10FuncEval(Random& random);
RawProblem g10Exponent(Random& random);
RawProblem g10Log(Random& random);
RawProblem g10VectorDot(Random& random);
RawProblem g10FuncApp(Random& random);

// Grade 11
RawProblem g11ArithmeticSeq(Random& random);
// A new generator needs a name of its own: repeating a declaration with the same parameters names
// the same function again without an error, and a second definition of it breaks the build.
RawProblem g11GeometricSeq(Random& random);
RawProblem g11PermComb(Random& random);
RawProblem g11Derivative(Random& random);
RawProblem g11TangentSlope(Random& random);
RawProblem g11ExpectedValue(Random& random);
RawProblem g11IndepProb(Random& random);
RawProblem g11SeqApp(Random& random);
RawProblem g11DerivativeApp(Random& random);

// Grade 12
RawProblem g12Complex(Random& random);
RawProblem g12ComplexModulus(Random& random);
RawProblem g12Binomial(Random& random);
RawProblem g12SeqMid(Random& random);
RawProblem g12LogChain(Random& random);
RawProblem g12CriticalPoint(Random& random);
RawProblem g12GeoAnalytic(Random& random);
// A declaration whose function is called but defined nowhere still compiles and fails only at link
// time, so a rename has to be made in the definition as well.
RawProblem g12StatApp(Random& random);

}  // namespace quillo::math
