// Row tables behind the classic generators, compiled from bank/classic/tables/.
// Rows hold only the drawn givens; every answer is computed from them in
// integers, so no row can disagree with its own answer.
#pragma once

#include <span>
#include <string>

namespace quillo::bank::classic {

// Mathematics.

struct WorkTogetherRow {
  int daysA;  // A alone
  int daysB;  // B alone; together A·B/(A+B) days, a whole number
};

struct RoundTripRow {
  int goSpeed;
  int backSpeed;  // the average speed 2ab/(a+b) is a whole number
};

struct CylinderRow {
  int radius;
  int height;
};

struct SolutionRow {
  int solute;  // grams
  int water;   // grams; solute is a whole percentage of the solution
};

struct DiscountRow {
  int price;
  int tenths;  // "打 8 折" keeps 8 tenths of the price
};

struct AttendanceRow {
  int pupils;
  int ratePercent;  // leaves a whole number of pupils absent
};

struct RatioRow {
  int a;
  int b;
};

struct MapScaleRow {
  int mapCentimetres;
  int realKilometres;
};

struct FractionAppTemplate {
  const char* thing;
  const char* unit;
  const char* verb;
  int denominator;  // the fraction is 1/denominator
  std::span<const int> totals;
};

struct FractionDivTemplate {
  int numerator;
  int denominator;
  std::span<const int> usedAmounts;
};

struct RightTriangleRow {
  int legA;
  int legB;
  int hypotenuse;
};

struct RootPairRow {
  int smaller;
  int larger;
};

struct DiceEventRow {
  const char* event;
  std::span<const int> faces;  // the faces of a die for which the event holds
};

struct SectorRow {
  int angle;
  int radius;
};

std::span<const WorkTogetherRow> WORK_TOGETHER_ROWS();
std::span<const RoundTripRow> ROUND_TRIP_ROWS();
struct CircleRadius {
  int radius;
};

std::span<const CircleRadius> CIRCLE_RADII();
std::span<const CylinderRow> CYLINDER_ROWS();
std::span<const SolutionRow> SALT_WATER_ROWS();
std::span<const DiscountRow> DISCOUNT_ROWS();
std::span<const AttendanceRow> ATTENDANCE_ROWS();
std::span<const RatioRow> RATIO_ROWS();
std::span<const MapScaleRow> MAP_SCALE_ROWS();
std::span<const FractionAppTemplate> FRACTION_APP_TEMPLATES();
std::span<const FractionDivTemplate> FRACTION_DIV_TEMPLATES();
std::span<const RightTriangleRow> RIGHT_TRIANGLE_ROWS();
std::span<const RootPairRow> ROOT_PAIR_ROWS();
std::span<const DiceEventRow> DICE_EVENT_ROWS();
std::span<const SectorRow> SECTOR_ROWS();

// Physics.

// A sample of a real solid metal whose density the numbers give.
struct DensityRow {
  const char* metal;  // "铝", "铁", "铜", "铅", "银"
  int grams;
  int cubicCentimetres;  // density in tenths of g/cm³ is whole
};

struct PressureRow {
  int newtons;
  int areaHundredths;  // square metres in hundredths
};

struct PowerRow {
  int joules;
  int seconds;
};

struct CircuitRow {
  int volts;
  int ampsTenths;  // current in tenths of an ampere
};

struct EnergyRow {
  int watts;
  int hours;  // kilowatt-hours = watts·hours/1000, in thousandths
};

std::span<const DensityRow> DENSITY_ROWS();
std::span<const PressureRow> PRESSURE_ROWS();
std::span<const PowerRow> POWER_ROWS();
std::span<const CircuitRow> OHM_ROWS();
std::span<const CircuitRow> ELEC_POWER_ROWS();
std::span<const EnergyRow> ENERGY_ROWS();

// Chemistry.

struct AtomicMassRow {
  const char* symbol;
  int massTenths;
};

// The elements named in the question's hint, in its order.
std::span<const AtomicMassRow> ATOMIC_MASSES();
// A formula written with plain digits, e.g. "Fe2O3".
struct MoleculeFormula {
  const char* formula;
};

std::span<const MoleculeFormula> MOLECULE_FORMULAS();
std::span<const SolutionRow> SALT_SOLUTION_ROWS();

// English.

struct ComparativeRow {
  const char* base;
  const char* comparative;
};

struct ComparePerson {
  const char* name;
  bool female;
};

struct ProgressiveRow {
  const char* subject;
  const char* be;
  const char* basePhrase;
  const char* ingPhrase;
};

struct ThirdPersonRow {
  const char* subject;
  const char* base;
  const char* third;
  const char* rest;
};

struct WordChoiceRow {
  const char* context;  // the time phrase or the things on the desk
  const char* answer;
};

// A stored question (or, for object clauses, the statement) with one correct
// answer and three wrong options of the same grammatical kind.
struct StoredChoiceRow {
  const char* text;
  const char* answer;
  std::span<const char* const> wrong;  // three
};

// A lead-in of an object-clause sentence with its end mark: a question ends
// in "?", a statement ("I want to know …") in ".".
struct ObjectClauseLead {
  const char* lead;
  const char* endMark;
};

std::span<const ComparativeRow> COMPARATIVE_ROWS();
std::span<const ComparePerson> COMPARE_SUBJECTS();
// What a girl (female) or a boy is compared with; the pronoun agrees with the subject.
struct CompareObject {
  bool female;
  const char* object;
};

std::span<const CompareObject> COMPARE_OBJECTS_ROWS();
// The objects of one sex, in table order.
std::span<const std::string> COMPARE_OBJECTS(bool female);
std::span<const ProgressiveRow> PROGRESSIVE_ROWS();
std::span<const ThirdPersonRow> THIRD_PERSON_ROWS();
std::span<const WordChoiceRow> THERE_BE_ROWS();
std::span<const StoredChoiceRow> WH_WORD_ROWS();
std::span<const WordChoiceRow> TIME_PREPOSITION_ROWS();
std::span<const WordChoiceRow> SINCE_FOR_ROWS();
std::span<const StoredChoiceRow> PASSIVE_ROWS();
std::span<const ObjectClauseLead> OBJECT_CLAUSE_LEADS();
std::span<const StoredChoiceRow> OBJECT_CLAUSE_ROWS();
std::span<const StoredChoiceRow> MODAL_ROWS();

}  // namespace quillo::bank::classic
