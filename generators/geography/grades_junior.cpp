// Generators of grades 7 to 9.
#include <string>

#include "generators/geography/geography_generators.h"
#include "generators/shared/numeric.h"

namespace quillo::geography {

namespace {

// Time zones are named with Chinese numerals, as textbooks write them: 东八区, 西五区.
std::string zoneName(const char* side, int zone) {
  return std::string(side) + chineseNumeral(zone) + "区";
}

}  // namespace

RawProblem g7Timezone(Random& random) {
  while (true) {
    int base = pick(random, {6, 8, 10, 12, 14, 16, 20});
    if (random.next() < 0.6) {
      int zone = pick(random, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12});
      int result = base + (zone - 8);
      if (result <= 0 || result >= 24) continue;
      return {"东八区区时为 " + std::to_string(base) + " 时，" + zoneName("东", zone) + "的区时",
              std::to_string(result) + " 时"};
    }
    int zone = pick(random, {1, 2, 3, 4, 5});
    int result = base - (8 + zone);
    if (result <= 0) continue;
    return {"东八区区时为 " + std::to_string(base) + " 时，" + zoneName("西", zone) + "的区时",
            std::to_string(result) + " 时"};
  }
}

}  // namespace quillo::geography
