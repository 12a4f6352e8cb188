#include "engine/random.h"

#include <cmath>
#include <random>

namespace quillo {

Random::Random(std::uint64_t seed) : state_(seed) {}

Random Random::fresh() {
  std::random_device device;
  std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  return Random(seed);
}

// splitmix64: tiny, fast, and every 64-bit seed gives a well-mixed stream.
double Random::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 53 bits give every double in [0, 1) on a 2^-53 grid.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

long long randInt(Random& random, long long min, long long max) {
  double span = static_cast<double>(max - min + 1);
  return static_cast<long long>(std::floor(random.next() * span)) + min;
}

}  // namespace quillo
