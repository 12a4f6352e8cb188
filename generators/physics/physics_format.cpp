/*
 * Turns numbers into scientific notation and builds question texts from templates. A call to
 * phrase picks a template through wording, which looks in an index of WORDINGS() grouped by kind,
 * and passes it to fill to put the values in. The index is built on first use and shared by later
 * calls.
 */
#include "generators/physics/physics_format.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

#include "generators/physics/physics_tables.h"
#include "generators/shared/numeric.h"

namespace quillo::physics {

namespace {

// Keys and texts are views of the table's own strings, so those must outlive the map.
const std::map<std::string_view, std::vector<std::string_view>>& wordingsByKind() {
  static const auto byKind = [] {
    std::map<std::string_view, std::vector<std::string_view>> map;
    for (const auto& row : WORDINGS()) map[row.kind].push_back(row.text);
    return map;
  }();
  return byKind;
}

}  // namespace

std::string sci(const std::string& mantissa, long long exponent) {
  return mantissa + "×10" + sup(exponent);
}

std::string sciNormal(double value, long long exponent) {
  // Zero would never leave the second loop, since multiplying it by ten keeps it below 1.
  if (value == 0.0) return "0";
  while (std::fabs(value) >= 10.0) {
    value /= 10.0;
    ++exponent;
  }
  while (std::fabs(value) < 1.0) {
    value *= 10.0;
    --exponent;
  }
  // 9.9996 rounds to 10: that mantissa belongs to the next power.
  std::string mantissa = roundedDecimal(value, 3, Halves::upPastNoise);
  if (mantissa == "10" || mantissa == "-10") {
    mantissa = value < 0 ? "-1" : "1";
    ++exponent;
  }
  // A zero exponent drops the power: (250, -2) scales to 2.5 and 0, giving "2.5".
  if (exponent == 0) return mantissa;
  return sci(mantissa, exponent);
}

double number(const char* cell) {
  return std::strtod(cell, nullptr);
}

std::string fill(std::string_view text,
                 std::initializer_list<std::pair<std::string_view, std::string>> values) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    auto open = text.find('{', i);
    if (open == std::string_view::npos) break;
    auto close = text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(i, open - i));
    std::string_view name = text.substr(open + 1, close - open - 1);
    bool found = false;
    for (const auto& [key, value] : values) {
      if (key == name) {
        out += value;
        found = true;
        break;
      }
    }
    // An unknown name stays in the text, braces included.
    if (!found) out.append(text.substr(open, close - open + 1));
    i = close + 1;
  }
  // Copies what follows the last closed placeholder, including a "{" that is never closed.
  out.append(text.substr(i));
  return out;
}

std::string_view wording(Random& random, std::string_view kind) {
  auto found = wordingsByKind().find(kind);
  if (found == wordingsByKind().end()) return {};
  return pick(random, found->second);
}

std::string phrase(Random& random, std::string_view kind,
                   std::initializer_list<std::pair<std::string_view, std::string>> values) {
  return fill(wording(random, kind), values);
}

}  // namespace quillo::physics
