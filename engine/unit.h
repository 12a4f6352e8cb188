// A curriculum unit: one textbook unit of a grade, with the engine types and
// pattern generators that serve it. The catalogue of units lives above the
// engine; this record is shared by everything that narrows a quiz to a unit.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillo {

struct Unit {
  // Unique across the catalogue: subject letter ("m", "p", "c"), grade number,
  // "a" for the "上" semester or "b" for "下", position in the semester from 1.
  std::string k;
  std::string name;
  // Engine type keys of the grade's "pep" registry; absent: no generated problems.
  std::optional<std::vector<std::string>> types;
  // Pattern generator keys offered for the grade; absent: no pattern problems.
  std::optional<std::vector<std::string>> gens;
};

}  // namespace quillo
