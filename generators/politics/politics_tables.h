// The politics engine's content tables, compiled from generators/politics/tables/.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::politics {

// The fact tables, one per type (FactRow). A row names what kind of thing its
// answer is (organ, system …) where the answer's shape does not tell it; a
// plain concept leaves the kind empty.
std::span<const FactRow> BASICS7();
std::span<const FactRow> LAW8();
std::span<const FactRow> NATIONAL9();
std::span<const FactRow> ECON10();
std::span<const FactRow> POLITICS11();
std::span<const FactRow> PHILO12();

std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::politics
