#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "generators/chemistry/chemistry_generators.h"
#include "generators/chemistry/chemistry_tables.h"
#include "generators/chemistry/formula.h"
#include "generators/shared/fact_problem.h"
#include "generators/shared/numeric.h"
#include "generators/shared/slips.h"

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

// Up to four decimals: small concentrations and rates keep their digits.
std::string fourPlaces(double value) {
  return roundedDecimal(value, 4, Halves::upPastNoise);
}

const Element* elementNumbered(int number) {
  for (const auto& element : ELEMENTS()) {
    if (element.number == number) return &element;
  }
  return nullptr;
}

// A place in the table as written: group 1 to 7 is ⅠA to ⅦA, group 8 is 0族.
std::string positionText(int period, int group) {
  static const char* const GROUPS[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ"};
  std::string text = "第" + chineseNumeral(period) + "周期";
  return group == 8 ? text + "0族" : text + GROUPS[group - 1] + "A族";
}

// Places that exist among the main groups: the first period holds only H and He.
bool isPlace(int period, int group) {
  if (period < 1 || period > 7 || group < 1 || group > 8) return false;
  return period > 1 || group == 1 || group == 8;
}

}  // namespace

RawProblem g10Mole(Random& random) {
  const MolarMass& row = pick(random, MOLAR_MASSES());
  long long molarTenths = *relativeMassTenths(row.formula);
  std::string mass = pick(random, row.masses);
  std::string molar = exactDecimal(molarTenths, 10);
  // n = m ÷ M, with m in thousandths of a gram and M in tenths.
  std::string amount = exactDecimal(thousandths(std::stod(mass)), molarTenths * 100);
  double grams = std::stod(mass);
  double gramsPerMole = molarTenths / 10.0;
  double moles = grams / gramsPerMole;
  // n = m/M turned over, or a power of ten astray; for the mass, m = nM
  // misapplied or M alone.
  if (random.next() < 0.6) {
    RawProblem problem{mass + " g " + row.formula + " 的物质的量（M = " + molar + " g/mol）",
                       amount + " mol"};
    problem.slips = valueSlips(moles, "mol", {gramsPerMole / grams});
    return problem;
  }
  RawProblem problem{amount + " mol " + row.formula + " 的质量（M = " + molar + " g/mol）",
                     mass + " g"};
  problem.slips =
      valueSlips(grams, "g", {moles / gramsPerMole, gramsPerMole / moles, gramsPerMole});
  return problem;
}

RawProblem g10GasMolar(Random& random) {
  switch (randInt(random, 0, 2)) {
    case 0: {
      long long halves = pick(random, {1LL, 2LL, 4LL, 6LL, 8LL});
      RawProblem problem{"标准状况下 " + decStr(halves * 5, 10) + " mol 气体的体积（22.4 L/mol）",
                         decStr(halves * 112, 10) + " L"};
      // V = n·Vm divided the wrong way, or the amount left out.
      double moles = halves / 2.0;
      problem.slips = valueSlips(moles * 22.4, "L", {22.4 / moles, 22.4}, fourPlaces);
      return problem;
    }
    case 1: {
      long long halves = pick(random, {1LL, 2LL, 4LL});
      std::string molecule = pick(random, {"H₂O", "CO₂", "O₂", "NH₃"});
      int atoms = 0;
      // The formula is kept whole: a loop over a temporary's member would dangle.
      const auto parts = readFormula(molecule);
      for (const auto& [symbol, count] : parts->atoms) atoms += count;
      std::string answer = scientific(6020 * halves / 2, 23) + " 个";
      RawProblem problem{
          decStr(halves * 5, 10) + " mol " + molecule + " 含有的分子数（NA 取 6.02×10²³ mol⁻¹）",
          answer};
      // The atoms counted for the molecules, NA divided by n, NA itself, or the
      // power of ten one off.
      problem.slips =
          slipList(answer, {scientific(6020 * halves / 2 * atoms, 23) + " 个",
                            scientific(6020 * 2 / halves, 23) + " 个", scientific(6020, 23) + " 个",
                            scientific(6020 * halves / 2, 22) + " 个",
                            scientific(6020 * halves / 2, 24) + " 个"});
      return problem;
    }
    default: {
      static const Generator PARTICLE_FACTS = factsOf(FACTS(), "particles");
      return PARTICLE_FACTS(random);
    }
  }
}

namespace {

struct Place {
  int period;
  int group;  // 1 to 7 for ⅠA to ⅦA, 8 for 0族
};

Place placeOf(int atomicNumber) {
  // Noble gases close the periods at 2, 10, 18; calcium ends the range asked about.
  int period = atomicNumber <= 2 ? 1 : atomicNumber <= 10 ? 2 : atomicNumber <= 18 ? 3 : 4;
  int previousNobleGas = period == 1 ? 0 : period == 2 ? 2 : period == 3 ? 10 : 18;
  int group = atomicNumber - previousNobleGas;
  if (period == 1 && group == 2) group = 8;
  return {period, group};
}

}  // namespace

std::string positionOf(int atomicNumber) {
  Place place = placeOf(atomicNumber);
  return positionText(place.period, place.group);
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
  Place place = placeOf(element->number);
  // A period and a main group hold one element each.
  if (randInt(random, 0, 2) == 1) {
    // The neighbours in its period and in its group, nearest first, taken in turn.
    std::vector<std::pair<int, std::string>> periodMates;
    std::vector<std::pair<int, std::string>> groupMates;
    for (int number = 1; number <= 20; ++number) {
      const Element* other = elementNumbered(number);
      if (other == nullptr || number == element->number) continue;
      Place at = placeOf(number);
      int distance = std::abs(number - element->number);
      if (at.period == place.period) periodMates.emplace_back(distance, other->symbol);
      if (at.group == place.group) groupMates.emplace_back(distance, other->symbol);
    }
    auto nearest = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(periodMates.begin(), periodMates.end(), nearest);
    std::stable_sort(groupMates.begin(), groupMates.end(), nearest);
    std::vector<std::string> symbols;
    for (std::size_t i = 0; i < std::max(periodMates.size(), groupMates.size()); ++i) {
      if (i < periodMates.size()) symbols.push_back(periodMates[i].second);
      if (i < groupMates.size()) symbols.push_back(groupMates[i].second);
    }
    RawProblem problem{"位于" + position + "的元素的符号是（  ）", element->symbol};
    problem.slips = slipList(element->symbol, symbols);
    problem.fact = element->symbol;
    return problem;
  }
  // Period and group swapped, or one of them counted one off.
  std::vector<std::string> places;
  const Place tries[] = {{place.group, place.period},     {place.period, place.group + 1},
                         {place.period + 1, place.group}, {place.period, place.group - 1},
                         {place.period - 1, place.group}, {place.period + 2, place.group},
                         {place.period, place.group + 2}, {place.period, 8}};
  for (const auto& at : tries) {
    if (isPlace(at.period, at.group)) places.push_back(positionText(at.period, at.group));
  }
  RawProblem problem{coin(random)
                         ? "原子序数为 " + str(element->number) + " 的元素在周期表中位于（  ）"
                         : std::string("元素 ") + element->symbol + " 在周期表中位于（  ）",
                     position};
  problem.slips = slipList(position, places);
  problem.fact = element->symbol;
  return problem;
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
  // mL left unconverted, the volume multiplied, or c = n/V turned over.
  double litres = row.volume / 1000.0;
  std::vector<std::string> slips =
      valueSlips(row.amount / litres, "mol/L",
                 {row.amount / row.volume, row.amount * litres, litres / row.amount}, fourPlaces);
  RawProblem problem = coin(random)
                           ? RawProblem{"将 " + n + " mol " + solute->solute + " 溶于水配成 " +
                                            volume + " mL 溶液，物质的量浓度",
                                        concentration + " mol/L"}
                           : RawProblem{volume + " mL 溶液中含 " + n + " mol " + solute->solute +
                                            "，该溶液的物质的量浓度",
                                        concentration + " mol/L"};
  problem.slips = slips;
  return problem;
}

RawProblem g10Rate(Random& random) {
  const Rate& row = pick(random, RATES());
  std::string rate =
      exactDecimal(thousandths(row.before) - thousandths(row.after), 1000LL * row.time);
  RawProblem problem{"某反应物浓度在 " + str(row.time) + " s 内由 " +
                         roundedDecimal(row.before, 3) + " mol/L 降至 " +
                         roundedDecimal(row.after, 3) + " mol/L，该时间段的平均反应速率",
                     rate + " mol/(L·s)"};
  // The time left out, multiplied in, or the final concentration taken for the change.
  double change = row.before - row.after;
  problem.slips = valueSlips(change / row.time, "mol/(L·s)",
                             {change, change * row.time, row.after / row.time}, fourPlaces);
  return problem;
}

RawProblem g11PhCalc(Random& random) {
  const PhValue& row = pick(random, PH_VALUES());
  RawProblem problem{std::string("25 ℃ 时，") + row.solution + "，溶液的 pH", str(row.ph)};
  // pOH for pH (or the reverse), the sign of lg c kept, or the zeros of the
  // concentration miscounted.
  problem.slips = slipList(
      problem.answer, {str(14 - row.ph), str(-row.ph), str(row.ph > 1 ? row.ph - 1 : row.ph + 1)});
  return problem;
}

RawProblem g11EquilibriumCalc(Random& random) {
  const EquilibriumCalc& row = pick(random, EQUILIBRIUM_CALCS());
  long long reacted = row.amount * thousandths(row.fraction);  // thousandths of a mole
  std::string remaining = exactDecimal(row.amount * 1000 - reacted, 1000);
  std::string rate = exactDecimal(reacted, 1000LL * row.volume * row.time);
  std::string time = str(row.time);
  RawProblem problem{"恒温恒容下，" + str(row.volume) + " L 容器中充入 " + str(row.amount) +
                         " mol N₂ 与足量 H₂ 发生反应，" + time + " s 后 N₂ 剩余 " + remaining +
                         " mol，用 N₂ 表示这 " + time + " s 内的平均反应速率",
                     rate + " mol/(L·s)"};
  // The amount left taken for the change, the volume or the time left out.
  double moles = reacted / 1000.0;
  double left = row.amount - moles;
  problem.slips = valueSlips(moles / (row.volume * row.time), "mol/(L·s)",
                             {left / (row.volume * row.time), moles / row.time, moles / row.volume},
                             fourPlaces);
  return problem;
}

RawProblem g12Group(Random& random) {
  static const Generator GROUP_FACTS = factsOf(FACTS(), "group");
  RawProblem fact = GROUP_FACTS(random);
  fact.question += "的官能团是（  ）";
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
  RawProblem problem{
      std::string("1 mol ") + row.formula + "（" + row.name + "）完全燃烧，消耗 O₂ 的物质的量",
      oxygen + " mol"};
  // O atoms counted for O₂ molecules, y/2 for y/4, the fuel's own O ignored,
  // or the water forgotten.
  double x = static_cast<double>(count("C"));
  double y = static_cast<double>(count("H"));
  double z = static_cast<double>(count("O"));
  problem.slips =
      valueSlips(x + y / 4 - z / 2, "mol", {2 * x + y / 2 - z, x + y / 2 - z / 2, x + y / 4, x});
  return problem;
}

RawProblem g12MixCalc(Random& random) {
  const IronOxide& row = pick(random, IRON_OXIDES());
  long long ironAtoms = readFormula(row.oxide)->atoms.at("Fe");
  long long ironTenths = ironAtoms * *relativeMassTenths("Fe");
  std::string iron =
      exactDecimal(thousandths(row.mass) * ironTenths, 1000 * *relativeMassTenths(row.oxide));
  // The iron oxides are three: the other two are the slips.
  std::vector<std::string> oxides;
  for (const auto& other : IRON_OXIDES()) oxides.emplace_back(other.oxide);
  RawProblem problem{roundedDecimal(row.mass, 3) + " g 铁的氧化物与足量 CO 反应，得铁 " + iron +
                         " g，通过计算确定该氧化物的化学式",
                     row.oxide};
  problem.slips = slipList(row.oxide, oxides);
  return problem;
}

}  // namespace quillo::chemistry
