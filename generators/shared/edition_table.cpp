/*
 * Joins the two edition tables into plans, one per edition row in table order, each holding the
 * grade rows that name its edition, or none.
 */
#include "generators/shared/edition_table.h"

#include <string>
#include <utility>

namespace quillo {

std::vector<EditionPlan> editionPlans(std::span<const EditionRow> editions,
                                      std::span<const EditionGradeRow> grades) {
  std::vector<EditionPlan> plans;
  for (const auto& edition : editions) {
    EditionPlan plan{edition.value, edition.label, {edition.only.begin(), edition.only.end()}, {}};
    for (const auto& grade : grades) {
      // The std::string makes this compare the text; two const char* would compare addresses.
      if (std::string(grade.edition) != edition.value) continue;
      plan.grades.emplace_back(grade.grade,
                               std::vector<std::string>(grade.types.begin(), grade.types.end()));
    }
    plans.push_back(std::move(plan));
  }
  return plans;
}

}  // namespace quillo
