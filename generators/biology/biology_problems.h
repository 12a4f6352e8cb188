/*
 * Gives callers the biology engine without exposing its generators or tables.
 */
#pragma once

#include "engine/subject_engine.h"

namespace quillo::biology {

const SubjectEngine& biologyProblems();

}  // namespace quillo::biology
