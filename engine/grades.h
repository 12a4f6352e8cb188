// Grade ids "g1" to "g12": their number, label and stage, the same in every
// subject engine.
#pragma once

#include <optional>
#include <string>

namespace quillo {

// The number after "g" in a grade id, or nothing for an id of another shape.
std::optional<int> gradeNumber(const std::string& grade);

// The id of a grade number: 7 → "g7".
std::string gradeId(int number);

}  // namespace quillo
