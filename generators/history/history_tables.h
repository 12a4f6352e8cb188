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

// The dynasties and periods of the middle-school course in the order they
// follow each other, with the year each began: the ones a pupil confuses with
// a neighbour when asked what came before or after.
struct Dynasty {
  const char* name;
  int from;
};
std::span<const Dynasty> DYNASTY_LINE();

std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::history
