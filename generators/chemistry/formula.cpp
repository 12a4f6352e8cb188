/*
 * Parses formulas and equations into counted atoms, charges and coefficients, and does exact
 * decimal arithmetic on integers. readFormula is the base: the mass lookup, the equation reader
 * and the balance check all go through it. A reader moves one shared position forward through the
 * code points, and a formula counts as read only when that position reaches the end. Masses are
 * kept in tenths and table numbers in thousandths, so that exactDecimal can divide whole numbers
 * without floating-point error.
 */
#include "generators/chemistry/formula.h"

#include <cmath>

#include "engine/text.h"
#include "generators/chemistry/chemistry_tables.h"
#include "generators/shared/numeric.h"

namespace quillo::chemistry {

namespace {

int subscriptDigit(char32_t c) {
  return c >= U'₀' && c <= U'₉' ? static_cast<int>(c - U'₀') : -1;
}

// The code points of ⁰, ¹, ² and ³ do not run on to ⁴, so only ⁴ to ⁹ can be handled as a range.
int superscriptDigit(char32_t c) {
  switch (c) {
    case U'⁰':
      return 0;
    case U'¹':
      return 1;
    case U'²':
      return 2;
    case U'³':
      return 3;
    default:
      return c >= U'⁴' && c <= U'⁹' ? static_cast<int>(c - U'⁴') + 4 : -1;
  }
}

bool isUpper(char32_t c) {
  return c >= U'A' && c <= U'Z';
}

bool isLower(char32_t c) {
  return c >= U'a' && c <= U'z';
}

// A run of subscript digits from `at`; 1 when there is none.
int readCount(const std::u32string& text, std::size_t& at) {
  int count = 0;
  // Tells a missing subscript, which means 1, from digits that were written.
  bool any = false;
  while (at < text.size() && subscriptDigit(text[at]) >= 0) {
    count = count * 10 + subscriptDigit(text[at++]);
    any = true;
  }
  return any ? count : 1;
}

// Reads atoms up to the closing parenthesis of the current group (or the end).
bool readGroup(const std::u32string& text, std::size_t& at, std::map<std::string, int>& atoms,
               bool nested) {
  while (at < text.size()) {
    char32_t c = text[at];
    if (isUpper(c)) {
      std::u32string symbol(1, c);
      ++at;
      while (at < text.size() && isLower(text[at])) symbol.push_back(text[at++]);
      // Adding rather than assigning lets a symbol recur: the two separate C in "CH₃COOH" make 2.
      atoms[toUtf8(symbol)] += readCount(text, at);
    } else if (c == U'(') {
      ++at;
      std::map<std::string, int> inner;
      if (!readGroup(text, at, inner, true)) return false;
      int count = readCount(text, at);
      // The subscript after the parenthesis multiplies the whole group: "Ca(OH)₂" adds 2 O and 2
      // H.
      for (const auto& [symbol, n] : inner) atoms[symbol] += n * count;
    } else if (c == U')') {
      if (!nested) return false;
      ++at;
      return true;
    } else {
      // Anything else, such as a charge or a gas mark, is left at this position for readFormula.
      break;
    }
  }
  // Running out of atoms is a normal end at the top level, but inside a group it means the closing
  // parenthesis never came.
  return !nested;
}

}  // namespace

std::optional<FormulaParts> readFormula(std::string_view formula) {
  std::u32string text = toCodePoints(formula);
  FormulaParts parts;
  std::size_t at = 0;
  if (!readGroup(text, at, parts.atoms, false) || parts.atoms.empty()) return std::nullopt;
  int magnitude = 0;
  bool digits = false;
  while (at < text.size() && superscriptDigit(text[at]) >= 0) {
    magnitude = magnitude * 10 + superscriptDigit(text[at++]);
    digits = true;
  }
  if (at < text.size() && (text[at] == U'⁺' || text[at] == U'⁻')) {
    // A sign without digits is a single charge: "Na⁺" gives 1, "SO₄²⁻" gives -2.
    parts.charge = (digits ? magnitude : 1) * (text[at] == U'⁺' ? 1 : -1);
    ++at;
  } else if (digits) {
    // Superscript digits without a sign are not a charge.
    return std::nullopt;
  }
  if (at < text.size() && (text[at] == U'↑' || text[at] == U'↓')) ++at;
  if (at != text.size()) return std::nullopt;
  return parts;
}

std::optional<long long> relativeMassTenths(std::string_view formula) {
  auto parts = readFormula(formula);
  if (!parts) return std::nullopt;
  long long total = 0;
  for (const auto& [symbol, count] : parts->atoms) {
    const Element* found = nullptr;
    for (const auto& element : ELEMENTS()) {
      if (symbol == element.symbol) found = &element;
    }
    if (found == nullptr) return std::nullopt;
    // Rounding each mass to whole tenths before multiplying keeps the sum exact: 35.5 becomes 355,
    // and two of them 710.
    total += std::llround(found->mass * 10) * count;
  }
  return total;
}

std::optional<Equation> readEquation(std::string_view text) {
  Equation equation;
  std::string whole(text);
  std::string arrow = "→";
  auto at = whole.find(arrow);
  if (at == std::string::npos) {
    arrow = "⇌";
    at = whole.find(arrow);
    equation.reversible = true;
  }
  // A space must stand before the arrow; it is cut off with the left side. Positions here are
  // bytes, hence arrow.size() below.
  if (at == std::string::npos || at == 0 || whole[at - 1] != ' ') return std::nullopt;
  std::string left = whole.substr(0, at - 1);
  std::string right = whole.substr(at + arrow.size());
  if (right.starts_with("(")) {
    // The condition ends at the first closing parenthesis, so it cannot hold a nested pair.
    auto close = right.find(')');
    if (close == std::string::npos) return std::nullopt;
    equation.condition = right.substr(1, close - 1);
    right = right.substr(close + 1);
  }
  if (!right.starts_with(" ")) return std::nullopt;
  right = right.substr(1);

  auto readSide = [](const std::string& side, std::vector<Term>& terms) {
    std::size_t start = 0;
    while (true) {
      // The spaces belong to the separator, which keeps it distinct from the superscript plus of
      // an ion.
      auto plus = side.find(" + ", start);
      std::string piece = side.substr(start, plus == std::string::npos ? plus : plus - start);
      Term term;
      std::size_t digits = 0;
      while (digits < piece.size() && piece[digits] >= '0' && piece[digits] <= '9') ++digits;
      // Only ASCII digits count as the coefficient; the formula's own numbers are subscripts.
      // Without digits the default of 1 stays.
      if (digits > 0) term.coefficient = std::stoi(piece.substr(0, digits));
      term.formula = piece.substr(digits);
      if (term.coefficient < 1 || !readFormula(term.formula)) return false;
      terms.push_back(term);
      if (plus == std::string::npos) return true;
      start = plus + 3;
    }
  };
  if (!readSide(left, equation.reactants) || !readSide(right, equation.products)) {
    return std::nullopt;
  }
  return equation;
}

bool isBalanced(const Equation& equation) {
  auto tally = [](const std::vector<Term>& terms) {
    std::map<std::string, int> atoms;
    int charge = 0;
    for (const auto& term : terms) {
      auto parts = readFormula(term.formula);
      // The formula is taken as readable, which readEquation has already checked for its terms; an
      // Equation filled in by hand must meet the same condition.
      for (const auto& [symbol, count] : parts->atoms) atoms[symbol] += count * term.coefficient;
      charge += parts->charge * term.coefficient;
    }
    return std::make_pair(atoms, charge);
  };
  return tally(equation.reactants) == tally(equation.products);
}

int coefficientOf(const Equation& equation, std::string_view formula) {
  // Only the equation's terms lose their mark, so the caller must ask for "H₂", not "H₂↑".
  auto bare = [](std::string text) {
    for (const std::string mark : {"↑", "↓"}) {
      if (text.ends_with(mark)) text.erase(text.size() - mark.size());
    }
    return text;
  };
  for (const auto* side : {&equation.reactants, &equation.products}) {
    for (const auto& term : *side) {
      if (bare(term.formula) == formula) return term.coefficient;
    }
  }
  return 0;
}

std::string exactDecimal(long long numerator, long long denominator) {
  if (denominator == 0) return "";
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // Without reducing first, 3/6 would never divide a power of ten, although it is 0.5.
  long long divisor = gcd(std::llabs(numerator), denominator);
  if (divisor > 1) {
    numerator /= divisor;
    denominator /= divisor;
  }
  long long scale = 1;
  for (int places = 0; places <= 6; ++places, scale *= 10) {
    // The first power of ten that the denominator divides gives the fewest places: 1/8 stops at
    // 1000 and becomes 125/1000. A third never fits and falls through to the empty text.
    if (scale % denominator == 0) return decStr(numerator * (scale / denominator), scale);
  }
  return "";
}

long long thousandths(double value) {
  // Rounds instead of truncating because most decimals, 4.6 among them, have no exact binary form.
  return std::llround(value * 1000);
}

}  // namespace quillo::chemistry
