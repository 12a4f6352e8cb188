/*
 * Gives callers the chemistry engine without exposing its generators or tables.
 */
#pragma once

#include "engine/subject_engine.h"

namespace quillo::chemistry {

const SubjectEngine& chemistryProblems();

}  // namespace quillo::chemistry
