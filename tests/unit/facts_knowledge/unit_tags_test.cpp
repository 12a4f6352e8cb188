#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank/facts/facts.h"
#include "quiz/curriculum.h"

namespace {

using quillo::bank::FactEntry;

struct TaggedTable {
  const char* subject;
  std::span<const FactEntry> rows;
};

std::vector<TaggedTable> taggedTables() {
  return {{"physics", quillo::bank::PHYS_FACTS()}, {"chemistry", quillo::bank::CHEM_FACTS()}};
}

// A tag that names no unit of the row's own subject and grade would leave the row out of
// every unit quiz.
TEST(FactUnitTags, NameAUnitOfTheSameSubjectAndGrade) {
  for (const auto& table : taggedTables()) {
    for (const auto& row : table.rows) {
      if (std::string_view(row.u).empty()) continue;
      EXPECT_NE(quillo::findUnit(table.subject, "g" + std::to_string(row.g), row.u), nullptr)
          << table.subject << " g" << row.g << " " << row.u << ": " << row.text;
    }
  }
}

// A unit with neither engine types nor generators draws all its questions from tagged rows;
// without any it could only ever produce an empty quiz.
TEST(FactUnitTags, EveryUnitWithoutGeneratorsHasFacts) {
  int factOnlyUnits = 0;
  for (const auto& table : taggedTables()) {
    for (const char* grade : {"g8", "g9"}) {
      for (const auto& semester : quillo::unitSemestersFor(table.subject, grade)) {
        for (const auto& unit : semester.units) {
          const bool hasTypes = unit.types && !unit.types->empty();
          const bool hasGens = unit.gens && !unit.gens->empty();
          if (hasTypes || hasGens) continue;
          ++factOnlyUnits;
          const auto tagged = std::ranges::count_if(
              table.rows, [&](const FactEntry& row) { return row.u == unit.k; });
          EXPECT_GT(tagged, 0) << unit.k;
        }
      }
    }
  }
  // "p8a4", "p9b2", "c9a1", "c9a2", "c9a4", "c9a6", "c9a7", "c9b3", "c9b4"
  EXPECT_EQ(factOnlyUnits, 9);
}

}  // namespace
