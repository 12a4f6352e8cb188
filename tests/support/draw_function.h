// The plain function a type draws with, for tests that check which generator
// an edition took over; nullptr when the type is bound to a table instead.
#pragma once

#include "engine/subject_engine.h"

namespace quillo::testing {

using DrawFunction = RawProblem (*)(Random&);

inline DrawFunction functionOf(const TypeEntry& type) {
  const auto* function = type.gen.target<DrawFunction>();
  return function != nullptr ? *function : nullptr;
}

}  // namespace quillo::testing
