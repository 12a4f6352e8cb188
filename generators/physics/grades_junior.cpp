// Grades 8 and 9: mechanics, sound and light, heat and electricity of the
// lower-secondary course. Parameters are friendly (g = 10 N/kg) so that every
// answer is a short exact decimal.
#include <string>
#include <vector>

#include "generators/physics/physics_format.h"
#include "generators/physics/physics_generators.h"
#include "generators/physics/physics_tables.h"
#include "generators/shared/numeric.h"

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
  double converted = std::string_view(row.op) == "mul" ? v * row.factor : v / row.factor;
  return {
      phrase(
          random, "unitConv",
          {{"v", roundedDecimal(v, 3, Halves::upPastNoise)}, {"from", row.from}, {"to", row.to}}),
      roundedDecimal(converted, 3, Halves::upPastNoise) + " " + row.to};
}

RawProblem g8Speed(Random& random) {
  int v = pick(random, {2, 4, 5, 8, 10, 12, 15, 20, 25, 30});
  int t = pick(random, {2, 3, 4, 5, 6, 10});
  int s = v * t;
  std::string who = pick(random, {"小明", "小华", "小红", "小李"});
  auto which = randInt(random, 0, 2);
  std::string mover = pick(random, moversAt(v, who));
  if (which == 0) {
    return {phrase(random, "speedDistance", {{"mover", mover}, {"v", str(v)}, {"t", str(t)}}),
            str(s) + " m"};
  }
  if (which == 1) {
    return {phrase(random, "speedSpeed", {{"mover", mover}, {"t", str(t)}, {"s", str(s)}}),
            str(v) + " m/s"};
  }
  return {phrase(random, "speedTime", {{"mover", mover}, {"v", str(v)}, {"s", str(s)}}),
          str(t) + " s"};
}

RawProblem g8Density(Random& random) {
  const DensitySample& sample = pick(random, DENSITY8());
  int volume = pick(random, {2, 4, 5, 10, 20, 25, 40, 50});
  std::string mass = roundedDecimal(sample.density * volume, 3, Halves::upPastNoise);
  if (coin(random)) {
    return {phrase(random, "densityRho", {{"m", mass}, {"V", str(volume)}, {"obj", sample.object}}),
            roundedDecimal(sample.density, 3, Halves::upPastNoise) + " g/cm³"};
  }
  return {phrase(random, "densityMass",
                 {{"rho", roundedDecimal(sample.density, 3, Halves::upPastNoise)},
                  {"V", str(volume)},
                  {"obj", sample.object}}),
          mass + " g"};
}

RawProblem g8Pressure(Random& random) {
  const PressureLoad& load = pick(random, PRESSURE8());
  std::string object = pick(random, load.objects);
  return {phrase(random, "pressure",
                 {{"F", roundedDecimal(load.force, 3, Halves::upPastNoise)},
                  {"obj", object},
                  {"S", roundedDecimal(load.area, 3, Halves::upPastNoise)}}),
          roundedDecimal(load.force / load.area, 3, Halves::upPastNoise) + " Pa"};
}

RawProblem g8LiquidPressure(Random& random) {
  double depth = pick(random, {0.1, 0.2, 0.5, 1.0, 2.0});
  // p = ρgh with ρ = 1.0×10³ kg/m³ and g = 10 N/kg.
  return {phrase(random, "liquidPressure", {{"h", roundedDecimal(depth, 3, Halves::upPastNoise)}}),
          roundedDecimal(depth * 10000, 3, Halves::upPastNoise) + " Pa"};
}

RawProblem g8DensityApp(Random& random) {
  int volume = pick(random, {50, 100, 150, 200, 250});
  int empty = pick(random, {10, 20, 30, 40});
  return {phrase(random, "densityApp", {{"empty", str(empty)}, {"full", str(empty + volume)}}),
          str(volume) + " cm³"};
}

RawProblem g9Ohm(Random& random) {
  double current = pick(random, {0.2, 0.5, 1.0, 2.0, 3.0, 4.0});
  int resistance = pick(random, {2, 4, 5, 10, 20, 25, 50});
  std::string voltage = roundedDecimal(current * resistance, 3, Halves::upPastNoise);
  std::string object = pick(random, ohmObjectsAt(current * current * resistance));
  auto which = randInt(random, 0, 2);
  if (which == 0) {
    return {phrase(random, "ohmVoltage",
                   {{"R", str(resistance)},
                    {"obj", object},
                    {"I", roundedDecimal(current, 3, Halves::upPastNoise)}}),
            voltage + " V"};
  }
  if (which == 1) {
    return {phrase(random, "ohmCurrent", {{"obj", object}, {"U", voltage}, {"R", str(resistance)}}),
            roundedDecimal(current, 3, Halves::upPastNoise) + " A"};
  }
  return {phrase(random, "ohmResistance",
                 {{"obj", object},
                  {"U", voltage},
                  {"I", roundedDecimal(current, 3, Halves::upPastNoise)}}),
          str(resistance) + " Ω"};
}

RawProblem g9Power(Random& random) {
  if (coin(random)) {
    int voltage = pick(random, {3, 6, 12, 24, 220});
    double current = pick(random, {0.5, 1.0, 2.0, 5.0});
    std::string power = roundedDecimal(voltage * current, 3, Halves::upPastNoise);
    if (coin(random)) {
      return {phrase(random, "powerWatts",
                     {{"U", str(voltage)}, {"I", roundedDecimal(current, 3, Halves::upPastNoise)}}),
              power + " W"};
    }
    return {phrase(random, "powerCurrent", {{"P", power}, {"U", str(voltage)}}),
            roundedDecimal(current, 3, Halves::upPastNoise) + " A"};
  }
  int power = pick(random, {25, 40, 60, 100, 500, 1000});
  int hours = pick(random, {2, 5, 10, 20});
  return {phrase(random, "powerEnergy", {{"P", str(power)}, {"t", str(hours)}}),
          roundedDecimal(power * hours / 1000.0, 3, Halves::upPastNoise) + " kW·h"};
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
  return {phrase(random, "thermal",
                 {{"m", roundedDecimal(mass, 3, Halves::upPastNoise)},
                  {"t1", str(start)},
                  {"t2", str(start + rise)}}),
          sci(decStr(joules * 1000 / power, 1000), exponent) + " J"};
}

RawProblem g9Buoyancy(Random& random) {
  double volume = pick(random, {0.0005, 0.001, 0.002, 0.003, 0.005});
  // F = ρ水·g·V with ρ水 = 1.0×10³ kg/m³ and g = 10 N/kg.
  double buoyancy = volume * 10000;
  if (random.next() < 0.6) {
    return {phrase(random, "buoyancyVolume", {{"V", roundedDecimal(volume, 6)}}),
            roundedDecimal(buoyancy, 3, Halves::upPastNoise) + " N"};
  }
  int extra = pick(random, {1, 2, 4, 5, 10});
  double weight = buoyancy + extra;
  return {phrase(random, "buoyancyWeighing",
                 {{"G", roundedDecimal(weight, 3, Halves::upPastNoise)},
                  {"reading", roundedDecimal(weight - buoyancy, 3, Halves::upPastNoise)}}),
          roundedDecimal(buoyancy, 3, Halves::upPastNoise) + " N"};
}

RawProblem g9ElectricWork(Random& random) {
  int voltage = pick(random, {3, 6, 12});
  double current = pick(random, {0.5, 1.0, 2.0});
  int seconds = pick(random, {10, 60, 300});
  std::string energy = roundedDecimal(voltage * current * seconds, 3, Halves::upPastNoise);
  if (coin(random)) {
    return {phrase(random, "electricWorkEnergy",
                   {{"U", str(voltage)},
                    {"I", roundedDecimal(current, 3, Halves::upPastNoise)},
                    {"t", str(seconds)}}),
            energy + " J"};
  }
  return {phrase(random, "electricWorkCurrent",
                 {{"W", energy}, {"U", str(voltage)}, {"t", str(seconds)}}),
          roundedDecimal(current, 3, Halves::upPastNoise) + " A"};
}

RawProblem g9BuoyancyFloat(Random& random) {
  const FloatingBody& body = pick(random, FLOAT9());
  std::string weight = roundedDecimal(number(pick(random, body.weights)), 3, Halves::upPastNoise);
  // A floating or suspended body at rest: the buoyant force balances the weight.
  return {
      phrase(random, "buoyancyFloat",
             {{"G", weight}, {"obj", body.object}, {"state", body.state}, {"liquid", body.liquid}}),
      weight + " N"};
}

RawProblem g9HeatMix(Random& random) {
  int cold = pick(random, {10, 20, 30});
  int hot = cold + pick(random, {20, 40, 60});
  return {phrase(random, "heatMix", {{"t1", str(cold)}, {"t2", str(hot)}}),
          str((cold + hot) / 2) + " ℃"};
}

RawProblem g9ElecRange(Random& random) {
  const SeriesRheostat& row = pick(random, ELEC_RANGE9());
  double rheostat = row.voltage / row.current - row.r1;
  return {phrase(random, "elecRange",
                 {{"U", roundedDecimal(row.voltage, 3, Halves::upPastNoise)},
                  {"R1", roundedDecimal(row.r1, 3, Halves::upPastNoise)},
                  {"I", roundedDecimal(row.current, 3, Halves::upPastNoise)}}),
          roundedDecimal(rheostat, 3, Halves::upPastNoise) + " Ω"};
}

}  // namespace quillo::physics
