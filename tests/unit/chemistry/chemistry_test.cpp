/*
 * Checks the chemistry tables, the formula and equation readers, and the generators built on them.
 * The table tests read each stored equation and formula back and compute its balance, mass or
 * valence sum, so a slip in a row shows up as wrong chemistry. The generator tests draw with seeds
 * counting up from 0 and compare the answers with worked values or with rules that must hold for
 * all draws. The last test pins the order and number of grades and types in some editions.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/subject_engine.h"
#include "generators/chemistry/chemistry_generators.h"
#include "generators/chemistry/chemistry_problems.h"
#include "generators/chemistry/chemistry_tables.h"
#include "generators/chemistry/formula.h"

namespace quillo::chemistry {
namespace {

// Draws per generator in the tests that check a rule over many problems.
constexpr int DRAWS = 400;

// Every equation the tables hold, with where it comes from.
std::vector<std::pair<std::string, std::string>> tableEquations() {
  std::vector<std::pair<std::string, std::string>> equations;
  for (const auto& row : REACTION_TYPES()) equations.emplace_back("reaction_types", row.equation);
  for (const auto& row : EQUATION_CALCS()) equations.emplace_back("equation_calcs", row.equation);
  for (const auto& row : METAL_ACIDS()) equations.emplace_back("metal_acids", row.equation);
  for (const auto& row : FACTS()) {
    std::string question = row.question;
    auto arrow = question.find("⇌");
    // Facts without an equilibrium arrow hold no equation to check.
    if (arrow == std::string::npos) continue;
    // The equation inside a fact runs from the first formula to the comma after it.
    auto start = question.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // Searching from the arrow on passes over commas before the equation. If no comma follows,
    // substr takes the rest of the text.
    auto end = question.find("，", arrow);
    equations.emplace_back("facts", question.substr(start, end - start));
  }
  return equations;
}

TEST(ChemistryEquations, EveryTableEquationReadsAndBalancesAtomsAndCharge) {
  auto equations = tableEquations();
  // Guards the loop below, which would pass without checking anything if the tables came back
  // empty.
  ASSERT_GE(equations.size(), 25u);
  for (const auto& [table, text] : equations) {
    auto equation = readEquation(text);
    ASSERT_TRUE(equation.has_value()) << table << ": " << text;
    EXPECT_TRUE(isBalanced(*equation)) << table << ": " << text;
  }
}

TEST(ChemistryEquations, BalanceCountsAtomsInGroupsAndCharges) {
  struct Case {
    const char* text;
    bool balanced;
  };
  // The second row has 3 sulfur atoms on the left but 2 on the right, so the group's subscript
  // must be multiplied in. In the iron rows the charges decide: 2 × 3 = 3 × 2 balances, while 3
  // against 2 × 2 does not.
  const Case cases[] = {
      {"2Al + 3H₂SO₄ → Al₂(SO₄)₃ + 3H₂↑", true},
      {"2Al + 3H₂SO₄ → Al₂(SO₄)₂ + 3H₂↑", false},
      {"2H₂O →(通电) 2H₂↑ + O₂↑", true},
      {"H₂O →(通电) H₂↑ + O₂↑", false},
      {"Fe + 2Fe³⁺ → 3Fe²⁺", true},
      {"Fe + Fe³⁺ → 2Fe²⁺", false},  // atoms agree, charge does not
      {"N₂ + 3H₂ ⇌ 2NH₃", true},
  };
  for (const auto& c : cases) {
    auto equation = readEquation(c.text);
    ASSERT_TRUE(equation.has_value()) << c.text;
    EXPECT_EQ(isBalanced(*equation), c.balanced) << c.text;
  }
  // The condition comes back without its brackets. Reading the result directly is possible because
  // the loop above has already asserted that this same text parses.
  EXPECT_EQ(readEquation("2H₂O →(通电) 2H₂↑ + O₂↑")->condition, "通电");
  // Two formulas without an arrow are no equation.
  EXPECT_FALSE(readEquation("H₂O + CO₂").has_value());
  // The reader wants real subscripts, so a table formula typed with plain digits would fail the
  // tests here.
  EXPECT_FALSE(readFormula("H2O").has_value());
}

TEST(ChemistryFormulas, RelativeMassesComeFromTheAtomicMasses) {
  // Masses are in tenths, which keeps chlorine's 35.5 a whole number: NaCl is 230 + 355 = 585.
  // Ca(OH)₂ checks the group: 400 + 2 × (160 + 10) = 740.
  const std::pair<const char*, long long> cases[] = {
      {"H₂O", 180},     {"CO₂", 440},    {"H₂SO₄", 980},      {"CaCO₃", 1000},
      {"Ca(OH)₂", 740}, {"NaCl", 585},   {"Al₂(SO₄)₃", 3420}, {"KMnO₄", 1580},
      {"CuSO₄", 1600},  {"Fe₃O₄", 2320}, {"C₂H₅OH", 460},     {"Na", 230},
  };
  for (const auto& [formula, tenths] : cases) {
    EXPECT_EQ(relativeMassTenths(formula), tenths) << formula;
  }
}

TEST(ChemistryFormulas, EveryTableFormulaReadsWithKnownElements) {
  std::vector<std::string> formulas;
  for (const auto& row : FORMULAS()) formulas.emplace_back(row.formula);
  for (const auto& row : VALENCES()) {
    // An empty string marks a row without a compound.
    if (*row.compound) formulas.emplace_back(row.compound);
  }
  for (const auto& row : MOLAR_MASSES()) formulas.emplace_back(row.formula);
  for (const auto& row : COMBUSTION()) formulas.emplace_back(row.formula);
  for (const auto& row : IRON_OXIDES()) formulas.emplace_back(row.oxide);
  for (const auto& row : EQUATION_CALCS()) {
    formulas.emplace_back(row.given);
    formulas.emplace_back(row.target);
  }
  for (const auto& formula : formulas) {
    // A mass can be given only if the formula reads and its elements are known, so this one check
    // covers both.
    EXPECT_TRUE(relativeMassTenths(formula).has_value()) << formula;
  }
}

TEST(ChemistryFormulas, NamesAndFormulasAreUnique) {
  std::set<std::string> names, formulas;
  for (const auto& row : FORMULAS()) {
    // insert reports false when the value is already there, which names the second of two equal
    // rows.
    EXPECT_TRUE(names.insert(row.name).second) << row.name;
    EXPECT_TRUE(formulas.insert(row.formula).second) << row.formula;
  }
}

// The asked valence and the fixed valences of the partners sum to zero.
TEST(ChemistryValences, CompoundValencesSumToZero) {
  // These partners have one fixed valence here. A compound with oxygen at another valence, such as
  // a peroxide, would not sum to zero.
  const std::map<std::string, int> partners = {
      {"O", -2}, {"H", 1}, {"K", 1}, {"Na", 1}, {"Cl", -1}};
  for (const auto& row : VALENCES()) {
    if (!*row.compound) continue;
    auto parts = readFormula(row.compound);
    ASSERT_TRUE(parts.has_value()) << row.compound;
    int total = 0;
    for (const auto& [symbol, count] : parts->atoms) {
      if (symbol == row.symbol) {
        // stoi accepts the sign, so "+7" reads as 7. For KMnO₄ the sum is 1 + 7 + 4 × (-2) = 0.
        total += count * std::stoi(row.valence);
      } else {
        // A partner without a fixed valence stops the test instead of counting as 0; a new table
        // row may need an entry above.
        ASSERT_TRUE(partners.contains(symbol)) << row.compound;
        total += count * partners.at(symbol);
      }
    }
    EXPECT_EQ(total, 0) << row.compound << " " << row.symbol << " " << row.valence;
  }
}

TEST(ChemistryElements, NumbersSymbolsAndNamesAreUniqueAndOrdered) {
  std::set<std::string> symbols, names;
  int previous = 0;
  int drilled = 0;
  for (const auto& element : ELEMENTS()) {
    // Strictly rising numbers are also unique, so they need no set of their own.
    EXPECT_GT(element.number, previous) << element.symbol;
    previous = element.number;
    EXPECT_TRUE(symbols.insert(element.symbol).second) << element.symbol;
    EXPECT_TRUE(names.insert(element.name).second) << element.name;
    drilled += element.drill ? 1 : 0;
    if (element.periodic) {
      // Element 20 is the last before the transition metals, up to which the main-group pattern of
      // periods and groups holds.
      EXPECT_LE(element.number, 20) << element.symbol;
    }
  }
  // Pins the size of the drilled set: adding or dropping a drilled element means changing this
  // number.
  EXPECT_EQ(drilled, 28);
}

TEST(ChemistryElements, PositionsFollowTheShells) {
  // Period and group follow from the shells: 17 fills 2, 8, 7, so it is in period 3, group ⅦA; 20
  // fills 2, 8, 8, 2, so period 4, group ⅡA. Full outer shells go to group 0.
  const std::pair<int, const char*> cases[] = {
      {1, "第一周期ⅠA族"},  {2, "第一周期0族"},   {6, "第二周期ⅣA族"}, {9, "第二周期ⅦA族"},
      {11, "第三周期ⅠA族"}, {17, "第三周期ⅦA族"}, {18, "第三周期0族"}, {20, "第四周期ⅡA族"},
  };
  for (const auto& [number, position] : cases) EXPECT_EQ(positionOf(number), position) << number;
}

TEST(ChemistryDecimals, ExactDecimalsTerminateOrAreRefused) {
  EXPECT_EQ(exactDecimal(46, 230), "0.2");
  EXPECT_EQ(exactDecimal(11, 44), "0.25");
  EXPECT_EQ(exactDecimal(-3, 4), "-0.75");
  // A decimal that does not end gives an empty string instead of a rounded one, and the iron oxide
  // test below relies on that.
  EXPECT_EQ(exactDecimal(1, 3), "");
}

// Draws until the question contains `needle`, then returns the problem.
RawProblem drawWith(Generator generator, const std::string& needle) {
  for (int seed = 0; seed < 5000; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = generator(random);
    if (problem.question.find(needle) != std::string::npos) return problem;
  }
  // Running out of seeds reports nothing by itself; the caller's comparison with a worked answer
  // has to catch it.
  return {};
}

TEST(ChemistryGenerators, KnownDrawsAnswerAsWorked) {
  struct Case {
    Generator generator;
    const char* question;
    const char* answer;
  };
  // The answers are worked by hand. Diluting 80 g of 25 % to 10 %: 20 g of solute make 200 g, so
  // 120 g of water are added. For 29 g of oxide with 21 g of iron, 8 g are oxygen: 0.375 mol to
  // 0.5 mol is 3 : 4, thus Fe₃O₄. Tin and lead stand in both orders, so the answer cannot hang on
  // which comes first.
  const Case cases[] = {
      {g10Mole, "4.6 g Na 的物质的量（M = 23 g/mol）", "0.2 mol"},
      {g10Mole, "5.6 g Fe 的物质的量（M = 56 g/mol）", "0.1 mol"},
      {g10Mole, "0.2 mol Na 的质量（M = 23 g/mol）", "4.6 g"},
      {g10GasMolar, "标准状况下 3 mol 气体的体积（22.4 L/mol）", "67.2 L"},
      {g10GasMolar, "2 mol H₂O 含有的分子数（NA 取 6.02×10²³ mol⁻¹）", "1.204×10²⁴ 个"},
      {g9Metal, "锡和铅中，金属活动性较强的是", "锡"},
      {g9Metal, "铅和锡中，金属活动性较强的是", "锡"},
      {g9EquationCalc, "12 g 碳完全燃烧（C + O₂ →(点燃) CO₂），生成二氧化碳的质量", "44 g"},
      {g9EquationCalc, "用足量 CO 还原 16 g 氧化铁", "11.2 g"},
      {g9MetalAcid, "13 g 锌（Zn，相对原子质量 65）与足量稀硫酸反应，生成氢气的质量", "0.4 g"},
      {g9MetalAcid, "5.4 g 铝", "0.6 g"},
      {g9Dilution, "把 80 g 质量分数为 25% 的溶液稀释成 10%", "120 g"},
      {g9Solution, "50 g 某物质完全溶于 150 g 水中", "25%"},
      {g10Rate, "在 8 s 内由 2.4 mol/L 降至 1.2 mol/L", "0.15 mol/(L·s)"},
      {g11EquilibriumCalc, "4 L 容器中充入 2 mol N₂ 与足量 H₂ 发生反应，1 s 后 N₂ 剩余 1.5 mol",
       "0.125 mol/(L·s)"},
      {g12OrganicCalc, "1 mol C₂H₂（乙炔）", "2.5 mol"},
      {g12OrganicCalc, "1 mol C₂H₅OH（乙醇）", "3 mol"},
      {g12MixCalc, "29 g 铁的氧化物与足量 CO 反应，得铁 21 g", "Fe₃O₄"},
      {g12MixCalc, "16 g 铁的氧化物与足量 CO 反应，得铁 11.2 g", "Fe₂O₃"},
      {g11PhCalc, "c(OH⁻) = 0.01 mol/L 的 NaOH 溶液", "12"},
  };
  for (const auto& c : cases) {
    RawProblem problem = drawWith(c.generator, c.question);
    EXPECT_EQ(problem.answer, c.answer) << c.question << " → " << problem.question;
  }
}

TEST(ChemistryGenerators, PotassiumAlwaysWinsTheActivityComparison) {
  for (int seed = 0; seed < DRAWS; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = g9Metal(random);
    // Potassium can turn up in other kinds of question too, so the ending picks out the
    // comparisons.
    if (problem.question.find("钾") != std::string::npos &&
        problem.question.ends_with("金属活动性较强的是（  ）")) {
      EXPECT_EQ(problem.answer, "钾") << problem.question;
    }
  }
}

TEST(ChemistryGenerators, SolutionsStayBelowTheirSolubility) {
  for (int seed = 0; seed < DRAWS; ++seed) {
    Random random(static_cast<std::uint64_t>(seed));
    RawProblem problem = g10Concentration(random);
    // stod reads the leading number and stops at the text after it.
    double concentration = std::stod(problem.answer);
    for (const auto& solute : SOLUTES()) {
      // The space before and the space or comma after keep a solute from matching inside a longer
      // formula.
      if (problem.question.find(std::string(" ") + solute.solute + " ") != std::string::npos ||
          problem.question.find(std::string(" ") + solute.solute + "，") != std::string::npos) {
        EXPECT_LE(concentration, solute.limit) << problem.question;
      }
    }
  }
}

// The stated iron mass fits the keyed oxide and no other iron oxide.
TEST(ChemistryGenerators, IronOxideStatementsFitOnlyTheirOxide) {
  // Iron mass = oxide mass × iron's share of the formula mass. For 29 g of Fe₃O₄ that is 29 × 1680
  // / 2320 = 21; the 1000 in the divisor cancels the thousandths.
  auto ironFrom = [](double mass, const std::string& oxide) {
    long long iron = readFormula(oxide)->atoms.at("Fe") * *relativeMassTenths("Fe");
    return exactDecimal(thousandths(mass) * iron, 1000 * *relativeMassTenths(oxide));
  };
  for (const auto& row : IRON_OXIDES()) {
    std::string keyed = ironFrom(row.mass, row.oxide);
    // The table mass must give an iron mass that ends as a decimal, or the question could not
    // state it exactly.
    EXPECT_FALSE(keyed.empty()) << row.oxide << " " << row.mass;
    for (const char* other : {"FeO", "Fe₂O₃", "Fe₃O₄"}) {
      if (other != std::string(row.oxide)) {
        // An empty result also counts as different: 29 g of FeO would give a decimal without end.
        // Fe₂O₃ would give 20.3 g, so 21 g points to Fe₃O₄ alone.
        EXPECT_NE(ironFrom(row.mass, other), keyed) << other;
      }
    }
  }
}

// Calculation answers are a computed number before the unit, whatever the draw.
TEST(ChemistryGenerators, CalculationAnswersAreExactNumbers) {
  // g12MixCalc is left out because its answer is a formula and not a number.
  const Generator calculations[] = {g9Solution,    g9EquationCalc,   g9Dilution, g9MetalAcid,
                                    g10Mole,       g10Concentration, g10Rate,    g11EquilibriumCalc,
                                    g12OrganicCalc};
  for (Generator generator : calculations) {
    for (int seed = 0; seed < DRAWS; ++seed) {
      Random random(static_cast<std::uint64_t>(seed));
      RawProblem problem = generator(random);
      ASSERT_FALSE(problem.answer.empty());
      // A digit in first place rules out a minus sign as well as an answer that opens with words.
      EXPECT_TRUE(problem.answer[0] >= '0' && problem.answer[0] <= '9')
          << problem.question << " → " << problem.answer;
      EXPECT_GT(std::stod(problem.answer), 0) << problem.question;
    }
  }
}

TEST(ChemistryEditions, KyCoversGradeNineAndHjReordersIt) {
  const auto& editions = chemistryProblems().editions;
  ASSERT_EQ(editions.size(), 4u);
  // Looks editions up by value, so their order in the list does not matter here. A missing one
  // makes `at` throw, which fails the test.
  std::map<std::string, const Edition*> byValue;
  for (const auto& edition : editions) byValue[edition.value] = &edition;
  ASSERT_EQ(byValue.at("ky")->grades.size(), 1u);
  EXPECT_EQ(byValue.at("ky")->grades[0].value, "g9");
  EXPECT_EQ(byValue.at("lj")->grades.size(), 4u);
  const auto& hjTypes = byValue.at("hj")->grades[0].types;
  // Must hold before the fixed positions below are read. Those count from 0, so "solution" is the
  // fourth type and "rxnType" the fifth.
  ASSERT_EQ(hjTypes.size(), 9u);
  EXPECT_EQ(hjTypes[3].key, "solution");
  EXPECT_EQ(hjTypes[4].key, "rxnType");
}

}  // namespace
}  // namespace quillo::chemistry
