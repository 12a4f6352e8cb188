// The biology engine's content tables, compiled from generators/biology/tables/.
#pragma once

#include <span>

namespace quillo::biology {

// A fixed (question, answer) item; `kind` names the type that asks it. The
// question ends where the answer would follow. `sort` names what the answer is
// (site, phase, hormone …; empty for a plain fact), so a choice offers only
// answers of that sort.
struct Fact {
  const char* kind;
  const char* question;
  const char* answer;
  const char* sort;
};
std::span<const Fact> FACTS();

// A monohybrid cross of two genotypes and the dominant-to-recessive ratio of
// the offspring ("3 : 1", or "全为显性" when no recessive offspring appear).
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

}  // namespace quillo::biology
