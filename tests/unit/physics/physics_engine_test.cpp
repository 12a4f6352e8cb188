/*
 * Pins down how the physics registry is laid out: the order of its grades, the number of its types
 * and the way each edition spreads them over the grades. Small helpers flatten an edition into
 * lists of grade values and type keys, which the tests compare with written lists or with another
 * edition. These comparisons respect order, so a reordered list fails just as a missing type does.
 * A last test draws through genOne to show what a grade outside the edition gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generators/physics/physics_problems.h"
#include "quiz/registry.h"

namespace quillo::physics {
namespace {

const Edition& editionOf(const std::string& value) {
  for (const auto& edition : physicsProblems().editions) {
    if (edition.value == value) return edition;
  }
  // The failure is recorded, but a reference must still be returned, so the first edition stands
  // in; mismatches reported after this one may merely follow from it.
  ADD_FAILURE() << "no edition " << value;
  return physicsProblems().editions.front();
}

std::vector<std::string> gradeValues(const Edition& edition) {
  std::vector<std::string> values;
  for (const auto& grade : edition.grades) values.push_back(grade.value);
  return values;
}

std::vector<std::string> typeKeys(const Edition& edition, const std::string& grade) {
  for (const auto& entry : edition.grades) {
    if (entry.value != grade) continue;
    std::vector<std::string> keys;
    for (const auto& type : entry.types) keys.push_back(type.key);
    return keys;
  }
  // A missing grade gives an empty list, so two editions that both lack a grade compare as equal.
  return {};
}

TEST(PhysicsEngineTest, RegistryHoldsThirtySixTypesFromGradeEightToTwelve) {
  const auto& grades = physicsProblems().grades;
  std::vector<std::string> values;
  std::size_t types = 0;
  for (const auto& grade : grades) {
    values.push_back(grade.value);
    // Counts entries per grade, so a type listed in two grades would count twice.
    types += grade.types.size();
  }
  EXPECT_EQ(values, (std::vector<std::string>{"g8", "g9", "g10", "g11", "g12"}));
  EXPECT_EQ(types, 36u);
}

TEST(PhysicsEngineTest, EditionsPlaceTheirTypesByGrade) {
  const std::vector<std::string> withBuoyancyG8 = {
      "unitConv", "speed",          "density",    "soundLight", "phase",
      "pressure", "liquidPressure", "densityApp", "buoyancy",   "buoyancyFloat"};
  const std::vector<std::string> withoutBuoyancyG9 = {"elecCommon",    "ohm",       "power",
                                                      "electricWork",  "elecRange", "thermal",
                                                      "thermalCommon", "heatMix"};
  std::vector<std::string> editions;
  for (const auto& edition : physicsProblems().editions) editions.push_back(edition.value);
  EXPECT_EQ(editions, (std::vector<std::string>{"pep", "skcb", "hk", "jkb"}));

  EXPECT_EQ(gradeValues(editionOf("skcb")), (std::vector<std::string>{"g8", "g9"}));
  EXPECT_EQ(gradeValues(editionOf("hk")), gradeValues(editionOf("pep")));
  EXPECT_EQ(gradeValues(editionOf("jkb")), gradeValues(editionOf("pep")));
  for (const std::string edition : {"skcb", "hk"}) {
    EXPECT_EQ(typeKeys(editionOf(edition), "g8"), withBuoyancyG8) << edition;
    EXPECT_EQ(typeKeys(editionOf(edition), "g9"), withoutBuoyancyG9) << edition;
  }
  EXPECT_EQ(typeKeys(editionOf("hk"), "g10"), typeKeys(editionOf("pep"), "g10"));
  EXPECT_EQ(typeKeys(editionOf("jkb"), "g8"),
            (std::vector<std::string>{"soundLight", "phase", "unitConv", "speed", "density",
                                      "pressure", "liquidPressure", "densityApp"}));
  EXPECT_EQ(typeKeys(editionOf("jkb"), "g9"), typeKeys(editionOf("pep"), "g9"));
}

TEST(PhysicsEngineTest, AGradeTheEditionLacksYieldsNothing) {
  Random random(3);
  EXPECT_TRUE(genOne(physicsProblems(), "skcb", "g10", 0, 10, nullptr, random).empty());
  // The same call with a grade the edition has gives ten items, which shows that the empty result
  // above comes from the grade and not from the other arguments.
  EXPECT_EQ(genOne(physicsProblems(), "skcb", "g8", 0, 10, nullptr, random).size(), 10u);
}

}  // namespace
}  // namespace quillo::physics
