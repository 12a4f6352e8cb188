// Generators of grades 10 to 12.
#include <string>

#include "generators/geography/geography_generators.h"

namespace quillo::geography {

RawProblem g10LapseRate(Random& random) {
  int foot = pick(random, {24, 26, 28, 30});
  int footHeight = pick(random, {100, 200, 300, 500});
  int rise = pick(random, {1000, 2000, 3000});
  // 0.6 ℃ per 100 m is 6 ℃ per 1000 m, so the result stays whole.
  int summit = foot - rise / 1000 * 6;
  return {"山脚海拔 " + std::to_string(footHeight) + " 米处气温 " + std::to_string(foot) +
              " ℃，山顶海拔 " + std::to_string(footHeight + rise) +
              " 米，山顶气温（每升高 100 米降 0.6 ℃）",
          std::to_string(summit) + " ℃"};
}

RawProblem g11PopGrowth(Random& random) {
  int birth = pick(random, {15, 20, 25, 30});
  int death = pick(random, {5, 6, 8, 10});
  return {"某地区人口出生率 " + std::to_string(birth) + "‰，死亡率 " + std::to_string(death) +
              "‰，人口自然增长率",
          std::to_string(birth - death) + "‰"};
}

}  // namespace quillo::geography
