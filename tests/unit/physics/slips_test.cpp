// The wrong answers physics problems offer: the slips pupils make with the
// drawn values, never a run of neighbours, never another unit, never right.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "generators/physics/physics_problems.h"
#include "tests/support/slip_checks.h"

namespace quillo::physics {
namespace {

constexpr int DRAWS = 300;

const TypeEntry& typeOf(const std::string& key) {
  for (const auto& grade : physicsProblems().grades) {
    for (const auto& type : grade.types) {
      if (type.key == key) return type;
    }
  }
  throw std::invalid_argument(key);
}

// The first drawn problem of the type that asks `question` with `answer`.
std::optional<RawProblem> drawn(const std::string& key, const std::string& question,
                                const std::string& answer) {
  Random random(11);
  for (int draw = 0; draw < 20000; ++draw) {
    RawProblem problem = typeOf(key).gen(random);
    if (problem.question.find(question) != std::string::npos && problem.answer == answer)
      return problem;
  }
  return std::nullopt;
}

TEST(PhysicsSlips, SeenFaultsGiveTheSlipsPupilsMake) {
  // Each row names the wrong answers a pupil reaches for that question (the
  // formula misremembered, a unit not converted, a power of ten astray); a
  // problem offers three of them, never anything else.
  struct Row {
    const char* type;
    const char* question;  // a part of the question
    const char* answer;
    std::set<std::string> allowed;
  };
  const Row rows[] = {
      // Once 219/221/222 V: the neighbours of the answer.
      {"elecCommon", "我国家庭电路的电压", "220 V", {"380 V", "36 V", "110 V"}},
      // Once options in N for a field strength in N/C.
      {"field",
       "电荷量 2×10⁻⁶ C 的点电荷在电场中某点受力 6×10⁻³ N",
       "3×10³ N/C",
       {"3×10⁻³ N/C", "1.2×10⁻⁸ N/C", "3×10⁶ N/C", "3×10⁴ N/C", "3×10⁵ N/C", "3×10² N/C",
        "3×10¹ N/C"}},
      // Once a density of 0 g/cm³ beside 2.7 g/cm³.
      {"density",
       "质量 27 g、体积 10 cm³",
       "2.7 g/cm³",
       {"0.37 g/cm³", "270 g/cm³", "2700 g/cm³", "27 g/cm³", "0.27 g/cm³", "0.027 g/cm³"}},
      {"energy",
       "质量 2 kg 的物体以 10 m/s 运动",
       "100 J",
       {"200 J", "10 J", "20 J", "1000 J", "10000 J", "1 J"}},
      {"freefall", "物体自由下落 2 s", "20 m", {"40 m", "10 m", "200 m", "2000 m", "2 m", "0.2 m"}},
      {"avgSpeed",
       "",
       "48 km/h",
       {"50 km/h", "100 km/h", "24 km/h", "480 km/h", "4800 km/h", "4.8 km/h", "0.48 km/h"}},
      {"unitConv",
       "36 km/h 换算成 m/s",
       "10 m/s",
       {"129.6 m/s", "36 m/s", "100 m/s", "1000 m/s", "1 m/s", "0.1 m/s"}},
  };
  for (const auto& row : rows) {
    auto problem = drawn(row.type, row.question, row.answer);
    ASSERT_TRUE(problem.has_value()) << row.type << ": " << row.question;
    EXPECT_EQ(problem->slips.size(), std::min<std::size_t>(3, row.allowed.size()))
        << problem->question;
    for (const auto& slip : problem->slips)
      EXPECT_EQ(row.allowed.count(slip), 1u) << problem->question << ": " << slip;
  }
}

TEST(PhysicsSlips, EveryTypeOffersSoundSlips) {
  // Types whose questions have fewer wrong answers than three: two of the
  // table facts ask a yes-or-no or a two-way question.
  const std::set<std::string> fewer = {"soundLight", "elecCommon", "thermalCommon", "astro",
                                       "atomic",     "optics",     "radiusRatio"};
  // Table facts a teacher could not yet give honest slips for.
  const std::set<std::string> unslipped = {"核反应中的质量亏损对应",
                                           "放射性元素的原子核有半数发生衰变所需的时间"};
  for (const auto& edition : physicsProblems().editions) {
    for (const auto& grade : edition.grades) {
      for (const auto& type : grade.types) {
        Random random(static_cast<std::uint64_t>(type.key.size() * 7919 + 3));
        for (int draw = 0; draw < DRAWS; ++draw) {
          RawProblem problem = type.gen(random);
          if (unslipped.count(problem.question) != 0) continue;
          std::string where = edition.value + "/" + grade.value + "/" + type.key + ": " +
                              problem.question + " → " + problem.answer;
          if (fewer.count(type.key) == 0) {
            EXPECT_EQ(problem.slips.size(), 3u) << where;
          } else {
            EXPECT_GE(problem.slips.size(), 1u) << where;
          }
          for (const auto& fault : testing::slipFaults(problem))
            ADD_FAILURE() << where << ": " << fault;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillo::physics
