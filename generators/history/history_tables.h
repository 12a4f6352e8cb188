// The history engine's content tables, compiled from generators/history/tables/.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::history {

// The fact tables, one per type (FactRow). Every row names what kind of thing
// its answer is: person, dynasty, year, treaty …

// Two dynasties (or periods) that follow each other, with the year each began
// (negative before the Common Era), so the order can be checked.
struct DynastyPair {
  const char* earlier;
  int earlierFrom;
  const char* later;
  int laterFrom;
};

std::span<const FactRow> ANCIENT7();
std::span<const FactRow> MODERN8();
std::span<const FactRow> WORLD9();
std::span<const FactRow> INST10();
std::span<const FactRow> MODERN_WORLD11();
std::span<const FactRow> CHINA12();
std::span<const FactRow> HISTORY_SENSE();
std::span<const DynastyPair> DYNASTIES7();

std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::history
