// Generators of grades 10 to 12.
#include <string>
#include <vector>

#include "engine/decimal_text.h"
#include "generators/geography/geography_generators.h"
#include "generators/shared/slips.h"

namespace quillo::geography {

RawProblem g10LapseRate(Random& random) {
  int foot = pick(random, {24, 26, 28, 30});
  int footHeight = pick(random, {100, 200, 300, 500});
  int rise = pick(random, {1000, 2000, 3000});
  // 0.6 ℃ per 100 m is 6 ℃ per 1000 m, so the result stays whole.
  int drop = rise / 1000 * 6;
  int summit = foot - drop;
  // The drop added, the summit's altitude taken for the rise, 0.6 ℃ per 1000 m.
  std::vector<std::string> slips = {
      std::to_string(foot + drop) + " ℃",
      roundedDecimal(foot - (footHeight + rise) * 0.006, 1) + " ℃",
      roundedDecimal(foot - drop / 10.0, 1) + " ℃",
  };
  return withSlips({"山脚海拔 " + std::to_string(footHeight) + " 米处气温 " + std::to_string(foot) +
                        " ℃，山顶海拔 " + std::to_string(footHeight + rise) +
                        " 米，山顶气温（每升高 100 米降 0.6 ℃）",
                    std::to_string(summit) + " ℃"},
                   slips);
}

RawProblem g11PopGrowth(Random& random) {
  int birth = pick(random, {15, 20, 25, 30});
  int death = pick(random, {5, 6, 8, 10});
  // The rates added, or the death rate less the birth rate.
  return withSlips({"某地区人口出生率 " + std::to_string(birth) + "‰，死亡率 " +
                        std::to_string(death) + "‰，人口自然增长率",
                    std::to_string(birth - death) + "‰"},
                   {std::to_string(birth + death) + "‰", std::to_string(death - birth) + "‰"});
}

}  // namespace quillo::geography
