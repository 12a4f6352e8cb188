#include <algorithm>
#include <vector>

#include "generators/chemistry/chemistry_generators.h"
#include "generators/chemistry/chemistry_tables.h"
#include "generators/chemistry/formula.h"
#include "generators/shared/fact_problem.h"
#include "generators/shared/numeric.h"

namespace quillo::chemistry {

namespace {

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
  long long givenShare = coefficientOf(equation, given) * *relativeMassTenths(given);
  long long targetShare = coefficientOf(equation, target) * *relativeMassTenths(target);
  return exactDecimal(thousandths(mass) * targetShare, givenShare * 1000);
}

std::string replaced(std::string text, std::string_view mark, const std::string& value) {
  auto at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), value);
  return text;
}

}  // namespace

RawProblem g9Element(Random& random) {
  static const auto drill = [] {
    std::vector<const Element*> elements;
    for (const auto& element : ELEMENTS()) {
      if (element.drill) elements.push_back(&element);
    }
    return elements;
  }();
  const Element* element = pick(random, drill);
  if (coin(random)) return {std::string("写出元素符号：“") + element->name + "”", element->symbol};
  RawProblem problem{std::string("写出元素名称：") + element->symbol, element->name};
  problem.answerKind = "term";
  return problem;
}

RawProblem g9Valence(Random& random) {
  const Valence& row = pick(random, VALENCES());
  std::string compound = row.compound;
  if (compound.empty()) {
    return {std::string("写出原子团的化合价：") + row.name + "（" + row.symbol + "）", row.valence};
  }
  bool elementary = readFormula(compound)->atoms.size() == 1;
  return {(elementary ? "单质 " : "") + compound + " 中" + row.name + "元素的化合价", row.valence};
}

RawProblem g9Formula(Random& random) {
  const Substance& row = pick(random, FORMULAS());
  if (coin(random)) return {std::string("写出化学式：") + row.name, row.formula};
  RawProblem problem{std::string("写出名称：") + row.formula, row.name};
  problem.answerKind = "term";
  return problem;
}

RawProblem g9RxnType(Random& random) {
  const ReactionType& row = pick(random, REACTION_TYPES());
  return {std::string("指出反应类型：") + row.equation, row.type};
}

RawProblem g9Metal(Random& random) {
  static const Generator METAL_FACTS = factsOf(FACTS(), "metal");
  if (random.next() >= 0.4) return METAL_FACTS(random);
  auto metals = METALS();
  auto first =
      static_cast<std::size_t>(randInt(random, 0, static_cast<long long>(metals.size()) - 1));
  auto second = first;
  while (second == first) {
    second =
        static_cast<std::size_t>(randInt(random, 0, static_cast<long long>(metals.size()) - 1));
  }
  return {std::string("金属活动性比较：") + metals[first].name + " 和 " + metals[second].name +
              "，较强的是",
          metals[std::min(first, second)].name};
}

RawProblem g9Solution(Random& random) {
  const Solution& row = pick(random, SOLUTIONS());
  std::string percent = exactDecimal(100LL * row.solute, row.solute + row.water);
  if (coin(random)) {
    RawProblem problem{str(row.solute) + " g 某物质完全溶于 " + str(row.water) +
                           " g 水中，所得溶液中溶质的质量分数",
                       percent + "%"};
    problem.answerKind = "percent";
    return problem;
  }
  return {"要配制 " + str(row.solute + row.water) + " g 质量分数为 " + percent + "% 的溶液，需溶质",
          str(row.solute) + " g"};
}

RawProblem g9EquationCalc(Random& random) {
  const EquationCalc& row = pick(random, EQUATION_CALCS());
  auto equation = *readEquation(row.equation);
  std::string question =
      replaced(replaced(row.wording, "{m}", roundedDecimal(row.mass, 3)), "{eq}", row.equation);
  return {question, productMass(equation, row.mass, row.given, row.target) + " g"};
}

RawProblem g9Dilution(Random& random) {
  const Dilution& row = pick(random, DILUTIONS());
  std::string water = exactDecimal(row.mass * (row.before - row.after), row.after);
  std::string mass = str(row.mass);
  if (coin(random)) {
    return {"把 " + mass + " g 质量分数为 " + str(row.before) + "% 的溶液稀释成 " + str(row.after) +
                "%，需加水的质量",
            water + " g"};
  }
  return {"将 " + mass + " g 溶质质量分数为 " + str(row.before) + "% 的溶液加水稀释为 " +
              str(row.after) + "% 的溶液，需要加入水的质量",
          water + " g"};
}

RawProblem g9MetalAcid(Random& random) {
  const MetalAcid& row = pick(random, METAL_ACIDS());
  const Element& metal = elementOf(row.metal);
  auto equation = *readEquation(row.equation);
  return {roundedDecimal(row.mass, 3) + " g " + metal.name + "（" + metal.symbol +
              "，相对原子质量 " + roundedDecimal(metal.mass, 3) + "）与足量" + row.acid +
              "反应，生成氢气的质量",
          productMass(equation, row.mass, row.metal, "H₂") + " g"};
}

}  // namespace quillo::chemistry
