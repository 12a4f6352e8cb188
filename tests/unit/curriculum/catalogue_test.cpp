/*
 * Checks the curriculum in two directions: the stored catalogue is walked and compared with the
 * flat table of rows it comes from, and the lookup functions are asked for units that exist and
 * units that do not. Unit keys tie the parts together, since each encodes subject, grade, semester
 * and position. The two sets of fact-related keys say which units may lack types and generators,
 * and must be kept in step with the table. Type keys are also checked against the subject engines,
 * so renaming an engine type can fail a test here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/grades.h"
#include "quiz/curriculum.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

// The fallback matches no real key prefix, so a subject added to the catalogue fails the key test
// until its letter is added here.
std::string subjectLetter(const std::string& subject) {
  if (subject == "math") return "m";
  if (subject == "physics") return "p";
  if (subject == "chemistry") return "c";
  return "?";
}

// Units whose only questions are fact rows tagged with their key.
const std::set<std::string> FACT_ONLY_UNITS = {"p8a4", "p9b2", "c9a1", "c9a2", "c9a4",
                                               "c9a6", "c9a7", "c9b3", "c9b4"};
// Units that draw on tagged fact rows besides their own types or generators.
const std::set<std::string> FACT_AIDED_UNITS = {"p8a2", "p8a3", "p8a5", "p8b2",
                                                "p9a2", "c9a5", "c9b1"};

// Whatever units a teacher adds: a subject's curriculum runs over a
// contiguous range of grades, every one with units in both semesters, and no
// row of the table is lost on the way into the catalogue.
TEST(CurriculumCatalogue, EveryGradeHasUnitsInBothSemestersAndNoRowIsLost) {
  // Counts units as reached through the lookup, for comparison with the number of table rows at
  // the end.
  std::size_t units = 0;
  for (const auto& [subject, bySubject] : CURRICULUM()) {
    std::vector<int> grades;
    for (const auto& [grade, stored] : bySubject) {
      SCOPED_TRACE(subject + " " + grade);
      // The number is dereferenced on the next line, so an unreadable grade has to stop the test
      // here.
      ASSERT_TRUE(gradeNumber(grade).has_value());
      grades.push_back(*gradeNumber(grade));
      const auto semesters = unitSemestersFor(subject, grade);
      // Both semesters are indexed below, and their order matters: the first one must come before
      // the second.
      ASSERT_EQ(semesters.size(), 2u);
      EXPECT_EQ(semesters[0].s, "上");
      EXPECT_EQ(semesters[1].s, "下");
      for (const auto& semester : semesters) {
        EXPECT_FALSE(semester.units.empty()) << semester.s;
        units += semester.units.size();
      }
    }
    std::sort(grades.begin(), grades.end());
    // After sorting, the span must equal the count. Grades 7, 8 and 10 would span 4 but count 3,
    // which reveals the gap at 9.
    EXPECT_EQ(grades.back() - grades.front() + 1, static_cast<int>(grades.size())) << subject;
  }
  // A row filed under a wrong grade or dropped while the catalogue is built makes the two totals
  // differ.
  EXPECT_EQ(units, CURRICULUM_ROWS().size());
}

TEST(CurriculumCatalogue, KeysAreUniqueAndFollowSubjectGradeSemesterPosition) {
  // One set serves the whole catalogue, so a key may not recur even in another subject or grade.
  std::set<std::string> seen;
  for (const auto& [subject, bySubject] : CURRICULUM()) {
    for (const auto& [grade, semesters] : bySubject) {
      for (const auto& semester : semesters) {
        ASSERT_TRUE(semester.s == "上" || semester.s == "下") << semester.s;
        // The grade loses its leading letter: mathematics, g4, second semester gives "m4b", and
        // the unit at index 6 must then be "m4b7". Inserting a unit in the middle therefore shifts
        // the keys of those after it.
        const std::string prefix =
            subjectLetter(subject) + grade.substr(1) + (semester.s == "上" ? "a" : "b");
        for (std::size_t i = 0; i < semester.units.size(); ++i) {
          const auto& unit = semester.units[i];
          EXPECT_EQ(unit.k, prefix + std::to_string(i + 1)) << subject << " " << grade;
          EXPECT_TRUE(seen.insert(unit.k).second) << "repeated key " << unit.k;
          EXPECT_FALSE(unit.name.empty()) << unit.k;
        }
      }
    }
  }
  // Since repeats are reported above, equal totals mean each row has its own key in the catalogue.
  EXPECT_EQ(seen.size(), CURRICULUM_ROWS().size());
}

TEST(CurriculumCatalogue, EveryUnitHasASource) {
  std::set<std::string> factOnlySeen;
  std::set<std::string> factAidedSeen;
  for (const auto& row : CURRICULUM_ROWS()) {
    // Starts from the row and goes through the public lookup, so a row that cannot be found under
    // its own subject and grade fails before its sources are examined.
    const Unit* unit = findUnit(row.subject, gradeId(row.grade), row.k);
    ASSERT_NE(unit, nullptr) << row.k;
    // A present list is never empty: absence is how a unit says "none".
    EXPECT_TRUE(!unit->types || !unit->types->empty()) << unit->k;
    EXPECT_TRUE(!unit->gens || !unit->gens->empty()) << unit->k;

    // A list of either kind counts as a source. Only the fact-only units may have neither, and
    // they must have neither.
    const bool listsSources = unit->types.has_value() || unit->gens.has_value();
    if (FACT_ONLY_UNITS.contains(unit->k)) {
      factOnlySeen.insert(unit->k);
      EXPECT_FALSE(listsSources) << unit->k << " should draw on fact rows alone";
    } else {
      EXPECT_TRUE(listsSources) << unit->k << " has no source of questions";
    }
    if (FACT_AIDED_UNITS.contains(unit->k)) {
      factAidedSeen.insert(unit->k);
      EXPECT_TRUE(listsSources) << unit->k;
    }
  }
  // Comparing the collected keys with the full sets catches an entry that no longer matches any
  // row, which the loop alone would pass over.
  EXPECT_EQ(factOnlySeen, FACT_ONLY_UNITS);
  EXPECT_EQ(factAidedSeen, FACT_AIDED_UNITS);
}

// Covers each subject engine and grade as it comes to exist; grades an engine
// does not offer yet are skipped.
TEST(CurriculumCatalogue, EngineTypesExistInTheGradesPepRegistry) {
  // Mathematics must be present with an engine, so the skips below cannot quietly excuse a broken
  // registry.
  const Subject* math = subjectOf("math");
  ASSERT_NE(math, nullptr);
  ASSERT_NE(math->engine, nullptr);

  std::size_t gradesChecked = 0;
  for (const auto& [subject, bySubject] : CURRICULUM()) {
    const Subject* entry = subjectOf(subject);
    if (entry == nullptr || entry->engine == nullptr) continue;
    for (const auto& [grade, semesters] : bySubject) {
      const auto& registry = entry->engine->grades;
      auto gradeEntry = std::find_if(registry.begin(), registry.end(),
                                     [&](const GradeEntry& g) { return g.value == grade; });
      // The comparison is made grade by grade: a key the engine knows only in another grade still
      // counts as unknown.
      if (gradeEntry == registry.end()) continue;
      ++gradesChecked;
      for (const auto& semester : semesters) {
        for (const auto& unit : semester.units) {
          for (const auto& key : unit.types.value_or(std::vector<std::string>{})) {
            const bool known = std::any_of(gradeEntry->types.begin(), gradeEntry->types.end(),
                                           [&](const TypeEntry& type) { return type.key == key; });
            EXPECT_TRUE(known) << unit.k << " lists " << key << ", unknown to " << subject << " "
                               << grade;
          }
        }
      }
    }
  }
  // Without this the test would pass if each subject or grade had been skipped.
  EXPECT_GT(gradesChecked, 0u);
}

TEST(CurriculumLookup, UnitSemestersForGradesWithoutUnitsIsEmpty) {
  // The rows cover unlisted subjects, grades outside a subject's range and empty strings. "G1"
  // shows that the grade must match in case as well.
  const std::vector<std::pair<std::string, std::string>> noUnits = {
      {"english", "g3"},   {"math", "g10"},   {"physics", "g10"}, {"physics", "g7"},
      {"chemistry", "g8"}, {"chinese", "g1"}, {"mixed", "g9"},    {"music", "g1"},
      {"math", ""},        {"", "g1"},        {"math", "G1"},
  };
  for (const auto& [subject, grade] : noUnits) {
    EXPECT_TRUE(unitSemestersFor(subject, grade).empty()) << subject << " " << grade;
  }
}

TEST(CurriculumLookup, FindUnitOnlyWithinItsSubjectAndGrade) {
  struct Case {
    std::string subject, grade, key;
    const char* name;  // nullptr: nothing found
  };
  const std::vector<Case> cases = {
      {"math", "g4", "m4b7", "数学广角——鸡兔同笼"},
      {"math", "g1", "m1a2", "11~20各数的认识"},
      {"physics", "g9", "p9b3", "浮力与综合"},
      {"chemistry", "g9", "c9b4", "盐 化肥"},
      {"math", "g4", "m3a1", nullptr},     // a g3 unit
      {"physics", "g9", "m9a1", nullptr},  // a mathematics unit of the same grade
      {"math", "g4", "", nullptr},
      {"math", "g4", "m4b9", nullptr},
      {"math", "g10", "m4b7", nullptr},
      {"english", "g3", "m3a1", nullptr},
  };
  // A null name marks a row where the lookup must return null; the others compare both key and
  // name, so a hit on the wrong unit is noticed.
  for (const auto& c : cases) {
    const Unit* unit = findUnit(c.subject, c.grade, c.key);
    if (c.name == nullptr) {
      EXPECT_EQ(unit, nullptr) << c.subject << " " << c.grade << " " << c.key;
    } else {
      ASSERT_NE(unit, nullptr) << c.key;
      EXPECT_EQ(unit->k, c.key);
      EXPECT_EQ(unit->name, c.name);
    }
  }
}

TEST(CurriculumLookup, UnitSourcesAreKeptAsListedOrAbsent) {
  const Unit* queues = findUnit("math", "g2", "m2b3");
  ASSERT_NE(queues, nullptr);
  EXPECT_FALSE(queues->types.has_value());
  // An empty optional never equals a list, so this comparison checks that the list is present as
  // well as its contents and order.
  EXPECT_EQ(queues->gens, (std::vector<std::string>{"lineup", "ropeLeft"}));

  const Unit* lab = findUnit("chemistry", "g9", "c9a1");
  ASSERT_NE(lab, nullptr);
  // Both lists are absent, not empty: this unit lives on fact rows alone.
  EXPECT_FALSE(lab->types.has_value());
  EXPECT_FALSE(lab->gens.has_value());

  const Unit* rational = findUnit("math", "g7", "m7a1");
  ASSERT_NE(rational, nullptr);
  EXPECT_EQ(rational->types, (std::vector<std::string>{"rationalAddSub", "rationalMulDiv", "power",
                                                       "absCalc", "sciNotation", "rationalMixed"}));
  EXPECT_EQ(rational->gens, (std::vector<std::string>{"rationalMix"}));

  // One engine type may serve two units of a grade.
  for (const char* key : {"m3a5", "m3b3"}) {
    const Unit* unit = findUnit("math", "g3", key);
    ASSERT_NE(unit, nullptr) << key;
    EXPECT_EQ(unit->types, (std::vector<std::string>{"perimeterArea"})) << key;
  }
}

TEST(CurriculumLookup, HasCurriculumOnlyForCatalogueSubjects) {
  for (const char* subject : {"math", "physics", "chemistry"}) {
    EXPECT_TRUE(hasCurriculum(subject)) << subject;
  }
  // The mixed challenge and the empty string are refused like any subject without units.
  for (const char* subject :
       {"chinese", "english", "biology", "history", "geography", "politics", "mixed", ""}) {
    EXPECT_FALSE(hasCurriculum(subject)) << subject;
  }
}

}  // namespace
}  // namespace quillo
