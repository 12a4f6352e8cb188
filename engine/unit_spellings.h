// The unit spellings fill-in grading knows, compiled from engine/tables/: a
// tail after a number written in Chinese or in symbols means one unit
// ("千米/时" = "km/h"), and a Latin tail that is a unit may follow a bare
// number ("3 m/s" for "3"), where any other Latin tail is a variable or the
// imaginary unit and part of the value. Tails are compared in lower case, as
// fill-in keys are.
#pragma once

#include <optional>
#include <string_view>

#include "engine/engine_tables.h"

namespace quillo {

// The one spelling of a unit tail, or nothing when the tail is not a unit
// written another way.
std::optional<std::u32string_view> canonicalUnit(std::u32string_view tail);

// Whether a Latin tail is a unit that may follow a bare number.
bool isLatinUnit(std::u32string_view tail);

}  // namespace quillo
