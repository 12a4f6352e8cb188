// The biology engine's content tables, compiled from generators/biology/tables/.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::biology {

// The fixed facts of every type (FactRow), one table: a row's topic names the
// type that asks it, and its kind what the answer is (site, phase, hormone …;
// empty for a plain fact).
std::span<const FactRow> FACTS();

// A monohybrid cross of two genotypes and the dominant-to-recessive ratio of
// the offspring ("3 : 1", or "1 : 0" when no recessive offspring appear).
struct Cross {
  const char* first;
  const char* second;
  const char* ratio;
};
std::span<const Cross> CROSSES();

// Organisms a cross is told about.
struct Organism {
  const char* name;
};
std::span<const Organism> ORGANISMS();

std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::biology
