// Reading the formulas and equations of the chemistry tables, and the exact
// arithmetic the calculation types answer with.
//
// A formula is written with Unicode subscript digits and may carry groups in
// parentheses, an ion charge in superscripts and a gas or precipitate mark:
// "Al₂(SO₄)₃", "SO₄²⁻", "H₂↑". An equation joins terms with " + " on either
// side of "→" or "⇌"; a reaction condition in parentheses may follow the arrow:
// "2H₂O →(通电) 2H₂↑ + O₂↑".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo::chemistry {

struct FormulaParts {
  std::map<std::string, int> atoms;  // element symbol → number of atoms
  int charge = 0;
};

// The atoms and charge of a formula; empty when it cannot be read.
std::optional<FormulaParts> readFormula(std::string_view formula);

// The relative formula mass in tenths (Cl counts 355), from the element
// table's school values; empty when the formula holds an unknown element.
std::optional<long long> relativeMassTenths(std::string_view formula);

struct Term {
  int coefficient = 1;
  std::string formula;
};

struct Equation {
  std::vector<Term> reactants;
  std::vector<Term> products;
  std::string condition;  // "" when the arrow carries none
  bool reversible = false;
};

std::optional<Equation> readEquation(std::string_view text);

// True when every element and the total charge are the same on both sides.
bool isBalanced(const Equation& equation);

// The coefficient of a formula on either side (marks ignored); 0 when absent.
int coefficientOf(const Equation& equation, std::string_view formula);

// numerator ÷ denominator as a decimal in its shortest form; empty when it does
// not end within six decimal places.
std::string exactDecimal(long long numerator, long long denominator);

// A table number (at most three decimal places) in thousandths: 4.6 → 4600.
long long thousandths(double value);

}  // namespace quillo::chemistry
