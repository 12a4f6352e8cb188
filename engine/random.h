// The one uniform random source every generator and assembly step draws from.
// A seed reproduces a whole call; without one, the source is seeded from the OS.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace quillo {

class Random {
 public:
  explicit Random(std::uint64_t seed);
  // A source seeded from std::random_device.
  static Random fresh();

  // A uniform double r in [0, 1).
  double next();

 private:
  std::uint64_t state_;
};

// floor(r × (max − min + 1)) + min: uniform over [min, max], both included.
long long randInt(Random& random, long long min, long long max);

// The element at randInt(0, size − 1) of a vector, array or span; it must not be empty.
template <typename List>
const auto& pick(Random& random, const List& list) {
  auto last = static_cast<long long>(std::size(list)) - 1;
  return list[static_cast<std::size_t>(randInt(random, 0, last))];
}

template <typename T>
T pick(Random& random, std::initializer_list<T> list) {
  return *(list.begin() + randInt(random, 0, static_cast<long long>(list.size()) - 1));
}

// A fair coin from a fresh r: true when r < 0.5.
inline bool coin(Random& random) {
  return random.next() < 0.5;
}

// Fisher–Yates from the last position down on a copy; the input stays unchanged.
template <typename T>
std::vector<T> shuffle(Random& random, std::vector<T> list) {
  for (long long i = static_cast<long long>(list.size()) - 1; i >= 1; --i) {
    auto j = randInt(random, 0, i);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
  return list;
}

}  // namespace quillo
