// The geography subject engine: the grade registry and its editions.
#include "generators/geography/geography_generators.h"
#include "generators/geography/geography_problems.h"
#include "generators/geography/geography_tables.h"

namespace quillo::geography {

namespace {

// Calculated types pass their generator function directly and are marked "quantity". Table types
// get theirs from factsOf, which takes the fact table and the type's key, and are marked "term".
// The key is written twice in those entries, and the two copies agree throughout, so rename them
// together.
std::vector<GradeEntry> geographyGrades() {
  return {
      gradeOf("g7", {{"timezone", "时区计算", g7Timezone, 2, "quantity"},
                     {"earth", "地球与地图", factsOf(EARTH7(), "earth"), 1, "term"},
                     {"sunlight", "地球运动", factsOf(SUNLIGHT(), "sunlight"), 1, "term"}}),
      gradeOf("g8", {{"chinaGeo", "中国疆域与河流", factsOf(CHINA8(), "chinaGeo"), 1, "term"},
                     {"climate", "中国气候", factsOf(CLIMATE8(), "climate"), 1, "term"}}),
      gradeOf("g9", {{"worldGeo", "世界地理", factsOf(WORLD9(), "worldGeo"), 1, "term"}}),
      gradeOf("g10", {{"lapseRate", "气温垂直递减", g10LapseRate, 2, "quantity"},
                      {"natural", "自然地理", factsOf(NATURAL10(), "natural"), 2, "term"}}),
      gradeOf("g11", {{"popGrowth", "人口自然增长率", g11PopGrowth, 2, "quantity"},
                      {"human", "人文地理", factsOf(HUMAN11(), "human"), 2, "term"}}),
      gradeOf("g12", {{"region", "区域发展", factsOf(REGION12(), "region"), 2, "term"}}),
  };
}

}  // namespace

const SubjectEngine& geographyProblems() {
  // Built on the first call and then shared. The editions come from two content tables, so
  // changing an edition means editing rows there and not this code.
  static const SubjectEngine engine =
      makeSubjectEngine(geographyGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::geography
