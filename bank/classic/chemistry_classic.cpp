// Classic chemistry calculations: relative molecular mass and the mass
// fraction of a solution.
#include <cctype>
#include <string>
#include <string_view>

#include "bank/classic/classic_data.h"
#include "bank/classic/classic_generators.h"
#include "bank/classic/draw.h"
#include "generators/shared/numeric.h"

namespace quillo::bank::classic {

namespace {

long long atomicMassTenths(std::string_view symbol) {
  for (const auto& row : ATOMIC_MASSES()) {
    if (symbol == row.symbol) return row.massTenths;
  }
  return 0;
}

// Sums the atomic masses of a formula written as element symbols with plain
// digit counts ("Fe2O3", "KMnO4"); the result is in tenths because of Cl.
long long molecularMassTenths(std::string_view formula) {
  long long total = 0;
  std::size_t i = 0;
  while (i < formula.size()) {
    std::size_t start = i++;
    while (i < formula.size() && std::islower(static_cast<unsigned char>(formula[i]))) ++i;
    auto symbol = formula.substr(start, i - start);
    long long count = 0;
    while (i < formula.size() && std::isdigit(static_cast<unsigned char>(formula[i]))) {
      count = count * 10 + (formula[i++] - '0');
    }
    total += atomicMassTenths(symbol) * (count == 0 ? 1 : count);
  }
  return total;
}

std::string massHint() {
  std::string hint = "（";
  bool first = true;
  for (const auto& row : ATOMIC_MASSES()) {
    if (!first) hint += "，";
    first = false;
    hint += std::string(row.symbol) + "=" + decStr(row.massTenths, 10);
  }
  return hint + "）";
}

// A formula as printed in a textbook: H2SO4 → H₂SO₄.
std::string printedFormula(const std::string& formula) {
  std::string out;
  for (std::size_t i = 0; i < formula.size();) {
    if (std::isdigit(static_cast<unsigned char>(formula[i])) == 0) {
      out += formula[i++];
      continue;
    }
    long long count = 0;
    while (i < formula.size() && std::isdigit(static_cast<unsigned char>(formula[i])) != 0) {
      count = count * 10 + (formula[i++] - '0');
    }
    out += sub(count);
  }
  return out;
}

}  // namespace

std::optional<RawProblem> chMr(Random& random) {
  std::string formula = pick(random, MOLECULE_FORMULAS()).formula;
  return problem(printedFormula(formula) + " 的相对分子质量是多少？" + massHint(),
                 decStr(molecularMassTenths(formula), 10));
}

std::optional<RawProblem> chMassFraction(Random& random) {
  const auto& row = pick(random, SALT_SOLUTION_ROWS());
  long long percent = 100LL * row.solute / (row.solute + row.water);
  return problem(str(row.solute) + " 克食盐完全溶于 " + str(row.water) +
                     " 克水中，所得溶液的溶质质量分数是多少？",
                 str(percent) + "%");
}

}  // namespace quillo::bank::classic
