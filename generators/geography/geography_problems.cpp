/*
 * Builds the geography engine from a list of grades, each holding types that pair a key and a
 * title with a generator function. Most generators draw a row from a fact table through one shared
 * helper, while time zones, the lapse rate and population growth compute their answers from random
 * numbers. Edition plans then rearrange or limit the grades by the same grade and type keys, so a
 * renamed key has to change in both lists. The engine is put together on the first request and
 * shared afterwards.
 */
#include "generators/geography/geography_problems.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generators/geography/geography_tables.h"
#include "generators/shared/numeric.h"

namespace quillo::geography {

namespace {

// One uniform row of a fact table, unchanged.
RawProblem fromTable(std::span<const GeographyFact> table, Random& random,
                     std::string_view typeKey) {
  const GeographyFact& row = pick(random, table);
  // The braces fill RawProblem by position, so the order of these values matters. The last one
  // joins type key and kind, as in "earth:river", which keeps equal kinds of different tables
  // apart.
  return {row.question,
          row.answer,
          {row.accepted.begin(), row.accepted.end()},
          row.orderFree,
          std::string(typeKey) + ":" + row.kind};
}

RawProblem g7Earth(Random& random) {
  return fromTable(EARTH7(), random, "earth");
}
RawProblem g7SunLight(Random& random) {
  return fromTable(SUNLIGHT(), random, "sunlight");
}
RawProblem g8ChinaGeo(Random& random) {
  return fromTable(CHINA8(), random, "chinaGeo");
}
RawProblem g8Climate(Random& random) {
  return fromTable(CLIMATE8(), random, "climate");
}
RawProblem g9WorldGeo(Random& random) {
  return fromTable(WORLD9(), random, "worldGeo");
}
RawProblem g10Natural(Random& random) {
  return fromTable(NATURAL10(), random, "natural");
}
RawProblem g11Human(Random& random) {
  return fromTable(HUMAN11(), random, "human");
}
RawProblem g12Region(Random& random) {
  return fromTable(REGION12(), random, "region");
}

GradeEntry grade(const std::string& value, std::vector<TypeEntry> types) {
  GradeEntry entry = gradeShell(value);
  entry.types = std::move(types);
  return entry;
}

std::vector<GradeEntry> geographyGrades() {
  return {
      grade("g7", {{"timezone", "时区计算", g7Timezone, 2},
                   {"earth", "地球与地图", g7Earth},
                   {"sunlight", "地球运动", g7SunLight}}),
      grade("g8", {{"chinaGeo", "中国疆域与河流", g8ChinaGeo}, {"climate", "中国气候", g8Climate}}),
      grade("g9", {{"worldGeo", "世界地理", g9WorldGeo}}),
      grade("g10", {{"lapseRate", "气温垂直递减", g10LapseRate, 2},
                    {"natural", "自然地理", g10Natural, 2}}),
      grade("g11",
            {{"popGrowth", "人口自然增长率", g11PopGrowth, 2}, {"human", "人文地理", g11Human, 2}}),
      grade("g12", {{"region", "区域发展", g12Region, 2}}),
  };
}

// 湘教版 and 中图版 teach world geography in grade 7 as well.
std::vector<std::pair<std::string, std::vector<std::string>>> worldInGradeSeven() {
  // The type worldGeo, which geographyGrades lists under g9, sits in g7 here, and no g9 entry
  // remains.
  return {{"g7", {"earth", "sunlight", "timezone", "worldGeo"}}, {"g8", {"chinaGeo", "climate"}}};
}

// The first two plans give their own type lists per grade, while the third just names grades.
std::vector<EditionPlan> geographyEditionPlans() {
  return {
      {"xj", "湘教版", {}, worldInGradeSeven()},
      {"zt", "中图版", {}, worldInGradeSeven()},
      {"lj", "鲁教版", {"g10", "g11", "g12"}, {}},
  };
}

}  // namespace

namespace {

// Time zones are named with Chinese numerals, as textbooks write them: 东八区, 西五区.
std::string zoneName(const char* side, int zone) {
  return std::string(side) + chineseNumeral(zone) + "区";
}

}  // namespace

RawProblem g7Timezone(Random& random) {
  while (true) {
    // A rejected draw starts again from here with a new base hour and a new side. Western zones
    // are rejected more often, so they end up with less than the 40% the draw below gives them.
    int base = pick(random, {6, 8, 10, 12, 14, 16, 20});
    if (random.next() < 0.6) {
      // Zone 8 is missing because its time would equal the given one.
      int zone = pick(random, {1, 2, 3, 4, 5, 6, 9, 10, 11, 12});
      int result = base + (zone - 8);
      // Keeps the answer within the same day: 20 时 in zone 12 would give 24, and 6 时 in zone 2
      // would give 0, so both are drawn again.
      if (result <= 0 || result >= 24) continue;
      return {"东八区区时为 " + std::to_string(base) + " 时，" + zoneName("东", zone) + "的区时",
              std::to_string(result) + " 时"};
    }
    int zone = pick(random, {1, 2, 3, 4, 5});
    // West zones lie on the other side of zero, so the numbers add up: 14 时 with zone 5 gives 14 -
    // 13 = 1.
    int result = base - (8 + zone);
    // No upper check is needed, since at least 9 hours are taken off and the largest result is 20
    // - 9 = 11.
    if (result <= 0) continue;
    return {"东八区区时为 " + std::to_string(base) + " 时，" + zoneName("西", zone) + "的区时",
            std::to_string(result) + " 时"};
  }
}

RawProblem g10LapseRate(Random& random) {
  // The coldest case is 24 - 18 = 6, so the summit stays above zero. The foot's altitude changes
  // the wording but not the answer, which depends on the rise alone.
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
  // The lowest birth rate, 15, exceeds the highest death rate, 10, so the growth is at least 5‰.
  int birth = pick(random, {15, 20, 25, 30});
  int death = pick(random, {5, 6, 8, 10});
  return {"某地区人口出生率 " + std::to_string(birth) + "‰，死亡率 " + std::to_string(death) +
              "‰，人口自然增长率",
          std::to_string(birth - death) + "‰"};
}

const SubjectEngine& geographyProblems() {
  static const SubjectEngine engine = makeSubjectEngine(geographyGrades(), geographyEditionPlans());
  return engine;
}

}  // namespace quillo::geography
