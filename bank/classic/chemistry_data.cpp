// Givens of the classic chemistry calculations.
#include "bank/classic/classic_data.h"

namespace quillo::bank::classic {

namespace {

// clang-format off
// Relative atomic masses in tenths, as the junior-high textbook rounds them.
constexpr AtomicMassRow MASSES[] = {
    {"H", 10},
    {"C", 120},
    {"O", 160},
    {"N", 140},
    {"Na", 230},
    {"Cl", 355},
    {"Ca", 400},
    {"S", 320},
    {"K", 390},
    {"Fe", 560},
    {"Al", 270},
    {"Mg", 240},
    {"Mn", 550},
};

constexpr const char* FORMULAS[] = {
    "H2O", "CO2", "O2", "N2", "CH4", "NH3", "NaCl",
    "CaCO3", "NaOH", "H2SO4", "Na2CO3", "KNO3", "CO", "SO2",
    "Fe2O3", "Al2O3", "HNO3", "KMnO4", "H2O2", "CaO", "MgO",
};

constexpr SolutionRow SALT_SOLUTIONS[] = {
    {20, 80},
    {25, 100},
    {15, 35},
    {30, 70},
    {10, 40},
    {25, 75},
    {40, 60},
};

}  // namespace

std::span<const AtomicMassRow> ATOMIC_MASSES() { return MASSES; }
std::span<const char* const> MOLECULE_FORMULAS() { return FORMULAS; }
std::span<const SolutionRow> SALT_SOLUTION_ROWS() { return SALT_SOLUTIONS; }

// clang-format on

}  // namespace quillo::bank::classic
