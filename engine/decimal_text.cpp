/*
 * Writes numbers as short decimal texts. The usual path scales a double by a power of ten, rounds
 * it to an integer and lets exact integer arithmetic produce the digits, so no binary noise
 * reaches the text. Whole values below 10¹⁵ skip the scaling, and values too large to scale are
 * formatted straight from the double.
 */
#include "engine/decimal_text.h"

#include <charconv>
#include <cmath>

namespace quillo {

namespace {

// The fixed-point digits of the double itself, trailing zeros dropped.
std::string largeDecimal(double value, int places) {
  // The largest double has 309 digits before its point, which leaves room for a sign, the point
  // and dozens of decimals.
  char digits[400];
  auto [end, error] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, places);
  if (error != std::errc()) return "0";
  std::string out(digits, end);
  // Without a point the zeros at the end are part of the number and must stay. The infinities and
  // not-a-number, written as words, also leave here.
  if (out.find('.') == std::string::npos) return out;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

}  // namespace

// Splits the magnitude into whole part and remainder, and adds the sign separately. For (-25, 10)
// the magnitude 25 gives 2 and 5, hence "-2.5". The sign comes from `scaled`, since the whole part
// may be 0, as in (-5, 10) → "-0.5".
std::string decStr(long long scaled, long long scale) {
  std::size_t places = 0;
  for (long long s = scale; s > 1; s /= 10) ++places;
  // Negated as unsigned, so the most negative long long has a magnitude too.
  unsigned long long magnitude = scaled < 0 ? 0ULL - static_cast<unsigned long long>(scaled)
                                            : static_cast<unsigned long long>(scaled);
  auto unit = static_cast<unsigned long long>(scale);
  std::string fraction = std::to_string(magnitude % unit);
  // Restores zeros lost right after the point: (405, 100) leaves the remainder 5, which must
  // become "05" to give "4.05" and not "4.5".
  if (fraction.size() < places) fraction.insert(0, places - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string out = scaled < 0 ? "-" : "";
  out += std::to_string(magnitude / unit);
  if (!fraction.empty()) out += "." + fraction;
  return out;
}

std::string roundedDecimal(double value, int places, Halves halves) {
  // The cast to an integer also turns a negative zero into a plain "0".
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  long long scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  // The bound of 10¹⁸ lies well below the long long limit of about 9.2 × 10¹⁸, so the cast at the
  // end cannot overflow after rounding.
  auto factor = static_cast<double>(scale);
  // Not-a-number and the infinities fail this test too.
  if (!(std::fabs(value) < 1e18 / factor)) return largeDecimal(value, places);
  double scaled = value * factor;
  // The two modes part at negative halves: a scaled value of -2.5 becomes -3 with round but -2
  // with floor. The extra 1e-7 lifts 1000.49999995 past the half, so it becomes 1001.
  double rounded =
      halves == Halves::awayFromZero ? std::round(scaled) : std::floor(scaled + 0.5 + 1e-7);
  return decStr(static_cast<long long>(rounded), scale);
}

}  // namespace quillo
