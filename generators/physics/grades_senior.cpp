// Grades 10 to 12: kinematics and dynamics, fields and circuits, energy,
// momentum and modern physics. g is 10 m/s² throughout.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "generators/physics/physics_format.h"
#include "generators/physics/physics_generators.h"
#include "generators/physics/physics_tables.h"
#include "generators/shared/fact_problem.h"
#include "generators/shared/numeric.h"
#include "generators/shared/slips.h"

namespace quillo::physics {

namespace {

// An exact decimal when num/den has at most three decimals, else "num/den".
std::string ratioValue(int numerator, int denominator) {
  if (numerator * 1000 % denominator == 0)
    return roundedDecimal(static_cast<double>(numerator) / denominator, 3, Halves::upPastNoise);
  return fracStr(numerator, denominator);
}

// a : b in lowest terms.
std::string ratioText(long long a, long long b) {
  long long common = gcd(a, b);
  return str(a / common) + " : " + str(b / common);
}

}  // namespace

RawProblem g10Kinematics(Random& random) {
  int v0 = pick(random, {0, 2, 4, 6});
  int a = pick(random, {1, 2, 3, 5});
  int t = pick(random, {2, 3, 4, 5});
  // A start from rest is worded as such, not as an initial speed of 0 m/s.
  if (random.next() < 0.6 && v0 != 0) {
    RawProblem problem{
        phrase(random, "kinematicsFinal", {{"v0", str(v0)}, {"a", str(a)}, {"t", str(t)}}),
        str(v0 + a * t) + " m/s"};
    // v₀ left out, the displacement formula used, or the change taken off.
    problem.slips =
        valueSlips(v0 + a * t, "m/s", {1.0 * a * t, v0 * t + a * t * t / 2.0, 1.0 * v0 - a * t});
    return problem;
  }
  RawProblem problem{phrase(random, "kinematicsFromRest", {{"a", str(a)}, {"t", str(t)}}),
                     str(a * t) + " m/s"};
  problem.slips = valueSlips(a * t, "m/s", {a * t * t / 2.0, 1.0 * a * t * t, 1.0 * a / t});
  return problem;
}

RawProblem g10Newton(Random& random) {
  int m = pick(random, {1, 2, 4, 5, 8});
  int a = pick(random, {1, 2, 3, 4, 5});
  int force = m * a;
  // F = ma turned round wrongly, or the weight mg taken for the net force.
  if (coin(random)) {
    RawProblem problem{phrase(random, "newtonAcceleration", {{"m", str(m)}, {"F", str(force)}}),
                       str(a) + " m/s²"};
    problem.slips = valueSlips(a, "m/s²", {1.0 * force * m, 1.0 * m / force});
    return problem;
  }
  RawProblem problem{phrase(random, "newtonForce", {{"m", str(m)}, {"a", str(a)}}),
                     str(force) + " N"};
  problem.slips = valueSlips(force, "N", {1.0 * m / a, 10.0 * m, 1.0 * a / m});
  return problem;
}

RawProblem g10Work(Random& random) {
  if (random.next() < 0.6) {
    int force = pick(random, {2, 5, 10, 20, 50});
    int distance = pick(random, {2, 3, 4, 5, 10});
    RawProblem problem{phrase(random, "workDone", {{"F", str(force)}, {"s", str(distance)}}),
                       str(force * distance) + " J"};
    // W = Fs divided instead of multiplied.
    problem.slips =
        valueSlips(force * distance, "J", {1.0 * force / distance, 1.0 * distance / force});
    return problem;
  }
  int power = pick(random, {2, 4, 5, 8, 10, 20, 25});
  int t = pick(random, {2, 4, 5, 10});
  RawProblem problem{phrase(random, "workPower", {{"W", str(power * t)}, {"t", str(t)}}),
                     str(power) + " W"};
  problem.slips = valueSlips(power, "W", {1.0 * power * t * t, 1.0 * t / (power * t)});
  return problem;
}

RawProblem g10Freefall(Random& random) {
  int t = pick(random, {1, 2, 3, 4});
  if (coin(random)) {
    // h = gt²/2; the ½ forgotten, t not squared, or v = gt used.
    RawProblem problem{phrase(random, "freefallHeight", {{"t", str(t)}}), str(5 * t * t) + " m"};
    problem.slips = valueSlips(5 * t * t, "m", {10.0 * t * t, 5.0 * t, 10.0 * t});
    return problem;
  }
  // v = gt; the height formula used instead, or a stray ½.
  RawProblem problem{phrase(random, "freefallSpeed", {{"t", str(t)}}), str(10 * t) + " m/s"};
  problem.slips = valueSlips(10 * t, "m/s", {5.0 * t * t, 5.0 * t, 10.0 * t * t});
  return problem;
}

RawProblem g10ForceSum(Random& random) {
  const RightForces& row = pick(random, PYTH10());
  int squared = row.f1 * row.f1 + row.f2 * row.f2;
  int resultant = 0;
  while ((resultant + 1) * (resultant + 1) <= squared) ++resultant;
  RawProblem problem{phrase(random, "forceSum", {{"F1", str(row.f1)}, {"F2", str(row.f2)}}),
                     str(resultant) + " N"};
  // Added or subtracted as if in line, or the root not taken.
  problem.slips = valueSlips(
      resultant, "N", {1.0 * row.f1 + row.f2, std::abs(row.f1 - row.f2) * 1.0, 1.0 * squared});
  return problem;
}

RawProblem g10Brake(Random& random) {
  const BrakeCase& row = pick(random, BRAKE10());
  double distance = row.speed * row.speed / (2 * row.deceleration);
  double stopping = row.speed / row.deceleration;
  // The longer-window wording asks past the stop: the car has already halted.
  auto later = randInt(random, 1, 3);
  double window = stopping + static_cast<double>(later);
  std::string_view text = wording(random, "brake");
  RawProblem problem{fill(text, {{"v0", roundedDecimal(row.speed, 3, Halves::upPastNoise)},
                                 {"a", roundedDecimal(row.deceleration, 3, Halves::upPastNoise)},
                                 {"T", roundedDecimal(window, 3, Halves::upPastNoise)}}),
                     roundedDecimal(distance, 3, Halves::upPastNoise) + " m"};
  // The ½ forgotten; where a window is given, the window put into x = v₀t − ½at²
  // past the stop, or v₀t as if no braking.
  std::vector<double> slips = {row.speed * row.speed / row.deceleration};
  if (text.find("{T}") != std::string_view::npos) {
    slips.push_back(row.speed * window - row.deceleration * window * window / 2);
    slips.push_back(row.speed * window);
  } else {
    slips.push_back(row.speed / (2 * row.deceleration));
  }
  problem.slips = valueSlips(distance, "m", slips);
  return problem;
}

RawProblem g10AvgSpeed(Random& random) {
  const HalfwaySpeeds& row = pick(random, AVG10());
  // Equal halves of the distance: the harmonic mean of the two speeds.
  double average = 2 * row.v1 * row.v2 / (row.v1 + row.v2);
  RawProblem problem{phrase(random, "avgSpeed",
                            {{"v1", roundedDecimal(row.v1, 3, Halves::upPastNoise)},
                             {"v2", roundedDecimal(row.v2, 3, Halves::upPastNoise)}}),
                     roundedDecimal(average, 3, Halves::upPastNoise) + " km/h"};
  // The mean of the two speeds, their sum, or the 2 of 2v₁v₂/(v₁+v₂) forgotten.
  problem.slips =
      valueSlips(average, "km/h", {(row.v1 + row.v2) / 2, row.v1 + row.v2, average / 2});
  return problem;
}

RawProblem g11Field(Random& random) {
  int q = pick(random, {1, 2, 3, 4, 5});
  int e = pick(random, {1, 2, 3, 4});
  int force = q * e;
  auto scientific = [](double value) { return sciNormal(value, 0); };
  // The charge left in μC (a factor of 10⁶), E = F/q turned round, or the
  // 10⁻³ of the force dropped.
  if (coin(random)) {
    RawProblem problem{
        phrase(random, "fieldStrength", {{"q", str(q)}, {"F", sciNormal(force, -3)}}),
        sciNormal(e, 3) + " N/C"};
    problem.slips =
        valueSlips(e * 1e3, "N/C", {e * 1e-3, force * 1e-3 * q * 1e-6, e * 1e6}, scientific);
    return problem;
  }
  RawProblem problem{phrase(random, "fieldForce", {{"E", sciNormal(e, 3)}, {"q", str(q)}}),
                     sciNormal(force, -3) + " N"};
  problem.slips =
      valueSlips(force * 1e-3, "N", {force * 1e3, e * 1e3 / (q * 1e-6), force * 1e-6}, scientific);
  return problem;
}

RawProblem g11Circuit(Random& random) {
  const ResistorPair& row = pick(random, PARALLEL11());
  double series = row.r1 + row.r2;
  double parallel = row.r1 * row.r2 / series;
  // The other connection's rule, the product, or 1/R not turned back.
  if (coin(random)) {
    RawProblem problem{phrase(random, "circuitParallel",
                              {{"R1", roundedDecimal(row.r1, 3, Halves::upPastNoise)},
                               {"R2", roundedDecimal(row.r2, 3, Halves::upPastNoise)}}),
                       roundedDecimal(parallel, 3, Halves::upPastNoise) + " Ω"};
    problem.slips = valueSlips(parallel, "Ω", {series, series / 2, 1 / parallel});
    return problem;
  }
  RawProblem problem{phrase(random, "circuitSeries",
                            {{"R1", roundedDecimal(row.r1, 3, Halves::upPastNoise)},
                             {"R2", roundedDecimal(row.r2, 3, Halves::upPastNoise)}}),
                     roundedDecimal(series, 3, Halves::upPastNoise) + " Ω"};
  problem.slips = valueSlips(series, "Ω", {parallel, row.r1 * row.r2, series / 2});
  return problem;
}

RawProblem g11Energy(Random& random) {
  int m = pick(random, {1, 2, 4, 5});
  int v = pick(random, {2, 4, 10, 20});
  if (coin(random)) {
    double kinetic = m * v * v / 2.0;
    RawProblem problem{phrase(random, "energyKinetic", {{"m", str(m)}, {"v", str(v)}}),
                       roundedDecimal(kinetic, 3, Halves::upPastNoise) + " J"};
    // The ½ forgotten, v not squared, or both.
    problem.slips = valueSlips(kinetic, "J", {2 * kinetic, m * v / 2.0, 1.0 * m * v});
    return problem;
  }
  int h = pick(random, {2, 3, 5, 10});
  RawProblem problem{phrase(random, "energyPotential", {{"m", str(m)}, {"h", str(h)}}),
                     str(10 * m * h) + " J"};
  // g left out, or a ½ carried over from the kinetic energy.
  problem.slips = valueSlips(10 * m * h, "J", {1.0 * m * h, 5.0 * m * h});
  return problem;
}

RawProblem g11Emf(Random& random) {
  const FluxChange& row = pick(random, EMF11());
  // Faraday's law: E = n·ΔΦ/Δt.
  double emf = row.turns * row.flux / row.seconds;
  RawProblem problem{phrase(random, "emf",
                            {{"n", str(row.turns)},
                             {"dt", roundedDecimal(row.seconds, 3, Halves::upPastNoise)},
                             {"dphi", roundedDecimal(row.flux, 3, Halves::upPastNoise)}}),
                     roundedDecimal(emf, 3, Halves::upPastNoise) + " V"};
  // The turns left out, Δt multiplied instead of divided, or Δt left out.
  problem.slips = valueSlips(
      emf, "V", {row.flux / row.seconds, row.turns * row.flux * row.seconds, row.turns * row.flux});
  return problem;
}

RawProblem g11Conservation(Random& random) {
  int m = pick(random, {1, 2, 4, 5});
  int h = pick(random, {2, 3, 5, 10});
  RawProblem problem{phrase(random, "conservation", {{"m", str(m)}, {"h", str(h)}}),
                     str(10 * m * h) + " J"};
  // g left out, or a ½ taken over from ½mv².
  problem.slips = valueSlips(10 * m * h, "J", {1.0 * m * h, 5.0 * m * h});
  return problem;
}

RawProblem g12Momentum(Random& random) {
  // Draws again until the common velocity is whole; half the draws qualify.
  while (true) {
    int m1 = pick(random, {1, 2, 3});
    int m2 = pick(random, {1, 2, 3});
    int v1 = pick(random, {2, 4, 6, 8});
    if (m1 * v1 % (m1 + m2) != 0) continue;
    RawProblem problem{
        phrase(random, "momentum", {{"m1", str(m1)}, {"v1", str(v1)}, {"m2", str(m2)}}),
        str(m1 * v1 / (m1 + m2)) + " m/s"};
    // The speed kept, only the struck body's mass counted, or the speed halved.
    problem.slips =
        valueSlips(m1 * v1 / (m1 + m2), "m/s", {1.0 * v1, 1.0 * m1 * v1 / m2, v1 / 2.0});
    return problem;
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
    // v/c for c/v, the speed's mantissa taken for the index, or c·v; written
    // as the answer is, a fraction where it is one.
    bool fractional = index.find('/') != std::string::npos;
    auto written = [fractional](long long numerator, long long denominator) {
      return fractional ? fracStr(numerator, denominator)
                        : roundedDecimal(static_cast<double>(numerator) / denominator, 3,
                                         Halves::upPastNoise);
    };
    long long speed = static_cast<long long>(row.speed * 1000 + 0.5);
    problem.slips = slipList(index, {written(row.indexDenominator, row.indexNumerator),
                                     written(speed, 1000), written(3 * speed, 1000)});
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
  // c·n for c/n, c itself, or n/c.
  double n = static_cast<double>(row.indexNumerator) / row.indexDenominator;
  problem.slips = valueSlips(speed * 1e8, "m/s", {3e8 * n, 3e8, n / 3 * 1e8},
                             [](double value) { return sciNormal(value, 0); });
  return problem;
}

RawProblem g12Recoil(Random& random) {
  const RecoilCase& row = pick(random, RECOIL12());
  // Momentum is conserved from rest: (M − Δm)·v = Δm·u.
  double speed = row.ejected * row.gasSpeed / (row.total - row.ejected);
  RawProblem problem{phrase(random, "recoil",
                            {{"M", roundedDecimal(row.total, 3, Halves::upPastNoise)},
                             {"dm", roundedDecimal(row.ejected, 3, Halves::upPastNoise)},
                             {"u", roundedDecimal(row.gasSpeed, 3, Halves::upPastNoise)}}),
                     roundedDecimal(speed, 3, Halves::upPastNoise) + " m/s"};
  // The gas not taken off the rocket's mass, the sign of the direction lost,
  // or the two masses swapped.
  problem.slips = valueSlips(speed, "m/s",
                             {row.ejected * row.gasSpeed / row.total, -speed,
                              (row.total - row.ejected) * row.gasSpeed / row.ejected},
                             plainValue, true);
  return problem;
}

RawProblem g12RadiusRatio(Random& random) {
  const BeamRatio& row = pick(random, RATIO12());
  // r = p/(qB) in the same field: r₁ : r₂ = p₁·q₂ : p₂·q₁.
  long long left = static_cast<long long>(row.p1) * row.q2;
  long long right = static_cast<long long>(row.p2) * row.q1;
  std::string ratio = ratioText(left, right);
  RawProblem problem{
      phrase(random, "radiusRatio",
             {{"p", str(row.p1) + " : " + str(row.p2)}, {"q", str(row.q1) + " : " + str(row.q2)}}),
      ratio};
  // The ratio turned over, the charges multiplied in rather than divided, the
  // charges (or momenta) left out, or r taken to grow with p².
  problem.slips = slipList(
      ratio, {ratioText(right, left), ratioText(row.p1 * row.q1, row.p2 * row.q2),
              ratioText(row.p1, row.p2), ratioText(row.q2, row.q1), ratioText(row.p2, row.p1),
              ratioText(row.p1 * row.p1 * row.q2, row.p2 * row.p2 * row.q1)});
  return problem;
}

}  // namespace quillo::physics
