/*
 * Builds the grade 9 chemistry problems, each from a randomly picked table row or pair of metals,
 * or from a stored fact. Calculated answers mostly go through exactDecimal, while the wrong
 * answers, the slips, are worked out in floating point from typical mistakes and passed to the
 * shared slip helpers. The equation problems share productMass for the answer and productMassSlips
 * for the mistakes, and both rest on coefficientOf and relativeMassTenths. Table rows are used
 * without checks, so their formulas and equations must be readable and their symbols must exist in
 * the element table.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "generators/chemistry/chemistry_generators.h"
#include "generators/chemistry/chemistry_tables.h"
#include "generators/chemistry/formula.h"
#include "generators/shared/fact_problem.h"
#include "generators/shared/numeric.h"
#include "generators/shared/slips.h"

namespace quillo::chemistry {

namespace {

// An unknown symbol yields the first element rather than an error, so a misspelt symbol in a table
// shows up as a wrong name or mass.
const Element& elementOf(std::string_view symbol) {
  for (const auto& element : ELEMENTS()) {
    if (symbol == element.symbol) return element;
  }
  return ELEMENTS().front();
}

// The mass of `target` formed from `mass` g of `given`, by the coefficients
// of the equation and the computed relative masses.
std::string productMass(const Equation& equation, double mass, std::string_view given,
                        std::string_view target) {
  // Both shares are in tenths, so the unit cancels in the ratio. For 18 g H₂O in "2H₂O →(通电) 2H₂↑
  // + O₂↑" the shares are 360 and 40 for H₂, giving 18000 × 40 ÷ 360000 = 2. The given substance
  // must occur in the equation, otherwise the divisor is 0 and the text comes back empty.
  long long givenShare = coefficientOf(equation, given) * *relativeMassTenths(given);
  long long targetShare = coefficientOf(equation, target) * *relativeMassTenths(target);
  return exactDecimal(thousandths(mass) * targetShare, givenShare * 1000);
}

// The slips of a product mass: the coefficients left out, another product's
// mass taken for the one asked, the given mass carried over unchanged, or a
// gas element counted by its atom (O for O₂).
std::vector<std::string> productMassSlips(const Equation& equation, double mass,
                                          std::string_view given, std::string_view target) {
  auto share = [&equation](std::string_view formula) {
    return coefficientOf(equation, formula) * static_cast<double>(*relativeMassTenths(formula));
  };
  double answer = mass * share(target) / share(given);
  // Relative masses alone, with both coefficients dropped.
  std::vector<double> candidates = {mass * static_cast<double>(*relativeMassTenths(target)) /
                                    static_cast<double>(*relativeMassTenths(given))};
  for (const auto& product : equation.products) {
    std::string formula = product.formula;
    for (std::string_view mark : {"↑", "↓"}) {
      auto at = formula.find(mark);
      // Product terms still carry their gas or precipitate mark, while target is written without
      // one. The mark has to go before the comparison and before share, which looks the formula up
      // unmarked.
      if (at != std::string::npos) formula.erase(at);
    }
    // With 18 g H₂O and H₂ asked, the O₂ product gives 18 × 320 ÷ 360 = 16.
    if (formula != target) candidates.push_back(mass * share(formula) / share(given));
  }
  candidates.push_back(mass);
  auto atoms = readFormula(target)->atoms;
  // Applies only to a target made of two atoms of one element, such as H₂ or O₂; counting one atom
  // halves the mass.
  if (atoms.size() == 1 && atoms.begin()->second == 2) candidates.push_back(answer / 2);
  return valueSlips(answer, "g", candidates);
}

// A valence as the tables write it: "+2", "-1", "0".
std::string valenceText(long long value) {
  // str supplies the minus sign itself, and zero stays unsigned.
  return value > 0 ? "+" + str(value) : str(value);
}

std::string replaced(std::string text, std::string_view mark, const std::string& value) {
  // Replaces the first occurrence only; a text without the mark comes back unchanged.
  auto at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), value);
  return text;
}

}  // namespace

RawProblem g9Element(Random& random) {
  // Collected once on the first call; the pointers refer to the table's own rows, which must
  // therefore stay in place.
  static const auto drill = [] {
    std::vector<const Element*> elements;
    for (const auto& element : ELEMENTS()) {
      if (element.drill) elements.push_back(&element);
    }
    return elements;
  }();
  const Element* element = pick(random, drill);
  std::vector<std::string> symbols(element->confused.begin(), element->confused.end());
  // Half the problems ask for the symbol and the others for the name. Both set the same fact, the
  // symbol.
  if (coin(random)) {
    RawProblem problem{std::string(element->name) + "的元素符号是（  ）", element->symbol};
    problem.slips = slipList(element->symbol, symbols);
    problem.fact = element->symbol;
    return problem;
  }
  // The names of the symbols mistaken for this one.
  std::vector<std::string> names;
  for (const auto& symbol : symbols) names.emplace_back(elementOf(symbol).name);
  RawProblem problem{std::string("元素符号 ") + element->symbol + " 表示的元素是（  ）",
                     element->name};
  problem.answerKind = "term";
  problem.slips = slipList(element->name, names);
  problem.fact = element->symbol;
  return problem;
}

RawProblem g9Valence(Random& random) {
  const Valence& row = pick(random, VALENCES());
  std::string compound = row.compound;
  // stoll accepts the leading plus of "+2". The row's own text is used as the answer, so it must
  // be written the way valenceText writes it.
  long long valence = std::stoll(row.valence);
  // The sign turned, another valence the element shows elsewhere, its number
  // of atoms taken for the valence, or one off in either sign.
  std::vector<std::string> candidates = {valenceText(-valence)};
  for (const auto& other : VALENCES()) {
    // This also picks up the row itself, so the right valence can be among the candidates handed
    // to slipList.
    if (std::string_view(other.symbol) == row.symbol) candidates.emplace_back(other.valence);
  }
  if (!compound.empty()) {
    // The symbol must occur in its compound, since at throws otherwise.
    int atoms = readFormula(compound)->atoms.at(row.symbol);
    // The atom count takes the sign of the true valence: O in Fe₂O₃ has 3 atoms and valence -2, so
    // the slip is "-3".
    if (atoms > 1) candidates.push_back(valenceText(valence < 0 ? -atoms : atoms));
  }
  // The step leads away from zero: -2 gives "-3" and, with the sign turned, "+3". A valence of 0
  // gives "+1" and "-1".
  long long step = valence < 0 ? -1 : 1;
  candidates.push_back(valenceText(valence + step));
  candidates.push_back(valenceText(-valence - step));
  std::string answer = valenceText(valence);
  if (compound.empty()) {
    RawProblem problem{std::string(row.name) + "（" + row.symbol + "）的化合价是（  ）",
                       row.valence};
    problem.slips = slipList(answer, candidates);
    return problem;
  }
  // A formula with a single element is a simple substance, and the question says so with "单质".
  bool elementary = readFormula(compound)->atoms.size() == 1;
  RawProblem problem{
      (elementary ? "单质 " : "") + compound + " 中" + row.name + "元素的化合价是（  ）",
      row.valence};
  problem.slips = slipList(answer, candidates);
  return problem;
}

RawProblem g9Formula(Random& random) {
  const Substance& row = pick(random, FORMULAS());
  // Asks for the formula or for the name, each with its own slips from the row. The fact is the
  // name in both cases.
  if (coin(random)) {
    RawProblem problem{std::string(row.name) + "的化学式是（  ）", row.formula};
    problem.slips = slipList(row.formula, {row.formulaSlips.begin(), row.formulaSlips.end()});
    problem.fact = row.name;
    return problem;
  }
  RawProblem problem{std::string(row.formula) + " 的名称是（  ）", row.name};
  problem.answerKind = "term";
  problem.slips = slipList(row.name, {row.nameSlips.begin(), row.nameSlips.end()});
  problem.fact = row.name;
  return problem;
}

RawProblem g9RxnType(Random& random) {
  const ReactionType& row = pick(random, REACTION_TYPES());
  // The other basic types the table holds.
  std::vector<std::string> types;
  // One entry for each row, so types repeat and the right one is included.
  for (const auto& other : REACTION_TYPES()) types.emplace_back(other.type);
  RawProblem problem{std::string("反应 ") + row.equation + " 属于（  ）", row.type};
  problem.slips = slipList(row.type, types);
  return problem;
}

RawProblem g9Metal(Random& random) {
  static const Generator METAL_FACTS = factsOf(FACTS(), "metal");
  // A draw below 0.4 goes on to compare two metals; the others become a stored fact.
  if (random.next() >= 0.4) return METAL_FACTS(random);
  auto metals = METALS();
  auto first =
      static_cast<std::size_t>(randInt(random, 0, static_cast<long long>(metals.size()) - 1));
  auto second = first;
  // Draws again until the two differ, which needs at least two metals in the table.
  while (second == first) {
    second =
        static_cast<std::size_t>(randInt(random, 0, static_cast<long long>(metals.size()) - 1));
  }
  // Only the two metals named can answer: the weaker is the one slip.
  RawProblem problem{
      std::string(metals[first].name) + "和" + metals[second].name + "中，金属活动性较强的是（  ）",
      metals[std::min(first, second)].name};
  problem.slips = {metals[std::max(first, second)].name};
  return problem;
}

RawProblem g9Solution(Random& random) {
  const Solution& row = pick(random, SOLUTIONS());
  int total = row.solute + row.water;
  // The percentage is of the whole solution: 10 g in 40 g water is 10 ÷ 50, or 20%. It must end
  // within six decimals, or the text is empty.
  std::string percent = exactDecimal(100LL * row.solute, total);
  if (coin(random)) {
    RawProblem problem{str(row.solute) + " g 某物质完全溶于 " + str(row.water) +
                           " g 水中，所得溶液中溶质的质量分数",
                       percent + "%"};
    problem.answerKind = "percent";
    // The water taken for the solution, the ×100% forgotten, or the water's share.
    auto written = [](double value) { return roundedDecimal(value, 2, Halves::upPastNoise) + "%"; };
    // For 10 g in 40 g the slips are 25%, 0.2% and 80%. The unit is left empty because written
    // adds the percent sign.
    problem.slips = valueSlips(
        100.0 * row.solute / total, "",
        {100.0 * row.solute / row.water, 1.0 * row.solute / total, 100.0 * row.water / total},
        written);
    return problem;
  }
  RawProblem problem{"要配制 " + str(total) + " g 质量分数为 " + percent + "% 的溶液，需溶质",
                     str(row.solute) + " g"};
  // The water it needs, the percentage taken for grams, or the solution divided by it.
  double share = 100.0 * row.solute / total;
  // For the same row the answer is 10 g and the slips are 40, 20 and 50 ÷ 20 = 2.5. The last one
  // needs a solute above 0.
  problem.slips = valueSlips(row.solute, "g", {1.0 * row.water, share, total / share});
  return problem;
}

RawProblem g9EquationCalc(Random& random) {
  const EquationCalc& row = pick(random, EQUATION_CALCS());
  auto equation = *readEquation(row.equation);
  // The mass is filled in first, then the equation, each at its first placeholder.
  std::string question =
      replaced(replaced(row.wording, "{m}", roundedDecimal(row.mass, 3)), "{eq}", row.equation);
  // The row must name both substances without gas or precipitate marks, as coefficientOf compares
  // them with unmarked terms.
  RawProblem problem{question, productMass(equation, row.mass, row.given, row.target) + " g"};
  problem.slips = productMassSlips(equation, row.mass, row.given, row.target);
  return problem;
}

RawProblem g9Dilution(Random& random) {
  const Dilution& row = pick(random, DILUTIONS());
  // The solute stays the same while water is added. Diluting 100 g from 20% to 5% makes 400 g of
  // solution, so the water is 100 × 15 ÷ 5 = 300 g.
  std::string water = exactDecimal(row.mass * (row.before - row.after), row.after);
  std::string mass = str(row.mass);
  // The diluted solution's mass taken for the water, the difference divided by
  // the first fraction, or the difference of fractions taken of the mass.
  double grams = 1.0 * row.mass * (row.before - row.after) / row.after;
  // In that example the slips are 400, 75 and 15 g. The factor 1.0 keeps the divisions in floating
  // point.
  std::vector<std::string> slips =
      valueSlips(grams, "g",
                 {1.0 * row.mass * row.before / row.after,
                  1.0 * row.mass * (row.before - row.after) / row.before,
                  row.mass * (row.before - row.after) / 100.0});
  RawProblem problem =
      coin(random)
          ? RawProblem{"把 " + mass + " g 质量分数为 " + str(row.before) + "% 的溶液稀释成 " +
                           str(row.after) + "%，需加水的质量",
                       water + " g"}
          : RawProblem{"将 " + mass + " g 溶质质量分数为 " + str(row.before) +
                           "% 的溶液加水稀释为 " + str(row.after) + "% 的溶液，需要加入水的质量",
                       water + " g"};
  problem.slips = slips;
  return problem;
}

RawProblem g9MetalAcid(Random& random) {
  const MetalAcid& row = pick(random, METAL_ACIDS());
  const Element& metal = elementOf(row.metal);
  auto equation = *readEquation(row.equation);
  RawProblem problem{roundedDecimal(row.mass, 3) + " g " + metal.name + "（" + metal.symbol +
                         "，相对原子质量 " + roundedDecimal(metal.mass, 3) + "）与足量" + row.acid +
                         "反应，生成氢气的质量",
                     productMass(equation, row.mass, row.metal, "H₂") + " g"};
  // H counted as 1 rather than H₂ as 2, besides the slips of any product mass.
  double hydrogen = row.mass * coefficientOf(equation, "H₂") * 2 /
                    (coefficientOf(equation, row.metal) * metal.mass);
  std::vector<std::string> candidates = {plainValue(hydrogen / 2) + " g"};
  // These slips arrive as finished texts with their unit, which is why the halved mass gets " g"
  // by hand before the lists are joined.
  for (const auto& slip : productMassSlips(equation, row.mass, row.metal, "H₂"))
    candidates.push_back(slip);
  problem.slips = slipList(problem.answer, candidates);
  return problem;
}

}  // namespace quillo::chemistry
