// The notation of physics questions and answers: powers of ten and question
// templates.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/random.h"

namespace quillo::physics {

// mantissa "×10" and the exponent in superscript digits: ("4.2", 5) → "4.2×10⁵".
std::string sci(const std::string& mantissa, long long exponent);

// value×10^exponent with the mantissa moved into [1, 10) and rounded to three
// places, halves upward past noise:
// (12, -3) → "1.2×10⁻²", (2.25, 8) → "2.25×10⁸", (0.5, 8) → "5×10⁷".
std::string sciNormal(double value, long long exponent);

// A decimal number written in a table cell.
double number(const char* cell);

// The template with each "{name}" replaced by its value.
std::string fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string>> values);

// One wording of the kind, picked uniformly; the kind must exist in WORDINGS().
std::string_view wording(Random& random, std::string_view kind);

// picks a wording of the kind and fills it.
std::string phrase(Random& random, std::string_view kind,
                   std::initializer_list<std::pair<std::string_view, std::string>> values);

}  // namespace quillo::physics
