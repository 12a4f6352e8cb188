// Editions as table rows: every subject folder lists its editions in
// tables/editions.tsv and the grades an edition teaches otherwise in
// tables/edition_grades.tsv, in these shapes.
#pragma once

#include <span>
#include <vector>

#include "engine/subject_engine.h"

namespace quillo {

// An edition besides "pep", in the order the learner is offered them.
struct EditionRow {
  const char* value;
  const char* label;
  // The grade ids the edition covers; none means every grade of the base.
  std::span<const char* const> only;
};

// A grade an edition teaches with other types than the base: these keys in
// this order, taken from the grade itself or borrowed from another grade.
struct EditionGradeRow {
  const char* edition;
  const char* grade;
  std::span<const char* const> types;
};

// The plans makeSubjectEngine derives the editions from.
std::vector<EditionPlan> editionPlans(std::span<const EditionRow> editions,
                                      std::span<const EditionGradeRow> grades);

}  // namespace quillo
