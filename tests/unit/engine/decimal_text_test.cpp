#include "engine/decimal_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace quillo {
namespace {

TEST(DecStr, ExactScaledDecimals) {
  struct Case {
    long long scaled, scale;
    std::string text;
  };
  const Case cases[] = {
      {432, 100, "4.32"},
      {400, 100, "4"},
      {5, 100, "0.05"},
      {-25, 10, "-2.5"},
      {-5, 100, "-0.05"},
      {0, 1000, "0"},
      {10, 10, "1"},
      {1230, 1000, "1.23"},
      {12345, 10000, "1.2345"},
      {7, 10000, "0.0007"},
      {-300, 100, "-3"},
      {36, 10, "3.6"},
      {12, 1, "12"},
      {LLONG_MIN, 1, "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decStr(c.scaled, c.scale), c.text) << c.scaled << " / " << c.scale;
  }
}

TEST(RoundedDecimal, Table) {
  constexpr auto AWAY = Halves::awayFromZero;
  constexpr auto UP = Halves::upPastNoise;
  struct Case {
    double value;
    int places;
    Halves halves;
    std::string text;
  };
  const Case cases[] = {
      // Binary noise and trailing zeros never show.
      {0.1 + 0.2, 4, AWAY, "0.3"},
      {2.5, 3, UP, "2.5"},
      {3.0, 3, UP, "3"},
      {4.0 / 3, 3, UP, "1.333"},
      {0.0005, 6, AWAY, "0.0005"},
      {-4, 4, AWAY, "-4"},
      // A zero, however it was reached, has no sign.
      {-0.0, 4, AWAY, "0"},
      {-0.00001, 4, AWAY, "0"},
      {-0.0001, 3, UP, "0"},
      {1e-9, 4, AWAY, "0"},
      // Halves: an exact binary half, then one a hair below it.
      {2.00005, 4, AWAY, "2.0001"},
      {-2.00005, 4, AWAY, "-2.0001"},
      {1.0625, 3, AWAY, "1.063"},
      {1.0625, 3, UP, "1.063"},
      {-1.0625, 3, AWAY, "-1.063"},
      {-1.0625, 3, UP, "-1.062"},
      {4.0005, 3, AWAY, "4"},
      {4.0005, 3, UP, "4.001"},
      // Past the scaled range: whole values in full, others from the double's digits.
      {1e15, 4, AWAY, "1000000000000000"},
      {-2.5e15, 4, AWAY, "-2500000000000000"},
      {123456789012345.5, 4, AWAY, "123456789012345.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundedDecimal(c.value, c.places, c.halves), c.text)
        << c.value << " to " << c.places << " places";
  }
  EXPECT_EQ(roundedDecimal(1e300, 4).size(), 301u);
}

}  // namespace
}  // namespace quillo
