// Givens of the classic physics calculations: textbook values whose computed
// answers come out whole or as short terminating decimals.
#include "bank/classic/classic_data.h"

namespace quillo::bank::classic {

namespace {

// clang-format off
// Aluminium 2.7, iron 7.9, copper 8.9, mercury 13.6 and a 1 g/cm³ sample.
constexpr DensityRow DENSITIES[] = {
    {54, 20},
    {81, 30},
    {79, 10},
    {158, 20},
    {89, 10},
    {267, 30},
    {136, 10},
    {200, 200},
};

constexpr PressureRow PRESSURES[] = {
    {100, 1},
    {200, 2},
    {300, 3},
    {100, 2},
    {200, 5},
    {150, 3},
};

constexpr PowerRow POWERS[] = {
    {600, 2},
    {1200, 4},
    {3000, 5},
    {6000, 10},
    {1800, 3},
    {900, 3},
};

constexpr CircuitRow OHM[] = {
    {6, 5},
    {12, 10},
    {12, 5},
    {24, 20},
    {36, 30},
    {24, 10},
    {6, 20},
    {12, 20},
};

constexpr CircuitRow ELEC_POWER[] = {
    {220, 5},
    {220, 10},
    {220, 20},
    {110, 20},
    {110, 5},
};

constexpr EnergyRow ENERGY[] = {
    {100, 10},
    {1000, 1},
    {40, 5},
    {60, 10},
    {1000, 2},
    {500, 4},
};

}  // namespace

std::span<const DensityRow> DENSITY_ROWS() { return DENSITIES; }
std::span<const PressureRow> PRESSURE_ROWS() { return PRESSURES; }
std::span<const PowerRow> POWER_ROWS() { return POWERS; }
std::span<const CircuitRow> OHM_ROWS() { return OHM; }
std::span<const CircuitRow> ELEC_POWER_ROWS() { return ELEC_POWER; }
std::span<const EnergyRow> ENERGY_ROWS() { return ENERGY; }

// clang-format on

}  // namespace quillo::bank::classic
