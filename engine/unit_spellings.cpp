/*
 * Looks up unit tails in two tables converted on first use and then kept unchanged; matching is
 * exact and linear, so a tail must arrive in the tables' own letter case.
 */
#include "engine/unit_spellings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/text.h"

namespace quillo {

namespace {

// Grading reads code points, the tables hold UTF-8: both are converted once.
const std::vector<std::pair<std::u32string, std::u32string>>& spellings() {
  static const auto list = [] {
    std::vector<std::pair<std::u32string, std::u32string>> out;
    for (const auto& row : UNIT_SPELLINGS()) {
      out.emplace_back(toCodePoints(row.spelling), toCodePoints(row.canonical));
    }
    return out;
  }();
  return list;
}

const std::vector<std::u32string>& latinUnits() {
  static const auto list = [] {
    std::vector<std::u32string> out;
    for (const auto& row : LATIN_UNITS()) out.push_back(toCodePoints(row.unit));
    return out;
  }();
  return list;
}

}  // namespace

std::optional<std::u32string_view> canonicalUnit(std::u32string_view tail) {
  // Rows are bound by reference because the returned view points into the static list; a copied
  // row would leave it dangling. The first matching row wins.
  for (const auto& [spelling, canonical] : spellings()) {
    if (spelling == tail) return std::u32string_view(canonical);
  }
  return std::nullopt;
}

bool isLatinUnit(std::u32string_view tail) {
  const auto& units = latinUnits();
  return std::find(units.begin(), units.end(), tail) != units.end();
}

}  // namespace quillo
