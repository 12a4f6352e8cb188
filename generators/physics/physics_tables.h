// The physics engine's content tables, compiled from generators/physics/tables/.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::physics {

// A question template of one kind; "{name}" marks each inserted value.
struct Wording {
  const char* kind;
  const char* text;
};

// A unit conversion: values of `from` become `to` by multiplying ("mul") or
// dividing ("div") by `factor`.
struct UnitConversion {
  const char* from;
  const char* to;
  const char* op;
  double factor;
  std::span<const char* const> values;
};

// Who or what moves, and the speeds (m/s) at which it plausibly does; "{who}"
// stands for a pupil's name.
struct SpeedMover {
  const char* mover;
  int minSpeed;
  int maxSpeed;
};

// An object and a density (g/cm³) it really has.
struct DensitySample {
  const char* object;
  double density;
};

// A weight (N) resting on a contact area (m²), and objects of that weight and size.
struct PressureLoad {
  double force;
  double area;
  std::span<const char* const> objects;
};

// An object in an Ohm's-law problem and the power range (W) it plausibly takes.
struct OhmObject {
  const char* object;
  double minPower;
  double maxPower;
};

// A body that floats or is suspended at rest in a liquid, with weights (N) it may have.
struct FloatingBody {
  const char* object;
  const char* state;
  const char* liquid;
  std::span<const char* const> weights;
};

// A series circuit of a supply voltage (V), the current (A) and the fixed resistor (Ω).
struct SeriesRheostat {
  double voltage;
  double current;
  double r1;
};

// Two perpendicular forces (N) whose resultant is a whole number.
struct RightForces {
  int f1;
  int f2;
};

// A braking car: initial speed (m/s) and deceleration (m/s²).
struct BrakeCase {
  double speed;
  double deceleration;
};

// Speeds (km/h) over the two halves of a journey.
struct HalfwaySpeeds {
  double v1;
  double v2;
};

// Two resistors (Ω).
struct ResistorPair {
  double r1;
  double r2;
};

// A coil of `turns` whose flux grows by `flux` (Wb) within `seconds` (s).
struct FluxChange {
  int turns;
  double flux;
  double seconds;
};

// A medium, the speed of light in it (×10⁸ m/s) and its refractive index as a fraction.
struct Medium {
  const char* medium;
  double speed;
  int indexNumerator;
  int indexDenominator;
};

// A rocket at rest of total mass (kg) that ejects gas (kg) at a ground speed (m/s).
struct RecoilCase {
  double total;
  double ejected;
  double gasSpeed;
};

// Two particles' momentum ratio p1 : p2 and charge ratio q1 : q2.
struct BeamRatio {
  int p1;
  int p2;
  int q1;
  int q2;
};

std::span<const Wording> WORDINGS();

std::span<const FactRow> SOUND_LIGHT8();
std::span<const FactRow> PHASE8();
std::span<const FactRow> ELEC9();
std::span<const FactRow> THERMAL9();
std::span<const FactRow> ASTRO11();
std::span<const FactRow> ATOMIC12();
std::span<const FactRow> OPTICS12();

std::span<const UnitConversion> UNITS8();
std::span<const SpeedMover> SPEED_MOVERS8();
std::span<const DensitySample> DENSITY8();
std::span<const PressureLoad> PRESSURE8();
std::span<const OhmObject> OHM_OBJECTS9();
std::span<const FloatingBody> FLOAT9();
std::span<const SeriesRheostat> ELEC_RANGE9();
std::span<const RightForces> PYTH10();
std::span<const BrakeCase> BRAKE10();
std::span<const HalfwaySpeeds> AVG10();
std::span<const ResistorPair> PARALLEL11();
std::span<const FluxChange> EMF11();
std::span<const Medium> REFRACT12();
std::span<const RecoilCase> RECOIL12();
std::span<const BeamRatio> RATIO12();

// The editions besides "pep" and the grades they teach otherwise.
std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::physics
