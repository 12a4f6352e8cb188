// A generator bound to its table, for a type whose problems come from one
// table by one rule: the type entry names the rule and the table, and no
// forwarding function is written for it.
#pragma once

#include <span>

#include "engine/random.h"
#include "engine/raw_problem.h"
#include "engine/subject_engine.h"

namespace quillo {

// Every draw is `rule(random, table)`.
template <typename Row>
Generator drawFrom(std::span<const Row> table, RawProblem (*rule)(Random&, std::span<const Row>)) {
  return [table, rule](Random& random) { return rule(random, table); };
}

}  // namespace quillo
