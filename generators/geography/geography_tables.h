// The geography engine's content tables, compiled from generators/geography/tables/.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::geography {

// The fact tables, one per type (FactRow). Every row names what kind of thing
// its answer is: river, landform, length …
std::span<const FactRow> EARTH7();
std::span<const FactRow> SUNLIGHT();
std::span<const FactRow> CHINA8();
std::span<const FactRow> CLIMATE8();
std::span<const FactRow> WORLD9();
std::span<const FactRow> NATURAL10();
std::span<const FactRow> HUMAN11();
std::span<const FactRow> REGION12();

std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::geography
