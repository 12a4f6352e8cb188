// The chemistry engine's content tables, compiled from generators/chemistry/tables/.
// Formulas carry Unicode subscript digits ("H₂SO₄"); equations are written
// "2H₂O →(通电) 2H₂↑ + O₂↑", as formula.h reads them.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::chemistry {

// An element with its school relative atomic mass; `drill` marks the elements
// of the symbol drill, `periodic` those asked about in the periodic table;
// `confused` names the symbols pupils write for it, each itself a row here.
struct Element {
  int number;
  const char* symbol;
  const char* name;
  double mass;
  bool drill;
  bool periodic;
  std::span<const char* const> confused;
};
std::span<const Element> ELEMENTS();

// A substance by its usual Chinese name, with the wrong formulas (subscripts
// or valences misapplied) and the wrong names (a substance of a like formula)
// pupils give for it.
struct Substance {
  const char* name;
  const char* formula;
  std::span<const char* const> formulaSlips;
  std::span<const char* const> nameSlips;
};
std::span<const Substance> FORMULAS();

// The valence of an element in a named compound, or of a radical when
// `compound` is empty; written with its sign ("+2", "-1", "0").
struct Valence {
  const char* compound;
  const char* name;
  const char* symbol;
  const char* valence;
};
std::span<const Valence> VALENCES();

// The metal activity series, most active first (hydrogen left out).
struct Metal {
  const char* name;
};
std::span<const Metal> METALS();

// A balanced equation and its basic reaction type.
struct ReactionType {
  const char* equation;
  const char* type;
};
std::span<const ReactionType> REACTION_TYPES();

// A mass calculation from an equation: `mass` g of `given` reacts; the answer
// is the mass of `target`. The wording marks the mass with {m}, the equation with {eq}.
struct EquationCalc {
  const char* wording;
  double mass;
  const char* given;
  const char* target;
  const char* equation;
};
std::span<const EquationCalc> EQUATION_CALCS();

// `mass` g of a metal with an excess of acid; the equation gives the hydrogen.
struct MetalAcid {
  const char* metal;
  double mass;
  const char* acid;
  const char* equation;
};
std::span<const MetalAcid> METAL_ACIDS();

// g of solute dissolved in g of water.
struct Solution {
  int solute;
  int water;
};
std::span<const Solution> SOLUTIONS();

// g of a solution of `before` % diluted with water to `after` %.
struct Dilution {
  int mass;
  int before;
  int after;
};
std::span<const Dilution> DILUTIONS();

// A substance with the masses (g) asked about; its molar mass is computed.
struct MolarMass {
  const char* formula;
  std::span<const char* const> masses;
};
std::span<const MolarMass> MOLAR_MASSES();

// mol of solute made up to mL of solution.
struct Concentration {
  double amount;
  int volume;
};
std::span<const Concentration> CONCENTRATIONS();

// A solute and the highest concentration (mol/L) asked of it, kept below its
// solubility at room temperature.
struct Solute {
  const char* solute;
  double limit;
};
std::span<const Solute> SOLUTES();

// A concentration falling from `before` to `after` mol/L within `time` s.
struct Rate {
  int time;
  double before;
  double after;
};
std::span<const Rate> RATES();

struct PhValue {
  const char* solution;
  int ph;
};
std::span<const PhValue> PH_VALUES();

// mol of N₂ in a container of L, of which `fraction` reacts within `time` s.
struct EquilibriumCalc {
  int amount;
  int volume;
  double fraction;
  int time;
};
std::span<const EquilibriumCalc> EQUILIBRIUM_CALCS();

// A fuel whose oxygen demand is computed from its formula.
struct Combustion {
  const char* formula;
  const char* name;
};
std::span<const Combustion> COMBUSTION();

// g of an iron oxide reduced to iron by CO.
struct IronOxide {
  const char* oxide;
  double mass;
};
std::span<const IronOxide> IRON_OXIDES();

// Fixed items; a row's topic names the type that asks it, its accepted
// answers are the halves of a bracketed answer ("羟基" or "—OH" for
// "羟基（—OH）"), or only the narrower inner one when it repeats the outer
// ("极性共价键" for "共价键（极性共价键）", since the bare "共价键" misses what
// was asked).
std::span<const FactRow> FACTS();

// The editions besides "pep" and the grades they teach otherwise.
std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::chemistry
