#include "engine/unit_spellings.h"

#include <algorithm>
#include <iterator>

namespace quillo {

namespace {

constexpr UnitSpelling SPELLINGS[] = {
    {U"千米/小时", U"km/h"},
    {U"千米/时", U"km/h"},
    {U"千米每小时", U"km/h"},
    {U"米/秒", U"m/s"},
    {U"米每秒", U"m/s"},
    {U"千克", U"kg"},
    {U"克", U"g"},
    {U"千米", U"km"},
    {U"米", U"m"},
    {U"分米", U"dm"},
    {U"厘米", U"cm"},
    {U"毫米", U"mm"},
    {U"平方米", U"m²"},
    {U"平方分米", U"dm²"},
    {U"平方厘米", U"cm²"},
    {U"立方米", U"m³"},
    {U"立方分米", U"dm³"},
    {U"立方厘米", U"cm³"},
    {U"升", U"l"},
    {U"毫升", U"ml"},
    {U"秒", U"s"},
    {U"牛", U"n"},
    {U"牛顿", U"n"},
    {U"焦", U"j"},
    {U"焦耳", U"j"},
    {U"瓦", U"w"},
    {U"瓦特", U"w"},
    {U"千瓦", U"kw"},
    {U"伏", U"v"},
    {U"伏特", U"v"},
    {U"安", U"a"},
    {U"安培", U"a"},
    {U"欧", U"ω"},
    {U"欧姆", U"ω"},
    {U"帕", U"pa"},
    {U"帕斯卡", U"pa"},
    {U"千克/立方米", U"kg/m³"},
    {U"克/立方厘米", U"g/cm³"},
    {U"千瓦时", U"kw·h"},
    {U"度", U"kw·h"},
    {U"kwh", U"kw·h"},
    {U"摩尔", U"mol"},
};

// Latin tails that may follow a bare number.
constexpr std::u32string_view LATIN_UNITS[] = {
    // clang-format off
    U"km/h",
    U"m/s",
    U"m/s²",
    U"kg",
    U"g",
    U"km",
    U"m",
    U"dm",
    U"cm",
    U"mm",
    U"m²",
    U"dm²",
    U"cm²",
    U"m³",
    U"dm³",
    U"cm³",
    U"l",
    U"ml",
    U"s",
    U"h",
    U"min",
    U"n",
    U"j",
    U"w",
    U"kw",
    U"v",
    U"a",
    U"pa",
    U"kg/m³",
    U"g/cm³",
    U"kw·h",
    U"mol",
    U"g/mol",
    U"mol/l",
    U"k",
    U"hz",
    U"t",
    U"n/kg",
    U"j/(kg·℃)",
    U"ma",
    U"kpa",
    U"mpa",
    U"kj",
    U"mm²",
    // clang-format on
};

}  // namespace

std::span<const UnitSpelling> UNIT_SPELLINGS() {
  return SPELLINGS;
}

std::optional<std::u32string_view> canonicalUnit(std::u32string_view tail) {
  for (const auto& unit : SPELLINGS) {
    if (unit.spelling == tail) return unit.canonical;
  }
  return std::nullopt;
}

bool isLatinUnit(std::u32string_view tail) {
  return std::find(std::begin(LATIN_UNITS), std::end(LATIN_UNITS), tail) != std::end(LATIN_UNITS);
}

}  // namespace quillo
