#include <vector>

#include "generators/chemistry/chemistry_generators.h"
#include "generators/chemistry/chemistry_tables.h"
#include "generators/chemistry/formula.h"
#include "generators/shared/fact_problem.h"
#include "generators/shared/numeric.h"

namespace quillo::chemistry {

namespace {

// mantissa (in thousandths) × 10^exponent in the "6.02×10²³" form.
std::string scientific(long long mantissaThousandths, int exponent) {
  while (mantissaThousandths >= 10000) {
    mantissaThousandths /= 10;
    ++exponent;
  }
  return decStr(mantissaThousandths, 1000) + "×10" + sup(exponent);
}

}  // namespace

RawProblem g10Mole(Random& random) {
  const MolarMass& row = pick(random, MOLAR_MASSES());
  long long molarTenths = *relativeMassTenths(row.formula);
  std::string mass = pick(random, row.masses);
  std::string molar = exactDecimal(molarTenths, 10);
  // n = m ÷ M, with m in thousandths of a gram and M in tenths.
  std::string amount = exactDecimal(thousandths(std::stod(mass)), molarTenths * 100);
  if (random.next() < 0.6) {
    return {mass + " g " + row.formula + " 的物质的量（M = " + molar + " g/mol）", amount + " mol"};
  }
  return {amount + " mol " + row.formula + " 的质量（M = " + molar + " g/mol）", mass + " g"};
}

RawProblem g10GasMolar(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long halves = pick(random, {1LL, 2LL, 4LL, 6LL, 8LL});
      return {"标准状况下 " + decStr(halves * 5, 10) + " mol 气体的体积（22.4 L/mol）",
              decStr(halves * 112, 10) + " L"};
    }
    case 1: {
      long long halves = pick(random, {1LL, 2LL, 4LL});
      std::string molecule = pick(random, {"H₂O", "CO₂", "O₂", "NH₃"});
      return {
          decStr(halves * 5, 10) + " mol " + molecule + " 含有的分子数（NA 取 6.02×10²³ mol⁻¹）",
          scientific(6020 * halves / 2, 23) + " 个"};
    }
    default: {
      static const Generator PARTICLE_FACTS = factsOf(FACTS(), "particles");
      return PARTICLE_FACTS(random);
    }
  }
}

std::string positionOf(int atomicNumber) {
  static const char* const PERIODS[] = {"一", "二", "三", "四"};
  static const char* const GROUPS[] = {"0", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ"};
  // Noble gases close the periods at 2, 10, 18; calcium ends the range asked about.
  int period = atomicNumber <= 2 ? 1 : atomicNumber <= 10 ? 2 : atomicNumber <= 18 ? 3 : 4;
  int previousNobleGas = period == 1 ? 0 : period == 2 ? 2 : period == 3 ? 10 : 18;
  int group = atomicNumber - previousNobleGas;
  if (period == 1 && group == 2) group = 8;
  std::string text = std::string("第") + PERIODS[period - 1] + "周期";
  return group == 8 ? text + "0族" : text + GROUPS[group] + "A族";
}

RawProblem g10Periodic(Random& random) {
  static const auto asked = [] {
    std::vector<const Element*> elements;
    for (const auto& element : ELEMENTS()) {
      if (element.periodic) elements.push_back(&element);
    }
    return elements;
  }();
  const Element* element = pick(random, asked);
  std::string position = positionOf(element->number);
  switch (randInt(random, 0, 2)) {
    case 0:
      return {"原子序数为 " + str(element->number) + " 的元素在周期表中的位置", position};
    case 1:
      // A period and a main group hold one element each.
      return {"位于" + position + "的元素的符号", element->symbol};
    default:
      return {std::string("元素 ") + element->symbol + " 在周期表中的位置", position};
  }
}

RawProblem g10Concentration(Random& random) {
  const Concentration& row = pick(random, CONCENTRATIONS());
  // c = n ÷ (V ÷ 1000), with n in thousandths of a mole.
  long long amount = thousandths(row.amount);
  std::vector<const Solute*> fitting;
  for (const auto& solute : SOLUTES()) {
    if (amount * 1000 <= thousandths(solute.limit) * row.volume) fitting.push_back(&solute);
  }
  const Solute* solute = pick(random, fitting);
  std::string concentration = exactDecimal(amount, row.volume);
  std::string n = roundedDecimal(row.amount, 3);
  std::string volume = str(row.volume);
  if (coin(random)) {
    return {
        "将 " + n + " mol " + solute->solute + " 溶于水配成 " + volume + " mL 溶液，物质的量浓度",
        concentration + " mol/L"};
  }
  return {volume + " mL 溶液中含 " + n + " mol " + solute->solute + "，该溶液的物质的量浓度",
          concentration + " mol/L"};
}

RawProblem g10Rate(Random& random) {
  const Rate& row = pick(random, RATES());
  std::string rate =
      exactDecimal(thousandths(row.before) - thousandths(row.after), 1000LL * row.time);
  return {"某反应物浓度在 " + str(row.time) + " s 内由 " + roundedDecimal(row.before, 3) +
              " mol/L 降至 " + roundedDecimal(row.after, 3) + " mol/L，该时间段的平均反应速率",
          rate + " mol/(L·s)"};
}

RawProblem g11PhCalc(Random& random) {
  const PhValue& row = pick(random, PH_VALUES());
  return {std::string("25 ℃ 时，") + row.solution + "，溶液的 pH", str(row.ph)};
}

RawProblem g11EquilibriumCalc(Random& random) {
  const EquilibriumCalc& row = pick(random, EQUILIBRIUM_CALCS());
  long long reacted = row.amount * thousandths(row.fraction);  // thousandths of a mole
  std::string remaining = exactDecimal(row.amount * 1000 - reacted, 1000);
  std::string rate = exactDecimal(reacted, 1000LL * row.volume * row.time);
  std::string time = str(row.time);
  return {"恒温恒容下，" + str(row.volume) + " L 容器中充入 " + str(row.amount) +
              " mol N₂ 与足量 H₂ 发生反应，" + time + " s 后 N₂ 剩余 " + remaining +
              " mol，用 N₂ 表示这 " + time + " s 内的平均反应速率",
          rate + " mol/(L·s)"};
}

RawProblem g12Group(Random& random) {
  static const Generator GROUP_FACTS = factsOf(FACTS(), "group");
  RawProblem fact = GROUP_FACTS(random);
  fact.question = "写出官能团：" + fact.question;
  return fact;
}

RawProblem g12OrganicCalc(Random& random) {
  const Combustion& row = pick(random, COMBUSTION());
  // The formula is kept whole: a reference into the temporary would dangle.
  const auto formula = readFormula(row.formula);
  const auto& atoms = formula->atoms;
  auto count = [&atoms](const char* symbol) {
    auto it = atoms.find(symbol);
    return it == atoms.end() ? 0LL : static_cast<long long>(it->second);
  };
  // CxHyOz needs x + y/4 − z/2 mol of O₂.
  std::string oxygen = exactDecimal(4 * count("C") + count("H") - 2 * count("O"), 4);
  return {std::string("1 mol ") + row.formula + "（" + row.name + "）完全燃烧，消耗 O₂ 的物质的量",
          oxygen + " mol"};
}

RawProblem g12MixCalc(Random& random) {
  const IronOxide& row = pick(random, IRON_OXIDES());
  long long ironAtoms = readFormula(row.oxide)->atoms.at("Fe");
  long long ironTenths = ironAtoms * *relativeMassTenths("Fe");
  std::string iron =
      exactDecimal(thousandths(row.mass) * ironTenths, 1000 * *relativeMassTenths(row.oxide));
  return {roundedDecimal(row.mass, 3) + " g 铁的氧化物与足量 CO 反应，得铁 " + iron +
              " g，通过计算确定该氧化物的化学式",
          row.oxide};
}

}  // namespace quillo::chemistry
