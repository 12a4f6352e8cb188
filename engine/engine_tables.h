// The row shapes of engine/tables/, compiled into the program.
#pragma once

#include <span>

namespace quillo {

// One way a pupil may write a unit, and the one spelling keys carry; a
// canonical spelling in Latin letters is one of the Latin units too, so that
// the bare number alone still answers "3 千米/时".
struct UnitSpelling {
  const char* spelling;   // "千米/时"
  const char* canonical;  // "km/h"
};
std::span<const UnitSpelling> UNIT_SPELLINGS();

// A unit in Latin letters that may follow a bare number.
struct LatinUnit {
  const char* unit;
};
std::span<const LatinUnit> LATIN_UNITS();

// What a near miss tells the pupil: a reason key of kind grading and its words.
struct GradingReason {
  const char* reason;
  const char* text;
};
std::span<const GradingReason> GRADING_REASONS();

// An English short form and the full words it stands for. "'s" reads as
// "is", the reading school keys carry; "'d", "would" and "had" alike, has no
// row.
struct Contraction {
  const char* shortForm;  // "don't"
  const char* fullForm;   // "do not"
};
std::span<const Contraction> CONTRACTIONS();

}  // namespace quillo
