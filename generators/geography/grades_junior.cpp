// Generators of grades 7 to 9.
#include <initializer_list>
#include <string>
#include <vector>

#include "generators/geography/geography_generators.h"
#include "generators/shared/numeric.h"
#include "generators/shared/slips.h"

namespace quillo::geography {

namespace {

// Time zones are named with Chinese numerals, as textbooks write them: 东八区, 西五区.
std::string zoneName(const char* side, int zone) {
  return std::string(side) + chineseNumeral(zone) + "区";
}

// Only hours of one day are offered; a slip that crosses midnight would be
// told apart by its date.
RawProblem zoneProblem(int base, const std::string& zone, int result,
                       std::initializer_list<int> slipHours) {
  std::vector<std::string> slips;
  for (int hour : slipHours) {
    if (hour > 0 && hour < 24) slips.push_back(std::to_string(hour) + " 时");
  }
  return withSlips({"东八区区时为 " + std::to_string(base) + " 时，" + zone + "的区时",
                    std::to_string(result) + " 时"},
                   slips);
}

}  // namespace

RawProblem g7Timezone(Random& random) {
  while (true) {
    int base = pick(random, {6, 8, 10, 12, 14, 16, 20});
    if (random.next() < 0.6) {
      int zone = pick(random, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12});
      int result = base + (zone - 8);
      if (result <= 0 || result >= 24) continue;
      // The difference counted the wrong way, or a zone's number taken for the difference.
      return zoneProblem(base, zoneName("东", zone), result,
                         {base - (zone - 8), base + zone, base - zone});
    }
    int zone = pick(random, {1, 2, 3, 4, 5});
    int result = base - (8 + zone);
    if (result <= 0) continue;
    // The zones subtracted across the prime meridian, the difference counted
    // the wrong way, Beijing's eight forgotten.
    return zoneProblem(base, zoneName("西", zone), result,
                       {base - (8 - zone), base + (8 + zone), base - zone});
  }
}

}  // namespace quillo::geography
