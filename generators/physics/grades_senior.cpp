// Grades 10 to 12: kinematics and dynamics, fields and circuits, energy,
// momentum and modern physics. g is 10 m/s² throughout.
#include <string>

#include "generators/physics/physics_format.h"
#include "generators/physics/physics_generators.h"
#include "generators/physics/physics_tables.h"
#include "generators/shared/fact_problem.h"
#include "generators/shared/numeric.h"

namespace quillo::physics {

namespace {

// An exact decimal when num/den has at most three decimals, else "num/den".
std::string ratioValue(int numerator, int denominator) {
  if (numerator * 1000 % denominator == 0)
    return roundedDecimal(static_cast<double>(numerator) / denominator, 3, Halves::upPastNoise);
  return fracStr(numerator, denominator);
}

}  // namespace

RawProblem g10Kinematics(Random& random) {
  int v0 = pick(random, {0, 2, 4, 6});
  int a = pick(random, {1, 2, 3, 5});
  int t = pick(random, {2, 3, 4, 5});
  // A start from rest is worded as such, not as an initial speed of 0 m/s.
  if (random.next() < 0.6 && v0 != 0) {
    return {phrase(random, "kinematicsFinal", {{"v0", str(v0)}, {"a", str(a)}, {"t", str(t)}}),
            str(v0 + a * t) + " m/s"};
  }
  return {phrase(random, "kinematicsFromRest", {{"a", str(a)}, {"t", str(t)}}),
          str(a * t) + " m/s"};
}

RawProblem g10Newton(Random& random) {
  int m = pick(random, {1, 2, 4, 5, 8});
  int a = pick(random, {1, 2, 3, 4, 5});
  int force = m * a;
  if (coin(random)) {
    return {phrase(random, "newtonAcceleration", {{"m", str(m)}, {"F", str(force)}}),
            str(a) + " m/s²"};
  }
  return {phrase(random, "newtonForce", {{"m", str(m)}, {"a", str(a)}}), str(force) + " N"};
}

RawProblem g10Work(Random& random) {
  if (random.next() < 0.6) {
    int force = pick(random, {2, 5, 10, 20, 50});
    int distance = pick(random, {2, 3, 4, 5, 10});
    return {phrase(random, "workDone", {{"F", str(force)}, {"s", str(distance)}}),
            str(force * distance) + " J"};
  }
  int power = pick(random, {2, 4, 5, 8, 10, 20, 25});
  int t = pick(random, {2, 4, 5, 10});
  return {phrase(random, "workPower", {{"W", str(power * t)}, {"t", str(t)}}), str(power) + " W"};
}

RawProblem g10Freefall(Random& random) {
  int t = pick(random, {1, 2, 3, 4});
  if (coin(random)) {
    // h = gt²/2
    return {phrase(random, "freefallHeight", {{"t", str(t)}}), str(5 * t * t) + " m"};
  }
  return {phrase(random, "freefallSpeed", {{"t", str(t)}}), str(10 * t) + " m/s"};
}

RawProblem g10ForceSum(Random& random) {
  const RightForces& row = pick(random, PYTH10());
  int squared = row.f1 * row.f1 + row.f2 * row.f2;
  int resultant = 0;
  while ((resultant + 1) * (resultant + 1) <= squared) ++resultant;
  return {phrase(random, "forceSum", {{"F1", str(row.f1)}, {"F2", str(row.f2)}}),
          str(resultant) + " N"};
}

RawProblem g10Brake(Random& random) {
  const BrakeCase& row = pick(random, BRAKE10());
  double distance = row.speed * row.speed / (2 * row.deceleration);
  double stopping = row.speed / row.deceleration;
  // The longer-window wording asks past the stop: the car has already halted.
  auto later = randInt(random, 1, 3);
  return {phrase(random, "brake",
                 {{"v0", roundedDecimal(row.speed, 3, Halves::upPastNoise)},
                  {"a", roundedDecimal(row.deceleration, 3, Halves::upPastNoise)},
                  {"T",
                   roundedDecimal(stopping + static_cast<double>(later), 3, Halves::upPastNoise)}}),
          roundedDecimal(distance, 3, Halves::upPastNoise) + " m"};
}

RawProblem g10AvgSpeed(Random& random) {
  const HalfwaySpeeds& row = pick(random, AVG10());
  // Equal halves of the distance: the harmonic mean of the two speeds.
  double average = 2 * row.v1 * row.v2 / (row.v1 + row.v2);
  return {phrase(random, "avgSpeed",
                 {{"v1", roundedDecimal(row.v1, 3, Halves::upPastNoise)},
                  {"v2", roundedDecimal(row.v2, 3, Halves::upPastNoise)}}),
          roundedDecimal(average, 3, Halves::upPastNoise) + " km/h"};
}

RawProblem g11Field(Random& random) {
  int q = pick(random, {1, 2, 3, 4, 5});
  int e = pick(random, {1, 2, 3, 4});
  int force = q * e;
  if (coin(random)) {
    return {phrase(random, "fieldStrength", {{"q", str(q)}, {"F", sciNormal(force, -3)}}),
            sciNormal(e, 3) + " N/C"};
  }
  return {phrase(random, "fieldForce", {{"E", sciNormal(e, 3)}, {"q", str(q)}}),
          sciNormal(force, -3) + " N"};
}

RawProblem g11Circuit(Random& random) {
  const ResistorPair& row = pick(random, PARALLEL11());
  if (coin(random)) {
    double parallel = row.r1 * row.r2 / (row.r1 + row.r2);
    return {phrase(random, "circuitParallel",
                   {{"R1", roundedDecimal(row.r1, 3, Halves::upPastNoise)},
                    {"R2", roundedDecimal(row.r2, 3, Halves::upPastNoise)}}),
            roundedDecimal(parallel, 3, Halves::upPastNoise) + " Ω"};
  }
  return {phrase(random, "circuitSeries",
                 {{"R1", roundedDecimal(row.r1, 3, Halves::upPastNoise)},
                  {"R2", roundedDecimal(row.r2, 3, Halves::upPastNoise)}}),
          roundedDecimal(row.r1 + row.r2, 3, Halves::upPastNoise) + " Ω"};
}

RawProblem g11Energy(Random& random) {
  int m = pick(random, {1, 2, 4, 5});
  int v = pick(random, {2, 4, 10, 20});
  if (coin(random)) {
    return {phrase(random, "energyKinetic", {{"m", str(m)}, {"v", str(v)}}),
            roundedDecimal(m * v * v / 2.0, 3, Halves::upPastNoise) + " J"};
  }
  int h = pick(random, {2, 3, 5, 10});
  return {phrase(random, "energyPotential", {{"m", str(m)}, {"h", str(h)}}),
          str(10 * m * h) + " J"};
}

RawProblem g11Emf(Random& random) {
  const FluxChange& row = pick(random, EMF11());
  // Faraday's law: E = n·ΔΦ/Δt.
  return {phrase(random, "emf",
                 {{"n", str(row.turns)},
                  {"dt", roundedDecimal(row.seconds, 3, Halves::upPastNoise)},
                  {"dphi", roundedDecimal(row.flux, 3, Halves::upPastNoise)}}),
          roundedDecimal(row.turns * row.flux / row.seconds, 3, Halves::upPastNoise) + " V"};
}

RawProblem g11Conservation(Random& random) {
  int m = pick(random, {1, 2, 4, 5});
  int h = pick(random, {2, 3, 5, 10});
  return {phrase(random, "conservation", {{"m", str(m)}, {"h", str(h)}}), str(10 * m * h) + " J"};
}

RawProblem g12Momentum(Random& random) {
  // Draws again until the common velocity is whole; half the draws qualify.
  while (true) {
    int m1 = pick(random, {1, 2, 3});
    int m2 = pick(random, {1, 2, 3});
    int v1 = pick(random, {2, 4, 6, 8});
    if (m1 * v1 % (m1 + m2) != 0) continue;
    return {phrase(random, "momentum", {{"m1", str(m1)}, {"v1", str(v1)}, {"m2", str(m2)}}),
            str(m1 * v1 / (m1 + m2)) + " m/s"};
  }
}

RawProblem g12Optics(Random& random) {
  if (random.next() < 0.6) return factProblem(pick(random, OPTICS12()), "optics", "name");
  const Medium& row = pick(random, REFRACT12());
  std::string index = ratioValue(row.indexNumerator, row.indexDenominator);
  if (coin(random)) {
    RawProblem problem{
        phrase(random, "refractIndex", {{"medium", row.medium}, {"v", sciNormal(row.speed, 8)}}),
        index};
    problem.answerKind = "number";
    // A fraction that does not end is also taken as the two places a textbook
    // quotes (水的折射率 1.33).
    if (index.find('/') != std::string::npos) {
      problem.accepted.push_back(roundedDecimal(
          static_cast<double>(row.indexNumerator) / row.indexDenominator, 2, Halves::upPastNoise));
    }
    return problem;
  }
  // n = c/v with c = 3×10⁸ m/s.
  double speed = 3.0 * row.indexDenominator / row.indexNumerator;
  RawProblem problem{phrase(random, "refractSpeed", {{"n", index}, {"medium", row.medium}}),
                     sciNormal(speed, 8) + " m/s"};
  problem.answerKind = "quantity";
  return problem;
}

RawProblem g12Recoil(Random& random) {
  const RecoilCase& row = pick(random, RECOIL12());
  // Momentum is conserved from rest: (M − Δm)·v = Δm·u.
  double speed = row.ejected * row.gasSpeed / (row.total - row.ejected);
  return {phrase(random, "recoil",
                 {{"M", roundedDecimal(row.total, 3, Halves::upPastNoise)},
                  {"dm", roundedDecimal(row.ejected, 3, Halves::upPastNoise)},
                  {"u", roundedDecimal(row.gasSpeed, 3, Halves::upPastNoise)}}),
          roundedDecimal(speed, 3, Halves::upPastNoise) + " m/s"};
}

RawProblem g12RadiusRatio(Random& random) {
  const BeamRatio& row = pick(random, RATIO12());
  // r = p/(qB) in the same field: r₁ : r₂ = p₁·q₂ : p₂·q₁.
  long long left = static_cast<long long>(row.p1) * row.q2;
  long long right = static_cast<long long>(row.p2) * row.q1;
  long long common = gcd(left, right);
  return {
      phrase(random, "radiusRatio",
             {{"p", str(row.p1) + " : " + str(row.p2)}, {"q", str(row.q1) + " : " + str(row.q2)}}),
      str(left / common) + " : " + str(right / common)};
}

}  // namespace quillo::physics
