// Decimal numbers as questions, answers and choices write them: without
// trailing zeros, and with no sign on a zero.
#pragma once

#include <string>

namespace quillo {

// scaled / scale (scale a power of ten) exactly: (432, 100) → "4.32",
// (-25, 10) → "-2.5", (400, 100) → "4".
std::string decStr(long long scaled, long long scale);

// Where a value half-way between two neighbours at the last kept place goes.
enum class Halves {
  // 2.00005 → "2.0001" and -2.00005 → "-2.0001" at four places.
  awayFromZero,
  // Upward; a value less than 10⁻⁷ of the last place below the half counts as
  // the half, so binary noise in a computed quantity (1.0004999…) does not
  // decide the rounding.
  upPastNoise,
};

// value rounded to `places` (at least 1) decimals. Whole values below 10¹⁵ are
// written in full; where value × 10^places would not fit a long long, the
// decimal digits of the double itself are rounded instead.
std::string roundedDecimal(double value, int places, Halves halves = Halves::awayFromZero);

}  // namespace quillo
