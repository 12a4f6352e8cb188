// Grades 8 and 9: mechanics, sound and light, heat and electricity of the
// lower-secondary course. Parameters are friendly (g = 10 N/kg) so that every
// answer is a short exact decimal.
#include <string>
#include <vector>

#include "generators/physics/physics_format.h"
#include "generators/physics/physics_generators.h"
#include "generators/physics/physics_tables.h"
#include "generators/shared/numeric.h"
#include "generators/shared/slips.h"

namespace quillo::physics {

namespace {

// The movers that plausibly go at v m/s, with the pupil's name put in.
std::vector<std::string> moversAt(int v, const std::string& who) {
  std::vector<std::string> movers;
  for (const auto& row : SPEED_MOVERS8()) {
    if (row.minSpeed <= v && v <= row.maxSpeed) movers.push_back(fill(row.mover, {{"who", who}}));
  }
  return movers;
}

// The objects whose plausible power range holds the given power.
std::vector<std::string> ohmObjectsAt(double watts) {
  std::vector<std::string> objects;
  for (const auto& row : OHM_OBJECTS9()) {
    if (row.minPower <= watts && watts <= row.maxPower) objects.emplace_back(row.object);
  }
  return objects;
}

}  // namespace

RawProblem g8UnitConv(Random& random) {
  const UnitConversion& row = pick(random, UNITS8());
  double v = number(pick(random, row.values));
  bool multiplies = std::string_view(row.op) == "mul";
  double converted = multiplies ? v * row.factor : v / row.factor;
  RawProblem problem{
      phrase(
          random, "unitConv",
          {{"v", roundedDecimal(v, 3, Halves::upPastNoise)}, {"from", row.from}, {"to", row.to}}),
      roundedDecimal(converted, 3, Halves::upPastNoise) + " " + row.to};
  // The step taken the wrong way, the value left unconverted, or a power of ten astray.
  double wrongWay = multiplies ? v / row.factor : v * row.factor;
  problem.slips = valueSlips(converted, row.to, {wrongWay, v, converted * 10}, [](double value) {
    return roundedDecimal(value, 6, Halves::upPastNoise);
  });
  return problem;
}

RawProblem g8Speed(Random& random) {
  int v = pick(random, {2, 4, 5, 8, 10, 12, 15, 20, 25, 30});
  int t = pick(random, {2, 3, 4, 5, 6, 10});
  int s = v * t;
  std::string who = pick(random, {"小明", "小华", "小红", "小李"});
  auto which = randInt(random, 0, 2);
  std::string mover = pick(random, moversAt(v, who));
  // Each asked quantity has its slips from v = s/t turned round wrongly.
  if (which == 0) {
    RawProblem problem{
        phrase(random, "speedDistance", {{"mover", mover}, {"v", str(v)}, {"t", str(t)}}),
        str(s) + " m"};
    problem.slips = valueSlips(s, "m", {1.0 * v / t, 1.0 * t / v});
    return problem;
  }
  if (which == 1) {
    RawProblem problem{
        phrase(random, "speedSpeed", {{"mover", mover}, {"t", str(t)}, {"s", str(s)}}),
        str(v) + " m/s"};
    problem.slips = valueSlips(v, "m/s", {1.0 * s * t, 1.0 * t / s});
    return problem;
  }
  RawProblem problem{phrase(random, "speedTime", {{"mover", mover}, {"v", str(v)}, {"s", str(s)}}),
                     str(t) + " s"};
  problem.slips = valueSlips(t, "s", {1.0 * s * v, 1.0 * v / s});
  return problem;
}

RawProblem g8Density(Random& random) {
  const DensitySample& sample = pick(random, DENSITY8());
  int volume = pick(random, {2, 4, 5, 10, 20, 25, 40, 50});
  std::string mass = roundedDecimal(sample.density * volume, 3, Halves::upPastNoise);
  double grams = sample.density * volume;
  if (coin(random)) {
    RawProblem problem{
        phrase(random, "densityRho", {{"m", mass}, {"V", str(volume)}, {"obj", sample.object}}),
        roundedDecimal(sample.density, 3, Halves::upPastNoise) + " g/cm³"};
    // ρ = m/V inverted or multiplied, or the value of kg/m³ kept in g/cm³.
    problem.slips = valueSlips(sample.density, "g/cm³",
                               {volume / grams, grams * volume, sample.density * 1000});
    return problem;
  }
  RawProblem problem{phrase(random, "densityMass",
                            {{"rho", roundedDecimal(sample.density, 3, Halves::upPastNoise)},
                             {"V", str(volume)},
                             {"obj", sample.object}}),
                     mass + " g"};
  problem.slips =
      valueSlips(grams, "g", {volume / sample.density, sample.density / volume, grams / 1000});
  return problem;
}

RawProblem g8Pressure(Random& random) {
  const PressureLoad& load = pick(random, PRESSURE8());
  std::string object = pick(random, load.objects);
  double pressure = load.force / load.area;
  RawProblem problem{phrase(random, "pressure",
                            {{"F", roundedDecimal(load.force, 3, Halves::upPastNoise)},
                             {"obj", object},
                             {"S", roundedDecimal(load.area, 3, Halves::upPastNoise)}}),
                     roundedDecimal(pressure, 3, Halves::upPastNoise) + " Pa"};
  // p = F/S multiplied out, or the area taken a hundred times too large.
  problem.slips = valueSlips(pressure, "Pa", {load.force * load.area, pressure / 100});
  return problem;
}

RawProblem g8LiquidPressure(Random& random) {
  double depth = pick(random, {0.1, 0.2, 0.5, 1.0, 2.0});
  // p = ρgh with ρ = 1.0×10³ kg/m³ and g = 10 N/kg.
  double pressure = depth * 10000;
  RawProblem problem{
      phrase(random, "liquidPressure", {{"h", roundedDecimal(depth, 3, Halves::upPastNoise)}}),
      roundedDecimal(pressure, 3, Halves::upPastNoise) + " Pa"};
  // g left out, ρ taken as 1 (its g/cm³ value), or a power of ten astray.
  problem.slips = valueSlips(pressure, "Pa", {depth * 1000, depth * 10, pressure * 10});
  return problem;
}

RawProblem g8DensityApp(Random& random) {
  int volume = pick(random, {50, 100, 150, 200, 250});
  int empty = pick(random, {10, 20, 30, 40});
  int full = empty + volume;
  RawProblem problem{phrase(random, "densityApp", {{"empty", str(empty)}, {"full", str(full)}}),
                     str(volume) + " cm³"};
  // The bottle's own mass not taken off, or added instead.
  problem.slips = valueSlips(volume, "cm³", {1.0 * full, 1.0 * full + empty});
  return problem;
}

RawProblem g9Ohm(Random& random) {
  double current = pick(random, {0.2, 0.5, 1.0, 2.0, 3.0, 4.0});
  int resistance = pick(random, {2, 4, 5, 10, 20, 25, 50});
  std::string voltage = roundedDecimal(current * resistance, 3, Halves::upPastNoise);
  std::string object = pick(random, ohmObjectsAt(current * current * resistance));
  double volts = current * resistance;
  auto which = randInt(random, 0, 2);
  // Each asked quantity has its slips from I = U/R turned round wrongly.
  if (which == 0) {
    RawProblem problem{phrase(random, "ohmVoltage",
                              {{"R", str(resistance)},
                               {"obj", object},
                               {"I", roundedDecimal(current, 3, Halves::upPastNoise)}}),
                       voltage + " V"};
    problem.slips = valueSlips(volts, "V", {current / resistance, resistance / current});
    return problem;
  }
  if (which == 1) {
    RawProblem problem{
        phrase(random, "ohmCurrent", {{"obj", object}, {"U", voltage}, {"R", str(resistance)}}),
        roundedDecimal(current, 3, Halves::upPastNoise) + " A"};
    problem.slips = valueSlips(current, "A", {volts * resistance, resistance / volts});
    return problem;
  }
  RawProblem problem{phrase(random, "ohmResistance",
                            {{"obj", object},
                             {"U", voltage},
                             {"I", roundedDecimal(current, 3, Halves::upPastNoise)}}),
                     str(resistance) + " Ω"};
  problem.slips = valueSlips(resistance, "Ω", {volts * current, current / volts});
  return problem;
}

RawProblem g9Power(Random& random) {
  if (coin(random)) {
    int voltage = pick(random, {3, 6, 12, 24, 220});
    double current = pick(random, {0.5, 1.0, 2.0, 5.0});
    double watts = voltage * current;
    std::string power = roundedDecimal(watts, 3, Halves::upPastNoise);
    // P = UI misremembered as U/I or I/U.
    if (coin(random)) {
      RawProblem problem{
          phrase(random, "powerWatts",
                 {{"U", str(voltage)}, {"I", roundedDecimal(current, 3, Halves::upPastNoise)}}),
          power + " W"};
      problem.slips = valueSlips(watts, "W", {voltage / current, current / voltage});
      return problem;
    }
    RawProblem problem{phrase(random, "powerCurrent", {{"P", power}, {"U", str(voltage)}}),
                       roundedDecimal(current, 3, Halves::upPastNoise) + " A"};
    problem.slips = valueSlips(current, "A", {watts * voltage, voltage / watts});
    return problem;
  }
  int power = pick(random, {25, 40, 60, 100, 500, 1000});
  int hours = pick(random, {2, 5, 10, 20});
  double energy = power * hours / 1000.0;
  RawProblem problem{phrase(random, "powerEnergy", {{"P", str(power)}, {"t", str(hours)}}),
                     roundedDecimal(energy, 3, Halves::upPastNoise) + " kW·h"};
  // W·h left unconverted, or the power divided by the time.
  problem.slips = valueSlips(energy, "kW·h", {1.0 * power * hours, power / 1000.0 / hours});
  return problem;
}

RawProblem g9Thermal(Random& random) {
  double mass = pick(random, {0.5, 1.0, 2.0, 4.0, 5.0});
  int start = pick(random, {10, 20, 30});
  int rise = pick(random, {10, 20, 30, 50});
  // Q = c·m·Δt with c = 4.2×10³ J/(kg·℃); 2m is whole, so Q is a whole number of joules.
  long long joules = static_cast<long long>(mass * 2 + 0.5) * 2100 * rise;
  long long exponent = static_cast<long long>(std::to_string(joules).size()) - 1;
  long long power = 1;
  for (long long i = 0; i < exponent; ++i) power *= 10;
  RawProblem problem{phrase(random, "thermal",
                            {{"m", roundedDecimal(mass, 3, Halves::upPastNoise)},
                             {"t1", str(start)},
                             {"t2", str(start + rise)}}),
                     sci(decStr(joules * 1000 / power, 1000), exponent) + " J"};
  // The final temperature taken for the rise, or the mass left out.
  problem.slips =
      valueSlips(static_cast<double>(joules), "J", {4200 * mass * (start + rise), 4200.0 * rise},
                 [](double value) { return sciNormal(value, 0); });
  return problem;
}

RawProblem g9Buoyancy(Random& random) {
  double volume = pick(random, {0.0005, 0.001, 0.002, 0.003, 0.005});
  // F = ρ水·g·V with ρ水 = 1.0×10³ kg/m³ and g = 10 N/kg.
  double buoyancy = volume * 10000;
  if (random.next() < 0.6) {
    RawProblem problem{phrase(random, "buoyancyVolume", {{"V", roundedDecimal(volume, 6)}}),
                       roundedDecimal(buoyancy, 3, Halves::upPastNoise) + " N"};
    // g left out, or ρ水 taken as 1 (its g/cm³ value).
    problem.slips = valueSlips(buoyancy, "N", {volume * 1000, volume * 10, buoyancy * 10});
    return problem;
  }
  int extra = pick(random, {1, 2, 4, 5, 10});
  double weight = buoyancy + extra;
  RawProblem problem{
      phrase(random, "buoyancyWeighing",
             {{"G", roundedDecimal(weight, 3, Halves::upPastNoise)},
              {"reading", roundedDecimal(weight - buoyancy, 3, Halves::upPastNoise)}}),
      roundedDecimal(buoyancy, 3, Halves::upPastNoise) + " N"};
  // The reading or the weight taken for the buoyant force, or the two added.
  problem.slips =
      valueSlips(buoyancy, "N", {weight - buoyancy, weight, weight + weight - buoyancy});
  return problem;
}

RawProblem g9ElectricWork(Random& random) {
  int voltage = pick(random, {3, 6, 12});
  double current = pick(random, {0.5, 1.0, 2.0});
  int seconds = pick(random, {10, 60, 300});
  double joules = voltage * current * seconds;
  std::string energy = roundedDecimal(joules, 3, Halves::upPastNoise);
  if (coin(random)) {
    RawProblem problem{phrase(random, "electricWorkEnergy",
                              {{"U", str(voltage)},
                               {"I", roundedDecimal(current, 3, Halves::upPastNoise)},
                               {"t", str(seconds)}}),
                       energy + " J"};
    // The time left out (the power), the time read in minutes, or U/I for UI.
    problem.slips =
        valueSlips(joules, "J", {voltage * current, joules / 60, voltage / current * seconds});
    return problem;
  }
  RawProblem problem{phrase(random, "electricWorkCurrent",
                            {{"W", energy}, {"U", str(voltage)}, {"t", str(seconds)}}),
                     roundedDecimal(current, 3, Halves::upPastNoise) + " A"};
  // The voltage or the time left out of I = W/(Ut).
  problem.slips = valueSlips(current, "A", {joules / voltage, joules / seconds});
  return problem;
}

RawProblem g9BuoyancyFloat(Random& random) {
  const FloatingBody& body = pick(random, FLOAT9());
  std::string weight = roundedDecimal(number(pick(random, body.weights)), 3, Halves::upPastNoise);
  // A floating or suspended body at rest: the buoyant force balances the weight.
  RawProblem problem{
      phrase(random, "buoyancyFloat",
             {{"G", weight}, {"obj", body.object}, {"state", body.state}, {"liquid", body.liquid}}),
      weight + " N"};
  // The weight multiplied or divided by g once more, as if it were a mass.
  double newtons = std::stod(weight);
  problem.slips = valueSlips(newtons, "N", {newtons * 10, newtons / 10});
  return problem;
}

RawProblem g9HeatMix(Random& random) {
  int cold = pick(random, {10, 20, 30});
  int hot = cold + pick(random, {20, 40, 60});
  RawProblem problem{phrase(random, "heatMix", {{"t1", str(cold)}, {"t2", str(hot)}}),
                     str((cold + hot) / 2) + " ℃"};
  // The temperatures added, subtracted, or half their difference taken.
  problem.slips =
      valueSlips((cold + hot) / 2.0, "℃", {1.0 * cold + hot, 1.0 * hot - cold, (hot - cold) / 2.0});
  return problem;
}

RawProblem g9ElecRange(Random& random) {
  const SeriesRheostat& row = pick(random, ELEC_RANGE9());
  double total = row.voltage / row.current;
  double rheostat = total - row.r1;
  RawProblem problem{phrase(random, "elecRange",
                            {{"U", roundedDecimal(row.voltage, 3, Halves::upPastNoise)},
                             {"R1", roundedDecimal(row.r1, 3, Halves::upPastNoise)},
                             {"I", roundedDecimal(row.current, 3, Halves::upPastNoise)}}),
                     roundedDecimal(rheostat, 3, Halves::upPastNoise) + " Ω"};
  // The whole circuit's resistance taken for the rheostat's, R₁ added, or U·I for U/I.
  problem.slips =
      valueSlips(rheostat, "Ω", {total, total + row.r1, row.voltage * row.current - row.r1});
  return problem;
}

}  // namespace quillo::physics
